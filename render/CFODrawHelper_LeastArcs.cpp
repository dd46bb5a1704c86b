// Least forms of the point-list and arc-centre routines the arc drawing
// needs; each keeps the signature of its full form.
#include "render/CFODrawHelper.h"

#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"

#include <cmath>

void CFODrawHelper::OffsetAllPoints(POINT* points, int count, const FOPPoint& offset)
{
    for (int i = 0; i < count; ++i) {
        points[i].x -= offset.x;
        points[i].y -= offset.y;
    }
}

FOPPoint CFODrawHelper::FOP_GetArcCenter(const FOPPoint& start, const FOPSize& radii, int flag1, int flag2,
                                         const FOPPoint& end, int& flag, double& rx, double& ry)
{
    const double dx = double(start.x) - end.x;
    double dy = double(start.y) - end.y;
    if (fabs(dy) < 1.1920928955078125e-07)
        dy = 0.0;
    rx = radii.cx;
    ry = radii.cy;
    if (rx <= 0.0 || ry <= 0.0) {
        rx = ry = 0.0;
        return FOPPoint(0, 0);
    }
    flag = flag1;

    // The centre, relative to end, lies on y = m x + q and on the ellipse
    // through end.
    const double k = ry * ry / (rx * rx);
    const double s = dy == 0.0 ? 0.01 : -dy;
    const double m = dx * k / s;
    const double q = (-k * dx * dx - dy * dy) / (2.0 * s);
    const double qa = ry * ry + m * m * rx * rx;
    const double qb = 2.0 * q * m * rx * rx;
    const double qc = q * q * rx * rx - rx * rx * ry * ry;
    const double disc = qb * qb - 4.0 * qa * qc;

    double x = 0.0, y = 0.0;
    if (disc >= 0.0) {
        double root = sqrt(disc);
        if (dy <= 0.0)
            root = -root;
        if ((flag1 != 0) != (flag2 != 0))
            root = -root;
        x = (root - qb) / (2.0 * qa);
        y = m * x + q;
    } else {
        // Radii too small for the chord: the chord's middle, radii enlarged.
        const double hx = dx / 2.0, hy = dy / 2.0;
        const double ratio = ry / rx;
        rx = sqrt(hx * hx + (hy / ratio) * (hy / ratio));
        ry = rx * ratio;
        flag = 0;
    }
    return FOPPoint(RoundValue(x + end.x), RoundValue(y + end.y));
}
