// The drawing window routes the tool commands to its canvas once its own
// message map has not taken them, so that a derived window's entry wins,
// and lets the canvas tear down before the window goes.
#include "canvas/CFOPDrawWnd.h"

BOOL CFOPDrawWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (pHandlerInfo) {
        // Asked only whether a handler exists.
        if (!RouteToolCommand(nID, nCode, pExtra, TRUE))
            return FALSE;
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = nullptr;
        return TRUE;
    }
    return RouteToolCommand(nID, nCode, pExtra);
}

void CFOPDrawWnd::OnDestroy()
{
    OnFOPDestroy();
    CWnd::OnDestroy();
}
