// The extended view: construction, creation in a frame, over a dialog
// control or as a top-most pop-up, the window-message and key hooks in
// front of the message map, painting and documents.
#include "canvas/CFOExtView.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasShell.h"
#include "canvas/FOPHostWindowSupport.h"
#include "canvas/FOPOwnScrollBars.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasCmdsRes.h"
#include "resources/CanvasRes.h"
#include "ui/windows/CFOPanWnd.h"
#include "uikit/CFOPMenuTheme.h"

IMPLEMENT_DYNCREATE(CFOExtView, CView)

BEGIN_MESSAGE_MAP(CFOExtView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_ERASEBKGND()
ON_WM_GETDLGCODE()
ON_WM_CONTEXTMENU()
ON_WM_SYSKEYDOWN()
ON_WM_SYSCHAR()
ON_WM_SYSKEYUP()
ON_WM_QUERYNEWPALETTE()
ON_WM_INITMENUPOPUP()
ON_WM_HELPINFO()
ON_MESSAGE(WM_HELPHITTEST, &CFOExtView::OnHelpHitTest)
ON_EN_CHANGE(2234, &CFOExtView::OnTextEditChange)
ON_EN_CHANGE(2235, &CFOExtView::OnEditBoxChange)
ON_COMMAND(ID_FO_POLY_SYMMETRIC, &CFOExtView::OnFoPolySymmetric)
ON_COMMAND(ID_FO_POLY_ASYMMETRIC, &CFOExtView::OnFoPolyAsymmetric)
ON_COMMAND(ID_FO_POLY_ANGULAR, &CFOExtView::OnFoPolyAngular)
ON_UPDATE_COMMAND_UI(ID_FO_POLY_SYMMETRIC, &CFOExtView::OnUpdateFoPolySymmetric)
ON_UPDATE_COMMAND_UI(ID_FO_POLY_ASYMMETRIC, &CFOExtView::OnUpdateFoPolyAsymmetric)
ON_UPDATE_COMMAND_UI(ID_FO_POLY_ANGULAR, &CFOExtView::OnUpdateFoPolyAngular)
END_MESSAGE_MAP()

CFOExtView::CFOExtView()
    : m_nHScrollHeight(::GetSystemMetrics(SM_CYHSCROLL)), m_nVScrollWidth(::GetSystemMetrics(SM_CXVSCROLL))
{
    SetCanvasWnd(this);
}

CFOExtView::~CFOExtView()
{
    FOPOwnScrollBars<CFOExtView>::DeleteBars(*this);
    delete m_pCanvasShell;
    m_pCanvasShell = nullptr;
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    SetCanvasWnd(nullptr);
}

CFOPCanvasShell* CFOExtView::CreateCanvasShell()
{
    return new CFOPCanvasShell;
}

void CFOExtView::FOSetCursor(UINT nCursorId)
{
    SetHostCursor(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nCursorId)));
}

void CFOExtView::FOSetSystemCursor(LPCSTR lpszCursorName)
{
    SetHostCursor(::LoadCursorA(nullptr, lpszCursorName));
}

// ---- Creation

BOOL CFOExtView::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, CCreateContext* pContext)
{
    return Create(dwStyle, 0, rect, pParent, nID, pContext);
}

BOOL CFOExtView::Create(DWORD dwStyle, DWORD dwExStyle, const RECT& rect, CWnd* pParent, UINT nID,
                        CCreateContext* pContext)
{
    if (!CreateEx(dwExStyle, nullptr, nullptr, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParent ? pParent->GetSafeHwnd() : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext))
        return FALSE;
    UpdateWindow();
    return TRUE;
}

BOOL CFOExtView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return Create(dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CFOExtView::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (!CView::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                         nIDorHMenu, lpParam))
        return FALSE;
    if (!GetSafeHwnd())
        return FALSE;
    CRect rc;
    GetTrueClientRectangle(rc);
    SetContainerSize(rc.Width(), rc.Height());
    CreateHostRulers();
    OnInitialUpdate();
    UpdateRulerMap();
    SetZoomScale(100, 0, TRUE);
    return TRUE;
}

BOOL CFOExtView::AttachWndCtrl(UINT nID, CWnd* pParent)
{
    DWORD dwStyle = 0, dwExStyle = 0;
    CRect rc;
    if (!FOPTakeDlgCtrlPlace(nID, pParent, dwStyle, dwExStyle, rc))
        return FALSE;
    return Create(dwStyle, dwExStyle, rc, pParent, nID, nullptr);
}

BOOL CFOExtView::DoRegisterClass(CString className)
{
    return FOPRegisterTopMostClass(className);
}

BOOL CFOExtView::CreateTopMost(const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle)
{
    return FOPCreateTopMostWnd(this, rect, pParent, lpszTitle);
}

void CFOExtView::MoveToCenter()
{
    FOPOwnScrollBars<CFOExtView>::MoveToCenter(*this);
}

BOOL CFOExtView::SetMenuImageRes(UINT nID)
{
    return m_pMenuTheme ? m_pMenuTheme->InsertToolBarRes(nID, TRUE) : FALSE;
}

// ---- Window life

int CFOExtView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    const int nResult = OnFOPCreate(lpcs);
    m_pMenuTheme = new CFOPMenuTheme(FALSE);
    m_pMenuTheme->InstallWnd(this);
    for (UINT nID : {29342u, 29343u, 28458u, 29345u})
        SetMenuImageRes(nID);
    return nResult;
}

void CFOExtView::OnDestroy()
{
    OnFOPDestroy();
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    CView::OnDestroy();
}

void CFOExtView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_bInitialized)
        return;
    if (!m_pCanvasShell) {
        m_pCanvasShell = CreateCanvasShell();
        if (m_pCanvasShell)
            m_pCanvasShell->Create(GetCurrentModel(), this);
    }
    OnFOPInitialUpdate();
    FOPOwnScrollBars<CFOExtView>::InitialBars(*this);
    m_bInitialized = TRUE;
}

BOOL CFOExtView::UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint)
{
    CFOPCanvasCore::UpdateObserver(pSender, lHint, pHint);
    if (CFOPanWnd* pPan = GetPanWnd())
        pPan->UpdateWnd(FALSE);
    return TRUE;
}

void CFOExtView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    OnFOPUpdate(pSender, long(lHint), pHint);
}

void CFOExtView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    OnFOPActivateView(bActivate, pActivateView, pDeactiveView);
}

// ---- Painting

void CFOExtView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

void CFOExtView::OnDraw(CDC* pDC)
{
    Draw(pDC);
}

BOOL CFOExtView::OnEraseBkgnd(CDC* pDC)
{
    return TRUE;
}

void CFOExtView::OnSize(UINT nType, int cx, int cy)
{
    OnFOPSize(nType, cx, cy);
}

// ---- Message hooks

BOOL CFOExtView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The shell watches every message; the view handles it all the same.
    if (m_pCanvasShell) {
        LRESULT lShell = 0;
        m_pCanvasShell->OnWndMsg(message, wParam, lParam, &lShell);
    }
    if (FOPOwnScrollBars<CFOExtView>::HookMessage(*this, message, wParam, lParam, pResult))
        return TRUE;
    if (CView::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    return RouteHostMessage(message, wParam, lParam, pResult);
}

BOOL CFOExtView::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateHostMessage(pMsg))
        return TRUE;
    return CView::PreTranslateMessage(pMsg);
}

BOOL CFOExtView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pCanvasShell && m_pCanvasShell->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Then the quick-action items and the hosts' shared command map, after
    // the view's own map so that a derived view's entry wins.
    const BOOL bQuick = nID >= 30999 && nID <= 31100 && nCode == CN_COMMAND;
    if (bQuick) {
        if (pHandlerInfo) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = nullptr;
            return TRUE;
        }
        OnEditMenuCommand(nID);
        return TRUE;
    }
    return RouteHostCommand(FOPHostExtView, nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFOExtView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    OnFOPCommand(wParam, lParam);
    return CView::OnCommand(wParam, lParam);
}

BOOL CFOExtView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The canvas always answers that it saw the notification; the map
    // (and after it the editors' notices) still gets it.
    OnFOPNotify(wParam, lParam, pResult);
    return CView::OnNotify(wParam, lParam, pResult);
}

UINT CFOExtView::OnGetDlgCode()
{
    return DoGetDlgCode(CView::OnGetDlgCode());
}

void CFOExtView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSKEYDOWN, nChar, nRepCnt, nFlags))
        CView::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CFOExtView::OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSCHAR, nChar, nRepCnt, nFlags))
        CView::OnSysChar(nChar, nRepCnt, nFlags);
}

void CFOExtView::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSKEYUP, nChar, nRepCnt, nFlags))
        CView::OnSysKeyUp(nChar, nRepCnt, nFlags);
}

BOOL CFOExtView::OnQueryNewPalette()
{
    if (OnFOPQueryNewPalette())
        return FALSE;
    return CView::OnQueryNewPalette();
}

void CFOExtView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CView::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (!bSysMenu && pPopupMenu)
        mvx::UpdateMenuCmdUI(this, pPopupMenu, FALSE);
}

BOOL CFOExtView::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The context id is only asked for a window help request.
    if (!pHelpInfo || pHelpInfo->iContextType != HELPINFO_WINDOW)
        return FALSE;
    return FOPOpenWindowHelp(pHelpInfo, OnGetContextHelpID(TRUE));
}

LRESULT CFOExtView::OnHelpHitTest(WPARAM wParam, LPARAM lParam)
{
    return LRESULT(OnGetContextHelpID(TRUE));
}

void CFOExtView::OnTextEditChange()
{
    OnFOPTextEditChange();
}

void CFOExtView::OnEditBoxChange()
{
}

// ---- The pointer leaving the window

void CFOExtView::OnMouseMove(UINT nFlags, CPoint point)
{
    FOPOwnScrollBars<CFOExtView>::OnMouseMove(*this, nFlags, point);
}

void CFOExtView::OnMouseLeave()
{
    FOPOwnScrollBars<CFOExtView>::OnMouseLeave(*this);
}

// ---- Documents

BOOL CFOExtView::SaveDocument(LPCTSTR lpszPathName)
{
    CFODataModel* pModel = GetCurrentModel();
    return pModel ? pModel->SaveDocument(lpszPathName) : FALSE;
}

BOOL CFOExtView::OpenDocument(LPCTSTR lpszPathName)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return FALSE;
    const BOOL bLock = LockUpdate(TRUE);
    pModel->ResetContent();
    const BOOL bOk = pModel->OpenDocument(lpszPathName);
    if (bOk) {
        SetCurMapMode(MM_ANISOTROPIC);
        const FOPRect b = pModel->GetPagePosition();
        const int w = b.right - b.left, h = b.bottom - b.top;
        SetContainerOrigin(b.left, b.top);
        SetViewExtents(w, h);
        SetLogExtents(w, h);
        SetVirtualSize(w, h);
        SetVirtualOrigin(b.left, b.top);
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        UpdatePrinterMeasure();
        ResetToSelectMode();
        CreateMemory();
        CreateModelCtrlWnds();
        UpdateRulerMap();
        pModel->SetPrinterPageMargin(CRect(200, 200, 200, 200));
        pModel->UpdatePrinter();
    }
    LockUpdate(bLock);
    if (bOk)
        DoUpdateScrollBars();
    return bOk;
}
