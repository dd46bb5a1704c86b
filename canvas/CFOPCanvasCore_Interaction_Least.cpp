// Least forms of interaction operations that the quick-action items call,
// until the canvas interaction builds them: the quick-action popup menu,
// replacing the selection and carrying out a quick action.
#include "canvas/CFOPCanvasCore.h"

#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::ShowCompPopup(CPoint ptLogical, CFOPCanvasCore* pCanvas) {}

void CFOPCanvasCore::DoWhenClickAddi() {}
