// The colours of the library's own look, the gripper brushes and the HSV
// colour arithmetic they rest on.
#include "render/FOGlobalData.h"

#include <cmath>

namespace {
// x in 0 to 1 as a channel, rounded.
BYTE ChannelOf(double x)
{
    const double c = x * 255 + 0.5;
    return static_cast<BYTE>(c > 0 ? (c < 255 ? c : 255) : 0);   // NaN gives 0
}
} // namespace

void FOEnableXPStyle(const int& bEnable)
{
    gfxData.m_bXPStyle = bEnable;
}

void FOEnableGradientBar(const int& bEnable)
{
    gfxData.m_bGradientBar = bEnable;
}

void FO_GLOBAL::UpdateThemeColours()
{
    const COLORREF face = m_clrBtnFace;
    m_clrThemeHot = RGB(GetRValue(face) * 730 / 1000, GetGValue(face) * 760 / 1000, GetBValue(face) * 890 / 1000);
    double hue, saturation, lightness;
    ConvertFromRGBtoHSL(face, &hue, &saturation, &lightness);
    m_clrThemeBarFace = lightness <= 0.9 ? ConvertFromHLStoRGB1(hue, lightness * 1.03, saturation) : face;
    m_clrThemeBack1 = FixColor(face, face, 0.93, 2, 1);
    m_clrThemeBack = FixColor(face, ::GetSysColor(COLOR_WINDOW), 1.03, 1, 1);
    m_clrThemeBack2 = m_clrThemeBack;
    m_clrThemeLight = 0xFCFAF7;
    m_clrThemeDark = 0x8E8E8E;
    InitGUIType(m_nGUIType);
}

void FO_GLOBAL::InitGUIType(const FO_GUI_TYPE& nType)
{
    struct Look
    {
        COLORREF hot, mixLight, mixWindow, light, dark;
    };
    static const Look kLooks[4] = {
        {0xFFFFFF, 0xE8E8E8, 0xFBFBFB, 0xEBEBEB, 0xB7AFAC},
        {0x8DCEFF, 0xFFEEE2, 0xFFEEE2, 0xFCFAF7, 0xD99D6F},
        {0x8DCEFF, 0xE0D8D3, 0xFBFBFB, 0xFCFAF7, 0xB7AFAC},
        {0xDBCBCB, 0xECE2E1, 0xECE2E1, 0xFCFAF7, 0x947C7C},
    };
    m_nGUIType = nType;
    if (nType < 0 || nType > 3)
        return;
    const Look& look = kLooks[nType];
    m_clrThemeHot = look.hot;
    m_clrThemeBack1 = look.mixLight;
    m_clrThemeBack = m_clrThemeBack2 = look.mixWindow;
    m_clrThemeLight = look.light;
    m_clrThemeDark = look.dark;
}

void FO_GLOBAL::CreateValidateBrush()
{
    // Monochrome bitmap rows are word aligned.
    static const WORD kRows[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    static const WORD kColumns[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    auto remake = [](CBrush& brush, const WORD* rows) {
        brush.DeleteObject();
        CBitmap bmp;
        if (bmp.CreateBitmap(8, 8, 1, 1, rows))
            brush.CreatePatternBrush(&bmp);   // the brush keeps its own copy
    };
    remake(m_brValidate, kRows);
    remake(m_brValidateColumns, kColumns);
}

void FO_GLOBAL::ConvertFromRGBtoHSV(COLORREF color, double* hue, double* saturation, double* value)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const double lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    double h = -1, s = 0;
    if (hi > 0) {
        const double d = hi - lo;
        s = d / hi;
        if (d == 0)
            h = 1;
        else if (hi == r)
            h = (g - b) / d;
        else if (hi == g)
            h = 2 + (b - r) / d;
        else
            h = 4 + (r - g) / d;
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
        return RGB(ChannelOf(value), ChannelOf(value), ChannelOf(value));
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
    return RGB(ChannelOf(r), ChannelOf(g), ChannelOf(b));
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
