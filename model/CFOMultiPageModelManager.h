#pragma once
// The pages of a multi-page document: owns them in order, names and
// numbers new pages (numbers from 1000 up, captions Page1, Page2 ...), keeps
// one current, tells its observers when the current page or a page's
// content changes, stores the set with the shared property caches in one
// archive and writes an HTML index of the pages.
//
// Observers get the manager as sender: hint 0 with the current page and
// then FOP_HINT_RESET_VIEW from UpdateView; FOP_HINT_PAGE_CHANGED when a
// page notified; FOP_HINT_PAGES_CLOSING from the destructor.
//
// Archive: the global property cache's block, a 32-bit page count, then
// the pages in the archive's object form. SerializeTabs leaves the block
// out. The current page is not stored.
//
// Captions compare without case and surrounding blanks; an empty caption
// never matches.

#include "framework/CObList.h"
#include "framework/CRect.h"
#include "model/CFOMultiPageModelSet.h"

class CFile;
class CFileException;
class CFOMultiPageModel;
class CFOObserver;

class MVX_API CFOMultiPageModelManager : public CObject
{
    DECLARE_SERIAL(CFOMultiPageModelManager)

public:
    CFOMultiPageModelManager();
    // Sends FOP_HINT_PAGES_CLOSING, forgets the observers, deletes the pages.
    virtual ~CFOMultiPageModelManager();

    void Serialize(CArchive& ar) override;

    // Not owned; null or one already attached is ignored.
    virtual void AttachObserver(CFOObserver* pObserver);
    virtual void DetachObserver(CFOObserver* pObserver);
    // Every observer, in the order of attachment, with this as sender.
    virtual void NotifyObserver(long lHint, CObject* pObject);
    virtual void RemoveAllObserver();
    // Every page's shapes build their property indexes in the global cache.
    virtual void RebuildAllPropIndex();
    // Also makes this the page's manager; null leaves no current page.
    virtual void SetCurrentModel(CFOMultiPageModel* pModel);
    // Deletes every page; no current page afterwards.
    virtual void ClearAll();
    virtual int GetShapesCount();
    // Appended, numbered, named when the caption is empty, flagged for
    // selection, made current; the document is marked modified.
    virtual CFOMultiPageModel* AddNewModel(CString strCaption);
    // index.html in the folder, then each page's own export.
    virtual void ExportToSVG(const CString& strFolder);
    // As AddNewModel, placed after pAfter (appended when it is not held);
    // a null pAfter appends.
    virtual CFOMultiPageModel* InsertAfter(CFOMultiPageModel* pAfter, CString strCaption);
    virtual BOOL FindModelWithID(int nId);
    // The first page flagged for selection, its flag cleared; else null.
    virtual CFOMultiPageModel* GetSelected();
    // The lowest bottom edge of the pages' page rectangles; 0 for none.
    virtual int GetMaxHeight();
    virtual int GetUniquePageNumber();
    virtual BOOL FindModelCaption(CString strCaption);
    virtual CFOMultiPageModel* FindModelWithCaption(CString strCaption);
    // A new empty page; a derived manager makes its own page class here.
    virtual CFOMultiPageModel* AllocModel() const;
    virtual CString GetUniquePageCaption();
    virtual CFOMultiPageModel* SelectModel(CString strCaption);
    virtual CFOMultiPageModel* SelectModel(int nId);
    // Each makes the page current and updates the views; FALSE when there
    // is no such page.
    virtual BOOL ChangeModel(CString strCaption);
    virtual BOOL ChangeModel(int nId);
    // Takes the page out (the caller deletes it) and makes its neighbour
    // current: the next one for the first page, else the previous one.
    // Null, changing nothing, for a null page, one not held, or the last.
    virtual CFOMultiPageModel* RemoveModel(CFOMultiPageModel* pModel);
    // The page captioned strFrom goes before (bBefore) or after the page
    // captioned strTo; nothing when either is not found.
    virtual void MovePage(const CString& strFrom, const CString& strTo, BOOL bBefore);
    // Both wrap round; FALSE when the current page is not held.
    virtual BOOL GotoPreModel();
    virtual BOOL GotoNextModel();
    // FALSE for an empty set.
    virtual BOOL GotoFirstModel();
    virtual BOOL GotoLastModel();
    // Nothing for null.
    virtual void GoToModel(CFOMultiPageModel* pModel);
    // Hint 0 with the current page, then FOP_HINT_RESET_VIEW.
    virtual void UpdateView();
    // FALSE also clears every page's flag.
    virtual void SetModifiedFlag(BOOL bModified);
    // The manager's flag or any page's.
    virtual BOOL IsModified();
    virtual BOOL IsFirstModel(CFOMultiPageModel* pModel);
    // One page, Page1, current and flagged for selection.
    virtual void OnNewDocument();
    // After a load: the first page current and flagged, or a new page.
    virtual void OnOpenDocument();
    virtual void OnSaveDocument() {}
    // Every page's content, then the shared caches.
    virtual void ResetContent();
    // FALSE without a message when the file cannot be opened or the
    // transfer fails. An empty file loads nothing and succeeds.
    virtual BOOL SaveDocument(const char* lpszPathName);
    virtual BOOL OpenDocument(const char* lpszPathName);
    // Aborts (bAbort) or closes the file, then deletes it; the close may
    // raise a file exception, and the file is then the caller's to abort.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    CFOMultiPageModelSet* GetModelList() { return &m_listModels; }
    int GetModelCount() const { return int(m_listModels.GetCount()); }
    CFOMultiPageModel* GetCurrentModel() const { return m_pCurModel; }
    int GetTotalPrintPages() const { return m_nTotalPrintPages; }
    void SetTotalPrintPages(const int& nPages) { m_nTotalPrintPages = nPages; }
    // The size of that page's page rectangle; empty outside the set.
    CSize GetCanvasSize(int nIndex);
    // The page count and pages only, for a set inside another archive.
    // A damaged archive raises and leaves the set as it was.
    void SerializeTabs(CArchive& ar);
    // A mirror file open with the flags, or null (the reason in pError).
    CFile* GetFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError);
    // Nothing when the file cannot be created. The captions go out as
    // escaped UTF-8. The shell opens the index afterwards only while the
    // library's shell actions allow it (FOEnableShellActions).
    void OutputMainHtml(const CString& strPath);

protected:
    CFOMultiPageModel* ModelAt(long nIndex) const;
    long PositionOf(const CFOMultiPageModel* pModel) const;
    // The page inserted at nPos (clamped to the count) and made current.
    CFOMultiPageModel* AddModelAt(long nPos, CString strCaption);

    CFOMultiPageModel* m_pCurModel = nullptr;
    CFOMultiPageModelSet m_listModels{32, 32};
    CPtrList m_listObservers{10};
    BOOL m_bModified = FALSE;
    int m_nTotalPrintPages = 1;

private:
    CFOMultiPageModelManager(const CFOMultiPageModelManager&) = delete;
    CFOMultiPageModelManager& operator=(const CFOMultiPageModelManager&) = delete;
};
