// Least forms of the tables' key handling until the tables are built: keys
// neither move the current cell nor open a cell editor.
#include "shapes/table/FOTableKinds.h"

void CFOPTableShape::OnKeyDownSelect(UINT, CFOPTableCell*) {}

BOOL FOXNewTableShape::executeAction(UINT, int)
{
    return FALSE;
}

BOOL FOXNewTableShape::DoAutoTextEdit()
{
    return FALSE;
}
