#include "geometry/CFOBaseSegment.h"

#include <cmath>

#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "geometry/FOPMath.h"

IMPLEMENT_SERIAL(CFOBaseSegment, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(FOPLineSegment, CFOBaseSegment)
IMPLEMENT_DYNAMIC(FOPBezierSegment, CFOBaseSegment)
IMPLEMENT_DYNAMIC(FOPArcSegment, CFOBaseSegment)

namespace {

long Trunc(double v)
{
    return long(v);
}
}

void CFOBaseSegment::Serialize(CArchive&)
{
}

CFOBaseSegment* CFOBaseSegment::Copy() const
{
    return new CFOBaseSegment(*this);
}

FOPArcSegment& FOPArcSegment::operator=(const FOPArcSegment& o)
{
    m_ptEnd = o.m_ptEnd;
    m_szRadii = o.m_szRadii;
    m_nSweep = o.m_nSweep;
    m_nLarge = o.m_nLarge;
    m_dRotation = o.m_dRotation;
    return *this;
}

FOPFloat FOPArcSegment::GetArcCenter(const FOPFloat& start, int& large, double& rx, double& ry) const
{
    const double rotDeg = CFOPVisualProxy::fop_normalize_deg(m_dRotation);
    const double rot = CFOPVisualProxy::fop_deg2rad(rotDeg);

    // The chord in the ellipse's own axes.
    double dx, dy;
    if (rotDeg == 0.0) {
        dx = m_ptEnd.x - start.x;
        dy = m_ptEnd.y - start.y;
    } else {
        const double phi = CFOPVisualProxy::fop_angle(m_ptEnd.x - start.x, start.y - m_ptEnd.y) + rot;
        const double len = CFODrawHelper::XDistance(start, m_ptEnd);
        dx = len * cos(phi);
        dy = -len * sin(phi);
    }
    if (fabs(dy) < 1.1920928955078125e-07)
        dy = 0.0;

    rx = m_szRadii.cx;
    ry = m_szRadii.cy;
    if (rx <= 0.0 || ry <= 0.0) {
        rx = ry = 0.0;
        return FOPFloat(0.0, 0.0);
    }
    large = m_nLarge;

    // The centre (u, v) relative to start lies on v = m u + c; put it on
    // the ellipse through the origin.
    const double k = ry * ry / (rx * rx);
    const double den = dy == 0.0 ? 0.01 : -dy;
    const double m = dx * k / den;
    const double c = (-k * dx * dx - dy * dy) / (2.0 * den);
    const double A = m * m * rx * rx + ry * ry;
    const double B = 2.0 * c * m * rx * rx;
    const double C = c * c * rx * rx - rx * rx * ry * ry;
    const double disc = B * B - 4.0 * A * C;

    double u, v;
    if (disc < 0.0) {
        // Radii too small to reach: the chord's middle, radii enlarged.
        u = dx / 2.0;
        v = dy / 2.0;
        const double q = ry / rx;
        rx = sqrt(u * u + (v / q) * (v / q));
        ry = rx * q;
        large = 0;
    } else {
        double s = disc > 0.0 ? sqrt(disc) : 0.0;
        if (disc > 0.0) {
            if (dy <= 0.0)
                s = -s;
            if ((m_nSweep != 0) != (m_nLarge != 0))
                s = -s;
        }
        u = (s - B) / (2.0 * A);
        v = u * m + c;
    }

    if (rotDeg != 0.0) {
        const double beta = CFOPVisualProxy::fop_angle(u, -v) - rot;
        const double r = CFODrawHelper::Distance(CPoint(0, 0), CPoint(CFODrawHelper::RoundValue(u),
                                                                       CFODrawHelper::RoundValue(v)));
        u = r * cos(beta);
        v = -r * sin(beta);
    }
    return FOPFloat(start.x + u, start.y + v);
}

BOOL FOPArcSegment::RoundedCenter(const FOPFloat& start, FOPPoint& c) const
{
    int large = 0;
    double rx = 0.0, ry = 0.0;
    const FOPFloat f = GetArcCenter(start, large, rx, ry);
    if (rx == 0.0 || ry == 0.0)
        return FALSE;
    c = FOPPoint(f);
    return TRUE;
}

double FOPArcSegment::GetStartAngle(const FOPFloat& start) const
{
    FOPPoint c;
    if (!RoundedCenter(start, c))
        return 1.0;
    const double aS = FOPNormalizeRadians(FOPAtan2(start.x - c.x, c.y - start.y));
    const double aE = FOPNormalizeRadians(FOPAtan2(m_ptEnd.x - c.x, c.y - m_ptEnd.y));
    return m_nSweep != 0 && aS < aE ? aS + kTwoPi : aS;
}

double FOPArcSegment::GetEndAngle(const FOPFloat& start) const
{
    FOPPoint c;
    if (!RoundedCenter(start, c))
        return 1.0;
    const double aS = FOPNormalizeRadians(FOPAtan2(start.x - c.x, c.y - start.y));
    const double aE = FOPNormalizeRadians(FOPAtan2(m_ptEnd.x - c.x, c.y - m_ptEnd.y));
    return m_nSweep == 0 && aE < aS ? aE + kTwoPi : aE;
}

double FOPArcSegment::GetSweep(const FOPFloat& start) const
{
    FOPPoint c;
    if (!RoundedCenter(start, c))
        return 1.0;
    const double aS = c.AngleTo(FOPPoint(start));
    const double aE = c.AngleTo(FOPPoint(m_ptEnd));
    if (m_nSweep == 0)
        return (aS <= aE ? aS + kTwoPi : aS) - aE;
    return -((aE <= aS ? aE + kTwoPi : aE) - aS);
}

double FOPArcSegment::getBulge(const FOPFloat& start) const
{
    const double b = tan(fabs(GetSweep(start)) / 4.0);
    return m_nSweep == 0 ? -b : b;
}

double FOPArcSegment::getDistanceFromStart(const FOPFloat& start, const FOPFloat& p) const
{
    int large = 0;
    double rx = 0.0, ry = 0.0;
    const FOPFloat f = GetArcCenter(start, large, rx, ry);
    if (rx == 0.0 || ry == 0.0)
        return 1.0;
    // Both angles in the y-up sense, so that the turn between them means
    // something (the start angle may carry an extra turn).
    const FOPPoint c(f);
    const double aStart = FOPNormalizeRadians(GetStartAngle(start));
    const double aP = FOPNormalizeRadians(FOPAtan2(p.x - c.x, c.y - p.y));
    const double turn = m_nSweep == 0 ? CFODrawHelper::GetAngleDifference(aStart, aP)
                                      : CFODrawHelper::GetAngleDifference(aP, aStart);
    return rx * turn;
}

void FOPArcSegment::SetEndPoint(const FOPFloat& start, const FOPFloat& newEnd)
{
    if (newEnd.x == start.x && newEnd.y == start.y)
        return;
    const double b = getBulge(start);
    const double theta = atan2(newEnd.y - start.y, newEnd.x - start.x);
    CPoint p1(CFODrawHelper::RoundValue(newEnd.x + Trunc(b * sin(theta))),
              CFODrawHelper::RoundValue(newEnd.y - Trunc(b * cos(theta))));
    CFODrawHelper::MirrorPointX(p1, CPoint(Trunc(newEnd.x), Trunc(newEnd.y)), CPoint(Trunc(start.x), Trunc(start.y)));
    const double phi = atan2(start.y - newEnd.y, start.x - newEnd.x);
    const FOPPoint p2(CFODrawHelper::RoundValue(start.x + Trunc(b * sin(phi))),
                      CFODrawHelper::RoundValue(start.y - Trunc(b * cos(phi))));
    const FOPPoint m = CFODrawHelper::GetCenterPoint(FOPPoint(p1), p2);

    const FOPPoint s(start), e(newEnd);
    if (s.DistanceTo(m) < 1e-10 || s.DistanceTo(e) < 1e-10 || m.DistanceTo(e) < 1e-10)
        return;
    CPoint cs(s), ce(e), cm(m), cc(0, 0);
    CFODrawHelper::FindCenterPoint(&cc, &cs, &ce, &cm);
    const FOPPoint c(cc);
    const double r = c.DistanceTo(e);
    const int between = CFODrawHelper::IsAngleBetween(c.AngleTo(m), c.AngleTo(s), c.AngleTo(e), true);
    const double sweep = CFODrawHelper::dogetSweep(c.AngleTo(s), c.AngleTo(e), between);

    m_ptEnd = newEnd;
    m_szRadii = FOPSizeF(double(Trunc(r)), double(Trunc(r)));
    m_nSweep = between ? 0 : 1;
    m_nLarge = fabs(sweep) >= 3.141592653589793 ? 1 : 0;
}
