#include "control/CMapvexView.h"

#include "control/FOPAutoLinkQuery.h"
#include "model/CFODataModel.h"

long CMapvexView::GetPortsShapePortShapeAt(CFODrawShape* pShape, int nIndex)
{
    return FOPAutoLinkQuery::PortOfShapeAt(pShape, nIndex);
}

long CMapvexView::GetPortLinkShapeAt(CFODrawShape* pPort, int nIndex)
{
    return FOPAutoLinkQuery::LinkOfPortAt(pPort, nIndex);
}

long CMapvexView::GetCompositeShapeAt(CFODrawShape* pShape, int nIndex)
{
    return FOPAutoLinkQuery::ChildOfCompositeAt(pShape, nIndex);
}

void CMapvexView::ShowPort(const BOOL& bShow)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    pModel->ShowPort(bShow);
    // Every shape of the model is brought up to date in place.
    UpdateShapes(pModel->GetShapes(), CPoint(0, 0));
}
