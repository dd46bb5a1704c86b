// The extended view's find commands and the switch between the document
// and its background.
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
