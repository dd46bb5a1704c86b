// Least body of the tab control with pages (ui/windows/CFOTabCtrl.h).
#include "ui/windows/CFOTabCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CFOTabWnd, CTabCtrl)
IMPLEMENT_DYNAMIC(CFOTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CFOTabCtrl, CWnd)
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGE, CFOTabCtrl::IDC_TABSTRIP, &CFOTabCtrl::OnSelChange)
END_MESSAGE_MAP()

void CFOTabWnd::SetActiveTabBkColor(COLORREF cr, BOOL bRedraw)
{
    m_crActive = cr;
    if (bRedraw && m_hWnd)
        Invalidate();
}

void CFOTabWnd::SetInActiveTabBkColor(COLORREF cr, BOOL bRedraw)
{
    m_crInactive = cr;
    if (bRedraw && m_hWnd)
        Invalidate();
}

BOOL CFOTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    // The pages are dialogs: keyboard navigation runs into them.
    if (!CreateEx(WS_EX_CONTROLPARENT, lpszClass, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect, pParentWnd,
                  nID))
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_TABS, rc, this, IDC_TABSTRIP))
        return FALSE;
    m_wndTabs.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    Relayout();
    return TRUE;
}

int CFOTabCtrl::AddPage(CWnd* pPage, LPCTSTR lpszText)
{
    if (!pPage || !pPage->m_hWnd || !m_hWnd || ::GetParent(pPage->m_hWnd) != m_hWnd)
        return -1;
    const int nIndex = GetPageCount();
    if (m_wndTabs.InsertItem(nIndex, lpszText ? lpszText : "") < 0)
        return -1;
    m_arPages.Add(pPage);
    pPage->ShowWindow(SW_HIDE);
    if (m_nActive < 0)
        ActivatePage(0);
    else
        Relayout();
    return nIndex;
}

CWnd* CFOTabCtrl::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_arPages[nIndex] : nullptr;
}

BOOL CFOTabCtrl::ActivatePage(int nIndex)
{
    CWnd* pPage = GetPage(nIndex);
    if (!pPage)
        return FALSE;
    for (int i = 0; i < GetPageCount(); i++)
        if (i != nIndex && m_arPages[i]->m_hWnd)
            m_arPages[i]->ShowWindow(SW_HIDE);
    m_nActive = nIndex;
    if (m_wndTabs.GetCurSel() != nIndex)
        m_wndTabs.SetCurSel(nIndex);
    Relayout();
    if (pPage->m_hWnd)
        pPage->ShowWindow(SW_SHOW);
    return TRUE;
}

CRect CFOTabCtrl::GetPageRect() const
{
    CRect rc;
    GetClientRect(&rc);
    if (m_wndTabs.m_hWnd) {
        CRect rcTabs(rc);
        const_cast<CFOTabWnd&>(m_wndTabs).AdjustRect(FALSE, &rcTabs);
        rc.top = rcTabs.top;
        rc.DeflateRect(2, 2);
        rc.top -= 2;
    }
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    return rc;
}

void CFOTabCtrl::Relayout()
{
    if (!m_hWnd || !m_wndTabs.m_hWnd)
        return;
    CRect rc;
    GetClientRect(&rc);
    m_wndTabs.MoveWindow(&rc, FALSE);
    const CRect rcPage = GetPageRect();
    if (CWnd* pPage = GetPage(m_nActive))
        if (pPage->m_hWnd)
            pPage->SetWindowPos(&CWnd::wndTop, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(),
                                SWP_NOACTIVATE);
    Invalidate();
}

void CFOTabCtrl::Redraw(BOOL bRedraw)
{
    if (bRedraw && m_hWnd)
        Invalidate();
}

void CFOTabCtrl::SetDrawFlatBorder(BOOL bFlat, BOOL bRedraw)
{
    m_bFlatBorder = bFlat;
    Redraw(bRedraw);
}

void CFOTabCtrl::SetDrawMoneyMode(BOOL bMoney, BOOL bRedraw)
{
    m_bMoneyMode = bMoney;
    Redraw(bRedraw);
}

void CFOTabCtrl::SetTabTotalHeightOrWidth(int nSize, BOOL bRedraw)
{
    m_nTabTotal = nSize;
    Redraw(bRedraw);
}

void CFOTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Relayout();
}

void CFOTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult)
{
    ActivatePage(m_wndTabs.GetCurSel());
    *pResult = 0;
}
