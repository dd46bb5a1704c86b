#pragma once
// List box with a check box before each item, drawn by the list itself.
// The list must be owner-drawn (LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE)
// with LBS_HASSTRINGS; its parent must be a CWnd so that the drawing
// messages come back to it. A click on a check box, its double click or the
// space bar changes the check and sends the parent WM_COMMAND with
// CLBN_CHKCHANGE. Item data set through the list stays the caller's.

#include "framework/CListBox.h"

#define CLBN_CHKCHANGE 40

class MVX_API CCheckListBox : public CListBox
{
    DECLARE_DYNAMIC(CCheckListBox)
public:
    CCheckListBox();
    ~CCheckListBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // BS_CHECKBOX, BS_AUTOCHECKBOX (the default), BS_AUTO3STATE or
    // BS_3STATE; only the automatic styles change on a click.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nStyle; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex);
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex);
    // The item under a client point, or -1; bInCheck tells whether the point
    // lies on the item's check box.
    int CheckFromPoint(CPoint point, BOOL& bInCheck);
    // Where the check box goes within an item; rectCheckBox is its size at
    // the item's left.
    virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnLBAddString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBInsertString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBDeleteString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBResetContent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBGetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBSetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

protected:
    struct ItemState;
    // The item's state, made on first use; null for an index outside.
    ItemState* State(int nIndex, bool create);
    void FreeState(int nIndex);
    // Changes the check as a click does, and tells the parent.
    void ToggleByUser(int nIndex);
    CRect CheckBoxSize(const CRect& item) const;
    void InvalidateCheck(int nIndex);

    UINT m_nStyle;
    int m_cyText;

    DECLARE_MESSAGE_MAP()
};
