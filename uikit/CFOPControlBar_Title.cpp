// The title strip of a docked bar: grip band, caption, close and expand
// buttons, their mouse handling and their tooltips.
#include "uikit/CFOPControlBar.h"

#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CMiniDockFrameWnd.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/UiKitRes.h"
#include "uikit/CFOPDockBar.h"

#include <cstring>

namespace {

BOOL XPGradient()
{
    return gfxData.m_bXPStyle && gfxData.m_bGradientBar;
}

CFOPDockBar* KitDockBar(CDockBar* pDockBar)
{
    return pDockBar && pDockBar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)) ? static_cast<CFOPDockBar*>(pDockBar)
                                                                      : nullptr;
}

} // namespace

void CFOPControlBar::DoMethod4(CDC* pDC, CRect& rect)
{
    if (m_dwStyle & CBRS_FLOATING)
        return;
    const CFOPGripButton& g = m_gripButton;
    const int W = g.GetWidth(), H = g.GetHeight(), b = g.m_nGap;
    const BOOL xpg = XPGradient();
    const COLORREF oldText = pDC->SetTextColor(gfxData.m_clrBtnShadow);
    const COLORREF oldBk = pDC->SetBkColor(gfxData.m_clrThemeHot);
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    CRect strip;
    const BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    auto buttons = [&](BOOL bHorz) {
        if (m_dwExBarStyle & FOPBS_CLOSEBOX)
            DoMethod5(pDC, strip, bHorz);
        if (m_dwExBarStyle & FOPBS_EXPANDBOX)
            DoMethod6(pDC, strip, bHorz);
    };
    if (horz) {
        strip = CRect(inner.left, inner.top + b, inner.left + W, inner.bottom - b);
        if (xpg) {
            VxDraw()->DoDrawControlBarTitle(pDC, CRect(rect.left, rect.top, rect.left + g.m_cxGrip + 18, rect.bottom),
                                            1);
            buttons(TRUE);
        } else {
            buttons(TRUE);
            VxDraw()->DoDrawControlBarTitle(pDC,
                                            CRect(strip.left + g.m_cxButtonInset, strip.top,
                                                  strip.left + g.m_cxButtonInset + g.m_cxGrip + 3, strip.bottom),
                                            1);
        }
    } else {
        strip = CRect(inner.left + b, inner.top, inner.right - b, inner.top + H);
        if (xpg) {
            VxDraw()->DoDrawControlBarTitle(pDC, CRect(rect.left, rect.top, rect.right + 4, rect.top + g.m_cyGrip + 17),
                                            0);
            buttons(FALSE);
        } else {
            buttons(FALSE);
            VxDraw()->DoDrawControlBarTitle(pDC,
                                            CRect(strip.left, strip.top + g.m_cyButtonInset, strip.right,
                                                  strip.top + g.m_cyButtonInset + g.m_cyGrip + 4),
                                            0);
        }
    }
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBk);

    CString title;
    GetWindowText(title);
    const CString text = " " + title + " ";
    const COLORREF oldText2 = pDC->SetTextColor(gfxData.m_clrBtnText);
    const COLORREF oldBk2 = pDC->SetBkColor(GetColor1());
    const int oldMode = pDC->SetBkMode(xpg ? TRANSPARENT : OPAQUE);
    HGDIOBJ oldFont =
        ::SelectObject(pDC->m_hDC, horz ? HGDIOBJ(HFONT(gfxData.m_fontVert)) : HGDIOBJ(HFONT(gfxData.m_fontRegular)));
    TEXTMETRIC tm{};
    ::GetTextMetricsA(pDC->m_hDC, &tm);
    if (horz) {
        int offset = (strip.Width() - tm.tmHeight + 1) / 2;
        if (xpg)
            --offset;
        CRect at(strip.right - offset, strip.top, strip.right - offset, strip.top);
        pDC->DrawText(text, &at, DT_NOCLIP);
    } else {
        CRect at = strip;
        at.top += (at.Height() - tm.tmHeight - 1) / 2 + 2;
        pDC->DrawText(text, &at, DT_LEFT | DT_TOP);
    }
    ::SelectObject(pDC->m_hDC, oldFont);
    pDC->SetBkMode(oldMode);
    pDC->SetBkColor(oldBk2);
    pDC->SetTextColor(oldText2);
}

namespace {

// The button square at the start of the strip; the strip shrinks past it.
CRect PlaceButton(CRect& strip, BOOL bHorz, const CFOPGripButton& g)
{
    CRect sq;
    if (bHorz) {
        sq.left = std::max<LONG>(strip.left + g.m_cxButtonInset - 2, 0);
        sq.right = std::min<LONG>(strip.right - g.m_cxButtonEnd + 2, strip.right);
        sq.top = strip.top;
        sq.bottom = sq.top + (sq.right - sq.left);
        strip.top = sq.bottom + 2;
    } else {
        sq.top = std::max<LONG>(strip.top + g.m_cyButtonInset - 2, 0);
        sq.bottom = std::min<LONG>(strip.bottom - g.m_cyButtonEnd + 2, strip.bottom);
        sq.right = strip.right;
        sq.left = sq.right - (sq.bottom - sq.top);
        strip.right = sq.left - 2;
    }
    return sq;
}

} // namespace

void CFOPControlBar::DoMethod5(CDC* pDC, CRect& rect, BOOL bHorz)
{
    m_pBarState->m_rcClose = PlaceButton(rect, bHorz, m_gripButton);
    DoMethod5Up(pDC);
}

void CFOPControlBar::DoMethod6(CDC* pDC, CRect& rect, BOOL bHorz)
{
    DoTTMethod1(PlaceButton(rect, bHorz, m_gripButton), bHorz);
    DoMethod6Up(pDC);
}

void CFOPControlBar::DoTTMethod1(const CRect& rect, BOOL bHorz)
{
    FOPControlBarState& st = *m_pBarState;
    st.m_bHorzTitle = bHorz;
    // Outside a kit dock bar there is no row to maximise in.
    if (CFOPDockBar* dock = KitDockBar(m_pDockBar)) {
        st.m_bCanMaximize = !dock->DoMethod25(this);
        st.m_bExpandEnabled = !dock->DoMethod24(this);
    } else {
        st.m_bCanMaximize = TRUE;
        st.m_bExpandEnabled = FALSE;
    }
    st.m_rcExpand = rect;
}

void CFOPControlBar::DrawGlyph(CDC* pDC, int nImage, const CRect& rect)
{
    HICON icon = m_pBarState->m_imlButtons.ExtractIcon(nImage);
    if (!icon)
        return;
    CBrush black(RGB(0, 0, 0));
    pDC->DrawState(rect.TopLeft(), rect.Size(), icon, DST_ICON | DSS_MONO, &black);
    ::DestroyIcon(icon);
}

void CFOPControlBar::DrawCloseButton(CDC* pDC, BOOL bPressed)
{
    CRect r = m_pBarState->m_rcClose;
    if (r.IsRectEmpty())
        return;
    if (gfxData.m_bXPStyle && !(m_dwStyle & CBRS_FLOATING)) {
        if (bPressed)
            r.OffsetRect(1, 1);
        DrawGlyph(pDC, 2, r);
    } else {
        pDC->DrawFrameControl(&r, DFC_CAPTION, DFCS_CAPTIONCLOSE | (bPressed ? DFCS_PUSHED : 0));
    }
}

void CFOPControlBar::DrawExpandButton(CDC* pDC, BOOL bPressed)
{
    const FOPControlBarState& st = *m_pBarState;
    UINT state;
    if (st.m_bHorzTitle)
        state = st.m_bCanMaximize ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    else
        state = st.m_bCanMaximize ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    if (!st.m_bExpandEnabled)
        state |= DFCS_INACTIVE;
    if (bPressed)
        state |= DFCS_PUSHED;
    DoTTMethod2(pDC, state);
}

void CFOPControlBar::DoMethod5Up(CDC* pDC)
{
    DrawCloseButton(pDC, FALSE);
}

void CFOPControlBar::DoMethod6Up(CDC* pDC)
{
    DrawExpandButton(pDC, FALSE);
}

void CFOPControlBar::DoTTMethod2(CDC* pDC, const UINT& nState)
{
    CRect r = m_pBarState->m_rcExpand;
    if (r.IsRectEmpty())
        return;
    r.left -= 1;
    r.top -= 1;
    if (gfxData.m_bXPStyle && !(m_dwStyle & CBRS_FLOATING))
        DrawGlyph(pDC, (m_dwStyle & CBRS_ORIENT_HORZ) ? 4 : 3, r);
    else
        pDC->DrawFrameControl(&r, DFC_SCROLL, nState);
}

void CFOPControlBar::DoMehtod7()
{
    FOPControlBarState& st = *m_pBarState;
    if (!m_hWnd || !(st.m_bClosePressed || st.m_bExpandPressed))
        return;
    CClientDC dc(this);
    if (st.m_bClosePressed) {
        st.m_bClosePressed = FALSE;
        DoMethod5Up(&dc);
    }
    if (st.m_bExpandPressed) {
        st.m_bExpandPressed = FALSE;
        DoMethod6Up(&dc);
    }
}

void CFOPControlBar::DoMethod8()
{
    FOPControlBarState& st = *m_pBarState;
    const BOOL close = st.m_bClosePressed, expand = st.m_bExpandPressed;
    DoMehtod7();
    auto erase = [this](CRect r) {
        r.InflateRect(2, 2);
        InvalidateRect(&r, TRUE);
    };
    if (close)
        erase(st.m_rcClose);
    if (expand)
        erase(st.m_rcExpand);
}

BOOL CFOPControlBar::IsInMiniFrame() const
{
    CFrameWnd* frame = GetParentFrame();
    return frame && frame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd));
}

void CFOPControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    FOPControlBarState& st = *m_pBarState;
    const BOOL floating = IsFloating();
    auto press = [&](BOOL& pressed, void (CFOPControlBar::*draw)(CDC*, BOOL)) {
        if (floating) {
            pressed = FALSE;
            return;
        }
        if (pressed)
            return;
        pressed = TRUE;
        CClientDC dc(this);
        (this->*draw)(&dc, TRUE);
        SetCapture();
    };
    if ((m_dwExBarStyle & FOPBS_CLOSEBOX) && !::IsRectEmpty(&st.m_rcClose) && ::PtInRect(&st.m_rcClose, point)) {
        press(st.m_bClosePressed, &CFOPControlBar::DrawCloseButton);
        return;
    }
    if ((m_dwExBarStyle & FOPBS_EXPANDBOX) && st.m_bExpandEnabled && ::PtInRect(&st.m_rcExpand, point)) {
        press(st.m_bExpandPressed, &CFOPControlBar::DrawExpandButton);
        return;
    }
    DoMehtod7();
    if (floating && !IsInMiniFrame())
        Default();
    else
        CControlBar::OnLButtonDown(nFlags, point);
}

void CFOPControlBar::OnLButtonUp(UINT, CPoint point)
{
    FOPControlBarState& st = *m_pBarState;
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (gfxData.m_bXPStyle) {
        CClientDC dc(this);
        DoMethod5Up(&dc);
        DoMethod6Up(&dc);
    }
    if ((m_dwExBarStyle & FOPBS_CLOSEBOX) && ::PtInRect(&st.m_rcClose, point) && st.m_bClosePressed) {
        CClientDC dc(this);
        DoMethod5Up(&dc);
        st.m_bClosePressed = FALSE;
        if (CFrameWnd* frame = GetDockingFrame())
            frame->ShowControlBar(this, FALSE, FALSE);
        return;
    }
    if ((m_dwExBarStyle & FOPBS_EXPANDBOX) && st.m_bExpandEnabled && ::PtInRect(&st.m_rcExpand, point)
        && st.m_bExpandPressed) {
        CClientDC dc(this);
        DoMethod6Up(&dc);
        st.m_bExpandPressed = FALSE;
        if (CFOPDockBar* dock = KitDockBar(m_pDockBar))
            dock->DoMethod21(this, st.m_bCanMaximize ? 1 : 2);
        return;
    }
    DoMethod8();
    Default();
}

void CFOPControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const FOPControlBarState& st = *m_pBarState;
    if (!::IsRectEmpty(&st.m_rcClose) && ::PtInRect(&st.m_rcClose, point))
        return;
    if (::PtInRect(&st.m_rcExpand, point))
        return;
    if (IsFloating() && !IsInMiniFrame())
        Default();
    else
        CControlBar::OnLButtonDblClk(nFlags, point);
}

INT_PTR CFOPControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (!(m_dwStyle & CBRS_TOOLTIPS))
        return -1;
    const INT_PTR hit = CWnd::OnToolHitTest(point, pTI);
    if (hit != -1)
        return hit;
    if (!pTI || (m_dwStyle & CBRS_FLOATING))
        return -1;
    const FOPControlBarState& st = *m_pBarState;
    auto answer = [&](UINT_PTR id, const RECT& rc, UINT nText) -> INT_PTR {
        CString text;
        text.LoadString(nText);
        pTI->hwnd = m_hWnd;
        pTI->uId = id;
        pTI->rect = rc;
        pTI->lpszText = _strdup(text);
        return INT_PTR(id);
    };
    if (!::IsRectEmpty(&st.m_rcClose) && ::PtInRect(&st.m_rcClose, point))
        return answer(256, st.m_rcClose, IDS_FOP_HIDE_FLOAT_WINDOW);
    if (!::IsRectEmpty(&st.m_rcExpand) && ::PtInRect(&st.m_rcExpand, point))
        return answer(512, st.m_rcExpand,
                      st.m_bCanMaximize ? IDS_FOP_EXPAND_FLOAT_WINDOW : IDS_FOP_COMBINE_WINDOW);
    return -1;
}
