// Point transforms over curve polygons (control points included) and over
// arrays and lists of platform points.

#include "render/CFODrawHelper.h"

#include "framework/CArray.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSize.h"

namespace {

// Unshares the points once rather than per point.
template <class F>
void ForEachPoint(FOPSimplePolygon& poly, F f)
{
    const int n = poly.GetPointCount();
    if (n <= 0)
        return;
    FOPPoint* pts = &poly[0];
    for (int i = 0; i < n; ++i)
        f(pts[i]);
}

template <class F>
void ForEachPoint(CPoint* points, int count, F f)
{
    if (points == nullptr || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        f(points[i]);
}

} // namespace

void CFODrawHelper::MoveSimplePolygon(FOPSimplePolygon& poly, const FOPSize& size)
{
    poly.Move(size.cx, size.cy);
}

void CFODrawHelper::ResizeSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                                        const FOPFraction& fy)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ResizePoint(p, ref, fx, fy); });
}

void CFODrawHelper::RotateSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& centre, double sine, double cosine)
{
    ForEachPoint(poly, [&](FOPPoint& p) { RotatePoint(p, centre, sine, cosine); });
}

void CFODrawHelper::MirrorSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& a, const FOPPoint& b)
{
    ForEachPoint(poly, [&](FOPPoint& p) { MirrorPoint(p, a, b); });
}

void CFODrawHelper::ShearSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& ref, double tangent, int vertical)
{
    ForEachPoint(poly, [&](FOPPoint& p) { ShearPoint(p, ref, tangent, vertical); });
}

void CFODrawHelper::RotatePolygon(CPoint* points, int count, const CPoint& centre, double sine, double cosine)
{
    ForEachPoint(points, count, [&](CPoint& p) { RotatePointX(p, centre, sine, cosine); });
}

void CFODrawHelper::RotatePolygon(CArray<CPoint, CPoint>& points, const CPoint& centre, double sine, double cosine)
{
    ForEachPoint(points.GetData(), int(points.GetSize()),
                 [&](CPoint& p) { RotatePointX(p, centre, sine, cosine); });
}

void CFODrawHelper::MirrorPolygon(CPoint* points, int count, const CPoint& a, const CPoint& b)
{
    ForEachPoint(points, count, [&](CPoint& p) { MirrorPointX(p, a, b); });
}

void CFODrawHelper::MirrorPolygon(CArray<CPoint, CPoint>& points, const CPoint& a, const CPoint& b)
{
    ForEachPoint(points.GetData(), int(points.GetSize()), [&](CPoint& p) { MirrorPointX(p, a, b); });
}
