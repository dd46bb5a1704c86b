// Least body of the point deletion of path-edited shapes, until the
// editing commands complete it in place: one remove-spot action.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"

void CFOPCanvasCore::BegDeleteObjPoint(CFODrawShape* pShape, int nIndex)
{
    if (!pShape || !m_pCurrentModel)
        return;
    CFORemoveSpotAction* pAction = new CFORemoveSpotAction(m_pCurrentModel, pShape);
    pAction->SetSpotIndex(nIndex);
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}
