#pragma once
// The frame inside the control window: the "Standard" and "Format"
// toolbars, the status bar and the view. The "Format" toolbar carries the
// zoom combo box.

#include "control/CMapvexToolBar.h"
#include "uikit/CFOPFrameWnd.h"
#include "uikit/CFOPStatusBar.h"
#include "control/CMapvexToolBar.h"

// Resources and ids of the frame.
#define IDR_MAPVEX_STANDARD 8
#define IDR_MAPVEX_FORMAT 1010
#define ID_MAPVEX_HELP_MAIL 32780
#define ID_MAPVEX_ZOOM_COMBO_CMD 32801
#define IDC_MAPVEX_ZOOM_COMBO 1220
// The notification code that asks for the combo's items.
#define FOP_TOOLBAR_COMBO_FILL 257

class MVX_API CMainFrame : public CFOPFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    void SetStatusText(LPCTSTR lpszText);

    CFOPStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    CMapvexToolBar* GetStandardBar() { return &m_wndToolBar; }
    CMapvexToolBar* GetFormatBar() { return &m_wndFormatBar; }
    // The zoom combo box, once its toolbar has reported it.
    HWND GetZoomCombo() const { return m_hZoomCombo; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The registered "WM_CFOPTOOLBARWNDNOTIFY" message.
    static UINT GetToolBarWndNotifyMessage();

protected:
    CFOPStatusBar m_wndStatusBar;
    CMapvexToolBar m_wndToolBar;
    CMapvexToolBar m_wndFormatBar;
    HWND m_hZoomCombo;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnHelpMail();
    afx_msg LRESULT OnToolBarWndNotify(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
