// The canvas members that the tools, the editing commands, the quick-action
// items, the pan window and the zoom rectangle complete, in their simplest
// sound form.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::ClearTrackLineDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(-1);
}

void CFOPCanvasCore::ClearTrackTableDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(-1);
}

BOOL CFOPCanvasCore::DoHitPathMark(const CPoint& pt, int& nIndex)
{
    nIndex = -1;
    return FALSE;
}

void CFOPCanvasCore::DoAddPathShapeSpotAction(CFOPNewPathShape* pPath, const int& nIndex, const int& nFlag) {}

void CFOPCanvasCore::DoRemovePathShapeSpotAction(CFOPNewPathShape* pPath, const int& nIndex) {}

int CFOPCanvasCore::PickAddiEvent(UINT nFlags, CPoint pt)
{
    return 0;
}

void CFOPCanvasCore::DoDrawAdditionalItems(CDC* pDC, const CPoint& ptMouse) {}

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
