// Crossings of lines and segments given by integer points, and the tolerant
// tests of a point against a line.
//
// Where a routine decides on which side of a line a point lies, or whether it
// lies on it, the sign comes from an exact 64-bit cross product: the slope
// form would put points such as (70, 7) just off the line (0, 0)-(100, 10).
#include "render/CFODrawHelper.h"
#include "render/FOP_LineDesc.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"

#include <cmath>

namespace {

typedef long long int64;

double CalcDeterminant(double a, double b, double c, double d)
{
    return a * d - b * c;
}

// Sign of the cross product (p - a) x (b - a): the sign of DeltaFromLine
// times the sign of b.x - a.x.
int CrossSign(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    int64 c = int64(p.y - a.y) * (b.x - a.x) - int64(b.y - a.y) * (p.x - a.x);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

// Sign of DeltaFromLine(p, a, b), computed exactly.
int DeltaSign(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a.x == b.x)
        return p.x > a.x ? 1 : (p.x < a.x ? -1 : 0);
    int s = CrossSign(p, a, b);
    return b.x > a.x ? s : -s;
}

bool InRange(long v, long a, long b)
{
    return a <= b ? (a <= v && v <= b) : (b <= v && v <= a);
}

int IsInSegmentRange(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a.y != b.y)
        return InRange(p.y, a.y, b.y) ? 1 : 0;
    return InRange(p.x, a.x, b.x) ? 1 : 0;
}

// Plane-sense rotation of (x, y) about (cx, cy).
void RotatePointByDegree(double degrees, double cx, double cy, double x, double y, double& ox, double& oy)
{
    double t = degrees * 3.1415926535897 * 0.005555555555555556;
    double c = cos(t), s = sin(t);
    ox = (x - cx) * c - (y - cy) * s + cx;
    oy = (x - cx) * s + (y - cy) * c + cy;
}

double DistanceOfCoords(double x1, double y1, double x2, double y2)
{
    return sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The crossing of LineIntersect; false for parallel lines.
bool CrossLines(const CPoint& p1, const CPoint& p2, const CPoint& p3, const CPoint& p4, CPoint& out)
{
    bool v1 = p1.x == p2.x, v2 = p3.x == p4.x;
    if (v1 && v2)
        return false;
    double m1 = 0, c1 = 0, m2 = 0, c2 = 0;
    if (!v1) {
        m1 = double(p1.y - p2.y) / (p1.x - p2.x);
        c1 = (double(p2.y) * p1.x - double(p1.y) * p2.x) / (p1.x - p2.x);
    }
    if (!v2) {
        m2 = double(p3.y - p4.y) / (p3.x - p4.x);
        c2 = (double(p4.y) * p3.x - double(p3.y) * p4.x) / (p3.x - p4.x);
    }
    if (v1) {
        out = CPoint(p1.x, int(m2 * p1.x + c2));
        return true;
    }
    if (v2) {
        out = CPoint(p3.x, int(m1 * p3.x + c1));
        return true;
    }
    if (m1 == m2)
        return false;
    double x = (c2 - c1) / (m1 - m2);
    double y = m1 * (c2 - c1) / (m1 - m2) + c1;
    out = CPoint(int(x), int(y));
    return true;
}

} // namespace

CPoint CFODrawHelper::IntersectionPoint(CPoint p1, CPoint p2, CPoint p3, CPoint p4)
{
    double num = double(p1.y - p4.y) * (p4.x - p3.x) - double(p1.x - p4.x) * (p4.y - p3.y);
    double den = double(p4.y - p3.y) * (p2.x - p1.x) - double(p2.y - p1.y) * (p4.x - p3.x);
    if (den == 0)
        return p1;  // parallel: no crossing to measure
    double t = num / den;
    return CPoint(p1.x + int((p2.x - p1.x) * t + 0.5), p1.y + int((p2.y - p1.y) * t + 0.5));
}

CPoint CFODrawHelper::LineIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4)
{
    CPoint out;
    if (!CrossLines(p1, p2, p3, p4, out))
        return CPoint(-10000, -10000);
    return out;
}

CPoint CFODrawHelper::Intersection(FOP_LineDesc l1, FOP_LineDesc l2)
{
    if (l1.slope == l2.slope)
        return CPoint(0, 0);
    double x, y;
    if (l1.slope == FOP_LINEDESC_VERTICAL) {
        x = l1.x;
        y = l2.slope * x + l2.intercept;
    } else if (l2.slope == FOP_LINEDESC_VERTICAL) {
        x = l2.x;
        y = l1.slope * x + l1.intercept;
    } else {
        y = (l1.intercept * l2.slope - l2.intercept * l1.slope) / (l2.slope - l1.slope);
        // A horizontal first line leaves x to the second one.
        x = l1.slope != 0 ? (y - l1.intercept) / l1.slope : (y - l2.intercept) / l2.slope;
    }
    return CPoint(int(x), int(y));
}

bool CFODrawHelper::checkLineLineIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                           const FOPPoint& b2, FOPPoint& out)
{
    double d1 = CalcDeterminant(a1.x, a1.y, a2.x, a2.y);
    double d2 = CalcDeterminant(b1.x, b1.y, b2.x, b2.y);
    double dxa = double(a1.x) - a2.x, dya = double(a1.y) - a2.y;
    double dxb = double(b1.x) - b2.x, dyb = double(b1.y) - b2.y;
    double den = CalcDeterminant(dxa, dya, dxb, dyb);
    if (den == 0) {
        out = FOPPoint(-1, -1);
        return false;
    }
    out = FOPPoint(long(CalcDeterminant(d1, dxa, d2, dxb) / den), long(CalcDeterminant(d1, dya, d2, dyb) / den));
    return true;
}

void CFODrawHelper::getEquationLine(const FOPPoint& a, const FOPPoint& b, double& slope, double& intercept)
{
    slope = 0;
    if (IsTwoDoubleEq(a.x, b.x, 0.0001) != 0)
        slope = double(b.y - a.y) / double(b.x - a.x);
    intercept = a.y - a.x * slope;
}

int CFODrawHelper::IntersectionLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, double& x, double& y)
{
    int64 A = p2.x - p1.x, B = p2.y - p1.y;
    int64 C = p3.x - p4.x, D = p3.y - p4.y;
    int64 E = p1.x - p3.x, F = p1.y - p3.y;
    int64 den = C * B - D * A;
    if (den == 0)
        return 0;
    int64 n1 = E * D - F * C;
    int64 n2 = F * A - E * B;
    if (den > 0) {
        if (n1 < 0 || n1 > den || n2 < 0 || n2 > den)
            return 0;
    } else {
        if (n1 > 0 || n1 < den || n2 > 0 || n2 < den)
            return 0;
    }
    double t = double(n1) / double(den);
    x = p1.x + t * A;
    y = p1.y + t * B;
    return 1;
}

int CFODrawHelper::IntersectionLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& out)
{
    double x, y;
    if (!IntersectionLine(p1, p2, p3, p4, x, y))
        return 0;
    out = CPoint(RoundValue(x), RoundValue(y));
    return 1;
}

int CFODrawHelper::LinesIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4)
{
    if (FOChangePoint(p1, p2, p3) * FOChangePoint(p1, p2, p4) > 0)
        return 0;
    return FOChangePoint(p3, p4, p1) * FOChangePoint(p3, p4, p2) <= 0 ? 1 : 0;
}

int CFODrawHelper::SegmentIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& out)
{
    // Parallel lines have no crossing, whatever the marker point would say.
    if (!CrossLines(p1, p2, p3, p4, out)) {
        out = CPoint(-10000, -10000);
        return 0;
    }
    return int64(out.x - p2.x) * (out.x - p1.x) <= 0 && int64(out.y - p2.y) * (out.y - p1.y) <= 0 ? 1 : 0;
}

bool CFODrawHelper::checkTwoLineSegmentsIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                                  const FOPPoint& b2, FOPPoint& out)
{
    double s1x = double(a2.x) - a1.x, s1y = double(a2.y) - a1.y;
    double s2x = double(b2.x) - b1.x, s2y = double(b2.y) - b1.y;
    double den = s2y * s1x - s2x * s1y;
    if (den == 0)
        return false;
    double ey = double(a1.y) - b1.y, ex = double(a1.x) - b1.x;
    float t = float((ey * s1x - ex * s1y) / den);
    float u = float((ey * s2x - ex * s2y) / den);
    if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1))
        return false;
    out = FOPPoint(long(u * s1x + a1.x), long(u * s1y + a1.y));
    return true;
}

double CFODrawHelper::DeltaFromLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a.x == b.x)
        return double(p.x) - a.x;
    return (double(p.y) - a.y) - (double(b.y - a.y) / double(b.x - a.x)) * (double(p.x) - a.x);
}

double CFODrawHelper::PointPosOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    return DeltaFromLine(p, a, b);
}

int CFODrawHelper::DoSegmentsIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                       const FOPPoint& b2)
{
    int d1 = DeltaSign(b1, a1, a2), d2 = DeltaSign(b2, a1, a2);
    if (d1 == 0 && d2 == 0) {
        return IsInSegmentRange(b1, a1, a2) || IsInSegmentRange(b2, a1, a2) || IsInSegmentRange(a1, b1, b2)
                       || IsInSegmentRange(a2, b1, b2)
                   ? 1
                   : 0;
    }
    if (d1 * d2 > 0)
        return 0;
    return DeltaSign(a1, b1, b2) * DeltaSign(a2, b1, b2) <= 0 ? 1 : 0;
}

int CFODrawHelper::IsPointOnSegment(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a.x == b.x && a.y == b.y)
        return p.x == a.x && p.y == a.y ? 1 : 0;
    if (DeltaSign(p, a, b) != 0)
        return 0;
    if (a.x == b.x)
        return InRange(p.y, a.y, b.y) ? 1 : 0;
    return InRange(p.x, a.x, b.x) ? 1 : 0;
}

bool CFODrawHelper::checkPointLiesOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b, double tolerance)
{
    if (!IsBetween(p.x, a.x, b.x, tolerance) || !IsBetween(p.y, a.y, b.y, tolerance))
        return false;
    if (IsTwoDoubleEq(fabs(double(b.x) - a.x), 0, 0.0001) == 0)
        return true;
    // The angle of a point at a is not defined; the end lies on its segment.
    if (p.x == a.x && p.y == a.y)
        return true;
    double L = getAbsAngle(a.x, a.y, b.x, b.y);
    double P = getAbsAngle(a.x, a.y, p.x, p.y);
    double rx, ry, qx, qy;
    RotatePointByDegree(360 - P, a.x, a.y, p.x, p.y, rx, ry);
    RotatePointByDegree(L, a.x, a.y, rx, ry, qx, qy);
    return qx - tolerance <= p.x && p.x <= qx + tolerance && qy - tolerance <= p.y && p.y <= qy + tolerance;
}

bool CFODrawHelper::checkPointLiesOnInfiniteLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b,
                                                 double tolerance)
{
    // The slope form cannot hold a vertical line: measure across it instead.
    if (IsTwoDoubleEq(a.x, b.x, 0.0001) == 0)
        return fabs(double(p.x) - a.x) < tolerance;
    double m, c;
    getEquationLine(a, b, m, c);
    double ry = m == 0 ? double(a.y) : m * p.x + c;
    return DistanceOfCoords(p.x, ry, p.x, p.y) < tolerance;
}

int CFODrawHelper::IntersectionRect(const CRect& rect, CPoint a, CPoint b, CPoint& outA, CPoint& outB)
{
    bool inA = ::PtInRect(&rect, a) != FALSE;
    bool inB = ::PtInRect(&rect, b) != FALSE;
    if (inA && inB) {
        outA = a;
        outB = b;
        return 1;
    }
    const CPoint edges[5] = {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
                             CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom),
                             CPoint(rect.left, rect.top)};
    // A crossing through a corner is found on both of its edges; it is one
    // crossing, so that the inside end still completes the part.
    CPoint hits[2];
    int found = 0;
    for (int i = 0; i < 4 && found < 2; ++i) {
        if (IntersectionLine(a, b, edges[i], edges[i + 1], hits[found]) && !(found == 1 && hits[1] == hits[0]))
            ++found;
    }
    if (found == 0)
        return 0;
    outA = hits[0];
    if (found == 2)
        outB = hits[1];
    else if (a != hits[0] && inA)
        outB = a;
    else if (b != hits[0] && inB)
        outB = b;
    else
        outB = hits[0];
    return 1;
}

int CFODrawHelper::IsPointInPolygon(const FOPPoint& p, FOPPoint* pts, int count)
{
    if (pts == nullptr || count < 1)
        return 0;
    long right = pts[0].x;
    for (int i = 0; i < count; ++i) {
        const FOPPoint& e0 = pts[i];
        const FOPPoint& e1 = pts[i + 1 < count ? i + 1 : 0];
        if (IsPointOnSegment(p, e0, e1))
            return 1;
        if (e0.x > right)
            right = e0.x;
    }
    // Each edge is taken as closed at its upper end and open at its lower
    // one, so a ray through a vertex counts it exactly when the outline
    // passes through the ray there.
    FOPPoint rayEnd(right + 1, p.y);
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const FOPPoint& e0 = pts[i];
        const FOPPoint& e1 = pts[i + 1 < count ? i + 1 : 0];
        if ((e0.y > p.y) != (e1.y > p.y) && DoSegmentsIntersect(p, rayEnd, e0, e1))
            ++crossings;
    }
    return crossings & 1;
}
