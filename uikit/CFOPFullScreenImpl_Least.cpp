#include "uikit/CFOPFullScreenImpl.h"

#include "framework/CFrameWnd.h"
#include "render/CFODrawHelper.h"

void CFOPFullScreenImpl::ShowFullScreen(BOOL bShowMenu)
{
    if (m_bFullScreen)
        CloseFullMode(m_pFrame);
    else
        ShowFullScreen(m_pFrame, bShowMenu);
}

void CFOPFullScreenImpl::ShowFullScreen(CFrameWnd* pFrame, BOOL bShowMenu)
{
    if (!pFrame || !pFrame->GetSafeHwnd() || m_bFullScreen)
        return;
    const CRect monitor = CFODrawHelper::GetMonitorRectangle();
    pFrame->GetWindowRect(&m_rcSaved);
    pFrame->ModifyStyle(WS_CAPTION | WS_THICKFRAME, WS_BORDER, 0);
    m_rcFullScreen = monitor;
    m_bFullScreen = TRUE;
    pFrame->SetWindowPos(nullptr, monitor.left, monitor.top, monitor.Width(), monitor.Height(),
                         SWP_NOZORDER | SWP_FRAMECHANGED);
    if (!bShowMenu)
        ::SetMenu(pFrame->m_hWnd, nullptr);
    pFrame->RecalcLayout(TRUE);
}

void CFOPFullScreenImpl::CloseFullMode(CFrameWnd* pFrame)
{
    if (!m_bFullScreen)
        return;
    m_bFullScreen = FALSE;
    if (!pFrame || !pFrame->GetSafeHwnd())
        return;
    pFrame->ModifyStyle(WS_BORDER, WS_CAPTION | WS_THICKFRAME, 0);
    pFrame->SetWindowPos(nullptr, m_rcSaved.left, m_rcSaved.top, m_rcSaved.Width(), m_rcSaved.Height(),
                         SWP_NOZORDER | SWP_FRAMECHANGED);
    pFrame->RecalcLayout(TRUE);
}

void CFOPFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (!m_bFullScreen || !lpMMI)
        return;
    lpMMI->ptMaxSize.x = lpMMI->ptMaxTrackSize.x = m_rcFullScreen.Width();
    lpMMI->ptMaxSize.y = lpMMI->ptMaxTrackSize.y = m_rcFullScreen.Height();
}
