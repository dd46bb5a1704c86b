// Least body of the diamond (shapes/area/CFODiamondShape.h) until the area
// shapes build their own.
#include "shapes/area/CFODiamondShape.h"

#include "geometry/CFOArea.h"

IMPLEMENT_SERIAL(CFODiamondShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

CFODiamondShape::CFODiamondShape()
{
    SetType(51);
}

void CFODiamondShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long cx = (rcPos.left + rcPos.right) / 2, cy = (rcPos.top + rcPos.bottom) / 2;
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(cx, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, cy);
    m_lpShapePoints[2] = CPoint(cx, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, cy);
    CFODrawPortsShape::Create(rcPos, strCaption);
}

void CFODiamondShape::GeometryUpdated(CFOArea* pArea)
{
    if (!m_lpShapePoints || !pArea)
        return;
    pArea->BuildPolygonArea(m_lpShapePoints, m_nPointCount);
    FOPRect rc = pArea->GetBoundingRect();
    rc.right += 1;
    rc.bottom += 1;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}

void CFODiamondShape::OnDrawFlat(CDC* pDC)
{
    FillPoly(pDC, m_lpShapePoints, m_nPointCount, m_crCacheBkColor, m_crCachePatternColor, UINT(m_nCacheBrushType));
}

void CFODiamondShape::OnDraw3d(CDC* pDC)
{
    OnDrawFlat(pDC);
}
