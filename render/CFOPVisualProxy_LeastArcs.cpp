// Least forms of the renderer operations the arcs, pies and doughnuts call
// before their own owners complete them; each keeps its full signature.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPointsArray.h"

#include <vector>

void CFOPVisualProxy::DoDrawComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry)
{
    const FOPFloat start = geometry.GetStartPoint();
    FOPFloat c = start;
    const CObArray& segs = geometry.GetSegments();
    for (INT_PTR i = 0; i < segs.GetSize(); ++i) {
        CObject* seg = segs.GetAt(i);
        if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment))) {
            const FOPFloat& e = static_cast<FOPLineSegment*>(seg)->m_ptEnd;
            DoDrawLine(pDC, CPoint(FOPPoint(c)), CPoint(FOPPoint(e)));
            c = e;
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment))) {
            const FOPBezierSegment* b = static_cast<FOPBezierSegment*>(seg);
            POINT pts[4] = {FOPPoint(c), FOPPoint(b->m_ptControl1), FOPPoint(b->m_ptControl2), FOPPoint(b->m_ptEnd)};
            DoDrawBezierLine(pDC, pts, 4);
            c = b->m_ptEnd;
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment))) {
            const FOPArcSegment* a = static_cast<FOPArcSegment*>(seg);
            int large = a->m_nLarge;
            double rx = 0.0, ry = 0.0;
            const FOPPoint centre(a->GetArcCenter(c, large, rx, ry));
            if (rx == 0.0 || ry == 0.0)
                break;
            const double s = fop_rad2deg(fop_angle(c.x - centre.x, centre.y - c.y));
            const double e = fop_rad2deg(fop_angle(a->m_ptEnd.x - centre.x, centre.y - a->m_ptEnd.y));
            DoDrawArcNew2(pDC, centre, rx, ry, s, e, a->m_nSweep);
            c = a->m_ptEnd;
        }
    }
    if (geometry.IsClosed() && !(c.x == start.x && c.y == start.y))
        DoDrawLine(pDC, CPoint(FOPPoint(c)), CPoint(FOPPoint(start)));
}

void CFOPVisualProxy::DoFillComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry, COLORREF crFill,
                                            COLORREF crPattern, UINT nBrushType, CBrush* pBrush)
{
    FOPSimplePolygon curve(geometry);
    FOPPolygon flat = FOPCreatePolygon(curve, nullptr, 0);
    if (flat.GetSize() < 1)
        return;
    FillPoly(pDC, (POINT*)flat.GetConstPointAry(), flat.GetSize(), crFill, crPattern, nBrushType, pBrush);
}

void CFOPVisualProxy::XDrawPolygon(CDC* pDC, const FOPointsArray& points)
{
    const int n = int(points.GetSize());
    if (n < 3)
        return;
    for (int i = 0; i < n; ++i)
        DoDrawLine(pDC, points[i], points[(i + 1) % n]);
}

void CFOPVisualProxy::XFillPolygon(CDC* pDC, const FOPointsArray& points, COLORREF crFill, COLORREF crPattern,
                                   UINT nBrushType, CBrush* pBrush)
{
    const int n = int(points.GetSize());
    if (n < 1)
        return;
    std::vector<POINT> pts(n);
    for (int i = 0; i < n; ++i)
        pts[i] = points[i];
    FillPoly(pDC, pts.data(), n, crFill, crPattern, nBrushType, pBrush);
}
