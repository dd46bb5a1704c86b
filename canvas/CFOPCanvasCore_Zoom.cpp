#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>

namespace {

// Each step is an eighth of the current percentage.
double ZoomStep(double x)
{
    return x * 0.125;
}

// The logical rectangle of a device rectangle, at least 1 by 1.
CRect LogicalOf(CFOPCanvasCore& c, CRect rc)
{
    c.FODPtoLP(reinterpret_cast<LPPOINT>(&rc), 2);
    rc.NormalizeRect();
    if (rc.Width() < 1)
        rc.right = rc.left + 1;
    if (rc.Height() < 1)
        rc.bottom = rc.top + 1;
    return rc;
}

} // namespace

// The centre a zoom keeps: the view centre, moved to the page's middle in
// each direction the whole canvas already fits.
static CPoint ZoomCentre(CFOPCanvasCore& c)
{
    CPoint centre = c.GetLogCenter();
    if (!c.GetCurrentModel())
        return centre;
    CRect rcClient;
    c.GetTrueClientRectangle(rcClient);
    const CSize dev = c.GetDevSize2();
    const CSize addi = c.GetAddiCanvasSize();
    const FOPRect page = c.GetCurrentModel()->GetPagePosition();
    if (dev.cx < rcClient.Width() - addi.cx - c.GetFixRulerSize())
        centre.x = (page.left + page.right) / 2;
    if (dev.cy < rcClient.Height() - addi.cy - c.GetFixRulerSize())
        centre.y = (page.top + page.bottom) / 2;
    return centre;
}

void CFOPCanvasCore::ZoomIn()
{
    const CPoint centre = ZoomCentre(*this);
    const BOOL bLock = LockUpdate(TRUE);
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    double x, y;
    GetZoomValue(x, y);
    double step = ZoomStep(x);
    if (step < 5)
        step = 5;
    LockUpdate(bLock);
    if (x + step <= 20000 && y + step <= 20000) {
        IncreaseZoomValue(step, step);
        DoZoomScaleChanging();
        SetLogCenter(centre);
        RecordZoom();
    }
}

void CFOPCanvasCore::ZoomOut()
{
    const BOOL bLock = LockUpdate(TRUE);
    const CPoint centre = GetLogCenter();
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    double x, y;
    GetZoomValue(x, y);
    const double step = ZoomStep(x);
    LockUpdate(bLock);
    if (x - step >= m_dMinZoomScale && y - step >= m_dMinZoomScale) {
        DecreaseZoomValue(step, step);
        DoZoomScaleChanging();
        SetLogCenter(centre);
        RecordZoom();
    }
}

static void ZoomAbout(CFOPCanvasCore& c, const CPoint& ptDevice, BOOL bIn)
{
    CPoint l0 = ptDevice;
    c.FODPtoLP(&l0, 1);
    const BOOL bLock = c.LockUpdate(TRUE);
    c.SetCurrentZoomMode(1);
    c.FinishAllBox(0, CPoint(0, 0));
    double x, y;
    c.GetZoomValue(x, y);
    double step = ZoomStep(x);
    if (bIn && step < 5)
        step = 5;
    c.LockUpdate(bLock);
    if (bIn) {
        if (x + step > 20000 || y + step > 20000)
            return;
        c.IncreaseZoomValue(step, step);
    } else {
        if (x - step < c.m_dMinZoomScale || y - step < c.m_dMinZoomScale)
            return;
        c.DecreaseZoomValue(step, step);
    }
    c.DoZoomScaleChanging();
    CPoint l1 = ptDevice;
    c.FODPtoLP(&l1, 1);
    if (l1 != l0) {
        const CPoint want = c.GetLogOrigin() - (l1 - l0);
        const CPoint tl = c.GetLogTopLeft();
        c.MoveView(want.x - tl.x, want.y - tl.y);
        c.FOPInvalidate(0, 1, TRUE);
    }
    c.RecordZoom();
}

void CFOPCanvasCore::ZoomIn2(const CPoint& ptDevice)
{
    ZoomAbout(*this, ptDevice, TRUE);
}

void CFOPCanvasCore::ZoomOut2(const CPoint& ptDevice)
{
    ZoomAbout(*this, ptDevice, FALSE);
}

void CFOPCanvasCore::ZoomToRect(CRect rcDevice)
{
    if (!m_pCurrentModel)
        return;
    const BOOL bLock = LockUpdate(TRUE);
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    const CSize canvas = m_pCurrentModel->GetCanvasSize();
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    const CSize logSize = GetLogSize();
    const CRect rc = LogicalOf(*this, rcDevice);
    const int w = rc.Width(), h = rc.Height();
    const int zx = std::abs(logSize.cx * 100 / w), zy = std::abs(logSize.cy * 100 / h);
    double z = zx < zy ? zx : zy;
    if (z < m_dMinZoomScale)
        z = m_dMinZoomScale;
    if (z > m_dMaxZoomScale)
        z = m_dMaxZoomScale;
    const double f = z * 0.01;
    double x, y;
    GetZoomValue(x, y);
    SetLogZoomValue(100.0 / (x * f), 100.0 / (y * f));
    const CPoint o = GetLogOrigin();
    const CSize S = GetLogSize();
    int dx = (rc.left - o.x) - (S.cx - w) / 2;
    int dy = (rc.top - o.y) - (S.cy - h) / 2;
    if (o.x + S.cx + dx > page.left + canvas.cx)
        dx = canvas.cx - o.x - S.cx + page.left;
    if (o.x + dx < page.left)
        dx = page.left - o.x;
    if (o.y + S.cy + dy > page.top + canvas.cy)
        dy = canvas.cy - o.y - S.cy + page.top;
    if (o.y + dy < page.top)
        dy = page.top - o.y;
    CSize off = GetCanvasOriginOffset();
    FODPtoLP(&off);
    dx += off.cx / 2;
    dy += off.cy / 2;
    if (dx || dy)
        MoveView(dx, dy);
    LockUpdate(bLock);
    if (dx || dy)
        FOPInvalidate(0, 0, TRUE);
    RecordZoom();
}

void CFOPCanvasCore::ZoomToSelection()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    CRect rc = GetTotalSelectBoundRect();
    DocToClient(rc);
    rc.NormalizeRect();
    ZoomToRect(rc);
}

void CFOPCanvasCore::CenterOnPosition(const CRect& rcDevice)
{
    if (!m_pCurrentModel)
        return;
    HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    const CSize canvas = m_pCurrentModel->GetCanvasSize();
    const CPoint vo = GetVirtualOrigin();
    const CRect rc = LogicalOf(*this, rcDevice);
    const CPoint o = GetLogOrigin();
    const CSize S = GetLogSize();
    int dx = (rc.left - o.x) - (S.cx - rc.Width()) / 2;
    int dy = (rc.top - o.y) - (S.cy - rc.Height()) / 2;
    if (o.x + S.cx + dx > vo.x + canvas.cx)
        dx = canvas.cx - o.x - S.cx + vo.x;
    if (o.x + dx < vo.x)
        dx = vo.x - o.x;
    if (o.y + S.cy + dy > vo.y + canvas.cy)
        dy = canvas.cy - o.y - S.cy + vo.y;
    if (o.y + dy < vo.y)
        dy = vo.y - o.y;
    CSize margin = GetCanvasOriginOffset();
    margin.cx /= 2;
    margin.cy /= 2;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    const CSize dev = GetDevSize2();
    const CSize offset = GetCanvasOriginOffset();
    const int extraX = rcClient.Width() - GetFixRulerSize() - (dev.cx + offset.cx);
    if (extraX > 0)
        margin.cx += extraX / 2;
    const int extraY = rcClient.Height() - GetFixRulerSize() - (dev.cy + offset.cy);
    if (extraY > 0)
        margin.cy += m_nAxisDirection == 1 ? extraY / 2 : -extraY / 2;
    FODPtoLP(&margin);
    dx += margin.cx;
    dy += margin.cy;
    if (dx || dy) {
        MoveView(dx, dy);
        FOPInvalidate(0, 0, TRUE);
    }
    ::SetCursor(hOld);
}

void CFOPCanvasCore::SetZoomScale(int nPercent, int nIgnored, const int& bUpdate)
{
    const BOOL bLock = LockUpdate(TRUE);
    SetCurrentZoomMode(1);
    const CPoint centre = ZoomCentre(*this);
    FinishAllBox(0, CPoint(0, 0));
    SetZoomValue(nPercent, nPercent);
    if (bUpdate) {
        LockUpdate(bLock);
        SetLogCenter(centre);
        RecordZoom();
    }
}

void CFOPCanvasCore::SetNewZoomScale(int nPercent, int nIgnored, const int& bCenter)
{
    const CPoint centre = ZoomCentre(*this);
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    if (nPercent >= m_dMinZoomScale && nPercent <= m_dMaxZoomScale) {
        m_dZoomXScale = m_dZoomYScale = 100.0 / nPercent;
        DoLayoutScrolls();
        DoUpdateRulerPosition();
        m_bZoomChanged = TRUE;
    }
    if (bCenter)
        SetLogCenter(centre);
    RecordZoom();
}

void CFOPCanvasCore::SetNewScrollBarPos(CPoint ptLogOrigin, int nRedraw)
{
    SetLogOrigin(ptLogOrigin);
    FOPInvalidate(0, nRedraw, TRUE);
}

int CFOPCanvasCore::ScaleToDeviceRes(CDC* pDC, CSize& size)
{
    if (!pDC || (m_nMapMode != MM_ANISOTROPIC && m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_TEXT))
        return FALSE;
    // The screen's resolution, asked once: every prepared DC needs it.
    static const SIZE screen = [] {
        HDC hMem = ::CreateCompatibleDC(nullptr);
        SIZE sz = {hMem ? ::GetDeviceCaps(hMem, LOGPIXELSX) : 0, hMem ? ::GetDeviceCaps(hMem, LOGPIXELSY) : 0};
        if (hMem)
            ::DeleteDC(hMem);
        if (sz.cx == 0)
            sz.cx = 1;
        if (sz.cy == 0)
            sz.cy = 1;
        return sz;
    }();
    const int sx = screen.cx, sy = screen.cy;
    HDC hAttr = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
    const int dx = ::GetDeviceCaps(hAttr, LOGPIXELSX), dy = ::GetDeviceCaps(hAttr, LOGPIXELSY);
    if (dx == sx && dy == sy)
        return FALSE;
    size.cx = size.cx * dx / sx;
    size.cy = size.cy * dy / sy;
    return TRUE;
}

void CFOPCanvasCore::CalcScaleValue(double& dScaleX, double& dScaleY) const
{
    int lx = int(m_szLogExtents.cx * m_dZoomXScale);
    int ly = int(m_szLogExtents.cy * m_dZoomYScale);
    if (lx < 1)
        lx = 1;
    if (ly < 1)
        ly = 1;
    dScaleX = m_szViewExtents.cx ? double(lx) / m_szViewExtents.cx : 1.0;
    dScaleY = m_szViewExtents.cy ? double(ly) / m_szViewExtents.cy : 1.0;
}

void CFOPCanvasCore::DoUpdateFont(double& dSize)
{
    if (m_nMapMode == MM_ANISOTROPIC || m_nMapMode == MM_ISOTROPIC || m_nMapMode == MM_TEXT)
        return;
    HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    HDC hdc = ::GetDC(hWnd);
    if (!hdc)
        return;
    ::SetMapMode(hdc, m_nMapMode);
    const int nPixels = CFODrawHelper::RoundValue(::GetDeviceCaps(hdc, LOGPIXELSY) * dSize / 72 + 0.5);
    POINT pts[2] = {{0, 0}, {0, nPixels}};
    ::DPtoLP(hdc, pts, 2);
    ::ReleaseDC(hWnd, hdc);
    const double h = std::fabs(double(pts[1].y - pts[0].y));
    if (h > 0)
        dSize = dSize * dSize / h + 2.0;
}
