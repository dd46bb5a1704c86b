// The renderer's GDI primitives, markers, simple lines, tracking outlines
// and texts. Compound operations go through the virtual primitives so that
// a subclass replacing a primitive changes them too.
#include "render/CFOPVisualProxy.h"

#include <cmath>
#include <vector>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOPRoundedPoint.h"
#include "render/FOGlobalData.h"

namespace {
// The bezier runs flattened and drawn open: the closing segment that the
// closed curve polygon adds is left out.
void PolyBezierSimple(CDC* pDC, POINT* points, int nCount)
{
    if (nCount < 1)
        return;
    FOPSimplePolygon curve(points, nCount, TRUE, TRUE);
    FOPPolygon flat = FOPCreatePolygon(curve, nullptr, 0);
    int n = flat.GetSize();
    const bool bAppended = points[nCount - 1].x != points[0].x || points[nCount - 1].y != points[0].y;
    if (bAppended && n > 0)
        --n;
    pDC->Polyline(flat.GetConstPointAry(), n);
}

void PolyBezier(CDC* pDC, POINT* points, int nCount)
{
    if (gfxData.m_bSimpleDraw)
        PolyBezierSimple(pDC, points, nCount);
    else
        pDC->PolyBezier(points, nCount);
}

// The arc of the ellipse from the direction of ptStart to that of ptEnd,
// counter-clockwise, as points; the centre first and last for a pie.
// Equal directions give the whole ellipse, as GDI draws it.
std::vector<POINT> ArcPoints(const RECT& rect, const POINT& ptStart, const POINT& ptEnd, bool bPie)
{
    const FOPRect bound(rect);
    const FOPPoint c = bound.Center();
    const long long sx = ptStart.x - c.x, sy = ptStart.y - c.y, ex = ptEnd.x - c.x, ey = ptEnd.y - c.y;
    const bool bWhole = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
    std::vector<POINT> pts;
    if (bPie)
        pts.push_back(c);
    auto add = [&pts](const FOPPolygon& poly) {
        pts.insert(pts.end(), poly.GetConstPointAry(), poly.GetConstPointAry() + poly.GetSize());
    };
    if (bWhole) {
        const FOPPoint opposite(2 * c.x - ptStart.x, 2 * c.y - ptStart.y);
        add(FOPPolygon(bound, FOPPoint(ptStart), opposite, 1));
        add(FOPPolygon(bound, opposite, FOPPoint(ptStart), 1));
    } else {
        add(FOPPolygon(bound, FOPPoint(ptStart), FOPPoint(ptEnd), 1));
    }
    if (bPie)
        pts.push_back(c);
    return pts;
}

int TextCount(const CString& str, int nCount)
{
    const int nLen = str.GetLength();
    return nCount <= 0 || nCount > nLen ? nLen : nCount;
}
}

void CFOPVisualProxy::DoDrawPolygon(CDC* pDC, POINT* points, int nCount) { pDC->Polygon(points, nCount); }

void CFOPVisualProxy::XDoDrawPolygon(CDC* pDC, FOPFloat* points, int nCount)
{
    if (nCount <= 0 || !points)
        return;
    POINT* pts = new POINT[nCount];
    for (int i = 0; i < nCount; i++)
        pts[i] = FOPRoundedPoint(points[i]);
    DoDrawPolygon(pDC, pts, nCount);
    delete[] pts;
}

void CFOPVisualProxy::DoDrawArrowPolygon(CDC* pDC, POINT* points, int nCount, const DWORD&)
{
    DoDrawPolygon(pDC, points, nCount);
}

void CFOPVisualProxy::DoDrawLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2)
{
    pDC->MoveTo(pt1);
    CPoint end = pt2;
    if (pt1.x == end.x)
        end.y += pt1.y > end.y ? -1 : 1;
    if (pt1.y == end.y)
        end.x += pt1.x > end.x ? -1 : 1;
    pDC->LineTo(end);
}

void CFOPVisualProxy::XDoDrawLine(CDC* pDC, const FOPFloat& pt1, const FOPFloat& pt2)
{
    DoDrawLine(pDC, FOPRoundedPoint(pt1), FOPRoundedPoint(pt2));
}

void CFOPVisualProxy::DoDrawLineSimple(CDC* pDC, int x1, int y1, int x2, int y2)
{
    DoDrawLine(pDC, CPoint(x1, y1), CPoint(x2, y2));
}

void CFOPVisualProxy::GDILine(CDC* pDC, const CPoint& from, const CPoint& to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CFOPVisualProxy::GDIRect(CDC* pDC, RECT* rect) { pDC->Rectangle(rect); }

void CFOPVisualProxy::GDIEllipse(CDC* pDC, RECT* rect) { pDC->Ellipse(rect); }

void CFOPVisualProxy::GDIPolygon(CDC* pDC, POINT* points, int nCount) { pDC->Polygon(points, nCount); }

void CFOPVisualProxy::GDIPolyline(CDC* pDC, POINT* points, int nCount) { pDC->Polyline(points, nCount); }

void CFOPVisualProxy::GDITrackPolyline(CDC* pDC, POINT* points, int nCount, const int& bClose)
{
    if (nCount <= 0 || !points)
        return;
    pDC->Polyline(points, nCount);
    if (bClose) {
        pDC->MoveTo(points[nCount - 1]);
        pDC->LineTo(points[0]);
    }
}

void CFOPVisualProxy::GDITrackPolyline2(CDC* pDC, CArray<CPoint, CPoint>* pPoints, const int& bClose)
{
    const int n = pPoints ? int(pPoints->GetSize()) : 0;
    if (n <= 0)
        return;
    POINT* pts = new POINT[n];
    for (int i = 0; i < n; i++)
        pts[i] = pPoints->GetAt(i);
    GDITrackPolyline(pDC, pts, n, bClose);
    delete[] pts;
}

void CFOPVisualProxy::GDIPolyBezier(CDC* pDC, POINT* points, int nCount) { PolyBezier(pDC, points, nCount); }

void CFOPVisualProxy::GDIFillRect(CDC* pDC, RECT* rect, CBrush* pBrush)
{
    ::FillRect(pDC->m_hDC, rect, pBrush ? HBRUSH(pBrush->m_hObject) : nullptr);
}

void CFOPVisualProxy::GDIPie(CDC* pDC, RECT* rect, const FOPPoint& ptStart, const FOPPoint& ptEnd)
{
    if (gfxData.m_bSimpleDraw) {
        const std::vector<POINT> pie = ArcPoints(*rect, ptStart, ptEnd, true);
        pDC->Polygon(pie.data(), int(pie.size()));
    } else {
        pDC->Pie(rect, ptStart, ptEnd);
    }
}

void CFOPVisualProxy::GDIText(CDC* pDC, const CString& strText, RECT* rect, const UINT& nFormat)
{
    pDC->DrawText(strText, rect, nFormat);
}

void CFOPVisualProxy::GDI3dRect(CDC* pDC, RECT* rect, const DWORD& crTopLeft, const DWORD& crBottomRight)
{
    pDC->Draw3dRect(rect, crTopLeft, crBottomRight);
}

void CFOPVisualProxy::GDITextOut(CDC* pDC, const int& x, const int& y, const CString& strText)
{
    pDC->TextOut(x, y, strText);
}

void CFOPVisualProxy::DoDrawCircleSimple(CDC* pDC, int x, int y, int r)
{
    const CPoint pt(x, y + r);
    DoDrawArcLine(pDC, CRect(x - r, y - r, x + r, y + r), pt, pt);
}

void CFOPVisualProxy::DoDrawRectSimple(CDC* pDC, int left, int top, int right, int bottom)
{
    DoDrawLineSimple(pDC, left, top, left, bottom);
    DoDrawLineSimple(pDC, left, bottom, right, bottom);
    DoDrawLineSimple(pDC, right, bottom, right, top);
    DoDrawLineSimple(pDC, right, top, left, top);
}

void CFOPVisualProxy::DoDrawMarker(CDC* pDC, int x, int y, int nType, int nSize)
{
    const int s = nSize;
    const double root3 = sqrt(3.0);
    // The triangle of types 3 and 6: lower left, lower right, apex.
    auto triangle = [&](POINT* v) {
        const int yBase = int(y + s * root3 / 3.0);
        v[0] = {x - s, yBase};
        v[1] = {x + s, yBase};
        v[2] = {x, int(y - 2.0 * s * root3 / 3.0)};
    };
    switch (nType) {
    case 0:
        DoDrawLineSimple(pDC, x - s, y, x + s, y);
        DoDrawLineSimple(pDC, x, y - s, x, y + s);
        break;
    case 1: {
        const double h = root3 * s * 0.5;
        const int q = s / 2;
        DoDrawLineSimple(pDC, x - s, y, x + s, y);
        DoDrawLineSimple(pDC, x - q, int(y + h), x + q, int(y - h));
        DoDrawLineSimple(pDC, x - q, int(y - h), x + q, int(y + h));
        break;
    }
    case 2:
    case 5:
        DoDrawCircleSimple(pDC, x, y, s);
        break;
    case 3: {
        POINT v[3];
        triangle(v);
        DoDrawPolygon(pDC, v, 3);
        break;
    }
    case 4: {
        const double d = sqrt(2.0) * s * 0.5;
        DoDrawLineSimple(pDC, int(x + d), int(y - d), int(x - d), int(y + d));
        DoDrawLineSimple(pDC, int(x - d), int(y - d), int(x + d), int(y + d));
        break;
    }
    case 6: {
        POINT v[3];
        triangle(v);
        DoDrawLineSimple(pDC, v[0].x, v[0].y, v[1].x, v[1].y);
        DoDrawLineSimple(pDC, v[1].x, v[1].y, v[2].x, v[2].y);
        DoDrawLineSimple(pDC, v[2].x, v[2].y, v[0].x, v[0].y);
        break;
    }
    case 7:
    case 8:
        DoDrawRectSimple(pDC, x - s, y - s, x + s, y + s);
        break;
    case 9: {
        POINT v[4] = {{x - s, y}, {x, y + s}, {x + s, y}, {x, y - s}};
        DoDrawPolygon(pDC, v, 4);
        break;
    }
    case 10:
        DoDrawLineSimple(pDC, x - s, y, x, y + s);
        DoDrawLineSimple(pDC, x, y + s, x + s, y);
        DoDrawLineSimple(pDC, x + s, y, x, y - s);
        DoDrawLineSimple(pDC, x, y - s, x - s, y);
        break;
    default:
        break;
    }
}

void CFOPVisualProxy::DoDrawBezierLine(CDC* pDC, POINT* points, int nCount)
{
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    PolyBezier(pDC, points, nCount);
    pDC->SetBkMode(nOldMode);
}

void CFOPVisualProxy::DoDrawArcLine(CDC* pDC, const CRect& rect, const CPoint& ptStart, const CPoint& ptEnd)
{
    if (gfxData.m_bSimpleDraw) {
        const std::vector<POINT> arc = ArcPoints(rect, ptStart, ptEnd, false);
        pDC->Polyline(arc.data(), int(arc.size()));
    } else {
        pDC->Arc(rect, ptStart, ptEnd);
    }
}

void CFOPVisualProxy::XDoDrawArcLine(CDC* pDC, const CRect& rect, const FOPFloat& ptStart, const FOPFloat& ptEnd)
{
    DoDrawArcLine(pDC, rect, FOPRoundedPoint(ptStart), FOPRoundedPoint(ptEnd));
}

void CFOPVisualProxy::DoDrawPolyLine(CDC* pDC, POINT* points, int nCount) { pDC->Polyline(points, nCount); }

void CFOPVisualProxy::DoDrawArrowLine(CDC* pDC, const CPoint& from, const CPoint& to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CFOPVisualProxy::DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& pt1, const CPoint& ptCenter, const int& nRadius,
                                              const float&, const float&, const DWORD&, const int& bFilled)
{
    pDC->MoveTo(pt1);
    const CRect rc(ptCenter.x - nRadius, ptCenter.y - nRadius, ptCenter.x + nRadius, ptCenter.y + nRadius);
    if (bFilled) {
        pDC->Ellipse(rc);
        return;
    }
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    pDC->Ellipse(rc);
    ::SelectObject(pDC->m_hDC, hOld);
}

void CFOPVisualProxy::DoDrawTabOrder(CDC* pDC, const CRect& rect, const DWORD& crColor, CString strText)
{
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect), crColor);
    VxDraw()->DrawTextA(pDC, strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CFOPVisualProxy::DoDrawTrackCustom(CDC* pDC, POINT* points, int nCount)
{
    GDITrackPolyline(pDC, points, nCount, TRUE);
}

void CFOPVisualProxy::DoDrawSimpleTrackCustom(CDC* pDC, POINT* points, int nCount, const int&, const UINT&)
{
    if (nCount <= 0 || !points)
        return;
    FOPRect(CFODrawHelper::GetBoundRect(points, nCount)).Draw(pDC);
}

void CFOPVisualProxy::DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text)
{
    DoDrawTextOut(pDC, CPoint(x, y), text, 0);
}

void CFOPVisualProxy::DoDrawTextOut(CDC* pDC, const CPoint& pt, const CString& strText, const int& nCount)
{
    const int n = TextCount(strText, nCount);
    if (gfxData.m_bSimpleDraw)
        pDC->ExtTextOut(pt.x, pt.y, ETO_OPAQUE, nullptr, strText, UINT(n), nullptr);
    else
        pDC->TextOut(pt.x, pt.y, strText, n);
}

CPen* CFOPVisualProxy::BuildTrackPen(const int& nWidth)
{
    CPen* pPen = new CPen;
    pPen->CreatePen(PS_SOLID, nWidth, gfxData.m_crSelectColor);
    return pPen;
}

void CFOPVisualProxy::DrawTextA(CDC* pDC, const CString& strText, CRect rect, UINT nFormat)
{
    pDC->DrawText(strText, &rect, nFormat);
}
