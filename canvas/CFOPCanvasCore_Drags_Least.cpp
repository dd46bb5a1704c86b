// Least forms of the drag services that the editing commands own, until
// their parts complete them in place: the shapes a resize takes and the
// position of a frame handle.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

void CFOPCanvasCore::GetResizingShapes(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || p->IsResizeProtect() || p->IsLock())
            continue;
        // A dimension caption sizes with its dimension, not by itself.
        if (BeDimShape(p) && BeCapShape(p))
            continue;
        pList->AddTail(p);
    }
}

CPoint CFOPCanvasCore::GetHitCursorPoint(CRect rc, int nHandle)
{
    rc.NormalizeRect();
    return CFODrawHelper::GetControlPoint(rc, nHandle);
}

