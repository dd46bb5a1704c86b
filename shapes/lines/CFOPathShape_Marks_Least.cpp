// Least form of the marks a band puts on a point-edited path, until the
// path shapes complete it.
#include "shapes/lines/CFOPathShape.h"

#include "canvas/CFOPMarkList.h"

void CFOPathShape::GetMarksInRect(CFOPMarkList& marks, FOPRect& rc)
{
    m_compPoly.GetMarksInRect(marks, rc, this);
}
