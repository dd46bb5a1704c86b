#pragma once
// Print preview: a view that takes the frame's main pane and shows the
// print view's pages as the printer would print them, one or two at a
// time, in three zoom states, with the preview bar's commands (0xE300 to
// 0xE306) to step pages, switch the page count, zoom, print and close.

#include "framework/CScrollView.h"
#include "framework/CDC.h"

class CDialogBar;
class CPreviewDC;
class CPrintInfo;

// What the frame saved when the preview took it over.
struct MVX_API CPrintPreviewState
{
    CPrintPreviewState();

    UINT nIDMainPane;           // the id the saved main pane gets back
    HMENU hMenu;                // the frame's menu before the preview
    DWORD dwStates;             // bit n: bar 0xE800 + n was shown
    CView* pViewActiveOld;      // the frame's active view before
    // What the frame's WM_CLOSE does meanwhile (closes the preview).
    void (CALLBACK* lpfnCloseProc)(CFrameWnd* pFrameWnd);
    HACCEL hAccelTable;
};

class MVX_API CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    // Frees the preview's print information, contexts and state.
    ~CPreviewView() override;

    enum ZoomState { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };

    // Prepares printing of pPrintView for the preview: the default printer,
    // its context, the page range; FALSE when there is no printer.
    BOOL SetPrintView(CView* pPrintView);
    // The first page shown; clamped to the document's pages.
    void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // 1 or 2 pages side by side (zoomed out).
    UINT GetPagesShown() const { return m_nPages; }
    void SetZoomState(UINT nNewState, UINT nPage, CPoint point);
    UINT GetZoomState() const { return m_nZoomState; }
    // The screen rectangle of the i-th page shown, in the view's client
    // coordinates.
    CRect GetPageRect(UINT nIndex) const;

    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnPreviewClose();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnPreviewPrint();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    CPrintPreviewState* m_pPreviewState;  // owned from DoPrintPreview on
    CDialogBar* m_pToolBar;
    CView* m_pOrigView;
    CView* m_pPrintView;
    CPreviewDC* m_pPreviewDC;
    CDC m_dcPrint;                        // the printer context
    CPrintInfo* m_pPreviewInfo;

protected:
    friend class CView;

    // Page size in printer pixels and the printer's resolution.
    CSize m_sizePrinter;
    CSize m_sizePrinterPPI;
    UINT m_nZoomOutPages;
    UINT m_nZoomState;
    UINT m_nMaxPages;
    UINT m_nCurrentPage;
    UINT m_nPages;
    // Screen pixels per printer pixel, as a ratio.
    int m_nScaleNum;
    int m_nScaleDen;
    CPoint m_ptCenter;

    void PositionPages();
    void ShowPageText();
    // Page rectangles before scrolling, in the view's drawing coordinates.
    CRect PageRect(UINT nIndex) const;

public:
    // The frame's close while the preview runs: the preview closes.
    static void CALLBACK ClosePreview(CFrameWnd* pFrameWnd);

    DECLARE_MESSAGE_MAP()
};
