#pragma once
// The kit's single-document frame: docking through the kit's dock bars and
// floating frames, bars placed beside or below each other, menu images
// through a menu theme, and a pop-up menu query by registered message.

#include "framework/CFrameWnd.h"
#include "framework/CMenu.h"

class CFOPMenuTheme;
class CFOPDockBar;
struct FOPFrameState;

class MVX_API CFOPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CFOPFrameWnd)
public:
    CFOPFrameWnd();
    ~CFOPFrameWnd() override;

    // Dock bar ids and styles, in the order every search walks them.
    static const DWORD dwValues1[4][2];

    void EnableDocking(DWORD dwDockStyle, DWORD dwDockBarExStyle = 0);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    void DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf);
    void DockControlBarBottomOf(CControlBar* pBar, CControlBar* pBottomOf);
    void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);

    // Menu images must be turned on before the window is made.
    void ShowMenuImage();
    BOOL SetMenuImageRes(UINT nID);
    CMenu* GetMenu() const;
    BOOL IsFullScreen() const;
    void ShowFullScreen(BOOL bShowMenu);
    BOOL GetActiveState() const;
    CFOPMenuTheme* GetMenuTheme() const;

    virtual CDockBar* CreateNewDockBar();
    virtual void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // Docks pBar with a row share and a committed length.
    virtual void DockControlBarEx(CControlBar* pBar, UINT nDockBarID, double dRowRatio, int nLength);
    // The held menu when nID is its resource id, else NULL.
    virtual HMENU MenuFromResource(UINT nID);
    HMENU GetDefaultMenu() override;
    using CFrameWnd::OnUpdateFrameMenu;
    virtual void OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt);
    virtual void OnEnterIdle(UINT nWhy, CWnd* pWho);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    // Help mode: mouse messages over the frame's own windows are eaten but
    // for the click that picks the window.
    BOOL ProcessHelpMsg(MSG& msg, DWORD* pContext) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnSysColorChange();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnCtxMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextHelp();

protected:
    CDockBar* FindDockBar(UINT nDockBarID, CControlBar* pBar);
    FOPFrameState* m_pState;

    DECLARE_MESSAGE_MAP()
};

// The registered message answered by kit frames with a pop-up menu.
MVX_API UINT FOPGetMenuMessage();
