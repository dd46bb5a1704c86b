// Least bodies of the services the press dispatch calls, until the parts
// of the canvas that own them complete them in place: the mirror-line
// pick, the run-time hand-over, grid and direction snapping, the tools'
// rubber bands (a polyline or a frame in exclusive-or), link creation,
// clearing and ending the drag feedback, the point and size actions and
// the insert-table dialog.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

enum BandKind
{
    BAND_POLYLINE,
    BAND_RECT,
    BAND_ELLIPSE,
    // Closed back to the first point; the curve forms in a dash-dot blue.
    BAND_POLYGON,
    BAND_CURVE,
    BAND_CLOSED_CURVE
};

// The curve bands grow the canvas's record of where they drew, so that the
// end of the tool can redraw what a changed point list cannot erase.
void GrowTrackBounds(CFOPCanvasCore& c, const CPoint& pt)
{
    CPoint lp = pt;
    c.FODPtoLP(&lp, 1);
    CRect rc(lp, lp);
    for (int i = 0; i < c.ClickPoints.GetSize(); i++) {
        const CPoint& q = c.ClickPoints[i];
        rc.left = std::min(rc.left, q.x);
        rc.top = std::min(rc.top, q.y);
        rc.right = std::max(rc.right, q.x);
        rc.bottom = std::max(rc.bottom, q.y);
    }
    // One pixel of pen on each side.
    CSize pen(2, 2);
    c.FODPtoLP(&pen);
    rc.InflateRect(pen.cx + 1, pen.cy + 1);
    if (c.TrackBoundsRect.IsRectEmpty())
        c.TrackBoundsRect = rc;
    else
        c.TrackBoundsRect.UnionRect(c.TrackBoundsRect, rc);
}

// Exclusive-or outline on the canvas window from the collected points
// (or the press point) to the device point.
void DrawBand(CFOPCanvasCore& c, const CPoint& pt, BandKind kind)
{
    // Drawing again at the stored point erases the band.
    c.LastMousePoint = pt;
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    HDC hDC = ::GetDC(pWnd->GetSafeHwnd());
    if (!hDC)
        return;
    const int nOldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    const BOOL bCurve = kind == BAND_CURVE || kind == BAND_CLOSED_CURVE;
    HPEN hCurvePen = bCurve ? ::CreatePen(PS_DASHDOT, 0, RGB(0, 0, 255)) : nullptr;
    HGDIOBJ hOldPen = hCurvePen ? ::SelectObject(hDC, hCurvePen) : nullptr;
    CPoint first = c.PressPoint;
    if (c.ClickPoints.GetSize() > 0) {
        first = c.ClickPoints[0];
        c.FOLPtoDP(&first, 1);
    }
    if (kind == BAND_RECT)
        ::Rectangle(hDC, first.x, first.y, pt.x, pt.y);
    else if (kind == BAND_ELLIPSE)
        ::Ellipse(hDC, first.x, first.y, pt.x, pt.y);
    else {
        ::MoveToEx(hDC, first.x, first.y, nullptr);
        for (int i = 1; i < c.ClickPoints.GetSize(); i++) {
            CPoint p = c.ClickPoints[i];
            c.FOLPtoDP(&p, 1);
            ::LineTo(hDC, p.x, p.y);
        }
        ::LineTo(hDC, pt.x, pt.y);
        if ((kind == BAND_POLYGON || kind == BAND_CLOSED_CURVE) && c.ClickPoints.GetSize() >= 2)
            ::LineTo(hDC, first.x, first.y);
    }
    if (hCurvePen) {
        ::SelectObject(hDC, hOldPen);
        ::DeleteObject(hCurvePen);
    }
    ::SelectObject(hDC, hOldBrush);
    ::SetROP2(hDC, nOldRop);
    ::ReleaseDC(pWnd->GetSafeHwnd(), hDC);
    ++c.m_nFeedbackDrawn;
}

} // namespace

int CFOPCanvasCore::PickInMirrorLine(UINT nFlags, CPoint ptDevice, UINT button)
{
    // No mirror line is ever shown until the mirror tool is built.
    return 0;
}

void CFOPCanvasCore::OnDrawTrackArc2(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackPie(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackChord(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackPolygon(CPoint point)
{
    DrawBand(*this, point, BAND_POLYGON);
}

void CFOPCanvasCore::OnDrawTrackBezier(CPoint point)
{
    GrowTrackBounds(*this, point);
    DrawBand(*this, point, BAND_CURVE);
}

void CFOPCanvasCore::OnDrawTrackCloseBezier(CPoint point)
{
    GrowTrackBounds(*this, point);
    DrawBand(*this, point, BAND_CLOSED_CURVE);
}

void CFOPCanvasCore::OnDrawTrackLinkLine(CPoint point, UINT nType)
{
    OnDrawTrackLinkLine2(point, nType);
}

void CFOPCanvasCore::DoLinkShape(UINT nFlags, CPoint point)
{
    // The link of the collected points between the chosen ports, one
    // undoable insertion; the tool then re-arms or ends.
    StopMouseCapture();
    if (ClickPoints.GetSize() > 0)
        OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
    HighlitPort(nullptr);
    EraseGlueSpot();
    if (ClickPoints.GetSize() < 2) {
        DoEndLinkShape();
        return;
    }
    DoEndTracking();
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->AddLinkShape(UINT(CurrentDrawType), &ClickPoints, TrackStartPort, TrackEndPort, LinkArrowKind);
    ClickPoints.RemoveAll();
    const int nType = CurrentDrawType;
    if (gfxData.m_bContinueDraw && pModel && !pModel->IsAllowHoleLink()) {
        ReleasePressShapes();
        if (CFOLinkShape* pNew = DoGenHoleLinkShape()) {
            pNew->AddRef();
            CArray<CPoint, CPoint> arZero;
            arZero.Add(CPoint(0, 0));
            arZero.Add(CPoint(0, 0));
            pNew->Create(&arZero, nullptr, nullptr);
            HoldShape(m_pTrackLinkShape, pNew);
            pNew->Release();
        }
        CurrentDrawType = nType;
        ActionState = 109;
        return;
    }
    EndToolToSelect();
}

int CFOPCanvasCore::IsOnlyOneLink(CFOPortShape* pA, CFOPortShape* pB)
{
    if (!pA || !pB)
        return 0;
    return (gfxData.m_bSingleLink || gfxData.m_bLinkOnLink) ? 1 : 0;
}

void CFOPCanvasCore::DoSizeAnchorAction(CPoint ptOffset) {}

void CFOPCanvasCore::DoSizeExtAnchorAction(CPoint ptOffset) {}

BOOL CFOPCanvasCore::DoTableSetDialog(int& nRows, int& nCols, int& bRowHeader, int& bColHeader, int& bStart)
{
    // Without the dialog the table takes the dialog's defaults.
    nRows = 3;
    nCols = 5;
    bRowHeader = 0;
    bColHeader = 0;
    bStart = 1;
    return TRUE;
}
