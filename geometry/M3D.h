#pragma once
// Homogeneous two-dimensional point (x, y, w); the row type of the affine
// matrix. A point is normalised when w == 1 exactly, and the arithmetic
// respects the weight.

#include "framework/CRect.h"

class MVX_API M3D
{
public:
    M3D(double ax = 0.0, double ay = 0.0, double aw = 1.0) : x(ax), y(ay), w(aw) {}
    M3D(const CPoint& p, double aw) : x(p.x), y(p.y), w(aw) {}

    double M0() const { return x; }
    double& M0() { return x; }
    double M1() const { return y; }
    double& M1() { return y; }
    double M2() const { return w; }
    double& M2() { return w; }
    // 0 is x, 1 is y, anything else w.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : w); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : w); }

    M3D& operator+=(const M3D& o);
    M3D& operator-=(const M3D& o);
    M3D operator+(const M3D& o) const { M3D r(*this); return r += o; }
    M3D operator-(const M3D& o) const { M3D r(*this); return r -= o; }
    // The point reflected through the origin.
    M3D operator-() const { return M3D(x, y, -w); }

    // Componentwise over all three.
    M3D& operator*=(const M3D& o);
    M3D operator*(const M3D& o) const { M3D r(*this); return r *= o; }
    // Nothing changes when a component of o is 0.
    M3D& operator/=(const M3D& o);
    M3D operator/(const M3D& o) const { M3D r(*this); return r /= o; }

    // Scaling by f goes through the weight.
    M3D& operator*=(double f) { w /= f; return *this; }
    M3D operator*(double f) const { M3D r(*this); return r *= f; }
    // Nothing changes when f == 0.
    M3D& operator/=(double f);
    M3D operator/(double f) const { M3D r(*this); return r /= f; }

    // Equal as points: compared cross-multiplied by the weights.
    bool operator==(const M3D& o) const;
    bool operator!=(const M3D& o) const { return !(*this == o); }

    // Both normalised first; x and y take the smaller (larger) value.
    M3D& Min(const M3D& o);
    M3D& Max(const M3D& o);
    M3D& Abs();
    M3D& CalcMiddle(const M3D& a, const M3D& b);
    M3D& CalcMiddle(const M3D& a, const M3D& b, const M3D& c);
    M3D& CalcInBetween(const M3D& a, const M3D& b, double t);

    double x;
    double y;
    double w;

protected:
    void ImplHomogenize();
};
