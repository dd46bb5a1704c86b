// The renderer's bitmap and image-list caches, and its two bitmap drawing
// operations.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "geometry/CFOPCachePtrList.h"
#include "render/CFOBitmap.h"
#include "render/CFOPBitmapData.h"
#include "render/CFODrawHelper.h"

namespace {
// Loads the resource into the entry and makes its one-image list, in which
// pure red is transparent. A missing resource leaves both empty.
void LoadEntry(CFOPBitmapData* pData, LPCSTR lpszResource)
{
    CBitmap* bitmap = pData->GetBitmap();
    HINSTANCE inst = AfxFindResourceHandle(lpszResource, RT_BITMAP);
    bitmap->Attach(::LoadBitmapA(inst, lpszResource));

    CImageList& list = pData->m_imageList;
    if (list.m_hImageList)
        list.DeleteImageList();
    BITMAP bm = {};
    if (!bitmap->m_hObject || !::GetObjectA(bitmap->m_hObject, sizeof bm, &bm))
        return;
    if (list.Create(bm.bmWidth, bm.bmHeight, ILC_COLOR32 | ILC_MASK, 0, 1))
        ::ImageList_AddMasked(list.m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject), RGB(255, 0, 0));
}

// The slot of the new entry, -1 (entry deleted) when no slot can be had.
int AddEntry(CFOPCachePtrList* pList, void* pEntry)
{
    return pList ? pList->AddPtr(pEntry, 0, nullptr) : -1;
}

template <class T> T* Slot(CFOPCachePtrList* pList, int i)
{
    return pList ? static_cast<T*>(pList->GetPtr(i)) : nullptr;
}

int Slots(CFOPCachePtrList* pList) { return pList ? pList->GetCapacity() : 0; }
}

int CFOPVisualProxy::AddBitmap(UINT nID)
{
    CFOPBitmapData* pData = new CFOPBitmapData;
    LoadEntry(pData, MAKEINTRESOURCEA(nID & 0xFFFF));
    pData->SetID(int(nID));
    const int i = AddEntry(m_pBitmapList, pData);
    if (i < 0)
        delete pData;
    return i;
}

int CFOPVisualProxy::AddBitmap(const CString& strName)
{
    CFOPBitmapData* pData = new CFOPBitmapData;
    LoadEntry(pData, (LPCSTR)strName);
    pData->SetStrID(strName);
    const int i = AddEntry(m_pBitmapList, pData);
    if (i < 0)
        delete pData;
    return i;
}

CFOPBitmapData* CFOPVisualProxy::GetBitmap4(UINT nID)
{
    for (int i = 0; i < Slots(m_pBitmapList); i++) {
        CFOPBitmapData* pData = Slot<CFOPBitmapData>(m_pBitmapList, i);
        if (pData && pData->GetID() == int(nID))
            return pData;
    }
    return GetBitmap3(AddBitmap(nID));
}

CBitmap* CFOPVisualProxy::GetBitmap(UINT nID)
{
    CFOPBitmapData* pData = GetBitmap4(nID);
    return pData ? pData->GetBitmap() : nullptr;
}

CFOPBitmapData* CFOPVisualProxy::GetBitmap5(const CString& strName)
{
    for (int i = 0; i < Slots(m_pBitmapList); i++) {
        CFOPBitmapData* pData = Slot<CFOPBitmapData>(m_pBitmapList, i);
        if (pData && CFODrawHelper::IsTwoStringEq(pData->m_strID, strName))
            return pData;
    }
    return GetBitmap3(AddBitmap(strName));
}

CBitmap* CFOPVisualProxy::GetBitmap2(const CString& strName)
{
    CFOPBitmapData* pData = GetBitmap5(strName);
    return pData ? pData->GetBitmap() : nullptr;
}

CFOPBitmapData* CFOPVisualProxy::GetBitmap3(int nIndex)
{
    return nIndex < 0 ? nullptr : Slot<CFOPBitmapData>(m_pBitmapList, nIndex);
}

int CFOPVisualProxy::RemoveBitmap(int nIndex)
{
    if (!m_pBitmapList || nIndex < 0 || nIndex >= m_pBitmapList->GetCapacity())
        return 1;
    delete Slot<CFOPBitmapData>(m_pBitmapList, nIndex);
    return m_pBitmapList->DeletePtr(nIndex);
}

void CFOPVisualProxy::RemoveBitmap2(UINT nID)
{
    for (int i = 0; i < Slots(m_pBitmapList); i++) {
        CFOPBitmapData* pData = Slot<CFOPBitmapData>(m_pBitmapList, i);
        if (pData && pData->GetID() == int(nID)) {
            RemoveBitmap(i);
            return;
        }
    }
}

void CFOPVisualProxy::RemoveBitmap3(const CString& strName)
{
    for (int i = 0; i < Slots(m_pBitmapList); i++) {
        CFOPBitmapData* pData = Slot<CFOPBitmapData>(m_pBitmapList, i);
        if (pData && CFODrawHelper::IsTwoStringEq(pData->m_strID, strName)) {
            RemoveBitmap(i);
            return;
        }
    }
}

int CFOPVisualProxy::ClearAllBitmaps()
{
    for (int i = 0; i < Slots(m_pBitmapList); i++)
        delete Slot<CFOPBitmapData>(m_pBitmapList, i);
    if (m_pBitmapList)
        m_pBitmapList->DeleteAll();
    return 1;
}

int CFOPVisualProxy::AddImageList(UINT nBitmapID, const int& nWidth, const COLORREF& crMask)
{
    CFOPImageListData* pData = new CFOPImageListData;
    pData->GetImageList()->Create(nBitmapID, nWidth, 0, crMask);
    pData->SetID(nBitmapID);
    pData->m_nWidth = nWidth;
    pData->m_crMask = crMask;
    const int i = AddEntry(m_pImageListList, pData);
    if (i < 0)
        delete pData;
    return i;
}

CImageList* CFOPVisualProxy::GetImageList(UINT nBitmapID, const int& nWidth, const COLORREF& crMask)
{
    CFOPImageListData* pData = GetImageList3(nBitmapID);
    if (!pData)
        pData = GetImageList2(AddImageList(nBitmapID, nWidth, crMask));
    return pData ? pData->GetImageList() : nullptr;
}

CFOPImageListData* CFOPVisualProxy::GetImageList3(UINT nBitmapID)
{
    for (int i = 0; i < Slots(m_pImageListList); i++) {
        CFOPImageListData* pData = Slot<CFOPImageListData>(m_pImageListList, i);
        if (pData && pData->GetID() == nBitmapID)
            return pData;
    }
    return nullptr;
}

CFOPImageListData* CFOPVisualProxy::GetImageList2(int nIndex)
{
    return nIndex < 0 ? nullptr : Slot<CFOPImageListData>(m_pImageListList, nIndex);
}

void CFOPVisualProxy::RemoveImageList(UINT nBitmapID)
{
    for (int i = 0; i < Slots(m_pImageListList); i++) {
        CFOPImageListData* pData = Slot<CFOPImageListData>(m_pImageListList, i);
        if (pData && pData->GetID() == nBitmapID) {
            RemoveImageList2(i);
            return;
        }
    }
}

int CFOPVisualProxy::RemoveImageList2(int nIndex)
{
    if (!m_pImageListList || nIndex < 0 || nIndex >= m_pImageListList->GetCapacity())
        return 1;
    delete Slot<CFOPImageListData>(m_pImageListList, nIndex);
    return m_pImageListList->DeletePtr(nIndex);
}

int CFOPVisualProxy::ClearAllImageLists()
{
    for (int i = 0; i < Slots(m_pImageListList); i++)
        delete Slot<CFOPImageListData>(m_pImageListList, i);
    if (m_pImageListList)
        m_pImageListList->DeleteAll();
    return 1;
}

void CFOPVisualProxy::DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                                   const int& nSrcWidth, const int& nSrcHeight, const int&, const COLORREF&,
                                   const int&)
{
    if (!pDC || !pBitmap)
        return;
    if (pBitmap->m_bAlpha && pBitmap->m_pAlphaBitmap && pBitmap->m_pAlphaBitmap->GetSafeHandle()) {
        // Without the shared glyph DC (no theme library) a DC of our own.
        CDC temp;
        CDC* mem = pDCGlyphs;
        if (!mem) {
            if (!temp.CreateCompatibleDC(nullptr))
                return;
            mem = &temp;
        }
        CBitmap* old = mem->SelectObject(pBitmap->m_pAlphaBitmap);
        // An alpha picture keeps its own size.
        const CRect dest(rcDest.TopLeft(), CSize(pBitmap->GetWidth(), pBitmap->GetHeight()));
        const CRect src(CPoint(nSrcX, nSrcY), CSize(nSrcWidth, nSrcHeight));
        DrawAlpha(pDC, dest, mem, src, 255);
        mem->SelectObject(old);
        return;
    }
    int y = rcDest.top, h = rcDest.bottom - rcDest.top;
    if (CFODrawHelper::IsAxisInvert(*pDC)) {
        y = rcDest.bottom;
        h = rcDest.top - rcDest.bottom;
    }
    pBitmap->Stretch(pDC, rcDest.left, y, rcDest.right - rcDest.left, h, nSrcX, nSrcY, nSrcWidth, nSrcHeight,
                     SRCCOPY);
}

void CFOPVisualProxy::DrawBitmap(CDC* pDC, CBitmap& bitmap, const CRect& rect, int nSrcWidth, int nSrcHeight)
{
    if (!pDC || !bitmap.m_hObject)
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = mem.SelectObject(&bitmap);
    pDC->StretchBlt(0, 0, rect.Width(), rect.Height(), &mem, 0, 0, nSrcWidth, nSrcHeight, SRCCOPY);
    mem.SelectObject(old);
}
