#pragma once
// A tab control that holds child windows as its pages: a strip of tabs
// along the top (the tab window buddy) and the active page below it. Least
// form (CFOTabCtrl_Least.cpp): the platform's tab strip; the look settings
// are kept for the drawing that comes with the tab windows.

#include "framework/CArray.h"
#include "framework/CTabCtrl.h"
#include "framework/CWnd.h"

class MVX_API CFOTabWnd : public CTabCtrl
{
    DECLARE_DYNAMIC(CFOTabWnd)

public:
    CFOTabWnd() {}

    void SetTabPageIconSize(int nSize) { m_nIconSize = nSize; }
    int GetTabPageIconSize() const { return m_nIconSize; }
    void SetActiveTabBkColor(COLORREF cr, BOOL bRedraw = TRUE);
    COLORREF GetActiveTabBkColor() const { return m_crActive; }
    void SetInActiveTabBkColor(COLORREF cr, BOOL bRedraw = TRUE);
    COLORREF GetInActiveTabBkColor() const { return m_crInactive; }

protected:
    int m_nIconSize = 16;
    COLORREF m_crActive = ::GetSysColor(COLOR_BTNFACE);
    COLORREF m_crInactive = ::GetSysColor(COLOR_BTNFACE);
};

class MVX_API CFOTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CFOTabCtrl)

public:
    CFOTabCtrl() {}

    // A child window with that id; WS_CHILD is added.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The page must be a child window of this control. The index of the new
    // page, -1 when it cannot be added. The first page added is shown.
    int AddPage(CWnd* pPage, LPCTSTR lpszText);
    int GetPageCount() const { return int(m_arPages.GetSize()); }
    CWnd* GetPage(int nIndex) const;
    // Shows that page over the page area and hides the others; FALSE for an
    // index out of range.
    BOOL ActivatePage(int nIndex);
    int GetActivePageIndex() const { return m_nActive; }
    // The area the pages take, in client coordinates.
    CRect GetPageRect() const;

    CFOTabWnd* GetTabWnd() { return &m_wndTabs; }

    void SetDrawFlatBorder(BOOL bFlat, BOOL bRedraw = TRUE);
    BOOL IsDrawFlatBorder() const { return m_bFlatBorder; }
    void SetDrawMoneyMode(BOOL bMoney, BOOL bRedraw = TRUE);
    BOOL IsDrawMoneyMode() const { return m_bMoneyMode; }
    void SetTabTotalHeightOrWidth(int nSize, BOOL bRedraw = TRUE);
    int GetTabTotalHeightOrWidth() const { return m_nTabTotal; }

    // The id of the tab strip inside the control.
    enum { IDC_TABSTRIP = 1 };

protected:
    void Relayout();
    void Redraw(BOOL bRedraw);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelChange(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CFOTabWnd m_wndTabs;
    CArray<CWnd*, CWnd*> m_arPages;
    int m_nActive = -1;
    BOOL m_bFlatBorder = FALSE;
    BOOL m_bMoneyMode = FALSE;
    int m_nTabTotal = 0;
};
