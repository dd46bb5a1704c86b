#include "render/CFODrawHelper.h"

#include <cmath>

namespace {
constexpr double kEps = 1e-12;
}

bool CFODrawHelper::IsAngleBetween(double a, double s, double e, bool flag)
{
    const double lo = flag ? e : s;
    const double hi = flag ? s : e;
    if (hi - kEps <= lo)
        return a >= lo - kEps || a <= hi + kEps;
    return lo - kEps <= a && a <= hi + kEps;
}
