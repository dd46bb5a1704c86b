#pragma once
// A drawing window that shows one tab page of a tabbed document: the twin
// of CFOTabPageView without the document/view framework. Inside a tabbed
// window (CFOMultiPageTabWnd) it moves the window's shared scroll bars, and
// while multi-page printing is on (the default) a print job covers every
// tab page of the manager.

#include "canvas/CFOPDrawWnd.h"

class CFOTabPageModel;

class MVX_API CFOTabPageWnd : public CFOPDrawWnd
{
    DECLARE_DYNCREATE(CFOTabPageWnd)

public:
    CFOTabPageWnd();
    ~CFOTabPageWnd() override;

    virtual CFOTabPageModel* GetTabModel();
    // As CFOTabPageView::SetTabModel.
    virtual void SetTabModel(CFOTabPageModel* pModel);
    virtual void UpdateTabView();
    // Pages 1 to CalcTotalPrintPages on the default printer, whatever the
    // switch.
    virtual void PrintDirect();
    // The tabbed window's shared bar (59904 horizontal, 59920 vertical);
    // null for a bar of the window's own style, without a parent, or when
    // the parent is not a tabbed window.
    virtual CScrollBar* GetScrollBarCtrlExt(int nBar) const;
    virtual int CalcTotalPrintPages();
    virtual void DoPrintOnePage(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage, int& bPreview,
                                CPrintInfo* pInfo);
    virtual CFOTabPageModel* FindPageModel(const int& nPage, int& nLocalPage);
    virtual void SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage,
                                                       CPrintInfo* pInfo);

    int AllowMultiPrinting() const { return m_bMultiPrinting; }
    void EnableMultipagePrinting(const int& bOn) { m_bMultiPrinting = bOn; }
    CRect GetCurrentSingleModelPrintPosition(CFOTabPageModel* pModel, const int& nLocalPage);
    void DoDrawSingleModelPrintObjects(CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage);
    void SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);
    void SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);

    // GetScrollBarCtrlExt, else the drawing window's own bars.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    virtual CScrollBar* GetHScrollBar() { return GetScrollBarCtrl(SB_HORZ); }
    virtual CScrollBar* GetVScrollBar() { return GetScrollBarCtrl(SB_VERT); }
    virtual CScrollBar* GetHScrollBar1() const { return GetScrollBarCtrl(SB_HORZ); }
    virtual CScrollBar* GetVScrollBar1() const { return GetScrollBarCtrl(SB_VERT); }

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    BOOL IsShareScroll() override { return TRUE; }
    // 40 x 40 device units past the end of the drawing.
    CSize GetCanvasOriginOffset() override { return CSize(40, 40); }

protected:
    int m_bMultiPrinting;

    DECLARE_MESSAGE_MAP()
};
