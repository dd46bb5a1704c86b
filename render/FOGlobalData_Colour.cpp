// The library's colour arithmetic. Channels run from 0 to 255 and a colour
// is red + 256 * green + 65536 * blue; integer channels truncate.
#include "render/FOGlobalData.h"

#include "render/CFODrawHelper.h"

#include <cmath>

namespace {

double Max3(double a, double b, double c)
{
    return a > b ? (a > c ? a : c) : (b > c ? b : c);
}

double Min3(double a, double b, double c)
{
    return a < b ? (a < c ? a : c) : (b < c ? b : c);
}

// x * 255 truncated into a channel; NaN gives 0.
BYTE TruncChannel(double x)
{
    const double c = x * 255;
    return static_cast<BYTE>(c > 0 ? (c < 255 ? c : 255) : 0);
}

// x * 255 + 0.5 truncated into a channel; NaN gives 0.
BYTE RoundChannel(double x)
{
    const double c = x * 255 + 0.5;
    return static_cast<BYTE>(c > 0 ? (c < 255 ? c : 255) : 0);
}

// The sector hue (0 to 6, may be negative) of channels from 0 to 1.
double SectorHue(double r, double g, double b, double hi, double d)
{
    if (hi == r)
        return (g - b) / d;
    if (hi == g)
        return 2 + (b - r) / d;
    return 4 + (r - g) / d;
}

} // namespace

COLORREF FO_GLOBAL::ConvertAlphaValue(COLORREF colour, int percent)
{
    return CFODrawHelper::FBPixelAlpha(colour, percent);
}

COLORREF FO_GLOBAL::ConvertAlphaValue(COLORREF colour1, COLORREF colour2, int percent)
{
    // Percentages outside 0 to 100 run past either colour; channels clamp.
    auto mix = [percent](int a, int b) {
        const int v = (b * (100 - percent) + a * percent) / 100;
        return v < 0 ? 0 : (v > 255 ? 255 : v);
    };
    return RGB(mix(GetRValue(colour1), GetRValue(colour2)), mix(GetGValue(colour1), GetGValue(colour2)),
               mix(GetBValue(colour1), GetBValue(colour2)));
}

COLORREF FO_GLOBAL::ConvertAlphaValue(COLORREF colour, double fRed, double fGreen, double fBlue)
{
    return CFODrawHelper::FBPixelAlpha(colour, fRed, fGreen, fBlue);
}

COLORREF FO_GLOBAL::CMYKtoRGB(double c, double m, double y, double k)
{
    auto channel = [k](double x) {
        const float fk = float(k);
        const float v = (1.0f - (float(x) * (1.0f - fk) + fk)) * 255.0f;
        return v > 0 ? (v < 255 ? int(v) : 255) : 0;
    };
    return RGB(channel(c), channel(m), channel(y));
}

void FO_GLOBAL::RGBtoCMYK(const COLORREF& colour, double& c, double& m, double& y, double& k)
{
    c = 1.0 - GetRValue(colour) / 255.0;
    m = 1.0 - GetGValue(colour) / 255.0;
    y = 1.0 - GetBValue(colour) / 255.0;
    k = Min3(c, m, y);
    if (k > 1.0)
        k = 1.0;
    if (k == 1.0) {
        c = m = y = 0;
        return;
    }
    c = (c - k) / (1.0 - k);
    m = (m - k) / (1.0 - k);
    y = (y - k) / (1.0 - k);
}

double FO_GLOBAL::ConvertFromHueToRGB(double m1, double m2, double hue)
{
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    if (6 * hue < 1)
        return m1 + (m2 - m1) * 6 * hue;
    if (2 * hue < 1)
        return m2;
    if (3 * hue < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
    return m1;
}

int FO_GLOBAL::ConvertFromHueToRGB(float m1, float m2, float hue)
{
    if (hue > 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    float v = m1;
    if (hue < 60)
        v = m1 + (m2 - m1) * hue / 60;
    else if (hue < 180)
        v = m2;
    else if (hue < 240)
        v = m1 + (m2 - m1) * (240 - hue) / 60;
    return TruncChannel(v);
}

COLORREF FO_GLOBAL::ConvertFromHLStoRGB1(double hue, double lightness, double saturation)
{
    if (saturation == 0) {
        const BYTE grey = TruncChannel(lightness);
        return RGB(grey, grey, grey);
    }
    const double m2 =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    return RGB(TruncChannel(ConvertFromHueToRGB(m1, m2, hue + 1.0 / 3)), TruncChannel(ConvertFromHueToRGB(m1, m2, hue)),
               TruncChannel(ConvertFromHueToRGB(m1, m2, hue - 1.0 / 3)));
}

COLORREF FO_GLOBAL::ConvertFromHLStoRGB2(double hue, double lightness, double saturation)
{
    if (saturation == 0) {
        const BYTE grey = TruncChannel(lightness);
        return RGB(grey, grey, grey);
    }
    const float l = float(lightness), s = float(saturation), h = float(hue);
    const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
    const float m1 = 2 * l - m2;
    return RGB(ConvertFromHueToRGB(m1, m2, h + 120), ConvertFromHueToRGB(m1, m2, h),
               ConvertFromHueToRGB(m1, m2, h - 120));
}

void FO_GLOBAL::ConvertFromRGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double hi = Max3(r, g, b), lo = Min3(r, g, b);
    const double l = (hi + lo) / 2;
    double h = 0, s = 0;
    if (hi != lo) {
        const double d = hi - lo;
        s = l < 0.5 ? d / (hi + lo) : d / (2 - hi - lo);
        h = SectorHue(r, g, b, hi, d) / 6;
        if (h < 0)
            h += 1;
    }
    if (hue)
        *hue = h;
    if (saturation)
        *saturation = s;
    if (lightness)
        *lightness = l;
}

void FO_GLOBAL::ConvertFromRGBtoHSV(COLORREF color, double* hue, double* saturation, double* value)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double hi = Max3(r, g, b), lo = Min3(r, g, b);
    double h = -1, s = 0;
    if (hi > 0) {
        const double d = hi - lo;
        s = d / hi;
        h = d == 0 ? 1 : SectorHue(r, g, b, hi, d);
        h *= 60;
        if (h < 0)
            h += 360;
    }
    if (hue)
        *hue = h;
    if (saturation)
        *saturation = s;
    if (value)
        *value = hi;
}

COLORREF FO_GLOBAL::ConvertFromHSVtoRGB(double hue, double saturation, double value)
{
    if (saturation == 0)
        return RGB(RoundChannel(value), RoundChannel(value), RoundChannel(value));
    const double h = hue / 60;
    const double i = std::floor(h);
    const double f = h - i;
    const double p = value * (1 - saturation);
    const double q = value * (1 - f * saturation);
    const double t = value * (1 - (1 - f) * saturation);
    double r, g, b;
    switch (static_cast<int>(i)) {
    case 0: r = value, g = t, b = p; break;
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    default: r = value, g = p, b = q; break;
    }
    return RGB(RoundChannel(r), RoundChannel(g), RoundChannel(b));
}

COLORREF FO_GLOBAL::FixColor(COLORREF c1, COLORREF c2, double factor, int weight1, int weight2)
{
    const int n = weight1 + weight2;
    if (n == 0)
        return 0;
    auto mix = [&](int a, int b) { return (a * weight1 + b * weight2) / n; };
    const COLORREF mixed =
        RGB(mix(GetRValue(c1), GetRValue(c2)), mix(GetGValue(c1), GetGValue(c2)), mix(GetBValue(c1), GetBValue(c2)));
    double h1, s1, v1, h2, s2, v2;
    ConvertFromRGBtoHSV(mixed, &h1, &s1, &v1);
    ConvertFromRGBtoHSV(c2, &h2, &s2, &v2);
    COLORREF result = ConvertFromHSVtoRGB(h1, (weight1 * s1 + weight2 * s2) / n, v2);
    if (factor != 1.0) {
        double hue, saturation, lightness;
        ConvertFromRGBtoHSL(result, &hue, &saturation, &lightness);
        lightness *= factor;
        if (lightness > 1.0)
            lightness = 1.0;
        result = ConvertFromHLStoRGB1(hue, lightness, saturation);
    }
    return result;
}
