// Rubber bands of the polygon and bezier-chain tools and the outline of a
// composite polygon. Each is drawn in R2_NOTXORPEN straight onto the canvas
// window, so calling a drawer again with LastMousePoint erases it.
#include <vector>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"

namespace {

// The colour of the polygon band's own pen.
const COLORREF kTrackLineColor = RGB(0, 0, 0);

// The pointer kept inside the drawing limits, device units; the last fixed
// point is clamped in place as well.
CPoint ClampFeedbackPoints(CFOPCanvasCore& c, const CPoint& point)
{
    CPoint p = point;
    c.FODPtoLP(&p, 1);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &p, 1);
    c.FOLPtoDP(&p, 1);
    const int n = c.ClickPoints.GetSize();
    if (n > 0)
        c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &c.ClickPoints[n - 1], 1);
    return p;
}

std::vector<POINT> ToDevice(CFOPCanvasCore& c, const CArray<CPoint, CPoint>& pts)
{
    std::vector<POINT> out(size_t(pts.GetSize()));
    for (int i = 0; i < pts.GetSize(); i++) {
        CPoint q = pts[i];
        c.FOLPtoDP(&q, 1);
        out[size_t(i)] = q;
    }
    return out;
}

// A loose pair after the last complete cubic becomes a segment of its own:
// entries n - 2 and n - 1 turn into control points two thirds along A-M and
// M-Q, and Q is appended as the new anchor.
void CompleteLoosePair(CArray<CPoint, CPoint>& pts)
{
    const int n = pts.GetSize();
    if (n <= 0 || (n - 1) % 3 != 2)
        return;
    const CPoint a = pts[n - 3], m = pts[n - 2], q = pts[n - 1];
    pts[n - 2] = CPoint(a.x + 2 * (m.x - a.x) / 3, a.y + 2 * (m.y - a.y) / 3);
    pts[n - 1] = CPoint(m.x + 2 * (q.x - m.x) / 3, m.y + 2 * (q.y - m.y) / 3);
    pts.Add(q);
}

void GrowBoundsByPoints(CFOPCanvasCore& c)
{
    if (c.ClickPoints.GetSize() == 0)
        return;
    const CRect rc = CFODrawHelper::GetBoundRect(&c.ClickPoints);
    c.TrackBoundsRect = CFODrawHelper::GetMaxRectExt(c.TrackBoundsRect, rc);
}

// The complete cubic segments of the fixed points (the pointer is not part
// of the chain); the fixed points keep the completed chain.
void DrawBezierChain(CFOPCanvasCore& c, CDC& dc)
{
    CArray<CPoint, CPoint> work;
    work.Copy(c.ClickPoints);
    CompleteLoosePair(work);
    const int n = work.GetSize();
    const int nDraw = n > 0 ? (n - 1) / 3 * 3 + 1 : 0;
    if (nDraw >= 4) {
        std::vector<POINT> pts = ToDevice(c, work);
        VxDraw()->GDIPolyBezier(&dc, pts.data(), nDraw);
    }
    c.ClickPoints.Copy(work);
}

// The spline through the fixed points and the pointer (logical pointer lp).
void DrawSplineThrough(CFOPCanvasCore& c, CDC& dc, const CPoint& lp, BOOL bClosed)
{
    CArray<CPoint, CPoint> all;
    all.Copy(c.ClickPoints);
    all.Add(lp);
    POINT* pResult = nullptr;
    int nResult = 0;
    if (bClosed)
        VxDraw()->GenSplinePoints(all.GetData(), all.GetSize(), pResult, nResult);
    else
        CFODrawHelper::GenSplinePoints(all.GetData(), all.GetSize(), pResult, nResult);
    if (pResult && nResult > 0) {
        c.FOLPtoDP(pResult, nResult);
        if (bClosed)
            VxDraw()->GDIPolygon(&dc, pResult, nResult);
        else
            VxDraw()->GDIPolyline(&dc, pResult, nResult);
    }
    delete[] pResult;
}

} // namespace

void CFOPCanvasCore::OnDrawTrackPolygon(CPoint point)
{
    LastMousePoint = point;
    const CPoint p = ClampFeedbackPoints(*this, point);
    const int n = ClickPoints.GetSize();
    if (n == 0 || !HasCanvasWindow())
        return;
    CFOWndDC dc(this, 0);
    const int nSaved = dc.SaveDC();
    CPen pen(PS_SOLID, 1, kTrackLineColor);
    dc.SelectObject(&pen);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    const std::vector<POINT> pts = ToDevice(*this, ClickPoints);
    dc.MoveTo(CPoint(pts[0]));
    for (const POINT& q : pts)
        dc.LineTo(CPoint(q));
    dc.LineTo(p);
    if (n > 1)
        dc.LineTo(CPoint(pts[0]));
    dc.RestoreDC(nSaved);
}

void CFOPCanvasCore::OnDrawTrackBezier(CPoint point)
{
    const int nType = CurrentDrawType;
    // The loose pair is completed before anything is drawn, so that the
    // control polyline of this call and of the erasing call agree.
    if (nType != 232 && nType != 273)
        CompleteLoosePair(ClickPoints);
    if (nType != 232)
        OnDrawTrackPolyLineExt(point);
    LastMousePoint = point;
    const CPoint p = ClampFeedbackPoints(*this, point);
    GrowBoundsByPoints(*this);
    if (!HasCanvasWindow())
        return;
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (nType == 232 || nType == 273) {
        CPoint lp = p;
        FODPtoLP(&lp, 1);
        DrawSplineThrough(*this, dc, lp, nType == 273);
    } else {
        DrawBezierChain(*this, dc);
    }
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawTrackCloseBezier(CPoint point)
{
    CompleteLoosePair(ClickPoints);
    OnDrawTrackPolygonExt(point);
    LastMousePoint = point;
    ClampFeedbackPoints(*this, point);
    GrowBoundsByPoints(*this);
    if (!HasCanvasWindow())
        return;
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    DrawBezierChain(*this, dc);
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawSimplePolygonTrackline(const FOPSimpleCompositePolygon& poly)
{
    if (!HasCanvasWindow())
        return;
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    for (int i = 0; i < poly.Count(); i++) {
        const FOPSimplePolygon& part = poly[i];
        if (part.GetPointCount() < 1)
            continue;
        // Curve segments flattened in client units.
        FOPSimplePolygon dev;
        for (int k = 0; k < part.GetPointCount(); k++) {
            CPoint q(part[k]);
            FOLPtoDP(&q, 1);
            dev.Insert(65535, FOPPoint(q), part.IsFlagSupport() ? part.GetPolyFlags(k) : FOP_POLY_NORMAL);
        }
        const FOPPolygon flat = FOPCreatePolygon(dev, &dc, 0);
        std::vector<POINT> pts(size_t(flat.GetSize()));
        for (int k = 0; k < flat.GetSize(); k++)
            pts[size_t(k)] = POINT{LONG(flat[k].x), LONG(flat[k].y)};
        if (!pts.empty())
            VxDraw()->GDIPolyline(&dc, pts.data(), int(pts.size()));
    }
    ClearTrackLineDC(&dc);
}
