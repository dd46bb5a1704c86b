// The double click that ends a multi-point figure: the rubber band and the
// snap mark go, a figure of at least two points becomes a shape through the
// model (or joins the path it touches), and the tool stays armed with
// continue-draw or returns to select mode. Too few points create nothing
// and leave the tool armed.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPathShape.h"

void CFOPCanvasCore::DblClkFinishTool(UINT nFlags, const CPoint& ptDevice)
{
    switch (ActionState) {
    case 90:
    case 91:
    case 92:
    case 93:
        FinishFreeLine(ActionState);
        break;
    case 96:
    case 99:
    case 102:
    case 105:
        FinishMultiPointFigure(ActionState);
        break;
    case 158:
    case 159:
    case 163:
        FinishPenFigure(ActionState);
        break;
    case 111:
        FinishLinkTool(nFlags, ptDevice);
        break;
    default:
        // Armed and first-point states have no figure to end.
        break;
    }
}

void CFOPCanvasCore::FinishFreeLine(int nState)
{
    StopMouseCapture();
    // Two points or more: the release has made the line already.
    if (ClickPoints.GetSize() >= 2)
        return;
    EraseGlueSpot();
    ClickPoints.RemoveAll();
    ActionState = nState <= 91 ? 90 : 92;
    FOPInvalidate(0, 0, 1);
}

void CFOPCanvasCore::FinishMultiPointFigure(int nState)
{
    CFODataModel* pModel = m_pCurrentModel;
    const int nType = CurrentDrawType;
    const int nArmed = nState - 2;
    const BOOL bCurve = nState == 102 || nState == 105;
    StopMouseCapture();

    // Loose points after the last anchor become a whole cubic segment; the
    // extended beziers keep their points as clicked.
    if (nState == 105 || (nState == 102 && !((nType == 232 || nType == 273) && ClickPoints.GetSize() >= 2)))
        CompleteLastCubic(ClickPoints);

    DrawToolBand(nState, LastMousePoint);
    EraseGlueSpot();
    const int n = ClickPoints.GetSize();
    if (n < 2) {
        ClickPoints.RemoveAll();
        ActionState = nArmed;
    } else {
        const CPoint first = ClickPoints[0], last = ClickPoints[n - 1];
        BOOL bJoined = FALSE;
        if (m_bFreeFormDrawing && (nState == 96 || nState == 102))
            bJoined = DoFreeFormJoin(first, last, nState == 96 ? 0 : 2, &ClickPoints, 0, nullptr);
        if (!bJoined && pModel) {
            switch (nState) {
            case 96:
                pModel->AddPolylineShape(UINT(nType), &ClickPoints, 0);
                break;
            case 99:
                pModel->AddPolygonShape(UINT(nType), &ClickPoints);
                break;
            case 102:
                pModel->AddBezierShape(UINT(nType), &ClickPoints, 0);
                break;
            default:
                pModel->AddCloseBezierShape(UINT(nType), &ClickPoints);
                break;
            }
        }
        if (gfxData.m_bContinueDraw) {
            if (bCurve)
                InvalidateRectExtend(TrackBoundsRect);
            ClickPoints.RemoveAll();
            ActionState = nArmed;
            CurrentDrawType = nType;
        } else {
            EndToolToSelect();
        }
    }

    // The curve bands were drawn from points the completion has moved, so
    // erasing them again cannot take them all off: the area they touched
    // is redrawn instead.
    if (bCurve) {
        if (ClickPoints.GetSize() > 0)
            InvalidateRectExtend(TrackBoundsRect);
        TrackBoundsRect.SetRectEmpty();
    }
}

void CFOPCanvasCore::FinishPenFigure(int nState)
{
    const int nType = CurrentDrawType;
    StopMouseCapture();
    const int n = PathPolygon ? PathPolygon->GetPointCount() : 0;
    if (nState == 159)
        OnDrawTrackSplineLine(LastMousePoint);
    else
        OnDrawTrackSplineLine2(LastMousePoint);
    EraseGlueSpot();
    if (n < 2) {
        // The path stays until the next press in 157 starts a new one.
        ActionState = 157;
        return;
    }
    CreatePenFigure(nType, nType == 27 ? FOP_KIND_FREE_CLOSED : FOP_KIND_FREE_OPEN);
}

void CFOPCanvasCore::CreatePenFigure(int nType, int nKind)
{
    CFODataModel* pModel = m_pCurrentModel;
    const FOPSimplePolygon& path = *PathPolygon;
    const CPoint first(path[0]), last(path[path.GetPointCount() - 1]);
    BOOL bJoined = FALSE;
    if (m_bFreeFormDrawing)
        bJoined = DoFreeFormJoin(first, last, 3, nullptr, 0, PathPolygon);
    if (!bJoined && pModel) {
        FOPSimpleCompositePolygon poly(16, 16);
        poly.Insert(path, 0xFFFF);
        pModel->AddPathShape(UINT(nType), FOPShapeKind(nKind), poly);
    }
    ReArmPointTool(157, nType);
}

void CFOPCanvasCore::FinishLinkTool(UINT nFlags, const CPoint& ptDevice)
{
    HoldPort(HoverPort, nullptr);
    CRect rc(0, 0, 0, 0);
    if (m_pTrackLinkShape)
        rc = CFODrawHelper::GetBoundRect(&ClickPoints);
    DoLinkShape(nFlags, ptDevice);
    if (!rc.IsRectEmpty())
        FOPInvalidate(1, 0, 1);
}
