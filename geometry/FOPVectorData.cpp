// Three-component vectors and boxes.
#include "geometry/FOPVectorData.h"

#include "geometry/FOPPoint.h"

#include <cmath>

namespace {

double LengthOf(double s)
{
    return (s == 0.0 || s == 1.0) ? s : std::sqrt(s);
}

} // namespace

FOPVectorData::FOPVectorData(const FOPPoint& p, double az) : x(p.x), y(p.y), z(az) {}

double FOPVectorData::GetLength() const { return LengthOf(x * x + y * y + z * z); }
double FOPVectorData::GetXYLength() const { return LengthOf(x * x + y * y); }
double FOPVectorData::GetXZLength() const { return LengthOf(x * x + z * z); }
double FOPVectorData::GetYZLength() const { return LengthOf(y * y + z * z); }

FOPVectorData& FOPVectorData::Normalize()
{
    const double s = x * x + y * y + z * z;
    if (s != 0.0 && s != 1.0) {
        const double l = std::sqrt(s);
        x /= l;
        y /= l;
        z /= l;
    }
    return *this;
}

FOPVectorData& FOPVectorData::Min(const FOPVectorData& o)
{
    x = o.x < x ? o.x : x;
    y = o.y < y ? o.y : y;
    z = o.z < z ? o.z : z;
    return *this;
}

FOPVectorData& FOPVectorData::Max(const FOPVectorData& o)
{
    x = o.x > x ? o.x : x;
    y = o.y > y ? o.y : y;
    z = o.z > z ? o.z : z;
    return *this;
}

FOPVectorData& FOPVectorData::Abs()
{
    x = std::fabs(x);
    y = std::fabs(y);
    z = std::fabs(z);
    return *this;
}

FOPVectorData& FOPVectorData::CalcInBetween(const FOPVectorData& a, const FOPVectorData& b, double t)
{
    for (int i = 0; i < 3; ++i)
        (*this)[i] = a[i] == b[i] ? a[i] : (b[i] - a[i]) * t + a[i];
    return *this;
}

FOPVectorData& FOPVectorData::operator|=(const FOPVectorData& o)
{
    const double cx = y * o.z - z * o.y;
    const double cy = z * o.x - x * o.z;
    const double cz = x * o.y - y * o.x;
    x = cx;
    y = cy;
    z = cz;
    return *this;
}

FOPVectorData& FOPVectorData::operator/=(const FOPVectorData& o)
{
    for (int i = 0; i < 3; ++i)
        (*this)[i] = o[i] == 0.0 ? FOP_VECTOR_MAX : (*this)[i] / o[i];
    return *this;
}

FOPVectorData& FOPVectorData::operator/=(double f)
{
    if (f != 0.0) {
        x /= f;
        y /= f;
        z /= f;
    }
    return *this;
}

FOPValData::FOPValData(const FOPVectorData& a, const FOPVectorData& size, int centered)
{
    min = centered ? a - size / 2.0 : a;
    max = min + size;
}

void FOPValData::Reset()
{
    min = FOPVectorData(FOP_VECTOR_MAX, FOP_VECTOR_MAX, FOP_VECTOR_MAX);
    max = FOPVectorData(-FOP_VECTOR_MAX, -FOP_VECTOR_MAX, -FOP_VECTOR_MAX);
}

BOOL FOPValData::IsValid() const
{
    for (int i = 0; i < 3; ++i)
        if (min[i] == FOP_VECTOR_MAX || max[i] == -FOP_VECTOR_MAX)
            return FALSE;
    return TRUE;
}

void FOPValData::Union(const FOPValData& b)
{
    if (!b.IsValid())
        return;
    min.Min(b.min);
    max.Max(b.max);
}

void FOPValData::Union(const FOPVectorData& p)
{
    min.Min(p);
    max.Max(p);
}

BOOL FOPValData::IsInside(const FOPVectorData& p) const
{
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z && p.z <= max.z;
}
