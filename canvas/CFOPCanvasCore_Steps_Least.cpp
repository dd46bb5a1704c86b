// The per-state steps of the mouse move and the release, in their least
// form until each family's gesture is built: nothing happens.
#include "canvas/CFOPCanvasCore.h"

void CFOPCanvasCore::MoveStepSelectBand(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepSelectBand(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepBoxTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepBoxTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepEllipticArc(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepEllipticArc(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPortTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPortTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPieChord(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPieChord(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepMultiPoint(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepMultiPoint(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPenTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPenTool(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPlaceOrder(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPlaceOrder(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepTemplate(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepTemplate(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepHandleDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepHandleDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepFreeTransform(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepFreeTransform(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepShapeDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepShapeDrag(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepPageSizing(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepPageSizing(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepHelpLine(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepHelpLine(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepLinkDraw(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepLinkDraw(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::MoveStepTableLines(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::UpStepTableLines(UINT, const CPoint&, const CPoint&) {}
void CFOPCanvasCore::DblClkFinishTool(UINT, const CPoint&) {}
