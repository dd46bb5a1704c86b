// Least bodies of the services the anchor, rotation and template drags
// call, until the parts of the canvas that own them complete them in place:
// the shapes a rotation may turn and the two rotate actions, and the drop
// link (not made yet).
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "model/FORotateScaleActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"

namespace {

template <class T> T* RunAction(CFODataModel* pModel, T* pAction)
{
    if (pModel->Do(pAction, TRUE))
        return pAction;
    delete pAction;
    return nullptr;
}

} // namespace

void CFOPCanvasCore::GetRotatingShapes(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsRotateProtect() && !p->IsLock())
            pList->AddTail(p);
    }
}

void CFOPCanvasCore::DoAddSingleDropShape(CPoint point, CFODrawShape* pShape, const int& bInsert) {}

