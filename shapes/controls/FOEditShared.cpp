#include "shapes/controls/FOEditShared.h"

#include "canvas/CFOPCanvasCore.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const int kPropMultiLine = 1503;
const UINT kNotifyEnter = 200;

} // namespace

BOOL FOIsKeyDown(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0;
}

BOOL FOOfferKeyToCanvas(CFODrawShape* pShape, CWnd* pCtrl, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CFOPCanvasCore* pCanvas = pShape ? pShape->GetParentWnd() : nullptr;
    return pCanvas && pCanvas->DoProcessCtrlKeys(pCtrl, nMessage, nChar, nRepCnt, nFlags);
}

BOOL FOIsSingleLineShape(const CFODrawShape* pShape)
{
    int bMulti = TRUE;
    return pShape && pShape->GetPropBoolValue(bMulti, kPropMultiLine) && !bMulti;
}

HWND FOGetNotifyTarget(HWND hWnd)
{
    HWND hTarget = ::GetWindow(hWnd, GW_OWNER);
    return hTarget ? hTarget : ::GetParent(hWnd);
}

void FONotifyEnter(HWND hWnd)
{
    if (!hWnd)
        return;
    NMHDR hdr;
    hdr.hwndFrom = hWnd;
    hdr.idFrom = UINT_PTR(::GetDlgCtrlID(hWnd));
    hdr.code = kNotifyEnter;
    if (HWND hTarget = FOGetNotifyTarget(hWnd))
        ::SendMessageA(hTarget, WM_NOTIFY, WPARAM(hdr.idFrom), reinterpret_cast<LPARAM>(&hdr));
}

void FOHideControlWnd(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd() || !pWnd->IsWindowVisible())
        return;
    pWnd->HideCaret();
    pWnd->MoveWindow(0, 0, 0, 0, FALSE);
    pWnd->ShowWindow(SW_HIDE);
}

FOPRect FOGetDropButtonRect(const FOPRect& rcControl)
{
    const RECT rcArea = {rcControl.right - 21, rcControl.top + 1, rcControl.right, rcControl.bottom};
    const RECT rcWhole = rcControl;
    RECT rc;
    ::IntersectRect(&rc, &rcWhole, &rcArea);
    if (rc.bottom - rc.top < (rcControl.bottom - rcControl.top) - 2)
        ::OffsetRect(&rc, 0, 1);
    return FOPRect(rc);
}
