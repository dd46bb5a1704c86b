#pragma once
// A top-level popup with one child window for tests that need real windows:
// the child is attached to a CWnd, and both windows go with the object.
// Derive a test host from it so that the windows outlive the host's members.

#include <windows.h>

#include "framework/CWnd.h"

// Window classes that only run DefWindowProc: without a background, and
// with a white one. Registered on first use.
inline const char* RegisterPlainTestClass(const char* pszName, HBRUSH hBackground)
{
    WNDCLASSA wc = {};
    const HINSTANCE hInst = ::GetModuleHandleA(nullptr);
    if (!::GetClassInfoA(hInst, pszName, &wc)) {
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInst;
        wc.hbrBackground = hBackground;
        wc.lpszClassName = pszName;
        ::RegisterClassA(&wc);
    }
    return pszName;
}

inline const char* PlainTestWindowClass()
{
    return RegisterPlainTestClass("MvxPlainTestWindow", nullptr);
}

inline const char* WhiteTestWindowClass()
{
    return RegisterPlainTestClass("MvxWhiteTestWindow", HBRUSH(::GetStockObject(WHITE_BRUSH)));
}

struct TestWindowLayout
{
    int cx = 400, cy = 300; // the child's size
    int nMargin = 0;        // the popup is this much wider and higher
    const char* pszParentClass = "STATIC";
    const char* pszChildClass = "STATIC";
    bool bShow = true;
    bool bUpdate = false;
    POINT ptParent = {0, 0};
    POINT ptChild = {0, 0};
};

class TestWindowPair
{
public:
    explicit TestWindowPair(const TestWindowLayout& l)
    {
        const HINSTANCE hInst = ::GetModuleHandleA(nullptr);
        hParent = ::CreateWindowA(l.pszParentClass, "", WS_POPUP, l.ptParent.x, l.ptParent.y, l.cx + l.nMargin,
                                  l.cy + l.nMargin, nullptr, nullptr, hInst, nullptr);
        hChild = ::CreateWindowA(l.pszChildClass, "", WS_CHILD | WS_VISIBLE, l.ptChild.x, l.ptChild.y, l.cx, l.cy,
                                 hParent, nullptr, hInst, nullptr);
        if (l.bShow)
            ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        if (l.bUpdate)
            ::UpdateWindow(hParent);
        wnd.Attach(hChild);
    }
    ~TestWindowPair()
    {
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    TestWindowPair(const TestWindowPair&) = delete;
    TestWindowPair& operator=(const TestWindowPair&) = delete;

    // A pixel of the child window as the screen shows it.
    COLORREF PixelAt(int x, int y) const
    {
        HDC hdc = ::GetDC(hChild);
        const COLORREF cr = ::GetPixel(hdc, x, y);
        ::ReleaseDC(hChild, hdc);
        return cr;
    }

    HWND hParent = nullptr;
    HWND hChild = nullptr;
    CWnd wnd;
};
