// The multi-page tab window's pages: adding and removing them, switching
// the active one, keeping its scroll state, the tab labels and their
// in-place editing, the context menu and its commands.
#include "model/CFOMultiPageTabWnd.h"

#include "canvas/CFOTabPageView.h"
#include "canvas/CFOTabPageWnd.h"
#include "canvas/CFOTabSheetObject.h"
#include "framework/CCreateContext.h"
#include "framework/CDC.h"
#include "framework/CCmdUI.h"
#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"
#include "framework/FrameworkMessages.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "resources/CanvasRes.h"
#include "resources/ModelRes.h"
#include "ui/widgets/CFOLabelEdit.h"

// ---- Queries

int CFOMultiPageTabWnd::GetTabCount() const
{
    return m_pTabControl ? m_pTabControl->GetTabCount() : 0;
}

int CFOMultiPageTabWnd::GetActiveTab()
{
    return m_pTabControl ? m_pTabControl->GetActiveTab() : -1;
}

CFOTabSheetObject* CFOMultiPageTabWnd::TabOf(const CWnd* pPage) const
{
    if (!m_pTabControl || !pPage)
        return nullptr;
    const int nIndex = m_pTabControl->FindTab(pPage);
    return nIndex < 0 ? nullptr : &m_pTabControl->GetTab(nIndex);
}

CFOTabPageModel* CFOMultiPageTabWnd::GetModel(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return nullptr;
    return m_pTabControl->GetTab(nIndex).GetTabModel();
}

CFOTabPageModel* CFOMultiPageTabWnd::GetCurrentModel()
{
    return GetModel(GetActiveTab());
}

BOOL CFOMultiPageTabWnd::FindTab(CString strLabel)
{
    return m_pTabControl ? m_pTabControl->FindTab(strLabel) : FALSE;
}

int CFOMultiPageTabWnd::FindTabIndex(CString strLabel)
{
    return m_pTabControl ? m_pTabControl->FindTabIndex(strLabel) : -1;
}

// ---- Binding a page to its model

void CFOMultiPageTabWnd::BindPage(CWnd* pPage, CFOTabPageModel* pModel)
{
    if (!pPage)
        return;
    if (pPage->IsKindOf(RUNTIME_CLASS(CFOTabPageView)))
        static_cast<CFOTabPageView*>(pPage)->SetTabModel(pModel);
    else if (pPage->IsKindOf(RUNTIME_CLASS(CFOTabPageWnd)))
        static_cast<CFOTabPageWnd*>(pPage)->SetTabModel(pModel);
}

// ---- Adding pages

CWnd* CFOMultiPageTabWnd::CreateNewPage(CString strLabel, CFOTabPageModel* pModel, CCreateContext* pContext, UINT nID)
{
    if (!m_pTabControl)
        return nullptr;
    if (nID == 0)
        nID = ++m_pLayout->nNextPageId;
    CCreateContext context;
    const BOOL bGenerated = pContext == nullptr;
    if (bGenerated) {
        context.m_pNewViewClass = m_pLayout->pViewClass;
        if (CFrameWnd* pFrame = GetParentFrame()) {
            context.m_pCurrentDoc = pFrame->GetActiveDocument();
            if (context.m_pCurrentDoc)
                context.m_pNewDocTemplate = context.m_pCurrentDoc->GetDocTemplate();
        }
        pContext = &context;
    }
    // Only a window class can be a page.
    CRuntimeClass* pClass = pContext->m_pNewViewClass;
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return nullptr;
    CWnd* pPage = static_cast<CWnd*>(pClass->CreateObject());
    if (!pPage)
        AfxThrowMemoryException();
    CRect rcInside;
    CalcInsideRect(rcInside);
    const DWORD dwStyle = WS_CHILD | (GetTabCount() == 0 ? WS_VISIBLE : 0);
    if (!pPage->Create(nullptr, nullptr, dwStyle, rcInside, this, nID, pContext)) {
        // A view that got its window deletes itself when the window goes.
        if (!pPage->m_hWnd)
            delete pPage;
        return nullptr;
    }
    HMENU hMenu = nullptr;
    if (pContext->m_pNewDocTemplate && pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
        hMenu = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate)->m_hMenuShared;
    m_pTabControl->InsertTab(strLabel, pModel, pPage, hMenu, FALSE);
    if (bGenerated) {
        BindPage(pPage, pModel);
        pPage->SendMessage(WM_INITIALUPDATE, 0, 0);
    }
    // The window's own bars serve the page.
    pPage->ShowScrollBar(SB_BOTH, FALSE);
    CRect rcPage;
    pPage->GetClientRect(&rcPage);
    pPage->SetWindowPos(nullptr, 0, 0, rcPage.Width(), rcPage.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    pPage->Invalidate();
    SaveTabState(pPage);
    return pPage;
}

CWnd* CFOMultiPageTabWnd::DoCreateNewPageWnd()
{
    return new CFOTabPageWnd;
}

CWnd* CFOMultiPageTabWnd::CreateNewPage2(CString strLabel, CFOTabPageModel* pModel, UINT nID)
{
    if (!m_pTabControl)
        return nullptr;
    if (nID == 0)
        nID = ++m_pLayout->nNextPageId;
    CWnd* pPage = DoCreateNewPageWnd();
    if (!pPage)
        return nullptr;
    CRect rcInside;
    CalcInsideRect(rcInside);
    BOOL bMade;
    if (pPage->IsKindOf(RUNTIME_CLASS(CFOPDrawWnd))) {
        CFOPDrawWnd* pWnd = static_cast<CFOPDrawWnd*>(pPage);
        if (pModel)
            pWnd->SetCurrentModel(pModel);
        bMade = pWnd->Create(WS_CHILD | WS_VISIBLE, rcInside, this, nID);
    } else {
        bMade = pPage->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcInside, this, nID);
    }
    if (!bMade) {
        delete pPage;
        return nullptr;
    }
    // The tab owns the window object.
    return AttachWnd(pPage, pModel, strLabel, 1);
}

CWnd* CFOMultiPageTabWnd::AttachWnd(CWnd* pPage, CFOTabPageModel* pModel, const char* lpszLabel, const int& nImage)
{
    if (!pPage || !m_pTabControl)
        return pPage;
    if (m_pManager)
        RecalcLayout(FALSE);
    CRect rcInside;
    CalcInsideRect(rcInside);
    pPage->MoveWindow(&rcInside, TRUE);
    m_pTabControl->InsertTab(CString(lpszLabel ? lpszLabel : ""), pModel, pPage, nullptr, nImage);
    // The window's own bars serve the page.
    pPage->ShowScrollBar(SB_BOTH, FALSE);
    if (!m_pActivePage) {
        m_pActivePage = pPage;
        pPage->ShowWindow(SW_SHOW);
    }
    pPage->SendMessage(FOP_WM_TAB_INDEX, WPARAM(m_pTabControl->FindTab(pPage)), 0);
    SaveTabState(pPage);
    return pPage;
}

CWnd* CFOMultiPageTabWnd::InsertPage(CFOTabPageModel* pModel, CCreateContext* pContext, UINT nID)
{
    if (!pModel)
        return nullptr;
    CWnd* pPage = CreateNewPage(pModel->GetCaption(), pModel, pContext, nID);
    if (!pPage) {
        DestroyWindow();
        return nullptr;
    }
    BindPage(pPage, pModel);
    SetActiveTab(GetTabCount() - 1);
    m_pLayout->bCreated = TRUE;
    m_pLayout->nPaneId = m_pLayout->nNextPageId = UINT(pPage->GetDlgCtrlID());
    m_pActivePage = pPage;
    return pPage;
}

CWnd* CFOMultiPageTabWnd::InsertPage2(CFOTabPageModel* pModel, UINT nID)
{
    if (!pModel)
        return nullptr;
    CWnd* pPage = CreateNewPage2(pModel->GetCaption(), pModel, nID);
    if (!pPage) {
        DestroyWindow();
        return nullptr;
    }
    BindPage(pPage, pModel);
    SetActiveTab(GetTabCount() - 1);
    m_pLayout->bCreated = TRUE;
    m_pLayout->nPaneId = m_pLayout->nNextPageId = UINT(pPage->GetDlgCtrlID());
    m_pActivePage = pPage;
    return pPage;
}

// ---- Activation

LRESULT CFOMultiPageTabWnd::OnTabDeactivate(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = int(wParam);
    if (nIndex < 0 || nIndex >= GetTabCount() || !m_pActivePage)
        return 0;
    CWnd* pPage = m_pTabControl->GetTab(nIndex).GetWnd();
    if (pPage == m_pActivePage)
        return 0;
    LRESULT lRefused = m_pActivePage->SendMessage(FOP_WM_TAB_QUERYCHANGE, 0, 0);
    if (!lRefused && pPage && pPage->m_hWnd)
        lRefused = pPage->SendMessage(FOP_WM_TAB_QUERYCHANGE, 1, 0);
    if (!lRefused)
        return 0;
    m_pActivePage->SetFocus();
    return 1;
}

void CFOMultiPageTabWnd::SetActiveTab(CWnd* pPage)
{
    if (!m_pTabControl || !pPage)
        return;
    const int nIndex = m_pTabControl->FindTab(pPage);
    if (nIndex < 0)
        return;
    if (m_pActivePage) {
        if (OnTabDeactivate(WPARAM(nIndex), 0) != 0)
            return;
        SaveTabState(m_pActivePage);
        if (m_pActivePage != pPage)
            m_pActivePage->ShowWindow(SW_HIDE);
    }
    m_pTabControl->ChangeTabPosition(nIndex);
    if (m_pTabControl->GetActiveTab() != nIndex) {
        m_pTabControl->SetActiveTab(nIndex);
        m_pTabControl->Invalidate(FALSE);
    }
    m_pTabControl->UpdateWindow();

    m_pActivePage = pPage;
    pPage->ShowWindow(SW_SHOW);
    pPage->SetFocus();
    CFOTabPageModel* pModel = m_pTabControl->GetTab(nIndex).GetTabModel();
    if (pPage->IsKindOf(RUNTIME_CLASS(CFOTabPageView))) {
        CFOTabPageView* pView = static_cast<CFOTabPageView*>(pPage);
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetActiveView(pView);
        pView->SetTabModel(pModel);
        pView->UpdateTabView();
    } else if (pPage->IsKindOf(RUNTIME_CLASS(CFOTabPageWnd))) {
        CFOTabPageWnd* pWnd = static_cast<CFOTabPageWnd*>(pPage);
        pWnd->SetTabModel(pModel);
        pWnd->UpdateTabView();
    }
    LoadTabState(pPage);
    pPage->Invalidate();
    RecalcLayout(FALSE);
}

void CFOMultiPageTabWnd::SetActiveTab(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return;
    if (CWnd* pPage = m_pTabControl->GetTab(nIndex).GetWnd())
        SetActiveTab(pPage);
}

LRESULT CFOMultiPageTabWnd::OnTabActivate(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = int(wParam);
    if (nIndex < 0 || nIndex >= GetTabCount())
        return 0;
    CWnd* pPage = m_pTabControl->GetTab(nIndex).GetWnd();
    if (!pPage)
        return 0;
    if (pPage != m_pActivePage) {
        SetActiveTab(pPage);
        return 0;
    }
    // A double-click on the active tab is about to edit its label.
    MSG msg;
    if (::PeekMessageA(&msg, m_hWnd, FOP_WM_TAB_STARTEDIT, FOP_WM_TAB_STARTEDIT, PM_NOREMOVE))
        return 0;
    if (pPage->IsKindOf(RUNTIME_CLASS(CView)))
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetActiveView(static_cast<CView*>(pPage));
    pPage->SetFocus();
    pPage->Invalidate();
    return 0;
}

// ---- Scroll state

void CFOMultiPageTabWnd::SaveTabState(CWnd* pPage)
{
    CFOTabSheetObject* pTab = TabOf(pPage);
    if (!pTab || !pPage->m_hWnd)
        return;
    const int bars[2] = {SB_VERT, SB_HORZ};
    SCROLLINFO* infos[2] = {&pTab->m_siVert, &pTab->m_siHorz};
    for (int i = 0; i < 2; i++) {
        SCROLLINFO& si = *infos[i];
        si = SCROLLINFO{};
        si.cbSize = sizeof si;
        if (!pPage->GetScrollInfo(bars[i], &si, SIF_ALL)) {
            si = SCROLLINFO{};
            si.cbSize = sizeof si;
            si.fMask = SIF_RANGE;
            int nMin = 0, nMax = 0;
            pPage->GetScrollRange(bars[i], &nMin, &nMax);
            si.nMin = nMin;
            si.nMax = nMax;
        }
    }
    pTab->m_nVertPos = pPage->GetScrollPos(SB_VERT);
    pTab->m_nHorzPos = pPage->GetScrollPos(SB_HORZ);
}

void CFOMultiPageTabWnd::LoadTabState(CWnd* pPage)
{
    CFOTabSheetObject* pTab = TabOf(pPage);
    if (!pTab || !pPage->m_hWnd)
        return;
    const int bars[2] = {SB_VERT, SB_HORZ};
    const UINT ids[2] = {FO_TAB_VSCROLL_ID, FO_TAB_HSCROLL_ID};
    SCROLLINFO* infos[2] = {&pTab->m_siVert, &pTab->m_siHorz};
    const int positions[2] = {pTab->m_nVertPos, pTab->m_nHorzPos};
    for (int i = 0; i < 2; i++) {
        SCROLLINFO si = *infos[i];
        if (si.nMax != 0) {
            if (si.fMask & SIF_PAGE) {
                si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
                pPage->SetScrollInfo(bars[i], &si, TRUE);
            } else {
                pPage->SetScrollRange(bars[i], si.nMin, si.nMax, TRUE);
            }
            pPage->SetScrollPos(bars[i], positions[i], TRUE);
        }
        if (CWnd* pBar = GetDlgItem(int(ids[i])))
            ::EnableScrollBar(pBar->m_hWnd, SB_CTL, ESB_ENABLE_BOTH);
    }
}

// ---- Removing pages

BOOL CFOMultiPageTabWnd::RemoveTab(CWnd* pPage, BOOL bAsk)
{
    const int nCount = GetTabCount();
    const int nIndex = m_pTabControl && pPage ? m_pTabControl->FindTab(pPage) : -1;
    if (nCount < 2 || nIndex < 0)
        return FALSE;
    CFOTabPageModel* pModel = m_pTabControl->GetTab(nIndex).GetTabModel();
    if (bAsk && pModel && pModel->IsModified()) {
        CString strPrompt;
        strPrompt.LoadString(IDS_FO_PAGE_REMOVE_MODIFIED);
        if (AfxMessageBox(strPrompt, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return FALSE;
    }
    const int nActive = m_pTabControl->GetActiveTab();
    // The active page stays active when another one goes.
    int nNewActive = nActive < nCount - 2 ? nActive : nCount - 2;
    if (pPage != m_pActivePage && m_pActivePage)
        nNewActive = nIndex < nActive ? nActive - 1 : nActive;
    const int nFirst = m_pTabControl->GetFirstVisibleTab();
    if (pPage == m_pActivePage)
        m_pActivePage = nullptr;
    if (pPage->m_hWnd)
        pPage->DestroyWindow();
    m_pTabControl->RemoveTab(nIndex);
    m_pActivePage = nullptr;
    m_pTabControl->SetFirstVisibleTab(nFirst < nNewActive ? nFirst : nNewActive);
    SetActiveTab(nNewActive);
    return TRUE;
}

BOOL CFOMultiPageTabWnd::RemoveTab(int nIndex, BOOL bAsk)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return FALSE;
    return RemoveTab(m_pTabControl->GetTab(nIndex).GetWnd(), bAsk);
}

// ---- Labels

CString CFOMultiPageTabWnd::GetTabLabel(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return CString();
    return m_pTabControl->GetTab(nIndex).GetTabLabel();
}

CString CFOMultiPageTabWnd::GetTabLabel(const CWnd* pPage)
{
    const CFOTabSheetObject* pTab = TabOf(pPage);
    return pTab ? pTab->GetTabLabel() : CString();
}

CString CFOMultiPageTabWnd::GetActiveTabLabel()
{
    return GetTabLabel(GetActiveTab());
}

void CFOMultiPageTabWnd::SetTabLabel(int nIndex, CString strLabel)
{
    if (nIndex < 0 || nIndex >= GetTabCount())
        return;
    m_pTabControl->GetTab(nIndex).SetTabLabel(strLabel);
    m_pTabControl->AdjustTabSize(nIndex);
    if (m_pTabControl->m_hWnd)
        m_pTabControl->Invalidate();
    if (m_hWnd)
        SendMessage(FOP_WM_TAB_LABELCHANGED, WPARAM(nIndex), 0);
}

void CFOMultiPageTabWnd::SetTabLabel(const CWnd* pPage, CString strLabel)
{
    if (m_pTabControl && pPage)
        SetTabLabel(m_pTabControl->FindTab(pPage), strLabel);
}

BOOL CFOMultiPageTabWnd::DoChangeActiveTabLabel(CString strLabel)
{
    const int nIndex = GetActiveTab();
    if (strLabel.IsEmpty() || FindTab(strLabel) || nIndex < 0 || nIndex >= GetTabCount())
        return FALSE;
    SetTabLabel(nIndex, strLabel);
    if (CFOTabPageModel* pModel = m_pTabControl->GetTab(nIndex).GetTabModel())
        pModel->SetCaption(strLabel);
    return TRUE;
}

BOOL CFOMultiPageTabWnd::SetActiveTabLabel(CString strLabel)
{
    return DoChangeActiveTabLabel(strLabel);
}

// ---- In-place renaming

void CFOMultiPageTabWnd::CancelLabelEdit()
{
    CFOLabelEdit* pEdit = m_pLayout->pEdit;
    if (!pEdit)
        return;
    // Cleared first: the box tells of its lost focus while it goes.
    m_pLayout->pEdit = nullptr;
    if (pEdit->m_hWnd)
        pEdit->DestroyWindow();
    delete pEdit;
}

LRESULT CFOMultiPageTabWnd::OnTabStartEdit(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = int(wParam);
    if (!m_pLayout->bEditEnabled || m_pLayout->pEdit || nIndex < 0 || nIndex >= GetTabCount())
        return 0;
    DoStartDoubleClick(UINT(nIndex));
    const CString strLabel = m_pTabControl->GetTab(nIndex).GetTabLabel();
    CSize szText(0, 0);
    {
        CClientDC dc(m_pTabControl);
        CFont* pOld = dc.SelectObject(m_pTabControl->GetFont());
        szText = dc.GetTextExtent(strLabel.IsEmpty() ? CString("W") : strLabel);
        dc.SelectObject(pOld);
    }
    CRect rcInside;
    CalcInsideRect(rcInside);
    // Room for the caret and the box's border beyond the text.
    const int cx = szText.cx + 4 * ::GetSystemMetrics(SM_CXEDGE) + 8;
    const int cy = szText.cy + ::GetSystemMetrics(SM_CYDLGFRAME);
    const int nDown = m_pLayout->nBarHeight - 2;
    int left = m_pTabControl->GetTabSep(nIndex);
    int top = rcInside.bottom - szText.cy;
    if (top < 0)
        top = 0;
    top += nDown;
    if (left + cx > rcInside.right)
        left = rcInside.right - cx;
    if (left < 0)
        left = 0;
    CRect rc(left, top, left + cx, top + cy);
    CFOLabelEdit* pEdit = new CFOLabelEdit(this, rc, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL);
    if (!pEdit->m_hWnd) {
        delete pEdit;
        return 0;
    }
    m_pLayout->pEdit = pEdit;
    pEdit->SetWindowText(strLabel);
    pEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_pTabControl->GetFont()->m_hObject), TRUE);
    pEdit->SetFocus();
    pEdit->SendMessage(EM_SETSEL, WPARAM(strLabel.GetLength()), LPARAM(strLabel.GetLength()));
    pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    return 0;
}

LRESULT CFOMultiPageTabWnd::OnTabEndEdit(WPARAM wParam, LPARAM lParam)
{
    CFOLabelEdit* pEdit = m_pLayout->pEdit;
    if (!pEdit)
        return 0;
    CString strText;
    pEdit->GetWindowText(strText);
    CancelLabelEdit();
    if (DoChangeActiveTabLabel(strText)) {
        const int nActive = GetActiveTab();
        m_pTabControl->AdjustTabSize(nActive);
        if (CWnd* pPage = m_pTabControl->GetTab(nActive).GetWnd())
            if (pPage->m_hWnd)
                pPage->SendMessage(FOP_WM_TAB_LABELCHANGED, WPARAM(nActive), 0);
    }
    return 0;
}

LRESULT CFOMultiPageTabWnd::OnTabCancelEdit(WPARAM wParam, LPARAM lParam)
{
    CancelLabelEdit();
    return 0;
}

// ---- Context menu and commands

CMenu* CFOMultiPageTabWnd::CreateContextMenu()
{
    delete m_pContextMenu;
    m_pContextMenu = new CMenu;
    const LPCSTR lpszName = MAKEINTRESOURCEA(IDR_FO_CANVAS_MENU);
    HMENU hMenu = ::LoadMenuA(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
    if (!hMenu || !m_pContextMenu->Attach(hMenu)) {
        if (hMenu)
            ::DestroyMenu(hMenu);
        delete m_pContextMenu;
        m_pContextMenu = nullptr;
        return nullptr;
    }
    return m_pContextMenu->GetSubMenu(2);
}

void CFOMultiPageTabWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!m_pLayout->bEditEnabled)
        return;
    if (point.x == -1 && point.y == -1) {
        point = CPoint(1, 1);
        if (pWnd && pWnd->m_hWnd)
            pWnd->ClientToScreen(&point);
    }
    CMenu* pPopup = CreateContextMenu();
    if (!pPopup)
        return;
    // A click on the tabs stands for the active page.
    CWnd* pTarget = pWnd;
    if (!pTarget || (m_pTabControl && pTarget->m_hWnd == m_pTabControl->m_hWnd))
        pTarget = m_pActivePage;
    if (GetTabCount() < 2 || !TabOf(pTarget))
        pPopup->EnableMenuItem(41068, MF_BYCOMMAND | MF_GRAYED);
    const HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    const UINT nCmd = TrackContextMenu(pPopup, point);
    if (nCmd) {
        MSG msg;
        ::PeekMessageA(&msg, m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
        SendMessage(WM_COMMAND, MAKEWPARAM(nCmd, 0), 0);
    }
    delete m_pContextMenu;
    m_pContextMenu = nullptr;
    ::SetCursor(hOld);
}

UINT CFOMultiPageTabWnd::TrackContextMenu(CMenu* pPopup, const CPoint& ptScreen)
{
    return UINT(::TrackPopupMenu(pPopup->m_hMenu, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, ptScreen.x,
                                 ptScreen.y, 0, m_hWnd, nullptr));
}

void CFOMultiPageTabWnd::OnInsertPage()
{
    if (!m_pManager)
        return;
    CFOTabPageModel* pModel = m_pManager->InsertTab(CString());
    // Without a view class to make views of, pages are page windows.
    if ((m_pActivePage && m_pActivePage->IsKindOf(RUNTIME_CLASS(CFOTabPageWnd))) || !m_pLayout->pViewClass)
        InsertPage2(pModel, 0);
    else
        InsertPage(pModel, nullptr, 0);
}

void CFOMultiPageTabWnd::OnRemovePage()
{
    const CString strLabel = GetActiveTabLabel();
    if (RemoveTab(GetActiveTab(), TRUE) && m_pManager)
        m_pManager->DeleteTabNew(strLabel);
}

void CFOMultiPageTabWnd::OnPageCaption()
{
    PostMessage(FOP_WM_TAB_STARTEDIT, WPARAM(GetActiveTab()), 0);
}

void CFOMultiPageTabWnd::OnUpdatePageCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
