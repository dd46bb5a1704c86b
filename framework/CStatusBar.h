#pragma once
// The status bar: a row of panes over the system's status-bar control,
// each pane a command id, a text width, a style and a text. Pane 0 of
// id 0 takes the frame's messages (WM_SETTEXT); indicator panes (CAPS,
// NUM, SCRL) are updated at idle time from the frame's update handlers.

#include "framework/CCmdUI.h"
#include "framework/CControlBar.h"

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_OWNERDRAW 0x1000
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

// Pane flags.
#define SBPF_UPDATE 0x0001  // the text must reach the control

struct AFX_STATUSPANE
{
    UINT nID;
    int cxText;  // width of the text area
    UINT nStyle;
    UINT nFlags;
    CString strText;
};

class MVX_API CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = 0xE801);
    // dwCtrlStyle: styles of the status-bar control (SBARS_SIZEGRIP).
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = 0xE801);

    // One pane per id; an id's text comes from the string table (an id
    // without one fails); id 0 is a plain pane, stretching when first.
    // A null array only refreshes the panes.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    // Sends the pane widths (bUpdateRects) and texts to the control.
    void UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    AFX_STATUSPANE* _GetPanePtr(int nIndex) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);

protected:
    BOOL AllocElements(int nElements, int cbElement);
    void FreePanes();
    // The index of the pane that shows the frame's messages, -1.
    int MessagePane() const;

    DECLARE_MESSAGE_MAP()
};

// The update state of one pane.
class MVX_API CStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR lpszText) override;
};
