#include "model/FOTableActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_DYNAMIC(CFOTableCellTextChangeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOSdrTableCellTextAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPTableKeyDataAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPSdrTableGeoAction, CFOAction)

namespace {

// The area the table commands give their snapshot actions: the table's
// bounds with the bottom moved down by 22, united with the area recorded.
CRect TableUpdateArea(const CRect& rcRecorded, CFODrawShape* pTable)
{
    if (!pTable)
        return rcRecorded;
    CRect rc = pTable->GetBoundRect();
    rc.bottom += 22;
    return CFODrawHelper::GetMaxRectExt(rcRecorded, rc);
}

} // namespace

// ---- Cell texts

CFOTableCellTextChangeAction::CFOTableCellTextChangeAction(CFODataModel* pModel, CFOPTableCell* pCell,
                                                           CString strText)
    : CFOAction(pModel), m_pCell(pCell), m_strNewText(strText)
{
}

void CFOTableCellTextChangeAction::SetTableCell(CFOPTableCell* pCell)
{
    if (pCell != m_pCell)
        m_pCell = pCell;
}

BOOL CFOTableCellTextChangeAction::Execute()
{
    if (!m_pCell)
        return TRUE;
    m_strOldText = m_pCell->GetObjectCaption();
    m_pCell->m_strObjectCaption = m_strNewText;
    return TRUE;
}

CFOBaseAction* CFOTableCellTextChangeAction::GetUndoAction() const
{
    return new CFOTableCellTextChangeAction(m_pModel, m_pCell, m_strOldText);
}

CFOBaseAction* CFOTableCellTextChangeAction::GetRedoAction() const
{
    return new CFOTableCellTextChangeAction(m_pModel, m_pCell, m_strNewText);
}

void CFOTableCellTextChangeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CFOSdrTableCellTextAction::CFOSdrTableCellTextAction(CFODataModel* pModel, CFOPNewTableCell* pCell, CString strText)
    : CFOAction(pModel), m_pCell(pCell), m_strNewText(strText)
{
}

void CFOSdrTableCellTextAction::SetTableCell(CFOPNewTableCell* pCell)
{
    if (pCell != m_pCell)
        m_pCell = pCell;
}

BOOL CFOSdrTableCellTextAction::Execute()
{
    if (!m_pCell || !m_pCell->IsKindOf(RUNTIME_CLASS(FOPCell)))
        return TRUE;
    m_strOldText = m_pCell->GetObjectCaption();
    m_pCell->m_strObjectCaption = m_strNewText;
    return TRUE;
}

CFOBaseAction* CFOSdrTableCellTextAction::GetUndoAction() const
{
    return new CFOSdrTableCellTextAction(m_pModel, m_pCell, m_strOldText);
}

CFOBaseAction* CFOSdrTableCellTextAction::GetRedoAction() const
{
    return new CFOSdrTableCellTextAction(m_pModel, m_pCell, m_strNewText);
}

void CFOSdrTableCellTextAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Snapshots of the older table

CFOPTableKeyDataAction::CFOPTableKeyDataAction(CFODataModel* pModel, CFOPTableShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_bResetSelectState(FALSE), m_pNewData(nullptr), m_pOldData(nullptr)
{
    FOActionHoldShape(m_pShape, pShape);
    SetSaveUpdateRect(GetMaxPosition());
    if (m_pShape)
        m_pOldData = m_pShape->GetTableKeyData();
}

CFOPTableKeyDataAction::~CFOPTableKeyDataAction()
{
    delete m_pNewData;
    delete m_pOldData;
    FOActionDropShape(m_pShape);
}

void CFOPTableKeyDataAction::SetShape(CFOPTableShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOPTableKeyDataAction::Execute()
{
    if (m_pNewData && m_pShape)
        m_pShape->SetTableKeyData(*m_pNewData);
    return TRUE;
}

CFOPTableKeyDataAction* CFOPTableKeyDataAction::NewRestoring(const CFOPTableShape::FOPTableKeyData* pData) const
{
    CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(m_pModel, m_pShape);
    if (pData)
        pAction->m_pNewData = pData->Copy();
    pAction->m_rcSaveUpdate = TableUpdateArea(m_rcSaveUpdate, m_pShape);
    pAction->m_bResetSelectState = m_bResetSelectState;
    return pAction;
}

CFOBaseAction* CFOPTableKeyDataAction::GetUndoAction() const
{
    return NewRestoring(m_pOldData);
}

CFOBaseAction* CFOPTableKeyDataAction::GetRedoAction() const
{
    return NewRestoring(m_pNewData);
}

void CFOPTableKeyDataAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOPTableKeyDataAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- Snapshots of the newer table

CFOPSdrTableGeoAction::CFOPSdrTableGeoAction(CFODataModel* pModel, FOXNewTableShape* pShape)
    : CFOAction(pModel), m_pShape(nullptr), m_bResetSelectState(FALSE), m_pNewData(nullptr), m_pOldData(nullptr)
{
    FOActionHoldShape(m_pShape, pShape);
    SetSaveUpdateRect(GetMaxPosition());
    if (m_pShape)
        m_pOldData = m_pShape->GetTableKeyData();
}

CFOPSdrTableGeoAction::~CFOPSdrTableGeoAction()
{
    delete m_pNewData;
    delete m_pOldData;
    FOActionDropShape(m_pShape);
}

void CFOPSdrTableGeoAction::SetShape(FOXNewTableShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOPSdrTableGeoAction::Execute()
{
    if (!m_pNewData || !m_pShape)
        return TRUE;
    // An in-place edit of a cell ends before the cells are replaced.
    m_pShape->m_bLabelEditing = FALSE;
    m_pShape->m_pEditCell = nullptr;
    m_pShape->SetTableKeyData(m_pNewData);
    return TRUE;
}

CFOPSdrTableGeoAction* CFOPSdrTableGeoAction::NewRestoring(const FOXTableModel* pData) const
{
    CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(m_pModel, m_pShape);
    if (pData) {
        pAction->m_pNewData = new FOXTableModel(m_pShape);
        pAction->m_pNewData->CreateFrom(*pData);
    }
    pAction->m_rcSaveUpdate = TableUpdateArea(m_rcSaveUpdate, m_pShape);
    pAction->m_bResetSelectState = m_bResetSelectState;
    return pAction;
}

CFOBaseAction* CFOPSdrTableGeoAction::GetUndoAction() const
{
    return NewRestoring(m_pOldData);
}

CFOBaseAction* CFOPSdrTableGeoAction::GetRedoAction() const
{
    return NewRestoring(m_pNewData);
}

void CFOPSdrTableGeoAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOPSdrTableGeoAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}
