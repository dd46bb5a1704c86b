// Point editing of path shapes from the canvas: a point into the middle of
// a segment, a segment turned into an arc, a point taken out. Each change
// is recorded before and after in one sub-path action and run through the
// model's history, so that undo restores the sub-path as it was.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/lines/CFOPNewPathShape.h"

namespace {

// Gives the action the changed sub-path and hands it to the history.
void PathPointsRun(CFODataModel* pModel, CFOPNewPathShape* pShape, CFONewGeoAction* pAction, int nSubPath)
{
    if (CFOSubPath* pSub = pShape->SubPath(nSubPath))
        pAction->m_pNewSubPath = pSub->Copy();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

} // namespace

void CFOPCanvasCore::DoAddPathShapeSpotAction(CFOPNewPathShape* pShape, int nSegment, const int& bAddPoint)
{
    if (!pShape || !m_pCurrentModel)
        return;
    FOPathSegment* pSeg = pShape->GetCenterSegment(nSegment);
    if (!pSeg)
        return;
    FOPathPoint* pStart = pSeg->GetFirst();
    FOPathPoint* pEnd = pSeg->GetSecond();
    if (pStart->GetActiveControlState2() || pEnd->GetActiveControlState1() || pEnd->GetArcState()) {
        delete pSeg;
        return;
    }
    const FOPathPointIndex index = pShape->GetPathPointIndex(pEnd);
    if (bAddPoint) {
        const CPoint a = pStart->GetPoint(), b = pEnd->GetPoint();
        const CPoint ptMid(a.x + CFODrawHelper::RoundValue((b.x - a.x) / 2.0),
                           a.y + CFODrawHelper::RoundValue((b.y - a.y) / 2.0));
        CFONewGeoAction* pAction = new CFONewGeoAction(m_pCurrentModel, pShape, index.first);
        pShape->InsertPointNew2(new FOPathPoint(ptMid, 0), index);
        PathPointsRun(m_pCurrentModel, pShape, pAction, index.first);
        delete pSeg;
    } else {
        delete m_pArcSegment;
        m_pArcSegment = pSeg;
        CFONewGeoAction* pAction = new CFONewGeoAction(m_pCurrentModel, pShape, index.first);
        pEnd->SetArcPoint(pSeg->GetCenterPoint() + CPoint(1, 1));
        PathPointsRun(m_pCurrentModel, pShape, pAction, index.first);
        // The shape took a copy of the changed sub-path: the kept segment
        // borrows the path's points from now on, not the ones replaced.
        if (FOPathSegment* pNow = pShape->GetCenterSegment(nSegment)) {
            delete m_pArcSegment;
            m_pArcSegment = pNow;
        }
    }
    m_listSpotHandles.Clear();
    pShape->GetPointSpotLocation(m_listSpotHandles);
}

void CFOPCanvasCore::DoRemovePathShapeSpotAction(CFOPNewPathShape* pShape, int nPoint)
{
    if (!pShape || !m_pCurrentModel)
        return;
    int nSubPath = -1;
    FOPathPoint* pPoint = pShape->GetPointByIndex(nPoint, nSubPath);
    if (!pPoint)
        return;
    const FOPathPointIndex index = pShape->GetPathPointIndex(pPoint);
    CFONewGeoAction* pAction = new CFONewGeoAction(m_pCurrentModel, pShape, index.first);
    pShape->RemovePointNew2(index);
    PathPointsRun(m_pCurrentModel, pShape, pAction, index.first);
}

void CFOPCanvasCore::CalcOtherTwoPoints(const CPoint& p1, const CPoint& p2, CPoint& q1, CPoint& q2)
{
    const double dx = double(p2.x - p1.x), dy = double(p2.y - p1.y);
    const double ax = p1.x + dx / 3.0, ay = p1.y + dy / 3.0;
    const double bx = p1.x + 2.0 * dx / 3.0, by = p1.y + 2.0 * dy / 3.0;
    double ox = 0.0, oy = 0.0;
    if (dy == 0.0) {
        oy = dx > 0.0 ? -10.0 : 10.0;
    } else {
        const double k = -dx / dy;
        const double s = dy < 0.0 ? -1.0 : 1.0;
        ox = s * std::sqrt(100.0 / (k * k + 1.0));
        oy = k * ox;
    }
    q1 = CPoint(long(ax + ox), long(ay + oy));
    q2 = CPoint(long(bx + ox), long(by + oy));
}
