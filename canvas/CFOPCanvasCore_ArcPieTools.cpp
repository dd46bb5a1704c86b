// The elliptic arc, pie and chord tools. Each is drawn in three gestures:
// a drag (or two clicks in CAD drawing mode) gives the ellipse's box, a
// click the start of the arc and a last click its end. The three tools are
// one state machine at different state numbers: arc 66-72, pie 73-79,
// chord 80-86; only the rubber band (CFOPCanvasCore_ShapeBands.cpp) and
// the model call differ.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

const UINT kCursorSnap = 29002;
const UINT kCursorCad = 29442;

// The armed state of the tool that nState belongs to, 0 outside 66-86.
int ArcArmed(int nState)
{
    if (nState >= 66 && nState <= 72)
        return 66;
    if (nState >= 73 && nState <= 79)
        return 73;
    if (nState >= 80 && nState <= 86)
        return 80;
    return 0;
}

void ArcBand(CFOPCanvasCore& c, int nState, const CPoint& ptDevice)
{
    switch (ArcArmed(nState)) {
    case 66:
        c.OnDrawTrackArc2(ptDevice);
        break;
    case 73:
        c.OnDrawTrackPie(ptDevice);
        break;
    case 80:
        c.OnDrawTrackChord(ptDevice);
        break;
    default:
        break;
    }
}

// The box from the first corner a to the opposite corner b, normalised,
// mirrored about a when the first point is the centre.
CRect ArcBox(const CPoint& a, const CPoint& b, BOOL bCentre)
{
    CRect rc(a, b);
    rc.NormalizeRect();
    if (bCentre) {
        if (a.x < b.x)
            rc.left = 2 * rc.left - rc.right;
        else
            rc.right = 2 * rc.right - rc.left;
        if (a.y < b.y)
            rc.top = 2 * rc.top - rc.bottom;
        else
            rc.bottom = 2 * rc.bottom - rc.top;
    }
    return rc;
}

CPoint ToDevice(CFOPCanvasCore& c, CPoint p)
{
    c.FOLPtoDP(&p, 1);
    return p;
}

} // namespace

// ---- Arming

void CFOPCanvasCore::OnFOPFoDrawArc2()
{
    ArmDrawingTool(66, 81, 29176);
}

void CFOPCanvasCore::OnFOPFoDrawPie()
{
    ArmDrawingTool(73, 48, 29177);
}

void CFOPCanvasCore::OnFOPFoDrawChord()
{
    ArmDrawingTool(80, 49, 29172);
}

// ---- Mouse move

void CFOPCanvasCore::ArcClickFirstMove(int nState)
{
    CFODataModel* pModel = m_pCurrentModel;
    PrepareMouseCapture();
    CPoint out;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, PressLogPoint, TRUE))
        PressLogPoint = out;
    else if (pModel && pModel->IsGrid())
        PressLogPoint = FindCloseGridPoint(PressLogPoint);
    LimitDrawShapeTrackPoint(&PressLogPoint, &PressLogPoint, 1);
    PressPoint = ToDevice(*this, PressLogPoint);
    ArcBand(*this, nState, PressPoint);
}

void CFOPCanvasCore::ArcDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint dp = ptDevice, lp = ptLogical;
    CPoint out;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, lp, TRUE)) {
        lp = out;
        dp = ToDevice(*this, out);
        MoveGlueMark(lp, TRUE);
        FOSetCursor(kCursorSnap);
    } else {
        EraseGlueSpot();
        FOSetCursor(m_nDrawingCursorId);
        if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
            lp = FindCloseGridPoint(lp);
            dp = ToDevice(*this, lp);
        }
    }
    ArcBand(*this, nState, LastMousePoint);
    if ((nFlags & MK_SHIFT) || ConstrainDrawing) {
        const int n = ClickPoints.GetSize();
        // The box becomes a square; the angle points go onto a horizontal,
        // vertical or diagonal line through the last point given.
        if (n < 2)
            OffsetSamePoint(&dp);
        else {
            CPoint last = ToDevice(*this, ClickPoints[n - 1]);
            MakeUpRight(&last, &dp);
        }
    }
    ArcBand(*this, nState, dp);
    ChangeMousePosString(int(lp.x), int(lp.y));
    MoveAutoScroll = TRUE;
}

void CFOPCanvasCore::ArcToolMove(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    const int nArmed = ArcArmed(s);
    if (!nArmed)
        return;
    switch (s - nArmed) {
    case 0:
        ToolArmedHover(ptLogical);
        return;
    case 1:
        // The press points clamped and snapped; the band starts there.
        TwoPointFirstMove(s, FALSE);
        ActionState = s + 1;
        break;
    case 3:
    case 5:
        ArcClickFirstMove(s);
        ActionState = s + 1;
        break;
    default:
        break;
    }
    ArcDrag(ActionState, nFlags, ptDevice, ptLogical);
}

void CFOPCanvasCore::MoveStepEllipticArc(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState >= 66 && ActionState <= 72)
        ArcToolMove(nFlags, ptDevice, ptLogical);
}

void CFOPCanvasCore::MoveStepPieChord(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState >= 73 && ActionState <= 86)
        ArcToolMove(nFlags, ptDevice, ptLogical);
}

// ---- Release

void CFOPCanvasCore::ArcStartPoint(int nState, UINT nFlags, const CPoint& ptDevice)
{
    CPoint lp, dp;
    SnapPress(ptDevice, nFlags, TRUE, lp, dp);
    ArcBand(*this, nState, LastMousePoint);
    EraseGlueSpot();
    const int n = ClickPoints.GetSize();
    if (((nFlags & MK_SHIFT) || ConstrainDrawing) && n > 0) {
        CPoint last = ToDevice(*this, ClickPoints[n - 1]);
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    ClickPoints.Add(lp);
    ActionState = nState + 1;
}

void CFOPCanvasCore::FinishArcFigure(int nState, UINT nFlags, const CPoint& ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    const int nArmed = ArcArmed(nState);
    StopMouseCapture();
    ArcBand(*this, nState, LastMousePoint);
    EraseGlueSpot();
    CPoint dp = ptDevice;
    if ((nFlags & MK_SHIFT) || ConstrainDrawing)
        MakeUpRight(&PressPoint, &dp);
    CPoint end = dp;
    FODPtoLP(&end, 1);
    SnapClickPoint(end, 0, FALSE);

    const int nType = CurrentDrawType;
    if (pModel && ClickPoints.GetSize() >= 3) {
        const CRect rc = ArcBox(ClickPoints[0], ClickPoints[1], IsCreate1stPointAsCenter());
        CPoint start = ClickPoints[2];
        if (GetCanvasAxisDirection() == -1) {
            const CPoint t = start;
            start = end;
            end = t;
        }
        if (nArmed == 66)
            pModel->AddArcLine2Shape(UINT(nType), rc, start, end, 0);
        else if (nArmed == 73)
            pModel->AddPieShape(UINT(nType), rc, start, end);
        else
            pModel->AddEllipseChordShape(UINT(nType), rc, start, end);
    }
    if (gfxData.m_bContinueDraw) {
        ActionState = nArmed;
        CurrentDrawType = nType;
    } else {
        EndToolToSelect();
    }
}

void CFOPCanvasCore::ArcToolRelease(UINT nFlags, const CPoint& ptDevice)
{
    const int s = ActionState;
    const int nArmed = ArcArmed(s);
    if (!nArmed)
        return;
    const BOOL bCad = gfxData.m_bCADDrawing;
    switch (s - nArmed) {
    case 1:
        // A click without a drag gives no box.
        if (!bCad) {
            StopMouseCapture();
            ActionState = nArmed;
        }
        break;
    case 2:
        // In CAD drawing mode the second click gives the box's corner.
        if (!bCad)
            ArcSecondPoint(s, nFlags, ptDevice);
        break;
    case 4:
        ArcStartPoint(s, nFlags, ptDevice);
        break;
    case 6:
        FinishArcFigure(s, nFlags, ptDevice);
        break;
    default:
        break;
    }
}

void CFOPCanvasCore::UpStepEllipticArc(UINT nFlags, const CPoint& ptDevice, const CPoint&)
{
    if (ActionState >= 66 && ActionState <= 72)
        ArcToolRelease(nFlags, ptDevice);
}

void CFOPCanvasCore::UpStepPieChord(UINT nFlags, const CPoint& ptDevice, const CPoint&)
{
    if (ActionState >= 73 && ActionState <= 86)
        ArcToolRelease(nFlags, ptDevice);
}
