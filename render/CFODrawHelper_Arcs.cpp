#include "render/CFODrawHelper.h"

#include <cmath>

#include "framework/CArray.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kEps = 1e-12;
}

bool CFODrawHelper::IsAngleBetween(double a, double s, double e, bool flag)
{
    const double lo = flag ? e : s;
    const double hi = flag ? s : e;
    if (hi - kEps <= lo)
        return a >= lo - kEps || a <= hi + kEps;
    return lo - kEps <= a && a <= hi + kEps;
}

FOPPoint CFODrawHelper::GenCurvesOfArc(const FOPRect& rc, double fStart, double fSweep, FOPPoint* pts, int* pCount)
{
    *pCount = 0;
    if (rc.IsEmpty())
        return FOPPoint(rc.left, rc.top);
    if (fSweep > 360.0)
        fSweep = 360.0;
    else if (fSweep < -360.0)
        fSweep = -360.0;

    const double cx = (double(rc.left) + rc.right) / 2.0, cy = (double(rc.top) + rc.bottom) / 2.0;
    const double rx = (double(rc.right) - rc.left) / 2.0, ry = (double(rc.bottom) - rc.top) / 2.0;
    auto at = [&](double a) { return FOPPoint(RoundValue(cx + rx * cos(a)), RoundValue(cy - ry * sin(a))); };

    double a = fStart * kPi / 180.0;
    const FOPPoint start = at(a);
    if (fSweep == 0.0)
        return start;
    const int n = int(ceil(fabs(fSweep) / 90.0 - 1e-9));
    const double delta = fSweep / n * kPi / 180.0;
    // 0.5522847498 for a quarter turn.
    const double h = 4.0 / 3.0 * tan(delta / 4.0);
    for (int i = 0; i < n; i++) {
        const double b = a + delta;
        pts[3 * i] = FOPPoint(RoundValue(cx + rx * (cos(a) - h * sin(a))), RoundValue(cy - ry * (sin(a) + h * cos(a))));
        pts[3 * i + 1] =
            FOPPoint(RoundValue(cx + rx * (cos(b) + h * sin(b))), RoundValue(cy - ry * (sin(b) - h * cos(b))));
        pts[3 * i + 2] = at(b);
        a = b;
    }
    *pCount = 3 * n;
    return start;
}

int CFODrawHelper::ComputeArcMiddlePoint(const FOPPoint& p0, const FOPPoint& p1, const FOPPoint& centre,
                                         FOPPoint& ref, const FOPPoint* a, const FOPPoint* b, FOPPoint* out)
{
    const FOPPoint& from = a ? *a : p0;
    const FOPPoint& to = b ? *b : p1;
    double angle = atan2(double(to.y) - centre.y, double(to.x) - centre.x) -
                   atan2(double(from.y) - centre.y, double(from.x) - centre.x);
    if (!std::isfinite(angle))
        return FALSE;
    while (angle > kPi)
        angle -= 2.0 * kPi;
    while (angle < -kPi)
        angle += 2.0 * kPi;
    const double half = angle / 2.0;
    const double dx = double(ref.x) - centre.x, dy = double(ref.y) - centre.y;
    if (out)
        *out = FOPPoint(RoundValue(centre.x + dx * cos(half) - dy * sin(half)),
                        RoundValue(centre.y + dx * sin(half) + dy * cos(half)));
    return TRUE;
}

void CFODrawHelper::fopCreateBezierPoints(const FOPFloat& start, const FOPBezierSegment& seg,
                                          CArray<FOPFloat, FOPFloat>& out)
{
    const FOPFloat& c1 = seg.m_ptControl1;
    const FOPFloat& c2 = seg.m_ptControl2;
    const FOPFloat& e = seg.m_ptEnd;
    const int steps = 10;
    for (int i = 0; i <= steps; i++) {
        const double t = double(i) / steps, u = 1.0 - t;
        const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        out.Add(FOPFloat(b0 * start.x + b1 * c1.x + b2 * c2.x + b3 * e.x, b0 * start.y + b1 * c1.y + b2 * c2.y + b3 * e.y));
    }
}

void CFODrawHelper::GenPolyArcWith3Points(FOPPoint* p0, FOPPoint* p1, FOPPoint* pm, FOPSimplePolygon* out,
                                          FOPPoint& centre, const int& nMode)
{
    if (!p0 || !p1 || !pm || !out)
        return;
    CPoint a(*p0), b(*p1), m(*pm), c(0, 0);
    if (!FindCenterPoint(&c, &a, &m, &b)) {
        POINT line[2] = {*p0, *p1};
        *out = FOPSimplePolygon(line, nullptr, 2, 0);
        return;
    }
    centre = c;
    const int r = RoundValue(Distance(c, a));
    // Tenths of a degree, counter-clockwise on the screen.
    auto tenths = [&c](const CPoint& p) {
        int t = RoundValue(atan2(double(c.y) - p.y, double(p.x) - c.x) * 1800.0 / kPi);
        return t < 0 ? t + 3600 : t % 3600;
    };
    const int s = tenths(a), e = tenths(b), mid = tenths(m);
    auto ccw = [](int from, int to) { return (to - from + 3600) % 3600; };
    // The arc runs counter-clockwise from s to e when the middle lies on that side.
    if (ccw(s, mid) <= ccw(s, e))
        *out = FOPSimplePolygon(FOPPoint(c), r, r, s, e, nMode);
    else
        *out = FOPSimplePolygon(FOPPoint(c), r, r, e, s, nMode);
}
