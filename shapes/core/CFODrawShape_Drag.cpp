// Dragging an outline point (the path anchors keep their places along their
// guide paths), setting a rectangle's corners from a sizing drag, and the
// snapping of a dragged point to the shape's points, edges and ports.
#include "shapes/core/CFODrawShape.h"

#include "render/CFODrawHelper.h"
#include "shapes/core/DrawShapeMapping.h"

#include <cstdlib>

using namespace DrawShapeMapping;

BOOL CFODrawShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    PathAnchorPlace places[kPathAnchorCount];
    RecordPathAnchors(places, FALSE);
    FOPFloat& local = m_lpShapeFloatPoints[nIndex];
    if (const CFOMatrix* pMatrix = GetMatrixData()) {
        local = FOPFloat(ToLocal(*pMatrix, ToCanvas(*pMatrix, local) + ptOffset));
    } else {
        local.x += ptOffset.x;
        local.y += ptOffset.y;
    }
    LayoutChildren(TRUE);
    RestorePathAnchors(places, FALSE);
    LayoutChildren(TRUE);
    return TRUE;
}

BOOL CFODrawShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    // The track point is made from the local point of the same index.
    if (nIndex < 0 || nIndex >= m_nTrackPointCount || nIndex >= m_nPointCount)
        return FALSE;
    PathAnchorPlace places[kPathAnchorCount];
    RecordPathAnchors(places, TRUE);
    m_matTrack = *GetValidateMatrix();
    m_lpTrackPoints[nIndex] = ToCanvas(m_matTrack, m_lpShapeFloatPoints[nIndex]) + ptOffset;
    RestorePathAnchors(places, TRUE);
    return TRUE;
}

void CFODrawShape::StandardPosition(CRect rc, FO_CONTROL_HANDLE nHandle, int x, int y, CPoint pt)
{
    // Four corners are written; a shape with fewer points has no such corners.
    if (m_nPointCount < 4 || m_nTrackPointCount < 4)
        return;
    CRect rcOld(m_lpShapePoints[0].x, m_lpShapePoints[0].y, m_lpShapePoints[2].x, m_lpShapePoints[2].y);
    CRect rcNew = rc;
    switch (int(nHandle)) {
    case 0: rcNew.right = x; rcNew.bottom = y; break;
    case 1: rcNew.bottom = y; break;
    case 2: rcNew.left = x; rcNew.bottom = y; break;
    case 3: rcNew.left = x; break;
    case 4: rcNew.left = x; rcNew.top = y; break;
    case 5: rcNew.top = y; break;
    case 6: rcNew.top = y; rcNew.right = x; break;
    case 7: rcNew.right = x; break;
    default: break;
    }
    const POINT corners[4] = {
        {rcNew.left, rcNew.top}, {rcNew.right, rcNew.top}, {rcNew.right, rcNew.bottom}, {rcNew.left, rcNew.bottom}};
    for (int i = 0; i < 4; i++) {
        m_lpTrackPoints[i] = corners[i];
        m_lpShapePoints[i] = corners[i];
    }
    OnChange(rcOld, rcNew, pt);
}

void CFODrawShape::OnChange(CRect&, CRect&, CPoint)
{
}

namespace
{
// The candidate nearest to pt within h on both axes: the first near one,
// replaced only by one strictly nearer on both axes.
BOOL SnapNearest(CPoint& ptResult, const CPoint& pt, const POINT* pCandidates, int nCount, int h)
{
    int nBest = -1;
    long bestX = 0, bestY = 0;
    for (int i = 0; i < nCount; i++) {
        const long dx = std::labs(pt.x - pCandidates[i].x);
        const long dy = std::labs(pt.y - pCandidates[i].y);
        if (dx > h || dy > h)
            continue;
        if (nBest < 0 || (dx < bestX && dy < bestY)) {
            nBest = i;
            bestX = dx;
            bestY = dy;
        }
    }
    ptResult = nBest >= 0 ? CPoint(pCandidates[nBest]) : pt;
    return nBest >= 0;
}
} // namespace

BOOL CFODrawShape::SnapToSpots(CPoint& ptResult, const CPoint& pt)
{
    CArray<CPoint, CPoint> candidates;
    for (int i = 0; i < m_nPointCount; i++)
        candidates.Add(CPoint(m_lpShapePoints[i]));
    const FOPRect r = GetSnapRect();
    candidates.Add(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    return SnapNearest(ptResult, pt, candidates.GetData(), int(candidates.GetSize()), GetSnapLen() / 2);
}

BOOL CFODrawShape::SnapToControlHandle(CPoint& ptResult, const CPoint& pt)
{
    const int nLen = GetSnapLen();
    const FOPRect r = GetSnapRect();
    // Edge centres first; the left one catches only within the snap length.
    const FOPPoint centres[4] = {r.TopCenter(), r.RightCenter(), r.BottomCenter(), r.LeftCenter()};
    for (int i = 0; i < 4; i++) {
        const double dLimit = i == 3 ? nLen : 2.0 * nLen;
        if (CFODrawHelper::GetQuickDistance(FOPPoint(pt), centres[i]) < dLimit) {
            ptResult = CPoint(centres[i]);
            return TRUE;
        }
    }
    ptResult = pt;
    if (pt.x < r.left - nLen || pt.x > r.right + nLen || pt.y < r.top - nLen || pt.y > r.bottom + nLen)
        return FALSE;
    BOOL bSnapped = FALSE;
    const long dl = std::labs(pt.x - r.left), dr = std::labs(pt.x - r.right);
    if (dl <= nLen) {
        ptResult.x = r.left;
        bSnapped = TRUE;
    }
    if (dr <= nLen && dr < dl) {
        ptResult.x = r.right;
        bSnapped = TRUE;
    }
    const long dt = std::labs(pt.y - r.top), db = std::labs(pt.y - r.bottom);
    if (dt <= nLen) {
        ptResult.y = r.top;
        bSnapped = TRUE;
    }
    if (db <= nLen && db < dt) {
        ptResult.y = r.bottom;
        bSnapped = TRUE;
    }
    return bSnapped;
}

BOOL CFODrawShape::SnapToPortCenter(CPoint& ptResult, const CPoint& pt)
{
    CArray<CPoint, CPoint> centres;
    GetAllPortsCenters(centres);
    return SnapNearest(ptResult, pt, centres.GetData(), int(centres.GetSize()), GetSnapLen() / 2);
}

BOOL CFODrawShape::GetAllPortsCenters(CArray<CPoint, CPoint>&)
{
    return TRUE;
}
