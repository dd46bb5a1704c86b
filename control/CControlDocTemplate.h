#pragma once
// The single-document template of a document control: its frame is made as
// a visible child of the control window, and the document it shows is
// written back to the path it came from when the control lets it go.

#include "framework/CDocTemplate.h"
#include "framework/CString.h"

class CWnd;

// The control's template id: the module has no document strings, menu or
// accelerators under it.
#define FOP_CONTROL_TEMPLATE_ID 32767

class MVX_API CControlDocTemplate : public CSingleDocTemplate
{
    DECLARE_DYNAMIC(CControlDocTemplate)
public:
    CControlDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                        CRuntimeClass* pViewClass);
    ~CControlDocTemplate() override;

    // A new empty document in a frame made inside pParentWnd; the frame, or
    // null when it cannot be made.
    CFrameWnd* CreateDocViewFrame(CWnd* pParentWnd);
    // The open document goes to the remembered path; without one it is only
    // marked unchanged.
    void SaveDocumentFile();

    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
    // With bMakeVisible, a path that names no file opens an empty document
    // that is still written to that path later.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;

    const CString& GetDocPath() const { return m_strDocPath; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    void SetParentWnd(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
    CFrameWnd* GetLastFrame() const { return m_pLastFrame; }
    CDocument* GetDocument() const { return m_pOnlyDoc; }

protected:
    CString m_strDocPath;
    CRuntimeClass* m_pViewClassCtl;
    CWnd* m_pParentWnd;
    CFrameWnd* m_pLastFrame;
};
