// The builders and services the edit, view and arrange commands call, in
// their plainest sound form until the parts of the canvas that own them
// complete them in place: align and same size against the selection's main
// shape, spacing and centring of the movable non-link shapes, drawing-order
// changes as one step of position changes, and the smoothness of marked
// path points as one geometry step.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAlignActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOSizeActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

void Align(CFOPCanvasCore& c, CFOAlignAction::AlignFlag nKind)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel || !pModel->IsDesignMode())
        return;
    CFOCanvasShapeList list;
    c.GetMovingShapes(&list);
    CFODrawShape* pMain = c.DoGetAnchorShape();
    if (list.GetCount() < 2 || !pMain)
        return;
    CFOAlignAction* pAction = new CFOAlignAction(pModel);
    pAction->SetAlignType(nKind);
    pAction->AddShapes(list);
    pAction->SetMainShape(pMain);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

void SameSize(CFOPCanvasCore& c, CFOSizeAction::SizementFlag nKind)
{
    CFODataModel* pModel = c.GetCurrentModel();
    CFODrawShape* pMain = c.DoGetAnchorShape();
    if (!pModel || !pMain || !pModel->IsDesignMode())
        return;
    CFOCanvasShapeList list;
    c.GetResizingShapes(&list);
    if (list.GetCount() < 2)
        return;
    CFOSizeAction* pAction = new CFOSizeAction(pModel);
    pAction->SetMainShape(pMain);
    pAction->SetSizeType(nKind);
    pAction->AddShapes(list);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

void NonLinkMovingShapes(CFOPCanvasCore& c, CFOCanvasShapeList& out)
{
    CFOCanvasShapeList list;
    c.GetMovingShapes(&list);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (p && !dynamic_cast<CFOLinkShape*>(p))
            out.AddTail(p);
    }
}

void Space(CFOPCanvasCore& c, CFOSpacingAction::SpacingFlag nKind)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel)
        return;
    CFOCanvasShapeList list;
    NonLinkMovingShapes(c, list);
    if (list.GetCount() < 3)
        return;
    CFOSpacingAction* pAction = new CFOSpacingAction(pModel);
    pAction->SetSpacingType(nKind);
    pAction->AddShapes(list);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

void CentreIn(CFOPCanvasCore& c, const CRect& rcArea, BOOL bHorz)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (!pModel)
        return;
    CFOCanvasShapeList list;
    NonLinkMovingShapes(c, list);
    if (list.IsEmpty())
        return;
    CRect rc(LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CRect r = list.GetNext(pos)->GetSnapRect();
        rc.left = std::min(rc.left, r.left);
        rc.top = std::min(rc.top, r.top);
        rc.right = std::max(rc.right, r.right);
        rc.bottom = std::max(rc.bottom, r.bottom);
    }
    const CSize offset = bHorz ? CSize((rcArea.left + (rcArea.right - rcArea.left) / 2) -
                                           (rc.left + (rc.right - rc.left) / 2),
                                       0)
                               : CSize(0, (rcArea.top + (rcArea.bottom - rcArea.top) / 2) -
                                              (rc.top + (rc.bottom - rc.top) / 2));
    CFOMoveCompsAction* pAction = new CFOMoveCompsAction(pModel, list, offset);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// Vertex flag of a path point and the smoothness the canvas reports.
fopPathSmoothType SmoothOfFlag(int nFlag)
{
    switch (nFlag) {
    case FOP_POLY_NORMAL: return fopPathSmoothAngular;
    case FOP_POLY_SMOOTH: return fopPathSmoothAsymmetric;
    case FOP_POLY_SYMMETRIC: return fopPathSmoothSymmetric;
    default: return fopPathSmoothNone;
    }
}

} // namespace

void CFOPCanvasCore::DoAlignLeftAction()
{
    Align(*this, CFOAlignAction::AlignLeft);
}

void CFOPCanvasCore::DoAlignRightAction()
{
    Align(*this, CFOAlignAction::AlignRight);
}

void CFOPCanvasCore::DoAlignTopAction()
{
    Align(*this, CFOAlignAction::AlignTop);
}

void CFOPCanvasCore::DoAlignBottomAction()
{
    Align(*this, CFOAlignAction::AlignBottom);
}

void CFOPCanvasCore::DoAlignVertcenterAction()
{
    Align(*this, CFOAlignAction::AlignMiddle);
}

void CFOPCanvasCore::DoAlignHorcenterAction()
{
    Align(*this, CFOAlignAction::AlignCenter);
}

void CFOPCanvasCore::DoSizeHorAction()
{
    SameSize(*this, CFOSizeAction::SizeWidth);
}

void CFOPCanvasCore::DoSizeVerAction()
{
    SameSize(*this, CFOSizeAction::SizeHeight);
}

void CFOPCanvasCore::DoSizeAllAction()
{
    SameSize(*this, CFOSizeAction::SizeBoth);
}

void CFOPCanvasCore::DoSpaceHorAction()
{
    Space(*this, CFOSpacingAction::SpacingAcross);
}

void CFOPCanvasCore::DoSpaceVerAction()
{
    Space(*this, CFOSpacingAction::SpacingDown);
}

void CFOPCanvasCore::DoInViewHorizAction(CRect& rcArea)
{
    CentreIn(*this, rcArea, TRUE);
}

void CFOPCanvasCore::DoInViewVertAction(CRect& rcArea)
{
    CentreIn(*this, rcArea, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoLayerProp(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && !m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::DoShowCustomPropDlg(CFODrawShape*) {}

fopPathSmoothType CFOPCanvasCore::GetSmoothFlag()
{
    CFOPMark* pMark = m_listPathMarks.GetMarkCount() > 0 ? m_listPathMarks.GetMark(0) : nullptr;
    if (!pMark || !pMark->GetObj() || pMark->GetVectorIndex() < 0)
        return fopPathSmoothNone;
    return SmoothOfFlag(pMark->GetObj()->GetSmoothFlag(pMark->m_nPolyAll, pMark->m_nPointAll));
}

void CFOPCanvasCore::SetSmoothFlag(const fopPathSmoothType& nType)
{
    FOPSimplePolyFlags nFlag;
    switch (nType) {
    case fopPathSmoothAngular: nFlag = FOP_POLY_NORMAL; break;
    case fopPathSmoothAsymmetric: nFlag = FOP_POLY_SMOOTH; break;
    case fopPathSmoothSymmetric: nFlag = FOP_POLY_SYMMETRIC; break;
    default: return;
    }
    // The path of the first mark; marks of another path are left alone.
    CFOPMark* pFirst = m_listPathMarks.GetMarkCount() > 0 ? m_listPathMarks.GetMark(0) : nullptr;
    CFOPathShape* pPath = pFirst ? pFirst->GetObj() : nullptr;
    if (!pPath || !m_pCurrentModel)
        return;
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
        CFOPMark* pMark = m_listPathMarks.GetMark(i);
        if (pMark && pMark->GetObj() == pPath && pMark->GetVectorIndex() >= 0)
            pPath->ReSetSmooth(pMark->m_nPolyAll, pMark->m_nPointAll, nFlag);
    }
    pAction->m_pNewGeoData = pPath->GetGeoData();
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}
