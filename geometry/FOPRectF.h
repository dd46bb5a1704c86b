#pragma once
// Rectangle of four doubles, stored left, right, top, bottom (not the RECT
// order). Valid when left < right and top < bottom; empty when either pair
// is equal; null when all four are 0. Comparisons are exact.

#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPSize.h"

class MVX_API FOPRectF
{
public:
    enum FOP_POINT
    {
        FOP_TOP_LEFT = 0,
        FOP_TOP_CENTER = 1,
        FOP_TOP_RIGHT = 2,
        FOP_CENTER_RIGHT = 3,
        FOP_BOTTOM_RIGHT = 4,
        FOP_BOTTOM_CENTER = 5,
        FOP_BOTTOM_LEFT = 6,
        FOP_CENTER_LEFT = 7,
        FOP_CENTER_POINT = 8
    };

    FOPRectF() : left(0.0), right(0.0), top(0.0), bottom(0.0) {}
    FOPRectF(double l, double t, double r, double b) : left(l), right(r), top(t), bottom(b) {}
    FOPRectF(const FOPFloat& tl, const FOPFloat& br) : left(tl.x), right(br.x), top(tl.y), bottom(br.y) {}
    FOPRectF(const FOPFloat& p, const FOPSize& s) : left(p.x), right(p.x + s.cx), top(p.y), bottom(p.y + s.cy) {}
    FOPRectF(const CRect& r) : left(r.left), right(r.right), top(r.top), bottom(r.bottom) {}

    void SetRectEmpty() { left = right = top = bottom = 0.0; }
    void SetRect(double l, double t, double r, double b) { left = l; top = t; right = r; bottom = b; }
    void SetRect(const FOPFloat& tl, const FOPFloat& br) { SetRect(tl.x, tl.y, br.x, br.y); }
    void SetRect(const FOPFloat& p, const FOPSize& s) { SetRect(p.x, p.y, p.x + s.cx, p.y + s.cy); }
    void SetRect(const FOPRectF& r) { *this = r; }

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    void SetWidth(double w) { right = left + w; }
    void SetHeight(double h) { bottom = top + h; }
    void SetSize(double w, double h) { right = left + w; bottom = top + h; }
    void SetSize(const FOPSize& s) { SetSize(s.cx, s.cy); }
    // Truncated toward zero.
    FOPSize Size() const { return FOPSize(long(right - left), long(bottom - top)); }
    void SetPoint(double x, double y) { right += x - left; bottom += y - top; left = x; top = y; }
    void SetPoint(const FOPFloat& p) { SetPoint(p.x, p.y); }

    void OffsetRect(double dx, double dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(const FOPFloat& d) { OffsetRect(d.x, d.y); }
    void OffsetRect(const FOPSize& d) { OffsetRect(d.cx, d.cy); }
    FOPRectF& operator+=(const FOPFloat& d) { OffsetRect(d.x, d.y); return *this; }
    FOPRectF& operator-=(const FOPFloat& d) { OffsetRect(-d.x, -d.y); return *this; }
    FOPRectF operator+(const FOPFloat& d) const { FOPRectF r(*this); return r += d; }
    FOPRectF operator-(const FOPFloat& d) const { FOPRectF r(*this); return r -= d; }
    // Sizes move only the far sides.
    FOPRectF& operator+=(const FOPSize& s) { right += s.cx; bottom += s.cy; return *this; }
    FOPRectF& operator-=(const FOPSize& s) { right -= s.cx; bottom -= s.cy; return *this; }

    void InflateRect(double l, double t, double r, double b) { left -= l; top -= t; right += r; bottom += b; }
    void InflateRect(double dx, double dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(const FOPFloat& d) { InflateRect(d.x, d.y, d.x, d.y); }
    void InflateRect(const FOPSize& d) { InflateRect(d.cx, d.cy, d.cx, d.cy); }
    void InflateRect(const FOPRectF& m) { InflateRect(m.left, m.top, m.right, m.bottom); }
    void DeflateRect(double l, double t, double r, double b) { left += l; top += t; right -= r; bottom -= b; }
    void DeflateRect(double dx, double dy) { DeflateRect(dx, dy, dx, dy); }
    void DeflateRect(const FOPFloat& d) { DeflateRect(d.x, d.y, d.x, d.y); }
    void DeflateRect(const FOPSize& d) { DeflateRect(d.cx, d.cy, d.cx, d.cy); }
    void DeflateRect(const FOPRectF& m) { DeflateRect(m.left, m.top, m.right, m.bottom); }

    void Normalize()
    {
        if (right < left)
            SwapLeftRight();
        if (bottom < top)
            SwapTopBottom();
    }
    FOPRectF NormalizedRect() const { FOPRectF r(*this); r.Normalize(); return r; }
    void Swap() { SwapLeftRight(); SwapTopBottom(); }
    void SwapLeftRight() { double t = left; left = right; right = t; }
    void SwapTopBottom() { double t = top; top = bottom; bottom = t; }
    double Length() const;
    double Area() const;

    FOPFloat TopLeft() const { return FOPFloat(left, top); }
    FOPFloat TopCenter() const { return FOPFloat((left + right) * 0.5, top); }
    FOPFloat TopRight() const { return FOPFloat(right, top); }
    FOPFloat CenterRight() const { return FOPFloat(right, (top + bottom) * 0.5); }
    FOPFloat BottomRight() const { return FOPFloat(right, bottom); }
    FOPFloat BottomCenter() const { return FOPFloat((left + right) * 0.5, bottom); }
    FOPFloat BottomLeft() const { return FOPFloat(left, bottom); }
    FOPFloat CenterLeft() const { return FOPFloat(left, (top + bottom) * 0.5); }
    FOPFloat CenterPoint() const { return FOPFloat((left + right) * 0.5, (top + bottom) * 0.5); }
    // (0, 0) for a value outside the enumeration.
    FOPFloat RectPoint(FOP_POINT which) const;

    bool IsRectNull() const { return left == 0.0 && right == 0.0 && top == 0.0 && bottom == 0.0; }
    bool IsRectEmpty() const { return left == right || top == bottom; }
    bool IsValid() const { return left < right && top < bottom; }
    bool operator==(const FOPRectF& r) const
    {
        return left == r.left && right == r.right && top == r.top && bottom == r.bottom;
    }
    bool operator!=(const FOPRectF& r) const { return !(*this == r); }
    bool PtInRect(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool PtInRect(const FOPFloat& p) const { return PtInRect(p.x, p.y); }
    bool RtInRect(double l, double t, double r, double b) const
    {
        return left <= l && r <= right && top <= t && b <= bottom;
    }
    bool RtInRect(const FOPRectF& r) const { return RtInRect(r.left, r.top, r.right, r.bottom); }
    bool IsIntersection(const FOPRectF& r) const;

    BOOL IntersectRect(const FOPRectF& r) { return IntersectRect(*this, r); }
    BOOL IntersectRect(const FOPRectF& a, const FOPRectF& b);
    FOPRectF operator&(const FOPRectF& r) const { FOPRectF c; c.IntersectRect(*this, r); return c; }
    FOPRectF& operator&=(const FOPRectF& r) { IntersectRect(*this, r); return *this; }
    void UnionRect(const FOPRectF& r) { UnionRect(*this, r); }
    void UnionRect(const FOPRectF& a, const FOPRectF& b);
    FOPRectF operator|(const FOPRectF& r) const { FOPRectF c; c.UnionRect(*this, r); return c; }
    FOPRectF& operator|=(const FOPRectF& r) { UnionRect(*this, r); return *this; }

    // The far sides follow from the size truncated to whole units.
    void Scale(const FOPSize& f, FOP_POINT anchor);
    void Scale(const FOPSize& f, const FOPFloat& c);
    void Scale(double f, const FOPFloat& c);
    void Scale(double fx, double fy, const FOPFloat& c);

    double left;
    double right;
    double top;
    double bottom;
};
