#pragma once
// How the shape base writes numbers into SVG: "%.*f" with two decimals when
// the value rounded to hundredths has a positive fraction, none otherwise
// (so a negative value with a fraction is written as a whole number).

#include "framework/CString.h"

// 2 or 0 by the rule above.
MVX_API int FOSvgPrecision(double dValue);
// The value written with its precision.
MVX_API CString FOSvgNumber(double dValue);
