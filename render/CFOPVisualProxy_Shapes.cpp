// The renderer's simple shapes, typed curves, spline curves and shaded
// pipes. The base forms draw with the selected pen and brush; subclasses
// that build their own pens and brushes use the colour arguments.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"

namespace {
// Path point types: start, line, bezier; 0x20 marks, 0x80 closes.
void DrawTypedCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, int bClose)
{
    if (nCount < 1 || !points || !types)
        return;
    bool bOpen = false;
    POINT ptStart = {0, 0};
    int nRead = 0;
    auto close = [&]() {
        if (bOpen)
            pDC->LineTo(ptStart);
        bOpen = false;
    };
    for (int i = 0; i < nCount; i++) {
        const BYTE t = types[i] == 7 ? 3 : types[i];
        ++nRead;
        switch (t) {
        case 0x00:
        case 0x20:
            if (bOpen && i >= 1)
                pDC->LineTo(ptStart);
            pDC->MoveTo(points[i]);
            ptStart = points[i];
            bOpen = true;
            break;
        case 0x01:
        case 0x21:
            pDC->LineTo(points[i]);
            break;
        case 0x81:
        case 0xA1:
            pDC->LineTo(points[i]);
            close();
            break;
        case 0x03:
        case 0x23:
        case 0x83:
        case 0xA3:
            // A bezier needs three points; a short tail is not read past.
            if (i + 2 >= nCount) {
                i = nCount;
                break;
            }
            pDC->PolyBezierTo(points + i, 3);
            i += 2;
            if (t & 0x80)
                close();
            break;
        default:
            break;
        }
    }
    if (bOpen && nRead >= 2 && bClose)
        pDC->LineTo(ptStart);
}
}

void CFOPVisualProxy::S_FillPolygon(CDC* pDC, POINT* points, int nCount, const COLORREF&, const int&)
{
    pDC->Polygon(points, nCount);
}

void CFOPVisualProxy::S_Ellipse(CDC* pDC, const RECT* rect, const COLORREF&, const int&) { pDC->Ellipse(rect); }

void CFOPVisualProxy::S_Rect(CDC* pDC, const RECT* rect, const COLORREF&, const int&) { pDC->Rectangle(rect); }

void CFOPVisualProxy::S_RoundRect(CDC* pDC, const RECT* rect, CPoint ptCorner, const COLORREF&, const int&)
{
    pDC->RoundRect(rect, ptCorner);
}

void CFOPVisualProxy::S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose)
{
    DrawTypedCurve(pDC, points, types, nCount, bClose);
}

void CFOPVisualProxy::DoDrawExtCloseCurve(CDC* pDC, POINT* points, int nCount, const CRect&, COLORREF crFill,
                                          COLORREF crPattern, UINT nFillType, CBrush* pBrush)
{
    POINT* pCurve = nullptr;
    int n = 0;
    CFODrawHelper::GenSplinePoints(points, nCount, pCurve, n);
    if (n > 0)
        FillPoly(pDC, pCurve, n, crFill, crPattern, nFillType, pBrush);
    delete[] pCurve;
}

void CFOPVisualProxy::DoDrawExtTrackCurve(CDC* pDC, POINT* points, int nCount)
{
    POINT* pCurve = nullptr;
    int n = 0;
    CFODrawHelper::GenSplinePoints(points, nCount, pCurve, n);
    if (n > 0)
        DoDrawPolyLine(pDC, pCurve, n);
    delete[] pCurve;
}

void CFOPVisualProxy::DoDrawExtTrackCurveCAD(CDC* pDC, POINT* points, int nCount)
{
    POINT* pCurve = nullptr;
    int n = 0;
    CFODrawHelper::GenSplinePointsCAD(points, nCount, pCurve, n);
    if (n > 0)
        DoDrawPolyLine(pDC, pCurve, n);
    delete[] pCurve;
}

void CFOPVisualProxy::GenSplinePoints(POINT* points, int nCount, POINT*& pResult, int& nResultCount)
{
    CFODrawHelper::GenSplinePoints(points, nCount, pResult, nResultCount);
}

void CFOPVisualProxy::S_FillPolygonTrack(CDC* pDC, POINT* points, int nCount, const COLORREF&)
{
    pDC->Polygon(points, nCount);
}

void CFOPVisualProxy::S_EllipseTrack(CDC* pDC, const RECT* rect, const COLORREF&) { pDC->Ellipse(rect); }

void CFOPVisualProxy::S_DrawCurveTrack(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose)
{
    DrawTypedCurve(pDC, points, types, nCount, bClose);
}

void CFOPVisualProxy::DoDrawPipeLine(CDC* pDC, POINT* points, int nCount, const int& nBorderWidth, int nHalfWidth,
                                     const COLORREF& crBorder, COLORREF crInner, COLORREF crOuter)
{
    const HDC hDC = pDC->m_hDC;
    auto stroke = [&](int nWidth, COLORREF cr) {
        HPEN hPen = ::CreatePen(PS_SOLID, nWidth, cr);
        if (!hPen)
            return;
        HGDIOBJ hOld = ::SelectObject(hDC, hPen);
        pDC->Polyline(points, nCount);
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hPen);
    };
    if (nBorderWidth > 0)
        stroke(2 * (nBorderWidth + nHalfWidth), crBorder);
    if (nHalfWidth < 1)
        return;
    // Channels in 256ths, stepping from the outer value toward the inner.
    // A channel whose inner value lies below its outer one keeps the inner
    // value: stepping it down would leave the channel's range.
    const int inner[3] = {GetRValue(crInner), GetGValue(crInner), GetBValue(crInner)};
    const int outer[3] = {GetRValue(crOuter), GetGValue(crOuter), GetBValue(crOuter)};
    int step[3], cur[3], low[3];
    for (int c = 0; c < 3; c++) {
        step[c] = (inner[c] - outer[c]) * 256 / nHalfWidth;
        cur[c] = outer[c] * 256;
        low[c] = (inner[c] < outer[c] ? inner[c] : outer[c]) * 256;
    }
    for (int i = 0; i < nHalfWidth; i++) {
        for (int c = 0; c < 3; c++) {
            if (cur[c] > inner[c] * 256)
                cur[c] = inner[c] * 256;
            if (cur[c] < low[c])
                cur[c] = low[c];
        }
        stroke(2 * (nHalfWidth - i), RGB((cur[0] / 256) & 0xFF, (cur[1] / 256) & 0xFF, (cur[2] / 256) & 0xFF));
        for (int c = 0; c < 3; c++)
            cur[c] += step[c];
    }
}
