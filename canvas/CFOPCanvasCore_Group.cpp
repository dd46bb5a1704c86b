// Grouping, ungrouping and drawing order as undo actions. A group takes
// the shapes from back to front; parts of composites leave their composite
// first, and the new group goes to the top level when any top-level shape
// took part, else into the composite the parts came from.
#include "canvas/CFOPCanvasCore.h"

#include <windows.h>

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGroupActions.h"
#include "model/FOOrderActions.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

// Undo text "Group Shapes" and the type of its bracket.
const UINT kGroupTextId = 28512;
const UINT kGroupActionType = 4018;

// A new group over the members, named and bound; one reference for the
// caller.
CFOGroupShape* GroupMake(CFOPCanvasCore& c, CFODataModel* pModel, CFOCanvasShapeList& members)
{
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    pGroup->Create(FOPRect(pModel->GetTotalSnapRect(members)), CString());
    pGroup->AddShapes(&members);
    pGroup->SetObjectCaption(pModel->GetUniqueCaption(pGroup->GetType()));
    pGroup->SetObjectName(pModel->GetUniqueName(pGroup->GetType()));
    pModel->DoInitCreateShape(pGroup);
    pGroup->SetModel(pModel);
    pGroup->SetParentWnd(&c);
    return pGroup;
}

void GroupTheShapes(CFOPCanvasCore& c, CFOCanvasShapeList* pList)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pList || pList->IsEmpty() || !pModel)
        return;
    CFODrawShapeSet set;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        set.AddTail(pList->GetNext(pos));
    CFOPCanvasCore::FOX_ZOrderSort2(&set);

    c.BegActionExt(kGroupTextId, kGroupActionType, 0, 1, 0);
    CFOCanvasShapeList top, members;
    CFOCompositeShape* pOwner = nullptr;
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (!pShape || pShape->IsDeleteProtect())
            continue;
        CFODrawShape* pMain = pShape->GetMainShape();
        if (!pMain) {
            top.AddTail(pShape);
            members.AddTail(pShape);
        } else if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pMain)) {
            CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, pShape);
            pRemove->SetCompShape(pComp);
            c.AddAction(pRemove);
            pOwner = pComp;
            members.AddTail(pShape);
        }
    }
    c.RemoveAllFromSelection(0, 1, 1);
    if (!top.IsEmpty()) {
        c.AddAction(new CFORemoveCompsAction(pModel, top));
        CFOGroupShape* pGroup = GroupMake(c, pModel, members);
        c.AddAction(new CFOAddCompAction(pModel, pGroup));
        pGroup->Release();
    } else if (!members.IsEmpty() && pOwner) {
        CFOGroupShape* pGroup = GroupMake(c, pModel, members);
        CFOAddCompAction* pAdd = new CFOAddCompAction(pModel, pGroup);
        pAdd->SetCompShape(pOwner);
        c.AddAction(pAdd);
        pGroup->Release();
    }
    c.EndAction();
}

// The ungrouping of one composite, not executed; nested ones name their
// owner.
CFOUnGroupAction* GroupMakeUnGroup(CFODataModel* pModel, CFOCompositeShape* pShape)
{
    CFOUnGroupAction* pAction = new CFOUnGroupAction(pModel);
    pAction->SetGroupShape(pShape);
    if (!pModel->FindShape(pShape))
        if (CFOCompositeShape* pOwner = dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape()))
            pAction->SetCompShape(pOwner);
    return pAction;
}

template <class Action> Action* GroupRun(CFODataModel* pModel, Action* pAction)
{
    if (pModel->Do(pAction, TRUE))
        return pAction;
    delete pAction;
    return nullptr;
}

// The ungroupings of the listed composites that bSubGraphs selects, in
// drawing order, as one step.
CFOMultiUnGroupAction* GroupUnGroupList(CFOPCanvasCore& c, CFOCanvasShapeList* pList, BOOL bSubGraphs)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pList || pList->IsEmpty() || !pModel)
        return nullptr;
    c.DoSortSelected(pList);
    CFOMultiUnGroupAction* pMulti = new CFOMultiUnGroupAction(pModel);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pList->GetNext(pos));
        if (!pComp || (dynamic_cast<CFOPSubGraphShape*>(pComp) != nullptr) != bool(bSubGraphs))
            continue;
        pMulti->AddAction(GroupMakeUnGroup(pModel, pComp));
    }
    return GroupRun(pModel, pMulti);
}

} // namespace

CFOGroupAction* CFOPCanvasCore::DoGroupAction(CFOCanvasShapeList* pList)
{
    GroupTheShapes(*this, pList);
    return nullptr;
}

CFOGroupAction* CFOPCanvasCore::DoCompositeAction(CFOCanvasShapeList* pList)
{
    GroupTheShapes(*this, pList);
    return nullptr;
}

CFOUnGroupAction* CFOPCanvasCore::DoUnGroupAction(CFOCompositeShape* pShape)
{
    if (!pShape || !m_pCurrentModel)
        return nullptr;
    return GroupRun(m_pCurrentModel, GroupMakeUnGroup(m_pCurrentModel, pShape));
}

int CFOPCanvasCore::UngroupSubGraph(CFOCompositeShape* pShape)
{
    if (!dynamic_cast<CFOPSubGraphShape*>(pShape) || !m_pCurrentModel)
        return 0;
    return GroupRun(m_pCurrentModel, GroupMakeUnGroup(m_pCurrentModel, pShape)) ? 1 : 0;
}

CFOMultiUnGroupAction* CFOPCanvasCore::DoMultiUnGroupAction(CFOCanvasShapeList* pList)
{
    return GroupUnGroupList(*this, pList, FALSE);
}

CFOMultiUnGroupAction* CFOPCanvasCore::MultiSubGraphUnGroupAction(CFOCanvasShapeList* pList)
{
    return GroupUnGroupList(*this, pList, TRUE);
}

CFOOrderAction* CFOPCanvasCore::DoOrderAction(CFOCanvasShapeList* pList, CFOOrderSingleAction::OrderFlag nFlag)
{
    if (!pList || !m_pCurrentModel)
        return nullptr;
    ::Sleep(100);
    CFOOrderAction* pAction = new CFOOrderAction(m_pCurrentModel);
    pAction->AddShapes(*pList, nFlag);
    return GroupRun(m_pCurrentModel, pAction);
}
