#pragma once
// The kit's dockable toolbar: a kit control bar that owns, draws and
// hit-tests its own button objects instead of common-control items.

#include "framework/CCmdUI.h"
#include "framework/CGdiObject.h"
#include "framework/CObArray.h"
#include "uikit/CFOPControlBar.h"

#include <commctrl.h>

class CFOPBtnDrawHelper;
class CStringArray;
class CFOPItemImageManager;
class CFOPToolBarButton;

// Buttons are transparent over the bar face (with FOPBS_FLATBORDER only).
#define FOPBS_TRANSPARENT 0x0400L

// Timer of hot tracking: notices the cursor leaving the bar.
#define FOP_TOOLBAR_HOT_TIMER 0xE002

// A combo entry's window: control id, style, width, second width and the
// height with its list dropped.
struct FOPComboBoxData
{
    int nCtrlID;
    DWORD dwStyle;
    int nWidth;
    int nWidth2;
    int nDropHeight;
};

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

    // ---- Richer entries. Until their button classes exist the factories
    // make plain buttons and the replacements leave the bar unchanged
    // (CFOPToolBar_Least.cpp).
    virtual void ChangeToDropArrowButton(int nID, int nID2, int n);
    virtual void ChangeToDropMenuButton(int nID, UINT a, UINT b, UINT c);
    virtual void ChangeToDropColorPickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropLineWidthPickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropLineTypePickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropUndoListPickerButton(int nID, int nID2, CStringArray* pList, UINT a, int b, int c);
    virtual void ChangeToDropTablePickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropArrowPickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropShadowPickerButton(int nID, int nID2, int a, int b);
    virtual void ChangeToDropImagePickerButton(UINT nID, UINT nID2, UINT a, int b, int c, int d);
    virtual void ChangeToComboButton(int nID, const FOPComboBoxData& data);
    virtual void ChangeToFontFaceComboButton(int nID, const FOPComboBoxData& data);
    virtual void ChangeToLayerComboButton(int nID, const FOPComboBoxData& data);
    virtual CFOPToolBarButton* CreateDropArrowButton(UINT nID, UINT nID2, int n);
    virtual CFOPToolBarButton* CreateDropMenuButton(UINT nID, UINT a, UINT b, UINT c);
    virtual CFOPToolBarButton* CreateDropColorPickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateDropLineWidthPickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateDropLineTypePickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateDropUndoListPickerButton(UINT nID, UINT nID2, CStringArray* pList, UINT a,
                                                              int b, int c);
    virtual CFOPToolBarButton* CreateDropTablePickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateDropArrowPickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateLayerComboButton(UINT nID, int nStyle, const FOPComboBoxData& data);
    virtual CFOPToolBarButton* CreateDropShadowPickerButton(UINT nID, UINT nID2, UINT a, int b);
    virtual CFOPToolBarButton* CreateDropImagePickerButton(UINT nID, UINT nID2, UINT a, int b, int c, int d);
    virtual CFOPToolBarButton* CreateComboButton(UINT nID, int nStyle, const FOPComboBoxData& data);
    virtual CFOPToolBarButton* CreateFontFaceComboButton(UINT nID, int nStyle, const FOPComboBoxData& data);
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
    // The entry under a client point (its rectangle in rc), or -1 over a
    // separator, between rows or outside every row.
    virtual int ItemFromPoint(CPoint pt, CRect& rc) const;
    int ItemFromPoint(const CPoint& point) const
    {
        CRect rc;
        return ItemFromPoint(point, rc);
    }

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

    // ---- Row layout
    // One row of the layout: its last entry, whether a separator ended it
    // (not counted in its width), its width and its height.
    struct FOPMyType
    {
        int nLast;
        int bAtSep;
        int nWidth;
        int nHeight;
    };
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // The bar's size for a mode; computes the rows only with LM_COMMIT.
    virtual CSize CalcLayout(int nLength, DWORD dwMode);
    // Wraps the entries for a width (or a height when bVert), balances the
    // rows and marks each row's last entry TBBS_WRAPPED.
    virtual CSize SizeToolBar(int nLength, BOOL bVert);
    // Wraps for a width; the number of rows.
    virtual int DoOtherMehod6(int nWidth, FOPMyType* rows);
    CSize CalcSize(int nRows, FOPMyType* rows);
    // Moves entries down from the widest rows while that narrows the bar.
    virtual void DoOtherMehod3(int nRows, FOPMyType* rows);
    BOOL DoOtherMehod5(int nRow, int nMaxWidth, int nRows, FOPMyType* rows);
    // Centres the vertically centred entries of a row in its height.
    void DoOtherMehod7(int nFirst, int nLast, int nRowHeight);
    // A bar without dock context stretches across its parent.
    virtual void SizeUndockableTB();
    CImageList* GetImageList();
    int GetBitmap(UINT nIndex);
    void DelayShow(BOOL bShow) override;
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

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
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

protected:
    CWnd* GetNotifyWnd() const;
    // Levels the separators of the row around nIndex and drops a leading,
    // trailing or doubled separator left by a deletion.
    void DoxTTMethod1(int nIndex, int nRemoved);
    BOOL PressEntry(UINT nFlags, CPoint point, BOOL bDblClk);
    void UpdateHot(int nIndex, BOOL bUpdate);
    // The length an own-row bar spans in its dock bar.
    int DockedLength(int nLength, DWORD dwMode) const;
    // Moves the entries to their rows from origin on.
    void PlaceEntries(CPoint origin, DWORD dwMode);
    DECLARE_MESSAGE_MAP()
};
