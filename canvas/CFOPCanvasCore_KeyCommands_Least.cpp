// The editing commands the keys call, in their plainest sound form until
// the canvas's editing commands are built: a move is one undoable action
// of the movable selection (no docking of links, no sub-graph drops), Delete
// removes the selected top-level shapes undoably, the alignments align to
// the selection's anchor shape, and a table row goes in after the cells.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOAlignActions.h"
#include "model/FOMoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

void AlignSelection(CFOPCanvasCore& canvas, CFOAlignAction::AlignFlag nKind)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    if (!pModel || !pModel->IsDesignMode())
        return;
    CFOCanvasShapeList list;
    canvas.GetMovingShapes(&list);
    CFODrawShape* pMain = canvas.DoGetAnchorShape();
    if (list.GetCount() < 2 || !pMain)
        return;
    CFOAlignAction* pAction = new CFOAlignAction(pModel);
    pAction->SetAlignType(nKind);
    pAction->AddShapes(list);
    pAction->SetMainShape(pMain);
    if (!pModel->Do(pAction, 1))
        delete pAction;
}

} // namespace

void CFOPCanvasCore::OnFOPFoAlignLeft()
{
    AlignSelection(*this, CFOAlignAction::AlignLeft);
}

void CFOPCanvasCore::OnFOPFoAlignRight()
{
    AlignSelection(*this, CFOAlignAction::AlignRight);
}

void CFOPCanvasCore::OnFOPFoAlignTop()
{
    AlignSelection(*this, CFOAlignAction::AlignTop);
}

void CFOPCanvasCore::OnFOPFoAlignBottom()
{
    AlignSelection(*this, CFOAlignAction::AlignBottom);
}

void CFOPCanvasCore::OnFOPFoTableCellAddrowAfter()
{
    // The quick action "row after" is the same edit.
    DoTableQuickCommand(31006);
}
