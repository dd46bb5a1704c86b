// Snapping of dragged points, in logical units. The aid lines through a
// reference point are its horizontal, its vertical and the 45-degree
// diagonal in the quadrant of the dragged point; they pull a point closer
// than twice the model's pick tolerance. The chains try the special points
// of shapes first; a point held there skips the grid, and Shift constrains
// the result against the drag's reference in any case.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>
#include <cstdlib>

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

namespace {

constexpr UINT kSnapFreeCursor = 28251;
constexpr UINT kSnapHeldCursor = 29002;

BOOL AidLinesAllowed(const CFODataModel* pModel)
{
    return pModel && pModel->IsEnableSnapAidLine() && gfxData.m_bSnap;
}

// The 45-degree line through ref in the quadrant of pt (a zero offset
// counts as positive): ref and a second point on it.
CPoint DiagonalThrough(const CPoint& ref, const CPoint& pt)
{
    const long dx = pt.x - ref.x, dy = pt.y - ref.y;
    const BOOL bOpposite = (dx < 0) != (dy < 0);
    if (std::labs(dx) > std::labs(dy))
        return bOpposite ? CPoint(ref.x + dx, ref.y - dx) : CPoint(ref.x + dx, ref.y + dx);
    return bOpposite ? CPoint(ref.x - dy, ref.y + dy) : CPoint(ref.x + dy, ref.y + dy);
}

// pt projected onto the diagonal through ref, when closer than d: by the
// sum of the axis distances, or the straight distance when bEuclid.
BOOL SnapDiagonal(const CPoint& ref, const CPoint& pt, long d, BOOL bEuclid, CPoint& out)
{
    const CPoint proj = CFODrawHelper::NearestPointOnLine(pt, ref, DiagonalThrough(ref, pt));
    const double ex = double(proj.x) - pt.x, ey = double(proj.y) - pt.y;
    const double dist = bEuclid ? std::sqrt(ex * ex + ey * ey) : std::fabs(ex) + std::fabs(ey);
    if (dist >= double(d))
        return FALSE;
    out = proj;
    return TRUE;
}

} // namespace

int CFOPCanvasCore::PickNearestPointNew(const CPoint& ptStart, CPoint& ptOut, const CPoint& ptEnd)
{
    ptOut = ptEnd;
    if (!AidLinesAllowed(m_pCurrentModel))
        return 0;
    const long d = 2L * m_pCurrentModel->m_nPickDistance;
    CPoint moved = ptEnd;
    BOOL bMoved = FALSE;
    if (std::labs(ptEnd.x - ptStart.x) < d) {
        moved.x = ptStart.x;
        bMoved = TRUE;
    }
    if (std::labs(ptEnd.y - ptStart.y) < d) {
        moved.y = ptStart.y;
        bMoved = TRUE;
    }
    if (bMoved) {
        ptOut = moved;
        return 1;
    }
    return SnapDiagonal(ptStart, ptEnd, d, FALSE, ptOut) ? 1 : 0;
}

int CFOPCanvasCore::PickNearestPointNew2(const CPoint& ptRef1, const CPoint& ptRef2, CPoint& ptOut, const CPoint& pt)
{
    ptOut = pt;
    if (!AidLinesAllowed(m_pCurrentModel))
        return 0;
    const long d = 2L * m_pCurrentModel->m_nPickDistance;
    CPoint moved = pt;
    BOOL bMoved = FALSE;
    for (const CPoint* pRef : {&ptRef1, &ptRef2}) {
        if (std::labs(pt.x - pRef->x) < d) {
            moved.x = pRef->x;
            bMoved = TRUE;
        }
        if (std::labs(pt.y - pRef->y) < d) {
            moved.y = pRef->y;
            bMoved = TRUE;
        }
    }
    if (bMoved) {
        ptOut = moved;
        return 1;
    }
    if (SnapDiagonal(ptRef1, pt, d, FALSE, ptOut) || SnapDiagonal(ptRef2, pt, d, TRUE, ptOut))
        return 1;
    ptOut = pt;
    return 0;
}

BOOL CFOPCanvasCore::SnapDraggedPoint(CPoint& lp, UINT nFlags, const CPoint& ptRef, BOOL bWithSelected,
                                      UINT nSnapCursor, BOOL bSetCursor)
{
    CFODataModel* pModel = m_pCurrentModel;
    BOOL bFound = FALSE;
    if (m_bPickNearest && pModel) {
        CPoint found;
        bFound = pModel->PickNearestPoint(m_listSelectShapes, found, lp, bWithSelected ? 1 : 0) != 0;
        if (bFound)
            lp = found;
        MoveGlueMark(lp, bFound);
    }
    if (bSetCursor)
        FOSetCursor(bFound ? nSnapCursor : kSnapFreeCursor);
    if (!bFound && pModel && pModel->IsGrid())
        lp = FindCloseGridPoint(lp);
    if (nFlags & MK_SHIFT)
        CFODrawHelper::MakeLargeUpRight(ptRef, lp, 0);
    return bFound;
}

BOOL CFOPCanvasCore::SnapDraggedSpot(CPoint& lp, UINT nFlags, const CPoint* pPrev, const CPoint* pNext)
{
    CFODataModel* pModel = m_pCurrentModel;
    BOOL bFound = FALSE;
    if (m_bPickNearest && pModel) {
        CPoint found;
        if (pPrev && pNext)
            bFound = PickNearestPointNew2(*pPrev, *pNext, found, lp) != 0;
        else if (pPrev || pNext)
            bFound = PickNearestPointNew(pPrev ? *pPrev : *pNext, found, lp) != 0;
        if (!bFound)
            bFound = pModel->PickNearestPoint(m_listSelectShapes, found, lp, 1) != 0;
        if (bFound)
            lp = found;
        MoveGlueMark(lp, bFound);
    }
    FOSetCursor(bFound ? kSnapHeldCursor : kSnapFreeCursor);
    if (!bFound && pModel && pModel->IsGrid())
        lp = FindCloseGridPoint(lp);
    if ((nFlags & MK_SHIFT) && (pPrev || pNext))
        CFODrawHelper::MakeLargeUpRight(pPrev ? *pPrev : *pNext, lp, 0);
    return bFound;
}
