#include "shapes/controls/CFOListItem.h"

IMPLEMENT_SERIAL(CFOListItem, CObject, 1 | VERSIONABLE_SCHEMA)

CFOListItem* CFOListItem::Copy() const
{
    return new CFOListItem(*this);
}
