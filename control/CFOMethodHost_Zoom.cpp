#include "control/CFOMethodHost.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoZoom.h"

long CFOMethodHost::GetZoomPercent()
{
    return FOPAutoZoom::GetZoomPercent(GetAutoTarget());
}

void CFOMethodHost::SetZoomPercent(long nZoom)
{
    FOPAutoZoom::SetZoomPercent(GetAutoTarget(), nZoom);
}

void CFOMethodHost::ZoomIn()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomIn, "DoZoomIn");
}

void CFOMethodHost::ZoomOut()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomOut, "DoZoomOut");
}

void CFOMethodHost::ZoomToFitPage()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPage, "DoZoomToFitPage");
}

void CFOMethodHost::ZoomToFitPageHeight()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPageHeight, "DoZoomToFitPageHeight");
}

void CFOMethodHost::ZoomToFitPageWidth()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPageWidth, "DoZoomToFitPageWidth");
}

void CFOMethodHost::ZoomToFitSelect()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitSelect, "DoZoomToFitSelect");
}

void CFOMethodHost::ZoomToRect(long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoZoom::ZoomToRect(GetAutoTarget(), xLeft, yTop, xRight, yBottom);
}

void CFOMethodHost::ZoomToSelection()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToSelection, "DoZoomToSelection");
}

void CFOMethodHost::UpdateScrollSize()
{
    FOPAutoZoom::UpdateScrollSize(GetAutoTarget());
}

BOOL CFOMethodHost::IsPanWndShow()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CFOMethodHost::IsRulerVisible()
{
    return FOPAutoZoom::IsRulerVisible(GetAutoTarget());
}

void CFOMethodHost::ShowRulers(BOOL bVisible)
{
    FOPAutoZoom::ShowRulers(GetAutoTarget(), bVisible);
}

void CFOMethodHost::SetRulerUnit(short nType)
{
    FOPAutoZoom::SetRulerUnit(GetAutoTarget(), nType);
}

void CFOMethodHost::ShowScrollBar(BOOL bHorz, BOOL bVert)
{
    FOPAutoZoom::ShowScrollBar(GetAutoTarget(), bHorz, bVert);
}
