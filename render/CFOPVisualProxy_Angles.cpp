#include "render/CFOPVisualProxy.h"

#include <cmath>

double CFOPVisualProxy::fop_normalize_deg(double a)
{
    if (fabs(a) >= 360.0)
        a -= 360.0 * trunc(a / 360.0);
    if (a < 0.0)
        a += 360.0;
    return a;
}

double CFOPVisualProxy::fop_deg2rad(double a)
{
    return a * 0.017453292519943295;
}

double CFOPVisualProxy::fop_angle(double x, double y)
{
    if (y == 0.0)
        return x >= 0.0 ? 0.0 : -3.141592653589793;
    return atan2(y, x);
}
