#include "control/CMapvexView.h"

#include "control/CMapvexCtrl.h"

void CMapvexView::OnSize(UINT nType, int cx, int cy)
{
    CFODrawView::OnSize(nType, cx, cy);
    if (m_pControl)
        m_pControl->FireDoSize(cx, cy);
}

void CMapvexView::DoAfterAddShape(CFODrawShape* pShape)
{
    CFODrawView::DoAfterAddShape(pShape);
    if (pShape && m_pControl)
        m_pControl->FireAfterAddShape(pShape);
}
