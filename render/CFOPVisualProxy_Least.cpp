// Least forms of renderer operations that other parts of the renderer
// complete; each keeps the signature of its full form.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

// Solid in the first colour (the second for type 2 with a brush given),
// hollow for type 0, the given brush for the other types.
void CFOPVisualProxy::FillPoly(CDC* pDC, POINT* points, int nCount, COLORREF crFill, COLORREF crPattern,
                               UINT nFillType, CBrush* pBrush)
{
    HBRUSH hBrush = nullptr;
    HGDIOBJ hOld = nullptr;
    if (nFillType == 0) {
        hOld = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    } else if (nFillType <= 2 || !pBrush) {
        hBrush = ::CreateSolidBrush(nFillType == 2 && pBrush ? crPattern : crFill);
        hOld = ::SelectObject(pDC->m_hDC, hBrush);
    }
    pDC->Polygon(points, nCount);
    if (hOld)
        ::SelectObject(pDC->m_hDC, hOld);
    if (hBrush)
        ::DeleteObject(hBrush);
}
