// Least forms of the path lookups the canvas's point insertion uses, until
// the path shapes complete them.
#include "geometry/CFOArea.h"
#include "geometry/FOPathSegment.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

int CFOPathShape::CalcCorrectIndex(const int& nIndex)
{
    return nIndex;
}
