// The canvas's view movement, zoom values and exclusive-or feedback in their
// simplest sound form: no scroll bars, animation or tools.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

#include <cmath>

void CFOPCanvasCore::SetLogCenter(CPoint pt)
{
    const CPoint c = GetLogCenter();
    m_ptLogOrigin.Offset(pt.x - c.x, pt.y - c.y);
}

CRect CFOPCanvasCore::MoveView(int dx, int dy)
{
    m_ptLogOrigin.Offset(dx, dy);
    return GetLogBounds();
}

// ---- Zoom values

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
    m_bZoomChanged = TRUE;
    if (m_pCurrentModel)
        m_pCurrentModel->EnableUpdate(TRUE);
    return GetLogSize();
}

void CFOPCanvasCore::IncreaseZoomValue(double dx, double dy)
{
    double x, y;
    GetZoomValue(x, y);
    x += dx;
    y += dy;
    if (m_b25PercentZoomMode) {
        x = double(int(x) - int(x) % 5);
        y = double(int(y) - int(y) % 5);
    }
    SetZoomValue(x, y);
}

void CFOPCanvasCore::DecreaseZoomValue(double dx, double dy)
{
    double x, y;
    GetZoomValue(x, y);
    if (m_b25PercentZoomMode) {
        const int ix = int(x), iy = int(y);
        x = ix % 5 ? double(ix - ix % 5) : x - dx;
        y = iy % 5 ? double(iy - iy % 5) : y - dy;
    } else {
        x -= dx;
        y -= dy;
    }
    SetZoomValue(x, y);
}

void CFOPCanvasCore::Set25PercentZoomMode()
{
    m_b25PercentZoomMode = TRUE;
    m_dMinZoomScale = 5.0;
    m_dMaxZoomScale = 5000.0;
}

void CFOPCanvasCore::RecordZoom()
{
    FO_ZOOM_VALUE v = {m_dZoomXScale, m_dZoomYScale, GetLogCenter()};
    m_pZoomList->InsertZoomRect(v);
}

// ---- Exclusive-or feedback on the canvas window

namespace {

void XorDeviceRect(CFOPCanvasCore& c, CRect rc)
{
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    c.DocToClient(rc);
    rc.NormalizeRect();
    HDC hdc = ::GetDC(pWnd->GetSafeHwnd());
    const int nOld = ::SetROP2(hdc, R2_NOT);
    HGDIOBJ hOldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(hdc, rc.left, rc.top, rc.right, rc.bottom);
    ::SelectObject(hdc, hOldBrush);
    ::SetROP2(hdc, nOld);
    ::ReleaseDC(pWnd->GetSafeHwnd(), hdc);
}

} // namespace

void CFOPCanvasCore::OnDrawTrackGlueRect(const FOPRect& rc)
{
    m_nFeedbackDrawn++;
    XorDeviceRect(*this, CRect(rc));
}

void CFOPCanvasCore::OnDrawLinkHotspot(CFODrawShape* pLink, int nFlag)
{
    m_nFeedbackDrawn++;
    if (pLink)
        XorDeviceRect(*this, CRect(pLink->GetSnapRect()));
}

void CFOPCanvasCore::OnDrawTrackLinkHotspot(CFOPortShape* pPort, const CPoint& pt, int nFlag)
{
    m_nFeedbackDrawn++;
    XorDeviceRect(*this, CRect(pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4));
}

void CFOPCanvasCore::OnDrawTrackHotspot(const CPoint& pt, int nFlag)
{
    m_nFeedbackDrawn++;
    XorDeviceRect(*this, CRect(pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4));
}
