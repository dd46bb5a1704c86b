#pragma once
// Shared pieces of the kit's tests: an application object, a started
// library, a frame with kit dock bars, and a 32-bit DIB section to paint in.

#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"
#include "uikit/CFOPControlBar.h"
#include "uikit/CFOPDockBar.h"

#include <gtest/gtest.h>

#include <string>

class UiKitApp : public CWinApp
{
public:
    UiKitApp() : CWinApp("UiKitTest") {}
};

// Starts the library once for the process.
void StartLibrary();

// Runs the thread's queue until it is empty.
void PumpMessages();

// Posts a mouse message at a client point of wnd and handles it.
void PostMouse(CWnd* wnd, UINT message, CPoint point);

// A top-down 32-bit image with a device context selected into it.
class DibCanvas
{
public:
    DibCanvas(int cx, int cy, COLORREF fill);
    ~DibCanvas();
    CDC* DC() { return &m_dc; }
    COLORREF Pixel(int x, int y) const;
    // Pixels of rect equal to colour.
    int Count(const CRect& rect, COLORREF colour) const;

private:
    int m_cx, m_cy;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    DWORD* m_pBits = nullptr;
    CDC m_dc;
};

std::string S(const RECT& r);
std::string S(const SIZE& s);

// A frame whose four edges hold kit dock bars, with a pane as its view.
class KitFrameTest : public ::testing::Test
{
protected:
    UiKitApp app;
    CFrameWnd* frame = nullptr;
    CWnd pane;

    void SetUp() override;
    void TearDown() override;
    CFOPDockBar* Dock(UINT id) const;
    // A kit bar docked on the frame's top edge.
    void MakeBar(CFOPControlBar& bar, UINT id, LPCTSTR title, DWORD exStyle, DWORD align = CBRS_TOP);
};
