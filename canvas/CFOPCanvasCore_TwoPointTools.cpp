// The two-point drawing tools: line and cross line, the four dimension
// lines, the four callouts and the arc line. A press, a drag and the
// release make the shape from the press point and the release point; a
// click without a drag makes nothing. The line's rubber band (the other
// figures' are in CFOPCanvasCore_ShapeBands.cpp), the Shift constraint
// onto horizontal, vertical and diagonal lines, and the creation shared
// with the CAD-mode second click.
#include <cmath>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

const UINT kCursorSnap = 29002;

BOOL IsCadTwoPoint()
{
    return gfxData.m_bCADDrawing;
}

// The armed state of the family that nState belongs to.
int TwoPointArmed(int nState)
{
    return 54 + (nState - 54) / 3 * 3;
}

// The pointer kept on the page when the model asks for it.
CPoint BandClamp(CFOPCanvasCore& c, const CPoint& point)
{
    CPoint lp = point;
    c.FODPtoLP(&lp, 1);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &lp, 1);
    c.FOLPtoDP(&lp, 1);
    return lp;
}

} // namespace

// ---- Arming

void CFOPCanvasCore::OnFOPFoDrawLine()
{
    ArmDrawingTool(54, 24, 28344);
}

void CFOPCanvasCore::OnFOPFoDrawCrossLine()
{
    ArmDrawingTool(54, 39, 28344);
    ConstrainDrawing = 1;
}

void CFOPCanvasCore::OnFOPFoDrawDimLine()
{
    ArmDrawingTool(57, 41, 29004);
}

void CFOPCanvasCore::OnFOPFoDrawHorzDimline()
{
    ArmDrawingTool(57, 201, 29004);
}

void CFOPCanvasCore::OnFOPFoDrawVertDimline()
{
    ArmDrawingTool(57, 202, 29004);
}

void CFOPCanvasCore::OnFOPFoDrawRadiusDimline()
{
    ArmDrawingTool(57, 203, 29004);
}

void CFOPCanvasCore::OnFOPFoDrawCaptionline()
{
    ArmDrawingTool(60, 84, 29258);
}

void CFOPCanvasCore::OnFOPFoDrawRectCallout()
{
    ArmDrawingTool(60, 86, 29258);
}

void CFOPCanvasCore::OnFOPFoDrawRoundCallout()
{
    ArmDrawingTool(60, 85, 29258);
}

void CFOPCanvasCore::OnFOPFoDrawCloudCallout()
{
    ArmDrawingTool(60, 87, 29258);
}

void CFOPCanvasCore::OnFOPFoDrawArcLine()
{
    ArmDrawingTool(63, 47, 29176);
}

// ---- Constraint

void CFOPCanvasCore::MakeUpRight(POINT* pFirst, POINT* pSecond)
{
    if (!pFirst || !pSecond)
        return;
    CPoint p = *pSecond;
    CFODrawHelper::MakeLargeUpRight(CPoint(*pFirst), p, 1);
    *pSecond = p;
}

// ---- Rubber band

void CFOPCanvasCore::OnDrawTrackLine(CPoint point)
{
    LastMousePoint = point;
    const BOOL bCad = IsCadTwoPoint();
    // In CAD mode the line starts at the first fixed point.
    if (bCad && ClickPoints.GetSize() > 0) {
        CPoint s = ClickPoints[0];
        FOLPtoDP(&s, 1);
        PressPoint = s;
    }
    const CPoint b = BandClamp(*this, point);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (!bCad || ClickPoints.GetSize() > 0) {
        POINT pts[2] = {PressPoint, b};
        VxDraw()->GDIPolyline(&dc, pts, 2);
    }
    ClearTrackLineDC(&dc);
}

// ---- Mouse move

void CFOPCanvasCore::TwoPointFirstMove(int nState, BOOL bCadStart)
{
    CFODataModel* pModel = m_pCurrentModel;
    LimitDrawShapeTrackPoint(&PressLogPoint, &PressLogPoint, 1);
    CPoint lp = PressPoint;
    FODPtoLP(&lp, 1);
    LimitDrawShapeTrackPoint(&PressLogPoint, &lp, 1);
    FOLPtoDP(&lp, 1);
    PressPoint = lp;

    BOOL bSnapped = FALSE;
    CPoint out;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, PressLogPoint, TRUE)) {
        PressLogPoint = out;
        bSnapped = TRUE;
    } else if (pModel && pModel->IsGrid()) {
        PressLogPoint = FindCloseGridPoint(PressLogPoint);
        bSnapped = TRUE;
    }
    if (bSnapped || (bCadStart && IsCadTwoPoint())) {
        CPoint dp = PressLogPoint;
        FOLPtoDP(&dp, 1);
        PressPoint = dp;
    }
    PrepareMouseCapture();
    BandAt(nState, PressPoint);
}

void CFOPCanvasCore::TwoPointDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint dp = ptDevice, lp = ptLogical;
    BOOL bSnapped = FALSE;
    if (m_bPickNearest && pModel) {
        CPoint out;
        if (pModel->PickNearestPoint(m_listSelectShapes, out, lp, TRUE) ||
            PickNearestPointNew(PressLogPoint, out, lp)) {
            lp = out;
            dp = out;
            FOLPtoDP(&dp, 1);
            MoveGlueMark(lp, TRUE);
            FOSetCursor(kCursorSnap);
            bSnapped = TRUE;
        }
    }
    if (!bSnapped) {
        EraseGlueSpot();
        FOSetCursor(m_nDrawingCursorId);
        if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
            lp = FindCloseGridPoint(lp);
            dp = lp;
            FOLPtoDP(&dp, 1);
        }
    }
    DrawToolBand(nState, LastMousePoint);
    if ((nFlags & MK_SHIFT) || ConstrainDrawing)
        MakeUpRight(&PressPoint, &dp);
    BandAt(nState, dp);
    ChangeMousePosString(int(lp.x), int(lp.y));
}

void CFOPCanvasCore::MoveStepTwoPointTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 54 || s > 65)
        return;
    const int nArmed = TwoPointArmed(s);
    if (s == nArmed) {
        ToolArmedHover(ptLogical);
        return;
    }
    if (s == nArmed + 1) {
        TwoPointFirstMove(s, TRUE);
        ActionState = nArmed + 2;
    }
    TwoPointDrag(ActionState, nFlags, ptDevice, ptLogical);
    MoveAutoScroll = TRUE;
}

// ---- Release

void CFOPCanvasCore::TwoPointRelease(int nArmed, UINT nFlags, const CPoint& ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    EraseGlueSpot();
    StopMouseCapture();
    DrawToolBand(nArmed + 2, LastMousePoint);
    CPoint p = ptDevice;
    if ((nFlags & MK_SHIFT) || ConstrainDrawing)
        MakeUpRight(&PressPoint, &p);
    const CPoint start = PressLogPoint;
    CPoint end = p;
    FODPtoLP(&end, 1);
    if (pModel) {
        BOOL bSnapped = FALSE;
        if (m_bPickNearest) {
            CPoint out;
            if (pModel->PickNearestPoint(m_listSelectShapes, out, end, TRUE) || PickNearestPointNew(start, out, end)) {
                end = out;
                bSnapped = TRUE;
            }
        }
        if (!bSnapped && pModel->IsGrid())
            end = FindCloseGridPoint(end);
    }
    FinishTwoPointShape(nArmed, start, end);
}

void CFOPCanvasCore::UpStepTwoPointTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 54 || s > 65)
        return;
    const int nArmed = TwoPointArmed(s);
    if (s == nArmed || IsCadTwoPoint())
        return;
    if (s == nArmed + 1) {
        StopMouseCapture();
        ActionState = nArmed;
        return;
    }
    TwoPointRelease(nArmed, nFlags, ptDevice);
}

// ---- Creation

void CFOPCanvasCore::FinishTwoPointShape(int nArmed, const CPoint& ptStart, const CPoint& ptEnd)
{
    CFODataModel* pModel = m_pCurrentModel;
    const int nType = CurrentDrawType;
    const CPoint start = ptStart, end = ptEnd;
    // A length the tools give in pixels of the default mapping, in the
    // canvas's own units.
    auto mapLength = [this, pModel](long nValue) {
        if (GetCurMapMode() == MM_ANISOTROPIC)
            return nValue;
        double d = double(nValue);
        pModel->ConvertToMapLogWithoutUIScale(FieldUnit(8), d, FALSE);
        return long(CFODrawHelper::RoundValue(d));
    };
    if (pModel) {
        switch (nArmed) {
        case 54: {
            CArray<CPoint, CPoint> pts;
            pts.Add(start);
            pts.Add(end);
            if (!(m_bFreeFormDrawing && DoFreeFormJoin(start, end, 0, &pts, 0, nullptr))) {
                POINT line[2] = {start, end};
                if (nType == 25)
                    pModel->AddLineShape(24, line, 2, 1);
                else if (nType == 39)
                    pModel->AddLineShape(24, line, 2, 0);
                else
                    pModel->AddLineShape(UINT(nType), line, 2, 0);
            }
            break;
        }
        case 57: {
            long nOffset = mapLength(40);
            if (GetCanvasAxisDirection() == -1 && nType != 203)
                nOffset = -nOffset;
            pModel->AddDimLineShape(UINT(nType), end, start, nOffset, 1);
            break;
        }
        case 60:
            pModel->AddCalloutShape(UINT(nType), end, start, mapLength(50), mapLength(25), 1);
            break;
        case 63: {
            long nBulge = CFODrawHelper::RoundValue(0.25 * CFODrawHelper::Distance(start, end));
            if (GetCanvasAxisDirection() == -1)
                nBulge = -nBulge;
            if (!(m_bFreeFormDrawing && DoFreeFormJoin(start, end, 1, nullptr, nBulge, nullptr)))
                pModel->AddArcLineShape(UINT(nType), end, start, nBulge, 0);
            break;
        }
        case 87: {
            // A connector that leaves the start and reaches the end
            // horizontally.
            CArray<CPoint, CPoint> pts;
            const long xm = (start.x + end.x) / 2;
            pts.Add(start);
            pts.Add(CPoint(xm, start.y));
            pts.Add(CPoint(xm, end.y));
            pts.Add(end);
            if (!(m_bFreeFormDrawing && DoFreeFormJoin(start, end, 2, &pts, 0, nullptr)))
                pModel->AddBezierShape(nType == 36 ? 28 : UINT(nType), &pts, 1);
            break;
        }
        default:
            break;
        }
    }

    if (gfxData.m_bContinueDraw) {
        ActionState = nArmed;
        if (nArmed == 54 || nArmed == 63 || nArmed == 87)
            CurrentDrawType = nType;
    } else {
        EndToolToSelect();
    }
}
