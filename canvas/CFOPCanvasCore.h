#pragma once
// The canvas: the few members the drawing helpers use so far. The canvas
// subsystem completes the class.

#include "framework/Framework.h"

class CDC;
class CWnd;

class CFOPCanvasCore
{
public:
    CFOPCanvasCore() : m_pCanvasWnd(nullptr) {}
    virtual ~CFOPCanvasCore() {}

    // The window that shows the canvas, or null.
    CWnd* CanvasWnd() const { return m_pCanvasWnd; }
    // Sets the canvas's zoom and scroll mapping on the DC.
    virtual void DoPrepareDC(CDC* pDC) {}

protected:
    CWnd* m_pCanvasWnd;
};
