// The frames of the mouse move and the left-button release: the plug-ins
// first, then in run mode the zoom band, panning and the second-anchor drag
// with everything else going to the shape under the mouse, and in design
// mode the step of ActionState's family with the common tails.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>
#include <cstring>

#include "canvas/FOPMsgHandleTool.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// Auto-scrolling is refused for models this large: each tick would redraw
// too much.
const int kAutoScrollShapeLimit = 600;
// Pan moves of at most this many logical units in both coordinates scroll
// nothing.
const int kPanThreshold = 3;
// A run-mode release this far from the press (device units) goes to the
// pressed shape without a new hit test.
const int kRunTimeClickSlop = 4;

// Shape kinds of later families, known by class name so that the frame
// does not depend on them.
BOOL IsClassNamed(CFODrawShape* pShape, const char* const* names)
{
    for (const CRuntimeClass* p = pShape ? pShape->GetRuntimeClass() : nullptr; p; p = p->m_pBaseClass)
        for (const char* const* n = names; *n; ++n)
            if (p->m_lpszClassName && std::strcmp(p->m_lpszClassName, *n) == 0)
                return TRUE;
    return FALSE;
}

const char* const kBorderShapes[] = {"CFOPBorderShape", nullptr};
// These controls raise their own event at the release.
const char* const kListShapes[] = {"CFOListBoxShape",    "CFOCheckListBoxShape", "CFOComboBoxShape",
                                   "CFOCheckComboShape", "CFOTabbedComboShape",  nullptr};

// Erases the selection extent marked on the rulers.
void EraseRulerShapeMark(CFOPCanvasCore& c)
{
    if (!c.RulerMarkShown || !c.RulerMarkEnabled)
        return;
    if (c.HasCanvasWindow()) {
        CFOWndDC dc(&c, 0);
        c.DrawRulerShapeRect(&dc, c.RulerShapeRect);
    }
    c.RulerMarkShown = FALSE;
}

// While the canvas handles a mouse message, focus and capture changes are
// its own doing.
struct HandlerScope
{
    explicit HandlerScope(int& n) : m_n(n) { ++m_n; }
    ~HandlerScope() { --m_n; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    int& m_n;
};

} // namespace

// ---- Mouse move

int CFOPCanvasCore::OnFOPMouseMove(UINT nFlags, CPoint point)
{
    HandlerScope scope(InMouseHandler);
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->SetActiveObserver(this);
    if (!m_listPlugins.IsEmpty() && PluginMouseMove(nFlags, point))
        return TRUE;
    if (pModel && !pModel->IsDesignMode())
        return RunTimeMouseMove(nFlags, point);

    DoDrawRulerMousePos(point);
    if (DeferredRedraw) {
        FOPInvalidate(FALSE, FALSE, FALSE);
        DeferredRedraw = FALSE;
    }
    if (point == LastMovePoint)
        return TRUE;
    if (TrackStateDirty) {
        UpdateTrackState();
        TrackStateDirty = FALSE;
    }
    LastMovePoint = point;
    MoveAutoScroll = FALSE;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    DispatchMoveStep(nFlags, point, lp);
    if (MoveAutoScroll && (!pModel || pModel->GetCompsCount() < kAutoScrollShapeLimit) && DoHitAutoScroll(point))
        StartAutoTimer();
    else
        StopAutoTimer();
    return TRUE;
}

void CFOPCanvasCore::DispatchMoveStep(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if ((s >= 0 && s <= 2) || s == 4 || s == 5 || s == 107 || s == 108 || s == 138)
        MoveStepSelectBand(nFlags, ptDevice, ptLogical);
    else if (s == 8 || s == 9 || s == 112 || s == 113 || (s >= 116 && s <= 121))
        MoveStepHandleDrag(nFlags, ptDevice, ptLogical);
    else if (s >= 10 && s <= 17)
        MoveStepFreeTransform(nFlags, ptDevice, ptLogical);
    else if ((s >= 18 && s <= 20) || (s >= 23 && s <= 26) || (s >= 48 && s <= 53))
        MoveStepBoxTool(nFlags, ptDevice, ptLogical);
    else if (s == 21 || s == 22)
        MoveStepPageSizing(nFlags, ptDevice, ptLogical);
    else if (s >= 27 && s <= 45)
        MoveStepHelpLine(nFlags, ptDevice, ptLogical);
    else if (s == 46 || s == 47)
        MoveStepPortTool(nFlags, ptDevice, ptLogical);
    else if (s >= 54 && s <= 65)
        MoveStepTwoPointTool(nFlags, ptDevice, ptLogical);
    else if (s >= 66 && s <= 72)
        MoveStepEllipticArc(nFlags, ptDevice, ptLogical);
    else if (s >= 73 && s <= 86)
        MoveStepPieChord(nFlags, ptDevice, ptLogical);
    else if (s >= 87 && s <= 93)
        MoveStepFreehand(nFlags, ptDevice, ptLogical);
    else if (s >= 94 && s <= 105)
        MoveStepMultiPoint(nFlags, ptDevice, ptLogical);
    else if (s == 109 || s == 111)
        MoveStepLinkDraw(nFlags, ptDevice, ptLogical);
    else if (s == 114 || s == 115)
        MoveStepShapeDrag(nFlags, ptDevice, ptLogical);
    else if (s >= 122 && s <= 135)
        MoveStepAnchorDrag(nFlags, ptDevice, ptLogical);
    else if (s == 136 || s == 137)
        MoveStepPlaceOrder(nFlags, ptDevice, ptLogical);
    else if (s == 139 || s == 140 || (s >= 153 && s <= 156))
        MoveStepRotateControl(nFlags, ptDevice, ptLogical);
    else if (s == 144 || s == 145)
        MoveStepTemplate(nFlags, ptDevice, ptLogical);
    else if (s >= 147 && s <= 152)
        MoveStepTableLines(nFlags, ptDevice, ptLogical);
    else if ((s >= 157 && s <= 159) || s == 162 || s == 163)
        MoveStepPenTool(nFlags, ptDevice, ptLogical);
    // 3, 6, 7, 106, 110, 141-143, 146, 160, 161 and unknown values have no
    // move step.
}

int CFOPCanvasCore::RunTimeMouseMove(UINT nFlags, CPoint point)
{
    LastMovePoint = point;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    switch (ActionState) {
    case 4:
        PrepareMouseCapture();
        OnDrawTrackSelect(PressPoint);
        FOSetCursor(28371);
        ActionState = 5;
        ChangeMousePosString(lp.x, lp.y);
        [[fallthrough]];
    case 5: {
        OnDrawTrackSelect(LastMousePoint);
        CPoint pt = point;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        OnDrawTrackSelect(pt);
        return TRUE;
    }
    case 107:
    case 108: {
        CPoint last = LastMousePoint;
        FODPtoLP(&last, 1);
        CPoint step(last.x - lp.x, last.y - lp.y);
        ActionState = 108;
        if (std::abs(step.x) <= kPanThreshold && std::abs(step.y) <= kPanThreshold) {
            step = CPoint(0, 0);
        } else {
            MoveView(step.x, step.y);
            FOPInvalidate(FALSE, TRUE, TRUE);
        }
        RunTimePanOffset() = step;
        ChangeMousePosString(lp.x, lp.y);
        PanActive = TRUE;
        LastMousePoint = point;
        return TRUE;
    }
    case 124:
        if (point != PressPoint && RunTimeAnchorShape) {
            CFODrawShape* pTarget = RunTimeAnchorShape;
            PrepareMouseCapture();
            if (!m_listTrackShapes.Find(pTarget))
                m_listTrackShapes.AddTail(pTarget);
            DoTrackingShapes(m_listTrackShapes);
            LastMousePoint = point;
            DragOffset = CSize(0, 0);
            if (HasCanvasWindow()) {
                CFOWndDC dc(this, 1);
                m_ShapeActorManager.When_TrackExtAnchorPoint(&dc, CPoint(0, 0), CPoint(0, 0), CPoint(0, 0));
            }
            CRect rcTrack = m_ShapeActorManager.GetMaxRect();
            DocToClient(rcTrack);
            DoDrawRulerTrackingRect(rcTrack);
            PressLogPoint = pTarget->GetExtAnchorPos();
            ActionState = 125;
            FOSetCursor(29000);
            DoShapeExtAnchorMoving(nFlags, point);
        }
        break;
    case 125:
        DoShapeExtAnchorMoving(nFlags, point);
        ChangeMousePosString(lp.x, lp.y);
        return TRUE;
    default:
        break;
    }
    RunTimeMoveShape = m_pHitShape;
    if (CFODrawShape* pShape = m_pHitShape) {
        pShape->SetParentWnd(this);
        pShape->OnMouseMove(nFlags, lp);
    }
    return FALSE;
}

// ---- Left-button release

int CFOPCanvasCore::OnFOPLButtonUp(UINT nFlags, CPoint point)
{
    HandlerScope scope(InMouseHandler);
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->SetActiveObserver(this);
    CPoint lp = point;
    FODPtoLP(&lp, 1);

    if (!m_listPlugins.IsEmpty()) {
        // A plug-in may detach itself or others while it runs: walk a copy
        // and ask only those still listed.
        CPtrArray snapshot;
        for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;)
            snapshot.Add(m_listPlugins.GetNext(pos));
        BOOL bTaken = FALSE;
        for (int i = 0; i < snapshot.GetSize(); i++) {
            CObject* pObj = static_cast<CObject*>(snapshot[i]);
            if (!pObj || !m_listPlugins.Find(pObj))
                continue;
            FOPMsgHandleTool* pTool = static_cast<FOPMsgHandleTool*>(pObj);
            if (!pTool->OnLButtonUp(nFlags, lp))
                continue;
            bTaken = TRUE;
            if (pTool->IsResetAfterLButtonUp()) {
                DetachPlugin(pTool->GetId());
                ResetToSelectMode();
            }
        }
        if (bTaken)
            return TRUE;
    }

    Highlit(nullptr);
    HighitNull();
    HighlitLink(nullptr, lp);
    RunTimeMoveShape = nullptr;
    HighlitPort(nullptr);

    if (pModel && !pModel->IsDesignMode()) {
        RunTimeButtonUp(nFlags, point);
        return TRUE;
    }

    AutoTimerAtRelease = StopAutoTimer();
    EraseRulerShapeMark(*this);
    EndTextBoxWithoutUpdate(point);
    if (ActionState >= 1 && ActionState <= 159)
        DispatchUpStep(nFlags, point, lp);
    if (ActionState == 0) {
        CurrentDrawType = 0;
        ConstrainDrawing = 0;
    }
    EraseGlueSpot();
    CheckSelectionChange(FALSE);
    EraseRulerShapeMark(*this);
    AutoTimerAtRelease = FALSE;
    return TRUE;
}

void CFOPCanvasCore::DispatchUpStep(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if ((s >= 1 && s <= 7) || (s >= 106 && s <= 108) || s == 110 || s == 138)
        UpStepSelectBand(nFlags, ptDevice, ptLogical);
    else if (s == 8 || s == 9 || s == 112 || s == 113 || (s >= 116 && s <= 121))
        UpStepHandleDrag(nFlags, ptDevice, ptLogical);
    else if (s >= 10 && s <= 17)
        UpStepFreeTransform(nFlags, ptDevice, ptLogical);
    else if ((s >= 18 && s <= 20) || (s >= 23 && s <= 26) || (s >= 48 && s <= 53))
        UpStepBoxTool(nFlags, ptDevice, ptLogical);
    else if (s == 21 || s == 22)
        UpStepPageSizing(nFlags, ptDevice, ptLogical);
    else if (s >= 27 && s <= 45)
        UpStepHelpLine(nFlags, ptDevice, ptLogical);
    else if (s == 46 || s == 47)
        UpStepPortTool(nFlags, ptDevice, ptLogical);
    else if (s >= 54 && s <= 65)
        UpStepTwoPointTool(nFlags, ptDevice, ptLogical);
    else if (s >= 66 && s <= 72)
        UpStepEllipticArc(nFlags, ptDevice, ptLogical);
    else if (s >= 73 && s <= 86)
        UpStepPieChord(nFlags, ptDevice, ptLogical);
    else if (s >= 87 && s <= 93)
        UpStepFreehand(nFlags, ptDevice, ptLogical);
    else if (s >= 94 && s <= 105)
        UpStepMultiPoint(nFlags, ptDevice, ptLogical);
    else if (s == 109 || s == 111)
        UpStepLinkDraw(nFlags, ptDevice, ptLogical);
    else if (s == 114 || s == 115)
        UpStepShapeDrag(nFlags, ptDevice, ptLogical);
    else if (s >= 122 && s <= 135)
        UpStepAnchorDrag(nFlags, ptDevice, ptLogical);
    else if (s == 136 || s == 137)
        UpStepPlaceOrder(nFlags, ptDevice, ptLogical);
    else if ((s >= 139 && s <= 143) || s == 146 || (s >= 153 && s <= 156))
        UpStepRotateControl(nFlags, ptDevice, ptLogical);
    else if (s == 144 || s == 145)
        UpStepTemplate(nFlags, ptDevice, ptLogical);
    else if (s >= 147 && s <= 152)
        UpStepTableLines(nFlags, ptDevice, ptLogical);
    else if (s >= 157 && s <= 159)
        UpStepPenTool(nFlags, ptDevice, ptLogical);
}

void CFOPCanvasCore::RunTimeButtonUp(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint lp = point;
    FODPtoLP(&lp, 1);

    // The pressed shape keeps the click when the mouse wandered off it.
    CFODrawShape* pTarget = nullptr;
    CFODrawShape* pDown = RunTimeHitShape;
    if (CFODrawHelper::CheckMinMoved(FOPPoint(point.x, point.y), FOPPoint(LastMousePoint.x, LastMousePoint.y),
                                     kRunTimeClickSlop))
        pTarget = pDown;
    else if (pDown && CRect(pDown->GetSnapRect()).PtInRect(lp) && pDown->HitOnIt(lp, pModel->m_nPickDistance))
        pTarget = pDown;
    else
        pTarget = pModel->HitTestRunTime(lp);
    if (DoLButtonUpHitRunTime(pTarget, lp, nFlags))
        return;

    switch (ActionState) {
    case 5: {
        StopMouseCapture();
        CPoint pt = point;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        OnDrawTrackSelect(LastMousePoint);
        CRect rc(PressPoint, pt);
        FODPtoLP(&rc);
        rc.NormalizeRect();
        DoZoomRect(rc);
        if (AutoScrolled) {
            AutoScrolled = FALSE;
            FOPInvalidate(FALSE, FALSE, FALSE);
        }
        ActionState = 3;
        break;
    }
    case 107:
    case 108:
        StopMouseCapture();
        if (!gfxData.m_bContinuePan && !KeepPanArmed) {
            ResetToSelectMode();
        } else {
            ActionState = 106;
            FOSetCursor(28356);
        }
        PanActive = FALSE;
        // A pan that never scrolled was a click.
        if (RunTimePanOffset() == CPoint(0, 0))
            DoEventRunTimePanClick(pTarget);
        break;
    case 122:
    case 124:
        DoFinishAction();
        if (RunTimeAnchorShape)
            InvalidateShape(RunTimeAnchorShape);
        break;
    case 125:
        StopMouseCapture();
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearTracking(&dc);
        }
        EraseGlueSpot();
        DoEndTracking();
        if (RunTimeAnchorShape) {
            CFOMoveExtAnchorAction* pAction =
                new CFOMoveExtAnchorAction(pModel, RunTimeAnchorShape, CPoint(DragOffset.cx, DragOffset.cy));
            if (!pModel->Do(pAction, TRUE))
                delete pAction;
        }
        RestoreSelectionHandles();
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        m_listTrackShapes.RemoveAll();
        break;
    default:
        if (RunPressReleaseFlag) {
            RunPressReleaseFlag = 0;
            RunPressShapeFlag = 0;
            CFODrawShape* pHit = m_pHitShape;
            if (pHit && !IsClassNamed(pHit, kBorderShapes)) {
                // The shape's handlers may change the hit shape.
                pHit->AddRef();
                pHit->SetParentWnd(this);
                DoEventRunTimeClick(pHit);
                RunTimeAnchorShape = nullptr;
                pHit->OnLButtonUp(nFlags, lp);
                InvalidateShape(pHit);
                if (!IsClassNamed(pHit, kListShapes))
                    pHit->DoEventUp();
                pHit->Release();
            }
        }
        break;
    }
}
