// The canvas window's timers: auto-scrolling while a drag stays near the
// edge (9092), the view glide (9433) and the timers shapes register (13111
// upward), plus the redraw and erase of the feedback of the current state
// that an auto-scroll step needs around its repaint.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/FOPMsgHandleTool.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const UINT_PTR AskAutoScrollTimer = 9092;
const UINT_PTR AskAnimateTimer = 9433;
const UINT AskAutoScrollPeriod = 80;
// The margin along each edge, and the step of one scroll, in pixels.
const int AskAutoScrollZone = 20;
const int AskAutoScrollStep = 20;

// One flag for the whole library: a tick that arrives while a step pumps
// messages must not start a second step.
BOOL Asg_bInScrollStep = FALSE;

HWND AsHostWindow(const CFOPCanvasCore& c)
{
    CWnd* pWnd = c.CanvasWnd();
    const HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    return h && ::IsWindow(h) ? h : nullptr;
}

} // namespace

// ---- Starting and stopping

BOOL CFOPCanvasCore::StartAutoTimer()
{
    const HWND h = AsHostWindow(*this);
    const BOOL bSet = h && ::SetTimer(h, AskAutoScrollTimer, AskAutoScrollPeriod, nullptr) != 0;
    m_nAutoScrollTimer = 1;
    // The snap mark would be left behind by the scroll.
    if (GlueSpotShown) {
        EraseGlueSpot();
        GlueSnapInfo = FOPGlueSnapInfo();
    }
    return bSet;
}

BOOL CFOPCanvasCore::StartDragAutoTimer()
{
    const HWND h = AsHostWindow(*this);
    return h && ::SetTimer(h, AskAutoScrollTimer, AskAutoScrollPeriod, nullptr) != 0;
}

BOOL CFOPCanvasCore::StopAutoTimer()
{
    const HWND h = AsHostWindow(*this);
    if (!h || !::KillTimer(h, AskAutoScrollTimer))
        return FALSE;
    m_nAutoScrollTimer = 0;
    return TRUE;
}

BOOL CFOPCanvasCore::DoHitAutoScroll(const CPoint& ptDevice)
{
    if (!gfxData.m_bAutoScrolling)
        return FALSE;
    const CRect rc = GetContainerBounds();
    if (!rc.PtInRect(ptDevice))
        return FALSE;
    return ptDevice.x <= rc.left + AskAutoScrollZone || ptDevice.x >= rc.right - AskAutoScrollZone ||
           ptDevice.y <= rc.top + AskAutoScrollZone || ptDevice.y >= rc.bottom - AskAutoScrollZone;
}

// ---- One step

BOOL CFOPCanvasCore::DoScrollMove(const CPoint& point, CSize& szScroll)
{
    if (::GetKeyState(VK_MENU) < 0) {
        StopAutoTimer();
        return FALSE;
    }
    szScroll = CSize(0, 0);
    const CRect rc = GetContainerBounds();
    if (!rc.PtInRect(point))
        return FALSE;
    int dx = 0, dy = 0;
    if (point.x <= rc.left + AskAutoScrollZone)
        dx = -AskAutoScrollStep;
    else if (point.x >= rc.right - AskAutoScrollZone)
        dx = AskAutoScrollStep;
    if (point.y <= rc.top + AskAutoScrollZone)
        dy = -AskAutoScrollStep;
    else if (point.y >= rc.bottom - AskAutoScrollZone)
        dy = AskAutoScrollStep;
    if (dx == 0 && dy == 0)
        return FALSE;
    if (AsHostWindow(*this)) {
        CFOWndDC dc(this, 1);
        DoClearMovingTracking(&dc);
        m_ShapeActorManager.When_MoveShapes(&dc, 0, 0, CPoint(0, 0));
    }
    const CRect rcBefore = GetLogBounds();
    dy *= GetCanvasAxisDirection();
    const CRect rcAfter = MoveView(dx, dy);
    szScroll = CSize(dx, dy);
    return rcAfter != rcBefore;
}

// ---- The timer message

void CFOPCanvasCore::OnFOPTimer(UINT_PTR nIDEvent)
{
    if (m_pCurrentModel)
        m_pCurrentModel->SetActiveObserver(this);

    if (nIDEvent == AskAnimateTimer) {
        AnimationDistance += AnimationStepLength;
        double D = CFODrawHelper::Distance(AnimationStartCenter, AnimationEndCenter);
        if (D < 1.0 && D > -1.0)
            D = 1.0;
        double cx, cy, fx, fy;
        if (AnimationStep < AnimationSteps) {
            fx = AnimationStartZoomX + AnimationStep * AnimationZoomStepX;
            fy = AnimationStartZoomY + AnimationStep * AnimationZoomStepY;
            cx = AnimationStartCenter.x + (AnimationEndCenter.x - AnimationStartCenter.x) * AnimationDistance / D;
            cy = AnimationStartCenter.y + (AnimationEndCenter.y - AnimationStartCenter.y) * AnimationDistance / D;
        } else {
            fx = AnimationStartZoomX + AnimationSteps * AnimationZoomStepX;
            fy = AnimationStartZoomY + AnimationSteps * AnimationZoomStepY;
            cx = AnimationEndCenter.x;
            cy = AnimationEndCenter.y;
            if (const HWND h = AsHostWindow(*this))
                ::KillTimer(h, AskAnimateTimer);
            AnimationDistance = 0.0;
            AnimationTimer = 0;
        }
        if (m_bAnimateZoom)
            SetLogZoomValue(fx, fy);
        SetLogCenter(CFODrawHelper::RoundValue(cx), CFODrawHelper::RoundValue(cy));
        AnimationStep++;
    }

    if (!m_listPlugins.IsEmpty() && PluginTimer(nIDEvent))
        return;

    if (!Asg_bInScrollStep && nIDEvent == AskAutoScrollTimer) {
        Asg_bInScrollStep = TRUE;
        CSize szScroll(0, 0);
        if (DoScrollMove(LastMovePoint, szScroll)) {
            UpdateTrackState();
            CPoint pt = PressLogPoint;
            FOLPtoDP(&pt, 1);
            PressPoint = pt;
            if (AsHostWindow(*this)) {
                CFOWndDC dc(this, 1);
                CSize szLog = szScroll;
                FODPtoLP(&szLog);
                DragOffset += szLog;
                FOPInvalidate(FALSE, TRUE, TRUE);
                if (szLog != CSize(0, 0))
                    AutoScrolled = TRUE;
            }
            DrawTrackState();
        }
        Asg_bInScrollStep = FALSE;
    }

    DoTimerEvent(nIDEvent);
}

// ---- Timers of shapes

int CFOPCanvasCore::RegisterTimerEvent(CFODrawShape* pShape, int nElapse)
{
    const int nId = m_nNextTimerId;
    if (const HWND h = AsHostWindow(*this))
        ::SetTimer(h, UINT_PTR(nId), UINT(nElapse > 0 ? nElapse : 0), nullptr);
    m_mapTimerEvents.SetAt(nId, pShape);
    m_nNextTimerId++;
    return nId;
}

void CFOPCanvasCore::UnregisterTimerEvent(int nTimerId)
{
    CFODrawShape* pShape = nullptr;
    if (!m_mapTimerEvents.Lookup(nTimerId, pShape))
        return;
    if (const HWND h = AsHostWindow(*this))
        ::KillTimer(h, UINT_PTR(nTimerId));
    m_mapTimerEvents.RemoveKey(nTimerId);
    if (m_mapTimerEvents.IsEmpty())
        m_mapTimerEvents.RemoveAll();
}

void CFOPCanvasCore::DoTimerEvent(UINT_PTR nIDEvent)
{
    if (nIDEvent == AskAutoScrollTimer || nIDEvent == AskAnimateTimer)
        return;
    CFODrawShape* pShape = nullptr;
    if (!m_mapTimerEvents.Lookup(int(nIDEvent), pShape) || !pShape)
        return;
    pShape->OnTimer(UINT(nIDEvent));
    pShape->OnFlashTimer(UINT(nIDEvent));
}

// ---- Feedback of the current state

// Each state whose move step may auto-scroll is drawn by the drawer that
// step uses, so that the erase before the scroll meets its own figure.
void CFOPCanvasCore::DrawTrackStateFeedback(BOOL bDraw)
{
    const CPoint p = LastMousePoint;
    switch (ActionState) {
    case 2:
    case 5:
        OnDrawTrackSelect(p);
        break;
    case 25:
    case 53:
        OnDrawTrackRect(p);
        break;
    case 50:
        OnDrawTrackRoundRect(p);
        break;
    case 20:
        OnDrawTrackEllipse(p);
        break;
    case 34:
        OnDrawMoveHorzTrackHelpLine(p);
        break;
    case 39:
        DoMoveMirrorLine(p);
        break;
    case 42:
        DoMoveMirrorPoint(p);
        break;
    case 45:
        OnDrawMoveVertTrackHelpLine(p);
        break;
    case 56:
        OnDrawTrackLine(p);
        break;
    case 59:
        OnDrawTrackDimLine(p);
        break;
    case 62:
        OnDrawTrackCapLine(p);
        break;
    case 65:
        OnDrawTrackArcLine(p);
        break;
    case 68:
    case 70:
    case 72:
        OnDrawTrackArc2(p);
        break;
    case 75:
    case 77:
    case 79:
        OnDrawTrackPie(p);
        break;
    case 82:
    case 84:
    case 86:
        OnDrawTrackChord(p);
        break;
    case 89:
        OnDrawBezierTrackLine(p);
        break;
    case 102:
        OnDrawTrackBezier(p);
        break;
    case 105:
        OnDrawTrackCloseBezier(p);
        break;
    case 96:
        OnDrawTrackPolyLine(p);
        break;
    case 99:
        OnDrawTrackPolygon(p);
        break;
    case 111:
        OnDrawTrackLinkLine(p, UINT(CurrentDrawType));
        break;
    case 145:
        OnDrawTrackOnlyDrop(p);
        DropFeedbackFirstDraw = 0;
        break;
    case 148:
        OnDrawTrackVertTableLine(p);
        break;
    case 150:
        OnDrawTrackHorzTableLine(p);
        break;
    case 152:
        OnDrawTrackTable(p);
        break;
    case 159:
        OnDrawTrackSplineLine(p);
        break;
    case 161:
    case 163:
        OnDrawTrackSplineLine2(p);
        break;
    default:
        if (AsHostWindow(*this)) {
            CFOWndDC dc(this, 1);
            if (bDraw)
                DoDrawTracking(&dc);
            else
                DoClearTracking(&dc);
        }
        break;
    }
}

void CFOPCanvasCore::DrawTrackState()
{
    DrawTrackStateFeedback(TRUE);
}

void CFOPCanvasCore::UpdateTrackState()
{
    DrawTrackStateFeedback(FALSE);
}

void CFOPCanvasCore::DoDrawTracking(CDC* pDC)
{
    if (!pDC || !AsHostWindow(*this))
        return;
    if (IsRulerVisible() && RulerMarkShown) {
        CFOWndDC dc(this, 0);
        DrawRulerShapeRect(&dc, RulerShapeRect);
        RulerMarkShown = FALSE;
    }
    // The rubber lines stay inside the drawing area (device units).
    CRgn rgn;
    const CRect rc = GetContainerBounds();
    rgn.CreateRectRgn(rc.left, rc.top, rc.right, rc.bottom);
    const int nSaved = pDC->SaveDC();
    pDC->SelectClipRgn(&rgn);
    m_ShapeActorManager.OnDrawRubberLine(pDC);
    pDC->RestoreDC(nSaved);
    rgn.DeleteObject();
}
