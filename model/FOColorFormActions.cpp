#include "model/FOColorFormActions.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFODrawShape.h"

IMPLEMENT_DYNAMIC(CFOColorChangeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOFormColorChangeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOFormSizeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOFormSizeAndNameAction, CFOAction)

// ---- Shape colours

CFOColorChangeAction::CFOColorChangeAction(CFODataModel* pModel, CFODrawShape* pShape, COLORREF crBack,
                                           COLORREF crText)
    : CFOAction(pModel), m_pShape(nullptr), m_crNewBack(crBack), m_crOldBack(crBack), m_crNewText(crText),
      m_crOldText(crText)
{
    FOActionHoldShape(m_pShape, pShape);
    SetSaveUpdateRect(GetMaxPosition());
}

CFOColorChangeAction::~CFOColorChangeAction()
{
    FOActionDropShape(m_pShape);
}

void CFOColorChangeAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOColorChangeAction::Execute()
{
    if (!m_pShape)
        return TRUE;
    m_crOldText = m_pShape->GetFontColor();
    m_crOldBack = m_pShape->GetBkColor();
    m_pShape->SetFontColor(m_crNewText);
    m_pShape->SetBkColor(m_crNewBack);
    return TRUE;
}

CFOBaseAction* CFOColorChangeAction::GetUndoAction() const
{
    return new CFOColorChangeAction(m_pModel, m_pShape, m_crOldBack, m_crOldText);
}

CFOBaseAction* CFOColorChangeAction::GetRedoAction() const
{
    return new CFOColorChangeAction(m_pModel, m_pShape, m_crNewBack, m_crNewText);
}

void CFOColorChangeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOColorChangeAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- Form colours

CFOFormColorChangeAction::CFOFormColorChangeAction(CFODataModel* pModel, CFODrawShape* pShape, COLORREF crBack,
                                                   COLORREF crText)
    : CFOAction(pModel), m_pShape(nullptr), m_crNewBack(crBack), m_crOldBack(crBack), m_crNewText(crText),
      m_crOldText(crText)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOFormColorChangeAction::~CFOFormColorChangeAction()
{
    FOActionDropShape(m_pShape);
}

void CFOFormColorChangeAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOFormColorChangeAction::Execute()
{
    // The model colours the shape too: there is nothing to colour without.
    if (!m_pModel || !m_pShape)
        return FALSE;
    if (CFOFormProperties* pForm = m_pModel->GetDefaultProperty()) {
        m_crOldText = pForm->GetFontColor();
        m_crOldBack = pForm->GetBkColor();
    }
    return m_pModel->FormColorChange(m_pShape, m_crNewBack, m_crNewText);
}

CFOBaseAction* CFOFormColorChangeAction::GetUndoAction() const
{
    return new CFOFormColorChangeAction(m_pModel, m_pShape, m_crOldBack, m_crOldText);
}

CFOBaseAction* CFOFormColorChangeAction::GetRedoAction() const
{
    return new CFOFormColorChangeAction(m_pModel, m_pShape, m_crNewBack, m_crNewText);
}

void CFOFormColorChangeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Form position

CFOFormSizeAction::CFOFormSizeAction(CFODataModel* pModel, CRect rcNew)
    : CFOAction(pModel), m_rcNew(rcNew), m_rcOld(rcNew)
{
}

BOOL CFOFormSizeAction::Execute()
{
    if (!m_pModel)
        return FALSE;
    m_rcOld = CRect(m_pModel->GetPagePosition());
    SetSaveUpdateRect(m_rcOld);
    return m_pModel->FormSizeChange(m_rcNew);
}

CFOBaseAction* CFOFormSizeAction::GetUndoAction() const
{
    return new CFOFormSizeAction(m_pModel, m_rcOld);
}

CFOBaseAction* CFOFormSizeAction::GetRedoAction() const
{
    return new CFOFormSizeAction(m_pModel, m_rcNew);
}

void CFOFormSizeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

// ---- Form position and name

CFOFormSizeAndNameAction::CFOFormSizeAndNameAction(CFODataModel* pModel, CFODrawShape* pShape, CString strName,
                                                   CRect rcNew)
    : CFOAction(pModel), m_pShape(nullptr), m_rcNew(rcNew), m_rcOld(rcNew), m_strNewName(strName)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOFormSizeAndNameAction::~CFOFormSizeAndNameAction()
{
    FOActionDropShape(m_pShape);
}

void CFOFormSizeAndNameAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOFormSizeAndNameAction::Execute()
{
    if (!m_pModel || !m_pShape)
        return FALSE;
    CRect rc = m_pShape->GetMaxRect();
    const int nBorder = m_pShape->CalcExtraBorder();
    rc.InflateRect(nBorder, nBorder);
    SetSaveUpdateRect(rc);
    m_strOldName = m_pShape->GetObjectCaption();
    m_rcOld = CRect(m_pModel->GetPagePosition());
    return m_pModel->FormNameSizeChange(m_pShape, m_strNewName, m_rcNew);
}

CFOBaseAction* CFOFormSizeAndNameAction::GetUndoAction() const
{
    return new CFOFormSizeAndNameAction(m_pModel, m_pShape, m_strOldName, m_rcOld);
}

CFOBaseAction* CFOFormSizeAndNameAction::GetRedoAction() const
{
    return new CFOFormSizeAndNameAction(m_pModel, m_pShape, m_strNewName, m_rcNew);
}

void CFOFormSizeAndNameAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}
