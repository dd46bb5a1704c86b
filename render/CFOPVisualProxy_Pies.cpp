// Pie and ring sectors of an ellipse, flat and as solids seen obliquely
// from the front. Every face is a complex geometry or a point array handed
// to the renderer's own geometry operations, so a subclass that replaces
// those changes every sector. Degrees, counter-clockwise with y up.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPEllipse.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPSizeF.h"
#include "geometry/FOPointsArray.h"
#include "render/CFODrawHelper.h"

#include <cmath>

namespace {

FOPFloat F(const FOPPoint& p)
{
    return FOPFloat(double(p.x), double(p.y));
}

bool IsFullTurn(double start, double end)
{
    return fabs(CFOPVisualProxy::fop_normalize_deg(start) - CFOPVisualProxy::fop_normalize_deg(end)) < double(0.1f);
}

// The centre moved by explode along the sector's bisector.
void Explode(double& cx, double& cy, double start, double end, double explode)
{
    const double mid = CFOPVisualProxy::fop_deg2rad((start + end) / 2);
    cx += explode * cos(mid);
    cy -= explode * sin(mid);
}

struct Solid {
    bool full = false;
    int large = 0, dir = 0;
    double d = 0.0;
    FOPPoint C, R, I, P1, P2, P1d, P2d, IS, IE, A, B;
    long yd = 0;
    bool hasInner = false;
};

// Shared steps of the solid forms: the top face, the outer walls, the
// inner wall and the cut faces. rightOnly: a cut face only for a rim point
// right of the centre (the filled form).
void BuildSolid(const FOPEllipse& el, double hole, double depth, double start, double end, double explode, int faces,
                bool rightOnly, Solid& s, FOPComplexGeometry& T, FOPComplexGeometry& WA, FOPComplexGeometry& WB,
                FOPComplexGeometry& H, bool& hasH, FOPointsArray& FA, FOPointsArray& FB)
{
    const double rx = el.rx, ry = el.ry;
    s.I = FOPPoint(long(hole * rx), long(hole * ry));
    s.hasInner = s.I.x != 0 && s.I.y != 0;
    s.full = IsFullTurn(start, end);
    double cx = el.center.x, cy = el.center.y;
    Explode(cx, cy, start, end, explode);
    s.C = FOPPoint(CFODrawHelper::RoundValue(cx), CFODrawHelper::RoundValue(cy));
    s.large = fabs(end - start) >= 180.0;
    s.dir = start > end;
    s.R = FOPPoint(long(rx), long(ry));
    const double a = CFOPVisualProxy::fop_deg2rad(start), b = CFOPVisualProxy::fop_deg2rad(end);
    const FOPPoint& C = s.C;
    const double d = s.d;
    s.P1 = FOPPoint(long(rx * cos(a) + C.x), long(C.y - ry * sin(a)));
    s.P2 = FOPPoint(long(rx * cos(b) + C.x), long(C.y - ry * sin(b)));
    s.P1d = FOPPoint(s.P1.x, long(s.P1.y + d));
    s.P2d = FOPPoint(s.P2.x, long(s.P2.y + d));
    s.yd = long(C.y + d);
    const double ix = s.I.x, iy = s.I.y;
    s.IS = FOPPoint(long(ix * cos(a)), long(-iy * sin(a)));
    s.IE = FOPPoint(long(ix * cos(b)), long(-iy * sin(b)));
    const FOPSizeF R(s.R.x, s.R.y), I(s.I.x, s.I.y);

    if (!s.full) {
        const FOPPoint P0(long(ix * cos(a) + C.x), long(C.y - iy * sin(a)));
        T.MoveTo(F(P0));
        T.LineTo(F(s.P1));
        T.ArcTo(F(s.P2), R, s.dir, s.large, 0.0);
        if (s.hasInner) {
            T.LineTo(F(FOPPoint(long(ix * cos(b) + C.x), long(C.y - iy * sin(b)))));
            T.ArcTo(F(P0), I, start <= end, s.large, 0.0);
        }
    }

    if (faces & 6) {
        auto front = [&](const FOPPoint& p) { return p.y >= C.y; };
        auto sideBand = [&](FOPComplexGeometry& g, const FOPPoint& P, double sa, double sb) {
            if (P.y < C.y)
                return;
            const double w = s.R.x < 0 ? 0 : s.R.x, h = s.R.y < 0 ? 0 : s.R.y;
            const double x0 = sa > sb ? C.x + w : C.x - w;
            const int flag = sa > sb;
            g.MoveTo(FOPFloat(x0, long(C.y + d)));
            g.ArcTo(FOPFloat(P.x, long(P.y + d)), FOPSizeF(w, h), flag, 0, 0.0);
            g.LineTo(F(P));
            g.ArcTo(FOPFloat(x0, C.y), FOPSizeF(w, h), !flag, 0, 0.0);
        };
        if (front(s.P1) && front(s.P2) && !s.large && !s.full) {
            if (faces & 2) {
                WA.MoveTo(F(s.P1d));
                WA.ArcTo(F(s.P2d), R, start > end, 0, 0.0);
                WA.LineTo(F(s.P2));
                WA.ArcTo(F(s.P1), R, start < end, 0, 0.0);
            }
        } else if (s.full || (!front(s.P1) && !front(s.P2) && s.large)) {
            if (faces & 2) {
                const FOPPoint L(C.x - s.R.x, C.y), Rt(C.x + s.R.x, C.y);
                WA.MoveTo(F(L));
                WA.ArcTo(F(Rt), R, 0, s.large, 0.0);
                WA.LineTo(F(FOPPoint(Rt.x, s.yd)));
                WA.ArcTo(F(FOPPoint(L.x, s.yd)), R, 1, s.large, 0.0);
            }
        } else {
            if (faces & 2)
                sideBand(WA, s.P1, end, start);
            if (faces & 4)
                sideBand(WB, s.P2, start, end);
        }
    }

    hasH = s.hasInner && (faces & 32) && (s.IS.y < 0 || s.IE.y < 0 || s.large);
    if (hasH) {
        if ((s.IS.y > 0 && s.IE.y > 0) || s.full) {
            s.A = FOPPoint(s.I.x, 0);
            s.B = FOPPoint(-s.I.x, 0);
        } else {
            s.A = s.IS;
            s.B = s.IE;
        }
        H.MoveTo(F(C + s.A));
        H.ArcTo(F(C + s.B), I, 0, s.large, 0.0);
        H.LineTo(F(FOPPoint(C.x + s.B.x, s.yd + s.B.y)));
        H.ArcTo(F(FOPPoint(C.x + s.A.x, s.yd + s.A.y)), I, 1, s.large, 0.0);
    }

    auto cutFace = [&](FOPointsArray& f, const FOPPoint& off, const FOPPoint& P, const FOPPoint& Pd) {
        f.Add(CPoint(C.x + off.x, C.y + off.y));
        f.Add(CPoint(P.x, P.y));
        f.Add(CPoint(Pd.x, Pd.y));
        f.Add(CPoint(C.x + off.x, s.yd + off.y));
    };
    auto wanted = [&](const FOPPoint& P) { return rightOnly ? P.x - C.x > 2 : labs(P.x - C.x) > 2; };
    if ((faces & 8) && wanted(s.P1))
        cutFace(FA, s.IS, s.P1, s.P1d);
    if ((faces & 16) && wanted(s.P2))
        cutFace(FB, s.IE, s.P2, s.P2d);
}

} // namespace

void CFOPVisualProxy::DoDrawPie(CDC* pDC, const FOPEllipse& ellipse, double dStart, double dEnd, double dExplode)
{
    DoDrawDoughnut(pDC, ellipse, 0.0, dStart, dEnd, dExplode);
}

void CFOPVisualProxy::DoDrawDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dStart, double dEnd,
                                     double dExplode)
{
    const double rx = ellipse.rx, ry = ellipse.ry;
    if (rx < 1.0 || ry < 1.0)
        return;
    const long ix = long(dHole * rx), iy = long(dHole * ry);
    if (IsFullTurn(dStart, dEnd)) {
        const FOPRect rc = ellipse;
        ::Ellipse(pDC->m_hDC, rc.left, rc.top, rc.right, rc.bottom);
        return;
    }
    const int large = fabs(dEnd - dStart) >= 180.0;
    const int dir = dStart > dEnd;
    double cx = ellipse.center.x, cy = ellipse.center.y;
    Explode(cx, cy, dStart, dEnd, dExplode);
    const double s = fop_deg2rad(dStart), e = fop_deg2rad(dEnd);
    const FOPFloat P0(long(ix * cos(s) + cx), long(cy - iy * sin(s)));
    const FOPFloat P1(long(rx * cos(s) + cx), long(cy - ry * sin(s)));
    const FOPFloat P2(long(rx * cos(e) + cx), long(cy - ry * sin(e)));
    const FOPFloat P3(long(ix * cos(e) + cx), long(cy - iy * sin(e)));

    FOPComplexGeometry geo(FOPFloat(-1.0, -1.0), 1);
    geo.MoveTo(P0);
    geo.LineTo(P1);
    geo.ArcTo(P2, FOPSizeF(long(rx), long(ry)), dir, large, 0.0);
    if (ix != 0 && iy != 0) {
        geo.LineTo(P3);
        geo.ArcTo(P0, FOPSizeF(ix, iy), !dir, large, 0.0);
    }
    DoDrawComplexGeometry(pDC, geo);
}

void CFOPVisualProxy::DoFillPie(CDC* pDC, const FOPEllipse& ellipse, double dStart, double dEnd, COLORREF crFill,
                                COLORREF crPattern, UINT nBrushType, CBrush* pBrush, double dExplode)
{
    DoFillDoughnut(pDC, ellipse, 0.0, dStart, dEnd, crFill, crPattern, nBrushType, pBrush, dExplode);
}

void CFOPVisualProxy::DoFillDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dStart, double dEnd,
                                     COLORREF crFill, COLORREF crPattern, UINT nBrushType, CBrush* pBrush,
                                     double dExplode)
{
    // The arc runs clockwise from the start edge to the end edge.
    const double end = dEnd == 0.0 ? 360.0 : dEnd;
    const double start = dStart < end ? dStart + 360.0 : dStart;
    const double rx = ellipse.rx, ry = ellipse.ry;
    if (rx < 1.0 || ry < 1.0)
        return;
    const double ix = dHole * rx, iy = dHole * ry;
    if (IsFullTurn(start, end)) {
        const FOPRect rc = ellipse;
        ::Ellipse(pDC->m_hDC, rc.left, rc.top, rc.right, rc.bottom);
        return;
    }
    const int large = fabs(end - start) >= 180.0;
    const int dir = start > end;
    double cx = ellipse.center.x, cy = ellipse.center.y;
    Explode(cx, cy, start, end, dExplode);
    const double s = fop_deg2rad(start), e = fop_deg2rad(end);
    const FOPFloat P0(ix * cos(s) + cx, cy - iy * sin(s));
    const FOPFloat P1(rx * cos(s) + cx, cy - ry * sin(s));
    const FOPFloat P2(rx * cos(e) + cx, cy - ry * sin(e));
    const FOPFloat P3(ix * cos(e) + cx, cy - iy * sin(e));

    FOPComplexGeometry geo(FOPFloat(-1.0, -1.0), 1);
    geo.MoveTo(P0);
    geo.LineTo(P1);
    geo.ArcTo(P2, FOPSizeF(rx, ry), dir, large, 0.0);
    if (ix != 0.0 && iy != 0.0) {
        geo.LineTo(P3);
        geo.ArcTo(P0, FOPSizeF(ix, iy), !dir, large, 0.0);
    }
    geo.SetReservedRect(FOPRect(ellipse));
    DoFillComplexGeometry(pDC, geo, crFill, crPattern, nBrushType, pBrush);
}

void CFOPVisualProxy::DoDraw3DPie(CDC* pDC, const FOPEllipse& ellipse, double dDepth, double dStart, double dEnd,
                                  double dExplode, int nFaces)
{
    DoDraw3DDoughnut(pDC, ellipse, 0.0, dDepth, dStart, dEnd, dExplode, nFaces);
}

void CFOPVisualProxy::DoDraw3DDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dDepth, double dStart,
                                       double dEnd, double dExplode, int nFaces)
{
    if (ellipse.rx < 1.0 || ellipse.ry < 1.0)
        return;
    Solid s;
    s.d = dDepth + 0.5;
    if (s.d <= 2.0) {
        DoDrawDoughnut(pDC, ellipse, dHole, dStart, dEnd, dExplode);
        return;
    }
    FOPComplexGeometry T, WA, WB, H;
    FOPointsArray FA, FB;
    bool hasH = false;
    BuildSolid(ellipse, dHole, dDepth, dStart, dEnd, dExplode, nFaces, false, s, T, WA, WB, H, hasH, FA, FB);

    if (nFaces & 24) {
        // The face whose rim point is higher on the device goes first.
        if (s.P2.y > s.P1.y) {
            XDrawPolygon(pDC, FA);
            XDrawPolygon(pDC, FB);
        } else {
            XDrawPolygon(pDC, FB);
            XDrawPolygon(pDC, FA);
        }
    }
    if (hasH) {
        DoDrawComplexGeometry(pDC, H);
        DoDrawArcNew3(pDC, FOPPoint(s.C.x + s.B.x, s.yd + s.B.y), FOPPoint(s.C.x + s.A.x, s.yd + s.A.y),
                      FOPSize(s.I.x, s.I.y), 1, s.large);
        if (FA.GetSize() && s.P1.y >= s.C.y)
            XDrawPolygon(pDC, FA);
        if (FB.GetSize() && s.P2.y >= s.C.y)
            XDrawPolygon(pDC, FB);
    }
    if (!WA.IsEmpty())
        DoDrawComplexGeometry(pDC, WA);
    if (!WB.IsEmpty())
        DoDrawComplexGeometry(pDC, WB);
    if ((nFaces & 1) && !s.full)
        DoDrawComplexGeometry(pDC, T);
}

void CFOPVisualProxy::DoFill3DPie(CDC* pDC, const FOPEllipse& ellipse, double dDepth, double dStart, double dEnd,
                                  COLORREF crFill, COLORREF crPattern, UINT nBrushType, CBrush* pBrush, double dExplode,
                                  int nFaces)
{
    DoFill3DDoughnut(pDC, ellipse, 0.0, dDepth, dStart, dEnd, crFill, crPattern, nBrushType, pBrush, dExplode, nFaces);
}

void CFOPVisualProxy::DoFill3DDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dDepth, double dStart,
                                       double dEnd, COLORREF crFill, COLORREF crPattern, UINT nBrushType,
                                       CBrush* pBrush, double dExplode, int nFaces)
{
    if (ellipse.rx < 1.0 || ellipse.ry < 1.0)
        return;
    Solid s;
    s.d = dDepth + 0.5;
    if (s.d <= 2.0) {
        DoFillDoughnut(pDC, ellipse, dHole, dStart, dEnd, crFill, crPattern, nBrushType, pBrush, dExplode);
        return;
    }
    FOPComplexGeometry T, WA, WB, H;
    FOPointsArray FA, FB;
    bool hasH = false;
    BuildSolid(ellipse, dHole, dDepth, dStart, dEnd, dExplode, nFaces, true, s, T, WA, WB, H, hasH, FA, FB);
    const FOPRect box = ellipse;
    auto fill = [&](FOPComplexGeometry& g) {
        g.SetReservedRect(box);
        DoFillComplexGeometry(pDC, g, crFill, crPattern, nBrushType, pBrush);
    };
    auto fillFace = [&](const FOPointsArray& f) {
        if (f.GetSize())
            XFillPolygon(pDC, f, crFill, crPattern, nBrushType, pBrush);
    };

    if (nFaces & 24) {
        if (s.P2.y > s.P1.y) {
            fillFace(FA);
            fillFace(FB);
        } else {
            fillFace(FB);
            fillFace(FA);
        }
    }
    if (hasH) {
        fill(H);
        DoDrawArcNew3(pDC, FOPPoint(s.C.x + s.B.x, s.yd + s.B.y), FOPPoint(s.C.x + s.A.x, s.yd + s.A.y),
                      FOPSize(s.I.x, s.I.y), 1, s.large);
        if (FA.GetSize() && s.P1.y >= s.C.y)
            fillFace(FA);
        if (FB.GetSize() && s.P2.y >= s.C.y)
            fillFace(FB);
    }
    if (!WA.IsEmpty())
        fill(WA);
    if (!WB.IsEmpty())
        fill(WB);
    if ((nFaces & 1) && !s.full)
        fill(T);
}
