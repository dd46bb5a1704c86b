#pragma once
// The extended view: a view that is its own canvas and keeps scroll bars,
// a size box and rulers of its own instead of the window's standard bars.
// Scroll positions are logical coordinates of the canvas.
//
// Sources: CFOExtView.cpp (creation, messages, documents),
// CFOExtView_Scroll.cpp (own bars, wheel, logical sizing, invalidation),
// CFOExtView_Print.cpp (printing, preview, context menu),
// CFOExtView_Commands.cpp (polygon point kinds). The bar mechanics are the
// ones the drawing window shares (FOPOwnScrollBars); the tools and
// switches both carry are the canvas's (CFOPCanvasCore_HostTools.cpp).

#include "canvas/CFOPCanvasCore.h"
#include "framework/CView.h"

class CScrollBar;
class CFOPCanvasShell;
class CFOPMenuTheme;
template <class Host> struct FOPOwnScrollBars;

class MVX_API CFOExtView : public CView, public CFOPCanvasCore
{
    DECLARE_DYNCREATE(CFOExtView)

public:
    CFOExtView();
    ~CFOExtView() override;

    // The shell made at the first initial update; it sees every window
    // message and command first.
    virtual CFOPCanvasShell* CreateCanvasShell();
    CFOPCanvasShell* GetCanvasShell() const { return m_pCanvasShell; }

    // ---- Creation
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, CCreateContext* pContext);
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, const RECT& rect, CWnd* pParent, UINT nID,
                        CCreateContext* pContext);
    // Both names are ignored.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    // A top-most pop-up of class "foxMyAfxFrameOrView"; pParent keeps its
    // caption active.
    virtual BOOL CreateTopMost(const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle);
    // Replaces the child control nID of pParent by this view.
    virtual BOOL AttachWndCtrl(UINT nID, CWnd* pParent);
    // After the window exists the canvas takes the client size and runs its
    // initial update at 100 %.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;
    using CWnd::CreateEx;
    // A message box "Register is not OK\n" and FALSE when it fails.
    BOOL DoRegisterClass(CString className);
    void MoveToCenter();

    // ---- Documents
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    // The model is reset first and stays empty when the file fails.
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);

    // ---- Own scroll bars
    // Ranges, visibility, pages and layout, in that order.
    virtual void DoUpdateScrollBars();
    virtual CScrollBar* GetHScrollBar() const { return m_pHScrollBar; }
    virtual CScrollBar* GetVScrollBar() const { return m_pVScrollBar; }
    virtual void InvlidateScrollMoving(BOOL bUpdate);
    // FALSE without own bars or without a canvas window.
    virtual BOOL CreateScrollBars();
    // The virtual area plus the canvas origin offset, in logical units.
    virtual void SetScrollBarRanges();
    virtual void SetScrollBarPageSizes(CSize szPage);
    virtual void SetScrollBarPageSizes();
    // Shows the bars whose page does not cover their range; TRUE when a
    // show flag changed. A bar once shown stays shown.
    virtual BOOL HideScrollBarsWithFullPageSize();
    virtual void ReCalcScrollBars(CPoint ptOffset);
    // A fresh child id for each bar of this class, from 2561.
    virtual int GetNextScrollBarID();
    virtual CScrollBar* AllocScrollBar();
    // FALSE for a notification of another bar, so that the caller passes
    // it on.
    virtual BOOL OnHScroll(int nSBCode, short nPos, HWND hBar);
    virtual BOOL OnVScroll(int nSBCode, short nPos, HWND hBar);
    // Pulls a view that shows past the end of the virtual area back.
    virtual void DoWhenBeyondBounds();
    virtual void Invalidate(BOOL bErase, BOOL bUpdate);
    virtual void InvalidateRect(const CRect& rect, BOOL bErase, BOOL bUpdate);
    virtual UINT DoGetDlgCode(UINT nCode) { return nCode | 0x87; }
    virtual UINT OnGetContextHelpID(BOOL bForce) { return 0; }
    virtual void OnEditMenuCommand(UINT nID) { OnFOPEditMenuCommand(nID); }

    BOOL ShowScrollBars(BOOL bShowH, BOOL bShowV);
    // Deletes the bars for good.
    void HideAllScrollBars();
    BOOL GetSBVisible(BOOL bHorz);
    void SetViewMode(const int& nMode);
    CSize SetViewExtents(int cx, int cy);
    CSize SetLogExtents(int cx, int cy);
    // A logical size in device units with the context's current extents.
    void XGenLPtoDP(CDC* pDC, SIZE* pSize);

    // ---- Canvas operations the own bars change
    virtual CSize GetDevSize();
    CSize GetFOPScrollPosition() override;
    BOOL IsCenterMode() override { return m_bCenterMode; }
    CSize GetExtendDrawSize() override { return m_bUseScrollBars ? CSize(0, 0) : CSize(21, 21); }
    void UpdateScrollBarPos() override;
    virtual void GetScrollRangeExt(int nBar, LPINT pMin, LPINT pMax);
    void GetTrueClientRectangle(CRect& rc) override;
    int OnMouseWheel(UINT nFlags, short zDelta, short x, short y) override;
    CSize SetContainerSize(int cx, int cy) override;
    CPoint SetContainerOrigin(int x, int y) override;
    CSize GetCanvasOriginOffset() override { return CSize(40, 40); }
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
    void FOPInvalidate(const BOOL& bErase, const BOOL& bUpdateNow, const BOOL& bMark) override;
    CRect GetCurrentPrintPosition(const int& nPage) override;
    virtual COleDropTarget* GetDropTargetPointer() { return &m_DropTarget; }
    // A cursor of the module's resources, or of the system's, made current
    // and shown.
    void FOSetCursor(UINT nCursorId) override;
    void FOSetSystemCursor(LPCSTR lpszCursorName) override;

    // The canvas's handling of the model's notices, then the pan window's
    // refresh.
    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) override;

    // ---- View
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    int DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                       CPrintPreviewState* pState) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    // Moves the standard bars for OLE drag scrolling; the content stays.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll);
    // Only while the menu theme exists.
    BOOL SetMenuImageRes(UINT nID);

    // ---- Scroll-bar state
    CScrollBar* m_pHScrollBar = nullptr;
    CScrollBar* m_pVScrollBar = nullptr;
    CScrollBar* m_pSizeBox = nullptr;
    int m_nScrollLine = 10;
    int m_nHScrollHeight;
    int m_nVScrollWidth;
    BOOL m_bInitialized = FALSE;
    BOOL m_bNoEraseOnScroll = FALSE;
    BOOL m_bCenterMode = TRUE;
    BOOL m_bShowHScroll = TRUE;
    BOOL m_bShowVScroll = TRUE;
    BOOL m_bUseScrollBars = TRUE;
    CFOPCanvasShell* m_pCanvasShell = nullptr;
    CFOPMenuTheme* m_pMenuTheme = nullptr;

    static int m_nWndCtrlID;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTextEditChange();
    afx_msg void OnEditBoxChange();
    // The point kinds of the polygon edit commands 41352 to 41354.
    afx_msg void OnFoPolySymmetric();
    afx_msg void OnFoPolyAsymmetric();
    afx_msg void OnFoPolyAngular();
    afx_msg void OnUpdateFoPolySymmetric(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFoPolyAsymmetric(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFoPolyAngular(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    template <class Host> friend struct FOPOwnScrollBars;
};
