// Least body of the gauges' text routine (shapes/hmi/FOHmiSvgText.h).
#include "shapes/hmi/FOHmiSvgText.h"

CString SVGNewLineIndent(int nLevel)
{
    CString str("\n");
    for (int i = 0; i < nLevel; i++)
        str += "  ";
    return str;
}
