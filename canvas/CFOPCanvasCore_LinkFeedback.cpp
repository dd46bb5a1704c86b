// The preview of the link being drawn: from the fixed points to the
// pointer, in the look of the armed link kind, with a square on the start
// port. Drawn in R2_NOTXORPEN on the window, so the same call again with
// LastMousePoint takes it away; callers erase before they change the
// points, the ports, TurnCornerMode or RoutePreview.
#include <cmath>
#include <vector>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

BOOL IsTurnCornerTool(int nType)
{
    return nType == 368 || nType == 369;
}

std::vector<POINT> DevicePoints(CFOPCanvasCore& c, const CArray<CPoint, CPoint>& pts)
{
    std::vector<POINT> out(size_t(pts.GetSize()));
    for (int i = 0; i < pts.GetSize(); i++) {
        CPoint q = pts[i];
        c.FOLPtoDP(&q, 1);
        out[size_t(i)] = q;
    }
    return out;
}

void Polyline(CDC& dc, const std::vector<POINT>& pts)
{
    if (pts.empty())
        return;
    dc.MoveTo(CPoint(pts[0]));
    for (size_t i = 1; i < pts.size(); i++)
        dc.LineTo(CPoint(pts[i]));
}

// The four control points of a corner or bezier preview from its route;
// TRUE when the two inner ones are still to be computed between the ends.
BOOL RouteControlPoints(const CArray<CPoint, CPoint>& pts, CPoint cp[4])
{
    const int n = pts.GetSize();
    switch (n) {
    case 2:
    case 3:
        cp[0] = pts[0];
        cp[3] = pts[n - 1];
        return TRUE;
    case 4:
        cp[0] = pts[0], cp[1] = pts[1], cp[2] = pts[2], cp[3] = pts[3];
        break;
    case 5:
        cp[0] = pts[0], cp[1] = pts[2], cp[2] = pts[2], cp[3] = pts[4];
        break;
    case 6:
        cp[0] = pts[0], cp[1] = pts[2], cp[2] = pts[3], cp[3] = pts[5];
        break;
    case 7:
        cp[0] = pts[0], cp[1] = pts[2], cp[2] = pts[4], cp[3] = pts[6];
        break;
    default:
        // Longer routes: the neighbours of the two ends.
        cp[0] = pts[0], cp[1] = pts[1], cp[2] = pts[n - 2], cp[3] = pts[n - 1];
        break;
    }
    return FALSE;
}

// The control point next to an end moved d out of the end along the
// direction the route leaves it.
void CornerStub(const CPoint& end, CPoint& next, long d)
{
    switch (CFODrawHelper::GetDirection(end, next)) {
    case 0:
        next = CPoint(end.x + d, end.y);
        break;
    case 1:
        next = CPoint(end.x, end.y + d);
        break;
    case 2:
        next = CPoint(end.x - d, end.y);
        break;
    case 3:
        next = CPoint(end.x, end.y - d);
        break;
    default:
        break;
    }
}

// The bend points of the curved kinds (device units): the points
// themselves, or for a single segment A, a point 2w off its middle, B.
std::vector<POINT> BendPoints(const std::vector<POINT>& dev, int w)
{
    if (dev.size() != 2)
        return dev;
    const CPoint a(dev[0]), b(dev[1]);
    const FOPPoint m = CFODrawHelper::GetCenterPoint(FOPPoint(a), FOPPoint(b));
    const CPoint mm = CFODrawHelper::GetChuiZhiPoint(a, b, CPoint(LONG(m.x), LONG(m.y)), 2 * w);
    return {dev[0], mm, dev[1]};
}

void DrawSpline(CDC& dc, std::vector<POINT> pts)
{
    POINT* pResult = nullptr;
    int nResult = 0;
    CFODrawHelper::GenSplinePoints(pts.data(), int(pts.size()), pResult, nResult);
    if (pResult && nResult > 0)
        VxDraw()->GDIPolyline(&dc, pResult, nResult);
    delete[] pResult;
}

} // namespace

BOOL CFOPCanvasCore::IsUpRightShape(int nType)
{
    return nType == 368;
}

void CFOPCanvasCore::OnDrawTrackLinkLine2(const CPoint& ptDevice, UINT nType)
{
    RoutePreview = 0;
    OnDrawTrackLinkLine(ptDevice, nType);
    RoutePreview = 1;
}

void CFOPCanvasCore::OnDrawTrackLinkLine(CPoint point, UINT nType)
{
    if (ClickPoints.GetSize() == 0)
        return;
    CSize szUnit(10, 10);
    FOLPtoDP(&szUnit);
    const int w = int(szUnit.cx);
    LastMousePoint = point;
    CPoint P = point;
    FODPtoLP(&P, 1);
    const int nDrawType = CurrentDrawType;
    if (!IsTurnCornerTool(nDrawType)) {
        LimitDrawShapeTrackPoint(&PressLogPoint, &P, 1);
        LimitDrawShapeTrackPoint(&PressLogPoint, &ClickPoints[ClickPoints.GetSize() - 1], 1);
    }
    if (ClickPoints.GetSize() == 0)
        return;
    // Measured in device units: the first point as the window shows it.
    CPoint ptFirst = ClickPoints[0];
    FOLPtoDP(&ptFirst, 1);
    if (CFODrawHelper::Distance(ptFirst, point) < 2.0)
        return;
    CWnd* pWnd = CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;

    CArray<CPoint, CPoint> pts;
    pts.Copy(ClickPoints);
    pts.Add(P);
    CPoint E = P;
    FOLPtoDP(&E, 1);

    // What to draw, decided before the DC opens: a routed kind with fewer
    // than two points draws nothing at all.
    enum class Look
    {
        Polyline,
        Round,
        Corner,
        Bezier,
        WideCurve,
        Wedge,
        SimpleCurve,
        Spline,
        TwoAnchor,
        Arc,
        VertDynamic,
        HorzDynamic
    };
    Look look = Look::Polyline;
    switch (nType) {
    case 92:
    case 208:
    case 343:
        TrackMakeUpRight(pts);
        break;
    case 236:
    case 237:
    case 263:
        TrackMakeUpRight(pts);
        look = Look::Round;
        break;
    case 93:
    case 94:
        TrackMakeUpRight(pts);
        look = nType == 93 ? Look::Corner : Look::Bezier;
        break;
    case 233:
    case 234:
    case 235:
    case 243:
    case 261:
    case 254:
    case 250:
    case 259:
    case 260:
    case 262:
        TrackSimpleLayout(pts);
        look = nType == 233   ? Look::WideCurve
               : nType == 234 ? Look::Wedge
               : nType == 235 ? Look::SimpleCurve
               : nType == 254 ? Look::TwoAnchor
               : nType == 250 ? Look::Arc
               : nType == 259 ? Look::VertDynamic
               : nType == 260 ? Look::HorzDynamic
               : nType == 262 ? Look::Polyline
                              : Look::Spline;
        break;
    default: {
        CFOLinkShape* pLink = GetTrackLinkShape();
        if (IsUpRightShape(nDrawType) && pLink && pLink->IsOldLayoutStyle() && LinkEndTarget) {
            TrackMakeUpRight(pts);
            break;
        }
        pts.Copy(ClickPoints);
        if (!IsTurnCornerTool(nDrawType)) {
            pts.Add(P);
            TrackSimpleLayout(pts);
        } else {
            const CPoint L = ClickPoints[ClickPoints.GetSize() - 1];
            pts.Add(TurnCornerMode == 1 ? CPoint(P.x, L.y) : CPoint(L.x, P.y));
            pts.Add(P);
        }
        break;
    }
    }
    const int n = pts.GetSize();
    if (n < 2)
        return;

    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    const std::vector<POINT> dev = DevicePoints(*this, pts);
    const CPoint S(dev[0]);
    switch (look) {
    case Look::Polyline:
        Polyline(dc, dev);
        break;
    case Look::Round: {
        std::vector<CPoint> cps(dev.begin(), dev.end());
        VxDraw()->DoDrawTrackRoundLine(&dc, cps.data(), int(cps.size()), double(gfxData.m_nRoundCoreSize));
        break;
    }
    case Look::Corner:
    case Look::Bezier: {
        CPoint cp[4];
        if (RouteControlPoints(pts, cp))
            CalcOtherTwoPoints(cp[0], cp[3], cp[1], cp[2]);
        if (look == Look::Corner) {
            const long d = 3 * w;
            CornerStub(cp[0], cp[1], d);
            CornerStub(cp[3], cp[2], d);
        }
        POINT q[4];
        for (int i = 0; i < 4; i++) {
            CPoint t = cp[i];
            FOLPtoDP(&t, 1);
            q[i] = t;
        }
        if (look == Look::Corner)
            Polyline(dc, std::vector<POINT>(q, q + 4));
        else
            VxDraw()->GDIPolyBezier(&dc, q, 4);
        break;
    }
    case Look::WideCurve: {
        // A band 18 pixels high at the start narrowing to the pointer.
        const BOOL r = S.x >= E.x;
        const long c1 = r ? S.x - 60 : S.x + 60, c2 = r ? E.x + 60 : E.x - 60, t = r ? 4 : -4;
        POINT q[10] = {{S.x, S.y - 1},      {c1, S.y - 1},      {c2, E.y - 4},     {E.x, E.y},
                       {c2, E.y + 4},       {c1, S.y + 17},     {S.x, S.y + 17},   {S.x + t, S.y + 12},
                       {S.x + t, S.y + 8}, {S.x + t, S.y + 4}};
        VxDraw()->GDIPolyBezier(&dc, q, 10);
        if (q[0].x != q[6].x || q[0].y != q[6].y)
            VxDraw()->GDILine(&dc, CPoint(q[9]), CPoint(q[0]));
        break;
    }
    case Look::Wedge:
        VxDraw()->GDILine(&dc, CPoint(S.x, S.y + 37), E);
        VxDraw()->GDILine(&dc, E, CPoint(S.x, S.y - 1));
        VxDraw()->GDILine(&dc, CPoint(S.x, S.y - 1), CPoint(S.x, S.y + 37));
        break;
    case Look::SimpleCurve: {
        const BOOL r = S.x >= E.x;
        const long d1 = r ? -60 : 60, d2 = r ? 56 : -56, e = r ? 1 : 0;
        POINT q[4] = {{S.x, S.y + 4}, {S.x + d1, S.y + 4}, {E.x + d2, E.y + 4}, {E.x - e, E.y + 4}};
        VxDraw()->GDIPolyBezier(&dc, q, 4);
        break;
    }
    case Look::Spline:
        DrawSpline(dc, BendPoints(dev, w));
        break;
    case Look::TwoAnchor:
        if (dev.size() == 2) {
            const CPoint a(dev[0]), b(dev[1]);
            const FOPPoint q1 = CFODrawHelper::GetPercentPoint(FOPPoint(a), FOPPoint(b), 0.33);
            const FOPPoint q2 = CFODrawHelper::GetPercentPoint(FOPPoint(a), FOPPoint(b), 0.66);
            const CPoint k1 = CFODrawHelper::GetChuiZhiPoint(a, b, CPoint(LONG(q1.x), LONG(q1.y)), 2 * w);
            const CPoint k2 = CFODrawHelper::GetChuiZhiPoint(a, b, CPoint(LONG(q2.x), LONG(q2.y)), 2 * w);
            DrawSpline(dc, {dev[0], k1, k2, dev[1]});
        } else {
            DrawSpline(dc, dev);
        }
        break;
    case Look::Arc: {
        const std::vector<POINT> bend = BendPoints(dev, w);
        FOPPoint p0(bend[0]), p1(bend[1]), p2(bend[2]);
        FOPPoint mid = p1;
        if (!CFODrawHelper::ComputeArcMiddlePoint(p0, p2, p1, p1, &p0, &p2, &mid))
            mid = p1;
        VxDraw()->DrawArcWith3Points(&dc, &p0, &p2, &mid, 1);
        break;
    }
    case Look::VertDynamic:
    case Look::HorzDynamic: {
        const std::vector<POINT> bend = BendPoints(dev, w);
        const CPoint p0(bend[0]), p1(bend[1]), p2(bend[2]);
        const CPoint q1 = look == Look::VertDynamic ? CPoint(p1.x, p0.y) : CPoint(p0.x, p1.y);
        const CPoint q2 = look == Look::VertDynamic ? CPoint(p1.x, p2.y) : CPoint(p2.x, p1.y);
        VxDraw()->GDILine(&dc, p0, q1);
        VxDraw()->GDILine(&dc, q1, q2);
        VxDraw()->GDILine(&dc, q2, p2);
        break;
    }
    }

    // The start port's square, in the link pen.
    const int nOldRop = dc.SetROP2(R2_NOTXORPEN);
    CPen* pOldPen = dc.SelectObject(GetLinkPen());
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    if (TrackStartPort) {
        CPoint s = TrackStartPort->GetFromLinkPoint(GetTrackLinkShape());
        FOLPtoDP(&s, 1);
        CRect rc(s.x - 5, s.y - 5, s.x + 6, s.y + 6);
        VxDraw()->GDIRect(&dc, &rc);
    }
    dc.SetROP2(nOldRop);
    if (pOldBrush)
        dc.SelectObject(pOldBrush);
    if (pOldPen)
        dc.SelectObject(pOldPen);
    ClearTrackLineDC(&dc);
    ++m_nFeedbackDrawn;
}
