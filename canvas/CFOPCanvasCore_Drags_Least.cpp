// Least forms of the drag services that the editing commands and the link
// tools own, until their parts complete them in place: the shapes a resize
// takes, the resize and move feedback and the feedback of a dragged link
// end.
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

CRect DlNormalized(const FOPRect& r)
{
    CRect rc(r.left, r.top, r.right, r.bottom);
    rc.NormalizeRect();
    return rc;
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

void CFOPCanvasCore::DoShapeSizing(const CPoint& point, UINT nFlags)
{
    const CPoint lp = GetShapeDragPoint(point);
    const int h = SpotDragIndex;
    const BOOL bCentre = (nFlags & MK_CONTROL) != 0;
    const double w = DragStartSize.cx ? double(DragStartSize.cx) : 1.0;
    const double ht = DragStartSize.cy ? double(DragStartSize.cy) : 1.0;
    const double dx = double(lp.x - PressLogPoint.x), dy = double(lp.y - PressLogPoint.y);
    // Which edges the handle moves: -1 the left or top one, 1 the right or
    // bottom one, 0 none.
    static const int kEdgeX[9] = {-1, 0, 1, 1, 1, 0, -1, -1, 0};
    static const int kEdgeY[9] = {-1, -1, -1, 0, 1, 1, 1, 0, 0};
    static const int kOpposite[9] = {4, 5, 6, 7, 0, 1, 2, 3, 8};
    const int i = h >= 0 && h <= 8 ? h : 8;
    double sx = 1.0, sy = 1.0;
    if (kEdgeX[i])
        sx = 1.0 + kEdgeX[i] * dx / (bCentre ? w / 2.0 : w);
    if (kEdgeY[i])
        sy = 1.0 + kEdgeY[i] * dy / (bCentre ? ht / 2.0 : ht);
    NormalScaleValue(sx, sy);
    const BOOL bKeep = (nFlags & MK_SHIFT) || (EditSpotShape && EditSpotShape->IsAspectRatio());
    if (bKeep) {
        double m;
        if (kEdgeX[i] && kEdgeY[i])
            m = std::fabs(sx) > std::fabs(sy) ? std::fabs(sx) : std::fabs(sy);
        else
            m = kEdgeX[i] ? std::fabs(sx) : std::fabs(sy);
        sx = sx < 0 ? -m : m;
        sy = sy < 0 ? -m : m;
    }
    SizeScaleX = sx;
    SizeScaleY = sy;
    SizeHandle = FO_CONTROL_HANDLE(bCentre ? 8 : kOpposite[i]);

    if (!DlHasWindow(*this))
        return;
    const CRect rcStart = EditSpotShape ? DlNormalized(EditSpotShape->GetSnapRect())
                                        : DlNormalized(m_listTrackShapes.GetAllObjSnapRect());
    const CPoint o = CFODrawHelper::GetControlPoint(rcStart, int(SizeHandle));
    {
        CFOWndDC dc(this, 1);
        DoClearSizeTracking(&dc);
        m_ShapeActorManager.When_SizeShape(&dc, double(o.x), double(o.y), CPoint(0, 0), sx, sy, bKeep, 0.0, 0.0);
    }
    ShowShapeDragStatus();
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

