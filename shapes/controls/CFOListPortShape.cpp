#include "shapes/controls/CFOListPortShape.h"

IMPLEMENT_SERIAL(CFOListPortShape, CFOPortShape, 0)

CFOListPortShape::CFOListPortShape()
{
    SetType(FO_COMP_LISTPORT);
}

CFODrawShape* CFOListPortShape::Copy() const
{
    return new CFOListPortShape(*this);
}
