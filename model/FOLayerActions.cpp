#include "model/FOLayerActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFODrawShape.h"

IMPLEMENT_DYNAMIC(CFOPAddLayerAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPRemoveLayerAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPChangeLayerAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPMoveLayerAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPRenameLayerAction, CFOAction)

namespace {

// Layer position that appends.
const unsigned short kLayerAppend = 0xFFFF;

} // namespace

// ---- Add and remove

CFOPAddLayerAction::CFOPAddLayerAction(CFODataModel* pModel, const CFOPLayer& layer)
    : CFOAction(pModel), m_layer(layer)
{
}

BOOL CFOPAddLayerAction::Execute()
{
    if (!m_pModel)
        return FALSE;
    m_pModel->InsertLayer(m_layer.Copy(), kLayerAppend);
    return TRUE;
}

CFOBaseAction* CFOPAddLayerAction::GetUndoAction() const
{
    return new CFOPRemoveLayerAction(m_pModel, m_layer);
}

CFOBaseAction* CFOPAddLayerAction::GetRedoAction() const
{
    return new CFOPAddLayerAction(m_pModel, m_layer);
}

void CFOPAddLayerAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CFOPRemoveLayerAction::CFOPRemoveLayerAction(CFODataModel* pModel, const CFOPLayer& layer)
    : CFOAction(pModel), m_layer(layer)
{
}

BOOL CFOPRemoveLayerAction::Execute()
{
    if (!m_pModel)
        return FALSE;
    m_pModel->DeleteLayer(&m_layer);
    return TRUE;
}

CFOBaseAction* CFOPRemoveLayerAction::GetUndoAction() const
{
    return new CFOPAddLayerAction(m_pModel, m_layer);
}

CFOBaseAction* CFOPRemoveLayerAction::GetRedoAction() const
{
    return new CFOPRemoveLayerAction(m_pModel, m_layer);
}

void CFOPRemoveLayerAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- A shape's layer

CFOPChangeLayerAction::CFOPChangeLayerAction(CFODataModel* pModel, CFODrawShape* pShape, UINT nLayer)
    : CFOAction(pModel), m_pShape(nullptr), m_nNewLayer(nLayer), m_nOldLayer(nLayer)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOPChangeLayerAction::~CFOPChangeLayerAction()
{
    FOActionDropShape(m_pShape);
}

void CFOPChangeLayerAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOPChangeLayerAction::Execute()
{
    if (!m_pShape)
        return TRUE;
    m_nOldLayer = m_pShape->GetLayer();
    m_pShape->SetLayer(m_nNewLayer);
    return TRUE;
}

CFOBaseAction* CFOPChangeLayerAction::GetUndoAction() const
{
    return new CFOPChangeLayerAction(m_pModel, m_pShape, m_nOldLayer);
}

CFOBaseAction* CFOPChangeLayerAction::GetRedoAction() const
{
    return new CFOPChangeLayerAction(m_pModel, m_pShape, m_nNewLayer);
}

void CFOPChangeLayerAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Order and name

CFOPMoveLayerAction::CFOPMoveLayerAction(CFODataModel* pModel, UINT nLayerId, int nNewPos)
    : CFOAction(pModel), m_nLayerId(nLayerId), m_nNewPos(nNewPos), m_nOldPos(nNewPos)
{
}

BOOL CFOPMoveLayerAction::Execute()
{
    CFOPLayer* pLayer = m_pModel ? m_pModel->FindLayer(m_nLayerId) : nullptr;
    if (!pLayer)
        return TRUE;
    m_nOldPos = m_pModel->GetLayerPos(pLayer);
    m_pModel->MoveLayer(pLayer, (unsigned short)m_nNewPos);
    return TRUE;
}

CFOBaseAction* CFOPMoveLayerAction::GetUndoAction() const
{
    return new CFOPMoveLayerAction(m_pModel, m_nLayerId, m_nOldPos);
}

CFOBaseAction* CFOPMoveLayerAction::GetRedoAction() const
{
    return new CFOPMoveLayerAction(m_pModel, m_nLayerId, m_nNewPos);
}

void CFOPMoveLayerAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CFOPRenameLayerAction::CFOPRenameLayerAction(CFODataModel* pModel, UINT nLayerId, CString strNewName)
    : CFOAction(pModel), m_nLayerId(nLayerId), m_strNewName(strNewName)
{
}

BOOL CFOPRenameLayerAction::Execute()
{
    CFOPLayer* pLayer = m_pModel ? m_pModel->FindLayer(m_nLayerId) : nullptr;
    if (!pLayer)
        return TRUE;
    m_strOldName = pLayer->GetObjectName();
    m_pModel->RenameLayer(pLayer, m_strNewName);
    return TRUE;
}

CFOBaseAction* CFOPRenameLayerAction::GetUndoAction() const
{
    return new CFOPRenameLayerAction(m_pModel, m_nLayerId, m_strOldName);
}

CFOBaseAction* CFOPRenameLayerAction::GetRedoAction() const
{
    return new CFOPRenameLayerAction(m_pModel, m_nLayerId, m_strNewName);
}

void CFOPRenameLayerAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}
