#include "control/CFOScriptView.h"

#include "control/FOPAutoLinkQuery.h"
#include "model/CFODataModel.h"

long CFOScriptView::GetPortsShapePortShapeAt(CFODrawShape* pShape, int nIndex)
{
    return FOPAutoLinkQuery::PortOfShapeAt(pShape, nIndex);
}

long CFOScriptView::GetPortLinkShapeAt(CFODrawShape* pPort, int nIndex)
{
    return FOPAutoLinkQuery::LinkOfPortAt(pPort, nIndex);
}

long CFOScriptView::GetCompositeShapeAt(CFODrawShape* pShape, int nIndex)
{
    return FOPAutoLinkQuery::ChildOfCompositeAt(pShape, nIndex);
}

void CFOScriptView::ShowPort(const BOOL& bShow)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    pModel->ShowPort(bShow);
    InvalidateRectExtend(pModel->GetAllVisibleObjBoundRect());
}
