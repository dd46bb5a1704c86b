// Least forms of the drag services that the editing commands own, until
// their parts complete them in place: the position of a frame handle.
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

CPoint CFOPCanvasCore::GetHitCursorPoint(CRect rc, int nHandle)
{
    rc.NormalizeRect();
    return CFODrawHelper::GetControlPoint(rc, nHandle);
}

