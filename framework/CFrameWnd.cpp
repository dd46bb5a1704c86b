#include "framework/CFrameWnd.h"

#include "framework/CCmdUI.h"
#include "framework/CCreateContext.h"
#include "framework/CDocument.h"
#include "framework/CMenu.h"
#include "framework/CPreviewView.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "framework/ThreadState.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATE()
    ON_WM_MENUSELECT()
    ON_WM_ENTERIDLE()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, &CFrameWnd::OnSizeParent)
    ON_COMMAND(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, &CFrameWnd::OnUpdateContextHelp)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_KANA, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// The frame that routes the current command, restored when the routing
// ends.
struct PushRoutingFrame
{
    CFrameWnd* old;
    explicit PushRoutingFrame(CFrameWnd* frame)
    {
        mvx::ThreadState& st = mvx::GetThreadState();
        old = st.pRoutingFrame;
        st.pRoutingFrame = frame;
    }
    ~PushRoutingFrame() { mvx::GetThreadState().pRoutingFrame = old; }
    PushRoutingFrame(const PushRoutingFrame&) = delete;
    PushRoutingFrame& operator=(const PushRoutingFrame&) = delete;
};

BOOL HasResource(UINT nID, LPCSTR type)
{
    return ::FindResourceA(AfxFindResourceHandle(MAKEINTRESOURCEA(nID), type), MAKEINTRESOURCEA(nID), type) !=
           nullptr;
}

} // namespace

CFrameWnd::CFrameWnd()
    : m_pFloatingFrameClass(nullptr), m_nShowDelay(-1), m_bHelpMode(FALSE), m_nWindow(0), m_hMenuDefault(nullptr), m_hAccelTable(nullptr), m_nIDHelp(0),
      m_nIDTracking(0), m_nIDLastMessage(0), m_bAutoMenuEnable(TRUE), m_lpfnCloseProc(nullptr),
      m_hMenuAlt(nullptr), m_nIdleFlags(0), m_pViewActive(nullptr), m_bInRecalcLayout(FALSE),
      m_rectBorder(0, 0, 0, 0), m_dwPromptContext(0)
{
}

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame no longer have a site.
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;)
        static_cast<CControlBar*>(m_listControlBars.GetNext(pos))->m_pDockSite = nullptr;
    // A menu no window took with it (the window was never destroyed).
    if (m_hMenuDefault && !m_hWnd)
        ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    HMENU menu = nullptr;
    if (lpszMenuName) {
        menu = ::LoadMenuA(AfxFindResourceHandle(lpszMenuName, MAKEINTRESOURCEA(4)), lpszMenuName);
        if (!menu) {
            PostNcDestroy();
            return FALSE;
        }
    }
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) {
        x = y = cx = cy = CW_USEDEFAULT;
    }
    HWND parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, parent, menu, pContext)) {
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strings;
    if (nIDResource && strings.LoadString(nIDResource)) {
        int nl = strings.Find('\n');
        m_strTitle = nl < 0 ? strings : strings.Left(nl);
    }
    HICON icon = nullptr;
    if (nIDResource && HasResource(nIDResource, MAKEINTRESOURCEA(14)))
        icon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), MAKEINTRESOURCEA(14)),
                           MAKEINTRESOURCEA(nIDResource));
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
    LPCTSTR menu = nIDResource && HasResource(nIDResource, MAKEINTRESOURCEA(4)) ? MAKEINTRESOURCEA(nIDResource)
                                                                                 : nullptr;
    CString title = m_strTitle;
    // A frame that fails here has deleted itself.
    if (!Create(cls, title, dwDefaultStyle, rectDefault, pParentWnd, menu, 0, pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    if (nIDResource && HasResource(nIDResource, MAKEINTRESOURCEA(9)) && !m_hAccelTable)
        m_hAccelTable = ::LoadAcceleratorsA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource),
                                                                  MAKEINTRESOURCEA(9)),
                                            MAKEINTRESOURCEA(nIDResource));
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* context)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, context))
        return -1;
    // The status text starts as the idle text, once the frame is shown.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* obj = pContext->m_pNewViewClass->CreateObject();
    if (!obj)
        return nullptr;
    if (!obj->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete obj;
        return nullptr;
    }
    CWnd* view = static_cast<CWnd*>(obj);
    // A view that fails to be created deletes itself.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr;
    if (pViewOld && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // The deactivated view may have chosen another view meanwhile.
    if (m_pViewActive)
        return;
    m_pViewActive = pViewNew;
    if (pViewNew && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = GetActiveView();
    if (!view) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(pane);
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (view)
            view->OnActivateFrame(WA_INACTIVE, this);
        ActivateFrame();
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        UpdateWindow();
    }
    if (!(GetStyle() & WS_CHILD))
        ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = 0;
    switch (pCmdUI->m_nID) {
    case ID_INDICATOR_CAPS: key = VK_CAPITAL; break;
    case ID_INDICATOR_NUM: key = VK_NUMLOCK; break;
    case ID_INDICATOR_SCRL: key = VK_SCROLL; break;
    case ID_INDICATOR_KANA: key = VK_KANA; break;
    default: pCmdUI->ContinueRouting(); return;
    }
    pCmdUI->Enable(::GetKeyState(key) & 1);
}

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    if (m_nShowDelay == SW_HIDE)
        ShowWindow(SW_HIDE);
    if (GetStyle() & FWS_SNAPTOBARS) {
        // A floating frame takes the size its bars ask for.
        CRect rect(0, 0, 32767, 32767);
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect, &rect, FALSE);
        CRect client = rect;
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, &client, TRUE);
        CalcWindowRect(&rect);
        SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOZORDER);
    } else {
        // Each bar takes its edge of what is left; the main pane the rest.
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    }
    if (m_nShowDelay != -1 && m_nShowDelay != SW_HIDE)
        ShowWindow(m_nShowDelay);
    m_nShowDelay = -1;
    m_bInRecalcLayout = FALSE;
    // Floating frames follow the bars they hold.
    if (bNotify)
        for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
            CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
            if (bar->IsDockBar() && bar->IsFloating() && bar->m_hWnd)
                if (CFrameWnd* floating = bar->GetParentFrame())
                    if (floating != this)
                        floating->DelayRecalcLayout(FALSE);
        }
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

LRESULT CFrameWnd::OnSizeParent(WPARAM, LPARAM)
{
    // A frame inside a frame (an MDI child) is laid out by its own parent.
    return 0;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString text;
    if (text.LoadString(nID)) {
        int nl = text.Find('\n');
        rMessage = nl < 0 ? text : text.Left(nl);
    } else {
        rMessage.Empty();
    }
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, FALSE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    CString text;
    if (lParam) {
        text = reinterpret_cast<LPCTSTR>(lParam);
    } else if (wParam == AFX_IDS_IDLEMESSAGE) {
        text.LoadString(AFX_IDS_IDLEMESSAGE);
    } else if (wParam) {
        GetMessageString(static_cast<UINT>(wParam), text);
    }
    m_strMessage = text;
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText(text);
    return nIDLast;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && !hSysMenu) {
        // The menu closed.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
        return;
    }
    if (nFlags & (MF_SEPARATOR | MF_POPUP))
        m_nIDTracking = 0;
    else if (nItemID < 0xF000)
        m_nIDTracking = nItemID;
    else
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd*)
{
    // The prompt of the menu item under the mouse, once the menu is idle.
    if (nWhy != MSGF_MENU || m_nIDTracking == m_nIDLastMessage)
        return;
    SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pMenu)
        return;
    mvx::UpdateMenuCmdUI(this, pMenu, m_bAutoMenuEnable);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    if (m_nIdleFlags & idleMenu)
        OnUpdateFrameMenu(m_hMenuAlt);
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout)
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
    m_nIdleFlags = 0;
    // Floating frames are not children: their bars get the update here.
    CPtrList floating;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->IsDockBar() && bar->IsFloating() && bar->m_hWnd)
            if (CFrameWnd* frame = bar->GetParentFrame())
                if (frame != this && !floating.Find(frame))
                    floating.AddTail(frame);
    }
    for (POSITION pos = floating.GetHeadPosition(); pos;) {
        CFrameWnd* frame = static_cast<CFrameWnd*>(floating.GetNext(pos));
        AfxCallWndProc(frame, frame->m_hWnd, WM_IDLEUPDATECMDUI, wParam, lParam);
        frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
    }
    return 0;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc)
        UpdateFrameTitleForDocument(doc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    if (lpszDocName && *lpszDocName) {
        CString doc = lpszDocName;
        if (m_nWindow > 0) {
            CString n;
            n.Format(":%d", m_nWindow);
            doc += n;
        }
        if (m_strTitle.IsEmpty())
            text = doc;
        else if (GetStyle() & FWS_PREFIXTITLE)
            text = doc + " - " + m_strTitle;
        else
            text = m_strTitle + " - " + doc;
    } else {
        text = m_strTitle;
    }
    CString now;
    GetWindowText(now);
    if (now != text)
        SetWindowText(text);
}

void CFrameWnd::DelayUpdateFrameTitle()
{
    m_nIdleFlags |= idleTitle;
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (!hMenuAlt)
        hMenuAlt = m_hMenuDefault;
    if (::GetMenu(m_hWnd) != hMenuAlt)
        ::SetMenu(m_hWnd, hMenuAlt);
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (bPreview) {
        m_lpfnCloseProc = pState->lpfnCloseProc;
        // The bars go out of sight; the ones that were showing come back
        // afterwards.
        pState->dwStates = 0;
        for (UINT id = AFX_IDW_CONTROLBAR_FIRST; id < AFX_IDW_CONTROLBAR_FIRST + 32; ++id) {
            // The status bar stays: it shows the preview's page text.
            if (id == AFX_IDW_PREVIEW_BAR || id == AFX_IDW_STATUS_BAR)
                continue;
            HWND bar = ::GetDlgItem(m_hWnd, static_cast<int>(id));
            if (bar && ::IsWindowVisible(bar)) {
                pState->dwStates |= 1UL << (id - AFX_IDW_CONTROLBAR_FIRST);
                ::ShowWindow(bar, SW_HIDE);
            }
        }
        pState->hMenu = ::GetMenu(m_hWnd);
        if (pState->hMenu)
            ::SetMenu(m_hWnd, nullptr);
        m_nIdleFlags &= ~static_cast<UINT>(idleMenu);
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = nullptr;
        // The main pane makes way for the preview view.
        if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)) {
            ::ShowWindow(pane, SW_HIDE);
            ::SetWindowLongPtrA(pane, GWLP_ID, AFX_IDW_PANE_SAVE);
            pState->nIDMainPane = AFX_IDW_PANE_FIRST;
        }
    } else {
        m_lpfnCloseProc = nullptr;
        for (UINT bit = 0; bit < 32; ++bit) {
            if (!(pState->dwStates & (1UL << bit)))
                continue;
            if (HWND bar = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_CONTROLBAR_FIRST + bit)))
                ::ShowWindow(bar, SW_SHOWNA);
        }
        if (pState->hMenu)
            ::SetMenu(m_hWnd, pState->hMenu);
        m_hAccelTable = pState->hAccelTable;
        pState->hAccelTable = nullptr;
        if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE)) {
            ::SetWindowLongPtrA(pane, GWLP_ID, pState->nIDMainPane ? pState->nIDMainPane : AFX_IDW_PANE_FIRST);
            ::ShowWindow(pane, SW_SHOW);
        }
    }
    RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    PushRoutingFrame push(this);
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    if (app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    // In help mode a menu or accelerator command asks for its help.
    if (m_bHelpMode && lParam == 0 && nID != 0 && nID != ID_CONTEXT_HELP) {
        ExitHelpMode();
        DoHelpHit(HID_BASE_COMMAND + nID);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnDestroy()
{
    // The views go with their windows; nothing must point at them.
    m_pViewActive = nullptr;
    // The window destroys the menu it shows: that must be our own, not a
    // template's shared one.
    if (m_hMenuDefault) {
        if (::GetMenu(m_hWnd) != m_hMenuDefault)
            ::SetMenu(m_hWnd, m_hMenuDefault);
        if (::GetMenu(m_hWnd) == m_hMenuDefault)
            m_hMenuDefault = nullptr;
    }
    DestroyDockBars();
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    if (m_lpfnCloseProc) {
        // In preview, closing ends the preview.
        m_lpfnCloseProc(this);
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The main frame takes every document with it; its own document
        // was asked about above.
        if (!doc && !app->SaveAllModified())
            return;
        HWND self = m_hWnd;
        app->CloseAllDocuments(FALSE);
        if (!::IsWindow(self))
            return;
        DestroyWindow();
        return;
    }
    if (doc && doc->m_bAutoDelete) {
        // The document's last frame closes the document as well.
        BOOL otherFrame = FALSE;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos) {
            CView* view = doc->GetNextView(pos);
            if (view->GetParentFrame() != this) {
                otherFrame = TRUE;
                break;
            }
        }
        if (!otherFrame) {
            doc->OnCloseDocument();
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The view covers the client area.
    if (m_pViewActive)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    NotifyFloatingWindows(nState != WA_INACTIVE && !bMinimized ? FS_ACTIVATE : FS_DEACTIVATE);
    CView* view = GetActiveView();
    if (!view) {
        CFrameWnd* active = GetActiveFrame();
        if (active && active != this)
            view = active->GetActiveView();
    }
    if (view) {
        if (nState != WA_INACTIVE && !bMinimized)
            view->OnActivateView(TRUE, view, view);
        view->OnActivateFrame(nState, this);
    }
}

// Context help.

void CFrameWnd::OnUpdateContextHelp(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bHelpMode);
}

void CFrameWnd::ExitHelpMode()
{
    if (!m_bHelpMode)
        return;
    // The loop sees this and ends.
    PostMessage(WM_EXITHELPMODE);
}

LRESULT PASCAL CFrameWnd::HelpHitTest(HWND hWnd, CPoint point)
{
    // The innermost window that knows its help answers.
    for (HWND h = hWnd; h; h = ::GetParent(h)) {
        POINT client = point;
        ::ScreenToClient(h, &client);
        LRESULT r = ::SendMessageA(h, WM_HELPHITTEST, 0, MAKELPARAM(client.x, client.y));
        if (r)
            return r;
        if (!(::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return 0;
}

BOOL CFrameWnd::ProcessHelpMsg(MSG& msg, DWORD* pContext)
{
    if (msg.message == WM_EXITHELPMODE || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        return FALSE;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN) {
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        CPoint screen = msg.pt;
        if (msg.message == WM_LBUTTONDOWN && msg.hwnd) {
            screen = CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
            ::ClientToScreen(msg.hwnd, &screen);
        }
        HWND hit = ::WindowFromPoint(screen);
        if (hit && (hit == m_hWnd || ::IsChild(m_hWnd, hit))) {
            LRESULT ctx = HelpHitTest(hit, screen);
            *pContext = ctx ? static_cast<DWORD>(ctx) : HID_BASE_RESOURCE + m_nIDHelp;
        }
        return FALSE;
    }
    if (msg.message == WM_COMMAND && msg.lParam == 0) {
        // A menu or accelerator command asks for its own help.
        ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        *pContext = HID_BASE_COMMAND + LOWORD(msg.wParam);
        return FALSE;
    }
    ::PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
    if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE || msg.message == WM_SETCURSOR) {
        ::SetCursor(::LoadCursorA(nullptr, IDC_HELP));
        return TRUE;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
    return TRUE;
}

void CFrameWnd::OnContextHelp()
{
    if (m_bHelpMode)
        return;
    m_bHelpMode = TRUE;
    HCURSOR oldCursor = ::SetCursor(::LoadCursorA(nullptr, IDC_HELP));
    SetCapture();
    DWORD context = 0;
    CWinApp* app = AfxGetApp();
    LONG idle = 0;
    while (m_bHelpMode) {
        MSG msg;
        if (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!ProcessHelpMsg(msg, &context))
                break;
        } else if (!app || !app->OnIdle(idle++)) {
            idle = 0;
            ::WaitMessage();
        }
    }
    m_bHelpMode = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::SetCursor(oldCursor);
    if (context)
        DoHelpHit(context);
}

void CFrameWnd::DoHelpHit(DWORD dwContext)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwContext, HELP_CONTEXT);
}
