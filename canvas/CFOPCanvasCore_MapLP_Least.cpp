// Conversion of points between mapping modes, in its simplest sound form
// until the canvas mapping is built: through twips, in 32-bit integers, each
// multiplication before its division.
#include "canvas/CFOPCanvasCore.h"

namespace {

// The screen's pixels per inch, read once.
int ScreenPixelsPerInch(BOOL bVertical)
{
    static int s_dpi[2] = {0, 0};
    if (!s_dpi[0]) {
        HDC hdc = ::CreateCompatibleDC(nullptr);
        s_dpi[0] = ::GetDeviceCaps(hdc, LOGPIXELSX);
        s_dpi[1] = ::GetDeviceCaps(hdc, LOGPIXELSY);
        ::DeleteDC(hdc);
        for (int& d : s_dpi)
            if (d == 0)
                d = 1;
    }
    return s_dpi[bVertical ? 1 : 0];
}

int MapModeToTwips(int nMode, int v, BOOL bVertical)
{
    switch (nMode) {
    case MM_TEXT:
        return v * 1440 / ScreenPixelsPerInch(bVertical);
    case MM_LOMETRIC:
        return v * 1440 / 254;
    case MM_HIMETRIC:
        return v * 1440 / 2540;
    case MM_LOENGLISH:
        return v * 1440 / 100;
    case MM_HIENGLISH:
        return v * 1440 / 1000;
    default:
        return v;
    }
}

int TwipsToMapMode(int nMode, int v, BOOL bVertical, int nLogExt, int nViewExt)
{
    switch (nMode) {
    case MM_TEXT:
        return v * ScreenPixelsPerInch(bVertical) / 1440;
    case MM_LOMETRIC:
        return v * 254 / 1440;
    case MM_HIMETRIC:
        return v * 2540 / 1440;
    case MM_LOENGLISH:
        return v * 100 / 1440;
    case MM_HIENGLISH:
        return v * 1000 / 1440;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        v = v * ScreenPixelsPerInch(bVertical) / 1440;
        return nViewExt ? v * nLogExt / nViewExt : v;
    default:
        return v;
    }
}

} // namespace

int CFOPCanvasCore::FOLPtoMapLP(int nMapMode, int& x, int& y)
{
    if (nMapMode == m_nMapMode || nMapMode == MM_ISOTROPIC || nMapMode == MM_ANISOTROPIC)
        return 0;
    x = TwipsToMapMode(m_nMapMode, MapModeToTwips(nMapMode, x, FALSE), FALSE, m_szLogExtents.cx, m_szViewExtents.cx);
    y = TwipsToMapMode(m_nMapMode, MapModeToTwips(nMapMode, y, TRUE), TRUE, m_szLogExtents.cy, m_szViewExtents.cy);
    return 1;
}
