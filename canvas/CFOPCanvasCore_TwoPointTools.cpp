// The two-point drawing tools: line and cross line, the four dimension
// lines, the four callouts and the arc line. A press, a drag and the
// release make the shape from the press point and the release point; a
// click without a drag makes nothing. Their rubber bands, the Shift
// constraint onto horizontal, vertical and diagonal lines, and the
// creation shared with the CAD-mode second click.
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

// Where the figures start: the press point, or in CAD mode the last click
// (device units).
CPoint BandStart(CFOPCanvasCore& c)
{
    if (IsCadTwoPoint() && c.ClickPoints.GetSize() > 0) {
        CPoint pt = c.ClickPoints[c.ClickPoints.GetSize() - 1];
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
    return c.PressPoint;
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

// A logical length in device units along x.
long DeviceLength(CFOPCanvasCore& c, long nLogical)
{
    CPoint pts[2] = {CPoint(0, 0), CPoint(nLogical, 0)};
    c.FOLPtoDP(pts, 2);
    return std::labs(pts[1].x - pts[0].x);
}

enum TwoPointFigure
{
    FIGURE_LINE,
    FIGURE_DIMENSION,
    FIGURE_CALLOUT,
    FIGURE_ARC
};

// The circular arc from a to b whose middle stands off the chord by a
// quarter of its length, as the arc line tool makes it.
void DrawArcFigure(CDC& dc, const CPoint& a, const CPoint& b)
{
    const double dx = double(b.x - a.x), dy = double(b.y - a.y);
    const double chord = std::sqrt(dx * dx + dy * dy);
    if (chord < 1.0) {
        VxDraw()->GDILine(&dc, a, b);
        return;
    }
    // Sagitta h = chord / 4; radius R = (c^2 + h^2) / 2h with c the half
    // chord, so R = 1.25 c.
    const double c = chord / 2, h = chord / 4, r = (c * c + h * h) / (2 * h);
    const double nx = -dy / chord, ny = dx / chord;
    const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
    const double cx = mx - nx * (r - h), cy = my - ny * (r - h);
    const double a0 = std::atan2(a.y - cy, a.x - cx);
    double a1 = std::atan2(b.y - cy, b.x - cx);
    // The arc passes through the peak on the side of the normal.
    const double peak = std::atan2(my + ny * h - cy, mx + nx * h - cx);
    auto between = [](double from, double to, double x) {
        const double twoPi = 2 * 3.14159265358979323846;
        double s = std::fmod(to - from + 2 * twoPi, twoPi), t = std::fmod(x - from + 2 * twoPi, twoPi);
        return t <= s;
    };
    const double twoPi = 2 * 3.14159265358979323846;
    double sweep = std::fmod(a1 - a0 + 2 * twoPi, twoPi);
    if (!between(a0, a1, peak))
        sweep -= twoPi;
    const int kSteps = 24;
    POINT pts[kSteps + 1];
    for (int i = 0; i <= kSteps; i++) {
        const double t = a0 + sweep * i / kSteps;
        pts[i].x = LONG(std::lround(cx + r * std::cos(t)));
        pts[i].y = LONG(std::lround(cy + r * std::sin(t)));
    }
    pts[0] = a;
    pts[kSteps] = b;
    VxDraw()->GDIPolyline(&dc, pts, kSteps + 1);
}

void DrawTwoPointFigure(CFOPCanvasCore& c, const CPoint& point, TwoPointFigure nFigure)
{
    c.LastMousePoint = point;
    if (IsCadTwoPoint() && c.ClickPoints.GetSize() == 0)
        return;
    const CPoint b = BandClamp(c, point);
    const CPoint a = BandStart(c);
    CFOWndDC dc(&c, 0);
    c.PrepareTrackLineDC(&dc);
    switch (nFigure) {
    case FIGURE_LINE:
        VxDraw()->GDILine(&dc, a, b);
        break;
    case FIGURE_DIMENSION: {
        // The measured line with a short stroke across each end.
        VxDraw()->GDILine(&dc, a, b);
        const double dx = double(b.x - a.x), dy = double(b.y - a.y);
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len >= 1.0) {
            const long tx = std::lround(-dy / len * 6), ty = std::lround(dx / len * 6);
            VxDraw()->GDILine(&dc, CPoint(a.x - tx, a.y - ty), CPoint(a.x + tx, a.y + ty));
            VxDraw()->GDILine(&dc, CPoint(b.x - tx, b.y - ty), CPoint(b.x + tx, b.y + ty));
        }
        break;
    }
    case FIGURE_CALLOUT: {
        // The pointer line and the callout's box about the release point.
        VxDraw()->GDILine(&dc, a, b);
        const long w = DeviceLength(c, 50) / 2, h = DeviceLength(c, 25) / 2;
        CRect rc(b.x - w, b.y - h, b.x + w + 1, b.y + h + 1);
        VxDraw()->GDIRect(&dc, &rc);
        break;
    }
    case FIGURE_ARC:
        DrawArcFigure(dc, a, b);
        break;
    }
    c.ClearTrackLineDC(&dc);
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

// ---- Rubber bands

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

void CFOPCanvasCore::OnDrawTrackDimLine(CPoint point)
{
    DrawTwoPointFigure(*this, point, FIGURE_DIMENSION);
}

void CFOPCanvasCore::OnDrawTrackCapLine(CPoint point)
{
    DrawTwoPointFigure(*this, point, FIGURE_CALLOUT);
}

void CFOPCanvasCore::OnDrawTrackArcLine(CPoint point)
{
    DrawTwoPointFigure(*this, point, FIGURE_ARC);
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
