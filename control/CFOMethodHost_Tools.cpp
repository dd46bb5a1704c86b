#include "control/CFOMethodHost.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoTools.h"

void CFOMethodHost::DoZoomWithinRect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoZoomWithinRect, nullptr);
}

void CFOMethodHost::DoDrawSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawSelect, "DoDrawSelect");
}

void CFOMethodHost::DoDrawLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawLine, "DoDrawLine");
}

void CFOMethodHost::DoDrawArrowLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArrowLine, "DoDrawArrowLine");
}

void CFOMethodHost::DoDrawCrossLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCrossLine, "DoDrawCrossLine");
}

void CFOMethodHost::DoDrawArrowBezierLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine, "DoDrawArrowBezierLine");
}

void CFOMethodHost::DoDrawDimLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawDimLine, "DoDrawDimLine");
}

void CFOMethodHost::DoDrawFreeLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawFreeLine, "DoDrawFreeLine");
}

void CFOMethodHost::DoDrawFreeCloseLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawFreeCloseLine, "DoDrawFreeCloseLine");
}

void CFOMethodHost::DoDrawPolyLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPolyLine, "DoDrawPolyLine");
}

void CFOMethodHost::DoDrawPolygon()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPolygon, "DoDrawPolygon");
}

void CFOMethodHost::DoDrawEllipse()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawEllipse, "DoDrawEllipse");
}

void CFOMethodHost::DoDrawRectangle()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRectangle, "DoDrawRectangle");
}

void CFOMethodHost::DoDrawRoundRect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRoundRect, "DoDrawRoundRect");
}

void CFOMethodHost::DoDrawCloseBezier()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCloseBezier, "DoDrawCloseBezier");
}

void CFOMethodHost::DoDrawBezierLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRound, "DoDrawBezierLine");
}

void CFOMethodHost::DoDrawStatic()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawStatic, "DoDrawStatic");
}

void CFOMethodHost::DoDrawButton()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawButton, "DoDrawButton");
}

void CFOMethodHost::DoDoDrawImage()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDoDrawImage, "DoDrawImage");
}

void CFOMethodHost::DoDrawPort()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPort, "DoDrawPort");
}

void CFOMethodHost::DrawCustomRect(long nType)
{
    FOPAutoTools::DrawCustomRect(GetAutoTarget(), nType);
}

void CFOMethodHost::DoDrawLinkNormal()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawLinkNormal, "DoDrawLinkNormal");
}

void CFOMethodHost::DoDrawLinkUpRight()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA1Upright, "DoDrawLinkUpRight");
}

void CFOMethodHost::DoDrawCornerLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA0Corner, "DoDrawCornerLink");
}

void CFOMethodHost::DoDrawBezierLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkA0Bezier, "DoDrawBezierLink");
}

long CFOMethodHost::GetDrawType()
{
    return FOPAutoTools::GetDrawType(GetAutoTarget());
}

void CFOMethodHost::DoDrawCustomShapeID(long nResId)
{
    FOPAutoTools::DoDrawCustomShapeID(GetAutoTarget(), nResId);
}

void CFOMethodHost::DoDrawCustomShapeFile(LPCTSTR lpszResFile)
{
    FOPAutoTools::DoDrawCustomShapeFile(GetAutoTarget(), lpszResFile);
}

void CFOMethodHost::DoDrawTable()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawTabel, nullptr);
}

void CFOMethodHost::DoDrawArcLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArcLine, nullptr);
}

void CFOMethodHost::DoDrawPie()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawPie, nullptr);
}

void CFOMethodHost::DoDrawMultiSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawMultiselect, nullptr);
}

BOOL CFOMethodHost::IsMultiSelectMode()
{
    return FOPAutoTools::IsMultiSelectMode(GetAutoTarget());
}

void CFOMethodHost::DoDrawArcLine2()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawArc2, nullptr);
}

void CFOMethodHost::DoDrawEllipseChord()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawChord, nullptr);
}

void CFOMethodHost::DoDrawCaptionline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCaptionline, nullptr);
}

void CFOMethodHost::DoDrawRectCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRectCallout, nullptr);
}

void CFOMethodHost::DoDrawRoundCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRoundCallout, nullptr);
}

void CFOMethodHost::DoDrawCloudCallout()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawCloudCallout, nullptr);
}

void CFOMethodHost::DoDrawHorzDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawHorzDimline, nullptr);
}

void CFOMethodHost::DoDrawVertDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawVertDimline, nullptr);
}

void CFOMethodHost::DoDrawRadiusDimline()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, nullptr);
}

void CFOMethodHost::DoDrawExtLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawExtLine, nullptr);
}

void CFOMethodHost::DoDrawTurnCornerLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkTurncorner, nullptr);
}

void CFOMethodHost::DoDrawBreakCenterLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLinkBreakCenter, nullptr);
}

void CFOMethodHost::DoEllipseSelect()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawSelectEllipse, nullptr);
}

BOOL CFOMethodHost::IsEllipseSelectMode()
{
    return FOPAutoTools::IsEllipseSelectMode(GetAutoTarget());
}

void CFOMethodHost::DoDrawImageNode(LPDISPATCH iPictureDisp)
{
    FOPAutoTools::DoDrawImageNode(GetAutoTarget(), iPictureDisp);
}

void CFOMethodHost::EnableContinueDraw(BOOL bEnable)
{
    FOPAutoTools::EnableContinueDraw(GetAutoTarget(), bEnable);
}

void CFOMethodHost::DoDrawEllipse2()
{
    FOPAutoTools::DoDrawEllipse2(GetAutoTarget());
}

void CFOMethodHost::DoDrawNewBizerLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoDrawExtBezier, nullptr);
}

void CFOMethodHost::EnableFreeFormDrawing(BOOL bEnable)
{
    FOPAutoTools::EnableFreeFormDrawing(GetAutoTarget(), bEnable);
}

BOOL CFOMethodHost::IsFreeFormDrawing()
{
    return FOPAutoTools::IsFreeFormDrawing(GetAutoTarget());
}

void CFOMethodHost::DoDrawCurveLink()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCurveLink, nullptr);
}

void CFOMethodHost::DoDrawRoundCornerLinkLine()
{
    FOPAutoTools::Command(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoRoundLinkTurncorner, nullptr);
}
