// Point transforms over every member of a composite curve polygon.
#include "render/CFODrawHelper.h"

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSize.h"

namespace {

// Unshares the composite and each member's points once, not per point.
// Reference points are copied by the callers: they may lie in poly.
template <class F>
void ForEachPoint(FOPSimpleCompositePolygon& poly, F f)
{
    for (int m = 0, nPolys = poly.Count(); m < nPolys; ++m) {
        FOPSimplePolygon& member = poly[m];
        const int n = member.GetPointCount();
        if (n == 0)
            continue;
        member[0];  // un-shares the member's points
        for (int i = 0; i < n; ++i) {
            FOPPoint p = member.GetConstPointAry()[i];
            f(p);
            member.SetPointAt(i, p);
        }
    }
}

} // namespace

void CFODrawHelper::MoveSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPSize& size)
{
    poly.Move(size.cx, size.cy);
}

void CFODrawHelper::ResizeSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                                        const FOPFraction& fy)
{
    const FOPPoint r = ref;
    ForEachPoint(poly, [&](FOPPoint& p) { ResizePoint(p, r, fx, fy); });
}

void CFODrawHelper::RotateSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& centre, double sine,
                                        double cosine)
{
    const FOPPoint c = centre;
    ForEachPoint(poly, [&](FOPPoint& p) { RotatePoint(p, c, sine, cosine); });
}

void CFODrawHelper::MirrorSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& a, const FOPPoint& b)
{
    const FOPPoint pa = a, pb = b;
    ForEachPoint(poly, [&](FOPPoint& p) { MirrorPoint(p, pa, pb); });
}

void CFODrawHelper::ShearSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& ref, double tangent,
                                       int vertical)
{
    const FOPPoint r = ref;
    ForEachPoint(poly, [&](FOPPoint& p) { ShearPoint(p, r, tangent, vertical); });
}

void CFODrawHelper::DoBendRotatePoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r,
                                     int vertical)
{
    for (int i = 0; i < poly.Count(); ++i)
        DoBendRotatePoly(poly[i], c, r, vertical);
}

void CFODrawHelper::DoBendSlantPoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r,
                                    int vertical)
{
    for (int i = 0; i < poly.Count(); ++i)
        DoBendSlantPoly(poly[i], c, r, vertical);
}

void CFODrawHelper::DoBendStretchPoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r,
                                      int vertical, const FOPRect& bound)
{
    for (int i = 0; i < poly.Count(); ++i)
        DoBendStretchPoly(poly[i], c, r, vertical, bound);
}
