// Scrolling: the bounded view movement, line and page steps, the hosts'
// unbounded positioning, scroll bar positions, centring and the animated
// glide of timer 9433.
#include "canvas/CFOPCanvasCore.h"

#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"

#include <cmath>

namespace {

const UINT_PTR kAnimationTimer = 9433;

HWND CanvasHwnd(const CFOPCanvasCore& c)
{
    CWnd* pWnd = c.CanvasWnd();
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

} // namespace

CPoint CFOPCanvasCore::MoveLogOrigin(int dx, int dy)
{
    if (dx || dy)
        SetLogOrigin(m_ptLogOrigin.x + dx, m_ptLogOrigin.y + dy);
    return m_ptLogOrigin;
}

CRect CFOPCanvasCore::MoveView2(int dx, int dy)
{
    const CRect b = GetLogBounds();
    CSize o = GetCanvasOriginOffset();
    FODPtoLP(&o);
    const CSize vs = GetVirtualSize();
    const CPoint vo = GetVirtualOrigin();
    const CRect limit(vo.x, vo.y, vo.x + vs.cx + o.cx, vo.y + vs.cy + o.cy);
    // The top and left limits come last: a view larger than the box shows
    // the page's top-left corner.
    if (b.bottom + dy > limit.bottom)
        dy = limit.bottom - b.bottom;
    if (b.top + dy < vo.y)
        dy = vo.y - b.top;
    if (b.right + dx > limit.right)
        dx = limit.right - b.right;
    if (b.left + dx < vo.x)
        dx = vo.x - b.left;
    MoveLogOrigin(dx, dy);
    return GetLogBounds();
}

CRect CFOPCanvasCore::MoveView(int dx, int dy)
{
    const CRect rc = MoveView2(dx, dy);
    MappingChanged = 0;
    UpdateScrollBarSize();
    UpdateScrollBarPos();
    if (!IsLockUpdate())
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(m_pCanvasWnd), 0);
    return rc;
}

namespace {

// One line or page step of the bar's direction; sign -1 up, 1 down.
void StepView(CFOPCanvasCore& c, int nBar, int nSign, BOOL bPage)
{
    const CSize s = c.GetLogSize();
    if (nBar == 0)
        c.MoveView(nSign * (bPage ? s.cx : s.cx / 45), 0);
    else if (nBar == 1)
        c.MoveView(0, nSign * (bPage ? s.cy : s.cy / 25));
    c.FOPInvalidate(0, 1, TRUE);
}

} // namespace

void CFOPCanvasCore::MoveViewLineUp(int nBar)
{
    StepView(*this, nBar, -1, FALSE);
}

void CFOPCanvasCore::MoveViewLineDown(int nBar)
{
    StepView(*this, nBar, 1, FALSE);
}

void CFOPCanvasCore::MoveViewPageUp(int nBar)
{
    StepView(*this, nBar, -1, TRUE);
}

void CFOPCanvasCore::MoveViewPageDown(int nBar)
{
    StepView(*this, nBar, 1, TRUE);
}

void CFOPCanvasCore::DoMoveView(CPoint ptScroll)
{
    SIZE sz = {ptScroll.x, ptScroll.y};
    FODPtoLP(&sz);
    SetLogOrigin(sz.cx, sz.cy);
    MappingChanged = 0;
    FOPInvalidate(0, 0, TRUE);
    if (!IsLockUpdate())
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(m_pCanvasWnd), 0);
}

void CFOPCanvasCore::UpdateScrollBarPos()
{
    const HWND hWnd = CanvasHwnd(*this);
    if (!hWnd)
        return;
    SIZE sz = {m_ptLogOrigin.x, m_ptLogOrigin.y};
    FOLPtoDP(&sz);
    ::SetScrollPos(hWnd, SB_HORZ, sz.cx, TRUE);
    ::SetScrollPos(hWnd, SB_VERT, sz.cy, TRUE);
}

void CFOPCanvasCore::SetLogCenter(int x, int y)
{
    FinishAllBox(0, CPoint(0, 0));
    const CSize s = GetLogSize();
    const CPoint d(x - s.cx / 2 - m_ptLogOrigin.x, y - s.cy / 2 - m_ptLogOrigin.y);
    if (d == CPoint(0, 0))
        return;
    MoveView(d.x, d.y);
    FOPInvalidate(0, 1, TRUE);
}

// ---- The glide

void CFOPCanvasCore::DoAnimateMove(const CRect& rcTarget, const int& bZoom, const int& nSteps, const int& nInterval)
{
    if (nSteps < 1)
        return;
    AnimationDistance = 0.0;
    m_bAnimateZoom = bZoom;
    AnimationStartCenter = GetLogCenter();
    AnimationEndCenter = CPoint((rcTarget.left + rcTarget.right) / 2, (rcTarget.top + rcTarget.bottom) / 2);
    AnimationSteps = nSteps;
    AnimationStep = 0;
    AnimationStepLength = CFODrawHelper::Distance(AnimationStartCenter, AnimationEndCenter) / nSteps;
    double fx, fy;
    GetEndZoomValue(rcTarget, fx, fy);
    AnimationStartZoomX = m_dZoomXScale;
    AnimationStartZoomY = m_dZoomYScale;
    AnimationZoomStepX = (fx - AnimationStartZoomX) / nSteps;
    AnimationZoomStepY = (fy - AnimationStartZoomY) / nSteps;
    if (std::fabs(fx - AnimationStartZoomX) < 0.00001 || std::fabs(fy - AnimationStartZoomY) < 0.00001)
        m_bAnimateZoom = FALSE;
    const HWND hWnd = CanvasHwnd(*this);
    if (AnimationTimer && hWnd)
        ::KillTimer(hWnd, kAnimationTimer);
    AnimationTimer = hWnd && ::SetTimer(hWnd, kAnimationTimer, UINT(nInterval), nullptr) != 0;
}

// ---- Queries

int CFOPCanvasCore::IsCusorInView()
{
    const HWND hWnd = CanvasHwnd(*this);
    POINT pt;
    if (!hWnd || !::GetCursorPos(&pt) || ::WindowFromPoint(pt) != hWnd)
        return FALSE;
    ::ScreenToClient(hWnd, &pt);
    CRect rc;
    GetTrueClientRectangle(rc);
    return rc.PtInRect(pt);
}

int CFOPCanvasCore::IsAllLinesNew()
{
    if (m_listSelectShapes.IsEmpty())
        return FALSE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (BePointEditShape(pShape) || BeFreeLineShape(pShape) || BeArc2Shape(pShape) || BeBezierLineShape(pShape))
            continue;
        CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(pShape);
        if (!pPath || !pPath->IsLine())
            return FALSE;
    }
    return TRUE;
}
