#pragma once
// The application's document templates. Templates made before the
// application registers its first one (static objects) wait in a static
// list; AddDocTemplate(nullptr) takes them over and ends that phase.

#include "framework/CObList.h"
#include "framework/CString.h"

class CDocTemplate;
class CDocument;

class MVX_API CDocManager : public CObject
{
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    // Deletes the templates that delete themselves (m_bAutoDelete).
    virtual ~CDocManager();

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual int GetOpenDocumentCount();

    // A document already open under that path is activated and answered;
    // otherwise the best matching template opens the file.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // The open or save dialog for a template's files (all templates when
    // null); FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // A new document of the first template.
    virtual void OnFileNew();
    virtual void OnFileOpen();
    virtual void OnIdle();

    // Templates made while static registration is open.
    static CPtrList* pStaticList;
    static BOOL bStaticInit;
    // A template going away leaves the static list.
    static void ForgetStatic(CDocTemplate* pTemplate);

protected:
    CPtrList m_templateList;
};
