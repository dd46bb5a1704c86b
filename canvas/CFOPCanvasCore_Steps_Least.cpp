// The per-state steps of the mouse move and the release, in their least
// form until each family's gesture is built: nothing happens.
#include "canvas/CFOPCanvasCore.h"

void CFOPCanvasCore::MoveStepAnchorDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepAnchorDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepRotateControl(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepRotateControl(UINT, const CPoint&, const CPoint&) {}
