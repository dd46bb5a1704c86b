#pragma once
// Two-dimensional vector of doubles, as the edge reduction of integer
// polygons measures its edges. Its archive record is empty.

#include "framework/CObject.h"

class MVX_API FOPVector2D : public CObject
{
    DECLARE_SERIAL(FOPVector2D)

public:
    FOPVector2D() : x(0.0), y(0.0) {}
    FOPVector2D(double ax, double ay) : x(ax), y(ay) {}
    FOPVector2D(const FOPVector2D& o) : CObject(), x(o.x), y(o.y) {}
    FOPVector2D& operator=(const FOPVector2D& o)
    {
        x = o.x;
        y = o.y;
        return *this;
    }

    virtual void Serialize(CArchive& ar);

    double GetLength() const;
    // Unit length; a zero vector and one of squared length exactly 1 stay.
    FOPVector2D& Normalize();
    double Scalar(const FOPVector2D& o) const { return x * o.x + y * o.y; }
    double Cross(const FOPVector2D& o) const { return x * o.y - y * o.x; }

    double x;
    double y;
};
