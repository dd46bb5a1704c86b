// Least forms of renderer operations that the shape fills call and that
// are completed elsewhere.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/fopPointExt.h"

void CFOPVisualProxy::PrepareGradient(const FOPGradient& gradient) { m_gradient = gradient; }

BOOL CFOPVisualProxy::IsGDIPlus() { return FALSE; }

void CFOPVisualProxy::S_FillPolygon(CDC* pDC, POINT* points, int count, const COLORREF&, const int&)
{
    pDC->Polygon(points, count);
}

BOOL CFOPVisualProxy::FillNewPolygonBezier(CDC* pDC, const CRect&, DWORD count, const fopPointExt* points,
                                           const BYTE* flags, COLORREF crFill, COLORREF crPattern, UINT nType,
                                           CBrush* pBrush)
{
    if (!points || count == 0)
        return FALSE;
    const int n = int(count);
    const FOPSimplePolygon curve(reinterpret_cast<POINT*>(const_cast<fopPointExt*>(points)),
                                 const_cast<unsigned char*>(flags), n, TRUE);
    FOPPolygon flat = FOPCreatePolygon(curve);
    if (flat.GetSize() == 0)
        return FALSE;
    FillPoly(pDC, reinterpret_cast<POINT*>(flat.DoGetPointAry()), flat.GetSize(), crFill, crPattern, nType, pBrush);
    return TRUE;
}

void CFOPVisualProxy::FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rect, crStart, crEnd, nType, nullptr);
}
