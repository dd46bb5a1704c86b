#include "control/FOPAutoPointEdit.h"

#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOPMarkList.h"
#include "control/CMapvexCtrl.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

BOOL PtEditDesign(const FOPAutoTarget& t)
{
    return t.HasView() && t.pModel && t.pModel->IsDesignMode();
}

// The first picked point once the design mode and the count allow it: the
// control wants exactly one picked point (or bExact), the host at least one.
// Null unless the record names a path and a point index of 0 or more.
CFOPMark* PtEditFirstMark(const FOPAutoTarget& t, BOOL bExact)
{
    if (!PtEditDesign(t))
        return nullptr;
    const CFOPMarkList& marks = t.pCanvas->m_listPathMarks;
    const int n = marks.GetMarkCount();
    if (bExact ? n != 1 : n < 1)
        return nullptr;
    CFOPMark* pMark = marks.GetMark(0);
    if (!pMark || !pMark->GetObj() || pMark->GetVectorIndex() < 0)
        return nullptr;
    return pMark;
}

int PtEditSelCount(const FOPAutoTarget& t)
{
    return t.HasView() ? int(t.pCanvas->GetSelectShapes()->GetCount()) : 0;
}

CFOPathShape* PtEditPath(long shape)
{
    return dynamic_cast<CFOPathShape*>(FOPAutoTarget::Shape(shape));
}

} // namespace

// ---- Actions

void FOPAutoPointEdit::EditSpot(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return;
    t.pCanvas->OnFOPFoEditSpot();
    if (t.pCtrl)
        t.pCtrl->FireDoEditSpot();
}

#define PTEDIT_CANVAS_ACTION(Entry, Member) \
    void FOPAutoPointEdit::Entry(const FOPAutoTarget& t) \
    { \
        if (t.HasView()) \
            t.pCanvas->Member(); \
    }

PTEDIT_CANVAS_ACTION(MirrorFree, OnFOPFoMirrorFree)
PTEDIT_CANVAS_ACTION(InsertPoint, OnFOPPolyInsertpoint)
PTEDIT_CANVAS_ACTION(DeletePoint, OnFOPPolyDeletepoint)
PTEDIT_CANVAS_ACTION(SegmentToLine, OnFOPPolyMakeline)
PTEDIT_CANVAS_ACTION(SegmentToCurve, OnFOPPolyMakecurve)
PTEDIT_CANVAS_ACTION(RipUpPoint, OnFOPPolyRipuppoint)
PTEDIT_CANVAS_ACTION(ConvertToPath, OnFOPFoConvertPath)
PTEDIT_CANVAS_ACTION(ConvertToPoly, OnFOPFoConvertPolygon)
PTEDIT_CANVAS_ACTION(Combine, OnFOPFoShapesCombine)
PTEDIT_CANVAS_ACTION(Dismantle, OnFOPFoShapesDismantle)
PTEDIT_CANVAS_ACTION(ConnectLines, OnFOPFoConnectLines)
PTEDIT_CANVAS_ACTION(BreakToLines, OnFOPFoBreakLines)
PTEDIT_CANVAS_ACTION(CloseShape, OnFOPFoCloseshape)
PTEDIT_CANVAS_ACTION(ShearFree, OnFOPFoShearFree)

#undef PTEDIT_CANVAS_ACTION

void FOPAutoPointEdit::Merge(const FOPAutoTarget& t, int nMode)
{
    if (!t.HasView())
        return;
    if (nMode == 0)
        t.pCanvas->OnFOPFoShapesMergeMerge();
    else if (nMode == 1)
        t.pCanvas->OnFOPFoShapesMergeSubstract();
    else if (nMode == 2)
        t.pCanvas->OnFOPFoShapesMergeIntersect();
}

BOOL FOPAutoPointEdit::BendFree(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnFOPFoBendFree();
    return TRUE;
}

// ---- Tests of the picked point

BOOL FOPAutoPointEdit::CanInsertPoint(const FOPAutoTarget& t)
{
    CFOPMark* pMark = PtEditFirstMark(t, t.pCtrl != nullptr);
    CPoint pt;
    return pMark && pMark->GetObj()->GetValidInsertPoint(pt, pMark->GetVectorIndex(), pMark->m_nPolyAll,
                                                         pMark->m_nPointAll);
}

BOOL FOPAutoPointEdit::CanDeletePoint(const FOPAutoTarget& t)
{
    CFOPMark* pMark = PtEditFirstMark(t, t.pCtrl != nullptr);
    return pMark && pMark->GetObj()->IsDeletePointPossible(pMark->GetVectorIndex());
}

BOOL FOPAutoPointEdit::CanConvertSegment(const FOPAutoTarget& t, int nFrom)
{
    CFOPMark* pMark = PtEditFirstMark(t, t.pCtrl != nullptr);
    if (!pMark)
        return FALSE;
    CFOPathShape* pPath = pMark->GetObj();
    return pPath->IsChangeSegmentKindPossible(pMark->m_nPolyAll, pMark->m_nPointAll) &&
           pPath->GetSegmentType(pMark->m_nPolyAll, pMark->m_nPointAll) == nFrom;
}

BOOL FOPAutoPointEdit::CanRipUpPoint(const FOPAutoTarget& t)
{
    CFOPMark* pMark = PtEditFirstMark(t, TRUE);
    return pMark && pMark->GetObj()->IsRipPointPossible(pMark->GetVectorIndex());
}

// ---- Tests of the selection

BOOL FOPAutoPointEdit::HasSelection(const FOPAutoTarget& t)
{
    return PtEditDesign(t) && PtEditSelCount(t) > 0;
}

BOOL FOPAutoPointEdit::CanCombine(const FOPAutoTarget& t)
{
    return PtEditDesign(t) && PtEditSelCount(t) >= 2;
}

BOOL FOPAutoPointEdit::CanDismantle(const FOPAutoTarget& t, int bSplit)
{
    if (!PtEditDesign(t))
        return FALSE;
    CFOCanvasShapeList* pList = t.pCanvas->GetSelectShapes();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (t.pCanvas->BeShapeCanDismantle(pList->GetNext(pos), bSplit))
            return TRUE;
    return FALSE;
}

BOOL FOPAutoPointEdit::CanConnectLines(const FOPAutoTarget& t)
{
    if (!CanCombine(t))
        return FALSE;
    CFOCanvasShapeList* pList = t.pCanvas->GetSelectShapes();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (!t.pCanvas->IsCurrentShapeCanBeConnect(pList->GetNext(pos)))
            return FALSE;
    return TRUE;
}

BOOL FOPAutoPointEdit::CanCloseShape(const FOPAutoTarget& t)
{
    if (PtEditSelCount(t) != 1)
        return FALSE;
    CFODrawShape* pShape = t.pCanvas->GetSelectShapes()->GetHead();
    return pShape && pShape->GetClosedState() == 1 && PtEditDesign(t);
}

BOOL FOPAutoPointEdit::CanFreeTransform(const FOPAutoTarget& t)
{
    return HasSelection(t) && !t.pCanvas->IsAllSelectShapesLocked();
}

// ---- Shape queries

BOOL FOPAutoPointEdit::IsPolyObject(const FOPAutoTarget&, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    return pShape ? pShape->IsPolyObject() : FALSE;
}

BOOL FOPAutoPointEdit::IsShapeClosed(const FOPAutoTarget&, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    return pShape ? pShape->IsShapeClosed() : FALSE;
}

short FOPAutoPointEdit::GetSubPathCount(const FOPAutoTarget&, long shape)
{
    CFOPathShape* pPath = PtEditPath(shape);
    return pPath ? short(pPath->GetSubPathCount()) : short(0);
}

short FOPAutoPointEdit::GetPointCountSubPath(const FOPAutoTarget&, long shape, short subPath)
{
    CFOPathShape* pPath = PtEditPath(shape);
    return pPath ? short(pPath->GetPointCountSubpath(subPath)) : short(0);
}

short FOPAutoPointEdit::GetSegmentType(const FOPAutoTarget&, long shape, short subPath, short point)
{
    CFOPathShape* pPath = PtEditPath(shape);
    return pPath ? short(pPath->GetSegmentType(subPath, point)) : short(0);
}
