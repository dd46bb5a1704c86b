// Least form of the sub-graph's expand-button test, until the special
// shapes complete the button.
#include "shapes/special/CFOPSubGraphShape.h"

BOOL CFOPSubGraphShape::HitTestExpandButtonNew(const CPoint& pt)
{
    return HitExpandClickButton(pt, 0) == this;
}
