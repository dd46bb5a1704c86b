// Least forms of renderer operations that the line and path drawing call
// and that other parts of the renderer own; those parts replace them.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOPBrush.h"
#include "render/fopPointExt.h"

// [4]
void CFOPVisualProxy::DoDrawPolygon(CDC* pDC, POINT* points, int count)
{
    pDC->Polygon(points, count);
}

// [12]
void CFOPVisualProxy::DoDrawLine(CDC* pDC, const CPoint& p1, const CPoint& p2)
{
    pDC->MoveTo(p1);
    pDC->LineTo(p2);
}

// [22]
void CFOPVisualProxy::DoDrawPolyLine(CDC* pDC, POINT* points, int count)
{
    pDC->Polyline(points, count);
}

// [3]
void CFOPVisualProxy::FillPoly(CDC* pDC, POINT* points, int count, DWORD crFill, DWORD crPattern, UINT nBrushType,
                               CBrush* pBrush)
{
    if (crFill == crPattern)
        nBrushType = 1;
    if (pBrush && (nBrushType == 1 || nBrushType == 2)) {
        CBrush solid;
        solid.CreateSolidBrush(nBrushType == 1 ? crFill : crPattern);
        CBrush* old = pDC->SelectObject(&solid);
        pDC->Polygon(points, count);
        pDC->SelectObject(old);
    } else if (pBrush) {
        pDC->Polygon(points, count);
    } else {
        FOPBrush brush(pDC, nBrushType < 42 ? int(nBrushType) : 1, crFill);
        pDC->Polygon(points, count);
    }
}

BOOL CFOPVisualProxy::FillPolyPolygon(CDC* pDC, POINT* points, int* counts, int nPolyCount, const CRect&,
                                      DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (crFill == crPattern)
        nBrushType = 1;
    if (pBrush)
        return pDC->PolyPolygon(points, counts, nPolyCount);
    FOPBrush typed(pDC, nBrushType < 42 ? int(nBrushType) : 1, crFill);
    return pDC->PolyPolygon(points, counts, nPolyCount);
}

void CFOPVisualProxy::FillSimplePolygon(CDC* pDC, const FOPRect& rcBounds, const FOPSimplePolygon& poly,
                                        DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    FillNewPolygonBezier(pDC, CRect(rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom),
                         DWORD(poly.GetPointCount()), reinterpret_cast<const fopPointExt*>(poly.GetConstPointAry()),
                         poly.GetConstFlagAry(), crFill, crPattern, nBrushType, pBrush);
}

// [7]
void CFOPVisualProxy::S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int count, const int& bClose)
{
    for (int i = 0; i < count; i++) {
        const BYTE t = types[i] & 0x07;
        if (t == 0) {
            pDC->MoveTo(points[i]);
        } else if (t == 3 && i + 2 < count) {
            pDC->PolyBezierTo(points + i, 3);
            i += 2;
        } else {
            pDC->LineTo(points[i]);
        }
        if ((types[i] & 0x80) && bClose)
            pDC->CloseFigure();
    }
    if (bClose && count > 0 && !(types[count - 1] & 0x80))
        pDC->CloseFigure();
}

// [28]
void CFOPVisualProxy::FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rect, crStart, crEnd, nType, nullptr);
}

// [48]
void CFOPVisualProxy::FillBitmapWithType(CDC*, CRect, int, UINT, CRgn*) {}

// [49]
void CFOPVisualProxy::FillCustomWithType(CDC*, CRect, int, UINT, const COLORREF&, const COLORREF&, const int&,
                                         CRgn*, FOPGradient*)
{
}

// Non-virtual, fills: the GDI+ renderer's answer (TRUE) comes with the
// renderer's set-up operations.
BOOL CFOPVisualProxy::IsNullPenUsed(CDC* pDC)
{
    HGDIOBJ pen = ::GetCurrentObject(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, OBJ_PEN);
    if (!pen)
        return FALSE;
    if (::GetObjectType(pen) == OBJ_EXTPEN) {
        BYTE buf[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
        if (!::GetObject(pen, sizeof buf, buf))
            return FALSE;
        const EXTLOGPEN* elp = reinterpret_cast<const EXTLOGPEN*>(buf);
        return (elp->elpPenStyle & PS_STYLE_MASK) == PS_NULL || elp->elpWidth == 0;
    }
    LOGPEN lp = {};
    if (!::GetObject(pen, sizeof lp, &lp))
        return FALSE;
    return lp.lopnStyle == PS_NULL || lp.lopnWidth.x == 0;
}
