// Editing the line: its up-right route, vertex moves, midpoint snapping,
// handles and hit area.
#include "shapes/lines/CFOLineShape.h"

#include "canvas/CFOPHandle.h"
#include "geometry/CFOArea.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/DrawShapeMapping.h"
#include "shapes/lines/FOLineSupport.h"
#include "shapes/special/CFOPSubGraphShape.h"

#include <cstdlib>

using namespace DrawShapeMapping;

BOOL CFOLineShape::IsZhiLine()
{
    return FOIsZhiLine(m_lpShapePoints, m_nPointCount);
}

CPoint CFOLineShape::GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle)
{
    return FOLineHandlePoint(rc, int(nHandle));
}

void CFOLineShape::CreateUpRightModeLine()
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CArray<CPoint, CPoint> arRoute;
    FOUpRightRoute(m_lpShapePoints[0], m_lpShapePoints[m_nPointCount - 1],
                   [this](const CRect& rc, int nHandle) { return GetCurrentPoint(rc, FO_CONTROL_HANDLE(nHandle)); },
                   arRoute);
    const int n = int(arRoute.GetSize());
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = arRoute[i];
    UpdateDataManager();
}

BOOL CFOLineShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    const CRect rcOld(GetSnapRect());
    const CFOMatrix& m = *GetValidateMatrix();
    const FOLineVertexMove mv = FOLineMoveVertex(m, m_lpShapeFloatPoints, m_nPointCount, nIndex, ptOffset,
                                                 IsUpRightMode());
    if (mv.bMovePrev) {
        m_lpShapePoints[nIndex - 1] = mv.ptPrev;
        m_lpShapeFloatPoints[nIndex - 1] = FOPFloat(ToLocal(m, mv.ptPrev));
    }
    m_lpShapeFloatPoints[nIndex] = FOPFloat(ToLocal(m, mv.ptVertex));
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapePoints[i] = ToCanvas(m, m_lpShapeFloatPoints[i]);
    LayoutChildren(0);
    RepositionPortsNew(rcOld, CRect(GetSnapRect()));
    return TRUE;
}

BOOL CFOLineShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount || nIndex >= m_nPointCount)
        return FALSE;
    const CFOMatrix m = *GetValidateMatrix();
    const FOLineVertexMove mv = FOLineMoveVertex(m, m_lpShapeFloatPoints, m_nPointCount, nIndex, ptOffset,
                                                 IsUpRightMode());
    if (mv.bMovePrev)
        m_lpTrackPoints[nIndex - 1] = mv.ptPrev;
    m_lpTrackPoints[nIndex] = mv.ptVertex;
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
    const CFODrawShape* pMain = GetMainShape();
    if (pMain && m_nPointCount > 4 && !pMain->IsKindOf(RUNTIME_CLASS(CFOPSubGraphShape))) {
        if (!pArea)
            return;
        FOPRect rc = GetSimpleDrawRect();
        pArea->BuildRect(rc);
        rc.right += 1;
        rc.bottom += 1;
        m_rcPosition = rc;
        CalcExtendBoundRect(m_rcPosition);
        m_bRectsDirty = TRUE;
        return;
    }
    if (!pArea || !m_lpShapePoints || m_nPointCount <= 0)
        return;
    FOBuildLineArea(*this, pArea);
    FOPRect rc = pArea->GetBoundingRect();
    rc.right += 1;
    rc.bottom += 1;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}
