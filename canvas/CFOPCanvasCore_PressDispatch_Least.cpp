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

void CFOPCanvasCore::DoEndTracking()
{
    m_ShapeActorManager.RemoveAll();
    m_listTrackShapes.RemoveAll();
}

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
