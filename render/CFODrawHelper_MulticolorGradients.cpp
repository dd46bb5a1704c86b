// Multicolour band and ring gradients, the two-segment gradient and the
// described gradient (FOPGradient) drawn as solid rotated polygons.
#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"

namespace {
int GammaChannel(int c, BOOL bGamma, double gamma)
{
    return bGamma ? int(std::pow(c * 0.00392156862745098, gamma) * 255.0) : c;
}

// Colour at weight t of a (1 - t of b); each product truncated on its own.
COLORREF MixWeight(COLORREF a, COLORREF b, double t, BOOL bGamma, double gamma)
{
    const double u = 1.0 - t;
    auto ch = [&](int ca, int cb) { return GammaChannel(int(ca * t) + int(cb * u), bGamma, gamma); };
    return RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)), ch(GetBValue(a), GetBValue(b)));
}

// Step j of a run of n steps from a to b; a run without steps is a.
COLORREF MixStep(COLORREF a, COLORREF b, int j, int n, BOOL bGamma, double gamma)
{
    return MixWeight(a, b, n == 0 ? 1.0 : 1.0 - double(j) / n, bGamma, gamma);
}

void FillSolid(HDC hDC, int l, int t, int r, int b, COLORREF c)
{
    HBRUSH brush = ::CreateSolidBrush(c);
    const RECT rc = {l, t, r, b};
    ::FillRect(hDC, &rc, brush);
    ::DeleteObject(brush);
}

void LinearBands(HDC hDC, const RECT& rect, const COLORREF* colours, int n, BOOL bGamma, double gamma, bool vertical)
{
    if (!colours || n < 2)
        return;
    const int lo = vertical ? rect.top : rect.left, hi = vertical ? rect.bottom : rect.right;
    const int a0 = vertical ? rect.left + 1 : rect.top + 1, a1 = vertical ? rect.right - 1 : rect.bottom - 1;
    // Without an inner column the clamp below would land outside the rectangle.
    if (hi - lo < 3 || a1 <= a0)
        return;
    const int span = hi - lo - 1;
    const int segment = span / (n - 1);
    auto band = [&](int p0, int p1, COLORREF c) {
        if (vertical)
            FillSolid(hDC, a0, p0, a1, p1, c);
        else
            FillSolid(hDC, p0, a0, p1, a1, c);
    };
    for (int i = 0; i <= n - 2; ++i)
        for (int j = 0; j <= segment; ++j) {
            int p = lo + i * segment + j + 1;
            if (p > hi - 2)
                p = hi - 2;
            band(p, p + 1, MixStep(colours[i], colours[i + 1], j, segment, bGamma, gamma));
        }
    if ((n - 1) * segment < span)
        band(lo + (n - 1) * segment + 1, hi - 1, colours[n - 1]);
}

// Fills the runs of region pixels on one column (row when horizontalRuns).
void FillRuns(HDC hDC, HRGN hRgn, int fixed, int from, int to, bool horizontalRuns, COLORREF c)
{
    HBRUSH brush = nullptr;
    int start = 0;
    bool inside = false;
    for (int k = from; k <= to + 1; ++k) {
        const bool in = k <= to && (horizontalRuns ? ::PtInRegion(hRgn, k, fixed) : ::PtInRegion(hRgn, fixed, k));
        if (in && !inside) {
            start = k;
            inside = true;
        } else if (!in && inside) {
            inside = false;
            if (!brush)
                brush = ::CreateSolidBrush(c);
            const RECT rc = horizontalRuns ? RECT{start, fixed, k, fixed + 1} : RECT{fixed, start, fixed + 1, k};
            ::FillRect(hDC, &rc, brush);
        }
    }
    if (brush)
        ::DeleteObject(brush);
}

void RingEllipse(HDC hDC, int l, int t, int r, int b, COLORREF c)
{
    HPEN pen = ::CreatePen(PS_SOLID, 2, c);
    HGDIOBJ old = ::SelectObject(hDC, pen);
    ::Ellipse(hDC, l, t, r, b);
    ::SelectObject(hDC, old);
    ::DeleteObject(pen);
}

int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

struct Channels
{
    int c[3];
};

Channels Scaled(COLORREF colour, int intensity)
{
    return {{GetRValue(colour) * intensity / 100, GetGValue(colour) * intensity / 100,
             GetBValue(colour) * intensity / 100}};
}

COLORREF ToColour(const Channels& k) { return RGB(Clamp255(k.c[0]), Clamp255(k.c[1]), Clamp255(k.c[2])); }

int AutoSteps(CDC* dc, long extent)
{
    long increment = extent < 50 ? 2 : 4;
    if (dc->IsPrinting())
        increment = extent < 800 ? 10 : 20;
    return int(extent / increment);
}

// Step count of both drawings: the asked count (or one from the extent),
// at least 2, at most the largest channel difference, never 0.
int StepCount(CDC* dc, WORD asked, long extent, const Channels& d)
{
    int steps = asked ? asked : AutoSteps(dc, extent);
    if (steps <= 2)
        steps = 2;
    int most = 0;
    for (int v : d.c)
        most = std::abs(v) > most ? std::abs(v) : most;
    if (most < steps)
        steps = most;
    return steps == 0 ? 1 : steps;
}

// Enlarges w so that the rectangle still covers it after a turn by a.
void GrowForRotation(FOPRect& w, double a)
{
    const double cw = w.GetWidth(), ch = w.GetHeight();
    const double ca = std::fabs(std::cos(a)), sa = std::fabs(std::sin(a));
    const long dx = long((ca * cw + sa * ch - cw + 1) * 0.5);
    const long dy = long((ca * ch + sa * cw - ch + 1) * 0.5);
    w.left -= dx;
    w.right += dx;
    w.top -= dy;
    w.bottom += dy;
}

// The polygon turn of FOPPolygon::Rotate, for single points.
struct Turn
{
    FOPPoint c;
    double s = 0.0, k = 1.0;
    bool none = true;
    Turn(const FOPPoint& centre, int angle) : c(centre)
    {
        const int a = angle % 3600;
        if (a != 0) {
            const double phi = a * 0.001745329251994;
            s = std::sin(phi);
            k = std::cos(phi);
            none = false;
        }
    }
    POINT operator()(long x, long y) const
    {
        if (none)
            return POINT{x, y};
        const double dx = double(x) - c.x, dy = double(y) - c.y;
        return POINT{c.x + CFODrawHelper::RoundValue(dx * k + dy * s), c.y - CFODrawHelper::RoundValue(dx * s - dy * k)};
    }
};

void SolidPolygon(CDC* dc, POINT* pts, int n, COLORREF c)
{
    CBrush brush(c);
    CBrush* old = dc->SelectObject(&brush);
    VxDraw()->GDIPolygon(dc, pts, n);
    dc->SelectObject(old);
}
}

void CFODrawHelper::MulticolorHorizontalGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                                 BOOL bGamma, double gamma)
{
    LinearBands(hDC, rect, colours, count, bGamma, gamma, false);
}

void CFODrawHelper::MulticolorVerticalGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                               BOOL bGamma, double gamma)
{
    LinearBands(hDC, rect, colours, count, bGamma, gamma, true);
}

void CFODrawHelper::MulticolorHorizontalGradient(HDC hDC, HRGN hRgn, const COLORREF* colours, int count,
                                                 BOOL bGamma, double gamma)
{
    if (!colours || count < 2 || !hRgn)
        return;
    RECT box;
    if (::GetRgnBox(hRgn, &box) == NULLREGION)
        return;
    const int segment = (box.right - box.left - 1) / (count - 1);
    if (segment < 0)
        return;
    for (int i = 0; i <= count - 2; ++i)
        for (int j = 0; j <= segment; ++j)
            FillRuns(hDC, hRgn, box.left + i * segment + j, box.top, box.bottom, false,
                     MixStep(colours[i], colours[i + 1], j, segment, bGamma, gamma));
}

void CFODrawHelper::MulticolorVerticalGradient(HDC hDC, HRGN hRgn, const COLORREF* colours, int count, BOOL bGamma,
                                               double gamma)
{
    if (!colours || count < 2 || !hRgn)
        return;
    RECT box;
    if (::GetRgnBox(hRgn, &box) == NULLREGION)
        return;
    const int segment = (box.bottom - box.top - 1) / (count - 1);
    if (segment <= 0)
        return;
    for (int i = 0; i <= count - 2; ++i)
        for (int j = 0; j < segment; ++j)
            FillRuns(hDC, hRgn, box.top + i * segment + j, box.left, box.right, true,
                     MixStep(colours[i], colours[i + 1], j, segment, bGamma, gamma));
}

void CFODrawHelper::RadialGradient(HDC hDC, const RECT& rect, COLORREF outer, COLORREF inner, BOOL bCircle,
                                   BOOL bGamma, double gamma)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int w = R - L - 1, h = B - T - 1;
    FillSolid(hDC, L + 1, T + 1, R - 1, B - 1, outer);
    const int r = (w < h ? w : h) / 2;
    const int cx = (L + R) / 2, cy = (T + B) / 2;
    for (int i = 0; i < r; ++i) {
        const COLORREF c = MixWeight(outer, inner, 1.0 - double(i) / r, bGamma, gamma);
        if (bCircle)
            RingEllipse(hDC, cx - r + i + 2, cy - r + i + 2, cx + r - i - 2, cy + r - i - 2, c);
        else
            RingEllipse(hDC, cx - w / 2 + i + 2, cy - h / 2 + i + 2, cx + w / 2 - i - 2, cy + h / 2 - i - 2, c);
    }
}

void CFODrawHelper::MulticolorRadialGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                             BOOL bCircle, BOOL bGamma, double gamma)
{
    if (!colours || count < 2)
        return;
    if (count == 2) {
        RadialGradient(hDC, rect, colours[0], colours[1], bCircle, bGamma, 0.4);
        return;
    }
    const int n = count;
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int w = R - L - 1, h = B - T - 1, m = w < h ? w : h;
    FillSolid(hDC, L + 1, T + 1, R - 1, B - 1, colours[0]);
    HGDIOBJ hollow = ::GetStockObject(NULL_BRUSH);
    HGDIOBJ entryBrush = ::SelectObject(hDC, hollow);
    const int stepM = m / n, stepW = w / n, stepH = h / n;
    const int rings = stepM / 2;
    for (int k = n - 1; k >= 1; --k) {
        const COLORREF outer = colours[n - k - 1], inner = colours[n - k];
        if (!bCircle) {
            HPEN pen = ::CreatePen(PS_SOLID, 1, inner);
            HBRUSH brush = ::CreateSolidBrush(inner);
            HGDIOBJ oldPen = ::SelectObject(hDC, pen);
            ::SelectObject(hDC, brush);
            ::Ellipse(hDC, (L + R - k * stepW) / 2 + 1, (T + B - k * stepH) / 2 + 1, (L + R + k * stepW) / 2 - 1,
                      (T + B + k * stepH) / 2 - 1);
            ::SelectObject(hDC, hollow);
            ::SelectObject(hDC, oldPen);
            ::DeleteObject(pen);
            ::DeleteObject(brush);
        }
        for (int j = 0; j <= rings; ++j) {
            // With no rings the single ring keeps the inner colour.
            const double t = rings == 0 ? 1.0 : 1.0 - double(j) / rings;
            const COLORREF c = MixWeight(inner, outer, t, bGamma, gamma);
            if (bCircle) {
                const int e = (k - 1) * stepM;
                RingEllipse(hDC, (L + R - e) / 2 - j + 2, (T + B - e) / 2 - j + 2, (L + R + e) / 2 + j - 2,
                            (T + B + e) / 2 + j - 2, c);
            } else {
                const int ex = k * stepW, ey = k * stepH;
                RingEllipse(hDC, (L + R - ex) / 2 - j + 2, (T + B - ey) / 2 - j + 2, (L + R + ex) / 2 + j - 2,
                            (T + B + ey) / 2 + j - 2, c);
            }
        }
    }
    ::SelectObject(hDC, entryBrush);
}

void CFODrawHelper::FillTwoSegmentGradient(CDC* dc, CRect& rect, const COLORREF& c1, COLORREF c2,
                                           const COLORREF& c3, COLORREF c4, int vertical, int percent)
{
    CRect first = rect, second = rect;
    if (vertical)
        first.bottom = second.top = rect.top + (rect.bottom - rect.top) * percent / 100;
    else
        first.right = second.left = rect.left + (rect.right - rect.left) * percent / 100;
    FillGradient2(dc, first, c1, c2, vertical, 0, 0);
    FillGradient2(dc, second, c3, c4, vertical, 0, 0);
}

void CFODrawHelper::FOP_DrawComplexGradient(CDC* dc, const FOPRect& rect, const FOPGradient& gradient)
{
    FOPGradient g(gradient);
    FOPRect r(rect);
    if (r.left > r.right)
        r.SwapLeftRight();
    if (r.top > r.bottom)
        r.SwapTopBottom();
    if (r.IsEmpty())
        return;
    r.left -= 1;
    r.top -= 1;
    r.right += 1;
    r.bottom += 1;
    if (g.GetSteps() == 0)
        g.SetSteps(2);
    if (g.GetType() == FOP_GRADIENT_LINEAR || g.GetType() == FOP_GRADIENT_AXIAL)
        DoDrawLinearGradient(dc, r, g);
    else
        DoDrawComplexGradient(dc, r, g);
}

void CFODrawHelper::DoDrawLinearGradient(CDC* dc, FOPRect rect, FOPGradient gradient)
{
    const bool axial = gradient.GetType() == FOP_GRADIENT_AXIAL;
    FOPRect W(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
    const int angle = gradient.GetAngle() % 3600;
    GrowForRotation(W, angle * 0.001745329251994);
    const FOPRect F = W;
    const Turn turn(rect.Center(), angle);

    long border = long(gradient.GetBorder()) * W.GetHeight() / 100;
    if (axial) {
        border >>= 1;
        W.top += border;
        W.bottom -= border;
    } else
        W.top += border;
    if (W.top > W.bottom - 1)
        W.top = W.bottom - 1;

    const Channels s = Scaled(gradient.GetStartColor(), gradient.GetStartIntensity());
    const Channels e = Scaled(gradient.GetEndColor(), gradient.GetEndIntensity());
    Channels d;
    for (int k = 0; k < 3; ++k)
        d.c[k] = (e.c[k] - s.c[k]) * (axial ? 2 : 1);

    int steps = StepCount(dc, gradient.GetSteps(), W.GetHeight(), d);
    if (axial && steps % 2 == 0)
        ++steps;

    double scan = W.top;
    const double increment = double(W.GetHeight()) / steps;
    COLORREF colour = ToColour(axial ? e : s);
    const int bands = axial ? steps + 2 : steps + 1;
    const int half = steps >> 1;

    CPen* oldPen = dc->SelectObject(CPen::FromHandle(HPEN(::GetStockObject(NULL_PEN))));
    POINT P[4] = {turn(F.left, F.top), turn(F.right, F.top), turn(W.right, W.top), turn(W.left, W.top)};
    for (int i = 0; i < bands; ++i) {
        SolidPolygon(dc, P, 4, colour);
        scan += increment;
        W.top = long(scan);
        const bool last = i == steps;
        const POINT edgeL = last ? turn(F.left, F.bottom) : turn(W.left, W.top);
        const POINT edgeR = last ? turn(F.right, F.bottom) : turn(W.right, W.top);
        const POINT p3 = P[3], p2 = P[2];
        P[0] = p3;
        P[1] = p2;
        P[2] = edgeR;
        P[3] = edgeL;
        Channels next;
        for (int k = 0; k < 3; ++k) {
            if (!axial)
                next.c[k] = s.c[k] + (i * d.c[k]) / bands;
            else if (i > steps)
                next.c[k] = e.c[k];
            else if (i > half)
                next.c[k] = s.c[k] + (i * d.c[k] - half * d.c[k]) / bands;
            else
                next.c[k] = e.c[k] - (i * d.c[k]) / bands;
        }
        colour = ToColour(next);
    }
    dc->SelectObject(oldPen);
}

void CFODrawHelper::DoDrawComplexGradient(CDC* dc, FOPRect rect, FOPGradient gradient)
{
    const FOPGradientType type = gradient.GetType();
    FOPRect W = rect;
    const Channels s = Scaled(gradient.GetStartColor(), gradient.GetStartIntensity());
    const Channels e = Scaled(gradient.GetEndColor(), gradient.GetEndIntensity());
    Channels d;
    for (int k = 0; k < 3; ++k)
        d.c[k] = e.c[k] - s.c[k];
    const int angle = gradient.GetAngle() % 3600;
    if (type == FOP_GRADIENT_SQUARE || type == FOP_GRADIENT_RECT)
        GrowForRotation(W, angle * 0.001745329251994);

    CSize S = W.GetSize();
    if (type == FOP_GRADIENT_RADIAL)
        S.cx = S.cy = long(std::sqrt(double(S.cx) * S.cx + double(S.cy) * S.cy) + 0.5);
    else if (type == FOP_GRADIENT_ELLIPTICAL) {
        S.cx = long(S.cx * 1.4142 + 0.5);
        S.cy = long(S.cy * 1.4142 + 0.5);
    } else if (type == FOP_GRADIENT_SQUARE)
        S.cx = S.cy = S.cx > S.cy ? S.cx : S.cy;

    const FOPPoint C(W.left + long(gradient.GetOfsX()) * W.GetWidth() / 100,
                     W.top + long(gradient.GetOfsY()) * W.GetHeight() / 100);
    S.cx -= long(gradient.GetBorder()) * S.cx / 100;
    S.cy -= long(gradient.GetBorder()) * S.cy / 100;
    W.left = C.x - (S.cx >> 1);
    W.top = C.y - (S.cy >> 1);
    W.SetSize(S);

    const long m = W.GetHeight() < W.GetWidth() ? W.GetHeight() : W.GetWidth();
    const int steps = StepCount(dc, gradient.GetSteps(), m, d);
    double l = W.left, t = W.top, r = W.right, b = W.bottom;
    const double increment = double(m) / steps * 0.5;

    CPen* oldPen = dc->SelectObject(CPen::FromHandle(HPEN(::GetStockObject(NULL_PEN))));
    {
        CBrush brush(ToColour(s));
        CBrush* old = dc->SelectObject(&brush);
        RECT all = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
        VxDraw()->GDIRect(dc, &all);
        dc->SelectObject(old);
    }
    for (int i = 1; i < steps; ++i) {
        l += increment;
        t += increment;
        r -= increment;
        b -= increment;
        W = FOPRect(long(l), long(t), long(r), long(b));
        if (W.GetWidth() < 2 || W.GetHeight() < 2)
            break;
        FOPPolygon P = (type == FOP_GRADIENT_RADIAL || type == FOP_GRADIENT_ELLIPTICAL)
                           ? FOPPolygon(W.Center(), W.GetWidth() / 2, W.GetHeight() / 2, 0)
                           : FOPPolygon(W);
        P.Rotate(C, angle);
        Channels next;
        for (int k = 0; k < 3; ++k)
            next.c[k] = s.c[k] + ((i + 1) * d.c[k]) / steps;
        if (P.GetSize() > 0)
            SolidPolygon(dc, reinterpret_cast<POINT*>(P.DoGetPointAry()), P.GetSize(), ToColour(next));
    }
    dc->SelectObject(oldPen);
}
