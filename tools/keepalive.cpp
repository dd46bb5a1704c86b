// Keeps the Wine desktop alive between test programs: a hidden window that
// lives until the wineserver goes away.
#include <windows.h>

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = inst;
    wc.lpszClassName = "MvxKeepAlive";
    RegisterClassA(&wc);
    CreateWindowA("MvxKeepAlive", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, inst, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
