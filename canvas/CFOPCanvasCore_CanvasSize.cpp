// The canvas extents in step with the model's canvas size and paper, the
// logical map mode of the whole drawing, the printer measure and paper
// data in device units.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CPrintDialog.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

#include <cmath>
#include <cstdlib>

namespace {

double PointsToLog(const CFODataModel& model, double dPoints, BOOL bVertical)
{
    model.ConvertToMapLog(FieldUnit(8), dPoints, bVertical);
    return dPoints;
}

} // namespace

CSize CFOPCanvasCore::GetCanvasSize() const
{
    return m_pCurrentModel ? m_pCurrentModel->GetCanvasSize() : CSize(0, 0);
}

void CFOPCanvasCore::SetCanvasSize(const CSize& size)
{
    if (!m_pCurrentModel)
        return;
    CSize sz = size;
    if (m_nMapMode != MM_TEXT && m_nMapMode != MM_ANISOTROPIC && m_nMapMode != MM_ISOTROPIC) {
        sz.cx = long(PointsToLog(*m_pCurrentModel, size.cx, FALSE));
        sz.cy = long(PointsToLog(*m_pCurrentModel, size.cy, TRUE));
    }
    m_pCurrentModel->SetCanvasSize(sz);
    SetViewExtents(sz);
    SetLogExtents(sz.cx, sz.cy);
    SetVirtualSize(sz);
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    SetVirtualOrigin(page.left, page.top);
    DoUpdateRulerPosition();
}

void CFOPCanvasCore::SetCanvasSizeW(const int& nPaper)
{
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->SetPageSizeW(nPaper);
    const CSize s = m_pCurrentModel->GetCanvasSize();
    SetViewExtents(s);
    SetLogExtents(s.cx, s.cy);
    SetVirtualSize(s);
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    SetVirtualOrigin(page.left, page.top);
    DoUpdateRulerPosition();
}

void CFOPCanvasCore::SetCanvasSizeWithPages(const int& nColumns, const int& nRows)
{
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->ChangePositionWithPages(nColumns, nRows);
    const CRect rcPrint = m_pCurrentModel->GetPrintPosition();
    SetCanvasSize(CSize(rcPrint.Width() * nColumns, rcPrint.Height() * nRows));
}

void CFOPCanvasCore::ChangeMapMode(const int& nMode)
{
    if (nMode == m_nMapMode)
        return;
    SetCurMapMode(nMode);
    if (m_pCurrentModel) {
        m_pCurrentModel->ReCalPrintPosition();
        m_pCurrentModel->UpdatePrinter();
    }
    delete gfxData.m_pCanvasDC;
    gfxData.m_pCanvasDC = nullptr;
    gfxData.m_nCanvasMapMode = m_nMapMode;
    if (m_pCurrentModel) {
        double d = 10.0;
        m_pCurrentModel->ConvertToMapLogWithoutUIScale(FieldUnit(8), d, FALSE);
        gfxData.m_nTenPointLength = int(std::lround(d));
    }
    try {
        CFOWndDC* pDC = new CFOWndDC(this, 0);
        gfxData.m_pCanvasDC = pDC;
        PrepareDrawDC(pDC, 0);
    } catch (CException* e) {
        // No context can be had: shapes measure without one.
        e->Delete();
    }
    ComputePrintPosition();
    UpdateRulerMap();
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->SetEightPointLength(int(PointsToLog(*m_pCurrentModel, 8.0, FALSE)));
    if (nMode != MM_ANISOTROPIC) {
        // Distances kept in points become logical units of the new mode.
        RulerOverhang = int(PointsToLog(*m_pCurrentModel, RulerOverhang, FALSE));
        RulerDistance1 = int(std::lround(PointsToLog(*m_pCurrentModel, RulerDistance1, FALSE)));
        RulerDistance2 = int(std::lround(PointsToLog(*m_pCurrentModel, RulerDistance2, FALSE)));
        RulerDistance3 = int(std::lround(PointsToLog(*m_pCurrentModel, RulerDistance3, FALSE)));
        DimLineExtent.cx = long(std::lround(PointsToLog(*m_pCurrentModel, DimLineExtent.cx, FALSE)));
        DimLineExtent.cy = long(std::lround(PointsToLog(*m_pCurrentModel, DimLineExtent.cy, FALSE)));
    }
}

void CFOPCanvasCore::UpdatePrinterMeasure()
{
    if (m_pCurrentModel)
        m_pCurrentModel->ChangePrinterUnit(FOPMeasureToPageSetupUnit(m_nPrinterMetric ? 2 : 0));
}

void CFOPCanvasCore::ChangePrinterMeasure(const int& bMetric)
{
    m_nPrinterMetric = bMetric;
    UpdatePrinterMeasure();
}

CDC* CFOPCanvasCore::CreatePrinterDC()
{
    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    if (!pApp || !pApp->GetPrinterDeviceDefaults(&pd))
        return nullptr;
    CPrintDialog dlg(FALSE, 0x14000C);
    dlg.m_pd.hDevMode = pd.hDevMode;
    dlg.m_pd.hDevNames = pd.hDevNames;
    HDC hDC = dlg.CreatePrinterDC();
    // The defaults belong to the application.
    dlg.m_pd.hDevMode = nullptr;
    dlg.m_pd.hDevNames = nullptr;
    if (!hDC)
        return nullptr;
    // A temporary object; the caller deletes the printer context.
    CDC* pDC = CDC::FromHandle(hDC);
    pDC->m_bPrinting = TRUE;
    return pDC;
}

CSize CFOPCanvasCore::GetDevSize2()
{
    if (!m_pCurrentModel)
        return CSize(100, 100);
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    CSize sz(page.right - page.left, page.bottom - page.top);
    FOLPtoDP(&sz);
    return sz;
}

CSize CFOPCanvasCore::GetDevSize()
{
    if (!m_pCurrentModel)
        return CSize(100, 100);
    return GetDevSize2() + GetCanvasOriginOffset();
}

void CFOPCanvasCore::GetPaperData(CSize& szDevice, CRect& rcMargins, CRect& rcForm, CSize& szForm, CSize& szPaper)
{
    if (!m_pCurrentModel)
        return;
    rcForm = GetFormRect();
    if (!m_pCurrentModel->IsFormMode()) {
        rcMargins.SetRect(8, 8, 8, 8);
    } else {
        CFOFormProperties* fp = m_pCurrentModel->GetDefaultProperty();
        rcMargins.SetRect(14, fp && fp->GetType() == 102 ? 35 : 14, 14, 14);
    }
    szDevice = CSize(0, 0);
    if (IsCenterMode())
        szDevice = GetDevSize2() + GetCanvasOriginOffset();
    szForm = CSize(rcForm.Width(), rcForm.Height());
    szPaper = CSize(11898, 16819);
    const double zx = m_dZoomXScale, zy = m_dZoomYScale;
    auto sx = [zx](long v) { return long(v / zx); };
    auto sy = [zy](long v) { return long(v / zy); };
    rcForm.SetRect(sx(rcForm.left), sy(rcForm.top), sx(rcForm.right), sy(rcForm.bottom));
    rcMargins.SetRect(sx(rcMargins.left), sy(rcMargins.top), sx(rcMargins.right), sy(rcMargins.bottom));
    szForm = CSize(sx(szForm.cx), sy(szForm.cy));
    szPaper = CSize(sx(szPaper.cx), sy(szPaper.cy));
}

CRect CFOPCanvasCore::GetMaxPosition()
{
    CRect rc(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        const CRect r(m_listSelectShapes.GetNext(pos)->GetPrevRect());
        if (bFirst)
            rc = r;
        else
            rc.UnionRect(&rc, &r);
        bFirst = FALSE;
    }
    return rc;
}

void CFOPCanvasCore::MoveToCenter()
{
    CSize off = GetCanvasOriginOffset();
    FODPtoLP(&off);
    const CSize vs = GetVirtualSize(), ls = GetLogSize();
    CSize d(off.cx + vs.cx - ls.cx, off.cy + vs.cy - ls.cy);
    if (d.cx == 0 && d.cy == 0)
        return;
    // Size conversions drop the sign.
    CSize dd(std::labs(d.cx), std::labs(d.cy));
    FOLPtoDP(&dd);
    d = CSize(d.cx < 0 ? -dd.cx : dd.cx, d.cy < 0 ? -dd.cy : dd.cy);
    DoMoveView(CPoint(long(d.cx * 0.5), long(d.cy * 0.5)));
}
