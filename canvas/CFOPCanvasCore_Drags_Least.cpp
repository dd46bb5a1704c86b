// Least forms of the drag services that the editing commands and the link
// tools own, until their parts complete them in place: the shapes a resize
// takes and the feedback of a dragged link end.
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

namespace {

BOOL DlHasWindow(CFOPCanvasCore& c)
{
    return c.CanvasWnd() && ::IsWindow(c.CanvasWnd()->GetSafeHwnd());
}

} // namespace

void CFOPCanvasCore::GetResizingShapes(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listSelectShapes.GetNext(pos))
            pList->AddTail(p);
}

CPoint CFOPCanvasCore::GetHitCursorPoint(CRect rc, int nHandle)
{
    rc.NormalizeRect();
    return CFODrawHelper::GetControlPoint(rc, nHandle);
}

void CFOPCanvasCore::DoMoveShapePort(UINT nFlags, CPoint point)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    if (!pLink)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    // The port under the end that may take it becomes the target; the end
    // then shows on the port.
    CFOPortShape* pPort = m_pCurrentModel ? m_pCurrentModel->HitTestPort(lp, 1, 30) : nullptr;
    if (pPort && (!pPort->CanAddMoreLink() || (SpotDragIndex == 0 && pPort->GetPortConnectType() == 1) ||
                  (SpotDragIndex > 0 && pPort->GetPortConnectType() == 2)))
        pPort = nullptr;
    HoldPort(HoverPort, pPort);
    HighlitPort(pPort);
    const CPoint ptEnd = pPort ? pPort->GetLinkPoint() : lp;
    DragOffset = CSize(ptEnd.x - PressLogPoint.x, ptEnd.y - PressLogPoint.y);
    if (DlHasWindow(*this)) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
        m_ShapeActorManager.When_TrackLinkPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(DragOffset.cx, DragOffset.cy),
                                                CPoint(0, 0));
    }
    ShowShapeDragStatus();
}

