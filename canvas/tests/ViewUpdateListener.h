#pragma once
// A top-level window of the test thread that hears the canvas's view-update
// broadcast; each instance starts with an empty record.
#include <utility>
#include <vector>

#include <windows.h>

#include "canvas/CFOPCanvasCore.h"

class ViewUpdateListener
{
public:
    ViewUpdateListener()
    {
        static const bool registered = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &ViewUpdateListener::Proc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxViewUpdateListener";
            return ::RegisterClassA(&wc) != 0;
        }();
        (void)registered;
        Heard().clear();
        m_h = ::CreateWindowA("MvxViewUpdateListener", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              ::GetModuleHandleA(nullptr), nullptr);
    }
    ~ViewUpdateListener() { ::DestroyWindow(m_h); }
    ViewUpdateListener(const ViewUpdateListener&) = delete;
    ViewUpdateListener& operator=(const ViewUpdateListener&) = delete;

    // (wParam, lParam) of every update heard, in order.
    static std::vector<std::pair<WPARAM, LPARAM>>& Heard()
    {
        static std::vector<std::pair<WPARAM, LPARAM>> v;
        return v;
    }

private:
    HWND m_h;
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == FOPGetViewUpdateMessage()) {
            Heard().emplace_back(wp, lp);
            return 0;
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};
