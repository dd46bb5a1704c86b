// The multi-page tab window: creation, layout, painting, the divider
// between the tabs and the horizontal bar, and the messages it passes on.
// Pages, tabs and labels are in CFOMultiPageTabWnd_Pages.cpp.
#include "model/CFOMultiPageTabWnd.h"

#include "canvas/CFOTabSheetObject.h"
#include "framework/CCreateContext.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFrameWnd.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "ui/widgets/CFOLabelEdit.h"
#include "uikit/CFOPMenuTheme.h"

IMPLEMENT_DYNCREATE(CFOMultiPageTabWnd, CWnd)

BEGIN_MESSAGE_MAP(CFOMultiPageTabWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(41067, &CFOMultiPageTabWnd::OnInsertPage)
    ON_COMMAND(41068, &CFOMultiPageTabWnd::OnRemovePage)
    ON_COMMAND(41069, &CFOMultiPageTabWnd::OnPageCaption)
    ON_UPDATE_COMMAND_UI(41067, &CFOMultiPageTabWnd::OnUpdatePageCommand)
    ON_UPDATE_COMMAND_UI(41068, &CFOMultiPageTabWnd::OnUpdatePageCommand)
    ON_UPDATE_COMMAND_UI(41069, &CFOMultiPageTabWnd::OnUpdatePageCommand)
    ON_MESSAGE(FOP_WM_TAB_ACTIVATE, &CFOMultiPageTabWnd::OnTabActivate)
    ON_MESSAGE(FOP_WM_TAB_STARTEDIT, &CFOMultiPageTabWnd::OnTabStartEdit)
    ON_MESSAGE(FOP_WM_TAB_DEACTIVATE, &CFOMultiPageTabWnd::OnTabDeactivate)
    ON_MESSAGE(FOP_WM_TAB_ENDEDIT, &CFOMultiPageTabWnd::OnTabEndEdit)
    ON_MESSAGE(FOP_WM_TAB_CANCELEDIT, &CFOMultiPageTabWnd::OnTabCancelEdit)
END_MESSAGE_MAP()

FOTabWndLayout::FOTabWndLayout()
    : nBarHeight(::GetSystemMetrics(SM_CYHSCROLL)), nBarHeight2(nBarHeight + 2),
      pTabClass(RUNTIME_CLASS(CFOTabControlWnd))
{
    // The version's low byte is the major version.
    bNewShell = LOBYTE(LOWORD(::GetVersion())) >= 4;
}

CFOMultiPageTabWnd::CFOMultiPageTabWnd() : m_pLayout(new FOTabWndLayout)
{
}

CFOMultiPageTabWnd::~CFOMultiPageTabWnd()
{
    if (m_pLayout->pEdit) {
        CFOLabelEdit* pEdit = m_pLayout->pEdit;
        m_pLayout->pEdit = nullptr;
        delete pEdit;
    }
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    delete m_pTabControl;
    m_pTabControl = nullptr;
    delete m_pContextMenu;
    delete m_pLayout;
    for (CScrollBar* pBar : m_pBars)
        delete pBar;
}

// ---- Creation

namespace {

void RegisterOnce(LPCSTR lpszName, UINT nStyle)
{
    WNDCLASSA wc = {};
    const HINSTANCE hInst = AfxGetInstanceHandle();
    if (::GetClassInfoA(hInst, lpszName, &wc))
        return;
    wc.style = nStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = hInst;
    wc.lpszClassName = lpszName;
    ::RegisterClassA(&wc);
}

} // namespace

void CFOMultiPageTabWnd::DoHelpMethod2()
{
    RegisterOnce("FO_TAB_WND", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS);
}

void CFOMultiPageTabWnd::DoHelpMethod3(DWORD dwStyle)
{
    RegisterOnce("FO_TAB_SHEET", CS_DBLCLKS | CS_GLOBALCLASS);
    m_pLayout->bHorzBar = (dwStyle & WS_HSCROLL) != 0;
    m_pLayout->bVertBar = (dwStyle & WS_VSCROLL) != 0;
}

BOOL CFOMultiPageTabWnd::Create(CWnd* pParent, CFOTabModelManager* pManager, const CRect& rect, DWORD dwStyle,
                                UINT nID)
{
    DoHelpMethod2();
    if (!CreateSheet(pParent, dwStyle | WS_VISIBLE, nID))
        return FALSE;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_pManager = pManager;
    return TRUE;
}

BOOL CFOMultiPageTabWnd::Create(CWnd* pParent, CFOTabModelManager* pManager, CCreateContext* pContext,
                                DWORD dwStyle, UINT nID)
{
    DoHelpMethod2();
    if (!pParent || !CreateSheet(pParent, dwStyle | WS_VISIBLE, nID))
        return FALSE;
    CRect rc;
    pParent->GetClientRect(&rc);
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_pManager = pManager;
    m_pLayout->pViewClass = pContext ? pContext->m_pNewViewClass : nullptr;
    if (m_pLayout->bNewShell)
        pParent->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CFOMultiPageTabWnd::CreateSheet(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    DoHelpMethod3(dwStyle);
    if (!m_hWnd) {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
        if (!CreateEx(WS_EX_CLIENTEDGE, lpszClass, nullptr, dwStyle & ~(WS_HSCROLL | WS_VSCROLL), CRect(0, 0, 0, 0),
                      pParent, nID))
            return FALSE;
    }
    try {
        if (!CreateScrollBars(SBS_HORZ, FO_TAB_HSCROLL_ID) || !CreateScrollBars(SBS_VERT, FO_TAB_VSCROLL_ID))
            AfxThrowResourceException();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    if (!m_pLayout->bHorzBar)
        GetDlgItem(FO_TAB_HSCROLL_ID)->ShowWindow(SW_HIDE);
    if (!m_pLayout->bVertBar)
        GetDlgItem(FO_TAB_VSCROLL_ID)->ShowWindow(SW_HIDE);
    if ((m_pLayout->bHorzBar || m_pLayout->bVertBar) && pParent && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        CreateScrollBars(SBS_SIZEBOX | SBS_SIZEGRIP, FO_TAB_SIZEBOX_ID);
    if (!m_pTabControl) {
        CObject* pObject = m_pLayout->pTabClass ? m_pLayout->pTabClass->CreateObject() : nullptr;
        m_pTabControl = static_cast<CFOTabControlWnd*>(pObject);
        if (m_pTabControl && !m_pTabControl->Create(WS_VISIBLE, CRect(0, 0, 1, 1), this, FO_TAB_CONTROL_ID)) {
            delete m_pTabControl;
            m_pTabControl = nullptr;
        }
    }
    m_pLayout->bCreated = TRUE;
    return TRUE;
}

BOOL CFOMultiPageTabWnd::CreateScrollBars(DWORD dwStyle, UINT nID)
{
    // The pages find the bars by id as scroll bar objects of their own.
    const int nSlot = nID == FO_TAB_HSCROLL_ID ? 0 : nID == FO_TAB_VSCROLL_ID ? 1 : 2;
    if (m_pBars[nSlot] && m_pBars[nSlot]->m_hWnd)
        return TRUE;
    delete m_pBars[nSlot];
    m_pBars[nSlot] = new CScrollBar;
    return m_pBars[nSlot]->Create(dwStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, nID);
}

void CFOMultiPageTabWnd::DoHelpMethod1()
{
    if (m_pLayout->bCreated)
        return;
    CreateSheet(GetParent(), WS_CHILD | WS_VSCROLL | WS_HSCROLL, UINT(GetDlgCtrlID()));
    m_pLayout->nPaneId = m_pLayout->nNextPageId = FO_TAB_FIRST_PAGE_ID;
    m_pLayout->bCreated = TRUE;
}

BOOL CFOMultiPageTabWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

BOOL CFOMultiPageTabWnd::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

int CFOMultiPageTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pMenuTheme = new CFOPMenuTheme;
    m_pMenuTheme->InstallWnd(this);
    m_pMenuTheme->InsertToolBarRes(29416, TRUE);
    return 0;
}

void CFOMultiPageTabWnd::OnDestroy()
{
    CancelLabelEdit();
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    Default();
}

void CFOMultiPageTabWnd::OnClose()
{
}

void CFOMultiPageTabWnd::OnSysColorChange()
{
    Default();
    Invalidate();
}

// ---- Layout

void CFOMultiPageTabWnd::CalcInsideRect(CRect& rc) const
{
    GetClientRect(&rc);
    rc.bottom -= m_pLayout->nBarHeight;
    if (m_pLayout->bVertBar)
        rc.right -= m_pLayout->nBarHeight;
}

void CFOMultiPageTabWnd::DeferChild(HDWP& hdwp, CWnd* pChild, int x, int y, int cx, int cy, BOOL bBar)
{
    if (!pChild || !pChild->m_hWnd)
        return;
    if (bBar) {
        // A bar too small to show keeps a border so that it stays visible.
        if (cx < 2 || cy < 2)
            pChild->ModifyStyle(0, WS_BORDER);
        else
            pChild->ModifyStyle(WS_BORDER, 0);
    }
    const CRect rc(x - 1, y - 1, x + cx + 1, y + cy + 1);
    CRect rcOld;
    pChild->GetWindowRect(&rcOld);
    ScreenToClient(&rcOld);
    if (rc == rcOld)
        return;
    if (hdwp)
        hdwp = ::DeferWindowPos(hdwp, pChild->m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                SWP_NOACTIVATE | SWP_NOZORDER);
}

void CFOMultiPageTabWnd::RecalcLayout(BOOL bNoPage)
{
    DoHelpMethod1();
    if (!m_hWnd)
        return;
    CRect rcInside, rcClient;
    CalcInsideRect(rcInside);
    GetClientRect(&rcClient);
    FOTabWndLayout& L = *m_pLayout;
    if (L.nTabShare == 0) {
        L.nTabShare = 100 * (rcClient.Width() / 2);
        L.nTabWidth = rcClient.Width() / 2;
        L.nLastWidth = rcClient.Width();
    }
    HDWP hdwp = ::BeginDeferWindowPos(m_pTabControl ? 6 : 5);
    const int nRowHeight = rcClient.bottom - rcInside.bottom - 2;

    if (m_pTabControl && m_pTabControl->m_hWnd)
        hdwp = ::DeferWindowPos(hdwp, m_pTabControl->m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER);

    if (CWnd* pBar = GetDlgItem(FO_TAB_HSCROLL_ID)) {
        int x = rcClient.right, cx = 0;
        if (L.bHorzBar) {
            x = L.nTabWidth + L.nDividerWidth;
            cx = rcInside.right - x;
        }
        DeferChild(hdwp, pBar, x, rcInside.bottom + 1, cx, nRowHeight, TRUE);
    }
    if (!bNoPage && L.bVertBar)
        DeferChild(hdwp, GetDlgItem(FO_TAB_VSCROLL_ID), rcInside.right + 1, 0, rcClient.right - rcInside.right - 2,
                   rcInside.bottom, TRUE);

    CWnd* pParent = GetParent();
    CWnd* pBox = GetDlgItem(FO_TAB_SIZEBOX_ID);
    if (L.bNewShell && L.bVertBar && pParent && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && pBox) {
        DeferChild(hdwp, pBox, rcInside.right + 2, rcInside.bottom + 2, rcClient.right - rcInside.right - 2,
                   nRowHeight, TRUE);
        // A grip only where the corner of a sizable window is.
        BOOL bGrip = FALSE;
        for (CWnd* pWnd = this; pWnd; pWnd = pWnd == this ? pParent : nullptr) {
            const DWORD dwStyle = pWnd->GetStyle();
            if (!(dwStyle & WS_THICKFRAME) || (dwStyle & WS_MAXIMIZE))
                continue;
            CRect rcMine, rcOwner;
            GetWindowRect(&rcMine);
            pWnd->GetClientRect(&rcOwner);
            pWnd->ClientToScreen(&rcOwner);
            bGrip = rcMine.BottomRight() == rcOwner.BottomRight();
            break;
        }
        const BOOL bWasGrip = (pBox->GetStyle() & SBS_SIZEGRIP) != 0;
        if (bGrip != bWasGrip) {
            pBox->ModifyStyle(bGrip ? 0 : SBS_SIZEGRIP, bGrip ? SBS_SIZEGRIP : 0);
            pBox->Invalidate();
        }
        pBox->EnableWindow(bGrip);
    }

    // Always placed: the batch moved it to an empty rectangle first.
    if (m_pTabControl && m_pTabControl->m_hWnd && hdwp) {
        const int cx = L.bHorzBar ? L.nTabWidth : rcClient.Width();
        hdwp = ::DeferWindowPos(hdwp, m_pTabControl->m_hWnd, nullptr, -1, rcInside.bottom, cx + 2, nRowHeight + 2,
                                SWP_NOACTIVATE | SWP_NOZORDER);
    }

    int cxPage = 0, cyPage = 0;
    if (!bNoPage && m_pActivePage && m_pActivePage->m_hWnd) {
        cxPage = rcInside.Width() - 2;
        cyPage = rcInside.Height() - 2;
        DeferChild(hdwp, m_pActivePage, 1, 1, cxPage, cyPage, FALSE);
    }
    if (hdwp)
        ::EndDeferWindowPos(hdwp);
    if (!bNoPage && m_pActivePage && m_pActivePage->m_hWnd)
        m_pActivePage->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(cxPage - 1, cyPage - 1));
}

void CFOMultiPageTabWnd::OnSize(UINT nType, int cx, int cy)
{
    CancelLabelEdit();
    FOTabWndLayout& L = *m_pLayout;
    BOOL bLayout = FALSE;
    if (nType != SIZE_MINIMIZED && cx > 0 && cx < 32767 && cy > 0 && cy < 32767) {
        if (L.nTabShare / 100 != L.nTabWidth)
            L.nTabShare = 100 * L.nTabWidth;
        if (L.bHorzBar) {
            if (m_pTabControl && L.nLastWidth && L.nTabShare) {
                // The arrow buttons keep their width; the rest scales.
                const int nFixed = 100 * (m_pTabControl->GetArrowAreaWidth() - 20);
                L.nTabShare = int((long long)(L.nTabShare - nFixed) * cx / L.nLastWidth) + nFixed;
            }
            if (L.nTabShare == 0)
                L.nTabShare = 100 * (cx / 2);
        } else {
            L.nTabShare = 100 * cx;
        }
        L.nTabWidth = L.nTabShare / 100;
        L.nLastWidth = cx;
        RecalcLayout(FALSE);
        bLayout = TRUE;
    }
    Default();
    Invalidate();
    if (!bLayout && m_pActivePage && m_pActivePage->m_hWnd) {
        CRect rc;
        m_pActivePage->GetClientRect(&rc);
        m_pActivePage->SendMessage(WM_SIZE, nType, MAKELPARAM(rc.Width(), rc.Height()));
    }
}

// ---- Painting

void CFOMultiPageTabWnd::PaintBorder(CDC* pDC, int x, int y, int cx, int cy, COLORREF cr)
{
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(x, y, cx, cy, cr);
    pDC->SetBkColor(crOld);
}

void CFOMultiPageTabWnd::OnDrawBuddy(CDC* pDC, const CRect& r)
{
    if (!pDC) {
        InvalidateRect(&r);
        return;
    }
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE), crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT),
                   crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const int l = r.left, t = r.top, rr = r.right, b = r.bottom;
    PaintBorder(pDC, l, t, rr - l - 1, 1, crFace);
    PaintBorder(pDC, l, t + 1, 1, b - t - 1, crFace);
    PaintBorder(pDC, l + 1, t + 1, rr - l - 3, 1, crLight);
    PaintBorder(pDC, l + 1, t + 2, 1, b - t - 3, crLight);
    PaintBorder(pDC, l + 2, t + 2, rr - l - 4, b - t - 3, crFace);
    PaintBorder(pDC, rr - 2, t + 1, 1, b - t - 1, crShadow);
    PaintBorder(pDC, l + 1, b - 1, rr - l - 3, 1, crShadow);
    PaintBorder(pDC, rr - 1, t, 1, b - t, RGB(0, 0, 0));
}

void CFOMultiPageTabWnd::OnPaint()
{
    CPaintDC dc(this);
    if (!m_pLayout->bCreated)
        RecalcLayout(FALSE);
    if (m_pLayout->bHorzBar) {
        CRect rcInside, rcClient;
        CalcInsideRect(rcInside);
        GetClientRect(&rcClient);
        const int w = m_pLayout->nTabWidth;
        OnDrawBuddy(&dc, CRect(w + 1, rcInside.bottom, w + m_pLayout->nDividerWidth, rcClient.bottom));
    }
}

BOOL CFOMultiPageTabWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    rc.top = rc.bottom - m_pLayout->nBarHeight - 2;
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

// ---- Scrolling and focus

void CFOMultiPageTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CancelLabelEdit();
    if (m_pActivePage && m_pActivePage->m_hWnd)
        m_pActivePage->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos),
                                   reinterpret_cast<LPARAM>(pScrollBar ? pScrollBar->m_hWnd : nullptr));
}

void CFOMultiPageTabWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CancelLabelEdit();
    if (m_pActivePage && m_pActivePage->m_hWnd)
        m_pActivePage->SendMessage(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos),
                                   reinterpret_cast<LPARAM>(pScrollBar ? pScrollBar->m_hWnd : nullptr));
}

void CFOMultiPageTabWnd::OnSetFocus(CWnd* pOldWnd)
{
    Default();
    if (m_pActivePage && m_pActivePage->m_hWnd && pOldWnd != m_pActivePage)
        m_pActivePage->SetFocus();
}

// ---- Divider

CRect CFOMultiPageTabWnd::DividerRect(BOOL bCursor) const
{
    CRect rc;
    GetClientRect(&rc);
    const int w = m_pLayout->nTabWidth;
    return CRect(w + 1, rc.bottom - (bCursor ? m_pLayout->nBarHeight2 : m_pLayout->nBarHeight),
                 w + m_pLayout->nDividerWidth, rc.bottom);
}

void CFOMultiPageTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pActivePage && m_pActivePage->m_hWnd)
        m_pActivePage->SetFocus();
    if (m_pLayout->bHorzBar && DividerRect(FALSE).PtInRect(point)) {
        SetCapture();
        m_pLayout->bDragging = TRUE;
        return;
    }
    Default();
}

void CFOMultiPageTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    FOTabWndLayout& L = *m_pLayout;
    if (L.bDragging) {
        if (point.x == L.nTabWidth)
            return;
        const int nArrows = m_pTabControl ? m_pTabControl->GetArrowAreaWidth() : 0;
        if (point.x < nArrows + 20)
            return;
        CRect rcClient;
        GetClientRect(&rcClient);
        if (point.x > rcClient.right - 2 * L.nBarHeight2)
            return;
        const CRect rcOld = DividerRect(FALSE);
        InvalidateRect(&rcOld);
        if (m_pTabControl)
            m_pTabControl->m_nRepaint = L.nTabWidth < point.x ? L.nTabWidth : point.x;
        L.nTabWidth = point.x;
        RecalcLayout(TRUE);
        UpdateWindow();
        return;
    }
    if (L.bHorzBar && DividerRect(TRUE).PtInRect(point)) {
        if (!m_hDividerCursor) {
            m_hDividerCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(30980));
            if (!m_hDividerCursor)
                m_hDividerCursor = ::LoadCursor(nullptr, IDC_SIZEWE);
        }
        ::SetCursor(m_hDividerCursor);
    }
}

void CFOMultiPageTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_pLayout->bDragging) {
        Default();
        return;
    }
    OnMouseMove(nFlags, point);
    m_pLayout->bDragging = FALSE;
    ::ReleaseCapture();
    if (m_pTabControl && m_pTabControl->m_hWnd) {
        m_pTabControl->m_nRepaint = -2;
        m_pTabControl->Invalidate();
        m_pTabControl->UpdateWindow();
        m_pTabControl->m_nRepaint = -1;
    }
}

BOOL CFOMultiPageTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && !m_pLayout->bDragging) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const CRect rcDivider = DividerRect(TRUE);
        CRect rcInside;
        CalcInsideRect(rcInside);
        const int right = rcInside.right - ::GetSystemMetrics(SM_CXVSCROLL);
        const CRect rcOther(right - m_pLayout->nDividerWidth, rcDivider.top, right, rcDivider.bottom);
        if (rcDivider.PtInRect(pt) || rcOther.PtInRect(pt))
            return TRUE;
    }
    return BOOL(Default());
}
