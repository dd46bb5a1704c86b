// The undoable commits of the handle drags: a spot, the marked points of a
// path, a corner-link segment, a link end onto a port, and resizes of one
// shape or of a list. Each runs through the model's undo history, which
// owns the action only when it was executed; a refused one is deleted here.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPMarkList.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "model/FORotateScaleActions.h"
#include "model/FOSizeActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// The model keeps an executed action; a refused one is ours to delete.
template <class T> T* HaRunAction(CFODataModel* pModel, T* pAction)
{
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

} // namespace

void CFOPCanvasCore::DoSizeSpotAction(int nIndex, CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel)
        return;
    HaRunAction(m_pCurrentModel, new CFOSizeSpotAction(m_pCurrentModel, EditSpotShape, nIndex, ptOffset));
}

void CFOPCanvasCore::DoSizeCenterSpotAction(int nIndex, CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel)
        return;
    HaRunAction(m_pCurrentModel, new CFOSizeCenterSpotAction(m_pCurrentModel, EditSpotShape, nIndex, ptOffset));
}

void CFOPCanvasCore::DoSizePathAction(CPoint ptOffset)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(EditSpotShape);
    if (!pPath || !m_pCurrentModel || m_listPathMarks.GetCount() == 0 || ptOffset == CPoint(0, 0))
        return;
    // The snapshot before the change, the marked points moved the way the
    // feedback moved them, then the snapshot after.
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    FOPSimpleCompositePolygon poly = pPath->GetCompositePoly();
    BOOL bMoved = FALSE;
    for (int m = 0; m < m_listPathMarks.GetCount(); m++) {
        const CFOPMark& mark = m_listPathMarks.GetAt(m);
        if (mark.m_nPoly < 0 || mark.m_nPoly >= poly.Count() || mark.m_nPoint < 0 ||
            mark.m_nPoint >= poly[mark.m_nPoly].GetPointCount())
            continue;
        FOPSimplePolygon& part = poly[mark.m_nPoly];
        const FOPPoint p = part[mark.m_nPoint];
        part.SetPointAt(mark.m_nPoint, FOPPoint(p.x + ptOffset.x, p.y + ptOffset.y));
        bMoved = TRUE;
    }
    if (!bMoved) {
        delete pAction;
        return;
    }
    pPath->Create(pPath->GetShapeKind(), poly);
    pAction->m_pNewGeoData = pPath->GetGeoData();
    HaRunAction(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoSizePortAction(CFOPortShape* pPort)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    if (!pLink || !m_pCurrentModel || pLink->GetSpotCount() < 2)
        return;
    const int nIndex = SpotDragIndex <= 0 ? 0 : pLink->GetSpotCount() - 1;
    // Onto a port the end lands on its link point; cut loose it stays where
    // it was dropped.
    CPoint ptOffset(DragOffset.cx, DragOffset.cy);
    if (pPort)
        ptOffset = pPort->GetLinkPoint() - pLink->GetPointAt(nIndex);
    CFOSizePortAction* pAction = new CFOSizePortAction(m_pCurrentModel, pLink, nIndex, ptOffset);
    pAction->SetOldPort(nIndex == 0 ? pLink->GetFromPort() : pLink->GetToPort());
    pAction->SetNewPort(pPort);
    HaRunAction(m_pCurrentModel, pAction);
}

CFOScaleExtendAction* CFOPCanvasCore::DoResizeCurrentShapeAction(double dScaleX, double dScaleY,
                                                                 FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    NormalScaleValue(dScaleX, dScaleY);
    if (!EditSpotShape || !m_pCurrentModel)
        return nullptr;
    return HaRunAction(m_pCurrentModel,
                       new CFOScaleExtendAction(m_pCurrentModel, EditSpotShape, dScaleX, dScaleY, nHandle));
}

CFONewScaleAction* CFOPCanvasCore::DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                          FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    // The list scales as one body about the selection's box.
    CRect rcBox = GetTotalSelectSnapRect();
    rcBox.NormalizeRect();
    return HaRunAction(m_pCurrentModel,
                       new CFONewScaleAction(m_pCurrentModel, *pList, dScaleX, dScaleY, rcBox, nHandle));
}
