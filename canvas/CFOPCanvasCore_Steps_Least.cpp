// The per-state steps of the mouse move and the release, in their least
// form until each family's gesture is built: nothing happens.
#include "canvas/CFOPCanvasCore.h"

void CFOPCanvasCore::MoveStepEllipticArc(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepEllipticArc(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPortTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPortTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPieChord(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPieChord(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPlaceOrder(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPlaceOrder(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepTemplate(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepTemplate(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepAnchorDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepAnchorDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepFreeTransform(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepFreeTransform(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPageSizing(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPageSizing(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepHelpLine(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepHelpLine(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepRotateControl(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepRotateControl(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepTableLines(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepTableLines(UINT, const CPoint&, const CPoint&) {}
