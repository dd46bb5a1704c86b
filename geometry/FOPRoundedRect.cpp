// Rounded rectangle in doubles.
#include "geometry/FOPRoundedRect.h"

#include <cmath>

void FOPRoundedRect::Scale(double sx, double sy, const FOPFloat& o)
{
    double w = std::trunc(rect.right - rect.left);
    double h = std::trunc(rect.bottom - rect.top);
    rect.left = (rect.left - o.x) * sx + o.x;
    rect.top = (rect.top - o.y) * sy + o.y;
    rect.right = rect.left + w * sx;
    rect.bottom = rect.top + h * sy;
    rx *= sx;
    ry *= sy;
}
