// Least bodies of the one-shape move and resize actions
// (model/FOMoveScaleActions_Least.h) until the move and scale actions are
// built in their own right.
#include "model/FOMoveScaleActions_Least.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFODrawShape.h"

IMPLEMENT_DYNAMIC(CFOMoveCompAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOScaleExtendAction, CFOAction)

CFOMoveCompAction::CFOMoveCompAction(CFODataModel* pModel, CFODrawShape* pShape, CSize szOffset)
    : CFOAction(pModel), m_pShape(nullptr), m_szCurrent(szOffset)
{
    SetShape(pShape);
}

CFOMoveCompAction::~CFOMoveCompAction()
{
    FOActionDropShape(m_pShape);
}

void CFOMoveCompAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOMoveCompAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->MoveShape(m_pShape, m_szCurrent);
}

CFOBaseAction* CFOMoveCompAction::GetUndoAction() const
{
    return new CFOMoveCompAction(m_pModel, m_pShape, CSize(-m_szCurrent.cx, -m_szCurrent.cy));
}

CFOBaseAction* CFOMoveCompAction::GetRedoAction() const
{
    return new CFOMoveCompAction(m_pModel, m_pShape, m_szCurrent);
}

void CFOMoveCompAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOMoveCompAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

namespace {

// The handle that names the fixed point after a flip by the factors.
FO_CONTROL_HANDLE LeastFlippedScaleHandle(FO_CONTROL_HANDLE nHandle, double rx, double ry)
{
    const int h = int(nHandle);
    if (h < 0 || h > 7)
        return nHandle;
    const bool bx = rx < 0.0, by = ry < 0.0;
    if (bx && by)
        return FO_CONTROL_HANDLE((h + 4) % 8);
    static const int kSwapX[8] = {2, 1, 0, 7, 6, 5, 4, 3};
    static const int kSwapY[8] = {6, 5, 4, 3, 2, 1, 0, 7};
    if (bx)
        return FO_CONTROL_HANDLE(kSwapX[h]);
    if (by)
        return FO_CONTROL_HANDLE(kSwapY[h]);
    return nHandle;
}

} // namespace

CFOScaleExtendAction::CFOScaleExtendAction(CFODataModel* pModel, CFODrawShape* pShape, double dScaleX,
                                           double dScaleY, FO_CONTROL_HANDLE nHandle)
    : CFOAction(pModel), m_pShape(nullptr), m_dScaleX(dScaleX), m_dScaleY(dScaleY), m_nHandle(nHandle)
{
    SetShape(pShape);
}

CFOScaleExtendAction::~CFOScaleExtendAction()
{
    FOActionDropShape(m_pShape);
}

void CFOScaleExtendAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOScaleExtendAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->ScaleShape(m_pShape, m_dScaleX, m_dScaleY, m_nHandle);
}

CFOBaseAction* CFOScaleExtendAction::GetUndoAction() const
{
    // A zero factor has no inverse; it stays as it is rather than divide.
    const double rx = m_dScaleX != 0.0 ? 1.0 / m_dScaleX : m_dScaleX;
    const double ry = m_dScaleY != 0.0 ? 1.0 / m_dScaleY : m_dScaleY;
    return new CFOScaleExtendAction(m_pModel, m_pShape, rx, ry, LeastFlippedScaleHandle(m_nHandle, rx, ry));
}

CFOBaseAction* CFOScaleExtendAction::GetRedoAction() const
{
    return new CFOScaleExtendAction(m_pModel, m_pShape, m_dScaleX, m_dScaleY, m_nHandle);
}

void CFOScaleExtendAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOScaleExtendAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}
