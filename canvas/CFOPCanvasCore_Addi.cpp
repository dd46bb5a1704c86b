// The quick-action items around m_pAddiShape: where they are drawn, and
// their click and cursor tests. The items keep the device rectangles of
// their last drawing, which the tests use.
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CanvasFeedback.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

using namespace CanvasFeedback;

namespace {

// The pointing hand shown over an item.
const UINT kItemCursor = 28354;

BOOL IsPickedType(UINT nType)
{
    return nType >= 800 && nType <= 805;
}

// The 13 by 13 pixel square from the rectangle's top-left corner.
BOOL ItemHit(const CFOPSelectHandleItem& item, CPoint ptDevice)
{
    const CRect& rc = item.GetItemRect();
    return CFOPCanvasCore::PtInSpecifyRect(ptDevice, CRect(rc.left, rc.top, rc.left + 12, rc.top + 12));
}

} // namespace

void CFOPCanvasCore::DoDrawAdditionalItems(CDC* pDC, const CPoint& ptAnchor)
{
    if (!pDC || !gfxData.m_bWithAddiShowing || m_listAddiHandles.GetHandleCount() < 1 || !m_pAddiShape)
        return;
    const FOPRect rc = m_pAddiShape->GetSnapRect();
    const long mx = (rc.left + rc.right) / 2, my = (rc.top + rc.bottom) / 2;
    CPoint ptSelected(-1, -1);
    if (CFODrawShape* pSelected = GetCurrentSelectShape()) {
        const FOPRect rcSel = pSelected->GetSnapRect();
        ptSelected = CPoint(rcSel.right, rcSel.top);
    }
    CPoint topLeft = ToDevice(pDC, CPoint(rc.left, rc.top));
    CPoint left = ToDevice(pDC, CPoint(rc.left, my));
    CPoint top = ToDevice(pDC, CPoint(mx, rc.top));
    CPoint right = ToDevice(pDC, CPoint(rc.right, my));
    CPoint bottom = ToDevice(pDC, CPoint(mx, rc.bottom));
    CPoint selected = ToDevice(pDC, ptSelected);
    CPoint menu = ToDevice(pDC, ptAnchor);

    DevicePixels dp(pDC);
    topLeft.y -= 20;
    // Each move applies to the anchor itself: a second item of a type
    // stands one step further on.
    for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++) {
        CFOPSelectHandleItem* pItem = m_listAddiHandles.GetHandle(i);
        switch (pItem->GetType()) {
        case 800:
            menu.Offset(16, -6);
            pItem->OnDraw(pDC, menu);
            break;
        case 801:
            left.x -= 16;
            pItem->OnDraw(pDC, left);
            break;
        case 802:
            top.Offset(-12, -16);
            pItem->OnDraw(pDC, top);
            break;
        case 803:
            right.x += 16;
            pItem->OnDraw(pDC, right);
            break;
        case 804:
            bottom.Offset(-12, 16);
            pItem->OnDraw(pDC, bottom);
            break;
        case 805:
            selected.Offset(16, -6);
            pItem->OnDraw(pDC, selected);
            break;
        default:
            pItem->OnDraw(pDC, topLeft);
            topLeft.x += 20;
            break;
        }
    }
}

BOOL CFOPCanvasCore::PickAddiEvent(UINT nFlags, CPoint point)
{
    if (!m_pCurrentModel || !m_pCurrentModel->IsDesignMode() || m_bPickInEdit || !gfxData.m_bWithAddiShowing)
        return FALSE;
    CPoint ptDevice = point;
    FOLPtoDP(&ptDevice, 1);
    for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++) {
        CFOPSelectHandleItem* pItem = m_listAddiHandles.GetHandle(i);
        const UINT nType = pItem->GetType();
        if (!IsPickedType(nType))
            continue;
        const int nSelected = m_listSelectShapes.GetCount();
        CFODrawShape* pCurrent = GetCurrentSelectShape();
        CFODrawShape* pSelect = nullptr;
        if (nType == 800 || nType == 805) {
            if (!ItemHit(*pItem, ptDevice))
                continue;
            ActionState = 143;
            m_nAddiCmdId = nType;
            CPoint ptMenu = ptDevice;
            FODPtoLP(&ptMenu, 1);
            ShowCompPopup(ptMenu, this);
            if (nSelected == 1)
                pSelect = pItem->GetShape() != pCurrent ? pItem->GetShape() : nullptr;
            else
                pSelect = pItem->GetShape() ? pItem->GetShape() : m_pAddiShape;
        } else {
            m_nAddiCmdId = nType;
            if (!ItemHit(*pItem, ptDevice))
                continue;
            pSelect = nSelected == 1 && m_pAddiShape == pCurrent ? nullptr : m_pAddiShape;
        }
        if (pSelect) {
            CFOCanvasShapeList one;
            one.AddTail(pSelect);
            SelectMultiShpaes2(one, TRUE);
        }
        if (nType != 800 && nType != 805)
            DoWhenClickAddi();
        DoFinishAction();
        return TRUE;
    }
    return FALSE;
}

BOOL CFOPCanvasCore::PickAddiCursor(UINT nFlags, CPoint point)
{
    if (!m_pAddiShape || !gfxData.m_bWithAddiShowing)
        return FALSE;
    CPoint ptDevice = point;
    FOLPtoDP(&ptDevice, 1);
    for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++) {
        const CFOPSelectHandleItem* pItem = m_listAddiHandles.GetHandle(i);
        if (IsPickedType(pItem->GetType()) && ItemHit(*pItem, ptDevice)) {
            FOSetCursor(kItemCursor);
            return TRUE;
        }
    }
    return FALSE;
}

void CFOPCanvasCore::AddNewAdditionalHandle(CFOPSelectHandleItem* pItem)
{
    if (!pItem)
        return;
    if (gfxData.m_bWithAddiShowing)
        m_listAddiHandles.AddHandle(pItem, FALSE);
    else
        delete pItem;
}
