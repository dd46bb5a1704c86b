// The undoable commits of the anchor drags: one move-anchor action of the
// dragged shape per anchor kind, a user anchor by its number and a
// composite's stencil handle. The history owns an action it executed; a
// refused one is deleted here and null is returned.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "shapes/core/CFODrawShape.h"

namespace {

CFOAction* RunAction(CFODataModel* pModel, CFOAction* pAction)
{
    if (pModel->Do(pAction, TRUE))
        return pAction;
    delete pAction;
    return nullptr;
}

template <class T> CFOAction* RunAnchorAction(CFODataModel* pModel, CFODrawShape* pShape, const CPoint& ptOffset)
{
    if (!pShape || !pModel)
        return nullptr;
    return RunAction(pModel, new T(pModel, pShape, ptOffset));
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

CFOAction* CFOPCanvasCore::DoSizeCenterAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveCenterAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeTextAnchorAction(CPoint ptOffset)
{
    return RunAnchorAction<CFOMoveTextAnchorAction>(m_pCurrentModel, EditSpotShape, ptOffset);
}

CFOAction* CFOPCanvasCore::DoSizeUserAnchorAction(const int& nIndex, CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel)
        return nullptr;
    return RunAction(m_pCurrentModel, new CFOMoveUserAnchorAction(m_pCurrentModel, EditSpotShape, nIndex, ptOffset));
}

CFOAction* CFOPCanvasCore::DoSizeVisioHandleAction(CPoint ptOffset)
{
    if (!EditSpotShape || !m_pCurrentModel || SpotDragIndex < 21 || SpotDragIndex > 28)
        return nullptr;
    return RunAction(m_pCurrentModel,
                     new CFOMoveVisioHandleAction(m_pCurrentModel, EditSpotShape, ptOffset, SpotDragIndex));
}
