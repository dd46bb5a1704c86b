// Least forms of the renderer operations that the splines and complex
// geometries call and that other parts of the renderer own; those parts
// replace them. Each keeps the signature of its full form.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"
#include "render/FOPBrush.h"

#include <cmath>

// [3]
// The bezier chain, a line back to the first point when it ends elsewhere,
// stroked and filled as one closed figure.
void CFOPVisualProxy::FillCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                      UINT nType, CBrush* pBrush)
{
    if (!pDC || !points || count < 4)
        return;
    if (crFill == crPattern)
        nType = 1;
    auto path = [&]() {
        pDC->BeginPath();
        pDC->MoveTo(points[0]);
        pDC->PolyBezierTo(points + 1, count - 1);
        if (points[count - 1].x != points[0].x || points[count - 1].y != points[0].y)
            pDC->LineTo(points[0]);
        pDC->CloseFigure();
        pDC->EndPath();
        pDC->StrokeAndFillPath();
    };
    if (pBrush) {
        path();
        return;
    }
    FOPBrush typed(pDC, nType < 42 ? int(nType) : 1, crFill);
    path();
}

// [23]
void CFOPVisualProxy::DoDrawArcNew2(CDC* pDC, FOPPoint ptCenter, double dRadiusX, double dRadiusY, double dStart,
                                    double dEnd, int bClockwise)
{
    const CRect box(CFODrawHelper::RoundValue(ptCenter.x - dRadiusX), CFODrawHelper::RoundValue(ptCenter.y - dRadiusY),
                    CFODrawHelper::RoundValue(ptCenter.x + dRadiusX), CFODrawHelper::RoundValue(ptCenter.y + dRadiusY));
    auto at = [&](double deg) {
        const double a = fop_deg2rad(deg);
        const double ca = std::cos(a), sa = std::sin(a);
        const double den = std::sqrt((dRadiusY * ca) * (dRadiusY * ca) + (dRadiusX * sa) * (dRadiusX * sa));
        const double k = den > 0.0 ? dRadiusX * dRadiusY / den : 0.0;
        return CPoint(CFODrawHelper::RoundValue(ptCenter.x + k * ca), CFODrawHelper::RoundValue(ptCenter.y - k * sa));
    };
    pDC->SetArcDirection(bClockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    DoDrawArcLine(pDC, box, at(dStart), at(dEnd));
}

// Non-virtual, arcs and angles.
double CFOPVisualProxy::fop_rad2deg(double a) { return a * 57.29577951308232; }
