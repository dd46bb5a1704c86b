// Least bodies of the model's own undo actions (model/FOUndoActions.h)
// until the undo actions build their own.
#include "model/FOUndoActions.h"

#include <algorithm>

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_DYNAMIC(CFODirectActionMacro, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapesAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOAddCompsAction, CFOShapesAction)
IMPLEMENT_DYNAMIC(CFORemoveCompsAction, CFOShapesAction)
IMPLEMENT_DYNAMIC(CFOLinkAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOAddLinkAction, CFOLinkAction)
IMPLEMENT_DYNAMIC(CFORemoveLinkAction, CFOLinkAction)

// ---- Direct macro

CFODirectActionMacro::CFODirectActionMacro(CFODataModel* pModel)
    : CFOAction(pModel), m_bPrepare(FALSE), m_strDescription("Macro Command")
{
}

CFODirectActionMacro::~CFODirectActionMacro()
{
    RemoveAllAction();
}

void CFODirectActionMacro::AddAction(CFOAction* pAction)
{
    if (!pAction || std::find(m_actions.begin(), m_actions.end(), pAction) != m_actions.end())
        return;
    m_actions.push_back(pAction);
}

void CFODirectActionMacro::RemoveAllAction()
{
    for (CFOBaseAction* p : m_actions)
        delete p;
    m_actions.clear();
}

BOOL CFODirectActionMacro::Execute()
{
    if (m_actions.empty())
        return FALSE;
    if (m_bPrepare && m_pModel)
        m_pModel->PrepareList();
    for (CFOBaseAction* p : m_actions)
        if (p)
            p->Execute();
    if (m_bPrepare && m_pModel)
        m_pModel->EndList();
    return TRUE;
}

CFOBaseAction* CFODirectActionMacro::GetUndoAction() const
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(m_pModel);
    pMacro->m_bPrepare = m_bPrepare;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        if (*it)
            pMacro->m_actions.push_back((*it)->GetUndoAction());
    return pMacro;
}

CFOBaseAction* CFODirectActionMacro::GetRedoAction() const
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(m_pModel);
    pMacro->m_bPrepare = m_bPrepare;
    for (CFOBaseAction* p : m_actions)
        if (p)
            pMacro->m_actions.push_back(p->GetRedoAction());
    return pMacro;
}

// ---- Lists of shapes

CFOShapesAction::CFOShapesAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list)
    : CFOAction(pModel)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        m_listShapes.AddTail(list.GetNext(pos));
}

CFOAddCompsAction::CFOAddCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list)
    : CFOShapesAction(pModel, list)
{
}

BOOL CFOAddCompsAction::Execute()
{
    if (!m_pModel)
        return FALSE;
    if (m_aIndex.empty()) {
        m_pModel->AddShapes(m_listShapes);
        return TRUE;
    }
    size_t i = 0;
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos; ++i) {
        CFODrawShape* p = m_listShapes.GetNext(pos);
        if (!p)
            continue;
        const long nAt = i < m_aIndex.size() ? m_aIndex[i] : -1;
        if (nAt >= 0 && nAt < m_pModel->GetShapes()->GetCount())
            m_pModel->InsertShapeAt(p, int(nAt));
        else
            m_pModel->AddShape(p);
    }
    return TRUE;
}

CFOBaseAction* CFOAddCompsAction::GetUndoAction() const
{
    return new CFORemoveCompsAction(m_pModel, m_listShapes);
}

CFOBaseAction* CFOAddCompsAction::GetRedoAction() const
{
    CFOAddCompsAction* p = new CFOAddCompsAction(m_pModel, m_listShapes);
    p->m_aIndex = m_aIndex;
    return p;
}

CFORemoveCompsAction::CFORemoveCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list)
    : CFOShapesAction(pModel, list)
{
}

BOOL CFORemoveCompsAction::Execute()
{
    if (!m_pModel)
        return FALSE;
    m_aIndex.clear();
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listShapes.GetNext(pos);
        m_aIndex.push_back(p ? m_pModel->GetShapes()->FindIndex(p) : -1);
    }
    return m_pModel->RemoveShapes(m_listShapes) > 0;
}

CFOBaseAction* CFORemoveCompsAction::GetUndoAction() const
{
    CFOAddCompsAction* p = new CFOAddCompsAction(m_pModel, m_listShapes);
    p->m_aIndex = m_aIndex;
    return p;
}

CFOBaseAction* CFORemoveCompsAction::GetRedoAction() const
{
    return new CFORemoveCompsAction(m_pModel, m_listShapes);
}

// ---- Links

CFOLinkAction::CFOLinkAction(CFODataModel* pModel, CFODrawShape* pLink)
    : CFOAction(pModel), m_pShape(pLink), m_pFromPort(nullptr), m_pToPort(nullptr), m_pThirdPort(nullptr),
      m_pLayLink(nullptr)
{
    if (m_pShape)
        m_pShape->AddRef();
}

CFOLinkAction::~CFOLinkAction()
{
    if (m_pShape)
        m_pShape->Release();
}

void CFOLinkAction::CopyEndsTo(CFOLinkAction* pOther) const
{
    pOther->m_pFromPort = m_pFromPort;
    pOther->m_pToPort = m_pToPort;
    pOther->m_pThirdPort = m_pThirdPort;
    pOther->m_pLayLink = m_pLayLink;
}

CFOAddLinkAction::CFOAddLinkAction(CFODataModel* pModel, CFODrawShape* pLink) : CFOLinkAction(pModel, pLink) {}

BOOL CFOAddLinkAction::Execute()
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!m_pModel || !pLink)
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
    return m_pModel->AddShape(pLink);
}

CFOBaseAction* CFOAddLinkAction::GetUndoAction() const
{
    CFORemoveLinkAction* p = new CFORemoveLinkAction(m_pModel, m_pShape);
    CopyEndsTo(p);
    return p;
}

CFOBaseAction* CFOAddLinkAction::GetRedoAction() const
{
    CFOAddLinkAction* p = new CFOAddLinkAction(m_pModel, m_pShape);
    CopyEndsTo(p);
    return p;
}

CFORemoveLinkAction::CFORemoveLinkAction(CFODataModel* pModel, CFODrawShape* pLink) : CFOLinkAction(pModel, pLink)
{
}

BOOL CFORemoveLinkAction::Execute()
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!m_pModel || !pLink)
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
    return m_pModel->RemoveShape(pLink);
}

CFOBaseAction* CFORemoveLinkAction::GetUndoAction() const
{
    CFOAddLinkAction* p = new CFOAddLinkAction(m_pModel, m_pShape);
    CopyEndsTo(p);
    return p;
}

CFOBaseAction* CFORemoveLinkAction::GetRedoAction() const
{
    CFORemoveLinkAction* p = new CFORemoveLinkAction(m_pModel, m_pShape);
    CopyEndsTo(p);
    return p;
}
