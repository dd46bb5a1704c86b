// Two tools that place rather than draw: putting the selection in front of
// or behind the shape the mouse last passed over, and the outline of a
// template that follows the mouse, snapping onto the ports and points of
// the shapes on the page.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const UINT kCursorOrder = 28354;
const UINT kCursorSnap = 29002;
const UINT kCursorNoSnap = 28230;

// Where the template outline is drawn by the first move: out of sight.
const CPoint kTemplateFirstPoint(-4800, -4900);

} // namespace

// ---- In front of and behind a shape

void CFOPCanvasCore::OnFOPFoInfrontShape()
{
    RestoreActionState(0);
    SetCurrentDrawingCursor(kCursorOrder);
    ActionState = 136;
}

void CFOPCanvasCore::OnFOPFoBehindShape()
{
    RestoreActionState(0);
    SetCurrentDrawingCursor(kCursorOrder);
    ActionState = 137;
}

void CFOPCanvasCore::MoveStepPlaceOrder(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState != 136 && ActionState != 137)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pHit = pModel ? pModel->HitTestSimple(ptLogical) : nullptr;
    if (pHit && pHit != OrderTargetShape) {
        // The list keeps the former target alive for its redraw.
        CFOCanvasShapeList list;
        list.AddTail(pHit);
        if (OrderTargetShape)
            list.AddTail(OrderTargetShape);
        HoldShape(OrderTargetShape, pHit);
        pHit->TrackUpdatePoints();
        UpdateVisibleShapes(&list, CPoint(0, 0));
    }
    if (OrderTargetShape && pHit)
        FOSetCursor(kCursorOrder);
    else
        FOSetSystemCursor(IDC_ARROW);
}

void CFOPCanvasCore::UpStepPlaceOrder(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s != 136 && s != 137)
        return;
    CFOCanvasShapeList list;
    if (CFODrawShape* pTarget = OrderTargetShape) {
        list.AddTail(pTarget);
        // The selection may change while it is reordered.
        CFOCanvasShapeList selection;
        selection.AddTail(&m_listSelectShapes);
        if (s == 136)
            PutShapesInfrontShape(selection, pTarget);
        else
            PutShapesBehindShape(selection, pTarget);
        HoldShape(OrderTargetShape, nullptr);
    }
    if (!list.IsEmpty())
        UpdateVisibleShapes(&list, CPoint(0, 0));
    ResetToSelectMode();
}

// ---- Template outline

void CFOPCanvasCore::ClearGlueTarget()
{
    GlueTargetFirst = GlueTargetSecond = CPoint(0, 0);
    GlueTargetFlag1 = GlueTargetFlag2 = 0;
}

void CFOPCanvasCore::TemplateOutlineMove(UINT nFlags, const CPoint& ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint a = ptDevice, b = ptDevice;
    FODPtoLP(&b, 1);
    if (m_bPickNearest)
        DoShowCursorWithDrop(b);
    else
        FOSetCursor(m_nDrawingCursorId);
    if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
        b = FindCloseGridPoint(b);
        a = b;
        FOLPtoDP(&a, 1);
    }
    if (CFODrawShape* pShape = DropFeedbackShape) {
        const FOPRect rcOld = pShape->GetSnapRect();
        pShape->MoveCenterTo(b.x, b.y);
        CFOCanvasShapeList list;
        list.AddTail(pShape);
        CPoint offset(0, 0), snap(0, 0), first(0, 0), second(0, 0);
        int nFirst = 0, nSecond = 0;
        // Ports first, then the shapes' points; whether or not pick-nearest
        // is on.
        BOOL bSnap = pModel && pModel->PickNearestPortOnlyForMove(list, FOPPoint(b), FOPPoint(0, 0), rcOld, offset,
                                                                  snap, first, second, nFirst, nSecond, 1);
        if (!bSnap && pModel)
            bSnap = pModel->PickNearestPointOnlyForMove(list, FOPPoint(b), FOPPoint(0, 0), rcOld, offset, snap, first,
                                                        second, nFirst, nSecond, 1);
        if (bSnap) {
            b.Offset(offset);
            a = b;
            FOLPtoDP(&a, 1);
            FOSetCursor(kCursorSnap);
            GlueTargetFirst = first;
            GlueTargetSecond = second;
            GlueTargetFlag1 = nFirst;
            GlueTargetFlag2 = nSecond;
            MoveGlueMark(snap, TRUE);
        } else {
            if (GlueSpotShown) {
                EraseGlueSpot();
                ClearGlueTarget();
            }
            FOSetCursor(kCursorNoSnap);
        }
    }
    OnDrawTrackOnlyDrop(LastMousePoint);
    if ((nFlags & MK_SHIFT) || ConstrainDrawing)
        OffsetSamePoint(&a);
    OnDrawTrackOnlyDrop(a);
    if (DropFeedbackFirstDraw) {
        OnDrawTrackOnlyDrop(TemplateFirstPoint);
        DropFeedbackFirstDraw = 0;
    }
}

void CFOPCanvasCore::MoveStepTemplate(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState == 144) {
        PressLogPoint = kTemplateFirstPoint;
        FODPtoLP(&PressLogPoint, 1);
        FOSetCursor(m_nDrawingCursorId);
        PressPoint = PressLogPoint;
        FOLPtoDP(&PressPoint, 1);
        OnDrawTrackOnlyDrop(PressPoint);
        TemplateFirstPoint = PressPoint;
        ActionState = 145;
        TemplateOutlineMove(nFlags, kTemplateFirstPoint);
        return;
    }
    if (ActionState == 145)
        TemplateOutlineMove(nFlags, ptDevice);
}

void CFOPCanvasCore::UpStepTemplate(UINT, const CPoint&, const CPoint&)
{
    // The template is placed by the press and its release (state 146).
}
