#pragma once
// The kit's dock bar: the bars of a row share the row's length by their
// row shares (CFOPControlBar::m_dRowRatio). Rows follow the platform's
// m_arrBars convention (leading NULL, NULL after each row, place holder ids).

#include "framework/CDockBar.h"
#include "framework/CMap.h"
#include "framework/CObList.h"
#include "uikit/CFOPClientBorder.h"

class CFOPControlBar;
class CFOPMenuTheme;
class CMenu;

class MVX_API CFOPDockBar : public CDockBar
{
    DECLARE_DYNCREATE(CFOPDockBar)
public:
    explicit CFOPDockBar(BOOL bFloating = FALSE);
    ~CFOPDockBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // The kit frame's form: keeps dwExStyle; no window without a parent.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, UINT nID);

    // pBar is the only non-minimised bar of its row.
    virtual BOOL DoMethod25(CFOPControlBar* pBar);
    // pBar is the only visible bar of its row.
    virtual BOOL DoMethod24(CFOPControlBar* pBar);
    // The docked bars of pBar's row: the ones before it nearest first,
    // pBar, then the ones after it.
    virtual BOOL DoMethod22(CPtrList& list, CFOPControlBar* pBar);
    // nMode 1 maximises pBar in its row; any other mode shares it equally.
    virtual void DoMethod21(CFOPControlBar* pBar, WORD nMode);
    // Draws every edge, then every splitter.
    virtual void DoMethod18(CDC* pDC);
    // Redraws the dock bar now when bars wait for a repaint.
    virtual void DoMethod15();
    // Registers a splitter or an edge for the current layout, reusing one
    // with an equal rectangle.
    virtual void DoMethod13(foRowState nRowState, foBarLayout nLayout, int left, int top, int right, int bottom,
                            int nPos);
    virtual void DoMethod12(foBarLayout nLayout, int left, int top, int right, int bottom);
    // Normalises the shares of the row starting at nStart; pNewBar enters
    // with a small share. Counts the row's stretched and fixed-length bars.
    virtual void DoMethod7(int nStart, CControlBar* pNewBar, int& nStretched, int& nFixed);

    int GetDockedVisibleCount() const override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The plain window procedure: the bar list menu's commands reach this
    // dock bar's own handlers.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws the borders of m_dwStyle and deflates rect past them.
    void DoMethod20(CDC* pDC, CRect& rect);
    BOOL SetMenuImageRes(UINT nID);

    // The thickest docked bar of the row from nPos on; 0 beyond the array.
    int GetRowHeight(int nPos) const;
    // Lists the bars that a change of thickness at nPos moves.
    void DoMethod17(int nPos);
    void DoMethod19(CControlBar* pBar);
    void DoMethod19(int nPos);

    CFOPMenuTheme* m_pMenuTheme;
    CPtrArray m_arrRepaint;
    CObArray m_arrEdges;
    CObArray m_arrBorders;
    DWORD m_dwDockExStyle;
    CControlBar* m_pInsertBar;
    BOOL m_bRepainting;
    BOOL m_bDeferRedraw;
    double m_dMinRatio;
    CMap<UINT, UINT, CControlBar*, CControlBar*> m_mapMenuBars;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCtrlRightMenuAction(UINT nID);

protected:
    // Fills menu with the main frame's bars for the bar list menu.
    void BuildBarMenu(CMenu& menu);
    // Moves a placed bar; remembers the first bar whose thickness changed.
    void PlaceBar(CControlBar* pBar, const CRect& rect, int nPos, AFX_SIZEPARENTPARAMS& layout, int& nChanged,
                  BOOL bMRU);
    // The first and the end (its NULL) entry of the row that holds nPos.
    int RowStart(int nPos) const;
    int RowEnd(int nPos) const;

    DECLARE_MESSAGE_MAP()
};
