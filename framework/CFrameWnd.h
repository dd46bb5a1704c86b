#pragma once
// Frame window: holds the views of a document and the bars around them,
// routes commands to its active view first, lays its children out
// (RecalcLayout: every child offered the remaining client area through
// WM_SIZEPARENT, the main pane taking what is left), keeps the title and
// the status text (the idle text when nothing else is shown), and runs
// print preview and the context-help mode.

#include "framework/CControlBar.h"
#include "framework/CObList.h"

class CDockBar;
class CMiniDockFrameWnd;
class CDocument;
class CView;
struct CCreateContext;
struct CPrintPreviewState;

// Frame styles beyond the window's own.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

class MVX_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    // Creation. LoadFrame takes the title (first document string), menu,
    // icon and accelerators of resource nIDResource.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Makes the view the context names (as the main pane).
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = 0xE900);

    // Views and documents.
    virtual CView* GetActiveView() const { return m_pViewActive; }
    // Tells both views (and the frame's focus) of the change when bNotify.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The active frame: this one, or the active child of an MDI frame.
    virtual CFrameWnd* GetActiveFrame();
    virtual BOOL IsFrameWnd() const { return TRUE; }
    // Views get OnInitialUpdate, the frame is shown and the title set.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Layout of the bars and the main pane.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Docking. Bars dock on the frame's dock bars (made by EnableDocking
    // for the edges of dwDockStyle) or float in frames of
    // m_pFloatingFrameClass.
    void EnableDocking(DWORD dwDockStyle);
    // nDockBarID 0 (or a null dock bar): the edge of the bar's alignment;
    // lpRect in screen coordinates, null for a new row.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // point: the floating frame's top-left corner on the screen.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The alignment of the first visible dock bar of dwDockStyle that rect
    // (screen) touches, 0 for none.
    DWORD CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar = nullptr);
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
    CControlBar* GetControlBar(UINT nID);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Sends WM_FLOATSTATUS (FS_ flags) to the floating frames of this one.
    void NotifyFloatingWindows(DWORD dwFlags);
    void DestroyDockBars();

    // Every bar made in this frame, dock bars and floating ones included.
    CPtrList m_listControlBars;
    CRuntimeClass* m_pFloatingFrameClass;
    // A show command for the next layout (floating frames), -1 for none.
    int m_nShowDelay;
    // The edges in the order they are made and searched: dock bar id,
    // dock bar style.
    static const DWORD dwDockBarMap[4][2];

    // Title and menu.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    void DelayUpdateFrameTitle();
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    virtual HMENU GetDefaultMenu() { return m_hMenuDefault; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
    CString GetTitle() const { return m_strTitle; }

    // Status text: on the status bar (the child AFX_IDW_STATUS_BAR) when
    // there is one; the last text set is kept either way.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CString GetMessageText() const { return m_strMessage; }
    virtual CWnd* GetMessageBar();

    // Print preview: the frame hides its panes and menu while pState is
    // the preview's, and gives them back afterwards.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsInPreview() const { return m_lpfnCloseProc != nullptr; }

    // Context help: the help cursor until a click names a window or the
    // mode is left (Escape, WM_EXITHELPMODE).
    virtual BOOL ProcessHelpMsg(MSG& msg, DWORD* pContext);
    void ExitHelpMode();
    BOOL m_bHelpMode;

    // Bars and panes; the active view first, then the frame, then the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Frames live on the heap and go with their windows.
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    // CAPS, NUM, SCRL and KANA panes: on while their key's light is.
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg void OnContextHelp();
    afx_msg void OnUpdateContextHelp(CCmdUI* pCmdUI);

    // The frame's number among those showing one document (0: alone).
    int m_nWindow;
    HMENU m_hMenuDefault;
    HACCEL m_hAccelTable;
    UINT m_nIDHelp;
    UINT m_nIDTracking;      // the command whose prompt is shown
    UINT m_nIDLastMessage;   // the prompt shown last
    BOOL m_bAutoMenuEnable;
    // Set while the preview runs: what WM_CLOSE does instead.
    void (CALLBACK* m_lpfnCloseProc)(CFrameWnd* pFrameWnd);
    HMENU m_hMenuAlt;

    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
    UINT m_nIdleFlags;

protected:
    CView* m_pViewActive;
    CString m_strTitle;
    CString m_strMessage;
    BOOL m_bInRecalcLayout;
    CRect m_rectBorder;
    DWORD m_dwPromptContext;

    // Creation with the context already taken from the creation data.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void DoHelpHit(DWORD dwContext);
    static LRESULT PASCAL HelpHitTest(HWND hWnd, CPoint point);

    DECLARE_MESSAGE_MAP()
};

// Help contexts: a command's id plus HID_BASE_COMMAND, a resource's id plus
// HID_BASE_RESOURCE.
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_RESOURCE 0x00020000UL
