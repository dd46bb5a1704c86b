#pragma once
// The plain drawing window: a window that is its own canvas, for dialogs and
// panes, with scroll bars, a size box and ruler room of its own (as the
// extended view, CFOPDrawWnd_Scroll.cpp) and a print command and a print
// preview of its own (a plain window has neither).

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"

class CFOPCanvasShell;
class CFOPMenuTheme;
class COleDataObject;
class CScrollBar;
class CSingleDocTemplate;
template <class Host> struct FOPOwnScrollBars;

class MVX_API CFOPDrawWnd : public CWnd, public CFOPCanvasCore
{
    DECLARE_DYNCREATE(CFOPDrawWnd)

public:
    CFOPDrawWnd();
    ~CFOPDrawWnd() override;

    // The shell made at the first initial update; it sees every window
    // message and command first, and the window handles them all the same.
    virtual CFOPCanvasShell* CreateCanvasShell();
    CFOPCanvasShell* GetCanvasShell() const { return m_pCanvasShell; }

    // Creation. The forms with a style create the window with the default
    // window class and update it; the form with class and window names
    // ignores both. CreateEx sizes the canvas to the client area, runs the
    // initial update and sets the zoom to 100%.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;
    // A top-most pop-up of class "foxMyAfxFrameOrView" titled lpszTitle
    // (string 29168 when null); pParent keeps its active caption.
    virtual BOOL CreateTopMost(const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle = nullptr);
    // Takes the place, style and id of control nID of pParent.
    virtual BOOL AttachWndCtrl(UINT nID, CWnd* pParent);
    // FALSE (after a message box) when the class cannot be registered.
    BOOL DoRegisterClass(const CString& strClassName);
    // Centres the drawing in the window.
    void MoveToCenter();

    // Documents of the current model. Opening resets the model first, binds
    // each shape that names a move path (string property 1933) to it, and
    // sets printer page margins of 200.
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);

    // The first call makes the canvas ready for its model (once).
    virtual void OnInitialUpdate();
    // Ctrl+A, C, D, F, H, V, X, Y, Z and Alt+Backspace post their commands.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Arrows, tab, characters and all keys.
    virtual UINT DoGetDlgCode(UINT nCode);

    // The view notifications a plain window lacks, through the canvas.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Moves the thumbs of the window's standard scroll bars by sizeScroll,
    // within their limits; FALSE when neither moves.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Pop-up and quick-action items 30999 to 31100.
    virtual void OnEditMenuCommand(UINT nID);
    // Child 0xEA00 (horizontal) or 0xEA10 (vertical), normally none.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // The printing steps, through the canvas. OnPreparePrinting asks for the
    // printer (the print dialog, or the default printer for a preview or a
    // direct print); OnPrepareDC with pInfo places the page and, for an
    // open-ended page count, stops after page 1.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

    // The print command: the pages of the canvas on the chosen printer, or,
    // when the print dialog asks for a file, into a file chosen in a save
    // dialog ("Output.eps" by default). The file is written under a
    // temporary name beside it and takes the chosen name only once the
    // whole job has ended; a failed job leaves no file behind.
    void DoPrint();
    // A frame titled "Print Preview", made the application's main window,
    // over a preview view of this window; a second call while it is shown
    // only focuses the main window. FALSE when the frame cannot be made.
    BOOL PrintPreview();

    // ---- Own scroll bars, a size box and the rulers' room; scroll
    // positions are logical coordinates (FOPOwnScrollBars).
    // Ranges, visibility, pages and layout, in that order.
    virtual void DoUpdateScrollBars();
    virtual CScrollBar* GetHScrollBar() const { return m_pHScrollBar; }
    virtual CScrollBar* GetVScrollBar() const { return m_pVScrollBar; }
    virtual void InvlidateScrollMoving(BOOL bUpdate);
    // FALSE without own bars or without a window.
    virtual BOOL CreateScrollBars();
    // The virtual area plus the origin offset, in logical units.
    virtual void SetScrollBarRanges();
    virtual void SetScrollBarPageSizes(CSize szPage);
    virtual void SetScrollBarPageSizes();
    // Shows the bars whose page does not cover their range; TRUE when a
    // show flag changed. A bar once shown stays shown.
    virtual BOOL HideScrollBarsWithFullPageSize();
    virtual void ReCalcScrollBars(CPoint ptOffset);
    virtual CScrollBar* AllocScrollBar();
    // FALSE for a notification of another bar, so that the caller passes
    // it on.
    virtual BOOL OnHScroll(int nSBCode, short nPos, HWND hBar);
    virtual BOOL OnVScroll(int nSBCode, short nPos, HWND hBar);
    // Pulls a view that shows past the end of the virtual area back.
    virtual void DoWhenBeyondBounds();
    // The whole client area redrawn from the canvas (bUpdate is not used).
    virtual void Invalidate(BOOL bErase = TRUE, BOOL bUpdate = FALSE);
    virtual void InvalidateRect(const CRect& rect, BOOL bErase, BOOL bUpdate);
    // A derived window's help context; 0 here (no help).
    virtual UINT OnGetContextHelpID(BOOL bForce);

    BOOL ShowScrollBars(BOOL bShowH, BOOL bShowV);
    // Deletes the bars for good.
    void HideAllScrollBars();
    BOOL GetSBVisible(BOOL bHorz);
    void SetViewMode(const int& nMode);
    CSize SetViewExtents(int cx, int cy);
    CSize SetLogExtents(int cx, int cy);

    virtual CSize GetDevSize();
    CSize GetFOPScrollPosition() override;
    BOOL IsCenterMode() override { return m_bCenterMode; }
    CSize GetExtendDrawSize() override { return m_bUseScrollBars ? CSize(0, 0) : CSize(21, 21); }
    void UpdateScrollBarPos() override;
    void GetScrollRangeExt(int nBar, LPINT pMin, LPINT pMax) override;
    void GetTrueClientRectangle(CRect& rc) override;
    CSize SetContainerSize(int cx, int cy) override;
    void UpdateScrollBarSize() override;
    CPoint SetLogOrigin(int x, int y) override;
    using CFOPCanvasCore::SetLogOrigin;
    CSize SetLogSize(int cx, int cy) override;
    CSize SetLogZoomValue(double dx, double dy) override;
    using CFOPCanvasCore::SetLogZoomValue;
    void SetVirtualOrigin(int x, int y) override;
    using CFOPCanvasCore::SetVirtualOrigin;
    void SetVirtualSize(int cx, int cy) override;
    using CFOPCanvasCore::SetVirtualSize;
    void ShowRulers(const int& bShow) override;
    // A cursor of the module's resources, or of the system's, made current
    // and shown.
    void FOSetCursor(UINT nCursorId) override;
    void FOSetSystemCursor(LPCSTR lpszCursorName) override;
    // Tables twice as wide as the extended view's, kept 50 units clear of
    // the left and top.
    CRect GetHostTableRect(int nCols, int nRows) override;

    // 10 x 10 device units past the end of the drawing.
    CSize GetCanvasOriginOffset() override;
    CPoint SetContainerOrigin(int x, int y) override;
    // With Ctrl the wheel zooms about the pointer; else the view scrolls
    // by its own bars.
    int OnMouseWheel(UINT nFlags, short nDelta, short x, short y) override;

    // The single-document template of the preview (made on first use and
    // registered with the application, which owns it).
    CSingleDocTemplate* m_pPreviewTemplate;
    // Set once the preview frame was opened; the preview view clears it
    // when the preview closes.
    BOOL m_bPreviewShown;
    // Themed menus, from OnCreate to OnClose or destruction.
    CFOPMenuTheme* m_pMenuTheme;

    // ---- Scroll-bar state
    CScrollBar* m_pHScrollBar = nullptr;
    CScrollBar* m_pVScrollBar = nullptr;
    CScrollBar* m_pSizeBox = nullptr;
    int m_nScrollLine = 10;
    int m_nHScrollHeight;
    int m_nVScrollWidth;
    BOOL m_bInitialized;
    BOOL m_bNoEraseOnScroll = FALSE;
    BOOL m_bCenterMode = TRUE;
    BOOL m_bShowHScroll = TRUE;
    BOOL m_bShowVScroll = TRUE;
    BOOL m_bUseScrollBars = TRUE;
    CFOPCanvasShell* m_pCanvasShell = nullptr;

    // Child ids of the window's own controls, from 2561 on.
    static int m_nWndCtrlID;
    virtual int GetNextScrollBarID();

protected:
    // The shell sees each message first; then the own bars' hook, the map
    // and the plain forwards to the canvas.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    // In design mode only: the ruler, point-editing or shape menu.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    // Window, theme, then canvas; the canvas's answer is the result.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Drops the menu theme; the window stays.
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg UINT OnGetDlgCode();
    // Message 1234 (back to plain selection) and 1235 (the colour palette
    // bar's colours) go to the canvas.
    afx_msg LRESULT OnResetSelectMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorChangeMsg(WPARAM wParam, LPARAM lParam);
    // Losing the capture or the focus, or being told to cancel its modes,
    // takes a gesture under way back (CFOPDrawWnd_Messages.cpp).
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // The in-place editors' notifications (Enter, code 200, from the text
    // edit box 2234 and a form control's edit box 2235; every change of the
    // text edit box), the commands they see first, their colours, and the
    // system's colour and palette changes go to the canvas.
    afx_msg void OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTextEditChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The canvas sees every notification before the map.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The canvas closes its editors and frees its plug-ins before the
    // window goes (CFOPDrawWnd_ToolCommands.cpp).
    afx_msg void OnDestroy();
    // After the window's own map, the hosts' command map to the canvas
    // (CFOPDrawWnd_ToolCommands.cpp).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    DECLARE_MESSAGE_MAP()

private:
    template <class Host> friend struct FOPOwnScrollBars;
};
