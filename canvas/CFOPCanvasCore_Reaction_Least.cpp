// Least bodies of the canvas operations the reaction to executed actions
// calls (canvas/CFOPCanvasCore.h) until the canvas's selection, editing
// commands and control windows are built in their own right.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFODrawShape.h"

CRect CFOPCanvasCore::GetCompsMaxRect(CFOCanvasShapeList* pList)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;) {
        CFODrawShape* pShape = pList->GetNext(pos);
        if (!pShape)
            continue;
        CRect rc = pShape->GetBoundRect();
        rc.NormalizeRect();
        const int nBorder = pShape->CalcExtraBorder();
        rc.InflateRect(nBorder, nBorder);
        if (bFirst) {
            rcAll = rc;
            bFirst = FALSE;
            continue;
        }
        rcAll.UnionRect(&rcAll, &rc);
    }
    return rcAll;
}

// ---- Declared with the reaction until the handle and control-window work
// lands
