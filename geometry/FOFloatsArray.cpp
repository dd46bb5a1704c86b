// Double point arrays.
#include "geometry/FOFloatsArray.h"
#include "geometry/FOPBounds.h"

#include "render/CFODrawHelper.h"

#include <cmath>

FOFloatsArray::FOFloatsArray(int nSize, int nGrowBy)
{
    if (nSize > 0)
        SetSize(nSize, nGrowBy);
    else if (nGrowBy != -1)
        SetSize(0, nGrowBy);
}

FOFloatsArray::FOFloatsArray(const FOFloatsArray& other) : CArray<FOPFloat, FOPFloat>()
{
    SetSize(0, other.m_nGrowBy);
    Append(other);
}

FOPRectF FOFloatsArray::GetBoundsRect() const
{
    if (m_nSize == 0)
        return FOPRectF();
    FOPRectF r(m_pData[0].x, m_pData[0].y, m_pData[0].x, m_pData[0].y);
    for (int i = 1; i < m_nSize; ++i) {
        const FOPFloat& p = m_pData[i];
        FOPGrowBounds(r, p);
    }
    return r;
}

FOPFloat FOFloatsArray::GetBoundsCenter() const
{
    return GetBoundsRect().CenterPoint();
}

void FOFloatsArray::Offset(double dx, double dy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x += dx;
        m_pData[i].y += dy;
    }
}

void FOFloatsArray::Offset(const FOPFloat& d)
{
    Offset(std::trunc(d.x), std::trunc(d.y));
}

void FOFloatsArray::Multiply(double sx, double sy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x *= sx;
        m_pData[i].y *= sy;
    }
}

void FOFloatsArray::Scale(const FOPFloat& c, double sx, double sy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x = (m_pData[i].x - c.x) * sx + c.x;
        m_pData[i].y = (m_pData[i].y - c.y) * sy + c.y;
    }
}

void FOFloatsArray::Rotate(const FOPFloat& c, double a)
{
    for (int i = 0; i < m_nSize; ++i) {
        FOPFloat& p = m_pData[i];
        const double d = CFODrawHelper::XDistance(c, p);
        const double phi = FOPAtan2(p.x - c.x, c.y - p.y) + a;
        // The turned offset goes back onto the centre.
        p.x = c.x + d * std::cos(phi);
        p.y = c.y - d * std::sin(phi);
    }
}

void FOFloatsArray::RemoveRange(int start, int count)
{
    if (start < 0)
        start = 0;
    if (start >= m_nSize || count <= 0)
        return;
    RemoveAt(start, count);
}
