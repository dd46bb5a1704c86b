#include "control/CMapvexCtrl.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoTools.h"

void CMapvexCtrl::DoZoomWithinRect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoZoomWithinRect, nullptr);
}

void CMapvexCtrl::DoDrawSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawSelect, "DoDrawSelect");
}

void CMapvexCtrl::DoDrawLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawLine, "DoDrawLine");
}

void CMapvexCtrl::DoDrawArrowLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArrowLine, "DoDrawArrowLine");
}

void CMapvexCtrl::DoDrawCrossLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCrossLine, "DoDrawCrossLine");
}

void CMapvexCtrl::DoDrawArrowBezierLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine, "DoDrawArrowBezierLine");
}

void CMapvexCtrl::DoDrawDimLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawDimLine, "DoDrawDimLine");
}

void CMapvexCtrl::DoDrawFreeLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawFreeLine, "DoDrawFreeLine");
}

void CMapvexCtrl::DoDrawFreeCloseLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawFreeCloseLine, "DoDrawFreeCloseLine");
}

void CMapvexCtrl::DoDrawPolyLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPolyLine, "DoDrawPolyLine");
}

void CMapvexCtrl::DoDrawPolygon()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPolygon, "DoDrawPolygon");
}

void CMapvexCtrl::DoDrawEllipse()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawEllipse, "DoDrawEllipse");
}

void CMapvexCtrl::DoDrawRectangle()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRectangle, "DoDrawRectangle");
}

void CMapvexCtrl::DoDrawRoundRect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRoundRect, "DoDrawRoundRect");
}

void CMapvexCtrl::DoDrawCloseBezier()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCloseBezier, "DoDrawCloseBezier");
}

void CMapvexCtrl::DoDrawBezierLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRound, "DoDrawBezierLine");
}

void CMapvexCtrl::DoDrawStatic()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawStatic, "DoDrawStatic");
}

void CMapvexCtrl::DoDrawButton()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawButton, "DoDrawButton");
}

void CMapvexCtrl::DoDoDrawImage()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDoDrawImage, "DoDrawImage");
}

void CMapvexCtrl::DoDrawPort()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPort, "DoDrawPort");
}

void CMapvexCtrl::DrawCustomRect(long nType)
{
    FOPAutoTools::DrawCustomRect(GetAutoTarget(), nType);
}

void CMapvexCtrl::DoDrawLinkNormal()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawLinkNormal, "DoDrawLinkNormal");
}

void CMapvexCtrl::DoDrawLinkUpRight()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA1Upright, "DoDrawLinkUpRight");
}

void CMapvexCtrl::DoDrawCornerLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA0Corner, "DoDrawCornerLink");
}

void CMapvexCtrl::DoDrawBezierLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA0Bezier, "DoDrawBezierLink");
}

long CMapvexCtrl::GetDrawType()
{
    return FOPAutoTools::GetDrawType(GetAutoTarget());
}

void CMapvexCtrl::DoDrawCustomShapeID(long nResId)
{
    FOPAutoTools::DoDrawCustomShapeID(GetAutoTarget(), nResId);
}

void CMapvexCtrl::DoDrawCustomShapeFile(LPCTSTR lpszResFile)
{
    FOPAutoTools::DoDrawCustomShapeFile(GetAutoTarget(), lpszResFile);
}

void CMapvexCtrl::DoDrawTable()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawTabel, "DoDrawTable");
}

void CMapvexCtrl::DoDrawArcLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArcLine, nullptr);
}

void CMapvexCtrl::DoDrawPie()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPie, nullptr);
}

void CMapvexCtrl::DoDrawMultiSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawMultiselect, nullptr);
}

BOOL CMapvexCtrl::IsMultiSelectMode()
{
    return FOPAutoTools::IsMultiSelectMode(GetAutoTarget());
}

void CMapvexCtrl::DoDrawArcLine2()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArc2, nullptr);
}

void CMapvexCtrl::DoDrawEllipseChord()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawChord, nullptr);
}

void CMapvexCtrl::DoDrawCaptionline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCaptionline, nullptr);
}

void CMapvexCtrl::DoDrawRectCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRectCallout, nullptr);
}

void CMapvexCtrl::DoDrawRoundCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRoundCallout, nullptr);
}

void CMapvexCtrl::DoDrawCloudCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCloudCallout, nullptr);
}

void CMapvexCtrl::DoDrawHorzDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawHorzDimline, nullptr);
}

void CMapvexCtrl::DoDrawVertDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawVertDimline, nullptr);
}

void CMapvexCtrl::DoDrawRadiusDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, nullptr);
}

void CMapvexCtrl::DoDrawExtLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawExtLine, nullptr);
}

void CMapvexCtrl::DoDrawTurnCornerLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkTurncorner, nullptr);
}

void CMapvexCtrl::DoDrawBreakCenterLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkBreakCenter, nullptr);
}

void CMapvexCtrl::DoEllipseSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawSelectEllipse, nullptr);
}

BOOL CMapvexCtrl::IsEllipseSelectMode()
{
    return FOPAutoTools::IsEllipseSelectMode(GetAutoTarget());
}

void CMapvexCtrl::DoDrawImageNode(LPDISPATCH iPictureDisp)
{
    FOPAutoTools::DoDrawImageNode(GetAutoTarget(), iPictureDisp);
}

void CMapvexCtrl::EnableContinueDraw(BOOL bEnable)
{
    FOPAutoTools::EnableContinueDraw(GetAutoTarget(), bEnable);
}

void CMapvexCtrl::DoDrawEllipse2()
{
    FOPAutoTools::DoDrawEllipse2(GetAutoTarget());
}

void CMapvexCtrl::DoDrawNewBizerLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawExtBezier, nullptr);
}

void CMapvexCtrl::EnableFreeFormDrawing(BOOL bEnable)
{
    FOPAutoTools::EnableFreeFormDrawing(GetAutoTarget(), bEnable);
}

BOOL CMapvexCtrl::IsFreeFormDrawing()
{
    return FOPAutoTools::IsFreeFormDrawing(GetAutoTarget());
}

void CMapvexCtrl::DoDrawCurveLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCurveLink, nullptr);
}

void CMapvexCtrl::DoDrawRoundCornerLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoRoundLinkTurncorner, nullptr);
}
