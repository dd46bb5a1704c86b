// The container layout the rulers rely on, in its simplest sound form: the
// margins the visible rulers take and the corner mapping at 100 %.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "render/FOGlobalData.h"

int CFOPCanvasCore::GetFixRulerSize() const
{
    return gfxData.m_nRulerFixedSize;
}

void CFOPCanvasCore::SetMargins(const CRect& rcMargins)
{
    const CRect rcArea(m_rcContainer.left - m_rcMargins.left, m_rcContainer.top - m_rcMargins.top,
                       m_rcContainer.right + m_rcMargins.right, m_rcContainer.bottom + m_rcMargins.bottom);
    m_rcMargins = rcMargins;
    m_rcContainer = CRect(rcArea.left + rcMargins.left, rcArea.top + rcMargins.top, rcArea.right - rcMargins.right,
                          rcArea.bottom - rcMargins.bottom);
}

CRect CFOPCanvasCore::CalcAddiMargins()
{
    CRect rc(0, 0, 0, 0);
    if (!IsRulerVisible() || !m_pCanvasWnd || !::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
        return rc;
    if (m_pHorzRuler && m_pHorzRuler->IsVisible())
        rc.top = GetFixRulerSize();
    if (m_pVertRuler && m_pVertRuler->IsVisible())
        rc.left = GetFixRulerSize();
    return rc;
}

void CFOPCanvasCore::PrepareCornerDC(CDC* pDC)
{
    if (!pDC)
        return;
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowOrg(0, 0);
    pDC->SetWindowExt(1, 1);
    pDC->SetViewportExt(1, 1);
    pDC->SetViewportOrg(m_rcContainer.left - m_rcMargins.left, m_rcContainer.top - m_rcMargins.top);
}
