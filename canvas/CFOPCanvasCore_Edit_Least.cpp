// Least bodies of editing services the frame drags use, until the editing
// commands complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOHitExpandActions.h"
#include "shapes/special/CFOPSubGraphShape.h"

CPoint CFOPCanvasCore::FindCloseGridPoint(CPoint ptLog)
{
    CFODataModel* pModel = m_pCurrentModel;
    const CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!pForm || !pForm->IsSnapToGrid())
        return ptLog;
    const int gx = pModel->GetGridX(), gy = pModel->GetGridY();
    // Halves go away from zero, so the grid is the same on both sides.
    auto snap = [](long v, int g) { return g > 0 ? long(std::lround(double(v) / g) * g) : v; };
    return CPoint(snap(ptLog.x, gx), snap(ptLog.y, gy));
}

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
