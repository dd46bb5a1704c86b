// The interaction tools' services that the canvas state calls, in their
// simplest sound form until the tools are built: menu events do nothing.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nIndex, const CString& strText) {}
