// The press in design mode on the body of a shape: ports first (a press on
// or next to a port starts a link), then the embedded parts of shapes, then
// the selection rules of Shift and Ctrl, and last the drag the press arms.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CanvasRects.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

void CFOPCanvasCore::HoldShape(CFODrawShape*& pField, CFODrawShape* pShape)
{
    if (pField == pShape)
        return;
    if (pShape)
        pShape->AddRef();
    CFODrawShape* pOld = pField;
    pField = pShape;
    if (pOld)
        pOld->Release();
}

void CFOPCanvasCore::HoldPort(CFOPortShape*& pField, CFOPortShape* pPort)
{
    CFODrawShape* p = pField;
    HoldShape(p, pPort);
    pField = static_cast<CFOPortShape*>(p);
}

CFOLinkShape* CFOPCanvasCore::GetTrackLinkShape() const
{
    return static_cast<CFOLinkShape*>(m_pTrackLinkShape);
}

void CFOPCanvasCore::ReleasePressShapes()
{
    HoldShape(PressSingleShape, nullptr);
    HoldShape(PressHitShape, nullptr);
    HoldShape(m_pTrackLinkShape, nullptr);
    HoldPort(TrackStartPort, nullptr);
    HoldPort(TrackEndPort, nullptr);
    HoldPort(TrackLinkPeerPort, nullptr);
    HoldPort(HoverPort, nullptr);
    HoldShape(HoverLinkShape, nullptr);
    HoldPort(FloatingEndPortUsed, nullptr);
    HoldPort(LinkTargetPort, nullptr);
    HoldPort(LinkEndTarget, nullptr);
}

int CFOPCanvasCore::PickInShape(UINT nFlags, CPoint point, UINT button)
{
    TextEditStarted = 0;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return 0;
    const BOOL bWasEmpty = m_listSelectShapes.IsEmpty();
    const BOOL bShift = (nFlags & MK_SHIFT) != 0;
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    if (!pModel->IsDesignMode())
        return 0;

    SetPressSingleShape(m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr);
    CFODrawShape* S = pModel->HitTest(point);

    // A press on a port, or next to one, starts a link.
    if (button == 1 && ActionState == 0 && !IsMirrorFreeMode() && !IsShearFreeMode() && !IsBendFreeMode() &&
        m_listSelectShapes.GetCount() <= 1) {
        if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(S)) {
            CFOPortShape* pPort = pPorts->HitTestPortExt(point, 0);
            if (pPort) {
                if (const int r = DoTrackPort(point, pPort, pPorts))
                    return r;
            }
        }
        if (S && !S->IsShapeSelected() && dynamic_cast<CFOLinkShape*>(S)) {
            if (CFOPortShape* pPort = pModel->HitTestPort(point, 1, 30)) {
                if (const int r = DoTrackPort(point, pPort, dynamic_cast<CFODrawPortsShape*>(pPort->GetParentComp())))
                    return r;
            }
        }
        if (!S) {
            CSize sz(gfxData.m_nPortHitSize - 1, 0);
            FODPtoLP(&sz);
            if (CFOPortShape* pPort = pModel->HitTestPort(point, 1, int(sz.cx))) {
                if (const int r = DoTrackPort(point, pPort, nullptr))
                    return r;
            }
        }
    }

    SetPressHitShape(S);
    DoListBoundShape(S);
    if (DoLButtonDownHitDesign(S, point, nFlags))
        return 1;
    HitEventWithClick(S, point, nFlags);

    int nResult = 0;
    if (!S) {
        if (IsMultiSelectionMode()) {
            CFOCanvasShapeList list;
            list.AddTail(&m_listSelectShapes);
            RemoveAllFromSelection(FALSE, FALSE, FALSE);
            UpdateShapes(&list, CPoint(0, 0));
        }
    } else {
        nResult = PickInShapeBody(S, nFlags, point, button, bWasEmpty, bShift, bCtrl);
        if (nResult < 0)
            return 1;
    }

    if (pModel->IsFormMode() && (bWasEmpty || m_listSelectShapes.IsEmpty()))
        UpdateFormBorders();
    return nResult;
}

void CFOPCanvasCore::SelectAlone(CFODrawShape* pShape, BOOL bWithLinks, const CRect* pExtra)
{
    CRect rc = GetTotalSelectBoundRect();
    if (pShape != PressSingleShape) {
        RemoveAllFromSelection(FALSE, FALSE, FALSE);
        AddToSelection(pShape);
    }
    CheckSelectionChange(0);
    rc = CanvasRects::Union(rc, CanvasRects::BoundOf(pShape));
    if (pExtra)
        rc = CanvasRects::Union(rc, *pExtra);
    if (bWithLinks && m_pCurrentModel) {
        if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape)) {
            CFOShapeList links;
            if (pPorts->GetAllLinks(&links) > 0 && !links.IsEmpty())
                rc = CanvasRects::Union(rc, m_pCurrentModel->GetMaxBoundsRect(links));
        }
    }
    InvalidateRectExtend(rc);
}

void CFOPCanvasCore::FinishBoxesLocked()
{
    const BOOL bOld = LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    LockUpdate(bOld);
}

int CFOPCanvasCore::PickInTable(CFODrawShape* S, const CPoint& point, UINT button)
{
    CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(S);
    if (!pTable)
        return 0;
    FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(S);
    EditSpotShape = S;
    int i = -1;
    // A border drag of a column or row; the older table keeps the size the
    // line had.
    const auto armBorder = [&](int nState, double dSize) {
        PressLogPoint = point;
        ActionState = nState;
        TableLineIndex = i;
        if (!pNew)
            TableLineSize = dSize;
        m_listSelectShapes.SetPropsDirty();
        ClearSelectionHandles();
        return 1;
    };
    if (pTable->HitTestColumn(point, i))
        return armBorder(147, pNew ? 0.0 : pTable->GetColumnSize(i));
    i = -1;
    if (pTable->HitTestRow(point, i))
        return armBorder(149, pNew ? 0.0 : pTable->GetRowSize(i));
    i = -1;
    const CRect rcOld = GetTotalSelectBoundRect();
    const auto selectHeader = [&](BOOL bColumn) {
        SelectAlone(S, FALSE, &rcOld);
        if (pNew)
            bColumn ? pNew->selectColumn(i) : pNew->selectRow(i);
        else
            bColumn ? pTable->SelectOneColumn(i) : pTable->SelectOneRow(i);
        InvalidateShape(S);
        if (!pNew) {
            m_listSelectShapes.SetPropsDirty();
            ClearSelectionHandles();
        }
        return 1;
    };
    if (pTable->HitTestColumnHeader(point, i))
        return selectHeader(TRUE);
    i = -1;
    if (pTable->HitTestRowHeader(point, i))
        return selectHeader(FALSE);
    if (button != 1)
        return 0;
    if (pNew)
        pNew->GetSelPos(TableOldSelPos[0], TableOldSelPos[1]);
    CObject* pCell = pTable->HitTestGrid(point);
    if (!pCell)
        return 0;
    SelectAlone(S, FALSE, nullptr);
    pTable->ResetAllSelection();
    if (CFOPTableCell* pOld = dynamic_cast<CFOPTableCell*>(pCell))
        pOld->SetSelected(TRUE);
    else if (CFOPNewTableCell* pNewCell = dynamic_cast<CFOPNewTableCell*>(pCell))
        pNewCell->SetSelected(TRUE);
    if (pNew)
        pNew->StartSelection(pCell);
    ActionState = 151;
    InvalidateShape(S);
    m_listSelectShapes.SetPropsDirty();
    ClearSelectionHandles();
    return 1;
}

int CFOPCanvasCore::PickInShapeBody(CFODrawShape* S, UINT nFlags, CPoint point, UINT button, BOOL bWasEmpty,
                                    BOOL bShift, BOOL bCtrl)
{
    CFODataModel* pModel = m_pCurrentModel;
    const int nOldCount = bWasEmpty ? 0 : int(m_listSelectShapes.GetCount());

    // The selected child of a composite stays the working shape.
    CFODrawShape* K = nullptr;
    if (PressSingleShape && PressSingleShape->GetMainShape() == S && dynamic_cast<CFOCompositeShape*>(S) &&
        !dynamic_cast<CFOPSubGraphShape*>(S))
        K = PressSingleShape;

    if (CFOPSubGraphShape* pGraph = dynamic_cast<CFOPSubGraphShape*>(S)) {
        if (CFOPSubGraphShape* G = pGraph->HitExpandClickButton(point, nFlags)) {
            FinishBoxesLocked();
            DoExpandOrCollectShape(G, nFlags);
            PressLogPoint = point;
            const CRect rc = CanvasRects::BoundOf(S);
            SelectAlone(G, TRUE, &rc);
            return -1;
        }
        if (CFODrawShape* C = pGraph->HitTestChild(point))
            S = C;
    }

    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(S)) {
        const BOOL bUp = pList->HitTestUpButton(point);
        if (bUp || pList->HitTestDownButton(point)) {
            FinishBoxesLocked();
            if (bUp)
                pList->ScrollUp();
            else
                pList->ScrollDown();
            PressLogPoint = point;
            SelectAlone(S, TRUE, nullptr);
            return -1;
        }
    }

    if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(S)) {
        if (PickInNewGrid(pGrid, nFlags, point, button)) {
            PressLogPoint = point;
            ActionState = 141;
            SelectAlone(S, FALSE, nullptr);
            ClearSelectionHandles();
            return -1;
        }
    }

    if (PickInTable(S, point, button))
        return -1;

    // Items inside shapes take the press without a drag.
    BOOL bItem = FALSE;
    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(S))
        bItem = pList->HitTestGrid(point) != nullptr;
    if (!bItem && button != 2)
        if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(S))
            bItem = pTable->HitTestGrid(point) != nullptr;
    if (bItem || S->HitTestBreakoutWithDesignMode(point)) {
        PressLogPoint = point;
        SelectAlone(S, FALSE, nullptr);
        return -1;
    }

    int nResult = 0;
    CFOCanvasShapeList L;
    const BOOL bMulti = IsMultiSelectionMode();
    if (m_listSelectShapes.IsEmpty()) {
        AddToSelection(S);
        L.AddTail(S);
        S->SetMainObj(TRUE);
    } else if (!S->IsShapeSelected() && !bShift && !bCtrl && !bMulti) {
        if (nOldCount == 1 && K) {
            L.AddTail(S);
            S = K;
        }
        L.AddTail(&m_listSelectShapes);
        L.AddTail(S);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(S)) {
            CFODrawShape* C = pComp->HitTestChild(point);
            if (C && C == PressSingleShape)
                S = C;
        }
        if (S != PressSingleShape) {
            RemoveAllFromSelection(FALSE, FALSE, FALSE);
            AddToSelection(S);
            ClearAllAdditionalHandle();
            if (m_pAddiShape)
                m_pAddiShape->SetFocusMode(0);
            m_pAddiShape = S;
            DoGenInitItems(S);
            S->SetFocusMode(1);
            CSize sz(3, 3);
            FODPtoLP(&sz);
            CRect rc = CanvasRects::BoundOf(S);
            rc.InflateRect(2 * sz.cx, 2 * sz.cx);
            InvalidateRectExtend(rc);
        }
        DoCorrectTabOrder();
    } else if (!S->IsShapeSelected()) {
        if (CFODrawShape* A = DoGetAnchorShape()) {
            A->SetMainObj(FALSE);
            L.AddTail(A);
        }
        S->SetMainObj(TRUE);
        L.AddTail(S);
        AddToSelection(S);
    } else if (bCtrl) {
        CFODrawShape* A = DoGetAnchorShape();
        if (A && A != S) {
            A->SetMainObj(FALSE);
            L.AddTail(A);
            S->SetMainObj(TRUE);
            L.AddTail(S);
        }
    } else if (button != 1) {
        nResult = 1;
    } else if (bShift && m_listSelectShapes.GetCount() > 1 && ActionState != 138 && ActionState != 139 &&
               ActionState != 140) {
        // Shift-click takes a shape out of a multiple selection.
        CFODrawShape* A = DoGetAnchorShape();
        if (A) {
            const BOOL W = (S == A);
            S->SetMainObj(FALSE);
            RemoveFromSelection(S);
            L.AddTail(&m_listSelectShapes);
            L.AddTail(S);
            if (W) {
                L.AddTail(&m_listSelectShapes);
                DoCorrectTabOrder();
            }
            CheckSelectionChange(0);
            m_bHandlesDirty = TRUE;
            UpdateShapes(&L, CPoint(0, 0));
            ResetToSelectMode();
            // The shape left the selection: no drag of it follows.
            return -1;
        }
        ResetToSelectMode();
    } else {
        PressOnSelected = TRUE;
    }

    if (!L.IsEmpty()) {
        nResult = 1;
        CheckSelectionChange(0);
        if (m_listSelectShapes.GetCount() == 1 && L.GetCount() == 2) {
            const CRect r1 = CanvasRects::BoundOf(L.GetHead());
            const CRect r2 = CanvasRects::BoundOf(L.GetTail());
            CRect rcCommon;
            if (!rcCommon.IntersectRect(&r1, &r2)) {
                m_bHandlesDirty = TRUE;
                InvalidateRectExtend(r1);
                m_bHandlesDirty = TRUE;
                InvalidateRectExtend(r2);
            } else {
                m_bHandlesDirty = TRUE;
                InvalidateRectExtend(CanvasRects::Union(r1, r2));
            }
        } else {
            if (m_listSelectShapes.GetCount() == 1)
                m_listSelectShapes.SetRectsDirty();
            UpdateAllSelection();
            CRect rc = m_listSelectShapes.IsEmpty() ? CRect(0, 0, 0, 0) : GetTotalSelectBoundRect();
            if (pModel)
                rc = CanvasRects::Union(rc, pModel->GetMaxBoundsRect(L, 1));
            InvalidateRectExtend(rc);
        }
    }

    if (m_pEditShape && m_hEditWnd && ::IsWindow(m_hEditWnd))
        ::RedrawWindow(m_hEditWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (CFODrawShape* pFocus = GetFocusShape())
        if (CFOControlBase* pControl = dynamic_cast<CFOControlBase*>(pFocus->GetCurrentControl()))
            pControl->Refresh();

    if (button == 1 && ActionState == 0) {
        const BOOL bStaticChild = !bCtrl && dynamic_cast<CFOStaticShape*>(S) && S->GetMainShape();
        if ((S->IsMoveProtect() || S->IsLock()) && !bStaticChild) {
            ActionState = 142;
            return nResult;
        }
        if (DoPrevPlusAction(S, nFlags, point, 1))
            return -1;
        if (IsOleSupport() && (::GetKeyState(VK_MENU) & 0x8000)) {
            CFODrawShapeSet set;
            GetCopyingShapes(&set);
            DoDragDrop(&set);
            return 1;
        }
        int nMark = -1;
        if (dynamic_cast<CFOPathShape*>(S) && m_listPathMarks.GetCount() > 1 && DoHitPathMark(point, nMark)) {
            ActionState = 118;
            ClearSelectionHandles();
            PressLogPoint = point;
            EditSpotShape = S;
            return -1;
        }
        PressLogPoint = point;
        ActionState = 114;
        ClearSelectionHandles();
        nResult = 1;
        if (pModel && pModel->IsFormMode() && pModel->IsFormFreeSize() && bWasEmpty)
            UpdateFormBorders();
    } else if (button == 1) {
        if (!S->IsRotateProtect() && !EditBoxInSelectMode && !(pModel && pModel->IsDisableDrag())) {
            ActionState = 139;
            nResult = 1;
        }
    }
    return nResult;
}
