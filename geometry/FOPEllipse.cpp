// Ellipse in doubles.
#include "geometry/FOPEllipse.h"

#include <cmath>

FOPEllipse::FOPEllipse(const FOPRectF& r)
    : center(r.CenterPoint()), rx((r.right - r.left) * 0.5), ry((r.bottom - r.top) * 0.5)
{
}

FOPEllipse::operator FOPRect() const
{
    return FOPRect(long(center.x - rx), long(center.y - ry), long(center.x + rx), long(center.y + ry));
}

FOPFloat FOPEllipse::GetPoint(double angle, int yUp) const
{
    double c = std::cos(angle), s = std::sin(angle);
    double r;
    if (rx == ry) {
        r = rx;
    } else {
        // The polar radius of the ellipse in that direction.
        double h = std::sqrt((ry * c) * (ry * c) + (rx * s) * (rx * s));
        r = h > 2.220446049250313e-16 ? rx * ry / h : 0.0;
    }
    return FOPFloat(center.x + r * c, yUp ? center.y - r * s : center.y + r * s);
}

void FOPEllipse::Scale(double sx, double sy, const FOPFloat& o)
{
    center.x = (center.x - o.x) * sx + o.x;
    center.y = (center.y - o.y) * sy + o.y;
    rx *= sx;
    ry *= sy;
}

void FOPEllipse::Scale(const FOPSizeF& s, FOPRectF::FOP_POINT anchor)
{
    FOPRectF bound = *this;
    Scale(s.cx, s.cy, bound.RectPoint(anchor));
}
