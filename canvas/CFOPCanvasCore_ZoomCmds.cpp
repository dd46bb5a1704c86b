// Zoom factors and percentages, the page and selection fits, the zoom
// history walk and the zoom commands with their update handlers.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPRulerBar.h"
#include "framework/CCmdUI.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"

#include <cmath>

// ---- Factors and percentages

void CFOPCanvasCore::GetZoomValue(double& x, double& y) const
{
    x = 100.0 / m_dZoomXScale;
    y = 100.0 / m_dZoomYScale;
}

void CFOPCanvasCore::SetZoomValue(double x, double y)
{
    if (x >= m_dMinZoomScale && x <= m_dMaxZoomScale && y >= m_dMinZoomScale && y <= m_dMaxZoomScale)
        SetLogZoomValue(100.0 / x, 100.0 / y);
    else
        m_bAnimateZoom = FALSE;
}

CSize CFOPCanvasCore::SetLogZoomValue(double dx, double dy)
{
    if (dx == m_dZoomXScale && dy == m_dZoomYScale)
        return GetLogSize();
    m_dZoomXScale = dx;
    m_dZoomYScale = dy;
    DoLayoutScrolls();
    DoUpdateRulerPosition();
    MappingChanged = 1;
    m_bZoomChanged = TRUE;
    UpdateEditText();
    // At 20 % and less the rulers' ticks need a second pass.
    if (m_dZoomXScale >= 5.0)
        DoUpdateRulerPosition();
    DoUpdateView();
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(TRUE);
    return GetLogSize();
}

CSize CFOPCanvasCore::SetLogZoomValue(int xNum, int xDenom, int yNum, int yDenom)
{
    return SetLogZoomValue(double(xNum) / double(xDenom), double(yNum) / double(yDenom));
}

CSize CFOPCanvasCore::RelativeScale(double sx, double sy)
{
    return SetLogZoomValue(sx * m_dZoomXScale, sy * m_dZoomYScale);
}

CSize CFOPCanvasCore::RelativeScale(int xNum, int xDenom, int yNum, int yDenom)
{
    return RelativeScale(double(xNum) / double(xDenom), double(yNum) / double(yDenom));
}

namespace {

// A percentage of the 25 % mode: down to the multiple of 5 below it.
double SnapToFive(double p)
{
    const int n = int(p);
    return double(n % 5 ? n / 5 * 5 : n);
}

} // namespace

void CFOPCanvasCore::IncreaseZoomValue(double dx, double dy)
{
    double x, y;
    GetZoomValue(x, y);
    x += dx;
    y += dy;
    if (m_b25PercentZoomMode) {
        x = SnapToFive(x);
        y = SnapToFive(y);
    }
    SetZoomValue(x, y);
}

void CFOPCanvasCore::DecreaseZoomValue(double dx, double dy)
{
    double x, y;
    GetZoomValue(x, y);
    if (!m_b25PercentZoomMode) {
        SetZoomValue(x - dx, y - dy);
        return;
    }
    // Off a multiple of 5 the step only snaps down (103 becomes 100).
    const auto down = [](double p, double d) {
        const int n = int(p);
        return double(n % 5 ? n / 5 * 5 : n - int(d));
    };
    SetZoomValue(down(x, dx), down(y, dy));
}

void CFOPCanvasCore::Set25PercentZoomMode()
{
    m_b25PercentZoomMode = TRUE;
    m_dMinZoomScale = 5.0;
    m_dMaxZoomScale = 5000.0;
}

double CFOPCanvasCore::GetZoomScale() const
{
    return 1.0 / (m_dZoomXScale > m_dZoomYScale ? m_dZoomXScale : m_dZoomYScale);
}

void CFOPCanvasCore::RecordZoom()
{
    FO_ZOOM_VALUE v = {m_dZoomXScale, m_dZoomYScale, GetLogCenter()};
    m_pZoomList->InsertZoomRect(v);
}

// ---- Page and selection fits

namespace {

enum FitKind { FitPage, FitWidth, FitHeight };

void FitToPage(CFOPCanvasCore& c, FitKind kind)
{
    if (kind != FitPage)
        c.SetCurrentZoomMode(1);
    const BOOL bLocked = c.IsLockUpdate();
    c.LockUpdate(TRUE);
    c.FinishAllBox(0, CPoint(0, 0));
    CFOPRulerBar* pRuler = c.GetHorzRuler();
    int r = pRuler && pRuler->IsVisible() ? c.GetFixRulerSize() : 0;
    CRect rcClient;
    c.GetTrueClientRectangle(rcClient);
    long cw = rcClient.Width(), ch = rcClient.Height();
    if (c.IsRulerVisible()) {
        if (kind != FitHeight)
            cw -= r;
        if (kind != FitWidth)
            ch -= r;
    }
    CSize cs = c.GetCurrentModel() ? c.GetCurrentModel()->GetCanvasSize() : CSize(0, 0);
    c.FOLPtoDP(&cs);
    // A canvas of no size makes the ratio infinite; the clamp bounds it.
    const double zx = std::fabs(double(cw) * 100.0 / double(cs.cx));
    const double zy = std::fabs(double(ch) * 100.0 / double(cs.cy));
    double z = kind == FitWidth ? zx : kind == FitHeight ? zy : (zx <= zy ? zx : zy);
    if (std::isnan(z) || z < c.m_dMinZoomScale)
        z = c.m_dMinZoomScale;
    if (z > 20000.0)
        z = 20000.0;
    // The canvas was measured at the current zoom: z is relative to it.
    const double fx0 = c.m_dZoomXScale, fy0 = c.m_dZoomYScale;
    const double qx = 100.0 / fx0, qy = 100.0 / fy0;
    c.SetLogZoomValue(100.0 / (z * qx / 100.0), 100.0 / (z * qy / 100.0));
    CSize o = c.GetCanvasOriginOffset();
    if (kind != FitHeight)
        o.cx /= 2;
    if (kind != FitWidth)
        o.cy /= 2;
    c.FODPtoLP(&o);
    if (c.m_dZoomXScale != fx0 || c.m_dZoomYScale != fy0) {
        if (kind == FitPage)
            c.SetLogOrigin(zx <= zy ? CPoint(o.cx, 0) : CPoint(0, o.cy));
        else
            c.SetLogOrigin(o.cx, o.cy);
        c.LockUpdate(bLocked);
        c.MappingChanged = 0;
        c.UpdateScrollBarPos();
        c.UpdateScrollBarSize();
        c.FOPInvalidate(0, 1, TRUE);
        if (!c.IsLockUpdate())
            FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(&c), 100);
    }
    c.LockUpdate(bLocked);
    c.RecordZoom();
}

} // namespace

void CFOPCanvasCore::ZoomToFitPage()
{
    FitToPage(*this, FitPage);
}

void CFOPCanvasCore::ZoomToFitPageWidth()
{
    FitToPage(*this, FitWidth);
}

void CFOPCanvasCore::ZoomToFitPageHeight()
{
    FitToPage(*this, FitHeight);
}

void CFOPCanvasCore::ZoomToFitSelect()
{
    SetCurrentZoomMode(1);
    if (m_listSelectShapes.IsEmpty() || !m_pCurrentModel)
        return;
    CRect rc = m_pCurrentModel->GetTotalSnapRect(m_listSelectShapes);
    rc.InflateRect(5, 5);
    // ZoomToRect takes device pixels.
    DocToClient(rc);
    ZoomToRect(rc);
}

// ---- Commands

namespace {

// Leaves the zoom-rectangle tool, as every zoom command does first.
void LeaveZoomTool(CFOPCanvasCore& c)
{
    if (c.ActionState == 3) {
        c.ConstrainDrawing = 0;
        c.CurrentDrawType = 0;
        c.ResetToSelectMode();
        c.FOSetSystemCursor(IDC_ARROW);
    }
    c.RestoreActionState(0);
}

void FixedZoom(CFOPCanvasCore& c, int nPercent)
{
    LeaveZoomTool(c);
    c.SetZoomScale(nPercent, 1, TRUE);
}

void CheckPercent(CFOPCanvasCore& c, CCmdUI* pCmdUI, int nPercent)
{
    if (pCmdUI)
        pCmdUI->SetCheck(int(100.0 / c.m_dZoomXScale) == nPercent);
}

} // namespace

void CFOPCanvasCore::OnFOPFoViewZoom50()
{
    FixedZoom(*this, 50);
}

void CFOPCanvasCore::OnFOPFoViewZoom75()
{
    FixedZoom(*this, 75);
}

void CFOPCanvasCore::OnFOPFoViewZoom100()
{
    FixedZoom(*this, 100);
}

void CFOPCanvasCore::OnFOPFoViewZoom150()
{
    FixedZoom(*this, 150);
}

void CFOPCanvasCore::OnFOPFoViewZoom200()
{
    FixedZoom(*this, 200);
}

void CFOPCanvasCore::OnFOPUpdateFoViewZoom50(CCmdUI* pCmdUI)
{
    CheckPercent(*this, pCmdUI, 50);
}

void CFOPCanvasCore::OnFOPUpdateFoViewZoom75(CCmdUI* pCmdUI)
{
    CheckPercent(*this, pCmdUI, 75);
}

void CFOPCanvasCore::OnFOPUpdateFoViewZoom100(CCmdUI* pCmdUI)
{
    CheckPercent(*this, pCmdUI, 100);
}

void CFOPCanvasCore::OnFOPUpdateFoViewZoom150(CCmdUI* pCmdUI)
{
    CheckPercent(*this, pCmdUI, 150);
}

void CFOPCanvasCore::OnFOPUpdateFoViewZoom200(CCmdUI* pCmdUI)
{
    CheckPercent(*this, pCmdUI, 200);
}

void CFOPCanvasCore::OnFOPFoViewScaleadd25()
{
    LeaveZoomTool(*this);
    BegDrag();
    ZoomIn();
}

void CFOPCanvasCore::OnFOPFoViewScalesub25()
{
    LeaveZoomTool(*this);
    BegDrag();
    ZoomOut();
}

void CFOPCanvasCore::OnFOPUpdateFoViewScaleadd25(CCmdUI* pCmdUI)
{
    double px, py;
    GetZoomValue(px, py);
    double s = px * 0.125;
    if (s < 5.0)
        s = 5.0;
    if (pCmdUI && (px + s > 20000.0 || py + s > 20000.0))
        pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoViewScalesub25(CCmdUI* pCmdUI)
{
    double px, py;
    GetZoomValue(px, py);
    const double s = px * 0.125;
    if (pCmdUI && (px - s < 0.5 || py - s < 0.5))
        pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::OnFOPFoZoomfitpage()
{
    LeaveZoomTool(*this);
    ZoomToFitPage();
    SetCurrentZoomMode(2);
}

void CFOPCanvasCore::OnFOPFoZoomfitwidth()
{
    LeaveZoomTool(*this);
    ZoomToFitPageWidth();
}

void CFOPCanvasCore::OnFOPFoZoomfitheight()
{
    LeaveZoomTool(*this);
    ZoomToFitPageHeight();
}

void CFOPCanvasCore::OnFOPFoZoomFitselect()
{
    LeaveZoomTool(*this);
    ZoomToFitSelect();
}

void CFOPCanvasCore::OnFOPFoZoomWithinRect()
{
    // Whether the tool was armed is taken before the reset, which may clear
    // the state itself.
    const BOOL bArmed = ActionState == 3;
    RestoreActionState(0);
    if (!bArmed) {
        ActionState = 3;
        FOSetCursor(28372);
        return;
    }
    ActionState = 3;
    LeaveZoomTool(*this);
    if (ActionState == 3)
        ActionState = 0;
}

void CFOPCanvasCore::OnFOPUpdateFoZoomWithinRect(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(ActionState == 3);
}

void CFOPCanvasCore::OnFOPPots()
{
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->ShowPort(!m_pCurrentModel->IsPortShow());
    FOPInvalidate(0, 0, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoPots(CCmdUI* pCmdUI)
{
    if (pCmdUI && m_pCurrentModel)
        pCmdUI->SetCheck(m_pCurrentModel->IsPortShow());
}
