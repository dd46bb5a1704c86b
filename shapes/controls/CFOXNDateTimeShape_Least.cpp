// Least bodies of the date-time shape (shapes/controls/CFOXNDateTimeShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOXNDateTimeShape.h"

IMPLEMENT_SERIAL(CFOXNDateTimeShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

CFOXNDateTimeShape::CFOXNDateTimeShape()
{
    SetType(95);
}

CFOXNDateTimeShape::CFOXNDateTimeShape(const CFOXNDateTimeShape& source) : CFOPEFormBaseShape(source) {}

CFOXNDateTimeShape::~CFOXNDateTimeShape() {}

CFOXNDateTimeShape& CFOXNDateTimeShape::operator=(const CFOXNDateTimeShape& source)
{
    CFOPEFormBaseShape::operator=(source);
    return *this;
}

CFODrawShape* CFOXNDateTimeShape::Copy() const
{
    return new CFOXNDateTimeShape(*this);
}

LRESULT CFOXNDateTimeShape::DestroyCalendar(WPARAM wParam)
{
    return 0;
}

void CFOXNDateTimeShape::DoNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {}
