// Align, same size, even spacing and centring in the form, each one undo
// action built from the selection, and the walk through the zoom history.
#include "canvas/CFOPCanvasCore.h"

#include <vector>

#include "model/CFODataModel.h"
#include "model/FOAlignActions.h"
#include "model/FOMoveActions.h"
#include "model/FOSizeActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

template <class Action> void AlignRun(CFODataModel* pModel, Action* pAction)
{
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// The non-link shapes of the list, in order.
void AlignWithoutLinks(const CFOCanvasShapeList& in, CFOCanvasShapeList& out)
{
    for (POSITION pos = in.GetHeadPosition(); pos;) {
        CFODrawShape* p = in.GetNext(pos);
        if (p && !dynamic_cast<CFOLinkShape*>(p))
            out.AddTail(p);
    }
}

CRect AlignSnap(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

void AlignShapes(CFOPCanvasCore& c, CFOAlignAction::AlignFlag nKind, FOPHorzAlign nHorz, FOPVertAlign nVert,
           BOOL bNeedsMain)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel)
        return;
    CFODrawShape* pMain = bNeedsMain || c.IsEnableAnchor() ? c.DoGetAnchorShape() : nullptr;
    if (bNeedsMain && !pMain)
        return;
    CFOCanvasShapeList list;
    c.GetMovingShapes(&list);
    if (list.GetCount() < 2 || !pModel->IsDesignMode())
        return;
    if (!c.IsEnableAnchor()) {
        c.AlignMarkedObjectsWithoutMain(nHorz, nVert, 0);
        return;
    }
    if (!pMain)
        return;
    CFOAlignAction* pAction = new CFOAlignAction(pModel);
    pAction->SetAlignType(nKind);
    pAction->AddShapes(list);
    pAction->SetMainShape(pMain);
    AlignRun(pModel, pAction);
}

void AlignSameSize(CFOPCanvasCore& c, CFOSizeAction::SizementFlag nKind)
{
    CFODataModel* pModel = c.GetCurrentModel();
    CFODrawShape* pMain = pModel ? c.DoGetAnchorShape() : nullptr;
    if (!pMain)
        return;
    CFOCanvasShapeList list;
    c.GetResizingShapes(&list);
    if (list.GetCount() < 2 || !pModel->IsDesignMode())
        return;
    CFOSizeAction* pAction = new CFOSizeAction(pModel);
    pAction->SetMainShape(pMain);
    pAction->SetSizeType(nKind);
    pAction->AddShapes(list);
    AlignRun(pModel, pAction);
}

void AlignSpace(CFOPCanvasCore& c, CFOSpacingAction::SpacingFlag nKind)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel)
        return;
    CFOCanvasShapeList list, shapes;
    c.GetMovingShapes(&list);
    if (list.GetCount() < 3)
        return;
    AlignWithoutLinks(list, shapes);
    if (shapes.GetCount() < 3)
        return;
    CFOSpacingAction* pAction = new CFOSpacingAction(pModel);
    pAction->SetSpacingType(nKind);
    pAction->AddShapes(shapes);
    AlignRun(pModel, pAction);
}

// Moves the selection so that its extent is centred in the area along x
// (bHorz) or y.
void AlignCentreIn(CFOPCanvasCore& c, const CRect& rcArea, BOOL bHorz)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel)
        return;
    CFOCanvasShapeList list, shapes;
    c.GetMovingShapes(&list);
    AlignWithoutLinks(list, shapes);
    if (shapes.IsEmpty())
        return;
    // By the far edge, a bubble sort that swaps only on a greater edge.
    std::vector<CFODrawShape*> order;
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        order.push_back(shapes.GetNext(pos));
    auto farEdge = [bHorz](CFODrawShape* p) {
        const CRect r = AlignSnap(p);
        return bHorz ? r.right : r.bottom;
    };
    for (size_t n = order.size(); n > 1; n--)
        for (size_t i = 0; i + 1 < n; i++)
            if (farEdge(order[i]) > farEdge(order[i + 1]))
                std::swap(order[i], order[i + 1]);
    const CRect rcFirst = AlignSnap(order.front());
    const long nFrom = bHorz ? rcFirst.left : rcFirst.top;
    const long nTo = farEdge(order.back());
    const long nCentre = nFrom + (nTo - nFrom) / 2;
    const long nAreaFrom = bHorz ? rcArea.left : rcArea.top;
    const long nAreaTo = bHorz ? rcArea.right : rcArea.bottom;
    const long d = nAreaFrom + (nAreaTo - nAreaFrom) / 2 - nCentre;
    CFOCanvasShapeList ordered;
    for (CFODrawShape* p : order)
        ordered.AddTail(p);
    AlignRun(pModel, new CFOMoveCompsAction(pModel, ordered, bHorz ? CSize(d, 0) : CSize(0, d)));
}

// Shows a zoom of the history: its factors about its centre.
void AlignShowZoom(CFOPCanvasCore& c, double dZoomX, double dZoomY, const CPoint& ptCenter)
{
    c.SetCurrentZoomMode(1);
    c.FinishAllBox(0, CPoint(0, 0));
    c.m_dZoomXScale = dZoomX;
    c.m_dZoomYScale = dZoomY;
    c.DoUpdateRulerPosition();
    c.MappingChanged = 1;
    c.SetLogCenter(ptCenter);
}

} // namespace

void CFOPCanvasCore::DoAlignLeftAction()
{
    AlignShapes(*this, CFOAlignAction::AlignLeft, FOPHorzAlignLeft, FOPVertAlignNone, FALSE);
}

void CFOPCanvasCore::DoAlignRightAction()
{
    AlignShapes(*this, CFOAlignAction::AlignRight, FOPHorzAlignRight, FOPVertAlignNone, FALSE);
}

void CFOPCanvasCore::DoAlignTopAction()
{
    AlignShapes(*this, CFOAlignAction::AlignTop, FOPHorzAlignNone, FOPVertAlignTop, FALSE);
}

void CFOPCanvasCore::DoAlignBottomAction()
{
    AlignShapes(*this, CFOAlignAction::AlignBottom, FOPHorzAlignNone, FOPVertAlignBottom, FALSE);
}

void CFOPCanvasCore::DoAlignVertcenterAction()
{
    AlignShapes(*this, CFOAlignAction::AlignMiddle, FOPHorzAlignNone, FOPVertAlignCenter, TRUE);
}

void CFOPCanvasCore::DoAlignHorcenterAction()
{
    AlignShapes(*this, CFOAlignAction::AlignCenter, FOPHorzAlignCenter, FOPVertAlignNone, TRUE);
}

void CFOPCanvasCore::DoSizeHorAction()
{
    AlignSameSize(*this, CFOSizeAction::SizeWidth);
}

void CFOPCanvasCore::DoSizeVerAction()
{
    AlignSameSize(*this, CFOSizeAction::SizeHeight);
}

void CFOPCanvasCore::DoSizeAllAction()
{
    AlignSameSize(*this, CFOSizeAction::SizeBoth);
}

void CFOPCanvasCore::DoSpaceHorAction()
{
    AlignSpace(*this, CFOSpacingAction::SpacingAcross);
}

void CFOPCanvasCore::DoSpaceVerAction()
{
    AlignSpace(*this, CFOSpacingAction::SpacingDown);
}

void CFOPCanvasCore::DoInViewHorizAction(CRect& rcArea)
{
    AlignCentreIn(*this, rcArea, TRUE);
}

void CFOPCanvasCore::DoInViewVertAction(CRect& rcArea)
{
    AlignCentreIn(*this, rcArea, FALSE);
}

void CFOPCanvasCore::ZoomPrev()
{
    if (!m_pZoomList->IsPreviousPossible())
        return;
    const FO_ZOOM_VALUE v = m_pZoomList->GetPreviousZoomRect();
    AlignShowZoom(*this, v.dXScale, v.dYScale, v.ptCenter);
}

void CFOPCanvasCore::ZoomNext()
{
    if (!m_pZoomList->IsNextPossible())
        return;
    const FO_ZOOM_VALUE v = m_pZoomList->GetNextZoomRect();
    AlignShowZoom(*this, v.dXScale, v.dYScale, v.ptCenter);
}

void CFOPCanvasCore::ZoomTo(const double& dZoomX, const double& dZoomY, const FOPPoint& ptCenter)
{
    m_pZoomList->GetNextZoomRect();
    AlignShowZoom(*this, dZoomX, dZoomY, CPoint(ptCenter.x, ptCenter.y));
}
