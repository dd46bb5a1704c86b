// FOPRect edges drawn through the renderer.
#include "geometry/FOPRect.h"

#include "render/CFOPVisualProxy.h"

void FOPRect::Draw(CDC* pDC) const
{
    CFOPVisualProxy* vx = VxDraw();
    vx->GDILine(pDC, CPoint(TopLeft()), CPoint(TopRight()));
    vx->GDILine(pDC, CPoint(TopRight()), CPoint(BottomRight()));
    vx->GDILine(pDC, CPoint(BottomRight()), CPoint(BottomLeft()));
    vx->GDILine(pDC, CPoint(BottomLeft()), CPoint(TopLeft()));
}
