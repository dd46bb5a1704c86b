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

// [3]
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

// [48]
void CFOPVisualProxy::FillBitmapWithType(CDC*, CRect, int, UINT, CRgn*) {}

// [49]
void CFOPVisualProxy::FillCustomWithType(CDC*, CRect, int, UINT, const COLORREF&, const COLORREF&, const int&,
                                         CRgn*, FOPGradient*)
{
}

// Non-virtual, fills.
BOOL CFOPVisualProxy::IsNullPenUsed(CDC* pDC)
{
    if (IsGDIPlus())
        return TRUE;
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
