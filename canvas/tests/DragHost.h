#pragma once
// A canvas in a real child window over a model without grid snapping, and
// gestures driven through the press handler and the per-state steps of the
// move and the release (in logical points; the host converts them).

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

class DragCanvas : public CFOPCanvasCore
{
public:
    std::vector<CFODrawShape*> dblEvents;
    std::vector<std::string> hooks;
    int nBeforeEditing = 1;
    int nSizeStart = 0, nSizeEnd = 0, nMoveStart = 0, nMoveEnd = 0;
    std::vector<CFOPSubGraphShape*> expanded;
    int nFinishBox = 0;
    void OnFinishEditBox(UINT, CPoint) override { ++nFinishBox; }
    void DoExpandOrCollectShape(CFOPSubGraphShape* p, UINT) override { expanded.push_back(p); }
    void DoEventDoubleClickOnShape(CFODrawShape* p) override { dblEvents.push_back(p); }
    int DoBeforeEditing(CFODrawShape*) override { return nBeforeEditing; }
    void DoStartSizeEvent(CFOCanvasShapeList*) override { ++nSizeStart; }
    void DoEndSizeEvent(CFOCanvasShapeList*) override { ++nSizeEnd; }
    void DoStartMoveEvent(CFOCanvasShapeList*) override { ++nMoveStart; }
    void DoEndMoveEvent(CFOCanvasShapeList*) override { ++nMoveEnd; }
    int DoLButtonDblClkHitDesign(CFODrawShape* p, const CPoint&, UINT) override
    {
        hooks.push_back(p ? "design:shape" : "design:null");
        return 0;
    }
    void HitEventWithClick(CFODrawShape* p, const CPoint&, UINT) override
    {
        hooks.push_back(p ? "click:shape" : "click:null");
    }
    int DoubleHitTestWithDesignMode(CFODrawShape* p) override
    {
        hooks.push_back(p ? "test:shape" : "test:null");
        return 0;
    }
};

class DragHost
{
public:
    DragHost()
    {
        static const char* kClass = "MvxDragTestParent";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = kClass;
            ::RegisterClassA(&wc);
            registered = true;
        }
        hParent = ::CreateWindowA(kClass, "", WS_POPUP, 0, 0, 620, 620, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        hChild = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 600, hParent, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        wnd.Attach(hChild);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(600, 600);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        // Snapping to special points and aid lines has tests of its own.
        c.m_bPickNearest = FALSE;
        bCad = gfxData.m_bCADDrawing;
        gfxData.m_bCADDrawing = FALSE;
    }
    ~DragHost()
    {
        gfxData.m_bCADDrawing = bCad;
        c.FinishAllBox(0, CPoint(0, 0));
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    DragHost(const DragHost&) = delete;
    DragHost& operator=(const DragHost&) = delete;

    CPoint Dev(CPoint lp)
    {
        c.FOLPtoDP(&lp, 1);
        return lp;
    }
    // The grips the press tests are laid out by painting the selection.
    void ShowHandles()
    {
        CFOWndDC dc(&c, 1);
        c.DoDrawSelectShapes(&dc, CRect(-10000, -10000, 10000, 10000));
    }
    void Press(CPoint lp, UINT nFlags = 0)
    {
        ShowHandles();
        c.OnFOPLButtonDown(nFlags, Dev(lp));
    }
    // The frame's dispatch of a design-mode move and release by state.
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint d = Dev(lp);
        CPoint l = d;
        c.FODPtoLP(&l, 1);
        if (IsShapeDrag())
            c.MoveStepShapeDrag(nFlags, d, l);
        else if (IsHandleDrag())
            c.MoveStepHandleDrag(nFlags, d, l);
    }
    void Release(CPoint lp, UINT nFlags = 0)
    {
        const CPoint d = Dev(lp);
        CPoint l = d;
        c.FODPtoLP(&l, 1);
        if (IsShapeDrag())
            c.UpStepShapeDrag(nFlags, d, l);
        else if (IsHandleDrag())
            c.UpStepHandleDrag(nFlags, d, l);
    }
    void Drag(CPoint from, CPoint to, UINT nFlags = 0)
    {
        Press(from, nFlags);
        Move(from + CPoint(1, 1), nFlags);
        Move(to, nFlags);
        Release(to, nFlags);
    }
    BOOL IsHandleDrag() const
    {
        const int s = c.ActionState;
        return s == 8 || s == 9 || s == 112 || s == 113 || (s >= 116 && s <= 121);
    }
    BOOL IsShapeDrag() const { return c.ActionState == 114 || c.ActionState == 115; }
    void Select(CFODrawShape* p)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.AddToSelection(p);
    }

    HWND hParent = nullptr, hChild = nullptr;
    CWnd wnd;
    CFODataModel model;
    DragCanvas c;
    BOOL bCad = FALSE;
};

inline DWORD RefCountOf(CFODrawShape* p)
{
    const DWORD n = p->AddRef();
    p->Release();
    return n - 1;
}

inline CRect SnapOf(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

// The pixels of the window as the screen shows them.
inline std::vector<DWORD> WindowPixels(HWND hWnd, int cx, int cy)
{
    std::vector<DWORD> bits(size_t(cx) * cy);
    HDC hWndDC = ::GetDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hWndDC);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = ::CreateDIBSection(hMem, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
    ::BitBlt(hMem, 0, 0, cx, cy, hWndDC, 0, 0, SRCCOPY);
    ::GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(pBits);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = p[i] & 0xFFFFFF;
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBmp);
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hWndDC);
    return bits;
}
