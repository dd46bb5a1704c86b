// Least form of the table's inside rectangle, until the tables complete
// their headers and borders.
#include "shapes/table/FOTableKinds.h"

CRect CFOPTableShape::GetInsideRect()
{
    CRect rc = EvenSnapRect();
    rc.DeflateRect(1, 1);
    return rc;
}
