// Transforms of rectangles and polygons: snapping of dragged steps, the
// handle points of a rectangle, and point transforms over whole polygons.

#include "render/CFODrawHelper.h"

#include <cstdlib>

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"

namespace {

long Sign(long v)
{
    return v < 0 ? -1 : 1;
}

}  // namespace

void CFODrawHelper::MakeLargeUpRight(const CPoint& ref, CPoint& point, int bigger)
{
    const long dx = point.x - ref.x, dy = point.y - ref.y;
    const long ax = std::labs(dx), ay = std::labs(dy);
    if (dx == 0 || dy == 0 || ax == ay)
        return;
    if (ax >= 2 * ay)
        point.y = ref.y;
    else if (ay >= 2 * ax)
        point.x = ref.x;
    else if ((ax < ay) != (bigger != 0))
        point.y = ref.y + Sign(dy) * ax;
    else
        point.x = ref.x + Sign(dx) * ay;
}

void CFODrawHelper::MakeSmallUpRight(const CPoint& ref, CPoint& point, int bigger)
{
    const long dx = point.x - ref.x, dy = point.y - ref.y;
    const long ax = std::labs(dx), ay = std::labs(dy);
    if ((ax < ay) == (bigger != 0))
        point.x = ref.x + Sign(dx) * ay;
    else
        point.y = ref.y + Sign(dy) * ax;
}

CPoint CFODrawHelper::GetControlPoint(const CRect& rc, const int& nHandle)
{
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    switch (nHandle) {
    case 0: return CPoint(rc.left, rc.top);
    case 1: return CPoint(cx, rc.top);
    case 2: return CPoint(rc.right, rc.top);
    case 3: return CPoint(rc.right, cy);
    case 4: return CPoint(rc.right, rc.bottom);
    case 5: return CPoint(cx, rc.bottom);
    case 6: return CPoint(rc.left, rc.bottom);
    case 7: return CPoint(rc.left, cy);
    default: return CPoint(cx, cy);
    }
}

CPoint CFODrawHelper::GetShearOriginPoint(const CRect& rc, const int& nHandle, const CPoint& /*pt*/)
{
    switch (nHandle) {
    case 1: return GetControlPoint(rc, 5);
    case 3: return GetControlPoint(rc, 7);
    case 5: return GetControlPoint(rc, 1);
    case 7: return GetControlPoint(rc, 3);
    default: return GetControlPoint(rc, -1);
    }
}

namespace {

// One pair of edges scaled about r; a zero denominator grows an empty
// extent outward so the result is not empty.
void ScaleEdges(long& lo, long& hi, long r, const FOPFraction& f)
{
    double num = f.GetNumerator(), den = f.GetDenominator();
    if (den == 0) {
        if (num >= 0) {
            den = 1;
            if (hi == lo)
                ++hi;
        } else {
            den = -1;
            if (hi == lo)
                --lo;
        }
    }
    lo = r + CFODrawHelper::RoundValue((lo - r) * num / den);
    hi = r + CFODrawHelper::RoundValue((hi - r) * num / den);
}

}  // namespace

void CFODrawHelper::ResizeRect(FOPRect& rc, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy,
                               int bKeep)
{
    ScaleEdges(rc.left, rc.right, ref.x, fx);
    ScaleEdges(rc.top, rc.bottom, ref.y, fy);
    if (bKeep == 0)
        rc.Justify();
}

void CFODrawHelper::MoveRect(FOPRect& rc, const FOPSize& size)
{
    rc.Move(size.cx, size.cy);
}

void CFODrawHelper::MirrorRect(FOPRect& rc, const FOPPoint& /*a*/, const FOPPoint& /*b*/, int bKeep)
{
    if (bKeep == 0)
        rc.Justify();
}

namespace {

// Unshares the points once rather than per point.
template <class F>
void ForEachPoint(FOPPolygon& poly, F f)
{
    const int n = poly.GetSize();
    if (n == 0)
        return;
    FOPPoint* pts = poly.DoGetPointAry();
    for (int i = 0; i < n; ++i)
        f(pts[i]);
}

template <class F>
void ForEachPoint(FOPPolyPolygon& poly, F f)
{
    for (int i = 0, n = poly.Count(); i < n; ++i)
        ForEachPoint(poly[i], f);
}

}  // namespace

void CFODrawHelper::MovePolygon(FOPPolygon& poly, const FOPSize& size)
{
    poly.Move(size.cx, size.cy);
}

void CFODrawHelper::MovePolygon(FOPPolyPolygon& poly, const FOPSize& size)
{
    poly.Move(size.cx, size.cy);
}

void CFODrawHelper::ResizePolygon(FOPPolygon& poly, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ResizePoint(p, ref, fx, fy); });
}

void CFODrawHelper::ResizePolygon(FOPPolyPolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                                  const FOPFraction& fy)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ResizePoint(p, ref, fx, fy); });
}

void CFODrawHelper::RotatePolygon(FOPPolygon& poly, const FOPPoint& centre, double sine, double cosine)
{
    ForEachPoint(poly, [&](FOPPoint& p) { RotatePoint(p, centre, sine, cosine); });
}

void CFODrawHelper::RotatePolygon(FOPPolyPolygon& poly, const FOPPoint& centre, double sine, double cosine)
{
    ForEachPoint(poly, [&](FOPPoint& p) { RotatePoint(p, centre, sine, cosine); });
}

void CFODrawHelper::MirrorPolygon(FOPPolygon& poly, const FOPPoint& a, const FOPPoint& b)
{
    ForEachPoint(poly, [&](FOPPoint& p) { MirrorPoint(p, a, b); });
}

void CFODrawHelper::MirrorPolygon(FOPPolyPolygon& poly, const FOPPoint& a, const FOPPoint& b)
{
    ForEachPoint(poly, [&](FOPPoint& p) { MirrorPoint(p, a, b); });
}

void CFODrawHelper::ShearPolygon(FOPPolygon& poly, const FOPPoint& ref, double tangent, int vertical)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ShearPoint(p, ref, tangent, vertical); });
}

void CFODrawHelper::ShearPolygon(FOPPolyPolygon& poly, const FOPPoint& ref, double tangent, int vertical)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ShearPoint(p, ref, tangent, vertical); });
}
