// Fills of outlines and their shadows through the renderer, the shape's
// colour stops for the gradient fill type, solid rectangles in encoded
// colours, inverted fill colours and clipping to a polygon.
//
// Shape families call the fills from their drawing steps, between PrepareDC
// and ClearDC (the shadow fills between PrepareShadowDC and ClearShadowDC),
// with the cached values of the pass.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "geometry/FOPGradient.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPDrawObjectCache.h"
#include "render/FOPGdiObjectCache.h"

#include <typeinfo>

namespace {

// The gradient fill with colour stops that the shape describes.
const UINT kStopGradientType = 110;

// An unfilled outline whose pen draws nothing leaves nothing to paint.
BOOL NothingToPaint(const CFODrawShape& shape, UINT nBrushType)
{
    return nBrushType == 0 && (shape.GetPenStyle() == PS_NULL || shape.IsNullPen() || shape.GetLineWidth() == 0);
}

// The plain renderer fills the solid types by selecting a new solid brush
// of the colour around the primitive. When the shape's own brush, already
// selected by the preparation, is that brush (solid, same colour), the
// primitive alone paints the same pixels without two selections.
BOOL IsSelectedSolid(CDC* pDC, CFOPVisualProxy* pProxy, CBrush* pBrush, UINT nBrushType, COLORREF crSolid,
                     CFOBrushObject* pObject)
{
    if ((nBrushType != 1 && nBrushType != 2) || !pBrush || !pBrush->m_hObject || !pObject || !pDC->m_hDC ||
        pDC->m_hDC != pDC->m_hAttribDC || !FOPDrawObjectCache::IsEnabled() ||
        typeid(*pProxy) != typeid(CFOPVisualProxy))
        return FALSE;
    FOBrushInfo info;
    pObject->GetBrushInfo(&info);
    if ((info.m_nBrushType != 1 && info.m_nBrushType != 2) || info.m_crBrush != crSolid ||
        pObject->GetBrush() != pBrush)
        return FALSE;
    return ::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH) == pBrush->m_hObject;
}

int IntProp(const CFODrawShape& shape, int nPropId)
{
    int n = 0;
    shape.GetPropIntValue(n, nPropId);
    return n;
}

} // namespace

// Hands the renderer the shape's gradient when its fill type is the gradient
// with colour stops; bFull FALSE leaves the image file and the stops out.
void CFODrawShape::PrepareStopGradient(BOOL bFull)
{
    if (UINT(m_nCacheBrushType) != kStopGradientType)
        return;
    FOPGradient gradient;
    gradient.SetType(FOPGradientType(IntProp(*this, 1720)));
    gradient.SetAngle(WORD(IntProp(*this, 1721)));
    gradient.SetBorder(WORD(IntProp(*this, 1722)));
    gradient.SetOfsX(WORD(IntProp(*this, 1723)));
    gradient.SetOfsY(WORD(IntProp(*this, 1724)));
    if (bFull) {
        CString strFile;
        GetPropStringValue(strFile, 1725);
        gradient.SetImageFile(strFile);
        gradient.UpdateStops(&m_arColorStops);
    }
    VxDraw()->PrepareGradient(gradient);
}

void CFODrawShape::FillShadowCloseBezier(CDC* pDC, LPPOINT pts, int nCount)
{
    VxDraw()->FillShadowCloseBezier(pDC, pts, nCount, m_crCacheShadowColor, m_crCacheShadowPatternColor,
                                    UINT(GetShadowBrushType()), CPoint(GetShadowOffsetX(), GetShadowOffsetY()),
                                    GetShadowBrush(pDC));
}

void CFODrawShape::FillCloseBezier(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern,
                                   UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    PrepareStopGradient(TRUE);
    VxDraw()->FillCloseBezier(pDC, pts, nCount, crFill, crPattern, nBrushType, GetBrush(pDC));
}

void CFODrawShape::FillShadowPoly(CDC* pDC, LPPOINT pts, int nCount)
{
    VxDraw()->FillShadowPoly(pDC, pts, nCount, m_crCacheShadowColor, m_crCacheShadowPatternColor,
                             UINT(GetShadowBrushType()), CPoint(GetShadowOffsetX(), GetShadowOffsetY()),
                             GetShadowBrush(pDC));
}

int CFODrawShape::FillShadowPolyPolygon(CDC* pDC, LPPOINT pts, LPINT pCounts, int nPolygons)
{
    return VxDraw()->FillShadowPolyPolygon(pDC, pts, pCounts, nPolygons, CRect(GetDrawRect()), m_crCacheShadowColor,
                                           m_crCacheShadowPatternColor, UINT(GetShadowBrushType()),
                                           CPoint(GetShadowOffsetX(), GetShadowOffsetY()), GetShadowBrush(pDC));
}

void CFODrawShape::FillPoly(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern, UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    PrepareStopGradient(TRUE);
    VxDraw()->FillPoly(pDC, pts, nCount, crFill, crPattern, nBrushType, GetBrush(pDC));
}

void CFODrawShape::FillRect(CDC* pDC, FOPRect rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    PrepareStopGradient(TRUE);
    CBrush* pBrush = GetBrush(pDC);
    CFOPVisualProxy* pProxy = VxDraw();
    if (IsSelectedSolid(pDC, pProxy, pBrush, nBrushType, nBrushType == 1 ? crFill : crPattern, m_pBrushObject)) {
        const CRect r(rc);
        pDC->Rectangle(&r);
        return;
    }
    pProxy->FillRect(pDC, rc, crFill, crPattern, nBrushType, pBrush);
}

void CFODrawShape::FillRoundRect(CDC* pDC, const FOPRect& rc, const FOPPoint& ptCorner, COLORREF crFill,
                                 COLORREF crPattern, UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    const FOPPoint ptDrawn = ptCorner.x == 0 && ptCorner.y == 0 ? FOPPoint(2, 2) : ptCorner;
    PrepareStopGradient(TRUE);
    VxDraw()->FillRoundRect(pDC, rc, ptDrawn, crFill, crPattern, nBrushType, GetBrush(pDC));
}

void CFODrawShape::FillEllipse(CDC* pDC, const FOPRect& rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    PrepareStopGradient(TRUE);
    VxDraw()->FillEllipse(pDC, rc, crFill, crPattern, nBrushType, GetBrush(pDC));
}

int CFODrawShape::FillCircle(CDC* pDC, const CRect& rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return TRUE;
    PrepareStopGradient(FALSE);
    return VxDraw()->FillCircle(pDC, rc, crFill, crPattern, nBrushType, GetBrush(pDC));
}

int CFODrawShape::FillPolyPolygon(CDC* pDC, LPPOINT pts, LPINT pCounts, int nPolygons)
{
    if (m_nCacheBrushType == 0)
        return TRUE;
    PrepareStopGradient(TRUE);
    return VxDraw()->FillPolyPolygon(pDC, pts, pCounts, nPolygons, CRect(GetDrawRect()), m_crCacheBkColor,
                                     m_crCachePatternColor, UINT(m_nCacheBrushType), GetBrush(pDC));
}

void CFODrawShape::FillShadowBezier(CDC* pDC, LPPOINT pts, int nCount)
{
    VxDraw()->FillShadowBezier(pDC, pts, nCount, m_crCacheShadowColor, m_crCacheShadowPatternColor,
                               UINT(GetShadowBrushType()), CPoint(GetShadowOffsetX(), GetShadowOffsetY()),
                               GetShadowBrush(pDC));
}

void CFODrawShape::FillBezier(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern,
                              UINT nBrushType)
{
    if (NothingToPaint(*this, nBrushType))
        return;
    PrepareStopGradient(TRUE);
    VxDraw()->FillBezier(pDC, pts, nCount, crFill, crPattern, nBrushType, GetBrush(pDC));
}

void CFODrawShape::FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rect, crStart, crEnd, nType, nullptr);
}

void CFODrawShape::InvertShapeFillColor()
{
    const auto invert = [](COLORREF cr) {
        return RGB(255 - GetRValue(cr), 255 - GetGValue(cr), 255 - GetBValue(cr));
    };
    const COLORREF crFill = GetBkColor();
    const COLORREF crPattern = GetPatternColor();
    SetBkColor(invert(crFill));
    SetPatternColor(invert(crPattern));
}

void CFODrawShape::DrawPatternBitmap(CDC* pDC, int x, int y, int cx, int cy, COLORREF crColor)
{
    DrawPatternBitmap(pDC, CRect(x, y, x + cx, y + cy), crColor);
}

void CFODrawShape::DrawPatternBitmap(CDC* pDC, const CRect& rc, COLORREF crColor)
{
    const COLORREF crOld = pDC->SetBkColor(XGetColor(crColor));
    pDC->ExtTextOut(rc.left, rc.top, ETO_OPAQUE, &rc, "", 0, nullptr);
    pDC->SetBkColor(crOld);
}

void CFODrawShape::AddColorStop(const FO_COLORSTOP& stop)
{
    m_arColorStops.Add(stop);
}

void CFODrawShape::RemoveAllStops()
{
    m_arColorStops.RemoveAll();
}

void CFODrawShape::UpdateStops(CArray<FO_COLORSTOP, FO_COLORSTOP>*, int, int)
{
}

void CFODrawShape::ClipPoly(CDC* pDC, LPPOINT pts, int nCount, int nMode)
{
    // A polygon needs two points at least; fewer leave the region alone.
    if (!pDC || !pts || nCount < 2)
        return;
    pDC->BeginPath();
    pDC->Polyline(pts, nCount);
    pDC->CloseFigure();
    pDC->EndPath();
    pDC->SelectClipPath(nMode);
}
