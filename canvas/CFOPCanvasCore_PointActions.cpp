// Undoable point, anchor and handle changes of the shape whose point or
// handle was pressed (EditSpotShape), and the link option test of the link
// end drags. The model's history owns an action only when it executed it; a
// refused one is deleted here and the builder answers null.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOPNewPathShape.h"

namespace {

// Runs the action; null and the action deleted when the history refused it.
CFOAction* RunOrDelete(CFODataModel* pModel, CFOAction* pAction)
{
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

template <class T> CFOAction* RunAnchorAction(CFODataModel* pModel, CFODrawShape* pShape, const CPoint& pt)
{
    if (!pShape || !pModel)
        return nullptr;
    return RunOrDelete(pModel, new T(pModel, pShape, pt));
}

} // namespace

CFOAction* CFOPCanvasCore::DoSizeAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeExtAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveExtAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeThirdAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveThirdAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeFourAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveFourAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeFiveAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveFiveAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeTextAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveTextAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeCenterAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveCenterAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeUserAnchorAction(const int& nIndex, CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel)
        return nullptr;
    return RunOrDelete(m_pCurrentModel, new CFOMoveUserAnchorAction(m_pCurrentModel, EditSpotShape, nIndex, ptOffset));
}

CFOAction* CFOPCanvasCore::DoSizeVisioHandleAction(CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel || SpotDragIndex < 21 || SpotDragIndex >= 29)
        return nullptr;
    return RunOrDelete(m_pCurrentModel,
                       new CFOMoveVisioHandleAction(m_pCurrentModel, EditSpotShape, ptOffset, SpotDragIndex));
}

CFOAction* CFOPCanvasCore::DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt)
{
    // New paths change through their sub-path actions instead.
    if (!EditSpotShape || !pShape || !m_pCurrentModel || dynamic_cast<CFOPNewPathShape*>(EditSpotShape))
        return nullptr;
    CFOAddSpotAction* pAction = new CFOAddSpotAction(m_pCurrentModel, pShape);
    pAction->SetSpotIndex(nIndex);
    pAction->SetSpotPoint(pt);
    CFOAction* pDone = RunOrDelete(m_pCurrentModel, pAction);
    m_listSpotHandles.Clear();
    pShape->GetPointSpotLocation(m_listSpotHandles);
    return pDone;
}

CFOAction* CFOPCanvasCore::DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex)
{
    if (!EditSpotShape || !pShape || !m_pCurrentModel)
        return nullptr;
    CFOAction* pDone = nullptr;
    if (CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(EditSpotShape)) {
        DoRemovePathShapeSpotAction(pPath, nIndex);
    } else if (BePathShape(pShape)) {
        BegDeleteObjPoint(pShape, nIndex);
    } else {
        CFORemoveSpotAction* pAction = new CFORemoveSpotAction(m_pCurrentModel, pShape);
        pAction->SetSpotIndex(nIndex);
        pDone = RunOrDelete(m_pCurrentModel, pAction);
    }
    m_listSpotHandles.Clear();
    pShape->GetPointSpotLocation(m_listSpotHandles);
    return pDone;
}

int CFOPCanvasCore::IsOnlyOneLink(CFOPortShape* pA, CFOPortShape* pB)
{
    if (!pA || !pB)
        return 0;
    // The link-on-link switch is kept in both option stores.
    return (gfxData.m_bSingleLink || gfxShapeData.m_bLinkOnLink) ? 1 : 0;
}
