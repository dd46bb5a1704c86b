#include "render/CFODrawHelper.h"

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

#include <cmath>
#include <cstdint>

namespace
{

constexpr double kHalfCircle = 0.2761423749154;

struct EllipseBox
{
    long cx, cy, dx, dy;
    explicit EllipseBox(const FOPRect& r)
        : cx((r.left + r.right) / 2), cy((r.top + r.bottom) / 2), dx(long((r.right - r.left) * kHalfCircle)),
          dy(long((r.bottom - r.top) * kHalfCircle))
    {
    }
};

void Put(POINT* p, int i, long x, long y)
{
    p[i].x = x;
    p[i].y = y;
}

CPoint Half(const CPoint& a, const CPoint& b)
{
    return CPoint(int((a.x + b.x) * 0.5), int((a.y + b.y) * 0.5));
}

// p0, q0 .. q3, p3: the polyline that the bound, hit and crossing tests
// use in place of the curve.
void GuidePolyline(const CPoint& p0, const CPoint& p1, const CPoint& p2, const CPoint& p3, CPoint* g)
{
    const CPoint m01 = Half(p0, p1), m12 = Half(p1, p2), m23 = Half(p2, p3);
    g[0] = p0;
    g[1] = Half(p0, m01);
    g[2] = Half(m01, m12);
    g[3] = Half(m12, m23);
    g[4] = Half(m23, p3);
    g[5] = p3;
}

struct Pt
{
    double x, y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

Pt Mid(const Pt& a, const Pt& b)
{
    return Pt{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
}

// B lies within one unit of the line AC.
bool IsFlat(const Pt& a, const Pt& b, const Pt& c)
{
    const double ex = c.x - a.x, ey = c.y - a.y;
    const double cross = (b.x - a.x) * ey - (b.y - a.y) * ex;
    return ex * ex + ey * ey >= cross * cross;
}

void Append(CArray<CPoint, CPoint>& result, const Pt& p)
{
    result.Add(CPoint(int(p.x), int(p.y)));
}

// Halving ends long before this for finite input.
constexpr int kMaxDepth = 64;

void Split(CArray<CPoint, CPoint>& result, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, int depth)
{
    const Pt m01 = Mid(p0, p1), m12 = Mid(p1, p2), m23 = Mid(p2, p3);
    const Pt m012 = Mid(m01, m12), m123 = Mid(m12, m23);
    const Pt m = Mid(m012, m123);
    const bool bStop = depth >= kMaxDepth;

    if (IsFlat(p0, m012, m) || bStop) {
        if (result.GetSize() == 0)
            Append(result, p0);
        Append(result, m);
    } else if (!(m01 == p1 && m012 == p2 && m == p3)) {
        Split(result, p0, m01, m012, m, depth + 1);
    }

    if (!IsFlat(m, m23, p3) && !bStop) {
        if (!(m == p0 && m123 == p1 && m23 == p2))
            Split(result, m, m123, m23, p3, depth + 1);
    } else {
        if (result.GetSize() == 0)
            Append(result, m);
        Append(result, p3);
    }
}

int64_t Fix(int64_t v)
{
    return (v + 32768) >> 16;
}

bool ControlIsNearChord(int64_t x0, int64_t y0, int64_t xc, int64_t yc, int64_t dX, int64_t dY)
{
    const int64_t a = (yc - y0) * dX / dY + Fix(x0 - xc);
    const int64_t b = (xc - x0) * dY / dX + Fix(y0 - yc);
    return std::fabs(double(a) * double(b)) <= 1.0;
}

bool Inside(int64_t v, int64_t a, int64_t b)
{
    return a <= b ? (a <= v && v <= b) : (b <= v && v <= a);
}

void FixedBezier(CPoint*& out, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3,
                 int64_t y3, int depth)
{
    for (;;) {
        bool bFlat = depth >= kMaxDepth;
        if (!bFlat && Inside(x1, x0, x3) && Inside(y1, y0, y3) && Inside(x2, x0, x3) && Inside(y2, y0, y3)) {
            const int64_t dX = Fix(x3 - x0), dY = Fix(y3 - y0);
            bFlat = dX == 0 || dY == 0 || ControlIsNearChord(x0, y0, x1, y1, dX, dY) ||
                    ControlIsNearChord(x0, y0, x2, y2, dX, dY);
        }
        if (bFlat) {
            *out++ = CPoint(int(Fix(x3)), int(Fix(y3)));
            return;
        }
        const int64_t mx = 3 * ((x1 >> 3) + (x2 >> 3)) + (x0 >> 3) + (x3 >> 3);
        const int64_t my = 3 * ((y1 >> 3) + (y2 >> 3)) + (y0 >> 3) + (y3 >> 3);
        FixedBezier(out, x0, y0, (x0 >> 1) + (x1 >> 1), (y0 >> 1) + (y1 >> 1), (x0 >> 2) + (x1 >> 1) + (x2 >> 2),
                    (y0 >> 2) + (y1 >> 1) + (y2 >> 2), mx, my, depth + 1);
        const int64_t nx1 = (x1 >> 2) + (x2 >> 1) + (x3 >> 2), ny1 = (y1 >> 2) + (y2 >> 1) + (y3 >> 2);
        const int64_t nx2 = (x2 >> 1) + (x3 >> 1), ny2 = (y2 >> 1) + (y3 >> 1);
        x0 = mx;
        y0 = my;
        x1 = nx1;
        y1 = ny1;
        x2 = nx2;
        y2 = ny2;
        ++depth;
    }
}

} // namespace

void CFODrawHelper::EllipseToBezier(const FOPRect& rect, POINT* points)
{
    const EllipseBox e(rect);
    const long l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    Put(points, 0, l, e.cy);
    Put(points, 1, l, e.cy - e.dy);
    Put(points, 2, e.cx - e.dx, t);
    Put(points, 3, e.cx, t);
    Put(points, 4, e.cx + e.dx, t);
    Put(points, 5, r, e.cy - e.dy);
    Put(points, 6, r, e.cy);
    Put(points, 7, r, e.cy + e.dy);
    Put(points, 8, e.cx + e.dx, b);
    Put(points, 9, e.cx, b);
    Put(points, 10, e.cx - e.dx, b);
    Put(points, 11, l, e.cy + e.dy);
    Put(points, 12, l, e.cy);
}

void CFODrawHelper::RectSimToBezier(const FOPRect& rect, POINT* points, int top)
{
    POINT all[13];
    EllipseToBezier(rect, all);
    for (int i = 0; i < 7; ++i)
        points[i] = all[top ? i : i + 6];
}

void CFODrawHelper::RectCornerToBezier(const FOPRect& rect, POINT* points, int quarter)
{
    if (quarter < 0 || quarter > 3)
        return;
    POINT all[13];
    EllipseToBezier(rect, all);
    for (int i = 0; i < 4; ++i)
        points[i] = all[3 * quarter + i];
}

void CFODrawHelper::RoundRectToBezier(CRect& rect, CPoint& radius, CPoint* points)
{
    const long rx = radius.x, ry = radius.y;
    const long ex = long(rx * 0.7071), ey = long(ry * 0.7071);
    const long l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    points[0] = CPoint(l, b - ry);
    points[1] = CPoint(l, t + ry);
    points[2] = CPoint(l + rx - ex, t + ry - ey);
    points[3] = CPoint(l + rx, t);
    points[4] = CPoint(r - rx, t);
    points[5] = CPoint(r - rx + ex, t + ry - ey);
    points[6] = CPoint(r, t + ry);
    points[7] = CPoint(r, b - ry);
    points[8] = CPoint(r - rx + ex, b - ry + ey);
    points[9] = CPoint(r - rx, b);
    points[10] = CPoint(l + rx, b);
    points[11] = CPoint(l + rx - ex, b - ry + ey);
    points[12] = CPoint(l, b - ry);
}

void CFODrawHelper::GetVectorPts(FOPPoint* points, FOPPoint centre, int size)
{
    points[0] = FOPPoint(centre.x, centre.y - size);
    points[1] = FOPPoint(centre.x + size, centre.y);
    points[2] = FOPPoint(centre.x, centre.y + size);
    points[3] = FOPPoint(centre.x - size, centre.y);
}

void CFODrawHelper::ConvertBezierPolygon(CArray<CPoint, CPoint>& result, POINT* points, int count)
{
    if (!points || count < 4)
        return;
    for (int s = 0; s < (count - 1) / 3; ++s) {
        const POINT* p = points + 3 * s;
        SplitCurvePoints(result, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    }
}

void CFODrawHelper::SplitCurvePoints(CArray<CPoint, CPoint>& result, double x0, double y0, double x1, double y1,
                                     double x2, double y2, double x3, double y3)
{
    const Pt p0{x0, y0}, p3{x3, y3};
    // Halving never makes a curve with a NaN or infinite coordinate flat:
    // such a curve is its chord.
    if (!std::isfinite(x0 + y0 + x1 + y1 + x2 + y2 + x3 + y3)) {
        if (result.GetSize() == 0)
            Append(result, p0);
        Append(result, p3);
        return;
    }
    Split(result, p0, Pt{x1, y1}, Pt{x2, y2}, p3, 0);
}

void CFODrawHelper::BezierLine(CPoint** cursor, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    FixedBezier(*cursor, x0, y0, x1, y1, x2, y2, x3, y3, 0);
}

int CFODrawHelper::MakeSpline(CPoint* result, CPoint* points, int count)
{
    if (!result || !points || count < 1)
        return 0;
    CPoint* out = result;
    *out++ = points[0];
    for (int s = 0; s < (count + 1) / 3 && 3 * s + 3 < count; ++s) {
        const CPoint* p = points + 3 * s;
        // The shift of the 16.16 form, done as a product: negative
        // coordinates shift the same way.
        BezierLine(&out, p[0].x * 65536, p[0].y * 65536, p[1].x * 65536, p[1].y * 65536, p[2].x * 65536,
                   p[2].y * 65536, p[3].x * 65536, p[3].y * 65536);
    }
    return int(out - result);
}

CRect CFODrawHelper::GetBezierBoundrect(const CPoint& p0, const CPoint& p1, const CPoint& p2, const CPoint& p3)
{
    CPoint g[6];
    GuidePolyline(p0, p1, p2, p3, g);
    float minX = float(g[0].x), maxX = minX, minY = float(g[0].y), maxY = minY;
    for (int i = 1; i < 6; ++i) {
        const float x = float(g[i].x), y = float(g[i].y);
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
    return CRect(int(minX) - 10, int(minY) - 10, int(maxX) + 10, int(maxY) + 10);
}

int CFODrawHelper::HitTestBeizer(const CPoint& p0, const CPoint& p1, const CPoint& p2, const CPoint& p3,
                                 float tolerance, const CPoint& point)
{
    CPoint g[6];
    GuidePolyline(p0, p1, p2, p3, g);
    for (int i = 0; i < 5; ++i)
        if (HitTestLine(g[i], g[i + 1], point, tolerance))
            return TRUE;
    return FALSE;
}

int CFODrawHelper::GetBezierNearestIntersectionLine(const CPoint& p0, const CPoint& p1, const CPoint& p2,
                                                    const CPoint& p3, const CPoint& lineStart,
                                                    const CPoint& lineEnd, CPoint& result)
{
    CPoint g[6];
    GuidePolyline(p0, p1, p2, p3, g);
    float best = 1.0e18f;
    BOOL bFound = FALSE;
    result = CPoint(0, 0);
    for (int i = 0; i < 5; ++i) {
        CPoint hit;
        if (!GetNearestIntersectionOnLine(g[i], g[i + 1], lineStart, lineEnd, hit))
            continue;
        const int dx = hit.x - lineStart.x, dy = hit.y - lineStart.y;
        const float d = float(dx * dx) + float(dy * dy);
        bFound = TRUE;
        if (d < best) {
            best = d;
            result = hit;
        }
    }
    return bFound;
}

void CFODrawHelper::MakeArc(CArray<CPoint, CPoint>& result, const FOPRect& rect, double start, double sweep)
{
    if (!(sweep > 0.0)) {
        result.RemoveAll();
        return;
    }
    int n = int(sweep);
    if (double(n) != sweep)
        ++n;
    result.SetSize(n);
    const FOPPoint c = rect.Center();
    const double rx = (rect.right - rect.left) / 2.0;
    const double ry = (rect.bottom - rect.top) / 2.0;
    double a = start;
    if (a < 0)
        a += 5760;
    else if (a >= 5760)
        a -= 5760;
    for (int i = 0; i < n; ++i) {
        const double r = a * 0.0625 * 0.017453292519943295;
        result[i] = CPoint(int(std::floor(std::cos(r) * rx + 0.5)) + c.x, int(std::floor(-std::sin(r) * ry + 0.5)) + c.y);
        if (i == n - 2)
            a = start + sweep;
        else
            a += 1;
        if (a >= 5760)
            a -= 5760;
    }
}
