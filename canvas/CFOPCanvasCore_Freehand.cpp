// The arrow bezier and the free-hand lines. The arrow bezier is drawn like
// a two-point line and becomes a cubic connector with an end arrow; the
// free-hand tools keep the mouse path, thinned to points at least 15
// logical units apart, and the model smooths them into a path. An open
// free-hand line may join the path it starts or ends on.
#include <cstdlib>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

const UINT kCursorFreehand = 28285;
// Points closer than this on both axes are not kept.
const long kFreehandStep = 15;
// A closed line's last point must stand further off its predecessor.
const double kClosedReleaseGap = 8.0;

// The host window keeps the mouse while the stroke goes on.
void HoldFreehandCapture(CFOPCanvasCore& c)
{
    CWnd* pWnd = c.CanvasWnd();
    const HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd && ::IsWindow(hWnd) && ::GetCapture() != hWnd)
        ::SetCapture(hWnd);
}

} // namespace

// ---- The arrow bezier's rubber band

void CFOPCanvasCore::OnDrawBezierTrackLine(CPoint point)
{
    LastMousePoint = point;
    const BOOL bCad = gfxData.m_bCADDrawing;
    if (bCad && ClickPoints.GetSize() > 0) {
        CPoint s = ClickPoints[0];
        FOLPtoDP(&s, 1);
        PressPoint = s;
    }
    CPoint b = point;
    FODPtoLP(&b, 1);
    LimitDrawShapeTrackPoint(&PressLogPoint, &b, 1);
    FOLPtoDP(&b, 1);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (!bCad || ClickPoints.GetSize() > 0) {
        // Leaves the start and enters the pointer horizontally.
        const CPoint a = PressPoint;
        const long xm = (a.x + b.x) / 2;
        POINT pts[4] = {a, {xm, a.y}, {xm, b.y}, b};
        VxDraw()->GDIPolyBezier(&dc, pts, 4);
    }
    ClearTrackLineDC(&dc);
}

// ---- Points kept by the free-hand tools

BOOL CFOPCanvasCore::KeepFreehandPoint(const CPoint& pt, BOOL bClosed) const
{
    const int n = ClickPoints.GetSize();
    if (n == 0)
        return TRUE;
    if (!bClosed) {
        const CPoint& last = ClickPoints[n - 1];
        return std::labs(pt.x - last.x) >= kFreehandStep || std::labs(pt.y - last.y) >= kFreehandStep;
    }
    for (int i = 0; i < n; i++) {
        const CPoint& k = ClickPoints[i];
        if (pt == k)
            return FALSE;
        if (pt.x >= k.x - kFreehandStep && pt.x < k.x + kFreehandStep && pt.y >= k.y - kFreehandStep &&
            pt.y < k.y + kFreehandStep)
            return FALSE;
    }
    return TRUE;
}

// ---- Mouse move

void CFOPCanvasCore::MoveStepFreehand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 87:
        ToolArmedHover(ptLogical);
        break;
    case 88:
        TwoPointFirstMove(88, FALSE);
        ActionState = 89;
        TwoPointDrag(89, nFlags, ptDevice, ptLogical);
        break;
    case 89:
        TwoPointDrag(89, nFlags, ptDevice, ptLogical);
        break;
    case 90:
    case 92:
        FOSetCursor(kCursorFreehand);
        break;
    case 91:
    case 93: {
        const BOOL bClosed = ActionState == 93;
        HoldFreehandCapture(*this);
        FOSetCursor(kCursorFreehand);
        if (bClosed)
            OnDrawTrackPolygon(FreehandLastPoint);
        else
            OnDrawTrackPolyLine(FreehandLastPoint);
        CPoint dp = ptDevice;
        const int n = ClickPoints.GetSize();
        if (((nFlags & MK_SHIFT) || ConstrainDrawing) && n > 0) {
            CPoint last = ClickPoints[n - 1];
            FOLPtoDP(&last, 1);
            MakeUpRight(&last, &dp);
        }
        CPoint lp = dp;
        FODPtoLP(&lp, 1);
        if (KeepFreehandPoint(lp, bClosed))
            ClickPoints.Add(lp);
        if (bClosed)
            OnDrawTrackPolygon(dp);
        else
            OnDrawTrackPolyLine(dp);
        LastMousePoint = dp;
        FreehandLastPoint = dp;
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        break;
    }
    default:
        break;
    }
}

// ---- Release

void CFOPCanvasCore::UpStepFreehand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    switch (ActionState) {
    case 88:
        if (!gfxData.m_bCADDrawing) {
            StopMouseCapture();
            ActionState = 87;
        }
        return;
    case 89:
        if (!gfxData.m_bCADDrawing)
            TwoPointRelease(87, nFlags, ptDevice);
        return;
    case 91:
    case 93:
        break;
    default:
        return;
    }

    const BOOL bClosed = ActionState == 93;
    const int nArmed = bClosed ? 92 : 90;
    HoldFreehandCapture(*this);
    CPoint lp = ptLogical;
    if (pModel) {
        CPoint out;
        if (m_bPickNearest && pModel->PickNearestPoint(m_listSelectShapes, out, lp, TRUE))
            lp = out;
        else if (bClosed && pModel->IsGrid() && (nFlags & MK_CONTROL))
            lp = FindCloseGridPoint(lp);
    }
    if (bClosed)
        OnDrawTrackPolygon(LastMousePoint);
    else
        OnDrawTrackPolyLine(LastMousePoint);
    const int n = ClickPoints.GetSize();
    if (((nFlags & MK_SHIFT) || ConstrainDrawing) && n > 0) {
        CPoint last = ClickPoints[n - 1];
        FOLPtoDP(&last, 1);
        CPoint dp = ptDevice;
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    if (!bClosed) {
        if (KeepFreehandPoint(lp, FALSE))
            ClickPoints.Add(lp);
    } else if (n == 0 || CFODrawHelper::Distance(lp, ClickPoints[n - 1]) > kClosedReleaseGap) {
        ClickPoints.Add(lp);
    }
    StopMouseCapture();

    if (ClickPoints.GetSize() < 2) {
        // Too short to be a line: the tool stays armed for the next stroke.
        ClickPoints.RemoveAll();
        ActionState = nArmed;
        return;
    }

    const int nType = CurrentDrawType;
    if (pModel) {
        if (bClosed) {
            pModel->AddPolygonShape(UINT(nType), &ClickPoints);
        } else {
            const int nLast = ClickPoints.GetSize() - 1;
            if (!(m_bFreeFormDrawing &&
                  DoFreeFormJoin(ClickPoints[0], ClickPoints[nLast], 0, &ClickPoints, 0, nullptr)))
                pModel->AddFreeLineShape(UINT(nType), &ClickPoints, 0);
        }
    }
    ClickPoints.RemoveAll();
    if (gfxData.m_bContinueDraw) {
        ActionState = nArmed;
        CurrentDrawType = nType;
    } else {
        EndToolToSelect();
    }
}
