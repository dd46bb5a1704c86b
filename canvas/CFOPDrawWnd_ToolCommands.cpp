// The drawing window offers each command to its shell first, then routes
// the library's commands through the hosts' command map once its own
// message map has not taken them, so that a derived window's entry wins,
// and lets the canvas tear down before the window goes.
#include "canvas/CFOPDrawWnd.h"

#include "canvas/CFOPCanvasShell.h"

BOOL CFOPDrawWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pCanvasShell && m_pCanvasShell->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return RouteHostCommand(FOPHostDrawWnd, nID, nCode, pExtra, pHandlerInfo);
}

void CFOPDrawWnd::OnDestroy()
{
    OnFOPDestroy();
    CWnd::OnDestroy();
}
