// Arcs and pies through three points, and the phase path: a band along the
// rim of an ellipse between two dial values.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPEllipse.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPRectF.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

#include <cmath>
#include <vector>

namespace {

// The circle through A, B and C as its square and the arc's end points,
// the ends swapped when swapOn equals the turn of A, C, B. FALSE when the
// points coincide or lie on one line.
BOOL ArcOf3Points(const FOPPoint& A, const FOPPoint& B, const FOPPoint& C, int swapOn, CRect& square, CPoint& S,
                  CPoint& E)
{
    CPoint a(A.x, A.y), b(B.x, B.y), c(C.x, C.y);
    if (!(CFODrawHelper::Distance(c, b) + CFODrawHelper::Distance(a, c) > 0.0))
        return FALSE;
    const double cross = double(b.x - a.x) * double(c.y - a.y) - double(b.y - a.y) * double(c.x - a.x);
    if (cross == 0.0)
        return FALSE;
    CPoint M(0, 0);
    CFODrawHelper::FindCenterPoint(&M, &a, &b, &c);
    const double R = CFODrawHelper::Distance(M, a);
    const int k = CFODrawHelper::IsRightHand(&a, &c, &b);
    auto angle = [&](const CPoint& p) {
        double d = -atan2(double(p.y - M.y), double(p.x - M.x)) * 180.0 / 3.141592653589793;
        while (d < 0.0)
            d += 360.0;
        return d;
    };
    double s = angle(a), e = angle(b);
    if (k == swapOn) {
        const double t = s;
        s = e;
        e = t;
    }
    s = CFOPVisualProxy::fop_deg2rad(s);
    e = CFOPVisualProxy::fop_deg2rad(e);
    square.SetRect(CFODrawHelper::RoundValue(M.x - R), CFODrawHelper::RoundValue(M.y - R),
                   CFODrawHelper::RoundValue(M.x + R), CFODrawHelper::RoundValue(M.y + R));
    S = CPoint(CFODrawHelper::RoundValue(M.x + R * cos(s)), CFODrawHelper::RoundValue(M.y - R * sin(s)));
    E = CPoint(CFODrawHelper::RoundValue(M.x + R * cos(e)), CFODrawHelper::RoundValue(M.y - R * sin(e)));
    return TRUE;
}

// Directions (hundredths of a degree, 0 to 35999) of two points of the
// ellipse of a box, seen from its centre with the ellipse scaled to a
// circle. The first is scaled truncating, the second rounding.
void CircleAngles(const CRect& box, const CPoint& p1, const CPoint& p2, int& a1, int& a2)
{
    const long w = box.right - box.left, h = box.bottom - box.top;
    const CPoint q((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    CPoint v1 = p1 - q, v2 = p2 - q;
    if (w < h) {
        if (w == 0) {
            v1.x = v2.x = 0;
        } else {
            v1.x = v1.x * h / w;
            v2.x = CFODrawHelper::MulDivLargeValue(v2.x, h, w);
        }
    } else {
        if (h == 0) {
            v1.y = v2.y = 0;
        } else {
            v1.y = v1.y * w / h;
            v2.y = CFODrawHelper::MulDivLargeValue(v2.y, w, h);
        }
    }
    a1 = CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(v1));
    a2 = CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(v2));
}

void DrawArcOf3(CFOPVisualProxy* proxy, CDC* pDC, FOPPoint* A, FOPPoint* B, FOPPoint* C, int swapOn, int bMove)
{
    CRect square;
    CPoint S, E;
    if (!ArcOf3Points(*A, *B, *C, swapOn, square, S, E)) {
        // Three points on one line: the chord is all there is.
        if (!(*A == *B)) {
            if (bMove) {
                pDC->MoveTo(A->x, A->y);
                pDC->LineTo(B->x, B->y);
            } else {
                proxy->DoDrawLine(pDC, CPoint(A->x, A->y), CPoint(B->x, B->y));
            }
        }
        return;
    }
    if (bMove) {
        pDC->MoveTo(S);
        if (gfxData.m_bSimpleDraw)
            proxy->DoDrawArcLine(pDC, square, S, E);
        else
            pDC->Arc(&square, S, E);
    } else {
        proxy->DoDrawArcLine(pDC, square, S, E);
    }
}

} // namespace

void CFOPVisualProxy::DrawArcWith3Points(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, const int& bMove)
{
    DrawArcOf3(this, pDC, ptA, ptB, ptC, 1, bMove);
}

void CFOPVisualProxy::DrawArcWith3Points2(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, const int& bMove)
{
    DrawArcOf3(this, pDC, ptA, ptB, ptC, 0, bMove);
}

void CFOPVisualProxy::DrawPieWith3Points(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, COLORREF crFill,
                                         COLORREF crPattern, UINT nFillType, CBrush* pBrush, const int& bMove)
{
    CRect square;
    CPoint S, E;
    if (!ArcOf3Points(*ptA, *ptB, *ptC, 1, square, S, E))
        return;
    if (bMove) {
        pDC->MoveTo(S);
        pDC->Pie(&square, S, E);
        return;
    }
    int a1, a2;
    CircleAngles(square, S, E, a1, a2);
    const long w = square.right - square.left, h = square.bottom - square.top;
    const FOPPoint q((square.left + square.right) / 2, (square.top + square.bottom) / 2);
    int st = 1800 - a2 / 10, en = 1800 - a1 / 10;
    if (st < 0)
        st += 3600;
    if (en < 0)
        en += 3600;
    FOPSimplePolygon pie(q, -(w / 2), h / 2, st, en, TRUE);
    if (a1 == a2) {
        // A single radius.
        const FOPPoint first = pie.GetConstPointAry()[0];
        FOPSimplePolygon radius(2, 2);
        radius[0] = q;
        radius[1] = first;
        pie = radius;
    }
    FillSimplePolygon(pDC, FOPRect(square), pie, crFill, crPattern, crFill == crPattern ? 1 : nFillType, pBrush);
}

void CFOPVisualProxy::DrawPhasePath(CDC* pDC, double dValue1, double dValue2, const COLORREF& crColor,
                                    const FOPRect& rect, const double&)
{
    if (dValue1 == dValue2)
        return;
    const CPoint p1 = CFODrawHelper::GetCPointorValue(dValue1, rect);
    const CPoint p2 = CFODrawHelper::GetCPointorValue(dValue2, rect);
    int a1, a2;
    CircleAngles(CRect(rect.left, rect.top, rect.right, rect.bottom), p1, p2, a1, a2);
    const FOPEllipse ellipse(FOPRectF(rect.left, rect.top, rect.right, rect.bottom));
    VxDraw()->DoFillDoughnut(pDC, ellipse, 0.9, double(a1 / 100), double(a2 / 100), crColor, crColor, 1, nullptr, 0.0);
}

void CFOPVisualProxy::SVG_PhasePath(CString& strOut, double dValue1, double dValue2, const COLORREF& crColor,
                                    const FOPRect& rect, const double& dWidth)
{
    if (dValue1 == dValue2)
        return;
    const CPoint p1 = CFODrawHelper::GetCPointorValue(dValue1, rect);
    const CPoint p2 = CFODrawHelper::GetCPointorValue(dValue2, rect);
    int a1, a2;
    CircleAngles(CRect(rect.left, rect.top, rect.right, rect.bottom), p1, p2, a1, a2);

    // The dial runs clockwise on the screen and the arc polygon
    // counter-clockwise: from the second value back to the first is the
    // band that DrawPhasePath fills.
    auto arc = [&](const FOPRect& rc) {
        FOPPoint t1, t2;
        CFODrawHelper::CalcTouchPoint(rc, a1, t1);
        CFODrawHelper::CalcTouchPoint(rc, a2, t2);
        return FOPPolygon(rc, t2, t1, 1);
    };
    const FOPPolygon outer = arc(rect);
    const long band = long(dWidth);
    FOPRect rcIn(rect.left + band, rect.top + band, rect.right - band, rect.bottom - band);
    if (rcIn.right - rcIn.left <= 0)
        rcIn.right = rcIn.left + 1;
    if (rcIn.bottom - rcIn.top <= 0)
        rcIn.bottom = rcIn.top + 1;
    const FOPPolygon inner = arc(rcIn);

    const int nOut = outer.GetSize(), nIn = inner.GetSize();
    if (nOut < 1)
        return;
    std::vector<POINT> pts;
    pts.reserve(size_t(nOut + nIn + 1));
    for (int i = 0; i < nOut; ++i)
        pts.push_back(outer.GetConstPointAry()[i]);
    for (int i = nIn - 1; i >= 0; --i)
        pts.push_back(inner.GetConstPointAry()[i]);
    pts.push_back(outer.GetConstPointAry()[0]);
    CFODrawHelper::OffsetAllPoints(pts.data(), int(pts.size()), FOPPoint(1, 1));
    CFODrawHelper::SVG_Poly(strOut, pts.data(), int(pts.size()), crColor, crColor, 1, 0);
}
