// Ctrl-press on the outline of the single selected polyline, polygon, path,
// freehand line, bezier or point-editable link: a new point goes into the
// outline at the foot of the press on the segment hit, as one undoable
// step, and unless the shape is locked the press goes on as a drag of that
// point.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/CFOArea.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"

#include <memory>

CPoint FOPProjectPointOnLine(const CPoint& a, const CPoint& b, const CPoint& p)
{
    const long dx = b.x - a.x, dy = b.y - a.y;
    const long long len2 = (long long)dx * dx + (long long)dy * dy;
    // A zero-length segment has no direction: its one point is the nearest.
    if (len2 == 0)
        return a;
    const double t = (double(p.x - a.x) * dx + double(p.y - a.y) * dy) / double(len2);
    return CPoint(a.x + CFODrawHelper::RoundValue(t * dx), a.y + CFODrawHelper::RoundValue(t * dy));
}

namespace {

// The first part of the area that holds the point within the tolerance, or
// -1.
int InsertPartAt(const CFOArea& area, const CPoint& q, int nTolerance)
{
    for (int i = 0; i < area.GetMultiPointCount(); ++i)
        if (area.GetMultiAreaAt(i).PickInArea(q, nTolerance))
            return i;
    return -1;
}

} // namespace

int CFOPCanvasCore::DoPickShapeSpot(CFODrawShape* s, UINT nFlags, CPoint q, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pModel->IsDesignMode() || m_listSelectShapes.GetCount() != 1 || !(nFlags & MK_CONTROL) || !s)
        return 0;
    const FOPRect rcSel = m_listSelectShapes.GetAllObjBoundRect();
    if (q.x < rcSel.left || q.y < rcSel.top || q.x >= rcSel.right || q.y >= rcSel.bottom)
        return 0;
    const int nTolerance = pModel->m_nPickDistance;
    if (!s->HitOnIt(q, nTolerance))
        return 0;
    CPoint d = q;
    FOLPtoDP(&d, 1);

    int i = -1;
    if ((BePolygonShape(s) || BePathShape(s) || BeFreeLineShape(s)) && IsEditSpotMode()) {
        if (BePolygonShape(s)) {
            const CFOArea area = s->GetBorderArea();
            i = InsertPartAt(area, q, nTolerance);
        } else if (CFOArea* pArea = s->GetShapeArea()) {
            i = InsertPartAt(*pArea, q, nTolerance);
        }
        if (i < 0)
            return 0;
        if (CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(s))
            i = pPath->CalcCorrectIndex(i);
        EditSpotShape = s;
        const CPoint A = s->GetPointAt(i);
        const CPoint B = s->GetPointAt(i + 1 >= s->GetSpotCount() ? 0 : i + 1);
        const CPoint F = FOPProjectPointOnLine(A, B, q);
        if (IsMirrorFreeMode()) {
            ActionState = 10;
            return 1;
        }
        if (BeCapShape(s) || BeDimShape(s))
            return 1;
        if (BePathShape(s))
            BegInsObjPoint(s, i + 1, q);
        else
            DoAddSpotAction(s, i + 1, F);
        if (s->IsLock() || dynamic_cast<CFOPathShape*>(s))
            return 1;
    } else {
        if (!BePointEditShape(s) || BeArcShape(s))
            return 0;
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(s))
            if (!pLink->IsAllowPointEdit())
                return 0;
        CFOArea* pArea = s->GetShapeArea();
        i = pArea ? InsertPartAt(*pArea, q, nTolerance) : -1;
        if (i < 0)
            return 0;
        // Extended beziers keep eleven area parts per outline point.
        if (FOIsKindOfClassName(s, "CFOPExtBezierLineShape") || FOIsKindOfClassName(s, "CFOPExtCloseBezierShape"))
            i /= 11;
        EditSpotShape = s;
        const CPoint A = s->GetPointAt(i);
        const CPoint B = s->GetPointAt(i + 1 >= s->GetSpotCount() ? 0 : i + 1);
        const CPoint F = FOPProjectPointOnLine(A, B, q);
        if (IsMirrorFreeMode()) {
            ActionState = 10;
            return 1;
        }
        if (BeCapShape(s) || BeDimShape(s))
            return 1;
        CFOPNewPathShape* pNewPath = dynamic_cast<CFOPNewPathShape*>(s);
        if (pNewPath && IsEditSpotMode()) {
            std::unique_ptr<FOPathSegment> pSeg(pNewPath->HitTestSegment(q));
            if (pSeg && pSeg->GetControlCount() == 2) {
                const FOPathPointIndex index = pNewPath->GetPathPointIndex(pSeg->GetSecond());
                CFONewGeoAction* pAction = new CFONewGeoAction(pModel, pNewPath, index.first);
                pNewPath->InsertPointNew2(new FOPathPoint(F, 0), index);
                if (CFOSubPath* pSub = pNewPath->SubPath(index.first))
                    pAction->m_pNewSubPath = pSub->Copy();
                if (!pModel->Do(pAction, TRUE))
                    delete pAction;
            }
        } else {
            DoAddSpotAction(s, i + 1, F);
        }
        if (s->IsLock())
            return 1;
    }

    ActionState = 116;
    ClearSelectionHandles();
    SpotDragIndex = i + 1;
    if (gfxData.m_bCADDrawing)
        DoCADSpotMoving(d, nFlags);
    return 1;
}
