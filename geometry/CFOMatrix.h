#pragma once
// The affine transform of a shape, a 3 x 3 matrix of doubles stored row by
// row (m0 ... m8). A point (x, y) maps to (m0 x + m3 y + m6, m1 x + m4 y + m7);
// m2, m5 and m8 are kept but not read by the mapping. Angles are tenths of
// a degree. The archive record is the six mapping elements m0, m1, m3, m4,
// m6, m7 as doubles.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "geometry/M3D.h"

#include <windows.h>

struct tagFOFLOAT;
class FOPFloat;

class MVX_API CFOMatrix : public CObject
{
    DECLARE_SERIAL(CFOMatrix)

public:
    CFOMatrix();
    CFOMatrix(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7, double m8);
    CFOMatrix(const M3D& r0, const M3D& r1, const M3D& r2);
    CFOMatrix(const CFOMatrix& o);
    CFOMatrix& operator=(const CFOMatrix& o);
    virtual ~CFOMatrix();

    virtual void Serialize(CArchive& ar);

    void InitMatrix();
    void InitMatrix(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
                    double m8);
    void ZeroMatrix();
    // Exactly the neutral matrix (m0 = m4 = 1, all else 0).
    BOOL HasNoChange() const;
    void ConvertToXFORM(XFORM& xf) const;
    double Trace() const;
    void Transpose();

    CFOMatrix& operator+=(const CFOMatrix& o);
    CFOMatrix& operator-=(const CFOMatrix& o);
    CFOMatrix operator+(const CFOMatrix& o) const { CFOMatrix r(*this); return r += o; }
    CFOMatrix operator-(const CFOMatrix& o) const { CFOMatrix r(*this); return r -= o; }
    bool operator==(const CFOMatrix& o) const;
    bool operator!=(const CFOMatrix& o) const { return !(*this == o); }
    CFOMatrix& operator*=(double f);
    CFOMatrix operator*(double f) const { CFOMatrix r(*this); return r *= f; }
    // A divisor of 0 changes nothing.
    CFOMatrix& operator/=(double f);
    CFOMatrix operator/(double f) const { CFOMatrix r(*this); return r /= f; }
    // The product maps through o first, then through this.
    CFOMatrix& operator*=(const CFOMatrix& o);
    CFOMatrix operator*(const CFOMatrix& o) const { CFOMatrix r(*this); return r *= o; }

    // Steps applied after the present transform, except ShearX and ShearY,
    // which act before it.
    void Move(double dx, double dy);
    void Move(const CPoint& d) { Move(d.x, d.y); }
    void MoveX(double dx) { Move(dx, 0.0); }
    void MoveY(double dy) { Move(0.0, dy); }
    void Resize(double sx, double sy);
    void Resize(const CSize& s) { Resize(s.cx, s.cy); }
    void ResizeX(double s) { Resize(s, 1.0); }
    void ResizeY(double s) { Resize(1.0, s); }
    // Tenths of a degree, (x, y) to (c x - s y, s x + c y).
    void Rotate(double angle);
    // Radians.
    void SkewX(double a);
    void SkewY(double a);
    void Shear(double sx, double sy);
    void ShearX(double v);
    void ShearY(double v);

    void GetMoveValue(CPoint& p) const;
    BOOL IsTransValueExist() const;
    // The scales carry the sign of m0 and m4.
    void GetResizeValue(double& sx, double& sy) const;
    BOOL IsShapeResized() const;
    BOOL IsShapeStretched() const;
    int GetRotateValue() const;
    double GetSimpleRotateValue() const;
    BOOL IsShapeRotated() const;

    void ChangeValue(CPoint& p) const;
    // Sizes take the translation too.
    void ChangeValue(CSize& s) const;
    void XChangeValue(FOPFloat& p) const;
    void ChangeValue2(double& x, double& y) const;
    void SetValue(double& x, double& y) const;
    void ChangeValue(POINT* pts, int n) const;
    void XChangeValue(FOPFloat* pts, int n) const;
    void ChangeValue(tagFOFLOAT* pts, int n) const;
    // The inverse mapping. A singular matrix has none: points are then left
    // as they are.
    void ChangeValueBack(CPoint& p) const;
    void ChangeValueBack(FOPFloat& p) const;
    void ChangeValueBack(POINT* pts, int n) const;
    void ChangeValueBack(tagFOFLOAT* pts, int n) const;

    M3D m_Rows[3];
    // Set by every change and every load; read by no operation here.
    int m_bChanged;

protected:
    double& At(int i) { return m_Rows[i / 3][i % 3]; }
    double At(int i) const { return m_Rows[i / 3][i % 3]; }
    double MatrixApplyX(double x, double y) const { return At(0) * x + At(3) * y + At(6); }
    double MatrixApplyY(double x, double y) const { return At(1) * x + At(4) * y + At(7); }
    // False (and x, y untouched) for a singular matrix.
    bool MatrixApplyInverse(double& x, double& y) const;
    double MatrixScaleX() const;
    double MatrixScaleY() const;
    static void RotationSinCos(double angle, double& s, double& c);
    // Stores the six mapping elements; m2, m5 and m8 become 0.
    void SetMapping(double m0, double m1, double m3, double m4, double m6, double m7);
};
