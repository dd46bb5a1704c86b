// Point matching against the library-wide tolerance.
#include "render/CFODrawHelper.h"

#include "geometry/FOPPoint.h"
#include "render/FOGlobalData.h"

int CFODrawHelper::CheckTwoPoints(const FOPPoint& a, const FOPPoint& b)
{
    return Distance(CPoint(a), CPoint(b)) < double(gfxData.m_nPointTolerance) ? 1 : 0;
}
