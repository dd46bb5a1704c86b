// Point transforms of the drawing helper: the arithmetic behind every move,
// resize, rotate, mirror and shear of an outline.
#include "render/CFODrawHelper.h"

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"

#include <cmath>

namespace {

// v * num / den in doubles; a zero denominator reads as 1.
double ScaleByFraction(long v, const FOPFraction& f)
{
    const long den = f.GetDenominator();
    return double(v) * double(f.GetNumerator()) / double(den == 0 ? 1 : den);
}

template <class PT>
void Rotate(PT& p, const POINT& c, double s, double k)
{
    const double dx = double(p.x - c.x);
    const double dy = double(p.y - c.y);
    p.x = CFODrawHelper::RoundValue(c.x + dx * k + dy * s);
    p.y = CFODrawHelper::RoundValue(c.y + dy * k - dx * s);
}

template <class PT>
void Mirror(PT& p, const POINT& a, const POINT& b)
{
    const long dx = b.x - a.x;
    const long dy = b.y - a.y;
    const long px = p.x;
    const long py = p.y;
    if (dx == 0) {
        p.x = 2 * a.x - px;
    } else if (dy == 0) {
        p.y = 2 * a.y - py;
    } else if (dx == dy) {
        p.x = a.x + (py - a.y);
        p.y = a.y + (px - a.x);
    } else if (dx == -dy) {
        p.x = a.x - (py - a.y);
        p.y = a.y - (px - a.x);
    } else {
        const int alpha = CFODrawHelper::GetAngle(CPoint(dx, dy));
        const int beta = CFODrawHelper::GetAngle(CPoint(px - a.x, py - a.y));
        const double delta = double(2 * (alpha - beta)) * 0.00017453292519943296;
        PT q;
        q.x = px - a.x;
        q.y = py - a.y;
        POINT origin = {0, 0};
        Rotate(q, origin, std::sin(delta), std::cos(delta));
        p.x = q.x + a.x;
        p.y = q.y + a.y;
    }
}

} // namespace

void CFODrawHelper::MovePoint(FOPPoint& point, const FOPSize& size)
{
    point.x += size.cx;
    point.y += size.cy;
}

void CFODrawHelper::ResizePoint(FOPPoint& point, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy)
{
    point.x = ref.x + RoundValue(ScaleByFraction(point.x - ref.x, fx));
    point.y = ref.y + RoundValue(ScaleByFraction(point.y - ref.y, fy));
}

void CFODrawHelper::RotatePoint(FOPPoint& point, const FOPPoint& centre, double sine, double cosine)
{
    Rotate(point, centre, sine, cosine);
}

void CFODrawHelper::MirrorPoint(FOPPoint& point, const FOPPoint& a, const FOPPoint& b)
{
    Mirror(point, a, b);
}

void CFODrawHelper::ShearPoint(FOPPoint& point, const FOPPoint& ref, double tangent, int vertical)
{
    if (vertical) {
        if (point.x != ref.x)
            point.y -= RoundValue(double(point.x - ref.x) * tangent);
    } else if (point.y != ref.y) {
        point.x -= RoundValue(double(point.y - ref.y) * tangent);
    }
}

void CFODrawHelper::RotatePointX(CPoint& point, const CPoint& centre, double sine, double cosine)
{
    Rotate(point, centre, sine, cosine);
}

void CFODrawHelper::MirrorPointX(CPoint& point, const CPoint& a, const CPoint& b)
{
    Mirror(point, a, b);
}
