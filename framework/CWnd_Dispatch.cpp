// Message dispatch through the message maps, commands, notifications and
// their reflection to the controls that sent them.
#include "framework/CWnd.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "framework/ThreadState.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

CPoint PointOf(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// Learns whether a command is enabled without touching any interface.
class TestCmdUI : public CCmdUI
{
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

} // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (!hdr || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        if (pResult)
            *pResult = lResult;
        return TRUE;
    }

    const bool ctlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), ctlColor ? WM_CTLCOLOR : message);
    if (!e)
        return FALSE;

    const AFX_PMSG_ANY& f = e->pfn;
    UINT sig = static_cast<UINT>(e->nSig);
    if (e->nMessage == 0xC000)
        sig = AfxSig_lwl;
    switch (sig) {
    case AfxSig_lwl:
        lResult = (this->*f.pfn_lwl)(wParam, lParam);
        break;
    case AfxSig_vv:
        (this->*f.pfn_vv)();
        break;
    case AfxSig_bv:
        lResult = (this->*f.pfn_bv)();
        break;
    case AfxSig_wv:
        lResult = static_cast<LRESULT>((this->*f.pfn_wv)());
        break;
    case AfxSig_hv:
        lResult = reinterpret_cast<LRESULT>((this->*f.pfn_hv)());
        break;
    case AfxSig_is:
        lResult = (this->*f.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bs:
        lResult = (this->*f.pfn_bs)(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bD:
        lResult = (this->*f.pfn_bD)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_vwii:
        (this->*f.pfn_vwii)(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
                            static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_vii:
        (this->*f.pfn_vii)(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_vt:
        (this->*f.pfn_vt)(static_cast<UINT_PTR>(wParam));
        break;
    case AfxSig_vwp:
        (this->*f.pfn_vwp)(static_cast<UINT>(wParam), PointOf(lParam));
        break;
    case AfxSig_bwsp:
        lResult = (this->*f.pfn_bwsp)(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), PointOf(lParam));
        break;
    case AfxSig_vwww:
        (this->*f.pfn_vwww)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vW:
        (this->*f.pfn_vW)(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case AfxSig_bWww:
        lResult = (this->*f.pfn_bWww)(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_iWww:
        lResult = (this->*f.pfn_iWww)(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vWp:
        (this->*f.pfn_vWp)(FromHandle(reinterpret_cast<HWND>(wParam)), PointOf(lParam));
        break;
    case AfxSig_hDWw:
        if (!ctlColor)
            return FALSE;
        lResult = reinterpret_cast<LRESULT>((this->*f.pfn_hDWw)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                                 FromHandle(reinterpret_cast<HWND>(lParam)),
                                                                 message - WM_CTLCOLORMSGBOX));
        break;
    case AfxSig_hDw: {
        // Reflected: lParam carries the parent's message; no brush means
        // the parent decides.
        const AFX_CTLCOLOR* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        HBRUSH brush = (this->*f.pfn_hDw)(CDC::FromHandle(ctl->hDC), ctl->nCtlType);
        if (!brush)
            return FALSE;
        lResult = reinterpret_cast<LRESULT>(brush);
        break;
    }
    case AfxSig_vOWNER_DRAW:
        (this->*f.pfn_vOWNER_DRAW)(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vOWNER_MEASURE:
        (this->*f.pfn_vOWNER_MEASURE)(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vDRAW:
        (this->*f.pfn_vDRAW)(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vMEASURE:
        (this->*f.pfn_vMEASURE)(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vwwW:
        (this->*f.pfn_vwwW)(LOWORD(wParam), static_cast<UINT>(static_cast<short>(HIWORD(wParam))),
                            static_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vww:
        (this->*f.pfn_vww)(LOWORD(wParam), static_cast<UINT>(static_cast<short>(HIWORD(wParam))));
        break;
    case AfxSig_bb:
        lResult = (this->*f.pfn_bb)(static_cast<BOOL>(wParam));
        break;
    case AfxSig_vb:
        (this->*f.pfn_vb)(static_cast<BOOL>(wParam));
        break;
    case AfxSig_vbw:
        (this->*f.pfn_vbw)(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case AfxSig_vbh:
        (this->*f.pfn_vbh)(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
        break;
    case AfxSig_vwWb:
        (this->*f.pfn_vwWb)(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        break;
    case AfxSig_lp:
        lResult = (this->*f.pfn_lp)(PointOf(lParam));
        break;
    case AfxSig_vbNC:
        (this->*f.pfn_vbNC)(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_vMwb:
        (this->*f.pfn_vMwb)(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwwh:
        (this->*f.pfn_vwwh)(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        break;
    case AfxSig_lwwM:
        lResult = (this->*f.pfn_lwwM)(LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
        break;
    case AfxSig_vwl:
        (this->*f.pfn_vwl)(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_vwz:
        (this->*f.pfn_vwz)(static_cast<UINT>(wParam), reinterpret_cast<LPCTSTR>(lParam));
        break;
    case AfxSig_vPOS:
        (this->*f.pfn_vPOS)(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_vMMI:
        (this->*f.pfn_vMMI)(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_vwR:
        (this->*f.pfn_vwR)(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vwW:
        (this->*f.pfn_vwW)(static_cast<UINT>(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case AfxSig_viSS:
        (this->*f.pfn_viSS)(static_cast<int>(wParam), reinterpret_cast<LPSTYLESTRUCT>(lParam));
        break;
    case AfxSig_bHELPINFO:
        lResult = (this->*f.pfn_bHELPINFO)(reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_vbWW: {
        HWND activated = reinterpret_cast<HWND>(lParam);
        (this->*f.pfn_vbWW)(activated == m_hWnd, FromHandle(activated), FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    }
    case AfxSig_vDROP:
        (this->*f.pfn_vDROP)(reinterpret_cast<HDROP>(wParam));
        break;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // A menu or accelerator command: one that its update handler
        // disables is not carried out.
        if (nID == 0)
            return FALSE;
        TestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectLastMsg(hdr->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, hdr};
    return OnCmdMsg(static_cast<UINT>(hdr->idFrom), static_cast<int>(MAKELONG(hdr->code, WM_NOTIFY)), &notify, nullptr);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* child = FromHandlePermanent(hWndChild);
    return child ? child->SendChildNotifyLastMsg(pResult) : FALSE;
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& m = mvx::GetThreadState().lastSentMsg;
    return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only the control's own map answers: the qualified calls keep frame
    // and view routing out of it.
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
        int code = HIWORD(wParam);
        if (CCmdTarget::OnCmdMsg(0, static_cast<int>(MAKELONG(code, WM_REFLECT_BASE + WM_COMMAND)), nullptr,
                                 nullptr)) {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
        LRESULT ignored = 0;
        AFX_NOTIFY notify = {pResult ? pResult : &ignored, hdr};
        return CCmdTarget::OnCmdMsg(0, static_cast<int>(MAKELONG(hdr->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify,
                                    nullptr);
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            AFX_CTLCOLOR ctl = {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                                message - WM_CTLCOLORMSGBOX};
            return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), pResult);
        }
        return FALSE;
    }
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    LRESULT result = 0;
    if (pWnd && pWnd->m_hWnd && ReflectLastMsg(pWnd->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU) {
        if (CMenu* menu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem))) {
            menu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectLastMsg(lpDrawItemStruct->hwndItem)) {
        return;
    }
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU) {
        HWND h = ::GetDlgItem(m_hWnd, static_cast<int>(lpMeasureItemStruct->CtlID));
        CWnd* child = h ? FromHandlePermanent(h) : nullptr;
        // A list box asks while it is being created, before it is a child
        // one can find.
        if (!child) {
            CWnd* creating = mvx::GetThreadState().pWndCreating;
            if (creating && creating->m_hWnd && ::GetParent(creating->m_hWnd) == m_hWnd &&
                static_cast<UINT>(::GetDlgCtrlID(creating->m_hWnd)) == lpMeasureItemStruct->CtlID)
                child = creating;
        }
        if (child && child->SendChildNotifyLastMsg())
            return;
    }
    Default();
}

void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && ReflectLastMsg(pScrollBar->m_hWnd))
        return;
    Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && ReflectLastMsg(pScrollBar->m_hWnd))
        return;
    Default();
}
