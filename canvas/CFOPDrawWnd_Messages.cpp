// The messages of the plain drawing window that end a gesture from outside:
// each goes to the canvas before the window's default processing.
#include "canvas/CFOPDrawWnd.h"

BEGIN_MESSAGE_MAP(CFOPDrawWnd, CWnd)
ON_WM_CANCELMODE()
ON_WM_CAPTURECHANGED()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CFOPDrawWnd::OnCancelMode()
{
    OnFOPCancelMode();
    CWnd::OnCancelMode();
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
