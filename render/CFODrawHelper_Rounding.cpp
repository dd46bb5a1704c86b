#include "render/CFODrawHelper.h"

#include "geometry/FOPLongInt.h"

long CFODrawHelper::MulDivLargeValue(long a, long b, long c)
{
    FOPLongInt p(a);
    p *= FOPLongInt(b);
    // Half the divisor toward the quotient's sign rounds half away from zero.
    FOPLongInt half(c / 2);
    if (bool(p.IsNeg()) == (c < 0))
        p += half;
    else
        p -= half;
    if (c == 0)
        return 0x7FFFFFFF;
    p /= FOPLongInt(c);
    return long(p);
}
