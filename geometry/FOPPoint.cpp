#include "geometry/FOPPoint.h"

#include <cmath>

#include "render/CFODrawHelper.h"
#include "geometry/FOPMath.h"

namespace {
}

FOPPoint::FOPPoint(const tagFOFLOAT& f)
{
    x = CFODrawHelper::RoundValue(f.x);
    y = CFODrawHelper::RoundValue(f.y);
}

FOPPoint& FOPPoint::operator=(const tagFOFLOAT& f)
{
    x = CFODrawHelper::RoundValue(f.x);
    y = CFODrawHelper::RoundValue(f.y);
    return *this;
}

FOPPoint& FOPPoint::operator*=(const double& f)
{
    x = CFODrawHelper::RoundValue(double(x) * f);
    y = CFODrawHelper::RoundValue(double(y) * f);
    return *this;
}

FOPPoint& FOPPoint::operator/=(const double& f)
{
    x = CFODrawHelper::RoundValue(double(x) / f);
    y = CFODrawHelper::RoundValue(double(y) / f);
    return *this;
}

// Formed in doubles: exact wherever 32-bit products would be, and still
// meaningful where those would overflow.
double FOPPoint::DotP(const FOPPoint& a, const FOPPoint& b)
{
    return double(a.x) * b.x + double(a.y) * b.y;
}

double FOPPoint::ManhattanLength() const
{
    return std::sqrt(double(x) * x + double(y) * y);
}

double FOPPoint::Magnitude() const
{
    return std::sqrt(std::pow(double(y), 2.0) + std::pow(double(x), 2.0));
}

double FOPPoint::Angle() const
{
    double len = ManhattanLength();
    if (len <= 1e-6)
        return 0.0;
    double c = double(x) / len;
    double a;
    if (c >= 1.0)
        a = 0.0;
    else if (c < -1.0)
        a = kPi;
    else
        a = std::acos(c);
    if (y < 0)
        a = kTwoPi - a;
    return a;
}

void FOPPoint::SetPolar(double r, double a)
{
    x = CFODrawHelper::RoundValue(std::cos(a) * r);
    y = CFODrawHelper::RoundValue(std::sin(a) * r);
}

FOPPoint FOPPoint::Rotate(double a)
{
    SetPolar(ManhattanLength(), Angle() + a);
    return *this;
}

FOPPoint FOPPoint::Rotate(const FOPPoint& c, double a)
{
    FOPPoint d = *this - c;
    d.Rotate(a);
    *this = d + c;
    return *this;
}

FOPPoint FOPPoint::Scale(const FOPPoint& c, const FOPPoint& f)
{
    FOPPoint d = *this - c;
    d.Scale(f);
    *this = c + d;
    return *this;
}

FOPPoint FOPPoint::Mirror(const FOPPoint& a, const FOPPoint& b)
{
    double a1 = a.AngleTo(*this);
    double d = a.AngleTo(b) - a1;
    double r = a.DistanceTo(*this);
    double r2 = b.DistanceTo(*this);
    if (r >= 1e-6 && r2 >= 1e-6) {
        SetPolar(r, a1 + 2.0 * d);
        *this += a;
    }
    return *this;
}

FOPPoint FOPPoint::Lerp(const FOPPoint& p, double t) const
{
    return FOPPoint(CFODrawHelper::RoundValue(double(p.x - x) * t + x),
                    CFODrawHelper::RoundValue(double(p.y - y) * t + y));
}

CString FOPPoint::ToString() const
{
    int ix = int(x), iy = int(y);
    return CString("{X=") + CFODrawHelper::SVG_NumToString(ix) + ", Y=" + CFODrawHelper::SVG_NumToString(iy) + "}";
}
