#include "canvas/CFOTabPageWnd.h"

#include "canvas/FOPrintSupport.h"
#include "canvas/FOTabPagePrinting.h"
#include "framework/CDC.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "framework/CView.h"
#include "framework/PrintSpooler.h"
#include "model/CFOTabPageModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CFOTabPageWnd, CFOPDrawWnd)

BEGIN_MESSAGE_MAP(CFOTabPageWnd, CFOPDrawWnd)
END_MESSAGE_MAP()

CFOTabPageWnd::CFOTabPageWnd() : m_bMultiPrinting(1) {}

CFOTabPageWnd::~CFOTabPageWnd() {}

CFOTabPageModel* CFOTabPageWnd::GetTabModel()
{
    return dynamic_cast<CFOTabPageModel*>(GetCurrentModel());
}

void CFOTabPageWnd::SetTabModel(CFOTabPageModel* pModel)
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

void CFOTabPageWnd::UpdateTabView()
{
    ClearSelection();
}

// ---- Scroll bars

namespace {

// The tabbed window is known by its class name: a window of any other
// class keeps its bars to itself.
bool IsTabbedWindow(const CWnd* pWnd)
{
    for (const CRuntimeClass* p = pWnd ? pWnd->GetRuntimeClass() : nullptr; p; p = p->m_pBaseClass)
        if (std::strcmp(p->m_lpszClassName, "CFOMultiPageTabWnd") == 0)
            return true;
    return false;
}

} // namespace

CScrollBar* CFOTabPageWnd::GetScrollBarCtrlExt(int nBar) const
{
    if (!m_hWnd || (nBar != SB_HORZ && nBar != SB_VERT))
        return nullptr;
    const DWORD dwStyle = DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE));
    if ((nBar == SB_HORZ && (dwStyle & WS_HSCROLL)) || (nBar == SB_VERT && (dwStyle & WS_VSCROLL)))
        return nullptr;
    const HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return nullptr;
    if (!IsTabbedWindow(CWnd::FromHandlePermanent(hParent)))
        return nullptr;
    const HWND hBar = ::GetDlgItem(hParent, nBar == SB_HORZ ? 59904 : 59920);
    return hBar ? dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}

CScrollBar* CFOTabPageWnd::GetScrollBarCtrl(int nBar) const
{
    if (CScrollBar* pBar = GetScrollBarCtrlExt(nBar))
        return pBar;
    return CFOPDrawWnd::GetScrollBarCtrl(nBar);
}

// ---- Printing

int CFOTabPageWnd::CalcTotalPrintPages()
{
    return FOTabPagePrint::CalcTotalPages(*this);
}

CFOTabPageModel* CFOTabPageWnd::FindPageModel(const int& nPage, int& nLocalPage)
{
    return FOTabPagePrint::FindPageModel(*this, nPage, nLocalPage);
}

CRect CFOTabPageWnd::GetCurrentSingleModelPrintPosition(CFOTabPageModel* pModel, const int& nLocalPage)
{
    return FOTabPagePrint::PagePosition(*this, pModel, nLocalPage);
}

void CFOTabPageWnd::DoPrintOnePage(CDC* pDC, CFOTabPageModel* pModel, const int& nLocalPage, int&,
                                   CPrintInfo* pInfo)
{
    const CRect rcPage = GetCurrentSingleModelPrintPosition(pModel, nLocalPage);
    DoDrawSingleModelPrintObjects(pDC, pModel, rcPage);
    SingleModelDoDrawPrintHeaderAndFooter(pDC, pModel, nLocalPage, pInfo);
}

void CFOTabPageWnd::DoDrawSingleModelPrintObjects(CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage)
{
    FOTabPagePrint::DrawObjects(*this, pDC, pModel, rcPage);
}

void CFOTabPageWnd::SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOTabPageModel* pModel,
                                                          const int& nLocalPage, CPrintInfo* pInfo)
{
    if (!pDC || !pModel)
        return;
    pModel->SetCurrentPrintPages(nLocalPage);
    SingleModelPreparePrintHeaderFooterDC(pDC, pModel);
    FOTabPagePrint::DrawHeaderFooterBands(pDC, pModel, pInfo);
    SingleModelClearPrintHeaderFooterDC(pDC, pModel);
}

void CFOTabPageWnd::SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    FOTabPagePrint::PrepareHeaderFooterDC(pDC, pModel);
}

void CFOTabPageWnd::SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    FOTabPagePrint::ClearHeaderFooterDC(pDC, pModel);
}

BOOL CFOTabPageWnd::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting)
        return CFOPDrawWnd::OnPreparePrinting(pInfo);
    if (!pInfo)
        return FALSE;
    FOTabPagePrint::PreparePrinting(*this, pInfo, CalcTotalPrintPages());
    if (pInfo->GetMinPage() > pInfo->GetMaxPage())
        pInfo->SetMaxPage(pInfo->GetMinPage());
    // The print dialog returns a context of its own for the printer chosen
    // there: the one made for the model's printer would be lost.
    CPrintDialog* pPD = pInfo->m_pPD;
    if (pPD && pPD->m_pd.hDC && !pInfo->m_bPreview && !pInfo->m_bDirect && (pPD->m_pd.Flags & PD_RETURNDC)) {
        mvx::Spooler().DeleteDC(pPD->m_pd.hDC);
        pPD->m_pd.hDC = nullptr;
    }
    return AfxDoPreparePrinting(pInfo);
}

void CFOTabPageWnd::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CFOPDrawWnd::OnBeginPrinting(pDC, pInfo);
}

void CFOTabPageWnd::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CFOPDrawWnd::OnEndPrinting(pDC, pInfo);
}

void CFOTabPageWnd::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting || !pDC || !pInfo) {
        CFOPDrawWnd::OnPrepareDC(pDC, pInfo);
        return;
    }
    FOTabPagePrint::PreparePrintDC(*this, pDC, pInfo);
    pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CFOTabPageWnd::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bMultiPrinting) {
        CFOPDrawWnd::OnPrint(pDC, pInfo);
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

void CFOTabPageWnd::PrintDirect()
{
    FOPrintDirect(
        *this, [this] { return CalcTotalPrintPages(); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); });
}
