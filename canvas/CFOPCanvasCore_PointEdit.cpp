// Point editing of path shapes: the smoothness of marked points, marked
// segments turned straight or curved, points added, deleted and ripped open,
// and the picked segment of a new path made a line or a curve. Each change
// is recorded in one geometry action (a sub-path action for a new path) and
// run through the model's history; ripping, which may add a shape, is one
// bracketed step.
#include "canvas/CFOPCanvasCore.h"

#include <utility>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGeometryActions.h"
#include "resources/CanvasFilesRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

// Action type of the rip bracket.
const UINT kRipActionType = 4019;

BOOL InDesignMode(CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// A mark names a point when it has a path and a flat index.
BOOL IsValidMark(const CFOPMark* pMark)
{
    return pMark && pMark->GetObj() && pMark->GetVectorIndex() >= 0;
}

CFOPMark* FirstMark(const CFOPMarkList& marks)
{
    return marks.GetMarkCount() > 0 ? marks.GetMark(0) : nullptr;
}

fopPathSmoothType SmoothOfFlag(int nFlag)
{
    switch (nFlag) {
    case FOP_POLY_NORMAL: return fopPathSmoothAngular;
    case FOP_POLY_SMOOTH: return fopPathSmoothAsymmetric;
    case FOP_POLY_SYMMETRIC: return fopPathSmoothSymmetric;
    default: return fopPathSmoothNone;
    }
}

// Stores the shape's geometry now as the action's new state and hands the
// action to the history, which destroys nothing it refuses.
void RunGeoAction(CFODataModel* pModel, CFOGeoAction* pAction, CFODrawShape* pShape)
{
    pAction->m_pNewGeoData = pShape->GetGeoData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

BOOL IsCurvedSegment(const FOPathSegment* pSeg)
{
    return pSeg->GetFirst()->GetActiveControlState2() || pSeg->GetSecond()->GetActiveControlState1();
}

// Marked segments switch their kind; with no marks the picked segment
// becomes a curve or a line.
void SwitchSegmentKind(CFOPCanvasCore& core, BOOL bToCurve)
{
    if (core.m_listPathMarks.GetMarkCount() > 0) {
        CFOPMark* pMark = FirstMark(core.m_listPathMarks);
        if (IsValidMark(pMark))
            core.ChangeMarkedSegmentsKind(pMark->GetVectorIndex(), fopPathTypeSwitch);
        return;
    }
    core.ChangePickedSegment(bToCurve);
}

} // namespace

// ---- Smoothness

fopPathSmoothType CFOPCanvasCore::GetSmoothFlag()
{
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (!IsValidMark(pMark))
        return fopPathSmoothNone;
    return SmoothOfFlag(pMark->GetObj()->GetSmoothFlag(pMark->m_nPolyAll, pMark->m_nPointAll));
}

void CFOPCanvasCore::SetSmoothFlag(const fopPathSmoothType& nType)
{
    CFOPathShape* pPath = m_pEditPath = GetSingleSelectedPath();
    if (!pPath || !m_pCurrentModel)
        return;
    FOPSimplePolyFlags nFlag;
    switch (nType) {
    case fopPathSmoothAngular: nFlag = FOP_POLY_NORMAL; break;
    case fopPathSmoothAsymmetric: nFlag = FOP_POLY_SMOOTH; break;
    case fopPathSmoothSymmetric: nFlag = FOP_POLY_SYMMETRIC; break;
    default: return;
    }
    if (m_listPathMarks.GetMarkCount() == 0)
        return;
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    // Marks of another path are left alone: the action records this one.
    for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
        CFOPMark* pMark = m_listPathMarks.GetMark(i);
        if (!IsValidMark(pMark) || pMark->GetObj() != pPath)
            continue;
        pPath->ReSetSmooth(pMark->m_nPolyAll, pMark->m_nPointAll, nFlag);
        pPath->ReSortKind();
    }
    RunGeoAction(m_pCurrentModel, pAction, pPath);
}

void CFOPCanvasCore::ChangeMarkedPointsSmooth(CFODrawShape* pShape, CArray<int, int>& arIndexes,
                                              FOPSimplePolyFlags nFlag)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    if (!pPath)
        return;
    for (int i = 0; i < arIndexes.GetSize(); i++) {
        int nPoly = -1, nPoint = -1;
        if (pPath->SearchPoint(arIndexes[i], nPoly, nPoint))
            pPath->ReSetSmooth(nPoly, nPoint, nFlag);
    }
    pPath->ReSortKind();
}

// ---- Segment kinds

CFOPathShape* CFOPCanvasCore::GetSingleSelectedPath()
{
    if (m_listSelectShapes.GetCount() != 1)
        return nullptr;
    return dynamic_cast<CFOPathShape*>(m_listSelectShapes.GetHead());
}

FOPathSegment* CFOPCanvasCore::GetPickedPathSegment()
{
    FOPathSegment* pSeg = static_cast<FOPathSegment*>(HitPathSegment);
    if (!pSeg || !pSeg->IsValid() || m_listSelectShapes.GetCount() != 1)
        return nullptr;
    // Compared before anything of the pick is read: its path may be gone.
    CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(m_listSelectShapes.GetHead());
    if (!pPath || pSeg->GetPath() != static_cast<CFOPathShape*>(pPath))
        return nullptr;
    // Points the path has replaced since the pick (an undo gives it new
    // ones) no longer count.
    if (pPath->GetPathPointIndex(pSeg->GetFirst()).first < 0 ||
        pPath->GetPathPointIndex(pSeg->GetSecond()).first < 0)
        return nullptr;
    return pSeg;
}

void CFOPCanvasCore::ChangeMarkedSegmentsKind(int, fopPathType nType)
{
    if (m_listPathMarks.GetMarkCount() == 0)
        return;
    CFOPathShape* pPath = m_pEditPath = GetSingleSelectedPath();
    if (!pPath || !m_pCurrentModel)
        return;
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    // From the last mark back: a converted segment moves the points after it.
    for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
        CFOPMark* pMark = m_listPathMarks.GetMark(i);
        if (!IsValidMark(pMark) || pMark->GetObj() != pPath)
            continue;
        pPath->DoConvertSegmentNew(pMark->m_nPolyAll, pMark->m_nPointAll, nType, 0);
        pPath->ReSortKind();
    }
    m_listPathMarks.Clear();
    RunGeoAction(m_pCurrentModel, pAction, pPath);
}

void CFOPCanvasCore::ChangePickedSegment(BOOL bToCurve)
{
    FOPathSegment* pSeg = GetPickedPathSegment();
    CFOPNewPathShape* pPath = pSeg ? static_cast<CFOPNewPathShape*>(pSeg->GetPath()) : nullptr;
    if (!pPath || !m_pCurrentModel || (IsCurvedSegment(pSeg) ? bToCurve : !bToCurve))
        return;
    FOPathPoint* pFirst = pSeg->GetFirst();
    FOPathPoint* pSecond = pSeg->GetSecond();
    const FOPathPointIndex first = pPath->GetPathPointIndex(pFirst);
    const FOPathPointIndex second = pPath->GetPathPointIndex(pSecond);
    if (second.first < 0 || first.first != second.first)
        return;
    CFONewGeoAction* pAction = new CFONewGeoAction(m_pCurrentModel, pPath, second.first);
    if (bToCurve) {
        const CPoint a = pFirst->GetPoint(), b = pSecond->GetPoint();
        CPoint q1, q2;
        CalcOtherTwoPoints(b, a, q1, q2);
        const double d1 = double(q1.x - a.x) * (q1.x - a.x) + double(q1.y - a.y) * (q1.y - a.y);
        const double d2 = double(q2.x - a.x) * (q2.x - a.x) + double(q2.y - a.y) * (q2.y - a.y);
        if (d2 < d1)
            std::swap(q1, q2);
        pFirst->SetControlPoint2(q1);
        pSecond->SetControlPoint1(q2);
    } else {
        pFirst->RemoveControlPoint2();
        pSecond->RemoveControlPoint1();
    }
    pSecond->SetArcState(0);
    if (CFOSubPath* pSub = pPath->SubPath(second.first))
        pAction->m_pNewSubPath = pSub->Copy();
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
    // The shape took a copy of the sub-path: the pick borrows its points now.
    CFOSubPath* pNow = pPath->SubPath(second.first);
    FOPathPoint* pA = pNow ? pNow->GetPointAt(first.second) : nullptr;
    FOPathPoint* pB = pNow ? pNow->GetPointAt(second.second) : nullptr;
    FOPathSegment* pNew = pA && pB ? new FOPathSegment(pA, pB) : nullptr;
    if (pNew)
        pNew->SetPath(pPath);
    delete static_cast<FOPathSegment*>(HitPathSegment);
    HitPathSegment = pNew;
}

void CFOPCanvasCore::OnFOPPolyMakeline()
{
    SwitchSegmentKind(*this, FALSE);
}

void CFOPCanvasCore::OnFOPPolyMakecurve()
{
    SwitchSegmentKind(*this, TRUE);
}

void CFOPCanvasCore::UpdateSegmentKind(CCmdUI* pCmdUI, int nFrom)
{
    if (!pCmdUI)
        return;
    if (InDesignMode(m_pCurrentModel)) {
        for (int i = 0; i < m_listPathMarks.GetMarkCount(); i++) {
            CFOPMark* pMark = m_listPathMarks.GetMark(i);
            if (IsValidMark(pMark) && pMark->GetObj()->GetSegmentType(pMark->m_nPolyAll, pMark->m_nPointAll) == nFrom)
                return;
        }
        if (m_listPathMarks.GetMarkCount() == 0) {
            FOPathSegment* pSeg = GetPickedPathSegment();
            if (pSeg && (IsCurvedSegment(pSeg) ? 2 : 1) == nFrom)
                return;
        }
    }
    pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoPolyMakeline(CCmdUI* pCmdUI)
{
    UpdateSegmentKind(pCmdUI, 2);
}

void CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve(CCmdUI* pCmdUI)
{
    UpdateSegmentKind(pCmdUI, 1);
}

// ---- Inserting points

void CFOPCanvasCore::OnFOPPolyInsertpoint()
{
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (!IsValidMark(pMark))
        return;
    CPoint pt;
    if (pMark->GetObj()->GetValidInsertPoint(pt, pMark->GetVectorIndex(), pMark->m_nPolyAll, pMark->m_nPointAll))
        BegInsObjPoint(pMark->GetObj(), -1, FOPPoint(pt));
}

void CFOPCanvasCore::OnFOPUpdateFoPolyInsertpoint(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (InDesignMode(m_pCurrentModel) && IsValidMark(pMark) &&
        pMark->GetObj()->IsValidInsertPoint(pMark->GetVectorIndex(), pMark->m_nPolyAll, pMark->m_nPointAll))
        return;
    pCmdUI->Enable(FALSE);
}

int CFOPCanvasCore::BegInsObjPoint(CFODrawShape* pShape, int nIndex, const FOPPoint& point)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    if (!pPath || !m_pCurrentModel)
        return 1;
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    int bFlag = 0;
    if (nIndex >= 0) {
        pPath->DoInsertPointNew(point, 0, 0, bFlag);
    } else {
        // Every point is found before any goes in: an insertion moves the
        // points after it.
        std::vector<CPoint> points;
        for (int i = 0; i < m_listPathMarks.GetMarkCount(); i++) {
            CFOPMark* pMark = m_listPathMarks.GetMark(i);
            CPoint pt;
            if (pMark && pMark->GetObj() &&
                pMark->GetObj()->GetValidInsertPoint(pt, pMark->GetVectorIndex(), pMark->m_nPolyAll,
                                                     pMark->m_nPointAll))
                points.push_back(pt);
        }
        for (const CPoint& pt : points)
            pPath->DoInsertPointNew(FOPPoint(pt), 0, 0, bFlag);
        m_listPathMarks.Clear();
    }
    RunGeoAction(m_pCurrentModel, pAction, pPath);
    m_listSpotHandles.Clear();
    pPath->GetPointSpotLocation(m_listSpotHandles);
    return 1;
}

// ---- Deleting points

void CFOPCanvasCore::OnFOPPolyDeletepoint()
{
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (IsValidMark(pMark))
        BegDeleteObjPoint(pMark->GetObj(), -1);
}

void CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (InDesignMode(m_pCurrentModel)) {
        for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
            CFOPMark* pMark = m_listPathMarks.GetMark(i);
            if (IsValidMark(pMark) && pMark->GetObj()->IsDeletePointPossible(pMark->m_nPolyAll, pMark->m_nPointAll))
                return;
        }
    }
    pCmdUI->Enable(FALSE);
}

int CFOPCanvasCore::BegDeleteObjPoint(CFODrawShape* pShape, int nIndex)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    if (!pPath || !m_pCurrentModel)
        return 0;
    const int nHandles = pPath->GetHandleCount();
    if (!pPath->IsDeletePointPossible(nIndex)) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return 0;
    }
    if (nIndex >= 0) {
        CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
        pPath->DoDeletePointNew(nIndex);
        RunGeoAction(m_pCurrentModel, pAction, pPath);
    } else {
        // A path keeps at least three handles.
        if (nHandles - m_listPathMarks.GetMarkCount() <= 2) {
            ::MessageBeep(MB_ICONEXCLAMATION);
            return 0;
        }
        CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
        BOOL bFirst = TRUE;
        for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
            CFOPMark* pMark = m_listPathMarks.GetMark(i);
            if (!pMark || pMark->GetVectorIndex() < 0)
                continue;
            const int nAt = pMark->GetVectorIndex();
            // The mark of the marked segment's start: its end goes too.
            if (bFirst && pPath->GetSpotCount() > nAt + 1)
                pPath->DoDeletePointNew(nAt + 1);
            bFirst = FALSE;
            pPath->DoDeletePointNew(nAt);
        }
        m_listPathMarks.Clear();
        RunGeoAction(m_pCurrentModel, pAction, pPath);
    }
    m_listSpotHandles.Clear();
    pPath->GetPointSpotLocation(m_listSpotHandles);
    return 1;
}

// ---- Ripping

void CFOPCanvasCore::OnFOPPolyRipuppoint()
{
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (m_listPathMarks.GetMarkCount() == 1 && IsValidMark(pMark))
        RipUpAtPoints(pMark->GetVectorIndex());
}

void CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    if (InDesignMode(m_pCurrentModel) && m_listPathMarks.GetMarkCount() == 1 && IsValidMark(pMark) &&
        pMark->GetObj()->IsRipPointPossible(pMark->GetVectorIndex()))
        return;
    pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::RipUpAtPoints(int nIndex)
{
    CFOPMark* pMark = FirstMark(m_listPathMarks);
    CFODataModel* pModel = m_pCurrentModel;
    if (m_listPathMarks.GetMarkCount() != 1 || !IsValidMark(pMark) || !pModel)
        return;
    CFOPathShape* pPath = pMark->GetObj();
    BegActionExt(IDS_FO_RIPUP_POINTS, kRipActionType, 1, 1, 0);
    CFOGeoAction* pGeo = new CFOGeoAction(pModel, pPath);
    int nNewIndex = -1;
    CFODrawShape* pNew = pPath->DoRipPointNew(nIndex, nNewIndex);
    pPath->ReSortKind();
    pGeo->m_pNewGeoData = pPath->GetGeoData();
    AddAction(pGeo);
    if (pNew) {
        pNew->AddRef();
        pNew->SetParentWnd(this);
        CFOAddCompAction* pAdd = new CFOAddCompAction(pModel, pNew);
        CFOCompositeShape* pMain = dynamic_cast<CFOCompositeShape*>(pPath->GetMainShape());
        if (pModel->GetShapes()->FindIndex(pPath) < 0 && pMain)
            pAdd->SetCompShape(pMain);
        AddAction(pAdd);
    }
    EndAction();
    RemoveAllFromSelection(FALSE, TRUE, TRUE);
    if (pNew) {
        int bVisible = TRUE;
        if (!pNew->GetPropBoolValue(bVisible, 1309) || bVisible)
            AddToSelection(pNew);
        InvalidateShape(pNew);
        pNew->Release();
    }
}

// ---- Text box

void CFOPCanvasCore::UpdateEditText()
{
    if (m_pEditShape)
        m_pEditShape->DoUpdateEdit(this);
}
