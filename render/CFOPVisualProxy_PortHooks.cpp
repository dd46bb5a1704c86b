// Hooks of the renderer that subclasses replace: custom ports and plain
// poly-polygons.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"

void CFOPVisualProxy::DoDrawCustomPort(CDC*, const CPoint&, const int&, const int&, COLORREF, COLORREF, int, int) {}

void CFOPVisualProxy::DoDrawPolyPolygon(CDC* pDC, POINT* points, int* counts, int nPolygons)
{
    if (!pDC || !pDC->m_hDC || !points || !counts || nPolygons <= 0)
        return;
    ::PolyPolygon(pDC->m_hDC, points, counts, nPolygons);
}
