// Commands that change how lines and paths are joined: closing an open
// shape (or the picked sub-path of a path being point-edited), connecting
// lines into one path, breaking paths into their segments, and arming the
// break-center link tool. The replacing itself is CFOPCanvasCore_Convert.cpp's.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

const int kBreakCenterLinkType = 209;

BOOL CcIsDesign(CFOPCanvasCore& canvas)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

// The picked segment's path when it is the one selected shape, else null.
CFOPNewPathShape* PickedPathOf(CFOPCanvasCore& c, FOPathSegment* pSeg)
{
    CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(pSeg->GetPath());
    return pPath && pPath == c.m_listSelectShapes.GetHead() ? pPath : nullptr;
}

// More than one shape selected, every one of them connectable.
BOOL CanConnectSelection(CFOPCanvasCore& c)
{
    if (c.m_listSelectShapes.GetCount() < 2)
        return FALSE;
    for (POSITION pos = c.m_listSelectShapes.GetHeadPosition(); pos;)
        if (!c.IsCurrentShapeCanBeConnect(c.m_listSelectShapes.GetNext(pos)))
            return FALSE;
    return TRUE;
}

CFOLinkShape* NewBreakCenterLink()
{
    return new CFOPBreakCenterLinkShape;
}

} // namespace

int CFOPCanvasCore::IsCurrentShapeCanBeConnect(CFODrawShape* pShape)
{
    if (!pShape)
        return 0;
    if (BeLineShape(pShape) || BeArcShape(pShape) || BeArc2Shape(pShape) || BeBezierLineShape(pShape) ||
        BeFreeLineShape(pShape))
        return 1;
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    return pPath && pPath->IsLine() ? 1 : 0;
}

// ---- Close

void CFOPCanvasCore::OnFOPFoCloseshape()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() != 1)
        return;
    FOPathSegment* pSeg = static_cast<FOPathSegment*>(HitPathSegment);
    if (!pSeg) {
        CloseShape(m_listSelectShapes.GetHead());
        return;
    }
    CFOPNewPathShape* pPath = PickedPathOf(*this, pSeg);
    CFODataModel* pModel = m_pCurrentModel;
    if (!pPath || !pModel)
        return;
    const FOPathPointIndex at = pPath->GetPathPointIndex(pSeg->GetSecond());
    if (at.first < 0 || pPath->IsSubPathClosed(at.first))
        return;
    CFONewGeoAction* pAction = new CFONewGeoAction(pModel, pPath, at.first);
    pPath->ClostSubPath(at);
    pAction->m_pNewSubPath = pPath->SubPath(at.first)->Copy();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

void CFOPCanvasCore::OnFOPUpdateFoCloseshape(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (m_listSelectShapes.GetCount() != 1) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (FOPathSegment* pSeg = static_cast<FOPathSegment*>(HitPathSegment)) {
        CFOPNewPathShape* pPath = PickedPathOf(*this, pSeg);
        const FOPathPointIndex at = pPath ? pPath->GetPathPointIndex(pSeg->GetSecond()) : FOPathPointIndex();
        pCmdUI->Enable(at.first >= 0 && !pPath->IsSubPathClosed(at.first));
        return;
    }
    pCmdUI->Enable(CcIsDesign(*this) && !m_listSelectShapes.IsAllClosed());
}

// ---- Connect and break

void CFOPCanvasCore::OnFOPFoConnectLines()
{
    RestoreActionState(0);
    if (CanConnectSelection(*this))
        CombineShapesTo(m_listSelectShapes, 1);
}

void CFOPCanvasCore::OnFOPUpdateFoConnectLines(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(CcIsDesign(*this) && CanConnectSelection(*this));
}

void CFOPCanvasCore::OnFOPFoBreakLines()
{
    RestoreActionState(0);
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (BeShapeCanDismantle(pShape, 1))
            list.AddTail(pShape);
    }
    if (!list.IsEmpty())
        DismantleShapes(list, 1);
}

void CFOPCanvasCore::OnFOPUpdateFoBreakLines(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(CcIsDesign(*this) && m_listSelectShapes.CanBeBreak());
}

// ---- The break-center link tool

void CFOPCanvasCore::OnFOPFoLinkBreakCenter()
{
    ArmLinkTool(kBreakCenterLinkType, kBreakCenterLinkType, 0, NewBreakCenterLink);
}

void CFOPCanvasCore::OnFOPUpdateFoLinkBreakCenter(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!CcIsDesign(*this)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(gfxData.m_nCurrentLinkType == kBreakCenterLinkType && gfxData.m_nLinkArrowKind == 0 ? 1 : 0);
}
