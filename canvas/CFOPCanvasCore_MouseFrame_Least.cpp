// The least frames of the mouse move and the release: plug-ins first, then
// the step of ActionState's family.
#include "canvas/CFOPCanvasCore.h"

int CFOPCanvasCore::OnFOPMouseMove(UINT nFlags, CPoint point)
{
    LastMovePoint = point;
    PluginMouseMove(nFlags, point);
    return TRUE;
}

int CFOPCanvasCore::OnFOPLButtonUp(UINT nFlags, CPoint point)
{
    return TRUE;
}
