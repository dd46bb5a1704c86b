#include "geometry/FOPFloat.h"

#include <cmath>

#include "framework/CRect.h"
#include "geometry/FOPMath.h"

namespace {
}

FOPFloat::FOPFloat(const CPoint& p)
{
    x = p.x;
    y = p.y;
}

FOPFloat FOPFloat::operator+(const POINT& p) const
{
    return FOPFloat(std::trunc(x + p.x), std::trunc(y + p.y));
}

FOPFloat FOPFloat::getFloor() const { return FOPFloat(std::floor(x), std::floor(y)); }
FOPFloat FOPFloat::getCeil() const { return FOPFloat(std::ceil(x), std::ceil(y)); }

FOPFloat FOPFloat::getMinimum(const tagFOFLOAT& a, const tagFOFLOAT& b)
{
    return FOPFloat(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y);
}

FOPFloat FOPFloat::getMaximum(const tagFOFLOAT& a, const tagFOFLOAT& b)
{
    return FOPFloat(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y);
}

FOPFloat FOPFloat::getAverage(const tagFOFLOAT& a, const tagFOFLOAT& b)
{
    return FOPFloat((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

bool FOPFloat::equalsFuzzy(const tagFOFLOAT& p, double tol) const
{
    return std::fabs(x - p.x) < tol && std::fabs(y - p.y) < tol;
}

bool FOPFloat::isZero() const { return std::fabs(x) < 1e-9 && std::fabs(y) < 1e-9; }
bool FOPFloat::isNaN() const { return std::isnan(x) || std::isnan(y); }
// A vector is sane when neither coordinate is NaN.
bool FOPFloat::isSane() const { return isValid() && !isNaN(); }

double FOPFloat::getMagnitude() const { return std::sqrt(std::pow(y, 2.0) + std::pow(x, 2.0)); }

double FOPFloat::getDistanceTo(const tagFOFLOAT& p) const { return (*this - p).getMagnitude(); }

FOPFloat FOPFloat::getNormalized() const
{
    FOPFloat r(*this);
    r /= getMagnitude();
    return r;
}

FOPFloat& FOPFloat::normalize()
{
    *this = getNormalized();
    return *this;
}

void FOPFloat::setPolar(double r, double a)
{
    x = std::cos(a) * r;
    y = std::sin(a) * r;
}

FOPFloat FOPFloat::createPolar(double r, double a)
{
    FOPFloat f;
    f.setPolar(r, a);
    return f;
}

double FOPFloat::getAngle() const
{
    double m = getMagnitude();
    if (m <= 1e-6)
        return 0.0;
    double c = getDotProduct(*this, FOPFloat(1.0, 0.0)) / m;
    double a;
    if (c >= 1.0)
        a = 0.0;
    else if (c < -1.0)
        a = kPi;
    else
        a = std::acos(c);
    if (y < 0.0)
        a = kTwoPi - a;
    return a;
}

double FOPFloat::getAngleTo(const tagFOFLOAT& p) const { return (FOPFloat(p) - *this).getAngle(); }

void FOPFloat::setAngle(double a) { setPolar(getMagnitude(), a); }

void FOPFloat::setMagnitude2d(double m) { setPolar(m, getAngle()); }

double FOPFloat::getAngleToPlaneXY() const
{
    double m = getMagnitude();
    if (m < 0.0001)
        return 1.5707963267948966;
    // The plane's normal is taken as the zero vector, so the dot product is 0.
    return 1.5707963267948966 - std::acos(0.0 / m);
}

FOPFloat& FOPFloat::rotate(double a)
{
    setPolar(getMagnitude(), getAngle() + a);
    return *this;
}

FOPFloat& FOPFloat::rotate(double a, const FOPFloat& c)
{
    FOPFloat d = *this - c;
    d.rotate(a);
    *this = d + c;
    return *this;
}

FOPFloat FOPFloat::getRotated(double a, const FOPFloat& c) const
{
    FOPFloat r(*this);
    return r.rotate(a, c);
}

FOPFloat& FOPFloat::scale(const FOPFloat& f, const FOPFloat& c)
{
    if (c.x == 0.0 && c.y == 0.0) {
        x *= f.x;
        y *= f.y;
    } else {
        FOPFloat d = *this - c;
        d.x *= f.x;
        d.y *= f.y;
        *this = d + c;
    }
    return *this;
}

FOPFloat& FOPFloat::scale(double f, const FOPFloat& c) { return scale(FOPFloat(f, f), c); }

FOPFloat FOPFloat::getScaled(const FOPFloat& f, const FOPFloat& c) const
{
    FOPFloat r(*this);
    return r.scale(f, c);
}

void FOPFloat::Scale(double sx, double sy, const FOPFloat& c)
{
    x = (x - c.x) * sx + c.x;
    y = (y - c.y) * sy + c.y;
}

FOPFloat& FOPFloat::Reflection(const FOPFloat& p)
{
    x = 2.0 * p.x - x;
    y = 2.0 * p.y - y;
    return *this;
}

FOPFloat& FOPFloat::mirror(const FOPFloat& a, const FOPFloat& b)
{
    double a1 = a.getAngleTo(*this);
    double d = a.getAngleTo(b) - a1;
    double r = a.getDistanceTo(*this);
    double r2 = b.getDistanceTo(*this);
    if (r >= 1e-6 && r2 >= 1e-6) {
        setPolar(r, a1 + 2.0 * d);
        *this += a;
    }
    return *this;
}

FOPFloat FOPFloat::getMirrored(const FOPFloat& a, const FOPFloat& b) const
{
    FOPFloat r(*this);
    return r.mirror(a, b);
}

FOPFloat& FOPFloat::flipHorizontal() { return mirror(FOPFloat(0.0, 0.0), FOPFloat(0.0, 1.0)); }
FOPFloat& FOPFloat::flipVertical() { return mirror(FOPFloat(0.0, 0.0), FOPFloat(1.0, 0.0)); }

double ClampValue(double v, double lo, double hi)
{
    if (v < lo || std::isnan(v))
        return lo;
    if (v <= hi)
        return v;
    return hi;
}
