// Two-dimensional vector.
#include "geometry/FOPVector2D.h"
#include "framework/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(FOPVector2D, CObject, VERSIONABLE_SCHEMA | 1)

void FOPVector2D::Serialize(CArchive&)
{
}

double FOPVector2D::GetLength() const
{
    return std::sqrt(x * x + y * y);
}

FOPVector2D& FOPVector2D::Normalize()
{
    double sq = x * x + y * y;
    if (sq != 0.0 && sq != 1.0) {
        double len = std::sqrt(sq);
        x /= len;
        y /= len;
    }
    return *this;
}
