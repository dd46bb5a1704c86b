#include "model/FOAddRemoveActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

IMPLEMENT_DYNAMIC(CFOAddCompAction, CFOAction)
IMPLEMENT_DYNAMIC(CFORemoveCompAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOAddPortAction, CFOAction)
IMPLEMENT_DYNAMIC(CFORemovePortAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeListAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOIndexedShapeListAction, CFOShapeListAction)
IMPLEMENT_DYNAMIC(CFOAddCompsAction, CFOIndexedShapeListAction)
IMPLEMENT_DYNAMIC(CFORemoveCompsAction, CFOIndexedShapeListAction)
IMPLEMENT_DYNAMIC(CFOAddShapesToBackAction, CFOShapeListAction)
IMPLEMENT_DYNAMIC(CFORemoveShapesFromBackAction, CFOShapeListAction)
IMPLEMENT_DYNAMIC(CFOAddShapesToCompositeAction, CFOIndexedShapeListAction)
IMPLEMENT_DYNAMIC(CFORemoveShapesFromCompositeAction, CFOIndexedShapeListAction)
IMPLEMENT_DYNAMIC(CFOLinkShapeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOAddLinkAction, CFOLinkShapeAction)
IMPLEMENT_DYNAMIC(CFORemoveLinkAction, CFOLinkShapeAction)
IMPLEMENT_DYNAMIC(CFOPointEditAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOAddSpotAction, CFOPointEditAction)
IMPLEMENT_DYNAMIC(CFORemoveSpotAction, CFOPointEditAction)
IMPLEMENT_DYNAMIC(CFOAddUserPointAction, CFOPointEditAction)
IMPLEMENT_DYNAMIC(CFORemoveUserPointAction, CFOPointEditAction)

typedef CFOTypedShapeObList<CFODrawShape*> CFOActionShapeList;

namespace {

// Puts the shape before the composite's child now at nIndex, or after the
// last child when there is none there.
void PlaceChild(CFOCompositeShape* pComp, CFODrawShape* pShape, int nIndex)
{
    CFODrawShape* pAnchor = nIndex >= 0 ? pComp->GetShapeAt(nIndex) : nullptr;
    if (pAnchor && pAnchor != pShape)
        pComp->AddShapeBefore(pShape, pAnchor);
    else
        pComp->AddShapeBefore(pShape, nullptr);
}

// The shape's children and ports point at it again: a part may have been
// taken from its old owner after the shape was built around it (a group or
// sub-graph made of parts of a composite), or left pointing elsewhere by an
// undo.
void ClaimParts(CFODrawShape* pShape)
{
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOShapeList* pChildren = pComp->GetCompList();
        for (POSITION pos = pChildren->GetHeadPosition(); pos;)
            if (CFODrawShape* pChild = pChildren->GetNext(pos))
                pChild->SetMainShape(pComp);
    }
    if (CFODrawPortsShape* pOwner = dynamic_cast<CFODrawPortsShape*>(pShape)) {
        CFOShapeList ports;
        pOwner->GetAllPorts(ports);
        for (POSITION pos = ports.GetHeadPosition(); pos;)
            if (CFODrawShape* pPort = ports.GetNext(pos))
                pPort->SetMainShape(pOwner);
    }
}

} // namespace

// ---- Shape array

CFODrawShape* CFODrawShapeArray::GetAt(int nIndex) const
{
    return static_cast<CFODrawShape*>(CObArray::GetAt(nIndex));
}

int CFODrawShapeArray::Add(CFODrawShape* pShape)
{
    return CObArray::Add(pShape);
}

void CFODrawShapeArray::SetAt(int nIndex, CFODrawShape* pShape)
{
    CObArray::SetAt(nIndex, pShape);
}

void CFODrawShapeArray::SetAtGrow(int nIndex, CFODrawShape* pShape)
{
    CObArray::SetAtGrow(nIndex, pShape);
}

void CFODrawShapeArray::InsertAt(int nIndex, CFODrawShape* pShape, int nCount)
{
    CObArray::InsertAt(nIndex, pShape, nCount);
}

// ---- One shape

CFOAddCompAction::CFOAddCompAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_pCompShape(nullptr), m_nIndex(-1)
{
    SetShape(pShape);
}

CFOAddCompAction::~CFOAddCompAction()
{
    FOActionDropShape(m_pShape);
}

void CFOAddCompAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOAddCompAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape)
        return FALSE;
    if (!m_pCompShape) {
        if (!m_pModel)
            return FALSE;
        const BOOL bAdded =
            m_nIndex < 0 ? m_pModel->AddShape(m_pShape) : m_pModel->InsertShapeAt(m_pShape, m_nIndex);
        if (bAdded)
            ClaimParts(m_pShape);
        return bAdded;
    }
    if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(m_pShape)) {
        m_pCompShape->AddNewPort(pPort);
        return TRUE;
    }
    if (m_nIndex < 0)
        m_pCompShape->AddShape(m_pShape);
    else
        PlaceChild(m_pCompShape, m_pShape, m_nIndex);
    ClaimParts(m_pShape);
    return TRUE;
}

CFOBaseAction* CFOAddCompAction::GetUndoAction() const
{
    CFORemoveCompAction* pAction = new CFORemoveCompAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

CFOBaseAction* CFOAddCompAction::GetRedoAction() const
{
    CFOAddCompAction* pAction = new CFOAddCompAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    pAction->SetIndex(m_nIndex);
    return pAction;
}

void CFOAddCompAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddCompAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, TRUE);
}

CFORemoveCompAction::CFORemoveCompAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_nIndex(-1), m_pCompShape(nullptr)
{
    SetShape(pShape);
}

CFORemoveCompAction::~CFORemoveCompAction()
{
    FOActionDropShape(m_pShape);
}

void CFORemoveCompAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

int CFORemoveCompAction::GetIndexWithin(CFODrawShape* pShape, CFODrawShapeSet* pSet) const
{
    return pShape && pSet ? int(pSet->FindIndex(pShape)) : -1;
}

int CFORemoveCompAction::GetIndexWithin(CFODrawShape*, CFOTypedShapeObList<CFODrawShape*>*) const
{
    return -1;
}

BOOL CFORemoveCompAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape)
        return FALSE;
    if (!m_pCompShape) {
        if (!m_pModel)
            return FALSE;
        m_nIndex = GetIndexWithin(m_pShape, m_pModel->GetShapes());
        return m_pModel->RemoveShape(m_pShape);
    }
    if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(m_pShape)) {
        m_pCompShape->RemovePort(pPort);
        return TRUE;
    }
    m_nIndex = m_pCompShape->GetShapeIndex(m_pShape);
    m_pCompShape->RemoveShape(m_pShape);
    return TRUE;
}

CFOBaseAction* CFORemoveCompAction::GetUndoAction() const
{
    CFOAddCompAction* pAction = new CFOAddCompAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    pAction->SetIndex(m_nIndex);
    return pAction;
}

CFOBaseAction* CFORemoveCompAction::GetRedoAction() const
{
    CFORemoveCompAction* pAction = new CFORemoveCompAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    pAction->m_nIndex = m_nIndex;
    return pAction;
}

void CFORemoveCompAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemoveCompAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, FALSE);
}

// ---- One port

CFOAddPortAction::CFOAddPortAction(CFODataModel* pModel, CFOPortShape* pPort)
    : CFOAction(pModel), m_pShape(nullptr), m_pCompShape(nullptr)
{
    SetShape(pPort);
}

CFOAddPortAction::~CFOAddPortAction()
{
    FOActionDropShape(m_pShape);
}

void CFOAddPortAction::SetShape(CFOPortShape* pPort)
{
    FOActionHoldShape(m_pShape, pPort);
}

BOOL CFOAddPortAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape)
        return FALSE;
    if (m_pCompShape) {
        m_pCompShape->AddNewPort(m_pShape);
        return TRUE;
    }
    return m_pModel ? m_pModel->AddShape(m_pShape) : FALSE;
}

CFOBaseAction* CFOAddPortAction::GetUndoAction() const
{
    CFORemovePortAction* pAction = new CFORemovePortAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

CFOBaseAction* CFOAddPortAction::GetRedoAction() const
{
    CFOAddPortAction* pAction = new CFOAddPortAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

void CFOAddPortAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddPortAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, TRUE);
}

CFORemovePortAction::CFORemovePortAction(CFODataModel* pModel, CFOPortShape* pPort)
    : CFOAction(pModel), m_pShape(nullptr), m_pCompShape(nullptr)
{
    SetShape(pPort);
}

CFORemovePortAction::~CFORemovePortAction()
{
    FOActionDropShape(m_pShape);
}

void CFORemovePortAction::SetShape(CFOPortShape* pPort)
{
    FOActionHoldShape(m_pShape, pPort);
}

BOOL CFORemovePortAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape)
        return FALSE;
    if (m_pCompShape) {
        m_pCompShape->RemovePort(m_pShape);
        return TRUE;
    }
    return m_pModel ? m_pModel->RemoveShape(m_pShape) : FALSE;
}

CFOBaseAction* CFORemovePortAction::GetUndoAction() const
{
    CFOAddPortAction* pAction = new CFOAddPortAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

CFOBaseAction* CFORemovePortAction::GetRedoAction() const
{
    CFORemovePortAction* pAction = new CFORemovePortAction(m_pModel, m_pShape);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

void CFORemovePortAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemovePortAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, TRUE);
}

// ---- Lists

CFOShapeListAction::CFOShapeListAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOAction(pModel), m_listShapes(10)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        AddShape(list.GetNext(pos));
}

CFOShapeListAction::~CFOShapeListAction()
{
    m_listShapes.RemoveAll();
}

void CFOShapeListAction::AddShape(CFODrawShape* pShape)
{
    if (pShape)
        m_listShapes.AddTailNoBackup(pShape);
}

void CFOShapeListAction::AddShapes(CFODrawShapeSet* pSet)
{
    if (!pSet)
        return;
    for (long i = 0; i < pSet->GetCount(); i++)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pSet->GetAt(i)))
            m_listShapes.AddTail(pShape);
}

void CFOShapeListAction::AddShapes(CFOActionShapeList* pList)
{
    if (pList)
        m_listShapes.AddTail(pList);
}

void CFOShapeListAction::RemoveShape(CFODrawShape* pShape)
{
    if (POSITION pos = pShape ? m_listShapes.Find(pShape) : nullptr)
        m_listShapes.RemoveAt(pos);
}

void CFOShapeListAction::RemoveAllShapes()
{
    m_listShapes.RemoveAll();
}

CRect CFOShapeListAction::GetListArea(BOOL bLinks)
{
    return FOActionShapesArea(m_pModel, m_listShapes, bLinks, FALSE);
}

CFOIndexedShapeListAction::CFOIndexedShapeListAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOShapeListAction(pModel, list), m_mapIndex(10)
{
    m_mapIndex.InitHashTable(17);
}

BOOL CFOIndexedShapeListAction::GetIndex(CFODrawShape* pShape, int& nIndex) const
{
    return m_mapIndex.Lookup(pShape, nIndex);
}

void CFOIndexedShapeListAction::SetIndex(CFODrawShape* pShape, int nIndex)
{
    m_mapIndex.SetAt(pShape, nIndex);
}

void CFOIndexedShapeListAction::CopyIndexTo(CFOIndexedShapeListAction* pOther) const
{
    for (POSITION pos = m_mapIndex.GetStartPosition(); pos;) {
        CFODrawShape* pShape = nullptr;
        int nIndex = -1;
        m_mapIndex.GetNextAssoc(pos, pShape, nIndex);
        pOther->SetIndex(pShape, nIndex);
    }
}

CFOAddCompsAction::CFOAddCompsAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOIndexedShapeListAction(pModel, list)
{
}

BOOL CFOAddCompsAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel)
        return FALSE;
    if (m_mapIndex.GetCount() == 0) {
        m_pModel->AddShapes(m_listShapes);
        return TRUE;
    }
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listShapes.GetNext(pos);
        int nIndex = -1;
        if (GetIndex(pShape, nIndex) && nIndex >= 0 && nIndex < m_pModel->GetShapes()->GetCount())
            m_pModel->InsertShapeAt(pShape, nIndex);
        else
            m_pModel->AddShape(pShape);
    }
    return TRUE;
}

CFOBaseAction* CFOAddCompsAction::GetUndoAction() const
{
    return new CFORemoveCompsAction(m_pModel, m_listShapes);
}

CFOBaseAction* CFOAddCompsAction::GetRedoAction() const
{
    CFOAddCompsAction* pAction = new CFOAddCompsAction(m_pModel, m_listShapes);
    CopyIndexTo(pAction);
    return pAction;
}

void CFOAddCompsAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddCompsAction::GetMaxPosition()
{
    return GetListArea(FALSE);
}

CFORemoveCompsAction::CFORemoveCompsAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOIndexedShapeListAction(pModel, list)
{
}

void CFORemoveCompsAction::UpdateIndices(CFOActionShapeList* pList)
{
    if (!pList || !m_pModel)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pShape = pList->GetNext(pos);
        const long nAt = pShape ? m_pModel->GetShapes()->FindIndex(pShape) : -1;
        if (nAt >= 0)
            SetIndex(pShape, int(nAt));
    }
}

BOOL CFORemoveCompsAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel)
        return FALSE;
    ClearAllIndex();
    UpdateIndices(&m_listShapes);
    return m_pModel->RemoveShapes(m_listShapes) > 0;
}

CFOBaseAction* CFORemoveCompsAction::GetUndoAction() const
{
    CFOAddCompsAction* pAction = new CFOAddCompsAction(m_pModel, m_listShapes);
    CopyIndexTo(pAction);
    return pAction;
}

CFOBaseAction* CFORemoveCompsAction::GetRedoAction() const
{
    CFORemoveCompsAction* pAction = new CFORemoveCompsAction(m_pModel, m_listShapes);
    CopyIndexTo(pAction);
    return pAction;
}

void CFORemoveCompsAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemoveCompsAction::GetMaxPosition()
{
    return GetListArea(TRUE);
}

// ---- Page background

CFOAddShapesToBackAction::CFOAddShapesToBackAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOShapeListAction(pModel, list)
{
}

BOOL CFOAddShapesToBackAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    CFOBackShape* pBack = m_pModel ? m_pModel->GetBackDrawComp() : nullptr;
    if (!pBack)
        return FALSE;
    pBack->AddShapes(m_listShapes);
    m_pModel->SetRectsDirty();
    return TRUE;
}

CFOBaseAction* CFOAddShapesToBackAction::GetUndoAction() const
{
    return new CFORemoveShapesFromBackAction(m_pModel, m_listShapes);
}

CFOBaseAction* CFOAddShapesToBackAction::GetRedoAction() const
{
    return new CFOAddShapesToBackAction(m_pModel, m_listShapes);
}

void CFOAddShapesToBackAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddShapesToBackAction::GetMaxPosition()
{
    return GetListArea(FALSE);
}

CFORemoveShapesFromBackAction::CFORemoveShapesFromBackAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOShapeListAction(pModel, list)
{
}

BOOL CFORemoveShapesFromBackAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    CFOBackShape* pBack = m_pModel ? m_pModel->GetBackDrawComp() : nullptr;
    if (!pBack)
        return FALSE;
    pBack->RemoveShapes(m_listShapes);
    return TRUE;
}

CFOBaseAction* CFORemoveShapesFromBackAction::GetUndoAction() const
{
    return new CFOAddShapesToBackAction(m_pModel, m_listShapes);
}

CFOBaseAction* CFORemoveShapesFromBackAction::GetRedoAction() const
{
    return new CFORemoveShapesFromBackAction(m_pModel, m_listShapes);
}

void CFORemoveShapesFromBackAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemoveShapesFromBackAction::GetMaxPosition()
{
    return GetListArea(TRUE);
}

// ---- Children of a composite shape

CFOAddShapesToCompositeAction::CFOAddShapesToCompositeAction(CFODataModel* pModel, const CFOActionShapeList& list)
    : CFOIndexedShapeListAction(pModel, list), m_pCompShape(nullptr)
{
}

BOOL CFOAddShapesToCompositeAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pCompShape)
        return FALSE;
    if (m_mapIndex.GetCount() == 0) {
        m_pCompShape->AddShapes(&m_listShapes);
    } else {
        for (POSITION pos = m_listShapes.GetHeadPosition(); pos;) {
            CFODrawShape* pShape = m_listShapes.GetNext(pos);
            pShape->m_bChangeMark = TRUE;
            int nIndex = -1;
            if (GetIndex(pShape, nIndex))
                PlaceChild(m_pCompShape, pShape, nIndex);
            else
                m_pCompShape->AddShape(pShape);
        }
    }
    m_pCompShape->m_bChangeMark = TRUE;
    if (m_pModel)
        m_pModel->SetRectsDirty();
    return TRUE;
}

CFOBaseAction* CFOAddShapesToCompositeAction::GetUndoAction() const
{
    CFORemoveShapesFromCompositeAction* pAction = new CFORemoveShapesFromCompositeAction(m_pModel, m_listShapes);
    pAction->SetCompShape(m_pCompShape);
    return pAction;
}

CFOBaseAction* CFOAddShapesToCompositeAction::GetRedoAction() const
{
    CFOAddShapesToCompositeAction* pAction = new CFOAddShapesToCompositeAction(m_pModel, m_listShapes);
    pAction->SetCompShape(m_pCompShape);
    CopyIndexTo(pAction);
    return pAction;
}

void CFOAddShapesToCompositeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddShapesToCompositeAction::GetMaxPosition()
{
    return GetListArea(FALSE);
}

CFORemoveShapesFromCompositeAction::CFORemoveShapesFromCompositeAction(CFODataModel* pModel,
                                                                       const CFOActionShapeList& list)
    : CFOIndexedShapeListAction(pModel, list), m_pCompShape(nullptr)
{
}

BOOL CFORemoveShapesFromCompositeAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pCompShape)
        return FALSE;
    ClearAllIndex();
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listShapes.GetNext(pos);
        const int nIndex = m_pCompShape->GetShapeIndex(pShape);
        if (nIndex >= 0)
            SetIndex(pShape, nIndex);
    }
    m_pCompShape->RemoveShapes(&m_listShapes);
    if (m_pModel) {
        m_pModel->SetRectsDirty();
        m_pModel->EnableUpdate(TRUE);
    }
    return TRUE;
}

CFOBaseAction* CFORemoveShapesFromCompositeAction::GetUndoAction() const
{
    CFOAddShapesToCompositeAction* pAction = new CFOAddShapesToCompositeAction(m_pModel, m_listShapes);
    pAction->SetCompShape(m_pCompShape);
    CopyIndexTo(pAction);
    return pAction;
}

CFOBaseAction* CFORemoveShapesFromCompositeAction::GetRedoAction() const
{
    CFORemoveShapesFromCompositeAction* pAction = new CFORemoveShapesFromCompositeAction(m_pModel, m_listShapes);
    pAction->SetCompShape(m_pCompShape);
    CopyIndexTo(pAction);
    return pAction;
}

void CFORemoveShapesFromCompositeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemoveShapesFromCompositeAction::GetMaxPosition()
{
    return GetListArea(FALSE);
}

// ---- Links

CFOLinkShapeAction::CFOLinkShapeAction(CFODataModel* pModel, CFODrawShape* pLink)
    : CFOAction(pModel), m_pToPort(nullptr), m_pFromPort(nullptr), m_pThirdPort(nullptr), m_pShape(nullptr),
      m_pLayLink(nullptr), m_pCompShape(nullptr)
{
    SetShape(pLink);
}

CFOLinkShapeAction::~CFOLinkShapeAction()
{
    FOActionDropShape(m_pShape);
}

void CFOLinkShapeAction::SetShape(CFODrawShape* pLink)
{
    FOActionHoldShape(m_pShape, pLink);
}

void CFOLinkShapeAction::CopyEndsTo(CFOLinkShapeAction* pOther) const
{
    pOther->m_pFromPort = m_pFromPort;
    pOther->m_pToPort = m_pToPort;
    pOther->m_pThirdPort = m_pThirdPort;
    pOther->m_pLayLink = m_pLayLink;
    pOther->m_pCompShape = m_pCompShape;
}

CRect CFOLinkShapeAction::GetLinkArea(BOOL bUpdate)
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, bUpdate);
}

CFOAddLinkAction::CFOAddLinkAction(CFODataModel* pModel, CFODrawShape* pLink) : CFOLinkShapeAction(pModel, pLink) {}

BOOL CFOAddLinkAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!pLink || !m_pModel)
        return FALSE;
    if (m_pFromPort && m_pFromPort->CanAddMoreLink()) {
        pLink->SetFromPort(m_pFromPort);
        m_pFromPort->AddLinkShape(pLink);
    }
    if (m_pToPort && m_pToPort->CanAddMoreLink()) {
        pLink->SetToPort(m_pToPort);
        m_pToPort->AddLinkShape(pLink);
    }
    if (m_pThirdPort) {
        pLink->SetThirdPort(m_pThirdPort, m_pLayLink);
        m_pThirdPort->AddLayLinkShape(pLink);
    }
    if (!m_pCompShape && m_pFromPort && m_pToPort) {
        CFODrawShape* pA = m_pFromPort->GetParentComp();
        CFODrawShape* pB = m_pToPort->GetParentComp();
        CFODrawShape* pOuterA = pA ? pA->GetMainShape() : nullptr;
        CFODrawShape* pOuterB = pB ? pB->GetMainShape() : nullptr;
        CFODrawShape* pCandidate = pOuterB ? pOuterB : pOuterA;
        const FOPRect rcLink = pLink->GetSnapRect();
        CFODrawShapeSet* pShapes = m_pModel->GetShapes();
        const BOOL bOutside = pShapes->FindIndex(pA) < 0 && pShapes->FindIndex(pB) < 0;
        CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(pCandidate);
        if (pSub && pOuterA == pOuterB && bOutside) {
            if (CFOBaseShape::ContainsRect(pSub->GetSnapRect(), rcLink))
                m_pCompShape = pSub;
        } else if (pOuterA && pOuterA == pOuterB) {
            CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pOuterA);
            if (pComp && CFOBaseShape::ContainsRect(pComp->GetSnapRect(), rcLink))
                m_pCompShape = pComp;
        }
    }
    pLink->RelayoutPoints();
    pLink->UpdateHardWay();
    // A link of a composite shape lives among its children, so that undo
    // and redo of either action find it where the other put it.
    if (m_pCompShape) {
        m_pCompShape->AddShape(pLink);
        return TRUE;
    }
    return m_pModel->AddShape(pLink);
}

CFOBaseAction* CFOAddLinkAction::GetUndoAction() const
{
    CFORemoveLinkAction* pAction = new CFORemoveLinkAction(m_pModel, m_pShape);
    CopyEndsTo(pAction);
    return pAction;
}

CFOBaseAction* CFOAddLinkAction::GetRedoAction() const
{
    CFOAddLinkAction* pAction = new CFOAddLinkAction(m_pModel, m_pShape);
    CopyEndsTo(pAction);
    return pAction;
}

void CFOAddLinkAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOAddLinkAction::GetMaxPosition()
{
    return GetLinkArea(TRUE);
}

CFORemoveLinkAction::CFORemoveLinkAction(CFODataModel* pModel, CFODrawShape* pLink)
    : CFOLinkShapeAction(pModel, pLink)
{
}

BOOL CFORemoveLinkAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!pLink)
        return FALSE;
    if (m_pFromPort) {
        m_pFromPort->RemoveLinkShape(pLink);
        pLink->SetFromPort(nullptr);
    }
    if (m_pToPort) {
        m_pToPort->RemoveLinkShape(pLink);
        pLink->SetToPort(nullptr);
    }
    if (m_pThirdPort) {
        m_pThirdPort->RemoveLayLinkShape(pLink);
        pLink->SetThirdPort(nullptr, nullptr);
    }
    if (m_pCompShape) {
        m_pCompShape->RemoveShape(pLink);
        return TRUE;
    }
    return m_pModel ? m_pModel->RemoveShape(pLink) : FALSE;
}

CFOBaseAction* CFORemoveLinkAction::GetUndoAction() const
{
    CFOAddLinkAction* pAction = new CFOAddLinkAction(m_pModel, m_pShape);
    CopyEndsTo(pAction);
    return pAction;
}

CFOBaseAction* CFORemoveLinkAction::GetRedoAction() const
{
    CFORemoveLinkAction* pAction = new CFORemoveLinkAction(m_pModel, m_pShape);
    CopyEndsTo(pAction);
    return pAction;
}

void CFORemoveLinkAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORemoveLinkAction::GetMaxPosition()
{
    return GetLinkArea(FALSE);
}

// ---- Points

CFOPointEditAction::CFOPointEditAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_nSpotIndex(-1), m_ptSpot(0, 0)
{
    SetShape(pShape);
}

CFOPointEditAction::~CFOPointEditAction()
{
    FOActionDropShape(m_pShape);
}

void CFOPointEditAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

CRect CFOPointEditAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE, FALSE);
}

// The four point actions differ in the point list they edit and in their
// inverse class; FO_POINT_ACTION writes the constructor, the inverses, the
// text.
#define FO_POINT_ACTION(class_name, undo_class, copy_point)                                                         \
    class_name::class_name(CFODataModel* pModel, CFODrawShape* pShape) : CFOPointEditAction(pModel, pShape) {}      \
    CFOBaseAction* class_name::GetUndoAction() const                                                                \
    {                                                                                                               \
        undo_class* pAction = new undo_class(m_pModel, m_pShape);                                                   \
        pAction->SetSpotIndex(m_nSpotIndex);                                                                        \
        pAction->SetSpotPoint(m_ptSpot);                                                                            \
        return pAction;                                                                                             \
    }                                                                                                               \
    CFOBaseAction* class_name::GetRedoAction() const                                                                \
    {                                                                                                               \
        class_name* pAction = new class_name(m_pModel, m_pShape);                                                   \
        pAction->SetSpotIndex(m_nSpotIndex);                                                                        \
        if (copy_point)                                                                                             \
            pAction->SetSpotPoint(m_ptSpot);                                                                        \
        return pAction;                                                                                             \
    }                                                                                                               \
    void class_name::Sprint(CString& strText) const { strText = FOGetActionText(m_nID); }

FO_POINT_ACTION(CFOAddSpotAction, CFORemoveSpotAction, TRUE)
FO_POINT_ACTION(CFORemoveSpotAction, CFOAddSpotAction, FALSE)
FO_POINT_ACTION(CFOAddUserPointAction, CFORemoveUserPointAction, TRUE)
FO_POINT_ACTION(CFORemoveUserPointAction, CFOAddUserPointAction, FALSE)

#undef FO_POINT_ACTION

BOOL CFOAddSpotAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    // A point that cannot go in leaves nothing for the undo to take out.
    return m_pShape && m_pShape->InsertPoint(m_nSpotIndex, m_ptSpot);
}

BOOL CFORemoveSpotAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape || m_nSpotIndex < 0 || m_nSpotIndex >= m_pShape->GetSpotCount())
        return FALSE;
    m_ptSpot = m_pShape->GetPointAt(m_nSpotIndex);
    return m_pShape->DeletePoint(m_nSpotIndex);
}

BOOL CFOAddUserPointAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    return m_pShape && m_pShape->InsertUserPoint(m_nSpotIndex, m_ptSpot);
}

BOOL CFORemoveUserPointAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape || m_nSpotIndex < 0 || m_nSpotIndex >= m_pShape->GetUserPointCount())
        return FALSE;
    m_ptSpot = m_pShape->GetUserPointAt(m_nSpotIndex);
    return m_pShape->DeleteUserPoint(m_nSpotIndex);
}
