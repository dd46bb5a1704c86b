#pragma once
// A canvas in a host window that answers WM_CONTEXTMENU the way the host
// views do; the pop-ups it would show are recorded instead of tracked, and a
// test chooses the command the user would pick. Commands reaching the owner
// windows are recorded too.

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "framework/CMenu.h"
#include "render/FOGlobalData.h"

// One item of a pop-up as shown: id (0 for a separator, -1 for a sub-menu),
// text, and whether it is checked (the state of a sub-menu holds its item
// count, so only the id tells it apart).
struct MenuItem
{
    int nId;
    std::string text;
    bool bChecked;
};

inline std::vector<MenuItem> ReadMenu(CMenu* pMenu)
{
    std::vector<MenuItem> items;
    const int n = int(pMenu->GetMenuItemCount());
    for (int i = 0; i < n; i++) {
        const UINT nState = pMenu->GetMenuState(UINT(i), MF_BYPOSITION);
        CString s;
        pMenu->GetMenuString(UINT(i), s, MF_BYPOSITION);
        const int nId = int(pMenu->GetMenuItemID(i));
        items.push_back({nId, std::string(LPCSTR(s)), nId != -1 && (nState & MF_CHECKED) != 0});
    }
    return items;
}

class MenuCanvas : public PaintCanvas
{
public:
    struct Shown
    {
        std::vector<MenuItem> items;
        CPoint ptScreen;
        HWND hOwner;
        UINT nFlags;
    };
    std::vector<Shown> shown;
    UINT nAnswer = 0;
    int nOleCalls = 0;
    UINT TrackCanvasMenu(CMenu* pPopup, UINT nFlags, const CPoint& ptScreen, CWnd* pOwner) override
    {
        shown.push_back({ReadMenu(pPopup), ptScreen, pOwner ? pOwner->GetSafeHwnd() : nullptr, nFlags});
        return nAnswer;
    }
    void AddOleToMenu(HMENU) override { ++nOleCalls; }
};

// Top-level window > optional middle child > canvas window; the canvas
// window shows the context menu, every window records WM_COMMAND.
class MenuHost
{
public:
    struct Command
    {
        HWND hWnd;
        UINT nId;
    };
    static std::vector<Command>& Commands()
    {
        static std::vector<Command> v;
        return v;
    }

    explicit MenuHost(BOOL bMiddle = FALSE, int cx = 400, int cy = 300)
    {
        Register();
        Commands().clear();
        hTop = ::CreateWindowA("MvxMenuHost", "", WS_POPUP, 10, 10, cx + 40, cy + 40, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
        HWND hParent = hTop;
        if (bMiddle) {
            hMiddle = ::CreateWindowA("MvxMenuHost", "", WS_CHILD | WS_VISIBLE, 5, 5, cx + 20, cy + 20, hTop, nullptr,
                                      ::GetModuleHandleA(nullptr), nullptr);
            hParent = hMiddle;
        }
        hCanvas = ::CreateWindowA("MvxMenuHost", "", WS_CHILD | WS_VISIBLE, 5, 5, cx, cy, hParent, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        ::SetWindowLongPtrA(hCanvas, GWLP_USERDATA, LONG_PTR(&c));
        ::ShowWindow(hTop, SW_SHOWNOACTIVATE);
        wnd.Attach(hCanvas);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(cx, cy);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        m_bSavedFlag = gfxData.m_bCanvasContextMenu;
        gfxData.m_bCanvasContextMenu = FALSE;
    }
    ~MenuHost()
    {
        gfxData.m_bCanvasContextMenu = m_bSavedFlag;
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hTop);
    }
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    CPoint Device(CPoint ptLog)
    {
        c.FOLPtoDP(&ptLog, 1);
        return ptLog;
    }

    HWND hTop = nullptr, hMiddle = nullptr, hCanvas = nullptr;
    CWnd wnd;
    PagedModel model;
    MenuCanvas c;

private:
    BOOL m_bSavedFlag = FALSE;
    static void Register()
    {
        static bool registered = false;
        if (registered)
            return;
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &MenuHost::Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "MvxMenuHost";
        ::RegisterClassA(&wc);
        registered = true;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_COMMAND) {
            Commands().push_back({h, UINT(LOWORD(wp))});
            return 0;
        }
        if (msg == WM_CONTEXTMENU) {
            if (MenuCanvas* pCanvas = reinterpret_cast<MenuCanvas*>(::GetWindowLongPtrA(h, GWLP_USERDATA))) {
                pCanvas->ShowCanvasContextMenu(pCanvas->CanvasWnd(),
                                               CPoint(short(LOWORD(lp)), short(HIWORD(lp))));
                return 0;
            }
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};
