// Least body of the drop link the template drag calls, until the canvas's
// drop handling completes it in place (not made yet).
#include "canvas/CFOPCanvasCore.h"

#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::DoAddSingleDropShape(CPoint point, CFODrawShape* pShape, const int& bInsert) {}
