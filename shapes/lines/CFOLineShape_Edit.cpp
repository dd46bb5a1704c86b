// Editing the line: its up-right route, vertex moves, midpoint snapping,
// handles and hit area.
#include "shapes/lines/CFOLineShape.h"

#include "canvas/CFOPHandle.h"
#include "geometry/CFOArea.h"
#include "render/CFODrawHelper.h"
#include "shapes/lines/FOLineSupport.h"

#include <cstdlib>

BOOL CFOLineShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    const CRect rcOld(GetSnapRect());
    FOLineOffsetVertex(*GetValidateMatrix(), m_lpShapeFloatPoints, m_lpShapePoints, m_nPointCount, nIndex, ptOffset,
                       IsUpRightMode());
    LayoutChildren(0);
    RepositionPortsNew(rcOld, CRect(GetSnapRect()));
    return TRUE;
}

BOOL CFOLineShape::SnapToControlHandle(CPoint& ptResult, const CPoint& pt)
{
    ptResult = pt;
    if (m_nPointCount < 2)
        return FALSE;
    const long nSnap = GetSnapLen();
    BOOL bFound = FALSE;
    long bestX = 0, bestY = 0;
    for (int i = 0; i + 1 < m_nPointCount; i++) {
        const CPoint mid(CFODrawHelper::RoundValue((m_lpShapePoints[i].x + m_lpShapePoints[i + 1].x) * 0.5),
                         CFODrawHelper::RoundValue((m_lpShapePoints[i].y + m_lpShapePoints[i + 1].y) * 0.5));
        const long dx = std::labs(mid.x - pt.x), dy = std::labs(mid.y - pt.y);
        if (dx > nSnap || dy > nSnap)
            continue;
        if (!bFound || (dx < bestX && dy < bestY)) {
            bFound = TRUE;
            bestX = dx;
            bestY = dy;
            ptResult = mid;
        }
    }
    return bFound;
}

void CFOLineShape::GetNormalSpotLocation(CFOPHandleList& list)
{
    for (int i = 0; i < m_nPointCount; i++) {
        CFOPHandle* pHandle = new CFOPHandle(FOPPoint(m_lpShapePoints[i].x, m_lpShapePoints[i].y), FOPHdlKind(9));
        pHandle->SetObj(this);
        pHandle->SetPointNum(i);
        list.AddHandle(pHandle, FALSE);
    }
}

void CFOLineShape::GetVisioNormalSpotLocation(CFOPHandleList&)
{
}

BOOL CFOLineShape::GetRotateSpotLocation(CPoint& pt)
{
    const int nSpots = GetSpotCount();
    if (nSpots < 2)
        return FALSE;
    const int D = GetSnapLen();
    const auto tryOn = [&](const CPoint& a, const CPoint& b) {
        if (CFODrawHelper::Distance(a, b) < 6.0 * D)
            return FALSE;
        pt = CFODrawHelper::CalcPointOnLine(a, b, D);
        return TRUE;
    };
    const CPoint* p = reinterpret_cast<const CPoint*>(m_lpShapePoints);
    if (nSpots == 2) {
        if (tryOn(p[0], p[1]))
            return TRUE;
    } else if (tryOn(p[0], p[m_nPointCount - 1]) || tryOn(p[0], p[1]) || tryOn(p[1], p[2])) {
        return TRUE;
    }
    return CFODrawShape::GetRotateSpotLocation(pt);
}

void CFOLineShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    if (!FOLineGeometry(*this, pArea, m_nPointCount > 4, rc))
        return;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}
