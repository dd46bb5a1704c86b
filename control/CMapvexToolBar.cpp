#include "control/CMapvexToolBar.h"

IMPLEMENT_DYNCREATE(CMapvexToolBar, CFOPToolBar)

CMapvexToolBar::CMapvexToolBar()
{
}

CMapvexToolBar::~CMapvexToolBar()
{
}

LRESULT CMapvexToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {};
    msg.hwnd = GetSafeHwnd();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    ::GetCursorPos(&msg.pt);
    FilterToolTipMessage(&msg);
    return CFOPToolBar::WindowProc(message, wParam, lParam);
}
