// The container (the part of the client area that shows the page), the
// margins around it for the rulers, and the ruler lengths. The container is
// always the whole area less the margins.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

#include <cstdlib>

// The ruler bar shapes are drawing shapes; the layout only moves them.
#if __has_include("canvas/CFOPRulerBar.h")
#include "canvas/CFOPRulerBar.h"
#define MVX_CANVAS_RULER_SHAPES 1
#endif

namespace {

#ifdef MVX_CANVAS_RULER_SHAPES
CFODrawShape* RulerShape(CFOPRulerBar* p)
{
    return p;
}
#else
CFODrawShape* RulerShape(CFOPRulerBar*)
{
    return nullptr;
}
#endif

BOOL IsShownRuler(CFOPRulerBar* p)
{
    CFODrawShape* pShape = RulerShape(p);
    return pShape && pShape->IsVisible();
}

} // namespace

int CFOPCanvasCore::GetFixRulerSize() const
{
    return gfxData.m_nRulerFixedSize;
}

CSize CFOPCanvasCore::SetContainerSize(int cx, int cy)
{
    const CSize old = GetContainerSize();
    const long w = cx - (m_rcMargins.left + m_rcMargins.right);
    const long h = cy - (m_rcMargins.top + m_rcMargins.bottom);
    if (cx == 0 && cy == 0)
        return old;
    // A change of exactly 3 pixels both ways is the frame of a scroll bar
    // coming and going.
    if (std::labs(old.cx - w) == 3 && std::labs(old.cy - h) == 3)
        return old;
    m_rcContainer.right = m_rcContainer.left + w;
    m_rcContainer.bottom = m_rcContainer.top + h;
    if (IsEnableMemory() && (!m_pMemDC || IsOutBuffer())) {
        DestroyMemory();
        CreateMemory();
    }
    DoUpdateRulerPosition();
    MappingChanged = 1;
    return old;
}

CPoint CFOPCanvasCore::SetContainerOrigin(int x, int y)
{
    const CPoint old = m_rcContainer.TopLeft();
    m_rcContainer.left = m_rcMargins.left + x;
    m_rcContainer.top = m_rcMargins.top + y;
    MappingChanged = 1;
    return old;
}

CPoint CFOPCanvasCore::MoveContainerOrigin(int dx, int dy)
{
    const CPoint old = m_rcContainer.TopLeft();
    m_rcContainer.OffsetRect(dx, dy);
    return old;
}

void CFOPCanvasCore::SetMargins(const CRect& m)
{
    const CRect area(m_rcContainer.left - m_rcMargins.left, m_rcContainer.top - m_rcMargins.top,
                     m_rcContainer.right + m_rcMargins.right, m_rcContainer.bottom + m_rcMargins.bottom);
    m_rcMargins = m;
    m_rcContainer = CRect(area.left + m.left, area.top + m.top, area.right - m.right, area.bottom - m.bottom);
}

void CFOPCanvasCore::SetRulerMargins(const CRect& m)
{
    m_rcContainer.left += m.left - m_rcRulerMargins.left;
    m_rcContainer.top += m.top - m_rcRulerMargins.top;
    m_rcContainer.right -= m.right - m_rcRulerMargins.right;
    m_rcContainer.bottom -= m.bottom - m_rcRulerMargins.bottom;
    m_rcRulerMargins = m;
}

CRect CFOPCanvasCore::CalcAddiMargins()
{
    CRect rc(0, 0, 0, 0);
    if (!IsRulerVisible() || !HasCanvasWindow())
        return rc;
    if (IsShownRuler(m_pHorzRuler))
        rc.top = GetFixRulerSize();
    if (IsShownRuler(m_pVertRuler))
        rc.left = GetFixRulerSize();
    return rc;
}

void CFOPCanvasCore::UpdateRulerWidth()
{
    if (!IsRulerVisible())
        return;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    long w = rcClient.Width(), h = rcClient.Height();
    if (m_dZoomXScale > 1.0)
        w = CFODrawHelper::RoundValue(w * m_dZoomXScale);
    if (m_dZoomYScale > 1.0)
        h = CFODrawHelper::RoundValue(h * m_dZoomYScale);
    if (m_pCurrentModel) {
        const FOPRect page = m_pCurrentModel->GetPagePosition();
        w = std::max(w, long(page.right - page.left));
        h = std::max(h, long(page.bottom - page.top));
    }
    long e = RulerExtraLength;
    w += e;
    h += e;
    if (m_dZoomXScale >= 1.0) {
        w = long(w * m_dZoomXScale);
        h = long(h * m_dZoomXScale);
        e = long(e * m_dZoomXScale);
    }
    const long f = GetFixRulerSize();
    w = std::max(w, rcClient.Width() + f);
    h = std::max(h, rcClient.Height() + f);
    // Rulers grow when too short and shrink only when half as long again as
    // needed, so that small changes leave them alone.
    if (IsShownRuler(m_pHorzRuler)) {
        CFODrawShape* p = RulerShape(m_pHorzRuler);
        const FOPRect r = p->GetSnapRect();
        if (r.right < w || r.right > long(w * 1.5))
            p->PositionShape(CRect(-(e + w), r.top, e + w, r.top + CFODrawHelper::RoundValue(double(f))));
    }
    if (IsShownRuler(m_pVertRuler)) {
        CFODrawShape* p = RulerShape(m_pVertRuler);
        const FOPRect r = p->GetSnapRect();
        if (r.bottom < h || r.bottom > long(h * 1.5))
            p->PositionShape(CRect(r.left, -(e + h), r.left + CFODrawHelper::RoundValue(double(f)), e + h));
    }
    SetMargins(CalcAddiMargins());
}

int CFOPCanvasCore::ScaleToCanvas()
{
    if (!m_pCurrentModel)
        return 0;
    const FOPRect p = m_pCurrentModel->GetPagePosition();
    SetLogOrigin(p.left, p.top);
    CSize sz(p.right - p.left, p.bottom - p.top);
    FOLPtoDP(&sz);
    m_rcContainer.right = m_rcContainer.left + sz.cx - (m_rcMargins.left + m_rcMargins.right);
    m_rcContainer.bottom = m_rcContainer.top + sz.cy - (m_rcMargins.top + m_rcMargins.bottom);
    return 1;
}

BOOL CFOPCanvasCore::IsOutBuffer()
{
    if (!m_pMemBitmap || !m_pMemBitmap->GetSafeHandle())
        return FALSE;
    const CSize sz = m_pMemBitmap->GetBitmapDimension();
    if (sz.cx <= 0 || sz.cy <= 0)
        return FALSE;
    const CSize c = GetContainerSize();
    return sz.cx < c.cx + m_rcMargins.left + m_rcMargins.right ||
           sz.cy < c.cy + m_rcMargins.top + m_rcMargins.bottom;
}
