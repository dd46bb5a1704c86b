// Services the handle drags share with the free transforms and the page
// sizing: handing shapes to the drag-tracking manager and the position of
// a frame handle.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"

void CFOPCanvasCore::DoTrackingShapes(const CFOCanvasShapeList& list)
{
    CFOCanvasShapeList copy;
    copy.AddTail(const_cast<CFOCanvasShapeList*>(&list));
    m_ShapeActorManager.SetShapes(&copy, m_pCurrentModel ? m_pCurrentModel->GetCompsCount() : 0);
}

CPoint CFOPCanvasCore::GetHitCursorPoint(CRect rc, int nHandle)
{
    rc.NormalizeRect();
    return CFODrawHelper::GetControlPoint(rc, nHandle);
}
