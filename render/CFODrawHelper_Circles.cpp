// Circles, arcs and ellipses of the drawing helper.
#include "render/CFODrawHelper.h"

#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPMath.h"

#include <cmath>

namespace {

double CalcPointDistance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Plane sense, radians in [0, 2 pi).
double CalcDirectionAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    if (dx == 0.0)
        return dy > 0.0 ? kPi / 2.0 : 4.71238898038469;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : kPi;
    const double t = std::atan(std::fabs(dy / dx));
    if (dx > 0.0)
        return dy > 0.0 ? t : 2.0 * kPi - t;
    return dy > 0.0 ? kPi - t : kPi + t;
}

// Integer scaling of a touch point coordinate: plain 32-bit arithmetic while
// both operands are small, the overflow-safe path beyond.
long ScaleTouch(long v, long factor, long divisor)
{
    if (std::labs(factor) <= 0x7FFF && std::labs(v) <= 0x7FFF)
        return v * factor / divisor;
    return CFODrawHelper::MulDivLargeValue(v, factor, divisor);
}

// The middle of the rectangle, also for one without width or height, which
// the touch point routines handle on purpose.
FOPPoint MiddleOf(const FOPRect& r)
{
    return FOPPoint((r.right - r.left) / 2 + r.left, (r.bottom - r.top) / 2 + r.top);
}

// Adds 3600 to tenths of a degree strictly between -2700 and 0.
int NormTenths(int a)
{
    return (a > -2700 && a < 0) ? a + 3600 : a;
}

void SinCosTenths(int a, double& s, double& c)
{
    switch (a) {
    case 0: s = 0.0; c = 1.0; return;
    case 900: s = 1.0; c = 0.0; return;
    case 1800: s = 0.0; c = -1.0; return;
    }
    const double r = a * 0.1 * kDegToRad;
    s = std::sin(r);
    c = std::cos(r);
}

// The two crossings of the line pq with the ellipse (centre cx, cy; half
// axes a, b), in the precision T. For a vertical line y1 is the upper one.
// Returns false when the line misses, the crossings then being undefined.
template <class T>
bool EllipseCrossings(T a, T b, T cx, T cy, T px, T py, T qx, T qy, T& x1, T& y1, T& x2, T& y2)
{
    if (px != qx) {
        const T m = (qy - py) / (qx - px);
        const T c = py - cy - (px - cx) * m;
        const T A = m * m * a * a + b * b;
        const T D = A - c * c;
        const T s = std::sqrt(D) * a * b;
        const T t = a * a * m * c;
        x1 = (s - t) / A + cx;
        x2 = (-t - s) / A + cx;
        y1 = (x1 - cx) * m + c + cy;
        y2 = (x2 - cx) * m + c + cy;
        return D >= 0;
    }
    const T e = px - cx;
    const T E = b * b - (b * b / (a * a)) * e * e;
    x1 = x2 = px;
    y1 = cy - std::sqrt(E);
    y2 = cy + std::sqrt(E);
    return E >= 0;
}

template <class T>
T SquaredDistance(T x1, T y1, T x2, T y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// Shared by the integer and double forms: the crossing nearest to p.
template <class T>
bool NearestOnEllipse(T left, T top, T width, T height, T px, T py, T qx, T qy, T& ox, T& oy)
{
    const T a = width * T(0.5);
    const T b = height * T(0.5);
    const T cx = left + a;
    const T cy = top + b;
    T x1, y1, x2, y2;
    if (!EllipseCrossings(a, b, cx, cy, px, py, qx, qy, x1, y1, x2, y2))
        return false;
    bool first;
    if (px == qx)
        first = std::fabs(y1 - py) <= std::fabs(y2 - py);
    else
        first = SquaredDistance(x1, y1, px, py) < SquaredDistance(x2, y2, px, py);
    ox = first ? x1 : x2;
    oy = first ? y1 : y2;
    return true;
}

} // namespace

FOPPoint CFODrawHelper::GetPointOnEllipse(FOPRect rect, double angle)
{
    const long a = (rect.right - rect.left) / 2;
    const long b = (rect.bottom - rect.top) / 2;
    const double t = angle * kDegToRad;
    return FOPPoint(RoundValue(rect.left + a + a * std::cos(t)), RoundValue(rect.top + b - b * std::sin(t)));
}

FOPPoint CFODrawHelper::GetPointOnCircle(const FOPRect& rect, double angle)
{
    const double t = angle * 0.0625 * kDegToRad;
    const double w = double(rect.right - rect.left);
    const double h = double(rect.bottom - rect.top);
    FOPPoint p = rect.Center();
    p.x += long(std::floor((std::cos(t) * w + 1.0) * 0.5));
    p.y += long(std::floor((-std::sin(t) * h + 1.0) * 0.5));
    return p;
}

FOPFloat CFODrawHelper::GetPointAtAngle(double angle, const FOPRect& rect)
{
    const double a = (rect.right - rect.left) * 0.5;
    const double b = (rect.bottom - rect.top) * 0.5;
    const double cx = rect.left + a;
    const double cy = rect.top + b;
    if (a == 0.0)
        return FOPFloat(cx, cy);
    const double t = angle * (1.0 / 180.0) * kPi;
    const double e2 = 1.0 - b * b / (a * a);
    const double c = std::cos(t);
    const double x = cx + a * c * std::sqrt((1.0 - e2) / (1.0 - e2 * c * c));
    return FOPFloat(x, cy + std::tan(t) * (x - cx));
}

CPoint CFODrawHelper::GetCPointorValue(double value, const FOPRect& rect)
{
    double deg = value * 360.0 * (1.0 / 600.0);
    if (deg >= 360.0)
        deg = double(long(deg) % 360);
    if (deg < 0.0)
        deg += 360.0;
    const long mx = (rect.left + rect.right) / 2;
    const long my = (rect.top + rect.bottom) / 2;
    if (deg == 270.0)
        return CPoint(mx, rect.top);
    if (deg == 90.0)
        return CPoint(mx, rect.bottom);
    const double a = (rect.right - rect.left) * 0.5;
    const double b = (rect.bottom - rect.top) * 0.5;
    const double t = deg * kDegToRad;
    const double c = std::cos(t);
    // A rectangle without width has no radius to spread.
    double rho = 0.0;
    if (a != 0.0) {
        const double e2 = 1.0 - b * b / (a * a);
        rho = a * std::sqrt((1.0 - e2) / (1.0 - e2 * c * c));
    }
    return CPoint(RoundValue(mx + rho * c), RoundValue(my + rho * std::sin(t)));
}

void CFODrawHelper::CalcTouchPoint(const FOPRect& rect, long angle, FOPPoint& out)
{
    const FOPPoint c = MiddleOf(rect);
    const long w = rect.right - rect.left;
    const long h = rect.bottom - rect.top;
    const long r = ((w > h ? w : h) + 1) / 2;
    const double t = angle * 0.00017453292519943296;
    out.x = RoundValue(std::cos(t) * r);
    out.y = -RoundValue(std::sin(t) * r);
    if (w == 0)
        out.x = 0;
    if (h == 0)
        out.y = 0;
    if (w > h)
        out.y = ScaleTouch(out.y, h, w);
    else if (h > w)
        out.x = ScaleTouch(out.x, w, h);
    out.x += c.x;
    out.y += c.y;
}

void CFODrawHelper::XCalcTouchPoint(const FOPRect& rect, long angle, FOPFloat& out)
{
    const FOPPoint c = MiddleOf(rect);
    const long w = rect.right - rect.left;
    const long h = rect.bottom - rect.top;
    const long r = ((w > h ? w : h) + 1) / 2;
    const double t = angle * 0.00017453292519943296;
    out.x = std::cos(t) * r;
    out.y = -(std::sin(t) * r);
    if (w == 0)
        out.x = 0.0;
    if (h == 0)
        out.y = 0.0;
    if (w > h) {
        if (h < 32768 && std::fabs(out.y) <= 32767.0)
            out.y = out.y * h / w;
        else
            out.y = MulDivLargeValue(long(out.y), h, w);
    } else if (h > w) {
        if (w < 32768 && std::fabs(out.x) <= 32767.0)
            out.x = out.x * w / h;
        else
            out.x = MulDivLargeValue(long(out.x), w, h);
    }
    out.x += c.x;
    out.y += c.y;
}

CPoint CFODrawHelper::FindDuiYingPoint(const CPoint& o, const CPoint& p, const CPoint& q)
{
    // P reflected at the line OQ: the angle POQ laid off on the far side of OQ.
    if ((q.x == o.x && q.y == o.y) || (p.x == o.x && p.y == o.y))
        return o;
    const double op = Distance(o, p);
    const double oq = Distance(o, q);
    const double pq = Distance(p, q);
    double c = (op * op + oq * oq - pq * pq) / (2.0 * op * oq);
    c = c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
    const double phi = std::acos(c);
    const double cross = double(q.x - o.x) * double(p.y - o.y) - double(q.y - o.y) * double(p.x - o.x);
    const double theta = std::atan2(double(q.y - o.y), double(q.x - o.x)) + (cross > 0.0 ? -phi : phi);
    return CPoint(RoundValue(o.x + op * std::cos(theta)), RoundValue(o.y + op * std::sin(theta)));
}

int CFODrawHelper::PtInEllipse(const FOPRect& rect, const FOPPoint& point)
{
    const double a = (rect.right - rect.left) * 0.5;
    const double b = (rect.bottom - rect.top) * 0.5;
    const long cx = RoundValue(rect.left + a);
    const long cy = RoundValue(rect.top + b);
    const double dx = double(point.x - cx);
    const double dy = double(point.y - cy);
    return dx * dx / (a * a) + dy * dy / (b * b) <= 1.0;
}

int CFODrawHelper::RectInEllipse(const FOPRect& rect, const FOPRect& ellipse)
{
    return PtInEllipse(ellipse, FOPPoint(rect.left, rect.top)) && PtInEllipse(ellipse, FOPPoint(rect.left, rect.bottom))
        && PtInEllipse(ellipse, FOPPoint(rect.right, rect.top)) && PtInEllipse(ellipse, FOPPoint(rect.right, rect.bottom));
}

bool CFODrawHelper::getCenterWithThreePoint(const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3, FOPPoint& out)
{
    const long d1 = p1.y - p2.y;
    const long d2 = p1.y - p3.y;
    const long m12x = (p1.x + p2.x) / 2, m12y = (p1.y + p2.y) / 2;
    const long m13x = (p1.x + p3.x) / 2, m13y = (p1.y + p3.y) / 2;
    double k1 = 0.0, c1 = 0.0, k2 = 0.0, c2 = 0.0;
    if (d1 != 0) {
        k1 = double(p2.x - p1.x) / d1;
        c1 = m12y - k1 * m12x;
    }
    if (d2 != 0) {
        k2 = double(p3.x - p1.x) / d2;
        c2 = m13y - k2 * m13x;
    }
    double x, y;
    if (d1 != 0 && d2 != 0) {
        if (k1 == k2)
            return false;
        x = (c1 - c2) / (k2 - k1);
        y = k1 * long(x) + c1;
    } else if (d1 != 0) {
        if (p3.x == p1.x)
            return false;
        x = m13x;
        y = k1 * long(x) + c1;
    } else {
        if (d2 == 0 || p2.x == p1.x)
            return false;
        x = m12x;
        y = k2 * long(x) + c2;
    }
    out = FOPPoint(long(x), long(y));
    return true;
}

FOPPoint CFODrawHelper::getCenterWithTwoPointRadius(const FOPPoint& a, const FOPPoint& b, const double& radius)
{
    const double d = Distance(a, b);
    const long mx = (a.x + b.x) / 2;
    const long my = (a.y + b.y) / 2;
    if (d == 0.0)
        return FOPPoint(mx, my);
    // A radius below half the chord has no centre; the chord's midpoint is
    // the nearest there is.
    const double h2 = radius * radius - (d / 2.0) * (d / 2.0);
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    return FOPPoint(long(mx + h * (a.y - b.y) / d), long(my + h * (b.x - a.x) / d));
}

CRect CFODrawHelper::GenArcCenter(CPoint& centre, const CPoint& a, const CPoint& b, const CPoint& c)
{
    const int alpha = NormTenths(-int(AngleFromPoint(a, c)) % 3600);
    const int beta = NormTenths(-int(AngleFromPoint(a, b)) % 3600);
    const int delta = NormTenths(alpha - beta);
    const int gamma = NormTenths(2 * alpha - beta);
    double s, k;
    SinCosTenths(delta, s, k);
    const double h = RoundValue(Distance(a, c) * 0.5);
    const double r = s == 0.0 ? 0.0 : h / s;
    double sg, kg;
    SinCosTenths(gamma, sg, kg);
    centre.x = RoundValue(r * sg + a.x);
    centre.y = RoundValue(r * kg + a.y);
    return CRect(int(centre.x - r), int(centre.y - r), int(centre.x + r), int(centre.y + r));
}

FOPPoint CFODrawHelper::FO_ArcCenter1(FOPPoint p1, FOPPoint p2, double radius, int order)
{
    const FOPPoint& s = order != 0 ? p1 : p2;
    const FOPPoint& e = order != 0 ? p2 : p1;
    const double alpha = CalcDirectionAngle(s.x, s.y, e.x, e.y);
    const double h = CalcPointDistance(s.x, s.y, e.x, e.y) * 0.5;
    const double r = std::fabs(radius);
    if (r < h && h - r > 0.002)
        return FOPPoint(0, 0);
    const double beta = h == 0.0 ? kPi / 2.0 : std::atan(std::sqrt(std::fabs(radius * radius - h * h)) / h);
    const double theta = radius < 0.0 ? alpha - beta : alpha + beta;
    return FOPPoint(long(s.x + r * std::cos(theta)), long(s.y + r * std::sin(theta)));
}

bool CFODrawHelper::checkCircleLineSegmentIntersect(FOPPoint centre, double radius, FOPPoint a, FOPPoint b)
{
    const double dx = double(b.x - a.x), dy = double(b.y - a.y);
    const double fx = double(a.x - centre.x), fy = double(a.y - centre.y);
    const double A = dx * dx + dy * dy;
    const double B = 2.0 * (fx * dx + fy * dy);
    const double C = fx * fx + fy * fy - radius * radius;
    const double disc = B * B - 4.0 * A * C;
    if (disc < 0.0)
        return false;
    const double root = std::sqrt(disc);
    const double t1 = (-B - root) / (2.0 * A);
    const double t2 = (-B + root) / (2.0 * A);
    return (t1 >= 0.0 && t1 <= 1.0) || (t2 >= 0.0 && t2 <= 1.0);
}

bool CFODrawHelper::checkCircleLineIntersect(FOPPoint centre, double radius, FOPPoint a, FOPPoint b,
                                             FOPPoint& out1, FOPPoint& out2)
{
    const double dx = double(b.x - a.x), dy = double(b.y - a.y);
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0)
        return false;
    const double ux = dx / len, uy = dy / len;
    const double t = (centre.x - a.x) * ux + (centre.y - a.y) * uy;
    const double fx = a.x + t * ux, fy = a.y + t * uy;
    const double e = std::sqrt((centre.x - fx) * (centre.x - fx) + (centre.y - fy) * (centre.y - fy));
    if (!(e < radius))
        return false;
    const double h = std::sqrt(radius * radius - e * e);
    out1 = FOPPoint(long(a.x + (t - h) * ux), long(a.y + (t - h) * uy));
    out2 = FOPPoint(long(a.x + (t + h) * ux), long(a.y + (t + h) * uy));
    return true;
}

bool CFODrawHelper::checkTwoCirclesIntersect(FOPPoint c1, double r1, FOPPoint c2, double r2,
                                             FOPPoint& out1, FOPPoint& out2)
{
    const double P = 2.0 * (c2.x - c1.x);
    const double Q = 2.0 * (c2.y - c1.y);
    // The radical line cannot be solved for y when the centres are level.
    if (Q == 0.0)
        return false;
    const double x1 = c1.x, y1 = c1.y, x2 = c2.x, y2 = c2.y;
    const double K = (x1 * x1 + y1 * y1) - (x2 * x2 + y2 * y2) - r1 * r1 + r2 * r2;
    const double A = P * P / (Q * Q) + 1.0;
    const double B = y1 * P / Q + K * P / (Q * Q) - x1;
    const double C = 2.0 * y1 * K / Q + K * K / (Q * Q) + x1 * x1 + y1 * y1 - r1 * r1;
    const double disc = B * B - A * C;
    if (!(disc > 0.0))
        return false;
    const double root = std::sqrt(disc);
    out1.x = long(-(root + B) / A);
    out2.x = long(-(B - root) / A);
    out1.y = long((-out1.x * P - K) / Q);
    out2.y = long((-out2.x * P - K) / Q);
    return true;
}

int CFODrawHelper::GetNearestIntersectionOnEllipse(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out)
{
    if (rect.right == rect.left)
        return GetNearestIntersectionOnLine(CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom), p, q, out);
    if (rect.bottom == rect.top)
        return GetNearestIntersectionOnLine(CPoint(rect.left, rect.top), CPoint(rect.right, rect.top), p, q, out);
    float ox, oy;
    if (!NearestOnEllipse<float>(float(rect.left), float(rect.top), float(rect.right - rect.left),
                                 float(rect.bottom - rect.top), float(p.x), float(p.y), float(q.x), float(q.y), ox,
                                 oy)) {
        out = CPoint(0, 0);
        return 0;
    }
    out = CPoint(long(ox), long(oy));
    return 1;
}

int CFODrawHelper::XGetNearestIntersectionOnEllipse(const CRect& rect, const FOPFloat& p, const FOPFloat& q,
                                                    FOPFloat& out)
{
    if (rect.right == rect.left)
        return XGetNearestIntersectionOnLine(FOPFloat(rect.left, rect.top), FOPFloat(rect.left, rect.bottom), p, q,
                                             out);
    if (rect.bottom == rect.top)
        return XGetNearestIntersectionOnLine(FOPFloat(rect.left, rect.top), FOPFloat(rect.right, rect.top), p, q,
                                             out);
    double ox, oy;
    if (!NearestOnEllipse<double>(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, p.x, p.y, q.x,
                                  q.y, ox, oy)) {
        out = FOPFloat(0.0, 0.0);
        return 0;
    }
    out = FOPFloat(ox, oy);
    return 1;
}

int CFODrawHelper::GetNearestIntersectionOnArc(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out,
                                               float start, float sweep)
{
    const float a = float(rect.right - rect.left) * 0.5f;
    const float b = float(rect.bottom - rect.top) * 0.5f;
    const float cx = float(rect.left) + a;
    const float cy = float(rect.top) + b;
    if (sweep < 0.0f) {
        start += sweep;
        sweep = -sweep;
    }
    float x[2], y[2];
    // A line that misses gives no finite crossing, and so none on the arc.
    EllipseCrossings<float>(a, b, cx, cy, float(p.x), float(p.y), float(q.x), float(q.y), x[0], y[0], x[1], y[1]);
    bool on[2];
    for (int i = 0; i < 2; ++i) {
        float angle = GetAngle(x[i] - cx, y[i] - cy);
        if (angle < start)
            angle += 360.0f;
        if (angle > start + sweep)
            angle -= 360.0f;
        on[i] = std::isfinite(x[i]) && std::isfinite(y[i]) && start <= angle && angle <= start + sweep;
    }
    int pick;
    if (on[0] && on[1])
        pick = SquaredDistance(x[0], y[0], float(p.x), float(p.y)) < SquaredDistance(x[1], y[1], float(p.x), float(p.y))
            ? 0 : 1;
    else if (on[0])
        pick = 0;
    else if (on[1])
        pick = 1;
    else
        return 0;
    out = CPoint(long(x[pick]), long(y[pick]));
    return 1;
}
