#include "model/CFOBaseAction.h"

IMPLEMENT_DYNAMIC(CFOBaseAction, CObject)
IMPLEMENT_DYNAMIC(CFOAction, CFOBaseAction)

CFOBaseAction::CFOBaseAction() : m_rcSaveUpdate(0, 0, 0, 0), m_bUndoState(TRUE) {}

CFOBaseAction::~CFOBaseAction() {}

void CFOBaseAction::SetSaveUpdateRect(const CRect& rc)
{
    if (rc.Width() > 0 && rc.Height() > 0)
        m_rcSaveUpdate = rc;
}

CFOAction::CFOAction(CFODataModel* pModel) : m_pModel(pModel) {}
