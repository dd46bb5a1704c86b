#pragma once
// Point in long logical units. Same layout as POINT and CPoint, so arrays of
// it go to the platform unchanged. Doubles become coordinates through
// CFODrawHelper::RoundValue (half away from zero).

#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPFloat.h"

class MVX_API FOPPoint : public tagPOINT
{
public:
    FOPPoint() { x = 0; y = 0; }
    FOPPoint(long ax, long ay) { x = ax; y = ay; }
    FOPPoint(const POINT& p) { x = p.x; y = p.y; }
    FOPPoint(const tagFOFLOAT& f);

    FOPPoint& operator=(const POINT& p) { x = p.x; y = p.y; return *this; }
    FOPPoint& operator=(const tagFOFLOAT& f);

    long X() const { return x; }
    long& X() { return x; }
    long Y() const { return y; }
    long& Y() { return y; }

    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return x != p.x || y != p.y; }
    FOPPoint operator+(const POINT& p) const { return FOPPoint(x + p.x, y + p.y); }
    FOPPoint operator-(const POINT& p) const { return FOPPoint(x - p.x, y - p.y); }
    FOPPoint operator-() const { return FOPPoint(-x, -y); }
    FOPPoint& operator+=(const POINT& p) { x += p.x; y += p.y; return *this; }
    FOPPoint& operator-=(const POINT& p) { x -= p.x; y -= p.y; return *this; }
    FOPPoint& operator*=(const int& f) { x *= f; y *= f; return *this; }
    // The divisor must not be 0.
    FOPPoint& operator/=(const int& f) { x /= f; y /= f; return *this; }
    FOPPoint& operator*=(const double& f);
    FOPPoint& operator/=(const double& f);

    bool IsOrigin() const { return x == 0 && y == 0; }
    void Swap() { long t = x; x = y; y = t; }
    void Move(long dx, long dy) { x += dx; y += dy; }

    bool IsAbove(const FOPPoint& p) const { return y > p.y; }
    bool IsBelow(const FOPPoint& p) const { return y < p.y; }
    bool IsLeft(const FOPPoint& p) const { return x < p.x; }
    bool IsRight(const FOPPoint& p) const { return x > p.x; }

    static FOPPoint Minimum(const FOPPoint& a, const FOPPoint& b)
    {
        return FOPPoint(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y);
    }
    static FOPPoint Maximum(const FOPPoint& a, const FOPPoint& b)
    {
        return FOPPoint(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y);
    }
    // Kept for the interface; callers get the origin.
    static FOPPoint CrossP(const FOPPoint&, const FOPPoint&) { return FOPPoint(); }
    static double DotP(const FOPPoint& a, const FOPPoint& b);

    // Euclidean length, whatever the name says.
    double ManhattanLength() const;
    double Magnitude() const;
    double DistanceTo(const FOPPoint& p) const { return (*this - p).ManhattanLength(); }
    // Radians in [0, 2 pi), from +x toward +y.
    double Angle() const;
    double AngleTo(const FOPPoint& p) const { return (p - *this).Angle(); }

    void SetPolar(double r, double a);
    FOPPoint Rotate(double a);
    FOPPoint Rotate(const FOPPoint& c, double a);
    FOPPoint Scale(const FOPPoint& f) { x *= f.x; y *= f.y; return *this; }
    FOPPoint Scale(const FOPPoint& c, const FOPPoint& f);
    FOPPoint Mirror(const FOPPoint& a, const FOPPoint& b);
    FOPPoint Lerp(const FOPPoint& p, double t) const;

    CString ToString() const;
};
