// Least bodies of the services the press dispatch calls, until the parts
// of the canvas that own them complete them in place: the mirror-line
// pick, the run-time hand-over, grid and direction snapping, the tools'
// rubber bands (a polyline or a frame in exclusive-or), link creation,
// clearing and ending the drag feedback, the point and size actions and
// the insert-table dialog.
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
    BAND_ELLIPSE
};

// Exclusive-or outline on the canvas window from the collected points
// (or the press point) to the device point.
void DrawBand(CFOPCanvasCore& c, const CPoint& pt, BandKind kind)
{
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    HDC hDC = ::GetDC(pWnd->GetSafeHwnd());
    if (!hDC)
        return;
    const int nOldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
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

int CFOPCanvasCore::PickNearestPointNew(const CPoint& ptStart, CPoint& ptOut, const CPoint& ptEnd)
{
    ptOut = ptEnd;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !m_bPickNearest)
        return 0;
    const long d = 2L * pModel->m_nPickDistance;
    const long dx = ptEnd.x - ptStart.x, dy = ptEnd.y - ptStart.y;
    if (dx != 0 && std::labs(dx) <= d) {
        ptOut.x = ptStart.x;
        return 1;
    }
    if (dy != 0 && std::labs(dy) <= d) {
        ptOut.y = ptStart.y;
        return 1;
    }
    if (std::labs(std::labs(dx) - std::labs(dy)) <= d && std::labs(dx) != std::labs(dy)) {
        const long m = std::labs(dx) > std::labs(dy) ? std::labs(dx) : std::labs(dy);
        ptOut.x = ptStart.x + (dx < 0 ? -m : m);
        ptOut.y = ptStart.y + (dy < 0 ? -m : m);
        return 1;
    }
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

void CFOPCanvasCore::OnDrawTrackPolyLine(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackPolygon(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackBezier(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackCloseBezier(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackSplineLine(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackSplineLine2(CPoint point)
{
    DrawBand(*this, point, BAND_POLYLINE);
}

void CFOPCanvasCore::OnDrawTrackLinkLine(CPoint point, UINT nType)
{
    OnDrawTrackLinkLine2(point, nType);
}

void CFOPCanvasCore::DoLinkShape(UINT nFlags, CPoint point)
{
    // The link of the collected points between the chosen ports; the tool
    // then ends.
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && ClickPoints.GetSize() >= 2)
        pModel->AddLinkShape(UINT(CurrentDrawType), &ClickPoints, TrackStartPort, TrackEndPort, LinkArrowKind);
    ClickPoints.RemoveAll();
    StopMouseCapture();
    EndToolToSelect();
}

void CFOPCanvasCore::DoEndTracking()
{
    m_ShapeActorManager.RemoveAll();
    m_listTrackShapes.RemoveAll();
}

int CFOPCanvasCore::IsOnlyOneLink(CFOPortShape* pA, CFOPortShape* pB)
{
    if (!pA || !pB)
        return 0;
    return (gfxData.m_bSingleLink || gfxData.m_bLinkOnLink) ? 1 : 0;
}

void CFOPCanvasCore::DoSizeSpotAction(int nIndex, CPoint ptOffset) {}

void CFOPCanvasCore::DoSizePathAction(CPoint ptOffset) {}

void CFOPCanvasCore::DoSizeCenterSpotAction(int nIndex, CPoint ptOffset) {}

void CFOPCanvasCore::DoSizePortAction(CFOPortShape* pPort) {}

void CFOPCanvasCore::DoResizeCurrentShapeAction(double dScaleX, double dScaleY, FO_CONTROL_HANDLE nHandle) {}

void CFOPCanvasCore::DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                            FO_CONTROL_HANDLE nHandle)
{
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
