#pragma once
// The cubic Hermite segment shared by the spline and parallel-curve code.

#include <windows.h>

// The point at t of the segment p0..p1 with tangents t0 and t1, each
// coordinate truncated toward zero.
template <class P, class V>
inline POINT FOPHermitePoint(const P& p0, const P& p1, const V& t0, const V& t1, double t)
{
    const double h01 = 3 * t * t - 2 * t * t * t;
    const double h00 = 1 - h01;
    const double h10 = t * t * t - 2 * t * t + t;
    const double h11 = t * t * t - t * t;
    POINT r;
    r.x = LONG(h00 * p0.x + h01 * p1.x + h10 * t0.x + h11 * t1.x);
    r.y = LONG(h00 * p0.y + h01 * p1.y + h10 * t0.y + h11 * t1.y);
    return r;
}
