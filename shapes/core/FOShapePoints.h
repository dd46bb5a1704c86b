#pragma once
// The one rule between a shape's two coordinate spaces: a canvas position is
// its local position rounded to integers and then mapped through the matrix.

#include "framework/CRect.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"
#include "render/CFODrawHelper.h"

inline CPoint FORoundPoint(const tagFOFLOAT& f)
{
    return CPoint(CFODrawHelper::RoundValue(f.x), CFODrawHelper::RoundValue(f.y));
}

inline CPoint FOCanvasPoint(const CFOMatrix& m, const tagFOFLOAT& f)
{
    CPoint p = FORoundPoint(f);
    m.ChangeValue(p);
    return p;
}

// The local position of a canvas point: the inverse mapping, rounded.
inline FOPFloat FOLocalPoint(const CFOMatrix& m, const CPoint& p)
{
    CPoint q = p;
    m.ChangeValueBack(q);
    return FOPFloat(q.x, q.y);
}
