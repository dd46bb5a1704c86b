// The canvas members that the tools, the editing commands, the quick-action
// items, the pan window and the zoom rectangle complete, in their simplest
// sound form.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"




CFOPTableShape* CFOPCanvasCore::GetSelectTableShape()
{
    return nullptr;
}

FOXNewTableShape* CFOPCanvasCore::GetSelectNewTableShape()
{
    return nullptr;
}

void CFOPCanvasCore::GetEndZoomValue(const CRect& rc, double& fx, double& fy)
{
    fx = m_dZoomXScale;
    fy = m_dZoomYScale;
}

void CFOPCanvasCore::DoZoomRect(CRect rc)
{
    ZoomToRect(rc);
}
