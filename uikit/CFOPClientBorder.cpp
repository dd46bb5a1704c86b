#include "uikit/CFOPClientBorder.h"

#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "render/FOGlobalData.h"

#include <algorithm>

const int CFOPClientBorder::cx = 6;
const int CFOPClientBorder::cy = 6;
const int CFOPClientEdge::cx = 2;
const int CFOPClientEdge::cy = 2;

CFOPClientBorder::CFOPClientBorder(foRowState nRowState, foBarLayout nLayout, const RECT& rect)
    : m_pData(new FOPClientBorderData{{0, 0, 0, 0}, {0, 0}, FALSE, FALSE, nLayout, nRowState, rect, 0, 0, 0, FALSE})
{
}

CFOPClientBorder::~CFOPClientBorder()
{
    delete m_pData;
}

void CFOPClientBorder::Draw(CDC* pDC)
{
    if (m_pData->m_nLayout == foLayoutVert)
        DoMethod1(pDC);
    else
        DoMethod2(pDC);
}

void CFOPClientBorder::DoMethod1(CDC* pDC)
{
    const CRect r = m_pData->m_rect;
    if (gfxData.m_bXPStyle) {
        // Grip dots down the splitter.
        for (int y = r.top + 1; y - 1 < r.bottom - 4; y += 4) {
            pDC->FillSolidRect(r.left + 1, y, 2, 2, gfxData.m_clrBtnHilite);
            pDC->FillSolidRect(r.left, y - 1, 2, 2, gfxData.m_clrBtnShadow);
        }
        return;
    }
    // A raised bar.
    pDC->FillSolidRect(r.left + 1, r.top, r.Width() - 3, r.Height(), gfxData.m_clrThemeHot);
    pDC->FillSolidRect(r.left, r.top, 1, r.Height(), gfxData.m_clrBtnHilite);
    pDC->FillSolidRect(r.right - 2, r.top, 1, r.Height(), gfxData.m_clrBtnShadow);
    pDC->FillSolidRect(r.right - 1, r.top, 1, r.Height(), gfxData.m_clrWindowFrame);
}

void CFOPClientBorder::DoMethod2(CDC* pDC)
{
    const CRect r = m_pData->m_rect;
    if (gfxData.m_bXPStyle) {
        for (int x = r.left + 1; x - 1 < r.right; x += 4) {
            pDC->FillSolidRect(x, r.top + 1, 2, 2, gfxData.m_clrBtnHilite);
            pDC->FillSolidRect(x - 1, r.top, 2, 2, gfxData.m_clrBtnShadow);
        }
        return;
    }
    pDC->FillSolidRect(r.left, r.top + 1, r.Width(), r.Height() - 3, gfxData.m_clrThemeHot);
    pDC->FillSolidRect(r.left, r.top, r.Width(), 1, gfxData.m_clrBtnHilite);
    pDC->FillSolidRect(r.left, r.bottom - 2, r.Width(), 1, gfxData.m_clrBtnShadow);
    pDC->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, gfxData.m_clrWindowFrame);
}

void CFOPClientBorder::DoMethod3(const RECT* pRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    FOPClientBorderData& d = *m_pData;
    CRect r = *pRect;
    r.NormalizeRect();
    if (pWndClipTo) {
        pWnd->ClientToScreen(&r);
        pWndClipTo->ScreenToClient(&r);
    }
    CSize size(0, 0);
    const BOOL vert = d.m_nLayout == foLayoutVert;
    if (!d.m_bFinished) {
        if (vert)
            r.DeflateRect(1, 0);
        else
            r.DeflateRect(0, 1);
        size = vert ? CSize(5, 0) : CSize(0, 5);
    }
    if (!d.m_bEraseOnly || d.m_bFinished)
        pDC->DrawDragRect(&r, size, &d.m_rcLastDrag, d.m_sizeLastDrag);
    d.m_rcLastDrag = r;
    d.m_sizeLastDrag = size;
}

int CFOPClientBorder::Track(CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
{
    FOPClientBorderData& d = *m_pData;
    if (!pWnd || !pWnd->GetSafeHwnd() || ::GetCapture())
        return 0;
    pWnd->SetCapture();
    pWnd->UpdateWindow();
    if (pWndClipTo)
        pWndClipTo->UpdateWindow();
    const CRect start = d.m_rect;
    const BOOL vert = d.m_nLayout == foLayoutVert;
    const int offset = vert ? point.x - start.left : point.y - start.top;

    CWnd* target = pWndClipTo ? pWndClipTo : pWnd;
    HDC hdc = pWndClipTo ? ::GetDCEx(pWndClipTo->m_hWnd, nullptr, DCX_CACHE) : ::GetDC(pWnd->m_hWnd);
    CDC dc;
    dc.Attach(hdc);
    d.m_bEraseOnly = d.m_bFinished = FALSE;
    d.m_rcLastDrag = CRect(0, 0, 0, 0);
    d.m_sizeLastDrag = CSize(0, 0);
    DoMethod3(&d.m_rect, pWndClipTo, &dc, pWnd);

    AfxLockTempMaps();
    BOOL moved = FALSE, cancelled = FALSE;
    while (::GetCapture() == pWnd->m_hWnd) {
        MSG msg;
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            cancelled = TRUE;
            break;
        }
        if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
            cancelled = TRUE;
            break;
        }
        if (msg.message == WM_KEYDOWN)
            continue;
        if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP) {
            ::DispatchMessageA(&msg);
            continue;
        }
        const CRect before = d.m_rect;
        CPoint at(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.hwnd && msg.hwnd != pWnd->m_hWnd)
            ::MapWindowPoints(msg.hwnd, pWnd->m_hWnd, &at, 1);
        if (vert) {
            d.m_rect.left = std::max(static_cast<int>(at.x) - offset, d.m_nMin);
            d.m_rect.right = d.m_rect.left + cx;
            if (d.m_rect.right > d.m_nMax) {
                d.m_rect.left = d.m_nMax - cx;
                d.m_rect.right = d.m_nMax;
            }
        } else {
            d.m_rect.top = std::max(static_cast<int>(at.y) - offset, d.m_nMin);
            d.m_rect.bottom = d.m_rect.top + cy;
            if (d.m_rect.bottom > d.m_nMax) {
                d.m_rect.top = d.m_nMax - cy;
                d.m_rect.bottom = d.m_nMax;
            }
        }
        d.m_bFinished = msg.message == WM_LBUTTONUP;
        const BOOL changed = !::EqualRect(&before, &d.m_rect);
        if (changed || d.m_bFinished) {
            if (moved || d.m_bFinished) {
                d.m_bEraseOnly = TRUE;
                DoMethod3(&before, pWndClipTo, &dc, pWnd);
            }
            if (msg.message == WM_MOUSEMOVE)
                moved = TRUE;
        }
        if (d.m_bFinished)
            break;
        if (changed) {
            d.m_bEraseOnly = FALSE;
            DoMethod3(&d.m_rect, pWndClipTo, &dc, pWnd);
        }
    }
    if (cancelled) {
        d.m_bFinished = d.m_bEraseOnly = TRUE;
        DoMethod3(&d.m_rect, pWndClipTo, &dc, pWnd);
        d.m_rect = start;
    }
    dc.Detach();
    ::ReleaseDC(target->m_hWnd, hdc);
    if (::GetCapture() == pWnd->m_hWnd)
        ::ReleaseCapture();
    AfxUnlockTempMaps();
    if (!moved)
        d.m_rect = start;
    return vert ? d.m_rect.left - start.left : d.m_rect.top - start.top;
}

CFOPClientEdge::CFOPClientEdge(foBarLayout nLayout, const RECT& rect)
    : m_pData(new FOPClientEdgeData{nLayout, rect, FALSE})
{
}

CFOPClientEdge::~CFOPClientEdge()
{
    delete m_pData;
}

void CFOPClientEdge::Draw(CDC* pDC)
{
    const CRect r = m_pData->m_rect;
    if (m_pData->m_nLayout == foLayoutVert) {
        pDC->FillSolidRect(r.left, r.top, 1, r.Height(), gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.left + 1, r.top, 1, r.Height(), gfxData.m_clrBtnHilite);
    } else {
        pDC->FillSolidRect(r.left, r.top, r.Width(), 1, gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.left, r.top + 1, r.Width(), 1, gfxData.m_clrBtnHilite);
    }
}
