// Rubber bands of the point-list and pen tools and the hot-spot marks of the
// link, port and hit highlights. Every figure goes straight onto the canvas
// window with R2_NOTXORPEN, so drawing it twice leaves the window as it was;
// the callers erase at LastMousePoint before drawing at the new point.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

const COLORREF kTrackLineColour = RGB(0, 0, 0);
const COLORREF kBezierBandColour = RGB(0, 0, 255);
const COLORREF kHotspotColour = RGB(1, 127, 255);

// The window DC of a rubber band: its state saved, the pen and the null
// brush selected, inverting; everything restored at the end.
class TrackBandDC
{
public:
    TrackBandDC(CFOPCanvasCore& c, CPen& pen) : m_dc(&c, 0)
    {
        m_nSaved = m_dc.SaveDC();
        m_pOldPen = m_dc.SelectObject(&pen);
        m_pOldBrush = m_dc.SelectStockObject(NULL_BRUSH);
        m_nOldRop = m_dc.SetROP2(R2_NOTXORPEN);
    }
    ~TrackBandDC()
    {
        m_dc.SetROP2(m_nOldRop);
        if (m_pOldBrush)
            m_dc.SelectObject(m_pOldBrush);
        if (m_pOldPen)
            m_dc.SelectObject(m_pOldPen);
        m_dc.RestoreDC(m_nSaved);
    }
    TrackBandDC(const TrackBandDC&) = delete;
    TrackBandDC& operator=(const TrackBandDC&) = delete;

    CDC& dc() { return m_dc; }

private:
    CFOWndDC m_dc;
    int m_nSaved = 0;
    int m_nOldRop = R2_COPYPEN;
    CPen* m_pOldPen = nullptr;
    CGdiObject* m_pOldBrush = nullptr;
};

// The mouse point kept in the drawing limits, in device units.
CPoint ClampedTrackPoint(CFOPCanvasCore& c, const CPoint& pt)
{
    CPoint p = pt;
    c.FODPtoLP(&p, 1);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &p, 1);
    c.FOLPtoDP(&p, 1);
    return p;
}

// The collected points to the mouse; bClose joins the mouse point back to
// the first point once two points are placed.
void DrawPointListBand(CFOPCanvasCore& c, const CPoint& pt, CPen& pen, BOOL bClose)
{
    c.LastMousePoint = pt;
    if (!c.HasCanvasWindow())
        return;
    const CPoint p = ClampedTrackPoint(c, pt);
    const int n = c.ClickPoints.GetSize();
    if (n > 0)
        c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &c.ClickPoints[n - 1], 1);
    // Without a placed point there is no segment to draw.
    if (n == 0)
        return;
    TrackBandDC band(c, pen);
    CDC& dc = band.dc();
    CPoint q = c.ClickPoints[0];
    c.FOLPtoDP(&q, 1);
    const CPoint ptFirst = q;
    dc.MoveTo(q);
    for (int i = 1; i < n; i++) {
        q = c.ClickPoints[i];
        c.FOLPtoDP(&q, 1);
        dc.LineTo(q);
    }
    dc.LineTo(p);
    if (bClose && n >= 2)
        dc.LineTo(ptFirst);
}

// The pen path in device units, in a block of its own.
FOPSimplePolygon DevicePenPath(CFOPCanvasCore& c, const FOPSimplePolygon& path)
{
    FOPSimplePolygon out;
    for (int i = 0; i < path.GetPointCount(); i++) {
        CPoint q(path[i]);
        c.FOLPtoDP(&q, 1);
        out.Insert(65535, FOPPoint(q), path.IsFlagSupport() ? path.GetPolyFlags(i) : FOP_POLY_NORMAL);
    }
    return out;
}

BOOL IsPenControl(const FOPSimplePolygon& path, int i)
{
    return path.IsFlagSupport() && path.IsControl(i);
}

void AppendPenPoint(FOPSimplePolygon& poly, const CPoint& pt, FOPSimplePolyFlags nFlag)
{
    poly.Insert(65535, FOPPoint(pt), nFlag);
}

void DrawPenPath(CDC& dc, FOPSimplePolygon& poly)
{
    POINT* pPts = nullptr;
    unsigned char* pTypes = nullptr;
    int bAllLines = 0;
    const int nCount = poly.GenGDIPts(pPts, pTypes, bAllLines);
    if (nCount > 0 && pPts && pTypes)
        CFODrawHelper::PolyDraw2(&dc, pPts, pTypes, nCount, 0);
    delete[] pPts;
    delete[] pTypes;
}

void DrawTangent(CDC& dc, const CPoint& q, const CPoint& p)
{
    CPen pen(PS_SOLID, 1, kTrackLineColour);
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(q);
    dc.LineTo(CPoint(2 * q.x - p.x, 2 * q.y - p.y));
    dc.SelectObject(pOld);
}

} // namespace

// ---- Point-list tools

void CFOPCanvasCore::OnDrawTrackPolyLine(CPoint point)
{
    CPen pen(PS_SOLID, 1, kTrackLineColour);
    DrawPointListBand(*this, point, pen, FALSE);
}

void CFOPCanvasCore::OnDrawTrackPolyLineExt(CPoint point)
{
    CPen pen(PS_DASHDOT, 0, kBezierBandColour);
    DrawPointListBand(*this, point, pen, FALSE);
}

void CFOPCanvasCore::OnDrawTrackPolygonExt(CPoint point)
{
    CPen pen(PS_DASHDOT, 0, kBezierBandColour);
    DrawPointListBand(*this, point, pen, TRUE);
}

// ---- Pen tool

void CFOPCanvasCore::OnDrawTrackSplineLine(CPoint point)
{
    LastMousePoint = point;
    const int n = PathPolygon ? PathPolygon->GetPointCount() : 0;
    if (n < 1 || !HasCanvasWindow())
        return;
    const CPoint p = ClampedTrackPoint(*this, point);
    FOPSimplePolygon C = DevicePenPath(*this, *PathPolygon);
    AppendPenPoint(C, p, FOP_POLY_NORMAL);

    CPen pen(PS_SOLID, 1, kTrackLineColour);
    TrackBandDC band(*this, pen);
    // While the last anchor is pulled, its handle mirrors the mouse.
    if (n >= 2 && IsPenControl(*PathPolygon, n - 2) && !CurveStepPending)
        DrawTangent(band.dc(), CPoint(C[n - 1]), p);
    DrawPenPath(band.dc(), C);
}

void CFOPCanvasCore::OnDrawTrackSplineLine2(CPoint point)
{
    LastMousePoint = point;
    const int n = PathPolygon ? PathPolygon->GetPointCount() : 0;
    if (n < 2 || !HasCanvasWindow())
        return;
    const CPoint p = ClampedTrackPoint(*this, point);
    FOPSimplePolygon C = DevicePenPath(*this, *PathPolygon);

    CPen pen(PS_SOLID, 1, kTrackLineColour);
    TrackBandDC band(*this, pen);
    if (!CurveStepPending) {
        // One cubic from B to the mouse, its control points two thirds of
        // the way along B-A and A-p.
        const CPoint A(C[n - 1]), B(C[n - 2]);
        const CPoint c1(B.x + 2 * (A.x - B.x) / 3, B.y + 2 * (A.y - B.y) / 3);
        const CPoint c2(A.x + 2 * (p.x - A.x) / 3, A.y + 2 * (p.y - A.y) / 3);
        AppendPenPoint(C, p, FOP_POLY_NORMAL);
        C.SetPointAt(n - 1, FOPPoint(c1));
        C.SetPointAt(n, FOPPoint(c2));
        AppendPenPoint(C, p, FOP_POLY_NORMAL);
        C.SetFlagAt(n - 2, FOP_POLY_SMOOTH);
        C.SetFlagAt(n - 1, FOP_POLY_CONTROL);
        C.SetFlagAt(n, FOP_POLY_CONTROL);
        if (IsPenControl(*PathPolygon, n - 2))
            DrawTangent(band.dc(), c2, p);
    } else {
        AppendPenPoint(C, p, FOP_POLY_NORMAL);
    }
    DrawPenPath(band.dc(), C);
}

// ---- Hot-spot marks

void CFOPCanvasCore::OnDrawTrackLinkHotspot(CFOPortShape* pPort, const CPoint& pt, int nFlag)
{
    m_nFeedbackDrawn++;
    if (!HasCanvasWindow())
        return;
    CPoint d = pt;
    FOLPtoDP(&d, 1);
    CRect rc(d.x - 1, d.y - 1, d.x + 2, d.y + 2);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    dc.SelectObject(GetLinkPen());
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetROP2(R2_NOTXORPEN);
    VxDraw()->GDIRect(&dc, &rc);
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawTrackHotspot(const CPoint& pt, int nFlag)
{
    m_nFeedbackDrawn++;
    if (pt == CPoint(0, 0) || !HasCanvasWindow())
        return;
    CPoint d = pt;
    FOLPtoDP(&d, 1);
    CRect rc(d.x - 1, d.y - 1, d.x + 2, d.y + 2);
    CBrush brush(kHotspotColour);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(&brush);
    dc.SetROP2(R2_NOTXORPEN);
    VxDraw()->GDIEllipse(&dc, &rc);
    // The saved state gives the brush back before it goes.
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawLinkHotspot(CFODrawShape* pLink, int nFlag)
{
    m_nFeedbackDrawn++;
    if (!pLink || !HasCanvasWindow())
        return;
    CArray<CPoint, CPoint> pts;
    pLink->GetPoints(pts);
    if (pts.GetSize() == 0)
        return;
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    dc.SelectObject(GetLinkPen());
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetROP2(R2_NOTXORPEN);
    for (int i = 0; i < pts.GetSize(); i++) {
        CPoint q = pts[i];
        FOLPtoDP(&q, 1);
        if (i == 0)
            dc.MoveTo(q);
        else
            dc.LineTo(q);
    }
    ClearTrackLineDC(&dc);
}
