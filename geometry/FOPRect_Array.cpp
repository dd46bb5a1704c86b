// FOPRect members that fill framework arrays.
#include "geometry/FOPRect.h"

#include "framework/CArray.h"

void FOPRect::GetPointsArray(CArray<CPoint, CPoint>& out) const
{
    out.Add(CPoint(TopLeft()));
    out.Add(CPoint(TopRight()));
    out.Add(CPoint(BottomRight()));
    out.Add(CPoint(BottomLeft()));
}
