#pragma once
// The kit's dock bar: the bars of a row share the row's length by their
// row shares (CFOPControlBar::m_dRowRatio). Rows follow the platform's
// m_arrBars convention (leading NULL, NULL after each row, place holder ids).

#include "framework/CDockBar.h"
#include "framework/CMap.h"
#include "framework/CObList.h"
#include "uikit/CFOPClientBorder.h"
#include "uikit/CFOPDockData.h"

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
    // Docks pBar by row and position; its row's shares are normalised.
    virtual void DockControlBar(CControlBar* pBar, const CFOPDockData& data);
    virtual void DockControlBar(CControlBar* pBar, int nRow, int nPos);
    // Docks pBar at the screen rectangle lpRect, or on a new last row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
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
    // Takes a bar out of the layout before it moves.
    virtual void DoMethod16(CControlBar* pBar);
    // Normalises the shares of the row starting at nStart; pNewBar enters
    // with a small share. Counts the row's stretched and fixed-length bars.
    virtual void DoMethod7(int nStart, CControlBar* pNewBar, int& nStretched, int& nFixed);
    // Insertion into m_arrBars; each returns the bar's index.
    virtual int Insert(CControlBar* pBar, CRect rect, CPoint point);
    virtual int Insert(CControlBar* pBar, const CFOPDockData& data);
    virtual int Insert(CControlBar* pBar, int nRow, int nPos);
    // pBar as a new first row.
    virtual int DoMethod5(CControlBar* pBar);
    // pBar at nPos, in a row of its own where it or a neighbour asks for one.
    virtual int DoMethod4(int nPos, CControlBar* pBar);
    // Leaves a place holder (the bar's id) where the bar was.
    virtual BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1, int nAddPlaceHolder = 0);
    // Docks pBar at its place holder when there is one.
    virtual void ReDockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // ---- Splitter drags
    // The drag of pBorder from point; a finished drag changes the bars.
    virtual void DoMethod14(CFOPClientBorder* pBorder, CPoint point);
    // How far pBorder may move: 24 pixels per bar on either side of a bar
    // splitter, 19 pixels of row or view around a row splitter.
    virtual void CalcTrackingLimits(CFOPClientBorder* pBorder);
    // Applies a finished drag of nDelta pixels.
    virtual void DoMethod1(CFOPClientBorder* pBorder, int nDelta);
    // The last splitter containing point, or NULL.
    CFOPClientBorder* HitTest(CPoint point);
    // Thickens the row from nPos by -nDelta.
    void DoMethod2(int nPos, int nDelta);
    // Gives pBar nDelta more length (never below 18 pixels or the minimum
    // share); answers what is left to give or take, 0 when all was taken.
    int DoMethod3(CFOPControlBar* pBar, int nDelta, const CSize& sizeTotal);

    // The drop feedback for a bar dragged over this dock bar.
    virtual CRect CalcDockingLayout(CControlBar* pBar, CRect& rectDrag, CPoint point, int& nRowCache,
                                    CRect& rectCache, CPoint& pointCache);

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

    // The insertion index for rect and point (client coordinates).
    int DoMethod6(CControlBar* pBar, CRect rect, CPoint point);
    // Index of the nRow-th NULL entry, 0 when there is none.
    int DoMethod8(int nRow) const;
    // The nearest docked bar before / visible bar after / bar after nPos in
    // its row.
    CControlBar* DoMethod9(int nPos);
    CControlBar* DoMethod10(int nPos);
    CControlBar* DoMethod11(int nPos);
    // Row, column and row thickness of a visible bar docked here.
    BOOL DoMethod23(CControlBar* pBar, int& nRow, int& nCol, int& nHeight);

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
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

protected:
    // The docking steps before and after the insertion.
    void PrepareKitDock(CControlBar* pBar);
    void FinishKitDock(CControlBar* pBar, int nIndex);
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
