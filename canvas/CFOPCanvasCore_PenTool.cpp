// The pen tool's mouse steps: a press places an anchor, dragging away from
// it mirrors the tangent handle before it, and the release puts down the
// end of the drag that the next anchor's curve bends towards.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"

namespace {

// Logical units on either axis a release must lie from the last point to
// add one.
const int kPenMinMove = 7;

} // namespace

void CFOPCanvasCore::MoveStepPenTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 157:
        ToolArmedHover(ptLogical);
        break;
    case 158:
        PointToolFirstMove(159);
        ActionState = 159;
        PointToolDrag(159, nFlags, ptDevice, ptLogical);
        break;
    case 162:
        PointToolFirstMove(163);
        ActionState = 163;
        PointToolDrag(163, nFlags, ptDevice, ptLogical);
        break;
    case 159:
    case 163:
        PointToolDrag(ActionState, nFlags, ptDevice, ptLogical);
        break;
    default:
        break;
    }
}

void CFOPCanvasCore::UpStepPenTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    FOPSimplePolygon* pPath = PathPolygon;
    if (ActionState == 158) {
        // Clicked without a drag: the anchor is a corner.
        if (pPath && pPath->GetPointCount() > 1)
            CurveStepPending = 1;
        return;
    }
    if (ActionState != 159 || !pPath || pPath->GetPointCount() < 1)
        return;

    CFODataModel* pModel = m_pCurrentModel;
    const CPoint last((*pPath)[pPath->GetPointCount() - 1]);
    CPoint c = ptLogical;
    if (!CFODrawHelper::CheckMinMoved(last, c, kPenMinMove))
        return;
    CPoint out;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, c, 1))
        c = out;
    else if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL))
        c = FindCloseGridPoint(c);

    DrawToolBand(159, LastMousePoint);
    EraseGlueSpot();
    if ((nFlags & MK_SHIFT) || ConstrainDrawing) {
        CPoint l = last, d = c;
        FOLPtoDP(&l, 1);
        FOLPtoDP(&d, 1);
        MakeUpRight(&l, &d);
        c = d;
        FODPtoLP(&c, 1);
    }
    pPath->LineTo(FOPPoint(c));
    ActionState = 162;
}
