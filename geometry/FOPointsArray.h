#pragma once
// Growable array of integer points with the transforms that drawing code
// applies to a whole outline at once. Stored as the framework array is: the
// count, then the points as raw 8-byte records. Angles are radians.

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

class MVX_API FOPointsArray : public CArray<CPoint, CPoint>
{
public:
    FOPointsArray() {}
    // nSize points (0, 0); nGrowBy -1 keeps the default growth.
    FOPointsArray(int nSize, int nGrowBy);
    FOPointsArray(const FOPointsArray& other);

    // (0, 0, 0, 0) when empty.
    FOPRect GetBoundsRect() const;
    FOPPoint GetBoundsCenter() const;

    void Offset(long dx, long dy);
    void Offset(const FOPPoint& d) { Offset(d.x, d.y); }
    FOPointsArray& operator+=(const FOPPoint& d) { Offset(d.x, d.y); return *this; }
    FOPointsArray& operator-=(const FOPPoint& d) { Offset(-d.x, -d.y); return *this; }

    void Multiply(double sx, double sy);
    void Multiply(double s) { Multiply(s, s); }
    FOPointsArray& operator*=(double s) { Multiply(s, s); return *this; }
    FOPointsArray& operator/=(double s) { Multiply(1.0 / s, 1.0 / s); return *this; }

    void Scale(const FOPPoint& c, double sx, double sy);
    // About the centre of the bounds.
    void Scale(double sx, double sy) { Scale(GetBoundsCenter(), sx, sy); }
    void Scale(double s) { Scale(s, s); }

    // Counter-clockwise on the screen (y downward) by a radians.
    void Rotate(const FOPPoint& c, double a);
    void Rotate(double a) { Rotate(GetBoundsCenter(), a); }

    // Removes count points from start; a run past the end stops at the end.
    void RemoveRange(int start, int count);
};
