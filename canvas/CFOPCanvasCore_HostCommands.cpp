// The command map the three canvas hosts share: each row binds a command
// id to the canvas's command handler and its update handler. A host asks
// its own message map first, so that its own entries and those of a derived
// class win, and routes what is left through RouteHostCommand.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"
#include "framework/FrameworkMessages.h"

namespace {

using CommandFn = void (*)(CFOPCanvasCore&);
using UpdateFn = void (*)(CFOPCanvasCore&, CCmdUI*);

// Calls through a member pointer, so that virtual handlers dispatch and a
// handler's result (page setup returns one) is dropped.
template <auto F> void Cmd(CFOPCanvasCore& c)
{
    (c.*F)();
}
template <auto F> void Upd(CFOPCanvasCore& c, CCmdUI* pCmdUI)
{
    (c.*F)(pCmdUI);
}

struct HostCommand
{
    UINT nID;
    UINT nHosts;
    CommandFn pfnCommand;  // null: a status-bar pane, update only
    UpdateFn pfnUpdate;    // null: always enabled while the command exists
};

} // namespace

BOOL CFOPCanvasCore::RouteHostCommand(UINT nHost, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    constexpr UINT kAll = FOPHostDrawView | FOPHostExtView | FOPHostDrawWnd;
    constexpr UINT kViews = FOPHostDrawView | FOPHostExtView;
    constexpr UINT kDrawView = FOPHostDrawView;
    // The extended view's and the drawing window's own handlers.
    constexpr UINT kOwnBars = FOPHostExtView | FOPHostDrawWnd;
    // In id order. Like commands share one update handler.
    static const HostCommand kRows[] = {
        {41000, kAll, nullptr, Upd<&CFOPCanvasCore::OnFOPUpdatePosition>},
        {41001, kAll, nullptr, Upd<&CFOPCanvasCore::OnFOPUpdateWidth>},
        {41011, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGrid>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGrid>},
        {41012, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignLeft>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41013, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignRight>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41014, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignTop>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41015, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignBottom>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41016, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignCenter>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41017, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignVcenter>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAlignTop>},
        {41018, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignInviewHor>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41019, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignInviewVer>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41020, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSpaceAcross>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSpaceDown>},
        {41021, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSpaceDown>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSpaceDown>},
        {41022, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSizeWidth>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSizeAll>},
        {41023, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSizeHeight>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSizeAll>},
        {41024, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFront>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBack>},
        {41025, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBack>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBack>},
        {41026, kAll, Cmd<&CFOPCanvasCore::OnFOPFoForward>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBack>},
        {41027, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBackward>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBack>},
        {41028, kAll, Cmd<&CFOPCanvasCore::OnFOPFoActionGroup>, Upd<&CFOPCanvasCore::OnFOPUpdateFoActionGroup>},
        {41029, kAll, Cmd<&CFOPCanvasCore::OnFOPFoActionUnGroup>, Upd<&CFOPCanvasCore::OnFOPUpdateFoActionUnGroup>},
        {41030, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCompsSelect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCompsSelect>},
        {41031, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCustomProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41032, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFormSetting>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFormSetting>},
        {41033, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSizeAll>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSizeAll>},
        {41034, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTabOrder>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTabOrder>},
        {41036, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawStatic>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawStatic>},
        {41038, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawFrame>, Upd<&CFOPCanvasCore::OnUpdateFOPFoDrawFrame>},
        {41039, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawButton>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawButton>},
        {41056, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDoDrawImage>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDoDrawImage>},
        {41057, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawSelect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawSelect>},
        {41058, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGridProp>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGridProp>},
        {41059, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFileExport>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFileExport>},
        {41070, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawEllipse>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawEllipse>},
        {41082, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawLine>},
        {41083, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawPolyLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawPolyLine>},
        {41084, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawArrowLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawArrowLine>},
        {41085, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawPolygon>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawPolygon>},
        {41086, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRound>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRound>},
        {41089, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCmdNudgeleft>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41090, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCmdNudgeright>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41091, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCmdNudgetop>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41092, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCmdNudgebottom>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop>},
        {41093, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawCloseBezier>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawCloseBezier>},
        {41094, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCmdAutoPan>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCmdAutoPan>},
        {41095, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRectangle>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRectangle>},
        {41096, kAll, Cmd<&CFOPCanvasCore::OnFOPFoMargin>, Upd<&CFOPCanvasCore::OnFOPUpdateFoMargin>},
        {41098, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTextProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41111, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLineProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41112, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFillProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41113, kAll, Cmd<&CFOPCanvasCore::OnFOPPrintHeaderFooter>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPrintHeaderFooter>},
        {41114, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShadowProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41115, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBullets>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBullets>},
        {41116, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFlipHorz>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFlipHorz>},
        {41117, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFlipVert>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFlipHorz>},
        {41118, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRotateLeft>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRotateLeft>},
        {41119, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRotateRight>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRotateLeft>},
        {41120, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRotate>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRotate>},
        {41121, kAll, Cmd<&CFOPCanvasCore::OnFOPFoEditSpot>, Upd<&CFOPCanvasCore::OnFOPUpdateFoEditSpot>},
        {41122, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDesign>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDesign>},
        {41123, kAll, Cmd<&CFOPCanvasCore::OnFOPFOLockcomp>, Upd<&CFOPCanvasCore::OnFOPUpdateFOLockcomp>},
        {41124, kAll, Cmd<&CFOPCanvasCore::OnFOPFOUnlockcomp>, Upd<&CFOPCanvasCore::OnFOPUpdateFOUnlockcomp>},
        {41125, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewZoom50>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewZoom50>},
        {41126, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewZoom75>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewZoom75>},
        {41127, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewZoom100>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewZoom100>},
        {41128, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewZoom150>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewZoom150>},
        {41129, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewZoom200>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewZoom200>},
        {41130, kAll, nullptr, Upd<&CFOPCanvasCore::OnFOPUpdateMousePos>},
        {41132, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewScalesub25>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewScalesub25>},
        {41133, kAll, Cmd<&CFOPCanvasCore::OnFOPFoViewScaleadd25>, Upd<&CFOPCanvasCore::OnFOPUpdateFoViewScaleadd25>},
        {41137, kAll, Cmd<&CFOPCanvasCore::OnFOPFoEventProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41138, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawArrowBezierLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawArrowBezierLine>},
        {41139, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawFreeLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawFreeLine>},
        {41140, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawFreeCloseLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawFreeCloseLine>},
        {41141, kAll, Cmd<&CFOPCanvasCore::OnFOPFOGridSnap>, Upd<&CFOPCanvasCore::OnFOPUpdateFOGridSnap>},
        {41143, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawCrossLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawCrossLine>},
        {41144, kAll, Cmd<&CFOPCanvasCore::OnFOPFoZoomfitpage>, Upd<&CFOPCanvasCore::OnFOPUpdateFoZoomfitpage>},
        {41145, kAll, Cmd<&CFOPCanvasCore::OnFOPFoZoomfitwidth>, Upd<&CFOPCanvasCore::OnFOPUpdateFoZoomfitwidth>},
        {41146, kAll, Cmd<&CFOPCanvasCore::OnFOPFoZoomfitheight>, Upd<&CFOPCanvasCore::OnFOPUpdateFoZoomfitheight>},
        {41147, kAll, Cmd<&CFOPCanvasCore::OnFOPFoZoomFitselect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoZoomFitselect>},
        {41148, kAll, Cmd<&CFOPCanvasCore::OnFOPFoZoomWithinRect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoZoomWithinRect>},
        {41151, kAll, Cmd<&CFOPCanvasCore::OnFOPPots>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPots>},
        {41152, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFileSaveSelected>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFileSaveSelected>},
        {41154, kAll, Cmd<&CFOPCanvasCore::OnFOPFoFileOpenappend>, Upd<&CFOPCanvasCore::OnFOPUpdateFoFileOpenappend>},
        {41155, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawLinkNormal>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawLinkNormal>},
        {41156, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA0Corner>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA0Corner>},
        {41157, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawLink>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawLink>},
        {41158, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA0Bezier>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA0Bezier>},
        {41159, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawUprightCircle>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawUprightCircle>},
        {41160, kAll, Cmd<&CFOPCanvasCore::OnFOPFoUprightRect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoUprightRect>},
        {41161, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA1Normal>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA1Normal>},
        {41162, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA2Normal>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA2Normal>},
        {41163, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA1Corner>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA1Corner>},
        {41164, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA2Corner>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA2Corner>},
        {41165, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA1Upright>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA1Upright>},
        {41166, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA2Upright>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA2Upright>},
        {41167, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA1Bezier>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA1Bezier>},
        {41168, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkA2Bezier>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkA2Bezier>},
        {41172, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRoundRect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRoundRect>},
        {41173, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawDimLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawDimLine>},
        {41174, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawPort>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawPort>},
        {41175, kAll, Cmd<&CFOPCanvasCore::OnFOProtProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41176, kAll, Cmd<&CFOPCanvasCore::OnFOPFOGlueToShape>, Upd<&CFOPCanvasCore::OnFOPUpdateFOGlueToShape>},
        {41179, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawTabel>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawTabel>},
        {41180, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewInch>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewInch>},
        {41181, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewCm>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewCm>},
        {41183, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewMm>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewMm>},
        {41185, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawMultiselect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawMultiselect>},
        {41186, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawArcLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawArcLine>},
        {41187, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawPie>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawPie>},
        {41188, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDeleteHelpline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline>},
        {41189, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGuides>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGuides>},
        {41190, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawChord>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawChord>},
        {41191, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawArc2>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawArc2>},
        {41192, kAll, Cmd<&CFOPCanvasCore::OnFOPFoMirrorFree>, Upd<&CFOPCanvasCore::OnFOPUpdateFoMirrorFree>},
        {41194, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLockHelpline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLockHelpline>},
        {41195, kAll, Cmd<&CFOPCanvasCore::OnFOPFoUnlockHelpline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoUnlockHelpline>},
        {41196, kAll, Cmd<&CFOPCanvasCore::OnFOPPosProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPosProperties>},
        {41197, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDragdropallow>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDragdropallow>},
        {41198, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLayerProp>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLayerProp>},
        {41199, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLayerSetting>, nullptr},
        {41200, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShapesCombine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShapesCombine>},
        {41201, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShapesMergeMerge>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShapesCombine>},
        {41204, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShapesDismantle>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShapesDismantle>},
        {41205, kAll, Cmd<&CFOPCanvasCore::OnFOPFoConvertPath>, Upd<&CFOPCanvasCore::OnFOPUpdateFoConvertPath>},
        {41206, kAll, Cmd<&CFOPCanvasCore::OnFOPFoConvertPolygon>, Upd<&CFOPCanvasCore::OnFOPUpdateFoConvertPath>},
        {41207, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShapesMergeIntersect>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShapesCombine>},
        {41208, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShapesMergeSubstract>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShapesCombine>},
        {41214, kAll, Cmd<&CFOPCanvasCore::OnFOPFoConnectLines>, Upd<&CFOPCanvasCore::OnFOPUpdateFoConnectLines>},
        {41215, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBreakLines>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBreakLines>},
        {41218, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCloseshape>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCloseshape>},
        {41219, kAll, Cmd<&CFOPCanvasCore::OnFOPFoInfrontShape>, Upd<&CFOPCanvasCore::OnFOPUpdateFoInfrontShape>},
        {41220, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBehindShape>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBehindShape>},
        {41223, kAll, Cmd<&CFOPCanvasCore::OnFOPFoShearFree>, Upd<&CFOPCanvasCore::OnFOPUpdateFoShearFree>},
        {41224, kAll, Cmd<&CFOPCanvasCore::OnFOPFoReverseOrder>, Upd<&CFOPCanvasCore::OnFOPUpdateFoReverseOrder>},
        {41225, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGlueToHelpline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGlueToHelpline>},
        {41226, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGlueToShapeSpot>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGlueToShapeSpot>},
        {41228, kAll, Cmd<&CFOPCanvasCore::OnFOPFoGlueToIntersectPoint>, Upd<&CFOPCanvasCore::OnFOPUpdateFoGlueToIntersectPoint>},
        {41229, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawFromcenter>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawFromcenter>},
        {41230, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawCaptionline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawCaptionline>},
        {41231, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRectCallout>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRectCallout>},
        {41232, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRoundCallout>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRoundCallout>},
        {41233, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawCloudCallout>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawCloudCallout>},
        {41234, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawHorzDimline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawHorzDimline>},
        {41235, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawVertDimline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawVertDimline>},
        {41236, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRadiusDimline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRadiusDimline>},
        {41238, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawExtLine>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawExtLine>},
        {41239, kAll, Cmd<&CFOPCanvasCore::OnFOPFoSetBackground>, Upd<&CFOPCanvasCore::OnFOPUpdateFoSetBackground>},
        {41240, kAll, Cmd<&CFOPCanvasCore::OnFOPPolyInsertpoint>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyInsertpoint>},
        {41241, kAll, Cmd<&CFOPCanvasCore::OnFOPPolyDeletepoint>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint>},
        {41242, kAll, Cmd<&CFOPCanvasCore::OnFOPPolyMakeline>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline>},
        {41243, kAll, Cmd<&CFOPCanvasCore::OnFOPPolyMakecurve>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve>},
        {41244, kAll, Cmd<&CFOPCanvasCore::OnFOPPolyRipuppoint>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint>},
        {41248, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkTurncorner>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkTurncorner>},
        {41249, kAll, Cmd<&CFOPCanvasCore::OnFOPFoLinkBreakCenter>, Upd<&CFOPCanvasCore::OnFOPUpdateFoLinkBreakCenter>},
        {41250, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawSelectEllipse>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse>},
        {41251, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewFeet>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewFeet>},
        {41252, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewMeters>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewMeters>},
        {41264, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDistribution>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDistribution>},
        {41265, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAllowMain>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAllowMain>},
        {41266, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostMakeLink>, Upd<&CFOPCanvasCore::OnFOPHostUpdateMakeLink>},
        {41267, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostEditBack>, Upd<&CFOPCanvasCore::OnFOPHostUpdateEditBack>},
        {41268, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostNormalView>, Upd<&CFOPCanvasCore::OnFOPHostUpdateNormalView>},
        {41269, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawRichedit>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawRichedit>},
        {41270, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostFontwork>, Upd<&CFOPCanvasCore::OnFOPHostUpdateFontwork>},
        {41271, kAll, Cmd<&CFOPCanvasCore::OnFOPFoBendFree>, Upd<&CFOPCanvasCore::OnFOPUpdateFoBendFree>},
        {41273, kAll, Cmd<&CFOPCanvasCore::OnFOPFoMakeSubgraph>, Upd<&CFOPCanvasCore::OnFOPUpdateFoMakeSubgraph>},
        {41274, kAll, Cmd<&CFOPCanvasCore::OnFOPFoActionUnGroupSubGraph>, Upd<&CFOPCanvasCore::OnFOPUpdateFoActionUnGroupSubGraph>},
        {41287, kAll, Cmd<&CFOPCanvasCore::OnFOPFopPortProp>, Upd<&CFOPCanvasCore::OnFOPUpdateFopPortProp>},
        {41288, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawExtBezier>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawExtBezier>},
        {41289, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostTable>, nullptr},
        {41291, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAutoReroute>, Upd<&CFOPCanvasCore::OnFOPUpdateFoAutoReroute>},
        {41292, kAll, Cmd<&CFOPCanvasCore::OnFOPFoColortheme>, Upd<&CFOPCanvasCore::OnFOPUpdateFoColortheme>},
        {41293, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostGlueAidLine>, Upd<&CFOPCanvasCore::OnFOPHostUpdateGlueAidLine>},
        {41294, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostGlueNewSnapLine>, Upd<&CFOPCanvasCore::OnFOPHostUpdateGlueNewSnapLine>},
        {41295, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostFreeform>, Upd<&CFOPCanvasCore::OnFOPHostUpdateFreeform>},
        {41296, kAll, Cmd<&CFOPCanvasCore::OnFOPFoCurveLink>, Upd<&CFOPCanvasCore::OnFOPUpdateFoCurveLink>},
        {41297, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRoundLinkTurncorner>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRoundLinkTurncorner>},
        {41298, kAll, Cmd<&CFOPCanvasCore::OnFOPFoPolySmooth>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolySmooth>},
        {41299, kAll, Cmd<&CFOPCanvasCore::OnFOPFoArcLink>, Upd<&CFOPCanvasCore::OnFOPUpdateFoArcLink>},
        {41300, kAll, Cmd<&CFOPCanvasCore::OnFOPFoKeyProperties>, Upd<&CFOPCanvasCore::OnFOPUpdateFoTextProperties>},
        {41321, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostPathLine>, Upd<&CFOPCanvasCore::OnFOPHostUpdatePathLine>},
        {41322, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostPathPolygon>, Upd<&CFOPCanvasCore::OnFOPHostUpdatePathPolygon>},
        {41323, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellText>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41324, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellFill>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellFill>},
        {41325, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellSplit>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41326, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellMerge>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41327, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellAddrowBefore>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellAddrowBefore>},
        {41328, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellAddrowAfter>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellAddrowBefore>},
        {41329, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellAddcolBefore>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellAddrowBefore>},
        {41330, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellAddcolAfter>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellAddcolAfter>},
        {41331, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellDelRow>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41332, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellDelCol>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41333, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawPipeLine>, Upd<&CFOPCanvasCore::OnUpdateFOPFoDrawPipeLine>},
        {41334, kAll, Cmd<&CFOPCanvasCore::OnFOPFoDrawExtClosebezier>, Upd<&CFOPCanvasCore::OnUpdateFOPFoDrawExtClosebezier>},
        {41335, kAll, Cmd<&CFOPCanvasCore::OnFOPFoTableCellLinedlg>, Upd<&CFOPCanvasCore::OnUpdateFoTableCellText>},
        {41337, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignHorzAdjacent>, Upd<&CFOPCanvasCore::OnUpdateFOPFoAlignHorzAdjacent>},
        {41338, kAll, Cmd<&CFOPCanvasCore::OnFOPFoAlignVertAdjacent>, Upd<&CFOPCanvasCore::OnUpdateFOPFoAlignVertAdjacent>},
        {41339, kAll, Cmd<&CFOPCanvasCore::OnFOPFoPropManager>, Upd<&CFOPCanvasCore::OnUpdateFOPFoPropManager>},
        {41341, kAll, Cmd<&CFOPCanvasCore::OnFOPFoRulerViewPixel>, Upd<&CFOPCanvasCore::OnFOPUpdateFoRulerViewPixel>},
        {41347, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostFind>, nullptr},
        {41348, kOwnBars, Cmd<&CFOPCanvasCore::OnFOPHostFindReplace>, nullptr},
        {41352, kViews, Cmd<&CFOPCanvasCore::OnFOPFoPolySymmetric>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolySymmetric>},
        {41353, kViews, Cmd<&CFOPCanvasCore::OnFOPFoPolyAsymmetric>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyAsymmetric>},
        {41354, kViews, Cmd<&CFOPCanvasCore::OnFOPFoPolyAngular>, Upd<&CFOPCanvasCore::OnFOPUpdateFoPolyAngular>},
        {41360, kDrawView, Cmd<&CFOPCanvasCore::OnFOPFoDrawAdvlink>, Upd<&CFOPCanvasCore::OnFOPUpdateFoDrawAdvlink>},
        {57605, kAll, Cmd<&CFOPCanvasCore::OnFOPPageSetup>, nullptr},
        {57632, kAll, Cmd<&CFOPCanvasCore::OnFOPEditClear>, Upd<&CFOPCanvasCore::OnFOPUpdateEditClear>},
        {57633, kAll, Cmd<&CFOPCanvasCore::OnFOPEditClearAll>, Upd<&CFOPCanvasCore::OnFOPUpdateEditClearAll>},
        {57634, kAll, Cmd<&CFOPCanvasCore::OnFOPEditCopy>, Upd<&CFOPCanvasCore::OnFOPUpdateEditCopy>},
        {57635, kAll, Cmd<&CFOPCanvasCore::OnFOPEditCut>, Upd<&CFOPCanvasCore::OnFOPUpdateEditCut>},
        {57637, kAll, Cmd<&CFOPCanvasCore::OnFOPEditPaste>, Upd<&CFOPCanvasCore::OnFOPUpdateEditPaste>},
        {57642, kAll, Cmd<&CFOPCanvasCore::OnFOPEditSelectAll>, Upd<&CFOPCanvasCore::OnFOPUpdateEditSelectAll>},
        {57643, kAll, Cmd<&CFOPCanvasCore::OnFOPEditUndo>, Upd<&CFOPCanvasCore::OnFOPUpdateEditUndo>},
        {57644, kAll, Cmd<&CFOPCanvasCore::OnFOPEditRedo>, Upd<&CFOPCanvasCore::OnFOPUpdateEditRedo>},
    };

    const int nUpdate = int(CN_UPDATE_COMMAND_UI);
    if (nCode != CN_COMMAND && nCode != nUpdate)
        return FALSE;
    const HostCommand* pRow = nullptr;
    for (const HostCommand& r : kRows)
        if (r.nID == nID) {
            pRow = &r;
            break;
        }
    if (!pRow || !(pRow->nHosts & nHost))
        return FALSE;
    if (nCode == CN_COMMAND) {
        if (!pRow->pfnCommand)
            return FALSE;
        if (pHandlerInfo) {
            pHandlerInfo->pTarget = CanvasWnd();
            pHandlerInfo->pmf = nullptr;
            return TRUE;
        }
        pRow->pfnCommand(*this);
        return TRUE;
    }
    if (!pRow->pfnUpdate)
        return FALSE;
    if (pHandlerInfo)
        return TRUE;
    if (CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra))
        pRow->pfnUpdate(*this, pCmdUI);
    return TRUE;
}
