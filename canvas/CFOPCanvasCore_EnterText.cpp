// Typing into the shape at a point without a double click: grid-like
// shapes take the point first, then the label, edit box, rich-edit box or
// own text of the shape under it gets its in-place editor, and the edited
// object becomes the selection.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The object edited, its owner selected, the union of the old selection
// and the owner redrawn.
int EnterTextSelect(CFOPCanvasCore& c, CFODrawShape* pShape, CFODrawShape* pSelAlone)
{
    const CRect rcSel = c.GetTotalSelectBoundRect();
    if (pShape != pSelAlone) {
        c.RemoveAllFromSelection(0, 1, 1);
        c.AddToSelection(pShape);
    }
    c.InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcSel, CRect(pShape->GetBoundRect())));
    return 1;
}

} // namespace

int CFOPCanvasCore::StartEnterText(const CPoint& point, UINT nFlags)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return 0;
    CFODrawShape* pSelAlone = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;
    CPoint pt = point;
    FODPtoLP(&pt, 1);
    CFODrawShape* pShape = pModel->HitTestSimple(pt);

    // Grids, lists and tables take the point before any editor opens.
    if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(pShape)) {
        pGrid->SetParentWnd(this);
        CPoint q = pt;
        if (DblckPickInNewGrid(pGrid, nFlags, q, 0))
            return EnterTextSelect(*this, pGrid, pSelAlone);
    }
    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(pShape)) {
        pList->SetParentWnd(this);
        if (pList->HitTestGrid(pt))
            return EnterTextSelect(*this, pList, pSelAlone);
    } else if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape)) {
        // The newer table answers through its own override.
        pTable->SetParentWnd(this);
        if (pTable->HitTestGrid(pt))
            return EnterTextSelect(*this, pTable, pSelAlone);
    }

    pt = point;
    FODPtoLP(&pt, 1);
    if (!pShape)
        return 0;
    pShape->SetParentWnd(this);
    if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(pShape)) {
        if (CFODrawShape* pChild = pSub->HitTestChild(pt))
            pShape = pChild;
    }
    if (CFODrawShape* pMain = pShape->GetMainShape())
        HitMainShape = pMain;
    ChildHitFlag = 1;

    // The editor opens without a redraw of its own: FALSE when it could not
    // be made (the object stays the edited one).
    auto open = [this, &point](CFODrawShape* pObj) { return DoOpenEditorAt(pObj, point, EditOpenNoRedraw, nullptr); };

    if (CFOGroupShape* pGroup = dynamic_cast<CFOGroupShape*>(pShape)) {
        CFOStaticShape* pLabel = pGroup->HitTestLabel(pt);
        if (!pLabel || pLabel == m_pEditShape)
            return 0;
        if (!open(pLabel))
            return 0;
        return EnterTextSelect(*this, pGroup, pSelAlone);
    }
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (pComp && !dynamic_cast<CFOPSubGraphShape*>(pShape)) {
        CFOStaticShape* pLabel = pComp->HitTestLabel(pt);
        if (pLabel) {
            if (pLabel == m_pEditShape)
                return 0;
        } else {
            // Without a hit label the composite's only label is edited,
            // reopened even while it is the one being edited.
            if (!pComp->FindTextComp())
                return 0;
            pLabel = pComp->GetFirstEditLabel();
            if (!pLabel)
                return 0;
        }
        if (!open(pLabel))
            return 0;
        return EnterTextSelect(*this, pComp, pSelAlone);
    }
    if (CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(pShape)) {
        CFOEditBoxShape* pBox = pGrid->HitTestLabel(pt);
        if (!pBox || pBox == m_pFocusShape)
            return 0;
        OnFinishEditBox(0, CPoint(0, 0));
        SetFocusShape(pBox);
        ClearSelectionHandles();
        pBox->DoStartEdit(this, point);
        return EnterTextSelect(*this, pGrid, pSelAlone);
    }
    if (CFOPRichEditShape* pRich = dynamic_cast<CFOPRichEditShape*>(pShape)) {
        if (pRich == m_pFocusShape)
            return 0;
        FinishAllBox(0, CPoint(0, 0));
        SetFocusShape(pRich);
        ClearSelectionHandles();
        pRich->DoStartEdit(this, point);
        // The press puts the caret where the point is.
        pRich->SetParentWnd(this);
        pRich->OnLButtonDown(nFlags, pt);
        return EnterTextSelect(*this, pRich, pSelAlone);
    }
    if (pShape->GetWithLabelEditing() && pShape->GetWithLabelShow() && pShape != m_pEditShape) {
        if (!open(pShape))
            return 0;
        return EnterTextSelect(*this, pShape, pSelAlone);
    }
    return 0;
}
