// The editing commands the keys call, in their plainest sound form until
// the canvas's editing commands are built: a move is one undoable action
// of the movable selection (no docking of links, no sub-graph drops), Delete
// removes the selected top-level shapes undoably, the alignments call
// their builders, and a table row goes in after the cells.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

void CFOPCanvasCore::GetMovingShapes(CFOCanvasShapeList* pList)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsMoveProtect() && !p->IsLock())
            pList->AddTail(p);
    }
}

int CFOPCanvasCore::GetSelectLinkCount() const
{
    int n = 0;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !dynamic_cast<CFOLinkShape*>(p))
            ++n;
    }
    return n;
}

void CFOPCanvasCore::NormalScaleValue(double& dScaleX, double& dScaleY)
{
    if (!std::isfinite(dScaleX))
        dScaleX = 1.0;
    if (!std::isfinite(dScaleY))
        dScaleY = 1.0;
    if (dScaleX > -0.002 && dScaleX < 0.002)
        dScaleX = SizeScaleX;
    if (dScaleY > -0.002 && dScaleY < 0.002)
        dScaleY = SizeScaleY;
}

void CFOPCanvasCore::OnFOPFoAlignLeft()
{
    DoAlignLeftAction();
}

void CFOPCanvasCore::OnFOPFoAlignRight()
{
    DoAlignRightAction();
}

void CFOPCanvasCore::OnFOPFoAlignTop()
{
    DoAlignTopAction();
}

void CFOPCanvasCore::OnFOPFoAlignBottom()
{
    DoAlignBottomAction();
}

void CFOPCanvasCore::OnFOPFoTableCellAddrowAfter()
{
    // The quick action "row after" is the same edit.
    DoTableQuickCommand(31006);
}
