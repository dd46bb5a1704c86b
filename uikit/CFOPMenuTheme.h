#pragma once
// Themed popup menus of a window. This form keeps the window it serves and
// the toolbar resources registered as sources of menu item images.

#include "framework/CArray.h"

class CWnd;

class MVX_API CFOPMenuTheme
{
public:
    explicit CFOPMenuTheme(int nType = 0);
    virtual ~CFOPMenuTheme();

    BOOL InstallWnd(CWnd* pWnd);
    // FALSE when the module has no toolbar resource nID.
    BOOL InsertToolBarRes(UINT nID, BOOL bAdd);

    int m_nType;
    HWND m_hWnd;
    CArray<UINT, UINT> m_arrToolBarRes;
};
