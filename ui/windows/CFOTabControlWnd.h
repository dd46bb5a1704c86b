#pragma once
// The strip of sheet tabs at the bottom of a multi-page window. It does not
// switch pages itself: a click asks the notify window (the parent when
// none is set) whether the active page may give way (1326, sent; non-zero
// refuses) and then posts 1324 with the new active index; a double-click
// on the active tab posts 1325; a right click activates the tab under the
// mouse and sends WM_CONTEXTMENU. Least form (CFOTabControlWnd_Least.cpp):
// flat tabs, no arrow buttons drawn and no grouping of tabs.

#include "framework/CArray.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"

class CFOTabSheetObject;
class CFOTabPageModel;

// Messages between the tab strip, the label edit box and the multi-page tab
// window; wParam is a tab index unless said otherwise.
#define FOP_WM_TAB_ACTIVATE (WM_USER + 300)
#define FOP_WM_TAB_STARTEDIT (WM_USER + 301)
#define FOP_WM_TAB_DEACTIVATE (WM_USER + 302)
#define FOP_WM_TAB_LABELCHANGED (WM_USER + 303)
// wParam 0 to the page giving way, 1 to the page about to be shown; a
// non-zero answer refuses the change.
#define FOP_WM_TAB_QUERYCHANGE (WM_USER + 304)
#define FOP_WM_TAB_ENDEDIT (WM_USER + 305)
#define FOP_WM_TAB_CANCELEDIT (WM_USER + 306)
#define FOP_WM_TAB_INDEX (WM_USER + 307)

class MVX_API CFOTabControlWnd : public CWnd
{
    DECLARE_DYNCREATE(CFOTabControlWnd)

public:
    CFOTabControlWnd();
    // Deletes the tabs.
    ~CFOTabControlWnd() override;

    // A child window one pixel wide and the strip height high.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }

    int GetTabCount() const { return m_nTabCount; }
    // No bounds check: 0 <= nIndex < GetTabCount().
    CFOTabSheetObject& GetTab(int nIndex) const { return *m_arTabs[nIndex]; }
    int GetActiveTab() const { return m_nActiveTab; }
    void SetActiveTab(int nIndex) { m_nActiveTab = nIndex; }
    int GetFirstVisibleTab() const { return m_nFirstTab; }
    void SetFirstVisibleTab(int nIndex) { m_nFirstTab = nIndex; }
    int GetArrowAreaWidth() const { return m_nArrowAreaWidth; }
    int GetSlant() const { return m_nSlant; }
    BOOL IsEnableEditLabel() const { return m_bEditLabel; }
    void EnableEditLabel(int bEnable) { m_bEditLabel = bEnable; }
    CFont* GetFont() { return &m_fontNormal; }

    // Appends a tab; the first tab added becomes active.
    virtual void InsertTab(const CString& strLabel, CFOTabPageModel* pModel, CWnd* pWnd, HMENU hMenu,
                           const int& bAutoDelete);
    virtual void RemoveTab(int nIndex);
    // Width = label width in the bold font plus the slant.
    virtual void AdjustTabSize(int nIndex);
    // Scrolls the strip so that the tab is fully visible.
    virtual void ChangeTabPosition(int nIndex);
    // Left edge of the tab in client coordinates.
    virtual int GetTabSep(int nIndex);
    // The tab under x, -1 when none.
    virtual int GetTabNextOffset(int x);
    // The last tab that ends inside the client area, at least the first
    // visible one.
    virtual int GetActiveTabPos();
    virtual int FindTab(const CWnd* pWnd) const;
    int GetTabIndex(const CWnd* pWnd) const { return FindTab(pWnd); }
    virtual BOOL FindTab(const CString& strLabel) const;
    virtual int FindTabIndex(const CString& strLabel) const;

    // -1 normal; -2 repaint all; else the x from which the owner repaints.
    int m_nRepaint = -1;

protected:
    CWnd* NotifyWnd() const;
    // The plain click: may the page change, then activate.
    void HitTest(CPoint pt);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CArray<CFOTabSheetObject*, CFOTabSheetObject*> m_arTabs;
    int m_nTabCount = 0;
    int m_nActiveTab = -1;
    int m_nFirstTab = 0;
    int m_nSlant = 7;
    int m_nArrowAreaWidth;
    int m_nHeight;
    BOOL m_bEditLabel = TRUE;
    CWnd* m_pNotifyWnd = nullptr;
    CFont m_fontNormal;
    CFont m_fontBold;
};
