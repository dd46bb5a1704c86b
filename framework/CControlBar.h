#pragma once
// Base of the bars that sit on a frame's edges or float in small frames of
// their own (dock bars, status bar, dialog bar and the bars built on them).
// A bar keeps its bar style in m_dwStyle, takes its edge of the frame's
// client area through WM_SIZEPARENT, updates its items at idle time and
// forwards its controls' commands to its owner.

#include "framework/CWnd.h"

class CDockBar;
class CDockContext;
class CFrameWnd;

// Alignment, borders and behaviour of a bar (m_dwStyle).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ALL 0x0040FFFFL
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Modes of CalcDynamicLayout.
#define LM_STRETCH 0x01   // stretch to the length offered
#define LM_HORZ 0x02      // horizontal, else vertical
#define LM_MRUWIDTH 0x04  // the width used last while floating
#define LM_HORZDOCK 0x08  // docked in a horizontal dock bar
#define LM_VERTDOCK 0x10  // docked in a vertical dock bar
#define LM_LENGTHY 0x20   // nLength is a height, else a width
#define LM_COMMIT 0x40    // remember the size

// The window class of bars and dock bars.
#define AFX_WNDCONTROLBAR "AfxControlBar42"

class MVX_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // Bar style; SetBarStyle keeps the window's own style apart.
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle);
    // TRUE when the bar is shown or about to be (delayed show).
    BOOL IsVisible() const;
    BOOL IsFloating() const;
    virtual BOOL IsDockBar() const { return FALSE; }
    // The frame that lays the bar out: the frame it is in, else its site.
    CFrameWnd* GetDockingFrame() const;
    // Number of items the bar shows (panes, buttons).
    int GetCount() const { return m_nCount; }

    // Sizes.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    // Drawing: the borders of m_dwStyle, then the bar's content.
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);

    // Idle-time updates of the bar's items from the commands of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    // Shows or hides the bar at the next layout of its frame.
    virtual void DelayShow(BOOL bShow);
    // Told by SetBarStyle after the style changed.
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);
    // Applies a pending show or hide during a layout and answers the
    // window style the layout should use.
    DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout);

    // Tips only for a bar with CBRS_TOOLTIPS: its child controls'.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL DestroyWindow() override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    DWORD m_dwStyle;      // CBRS_ styles
    DWORD m_dwDockStyle;  // edges it may dock to (CBRS_ALIGN_, CBRS_FLOAT_MULTI)
    CFrameWnd* m_pDockSite;
    CDockBar* m_pDockBar;
    CDockContext* m_pDockContext;
    BOOL m_bAutoDelete;
    int m_cxLeftBorder, m_cxRightBorder;
    int m_cyTopBorder, m_cyBottomBorder;
    int m_cxDefaultGap;
    UINT m_nMRUWidth;  // width while floating

    enum StateFlags { delayHide = 1, delayShow = 2, tempHide = 4, statusSet = 8 };
    UINT m_nStateFlags;

    // Registers the bar window class of the module (once).
    static BOOL PASCAL RegisterBarClass();

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

protected:
    // The items of derived bars: m_nCount elements of one size, zeroed.
    BOOL AllocElements(int nElements, int cbElement);
    void* m_pData;
    int m_nCount;

    DECLARE_MESSAGE_MAP()
};
