// Least bodies of the editing commands' services that a run-mode press and
// the point insertion call, until the commands complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

void CFOPCanvasCore::BegInsObjPoint(CFODrawShape* pShape, int nIndex, const CPoint& point)
{
    DoAddSpotAction(pShape, nIndex, point);
}
