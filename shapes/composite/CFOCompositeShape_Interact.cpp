// Mouse, key and timer behaviour of the composite. Its switches pick one
// of: push button (pressed state while held), two-status switch (toggles on
// release), container (events reach the children under the pointer), value
// drag (the pointer sets the value) and animation (one state per tick).
// State 0 is the normal state, state 1 the pressed or "on" state.
#include "shapes/composite/CFOCompositeShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArray.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/composite/FOCompositeStateIds.h"
#include "shapes/core/FO_VALUE.h"

#include <cmath>

using namespace FOComposite;
namespace FOCompInteract {}
using namespace FOCompInteract;

namespace FOCompInteract {

struct StateNames
{
    CArray<FOP_STATE, FOP_STATE> list;
    explicit StateNames(CFODrawShape& shape) { shape.GetStateListEx(&list); }
    int Count() const { return int(list.GetSize()); }
    CString Name(int i) const { return i >= 0 && i < Count() ? list[i].m_strState : CString(); }
};

// One of the mouse handlers of a shape.
typedef void (CFODrawShape::*MouseHandler)(UINT, CPoint);

BOOL PassToChildren(CFOCompositeShape& comp, CFOShapeList& children, MouseHandler handler, UINT nFlags,
                    const CPoint& point);

} // namespace FOCompInteract

// Gives the event to every visible child under the point, top-most first;
// FALSE when none took it.
BOOL FOCompInteract::PassToChildren(CFOCompositeShape& comp, CFOShapeList& children, MouseHandler handler, UINT nFlags,
                           const CPoint& point)
{
    if (!comp.IsAllowHitChild() || children.IsEmpty())
        return FALSE;
    const int nTolerance = comp.GetSnapLen();
    BOOL bTaken = FALSE;
    for (POSITION pos = children.GetTailPosition(); pos;) {
        CFODrawShape* p = children.GetPrev(pos);
        if (!p || !p->IsVisible() || !PtIn(CRect(p->GetBoundRect()), point) || !p->HitOnIt(point, nTolerance))
            continue;
        (p->*handler)(nFlags, point);
        bTaken = TRUE;
    }
    return bTaken;
}

void CFOCompositeShape::SetShapeCursorNow()
{
    if (m_hCursor)
        ::SetCursor(m_hCursor);
}

void CFOCompositeShape::RedrawAround(const CRect& rcOld)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcOld, CRect(GetBoundRect())));
}

// Shows the state with its value when it is not the current one.
void CFOCompositeShape::ShowState(const CString& strState, double dValue)
{
    if (CFODrawHelper::IsTwoStringEq(GetStateType(), strState))
        return;
    const CRect rcOld(GetBoundRect());
    SetStateType(strState);
    SetSimpleValue(dValue);
    RedrawAround(rcOld);
}

// ---- handlers

void CFOCompositeShape::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    for (POSITION pos = m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetPrev(pos);
        if (p && p->IsVisible())
            p->OnChar(nChar, nRepCnt, nFlags);
    }
    SetShapeCursorNow();
}

void CFOCompositeShape::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (HandleTwoButton(point))
        return;
    if (HandleTwoStatus(point)) {
        CFODrawShape::OnLButtonDown(nFlags, point);
        return;
    }
    if (!IsAllowHitChild()) {
        if (!HandleDragLButtonDown(point))
            CFODrawShape::OnLButtonDown(nFlags, point);
        return;
    }
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnLButtonDown, nFlags, point))
        CFODrawShape::OnLButtonDown(nFlags, point);
}

void CFOCompositeShape::OnMouseMove(UINT nFlags, CPoint point)
{
    if (DoButtonMouseMove(point))
        return;
    if (DoMMoveStatus(point)) {
        SetShapeCursorNow();
        return;
    }
    if (!IsAllowHitChild()) {
        if (!HandlDragMouseMove(point))
            SetShapeCursorNow();
        return;
    }
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnMouseMove, nFlags, point))
        SetShapeCursorNow();
}

void CFOCompositeShape::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (ReadBool(kPropTwoButtonClick, FALSE)) {
        ButtonRelease();
        return;
    }
    if (ReadBool(kPropWithTwoStatus, TRUE)) {
        if (StatusToggle())
            CFODrawShape::OnLButtonDown(nFlags, point);
        else if (HandleDragLButtonUp(point))
            SetShapeCursorNow();
        return;
    }
    if (!IsAllowHitChild()) {
        HandleDragLButtonUp(point);
        SetShapeCursorNow();
        return;
    }
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnLButtonUp, nFlags, point))
        SetShapeCursorNow();
}

void CFOCompositeShape::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnLButtonDblClk, nFlags, point))
        CFODrawShape::OnLButtonDblClk(nFlags, point);
}

void CFOCompositeShape::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnRButtonDown, nFlags, point))
        CFODrawShape::OnRButtonDown(nFlags, point);
}

void CFOCompositeShape::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnRButtonDblClk, nFlags, point))
        CFODrawShape::OnRButtonDblClk(nFlags, point);
}

void CFOCompositeShape::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!PassToChildren(*this, m_listComp, &CFODrawShape::OnRButtonUp, nFlags, point))
        CFODrawShape::OnRButtonUp(nFlags, point);
}

void CFOCompositeShape::OnCancelMode()
{
    if (!ReadBool(kPropTwoButtonClick, FALSE) || (!m_bPointerInside && !m_bButtonHeld))
        return;
    m_bPointerInside = FALSE;
    m_bButtonHeld = FALSE;
    UpdateControl();
}

// ---- push button

BOOL CFOCompositeShape::HandleTwoButton(const CPoint&)
{
    if (!ReadBool(kPropTwoButtonClick, FALSE))
        return FALSE;
    m_bPointerInside = TRUE;
    m_bButtonHeld = TRUE;
    const StateNames states(*this);
    if (states.Count() < 2)
        return FALSE;
    ShowState(states.Name(1), 1.0);
    return TRUE;
}

BOOL CFOCompositeShape::DoButtonMouseMove(const CPoint& point)
{
    if (!ReadBool(kPropTwoButtonClick, FALSE))
        return FALSE;
    const BOOL bInside = CRect(GetSnapRect()).PtInRect(point);
    if (m_bButtonHeld && bInside != m_bPointerInside) {
        m_bPointerInside = bInside;
        const StateNames states(*this);
        if (m_bButtonFeedback && states.Count() >= 2)
            ShowState(states.Name(bInside ? 1 : 0), bInside ? 1.0 : 0.0);
    }
    return TRUE;
}

void CFOCompositeShape::ButtonRelease()
{
    m_bPointerInside = FALSE;
    m_bButtonHeld = FALSE;
    const StateNames states(*this);
    if (states.Count() < 2)
        return;
    if (!CFODrawHelper::IsTwoStringEq(GetStateType(), states.Name(0))) {
        const CRect rcOld(GetBoundRect());
        SetStateType(states.Name(0));
        SetSimpleValue(0.0);
        RedrawAround(rcOld);
    }
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoButtonClickEvent(this, 0);
}

BOOL CFOCompositeShape::DoButtonLButtonUp(const CPoint&)
{
    if (!ReadBool(kPropTwoButtonClick, FALSE))
        return FALSE;
    ButtonRelease();
    return TRUE;
}

// ---- two-status switch

BOOL CFOCompositeShape::HandleTwoStatus(const CPoint&)
{
    return ReadBool(kPropWithTwoStatus, TRUE) && StateNames(*this).Count() >= 2;
}

BOOL CFOCompositeShape::DoMMoveStatus(const CPoint& point)
{
    return HandleTwoStatus(point);
}

BOOL CFOCompositeShape::StatusToggle()
{
    const StateNames states(*this);
    if (states.Count() < 2)
        return FALSE;
    const BOOL bNormal = CFODrawHelper::IsTwoStringEq(GetStateType(), states.Name(0));
    const CString strTarget = states.Name(bNormal ? 1 : 0);
    const double dValue = bNormal ? 1.0 : 0.0;
    const CRect rcOld(GetBoundRect());
    SetStateType(strTarget);
    SetSimpleValue(dValue);
    if (CFOPCanvasCore* pCanvas = GetParentWnd()) {
        pCanvas->DoButtonClickEvent(this, int(dValue));
        pCanvas->DoEventDragSlider(this, dValue);
    }
    RedrawAround(rcOld);
    return TRUE;
}

BOOL CFOCompositeShape::DoStatusLButtonUp(const CPoint&)
{
    if (!ReadBool(kPropWithTwoStatus, TRUE))
        return FALSE;
    return StatusToggle();
}

// ---- value drag

void CFOCompositeShape::SetSimpleValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    double d = dValue;
    if (!m_nDragFlag) {
        const double dMin = GetMinValue(), dMax = GetMaxValue();
        if (d < dMin)
            d = dMin;
        if (d > dMax)
            d = dMax;
    }
    m_dCurrentValue = d;
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventDragSlider(this, m_dCurrentValue);
}

BOOL CFOCompositeShape::HandleDragLButtonDown(const CPoint& point)
{
    if (!ReadBool(kPropEnableDrag, TRUE) || !gfxData.m_bAutoAnimation || !ReadBool(kPropValueDrag, FALSE))
        return FALSE;
    if (m_nPointCount <= 0 || !m_lpShapePoints)
        return FALSE;
    CFOArea area;
    area.BuildArea(m_lpShapePoints, m_nPointCount, CFOArea::ClosedPolygon);
    if (!area.PickInArea(point, 10))
        return FALSE;
    m_nDragFlag = TRUE;
    return TRUE;
}

BOOL CFOCompositeShape::DragValueTo(const CPoint& point)
{
    const double lo = GetMinValue(), hi = GetMaxValue();
    double v = GetValueAtPoint(FOPFloat(double(point.x), double(point.y)));
    if (v < lo)
        v = lo;
    if (v > hi) {
        v = hi;
    } else if (v != lo && v != hi && ReadBool(kPropEnableStep, FALSE)) {
        const double step = ReadDouble(kPropStepValue, 1.0);
        if (step > 0)
            v = std::trunc(v / step) * step;
    }
    if (std::trunc(v) == m_dCurrentValue)
        return FALSE;
    SetSimpleValue(v);
    return TRUE;
}

BOOL CFOCompositeShape::HandlDragMouseMove(const CPoint& point)
{
    return m_nDragFlag ? DragValueTo(point) : FALSE;
}

BOOL CFOCompositeShape::HandleDragLButtonUp(const CPoint& point)
{
    m_nDragFlag = FALSE;
    if (!ReadBool(kPropEnableDrag, TRUE))
        return FALSE;
    return DragValueTo(point);
}

// ---- animation

void CFOCompositeShape::SetTimerSpeed(const int& nMilliseconds)
{
    m_nTimerSpeed = nMilliseconds;
    if (m_nTimerEventId != -1) {
        UnregisterTimerEvent(m_nTimerEventId);
        m_nTimerEventId = -1;
    }
    if (ReadBool(kPropAutoStart, FALSE))
        DoStartTimer();
}

BOOL CFOCompositeShape::PositionCorrect()
{
    CRect rc(GetDrawRect());
    rc.DeflateRect(1, 1);
    return rc.Width() >= 20 || rc.Height() >= 20;
}

void CFOCompositeShape::DoStartTimer()
{
    CFODataModel* pModel = GetModel();
    if (!pModel || ReadBool(kPropTwoButtonClick, FALSE))
        return;
    if (!ReadBool(kPropWithTwoStatus, TRUE) && !ReadBool(kPropCycleAnimate, FALSE))
        return;
    if (InDesignForm(pModel)) {
        if (m_nTimerEventId != -1) {
            UnregisterTimerEvent(m_nTimerEventId);
            m_nTimerEventId = -1;
            UpdateComp();
            UpdateControl();
        }
        return;
    }
    if (StateNames(*this).Count() < 2)
        return;
    if (m_nTimerEventId > 0) {
        if (!PositionCorrect()) {
            UnregisterTimerEvent(m_nTimerEventId);
            m_nTimerEventId = -1;
        }
    } else if (PositionCorrect()) {
        m_nTimerEventId = RegisterTimerEvent(this, m_nTimerSpeed);
    }
}

void CFOCompositeShape::OnTimer(UINT nIDEvent)
{
    if (StateNames(*this).Count() < 2 || int(nIDEvent) != m_nTimerEventId)
        return;
    DoAnimate();
    UnregisterTimerEvent(m_nTimerEventId);
    m_nTimerEventId = RegisterTimerEvent(this, m_nTimerSpeed);
    UpdateControl();
}

int CFOCompositeShape::DoAnimate()
{
    const StateNames states(*this);
    if (states.Count() < 2 || m_nTimerSpeed == 0)
        return FALSE;
    m_nAnimateStep++;
    if (m_nAnimateStep >= states.Count())
        m_nAnimateStep = 0;
    const CString strName = states.Name(m_nAnimateStep);
    if (!strName.IsEmpty())
        SetStateType(strName);
    return TRUE;
}

BOOL CFOCompositeShape::DoCycleAnimate()
{
    if (ReadBool(kPropTwoButtonClick, FALSE))
        return FALSE;
    if (ReadBool(kPropWithTwoStatus, TRUE))
        return TRUE;
    const StateNames states(*this);
    if (!ReadBool(kPropCycleAnimate, FALSE) || states.Count() != 2)
        return FALSE;
    const BOOL bFirst = CFODrawHelper::IsTwoStringEq(GetStateType(), states.Name(0));
    SetStateType(states.Name(bFirst ? 1 : 0));
    return TRUE;
}
