// Least form of the flagged-curve fill that FillSimplePolygon calls; the
// curve-path code completes it.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/fopPointExt.h"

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
