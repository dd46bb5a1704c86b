#include "uikit/CFOPItemImageManager.h"

#include "framework/CGdiObject.h"
#include "framework/Framework.h"

#include <memory>

namespace
{
const COLORREF kToolBarMask = RGB(192, 192, 192);

// The header and ids of a toolbar resource; null when it is missing or too
// short for its own item count.
const WORD* LockToolBarResource(LPCTSTR lpszResourceName, WORD& nCount)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCE(241));
    HRSRC hRsrc = hInst ? ::FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCE(241)) : nullptr;
    HGLOBAL hGlobal = hRsrc ? ::LoadResource(hInst, hRsrc) : nullptr;
    const WORD* p = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    if (!p)
        return nullptr;
    const DWORD size = ::SizeofResource(hInst, hRsrc);
    if (size < 4 * sizeof(WORD) || size < (4u + p[3]) * sizeof(WORD))
        return nullptr;
    nCount = p[3];
    return p;
}
} // namespace

void CFOPImage::InitBimaps(CImageList* pImageList, int nIndex)
{
    m_pImageList = pImageList;
    m_nImage = nIndex;
}

COLORREF CFOPImage::LightenColor(COLORREF cr, double factor)
{
    auto channel = [factor](BYTE c) { return static_cast<int>(c * (1 - factor) + 255 * factor) & 0xFF; };
    return RGB(channel(GetRValue(cr)), channel(GetGValue(cr)), channel(GetBValue(cr)));
}

CFOPMenuImageStore::CFOPMenuImageStore() : m_lists(10), m_mapMain(10), m_mapSecond(10)
{
    m_mapMain.InitHashTable(17);
    m_mapSecond.InitHashTable(17);
}

CFOPMenuImageStore::~CFOPMenuImageStore()
{
    RemoveAll();
    for (POSITION pos = m_lists.GetHeadPosition(); pos;)
    {
        Entry* entry = static_cast<Entry*>(m_lists.GetNext(pos));
        delete entry->pImageList;
        delete entry;
    }
    m_lists.RemoveAll();
}

CFOPMenuImageStore& FOPMenuImageStore()
{
    static CFOPMenuImageStore store;
    return store;
}

BOOL CFOPMenuImageStore::IsLoaded(UINT nLoadKey) const
{
    for (POSITION pos = m_lists.GetHeadPosition(); pos;)
        if (static_cast<const Entry*>(m_lists.GetNext(pos))->nLoadKey == nLoadKey)
            return TRUE;
    return FALSE;
}

void CFOPMenuImageStore::AddImage(UINT nID, CImageList* pImageList, int nPos, BOOL bKeep, BOOL bSecondMap)
{
    ImageMap& map = bSecondMap ? m_mapSecond : m_mapMain;
    CFOPImage* image = nullptr;
    if (map.Lookup(nID, image))
    {
        if (!bKeep && !image->m_pDisabledImageList)
        {
            image->m_pDisabledImageList = pImageList;
            image->m_nDisabledImage = nPos;
        }
        return;
    }
    image = new CFOPImage;
    image->InitBimaps(pImageList, nPos);
    map.SetAt(nID, image);
}

BOOL CFOPMenuImageStore::HasImage(UINT nID, BOOL bSecondMap) const
{
    CFOPImage* image = nullptr;
    return (bSecondMap ? m_mapSecond : m_mapMain).Lookup(nID, image);
}

CImageList* CFOPMenuImageStore::AppendList(int cx, int cy, UINT nLoadKey)
{
    auto list = std::make_unique<CImageList>();
    if (!list->Create(cx, cy, ILC_COLOR32 | ILC_MASK, 0, 10))
        return nullptr;
    m_lists.AddTail(new Entry{list.get(), nLoadKey});
    return list.release();
}

BOOL CFOPMenuImageStore::LoadToolBarImages(LPCTSTR lpszResourceName, UINT nLoadKey, BOOL bKeep, BOOL bSecondMap)
{
    if (IsLoaded(nLoadKey))
        return FALSE;
    WORD nCount = 0;
    const WORD* data = LockToolBarResource(lpszResourceName, nCount);
    if (!data)
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(lpszResourceName))
        return FALSE;
    CImageList* list = AppendList(data[1], data[2], nLoadKey);
    if (!list)
        return FALSE;
    list->Add(&bitmap, kToolBarMask);
    int nPos = 0;
    for (WORD i = 0; i < nCount; ++i)
        if (data[4 + i])
            AddImage(data[4 + i], list, nPos++, bKeep, bSecondMap);
    return TRUE;
}

BOOL CFOPMenuImageStore::LoadBitmapImages(LPCTSTR lpszResourceName, UINT nLoadKey, const UINT* pIDs, UINT nCount,
                                          BOOL bKeep, BOOL bSecondMap)
{
    if (IsLoaded(nLoadKey) || (!pIDs && nCount))
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(lpszResourceName))
        return FALSE;
    CImageList* list = AppendList(m_nImageWidth, m_nImageHeight, nLoadKey);
    if (!list)
        return FALSE;
    list->Add(&bitmap, kToolBarMask);
    for (UINT i = 0; i < nCount; ++i)
        AddImage(pIDs[i], list, static_cast<int>(i), bKeep, bSecondMap);
    return TRUE;
}

CFOPImage* CFOPMenuImageStore::FindImage(UINT nID, BOOL bSecondMapOnly) const
{
    CFOPImage* image = nullptr;
    if (nID == 0)
        return nullptr;
    if (!bSecondMapOnly && m_mapMain.Lookup(nID, image))
        return image;
    return m_mapSecond.Lookup(nID, image) ? image : nullptr;
}

void CFOPMenuImageStore::RemoveAll()
{
    for (ImageMap* map : {&m_mapMain, &m_mapSecond})
    {
        UINT id = 0;
        CFOPImage* image = nullptr;
        for (POSITION pos = map->GetStartPosition(); pos;)
        {
            map->GetNextAssoc(pos, id, image);
            delete image;
        }
        map->RemoveAll();
    }
}

IMPLEMENT_DYNAMIC(CFOPItemImageManager, CObject)

CFOPItemImageManager::CFOPItemImageManager() : m_mapCommands(10)
{
    m_mapCommands.InitHashTable(17);
}

CFOPItemImageManager::~CFOPItemImageManager()
{
    UINT id = 0;
    Item* item = nullptr;
    for (POSITION pos = m_mapCommands.GetStartPosition(); pos;)
    {
        m_mapCommands.GetNextAssoc(pos, id, item);
        delete item;
    }
    m_mapCommands.RemoveAll();
}

void CFOPItemImageManager::Release()
{
    if (--m_nRefCount == 0)
        delete this;
}

void CFOPItemImageManager::AddImageData(const UINT* pIDs, UINT nCount)
{
    if (!pIDs)
        return;
    for (UINT i = 0; i < nCount; ++i)
    {
        Item* item = nullptr;
        if (!m_mapCommands.Lookup(pIDs[i], item))
            m_mapCommands.SetAt(pIDs[i], new Item{0, static_cast<WORD>(i)});
    }
}

BOOL CFOPItemImageManager::InsertToolBarResData(LPCTSTR lpszResourceName, UINT*& pIDs, UINT& nCount, int& cx,
                                                int& cy, BOOL bAll)
{
    WORD nItems = 0;
    const WORD* data = LockToolBarResource(lpszResourceName, nItems);
    if (!data)
        return FALSE;
    cx = data[1];
    cy = data[2];
    pIDs = new UINT[nItems ? nItems : 1];
    nCount = 0;
    for (WORD i = 0; i < nItems; ++i)
        if (bAll || data[4 + i])
            pIDs[nCount++] = data[4 + i];
    return TRUE;
}

BOOL CFOPItemImageManager::InsertToolBarRes(LPCTSTR lpszResourceName, UINT nLoadKey, BOOL bKeep)
{
    UINT* ids = nullptr;
    UINT count = 0;
    int cx = 0, cy = 0;
    if (!InsertToolBarResData(lpszResourceName, ids, count, cx, cy, FALSE))
        return FALSE;
    m_nImageWidth = cx;
    m_nImageHeight = cy;
    FOPMenuImageStore().LoadToolBarImages(lpszResourceName, nLoadKey, bKeep, FALSE);
    AddImageData(ids, count);
    delete[] ids;
    return TRUE;
}

BOOL CFOPItemImageManager::InsertToolBarRes(UINT nIDResource, BOOL bKeep)
{
    return FOPMenuImageStore().LoadToolBarImages(MAKEINTRESOURCE(nIDResource), nIDResource, bKeep, FALSE);
}

BOOL CFOPItemImageManager::InsertBmpRes(LPCTSTR lpszBitmapName, LPCTSTR, const UINT* pIDs, UINT nCount, BOOL bKeep)
{
    CBitmap bitmap;
    BITMAP info = {};
    if (nCount == 0 || !bitmap.LoadBitmap(lpszBitmapName) || !bitmap.GetBitmap(&info))
        return FALSE;
    m_nImageWidth = info.bmWidth / static_cast<int>(nCount);
    m_nImageHeight = info.bmHeight;
    FOPMenuImageStore().LoadBitmapImages(lpszBitmapName, nCount, pIDs, nCount, bKeep, FALSE);
    AddImageData(pIDs, nCount);
    return TRUE;
}

CFOPImage* CFOPItemImageManager::GetItem(UINT nID, UINT& nPos, BOOL)
{
    Item* item = nullptr;
    if (!m_mapCommands.Lookup(nID, item))
        return nullptr;
    nPos = item->wPos;
    return FOPMenuImageStore().FindImage(nID, FALSE);
}
