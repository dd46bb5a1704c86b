// Putting shapes directly in front of or behind another, in the least form
// the order commands need until they are built: each listed shape is moved
// next to the target by one change of its position, all of them one step
// of the history.
#include <algorithm>
#include <vector>

#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOOrderActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

namespace {

// The model's shapes in drawing order, bottom first.
std::vector<CFODrawShape*> DrawingOrder(CFODataModel& model)
{
    std::vector<CFODrawShape*> order;
    CFODrawShapeSet* pSet = model.GetFormObjects();
    for (long i = 0; pSet && i < pSet->GetCount(); i++)
        order.push_back(dynamic_cast<CFODrawShape*>(pSet->GetAt(i)));
    return order;
}

// The listed shapes moved next to the target, above it (bInfront) or
// below it, keeping their relative order; each move is one change of a
// shape's position, run as one step of the history.
void PlaceShapesNextTo(CFODataModel* pModel, CFOCanvasShapeList& list, CFODrawShape* pTarget, BOOL bInfront,
                       const char* pszText, UINT nActionType)
{
    if (!pModel || !pTarget)
        return;
    std::vector<CFODrawShape*> order = DrawingOrder(*pModel);
    auto indexOf = [&order](CFODrawShape* p) {
        return long(std::find(order.begin(), order.end(), p) - order.begin());
    };
    if (indexOf(pTarget) >= long(order.size()))
        return;
    std::vector<CFODrawShape*> moving;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (p && p != pTarget && indexOf(p) < long(order.size()) &&
            std::find(moving.begin(), moving.end(), p) == moving.end())
            moving.push_back(p);
    }
    std::sort(moving.begin(), moving.end(),
              [&indexOf](CFODrawShape* a, CFODrawShape* b) { return indexOf(a) < indexOf(b); });
    if (moving.empty())
        return;

    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    pMacro->EnablePrepare();
    pMacro->SetActionDescription(pszText);
    pMacro->SetActionType(nActionType);
    CFODrawShape* pAfter = pTarget;
    for (CFODrawShape* p : moving) {
        const long nOld = indexOf(p);
        order.erase(order.begin() + nOld);
        // In front: above the target and those already placed; behind:
        // directly below the target, so the moved shapes keep their order.
        const long nNew = bInfront ? indexOf(pAfter) + 1 : indexOf(pTarget);
        order.insert(order.begin() + nNew, p);
        pAfter = p;
        if (nNew == nOld)
            continue;
        CFOChangeOrdNum* pChange = new CFOChangeOrdNum(pModel, p);
        pChange->SetOldOrderType(nOld);
        pChange->SetNewOrderType(nNew);
        pMacro->AddAction(pChange);
    }
    if (pMacro->GetActionCount() == 0 || !pModel->Do(pMacro, TRUE))
        delete pMacro;
}

} // namespace

void CFOPCanvasCore::PutShapesInfrontShape(CFOCanvasShapeList& list, CFODrawShape* pTarget)
{
    PlaceShapesNextTo(m_pCurrentModel, list, pTarget, TRUE, "Move to infront of object", 4012);
}

void CFOPCanvasCore::PutShapesBehindShape(CFOCanvasShapeList& list, CFODrawShape* pTarget)
{
    PlaceShapesNextTo(m_pCurrentModel, list, pTarget, FALSE, "Move to behind of object", 4011);
}
