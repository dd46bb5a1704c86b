#include "canvas/CFOPMsgShell.h"

IMPLEMENT_DYNAMIC(CFOPMsgShell, CWnd)

BEGIN_MESSAGE_MAP(CFOPMsgShell, CWnd)
END_MESSAGE_MAP()

CFOPMsgShell::CFOPMsgShell()
    : m_nDefaultProc(0), m_nMsgReserved(0), m_bHandled(0), m_nHandledResult(0), m_bInstalled(0)
{
}

CFOPMsgShell::~CFOPMsgShell()
{
    m_hWnd = nullptr;
}

int CFOPMsgShell::Install(CWnd* pWnd)
{
    if (!pWnd)
        return 0;
    m_hWnd = pWnd->GetSafeHwnd();
    m_bInstalled = 1;
    return 1;
}

void CFOPMsgShell::SetMessageHandled(int nResult)
{
    m_bHandled = 1;
    m_nHandledResult = nResult;
}

void CFOPMsgShell::UnInstall()
{
    m_bInstalled = 0;
    m_hWnd = nullptr;
}

BOOL CFOPMsgShell::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!m_bInstalled)
        return FALSE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFOPMsgShell::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!m_bInstalled)
        return FALSE;
    m_nDefaultProc = 0;
    m_nMsgReserved = 0;
    const BOOL bDispatched = CWnd::OnWndMsg(message, wParam, lParam, pResult);
    if (m_bHandled) {
        m_bHandled = 0;
        return m_nHandledResult;
    }
    return bDispatched;
}

LRESULT CFOPMsgShell::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bInstalled || !m_nDefaultProc)
        return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}
