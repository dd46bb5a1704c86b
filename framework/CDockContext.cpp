#include "framework/CDockContext.h"

#include "framework/CDC.h"
#include "framework/CDockBar.h"
#include "framework/CFrameWnd.h"
#include "framework/CGdiObject.h"
#include "framework/CMiniFrameWnd.h"

#include <algorithm>

namespace {

BOOL Horz(DWORD style)
{
    return (style & CBRS_ORIENT_HORZ) != 0;
}

BOOL Vert(DWORD style)
{
    return (style & CBRS_ORIENT_VERT) != 0;
}

// Moves rect so that pt lies inside it.
void KeepPointInside(CRect& rect, CPoint pt)
{
    int dx = pt.x < rect.left ? pt.x - rect.left : (pt.x >= rect.right ? pt.x - rect.right + 1 : 0);
    int dy = pt.y < rect.top ? pt.y - rect.top : (pt.y >= rect.bottom ? pt.y - rect.bottom + 1 : 0);
    rect.OffsetRect(dx, dy);
}

// A floating frame's outline: the bar's rectangle with the caption and
// border of the floating frame around it.
CRect FrameOutline(const CRect& rect)
{
    CRect r = rect;
    CMiniFrameWnd::CalcBorders(&r, WS_CAPTION);
    return r;
}

} // namespace

CDockContext::CDockContext(CControlBar* pBar)
    : m_pBar(pBar), m_pDockSite(pBar ? pBar->m_pDockSite : nullptr), m_dwDockStyle(0), m_dwOverDockStyle(0),
      m_dwStyle(0), m_bFlip(FALSE), m_bForceFrame(FALSE), m_pDC(nullptr), m_bDragging(FALSE), m_nHitTest(0),
      m_uMRUDockID(0), m_rectMRUDockPos(0, 0, 0, 0), m_dwMRUFloatStyle(0), m_ptMRUFloatPos(-1, -1),
      m_ptLast(0, 0), m_rectLast(0, 0, 0, 0), m_sizeLast(0, 0), m_bDitherLast(FALSE), m_rectDragHorz(0, 0, 0, 0),
      m_rectDragVert(0, 0, 0, 0), m_rectFrameDragHorz(0, 0, 0, 0), m_rectFrameDragVert(0, 0, 0, 0)
{
}

CDockContext::~CDockContext()
{
    if (m_pDC)
        CancelLoop();
    if (m_pBar && m_pBar->m_pDockBar) {
        m_pBar->m_pDockBar->RemoveControlBar(m_pBar, -1, FALSE);
        m_pBar->m_pDockBar = nullptr;
    }
}

void CDockContext::InitLoop()
{
    m_bDitherLast = FALSE;
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bFlip = m_bForceFrame = FALSE;
    m_dwDockStyle = m_pBar->m_dwDockStyle;
    m_dwStyle = m_pBar->GetBarStyle() & CBRS_ALIGN_ANY;
    if (!m_pDockSite)
        m_pDockSite = m_pBar->m_pDockSite;
    // The outline is drawn over everything on the screen.
    if (!m_pDC) {
        HDC hdc = ::GetDCEx(::GetDesktopWindow(), nullptr, DCX_WINDOW | DCX_CACHE);
        if (hdc) {
            m_pDC = new CDC;
            m_pDC->Attach(hdc);
        }
    }
}

void CDockContext::CancelLoop()
{
    if (m_pDC)
        DrawFocusRect(TRUE);
    if (::GetCapture() == m_pBar->m_hWnd)
        ::ReleaseCapture();
    if (m_pDC) {
        ::ReleaseDC(::GetDesktopWindow(), m_pDC->Detach());
        delete m_pDC;
        m_pDC = nullptr;
    }
}

void CDockContext::StartDrag(CPoint pt)
{
    if (!m_pBar->m_hWnd)
        return;
    m_bDragging = TRUE;
    InitLoop();
    CRect rect;
    m_pBar->GetWindowRect(&rect);
    m_ptLast = pt;
    if (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) {
        CSize horz = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK);
        CSize vert = m_pBar->CalcDynamicLayout(0, LM_VERTDOCK);
        CSize floating = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH);
        m_rectDragHorz = CRect(rect.TopLeft(), horz);
        m_rectDragVert = CRect(rect.TopLeft(), vert);
        m_rectFrameDragHorz = FrameOutline(CRect(rect.TopLeft(), floating));
        m_rectFrameDragVert = m_rectFrameDragHorz;
    } else if (m_pBar->m_dwStyle & CBRS_SIZE_FIXED) {
        CSize horz = m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
        CSize vert = m_pBar->CalcDynamicLayout(-1, LM_VERTDOCK);
        m_rectDragHorz = CRect(rect.TopLeft(), horz);
        m_rectDragVert = CRect(rect.TopLeft(), vert);
        m_rectFrameDragHorz = FrameOutline(m_rectDragHorz);
        m_rectFrameDragVert = FrameOutline(m_rectDragVert);
    } else {
        // The other orientation is centred on the point across the bar.
        BOOL horz = Horz(m_dwStyle);
        CSize other = m_pBar->CalcDynamicLayout(-1, horz ? LM_VERTDOCK : (LM_HORZ | LM_HORZDOCK));
        if (horz) {
            m_rectDragHorz = rect;
            m_rectDragVert = CRect(CPoint(pt.x - rect.Height() / 2, rect.top), other);
        } else {
            m_rectDragVert = rect;
            m_rectDragHorz = CRect(CPoint(rect.left, pt.y - rect.Width() / 2), other);
        }
        m_rectFrameDragHorz = FrameOutline(m_rectDragHorz);
        m_rectFrameDragVert = FrameOutline(m_rectDragVert);
    }
    KeepPointInside(m_rectDragHorz, pt);
    KeepPointInside(m_rectDragVert, pt);
    KeepPointInside(m_rectFrameDragHorz, pt);
    KeepPointInside(m_rectFrameDragVert, pt);
    m_dwOverDockStyle = CanDock();
    Move(pt);
    Track();
}

void CDockContext::Move(CPoint pt)
{
    CPoint d(pt.x - m_ptLast.x, pt.y - m_ptLast.y);
    m_rectDragHorz.OffsetRect(d);
    m_rectDragVert.OffsetRect(d);
    m_rectFrameDragHorz.OffsetRect(d);
    m_rectFrameDragVert.OffsetRect(d);
    m_ptLast = pt;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect();
}

void CDockContext::OnKey(int nChar, BOOL bDown)
{
    if (nChar == VK_CONTROL)
        UpdateState(&m_bForceFrame, bDown);
    if (nChar == VK_SHIFT)
        UpdateState(&m_bFlip, bDown);
}

void CDockContext::UpdateState(BOOL* pFlag, BOOL bNewValue)
{
    if (*pFlag == bNewValue)
        return;
    *pFlag = bNewValue;
    // Turning only means something when both orientations are allowed.
    m_bFlip = Horz(m_dwDockStyle) && Vert(m_dwDockStyle) && m_bFlip;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect();
}

DWORD CDockContext::CanDock()
{
    if (!m_pDockSite)
        return 0;
    BOOL horz = Horz(m_dwStyle);
    if (m_bFlip)
        horz = !horz;
    const DWORD horzStyles = m_dwDockStyle & ~static_cast<DWORD>(CBRS_ORIENT_VERT);
    const DWORD vertStyles = m_dwDockStyle & ~static_cast<DWORD>(CBRS_ORIENT_HORZ);
    DWORD dock = 0;
    if (horz && Horz(m_dwDockStyle))
        dock = m_pDockSite->CanDock(m_rectDragHorz, horzStyles);
    else if (Vert(m_dwDockStyle))
        dock = m_pDockSite->CanDock(m_rectDragVert, vertStyles);
    if (!m_bFlip) {
        // Either outline, as long as both agree on the edge.
        if (!dock && Horz(m_dwDockStyle)) {
            DWORD a = m_pDockSite->CanDock(m_rectDragVert, horzStyles);
            DWORD b = m_pDockSite->CanDock(m_rectDragHorz, horzStyles);
            dock = a == b ? b : 0;
        }
        if (!dock && Vert(m_dwDockStyle)) {
            DWORD a = m_pDockSite->CanDock(m_rectDragHorz, vertStyles);
            DWORD b = m_pDockSite->CanDock(m_rectDragVert, vertStyles);
            dock = a == b ? b : 0;
        }
    }
    return dock;
}

CDockBar* CDockContext::GetDockBar(DWORD dwOverDockStyle)
{
    if (!m_pDockSite)
        return nullptr;
    CDockBar* bar = nullptr;
    if (Horz(dwOverDockStyle) &&
        m_pDockSite->CanDock(m_rectDragHorz, dwOverDockStyle & ~static_cast<DWORD>(CBRS_ORIENT_VERT), &bar))
        return bar;
    if (Vert(dwOverDockStyle) &&
        m_pDockSite->CanDock(m_rectDragVert, dwOverDockStyle & ~static_cast<DWORD>(CBRS_ORIENT_HORZ), &bar))
        return bar;
    return nullptr;
}

void CDockContext::DrawFocusRect(BOOL bRemoveRect)
{
    if (!m_pDC)
        return;
    CSize size(1, 1);
    CBrush* white = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CBrush* dither = CDC::GetHalftoneBrush();
    CBrush* brush = white;
    CRect rect;
    if (Horz(m_dwOverDockStyle)) {
        rect = m_rectDragHorz;
    } else if (Vert(m_dwOverDockStyle)) {
        rect = m_rectDragVert;
    } else {
        // Floating: a thick halftone frame.
        size = CSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1);
        BOOL horz = (Horz(m_dwStyle) && !m_bFlip) || (Vert(m_dwStyle) && m_bFlip);
        rect = horz ? m_rectFrameDragHorz : m_rectFrameDragVert;
        brush = dither;
    }
    if (bRemoveRect)
        size = CSize(0, 0);
    // A docking outline sits one pixel inside the bar's place.
    if (Horz(m_dwOverDockStyle) || Vert(m_dwOverDockStyle))
        rect.InflateRect(-1, -1);
    m_pDC->DrawDragRect(&rect, size, &m_rectLast, m_sizeLast, brush, m_bDitherLast ? dither : white);
    m_rectLast = rect;
    m_sizeLast = size;
    m_bDitherLast = brush == dither;
}

void CDockContext::EndDrag()
{
    CancelLoop();
    if (!m_pDockSite)
        return;
    if (m_dwOverDockStyle) {
        CDockBar* dockBar = GetDockBar(m_dwOverDockStyle);
        if (dockBar) {
            CRect rect = (m_dwOverDockStyle & CBRS_ORIENT_VERT) ? m_rectDragVert : m_rectDragHorz;
            m_pDockSite->DockControlBar(m_pBar, dockBar, &rect);
            m_pDockSite->RecalcLayout();
            return;
        }
    }
    BOOL horz = (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) || (Horz(m_dwStyle) && !m_bFlip) ||
                (Vert(m_dwStyle) && m_bFlip);
    m_dwMRUFloatStyle = (horz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT) | (m_dwDockStyle & CBRS_FLOAT_MULTI);
    m_ptMRUFloatPos = (horz ? m_rectFrameDragHorz : m_rectFrameDragVert).TopLeft();
    m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
}

void CDockContext::StartResize(int nHitTest, CPoint pt)
{
    if (!m_pBar->m_hWnd)
        return;
    m_bDragging = FALSE;
    m_nHitTest = nHitTest;
    InitLoop();
    m_ptLast = pt;
    // The bar's size now, and the frame's outline around it.
    CRect rect;
    m_pBar->GetWindowRect(&rect);
    m_rectDragHorz = rect;
    m_rectDragVert = rect;
    if (CFrameWnd* frame = m_pBar->GetParentFrame()) {
        frame->GetWindowRect(&m_rectFrameDragHorz);
    } else {
        m_rectFrameDragHorz = FrameOutline(rect);
    }
    m_rectFrameDragVert = CRect(rect.left - m_rectFrameDragHorz.left, rect.top - m_rectFrameDragHorz.top,
                                m_rectFrameDragHorz.right - rect.right, m_rectFrameDragHorz.bottom - rect.bottom);
    m_dwOverDockStyle = 0;
    DrawFocusRect();
    Track();
}

void CDockContext::Stretch(CPoint pt)
{
    CPoint d(pt.x - m_ptLast.x, pt.y - m_ptLast.y);
    CRect& want = m_rectDragHorz;
    switch (m_nHitTest) {
    case HTLEFT: case HTTOPLEFT: case HTBOTTOMLEFT: want.left += d.x; break;
    case HTRIGHT: case HTTOPRIGHT: case HTBOTTOMRIGHT: want.right += d.x; break;
    default: break;
    }
    switch (m_nHitTest) {
    case HTTOP: case HTTOPLEFT: case HTTOPRIGHT: want.top += d.y; break;
    case HTBOTTOM: case HTBOTTOMLEFT: case HTBOTTOMRIGHT: want.bottom += d.y; break;
    default: break;
    }
    m_ptLast = pt;
    // The bar answers the size it can take for the length asked.
    BOOL byWidth = m_nHitTest == HTLEFT || m_nHitTest == HTRIGHT;
    int length = byWidth ? std::max(0, static_cast<int>(want.Width())) : std::max(0, static_cast<int>(want.Height()));
    CSize size = m_pBar->CalcDynamicLayout(length, LM_HORZ | (byWidth ? 0 : LM_LENGTHY));
    CRect actual(want.TopLeft(), size);
    if (m_nHitTest == HTLEFT || m_nHitTest == HTTOPLEFT || m_nHitTest == HTBOTTOMLEFT)
        actual.OffsetRect(want.right - actual.right, 0);
    if (m_nHitTest == HTTOP || m_nHitTest == HTTOPLEFT || m_nHitTest == HTTOPRIGHT)
        actual.OffsetRect(0, want.bottom - actual.bottom);
    m_rectDragVert = actual;
    const CRect& b = m_rectFrameDragVert;
    m_rectFrameDragHorz = CRect(actual.left - b.left, actual.top - b.top, actual.right + b.right,
                                actual.bottom + b.bottom);
    DrawFocusRect();
}

void CDockContext::EndResize()
{
    CancelLoop();
    BOOL byWidth = m_nHitTest == HTLEFT || m_nHitTest == HTRIGHT;
    const CRect& want = m_rectDragHorz;
    int length = byWidth ? std::max(0, static_cast<int>(want.Width())) : std::max(0, static_cast<int>(want.Height()));
    m_pBar->CalcDynamicLayout(length, LM_HORZ | LM_COMMIT | (byWidth ? 0 : LM_LENGTHY));
    if (CFrameWnd* frame = m_pBar->GetParentFrame()) {
        frame->SetWindowPos(nullptr, m_rectFrameDragHorz.left, m_rectFrameDragHorz.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        frame->RecalcLayout();
    }
}

BOOL CDockContext::Track()
{
    // Someone else holds the mouse: no loop.
    if (::GetCapture()) {
        CancelLoop();
        return FALSE;
    }
    ::SetCapture(m_pBar->m_hWnd);
    while (::GetCapture() == m_pBar->m_hWnd) {
        MSG msg;
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // Mouse positions come in the capturing window's coordinates.
        CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
            ::ClientToScreen(msg.hwnd, &pt);
        switch (msg.message) {
        case WM_LBUTTONUP:
            if (m_bDragging) {
                Move(pt);
                EndDrag();
            } else {
                Stretch(pt);
                EndResize();
            }
            return TRUE;
        case WM_MOUSEMOVE:
            if (m_bDragging)
                Move(pt);
            else
                Stretch(pt);
            break;
        case WM_KEYUP:
            if (m_bDragging)
                OnKey(static_cast<int>(msg.wParam), FALSE);
            break;
        case WM_KEYDOWN:
            if (m_bDragging)
                OnKey(static_cast<int>(msg.wParam), TRUE);
            if (msg.wParam == VK_ESCAPE) {
                CancelLoop();
                return FALSE;
            }
            break;
        case WM_RBUTTONDOWN:
            CancelLoop();
            return FALSE;
        default:
            ::DispatchMessageA(&msg);
            break;
        }
    }
    CancelLoop();
    return FALSE;
}

void CDockContext::ToggleDocking()
{
    if (!m_pDockSite || !m_pBar->m_hWnd)
        return;
    if (m_pBar->IsFloating()) {
        // Back to the edge it came from, when it came from one.
        if (!m_uMRUDockID)
            return;
        CControlBar* found = m_pDockSite->GetControlBar(m_uMRUDockID);
        if (!found || !found->IsDockBar())
            return;
        CDockBar* dockBar = static_cast<CDockBar*>(found);
        CRect rect = m_rectMRUDockPos;
        dockBar->ClientToScreen(&rect);
        m_pDockSite->ReDockControlBar(m_pBar, dockBar, &rect);
        m_pDockSite->RecalcLayout();
    } else {
        CPoint pt = m_ptMRUFloatPos;
        if (pt.x < 0 || pt.y < 0) {
            pt = m_rectMRUDockPos.TopLeft();
            if (CWnd* parent = m_pBar->GetParent())
                parent->ClientToScreen(&pt);
        }
        m_pDockSite->FloatControlBar(m_pBar, pt, m_dwMRUFloatStyle ? m_dwMRUFloatStyle : CBRS_ALIGN_TOP);
    }
}
