// The key filter every key of the canvas and of its in-place controls
// passes first, the focus moving along the tab order of a running form
// (through the cells of grids and tables), and the canvas's tear-down when
// its host window goes.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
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

// The older table only: the newer one derives from it here but has cells
// and an editor of its own.
CFOPTableShape* OldTableOf(CFODrawShape* pShape)
{
    if (dynamic_cast<FOXNewTableShape*>(pShape))
        return nullptr;
    return dynamic_cast<CFOPTableShape*>(pShape);
}

// The shape a control or a grid's edit box belongs to, or null.
CFODrawShape* ParentShapeOf(CFODrawShape* pShape)
{
    if (CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(pShape))
        return pForm->GetParentShape();
    if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(pShape))
        return pBox->GetParentShape();
    return nullptr;
}

// Holds a shape for the length of a call; the canvas may let it go.
struct Held
{
    CFODrawShape* p;
    explicit Held(CFODrawShape* pShape) : p(pShape)
    {
        if (p)
            p->AddRef();
    }
    ~Held()
    {
        if (p)
            p->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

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
        else if (!list.Find(pOld))
            c.InvalidateRectExtend(rcOld);
    }
    c.UpdateShapes(&list, CPoint(0, 0));
}

// The cell editor's shape becomes the text edit shape, with its reference.
void HoldTextEditShape(CFOPCanvasCore& c, CFODrawShape* pShape)
{
    if (c.m_pEditShape == pShape)
        return;
    pShape->AddRef();
    if (c.m_pEditShape)
        c.m_pEditShape->Release();
    c.m_pEditShape = pShape;
}

// The opened cell editor's window, which FinishAllBox closes.
void NoteEditWindow(CFOPCanvasCore& c, CFODrawShape* pShape)
{
    CFONewDrawEdit* pEdit = pShape->GetCurrentControl();
    c.m_hEditWnd = pEdit ? pEdit->GetSafeHwnd() : nullptr;
}

// The next cell of a grid in the focus walk, or null; FALSE when the grid
// has no further cell (its walk starts again).
BOOL NextGridCell(CFOGridShape* pGrid, CFODrawShape*& pTarget)
{
    const int nIndex = pGrid->GetNextHitIndex();
    if (nIndex < -1) {
        pGrid->ResetCurrentHitIndex();
        return FALSE;
    }
    pTarget = pGrid->GetCell(nIndex);
    return TRUE;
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
        if (CFOPTableShape* pTable = OldTableOf(pShape))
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
    CFODrawShape* pHit = m_pHitShape;
    if (!pHit || !pModel)
        return FALSE;
    Held hold(pHit);
    CFOPEFormBaseShape* pHitForm = dynamic_cast<CFOPEFormBaseShape*>(pHit);
    int nTabOrder = pHit->GetTabOrder();
    if (pHitForm)
        if (CFOGridShape* pOwner = dynamic_cast<CFOGridShape*>(pHitForm->GetParentShape()))
            nTabOrder = pOwner->GetTabOrder();

    CFODrawShape* pTarget = nullptr;
    CFOGridShape* pSource = dynamic_cast<CFOGridShape*>(pHit);
    if (!pSource)
        pSource = dynamic_cast<CFOGridShape*>(ParentShapeOf(pHit));
    if (!pSource || !NextGridCell(pSource, pTarget)) {
        CFODrawShape* pNext = pModel->GetNextTabOrderShape(*pModel->GetShapes(), nTabOrder, -1);
        if (!pNext)
            return FALSE;
        CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(pNext);
        if (!pGrid) {
            pTarget = pNext;
        } else {
            if (pHitForm && !pHitForm->GetParentShape())
                pGrid->ResetCurrentHitIndex();
            if (!NextGridCell(pGrid, pTarget))
                pTarget = pModel->GetNextTabOrderShape(*pModel->GetShapes(), nTabOrder, -1);
        }
    }
    if (pTarget)
        DoFocusNewShape(pTarget, UINT(-1));
    return FALSE;
}

BOOL CFOPCanvasCore::DoEditTableShape(CFODrawShape* pShape, UINT nChar)
{
    if (!IsDesign(*this))
        return FALSE;
    if (nChar == VK_ESCAPE) {
        FinishAllBox(0, CPoint(0, 0));
        UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
        return FALSE;
    }
    if (!pShape)
        return FALSE;
    RunPressShapeFlag = RunPressReleaseFlag = 1;
    FOXNewTableShape* pTable = dynamic_cast<FOXNewTableShape*>(pShape);
    if (!pTable)
        return FALSE;
    Held hold(pShape);
    Held old(m_pEditShape);
    FinishAllBox(0, CPoint(0, 0));
    pTable->executeAction(18, TRUE);
    if (!pTable->GetCurrentCell()) {
        FinishAllBox(0, CPoint(0, 0));
        pShape->SetParentWnd(this);
        RedrawPair(*this, pShape, old.p);
        return FALSE;
    }
    if (!pTable->DoAutoTextEdit())
        return FALSE;
    HoldTextEditShape(*this, pShape);
    ClearSelectionHandles();
    const int bOpened = pShape->DoStartShowEdit(this, CPoint(0, 0));
    NoteEditWindow(*this, pShape);
    if (bOpened)
        RedrawPair(*this, pShape, old.p);
    return TRUE;
}

void CFOPCanvasCore::DoChangeHitShape(CFODrawShape* pShape)
{
    CFODrawShape* pOld = m_pHitShape;
    Held old(pOld);
    if (pShape != pOld) {
        if (pOld)
            pOld->OnKillFocus(CanvasWnd());
        HoldShape(m_pHitShape, pShape);
        if (pShape)
            pShape->OnSetFocus(CanvasWnd());
    }
    if (pOld)
        InvalidateRectExtend(pOld->GetBoundRect());
}

BOOL CFOPCanvasCore::DoFocusNewShape(CFODrawShape* pShape, UINT nChar)
{
    if (IsDesign(*this))
        return FALSE;
    if (!pShape) {
        CRect rc(0, 0, 0, 0);
        if (m_pFocusShape)
            rc = m_pFocusShape->GetBoundRect();
        FinishAllBox(0, CPoint(0, 0));
        if (rc.Width())
            InvalidateRectExtend(rc);
        return FALSE;
    }
    Held hold(pShape);
    Held old(m_pHitShape);
    RunPressShapeFlag = RunPressReleaseFlag = 1;
    DoChangeHitShape(pShape);

    // Nothing to edit: the shape keeps the focus, drawn with its neighbour.
    auto plain = [&](CFODrawShape* pRedraw) {
        FinishAllBox(0, CPoint(0, 0));
        pRedraw->SetParentWnd(this);
        RedrawPair(*this, pRedraw, old.p);
        return FALSE;
    };
    // The control has the focus already.
    auto refocus = [&](CFODrawShape* pControl) {
        pControl->SetParentWnd(this);
        InvalidateShape(pControl);
        return FALSE;
    };
    // The control's in-place editor opens.
    auto start = [&](CFODrawShape* pControl) {
        FinishAllBox(0, CPoint(0, 0));
        SetFocusShape(pControl);
        if (CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(pControl))
            pForm->DoStartEdit(this, CPoint(0, 0));
        else if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(pControl))
            pBox->DoStartEdit(this, CPoint(0, 0));
        pControl->SetParentWnd(this);
        RedrawPair(*this, pControl, old.p);
        return TRUE;
    };
    // A table's cell editor opens; the newer table hides the selection
    // handles first.
    auto startCell = [&](bool bClearHandles) {
        HoldTextEditShape(*this, pShape);
        if (bClearHandles)
            ClearSelectionHandles();
        const int bOpened = pShape->DoStartShowEdit(this, CPoint(0, 0));
        NoteEditWindow(*this, pShape);
        if (bOpened)
            RedrawPair(*this, pShape, old.p);
        return TRUE;
    };

    if (dynamic_cast<CFOPEFormBaseShape*>(pShape))
        return pShape == m_pFocusShape ? refocus(pShape) : start(pShape);

    if (CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(pShape)) {
        CFOEditBoxShape* pBox = pGrid->HitTestLabel(CPoint(0, 0));
        if (!pBox)
            return plain(pShape);
        if (pBox == m_pFocusShape)
            return refocus(pBox);
        pBox->SetParentShape(pGrid);
        return start(pBox);
    }

    if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pShape)) {
        if (nChar == VK_ESCAPE) {
            FinishAllBox(0, CPoint(0, 0));
            CFOCanvasShapeList list;
            if (m_pHitShape)
                list.AddTail(m_pHitShape);
            Held was(m_pHitShape);
            DoChangeHitShape(nullptr);
            UpdateShapes(&list, CPoint(0, 0));
            return FALSE;
        }
        FOPCell* pCell = pNew->GetCurrentCell();
        if (!pCell)
            return plain(pShape);
        if (pCell->IsNoEdit())
            return FALSE;
        FinishAllBox(0, CPoint(0, 0));
        pNew->executeAction(18, TRUE);
        pNew->DoAutoTextEdit();
        return startCell(true);
    }

    if (CFOPTableShape* pTable = OldTableOf(pShape)) {
        pTable->ChangeHitCell(0, 0);
        CFOPTableCell* pCell = pTable->GetCurrentCell();
        if (!pCell)
            return plain(pShape);
        if (pShape != m_pEditShape && DoBeforeEditing(pShape)) {
            if (pCell->IsNoEdit())
                return FALSE;
            FinishAllBox(0, CPoint(0, 0));
            pShape->SetParentWnd(this);
            return startCell(false);
        }
        return refocus(pShape);
    }

    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOPEFormBaseShape* pChild = pComp->HitTestEditBox(CPoint(0, 0));
        if (!pChild)
            pChild = pComp->HitTestCtrlBox(CPoint(0, 0));
        if (!pChild)
            return plain(pShape);
        return pChild == m_pFocusShape ? refocus(pChild) : start(pChild);
    }

    return plain(pShape);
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
