// Integer point arrays.
#include "geometry/FOPointsArray.h"

#include "render/CFODrawHelper.h"

#include <cmath>

FOPointsArray::FOPointsArray(int nSize, int nGrowBy)
{
    if (nSize > 0)
        SetSize(nSize, nGrowBy);
    else if (nGrowBy != -1)
        SetSize(0, nGrowBy);
}

FOPointsArray::FOPointsArray(const FOPointsArray& other) : CArray<CPoint, CPoint>()
{
    SetSize(0, other.m_nGrowBy);
    Append(other);
}

FOPRect FOPointsArray::GetBoundsRect() const
{
    if (m_nSize == 0)
        return FOPRect(0, 0, 0, 0);
    return FOPRect(CFODrawHelper::GetBoundRect(m_pData, m_nSize));
}

FOPPoint FOPointsArray::GetBoundsCenter() const
{
    const FOPRect r = GetBoundsRect();
    return FOPPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void FOPointsArray::Offset(long dx, long dy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x += dx;
        m_pData[i].y += dy;
    }
}

void FOPointsArray::Multiply(double sx, double sy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x = CFODrawHelper::RoundValue(m_pData[i].x * sx);
        m_pData[i].y = CFODrawHelper::RoundValue(m_pData[i].y * sy);
    }
}

void FOPointsArray::Scale(const FOPPoint& c, double sx, double sy)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pData[i].x = CFODrawHelper::RoundValue((m_pData[i].x - c.x) * sx + c.x);
        m_pData[i].y = CFODrawHelper::RoundValue((m_pData[i].y - c.y) * sy + c.y);
    }
}

void FOPointsArray::Rotate(const FOPPoint& c, double a)
{
    for (int i = 0; i < m_nSize; ++i) {
        CPoint& p = m_pData[i];
        const double d = CFODrawHelper::Distance(c, p);
        const double phi = FOPAtan2(double(p.x - c.x), double(c.y - p.y)) + a;
        // The turned offset goes back onto the centre.
        p.x = CFODrawHelper::RoundValue(c.x + d * std::cos(phi));
        p.y = CFODrawHelper::RoundValue(c.y - d * std::sin(phi));
    }
}

void FOPointsArray::RemoveRange(int start, int count)
{
    if (start < 0)
        start = 0;
    if (start >= m_nSize || count <= 0)
        return;
    RemoveAt(start, count);
}

void FOPRect::GetPoints(FOPointsArray* out) const
{
    if (out != nullptr)
        GetPointsArray(*out);
}
