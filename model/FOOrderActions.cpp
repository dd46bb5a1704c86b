#include "model/FOOrderActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

IMPLEMENT_DYNAMIC(CFOOrderSingleAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOOrderAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOOrdNumActionBase, CFOAction)
IMPLEMENT_DYNAMIC(CFOChangeOrdNum, CFOOrdNumActionBase)
IMPLEMENT_DYNAMIC(CFOExChangeOrdNum, CFOOrdNumActionBase)

// ---- One shape

CFOOrderSingleAction::CFOOrderSingleAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_nOrderType(OrderNone), m_nDoneType(OrderNone)
{
    SetShape(pShape);
}

CFOOrderSingleAction::~CFOOrderSingleAction()
{
    FOActionDropShape(m_pShape);
}

void CFOOrderSingleAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOOrderSingleAction::OrderFlag CFOOrderSingleAction::InverseOf(OrderFlag nType)
{
    switch (nType) {
    case OrderToFront:
        return OrderToBack;
    case OrderToBack:
        return OrderToFront;
    case OrderForward:
        return OrderBackward;
    case OrderBackward:
        return OrderForward;
    default:
        return OrderNone;
    }
}

BOOL CFOOrderSingleAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    m_nDoneType = m_nOrderType;
    if (m_pModel && m_pShape) {
        switch (m_nOrderType) {
        case OrderToFront:
            m_pModel->BringObjectToFront(m_pShape);
            break;
        case OrderToBack:
            m_pModel->SendObjectToBack(m_pShape);
            break;
        case OrderForward:
            m_pModel->MoveObjectForward(m_pShape);
            break;
        case OrderBackward:
            m_pModel->MoveObjectBackward(m_pShape);
            break;
        default:
            break;
        }
    }
    m_nOrderType = InverseOf(m_nOrderType);
    return TRUE;
}

CFOBaseAction* CFOOrderSingleAction::GetUndoAction() const
{
    CFOOrderSingleAction* pAction = new CFOOrderSingleAction(m_pModel, m_pShape);
    pAction->SetOrderType(m_nOrderType);
    return pAction;
}

CFOBaseAction* CFOOrderSingleAction::GetRedoAction() const
{
    CFOOrderSingleAction* pAction = new CFOOrderSingleAction(m_pModel, m_pShape);
    pAction->SetOrderType(m_nDoneType);
    return pAction;
}

void CFOOrderSingleAction::Sprint(CString& strText) const
{
    switch (int(m_nOrderType)) {
    case OrderNone:
        strText = "None action";
        break;
    case OrderToFront:
        strText = "Bring Shape to Front";
        break;
    case OrderToBack:
        strText = "Send Shape to Back";
        break;
    case OrderForward:
        strText = "Bring Shapes Forward";
        break;
    case OrderBackward:
        strText = "Send Shape Backward";
        break;
    default:
        strText = "*Unknown Action";
        break;
    }
}

CRect CFOOrderSingleAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- A list

CFOOrderAction::CFOOrderAction(CFODataModel* pModel) : CFOActionMacro(pModel), m_listShapes(10) {}

CFOOrderAction::~CFOOrderAction()
{
    m_listShapes.RemoveAll();
}

void CFOOrderAction::AddShape(CFODrawShape* pShape, CFOOrderSingleAction::OrderFlag& nType)
{
    if (!pShape || m_listShapes.Find(pShape))
        return;
    m_listShapes.AddTail(pShape);
    CFOOrderSingleAction* pAction = new CFOOrderSingleAction(m_pModel, pShape);
    pAction->SetOrderType(nType);
    m_listAction.AddTail(pAction);
}

void CFOOrderAction::AddShapes(CFODrawShapeSet& shapes, CFOOrderSingleAction::OrderFlag& nType)
{
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFOOrderSingleAction* pAction =
            new CFOOrderSingleAction(m_pModel, dynamic_cast<CFODrawShape*>(shapes.GetAt(i)));
        pAction->SetOrderType(nType);
        m_listAction.AddTail(pAction);
    }
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            m_listShapes.AddTail(pShape);
}

void CFOOrderAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes, CFOOrderSingleAction::OrderFlag& nType)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFOOrderSingleAction* pAction = new CFOOrderSingleAction(m_pModel, shapes.GetNext(pos));
        pAction->SetOrderType(nType);
        m_listAction.AddTail(pAction);
    }
    m_listShapes.AddTail(&shapes);
}

void CFOOrderAction::CopyStepsInto(CFOOrderAction* pCopy, BOOL bUndo) const
{
    POSITION posAction = bUndo ? m_listAction.GetTailPosition() : m_listAction.GetHeadPosition();
    POSITION posShape = bUndo ? m_listShapes.GetTailPosition() : m_listShapes.GetHeadPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = bUndo ? m_listAction.GetPrev(posAction) : m_listAction.GetNext(posAction);
        CFODrawShape* pShape = bUndo ? m_listShapes.GetPrev(posShape) : m_listShapes.GetNext(posShape);
        if (!pAction)
            continue;
        pCopy->m_listAction.AddTail(bUndo ? pAction->GetUndoAction() : pAction->GetRedoAction());
        pCopy->m_listShapes.AddTail(pShape);
    }
}

CFOBaseAction* CFOOrderAction::GetUndoAction() const
{
    CFOOrderAction* pCopy = new CFOOrderAction(m_pModel);
    CopyStepsInto(pCopy, TRUE);
    return pCopy;
}

CFOBaseAction* CFOOrderAction::GetRedoAction() const
{
    CFOOrderAction* pCopy = new CFOOrderAction(m_pModel);
    CopyStepsInto(pCopy, FALSE);
    return pCopy;
}

void CFOOrderAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Layout order

CFOOrdNumActionBase::CFOOrdNumActionBase(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_nNewOrder(0), m_nOldOrder(0)
{
    SetShape(pShape);
}

CFOOrdNumActionBase::~CFOOrdNumActionBase()
{
    FOActionDropShape(m_pShape);
}

void CFOOrdNumActionBase::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOOrdNumActionBase::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel)
        return TRUE;
    m_pModel->RecalcShapesOrdNums();
    ChangeOrder();
    return TRUE;
}

void CFOOrdNumActionBase::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOOrdNumActionBase::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

CFOBaseAction* CFOOrdNumActionBase::MakeCopy(BOOL bSwap) const
{
    CFOOrdNumActionBase* pAction = NewSame();
    pAction->SetNewOrderType(bSwap ? m_nOldOrder : m_nNewOrder);
    pAction->SetOldOrderType(bSwap ? m_nNewOrder : m_nOldOrder);
    return pAction;
}

CFOChangeOrdNum::CFOChangeOrdNum(CFODataModel* pModel, CFODrawShape* pShape) : CFOOrdNumActionBase(pModel, pShape)
{
}

void CFOChangeOrdNum::ChangeOrder()
{
    m_pModel->ChangeShapeOrderNumber(m_nOldOrder, m_nNewOrder);
}

CFOOrdNumActionBase* CFOChangeOrdNum::NewSame() const
{
    return new CFOChangeOrdNum(m_pModel, m_pShape);
}

CFOExChangeOrdNum::CFOExChangeOrdNum(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOOrdNumActionBase(pModel, pShape)
{
}

void CFOExChangeOrdNum::ChangeOrder()
{
    m_pModel->ExChangeShapeOrderNumber(m_nOldOrder, m_nNewOrder);
}

CFOOrdNumActionBase* CFOExChangeOrdNum::NewSame() const
{
    return new CFOExChangeOrdNum(m_pModel, m_pShape);
}
