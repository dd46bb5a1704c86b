#pragma once
// A document: the data that one or more views show, its title and path,
// its modified state, and storing and loading through an archive. A
// document that deletes itself (m_bAutoDelete) goes when its last view
// goes or when it is closed.

#include "framework/CCmdTarget.h"
#include "framework/CObList.h"
#include "framework/CString.h"

class CDocTemplate;
class CView;
class CFrameWnd;
class CFile;
class CFileException;
class CException;

#define afx_msg

class MVX_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    virtual ~CDocument();

    const CString& GetTitle() const { return m_strTitle; }
    // Also renames the frames that show the document.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The full path; the title becomes the file's title.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    void ClearPathName() { m_strPathName.Empty(); }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // Views.
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    // The document deletes itself with its last view when it may.
    void RemoveView(CView* pView);
    // Every view but pSender hears OnUpdate(pSender, lHint, pHint).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // Numbers the frames showing the document (":1", ":2") or not at all.
    virtual void UpdateFrameCounts();
    virtual void OnChangedViewList();

    // Life cycle. New and open begin with DeleteContents; open and save
    // report failures to the user and answer FALSE. A failed save leaves
    // the file that was there.
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes every frame of the document, then the document itself.
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // Saving goes to a mirror file that replaces the target only when it is
    // complete.
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    // Closing.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks whether to save changes: TRUE when the document may close.
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame);

    // Saving under a name: null asks for one (through the template's file
    // dialog); bReplace makes it the document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    virtual void OnIdle();

    // Commands routed from the frames.
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    BOOL m_bAutoDelete;
    BOOL m_bEmbedded;

protected:
    friend class CDocTemplate;
    friend class CSingleDocTemplate;
    friend class CMultiDocTemplate;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;

    DECLARE_MESSAGE_MAP()
};
