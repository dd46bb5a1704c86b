#include "geometry/FOPRectF.h"

#include <cmath>

double FOPRectF::Length() const
{
    return 2.0 * (std::fabs(std::trunc(right - left)) + std::fabs(std::trunc(bottom - top)));
}

double FOPRectF::Area() const { return std::fabs((bottom - top) * (right - left)); }

FOPFloat FOPRectF::RectPoint(FOP_POINT which) const
{
    switch (which) {
    case FOP_TOP_LEFT: return TopLeft();
    case FOP_TOP_CENTER: return TopCenter();
    case FOP_TOP_RIGHT: return TopRight();
    case FOP_CENTER_RIGHT: return CenterRight();
    case FOP_BOTTOM_RIGHT: return BottomRight();
    case FOP_BOTTOM_CENTER: return BottomCenter();
    case FOP_BOTTOM_LEFT: return BottomLeft();
    case FOP_CENTER_LEFT: return CenterLeft();
    case FOP_CENTER_POINT: return CenterPoint();
    }
    return FOPFloat(0.0, 0.0);
}

bool FOPRectF::IsIntersection(const FOPRectF& r) const
{
    auto in = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
    bool h = in(r.left, left, right) || in(r.right, left, right) || in(left, r.left, r.right)
        || in(right, r.left, r.right);
    bool v = in(r.top, top, bottom) || in(r.bottom, top, bottom) || in(top, r.top, r.bottom)
        || in(bottom, r.top, r.bottom);
    return h && v;
}

BOOL FOPRectF::IntersectRect(const FOPRectF& a, const FOPRectF& b)
{
    double l = a.left > b.left ? a.left : b.left;
    double t = a.top > b.top ? a.top : b.top;
    double r = a.right < b.right ? a.right : b.right;
    double bt = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (l < r && t < bt)
        SetRect(l, t, r, bt);
    else
        SetRectEmpty();
    return left != right && top != bottom;
}

void FOPRectF::UnionRect(const FOPRectF& a, const FOPRectF& b)
{
    if (!a.IsValid()) {
        *this = b;
        return;
    }
    if (!b.IsValid()) {
        *this = a;
        return;
    }
    FOPRectF u(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
               a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
    *this = u;
}

void FOPRectF::Scale(const FOPSize& f, FOP_POINT anchor) { Scale(double(f.cx), double(f.cy), RectPoint(anchor)); }

void FOPRectF::Scale(const FOPSize& f, const FOPFloat& c) { Scale(double(f.cx), double(f.cy), c); }

void FOPRectF::Scale(double f, const FOPFloat& c) { Scale(f, f, c); }

void FOPRectF::Scale(double fx, double fy, const FOPFloat& c)
{
    long w = long(right - left);
    long h = long(bottom - top);
    left = (left - c.x) * fx + c.x;
    top = (top - c.y) * fy + c.y;
    right = w * fx + left;
    bottom = h * fy + top;
}
