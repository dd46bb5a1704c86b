#pragma once
// A child window that shows one of several page windows at a time, as a
// workbook does: the sheet tabs at the bottom left, a horizontal scroll bar
// to their right with a draggable divider between the two, an optional
// vertical scroll bar on the right and a size box in the corner. Each tab
// stands for one tab page model of a CFOTabModelManager, shown in a page
// view (CFOTabPageView) or a page window (CFOTabPageWnd). The window adds,
// removes and renames pages from its context menu, edits tab labels in
// place, lends its scroll bars to the active page, keeps each page's scroll
// state while the page is hidden, and lets pages refuse a change of the
// active tab (FOP_WM_TAB_QUERYCHANGE).
//
// Child ids: horizontal bar 59904, tabs 59905, vertical bar 59920, size box
// 59936, pages from 59648 up.

#include "framework/CWnd.h"
#include "ui/windows/CFOTabControlWnd.h"

class CCreateContext;
class CFOLabelEdit;
class CFOPMenuTheme;
class CFOTabModelManager;
class CFOTabPageModel;
class CMenu;
class CScrollBar;

#define FO_TAB_HSCROLL_ID 59904
#define FO_TAB_CONTROL_ID 59905
#define FO_TAB_VSCROLL_ID 59920
#define FO_TAB_SIZEBOX_ID 59936
#define FO_TAB_FIRST_PAGE_ID 59648

// The window's layout state.
struct FOTabWndLayout
{
    FOTabWndLayout();
    BOOL bNewShell;
    CRuntimeClass* pViewClass = nullptr;
    BOOL bHorzBar = TRUE;
    BOOL bVertBar = TRUE;
    int nTabWidth = 0;
    int nLastWidth = 0;
    int nDividerWidth = 8;
    BOOL bDragging = FALSE;
    BOOL bCreated = FALSE;
    UINT nPaneId = FO_TAB_FIRST_PAGE_ID;
    UINT nNextPageId = FO_TAB_FIRST_PAGE_ID;
    int nBarHeight;
    int nBarHeight2;
    CRuntimeClass* pTabClass;
    // 100 x the tab area width; 0 until first set.
    int nTabShare = 0;
    CFOLabelEdit* pEdit = nullptr;
    BOOL bEditEnabled = TRUE;
};

class MVX_API CFOMultiPageTabWnd : public CWnd
{
    DECLARE_DYNCREATE(CFOMultiPageTabWnd)

public:
    CFOMultiPageTabWnd();
    // The tab control, the context menu and the layout go; the pages are
    // child windows and go with the window. The manager is not owned.
    ~CFOMultiPageTabWnd() override;

    // The window over rect, or over the parent's whole client area with
    // the page view class of the context. FALSE when it cannot be made.
    BOOL Create(CWnd* pParent, CFOTabModelManager* pManager, const CRect& rect,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, UINT nID = FO_TAB_FIRST_PAGE_ID);
    BOOL Create(CWnd* pParent, CFOTabModelManager* pManager, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, UINT nID = FO_TAB_FIRST_PAGE_ID);

    // Adds the tab of a page window made elsewhere; the first becomes
    // active. Returns pPage.
    virtual CWnd* AttachWnd(CWnd* pPage, CFOTabPageModel* pModel, const char* lpszLabel, const int& nImage);
    // A page view of the view class (the context's, or the stored one with
    // the parent frame's document); null when it cannot be made. nID 0
    // takes the next page id.
    virtual CWnd* CreateNewPage(CString strLabel, CFOTabPageModel* pModel, CCreateContext* pContext, UINT nID);
    // A page window (DoCreateNewPageWnd) showing the model.
    virtual CWnd* CreateNewPage2(CString strLabel, CFOTabPageModel* pModel, UINT nID);
    virtual CWnd* DoCreateNewPageWnd();
    // The new page labelled with the model's caption becomes the last and
    // active tab. When no page can be made the window destroys itself and
    // the result is null.
    virtual CWnd* InsertPage(CFOTabPageModel* pModel, CCreateContext* pContext, UINT nID);
    virtual CWnd* InsertPage2(CFOTabPageModel* pModel, UINT nID);
    virtual CFOTabPageModel* GetCurrentModel();
    // Null outside 0 to count - 1.
    virtual CFOTabPageModel* GetModel(int nIndex);
    virtual void SetModelManager(CFOTabModelManager* pManager) { m_pManager = pManager; }
    CFOTabModelManager* GetModelManager() const { return m_pManager; }
    // Sub-menu 2 of menu 28046, loaded anew; null when it cannot be loaded.
    virtual CMenu* CreateContextMenu();
    virtual int GetActiveTab();
    // FALSE for an empty label or one another tab has; the model takes the
    // label as its caption.
    virtual BOOL SetActiveTabLabel(CString strLabel);
    virtual BOOL DoChangeActiveTabLabel(CString strLabel);
    virtual BOOL FindTab(CString strLabel);
    virtual int FindTabIndex(CString strLabel);
    // The active page may refuse to give way; the new page is bound to its
    // tab's model and placed.
    virtual void SetActiveTab(CWnd* pPage);
    virtual void SetActiveTab(int nIndex);
    // FALSE for the last tab, a page without a tab, or (bAsk) a modified
    // page the user keeps. The page window goes; its model stays.
    virtual BOOL RemoveTab(CWnd* pPage, BOOL bAsk);
    virtual BOOL RemoveTab(int nIndex, BOOL bAsk);
    // The page's scroll bars, kept in its tab while it is hidden.
    virtual void SaveTabState(CWnd* pPage);
    virtual void LoadTabState(CWnd* pPage);
    virtual BOOL CreateSheet(CWnd* pParent, DWORD dwStyle, UINT nID);
    virtual BOOL CreateScrollBars(DWORD dwStyle, UINT nID);
    // Places bars, size box, tabs and (unless bNoPage) the active page.
    virtual void RecalcLayout(BOOL bNoPage);
    // The client area less the bottom row and, with a vertical bar, the
    // right strip.
    virtual void CalcInsideRect(CRect& rc) const;
    // The divider; without a context, its area is invalidated.
    virtual void OnDrawBuddy(CDC* pDC, const CRect& rc);
    virtual void DoStartDoubleClick(UINT nIndex) {}
    // Shows the pop-up at the screen point; the command chosen, 0 for none.
    virtual UINT TrackContextMenu(CMenu* pPopup, const CPoint& ptScreen);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void EnableContextMenu(const int& bEnable) { m_pLayout->bEditEnabled = bEnable; }
    int GetTabCount() const;
    CString GetActiveTabLabel();
    // Empty when there is no such tab.
    CString GetTabLabel(int nIndex);
    CString GetTabLabel(const CWnd* pPage);
    void SetTabLabel(int nIndex, CString strLabel);
    void SetTabLabel(const CWnd* pPage, CString strLabel);
    void PaintBorder(CDC* pDC, int x, int y, int cx, int cy, COLORREF cr);
    // For a window made without CreateSheet: builds the sheet.
    void DoHelpMethod1();
    // Registers "FO_TAB_WND" once.
    void DoHelpMethod2();
    // Registers "FO_TAB_SHEET" once and takes the bars from the style.
    void DoHelpMethod3(DWORD dwStyle);

    CFOTabControlWnd* GetTabControl() const { return m_pTabControl; }
    CWnd* GetActivePage() const { return m_pActivePage; }
    FOTabWndLayout* GetLayout() const { return m_pLayout; }
    CFOLabelEdit* GetLabelEdit() const { return m_pLayout->pEdit; }

protected:
    // Closes the label edit box without taking its text.
    void CancelLabelEdit();
    // The divider box; bCursor uses the strip height for its top.
    CRect DividerRect(BOOL bCursor) const;
    // One child placed in the deferred batch.
    void DeferChild(HDWP& hdwp, CWnd* pChild, int x, int y, int cx, int cy, BOOL bBar);
    // The tab of the page, or null.
    CFOTabSheetObject* TabOf(const CWnd* pPage) const;
    void BindPage(CWnd* pPage, CFOTabPageModel* pModel);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    afx_msg void OnSysColorChange();
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInsertPage();
    afx_msg void OnRemovePage();
    afx_msg void OnPageCaption();
    afx_msg void OnUpdatePageCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnTabActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabStartEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabDeactivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabEndEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabCancelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CFOPMenuTheme* m_pMenuTheme = nullptr;
    CFOTabControlWnd* m_pTabControl = nullptr;
    CWnd* m_pActivePage = nullptr;
    CMenu* m_pContextMenu = nullptr;
    CFOTabModelManager* m_pManager = nullptr;
    FOTabWndLayout* m_pLayout;
    HCURSOR m_hDividerCursor = nullptr;
    // The horizontal and vertical bars and the size box, owned.
    CScrollBar* m_pBars[3] = {nullptr, nullptr, nullptr};
};
