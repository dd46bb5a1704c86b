// The drawing tools on press: the first point every tool records, the
// second click of the two-click tools in CAD drawing mode, the multi-point
// tools that collect their points click by click, and the free-form join
// that merges a new line into the shape it touches.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CFileDialog.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

BOOL IsCadTools()
{
    return gfxData.m_bCADDrawing;
}

BOOL ConstrainedTools(UINT nFlags, int nConstrain)
{
    return (nFlags & MK_SHIFT) || nConstrain;
}

// The point two thirds of the way from a to b, in integer thirds.
CPoint TwoThirds(const CPoint& a, const CPoint& b)
{
    return CPoint(a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3);
}

} // namespace

// ---- Rubber bands and snapping

void CFOPCanvasCore::DrawToolBand(int nState, const CPoint& ptDevice)
{
    const CPoint p = ptDevice;
    if (nState >= 18 && nState <= 20)
        OnDrawTrackEllipse(p);
    else if ((nState >= 23 && nState <= 25) || (nState >= 51 && nState <= 53))
        OnDrawTrackRect(p);
    else if (nState >= 48 && nState <= 50)
        OnDrawTrackRoundRect(p);
    else if (nState >= 54 && nState <= 56)
        OnDrawTrackLine(p);
    else if (nState >= 57 && nState <= 59)
        OnDrawTrackDimLine(p);
    else if (nState >= 60 && nState <= 62)
        OnDrawTrackCapLine(p);
    else if (nState >= 63 && nState <= 65)
        OnDrawTrackArcLine(p);
    else if (nState >= 66 && nState <= 69)
        OnDrawTrackArc2(p);
    else if (nState >= 73 && nState <= 79)
        OnDrawTrackPie(p);
    else if (nState >= 80 && nState <= 86)
        OnDrawTrackChord(p);
    else if (nState >= 87 && nState <= 89)
        OnDrawBezierTrackLine(p);
    else if (nState >= 94 && nState <= 96)
        OnDrawTrackPolyLine(p);
    else if (nState >= 97 && nState <= 99)
        OnDrawTrackPolygon(p);
    else if (nState >= 100 && nState <= 102)
        OnDrawTrackBezier(p);
    else if (nState >= 103 && nState <= 105)
        OnDrawTrackCloseBezier(p);
    else if (nState >= 157 && nState <= 159)
        OnDrawTrackSplineLine(p);
    else if (nState == 162 || nState == 163)
        OnDrawTrackSplineLine2(p);
    else if (nState >= 109 && nState <= 111)
        OnDrawTrackLinkLine(p, UINT(CurrentDrawType));
}

BOOL CFOPCanvasCore::SnapClickPoint(CPoint& lp, UINT nFlags, BOOL bGridNeedsCtrl)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    if (m_bPickNearest) {
        CPoint out;
        if (pModel->PickNearestPoint(m_listSelectShapes, out, lp, TRUE)) {
            lp = out;
            return TRUE;
        }
    }
    if (pModel->IsGrid() && (!bGridNeedsCtrl || (nFlags & MK_CONTROL))) {
        lp = FindCloseGridPoint(lp);
        return TRUE;
    }
    return FALSE;
}

// A click in logical units, snapped, and where its feedback goes.
void CFOPCanvasCore::SnapPress(const CPoint& point, UINT nFlags, BOOL bGridNeedsCtrl, CPoint& lp, CPoint& dp)
{
    lp = point;
    FODPtoLP(&lp, 1);
    dp = point;
    if (SnapClickPoint(lp, nFlags, bGridNeedsCtrl)) {
        dp = lp;
        FOLPtoDP(&dp, 1);
    }
}

void CFOPCanvasCore::BandAt(int nState, const CPoint& dp)
{
    DrawToolBand(nState, dp);
    LastMousePoint = dp;
}

// ---- First points

void CFOPCanvasCore::FirstPointPress(int nState, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!IsCadTools()) {
        CPoint out;
        if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, PressLogPoint, TRUE))
            PressLogPoint = out;
        ActionState = nState + 1;
        return;
    }
    CPoint lp, dp;
    SnapPress(point, 0, FALSE, lp, dp);
    ClickPoints.RemoveAll();
    ClickPoints.Add(lp);
    BandAt(nState, dp);
    ActionState = nState + 1;
}

// ---- Second clicks of the rectangle tools

void CFOPCanvasCore::RectToolSecondClick(int nState, UINT nFlags, CPoint point)
{
    CPoint p = point;
    StopMouseCapture();
    DrawToolBand(nState, LastMousePoint);
    EraseGlueSpot();
    if (ConstrainedTools(nFlags, ConstrainDrawing))
        OffsetSamePoint(&p);
    const CPoint start = ClickPoints.GetSize() > 0 ? ClickPoints[0] : PressLogPoint;
    // The second click makes the shape as a release after a drag would,
    // without opening a new text shape's editor.
    BoxToolCreate(nState, BoxToolDragRect(nState, start, p), FALSE, FALSE);
}

// ---- Second clicks of the line-like tools

void CFOPCanvasCore::LineToolSecondClick(int nState, UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint p = point;
    EraseGlueSpot();
    StopMouseCapture();
    DrawToolBand(nState, LastMousePoint);
    const int nClicks = ClickPoints.GetSize();
    CPoint start = nClicks > 0 ? ClickPoints[nClicks - 1] : PressLogPoint;
    if (ConstrainedTools(nFlags, ConstrainDrawing)) {
        CPoint first = start;
        FOLPtoDP(&first, 1);
        MakeUpRight(&first, &p);
    }
    CPoint end = p;
    FODPtoLP(&end, 1);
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

    FinishTwoPointShape(nState, start, end);
}

// ---- Free-form join

BOOL CFOPCanvasCore::DoFreeFormJoin(const CPoint& a, const CPoint& b, int nConnect, CArray<CPoint, CPoint>* pPoints,
                                    long nBulge, const FOPSimplePolygon* pPoly)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !m_bFreeFormDrawing)
        return FALSE;
    int nSpot = -1;
    CFODrawShape* s1 = pModel->GetNearestPtShape(a, nullptr);
    CFODrawShape* s2 = nullptr;
    if (!s1) {
        s1 = pModel->GetNearestPtShape(b, nullptr);
    } else {
        s2 = pModel->GetNearestPtShapeExt(b, nSpot, nullptr);
        if (s2 == s1)
            s2 = nullptr;
    }
    if (!s1)
        return FALSE;

    // The shapes stay alive through their conversion.
    s1->AddRef();
    if (s2)
        s2->AddRef();
    CFODrawShape* pTarget = nullptr;
    CFODrawShape* pPartner = nullptr;
    auto convert = [this](CFOCanvasShapeList& list) {
        const BOOL bOld = LockUpdate(TRUE);
        ConvertShapesForConnect(list);
        LockUpdate(bOld);
    };
    if (!dynamic_cast<CFOPathShape*>(s1)) {
        CFOCanvasShapeList list;
        list.AddTail(s1);
        const BOOL bConvertS2 = s2 && !dynamic_cast<CFOPathShape*>(s2);
        if (bConvertS2)
            list.AddTail(s2);
        convert(list);
        pTarget = GetCurrentSelectShape();
        CFODrawShape* pSecond = bConvertS2 ? GetSecondSelectShape() : nullptr;
        pPartner = pSecond ? pSecond : s2;
    } else {
        pTarget = s1;
        pPartner = s2;
        if (s2 && !dynamic_cast<CFOPathShape*>(s2)) {
            CFOCanvasShapeList list;
            list.AddTail(s2);
            convert(list);
            if (CFODrawShape* pSel = GetCurrentSelectShape())
                pPartner = pSel;
        }
    }

    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pTarget);
    BOOL bJoined = FALSE;
    if (pPath) {
        pPath->AddRef();
        CFOGeoAction* pAction = new CFOGeoAction(pModel, pPath);
        const BOOL bClosable = pPath->IsClosePossible(a, b);
        switch (nConnect) {
        case 0:
            pPath->ConnectLines(pPoints);
            break;
        case 1:
            pPath->ConnectArcLine(a, b, nBulge);
            break;
        case 2:
            pPath->ConnectBezierLine(pPoints);
            break;
        default:
            if (pPoly)
                pPath->ConnectPolygon(*pPoly);
            break;
        }
        if (bClosable) {
            pPath->SetType(5);
            pPath->DoCloseShapeNew(1, 0);
        }
        m_listPathMarks.Clear();
        pAction->m_pNewGeoData = pPath->GetGeoData();
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
        if (pPartner && pPartner != pPath) {
            // The size-spot action works on the picked shape.
            HoldShape(PickedShape, pPartner);
            EditSpotShape = pPartner;
            DoSizeSpotAction(nSpot, CPoint(0, 0));
        }
        pPath->Release();
        bJoined = TRUE;
    }
    if (s2)
        s2->Release();
    s1->Release();
    return bJoined;
}

// ---- Multi-point tools

void CFOPCanvasCore::MultiPointFirstPress(int nState, UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, FALSE, lp, dp);
    ClickPoints.RemoveAll();
    ClickPoints.Add(lp);
    BandAt(nState, dp);
    ActionState = nState + 1;
}

void CFOPCanvasCore::ArcSecondPoint(int nState, UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, TRUE, lp, dp);
    DrawToolBand(nState, LastMousePoint);
    if (ConstrainedTools(nFlags, ConstrainDrawing)) {
        OffsetSamePoint(&dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    ClickPoints.Add(lp);
    ActionState = nState + 1;
    EraseGlueSpot();
}

void CFOPCanvasCore::FreehandPress(int nState, UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, FALSE, lp, dp);
    ClickPoints.RemoveAll();
    ClickPoints.Add(lp);
    FOSetCursor(28285);
    PrepareMouseCapture();
    ActionState = nState + 1;
    FreehandLastPoint = dp;
}

BOOL CFOPCanvasCore::PolyPointPress(int nState, UINT nFlags, CPoint point, BOOL bFinishable)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, FALSE, lp, dp);
    const int nType = CurrentDrawType;

    if (bFinishable && ClickPoints.GetSize() >= 2 && CFODrawHelper::CheckTwoPoints(lp, ClickPoints[0])) {
        // Back on the first point: the figure ends as by a double click.
        ClickPoints.Add(ClickPoints[0]);
        FinishMultiPointFigure(nState);
        return FALSE;
    }

    if (nState == 102 && ClickPoints.GetSize() == 1 && nType == 28)
        ClickPoints.Add(CPoint(CFODrawHelper::GetCenterPoint(ClickPoints[0], lp)));
    DrawToolBand(nState, LastMousePoint);
    if (ConstrainedTools(nFlags, ConstrainDrawing) && ClickPoints.GetSize() > 0) {
        CPoint last = ClickPoints[ClickPoints.GetSize() - 1];
        FOLPtoDP(&last, 1);
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    ClickPoints.Add(lp);
    BandAt(nState, dp);
    return TRUE;
}

void CFOPCanvasCore::CompleteLastCubic(CArray<CPoint, CPoint>& pts)
{
    const int n = pts.GetSize();
    if (n < 2)
        return;
    switch ((n - 1) % 3) {
    case 2: {
        if (n < 3)
            return;
        const CPoint c = pts[n - 3], b = pts[n - 2], a = pts[n - 1];
        const CPoint b2(c.x + 2 * (b.x - c.x) / 3, c.y + 2 * (b.y - c.y) / 3);
        const CPoint a2(b.x + 2 * (a.x - b.x) / 3, b.y + 2 * (a.y - b.y) / 3);
        pts[n - 2] = b2;
        pts[n - 1] = a2;
        pts.Add(a);
        break;
    }
    case 1: {
        const CPoint b = pts[n - 2], a = pts[n - 1];
        if (CFODrawHelper::Distance(a, b) <= 10.0)
            return;
        pts[n - 1] = CPoint(b.x + (a.x - b.x) / 4, b.y + (a.y - b.y) / 4);
        pts.Add(CPoint(b.x + 3 * (a.x - b.x) / 4, b.y + 3 * (a.y - b.y) / 4));
        pts.Add(a);
        break;
    }
    default:
        break;
    }
}

// ---- Path tools

void CFOPCanvasCore::AppendPathPoint(FOPSimplePolygon& poly, const CPoint& pt, int nFlag)
{
    poly.Insert(65535, FOPPoint(pt), FOPSimplePolyFlags(nFlag));
    poly.SetCurrentPoint(FOPPoint(pt));
}

void CFOPCanvasCore::PathFirstPress(UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, FALSE, lp, dp);
    delete PathPolygon;
    PathPolygon = new FOPSimplePolygon;
    PathPolygon->MoveFirstTo(lp);
    BandAt(157, dp);
    CurveStepPending = 0;
    ActionState = 158;
}

BOOL CFOPCanvasCore::PathNearStart(const CPoint& lp) const
{
    return PathPolygon && PathPolygon->GetPointCount() >= 2 &&
           CFODrawHelper::CheckTwoPoints(lp, CPoint((*PathPolygon)[0]));
}

void CFOPCanvasCore::FinishPath(int nState)
{
    StopMouseCapture();
    // The curve press erased its band already.
    if (nState != 163)
        DrawToolBand(nState, LastMousePoint);
    EraseGlueSpot();
    // Ended on its first point: a closed outline whatever the tool.
    CreatePenFigure(CurrentDrawType, FOP_KIND_FREE_CLOSED);
}

BOOL CFOPCanvasCore::PathLinePress(UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, FALSE, lp, dp);
    if (!PathPolygon)
        return TRUE;
    if (PathNearStart(lp)) {
        AppendPathPoint(*PathPolygon, CPoint((*PathPolygon)[0]), 0);
        FinishPath(159);
        return FALSE;
    }
    DrawToolBand(159, LastMousePoint);
    if (ConstrainedTools(nFlags, ConstrainDrawing)) {
        CPoint last((*PathPolygon)[PathPolygon->GetPointCount() - 1]);
        FOLPtoDP(&last, 1);
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    AppendPathPoint(*PathPolygon, lp, 0);
    CurveStepPending = 0;
    BandAt(159, dp);
    return TRUE;
}

BOOL CFOPCanvasCore::PathCurvePress(UINT nFlags, CPoint point)
{
    CPoint lp, dp;
    SnapPress(point, nFlags, TRUE, lp, dp);
    if (!PathPolygon || PathPolygon->GetPointCount() < 2)
        return TRUE;
    OnDrawTrackSplineLine2(LastMousePoint);
    EraseGlueSpot();
    FOPSimplePolygon& poly = *PathPolygon;
    if (ConstrainedTools(nFlags, ConstrainDrawing)) {
        CPoint last(poly[poly.GetPointCount() - 1]);
        FOLPtoDP(&last, 1);
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    const int n = poly.GetPointCount();
    const int iM = n - 2, iL = n - 1;
    const CPoint M(poly[iM]), L(poly[iL]);
    const CPoint Q1 = TwoThirds(M, L), Q2 = TwoThirds(L, lp);
    const BOOL bFinish = PathNearStart(lp);
    if (bFinish || !CurveStepPending) {
        AppendPathPoint(poly, lp, 0);
        poly.SetPointAt(iL, FOPPoint(Q1));
        poly.SetPointAt(iL + 1, FOPPoint(Q2));
        poly.SetFlagAt(iM, 1);
        poly.SetFlagAt(iL, 2);
        poly.SetFlagAt(iL + 1, 2);
        if (bFinish) {
            // The last curve ends where the outline began.
            poly.SetFlagAt(0, 1);
            AppendPathPoint(poly, CPoint(poly[0]), 1);
            CurveStepPending = 0;
            FinishPath(163);
            return FALSE;
        }
        AppendPathPoint(poly, lp, 0);
    } else {
        AppendPathPoint(poly, lp, 0);
    }
    CurveStepPending = 0;
    ActionState = 158;
    return TRUE;
}

// ---- Dialogs of the rectangle tool

BOOL CFOPCanvasCore::DoImageFileDialog(CString& strPath)
{
    CString strFilter;
    strFilter.LoadString(IDS_FO_IMAGE_FILTER);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter, m_pCanvasWnd);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPathName();
    return TRUE;
}
