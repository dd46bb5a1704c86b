#include "uikit/CFOPFrameWnd.h"

#include "framework/CException.h"
#include "framework/CMiniDockFrameWnd.h"
#include "framework/ThreadState.h"
#include "framework/ThreadState.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "resources/FrameworkRes.h"
#include "resources/UiKitRes.h"
#include "uikit/CFOPControlBar.h"
#include "uikit/CFOPDockBar.h"
#include "uikit/CFOPFullScreenImpl.h"
#include "uikit/CFOPMenuTheme.h"
#include "uikit/CFOPMiniDockFrameWnd.h"

UINT FOPGetMenuMessage()
{
    static const UINT msg = ::RegisterWindowMessageA("WM_FOPGETMENU");
    return msg;
}

struct FOPFrameState
{
    CFOPMenuTheme* pMenuTheme = nullptr;
    BOOL bShowMenuImage = FALSE;
    HMENU hHeldMenu = nullptr;
    UINT nMenuResource = 0;
    CPtrList owned{10};
    RECT rcLayout = {0, 0, 0, 0};
    BOOL bActive = FALSE;
    CFOPFullScreenImpl fullScreen;
};

namespace {
// Registered when the module loads.
const UINT kGetMenuMessage = FOPGetMenuMessage();
} // namespace

IMPLEMENT_DYNCREATE(CFOPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFOPFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_NCACTIVATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_GETMINMAXINFO()
    ON_WM_ENTERIDLE()
    ON_REGISTERED_MESSAGE(kGetMenuMessage, &CFOPFrameWnd::OnCtxMenu)
    ON_COMMAND(ID_CONTEXT_HELP, &CFOPFrameWnd::OnContextHelp)
END_MESSAGE_MAP()

const DWORD CFOPFrameWnd::dwValues1[4][2] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT},
};

CFOPFrameWnd::CFOPFrameWnd() : m_pState(new FOPFrameState)
{
    m_hAccelTable = nullptr;
}

CFOPFrameWnd::~CFOPFrameWnd()
{
    if (m_pState->hHeldMenu)
        ::DestroyMenu(m_pState->hHeldMenu);
    delete m_pState->pMenuTheme;
    for (POSITION p = m_pState->owned.GetHeadPosition(); p;)
        delete static_cast<CObject*>(m_pState->owned.GetNext(p));
    delete m_pState;
    m_pState = nullptr;
}

int CFOPFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // Bars cannot paint before the library is started; fail the window
    // rather than end the application, which may be a container's host.
    if (!gfxData.m_bFillBitmapsLoaded) {
        CString text;
        if (text.LoadString(IDS_FOP_NEED_FOINIT))
            ::OutputDebugStringA(text);
        return -1;
    }
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    m_pState->fullScreen.SetFrameWnd(this);
    if (m_pState->bShowMenuImage) {
        m_pState->pMenuTheme = new CFOPMenuTheme(0);
        m_pState->pMenuTheme->InstallWnd(this);
    }
    return 0;
}

void CFOPFrameWnd::OnClose()
{
    if (m_lpfnCloseProc) {
        m_lpfnCloseProc(this);
        return;
    }
    if (m_pState->fullScreen.IsFullScreen() && m_hWnd)
        m_pState->fullScreen.CloseFullMode(this);
    // The theme goes before the window does.
    delete m_pState->pMenuTheme;
    m_pState->pMenuTheme = nullptr;
    CFrameWnd::OnClose();
}

BOOL CFOPFrameWnd::OnNcActivate(BOOL bActive)
{
    if (FODiscardNcActivate())
        return TRUE;
    return CFrameWnd::OnNcActivate(bActive);
}

void CFOPFrameWnd::OnSysColorChange()
{
    gfxData.OnSysColorChange();
    CFrameWnd::OnSysColorChange();
}

void CFOPFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (m_pState->fullScreen.IsFullScreen())
        m_pState->fullScreen.OnGetMinMaxInfo(lpMMI);
    else
        CFrameWnd::OnGetMinMaxInfo(lpMMI);
}

void CFOPFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CFrameWnd::OnEnterIdle(nWhy, pWho);
}

LRESULT CFOPFrameWnd::OnCtxMenu(WPARAM wParam, LPARAM lParam)
{
    HMENU menu = MenuFromResource(UINT(wParam));
    if (!menu)
        return 0;
    return LRESULT(::GetSubMenu(menu, int(lParam)));
}

void CFOPFrameWnd::ShowMenuImage()
{
    m_pState->bShowMenuImage = TRUE;
}

BOOL CFOPFrameWnd::SetMenuImageRes(UINT nID)
{
    if (!m_pState->bShowMenuImage || !m_pState->pMenuTheme)
        return FALSE;
    return m_pState->pMenuTheme->InsertToolBarRes(nID, TRUE);
}

CFOPMenuTheme* CFOPFrameWnd::GetMenuTheme() const
{
    return m_pState->pMenuTheme;
}

CMenu* CFOPFrameWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CFOPFrameWnd::IsFullScreen() const
{
    return m_pState->fullScreen.IsFullScreen();
}

void CFOPFrameWnd::ShowFullScreen(BOOL bShowMenu)
{
    m_pState->fullScreen.ShowFullScreen(bShowMenu);
}

BOOL CFOPFrameWnd::GetActiveState() const
{
    return m_pState->bActive;
}

HMENU CFOPFrameWnd::MenuFromResource(UINT nID)
{
    return m_pState->hHeldMenu && m_pState->nMenuResource == nID ? m_pState->hHeldMenu : nullptr;
}

HMENU CFOPFrameWnd::GetDefaultMenu()
{
    return m_hMenuDefault;
}

void CFOPFrameWnd::OnUpdateFrameMenu(BOOL, CWnd*, HMENU) {}

CDockBar* CFOPFrameWnd::CreateNewDockBar()
{
    return new CFOPDockBar(FALSE);
}

void CFOPFrameWnd::EnableDocking(DWORD dwDockStyle, DWORD dwDockBarExStyle)
{
    if (!m_hWnd)
        return;
    m_pFloatingFrameClass = RUNTIME_CLASS(CFOPMiniDockFrameWnd);
    for (const auto& row : dwValues1) {
        if (!(row[1] & dwDockStyle & CBRS_ALIGN_ANY) || GetControlBar(row[0]))
            continue;
        CDockBar* dock = CreateNewDockBar();
        dock->m_bAutoDelete = TRUE;
        const DWORD style = row[1] | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        const BOOL made = dock->IsKindOf(RUNTIME_CLASS(CFOPDockBar))
                              ? static_cast<CFOPDockBar*>(dock)->Create(this, style, dwDockBarExStyle, row[0])
                              : dock->Create(this, style, row[0]);
        if (!made) {
            delete dock;
            AfxThrowResourceException();
        }
    }
}

CDockBar* CFOPFrameWnd::FindDockBar(UINT nDockBarID, CControlBar* pBar)
{
    CControlBar* found = nullptr;
    if (nDockBarID) {
        found = GetControlBar(nDockBarID);
    } else if (pBar) {
        for (const auto& row : dwValues1)
            if ((row[1] & CBRS_ALIGN_ANY) == (pBar->m_dwStyle & CBRS_ALIGN_ANY)) {
                found = GetControlBar(row[0]);
                break;
            }
    }
    return found && found->IsDockBar() ? static_cast<CDockBar*>(found) : nullptr;
}

void CFOPFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CControlBar* dock = nDockBarID ? GetControlBar(nDockBarID) : nullptr;
    if (nDockBarID && (!dock || !dock->IsDockBar()))
        return;
    DockControlBar(pBar, static_cast<CDockBar*>(dock), lpRect);
}

void CFOPFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    if (!pDockBar)
        pDockBar = FindDockBar(0, pBar);
    if (!pDockBar)
        return;
    if (pDockBar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        static_cast<CFOPDockBar*>(pDockBar)->DockControlBar(pBar, lpRect);
    else
        pDockBar->DockControlBar(pBar, lpRect);
}

namespace {

UINT DockBarOfAlignment(DWORD style)
{
    if (style & CBRS_ALIGN_TOP)
        return AFX_IDW_DOCKBAR_TOP;
    if (style & CBRS_ALIGN_BOTTOM)
        return AFX_IDW_DOCKBAR_BOTTOM;
    if (style & CBRS_ALIGN_LEFT)
        return AFX_IDW_DOCKBAR_LEFT;
    if (style & CBRS_ALIGN_RIGHT)
        return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

} // namespace

void CFOPFrameWnd::DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf)
{
    if (!pBar || !pLeftOf || !pLeftOf->m_hWnd)
        return;
    RecalcLayout(TRUE);
    CRect rect;
    pLeftOf->GetWindowRect(&rect);
    rect.OffsetRect(1, 0);
    if (UINT id = DockBarOfAlignment(pLeftOf->m_dwStyle))
        DockControlBar(pBar, id, &rect);
}

void CFOPFrameWnd::DockControlBarBottomOf(CControlBar* pBar, CControlBar* pBottomOf)
{
    if (!pBar || !pBottomOf || !pBottomOf->m_hWnd)
        return;
    RecalcLayout(TRUE);
    CRect rect;
    pBottomOf->GetWindowRect(&rect);
    rect.OffsetRect(0, 1);
    if (UINT id = DockBarOfAlignment(pBottomOf->m_dwStyle))
        DockControlBar(pBar, id, &rect);
}

void CFOPFrameWnd::DockControlBarEx(CControlBar* pBar, UINT nDockBarID, double dRowRatio, int nLength)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    CDockBar* dock = FindDockBar(nDockBarID, pBar);
    if (!dock)
        return;
    if (pBar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)))
        static_cast<CFOPControlBar*>(pBar)->m_dRowRatio = dRowRatio;
    DWORD mode;
    if ((pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (pBar->m_dwStyle & CBRS_FLOATING))
        mode = LM_HORZ | LM_MRUWIDTH | LM_LENGTHY;
    else if (pBar->m_dwStyle & CBRS_ORIENT_HORZ)
        mode = LM_HORZ | LM_HORZDOCK | LM_LENGTHY;
    else
        mode = LM_VERTDOCK;
    pBar->CalcDynamicLayout(nLength, mode | LM_COMMIT);
    if (dock->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        static_cast<CFOPDockBar*>(dock)->DockControlBar(pBar, 1, 0);
    else
        dock->DockControlBar(pBar, nullptr);
}

void CFOPFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    if (!pDockBar) {
        void* holder = reinterpret_cast<void*>(UINT_PTR(LOWORD(pBar->GetDlgCtrlID())));
        for (const auto& row : dwValues1) {
            CControlBar* c = GetControlBar(row[0]);
            if (c && c->IsDockBar() && static_cast<CDockBar*>(c)->FindBar(static_cast<CControlBar*>(holder)) > 0) {
                pDockBar = static_cast<CDockBar*>(c);
                break;
            }
        }
        if (!pDockBar)
            pDockBar = FindDockBar(0, pBar);
    }
    if (!pDockBar)
        return;
    if (pDockBar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        static_cast<CFOPDockBar*>(pDockBar)->ReDockControlBar(pBar, lpRect);
    else
        pDockBar->ReDockControlBar(pBar, lpRect);
}

void CFOPFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar)
        return;
    CFrameWnd::ShowControlBar(pBar, bShow, bDelay);
    if (pBar->m_pDockBar && pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        static_cast<CFOPDockBar*>(pBar->m_pDockBar)->DoMethod16(pBar);
}

void CFOPFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    const CRect work = CFODrawHelper::GetMonitorWorkRect(point);
    CRect rect;
    pBar->GetWindowRect(&rect);
    // Keep at least 10 pixels of the bar on the work area.
    if (point.x > work.right - 10)
        point.x = work.right - 10;
    if (point.x + rect.Width() < work.left + 10)
        point.x = work.left + 10 - rect.Width();
    if (point.y > work.bottom - 10)
        point.y = work.bottom - 10;
    if (point.y + rect.Height() < work.top + 10)
        point.y = work.top + 10 - rect.Height();

    CDockBar* dock = pBar->m_pDockBar;
    if (pBar->m_pDockSite && dock && dock->m_bFloating && dock->GetDockedCount() == 1
        && (dwStyle & dock->m_dwStyle & CBRS_ALIGN_ANY)) {
        if (auto* mini = dynamic_cast<CMiniDockFrameWnd*>(dock->GetParentFrame())) {
            mini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            mini->RecalcLayout(TRUE);
            mini->UpdateWindow();
            return;
        }
    }
    if (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) {
        dwStyle |= CBRS_SIZE_DYNAMIC;
        if (dwStyle & CBRS_ORIENT_VERT) {
            dwStyle &= ~DWORD(CBRS_ALIGN_ANY);
            dwStyle |= CBRS_ALIGN_TOP;
        }
    }
    CMiniDockFrameWnd* mini = CreateFloatingFrame(dwStyle);
    if (!mini)
        return;
    if (!::GetWindow(mini->m_hWnd, GW_OWNER) && !mini->GetOwner())
        mini->SetOwner(pBar);
    CControlBar* floatDock = static_cast<CControlBar*>(mini->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT));
    CDockBar* into = floatDock && floatDock->IsDockBar() ? static_cast<CDockBar*>(floatDock) : &mini->m_wndDockBar;
    if (into->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
        static_cast<CFOPDockBar*>(into)->DockControlBar(pBar, static_cast<LPCRECT>(nullptr));
    else
        into->DockControlBar(pBar, nullptr);
    if (pBar->IsKindOf(RUNTIME_CLASS(CFOPControlBar))
        && !(static_cast<CFOPControlBar*>(pBar)->GetExBarStyle() & FOPBS_FIXEDLENGTH))
        mini->ModifyStyle(MFS_4THICKFRAME, WS_THICKFRAME | MFS_THICKFRAME, SWP_NOSIZE | SWP_NOMOVE);
    mini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    mini->RecalcLayout(TRUE);
    if (pBar->GetStyle() & WS_VISIBLE) {
        mini->ShowWindow(SW_SHOWNA);
        mini->UpdateWindow();
    }
}

void CFOPFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
    const CRect last = m_pState->rcLayout;
    if (last.Width() < 1 || last.Height() < 1) {
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else {
        for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CWnd* wnd = CWnd::FromHandlePermanent(child);
            if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
                static_cast<CFOPDockBar*>(wnd)->DoMethod15();
        }
    }
    CRect client;
    GetClientRect(&client);
    CRect left = client;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &left, &client, TRUE);
    m_pState->rcLayout = left;
}

BOOL CFOPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The platform's load already takes the menu only when it exists and
    // keeps an accelerator table set before creation.
    m_pState->nMenuResource = nIDResource;
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CFOPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)
        && m_pState->fullScreen.IsFullScreen() && m_hWnd)
        m_pState->fullScreen.CloseFullMode(this);
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CFOPFrameWnd::OnContextHelp()
{
    CFrameWnd::OnContextHelp();
}

BOOL CFOPFrameWnd::ProcessHelpMsg(MSG& msg, DWORD* pContext)
{
    if (msg.message == WM_EXITHELPMODE || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        return FALSE;
    }
    const BOOL mouse = (msg.message >= WM_MOUSEFIRST && msg.message <= 0x209) ||
                       (msg.message >= WM_NCMOUSEMOVE && msg.message <= 0xA9);
    if (!mouse)
        return CFrameWnd::ProcessHelpMsg(msg, pContext);
    const HWND hit = ::WindowFromPoint(msg.pt);
    if (!hit) {
        // Left in the queue, the message would come back for ever.
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        return TRUE;
    }
    const BOOL mine = hit == m_hWnd || ::IsChild(m_hWnd, hit);
    if (mine && ::GetCapture() != m_hWnd)
        SetCapture();
    if (!mine)
        return CFrameWnd::ProcessHelpMsg(msg, pContext);
    if (msg.message != WM_LBUTTONDOWN) {
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        return TRUE;
    }
    ::SendMessageA(hit, WM_NCHITTEST, 0, MAKELPARAM(msg.pt.x, msg.pt.y));
    return CFrameWnd::ProcessHelpMsg(msg, pContext);
}

LRESULT CFOPFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFOPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    mvx::ThreadState& state = mvx::GetThreadState();
    CFrameWnd* routing = state.pRoutingFrame;
    const BOOL handled = CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    state.pRoutingFrame = routing;
    return handled;
}

void CFOPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    if (!bPreview && m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
