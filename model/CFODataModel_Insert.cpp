// The undoable insertion of a new shape, and a shape's passage through the
// add and remove path.
#include "model/CFODataModel.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/FOAddRemoveActions.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

// The first shape of the set that is of class T, or null.
template <class T> T* FirstOf(CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); i++)
        if (T* p = dynamic_cast<T*>(shapes.GetAt(i)))
            return p;
    return nullptr;
}

} // namespace

void CFODataModel::InsertShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (!pShape->IsTabOrderProtect())
        pShape->SetTabOrder(GetUniqueTabOrder());
    CFOObserver* pObserver = GetFirstObserver();
    pShape->SetModel(this);
    pShape->SetParentWnd(dynamic_cast<CFOPCanvasCore*>(pObserver));

    CFOBaseAction* pAction = nullptr;
    if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape)) {
        CFODrawPortsShape* pOwner = nullptr;
        if (gfxData.m_bAutoContainer) {
            CRect rc = pShape->GetSimpleDrawRect();
            rc.InflateRect(20, 20);
            CFODrawShapeSet found;
            ShapesOutRect(&found, rc);
            pOwner = FirstOf<CFODrawPortsShape>(found);
        }
        CFOAddPortAction* pAdd = new CFOAddPortAction(this, pPort);
        if (pOwner) {
            pShape->SetMainShape(pOwner);
            pAdd->SetCompShape(pOwner);
        }
        pAction = pAdd;
    } else {
        CFOPSubGraphShape* pContainer = nullptr;
        if (gfxData.m_bAutoContainer) {
            // The sub-graph the shape is dropped into holds its whole
            // rectangle; one lying inside the new shape is no container.
            const FOPRect rc = pShape->GetSimpleDrawRect();
            CFODrawShapeSet found;
            ShapesOutRect(&found, rc);
            for (long i = 0; i < found.GetCount() && !pContainer; i++) {
                CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(found.GetAt(i));
                if (pSub && pSub != pShape && CFOBaseShape::ContainsRect(pSub->GetSnapRect(), rc))
                    pContainer = pSub;
            }
        }
        CFOAddCompAction* pAdd = new CFOAddCompAction(this, pShape);
        if (pContainer) {
            pShape->SetMainShape(pContainer);
            pAdd->SetCompShape(pContainer);
        }
        pAction = pAdd;
    }
    if (!Do(pAction, TRUE))
        delete pAction;
    SetModifiedFlag(TRUE);
}

int CFODataModel::AddEmptyShape(CFODrawShape* pShape)
{
    if (!pShape)
        return FALSE;
    // The caller's reference keeps the shape alive through the passage and
    // is given up last. The shape itself is taken out again, not whatever
    // ends the list when the addition failed.
    AddShape(pShape);
    RemoveShape(pShape);
    pShape->Release();
    return TRUE;
}
