// Orthogonal polyline clean-up, segment crossings and small measures on point
// lists, as the link routing, bridges and label placement use them.
#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPointsArray.h"
#include "geometry/FOPMath.h"

namespace {

bool Orthogonal(const POINT& a, const POINT& b)
{
    return a.x == b.x || a.y == b.y;
}

// Strictly between the two bounds, in either order.
bool Inside(double v, double b1, double b2)
{
    return b1 < b2 ? (b1 < v && v < b2) : (b2 < v && v < b1);
}

bool Within(long v, long b1, long b2)
{
    return b1 < b2 ? (b1 <= v && v <= b2) : (b2 <= v && v <= b1);
}

// One pass of MergeDuplicateLineSegmentsF on x (byX) or y.
void MergeRuns(FOPointsArray& pts, float tolerance, bool byX)
{
    auto coord = [byX](const CPoint& p) { return byX ? p.x : p.y; };
    int s = 0;
    while (s < int(pts.GetSize()) - 1) {
        const float ref = float(coord(pts[s]));
        int last = s, j = s + 1;
        const int n = int(pts.GetSize());
        while (j < n && std::fabs(float(coord(pts[j])) - ref) <= tolerance)
            last = j++;
        const int removed = last - s - 1;
        if (removed > 0) {
            const long common = coord(pts[s == 0 ? s : last]);
            pts.RemoveAt(s + 1, removed);
            (byX ? pts[s].x : pts[s].y) = common;
            (byX ? pts[s + 1].x : pts[s + 1].y) = common;
        }
        // The point that ended the run starts the next one, so that every
        // run of near-aligned points is merged.
        s = j - (removed > 0 ? removed : 0);
    }
}

} // namespace

int CFODrawHelper::IsOrthogonalLine(POINT* points, const int& count)
{
    return IsOrthogonalPoints(points, count);
}

int CFODrawHelper::IsOrthogonalPoints(POINT* points, int count)
{
    if (points == nullptr || count < 1)
        return 1;
    for (int i = 0; i + 1 < count; ++i)
        if (!Orthogonal(points[i], points[i + 1]))
            return 0;
    return 1;
}

int CFODrawHelper::IsOrthogonalPoints2(CArray<CPoint, CPoint>* points)
{
    if (points == nullptr || points->GetSize() == 0)
        return 1;
    return IsOrthogonalPoints(points->GetData(), int(points->GetSize()));
}

int CFODrawHelper::CheckOrthogonalLine(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c)
{
    if (a.x == c.x && c.x == b.x)
        return 1;
    return a.y == c.y && c.y == b.y ? 1 : 0;
}

void CFODrawHelper::RemoveDupPoints(FOPointsArray& points)
{
    // One forward pass removes the same points as rescanning from the start.
    for (int i = 1; i < int(points.GetSize());) {
        if (points[i] == points[i - 1])
            points.RemoveAt(i);
        else
            ++i;
    }
}

void CFODrawHelper::MergeSameLinePoints(FOPointsArray& points)
{
    // A removal can only make the triple before it qualify, so stepping back
    // one place matches rescanning from the start.
    int i = 0;
    while (i + 2 < int(points.GetSize())) {
        const CPoint &p = points[i], &q = points[i + 2];
        if (p.x == q.x || p.y == q.y) {
            points.RemoveAt(i + 1);
            if (i > 0)
                --i;
        } else {
            ++i;
        }
    }
}

void CFODrawHelper::MergeDuplicateLineSegmentsF(FOPointsArray& points, float tolerance)
{
    if (points.GetSize() < 3)
        return;
    MergeRuns(points, tolerance, true);
    MergeRuns(points, tolerance, false);
    MergeSameLinePoints(points);
}

int CFODrawHelper::GetOrthoSegmentIntersection(CPoint a1, CPoint a2, CPoint b1, CPoint b2, CPoint& out)
{
    if (IsApprox(float(a1.x), float(a2.x))) {
        if (IsApprox(float(b1.y), float(b2.y)) && Inside(b1.y, a1.y, a2.y) && Inside(a1.x, b1.x, b2.x)) {
            out = CPoint(a1.x, b1.y);
            return 1;
        }
    } else if (IsApprox(float(b1.x), float(b2.x)) && Inside(b1.x, a1.x, a2.x) && Inside(a1.y, b1.y, b2.y)) {
        out = CPoint(b1.x, a1.y);
        return 1;
    }
    out = CPoint(0, 0);
    return 0;
}

int CFODrawHelper::GetOrthogonalIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                          const FOPPoint& b2, FOPPoint& out)
{
    out = FOPPoint(0, 0);
    if (a1.x == a2.x && b1.y == b2.y) {
        if (Within(b1.y, a1.y, a2.y) && Within(a1.x, b1.x, b2.x)) {
            out = FOPPoint(a1.x, b1.y);
            return 1;
        }
        return 0;
    }
    if (b1.x == b2.x && a1.y == a2.y && Within(a1.y, b1.y, b2.y) && Within(b1.x, a1.x, a2.x)) {
        out = FOPPoint(b1.x, a1.y);
        return 1;
    }
    return 0;
}

int CFODrawHelper::CheckLineSegmentIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                             const FOPPoint& b2, const float& tolerance, FOPPoint& out)
{
    out = FOPPoint(0, 0);
    // 64-bit products: coordinates of a whole drawing may exceed 46340.
    const long long d1x = (long long)a2.x - a1.x, d1y = (long long)a2.y - a1.y;
    const long long d2x = (long long)b2.x - b1.x, d2y = (long long)b2.y - b1.y;
    const float den = float(d1x * d2y - d1y * d2x);
    if (den == 0.0f)
        return 0;
    const long long ex = (long long)a1.x - b1.x, ey = (long long)a1.y - b1.y;
    const float ua = float(d2x * ey - d2y * ex) / den;
    const float ub = float(d1x * ey - d1y * ex) / den;
    if (ua < 0.0f || ua > 1.0f)
        return 0;
    out = FOPPoint(RoundValue(a1.x + double(d1x) * ua), RoundValue(a1.y + double(d1y) * ua));
    if (ub < 0.0f || ub > 1.0f)
        return 0;
    if (out.x == 0 && out.y == 0 && ua == 0.0f && ub == 0.0f)
        return 0;
    if (tolerance > 0.0f) {
        const double limit = tolerance * 0.5;
        const FOPPoint* ends[4] = {&a1, &a2, &b1, &b2};
        for (const FOPPoint* e : ends)
            if (Distance(out, *e) <= limit)
                return 0;
    }
    return 1;
}

int CFODrawHelper::RectIntersectsWithLineSegment(FOPRect rect, const FOPPoint& a, const FOPPoint& b)
{
    rect.left += 1;
    rect.top += 1;
    rect.right -= 1;
    rect.bottom -= 1;
    auto in = [&rect](const FOPPoint& p) {
        return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
    };
    if (in(a) || in(b))
        return 1;
    const bool vertical = a.x == b.x, horizontal = a.y == b.y;
    if (!vertical && !horizontal)
        return 0;
    // Edges: top, left, bottom, right.
    const long ys[2] = {rect.top, rect.bottom}, xs[2] = {rect.left, rect.right};
    if (vertical) {
        for (long y : ys)
            if (Inside(y, a.y, b.y) && Inside(a.x, rect.left, rect.right))
                return 1;
    } else {
        for (long x : xs)
            if (Inside(x, a.x, b.x) && Inside(a.y, rect.top, rect.bottom))
                return 1;
    }
    return 0;
}

double CFODrawHelper::CalcLineLength2(CArray<CPoint, CPoint>* points)
{
    if (points == nullptr)
        return 0;
    return CalcLineLength(points->GetData(), int(points->GetSize()));
}

double CFODrawHelper::FOPLineAngle(const FOPPoint& from, const FOPPoint& to)
{
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    if (dx == 0)
        return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    if (dy == 0)
        return dx < 0 ? kPi : 0.0;
    double a = std::atan(dy / dx);
    if (dx < 0)
        a += kPi;
    else if (dy < 0)
        a += 2 * kPi;
    return a;
}

FOPPoint CFODrawHelper::GetPointByOffset(const FOPPoint& from, const FOPPoint& to, float offset)
{
    if (from == to)
        return from;
    const double a = FOPLineAngle(from, to);
    return FOPPoint(RoundValue(to.x - std::cos(a) * offset), RoundValue(to.y - std::sin(a) * offset));
}

FOPFloat CFODrawHelper::XGetPointByOffset(const FOPFloat& from, const FOPFloat& to, float offset)
{
    if (from.x == to.x && from.y == to.y)
        return from;
    const double a = FOPLineAngle(FOPPoint(from), FOPPoint(to));
    return FOPFloat(to.x - std::cos(a) * offset, to.y - std::sin(a) * offset);
}

FOPPoint CFODrawHelper::GetPointOnSegment(FOPPoint a, FOPPoint b, double t)
{
    if (a == b || t == 0.0)
        return a;
    if (t == 1.0)
        return b;
    return FOPPoint(RoundValue(a.x + (double(b.x) - a.x) * t), RoundValue(a.y + (double(b.y) - a.y) * t));
}

double CFODrawHelper::GetLineAngle(FOPPoint a, FOPPoint b, FOPPoint c)
{
    const double ux = double(a.x) - b.x, uy = double(a.y) - b.y;
    const double vx = double(c.x) - b.x, vy = double(c.y) - b.y;
    const float lu = float(std::sqrt(ux * ux + uy * uy)), lv = float(std::sqrt(vx * vx + vy * vy));
    double cosine = -1.0;
    if (lu != 0.0f && lv != 0.0f) {
        cosine = (ux * vx + uy * vy) / (double(lv) * lu);
        if (cosine > 1.0)
            cosine = 1.0;
        else if (cosine < -1.0)
            cosine = -1.0;
    }
    const double theta = std::acos(cosine);
    const double turn = (double(b.y) - a.y) * (double(c.x) - a.x) - (double(c.y) - a.y) * (double(b.x) - a.x);
    return turn < 0 ? -theta : theta;
}

FOPPoint CFODrawHelper::GetLineProjectionPoint(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    const double theta = GetLineAngle(p, a, b);
    const double d = Distance(p, a) * std::cos(theta);
    const double phi = FOPLineAngle(a, b);
    return FOPPoint(RoundValue(a.x + std::cos(phi) * d), RoundValue(a.y + std::sin(phi) * d));
}

float CFODrawHelper::ShortestDistance(const FOPPoint& a, const FOPPoint& b, const FOPPoint& p)
{
    const double abx = double(a.x) - b.x, aby = double(a.y) - b.y;
    const double len = std::sqrt(abx * abx + aby * aby);
    if (len == 0)
        return 10.0f;
    return float(std::fabs((double(a.x) - p.x) * aby - (double(a.y) - p.y) * abx) / len);
}

void CFODrawHelper::OffsetAllPoints(POINT* points, int count, const FOPPoint& offset)
{
    for (int i = 0; points && i < count; ++i) {
        points[i].x -= offset.x;
        points[i].y -= offset.y;
    }
}

void CFODrawHelper::XOffsetAllPoints(FOPFloat* points, int count, const FOPFloat& offset)
{
    for (int i = 0; points && i < count; ++i) {
        points[i].x -= offset.x;
        points[i].y -= offset.y;
    }
}

void CFODrawHelper::ConvertToArray(POINT* points, int count, CArray<CPoint, CPoint>* out)
{
    if (out == nullptr)
        return;
    out->RemoveAll();
    for (int i = 0; points && i < count; ++i)
        out->Add(CPoint(points[i].x, points[i].y));
}

void CFODrawHelper::GenRhomb(POINT* out, const FOPPoint& centre, const FOPSize& size)
{
    const long hw = size.cx / 2, hh = size.cy / 2;
    out[0] = POINT{centre.x, centre.y - hh};
    out[1] = POINT{centre.x + hw, centre.y};
    out[2] = POINT{centre.x, centre.y + hh};
    out[3] = POINT{centre.x - hw, centre.y};
}

int CFODrawHelper::IsTwoPointsNear(const FOPPoint& a, const FOPPoint& b, double tolerance)
{
    return std::fabs(double(b.x) - a.x) <= tolerance && std::fabs(double(b.y) - a.y) <= tolerance;
}

int CFODrawHelper::CheckMinMoved(const FOPPoint& a, const FOPPoint& b, const int& minimum)
{
    return std::llabs((long long)a.x - b.x) >= minimum || std::llabs((long long)a.y - b.y) >= minimum;
}

int CFODrawHelper::IsPointOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b)
{
    if (a == b)
        return 0;
    return std::fabs(GetPointToLineDistance(a, b, double(p.x), double(p.y))) <= 2.0;
}

int CFODrawHelper::IsThreePointsClockwise(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c)
{
    return T_FOGetAngle(b, c) >= T_FOGetAngle(b, a);
}

int CFODrawHelper::IsApprox(float a, float b)
{
    return std::fabs(a - b) < 0.5f;
}

int CFODrawHelper::CompareDouble(double a, double b)
{
    auto modest = [](double v) { return v > -21473.0 && v < 21474.0; };
    if (modest(a) && modest(b))
        return long(a * 10000.0) == long(b * 10000.0);
    return a == b;
}

int CFODrawHelper::FindGCD(int a, int b)
{
    while (b != 0) {
        // -1 divides everything; INT_MIN % -1 would trap.
        const int r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

float CFODrawHelper::ConvertHorzValueToPosition(float value, float minimum, float maximum, const CRect& rect)
{
    return float(rect.left + (float(rect.right) - rect.left) * value / (maximum - minimum));
}

float CFODrawHelper::ConvertVertValueToPosition(float value, float minimum, float maximum, const CRect& rect)
{
    return float(rect.top + (float(rect.bottom) - rect.top) * value / (maximum - minimum));
}

void CFODrawHelper::RepositionPoint(CPoint& point, const CRect& from, const CRect& to)
{
    if (from == to || from.Width() == 0 || from.Height() == 0 || to.Width() == 0 || to.Height() == 0)
        return;
    const double fx = (double(point.x) - from.left) / (double(from.right) - from.left);
    const double fy = (double(point.y) - from.top) / (double(from.bottom) - from.top);
    point.x = RoundValue(fx * (double(to.right) - to.left) + to.left);
    point.y = RoundValue(fy * (double(to.bottom) - to.top) + to.top);
}
