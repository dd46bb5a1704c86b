// Least bodies of the services the anchor, rotation and template drags
// call, until the parts of the canvas that own them complete them in place:
// the shapes a rotation may turn and the two rotate actions, rotated
// copies of the selection, and the drop link (not made yet).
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

void CFOPCanvasCore::DoCloneRotateShapesList(const int& nAngle)
{
    if (!m_pCurrentModel || m_listSelectShapes.IsEmpty())
        return;
    // One copy turned about its own centre, several about their common box.
    double cx = 0.0, cy = 0.0;
    if (m_listSelectShapes.GetCount() == 1) {
        m_listSelectShapes.GetHead()->GetRotateCenter(cx, cy);
    } else {
        const CRect R = GetTotalSelectSnapRect();
        cx = (R.left + R.right) * 0.5;
        cy = (R.top + R.bottom) * 0.5;
    }
    CFOTypedShapeObList<CFODrawShape*> copies;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pCopy = m_listSelectShapes.GetNext(pos)->Copy();
        if (!pCopy)
            continue;
        pCopy->RotateShape(nAngle, cx, cy);
        copies.AddTail(pCopy);
    }
    if (copies.IsEmpty())
        return;
    CFOAddCompsAction* pAction = new CFOAddCompsAction(m_pCurrentModel, copies);
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}
