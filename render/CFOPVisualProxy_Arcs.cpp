// Arcs by centre and box, by three points and by end points, sampled
// ellipse arcs (also as SVG), adaptive circular arcs, round-cornered
// polylines, ring sectors and the pixel-drawn gradient ring.
// Angles on the screen grow counter-clockwise: the point at angle a about c
// is (c.x + r cos a, c.y - r sin a).
#include "render/CFOPVisualProxy.h"

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "geometry/FOPMath.h"

#include <cmath>
#include <vector>

namespace {

const DWORD kNoColor = 0xFFFFFFFF;

// The box of DoDrawArc and its end points, coordinates truncated.
void ArcBoxPoints(const CPoint& c, double w, double h, double start, double end, CRect& box, CPoint& ps, CPoint& pe)
{
    box.SetRect(int(c.x - w / 2), int(c.y - h / 2), int(c.x + w / 2), int(c.y + h / 2));
    const double s = CFOPVisualProxy::fop_deg2rad(start), e = CFOPVisualProxy::fop_deg2rad(end);
    ps = CPoint(int(c.x + w / 2 * cos(s)), int(c.y - h / 2 * sin(s)));
    pe = CPoint(int(c.x + w / 2 * cos(e)), int(c.y - h / 2 * sin(e)));
}

// Points of the rotated ellipse arc, 0.01 radian apart, both ends included.
void EllipseArcPoints(const FOPPoint& c, double rx, double ry, double rot, double start, double end, bool cw,
                      std::vector<POINT>& out)
{
    auto at = [&](double t) {
        FOPPoint p(CFODrawHelper::RoundValue(c.x + cos(t) * rx), CFODrawHelper::RoundValue(c.y - sin(t) * ry));
        p.Rotate(c, -rot);
        return POINT{p.x, p.y};
    };
    if (!cw) {
        if (end - 1e-10 < start)
            end += kTwoPi;
    } else if (!(end + 1e-10 < start)) {
        end -= kTwoPi;
    }
    const double span = fabs(end - start);
    out.clear();
    out.reserve(size_t(span / 0.01) + 3);
    out.push_back(at(start));
    if (!cw) {
        for (double t = start + 0.01; t <= end; t += 0.01)
            out.push_back(at(t));
    } else {
        for (double t = start - 0.01; t >= end; t -= 0.01)
            out.push_back(at(t));
    }
    out.push_back(at(end));
}

// The fillet of radius r at the corner p1 of p0-p1-p2; FALSE for a
// straight or reversed corner, which has none.
BOOL CornerFillet(CPoint* p0, CPoint* p1, CPoint* p2, double r, CPoint& centre, double& s, double& e)
{
    if (!(r > 0.0))
        return FALSE;
    const double cross = double(p1->x - p0->x) * double(p2->y - p1->y) - double(p1->y - p0->y) * double(p2->x - p1->x);
    if (cross == 0.0)
        return FALSE;
    s = e = HUGE_VAL;
    CFODrawHelper::Fillet(p0, p1, p1, p2, r, &centre, &s, &e);
    return s != HUGE_VAL && e != HUGE_VAL;
}

} // namespace

double CFOPVisualProxy::fop_rad2deg(double a)
{
    return a * 57.29577951308232;
}

double CFOPVisualProxy::FOPDistance_point_point(const CPoint* p1, const CPoint* p2)
{
    const double dx = double(p1->x) - p2->x, dy = double(p1->y) - p2->y;
    return sqrt(dx * dx + dy * dy);
}

double CFOPVisualProxy::FOPMinX(double a, double b)
{
    return a < b ? a : b;
}

double CFOPVisualProxy::FOPCalculate_min_radius(CPoint* p0, CPoint* p1, CPoint* p2)
{
    const double m = FOPMinX(FOPDistance_point_point(p0, p1) / 2, FOPDistance_point_point(p1, p2) / 2);
    // In doubles: integer squares and dot products overflow for long sides.
    const double ux = double(p0->x) - p1->x, uy = double(p0->y) - p1->y;
    const double vx = double(p2->x) - p1->x, vy = double(p2->y) - p1->y;
    const double lu = sqrt(ux * ux + uy * uy), lv = sqrt(vx * vx + vy * vy);
    double theta = 0.0;
    if (lu > 0.0 && lv > 0.0) {
        double c = (ux * vx + uy * vy) / (lu * lv);
        theta = acos(c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c));
    }
    return sin(theta / 2) * m;
}

void CFOPVisualProxy::DoDrawArc(CDC* pDC, CPoint* ptCenter, double dWidth, double dHeight, double dStart, double dEnd)
{
    CRect box;
    CPoint ps, pe;
    ArcBoxPoints(*ptCenter, dWidth, dHeight, dStart, dEnd, box, ps, pe);
    box.NormalizeRect();
    DoDrawArcLine(pDC, box, ps, pe);
}

void CFOPVisualProxy::DoDrawTrackArc(CDC* pDC, CPoint* ptCenter, double dWidth, double dHeight, double dStart,
                                     double dEnd)
{
    CRect box;
    CPoint ps, pe;
    ArcBoxPoints(*ptCenter, dWidth, dHeight, dStart, dEnd, box, ps, pe);
    if (gfxData.m_bSimpleDraw)
        DoDrawArcLine(pDC, box, ps, pe);
    else
        pDC->Arc(&box, ps, pe);
}

void CFOPVisualProxy::DoDrawArcNew(CDC* pDC, CPoint* p1, CPoint* p2, CPoint* p3)
{
    const double cross = double(p2->x - p1->x) * double(p3->y - p1->y) - double(p2->y - p1->y) * double(p3->x - p1->x);
    if (cross == 0.0) {
        // No circle passes through three points on one line.
        if (*p1 != *p2)
            DoDrawLine(pDC, *p1, *p2);
        return;
    }
    CPoint a = *p1, b = *p2, c = *p3;
    CPoint centre(0, 0);
    CFODrawHelper::FindCenterPoint(&centre, &a, &b, &c);
    const double diameter = 2 * CFODrawHelper::Distance(centre, *p1);
    auto angle = [&](const CPoint& p) {
        double d = -atan2(double(p.y - centre.y), double(p.x - centre.x)) * 180.0 / kPi;
        return d < 0 ? d + 360.0 : d;
    };
    const double a1 = angle(*p1), a2 = angle(*p2);
    if (CFODrawHelper::IsRightHand(p1, p3, p2))
        DoDrawArc(pDC, &centre, diameter, diameter, a2, a1);
    else
        DoDrawArc(pDC, &centre, diameter, diameter, a1, a2);
}

void CFOPVisualProxy::DoDrawArcNew2(CDC* pDC, FOPPoint ptCenter, double dRadiusX, double dRadiusY, double dStart,
                                    double dEnd, int bClockwise)
{
    CRect box(CFODrawHelper::RoundValue(ptCenter.x - dRadiusX), CFODrawHelper::RoundValue(ptCenter.y - dRadiusY),
              CFODrawHelper::RoundValue(ptCenter.x + dRadiusX), CFODrawHelper::RoundValue(ptCenter.y + dRadiusY));
    auto at = [&](double deg) {
        const double a = fop_deg2rad(deg);
        const double ca = cos(a), sa = sin(a);
        const double den = sqrt((dRadiusY * ca) * (dRadiusY * ca) + (dRadiusX * sa) * (dRadiusX * sa));
        const double k = den > 0.0 ? dRadiusX * dRadiusY / den : 0.0;
        return CPoint(CFODrawHelper::RoundValue(ptCenter.x + k * ca), CFODrawHelper::RoundValue(ptCenter.y - k * sa));
    };
    pDC->SetArcDirection(bClockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    DoDrawArcLine(pDC, box, at(dStart), at(dEnd));
}

void CFOPVisualProxy::DoDrawArcNew3(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPSize szRadius, int nFlag1,
                                    int nFlag2)
{
    if (p1 == p2)
        return;
    int flag = 0;
    double rx = 0.0, ry = 0.0;
    const FOPPoint c = CFODrawHelper::FOP_GetArcCenter(p2, szRadius, nFlag2, nFlag1, p1, flag, rx, ry);
    if (rx <= 0.0 || ry <= 0.0)
        return;
    const double s = fop_rad2deg(fop_angle(double(p1.x - c.x), double(c.y - p1.y)));
    const double e = fop_rad2deg(fop_angle(double(p2.x - c.x), double(c.y - p2.y)));
    DoDrawArcNew2(pDC, c, rx, ry, s, e, nFlag1);
}

void CFOPVisualProxy::DrawEllipse(CDC* pDC, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY,
                                  double dRotation, double dStart, double dEnd, bool bClockwise)
{
    std::vector<POINT> pts;
    EllipseArcPoints(ptCenter, dRadiusX, dRadiusY, dRotation, dStart, dEnd, bClockwise, pts);
    DoDrawPolyLine(pDC, pts.data(), int(pts.size()));
}

void CFOPVisualProxy::SVG_DrawEllipse(CString& strOut, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY,
                                      double dRotation, double dStart, double dEnd, bool bClockwise, DWORD crLine,
                                      DWORD crFill, int nWidth)
{
    std::vector<POINT> pts;
    EllipseArcPoints(ptCenter, dRadiusX, dRadiusY, dRotation, dStart, dEnd, bClockwise, pts);
    CFODrawHelper::SVG_Poly(strOut, pts.data(), int(pts.size()), crLine, crFill, nWidth, 0);
}

void CFOPVisualProxy::DrawTrackEllipse(CDC* pDC, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY,
                                       double dRotation, double dStart, double dEnd, bool bClockwise)
{
    std::vector<POINT> pts;
    EllipseArcPoints(ptCenter, dRadiusX, dRadiusY, dRotation, dStart, dEnd, bClockwise, pts);
    pDC->Polyline(pts.data(), int(pts.size()));
}

void CFOPVisualProxy::DrawArcLine(CDC* pDC, const FOPPoint& ptCenter, double dRadius, double dStart, double dEnd,
                                  const FOPPoint& ptFirst, const FOPPoint& ptLast, bool bClockwise)
{
    if (dRadius <= 0.5)
        return;
    double step = 6.0 / dRadius > 1.0 ? 1.0 : asin(6.0 / dRadius);
    if (step < 0.05)
        step = 0.05;
    if (!bClockwise) {
        if (dEnd - 1e-10 < dStart)
            dEnd += kTwoPi;
    } else if (dEnd + 1e-10 > dStart) {
        dEnd -= kTwoPi;
    }
    std::vector<POINT> pts;
    pts.reserve(size_t(fabs(dEnd - dStart) / step) + 3);
    pts.push_back(ptFirst);
    auto at = [&](double t) { return POINT{int(ptCenter.x + dRadius * cos(t)), int(ptCenter.y - dRadius * sin(t))}; };
    if (!bClockwise) {
        for (double t = dStart + step; t <= dEnd; t += step)
            pts.push_back(at(t));
    } else {
        for (double t = dStart - step; t >= dEnd; t -= step)
            pts.push_back(at(t));
    }
    pts.push_back(ptLast);
    DoDrawPolyLine(pDC, pts.data(), int(pts.size()));
}

void CFOPVisualProxy::DoDrawRoundLine(CDC* pDC, CPoint* points, int nCount, double dRadius)
{
    if (!points || nCount < 2)
        return;
    if (dRadius < 1e-5) {
        DoDrawPolyLine(pDC, points, nCount);
        return;
    }
    if (nCount == 2) {
        DoDrawLine(pDC, points[0], points[1]);
        return;
    }
    const double minSide = 2.0 * gfxData.m_nCornerRadius + 4;
    for (int i = 1; i <= nCount - 2; ++i) {
        CPoint* p0 = &points[i - 1];
        CPoint* p1 = &points[i];
        CPoint* p2 = &points[i + 1];
        if (FOPDistance_point_point(p0, p1) >= minSide && FOPDistance_point_point(p1, p2) >= minSide) {
            const double r = FOPMinX(dRadius, FOPCalculate_min_radius(p0, p1, p2));
            CPoint centre;
            double s, e;
            if (CornerFillet(p0, p1, p2, r, centre, s, e))
                DoDrawArc(pDC, &centre, 2 * r, 2 * r, s, e);
        }
        DoDrawLine(pDC, *p0, *p1);
    }
    DoDrawLine(pDC, points[nCount - 2], points[nCount - 1]);
}

void CFOPVisualProxy::DoDrawTrackRoundLine(CDC* pDC, CPoint* points, int nCount, double dRadius)
{
    if (!points || nCount < 2)
        return;
    if (dRadius < 1e-5) {
        pDC->Polyline(points, nCount);
        return;
    }
    auto segment = [&](const CPoint& a, const CPoint& b) {
        pDC->MoveTo(a);
        pDC->LineTo(b);
    };
    if (nCount == 2) {
        segment(points[0], points[1]);
        return;
    }
    for (int i = 1; i <= nCount - 2; ++i) {
        CPoint* p0 = &points[i - 1];
        CPoint* p1 = &points[i];
        CPoint* p2 = &points[i + 1];
        const double r = FOPMinX(dRadius, FOPCalculate_min_radius(p0, p1, p2));
        CPoint centre;
        double s, e;
        if (CornerFillet(p0, p1, p2, r, centre, s, e))
            DoDrawTrackArc(pDC, &centre, 2 * r, 2 * r, s, e);
        segment(*p0, *p1);
    }
    segment(points[nCount - 2], points[nCount - 1]);
}

void CFOPVisualProxy::DoDrawRing(CDC* pDC, const CRect& rect, int nWidth, double fStart, double fSweep)
{
    if (fSweep == 5760.0)
        fStart = 0.0;
    CRect inner = rect;
    inner.DeflateRect(2 * nWidth, 2 * nWidth);
    CArray<CPoint, CPoint> arcIn, arcOut;
    CFODrawHelper::MakeArc(arcIn, FOPRect(inner), fStart, fSweep);
    CFODrawHelper::MakeArc(arcOut, FOPRect(rect), fStart, fSweep);
    const int nIn = int(arcIn.GetSize()), nOut = int(arcOut.GetSize());
    if (nIn == 0 && nOut == 0)
        return;
    std::vector<POINT> pts;
    pts.reserve(size_t(nIn + nOut + 1));
    for (int i = 0; i < nIn; ++i)
        pts.push_back(arcIn[i]);
    for (int i = nOut - 1; i >= 0; --i)
        pts.push_back(arcOut[i]);
    pts.push_back(nIn ? arcIn[0] : arcOut[0]);
    DoDrawPolygon(pDC, pts.data(), int(pts.size()));
}

BOOL CFOPVisualProxy::FillGradRing(CDC* pDC, const FOPRect& rect, const DWORD& crFrom, const DWORD& crTo,
                                   const DWORD& crEdge, int nStart, int nRings, const DWORD& crFill)
{
    if (rect.right - rect.left <= 4 || rect.bottom - rect.top <= 4)
        return FALSE;
    const int ox = rect.left, oy = rect.top;
    const double from[3] = {double(GetRValue(crFrom)), double(GetGValue(crFrom)), double(GetBValue(crFrom))};
    const double to[3] = {double(GetRValue(crTo)), double(GetGValue(crTo)), double(GetBValue(crTo))};
    // Half a unit added both to the step and to each channel would end one
    // unit past the colour opposite the start; the channel's own rounding
    // is enough.
    double step[3];
    for (int c = 0; c < 3; ++c)
        step[c] = (to[c] - from[c]) / 180.0;
    const double theta0 = fop_deg2rad(nStart);
    const double degree = kPi / 180.0;
    HDC hdc = pDC->m_hDC;

    CRect cur(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    for (int k = 0; k < nRings; ++k) {
        const int w = cur.Width(), h = cur.Height();
        const int radius = (w < h ? w : h) / 2;
        const int d = w - h;
        const int cx = (cur.left + cur.right) / 2, cy = (cur.top + cur.bottom) / 2;

        if (k == 0 && crFill != kNoColor) {
            HBRUSH br = ::CreateSolidBrush(crFill);
            HGDIOBJ oldBr = ::SelectObject(hdc, br);
            HGDIOBJ oldPen = ::SelectObject(hdc, ::GetStockObject(NULL_PEN));
            const int l = cur.left + ox, t = cur.top + oy, r = cur.right + ox, b = cur.bottom + oy;
            if (d == 0) {
                ::Ellipse(hdc, l, t, r, b);
            } else if (d > 0) {
                ::Ellipse(hdc, l, t, l + h, b);
                ::Ellipse(hdc, r - h, t, r, b);
                ::Rectangle(hdc, l + h / 2, t, r - h / 2, b);
            } else {
                ::Ellipse(hdc, l, t, r, t + w);
                ::Ellipse(hdc, l, b - w, r, b);
                ::Rectangle(hdc, l, t + w / 2, r, b - w / 2);
            }
            ::SelectObject(hdc, oldPen);
            ::SelectObject(hdc, oldBr);
            ::DeleteObject(br);
        }

        int prevX = 0, prevY = 0, prevSide = 0;
        for (int j = 0; j <= 360; ++j) {
            const double theta = theta0 + j * degree;
            COLORREF col;
            if (k == 0 && crEdge != kNoColor) {
                col = crEdge;
            } else {
                const int index = j <= 180 ? j : 360 - j;
                int ch[3];
                for (int c = 0; c < 3; ++c) {
                    double v = from[c] + index * step[c] + 0.5;
                    ch[c] = int(v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v));
                }
                col = RGB(ch[0], ch[1], ch[2]);
            }
            const double ct = cos(theta), st = sin(theta);
            int x = cx + int(ct * radius), y = cy + int(st * radius);
            int side = 0;
            if (d > 0) {
                side = ct >= 0.0 ? 1 : -1;
                x += side * int(d / 2.0);
            } else if (d < 0) {
                side = st >= 0.0 ? 1 : -1;
                y += side * int(-d / 2.0);
            }
            // The straight stretch of a stadium: the run between the two
            // points on either side of the centre line.
            if (j > 0 && side != prevSide) {
                if (d > 0) {
                    const int x0 = prevX < x ? prevX : x, x1 = prevX < x ? x : prevX;
                    for (int xx = x0; xx <= x1; ++xx)
                        ::SetPixelV(hdc, xx + ox, y + oy, col);
                } else {
                    const int y0 = prevY < y ? prevY : y, y1 = prevY < y ? y : prevY;
                    for (int yy = y0; yy <= y1; ++yy)
                        ::SetPixelV(hdc, x + ox, yy + oy, col);
                }
            }
            ::SetPixelV(hdc, x + ox, y + oy, col);
            prevX = x;
            prevY = y;
            prevSide = side;
        }
        cur.DeflateRect(1, 1, 1, 1);
    }
    return TRUE;
}
