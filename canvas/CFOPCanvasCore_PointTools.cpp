// The multi-click and point-collecting tools: their arming commands, the
// steps they share (armed hover, the first move after a press, the
// collecting drag with its snapping and constraint) and the mouse steps of
// the multi-point line, polygon and bezier tools. The points themselves
// are collected by the presses.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

// ---- Arming

void CFOPCanvasCore::OnFOPFoDrawArrowBezierLine()
{
    ArmDrawingTool(87, 36, 29003);
}

void CFOPCanvasCore::OnFOPFoDrawFreeLine()
{
    // The free-hand cursor is shown, not kept as the drawing cursor.
    ResetToSelectMode();
    CurrentDrawType = 37;
    FOSetCursor(28285);
    ActionState = 90;
    ConstrainDrawing = 0;
}

void CFOPCanvasCore::OnFOPFoDrawFreeCloseLine()
{
    ResetToSelectMode();
    CurrentDrawType = 38;
    FOSetCursor(28285);
    ActionState = 92;
    ConstrainDrawing = 0;
}

void CFOPCanvasCore::OnFOPFoDrawPipeLine()
{
    ArmDrawingTool(94, 267, 28346);
}

void CFOPCanvasCore::OnFOPFoDrawExtLine()
{
    ArmDrawingTool(94, 204, 28346);
}

void CFOPCanvasCore::OnFOPFoDrawExtBezier()
{
    ArmDrawingTool(100, 232, 28345);
}

void CFOPCanvasCore::OnFOPFoDrawExtClosebezier()
{
    ArmDrawingTool(100, 273, 28343);
}

void CFOPCanvasCore::OnFOPFoDrawRound()
{
    ArmDrawingTool(100, 28, 28345);
    if (!m_bEditSpotMode)
        m_bEditSpotMode = TRUE;
}

void CFOPCanvasCore::OnFOPFoDrawCloseBezier()
{
    ArmDrawingTool(103, 29, 28343);
    if (!m_bEditSpotMode)
        m_bEditSpotMode = TRUE;
}

void CFOPCanvasCore::OnFOPFoDrawPolyLine()
{
    ArmDrawingTool(157, 26, 28346);
    m_bEditSpotMode = TRUE;
}

void CFOPCanvasCore::OnFOPFoDrawPolygon()
{
    ArmDrawingTool(157, 27, 28342);
}

// ---- Shared steps

void CFOPCanvasCore::PointToolFirstMove(int nNextState)
{
    CFODataModel* pModel = m_pCurrentModel;
    // The pressed states of pie, chord and arrow bezier clamp both press
    // points first and capture after the snap.
    const BOOL bPressed = nNextState == 75 || nNextState == 82 || nNextState == 89;
    if (bPressed) {
        LimitDrawShapeTrackPoint(&PressLogPoint, &PressLogPoint, 1);
        CPoint lp = PressPoint;
        FODPtoLP(&lp, 1);
        LimitDrawShapeTrackPoint(&PressLogPoint, &lp, 1);
        FOLPtoDP(&lp, 1);
        PressPoint = lp;
    } else {
        PrepareMouseCapture();
    }
    CPoint out;
    BOOL bSnapped = TRUE;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, PressLogPoint, 1))
        PressLogPoint = out;
    else if (pModel && pModel->IsGrid())
        PressLogPoint = FindCloseGridPoint(PressLogPoint);
    else
        bSnapped = FALSE;
    if (!bPressed)
        LimitDrawShapeTrackPoint(&PressLogPoint, &PressLogPoint, 1);
    if (!bPressed || bSnapped) {
        CPoint dp = PressLogPoint;
        FOLPtoDP(&dp, 1);
        PressPoint = dp;
    }
    if (bPressed)
        PrepareMouseCapture();
    // The band of the state the move enters.
    BandAt(nNextState, CPoint(PressPoint));
}

void CFOPCanvasCore::PointToolDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    const BOOL bPen = nState == 159 || nState == 163;
    const BOOL bPenPoints = bPen && PathPolygon && PathPolygon->GetPointCount() > 0;
    const BOOL bListPoints = !bPen && ClickPoints.GetSize() > 0;
    CPoint d = ptDevice;
    CPoint p = ptLogical;

    CPoint snap;
    BOOL bSnap = FALSE;
    if (m_bPickNearest) {
        bSnap = pModel && pModel->PickNearestPoint(m_listSelectShapes, snap, p, 1);
        // The arrow bezier also snaps onto the aid lines through its start;
        // open lines, curves and the pen to their own first point.
        if (!bSnap && nState == 89) {
            bSnap = PickNearestPointNew(PressLogPoint, snap, p);
        } else if (!bSnap && (bPenPoints || (bListPoints && (nState == 96 || nState == 102)))) {
            const CPoint first = bPenPoints ? CPoint((*PathPolygon)[0]) : ClickPoints[0];
            if (CFODrawHelper::CheckTwoPoints(p, first)) {
                snap = first;
                bSnap = TRUE;
            }
        }
    }
    if (bSnap) {
        p = snap;
        d = snap;
        FOLPtoDP(&d, 1);
        FOSetCursor(CFOPCanvasCore::SnapCursorId);
        MoveGlueMark(p, TRUE);
    } else {
        EraseGlueSpot();
        FOSetCursor(m_nDrawingCursorId);
        if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
            p = FindCloseGridPoint(p);
            d = p;
            FOLPtoDP(&d, 1);
        }
    }

    DrawToolBand(nState, LastMousePoint);

    if ((nFlags & MK_SHIFT) || ConstrainDrawing) {
        if (nState == 75 || nState == 82) {
            // The bounding box of pie and chord becomes a square.
            OffsetSamePoint(&d);
        } else if (nState == 89) {
            CPoint first = PressPoint;
            MakeUpRight(&first, &d);
        } else if (bPenPoints || bListPoints) {
            CPoint last = bPenPoints ? CPoint((*PathPolygon)[PathPolygon->GetPointCount() - 1])
                                     : ClickPoints[ClickPoints.GetSize() - 1];
            FOLPtoDP(&last, 1);
            MakeUpRight(&last, &d);
        }
    }

    // The tangent handle before the anchor mirrors the unconstrained mouse
    // through the anchor while a curve is pulled out of it.
    if (nState == 159 && PathPolygon && !CurveStepPending) {
        FOPSimplePolygon& path = *PathPolygon;
        const int n = path.GetPointCount();
        if (n > 2 && path.flagAt(n - 2) == 2) {
            const FOPPoint anchor = path[n - 1];
            path.SetFlagAt(n - 1, 1);
            path.SetPointAt(n - 2, FOPPoint(2 * anchor.x - p.x, 2 * anchor.y - p.y));
        }
    }

    BandAt(nState, d);
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    if (nState != 89)
        MoveAutoScroll = TRUE;
}

void CFOPCanvasCore::ReArmPointTool(int nArmedState, int nType)
{
    if (gfxData.m_bContinueDraw) {
        ActionState = nArmedState;
        CurrentDrawType = nType;
    } else {
        EndToolToSelect();
    }
}

// ---- Multi-point line, polygon and bezier tools (94-105)

void CFOPCanvasCore::MoveStepMultiPoint(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    switch (s) {
    case 94:
    case 97:
    case 100:
    case 103:
        ToolArmedHover(ptLogical);
        break;
    case 95:
    case 98:
    case 101:
    case 104:
        PointToolFirstMove(s + 1);
        ActionState = s + 1;
        PointToolDrag(s + 1, nFlags, ptDevice, ptLogical);
        break;
    case 96:
    case 99:
    case 102:
    case 105:
        PointToolDrag(s, nFlags, ptDevice, ptLogical);
        break;
    default:
        break;
    }
}

void CFOPCanvasCore::UpStepMultiPoint(UINT, const CPoint&, const CPoint&)
{
    // The points come with the presses; a release never changes the figure.
}
