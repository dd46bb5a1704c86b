#pragma once
// DC on the window that shows a canvas (the screen when it has none),
// optionally with the canvas's zoom and scroll mapping; released at its end.

#include "framework/CDC.h"

class CFOPCanvasCore;

class MVX_API CFOWndDC : public CDC
{
public:
    // prepare == 1 applies the canvas's mapping. Throws the framework's
    // resource exception when no DC can be had.
    CFOWndDC(CFOPCanvasCore* canvas, int prepare);
    virtual ~CFOWndDC();

protected:
    HWND m_hWnd;
};
