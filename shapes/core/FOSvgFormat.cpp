#include "shapes/core/FOSvgFormat.h"

#include <cmath>

int FOSvgPrecision(double dValue)
{
    // The remainder keeps the sign of the hundredths, as C's % does.
    const double dHundredths = std::trunc(dValue * 100.0 + 0.5);
    return std::fmod(dHundredths, 100.0) > 0.0 ? 2 : 0;
}

CString FOSvgNumber(double dValue)
{
    CString str;
    str.Format("%.*f", FOSvgPrecision(dValue), dValue);
    return str;
}
