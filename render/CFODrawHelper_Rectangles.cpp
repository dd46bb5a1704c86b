// Rectangles and bounds of the drawing helper.
#include "render/CFODrawHelper.h"
#include "geometry/FOPBounds.h"

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"

namespace {

void Normalise(CRect& r)
{
    if (r.left > r.right) {
        const long t = r.left;
        r.left = r.right;
        r.right = t;
    }
    if (r.top > r.bottom) {
        const long t = r.top;
        r.top = r.bottom;
        r.bottom = t;
    }
}

bool IsZero(const CRect& r)
{
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

bool IsDot(const CRect& r)
{
    return r.left == r.right && r.top == r.bottom;
}

long DivideByFraction(long v, const FOPFraction& f)
{
    FOPFraction q(v, 1);
    q /= f;
    return long(q);
}

} // namespace

int CFODrawHelper::FOPtInRect(CPoint point, CRect rect)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

int CFODrawHelper::Intersection(CRect a, CRect b)
{
    return FOPRect(a).IsIntersection(FOPRect(b)) ? 1 : 0;
}

int CFODrawHelper::IntersectsRect(const CRect& a, const CRect& b)
{
    if (a.left > a.right || a.top > a.bottom || b.left > b.right || b.top > b.bottom)
        return 0;
    if (b.right > b.left && b.right < a.left)
        return 0;
    if (b.bottom > b.top && b.bottom < a.top)
        return 0;
    if (a.right > a.left && a.right < b.left)
        return 0;
    if (a.bottom > a.top && a.bottom < b.top)
        return 0;
    return 1;
}

int CFODrawHelper::IsRect(const POINT* p, int count)
{
    if (p == nullptr)
        return 0;
    if (count != 4 && !(count == 5 && p[4].x == p[0].x && p[4].y == p[0].y))
        return 0;
    return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
}

CRect CFODrawHelper::GetBoundRect(const POINT* points, int count)
{
    if (points == nullptr || count <= 0)
        return CRect(0, 0, 0, 0);
    CRect r(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        const POINT& p = points[i];
        FOPGrowBounds(r, p);
    }
    return r;
}

CRect CFODrawHelper::GetBoundRectExt(const POINT* points, int count)
{
    return GetBoundRect(points, count);
}

CRect CFODrawHelper::GetBoundRect(const CArray<CPoint, CPoint>* points)
{
    if (points == nullptr)
        return CRect(0, 0, 0, 0);
    return GetBoundRect(points->GetData(), points->GetSize());
}

CRect CFODrawHelper::GetBoundRect(const tagFOFLOAT* points, int count)
{
    if (points == nullptr || count <= 0)
        return CRect(0, 0, 0, 0);
    CRect r(int(points[0].x), int(points[0].y), int(points[0].x), int(points[0].y));
    for (int i = 0; i < count; ++i) {
        const tagFOFLOAT& p = points[i];
        r.left = int(p.x < r.left ? p.x : double(r.left));
        r.top = int(p.y < r.top ? p.y : double(r.top));
        r.right = int(p.x > r.right ? p.x : double(r.right));
        r.bottom = int(p.y > r.bottom ? p.y : double(r.bottom));
    }
    return r;
}

CRect CFODrawHelper::XGetBoundRect(const tagFOFLOAT* points, int count)
{
    return GetBoundRect(points, count);
}

FOPRect CFODrawHelper::GetMultiRects(const FOPRect* rects, int count)
{
    if (rects == nullptr || count < 1)
        return FOPRect(0, 0, 0, 0);
    FOPRect r(rects[0]);
    for (int i = 1; i < count; ++i) {
        if (rects[i].left < r.left)
            r.left = rects[i].left;
        if (rects[i].top < r.top)
            r.top = rects[i].top;
        if (rects[i].right > r.right)
            r.right = rects[i].right;
        if (rects[i].bottom > r.bottom)
            r.bottom = rects[i].bottom;
    }
    return r;
}

CRect CFODrawHelper::GetMaxRectExt(CRect a, CRect b)
{
    Normalise(a);
    Normalise(b);
    if (IsZero(a) || IsDot(a))
        return b;
    if (IsZero(b) || IsDot(b))
        return a;
    return CRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                 a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}

void CFODrawHelper::Union(FOPRect& rect, const FOPPoint& point)
{
    FOPGrowBounds(rect, point);
}

int CFODrawHelper::CalcAreaOf(CRect rect)
{
    // Wraps like the 32-bit product it stands for, without the overflow.
    const int area = int(unsigned(rect.bottom - rect.top) * unsigned(rect.right - rect.left));
    return area < 0 ? int(0u - unsigned(area)) : area;
}

CPoint CFODrawHelper::GetPoint(const CRect& r, FO_RECT_POINT which)
{
    const long cx = (r.left + r.right) / 2;
    const long cy = (r.top + r.bottom) / 2;
    switch (which) {
    case FO_RECT_TOPLEFT: return CPoint(r.left, r.top);
    case FO_RECT_TOPCENTER: return CPoint(cx, r.top);
    case FO_RECT_TOPRIGHT: return CPoint(r.right, r.top);
    case FO_RECT_LEFTCENTER: return CPoint(r.left, cy);
    case FO_RECT_CENTER: return CPoint(cx, cy);
    case FO_RECT_RIGHTCENTER: return CPoint(r.right, cy);
    case FO_RECT_BOTTOMLEFT: return CPoint(r.left, r.bottom);
    case FO_RECT_BOTTOMCENTER: return CPoint(cx, r.bottom);
    case FO_RECT_BOTTOMRIGHT: return CPoint(r.right, r.bottom);
    }
    return CPoint(0, 0);
}

void CFODrawHelper::ConvertRectToPts(const FOPRect& rect, CArray<CPoint, CPoint>& points)
{
    points.Add(CPoint(rect.TopLeft()));
    points.Add(CPoint(rect.TopRight()));
    points.Add(CPoint(rect.BottomRight()));
    points.Add(CPoint(rect.BottomLeft()));
    points.Add(CPoint(rect.TopLeft()));
}

void CFODrawHelper::ConvertRectToPts2(const FOPRect& rect, CPoint* points)
{
    if (points == nullptr)
        return;
    points[0] = rect.TopLeft();
    points[1] = rect.TopRight();
    points[2] = rect.BottomRight();
    points[3] = rect.BottomLeft();
    points[4] = rect.TopLeft();
}

void CFODrawHelper::ScaleRect(FOPRect& rect, FOPFraction f)
{
    rect.left = DivideByFraction(rect.left, f);
    rect.right = DivideByFraction(rect.right, f);
    rect.top = DivideByFraction(rect.top, f);
    rect.bottom = DivideByFraction(rect.bottom, f);
}

void CFODrawHelper::ScaleSize(FOPSize& size, FOPFraction f)
{
    size.cx = DivideByFraction(size.cx, f);
    size.cy = DivideByFraction(size.cy, f);
}

void CFODrawHelper::ScalePoint(FOPPoint& point, FOPFraction f)
{
    point.x = DivideByFraction(point.x, f);
    point.y = DivideByFraction(point.y, f);
}

void CFODrawHelper::ReLimitPositionPoints(const CRect& rect, POINT* points, int count)
{
    if (points == nullptr)
        return;
    const long long w = rect.right - rect.left;
    const long long h = rect.bottom - rect.top;
    for (int i = 0; i < count; ++i) {
        points[i].x = long(rect.left + points[i].x * w / 100);
        points[i].y = long(rect.top + points[i].y * h / 100);
    }
}
