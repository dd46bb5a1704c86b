// Least form of moving the marked points of a path, until the path's own
// point editing completes it: the marked points move, the control points
// beside them stay.
#include "shapes/lines/CFOPathShape.h"

#include "canvas/CFOPMarkList.h"

BOOL CFOPathShape::OffsetPath(CFOPMarkList& marks, CPoint ptOffset)
{
    FOPSimpleCompositePolygon poly = m_compPoly;
    BOOL bMoved = FALSE;
    for (int m = 0; m < marks.GetCount(); m++) {
        const CFOPMark& mark = marks.GetAt(m);
        if (mark.m_nPoly < 0 || mark.m_nPoly >= poly.Count() || mark.m_nPoint < 0 ||
            mark.m_nPoint >= poly[mark.m_nPoly].GetPointCount())
            continue;
        FOPSimplePolygon& part = poly[mark.m_nPoly];
        const FOPPoint p = part[mark.m_nPoint];
        part.SetPointAt(mark.m_nPoint, FOPPoint(p.x + ptOffset.x, p.y + ptOffset.y));
        bMoved = TRUE;
    }
    if (bMoved)
        Create(GetShapeKind(), poly);
    return bMoved;
}
