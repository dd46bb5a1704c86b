#include "geometry/FOPRect.h"

#include <cmath>
#include <cstdlib>

#include "framework/CArray.h"
#include "geometry/FOPFraction.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

namespace {
long Min2(long a, long b) { return a < b ? a : b; }
long Max2(long a, long b) { return a > b ? a : b; }

// Inclusive range test in either order of the bounds.
bool Between(float v, double a, double b)
{
    return a <= b ? (a <= v && v <= b) : (b <= v && v <= a);
}
}

FOPRect::FOPRect(const POINT* pts, int n)
{
    if (n < 1 || !pts) {
        left = top = right = bottom = 0;
        return;
    }
    left = right = pts[0].x;
    top = bottom = pts[0].y;
    for (int i = 1; i < n; ++i) {
        left = Min2(left, pts[i].x);
        right = Max2(right, pts[i].x);
        top = Min2(top, pts[i].y);
        bottom = Max2(bottom, pts[i].y);
    }
}

FOPRect FOPRect::CreateFromPt(const FOPPoint& p, const FOPSize& s)
{
    return FOPRect(p.x, p.y - s.cy / 2, p.x + s.cx, p.y + s.cy / 2);
}

FOPRect FOPRect::CreateFromCenter(const FOPPoint& c, const FOPSize& s)
{
    return FOPRect(c.x - s.cx / 2, c.y - s.cy / 2, c.x + s.cx / 2, c.y + s.cy / 2);
}

long FOPRect::GetWidth() const
{
    if (right == FOP_RECT_EMPTY)
        return 0;
    long d = right - left;
    return d >= 0 ? d + 1 : d - 1;
}

long FOPRect::GetHeight() const
{
    if (bottom == FOP_RECT_EMPTY)
        return 0;
    long d = bottom - top;
    return d >= 0 ? d + 1 : d - 1;
}

void FOPRect::SetSize(const CSize& s)
{
    if (s.cx > 0)
        right = left + s.cx - 1;
    else if (s.cx < 0)
        right = left + s.cx + 1;
    else
        right = FOP_RECT_EMPTY;
    if (s.cy > 0)
        bottom = top + s.cy - 1;
    else if (s.cy < 0)
        bottom = top + s.cy + 1;
    else
        bottom = FOP_RECT_EMPTY;
}

void FOPRect::Move(long dx, long dy)
{
    left += dx;
    top += dy;
    if (right != FOP_RECT_EMPTY)
        right += dx;
    if (bottom != FOP_RECT_EMPTY)
        bottom += dy;
}

void FOPRect::SetPos(const FOPPoint& p)
{
    if (right != FOP_RECT_EMPTY)
        right += p.x - left;
    if (bottom != FOP_RECT_EMPTY)
        bottom += p.y - top;
    left = p.x;
    top = p.y;
}

void FOPRect::MoveTo(const FOPPoint& p)
{
    right += p.x - left;
    bottom += p.y - top;
    left = p.x;
    top = p.y;
}

void FOPRect::XOffsetRect(const FOPFloat& d)
{
    ::OffsetRect(this, CFODrawHelper::RoundValue(d.x), CFODrawHelper::RoundValue(d.y));
}

void FOPRect::Justify()
{
    if (right != FOP_RECT_EMPTY && right < left)
        SwapLeftRight();
    if (bottom != FOP_RECT_EMPTY && bottom < top)
        SwapTopBottom();
}

double FOPRect::Length() const
{
    return 2.0 * (std::labs(right - left) + std::labs(bottom - top));
}

double FOPRect::Area() const
{
    return std::fabs(double(bottom - top) * double(right - left));
}

FOPPoint FOPRect::TopRight() const
{
    return FOPPoint(right == FOP_RECT_EMPTY ? left : right, top);
}

FOPPoint FOPRect::BottomLeft() const
{
    return FOPPoint(left, bottom == FOP_RECT_EMPTY ? top : bottom);
}

FOPPoint FOPRect::BottomRight() const
{
    return FOPPoint(right == FOP_RECT_EMPTY ? left : right, bottom == FOP_RECT_EMPTY ? top : bottom);
}

FOPPoint FOPRect::Center() const
{
    if (IsEmpty())
        return TopLeft();
    return FOPPoint((right - left) / 2 + left, (bottom - top) / 2 + top);
}

FOPPoint FOPRect::TopCenter() const
{
    if (IsEmpty())
        return TopLeft();
    return FOPPoint((right - left) / 2 + left, top);
}

FOPPoint FOPRect::BottomCenter() const
{
    if (IsEmpty())
        return TopLeft();
    return FOPPoint((right - left) / 2 + left, bottom);
}

FOPPoint FOPRect::LeftCenter() const
{
    if (IsEmpty())
        return TopLeft();
    return FOPPoint(left, (bottom - top) / 2 + top);
}

FOPPoint FOPRect::RightCenter() const
{
    if (IsEmpty())
        return TopLeft();
    return FOPPoint(right, (bottom - top) / 2 + top);
}

void FOPRect::GetPoints(POINT* out) const
{
    out[0].x = left;
    out[0].y = top;
    out[1].x = right;
    out[1].y = top;
    out[2].x = right;
    out[2].y = bottom;
    out[3].x = left;
    out[3].y = bottom;
}

void FOPRect::GetPoints(CPoint* out) const
{
    POINT p[4];
    GetPoints(p);
    for (int i = 0; i < 4; ++i)
        out[i] = p[i];
}

FOPPoint FOPRect::GetAnglePnt(const FOPRect& rc, long deg) const
{
    FOPPoint c = rc.Center();
    long w = rc.right - rc.left;
    long h = rc.bottom - rc.top;
    long r = (Max2(w, h) + 1) / 2;
    double rad = deg * 0.01745329251994;
    FOPPoint p(CFODrawHelper::RoundValue(std::cos(rad) * r), -CFODrawHelper::RoundValue(std::sin(rad) * r));
    if (w == 0)
        p.x = 0;
    if (h == 0)
        p.y = 0;
    if (w > h) {
        if (std::labs(h) <= 0x7FFF && std::labs(p.y) <= 0x7FFF)
            p.y = p.y * h / w;
        else
            p.y = CFODrawHelper::MulDivLargeValue(p.y, h, w);
    } else if (h > w) {
        if (std::labs(w) <= 0x7FFF && std::labs(p.x) <= 0x7FFF)
            p.x = p.x * w / h;
        else
            p.x = CFODrawHelper::MulDivLargeValue(p.x, w, h);
    }
    return p + c;
}

void FOPRect::DoCalcAttachPoint(FOPPoint& out, FOPEscDir& dir, const FOPPoint& p) const
{
    long yMid = top + CFODrawHelper::MulDivLargeValue(bottom - top, 5000, 10000);
    if (p.x - left < right - p.x) {
        out = FOPPoint(left, yMid);
        dir = FOP_ESC_LEFT;
    } else {
        out = FOPPoint(right, yMid);
        dir = FOP_ESC_RIGHT;
    }
}

int FOPRect::GetLineIntersect(FOPPoint p1, FOPPoint p2, FOPPoint* out) const
{
    const float L = float(left), T = float(top), R = float(right), B = float(bottom);
    const bool vertical = p1.x == p2.x;
    const double m = vertical ? 0.0 : double(p2.y - p1.y) / double(p2.x - p1.x);
    int n = 0;
    const float horiz[2] = {T, B};
    for (float e : horiz) {
        if (!Between(e, p1.y, p2.y))
            continue;
        double x = vertical ? double(p1.x) : (p1.x * m - p1.y + e) / m;
        if (L <= x && x <= R)
            out[n++] = FOPPoint(long(x), long(e));
    }
    if (!vertical) {
        const float vert[2] = {L, R};
        for (float e : vert) {
            if (!Between(e, p1.x, p2.x))
                continue;
            float y = float((e - p1.x) * m + p1.y);
            if (T <= y && y <= B)
                out[n++] = FOPPoint(long(e), long(y));
        }
    }
    return n;
}

BOOL FOPRect::HitTest(const FOPPoint& p) const
{
    return !IsEmpty() && left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
}

BOOL FOPRect::IsNear(const FOPPoint& p, long d) const
{
    return HitTest(p)
        || (left - d <= p.x && p.x <= right + d && top - d <= p.y && p.y <= bottom + d);
}

BOOL FOPRect::XPtInRect(const FOPFloat& p) const
{
    POINT pt = {CFODrawHelper::RoundValue(p.x), CFODrawHelper::RoundValue(p.y)};
    return ::PtInRect(this, pt);
}

BOOL FOPRect::IsInside(const FOPRect& r) const
{
    return left <= r.left && r.left <= right && left <= r.right && r.right <= right
        && top <= r.top && r.top <= bottom && top <= r.bottom && r.bottom <= bottom;
}

BOOL FOPRect::ContainsRect(const CRect& r) const
{
    return left <= r.left && r.right <= right && top <= r.top && r.bottom <= bottom
        && right - left >= 0 && bottom - top >= 0;
}

BOOL FOPRect::IsIntersection(const FOPRect& r) const
{
    auto in = [](long v, long lo, long hi) { return lo <= v && v <= hi; };
    bool h = in(r.left, left, right) || in(r.right, left, right) || in(left, r.left, r.right)
        || in(right, r.left, r.right);
    bool v = in(r.top, top, bottom) || in(r.bottom, top, bottom) || in(top, r.top, r.bottom)
        || in(bottom, r.top, r.bottom);
    return h && v;
}

float FOPRect::GetDistance(const FOPPoint& p, FOPPoint) const
{
    if (HitTest(p))
        return 0.0f;
    double dx = p.x < left ? p.x - left : p.x > right ? p.x - right : 0;
    double dy = p.y < top ? p.y - top : p.y > bottom ? p.y - bottom : 0;
    return float(std::sqrt(dx * dx + dy * dy));
}

FOPRect& FOPRect::Union(const FOPRect& r)
{
    if (r.IsEmpty())
        return *this;
    if (IsEmpty()) {
        *this = r;
        return *this;
    }
    left = Min2(Min2(left, right), Min2(r.left, r.right));
    right = Max2(Max2(right, r.left), Max2(r.right, left));
    top = Min2(Min2(top, bottom), Min2(r.top, r.bottom));
    bottom = Max2(Max2(bottom, r.top), Max2(r.bottom, top));
    return *this;
}

FOPRect& FOPRect::Intersection(const FOPRect& r)
{
    if (IsEmpty())
        return *this;
    if (r.IsEmpty()) {
        *this = FOPRect();
        return *this;
    }
    if (*this == r)
        return *this;
    FOPRect o(r);
    Justify();
    o.Justify();
    left = Max2(left, o.left);
    right = Min2(right, o.right);
    top = Max2(top, o.top);
    bottom = Min2(bottom, o.bottom);
    if (right < left || bottom < top)
        *this = FOPRect();
    return *this;
}

void FOPRect::UnionPoint(const FOPPoint& p)
{
    if (p.x < left)
        left = p.x;
    if (p.x > right)
        right = p.x;
    if (p.y < top)
        top = p.y;
    if (p.y > bottom)
        bottom = p.y;
}

FOPRect FOPRect::operator&(const FOPRect& r) const
{
    long l = Max2(left, r.left), t = Max2(top, r.top);
    long rr = Min2(right, r.right), b = Min2(bottom, r.bottom);
    if (l < rr && t < b)
        return FOPRect(l, t, rr, b);
    return FOPRect(0, 0, 0, 0);
}

FOPRect FOPRect::operator|(const FOPRect& r) const
{
    if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0)
        return *this;
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        return r;
    return FOPRect(Min2(left, r.left), Min2(top, r.top), Max2(right, r.right), Max2(bottom, r.bottom));
}

void FOPRect::ResizeRect(const FOPPoint& ref, const FOPFraction& fxIn, const FOPFraction& fyIn, int noJustify)
{
    FOPFraction fx(fxIn), fy(fyIn);
    if (fx.GetDenominator() == 0) {
        long n = fx.GetNumerator();
        fx = n >= 0 ? FOPFraction(n, 1) : FOPFraction(n, -1);
        if (right == left) {
            if (n >= 0)
                right += 1;
            else
                left -= 1;
        }
    }
    double nx = fx.GetNumerator(), dx = fx.GetDenominator();
    left = ref.x + CFODrawHelper::RoundValue(double(left - ref.x) * nx / dx);
    right = ref.x + CFODrawHelper::RoundValue(double(right - ref.x) * nx / dx);

    if (fy.GetDenominator() == 0) {
        long n = fy.GetNumerator();
        fy = n >= 0 ? FOPFraction(n, 1) : FOPFraction(n, -1);
        if (bottom == top) {
            if (n >= 0)
                bottom += 1;
            else
                top -= 1;
        }
    }
    double ny = fy.GetNumerator(), dy = fy.GetDenominator();
    top = ref.y + CFODrawHelper::RoundValue(double(top - ref.y) * ny / dy);
    bottom = ref.y + CFODrawHelper::RoundValue(double(bottom - ref.y) * ny / dy);

    if (noJustify == 0)
        Justify();
}

void FOPRect::Draw(CDC* pDC) const
{
    CFOPVisualProxy* vx = VxDraw();
    vx->GDILine(pDC, CPoint(TopLeft()), CPoint(TopRight()));
    vx->GDILine(pDC, CPoint(TopRight()), CPoint(BottomRight()));
    vx->GDILine(pDC, CPoint(BottomRight()), CPoint(BottomLeft()));
    vx->GDILine(pDC, CPoint(BottomLeft()), CPoint(TopLeft()));
}

void FOPRect::GetPointsArray(CArray<CPoint, CPoint>& out) const
{
    out.Add(CPoint(TopLeft()));
    out.Add(CPoint(TopRight()));
    out.Add(CPoint(BottomRight()));
    out.Add(CPoint(BottomLeft()));
}

CString FOPRect::ToString() const
{
    int l = int(left), t = int(top), w = int(right - left), h = int(bottom - top);
    return CString("{X=") + CFODrawHelper::SVG_NumToString(l) + ",Y=" + CFODrawHelper::SVG_NumToString(t)
        + ",Width=" + CFODrawHelper::SVG_NumToString(w) + ",Height=" + CFODrawHelper::SVG_NumToString(h) + "}";
}
