#pragma once
// One two-dimensional transform recorded as the numbers of a 2 x 3 matrix
// in the order of the SVG form matrix(a, b, c, d, e, f), built from
// translate, scale, rotate and skew parameters. Nothing in the library
// applies it; it is a record for clients.

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"

class MVX_API FOPTransMatrxF
{
public:
    FOPTransMatrxF() : m_bTranslate(0) {}
    FOPTransMatrxF(const FOPTransMatrxF& other);
    FOPTransMatrxF& operator=(const FOPTransMatrxF& other);
    ~FOPTransMatrxF() {}

    // Each builder first empties the values. Only CreateRotate sets the
    // centre and only CreateTranslate sets the flag.

    // 1, 0, 0, 1, tx, ty; the flag is 1 when a shift is a fraction of a unit
    // or exactly one (0 < |t| <= 1).
    void CreateTranslate(double tx, double ty);
    // sx, 0, 0, sy, 0, 0; sy 0 means sy = sx.
    void CreateScale(double sx, double sy);
    // cos, sin, -sin, cos, 0, 0 of the angle in degrees; centre (cx, cy).
    void CreateRotate(double degrees, double cx, double cy);
    // 1, 0, tan, 1 and 1, tan, 0, 1 (four values).
    void CreateSkewX(double degrees);
    void CreateSkewY(double degrees);

    BOOL IsEmpty() const { return m_arValues.GetSize() == 0; }
    // TRUE when the values (bit for bit), the centre and the flag agree.
    int CompareWith(const FOPTransMatrxF& other) const;

    CArray<double, double> m_arValues;
    FOPFloat m_ptCenter;
    int m_bTranslate;
};
