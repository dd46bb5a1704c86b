#pragma once
// Conversions between logical units and the field units of dialogs and
// reports. Only the millimetre conversion of screen lengths is here; the
// data model completes the class.

#include "framework/Framework.h"

class MVX_API CFOScaleUint
{
public:
    enum { Millimetre = 1 };

    // A length in screen pixels in the unit: pixels / logical pixels per inch
    // (vertical when bVertical) * 25.4 held as a float.
    static double ConvertLogPointTo(int nUnit, long nPixels, BOOL bVertical);
};
