#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPSimplePolygon.h"

void CFOPVisualProxy::GDIPath(const FOPSimplePolygon& poly, CDC* pDC)
{
    if (!pDC)
        return;
    pDC->BeginPath();
    const int n = poly.GetPointCount();
    if (n > 0) {
        const FOPPoint* p = poly.GetConstPointAry();
        const int nLast = n - 1;
        pDC->MoveTo(p[0]);
        for (int i = 0; i < nLast;) {
            if (i + 3 <= nLast && poly.IsControl(i + 1)) {
                pDC->PolyBezierTo(p + i + 1, 3);
                i += 3;
            } else {
                pDC->LineTo(p[i + 1]);
                i += 1;
            }
        }
        if (poly.IsClosed())
            pDC->CloseFigure();
    }
    pDC->EndPath();
    pDC->SetPolyFillMode(ALTERNATE);
}
