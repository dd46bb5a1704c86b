// Cache entries of the renderer: bitmaps with their one-image lists and
// image lists cut from strips.
#include "render/CFOPBitmapData.h"

CFOPBitmapData::CFOPBitmapData() : m_pBitmap(nullptr), m_nID(0) {}

CFOPBitmapData::~CFOPBitmapData()
{
    delete m_pBitmap;
    m_pBitmap = nullptr;
    if (m_imageList.m_hImageList)
        m_imageList.DeleteImageList();
}

CBitmap* CFOPBitmapData::GetBitmap()
{
    if (!m_pBitmap)
        m_pBitmap = new CBitmap;
    return m_pBitmap;
}

void CFOPBitmapData::SetBitmap(CBitmap* pBitmap)
{
    if (pBitmap == m_pBitmap)
        return;
    delete m_pBitmap;
    m_pBitmap = pBitmap;
}

CFOPImageListData::CFOPImageListData() : m_pImageList(nullptr), m_nID(0), m_nWidth(0), m_crMask(0) {}

CFOPImageListData::~CFOPImageListData()
{
    delete m_pImageList;
}

CFOPImageListData::CFOPImageListData(const CFOPImageListData& other)
    : m_pImageList(nullptr), m_nID(other.m_nID), m_nWidth(other.m_nWidth), m_crMask(other.m_crMask)
{
    if (other.Handle()) {
        m_pImageList = new CImageList;
        m_pImageList->Create(other.m_pImageList);
    }
}

CFOPImageListData& CFOPImageListData::operator=(const CFOPImageListData& other)
{
    if (this == &other)
        return *this;
    CImageList* copy = nullptr;
    if (other.Handle()) {
        copy = new CImageList;
        copy->Create(other.m_pImageList);
    }
    delete m_pImageList;
    m_pImageList = copy;
    m_nID = other.m_nID;
    m_nWidth = other.m_nWidth;
    m_crMask = other.m_crMask;
    return *this;
}

CImageList* CFOPImageListData::GetImageList()
{
    if (!m_pImageList)
        m_pImageList = new CImageList;
    return m_pImageList;
}

BOOL CFOPImageListData::InRange(int nIndex) const
{
    HIMAGELIST h = Handle();
    return h && nIndex >= 0 && nIndex < ::ImageList_GetImageCount(h);
}

int CFOPImageListData::SetImageList(CImageList* pSource)
{
    if (!pSource || !pSource->m_hImageList || ::ImageList_GetImageCount(pSource->m_hImageList) <= 0)
        return 0;
    if (pSource == m_pImageList)
        return ::ImageList_GetImageCount(Handle());
    CImageList* list = GetImageList();
    if (list->m_hImageList)
        list->DeleteImageList();
    if (!list->Create(pSource))
        return 0;
    return ::ImageList_GetImageCount(list->m_hImageList);
}

int CFOPImageListData::AddImageList(CImageList* pSource)
{
    HIMAGELIST mine = Handle();
    HIMAGELIST src = pSource ? pSource->m_hImageList : nullptr;
    if (!mine || !src || ::ImageList_GetImageCount(mine) <= 0)
        return -1;
    const int nSource = ::ImageList_GetImageCount(src);
    if (nSource <= 0)
        return -1;
    IMAGEINFO a = {}, b = {};
    if (!::ImageList_GetImageInfo(mine, 0, &a) || !::ImageList_GetImageInfo(src, 0, &b))
        return -1;
    if (a.rcImage.right - a.rcImage.left != b.rcImage.right - b.rcImage.left ||
        a.rcImage.bottom - a.rcImage.top != b.rcImage.bottom - b.rcImage.top)
        return -1;
    for (int i = 0; i < nSource; i++) {
        HICON icon = ::ImageList_GetIcon(src, i, ILD_NORMAL);
        if (!icon)
            continue;
        ::ImageList_ReplaceIcon(mine, -1, icon);
        ::DestroyIcon(icon);
    }
    return ::ImageList_GetImageCount(mine);
}

int CFOPImageListData::AddImage(CBitmap* pImage, CBitmap* pMask)
{
    HIMAGELIST h = Handle();
    if (!h)
        return -1;
    HBITMAP image = pImage ? static_cast<HBITMAP>(pImage->m_hObject) : nullptr;
    HBITMAP mask = pMask ? static_cast<HBITMAP>(pMask->m_hObject) : nullptr;
    return ::ImageList_Add(h, image, mask) >= 0 ? 1 : -1;
}

int CFOPImageListData::AddImage(CBitmap* pImage, COLORREF crMask)
{
    HIMAGELIST h = Handle();
    if (!h)
        return -1;
    HBITMAP image = pImage ? static_cast<HBITMAP>(pImage->m_hObject) : nullptr;
    return ::ImageList_AddMasked(h, image, crMask) >= 0 ? 1 : -1;
}

int CFOPImageListData::AddImage(HICON hIcon)
{
    HIMAGELIST h = Handle();
    if (!h)
        return -1;
    return ::ImageList_ReplaceIcon(h, -1, hIcon) >= 0 ? 1 : -1;
}

int CFOPImageListData::ReplaceImage(int nIndex, CBitmap* pImage, CBitmap* pMask)
{
    if (!InRange(nIndex))
        return 0;
    HBITMAP image = pImage ? static_cast<HBITMAP>(pImage->m_hObject) : nullptr;
    HBITMAP mask = pMask ? static_cast<HBITMAP>(pMask->m_hObject) : nullptr;
    return ::ImageList_Replace(Handle(), nIndex, image, mask);
}

int CFOPImageListData::ReplaceImage(int nIndex, HICON hIcon)
{
    if (!InRange(nIndex))
        return 0;
    return ::ImageList_ReplaceIcon(Handle(), nIndex, hIcon);
}

int CFOPImageListData::GetImageInfo(int nIndex, IMAGEINFO* pInfo) const
{
    if (!InRange(nIndex) || !pInfo)
        return 0;
    return ::ImageList_GetImageInfo(Handle(), nIndex, pInfo);
}

HICON CFOPImageListData::GetIcon(int nIndex)
{
    if (!InRange(nIndex))
        return nullptr;
    return ::ImageList_GetIcon(Handle(), nIndex, ILD_NORMAL);
}
