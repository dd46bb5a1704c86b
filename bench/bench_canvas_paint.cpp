// Measures a full repaint of a canvas through its off-screen buffer at 100 %
// against plain GDI on the same device context, in one run: models of 1,000
// and 10,000 shapes (filled rectangles with a caption and a border, and one
// line in ten) laid out in a grid that the window shows whole. The baseline
// draws the same number of Rectangle and TextOut calls into the buffer's DC.
// Then one shape is moved and announced, and the repaint of the invalidated
// area alone is timed, with the number of shapes it drew.
//
// Goal: 10,000 shapes at 30 frames per second or better, within 3 times the
// baseline.
#include <chrono>
#include <cstdio>
#include <vector>

#include <windows.h>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOLineShape.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

struct Layout
{
    int n, cols, cell, width, height;
};

// A hidden top-level window holding the canvas's child window.
struct Host
{
    HWND hTop = nullptr, hChild = nullptr;
    CWnd wnd;
    CFODataModel model;
    CFOPCanvasCore canvas;
    std::vector<CFODrawShape*> shapes;

    explicit Host(const Layout& l)
    {
        hTop = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, l.width + 20, l.height + 20, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
        hChild = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, l.width, l.height, hTop, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        wnd.Attach(hChild);
        model.SetPagePositionNew(CRect(0, 0, l.width, l.height));
        canvas.SetCanvasWnd(&wnd);
        canvas.SetCurrentModel(&model);
        canvas.SetContainerSize(l.width, l.height);
        for (int i = 0; i < l.n; i++) {
            const int x = (i % l.cols) * l.cell, y = (i / l.cols) * l.cell;
            CFODrawShape* p;
            if (i % 10 == 9) {
                const POINT pts[2] = {{x + 2, y + 2}, {x + l.cell - 4, y + l.cell - 4}};
                CFOLineShape* pLine = new CFOLineShape;
                pLine->Create(pts, 2);
                p = pLine;
            } else {
                CFORectShape* pRect = new CFORectShape;
                char text[16];
                std::snprintf(text, sizeof text, "%d", i);
                pRect->Create(FOPRect(x + 2, y + 2, x + l.cell - 4, y + l.cell - 4), text);
                pRect->SetBkColor(RGB(40 + i % 200, 120, 255 - i % 200));
                pRect->SetBrushType(1);
                p = pRect;
            }
            p->AddRef();
            model.AddShape(p);
            shapes.push_back(p);
        }
        canvas.FOPInvalidate(FALSE, FALSE, TRUE);
    }
    ~Host()
    {
        for (CFODrawShape* p : shapes)
            p->Release();
        canvas.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hTop);
    }
};

// A 32-bit DIB section standing in for the window's paint DC.
struct Target
{
    HDC hdc;
    HBITMAP hbmp;
    HGDIOBJ hold;
    CDC dc;
    Target(int cx, int cy)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = cx;
        bi.bmiHeader.biHeight = -cy;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        hdc = ::CreateCompatibleDC(nullptr);
        hbmp = ::CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        hold = ::SelectObject(hdc, hbmp);
        dc.Attach(hdc);
    }
    ~Target()
    {
        dc.Detach();
        ::SelectObject(hdc, hold);
        ::DeleteObject(hbmp);
        ::DeleteDC(hdc);
    }
};

// Frames per second of fn, run for at least the given time.
template <class FN>
double Fps(FN fn, double minSeconds)
{
    fn();
    int frames = 0;
    const Clock::time_point t0 = Clock::now();
    double s = 0;
    do {
        fn();
        ++frames;
        s = Seconds(Clock::now() - t0);
    } while (s < minSeconds);
    return frames / s;
}

struct Result
{
    int n;
    double canvasFps, baselineFps, moveFps, shapesFps, backFps;
    int fullDrawn, moveDrawn;
};

Result Measure(const Layout& l)
{
    Host h(l);
    Target t(l.width, l.height);
    CDC* pMem = h.canvas.GetMemoryDC();
    Result r = {l.n, 0, 0, 0, 0, 0, 0, 0};
    if (!pMem) {
        std::printf("no off-screen buffer\n");
        return r;
    }
    r.canvasFps = Fps(
        [&] {
            h.canvas.FOPInvalidate(FALSE, FALSE, TRUE);
            ::ValidateRect(h.hChild, nullptr);
            h.canvas.Draw(&t.dc);
        },
        2.0);
    r.fullDrawn = h.canvas.m_nShapesDrawn;

    // The shapes' own drawing within the frame, through the model.
    {
        const CRect rcAll(h.model.GetPagePosition());
        r.shapesFps = Fps(
            [&] {
                pMem->SaveDC();
                h.canvas.DoPrepareDC(pMem);
                h.model.DoGenInViewInvalid(FOPRect(rcAll));
                h.model.OnDrawShape(pMem, rcAll);
                pMem->RestoreDC(-1);
            },
            1.0);
        r.backFps = Fps(
            [&] {
                pMem->SaveDC();
                h.canvas.DoPrepareDC(pMem);
                CRect rc = rcAll;
                h.canvas.DoDrawBackGround(pMem, rc);
                pMem->RestoreDC(-1);
            },
            1.0);
    }

    // The same number of plain GDI calls on the buffer's DC.
    HDC hdc = pMem->GetSafeHdc();
    HBRUSH hBrush = ::CreateSolidBrush(RGB(40, 120, 255));
    r.baselineFps = Fps(
        [&] {
            const int nSaved = ::SaveDC(hdc);
            ::SetMapMode(hdc, MM_TEXT);
            ::SetViewportOrgEx(hdc, 0, 0, nullptr);
            ::SetWindowOrgEx(hdc, 0, 0, nullptr);
            ::PatBlt(hdc, 0, 0, l.width, l.height, WHITENESS);
            ::SelectObject(hdc, hBrush);
            ::SetBkMode(hdc, TRANSPARENT);
            char text[16];
            for (int i = 0; i < l.n; i++) {
                const int x = (i % l.cols) * l.cell + 50, y = (i / l.cols) * l.cell + 50;
                ::Rectangle(hdc, x + 2, y + 2, x + l.cell - 4, y + l.cell - 4);
                const int len = std::snprintf(text, sizeof text, "%d", i);
                ::TextOutA(hdc, x + 3, y + 3, text, len);
            }
            ::RestoreDC(hdc, nSaved);
            ::BitBlt(t.hdc, 0, 0, l.width, l.height, hdc, 0, 0, SRCCOPY);
        },
        2.0);
    ::DeleteObject(hBrush);

    // One shape moved to and fro; each move announces the old and the new
    // place, and the repaint draws only what those touch.
    CFODrawShape* p = h.shapes[h.shapes.size() / 2];
    int step = 0;
    r.moveFps = Fps(
        [&] {
            const CRect rcOld(p->GetBoundRect());
            const int d = (step++ % 2) ? -5 : 5;
            p->MoveShape(d, d);
            h.canvas.InvalidateRectExtend(rcOld);
            h.canvas.InvalidateShape(p);
            ::ValidateRect(h.hChild, nullptr);
            h.canvas.Draw(&t.dc);
        },
        1.0);
    r.moveDrawn = h.canvas.m_nShapesDrawn;
    return r;
}

} // namespace

int main()
{
    const Layout layouts[] = {{1000, 40, 40, 1700, 1100}, {10000, 125, 16, 2100, 1380}};
    std::printf("%8s %12s %12s %8s %8s %12s %8s\n", "shapes", "canvas fps", "GDI fps", "ratio", "drawn",
                "move fps", "drawn");
    bool ok = true;
    for (const Layout& l : layouts) {
        const Result r = Measure(l);
        const double ratio = r.canvasFps > 0 ? r.baselineFps / r.canvasFps : 0;
        std::printf("%8d %12.1f %12.1f %8.2f %8d %12.1f %8d\n", r.n, r.canvasFps, r.baselineFps, ratio, r.fullDrawn,
                    r.moveFps, r.moveDrawn);
        std::printf("         of a frame: shapes %.1f ms, background %.1f ms\n", 1000.0 / r.shapesFps,
                    1000.0 / r.backFps);
        if (r.n == 10000)
            ok = r.canvasFps >= 30.0 && ratio <= 3.0;
    }
    std::printf("goal (10,000 shapes: >= 30 fps, within 3x GDI): %s\n", ok ? "met" : "not met");
    return 0;
}
