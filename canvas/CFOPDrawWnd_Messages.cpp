// The messages of the plain drawing window that end a gesture from outside
// (each goes to the canvas before the window's default processing), and
// those of the canvas's in-place editors.
#include "canvas/CFOPDrawWnd.h"

#include "resources/CanvasCmdsRes.h"

BEGIN_MESSAGE_MAP(CFOPDrawWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CONTEXTMENU()
ON_WM_INITMENUPOPUP()
ON_WM_HELPINFO()
ON_MESSAGE(WM_HELPHITTEST, &CFOPDrawWnd::OnHelpHitTest)
ON_WM_GETDLGCODE()
ON_COMMAND_RANGE(30999, 31100, &CFOPDrawWnd::OnEditMenuCommand)
ON_MESSAGE(FOP_WM_RESET_SELECT, &CFOPDrawWnd::OnResetSelectMsg)
ON_MESSAGE(FOP_WM_COLOR_CHANGE, &CFOPDrawWnd::OnColorChangeMsg)
ON_WM_CANCELMODE()
ON_WM_CAPTURECHANGED()
ON_WM_KILLFOCUS()
ON_NOTIFY(200, 2234, &CFOPDrawWnd::OnTextEditNotify)
ON_NOTIFY(200, 2235, &CFOPDrawWnd::OnEditBoxTextNotify)
ON_CONTROL(EN_CHANGE, 2234, &CFOPDrawWnd::OnTextEditChange)
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_DESTROY()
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

void CFOPDrawWnd::OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    OnFOPTextEditNotify(pNotifyStruct, pResult);
}

void CFOPDrawWnd::OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    OnFOPEditBoxTextNotify(pNotifyStruct, pResult);
}

void CFOPDrawWnd::OnTextEditChange()
{
    OnFOPTextEditChange();
}

HBRUSH CFOPDrawWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    return OnFOPCtlColor(pDC, pWnd, nCtlColor);
}

void CFOPDrawWnd::OnSysColorChange()
{
    OnFOPSysColorChange();
    CWnd::OnSysColorChange();
}

BOOL CFOPDrawWnd::OnQueryNewPalette()
{
    return OnFOPQueryNewPalette();
}

void CFOPDrawWnd::OnPaletteChanged(CWnd* pFocusWnd)
{
    OnFOPPaletteChanged(pFocusWnd);
}

BOOL CFOPDrawWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The editors see every command first; the window's routing follows.
    OnFOPCommand(wParam, lParam);
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFOPDrawWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    OnFOPNotify(wParam, lParam, pResult);
    return CWnd::OnNotify(wParam, lParam, pResult);
}
