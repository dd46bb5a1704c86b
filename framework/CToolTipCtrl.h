#pragma once
// Tooltip control.

#include "framework/CWnd.h"

class MVX_API CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl() = default;

    // The owner is the window whose tools this control shows.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0)
    {
        return CWnd::CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
    }
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACKA, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0)
    {
        TOOLINFOA ti = {};
        ti.cbSize = sizeof ti;
        ti.hwnd = pWnd->GetSafeHwnd();
        ti.lpszText = const_cast<LPSTR>(lpszText);
        if (lpRectTool) {
            ti.rect = *lpRectTool;
            ti.uId = nIDTool;
        } else {
            ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
        }
        return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
    }
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0)
    {
        TOOLINFOA ti = {};
        ti.cbSize = sizeof ti;
        ti.hwnd = pWnd->GetSafeHwnd();
        ti.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(ti.hwnd);
        SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    }
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
    void Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
    void RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }
    void SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, nDelay); }
    int SetMaxTipWidth(int iWidth) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
    void Pop() { SendMessage(TTM_POP); }
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0)
    {
        TOOLINFOA ti = {};
        ti.cbSize = sizeof ti;
        ti.hwnd = pWnd->GetSafeHwnd();
        ti.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(ti.hwnd);
        ti.lpszText = const_cast<LPSTR>(lpszText);
        SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
    }
};
