// Least body of the sheet-tab strip (ui/windows/CFOTabControlWnd.h).
#include "ui/windows/CFOTabControlWnd.h"

#include "canvas/CFOTabSheetObject.h"
#include "framework/CDC.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_DYNCREATE(CFOTabControlWnd, CWnd)

BEGIN_MESSAGE_MAP(CFOTabControlWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CFOTabControlWnd::CFOTabControlWnd()
    : m_nArrowAreaWidth(4 * ::GetSystemMetrics(SM_CYHSCROLL)), m_nHeight(::GetSystemMetrics(SM_CYHSCROLL))
{
}

CFOTabControlWnd::~CFOTabControlWnd()
{
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        delete m_arTabs[i];
    m_arTabs.RemoveAll();
}

BOOL CFOTabControlWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    LOGFONT lf = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    m_fontNormal.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);
    SetWindowPos(nullptr, 0, 0, 1, m_nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

CWnd* CFOTabControlWnd::NotifyWnd() const
{
    return m_pNotifyWnd ? m_pNotifyWnd : GetParent();
}

void CFOTabControlWnd::InsertTab(const CString& strLabel, CFOTabPageModel* pModel, CWnd* pWnd, HMENU hMenu,
                                 const int& bAutoDelete)
{
    CFOTabSheetObject* pTab = new CFOTabSheetObject;
    pTab->SetTabLabel(strLabel);
    pTab->SetWnd(pWnd);
    pTab->SetMenuHandle(hMenu);
    pTab->SetTabModel(pModel);
    pTab->m_bState1 = pTab->m_bState2 = FALSE;
    pTab->m_crInactive = ::GetSysColor(COLOR_BTNFACE);
    pTab->m_crActive = ::GetSysColor(COLOR_WINDOW);
    pTab->m_bAutoDelete = bAutoDelete;
    m_arTabs.Add(pTab);
    AdjustTabSize(m_nTabCount);
    m_nTabCount++;
    if (m_hWnd)
        Invalidate();
    if (m_nActiveTab == -1) {
        m_nActiveTab = m_nTabCount - 1;
        ChangeTabPosition(m_nActiveTab);
    }
}

void CFOTabControlWnd::RemoveTab(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nTabCount)
        return;
    if (nIndex == m_nActiveTab)
        m_nActiveTab = m_nFirstTab = 0;
    delete m_arTabs[nIndex];
    m_arTabs.RemoveAt(nIndex);
    m_nTabCount--;
    if (m_nFirstTab >= m_nTabCount)
        m_nFirstTab = m_nTabCount - 1 > 0 ? m_nTabCount - 1 : 0;
    if (m_hWnd)
        Invalidate();
}

void CFOTabControlWnd::AdjustTabSize(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_arTabs.GetSize())
        return;
    CFOTabSheetObject& tab = *m_arTabs[nIndex];
    int cx = 0;
    if (m_hWnd) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&m_fontBold);
        const CString str = tab.GetTabLabel();
        cx = dc.GetTextExtent(str, str.GetLength()).cx;
        dc.SelectObject(pOld);
    } else {
        cx = 6 * tab.GetTabLabel().GetLength();
    }
    tab.m_nWidth = cx + m_nSlant;
    if (m_hWnd)
        Invalidate();
}

int CFOTabControlWnd::GetTabSep(int nIndex)
{
    int x = m_nArrowAreaWidth + 1;
    if (nIndex >= m_nFirstTab) {
        for (int i = m_nFirstTab; i < nIndex && i < m_nTabCount; i++)
            x += m_arTabs[i]->m_nWidth + m_nSlant;
    } else {
        for (int i = m_nFirstTab - 1; i >= nIndex && i >= 0; i--)
            x -= m_arTabs[i]->m_nWidth + m_nSlant;
    }
    return x;
}

int CFOTabControlWnd::GetTabNextOffset(int x)
{
    const int start = m_nArrowAreaWidth + 1;
    if (x <= start)
        return m_nFirstTab - 1;
    int left = start;
    for (int i = m_nFirstTab; i < m_nTabCount; i++) {
        const int w = m_arTabs[i]->m_nWidth;
        if (x > left && x <= left + w + m_nSlant)
            return i;
        left += w + m_nSlant;
    }
    return -1;
}

int CFOTabControlWnd::GetActiveTabPos()
{
    CRect rc(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rc);
    int nLast = m_nFirstTab;
    for (int i = m_nFirstTab; i < m_nTabCount; i++)
        if (GetTabSep(i) + m_arTabs[i]->m_nWidth + 2 * m_nSlant <= rc.right)
            nLast = i;
    return nLast;
}

void CFOTabControlWnd::ChangeTabPosition(int nIndex)
{
    if (nIndex < m_nFirstTab) {
        if (m_hWnd)
            Invalidate();
        m_nFirstTab = nIndex;
        return;
    }
    if (nIndex > GetActiveTabPos() && m_hWnd)
        Invalidate();
    while (nIndex > GetActiveTabPos() && m_nFirstTab < nIndex)
        m_nFirstTab++;
}

int CFOTabControlWnd::FindTab(const CWnd* pWnd) const
{
    for (int i = 0; i < m_nTabCount; i++)
        if (m_arTabs[i]->GetWnd() == pWnd)
            return i;
    return -1;
}

BOOL CFOTabControlWnd::FindTab(const CString& strLabel) const
{
    return FindTabIndex(strLabel) != -1;
}

int CFOTabControlWnd::FindTabIndex(const CString& strLabel) const
{
    for (int i = 0; i < m_nTabCount; i++)
        if (CFODrawHelper::IsTwoStringEq(m_arTabs[i]->GetTabLabel(), strLabel))
            return i;
    return -1;
}

void CFOTabControlWnd::HitTest(CPoint pt)
{
    if (pt.x < m_nArrowAreaWidth)
        return;
    int nTab;
    if (pt.x >= m_nArrowAreaWidth + m_nSlant) {
        nTab = GetTabNextOffset(pt.x);
        if (nTab == -1)
            return;
    } else {
        nTab = m_nFirstTab - 1 > 0 ? m_nFirstTab - 1 : 0;
    }
    if (nTab >= m_nTabCount)
        return;
    CWnd* pNotify = NotifyWnd();
    if (pNotify && pNotify->SendMessage(FOP_WM_TAB_DEACTIVATE, WPARAM(nTab), 0) != 0)
        return;
    const BOOL bChanged = nTab != m_nActiveTab;
    m_nActiveTab = nTab;
    ChangeTabPosition(nTab);
    if (bChanged) {
        Invalidate();
        UpdateWindow();
    }
    if (pNotify)
        pNotify->PostMessage(FOP_WM_TAB_ACTIVATE, WPARAM(nTab), 0);
}

void CFOTabControlWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetTabNextOffset(point.x) == -1)
        return;
    HitTest(point);
    Default();
}

void CFOTabControlWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nTab = GetTabNextOffset(point.x);
    if (point.x < m_nArrowAreaWidth || nTab == -1 || m_nActiveTab < m_nFirstTab) {
        OnLButtonDown(nFlags, point);
        return;
    }
    if (m_bEditLabel)
        if (CWnd* pNotify = NotifyWnd())
            pNotify->PostMessage(FOP_WM_TAB_STARTEDIT, WPARAM(m_nActiveTab), 0);
}

void CFOTabControlWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!(nFlags & (MK_SHIFT | MK_CONTROL))) {
        const int nOld = m_nActiveTab;
        HitTest(point);
        if (m_nActiveTab != -1 && (m_nActiveTab == nOld || GetTabNextOffset(point.x) == m_nActiveTab))
            if (CWnd* pNotify = NotifyWnd()) {
                CPoint ptScreen = point;
                ClientToScreen(&ptScreen);
                pNotify->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                                     MAKELPARAM(ptScreen.x, ptScreen.y));
            }
    }
    Default();
}

BOOL CFOTabControlWnd::OnEraseBkgnd(CDC* pDC)
{
    return TRUE;
}

void CFOTabControlWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(rc.left, 0, rc.Width(), 1, RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    for (int i = m_nFirstTab; i < m_nTabCount; i++) {
        const CFOTabSheetObject& tab = *m_arTabs[i];
        const int left = GetTabSep(i);
        if (left > rc.right)
            break;
        CRect rcTab(left, 0, left + tab.m_nWidth + 2 * m_nSlant, rc.bottom);
        const BOOL bActive = i == m_nActiveTab;
        dc.FillSolidRect(&rcTab, bActive ? tab.m_crActive : tab.m_crInactive);
        CFont* pOld = dc.SelectObject(bActive ? &m_fontBold : &m_fontNormal);
        CString str = tab.GetTabLabel();
        dc.DrawText(str, &rcTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(pOld);
    }
}
