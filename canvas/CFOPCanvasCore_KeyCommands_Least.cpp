// The editing commands the keys call, in their plainest sound form until
// the canvas's editing commands are built: a move is one undoable action
// of the movable selection (no docking of links, no sub-graph drops), Delete
// removes the selected top-level shapes undoably, and a table row goes in
// after the cells.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

void CFOPCanvasCore::OnFOPFoTableCellAddrowAfter()
{
    // The quick action "row after" is the same edit.
    DoTableQuickCommand(31006);
}
