#pragma once
// The library-wide settings object. Only what the drawing helpers read so
// far lives here; the global layer completes it.

#include "framework/CGdiObject.h"

class MVX_API FO_GLOBAL
{
public:
    FO_GLOBAL();
    ~FO_GLOBAL();

    // Rebuilds the default interface font from the system menu font.
    void UpdateFonts();
    // One of the 41 8-by-8 monochrome patterns, made on first use.
    CBitmap* GetPatternBitmap(int index);

    // Hue, saturation and lightness from 0 to 1; with saturation 0 the
    // second gives the grey of the lightness.
    static void ConvertFromRGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness);
    static COLORREF ConvertFromHLStoRGB1(double hue, double lightness, double saturation);

    // Points closer than this match; the canvas adjusts it to its zoom.
    int m_nPointTolerance;
    // The default interface font.
    CFont m_fontRegular;

private:
    enum { kPatternCount = 41 };
    CBitmap* m_pPatterns[kPatternCount];
};

extern MVX_API FO_GLOBAL gfxData;

// value as text in the given radix, through the runtime's long-to-text
// conversion; the text is cut to fit size bytes.
MVX_API void FOP_ITOT_S(long value, char* buffer, unsigned int size, int radix);

// The around-centre link option: while it is 0 (the value at load), links
// end where they leave a shape instead of on its outline.
MVX_API void FOEnableAroundCenterLink(const int& bEnable);
MVX_API int FOIsAroundCenterLinkEnabled();
