// Least body of the canvas drop target (canvas/CFODropTarget.h) until the
// drag and drop commands build it.
#include "canvas/CFODropTarget.h"

#include "canvas/CFOPCanvasCore.h"

IMPLEMENT_DYNAMIC(CFODropTarget, COleDropTarget)

int CFODropTarget::Register(CFOPCanvasCore* pCanvas)
{
    if (!pCanvas || !pCanvas->CanvasWnd())
        return FALSE;
    m_pCanvas = pCanvas;
    return COleDropTarget::Register(pCanvas->CanvasWnd());
}
