#pragma once
// The hidden view through which a plain drawing window runs the framework's
// print preview; its printing steps go to the drawing window.

#include "framework/CView.h"

class CFOPDrawWnd;

class MVX_API CFOPPrintPreview : public CView
{
    DECLARE_DYNCREATE(CFOPPrintPreview)

public:
    CFOPPrintPreview();
    ~CFOPPrintPreview() override;

    void OnDraw(CDC* pDC) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // Shows the saved window again as the main window and closes the
    // preview's frame.
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;
    using CView::OnFilePrintPreview;

    // Set by CFOPDrawWnd::PrintPreview; not owned.
    CFOPDrawWnd* m_pDrawWnd;
    CWnd* m_pOldWnd;

protected:
    DECLARE_MESSAGE_MAP()
};
