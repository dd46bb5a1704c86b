// Dragging the selection by a shape that was already selected (states 114
// and 115): which shapes move, the outline that follows the mouse, the
// move or the moved copies the release commits, and the click without a
// drag, which selects a label's owner or walks into or out of a composite.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

constexpr UINT kCursorMove = 28230;
constexpr UINT kCursorPortTool = 29001;
constexpr int kPortToolType = 90;

BOOL HasWindow(CFOPCanvasCore& c)
{
    return c.CanvasWnd() && ::IsWindow(c.CanvasWnd()->GetSafeHwnd());
}

BOOL IsFixed(CFODrawShape* p)
{
    return p->IsLock() || p->IsMoveProtect();
}

// The device origin in logical units: the reference of the move outline.
CPoint LogicalOrigin(CFOPCanvasCore& c)
{
    CPoint o(0, 0);
    c.FODPtoLP(&o, 1);
    return o;
}

// A composite that the click may walk into or out of.
BOOL IsPlainComposite(CFODrawShape* p)
{
    return dynamic_cast<CFOCompositeShape*>(p) && !dynamic_cast<CFOPSubGraphShape*>(p);
}

} // namespace

void CFOPCanvasCore::GetMovingShapes(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listSelectShapes.GetNext(pos))
            pList->AddTail(p);
}

void CFOPCanvasCore::MoveStepShapeDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    const BOOL bDragDisabled = pModel && pModel->IsDisableDrag();
    if (ActionState == 114) {
        if (ptDevice == PressPoint)
            return;
        // A label with an owner moves its owner, or with Ctrl itself alone.
        const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
        CFOCanvasShapeList listMoving;
        GetMovingShapes(&listMoving);
        m_listTrackShapes.RemoveAll();
        for (POSITION pos = listMoving.GetHeadPosition(); pos;) {
            CFODrawShape* p = listMoving.GetNext(pos);
            if (!p)
                continue;
            CFODrawShape* pOwner = dynamic_cast<CFOStaticShape*>(p) ? p->GetMainShape() : nullptr;
            CFODrawShape* pAdd = nullptr;
            if (pOwner && !bCtrl) {
                if (m_listTrackShapes.Find(pOwner))
                    continue;
                if (dynamic_cast<CFOCompositeShape*>(pOwner) && !IsFixed(p))
                    pAdd = p;
                else if (!IsFixed(pOwner))
                    pAdd = pOwner;
            } else if (pOwner) {
                if (IsFixed(p))
                    continue;
                if (POSITION at = m_listTrackShapes.Find(pOwner))
                    m_listTrackShapes.RemoveAt(at);
                pAdd = p;
            } else if (!IsFixed(p)) {
                pAdd = p;
            }
            if (pAdd && !m_listTrackShapes.Find(pAdd))
                m_listTrackShapes.AddTail(pAdd);
        }
        if (m_listTrackShapes.IsEmpty())
            return;

        PrepareMouseCapture();
        DoStartMoveEvent(&m_listTrackShapes);
        DoTrackingShapes(m_listTrackShapes);
        DragOffset = CSize(0, 0);
        if (HasWindow(*this)) {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            m_ShapeActorManager.ResetTrackPoints();
            m_ShapeActorManager.When_MoveShapes(&dc, 0, 0, LogicalOrigin(*this));
            CRect rc = m_ShapeActorManager.GetMaxRect();
            DocToClient(rc);
            DoDrawRulerTrackingRect(rc);
        }
        FOSetCursor(kCursorMove);
        ActionState = 115;
        if (!bDragDisabled)
            DoShapeMoving(nFlags, ptDevice);
        return;
    }
    if (ActionState == 115) {
        if (!bDragDisabled)
            DoShapeMoving(nFlags, ptDevice);
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        MoveAutoScroll = TRUE;
    }
}

void CFOPCanvasCore::DoShapeMoving(UINT nFlags, CPoint point)
{
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    CSize off(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    // On a grid that snaps, the moved bounds' corner lands on a grid point.
    if (!m_listTrackShapes.IsEmpty()) {
        const FOPRect rc = m_listTrackShapes.GetAllObjSnapRect();
        const CPoint tl(rc.left + off.cx, rc.top + off.cy);
        const CPoint g = FindCloseGridPoint(tl);
        off += CSize(g.x - tl.x, g.y - tl.y);
    }
    DragOffset = off;
    if (!HasWindow(*this))
        return;
    {
        CFOWndDC dc(this, 1);
        DoClearMovingTracking(&dc);
        m_ShapeActorManager.When_MoveShapes(&dc, off.cx, off.cy, LogicalOrigin(*this));
    }
    ShowShapeDragStatus();
}

CFOAction* CFOPCanvasCore::DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || (dx == 0 && dy == 0))
        return nullptr;
    CFOMoveCompsAction* pAction = new CFOMoveCompsAction(m_pCurrentModel, *pList, CSize(dx, dy));
    if (!m_pCurrentModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

void CFOPCanvasCore::UpStepShapeDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState == 115) {
        if (HasWindow(*this)) {
            CFOWndDC dc(this, 1);
            DoClearMovingTracking(&dc);
        }
        if (GlueSpotShown) {
            OnDrawTrackGluespot(GlueSpotMark);
            GlueSpotShown = 0;
        }
        // Ending the tracking empties the tracked list; the move needs it.
        CFOCanvasShapeList listMoved;
        listMoved.AddTail(&m_listTrackShapes);
        DoEndTracking();
        StopMouseCapture();
        DoEndMoveEvent(&listMoved);
        const CSize off = DragOffset;
        if (std::labs(off.cx) >= m_nMinMove || std::labs(off.cy) >= m_nMinMove) {
            if (nFlags & MK_CONTROL)
                DoCloneMoveShapesList(CPoint(off.cx, off.cy));
            else
                DoMoveAction(&listMoved, off.cx, off.cy);
        }
        CFODrawShape* pOnly = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;
        if (CurrentDrawType == kPortToolType || (pOnly && dynamic_cast<CFOPortShape*>(pOnly) && PortToolActive)) {
            // The port tool stays armed.
            CurrentDrawType = kPortToolType;
            ConstrainDrawing = 0;
            SetCurrentDrawingCursor(kCursorPortTool);
            ActionState = 47;
        } else {
            CurrentDrawType = 0;
            ConstrainDrawing = 0;
            ResetToSelectMode();
            FOSetSystemCursor(IDC_ARROW);
        }
        RestoreSelectionHandles();
        m_listTrackShapes.RemoveAll();
        if (AutoScrolled) {
            AutoScrolled = FALSE;
            FOPInvalidate(FALSE, FALSE, FALSE);
        }
        ReleasePressShapes();
        return;
    }
    if (ActionState != 114)
        return;

    // A click without a drag refines the selection of one shape.
    if (m_listSelectShapes.GetCount() == 1 && m_pCurrentModel) {
        CFODrawShape* pSel = m_listSelectShapes.GetHead();
        CFODrawShape* pNew = nullptr;
        if (ChildHitFlag && pSel->GetMainShape()) {
            pNew = pSel->GetMainShape();
        } else if (CFODrawShape* pHit = DblClkHitShape) {
            const int t = m_pCurrentModel->m_nPickDistance;
            FOPRect rc = pHit->GetVisibleSnapRect();
            rc.Justify();
            const CRect rcHit(rc.left - 2 * t, rc.top - 2 * t, rc.right + 2 * t, rc.bottom + 2 * t);
            if (PtInSpecifyRect(ptLogical, rcHit) && pHit->HitOnIt(ptLogical, t) && IsPlainComposite(pHit)) {
                if (HitMainShape == pHit)
                    pNew = static_cast<CFOCompositeShape*>(pHit)->HitTestChild(ptLogical);
                else if (HitMainShape && HitMainShape->GetMainShape() == pHit)
                    pNew = pHit;
            }
        }
        if (pNew && pNew != pSel) {
            CFOCanvasShapeList listOld;
            listOld.AddTail(&m_listSelectShapes);
            RemoveAllFromSelection(FALSE, FALSE, FALSE);
            AddToSelection(pNew);
            DoCorrectTabOrder();
            m_bHandlesDirty = TRUE;
            UpdateShapes(&listOld, CPoint(0, 0));
            UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
        }
    }
    ChildHitFlag = 0;
    CFODrawShape* pOnly = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;
    if (CurrentDrawType == kPortToolType && pOnly && dynamic_cast<CFOPortShape*>(pOnly)) {
        ConstrainDrawing = 0;
        SetCurrentDrawingCursor(kCursorPortTool);
        ActionState = 46;
        StopMouseCapture();
        ReleasePressShapes();
        return;
    }
    DoFinishAction();
}
