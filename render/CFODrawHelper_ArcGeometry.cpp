// Arc point lists, Bezier arcs, arcs through three points, tangents to
// ellipses and circles, and comparisons of angles.
//
// Radians run counter-clockwise with y up unless a routine says otherwise:
// the point at angle a about c is (c.x + r cos a, c.y - r sin a).
#include "render/CFODrawHelper.h"

#include <cmath>

#include "framework/CArray.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPMath.h"

namespace {

CPoint ArcPoint(const FOPPoint& c, double r, double a)
{
    return CPoint(CFODrawHelper::RoundValue(c.x + r * std::cos(a)), CFODrawHelper::RoundValue(c.y - r * std::sin(a)));
}

void WalkArc(CArray<CPoint, CPoint>& out, const FOPPoint& c, double r, double start, double end, int clockwise,
             double step, double eps)
{
    out.Add(ArcPoint(c, r, start));
    if (!clockwise) {
        if (end - eps < start)
            end += kTwoPi;
        for (double a = start + step; a <= end; a += step)
            out.Add(ArcPoint(c, r, a));
    } else {
        if (end + eps > start)
            end -= kTwoPi;
        for (double a = start - step; a >= end; a -= step)
            out.Add(ArcPoint(c, r, a));
    }
    out.Add(ArcPoint(c, r, end));
}

// The end of the segment from -> to moved along the segment's own direction
// to the given length.
FOPPoint ScaledEnd(const FOPPoint& from, const FOPPoint& to, long length)
{
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0)
        return from;
    return FOPPoint(CFODrawHelper::RoundValue(from.x + dx * length / len),
                    CFODrawHelper::RoundValue(from.y + dy * length / len));
}

// Of the candidate lines, the one nearest to pick (the first on a tie);
// null when none lies nearer than 1e10.
FOPLine* Nearest(const FOPLine* lines, int count, const FOPPoint& pick)
{
    int best = -1;
    double bestDist = 1e10;
    for (int i = 0; i < count; ++i) {
        const double d = lines[i].GetDistanceToPoint(pick);
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best < 0 ? nullptr : new FOPLine(lines[best].start, lines[best].end);
}

} // namespace

void CFODrawHelper::CreateArc(CArray<CPoint, CPoint>& out, const FOPPoint& centre, double radius, double start,
                              double end, int clockwise)
{
    if (!(radius >= 1e-6))
        return;
    const double step = 2.0 / radius <= 1.0 ? std::asin(2.0 / radius) : 1.0;
    WalkArc(out, centre, radius, start, end, clockwise, step, 1e-10);
}

void CFODrawHelper::FOPCreateArc(CArray<CPoint, CPoint>* out, const FOPPoint& centre, double radius, double start,
                                 double end, int clockwise)
{
    if (out == nullptr)
        return;
    out->RemoveAll();
    if (!(radius > 1.4))
        return;
    double step = std::asin(1.0 / radius);
    if (step < 0.01)
        step = 0.01;
    WalkArc(*out, centre, radius, start, end, clockwise, step, 0.01);
}

void CFODrawHelper::ArcFromPoints(const FOPPoint& a, const FOPPoint& b, FOPRect& rect, float& start, float& sweep)
{
    const long dx = b.x - a.x, dy = b.y - a.y;
    long left, top, cx, cy;
    if (dx <= 0 && dy <= 0) {
        left = b.x, top = b.y + dy, cx = -2 * dx, cy = -2 * dy, start = 180, sweep = -90;
    } else if (dx <= 0) {
        left = b.x + dx, top = a.y - dy, cx = -2 * dx, cy = 2 * dy, start = 0, sweep = 90;
    } else if (dy <= 0) {
        left = a.x, top = b.y, cx = 2 * dx, cy = -2 * dy, start = 180, sweep = 90;
    } else {
        left = a.x - dx, top = a.y, cx = 2 * dx, cy = 2 * dy, start = 0, sweep = -90;
    }
    rect = FOPRect(left, top, left + cx, top + cy);
}

void CFODrawHelper::FindPointWithAngle(const FOPRect& rect, int start, int sweep, FOPPoint& first, FOPPoint& second)
{
    const double rx = (double(rect.right) - rect.left) * 0.5, ry = (double(rect.bottom) - rect.top) * 0.5;
    const long cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    auto at = [&](double degrees) {
        const double a = degrees * kDegToRad;
        return FOPPoint(cx + RoundValue(rx * std::cos(a)), cy + RoundValue(-ry * std::sin(a)));
    };
    first = at(start);
    second = at(double(start) + sweep);
}

FOPPoint CFODrawHelper::GenCurvesOfArc(const FOPRect& rc, double fStart, double fSweep, FOPPoint* pts, int* pCount)
{
    *pCount = 0;
    if (rc.IsEmpty())
        return FOPPoint(0, 0);
    if (fSweep > 360.0)
        fSweep = 360.0;
    else if (fSweep < -360.0)
        fSweep = -360.0;

    if (fStart == 0.0 && fSweep == 360.0) {
        const long rx = (rc.right - rc.left) / 2, ry = (rc.bottom - rc.top) / 2;
        const double k = 0.5522847498;
        const double cx = rc.left + rx, cy = rc.top + ry;
        const double kx = k * rx, ky = k * ry;
        const double l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        const double full[12][2] = {{r, cy + ky}, {cx + kx, b}, {cx, b},  {cx - kx, b}, {l, cy + ky}, {l, cy},
                                    {l, cy - ky}, {cx - kx, t}, {cx, t},  {cx + kx, t}, {r, cy - ky}, {r, cy}};
        for (int i = 0; i < 12; ++i)
            pts[i] = FOPPoint(RoundValue(full[i][0]), RoundValue(full[i][1]));
        *pCount = 12;
        return FOPPoint(rc.right, RoundValue(cy));
    }

    const double rx = (double(rc.right) - rc.left) * 0.5, ry = (double(rc.bottom) - rc.top) * 0.5;
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    auto at = [&](double degrees) {
        const double a = degrees * kDegToRad;
        return FOPPoint(cx + RoundValue(rx * std::cos(a)), cy + RoundValue(-ry * std::sin(a)));
    };
    const int n = int(std::ceil(std::fabs(fSweep) / 90.0));
    if (n == 0)
        return at(fStart);
    const double step = fSweep / n;
    const double s = fSweep > 0 ? 1.0 : -1.0;
    const double f = std::fabs(std::trunc(step)) * 0.00613649722;
    FOPPoint first;
    for (int i = 0; i < n; ++i) {
        const double t0 = fStart + i * step, t1 = t0 + step;
        const double a0 = t0 * kDegToRad, a1 = t1 * kDegToRad;
        const FOPPoint p0 = at(t0), p1 = at(t1);
        FOPPoint c0(p0.x + RoundValue(s * -rx * std::sin(a0)), p0.y + RoundValue(s * -ry * std::cos(a0)));
        FOPPoint c1(p1.x - RoundValue(s * -rx * std::sin(a1)), p1.y - RoundValue(s * -ry * std::cos(a1)));
        // Shortened along their true directions: a whole-unit direction
        // would bend off-axis handles towards the diagonals.
        c0 = ScaledEnd(p0, c0, RoundValue(Distance(p0, c0) * f));
        c1 = ScaledEnd(p1, c1, RoundValue(Distance(p1, c1) * f));
        pts[3 * i] = c0;
        pts[3 * i + 1] = c1;
        pts[3 * i + 2] = p1;
        if (i == 0)
            first = p0;
    }
    *pCount = 3 * n;
    return first;
}

void CFODrawHelper::GenPolyArcWith3Points(FOPPoint* p1, FOPPoint* p2, FOPPoint* p3, FOPSimplePolygon* out,
                                          FOPPoint& centre, const int& nMode)
{
    if (!p1 || !p2 || !p3 || !out)
        return;
    CPoint a(*p1), b(*p2), m(*p3), c(0, 0);
    if (a == b && b == m) {
        centre = c;
        return;
    }
    FindCenterPoint(&c, &a, &b, &m);
    centre = c;
    if (Distance(m, b) + Distance(a, m) == 0)
        return;
    // Three points on one line lie on no circle: the chord stands in.
    const long long cross = ((long long)b.x - a.x) * ((long long)m.y - a.y) - ((long long)b.y - a.y) * ((long long)m.x - a.x);
    if (cross == 0) {
        POINT line[2] = {a, b};
        *out = FOPSimplePolygon(line, nullptr, 2, 0);
        return;
    }
    const double R = Distance(c, a);
    auto degrees = [&c](const CPoint& p) {
        double d = -std::atan2(double(p.y) - c.y, double(p.x) - c.x) * 57.29577951308232;
        while (d < 0)
            d += 360.0;
        return d;
    };
    double a1 = degrees(a), a2 = degrees(b);
    if (IsRightHand(&a, &m, &b)) {
        const double t = a1;
        a1 = a2;
        a2 = t;
    }
    const FOPRect B(RoundValue(c.x - R), RoundValue(c.y - R), RoundValue(c.x + R), RoundValue(c.y + R));
    auto onCircle = [&](double deg) {
        const double r = deg * kDegToRad;
        return CPoint(RoundValue(c.x + R * std::cos(r)), RoundValue(c.y - R * std::sin(r)));
    };
    const CPoint q1 = onCircle(a1), q2 = onCircle(a2);
    const long w = B.right - B.left, h = B.bottom - B.top;
    const FOPPoint M((B.left + B.right) / 2, (B.top + B.bottom) / 2);
    auto stretched = [&](const CPoint& q, bool exact) {
        CPoint v(q.x - M.x, q.y - M.y);
        if (w == 0)
            v.x = 0;
        if (h == 0)
            v.y = 0;
        if (w < h && w != 0)
            v.x = exact ? MulDivLargeValue(v.x, h, w) : v.x * h / w;
        else if (w >= h && h != 0)
            v.y = exact ? MulDivLargeValue(v.y, w, h) : v.y * w / h;
        return NormAngle360(GetAngle(v));
    };
    const int s = stretched(q1, false), e = stretched(q2, true);
    int start = 1800 - e / 10, end = 1800 - s / 10;
    if (start < 0)
        start += 3600;
    if (end < 0)
        end += 3600;
    FOPSimplePolygon arc(M, -(w / 2), h / 2, start, end, nMode);
    if (s == e) {
        POINT two[2] = {M, arc.GetPointCount() > 0 ? POINT(arc[0]) : POINT(M)};
        *out = FOPSimplePolygon(two, nullptr, 2, 0);
        return;
    }
    *out = arc;
}

int CFODrawHelper::ComputeArcMiddlePoint(const FOPPoint& a, const FOPPoint& b, const FOPPoint& centre,
                                         FOPPoint& middle, const FOPPoint* newA, const FOPPoint* newB, FOPPoint* out)
{
    auto theta = [&centre](const FOPPoint& p) {
        return std::atan2(double(p.y) - centre.y, double(p.x) - centre.x);
    };
    // Each end's move is taken the short way before the two are averaged;
    // folding only their sum would flip the middle to the far side when
    // the ends turn half a turn together. A missing new end has not moved.
    auto move = [&theta](const FOPPoint& from, const FOPPoint* to) {
        if (to == nullptr)
            return 0.0;
        double m = theta(from) - theta(*to);
        if (m < -kPi)
            m += kTwoPi;
        else if (m > kPi)
            m -= kTwoPi;
        return m;
    };
    const double d = move(a, newA) + move(b, newB);
    if (!std::isfinite(d))
        return 0;
    const double vx = double(middle.x) - centre.x, vy = double(middle.y) - centre.y;
    const double r = std::sqrt(vx * vx + vy * vy);
    const double phi = -std::atan2(vy, vx) + d / 2;
    if (out)
        *out = FOPPoint(centre.x + RoundValue(r * std::cos(phi)), centre.y + RoundValue(-r * std::sin(phi)));
    return 1;
}

FOPLine* CFODrawHelper::CreateTangentFromPointToCircle(const FOPPoint& pick, const FOPPoint& p,
                                                       const FOPPoint& centre, const FOPPoint& axis,
                                                       const double& major, const double& minor)
{
    const double turn = axis.Angle();
    FOPPoint q(p.x - centre.x, p.y - centre.y);
    q.Rotate(-turn);
    const double x0 = q.x, y0 = q.y, a = major, b = minor;
    FOPPoint t[2];
    if (x0 != 0) {
        const double m = (a * a / (b * b)) * y0 / x0, n = a * a / x0;
        const double A = m * m * b * b + a * a, B = -2 * m * n * b * b, C = n * n * b * b - a * a * b * b;
        const double disc = B * B - 4 * A * C;
        // Not finite for a degenerate ellipse.
        if (!(disc >= 0) || !std::isfinite(disc))
            return nullptr;
        const double y1 = (std::sqrt(disc) - B) / (2 * A), y2 = (-std::sqrt(disc) - B) / (2 * A);
        t[0] = FOPPoint(long(n - y1 * m), long(y1));
        t[1] = FOPPoint(long(n - y2 * m), long(y2));
    } else {
        // On the minor axis the polar line is horizontal: y = b^2 / y0.
        if (y0 == 0 || !(a > 0) || !(b > 0))
            return nullptr;
        const double y = b * b / y0, k = 1 - y * y / (b * b);
        if (k < 0)
            return nullptr;
        const double x = a * std::sqrt(k);
        t[0] = FOPPoint(long(x), long(y));
        t[1] = FOPPoint(long(-x), long(y));
    }
    FOPLine lines[2];
    for (int i = 0; i < 2; ++i) {
        t[i].Rotate(turn);
        lines[i] = FOPLine(FOPPoint(t[i].x + centre.x, t[i].y + centre.y), p);
    }
    return Nearest(lines, 2, pick);
}

FOPLine* CFODrawHelper::CreateTangentFromTwoCircle(const FOPPoint& pick, const FOPPoint& centre1, double radius1,
                                                   const FOPPoint& centre2, double radius2)
{
    const double phi = centre1.AngleTo(centre2), d = centre1.DistanceTo(centre2);
    if (d <= 1e-6)
        return nullptr;
    FOPLine lines[4];
    int count = 0;
    auto add = [&](double angle, int inner) {
        FOPPoint P, Q;
        P.SetPolar(radius1, angle);
        Q.SetPolar(radius2, angle);
        const FOPPoint from = inner ? FOPPoint(centre1.x - P.x, centre1.y - P.y) : FOPPoint(centre1.x + P.x, centre1.y + P.y);
        lines[count++] = FOPLine(from, FOPPoint(centre2.x + Q.x, centre2.y + Q.y));
    };
    if (d > std::fabs(radius2 - radius1)) {
        const double alpha = std::asin((radius2 - radius1) / d);
        add(alpha + phi + kPi / 2, 0);
        add(phi - alpha - kPi / 2, 0);
    }
    if (d > radius1 + radius2) {
        const double alpha = std::asin((radius1 + radius2) / d);
        add(alpha + phi + kPi / 2, 1);
        add(phi - alpha - kPi / 2, 1);
    }
    return Nearest(lines, count, pick);
}

double CFODrawHelper::CorrectAngle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    while (angle > kTwoPi)
        angle -= kTwoPi;
    while (angle < 0)
        angle += kTwoPi;
    return angle;
}

bool CFODrawHelper::IsAngleReadable(double angle)
{
    return angle < 1.5717963267948964 || angle > 4.71338898038469;
}

double CFODrawHelper::MakeAngleReadable(double angle, bool flag, bool* turned)
{
    const bool differs = IsAngleReadable(angle) != flag;
    if (turned)
        *turned = differs;
    return differs ? angle + kPi : angle;
}

bool CFODrawHelper::IsSameDirection(double a1, double a2, double tolerance)
{
    const double d = std::fabs(a1 - a2);
    return d < tolerance || d > kTwoPi - tolerance;
}

bool CFODrawHelper::CmpDouble(double a, double b, double tolerance)
{
    return std::fabs(b - a) < tolerance;
}

double CFODrawHelper::Convert_rad2gra(double radians)
{
    return radians * 63.66197723675814;
}

float CFODrawHelper::ConvertValueToAngle(float value, float minimum, float maximum, float minAngle, float maxAngle)
{
    double degrees;
    if (value < minimum)
        degrees = minAngle;
    else if (value <= maximum)
        degrees = minAngle + (double(value) - minimum) * (double(maxAngle) - minAngle) / (double(maximum) - minimum);
    else
        degrees = maxAngle;
    return float(degrees * kDegToRad);
}
