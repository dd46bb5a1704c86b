// Least forms of the renderer operations that the splines and complex
// geometries call and that other parts of the renderer own; those parts
// replace them. Each keeps the signature of its full form.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"

#include <cmath>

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
