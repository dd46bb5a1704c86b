#include "framework/CWnd.h"

#include "framework/CException.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

BOOL AfxRegisterClass(WNDCLASSA* lpWndClass)
{
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr)
        return FALSE;
    WNDCLASSA existing;
    if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClassA(lpWndClass) != 0;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    HINSTANCE inst = AfxGetInstanceHandle();
    char name[128];
    std::snprintf(name, sizeof name, "Mvx:%p:%x:%p:%p:%p", static_cast<void*>(inst), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));

    // One stored copy per name: callers keep the pointer.
    static std::mutex lock;
    static std::set<std::string> names;
    LPCTSTR stored;
    {
        std::lock_guard<std::mutex> guard(lock);
        stored = names.insert(name).first->c_str();
    }
    WNDCLASSA wc = {};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = inst;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = stored;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    return stored;
}
