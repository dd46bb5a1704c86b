#pragma once
// The script method host: an automation object with the control's drawing,
// editing and query entries, over one script view and its model that the
// program creating it sets. It has no window and fires no events.

#include "framework/CCmdTarget.h"
#include "control/FOPAutoTarget.h"

class CFODataModel;
class CFOScriptView;

class MVX_API CFOMethodHost : public CCmdTarget
{
    DECLARE_DYNCREATE(CFOMethodHost)
public:
    CFOMethodHost();
    ~CFOMethodHost() override;

    BOOL GetDispatchIID(IID* pIID) override;

    // The view and model the methods work on; the creator sets them before
    // any call and keeps them valid while the host is used.
    CFOScriptView* GetCanvasWnd() const { return m_pScriptView; }
    CFODataModel* GetCurModel() const { return m_pModel; }
    void SetCanvasWnd(CFOScriptView* pView) { m_pScriptView = pView; }
    void SetCurModel(CFODataModel* pModel) { m_pModel = pModel; }
    // Both, with no event source.
    FOPAutoTarget GetAutoTarget() const;

    // ---- Edit commands: undo, clipboard, rotate, flip, group, align, space,
    // size, lock, order, nudge, pan, tab order and undo limits.
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void ClearAll();
    void SelectAll();
    void DoRotate();
    void DoRotateLeft();
    void DoRotateRight();
    void DoFlipHorz();
    void DoFlipVert();
    void RotateAngle(long nAngle);
    long GetRotateShapeCount();
    void Group();
    void UnGroup();
    BOOL EnableUnGroup();
    void DoAlignLeft();
    void DoAlignRight();
    void DoAlignTop();
    void DoAlignBottom();
    void DoAlignCenter();
    void DoAlignVcenter();
    void DoAlignInviewHor();
    void DoAlignInviewVer();
    void DoSpaceAcross();
    void DoSpaceDown();
    void DoSizeWidth();
    void DoSizeHeight();
    void DoSizeAll();
    void DoLockcomp();
    void DoUnlockcomp();
    void DoMoveForward();
    void DoMoveBack();
    void DoMoveBackward();
    void DoCmdNudgeleft();
    void DoCmdNudgeright();
    void DoCmdNudgetop();
    void DoCmdNudgebottom();
    void DoCmdAutoPan();
    void DoTabOrder();
    long GetCommandState();
    BOOL CanUndo();
    BOOL CanRedo();
    long GetTotalGroupShapes();
    void DoMoveFront();
    BOOL IsTabOrder();
    void UpdateAllShapes();
    void UpdateCanvas();
    void DoReverseOrder();
    void DoInfrontShape();
    void DoBehindShape();
    void DoPutShapeToBack();
    long GetMaxUndoActionCount();
    long GetMaxRedoActionCount();
    void SetMaxUndoActionCount(short Count);
    void SetMaxRedoActionCount(short Count);
    void DoAutoReroute();

    // ---- Selection, search and hit testing.
    long GetTotalSelect();
    long GetSelectionCount();
    void ClearSelectionHandles();
    void RestoreSelectionHandles();
    void UpdateSelection();
    long HitTest(long xPoint, long yPoint);
    long HitTestPort(long xPoint, long yPoint);
    long GetCompsCount();
    void ChangeSelectionBoolProp(BOOL bValue, long nPropID);
    void ChangeSelectionStringProp(LPCTSTR strValue, long nPropID);
    void ChangeSelectionIntProp(long nValue, long nPropID);
    void ChangeSelectionUINTProp(long nValue, long nPropID);
    void ChangeSelectionFloatProp(float fValue, long nPropID);
    void ChangeSelectionDoubleProp(double dValue, long nPropID);
    void ChangeSelectionDateTimeProp(double dtValue, long nPropID);
    void ChangeSelectionColorProp(long crValue, long nPropID);
    void ChangeSelectionDWordProp(long dwValue, long nPropID);
    long GetCurrentSelectShape();
    long FindShapeByCaption(LPCTSTR lpszCaption);
    long FindShapeByName(LPCTSTR lpszName);
    void SetPrimarySelectionColor(long crColor);
    void SetSecondarySelectionColor(long crColor);
    void AddToSelection(long shape);
    void SetWithLabelEditing(long shape, BOOL allow);
    void SetShapeWithLabelEditing(long shape, BOOL bEnable);
    BOOL GetShapeWithLabelEditing(long shape);
    long GetSelection(long index);
    long GetShapeAt(long index);
    void RemoveCurShapeToSelection(long shape);
    BOOL IsShapeSelected(long shape);
    void SelectShape(long shape);
    long GetBackShapeAt(long index);
    long FindShapeWithNameFromBack(LPCTSTR Name);
    void EnterEditingBack();
    void EndEditingBack();
    BOOL FindShapeWithinDataModel(long shape);
    long GetSelectedLinkCount();
    long GetSelectedLinkAt(long index);
    long GetFocusShape();
    long GetEFormFocusShape();
    void SetFocusOnShape(long shape);
    long FindShapeWithKey1(LPCTSTR strKey);
    long FindShapeWithKey2(LPCTSTR strKey);
    long FindShapeWithKey3(LPCTSTR strKey);
    long FindShapeWithKeyInComp1(long compshape, LPCTSTR strKey);
    long FindShapeWithKeyInComp2(long compshape, LPCTSTR strKey);
    long FindShapeWithKeyInComp3(long compshape, LPCTSTR strKey);
    void RemoveAllFromSelection(BOOL bRedraw);
    void SelectNewShape(long shape);
    long FindShapeByID(long nID);

    // ---- Tool modes: select, drawing, link, custom-shape and zoom tools.
    void DoZoomWithinRect();
    void DoDrawSelect();
    void DoDrawLine();
    void DoDrawArrowLine();
    void DoDrawCrossLine();
    void DoDrawArrowBezierLine();
    void DoDrawDimLine();
    void DoDrawFreeLine();
    void DoDrawFreeCloseLine();
    void DoDrawPolyLine();
    void DoDrawPolygon();
    void DoDrawEllipse();
    void DoDrawRectangle();
    void DoDrawRoundRect();
    void DoDrawCloseBezier();
    void DoDrawBezierLine();
    void DoDrawStatic();
    void DoDrawButton();
    void DoDoDrawImage();
    void DoDrawPort();
    void DrawCustomRect(long nType);
    void DoDrawLinkNormal();
    void DoDrawLinkUpRight();
    void DoDrawCornerLink();
    void DoDrawBezierLink();
    long GetDrawType();
    void DoDrawCustomShapeID(long nResId);
    void DoDrawCustomShapeFile(LPCTSTR lpszResFile);
    void DoDrawTable();
    void DoDrawArcLine();
    void DoDrawPie();
    void DoDrawMultiSelect();
    BOOL IsMultiSelectMode();
    void DoDrawArcLine2();
    void DoDrawEllipseChord();
    void DoDrawCaptionline();
    void DoDrawRectCallout();
    void DoDrawRoundCallout();
    void DoDrawCloudCallout();
    void DoDrawHorzDimline();
    void DoDrawVertDimline();
    void DoDrawRadiusDimline();
    void DoDrawExtLine();
    void DoDrawTurnCornerLinkLine();
    void DoDrawBreakCenterLinkLine();
    void DoEllipseSelect();
    BOOL IsEllipseSelectMode();
    void DoDrawImageNode(LPDISPATCH iPictureDisp);
    void EnableContinueDraw(BOOL bEnable);
    void DoDrawEllipse2();
    void DoDrawNewBizerLine();
    void EnableFreeFormDrawing(BOOL bEnable);
    BOOL IsFreeFormDrawing();
    void DoDrawCurveLink();
    void DoDrawRoundCornerLinkLine();

    // ---- Zoom, rulers, bars, toolbox and scroll bars.
    long GetZoomPercent();
    void SetZoomPercent(long nZoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFitPage();
    void ZoomToFitPageHeight();
    void ZoomToFitPageWidth();
    void ZoomToFitSelect();
    void ZoomToRect(long xLeft, long yTop, long xRight, long yBottom);
    void ZoomToSelection();
    void UpdateScrollSize();
    BOOL IsPanWndShow();
    BOOL IsRulerVisible();
    void ShowRulers(BOOL bVisible);
    void SetRulerUnit(short nType);
    void ShowScrollBar(BOOL bHorz, BOOL bVert);

protected:
    CFODataModel* m_pModel;
    CFOScriptView* m_pScriptView;

    DECLARE_DISPATCH_MAP()
};
