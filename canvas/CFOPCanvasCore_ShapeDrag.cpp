// Dragging the selection by a shape that was already selected (states 114
// and 115): which shapes move, the outline that follows the mouse, the
// move or the moved copies the release commits, and the click without a
// drag, which selects a label's owner or walks into or out of a composite.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

constexpr UINT kSdCursorMove = 28230;
constexpr UINT kSdCursorPortTool = 29001;
constexpr int kSdPortToolType = 90;

BOOL SdIsFixed(CFODrawShape* p)
{
    return p->IsLock() || p->IsMoveProtect();
}

// The device origin in logical units: the reference of the move outline.
CPoint SdLogicalOrigin(CFOPCanvasCore& c)
{
    CPoint o(0, 0);
    c.FODPtoLP(&o, 1);
    return o;
}

// A composite that the click may walk into or out of.
BOOL SdIsPlainComposite(CFODrawShape* p)
{
    return dynamic_cast<CFOCompositeShape*>(p) && !dynamic_cast<CFOPSubGraphShape*>(p);
}

} // namespace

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
                if (dynamic_cast<CFOCompositeShape*>(pOwner) && !SdIsFixed(p))
                    pAdd = p;
                else if (!SdIsFixed(pOwner))
                    pAdd = pOwner;
            } else if (pOwner) {
                if (SdIsFixed(p))
                    continue;
                if (POSITION at = m_listTrackShapes.Find(pOwner))
                    m_listTrackShapes.RemoveAt(at);
                pAdd = p;
            } else if (!SdIsFixed(p)) {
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
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            m_ShapeActorManager.ResetTrackPoints();
            m_ShapeActorManager.When_MoveShapes(&dc, 0, 0, SdLogicalOrigin(*this));
            CRect rc = m_ShapeActorManager.GetMaxRect();
            DocToClient(rc);
            DoDrawRulerTrackingRect(rc);
        }
        FOSetCursor(kSdCursorMove);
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

void CFOPCanvasCore::UpStepShapeDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState == 115) {
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearMovingTracking(&dc);
        }
        EraseGlueSpot();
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
        if (CurrentDrawType == kSdPortToolType || (pOnly && dynamic_cast<CFOPortShape*>(pOnly) && PortToolActive)) {
            // The port tool stays armed.
            CurrentDrawType = kSdPortToolType;
            ConstrainDrawing = 0;
            SetCurrentDrawingCursor(kSdCursorPortTool);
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
            if (PtInSpecifyRect(ptLogical, rcHit) && pHit->HitOnIt(ptLogical, t) && SdIsPlainComposite(pHit)) {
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
    if (CurrentDrawType == kSdPortToolType && pOnly && dynamic_cast<CFOPortShape*>(pOnly)) {
        ConstrainDrawing = 0;
        SetCurrentDrawingCursor(kSdCursorPortTool);
        ActionState = 46;
        StopMouseCapture();
        ReleasePressShapes();
        return;
    }
    DoFinishAction();
}
