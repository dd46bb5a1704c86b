#pragma once
// A canvas that records the cursors it names, the snap marks it draws and
// the parts it exports, and a host window for the gestures that capture the
// mouse and draw exclusive-or bands.

#include <windows.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CWnd.h"

class CursorCanvas : public RecordingCanvas
{
public:
    // Resource ids, and system cursors by their numbers (32512 arrow).
    std::vector<UINT> shown;
    std::vector<CPoint> marks;
    std::vector<FOPRect> exported;
    int nZoomRect = 0;

    void FOSetCursor(UINT nId) override { shown.push_back(nId); }
    void FOSetSystemCursor(LPCSTR psz) override { shown.push_back(UINT(reinterpret_cast<UINT_PTR>(psz))); }
    void OnDrawTrackGluespot(const CPoint& pt) override { marks.push_back(pt); }
    void DoPartCanvasExportFile(const FOPRect& rc) override { exported.push_back(rc); }
    void DoZoomRect(CRect rc) override
    {
        ++nZoomRect;
        CFOPCanvasCore::DoZoomRect(rc);
    }
    UINT Last() const { return shown.empty() ? 0 : shown.back(); }

    using CFOPCanvasCore::HoldShape;
};

// The canvas in a visible child window of a hidden top-level window, at
// 100 % with the page's top-left in the window's top-left.
template <class Canvas> class CursorHost
{
public:
    CursorHost(int cx = 400, int cy = 300)
    {
        static const char* kClass = "MvxCursorTestParent";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = kClass;
            ::RegisterClassA(&wc);
            registered = true;
        }
        hParent = ::CreateWindowA(kClass, "", WS_POPUP, 0, 0, cx + 20, cy + 20, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        hChild = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, cx, cy, hParent, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        wnd.Attach(hChild);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(cx, cy);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
    }
    ~CursorHost()
    {
        if (::GetCapture() == hChild)
            ::ReleaseCapture();
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    CursorHost(const CursorHost&) = delete;
    CursorHost& operator=(const CursorHost&) = delete;

    CPoint Device(CPoint lp)
    {
        c.FOLPtoDP(&lp, 1);
        return lp;
    }
    CPoint Logical(CPoint dp)
    {
        c.FODPtoLP(&dp, 1);
        return dp;
    }
    // The three messages of a gesture, each at a logical point; the move
    // and the release go to the steps the frame calls for the state.
    void Press(UINT nFlags, CPoint lp) { c.OnFOPLButtonDown(nFlags, Device(lp)); }
    void Move(UINT nFlags, CPoint lp)
    {
        const CPoint dp = Device(lp);
        c.MoveAutoScroll = FALSE;
        c.MoveStepSelectBand(nFlags, dp, Logical(dp));
    }
    void Up(UINT nFlags, CPoint lp)
    {
        const CPoint dp = Device(lp);
        c.UpStepSelectBand(nFlags, dp, Logical(dp));
    }

    HWND hParent = nullptr, hChild = nullptr;
    CWnd wnd;
    PagedModel model;
    Canvas c;
};
