#include "framework/CRectTracker.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Raster operation: the destination where the pattern is black, black where
// it is white; with a black-on-white pattern that darkens only its dots.
constexpr DWORD kRopMaskNotPattern = 0x000A0329;

HBRUSH MonoPatternBrush(const WORD (&rows)[8])
{
    HBITMAP bmp = ::CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = ::CreatePatternBrush(bmp);
    ::DeleteObject(bmp);
    return brush;
}

// Made once and kept for the module's life. Set bits are the drawn dots.
HBRUSH TrackerHatchBrush()
{
    static const WORD rows[8] = {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88};
    static HBRUSH brush = MonoPatternBrush(rows);
    return brush;
}

HBRUSH TrackerDotBrush()
{
    static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    static HBRUSH brush = MonoPatternBrush(rows);
    return brush;
}

void PatRect(HDC hdc, int l, int t, int r, int b, DWORD rop)
{
    if (r > l && b > t)
        ::PatBlt(hdc, l, t, r - l, b - t, rop);
}

// The one-pixel frame just inside rc.
void PatFrame(HDC hdc, const CRect& rc, DWORD rop)
{
    PatRect(hdc, rc.left, rc.top, rc.right, rc.top + 1, rop);
    PatRect(hdc, rc.left, rc.bottom - 1, rc.right, rc.bottom, rop);
    PatRect(hdc, rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1, rop);
    PatRect(hdc, rc.right - 1, rc.top + 1, rc.right, rc.bottom - 1, rop);
}

// The band between outer and inner (inner inside outer).
void PatBand(HDC hdc, const CRect& outer, const CRect& inner, DWORD rop)
{
    PatRect(hdc, outer.left, outer.top, outer.right, inner.top, rop);
    PatRect(hdc, outer.left, inner.bottom, outer.right, outer.bottom, rop);
    PatRect(hdc, outer.left, inner.top, inner.left, inner.bottom, rop);
    PatRect(hdc, inner.right, inner.top, outer.right, inner.bottom, rop);
}

CRect Normalized(const CRect& rc)
{
    CRect r = rc;
    r.NormalizeRect();
    return r;
}

// The edges of m_rect a handle moves: 0 none, 1 left or top, 2 right or
// bottom.
struct HandleEdges
{
    int x, y;
};
constexpr HandleEdges kEdges[9] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 1}, {2, 0}, {0, 2}, {1, 0}, {1, 1}};
// The handle that takes another's place when the rectangle is inverted
// left to right, and top to bottom.
constexpr int kInvertX[8] = {1, 0, 3, 2, 4, 7, 6, 5};
constexpr int kInvertY[8] = {3, 2, 1, 0, 6, 5, 4, 7};

// Keeps a dragged edge at least nMin away from the opposite edge; the side
// it lies on may change only when inverting is allowed.
void KeepMinimum(LONG& moved, LONG fixed, int direction, int nMin, BOOL bAllowInvert)
{
    LONG span = (moved - fixed) * direction;
    if (bAllowInvert) {
        if (std::abs(span) < nMin)
            moved = fixed + (span < 0 ? -nMin : nMin) * direction;
    } else if (span < nMin) {
        moved = fixed + nMin * direction;
    }
}

} // namespace

CRectTracker::CRectTracker()
{
    Construct();
}

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle)
{
    Construct();
    m_rect = *lpSrcRect;
    m_nStyle = nStyle;
}

CRectTracker::~CRectTracker() = default;

void CRectTracker::Construct()
{
    m_nStyle = 0;
    m_rect.SetRectEmpty();
    m_nHandleSize = 4;
    m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2);
    m_bAllowInvert = FALSE;
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
}

int CRectTracker::GetHandleSize(LPCRECT lpRect) const
{
    CRect r = Normalized(lpRect ? CRect(*lpRect) : m_rect);
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        int room = std::min(r.Width(), r.Height());
        if (size * 2 > room)
            size = room / 2;
    }
    return size;
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const
{
    CRect r = Normalized(m_rect);
    int grow = 0;
    if (m_nStyle & (resizeOutside | hatchedBorder))
        grow += GetHandleSize() - 1;
    if (m_nStyle & (solidLine | dottedLine))
        ++grow;
    r.InflateRect(grow, grow);
    *lpTrueRect = r;
}

UINT CRectTracker::GetHandleMask() const
{
    UINT mask = 0x0F;
    int room = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - room > 4)
        mask |= 0x50;
    if (std::abs(m_rect.Height()) - room > 4)
        mask |= 0xA0;
    return mask;
}

void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const
{
    CRect r = Normalized(m_rect);
    if (m_nStyle & (solidLine | dottedLine))
        r.InflateRect(1, 1);
    int size = GetHandleSize();
    if (m_nStyle & resizeOutside)
        r.InflateRect(size - 1, size - 1);
    const int xs[3] = {r.left, r.right - size, r.left + (r.Width() - size) / 2};
    const int ys[3] = {r.top, r.bottom - size, r.top + (r.Height() - size) / 2};
    // Column and row of each handle: 0 near edge, 1 far edge, 2 centre.
    static constexpr int col[8] = {0, 1, 1, 0, 2, 1, 2, 0};
    static constexpr int row[8] = {0, 0, 1, 1, 0, 2, 1, 2};
    int x = xs[col[nHandle]], y = ys[row[nHandle]];
    pHandleRect->SetRect(x, y, x + size, y + size);
}

void CRectTracker::Draw(CDC* pDC) const
{
    HDC hdc = pDC->GetSafeHdc();
    int saved = ::SaveDC(hdc);
    ::SetMapMode(hdc, MM_TEXT);
    ::SetViewportOrgEx(hdc, 0, 0, nullptr);
    ::SetWindowOrgEx(hdc, 0, 0, nullptr);
    ::SetBrushOrgEx(hdc, 0, 0, nullptr);
    // Monochrome patterns: clear bits in black, set bits in white.
    ::SetTextColor(hdc, RGB(0, 0, 0));
    ::SetBkColor(hdc, RGB(255, 255, 255));

    CRect r = Normalized(m_rect);
    CRect outline = r;
    if (m_nStyle & (solidLine | dottedLine)) {
        outline.InflateRect(1, 1);
        if (m_nStyle & dottedLine) {
            ::SelectObject(hdc, TrackerDotBrush());
            PatFrame(hdc, outline, kRopMaskNotPattern);
        } else {
            PatFrame(hdc, outline, BLACKNESS);
        }
    }
    if (m_nStyle & hatchInside) {
        ::SelectObject(hdc, TrackerHatchBrush());
        PatRect(hdc, r.left, r.top, r.right, r.bottom, kRopMaskNotPattern);
    }
    if (m_nStyle & hatchedBorder) {
        CRect rTrue;
        GetTrueRect(&rTrue);
        ::SelectObject(hdc, TrackerHatchBrush());
        PatBand(hdc, rTrue, outline, kRopMaskNotPattern);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (mask & (1u << i)) {
                CRect h;
                GetHandleRect(i, &h);
                PatRect(hdc, h.left, h.top, h.right, h.bottom, BLACKNESS);
            }
        }
    }
    ::RestoreDC(hdc, saved);
}

int CRectTracker::HitTestHandles(CPoint point) const
{
    CRect rTrue;
    GetTrueRect(&rTrue);
    if (!rTrue.PtInRect(point))
        return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            CRect h;
            if (mask & (1u << i)) {
                GetHandleRect(i, &h);
                if (h.PtInRect(point))
                    return i;
            }
        }
    }
    // Between outside handles only a hatched border counts as the tracker.
    if (!(m_nStyle & hatchedBorder)) {
        CRect r = Normalized(m_rect);
        if (m_nStyle & (solidLine | dottedLine))
            r.InflateRect(1, 1);
        if (!r.PtInRect(point))
            return hitNothing;
    }
    return hitMiddle;
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect rTrue;
    GetTrueRect(&rTrue);
    if (!rTrue.PtInRect(point))
        return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside))
        return HitTestHandles(point);
    return hitMiddle;
}

int CRectTracker::NormalizeHit(int nHandle) const
{
    if (nHandle < hitTopLeft || nHandle > hitLeft)
        return nHandle;
    if (m_rect.Width() < 0)
        nHandle = kInvertX[nHandle];
    if (m_rect.Height() < 0)
        nHandle = kInvertY[nHandle];
    return nHandle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    if (nHitTest != HTCLIENT || !pWnd->GetSafeHwnd())
        return FALSE;
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(pWnd->GetSafeHwnd(), &pt);
    int nHandle = HitTestHandles(CPoint(pt.x, pt.y));
    if (nHandle < 0)
        return FALSE;
    // The cursor shows the edge the handle moves, also on an inverted
    // rectangle; the sizing arrows are symmetric so the physical handle
    // decides them.
    static const LPCSTR cursors[9] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                      IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL};
    ::SetCursor(::LoadCursorA(nullptr, cursors[nHandle]));
    return TRUE;
}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo)
{
    int nHandle = HitTestHandles(point);
    if (nHandle < 0)
        return FALSE;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(nHandle, pWnd, point, pWndClipTo);
}

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    if (nHandle < hitTopLeft || nHandle > hitLeft)
        return;
    const HandleEdges e = kEdges[nHandle];
    if (e.x == 1)
        KeepMinimum(lpRect->left, lpRect->right, -1, m_sizeMin.cx, m_bAllowInvert);
    else if (e.x == 2)
        KeepMinimum(lpRect->right, lpRect->left, 1, m_sizeMin.cx, m_bAllowInvert);
    if (e.y == 1)
        KeepMinimum(lpRect->top, lpRect->bottom, -1, m_sizeMin.cy, m_bAllowInvert);
    else if (e.y == 2)
        KeepMinimum(lpRect->bottom, lpRect->top, 1, m_sizeMin.cy, m_bAllowInvert);
}

void CRectTracker::OnChangedRect(const CRect&)
{
}

void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    CRect r = Normalized(CRect(*lpRect));
    if (pWndClipTo && pWnd)
        ::MapWindowPoints(pWnd->GetSafeHwnd(), pWndClipTo->GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
    CSize size(0, 0);
    if (!m_bErase && !m_bFinalErase) {
        if (m_nStyle & hatchedBorder) {
            int s = std::max(1, GetHandleSize(&r) - 1);
            size = CSize(s, s);
            r.InflateRect(s, s);
        } else {
            size = CSize(1, 1);
        }
    }
    pDC->DrawDragRect(&r, size, &m_rectLast, m_sizeLast);
    m_rectLast = r;
    m_sizeLast = size;
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    if (!hWnd || ::GetCapture())
        return FALSE;

    const CRect rectSave = m_rect;
    const LONG width = m_rect.Width(), height = m_rect.Height();
    // The handle in terms of m_rect's members, which an inverted rectangle
    // holds the other way round.
    const int member = NormalizeHit(nHandle);
    const HandleEdges e = kEdges[member];
    LONG* px = e.x == 1 ? &m_rect.left : e.x == 2 ? &m_rect.right : nullptr;
    LONG* py = e.y == 1 ? &m_rect.top : e.y == 2 ? &m_rect.bottom : nullptr;
    const LONG xGrab = point.x - (px ? *px : 0);
    const LONG yGrab = point.y - (py ? *py : 0);

    ::SetCapture(hWnd);
    ::UpdateWindow(hWnd);
    HWND hDraw = pWndClipTo ? pWndClipTo->GetSafeHwnd() : hWnd;
    if (hDraw != hWnd)
        ::UpdateWindow(hDraw);
    HDC hdc = hDraw != hWnd ? ::GetDCEx(hDraw, nullptr, DCX_CACHE) : ::GetDC(hWnd);
    CDC dc;
    dc.Attach(hdc);

    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = m_bFinalErase = FALSE;
    bool drawn = false, cancelled = false;
    for (;;) {
        MSG msg;
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The thread is quitting: give the quit back to the outer loop.
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            cancelled = true;
            break;
        }
        if (::GetCapture() != hWnd) {
            cancelled = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            CRect rectOld = m_rect;
            int x = static_cast<short>(LOWORD(msg.lParam)), y = static_cast<short>(HIWORD(msg.lParam));
            if (px)
                *px = x - xGrab;
            if (py)
                *py = y - yGrab;
            if (nHandle == hitMiddle) {
                m_rect.right = m_rect.left + width;
                m_rect.bottom = m_rect.top + height;
            }
            AdjustRect(nHandle == hitMiddle ? hitMiddle : member, &m_rect);
            if (!rectOld.EqualRect(&m_rect)) {
                OnChangedRect(rectOld);
                DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
                drawn = true;
            }
            if (msg.message == WM_LBUTTONUP)
                break;
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            cancelled = true;
            break;
        } else {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }

    if (drawn) {
        m_bFinalErase = TRUE;
        DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
    }
    dc.Detach();
    ::ReleaseDC(hDraw, hdc);
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    if (cancelled)
        m_rect = rectSave;
    m_bErase = m_bFinalErase = FALSE;
    return !rectSave.EqualRect(&m_rect);
}
