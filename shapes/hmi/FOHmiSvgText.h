#pragma once
// Text routine of the gauges that the shape base's SVG pieces use (least
// form: what the shape base needs of it).

#include "framework/CString.h"

// A line feed followed by two blanks per level.
MVX_API CString SVGNewLineIndent(int nLevel);
