#pragma once
// Every page of a multi-page document as a grid of items, each a cached
// thumbnail of the page with its caption below, in the manager's page order.
// Selecting an item makes its page the manager's current page; the view
// also inserts, removes and renames pages. Each page draws its own item
// frame and caption; the view lays the items out in document coordinates
// (centred horizontally), keeps the selection in the pages' records, scrolls
// and handles input. The view observes the manager it is given but owns
// neither it nor its pages.
// CFOContentView_Input.cpp holds the mouse, keyboard, scrolling, commands
// and the context menu.

#include "framework/CScrollView.h"
#include "framework/CString.h"
#include "shapes/core/CFOObserver.h"

class CFOBitmap;
class CFOMultiPageModel;
class CFOMultiPageModelManager;
class CFOMultiPageModelSet;
class CFOPBitmapCache;
class CFORenameDlg;
class CFont;
class CMenu;
struct FOPPoint;

class MVX_API CFOContentView : public CScrollView, public CFOObserver
{
    DECLARE_DYNCREATE(CFOContentView)

public:
    CFOContentView();
    // Stops observing the manager; frees the cache, the font and any menu.
    ~CFOContentView() override;

    // Null changes nothing; otherwise the view observes the new manager in
    // place of the old one, takes its page list and lays out again.
    virtual void SetMultiPageManager(CFOMultiPageModelManager* pManager);
    // Selects the page with that id as a click on it would, without making
    // it the manager's current page.
    virtual void SelectedPage(const int& nPageId);
    // Called after the user selected a page with the mouse; empty here.
    virtual void DoPageChanged(CFOMultiPageModel* pPage) {}
    virtual CFont* CreateFontA(CDC* pDC);
    // 1 with out a new off-screen context for rc; 0 with out = pDC when
    // none can be made.
    virtual int CreateTempDC(CDC* pDC, CDC*& out, const CRect& rc);
    virtual int GetLogPoint(const int& nPointSize, CDC* pDC);
    virtual int GetPointFromLog(const int& nLogHeight, CDC* pDC);
    virtual void PrepareDC(CDC* pDC);
    virtual void ClearDC(CDC* pDC);
    // The third pop-up of the canvas menus, "Page"; null when it cannot be
    // loaded. The view owns the menu until the next call.
    virtual CMenu* CreateContextMenu();
    // The first page whose item holds the document point; null for none.
    virtual CFOMultiPageModel* HitTest(CPoint ptDoc);
    // As HitTest, and the page found is flagged selected (nothing else
    // changes).
    virtual CFOMultiPageModel* Hited(CPoint ptDoc);
    // The first flagged page, or null.
    virtual CFOMultiPageModel* GetSelected();
    virtual void SetupScrollBar();
    // Selects the page under the document point; null, changing nothing,
    // when there is none.
    virtual CFOMultiPageModel* SelectedItem(CPoint ptDoc);
    // A document rectangle, widened by 3 client pixels, invalidated.
    virtual void InvalRect(CRect rcDoc);
    virtual void OnDrawItems(CDC* pDC, const CRect& rcClip);
    // Layout, then the scroll sizes.
    virtual void InitUpdate();
    // Draws the part inside the context's clip box (off-screen on screen).
    virtual void DoDraw(CDC* pDC);

    // The rename dialog of the page caption command, run modally.
    virtual INT_PTR DoModalRenameDialog(CFORenameDlg* pDlg);
    // Shows the page menu at a screen point for pOwner.
    virtual void TrackContextMenu(CMenu* pPopup, const CPoint& ptScreen, CWnd* pOwner);

    CFOMultiPageModelManager* GetMultiPageManager() const { return m_pManager; }
    CFOMultiPageModelSet* GetModelList() const { return m_pModelList; }
    void SetModelList(CFOMultiPageModelSet* pList) { m_pModelList = pList; }
    int GetColumns() const { return m_nColumns; }
    CSize GetItemSize() const { return m_szItem; }
    void SetItemSize(const CSize& size) { m_szItem = size; }
    int GetItemSpace() const { return m_nItemSpace; }
    void SetItemSpace(const int& nSpace) { m_nItemSpace = nSpace; }
    COLORREF GetBkColor() const { return m_crBack; }
    void SetBkColor(const COLORREF& cr) { m_crBack = cr; }
    CRect GetLayoutRect() const { return m_rcLayout; }
    BOOL HasFocus() const { return m_bFocus; }

    // Fonts: each setter that changes the font frees the font object.
    CString GetFaceName() const { return m_strFaceName; }
    // Null is ignored.
    void SetFaceName(LPCTSTR lpszFaceName);
    int GetPointSize() const { return m_nPointSize; }
    // Sizes below 2 are ignored; the height follows the point size.
    void SetPointSize(const int& nPointSize, CDC* pDC);
    int GetHeight() const { return m_nHeight; }
    // The point size follows the height.
    void SetHeight(const int& nHeight, CDC* pDC);
    COLORREF GetTextColor() const { return m_crText; }
    void SetFontColor(const COLORREF& cr);
    int GetWeight() const { return m_nWeight; }
    // 0 to 1000; others are ignored.
    void SetWeight(const int& nWeight);
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(const BOOL& b);
    BOOL GetUnderline() const { return m_bUnderline; }
    void SetUnderline(const BOOL& b);
    BOOL GetStrikeout() const { return m_bStrikeout; }
    void SetStrikeout(const BOOL& b);
    // Made by CreateFontA when there is none.
    CFont* GetFont(CDC* pDC);
    void ReleaseFontObject();

    // The grid: item rectangles into the pages' records.
    void CalcItemPosition();
    // The start offset of the centred grid; sets the columns.
    int GetStartPos();
    // Scrolls the page's item into the visible band.
    void EnsureVisible(CFOMultiPageModel* pPage);
    // The page whose item centre is nearest; earlier pages win ties.
    CFOMultiPageModel* GetNearestPage(const FOPPoint& point);
    // 1-based, of a 1-based page number.
    int GetRowOfPage(int nPage) const;
    int GetColOfPage(int nPage) const;
    void ClientToDoc(CPoint& pt);
    void ClientToDoc(CRect& rc);
    void DocToClient(CPoint& pt);
    void DocToClient(CRect& rc);
    // Every thumbnail is rebuilt on the next paint.
    void UpdateAllPages();
    void AddToCache(CFOMultiPageModel* pPage, CFOBitmap& bmp);
    CFOBitmap* GetFromCache(CFOMultiPageModel* pPage);
    CFOPBitmapCache* GetBitmapCache() const { return m_pBitmapCache; }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Draws nothing: a view that shows the items calls DoDraw.
    void OnDraw(CDC* pDC) override;
    // Always TRUE.
    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) override;

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnAddNewpage();
    afx_msg void OnUpdateAddNewpage(CCmdUI* pCmdUI);
    afx_msg void OnRemovePage();
    afx_msg void OnUpdateRemovePage(CCmdUI* pCmdUI);
    afx_msg void OnPageCaption();
    afx_msg void OnUpdatePageCaption(CCmdUI* pCmdUI);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

protected:
    CFOMultiPageModel* PageAt(long nIndex) const;
    long PageCount() const;
    long IndexOf(const CFOMultiPageModel* pPage) const;
    // The caption room below an item: twice the width of "X", and the
    // measured height of that text (plus 4).
    CSize MeasureText(const CString& strText);
    // Moves the selection flag from the selected page (if any) to pPage.
    void MoveSelection(CFOMultiPageModel* pOld, CFOMultiPageModel* pNew, BOOL bDropOldThumbnail);
    // The selected item redrawn at once.
    void RedrawSelected();
    int VertScrollPos() const;
    void SetVertScrollPos(int nPos);

    CFOMultiPageModelManager* m_pManager;
    BOOL m_bActive;
    CFOMultiPageModelSet* m_pModelList;
    int m_nColumns;
    CMenu* m_pContextMenu;
    CSize m_szItem;
    int m_nItemSpace;
    CString m_strFaceName;
    int m_nPointSize;
    int m_nHeight;
    COLORREF m_crText;
    int m_nWeight;
    BOOL m_bItalic;
    BOOL m_bUnderline;
    BOOL m_bStrikeout;
    CFont* m_pFont;
    COLORREF m_crBack;
    CRect m_rcLayout;
    CFOPBitmapCache* m_pBitmapCache;
    BOOL m_bFocus;
    int m_nSavedDC;

    DECLARE_MESSAGE_MAP()
};
