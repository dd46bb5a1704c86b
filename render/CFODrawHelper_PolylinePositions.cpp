// Positions along open polylines by percentage of their length, the segment
// that holds or is nearest to a point, and points at a fraction of a segment.
//
// The walks add segment lengths truncated to whole units while the totals
// are exact, so percentages near 100 may not be reached by the walk.
#include "render/CFODrawHelper.h"
#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

#include <cmath>

namespace {

long TruncLength(const POINT& a, const POINT& b)
{
    return long(CFODrawHelper::Distance(CPoint(a.x, a.y), CPoint(b.x, b.y)));
}

int SegmentOfPoint(const POINT* points, int count, const CPoint& point, int nearest)
{
    if (points == nullptr || count < 2)
        return -1;
    if (nearest) {
        int best = -1;
        double bestDist = 0;
        for (int i = 0; i + 1 < count; ++i) {
            CPoint a(points[i].x, points[i].y), b(points[i + 1].x, points[i + 1].y);
            double d = CFODrawHelper::Distance(CFODrawHelper::NearestPointOnLine(point, a, b), point);
            if (best < 0 || d < bestDist) {
                best = i;
                bestDist = d;
            }
        }
        return best;
    }
    const FOPRect square(point.x - 1, point.y - 1, point.x + 1, point.y + 1);
    for (int i = 0; i + 1 < count; ++i) {
        if (CFODrawHelper::RectHitPoints(FOPPoint(points[i].x, points[i].y),
                                         FOPPoint(points[i + 1].x, points[i + 1].y), square))
            return i;
    }
    return -1;
}

} // namespace

double CFODrawHelper::CalcLineLength(POINT* points, int count)
{
    if (points == nullptr || count < 2)
        return 0;
    double total = 0;
    for (int i = 0; i + 1 < count; ++i) {
        double dx = double(points[i + 1].x) - points[i].x, dy = double(points[i + 1].y) - points[i].y;
        total += std::sqrt(dx * dx + dy * dy);
    }
    return total;
}

CPoint CFODrawHelper::GetPolyPointByPercent(POINT* points, int count, int& segment, double percent)
{
    if (points == nullptr || count < 1) {
        segment = -1;
        return CPoint(0, 0);
    }
    segment = 0;
    if (count == 1)
        return CPoint(points[0].x, points[0].y);

    const long target = long(CalcLineLength(points, count) * percent * 0.01);
    long before = 0;
    int seg = -1;
    for (int i = 0; i + 1 < count; ++i) {
        long after = before + TruncLength(points[i], points[i + 1]);
        if (after >= target) {
            seg = i;
            break;
        }
        before = after;
    }
    if (seg < 0) {
        // The truncated walk fell short of the exact target: the end.
        segment = count - 2;
        return CPoint(points[count - 1].x, points[count - 1].y);
    }
    segment = seg;
    const long d = target - before;
    const POINT& a = points[seg];
    const POINT& b = points[seg + 1];
    const long dx = b.x - a.x, dy = b.y - a.y;
    if (dx != 0) {
        long x = long(double(d * dx) / std::sqrt(double(dx * dx + dy * dy)) + a.x);
        long y = (x - a.x) * dy / dx + a.y;
        return CPoint(x, y);
    }
    return CPoint(a.x, dy >= 0 ? a.y + d : a.y - d);
}

double CFODrawHelper::GetPolyPointPercent(POINT* points, int count, int segment, const CPoint& point)
{
    if (points == nullptr || count < 1)
        return 0;
    if (segment < 0)
        segment = 0;
    if (segment > count - 1)
        segment = count - 1;
    long walked = 0;
    for (int i = 0; i < segment; ++i)
        walked += TruncLength(points[i], points[i + 1]);
    walked += long(Distance(CPoint(points[segment].x, points[segment].y), point));
    double total = CalcLineLength(points, count);
    if (total == 0)
        total = 1;
    return walked * 100 / total;
}

int CFODrawHelper::GetPointOnPoly(CArray<CPoint, CPoint>* points, const CPoint& point, const int& nearest)
{
    if (points == nullptr)
        return -1;
    return SegmentOfPoint(points->GetData(), points->GetSize(), point, nearest);
}

int CFODrawHelper::GetPointOnPoly2(POINT* points, int count, const CPoint& point, const int& nearest)
{
    return SegmentOfPoint(points, count, point, nearest);
}

FOPPoint CFODrawHelper::GetPercentPoint(const FOPPoint& from, const FOPPoint& to, const double& fraction)
{
    CPoint a(from.x, from.y), b(to.x, to.y);
    double length = Distance(a, b);
    CPoint p = PointOnLine(a, b, length * fraction, length);
    return FOPPoint(p.x, p.y);
}
