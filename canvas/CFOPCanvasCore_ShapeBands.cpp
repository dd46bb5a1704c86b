// Rubber bands of the dimension, caption and callout, arc-line, elliptic
// arc, pie and chord tools: the outline of the shape the armed tool would
// make from the points fixed so far and the pointer, drawn in exclusive-or
// straight onto the window, so that drawing it again at the same pointer
// erases it.
#include <cmath>
#include <cstdlib>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOPCloudOutline.h"
#include "shapes/special/CFOCaptionShape.h"

namespace {

// Logical sizes: the gap of a dimension's extension lines beyond its line,
// and the half size of a callout's box.
const long SbkDimGap = 10;
const CSize SbkCalloutHalf(50, 25);

CPoint SbToDevice(CFOPCanvasCore& c, CPoint p)
{
    c.FOLPtoDP(&p, 1);
    return p;
}

CSize SbToDevice(CFOPCanvasCore& c, CSize sz)
{
    c.FOLPtoDP(&sz);
    return sz;
}

// The pointer kept inside the model's drawing area.
CPoint SbClamped(CFOPCanvasCore& c, const CPoint& point)
{
    CPoint lp = point;
    c.FODPtoLP(&lp, 1);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &lp, 1);
    return SbToDevice(c, lp);
}

// Records the pointer and gives the start point; in CAD mode the first
// fixed point is the start, and without one nothing is drawn.
BOOL SbBandStart(CFOPCanvasCore& c, const CPoint& point, CPoint& ptStart)
{
    c.LastMousePoint = point;
    if (gfxData.m_bCADDrawing) {
        if (c.ClickPoints.GetSize() == 0)
            return FALSE;
        c.PressPoint = SbToDevice(c, c.ClickPoints[0]);
    }
    ptStart = c.PressPoint;
    return TRUE;
}

// The offset of length d along the unit normal n left of the direction
// from s to p on the screen, each coordinate truncated toward zero.
CPoint SbNormalOffset(const CPoint& s, const CPoint& p, double d)
{
    const double a = std::atan2(double(p.y - s.y), double(p.x - s.x));
    return CPoint(long(d * std::sin(a)), long(d * -std::cos(a)));
}

// p moved by d along the normal.
CPoint SbOffAtEnd(const CPoint& s, const CPoint& p, double d)
{
    return p + SbNormalOffset(s, p, d);
}

// s moved by d along the normal, built on the other side and reflected
// across the line through s and p.
CPoint SbOffAtStart(const CPoint& s, const CPoint& p, double d)
{
    CPoint q = s - SbNormalOffset(s, p, d);
    CFODrawHelper::MirrorPointX(q, s, p);
    return q;
}

void SbLine(CDC& dc, const CPoint& a, const CPoint& b)
{
    VxDraw()->GDILine(&dc, a, b);
}

// An ellipse about the centre with the half sizes.
void SbBubble(CDC& dc, const CPoint& c, long hx, long hy)
{
    ::Ellipse(dc.GetSafeHdc(), c.x - hx, c.y - hy, c.x + hx, c.y + hy);
}

long SbHalfOf(long n, int nDiv)
{
    const long v = CFODrawHelper::RoundValue(double(n) / nDiv);
    return v < 1 ? 1 : v;
}

CPoint SbMid(const CPoint& a, const CPoint& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void SbDrawPolygon(CDC& dc, const FOPSimplePolygon& poly)
{
    FOPPolygon flat = FOPCreatePolygon(poly);
    const int n = int(flat.GetSize());
    if (n > 0)
        VxDraw()->GDIPolygon(&dc, flat.DoGetPointAry(), n);
}

// ---- The ellipse-based tools

enum SbEllipseFigure
{
    SbFIGURE_ARC,
    SbFIGURE_PIE,
    SbFIGURE_CHORD
};

// The box of corner a and opposite corner b, normalised and widened by
// one at its right and bottom; about a as its centre when bCentre.
CRect SbEllipseBox(const CPoint& a, const CPoint& b, BOOL bCentre)
{
    CRect rc(a, b);
    rc.NormalizeRect();
    rc.right++;
    rc.bottom++;
    if (bCentre) {
        if (a.x < b.x)
            rc.left = 2 * rc.left - rc.right;
        else
            rc.right = 2 * rc.right - rc.left;
        if (a.y < b.y)
            rc.top = 2 * rc.top - rc.bottom;
        else
            rc.bottom = 2 * rc.bottom - rc.top;
    }
    return rc;
}

// From the centre to the pointer, at least as long as the larger radius.
void SbRadiusLine(CDC& dc, const CRect& rc, const CPoint& c, const CPoint& p)
{
    const double r = (rc.Width() > rc.Height() ? rc.Width() : rc.Height()) * 0.5;
    CPoint end = p;
    if (CFODrawHelper::Distance(c, p) <= r)
        end = CFODrawHelper::GetPointByOffset(FOPPoint(p), FOPPoint(c), float(r));
    SbLine(dc, c, end);
}

// The direction of a point seen from the centre with the ellipse made a
// circle, in hundredths of a degree; bRound scales with rounding.
int SbCircleAngle(const CRect& rc, const CPoint& c, const CPoint& pt, BOOL bRound)
{
    const long w = rc.Width(), h = rc.Height();
    CPoint v = pt - c;
    if (bRound) {
        if (w >= h)
            v.y = CFODrawHelper::MulDivLargeValue(v.y, w, h);
        else
            v.x = CFODrawHelper::MulDivLargeValue(v.x, h, w);
    } else {
        if (w == 0)
            v.x = 0;
        if (h == 0)
            v.y = 0;
        if (w >= h && h != 0)
            v.y = v.y * w / h;
        else if (w != 0)
            v.x = v.x * h / w;
    }
    return CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(v));
}

int SbSnappedAngle(CFOPCanvasCore& c, int nAngle)
{
    const int nStep = int(c.GetSnapAngle()) * 10;
    if (!c.IsAngleSnapEnabled() || nStep == 0)
        return nAngle;
    return CFODrawHelper::NormAngle360((nAngle + nStep / 2) / nStep * nStep);
}

void SbDrawEllipseFigure(CFOPCanvasCore& c, const CPoint& point, SbEllipseFigure nFigure)
{
    c.LastMousePoint = point;
    const int n = c.ClickPoints.GetSize();
    if (n == 0 || n > 3)
        return;
    const CPoint p = SbClamped(c, point);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &c.ClickPoints[n - 1], 1);
    const BOOL bCentre = c.IsCreate1stPointAsCenter();
    const CPoint a = SbToDevice(c, c.ClickPoints[0]);
    const CRect rc = SbEllipseBox(a, n == 1 ? p : SbToDevice(c, c.ClickPoints[1]), bCentre);
    const CPoint centre((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);

    CFOWndDC dc(&c, 0);
    c.PrepareTrackLineDC(&dc);
    const HDC hdc = dc.GetSafeHdc();
    if (n < 3) {
        ::Ellipse(hdc, rc.left, rc.top, rc.right, rc.bottom);
        if (n == 2 || bCentre)
            SbRadiusLine(dc, rc, centre, p);
    } else {
        CPoint ptStart = SbToDevice(c, c.ClickPoints[2]), ptEnd = p;
        // With the y axis upward the model gets the two the other way round,
        // so the outline shows what it will make.
        if (c.GetCanvasAxisDirection() == -1) {
            const CPoint t = ptStart;
            ptStart = ptEnd;
            ptEnd = t;
        }
        if (nFigure == SbFIGURE_PIE) {
            RECT r = rc;
            VxDraw()->GDIPie(&dc, &r, FOPPoint(ptStart), FOPPoint(ptEnd));
        } else {
            ::Arc(hdc, rc.left, rc.top, rc.right, rc.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
        }
        if (nFigure == SbFIGURE_CHORD) {
            const int a1 = SbSnappedAngle(c, SbCircleAngle(rc, centre, ptStart, FALSE));
            const int a2 = SbSnappedAngle(c, SbCircleAngle(rc, centre, ptEnd, TRUE));
            FOPPoint t1, t2;
            CFODrawHelper::CalcTouchPoint(FOPRect(rc), a1, t1);
            CFODrawHelper::CalcTouchPoint(FOPRect(rc), a2, t2);
            SbLine(dc, CPoint(t1), CPoint(t2));
        }
    }
    c.ClearTrackLineDC(&dc);
}

} // namespace

void CFOPCanvasCore::OnDrawTrackDimLine(CPoint point)
{
    CPoint s;
    if (!SbBandStart(*this, point, s))
        return;
    const int nType = CurrentDrawType;
    if (nType != 41 && (nType < 201 || nType > 203))
        return;
    const CPoint p = SbClamped(*this, point);
    if (nType == 203 && p == s)
        return;
    const CSize e = SbToDevice(*this, DimLineExtent);
    const long g = SbToDevice(*this, CSize(SbkDimGap, SbkDimGap)).cx;

    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    switch (nType) {
    case 41:
        SbLine(dc, s, SbOffAtStart(s, p, e.cy));
        SbLine(dc, p, SbOffAtEnd(s, p, e.cy));
        SbLine(dc, SbOffAtStart(s, p, e.cx), SbOffAtEnd(s, p, e.cx));
        break;
    case 201: {
        const long yd = s.y - e.cx;
        for (const CPoint& q : {s, p})
            SbLine(dc, q, CPoint(q.x, yd <= q.y ? yd - g : yd + g));
        SbLine(dc, CPoint(p.x, yd), CPoint(s.x, yd));
        break;
    }
    case 202: {
        const long xd = s.x - e.cx;
        for (const CPoint& q : {p, s})
            SbLine(dc, q, CPoint(xd <= q.x ? xd - g : xd + g, q.y));
        SbLine(dc, CPoint(xd, p.y), CPoint(xd, s.y));
        break;
    }
    default: {
        // From the pointer through the centre and on by the extent.
        const double len = CFODrawHelper::Distance(p, s) + e.cx;
        const double a = std::atan2(double(s.y - p.y), double(s.x - p.x));
        SbLine(dc, p, CPoint(p.x + long(len * std::cos(a)), p.y + long(len * std::sin(a))));
        SbLine(dc, p, CPoint(p.x > s.x ? p.x + 2 * g : p.x - 2 * g, p.y));
        break;
    }
    }
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawTrackCapLine(CPoint point)
{
    CPoint s;
    if (!SbBandStart(*this, point, s))
        return;
    const int nType = CurrentDrawType;
    if (nType < 84 || nType > 87)
        return;
    const CPoint p = SbClamped(*this, point);
    if (p == s)
        return;
    const CSize hs = SbToDevice(*this, SbkCalloutHalf);
    const CRect box(p.x - hs.cx, p.y - hs.cy, p.x + hs.cx, p.y + hs.cy);

    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    switch (nType) {
    case 84: {
        const CFOCaptionShape caption;
        const FOPCaptionParam param;
        FOPSimplePolygon leader(3, 16);
        leader.Insert(0, FOPPoint(s));
        leader.Insert(1, FOPPoint(s));
        leader.Insert(2, FOPPoint(s));
        FOPRect rc(box);
        caption.DoCalcType(param, leader, rc);
        const CPoint p0(leader[0]), p1(leader[1]), p2(leader[2]);
        SbLine(dc, p0, p1);
        if (p1 != p2)
            SbLine(dc, p1, p2);
        RECT r = box;
        VxDraw()->GDIRect(&dc, &r);
        break;
    }
    case 85:
    case 86: {
        const long k = std::min(long(CFODrawHelper::RoundValue(box.Width() * 0.125)),
                                long(CFODrawHelper::RoundValue(box.Height() * 0.125)));
        SbDrawPolygon(dc, FOPSimplePolygon(FOPRect(box), s, k, k, nType == 85 ? 1 : 0));
        break;
    }
    default: {
        SbDrawPolygon(dc, FOPSimplePolygon(FOPRect(box), const_cast<POINT*>(FOPCloudOutlinePoints),
                                         FOPCloudOutlineCount, 0));
        const CPoint c1 = SbMid(s, p);
        SbBubble(dc, c1, SbHalfOf(hs.cx, 6), SbHalfOf(hs.cy, 6));
        SbBubble(dc, SbMid(c1, s), SbHalfOf(hs.cx, 10), SbHalfOf(hs.cy, 10));
        SbBubble(dc, s, SbHalfOf(hs.cx, 16), SbHalfOf(hs.cy, 16));
        break;
    }
    }
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawTrackArcLine(CPoint point)
{
    CPoint s;
    if (!SbBandStart(*this, point, s))
        return;
    const CPoint p = SbClamped(*this, point);
    // The arc bulges to the left of s to p by a quarter of the chord.
    const int r = CFODrawHelper::RoundValue(0.25 * CFODrawHelper::Distance(s, p));
    const CPoint q = SbOffAtStart(s, p, r), e = SbOffAtEnd(s, p, r);
    const CPoint m((q.x + e.x) / 2, (q.y + e.y) / 2);
    CPoint centre;
    const CRect rc = CFODrawHelper::GenArcCenter(centre, s, p, m);

    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    ::Arc(dc.GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom, p.x, p.y, s.x, s.y);
    ClearTrackLineDC(&dc);
}

void CFOPCanvasCore::OnDrawTrackArc2(CPoint point)
{
    SbDrawEllipseFigure(*this, point, SbFIGURE_ARC);
}

void CFOPCanvasCore::OnDrawTrackPie(CPoint point)
{
    SbDrawEllipseFigure(*this, point, SbFIGURE_PIE);
}

void CFOPCanvasCore::OnDrawTrackChord(CPoint point)
{
    SbDrawEllipseFigure(*this, point, SbFIGURE_CHORD);
}
