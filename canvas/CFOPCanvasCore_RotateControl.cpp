// The states of presses inside or around a shape that are not plain
// handle drags: turning the selection by its rotate handle (139, 140), a
// stencil shape's control handles (153, 154), a numbered user anchor (155,
// 156), and the presses that a grid tool (141), a protected shape (142), a
// quick-action handle (143) or the template drop (146) took. Angles are in
// tenths of a degree; every commit is one undoable action.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

constexpr UINT kCursorRotating = 28303;
constexpr UINT kCursorAnchorStart = 29000;

void MarkTrackRectOnRulers(CFOPCanvasCore& c)
{
    CRect rc = c.GetShapeActorManager()->GetMaxRect();
    c.DocToClient(rc);
    c.DoDrawRulerTrackingRect(rc);
}

// The end of every drag of this family.
void EndDragToSelect(CFOPCanvasCore& c)
{
    c.RestoreSelectionHandles();
    c.ConstrainDrawing = 0;
    c.CurrentDrawType = 0;
    c.ResetToSelectMode();
    c.FOSetSystemCursor(IDC_ARROW);
    c.m_listTrackShapes.RemoveAll();
}

} // namespace

// ---- The steps of the mouse move and the release

void CFOPCanvasCore::MoveStepRotateControl(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 139:
        StartRotation(nFlags, ptDevice);
        return;
    case 140:
        DoShapeRotating(nFlags, ptDevice);
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        return;
    case 153:
        StartVisioHandleDrag(nFlags, ptDevice);
        return;
    case 154:
        DoShapeVisioHandleMoving(nFlags, ptDevice);
        break;
    case 155:
        StartUserAnchorDrag(nFlags, ptDevice);
        // Without a drag the feedback still follows the point.
        DoShapeUserAnchorMoving(nFlags, ptDevice);
        break;
    case 156:
        DoShapeUserAnchorMoving(nFlags, ptDevice);
        break;
    default:
        // 141 (the grid tool works as a plug-in), 142 (a protected shape
        // stays), 143, 146, 160 and 161: nothing.
        return;
    }
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    MoveAutoScroll = TRUE;
}

void CFOPCanvasCore::UpStepRotateControl(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 139:
    case 155:
        DoFinishAction();
        return;
    case 140:
        CommitRotation(nFlags);
        return;
    case 142:
        // A protected shape is clicked as a selected shape is: the release
        // of 114 without a drag, which selects it.
        ActionState = 114;
        UpStepShapeDrag(nFlags, ptDevice, ptLogical);
        if (ActionState == 114)
            DoFinishAction();
        return;
    case 146:
        DropTemplateShape(nFlags, ptDevice);
        return;
    case 153:
        DoFinishAction();
        m_listSelectShapes.SetPropsDirty();
        return;
    case 154:
        CommitVisioHandleDrag();
        return;
    case 156:
        CommitUserAnchorDrag();
        return;
    default:
        // 141 and 143 end through the plug-in and the quick action; 160
        // and 161 are not used.
        return;
    }
}

// ---- Rotation

void CFOPCanvasCore::StartRotation(UINT nFlags, const CPoint& ptDevice)
{
    if (ptDevice == PressPoint)
        return;
    PrepareMouseCapture();
    CFOCanvasShapeList candidates;
    GetRotatingShapes(&candidates);
    m_listTrackShapes.RemoveAll();
    for (POSITION pos = candidates.GetHeadPosition(); pos;) {
        CFODrawShape* p = candidates.GetNext(pos);
        if (p && !p->IsLock() && !p->IsRotateProtect() && p->IsPolyObject() && !dynamic_cast<CFOLinkShape*>(p) &&
            !m_listTrackShapes.Find(p))
            m_listTrackShapes.AddTail(p);
    }
    if (m_listTrackShapes.IsEmpty()) {
        // Stays armed; the release is a click.
        FOSetSystemCursor(IDC_ARROW);
        return;
    }
    DoTrackingShapes(m_listTrackShapes);
    double cx = 0.0, cy = 0.0;
    if (CFODrawShape* pShape = EditSpotShape) {
        RotationCentre = pShape->GetRotateCenter2();
        pShape->GetRotateCenter(cx, cy);
    } else {
        const CRect R = GetTotalSelectSnapRect();
        RotationCentre = CPoint((R.left + R.right) / 2, (R.top + R.bottom) / 2);
        cx = (R.left + R.right) * 0.5;
        cy = (R.top + R.bottom) * 0.5;
    }
    CPoint lp = ptDevice;
    FODPtoLP(&lp, 1);
    StartAngle = int(CFODrawHelper::AngleFromPoint(RotationCentre, lp));
    LastAngle = 0;
    RotationMark = CPoint(-1, -1);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.UpdateShapes();
        m_ShapeActorManager.ResetTrackPoints();
        m_ShapeActorManager.When_RotateShape(&dc, cx, cy, 0, RotateAroundOwnCentres);
        MarkTrackRectOnRulers(*this);
    }
    FOSetCursor(kCursorRotating);
    ActionState = 140;
    DoShapeRotating(nFlags, ptDevice);
}

void CFOPCanvasCore::CommitRotation(UINT nFlags)
{
    // Ending the tracking empties the tracked list; the rotation needs it.
    CFOCanvasShapeList listTurned;
    listTurned.AddTail(&m_listTrackShapes);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearRotateTracking(&dc);
        DrawRotationGuide(&dc);
    }
    DoEndTracking();
    StopMouseCapture();
    const int nAngle = LastAngle;
    if (RotateAroundOwnCentres)
        DoRotateShapesAction(&listTurned, nAngle);
    else if (nFlags & MK_CONTROL)
        DoCloneRotateShapesList(nAngle);
    else
        DoRotateShapesActionEx(&listTurned, nAngle);
    ResetToSelectMode();
    RotationMark = CPoint(-1, -1);
    m_listTrackShapes.RemoveAll();
    FOSetSystemCursor(IDC_ARROW);
}

// ---- Stencil handles

void CFOPCanvasCore::StartVisioHandleDrag(UINT nFlags, const CPoint& ptDevice)
{
    if (ptDevice == PressPoint || !EditSpotShape)
        return;
    PrepareMouseCapture();
    // The handles of a sub-graph belong to the shape selected in it.
    if (dynamic_cast<CFOPSubGraphShape*>(EditSpotShape))
        if (CFODrawShape* pSel = GetCurrentSelectShape())
            EditSpotShape = pSel;
    CFODrawShape* pShape = EditSpotShape;
    if (!m_listTrackShapes.Find(pShape))
        m_listTrackShapes.AddTail(pShape);
    DoTrackingShapes(m_listTrackShapes);
    LastMousePoint = ptDevice;
    DragOffset = CSize(0, 0);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.When_TrackVisioHandlePoint(&dc, CPoint(0, 0), SpotDragIndex);
    }
    const FOPPoint h = pShape->GetVisioHandle(pShape->GetVisioHandleRect(), SpotDragIndex);
    PressLogPoint = CPoint(h.x, h.y);
    MoveAutoScroll = TRUE;
    ActionState = 154;
    if (SpotDragIndex >= 21 && SpotDragIndex <= 28)
        ChangeCursorWithID(PlusHandleKind);
    DoShapeVisioHandleMoving(nFlags, ptDevice);
}

void CFOPCanvasCore::CommitVisioHandleDrag()
{
    // The tracked outline's extent, as the rulers showed it.
    CRect rcTrack = m_ShapeActorManager.GetMaxRect();
    DocToClient(rcTrack);
    StopMouseCapture();
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearVisioTracking(&dc);
    }
    EraseGlueSpot();
    DoEndTracking();
    long dx = DragOffset.cx, dy = DragOffset.cy;
    CFODrawShape* pShape = EditSpotShape;
    CFODataModel* pModel = m_pCurrentModel;
    const int k = SpotDragIndex;
    if (pShape && dynamic_cast<CFOCompositeShape*>(pShape)) {
        DoSizeVisioHandleAction(CPoint(dx, dy));
    } else if (pShape && pModel && k >= 21 && k <= 28) {
        // A handle that flattened the outline leaves it 5 units open.
        if (std::labs(rcTrack.Height()) <= 5)
            dy += k == 26 ? 5 : -5;
        if (std::labs(rcTrack.Width()) <= 5)
            dx += k == 24 ? 5 : -5;
        CFOMoveVisioGeoAction* pAction = new CFOMoveVisioGeoAction(pModel, pShape);
        pModel->ScaleVisioShape(pShape, CPoint(dx, dy), k);
        pAction->m_pNewGeoData = pShape->GetGeoData();
        if (!pModel->Do(pAction, 1))
            delete pAction;
    }
    EndDragToSelect(*this);
}

// ---- User anchors

void CFOPCanvasCore::StartUserAnchorDrag(UINT nFlags, const CPoint& ptDevice)
{
    CFODrawShape* pShape = EditSpotShape;
    if (ptDevice == PressPoint || !pShape)
        return;
    PrepareMouseCapture();
    if (!m_listTrackShapes.Find(pShape))
        m_listTrackShapes.AddTail(pShape);
    DoTrackingShapes(m_listTrackShapes);
    LastMousePoint = ptDevice;
    DragOffset = CSize(0, 0);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.When_TrackUserAnchorPoint(&dc, SpotDragIndex, ptDevice, CPoint(0, 0), CPoint(0, 0));
        MarkTrackRectOnRulers(*this);
    }
    PressLogPoint = pShape->GetUserAnchorPos(SpotDragIndex);
    ActionState = 156;
    FOSetCursor(kCursorAnchorStart);
    DoShapeUserAnchorMoving(nFlags, ptDevice);
}

void CFOPCanvasCore::CommitUserAnchorDrag()
{
    StopMouseCapture();
    if (HasCanvasWindow()) {
        // The point outline with its centre cross, as the moves drew it.
        CFOWndDC dc(this, 1);
        DoClearCenterRotateTracking(&dc);
    }
    EraseGlueSpot();
    DoEndTracking();
    DoSizeUserAnchorAction(SpotDragIndex, CPoint(DragOffset.cx, DragOffset.cy));
    EndDragToSelect(*this);
}

// ---- Template drop

void CFOPCanvasCore::DropTemplateShape(UINT nFlags, const CPoint& ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint P = ptDevice;
    FODPtoLP(&P, 1);
    if (pModel) {
        CPoint found;
        if (m_bPickNearest && pModel->PickNearestPoint(m_listSelectShapes, found, P, 1))
            P = found;
        else if (pModel->IsGrid() && (nFlags & MK_CONTROL))
            P = FindCloseGridPoint(P);
    }
    StopMouseCapture();
    POINT lim = {P.x, P.y};
    LimitDrawShapeTrackPoint(&lim, &lim, 1);
    P = CPoint(lim.x, lim.y);
    CRect rcTarget(P, P);
    if (DropFeedbackShape) {
        const FOPRect r = DropFeedbackShape->GetSnapRect();
        rcTarget = CRect(r.left, r.top, r.right, r.bottom);
    }
    OnDrawTrackOnlyDrop(LastMousePoint);
    if (pModel) {
        const int nType = CurrentDrawType;
        CFODrawShape* pNew = pModel->AddShapeByType(UINT(nType), rcTarget, CString());
        if (pNew && gfxData.m_bAutoLinkDrop) {
            DoAddSingleDropShape(P, pNew, 0);
            CurrentDrawType = nType;
        }
        DoAfterAddShape(pNew);
    }
    if (gfxData.m_bContinueDraw) {
        ActionState = 144;
        return;
    }
    DropFeedbackFirstDraw = 0;
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
}
