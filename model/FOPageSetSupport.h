#pragma once
// What the page managers (multi-page and tabbed) share: the archive steps
// around the shared property caches, the cache reset of their content, the
// mirror file of their documents and the HTML index of their pages.
// Internal to the model's sources.

#include "framework/CArchive.h"
#include "framework/CString.h"
#include "model/CFODataModel_ArchiveStage.h"

#include <functional>
#include <vector>

class CFile;
class CFileException;
class CFOObserver;
class CObject;
class CPtrList;
struct CRuntimeClass;

namespace FOPageSet {

// A manager's observer list: not owned; null or one already held is not
// added again.
void AttachObserver(CPtrList& list, CFOObserver* pObserver);
void DetachObserver(CPtrList& list, CFOObserver* pObserver);
// Every observer in the order of attachment; one may detach itself.
void NotifyObservers(const CPtrList& list, CObject* pSender, long lHint, CObject* pObject);

// Storing, before the pages: the extended cache is cleared, rebuild lets
// every shape of every page index its properties in the global cache,
// whose block is written; the cache tables are cleared afterwards (the
// shapes keep their indexes).
template <class Manager> void StoreCaches(CArchive& ar, Manager& manager);
void BeginStoreCaches();
void EndStoreCaches(CArchive& ar);

// Loading: reads the cache block and gives the archive the active document
// when it has none. The global cache is emptied when the scope ends, read
// through or not: the pages' shapes hold their own references by then.
class LoadScope
{
public:
    LoadScope() = default;
    ~LoadScope();
    void ReadCaches(CArchive& ar);
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
};

// A manager's Serialize: the cache block, then its SerializeTabs.
template <class Manager> void SerializeSet(CArchive& ar, Manager& manager);

// The count and the pages of pClass as SerializeTabs wrote them; tail then
// reads what follows the pages. On a throw the pages read are deleted.
template <class Page, class Tail>
std::vector<Page*> ReadPages(CArchive& ar, const CRuntimeClass* pClass, Tail tail);

// The first caption, lpszFormat given the page caption's base and 1, 2 ...,
// that isTaken refuses.
CString UniqueCaption(const char* lpszFormat, const std::function<BOOL(const CString&)>& isTaken);

// The cache steps after the pages' own content was reset.
void ResetCaches();

// A mirror file open with the flags, or null (the reason in pError).
CFile* OpenFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError);
// Aborts (bAbort) or closes the file, then deletes it.
void ReleaseFile(CFile* pFile, BOOL bAbort);

// The index page at strPath with one link per caption, to the caption
// with ".html"; nothing when the file cannot be created. The shell opens
// it afterwards while the library's shell actions allow it.
void WriteIndex(const CString& strPath, const std::vector<CString>& captions);

template <class Manager> void StoreCaches(CArchive& ar, Manager& manager)
{
    BeginStoreCaches();
    manager.RebuildAllPropIndex();
    EndStoreCaches(ar);
}

template <class Manager> void SerializeSet(CArchive& ar, Manager& manager)
{
    if (ar.IsStoring()) {
        StoreCaches(ar, manager);
        manager.SerializeTabs(ar);
        return;
    }
    LoadScope cacheScope;
    cacheScope.ReadCaches(ar);
    manager.SerializeTabs(ar);
}

template <class Page, class Tail>
std::vector<Page*> ReadPages(CArchive& ar, const CRuntimeClass* pClass, Tail tail)
{
    const int n = FOModelArchive::ReadCount(ar, FOModelArchive::kMinObjectBytes);
    std::vector<Page*> read;
    try {
        for (int i = 0; i < n; i++) {
            CObject* pObj = FOModelArchive::ReadOwned(ar, pClass);
            if (Page* pPage = static_cast<Page*>(pObj))
                read.push_back(pPage);
        }
        tail();
    } catch (...) {
        for (Page* pPage : read)
            delete pPage;
        throw;
    }
    return read;
}

} // namespace FOPageSet
