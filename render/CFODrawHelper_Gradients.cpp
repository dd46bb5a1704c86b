#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"
#include "geometry/FOPMath.h"

namespace {
const double kFiveDegrees = 0.08726646259971647;

// A screen of fewer than 8 bits that is not a palette device shows no
// gradient worth drawing: the fills paint their first colour instead.
bool LowColourScreen()
{
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return false;
    bool low = !(::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) &&
               ::GetDeviceCaps(screen, PLANES) * ::GetDeviceCaps(screen, BITSPIXEL) < 8;
    ::ReleaseDC(nullptr, screen);
    return low;
}

void SolidFill(CDC* dc, const CRect& rect, COLORREF colour)
{
    CBrush brush(colour);
    dc->FillRect(&rect, &brush);
}

void ProxyFill(CDC* dc, CRect rect, COLORREF colour)
{
    CBrush brush(colour);
    VxDraw()->GDIFillRect(dc, &rect, &brush);
}

int Clip255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Running colour of the band routines: channels as doubles, advanced by a
// per-channel slope.
struct ColourRamp
{
    double r, g, b, dr, dg, db;
    ColourRamp(COLORREF c1, COLORREF c2, double length)
        : r(GetRValue(c1)), g(GetGValue(c1)), b(GetBValue(c1)), dr((GetRValue(c2) - r) / length),
          dg((GetGValue(c2) - g) / length), db((GetBValue(c2) - b) / length)
    {
    }
    double MaxSlope() const
    {
        double m = std::fabs(dr);
        if (std::fabs(dg) > m)
            m = std::fabs(dg);
        if (std::fabs(db) > m)
            m = std::fabs(db);
        return m;
    }
    COLORREF Colour() const { return RGB(Clip255(int(r)), Clip255(int(g)), Clip255(int(b))); }
    void Advance(double steps)
    {
        r += steps * dr;
        g += steps * dg;
        b += steps * db;
    }
};

// The slanted staircase fills; mirrored runs the staircase to the right.
void AngleBands(CDC* dc, const CRect& rc, COLORREF c1, COLORREF c2, int angle, bool mirrored)
{
    if (LowColourScreen()) {
        CFODrawHelper::PaintRect(dc, rc, c1);
        return;
    }
    const double a = std::fabs(std::fmod(angle * 0.017453292519943295, kHalfPi));
    if (a < kFiveDegrees) {
        CFODrawHelper::FillGradient2(dc, rc, c1, c2, 1, 0, 0);
        return;
    }
    if (kHalfPi - a < kFiveDegrees) {
        CFODrawHelper::FillGradient2(dc, rc, c1, c2, 0, 0, 0);
        return;
    }
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    const double w = R - L, h = B - T;
    const double diag = std::sqrt(w * w + h * h);
    if (diag <= 0.0)
        return;
    const double phi = std::asin(h / diag);
    const double length = diag * std::cos(a - phi) * 1.2;
    ColourRamp ramp(c1, c2, length);
    const double m = ramp.MaxSlope();
    if (w * std::cos(a) < 1.1) {
        CFODrawHelper::FillGradient2(dc, rc, c1, c2, 0, 0, 0);
        return;
    }
    if (h * std::sin(a) < 1.1) {
        CFODrawHelper::FillGradient2(dc, rc, c1, c2, 1, 0, 0);
        return;
    }
    if (m < 2.0 / length) {
        ProxyFill(dc, rc, c1);
        return;
    }
    const double S = 2.0 * (1.0 / m > 1.0 ? 1.0 / m : 1.0);
    const int dx = int(S / std::sin(a) + 0.5);
    const int dy = int(S / std::cos(a) + 0.5);
    if (dx <= 0 || dy <= 0)
        return;
    CFOPVisualProxy* proxy = VxDraw();
    for (int j = 0; j == 0 || (j - 1) * S < length; ++j) {
        CBrush brush(ramp.Colour());
        int x = mirrored ? L : R;
        int y0 = T + j * dx, y1 = y0 + dx;
        for (;;) {
            // Blocks are cut to the rectangle: the staircase overhangs it.
            CRect block(mirrored ? x : x - dy, y0, mirrored ? x + dy : x, y1);
            CRect part;
            if (part.IntersectRect(&block, &rc))
                proxy->GDIFillRect(dc, &part, &brush);
            x += mirrored ? dy : -dy;
            y0 -= dx;
            y1 -= dx;
            if (y1 < T || (mirrored ? x >= R : x <= L))
                break;
        }
        ramp.Advance(S);
    }
}
}

void CFODrawHelper::FillGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int vertical)
{
    VxDraw()->GradientFillXExt(dc, &rect, c1, c2, vertical);
}

void CFODrawHelper::FillGradientExt(CDC* dc, const CRect& rect, const COLORREF& c1, const COLORREF& c2,
                                    int vertical)
{
    if (c1 == c2) {
        SolidFill(dc, rect, c1);
        return;
    }
    CFOPVisualProxy* proxy = VxDraw();
    const int width = rect.Width(), height = rect.Height();
    for (int i = 0; i < 64; ++i) {
        const int j = 64 - i;
        CRect band;
        if (vertical)
            band.SetRect(rect.left, rect.bottom - ((height * (i + 1)) >> 6), rect.right,
                         rect.bottom - ((height * i) >> 6));
        else
            band.SetRect(rect.left + ((width * i) >> 6), rect.top, rect.left + ((width * (i + 1)) >> 6),
                         rect.bottom);
        if (vertical ? band.top == band.bottom : band.left == band.right)
            continue;
        COLORREF c = RGB(((GetRValue(c1) * i + GetRValue(c2) * j) >> 6) & 0xFF,
                         ((GetGValue(c1) * i + GetGValue(c2) * j) >> 6) & 0xFF,
                         ((GetBValue(c1) * i + GetBValue(c2) * j) >> 6) & 0xFF);
        CBrush brush(c);
        proxy->GDIFillRect(dc, &band, &brush);
    }
}

void CFODrawHelper::FillGradient2(CDC* dc, CRect rect, const COLORREF& c1, const COLORREF& c2, int vertical,
                                  int startPercent, int endPercent)
{
    if (c1 == c2) {
        SolidFill(dc, rect, c1);
        return;
    }
    // Each end band takes the colour of the gradient end it touches.
    if (startPercent > 0) {
        CRect band = rect;
        if (vertical) {
            band.bottom = band.top + rect.Height() * startPercent / 100;
            rect.top = band.bottom;
        } else {
            band.right = band.left + rect.Width() * startPercent / 100;
            rect.left = band.right;
        }
        SolidFill(dc, band, vertical ? c2 : c1);
    }
    if (endPercent > 0) {
        CRect band = rect;
        if (vertical) {
            band.top = band.bottom - rect.Height() * endPercent / 100;
            rect.bottom = band.top;
        } else {
            band.left = band.right - rect.Width() * endPercent / 100;
            rect.right = band.left;
        }
        SolidFill(dc, band, vertical ? c1 : c2);
    }
    if (startPercent + endPercent <= 100)
        VxDraw()->GradientFillXExt(dc, &rect, c2, c1, vertical);
}

void CFODrawHelper::FillCenterGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int vertical)
{
    if (LowColourScreen()) {
        PaintRect(dc, rect, c1);
        return;
    }
    CRect first = rect, second = rect;
    if (vertical) {
        first.bottom = second.top = rect.top + rect.Height() / 2;
        FillGradient2(dc, first, c1, c2, 1, 0, 0);
        FillGradient2(dc, second, c2, c1, 1, 0, 0);
    } else {
        first.right = second.left = rect.left + rect.Width() / 2;
        FillGradient2(dc, first, c1, c2, 0, 0, 0);
        FillGradient2(dc, second, c2, c1, 0, 0, 0);
    }
}

void CFODrawHelper::FBFill4ColorsGradient(CDC* dc, CRect rect, COLORREF c1, COLORREF c2, COLORREF c3,
                                          COLORREF c4, int vertical, int percent)
{
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    CRect first = rect, second = rect;
    if (vertical)
        first.bottom = second.top = rect.top + rect.Height() * percent / 100;
    else
        first.right = second.left = rect.left + rect.Width() * percent / 100;
    FillGradient2(dc, first, c1, c2, vertical, 0, 0);
    FillGradient2(dc, second, c3, c4, vertical, 0, 0);
}

void CFODrawHelper::GradientCaption(CDC* dc, CRect* rect, int steps, COLORREF c1, COLORREF c2)
{
    if (!rect)
        return;
    const int width = rect->Width();
    const int n = steps < width ? steps : width;
    if (n < 1)
        return;
    const int first[3] = {GetRValue(c1), GetGValue(c1), GetBValue(c1)};
    const int last[3] = {GetRValue(c2), GetGValue(c2), GetBValue(c2)};
    int value[3], step[3];
    for (int k = 0; k < 3; ++k) {
        value[k] = first[k] * 256;
        step[k] = ((last[k] - first[k]) * 256) / n;
    }
    const int bandWidth = width / n;
    int x = rect->left;
    for (int i = 0; i < n; ++i) {
        const int right = i == n - 1 ? rect->right : x + bandWidth;
        for (int k = 0; k < 3; ++k) {
            const int stop = last[k] * 256;
            if (step[k] > 0 ? value[k] > stop : value[k] < stop)
                value[k] = stop;
        }
        PaintRect(dc, x, rect->top, right - x + 1, rect->Height(),
                  RGB(value[0] / 256, value[1] / 256, value[2] / 256));
        for (int k = 0; k < 3; ++k)
            value[k] += step[k];
        x = right;
    }
}

void CFODrawHelper::FillAngleGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    if (LowColourScreen()) {
        PaintRect(dc, rect, c1);
        return;
    }
    VxDraw()->FillAngleGradient(dc, rect, c1, c2, angle);
}

void CFODrawHelper::FillAngleGradient2(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    AngleBands(dc, rect, c1, c2, angle, false);
}

void CFODrawHelper::FillAngleGradientExt(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    if (LowColourScreen()) {
        PaintRect(dc, rect, c1);
        return;
    }
    VxDraw()->FillAngleGradientExt(dc, rect, c1, c2, angle);
}

void CFODrawHelper::FillAngleGradientExt2(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    AngleBands(dc, rect, c1, c2, angle, true);
}

void CFODrawHelper::FillVercorGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, UINT type)
{
    if (LowColourScreen()) {
        PaintRect(dc, rect, c1);
        return;
    }
    if (type <= 5)
        VxDraw()->FillVertorGradientExt(dc, &rect, c1, c2, type);
}

void CFODrawHelper::FillVercorGradientExt(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, UINT type)
{
    if (LowColourScreen()) {
        PaintRect(dc, rect, c1);
        return;
    }
    PaintRect(dc, rect, c1);
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int width = R - L, height = B - T;
    const int n = width > height ? width : height;
    if (n <= 0)
        return;
    ColourRamp ramp(c1, c2, n);
    const double m = ramp.MaxSlope();
    double v = n;
    if (m >= 1.0 / n) {
        v = std::floor(1.0 / m);
        if (v < 1.0)
            v = 1.0;
    }
    int step = 3 * int(v);
    if (step < 3)
        step = 3;
    if (n < 70)
        step = 1;
    const int count = n / step;
    HGDIOBJ oldPen = nullptr;
    if (type == 6)
        oldPen = ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_PEN));
    CFOPVisualProxy* proxy = VxDraw();
    for (int i = 0; i < count; ++i) {
        const int a = width * i / count, b = height * i / count;
        const COLORREF c = ramp.Colour();
        CBrush brush(c);
        CRect r1, r2;
        switch (type) {
        case 1:
            r1.SetRect(R - 2 * a, T, R - a, B - b);
            r2.SetRect(L, B - 2 * b, R - a, B - b);
            break;
        case 2:
            r1.SetRect(L + a, T, L + 2 * a, B - b);
            r2.SetRect(L + a, B - 2 * b, R, B - b);
            break;
        case 3:
            r1.SetRect(L + a, T + b, L + 2 * a, B);
            r2.SetRect(L + a, T + b, R, T + 2 * b);
            break;
        case 4:
            r1.SetRect(L, T + b, R - a, T + 2 * b);
            r2.SetRect(R - 2 * a, T + b, R - a, B);
            break;
        case 5:
        case 6: {
            const int sx = width * i / (2 * count), sy = height * i / (2 * count);
            r1.SetRect(L + sx, T + sy, R - sx, B - sy);
            break;
        }
        default:
            break;
        }
        if (type >= 1 && type <= 4) {
            proxy->GDIFillRect(dc, &r1, &brush);
            proxy->GDIFillRect(dc, &r2, &brush);
        } else if (type == 5) {
            proxy->GDIFillRect(dc, &r1, &brush);
        } else if (type == 6) {
            PaintEllipse(dc, r1.left, r1.top, r1.Width(), r1.Height(), c);
        }
        ramp.Advance(step);
    }
    if (type == 6)
        ::SelectObject(dc->m_hDC, oldPen);
}

void CFODrawHelper::FillNewAngleGradient(CDC* dc, const CRect& rect, const COLORREF& c1, const COLORREF& c2,
                                         int angle)
{
    if (c1 == c2) {
        SolidFill(dc, rect, c1);
        return;
    }
    switch (angle) {
    case 0:
    case 360:
        FillGradient2(dc, rect, c1, c2, 0, 0, 0);
        return;
    case 180:
        FillGradient2(dc, rect, c2, c1, 0, 0, 0);
        return;
    case 90:
        FillGradient2(dc, rect, c1, c2, 1, 0, 0);
        return;
    case 270:
        FillGradient2(dc, rect, c2, c1, 1, 0, 0);
        return;
    default:
        break;
    }
    const int w = rect.Width(), h = rect.Height();
    const int k = int(std::cos((angle + 180) * 0.01745329251988889) * h);
    const int span = std::abs(k) + w;
    const int base = k > 0 ? -k : 0;
    // The parallelograms overhang the rectangle on both sides.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&rect);
    HGDIOBJ oldPen = ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_PEN));
    CFOPVisualProxy* proxy = VxDraw();
    for (int i = 0; i < 64; ++i) {
        const int x0 = ((i * span) >> 6) + base, x1 = (((i + 1) * span) >> 6) + base;
        if (x0 == x1)
            continue;
        CBrush brush(RGB((GetRValue(c1) * (64 - i) + GetRValue(c2) * i) >> 6,
                         (GetGValue(c1) * (64 - i) + GetGValue(c2) * i) >> 6,
                         (GetBValue(c1) * (64 - i) + GetBValue(c2) * i) >> 6));
        POINT pts[4] = {{x0, 0}, {x1, 0}, {x1 + k, h}, {x0 + k, h}};
        for (POINT& p : pts) {
            p.x += rect.left;
            p.y += rect.top;
        }
        HGDIOBJ oldBrush = ::SelectObject(dc->m_hDC, brush.m_hObject);
        proxy->GDIPolygon(dc, pts, 4);
        ::SelectObject(dc->m_hDC, oldBrush);
    }
    ::SelectObject(dc->m_hDC, oldPen);
    dc->RestoreDC(saved);
}

void CFODrawHelper::FillGradientWithType(CDC* dc, CRect rect, COLORREF c1, COLORREF c2, int type, CRgn* clip)
{
    const BOOL printing = dc->IsPrinting();
    int saved = 0;
    if (!printing) {
        ::LPtoDP(dc->m_hAttribDC, reinterpret_cast<POINT*>(&rect), 2);
        saved = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
    }
    if (clip)
        dc->SelectClipRgn(clip, RGN_AND);
    const bool ok = type >= 16 && type <= 19 && VxDraw()->IsGradientOK(dc);
    switch (type) {
    case 0: FillGradient2(dc, rect, c1, c2, 1); break;
    case 1: FillGradient2(dc, rect, c2, c1, 1); break;
    case 2: FillGradient2(dc, rect, c1, c2, 0); break;
    case 3: FillGradient2(dc, rect, c2, c1, 0); break;
    case 4: FillCenterGradient(dc, rect, c1, c2, 1); break;
    case 5: FillCenterGradient(dc, rect, c2, c1, 1); break;
    case 6: FillCenterGradient(dc, rect, c1, c2, 0); break;
    case 7: FillCenterGradient(dc, rect, c2, c1, 0); break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: FillVercorGradient(dc, rect, c1, c2, UINT(type - 7)); break;
    case 13: FillVercorGradient(dc, rect, c2, c1, 5); break;
    case 14: FillVercorGradientExt(dc, rect, c1, c2, 6); break;
    case 15: FillVercorGradientExt(dc, rect, c2, c1, 6); break;
    case 16:
        if (ok)
            FillAngleGradientExt(dc, rect, c1, c2, 45);
        else
            FillAngleGradientExt(dc, rect, c2, c1, 45);
        break;
    case 17:
        if (ok)
            FillAngleGradientExt(dc, rect, c1, c2, -45);
        else
            FillAngleGradient2(dc, rect, c1, c2, 45);
        break;
    case 18:
        if (ok)
            FillAngleGradientExt(dc, rect, c2, c1, 45);
        else
            FillAngleGradientExt2(dc, rect, c1, c2, 45);
        break;
    case 19:
        if (ok)
            FillAngleGradientExt(dc, rect, c2, c1, -45);
        else
            FillAngleGradient2(dc, rect, c2, c1, 45);
        break;
    default:
        break;
    }
    if (clip)
        dc->SelectClipRgn(nullptr);
    if (!printing)
        dc->RestoreDC(saved);
}
