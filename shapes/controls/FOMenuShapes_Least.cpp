// Least forms of the menu commands of the menu shapes, until the control
// shapes complete them: no entry is handled.
#include "shapes/controls/CFODropMenuEditShape.h"
#include "shapes/controls/CFOMenuButtonShape.h"

int CFODropMenuEditShape::DoMessage(UINT, CWnd*)
{
    return 0;
}

int CFOMenuButtonShape::DoMessage(UINT, CWnd*)
{
    return 0;
}
