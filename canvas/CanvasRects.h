#pragma once
// Rectangle helpers of the canvas's press handling, in logical units.

#include "framework/CRect.h"
#include "shapes/core/CFODrawShape.h"

namespace CanvasRects {

// The shape's bound rectangle, normalised.
inline CRect BoundOf(CFODrawShape* pShape)
{
    CRect rc = pShape->GetBoundRect();
    rc.NormalizeRect();
    return rc;
}

// The union of two rectangles where an empty one adds nothing.
inline CRect Union(const CRect& a, const CRect& b)
{
    if (a.IsRectEmpty())
        return b;
    if (b.IsRectEmpty())
        return a;
    CRect rc;
    rc.UnionRect(&a, &b);
    return rc;
}

} // namespace CanvasRects
