// The affine transform of a shape.
#include "geometry/CFOMatrix.h"

#include "framework/CArchive.h"
#include "geometry/FOPFloat.h"
#include "render/CFODrawHelper.h"

#include <cmath>

IMPLEMENT_SERIAL(CFOMatrix, CObject, 1 | VERSIONABLE_SCHEMA)

CFOMatrix::CFOMatrix()
{
    InitMatrix();
}

CFOMatrix::CFOMatrix(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
                     double m8)
{
    InitMatrix(m0, m1, m2, m3, m4, m5, m6, m7, m8);
}

CFOMatrix::CFOMatrix(const M3D& r0, const M3D& r1, const M3D& r2) : CObject(), m_bChanged(1)
{
    m_Rows[0] = r0;
    m_Rows[1] = r1;
    m_Rows[2] = r2;
}

CFOMatrix::CFOMatrix(const CFOMatrix& o) : CObject(), m_bChanged(1)
{
    for (int i = 0; i < 3; ++i)
        m_Rows[i] = o.m_Rows[i];
}

CFOMatrix& CFOMatrix::operator=(const CFOMatrix& o)
{
    for (int i = 0; i < 3; ++i)
        m_Rows[i] = o.m_Rows[i];
    m_bChanged = 1;
    return *this;
}

CFOMatrix::~CFOMatrix() {}

void CFOMatrix::Serialize(CArchive& ar)
{
    static const int kStored[6] = {0, 1, 3, 4, 6, 7};
    if (ar.IsStoring()) {
        for (int i : kStored)
            ar << At(i);
        return;
    }
    // Read all six before touching the matrix, so a short record leaves it
    // as it was.
    double v[6];
    for (double& d : v)
        ar >> d;
    for (int i = 0; i < 6; ++i)
        At(kStored[i]) = v[i];
    m_bChanged = 1;
}

void CFOMatrix::InitMatrix()
{
    InitMatrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0);
}

void CFOMatrix::InitMatrix(double m0, double m1, double m2, double m3, double m4, double m5, double m6, double m7,
                           double m8)
{
    m_Rows[0] = M3D(m0, m1, m2);
    m_Rows[1] = M3D(m3, m4, m5);
    m_Rows[2] = M3D(m6, m7, m8);
    m_bChanged = 1;
}

void CFOMatrix::ZeroMatrix()
{
    InitMatrix(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

BOOL CFOMatrix::HasNoChange() const
{
    for (int i = 0; i < 9; ++i)
        if (At(i) != ((i == 0 || i == 4) ? 1.0 : 0.0))
            return FALSE;
    return TRUE;
}

void CFOMatrix::ConvertToXFORM(XFORM& xf) const
{
    xf.eM11 = float(At(0));
    xf.eM12 = float(At(1));
    xf.eM21 = float(At(3));
    xf.eM22 = float(At(4));
    xf.eDx = float(At(6));
    xf.eDy = float(At(7));
}

double CFOMatrix::Trace() const
{
    double sum = 0.0;
    for (int i = 0; i < 9; ++i)
        sum += At(i);
    return sum;
}

void CFOMatrix::Transpose()
{
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const double t = m_Rows[i][j];
            m_Rows[i][j] = m_Rows[j][i];
            m_Rows[j][i] = t;
        }
    m_bChanged = 1;
}

CFOMatrix& CFOMatrix::operator+=(const CFOMatrix& o)
{
    for (int i = 0; i < 9; ++i)
        At(i) += o.At(i);
    m_bChanged = 1;
    return *this;
}

CFOMatrix& CFOMatrix::operator-=(const CFOMatrix& o)
{
    for (int i = 0; i < 9; ++i)
        At(i) -= o.At(i);
    m_bChanged = 1;
    return *this;
}

bool CFOMatrix::operator==(const CFOMatrix& o) const
{
    for (int i = 0; i < 9; ++i)
        if (At(i) != o.At(i))
            return false;
    return true;
}

CFOMatrix& CFOMatrix::operator*=(double f)
{
    for (int i = 0; i < 9; ++i)
        At(i) *= f;
    m_bChanged = 1;
    return *this;
}

CFOMatrix& CFOMatrix::operator/=(double f)
{
    if (f != 0.0) {
        for (int i = 0; i < 9; ++i)
            At(i) /= f;
        m_bChanged = 1;
    }
    return *this;
}

CFOMatrix& CFOMatrix::operator*=(const CFOMatrix& o)
{
    const double a0 = At(0), a1 = At(1), a3 = At(3), a4 = At(4), a6 = At(6), a7 = At(7);
    const double b0 = o.At(0), b1 = o.At(1), b3 = o.At(3), b4 = o.At(4), b6 = o.At(6), b7 = o.At(7);
    SetMapping(a0 * b0 + a3 * b1, a1 * b0 + a4 * b1, a0 * b3 + a3 * b4, a1 * b3 + a4 * b4, a0 * b6 + a3 * b7 + a6,
               a1 * b6 + a4 * b7 + a7);
    return *this;
}

void CFOMatrix::SetMapping(double m0, double m1, double m3, double m4, double m6, double m7)
{
    InitMatrix(m0, m1, 0.0, m3, m4, 0.0, m6, m7, 0.0);
}

void CFOMatrix::Move(double dx, double dy)
{
    At(6) += dx;
    At(7) += dy;
    m_bChanged = 1;
}

void CFOMatrix::Resize(double sx, double sy)
{
    if (sx == 1.0 && sy == 1.0)
        return;
    At(0) *= sx;
    At(3) *= sx;
    At(6) *= sx;
    At(1) *= sy;
    At(4) *= sy;
    At(7) *= sy;
    m_bChanged = 1;
}

void CFOMatrix::RotationSinCos(double angle, double& s, double& c)
{
    if (angle == 0.0) {
        s = 0.0;
        c = 1.0;
    } else if (angle == 1800.0) {
        s = 0.0;
        c = -1.0;
    } else {
        const double r = angle * 0.0017453292519943296;
        s = std::sin(r);
        c = std::cos(r);
    }
}

void CFOMatrix::Rotate(double angle)
{
    double s, c;
    if (angle == -900.0) {
        s = -1.0;
        c = 0.0;
    } else if (angle == 900.0) {
        s = 1.0;
        c = 0.0;
    } else {
        RotationSinCos(angle, s, c);
    }
    const double m0 = At(0), m1 = At(1), m3 = At(3), m4 = At(4), m6 = At(6), m7 = At(7);
    SetMapping(c * m0 - s * m1, s * m0 + c * m1, c * m3 - s * m4, s * m3 + c * m4, c * m6 - s * m7, s * m6 + c * m7);
}

void CFOMatrix::SkewX(double a)
{
    const double t = std::tan(a);
    SetMapping(At(0) + t * At(1), At(1), At(3) + t * At(4), At(4), At(6) + t * At(7), At(7));
}

void CFOMatrix::SkewY(double a)
{
    const double t = std::tan(a);
    SetMapping(At(0), At(1) + t * At(0), At(3), At(4) + t * At(3), At(6), At(7) + t * At(6));
}

void CFOMatrix::Shear(double sx, double sy)
{
    SetMapping(At(0) + sx * At(1), At(1) + sy * At(0), At(3) + sx * At(4), At(4) + sy * At(3), At(6) + sx * At(7),
               At(7) + sy * At(6));
}

void CFOMatrix::ShearX(double v)
{
    CFOMatrix s;
    s.At(3) = v;
    *this *= s;
}

void CFOMatrix::ShearY(double v)
{
    CFOMatrix s;
    s.At(1) = v;
    *this *= s;
}

void CFOMatrix::GetMoveValue(CPoint& p) const
{
    p.x = CFODrawHelper::RoundValue(At(6));
    p.y = CFODrawHelper::RoundValue(At(7));
}

BOOL CFOMatrix::IsTransValueExist() const
{
    return At(6) != 0.0 || At(7) != 0.0;
}

double CFOMatrix::MatrixScaleX() const
{
    const double s = std::sqrt(At(0) * At(0) + At(1) * At(1));
    return At(0) < 0.0 ? -s : s;
}

double CFOMatrix::MatrixScaleY() const
{
    const double s = std::sqrt(At(3) * At(3) + At(4) * At(4));
    return At(4) < 0.0 ? -s : s;
}

void CFOMatrix::GetResizeValue(double& sx, double& sy) const
{
    sx = MatrixScaleX();
    sy = MatrixScaleY();
}

BOOL CFOMatrix::IsShapeResized() const
{
    double sx, sy;
    GetResizeValue(sx, sy);
    return sx != 1.0 || sy != 1.0;
}

BOOL CFOMatrix::IsShapeStretched() const
{
    double sx, sy;
    GetResizeValue(sx, sy);
    return sx != sy;
}

double CFOMatrix::GetSimpleRotateValue() const
{
    const double sx = MatrixScaleX();
    const double sy = MatrixScaleY();
    // A matrix that collapses the x axis has no direction to read.
    if (sx == 0.0 || sy == 0.0)
        return 0.0;
    CFOMatrix unit(*this);
    unit.Resize(1.0 / sx, 1.0 / sy);
    double c = unit.At(0);
    c = c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
    double s = unit.At(1);
    s = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
    double angle = std::acos(c);
    if (std::asin(s) < 0.0)
        angle = -angle;
    return angle * 572.9577951308232;
}

int CFOMatrix::GetRotateValue() const
{
    return CFODrawHelper::RoundValue(GetSimpleRotateValue());
}

BOOL CFOMatrix::IsShapeRotated() const
{
    return GetRotateValue() != 0;
}

void CFOMatrix::ChangeValue(CPoint& p) const
{
    const double x = p.x, y = p.y;
    p.x = CFODrawHelper::RoundValue(MatrixApplyX(x, y));
    p.y = CFODrawHelper::RoundValue(MatrixApplyY(x, y));
}

void CFOMatrix::ChangeValue(CSize& s) const
{
    const double x = s.cx, y = s.cy;
    s.cx = CFODrawHelper::RoundValue(MatrixApplyX(x, y));
    s.cy = CFODrawHelper::RoundValue(MatrixApplyY(x, y));
}

void CFOMatrix::ChangeValue2(double& x, double& y) const
{
    const double ox = x, oy = y;
    x = MatrixApplyX(ox, oy);
    y = MatrixApplyY(ox, oy);
}

void CFOMatrix::XChangeValue(FOPFloat& p) const
{
    ChangeValue2(p.x, p.y);
}

void CFOMatrix::SetValue(double& x, double& y) const
{
    ChangeValue2(x, y);
}

void CFOMatrix::ChangeValue(POINT* pts, int n) const
{
    if (pts == nullptr)
        return;
    for (int i = 0; i < n; ++i) {
        CPoint p(pts[i]);
        ChangeValue(p);
        pts[i] = p;
    }
}

void CFOMatrix::XChangeValue(FOPFloat* pts, int n) const
{
    if (pts == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        ChangeValue2(pts[i].x, pts[i].y);
}

void CFOMatrix::ChangeValue(tagFOFLOAT* pts, int n) const
{
    if (pts == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        ChangeValue2(pts[i].x, pts[i].y);
}

bool CFOMatrix::MatrixApplyInverse(double& x, double& y) const
{
    const double det = At(0) * At(4) - At(3) * At(1);
    if (det == 0.0 || !std::isfinite(det))
        return false;
    const double u = (x - At(6)) / det;
    const double v = (y - At(7)) / det;
    x = u * At(4) - v * At(3);
    y = v * At(0) - u * At(1);
    return true;
}

void CFOMatrix::ChangeValueBack(CPoint& p) const
{
    double x = p.x, y = p.y;
    if (MatrixApplyInverse(x, y)) {
        p.x = CFODrawHelper::RoundValue(x);
        p.y = CFODrawHelper::RoundValue(y);
    }
}

void CFOMatrix::ChangeValueBack(FOPFloat& p) const
{
    MatrixApplyInverse(p.x, p.y);
}

void CFOMatrix::ChangeValueBack(POINT* pts, int n) const
{
    if (pts == nullptr)
        return;
    for (int i = 0; i < n; ++i) {
        CPoint p(pts[i]);
        ChangeValueBack(p);
        pts[i] = p;
    }
}

void CFOMatrix::ChangeValueBack(tagFOFLOAT* pts, int n) const
{
    if (pts == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        MatrixApplyInverse(pts[i].x, pts[i].y);
}
