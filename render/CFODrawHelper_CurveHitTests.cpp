// Hit tests and rectangle clipping of curve and composite curve polygons:
// each member is flattened and handed to the integer polygon tests.
#include "render/CFODrawHelper.h"

#include "framework/CArray.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOP_LineObject.h"

namespace {

FOPPolyPolygon FlattenMembers(const FOPSimpleCompositePolygon& polygon)
{
    FOPPolyPolygon set(polygon.Count() > 0 ? polygon.Count() : 1, 16);
    for (int i = 0; i < polygon.Count(); ++i)
        set.Insert(FOPCreatePolygon(polygon.GetObjectA(i), nullptr, 0));
    return set;
}

} // namespace

int CFODrawHelper::HitTestSimplePolygon(const FOPSimplePolygon& polygon, const FOPPoint& point)
{
    return HitTestPolygon(FOPCreatePolygon(polygon, nullptr, 0), point);
}

int CFODrawHelper::HitTestSimplePolygon(const FOPSimpleCompositePolygon& polygon, const FOPPoint& point)
{
    if (polygon.Count() == 0)
        return 0;
    return HitTestPolygonEx(FlattenMembers(polygon), point);
}

int CFODrawHelper::RectHitSimplePolygon(const FOPSimplePolygon& polygon, const FOPRect& rect)
{
    return RectHitPolygon(FOPCreatePolygon(polygon, nullptr, 0), rect);
}

int CFODrawHelper::RectHitSimplePolygon(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect)
{
    return RectHitPolygon(FlattenMembers(polygon), rect);
}

int CFODrawHelper::RectHitPoints(const FOPSimplePolygon& polygon, const FOPRect& rect)
{
    return RectHitPoints(FOPCreatePolygon(polygon, nullptr, 0), rect);
}

int CFODrawHelper::RectHitPoints(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect)
{
    return RectHitPoints(FlattenMembers(polygon), rect);
}

int CFODrawHelper::RectHitSimplePolygonNew(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect,
                                           CArray<FOP_LineObject, FOP_LineObject>& lines)
{
    for (int m = 0; m < polygon.Count(); ++m) {
        const FOPPolygon flat = FOPCreatePolygon(polygon.GetObjectA(m), nullptr, 0);
        const int n = flat.GetSize();
        if (n < 2 || RectHitPolygon(flat, rect) != 1)
            continue;
        for (int i = 0; i + 1 < n; ++i)
            if (RectHitPoints(flat[i], flat[i + 1], rect) == 1)
                lines.Add(FOP_LineObject(flat[i], flat[i + 1]));
    }
    return 1;
}

void CFODrawHelper::IntersectPolygonWithRectangle(const FOPSimplePolygon& polygon, const FOPRect& rect,
                                                  FOPSimpleCompositePolygon& out)
{
    // Held apart from out, which polygon may belong to.
    const FOPSimplePolygon source(polygon);
    out.Clear();
    if (rect.HitTest(source.GetBoundRect())) {
        out.Insert(source, FOP_POLY_APPEND);
        return;
    }
    const FOPPolygon flat = FOPCreatePolygon(source, nullptr, 0);
    const int n = flat.GetSize();
    FOPSimplePolygon piece(16, 16);
    FOPPoint lastEnd(rect.left - 1, rect.top - 1);
    for (int i = 1; i < n; ++i) {
        FOPPoint a = flat[i - 1], b = flat[i];
        if (!DoClip2d(a, b, rect))
            continue;
        if (a == lastEnd) {
            if (b != a)
                piece.Insert(FOP_POLY_APPEND, b, FOP_POLY_NORMAL);
        } else {
            if (piece.GetPointCount() > 0) {
                out.Insert(piece, FOP_POLY_APPEND);
                piece.Clear();
            }
            piece.Insert(FOP_POLY_APPEND, a, FOP_POLY_NORMAL);
            if (b != a)
                piece.Insert(FOP_POLY_APPEND, b, FOP_POLY_NORMAL);
        }
        lastEnd = b;
    }
    if (piece.GetPointCount() > 0)
        out.Insert(piece, FOP_POLY_APPEND);
}

void CFODrawHelper::IntersectPolyPolygonWithRectangle(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect,
                                                      FOPSimpleCompositePolygon& out)
{
    const FOPSimpleCompositePolygon source(polygon);
    out.Clear();
    FOPSimpleCompositePolygon scratch(16, 16);
    for (int i = 0; i < source.Count(); ++i) {
        IntersectPolygonWithRectangle(source.GetObjectA(i), rect, scratch);
        out.Insert(scratch, FOP_POLY_APPEND);
    }
}
