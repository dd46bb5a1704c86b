// The renderer's splines, complex geometries and point-array polygons.
// Everything they draw goes through the renderer's own line, bezier, arc
// and fill operations, so a subclass that replaces those changes these.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSplineGeometry.h"
#include "geometry/FOPointsArray.h"
#include "geometry/FOXSplineGen.h"
#include "render/CFODrawHelper.h"
#include "render/FOPRoundedPoint.h"

#include <vector>

namespace {
const int kSplinePieces = 2000;

void RoundPoints(const CArray<FOPFloat, FOPFloat>& src, std::vector<POINT>& out)
{
    const int n = int(src.GetSize());
    out.resize(n);
    for (int i = 0; i < n; ++i)
        out[i] = FOPRoundedPoint(src[i]);
}
} // namespace

// [13]
void CFOPVisualProxy::DoDrawSplineSimple(CDC* pDC, FOXSplineGen* pSpline)
{
    // The generator needs at least one point to interpolate.
    if (!pDC || !pSpline || pSpline->GetNumPoints() < 1)
        return;
    const FOXvec3& first = pSpline->GetNthPoint(0);
    pDC->MoveTo(int(first.x), int(first.y));
    for (int i = 0; i < kSplinePieces; ++i) {
        const float t = float(i) * 0.0005f;
        const FOXvec3 p = pSpline->GetInterpolatedSplinePoint(t);
        pDC->LineTo(int(p.x), int(p.y));
    }
}

// [73]
void CFOPVisualProxy::DoDrawSpline(CDC* pDC, const FOPSplineGeometry& spline)
{
    const CArray<FOPFloat, FOPFloat>& src = spline.GetPoints();
    const int n = int(src.GetSize());
    if (n < 4)
        return;
    std::vector<POINT> pts;
    RoundPoints(src, pts);
    DoDrawBezierLine(pDC, pts.data(), n);
    if (spline.IsClosed() && !(src[n - 1] == src[0]))
        DoDrawLine(pDC, pts[n - 1], pts[0]);
}

void CFOPVisualProxy::DoDrawComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry)
{
    const FOPFloat start = geometry.GetStartPoint();
    FOPFloat c = start;
    const CObArray& segs = geometry.GetSegments();
    for (INT_PTR i = 0; i < segs.GetSize(); ++i) {
        CObject* seg = segs.GetAt(i);
        if (!seg)
            continue;
        if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment))) {
            const FOPFloat& e = static_cast<FOPLineSegment*>(seg)->m_ptEnd;
            DoDrawLine(pDC, FOPRoundedPoint(c), FOPRoundedPoint(e));
            c = e;
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment))) {
            const FOPBezierSegment* b = static_cast<FOPBezierSegment*>(seg);
            POINT pts[4] = {FOPRoundedPoint(c), FOPRoundedPoint(b->m_ptControl1), FOPRoundedPoint(b->m_ptControl2), FOPRoundedPoint(b->m_ptEnd)};
            DoDrawBezierLine(pDC, pts, 4);
            c = b->m_ptEnd;
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment))) {
            const FOPArcSegment* a = static_cast<FOPArcSegment*>(seg);
            int large = a->m_nLarge;
            double rx = 0.0, ry = 0.0;
            const FOPPoint centre(a->GetArcCenter(c, large, rx, ry));
            if (rx == 0.0 || ry == 0.0)
                break;
            const FOPFloat& e = a->m_ptEnd;
            const double s = fop_rad2deg(fop_angle(c.x - centre.x, centre.y - c.y));
            const double t = fop_rad2deg(fop_angle(e.x - centre.x, centre.y - e.y));
            DoDrawArcNew2(pDC, centre, rx, ry, s, t, a->m_nSweep);
            c = e;
        }
    }
    if (geometry.IsClosed() && !(c == start))
        DoDrawLine(pDC, FOPRoundedPoint(c), FOPRoundedPoint(start));
}

void CFOPVisualProxy::DoFillComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry, COLORREF crFill,
                                            COLORREF crPattern, UINT nBrushType, CBrush* pBrush)
{
    const FOPSimplePolygon curve(geometry);
    FOPPolygon flat = FOPCreatePolygon(curve, nullptr, 0);
    const int n = flat.GetSize();
    if (n < 1)
        return;
    FillPoly(pDC, flat.DoGetPointAry(), n, crFill, crPattern, nBrushType, pBrush);
}

void CFOPVisualProxy::DoFillComplexGeometry2(CDC* pDC, FOPComplexGeometry& geometry, COLORREF crFill,
                                             COLORREF crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!pDC)
        return;
    HRGN hRgn = CFODrawHelper::CreateGeometry(geometry);
    if (!hRgn)
        return;
    RECT rc = {0, 0, 0, 0};
    ::GetRgnBox(hRgn, &rc);
    const CRect box(rc);

    const int nSaved = pDC->SaveDC();
    const bool bTwoDCs = pDC->m_hAttribDC && pDC->m_hAttribDC != pDC->m_hDC;
    ::ExtSelectClipRgn(pDC->m_hDC, hRgn, RGN_AND);
    if (bTwoDCs)
        ::ExtSelectClipRgn(pDC->m_hAttribDC, hRgn, RGN_AND);

    if (nBrushType == 1 || nBrushType == 2) {
        CBrush solid;
        solid.CreateSolidBrush(nBrushType == 1 ? crFill : crPattern);
        CBrush* pOld = pDC->SelectObject(&solid);
        pDC->Rectangle(box);
        pDC->SelectObject(pOld);
    } else if (nBrushType < 3) {
        pDC->Rectangle(box);
    } else if (nBrushType <= 41) {
        if (pDC->IsPrinting()) {
            // Printer drivers do not all honour the pattern colours, so the
            // pattern is laid into a bitmap first.
            const int w = box.Width(), h = box.Height();
            CDC mem;
            CBitmap bmp;
            if (w > 0 && h > 0 && mem.CreateCompatibleDC(pDC) && bmp.CreateCompatibleBitmap(pDC, w, h)) {
                CBitmap* pOldBmp = mem.SelectObject(&bmp);
                mem.SetTextColor(crPattern);
                mem.SetBkColor(crFill);
                mem.SetBkMode(OPAQUE);
                const RECT all = {0, 0, w, h};
                if (pBrush && pBrush->m_hObject)
                    ::FillRect(mem.m_hDC, &all, (HBRUSH)pBrush->m_hObject);
                pDC->StretchBlt(box.left, box.top, w, h, &mem, 0, 0, w, h, SRCCOPY);
                mem.SelectObject(pOldBmp);
            }
        } else {
            pDC->Rectangle(box);
        }
    } else if (nBrushType <= 61) {
        FillGradientWithType(pDC, box, crFill, crPattern, int(nBrushType - 42));
    } else if (nBrushType <= 91) {
        FillBitmapWithType(pDC, box, 1, nBrushType - 62, nullptr);
    } else {
        FillCustomWithType(pDC, box, 1, nBrushType - 92, crFill, crPattern, 1, nullptr, &m_gradient);
    }

    ::SelectClipRgn(pDC->m_hDC, nullptr);
    if (bTwoDCs)
        ::SelectClipRgn(pDC->m_hAttribDC, nullptr);
    pDC->RestoreDC(nSaved);
    ::DeleteObject(hRgn);
}

void CFOPVisualProxy::DoFillSpline(CDC* pDC, const FOPSplineGeometry& spline, COLORREF crFill, COLORREF crPattern,
                                   UINT nBrushType, CBrush* pBrush)
{
    const CArray<FOPFloat, FOPFloat>& src = spline.GetPoints();
    const int n = int(src.GetSize());
    if (n < 4)
        return;
    std::vector<POINT> pts;
    RoundPoints(src, pts);
    FillCloseBezier(pDC, pts.data(), n, crFill, crPattern, nBrushType, pBrush);
}

// [75]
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
