// The canvas's rulers: creation, visibility and thickness, the device
// context that lines each ruler up with the drawing, their painting with
// the corner box, the exclusive-or marks of the mouse and of dragged
// extents, the unit commands and the ruler lengths.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPRulerBar.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A missing visibility property counts as shown.
BOOL RulerShown(CFOPRulerBar* pRuler)
{
    if (!pRuler)
        return FALSE;
    int bVisible = TRUE;
    if (!pRuler->GetPropBoolValue(bVisible, 1309))
        return TRUE;
    return bVisible != 0;
}

// Grid spacing that goes with a ruler unit, in that unit; FALSE for a unit
// without one.
BOOL GridSpacingOf(FieldUnit nUnit, double& dSpacing)
{
    switch (nUnit) {
    case FUNIT_INCH: dSpacing = 0.125; return TRUE;
    case FUNIT_FOOT: dSpacing = 0.0125; return TRUE;
    case FUNIT_MM: dSpacing = 2.5; return TRUE;
    case FUNIT_CM: dSpacing = 0.25; return TRUE;
    case FUNIT_M: dSpacing = 0.0025; return TRUE;
    case FUNIT_KM: dSpacing = 0.000025; return TRUE;
    case FUNIT_YARD: dSpacing = 0.125; return TRUE;
    case FUNIT_MILE: dSpacing = 0.125; return TRUE;
    case FUNIT_POINT: dSpacing = 10.0; return TRUE;
    case FUNIT_TWIP: dSpacing = 0.125; return TRUE;
    case FUNIT_PIXEL: dSpacing = 10.0; return TRUE;
    default: return FALSE;
    }
}

void SetModelGrid(CFODataModel* pModel, double dSpacing)
{
    if (!pModel)
        return;
    CFOFormProperties* pForm = pModel->GetDefaultProperty();
    if (!pForm)
        return;
    pForm->SetGridX(dSpacing);
    pModel->OnModelPropertyChange(2009, pForm);
    pForm->SetGridY(dSpacing);
    pModel->OnModelPropertyChange(2010, pForm);
}

void ApplyCanvasRulerLook(CFOPRulerBar* pRuler)
{
    pRuler->PutPropIntValue(1715, 1);
    pRuler->PutPropColorValue(1712, gfxData.m_crRulerBack1);
    pRuler->PutPropColorValue(1713, gfxData.m_crRulerBack2);
    pRuler->PutPropColorValue(1702, 0xCDCDCD);
}

// A one-command handler: grid of the unit, the rulers, the model's unit.
void RulerUnitCommand(CFOPCanvasCore& c, FieldUnit nUnit, double dGrid)
{
    SetModelGrid(c.GetCurrentModel(), dGrid);
    c.ChangeRulerUnit(nUnit);
    if (CFODataModel* pModel = c.GetCurrentModel())
        pModel->SetUIUnit(nUnit);
}

void RulerUnitUpdate(CFOPCanvasCore& c, CCmdUI* pCmdUI, FieldUnit nUnit)
{
    if (!pCmdUI)
        return;
    if (!c.GetHorzRuler()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(c.GetHorzRuler()->GetRulerUnit() == nUnit ? 1 : 0);
}

} // namespace

// ---- Creation, visibility and thickness

CFOPRulerBar* CFOPCanvasCore::CreateHorzRuler(const FieldUnit& nUnit)
{
    CFOPRulerBar* pRuler = new CFOPRulerBar;
    pRuler->Create(FOP_RULER_HORZ, CRect(0, 0, 400, GetFixRulerSize()));
    pRuler->SetRulerUnit(nUnit);
    ApplyCanvasRulerLook(pRuler);
    return pRuler;
}

CFOPRulerBar* CFOPCanvasCore::CreateVertRuler(const FieldUnit& nUnit)
{
    CFOPRulerBar* pRuler = new CFOPRulerBar;
    pRuler->Create(FOP_RULER_VERT, CRect(0, 0, GetFixRulerSize(), 400));
    pRuler->SetRulerUnit(nUnit);
    ApplyCanvasRulerLook(pRuler);
    return pRuler;
}

BOOL CFOPCanvasCore::IsRulerVisible()
{
    return m_pHorzRuler && m_pHorzRuler->IsVisible();
}

int CFOPCanvasCore::GetRulerSize()
{
    if (!IsRulerVisible())
        return 0;
    const int nMode = m_pCurrentModel ? m_pCurrentModel->GetMapMode() : m_nMapMode;
    if (nMode == MM_ANISOTROPIC || !m_pCurrentModel)
        return GetFixRulerSize();
    double v = GetFixRulerSize() - 4;
    m_pCurrentModel->ConvertToMapLogWithoutUIScale(FUNIT_POINT, v, FALSE);
    return int(CFODrawHelper::RoundValue(v));
}

CRect CFOPCanvasCore::CalcRulerBorder()
{
    if (!IsRulerVisible())
        return CRect(0, 0, 0, 0);
    const int s = GetFixRulerSize();
    CSize sz((m_pVertRuler && m_pVertRuler->IsVisible()) ? s : 0, m_pHorzRuler->IsVisible() ? s : 0);
    CFOWndDC dc(this, 1);
    dc.LPtoDP(&sz);
    return CRect(std::labs(sz.cx), std::labs(sz.cy), 0, 0);
}

void CFOPCanvasCore::SetRulerBorder(const CRect& rc)
{
    m_rcRulerBorder = rc;
}

void CFOPCanvasCore::ShowRulers(const int& bShow)
{
    if ((bShow != 0) == (IsRulerVisible() != 0))
        return;
    const int s = GetFixRulerSize();
    for (CFOPRulerBar* pRuler : {m_pHorzRuler, m_pVertRuler}) {
        if (!pRuler)
            continue;
        pRuler->SetVisible(bShow);
        SetRulerBorder(CRect(s, s, 0, 0));
    }
    SetMargins(CalcAddiMargins());
    UpdateScrollBarPos();
    UpdateScrollBarSize();
    DoUpdateView();
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(1);
    FOPInvalidate(FALSE, FALSE, TRUE);
}

// ---- Device context and painting

void CFOPCanvasCore::OnPrepareRulerDC(CDC* pDC, const FOPRulerType& nType)
{
    if (!pDC || !m_pCurrentModel)
        return;
    const BOOL bHorz = nType == FOP_RULER_HORZ;
    pDC->SetMapMode(m_nMapMode);
    const CPoint ptLogOrigin = GetLogOrigin();
    const CPoint ptContainer = GetContainerOrigin();
    const CSize szOffset = GetCanvasOriginOffset();
    pDC->SetWindowOrg(bHorz ? CPoint(ptLogOrigin.x, 0) : CPoint(0, ptLogOrigin.y));

    CSize W, V;
    if (m_nMapMode == MM_ANISOTROPIC || m_nMapMode == MM_ISOTROPIC) {
        W = m_szLogExtents;
        V = m_szViewExtents;
    } else {
        // Switching keeps the extents the fixed mode set.
        pDC->SetMapMode(MM_ANISOTROPIC);
        W = pDC->GetWindowExt();
        V = pDC->GetViewportExt();
    }
    if (W.cx < 100) {
        W.cx *= 100;
        W.cy *= 100;
        V.cx *= 100;
        V.cy *= 100;
    }
    if (m_nAxisDirection == 1 || bHorz) {
        if (W.cy < 0 && V.cy > 0)
            W.cy = -W.cy;
        else if (W.cy > 0 && V.cy < 0)
            V.cy = -V.cy;
    }
    // Only the ruler's own axis is zoomed; a zoomed extent keeps its sign.
    auto Zoomed = [](long e, double z) {
        const long v = long(e * z);
        if (v == 0)
            return e < 0 ? -1L : 1L;
        return v;
    };
    if (bHorz)
        W.cx = Zoomed(W.cx, m_dZoomXScale);
    else
        W.cy = Zoomed(W.cy, m_dZoomYScale);
    ScaleToDeviceRes(pDC, V);
    pDC->SetWindowExt(W);
    pDC->SetViewportExt(V);

    long dx = 0, dy = 0;
    if (IsCenterMode()) {
        CRect rcClient;
        GetTrueClientRectangle(rcClient);
        long cw = rcClient.Width(), ch = rcClient.Height();
        if (IsRulerVisible()) {
            cw -= GetFixRulerSize();
            ch -= GetFixRulerSize();
        }
        const CSize szVirtual = GetVirtualSize();
        // The page in device units with the extents just set, and the border.
        auto ToDevice = [](long v, long nView, long nWin) {
            return long(CFODrawHelper::RoundValue(double(v) * std::labs(nView) / std::max(1L, std::labs(nWin))));
        };
        const long pw = ToDevice(szVirtual.cx, V.cx, W.cx) + szOffset.cx;
        const long ph = ToDevice(szVirtual.cy, V.cy, W.cy) + szOffset.cy;
        if (pw < cw)
            dx = (cw - pw) / 2;
        if (ph < ch)
            dy = m_nAxisDirection == 1 ? (ch - ph) / 2 : -((ch - ph) / 2);
    }
    dx += long(szOffset.cx * 0.5);
    dy += m_nAxisDirection == -1 ? long(szOffset.cy * -0.5) : long(szOffset.cy * 0.5);

    // Across its axis a ruler sits in the margin the rulers keep free, so
    // that it lines up with the corner box.
    CRect rcMargins;
    GetMargins(rcMargins);
    if (bHorz)
        pDC->SetViewportOrg(ptContainer.x + dx, ptContainer.y - rcMargins.top - m_rcRulerOffset.top);
    else
        pDC->SetViewportOrg(ptContainer.x - rcMargins.left - m_rcRulerOffset.left, ptContainer.y + dy);

    // Nothing right of or below the container.
    pDC->SelectClipRgn(nullptr);
    const CRect rcBounds = GetContainerBounds();
    CRect rcRight(rcBounds.right, 0, rcBounds.right + rcMargins.right, rcBounds.bottom + rcMargins.bottom);
    CRect rcBelow(0, rcBounds.bottom, rcBounds.right + rcMargins.right, rcBounds.bottom + rcMargins.bottom);
    pDC->DPtoLP(&rcRight);
    pDC->DPtoLP(&rcBelow);
    rcRight.NormalizeRect();
    rcBelow.NormalizeRect();
    if (!rcRight.IsRectEmpty())
        pDC->ExcludeClipRect(&rcRight);
    if (!rcBelow.IsRectEmpty())
        pDC->ExcludeClipRect(&rcBelow);
}

void CFOPCanvasCore::OnDrawRulers(CDC* pDC, const CRect& rcClip)
{
    if (!pDC || !IsRulerVisible())
        return;
    if (m_nAxisDirection == -1)
        gfxData.m_bMirroredAxis = TRUE;
    if (MouseMarkShown) {
        CFOWndDC dc(this, 0);
        DrawRulerMousePos(&dc, m_ptRulerMousePos);
        MouseMarkShown = FALSE;
    }

    BOOL bVertDrawn = FALSE;
    if (RulerShown(m_pHorzRuler)) {
        const int nSaved = pDC->SaveDC();
        m_pHorzRuler->SetModel(m_pCurrentModel);
        OnPrepareRulerDC(pDC, FOP_RULER_HORZ);
        m_pHorzRuler->OnDraw(pDC);
        pDC->RestoreDC(nSaved);
    }
    if (RulerShown(m_pVertRuler)) {
        const int nSaved = pDC->SaveDC();
        m_pVertRuler->SetModel(m_pCurrentModel);
        OnPrepareRulerDC(pDC, FOP_RULER_VERT);
        m_pVertRuler->OnDraw(pDC);
        pDC->RestoreDC(nSaved);
        bVertDrawn = TRUE;
    }

    if (bVertDrawn && m_pCurrentModel) {
        const int s = GetFixRulerSize();
        double dPoint = 1.0;
        m_pCurrentModel->ConvertToMapLog(FUNIT_POINT, dPoint, FALSE);
        CRect rc(CRect(m_pVertRuler->GetSnapRect()).left + CFODrawHelper::RoundValue(dPoint), 0, s, s);
        const int nSaved = pDC->SaveDC();
        PrepareCornerDC(pDC);
        unsigned long crBack = 0xFFFFFF;
        if (!m_pHorzRuler->GetPropColorValue(crBack, 1712))
            crBack = 0xFFFFFF;
        CBrush brush;
        brush.CreateSolidBrush(COLORREF(crBack));
        CFOPVisualProxy* pProxy = VxDraw();
        pProxy->GDIFillRect(pDC, &rc, &brush);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, RGB(0xCF, 0xCF, 0xCF));
        CPen* pOld = pDC->SelectObject(&pen);
        pProxy->GDILine(pDC, CPoint(rc.left - 1, rc.bottom), CPoint(rc.right, rc.bottom));
        pDC->SelectObject(GetRulerCornerPen());
        const CPoint c = rc.CenterPoint();
        pProxy->GDILine(pDC, CPoint(c.x, rc.top + 1), CPoint(c.x, rc.bottom + 1));
        pProxy->GDILine(pDC, CPoint(rc.left + 1, c.y), CPoint(rc.right + 1, c.y));
        pDC->SelectObject(pOld);
        pDC->RestoreDC(nSaved);
    }
    gfxData.m_bMirroredAxis = FALSE;
}

// ---- Marks

void CFOPCanvasCore::DrawRulerMousePos(CDC* pDC, const CPoint& ptLog)
{
    if (!pDC || !IsRulerVisible())
        return;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CFOPVisualProxy* pProxy = VxDraw();
    if (RulerShown(m_pHorzRuler)) {
        const int nSaved = pDC->SaveDC();
        OnPrepareRulerDC(pDC, FOP_RULER_HORZ);
        pDC->SelectObject(&pen);
        pDC->SetROP2(R2_NOTXORPEN);
        const CRect r(m_pHorzRuler->GetSnapRect());
        pProxy->GDILine(pDC, CPoint(ptLog.x, r.top), CPoint(ptLog.x, r.bottom));
        pDC->RestoreDC(nSaved);
    }
    if (RulerShown(m_pVertRuler)) {
        const int nSaved = pDC->SaveDC();
        OnPrepareRulerDC(pDC, FOP_RULER_VERT);
        pDC->SelectObject(&pen);
        pDC->SetROP2(R2_NOTXORPEN);
        const CRect r(m_pVertRuler->GetSnapRect());
        pProxy->GDILine(pDC, CPoint(r.left, ptLog.y), CPoint(r.right, ptLog.y));
        pDC->RestoreDC(nSaved);
    }
}

void CFOPCanvasCore::DrawRulerShapeRect(CDC* pDC, const CRect& rcLog)
{
    if (!pDC || !IsRulerVisible())
        return;
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    CFOPVisualProxy* pProxy = VxDraw();
    if (RulerShown(m_pHorzRuler)) {
        const int nSaved = pDC->SaveDC();
        OnPrepareRulerDC(pDC, FOP_RULER_HORZ);
        pDC->SelectObject(&pen);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_NOTXORPEN);
        const CRect r(m_pHorzRuler->GetSnapRect());
        pProxy->GDILine(pDC, CPoint(rcLog.left, r.top), CPoint(rcLog.left, r.bottom));
        pProxy->GDILine(pDC, CPoint(rcLog.right, r.top), CPoint(rcLog.right, r.bottom));
        pDC->RestoreDC(nSaved);
    }
    if (RulerShown(m_pVertRuler)) {
        const int nSaved = pDC->SaveDC();
        OnPrepareRulerDC(pDC, FOP_RULER_VERT);
        pDC->SelectObject(&pen);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_NOTXORPEN);
        const CRect r(m_pVertRuler->GetSnapRect());
        pProxy->GDILine(pDC, CPoint(r.left, rcLog.top), CPoint(r.right, rcLog.top));
        pProxy->GDILine(pDC, CPoint(r.left, rcLog.bottom), CPoint(r.right, rcLog.bottom));
        pDC->RestoreDC(nSaved);
    }
}

void CFOPCanvasCore::DoDrawRulerMousePos(const CPoint& ptDevice)
{
    if (!IsRulerVisible())
        return;
    CPoint pt = ptDevice;
    FODPtoLP(&pt, 1);
    CFOWndDC dc(this, 0);
    if (MouseMarkShown)
        DrawRulerMousePos(&dc, m_ptRulerMousePos);
    DrawRulerMousePos(&dc, pt);
    m_ptRulerMousePos = pt;
    MouseMarkShown = TRUE;
}

void CFOPCanvasCore::DoDrawRulerTrackingRect(const CRect& rcDevice)
{
    CRect rc = rcDevice;
    FODPtoLP(reinterpret_cast<LPPOINT>(&rc), 2);
    if (!RulerMarkEnabled || !IsRulerVisible())
        return;
    CFOWndDC dc(this, 0);
    if (MouseMarkShown) {
        DrawRulerMousePos(&dc, m_ptRulerMousePos);
        MouseMarkShown = FALSE;
    }
    DrawRulerShapeRect(&dc, rc);
    RulerShapeRect = rc;
    RulerMarkShown = TRUE;
}

// ---- Units

void CFOPCanvasCore::ChangeRulerUnit(const FieldUnit& nUnit)
{
    if (!IsRulerVisible())
        return;
    for (CFOPRulerBar* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler)
            pRuler->SetRulerUnit(nUnit);
    DoUpdateView();
    FOPInvalidate(FALSE, FALSE, FALSE);
    RedrawOnNextMove = TRUE;
}

void CFOPCanvasCore::SetRulerUnit(const FieldUnit& nUnit)
{
    for (CFOPRulerBar* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler)
            pRuler->SetRulerUnit(nUnit);
    double dSpacing = 0;
    if (GridSpacingOf(nUnit, dSpacing))
        SetModelGrid(m_pCurrentModel, dSpacing);
    SetMargins(CalcAddiMargins());
    DoUpdateView();
    FOPInvalidate(FALSE, FALSE, FALSE);
}

void CFOPCanvasCore::OnFOPFoRulerViewPixel()
{
    RulerUnitCommand(*this, FUNIT_PIXEL, 10.0);
}

void CFOPCanvasCore::OnFOPFoRulerViewInch()
{
    RulerUnitCommand(*this, FUNIT_INCH, 0.125);
}

void CFOPCanvasCore::OnFOPFoRulerViewFeet()
{
    RulerUnitCommand(*this, FUNIT_FOOT, 0.0125);
}

void CFOPCanvasCore::OnFOPFoRulerViewMm()
{
    RulerUnitCommand(*this, FUNIT_MM, 2.5);
}

void CFOPCanvasCore::OnFOPFoRulerViewCm()
{
    RulerUnitCommand(*this, FUNIT_CM, 0.25);
}

void CFOPCanvasCore::OnFOPFoRulerViewMeters()
{
    RulerUnitCommand(*this, FUNIT_M, 0.0025);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewPixel(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_PIXEL);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewInch(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_INCH);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewFeet(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_FOOT);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewMm(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_MM);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewCm(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_CM);
}

void CFOPCanvasCore::OnFOPUpdateFoRulerViewMeters(CCmdUI* pCmdUI)
{
    RulerUnitUpdate(*this, pCmdUI, FUNIT_M);
}

// ---- Ruler lengths

void CFOPCanvasCore::DoUpdateRulerPosition()
{
    if (!IsRulerVisible() || !m_pCurrentModel)
        return;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    const FOPRect rcPage = m_pCurrentModel->GetPagePosition();
    long W = std::max<long>(rcClient.right, rcPage.right - rcPage.left);
    long H = std::max<long>(rcClient.bottom, rcPage.bottom - rcPage.top);
    W += RulerOverhang;
    H += RulerOverhang;
    long ox = RulerOverhang, oy = RulerOverhang;
    // Zoomed out, a logical unit covers less than a pixel: longer rulers.
    if (m_dZoomXScale > 1.0) {
        W = CFODrawHelper::RoundValue(W * m_dZoomXScale);
        ox = long(RulerOverhang * m_dZoomXScale);
    }
    if (m_dZoomYScale > 1.0) {
        H = CFODrawHelper::RoundValue(H * m_dZoomYScale);
        oy = long(RulerOverhang * m_dZoomYScale);
    }
    const long s = GetFixRulerSize();
    W = std::max<long>(W, rcClient.Width() + s);
    H = std::max<long>(H, rcClient.Height() + s);
    if (m_pHorzRuler && m_pHorzRuler->IsVisible()) {
        const CRect r(m_pHorzRuler->GetSnapRect());
        if (r.right < W || r.right > long(W * 1.5))
            m_pHorzRuler->PositionShape(CRect(-(W + ox), r.top, W + ox, r.top + s));
    }
    if (m_pVertRuler && m_pVertRuler->IsVisible()) {
        const CRect r(m_pVertRuler->GetSnapRect());
        if (r.bottom < H || r.bottom > long(H * 1.5))
            m_pVertRuler->PositionShape(CRect(r.left, -(H + oy), r.left + s, H + oy));
    }
    SetMargins(CalcAddiMargins());
}

void CFOPCanvasCore::UpdateRulerMap()
{
    if (!IsRulerVisible())
        return;
    const double dZoomX = m_dZoomXScale, dZoomY = m_dZoomYScale;
    m_dZoomXScale = m_dZoomYScale = 1.0;
    gfxData.m_nRulerMapMode = m_nMapMode;
    {
        CFOWndDC dc(this, 1);
        for (CFOPRulerBar* pRuler : {m_pHorzRuler, m_pVertRuler}) {
            if (!pRuler)
                continue;
            pRuler->SetModel(m_pCurrentModel);
            pRuler->DoUpdateFont(&dc);
        }
    }
    m_dZoomXScale = dZoomX;
    m_dZoomYScale = dZoomY;
    DoUpdateRulerPosition();
}
