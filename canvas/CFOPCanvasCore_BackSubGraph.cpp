// Sending shapes onto the page background, emptying it, gathering shapes
// into a new sub-graph, and expanding or collecting a sub-graph. Each is one
// undo step. Shapes inside a composite leave it first; a part of a shape
// that is no composite (a port of a plain shape) stays where it is, since
// nothing could take it out of its owner.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOHitExpandActions.h"
#include "resources/CanvasLayoutRes.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

const UINT kBackSubGraphActionType = 4018;

// The list in drawing order, back to front.
void BackSortedSet(const CFOCanvasShapeList& list, CFODrawShapeSet& set)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        set.AddTail(list.GetNext(pos));
    CFOPCanvasCore::FOX_ZOrderSort2(&set);
}

CFOCompositeShape* BackOwner(CFODrawShape* pShape)
{
    return dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape());
}

BOOL BackIsBlocked(CFODataModel* pModel)
{
    return pModel->GetBackDrawComp()->IsEditing();
}

} // namespace

int CFOPCanvasCore::IsShapeSelected(CFODrawShape* pShape) const
{
    return m_listSelectShapes.Find(pShape) != nullptr;
}

int CFOPCanvasCore::PutShapesToBackground(const CFOCanvasShapeList& list)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (list.IsEmpty() || !pModel)
        return 0;
    CFODrawShapeSet set;
    BackSortedSet(list, set);

    BegActionExt(IDS_FO_TO_BACKGROUND, kBackSubGraphActionType, 0, 1, 0);
    CFOCanvasShapeList top, inner;
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (!pShape || pShape->IsDeleteProtect())
            continue;
        if (!pShape->GetMainShape())
            top.AddTail(pShape);
        else if (BackOwner(pShape))
            inner.AddTail(pShape);
        else
            continue;
        DoBreakLinksOfLeavingShape(pShape);
    }
    RemoveAllFromSelection(0, 1, 1);
    if (!inner.IsEmpty()) {
        for (POSITION pos = inner.GetHeadPosition(); pos;) {
            CFODrawShape* pShape = inner.GetNext(pos);
            CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, pShape);
            pRemove->SetCompShape(BackOwner(pShape));
            AddAction(pRemove);
        }
        AddAction(new CFOAddShapesToBackAction(pModel, inner));
    }
    if (!top.IsEmpty()) {
        AddAction(new CFORemoveCompsAction(pModel, top));
        AddAction(new CFOAddShapesToBackAction(pModel, top));
    }
    EndAction();
    return 1;
}

int CFOPCanvasCore::ClearAllShapesOfBackground()
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOBackShape* pBack = pModel ? pModel->GetBackDrawComp() : nullptr;
    if (!pBack || pBack->GetCompCount() == 0)
        return 0;
    CFODrawShapeSet* pSet = pBack->GetCompList();
    CFOCanvasShapeList list;
    for (long i = 0; i < pSet->GetCount(); i++)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pSet->GetAt(i)))
            list.AddTail(pShape);
    CFORemoveShapesFromBackAction* pAction = new CFORemoveShapesFromBackAction(pModel, list);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
    return 1;
}

CFOPSubGraphShape* CFOPCanvasCore::MakeNewSubGraph()
{
    return new CFOPSubGraphShape;
}

namespace {

// A new sub-graph over the members with the ports as its own, named and
// bound; one reference for the caller.
CFOPSubGraphShape* BackMakeSubGraph(CFOPCanvasCore& c, CFODataModel* pModel, CFOCanvasShapeList& members,
                                    CFOCanvasShapeList& ports)
{
    CRect rc = pModel->GetTotalSnapRect(members);
    rc.NormalizeRect();
    CFOPSubGraphShape* pGraph = c.MakeNewSubGraph();
    pGraph->AddRef();
    pGraph->SetModel(pModel);
    pGraph->Create(FOPRect(rc), CString());
    pGraph->AddShapes(&members);
    for (POSITION pos = ports.GetHeadPosition(); pos;)
        pGraph->AddNewPort(static_cast<CFOPortShape*>(ports.GetNext(pos)));
    pGraph->SetObjectCaption(pModel->GetUniqueCaption(pGraph->GetType()));
    pGraph->SetObjectName(pModel->GetUniqueName(pGraph->GetType()));
    pModel->DoInitCreateShape(pGraph);
    pGraph->SetModel(pModel);
    pGraph->SetParentWnd(&c);
    return pGraph;
}

} // namespace

int CFOPCanvasCore::PutShapesToSubGraph(const CFOCanvasShapeList& list)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (list.IsEmpty() || !pModel)
        return 0;
    CFODrawShapeSet set;
    BackSortedSet(list, set);

    BegActionExt(IDS_FO_MAKE_SUBGRAPH, kBackSubGraphActionType, 0, 1, 0);
    CFOCanvasShapeList top, members, ports;
    CFOCompositeShape* pOwner = nullptr;
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (!pShape)
            continue;
        if (dynamic_cast<CFOPortShape*>(pShape)) {
            // A port that another shape owns stays with it.
            if (!pShape->GetMainShape())
                ports.AddTail(pShape);
            continue;
        }
        if (pShape->IsDeleteProtect())
            continue;
        if (!pShape->GetMainShape()) {
            top.AddTail(pShape);
            members.AddTail(pShape);
        } else if (CFOCompositeShape* pComp = BackOwner(pShape)) {
            CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, pShape);
            pRemove->SetCompShape(pComp);
            AddAction(pRemove);
            members.AddTail(pShape);
            pOwner = pComp;
        }
    }
    RemoveAllFromSelection(0, 1, 1);
    if (!top.IsEmpty()) {
        AddAction(new CFORemoveCompsAction(pModel, top));
        if (!ports.IsEmpty())
            AddAction(new CFORemoveCompsAction(pModel, ports));
        CFOPSubGraphShape* pGraph = BackMakeSubGraph(*this, pModel, members, ports);
        AddAction(new CFOAddCompAction(pModel, pGraph));
        pGraph->Release();
    } else if (!members.IsEmpty() && pOwner) {
        if (!ports.IsEmpty())
            AddAction(new CFORemoveCompsAction(pModel, ports));
        CFOPSubGraphShape* pGraph = BackMakeSubGraph(*this, pModel, members, ports);
        CFOAddCompAction* pAdd = new CFOAddCompAction(pModel, pGraph);
        pAdd->SetCompShape(pOwner);
        AddAction(pAdd);
        pGraph->Release();
    }
    EndAction();
    return 1;
}

void CFOPCanvasCore::DoExpandOrCollectShape(CFOPSubGraphShape* pGraph, UINT nFlags)
{
    if (!pGraph || !m_pCurrentModel)
        return;
    const BOOL bAll = (nFlags & MK_CONTROL) != 0;
    CFOAction* pAction = nullptr;
    if (pGraph->GetExpand())
        pAction = bAll ? static_cast<CFOAction*>(new CFOPHitCollectAllAction(m_pCurrentModel, pGraph))
                       : new CFOPHitCollectAction(m_pCurrentModel, pGraph);
    else
        pAction = bAll ? static_cast<CFOAction*>(new CFOPHitExpandAllAction(m_pCurrentModel, pGraph))
                       : new CFOPHitExpandAction(m_pCurrentModel, pGraph);
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}

void CFOPCanvasCore::OnFOPFoSetBackground()
{
    if (m_pCurrentModel && !BackIsBlocked(m_pCurrentModel) && !m_listSelectShapes.IsEmpty())
        PutShapesToBackground(m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPFoMakeSubgraph()
{
    if (m_pCurrentModel && !BackIsBlocked(m_pCurrentModel) && !m_listSelectShapes.IsEmpty())
        PutShapesToSubGraph(m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPUpdateFoSetBackground(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && !BackIsBlocked(m_pCurrentModel) &&
                       !m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::OnFOPUpdateFoMakeSubgraph(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoSetBackground(pCmdUI);
}
