#pragma once
// Thumbnails of the pages of a page list within a byte budget, most
// recently used first. The pages are keys only, never dereferenced; the
// cache owns its copies of the bitmaps.

#include "framework/Framework.h"
#include "geometry/FOPContainer.h"

class CFOBitmap;
class CFOMultiPageModel;

// The budget of the cache a page list makes on first use.
constexpr long FO_PAGE_THUMBNAIL_CACHE_BYTES = 4000000;

class MVX_API CFOPBitmapCache
{
public:
    explicit CFOPBitmapCache(long nMaxSize);
    // Budget, size and entries, each entry with a copy of its bitmap.
    CFOPBitmapCache(const CFOPBitmapCache& source);
    CFOPBitmapCache& operator=(const CFOPBitmapCache&) = delete;
    virtual ~CFOPBitmapCache();

    // A copy of the bitmap goes first, least recently used entries leaving
    // until it fits; a bitmap not below the budget is not kept. An older
    // entry of the page stays and ages out.
    void Add(const CFOMultiPageModel* pModel, CFOBitmap& bmp);
    // The page's bitmap, its entry moved first; null when not cached. The
    // cache keeps the bitmap.
    CFOBitmap* Get(const CFOMultiPageModel* pModel);
    // Drops every entry of the page.
    void Remove(const CFOMultiPageModel* pModel);

    long GetMaxSize() const { return m_nMaxSize; }
    long GetCurSize() const { return m_nCurSize; }
    long GetCount() const { return m_listEntries.Count(); }

protected:
    struct Entry
    {
        const CFOMultiPageModel* pModel;
        CFOBitmap* pBitmap;
        long nSize;
    };
    Entry* EntryAt(long nIndex) const { return static_cast<Entry*>(m_listEntries.GetAt(nIndex)); }
    void DeleteEntryAt(long nIndex);

    long m_nMaxSize;
    long m_nCurSize = 0;
    FOPContainer m_listEntries{1024, 16, 16};
};
