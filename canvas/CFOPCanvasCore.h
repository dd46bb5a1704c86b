#pragma once
// The interactive canvas: the state of one view onto a data model. It is not
// a window: a host window inherits it, forwards its messages to the OnFOP
// handlers and hands over its window through SetCanvasWnd. The canvas
// observes the model it shows and never frees it.

#include <climits>
#include <vector>

#include "framework/CArray.h"
#include "framework/CGdiObject.h"
#include "framework/CMap.h"
#include "framework/CObArray.h"
#include "framework/CObList.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/CWnd.h"
#include "framework/Framework.h"
#include "canvas/CFODropTarget.h"
#include "canvas/CFOPHandle.h"
#include "canvas/CFOPMarkList.h"
#include "canvas/CFOPSelectHandleList.h"
#include "framework/CGdiObject.h"
#include "canvas/CFOShapeActorManager.h"
#include "geometry/FOPRect.h"
#include "model/FOModelHints.h"
#include "render/FieldUnit.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CDC;
class CPen;
class CBrush;
class CView;
class CPrintInfo;
class CFODrawShape;
class CFOBaseProperties;
class CFODataModel;
class CFOPortShape;
class CFOCompositeShape;
class CFOPathShape;
class FOPathSegment;
class CFOPenObject;
class CFOBrushObject;
class CFODirectActionMacro;
class CFOPNewPathShape;
class CFOWndDC;
class FOPathSegment;
class CFOPCanvasCore;
class CFOLinkShape;
class CFOWndControlShape;
class CFOViewDropSource;
class CFOPSelectHandleItem;
class CFOPanWnd;
class CFOPHelpLine;
class CMenu;
class CCmdUI;
class FOPMsgHandleTool;
class FOPathSegment;
class CFODirectActionMacro;
class CFOPRulerBar;
enum FOPRulerType : int;
struct FO_FIELD;
class CBitmap;
class CPalette;
class CFODrawShapeSet;
class CFOPNewPathShape;
class CFOPTableShape;
class FOXNewTableShape;
class CFOPRulerBar;
class CFOPSelectHandleItem;
class FOPMsgHandleTool;
class CFOPanWnd;
struct FO_VALUE;
class CFODrawPortsShape;
class CFOLinkShape;
class CFOPNewGridShape;
class CFOAction;

// Hints of the page managers and of a page of a multi-page document, beside
// the model's own.
#ifndef FOP_HINT_PAGES_CLOSING
#define FOP_HINT_PAGES_CLOSING 3084
#endif
#ifndef FOP_HINT_TABS_CLOSING
#define FOP_HINT_TABS_CLOSING 3085
#endif
#ifndef FOP_HINT_MODEL_DESTROYED
#define FOP_HINT_MODEL_DESTROYED FOP_HINT_MODEL_CLOSING
#endif
#ifndef FOP_HINT_PAGE_CHANGED
#define FOP_HINT_PAGE_CHANGED 40988
#endif

// Registered window messages of the canvas ("FOP_WM_..." names).
MVX_API UINT FOPGetShapeChangedMessage();
MVX_API UINT FOPGetViewUpdateMessage();
MVX_API UINT FOPGetViewValidMessage();
// Sent by a canvas whose selection changed to the parent of its window (the
// main window when it has none); wParam the flag of the change, lParam the
// canvas.
MVX_API UINT FOPGetSelChangeMessage();

// One zoom of the history: scales and the logical centre of the view.
struct FO_ZOOM_VALUE
{
    double dXScale;
    double dYScale;
    CPoint ptCenter;
};

// The zoom history of one canvas.
class MVX_API CFOPZoomList
{
public:
    explicit CFOPZoomList(CFOPCanvasCore* pCanvas) : m_pCanvas(pCanvas) {}
    virtual ~CFOPZoomList() {}
    // Entries after the current one are dropped first.
    void InsertZoomRect(const FO_ZOOM_VALUE& value);
    int GetCount() const { return int(m_arValues.size()); }
    const FO_ZOOM_VALUE& GetAt(int i) const { return m_arValues[size_t(i)]; }

private:
    CFOPCanvasCore* m_pCanvas;
    std::vector<FO_ZOOM_VALUE> m_arValues;
    int m_nCurrent = -1;
};

typedef CFOTypedShapeObList<CFODrawShape*> CFOCanvasShapeList;

// The device context of the canvas activated last, which property changes
// of shapes measure their fonts with; null while none is made.
MVX_API extern CFOWndDC* g_pActiveWndDC;

class MVX_API CFOPCanvasCore : public CFOObserver
{
public:
    CFOPCanvasCore();
    virtual ~CFOPCanvasCore();

    // ---- Model binding and observation
    CFODataModel* GetCurrentModel() const { return m_pCurrentModel; }
    // Stores the pointer only.
    void SetOnlyModel(CFODataModel* pModel) { m_pCurrentModel = pModel; }
    // Null is ignored; the old model is detached first.
    virtual void SetCurrentModel(CFODataModel* pModel);
    virtual void DoChangeModel(CFODataModel* pModel) {}
    // Always TRUE. The object of hint 0 is valid only during the call.
    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) override;
    virtual void OnFOPUpdate(CView* pSender, long lHint, CObject* pHint);
    void GetMargins(CRect& rcMargins) override { rcMargins = m_rcMargins; }

    // ---- Cursors; hosts show them over their window
    virtual void FOSetCursor(UINT nCursorId) {}
    virtual void FOSetSystemCursor(LPCSTR lpszCursorName) {}

    // ---- Default properties copied into new shapes; the canvas owns them
    virtual CFOBaseProperties* FindDefaultProperty(int nId) const;
    virtual BOOL AddNewDefaultProperty(CFOBaseProperties& prop);
    // Takes the object over whatever the outcome.
    virtual BOOL AddNewDefaultPropertyPtr(CFOBaseProperties* pProp);
    virtual void ClearDefaultAllProp();
    virtual BOOL PutDefaultPropValue(const int& nPropId, const FO_VALUE& value);
    virtual BOOL GetDefaultPropValue(FO_VALUE& value, const int& nPropId);
    virtual void DoInitShapeProperties(CFODrawShape* pShape);
    virtual void DoInitShapesProperties(CFOCanvasShapeList* pList);
    int GetDefaultPropCount() const { return int(m_listDefaultProps.GetSize()); }

    // Null for a negative or too large index.
    CFODrawShape* FOGetShape(CFOCanvasShapeList* pList, int nIndex);
    void SetMinMove(int nMove) { m_nMinMove = nMove < 1 ? 1 : nMove; }
    int GetMinMove() const { return m_nMinMove; }

    // ---- Pens and brushes from the shared caches; never null
    CPen* GetNewTrackPen();
    CBrush* GetPrimaryBrush();
    CBrush* GetSecondaryBrush();
    CBrush* GetLockBrush();
    CBrush* GetRedBrush();
    void SetPrimarySelectionColor(COLORREF cr);
    void SetSecondarySelectionColor(COLORREF cr);
    CPen* GetFocusPen();
    CPen* GetLinkPen();
    CPen* GetDotLinePen();
    CPen* GetBorderPen();
    CPen* GetTrackLinePen();
    CPen* GetRulerCornerPen();
    virtual void SetHandleSize(const CSize& size);
    CSize GetHandleSize() const { return m_szHandleSize; }

    // ---- View activation, rectangles and formats
    virtual void OnFOPActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void GetTrueClientRectangle(CRect& rc);
    CRect GetCanvasWndRect();
    CRect GetFormRect();
    UINT GetFormType();
    virtual BOOL IsExchangeFormatSupported(UINT cf) const;

    // ---- Zoom
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void ZoomIn2(const CPoint& ptDevice);
    virtual void ZoomOut2(const CPoint& ptDevice);
    virtual void ZoomToRect(CRect rcDevice);
    virtual void ZoomToSelection();
    virtual void CenterOnPosition(const CRect& rcDevice);
    virtual void SetZoomScale(int nPercent, int nIgnored, const int& bUpdate);
    virtual void SetNewZoomScale(int nPercent, int nIgnored, const int& bCenter);
    int GetZoomPercent() const { return int(m_dZoomXScale * 100); }
    // The zoom factor (1.0 at 100 %); the in-place editor's font follows it.
    double GetZoomScale() const { return m_dZoomXScale; }
    void SetNewScrollBarPos(CPoint ptLogOrigin, int nRedraw);
    int ScaleToDeviceRes(CDC* pDC, CSize& size);
    virtual void CalcScaleValue(double& dScaleX, double& dScaleY) const;
    void DoUpdateFont(double& dSize);

    // ---- Printing and page output
    virtual int GetTotalPrintPages();
    virtual CRect GetCurrentPrintPosition(const int& nPage);
    virtual CRect GetCurrentPartBitmapPosition(const int& nIndex, const FOPSize& size);
    virtual int GetTotalPartBitmap();
    virtual BOOL IsPrintPageBlank(const int& nPage);
    virtual BOOL IsPartBitmapPageBlank(const int& nIndex, const FOPSize& size);
    virtual BOOL OnFOPPreparePrinting(CPrintInfo* pInfo);
    virtual void OnFOPBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnFOPPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnFOPEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void DoDrawPrintObjects(CDC* pDC, const CRect& rcClip);
    virtual void OnFOPDrawPartBitmap(CDC* pDC);
    virtual void OnNewDrawPartBitmap(CDC* pDC, const FOPRect& rc);
    virtual void DoDrawPageBack(CDC* pDC, const CRect& rc);
    virtual void DoDrawBackGround(CDC* pDC, CRect& rc);
    virtual CRect ChangeRect(CRect rc);
    virtual void DrawPrinterPaperMargins(CDC* pDC) {}
    virtual void DoDrawPrintHeaderAndFooter(CDC* pDC, CPrintInfo* pInfo) {}
    void SetPrinting(BOOL b) { m_bPrinting = b; }
    BOOL GetPrinting() const { return m_bPrinting; }

    // ---- Shape-kind tests
    virtual BOOL BeDimShape(CFODrawShape* pShape);
    virtual BOOL BePolygonShape(CFODrawShape* pShape);
    virtual BOOL BeCapShape(CFODrawShape* pShape);
    virtual BOOL BeArcShape(CFODrawShape* pShape);
    virtual BOOL BeArc2Shape(CFODrawShape* pShape);
    virtual BOOL BePathShape(CFODrawShape* pShape);
    virtual BOOL BeLineShape(CFODrawShape* pShape);
    virtual BOOL BeCloseBezierShape(CFODrawShape* pShape);
    virtual BOOL BeBezierLineShape(CFODrawShape* pShape);
    virtual BOOL BeFreeLineShape(CFODrawShape* pShape);
    virtual BOOL BePointEditShape(CFODrawShape* pShape);
    virtual BOOL IsMultiSpots(CFODrawShape* pShape);
    BOOL IsInsObjPointPossible(CFODrawShape* pShape) const;
    virtual BOOL IsLinkEndDraw();

    // ---- Selection queries
    CFODrawShape* GetCurrentSelectShape();
    CFODrawShape* GetSecondSelectShape();
    virtual CFODrawShape* GetCorrectSelectPropShape();
    CRect GetShapesBoundRect(const CFOCanvasShapeList& list);
    virtual CRect GetTotalSelectBoundRect();
    virtual CRect GetTotalSelectSnapRect();
    virtual CRect GetTotalResizeShapesSnapRect();
    BOOL BeWithIn(CFODrawShape* pShape, const FOPRect& rc) const;
    CRect GetTrueBorderPosition();
    virtual CPoint GetRotatingHandlePos();
    virtual void GetTrackRotatingHandlePos(CPoint& pt, int nAngle, double dCenterX, double dCenterY);
    virtual void OffsetSamePoint(POINT* pt);
    virtual void CalcLabelPosition(CRect& rc, CFOCompositeShape* pShape);
    virtual void DoGenNameOfGroup(CFODrawShape* pShape);
    virtual void DoChangeTabOrder(CPoint pt);
    CFOCanvasShapeList* GetSelectShapes() { return &m_listSelectShapes; }

    // ---- Selection handles
    virtual void DoDrawSelectShapes(CDC* pDC, const CRect& rcClip);
    virtual void DoDrawSingleSelectShapes(CDC* pDC, const CRect& rcClip, CFODrawShape* pShape);
    void DrawNormalDragHandle(CDC* pDC, const CRect& rc, BOOL bCross);
    void DrawNormalDragHandle2(CDC* pDC, const CRect& rc, BOOL bCross);
    void DrawPlusDragHandle(CDC* pDC, int nIndex, const CRect& rc);
    void DrawRotatingCenter(CDC* pDC, const CRect& rc, BOOL bCentre);
    // A handle of a locked shape: ellipse over a box with a gradient.
    void DrawLockedHandle(CDC* pDC, const FOPPoint& p, BOOL bEdit);
    // Frame, handles, rotation handle and centre of a multiple selection.
    virtual void DoDrawMultiSelectShapes(CDC* pDC, const CRect& rcClip);
    virtual void DoDrawMultiShapesOrderLine(CDC* pDC, CFOCanvasShapeList* pList, const CRect& rcClip);
    virtual void DoDrawShapeOrderLine(CDC* pDC, CFODrawShape* pShape);
    BOOL IsAllSelectShapesCannotRotated() { return m_listSelectShapes.IsAllCannotRotated(); }
    BOOL IsAllSelectShapesCannotResized() { return m_listSelectShapes.IsAllCannotResized(); }
    BOOL IsAllSelectShapesLocked() { return m_listSelectShapes.IsAllLocked(); }
    // Eight handles on the selection's total snap rectangle, clockwise from
    // the top-left; none without a selection.
    void GetNormalHandlesLocation(CFOPHandleList& list);
    // The drag snapshot at the logical origin, the page's size, and the
    // background outside the page over it.
    void DoDrawDragImage(CDC* pDC, const CRect& rcClip);
    // The grey frame around the owner of the port picked last.
    void DoDrawPortOwnerFrame(CDC* pDC);

    // ---- Quick-action items and path marks (DoDrawAdditionalItems,
    // PickAddiEvent and DoHitPathMark are declared with the interface below)
    // point in logical units; TRUE when the cursor was set for an item.
    virtual BOOL PickAddiCursor(UINT nFlags, CPoint point);
    // Carries out the item whose type is m_nAddiCmdId (least form).
    virtual void DoWhenClickAddi();
    // The marked segments of the single selected path, in point editing.
    virtual void DoDrawPathMark(CDC* pDC);
    // The quick-action popup menu at a logical point (least form).
    virtual void ShowCompPopup(CPoint ptLogical, CFOPCanvasCore* pCanvas);
    // The selection becomes the visible, selectable shapes of the list
    // (least form).
    virtual void SelectMultiShpaes2(CFOCanvasShapeList& list, BOOL bRedraw);

    // ---- View drawing
    virtual void DoGenShape(const CRect& rcLogical);
    virtual void DoDrawViewObjects(CDC* pDC);
    virtual void DoDrawViewObjectsForInvalid(CDC* pDC, const CRect& rcInvalid);
    virtual void DoDrawHighLightShapes(CDC* pDC, const CRect& rcClip);
    virtual void DrawAllBoxFocus(CDC* pDC);
    virtual void Highlit(CFODrawShape* pShape);
    virtual void HighlitLink(CFODrawShape* pLink, const CPoint& pt);
    virtual void HighlitPort(CFOPortShape* pPort);
    virtual void HighlitHit(FOPPoint pt);
    virtual void HighitNull();
    virtual void DoDrawDBName(CDC* pDC, const CString& strName, const CPoint& ptLogical);
    virtual void OnDrawDragRectangle(CDC* pDC, CRect rc, int nIgnored, CSize szIgnored);
    virtual void ClearDropShapesList();
    CFODrawShape* GetFocusShape() const { return m_pFocusShape; }
    // The text a database-name label shows: at most 15 characters and "...".
    static CString DBNameLabelText(const CString& strName);
    const FOPRect& GetInvalidDrawRect() const { return m_rcInvalidDraw; }

    // ---- Mapping between logical units and the pixels of the canvas window.
    // Every conversion goes through a DC prepared by PrepareDrawDC.
    CWnd* CanvasWnd() const { return m_pCanvasWnd; }
    void SetCanvasWnd(CWnd* pWnd) { m_pCanvasWnd = pWnd; }
    int GetCurMapMode() const { return m_nMapMode; }
    virtual int SetCurMapMode(int nMode);
    // TRUE for a fixed-scale map mode (neither isotropic nor anisotropic).
    BOOL IsISOMap() const { return m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC; }
    virtual CPoint GetLogOrigin() const { return m_ptLogOrigin; }
    // No clamping and no redraw.
    virtual CPoint SetLogOrigin(int x, int y);
    CPoint SetLogOrigin(const CPoint& pt) { return SetLogOrigin(pt.x, pt.y); }
    CSize GetLogExtents() const { return m_szLogExtents; }
    CSize GetViewExtents() const { return m_szViewExtents; }
    // Fixed-scale map modes keep their extents; both still mark the mapping
    // changed and return the previous extents.
    CSize SetLogExtents(int cx, int cy);
    CSize SetViewExtents(int cx, int cy);
    CSize SetViewExtents(const CSize& sz) { return SetViewExtents(sz.cx, sz.cy); }
    virtual CSize GetLogSize();
    virtual CSize SetLogSize(int cx, int cy);
    CRect GetLogBounds();
    CPoint GetLogTopLeft() { return m_ptLogOrigin; }
    CPoint GetLogTopRight();
    CPoint GetLogBottomLeft();
    CPoint GetLogBottomRight();
    CPoint GetLogCenter();
    void SetLogCenter(CPoint pt);
    CRect GetClippedLogBounds();
    CRect MoveView(int dx, int dy);
    int GetCanvasAxisDirection() const { return m_nAxisDirection; }
    virtual void SetCanvasAxisDirection(int n) { m_nAxisDirection = n < 0 ? -1 : 1; }
    // Half of it is the blank border above and left of the page.
    virtual CSize GetCanvasOriginOffset();
    // The model's page position.
    virtual CPoint GetVirtualOrigin();
    virtual CSize GetVirtualSize();
    virtual void SetVirtualOrigin(int x, int y);
    void SetVirtualOrigin(const CPoint& pt) { SetVirtualOrigin(pt.x, pt.y); }
    virtual void SetVirtualSize(int cx, int cy);
    void SetVirtualSize(const CSize& sz) { SetVirtualSize(sz.cx, sz.cy); }
    // Hosts that centre a page smaller than the window answer TRUE.
    virtual BOOL IsCenterMode() { return FALSE; }
    virtual void PrepareDrawDC(CDC* pDC, int bScale);
    virtual void DoPrepareDC(CDC* pDC);
    // The margin area at 100 %: logical (0, 0) is the client's top-left.
    virtual void PrepareCornerDC(CDC* pDC);
    virtual void FODPtoLP(LPPOINT pts, int nCount);
    virtual void FOLPtoDP(LPPOINT pts, int nCount);
    virtual void FODPtoLP(CArray<CPoint, CPoint>& arPoints);
    virtual void FOLPtoDP(CArray<CPoint, CPoint>& arPoints);
    // The two corners; the result is not normalised.
    virtual void FODPtoLP(RECT* pRect);
    virtual void FOLPtoDP(RECT* pRect);
    // Sizes ignore origins and signs.
    virtual void FODPtoLP(SIZE* pSize);
    virtual void FOLPtoDP(SIZE* pSize);
    virtual void ClientToDoc(CPoint& pt);
    virtual void DocToClient(CPoint& pt);
    // Not normalised.
    virtual void ClientToDoc(CRect& rc);
    // Normalised.
    virtual void DocToClient(CRect& rc);
    // A coordinate pair of another map mode in the current one; 1 when it
    // converted.
    int FOLPtoMapLP(int nSourceMode, int& x, int& y);
    virtual CRect GetHiMetricRect();
    // 2 for a nearly vertical pair, 1 for a nearly horizontal one, else 0.
    virtual int DoDetermineHoiz(const FOPPoint& p1, const FOPPoint& p2);
    CSize GetDevSize2();
    virtual CSize GetAddiCanvasSize() { return CSize(0, 0); }

    // ---- Container (the part of the client area that shows the page),
    // margins and the ruler layout; device pixels.
    virtual CRect GetContainerBounds() { return m_rcContainer; }
    virtual CSize GetContainerSize() { return m_rcContainer.Size(); }
    int GetContainerWidth() const { return m_rcContainer.Width(); }
    int GetContainerHeight() const { return m_rcContainer.Height(); }
    virtual CPoint GetContainerOrigin() { return m_rcContainer.TopLeft(); }
    // (cx, cy) is the whole area, margins included.
    virtual CSize SetContainerSize(int cx, int cy);
    virtual CPoint SetContainerOrigin(int x, int y);
    virtual CPoint MoveContainerOrigin(int dx, int dy);
    virtual void SetMargins(const CRect& rcMargins);
    virtual void GetRulerMargins(CRect& rc) { rc = m_rcRulerMargins; }
    virtual void SetRulerMargins(const CRect& rcMargins);
    virtual CRect CalcAddiMargins();
    virtual int ScaleToCanvas();
    virtual BOOL IsRulerVisible();
    int GetFixRulerSize() const;

    // ---- Painting through the off-screen buffer or the shared paint bitmap
    virtual void Draw(CDC* pDC);
    BOOL IsEnableMemory() const { return m_bEnableMemory; }
    // Grows the shared paint bitmap to at least cx x cy.
    static bool CreateBitmap(CDC& dc, int cx, int cy);
    virtual void DoDrawBufferObjects();
    virtual void DoDrawBufferObjectsOnlyForInvalid(FOPRect& rc);
    virtual CSize GetExtendDrawSize() { return CSize(14, 14); }
    virtual BOOL IsShareScroll() { return FALSE; }
    virtual void UpdateScrollBarPos() {}
    // Half the reach of the handles, in logical units (eight handle sizes).
    virtual int GetOutLength();
    // The caller owns the bitmap; null when none can be made.
    virtual CBitmap* GetCacheImage();
    virtual void BegDrag();
    virtual void BegDragNew();
    virtual void EndDrag(const int& bRedraw);
    virtual void EndDragNew(const int& bRedraw);
    // The device context of the off-screen buffer, or null.
    CDC* GetMemoryDC() const { return m_pMemDC; }

    // ---- Invalidation; nothing is invalidated while the update is locked
    virtual void FOPInvalidate(const BOOL& bErase, const BOOL& bUpdateNow, const BOOL& bResetVisible);
    // rc in device pixels; grown by the handle margin.
    virtual void FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bUpdateNow);
    // rc in logical units.
    virtual void InvalidateRectExtend(const CRect& rc);
    virtual void InvalRectWithHandle(CRect& rc1, CRect& rc2);
    virtual void InvalidateShape(CFODrawShape* pShape);
    BOOL GetNeedUpdateRect(RECT* pRect, BOOL bClear);

    // ---- Repaint of shape lists
    virtual void UpdateShapes(CFOCanvasShapeList* pList, CPoint ptOffset);
    virtual void UpdateShapes(CFODrawShapeSet* pSet, CPoint ptOffset);
    virtual void UpdateShapes2(CFOCanvasShapeList* pList, CPoint ptOffset);
    virtual void UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint ptOffset);
    virtual void UpdateShapeWithLink(CFODrawShape* pShape);
    virtual void UpdateAllData();
    // Ends a press that did not become a drag.
    virtual void DoFinishAction();

    // ---- Selection: shapes in ascending z-order, each once, not owned
    virtual void AddToSelection(CFODrawShape* pShape);
    virtual void AddToSelection(CFOCanvasShapeList* pList, const int& bRemoveOld);
    virtual void AddToSelection(CFODrawShapeSet* pSet, const int& bRemoveOld);
    virtual void RemoveFromSelection(CFODrawShape* pShape);
    virtual void RemoveAllFromSelection(const BOOL& bRedraw, BOOL bClearMarks, const BOOL& bResetCells);
    virtual void ClearSelection();
    virtual void DoSortSelected(CFOCanvasShapeList* pList);
    // Calls DoSelectionChanged once per change of membership.
    virtual void CheckSelectionChange(const int& nFlag);
    // The notice of a change; empty here, for hosts to override. Windows
    // hear of it through FOP_WM_SELCHANGE.
    virtual void DoSelectionChanged(const int& nFlag) {}
    virtual CFODrawShape* DoGetAnchorShape();
    virtual CFODrawShape* DoCorrectTabOrder();
    virtual void GetAllChildSelectedShapes(CFOCanvasShapeList* pList);
    virtual void ClearSelectionHandles();
    virtual void RestoreSelectionHandles();
    // A frame grip of the selection bounds, 0 to 7 clockwise from the
    // top-left; the caller owns it; null for another index.
    virtual CFOPHandle* GetHandle(int nIndex);
    void EnableDisappearHandle(BOOL b) { m_bDisappearHandle = b; }
    // Marks the selected shapes (or clears their marks).
    virtual void ResetAllShapeSelectMode(const BOOL& bSelect);
    void EnableRotateLine(BOOL b) { m_bRotateLine = b; }

    // ---- Zoom values
    void GetZoomValue(double& x, double& y) const;
    void SetZoomValue(double x, double y);
    CSize SetLogZoomValue(double dx, double dy);
    void IncreaseZoomValue(double dx, double dy);
    void DecreaseZoomValue(double dx, double dy);
    void Set25PercentZoomMode();
    void SetCurrentZoomMode(UINT nMode)
    {
        if (nMode != m_nCurrentZoomMode)
            m_nCurrentZoomMode = nMode;
    }
    UINT GetCurrentZoomMode() const { return m_nCurrentZoomMode; }
    virtual void DoZoomScaleChanging() {}
    virtual void DoLayoutScrolls() {}
    virtual void UpdateScrollBarSize() {}
    // In-shape controls: a key that a control does not keep for itself;
    // nonzero when the canvas consumed it. Least body in
    // shapes/controls/FOControlCanvas_Least.cpp.
    virtual BOOL DoProcessCtrlKeys(CWnd* pCtrl, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void UpdatePrinterMeasure() {}
    virtual void ComputePrintPosition() {}
    virtual void HideMirrorLine() {}
    virtual void StopShearMode() {}
    void StopMouseCapture();
    // Exclusive-or feedback drawn at once on the canvas window; drawing the
    // same feedback twice erases it.
    virtual void OnDrawTrackGlueRect(const FOPRect& rc);
    virtual void OnDrawLinkHotspot(CFODrawShape* pLink, int nFlag);
    virtual void OnDrawTrackLinkHotspot(CFOPortShape* pPort, const CPoint& pt, int nFlag);
    virtual void OnDrawTrackHotspot(const CPoint& pt, int nFlag);
    void ClearAllAdditionalHandle() { m_listAddiHandles.Clear(); }
    CFOPZoomList* GetZoomList() const { return m_pZoomList; }
    void RecordZoom();

    // ---- Rulers: the horizontal one above and the vertical one left of
    // the drawing, their marks, layout and unit commands
    virtual CFOPRulerBar* CreateHorzRuler(const FieldUnit& nUnit);
    virtual CFOPRulerBar* CreateVertRuler(const FieldUnit& nUnit);
    // Thickness in logical units; 0 while the rulers are hidden.
    virtual int GetRulerSize();
    // rcClip is not read: each ruler clips itself to the context.
    virtual void OnDrawRulers(CDC* pDC, const CRect& rcClip);
    // Aligns the ruler's axis with the drawing; the other axis at 100 %.
    virtual void OnPrepareRulerDC(CDC* pDC, const FOPRulerType& nType);
    virtual void ChangeRulerUnit(const FieldUnit& nUnit);
    // Exclusive-or marks on both rulers, in logical units: drawn twice they
    // vanish.
    virtual void DrawRulerMousePos(CDC* pDC, const CPoint& ptLog);
    virtual void DrawRulerShapeRect(CDC* pDC, const CRect& rcLog);
    virtual void ShowRulers(const int& bShow);
    virtual void UpdateRulerMap();
    virtual void SetRulerBorder(const CRect& rc);
    virtual void DoUpdateRulerPosition();
    CFOPRulerBar* GetHorzRuler() const { return m_pHorzRuler; }
    CFOPRulerBar* GetVertRuler() const { return m_pVertRuler; }
    // Device pixels the visible rulers take at the left and top.
    CRect CalcRulerBorder();
    void GetRulerBorder(CRect& rc) { rc = CalcRulerBorder(); }
    // From the mouse-move handler and the drag tracking; device units.
    void DoDrawRulerMousePos(const CPoint& ptDevice);
    void DoDrawRulerTrackingRect(const CRect& rcDevice);
    // Both rulers and the grid spacing; the model's UI unit stays.
    void SetRulerUnit(const FieldUnit& nUnit);
    void OnFOPFoRulerViewPixel();
    void OnFOPFoRulerViewInch();
    void OnFOPFoRulerViewFeet();
    void OnFOPFoRulerViewMm();
    void OnFOPFoRulerViewCm();
    void OnFOPFoRulerViewMeters();
    void OnFOPUpdateFoRulerViewPixel(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRulerViewInch(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRulerViewFeet(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRulerViewMm(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRulerViewCm(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRulerViewMeters(CCmdUI* pCmdUI);

    // ---- Handle pickers: which grip of the selection lies under a logical
    // point. Grips are tested in device pixels with inclusive squares.
    // flag 0: the point +- 2 half sizes; otherwise +- 3.
    virtual CRect CreateDragRect(CPoint pt, int nFlag);
    // Places the rotate grip of the selection above its snap rectangle.
    virtual void DoUpdateView();
    // Frame grip 0 to 7 clockwise from the top-left, or the position in the
    // point list.
    virtual CFODrawShape* PickShapeHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex);
    virtual CFODrawShape* PickShapeRotateHandle(CFODrawShape* pShape, const CPoint& pt);
    virtual CFODrawShape* PickShapeCenterHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex);
    virtual CFODrawShape* PickShapeCenterNewHandle(const CPoint& pt, int& nIndex);
    virtual CFODrawShape* PickShapePlusHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex, int& nKind);
    virtual CFODrawShape* PickShapePrevPlusHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex, int& nKind);
    virtual BOOL PickMultiShapesRotateHandle(const CPoint& pt);
    virtual BOOL PickMultiShapesResizeHandle(const CPoint& pt, int& nIndex);
    virtual CFODrawShape* PickShapeHandleExtend(const CPoint& pt, int& nIndex);

    // ---- The rest of the canvas interface the tools, the editing commands
    // and the hosts rely on.
    // Restore the DC state the track drawing saved.
    void ClearTrackLineDC(CDC* pDC);
    void ClearTrackTableDC(CDC* pDC);
    // TRUE and the mark's segment (its flat index) when pt (logical) lies
    // on a marked segment of the single selected path.
    virtual BOOL DoHitPathMark(const CPoint& pt, int& nIndex);
    CRect GetTotalSelectUpdateRect() { return GetTotalSelectBoundRect(); }
    // pt in logical units; TRUE when a quick-action item took the click.
    virtual int PickAddiEvent(UINT nFlags, CPoint pt);
    BOOL IsMirrorFreeMode() const { return m_bMirrorFree; }
    BOOL IsShearFreeMode() const { return m_bShearFree; }
    BOOL IsBendFreeMode() const { return m_bBendFree; }
    BOOL IsRotateFreeAllowed() const { return m_bRotateFree; }
    BOOL IsEditSpotMode() const { return m_bEditSpotMode; }
    BOOL IsCreate1stPointAsCenter() const { return m_bCreate1stPointAsCenter; }
    BOOL IsShowSelectionAlways() const { return m_bShowSelectionAlways; }
    CFODrawShape* GetHittedShape() const { return m_pHitShape; }
    POSITION GetFirstSelectedPos() const { return m_listSelectShapes.GetHeadPosition(); }
    virtual int DoRButtonDownHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    virtual int DoRButtonDblClkHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    virtual void HitEventWithClick(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) {}
    // The items of m_listAddiHandles around m_pAddiShape; ptMouse (logical)
    // places the menu items of type 800.
    virtual void DoDrawAdditionalItems(CDC* pDC, const CPoint& ptMouse);
    // The single selected table, or null.
    CFOPTableShape* GetSelectTableShape();
    FOXNewTableShape* GetSelectNewTableShape();

    // ==== The press in design mode: picking, hit testing of shape bodies
    // and of the selection's grips, link start at a port. Points are
    // logical unless named device; button/nMode 1 left, 2 right. Each
    // returns non-zero when it consumed the press and arms a drag through
    // ActionState.
    virtual void DoPickShape(UINT nFlags, CPoint ptDevice, UINT nMode);
    // 1 when a port was picked or is already the single selected shape.
    virtual int DoPickPortShape(UINT nFlags, CPoint ptDevice, UINT nMode);
    // Repaints the strips along the form's edges.
    virtual void UpdateFormBorders();
    virtual int PickInShape(UINT nFlags, CPoint point, UINT button);
    virtual int PickInShapeSpots(UINT nFlags, CPoint point, UINT button);
    virtual int PickInSingleShapeSpots(CFODrawShape* pShape, UINT nFlags, CPoint point, UINT button);
    virtual int PickInMultiShapeSpots(UINT nFlags, CPoint point, UINT button);
    virtual int PickInFormShapeSpots(CPoint point, UINT button);
    virtual int DoPrevPlusAction(CFODrawShape* pShape, UINT nFlags, CPoint point, UINT button);
    // The owner is for subclasses. 1 when the link drag (111) was armed.
    virtual int DoTrackPort(CPoint point, CFOPortShape* pPort, CFODrawPortsShape* pOwner);
    // Copies the armed link tool's settings into the canvas.
    virtual void InitLinkShape();
    // Grid control shapes: 1 when a grid tool took the press.
    virtual int PickInNewGrid(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode);

    // Keep tracked points inside the page when the model asks for it; the
    // points of the second array change in place. Always 1.
    virtual int LimitDrawShapeTrackPoint(const POINT* pRef, POINT* pPoints, int nCount);
    // Never clamps in form mode.
    virtual int LimitShapeResizePoint(const POINT* pRef, POINT* pPoints, int nCount);
    // Clamps into the page rectangle; not called by the canvas.
    virtual int LimitShapeMovePoint(const POINT* pFirst, POINT* pPoints, int nCount);

    // Hooks of the press for hosts; non-zero from the first ends the press
    // as consumed, 0 from the second forbids the link start.
    virtual BOOL DoLButtonDownHitDesign(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return FALSE; }
    virtual int DoStartLinkEvent(CFOPortShape* pPort) { return 1; }

    // The fields of the press that hold a reference on their shape.
    void SetPressSingleShape(CFODrawShape* pShape) { HoldShape(PressSingleShape, pShape); }
    void SetPressHitShape(CFODrawShape* pShape) { HoldShape(PressHitShape, pShape); }
    CFOLinkShape* GetTrackLinkShape() const;
    // Releases the references of the press and the link drag; every end
    // of a press sequence calls it, a cancelled drag included.
    void ReleasePressShapes();

    // ---- Services of other canvas parts the press uses; least bodies in
    // CFOPCanvasCore_Press_Least.cpp until their own parts complete them.
    virtual int IsMultiSelectionMode() { return m_bMultiSelectionMode; }
    // Nonzero when the capture is held.
    virtual int PrepareMouseCapture();
    // A new unattached link of the current link type, not yet created and
    // without a reference.
    virtual CFOLinkShape* DoGenHoleLinkShape();
    // Exclusive-or rubber link from ClickPoints to the device point.
    virtual void OnDrawTrackLinkLine2(const CPoint& ptDevice, UINT nType);
    virtual void DoGenInitItems(CFODrawShape* pShape);
    virtual int DoPickShapeSpot(CFODrawShape* pShape, UINT nFlags, CPoint point, UINT button);
    virtual int PickInHelpLine(UINT nFlags, CPoint ptDevice, int nMode);
    virtual int DoDragDrop(CFODrawShapeSet* pSet);
    virtual void GetCopyingShapes(CFODrawShapeSet* pSet);
    virtual CFOAction* DoAddSpotAction(CFODrawShape* pShape, const int& nIndex, const CPoint& pt);
    virtual void DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex);
    virtual void OnFOPPolyMakeline() {}
    virtual void OnFOPPolyMakecurve() {}
    // Handle drags in CAD drawing mode.
    virtual void DoCADSizing(const CPoint& ptDevice, UINT nFlags) { ActionState = 9; }
    virtual void DoCADSpotMoving(const CPoint& ptDevice, UINT nFlags) { ActionState = 117; }
    virtual void DoCADMoveCenterPoint(const CPoint& ptDevice, UINT nFlags) { ActionState = 121; }
    virtual void DoCADAnchor1Moving(const CPoint& ptDevice, UINT nFlags) { ActionState = 123; }
    virtual void DoCADAnchor2Moving(const CPoint& ptDevice, UINT nFlags) { ActionState = 125; }
    virtual void DoCADMoveLinkPortEnd(const CPoint& ptDevice, UINT nFlags) { ActionState = 113; }

    // ---- State of the press
    int SpotDragIndex = -1;
    int PlusHandleKind = 0;
    int DragHandleKind = -1;
    int TableLineIndex = -1;
    double TableLineSize = 0.0;
    int TableOldSelPos[2] = {-1, -1};
    int EditBoxInSelectMode = 0;
    // Taken by DoPickPortShape in place of a hit test; not held.
    CFOPortShape* PresetPickPort = nullptr;
    // Logical points of the link and multi-click tools.
    CArray<CPoint, CPoint> ClickPoints;
    // Where the press that armed the drag fell, logical.
    CPoint PressLogPoint = CPoint(0, 0);
    // Where the tool drew its last feedback, device.
    CPoint LastMousePoint = CPoint(0, 0);

protected:
    // The field holds one reference on its shape.
    static void HoldShape(CFODrawShape*& pField, CFODrawShape* pShape);
    static void HoldPort(CFOPortShape*& pField, CFOPortShape* pPort);
    // Makes pShape the only selected shape, tells of the change and
    // repaints the old and the new selection (with the links when asked).
    void SelectAlone(CFODrawShape* pShape, BOOL bWithLinks, const CRect* pExtra);
    // The body tests of PickInShape for a hit shape; -1 ends the press as
    // consumed at once.
    int PickInShapeBody(CFODrawShape* pShape, UINT nFlags, CPoint point, UINT button, BOOL bWasEmpty,
                        BOOL bShift, BOOL bCtrl);
    // The drags a grip arms, each blocked as the modes and the model ask;
    // 1 for the consumed press.
    // An in-place editor is open while the select tool is idle.
    void ComputeEditBoxInSelectMode();
    int ArmResizeChoice(CFODrawShape* pShape, UINT nFlags, const CPoint& point, BOOL bTestProtect);
    int ArmPointMove(UINT nFlags, const CPoint& point, BOOL bRegardless);
    int ArmPlusState(CFODrawShape* pShape, UINT nFlags, const CPoint& point, BOOL bTestDrag);

    virtual void GetEndZoomValue(const CRect& rc, double& fx, double& fy);
    virtual void DoZoomRect(CRect rc);
    virtual void UpdateRulerWidth();
    BOOL IsOutBuffer();
    BOOL CreateMemory();
    void DestroyMemory();
    void EnableMemory(BOOL b) { m_bEnableMemory = b; }
    void SetBufferAdd(const int& nAdd) { m_nBufferAdd = nAdd; }
    double ConvertPointToInche(int nPixels, BOOL bVertical);
    int ConvertInchesToPoint(double dInches, BOOL bVertical);

public:

    // ---- Notices from shapes; the base canvas does nothing with them
    // The property notices mark the selection's cached properties stale,
    // the position notice its cached rectangles.
    virtual void OnShapePropertyChange(CFODrawShape* pShape, const int* pPropId, CFOBaseProperties* pProp);
    virtual void OnShapeAddiPropertyChange(CFODrawShape* pShape, const int& nId, FO_FIELD* pField);
    // A window timer of the host window that ticks the shape; the timer id.
    virtual int RegisterTimerEvent(CFODrawShape* pShape, int nElapse) { return -1; }
    virtual void UnregisterTimerEvent(int nTimerId) {}
    virtual void DoCurrentValueChange(CFODrawShape* pShape, const double& dValue) {}
    virtual void DoEventDragSlider(CFODrawShape* pShape, const double& dValue) {}
    virtual void DoStateChange(CFODrawShape* pShape, const CString& strState) {}
    virtual void DoClickOnTextItem(CFODrawShape* pShape, const CString& strItem) {}
    virtual void DoEventAtAllGeometryDown(CFODrawShape* pShape, const int& nType, const CString& strEvent) {}
    virtual void DoEventAtAllGeometryUp(CFODrawShape* pShape, const int& nType, const CString& strEvent) {}
    virtual void DoClickEventOn(CFODrawShape* pShape, const int& nKind) {}
    virtual void DoEventDoubleClickOnShape(CFODrawShape* pShape) {}
    virtual void DoEventRButtonClickOnShape(CFODrawShape* pShape) {}
    virtual void DoEventRButtonUpOnShape(CFODrawShape* pShape) {}
    // A composite button or switch was clicked; 0 or 1 for its new status.
    virtual void DoButtonClickEvent(CFODrawShape* pShape, const int& nStatus) {}
    // A shape's bound rectangle changed.
    virtual void OnShapePositionChange(CFODrawShape* pShape);

    // ---- Reaction to executed actions and path point editing
    // Brings the view up to date for the action passed with hint 0: control
    // windows of new and removed shapes, the selection, and the area that
    // changed; every call ends by fitting the form to its content.
    // (OnFOPUpdate is declared with the observation above.)
    // With a non-zero bAddPoint a point goes into the middle of the
    // segment, otherwise the segment becomes a nearly straight arc; one
    // undoable step either way.
    virtual void DoAddPathShapeSpotAction(CFOPNewPathShape* pShape, int nSegment, const int& bAddPoint);
    virtual void DoRemovePathShapeSpotAction(CFOPNewPathShape* pShape, int nPoint);
    // Hook for subclasses: a layer action with the id ran.
    virtual void DoLayersChanged(long nActionId) {}
    // Marks the handles for recomputation and recomputes the selection's
    // aggregates.
    virtual void UpdateAllSelection();
    // The union of the listed shapes' bounds, each widened by its extra
    // border; empty for an empty list.
    CRect GetCompsMaxRect(CFOCanvasShapeList* pList);
    // Refreshes the view after the command that built the macro.
    virtual void DoAfterAction(CFODirectActionMacro* pMacro, UINT nActionType, CFOCanvasShapeList* pList);

    // The spot picked for point editing; the canvas owns it.
    CFOPHandle* m_pPickedSpot = nullptr;


protected:
    // The points at a third and two thirds from p1 to p2, each moved 10
    // logical units to the side of (dy, -dx).
    void CalcOtherTwoPoints(const CPoint& p1, const CPoint& p2, CPoint& q1, CPoint& q2);

public:

    // ==== Canvas state: runtime class, plug-ins, pan window, cursor, OLE,
    // printer margins, control windows, status texts and window creation
    static CRuntimeClass classCFOPCanvasCore;
    virtual CRuntimeClass* GetRuntimeClass() const;

    // ---- Message plug-ins; the canvas owns them. A plug-in with the id of
    // one in the list replaces (and deletes) it.
    virtual void AddPlugin(FOPMsgHandleTool* pTool);
    // An id that no plug-in has does nothing.
    virtual void DetachPlugin(int nId);
    int GetPluginCount() const { return int(m_listPlugins.GetCount()); }
    // Plug-in passes: every plug-in is asked in list order, even after one
    // took the message; TRUE when at least one did. Mouse points are device
    // points and reach the plug-ins in logical units.
    BOOL PluginKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL PluginRButtonDown(UINT nFlags, CPoint ptDevice);
    BOOL PluginRButtonDblClk(UINT nFlags, CPoint ptDevice);
    BOOL PluginLButtonDown(UINT nFlags, CPoint ptDevice);
    BOOL PluginLButtonUp(UINT nFlags, CPoint ptDevice);
    BOOL PluginLButtonDblClk(UINT nFlags, CPoint ptDevice);
    BOOL PluginMouseMove(UINT nFlags, CPoint ptDevice);
    BOOL PluginKillFocus(CWnd* pNewWnd);
    BOOL PluginSetFocus(CWnd* pOldWnd);

    // ---- Pan window over a screen rectangle; TRUE when one exists after.
    virtual BOOL ShowPanWnd(const int& x, const int& y, const int& cx, const int& cy);
    // Always TRUE.
    virtual BOOL HidePanWnd();
    CFOPanWnd* GetPanWnd() const { return m_pPanWnd; }
    // Called by the pan window when its window goes.
    void NullPanWnd() { m_pPanWnd = nullptr; }

    // ---- Drawing cursor, OLE and warnings
    void SetCurrentDrawingCursor(const UINT& nCursorId);
    UINT GetCurrentDrawingCursor() const { return m_nDrawingCursorId; }
    // TRUE when OLE was initialised for the calling thread.
    BOOL IsOleSupport();
    // Owned by the caller; null when it cannot be made.
    virtual CFOViewDropSource* CreateDropSource();
    // Additional (quick-action) handles; the item is kept only while the
    // library-wide quick-action option is on, deleted otherwise.
    void AddNewAdditionalHandle(CFOPSelectHandleItem* pItem);

    // ---- Printing: the model's printer margins in canvas units; the clip
    // rectangle of a print preview page in screen device points.
    virtual CRect GetPrinterMargin();
    void AdjustClipRectOfPrintPreview(CDC& dc, CRect& rc);

    // ---- Control windows of shapes and of composites' children
    virtual int CreateCtrlWnd(CFOWndControlShape* pShape);
    virtual int DestroyCtrlWnd(CFOWndControlShape* pShape);
    virtual void CreateCompositeCtrlWnd(CFODrawShape* pShape);
    virtual void DestroyCompositeCtrlWnd(CFODrawShape* pShape);
    // Ends the in-place text and combo boxes and erases the glue-spot mark.
    virtual void FinishAllBox(UINT nFlags, CPoint pt);

    // ---- Status texts (indicators 41130, 41000 and 41001)
    virtual void GeneratePosString(CString& strText, int x, int y);
    virtual void GenerateMousePosString(CString& strText, int x, int y);
    virtual void GenerateSizeString(CString& strText, int x, int y);
    void ChangeMousePosString(const int& x, const int& y);
    void ChangeShapesTopLeftString(const int& x, const int& y);
    // A non-zero angle shows the angle text of a instead of the size.
    void ChangeShapesSizeString(const int& a, const int& b, const int& nAngle);
    void OnFOPUpdateMousePos(CCmdUI* pCmdUI);
    void OnFOPUpdatePosition(CCmdUI* pCmdUI);
    void OnFOPUpdateWidth(CCmdUI* pCmdUI);
    const CString& GetMousePosString() const { return m_strMousePos; }
    const CString& GetShapesPosString() const { return m_strShapesPos; }
    const CString& GetShapesSizeString() const { return m_strShapesSize; }
    // Pane 0 of the main window's status bar; nothing without one.
    void StatusBarMessage(char* pszText);

    // ---- Window creation: palette on palette devices, drop target; 0.
    int OnFOPCreate(LPCREATESTRUCT lpCreateStruct);
    // The 256-colour palette the canvas realises on palette devices.
    static BOOL CreateCanvasPalette(CPalette& pal);
    // Empties the bound-shape list and adds the shape when it is not null.
    void DoListBoundShape(CFODrawShape* pShape);
    // 1 when a shape of the list owns the start or end port of the link.
    virtual int IsLinkInShapes(const CFOCanvasShapeList& list, CFOLinkShape* pLink);
    // "n#text" of a menu button runs the right-click menu item n - 1.
    virtual void DoButtonMenuChangeEvent(CFODrawShape* pShape, const CString& strText);

    // ---- Services of the interaction tools the state uses; simplest forms
    // until the tools are built (CFOPCanvasCore_Tools_Least.cpp).
    virtual void RestoreActionState(const int& nState);
    virtual void ResetToSelectMode();
    virtual void OnTextEditFinish(UINT nFlags, CPoint pt);
    // In-place label editing: opens the shape's editor (the shape becomes
    // m_pEditShape, with a reference).
    virtual void DoEditingText(const CPoint& pt, CFODrawShape* pShape);
    virtual void OnFinishComboBox(UINT nFlags, CPoint pt);
    virtual void OnDrawTrackGluespot(const CPoint& ptDevice);
    virtual void DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nIndex, const CString& strText);

    // Shows the text in a message box and gives the focus back.
    void ShowWarningText(const CString& strText);

    BOOL IsLockUpdate() const { return m_bLockUpdate; }
    // Returns the previous value.
    BOOL LockUpdate(BOOL bLock)
    {
        const BOOL bOld = m_bLockUpdate;
        m_bLockUpdate = bLock;
        return bOld;
    }
    // Held from the left button's press to its release.
    BOOL IsButtonPressed() const { return m_bButtonPressed; }
    void SetButtonPressed(BOOL bPressed) { m_bButtonPressed = bPressed; }

    // Inclusive containment in the normalised rectangle.
    static BOOL PtInSpecifyRect(CPoint pt, CRect rc)
    {
        rc.NormalizeRect();
        return pt.x >= rc.left && pt.y >= rc.top && pt.x <= rc.right && pt.y <= rc.bottom;
    }
    // Both corners of rc lie in rcIn.
    static BOOL IsRectWithin(CRect rc, CRect rcIn)
    {
        return PtInSpecifyRect(rc.TopLeft(), rcIn) && PtInSpecifyRect(rc.BottomRight(), rcIn);
    }
    // Normalizes the rectangle when its corners are swapped.
    static void StandardRect(CRect& rc)
    {
        if (rc.left > rc.right || rc.top > rc.bottom)
            rc.NormalizeRect();
    }
    // The drag-tracking manager: every drag's live outline goes through it.
    CFOShapeActorManager* GetShapeActorManager() { return &m_ShapeActorManager; }

public:
    CWnd* m_pCanvasWnd = nullptr;
    int CurrentDrawType = 0;
    BOOL m_bTabOrderMode = FALSE;
    int m_nTabOrderNext = 0;
    CFOCanvasShapeList m_listSelectShapes;
    CFOCanvasShapeList m_listLastSelectShapes;
    CRect m_rcNeedUpdate = CRect(0, 0, 0, 0);
    CFOPMarkList m_listPathMarks;
    int m_nBufferAdd = 40;
    CFOCanvasShapeList m_listTrackShapes;
    int ActionState = 0;
    CFODrawShape* m_pAddiShape = nullptr;
    CFODrawShape* m_pHitShape = nullptr;
    CFOCanvasShapeList m_listDropShapes;
    BOOL m_bActive = FALSE;
    CRect m_rcPrintDraw = CRect(0, 0, 0, 0);
    CSize m_szHandleSize;
    // Message plug-ins (FOPMsgHandleTool), owned, asked in list order.
    CObList m_listPlugins;
    CFOPZoomList* m_pZoomList;
    double m_dZoomXScale = 1.0, m_dZoomYScale = 1.0;
    BOOL m_bZoomChanged = FALSE;
    double m_dMinZoomScale = 0.1, m_dMaxZoomScale = 20000.0;
    CPoint m_ptLogOrigin = CPoint(0, 0);
    CSize m_szLogExtents = CSize(1, 1), m_szViewExtents = CSize(1, 1);
    int m_nMapMode = MM_ANISOTROPIC;
    CRect m_rcMargins = CRect(0, 0, 0, 0);
    int m_nAxisDirection = 1;
    CRect m_rcContainer = CRect(0, 0, 0, 0);
    CSize m_szPartBitmap = CSize(500, 500);
    int m_nCurPartBitmap = 0;
    BOOL m_bRotateLine = FALSE;
    CFODataModel* m_pCurrentModel = nullptr;
    CFODrawShape* m_pEditShape = nullptr;
    // The open in-place edit window of m_pEditShape, or null.
    HWND m_hEditWnd = nullptr;
    CFODrawShape* m_pFocusShape = nullptr;
    CFODrawShape* m_pPendingShape = nullptr;
    BOOL m_bEnableMemory = TRUE;
    BOOL m_bEditSpotMode = FALSE;
    BOOL m_bSelectWithIn = TRUE;
    BOOL m_bShowSelectHandles = TRUE;
    BOOL m_bMultiSelectionMode = FALSE;
    CFOPHandleList m_listMultiSelHandles, m_listNormalHandles, m_listPlusHandles, m_listSpotHandles,
        m_listExtraHandles;
    UINT m_nCurrentZoomMode = 1;
    BOOL m_bPickNearest = TRUE;
    long m_nSnapAngle = 15;
    BOOL m_bAngleSnap = TRUE;
    CPtrArray m_listDefaultProps;
    UINT m_nDrawingCursorId = 28251;
    CPoint m_ptRotateCenter = CPoint(-1, -1);
    BOOL m_bRotateFree = TRUE;
    BOOL m_bMirrorFree = FALSE, m_bShearFree = FALSE;
    BOOL m_bSideHandles;
    BOOL m_bBendFree = FALSE;
    UINT m_nAddiCmdId = 6000;
    BOOL m_bShowSelectionAlways = FALSE;
    int m_nPrinterMeasure = 0;
    int m_nMinMove = 2;
    UINT m_nScrollLine = 10;
    int m_nNextTimerId = 13111;
    BOOL m_bPrinting = FALSE;
    BOOL m_b25PercentZoomMode = FALSE;
    BOOL m_bHandlesDirty = TRUE;
    CFODrawShape* m_pHighlightShape = nullptr;
    CFODrawShape* m_pHighlightPort = nullptr;
    CFODrawShape* m_pHighlightLink = nullptr;
    CPoint m_ptHighlightHit = CPoint(-1000, -1000);
    BOOL m_bAnimateZoom = TRUE;
    BOOL m_bAutoResizeForm = FALSE;
    BOOL m_bAutoFitForm = FALSE;
    int m_nAutoFitMargin = 400;
    CFODrawShape* m_pCursorShape = nullptr;
    CFODrawShape* m_pPortOwnerShape = nullptr;
    BOOL m_bShowDBName = FALSE;
    CRect m_rcLastDraw = CRect(0, 0, 0, 0);
    FOPRect m_rcInvalidDraw = FOPRect(0, 0, 0, 0);
    BOOL m_bHitHighlighted = FALSE;
    BOOL m_bHotspotShown = FALSE;
    FOPPoint m_ptHotspot = FOPPoint(0, 0);
    BOOL m_bMultiSelFrame = TRUE;
    BOOL m_bPickInEdit = FALSE;
    // The mirror line shown; drawing it belongs to the interaction tools.
    void* m_pMirrorLine = nullptr;
    // Feedback the highlight operations drew, counted for hosts and tests.
    int m_nFeedbackDrawn = 0;
    // The first point of the current drag; x LONG_MIN while none.
    CPoint m_arTrackAnchor = CPoint(LONG_MIN, 0);
    // ---- Quick-action items, path marks and the drag snapshot
    CFOPSelectHandleList m_listAddiHandles;
    // The path whose marks DoHitPathMark tested last.
    CFOPathShape* m_pMarkPathShape = nullptr;
    // The segment last turned into an arc; owned.
    FOPathSegment* m_pArcSegment = nullptr;
    // Made with the canvas and destroyed with it; its actors hold one
    // reference on each dragged shape until RemoveAll.
    CFOShapeActorManager m_ShapeActorManager{this};

    // ==== Canvas state members of the drop target, cursor, palette, control
    // boxes, undo bracket and working lists
    CFODropTarget m_DropTarget;
    HCURSOR m_hDrawingCursor = nullptr;
    CPalette m_palBuffer;
    CFOCanvasShapeList m_listHitShapes;
    // The open in-place combo box of m_pFocusShape, or null.
    HWND m_hComboWnd = nullptr;
    CArray<CPoint, CPoint> m_arTrackPoints;
    CMenu* m_pContextMenu = nullptr;
    CFOPHelpLine* m_pCurHelpLine = nullptr;
    CFODirectActionMacro* m_pCurActionMacro = nullptr;
    WORD m_wUndoBreakLevel = 0;
    BOOL m_bEnableMainAnchor = TRUE;
    int m_nAutoScrollTimer = 0;
    // Timer id to the shape that registered it.
    CMap<int, int, CFODrawShape*, CFODrawShape*> m_mapTimerEvents;
    // ---- Mapping, buffer and selection state
    int MappingChanged = 0;
    // Set while the canvas renders itself into an image: the mapping then
    // ignores zoom, centring and the origin offset.
    int ImageDrawing = 0;
    CRect m_rcRulerMargins = CRect(0, 0, 0, 0);
    int RulerExtraLength = 500;
    CFOPRulerBar* m_pHorzRuler = nullptr;
    CFOPRulerBar* m_pVertRuler = nullptr;
    CDC* m_pMemDC = nullptr;
    CBitmap* m_pMemBitmap = nullptr;
    HGDIOBJ m_hOldMemBitmap = nullptr;
    HGDIOBJ m_hOldMemPalette = nullptr;
    CPalette* m_pMemPalette = nullptr;
    // The device rectangle invalidated last; emptied by every paint.
    CRect InvalidDeviceRect = CRect(0, 0, 0, 0);
    // The picture of all shapes drawn while the model's drag cache is on.
    CBitmap m_bmpDragImage;
    // The paint bitmap shared by the canvases that paint without a buffer.
    static CBitmap m_bitmap;
    static int m_bitmap_width, m_bitmap_height;
    static int m_max_bitmap_size;
    CArray<CPoint, CPoint> m_arMultiSelPoints;
    // Copy of the selection taken at a press.
    CFOCanvasShapeList PressSelection;
    BOOL m_bDisappearHandle = FALSE;
    BOOL PressOnSelected = FALSE;
    CFODrawShape* EditSpotShape = nullptr;
    int TextEditStarted = 0;
    // Shapes drawn by the last paint, counted for hosts and benchmarks.
    int m_nShapesDrawn = 0;

    // ---- State of the press, the tools and the hosts
    int ConstrainDrawing = 0;
    BOOL m_bCreate1stPointAsCenter = FALSE;
    int GlueSpotShown = 0;
    CFODrawShape* CellSelectionTable = nullptr;
    CFODrawShape* RunTimeHitShape = nullptr;
    int RunTimePressActive = 0;
    CFODrawShape* SinglePathShape = nullptr;
    int ScreenJustLoaded = 0;
    CFODrawShape* ActiveControlShape = nullptr;
    CFODrawShape* OrderTargetShape = nullptr;
    BOOL m_bFreeFormDrawing = TRUE;
    CString NewShapeText;
    int m_nCustomShapeId = 0;
    CString m_strCustomShapeFile;
    CArray<CPoint, CPoint> CustomShapePorts;
    int LinkArrowKind = 1;
    CFODrawShape* PressSingleShape = nullptr;
    CFODrawShape* PressHitShape = nullptr;
    CFODrawShape* m_pTrackLinkShape = nullptr;
    CFOPortShape* TrackStartPort = nullptr;
    CFOPortShape* TrackEndPort = nullptr;
    CFOPortShape* TrackLinkPeerPort = nullptr;
    CFOPortShape* LinkStartPort = nullptr;
    CFOPortShape* LinkEndPort = nullptr;
    void* HitPathSegment = nullptr;
    int RunPressShapeFlag = 0;
    int RunPressReleaseFlag = 0;
    CPoint PastePoint = CPoint(-1, -1);
    CSize PasteOffset = CSize(0, 0);
    CFOPanWnd* m_pPanWnd = nullptr;
    CFODrawShape* DropFeedbackShape = nullptr;
    int DropFeedbackFirstDraw = 0;
    HCURSOR CurrentCursor = nullptr;
    BOOL m_bSelectEllipse = FALSE;
    BOOL SnapToShapePoints = TRUE;
    BOOL RotateAroundOwnCentres = FALSE;
    BOOL ShearBendResize = TRUE;
    int DirectionFlag = 0;
    int BendMode = 0;
    double ShearBendRatioX = 1.0, ShearBendRatioY = 1.0;
    void* DragFrame = nullptr;
    // ---- Ruler and picker state
    // Left: vertical ruler width, top: horizontal ruler height.
    CRect m_rcRulerBorder = CRect(18, 18, 0, 0);
    // Its left shifts the vertical ruler, its top the horizontal one.
    CRect m_rcRulerOffset = CRect(0, 0, 0, 0);
    BOOL RulerMarkEnabled = TRUE;
    BOOL RulerMarkShown = FALSE;
    CRect RulerShapeRect = CRect(0, 0, 0, 0);
    BOOL MouseMarkShown = FALSE;
    CPoint m_ptRulerMousePos = CPoint(0, 0);
    BOOL ShowExtent = TRUE;
    BOOL m_bDragDropAllow = FALSE;
    int m_nPrinterMetric = 0;
    CString m_strMousePos, m_strShapesPos, m_strShapesSize;
    CFOCanvasShapeList m_listBoundShapes;
    CPoint GlueSpotMark = CPoint(-3421, -3421);
    BOOL RedrawOnNextMove = FALSE;
    int RulerOverhang = 500;
    int RulerDistance1 = 17, RulerDistance2 = 40, RulerDistance3 = 50;
    int AutoGrowPage = 0;
    int AnimationSteps = 15, AnimationStep = 0;
    double AnimationStepLength = 4.0;
    double AnimationStartZoomX = 1.0, AnimationStartZoomY = 1.0;
    double AnimationZoomStepX = 0.1, AnimationZoomStepY = 0.1;
    int AnimationTimer = 0;
    double AnimationDistance = 0.0;
    // Centre grips of a break-centre link; insert grips of a new path.
    CFOPHandleList m_listCenterHandles, m_listNewSpotHandles;

protected:
    BOOL m_bLockUpdate = FALSE;
    BOOL m_bButtonPressed = FALSE;
    // Shared pens and brushes, one reference each.
    CFOPenObject* m_spFocusPen = nullptr;
    CFOPenObject* m_spLinkPen = nullptr;
    CFOPenObject* m_spDotLinePen = nullptr;
    CFOPenObject* m_spBorderPen = nullptr;
    CFOPenObject* m_spTrackLinePen = nullptr;
    CFOPenObject* m_spRulerCornerPen = nullptr;
    CFOPenObject* m_spNewTrackPen = nullptr;
    CFOBrushObject* m_spPrimaryBrush = nullptr;
    CFOBrushObject* m_spLockBrush = nullptr;
    CFOBrushObject* m_spSecondaryBrush = nullptr;
    CFOBrushObject* m_spRedBrush = nullptr;

    // The rectangle the canvas paints, clipped to the model's visible area.
    BOOL ClipToModelBounds(CRect& rc);
    void NotifyMainWnd();

private:
    CFOPCanvasCore(const CFOPCanvasCore&) = delete;
    CFOPCanvasCore& operator=(const CFOPCanvasCore&) = delete;
};
