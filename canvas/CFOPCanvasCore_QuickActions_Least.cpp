// Least bodies of the editing commands, the mouse-move handling and the
// track contexts that the quick actions, the keys and the guide feedback
// call, until the parts of the canvas that own them complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/core/CFODrawShape.h"

#include <algorithm>

void CFOPCanvasCore::DoCloneMoveShapesList(const CPoint& ptOffset)
{
    if (!m_pCurrentModel || m_listSelectShapes.IsEmpty())
        return;
    CFOTypedShapeObList<CFODrawShape*> copies;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pCopy = m_listSelectShapes.GetNext(pos)->Copy();
        if (!pCopy)
            continue;
        pCopy->OffsetAllPoints(ptOffset);
        copies.AddTail(pCopy);
    }
    if (copies.IsEmpty())
        return;
    CFOAddCompsAction* pAction = new CFOAddCompsAction(m_pCurrentModel, copies);
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}

void CFOPCanvasCore::OnFOPFoLineProperties() {}
void CFOPCanvasCore::OnFOPFoFillProperties() {}
void CFOPCanvasCore::OnFOPFoTextProperties() {}
void CFOPCanvasCore::OnFOProtProperties() {}
void CFOPCanvasCore::OnFOPFopPortProp() {}
void CFOPCanvasCore::OnFOPFoKeyProperties() {}


void CFOPCanvasCore::GetMinMaxValue(CSize& szHorz, CSize& szVert)
{
    const CRect rc = GetLogBounds();
    const long dx = long(400 * m_dZoomXScale), dy = long(400 * m_dZoomYScale);
    szHorz = CSize(std::min(rc.left, rc.right) - dx, std::max(rc.left, rc.right) + dx);
    szVert = CSize(std::min(rc.top, rc.bottom) - dy, std::max(rc.top, rc.bottom) + dy);
}
