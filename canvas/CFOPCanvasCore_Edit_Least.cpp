// Least bodies of editing services the frame drags use, until the editing
// commands complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOHitExpandActions.h"
#include "shapes/special/CFOPSubGraphShape.h"

void CFOPCanvasCore::DoExpandOrCollectShape(CFOPSubGraphShape* pGraph, UINT nFlags)
{
    if (!pGraph || !m_pCurrentModel)
        return;
    // Ctrl expands or collects every nested sub-graph too.
    const BOOL bAll = (nFlags & MK_CONTROL) != 0;
    CFOAction* pAction = nullptr;
    if (pGraph->GetExpand())
        pAction = bAll ? static_cast<CFOAction*>(new CFOPHitCollectAllAction(m_pCurrentModel, pGraph))
                       : new CFOPHitCollectAction(m_pCurrentModel, pGraph);
    else
        pAction = bAll ? static_cast<CFOAction*>(new CFOPHitExpandAllAction(m_pCurrentModel, pGraph))
                       : new CFOPHitExpandAction(m_pCurrentModel, pGraph);
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}
