#pragma once
// The pages of a tabbed document: owns them in tab order, names new ones
// ("Page  1", "Page  2" ...), keeps the index of the current tab, tells its
// observers of insertions and deletions, stores the set with the shared
// property caches in one archive and writes an HTML index of the pages.
//
// Observers get the manager as sender: hint 0 with the new page from
// InsertTab and with the current page from DeleteTab; FOP_HINT_TABS_CLOSING
// from the destructor, on which they let go of the manager and its pages.
// A deleted page's own observers hear FOP_HINT_MODEL_CLOSING from it.
//
// Archive: the global property cache's block, a 32-bit tab count, the
// pages in the archive's object form, the current tab and the second tab
// index. SerializeTabs leaves the block out.
//
// Captions compare without case and surrounding blanks; an empty caption
// never matches.

#include "framework/CObArray.h"
#include "framework/CObList.h"

class CFile;
class CFileException;
class CFOObserver;
class CFOTabPageModel;

class MVX_API CFOTabModelManager : public CObject
{
    DECLARE_SERIAL(CFOTabModelManager)

public:
    CFOTabModelManager();
    // Sends FOP_HINT_TABS_CLOSING, forgets the observers, deletes the pages.
    virtual ~CFOTabModelManager();

    void Serialize(CArchive& ar) override;

    // Not owned; null or one already attached is ignored.
    virtual void AttachObserver(CFOObserver* pObserver);
    virtual void DetachObserver(CFOObserver* pObserver);
    // Every observer, in the order of attachment, with this as sender.
    virtual void NotifyObserver(long lHint, CObject* pObject);
    virtual void RemoveAllObserver();
    // index.html with the prefix, then each page's own export.
    virtual void ExportToSVG(const CString& strPrefix);
    // FALSE without a message when the file cannot be opened or the
    // transfer fails. An empty file loads nothing and succeeds.
    virtual BOOL SaveDocument(const char* lpszPathName);
    virtual BOOL OpenDocument(const char* lpszPathName);
    // Aborts (bAbort) or closes the file, then deletes it; the close may
    // raise a file exception, and the file is then the caller's to abort.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Every page's content, then the shared caches.
    virtual void ResetContent();
    // FALSE also clears every page's flag and makes this its manager again.
    virtual void SetModifiedFlag(BOOL bModified);
    // The manager's flag or any page's.
    virtual BOOL IsModified();
    virtual int GetTabCount() const;
    // -1 for none. Deleting the current tab makes tab 0 current, even when
    // no tab is left.
    virtual int GetCurrentTab() const;
    virtual void SetCurrentTab(const int& nTab);
    // Deletes every page; no current tab afterwards.
    virtual void ClearAll();
    virtual int GetShapesCount();
    // Nothing for an index outside the tabs. DeleteTab then tells the
    // observers the current page (hint 0) while the current tab names one;
    // DeleteTab2 does not.
    virtual void DeleteTab(int nIndex);
    virtual void DeleteTabNew(const CString& strCaption);
    virtual void DeleteTab2(int nIndex);
    // Every page's shapes and background shapes index their properties in
    // the global cache.
    virtual void RebuildAllPropIndex();
    // Before the current page (appended when there is none), which the new
    // page then is; named when its caption is empty. Null, changing
    // nothing, for a null page or one already held.
    virtual CFOTabPageModel* InsertTab(CFOTabPageModel* pPage);
    virtual CFOTabPageModel* InsertTab(CString strCaption);
    virtual BOOL FindModelCaption(CString strCaption);
    virtual CFOTabPageModel* FindModelWithCaption(CString strCaption);
    virtual CFOTabPageModel* FindModel(CString strCaption);
    // The tab's index, or -1.
    virtual int FindModelWith(CString strCaption);
    virtual CString GetUniquePageCaption();
    // A new empty page; a derived manager makes its own page class here.
    virtual CFOTabPageModel* AllocModel() const;

    // Valid for 0 <= nIndex < GetTabCount().
    CFOTabPageModel& GetTab(int nIndex);
    // Null outside the tabs.
    CFOTabPageModel* GetTabPtr(int nIndex) const;
    // Stored with the current tab; deleting tabs keeps it below the count.
    int GetSecondTab() const { return m_nSecondTab; }
    void SetSecondTab(const int& nTab) { m_nSecondTab = nTab; }
    int GetTotalPrintPages() const { return m_nTotalPrintPages; }
    void SetTotalPrintPages(const int& nPages) { m_nTotalPrintPages = nPages; }
    // The tab count, pages, current tab and second index only, for a set
    // inside another archive. A damaged archive raises and leaves the set
    // as it was.
    void SerializeTabs(CArchive& ar);
    // A mirror file open with the flags, or null (the reason in pError).
    CFile* GetFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError);
    // Nothing when the file cannot be created. The captions go out as
    // escaped UTF-8. The shell opens the index afterwards only while the
    // library's shell actions allow it (FOEnableShellActions).
    void OutputMainHtml(const CString& strPath);

protected:
    // Takes the page out and deletes it, tab 0 becoming current in place of
    // it; the second index stays below the count. FALSE for an index
    // outside the tabs.
    BOOL RemoveTabAt(int nIndex);

    CTypedPtrArray<CPtrArray, CFOTabPageModel*> m_arTabs;
    CPtrList m_listObservers{10};
    BOOL m_bModified = FALSE;
    int m_nCurTab = -1;
    int m_nSecondTab = 0;
    int m_nTotalPrintPages = 1;

private:
    CFOTabModelManager(const CFOTabModelManager&) = delete;
    CFOTabModelManager& operator=(const CFOTabModelManager&) = delete;
};
