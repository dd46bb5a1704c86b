// Points along lines and polylines, nearest points, and distances of points
// from segments and polygon outlines.
#include "render/CFODrawHelper.h"
#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

#include <cfloat>
#include <cmath>

namespace {

CPoint ToCPoint(const FOPPoint& p)
{
    return CPoint(p.x, p.y);
}

template <class T> void MinMax(T a, T b, T& lo, T& hi)
{
    lo = a < b ? a : b;
    hi = a < b ? b : a;
}

// The nearest-point rules on integer or double points; Int truncates what it
// writes, the double forms keep it.
template <class Pt, class V, bool Int> struct Nearest;

template <> struct Nearest<CPoint, float, true>
{
    static CPoint Make(float x, float y) { return CPoint(int(x), int(y)); }
};

template <> struct Nearest<FOPFloat, double, false>
{
    static FOPFloat Make(double x, double y) { return FOPFloat(x, y); }
};

template <class Pt, class V, bool Int>
int NearestOnSegment(const Pt& pa, const Pt& pb, const Pt& pp, Pt& out)
{
    typedef Nearest<Pt, V, Int> N;
    V ax = V(pa.x), ay = V(pa.y), bx = V(pb.x), by = V(pb.y), px = V(pp.x), py = V(pp.y);
    V lo, hi;
    if (ax == bx) {
        MinMax(ay, by, lo, hi);
        if (py < lo) {
            out = N::Make(ax, lo);
            return 0;
        }
        if (py > hi) {
            out = N::Make(ax, hi);
            return 0;
        }
        out = N::Make(ax, py);
        return 1;
    }
    if (ay == by) {
        MinMax(ax, bx, lo, hi);
        if (px < lo) {
            out = N::Make(lo, ay);
            return 0;
        }
        if (px > hi) {
            out = N::Make(hi, ay);
            return 0;
        }
        out = N::Make(px, ay);
        return 1;
    }
    V t = ((ay - py) * (ay - by) + (ax - px) * (ax - bx)) / ((by - ay) * (by - ay) + (bx - ax) * (bx - ax));
    if (t < 0) {
        out = N::Make(ax, ay);
        return 0;
    }
    if (t > 1) {
        out = N::Make(bx, by);
        return 0;
    }
    out = N::Make(ax + t * (bx - ax), ay + t * (by - ay));
    return 1;
}

template <class Pt, class V, bool Int>
int NearestToCrossing(const Pt& pa, const Pt& pb, const Pt& pp, const Pt& pq, Pt& out)
{
    typedef Nearest<Pt, V, Int> N;
    // Integer results truncate, double results keep every digit.
    auto cut = [](V v) { return Int ? V(long(v)) : v; };
    V ax = V(pa.x), ay = V(pa.y), bx = V(pb.x), by = V(pb.y);
    V px = V(pp.x), py = V(pp.y), qx = V(pq.x), qy = V(pq.y);
    if (px == qx) {
        if (ax == bx) {
            NearestOnSegment<Pt, V, Int>(pa, pb, pp, out);
            return 0;
        }
        Pt i = N::Make(cut(px), cut(ay + ((by - ay) / (bx - ax)) * (px - ax)));
        return NearestOnSegment<Pt, V, Int>(pa, pb, i, out);
    }
    V m2 = (qy - py) / (qx - px);
    V lo, hi;
    if (ax == bx) {
        V y = (ax - px) * m2 + py;
        MinMax(cut(ay), cut(by), lo, hi);
        if (lo > y) {
            out = N::Make(cut(ax), lo);
            return 0;
        }
        if (hi < y) {
            out = N::Make(cut(ax), hi);
            return 0;
        }
        out = N::Make(cut(ax), cut(y));
        return 1;
    }
    V m1 = (by - ay) / (bx - ax);
    if (m1 == m2) {
        NearestOnSegment<Pt, V, Int>(pa, pb, pp, out);
        return 0;
    }
    V x = (m1 * ax - m2 * px + py - ay) / (m1 - m2);
    if (m1 == 0) {
        MinMax(cut(ax), cut(bx), lo, hi);
        if (lo > x) {
            out = N::Make(lo, cut(ay));
            return 0;
        }
        if (hi < x) {
            out = N::Make(hi, cut(ay));
            return 0;
        }
        out = N::Make(cut(x), cut(ay));
        return 1;
    }
    Pt i = N::Make(cut(x), cut((x - ax) * m1 + ay));
    return NearestOnSegment<Pt, V, Int>(pa, pb, i, out);
}

} // namespace

double CFODrawHelper::XRoundValue(double v)
{
    return v;
}

CPoint CFODrawHelper::FOPCalcPointOnLine(CPoint p1, CPoint p2, double t)
{
    return CPoint(RoundValue(p1.x - (p1.x - p2.x) * t), RoundValue(p1.y - (p1.y - p2.y) * t));
}

CPoint CFODrawHelper::CalcPointOnLine(CPoint p1, CPoint p2, int n)
{
    double dx = double(p1.x) - p2.x, dy = double(p1.y) - p2.y;
    double len = sqrt(dx * dx + dy * dy);
    if (len == 0)
        return p1;  // no direction to walk
    double f = 2.0 * n / len;
    return CPoint(RoundValue(p1.x - dx * f), RoundValue(p1.y - dy * f));
}

CPoint CFODrawHelper::PointOnLine(CPoint a, CPoint b, double d, double limit)
{
    CPoint first, second;
    if (a.x != b.x) {
        double m = double(b.y - a.y) / double(b.x - a.x);
        double w = fabs(d) / sqrt(1 + m * m);
        first = CPoint(int(a.x + w), int(a.y + m * w));
        second = CPoint(int(a.x - w), int(a.y - m * w));
    } else {
        int r = int(fabs(d));
        first = CPoint(a.x, a.y - r);
        second = CPoint(a.x, a.y + r);
    }
    if (Distance(first, a) <= limit && Distance(first, b) <= limit)
        return first;
    return second;
}

FOPPoint CFODrawHelper::XGetPosition(const POINT* points, int n, double distance)
{
    if (points == nullptr || n < 1)
        return FOPPoint();
    // One step along the edge from p to q; a zero-length edge yields p.
    auto along = [](const POINT& p, const POINT& q, double dist, double len) {
        if (len == 0)
            return FOPPoint(p.x, p.y);
        return FOPPoint(RoundValue(p.x + (q.x - p.x) * dist / len), RoundValue(p.y + (q.y - p.y) * dist / len));
    };
    if (distance >= 0) {
        for (int i = 0; i + 1 < n; ++i) {
            double len = Distance(CPoint(points[i].x, points[i].y), CPoint(points[i + 1].x, points[i + 1].y));
            if (distance <= len)
                return along(points[i], points[i + 1], distance, len);
            distance -= len;
        }
        return FOPPoint(points[n - 1].x, points[n - 1].y);
    }
    distance = -distance;
    for (int i = n - 1; i >= 1; --i) {
        double len = Distance(CPoint(points[i].x, points[i].y), CPoint(points[i - 1].x, points[i - 1].y));
        if (distance <= len)
            return along(points[i], points[i - 1], distance, len);
        distance -= len;
    }
    return FOPPoint(points[0].x, points[0].y);
}

CPoint CFODrawHelper::GetChuiZhiPoint(const CPoint& a, const CPoint& b, const CPoint& p, const int& d)
{
    double t = atan2(double(a.y - b.y), double(a.x - b.x));
    return CPoint(RoundValue(p.x + d * sin(t)), RoundValue(p.y - d * cos(t)));
}

FOPFloat CFODrawHelper::XGetChuiZhiPoint(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p, const int& d)
{
    double t = atan2(a.y - b.y, a.x - b.x);
    return FOPFloat(XRoundValue(p.x + d * sin(t)), XRoundValue(p.y - d * cos(t)));
}

void CFODrawHelper::GetPingXingPoint(const CPoint& a, const CPoint& b, CPoint& outA, CPoint& outB, const int& d)
{
    outA = GetChuiZhiPoint(a, b, a, d);
    outB = GetChuiZhiPoint(a, b, b, d);
}

void CFODrawHelper::GetPingXingLineSegment(const CPoint& a, const CPoint& b, CPoint& outA, CPoint& outB,
                                           const double& d, const int& side)
{
    double s = side != 0 ? 1.0 : -1.0;
    if (a.x == b.x) {
        int x = RoundValue(s * d + a.x);
        outA = CPoint(x, a.y);
        outB = CPoint(x, b.y);
        return;
    }
    if (a.y == b.y) {
        int y = RoundValue(s * d + a.y);
        outA = CPoint(a.x, y);
        outB = CPoint(b.x, y);
        return;
    }
    double t = atan(double(b.y - a.y) / double(b.x - a.x));
    double ox = s * sin(t) * d, oy = s * cos(t) * d;
    outA = CPoint(RoundValue(a.x - ox), RoundValue(a.y + oy));
    outB = CPoint(RoundValue(b.x - ox), RoundValue(b.y + oy));
}

CPoint CFODrawHelper::NearestPointOnLine(const CPoint& p, CPoint a, CPoint b)
{
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return a;
    double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2;
    return CPoint(RoundValue(a.x + t * dx), RoundValue(a.y + t * dy));
}

int CFODrawHelper::GetNearestPointOnLine(const CPoint& a, const CPoint& b, const CPoint& p, CPoint& out)
{
    return NearestOnSegment<CPoint, float, true>(a, b, p, out);
}

int CFODrawHelper::XGetNearestPointOnLine(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p, FOPFloat& out)
{
    return NearestOnSegment<FOPFloat, double, false>(a, b, p, out);
}

int CFODrawHelper::GetNearestIntersectionOnLine(const CPoint& a, const CPoint& b, const CPoint& p,
                                                const CPoint& q, CPoint& out)
{
    return NearestToCrossing<CPoint, float, true>(a, b, p, q, out);
}

int CFODrawHelper::XGetNearestIntersectionOnLine(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p,
                                                 const FOPFloat& q, FOPFloat& out)
{
    return NearestToCrossing<FOPFloat, double, false>(a, b, p, q, out);
}

int CFODrawHelper::GetNearestIntersectionPoint(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out)
{
    const CPoint corners[5] = {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
                               CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom),
                               CPoint(rect.left, rect.top)};
    float best = 1.0e19f;
    CPoint candidate = corners[3];
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        CPoint hit;
        if (!GetNearestIntersectionOnLine(corners[i], corners[i + 1], p, q, hit))
            continue;
        found = 1;
        float dx = float(hit.x - p.x), dy = float(hit.y - p.y);
        float d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            candidate = hit;
        }
    }
    out = candidate;
    return found;
}

double CFODrawHelper::GetPointToLineDistance(const CPoint& a, const CPoint& b, const double& px, const double& py)
{
    if (a.x == b.x && a.y == b.y)
        return hypot(px - a.x, py - a.y);
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double ex = a.x - px, ey = a.y - py;
    double len2 = dx * dx + dy * dy;
    double r = -(ex * dx + ey * dy) / len2;
    double s = (ey * dx - ex * dy) / len2;
    if (r < 0 || r > 1) {
        double d = r < 0 ? hypot(px - a.x, py - a.y) : hypot(px - b.x, py - b.y);
        return s < 0 ? -d : d;
    }
    return s * sqrt(len2);
}

double CFODrawHelper::GetDistanceFromPointToSegment(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    CPoint cp = ToCPoint(p), ca = ToCPoint(a), cb = ToCPoint(b);
    if (a.x == b.x && a.y == b.y)
        return Distance(cp, ca);
    if (IsPointOnSegment(p, a, b))
        return 0;
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / (dx * dx + dy * dy);
    if (t >= 0 && t <= 1)
        return Distance(cp, CPoint(int(a.x + t * dx), int(a.y + t * dy)));
    double da = Distance(cp, ca), db = Distance(cp, cb);
    return da < db ? da : db;
}

double CFODrawHelper::GetDistanceFromPointToLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a.x == b.x) {
        if (a.y == b.y)
            return hypot(double(p.x) - a.x, double(p.y) - a.y);
        return double(p.x) - b.x;
    }
    double m = double(a.y - b.y) / double(a.x - b.x);
    double c = b.y - m * b.x;
    return (p.y - m * p.x - c) / sqrt(1 + m * m);
}

double CFODrawHelper::GetDistanceFromPointToPolygon(const FOPPoint& p, FOPPoint* pts, int n)
{
    if (pts == nullptr || n < 1)
        return DBL_MAX;
    if (IsPointInPolygon(p, pts, n))
        return 0;
    double best = DBL_MAX;
    for (int i = 0; i + 1 < n; ++i) {
        double d = GetDistanceFromPointToSegment(p, pts[i], pts[i + 1]);
        if (d < best)
            best = d;
    }
    return best;
}

double CFODrawHelper::GetDistanceBetweenPointAndRect(const FOPPoint& p, const FOPRect& r)
{
    FOPPoint corners[5] = {r.TopLeft(), r.TopRight(), r.BottomRight(), r.BottomLeft(), r.TopLeft()};
    return GetDistanceFromPointToPolygon(p, corners, 5);
}

int CFODrawHelper::HitTestLine(const CPoint& a, const CPoint& b, const CPoint& p, float tolerance)
{
    float ax = float(a.x), ay = float(a.y), bx = float(b.x), by = float(b.y);
    float px = float(p.x), py = float(p.y);
    float left, right, top, bottom;
    MinMax(ax, bx, left, right);
    MinMax(ay, by, top, bottom);
    if (px < left - tolerance || px > right + tolerance || py < top - tolerance || py > bottom + tolerance)
        return 0;
    if (fabsf(by - ay) >= fabsf(bx - ax)) {
        if (fabsf(ay - by) <= tolerance)
            return 1;
        float x = ax + ((bx - ax) / (by - ay)) * (py - ay);
        return x - tolerance <= px && px <= x + tolerance ? 1 : 0;
    }
    if (fabsf(ax - bx) <= tolerance)
        return 1;
    float y = ay + ((by - ay) / (bx - ax)) * (px - ax);
    return y - tolerance <= py && py <= y + tolerance ? 1 : 0;
}

int CFODrawHelper::PointAtLine(CPoint p, CPoint a, CPoint b, int w, int h)
{
    int t = (w > h ? w : h) / 2 + 1;
    RECT r = {a.x, a.y, b.x, b.y};
    if (!::PtInRect(&r, p))
        return 0;
    long long dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 || dy == 0)
        return 0;
    if (llabs((p.x - a.x) * dy / dx - p.y + a.y) <= t)
        return 1;
    if (llabs((p.y - a.y) * dx / dy - p.x + a.x) <= t)
        return 1;
    return 0;
}

int CFODrawHelper::ShortestLine(const FOPPoint& p, CArray<CPoint, CPoint>& points, CArray<CPoint, CPoint>* other)
{
    if (other == nullptr || points.GetSize() < 3)
        return 0;
    const CPoint second = points[1];
    for (int i = 0; i + 1 < other->GetSize(); ++i) {
        const CPoint e0 = other->GetAt(i), e1 = other->GetAt(i + 1);
        if (e0 == e1)
            continue;
        double d1 = GetPointToLineDistance(e0, e1, double(p.x), double(p.y));
        double d2 = GetPointToLineDistance(e0, e1, double(second.x), double(second.y));
        if (fabs(d1) <= 2 && fabs(d2) <= 2) {
            points.RemoveAt(0);
            break;
        }
    }
    return 1;
}
