#pragma once
// Entries of the renderer's picture caches: a bitmap loaded from the
// resources with a one-image list of it, and an image list cut from a
// bitmap strip. Each entry owns what it holds.

#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/CString.h"

class MVX_API CFOPBitmapData
{
public:
    CFOPBitmapData();
    virtual ~CFOPBitmapData();

    CFOPBitmapData(const CFOPBitmapData&) = delete;
    CFOPBitmapData& operator=(const CFOPBitmapData&) = delete;

    // Made empty (no handle) when there is none.
    CBitmap* GetBitmap();
    // Deletes the current bitmap and takes the given one (may be null).
    void SetBitmap(CBitmap* pBitmap);
    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }
    CString GetStrID() const { return m_strID; }
    void SetStrID(const CString& str) { m_strID = str; }
    CImageList* GetImageList() { return &m_imageList; }

    CBitmap* m_pBitmap;
    // 0 for an entry loaded by name.
    int m_nID;
    // Empty for an entry loaded by number.
    CString m_strID;
    CImageList m_imageList;
};

class MVX_API CFOPImageListData
{
public:
    CFOPImageListData();
    virtual ~CFOPImageListData();

    // A copy owns a duplicate of the image list, so that each holder
    // deletes only its own.
    CFOPImageListData(const CFOPImageListData& other);
    CFOPImageListData& operator=(const CFOPImageListData& other);

    // Made empty when missing.
    CImageList* GetImageList();
    // The list becomes a copy of the source; the new count, 0 for a null or
    // empty source.
    int SetImageList(CImageList* pSource);
    // Appends every image of a source of the same image size; the new
    // count, -1 when either list is empty or the sizes differ.
    int AddImageList(CImageList* pSource);
    // 1 on success, -1 on failure (never the index).
    int AddImage(CBitmap* pImage, CBitmap* pMask);
    int AddImage(CBitmap* pImage, COLORREF crMask);
    int AddImage(HICON hIcon);
    // 0 when the index is out of range.
    int ReplaceImage(int nIndex, CBitmap* pImage, CBitmap* pMask);
    int ReplaceImage(int nIndex, HICON hIcon);
    int GetImageInfo(int nIndex, IMAGEINFO* pInfo) const;
    // A new icon the caller destroys; null when out of range.
    HICON GetIcon(int nIndex);

    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }

    CImageList* m_pImageList;
    UINT m_nID;
    int m_nWidth;
    COLORREF m_crMask;

private:
    HIMAGELIST Handle() const { return m_pImageList ? m_pImageList->m_hImageList : nullptr; }
    BOOL InRange(int nIndex) const;
};
