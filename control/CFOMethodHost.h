#pragma once
// The script method host: an automation object with the control's drawing,
// editing and query entries, over one script view and its model that the
// program creating it sets. It has no window and fires no events.

#include "framework/CArray.h"
#include "framework/CCmdTarget.h"
#include "framework/CRect.h"
#include "control/FOPAutoTarget.h"

class CFODataModel;
class CFODrawShape;
class CFOScriptView;
class CFOToolBoxPage;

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

    // ---- Canvas, page, grid, snap and model settings.
    BOOL GetShowGrid();
    void SetShowGrid(BOOL bGrid);
    BOOL GetDesignMode();
    void SetDesignMode(BOOL bMode);
    BOOL GetSnapToGrid();
    void SetSnapToGrid(BOOL bSnap);
    BOOL GetGlueToHandle();
    void SetGlueToHandle(BOOL bGlue);
    BOOL GetShowPageBreakLine();
    void SetShowPageBreakLine(BOOL bShow);
    void SetModelModifiedFlag(BOOL bFlag);
    BOOL GetModifiedFlag();
    void SetPagePosition(long xLeft, long yTop, long xRight, long yBottom);
    void ChangePositionWithPages(long nHorzPages, long nVertPages);
    void SetLockWithPages(BOOL bLock);
    long GetGridColor();
    void SetGridColor(long crColor);
    long GetGridX();
    void SetGridX(long nValue);
    long GetGridY();
    void SetGridY(long nValue);
    long GetBkColor();
    void SetBkColor(long crColor);
    long GetPageBkColor();
    void SetPageBkColor(long crColor);
    long GetBrushType();
    void SetBrushType(short nType);
    long GetPatternColor();
    void SetPatternColor(long crColor);
    BOOL IsFormMode();
    void SetFormMode(BOOL bForm);
    BOOL CanPaste();
    long GetGridStyle();
    void SetGridLineType(short nType);
    void ChangeModelBoolProp(BOOL bValue, long nPropID);
    void ChangeModelStringProp(LPCTSTR strValue, long nPropID);
    void ChangeModelIntProp(long nValue, long nPropID);
    void ChangeModelUINTProp(long nValue, long nPropID);
    void ChangeModelFloatProp(float fValue, long nPropID);
    void ChangeModelDoubleProp(double dValue, long nPropID);
    void ChangeModelDateTimeProp(double dtValue, long nPropID);
    void ChangeModelColorProp(long crValue, long nPropID);
    void ChangeModelDWordProp(long dwValue, short nPropID);
    void ChangeSingleShapeBoolProp(long shape, BOOL bValue, long nPropID);
    void ChangeSingleShapeStringProp(long shape, LPCTSTR strValue, long nPropID);
    void ChangeSingleShapeIntProp(long shape, long nValue, long nPropID);
    void ChangeSingleShapeUINTProp(long shape, long nValue, long nPropID);
    void ChangeSingleShapeFloatProp(long shape, float fValue, long nPropID);
    void ChangeSingleShapeDoubleProp(long shape, double dValue, long nPropID);
    void ChangeSingleShapeDateTimeProp(long shape, double dtValue, long nPropID);
    void ChangeSingleShapeColorProp(long shape, long crValue, long nPropID);
    void ChangeSingleShapeDWordProp(long shape, long dwValue, long nPropID);
    void AddUserData(long shape, long dwData);
    long GetUserData(long shape);
    BOOL IsEditSpots();
    void EnableDisappearHandle(BOOL bEnable);
    BOOL IsEnablePickNearest();
    void EnablePickNearest(BOOL bEnable);
    BOOL IsAngleSnapEnabled();
    void EnableAngleSnap(BOOL bEnable);
    void SetSnapAngle(long nWink);
    long GetSnapAngle();
    void SetHlpLineVisible(BOOL bVisible);
    void DoRemoveHlpLine();
    BOOL IsHlpLineVisible();
    BOOL IsEnableSnapToHelpLine();
    void EnableSnapToHelpLine(BOOL bEnable);
    BOOL IsEnableSnapToControlHandle();
    void EnableSnapToControlHandle(BOOL bEnable);
    BOOL IsEnableSnapToSpot();
    void EnableSnapToSpot(BOOL bEnable);
    BOOL IsEnableSnapToIntersectPoint();
    void EnableSnapToIntersectPoint(BOOL bEnable);
    BOOL IsCenterDrawAllowed();
    void EnableCenterDraw(BOOL bEnable);
    void FlashShape(long shape, short times);
    void ChangeRulerUnit(short unit);
    long GetBackgroundShapeCount();
    void AddShapeToBack(long shape);
    void RemoveAllShapesFromBack();
    void EnableUniqueCaption(BOOL bEnable);
    void EnableUniqueName(BOOL bEnable);
    BOOL IsModelModified();
    BOOL IsEnableSnapDynGrid();
    void EnableSnapDynGrid(BOOL bEnable);
    void EnableSnapAidLine(BOOL bEnable);
    BOOL IsEnableSnapAidLine();
    void SetPointLimitWithPage(BOOL bWithIn);
    void SetAllowHoleLink(BOOL bEnable);
    double GetGaugeCurrentValue(long gaugeshape);
    void SetGaugeCurrentValue(long gaugeshape, double newvalue);
    void LockCanvasUpdate(BOOL bLock);
    BOOL IsLockUpdate();
    // The toolbox page of the host: a new one is read from the file (kept
    // also when the reading fails); FALSE for an empty path, which keeps
    // the current page.
    BOOL LoadFromTRSFile(LPCTSTR lpszPath);
    // A new copy of the template of the page's first composite item whose
    // first key is the name; the caller owns it. Null when none matches or
    // no page is loaded.
    CFODrawShape* GetShapeFromCache(LPCTSTR lpszName);
    // The loaded page, or null.
    CFOToolBoxPage* GetToolBoxPage() const { return m_pToolBoxPage; }
    // The points the multi-point creation entries collect.
    CArray<CPoint, CPoint>& GetPointList() { return m_arPoints; }

    // ---- Object and property entries.
    long Test(LPCTSTR lpszText);
    void NewMethod(LPCTSTR lpszText);
    long GetCanvasWidth();
    long GetCanvasHeight();
    void UpdateControl(long shape);
    void SetApplicationName(LPCTSTR pszAppName);
    double ConvertToMapLog(double dConvertValue, short dUnit, BOOL bVert);

    // ---- Shape creation by coordinates: each returns the new shape's handle.
    long AddRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddTextShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszText);
    long AddEllipseShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddRoundRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddHyLinkShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszCaption);
    long AddBmpFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddEmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddWmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow);
    long AddDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddArcLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddTabShape(long nLeft, long nTop, long nRight, long nBottom, long nRows, long nCols, BOOL bFixRows,
                     BOOL bFixCols, BOOL bShowGridLine);
    long AddPieShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart, long ptXEnd,
                     long ptYEnd);
    long AddEllipseChordShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                              long ptXEnd, long ptYEnd);
    long AddArcLine2Shape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                          long ptXEnd, long ptYEnd, BOOL bArrow);
    long AddExtLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow);
    long AddHorzDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddVertDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddRadiusDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddCaptionShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight, BOOL bArrow);
    long AddRectCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);
    long AddRoundCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);
    long AddCloudCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);

    // ---- Shape, model and user properties by id.
    BOOL GetShapeBoolProp(long shape, long nPropID);
    BSTR GetShapeStringProp(long shape, long nPropID);
    long GetShapeIntProp(long shape, long nPropID);
    short GetShapeUINTProp(long shape, long nPropID);
    float GetShapeFloatProp(long shape, long nPropID);
    double GetShapeDoubleProp(long shape, long nPropID);
    COleDateTime GetShapeDateTimeProp(long shape, long nPropID);
    long GetShapeColorProp(long shape, long nPropID);
    long GetShapeDwordProp(long shape, long nPropID);
    long GetShapeColorProp2(long shape, long nPropID);
    BOOL GetModelBoolProp(long nPropID);
    BSTR GetModelStringProp(long nPropID);
    long GetModelIntProp(long nPropID);
    float GetModelFloatProp(long nPropID);
    double GetModelDoubleProp(long nPropID);
    COleDateTime GetModelDateTimeProp(long nPropID);
    long GetModelColorProp(float nPropID);
    long GetModelDWordProp(long nPropID);
    BOOL AddBoolUserProperty(long shape, long nPropID, BOOL bValue);
    BOOL AddStringUserProperty(long shape, long nPropID, LPCTSTR strValue);
    BOOL AddIntUserProperty(long shape, long nPropID, long nValue);
    BOOL AddFloatUserProperty(long shape, long nPropID, float fValue);
    BOOL AddDoubleUserProperty(long shape, long nPropID, double dValue);
    BOOL AddDateUserProperty(long shape, long nPropID, double dtTime);
    BOOL AddColorUserProperty(long shape, long nPropID, long crColor);
    BOOL AddDWordUserProperty(long shape, long nPropID, long dwData);
    void ChangeShapeBoolWithoutUndo(long shape, long nPropID, BOOL bValue);
    void ChangeShapeStringWithoutUndo(long shape, long nPropID, LPCTSTR strValue);
    void ChangeShapeIntWithoutUndo(long shape, long nPropID, long nValue);
    void ChangeShapeFloatWithoutUndo(long shape, long nPropID, float fValue);
    void ChangeShapeDoubleWithoutUndo(long shape, long nPropID, double dValue);
    void ChangeShapeDWordWithoutUndo(long shape, long nPropID, long dwValue);
    void ChangeShapeColorWithoutUndo(long shape, long nPropID, long crColor);
    void ChangeShapeDateWithoutUndo(long shape, long nPropID, double dtValue);

    // ---- Shape geometry, points, labels, text and values.
    void MoveShape(long shape, long nxOffset, long nyOffset);
    void ResizeShape(long shape, double dScaleX, double dScaleY, double dOX, double dOY);
    void RotateShape(long shape, long nAngle, double dOX, double dOY);
    void PositionShape(long shape, long xLeft, long yTop, long xRight, long yBottom);
    long GetBoundXPos(long shape);
    long GetBoundYPos(long shape);
    long GetBoundWidth(long shape);
    long GetBoundHeight(long shape);
    long GetSnapXPos(long shape);
    long GetSnapYPos(long shape);
    long GetSnapWidth(long shape);
    long GetSnapHeight(long shape);
    void SetInitRotateAngle(long shape, long angle);
    void UpdateShapeComp(long shape);
    void UpdateShapeGeo(long shape);
    void SetWithLabelShow(long shape, BOOL allow);
    void SetShapeWithLabelShow(long shape, BOOL bShow);
    BOOL GetShapeWithLabelShow(long shape);
    void SetShapeShowLabelAtFirst(long shape, BOOL bShow);
    BOOL GetShapeShowLabelAtFirst(long shape);
    long GetShapePointCount(long shape);
    long GetShapePointXAt(long shape, long index);
    long GetShapePointYAt(long shape, long index);
    void AddShapePoint(long shape, long x, long y);
    void RemoveShapePoint(long shape, long index);
    void InsertShapePoint(long shape, long index, long x, long y);
    void SetShapePointAt(long shape, long index, long x, long y);
    long FODPtoLPX(long xInput);
    long FODPtoLPY(long yInput);
    long FOLPtoDPX(short xInput);
    long FOLPtoDPY(long yInput);
    void MoveShapeTo(long shape, long xPos, long yPos);
    void SetShapeDimension(long shape, long Width, long Height);
    void RotateFromCenter(long shape, short angle);
    void MoveCenterTo(long shape, long xNew, long yNew);
    void ScaleFromCenter(long shape, double dX, double dY);
    BSTR GetShapeCurrentText(long shape);
    void SetShapeCurrentText(long shape, LPCTSTR sText);
    BSTR GetRunTimeInputText();
    double GetShapeCurrentValue(long shape);
    void SetShapeCurrentValue(long shape, double dValue);

    // ---- Point buffer: polylines, polygons and beziers from points added one at a time; simple path shapes.
    void MPreparePtAry();
    void MAddPtToAry(long xPoint, long yPoint);
    long MAddPolylineShape(LPCTSTR strCaption);
    long MAddPolygonShape(LPCTSTR strCaption);
    long MAddBezierLineShape(LPCTSTR strCaption);
    long MAddCloseBezierLineShape(LPCTSTR strCaption);
    long MAddExtBezierLineShape(LPCTSTR strCaption);
    long AddSimplePathShape(long xStart, long yStart, long xEnd, long yEnd, short nType);

    // ---- Point and path editing: spot editing, path points and segments, conversions, merges, free transforms.
    void DoEditSpot();
    void DoMirrorFree();
    void DoFoPolyInsertpoint();
    BOOL IsAllowInsertPoint();
    void DoFoPolyDeletepoint();
    BOOL IsAllowDeletePoint();
    void DoConvertSegmentToline();
    BOOL IsAllowConvertSegmentToLine();
    void DoConvertSegmentToCurve();
    BOOL IsAllowConvertSegmentToCurve();
    void DoRipUpPoint();
    BOOL IsAllowRipUpPoint();
    void DoConvertToPath();
    BOOL IsAllowConvertToPath();
    void DoConvertToPoly();
    BOOL IsAllowConvertToPoly();
    void DoShapesCombine();
    BOOL IsAllowShapeCombine();
    void DoShapesDismantle();
    BOOL IsAllowShapeDismantle();
    void DoShapesMergeMerge();
    BOOL IsAllowShapeMergeMerge();
    void DoShapesMergeSubstract();
    BOOL IsAllowShapeMergeSubstract();
    void DoShapesMergeIntersect();
    BOOL IsAllowShapeMergeIntersect();
    void DoConnectLines();
    BOOL IsAllowConnectLines();
    void DoBreakShapeToLines();
    BOOL IsAllowBreakShapeToLines();
    void DoCloseShape();
    BOOL IsAllowCloseShape();
    void DoShearFree();
    BOOL IsAllowShearFree();
    BOOL IsPolyObject(long shape);
    BOOL IsShapeClosed(long shape);
    void DoBendFree();
    BOOL IsAllowBendFree();
    short GetSubPathCount(long shape);
    short GetPointCountSubPath(long shape, short subPath);
    short GetSegmentType(long shape, short subPath, short point);

    // ---- Link, port and composite queries.
    long GetModelLinkCount();
    long GetLinkAt(long nIndex);
    long GetShapeLinksCount(long node);
    long GetShapeFromLinksCount(long shape);
    long GetShapeToLinksCount(long shape);
    long GetDirectLinkedShapeCount(long node);
    long GetDirectLinkedFromShapeCount(long node);
    long GetDirectLinkedToShapeCount(long node);
    long GetAllLinkedShapeCount(long node);
    long GetAllLinkedFromShapeCount(long node);
    long GetAllLinkedToShapeCount(long node);
    long GetShapeLinksAtIndex(long node, long index);
    long GetShapeFromLinksAtIndex(long node, long index);
    long GetShapeToLinksAtIndex(long node, long index);
    long GetDirectLinkedShapeAt(long node, long index);
    long GetDirectLinkedFromShapeAt(long node, long index);
    long GetDirectLinkedToShapeAt(long node, long index);
    long GetAllLinkedShapeAt(long node, long index);
    long GetAllLinkedFromShapeAt(long node, long index);
    long GetAllLinkedToShapeAt(long node, long index);
    long GetPortsShapePortCount(long portsshape);
    long GetPortsShapePortShapeAt(long portsshape, long index);
    long GetPortLinkCount(long portshape);
    long GetPortLinkShapeAt(long portshape, long index);
    long GetLinkFromShape(long link);
    long GetLinkToShape(long link);
    long GetLinkFromPort(long link);
    long GetLinkToPort(long link);
    long GetPortParentShape(long portshape);
    long GetShapeCenterPort(long shape);
    long AddDefaultPort(long portsshape, double xScale, double yScale);
    void RemoveAllPorts(long portsshape);
    long GetCompositeShapeChildCount(long shapecomposite);
    long GetCompositeShapeAt(long compositeshape, long index);
    long FindPortFromIndex(long listshape, short index, BOOL bLeftPort);
    long GetFieldCountOfListCtrl(long listshape);
    BSTR GetFieldCaption(long listshape, short index);
    BOOL IsStaticShape(long shape);
    BOOL IsShapeLinked(long shape);
    BOOL IsLinkShape(long shape);
    BOOL IsCompositeShape(long shape);
    BOOL IsGroupShape(long shape);
    BOOL IsKindShape(long shape, long Type);
    BOOL IsPortShape(long shape);
    BOOL IsEFormShape(long shape);
    long GetShapeType(long shape);
    long GetShapeIdOf(long shape);
    void SetShapeIdOf(long shape, long nId);
    BOOL GetShowPort();
    void SetShowPort(BOOL bShow);
    void ShowPortPinName(BOOL bShow);

    // ---- Files, memory blocks and images.
    BOOL ReadDocument(LPCTSTR lpszFileName);
    BOOL WriteDocument(LPCTSTR lpszFileName);
    void ExportDrawing();
    void ExportAsBitmapFile(LPCTSTR strFile);
    void ExportAsEMFFile(LPCTSTR strFile);
    BOOL LoadVxgFromFile(LPCTSTR lpszFileName);
    void SaveToVxgFile(LPCTSTR lpszFileName);
    BOOL LoadNewTrsFile(LPCTSTR lpszPath);
    long AddShapeByTrs(long x, long y, long nWidth, long nHeight, LPCTSTR lpszKey);

    // ---- Printing, print preview, page setup and the settings dialogs.
    void OnGridProp();
    void DoShowPagePropDlg();
    void DoShowHeaderAndFooterDlg();
    void DoShowTextDlg();
    void DoShowBulletsDlg();
    void DoShowLineDlg();
    void DoShowFillDlg();
    void DoShowShadowDlg();
    void DoShowEventDlg();
    void DoShowCustomDlg();
    void DoShowCompsSelectDlg();
    void DoShowPosAndSizeDlg();
    void ShowColorThemeDlg();
    void DoShowProtDlg();
    void DoShowKeyDlg();
    void DoPageSetup();
    void DoVCPrintPreview();

    // ---- Typed, composite, cloned and cached creation and removal.
    long AddShapeByType(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName);
    long CreateShape(short nType, short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName);
    long AddCompositeShapeByFile(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption);
    long AddCompositeShapeByID(short xLeft, short yTop, short xRight, short yBottom, short nResId, LPCTSTR lpszCaption);
    long CloneShape(long shape);
    long AddShapeWithoutUndo(long shape);
    void RemoveShape(long shape);
    void RemoveShapeFromBack(long shape);
    void RemoveShapeWithoutUndo(long shape);
    void AddShapePort(double dScaleX, double dScaleY);
    void AddListField(long listshape, short index, BOOL bshowleftport, BOOL bshowrightport, LPCTSTR strfield);
    void DoMakeSubgraph();
    void UnGroupSubgraph();
    BOOL AddToCache(LPCTSTR key);
    long GetCacheShapeCount();
    long GetCacheShapeAt2(LPCTSTR key);
    long GetCacheShapeAt(short index);
    void ClearCacheShapes();

    // ---- Link creation.
    long AddLinkShapeNoUndo(long FromNode, long ToNode, short LinkType, short arrowtype);
    long LinkTwoField(long FromPort, long ToPort);
    long ConnectPortsEntry(long portFirst, long portSecond);
    long ConnectShapesEntry(long shapefirst, long shapesecond);
    void ConnectSelectionEntry();
    void GenCreateLinkEntry();
    void MAddLinkShape(short nLinkType, long FromPort, long ToPort, short arrowtype);
    void InitLinkTypeAndArrow(short nLinkType, short nArrowType);

protected:
    CFODataModel* m_pModel;
    CFOScriptView* m_pScriptView;
    CArray<CPoint, CPoint> m_arPoints;
    // Owned; deleted when replaced and with the host.
    CFOToolBoxPage* m_pToolBoxPage;

    DECLARE_DISPATCH_MAP()
};
