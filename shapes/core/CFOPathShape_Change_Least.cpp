// Least member the canvas's free transforms use until the line shapes
// build their own.
#include "shapes/lines/CFOPathShape.h"

void CFOPathShape::DoChangePathPolygon(const FOPSimpleCompositePolygon& poly)
{
    m_compPoly = poly;
    OnlyUpdate();
}
