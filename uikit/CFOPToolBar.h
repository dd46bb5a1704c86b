#pragma once
// The kit's dockable toolbar: a kit control bar that owns, draws and
// hit-tests its own button objects instead of common-control items.

#include "framework/CCmdUI.h"
#include "framework/CGdiObject.h"
#include "framework/CObArray.h"
#include "uikit/CFOPControlBar.h"

#include <commctrl.h>

class CFOPBtnDrawHelper;
class CFOPItemImageManager;
class CFOPToolBarButton;

// Buttons are transparent over the bar face (with FOPBS_FLATBORDER only).
#define FOPBS_TRANSPARENT 0x0400L

// Timer of hot tracking: notices the cursor leaving the bar.
#define FOP_TOOLBAR_HOT_TIMER 0xE002

// "WM_NODELAYHIDE", registered when the module loads.
MVX_API extern const UINT FOP_WM_NODELAYHIDE;

class MVX_API CFOPToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR) override {}
};

class MVX_API CFOPToolBar : public CFOPControlBar
{
    DECLARE_DYNCREATE(CFOPToolBar)
public:
    CFOPToolBar();
    ~CFOPToolBar() override;

    using CFOPControlBar::Create;
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID,
                          LPCTSTR lpszWindowName = nullptr);
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszWindowName = nullptr)
    {
        return CreateEx(pParentWnd, 0, dwStyle, nID, lpszWindowName);
    }
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExBarStyle,
                const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext = nullptr) override;

    // ---- Content
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadBitmapA(UINT nIDResource, const UINT* lpIDArray, int nIDCount);
    BOOL LoadBitmapA(LPCTSTR lpszResourceName, const UINT* lpIDArray, int nIDCount);
    // Replaces the buttons: 0 makes a separator. Does not lay the bar out.
    virtual BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    virtual void RemoveAllButtons();
    virtual BOOL InsertButton(int nIndex, int nID, BOOL bSeparator, BOOL bNoRecalc);
    // FALSE for an index outside the bar, or when the bar is left empty.
    virtual BOOL DeleteButton(int nIndex, BOOL bNoRecalc);
    BOOL InsertButtons(UINT nCount, const TBBUTTON* pButtons);
    virtual CFOPToolBarButton* CreateButton(UINT nID);
    virtual CFOPToolBarButton* CreateSeparator(UINT* pInit);
    void HideButton(int nIndex, BOOL bHide);

    // ---- Buttons (indexes are not checked unless said)
    void SetButtonStyle(int nIndex, UINT nStyle);
    UINT GetButtonStyle(int nIndex) const;
    // Null for an index outside the bar.
    CFOPToolBarButton* GetBtnObject(int nIndex) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void DoOtherMehod8(int nIndex);
    int GetCurBtn() const { return m_nPressed; }
    int DoOtherMehod2() const { return static_cast<int>(m_buttons.GetSize()); }
    int IsVertDock() const { return m_nVertDock; }
    int CommandToIndex(UINT nID) const;
    int DoTempMethodx2(const CFOPToolBarButton* pButton) const;
    void SendMessageToButtons(UINT nID, UINT nMsg, void* pData, BOOL bSkip);
    virtual UINT DoTempMethodx1(UINT nID, HBITMAP* phBitmap = nullptr);
    // The entry under a client point that may be hit, or -1.
    int ItemFromPoint(const CPoint& point) const;

    // ---- Look and metrics
    void SetImageManager(CFOPItemImageManager* pManager);
    CFOPItemImageManager* GetImageManager() const { return m_pImageManager; }
    virtual void SetToolBarInfo(int, int);
    void SetMode(int nMode);
    virtual HFONT GetMenuFont() { return m_hBarFont; }
    virtual BOOL AllowChangeTextLabels() { return TRUE; }
    virtual BOOL IsCoolLook() const { return (m_dwExBarStyle & FOPBS_FLATBORDER) != 0; }
    virtual BOOL IsTransparent() const
    {
        return (m_dwExBarStyle & (FOPBS_FLATBORDER | FOPBS_TRANSPARENT)) == (FOPBS_FLATBORDER | FOPBS_TRANSPARENT);
    }
    virtual int GetImageItemWidth() const;
    virtual int GetImageItemHeight() const;
    virtual int GetButtonWidth() const { return GetImageItemWidth() + 7; }
    virtual int GetButtonHeight() const { return GetImageItemHeight() + 7; }
    virtual int GetSepWidth() const { return (GetImageItemWidth() + 8) / 3; }
    virtual int GetSepHeight() const { return GetImageItemHeight() + 7; }
    static void LockToolBar(BOOL bLock) { m_bLocked = bLock; }
    static BOOL IsLocked() { return m_bLocked; }
    CFOPBtnDrawHelper* GetDrawData();
    void SetGrayDisabledButtons(BOOL bGray) { m_bGrayDisabled = bGray; }
    BOOL GetGrayDisabledButtons() const { return m_bGrayDisabled; }
    void SetIgnoreSetText(BOOL bIgnore) { m_bIgnoreSetText = bIgnore; }
    BOOL GetIgnoreSetText() const { return m_bIgnoreSetText; }
    int GetImagesOffset() const { return m_nImagesOffset; }
    UINT GetResourceID() const { return m_nResourceID; }
    void DoMethod3(CRect& rect, BOOL bHorz) override;

    // ---- Painting: an XP face with grip dots and rounded corners, the
    // buttons through the shared draw helper, the gripper and flat borders.
    void DoPaint(CDC* pDC) override;
    void DoMethod4(CDC* pDC, CRect& rect) override;
    void DrawBorders(CDC* pDC, CRect& rect) override;

    // ---- Tracking and command update
    // Moves the hot mark to the entry under the cursor.
    virtual void DoOtherMehod4(BOOL bUpdate);
    // Updates one entry's command state outside the idle pass.
    void DoOtherMehod9(int nIndex);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    BOOL m_bGrayDisabled;
    BOOL m_bIgnoreSetText;
    CFOPItemImageManager* m_pImageManager;
    int m_nSepWidth;
    int m_nPressed;
    int m_nHot;
    int m_nHotOverride;
    BOOL m_bCustomize;
    CFOPBtnDrawHelper* m_pDrawHelper;
    int m_nVertDock;
    BOOL m_bRecalcFloat, m_bRecalcHorz, m_bRecalcVert;
    CSize m_sizeHorzDock, m_sizeVertDock, m_sizeFloating;
    HFONT m_hBarFont;
    int m_nMaxButtonCx, m_nMaxButtonCy;
    CPen m_penBar;
    int m_nImagesOffset;
    UINT m_nResourceID;
    UINT m_nLoadedResID;
    CPtrArray m_buttons;

    static int m_bLocked;
    static int m_bTempValue5;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpWndPos);
    afx_msg void OnPaint();
    afx_msg LRESULT OnNoDelayHide(WPARAM, LPARAM);
    afx_msg LRESULT OnInsertButtons(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteButton(WPARAM wParam, LPARAM lParam);

protected:
    CWnd* GetNotifyWnd() const;
    // Levels the separators of the row around nIndex and drops a leading,
    // trailing or doubled separator left by a deletion.
    void DoxTTMethod1(int nIndex, int nRemoved);
    BOOL PressEntry(UINT nFlags, CPoint point, BOOL bDblClk);
    void UpdateHot(int nIndex, BOOL bUpdate);
    DECLARE_MESSAGE_MAP()
};
