// Least body of the unit converter (model/CFOScaleUint.h) until the data
// model builds its own.
#include "model/CFOScaleUint.h"

double CFOScaleUint::ConvertLogPointTo(int nUnit, long nPixels, BOOL bVertical)
{
    if (nUnit != Millimetre)
        return double(nPixels);
    HDC hdc = ::GetDC(nullptr);
    const int nPerInch = hdc ? ::GetDeviceCaps(hdc, bVertical ? LOGPIXELSY : LOGPIXELSX) : 96;
    if (hdc)
        ::ReleaseDC(nullptr, hdc);
    const float fInch = 25.4f;
    return double(nPixels) / double(nPerInch > 0 ? nPerInch : 96) * double(fInch);
}
