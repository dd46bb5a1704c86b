#pragma once
// The replaceable renderer object through which the library draws. Only
// the members that the drawing helpers call are here so far.

#include "framework/Framework.h"

class MVX_API CFOPVisualProxy
{
public:
    CFOPVisualProxy();
    virtual ~CFOPVisualProxy();

    // The one renderer object, created on first use.
    static CFOPVisualProxy* GetInstance();

    // Dash pattern of a user-defined pen style: 10, 5, 20 times the width.
    // The pattern has room for at least 3 entries.
    virtual void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);
};

// The current renderer; never null.
MVX_API CFOPVisualProxy* VxDraw();
