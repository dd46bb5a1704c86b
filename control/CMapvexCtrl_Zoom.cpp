#include "control/CMapvexCtrl.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoZoom.h"

long CMapvexCtrl::GetZoomPercent()
{
    return FOPAutoZoom::GetZoomPercent(GetAutoTarget());
}

void CMapvexCtrl::SetZoomPercent(long nZoom)
{
    FOPAutoZoom::SetZoomPercent(GetAutoTarget(), nZoom);
}

void CMapvexCtrl::ZoomIn()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomIn, "DoZoomIn");
}

void CMapvexCtrl::ZoomOut()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomOut, "DoZoomOut");
}

void CMapvexCtrl::ZoomToFitPage()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPage, "DoZoomToFitPage");
}

void CMapvexCtrl::ZoomToFitPageHeight()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPageHeight, "DoZoomToFitPageHeight");
}

void CMapvexCtrl::ZoomToFitPageWidth()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitPageWidth, "DoZoomToFitPageWidth");
}

void CMapvexCtrl::ZoomToFitSelect()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToFitSelect, "DoZoomToFitSelect");
}

void CMapvexCtrl::ZoomToRect(long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoZoom::ZoomToRect(GetAutoTarget(), xLeft, yTop, xRight, yBottom);
}

void CMapvexCtrl::ZoomToSelection()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::ZoomToSelection, "DoZoomToSelection");
}

void CMapvexCtrl::UpdateScrollSize()
{
    FOPAutoZoom::UpdateScrollSize(GetAutoTarget());
}

void CMapvexCtrl::DoShowPanWnd()
{
    FOPAutoZoom::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoViewPanwnd, nullptr);
}

BOOL CMapvexCtrl::IsPanWndShow()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsRulerVisible()
{
    return FOPAutoZoom::IsRulerVisible(GetAutoTarget());
}

void CMapvexCtrl::ShowRulers(BOOL bVisible)
{
    FOPAutoZoom::ShowRulers(GetAutoTarget(), bVisible);
}

void CMapvexCtrl::SetRulerUnit(short nType)
{
    FOPAutoZoom::SetRulerUnit(GetAutoTarget(), nType);
}

BOOL CMapvexCtrl::IsToolBoxVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

void CMapvexCtrl::ShowToolBoxWindow(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::RomoveToolBoxPage(long index)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

long CMapvexCtrl::GetToolBoxPageCount()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

void CMapvexCtrl::ChangeToolBoxBackColor(long crFirst, long crLast)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ChangeToolBoxIndexFile(LPCTSTR strNewFile)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowPanWindow(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowFileBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowDrawBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowFontBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowFormartBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowAlignBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowStatusBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowLinkBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowOperatorBar(BOOL bShow)
{
    FOPAutoZoom::Nothing(GetAutoTarget());
}

BOOL CMapvexCtrl::IsPanWindowVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsFileBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsDrawBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsFontBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsFormatBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsAlignBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsLinkBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsOptBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

BOOL CMapvexCtrl::IsStatusBarVisible()
{
    return FOPAutoZoom::None(GetAutoTarget());
}

void CMapvexCtrl::HideAllToolBars()
{
    FOPAutoZoom::HideAllToolBars(GetAutoTarget());
}

void CMapvexCtrl::HideCanvasBorder()
{
    FOPAutoZoom::HideCanvasBorder(GetAutoTarget());
}

void CMapvexCtrl::HideAllScrollBars()
{
    FOPAutoZoom::HideAllScrollBars(GetAutoTarget());
}
