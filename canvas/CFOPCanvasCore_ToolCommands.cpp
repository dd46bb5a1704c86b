// The commands that arm the drawing and link tools, and their update
// handlers. Arming only sets the tool state (ActionState, CurrentDrawType,
// the cursor, and for links the link type and a template link); the mouse
// steps run the gesture and make the shape.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/FrameworkMessages.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// The cross-hair every shape tool shows in CAD drawing mode.
const UINT kCadToolCursor = 29442;
const UINT kFreeLineCursor = 28285;
const UINT kLinkCursor = 28510;

BOOL IsDesignModel(CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// Disabled outside design mode, else checked by the condition; never
// enabled explicitly.
void UpdateTool(CFOPCanvasCore& c, CCmdUI* pCmdUI, bool bChecked)
{
    if (!pCmdUI)
        return;
    if (!IsDesignModel(c.GetCurrentModel())) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(bChecked ? 1 : 0);
}

void UpdateLinkTool(CFOPCanvasCore& c, CCmdUI* pCmdUI, int nLinkType, int nArrows)
{
    UpdateTool(c, pCmdUI,
               gfxData.m_nCurrentLinkType == nLinkType && gfxData.m_nLinkArrowKind == nArrows);
}

// The template class of each link tool.
template <class T> CFOLinkShape* NewTemplate()
{
    return new T;
}

} // namespace

// ---- Arming

void CFOPCanvasCore::ArmDrawingTool(int nState, int nType, UINT nCursorId)
{
    ResetToSelectMode();
    CurrentDrawType = nType;
    SetCurrentDrawingCursor(gfxData.m_bCADDrawing ? kCadToolCursor : nCursorId);
    ActionState = nState;
    ConstrainDrawing = 0;
}

void CFOPCanvasCore::ArmLinkTool(int nLinkType, int nDrawType, int nArrows, CFOLinkShape* (*pfnTemplate)())
{
    gfxData.m_nCurrentLinkType = nLinkType;
    gfxData.m_nLinkArrowKind = nArrows;
    gfxData.m_nLinkConstrain = 0;
    // Links made between ports at once need no tool.
    if (CFOPCanvasCore::AutoPortLinkOption)
        return;
    CFOLinkShape* pTemplate = pfnTemplate ? pfnTemplate() : nullptr;
    if (!pTemplate)
        return;
    pTemplate->AddRef();
    ResetToSelectMode();
    CArray<CPoint, CPoint> arZero;
    arZero.Add(CPoint(0, 0));
    arZero.Add(CPoint(0, 0));
    pTemplate->Create(&arZero, nullptr, nullptr);
    HoldShape(m_pTrackLinkShape, pTemplate);
    ActionState = 109;
    HoldPort(TrackStartPort, nullptr);
    HoldPort(TrackEndPort, nullptr);
    HoldPort(TrackLinkPeerPort, pTemplate->GetToPort());
    ClickPoints.RemoveAll();
    ClickPoints.FreeExtra();
    pTemplate->Release();
    CurrentDrawType = nDrawType;
    ConstrainDrawing = 0;
    LinkArrowKind = nArrows;
    SetCurrentDrawingCursor(kLinkCursor);
}

void CFOPCanvasCore::OnFOPFoDrawMultiselect()
{
    RestoreActionState(FALSE);
    ResetToSelectMode();
    m_bMultiSelectionMode = m_bMultiSelectionMode ? FALSE : TRUE;
    FOSetSystemCursor(IDC_ARROW);
}

void CFOPCanvasCore::OnFOPFoDrawSelect()
{
    if (CFODrawShape* pDrop = DropFeedbackShape) {
        OnDrawTrackOnlyDrop(LastMousePoint);
        DropFeedbackShape = nullptr;
        pDrop->Release();
    }
    m_bSelectEllipse = FALSE;
    RubberBandCursorMode = FALSE;
    PortToolActive = FALSE;
    m_bMultiSelectionMode = FALSE;
    ExportPartMode = FALSE;
    ResetToSelectMode();
}

void CFOPCanvasCore::OnFOPFoDrawSelectEllipse()
{
    if (CFODrawShape* pDrop = DropFeedbackShape) {
        OnDrawTrackOnlyDrop(LastMousePoint);
        DropFeedbackShape = nullptr;
        pDrop->Release();
    }
    m_bSelectEllipse = TRUE;
    ResetToSelectMode();
    RubberBandCursorMode = FALSE;
    PortToolActive = FALSE;
    m_bMultiSelectionMode = FALSE;
    ExportPartMode = FALSE;
}

void CFOPCanvasCore::OnFOPFoDrawLinkNormal() { ArmLinkTool(91, 91, 0, NewTemplate<CFOLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA0Corner() { ArmLinkTool(93, 93, 0, NewTemplate<CFOCornerLinkShape>); }
void CFOPCanvasCore::OnFOPFoDrawLink() { ArmLinkTool(208, 92, 0, NewTemplate<CFOUpRightLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA0Bezier() { ArmLinkTool(94, 94, 0, NewTemplate<CFOBezierLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA1Normal() { ArmLinkTool(91, 91, 1, NewTemplate<CFOLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA2Normal() { ArmLinkTool(91, 91, 2, NewTemplate<CFOLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA1Corner() { ArmLinkTool(93, 93, 1, NewTemplate<CFOCornerLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA2Corner() { ArmLinkTool(93, 93, 2, NewTemplate<CFOCornerLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA1Upright() { ArmLinkTool(92, 92, 1, NewTemplate<CFOUpRightLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA2Upright() { ArmLinkTool(92, 92, 2, NewTemplate<CFOUpRightLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA1Bezier() { ArmLinkTool(94, 94, 1, NewTemplate<CFOBezierLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkA2Bezier() { ArmLinkTool(94, 94, 2, NewTemplate<CFOBezierLinkShape>); }
void CFOPCanvasCore::OnFOPFoLinkTurncorner() { ArmLinkTool(368, 368, 0, NewTemplate<CFOPBreakCenterLinkShape>); }
void CFOPCanvasCore::OnFOPFoCurveLink() { ArmLinkTool(243, 243, 0, NewTemplate<CFOPExtBezierLinkShape>); }
void CFOPCanvasCore::OnFOPFoRoundLinkTurncorner() { ArmLinkTool(237, 369, 0, NewTemplate<CFOPBreakCenterLinkShape>); }
void CFOPCanvasCore::OnFOPFoArcLink() { ArmLinkTool(250, 250, 0, NewTemplate<CFOPArcLinkShape>); }
void CFOPCanvasCore::OnFOPFoTwoPointsCurveLink() { ArmLinkTool(254, 254, 0, NewTemplate<CFOPExtTwoAnchorBezierLinkShape>); }
void CFOPCanvasCore::OnFOPFoCenterArrowCurveLink() { ArmLinkTool(255, 255, 0, NewTemplate<CFOPCenterArrowLink>); }

// ---- Update handlers

void CFOPCanvasCore::OnFOPUpdateFoDrawRectangle(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 30 && !ConstrainDrawing); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRoundRect(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 40 && !ConstrainDrawing); }
void CFOPCanvasCore::OnFOPUpdateFoDrawEllipse(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 23 && !ConstrainDrawing); }
void CFOPCanvasCore::OnUpdateFOPFoDrawFrame(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 258); }
void CFOPCanvasCore::OnFOPUpdateFoDrawButton(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 32); }
void CFOPCanvasCore::OnFOPUpdateFoDrawStatic(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 2); }
void CFOPCanvasCore::OnFOPUpdateFoUprightRect(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 361); }
void CFOPCanvasCore::OnFOPUpdateFoDrawArrowLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 363); }
void CFOPCanvasCore::OnFOPUpdateFoDrawLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 24); }
void CFOPCanvasCore::OnFOPUpdateFoDrawCrossLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 39); }
void CFOPCanvasCore::OnFOPUpdateFoDrawArcLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 47); }
void CFOPCanvasCore::OnFOPUpdateFoDrawArc2(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 81); }
void CFOPCanvasCore::OnFOPUpdateFoDrawPie(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 48); }
void CFOPCanvasCore::OnFOPUpdateFoDrawChord(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 49); }
void CFOPCanvasCore::OnFOPUpdateFoDrawArrowBezierLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 36); }
void CFOPCanvasCore::OnFOPUpdateFoDrawFreeLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 37); }
void CFOPCanvasCore::OnFOPUpdateFoDrawFreeCloseLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 38); }
void CFOPCanvasCore::OnUpdateFOPFoDrawPipeLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 267); }
void CFOPCanvasCore::OnFOPUpdateFoDrawExtBezier(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 232); }
void CFOPCanvasCore::OnUpdateFOPFoDrawExtClosebezier(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 273); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRound(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 28); }
void CFOPCanvasCore::OnFOPUpdateFoDrawCloseBezier(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 29); }
void CFOPCanvasCore::OnFOPUpdateFoDrawPolyLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 26); }
void CFOPCanvasCore::OnFOPUpdateFoDrawPolygon(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 27); }
void CFOPCanvasCore::OnFOPUpdateFoDrawPort(CCmdUI* p) { UpdateTool(*this, p, ActionState == 46 || ActionState == 47); }
void CFOPCanvasCore::OnFOPUpdateFoDrawTabel(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 42); }
void CFOPCanvasCore::OnFOPUpdateFoDoDrawImage(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 22); }
void CFOPCanvasCore::OnFOPUpdateFoDrawUprightCircle(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 362); }
void CFOPCanvasCore::OnFOPUpdateFoDrawMultiselect(CCmdUI* p)
{
    UpdateTool(*this, p, CurrentDrawType == 0 && m_bMultiSelectionMode);
}
void CFOPCanvasCore::OnFOPUpdateFoDrawSelect(CCmdUI* p)
{
    UpdateTool(*this, p,
               CurrentDrawType == 0 && !m_bMultiSelectionMode && !m_bSelectEllipse && !RubberBandCursorMode);
}
void CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse(CCmdUI* p)
{
    UpdateTool(*this, p,
               CurrentDrawType == 0 && !m_bMultiSelectionMode && m_bSelectEllipse && !RubberBandCursorMode);
}
void CFOPCanvasCore::OnFOPUpdateFoDrawCaptionline(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 84); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRectCallout(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 86); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRoundCallout(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 85); }
void CFOPCanvasCore::OnFOPUpdateFoDrawCloudCallout(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 87); }
void CFOPCanvasCore::OnFOPUpdateFoDrawDimLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 41); }
void CFOPCanvasCore::OnFOPUpdateFoDrawHorzDimline(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 201); }
void CFOPCanvasCore::OnFOPUpdateFoDrawVertDimline(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 202); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRadiusDimline(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 203); }
void CFOPCanvasCore::OnFOPUpdateFoDrawExtLine(CCmdUI* p) { UpdateTool(*this, p, CurrentDrawType == 204); }
void CFOPCanvasCore::OnFOPUpdateFoDrawRichedit(CCmdUI* p)
{
    UpdateTool(*this, p, CurrentDrawType == 211 && ConstrainDrawing == 0);
}

void CFOPCanvasCore::OnFOPUpdateFoDrawLinkNormal(CCmdUI* p) { UpdateLinkTool(*this, p, 91, 0); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA0Corner(CCmdUI* p) { UpdateLinkTool(*this, p, 93, 0); }
void CFOPCanvasCore::OnFOPUpdateFoDrawLink(CCmdUI* p) { UpdateLinkTool(*this, p, 92, 0); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA0Bezier(CCmdUI* p) { UpdateLinkTool(*this, p, 94, 0); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA1Normal(CCmdUI* p) { UpdateLinkTool(*this, p, 91, 1); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA2Normal(CCmdUI* p) { UpdateLinkTool(*this, p, 91, 2); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA1Corner(CCmdUI* p) { UpdateLinkTool(*this, p, 93, 1); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA2Corner(CCmdUI* p) { UpdateLinkTool(*this, p, 93, 2); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA1Upright(CCmdUI* p) { UpdateLinkTool(*this, p, 92, 1); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA2Upright(CCmdUI* p) { UpdateLinkTool(*this, p, 92, 2); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA1Bezier(CCmdUI* p) { UpdateLinkTool(*this, p, 94, 1); }
void CFOPCanvasCore::OnFOPUpdateFoLinkA2Bezier(CCmdUI* p) { UpdateLinkTool(*this, p, 94, 2); }
void CFOPCanvasCore::OnFOPUpdateFoLinkTurncorner(CCmdUI* p) { UpdateLinkTool(*this, p, 368, 0); }
void CFOPCanvasCore::OnFOPUpdateFoCurveLink(CCmdUI* p) { UpdateLinkTool(*this, p, 243, 0); }
void CFOPCanvasCore::OnFOPUpdateFoRoundLinkTurncorner(CCmdUI* p) { UpdateLinkTool(*this, p, 237, 0); }
void CFOPCanvasCore::OnFOPUpdateFoArcLink(CCmdUI* p) { UpdateLinkTool(*this, p, 250, 0); }
void CFOPCanvasCore::OnFOPUpdateFoTwoPointsCurveLink(CCmdUI* p) { UpdateLinkTool(*this, p, 254, 0); }
void CFOPCanvasCore::OnFOPUpdateFoCenterArrowCurveLink(CCmdUI* p) { UpdateLinkTool(*this, p, 255, 0); }

// ---- Routing by command id

namespace {

struct ToolCommand
{
    UINT nID;
    void (CFOPCanvasCore::*pfnCommand)();
    void (CFOPCanvasCore::*pfnUpdate)(CCmdUI*);
};

// The two curve links with two anchors and with a centre arrow have no id:
// an application maps them itself.
const ToolCommand kToolCommands[] = {
    {41095, &CFOPCanvasCore::OnFOPFoDrawRectangle, &CFOPCanvasCore::OnFOPUpdateFoDrawRectangle},
    {41172, &CFOPCanvasCore::OnFOPFoDrawRoundRect, &CFOPCanvasCore::OnFOPUpdateFoDrawRoundRect},
    {41070, &CFOPCanvasCore::OnFOPFoDrawEllipse, &CFOPCanvasCore::OnFOPUpdateFoDrawEllipse},
    {41038, &CFOPCanvasCore::OnFOPFoDrawFrame, &CFOPCanvasCore::OnUpdateFOPFoDrawFrame},
    {41039, &CFOPCanvasCore::OnFOPFoDrawButton, &CFOPCanvasCore::OnFOPUpdateFoDrawButton},
    {41036, &CFOPCanvasCore::OnFOPFoDrawStatic, &CFOPCanvasCore::OnFOPUpdateFoDrawStatic},
    {41160, &CFOPCanvasCore::OnFOPFoUprightRect, &CFOPCanvasCore::OnFOPUpdateFoUprightRect},
    {41084, &CFOPCanvasCore::OnFOPFoDrawArrowLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArrowLine},
    {41082, &CFOPCanvasCore::OnFOPFoDrawLine, &CFOPCanvasCore::OnFOPUpdateFoDrawLine},
    {41143, &CFOPCanvasCore::OnFOPFoDrawCrossLine, &CFOPCanvasCore::OnFOPUpdateFoDrawCrossLine},
    {41186, &CFOPCanvasCore::OnFOPFoDrawArcLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArcLine},
    {41191, &CFOPCanvasCore::OnFOPFoDrawArc2, &CFOPCanvasCore::OnFOPUpdateFoDrawArc2},
    {41187, &CFOPCanvasCore::OnFOPFoDrawPie, &CFOPCanvasCore::OnFOPUpdateFoDrawPie},
    {41190, &CFOPCanvasCore::OnFOPFoDrawChord, &CFOPCanvasCore::OnFOPUpdateFoDrawChord},
    {41138, &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArrowBezierLine},
    {41139, &CFOPCanvasCore::OnFOPFoDrawFreeLine, &CFOPCanvasCore::OnFOPUpdateFoDrawFreeLine},
    {41140, &CFOPCanvasCore::OnFOPFoDrawFreeCloseLine, &CFOPCanvasCore::OnFOPUpdateFoDrawFreeCloseLine},
    {41333, &CFOPCanvasCore::OnFOPFoDrawPipeLine, &CFOPCanvasCore::OnUpdateFOPFoDrawPipeLine},
    {41288, &CFOPCanvasCore::OnFOPFoDrawExtBezier, &CFOPCanvasCore::OnFOPUpdateFoDrawExtBezier},
    {41334, &CFOPCanvasCore::OnFOPFoDrawExtClosebezier, &CFOPCanvasCore::OnUpdateFOPFoDrawExtClosebezier},
    {41086, &CFOPCanvasCore::OnFOPFoDrawRound, &CFOPCanvasCore::OnFOPUpdateFoDrawRound},
    {41093, &CFOPCanvasCore::OnFOPFoDrawCloseBezier, &CFOPCanvasCore::OnFOPUpdateFoDrawCloseBezier},
    {41083, &CFOPCanvasCore::OnFOPFoDrawPolyLine, &CFOPCanvasCore::OnFOPUpdateFoDrawPolyLine},
    {41085, &CFOPCanvasCore::OnFOPFoDrawPolygon, &CFOPCanvasCore::OnFOPUpdateFoDrawPolygon},
    {41174, &CFOPCanvasCore::OnFOPFoDrawPort, &CFOPCanvasCore::OnFOPUpdateFoDrawPort},
    {41179, &CFOPCanvasCore::OnFOPFoDrawTabel, &CFOPCanvasCore::OnFOPUpdateFoDrawTabel},
    {41056, &CFOPCanvasCore::OnFOPFoDoDrawImage, &CFOPCanvasCore::OnFOPUpdateFoDoDrawImage},
    {41159, &CFOPCanvasCore::OnFOPFoDrawUprightCircle, &CFOPCanvasCore::OnFOPUpdateFoDrawUprightCircle},
    {41185, &CFOPCanvasCore::OnFOPFoDrawMultiselect, &CFOPCanvasCore::OnFOPUpdateFoDrawMultiselect},
    {41057, &CFOPCanvasCore::OnFOPFoDrawSelect, &CFOPCanvasCore::OnFOPUpdateFoDrawSelect},
    {41155, &CFOPCanvasCore::OnFOPFoDrawLinkNormal, &CFOPCanvasCore::OnFOPUpdateFoDrawLinkNormal},
    {41156, &CFOPCanvasCore::OnFOPFoLinkA0Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA0Corner},
    {41157, &CFOPCanvasCore::OnFOPFoDrawLink, &CFOPCanvasCore::OnFOPUpdateFoDrawLink},
    {41158, &CFOPCanvasCore::OnFOPFoLinkA0Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA0Bezier},
    {41161, &CFOPCanvasCore::OnFOPFoLinkA1Normal, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Normal},
    {41162, &CFOPCanvasCore::OnFOPFoLinkA2Normal, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Normal},
    {41163, &CFOPCanvasCore::OnFOPFoLinkA1Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Corner},
    {41164, &CFOPCanvasCore::OnFOPFoLinkA2Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Corner},
    {41165, &CFOPCanvasCore::OnFOPFoLinkA1Upright, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Upright},
    {41166, &CFOPCanvasCore::OnFOPFoLinkA2Upright, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Upright},
    {41167, &CFOPCanvasCore::OnFOPFoLinkA1Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Bezier},
    {41168, &CFOPCanvasCore::OnFOPFoLinkA2Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Bezier},
    {41248, &CFOPCanvasCore::OnFOPFoLinkTurncorner, &CFOPCanvasCore::OnFOPUpdateFoLinkTurncorner},
    {41296, &CFOPCanvasCore::OnFOPFoCurveLink, &CFOPCanvasCore::OnFOPUpdateFoCurveLink},
    {41297, &CFOPCanvasCore::OnFOPFoRoundLinkTurncorner, &CFOPCanvasCore::OnFOPUpdateFoRoundLinkTurncorner},
    {41299, &CFOPCanvasCore::OnFOPFoArcLink, &CFOPCanvasCore::OnFOPUpdateFoArcLink},
    {41230, &CFOPCanvasCore::OnFOPFoDrawCaptionline, &CFOPCanvasCore::OnFOPUpdateFoDrawCaptionline},
    {41231, &CFOPCanvasCore::OnFOPFoDrawRectCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawRectCallout},
    {41232, &CFOPCanvasCore::OnFOPFoDrawRoundCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawRoundCallout},
    {41233, &CFOPCanvasCore::OnFOPFoDrawCloudCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawCloudCallout},
    {41173, &CFOPCanvasCore::OnFOPFoDrawDimLine, &CFOPCanvasCore::OnFOPUpdateFoDrawDimLine},
    {41234, &CFOPCanvasCore::OnFOPFoDrawHorzDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawHorzDimline},
    {41235, &CFOPCanvasCore::OnFOPFoDrawVertDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawVertDimline},
    {41236, &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawRadiusDimline},
    {41238, &CFOPCanvasCore::OnFOPFoDrawExtLine, &CFOPCanvasCore::OnFOPUpdateFoDrawExtLine},
    {41269, &CFOPCanvasCore::OnFOPFoDrawRichedit, &CFOPCanvasCore::OnFOPUpdateFoDrawRichedit},
    {41250, &CFOPCanvasCore::OnFOPFoDrawSelectEllipse, &CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse},
};

} // namespace

BOOL CFOPCanvasCore::RouteToolCommand(UINT nID, int nCode, void* pExtra, BOOL bProbe)
{
    const int nUpdate = int(CN_UPDATE_COMMAND_UI);
    if (nCode != CN_COMMAND && nCode != nUpdate)
        return FALSE;
    for (const ToolCommand& t : kToolCommands) {
        if (t.nID != nID)
            continue;
        if (bProbe)
            return TRUE;
        if (nCode == CN_COMMAND)
            (this->*t.pfnCommand)();
        else if (CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra))
            (this->*t.pfnUpdate)(pCmdUI);
        return TRUE;
    }
    return FALSE;
}
