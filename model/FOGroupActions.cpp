#include "model/FOGroupActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

IMPLEMENT_DYNAMIC(CFOGroupActionBase, CFOAction)
IMPLEMENT_DYNAMIC(CFOGroupAction, CFOGroupActionBase)
IMPLEMENT_DYNAMIC(CFOUnGroupAction, CFOGroupActionBase)
IMPLEMENT_DYNAMIC(CFOMultiUnGroupAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOMultiGroupAction, CFOActionMacro)

namespace {

CFODrawShape* GroupActShapeAt(const CFODrawShapeSet& set, long i)
{
    return dynamic_cast<CFODrawShape*>(set.GetAt(i));
}

// Sorts the set by stacking index, lowest first; a set of more than 20000
// shapes keeps its order. Equal indexes may come out in any order.
void GroupActSortByOrder(CFODrawShapeSet& set, long nLow, long nHigh)
{
    if (set.GetCount() > 20000)
        return;
    while (nLow < nHigh) {
        const int nPivot = GroupActShapeAt(set, nLow)->m_nOrderIndex;
        long i = nLow;
        for (long j = nLow + 1; j <= nHigh; ++j)
            if (GroupActShapeAt(set, j)->m_nOrderIndex < nPivot && ++i != j)
                set.Swap(i, j);
        if (i != nLow)
            set.Swap(nLow, i);
        GroupActSortByOrder(set, nLow, i - 1);
        nLow = i + 1;
    }
}

} // namespace

// ---- Shared state

CFOGroupActionBase::CFOGroupActionBase(CFODataModel* pModel)
    : CFOAction(pModel), m_mapOrders(10), m_listShapes(10), m_listBackComps(10), m_pGroupShape(nullptr),
      m_pCompShape(nullptr)
{
    m_mapOrders.InitHashTable(17);
}

CFOGroupActionBase::~CFOGroupActionBase()
{
    FOActionDropShape(m_pGroupShape);
    m_listShapes.RemoveAll();
    m_listBackComps.RemoveAll();
    m_mapOrders.RemoveAll();
}

CRect CFOGroupActionBase::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pGroupShape, TRUE);
}

void CFOGroupActionBase::SetGroupShape(CFOCompositeShape* pShape)
{
    FOActionHoldShape(m_pGroupShape, pShape);
}

BOOL CFOGroupActionBase::GetOrder(CFODrawShape* pShape, int& nOrder) const
{
    return m_mapOrders.Lookup(pShape, nOrder);
}

void CFOGroupActionBase::UpdateIndices(const CFOTypedShapeObList<CFODrawShape*>& list)
{
    if (!m_pModel)
        return;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        const long nAt = m_pModel->GetShapes()->FindIndex(pShape);
        if (nAt != -1)
            m_mapOrders.SetAt(pShape, int(nAt));
    }
}

void CFOGroupActionBase::CopyOrdersInto(CFOGroupActionBase* pOther) const
{
    for (POSITION pos = m_mapOrders.GetStartPosition(); pos;) {
        CFODrawShape* pShape = nullptr;
        int nOrder = 0;
        m_mapOrders.GetNextAssoc(pos, pShape, nOrder);
        pOther->SetOrder(pShape, nOrder);
    }
}

// ---- Group

CFOGroupAction::CFOGroupAction(CFODataModel* pModel) : CFOGroupActionBase(pModel) {}

void CFOGroupAction::AddShape(CFODrawShape* pShape)
{
    if (pShape && !m_listShapes.Find(pShape))
        m_listShapes.AddTail(pShape);
}

void CFOGroupAction::AddShapes(CFODrawShapeSet* pSet)
{
    for (long i = 0; pSet && i < pSet->GetCount(); ++i)
        if (CFODrawShape* pShape = GroupActShapeAt(*pSet, i))
            m_listShapes.AddTail(pShape);
}

void CFOGroupAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (pList)
        m_listShapes.AddTail(pList);
}

BOOL CFOGroupAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pGroupShape) {
        CFOGroupShape* pGroup = new CFOGroupShape;
        pGroup->Create(FOPRect(100, 100, 200, 200), CString());
        pGroup->m_bInModel = 1;
        // The action's own reference, as for a group set from outside.
        pGroup->AddRef();
        m_pGroupShape = pGroup;
    } else if (m_pGroupShape->GetCompCount() > 0) {
        m_pGroupShape->RemoveAllShapes();
    }
    m_listBackComps.RemoveAll();
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = m_listShapes.GetNext(pos)) {
            m_listBackComps.AddTail(pShape);
            pShape->m_bInModel = 0;
        }
    UpdateIndices(m_listShapes);
    Group(m_listShapes, m_pGroupShape);
    return TRUE;
}

BOOL CFOGroupAction::Group(const CFOTypedShapeObList<CFODrawShape*>& list, CFOCompositeShape* pGroup)
{
    if (list.IsEmpty() || !pGroup || !m_pModel)
        return FALSE;
    CFODrawShapeSet set;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        set.AddTail(list.GetNext(pos));
    GroupActSortByOrder(set, 0, set.GetCount() - 1);
    for (long i = 0; i < set.GetCount(); ++i) {
        CFODrawShape* pShape = GroupActShapeAt(set, i);
        if (!pShape)
            continue;
        pShape->AddRef();
        if (m_pCompShape)
            m_pCompShape->RemoveShape(pShape);
        else
            m_pModel->RemoveShape(pShape);
        pShape->m_bInModel = 0;
        pGroup->AddShape(pShape);
        pShape->Release();
    }
    pGroup->UpdatePosition();
    pGroup->SetObjectCaption(m_pModel->GetUniqueCaption(pGroup->GetType()));
    pGroup->SetObjectName(m_pModel->GetUniqueName(pGroup->GetType()));
    pGroup->m_bInModel = 1;
    pGroup->UpdateHardWay();
    if (m_pCompShape)
        m_pCompShape->AddShape(pGroup);
    else
        m_pModel->AddShape(pGroup);
    m_pModel->SetModifiedFlag(TRUE);
    return TRUE;
}

CFOBaseAction* CFOGroupAction::GetUndoAction() const
{
    CFOUnGroupAction* pAction = new CFOUnGroupAction(m_pModel);
    pAction->SetCompShape(m_pCompShape);
    for (POSITION pos = m_listBackComps.GetHeadPosition(); pos;)
        pAction->AddShape(m_listBackComps.GetNext(pos));
    pAction->SetGroupShape(m_pGroupShape);
    CopyOrdersInto(pAction);
    return pAction;
}

CFOBaseAction* CFOGroupAction::GetRedoAction() const
{
    CFOGroupAction* pAction = new CFOGroupAction(m_pModel);
    pAction->SetCompShape(m_pCompShape);
    pAction->SetGroupShape(m_pGroupShape);
    pAction->AddShapes(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&m_listBackComps));
    return pAction;
}

void CFOGroupAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOGroupAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE, FALSE);
}

// ---- Ungroup

CFOUnGroupAction::CFOUnGroupAction(CFODataModel* pModel) : CFOGroupActionBase(pModel) {}

void CFOUnGroupAction::AddShapes(CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = GroupActShapeAt(shapes, i))
            m_listShapes.AddTail(pShape);
}

void CFOUnGroupAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    m_listShapes.AddTail(&shapes);
}

void CFOUnGroupAction::AddShape(CFODrawShape* pShape)
{
    if (pShape && !m_listShapes.Find(pShape))
        m_listShapes.AddTail(pShape);
}

BOOL CFOUnGroupAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    m_listBackComps.RemoveAll();
    if (m_pGroupShape) {
        CFOShapeList* pChildren = m_pGroupShape->GetCompList();
        for (POSITION pos = pChildren->GetHeadPosition(); pos;)
            if (CFODrawShape* pChild = pChildren->GetNext(pos))
                m_listBackComps.AddTail(pChild);
    }
    Ungroup(m_pGroupShape);
    return TRUE;
}

BOOL CFOUnGroupAction::Ungroup(CFOCompositeShape* pGroup)
{
    if (!pGroup || pGroup->GetCompCount() <= 0 || !m_pModel)
        return TRUE;
    pGroup->AddRef();
    if (m_pCompShape) {
        m_pCompShape->RemoveShape(pGroup);
    } else {
        pGroup->m_bInModel = 0;
        m_pModel->RemoveShape(pGroup);
    }
    CFOShapeList* pChildren = pGroup->GetCompList();
    for (POSITION pos = pChildren->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pChildren->GetNext(pos);
        if (!pChild)
            continue;
        pChild->AddRef();
        pGroup->RemoveShape(pChild);
        pChild->UpdateHardWay();
        if (m_pCompShape) {
            m_pCompShape->AddShape(pChild);
        } else {
            pChild->m_bInModel = 1;
            m_pModel->AddShape(pChild);
        }
        pChild->Release();
    }
    pGroup->Release();
    m_pModel->SetModifiedFlag(TRUE);
    return TRUE;
}

CFOBaseAction* CFOUnGroupAction::GetUndoAction() const
{
    CFOGroupAction* pAction = new CFOGroupAction(m_pModel);
    pAction->SetGroupShape(m_pGroupShape);
    pAction->SetCompShape(m_pCompShape);
    pAction->AddShapes(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&m_listBackComps));
    return pAction;
}

CFOBaseAction* CFOUnGroupAction::GetRedoAction() const
{
    CFOUnGroupAction* pAction = new CFOUnGroupAction(m_pModel);
    pAction->SetGroupShape(m_pGroupShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

void CFOUnGroupAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Macros

CFOMultiUnGroupAction::CFOMultiUnGroupAction(CFODataModel* pModel) : CFOActionMacro(pModel) {}

BOOL CFOMultiUnGroupAction::Execute()
{
    CFOActionMacro::Execute();
    return TRUE;
}

void CFOMultiUnGroupAction::AddAction(CFOUnGroupAction* pAction)
{
    if (pAction)
        m_listAction.AddTail(pAction);
}

void CFOMultiUnGroupAction::GetShapesList(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listAction.GetTailPosition(); pos;)
        if (CFOUnGroupAction* pAction = dynamic_cast<CFOUnGroupAction*>(m_listAction.GetPrev(pos)))
            pList->AddTail(pAction->GetBackCompList());
}

CFOBaseAction* CFOMultiUnGroupAction::GetUndoAction() const
{
    CFOMultiGroupAction* pMacro = new CFOMultiGroupAction(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pMacro->AddAction(dynamic_cast<CFOGroupAction*>(pAction->GetUndoAction()));
    return pMacro;
}

CFOBaseAction* CFOMultiUnGroupAction::GetRedoAction() const
{
    CFOMultiUnGroupAction* pMacro = new CFOMultiUnGroupAction(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pMacro->AddAction(dynamic_cast<CFOUnGroupAction*>(pAction->GetRedoAction()));
    return pMacro;
}

void CFOMultiUnGroupAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CFOMultiGroupAction::CFOMultiGroupAction(CFODataModel* pModel) : CFOActionMacro(pModel) {}

BOOL CFOMultiGroupAction::Execute()
{
    CFOActionMacro::Execute();
    return TRUE;
}

void CFOMultiGroupAction::AddAction(CFOGroupAction* pAction)
{
    if (pAction)
        m_listAction.AddTail(pAction);
}

void CFOMultiGroupAction::GetShapesList(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listAction.GetTailPosition(); pos;)
        if (CFOGroupAction* pAction = dynamic_cast<CFOGroupAction*>(m_listAction.GetPrev(pos)))
            if (CFOCompositeShape* pGroup = pAction->GetGroupShape())
                pList->AddTail(pGroup);
}

CFOBaseAction* CFOMultiGroupAction::GetUndoAction() const
{
    CFOMultiUnGroupAction* pMacro = new CFOMultiUnGroupAction(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pMacro->AddAction(dynamic_cast<CFOUnGroupAction*>(pAction->GetUndoAction()));
    return pMacro;
}

CFOBaseAction* CFOMultiGroupAction::GetRedoAction() const
{
    CFOMultiGroupAction* pMacro = new CFOMultiGroupAction(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pMacro->AddAction(dynamic_cast<CFOGroupAction*>(pAction->GetRedoAction()));
    return pMacro;
}

void CFOMultiGroupAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}
