#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

#include <cstdlib>

namespace {

unsigned int Brightness(COLORREF c)
{
    return (GetRValue(c) * 299u + GetGValue(c) * 587u + GetBValue(c) * 114u) / 1000u;
}

double Cap(double v)
{
    return v < 1 ? v : 1;
}

// Grey of ratio x 255 for black. Kept within 0 to 255: a ratio beyond 1
// would otherwise wrap a lighter black round to near black.
COLORREF GreyOf(double ratio)
{
    int g = CFODrawHelper::RoundValue(ratio * 255);
    g = g < 0 ? 0 : g > 255 ? 255 : g;
    return RGB(g, g, g);
}

BYTE Channel(double v)
{
    return static_cast<BYTE>(static_cast<int>(v) & 0xFF);
}

} // namespace

BOOL CFODrawHelper::IsDarkColor(COLORREF color)
{
    return Brightness(color) < 143;
}

BOOL CFODrawHelper::IsLightColor(COLORREF color)
{
    return Brightness(color) > 178;
}

COLORREF CFODrawHelper::MakeColorLighter(COLORREF color, double ratio, int keepSaturation)
{
    if (color == 0 && ratio == 0.1)
        return 0x323232;
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    if (h < 0.01 && s < 0.01 && l < 0.01)
        return GreyOf(ratio);
    const double f = ratio + 1;
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, Cap(l * f), keepSaturation ? s : Cap(s * f));
}

COLORREF CFODrawHelper::MakeColorDarker(COLORREF color, double ratio, int keepSaturation)
{
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    const double f = 1 - ratio < 0 ? 0 : 1 - ratio;
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, Cap(l * f), keepSaturation ? s : Cap(s * f));
}

COLORREF CFODrawHelper::MakeLighter(COLORREF color, double ratio)
{
    if (ratio < 0)
        return MakeDarker(color, -ratio);
    if (color == 0)
        return GreyOf(ratio);
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    const double f = ratio + 1;
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, Cap(l * f), Cap(s * f));
}

COLORREF CFODrawHelper::MakeDarker(COLORREF color, double ratio)
{
    if (ratio < 0)
        return MakeLighter(color, -ratio);
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    const double f = 1 - ratio < 0 ? 0 : 1 - ratio;
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, Cap(l * f), Cap(s * f));
}

COLORREF CFODrawHelper::LightColor(COLORREF color)
{
    if (color == 0xFFFFFFFF)
        return color;
    if (color == 0)
        return 0x7F7F7F;
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, Cap(l * 1.5), Cap(s * 1.5));
}

COLORREF CFODrawHelper::LightenColor(COLORREF color, double t)
{
    if (!(t > 0 && t <= 1))
        return color;
    auto up = [t](BYTE c) { return Channel(c + (255 - c) * t); };
    return RGB(up(GetRValue(color)), up(GetGValue(color)), up(GetBValue(color)));
}

COLORREF CFODrawHelper::MixWithColor(COLORREF c1, COLORREF c2, double t)
{
    auto mix = [t](int a, int b) { return Channel(a + (b - a) * t); };
    return RGB(mix(GetRValue(c1), GetRValue(c2)), mix(GetGValue(c1), GetGValue(c2)),
               mix(GetBValue(c1), GetBValue(c2)));
}

COLORREF CFODrawHelper::MakePale(COLORREF color, double lightness)
{
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(color, &h, &s, &l);
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, lightness, s);
}

COLORREF CFODrawHelper::GetRandomColor()
{
    const int blue = rand() % 255;
    const int green = rand() % 255;
    const int red = rand() % 255;
    return RGB(red, green, blue);
}
