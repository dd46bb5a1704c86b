// The messages of the plain drawing window that end a gesture from outside:
// each goes to the canvas before the window's default processing.
#include "canvas/CFOPDrawWnd.h"

#include "resources/CanvasCmdsRes.h"

BEGIN_MESSAGE_MAP(CFOPDrawWnd, CWnd)
ON_MESSAGE(FOP_WM_RESET_SELECT, &CFOPDrawWnd::OnResetSelectMsg)
ON_MESSAGE(FOP_WM_COLOR_CHANGE, &CFOPDrawWnd::OnColorChangeMsg)
ON_WM_CANCELMODE()
ON_WM_CAPTURECHANGED()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CFOPDrawWnd::OnCancelMode()
{
    OnFOPCancelMode();
    CWnd::OnCancelMode();
}

LRESULT CFOPDrawWnd::OnResetSelectMsg(WPARAM wParam, LPARAM lParam)
{
    return OnFOPResetSelect(wParam, lParam);
}

LRESULT CFOPDrawWnd::OnColorChangeMsg(WPARAM wParam, LPARAM lParam)
{
    return OnFOPColorChange(wParam, lParam);
}

void CFOPDrawWnd::OnCaptureChanged(CWnd* pWnd)
{
    OnFOPCaptureChanged(pWnd);
    CWnd::OnCaptureChanged(pWnd);
}

void CFOPDrawWnd::OnKillFocus(CWnd* pNewWnd)
{
    OnFOPKillFocus(pNewWnd);
    CWnd::OnKillFocus(pNewWnd);
}
