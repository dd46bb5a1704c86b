// The key filter every key of the canvas and of its in-place controls
// passes first, the focus moving along the tab order of a running form,
// and the canvas's tear-down when its host window goes.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditControl.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/table/FOTableKinds.h"

namespace {

BOOL IsDesign(CFOPCanvasCore& c)
{
    CFODataModel* pModel = c.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

// The new shape redrawn, with the old one where the two overlap; else the
// old one's area is invalidated.
void RedrawPair(CFOPCanvasCore& c, CFODrawShape* pNew, CFODrawShape* pOld)
{
    CFOCanvasShapeList list;
    list.AddTail(pNew);
    const CRect rcNew(pNew->GetBoundRect());
    if (pOld && pOld != pNew) {
        const CRect rcOld(pOld->GetBoundRect());
        CRect rc;
        if (rc.IntersectRect(rcNew, rcOld))
            list.AddTail(pOld);
        else
            c.InvalidateRectExtend(rcOld);
    }
    c.UpdateShapes(&list, CPoint(0, 0));
}

} // namespace

BOOL CFOPCanvasCore::DoProcessCtrlKeys(CWnd* pWnd, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd* pCanvas = CanvasWnd();
    const HWND hCanvas = pCanvas ? pCanvas->GetSafeHwnd() : nullptr;
    if (nChar == VK_ESCAPE && hCanvas && ::GetCapture() == hCanvas) {
        ::SendMessageA(hCanvas, WM_CANCELMODE, 0, 0);
        FinishAllBox(0, CPoint(0, 0));
        return TRUE;
    }
    if (nMessage != WM_KEYDOWN && nMessage != WM_CHAR)
        return FALSE;
    if (nMessage == WM_CHAR) {
        if (!pWnd || pWnd != pCanvas || !IsDesign(*this) || m_listSelectShapes.GetCount() != 1)
            return FALSE;
        CFODrawShape* pShape = m_listSelectShapes.GetHead();
        // A table without a current cell swallows the character.
        if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape))
            if (!pTable->GetCurrentCell())
                return TRUE;
        if (CFONewDrawEdit* pEdit = pShape ? pShape->GetCurrentControl() : nullptr)
            return pEdit->OnMoreChar(nChar, nRepCnt, nFlags) ? TRUE : FALSE;
        return FALSE;
    }
    if (IsDesign(*this) && m_listSelectShapes.GetCount() == 1 && nChar == VK_TAB) {
        DoEditTableShape(m_listSelectShapes.GetHead(), VK_TAB);
    } else {
        if (nChar == VK_ESCAPE) {
            FinishAllBox(0, CPoint(0, 0));
            return TRUE;
        }
        if (nChar != VK_RETURN && nChar != VK_TAB)
            return FALSE;
    }
    // On along the tab order; the key goes on to the normal handling too.
    CFODataModel* pModel = m_pCurrentModel;
    if (!m_pHitShape || !pModel)
        return FALSE;
    CFODrawShape* pNext = pModel->GetNextTabOrderShape(*pModel->GetShapes(), m_pHitShape->GetTabOrder(), -1);
    if (pNext)
        DoFocusNewShape(pNext, UINT(-1));
    return FALSE;
}

BOOL CFOPCanvasCore::DoFocusNewShape(CFODrawShape* pShape, UINT nChar)
{
    if (IsDesign(*this))
        return FALSE;
    CFODrawShape* pOld = m_pHitShape;
    if (!pShape) {
        CRect rc(0, 0, 0, 0);
        if (m_pFocusShape)
            rc = m_pFocusShape->GetBoundRect();
        FinishAllBox(0, CPoint(0, 0));
        if (rc.Width())
            InvalidateRectExtend(rc);
        return FALSE;
    }
    if (pOld)
        pOld->AddRef();
    DoChangeHitShape(pShape);
    CFOPEFormBaseShape* pControl = dynamic_cast<CFOPEFormBaseShape*>(pShape);
    CFODrawShape* pRedraw = pShape;
    if (!pControl)
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
            pControl = pComp->HitTestEditBox(CPoint(0, 0));
            if (!pControl)
                pControl = pComp->HitTestCtrlBox(CPoint(0, 0));
        }
    BOOL bResult = FALSE;
    if (!pControl) {
        FinishAllBox(0, CPoint(0, 0));
        pShape->SetParentWnd(this);
        RedrawPair(*this, pRedraw, pOld);
    } else if (pControl == m_pFocusShape) {
        pControl->SetParentWnd(this);
        InvalidateShape(pControl);
    } else {
        FinishAllBox(0, CPoint(0, 0));
        SetFocusShape(pControl);
        pControl->DoStartEdit(this, CPoint(0, 0));
        pControl->SetParentWnd(this);
        RedrawPair(*this, pControl, pOld);
        bResult = TRUE;
    }
    if (pOld)
        pOld->Release();
    return bResult;
}

void CFOPCanvasCore::OnFOPDestroy()
{
    // The window's timers go with it: a flash ends here.
    StopFlashing(FALSE);
    LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    LockUpdate(FALSE);
    for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;)
        delete m_listPlugins.GetNext(pos);
    m_listPlugins.RemoveAll();
}
