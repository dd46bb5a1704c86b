// The canvas's mapping, zoom values, invalidation and selection in their
// simplest sound form: the view maps logical to device units by the zoom
// scales and the logical origin, with no scroll bars, rulers, off-screen
// buffer or tools.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

#include <cmath>

namespace {

// Logical units per device unit of the mapping.
void MappingScale(const CFOPCanvasCore& c, double& sx, double& sy)
{
    sx = c.m_szViewExtents.cx ? c.m_szLogExtents.cx * c.m_dZoomXScale / c.m_szViewExtents.cx : c.m_dZoomXScale;
    sy = c.m_szViewExtents.cy ? c.m_szLogExtents.cy * c.m_dZoomYScale / c.m_szViewExtents.cy : c.m_dZoomYScale;
    if (sx == 0)
        sx = 1.0;
    if (sy == 0)
        sy = 1.0;
}

long Round(double v)
{
    return long(std::floor(v + 0.5));
}

} // namespace

void CFOPCanvasCore::DoPrepareDC(CDC* pDC)
{
    if (!pDC)
        return;
    double sx, sy;
    MappingScale(*this, sx, sy);
    // Extents scaled up so that fractional scales survive the integers.
    const int k = 1000;
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(CSize(int(Round(sx * k)), int(Round(sy * k * m_nAxisDirection))));
    pDC->SetViewportExt(CSize(k, k));
    pDC->SetWindowOrg(m_ptLogOrigin);
    pDC->SetViewportOrg(CPoint(0, 0));
}

void CFOPCanvasCore::FODPtoLP(LPPOINT pts, int nCount)
{
    double sx, sy;
    MappingScale(*this, sx, sy);
    for (int i = 0; i < nCount; i++) {
        pts[i].x = Round(pts[i].x * sx) + m_ptLogOrigin.x;
        pts[i].y = Round(pts[i].y * sy * m_nAxisDirection) + m_ptLogOrigin.y;
    }
}

void CFOPCanvasCore::FODPtoLP(SIZE* pSize)
{
    double sx, sy;
    MappingScale(*this, sx, sy);
    pSize->cx = Round(pSize->cx * sx);
    pSize->cy = Round(pSize->cy * sy);
}

void CFOPCanvasCore::FOLPtoDP(LPPOINT pts, int nCount)
{
    double sx, sy;
    MappingScale(*this, sx, sy);
    for (int i = 0; i < nCount; i++) {
        pts[i].x = Round((pts[i].x - m_ptLogOrigin.x) / sx);
        pts[i].y = Round((pts[i].y - m_ptLogOrigin.y) / (sy * m_nAxisDirection));
    }
}

void CFOPCanvasCore::DocToClient(CRect& rc)
{
    FOLPtoDP(reinterpret_cast<LPPOINT>(&rc), 2);
}

void CFOPCanvasCore::ClientToDoc(CRect& rc)
{
    FODPtoLP(reinterpret_cast<LPPOINT>(&rc), 2);
}

CRect CFOPCanvasCore::GetLogBounds()
{
    CRect rc = GetCanvasWndRect();
    ClientToDoc(rc);
    rc.NormalizeRect();
    return rc;
}

CSize CFOPCanvasCore::GetLogSize()
{
    return GetLogBounds().Size();
}

CPoint CFOPCanvasCore::SetLogOrigin(CPoint pt)
{
    const CPoint old = m_ptLogOrigin;
    m_ptLogOrigin = pt;
    return old;
}

CPoint CFOPCanvasCore::GetLogCenter()
{
    return GetLogBounds().CenterPoint();
}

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

CSize CFOPCanvasCore::GetDevSize2()
{
    double sx, sy;
    MappingScale(*this, sx, sy);
    const CSize sz = m_pCurrentModel ? m_pCurrentModel->GetCanvasSize() : m_szVirtualSize;
    return CSize(int(Round(sz.cx / sx)), int(Round(sz.cy / sy)));
}

CPoint CFOPCanvasCore::SetContainerOrigin(int x, int y)
{
    const CPoint old = m_rcContainer.TopLeft();
    m_rcContainer.OffsetRect(x - old.x, y - old.y);
    return old;
}

CSize CFOPCanvasCore::SetViewExtents(int cx, int cy)
{
    const CSize old = m_szViewExtents;
    m_szViewExtents = CSize(cx, cy);
    return old;
}

CSize CFOPCanvasCore::SetLogExtents(int cx, int cy)
{
    const CSize old = m_szLogExtents;
    m_szLogExtents = CSize(cx, cy);
    return old;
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

// ---- Invalidation

void CFOPCanvasCore::InvalidateRectExtend(const CRect& rcIn)
{
    CRect rc = rcIn;
    if (rc.IsRectEmpty() && rc.IsRectNull())
        return;
    if (IsLockUpdate())
        return;
    rc.NormalizeRect();
    if (rc.IsRectEmpty())
        return;
    if (m_pCurrentModel) {
        DoGenShape(rc);
        DocToClient(rc);
        rc.NormalizeRect();
        rc.InflateRect(m_szHandleSize.cx * 2 + 2, m_szHandleSize.cy * 2 + 2);
        if (m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
            ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), &rc, FALSE);
    }
}

void CFOPCanvasCore::FOPInvalidate(const BOOL& bErase, const BOOL& bFlag, const BOOL& bAll)
{
    if (IsLockUpdate() || !m_pCurrentModel || !m_pCanvasWnd)
        return;
    CRect rc;
    GetTrueClientRectangle(rc);
    CRect rcLog = rc;
    ClientToDoc(rcLog);
    rcLog.NormalizeRect();
    if (bAll)
        m_pCurrentModel->m_rcVisibleBound = FOPRect(rcLog);
    DoGenShape(rcLog);
    if (::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
        ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), nullptr, bErase);
}

void CFOPCanvasCore::FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bFlag)
{
    CRect rcLog = rc;
    ClientToDoc(rcLog);
    rcLog.NormalizeRect();
    DoGenShape(rcLog);
    if (m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
        ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), &rc, bErase);
}

BOOL CFOPCanvasCore::GetNeedUpdateRect(RECT* pRect, BOOL bClear)
{
    if (m_rcNeedUpdate.IsRectEmpty())
        return FALSE;
    if (pRect) {
        CRect rc = m_rcNeedUpdate;
        DocToClient(rc);
        *pRect = rc;
    }
    if (bClear)
        m_rcNeedUpdate.SetRectEmpty();
    return TRUE;
}

// ---- Selection

void CFOPCanvasCore::RemoveAllFromSelection(BOOL bRedraw, BOOL bClearMarks, BOOL bResetCells)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = m_listSelectShapes.GetNext(pos))
            pShape->SetSelectedMode(FALSE);
    m_listSelectShapes.RemoveAll();
    m_ptRotateCenter = CPoint(-1, -1);
    m_bHandlesDirty = TRUE;
    if (bClearMarks)
        m_listPathMarks.Clear();
}

void CFOPCanvasCore::AddToSelection(CFODrawShape* pShape)
{
    if (!pShape || m_listSelectShapes.Find(pShape))
        return;
    pShape->SetSelectedMode(TRUE);
    m_listSelectShapes.AddTail(pShape);
    m_bHandlesDirty = TRUE;
}

void CFOPCanvasCore::ClearSelection()
{
    const CRect rc = GetTotalSelectBoundRect();
    RemoveAllFromSelection(FALSE, FALSE, FALSE);
    InvalidateRectExtend(rc);
}

void CFOPCanvasCore::UpdateShapes(CFOCanvasShapeList* pList, CPoint ptOffset)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || IsLockUpdate())
        return;
    CRect rc = GetShapesBoundRect(*pList);
    rc.OffsetRect(ptOffset);
    InvalidateRectExtend(rc);
}

void CFOPCanvasCore::UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint ptOffset)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || IsLockUpdate())
        return;
    CFOCanvasShapeList visible;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (CFODrawShape* p = pList->GetNext(pos))
            if (p->IsVisible())
                visible.AddTail(p);
    UpdateShapes(&visible, ptOffset);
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
