// Least bodies of the composite's values, states, animation and transforms
// until those operations are built: states and values are taken as the
// drawing shape takes them, and transforms move the children with the
// composite's own points.
#include "shapes/composite/CFOCompositeShape.h"

#include "render/CFODrawHelper.h"

void CFOCompositeShape::OffsetAllPointsDrag(const CPoint& ptOffset)
{
    OffsetAllPoints(ptOffset);
}
