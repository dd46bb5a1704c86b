// Gauge face outlines, flattening of curve geometry into points and regions,
// and the centre of an elliptic arc in end-point form.
//
// Angles are counter-clockwise on a screen whose y points down; an arc's
// sweep flag 1 runs clockwise (decreasing angle). Flattening gives about one
// point per unit of curve length, repeated points skipped.
#include "render/CFODrawHelper.h"

#include <cmath>

#include "framework/CArray.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPSizeF.h"
#include "geometry/FOPMath.h"

namespace {

// Points per curve piece at most: a damaged outline with huge coordinates
// must not ask for billions of points.
constexpr double kMaxSteps = 65520.0;

void BuildGauge(const FOPPoint& centre, double r, FOPComplexGeometry& geometry, int inner, double s, double e,
                long hubLift)
{
    if (!geometry.IsEmpty() || !(r > 0))
        return;
    if (s < -2147483647.0)
        s = -2147483647.0;
    if (e > 2147483647.0)
        e = 2147483647.0;
    const double lo = s < e ? s : e, hi = s < e ? e : s;
    const double d = 17.5 / r * kRadToDeg;
    const double s1 = lo - d, e1 = hi + d;
    double a1 = s1 * kDegToRad, a2 = e1 * kDegToRad;
    const double m = (lo + hi) / 2 * kDegToRad, h = (hi - lo) / 2 * kDegToRad;
    const double cx = centre.x, cy = centre.y;
    double px = CFODrawHelper::RoundValue(cx - 17.5 * std::cos(m) / std::sin(h));
    double py = CFODrawHelper::RoundValue(cy + 17.5 * std::sin(m) / std::sin(h));
    if (!inner) {
        const double g = 5.0 / r;
        r += 5.0;
        a1 -= g;
        a2 += g;
        px = std::trunc(px - 5.0 * std::cos(m) / std::sin(h));
        py = std::trunc(py + 5.0 * std::sin(m) / std::sin(h));
    }
    // A sector of no width has its hub at infinity: the centre stands in.
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > 2147483647.0 || std::fabs(py) > 2147483647.0) {
        px = cx;
        py = cy;
    }
    const int large = std::fabs(e1 - s1) >= 175.0 ? 1 : 0;
    const int sweep = s1 > e1 ? 1 : 0;
    auto at = [&](double a) {
        return FOPFloat(CFODrawHelper::RoundValue(cx + r * std::cos(a)), CFODrawHelper::RoundValue(cy - r * std::sin(a)));
    };
    geometry.MoveTo(at(a1));
    const double rr = CFODrawHelper::RoundValue(r);
    geometry.ArcTo(at(a2), FOPSizeF(rr, rr), sweep, large, 0.0);
    if (!large)
        geometry.LineTo(FOPFloat(px, py - hubLift));
}

double Length(const FOPFloat& a, const FOPFloat& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

void AddUnlessLast(CArray<FOPFloat, FOPFloat>& out, const FOPFloat& p)
{
    const INT_PTR n = out.GetSize();
    if (n == 0 || out[n - 1].x != p.x || out[n - 1].y != p.y)
        out.Add(p);
}

// Angle of (dx, dy-up) in [0, 2 pi).
double Direction(double dx, double dyUp)
{
    double a = FOPAtan2(dx, dyUp);
    if (std::fabs(a) >= kTwoPi)
        a -= std::trunc(a / kTwoPi) * kTwoPi;
    if (a < 0)
        a += kTwoPi;
    return a;
}

} // namespace

void CFODrawHelper::CreateGaugeShape(const FOPPoint& centre, double radius, FOPComplexGeometry& geometry, int inner,
                                     double start, double end)
{
    BuildGauge(centre, radius, geometry, inner, start, end, 0);
}

void CFODrawHelper::CreateGaugeShape2(const FOPPoint& centre, double radius, FOPComplexGeometry& geometry, int inner,
                                      double start, double end)
{
    BuildGauge(centre, radius, geometry, inner, start, end, 70);
}

void CFODrawHelper::fopCreateBezierPoints(const FOPFloat& start, const FOPBezierSegment& seg,
                                          CArray<FOPFloat, FOPFloat>& out)
{
    out.RemoveAll();
    const FOPFloat& c1 = seg.m_ptControl1;
    const FOPFloat& c2 = seg.m_ptControl2;
    const FOPFloat& e = seg.m_ptEnd;
    const FOPPoint p0(start), p1(c1), p2(c2), p3(e);
    // Integer coefficients of the rounded points around the exact start.
    const double ax = double(p3.x) - p0.x + 3.0 * (double(p1.x) - p2.x);
    const double ay = double(p3.y) - p0.y + 3.0 * (double(p1.y) - p2.y);
    const double bx = 3.0 * (double(p0.x) - 2.0 * p1.x + p2.x), by = 3.0 * (double(p0.y) - 2.0 * p1.y + p2.y);
    const double cx = 3.0 * (double(p1.x) - p0.x), cy = 3.0 * (double(p1.y) - p0.y);
    const double L = Length(start, c1) + Length(c1, c2) + Length(c2, e);
    out.Add(start);
    if (L > 1) {
        const double steps = L > kMaxSteps ? kMaxSteps : L;
        const double dt = 1.0 / steps;
        const long n = long(steps);
        double t = dt;
        for (long i = 1; i < n; ++i, t += dt)
            AddUnlessLast(out, FOPFloat(((ax * t + bx) * t + cx) * t + start.x, ((ay * t + by) * t + cy) * t + start.y));
    }
    AddUnlessLast(out, FOPFloat(RoundValue(e.x), RoundValue(e.y)));
}

HRGN CFODrawHelper::CreateGeometry(const FOPComplexGeometry& geometry)
{
    if (geometry.IsEmpty())
        return nullptr;
    CArray<FOPFloat, FOPFloat> pts, piece;
    FOPFloat current = geometry.GetStartPoint();
    pts.Add(current);
    const CObArray& segs = geometry.GetSegments();
    for (INT_PTR i = 0; i < segs.GetSize(); ++i) {
        CObject* seg = segs.GetAt(i);
        if (const FOPLineSegment* line = dynamic_cast<const FOPLineSegment*>(seg)) {
            pts.Add(line->m_ptEnd);
            current = line->m_ptEnd;
        } else if (const FOPBezierSegment* bez = dynamic_cast<const FOPBezierSegment*>(seg)) {
            fopCreateBezierPoints(current, *bez, piece);
            pts.Append(piece);
            current = bez->m_ptEnd;
        } else if (const FOPArcSegment* arc = dynamic_cast<const FOPArcSegment*>(seg)) {
            int large = 0;
            double rx = 0, ry = 0;
            const FOPFloat c = arc->GetArcCenter(current, large, rx, ry);
            if (rx == 0 || ry == 0)
                return nullptr;
            double a0 = Direction(current.x - c.x, c.y - current.y);
            double a1 = Direction(arc->m_ptEnd.x - c.x, c.y - arc->m_ptEnd.y);
            if (arc->m_nSweep != 0) {
                if (a0 < a1)
                    a0 += kTwoPi;
            } else if (a1 < a0) {
                a1 += kTwoPi;
            }
            double steps = std::trunc((rx + ry) * kPi);
            if (steps > kMaxSteps)
                steps = kMaxSteps;
            const long n = long(steps);
            const double step = (a1 - a0) / steps;
            for (long k = 1; k <= n - 2; ++k) {
                const double t = a0 + k * step;
                const double ct = std::cos(t), st = std::sin(t);
                const double rho = rx * ry / std::sqrt((ry * ct) * (ry * ct) + (rx * st) * (rx * st));
                AddUnlessLast(pts, FOPFloat(c.x + rho * ct, c.y - rho * st));
            }
            AddUnlessLast(pts, arc->m_ptEnd);
            current = arc->m_ptEnd;
        }
    }
    const INT_PTR n = pts.GetSize();
    CArray<CPoint, CPoint> poly;
    poly.SetSize(n);
    for (INT_PTR i = 0; i < n; ++i)
        poly[i] = CPoint(RoundValue(pts[i].x), RoundValue(pts[i].y));
    return ::CreatePolygonRgn(poly.GetData(), int(n), ALTERNATE);
}

FOPPoint CFODrawHelper::FOP_GetArcCenter(const FOPPoint& start, const FOPSize& radii, int flag1, int flag2,
                                         const FOPPoint& end, int& flag, double& rx, double& ry)
{
    const double dx = double(start.x) - end.x;
    double dy = double(start.y) - end.y;
    if (std::fabs(dy) < 1.1920928955078125e-07)
        dy = 0;
    rx = radii.cx;
    ry = radii.cy;
    if (rx <= 0 || ry <= 0) {
        rx = ry = 0;
        return FOPPoint(0, 0);
    }
    flag = flag1;
    const double k = ry * ry / (rx * rx);
    const double s = dy == 0 ? 0.01 : -dy;
    const double m = dx * k / s;
    const double q = (-k * dx * dx - dy * dy) / (2 * s);
    const double qa = ry * ry + m * m * rx * rx, qb = 2 * q * m * rx * rx, qc = q * q * rx * rx - rx * rx * ry * ry;
    const double disc = qb * qb - 4 * qa * qc;
    double x = 0, y = 0;
    if (disc >= 0) {
        double root = std::sqrt(disc);
        if (dy <= 0)
            root = -root;
        if ((flag1 != 0) != (flag2 != 0))
            root = -root;
        x = (root - qb) / (2 * qa);
        y = m * x + q;
    } else {
        const double hx = dx / 2, hy = dy / 2, ratio = ry / rx;
        rx = std::sqrt(hx * hx + (hy / ratio) * (hy / ratio));
        ry = rx * ratio;
        flag = 0;
    }
    return FOPPoint(RoundValue(x + end.x), RoundValue(y + end.y));
}
