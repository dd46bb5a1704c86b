#pragma once
// The base class of every drawn object: points and matrix, anchors, the
// property bag with its typed access by property id, cached drawing
// objects, text and label state, value and states, observers, and the
// links to the model that owns the shape and the canvas that shows it.
//
// The order of the virtual operations is part of the class's interface:
// shape families and applications override them by slot. Operations whose
// behaviour lies with later layers have their plain base bodies here.
//
// Ownership: the shape owns its point arrays, matrix, cursor, item data,
// additional values and colour stops; it holds one reference on each
// property object of its bag. It does not own its model, canvas, main
// shape, window or observers. A new shape counts 0 references (property
// objects start at 1): whoever shares it calls AddRef, and CFOSmartPtr
// holds such a reference for the span of a scope.

#include <new>
#include <optional>

#include "framework/CArray.h"
#include "framework/CList.h"
#include "framework/CObArray.h"
#include "framework/CObList.h"
#include "framework/COleDateTime.h"
#include "framework/CString.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/core/CFOBaseShape.h"
#include "shapes/core/FOShapeAllocator.h"
#include "shapes/core/FODrawShapeTypes.h"
#include "shapes/core/FO_VALUE.h"

class CBitmap;
class CDC;
class CFont;
class COleDataObject;
class COleDataSource;
class CPen;
class CBrush;
class CStdioFile;
class CWnd;
class CFOBitmap;
class CFOBaseEndObject;
class CFOBaseProperties;
class CFOCompositeShape;
class CFODataModel;
class CFODrawShapeSet;
class CFOFlatProperties;
class CFOTransparentProperties;
class CFOToolTipProperties;
class CFOCursorProperties;
class CFOPCanvasCore;
class CFONewDrawEdit;
class CFOPHandleList;
class CFOPortShape;
template <class TYPE> class CFOTypedShapeObList;
class CFOPenObject;
class CFOBrushObject;
class CFOFontObject;
class FOPenInfo;
class FOBrushInfo;
class FOFontInfo;
class CImageList;
class FOPObjGeoData;
class FOPSimpleCompositePolygon;
class CDocTemplate;
class CFOPShapeDefaultStyle;

class MVX_API CFODrawShape : public CFOBaseShape
{
    DECLARE_SERIAL(CFODrawShape)

public:
    CFODrawShape();
    CFODrawShape(const CFODrawShape& source);
    virtual ~CFODrawShape();

    // Shapes and ports live in the shape pool (shapes/core/FOShapeAllocator.h).
    static void* operator new(size_t nSize) { return mvx::ShapeAlloc(nSize); }
    static void* operator new(size_t nSize, const std::nothrow_t&) noexcept { return mvx::ShapeAllocNoThrow(nSize); }
    static void operator delete(void* p, size_t nSize) noexcept { mvx::ShapeFree(p, nSize); }
    // Only after a constructor threw: the size is not known, and the block
    // holds at least the smallest class.
    static void operator delete(void* p, const std::nothrow_t&) noexcept { mvx::ShapeFree(p, 1); }
    // Shares the source's property objects until either side changes one.
    CFODrawShape& operator=(const CFODrawShape& source);

    // Overrides of the persistent root and the base shape.
    virtual void Serialize(CArchive& ar);
    virtual BOOL SaveDocument(LPCSTR lpszPathName);
    virtual BOOL OpenDocument(LPCSTR lpszPathName);
    virtual void Create(const FOPRect& rcPos, const CString& strCaption = CString());
    virtual FOPRect GetBoundRect() const;
    virtual void CalcExtendBoundRect(FOPRect& rcBound) const;
    virtual void ResetRotateCenter();
    virtual FOPRect GetSnapRect() const;
    virtual FOPRect GetVisibleSnapRect() const;
    virtual void GeometryUpdated(CFOArea* pArea);
    virtual void UpdateComp();
    virtual void ExtGeometryUpdated(CFOArea* pArea);
    virtual void GeometryLabel(CFOArea* pArea);
    virtual void ExtUpdateComp();

    // ---- Creation, links and general
    virtual void Create(const FOPSimplePolygon& poly, const CString& strCaption = CString());
    // A new shape made by the copy constructor; the caller owns it.
    virtual CFODrawShape* Copy() const;
    virtual void InitLayout();
    virtual void SetParentWnd(CFOPCanvasCore* pCanvas);
    virtual void DoClickEvent(const int& nClick);
    virtual BOOL DoubleHitTestWithDesignMode(const CPoint& pt);
    virtual BOOL HitTestBreakoutWithDesignMode(const CPoint& pt);
    virtual void SetModel(CFODataModel* pModel);
    virtual BOOL HitOnIt(const CPoint& pt, int nTolerance);
    virtual BOOL HitOnEnd(const CPoint& pt);
    virtual BOOL DoPreDraw(CDC* pDC);
    virtual void Invalidate(BOOL bErase = TRUE);
    virtual void InvalRect(const CRect& rcDoc);
    virtual void UpdateControl();
    virtual BOOL IsTextWrap() const;
    virtual CFOArea GetBorderArea();
    // Shares the source's property objects and copies its additional values.
    virtual void CloneProps(CFODrawShape* pSource);
    virtual void CalcMainBoundRect(CRect& rcBound);
    virtual int CalcExtraBorder() const;
    virtual void DoUpdateFont(CDC* pDC);
    virtual int GetShapesWithinRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin, int bExt);
    virtual int GetShapesWithinEllipse(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin, int bExt);
    virtual void ResetSaveData();
    // The shape's own clipboard and drag format, registered at module load.
    static CLIPFORMAT GetClipboardFormat();
    // Offers the shape's class and record in that format; always TRUE.
    BOOL PrepareDrag(COleDataSource& source);
    // A new shape from data in that format; null when there are none, when
    // they name no drawing shape, or when they are damaged.
    static CFODrawShape* CreateFromOleData(COleDataObject* pDataObject);
    static CLIPFORMAT m_cfShapeFormat;
    // The shape's record in a new movable global block that the caller owns.
    BOOL WriteToBlob(UINT_PTR* pHandle);
    // The shape read from a block written by WriteToBlob; the block stays the
    // caller's. FALSE, with the shape possibly half read, on a damaged block.
    BOOL ReadFromBlob(UINT_PTR hBlock);
    virtual void GetCurrentEditText(CString& strText);
    virtual void SetCurrentEditText(const CString& strText);
    // Property 1718; 0 when it cannot be read.
    virtual UINT GetLayer() const;
    virtual void SetLayer(const UINT& nLayer);
    virtual void UpdateHardWay();
    virtual int GetPointFromLog(const int& nLogical, CDC* pDC, int bVertical);
    virtual BOOL GetBitmap(CBitmap& bmp, int cx, int cy, COLORREF crBack);
    virtual BOOL GetBitmapNew(CFOBitmap& bmp);
    virtual BOOL GetStateBitmap(int nState, CBitmap& bmp, int cx, int cy, COLORREF crBack);
    virtual CFOMatrix* GetMatrixData() const;
    virtual CFOMatrix* GetValidateMatrix() const;
    virtual void SetMatrixData(CFOMatrix* pMatrix);
    virtual void ApplyAbsMatrixData(const CFOMatrix& m);
    virtual void ValidatePoints();
    virtual void RepositionPortsNew(const CRect& rcOld, const CRect& rcNew);
    virtual void InvertShapeFillColor();
    // The gap between the two shapes' snap rectangles; 0.1 when they meet.
    virtual float GetNodeDistance(CFODrawShape* pShape1, CFODrawShape* pShape2);
    virtual BOOL IsPolyObject() const;
    virtual void SetPolyObject(const BOOL& bPoly);
    virtual BOOL IsResizeProtect() const;
    virtual void AddToPrepare(FOPContainer* pContainer);
    virtual BOOL IsShapeSelected() const;
    virtual void SetSelectedMode(const int& bSelected);
    virtual void SetFocusMode(const int& bFocus);

    // ---- Observers
    // Null and repeated observers are ignored.
    virtual void AttachObserver(CFOObserver* pObserver);
    virtual void DetachObserver(CFOObserver* pObserver);
    // Tells every observer in list order; an observer may detach itself
    // while it is told.
    virtual void NotifyObserver(LONG lHint, CObject* pHint);
    virtual void RemoveAllObserver();

    // ---- State and value
    virtual void DoStateChange(const CString& strState);
    virtual void DoSubMenuChange(const int& nIndex, const CString& strCaption);
    virtual void HandleValueChange(const CString& strCommand);
    virtual void NotifyValueChange(const double& dValue);
    virtual CString GetStateType() const;
    virtual void GetStateListEx(CArray<FOP_STATE, FOP_STATE>* pList);
    virtual void GetValueStateListEx(CArray<FOP_STATE, FOP_STATE>* pList);
    virtual void ResetHandleData();
    virtual void ResetUpdateFlags();
    virtual void SaveCurrentData();
    virtual FOPRect GetSimpleDrawRect() const;
    virtual FOPRect GetLinkDrawRect() const;
    virtual void Highlit(int bHighlight);
    virtual void SetIndexForLink(const int& nIndex);

    // ---- Document property index
    virtual void BuildIndexForProp();
    virtual void ReBuildProp();

    // ---- Line ends, rotation centre, layout and events
    virtual CFOBaseEndObject* GetLineStartObject() const;
    virtual CFOBaseEndObject* GetLineEndObject() const;
    virtual void BuildLineEndObject(const int& nType);
    virtual void BuildLineStartObject(const int& nType);
    virtual FOPRect GetTrackLinePoints(CPoint& pt1, CPoint& pt2, CPoint& pt3, CPoint& pt4);
    virtual void GetRotateCenter(double& dx, double& dy) const;
    virtual CPoint GetRotateCenter2() const;
    virtual void LayoutChildren(const int& bValidate);
    virtual void DoModelSwitch(const int& nMode);
    virtual void ExecuteFile(const CString& strFile);
    virtual BOOL OpenDocumentFile(CDocTemplate* pTemplate, const CString& strPath, const CString& strTitle);
    virtual void DoEventDown();
    virtual void DoEventUp();

    // ---- Geometry snapshot (the caller owns what New and Get return)
    virtual FOPObjGeoData* NewGeoData() const;
    virtual void CopyGeoData(FOPObjGeoData& data) const;
    virtual void RestGeoData(const FOPObjGeoData& data);
    virtual FOPObjGeoData* GetGeoData();
    virtual void SetGeoData(const FOPObjGeoData& data);

    // ---- Moving, sizing, scaling, rotating, skewing, mirroring, snapping
    virtual void SetDimensions(int w, int h);
    virtual void SetW(int w);
    virtual void SetH(int h);
    virtual void SetX(int x);
    virtual void SetY(int y);
    virtual void OffsetOrigin(int dx, int dy);
    virtual CPoint DoValidateMove(const CPoint& ptOffset) const;
    virtual void LimitMovePosition(CRect& rc);
    virtual void MoveTo(const CRect& rc);
    virtual void MoveTo(int x, int y);
    virtual void MoveCenterTo(int x, int y);
    virtual void SetScale(double sx, double sy);
    virtual void ScaleShape(CSize& size, FO_CONTROL_HANDLE nHandle);
    virtual void ScaleShape(const CPoint& ptRef, const FOPFraction& fx, const FOPFraction& fy);
    virtual void ScaleShape(double sx, double sy, double rx, double ry);
    virtual void ScaleAndMoveShape(double sx, double sy, double rx, double ry);
    virtual void ScaleFromCenter(double sx, double sy);
    virtual void ScaleTrackShape(double sx, double sy, double rx, double ry);
    virtual void ScaleVisioShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle);
    virtual void ScaleVisioTrackShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle);
    virtual void RotateShape(int nAngle, double cx, double cy);
    virtual void RotateFromCenter(int nAngle);
    virtual int GetRotateAngleNew(const CPoint& ptFirst, const CPoint& ptLast) const;
    // The label background: the rectangle widened by 3 on both sides, turned
    // with the shape about the centre.
    virtual void DrawLabel(CDC* pDC, const CPoint& ptCenter, const CString& strText, const CRect& rc);
    virtual void DrawTrackLabel(CDC* pDC, const CPoint& ptCenter, const CSize& size);
    virtual void AddGeometryUpdated(CFOArea* pArea, const CPoint& ptCenter, const CSize& size);
    virtual void SkewXShape(int nAngle, double cx, double cy);
    virtual void SkewTrackXShape(int nAngle, double cx, double cy);
    virtual void SkewYShape(int nAngle, double cx, double cy);
    virtual void SkewTrackYShape(int nAngle, double cx, double cy);
    virtual void RotateTrackShape(int nAngle, double cx, double cy);
    virtual void PositionShape(const CRect& rc);
    virtual void DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove);
    virtual BOOL OffsetPoint(int nIndex, CPoint ptOffset);
    virtual void MoveShape(int dx, int dy);
    virtual void MoveShape(const CPoint& ptOffset);
    virtual void OffsetAllPoints(int dx, int dy);
    virtual void OffsetAllPoints(const CPoint& ptOffset);
    virtual void RepositionPorts();
    virtual BOOL SnapToControlHandle(CPoint& ptResult, const CPoint& pt);
    virtual BOOL SnapToSpots(CPoint& ptResult, const CPoint& pt);
    virtual BOOL SnapToPortCenter(CPoint& ptResult, const CPoint& pt);
    // TRUE with no centres added in the drawing shape.
    virtual BOOL GetAllPortsCenters(CArray<CPoint, CPoint>& arCenters);
    virtual void RelayoutAllPorts();
    virtual CPoint GetRotateAround(int nUnused);
    virtual void Mirror(const CPoint& pt1, const CPoint& pt2);
    virtual void MirrorTrack(const CPoint& pt1, const CPoint& pt2);
    // Rotation to an absolute whole angle, remembered in m_nRotateAngle.
    void RotateAbsAngle(double dAngle, double cx, double cy);
    void RotateAbsCenterAngle(double dAngle);
    static double XNormAngle180(double dAngle);
    static int XNormAngle3602(int nAngle);
    // Twice the signed area of the canvas outline.
    double GetSignedArea() const;
    CPoint GetVertexGluePoint(UINT nIndex) const;
    CPoint GetCornerGluePoint(UINT nIndex) const;
    // Takes the numeric suffix of the object name as the name index.
    void UpdateShapeIndex();

    // ---- Mouse, keyboard and timer
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnMButtonDown(UINT nFlags, CPoint point);
    virtual void OnMButtonUp(UINT nFlags, CPoint point);
    virtual void OnMButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseLeave(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnAction(UINT nAction, LONG lParam);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnCancelMode();
    virtual void DoSubButtonClick();
    virtual void OnTimer(UINT nIDEvent);
    virtual double GetValueAtPoint(FOPFloat pt);
    virtual int RegisterTimerEvent(CFODrawShape* pShape, int nElapse);
    virtual void UnregisterTimerEvent(int nTimerId);

    // ---- SVG output
    virtual void ExportToSVG(CStdioFile* pFile);
    virtual void ExportToSVG(CString& strSvg);
    virtual CRect GetSVGTextPosition(CDC* pDC, BOOL& bFrame);
    virtual void SVG_AddText(CString& strSvg);
    virtual void SVG_DrawText(CString& strSvg);
    virtual CString SVG_Path();
    virtual void SVG_Bezier(CString& strSvg, LPPOINT pts, int nCount, COLORREF crStroke, COLORREF crFill, int nWidth);
    virtual void SVG_Poly(CString& strSvg, LPPOINT pts, int nCount, COLORREF crStroke, COLORREF crFill, int nWidth);
    virtual void SVG_Line(CString& strSvg, const CPoint& ptFrom, const CPoint& ptTo, COLORREF crStroke, int nWidth);
    virtual void SVG_Polyline(CString& strSvg, LPPOINT pts, int nCount, COLORREF crStroke, int nWidth);
    virtual void SVG_Rect(CString& strSvg, const FOPRect& rc, COLORREF crStroke, COLORREF crFill, int nWidth, int nRound);
    virtual void SVG_Ellipse(CString& strSvg, const FOPRect& rc, COLORREF crStroke, COLORREF crFill, int nWidth);
    virtual void SVG_Gen(CString& strSvg, int nLevel);
    virtual void SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke);
    virtual CString ShapeToSVGString();
    virtual CString SVG_Fill(COLORREF crFill, int nPercent);
    virtual CString GenHatchSVG(int nHatch, COLORREF crFore, COLORREF crBack, CString& strDefs);
    virtual CString GenArrowSVG(int nEnd, int nKind, int nWidth, CString& strDefs);

    // ---- Property bag
    // Releases every property object and empties the bag.
    virtual void ClearAllProp();
    // The bag takes the pooled equal of the object (the caller keeps its
    // own); 0 when an object of that kind is already there.
    virtual int AddNewProperty(CFOBaseProperties& prop);
    // As AddNewProperty, then deletes the given object in every case.
    virtual int AddNewPropertyPtr(CFOBaseProperties* pProp);
    virtual int GetPropCount();
    virtual int RemoveProperty(CFOBaseProperties* pProp);
    // The last object of that kind.
    virtual int RemoveProperty(int nKindId);
    // A user property for an id met for the first time; the new holder.
    virtual CFOBaseProperties* DoInitAndAdd(const int& nPropId, const FO_VALUE& value);
    virtual CFOBaseProperties* FindProperty(int nKindId) const;
    // By name, without regard to case and surrounding white space.
    virtual CFOBaseProperties* FindProperty2(const CString& strName) const;
    virtual int ReCreateProperty(CFOBaseProperties* pProp);
    // Empties the custom property records; families append theirs.
    virtual void DoAddCustProp();
    // 1 when the value was stored; a value equal to the built-in default of
    // an id nobody answers is not stored.
    virtual int PutPropValue(const int& nPropId, const FO_VALUE& value);
    virtual int PutPropValue2(const CString& strName, const FO_VALUE& value);
    virtual int PutPropBoolValue(const int& nPropId, const int& bValue);
    virtual int PutPropStringValue(const int& nPropId, const char* const& lpszValue);
    virtual int PutPropIntValue(const int& nPropId, const int& nValue);
    virtual int PutPropFloatValue(const int& nPropId, const float& fValue);
    virtual int PutPropDoubleValue(const int& nPropId, const double& dValue);
    virtual int PutPropDateValue(const int& nPropId, const COleDateTime& dtValue);
    virtual int PutPropColorValue(const int& nPropId, const unsigned long& crValue);
    virtual int PutPropDWordValue(const int& nPropId, const int& nValue);
    // The built-in default of the id or a custom property's; 1 when given.
    virtual int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const;
    // The four member ids, then the bag, then the defaults.
    virtual int GetPropValue(FO_VALUE& value, const int& nPropId) const;
    virtual int GetPropValue2(FO_VALUE& value, const CString& strName) const;
    // The member ids and the bag only: does the shape hold a value.
    virtual int GetPropValueExt(FO_VALUE& value, const int& nPropId) const;
    // The typed getters copy their own field whatever tag the answer
    // carries, and leave the argument alone when the read fails.
    virtual int GetPropBoolValue(int& bValue, const int& nPropId) const;
    virtual int GetPropStringValue(CString& strValue, const int& nPropId) const;
    virtual int GetPropIntValue(int& nValue, const int& nPropId) const;
    virtual int GetPropFloatValue(float& fValue, const int& nPropId) const;
    virtual int GetPropDoubleValue(double& dValue, const int& nPropId) const;
    virtual int GetPropDateValue(COleDateTime& dtValue, const int& nPropId) const;
    virtual int GetPropColorValue(unsigned long& crValue, const int& nPropId) const;
    virtual int GetPropDWordValue(long& nValue, const int& nPropId) const;
    virtual void OnPropertyChange(const int& nKindId, CFOBaseProperties* pProp);
    // Replaces the object of the new one's kind with a pooled copy of it;
    // the bag takes the given object over (and deletes it).
    virtual int ChangeProperty(CFOBaseProperties* pProp);
    // As ChangeProperty; the caller keeps the object.
    virtual int UpdateProperty(CFOBaseProperties& prop);
    // Replaces, or adds at the front without a change notice.
    virtual void SetProperty(CFOBaseProperties* pProp);
    virtual void TakeShapeValue(CArray<int, int>& arIds);
    virtual void SetPropItemName(int nKindId, const CString& strName);
    virtual void TakePropertyItemName(int nPropId, CString& strName);
    // Every bag object replaced by its pooled equal.
    virtual void CacheProperties();
    virtual void DoBeforePropChange();
    virtual void DoEndPropChange();
    virtual void OnBulletedProperties();
    virtual void OnTextEditProperties();
    virtual void OnEventProperties();
    virtual void OnFillEditProperties();
    virtual void OnLineEditProperties();
    virtual void OnShadowEditProperties();
    virtual void OnCustomProperties();

    // ---- Tracking and drawing
    virtual void OnDrawTrackSimple(CDC* pDC);
    virtual void PrepareTrackDC(CDC* pDC);
    virtual void OnDrawTrack(CDC* pDC);
    virtual void OnDrawTrackCustom(CDC* pDC);
    virtual void ClearTrackDC(CDC* pDC);
    virtual void PrepareShadowDC(CDC* pDC);
    virtual void OnDrawShadow(CDC* pDC);
    virtual void ClearShadowDC(CDC* pDC);
    virtual void PrepareDC(CDC* pDC);
    virtual void OnDrawFlat(CDC* pDC);
    virtual void OnDraw3d(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    virtual void OnDrawTabOrder(CDC* pDC);
    virtual void OnDrawPorts(CDC* pDC, int bShow);
    virtual void ClearDC(CDC* pDC);
    virtual void OnDrawOnlyCenterTrack(CDC* pDC);
    virtual void OnDrawMoveTrack(CDC* pDC);
    virtual void ReleaseTrackPenObject();
    // The fills paint through the renderer with the DC's selected pen. An
    // unfilled outline (brush type 0) whose pen draws nothing returns at
    // once. Shadows use the cached shadow colours, the shadow brush type and
    // the shadow offsets.
    virtual void FillShadowCloseBezier(CDC* pDC, LPPOINT pts, int nCount);
    virtual void FillCloseBezier(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern,
                                 UINT nBrushType);
    virtual void FillShadowPoly(CDC* pDC, LPPOINT pts, int nCount);
    virtual int FillShadowPolyPolygon(CDC* pDC, LPPOINT pts, LPINT pCounts, int nPolygons);
    virtual void FillPoly(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern, UINT nBrushType);
    virtual void FillRect(CDC* pDC, FOPRect rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType);
    // A corner size of (0, 0) draws as (2, 2).
    virtual void FillRoundRect(CDC* pDC, const FOPRect& rc, const FOPPoint& ptCorner, COLORREF crFill,
                               COLORREF crPattern, UINT nBrushType);
    virtual void FillEllipse(CDC* pDC, const FOPRect& rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType);
    virtual int FillCircle(CDC* pDC, const CRect& rc, COLORREF crFill, COLORREF crPattern, UINT nBrushType);
    // With the cached fill colours and brush type of the drawing pass.
    virtual int FillPolyPolygon(CDC* pDC, LPPOINT pts, LPINT pCounts, int nPolygons);
    virtual void FillShadowBezier(CDC* pDC, LPPOINT pts, int nCount);
    virtual void FillBezier(CDC* pDC, LPPOINT pts, int nCount, COLORREF crFill, COLORREF crPattern,
                            UINT nBrushType);
    // The renderer's two-colour gradient of the kind, over no region.
    virtual void FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType);
    virtual void UpdateEditBoxFont(CFOPCanvasCore* pCanvas, CFont* pFont);
    virtual void DrawTextA(CDC* pDC, const CString& strText, CRect rc, UINT nFormat);
    virtual void DrawTextWithColor(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText);
    virtual void DrawBoundingRect(CDC* pDC, const CRect& rc, int nType, const CSize& size);
    virtual void DrawDotBorder(CDC* pDC);
    virtual void DrawMainShapeBorder(CDC* pDC, CArray<CPoint, CPoint>* pPoints, int bClosed, int bDevice);
    virtual void DrawSecondShapeBorder(CDC* pDC, CArray<CPoint, CPoint>* pPoints, int bClosed, int bDevice);
    virtual void DoDrawVisioOrderLine(CDC* pDC);
    virtual void DoDrawHighLightLine(CDC* pDC);
    virtual void DoDrawSimpleVisioOrderLine(CDC* pDC);

    // ---- Handles and spots
    virtual int GetNormalSpotCount() const;
    virtual int GetPlusSpotCount() const;
    virtual void GetNormalSpotLocation(CFOPHandleList& list);
    virtual void GetVisioNormalSpotLocation(CFOPHandleList& list);
    virtual void GetPlusSpotLocation(CFOPHandleList& list);
    virtual void GetRotateCenterSpotLocation(CFOPHandleList& list);
    virtual void GetPointSpotLocation(CFOPHandleList& list);
    virtual BOOL GetRotateSpotLocation(CPoint& pt);
    virtual BOOL GetNewRotateSpotLocation(CPoint& pt);
    virtual BOOL GetRotateUpdate(CPoint& pt);
    virtual BOOL TrackRotateSpotLocation(CPoint& pt, int nAngle, double cx, double cy);
    virtual void UpdatePosition();
    virtual void FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const UINT& nLayerId);
    virtual void GetShapeTrackArea(CFOArea& area);

    // ---- Anchors (canvas positions; the local positions are the stored ones)
    virtual CPoint GetAnchorPos() const;
    virtual void SetAnchorPos(const CPoint& pt);
    virtual BOOL OffsetAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetAnchorPoint(CPoint ptOffset);
    virtual void DoAnchorChange(const CPoint& pt);
    virtual CPoint GetExtAnchorPos() const;
    virtual void SetExtAnchorPos(const CPoint& pt);
    virtual BOOL OffsetExtAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetExtAnchorPoint(CPoint ptOffset);
    virtual void DoExtAnchorChange(const CPoint& pt);
    virtual CPoint GetThirdAnchorPos() const;
    virtual void SetThirdAnchorPos(const CPoint& pt);
    virtual BOOL OffsetThirdAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetThirdAnchorPoint(CPoint ptOffset);
    virtual void DoThirdAnchorChange(const CPoint& pt);
    virtual CPoint GetFourAnchorPos() const;
    virtual void SetFourAnchorPos(const CPoint& pt);
    virtual BOOL OffsetFourAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetFourAnchorPoint(CPoint ptOffset);
    virtual void DoFourAnchorChange(const CPoint& pt);
    virtual void GenAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual void GenExtAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual void GenThirdAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual void GenFourAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual void GenFiveAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual void GenTextAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int& bLine, const int& bTrack);
    virtual CPoint GetFiveAnchorPos() const;
    virtual void SetFiveAnchorPos(const CPoint& pt);
    virtual BOOL OffsetFiveAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetFiveAnchorPoint(CPoint ptOffset);
    virtual void DoFiveAnchorChange(const CPoint& pt);
    virtual CPoint GetCenterAnchorPos() const;
    virtual void SetCenterAnchorPos(const CPoint& pt);
    virtual BOOL OffsetCenterAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetCenterAnchorPoint(CPoint ptOffset);
    virtual void DoCenterAnchorChange(const CPoint& pt);
    virtual void RepositionCenter(const CRect& rcOld, const CRect& rcNew);
    virtual CPoint GetTextAnchorPos() const;
    virtual FOPPoint GetVisioHandle(const FOPRect& rc, const int& nHandle);
    virtual void SetTextAnchorPos(const CPoint& pt);
    virtual BOOL OffsetTextAnchorPoint(CPoint ptOffset);
    virtual BOOL TrackOffsetTextAnchorPoint(CPoint ptOffset);
    virtual void DoTextAnchorChange(const CPoint& pt);
    virtual void RepositionTextAnchor(const CRect& rcOld, const CRect& rcNew);
    virtual CPoint GetUserAnchorPos(const int& nIndex) const;
    virtual BOOL OffsetUserAnchorPoint(const int& nIndex, const CPoint& ptOffset);
    virtual BOOL TrackOffsetUserAnchorPoint(const int& nIndex, const CPoint& ptOffset);
    virtual void DoUserAnchorChange(const int& nIndex, const CPoint& pt);

    // ---- Label editing
    virtual BOOL DoHitEditLabel(const CPoint& pt);
    virtual BOOL UpdateShapeCaption(const CString& strText);
    virtual CString GenEditingLabel();

    // ---- Track points
    virtual void TrackAllocMemory(int nCount);
    virtual void TrackGetPoints(CArray<CPoint, CPoint>& arPoints) const;
    virtual LPPOINT TrackGetPoints() const;
    virtual void TrackSetPoints(const CArray<CPoint, CPoint>& arPoints);
    virtual void TrackSetPoints(LPPOINT pts, const int& nCount);
    virtual void TrackOffsetPoints(int dx, int dy, CPoint ptRef);
    virtual BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset);
    virtual void TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef);
    virtual CPoint TrackGetPointAt(int nIndex) const;
    virtual void TrackSetPointAt(int nIndex, const CPoint& pt);
    virtual void TrackUpdatePoints();
    virtual FOPRect GetTrackPosition();
    virtual BOOL DeleteTrackPoint(int nIndex);
    virtual BOOL InsertTrackPoint(int nIndex, const CPoint& pt);

    // ---- Points, paths and connections
    virtual void StandardPosition(CRect rc, FO_CONTROL_HANDLE nHandle, int x, int y, CPoint pt);
    virtual void OnChange(CRect& rcOld, CRect& rcNew, CPoint pt);
    virtual void AllocMemory(int nCount);
    virtual void GetPoints(CArray<CPoint, CPoint>& arPoints) const;
    virtual LPPOINT GetPoints() const;
    virtual void SetPoints(const CArray<CPoint, CPoint>& arPoints);
    virtual void SetPoints(LPPOINT pts, const int& nCount);
    virtual void SetNewPoints(LPPOINT pts, const int& nCount, const CPoint& a, const CPoint& b, const CPoint& c,
                              const CPoint& d, const CPoint& e, const CPoint& f, CPoint g);
    virtual CPoint GetPointAt(int nIndex) const;
    virtual void SetPointAt(int nIndex, const CPoint& pt);
    virtual CPoint GetPointAt2(int nIndex, int bTrack) const;
    virtual void SetPointAt2(int nIndex, const CPoint& pt, int bTrack);
    virtual BOOL AddPoint(const CPoint& pt);
    virtual BOOL AddPoints(const CArray<CPoint, CPoint>& arPoints);
    virtual BOOL AddPoints(LPPOINT pts, int nCount);
    virtual BOOL InsertPoint(int nIndex, const CPoint& pt);
    virtual BOOL InsertPoint2(int nIndex, const CPoint& pt, int bTrack);
    virtual BOOL InsertPoints(int nIndex, const CArray<CPoint, CPoint>& arPoints);
    virtual BOOL InsertPoints(int nIndex, LPPOINT pts, int nCount);
    virtual BOOL DeletePoint(int nIndex);
    virtual BOOL DeletePoint2(int nIndex, int bTrack);
    virtual BOOL LoadPolygon(LPCSTR lpszName, LPCSTR lpszType);
    virtual BOOL ReadPoints(const CString& strFile);
    virtual void UpdateDataManager();
    virtual FOPPolygon ConvertToPolygon();
    virtual void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const;
    virtual BOOL IsConnectPossible(const int& nIndex, const CPoint& pt, CPoint& ptFirst, CPoint& ptLast,
                                   FOPSimplePolygon& poly);
    virtual int IsConnectPossible(const CPoint& pt);
    virtual BOOL IsConnectPossibleExt(const CPoint& pt, int& nIndex);
    virtual BOOL IsClosePossible(const int& nIndex, const CPoint& ptOffset, CPoint& ptOut);
    virtual CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve);
    // TRUE in the drawing shape; open families answer FALSE.
    virtual BOOL IsShapeClosed() const;
    virtual UINT GetClosedState() const;
    virtual BOOL InsertUserPoint(int nIndex, const CPoint& pt);
    virtual BOOL DeleteUserPoint(int nIndex);
    virtual BOOL AddUserPoint(const CPoint& pt);
    virtual LPPOINT GetUserPoints() const;
    virtual CPoint GetUserPointAt(int nIndex) const;
    virtual void SetUserPointAt(int nIndex, const CPoint& pt);
    virtual void AllocUserPointMemory(int nCount);
    virtual void GetUserHandles(CFOPHandleList& list);
    // Neighbours of point i of n points, open or closed.
    static int GetPrevPnt(int i, int n, int bClosed);
    static int GetNextPnt(int i, int n, int bClosed);
    // A point through the track matrix and back, rounded.
    CPoint StandardPoint(CPoint pt) const;
    CPoint UnStandardPoint(CPoint pt) const;

    // ---- Text, in-place editing and labels
    // Tells the canvas (when there is one) that an additional value changed.
    virtual void OnAddiPropertyChange(const int& nId, FO_FIELD* pField);
    virtual void WhenEndEdit(CFOPCanvasCore* pCanvas);
    // Nonzero while editing runs or when none was wanted; 0 when the editor
    // could not be made.
    virtual int DoStartShowEdit(CFOPCanvasCore* pCanvas, const CPoint& pt);
    virtual int GetLogFontPoint(const int& nPointSize, CDC* pDC, int bVertical);
    virtual void AdjustTextBoxSize(CDC* pDC);
    virtual void SetEditBoxText(const CString& strText);
    virtual void DoUpdateEdit(CFOPCanvasCore* pCanvas);
    virtual void UpdateMainArea();
    virtual CRect GetTextBoxPosition();
    virtual void OnDrawTextAndEdit(CDC* pDC, const CRect& rc, BOOL bEdit);
    // Lays the text out in the rectangle, turned with the shape; draws it
    // only with bDraw. Records the text origin and the text rectangle.
    virtual void DoDrawText(CDC* pDC, const CString& strText, const CRect& rc, UINT nFormat, const COLORREF& crText,
                            const BOOL& bFrame, const BOOL& bDraw);
    virtual CString SVGGenDrawText(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText,
                                   BOOL bFrame, BOOL bDraw, const CString& strId);
    virtual CString DXFGenDrawText(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText,
                                   BOOL bFrame, BOOL bDraw, const CString& strLayer);
    virtual CFont* GetVirFont();
    virtual void DrawEditBox(CDC* pDC, const CRect& rc, const CString& strText, BOOL bFill);
    virtual int GetRotateAngle() const;
    virtual double GetSimpleRotateAngle() const;
    virtual BOOL HitLabelTextPos(const CPoint& pt);
    virtual BOOL GetWithLabelEditing() const;
    // Marks the label placed; the arguments are not used.
    virtual void UpdateLabelPosition(CDC* pDC, const CRect& rc, const int& nAlign);
    virtual CRect CalcLabelPosition(CDC* pDC, int& nAlign) const;
    virtual UINT GenEditingLabelAlign();
    virtual UINT GenLabelAlign();
    virtual CPoint GenLabelCenter() const;
    // Each adds this shape to the set when it lies near the point.
    virtual void GetNearestPtShape(CFODrawShapeSet& set, const CPoint& pt, CFODrawShape* pExclude);
    virtual void GetNearestPtShapeExt(CFODrawShapeSet& set, const CPoint& pt, int& nIndex, CFODrawShape* pExclude);
    virtual void PickNearestPoint(CFODrawShapeSet& set, const CPoint& pt, const int& nMargin);
    virtual void PickNearestPort(CFODrawShapeSet& set, CPoint pt, int nMargin);

    // ---- Current value
    virtual double GetCurrentValue() const;
    virtual void SetCurrentValue(const double& dValue);
    virtual void SetSimpleValue(const double& dValue);
    virtual void DoClickSelItem(const CString& strText);
    virtual void SetCurrentTextValue(const CString& strText);
    virtual void DoCurrentValueChange(const double& dValue);

    // ---- Text layout, meters, animation and flashing
    // The laid-out text's size; nFirstHeight receives the first line's
    // height. bSelectFont measures in the shape's font at one logical unit
    // per device unit.
    virtual CSize GetTextSize(CDC* pDC, const CRect& rc, const CString& strText, int& nFirstHeight,
                              BOOL bSelectFont);
    virtual CRect GetDrawTextSpace(CDC* pDC);
    virtual int CreateTextArray(CDC* pDC, CString strText, CRect rc, CStringArray& arLines);
    virtual void OnDrawBullet(CDC* pDC, CRect& rc, UINT nType, CString strText);
    virtual UINT GetDrawFormatType();
    virtual CRect GetMaxRect();
    // A new font; the caller owns it.
    virtual CFont* CreateFontA(CDC* pDC);
    virtual CPoint GetMeterStartPoint(CObject* pAsking);
    virtual CPoint GetMeterEndPoint(CObject* pAsking);
    virtual CRect GetMeterRect(CObject* pAsking);
    virtual CPoint GetMeterMainPoint(CObject* pAsking);
    virtual CPoint GetMeterNumberMainPoint(CObject* pAsking);
    virtual int DoAnimate();
    virtual FOPRect GetVisioHandleRect() const;
    virtual void OnFlashTimer(UINT nIDEvent);

    // ==== Non-virtual members

    CFODataModel* GetModel() const { return m_pModel; }
    // Without a canvas of its own the shape takes its model's first observer.
    CFOPCanvasCore* GetParentWnd();
    // 8 without a model; else the model's pick distance / 6, at least 3.
    int GetSnapLen() const;
    // Made on first request from two draws of the C runtime's generator.
    long GetShapeID();
    void SetShapeID(long nId) { m_nShapeID = nId; }
    CFODrawShape* GetMainShape() const { return m_pMainShape; }
    void SetMainShape(CFODrawShape* pShape) { m_pMainShape = pShape; }
    // The move-path shape that moves this shape, or null; not owned, never
    // copied or stored.
    CFODrawShape* GetLinkMovePathShape() const { return m_pLinkMovePath; }
    void SetLinkMovePathShape(CFODrawShape* pPath) { m_pLinkMovePath = pPath; }
    // The rectangle in which the model last logged or drew the shape.
    FOPRect GetViewStamp() const { return m_rcInvalid; }
    void SetViewStamp(const FOPRect& rc) { m_rcInvalid = rc; }
    // The in-place edit control, or null.
    CObject* GetEditCtrl() const { return m_pEditCtrl; }
    UINT GetType() const { return m_nType; }
    void SetType(UINT nType) { m_nType = nType; }
    int GetTabOrder() const { return m_nTabOrder; }
    void SetTabOrder(int nOrder) { m_nTabOrder = nOrder; }
    BOOL IsMainObj() const { return m_bMainObj; }
    void SetMainObj(BOOL bMain) { m_bMainObj = bMain; }
    void AllowTextWrap(BOOL bWrap) { m_bTextWrap = bWrap; }
    BOOL IsEnableAddToSelect() const { return m_bEnableAddToSelect; }
    void EnableAddToSelect(BOOL bEnable) { m_bEnableAddToSelect = bEnable; }
    long GetOrdNumDirect() const { return m_nOrdNum; }
    void SetOrdNum(long nOrd) { m_nOrdNum = nOrd; }
    BOOL IsUpdate() const { return m_bUpdate; }
    void SetUpdate(BOOL bUpdate) { m_bUpdate = bUpdate; }
    BOOL IsHighlit() const { return m_bHighlight; }
    BOOL IsEditPointAllowed() const { return m_bEditPointAllowed; }
    void SetEditPointAllowed(BOOL bAllowed) { m_bEditPointAllowed = bAllowed; }
    // Which property pages the dialogs offer for the shape.
    void ShowFillProp(const int& bShow) { m_bFillPropShow = bShow; }
    void ShowLineProp(const int& bShow) { m_bLinePropShow = bShow; }
    void ShowFontProp(const int& bShow) { m_bFontPropShow = bShow; }
    void ShowShadowProp(const int& bShow) { m_bShadowPropShow = bShow; }
    BOOL IsFillPropShow() const { return m_bFillPropShow; }
    BOOL IsLinePropShow() const { return m_bLinePropShow; }
    BOOL IsFontPropShow() const { return m_bFontPropShow; }
    BOOL IsShadowPropShow() const { return m_bShadowPropShow; }
    int GetIndexForLink() const { return m_nIndexForLink; }
    // Scratch fields of the model's new layout, reset at its start.
    int m_nLayoutIndex = -1;
    int m_nLayoutLevel = -1;
    int m_nLayoutComponent = -1;
    void ChangeOutLength(int nLength) { m_nOutLength = nLength; }
    void SetFlashCount(int nCount) { m_nFlashCount = nCount; }
    int GetShapeVersion() const { return m_nShapeVersion; }
    CObject* GetItemData() const { return m_pItemData; }
    // A word of the caller's own, kept with the shape and never stored.
    long GetUserData() const { return m_nUserData; }
    void SetUserData(long nData) { m_nUserData = nData; }
    // The shape owns the data; a different object given later replaces and
    // deletes the one held.
    void SetItemData(CObject* pData);
    BOOL GetShowLabelAtFirst() const { return m_bShowLabelAtFirst; }
    void SetShowLabelAtFirst(BOOL bFirst)
    {
        m_bShowLabelAtFirst = bFirst;
        m_bFontPropShow = bFirst;
    }
    FOPRect GetLabelPos() const { return m_rcLabelPos; }
    FOPSimplePolygon GetShearPoly() const { return m_polyShear ? *m_polyShear : FOPSimplePolygon(); }
    void ChangeShearTrackPoly(const FOPSimplePolygon& poly)
    {
        if (m_polyShear)
            *m_polyShear = poly;
        else
            m_polyShear.emplace(poly);
    }
    CFONewDrawEdit* GetCurrentControl() const { return m_pCurrentControl; }
    // The spot-editing mode of the shape's canvas; TRUE without a canvas.
    BOOL IsEditSpotMode();
    CString GetCurrentTextValue() const { return m_strCurrentTextValue; }
    FOPContainer* GetPropList() { return &m_listProp; }
    int GetPointCount() const { return m_nPointCount; }
    int GetSpotCount() const { return m_nPointCount; }
    int GetUserPointCount() const { return m_nUserPointCount; }
    int GetTrackPointCount() const { return m_nTrackPointCount; }
    CFOMatrix* GetTrackMat() const { return GetValidateMatrix(); }
    FOPRect GetSaveRect() const { return m_rcSave; }
    // The canvas corners of the local bounds, clockwise from the top-left;
    // returns the local bounds.
    CRect GetSaveRect(CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4);
    // A control point of the local bounds, on the canvas.
    CPoint GetSaveControlPoint(const int& nHandle);
    // The axis-parallel canvas rectangle around the turned local bounds.
    CRect GetMoveHanleRect();
    // Snap rectangle's top-left minus the anchor's canvas position.
    FOPPoint GetRelativePos();
    FOPPoint GetExtRelativePos();
    FOPPoint GetThirdRelativePos();
    FOPPoint GetFourRelativePos();
    FOPPoint GetFiveRelativePos();
    FOPPoint GetTextRelativePos();
    FOPPoint GetCenterRelativePos();
    // The rotation centre lies within 5 units of the local bounds' centre.
    BOOL IsRotateInCenter();
    void MoveRotateAnchorToCenter();
    BOOL IsRightOrientated() const;
    // The square of half the snap length around the point.
    CRect FOPGenHitRectXX(const CPoint& pt, const int& nUnused);
    // 0.0 for an index out of range.
    double CalcDistance(int i, int j);
    // Four points forming an axis-parallel rectangle.
    BOOL IsRect() const;
    int MoreNear(double dValue) const;
    // The number of entries of the state text.
    int GetStateCount();
    // Starts or stops blinking; design mode always stops it.
    void StartFlashTimer();
    int GetObserverCount() const { return int(m_listObservers.GetCount()); }

    // Property bag look-ups.
    // The first bag object that answers the property id.
    CFOBaseProperties* GetProperty(int nPropId) const;
    CFOFlatProperties* GetDefaultFlatProperty() const;
    CFOTransparentProperties* GetDefaultTransparentProperty() const;
    CFOToolTipProperties* GetDefaultToolTipProperty() const;
    CFOCursorProperties* GetDefaultCursorProperty() const;

    // Text layout and fitting.
    // The text's size in the shape's own font, plus 4 each way; the second
    // argument is not used.
    CSize GetTrueTextSize(const CString& strText, int nUnused);
    // The box that the font's sample "88" needs; half as big again unless
    // bCompact. (0, 0) without a font.
    CSize CalcRectSizeFromFont(CDC* pDC, BOOL bCompact, const LOGFONT* pLogFont);
    // The font grown or shrunk until that box fits the rectangle.
    LOGFONT CalcFontSizeFromRect(CDC* pDC, BOOL bCompact, const LOGFONT* pLogFont, const CRect* pRect);
    // The largest character height (negative, pixels) of the shape's face at
    // which the text fits the rectangle; -10 for a text that measures empty.
    int DoCalcAutoFontSize(const CString& strText, const CRect& rc);
    // The snap rectangle's corners turned back by the shape's angle.
    CRect GetTextBoundBox() const;
    // Index of the last byte that is not a decimal digit; length - 1 when
    // all are digits.
    static int GetUnDigitalPos(const CString& strText);

    // Labels along a path.
    BOOL GetWithPanShow() const;
    void SetWithPanShow(const BOOL& bShow);
    // The point's place along the outline in percent; 50 when off it.
    double GetPointPercent(const CPoint& pt);
    // The point at that percentage of the outline's length; the first point
    // above 100.
    CPoint CalcNewCenter(double dPercent);
    static void FOCountCenter001(CArray<CPoint, CPoint>* pPoints, double dScale, CPoint& ptOut, double dPercent);
    // The segment where the running length first reaches the target, and
    // what remains of the target there.
    static void FOGetLabelPoint001(CArray<CPoint, CPoint>* pPoints, CPoint& ptStart, CPoint& ptEnd,
                                   double& dRemain, double dTarget);
    // Summed length of the first nCount segments (reads nCount + 1 points).
    static double FOXCalcLineLength001(const POINT* pPoints, int nCount);

    // Fills the drawing-value cache from the bag once per drawing pass.
    void DoPreProp();

    // ---- GDI objects of the drawing passes
    void ReleaseShadowPenObject();
    // The pen or brush of the current drawing-cache values, shared through
    // the process-wide caches and held until its release; never the
    // caller's. The device context is not used.
    CPen* GetPen(CDC* pDC = nullptr);
    CBrush* GetBrush(CDC* pDC = nullptr);
    CPen* GetShadowPen(CDC* pDC = nullptr);
    CBrush* GetShadowBrush(CDC* pDC = nullptr);
    // A new font of the font properties, kept as m_pDrawFont (the one kept
    // before is deleted) until ClearDC.
    CFont* GetFont(CDC* pDC = nullptr);
    // The object held in a numbered slot of the shape, made from the
    // description the first time; later descriptions for a filled slot are
    // ignored. Null for a negative slot.
    CPen* GetPenFromCache(int nSlot, const FOPenInfo& info);
    CBrush* GetBrushFromCache(int nSlot, const FOBrushInfo& info);
    CFont* GetFontFromCache(int nSlot, const FOFontInfo& info, CDC* pDC);
    // The platform's system colour of the index.
    COLORREF XGetSysColor(int nIndex);
    // A colour whose high byte h lies from 65 to 254 names system colour
    // 254 - h; any other comes back unchanged.
    COLORREF XGetColor(COLORREF crColor);
    // Kind 3: the system colour of the value; else the kind in the high byte.
    COLORREF XGetColor(int nKind, COLORREF crValue);
    // The shape on a light orange ground as a new image list that the
    // caller owns; null when the list cannot be made. The point is not used.
    CImageList* CreateDragImage(CPoint pt);
    // The brush behind the in-place editor, or null; the DC's background
    // colour becomes the fill colour.
    HBRUSH GetTextBoxBackBrush(CDC* pDC);

    // ---- Fills
    // The rectangle filled solid in the colour, which may name a system
    // colour (XGetColor).
    void DrawPatternBitmap(CDC* pDC, int x, int y, int cx, int cy, COLORREF crColor);
    void DrawPatternBitmap(CDC* pDC, const CRect& rc, COLORREF crColor);
    // The colour stops of the gradient fill type 110.
    void AddColorStop(const FO_COLORSTOP& stop);
    void RemoveAllStops();
    int GetColorStopCount() const { return int(m_arColorStops.GetSize()); }
    // A hook of shape families; nothing in the drawing shape.
    void UpdateStops(CArray<FO_COLORSTOP, FO_COLORSTOP>* pStops, int nFirst, int nSecond);
    // The closed polygon combined into the clipping region by the mode
    // (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY).
    void ClipPoly(CDC* pDC, LPPOINT pts, int nCount, int nMode);

    // The rotation as text in tenths of a degree; 0 while the label does
    // not turn with the shape.
    CString GetAngleStr() const;
    // Tenths of a degree from the first point to the second, from -900 to
    // 2700.
    static double XGetSimpleRotateAngle(double x1, double y1, double x2, double y2);

    // User properties: FALSE when the shape already holds a value for the
    // id; shapes with equal user properties share one pooled object.
    BOOL AddBoolUserProperty(long nId, int bValue, const CString& strName);
    BOOL AddStringUserProperty(long nId, const char* lpszValue, const CString& strName);
    BOOL AddIntUserProperty(long nId, long nValue, const CString& strName);
    BOOL AddFloatUserProperty(long nId, float fValue, const CString& strName);
    BOOL AddDoubleUserProperty(long nId, double dValue, const CString& strName);
    BOOL AddDWordUserProperty(long nId, long nValue, const CString& strName);
    BOOL AddDateUserProperty(long nId, double dtValue, const CString& strName);
    BOOL AddColorUserProperty(long nId, long crValue, const CString& strName);

    // Additional values, by id; the first record with the id counts.
    FO_FIELD* GetAddiField(const int& nPos);
    int GetAddiCount() const { return int(m_arAddi.GetSize()); }
    BOOL GetAddiValue(FO_VALUE& value, const int& nId) const;
    // TRUE when a record was replaced, FALSE when one was added.
    BOOL PutAddiValue(const int& nId, const FO_VALUE& value, const CString& strName);
    BOOL FindAddiId(const int& nId) const;
    CString GetAddiName(const int& nId) const;
    BOOL ChangeAddiName(const int& nId, const CString& strName);
    void RemoveAllAddi();

    // Named accessors of single properties.
    CString GetObjectName() const { return m_strObjectName; }
    void SetObjectName(const CString& strName);
    CString GetObjectCaption() const;
    void SetObjectCaption(const CString& strCaption);
    CString GetKeyId1() const { return m_strKeyId1; }
    void SetKeyId1(const CString& strId);
    CString GetKeyId2() const;
    void SetKeyId2(const CString& strId);
    CString GetKeyId3() const;
    void SetKeyId3(const CString& strId);
    double GetMinValue() const;
    void SetMinValue(const double& dValue);
    double GetMaxValue() const;
    void SetMaxValue(const double& dValue);
    BOOL IsNeedForDB() const;
    void SetNeedForDB(const BOOL& bNeed);
    CString GetDBVarName() const;
    void ResetDBVarName();
    void SetDBVarName(const CString& strName);
    void SetResizeProtect(const BOOL& bProtect);
    BOOL IsSelectProtect() const;
    void SetSelectProtect(const BOOL& bProtect);
    BOOL IsMoveProtect() const;
    void SetMoveProtect(const BOOL& bProtect);
    BOOL IsRotateProtect() const;
    void SetRotateProtect(const BOOL& bProtect);
    BOOL IsPrintProtect() const;
    void SetPrintProtect(const BOOL& bProtect);
    BOOL IsCopyProtect() const;
    void SetCopyProtect(const BOOL& bProtect);
    BOOL IsDeleteProtect() const;
    void SetDeleteProtect(const BOOL& bProtect);
    BOOL IsAspectRatio() const;
    void SetAspectRatio(const BOOL& bAspect);
    BOOL IsAllowExpandWithCenter() const;
    void EnableEditExpandWithCenter(const BOOL& bCenter);
    BOOL IsVisible() const;
    void SetVisible(const BOOL& bVisible);
    BOOL IsLock() const;
    void LockComp(const BOOL& bLock);
    BOOL IsTabOrderProtect() const;
    void SetTabOrderProtect(const BOOL& bProtect);
    BOOL IsXPosProtect() const;
    void SetXPosProtect(const BOOL& bProtect);
    BOOL IsYPosProtect() const;
    void SetYPosProtect(const BOOL& bProtect);
    BOOL IsWidthProtect() const;
    void SetWidthProtect(const BOOL& bProtect);
    BOOL IsHeightProtect() const;
    void SetHeightProtect(const BOOL& bProtect);
    BOOL IsAutoTextSize() const;
    void SetAutoTextSize(const BOOL& bAuto);
    BOOL GetWithLabelRotating() const;
    void SetWithLabelRotating(const BOOL& bRotate);
    int GetInitRotate() const;
    void SetInitRotate(const int& nAngle);
    void SetWithLabelEditing(const BOOL& bEditing);
    int GetLabelPosition() const;
    void SetLabelPosition(const int& nPos);
    int GetFontArtType() const;
    void SetFontArtType(const int& nType);
    int GetStartArrowType() const;
    void SetStartArrowType(const int& nType);
    void SetStartArrowType2(const int& nType);
    int GetEndArrowType() const;
    void SetEndArrowType(const int& nType);
    void SetEndArrowType2(const int& nType);
    int GetStartArrowWidth() const;
    void SetStartArrowWidth(const int& nWidth);
    int GetEndArrowWidth() const;
    void SetEndArrowWidth(const int& nWidth);
    int GetStartArrowLength() const;
    void SetStartArrowLength(const int& nLength);
    int GetEndArrowLength() const;
    void SetEndArrowLength(const int& nLength);
    int GetTextHorzAlignment() const;
    void SetTextHorzAlignment(const int& nAlign);
    int GetTextVertAlignment() const;
    void SetTextVertAlignment(const int& nAlign);
    BOOL IsMultiLine() const;
    void SetMultiLine(const BOOL& bMulti);
    CString GetFaceName() const;
    void SetFaceName(const char* lpszFaceName);
    int GetPointSize() const;
    // Sizes below 2 are ignored; the device context is not used.
    void SetPointSize(const int& nSize, CDC* pDC = nullptr);
    int GetHeight() const;
    void SetHeight(const int& nHeight);
    COLORREF GetFontColor() const;
    void SetFontColor(const COLORREF& crColor);
    int GetWeight() const;
    // Weights outside 0 to 1000 are ignored.
    void SetWeight(const int& nWeight);
    BOOL GetItalic() const;
    void SetItalic(const BOOL& bItalic);
    BOOL GetUnderline() const;
    void SetUnderline(const BOOL& bUnderline);
    BOOL GetStrikeout() const;
    void SetStrikeout(const BOOL& bStrikeout);
    COLORREF GetBulletedColor() const;
    void SetBulletedColor(const COLORREF& crColor);
    int GetBulletedType() const;
    void SetBulletedType(const int& nType);
    BOOL IsWordBreak() const;
    void SetWordBreak(const BOOL& bBreak);
    BOOL IsFlat() const;
    void SetFlat(const BOOL& bFlat);
    int GetLineWidth() const;
    void SetLineWidth(const int& nWidth);
    COLORREF GetLineColor() const;
    void SetLineColor(const COLORREF& crColor);
    int GetPenStyle() const;
    void SetPenStyle(const int& nStyle);
    BOOL IsNullPen() const;
    void SetNullPen(const BOOL& bNull);
    COLORREF GetShadowColor() const;
    void SetShadowColor(const COLORREF& crColor);
    COLORREF GetShadowPatternColor() const;
    void SetShadowPatternColor(const COLORREF& crColor);
    int GetShadowOffsetX() const;
    void SetShadowOffsetX(const int& nOffset);
    int GetShadowOffsetY() const;
    void SetShadowOffsetY(const int& nOffset);
    int GetShadowBrushType() const;
    void SetShadowBrushType(const int& nType);
    int GetShadowBrushHatch() const;
    // Only 0 to 5 are stored.
    void SetShadowBrushHatch(const int& nHatch);
    BOOL GetShadow() const;
    void SetShadow(const BOOL& bShadow);
    COLORREF GetBkColor() const;
    void SetBkColor(const COLORREF& crColor);
    COLORREF GetPatternColor() const;
    void SetPatternColor(const COLORREF& crColor);
    BOOL GetTransparent() const;
    void SetTransparent(const BOOL& bTransparent);
    int GetBrushType() const;
    void SetBrushType(const int& nType);
    int GetBrushHatch() const;
    // Only 0 to 5 are stored.
    void SetBrushHatch(const int& nHatch);
    int GetTransparentValue() const;
    void SetTransparentValue(const BYTE& nValue);
    BOOL GetWithLabelShow() const;
    void SetWithLabelShow(const BOOL& bShow);
    BOOL IsDisabled() const;
    void SetDisabled(const BOOL& bDisabled);
    // The stored flag, inverted while the library's SVG-export switch is on.
    BOOL IsSVGExport() const;
    void SetSVGExport(const BOOL& bExport);
    int GetEventType() const;
    void SetEventType(const int& nType);
    int GetCursorType() const;
    CString GetEventString() const;
    void SetEventString(const CString& strEvent);
    CString GetToolTip() const;
    void SetToolTip(const CString& strTip);
    CString GetValueChangeScript() const;
    void SetValueChangeScript(const CString& strScript);
    void SetStateType(const CString& strState);
    CString GetStateString() const;
    void SetStateString(const CString& strState);

    // The shape's cursor: the system arrow, or a cursor resource of the
    // module; the shape destroys a cursor it loaded.
    void FOSetSystemCursor();
    void FOSetCursor(UINT nResourceId);
    HCURSOR GetShapeCursor() const { return m_hCursor; }
    // Shows the shape's cursor when it has one; always TRUE.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    // Stores the type in the cursor property object and shows its cursor.
    void SetCursorType(const int& nType);
    // The default value of the sub-key (lpszOut holds MAX_PATH bytes), or
    // the registry's error.
    LONG GetRegKey(HKEY hKey, LPCSTR lpszSubKey, LPSTR lpszOut);
    // Opens the link in the browser or through the shell, as far as the
    // container allows (FOEnableShellActions).
    BOOL GotoURL(LPCSTR lpszLink, int nShowCmd);

    // Releasing the cached drawing objects; the next drawing makes them again.
    void ReleaseFontObject();
    void ReleasePenObject();
    void ReleaseBrushObject();
    void ReleaseShadowBrushObject();
    // The outline pen of a selected shape.
    CPen* GetTrackPen(CDC* pDC);

    // SVG pieces that the writers assemble. SVG_Arrow appends the marker to
    // strDefs (for an end flag of 0 or 1, a type 1 to 39 and a size above
    // 0) and returns its url reference whatever it appended.
    CString SVG_Arrow(int nEnd, UINT nType, int nSize, CString* pstrDefs);
    // The opening tag of the text group, without a line feed.
    CString SVG_AddTextHeader();
    CString SVG_Image(CString strRef, FOPRect rc);
    // &, < and > escaped, then converted to UTF-8.
    CString SVG_HtmlFilter(CString strText);
    // _, backslash, / and blank each become a dot.
    CString SVG_NameStrFilter(CString strText);
    // Move a line end inward by the arrow length along its end segment
    // (the outline's first or last segment; the Dim forms toward ptOther).
    void GetStartArrowCutLength(FOPPoint& pt, const int& nLength);
    void GetEndArrowCutLength(FOPPoint& pt, const int& nLength);
    void FOPDimGetStartArrowCutLength(FOPPoint& pt, const CPoint& ptOther, const int& nLength);
    void FOPDimGetEndArrowCutLength(FOPPoint& pt, const CPoint& ptOther, const int& nLength);

    // The outline as composite polygon (GetPathSimplePolygon).
    FOPSimpleCompositePolygon GetSimpleCompositePoly() const;
    // A new path shape (the caller owns it) on poly with this shape's
    // property objects, shared.
    CFODrawShape* ConvertToPathShape(CDC* pDC, const FOPSimpleCompositePolygon& poly, int bClosed, int bCurve);
    // Removes nearly straight outline points from nStart on; TRUE when one
    // went. FALSE for a negative start.
    BOOL DoSimplify(int nStart);
    // A new solid pen of the line width in the track colour; the caller owns it.
    CPen* CreateTrackPen(CDC* pDC);
    // The fixed pens of tracking and selection, from the shared pen cache
    // and held for the shape's life (the track pen until its release).
    CPen* GetNewTrackPen();
    CPen* GetMainPen();
    CPen* GetSecondPen();

    // The clipboard format of shape data.
    static UINT m_cFormat;

protected:
    // Int, Bool, colour, double or text of a property, or the fallback when
    // the read fails.
    int ReadInt(int nPropId, int nFallback) const;
    BOOL ReadBool(int nPropId, BOOL bFallback) const;
    COLORREF ReadColor(int nPropId, COLORREF crFallback) const;
    double ReadDouble(int nPropId, double dFallback) const;
    CString ReadString(int nPropId, const CString& strFallback) const;
    void WriteInt(int nPropId, int nValue);
    void WriteBool(int nPropId, BOOL bValue);
    void WriteColor(int nPropId, COLORREF crValue);
    void WriteDouble(int nPropId, double dValue);
    void WriteString(int nPropId, const CString& strValue);
    // The cursor of a cursor type (0 arrow, 1 to 4 module cursors; others
    // keep the cursor as it is).
    void SetCursorByType(int nType);
    // The default style that defaults come from: the model's, else the
    // library's current one.
    void TakeDefaultStyle(CFOPShapeDefaultStyle& style) const;
    void TellCanvas(int nPropId, CFOBaseProperties* pProp);
    void ReleaseDrawingObjects();
    void FreePointArrays();
    // The track copy of points, user points and anchors through m_matTrack.
    void TrackRefresh();
    // Where each path anchor (default, Ext, Third, Four, Five, Text) lies on
    // its guide path, so that it keeps that place when an outline point
    // moves: seg < 0 when it lies on none.
    struct PathAnchorPlace
    {
        int nSeg;
        double dRatio;
        BOOL bReversed;
    };
    enum { kPathAnchorCount = 6 };
    void RecordPathAnchors(PathAnchorPlace* pPlaces, BOOL bTrack);
    void RestorePathAnchors(const PathAnchorPlace* pPlaces, BOOL bTrack);
    void MirrorMatrix(CFOMatrix& m, const CPoint& pt1, const CPoint& pt2) const;
    // The drawing cache read again outside a drawing pass.
    void FreshDrawingCache();
    // A shape showing a state writes it again, so its look is that state's.
    void ReapplyState();
    void PrepareStopGradient(BOOL bFull);
    // Pieces of the record that shape families with records of their own
    // share: the property objects (or the old id list before version 54)
    // and the additional values.
    void ReadPropObjects(CArchive& ar, int nVersion);
    void ReadAddiValues(CArchive& ar);
    // An open in-place editor holds the caption the user sees: it becomes
    // the shape's caption before the shape is stored.
    void TakeCaptionFromEditor();
    // A count of the record held against what is left of the input; an
    // object that only this shape may own (one read before is refused).
    static int ReadArchiveCount(CArchive& ar, ULONGLONG nBytesEach);
    static CObject* ReadOwnedArchiveObject(CArchive& ar, const CRuntimeClass* pClass);

public:
    int m_nDragFlag;
    FOPRect m_rcEditBox;
    CString m_strEditText;

protected:
    int m_nReserved1;
    BOOL m_bLabelEditing;
    int m_nReserved2;
    BOOL m_bEditUseRect;
    BOOL m_bEditUseHeight;
    CArray<FO_FIELD, FO_FIELD&> m_arAddi;
    CPoint m_ptLabel;
    int m_nTextEditState;
    CWnd* m_pWnd;
    FOPRect m_rcInvalid;
    BOOL m_bStateVisible;

public:
    BOOL m_bDisabled;

protected:
    BOOL m_bStateLock;
    int m_nSaveState;
    CString m_strStateCaption;
    int m_nRotateAngle;
    CSize m_szSave;
    CArray<int, int> m_arPropIndex;
    CSize m_szText;
    BOOL m_bSelected;
    BOOL m_bFocus;
    CString m_strObjectName;
    CString m_strKeyId1;
    CString m_strValueCondition;
    CString m_strObjectCaption;
    BOOL m_bValueChanged;
    int m_nSpare1;
    int m_nFamilyState;
    int m_nNameIndex;
    int m_nSpare2;
    int m_nSpare3;
    BOOL m_bFirstDraw;
    int m_nArchiveMark;
    int m_nSpare4;
    int m_nCacheLineWidth;
    COLORREF m_crCacheLineColor;
    COLORREF m_crCacheBkColor;
    COLORREF m_crCachePatternColor;
    int m_nCacheBrushType;
    COLORREF m_crCacheShadowColor;
    COLORREF m_crCacheShadowPatternColor;
    COLORREF m_crCacheFontColor;
    BOOL m_bCacheLabelShow;
    BOOL m_bCacheValid;
    BOOL m_bCacheNullPen;
    BOOL m_bCacheDisabled;
    int m_nLinkState1;
    int m_nLinkState2;
    int m_nSpare5;
    int m_nSpare6;
    CString m_strSpare1;
    CString m_strSpare2;
    int m_nSpareInts[5];
    CFOBaseEndObject* m_pLineStartObject;
    CFOBaseEndObject* m_pLineEndObject;
    int m_nFlashTimerId;
    int m_nFlashCount;
    COLORREF m_crFlash1;
    int m_nFlashStep;
    COLORREF m_crFlash2;
    BOOL m_bFlashOn;
    int m_nFlashState;
    BOOL m_bShowText;
    BOOL m_bSpare7;
    CArray<DWORD, DWORD> m_arSysColor;
    CFONewDrawEdit* m_pCurrentControl;
    CObject* m_pEditCtrl;
    CFont* m_pEditFont;
    // The canvas that started the in-place edit, and the angle the shape was
    // turned back by for it.
    CFOPCanvasCore* m_pEditCanvas = nullptr;
    int m_nEditRotateAngle = 0;
    CPoint m_ptEditTurnCentre{0, 0};
    CFODrawShape* m_pMainShape;
    CFODrawShape* m_pLinkMovePath = nullptr;
    void* m_pCloneSource;
    int m_bClipText;
    CArray<FO_COLORSTOP, FO_COLORSTOP> m_arColorStops;
    // The text rectangle of the last text drawing.
    FOPRect m_rcLabelPos;
    // Where the last line of the last text drawing started.
    CPoint m_ptTextOrigin{-1, -1};
    BOOL m_bShowLabelAtFirst;
    long m_nShapeID;

public:
    // Public for the renderer's DoDisconnectData.
    CObject* m_pItemData;
    long m_nUserData = 0;

protected:
    FOPContainer m_listProp;
    // Points: canvas and local outline, user points, track copy.
    LPPOINT m_lpShapePoints;
    FOPFloat* m_lpUserAnchors;
    LPPOINT m_lpUserPoints;
    int m_nUserPointCount;
    int m_nPointCount;
    LPPOINT m_lpTrackPoints;
    FOPFloat* m_lpShapeFloatPoints;
    int m_nTrackPointCount;
    // Arrays of up to kInlinePoints points live here instead of the heap;
    // most shapes have a handful of points.
    enum { kInlinePoints = 4 };
    POINT m_ptInlineShape[kInlinePoints];
    FOPFloat m_fptInlineShape[kInlinePoints];
    POINT m_ptInlineTrack[kInlinePoints];
    POINT m_ptInlineUser[kInlinePoints];
    FOPFloat m_fptInlineUser[kInlinePoints];
    // Cached drawing objects, each holding one reference.
    CFOFontObject* m_pFontObject;
    CFOPenObject* m_pPenObject;
    CFOBrushObject* m_pBrushObject;
    CFOPenObject* m_pTrackPenObject;
    CFOPenObject* m_pNewTrackPen;
    CFOPenObject* m_pMainPen;
    CFOPenObject* m_pSecondPen;
    CFOPenObject* m_pShadowPenObject;
    CFOBrushObject* m_pShadowBrushObject;
    CFont* m_pDrawFont;
    CPtrArray m_arPenCache;
    CPtrArray m_arBrushCache;
    CPtrArray m_arFontCache;
    COLORREF m_crSaveBkColor;
    COLORREF m_crSaveFontColor;
    COLORREF m_crSaveLineColor;
    int m_nSaveBrushType;
    BOOL m_bSaveVisible;
    COLORREF m_crSavePatternColor;
    int m_nSaveLineWidth;
    CString m_strSaveStateType;
    CString m_strSaveCaption;
    BOOL m_bPolyObject;
    BOOL m_bEditPointAllowed;
    CFOPCanvasCore* m_pParentWnd;
    HCURSOR m_hCursor;
    BOOL m_bFillPropShow;
    BOOL m_bLinePropShow;
    BOOL m_bFontPropShow;
    BOOL m_bShadowPropShow;
    CFOMatrix* m_pMatrix;
    int m_nShapeVersion;
    CFOMatrix m_matTrack;
    // Anchors: canvas position, local position, track position.
    CPoint m_ptAnchor;
    FOPFloat m_dptAnchor;
    CPoint m_ptTrackAnchor;
    CPoint m_ptExtAnchor;
    FOPFloat m_dptExtAnchor;
    CPoint m_ptTrackExtAnchor;
    CPoint m_ptThirdAnchor;
    FOPFloat m_dptThirdAnchor;
    CPoint m_ptTrackThirdAnchor;
    CPoint m_ptFourAnchor;
    FOPFloat m_dptFourAnchor;
    CPoint m_ptTrackFourAnchor;
    CPoint m_ptFiveAnchor;
    FOPFloat m_dptFiveAnchor;
    CPoint m_ptTrackFiveAnchor;
    CPoint m_ptCenterAnchor;
    FOPFloat m_dptCenterAnchor;
    CPoint m_ptTrackCenterAnchor;
    CPoint m_ptTextAnchor;
    FOPFloat m_dptTextAnchor;
    CPoint m_ptTrackTextAnchor;
    int m_nOutLength;
    FOPRect m_rcSave;
    long m_nOrdNum;
    // Made by the first shear track: a polygon costs three heap blocks, and
    // a document loads shapes by the hundred thousand.
    std::optional<FOPSimplePolygon> m_polyShear;
    CFODataModel* m_pModel;
    int m_nIndexForLink;
    UINT m_nType;
    int m_nTabOrder;
    BOOL m_bMainObj;
    BOOL m_bTextWrap;
    BOOL m_bEnableAddToSelect;
    CArray<FOP_CUST_PROP, FOP_CUST_PROP> m_arCustProp;
    BOOL m_bCustPropInit;
    CPtrList m_listObservers;
    double m_dCurrentValue;
    CString m_strCurrentTextValue;
    COLORREF m_crHandleBkColor;
    COLORREF m_crHandleFontColor;
    COLORREF m_crHandleLineColor;
    int m_nHandleBrushType;
    BOOL m_bHandleDataSaved;
    BOOL m_bHandleVisible;
    COLORREF m_crHandlePatternColor;
    int m_nHandleLineWidth;
    CString m_strHandleStateType;
    CString m_strHandleCaption;
    BOOL m_bHighlight;
    BOOL m_bUpdate;

private:
    // Member defaults shared by the two constructors.
    void InitMembers();
};

// 1 when no byte at an even index before the last is a double-byte lead
// (160 or above); an empty or one-byte text gives 1.
MVX_API BOOL FOIsSingleByteText(const CString& strText);
// The first occurrence of the needle, compared without regard to case in the
// system code page; null when there is none or the haystack is empty.
MVX_API const char* FOPStrStrI(const char* lpszHaystack, const char* lpszNeedle);
