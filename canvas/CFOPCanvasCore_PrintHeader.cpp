// The header and footer lines of a printed page (three slots each, texts
// expanded by the model) and the change of the paper's orientation.
#include "canvas/CFOPCanvasCore.h"
#include "canvas/FOPrintSupport.h"

#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

void CFOPCanvasCore::PreparePrintHeaderFooterDC(CDC* pDC)
{
    if (!pDC)
        return;
    pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (m_pCurrentModel) {
        if (CFont* pFont = m_pCurrentModel->GetPrintFont(pDC))
            pDC->SelectObject(pFont);
        pDC->SetTextColor(m_pCurrentModel->GetPrintFontColor());
    }
}

void CFOPCanvasCore::ClearPrintHeaderFooterDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(-1);
    if (m_pCurrentModel)
        m_pCurrentModel->ReleasePrintFontObject();
}

namespace {

// The page of pDC's attribute context in logical units.
CRect PageOf(CDC* pDC)
{
    HDC hAttr = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
    RECT rc = {0, 0, ::GetDeviceCaps(hAttr, HORZRES), ::GetDeviceCaps(hAttr, VERTRES)};
    ::DPtoLP(hAttr, reinterpret_cast<POINT*>(&rc), 2);
    return CRect(rc);
}

// The left, centre and right slots of one band.
void DrawBand(CFODataModel& model, CDC* pDC, const CRect& band, const CString& strLeft, const CString& strCenter,
              const CString& strRight)
{
    const CString texts[3] = {model.ComputeType(strLeft), model.ComputeType(strCenter), model.ComputeType(strRight)};
    for (int i = 0; i < 3; i++) {
        const CString& T = texts[i];
        const int w = CFODrawHelper::FGetTextExtent(pDC, T, T.GetLength()).cx;
        CRect rc;
        UINT nFormat = 0;
        if (i == 0) {
            rc = CRect(band.left, band.top, band.left + w + 20, band.bottom);
            nFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
        } else if (i == 1) {
            const int m = (band.left + band.right) / 2;
            rc = CRect(m - w / 2 - 10, band.top, m + w / 2 + 10, band.bottom);
            nFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
        } else {
            rc = CRect(band.right - w - 20, band.top, band.right, band.bottom);
            nFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
        }
        VxDraw()->DrawTextA(pDC, T, rc, nFormat);
    }
}

} // namespace

void FODrawPrintBands(CFODataModel& model, CDC* pDC, const CPrintInfo* pInfo)
{
    const int h = CFODrawHelper::FGetTextExtent(pDC, CString("S"), 1).cy;
    CRect P = PageOf(pDC);
    CRect H = pInfo ? CRect(pInfo->m_rectDraw.left, P.top + h, pInfo->m_rectDraw.right, pInfo->m_rectDraw.top) : P;
    H.NormalizeRect();
    DrawBand(model, pDC, H, model.GetHeaderLeftText(), model.GetHeaderCenterText(), model.GetHeaderRightText());
    P = PageOf(pDC);
    CRect F = P;
    if (pInfo) {
        const long top = pInfo->m_rectDraw.bottom > P.bottom - 2 * h ? pInfo->m_rectDraw.bottom : P.bottom - 2 * h;
        F = CRect(pInfo->m_rectDraw.left, top, pInfo->m_rectDraw.right, P.bottom - h);
    }
    F.NormalizeRect();
    DrawBand(model, pDC, F, model.GetFooterLeftText(), model.GetFooterCenterText(), model.GetFooterRightText());
}

void CFOPCanvasCore::DoDrawPrintHeaderAndFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pDC || !pModel)
        return;
    if (pInfo)
        pModel->SetCurrentPrintPages(int(pInfo->m_nCurPage));
    PreparePrintHeaderFooterDC(pDC);
    FODrawPrintBands(*pModel, pDC, pInfo);
    ClearPrintHeaderFooterDC(pDC);
}

void CFOPCanvasCore::ChangePrinterOrientation(short nOrientation)
{
    const HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    UpdatePrinterMeasure();
    if (m_pCurrentModel) {
        m_pCurrentModel->SetPrintOrientation(nOrientation);
        const FOPRect R = m_pCurrentModel->GetPagePosition();
        SetVirtualSize(int(R.right - R.left), int(R.bottom - R.top));
        SetVirtualOrigin(int(R.left), int(R.top));
        m_pCurrentModel->UpdatePrinter();
        ComputePrintPosition();
        UpdateScrollBarSize();
        UpdateRulerMap();
        CRect rcPage(R);
        // CenterOnPosition takes device pixels.
        DocToClient(rcPage);
        CenterOnPosition(rcPage);
    }
    if (!IsLockUpdate())
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 100);
    ::SetCursor(hOld);
}

int CFOPCanvasCore::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                   CPrintPreviewState* pState)
{
    return 0;
}
