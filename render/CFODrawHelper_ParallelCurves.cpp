// Geometry of thick and rounded lines: sideways offsets of polylines and of
// the smooth curve through points, fillets, areas, distances to curves and
// circles through three points.
#include "render/CFODrawHelper.h"
#include "render/FOPHermite.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPPoint.h"
#include "shapes/links/FOPMinValue.h"
#include "geometry/FOPMath.h"

#include <cmath>

namespace {

// Distance not yet found by the searches below.
const double kFar = 99999999999999.0;

struct DPoint
{
    double x, y;
};

// Both ends of the segment a-b moved sideways by distance. The quarter turn
// is 1.57075, a little short of pi / 2, as the offsets have always used.
void OffsetSegment(DPoint a, DPoint b, int distance, DPoint& oa, DPoint& ob)
{
    double t = atan2(b.y - a.y, b.x - a.x);
    double ox = cos(t - 1.57075) * -distance, oy = sin(t - 1.57075) * -distance;
    oa = {a.x + ox, a.y + oy};
    ob = {b.x + ox, b.y + oy};
}

// Where the line a1-a2 meets the line b1-b2; the first line's second point
// when they are parallel.
DPoint MeetLines(DPoint a1, DPoint a2, DPoint b1, DPoint b2)
{
    bool vertA = a1.x == a2.x, vertB = b1.x == b2.x;
    bool horA = a1.y == a2.y, horB = b1.y == b2.y;
    if ((vertA && vertB) || (horA && horB))
        return a2;
    if (vertA || vertB) {
        const DPoint& v = vertA ? a1 : b1;
        const DPoint& o1 = vertA ? b1 : a1;
        const DPoint& o2 = vertA ? b2 : a2;
        if (o1.y == o2.y)
            return {v.x, o1.y};
        double m = (o2.y - o1.y) / (o2.x - o1.x);
        return {v.x, (v.x - o1.x) * m + o1.y};
    }
    double mB = (b2.y - b1.y) / (b2.x - b1.x);
    if (horA) {
        double y = a1.y;
        return {mB != 0 ? (y - b1.y) / mB + b1.x : b1.x, y};
    }
    double mA = (a2.y - a1.y) / (a2.x - a1.x);
    if (horB) {
        double y = b1.y;
        return {mA != 0 ? (y - (a2.y - mA * a2.x)) / mA : b1.x, y};
    }
    if (mA == mB)
        return a2;
    double x = (mA * a1.x - mB * b1.x - a1.y + b1.y) / (mA - mB);
    return {x, (x - a1.x) * mA + a1.y};
}

DPoint ToD(const POINT& p)
{
    return {double(p.x), double(p.y)};
}

POINT Truncate(const DPoint& p)
{
    POINT r = {LONG(p.x), LONG(p.y)};
    return r;
}

DPoint HermitePoint(DPoint p0, DPoint p1, DPoint t0, DPoint t1, double t)
{
    const POINT q = FOPHermitePoint(p0, p1, t0, t1, t);
    return {double(q.x), double(q.y)};
}

double Hypot(double dx, double dy)
{
    return sqrt(dx * dx + dy * dy);
}

double DistanceTo(const CPoint& a, const CPoint& b)
{
    return CFODrawHelper::Distance(a, b);
}

// Foot of the perpendicular from (x, y) on the line a*x + b*y + c = 0.
DPoint Foot(double a, double b, double c, double x, double y)
{
    double k = (a * x + b * y + c) / (a * a + b * b);
    return {x - k * a, y - k * b};
}

// Slope form of the segment from s to e; vertical when the ends' x differ by
// less than 1e-9.
struct SlopeLine
{
    bool vertical;
    double x, m, c;
    DPoint start;
};

SlopeLine MakeSlopeLine(DPoint s, DPoint e)
{
    SlopeLine l;
    l.start = s;
    l.vertical = fabs(e.x - s.x) < 1e-9;
    l.x = s.x;
    l.m = l.vertical ? 0 : (e.y - s.y) / (e.x - s.x);
    l.c = s.y - l.m * s.x;
    return l;
}

} // namespace

void CFODrawHelper::CreateParallelLine(POINT* points, int count, POINT*& result, int distance)
{
    result = nullptr;
    if (points == nullptr || count < 1)
        return;
    result = new POINT[count];
    if (count == 1) {
        result[0] = points[0];
        return;
    }
    DPoint oa, ob;
    if (count == 2) {
        OffsetSegment(ToD(points[0]), ToD(points[1]), distance, oa, ob);
        result[0] = Truncate(oa);
        result[1] = Truncate(ob);
        return;
    }
    for (int i = 0; i + 2 < count; ++i) {
        DPoint a1, a2, b1, b2;
        OffsetSegment(ToD(points[i]), ToD(points[i + 1]), distance, a1, a2);
        OffsetSegment(ToD(points[i + 1]), ToD(points[i + 2]), distance, b1, b2);
        if (i == 0)
            result[0] = Truncate(a1);
        result[i + 1] = Truncate(MeetLines(a1, a2, b1, b2));
        if (i + 3 == count)
            result[count - 1] = Truncate(b2);
    }
}

void CFODrawHelper::CreateParallelSpline(POINT* points, int count, POINT*& result, int distance)
{
    result = nullptr;
    if (points == nullptr || count < 1)
        return;
    if (count <= 2) {
        CreateParallelLine(points, count, result, distance);
        return;
    }
    result = new POINT[count];
    const double step = 0.09090909090909091;
    // t of the first and of the last interpolated point of a segment, summed
    // as the curve generator sums it.
    double tFirst = step, tLast = 0;
    for (int k = 0; k < 10; ++k)
        tLast += step;

    DPoint prevLast = {0, 0};
    DPoint startTangent = {double(points[1].x - points[0].x), double(points[1].y - points[0].y)};
    for (int i = 1; i < count; ++i) {
        DPoint p0 = ToD(points[i - 1]), p1 = ToD(points[i]);
        DPoint endTangent;
        if (i == count - 1)
            endTangent = {p1.x - p0.x, p1.y - p0.y};
        else
            endTangent = {(points[i + 1].x - points[i - 1].x) * 0.5, (points[i + 1].y - points[i - 1].y) * 0.5};
        DPoint q = HermitePoint(p0, p1, startTangent, endTangent, tFirst);
        DPoint oa, ob;
        if (i == 1) {
            OffsetSegment(p0, q, distance, oa, ob);
            result[0] = Truncate(oa);
        } else {
            DPoint a1, a2, b1, b2;
            OffsetSegment(prevLast, p0, distance, a1, a2);
            OffsetSegment(p0, q, distance, b1, b2);
            result[i - 1] = Truncate(MeetLines(a1, a2, b1, b2));
        }
        prevLast = HermitePoint(p0, p1, startTangent, endTangent, tLast);
        startTangent = endTangent;
    }
    DPoint oa, ob;
    OffsetSegment(prevLast, ToD(points[count - 1]), distance, oa, ob);
    result[count - 1] = Truncate(ob);
}

void CFODrawHelper::Fillet(CPoint* p1, CPoint* p2, CPoint* p3, CPoint* p4, double radius, CPoint* centre,
                           double* angle1, double* angle2)
{
    if (!p1 || !p2 || !p3 || !p4 || !centre || !angle1 || !angle2)
        return;
    double a1 = double(p2->y) - p1->y, b1 = double(p1->x) - p2->x;
    double c1 = double(p2->x) * p1->y - double(p1->x) * p2->y;
    double a2 = double(p4->y) - p3->y, b2 = double(p3->x) - p4->x;
    double c2 = double(p4->x) * p3->y - double(p3->x) * p4->y;
    if (a1 * b2 == a2 * b1)
        return;
    double n1 = sqrt(a1 * a1 + b1 * b1), n2 = sqrt(a2 * a2 + b2 * b2);
    double d1 = (a1 * (double(p3->x) + p4->x) * 0.5 + b1 * (double(p3->y) + p4->y) * 0.5 + c1) / n1;
    double d2 = (a2 * (double(p1->x) + p2->x) * 0.5 + b2 * (double(p1->y) + p2->y) * 0.5 + c2) / n2;
    if (d1 == 0 || d2 == 0)
        return;
    double c1m = c1 - (d1 <= 0 ? -radius : radius) * n1;
    double c2m = c2 - (d2 <= 0 ? -radius : radius) * n2;
    double den = a1 * b2 - a2 * b1;
    int cx = RoundValue((c2m * b1 - c1m * b2) / den);
    int cy = RoundValue((c1m * a2 - c2m * a1) / den);
    *centre = CPoint(cx, cy);

    DPoint g1 = Foot(a1, b1, c1, cx, cy), g2 = Foot(a2, b2, c2, cx, cy);
    DPoint e1 = {g1.x - cx, cy - g1.y}, e2 = {g2.x - cx, cy - g2.y};
    double start = atan2(e1.y, e1.x);
    double l1 = Hypot(e1.x, e1.y), l2 = Hypot(e2.x, e2.y);
    double sweep = 0;
    if (l1 != 0 && l2 != 0) {
        double c = (e1.x * e2.x + e1.y * e2.y) / (l1 * l2);
        sweep = acos(c > 1 ? 1 : (c < -1 ? -1 : c));
    }
    double cross = e2.y * e1.x - e2.x * e1.y;
    if (cross < 0)
        sweep = -sweep;
    start *= 57.29577951308232;
    double end = start + sweep * 57.29577951308232;
    while (start < 0)
        start += 360;
    while (end < 0)
        end += 360;
    *angle1 = cross >= 0 ? start : end;
    *angle2 = cross >= 0 ? end : start;
}

double CFODrawHelper::CalculateArea(POINT* points, int count)
{
    if (points == nullptr || count < 3)
        return 0;
    double y0 = points[0].y, sum = 0;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[i + 1 < count ? i + 1 : 0];
        sum += (double(b.x) - a.x) * ((a.y - y0) + (b.y - y0)) * 0.5;
    }
    return fabs(sum);
}

CString CFODrawHelper::CalculateAngle(const FOPPoint& a, const FOPPoint& b, const FOPPoint& vertex)
{
    CString s;
    s.Format("%.6f", T_FORadToDeg(fabs(vertex.AngleTo(b) - vertex.AngleTo(a))));
    return s;
}

double CFODrawHelper::DistanceToLine(const CPoint* a, const CPoint* b, double lineWidth, const CPoint* point)
{
    FOPPoint ab(b->x - a->x, b->y - a->y), ap(point->x - a->x, point->y - a->y);
    double abab = FOPPoint::DotP(ab, ab);
    if (abab < 1e-6)
        return DistanceTo(*point, *a);
    double t = FOPPoint::DotP(ab, ap) / abab;
    if (t < 0)
        return DistanceTo(*point, *a);
    if (t > 1)
        return DistanceTo(*point, *b);
    CPoint foot(RoundValue(ab.x * t), RoundValue(ab.y * t));
    double d = DistanceTo(CPoint(ap.x, ap.y), foot) - lineWidth / 2;
    return d < 0 ? 0 : d;
}

double CFODrawHelper::DistanceToPolygon(const CPoint* points, int count, double lineWidth, const CPoint* point)
{
    if (points == nullptr || count < 1)
        return kFar;
    // Even-odd count of edges crossed by the ray to the right; each edge is
    // closed at one end and open at the other, so that a vertex on the ray
    // counts once where the outline passes through it and not at all where it
    // only touches.
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const CPoint& e0 = points[i];
        const CPoint& e1 = points[i + 1 < count ? i + 1 : 0];
        if ((e0.y > point->y) != (e1.y > point->y)) {
            double x = e0.x + (double(point->y) - e0.y) * (double(e1.x) - e0.x) / (double(e1.y) - e0.y);
            if (point->x < x)
                inside = !inside;
        }
    }
    if (inside)
        return 0;
    double best = kFar;
    for (int i = 0; i < count; ++i)
        best = FOPMinValue(best, DistanceToLine(&points[i], &points[i + 1 < count ? i + 1 : 0], lineWidth, point));
    return best;
}

double CFODrawHelper::DistanceToEllipse(const CPoint* centre, double width, double height, double lineWidth,
                                        const CPoint* point)
{
    double dx = double(point->x) - centre->x, dy = double(point->y) - centre->y;
    double r2 = dx * dx + dy * dy;
    if (r2 == 0)
        return 0;
    double den = 4 * (dx * dx * height * height + dy * dy * width * width);
    double rho = den > 0 ? sqrt(width * width * height * height * r2 / den) : 0;
    double d = sqrt(r2) - (rho + lineWidth / 2);
    return d > 0 ? d : 0;
}

double CFODrawHelper::DistanceToBezierSeg(const CPoint* p0, const CPoint* p1, const CPoint* p2, const CPoint* p3,
                                          int lineWidth, const CPoint* point)
{
    struct Bernstein
    {
        double w[11][4];
        Bernstein()
        {
            for (int i = 0; i <= 10; ++i) {
                double t = i * 0.1, s = 1 - t;
                w[i][0] = s * s * s;
                w[i][1] = 3 * t * s * s;
                w[i][2] = 3 * t * t * s;
                w[i][3] = t * t * t;
            }
        }
    };
    static const Bernstein table;

    CPoint prev;
    double best = kFar;
    for (int i = 0; i <= 10; ++i) {
        const double* w = table.w[i];
        CPoint p(RoundValue(w[0] * p0->x + w[1] * p1->x + w[2] * p2->x + w[3] * p3->x),
                 RoundValue(w[0] * p0->y + w[1] * p1->y + w[2] * p2->y + w[3] * p3->y));
        if (i > 0)
            best = FOPMinValue(best, DistanceToLine(&prev, &p, lineWidth, point));
        prev = p;
    }
    return best;
}

void CFODrawHelper::GetDirectionToPolygonPoint(POINT* points, int count, const CPoint* point, int& first,
                                               int& second)
{
    if (points == nullptr || count < 2)
        return;
    double best = kFar;
    for (int i = 0; i + 1 < count; ++i) {
        CPoint a(points[i]), b(points[i + 1]);
        double d = DistanceToLine(&a, &b, 1.0, point);
        if (d < best) {
            best = d;
            first = i;
            second = i + 1;
        }
    }
}

CPoint CFODrawHelper::GetNearToPolygonPoint(POINT* points, int count, const int& unclamped, double lineWidth,
                                            const CPoint* point)
{
    if (points == nullptr || count < 2)
        return *point;
    double best = kFar;
    int seg = 0;
    for (int i = 0; i + 1 < count; ++i) {
        CPoint a(points[i]), b(points[i + 1]);
        double d = DistanceToLine(&a, &b, lineWidth, point);
        if (d < best) {
            best = d;
            seg = i;
        }
    }
    CPoint a(points[seg]), b(points[seg + 1]);
    if (unclamped)
        return NearestPointOnLine(*point, a, b);
    CPoint out;
    GetNearestPointOnLine(a, b, *point, out);
    return out;
}

double CFODrawHelper::ComputeArcDistance(const FOPPoint& a, const FOPPoint& b, const FOPPoint& point)
{
    FOPPoint ab(b.x - a.x, b.y - a.y), ap(point.x - a.x, point.y - a.y);
    double abab = FOPPoint::DotP(ab, ab), apap = FOPPoint::DotP(ap, ap);
    if (abab == 0)
        return sqrt(apap);  // no line: the distance from a
    double abap = FOPPoint::DotP(ab, ap);
    double d = sqrt(fabs(apap - abap * abap / abab));
    return double(ap.y) * ab.x - double(ab.y) * ap.x < 0 ? -d : d;
}

double CFODrawHelper::dogetSweep(double start, double end, int clockwise)
{
    if (!clockwise)
        return end > start ? end - start : end + kTwoPi - start;
    return start <= end ? end - (start + kTwoPi) : end - start;
}

int CFODrawHelper::FindCenterPoint(CPoint* centre, CPoint* a, CPoint* b, CPoint* c)
{
    if (!centre || !a || !b || !c)
        return FALSE;
    // Perpendicular bisectors of a-b and of b-c.
    auto bisector = [](const CPoint& p, const CPoint& q) {
        int hx = RoundValue((p.x - q.x) * 0.5), hy = RoundValue((p.y - q.y) * 0.5);
        DPoint m = {double(q.x + hx), double(q.y + hy)};
        DPoint e = {m.x + hy, m.y - hx};
        return MakeSlopeLine(m, e);
    };
    SlopeLine l1 = bisector(*a, *b), l2 = bisector(*b, *c);
    CPoint meet;
    bool found = true;
    if (l1.vertical && l2.vertical) {
        if (fabs(l1.x - l2.x) < 1e-8)
            meet = CPoint(int(l1.start.x), int(l1.start.y));
        else
            found = false;
    } else if (l1.vertical || l2.vertical) {
        const SlopeLine& v = l1.vertical ? l1 : l2;
        const SlopeLine& o = l1.vertical ? l2 : l1;
        meet = CPoint(int(v.x), RoundValue(v.x * o.m + o.c));
    } else if (fabs(l1.m - l2.m) < 1e-9) {
        if (fabs(l1.c - l2.c) < 1e-9)
            meet = CPoint(int(l1.start.x), int(l1.start.y));
        else
            found = false;
    } else {
        int x = RoundValue((l2.c - l1.c) / (l1.m - l2.m));
        meet = CPoint(x, RoundValue(x * l1.m + l1.c));
    }
    // Three distinct points on one line have no circle.
    if (!found)
        return FALSE;
    *centre = meet;
    return TRUE;
}

int CFODrawHelper::IsRightHand(const CPoint* a, const CPoint* b, const CPoint* vertex)
{
    double ux = double(a->x) - vertex->x, uy = double(a->y) - vertex->y;
    double wx = double(b->x) - vertex->x, wy = double(b->y) - vertex->y;
    double lu = Hypot(ux, uy), lw = Hypot(wx, wy);
    if (lu != 0) {
        ux /= lu;
        uy /= lu;
    }
    if (lw != 0) {
        wx /= lw;
        wy /= lw;
    }
    return wy * ux - wx * uy > 0 ? TRUE : FALSE;
}

double CFODrawHelper::GetAngleDifference(double a, double b)
{
    double d = a < b ? b - a : b + kTwoPi - a;
    return d >= kTwoPi ? 0 : d;
}
