// The canvas members that the tools, the editing commands, the quick-action
// items, the pan window and the zoom rectangle complete, in their simplest
// sound form.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"





void CFOPCanvasCore::GetEndZoomValue(const CRect& rc, double& fx, double& fy)
{
    // The factors at which the rectangle fills the view, as a zoom to it
    // would set them; the current ones for an empty rectangle.
    fx = m_dZoomXScale;
    fy = m_dZoomYScale;
    const CSize logSize = GetLogSize();
    const long w = std::labs(long(rc.Width())), h = std::labs(long(rc.Height()));
    if (w < 1 || h < 1 || logSize.cx == 0 || logSize.cy == 0)
        return;
    double z = std::fabs(double(logSize.cx) * 100.0 / w);
    const double zy = std::fabs(double(logSize.cy) * 100.0 / h);
    if (zy < z)
        z = zy;
    if (z < m_dMinZoomScale)
        z = m_dMinZoomScale;
    if (z > m_dMaxZoomScale)
        z = m_dMaxZoomScale;
    fx = m_dZoomXScale * 100.0 / z;
    fy = m_dZoomYScale * 100.0 / z;
}

void CFOPCanvasCore::DoZoomRect(CRect rc)
{
    // The rectangle is logical; the zoom works on the window's pixels.
    DocToClient(rc);
    ZoomToRect(rc);
}
