#pragma once
// A canvas shown in a child window of a hidden top-level window that counts
// the selection-change messages it hears, and a white DIB section of any
// size for pixel checks of painting.

#include <windows.h>

#include <algorithm>

#include "CanvasTestSupport.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "tests/TopDownDib.h"

// The canvas with its protected buffer operations open to the tests.
class PaintCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::CreateMemory;
    using CFOPCanvasCore::DestroyMemory;
    using CFOPCanvasCore::IsOutBuffer;
    using CFOPCanvasCore::SetBufferAdd;
    using CFOPCanvasCore::UpdateRulerWidth;
    int nSelChanged = 0;
    int nMirrorHidden = 0;
    int nShearStopped = 0;
    int nSelectMode = 0;
    void DoSelectionChanged(const int&) override { ++nSelChanged; }
    void HideMirrorLine() override { ++nMirrorHidden; }
    void StopShearMode() override { ++nShearStopped; }
    void ResetToSelectMode() override
    {
        ++nSelectMode;
        ActionState = 0;
    }
};

class CanvasHost
{
public:
    static int& SelChangeMessages()
    {
        static int n = 0;
        return n;
    }
    static LPARAM& LastSelChangeCanvas()
    {
        static LPARAM l = 0;
        return l;
    }

    CanvasHost(int cx, int cy)
    {
        static const char* kClass = "MvxCanvasTestParent";
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &CanvasHost::ParentProc;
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
    ~CanvasHost()
    {
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    CanvasHost(const CanvasHost&) = delete;
    CanvasHost& operator=(const CanvasHost&) = delete;

    HWND hParent = nullptr, hChild = nullptr;
    CWnd wnd;
    PagedModel model;
    PaintCanvas c;

private:
    static LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == FOPGetSelChangeMessage()) {
            ++SelChangeMessages();
            LastSelChangeCanvas() = lp;
            return 0;
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};

// A white 32-bit top-down DIB section in a memory DC.
class PaintSurface
{
public:
    PaintSurface(int cx, int cy) : m_cx(cx), m_cy(cy)
    {
        BITMAPINFO bi = TopDownDib32(cx, cy);
        m_hdc = ::CreateCompatibleDC(nullptr);
        m_bmp = ::CreateDIBSection(m_hdc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_hdc, m_bmp);
        Fill(RGB(255, 255, 255));
        dc.Attach(m_hdc);
    }
    ~PaintSurface()
    {
        dc.Detach();
        ::SelectObject(m_hdc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_hdc);
    }
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    void Fill(COLORREF c)
    {
        ::GdiFlush();
        const DWORD v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (int i = 0; i < m_cx * m_cy; i++)
            m_bits[i] = v;
    }
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD v = m_bits[y * m_cx + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Pixels of the colour inside the rectangle.
    int Count(COLORREF c, const CRect& rc) const
    {
        int n = 0;
        for (int y = std::max(0L, rc.top); y < std::min(long(m_cy), rc.bottom); y++)
            for (int x = std::max(0L, rc.left); x < std::min(long(m_cx), rc.right); x++)
                n += At(x, y) == c;
        return n;
    }
    // The bounds of the pixels of the colour; empty when there are none.
    CRect Bounds(COLORREF c) const
    {
        CRect rc(m_cx, m_cy, 0, 0);
        for (int y = 0; y < m_cy; y++)
            for (int x = 0; x < m_cx; x++)
                if (At(x, y) == c) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc.left < rc.right ? rc : CRect(0, 0, 0, 0);
    }

    CDC dc;

private:
    int m_cx, m_cy;
    HDC m_hdc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};
