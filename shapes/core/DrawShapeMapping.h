#pragma once
// The drawing shape's two coordinate spaces: local doubles and canvas
// integers. A local point is rounded half away from zero before it is
// mapped, so every canvas position of a shape is made the same way.

#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"
#include "render/CFODrawHelper.h"

namespace DrawShapeMapping
{
inline CPoint Round(const FOPFloat& p)
{
    return CPoint(CFODrawHelper::RoundValue(p.x), CFODrawHelper::RoundValue(p.y));
}

// M([p]).
inline CPoint ToCanvas(const CFOMatrix& m, const FOPFloat& p)
{
    CPoint pt = Round(p);
    m.ChangeValue(pt);
    return pt;
}

inline CPoint ToCanvas(const CFOMatrix& m, CPoint pt)
{
    m.ChangeValue(pt);
    return pt;
}

// M⁻¹(p), a whole-unit point.
inline CPoint ToLocal(const CFOMatrix& m, CPoint pt)
{
    m.ChangeValueBack(pt);
    return pt;
}
} // namespace DrawShapeMapping
