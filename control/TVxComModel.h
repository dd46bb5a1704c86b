#pragma once
// The page object (IVxPage): the current data model of the control's
// canvas, read at every call. Nearly every member calls the CFODataModel
// member of the same name; without a model a member does nothing and
// answers 0, FALSE, an empty string or Nothing. Shapes the model returns
// come back as new shape objects whose parent is the page.

#include "control/TVxComObject.h"
#include "framework/CString.h"

class CFODrawShape;
class CFOPortShape;

class MVX_API TVxComModel : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComModel)
public:
    TVxComModel();

    // A new page for pCtrl (may be null) over the holder, with pParent as
    // parent; one reference for the caller.
    static TVxComModel* Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, TVxComObject* pParent);

    // The control the page was made for, or null.
    CMapvexCtrl* GetPageControl() const { return m_pPageCtrl; }

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    LPDISPATCH GetRoot() override;
    LPDISPATCH GetParent() override;

    // ---- Page and canvas size, colours and general members (_Properties.cpp)
    long GetHeight();
    void SetHeight(long nValue);
    long GetWidth();
    void SetWidth(long nValue);
    LPDISPATCH GetShapes();
    long GetBackgroundColor();
    void SetBackgroundColor(long nValue);
    long GetPaperColor();
    void SetPaperColor(long nValue);
    long GetGridColor();
    void SetGridColor(long nValue);
    long GetGuidelineColor();
    void SetGuidelineColor(long nValue);
    long GetPaperOutlineColor();
    void SetPaperOutlineColor(long nValue);
    long GetPaperShadowColor();
    void SetPaperShadowColor(long nValue);
    BOOL GetShowPaper();
    void SetShowPaper(BOOL bValue);
    BOOL GetShowPaperShadow();
    void SetShowPaperShadow(BOOL bValue);
    LPDISPATCH GetSelection();
    long GetCanvasHeight();
    void SetCanvasHeight(long nValue);
    long GetCanvasWidth();
    void SetCanvasWidth(long nValue);
    long GetPaperShadowOffset();
    void SetPaperShadowOffset(long nValue);
    BOOL GetLandscape();
    void SetLandscape(BOOL bValue);
    long GetCompsCount();
    BOOL IsEmpty();
    BOOL FindShape(long pShape);
    void SetRectsDirty();
    void SetModifiedFlag(BOOL bModified);
    BOOL IsModified();
    long GetAllObjBoundRectStartX();
    long GetAllObjBoundRectStartY();
    long GetAllObjBoundRectEndX();
    long GetAllObjBoundRectEndY();
    long GetAllVisibleObjBoundRectStartX();
    long GetAllVisibleObjBoundRectStartY();
    long GetAllVisibleObjBoundRectEndX();
    long GetAllVisibleObjBoundRectEndY();
    short GetUIUnit();
    void SetUIUnit(short eUnit);
    long GetPrinterPaperSizeX();
    long GetPrinterPaperSizeY();
    double GetUIScale();
    void SetUIScale(double aScale);
    void SetCanvasSize(double dWidth, double dHeight);
    void SetGridSize(double dWidth, double dHeight);
    void ShowAllPorts(BOOL bShow);
    // ---- Shapes: lookup, creation, links and shape handles (_Shapes.cpp)
    LPDISPATCH GetShapeOnPoint(long lX, long lY);
    LPDISPATCH AddShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom, LPCTSTR strFileName);
    LPDISPATCH AddCompositeShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom, LPCTSTR strFileName);
    LPDISPATCH AddCompositeShapeWithoutUndo(LPCTSTR strFileName, long Left, long Top, long Right, long Bottom, BOOL bAutoSize);
    LPDISPATCH AddPortShape(short nShapeType, long ptCenterX, long ptCenterY);
    LPDISPATCH AddDimLineShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY, long nWidth, BOOL bArrow);
    LPDISPATCH FindShapeByCaption(LPCTSTR str);
    LPDISPATCH FindShapeByName(LPCTSTR str);
    LPDISPATCH FindShapeByID(long nId);
    LPDISPATCH GetShapeAt(long index);
    LPDISPATCH AddCalloutShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY, long nWidth, long nHeight, BOOL bArrow);
    LPDISPATCH AddArcLineShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY, long nWidth, BOOL bArrow);
    LPDISPATCH AddArcLine2Shape(short nShapeType, long Left, long Top, long Right, long Bottom, long ptStartX, long ptStartY, long ptEndX, long ptEndY);
    LPDISPATCH AddTabelShape(short nShapeType, long Left, long Top, long Right, long Bottom, long nRows, long nCols, BOOL bFixRow, BOOL bFixCol, BOOL bShowGrid);
    LPDISPATCH AddNewTabelShape(short nShapeType, long Left, long Top, long Right, long Bottom, long nRows, long nCols);
    LPDISPATCH AddNewGridShape(short nShapeType, long Left, long Top, long Right, long Bottom);
    LPDISPATCH AddNewRichShape(short nShapeType, long Left, long Top, long Right, long Bottom);
    LPDISPATCH CreateLink(short nShapeType, long pFrom, long pTo);
    BOOL ToBeLinked(long pFrom, long pTo);
    LPDISPATCH AddLinkShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY, long pFrom, long pTo, short nArrowType);
    LPDISPATCH AddPolylineShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow);
    LPDISPATCH AddFreeLineShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow);
    LPDISPATCH AddPolygonShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray);
    LPDISPATCH AddBezierShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow);
    LPDISPATCH AddCloseBezierShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray);
    LPDISPATCH PickNearestPort(long ptHitX, long ptHitY, long nRadius);
    void ReplaceShape(long pReplaced, long pNew);
    void InsertShape(long pShape);
    void AddShape(long pShape);
    void RemoveShape(long pShape);
    BOOL ScaleAllShapes(double dXScale, double dYScale);
    LPDISPATCH FindCompWithCaption(LPCTSTR str);
    LPDISPATCH FindCompWithName(LPCTSTR strName);
    LPDISPATCH FindShapeWithNameInAllDepth(LPCTSTR strName);
    LPDISPATCH FindShapeWithKey1(LPCTSTR strKey);
    LPDISPATCH FindShapeWithKey1InAllDepth(LPCTSTR strKey);
    LPDISPATCH FindShapeWithKey2(LPCTSTR strKey);
    LPDISPATCH FindShapeWithKey2InAllDepth(LPCTSTR strKey);
    LPDISPATCH FindShapeWithKey3(LPCTSTR strKey);
    LPDISPATCH FindShapeWithKey3InAllDepth(LPCTSTR strKey);
    LPDISPATCH DoCreateShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom, LPCTSTR strFileName);
    // ---- Content and files (_Files.cpp); file names are refused to untrusted callers
    void ResetContent();
    BOOL OpenDocument(LPCTSTR lpszPathName);
    BOOL SaveDocument(LPCTSTR lpszPathName);
    void ExportToSVG(LPCTSTR filename);
    // ---- Model and user properties by id (_Props.cpp)
    void ChangeModelBoolProp(BOOL bValue, long nPropID);
    void ChangeModelStringProp(LPCTSTR strValue, long nPropID);
    void ChangeModelIntProp(long nValue, long nPropID);
    void ChangeModelUINTProp(long nValue, long nPropID);
    void ChangeModelFloatProp(float fValue, long nPropID);
    void ChangeModelDoubleProp(double dValue, long nPropID);
    void ChangeModelDateTimeProp(DATE dtValue, long nPropID);
    void ChangeModelColorProp(long crValue, long nPropID);
    void ChangeModelDWordProp(long dwValue, long nPropID);
    BOOL AddBoolUserProperty(long nPropID, BOOL bValue, LPCTSTR strPropName);
    BOOL AddStringUserProperty(long nPropID, LPCTSTR strValue, LPCTSTR strPropName);
    BOOL AddIntUserProperty(long nPropID, long nValue, LPCTSTR strPropName);
    BOOL AddFloatUserProperty(long nPropID, float fValue, LPCTSTR strPropName);
    BOOL AddDoubleUserProperty(long nPropID, double dValue, LPCTSTR strPropName);
    BOOL AddDateUserProperty(long nPropID, DATE dtTime, LPCTSTR strPropName);
    BOOL AddColorUserProperty(long nPropID, long crColor, LPCTSTR strPropName);
    BOOL AddDWordUserProperty(long nPropID, long dwData, LPCTSTR strPropName);
    BOOL GetPropBoolValue(long nPropID);
    BSTR GetPropStringValue(long nPropID);
    long GetPropIntValue(long nPropID);
    float GetPropFloatValue(long nPropID);
    double GetPropDoubleValue(long nPropID);
    COleDateTime GetPropDateValue(long nPropID);
    long GetPropColorValue(long nPropID);
    long GetPropDWordValue(long nPropID);
    BOOL PutPropBoolValue(long nPropID, BOOL Value);
    BOOL PutPropStringValue(long nPropID, LPCTSTR Value);
    BOOL PutPropIntValue(long nPropID, long Value);
    BOOL PutPropFloatValue(long nPropID, float Value);
    BOOL PutPropDoubleValue(long nPropID, double Value);
    BOOL PutPropDateValue(long nPropID, DATE Value);
    BOOL PutPropColorValue(long nPropID, long Value);
    BOOL PutPropDWordValue(long nPropID, long Value);
    // ---- Printer and print layout (_Print.cpp)
    long GetPrintPositionStartX();
    long GetPrintPositionStartY();
    long GetPrintPositionEndX();
    long GetPrintPositionEndY();
    long GetPrintPageSizeStartX();
    long GetPrintPageSizeStartY();
    long GetPrintPageSizeEndX();
    long GetPrintPageSizeEndY();
    void UpdatePrinter();
    BSTR GetDefaultPrinter2();
    BOOL SetDefaultPrinter2(LPCTSTR lpPrinterName);
    BOOL SetPrintPageSize(short nMode);
    BSTR GetPrintDriverName();
    BSTR GetPrintDeviceName();
    short GetPrintOrientation();
    BOOL SetPrintOrientation(short mode);
    short GetPrintPaperLength();
    BSTR GetPaperName();
    short GetPrinterColorMode();
    void SetPrinterGrayscaleMode(BOOL bUseGray);
    long GetPrintPaperWidth();
    void SetPrintPaperWidth(short nPaperWidth);
    void AddUserPrinterPaperSize(short nPaperWidth, short nPaperHeight);
    short GetPrintNumCopies();
    void SetPrintNumCopies(short nNumCopies);
    BOOL GetDuplexMode();
    void SetPrintDuplexMode(short nMode);
    BOOL IsPrinterOK();
    void SetPrinterPageMargin(long Left, long Top, long Right, long Bottom);
    void ReCalPrintPosition();
    long GetPrinterMarginStartX();
    long GetPrinterMarginStartY();
    long GetPrinterMarginEndX();
    long GetPrinterMarginEndY();
    BOOL IsMarginsMeasureInches();
    void ResetAppPrinter();
    void ValidatePrinter();
    // ---- Page, grid, snap, margin and model settings, undo history (_Settings.cpp)
    long GetUnit();
    void ShowPort(BOOL bShow);
    BOOL IsPortShow();
    long GetCanvasSizeX();
    long GetCanvasSizeY();
    long GetPagePositionStartX();
    long GetPagePositionStartY();
    long GetPagePositionEndX();
    long GetPagePositionEndY();
    void SetPageOrigin(long x, long y);
    void SetPageSize(long cx, long cy);
    void SetPagePosition(long dWidth, long dHeight);
    long GetPageWidthWithPrintPages();
    void SetPageWidthWithPrintPages(long nNumber);
    long GetPageHeightWithPrintPages();
    void SetPageHeightWithPrintPages(long nNumber);
    void ChangePositionWithPages(long nHorzPages, long nVertPages);
    void EnterEditingBack();
    void EndEditingBack(BOOL bUpdate);
    long GetAllShapesCountInDepth();
    BOOL HasMargin();
    void ShowMargin(BOOL bHas);
    long GetGridX();
    void SetGridX(long x);
    long GetGridY();
    void SetGridY(long y);
    BOOL IsGridPrintable();
    void SetGridPrintable(BOOL bEnable);
    float GetPrintXScale();
    void SetPrintXScale(float fValue);
    float GetPrintYScale();
    void SetPrintYScale(float fValue);
    BOOL IsEnableInsertPortWithin();
    void EnableInsertPortWithin(BOOL bEnable);
    short GetGridLineType();
    void SetGridLineType(short nType);
    BOOL IsGrid();
    void ShowGrid(BOOL bS);
    BOOL IsSnapToGrid();
    void SetSnapToGrid(BOOL bSnap);
    BOOL IsEnableSnapDynGrid();
    void EnableSnapDynGrid(BOOL bEnable);
    BOOL IsEnableSnapAidLine();
    void EnableSnapAidLine(BOOL bEnable);
    BOOL IsEnableSnapToControlHandle();
    void EnableSnapToControlHandle(BOOL bEnable);
    BOOL IsEnableSnapToSpot();
    void EnableSnapToSpot(BOOL bEnable);
    BOOL IsEnableSnapToIntersectPoint();
    void EnableSnapToIntersectPoint(BOOL bEnable);
    BOOL IsEnableSnapToHelpLine();
    void EnableSnapToHelpLine(BOOL bEnable);
    BOOL IsEnableSnapToPageBorder();
    void EnableSnapToPageBoder(BOOL bEnable);
    BOOL IsAllowHoleLink();
    void SetAllowHoleLink(BOOL bAllow);
    long GetMarginXStart();
    void SetMarginXStart(long x);
    long GetMarginYStart();
    void SetMarginYStart(long y);
    long GetMarginXEnd();
    void SetMarginXEnd(long x);
    long GetMarginYEnd();
    void SetMarginYEnd(long y);
    void EnableUniqueCaption(BOOL bEnable);
    BOOL IsEnableUniqueName();
    BOOL IsEnableUnqueCaption();
    void EnableUniqueName(BOOL bUniqueName);
    BOOL IsDesignMode();
    void SetDesignMode(BOOL bDesign);
    BOOL IsLock();
    void LockComp(BOOL bL);
    long GetBkColor();
    void SetBkColor(long crBkColor);
    long GetPageBkColor();
    void SetPageBkColor(long crBkColor);
    void OffsetCanvas(long ptOffsetX, long ptOffsetY);
    BOOL IsLockWithPages();
    void SetLockWithPages(BOOL bLock);
    BOOL IsPointLimitWithPage();
    void SetPointLimitWithPage(BOOL bLimit);
    BOOL IsBorderShow();
    void SetBorderShow(BOOL bShow);
    void ResetHistory();
    BOOL CanUndo();
    BOOL CanRedo();
    long GetUndoActionCount();
    void SetMaxUndoActionCount(long nHistorySize);
    long GetMaxUndoActionCount();
    long GetRedoActionCount();
    void SetMaxRedoActionCount(long nHistorySize);
    long GetMaxRedoActionCount();

protected:
    // A new shape object of the class for pShape, this page its parent;
    // Nothing for no shape.
    LPDISPATCH WrapShape(CFODrawShape* pShape, CRuntimeClass* pClass = nullptr);
    // The live shape or port of a handle (0: none). A nonzero handle of no
    // live shape fails the call with E_INVALIDARG; one of another kind
    // gives null.
    static CFODrawShape* ShapeOf(long nHandle);
    static CFOPortShape* PortOf(long nHandle);
    // Whether the call may name a file: FALSE (and E_ACCESSDENIED) when the
    // control's container made it safe for untrusted callers.
    BOOL FileAccessAllowed() const;
    static BSTR PageText(const CString& str);
    // A shape of the type through the points of two arrays, made by the
    // open (with bArrow) or the closed creator.
    LPDISPATCH AddFromArrays(short nShapeType, const VARIANT& xArray, const VARIANT& yArray,
                             CFODrawShape* (CFODataModel::*pfnAdd)(UINT, CArray<CPoint, CPoint>*, int),
                             CFODrawShape* (CFODataModel::*pfnAddClosed)(UINT, CArray<CPoint, CPoint>*), BOOL bArrow);
    // A link between two port handles through ptStart and *pptEnd, or
    // through the ports' link points when pptEnd is null.
    LPDISPATCH AddLinkBetween(short nShapeType, const CPoint& ptStart, const CPoint* pptEnd, long pFrom, long pTo,
                              int nArrow);
    // The page's rectangle with one side moved to keep the other's place
    // plus the length.
    void SetPageExtent(LONG RECT::*pFar, LONG RECT::*pNear, long nLength);

    CMapvexCtrl* m_pPageCtrl;

    DECLARE_DISPATCH_MAP()
};
