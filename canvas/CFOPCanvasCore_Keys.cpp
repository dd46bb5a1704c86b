// Characters, key releases, focus, the right button and the cursor of the
// canvas window. In run mode the input goes to the shapes; in design mode
// the right press prepares the selection for the context menu.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPHelpLine.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

namespace {

BOOL InDesignMode(CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

} // namespace

int CFOPCanvasCore::OnFOPChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_pCurrentModel)
        return 0;
    m_pCurrentModel->SetActiveObserver(this);
    if (!InDesignMode(m_pCurrentModel)) {
        if (CFODrawShape* pShape = GetCurrentSelectShape()) {
            pShape->SetParentWnd(this);
            pShape->OnChar(nChar, nRepCnt, nFlags);
        }
    }
    DoProcessCtrlKeys(CanvasWnd(), WM_CHAR, nChar, nRepCnt, nFlags);
    return 0;
}

int CFOPCanvasCore::OnFOPKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_pCurrentModel)
        return 0;
    m_pCurrentModel->SetActiveObserver(this);
    if (PluginKeyUp(nChar, nRepCnt, nFlags))
        return 1;
    if ((nChar == VK_SHIFT || nChar == VK_CONTROL) && nRepCnt == 1) {
        // Feedback constrained by the modifier follows its release at once.
        UINT nMouse = 0;
        if (::GetKeyState(VK_SHIFT) < 0)
            nMouse |= MK_SHIFT;
        if (::GetKeyState(VK_CONTROL) < 0)
            nMouse |= MK_CONTROL;
        OnFOPMouseMove(nMouse, LastMovePoint);
    }
    if (!InDesignMode(m_pCurrentModel)) {
        if (CFODrawShape* pShape = GetHittedShape()) {
            pShape->SetParentWnd(this);
            pShape->OnKeyUp(nChar, nRepCnt, nFlags);
        }
    }
    DoProcessCtrlKeys(CanvasWnd(), WM_KEYUP, nChar, nRepCnt, nFlags);
    return 0;
}

void CFOPCanvasCore::OnFOPKillFocus(CWnd* pNewWnd)
{
    PluginKillFocus(pNewWnd);
}

void CFOPCanvasCore::OnFOPSetFocus(CWnd* pOldWnd)
{
    PluginSetFocus(pOldWnd);
}

int CFOPCanvasCore::OnFOPSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (CurrentCursor) {
        ::SetCursor(CurrentCursor);
        return 1;
    }
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    return 0;
}

int CFOPCanvasCore::OnFOPRButtonDblClk(UINT nFlags, CPoint point)
{
    if (PluginRButtonDblClk(nFlags, point))
        return 1;
    if (!m_pCurrentModel || InDesignMode(m_pCurrentModel)) {
        CheckSelectionChange(0);
        return 0;
    }
    CPoint q = point;
    FODPtoLP(&q, 1);
    CFODrawShape* pShape = m_pCurrentModel->HitTestRunTime(q);
    if (DoRButtonDblClkHitRunTime(pShape, q, nFlags))
        return 1;
    HitEventWithClick(pShape, q, nFlags);
    if (pShape) {
        pShape->SetParentWnd(this);
        pShape->OnRButtonDblClk(nFlags, q);
    }
    CheckSelectionChange(0);
    return 0;
}

int CFOPCanvasCore::OnFOPRButtonDown(UINT nFlags, CPoint point)
{
    if (m_pCurrentModel)
        m_pCurrentModel->SetActiveObserver(this);
    if (m_wndToolTips.GetSafeHwnd())
        m_wndToolTips.StopAll();
    if (m_pCurrentModel && m_pCurrentModel->m_bDragSnapshot)
        EndDrag(1);
    const BOOL bDesign = !m_pCurrentModel || InDesignMode(m_pCurrentModel);
    if (!bDesign && ActionState >= 106 && ActionState <= 108) {
        // A right press ends the pan, then goes on as a run-time press.
        StopMouseCapture();
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
    }
    if (PluginRButtonDown(nFlags, point))
        return 1;
    HoldShape(CellSelectionTable, nullptr);
    if (ActiveControlShape) {
        InvalidateRectExtend(CRect(ActiveControlShape->GetBoundRect()));
        HoldShape(ActiveControlShape, nullptr);
    }
    m_pCurHelpLine = nullptr;
    HoldShape(RunTimeHitShape, nullptr);
    if (!m_pCurrentModel)
        return 1;

    CPoint q = point;
    FODPtoLP(&q, 1);
    if (!bDesign) {
        LastMousePoint = point;
        CFODrawShape* pShape = m_pCurrentModel->HitTestRunTime(q);
        HoldShape(RunTimeHitShape, pShape);
        if (DoRButtonDownHitRunTime(pShape, q, nFlags))
            return 1;
        HitEventWithClick(pShape, q, nFlags);
        CFOCanvasShapeList repaint;
        CFODrawShape* pOld = GetHittedShape();
        if (pShape) {
            DoChangeHitShape(pShape);
            pShape->SetParentWnd(this);
            pShape->OnRButtonDown(nFlags, q);
            repaint.AddTail(pShape);
        }
        if (pOld && !repaint.Find(pOld))
            repaint.AddTail(pOld);
        if (!repaint.IsEmpty())
            UpdateShapes(&repaint, CPoint(0, 0));
        return 0;
    }

    switch (ActionState) {
    case 0:
    case 138:
        break;
    case 46:
    case 47:
        DoPickPortShape(nFlags, point, 1);
        return 1;
    default:
        return 1;
    }

    CSize szTol(4, 4);
    FODPtoLP(&szTol);
    const int t = int(szTol.cx);
    if (CFOPHelpLine* pLine = m_pCurrentModel->HitTestHelpLine(q, t)) {
        // The help-line commands of the context menu act on it.
        m_pCurHelpLine = pLine;
        return 1;
    }
    if (m_listPathMarks.GetMarkCount() > 0 && m_listPathMarks.GetMark(0)->HitTest(q, 2 * t))
        return 1;
    // A table's cell selection is kept for the cell commands once the table
    // shapes answer for their cells; until then the table is picked. The
    // pick remembers the selection itself.
    DoPickShape(nFlags, point, 2);
    if (ActionState == 147 || ActionState == 149)
        ActionState = 0;
    return 1;
}
