#pragma once
// Growable array of double points with the transforms that drawing code
// applies to a whole outline at once. Stored as the framework array is: the
// count, then the points as raw 16-byte records. Angles are radians.

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPRectF.h"

class MVX_API FOFloatsArray : public CArray<FOPFloat, FOPFloat>
{
public:
    FOFloatsArray() {}
    // nSize points (0, 0); nGrowBy -1 keeps the default growth.
    FOFloatsArray(int nSize, int nGrowBy);
    FOFloatsArray(const FOFloatsArray& other);

    // All 0 when empty.
    FOPRectF GetBoundsRect() const;
    FOPFloat GetBoundsCenter() const;

    void Offset(double dx, double dy);
    // Offsets given as points move by whole units, truncated toward zero.
    void Offset(const FOPFloat& d);
    FOFloatsArray& operator+=(const FOPFloat& d) { Offset(d); return *this; }
    FOFloatsArray& operator-=(const FOPFloat& d) { Offset(FOPFloat(-d.x, -d.y)); return *this; }

    void Multiply(double sx, double sy);
    void Multiply(double s) { Multiply(s, s); }
    FOFloatsArray& operator*=(double s) { Multiply(s, s); return *this; }
    FOFloatsArray& operator/=(double s) { Multiply(1.0 / s, 1.0 / s); return *this; }

    void Scale(const FOPFloat& c, double sx, double sy);
    // About the centre of the bounds.
    void Scale(double sx, double sy) { Scale(GetBoundsCenter(), sx, sy); }
    void Scale(double s) { Scale(s, s); }

    // Counter-clockwise on the screen (y downward) by a radians.
    void Rotate(const FOPFloat& c, double a);
    void Rotate(double a) { Rotate(GetBoundsCenter(), a); }

    // Removes count points from start; a run past the end stops at the end.
    void RemoveRange(int start, int count);
};
