// Homogeneous point arithmetic.
#include "geometry/M3D.h"

#include <cmath>

void M3D::ImplHomogenize()
{
    if (w != 0.0) {
        x /= w;
        y /= w;
        w = 1.0;
    }
}

M3D& M3D::operator+=(const M3D& o)
{
    const bool mine = w == 1.0;
    const bool theirs = o.w == 1.0;
    if (mine && theirs) {
        x += o.x;
        y += o.y;
    } else if (theirs) {
        x += o.x * w;
        y += o.y * w;
    } else if (mine) {
        x = x * o.w + o.x;
        y = y * o.w + o.y;
        w = o.w;
    } else {
        x = o.x * w + x * o.w;
        y = o.y * w + y * o.w;
        w = w * o.w;
    }
    return *this;
}

M3D& M3D::operator-=(const M3D& o)
{
    const bool mine = w == 1.0;
    const bool theirs = o.w == 1.0;
    if (mine && theirs) {
        x -= o.x;
        y -= o.y;
    } else if (theirs) {
        x -= o.x * w;
        y -= o.y * w;
    } else if (mine) {
        x = x * o.w - o.x;
        y = y * o.w - o.y;
        w = o.w;
    } else {
        x = x * o.w - o.x * w;
        y = y * o.w - o.y * w;
        w = w * o.w;
    }
    return *this;
}

M3D& M3D::operator*=(const M3D& o)
{
    x *= o.x;
    y *= o.y;
    w *= o.w;
    return *this;
}

M3D& M3D::operator/=(const M3D& o)
{
    if (o.x != 0.0 && o.y != 0.0 && o.w != 0.0) {
        x /= o.x;
        y /= o.y;
        w /= o.w;
    }
    return *this;
}

M3D& M3D::operator/=(double f)
{
    if (f != 0.0)
        w *= f;
    return *this;
}

bool M3D::operator==(const M3D& o) const
{
    if (w == 1.0 && o.w == 1.0)
        return x == o.x && y == o.y;
    return x * o.w == o.x * w && y * o.w == o.y * w;
}

M3D& M3D::Min(const M3D& o)
{
    M3D c(o);
    if (c.w != 1.0)
        c.ImplHomogenize();
    if (w != 1.0)
        ImplHomogenize();
    if (c.x < x)
        x = c.x;
    if (c.y < y)
        y = c.y;
    return *this;
}

M3D& M3D::Max(const M3D& o)
{
    M3D c(o);
    if (c.w != 1.0)
        c.ImplHomogenize();
    if (w != 1.0)
        ImplHomogenize();
    if (c.x > x)
        x = c.x;
    if (c.y > y)
        y = c.y;
    return *this;
}

M3D& M3D::Abs()
{
    x = std::fabs(x);
    y = std::fabs(y);
    return *this;
}

M3D& M3D::CalcMiddle(const M3D& a, const M3D& b)
{
    for (int i = 0; i < 3; ++i)
        (*this)[i] = a[i] == b[i] ? a[i] : (a[i] + b[i]) * 0.5;
    return *this;
}

M3D& M3D::CalcMiddle(const M3D& a, const M3D& b, const M3D& c)
{
    for (int i = 0; i < 3; ++i)
        (*this)[i] = (a[i] == b[i] && b[i] == c[i]) ? a[i] : (a[i] + b[i] + c[i]) * 0.3333333333333333;
    return *this;
}

M3D& M3D::CalcInBetween(const M3D& a, const M3D& b, double t)
{
    for (int i = 0; i < 3; ++i)
        (*this)[i] = a[i] == b[i] ? a[i] : (b[i] - a[i]) * t + a[i];
    return *this;
}
