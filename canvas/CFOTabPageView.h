#pragma once
// A drawing view that shows one tab page of a tabbed document. Inside a
// tabbed window it moves the window's shared scroll bars instead of its
// own, and while multi-page printing is on (the default) a print job
// covers every tab page of the manager, pages numbered from 1 across the
// tabs and header and footer page numbers restarting on each tab.
// The bound model is the canvas's current model; the view never owns it.

#include "canvas/CFODrawView.h"

class CFOTabPageModel;

class MVX_API CFOTabPageView : public CFODrawView
{
    DECLARE_DYNCREATE(CFOTabPageView)

public:
    CFOTabPageView();
    ~CFOTabPageView() override;

    virtual CFOTabPageModel* GetTabModel();
    // Binds the canvas to the model (a null model changes nothing); binding
    // the model shown already observes it once.
    virtual void SetTabModel(CFOTabPageModel* pModel);
    // Clears the selection; the tabbed window calls it after each binding.
    virtual void UpdateTabView();

    // Every tab's page count stored in it, the manager's total (at least
    // 1) stored there and returned.
    virtual int CalcTotalPrintPages();
    virtual void DoPrintOnePage(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage, int& bPreview,
                                CPrintInfo* pInfo);
    // The tab holding the job's page nPage and that page's number within
    // the tab; null (nLocalPage 0) when no tab holds it.
    virtual CFOTabPageModel* FindPageModel(const int& nPage, int& nLocalPage);
    virtual void SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage,
                                                       CPrintInfo* pInfo);

    int AllowMultiPrinting() const { return m_bMultiPrinting; }
    void EnableMultipagePrinting(const int& bOn) { m_bMultiPrinting = bOn; }
    // The tab's page in logical units; below page 1 the model's printed
    // page rectangle.
    CRect GetCurrentSingleModelPrintPosition(CFOTabPageModel* pModel, const int& nLocalPage);
    void DoDrawSingleModelPrintObjects(CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage);
    void SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);
    void SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);

    // Null for a bar of the view's own style; else the parent's shared bar
    // (59904 horizontal, 59920 vertical), which may be null.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // The page managers' closing hint lets go of the model.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Pages 1 to CalcTotalPrintPages on the default printer, whatever the
    // switch.
    void PrintDirect() override;

    BOOL IsShareScroll() override { return TRUE; }
    CSize GetExtendDrawSize() override { return CSize(14, 14); }

protected:
    int m_bMultiPrinting;

    DECLARE_MESSAGE_MAP()
};
