#pragma once
// Entries of the renderer's picture caches: a bitmap loaded from the
// resources with a one-image list of it, and an image list cut from a
// bitmap strip. Each entry owns what it holds.

#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/CString.h"

class CFOPBitmapData
{
public:
    CFOPBitmapData() : m_pBitmap(nullptr), m_nID(0) {}
    virtual ~CFOPBitmapData() { delete m_pBitmap; }

    CFOPBitmapData(const CFOPBitmapData&) = delete;
    CFOPBitmapData& operator=(const CFOPBitmapData&) = delete;

    CBitmap* m_pBitmap;
    // 0 for an entry loaded by name.
    int m_nID;
    // Empty for an entry loaded by number.
    CString m_strID;
    CImageList m_imageList;
};

class CFOPImageListData
{
public:
    CFOPImageListData() : m_pImageList(nullptr), m_nID(0), m_nWidth(0), m_crMask(0) {}
    virtual ~CFOPImageListData() { delete m_pImageList; }

    CFOPImageListData(const CFOPImageListData&) = delete;
    CFOPImageListData& operator=(const CFOPImageListData&) = delete;

    CImageList* m_pImageList;
    UINT m_nID;
    int m_nWidth;
    COLORREF m_crMask;
};
