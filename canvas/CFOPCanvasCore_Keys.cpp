// Characters, key releases, focus, the right button and the cursor of the
// canvas window. In run mode the input goes to the shapes; in design mode
// the right press prepares the selection for the context menu.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPHelpLine.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/table/FOTableKinds.h"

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
    // The focus going to the canvas's own editor or control is no loss.
    const HWND hHost = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    const HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
    if (hHost && hNew && (hNew == hHost || ::IsChild(hHost, hNew)))
        return;
    CancelGestureOnLostInput();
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
    // A press inside the single table's cell selection keeps it for the cell
    // commands of the context menu.
    if (TableCellsHoldPoint(q))
        return 1;
    // The pick remembers the selection itself.
    DoPickShape(nFlags, point, 2);
    if (ActionState == 147 || ActionState == 149)
        ActionState = 0;
    SelectTableCellAt(q);
    return 1;
}

BOOL CFOPCanvasCore::TableCellsHoldPoint(const CPoint& q)
{
    if (m_listSelectShapes.GetCount() != 1)
        return FALSE;
    CFODrawShape* pShape = m_listSelectShapes.GetHead();
    if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pShape)) {
        FOTablePtrList<CFOPNewTableCell> cells;
        pNew->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        if (pNew->GetMaxSelectRect().PtInRect(q))
            return TRUE;
        FOPCell* pCell = pNew->GetCurrentCell();
        return pCell && pCell->GetCellRect().PtInRect(q);
    }
    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape)) {
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (cells.IsEmpty())
            return FALSE;
        CFOPTableCell* pCell = pTable->GetCurrentCell();
        return pCell && pCell->GetFrame(0)->m_rcFrame.PtInRect(q);
    }
    return FALSE;
}

void CFOPCanvasCore::SelectTableCellAt(const CPoint& q)
{
    if (m_listSelectShapes.GetCount() != 1)
        return;
    CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(m_listSelectShapes.GetHead());
    if (!pTable)
        return;
    // Both tables answer HitTestGrid with their own cells.
    CObject* pHit = pTable->HitTestGrid(q);
    if (!pHit)
        return;
    if (PressSingleShape) {
        // The table stays alive while it is selected again.
        pTable->AddRef();
        RemoveAllFromSelection(0, 1, 1);
        AddToSelection(pTable);
        pTable->Release();
    }
    CheckSelectionChange(0);
    if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(pHit)) {
        if (!pCell->IsSelected()) {
            pTable->ResetAllSelection();
            pCell->SetSelected(TRUE);
        }
    } else if (CFOPNewTableCell* pNewCell = dynamic_cast<CFOPNewTableCell*>(pHit)) {
        if (!pNewCell->IsSelected()) {
            pTable->ResetAllSelection();
            pNewCell->SetSelected(TRUE);
        }
    }
    m_listSelectShapes.SetPropsDirty();
    ClearSelectionHandles();
}
