#include "uikit/CFOPControlBar.h"

#include "framework/CDC.h"
#include "framework/CDialog.h"
#include "framework/CFrameWnd.h"
#include "render/CFOPDrawDC.h"
#include "render/FOGlobalData.h"
#include "resources/UiKitRes.h"
#include "uikit/CFOPDockBar.h"
#include "uikit/CFOPDockContext.h"
#include "uikit/FOPClassName.h"

#include <unordered_set>

IMPLEMENT_DYNCREATE(CFOPControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CFOPControlBar, CControlBar)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

int CFOPControlBar::m_bValue1 = 1;

FOPControlBarState::FOPControlBarState()
    : m_rcClose{0, 0, 0, 0}, m_bClosePressed(FALSE), m_rcExpand{0, 0, 0, 0}, m_bExpandPressed(FALSE),
      m_bExpandEnabled(TRUE), m_bCanMaximize(TRUE), m_bHorzTitle(TRUE), m_pChildLayout(nullptr),
      m_rcMargins{10, 10, 10, 10}
{
    m_imlButtons.Create(IDB_FOP_BAR_GLYPHS, 10, 1, RGB(255, 0, 255));
}

CFOPControlBar::CFOPControlBar()
    : m_szHorz(0, 0), m_szVert(0, 0), m_szFloat(0, 0), m_dRowRatio(1.0), m_dSavedRowRatio(1.0),
      m_dwExBarStyle(0), m_pBarState(new FOPControlBarState)
{
}

CFOPControlBar::~CFOPControlBar()
{
    if (m_hWnd)
        DestroyWindow();
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    CDockContext* context = m_pDockContext;
    m_pDockContext = nullptr;
    delete context;
    DoMethod2();
    delete m_pBarState;
}

BOOL CFOPControlBar::Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExBarStyle, UINT nID,
                            CCreateContext* pContext)
{
    return Create(nullptr, lpszWindowName, nID, dwStyle, dwExBarStyle, CRect(0, 0, 0, 0), pParentWnd, pContext);
}

BOOL CFOPControlBar::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle,
                            DWORD dwExBarStyle, const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Without the library's shared resources a bar cannot paint; inside a
    // container ending the application would take the host with it, so
    // only the creation fails.
    if (!gfxData.m_bFillBitmapsLoaded) {
        CString text;
        if (text.LoadString(IDS_FOP_NEED_FOINIT))
            ::OutputDebugStringA(text);
        return FALSE;
    }
    const DWORD oldEx = m_dwExBarStyle, oldStyle = m_dwStyle;
    m_dwExBarStyle = dwExBarStyle;
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        m_dwExBarStyle = oldEx;
        m_dwStyle = oldStyle;
        return FALSE;
    }
    if (m_dwExBarStyle & FOPBS_SCALECHILDREN)
        DoMethod1();
    m_szHorz = m_szVert = m_szFloat = CSize(302, 182);
    EnableToolTips(TRUE);
    return TRUE;
}

CDockContext* CFOPControlBar::CreateDockContext()
{
    return new CFOPDockContext(this);
}

void CFOPControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    if (!m_pDockContext)
        m_pDockContext = CreateDockContext();
    if (!m_hWndOwner && m_hWnd)
        m_hWndOwner = ::GetParent(m_hWnd);
}

CSize CFOPControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    return bHorz ? m_szHorz : m_szVert;
}

CSize CFOPControlBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    int len = nLength;
    if (dwMode & LM_STRETCH)
        len = int(nLength * m_dRowRatio);
    if (dwMode & LM_COMMIT) {
        const BOOL lengthY = (dwMode & LM_LENGTHY) != 0;
        if (dwMode & LM_HORZDOCK)
            (lengthY ? m_szHorz.cy : m_szHorz.cx) = len;
        else if (dwMode & LM_VERTDOCK)
            (lengthY ? m_szVert.cy : m_szVert.cx) = len;
        else if (lengthY)
            m_szFloat.cy = len;
        else {
            m_szFloat.cx = len;
            m_nMRUWidth = UINT(len);
        }
    }
    CSize size = (dwMode & (LM_HORZDOCK | LM_VERTDOCK))
                     ? CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0)
                     : m_szFloat;
    if (dwMode & LM_VERTDOCK)
        size.cy += 4;
    return size;
}

void CFOPControlBar::DoMethod1()
{
    DoMethod2();
    if (!m_hWnd)
        return;
    m_pBarState->m_pChildLayout = new CPtrArray;
    auto* ref = new FOPChildPlacement{nullptr, {0, 0, 0, 0}};
    ::GetClientRect(m_hWnd, &ref->rect);
    m_pBarState->m_pChildLayout->Add(ref);
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* rec = new FOPChildPlacement{child, {0, 0, 0, 0}};
        ::GetWindowRect(child, &rec->rect);
        ::MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<POINT*>(&rec->rect), 2);
        m_pBarState->m_pChildLayout->Add(rec);
    }
}

void CFOPControlBar::DoMethod2()
{
    CPtrArray* records = m_pBarState ? m_pBarState->m_pChildLayout : nullptr;
    if (!records)
        return;
    for (int i = 0; i < records->GetSize(); ++i)
        delete static_cast<FOPChildPlacement*>(records->GetAt(i));
    delete records;
    m_pBarState->m_pChildLayout = nullptr;
}

void CFOPControlBar::OnSize(UINT nType, int cx, int cy)
{
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0) {
        Default();
        return;
    }
    const int W = m_gripButton.GetWidth(), H = m_gripButton.GetHeight(), b = m_gripButton.m_nGap;
    const RECT& mg = m_pBarState->m_rcMargins;
    const BOOL floating = (m_dwStyle & CBRS_FLOATING) != 0;
    CPoint origin(0, 0);
    CSize size(cx, cy);
    CPoint offset(0, 0);
    if (m_dwExBarStyle & FOPBS_GRIPPER) {
        if (m_dwStyle & CBRS_ORIENT_HORZ) {
            origin = CPoint(W, b);
            size = CSize(cx - W - b, cy - 2 * b);
        } else {
            origin = CPoint(b, H);
            size = CSize(cx - 2 * b, cy - H - b);
        }
    } else if (m_dwExBarStyle & FOPBS_MARGINS) {
        size = CSize(cx - mg.left - mg.right, cy - mg.top - mg.bottom);
        offset = CPoint(mg.left, mg.top);
    }
    size.cx = std::max<LONG>(size.cx, 0);
    size.cy = std::max<LONG>(size.cy, 0);
    if (m_dwExBarStyle & FOPBS_MARGINS)
        origin += offset;

    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_bValue1)
        flags |= SWP_NOREDRAW;
    CPtrArray* records = m_pBarState->m_pChildLayout;
    if ((m_dwExBarStyle & FOPBS_SCALECHILDREN) && records && records->GetSize() > 0) {
        const RECT& ref = static_cast<FOPChildPlacement*>(records->GetAt(0))->rect;
        const int w0 = ref.right - ref.left, h0 = ref.bottom - ref.top;
        // A reference without area cannot be scaled from: children stay.
        if (w0 > 0 && h0 > 0 && records->GetSize() > 1) {
            HDWP hdwp = ::BeginDeferWindowPos(int(records->GetSize() - 1));
            for (int i = 1; i < records->GetSize(); ++i) {
                auto* rec = static_cast<FOPChildPlacement*>(records->GetAt(i));
                if (!::IsWindow(rec->hWnd))
                    continue;
                const RECT& r = rec->rect;
                const int l = int(r.left * size.cx / w0) + origin.x, t = int(r.top * size.cy / h0) + origin.y;
                const int rr = int(r.right * size.cx / w0) + origin.x, bb = int(r.bottom * size.cy / h0) + origin.y;
                if (hdwp)
                    hdwp = ::DeferWindowPos(hdwp, rec->hWnd, nullptr, l, t, rr - l, bb - t, flags);
            }
            if (hdwp)
                ::EndDeferWindowPos(hdwp);
            if (floating)
                Invalidate(TRUE);
        }
    } else if (m_dwExBarStyle & FOPBS_FILLCHILD) {
        if (HWND child = ::GetTopWindow(m_hWnd)) {
            if (floating && (m_dwExBarStyle & FOPBS_GRIPPER)) {
                origin = CPoint(0, 0);
                size = CSize(cx, cy);
            }
            HDWP hdwp = ::BeginDeferWindowPos(1);
            if (hdwp)
                hdwp = ::DeferWindowPos(hdwp, child, nullptr, origin.x, origin.y, size.cx, size.cy, flags);
            if (hdwp)
                ::EndDeferWindowPos(hdwp);
        }
    }
    Default();
}

void CFOPControlBar::GetFullRect(CRect& rect) const
{
    ::GetClientRect(m_hWnd, &rect);
    const int W = m_gripButton.GetWidth(), H = m_gripButton.GetHeight(), b = m_gripButton.m_nGap;
    if (HasTitleStrip()) {
        if (m_dwStyle & CBRS_FLOATING)
            return;
        const int extra = (gfxData.m_bXPStyle && gfxData.m_bGradientBar) ? 5 : 2;
        if (m_dwStyle & CBRS_ORIENT_HORZ) {
            rect.left += W + extra;
            rect.top += b;
        } else {
            rect.top += H + extra;
            rect.left += b;
        }
        rect.right -= b;
        rect.bottom -= b;
    } else if (m_dwExBarStyle & FOPBS_MARGINS) {
        const RECT& mg = m_pBarState->m_rcMargins;
        rect.left += mg.left;
        rect.top += mg.top;
        rect.right -= mg.right;
        rect.bottom -= mg.bottom;
    }
}

void CFOPControlBar::DoMethod3(CRect& rect, BOOL bHorz)
{
    if (bHorz)
        rect.left += m_gripButton.GetWidth();
    else
        rect.top += m_gripButton.GetHeight();
}

void CFOPControlBar::CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVert) const
{
    if (!(m_dwExBarStyle & FOPBS_FLATBORDER)) {
        CControlBar::CalcInsideRect(rect, bHorz);
        return;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += 1;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += 1;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= 1;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= 1;
    const BOOL titled = !(m_dwStyle & CBRS_FLOATING) && HasTitleStrip();
    auto* self = const_cast<CFOPControlBar*>(this);
    if (bHorz) {
        if (titled)
            self->DoMethod3(rect, TRUE);
        else
            rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        rect.left += m_cyTopBorder;
        if (bVert && titled)
            self->DoMethod3(rect, FALSE);
        else
            rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

void CFOPControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (!(m_dwStyle & CBRS_BORDER_ANY))
        return;
    int dx = 1, dy = 1;
    if (!(m_dwExBarStyle & FOPBS_FLATBORDER)) {
        MethodTempx3(pDC, m_dwStyle, rect);
        dx = gfxData.m_nDockBorderWidth;
        dy = gfxData.m_nDockBorderHeight;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += dx;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += dy;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= dx;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= dy;
    if ((m_dwExBarStyle & FOPBS_FLATBORDER) && HasTitleStrip())
        DoMethod4(pDC, rect);
}

COLORREF CFOPControlBar::GetColor1()
{
    return RGB(255, 255, 255);
}

void CFOPControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    DrawBorders(pDC, rect);
}

void CFOPControlBar::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (IsVisible() && !rect.IsRectEmpty()) {
        CFOPDrawDC mem(&dc, rect, GetColor1());
        DoPaint(&mem);
    }
}

BOOL CFOPControlBar::OnEraseBkgnd(CDC* pDC)
{
    if (!(m_dwExBarStyle & FOPBS_MARGINS))
        return TRUE;
    CRect clip, full;
    pDC->GetClipBox(&clip);
    GetFullRect(full);
    CBrush white(RGB(255, 255, 255));
    CBrush* old = pDC->SelectObject(&white);
    // The four strips of the clip box around the content.
    auto strip = [pDC](int l, int t, int r, int b) {
        if (r > l && b > t)
            pDC->PatBlt(l, t, r - l, b - t, PATCOPY);
    };
    strip(clip.left, clip.top, clip.right, std::min(full.top, clip.bottom));
    strip(clip.left, std::max(full.bottom, clip.top), clip.right, clip.bottom);
    strip(clip.left, full.top, std::min(full.left, clip.right), full.bottom);
    strip(std::max(full.right, clip.left), full.top, clip.right, full.bottom);
    pDC->SelectObject(old);
    return TRUE;
}

void CFOPControlBar::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

UINT CFOPControlBar::MethodTempx1(CFrameWnd* pFrame, UINT nID)
{
    if (!pFrame)
        return 0;
    std::unordered_set<UINT> used;
    for (POSITION p = pFrame->m_listControlBars.GetHeadPosition(); p;) {
        auto* bar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(p));
        if (bar && bar->m_hWnd)
            used.insert(UINT(LOWORD(::GetDlgCtrlID(bar->m_hWnd))));
    }
    for (UINT i = 0; i < 1000; ++i)
        if (!used.count(nID + i))
            return nID + i;
    return 0;
}

void CFOPControlBar::MethodTempx2()
{
    if (IsDockBar() || !m_pDockBar || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        return;
    CPtrArray& list = static_cast<CFOPDockBar*>(m_pDockBar)->m_arrRepaint;
    for (int i = int(list.GetSize()) - 1; i >= 0; --i)
        if (list[i] == this)
            list.RemoveAt(i);
}

void CFOPControlBar::OnDestroy()
{
    CWnd* parent = GetParent();
    CFrameWnd* frame = GetDockingFrame();
    const BOOL delay = !(parent && (parent->IsKindOf(RUNTIME_CLASS(CDialog)) || FOPIsKindOfName(parent, "COleControl")));
    MethodTempx2();
    DoMethod2();
    CControlBar::OnDestroy();
    if (delay && frame && frame->m_hWnd)
        frame->m_nIdleFlags |= CFrameWnd::idleLayout | CFrameWnd::idleNotify;
}
