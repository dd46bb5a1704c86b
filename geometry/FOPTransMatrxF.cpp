// Transform record.
#include "geometry/FOPTransMatrxF.h"

#include <cmath>
#include <cstring>

namespace {

double DegToRad(double degrees)
{
    return degrees * 0.017453292519943295;
}

bool SmallShift(double t)
{
    double a = std::fabs(t);
    return a > 0.0 && a <= 1.0;
}

} // namespace

FOPTransMatrxF::FOPTransMatrxF(const FOPTransMatrxF& other)
    : m_ptCenter(other.m_ptCenter), m_bTranslate(other.m_bTranslate)
{
    m_arValues.Copy(other.m_arValues);
}

FOPTransMatrxF& FOPTransMatrxF::operator=(const FOPTransMatrxF& other)
{
    m_arValues.Copy(other.m_arValues);
    m_ptCenter = other.m_ptCenter;
    m_bTranslate = other.m_bTranslate;
    return *this;
}

void FOPTransMatrxF::CreateTranslate(double tx, double ty)
{
    m_arValues.RemoveAll();
    for (double v : {1.0, 0.0, 0.0, 1.0, tx, ty})
        m_arValues.Add(v);
    m_bTranslate = SmallShift(tx) || SmallShift(ty) ? 1 : 0;
}

void FOPTransMatrxF::CreateScale(double sx, double sy)
{
    if (sy == 0.0)
        sy = sx;
    m_arValues.RemoveAll();
    for (double v : {sx, 0.0, 0.0, sy, 0.0, 0.0})
        m_arValues.Add(v);
}

void FOPTransMatrxF::CreateRotate(double degrees, double cx, double cy)
{
    double a = DegToRad(degrees);
    double c = std::cos(a), s = std::sin(a);
    m_arValues.RemoveAll();
    for (double v : {c, s, -s, c, 0.0, 0.0})
        m_arValues.Add(v);
    m_ptCenter = FOPFloat(cx, cy);
}

void FOPTransMatrxF::CreateSkewX(double degrees)
{
    m_arValues.RemoveAll();
    for (double v : {1.0, 0.0, std::tan(DegToRad(degrees)), 1.0})
        m_arValues.Add(v);
}

void FOPTransMatrxF::CreateSkewY(double degrees)
{
    m_arValues.RemoveAll();
    for (double v : {1.0, std::tan(DegToRad(degrees)), 0.0, 1.0})
        m_arValues.Add(v);
}

int FOPTransMatrxF::CompareWith(const FOPTransMatrxF& other) const
{
    int n = m_arValues.GetSize();
    if (n != other.m_arValues.GetSize() || m_ptCenter.x != other.m_ptCenter.x || m_ptCenter.y != other.m_ptCenter.y
        || m_bTranslate != other.m_bTranslate)
        return FALSE;
    return n == 0 || memcmp(m_arValues.GetData(), other.m_arValues.GetData(), n * sizeof(double)) == 0 ? TRUE : FALSE;
}
