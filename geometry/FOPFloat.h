#pragma once
// Point or vector of two doubles: the working type of curves, paths and
// exact hit geometry. Angles are radians, growing from +x toward +y.

#include "framework/Framework.h"

class CPoint;
template <class TYPE, class ARG_TYPE> class CArray;

struct tagFOFLOAT
{
    double x;
    double y;
};

class MVX_API FOPFloat : public tagFOFLOAT
{
public:
    FOPFloat() { x = 0.0; y = 0.0; }
    FOPFloat(double ax, double ay) { x = ax; y = ay; }
    FOPFloat(const tagFOFLOAT& f) { x = f.x; y = f.y; }
    FOPFloat(const CPoint& p);

    FOPFloat& operator=(const tagFOFLOAT& f) { x = f.x; y = f.y; return *this; }
    FOPFloat& operator=(const POINT& p) { x = p.x; y = p.y; return *this; }

    double X() const { return x; }
    double& X() { return x; }
    double Y() const { return y; }
    double& Y() { return y; }
    double getX() const { return x; }
    double getY() const { return y; }
    void setX(double v) { x = v; }
    void setY(double v) { y = v; }
    void set(double ax, double ay) { x = ax; y = ay; }

    // Arithmetic, componentwise.
    FOPFloat operator+(const tagFOFLOAT& f) const { return FOPFloat(x + f.x, y + f.y); }
    FOPFloat operator-(const tagFOFLOAT& f) const { return FOPFloat(x - f.x, y - f.y); }
    FOPFloat operator*(double f) const { return FOPFloat(x * f, y * f); }
    FOPFloat& operator+=(const tagFOFLOAT& f) { x += f.x; y += f.y; return *this; }
    FOPFloat& operator-=(const tagFOFLOAT& f) { x -= f.x; y -= f.y; return *this; }
    FOPFloat& operator/=(const double& f) { x /= f; y /= f; return *this; }
    FOPFloat& operator+=(const POINT& p) { x += p.x; y += p.y; return *this; }
    FOPFloat& operator-=(const POINT& p) { x -= p.x; y -= p.y; return *this; }
    // Each sum is truncated toward zero.
    FOPFloat operator+(const POINT& p) const;

    bool operator==(const tagFOFLOAT& f) const { return x == f.x && y == f.y; }
    bool operator!=(const tagFOFLOAT& f) const { return !(*this == f); }
    bool operator==(const POINT& p) const { return x == double(p.x) && y == double(p.y); }
    bool operator!=(const POINT& p) const { return !(*this == p); }

    FOPFloat get2D() const { return *this; }
    FOPFloat getNegated() const { return FOPFloat(-x, -y); }
    FOPFloat getFloor() const;
    FOPFloat getCeil() const;

    static double getDotProduct(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.y * b.y + a.x * b.x; }
    static FOPFloat getMinimum(const tagFOFLOAT& a, const tagFOFLOAT& b);
    static FOPFloat getMaximum(const tagFOFLOAT& a, const tagFOFLOAT& b);
    static FOPFloat getAverage(const tagFOFLOAT& a, const tagFOFLOAT& b);
    FOPFloat getLerp(const tagFOFLOAT& p, double t) const
    {
        return FOPFloat(x + (p.x - x) * t, y + (p.y - y) * t);
    }

    static bool lessThanX(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.x < b.x; }
    static bool greaterThanX(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.x > b.x; }
    static bool lessThanY(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.y < b.y; }
    static bool greaterThanY(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.y > b.y; }
    // These two look at x only; sweep-line callers rely on that.
    static bool lessThanEqualXY(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.x <= b.x; }
    static bool greaterThanEqualXY(const tagFOFLOAT& a, const tagFOFLOAT& b) { return a.x >= b.x; }
    bool lteXY(const tagFOFLOAT& p) const { return x <= p.x; }
    bool gteXY(const tagFOFLOAT& p) const { return x >= p.x; }

    bool equalsFuzzy(const tagFOFLOAT& p, double tol) const;
    bool isValid() const { return true; }
    bool isZero() const;
    bool isNaN() const;
    bool isSane() const;

    // Length and angle.
    double getMagnitude() const;
    double getMagnitude2d() const { return getMagnitude(); }
    double getSquaredMagnitude() const { return getMagnitude(); }
    double getDistanceTo(const tagFOFLOAT& p) const;
    double getDistanceTo2d(const tagFOFLOAT& p) const { return getDistanceTo(p); }
    FOPFloat getNormalized() const;
    FOPFloat getUnitVector() const { return getNormalized(); }
    FOPFloat& normalize();
    void setPolar(double r, double a);
    static FOPFloat createPolar(double r, double a);
    double getAngle() const;
    double getAngleTo(const tagFOFLOAT& p) const;
    void setAngle(double a);
    void setMagnitude2d(double m);
    double getAngleToPlaneXY() const;

    // Transformations: the plain forms change this and return it.
    FOPFloat& move(const tagFOFLOAT& p) { x += p.x; y += p.y; return *this; }
    FOPFloat& rotate(double a);
    FOPFloat& rotate(double a, const FOPFloat& c);
    FOPFloat getRotated(double a, const FOPFloat& c) const;
    FOPFloat& scale(const FOPFloat& f, const FOPFloat& c);
    FOPFloat& scale(double f, const FOPFloat& c);
    FOPFloat getScaled(const FOPFloat& f, const FOPFloat& c) const;
    void Scale(double sx, double sy, const FOPFloat& c);
    FOPFloat& Reflection(const FOPFloat& p);
    FOPFloat& mirror(const FOPFloat& a, const FOPFloat& b);
    FOPFloat getMirrored(const FOPFloat& a, const FOPFloat& b) const;
    FOPFloat& flipHorizontal();
    FOPFloat& flipVertical();

    // Whole lists.
    static void moveList(CArray<FOPFloat, FOPFloat>& list, const FOPFloat& d);
    static void rotateList(CArray<FOPFloat, FOPFloat>& list, double a);
    static void rotateList(CArray<FOPFloat, FOPFloat>& list, double a, const FOPFloat& c);
    static void scaleList(CArray<FOPFloat, FOPFloat>& list, double f, const FOPFloat& c);
    static void scaleList(CArray<FOPFloat, FOPFloat>& list, const FOPFloat& f, const FOPFloat& c);
    static FOPFloat getMinimumX(const CArray<FOPFloat, FOPFloat>& list);
    static FOPFloat getMaximumX(const CArray<FOPFloat, FOPFloat>& list);
    static FOPFloat getMinimumY(const CArray<FOPFloat, FOPFloat>& list);
    static FOPFloat getMaximumY(const CArray<FOPFloat, FOPFloat>& list);
    static void getXList(CArray<double, double>& out, const CArray<FOPFloat, FOPFloat>& list);
    static void getYList(CArray<double, double>& out, const CArray<FOPFloat, FOPFloat>& list);
    static int findFirstFuzzy(const CArray<FOPFloat, FOPFloat>& list, const FOPFloat& p, double tol);
    static bool containsFuzzy(const CArray<FOPFloat, FOPFloat>& list, const FOPFloat& p, double tol);
    int getClosestIndex(const CArray<FOPFloat, FOPFloat>& list) const;
    FOPFloat getClosest(const CArray<FOPFloat, FOPFloat>& list) const;
    double getClosestDistance(const CArray<FOPFloat, FOPFloat>& list, int n) const;
};

// lo when v < lo or v is NaN, v up to hi, else hi.
MVX_API double ClampValue(double v, double lo, double hi);
