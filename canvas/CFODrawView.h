#pragma once
// The drawing view: a scroll view that is its own canvas. Every message
// goes to its canvas shell first, then through the view's map to the canvas
// handlers; the view adds scrolling by its own scroll bars, the mouse wheel,
// keyboard shortcuts, the context menu and the model notifications.
// CFODrawView_*.cpp hold the topics.

#include "canvas/CFOPCanvasCore.h"
#include "framework/CScrollView.h"

class CFOPCanvasShell;
class COleDataObject;
class CFOPFontworkDlg;
class CFOTableSetDlg;
class CFOPNewTableCell;
class FOXNewTableShape;
class CFOPBaseObjectItem;
class COleClientItem;
class COleDocument;
class COleInsertDialog;
struct CPrintPreviewState;

class MVX_API CFODrawView : public CScrollView, public CFOPCanvasCore
{
    DECLARE_DYNCREATE(CFODrawView)

public:
    CFODrawView();
    // Deletes the canvas shell; the model stays with its owner.
    ~CFODrawView() override;

    // ---- Creation. With the canvas's rulers switched on, the rulers are
    // made with the window in the library-wide ruler unit.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual CFOPCanvasShell* CreateCanvasShell();
    CFOPCanvasShell* GetCanvasShell() const { return m_pCanvasShell; }
    // Once: both scroll bars stay disabled and the scroll sizes (0, 0).
    void HideAllScrollBars();
    BOOL IsHideScrollBars() const { return m_bHideScrollBars; }
    // 280 x 280 logical units about the centre of the client area.
    virtual CRect GetInitialPosition();
    // The centre flag, then the page width fitted.
    void SetViewMode(const int& nMode);

    // ---- Invalidation through the canvas, in logical refreshes.
    virtual void Invalidate(BOOL bErase = TRUE, BOOL bUpdateNow = FALSE);
    virtual void InvalidateRect(const CRect& rc, BOOL bErase = TRUE, BOOL bUpdateNow = FALSE);

    // ---- Routing: the shell first (see CFODrawView_Routing.cpp).
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Tooltip relay and the Alt+Backspace, Ctrl+Shift+F11 and Ctrl+letter
    // shortcuts.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- View notifications
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Painting is the canvas's.
    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Always TRUE. Hint 3086 detaches the canvas from its model; every
    // other hint reaches OnUpdate.
    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) override;

    // ---- Scrolling by the view's own scroll bars
    // Sets the positions only: the canvas moves its view after the scroll
    // message (OnWndMsg).
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    void UpdateScrollBarSize() override;
    void UpdateScrollBarPos() override;
    void DoLayoutScrolls() override;
    // Scrolls the window contents by up to (dx, dy) within the bars' ranges.
    void ScrollWindow(int dx, int dy);
    // nTimes scroll messages of the code, then one SB_ENDSCROLL, to the view
    // (or to its splitter when the bar is a splitter's).
    virtual void OnDoMouseVScroll(UINT nSBCode, UINT nTimes);
    virtual void OnDoMouseHScroll(UINT nSBCode, UINT nTimes);
    // The wheel scroll lines of the system, cached for the process.
    static UINT GetMouseScrollLines(BOOL bForceRefresh = FALSE);

    // ---- Canvas overrides
    CSize GetDevSize() const { return m_totalDev; }
    BOOL IsCenterMode() override { return m_bCenter; }
    CSize GetFOPScrollPosition() override;
    CDocument* GetDocumentPt() override { return m_pDocument; }
    COleDropTarget* GetDropTargetPointer() override;
    void FOSetCursor(UINT nCursorId) override;
    void FOSetSystemCursor(LPCSTR lpszCursorName) override;

    // ---- OLE drag and drop through the canvas
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    // ---- Help and the pop-up menu items
    virtual UINT OnGetContextHelpID(BOOL bHitTest);
    virtual void OnEditMenuCommand(UINT nID);

    // ---- Printing and preview (CFODrawView_Print.cpp)
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // After the canvas's end, a view fitted to the page goes back to where
    // its scroll bars stand.
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Every page with something to print, to the default printer without
    // a dialog.
    virtual void PrintDirect();
    // The framework's preview start, with the library's preview bar.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                        CPrintPreviewState* pState) override;

    // ---- OLE items (CFODrawView_Ole.cpp); only an OLE document has them.
    // An embedded or linked object, or an ActiveX control, chosen in the
    // insert dialogs, at GetInitialPosition.
    virtual void OnFOPInsertObject();
    virtual void OnFOPInsertObject2();
    // Activates a control item that is not active in place yet.
    void ShowOle(CFOPBaseObjectItem* pItem);
    // "OLE VERBS" (and "OLE EVENTS" for a control) for one selected OLE
    // shape.
    void AddOleToMenu(HMENU hMenu) override;
    afx_msg void OnVerb(UINT nID);
    // In design mode: closes the object active in place, unsaved.
    void OnFOPCancelEditCntr();
    void UpdateActiveItem();
    // For derived views that map WM_SIZE.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // 2 for a selected shape, or an item whose shape is selected.
    BOOL IsSelected(const CObject* pDocItem) const override;

protected:
    COleDocument* GetOleDocument() const;
    COleClientItem* GetInPlaceOleItem();
    BOOL CloseInPlaceItemInDesign();
    // The item of the one selected ActiveX shape is hidden (while scrolling
    // in design mode); every ActiveX shape's item is activated in place
    // (at the first initial update in run mode).
    void HideSelectedActiveXItem();
    void ActivateActiveXItems();
    // The window of the UI-active in-place item of this view takes the
    // focus; FALSE when there is none.
    BOOL FocusInPlaceItemWindow();
    void ActivateControlItem(CFOPBaseObjectItem* pItem, MSG* pMsg);
    // The verb of a double-click or of the verb command on the one selected
    // OLE shape; FALSE when the selection is not one.
    BOOL DoOleVerbOnSelection(BOOL bDblClk);
    // The insertion after the dialogs; FALSE, with the message shown, when
    // the object cannot be made.
    BOOL DoInsertOleObject(COleInsertDialog& dlg);
    BOOL DoInsertOleControl(REFCLSID clsid);
    void DeactivateOleOnDestroy();

public:

protected:
    // Owned; null until the first initial update.
    CFOPCanvasShell* m_pCanvasShell;
    BOOL m_bHideScrollBars;

    // TRUE for a scroll-bar control that is enabled, or the window style bar.
    BOOL HasUsableScrollBar(int nBar) const;
    // The steps of OnWndMsg after the dispatch.
    void AfterScrollMessage(WPARAM wParam);
    void AfterSizeMessage(LPARAM lParam);
    void AfterWheelMessage(WPARAM wParam, LPARAM lParam);
    // In design mode: no drag feedback, and an ActiveX shape hides its item.
    void QuietActiveXForScroll();
    // The common reset of the two view-mode commands.
    void ResetForViewMode();
    // Tells the main window and the pan window of a model change.
    void NotifyShapeChanged();

public:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Not in the map: the scroll view's wheel handler scrolls and OnWndMsg
    // follows it; this is the view's own wheel step for callers.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg void OnSysColorChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnViewCoreMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDestroyCalendar(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTextEditChange();
    afx_msg void OnFoViewNormal();
    afx_msg void OnUpdateFoViewNormal(CCmdUI* pCmdUI);
    afx_msg void OnFoViewEditback();
    afx_msg void OnUpdateFoViewEditback(CCmdUI* pCmdUI);

    // ---- Text format (CFODrawView_TextFormat.cpp). A change goes to the
    // selected cells of the one selected newer table when it has some,
    // directly and without undo; otherwise to the text selection of the
    // selected rich-edit shapes and, as one undo step, to the properties of
    // every selected shape. An empty face name or a point size below 1
    // changes nothing. The getters read the primary shape, or the library
    // defaults while nothing is selected.
    void SetFOPFontFaceName(const CString& strFaceName);
    CString GetFOPFontFaceName();
    void SetFOPFontPointSize(const int& nPointSize);
    int GetFOPFontPointSize();
    void SetFOPFontTextColor(const COLORREF& crColor);
    COLORREF GetFOPFontTextColor();
    afx_msg void OnFoFontStyleBold();
    afx_msg void OnUpdateFoFontStyleBold(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleItalic();
    afx_msg void OnUpdateFoFontStyleItalic(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleUnderline();
    afx_msg void OnUpdateFoFontStyleUnderline(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleLeft();
    afx_msg void OnUpdateFoFontStyleLeft(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleMiddle();
    afx_msg void OnUpdateFoFontStyleMiddle(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleRight();
    afx_msg void OnUpdateFoFontStyleRight(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleTop();
    afx_msg void OnUpdateFoFontStyleTop(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleCenter();
    afx_msg void OnUpdateFoFontStyleCenter(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleBottom();
    afx_msg void OnUpdateFoFontStyleBottom(CCmdUI* pCmdUI);
    // The next bigger or smaller of the sizes 8 to 624 of the font bars.
    afx_msg void OnFoFontStyleBiger();
    afx_msg void OnUpdateFoFontStyleBiger(CCmdUI* pCmdUI);
    afx_msg void OnFoFontStyleSmall();
    afx_msg void OnUpdateFoFontStyleSmall(CCmdUI* pCmdUI);
    afx_msg void OnFoDrawtableArrow();
    afx_msg void OnUpdateFoDrawtableArrow(CCmdUI* pCmdUI);
    // Snap to aid lines, the dynamic snap grid and free-form drawing flip
    // in any mode.
    afx_msg void OnFoGlueToAidLine();
    afx_msg void OnUpdateFoGlueToAidLine(CCmdUI* pCmdUI);
    afx_msg void OnFoGlueToNewsnapLine();
    afx_msg void OnUpdateFoGlueToNewsnapLine(CCmdUI* pCmdUI);
    afx_msg void OnFoFreeformDrawing();
    afx_msg void OnUpdateFoFreeformDrawing(CCmdUI* pCmdUI);
    // The search starts at the focused shape when there is one.
    afx_msg void OnFoEditFind();
    afx_msg void OnUpdateFoEditFind(CCmdUI* pCmdUI);
    afx_msg void OnFoEditFindReplace();
    afx_msg void OnUpdateFoEditFindReplace(CCmdUI* pCmdUI);
    afx_msg void OnFoSaveasTemplate();
    afx_msg void OnUpdateFoSaveasTemplate(CCmdUI* pCmdUI);
    afx_msg void OnFoOpenTemplate();
    afx_msg void OnUpdateFoOpenTemplate(CCmdUI* pCmdUI);
    afx_msg void OnFoDrawSymbol();
    afx_msg void OnUpdateFoDrawSymbol(CCmdUI* pCmdUI);
    // ---- Creation tools (CFODrawView_CreateTools.cpp): fontwork text at the
    // window's centre, a table from the insert-table dialog or from the
    // table picker (columns in wParam, rows in lParam; returns 0), and the
    // path line and path polygon tools (drawing type 360).
    afx_msg void OnFoDrawFontwork();
    afx_msg void OnUpdateFoDrawFontwork(CCmdUI* pCmdUI);
    afx_msg void OnFoDrawTableShape();
    afx_msg void OnUpdateFoDrawTableShape(CCmdUI* pCmdUI);
    afx_msg LRESULT OnTableSelectOK(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFoDrawPathline();
    afx_msg void OnUpdateFoDrawPathline(CCmdUI* pCmdUI);
    afx_msg void OnFoDrawPathPolygon();
    afx_msg void OnUpdateFoDrawPathPolygon(CCmdUI* pCmdUI);

private:
    // nKind 0 bold, 1 italic, 2 underline, 3 left, 4 middle, 5 right.
    void FOPChangeFontProp(int nKind);
    void UpdateFOPChangeFontProp(int nKind, CCmdUI* pCmdUI);
    void FOPChangeVertAlignment(UINT nAlign);
    void UpdateFOPVertAlignment(UINT nAlign, CCmdUI* pCmdUI);
    // The selected newer table when its selected cells (filled in) hold
    // any, else null.
    FOXNewTableShape* GetSelectedTableCells(CList<CFOPNewTableCell*, CFOPNewTableCell*>& cells);
    // Refits the text boxes (rich-edit shapes only when asked), marks the
    // model modified and repaints the selection.
    void FinishSelectionFontChange(CDC* pDC, BOOL bRichEditToo);
    // Twice the width and the height of a base cell in points, logical.
    CSize TableCellSize(double dWidthPoints, double dHeightPoints) const;

public:
    DECLARE_MESSAGE_MAP()
};

// The registered message a drawing view sends itself on Ctrl+Shift+F11
// ("FOP_WM_COREMSG").
MVX_API UINT FOPGetCoreMessage();
