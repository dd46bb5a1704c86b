#pragma once
// Small helpers shared by the model's editing sources (z-order, transforms,
// anchors, snapping, port points). Internal to the model; not exported.

#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

namespace fo_edit {

// Neighbour searches give up above this many candidates.
constexpr int kMaxCandidates = 200;

inline CFODrawShape* ShapeAt(const CFODrawShapeSet& set, long i)
{
    return dynamic_cast<CFODrawShape*>(set.GetAt(i));
}

// Halves truncating toward zero.
inline CPoint CentreOf(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

inline CPoint ToPoint(const FOPPoint& p)
{
    return CPoint(p.x, p.y);
}

// Closed intervals on both axes.
inline bool Touches(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

} // namespace fo_edit
