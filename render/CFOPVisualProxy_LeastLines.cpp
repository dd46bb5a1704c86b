// Least forms of renderer operations that the line and path drawing call
// and that other parts of the renderer own; those parts replace them.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"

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
