#include "canvas/CFOTabPageView.h"

#include "canvas/FOPrintSupport.h"
#include "canvas/FOTabPagePrinting.h"
#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "model/CFOTabPageModel.h"
#include "model/FOModelHints.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

IMPLEMENT_DYNCREATE(CFOTabPageView, CFODrawView)

BEGIN_MESSAGE_MAP(CFOTabPageView, CFODrawView)
END_MESSAGE_MAP()

CFOTabPageView::CFOTabPageView() : m_bMultiPrinting(1) {}

CFOTabPageView::~CFOTabPageView() {}

CFOTabPageModel* CFOTabPageView::GetTabModel()
{
    return dynamic_cast<CFOTabPageModel*>(GetCurrentModel());
}

void CFOTabPageView::SetTabModel(CFOTabPageModel* pModel)
{
    if (!pModel)
        return;
    if (CFODataModel* pOld = GetCurrentModel())
        pOld->DetachObserver(this);
    SetOnlyModel(pModel);
    int nMapMode = GetCurMapMode();
    pModel->SetMapMode(nMapMode);
    SetCurrentModel(GetTabModel());
    pModel->AttachObserver(this);
    gfxData.m_bVisioMode = TRUE;
    CFODrawShapeSet* pShapes = pModel->GetShapes();
    for (long i = 0; i < pShapes->GetCount(); i++)
        if (CFODrawShape* pShape = static_cast<CFODrawShape*>(pShapes->GetAt(i)))
            pShape->SetParentWnd(this);
    DoChangeModel(pModel);
}

void CFOTabPageView::UpdateTabView()
{
    ClearSelection();
}

// ---- Scroll bars

CScrollBar* CFOTabPageView::GetScrollBarCtrl(int nBar) const
{
    if (!m_hWnd)
        return CFODrawView::GetScrollBarCtrl(nBar);
    const DWORD dwStyle = DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE));
    if ((nBar == SB_HORZ && (dwStyle & WS_HSCROLL)) || (nBar == SB_VERT && (dwStyle & WS_VSCROLL)))
        return nullptr;
    const HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return CFODrawView::GetScrollBarCtrl(nBar);
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return nullptr;
    const HWND hBar = ::GetDlgItem(hParent, nBar == SB_HORZ ? 59904 : 59920);
    return hBar ? dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}

// ---- Model notifications and drawing

void CFOTabPageView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == FOP_HINT_PAGES_CLOSING) {
        if (CFODataModel* pModel = GetCurrentModel())
            pModel->DetachObserver(this);
        SetOnlyModel(nullptr);
        return;
    }
    CFODrawView::OnUpdate(pSender, lHint, pHint);
}

void CFOTabPageView::OnDraw(CDC* pDC)
{
    Draw(pDC);
}

BOOL CFOTabPageView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFODrawView::PreCreateWindow(cs);
}

void CFOTabPageView::OnInitialUpdate()
{
    CFODrawView::OnInitialUpdate();
}

// ---- Printing

int CFOTabPageView::CalcTotalPrintPages()
{
    return FOTabPagePrint::CalcTotalPages(*this);
}

CFOTabPageModel* CFOTabPageView::FindPageModel(const int& nPage, int& nLocalPage)
{
    return FOTabPagePrint::FindPageModel(*this, nPage, nLocalPage);
}

CRect CFOTabPageView::GetCurrentSingleModelPrintPosition(CFOTabPageModel* pModel, const int& nLocalPage)
{
    return FOTabPagePrint::PagePosition(*this, pModel, nLocalPage);
}

void CFOTabPageView::DoPrintOnePage(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage, int&,
                                    CPrintInfo* pInfo)
{
    const CRect rcPage = GetCurrentSingleModelPrintPosition(pModel, nLocalPage);
    DoDrawSingleModelPrintObjects(pDC, pModel, rcPage);
    SingleModelDoDrawPrintHeaderAndFooter(pDC, pModel, nLocalPage, pInfo);
}

void CFOTabPageView::DoDrawSingleModelPrintObjects(CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage)
{
    FOTabPagePrint::DrawObjects(*this, pDC, pModel, rcPage);
}

void CFOTabPageView::SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOTabPageModel* pModel,
                                                           const int& nLocalPage, CPrintInfo* pInfo)
{
    if (!pDC || !pModel)
        return;
    pModel->SetCurrentPrintPages(nLocalPage);
    SingleModelPreparePrintHeaderFooterDC(pDC, pModel);
    FOTabPagePrint::DrawHeaderFooterBands(pDC, pModel, pInfo);
    SingleModelClearPrintHeaderFooterDC(pDC, pModel);
}

void CFOTabPageView::SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    FOTabPagePrint::PrepareHeaderFooterDC(pDC, pModel);
}

void CFOTabPageView::SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    FOTabPagePrint::ClearHeaderFooterDC(pDC, pModel);
}

BOOL CFOTabPageView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting)
        return CFODrawView::OnPreparePrinting(pInfo);
    FOTabPagePrint::PreparePrinting(*this, pInfo, CalcTotalPrintPages());
    return DoPreparePrinting(pInfo);
}

void CFOTabPageView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CFODrawView::OnBeginPrinting(pDC, pInfo);
}

void CFOTabPageView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CFODrawView::OnEndPrinting(pDC, pInfo);
}

void CFOTabPageView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting) {
        CFODrawView::OnPrepareDC(pDC, pInfo);
        return;
    }
    if (!pInfo) {
        PrepareDrawDC(pDC, TRUE);
        CView::OnPrepareDC(pDC, nullptr);
        return;
    }
    FOTabPagePrint::PreparePrintDC(*this, pDC, pInfo);
    CView::OnPrepareDC(pDC, pInfo);
}

void CFOTabPageView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting) {
        CFODrawView::OnPrint(pDC, pInfo);
        return;
    }
    if (!pInfo)
        return;
    m_rcPrintDraw = pInfo->m_rectDraw;
    int nLocal = 0;
    CFOTabPageModel* pModel = FindPageModel(int(pInfo->m_nCurPage), nLocal);
    int bPreview = pInfo->m_bPreview;
    DoPrintOnePage(pDC, pModel, nLocal, bPreview, pInfo);
}

void CFOTabPageView::PrintDirect()
{
    if (!GetTabModel()) {
        CFODrawView::PrintDirect();
        return;
    }
    FOPrintDirect(
        *this, [this] { return CalcTotalPrintPages(); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); });
}
