#include "model/CFOPBitmapCache.h"

#include "render/CFOBitmap.h"

CFOPBitmapCache::CFOPBitmapCache(long nMaxSize) : m_nMaxSize(nMaxSize) {}

CFOPBitmapCache::CFOPBitmapCache(const CFOPBitmapCache& source)
    : m_nMaxSize(source.m_nMaxSize), m_nCurSize(0)
{
    // Shared bitmaps would be deleted by both caches.
    for (long i = 0; i < source.GetCount(); i++) {
        const Entry* pSrc = source.EntryAt(i);
        CFOBitmap* pCopy = new CFOBitmap;
        if (!pCopy->Backup(pSrc->pBitmap)) {
            delete pCopy;
            continue;
        }
        m_listEntries.Insert(new Entry{pSrc->pModel, pCopy, pSrc->nSize}, m_listEntries.Count());
        m_nCurSize += pSrc->nSize;
    }
}

CFOPBitmapCache::~CFOPBitmapCache()
{
    while (GetCount() > 0)
        DeleteEntryAt(GetCount() - 1);
}

void CFOPBitmapCache::DeleteEntryAt(long nIndex)
{
    Entry* pEntry = static_cast<Entry*>(m_listEntries.Remove(nIndex));
    if (!pEntry)
        return;
    m_nCurSize -= pEntry->nSize;
    delete pEntry->pBitmap;
    delete pEntry;
}

void CFOPBitmapCache::Add(const CFOMultiPageModel* pModel, CFOBitmap& bmp)
{
    const DWORD dwSize = bmp.GetSizeBytes();
    if (m_nMaxSize <= 0 || dwSize >= DWORD(m_nMaxSize))
        return;
    const long nSize = long(dwSize);
    CFOBitmap* pCopy = new CFOBitmap;
    if (!pCopy->Backup(&bmp)) {
        delete pCopy;
        return;
    }
    while (m_nCurSize + nSize > m_nMaxSize && GetCount() > 0)
        DeleteEntryAt(GetCount() - 1);
    m_listEntries.Insert(new Entry{pModel, pCopy, nSize}, 0L);
    m_nCurSize += nSize;
}

CFOBitmap* CFOPBitmapCache::Get(const CFOMultiPageModel* pModel)
{
    for (long i = 0; i < GetCount(); i++) {
        Entry* pEntry = EntryAt(i);
        if (pEntry->pModel != pModel)
            continue;
        if (i > 0) {
            m_listEntries.Remove(i);
            m_listEntries.Insert(pEntry, 0L);
        }
        return pEntry->pBitmap;
    }
    return nullptr;
}

void CFOPBitmapCache::Remove(const CFOMultiPageModel* pModel)
{
    for (long i = GetCount() - 1; i >= 0; i--)
        if (EntryAt(i)->pModel == pModel)
            DeleteEntryAt(i);
}
