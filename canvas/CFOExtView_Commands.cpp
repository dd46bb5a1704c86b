// The extended view's find commands, the switch between the document and
// its background, the path tools and the polygon point kinds.
#include "canvas/CFOExtView.h"

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "shapes/back/CFOBackShape.h"

namespace {

BOOL ExtViewEditingBack(CFODataModel* pModel)
{
    CFOBackShape* pBack = pModel ? pModel->GetBackDrawComp() : nullptr;
    return pBack && pBack->IsEditing();
}

// Both path tools draw type 360 in point-edit mode.
const int kExtViewPathDrawType = 360;

void ExtViewUpdatePathTool(CFOExtView& v, CCmdUI* pCmdUI, int nState)
{
    CFODataModel* pModel = v.GetCurrentModel();
    pCmdUI->Enable(pModel && pModel->IsDesignMode());
    pCmdUI->SetCheck(v.CurrentDrawType == kExtViewPathDrawType && v.ActionState == nState);
}

} // namespace

void CFOExtView::OnFoPathLine()
{
    ArmDrawingTool(94, kExtViewPathDrawType, 28346);
    m_bEditSpotMode = TRUE;
}

void CFOExtView::OnFoPathPolygon()
{
    ArmDrawingTool(97, kExtViewPathDrawType, 28342);
    m_bEditSpotMode = TRUE;
}

void CFOExtView::OnUpdateFoPathLine(CCmdUI* pCmdUI)
{
    ExtViewUpdatePathTool(*this, pCmdUI, 94);
}

void CFOExtView::OnUpdateFoPathPolygon(CCmdUI* pCmdUI)
{
    ExtViewUpdatePathTool(*this, pCmdUI, 97);
}

void CFOExtView::OnFoFind()
{
    DoFindReplace(TRUE);
}

void CFOExtView::OnFoFindReplace()
{
    DoFindReplace(FALSE);
}

void CFOExtView::OnFoNormalView()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EndEditingBack(TRUE);
}

void CFOExtView::OnUpdateFoNormalView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(!ExtViewEditingBack(GetCurrentModel()));
}

void CFOExtView::OnFoEditBackground()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EnterEditingBack();
}

void CFOExtView::OnUpdateFoEditBackground(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ExtViewEditingBack(GetCurrentModel()));
}

void CFOExtView::OnFoFreeform()
{
    EnableFreeFormDrawing(!IsFreeFormDrawing());
}

void CFOExtView::OnUpdateFoFreeform(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = GetCurrentModel();
    pCmdUI->Enable(pModel && pModel->IsDesignMode());
    pCmdUI->SetCheck(IsFreeFormDrawing() ? 1 : 0);
}

void CFOExtView::OnFoPolySymmetric()
{
    OnFOPFoPolySymmetric();
}

void CFOExtView::OnFoPolyAsymmetric()
{
    OnFOPFoPolyAsymmetric();
}

void CFOExtView::OnFoPolyAngular()
{
    OnFOPFoPolyAngular();
}

void CFOExtView::OnUpdateFoPolySymmetric(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolySymmetric(pCmdUI);
}

void CFOExtView::OnUpdateFoPolyAsymmetric(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolyAsymmetric(pCmdUI);
}

void CFOExtView::OnUpdateFoPolyAngular(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPolyAngular(pCmdUI);
}
