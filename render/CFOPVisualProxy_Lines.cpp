// Dash patterns, wide lines and line outlines.
//
// A line is walked segment by segment with one FOPLineParam, so the dash
// pattern and the mitred joins carry over corners. A wide segment is drawn
// as quads: the start edge comes from the join at its first point, the end
// edge from the join at its last point, and the dash walk cuts the segment
// into drawn (even) and gap (odd) entries of m_pDashArray.
#include "render/CFOPVisualProxy.h"

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOPLineInfo.h"
#include "render/FOPLineParam.h"

#include "geometry/FOPSimpleCompositePolygon.h"

#include <cmath>
#include <vector>

namespace {

// v rounded half away from zero by the sign of an integer that decides it
// (the coordinate the value was computed from).
long RoundBy(double v, long signSource)
{
    return long(v + (signSource < 0 ? -0.5 : 0.5));
}

int Sign(long v)
{
    return (v > 0) - (v < 0);
}

// Walks the dash pattern over one segment; step(from, to, drawn, last) is
// called for each entry, the last one cut at the segment's end. Updates the
// pattern index and remainder of the state.
template <class Step>
void DashWalk(const DWORD* dashes, WORD dashCount, const FOPPoint& p1, const FOPPoint& p2, long dx, long dy,
              double length, FOPLineParam& param, Step step)
{
    if (length <= 0.0 || (dx == 0 && dy == 0))
        return;
    // Index of the terminating 0: the walk wraps there.
    const int terminator = dashes ? int(dashCount) - 1 : 0;
    int index;
    long entry;
    if (!dashes) {
        index = 0;
        entry = -1;
    } else if (param.m_nPatternRemain != 0) {
        index = param.m_nPatternIndex;
        entry = param.m_nPatternRemain;
    } else {
        index = param.m_nPatternIndex + 1;
        if (index < 0 || index >= terminator)
            index = 0;
        entry = long(dashes[index]);
    }
    double ex = 0.0, ey = 0.0;
    FOPPoint cur = p1;
    for (;;) {
        const double t = entry < 0 ? 1.0 : double(entry) / length;
        ex += dx * t;
        ey += dy * t;
        const long sx = long(ex), sy = long(ey);
        ex -= sx;
        ey -= sy;
        FOPPoint end(cur.x + sx, cur.y + sy);
        const long ox0 = p2.x - cur.x, oy0 = p2.y - cur.y;
        const long ox1 = p2.x - end.x, oy1 = p2.y - end.y;
        const bool passed = (Sign(ox0) * Sign(ox1) < 0) || (Sign(oy0) * Sign(oy1) < 0);
        const bool last = passed || end == p2;
        if (last) {
            long remain = 0;
            if (entry > 0 && (sx != 0 || sy != 0)) {
                const bool alongX = labs(sx) >= labs(sy);
                const long over = alongX ? labs(end.x - p2.x) : labs(end.y - p2.y);
                remain = long(double(over) * entry / double(alongX ? labs(sx) : labs(sy)));
            }
            param.m_nPatternRemain = dashes ? int(remain) : 0;
            param.m_nPatternIndex = index;
            end = p2;
        }
        step(cur, end, (index & 1) == 0, last);
        if (last)
            return;
        cur = end;
        if (dashes) {
            if (++index >= terminator)
                index = 0;
            entry = long(dashes[index]);
        }
    }
}

} // namespace

void FOPLineParam::InitData(const FOPPoint& p1, const FOPPoint& p2, long nWidth)
{
    m_nPatternIndex = -1;
    m_nPatternRemain = 0;
    m_bHasJoin = FALSE;
    m_bUseThird = FALSE;
    m_nDx = p2.x - p1.x;
    m_nDy = p2.y - p1.y;
    m_fLength = std::sqrt(double(m_nDx) * m_nDx + double(m_nDy) * m_nDy);
    const double s = m_fLength != 0.0 ? nWidth / m_fLength : 0.0;
    m_nWx = RoundBy(m_nDy * s, m_nDy);
    m_nWy = -RoundBy(m_nDx * s, m_nDx);
    m_ptJoin1 = FOPPoint(p2.x + m_nWx / 2, p2.y + m_nWy / 2);
    m_ptJoin2 = FOPPoint(m_ptJoin1.x - m_nWx, m_ptJoin1.y - m_nWy);
    m_ptJoin3 = m_ptJoin1;
}

void CFOPVisualProxy::UpdateLineData(FOPLineInfo& info)
{
    delete[] m_pDashArray;
    m_pDashArray = nullptr;
    m_nDashCount = 0;

    const int w = info.GetLineWidth();
    const int d = w <= 0 ? 30 : (w < 2 ? 2 : w) / 2;
    // The entry count is 16 bits: keep dots and dashes within what it holds.
    int dots = info.GetDots();
    int dashes = info.GetDashes();
    if (dots > 32767)
        dots = 32767;
    if (dots + dashes > 32767)
        dashes = 32767 - dots;
    if (dots + dashes == 0)
        return;

    int dot = info.GetDotLength();
    int dash = info.GetDashLength();
    int gap = info.GetDistance();
    if (info.GetDashStyle() == FOP_DASH_RELATIVE) {
        dot = (2 * d * dot) / 100;
        dash = (2 * d * dash) / 100;
        gap = (2 * d * gap) / 100;
    }
    // Negative lengths would walk backwards and never reach a segment's end.
    if (dot <= 0)
        dot = d;
    if (dash <= 0)
        dash = d;
    if (gap < 0)
        gap = 0;

    m_nDashCount = WORD(2 * dots + 2 * dashes + 1);
    m_pDashArray = new DWORD[m_nDashCount];
    int k = 0;
    for (int i = 0; i < dots; i++) {
        m_pDashArray[k++] = DWORD(dot);
        m_pDashArray[k++] = DWORD(gap);
    }
    for (int i = 0; i < dashes; i++) {
        m_pDashArray[k++] = DWORD(dash);
        m_pDashArray[k++] = DWORD(gap);
    }
    m_pDashArray[k] = 0;
}

void CFOPVisualProxy::GenerateLineStyle(int width, int, unsigned long* pattern, int& count)
{
    if (!pattern)
        return;
    pattern[0] = 10 * width;
    pattern[1] = 5 * width;
    pattern[2] = 20 * width;
    count = 3;
}

void CFOPVisualProxy::CalcWidthLine(const FOPPoint& p, const FOPPoint& q, FOPLineParam& param, const int& nWidth)
{
    const long dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0 && dy == 0)
        return;
    const long px = param.m_nWx, py = param.m_nWy;
    const double len = std::sqrt(double(dx) * dx + double(dy) * dy);
    const long nx = RoundBy(dy * double(nWidth) / len, dy);
    const long ny = -RoundBy(dx * double(nWidth) / len, dx);

    // f is half the tangent of half the turning angle.
    const int s = int((nx + px) * (nx + px) + (ny + py) * (ny + py));
    double f = 0.0;
    bool cut = false;
    bool sameLength = false;
    if (s > 0) {
        f = std::sqrt(double((ny - py) * (ny - py) + (nx - px) * (nx - px)) / s) * 0.5;
        if (f > 0.7) {
            cut = true;
            const double m = param.m_fLength < len ? param.m_fLength : len;
            if (nWidth * f > m) {
                f = 0.0;
                sameLength = m == param.m_fLength;
            }
        }
    }
    long ax = -RoundBy(py * f, py);
    long ay = RoundBy(px * f, px);
    const bool negativeTurn = double(param.m_nDx) * dy - double(param.m_nDy) * dx < 0;
    if (negativeTurn) {
        ax = -ax;
        ay = -ay;
    }

    param.m_bUseThird = FALSE;
    if (!cut) {
        param.m_ptJoin1 = FOPPoint(param.m_ptJoin1.x + ax, param.m_ptJoin1.y + ay);
        param.m_ptJoin2 = FOPPoint(param.m_ptJoin2.x - ax, param.m_ptJoin2.y - ay);
        param.m_ptJoin3 = param.m_ptJoin1;
    } else if (negativeTurn) {
        const FOPPoint oldJoin1 = param.m_ptJoin1;
        param.m_ptJoin1 = param.m_ptJoin2;
        param.m_ptJoin3 = sameLength ? param.m_ptJoin2 : FOPPoint(oldJoin1.x + ax, oldJoin1.y + ay);
        param.m_ptJoin2 = FOPPoint(p.x - nx / 2, p.y - ny / 2);
        param.m_bUseThird = TRUE;
    } else {
        param.m_ptJoin2 = sameLength ? param.m_ptJoin1 : FOPPoint(param.m_ptJoin2.x - ax, param.m_ptJoin2.y - ay);
        param.m_ptJoin3 = FOPPoint(p.x + nx / 2, p.y + ny / 2);
    }

    param.m_fLength = len;
    param.m_nDx = dx;
    param.m_nDy = dy;
    param.m_nWx = nx;
    param.m_nWy = ny;
    param.m_bHasJoin = TRUE;
}

namespace {

// The quads of one wide segment (steps shared by DoDrawWidthLine and
// GenPolygonsHelper); quad(points) receives each drawn one.
template <class Quad>
void WidthSegment(CFOPVisualProxy* proxy, const FOPPoint& p1, const FOPPoint& p2, const FOPPoint* next,
                  FOPLineParam& param, FOPLineInfo& info, Quad quad)
{
    const long dx = param.m_nDx, dy = param.m_nDy, wx = param.m_nWx, wy = param.m_nWy;
    const double length = param.m_fLength;

    FOPPoint pts[5];
    pts[0] = FOPPoint(p1.x + wx / 2, p1.y + wy / 2);
    pts[1] = FOPPoint(pts[0].x - wx, pts[0].y - wy);
    pts[2] = pts[1];
    pts[3] = pts[0];
    pts[4] = pts[0];
    if (param.m_bHasJoin) {
        pts[0] = param.m_ptJoin1;
        pts[1] = param.m_ptJoin2;
        pts[4] = param.m_ptJoin3;
    }

    param.m_ptJoin1 = FOPPoint(p2.x + wx / 2, p2.y + wy / 2);
    param.m_ptJoin2 = FOPPoint(param.m_ptJoin1.x - wx, param.m_ptJoin1.y - wy);
    param.m_ptJoin3 = param.m_ptJoin1;
    param.m_bHasJoin = FALSE;
    param.m_bUseThird = FALSE;
    if (next)
        proxy->CalcWidthLine(p2, *next, param, info.GetLineWidth());

    DashWalk(proxy->m_pDashArray, proxy->m_nDashCount, p1, p2, dx, dy, length, param,
             [&](const FOPPoint& from, const FOPPoint& to, bool drawn, bool last) {
                 const FOPPoint step(to.x - from.x, to.y - from.y);
                 pts[2] += step;
                 pts[3] += step;
                 if (last) {
                     if (param.m_bUseThird) {
                         pts[2] = param.m_ptJoin1;
                         pts[3] = param.m_ptJoin3;
                     } else {
                         pts[2] = param.m_ptJoin2;
                         pts[3] = param.m_ptJoin1;
                     }
                 }
                 if (drawn) {
                     info.m_ptEdge[0] = pts[4];
                     info.m_ptEdge[1] = pts[3];
                     info.m_bFirstEdge = FALSE;
                     quad(pts);
                 }
                 pts[0] = pts[3];
                 pts[1] = pts[2];
                 pts[4] = pts[0];
             });
}

} // namespace

void CFOPVisualProxy::DoDrawWidthLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, const FOPPoint* next,
                                      FOPLineParam& param, FOPLineInfo& info)
{
    const int saved = pDC->SaveDC();
    const bool outline = info.GetPenStyle() == 99;
    CPen pen;
    CBrush brush;
    CGdiObject* oldPen;
    CGdiObject* oldBrush;
    if (outline) {
        pen.CreatePen(PS_DASH, 0, RGB(0, 0, 0));
        oldPen = pDC->SelectObject(&pen);
        oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    } else {
        brush.CreateSolidBrush(info.GetLineColor());
        oldPen = pDC->SelectStockObject(NULL_PEN);
        oldBrush = pDC->SelectObject(&brush);
    }
    WidthSegment(this, p1, p2, next, param, info, [&](FOPPoint* pts) {
        if (outline)
            pDC->Polyline(pts, 5);
        else
            DoDrawPolygon(pDC, pts, 5);
    });
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    pDC->RestoreDC(saved);
}

void CFOPVisualProxy::GenPolygonsHelper(CArray<FOPPolygon, FOPPolygon>& out, const FOPPoint& p1, const FOPPoint& p2,
                                        const FOPPoint* next, FOPLineParam& param, FOPLineInfo& info)
{
    WidthSegment(this, p1, p2, next, param, info,
                 [&](FOPPoint* pts) { out.Add(FOPPolygon(5, pts, nullptr)); });
}

void CFOPVisualProxy::DoDrawMiniLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPLineParam& param)
{
    DashWalk(m_pDashArray, m_nDashCount, p1, p2, param.m_nDx, param.m_nDy, param.m_fLength, param,
             [&](const FOPPoint& from, const FOPPoint& to, bool drawn, bool) {
                 if (drawn)
                     DoDrawLine(pDC, CPoint(from.x, from.y), CPoint(to.x, to.y));
             });
}

namespace {

// The segment walk shared by DoDrawPolygonLine and DoGenPipePolgon:
// skips repeated points, starts the state (with the join at the first point
// of a closed line for a positive width) and calls segment(p1, p2, next)
// for every segment, the closing one included.
template <class Segment>
void WalkSegments(CFOPVisualProxy* proxy, const FOPPolygon& poly, int bClosed, int w, FOPLineParam& param,
                  Segment segment)
{
    const int n = poly.GetSize();
    if (n < 2)
        return;
    const FOPPoint* pt = poly.GetConstPointAry();
    int last = n - 1;
    if (pt[last] == pt[0]) {
        if (last < 3) {
            if (last == 2)
                bClosed = 0;
        } else {
            last = n - 2;
            bClosed = 1;
        }
    }
    int i = 0;
    while (i < last && pt[i + 1] == pt[0])
        i++;
    while (last > i && pt[last - 1] == pt[last])
        last--;
    if (i >= last)
        return;
    const int first = i;

    if (bClosed) {
        if (pt[last] == pt[i])
            last--;
        if (i >= last)
            return;
        param.InitData(pt[last], pt[i], w);
        if (w > 0)
            proxy->CalcWidthLine(pt[i], pt[i + 1], param, w);
    } else {
        param.InitData(pt[i], pt[i + 1], w);
    }

    while (i < last) {
        int j = i + 1;
        while (j < last && pt[j] == pt[j + 1])
            j++;
        const FOPPoint* next = j + 1 <= last ? &pt[j + 1] : (bClosed ? &pt[first] : nullptr);
        segment(pt[i], pt[i + 1], next);
        i = j;
    }
    if (bClosed)
        segment(pt[last], pt[first], &pt[first + 1]);
}

} // namespace

void CFOPVisualProxy::DoDrawPolygonLine(CDC* pDC, const FOPPolygon& poly, int bClosed, FOPLineInfo& info)
{
    const int w = info.GetLineWidth();
    if (poly.GetSize() < 2)
        return;
    if (w == 0) {
        DoDrawPolyLine(pDC, const_cast<FOPPoint*>(poly.GetConstPointAry()), poly.GetSize());
        return;
    }
    FOPLineParam param;
    WalkSegments(this, poly, bClosed, w, param, [&](const FOPPoint& a, const FOPPoint& b, const FOPPoint* next) {
        if (w > 0) {
            DoDrawWidthLine(pDC, a, b, next, param, info);
        } else {
            param.m_nDx = b.x - a.x;
            param.m_nDy = b.y - a.y;
            param.m_fLength = std::sqrt(double(param.m_nDx) * param.m_nDx + double(param.m_nDy) * param.m_nDy);
            DoDrawMiniLine(pDC, a, b, param);
        }
    });
}

void CFOPVisualProxy::DoGenPipePolgon(CArray<FOPPolygon, FOPPolygon>& out, const FOPPolygon& poly, int bClosed,
                                      FOPLineInfo& info)
{
    FOPLineParam param;
    WalkSegments(this, poly, bClosed, info.GetLineWidth(), param,
                 [&](const FOPPoint& a, const FOPPoint& b, const FOPPoint* next) {
                     GenPolygonsHelper(out, a, b, next, param, info);
                 });
}

void CFOPVisualProxy::GenDrawPolygon(CPoint* ptStartEnd, CPoint* ptEndEnd, FOPPolygon& out, const FOPPolygon& line,
                                     FOPLineInfo& info)
{
    CArray<FOPPolygon, FOPPolygon> quads;
    DoGenPipePolgon(quads, line, 0, info);

    std::vector<FOPPoint> L;
    for (int q = 0; q < quads.GetSize(); q++) {
        const FOPPolygon& poly = quads[q];
        const size_t from = L.size();
        for (int k = 0; k < poly.GetSize(); k++) {
            bool seen = false;
            for (size_t m = from; m < L.size() && !seen; m++)
                seen = L[m] == poly[k];
            if (!seen)
                L.push_back(poly[k]);
        }
    }
    if (L.size() < 2) {
        out = FOPPolygon(int(L.size()), L.data(), nullptr);
        return;
    }

    const CPoint none(-1, -1);
    if (ptStartEnd && !(ptStartEnd[0] == none)) {
        L[0] = ptStartEnd[0];
        L[1] = ptStartEnd[1];
        if (!(ptStartEnd[1] == ptStartEnd[2]))
            L.insert(L.begin() + 2, FOPPoint(ptStartEnd[2]));
    }
    if (ptEndEnd && !(ptEndEnd[0] == none) && L.size() >= 3) {
        std::vector<FOPPoint> end = {ptEndEnd[0], ptEndEnd[1]};
        if (!(ptEndEnd[1] == ptEndEnd[2]))
            end.push_back(ptEndEnd[2]);
        const FOPPolygon& lastQuad = quads[quads.GetSize() - 1];
        const bool fifth = lastQuad.GetSize() > 0 && !(lastQuad[lastQuad.GetSize() - 1] == lastQuad[0]);
        if (fifth) {
            const FOPPoint keep = L.back();
            L.resize(L.size() - 3);
            L.insert(L.end(), end.begin(), end.end());
            L.push_back(keep);
        } else {
            L.resize(L.size() - 2);
            L.insert(L.end(), end.begin(), end.end());
        }
    }

    std::vector<FOPPoint> outline;
    auto contains = [&](const FOPPoint& p) {
        for (const FOPPoint& o : outline)
            if (o == p)
                return true;
        return false;
    };
    const size_t n = L.size();
    for (size_t k = 0; k < n;) {
        outline.push_back(L[k]);
        size_t again = n;
        for (size_t m = k + 1; m < n; m++)
            if (L[m] == L[k]) {
                again = m;
                break;
            }
        if (again == n) {
            k++;
        } else {
            if (again + 1 < n && L[again + 1] == L[k])
                again++;
            k = again + 1;
        }
    }
    for (size_t k = n - 1; k >= 1; k--)
        if (!contains(L[k]))
            outline.push_back(L[k]);
    out = FOPPolygon(int(outline.size()), outline.data(), nullptr);
}

void CFOPVisualProxy::Imp_DrawPolygonLine(CDC* pDC, const FOPPolygon& poly, FOPLineInfo& info, int bClosed)
{
    m_bLineFlag = FALSE;
    DoDrawPolygonLine(pDC, poly, bClosed, info);
}

void CFOPVisualProxy::FOP_DrawLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPLineInfo& info)
{
    const FOPPoint pts[2] = {p1, p2};
    Imp_DrawPolygonLine(pDC, FOPPolygon(2, pts, nullptr), info, 0);
}

void CFOPVisualProxy::FOP_DrawPolygon(CDC* pDC, POINT* points, int count, FOPLineInfo& info)
{
    if (!points || count <= 0)
        return;
    Imp_DrawPolygonLine(pDC, FOPPolygon(count, reinterpret_cast<const FOPPoint*>(points), nullptr), info, 1);
}

void CFOPVisualProxy::FOP_DrawPolyLine(CDC* pDC, POINT* points, int count, FOPLineInfo& info, const int& bClosed)
{
    if (!points || count <= 0)
        return;
    Imp_DrawPolygonLine(pDC, FOPPolygon(count, reinterpret_cast<const FOPPoint*>(points), nullptr), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawPolyLine(CDC* pDC, const FOPPolygon& poly, FOPLineInfo& info, const int& bClosed)
{
    Imp_DrawPolygonLine(pDC, poly, info, bClosed);
}

void CFOPVisualProxy::FOP_DrawRectangle(CDC* pDC, const FOPRect& rect, FOPLineInfo& info, const int& bClosed)
{
    Imp_DrawPolygonLine(pDC, FOPPolygon(rect), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawRounRect(CDC* pDC, const FOPRect& rect, DWORD rx, DWORD ry, FOPLineInfo& info,
                                       const int& bClosed)
{
    Imp_DrawPolygonLine(pDC, FOPPolygon(rect, rx, ry), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawArc(CDC* pDC, const FOPRect& rect, const FOPPoint& ptStart, const FOPPoint& ptEnd,
                                  FOPLineInfo& info, const UINT& nKind, const int& bClosed)
{
    Imp_DrawPolygonLine(pDC, FOPPolygon(rect, ptStart, ptEnd, nKind), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawBezierLine(CDC* pDC, POINT* points, int count, FOPLineInfo& info, const int& bClosed)
{
    if (!points || count <= 0)
        return;
    std::vector<unsigned char> flags(count, FOP_POLY_NORMAL);
    for (int k = 0; k < (count - 1) / 3; k++) {
        flags[3 * k] = FOP_POLY_SMOOTH;
        flags[3 * k + 1] = FOP_POLY_CONTROL;
        flags[3 * k + 2] = FOP_POLY_CONTROL;
    }
    FOPSimplePolygon curve(points, flags.data(), count, 0);
    Imp_DrawPolygonLine(pDC, FOPCreatePolygon(curve), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawSimplePolyLine(CDC* pDC, const FOPSimplePolygon& poly, FOPLineInfo& info,
                                             const int& bClosed)
{
    if (poly.GetPointCount() == 0)
        return;
    Imp_DrawPolygonLine(pDC, FOPCreatePolygon(poly), info, bClosed);
}

void CFOPVisualProxy::FOP_DrawPolyPolyLine(CDC* pDC, const FOPPolyPolygon& polys, FOPLineInfo& info)
{
    for (int i = 0; i < polys.Count(); i++)
        FOP_DrawPolyLine(pDC, polys[i], info, 1);
}

void CFOPVisualProxy::FOP_DrawSimplePolyPolyLine(CDC* pDC, const FOPSimpleCompositePolygon& comp, FOPLineInfo& info)
{
    FOPPolyPolygon flat(16, 16);
    for (int i = 0; i < comp.Count(); i++)
        if (comp.GetObject(i).GetPointCount() > 0)
            flat.Insert(FOPCreatePolygon(comp.GetObject(i)));
    for (int i = 0; i < flat.Count(); i++)
        FOP_DrawPolyLine(pDC, flat[i], info, 1);
}

void CFOPVisualProxy::DrawBorder(CDC* pDC, const FOPRect& rect, int nWidth, const DWORD& colour)
{
    const COLORREF c = colour;
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect.left, rect.top, rect.right, rect.top + nWidth), c);
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect.left, rect.bottom - nWidth, rect.right, rect.bottom), c);
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect.left, rect.top, rect.left + nWidth, rect.bottom), c);
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect.right - nWidth, rect.top, rect.right, rect.bottom), c);
}
