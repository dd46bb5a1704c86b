#include "render/FOGlobalData.h"

#include <cmath>
#include <cstdlib>

namespace {

double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

BYTE ToByte(double v)
{
    const double c = std::floor(v * 255 + 0.5);
    return static_cast<BYTE>(c > 0 ? (c < 255 ? c : 255) : 0);   // NaN gives 0
}

} // namespace

void FO_GLOBAL::ConvertFromRGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const double lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    const double l = (hi + lo) / 2;
    double h = 0, s = 0;
    if (hi != lo) {
        const double d = hi - lo;
        s = l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
        if (hi == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (hi == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    if (hue)
        *hue = h;
    if (saturation)
        *saturation = s;
    if (lightness)
        *lightness = l;
}

COLORREF FO_GLOBAL::ConvertFromHLStoRGB1(double hue, double lightness, double saturation)
{
    double r = lightness, g = lightness, b = lightness;
    if (saturation != 0) {
        const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
        const double p = 2 * lightness - q;
        r = HueToChannel(p, q, hue + 1.0 / 3);
        g = HueToChannel(p, q, hue);
        b = HueToChannel(p, q, hue - 1.0 / 3);
    }
    return RGB(ToByte(r), ToByte(g), ToByte(b));
}

void FOP_ITOT_S(long value, char* buffer, unsigned int size, int radix)
{
    if (!buffer || !size)
        return;
    char text[36];   // radix 2 and a sign
    _ltoa(value, text, radix);
    lstrcpynA(buffer, text, static_cast<int>(size));
}
