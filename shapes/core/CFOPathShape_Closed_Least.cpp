// Least bodies of the path shape's closed state and line test
// (shapes/lines/CFOPathShape.h) until the line shapes build them.
#include "shapes/lines/CFOPathShape.h"

UINT CFOPathShape::GetClosedState() const
{
    if (m_compPoly.Count() != 1 || m_compPoly[0].GetPointCount() < 3)
        return 0;
    return IsClosedKind() ? 2 : 1;
}

int CFOPathShape::IsLine()
{
    switch (int(m_nShapeKind)) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
    case 11:
        return TRUE;
    default:
        return FALSE;
    }
}
