#pragma once
// A view: a child window of a frame that shows a document, draws it on the
// screen and on the printer, and takes the document's commands first.
//
// Printing (OnFilePrint): DoPreparePrinting gets the printer (the dialog,
// or the default printer for a direct print), then for each page
// OnPrepareDC and OnPrint with m_rectDraw set to the page, while the
// printing-status dialog shows the page and its Cancel stops the job. Every
// printer call goes through mvx::Spooler().

#include "framework/CWnd.h"

class CDocument;
class CBrush;
class CFrameWnd;
class CPrintInfo;
class CPreviewView;
struct CPrintPreviewState;

// The style of a frame's main view.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class MVX_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
protected:
    CView();

public:
    // Leaves the document it showed.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual BOOL IsSelected(const CObject* pDocItem) const;

    // Notifications from the frame and the document.
    virtual void OnInitialUpdate();
    // The default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    virtual void OnDraw(CDC* pDC) = 0;
    // Sets up the context before drawing; when printing, a view may clear
    // m_bContinuePrinting here to end an open-ended job.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing steps.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The default draws the page with OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Ends the preview pView shows and gives the frame back to this view.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    // The printer: the print dialog (through the application), or the
    // default printer when printing directly or previewing. FALSE when
    // cancelled or when there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Puts a preview view of class pPreviewViewClass over pPrintView in the
    // main frame, with a bar from template nIDResource. pState belongs to
    // the preview from then on; FALSE (and pState still the caller's) when
    // it could not start.
    virtual BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                CPrintPreviewState* pState);

    // The view first, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Views live on the heap and go with their windows.
    void PostNcDestroy() override;

    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

protected:
    friend class CDocument;
    friend class CPreviewView;

    CDocument* m_pDocument;

    DECLARE_MESSAGE_MAP()
};

// DoPreparePrinting's steps for any window that prints (a view or not).
MVX_API BOOL AfxDoPreparePrinting(CPrintInfo* pInfo);
