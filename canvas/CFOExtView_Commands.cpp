// The extended view's find commands, the switch between the document and
// its background, and the polygon point kinds.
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

} // namespace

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
