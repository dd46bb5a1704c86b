// Tooltip texts of the canvas, growth of the page under a moved shape, and
// whether a shape sits across a segment of a link.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "init/FOUtilities.h"

#include <algorithm>
#include <cstdlib>

int CFOPCanvasCore::GenToolTip(const CPoint& point, FOP_TIP_INFO& info)
{
    if (!m_pCurrentModel)
        return 0;
    if (m_pCurrentModel->IsDesignMode() && gfxData.m_bWithAddiShowing) {
        for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++) {
            const CFOPSelectHandleItem* pItem = m_listAddiHandles.GetHandle(i);
            const UINT nType = pItem->GetType();
            if (nType < 800 || nType > 805 || !pItem->GetItemRect().PtInRect(point))
                continue;
            CString strTip;
            VxDraw()->DoGenAddiToolTips(strTip, nType);
            info.strText = strTip;
            info.nMask = 0;
            return 1;
        }
    }
    CPoint P = point;
    FODPtoLP(&P, 1);
    info.strText = " ";

    CFODrawShape* pShape = m_pLastTipShape;
    BOOL bKeep = FALSE;
    if (pShape && m_pCurrentModel->FindShape(pShape)) {
        const CRect rcSnap(pShape->GetSnapRect());
        if (PtInSpecifyRect(P, rcSnap) && pShape->HitOnIt(P, m_pCurrentModel->m_nPickDistance)) {
            bKeep = TRUE;
            // Another shape found first in the same area takes over.
            CFOCanvasShapeList found;
            if (m_pCurrentModel->GetShapesWithinRect(&found, rcSnap, 1, 0) > 1 && found.GetHead() != pShape)
                bKeep = FALSE;
        }
    }
    if (!bKeep) {
        pShape = m_pCurrentModel->HitTestSimple(P);
        m_pLastTipShape = pShape;
    }
    if (!pShape)
        return 0;
    const CRect rcSnap(pShape->GetSnapRect());
    if (rcSnap != m_rcLastTip) {
        // A tip shows only when the same shape is found again.
        m_rcLastTip = rcSnap;
        return 0;
    }
    CString strName = pShape->GetObjectName();
    if (strName.IsEmpty())
        strName.LoadString(IDS_FO_TIP_NONAME);
    info.strText = strName + "@" + pShape->GetToolTip();
    info.nMask = 0;
    m_rcLastTip = rcSnap;
    return 1;
}

void CFOPCanvasCore::DoExpandCanvas(const FOPPoint& point, const FOPRect& rect)
{
    if (!m_pCurrentModel || !gfxData.m_bAutoExpandCanvas)
        return;
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    const FOPRect& bounds = m_pCurrentModel->GetAllObjBoundRect();
    const long bw = bounds.right - bounds.left, bh = bounds.bottom - bounds.top;
    const long needW = std::max(point.x + 40, bw), needH = std::max(point.y + 40, bh);
    if (page.right - page.left >= needW && page.bottom - page.top >= needH)
        return;
    const long newW = std::max({point.x + 40, bw, page.right});
    const long newH = std::max({point.y + 40, bh, page.bottom});
    m_pCurrentModel->FormSizeChange(CRect(0, 0, newW, newH));
    UpdateScrollBarSize();
    FOPInvalidate(0, 0, 1);
    if (!IsLockUpdate()) {
        FOPMessageSend(FOPGetViewValidMessage(), WPARAM(this), 100);
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 100);
    }
}

int CFOPCanvasCore::IsNodeVert(FOPRect rc, CFOLinkShape* pLink)
{
    if (!pLink)
        return -1;
    const int n = pLink->GetSpotCount();
    if (n < 2)
        return -1;
    CPoint p0 = pLink->GetPointAt(0);
    for (int i = 1; i < n; i++) {
        const CPoint p1 = pLink->GetPointAt(i);
        if (std::labs(p0.x - p1.x) < 6) {
            CRect s(p0.x - 8, p0.y, p0.x + 8, p1.y);
            s.NormalizeRect();
            s.top += 4;
            s.bottom -= 4;
            if (rc.left < s.left && rc.top > s.top + 20 && rc.right > s.right && rc.bottom < s.bottom - 20)
                return 0;
        } else if (std::labs(p0.y - p1.y) < 6) {
            CRect s(p0.x, p0.y - 8, p1.x, p0.y + 8);
            s.NormalizeRect();
            s.left += 4;
            s.right -= 4;
            if (rc.left > s.left + 20 && rc.top < s.top && rc.right < s.right - 20 && rc.bottom > s.bottom)
                return 1;
        }
        p0 = p1;
    }
    return -1;
}

int CFOPCanvasCore::IsTwoPortOnLine(CFODrawShape* pShape, CFOLinkShape* pLink, int& bVertical)
{
    if (!pShape || !pLink)
        return 0;
    const int r = IsNodeVert(pShape->GetDrawRect(), pLink);
    if (r < 0)
        return 0;
    bVertical = r == 0 ? 1 : 0;
    return 1;
}
