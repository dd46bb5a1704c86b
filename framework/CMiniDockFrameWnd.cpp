#include "framework/CMiniDockFrameWnd.h"

#include "framework/CDockContext.h"
#include "framework/CMenu.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

CControlBar* FirstBar(CDockBar& dockBar)
{
    for (int i = 0; i < dockBar.m_arrBars.GetSize(); ++i)
        if (CControlBar* bar = dockBar.GetDockedControlBar(i))
            if (bar->m_pDockContext)
                return bar;
    return nullptr;
}

} // namespace

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE)
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

CMiniDockFrameWnd::~CMiniDockFrameWnd() = default;

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    // A frame that fails has deleted itself, as one whose window failed.
    if (!pParent || !pParent->m_hWnd) {
        PostNcDestroy();
        return FALSE;
    }
    // No layout until the dock bar is in place.
    m_bInRecalcLayout = TRUE;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE |
                  MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    if (dwBarStyle & CBRS_SIZE_DYNAMIC)
        style &= ~static_cast<DWORD>(MFS_MOVEFRAME);
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", style, rectDefault, pParent))
        return FALSE;
    DWORD dockStyle = (dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    dockStyle |= dwBarStyle & CBRS_FLOAT_MULTI;
    if (HMENU sys = ::GetSystemMenu(m_hWnd, FALSE)) {
        ::DeleteMenu(sys, SC_SIZE, MF_BYCOMMAND);
        ::DeleteMenu(sys, SC_MINIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(sys, SC_MAXIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(sys, SC_RESTORE, MF_BYCOMMAND);
        // Closing only hides the bars: the item says so.
        CString hide;
        if (hide.LoadString(AFX_IDS_HIDE)) {
            ::DeleteMenu(sys, SC_CLOSE, MF_BYCOMMAND);
            ::AppendMenuA(sys, MF_STRING | MF_ENABLED, SC_CLOSE, hide);
        }
    }
    // Made in the frame the bars belong to, so it joins that frame's bar
    // list, then moved in here.
    if (!m_wndDockBar.Create(pParent, WS_CHILD | WS_VISIBLE | dockStyle, AFX_IDW_DOCKBAR_FLOAT)) {
        DestroyWindow();
        return FALSE;
    }
    m_wndDockBar.SetParent(this);
    m_bInRecalcLayout = FALSE;
    return TRUE;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    CMiniFrameWnd::RecalcLayout(bNotify);
    // The caption is the dock bar's title (its bar's).
    CString title;
    m_wndDockBar.GetWindowText(title);
    CString mine;
    GetWindowText(mine);
    if (mine != title)
        SetWindowText(title);
}

void CMiniDockFrameWnd::OnClose()
{
    m_wndDockBar.ShowAll(FALSE);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    CControlBar* bar = FirstBar(m_wndDockBar);
    if (bar && nHitTest == HTCAPTION) {
        ::BringWindowToTop(m_hWnd);
        bar->m_pDockContext->StartDrag(point);
        return;
    }
    if (bar && nHitTest >= HTSIZEFIRST && nHitTest <= HTSIZELAST && (bar->m_dwStyle & CBRS_SIZE_DYNAMIC)) {
        bar->m_pDockContext->StartResize(static_cast<int>(nHitTest), point);
        return;
    }
    Default();
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    CControlBar* bar = FirstBar(m_wndDockBar);
    if (bar && nHitTest == HTCAPTION) {
        bar->m_pDockContext->ToggleDocking();
        return;
    }
    Default();
}
