#pragma once
// A hidden top-level window of the test thread that records the canvas's
// registered view messages it is sent.

#include <windows.h>

#include <vector>

#include "canvas/CFOPCanvasCore.h"

class ViewMessageCatcher
{
public:
    struct Heard
    {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };

    ViewMessageCatcher()
    {
        static const char* kClass = "MvxViewMessageCatcher";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &ViewMessageCatcher::Proc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = kClass;
            ::RegisterClassA(&wc);
            registered = true;
        }
        Log().clear();
        hWnd = ::CreateWindowA(kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                               nullptr);
    }
    ~ViewMessageCatcher() { ::DestroyWindow(hWnd); }
    ViewMessageCatcher(const ViewMessageCatcher&) = delete;
    ViewMessageCatcher& operator=(const ViewMessageCatcher&) = delete;

    static std::vector<Heard>& Log()
    {
        static std::vector<Heard> log;
        return log;
    }
    int Count(UINT msg) const
    {
        int n = 0;
        for (const Heard& h : Log())
            n += h.msg == msg;
        return n;
    }
    void Clear() { Log().clear(); }

    HWND hWnd = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == FOPGetViewUpdateMessage() || msg == FOPGetViewValidMessage()) {
            Log().push_back({msg, wp, lp});
            return 0;
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};
