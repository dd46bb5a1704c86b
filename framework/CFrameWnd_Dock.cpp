// Docking of the frame: its dock bars, floating frames and bar list.
#include "framework/CFrameWnd.h"

#include "framework/CDockBar.h"
#include "framework/CDockContext.h"
#include "framework/CMiniDockFrameWnd.h"
#include "resources/FrameworkRes.h"

const DWORD CFrameWnd::dwDockBarMap[4][2] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT},
};

namespace {

// hWnd is hParent or lies below it by parent or owner.
BOOL IsDescendant(HWND hParent, HWND hWnd)
{
    for (int guard = 0; hWnd && guard < 64; ++guard) {
        if (hWnd == hParent)
            return TRUE;
        hWnd = (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd)
                                                                  : ::GetWindow(hWnd, GW_OWNER);
    }
    return FALSE;
}

} // namespace

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (pBar && !m_listControlBars.Find(pBar))
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (POSITION pos = m_listControlBars.Find(pBar))
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (!nID)
        return nullptr;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd && static_cast<UINT>(::GetDlgCtrlID(bar->m_hWnd)) == nID)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    if (!m_hWnd)
        return;
    m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    for (const auto& entry : dwDockBarMap) {
        if (!(entry[1] & dwDockStyle & CBRS_ALIGN_ANY) || GetControlBar(entry[0]))
            continue;
        CDockBar* dock = new CDockBar;
        dock->m_bAutoDelete = TRUE;
        if (!dock->Create(this, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | entry[1], entry[0])) {
            delete dock;
            continue;
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CControlBar* dock = nDockBarID ? GetControlBar(nDockBarID) : nullptr;
    if (nDockBarID && (!dock || !dock->IsDockBar()))
        return;
    DockControlBar(pBar, static_cast<CDockBar*>(dock), lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    // Only a bar made dockable can go on a dock bar.
    if (!pBar || !pBar->m_hWnd || !pBar->m_pDockContext)
        return;
    if (!pDockBar) {
        for (const auto& entry : dwDockBarMap)
            if ((entry[1] & CBRS_ALIGN_ANY) == (pBar->m_dwStyle & CBRS_ALIGN_ANY)) {
                CControlBar* found = GetControlBar(entry[0]);
                pDockBar = found && found->IsDockBar() ? static_cast<CDockBar*>(found) : nullptr;
                break;
            }
    }
    if (!pDockBar)
        return;
    pDockBar->DockControlBar(pBar, lpRect);
}

void CFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd || !pBar->m_pDockContext)
        return;
    if (!pDockBar) {
        // The edge that kept the bar's place, else its alignment's.
        void* holder = reinterpret_cast<void*>(static_cast<UINT_PTR>(LOWORD(pBar->GetDlgCtrlID())));
        for (const auto& entry : dwDockBarMap) {
            CControlBar* found = GetControlBar(entry[0]);
            if (found && found->IsDockBar() && holder &&
                static_cast<CDockBar*>(found)->FindBar(static_cast<CControlBar*>(holder)) > 0) {
                pDockBar = static_cast<CDockBar*>(found);
                break;
            }
        }
        if (!pDockBar)
            for (const auto& entry : dwDockBarMap)
                if ((entry[1] & CBRS_ALIGN_ANY) == (pBar->m_dwStyle & CBRS_ALIGN_ANY)) {
                    CControlBar* found = GetControlBar(entry[0]);
                    pDockBar = found && found->IsDockBar() ? static_cast<CDockBar*>(found) : nullptr;
                    break;
                }
    }
    if (pDockBar)
        pDockBar->ReDockControlBar(pBar, lpRect);
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    CRuntimeClass* cls = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    CObject* obj = cls->CreateObject();
    if (!obj)
        return nullptr;
    if (!obj->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        delete obj;
        return nullptr;
    }
    CMiniDockFrameWnd* frame = static_cast<CMiniDockFrameWnd*>(obj);
    // A frame that fails has deleted itself.
    return frame->Create(this, dwStyle) ? frame : nullptr;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (!pBar || !pBar->m_hWnd || !pBar->m_pDockContext)
        return;
    // The only bar of a floating frame: the frame moves.
    if (pBar->m_pDockSite && pBar->m_pDockBar) {
        CDockBar* dock = pBar->m_pDockBar;
        if (dock->m_bFloating && dock->GetDockedCount() == 1 && (dwStyle & dock->m_dwStyle & CBRS_ALIGN_ANY)) {
            if (CFrameWnd* frame = dock->GetParentFrame()) {
                frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                frame->RecalcLayout(TRUE);
                frame->UpdateWindow();
            }
            return;
        }
    }
    if (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) {
        dwStyle |= CBRS_SIZE_DYNAMIC;
        if (dwStyle & CBRS_ORIENT_VERT) {
            dwStyle &= ~static_cast<DWORD>(CBRS_ALIGN_ANY);
            dwStyle |= CBRS_ALIGN_TOP;
        }
    }
    CMiniDockFrameWnd* frame = CreateFloatingFrame(dwStyle);
    if (!frame)
        return;
    frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!frame->m_hWndOwner)
        frame->m_hWndOwner = pBar->m_hWnd;
    frame->m_wndDockBar.DockControlBar(pBar);
    frame->RecalcLayout(TRUE);
    if (pBar->GetStyle() & WS_VISIBLE) {
        frame->ShowWindow(SW_SHOWNA);
        frame->UpdateWindow();
    }
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    CFrameWnd* frame = pBar->GetDockingFrame();
    if (!frame)
        return;
    if (bDelay) {
        pBar->DelayShow(bShow);
        frame->DelayRecalcLayout();
    } else {
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                               (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        // Clears a delayed show or hide the other way.
        pBar->DelayShow(bShow);
        if (bShow || !pBar->IsFloating())
            frame->RecalcLayout(FALSE);
    }
    // A floating frame shows while it has a visible bar.
    if (pBar->IsFloating()) {
        int visible = pBar->m_pDockBar ? pBar->m_pDockBar->GetDockedVisibleCount() : (bShow ? 1 : 0);
        if (visible == 1 && bShow) {
            frame->m_nShowDelay = -1;
            if (bDelay) {
                frame->m_nShowDelay = SW_SHOWNA;
                frame->DelayRecalcLayout(FALSE);
            } else {
                frame->ShowWindow(SW_SHOWNA);
            }
        } else if (visible == 0) {
            frame->m_nShowDelay = -1;
            if (bDelay) {
                frame->m_nShowDelay = SW_HIDE;
                frame->DelayRecalcLayout(FALSE);
            } else {
                frame->ShowWindow(SW_HIDE);
            }
        } else if (!bDelay) {
            frame->RecalcLayout(FALSE);
        }
    }
}

DWORD CFrameWnd::CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar)
{
    // A floating dock bar takes bars only when both allow several.
    dwDockStyle &= CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI;
    if (ppDockBar)
        *ppDockBar = nullptr;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (!bar->IsDockBar() || !bar->m_hWnd || !bar->IsWindowVisible())
            continue;
        CDockBar* dock = static_cast<CDockBar*>(bar);
        if (!(dock->m_dwStyle & dwDockStyle & CBRS_ALIGN_ANY))
            continue;
        if (dock->m_bFloating && !(dwDockStyle & dock->m_dwStyle & CBRS_FLOAT_MULTI))
            continue;
        CRect r;
        dock->GetWindowRect(&r);
        // An empty edge still catches a bar that touches it.
        if (r.Width() == 0)
            ++r.right;
        if (r.Height() == 0)
            ++r.bottom;
        CRect meet;
        if (meet.IntersectRect(&r, &rect)) {
            if (ppDockBar)
                *ppDockBar = dock;
            return dock->m_dwStyle & dwDockStyle;
        }
    }
    return 0;
}

void CFrameWnd::NotifyFloatingWindows(DWORD dwFlags)
{
    if (!m_hWnd)
        return;
    // Floating frames are top-level windows owned by this frame.
    for (HWND h = ::GetWindow(::GetDesktopWindow(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h == m_hWnd || !IsDescendant(m_hWnd, h))
            continue;
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
            ::SendMessageA(h, WM_FLOATSTATUS, dwFlags, 0);
    }
}

void CFrameWnd::DestroyDockBars()
{
    // The list changes as bars go: collect first.
    CPtrList floating;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (!bar->IsDockBar() || !bar->m_hWnd)
            continue;
        if (static_cast<CDockBar*>(bar)->m_bFloating) {
            CFrameWnd* frame = bar->GetParentFrame();
            if (frame && frame != this && !floating.Find(frame))
                floating.AddTail(frame);
        }
    }
    for (POSITION pos = floating.GetHeadPosition(); pos;) {
        CFrameWnd* frame = static_cast<CFrameWnd*>(floating.GetNext(pos));
        frame->DestroyWindow();
    }
}
