// The window messages the canvas hosts forward to the canvas unchanged, the
// core message (Ctrl+Shift+F11) and the host cursor.
#include "canvas/CFOPCanvasCore.h"

#include <windowsx.h>

#include "canvas/CFODrawView.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasCmdsRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

const UINT kEditUndo = 57643;
const UINT kEditRedo = 57644;
const UINT kCursorSnap = 29002;
const UINT kCursorNoSnap = 28251;
// The in-place editors' Enter notice.
const UINT kEditNotifyCode = 200;

} // namespace

BOOL CFOPCanvasCore::RouteHostMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT nFlags = UINT(wParam);
    const UINT nChar = UINT(wParam), nRep = LOWORD(lParam), nKeyFlags = HIWORD(lParam);
    int bDone = FALSE;
    LRESULT lResult = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
        bDone = OnFOPLButtonDown(nFlags, pt);
        break;
    case WM_LBUTTONUP:
        bDone = OnFOPLButtonUp(nFlags, pt);
        break;
    case WM_LBUTTONDBLCLK:
        bDone = OnFOPLButtonDblClk(nFlags, pt);
        break;
    case WM_RBUTTONDOWN:
        bDone = OnFOPRButtonDown(nFlags, pt);
        break;
    case WM_RBUTTONUP:
        bDone = OnFOPRButtonUp(nFlags, pt);
        break;
    case WM_RBUTTONDBLCLK:
        bDone = OnFOPRButtonDblClk(nFlags, pt);
        break;
    case WM_MBUTTONDOWN:
        bDone = OnFOPMButtonDown(nFlags, pt);
        break;
    case WM_MBUTTONUP:
        bDone = OnFOPMButtonUp(nFlags, pt);
        break;
    case WM_MBUTTONDBLCLK:
        bDone = OnFOPMButtonDblClk(nFlags, pt);
        break;
    case WM_KEYDOWN:
        bDone = OnFOPKeyDown(nChar, nRep, nKeyFlags);
        break;
    case WM_KEYUP:
        bDone = OnFOPKeyUp(nChar, nRep, nKeyFlags);
        break;
    case WM_CHAR:
        bDone = OnFOPChar(nChar, nRep, nKeyFlags);
        break;
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_SYSKEYUP:
        bDone = DoProcessCtrlKeys(CanvasWnd(), message, nChar, nRep, nKeyFlags);
        break;
    // Reported to the canvas; the default processing follows.
    case WM_SETFOCUS:
        OnFOPSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return FALSE;
    case WM_KILLFOCUS:
        OnFOPKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return FALSE;
    case WM_TIMER:
        OnFOPTimer(UINT_PTR(wParam));
        return FALSE;
    case WM_SYSCOLORCHANGE:
        OnFOPSysColorChange();
        return FALSE;
    case WM_PALETTECHANGED:
        OnFOPPaletteChanged(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return FALSE;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            return FALSE;
        bDone = OnFOPSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), HTCLIENT, HIWORD(lParam));
        lResult = bDone;
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        HBRUSH hBrush = OnFOPCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX);
        if (!hBrush)
            return FALSE;
        lResult = reinterpret_cast<LRESULT>(hBrush);
        bDone = TRUE;
        break;
    }
    case WM_NOTIFY: {
        NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
        if (!pHdr || pHdr->code != kEditNotifyCode || (pHdr->idFrom != 2234 && pHdr->idFrom != 2235))
            return FALSE;
        if (pHdr->idFrom == 2234)
            OnFOPTextEditNotify(pHdr, &lResult);
        else
            OnFOPEditBoxTextNotify(pHdr, &lResult);
        bDone = TRUE;
        break;
    }
    case WM_USER + 1:
        lResult = OnFOPDestroyCalendar(wParam, lParam);
        bDone = TRUE;
        break;
    case FOP_WM_RESET_SELECT:
        lResult = OnFOPResetSelect(wParam, lParam);
        bDone = TRUE;
        break;
    case FOP_WM_COLOR_CHANGE:
        lResult = OnFOPColorChange(wParam, lParam);
        bDone = TRUE;
        break;
    default:
        if (message != FOPGetCoreMessage())
            return FALSE;
        lResult = OnFOPViewCoreMsg(wParam, lParam);
        bDone = TRUE;
        break;
    }
    if (!bDone)
        return FALSE;
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CFOPCanvasCore::PreTranslateHostMessage(MSG* pMsg)
{
    CWnd* pWnd = CanvasWnd();
    if (!pMsg || !pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    if (gfxData.m_bToolTip && CurrentDrawType == 0 && ActionState == 0 && m_wndToolTips.GetSafeHwnd()) {
        if (pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONUP)
            m_wndToolTips.HideTooltip();
        else
            m_wndToolTips.RelayEvent(pMsg);
    }
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_BACK && ::GetKeyState(VK_MENU) < 0) {
        pWnd->PostMessage(WM_COMMAND, bShift ? kEditRedo : kEditUndo, 0);
        return TRUE;
    }
    if (bCtrl && bShift && pMsg->wParam == VK_F11) {
        pWnd->SendMessage(FOPGetCoreMessage(), 0, 0);
        return TRUE;
    }
    if (pMsg->message != WM_KEYDOWN || !bCtrl)
        return FALSE;
    static const struct
    {
        WPARAM nKey;
        UINT nCmd;
    } kKeys[] = {{'A', 57642}, {'C', 57634}, {'D', 41034}, {'F', 41347}, {'H', 41348},
                 {'V', 57637}, {'X', 57635}, {'Y', kEditRedo}, {'Z', kEditUndo}};
    for (const auto& k : kKeys)
        if (pMsg->wParam == k.nKey) {
            pWnd->PostMessage(WM_COMMAND, k.nCmd, 0);
            return TRUE;
        }
    return FALSE;
}

void CFOPCanvasCore::SetHostCursor(HCURSOR hCursor)
{
    if (!hCursor)
        return;
    CurrentCursor = hCursor;
    OnFOPSetCursor(CanvasWnd(), HTCLIENT, 0);
}

void CFOPCanvasCore::OnFOPHostMouseLeave()
{
    MouseLeaveTracking = FALSE;
    MouseLeaveHover = FALSE;
    CWnd* pWnd = CanvasWnd();
    if ((ActionState != 114 && ActionState != 115) || !pWnd || !pWnd->GetSafeHwnd())
        return;
    CPoint pt;
    ::GetCursorPos(&pt);
    pWnd->ScreenToClient(&pt);
    const CRect rcMoving = m_ShapeActorManager.GetMaxRect();
    const int w2 = rcMoving.Width() * 2, h2 = rcMoving.Height() * 2;
    CRect rcClient;
    pWnd->GetClientRect(&rcClient);
    CPoint ptStep = LastMousePoint;
    if (pt.x < rcClient.left)
        ptStep.x -= w2;
    else if (pt.y < rcClient.top)
        ptStep.y -= h2;
    else if (pt.x >= rcClient.right)
        ptStep.x += w2;
    else
        ptStep.y += h2;
    DoShapeMoving(0, ptStep);
    ShapeTrackingInWnd = FALSE;
    MovingUnderAutoScroll = TRUE;
}

// ---- The core message: one step of the point-editing feedback at the
// client origin.

LRESULT CFOPCanvasCore::OnFOPViewCoreMsg(WPARAM, LPARAM)
{
    CFODataModel* pModel = GetCurrentModel();
    CPoint ptTarget(0, 0);
    FODPtoLP(&ptTarget, 1);
    CFODrawShape* pShape = EditSpotShape;
    BOOL bPicked = FALSE;
    if (IsEnablePickNearest() && pShape && pModel) {
        const int nIndex = SpotDragIndex, nCount = pShape->GetSpotCount();
        const BOOL bPrev = nIndex - 1 >= 0 && nIndex - 1 < nCount;
        const BOOL bNext = nIndex + 1 >= 0 && nIndex + 1 < nCount;
        CPoint ptFound = ptTarget;
        if (bPrev || bNext) {
            const CPoint ptPrev = bPrev ? pShape->GetPointAt(nIndex - 1) : pShape->GetPointAt(nIndex + 1);
            const CPoint ptNext = bNext ? pShape->GetPointAt(nIndex + 1) : ptPrev;
            bPicked = PickNearestPointNew2(ptPrev, ptNext, ptFound, ptTarget);
        }
        if (!bPicked)
            bPicked = pModel->PickNearestPoint(m_listSelectShapes, ptFound, ptTarget, TRUE);
        if (bPicked) {
            ptTarget = ptFound;
            FOSetCursor(kCursorSnap);
            MoveGlueMark(ptTarget, TRUE);
        } else {
            MoveGlueMark(GlueSpotMark, FALSE);
            FOSetCursor(kCursorNoSnap);
        }
    } else {
        FOSetCursor(kCursorNoSnap);
    }
    if (!bPicked && pModel && pModel->IsSnapToGrid())
        ptTarget = FindCloseGridPoint(ptTarget);

    CRect rcMoving(0, 0, 0, 0);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        if (m_pHorzRuler)
            m_pHorzRuler->PutPropIntValue(1718, 1001);
        DoClearTracking(&dc);
        if (pShape) {
            const CPoint ptOffset = ptTarget - PressLogPoint;
            if (dynamic_cast<CFOLinkShape*>(pShape))
                m_ShapeActorManager.When_TrackLinkPoint(&dc, ptTarget, SpotDragIndex, ptOffset, ptTarget);
            else
                m_ShapeActorManager.When_TrackPoint(&dc, ptTarget, SpotDragIndex, ptOffset, ptTarget);
        }
        rcMoving = m_ShapeActorManager.GetMaxRect();
        CRect rcClient = rcMoving;
        DocToClient(rcClient);
        DoDrawRulerTrackingRect(rcClient);
    }
    if (pModel) {
        if (CFOFormProperties* pForm = pModel->GetDefaultProperty()) {
            pForm->ReleaseBrushObject();
            pForm->SetBkColor(RGB(0, 0, 0));
            pModel->OnModelPropertyChange(2050, pForm);
        }
    }
    ChangeShapesTopLeftString(rcMoving.left, rcMoving.top);
    ChangeShapesSizeString(0, rcMoving.Height(), rcMoving.Width());
    LastTrackOffset = CSize(ptTarget.x - PressLogPoint.x, ptTarget.y - PressLogPoint.y);
    return 1;
}
