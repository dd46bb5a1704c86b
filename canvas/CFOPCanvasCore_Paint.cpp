// Painting and invalidation. Every repaint goes through Draw, which paints
// through an off-screen bitmap: the canvas's own buffer, kept between paints
// and redrawn only where it was invalidated, or the paint bitmap shared by
// all canvases. Everything else announces changes through the invalidation
// operations, which widen rectangles for the handles and record the logical
// area the next paint regenerates.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"

CBitmap CFOPCanvasCore::m_bitmap;
int CFOPCanvasCore::m_bitmap_width = 0;
int CFOPCanvasCore::m_bitmap_height = 0;
int CFOPCanvasCore::m_max_bitmap_size = 4 * 1024 * 1024;

namespace {

// A DC whose map mode is set to MM_TEXT with zero origins until it ends.
class PixelMapping
{
public:
    explicit PixelMapping(CDC* pDC) : m_pDC(pDC), m_nOldMode(pDC->SetMapMode(MM_TEXT))
    {
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
    }
    ~PixelMapping() { m_pDC->SetMapMode(m_nOldMode); }

private:
    CDC* m_pDC;
    int m_nOldMode;
};

} // namespace

// ---- Painting

void CFOPCanvasCore::Draw(CDC* pDC)
{
    if (!pDC || !m_pCurrentModel)
        return;
    if (MappingChanged && !m_bLockUpdate) {
        UpdateScrollBarPos();
        UpdateScrollBarSize();
        m_pCurrentModel->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
        MappingChanged = 0;
    }
    CRect B = GetContainerBounds();
    CRect m;
    GetMargins(m);
    B.left -= m.left;
    B.top -= m.top;
    B.right += m.right;
    B.bottom += m.bottom;
    CRect U(0, 0, 0, 0);
    if (!HasCanvasWindow() || !::GetUpdateRect(m_pCanvasWnd->GetSafeHwnd(), &U, FALSE))
        U = B;
    B.InflateRect(10, 10);
    U.NormalizeRect();
    U.InflateRect(20, 20);
    if (!IsShareScroll()) {
        const CSize E = GetExtendDrawSize();
        B.right += E.cx;
        B.bottom += E.cy;
    }
    if (GetCanvasAxisDirection() != 1)
        B.bottom -= 26;
    CRect C;
    C.IntersectRect(U, B);

    if (ShowExtent && (MouseMarkShown || RulerMarkShown)) {
        CFOWndDC dc(this, 0);
        if (MouseMarkShown) {
            DrawRulerMousePos(&dc, m_ptRulerMousePos);
            MouseMarkShown = FALSE;
        }
        if (RulerMarkShown) {
            DrawRulerShapeRect(&dc, RulerShapeRect);
            RulerMarkShown = FALSE;
        }
    }

    if (m_bEnableMemory && m_pMemDC && !pDC->IsPrinting()) {
        PixelMapping screen(pDC);
        PixelMapping memory(m_pMemDC);
        CPalette* pOldPalette = nullptr;
        if (m_pMemPalette && m_pMemPalette->GetSafeHandle()) {
            pOldPalette = pDC->SelectPalette(m_pMemPalette, FALSE);
            if (pOldPalette)
                pDC->RealizePalette();
        }
        if (C.left < 0)
            C.left = 0;
        if (C.top < 0)
            C.top = 0;
        m_pMemDC->SaveDC();
        DoPrepareDC(m_pMemDC);
        const BOOL bAny = !m_rcInvalidDraw.IsEmpty();
        DoDrawViewObjectsForInvalid(m_pMemDC, C);
        m_nShapesDrawn = bAny ? int(m_pCurrentModel->GetInViewShapes()->GetCount()) : 0;
        OnDrawRulers(m_pMemDC, U);
        m_pMemDC->RestoreDC(-1);
        InvalidDeviceRect.SetRect(0, 0, 0, 0);
        pDC->BitBlt(C.left, C.top, C.Width(), C.Height(), m_pMemDC, C.left, C.top, SRCCOPY);
        if (pOldPalette)
            pDC->SelectPalette(pOldPalette, FALSE);
        return;
    }

    pDC->SaveDC();
    CRect P;
    if (CPaintDC* pPaint = dynamic_cast<CPaintDC*>(pDC))
        P = pPaint->m_ps.rcPaint;
    else
        GetTrueClientRectangle(P);
    CDC dcMem;
    CDC* T = pDC;
    HGDIOBJ hOldBitmap = nullptr;
    if (!pDC->IsPrinting() && CreateBitmap(*pDC, P.Width(), P.Height()) && dcMem.CreateCompatibleDC(pDC)) {
        hOldBitmap = ::SelectObject(dcMem.m_hDC, m_bitmap.GetSafeHandle());
        T = &dcMem;
    }
    DoPrepareDC(T);
    const BOOL bAny = !m_rcInvalidDraw.IsEmpty();
    DoDrawViewObjects(T);
    m_nShapesDrawn = bAny ? int(m_pCurrentModel->GetInViewShapes()->GetCount()) : 0;
    OnDrawRulers(T, C);
    if (T == &dcMem) {
        {
            PixelMapping screen(pDC);
            PixelMapping memory(&dcMem);
            pDC->BitBlt(C.left, C.top, C.Width(), C.Height(), &dcMem, C.left, C.top, SRCCOPY);
        }
        ::SelectObject(dcMem.m_hDC, hOldBitmap);
        dcMem.DeleteDC();
    }
    pDC->RestoreDC(-1);
    InvalidDeviceRect.SetRect(0, 0, 0, 0);
}

// ---- The off-screen buffer

BOOL CFOPCanvasCore::CreateMemory()
{
    if (!m_bEnableMemory || !m_pCurrentModel || m_pMemDC || m_pMemBitmap)
        return FALSE;
    CRect M;
    GetMargins(M);
    const CSize S = GetContainerSize();
    const int W = S.cx + M.left + M.right, H = S.cy + M.top + M.bottom;
    if (W < 1 || H < 1)
        return FALSE;
    HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    CDC dcWnd;
    if (!dcWnd.Attach(::GetWindowDC(hWnd)))
        return FALSE;
    DoPrepareDC(&dcWnd);
    m_pMemDC = new CDC;
    if (!m_pMemDC->CreateCompatibleDC(&dcWnd)) {
        delete m_pMemDC;
        m_pMemDC = nullptr;
        ::ReleaseDC(hWnd, dcWnd.Detach());
        return FALSE;
    }
    DoPrepareDC(m_pMemDC);
    if (m_pMemPalette && m_pMemPalette->GetSafeHandle()) {
        CPalette* pOld = m_pMemDC->SelectPalette(m_pMemPalette, FALSE);
        m_hOldMemPalette = pOld ? pOld->GetSafeHandle() : nullptr;
        m_pMemDC->RealizePalette();
    }
    m_pMemBitmap = new CBitmap;
    if (!m_pMemBitmap->Attach(
            CFODrawHelper::CreateVirDevBitmap(&dcWnd, W + m_nBufferAdd, H + m_nBufferAdd, 24))) {
        delete m_pMemBitmap;
        m_pMemBitmap = nullptr;
        if (m_hOldMemPalette)
            ::SelectPalette(m_pMemDC->m_hDC, HPALETTE(m_hOldMemPalette), FALSE);
        m_hOldMemPalette = nullptr;
        delete m_pMemDC;
        m_pMemDC = nullptr;
    } else {
        m_pMemBitmap->SetBitmapDimension(W + m_nBufferAdd, H + m_nBufferAdd);
        m_hOldMemBitmap = ::SelectObject(m_pMemDC->m_hDC, m_pMemBitmap->GetSafeHandle());
    }
    ::ReleaseDC(hWnd, dcWnd.Detach());
    return m_pMemDC != nullptr;
}

void CFOPCanvasCore::DestroyMemory()
{
    if (m_pMemDC && m_hOldMemPalette)
        ::SelectPalette(m_pMemDC->m_hDC, HPALETTE(m_hOldMemPalette), FALSE);
    m_hOldMemPalette = nullptr;
    if (m_pMemDC && m_hOldMemBitmap)
        ::SelectObject(m_pMemDC->m_hDC, m_hOldMemBitmap);
    m_hOldMemBitmap = nullptr;
    delete m_pMemBitmap;
    m_pMemBitmap = nullptr;
    delete m_pMemDC;
    m_pMemDC = nullptr;
}

bool CFOPCanvasCore::CreateBitmap(CDC& dc, int cx, int cy)
{
    if (m_bitmap_width >= cx && m_bitmap_height >= cy)
        return true;
    if (cx <= 0 || cy <= 0 || double(cx) * double(cy) > double(m_max_bitmap_size))
        return false;
    HBITMAP hBitmap = CFODrawHelper::CreateVirDevBitmap(&dc, cx, cy, 24);
    if (!hBitmap)
        return false;
    m_bitmap.DeleteObject();
    m_bitmap.Attach(hBitmap);
    m_bitmap_width = cx;
    m_bitmap_height = cy;
    return true;
}

void CFOPCanvasCore::DoDrawBufferObjects()
{
    if (m_bLockUpdate || !m_pCurrentModel || !m_bEnableMemory || !m_pMemDC)
        return;
    m_pMemDC->SaveDC();
    DoPrepareDC(m_pMemDC);
    DoDrawViewObjects(m_pMemDC);
    OnDrawRulers(m_pMemDC, CRect(0, 0, 0, 0));
    m_pMemDC->RestoreDC(-1);
    InvalidDeviceRect.SetRect(0, 0, 0, 0);
}

void CFOPCanvasCore::DoDrawBufferObjectsOnlyForInvalid(FOPRect& rc)
{
    if (m_bEnableMemory && m_pMemDC)
        DoGenShape(CRect(rc));
}

// ---- Invalidation

void CFOPCanvasCore::FOPInvalidateRect(const CRect& rcIn, BOOL bErase, BOOL bUpdateNow)
{
    if (m_bLockUpdate || !m_pCurrentModel)
        return;
    CSize d8(8, 8);
    FODPtoLP(&d8);
    const BOOL bDesign = m_pCurrentModel->IsDesignMode();
    const int R = bDesign ? GetOutLength() : int(d8.cx);
    m_pCurrentModel->m_nPortRange = (3 * R) / 2;
    gfxData.m_nPointTolerance = R / 2;
    m_pCurrentModel->m_nHandleSize = d8.cx < 3 ? 2 : int(d8.cx);
    if (bDesign && MouseMarkShown) {
        CFOWndDC dc(this, 0);
        DrawRulerMousePos(&dc, m_ptRulerMousePos);
        MouseMarkShown = FALSE;
    }
    CRect rc = rcIn;
    const int h = m_szHandleSize.cx;
    if (bDesign) {
        rc.NormalizeRect();
        rc.InflateRect(8 * h, 8 * h);
    } else {
        rc.InflateRect(2 * h, 2 * h);
    }
    FODPtoLP(static_cast<RECT*>(&rc));
    rc.NormalizeRect();
    rc.right += 1;
    rc.bottom += 1;
    // Until a visible area was recorded the whole rectangle counts.
    CRect L = rc;
    const CRect rcVisible(m_pCurrentModel->m_rcVisibleBound);
    if (!rcVisible.IsRectNull() && !L.IntersectRect(rc, rcVisible))
        return;
    CRect rcDevice = L;
    FOLPtoDP(static_cast<RECT*>(&rcDevice));
    InvalidDeviceRect = rcDevice;
    if (m_bEnableMemory) {
        FOPRect rcLog(L);
        DoDrawBufferObjectsOnlyForInvalid(rcLog);
    } else {
        DoGenShape(L);
    }
    if (HasCanvasWindow()) {
        ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), &InvalidDeviceRect, bErase);
        if (bUpdateNow)
            ::UpdateWindow(m_pCanvasWnd->GetSafeHwnd());
    }
}

void CFOPCanvasCore::FOPInvalidate(const BOOL& bErase, const BOOL& bUpdateNow, const BOOL& bResetVisible)
{
    if (m_bLockUpdate || !m_pCurrentModel || !m_pCanvasWnd)
        return;
    CRect rc;
    GetTrueClientRectangle(rc);
    if (bResetVisible) {
        CRect rcLog = rc;
        ClientToDoc(rcLog);
        rcLog.NormalizeRect();
        m_pCurrentModel->m_rcVisibleBound = FOPRect(rcLog);
    }
    FOPInvalidateRect(rc, bErase, bUpdateNow);
}

void CFOPCanvasCore::InvalidateRectExtend(const CRect& rcIn)
{
    if (m_bLockUpdate || rcIn.IsRectEmpty() || !m_pCurrentModel)
        return;
    CRect rc = rcIn;
    DocToClient(rc);
    FOPInvalidateRect(rc, FALSE, FALSE);
}

void CFOPCanvasCore::InvalRectWithHandle(CRect& rc1, CRect& rc2)
{
    if (m_bLockUpdate || !m_pCurrentModel)
        return;
    CRect r;
    if (rc1.IsRectEmpty())
        r = rc2;
    else if (rc2.IsRectEmpty())
        r = rc1;
    else
        r.UnionRect(rc1, rc2);
    CSize d(m_szHandleSize.cx / 2 + 2, m_szHandleSize.cx / 2 + 2);
    FODPtoLP(&d);
    r.NormalizeRect();
    r.InflateRect(d.cx, d.cy);
    DocToClient(r);
    FOPInvalidateRect(r, FALSE, FALSE);
}

void CFOPCanvasCore::InvalidateShape(CFODrawShape* pShape)
{
    if (!pShape || m_bLockUpdate)
        return;
    CFOCanvasShapeList list;
    list.AddTail(pShape);
    UpdateVisibleShapes(&list, CPoint(0, 0));
}

BOOL CFOPCanvasCore::GetNeedUpdateRect(RECT* pRect, BOOL bClear)
{
    if (m_rcNeedUpdate.IsRectEmpty())
        return FALSE;
    if (pRect) {
        CRect rc = m_rcNeedUpdate;
        DocToClient(rc);
        *pRect = rc;
    }
    if (bClear)
        m_rcNeedUpdate.SetRectEmpty();
    return TRUE;
}

// ---- Drag cache

namespace {

void RenderDragCache(CFOPCanvasCore& c, CBitmap& bmp)
{
    bmp.DeleteObject();
    HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    c.GetCurrentModel()->GetCacheBitmap(bmp);
    ::SetCursor(hOld);
}

} // namespace

void CFOPCanvasCore::BegDrag()
{
    if (!gfxData.m_bDragCache || !m_pCurrentModel || m_pCurrentModel->m_bDragSnapshot ||
        m_pCurrentModel->GetCompsCount() <= 40)
        return;
    m_pCurrentModel->m_bDragSnapshot = FALSE;
    RenderDragCache(*this, m_bmpDragImage);
    m_pCurrentModel->m_bDragSnapshot = TRUE;
}

void CFOPCanvasCore::BegDragNew()
{
    if (!m_pCurrentModel || m_pCurrentModel->m_bDragSnapshot || m_pCurrentModel->GetCompsCount() <= 40)
        return;
    m_pCurrentModel->m_bDragSnapshot = TRUE;
    RenderDragCache(*this, m_bmpDragImage);
}

void CFOPCanvasCore::EndDrag(const int& bRedraw)
{
    if (!gfxData.m_bDragCache || !m_pCurrentModel || !m_pCurrentModel->m_bDragSnapshot)
        return;
    m_pCurrentModel->m_bDragSnapshot = FALSE;
    m_bmpDragImage.DeleteObject();
    if (bRedraw)
        FOPInvalidate(FALSE, FALSE, TRUE);
}

void CFOPCanvasCore::EndDragNew(const int& bRedraw)
{
    if (gfxData.m_bDragCache || !m_pCurrentModel || !m_pCurrentModel->m_bDragSnapshot)
        return;
    m_pCurrentModel->m_bDragSnapshot = FALSE;
    m_bmpDragImage.DeleteObject();
    if (bRedraw)
        FOPInvalidate(FALSE, FALSE, TRUE);
}

// ---- Picture of the whole model

CBitmap* CFOPCanvasCore::GetCacheImage()
{
    if (!m_pCurrentModel)
        return nullptr;
    const CSize S = m_pCurrentModel->GetCanvasSize();
    if (S.cx <= 0 || S.cy <= 0)
        return nullptr;
    CFOWndDC dcWnd(this, 0);
    CBitmap* pBitmap = new CBitmap;
    if (!pBitmap->Attach(CFODrawHelper::CreateVirDevBitmap(&dcWnd, S.cx, S.cy, 24))) {
        delete pBitmap;
        return nullptr;
    }
    pBitmap->SetBitmapDimension(S.cx, S.cy);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) {
        delete pBitmap;
        return nullptr;
    }
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pBitmap->GetSafeHandle());
    dc.SaveDC();
    CRect rc(0, 0, S.cx, S.cy);
    DoDrawBackGround(&dc, rc);
    m_pCurrentModel->DoGenInViewInvalid(FOPRect(rc));
    m_pCurrentModel->OnDrawShape(&dc, rc);
    dc.RestoreDC(-1);
    ::SelectObject(dc.m_hDC, hOld);
    dc.DeleteDC();
    return pBitmap;
}

// ---- Notices from shapes

void CFOPCanvasCore::OnShapePositionChange(CFODrawShape* pShape)
{
    m_listSelectShapes.SetRectsDirty();
}

void CFOPCanvasCore::OnShapePropertyChange(CFODrawShape* pShape, const int* pPropId, CFOBaseProperties* pProp)
{
    m_listSelectShapes.SetPropsDirty();
}

void CFOPCanvasCore::OnShapeAddiPropertyChange(CFODrawShape* pShape, const int& nId, FO_FIELD* pField)
{
    m_listSelectShapes.SetPropsDirty();
}

// ---- Pixels and inches

double CFOPCanvasCore::ConvertPointToInche(int nPixels, BOOL bVertical)
{
    CFOWndDC dc(this, 1);
    const int dpi = dc.GetDeviceCaps(bVertical ? LOGPIXELSY : LOGPIXELSX);
    return dpi ? (1.0 / dpi) * nPixels : 0.0;
}

int CFOPCanvasCore::ConvertInchesToPoint(double dInches, BOOL bVertical)
{
    CFOWndDC dc(this, 0);
    const int dpi = dc.GetDeviceCaps(bVertical ? LOGPIXELSY : LOGPIXELSX);
    return CFODrawHelper::RoundValue(dpi * dInches);
}
