// Polygon hit tests and rectangle clipping of the drawing helper.
//
// The rectangle tests walk each edge once against the two horizontal and
// the two vertical border lines. An edge that crosses a border line inside
// the rectangle's span, touches it there, or has an end inside the rectangle
// is a hit. Crossings of a border line to the left of (above) the rectangle
// are counted; their parity tells whether a corner lies inside a closed
// outline, so a rectangle wholly inside a polygon is a hit as well.
#include "render/CFODrawHelper.h"

#include "geometry/FOPLine.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"

namespace {

struct FOP_RectHitState
{
    long left, right, top, bottom;
    int touch = 0;
    int cross = 0;
    int inside = 0;
    // Crossings of the top and bottom lines left of the rectangle, and of the
    // left and right lines above it.
    long countTop = 0, countBottom = 0, countLeft = 0, countRight = 0;
    int lineMode = 0;

    FOP_RectHitState(const FOPRect& r, int mode)
        : left(r.left), right(r.right), top(r.top), bottom(r.bottom), lineMode(mode)
    {
    }
    bool Contains(const POINT& p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool AnyFlag() const { return touch || cross || inside; }
};

// Which sides of the two bounds the crossing of one border line lies on.
// Returns a bit per bound that the crossing lies left of.
int LeftOfBounds(FOP_RectHitState& st, long s1, long t1, long s2, long t2, long c, long sLo, long sHi)
{
    bool haveS = false;
    long long S = 0;
    int bits = 0;
    const long bounds[2] = {sLo, sHi};
    for (int k = 0; k < 2; ++k) {
        const long bound = bounds[k];
        const bool l1 = s1 < bound;
        const bool l2 = s2 < bound;
        if (l1 && l2) {
            bits |= 1 << k;
        } else if (l1 != l2) {
            if (!haveS) {
                S = (long long)(c - t1) * (s2 - s1) / (t2 - t1) + s1;
                haveS = true;
            }
            st.touch = S == bound;
            if (S < bound)
                bits |= 1 << k;
        }
    }
    return bits;
}

void CheckEdgeRectHit(FOP_RectHitState& st, long s1, long t1, long s2, long t2, long sLo, long tLo, long sHi,
                      long tHi, long& countLo, long& countHi)
{
    if (t1 > t2 || (t1 == t2 && s1 > s2)) {
        long t = s1; s1 = s2; s2 = t;
        t = t1; t1 = t2; t2 = t;
    }
    const bool meetsLo = t1 <= tLo && tLo < t2;
    const bool meetsHi = t1 <= tHi && tHi < t2;
    if (!meetsLo && !meetsHi)
        return;
    const int lo = meetsLo ? LeftOfBounds(st, s1, t1, s2, t2, tLo, sLo, sHi) : 0;
    const int hi = meetsHi ? LeftOfBounds(st, s1, t1, s2, t2, tHi, sLo, sHi) : 0;
    if (meetsLo && meetsHi) {
        if (lo == 3 && hi == 3) {
            ++countLo;
            ++countHi;
        } else if (lo != 0 || hi != 0) {
            st.cross = 1;
        }
        return;
    }
    const int bits = meetsLo ? lo : hi;
    if (bits == 3)
        ++(meetsLo ? countLo : countHi);
    else if (bits != 0)
        st.cross = 1;
}

void CheckPolygonRectHit(const FOPPoint* pts, int n, FOP_RectHitState& st)
{
    if (n <= 0 || pts == nullptr)
        return;
    if (n == 1) {
        if (!st.inside)
            st.inside = st.Contains(pts[0]);
        return;
    }
    FOPPoint prev = pts[n - 1];
    if (!st.inside)
        st.inside = st.Contains(prev);
    int i = 0;
    if (st.lineMode) {
        prev = pts[0];
        i = 1;
    }
    for (; i < n && !st.AnyFlag(); ++i) {
        const FOPPoint& p = pts[i];
        if (!st.inside)
            st.inside = st.Contains(p);
        if (!st.AnyFlag()) {
            CheckEdgeRectHit(st, prev.x, prev.y, p.x, p.y, st.left, st.top, st.right, st.bottom, st.countTop,
                             st.countBottom);
            CheckEdgeRectHit(st, prev.y, prev.x, p.y, p.x, st.top, st.left, st.bottom, st.right, st.countLeft,
                             st.countRight);
        }
        prev = p;
    }
    if (!st.lineMode) {
        const long a = st.countTop & 1, b = st.countBottom & 1, c = st.countLeft & 1, d = st.countRight & 1;
        if (a != b || d != c || c != a)
            st.cross = 1;
    }
}

// 0 outside, 1 inside, 2 on the outline.
int GetPolygonHitCode(const FOPPolygon& poly, const FOPPoint& p)
{
    const int n = poly.GetSize();
    if (n < 2)
        return 0;
    int count = 0;
    bool onLine = false;
    for (int k = 0; k < n; ++k) {
        if (onLine)
            return 2;
        FOPPoint a = poly.GetPoint(k == 0 ? n - 1 : k - 1);
        FOPPoint b = poly.GetPoint(k);
        if (a.y > b.y || (a.y == b.y && a.x > b.x)) {
            const FOPPoint t = a;
            a = b;
            b = t;
        }
        if ((a.x == b.x && a.x == p.x && a.y <= p.y && p.y <= b.y)
            || (a.y == b.y && a.y == p.y && a.x <= p.x && p.x <= b.x) || (a.x == p.x && a.y == p.y)) {
            onLine = true;
        } else if (a.y <= p.y && p.y < b.y) {
            if (a.x >= p.x && b.x >= p.x)
                continue;
            if (a.x < p.x && b.x < p.x) {
                ++count;
                continue;
            }
            const long long X = (long long)(p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
            if (X == p.x)
                onLine = true;
            else if (X < p.x)
                ++count;
        }
    }
    if (onLine)
        return 2;
    return count & 1;
}

void CheckPolygonRectHit(const FOPPolygon& poly, FOP_RectHitState& st)
{
    CheckPolygonRectHit(poly.GetConstPointAry(), poly.GetSize(), st);
}

int ReadRectHit(const FOP_RectHitState& st)
{
    if (!st.lineMode && (st.countTop & 1))
        return 1;
    return st.AnyFlag() ? 1 : 0;
}

} // namespace

int CFODrawHelper::PointInPolygon(CPoint p, int n, const CPoint* pts)
{
    if (pts == nullptr || n < 1)
        return 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const CPoint& s = pts[i];
        const CPoint& e = pts[(i + 1) % n];
        if (p.y != e.y) {
            const CPoint& hi = s.y > e.y ? s : e;
            const CPoint& lo = s.y > e.y ? e : s;
            if (lo.y < p.y && p.y < hi.y) {
                const long long x = hi.x - (long long)(hi.y - p.y) * (hi.x - lo.x) / (hi.y - lo.y);
                if (x < p.x)
                    ++count;
            }
            continue;
        }
        if (e.x >= p.x)
            continue;
        if (s.y == e.y) {
            if (s.x > p.x)
                ++count;
            continue;
        }
        // The edge ends on the ray: it crosses when the outline goes on to
        // the other side of it, past any run of points on the ray.
        if (i == n - 1)
            continue;
        const CPoint* next = nullptr;
        for (int j = i + 2; j < n && next == nullptr; ++j)
            if (pts[j].y != p.y)
                next = &pts[j];
        if (next == nullptr && pts[0].y != p.y)
            next = &pts[0];
        if (next != nullptr && ((next->y < p.y && s.y > p.y) || (next->y > p.y && s.y < p.y)))
            ++count;
    }
    return count & 1;
}

int CFODrawHelper::HitTestPolygon(const FOPPolygon& polygon, const FOPPoint& point)
{
    return GetPolygonHitCode(polygon, point) != 0;
}

int CFODrawHelper::HitTestPolygonEx(const FOPPolyPolygon& polygons, const FOPPoint& point)
{
    int inside = 0;
    for (int i = 0; i < polygons.Count(); ++i) {
        const int code = GetPolygonHitCode(polygons.GetObjectA(i), point);
        if (code == 2)
            return 1;
        if (code == 1)
            inside = !inside;
    }
    return inside;
}

int CFODrawHelper::RectHitPolygon(const FOPPolygon& polygon, const FOPRect& rect)
{
    FOP_RectHitState st(rect, 0);
    CheckPolygonRectHit(polygon, st);
    return ReadRectHit(st);
}

int CFODrawHelper::RectHitPolygon(const FOPPolyPolygon& polygons, const FOPRect& rect)
{
    FOP_RectHitState st(rect, 0);
    for (int i = 0; i < polygons.Count() && !st.AnyFlag(); ++i)
        CheckPolygonRectHit(polygons.GetObjectA(i), st);
    return ReadRectHit(st);
}

int CFODrawHelper::RectHitPoints(const FOPPoint& a, const FOPPoint& b, const FOPRect& rect)
{
    const FOPPoint pts[2] = {a, b};
    FOP_RectHitState st(rect, 1);
    CheckPolygonRectHit(pts, 2, st);
    return ReadRectHit(st);
}

int CFODrawHelper::RectHitPoints(const FOPPolygon& polygon, const FOPRect& rect)
{
    FOP_RectHitState st(rect, 1);
    CheckPolygonRectHit(polygon, st);
    return ReadRectHit(st);
}

int CFODrawHelper::RectHitPoints(const FOPPolyPolygon& polygons, const FOPRect& rect)
{
    FOP_RectHitState st(rect, 1);
    for (int i = 0; i < polygons.Count() && !st.AnyFlag(); ++i)
        CheckPolygonRectHit(polygons.GetObjectA(i), st);
    return ReadRectHit(st);
}

double CFODrawHelper::GetPolygonLength(const FOPPolygon& polygon)
{
    double length = 0.0;
    for (int i = polygon.GetSize() - 1; i >= 1; --i)
        length += polygon.CalcDistance(i, i - 1);
    return length;
}

int CFODrawHelper::DoClipPt(double denominator, double numerator, double& tEnter, double& tLeave)
{
    if (denominator > 0.0) {
        const double t = numerator / denominator;
        if (t > tLeave)
            return 0;
        if (t > tEnter)
            tEnter = t;
        return 1;
    }
    if (denominator < 0.0) {
        const double t = numerator / denominator;
        if (t < tEnter)
            return 0;
        if (t < tLeave)
            tLeave = t;
        return 1;
    }
    return numerator <= 0.0;
}

int CFODrawHelper::DoClip2d(FOPPoint& p0, FOPPoint& p1, const FOPRect& rect)
{
    const double dx = double(p1.x - p0.x);
    const double dy = double(p1.y - p0.y);
    if (dx == 0.0 && dy == 0.0 && rect.HitTest(p0))
        return 1;
    double tE = 0.0, tL = 1.0;
    if (!DoClipPt(dx, double(rect.left - p0.x), tE, tL) || !DoClipPt(-dx, double(p0.x - rect.right), tE, tL)
        || !DoClipPt(dy, double(rect.top - p0.y), tE, tL) || !DoClipPt(-dy, double(p0.y - rect.bottom), tE, tL))
        return 0;
    const FOPPoint start = p0;
    if (tL < 1.0)
        p1 = FOPPoint(long(dx * tL + start.x + 0.5), long(dy * tL + start.y + 0.5));
    if (tE > 0.0)
        p0 = FOPPoint(long(dx * tE + start.x + 0.5), long(dy * tE + start.y + 0.5));
    return 1;
}

int CFODrawHelper::ClipLineAtRectangle(FOPLine& line, const FOPRect& rect)
{
    return DoClip2d(line.start, line.end, rect);
}
