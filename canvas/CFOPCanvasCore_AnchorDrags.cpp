// Dragging the adjustment points of a shape: the first to fifth anchor,
// the centre anchor, the text anchor, a user anchor and a stencil handle.
// A press arms the pair's armed state; the first move starts the drag (the
// first and second anchor at once, the others once the mouse left the
// press point; in CAD drawing mode the press starts the first two), every
// move snaps the point and draws the outline again, and the release commits
// the offset from the anchor's own position as one undoable action.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

constexpr UINT kCursorAnchorStart = 29000;
constexpr UINT kCursorCentreAnchor = 28505;
constexpr UINT kCursorSnapped = 29002;

// The anchor kinds of states 122-135, in state order.
enum AnchorKind
{
    KIND_FIRST,
    KIND_SECOND,
    KIND_THIRD,
    KIND_FOURTH,
    KIND_FIFTH,
    KIND_CENTRE,
    KIND_TEXT
};

AnchorKind KindOfState(int nState)
{
    return AnchorKind((nState - 122) / 2);
}

CPoint AnchorPos(const CFODrawShape& s, AnchorKind k)
{
    switch (k) {
    case KIND_FIRST: return s.GetAnchorPos();
    case KIND_SECOND: return s.GetExtAnchorPos();
    case KIND_THIRD: return s.GetThirdAnchorPos();
    case KIND_FOURTH: return s.GetFourAnchorPos();
    case KIND_FIFTH: return s.GetFiveAnchorPos();
    case KIND_CENTRE: return s.GetCenterAnchorPos();
    case KIND_TEXT: return s.GetTextAnchorPos();
    }
    return CPoint(0, 0);
}

// The drag-tracking manager's outline of the kind at the offset.
void TrackAnchor(CFOShapeActorManager& m, CDC* pDC, AnchorKind k, const CPoint& ptOffset)
{
    const CPoint o(0, 0);
    switch (k) {
    case KIND_FIRST: m.When_TrackAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_SECOND: m.When_TrackExtAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_THIRD: m.When_TrackThirdAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_FOURTH: m.When_TrackFourAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_FIFTH: m.When_TrackFiveAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_CENTRE: m.When_TrackCenterAnchorPoint(pDC, o, ptOffset, o); break;
    case KIND_TEXT: m.When_TrackTextAnchorPoint(pDC, o, ptOffset, o); break;
    }
}

// A point drag's outline carries the shape's centre cross; only the centre
// rotate erase draws both again, so nothing of the last outline stays.
void ErasePointOutline(CFOPCanvasCore& c, CDC* pDC)
{
    c.DoClearCenterRotateTracking(pDC);
}

// One move of a named anchor: the snapped point's offset from the anchor,
// the last outline erased and the new one drawn.
void AnchorFeedback(CFOPCanvasCore& c, AnchorKind k, UINT nFlags, const CPoint& point)
{
    CPoint lp = point;
    c.FODPtoLP(&lp, 1);
    // The centre anchor may land on a point of its own shape.
    const BOOL bCentre = k == KIND_CENTRE;
    c.SnapDraggedPoint(lp, nFlags, c.PressLogPoint, bCentre, bCentre ? kCursorCentreAnchor : kCursorSnapped, TRUE);
    const CPoint ptOffset(lp.x - c.PressLogPoint.x, lp.y - c.PressLogPoint.y);
    if (c.HasCanvasWindow()) {
        CFOWndDC dc(&c, 1);
        ErasePointOutline(c, &dc);
        TrackAnchor(*c.GetShapeActorManager(), &dc, k, ptOffset);
    }
    c.DragOffset = CSize(ptOffset.x, ptOffset.y);
}

} // namespace

// ---- Starting

void CFOPCanvasCore::StartAnchorDrag(int nArmed, UINT nFlags, const CPoint& ptDevice)
{
    CFODrawShape* pShape = EditSpotShape;
    if (!pShape)
        return;
    const AnchorKind k = KindOfState(nArmed);
    PrepareMouseCapture();
    if (!m_listTrackShapes.Find(pShape))
        m_listTrackShapes.AddTail(pShape);
    DoTrackingShapes(m_listTrackShapes);
    LastMousePoint = ptDevice;
    DragOffset = CSize(0, 0);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        TrackAnchor(m_ShapeActorManager, &dc, k, CPoint(0, 0));
    }
    if (k >= KIND_THIRD) {
        CRect rc = m_ShapeActorManager.GetMaxRect();
        DocToClient(rc);
        DoDrawRulerTrackingRect(rc);
    }
    // The offset is measured from the anchor, not from where the press hit.
    PressLogPoint = AnchorPos(*pShape, k);
    ActionState = nArmed + 1;
    FOSetCursor(k == KIND_CENTRE ? kCursorCentreAnchor : kCursorAnchorStart);
    switch (k) {
    case KIND_FIRST: DoShapeAnchorMoving(nFlags, ptDevice); break;
    case KIND_SECOND: DoShapeExtAnchorMoving(nFlags, ptDevice); break;
    case KIND_THIRD: DoShapeThirdAnchorMoving(nFlags, ptDevice); break;
    case KIND_FOURTH: DoShapeFourAnchorMoving(nFlags, ptDevice); break;
    case KIND_FIFTH: DoShapeFiveAnchorMoving(nFlags, ptDevice); break;
    case KIND_CENTRE: DoShapeCenterAnchorMoving(nFlags, ptDevice); break;
    case KIND_TEXT: DoShapeTextAnchorMoving(nFlags, ptDevice); break;
    }
}

void CFOPCanvasCore::DoCADAnchor1Moving(const CPoint& ptDevice, UINT nFlags)
{
    StartAnchorDrag(122, nFlags, ptDevice);
}

void CFOPCanvasCore::DoCADAnchor2Moving(const CPoint& ptDevice, UINT nFlags)
{
    StartAnchorDrag(124, nFlags, ptDevice);
}

// ---- Feedback

void CFOPCanvasCore::DoShapeAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_FIRST, nFlags, point);
}

void CFOPCanvasCore::DoShapeExtAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_SECOND, nFlags, point);
}

void CFOPCanvasCore::DoShapeThirdAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_THIRD, nFlags, point);
}

void CFOPCanvasCore::DoShapeFourAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_FOURTH, nFlags, point);
}

void CFOPCanvasCore::DoShapeFiveAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_FIFTH, nFlags, point);
}

void CFOPCanvasCore::DoShapeTextAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_TEXT, nFlags, point);
}

void CFOPCanvasCore::DoShapeCenterAnchorMoving(UINT nFlags, CPoint point)
{
    AnchorFeedback(*this, KIND_CENTRE, nFlags, point);
}

void CFOPCanvasCore::DoShapeUserAnchorMoving(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    SnapDraggedPoint(lp, nFlags, PressLogPoint, FALSE, kCursorSnapped, TRUE);
    const CPoint ptOffset(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        ErasePointOutline(*this, &dc);
        m_ShapeActorManager.When_TrackUserAnchorPoint(&dc, SpotDragIndex, CPoint(0, 0), ptOffset, CPoint(0, 0));
    }
    DragOffset = CSize(ptOffset.x, ptOffset.y);
}

void CFOPCanvasCore::DoShapeVisioHandleMoving(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    // The handle keeps the cursor of its direction.
    SnapDraggedPoint(lp, nFlags, PressLogPoint, FALSE, 0, FALSE);
    const CPoint ptOffset(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearVisioTracking(&dc);
        m_ShapeActorManager.When_TrackVisioHandlePoint(&dc, ptOffset, SpotDragIndex);
    }
    DragOffset = CSize(ptOffset.x, ptOffset.y);
    CRect rc = m_ShapeActorManager.GetMaxRect();
    DocToClient(rc);
    DoDrawRulerTrackingRect(rc);
}

// ---- The steps of the mouse move and the release

void CFOPCanvasCore::MoveStepAnchorDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    switch (s) {
    case 122:
    case 124:
        // In CAD drawing mode the press started the drag already.
        if (!gfxData.m_bCADDrawing)
            StartAnchorDrag(s, nFlags, ptDevice);
        return;
    case 126:
    case 128:
    case 130:
    case 132:
    case 134:
        if (ptDevice != PressPoint && EditSpotShape)
            StartAnchorDrag(s, nFlags, ptDevice);
        return;
    case 123: DoShapeAnchorMoving(nFlags, ptDevice); break;
    case 125: DoShapeExtAnchorMoving(nFlags, ptDevice); break;
    case 127: DoShapeThirdAnchorMoving(nFlags, ptDevice); break;
    case 129: DoShapeFourAnchorMoving(nFlags, ptDevice); break;
    case 131: DoShapeFiveAnchorMoving(nFlags, ptDevice); break;
    case 133: DoShapeCenterAnchorMoving(nFlags, ptDevice); break;
    case 135: DoShapeTextAnchorMoving(nFlags, ptDevice); break;
    default: return;
    }
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    MoveAutoScroll = TRUE;
}

void CFOPCanvasCore::UpStepAnchorDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 122 || s > 135)
        return;
    if (s % 2 == 0) {
        // A click without a drag.
        const BOOL bStale = s == 122 || s == 124;
        DoFinishAction();
        if (bStale)
            m_listSelectShapes.SetPropsDirty();
        return;
    }
    // In CAD drawing mode the next press commits the first two anchors.
    if ((s == 123 || s == 125) && gfxData.m_bCADDrawing)
        return;
    CommitAnchorDrag(s);
}

void CFOPCanvasCore::CommitAnchorDrag(int nDragging)
{
    StopMouseCapture();
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        ErasePointOutline(*this, &dc);
    }
    EraseGlueSpot();
    DoEndTracking();
    const CPoint ptOffset(DragOffset.cx, DragOffset.cy);
    switch (nDragging) {
    case 123: DoSizeAnchorAction(ptOffset); break;
    case 125: DoSizeExtAnchorAction(ptOffset); break;
    case 127: DoSizeThirdAnchorAction(ptOffset); break;
    case 129: DoSizeFourAnchorAction(ptOffset); break;
    case 131: DoSizeFiveAnchorAction(ptOffset); break;
    case 133: DoSizeCenterAnchorAction(ptOffset); break;
    case 135: DoSizeTextAnchorAction(ptOffset); break;
    default: break;
    }
    RestoreSelectionHandles();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    m_listTrackShapes.RemoveAll();
}
