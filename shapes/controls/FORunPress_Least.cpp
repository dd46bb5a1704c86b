// Least forms of the shape operations a run-mode press calls, until the
// control, table and sub-graph shapes complete them.
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

void CFOPEFormBaseShape::DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& ptDevice) {}

CFOEditBoxShape* CFOGridShape::HitTestLabel(const CPoint& pt)
{
    return nullptr;
}

