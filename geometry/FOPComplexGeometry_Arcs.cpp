#include "geometry/FOPComplexGeometry.h"

#include <cmath>

#include "geometry/FOPointsArray.h"
#include "render/CFODrawHelper.h"

namespace {
long Trunc(double v)
{
    return long(v);
}
}

void FOPComplexGeometry::ArcTo(const FOPFloat& end, const double& height)
{
    const FOPFloat c = m_ptCurrent;
    if (!HasStart() || (c.x == end.x && c.y == end.y))
        return;
    const double theta = atan2(end.y - c.y, end.x - c.x);
    CPoint p1(Trunc(end.x + Trunc(height * sin(theta))), Trunc(end.y - Trunc(height * cos(theta))));
    CFODrawHelper::MirrorPointX(p1, CPoint(Trunc(end.x), Trunc(end.y)), CPoint(Trunc(c.x), Trunc(c.y)));
    const double phi = atan2(c.y - end.y, c.x - end.x);
    const FOPPoint p2(FOPFloat(c.x + Trunc(height * sin(phi)), c.y - Trunc(height * cos(phi))));
    const FOPPoint m = CFODrawHelper::GetCenterPoint(FOPPoint(p1), p2);
    ArcTo(FOPFloat(m.x, m.y), end);
}

void FOPComplexGeometry::Lines(const FOPointsArray& pts, FOP_CURVE_TYPE type)
{
    const int n = int(pts.GetSize());
    if (!HasStart() || n == 0)
        return;
    auto at = [&pts](int i) { return FOPFloat(pts[i].x, pts[i].y); };
    if (type == 0 || n == 2) {
        for (int i = 0; i < n; i++)
            LineTo(at(i));
    } else {
        for (int i = 1; i < n;) {
            const FOPFloat c1 = at(i);
            if (i < n - 1)
                i++;
            const FOPFloat c2 = at(i);
            if (i < n - 1)
                i++;
            BezierTo(c1, c2, at(i));
            i++;
        }
    }
    m_ptCurrent = at(n - 1);
}
