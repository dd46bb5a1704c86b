// Least bodies of the services the press dispatch calls, until the parts
// of the canvas that own them complete them in place: ending the drag
// feedback and the insert-table dialog.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

BOOL CFOPCanvasCore::DoTableSetDialog(int& nRows, int& nCols, int& bRowHeader, int& bColHeader, int& bStart)
{
    // Without the dialog the table takes the dialog's defaults.
    nRows = 3;
    nCols = 5;
    bRowHeader = 0;
    bColHeader = 0;
    bStart = 1;
    return TRUE;
}
