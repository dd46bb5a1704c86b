#pragma once
// The drawing view of a multi-page document: its canvas shows the current
// page of a CFOMultiPageModelManager, follows the manager when the current
// page changes, lets go of it when the manager goes, and prints either the
// current page alone (the drawing view's own printing) or every page of
// the document in one job, each page cut into as many sheets as its canvas
// needs, with the page's own header and footer on every sheet.
//
// Sheets are numbered from 1 across the document: the sheets of the first
// page, then those of the second, and so on. Every page is cut into sheets
// of the current page's print rectangle.

#include "canvas/CFODrawView.h"

class CFOMultiPageModel;
class CFOMultiPageModelManager;

class MVX_API CFOMultiPageView : public CFODrawView
{
    DECLARE_DYNCREATE(CFOMultiPageView)

public:
    CFOMultiPageView();
    // The canvas stops observing the manager.
    ~CFOMultiPageView() override;

    CFOMultiPageModelManager* GetMultiPageManager() const { return m_pManager; }
    // Observes the manager and shows its current page; null does nothing.
    void SetMultiPageManager(CFOMultiPageModelManager* pManager);
    BOOL IsModelManagerValidate() const { return m_pManager != nullptr; }
    // Printing covers every page (TRUE, the default) or the current one.
    BOOL IsPrintAllPages() const { return m_bPrintAllPages; }
    void SetPrintAllPages(BOOL bAll) { m_bPrintAllPages = bAll; }

    virtual void DoChangeModelMgr(CFOMultiPageModelManager* pManager) {}
    virtual void DoUpdateModelChange(CView* pSender, long lHint, CObject* pHint);
    // Counts every page's sheets, stores them in the pages and the total
    // (at least 1) in the manager, and returns that total.
    virtual int CalcTotalPrintPages();
    virtual void DoPrintOnePage(CDC* pDC, CFOMultiPageModel* pPage, const int& nSheet, int& bPreview,
                                CPrintInfo* pInfo);
    // The page holding document sheet nSheet, with its sheet number in
    // the page; null (and 0) when no page holds it.
    virtual CFOMultiPageModel* FindPageModel(const int& nSheet, int& nSheetInPage);
    virtual void SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOMultiPageModel* pPage, const int& nSheet,
                                                       CPrintInfo* pInfo);
    virtual void DoUpdateModelListBox() {}

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void PrintDirect() override;

    void DoDrawSingleModelPrintObjects(CDC* pDC, CFOMultiPageModel* pPage, const CRect& rcSheet);
    // Sheet nSheet (from 1) of the page in logical units; below 1 the
    // page's print rectangle, or (0, 0, 200, 200) without a page.
    CRect GetCurrentSingleModelPrintPosition(CFOMultiPageModel* pPage, const int& nSheet);
    void SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOMultiPageModel* pPage);
    void SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOMultiPageModel* pPage);

protected:
    // The sheets of the page in each direction, cut into w x h sheets.
    static void SheetGrid(CFOMultiPageModel* pPage, long w, long h, int& nCols, int& nRows);
    // The manager whose pages are printed.
    CFOMultiPageModelManager* PrintManager() const;
    // The printer steps of print preparation, on the current model.
    void PreparePrinter(CPrintInfo* pInfo);

    CFOMultiPageModelManager* m_pManager = nullptr;
    BOOL m_bPrintAllPages = TRUE;
};
