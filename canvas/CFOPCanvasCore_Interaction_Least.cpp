// The least form of the quick-action popup menu, until the canvas
// interaction builds it.
#include "canvas/CFOPCanvasCore.h"

#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::ShowCompPopup(CPoint ptLogical, CFOPCanvasCore* pCanvas) {}
