#pragma once
// Base of the kit's docking bars. Adds to the platform bar: a remembered
// size per dock state and a share of its dock row; an extended bar style
// for a title strip with caption, close and expand buttons, flat borders,
// content margins and automatic layout of child windows; and painting
// through an off-screen device context.

#include "framework/CControlBar.h"
#include "framework/CImageList.h"
#include "framework/CObArray.h"
#include "uikit/CFOPGripButton.h"

struct CCreateContext;

// Extended bar styles (m_dwExBarStyle). Any flag from FOPBS_GRIPPER up is a
// title strip feature.
#define FOPBS_SCALECHILDREN 0x0001L
#define FOPBS_FIXEDLENGTH 0x0002L
#define FOPBS_FIXEDROW 0x0004L
#define FOPBS_MARGINS 0x0008L
#define FOPBS_FILLCHILD 0x0010L
#define FOPBS_OWNROW 0x0020L
#define FOPBS_FLATBORDER 0x0040L
#define FOPBS_GRIPPER 0x0080L
#define FOPBS_CLOSEBOX 0x0100L
#define FOPBS_EXPANDBOX 0x0200L

// One recorded child window and its rectangle; the first record holds no
// window and the client rectangle it was recorded against.
struct FOPChildPlacement
{
    HWND hWnd;
    RECT rect;
};

struct FOPControlBarState
{
    FOPControlBarState();
    RECT m_rcClose;
    BOOL m_bClosePressed;
    RECT m_rcExpand;
    BOOL m_bExpandPressed;
    BOOL m_bExpandEnabled;
    BOOL m_bCanMaximize;
    BOOL m_bHorzTitle;
    CPtrArray* m_pChildLayout;
    RECT m_rcMargins;
    CImageList m_imlButtons;
};

class MVX_API CFOPControlBar : public CControlBar
{
    DECLARE_DYNCREATE(CFOPControlBar)
public:
    CFOPControlBar();
    ~CFOPControlBar() override;

    using CWnd::Create;
    using CControlBar::CalcInsideRect;

    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExBarStyle, UINT nID,
                        CCreateContext* pContext = nullptr);
    // Fails, making no window, while the library has not been started.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle,
                        DWORD dwExBarStyle, const RECT& rect, CWnd* pParentWnd,
                        CCreateContext* pContext = nullptr);
    // The content rectangle: the client area less title strip and gaps, or
    // less the margins.
    virtual void GetFullRect(CRect& rect) const;
    virtual CDockContext* CreateDockContext();
    void DrawBorders(CDC* pDC, CRect& rect) override;
    // Reserves the title strip: down the left (bHorz) or across the top.
    virtual void DoMethod3(CRect& rect, BOOL bHorz);
    // Paints the title strip, its buttons and the caption (docked only).
    virtual void DoMethod4(CDC* pDC, CRect& rect);
    virtual void OnBeforeStretch(int&) {}
    virtual void OnAfterStretch(int) {}
    // Places the close button at the start of the strip and shrinks it.
    virtual void DoMethod5(CDC* pDC, CRect& rect, BOOL bHorz);
    virtual void DoMethod5Up(CDC* pDC);
    // Places the expand button after the close button.
    virtual void DoMethod6(CDC* pDC, CRect& rect, BOOL bHorz);
    virtual void DoMethod6Up(CDC* pDC);
    // Redraws a pressed button released.
    virtual void DoMehtod7();
    // As DoMehtod7, and erases around the button.
    virtual void DoMethod8();
    virtual COLORREF GetColor1();
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVert) const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void DoPaint(CDC* pDC) override;

    void EnableDocking(DWORD dwDockStyle);
    DWORD GetExBarStyle() const { return m_dwExBarStyle; }
    BOOL HasTitleStrip() const { return (m_dwExBarStyle & ~DWORD(0x7F)) != 0; }
    // The first bar id from nID up that no bar of pFrame uses; 0 when the
    // thousand ids from nID are all taken.
    static UINT MethodTempx1(CFrameWnd* pFrame, UINT nID);
    // Leaves the repaint list of the dock bar.
    void MethodTempx2();
    virtual void MethodTempx3(CDC*, const DWORD&, const CRect&) {}

    FOPControlBarState* GetBarState() const { return m_pBarState; }

    CSize m_szHorz;
    CSize m_szVert;
    CSize m_szFloat;
    double m_dRowRatio;
    double m_dSavedRowRatio;
    DWORD m_dwExBarStyle;
    CFOPGripButton m_gripButton;
    FOPControlBarState* m_pBarState;

    // While nonzero, child windows move without redrawing.
    static int m_bValue1;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();

protected:
    // Records the child windows against the client rectangle; frees it.
    void DoMethod1();
    void DoMethod2();
    // Takes the expand button's square and its state from the dock bar.
    void DoTTMethod1(const CRect& rect, BOOL bHorz);
    void DoTTMethod2(CDC* pDC, const UINT& nState);

    BOOL IsInMiniFrame() const;
    void DrawCloseButton(CDC* pDC, BOOL bPressed);
    void DrawExpandButton(CDC* pDC, BOOL bPressed);
    void DrawGlyph(CDC* pDC, int nImage, const CRect& rect);

    DECLARE_MESSAGE_MAP()
};
