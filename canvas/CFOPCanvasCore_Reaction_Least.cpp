// Least bodies of the canvas operations the reaction to executed actions
// calls (canvas/CFOPCanvasCore.h) until the canvas's selection, editing
// commands and control windows are built in their own right.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::DoAfterAction(CFODirectActionMacro* pMacro, UINT nActionType, CFOCanvasShapeList* pList)
{
    // Least form: the shapes of the selection and the area the command
    // recorded are drawn again.
    m_bHandlesDirty = TRUE;
    if (pList)
        UpdateShapes(pList, CPoint(0, 0));
    if (pMacro && !pMacro->CFOActionMacro::GetSaveUpdateRect().IsRectEmpty())
        InvalidateRectExtend(pMacro->CFOActionMacro::GetSaveUpdateRect());
}

// ---- Declared with the reaction until the handle and control-window work
// lands
