// Least forms of the group and ungroup action builders the group commands
// call, until the canvas's grouping actions are built in their own right:
// top-level shapes that are not delete protected become one group as one
// bracket; composites (or sub-graphs) are dissolved as one step.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGroupActions.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

CFOGroupAction* CFOPCanvasCore::DoCompositeAction(CFOCanvasShapeList* pList)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pList || pList->IsEmpty())
        return nullptr;
    // Copied first: the list may be the selection, which is emptied below.
    CFOCanvasShapeList listTop;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (p && !p->GetMainShape() && !p->IsDeleteProtect() && pModel->FindShape(p))
            listTop.AddTail(p);
    }
    DoSortSelected(&listTop);
    BegAction(CString("Group Shapes"), 4018, 0, 1, 0);
    RemoveAllFromSelection(FALSE, TRUE, TRUE);
    if (!listTop.IsEmpty()) {
        AddAction(new CFORemoveCompsAction(pModel, listTop));
        CFOGroupShape* pGroup = new CFOGroupShape;
        pGroup->AddRef();
        pGroup->Create(FOPRect(pModel->GetTotalSnapRect(listTop)), CString());
        pGroup->AddShapes(&listTop);
        pGroup->SetObjectCaption(pModel->GetUniqueCaption(pGroup->GetType()));
        pGroup->SetObjectName(pModel->GetUniqueName(pGroup->GetType()));
        pModel->DoInitCreateShape(pGroup);
        pGroup->SetModel(pModel);
        pGroup->SetParentWnd(this);
        AddAction(new CFOAddCompAction(pModel, pGroup));
        pGroup->Release();
    }
    EndAction();
    return nullptr;
}

namespace {

template <class Pick>
CFOMultiUnGroupAction* UngroupAll(CFOPCanvasCore& canvas, CFOCanvasShapeList* pList, Pick pick)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    if (!pModel || !pList || pList->IsEmpty())
        return nullptr;
    canvas.DoSortSelected(pList);
    CFOMultiUnGroupAction* pMulti = new CFOMultiUnGroupAction(pModel);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pList->GetNext(pos));
        if (!pComp || !pick(pComp))
            continue;
        CFOUnGroupAction* pAction = new CFOUnGroupAction(pModel);
        pAction->SetGroupShape(pComp);
        if (CFOCompositeShape* pOwner = dynamic_cast<CFOCompositeShape*>(pComp->GetMainShape()))
            pAction->SetCompShape(pOwner);
        pMulti->AddAction(pAction);
    }
    if (pModel->Do(pMulti, TRUE))
        return pMulti;
    delete pMulti;
    return nullptr;
}

} // namespace

CFOMultiUnGroupAction* CFOPCanvasCore::DoMultiUnGroupAction(CFOCanvasShapeList* pList)
{
    return UngroupAll(*this, pList, [](CFOCompositeShape* p) { return !dynamic_cast<CFOPSubGraphShape*>(p); });
}

CFOMultiUnGroupAction* CFOPCanvasCore::MultiSubGraphUnGroupAction(CFOCanvasShapeList* pList)
{
    return UngroupAll(*this, pList, [](CFOCompositeShape* p) { return dynamic_cast<CFOPSubGraphShape*>(p) != nullptr; });
}
