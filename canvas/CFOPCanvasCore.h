#pragma once
// The interactive canvas: the state of one view onto a data model. It is not
// a window: a host window inherits it, forwards its messages to the OnFOP
// handlers and hands over its window through SetCanvasWnd. The canvas
// observes the model it shows and never frees it.

#include <climits>
#include <vector>

#include "framework/CArray.h"
#include "framework/CGdiObject.h"
#include "framework/CList.h"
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
#include "uikit/CFOToolTipsWnd.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPRect.h"
#include "model/FOModelHints.h"
#include "model/FOOrderActions.h"
#include "model/FOPortValue.h"
#include "render/FieldUnit.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CDC;
class CDialog;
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
class CFOPLineHandle;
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
class COleDataObject;
class COleDataSource;
class COleDropSource;
class CDocument;
class CFOPNewPathShape;
class CFOPTableShape;
class FOXNewTableShape;
class CFOPTableCell;
class CFOPNewTableCell;
class CFOControlBase;
class CFOSizeSpotAction;
class CFOSizePortAction;
class CArchive;
class CFOPRulerBar;
class CFOPSelectHandleItem;
class FOPMsgHandleTool;
class CFOPanWnd;
struct FO_VALUE;
class CFODrawPortsShape;
class CFOPortDlg;
class CFOControlBase;
// Shape-file and settings dialogs.
class CFOPOpenTemplateDlg;
class CFOPNewTemplateDlg;
class CFOFormPropDlg;
class CFOPagePropDlg;
class CFOGridPropDlg;
class CFOPrintHeaderFooterDlg;
class CFOLayerChooseDlg;
class CFOPLayerDlg;
class CFile;
class CFileException;
class CFOLinkShape;
class CFOPNewGridShape;
struct FOPGridCell;
class CFOPSubGraphShape;
class CFODistributionDlg;
class CFOPropPositionDlg;
class CFODefStyleDlg;
class CFOAction;
class CFOBaseAction;
class CFOMoveCompsAction;
class CFOScaleExtendAction;
class CFONewScaleAction;
class CFOScaleAction;
class CFOMirrorShapesAction;
class CFOPSkewXAction;
class CFOPSkewYAction;
class CFONewRotateAction;
class CFORotateAction;
class CFOFormSizeAction;
class CFORemoveCompsAction;
class CFOAddCompAction;
class FOPSimplePolygon;
class CFOActionMacro;
class CFOGroupAction;
class CFOUnGroupAction;
class CFOMultiUnGroupAction;
class CFOOrderAction;

// The point of the line through a and b nearest to p (it may lie outside
// the segment); a itself when a and b coincide.
MVX_API CPoint FOPProjectPointOnLine(const CPoint& a, const CPoint& b, const CPoint& p);
enum FO_CONTROL_HANDLE : int;
enum FOPHorzAlign : int;
enum FOPVertAlign : int;
// How DistributeMarkedShape spreads the shapes along one axis; the values
// are the distribution dialog's choices.
enum FOPDistributeHorizontal : int
{
    FOPDistributeHorzNone = 0,
    FOPDistributeHorzLeft = 1,
    FOPDistributeHorzCenter = 2,
    FOPDistributeHorzSpacing = 3,
    FOPDistributeHorzRight = 4
};
enum FOPDistributeVertical : int
{
    FOPDistributeVertNone = 0,
    FOPDistributeVertTop = 1,
    FOPDistributeVertCenter = 2,
    FOPDistributeVertSpacing = 3,
    FOPDistributeVertBottom = 4
};
class CFOBitmap;
class CFile;
struct CPrintPreviewState;

// The alignment a snap found for the glue spot: the spot shares its x with
// GlueAlignXPoint (GlueAlignX) or its y with GlueAlignYPoint (GlueAlignY);
// logical units.
struct FOPGlueSnapInfo
{
    int GlueAlignX = 0;
    int GlueAlignY = 0;
    CPoint GlueAlignXPoint = CPoint(0, 0);
    CPoint GlueAlignYPoint = CPoint(0, 0);
};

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
// The page-setup unit flag of a measure code: hundredths of millimetres for
// the metric codes 2 to 5, thousandths of inches for every other.
MVX_API int FOPMeasureToPageSetupUnit(int nMeasure);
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

// The zoom history of one canvas: at most 10 entries, owned, and a current
// index that the previous and next zooms walk.
class MVX_API CFOPZoomList
{
public:
    explicit CFOPZoomList(CFOPCanvasCore* pCanvas);
    virtual ~CFOPZoomList();
    // Inserts after the current entry (later entries stay); the oldest
    // entry goes when the list is full.
    void InsertZoomRect(const FO_ZOOM_VALUE& value);
    // Each answers 100 %, centre (0, 0) for an empty list.
    FO_ZOOM_VALUE GetCurrentZoomRect();
    FO_ZOOM_VALUE GetNextZoomRect();
    FO_ZOOM_VALUE GetPreviousZoomRect();
    int IsNextPossible() const;
    int IsPreviousPossible() const;
    int GetCount() const { return int(m_arValues.Count()); }
    int GetCurrentIndex() const { return m_nCurrent; }
    // Null for an index outside the list.
    const FO_ZOOM_VALUE* GetAt(int i) const { return static_cast<const FO_ZOOM_VALUE*>(m_arValues.GetAt(long(i))); }

private:
    CFOPZoomList(const CFOPZoomList&) = delete;
    CFOPZoomList& operator=(const CFOPZoomList&) = delete;
    FO_ZOOM_VALUE ValueAt(int i) const;

    CFOPCanvasCore* m_pCanvas;
    FOPContainer m_arValues;
    int m_nCurrent = 0;
};

typedef CFOTypedShapeObList<CFODrawShape*> CFOCanvasShapeList;

// Merging, find and replace, and the selection commands.
class CFOPFindRepData;
class CFOPFindReplaceDlg;
class CFOPFontworkDlg;
class CFOTableSetDlg;
class CFOPRegExp;
class CFOAdvLinkDlg;
class CFOPPropSettingDlg;
class CFOToolBoxItem;
class CException;
class COleDataObject;
class CFOPTableCell;
class CFOPNewTableCell;
class CArchive;
// How MergeShapesTo combines the outlines.
enum FOP_MERGE_MODE : int
{
    FOP_MERGE_UNION = 0,
    FOP_MERGE_SUBTRACT = 1,
    FOP_MERGE_INTERSECT = 2
};

// The edit and arrange commands: the shapes list dialog, the smoothness of
// marked path points, and the two colours the colour palette bar sends with
// message 1235.
class CFOShapeActorDlg;
enum fopPathSmoothType : int
{
    fopPathSmoothNone = 0,
    fopPathSmoothAngular = 1,
    fopPathSmoothAsymmetric = 2,
    fopPathSmoothSymmetric = 3
};
// The segment kind of a path conversion (shapes/lines/CFOPathShape.h).
enum fopPathType : int;
class CFileDialog;
struct FOPColorChangeBlock
{
    COLORREF crText;
    COLORREF crFill;
};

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

    // ---- Cursors; hosts show them over their window. By default the
    // module's cursor resource (or the system cursor) becomes
    // CurrentCursor and is shown at once; an id that does not load leaves
    // the cursor as it was.
    // The cursor shown while a point snaps to a shape.
    static constexpr UINT SnapCursorId = 29002;
    virtual void FOSetCursor(UINT nCursorId);
    virtual void FOSetSystemCursor(LPCSTR lpszCursorName);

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
    void SetNewScrollBarPos(CPoint ptLogOrigin, int nRedraw);
    int ScaleToDeviceRes(CDC* pDC, CSize& size);
    virtual void CalcScaleValue(double& dScaleX, double& dScaleY) const;
    void DoUpdateFont(double& dSize);

    // ---- Printing and page output
    virtual int GetTotalPrintPages();
    // The last page a job prints, from 1: in a fixed-size form the last
    // page holding a shape (1 when none does), in a free-size form every
    // page, otherwise the last page that is not blank (0 when all are).
    int GetLastPrintPage();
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
    // pInfo may be null: both bands are then the whole page.
    virtual void DoDrawPrintHeaderAndFooter(CDC* pDC, CPrintInfo* pInfo);
    // The print pass of any model (a page of a multi-page document), on a
    // context prepared for it.
    void DoDrawModelPrintObjects(CDC* pDC, CFODataModel* pModel, const CRect& rcClip);
    // Page nPage (from 1) of pModel's canvas cut into w x h pages, placed
    // from the virtual origin along the axis; empty for w or h below 1.
    CRect GetModelPrintPosition(CFODataModel* pModel, int nPage, long w, long h);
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
    // Carries out the item or popup entry whose type is m_nAddiCmdId.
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
    // TRUE while the canvas has a live window to draw into.
    BOOL HasCanvasWindow() const { return m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd()); }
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
    // Ends in-place editing and moves the view, within its limits, so that
    // the point is its centre.
    virtual void SetLogCenter(int x, int y);
    void SetLogCenter(const CPoint& pt) { SetLogCenter(pt.x, pt.y); }
    CRect GetClippedLogBounds();
    // MoveView2, then the scroll bars and FOP_WM_VIEW_UPDATE.
    virtual CRect MoveView(int dx, int dy);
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
    virtual void UpdateScrollBarPos();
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
    // On a change repaints the selection's bounds, unless no selected shape
    // can rotate.
    void EnableRotateLine(const BOOL& bOn);

    // ---- Zoom values: percentages p, factors 100 / p
    virtual void GetZoomValue(double& x, double& y) const;
    // Percentages outside the range change nothing but stop the zoom part
    // of a running view animation.
    virtual void SetZoomValue(double x, double y);
    // Returns the logical size afterwards.
    virtual CSize SetLogZoomValue(double dx, double dy);
    CSize SetLogZoomValue(int xNum, int xDenom, int yNum, int yDenom);
    virtual CSize RelativeScale(double sx, double sy);
    CSize RelativeScale(int xNum, int xDenom, int yNum, int yDenom);
    virtual void IncreaseZoomValue(double dx, double dy);
    virtual void DecreaseZoomValue(double dx, double dy);
    void Set25PercentZoomMode();
    void GetZoomRange(double& dMin, double& dMax) const
    {
        dMin = m_dMinZoomScale;
        dMax = m_dMaxZoomScale;
    }
    // Not checked.
    void SetZoomRange(double dMin, double dMax)
    {
        m_dMinZoomScale = dMin;
        m_dMaxZoomScale = dMax;
    }
    // The smaller magnification of the two axes; 1.0 at 100 %.
    double GetZoomScale() const;
    void SetCurrentZoomMode(UINT nMode)
    {
        if (nMode != m_nCurrentZoomMode)
            m_nCurrentZoomMode = nMode;
    }
    UINT GetCurrentZoomMode() const { return m_nCurrentZoomMode; }
    // Page growth after a zoom change.
    virtual void DoZoomScaleChanging();
    virtual void DoLayoutScrolls() {}
    virtual void UpdateScrollBarSize() {}
    // ---- Hooks and state of the scrolling hosts (the drawing view)
    // Before the host scrolls, and on a mouse move without the capture;
    // empty here.
    virtual void DoBeforeScroll() {}
    UINT GetScrollLine() const { return m_nScrollLine; }
    // The OLE drop target registered on the host window.
    virtual COleDropTarget* GetDropTargetPointer();
    // The host creates its rulers with its window; set before creation.
    BOOL m_bWithRulers = FALSE;
    // Set while a scroll-bar thumb is dragged.
    BOOL ThumbTracking = FALSE;
    // Shapes are tracked inside the window; shapes are moved while the view
    // scrolls under them.
    BOOL ShapeTrackingInWnd = FALSE;
    BOOL MovingUnderAutoScroll = FALSE;
    // The paint buffer no longer matches the window.
    BOOL PaintBufferStale = FALSE;
    // The next mouse move refreshes the tracking state.
    BOOL UpdateTrackOnNextMove = FALSE;
    // Mouse-leave notice requested for the host window; the second flag is
    // cleared with it when the mouse leaves.
    BOOL MouseLeaveTracking = FALSE;
    BOOL MouseLeaveHover = FALSE;
    // In-shape controls: a key that a control does not keep for itself;
    // nonzero when the canvas consumed it (CFOPCanvasCore_CtrlKeys.cpp).
    virtual BOOL DoProcessCtrlKeys(CWnd* pCtrl, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);
    // Moves the cell edit of a table on (design mode only).
    virtual BOOL DoEditTableShape(CFODrawShape* pShape, UINT nChar);
    // Gives the shape the keyboard focus in run mode; TRUE when an
    // in-place control was started.
    virtual BOOL DoFocusNewShape(CFODrawShape* pShape, UINT nChar);
    // The host window is being destroyed: editors close, plug-ins go.
    void OnFOPDestroy();
    virtual void UpdatePrinterMeasure();
    virtual void ComputePrintPosition() {}
    // Delete the mirror axis and leave the free mirror mode; leave the free
    // shear and bend modes (CFOPCanvasCore_HelpLineOps.cpp).
    virtual void HideMirrorLine();
    virtual void StopShearMode();
    // ---- Shear, distort, rotate and bend drags: one call per mouse move
    // with the device point and the mouse key flags; the mouse-move handler
    // prepares the drag, the release erases and applies it.
    virtual void DoShapeShear(const CPoint& point, UINT nFlags);
    virtual void DoShapeDistort(const CPoint& point, UINT nFlags);
    virtual void DoShapeRotating(UINT nFlags, CPoint point);
    virtual void DoShapeBend(const CPoint& point, UINT nFlags);
    // Each erases a shown ruler extent mark, then the outline of its kind.
    virtual void DoClearTracking(CDC* pDC);
    virtual void DoClearVisioTracking(CDC* pDC);
    virtual void DoClearSizeTracking(CDC* pDC);
    virtual void DoClearMirrorTracking(CDC* pDC);
    virtual void DoClearRotateTracking(CDC* pDC);
    virtual void DoClearMovingTracking(CDC* pDC);
    virtual void DoClearDropMovingTracking(CDC* pDC);
    virtual void DoClearCenterRotateTracking(CDC* pDC);
    virtual void DoClearShearTracking(CDC* pDC);
    virtual void DoClearDistortTracking(CDC* pDC);
    virtual void DoClearBendTracking(CDC* pDC);
    // The nearest grid point when the form snaps to its grid; least body.
    virtual CPoint FindCloseGridPoint(CPoint ptLog);
    // Expands a collected sub-graph or collects an expanded one (with every
    // one inside when Ctrl is down), one undo step.
    virtual void DoExpandOrCollectShape(CFOPSubGraphShape* pGraph, UINT nFlags);
    // ---- Page background and sub-graphs (CFOPCanvasCore_BackSubGraph.cpp);
    // commands 41239 and 41273, both with the one update handler. Delete
    // protected shapes stay where they are.
    int IsShapeSelected(CFODrawShape* pShape) const;
    // 0 for an empty list. The shapes leave their links and go onto the
    // model's background, one undo step.
    virtual int PutShapesToBackground(const CFOCanvasShapeList& list);
    // 0 when the background holds no shape; else one undo step.
    virtual int ClearAllShapesOfBackground();
    // The sub-graph PutShapesToSubGraph fills; a plain one here.
    virtual CFOPSubGraphShape* MakeNewSubGraph();
    // 0 for an empty list. Gathers the shapes, and the listed ports as its
    // ports, into a new sub-graph, links kept, one undo step.
    virtual int PutShapesToSubGraph(const CFOCanvasShapeList& list);
    void OnFOPFoSetBackground();
    void OnFOPFoMakeSubgraph();
    void OnFOPUpdateFoSetBackground(CCmdUI* pCmdUI);
    void OnFOPUpdateFoMakeSubgraph(CCmdUI* pCmdUI);
    // A device point of a frame drag snapped and limited, in logical units.
    CPoint GetShapeDragPoint(const CPoint& ptDevice);
    // The dragged shape's snap rectangle, or the selection's; normalized.
    CRect GetShapeDragRect();
    // Rulers and status texts follow the outline drawn last.
    void ShowShapeDragStatus();
    // 1 when the host window no longer holds the capture.
    virtual int StopMouseCapture();
    // Exclusive-or feedback drawn at once on the canvas window; drawing the
    // same feedback twice erases it.
    virtual void OnDrawTrackGlueRect(const FOPRect& rc);
    virtual void OnDrawLinkHotspot(CFODrawShape* pLink, int nFlag);
    virtual void OnDrawTrackLinkHotspot(CFOPortShape* pPort, const CPoint& pt, int nFlag);
    virtual void OnDrawTrackHotspot(const CPoint& pt, int nFlag);
    void ClearAllAdditionalHandle() { m_listAddiHandles.Clear(); }
    CFOPZoomList* GetZoomList() const { return m_pZoomList; }
    void RecordZoom();

    // ==== Zoom commands and fits, view movement and its animation, view
    // set-up, value drivers, canvas images, print header and orientation
    // Page fits; the fit-page command then keeps fitting on every resize.
    virtual void ZoomToFitPage();
    virtual void ZoomToFitPageWidth();
    virtual void ZoomToFitPageHeight();
    virtual void ZoomToFitSelect();
    // Zoom commands 41125-41129, 41132, 41133, 41144-41148, 41151.
    void OnFOPFoViewZoom50();
    void OnFOPFoViewZoom75();
    void OnFOPFoViewZoom100();
    void OnFOPFoViewZoom150();
    void OnFOPFoViewZoom200();
    void OnFOPUpdateFoViewZoom50(CCmdUI* pCmdUI);
    void OnFOPUpdateFoViewZoom75(CCmdUI* pCmdUI);
    void OnFOPUpdateFoViewZoom100(CCmdUI* pCmdUI);
    void OnFOPUpdateFoViewZoom150(CCmdUI* pCmdUI);
    void OnFOPUpdateFoViewZoom200(CCmdUI* pCmdUI);
    void OnFOPFoViewScaleadd25();
    void OnFOPFoViewScalesub25();
    void OnFOPUpdateFoViewScaleadd25(CCmdUI* pCmdUI);
    void OnFOPUpdateFoViewScalesub25(CCmdUI* pCmdUI);
    void OnFOPFoZoomfitpage();
    void OnFOPFoZoomfitwidth();
    void OnFOPFoZoomfitheight();
    void OnFOPFoZoomFitselect();
    void OnFOPUpdateFoZoomFitselect(CCmdUI* pCmdUI);
    // Arms the zoom-rectangle tool (state 3), or disarms it.
    void OnFOPFoZoomWithinRect();
    void OnFOPUpdateFoZoomWithinRect(CCmdUI* pCmdUI);
    void OnFOPPots();
    void OnFOPUpdateFoPots(CCmdUI* pCmdUI);
    // Back and forth through the zoom history.
    virtual void ZoomPrev();
    virtual void ZoomNext();
    // Re-places an open in-place text editor after a mapping change
    // (CFOPCanvasCore_PointEdit.cpp).
    virtual void UpdateEditText();
    // The page setup dialog; non-zero when the user confirmed.
    virtual int OnFOPPageSetup();

    // Unbounded move of the origin; the origin afterwards.
    CPoint MoveLogOrigin(int dx, int dy);
    // Keeps the view inside the page plus the canvas origin offset; the
    // logical bounds afterwards.
    virtual CRect MoveView2(int dx, int dy);
    // bar 0 horizontal, 1 vertical; a line is 1/45 of the width or 1/25 of
    // the height.
    virtual void MoveViewLineUp(int nBar);
    virtual void MoveViewLineDown(int nBar);
    virtual void MoveViewPageUp(int nBar);
    virtual void MoveViewPageDown(int nBar);
    // From the hosts' scroll bars: the position in device pixels, no limits.
    virtual void DoMoveView(CPoint ptScroll);
    // Glides to the rectangle's centre in nSteps ticks of timer 9433,
    // zooming to fit it as well when bZoom is set.
    virtual void DoAnimateMove(const CRect& rcTarget, const int& bZoom, const int& nSteps, const int& nInterval);
    // Timers of the canvas window: 9433 the view glide, 9092 an
    // auto-scroll step, any other id the shape that registered it.
    virtual void OnFOPTimer(UINT_PTR nIDEvent);
    // The mouse is over the canvas window itself, inside its drawing area.
    int IsCusorInView();
    int IsAllLines() { return IsAllLinesNew(); }

    // The canvas's starting state after a model was attached.
    virtual void OnFOPInitialUpdate();
    // The host window was resized; the size is not read.
    void OnFOPSize(UINT nType, int cx, int cy);
    // After the form is set up; nothing here.
    virtual void DoInitFormCreate() {}

    // Renders the whole page area, a logical rectangle of it or one tile
    // into pImage (owned by the caller); pDC may be null (the screen).
    virtual int DoDrawImage(CFOBitmap* pImage, CDC* pDC);
    virtual int DoDrawPartOfCanvas(CFOBitmap* pImage, CDC* pDC, const FOPRect& rc);
    // The tile has the canvas's part size; size is not read.
    virtual int DoDrawPartImage(CFOBitmap* pImage, CDC* pDC, const int& nPart, const FOPSize& size);
    // Each writes a temporary file beside the path and renames it over the
    // path, so that a failure leaves no partial file; FALSE then.
    virtual int ExportAsBmpfile(const char* lpszPath);
    virtual int ExportAsJpegfile(const char* lpszPath);
    virtual int ExportPartAsBmpfileNew(const char* lpszPath, const FOPRect& rc);
    virtual int ExportPartAsJpegfileNew(const char* lpszPath, const FOPRect& rc);
    virtual int ExportPartAsBmpfile(const char* lpszPath, const int& nPart, const FOPSize& size);
    virtual int ExportPartAsJpegfile(const char* lpszPath, const int& nPart, const FOPSize& size);
    virtual int ExportAsMetafile(const char* lpszPath);
    // The shapes as an enhanced metafile (0.01 mm units) into an open file.
    virtual int CreateMetafile(CFile& file, const char* lpszDescription);
    // Ask for a file and export the whole page area or rc.
    virtual void DoExportFile();
    virtual void DoPartCanvasExportFile(const FOPRect& rc);
    // All shapes into a context, grid and margin lines hidden meanwhile.
    virtual void DoDrawShapesToImage(CDC* pDC);

    // The header and footer context: one saved state and the model's print
    // font, released by the second.
    virtual void PreparePrintHeaderFooterDC(CDC* pDC);
    virtual void ClearPrintHeaderFooterDC(CDC* pDC);
    // 1 portrait, 2 landscape: re-lays the page and the view.
    virtual void ChangePrinterOrientation(short nOrientation);
    // Does nothing here; the view hosts build their preview with it.
    virtual int DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                               CPrintPreviewState* pState);

    // The view glide: centres.
    CPoint AnimationStartCenter = CPoint(0, 0), AnimationEndCenter = CPoint(0, 0);

protected:
    // Every selected shape is line-like; FALSE for an empty selection.
    int IsAllLinesNew();
    // The page growth of the resize and zoom paths; bNotify: the resize's
    // repaint and messages.
    void GrowPageToContent(BOOL bNotify);

public:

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

    // ---- Select-mode hover, rubber band, zoom rectangle and panning;
    // snapping of dragged points; the cursor choice
    // (CFOPCanvasCore_SelectBand.cpp, _Snap.cpp, _Cursor.cpp).
    void SetSelectWithIn(BOOL bWithIn) { m_bSelectWithIn = bWithIn; }
    BOOL IsSelectWithIn() const { return m_bSelectWithIn; }
    void EnablePickNearest(BOOL bEnable) { m_bPickNearest = bEnable; }
    BOOL IsEnablePickNearest() const { return m_bPickNearest; }
    // The next band exports the banded part of the canvas instead of
    // selecting.
    BOOL ExportPartMode = FALSE;
    // Aid-line snap of pt against the lines through two references; 1 and
    // the snapped point in ptOut when it moved (the second reference wins
    // an axis both reach).
    virtual int PickNearestPointNew2(const CPoint& ptRef1, const CPoint& ptRef2, CPoint& ptOut, const CPoint& pt);
    // The snap chain of a dragged anchor or centre point, logical, in
    // place: a special point of the shapes (the selection's own only when
    // bWithSelected), else the grid, then Shift against ptRef. The cursor
    // shows nSnapCursor on a special point and 28251 otherwise, unless
    // bSetCursor is FALSE. TRUE when a special point was taken.
    BOOL SnapDraggedPoint(CPoint& lp, UINT nFlags, const CPoint& ptRef, BOOL bWithSelected, UINT nSnapCursor,
                          BOOL bSetCursor);
    // The same for a dragged spot of a shape: the aid lines through its
    // neighbours first (either may be null); Shift against the previous
    // spot, or the next one for the first point.
    BOOL SnapDraggedSpot(CPoint& lp, UINT nFlags, const CPoint* pPrev, const CPoint* pNext);
    // The one mover of the glue spot (logical units): shows it at lp, moves
    // it there (erasing it where it was, with the alignment it was drawn
    // with), or hides it (bShow FALSE). pInfo, when given, is the alignment
    // the new mark is drawn with; otherwise the alignment stays.
    void MoveGlueMark(const CPoint& lp, BOOL bShow, const FOPGlueSnapInfo* pInfo = nullptr);
    // The cursor of what lies under the device point, in select mode.
    virtual void PickCursor(UINT nFlags, CPoint point);
    // Each of these takes a logical point and answers nonzero when it
    // decided the cursor, 0 to let the next test run.
    virtual int PickShapeHandleCursor(UINT nFlags, CPoint lp);
    virtual int PickSingleShapeHandleCursor(CFODrawShape* pShape, UINT nFlags, CPoint lp);
    virtual int PickMultiShapeHandleCursor(UINT nFlags, CPoint lp);
    virtual int PickFormHandleCursor(UINT nFlags, CPoint lp);
    virtual int PickShapeCursor(UINT nFlags, CPoint lp);
    virtual int PickShapeSpotCursor(CFODrawShape* pShape, UINT nFlags, CPoint lp);
    int DoShowCursor(const CPoint& lp, UINT nFlags);
    // Glue-point mark and cursor while a template outline follows the mouse.
    virtual void DoShowCursorWithDrop(const CPoint& lp);
    // The resize cursor of a direction 0-7; others leave the cursor.
    void ChangeCursorWithID(const int& nDirection);
    // The move cursor of points: the CAD crosshair in CAD drawing mode.
    void ShowPointMoveCursor();
    // Least forms (CFOPCanvasCore_SelectBand_Least.cpp): the tool commands
    // that arm the band and the hand tool. The middle press: in design mode
    // a press of the pan tool (CFOPCanvasCore_MiddleWheel.cpp).
    virtual void OnFOPFoCmdAutoPan();
    virtual void OnFOPFoDrawSelect();
    virtual void OnFOPFoDrawSelectEllipse();
    virtual int OnFOPMButtonDown(UINT nFlags, CPoint point);

    // ==== Editing switches, lock and unlock (CFOPCanvasCore_EditSwitches.cpp)
    // and the update handlers of the caption, callout, dimension line,
    // double line, rich-edit and ellipse-select tools
    // (CFOPCanvasCore_ToolCommands.cpp). None of the switches is an undo
    // step; their update handlers disable outside design mode.
    void OnFOPFOGridSnap();
    void OnFOPUpdateFOGridSnap(CCmdUI* pCmdUI);
    void OnFOPFOGlueToShape();
    void OnFOPUpdateFOGlueToShape(CCmdUI* pCmdUI);
    void OnFOPFoGlueToHelpline();
    void OnFOPUpdateFoGlueToHelpline(CCmdUI* pCmdUI);
    void OnFOPFoGlueToIntersectPoint();
    void OnFOPUpdateFoGlueToIntersectPoint(CCmdUI* pCmdUI);
    void OnFOPFoGlueToShapeSpot();
    void OnFOPUpdateFoGlueToShapeSpot(CCmdUI* pCmdUI);
    void OnFOPFoDrawFromcenter();
    void OnFOPUpdateFoDrawFromcenter(CCmdUI* pCmdUI);
    // Leaves any free-transform mode first; select mode turns it off again.
    void OnFOPFoDragdropallow();
    void OnFOPUpdateFoDragdropallow(CCmdUI* pCmdUI);
    BOOL IsDragDropAllow() const { return m_bDragDropAllow; }
    // Property 1310 of the selection set to 1 (0) in one undo step; a
    // single shape already in that state changes nothing.
    void OnFOPFOLockcomp();
    void OnFOPUpdateFOLockcomp(CCmdUI* pCmdUI);
    void OnFOPFOUnlockcomp();
    void OnFOPUpdateFOUnlockcomp(CCmdUI* pCmdUI);
    // Enabled while a shape is selected.
    void OnFOPUpdateFoPosProperties(CCmdUI* pCmdUI);
    // WM_USER + 1 of the hosts: closes the calendar of the focus date-time
    // control in run mode; 0 when there is none.
    LRESULT OnFOPDestroyCalendar(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY of the hosts, handed to the focus date-time control; 1.
    virtual int OnFOPNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The canvas window's range of the bar; 0 and 0 without a window.
    virtual void GetScrollRangeExt(int nBar, LPINT lpMinPos, LPINT lpMaxPos);
    void OnFOPUpdateFoDrawCaptionline(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRectCallout(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRoundCallout(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawCloudCallout(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawDimLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawHorzDimline(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawVertDimline(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRadiusDimline(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawExtLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRichedit(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawSelectEllipse(CCmdUI* pCmdUI);

    // ---- The rest of the canvas interface the tools, the editing commands
    // and the hosts rely on.
    // Restore the DC state the track drawing saved.
    virtual void ClearTrackLineDC(CDC* pDC);
    virtual void ClearTrackTableDC(CDC* pDC);

    // ---- Rubber bands of the tools: exclusive-or figures on the canvas
    // window, so that drawing one twice at the same place erases it.
    // Pointer positions are device points; each stores its pointer in
    // LastMousePoint first.
    // Saves the DC and selects the track pen, R2_NOTXORPEN and the hollow
    // brush (the table form the new-track pen and the black brush).
    virtual void PrepareTrackLineDC(CDC* pDC);
    virtual void PrepareTrackTableDC(CDC* pDC);
    virtual void OnDrawTrackRect(CPoint point);
    virtual void OnDrawTrackRoundRect(CPoint point);
    virtual void OnDrawTrackForm(CPoint point);
    virtual void OnDrawTrackSelect(CPoint point);
    virtual void OnDrawTrackTable(CPoint point);
    virtual void OnDrawTrackOnlyDrop(CPoint point);
    // The outline of a rounded rectangle band: starts and ends at the
    // bottom centre.
    static FOPSimplePolygon FOPRoundRectTrackPolygon(const FOPRect& rc, int nRadius);
    // The custom-shape tool (state 51, type 34) with a composite file or
    // resource; arming empties the port list, so ports go in afterwards.
    virtual void StartCustomShapeID(int nId);
    virtual void StartCustomShapeFile(CString strFile);
    virtual void AddShapePort(double x, double y);
    // Chooses a template and arms its placement (state 144, type 347).
    virtual void DoLoadTemplateFile();
    // The outline shape of a template, centred on (50, 50); the caller owns
    // it. Any previous drop outline is erased and deleted first.
    CFOCompositeShape* CreateXTrackShapeFile(const CString& strPath);

    // ---- Run-mode presses: the shapes take them themselves. point is
    // logical. Null when nothing takes the press.
    virtual CFODrawShape* HitCorrectShape(CFODrawShape* pShape, UINT nFlags, const CPoint& point);
    virtual void HandleLButtonDown(CFODrawShape* pShape, UINT nFlags, CPoint point);
    // 0 forbids opening a table's cell editor.
    virtual int DoBeforeEditing(CFODrawShape* pShape) { return 1; }
    // The run-mode hit shape: the old one loses the focus, the new one
    // takes it (CFOPCanvasCore_CtrlKeys.cpp).
    virtual void DoChangeHitShape(CFODrawShape* pShape);
    // A point into a path shape as one geometry step: pt itself for an index
    // of 0 or more, else a point after each marked point (the marks are then
    // cleared); the point grips follow. Always 1 (CFOPCanvasCore_PointEdit.cpp).
    virtual int BegInsObjPoint(CFODrawShape* pShape, int nIndex, const FOPPoint& point);
    // The table whose cell editor is open; holds a reference.
    CFODrawShape* InPlaceEditShape = nullptr;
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
    // Store the switch only; the commands keep the modes exclusive.
    void EnableRotateFree(const int& bEnable) { m_bRotateFree = bEnable; }
    void EnableMirrorFreeMode(const int& bEnable) { m_bMirrorFree = bEnable; }
    void EnableShearFreeMode(const int& bEnable) { m_bShearFree = bEnable; }
    void EnableBendFreeMode(const int& bEnable) { m_bBendFree = bEnable; }
    BOOL IsEditSpotMode() const { return m_bEditSpotMode; }
    BOOL IsCreate1stPointAsCenter() const { return m_bCreate1stPointAsCenter; }
    void EnableCreate1stPointAsCenter(const BOOL& bEnable) { m_bCreate1stPointAsCenter = bEnable; }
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
    // Table quick actions: the cell edit of command nType on the selected
    // table, recorded as one undo step (CFOPCanvasCore_TableQuick.cpp).
    void DoTableQuickCommand(UINT nType);
    // Shows a dialog of the table commands (split, fill, text, borders)
    // modally; its result. The dialog is filled before and read after.
    virtual INT_PTR DoModalTableDialog(CDialog* pDlg);
    // Right press on a table: TRUE when the single table's cell selection
    // holds the logical point; the cell under it becomes the selection.
    BOOL TableCellsHoldPoint(const CPoint& q);
    void SelectTableCellAt(const CPoint& q);
    // ---- The table cell commands 41323-41331 and 41335 on the selected
    // table (CFOPCanvasCore_TableCells.cpp); each change is one undo step.
    void OnFOPFoTableCellText();
    void OnFOPFoTableCellFill();
    void OnFOPFoTableCellLinedlg();
    void OnFOPFoTableCellAddrowBefore();
    void OnFOPFoTableCellAddcolBefore();
    void OnFOPFoTableCellDelRow();
    void OnFOPFoTableCellMerge();
    void OnFOPFoTableCellSplit();
    void OnUpdateFoTableCellText(CCmdUI* pCmdUI);
    void OnUpdateFoTableCellAddrowBefore(CCmdUI* pCmdUI);
    // ---- Page setup (CFOPCanvasCore_PageSetup.cpp). Shows the page setup
    // dialog modally; its result. The dialog is filled before and read after.
    virtual INT_PTR DoModalPageSetupDialog(class CFOPPageSetupMainDlg* pDlg);
    // Sends the message to the windows of the live canvases on this thread
    // and to their pan windows, each once; the page setup's view messages
    // go there only.
    static void SendToCanvasWindows(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Kept by the constructor and the destructor.
    static void TrackLiveCanvas(CFOPCanvasCore* pCanvas, BOOL bAlive);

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
    // ---- Grid control presses: the cell under the point, the double
    // click on a grid button and the cursor over the grid's parts.
    virtual FOPGridCell* PickInNewGrid2(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode);
    virtual int DblckPickInNewGrid(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode);
    virtual int PickInGridShapeCursor(CFOPNewGridShape* pGrid, UINT nFlags, CPoint& point, UINT nMode);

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
    void SetFocusShape(CFODrawShape* pShape) { HoldShape(m_pFocusShape, pShape); }
    void SetInPlaceEditShape(CFODrawShape* pShape) { HoldShape(InPlaceEditShape, pShape); }
    CFOLinkShape* GetTrackLinkShape() const;
    // Releases the references of the press and the link drag; every end
    // of a press sequence calls it, a cancelled drag included.
    void ReleasePressShapes();

    // ---- Services of other canvas parts the press uses.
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
    virtual CFOAction* DoRemoveSpotAction(CFODrawShape* pShape, const int& nIndex);
    // Commands 41242 and 41243: the marked segments switch kind, or the
    // picked segment of a new path becomes a line or a curve
    // (CFOPCanvasCore_PointEdit.cpp).
    virtual void OnFOPPolyMakeline();
    virtual void OnFOPPolyMakecurve();
    // Handle drags in CAD drawing mode.
    virtual void DoCADSizing(const CPoint& ptDevice, UINT nFlags);
    virtual void DoCADSpotMoving(const CPoint& ptDevice, UINT nFlags);
    virtual void DoCADMoveCenterPoint(const CPoint& ptDevice, UINT nFlags);
    virtual void DoCADAnchor1Moving(const CPoint& ptDevice, UINT nFlags);
    virtual void DoCADAnchor2Moving(const CPoint& ptDevice, UINT nFlags);
    virtual void DoCADMoveLinkPortEnd(const CPoint& ptDevice, UINT nFlags);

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

    // ==== Left-button press: dispatch by ActionState, the drawing tools'
    // first points and finishing clicks, the link tool and the CAD-mode
    // finishing clicks of handle drags (CFOPCanvasCore_PressDispatch.cpp,
    // _PressTools.cpp, _PressLinkTool.cpp). Device point; always 1.
    int OnFOPLButtonDown(UINT nFlags, CPoint point);
    // Hooks of the press for hosts; neutral here. A non-zero result of the
    // first ends a run-time press.
    virtual BOOL DoLButtonDownHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return FALSE; }
    virtual void DoEventSingleClick(CFODrawShape* pShape) {}
    // Every shape a drawing tool made, null when the model made none.
    virtual void DoAfterAddShape(CFODrawShape* pShape) {}
    virtual void DoEndSizeEvent(CFOCanvasShapeList* pList) {}
    virtual void DoUpdateRuler() {}
    virtual void DoEventEndRelink(CFODrawShape* pLink, CFOPortShape* pPort) {}
    // The end of every finished tool: constraint and tool type cleared,
    // select mode, arrow cursor, the press references let go.
    void EndToolToSelect();
    // The tool's rubber band for the state (armed, dragging or waiting) at
    // a device point; drawn twice it vanishes.
    void DrawToolBand(int nState, const CPoint& ptDevice);
    // Pick-nearest first, else the grid while the form shows it (only with
    // Control when bGridNeedsCtrl); TRUE when the point moved.
    BOOL SnapClickPoint(CPoint& ptLogical, UINT nFlags, BOOL bGridNeedsCtrl);
    // The free-form join of a new line into the shape near one of its ends;
    // TRUE when it joined (no shape is then added). nConnect 0 lines, 1
    // arc line, 2 bezier, 3 polygon.
    BOOL DoFreeFormJoin(const CPoint& a, const CPoint& b, int nConnect, CArray<CPoint, CPoint>* pPoints,
                        long nBulge, const FOPSimplePolygon* pPoly);

    // ---- Services the press calls.
    virtual int PickInMirrorLine(UINT nFlags, CPoint ptDevice, UINT button);
    virtual int PickNearestPointNew(const CPoint& ptStart, CPoint& ptOut, const CPoint& ptEnd);
    virtual void MakeUpRight(POINT* pFirst, POINT* pSecond);
    virtual void OnDrawTrackLine(CPoint point);
    virtual void OnDrawTrackDimLine(CPoint point);
    virtual void OnDrawTrackCapLine(CPoint point);
    virtual void OnDrawTrackArcLine(CPoint point);
    virtual void OnDrawBezierTrackLine(CPoint point);
    virtual void OnDrawTrackArc2(CPoint point);
    virtual void OnDrawTrackPie(CPoint point);
    virtual void OnDrawTrackChord(CPoint point);
    virtual void OnDrawTrackPolyLine(CPoint point);
    virtual void OnDrawTrackPolygon(CPoint point);
    virtual void OnDrawTrackBezier(CPoint point);
    virtual void OnDrawTrackCloseBezier(CPoint point);
    virtual void OnDrawTrackSplineLine(CPoint point);
    virtual void OnDrawTrackSplineLine2(CPoint point);
    // ---- Dimension, callout and ellipse bands (CFOPCanvasCore_ShapeBands.cpp).
    // Logical: cx the distance of the dimension line from the measured
    // points, cy the length of the extension lines; rescaled with the map
    // mode.
    CSize DimLineExtent = CSize(40, 50);
    // The chord band snaps its ends to multiples of the snap angle (tenths
    // of a degree) while snapping is on.
    void EnableAngleSnap(const int& bEnable) { m_bAngleSnap = bEnable; }
    int IsAngleSnapEnabled() const { return m_bAngleSnap; }
    void SetSnapAngle(const int& nAngle) { m_nSnapAngle = nAngle; }
    int GetSnapAngle() const { return int(m_nSnapAngle); }
    virtual void OnDrawTrackLinkLine(CPoint point, UINT nType);
    virtual void DoLinkShape(UINT nFlags, CPoint point);
    virtual void DoEndTracking();
    virtual int IsOnlyOneLink(CFOPortShape* pA, CFOPortShape* pB);
    virtual void ConvertShapesForConnect(const CFOCanvasShapeList& list);
    // The executed point move of a plain shape; null for a link, a join or a
    // close (those run as brackets) and when refused.
    virtual CFOSizeSpotAction* DoSizeSpotAction(int nIndex, CPoint ptOffset);
    virtual void DoSizePathAction(CPoint ptOffset);
    virtual void DoSizeCenterSpotAction(int nIndex, CPoint ptOffset);
    // ---- Point actions: free-form drawing (dragged line ends join other
    // lines and close outlines) and closing an open shape
    // (CFOPCanvasCore_HandleActions.cpp, CFOPCanvasCore_CloseConnect.cpp).
    void EnableFreeFormDrawing(BOOL bEnable) { m_bFreeFormDrawing = bEnable; }
    BOOL IsFreeFormDrawing() const { return m_bFreeFormDrawing; }
    // Replaces an open shape by a closed path as one undo step; 0 when the
    // shape is not open and nothing changed.
    virtual int CloseShape(CFODrawShape* pShape);
    virtual CFOAction* DoSizeAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeExtAnchorAction(CPoint ptOffset);
    // The executed relink, or null.
    virtual CFOSizePortAction* DoSizePortAction(CFOPortShape* pPort);
    virtual CFOScaleExtendAction* DoResizeCurrentShapeAction(double dScaleX, double dScaleY,
                                                             FO_CONTROL_HANDLE nHandle);
    virtual CFONewScaleAction* DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                      FO_CONTROL_HANDLE nHandle);
    // ---- Transform actions and moving the selection
    // (CFOPCanvasCore_TransformActions.cpp, _MoveSelection.cpp). Each
    // builder returns the executed action, which the history owns, or null
    // when its input changes nothing or the history refused it. Angles in
    // tenths of a degree.
    virtual CFOScaleAction* DoResizeShapesAction(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                 FO_CONTROL_HANDLE nHandle);
    virtual CFOFormSizeAction* DoFormScaleAction(int nRight, int nBottom, FO_CONTROL_HANDLE nHandle);
    virtual CFOMirrorShapesAction* DoMirrorShapesAction(CFOCanvasShapeList* pList, CPoint ptStart, CPoint ptEnd);
    virtual CFOPSkewXAction* DoSkewXShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle);
    virtual CFOPSkewYAction* DoSkewYShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle);
    virtual CFONewRotateAction* DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle);
    virtual CFORotateAction* DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle);
    // The union of two boxes; an all-zero box counts as none.
    static CRect CombineRect(CRect a, CRect b);
    // Moves the links of pList, in order, to the end of listLinks.
    virtual void GetOnlyMoved(CFOCanvasShapeList& listLinks, CFOCanvasShapeList* pList);
    // Offsets the shape by (20, 20), names it and adds it undoably.
    virtual CFOAddCompAction* DoInsertAction(CFODrawShape* pShape);
    void OnFOPUpdateEditClear(CCmdUI* pCmdUI);
    // The sub-graph last found under a single dragged shape; not held.
    CFODrawShape* DropSubGraph = nullptr;
    // The shapes handed to the tracking manager, and its backup copy.
    CFOCanvasShapeList m_listTrackingShapes;
    CFOCanvasShapeList m_listTrackingBackupShapes;
    // ---- Clipboard (CFOPCanvasCore_Clipboard.cpp): the registered ids of
    // the shape set, table cell and new table cell formats.
    virtual WORD GetVxClipboardFormat() const;
    virtual WORD GetVxClipboardTable() const;
    virtual WORD GetVxClipboardSdrTable() const;
    // The shape set record and a metafile of the selection; nothing for an
    // empty set.
    virtual void DoSerializeData(CFODrawShapeSet* pSet);
    // What Copy and a drag of the selection both hand over: the shape set
    // record of the set (shared caches, a count, the shapes) in a new
    // movable memory block, and the selection drawn unselected on white
    // over its total rectangle as an enhanced metafile (null when none can
    // be made). The caller owns both.
    HGLOBAL SaveShapeSetRecord(CFODrawShapeSet& set);
    HENHMETAFILE MakeSelectionPicture();
    // A bitmap of the shapes with a margin of cx, cy logical units.
    virtual void DoClipBoardBitmap(CFOCanvasShapeList& list, int cx, int cy);
    // ---- Clipboard records of table cells, of shapes with data models
    // and of one shape with its model (CFOPCanvasCore_ClipboardRecords.cpp).
    typedef CList<CFODataModel*, CFODataModel*> CFODataModelList;
    // The cell records of the two table kinds; nothing for an empty list.
    virtual void DoSerializeTableData(CList<CFOPTableCell*, CFOPTableCell*>* pList);
    virtual void DoSerializeTableDataNew(CList<CFOPNewTableCell*, CFOPNewTableCell*>* pList,
                                         FOXNewTableShape* pTable);
    // The shapes and the models under the caller's format; nothing for an
    // empty set.
    virtual void DoSerializeComplexData(CFODrawShapeSet* pSet, CFODataModelList* pModels, WORD& wFormat);
    // One shape and, when given, one model under the caller's format.
    virtual void DoSerializeSpecData(CFODrawShape* pShape, CFODataModel* pModel, WORD& wFormat);
    // The shared-property indices of every shape of each model.
    virtual void RebuildAllPropIndex(CFODataModelList* pModels);
    // The readers of the two records. The clipboard data is outside input:
    // a damaged record raises the archive's exception, with what was read
    // before it left in the lists (the caller owns the models read).
    virtual void DoLoadComplexData(CFOCanvasShapeList& listShapes, CFODataModelList& listModels, WORD& wFormat);
    // The model given, or null when nothing could be read.
    virtual CFODataModel* DoLoadSpecData(CFOCanvasShapeList& listShapes, CFODataModel* pModel, WORD& wFormat);
    // The records themselves, without the clipboard.
    static void StoreComplexRecord(CArchive& ar, CFODrawShapeSet& set, CFODataModelList* pModels);
    static void LoadComplexRecord(CArchive& ar, CFOCanvasShapeList& listShapes, CFODataModelList& listModels);
    static void StoreSpecRecord(CArchive& ar, CFODrawShape* pShape, CFODataModel* pModel);
    static void LoadSpecRecord(CArchive& ar, CFOCanvasShapeList& listShapes, CFODataModel* pModel);
    // Copy of the selected cells of a lone selected table; FALSE when no
    // table with selected cells is selected.
    BOOL CopySelectedTableCells();
    // The same with the cells emptied as one undo step (Cut and Delete;
    // bCopy FALSE for Delete).
    BOOL ClearSelectedTableCells(BOOL bCopy);
    void OnFOPEditCopy();
    void OnFOPEditCut();
    void OnFOPUpdateEditCopy(CCmdUI* pCmdUI);
    void OnFOPUpdateEditCut(CCmdUI* pCmdUI);
    // Sorts by drawing order, back to front; sets above 20000 shapes stay.
    static void FOX_ZOrderSort2(CFODrawShapeSet* pSet);
    static void FOX_ZOrderSort2(CFODrawShapeSet* pSet, int nFirst, int nLast);
    // The document objects are stored for; null for a plain canvas.
    virtual CDocument* GetDocumentPt() { return nullptr; }
    // One paste step (the library's paste offset, in points) in logical
    // units.
    virtual CSize GenPasteOffsetPoint();
    // Where the next paste goes; (-1, -1) for none. The picking code keeps
    // it under its own name.
    CPoint& PasteAnchor = PastePoint;
    // The copying part of Copy and Cut, and Cut's removal of a lone port
    // (TRUE when the selection was one).
    void CopySelectionToClipboard();
    BOOL RemoveLonePort();
    // ---- Clipboard commands of the open in-place editors
    // (CFOPCanvasCore_Clipboard.cpp).
    // The in-place control of FocusShape while it is open, or null;
    // *pbEditBox tells an edit-box shape, whose control is an edit window.
    CFOControlBase* GetFocusControl(BOOL* pbEditBox = nullptr) const;
    // WM_COPY, WM_CUT or WM_CLEAR for the open form control: the edit box's
    // window gets the message (and its shape takes the new text after a
    // cut), any other control runs Copy, Cut or Clear. FALSE when none is
    // open.
    BOOL FocusControlCommand(UINT nMsg);
    // The message to the open text editor's window; FALSE when none is open.
    BOOL TextEditorCommand(UINT nMsg);
    // Run mode: whether the open form control, else the open text editor,
    // can copy (or cut); FALSE when neither is open.
    BOOL EditorCanCopy(BOOL bCut) const;
    // ---- Paste (CFOPCanvasCore_Paste.cpp): clipboard data of every kind
    // is outside input; a damaged record changes nothing. The open editor
    // first, then the cells of a single table, then shapes (design mode).
    void OnFOPEditPaste();
    void OnFOPUpdateEditPaste(CCmdUI* pCmdUI);
    // The shape part of Paste: the shape set record, else text, else a
    // metafile, else a bitmap; one undo step.
    void PasteShapesFromClipboard();
    // Appends the shapes of the shape set record, one reference each; the
    // base fills no model. A damaged record throws after the list took
    // what was read and the property cache was emptied.
    virtual void DoSerializeLoadData(COleDataObject& data, CFOCanvasShapeList& list, CObList& listModels);
    virtual void DoWithModels(CObList& listModels) {}
    virtual void DoBeforePaste(CFOCanvasShapeList& list) {}
    // One undoable addition of the list; the models are not used here.
    virtual void AddPasteToModel(CFOCanvasShapeList& list, CObList& listModels);
    // CF_TEXT, else CF_OEMTEXT, up to its first zero inside the block;
    // empty when neither can be read.
    CString GetOleDataString(COleDataObject& data);
    BOOL EnableOleDataPaste(COleDataObject& data);
    // A new shape from toolbox-item data (one reference for the caller),
    // or null.
    virtual CFODrawShape* GetOleDataObject(COleDataObject* pData);
    // Its second half: the shape of a toolbox item read from the data.
    CFODrawShape* ShapeFromToolBoxItem(CFOToolBoxItem* pItem);
    // A text shape from dropped text, added to the drop shapes; null when
    // OnBeforeDrag refuses it.
    virtual CFODrawShape* DoCreateFromText(CString strText);
    virtual void DoInitCompositeShape(CFOCompositeShape* pShape, UINT nType) {}
    // The bounds of pasted pictures and of text shapes made from drops.
    static CRect DefaultPasteRect;
    // Cells pasted into a lone selected table with selected cells
    // (CFOPCanvasCore_PasteCells.cpp), one undo step each. The older table
    // records a step even when the clipboard holds no cells; FALSE from
    // the newer one when no cell was read, so that shapes are pasted.
    void PasteTableCells(CFOPTableShape* pTable);
    BOOL PasteNewTableCells(FOXNewTableShape* pTable);
    // The two cell records as paste reads them: a count and the cells as
    // objects; the copied range (first row, first column, last row, last
    // column), a count and the cells in place. The cells read are the
    // caller's, also when a damaged record raises.
    static void LoadTableCellRecord(CArchive& ar, std::vector<CFOPTableCell*>& cells);
    static void LoadNewTableCellRecord(CArchive& ar, int nRange[4], std::vector<CFOPNewTableCell*>& cells);
    virtual void DoCADPathMoving(const CPoint& ptDevice, UINT nFlags);
    // The insert-table dialog: rows, columns, row and column header and
    // start flag; FALSE when cancelled.
    virtual BOOL DoTableSetDialog(int& nRows, int& nCols, int& bRowHeader, int& bColHeader, int& bStart);
    // The image file dialog; FALSE when cancelled.
    virtual BOOL DoImageFileDialog(CString& strPath);

    // ---- Tool outlines, the link preview, link creation and the point,
    // anchor and port actions (CFOPCanvasCore_ToolFeedback.cpp,
    // _LinkFeedback.cpp, _LinkCreate.cpp, _PointActions.cpp).
    // Every non-empty part as an open polyline; LastMousePoint stays.
    virtual void OnDrawSimplePolygonTrackline(const FOPSimpleCompositePolygon& poly);
    // TRUE for the turn-corner link tool (368) only.
    virtual BOOL IsUpRightShape(int nType);
    // While 0 the link preview is drawn unrouted.
    int RoutePreview = 1;
    // Hooks of DoLinkShape: the first observes, FALSE from the second
    // refuses the link.
    virtual void DoEndLinkEvent(CFODrawShape* pLink, CFOPortShape* pEnd) {}
    virtual BOOL DoBeforeLinkCreated(CFOPortShape* pFrom, CFOPortShape* pTo) { return TRUE; }
    // A new link through the points between the ports (laid onto a link the
    // last point lies on), one reference for the caller, not in the model;
    // null when both ports are the same (or both null).
    CFOLinkShape* CreateAutoLink(CArray<CPoint, CPoint>& arPoints, CFOPortShape* pFrom, CFOPortShape* pTo);
    // Add the link, with the ports made for it (both, the end, the start),
    // as one undo step "Create Link"; the caller's reference goes.
    virtual void DoCreateLink(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink);
    virtual void DoCreateLink2(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink);
    virtual void DoCreateLink3(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink);
    // A port where the marker stands on its main shape, not yet in the
    // shape's port list; null when the marker stands on nothing.
    CFOPortShape* MakePortFromMarker(CFOPortShape* pMarker);
    // FALSE vetoes moving a link end onto the port.
    virtual BOOL DoEventBeforeRelink(CFODrawShape* pLink, CFOPortShape* pPort) { return TRUE; }
    // The anchor and handle drags of EditSpotShape; the executed action, or
    // null (no shape, or refused).
    virtual CFOAction* DoSizeThirdAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeFourAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeFiveAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeTextAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeCenterAnchorAction(CPoint ptOffset);
    virtual CFOAction* DoSizeUserAnchorAction(const int& nIndex, CPoint ptOffset);
    // Only for the frame handles 21 to 28 (SpotDragIndex).
    virtual CFOAction* DoSizeVisioHandleAction(CPoint ptOffset);
    // Deletes the point of a path shape at the index, or the marked points
    // for -1, as one geometry step; 0 with a beep when the path refuses
    // (CFOPCanvasCore_PointEdit.cpp).
    virtual int BegDeleteObjPoint(CFODrawShape* pShape, int nIndex);
    // Zeroes the axes a centred page smaller than the window cannot scroll.
    virtual void AdjustScrollPoint(CPoint& ptScroll);
    void OnFOPUpdateFoCmdAutoPan(CCmdUI* pCmdUI);

    // ==== Two-point and free-hand drawing tools, starting text entry
    // (CFOPCanvasCore_TwoPointTools.cpp, _Freehand.cpp, _EnterText.cpp).
    // Arming commands of the line (54), dimension line (57), callout (60)
    // and arc line (63) tools; the cross line draws constrained.
    virtual void OnFOPFoDrawLine();
    virtual void OnFOPFoDrawCrossLine();
    virtual void OnFOPFoDrawDimLine();
    virtual void OnFOPFoDrawHorzDimline();
    virtual void OnFOPFoDrawVertDimline();
    virtual void OnFOPFoDrawRadiusDimline();
    virtual void OnFOPFoDrawCaptionline();
    virtual void OnFOPFoDrawRectCallout();
    virtual void OnFOPFoDrawRoundCallout();
    virtual void OnFOPFoDrawCloudCallout();
    virtual void OnFOPFoDrawArcLine();
    // Types in the text editor of the shape at the device point without a
    // double click; 1 when an editor opened or a grid-like shape took the
    // point, 0 otherwise.
    virtual int StartEnterText(const CPoint& point, UINT nFlags);
    // Announces that a grid's edit box is about to take the focus.
    virtual void OnFinishEditBox(UINT nFlags, CPoint pt) {}
    // Armed hover of every drawing tool: the snap mark on the nearest shape
    // point (cursor 29002), else no mark and the tool's cursor.
    void ToolArmedHover(const CPoint& ptLogical);
    // The first move after the press of a two-point tool (and of the arrow
    // bezier): start clamped and snapped, capture, band started.
    void TwoPointFirstMove(int nState, BOOL bCadStart);
    // Dragging a two-point figure from PressPoint; snaps to shape points
    // and the aid lines through the press point.
    void TwoPointDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // The release after a drag: the end point constrained and snapped, the
    // figure created or joined.
    void TwoPointRelease(int nArmed, UINT nFlags, const CPoint& ptDevice);
    // Creates (or joins) the figure of the tool armed in nArmed (54, 57,
    // 60, 63 or 87) from start to end, then re-arms it or ends it.
    void FinishTwoPointShape(int nArmed, const CPoint& ptStart, const CPoint& ptEnd);
    // A free-hand point is kept: far enough from the last kept point (the
    // open line), or from every kept point (the closed line).
    BOOL KeepFreehandPoint(const CPoint& pt, BOOL bClosed) const;

    // ==== Elliptic arc, pie and chord, port, in-front/behind and template
    // tools (CFOPCanvasCore_ArcPieTools.cpp, _PortTool.cpp, _PlaceTools.cpp).
    // Arming: the elliptic arc (66), pie (73), chord (80), port (46), in
    // front of (136) and behind (137) a picked shape.
    virtual void OnFOPFoDrawArc2();
    virtual void OnFOPFoDrawPie();
    virtual void OnFOPFoDrawChord();
    virtual void OnFOPFoDrawPort();
    virtual void OnFOPFoInfrontShape();
    virtual void OnFOPFoBehindShape();
    // The listed shapes (in drawing order, the target left out) directly
    // above or below the target, as one undoable step
    // (CFOPCanvasCore_Order.cpp).
    virtual void PutShapesInfrontShape(CFOCanvasShapeList& list, CFODrawShape* pTarget);
    virtual void PutShapesBehindShape(CFOCanvasShapeList& list, CFODrawShape* pTarget);
    // ---- Stacking order and flashing (CFOPCanvasCore_Order.cpp). Each
    // order change is one bracket of position changes; the lists are
    // sorted in place by drawing order.
    virtual void PutShapesToBottom(CFOCanvasShapeList* pList);
    virtual void MoveShapesToBottom(CFOCanvasShapeList* pList);
    virtual void PutShapesToTop(CFOCanvasShapeList* pList);
    virtual void MoveShapesToTop(CFOCanvasShapeList* pList);
    virtual void ReverseOrderOfShapes(CFOCanvasShapeList* pList);
    // Commands 41219, 41220 (the tools above) and 41224.
    virtual void OnFOPUpdateFoInfrontShape(CCmdUI* pCmdUI);
    virtual void OnFOPUpdateFoBehindShape(CCmdUI* pCmdUI);
    virtual void OnFOPFoReverseOrder();
    virtual void OnFOPUpdateFoReverseOrder(CCmdUI* pCmdUI);
    // Flashing runs from the canvas window's timer and returns at once; a
    // new flash ends the running one. The shapes are held until the flash
    // ends and get their look back however it ends: a shape that leaves
    // the model, a change of model, the window or the canvas going away.
    struct FlashState;
    virtual void FlashShapes(const CFOCanvasShapeList& list, int nCount);
    virtual void FlashShapesWithColor(const CFOCanvasShapeList& list, int nCount, COLORREF crColor);
    BOOL IsFlashing() const { return m_pFlash != nullptr; }
    // Ends a running flash and restores the shapes (repainting them with
    // bRedraw); nothing when none runs.
    void StopFlashing(BOOL bRedraw = TRUE);
    // One half-second step of the flash.
    void OnFlashTimer();
    // Both flashes: lit in the complement of the colours, or in crColor.
    void StartFlash(const CFOCanvasShapeList& list, int nCount, BOOL bWithColor, COLORREF crColor);
    enum
    {
        FOP_FLASH_TIMER = 9461,
        FOP_FLASH_HALF_PERIOD = 500
    };
    // Runs the port dialog modally; its result. Hosts and tests answer it
    // without a window.
    virtual INT_PTR DoModalPortDialog(CFOPortDlg* pDlg);
    // The steps the arc, pie and chord tools share: the move and release
    // of their states; the first move after the box or the start point
    // (capture, the press point snapped and clamped, the band started);
    // the drag (snap, square box or the angle point constrained from the
    // last point with Shift); the start point kept; the figure created.
    void ArcToolMove(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    void ArcToolRelease(UINT nFlags, const CPoint& ptDevice);
    void ArcClickFirstMove(int nState);
    void ArcDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    void ArcStartPoint(int nState, UINT nFlags, const CPoint& ptDevice);
    void FinishArcFigure(int nState, UINT nFlags, const CPoint& ptDevice);
    // The template outline moved to the device point, snapped onto ports
    // and shape points.
    void TemplateOutlineMove(UINT nFlags, const CPoint& ptDevice);
    void ClearGlueTarget();
    // The ports shape that received the last port of the port tool; held.
    CFODrawPortsShape* PortTargetShape = nullptr;
    void HoldPortTarget(CFODrawPortsShape* pShape);
    // The device point the template outline was first drawn at.
    CPoint TemplateFirstPoint = CPoint(0, 0);
    // The snap target remembered with the snap mark of a template outline:
    // the model's two guide points and their two flags.
    CPoint GlueTargetFirst = CPoint(0, 0), GlueTargetSecond = CPoint(0, 0);
    int GlueTargetFlag1 = 0, GlueTargetFlag2 = 0;

    // ---- State of the press and the tools; pointers to shapes and ports
    // hold one reference each.
    // The device point of the press (the anchor of OffsetSamePoint).
    CPoint& PressPoint = m_arTrackAnchor;
    CFOPortShape* HoverPort = nullptr;
    CFODrawShape* HoverLinkShape = nullptr;
    CFOPortShape* FloatingEndPortUsed = nullptr;
    CFODrawShape* LastHitLink = nullptr;
    // 1: the elbow of a turn-corner link bends horizontally first.
    int TurnCornerMode = 1;
    // Kept by the mouse-move handler.
    CSize DragOffset = CSize(0, 0);
    double SizeScaleX = 1.0, SizeScaleY = 1.0;
    FO_CONTROL_HANDLE SizeHandle = FO_CONTROL_HANDLE(0);
    CPoint FreehandLastPoint = CPoint(0, 0);
    // The curve polygon of the path tools; owned.
    FOPSimplePolygon* PathPolygon = nullptr;
    int CurveStepPending = 0;
    CRect TrackBoundsRect = CRect(0, 0, 0, 0);

    // ---- Box-shaped drawing tools and link drawing: the tool commands,
    // the helpers of their move and release steps (CFOPCanvasCore_BoxTool.cpp,
    // CFOPCanvasCore_LinkDraw.cpp) and the poly and spline rubber bands
    // (CFOPCanvasCore_TrackLines.cpp).
    virtual void OnFOPFoDrawEllipse();
    virtual void OnFOPFoDrawRectangle();
    virtual void OnFOPFoDrawFrame();
    virtual void OnFOPFoDrawButton();
    virtual void OnFOPFoDrawArrowLine();
    virtual void OnFOPFoDrawStatic();
    virtual void OnFOPFoUprightRect();
    virtual void OnFOPFoDrawRichedit();
    virtual void OnFOPFoDrawRoundRect();
    // Arms the box tool for any shape type drawn by its frame.
    virtual void DoDrawAction(UINT nType);
    // Select mode, then the tool's type, cursor (the cross-hair in CAD
    // drawing mode) and armed state.
    void ArmDrawingTool(int nState, int nType, UINT nCursorId);

    // ---- Drawing-tool and link-tool commands and their update handlers
    // (CFOPCanvasCore_ToolCommands.cpp). Outside design mode every update
    // handler disables its command; otherwise it checks it while its tool
    // is armed.
    // Arms a link tool: the link type, arrow number and a template link
    // made by pfnTemplate (nothing is armed when it makes none).
    void ArmLinkTool(int nLinkType, int nDrawType, int nArrows, CFOLinkShape* (*pfnTemplate)());
    // The commands that ask for values and add a shape at once: a table,
    // an image file, a regular polygon (CFOPCanvasCore_ToolDialogs.cpp).
    void OnFOPFoDrawTabel();
    void OnFOPFoDoDrawImage();
    void OnFOPFoDrawUprightCircle();
    // The regular-polygon dialog: corners (3 to 20), star ratio in percent
    // (-100 to 100), the two header flags and the star flag; FALSE when
    // cancelled.
    virtual BOOL DoMultiPolySetDialog(int& nSides, int& nRatio, int& bColHeader, int& bRowHeader, int& bStart);
    void OnFOPFoDrawMultiselect();
    void OnFOPFoDrawLinkNormal();
    void OnFOPFoLinkA0Corner();
    void OnFOPFoDrawLink();
    void OnFOPFoLinkA0Bezier();
    void OnFOPFoLinkA1Normal();
    void OnFOPFoLinkA2Normal();
    void OnFOPFoLinkA1Corner();
    void OnFOPFoLinkA2Corner();
    void OnFOPFoLinkA1Upright();
    void OnFOPFoLinkA2Upright();
    void OnFOPFoLinkA1Bezier();
    void OnFOPFoLinkA2Bezier();
    void OnFOPFoLinkTurncorner();
    void OnFOPFoCurveLink();
    void OnFOPFoRoundLinkTurncorner();
    void OnFOPFoArcLink();
    void OnFOPFoTwoPointsCurveLink();
    void OnFOPFoCenterArrowCurveLink();
    void OnFOPUpdateFoDrawRectangle(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRoundRect(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawEllipse(CCmdUI* pCmdUI);
    void OnUpdateFOPFoDrawFrame(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawButton(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawStatic(CCmdUI* pCmdUI);
    void OnFOPUpdateFoUprightRect(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawArrowLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawCrossLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawArcLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawArc2(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawPie(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawChord(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawArrowBezierLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawFreeLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawFreeCloseLine(CCmdUI* pCmdUI);
    void OnUpdateFOPFoDrawPipeLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawExtBezier(CCmdUI* pCmdUI);
    void OnUpdateFOPFoDrawExtClosebezier(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawRound(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawCloseBezier(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawPolyLine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawPolygon(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawPort(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawTabel(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDoDrawImage(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawUprightCircle(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawMultiselect(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawSelect(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawLinkNormal(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA0Corner(CCmdUI* pCmdUI);
    void OnFOPUpdateFoDrawLink(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA0Bezier(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA1Normal(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA2Normal(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA1Corner(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA2Corner(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA1Upright(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA2Upright(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA1Bezier(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkA2Bezier(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLinkTurncorner(CCmdUI* pCmdUI);
    void OnFOPUpdateFoCurveLink(CCmdUI* pCmdUI);
    void OnFOPUpdateFoRoundLinkTurncorner(CCmdUI* pCmdUI);
    void OnFOPUpdateFoArcLink(CCmdUI* pCmdUI);
    void OnFOPUpdateFoTwoPointsCurveLink(CCmdUI* pCmdUI);
    void OnFOPUpdateFoCenterArrowCurveLink(CCmdUI* pCmdUI);
    // ---- The host command map (CFOPCanvasCore_HostCommands.cpp): the one
    // table by which the drawing view, the extended view and the drawing
    // window route the library's commands 41000 to 41360 and the standard
    // edit, undo and page-setup ids to their canvas. nHost is the calling
    // host's kind; a few rows belong to some hosts only. CN_COMMAND runs the
    // command handler, CN_UPDATE_COMMAND_UI (pExtra the CCmdUI) the update
    // handler; FALSE when the host has no such row or the row no such
    // handler. With pHandlerInfo only answers whether a command handler
    // exists, naming the canvas window as its target. Rows that a host
    // handles itself stay in the host's own message map, which runs first.
    enum { FOPHostDrawView = 0x1, FOPHostExtView = 0x2, FOPHostDrawWnd = 0x4 };
    BOOL RouteHostCommand(UINT nHost, UINT nID, int nCode, void* pExtra,
                          AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);
    // ---- What the hosts share beyond the command map
    // (CFOPCanvasCore_HostMessages.cpp, CFOPCanvasCore_HostTools.cpp).
    // The plain forwards of a host's window messages to the canvas: the
    // buttons, keys, focus, cursor and timer, the editors' notices and the
    // messages 0x401, 0x4D2, 0x4D3 and FOP_WM_COREMSG. The extended view and
    // the drawing window ask it after their own message map; FALSE leaves
    // the message to the default processing.
    BOOL RouteHostMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The hosts' pre-translation: tooltips relayed, Alt+Backspace (undo,
    // with Shift redo), Ctrl+Shift+F11 (the core message) and the Ctrl
    // letter shortcuts posted as commands. TRUE when the message is used up.
    BOOL PreTranslateHostMessage(MSG* pMsg);
    // Ctrl+Shift+F11: one step of the point-editing feedback, aimed at the
    // client origin.
    LRESULT OnFOPViewCoreMsg(WPARAM wParam, LPARAM lParam);
    // Makes the cursor the current one and shows it; null changes nothing.
    void SetHostCursor(HCURSOR hCursor);
    // The pointer left the host window: the leave notice is asked again on
    // the next move, and shapes being dragged follow the pointer out.
    void OnFOPHostMouseLeave();
    // The dialogs of the hosts' creation tools, overridable for tests.
    virtual INT_PTR DoModalFontworkDialog(CFOPFontworkDlg* pDlg);
    virtual INT_PTR DoModalTableSetDialog(CFOTableSetDlg* pDlg);
    // 41270: the fontwork dialog's text as an outline shape at the window
    // centre; enabled in design mode.
    void OnFOPHostFontwork();
    void OnFOPHostUpdateFontwork(CCmdUI* pCmdUI);
    // 41289: a new-style table of the insert-table dialog's size, placed by
    // GetHostTableRect; editing starts at once where the table asks for it.
    void OnFOPHostTable();
    virtual CRect GetHostTableRect(int nCols, int nRows);
    void InsertHostTable(const CRect& rcTable, int nRows, int nCols);
    // The base table cell (40 x 50 points) in logical units, rounded; taken
    // as logical units in MM_ANISOTROPIC.
    CSize GetHostTableCell();
    // 41266: automatic links from the main shape; enabled while allowed.
    void OnFOPHostMakeLink();
    void OnFOPHostUpdateMakeLink(CCmdUI* pCmdUI);
    // 41293, 41294, 41295: the aid-line and dynamic-grid snaps and
    // free-form drawing switch; disabled outside design mode.
    void OnFOPHostGlueAidLine();
    void OnFOPHostUpdateGlueAidLine(CCmdUI* pCmdUI);
    void OnFOPHostGlueNewSnapLine();
    void OnFOPHostUpdateGlueNewSnapLine(CCmdUI* pCmdUI);
    void OnFOPHostFreeform();
    void OnFOPHostUpdateFreeform(CCmdUI* pCmdUI);
    // 41347, 41348: the search starts at the focus shape when there is one.
    void OnFOPHostFind();
    void OnFOPHostFindReplace();
    // 41321, 41322: the path tools (draw type 360, point editing on).
    void OnFOPHostPathLine();
    void OnFOPHostPathPolygon();
    void OnFOPHostUpdatePathLine(CCmdUI* pCmdUI);
    void OnFOPHostUpdatePathPolygon(CCmdUI* pCmdUI);
    void ArmHostPathTool(int nState, UINT nCursorId);
    // 41268, 41267: leave or enter background editing; checked by state.
    void OnFOPHostNormalView();
    void OnFOPHostEditBack();
    void OnFOPHostUpdateNormalView(CCmdUI* pCmdUI);
    void OnFOPHostUpdateEditBack(CCmdUI* pCmdUI);
    // TRUE in design mode of the model's form properties.
    BOOL IsHostDesignMode();
    // With m_bWithRulers, both rulers in the library's default unit.
    void CreateHostRulers();
    // The rubber band selects with an ellipse; a selection rubber band
    // shows cursor 28281. The select command clears both.
    BOOL RubberBandCursorMode = FALSE;
    // The frame from the logical start to the device end point: the end
    // snapped and kept in the page, centre mode and the circle rule.
    CRect BoxToolDragRect(int nArmed, const CPoint& ptStart, const CPoint& ptEndDevice);
    // Creates the armed tool's shape over the rectangle, then re-arms or
    // returns to select mode. bClick: released without a drag.
    void BoxToolCreate(int nArmed, const CRect& rc, BOOL bClick, BOOL bOpenEditor);
    // The in-place editor of a text shape just drawn, caret at the end.
    void OpenNewTextEditor(CFODrawShape* pShape);
    // Gives the link gesture up: capture, preview, points, tool and ports.
    virtual void DoEndLinkShape();
    // Orthogonal layout of a link's points before creation; nonzero when
    // it changed them.
    virtual int TrackMakeUpRight(CArray<CPoint, CPoint>& arPoints);
    // Twice the port hit size, in logical units.
    int LinkPortRadius();
    // The port a link would end on, found by the last move, and the port
    // last taken as the link's end; one reference each.
    CFOPortShape* LinkTargetPort = nullptr;
    CFOPortShape* LinkEndTarget = nullptr;
    // Dash-dot rubber bands of the bezier tools, open and closed.
    virtual void OnDrawTrackPolyLineExt(CPoint point);
    virtual void OnDrawTrackPolygonExt(CPoint point);

protected:
    // The ellipse tool's band towards the device point; in centre mode (and
    // always for circles, type 274) about the press point with its radius
    // line.
    virtual void OnDrawTrackEllipse(CPoint point);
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
    // The marks of a point-edited path after a press on one of its grips.
    void UpdateGripMarks(CFOPathShape* pPath, const CPoint& point);
    // Closes the in-place boxes without repainting.
    void FinishBoxesLocked();
    // A press on a table's borders, headers or cells; 1 when taken.
    int PickInTable(CFODrawShape* pShape, const CPoint& point, UINT button);
    // ---- Steps of the left-button press. Those answering BOOL say
    // whether the common tail (erasing the ruler mark) runs.
    void RunTimePress(UINT nFlags, CPoint point, CFODrawShape* pCellTable);
    void DesignTimePress(UINT nFlags, CPoint point);
    BOOL DispatchPress(UINT nFlags, CPoint point);
    void EraseRulerMark(const CRect& rcMark);
    void EraseGlueSpot();
    void SnapPress(const CPoint& point, UINT nFlags, BOOL bGridNeedsCtrl, CPoint& lp, CPoint& dp);
    // Draws the band and remembers where.
    void BandAt(int nState, const CPoint& dp);
    void FirstPointPress(int nState, CPoint point);
    void RectToolSecondClick(int nState, UINT nFlags, CPoint point);
    void LineToolSecondClick(int nState, UINT nFlags, CPoint point);
    void MultiPointFirstPress(int nState, UINT nFlags, CPoint point);
    void ArcSecondPoint(int nState, UINT nFlags, CPoint point);
    void FreehandPress(int nState, UINT nFlags, CPoint point);
    BOOL PolyPointPress(int nState, UINT nFlags, CPoint point, BOOL bFinishable);
    static void CompleteLastCubic(CArray<CPoint, CPoint>& pts);
    static void AppendPathPoint(FOPSimplePolygon& poly, const CPoint& pt, int nFlag);
    void PathFirstPress(UINT nFlags, CPoint point);
    BOOL PathNearStart(const CPoint& lp) const;
    void FinishPath(int nState);
    BOOL PathLinePress(UINT nFlags, CPoint point);
    BOOL PathCurvePress(UINT nFlags, CPoint point);
    // ---- Multi-click and point-collecting tools: arming, the shared steps
    // of the move and the release, the pen's tangent handles and the
    // endings of the double click (CFOPCanvasCore_PointTools.cpp,
    // _PenTool.cpp, _FinishTool.cpp). CurveStepPending is the pen's corner
    // flag: the last anchor was clicked without a drag.
public:
    // Each resets the tool state, then arms its tool (type, cursor, state).
    void OnFOPFoDrawArrowBezierLine();
    void OnFOPFoDrawFreeLine();
    void OnFOPFoDrawFreeCloseLine();
    void OnFOPFoDrawPipeLine();
    void OnFOPFoDrawExtLine();
    void OnFOPFoDrawExtBezier();
    void OnFOPFoDrawExtClosebezier();
    void OnFOPFoDrawRound();
    void OnFOPFoDrawCloseBezier();
    void OnFOPFoDrawPolyLine();
    void OnFOPFoDrawPolygon();
    // Keep the armed tool type and the constraint.

protected:
    // The first move after a press or a click: capture, the press point
    // snapped and clamped, the band of the next state started there.
    void PointToolFirstMove(int nNextState);
    // The dragging step of the pie, chord, arrow bezier, multi-point and
    // pen states (75 to 105, 159, 163): snap, erase, constrain, draw.
    void PointToolDrag(int nState, UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // Back to the armed state with the type when continue-draw is on, else
    // select mode.
    void ReArmPointTool(int nArmedState, int nType);
    // The endings of the double click by family; the multi-point one also
    // ends a figure closed on its first point by a press.
    void FinishFreeLine(int nState);
    void FinishMultiPointFigure(int nState);
    void FinishPenFigure(int nState);
    // The pen path joined or created with the shape kind, then re-armed.
    void CreatePenFigure(int nType, int nKind);
    void FinishLinkTool(UINT nFlags, const CPoint& ptDevice);
    // The elbow rule of turn-corner links.
    void AppendLinkPoint(const CPoint& p);
    BOOL LinkFirstPress(UINT nFlags, CPoint point);
    BOOL LinkNextPress(UINT nFlags, CPoint point);
    void LinkEndDrop(UINT nFlags, CPoint point);
    void FinishCadHandleDrag(int nState);
    // The references of the press fields that outlive a press.
    void ReleaseDispatchShapes();
    // The offset the run-time pan scrolled, shared with the mouse-move
    // handler.
    static CPoint& RunTimePanOffset();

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
    // A window timer of the host window that ticks the shape; the timer id,
    // from 13111 up and never reused. An unknown id is not unregistered.
    virtual int RegisterTimerEvent(CFODrawShape* pShape, int nElapse);
    virtual void UnregisterTimerEvent(int nTimerId);
    // Outside design mode a move-path or scale-reference driver moves or
    // stretches its linked shape by the value.
    virtual void DoCurrentValueChange(CFODrawShape* pShape, const double& dValue);
    // ---- Shape event hooks (CFOPCanvasCore_ShapeEvents.cpp). In run mode
    // a set value refreshes the shape's control (a move path repaints the
    // shape it carries); in design mode nothing happens.
    virtual void DoEventDragSlider(CFODrawShape* pShape, const double& dValue);
    virtual void DoEventSecondValue(CFODrawShape* pShape, const double& dValue1, const double& dValue2);
    // The event action by type (property 1900): 1, 2 open the text as a
    // document or address, 3 loads a drawing (extension vxg) from the media
    // path in place of this one or runs the file, 4 runs the file; other
    // types and an empty text do nothing.
    void DoShapeEventAction(CFODrawShape* pShape, int nType, const CString& strEvent);
    // Loads a screen file in place of the current drawing, or on top of it
    // with bFlag (CFOPCanvasCore_ScreenFiles.cpp); 0 when the file is not
    // there, 1 otherwise.
    virtual int LoadVxgFromFile(const char* lpszFile, int bFlag);
    // Further hooks that do nothing unless a host overrides them.
    virtual void DoStartRotateEvent(CFOCanvasShapeList* pList) {}
    virtual void DoEndRotateEvent(CFOCanvasShapeList* pList) {}
    virtual void DoStartFormSizeEvent(CFOCanvasShapeList* pList) {}
    virtual void DoEventMouseMoveOnShape(CFODrawShape* pShape) {}
    virtual void DoCustomPrintStartPoint(CPoint& ptStart) {}
    virtual void DoEditTextChangeEvent(CFODrawShape* pShape, const CString& strText) {}
    virtual void DoAfterSingleClickCreate(CFODrawShape* pShape) {}
    virtual void DoCloseScreenEvent(CFODataModel* pModel) {}
    virtual void DoDrawFocusShape(CDC* pDC) {}
    virtual void DoInitShowLabel(CFODrawShape* pShape) {}
    virtual void DoToolBoxClickEvent(CFOToolBoxItem* pItem) {}
    virtual void DoCADMoving(UINT nFlags, const CPoint& ptLogical) {}
    // A host may rewrite the choice list before a drop list is filled.
    virtual void DoInitDropList(CFODrawShape* pShape, CString& strList) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) {}
    // The script an ActiveX control shape's event is bound to.
    virtual void RunOleScript(CFODrawShape* pShape, const CString& strScript) {}
    virtual void DoPropertyChangeEvent(CFODrawShape* pShape, const int& nPropId, CFOBaseProperties* pProp) {}
    virtual void OnFOPHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {}
    virtual void OnFOPVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {}
    // Empty: these commands are always enabled, in run mode too.
    virtual void OnFOPUpdateFoColortheme(CCmdUI* pCmdUI) {}
    virtual void OnFOPUpdateFoFileOpenappend(CCmdUI* pCmdUI) {}
    virtual void OnFOPUpdateFoZoomfitpage(CCmdUI* pCmdUI) {}
    virtual void OnFOPUpdateFoZoomfitwidth(CCmdUI* pCmdUI) {}
    virtual void OnFOPUpdateFoZoomfitheight(CCmdUI* pCmdUI) {}
    virtual void DoStateChange(CFODrawShape* pShape, const CString& strState) {}
    virtual void DoClickOnTextItem(CFODrawShape* pShape, const CString& strItem) {}
    virtual void DoEventAtAllGeometryDown(CFODrawShape* pShape, const int& nType, const CString& strEvent) {}
    virtual void DoEventAtAllGeometryUp(CFODrawShape* pShape, const int& nType, const CString& strEvent);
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
    virtual void DoAfterAction(CFODirectActionMacro* pMacro, const UINT& nActionType, CFOCanvasShapeList& list);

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

    // ==== Quick actions, clone placement, keys, focus and the right button,
    // guide-line feedback, tooltips, canvas expansion, canvas size and
    // mapping mode
    // Invalidates the whole canvas (the full-screen switch calls it).
    void DoUpdateCanvasBars() { FOPInvalidate(0, 0, 1); }

protected:
    // Offset of a clone placed to the right (bHorz) or below, the nearest
    // place with no shape, stepping by the shape's size plus the clone gap.
    FOPPoint FindTheBestClone(CFODrawShape* pShape, int bHorz);
    // The same to the left or above.
    FOPPoint FindTheBestClone2(CFODrawShape* pShape, int bHorz);

public:
    // Handlers of the canvas window's keys, focus, right button and cursor.
    int OnFOPChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    int OnFOPKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnFOPKillFocus(CWnd* pNewWnd);
    void OnFOPSetFocus(CWnd* pOldWnd);
    int OnFOPRButtonDblClk(UINT nFlags, CPoint point);
    int OnFOPRButtonDown(UINT nFlags, CPoint point);
    int OnFOPSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // ---- Right-button release, context menus, key presses and the
    // component pop-up (CFOPCanvasCore_RButtonUp.cpp, _KeyDown.cpp and
    // _CompPopup.cpp). Device points; FALSE lets the host run its default
    // processing.
    int OnFOPRButtonUp(UINT nFlags, CPoint point);
    int OnFOPKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Pop-ups of menu 28046: the context menu (position 0, or 11 for a
    // single selected table), the polygon menu (9) and the ruler menu (8).
    // The loaded menu is kept in m_pContextMenu; the pop-up returned is a
    // temporary wrapper. Null when the menu cannot be loaded.
    virtual CMenu* CreateContextMenu();
    virtual CMenu* CreatePolyContextMenu();
    virtual CMenu* CreateRulerMenu();
    // Lets a derived canvas add entries (object verbs) to the context menu.
    virtual void AddOleToMenu(HMENU hMenu) {}
    // Run-mode hook of the right-button release; non-zero consumes it.
    virtual int DoRButtonUpHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    // What the host windows do with WM_CONTEXTMENU (screen point; (-1, -1)
    // from the keyboard): choose the menu, show it for the owner window and
    // send it the chosen command. TRUE when a menu was shown.
    BOOL ShowCanvasContextMenu(CWnd* pWnd, CPoint ptScreen);
    // Shows the pop-up modally at the screen point for the owner and
    // returns the chosen command id, 0 when none was chosen.
    virtual UINT TrackCanvasMenu(CMenu* pPopup, UINT nFlags, const CPoint& ptScreen, CWnd* pOwner);
    // The window that owns the pop-up menus of the canvas.
    virtual CWnd* GetMenuParentWnd(CFOPCanvasCore* pCanvas);
    // Ids of the component pop-up's states: 31020 + index. The hosts route
    // commands up to 31100 to the canvas, so later states are not offered.
    enum : UINT
    {
        FOP_COMP_STATE_FIRST_ID = 31020,
        FOP_COMP_ROUTED_LAST_ID = 31100
    };
    // ---- Services of the editing commands the keys call. The move is
    // one undoable action; null when nothing moved.
    virtual CFOMoveCompsAction* DoMoveAction(CFOCanvasShapeList* pList, int dx, int dy);
    // Appends the selected shapes that are neither locked nor move-protected.
    virtual void GetMovingShapes(CFOCanvasShapeList* pList);
    // The selected shapes that are not links.
    int GetSelectLinkCount() const;
    // A non-finite factor becomes 1, one within 0.002 of 0 the last factor
    // of a resize drag.
    virtual void NormalScaleValue(double& dScaleX, double& dScaleY);
    void OnFOPEditClear();
    void OnFOPFoAlignLeft();
    void OnFOPFoAlignRight();
    void OnFOPFoAlignTop();
    void OnFOPFoAlignBottom();
    void OnFOPFoTableCellAddrowAfter();
    // Normalises a page rectangle: left and top at least 0, right and
    // bottom at least 40.
    static void FOPLimitFormRect(CRect& rc);
    // ---- Grouping, ungrouping and drawing order
    // (CFOPCanvasCore_Group.cpp): each call is one undo step. The group
    // builders always answer null; the others the executed action or null.
    virtual CFOGroupAction* DoGroupAction(CFOCanvasShapeList* pList);
    virtual CFOGroupAction* DoCompositeAction(CFOCanvasShapeList* pList);
    virtual CFOUnGroupAction* DoUnGroupAction(CFOCompositeShape* pShape);
    // 1 when the shape was a sub-graph and was ungrouped.
    virtual int UngroupSubGraph(CFOCompositeShape* pShape);
    // Sorts the list by drawing order first.
    virtual CFOMultiUnGroupAction* DoMultiUnGroupAction(CFOCanvasShapeList* pList);
    virtual CFOMultiUnGroupAction* MultiSubGraphUnGroupAction(CFOCanvasShapeList* pList);
    virtual CFOOrderAction* DoOrderAction(CFOCanvasShapeList* pList, CFOOrderSingleAction::OrderFlag nFlag);
    // ---- Align, same size, spacing, centring in the form and the zoom
    // history (CFOPCanvasCore_Align.cpp). Align and same size act only in
    // design mode; too few shapes or no reference shape do nothing.
    BOOL IsEnableAnchor() const { return m_bEnableMainAnchor; }
    void EnableMainAnchor(const int& bEnable) { m_bEnableMainAnchor = bEnable; }
    virtual void DoAlignLeftAction();
    virtual void DoAlignRightAction();
    virtual void DoAlignTopAction();
    virtual void DoAlignBottomAction();
    virtual void DoAlignVertcenterAction();
    virtual void DoAlignHorcenterAction();
    virtual void DoSizeHorAction();
    virtual void DoSizeVerAction();
    virtual void DoSizeAllAction();
    virtual void DoSpaceHorAction();
    virtual void DoSpaceVerAction();
    virtual void DoInViewHorizAction(CRect& rcArea);
    virtual void DoInViewVertAction(CRect& rcArea);
    // Steps the history on (clamped) and shows the given zoom about the
    // logical point.
    void ZoomTo(const double& dZoomX, const double& dZoomY, const FOPPoint& ptCenter);
    // Without a main object: the selection aligned to the union of its snap
    // (bUseOtherRect: bounding) rectangles, to the page for one shape, one
    // undo bracket (CFOPCanvasCore_Distribute.cpp).
    virtual void AlignMarkedObjectsWithoutMain(FOPHorzAlign nHorz, FOPVertAlign nVert, int bUseOtherRect);

    // ---- Distribution, adjacent alignment and the "Allow main object"
    // switch (CFOPCanvasCore_Distribute.cpp); commands 41264, 41265, 41337
    // and 41338. Each layout is one undo step of move actions.
    // Modes 0 none, 1 left (top) edges, 2 centres, 3 equal gaps, 4 right
    // (bottom) edges; nothing unless more than two shapes are selected.
    virtual void DistributeMarkedShape(FOPDistributeHorizontal nHorz, FOPDistributeVertical nVert);
    void OnFOPFoDistribution();
    void OnFOPUpdateFoDistribution(CCmdUI* pCmdUI);
    // Side by side from the leftmost (topmost) shape on.
    void OnFOPFoAlignHorzAdjacent();
    void OnFOPFoAlignVertAdjacent();
    void OnUpdateFOPFoAlignHorzAdjacent(CCmdUI* pCmdUI);
    void OnUpdateFOPFoAlignVertAdjacent(CCmdUI* pCmdUI);
    void OnFOPFoAllowMain();
    void OnFOPUpdateFoAllowMain(CCmdUI* pCmdUI);
    // Runs the distribution dialog modally; its result. Hosts and tests
    // answer it without a window.
    virtual INT_PTR DoModalDistributionDialog(CFODistributionDlg* pDlg);
    // ---- Automatic connection (CFOPCanvasCore_AutoConnect.cpp); command
    // 41266. New links are named for type 91 and end in arrow 3.
    // Two selected shapes with ports have a centre port.
    int IsAllowCenterLink();
    // Curved links from the shape nearest the selection's top-left corner
    // to every other selected shape, one undo step.
    void DoConnectShapesMainChild();
    // Straight links through the selected shapes in selection order, one
    // undo step.
    void DoConnectSelectShapes();
    // The shape's centre port, else its first port; null without ports.
    CFOPortShape* GetCenterPort(CFODrawPortsShape* pShape);

    // ---- Edit, view and arrange commands with their update handlers
    // (CFOPCanvasCore_EditViewCmds.cpp, _ArrangeCmds.cpp). Most update
    // handlers disable their command outside design mode.
    void OnFOPFoDesign();
    void OnFOPUpdateFoDesign(CCmdUI* pCmdUI);
    void OnFOPFoEditSpot();
    void OnFOPUpdateFoEditSpot(CCmdUI* pCmdUI);
    void OnFOPFoCompsSelect();
    void OnFOPUpdateFoCompsSelect(CCmdUI* pCmdUI);
    // Runs the shapes list dialog modally; its result. Hosts and tests
    // answer it without a window.
    virtual INT_PTR DoModalShapeActorDialog(CFOShapeActorDlg* pDlg);
    void OnFOPFoGrid();
    void OnFOPUpdateFoGrid(CCmdUI* pCmdUI);
    void OnFOPFoMargin();
    void OnFOPUpdateFoMargin(CCmdUI* pCmdUI);
    void OnFOPFoTabOrder();
    void OnFOPUpdateFoTabOrder(CCmdUI* pCmdUI);
    void OnFOPFoFileExport();
    void OnFOPUpdateFoFileExport(CCmdUI* pCmdUI);
    void OnFOPEditUndo();
    void OnFOPUpdateEditUndo(CCmdUI* pCmdUI);
    void OnFOPEditRedo();
    void OnFOPUpdateEditRedo(CCmdUI* pCmdUI);
    void OnFOPEditClearAll();
    void OnFOPUpdateEditClearAll(CCmdUI* pCmdUI);
    // Window message 1234: back to plain selection. Returns 0.
    LRESULT OnFOPResetSelect(WPARAM wParam, LPARAM lParam);
    // Window message 1235: wParam points to a FOPColorChangeBlock that the
    // sender made with new; the canvas deletes it in every case. Returns 0.
    // Sent from another thread or process, it is ignored.
    LRESULT OnFOPColorChange(WPARAM wParam, LPARAM lParam);
    // The undo or redo menu text: the action after the label, before its
    // tab; a trailing "(&X)" accelerator is cut off first.
    CString FormatMenuName(CString& strLabel, CString& strAction);
    // The colours the colour palette shows: the first selected shape's,
    // else the form's; TRUE always.
    virtual BOOL GetColorAndPositionAtCursor(COLORREF& crText, COLORREF& crFill, COLORREF& crFill2);
    // Menu labels of undo and redo, from the string resources (read by
    // the constructor).
    CString UndoLabel, RedoLabel;
    void LoadCommandLabels();

    void OnFOPFoAlignCenter();
    void OnFOPFoAlignVcenter();
    void OnFOPUpdateFoAlignTop(CCmdUI* pCmdUI);
    void OnFOPFoAlignInviewHor();
    void OnFOPFoAlignInviewVer();
    void OnFOPFoSpaceAcross();
    void OnFOPFoSpaceDown();
    void OnFOPUpdateFoSpaceDown(CCmdUI* pCmdUI);
    void OnFOPFoSizeWidth();
    void OnFOPFoSizeHeight();
    void OnFOPFoSizeAll();
    void OnFOPUpdateFoSizeAll(CCmdUI* pCmdUI);
    void OnFOPFoFront();
    void OnFOPFoBack();
    void OnFOPFoForward();
    void OnFOPFoBackward();
    void OnFOPUpdateFoBack(CCmdUI* pCmdUI);
    void OnFOPFoFlipHorz();
    void OnFOPFoFlipVert();
    void OnFOPUpdateFoFlipHorz(CCmdUI* pCmdUI);
    void OnFOPFoRotateLeft();
    void OnFOPFoRotateRight();
    void OnFOPUpdateFoRotateLeft(CCmdUI* pCmdUI);
    void OnFOPFoRotate();
    void OnFOPUpdateFoRotate(CCmdUI* pCmdUI);
    void OnFOPFoPolySmooth();
    void OnFOPUpdateFoPolySmooth(CCmdUI* pCmdUI);
    void OnFOPFoPolySymmetric();
    void OnFOPFoPolyAsymmetric();
    void OnFOPFoPolyAngular();
    void OnFOPUpdateFoPolySymmetric(CCmdUI* pCmdUI);
    void OnFOPUpdateFoPolyAsymmetric(CCmdUI* pCmdUI);
    void OnFOPUpdateFoPolyAngular(CCmdUI* pCmdUI);
    void OnFOPFoTableCellAddcolAfter();
    void OnUpdateFoTableCellAddcolAfter(CCmdUI* pCmdUI);

    // ---- Point editing of path shapes (CFOPCanvasCore_PointEdit.cpp): the
    // marked points of the point-edit mode, or the picked segment of a new
    // path, changed as one geometry step run through the model's history.
    // The smoothness of the first marked point; 0 without a valid mark.
    fopPathSmoothType GetSmoothFlag();
    // The marked points of the single selected path take the smoothness;
    // the marks stay.
    virtual void SetSmoothFlag(const fopPathSmoothType& nType);
    // The points at the flat indexes take the flag, without an undo step.
    virtual void ChangeMarkedPointsSmooth(CFODrawShape* pShape, CArray<int, int>& arIndexes,
                                          FOPSimplePolyFlags nFlag);
    // The marked segments of the single selected path become nType; the
    // marks are cleared. The int is not used.
    virtual void ChangeMarkedSegmentsKind(int nIndex, fopPathType nType);
    // Opens the path of the one valid mark at the point, as one step that
    // adds the part cut off, selected.
    virtual void RipUpAtPoints(int nIndex);
    // Commands 41240 Add point, 41241 Delete point, 41244 Rip up point and
    // the updates of 41240 to 41244.
    void OnFOPPolyInsertpoint();
    void OnFOPUpdateFoPolyInsertpoint(CCmdUI* pCmdUI);
    void OnFOPPolyDeletepoint();
    void OnFOPUpdateFoPolyDeletepoint(CCmdUI* pCmdUI);
    void OnFOPUpdateFoPolyMakeline(CCmdUI* pCmdUI);
    void OnFOPUpdateFoPolyMakecurve(CCmdUI* pCmdUI);
    void OnFOPPolyRipuppoint();
    void OnFOPUpdateFoPolyRipuppoint(CCmdUI* pCmdUI);
    // The picked segment of the single selected new path; null otherwise.
    FOPathSegment* GetPickedPathSegment();
    // The one selected shape when it is a path shape; null otherwise.
    CFOPathShape* GetSingleSelectedPath();
    // The picked segment becomes a curve, or a line, as one sub-path step;
    // nothing when it is of that kind already.
    void ChangePickedSegment(BOOL bToCurve);
    // Leaves the line (nFrom 2) or curve (nFrom 1) command enabled when a
    // marked segment, or the picked one, is of kind nFrom.
    void UpdateSegmentKind(CCmdUI* pCmdUI, int nFrom);
    // The single selected path shape, kept as the edit path; null otherwise.
    CFOPathShape* m_pEditPath = nullptr;

protected:
    // Steps of the right-button release and of the menus.
    int RunTimeRButtonUp(UINT nFlags, CPoint point);
    void RButtonUpStep(UINT nFlags, CPoint point);
    void PrepareContextMenuRequest(const CPoint& ptLogical);
    void RequestContextMenu(const CPoint& ptDevice);
    void CancelDragByRButton(int nState);
    void RemoveLastClickPoint(int nState, const CPoint& ptDevice);
    void RemoveLastPenAnchor(int nState, const CPoint& ptDevice);
    CMenu* LoadCanvasMenu(int nPosition);
    void ShowMenuFor(CMenu* pPopup, const CPoint& ptScreen, CWnd* pOwner);
    // Steps of the key press: the arrow keys (TRUE when they consumed the
    // key), the nudge step in logical units, the newer table's editor.
    BOOL ArrowKey(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bDesign, BOOL bShift, BOOL bCtrl);
    int KeyNudgeStep(UINT nChar);
    void OpenTableCellEditor(FOXNewTableShape* pTable);

public:
    // Exclusive-or guide feedback at a device point: help lines dragged out
    // or moved, table borders, the mirror line and its ends, a snap cross.
    virtual void OnDrawTrackHorzHelpLine(const CPoint& point);
    virtual void OnDrawTrackVertHelpLine(const CPoint& point);
    virtual void OnDrawMoveHorzTrackHelpLine(const CPoint& point);
    virtual void OnDrawMoveVertTrackHelpLine(const CPoint& point);
    virtual void OnDrawTrackHorzTableLine(const CPoint& point);
    virtual void OnDrawTrackVertTableLine(const CPoint& point);
    virtual void DoMoveMirrorLine(const CPoint& point);
    virtual void DoMoveMirrorPoint(const CPoint& point);
    virtual void OnDrawMoveSnapPoint(const CPoint& point);
    int IsPanWndShown() const { return m_pPanWnd ? 1 : 0; }
    void OnFOPFoViewPanwnd();
    void OnUpdateFOPFoViewPanwnd(CCmdUI* pCmdUI);
    // 1 when info holds the tip for the client point: a quick-action item's
    // or "name@tooltip" of the shape found there twice running.
    int GenToolTip(const CPoint& point, FOP_TIP_INFO& info);
    // Grows the page to hold a logical point when auto-expand is on.
    void DoExpandCanvas(const FOPPoint& point, const FOPRect& rect);
    // 0 when rc lies across a vertical segment of the link, 1 across a
    // horizontal one, -1 otherwise.
    int IsNodeVert(FOPRect rc, CFOLinkShape* pLink);
    int IsTwoPortOnLine(CFODrawShape* pShape, CFOLinkShape* pLink, int& bVertical);
    CSize GetCanvasSize() const;
    // Fixed-scale map modes take the size in points.
    void SetCanvasSize(const CSize& size);
    // A paper size index of the model.
    void SetCanvasSizeW(const int& nPaper);
    void SetCanvasSizeWithPages(const int& nColumns, const int& nRows);
    void ChangeMapMode(const int& nMode);
    void ChangePrinterMeasure(const int& bMetric);
    // A printer context of the default printer, or null.
    CDC* CreatePrinterDC();
    CSize GetDevSize();
    void GetPaperData(CSize& szDevice, CRect& rcMargins, CRect& rcForm, CSize& szForm, CSize& szPaper);
    // The union of the selected shapes' previous rectangles.
    CRect GetMaxPosition();
    void MoveToCenter();
    // The shape and its snap rectangle a tip was looked up for last.
    CFODrawShape* m_pLastTipShape = nullptr;
    CRect m_rcLastTip = CRect(0, 0, 0, 0);
    // Where the mirror feedback was drawn last, from PressLogPoint.
    CSize LastTrackOffset = CSize(0, 0);
    // The balloon tooltip of the canvas window.
    CFOToolTipsWnd m_wndToolTips;

    // ---- Services of the editing commands, the mouse-move handling and
    // the track contexts used above.
    // Clones the selection moved by the offset as one undoable step.
    virtual void DoCloneMoveShapesList(const CPoint& ptOffset);
    // ---- Cloning the selection (CFOPCanvasCore_Clone.cpp, also the three
    // DoClone...ShapesList). Appends a copy of each selected shape that is
    // not copy-protected, in drawing order; the caller owns them. Model and
    // history stay as they are.
    virtual void CloneTheSelection(CFOTypedShapeObList<CFODrawShape*>& list);
protected:
    void CopySelectionInto(CFOTypedShapeObList<CFODrawShape*>& list, BOOL bUpdate);
    // nKind 0 move by ptOffset, 1 rotate by nAngle (tenths), 2 mirror about
    // pt1-pt2; the copies go into the model as one add action.
    void CloneTransformed(int nKind, const CPoint& ptOffset, int nAngle, const CPoint& pt1, const CPoint& pt2);
public:
    virtual void OnFOPFoLineProperties();
    virtual void OnFOPFoFillProperties();
    virtual void OnFOPFoTextProperties();
    virtual void OnFOProtProperties();
    virtual void OnFOPFopPortProp();
    virtual void OnFOPFoKeyProperties();
    virtual void OnFOPFoCustomProperties();
    // The logical ranges (first, last) help lines are drawn over.
    virtual void GetMinMaxValue(CSize& szHorz, CSize& szVert);
    // The last mouse move, device.
    CPoint LastMovePoint = CPoint(0, 0);

    // ==== Mouse move and left-button release. The frames run the plug-ins,
    // the run-mode dispatch, or in design mode the step of ActionState's
    // family below (CFOPCanvasCore_MouseFrame.cpp). Every step takes the
    // key flags, the device point of the message and that point in logical
    // units; a move step asks the frame for auto-scrolling by setting
    // MoveAutoScroll.
    virtual int OnFOPMouseMove(UINT nFlags, CPoint point);
    virtual int OnFOPLButtonUp(UINT nFlags, CPoint point);
    BOOL MoveAutoScroll = FALSE;
    // States 0-7, 106-108, 110, 138: selection, rubber band, zoom rectangle, pan.
    virtual void MoveStepSelectBand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepSelectBand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 18-20, 23-26, 48-53: ellipse, box, rounded rectangle and composite tools.
    virtual void MoveStepBoxTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepBoxTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 54-65: line, dimension line, callout and arc line tools.
    virtual void MoveStepTwoPointTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepTwoPointTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 66-72: elliptic arc tool.
    virtual void MoveStepEllipticArc(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepEllipticArc(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 46, 47: port placement tool.
    virtual void MoveStepPortTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepPortTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 73-86: pie and chord tools.
    virtual void MoveStepPieChord(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepPieChord(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 87-93: arrow bezier and free-hand line tools.
    virtual void MoveStepFreehand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepFreehand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 94-105: multi-point line, polygon and bezier tools.
    virtual void MoveStepMultiPoint(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepMultiPoint(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 157-159, 162, 163: pen tool.
    virtual void MoveStepPenTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepPenTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 136, 137: in front of or behind a picked shape.
    virtual void MoveStepPlaceOrder(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepPlaceOrder(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 144, 145: template outline.
    virtual void MoveStepTemplate(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepTemplate(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 8, 9, 112, 113, 116-121: handle, spot, path point and link end drags.
    virtual void MoveStepHandleDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepHandleDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 122-135: anchor drags.
    virtual void MoveStepAnchorDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepAnchorDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 10-17: mirror, shear, distort and bend drags.
    virtual void MoveStepFreeTransform(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepFreeTransform(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 114, 115: moving the selection.
    virtual void MoveStepShapeDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepShapeDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 21, 22: page sizing.
    virtual void MoveStepPageSizing(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepPageSizing(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 27-45: help lines, snap points and the mirror axis.
    virtual void MoveStepHelpLine(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepHelpLine(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 109, 111: link drawing.
    virtual void MoveStepLinkDraw(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepLinkDraw(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 139-143, 146, 153-156, 160, 161: rotation, control handles, user anchors, in-shape presses.
    virtual void MoveStepRotateControl(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepRotateControl(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // States 147-152: table column, row and cell ranges.
    virtual void MoveStepTableLines(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    virtual void UpStepTableLines(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);

    // ---- Free transforms, page sizing and table lines
    // (CFOPCanvasCore_FreeTransform.cpp, _PageSizing.cpp, _TableLines.cpp;
    // the transforms themselves in _FreeModes.cpp). The transform drags work on EditSpotShape and
    // SpotDragIndex, and keep the distort frame in DragFrame, the outlines
    // in DragOutline, the shear origin or first bend point in
    // ShearBendCentre, the second bend point in BendRadius, the transform
    // angle in LastAngle (hundredths), the press angle in StartAngle and
    // the vertical flag in DirectionFlag.
    // Feedback of the mirror drag: the tracked shapes mirrored about the
    // axis.
    virtual void DoShapeMirror(const CPoint& point, UINT nFlags);
    // Mirrored copies of the selection added as one undoable action.
    virtual void DoCloneMirrorShapesList(const CPoint& pt1, const CPoint& pt2);
    // The shear (angle in hundredths of a degree; nFlag 0 moves x, else
    // y), bend (centre, x and y radii) and distort (rectangle onto the
    // four-point polygon) of the path shapes of the list, one undo step
    // each (CFOPCanvasCore_FreeModes.cpp). Other shapes are skipped. Shear
    // and bend first apply the pending resize (ShearBendResize,
    // ShearBendRatio about ShearBendCentre along DirectionFlag).
    virtual void ShearShapes(CFOCanvasShapeList* pList, const FOPPoint& ptOrigin, long nAngle, int nFlag);
    virtual void BendShapes(CFOCanvasShapeList* pList, const FOPPoint& ptCenter, const FOPPoint& ptRadius,
                            FOPBendMode nMode, int bVertical);
    virtual void DistortShapes(CFOCanvasShapeList* pList, const FOPRect& rc, const FOPSimplePolygon& poly, int nFlag);
    // Emptied, then the outlines of the selected path shapes, logical.
    virtual void TakeDragPolygons(FOPSimpleCompositePolygon& polys);
    // The two points of the mirror axis; FALSE, the points left alone,
    // while none is shown.
    virtual BOOL GetRefPoints(CPoint& pt1, CPoint& pt2);
    // TRUE when the point lies within the half-turn counter-clockwise from
    // the axis direction (LastAngle) seen from the reference point.
    BOOL CheckMirrorSide(const CPoint& pt, const CPoint& ptRef) const;
    BOOL MirrorSide = FALSE;
    // The free transform commands (41192, 41223, 41271): one mode on, the
    // others off; the mirror command shows a vertical axis through the
    // selection, shear and bend first offer to convert a selection that is
    // not all paths. The update handlers enable them in design mode with
    // an unlocked selection and check the mode that is on
    // (CFOPCanvasCore_FreeModes.cpp). ShowMirrorLine works only in the
    // free mirror mode.
    void OnFOPFoMirrorFree();
    void OnFOPUpdateFoMirrorFree(CCmdUI* pCmdUI);
    void OnFOPFoShearFree();
    void OnFOPUpdateFoShearFree(CCmdUI* pCmdUI);
    void OnFOPFoBendFree();
    void OnFOPUpdateFoBendFree(CCmdUI* pCmdUI);
    virtual void ShowMirrorLine(const FOPPoint& pt1, const FOPPoint& pt2);
    // ---- Help-line commands and the mirror axis on screen
    // The cursor over a ruler strip, the corner or a help line while the
    // mouse hovers; nothing else changes. The strips win over a line.
    virtual BOOL PickHelpLineCursor(UINT nFlags, CPoint ptDevice);
    // The mirror cursor over the axis or either of its ends.
    virtual BOOL PickMirrorLineCursor(UINT nFlags, CPoint ptDevice);
    // After the shapes, in device pixels: the axis in magenta and a marker
    // at each end, only in the free mirror mode.
    virtual void DoDrawMirrorLine(CDC* pDC);
    // Repaints the axis's area.
    void UpdateMirrorLine();
    // 41188, 41194, 41195: on the help line of the last right press while
    // the model still holds it; 41189 shows or hides all help lines.
    void OnFOPFoDeleteHelpline();
    void OnFOPUpdateFoDeleteHelpline(CCmdUI* pCmdUI);
    void OnFOPFoGuides();
    void OnFOPUpdateFoGuides(CCmdUI* pCmdUI);
    void OnFOPFoLockHelpline();
    void OnFOPUpdateFoLockHelpline(CCmdUI* pCmdUI);
    void OnFOPFoUnlockHelpline();
    void OnFOPUpdateFoUnlockHelpline(CCmdUI* pCmdUI);
    // The selected help line when the model still holds it, else null.
    CFOPHelpLine* GetSelectedHelpLine() const;
    // The library's sizing-handle option as it was when the canvas was
    // made; ending the shear and bend modes puts it back.
    BOOL SavedHandleLocationOption = FALSE;
    // Keeps a dragged page corner where the host wants it; always 1 here.
    virtual int LimitFormSizePoint(const POINT* pRef, POINT* pPoints, int nCount);
    // Page sizing feedback: DoFormSizing starts it (state 22), DoXFormSizing
    // follows the mouse and keeps SizeScaleX, SizeScaleY and SizeHandle.
    virtual void DoFormSizing(UINT nFlags, CPoint point);
    virtual void DoXFormSizing(const CPoint& point, UINT nFlags);
    // ---- Sizing steps and placing shapes (CFOPCanvasCore_TransformActions.cpp).
    // The logical mouse point of the last sizing step.
    CPoint LastDragPoint = CPoint(0, 0);
    // The mirror drag's outline is drawn flipped (the pointer crossed the
    // axis); MirrorSide holds the side the drag started on.
    BOOL MirrorFlipped = FALSE;
    // The shapes scaled and moved into the logical rectangle: moved only
    // when the size matches, scaled only when the top-left does, else both
    // in one undo step "Position Shape".
    virtual void DoPositionShapes(CFOCanvasShapeList* pList, CRect rcTarget);
    // Each shape placed in proportion, its box mapped from the union box
    // onto the rectangle, in one undo step.
    virtual void DoPositionShapes2(CFOCanvasShapeList* pList, CRect rcTarget);
    // ---- Position and size, the shapes' own menu commands, rerouting and
    // the port-properties state (CFOPCanvasCore_ShapeMenuCmds.cpp), and the
    // colour theme (CFOPCanvasCore_Theme.cpp). Commands 41196, 30999 to
    // 31100, 41291, 41287 and 41292.
    virtual void OnFOPPosProperties();
    // Design mode: the state item 31020 + i of the one selected shape, else
    // the quick action of that id. Run mode: a menu command of the focus
    // menu shape; when no shape takes it, the canvas window is redrawn.
    virtual void OnFOPEditMenuCommand(UINT nID);
    // The selected links re-laid out with the automatic layout, one step.
    virtual void OnFOPFoAutoReroute();
    virtual void OnFOPUpdateFoAutoReroute(CCmdUI* pCmdUI);
    // The selected ports.
    int GetPortsCount();
    virtual void OnFOPUpdateFopPortProp(CCmdUI* pCmdUI);
    // The theme dialog, then every shape, the page colour, the model's and
    // the library's current theme take the chosen one.
    virtual void OnFOPFoColortheme();
    // Run the position and theme dialogs modally; their result. Hosts and
    // tests answer them without a window.
    virtual INT_PTR DoModalPositionDialog(CFOPropPositionDlg* pDlg);
    virtual INT_PTR DoModalThemeDialog(CFODefStyleDlg* pDlg);
    virtual void DoEndFormSizeEvent(CFOCanvasShapeList* pList) {}
    // Double click in a multi-point tool or link drawing state (90-105,
    // 111, 157-163): ends the figure.
    virtual void DblClkFinishTool(UINT nFlags, const CPoint& ptDevice);
    // Run-mode hooks of the release; empty here.
    virtual int DoLButtonUpHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    virtual void DoEventRunTimeClick(CFODrawShape* pShape) {}
    virtual void DoEventRunTimePanClick(CFODrawShape* pShape) {}
    // Frame state: a full repaint and a track state refresh owed to the
    // next design-mode move.
    BOOL DeferredRedraw = FALSE;
    BOOL TrackStateDirty = FALSE;
    // The shape that got the last run-mode move; not held.
    CFODrawShape* RunTimeMoveShape = nullptr;
    BOOL PanActive = FALSE;
    BOOL KeepPanArmed = FALSE;
    // Interaction state shared by several gestures. PickedShape holds a
    // reference; DblClkHitShape and HitMainShape do not and are cleared
    // after every action and by ResetToSelectMode.
    CFODrawShape* PickedShape = nullptr;
    int PickedHandle = -1;
    int FormHandleKind = -1;
    CFODrawShape* DblClkHitShape = nullptr;
    CFODrawShape* HitMainShape = nullptr;
    int ChildHitFlag = 0;
    // The auto-scroll timer scrolled the view during the current drag.
    BOOL AutoScrolled = FALSE;
    // The caption of shapes the box tool creates.
    CString NextShapeCaption;

    // ---- Tool states, selection operations, mouse capture and cancelling
    // a gesture (CFOPCanvasCore_States.cpp, _Select.cpp, _Cancel.cpp).
    // The shape type the armed drawing tool creates; 0 without one.
    UINT GetDrawType() const { return UINT(CurrentDrawType); }
    // 1 when the host window holds the mouse capture.
    int HasCapture();
    // The selection becomes the visible, selectable shapes of the set, and
    // the canvas returns to select mode.
    virtual void SelectMultiShpaes(CFODrawShapeSet* pSet);
    // Adds the visible, selectable shapes of the list to the selection.
    virtual void SelectMultiShpaes3(CFOCanvasShapeList& list, BOOL bRedraw);
    virtual void SelectAll();
    // The shape becomes the only selected one; a hidden shape changes nothing.
    virtual void SelectShape(CFODrawShape* pShape);
    // The deletable selected shapes go as one undoable step.
    virtual void DeleteSelectShapes();
    // Takes the shape out of the model without an undo step.
    virtual void DeleteShape(CFODrawShape* pShape);
    int GetSelectableShapeCount();
    BOOL IsAllSelected();
    // Each TRUE for an empty selection.
    BOOL IsAllSelectShapeVisible();
    BOOL IsAllSelectShapeTabOrderProtect();
    BOOL IsAllSelectShapeFlat();
    void OnFOPEditSelectAll();
    void OnFOPUpdateEditSelectAll(CCmdUI* pCmdUI);
    // Erases the feedback of the current state and resets the cursor, the
    // draw type, the snap mark and the tracking list.
    void ClearMouseTracking();
    // Takes the gesture back as a whole: select mode, no capture, no editor.
    virtual void DoCancelMouseAction();
    // The host window's WM_CANCELMODE and WM_CAPTURECHANGED (the window that
    // takes the capture, or null): a gesture under way is cancelled, so that
    // no exclusive-or feedback stays on the screen. Losing the focus does
    // the same (OnFOPKillFocus).
    void OnFOPCancelMode();
    void OnFOPCaptureChanged(CWnd* pNewCapture);
    // Hover marks and the gesture under way go; armed tools stay armed.
    void CancelGestureOnLostInput();
    // Services of other interaction parts the frame calls; least bodies in
    // CFOPCanvasCore_Frame_Least.cpp.
    // Timer 9092 scrolls the view while the mouse stays in the margin;
    // TRUE when the timer was set. These four are built in
    // CFOPCanvasCore_AutoScroll.cpp.
    virtual BOOL StartAutoTimer();
    // TRUE when the timer was running.
    virtual BOOL StopAutoTimer();
    // TRUE when auto-scrolling is on and the device point lies within 20
    // units of an edge of the container bounds.
    virtual BOOL DoHitAutoScroll(const CPoint& ptDevice);
    // Erases the feedback of the current state (drawn in XOR at
    // LastMousePoint).
    virtual void UpdateTrackState();

    // ---- Auto-scroll and timer events (CFOPCanvasCore_AutoScroll.cpp).
    // Timer 9092 for an OLE drag over the canvas; the switch is not asked.
    virtual BOOL StartDragAutoTimer();
    // One auto-scroll step towards the edge the device point is near; the
    // steps taken in szScroll (device pixels, vertical one along the axis
    // direction). TRUE when the view moved; Alt held stops the timer.
    BOOL DoScrollMove(const CPoint& point, CSize& szScroll);
    // Hands the tick to the shape that registered the id (not 9092, 9433).
    virtual void DoTimerEvent(UINT_PTR nIDEvent);
    // Draws the feedback of the current state once more at LastMousePoint.
    void DrawTrackState();
    // The drag-tracking manager's rubber lines.
    virtual void DoDrawTracking(CDC* pDC);
    // The plug-ins offered a tick; TRUE when one took it.
    BOOL PluginTimer(UINT_PTR nIDEvent);
protected:
    void DrawTrackStateFeedback(BOOL bDraw);
public:
    // Ends an editor left open while a drawing tool is armed.
    virtual void EndTextBoxWithoutUpdate(const CPoint& ptDevice);
    virtual void DoTrackingShapes(const CFOCanvasShapeList& list);
    // Removes the listed shapes as one undoable step.
    virtual CFORemoveCompsAction* DoDeleteAction(CFOCanvasShapeList* pList);
    // The run-mode target of the second-anchor drag; not held, null unless
    // a derived canvas sets it.
    CFODrawShape* RunTimeAnchorShape = nullptr;
    // Set while the canvas itself lets the capture go or cancels, so that
    // the capture notices this causes do not cancel again.
    BOOL ReleasingCapture = FALSE;
    BOOL CancellingGesture = FALSE;
    // Depth of the canvas's own mouse handlers: a focus or capture change
    // they cause (a dialog, an editor they open) is not an interruption.
    int InMouseHandler = 0;
    // The auto-scroll timer was running when the current release began;
    // the release steps read it.
    BOOL AutoTimerAtRelease = FALSE;
    // The run-mode paths of the frames and the dispatch of a design-mode
    // move or release to the step of ActionState's family.
    int RunTimeMouseMove(UINT nFlags, CPoint point);
    void RunTimeButtonUp(UINT nFlags, CPoint point);
    void DispatchMoveStep(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    void DispatchUpStep(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical);
    // ---- Handle, spot and shape drags, and the double click
    // (CFOPCanvasCore_HandleDrags.cpp, _HandleActions.cpp, _ShapeDrag.cpp,
    // _DblClk.cpp). The drag works on EditSpotShape and its SpotDragIndex,
    // keeps its offset in DragOffset and the old port of a link end in
    // TrackLinkPeerPort. Device points unless named logical.
    virtual void DoShapeSizing(const CPoint& point, UINT nFlags);
    virtual void DoShapeHandleMoving(UINT nFlags, CPoint point);
    virtual void DoShapePathMoving(UINT nFlags, CPoint point);
    virtual void DoShapeCenterHandleMoving(UINT nFlags, CPoint point);
    // Tracks a dragged link end; the acceptable port under it becomes
    // HoverPort, the drop's target.
    virtual void DoMoveShapePort(UINT nFlags, CPoint point);
    // Move feedback of the selection; keeps DragOffset.
    virtual void DoShapeMoving(UINT nFlags, CPoint point);
    // ---- Moving the selection: the OLE drag's move feedback, the page
    // tests and the selection queries (CFOPCanvasCore_MoveQueries.cpp).
    // The same feedback for an OLE drag over the canvas (state 7): no
    // constraint, picks against the moving shapes.
    virtual void DoShapeDropMoving(CPoint point);
    // The scroll position that widens the tracking range; hosts override.
    virtual CSize GetFOPScrollPosition();
    // 1 when the shape placed at topLeft lies inside the page.
    virtual int PointValidate(CPoint& topLeft, CFODrawShape* pShape);
    // 1 when every shape moved by the offset lies inside the page.
    virtual int IsPointValidate(CFOCanvasShapeList& list, CPoint ptOffset);
    // The selected shape at pos, advancing pos; null once pos is null.
    CFODrawShape* GetNextSelected(POSITION& pos) const;
    int IsSelectPossible() const;
    // Appends the non-null shapes of listIn that are not links; their count.
    static int GetShapesWithoutLink(const CFOCanvasShapeList& listIn, CFOCanvasShapeList& listOut);
    // The selected shapes a resize takes (appended to the list).
    virtual void GetResizingShapes(CFOCanvasShapeList* pList);
    // The position of frame handle nHandle (0 to 8) on the rectangle.
    virtual CPoint GetHitCursorPoint(CRect rc, int nHandle);
    // Hooks around a resize and a move of the selection; empty here.
    virtual void DoStartSizeEvent(CFOCanvasShapeList* pList) {}
    virtual void DoStartMoveEvent(CFOCanvasShapeList* pList) {}
    virtual void DoEndMoveEvent(CFOCanvasShapeList* pList) {}
    // The first id from nStart up that no child window of the host has.
    int GetFreeControlID(int nStart);
    // Set while the port tool is the armed tool; the select tools clear it.
    BOOL PortToolActive = FALSE;
    // Logical size of the dragged bounds, and the device point, at the start.
    CSize DragStartSize = CSize(0, 0);
    CPoint DragStartPoint = CPoint(0, 0);

    // Double click: plug-ins, run mode, or the design-mode state. Device
    // point; 1 when consumed.
    virtual int OnFOPLButtonDblClk(UINT nFlags, CPoint point);
    // Hooks of the double click; 0 (not handled) here.
    virtual int DoLButtonDblClkHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    virtual int DoLButtonDblClkHitDesign(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    virtual int DoubleHitTestWithDesignMode(CFODrawShape* pShape) { return 0; }
    // How DoOpenEditorAt invalidates: a label child, a composite's own label
    // (with the composite's bounds from before), or the shape itself.
    enum EditOpenForm
    {
        EditOpenLabel = 0,
        EditOpenOwnLabel = 1,
        EditOpenShape = 2,
        // The caller redraws (text entry at a point).
        EditOpenNoRedraw = 3
    };
    // Opens the in-place text editor of pObj at the device point: open boxes
    // close, pObj becomes m_pEditShape with a reference, and what changed is
    // redrawn. TRUE when the editor opened; m_pEditShape stays set either
    // way until the editor ends.
    virtual BOOL DoOpenEditorAt(CFODrawShape* pObj, const CPoint& ptDevice, int nForm, const CRect* pOwnerBounds);
    // The select state's double click; TRUE when the handler returns at once
    // (without the selection check).
    BOOL SelectStateDblClk(UINT nFlags, const CPoint& ptDevice);
    // A point into segment i of the shape at the logical point pt, then
    // pressed for a drag; always TRUE.
    BOOL DblClkInsertPoint(CFODrawShape* pShape, int i, BOOL bFirstForm, UINT nFlags, const CPoint& ptDevice,
                           const CPoint& pt);
    // ---- Anchor drags, rotation, stencil handles, user anchors and the
    // in-shape presses (CFOPCanvasCore_AnchorDrags.cpp, _AnchorActions.cpp,
    // _RotateControl.cpp). The drag works on EditSpotShape and SpotDragIndex
    // (the anchor number of a user anchor, the kind 21-28 of a stencil
    // handle), measures DragOffset from PressLogPoint and tracks
    // m_listTrackShapes. Device points.
    // Feedback of one anchor kind: the point snapped, the offset kept, the
    // outline drawn again.
    virtual void DoShapeAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeExtAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeThirdAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeFourAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeFiveAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeTextAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeUserAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeCenterAnchorMoving(UINT nFlags, CPoint point);
    virtual void DoShapeVisioHandleMoving(UINT nFlags, CPoint point);
    // Starts the drag of anchor state nArmed (122-134, even) at the device
    // point; EditSpotShape must be set.
    void StartAnchorDrag(int nArmed, UINT nFlags, const CPoint& ptDevice);
    // The release of a dragging anchor state: feedback erased, the action
    // committed, select mode.
    void CommitAnchorDrag(int nDragging);
    // The rotation, stencil-handle and user-anchor drags of the rotate
    // family; the template drop of state 146.
    void StartRotation(UINT nFlags, const CPoint& ptDevice);
    void CommitRotation(UINT nFlags);
    void StartVisioHandleDrag(UINT nFlags, const CPoint& ptDevice);
    void CommitVisioHandleDrag();
    void StartUserAnchorDrag(UINT nFlags, const CPoint& ptDevice);
    void CommitUserAnchorDrag();
    void DropTemplateShape(UINT nFlags, const CPoint& ptDevice);
    // Draws the rotation mark of the drag once more; a second call erases it.
    void DrawRotationGuide(CDC* pDC);
    // Services of other parts these drags call.
    // The selected shapes that are neither rotate protected nor locked.
    virtual void GetRotatingShapes(CFOCanvasShapeList* pList);
    // Rotated copies of the selection as one undoable step.
    virtual void DoCloneRotateShapesList(const int& nAngle);
    // Links a dropped shape to the shape under the point.
    virtual void DoAddSingleDropShape(CPoint point, CFODrawShape* pShape, const int& bInsert);

    // ---- OLE drag and drop of the canvas (CFOPCanvasCore_DragDrop.cpp,
    // _Drop.cpp). A drag over the canvas keeps its start in PressPoint
    // (device) and PressLogPoint (logical), the offset of its outlines in
    // DragOffset and their shapes in m_listTrackShapes; the temporary shapes
    // built from the data are m_listDropShapes, each held. Device points.
    virtual DROPEFFECT OnFOPDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnFOPDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnFOPDragLeave();
    virtual int OnFOPDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The set's shapes added at the offset as one undoable step.
    virtual void InsertShapes(CPoint ptOffset, CFODrawShapeSet* pSet);
    CRect GetShapesSaveRect(CFOCanvasShapeList* pList);
    // Moves a composite's children (and its ports, with m_bWithLinkIndex)
    // out into the lists, each held once.
    virtual void DoSplitCompositeShape(CFOCanvasShapeList* pShapes, CFOCanvasShapeList* pPorts,
                                       CFOCompositeShape* pComposite);
    // Hooks of the drag and the drop; empty or agreeing here.
    virtual void DoEventDrag(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {}
    virtual void DoCreateCustomDragShape(COleDataObject* pDataObject, CPoint point) {}
    virtual int IsCustomDragFormat() { return FALSE; }
    virtual int OnBeforeDrag(CFODrawShape* pShape) { return TRUE; }
    virtual CFODrawShape* DoBeforeDrop(const CPoint& point, CFODrawShape* pShape) { return pShape; }
    virtual void DoAfterDrop(const CPoint& point, CFODrawShape* pShape);
    virtual void DoShapeDrop(const CFOCanvasShapeList& list, COleDataObject* pDataObject) {}
    virtual void DoShapeDropExtend(CFOCanvasShapeList& list, COleDataObject* pDataObject, CPoint point) {}
    virtual void DoEventDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {}
    // Reads the canvas format (shared caches, a count, the shapes) into the
    // list, each shape held; -1 for a damaged record, which adds nothing.
    static int LoadDropShapes(CFile* pFile, CDocument* pDoc, CFOCanvasShapeList& list);
    // Runs the platform's drag loop for DoDragDrop (copy, move and scroll,
    // no start rectangle); a test overrides it, as the loop blocks.
    virtual DROPEFFECT RunDragLoop(COleDataSource& source, COleDropSource* pDropSource);
    // Library-wide: a dropped composite goes to the model's UpdaterSaveLoad.
    // (A split composite hands out its ports too while gfxData's
    // m_bWithLinkIndex is on; links at the sides of a drawn shape are
    // gfxData.m_bSideLink.)
    static int CompositeDropUpdateOption;
    // 1 while an OLE drag is over the canvas; 1 while m_listDropShapes was
    // built and not dropped; the dragged toolbox item asks to be split.
    int OleDragInside = 0;
    int DropShapesPending = 0;
    int CompositeSplitDrop = 0;
    // 1 once the drag has scrolled the view.
    int DragScrolled = 0;

    // ---- The return to select mode, the end of the free transform modes
    // (CFOPCanvasCore_States.cpp) and the end of the text edit box
    // (CFOPCanvasCore_TextFinish.cpp).
    virtual void RestoreActionState(const int& nState);
    virtual void ResetToSelectMode();
    virtual void OnTextEditFinish(UINT nFlags, CPoint pt);
    // ---- Finishing in-place text (CFOPCanvasCore_TextFinish.cpp)
    // The edit box's Enter notification (control 2234, code 200).
    void OnFOPTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    // After a shape took the typed text; empty here.
    virtual void DoAfterTextEnter(CFODrawShape* pShape, const CString& strText) {}
    // Finishing an edit fits the form to the shapes and the view, with this
    // margin (logical units).
    int FitFormToView = 0;
    int FitFormMargin = 400;
    // In-place label editing: opens the shape's editor (the shape becomes
    // m_pEditShape, with a reference).
    virtual void DoEditingText(const CPoint& pt, CFODrawShape* pShape);
    virtual void OnFinishComboBox(UINT nFlags, CPoint pt);
    // ---- Notifications, commands and colours of the in-place editors, and
    // the system's colour and palette changes (CFOPCanvasCore_EditNotify.cpp).
    // A form control's edit box reports Enter (control 2235, code 200).
    void OnFOPEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult);
    // Every change in the text edit box (EN_CHANGE of control 2234).
    void OnFOPTextEditChange();
    // Each command goes to the open editors first; TRUE always.
    virtual BOOL OnFOPCommand(WPARAM wParam, LPARAM lParam);
    // The brush a control of an open editor is painted with; null for a
    // scroll bar or a type the canvas does not colour.
    HBRUSH OnFOPCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnFOPSysColorChange();
    // TRUE when the canvas realized its palette.
    BOOL OnFOPQueryNewPalette();
    void OnFOPPaletteChanged(CWnd* pFocusWnd);
    // Set by paste just before text goes into the open edit box.
    int PastingIntoTextBox = 0;
    // The common end of the edit box: the shape fits its text box and is
    // released, the select tool returns, the area before and after is
    // redrawn.
    void CloseTextEditBox(const CRect& rcBefore);
    // The glue-spot mark at a logical point, drawn once (not-XOR) in window
    // pixels with the alignment in GlueSnapInfo.
    virtual void OnDrawTrackGluespot(const CPoint& ptLogical);
    // A button-menu item was chosen: the event action of its type and text.
    virtual void DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nType, const CString& strEvent);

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

    // ==== Merging shapes, find and replace, the property manager and table
    // column commands, tool arming, toolbox insertion and the advanced link
    // tool (CFOPCanvasCore_Merge.cpp, _FindReplace.cpp, _SelectionCmds.cpp,
    // _ToolArm.cpp, _AdvLink.cpp).
    // Replaces the shapes by one path shape with the union, difference or
    // intersection of their outlines, as one undo step ("Merge shapes").
    virtual void MergeShapesTo(const CFOCanvasShapeList& list, FOP_MERGE_MODE nMode);
    // Commands 41201, 41208, 41207 (CFOPCanvasCore_Convert.cpp).
    void OnFOPFoShapesMergeMerge();
    void OnFOPFoShapesMergeSubstract();
    void OnFOPFoShapesMergeIntersect();
    // ---- Converting, combining and dismantling shapes, closing them and
    // joining or breaking lines (CFOPCanvasCore_Convert.cpp,
    // CFOPCanvasCore_CloseConnect.cpp). Each replaces its source shapes by
    // new path shapes as one undo step; delete-protected sources stay.
    // out gets one new path per shape of in that converts, fit for joining:
    // lines keep their straight segments, other outlines become curves.
    virtual void DoConvertShapesForConnect(CFOCanvasShapeList& out, const CFOCanvasShapeList& in);
    // Curve paths (kind 5 or 4), straight-segment paths (kind 2 or 3).
    virtual void ConvertShapesToPathShape(const CFOCanvasShapeList& list);
    virtual void ConvertShapesToPolyShape(const CFOCanvasShapeList& list);
    // One path of all outlines, the last shape's first; bJoin chains them
    // into one line. 0 when nothing converts or the outline is empty or
    // too large.
    virtual int CombineShapesTo(const CFOCanvasShapeList& list, int bJoin);
    // A path, or a composite of paths, with several sub-paths, or (bSplit)
    // with more than one segment.
    virtual int BeShapeCanDismantle(const CFODrawShape* pShape, int bSplit);
    virtual int BeShapeCanDismantle(const FOPSimpleCompositePolygon& poly, int bSplit);
    // out gets one path per sub-path of a path shape, or (bSplit) one per
    // segment.
    virtual void DismantleOneShape(const CFODrawShape* pShape, CFOCanvasShapeList& out, int bSplit);
    virtual void DismantleShapes(const CFOCanvasShapeList& list, int bSplit);
    // Lines, arcs, bezier and free lines and open paths.
    virtual int IsCurrentShapeCanBeConnect(CFODrawShape* pShape);
    // Inside an open bracket: the unlocked links on the shapes let go and
    // the shapes leave the page or their composite; bClearSelection first
    // empties the selection.
    void RemoveReplacedShapes(const CFOCanvasShapeList& list, BOOL bClearSelection);
    // Commands 41205, 41206, 41200, 41204 and 41218, 41214, 41215, 41249;
    // OnFOPUpdateFoConvertPath also serves 41206 and
    // OnFOPUpdateFoShapesCombine the three merge commands.
    void OnFOPFoConvertPath();
    void OnFOPFoConvertPolygon();
    void OnFOPFoShapesCombine();
    void OnFOPFoShapesDismantle();
    void OnFOPUpdateFoConvertPath(CCmdUI* pCmdUI);
    void OnFOPUpdateFoShapesCombine(CCmdUI* pCmdUI);
    void OnFOPUpdateFoShapesDismantle(CCmdUI* pCmdUI);
    void OnFOPFoCloseshape();
    void OnFOPUpdateFoCloseshape(CCmdUI* pCmdUI);
    void OnFOPFoConnectLines();
    void OnFOPUpdateFoConnectLines(CCmdUI* pCmdUI);
    void OnFOPFoBreakLines();
    void OnFOPUpdateFoBreakLines(CCmdUI* pCmdUI);
    void OnFOPFoLinkBreakCenter();
    void OnFOPUpdateFoLinkBreakCenter(CCmdUI* pCmdUI);
    // The command macro: BegActionExt opens (or nests into) it with the
    // description string, AddAction adds to it (or runs the action at once
    // when none is open), the outermost EndAction runs it as one step
    // (CFOPCanvasCore_Bracket.cpp).
    virtual void BegActionExt(const UINT& nDescId, const UINT& nType, const int& nOption1, const int& nOption2,
                              const int& nOption3);
    virtual void AddAction(CFOAction* pAction);
    virtual void EndAction();
    // ---- The rest of the command macro (CFOPCanvasCore_Bracket.cpp). The
    // three flags of an opening call are the view-rectangle, deselect and
    // prepare flags; only the outermost opening call sets them. A macro
    // passed to BegActionExt becomes the canvas's, or is deleted at once
    // when one is open already (EndAction is still owed for it).
    void BegAction(const UINT& nType, const int& bViewRect, const int& bDeselect, const int& bPrepare);
    void BegAction(const CString& strText, const UINT& nType, const int& bViewRect, const int& bDeselect,
                   const int& bPrepare);
    void BegActionExt(CFODirectActionMacro* pMacro);
    // Only at the outermost level of an open macro; an empty text keeps
    // the current one.
    void SetUndoComment(const UINT& nDescId);
    void SetUndoComment(const CString& strText);
    virtual void AddMacroAction(CFOActionMacro* pAction);
    // In list order; without an open macro each is a step of its own. The
    // list stays the caller's, its actions do not.
    virtual void AddMultiActions(CList<CFOBaseAction*, CFOBaseAction*>* pList);
    int GetUndoBreakLevel() const { return int(m_wUndoBreakLevel); }
    // The macro being filled, or null.
    CFODirectActionMacro* GetOpenActionMacro() const { return m_pCurActionMacro; }

    // ---- Grouping, nudging and the selection filters
    // (CFOPCanvasCore_GroupNudge.cpp). Commands 41028, 41029, 41274 and the
    // nudges 41089 to 41092; OnFOPUpdateFoCmdNudgetop also serves 41018
    // and 41019.
    virtual void OnFOPFoActionGroup();
    virtual void OnFOPUpdateFoActionGroup(CCmdUI* pCmdUI);
    virtual void OnFOPFoActionUnGroup();
    virtual void OnFOPUpdateFoActionUnGroup(CCmdUI* pCmdUI);
    virtual void OnFOPFoActionUnGroupSubGraph();
    virtual void OnFOPUpdateFoActionUnGroupSubGraph(CCmdUI* pCmdUI);
    virtual void OnFOPFoCmdNudgeleft();
    virtual void OnFOPFoCmdNudgeright();
    virtual void OnFOPFoCmdNudgetop();
    virtual void OnFOPFoCmdNudgebottom();
    virtual void OnFOPUpdateFoCmdNudgetop(CCmdUI* pCmdUI);
    // The nudge step in logical units: 6 (bLarge) or 1, taken as points
    // outside the text and scaled map modes.
    int GetNudgeStep(BOOL bLarge, BOOL bVertical);
    // Empty when nothing is selected.
    virtual CRect GetMaxSelectionRect();
    // The links between two or more selected port shapes, once each.
    void GetAllSelectLinks(CFOCanvasShapeList* pList);
    // Selected top-level shapes that are not delete protected, and every
    // selected part of a composite.
    virtual void GetDeletingShapes(CFOCanvasShapeList* pList);
    // out gets a new path shape for each shape of in that converts: nMode
    // 1 curves, 0 straight segments flattened on the canvas window's DC.
    virtual void DoConvertShapesTo(int nMode, CFOCanvasShapeList& out, const CFOCanvasShapeList& in);

    virtual int GetFocusIndex();
    // The search record of the process, made on first use.
    virtual CFOPFindRepData* GetFindDlgData();
    virtual int NeedFindForReplace(CFOPFindRepData* pData);
    virtual CString GetSelText(int nPropId);
    virtual int FindTextA(int nStart, CFOCanvasShapeList* pFound, const char* lpszText, int nPropId, int bDown,
                          int nSpare, int bMatchCase, int bMatchFull, int bRegExp);
    virtual int xfoFindInShape(CFODrawShape* pShape, CFOPRegExp* pRegExp, CFOCanvasShapeList* pFound,
                               CFOPFindRepData* pData);
    virtual int xfoFindInShape2(CFODrawShape* pShape, CFOPRegExp* pRegExp, CFOCanvasShapeList* pFound,
                                const char* lpszText, int nPropId, int bDown, int nSpare, int bMatchCase,
                                int bMatchFull, int bRegExp);
    virtual int OnFindNext(CFOPFindRepData* pData);
    virtual int OnFindAll(CFOPFindRepData* pData);
    virtual int OnReplaceAll(CFOPFindRepData* pData);
    virtual int OnReplaceOne(CFOPFindRepData* pData);
    virtual int FindReplaceEvent(CFOPFindReplaceDlg* pDlg);
    // Commands 41347 (1) and 41348 (0).
    virtual void DoFindReplace(int bFindOnly);
    void FindNext();
    void FindPrev();
    void FindNextFull();
    void FindPrevFull();
    // Whether text begins with find / holds it (see the search rules).
    static BOOL MatchTextAt(const char* lpszText, CFOPRegExp* pRegExp, const char* lpszFind, int bMatchCase,
                            int bMatchFull, int bRegExp);
    static BOOL MatchTextAnywhere(const char* lpszText, CFOPRegExp* pRegExp, const char* lpszFind, int bMatchCase,
                                  int bMatchFull, int bRegExp);
    // Runs the find dialog modally with its template; hosts and tests may
    // drive it themselves.
    virtual INT_PTR RunFindReplaceDialog(CFOPFindReplaceDlg* pDlg, UINT nIDTemplate);
    // Makes the script regular-expression object, unless scripting
    // components are not allowed (AllowScriptObjects); FALSE without one.
    BOOL InitRegExp(CFOPRegExp& re);
    // Shows the error of the regular-expression object (an invalid pattern).
    virtual void ReportRegExpError(CException* e);
    // Called when a canvas goes: closes the find dialog it opened.
    static void DetachFindCanvas(CFOPCanvasCore* pCanvas);
    // Where the next find starts in the model's shape set.
    int FindPosition = 0;
    // The container allows scripting components: the canvas may make the
    // script regular-expression object. On by default.
    BOOL AllowScriptObjects = TRUE;

    // Commands 41339 and 41332 with their update handlers.
    void OnFOPFoPropManager();
    void OnUpdateFOPFoPropManager(CCmdUI* pCmdUI);
    void OnFOPFoTableCellDelCol();
    void OnUpdateFoTableCellFill(CCmdUI* pCmdUI);
    // 1 when nothing is selected.
    virtual int HasSelection();
    virtual INT_PTR RunPropSettingDialog(CFOPPropSettingDlg& dlg);

    // Back to state 0 without ending tracking or touching the handles.
    virtual void SwitchToSelect();
    // Inserts the toolbox item's shape at the centre of the visible area.
    void DoInertToolBoxShape(CFOToolBoxItem* pItem);

    // ---- Shape files: composite-shape files (.sid), screen files (.vxg) and
    // the screen layout held in a module resource, and the two template
    // commands (CFOPCanvasCore_ShapeFiles.cpp). Each file function answers
    // 1 or 0 and shows no message; a file that fails to read leaves the set
    // and the model as they were.
    virtual int DoSaveSelectShapes(const CString& strPath, CFODrawShapeSet& shapes);
    // Writes the shapes in drawing order whatever the list's order.
    virtual int DoSaveSelectShapes(const CString& strPath, CFOTypedShapeObList<CFODrawShape*>& shapes);
    // Appends the shapes read to the set; they are not put into the model.
    virtual int DoLoadShapes(const CString& strPath, CFODrawShapeSet& shapes);
    virtual int DoSaveVxgData(const CString& strPath, CFODrawShapeSet& shapes);
    // The page settings go into the model, the stored ruler flag into
    // nRuler.
    virtual int DoLoadVxgData(const CString& strPath, CFODrawShapeSet& shapes, int& nRuler);
    // ---- Screen file commands (CFOPCanvasCore_ScreenFiles.cpp). The save
    // dialog for the whole diagram as a screen file; nothing on cancel.
    virtual void SaveVxgFile();
    // Command 41152: the selected shapes as a composite shape file.
    void OnFOPFoFileSaveSelected();
    void OnFOPUpdateFoFileSaveSelected(CCmdUI* pCmdUI);
    // Command 41154: the shapes of a composite shape file inserted centred
    // in the visible part of the canvas, as one step.
    void OnFOPFoFileOpenappend();
    // The screen file's shapes in place of the model's (outside the undo
    // history, which is cleared), or on top of them with bAppend. 0 when the
    // resource is missing; the resource is looked for only among this
    // module's own resources, by the low 16 bits of nID.
    virtual int LoadVxgFromResource(UINT nID, const char* lpszType, int bAppend);
    // Runs a save or open dialog of the screen file commands modally; hosts
    // and tests answer it without a window.
    virtual INT_PTR DoModalFileDialog(CFileDialog* pDlg);
    // Called at the end of every screen file load; empty here.
    virtual void DoAfterLoadVxg() {}
    // On: a screen file load leaves the repaint to the caller.
    BOOL NoRepaintOnLoad = FALSE;
    // The steps both loaders share: from the file path, or with lpszType
    // from the resource named lpszSource; 1 when the shapes were read.
    int LoadVxgShapes(const char* lpszSource, const char* lpszType, int bAppend);
    // Drops every shape the canvas's gestures and point editing refer to.
    void ForgetInteractionShapes();
    // The control windows of the model's shapes, and the move paths bound to
    // the shapes they move (CFOPCanvasCore_Setup.cpp).
    void CreateModelCtrlWnds();

    // Commands 41350 "Open Template..." and 41349 "&Save as Template...".
    virtual void DoOpenTemplateFile();
    virtual void DoSaveNewTemplateFile();
    // Run the template dialogs modally; their result. Hosts and tests
    // answer them without a window.
    virtual INT_PTR DoModalOpenTemplateDialog(CFOPOpenTemplateDlg* pDlg);
    virtual INT_PTR DoModalNewTemplateDialog(CFOPNewTemplateDlg* pDlg);

    // ---- Form, page, grid and print header settings (commands 41032,
    // 41058, 41113; CFOPCanvasCore_Settings.cpp). The update handlers leave
    // the commands always enabled.
    virtual void OnFOPFoFormSetting();
    void OnFOPUpdateFoFormSetting(CCmdUI* pCmdUI) {}
    void OnFOPFoGridProp();
    void OnFOPUpdateFoGridProp(CCmdUI* pCmdUI) {}
    virtual void OnFOPPrintHeaderFooter();
    void OnFOPUpdateFoPrintHeaderFooter(CCmdUI* pCmdUI) {}
    // The form dialog when the model is shown as a form, else the page
    // dialog; a changed setting becomes one undoable model-property action.
    virtual void DoShowPagePropDlg();
    // Run the settings dialogs modally; their result. Hosts and tests
    // answer them without a window.
    virtual INT_PTR DoModalFormPropDialog(CFOFormPropDlg* pDlg);
    virtual INT_PTR DoModalPagePropDialog(CFOPagePropDlg* pDlg);
    virtual INT_PTR DoModalGridPropDialog(CFOGridPropDlg* pDlg);
    virtual INT_PTR DoModalHeaderFooterDialog(CFOPrintHeaderFooterDlg* pDlg);
    // 1 once the header/footer dialog's page setup changed the page layout.
    int PageLayoutChanged = 0;

    // ---- Property dialogs of the selected shapes: line, text, fill, shadow
    // and bullets (CFOPCanvasCore_PropDialogs.cpp); events, protection,
    // custom properties, ports, key values and the child screen
    // (CFOPCanvasCore_ShapeDialogs.cpp). With one shape selected a command
    // runs the shape's launcher with the canvas locked and repaints the
    // shape; with several, the dialog shows the representative shape and
    // each changed value goes to every selected shape. The changed values
    // are one "Change Properties" step; Cancel, or OK without a change,
    // changes nothing. A null shape does nothing.
    virtual void DoShowBulletPropDlg(CFODrawShape* pShape);
    virtual void DoShowLinePropDlg(CFODrawShape* pShape);
    virtual void DoShowTextPropDlg(CFODrawShape* pShape);
    virtual void DoShowFillPropDlg(CFODrawShape* pShape);
    virtual void DoShowEventPropDlg(CFODrawShape* pShape);
    virtual void DoShowProtectPropDlg(CFODrawShape* pShape);
    virtual void DoShowShadowPropDlg(CFODrawShape* pShape);
    // By the shape's kind: image colours, fontwork text, chart style, dots
    // and dashes, else the shape's own OnCustomProperties.
    virtual void DoShowCustomPropDlg(CFODrawShape* pShape);
    // A modal window showing the screen file, centred on the screen.
    virtual void DoShowChildScreenWindow(CString strPath, CString strCaption, CSize size);
    virtual void OnFOPFoBullets();
    virtual void OnFOPFoEventProperties();
    virtual void OnFOPFoShadowProperties();
    // Enabled in design mode with a selection; one body under two names.
    void OnFOPUpdateFoTextProperties(CCmdUI* pCmdUI);
    void OnFOPUpdateFoLayerProp(CCmdUI* pCmdUI);
    void OnFOPUpdateFoBullets(CCmdUI* pCmdUI);
    // FALSE for an empty selection; else whether every selected shape is
    // a path shape.
    BOOL IsAllPathShape();
    // Runs a property dialog modally; its result. Hosts and tests answer
    // it without a window.
    virtual INT_PTR DoModalPropDialog(CDialog* pDlg);

protected:
    // The one-shape path of the property commands: the launcher with the
    // canvas locked, then the shape repainted.
    void LaunchPropDialog(CFODrawShape* pShape, void (CFOPCanvasCore::*pLaunch)(CFODrawShape*));
    // The line-like test of the line dialog for one shape.
    BOOL IsLineLikeShape(CFODrawShape* pShape);
    // Each fills its dialog from the shape, runs it and writes the changed
    // values to the shape, or to the whole selection when bSelection.
    void RunLineDialog(CFODrawShape* pShape, BOOL bSelection);
    void RunFillDialog(CFODrawShape* pShape, BOOL bSelection);
    void RunShadowDialog(CFODrawShape* pShape, BOOL bSelection);
    void RunBulletDialog(CFODrawShape* pShape, BOOL bSelection);
    void RunEventDialog(CFODrawShape* pShape, BOOL bSelection);
    void RunProtectDialog(CFODrawShape* pShape, BOOL bSelection);

public:
    // ---- Layers (CFOPCanvasCore_Layers.cpp). Every change is an undo step
    // of the model's history; the macros of these members are handed to
    // the history directly and ask the refresh for a new view rectangle
    // and an empty selection.
    // The name used: a duplicate or empty name becomes a generated one.
    virtual CString DoAddNewLayer(const CString& strName);
    virtual void DoRenameLayer(const UINT& nLayerId, const CString& strName);
    // The layer and the shapes on it go, except delete-protected shapes;
    // their links are broken first, each as a step of its own.
    virtual void DoRemoveLayer(const CString& strName);
    virtual void DoMoveLayer(const UINT& nLayerId, const UINT& nNewPos);
    // Redraws the shapes of the layer; no undo step.
    virtual void UpdateOneLayer(const UINT& nLayerId);
    // The shapes take the named layer's id and its visible, lock and print
    // state in one step; nothing when no layer has the name.
    virtual void ChangeShapesLayer(CFOCanvasShapeList* pList, const CString& strName);
    // Takes the ends of the links of a shape that leaves the diagram off
    // its ports, one break action each through AddAction (so inside an
    // open macro they join it): the links on its ports unless locked at an
    // end, or both ends of the shape when it is a link itself. The layer
    // removal and the replacement of converted shapes use it.
    virtual void DoBreakLinksOfLeavingShape(CFODrawShape* pShape);
    // Command 41198: the layer of the selected shapes; 41199: the layer
    // table, whose changed visible, lock and print switches go to the
    // layers' shapes in one step.
    void OnFOPFoLayerProp();
    void OnFOPFoLayerSetting();
    // Run the layer dialogs modally; their result. Hosts and tests answer
    // them without a window.
    virtual INT_PTR DoModalLayerChooseDialog(CFOLayerChooseDlg* pDlg);
    virtual INT_PTR DoModalLayerDialog(CFOPLayerDlg* pDlg);

    // ---- Middle button, wheel, pan image and grid point
    // (CFOPCanvasCore_MiddleWheel.cpp). Points are device points; each
    // handler answers TRUE.
    virtual int OnFOPMButtonUp(UINT nFlags, CPoint point);
    virtual int OnFOPMButtonDblClk(UINT nFlags, CPoint point);
    // nDelta in wheel units (120 a notch); x, y the pointer. Scrolls by 10
    // points a notch, sideways with Ctrl; never zooms.
    virtual int OnMouseWheel(UINT nFlags, short nDelta, short x, short y);
    BOOL PluginMButtonDown(UINT nFlags, CPoint ptDevice);
    BOOL PluginMButtonUp(UINT nFlags, CPoint ptDevice);
    BOOL PluginMButtonDblClk(UINT nFlags, CPoint ptDevice);
    // Run-mode hook of the middle press; non-zero consumes it.
    virtual int DoMButtonDownHitRunTime(CFODrawShape* pShape, const CPoint& pt, UINT nFlags) { return 0; }
    // The page in miniature: into a new bitmap of (cx + 2) x (cy + 2)
    // pixels of which cx x cy are filled, or into the pan window's DC.
    virtual void GetPanBitmap(CBitmap& bitmap, int cx, int cy);
    virtual void OnDrawPanWndObjects(CDC* pDC);
    // No rulers, no page border, no margin, the view on the page's centre.
    void ChangeToMapStyleCanvas();
    BOOL IsModelValid() const { return m_pCurrentModel != nullptr; }
    // The grid point nearest to a logical point; ties go to the lower one.
    virtual CPoint FindNearestGridPoint(const CPoint& pt);
    // Set while a form control holds the focus in run mode; the middle
    // release then goes to the hit shape.
    int HitShapeActive = 0;
    int HitShapeTracking = 0;

    // Command 41360: asks for a link kind and arms the link tool.
    void OnFOPFoDrawAdvlink();
    // Disabled outside design mode.
    void OnFOPUpdateFoDrawAdvlink(CCmdUI* pCmdUI);
    virtual INT_PTR RunAdvLinkDialog(CFOAdvLinkDlg& dlg);
    // Pins the ends of a link preview path to TrackStartPort and
    // TrackEndPort; 0 for fewer than two points.
    virtual int TrackSimpleLayout(CArray<CPoint, CPoint>& points);
    // Ports of the link the link tool tracks.
    int TrackLinkPortCount = 0;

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
    // m_bRotateFree as it was before a free transform mode began.
    int SavedRotateFree = TRUE;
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
    // The mirror line shown, owned; null while hidden.
    CFOPLineHandle* m_pMirrorLine = nullptr;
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
    // The running flash (CFOPCanvasCore_Order.cpp), or null.
    FlashState* m_pFlash = nullptr;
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
    // The target of the in-front and behind tools, the shape the paint
    // marks as pending; held.
    CFODrawShape*& OrderTargetShape = m_pPendingShape;
    BOOL m_bFreeFormDrawing = TRUE;
    CString NewShapeText;
    int m_nCustomShapeId = 0;
    CString m_strCustomShapeFile;
    // Port positions handed with the custom composite, in the order added.
    CArray<FO_PORTVALUE, FO_PORTVALUE> CustomShapePorts;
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
    FOPFraction ShearBendRatio = FOPFraction(1, 1);
    // Owned; the selection rectangle's corners top-left, top-right,
    // bottom-right, bottom-left.
    FOPSimplePolygon* DragFrame = nullptr;
    // ---- State of the shear, distort, rotate and bend drags
    FOPSimpleCompositePolygon DragOutline;
    // The shear origin, or the bend centre.
    FOPPoint ShearBendCentre = FOPPoint(0, 0);
    FOPPoint BendRadius = FOPPoint(0, 0);
    CPoint RotationCentre = CPoint(0, 0);
    // Tenths of a degree; the last angle is in hundredths for a shear.
    int StartAngle = 0;
    int LastAngle = 0;
    // (-1, -1) while no rotation mark is drawn.
    CPoint RotationMark = CPoint(-1, -1);
    // Device units.
    CSize RotationMarkSize = CSize(3, 3);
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
    // Library-wide: the size unit of the glue-spot marks (pixels), the pen
    // colour of the glue rectangle, and links made port to port without a
    // link tool (arming one then only sets the link type).
    static int GlueSpotUnit;
    static COLORREF MarkColor;
    static int AutoPortLinkOption;
    // Logical units; (-3421, -3421) while no place is kept.
    CPoint GlueSpotMark = CPoint(-3421, -3421);
    // The alignment the shown glue spot was drawn with.
    FOPGlueSnapInfo GlueSnapInfo;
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

    // ---- Shape files: the screen layout read from a resource of this
    // module (name may be MAKEINTRESOURCE); 0 when the resource is missing, archive
    // exceptions go on to the caller. The file pair all the file functions
    // use: an opened file or null (pError then holds the cause), and its
    // release, aborting or closing it.
    virtual int MakeVxgObjectByResource(const char* lpszName, const char* lpszType, CFODrawShapeSet& shapes,
                                        int& nRuler);
    CFile* GetFilePtr(const char* lpszPath, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFilePtr(CFile* pFile, BOOL bAbort);

    // Drops the buffer palette (put out of the memory DC first), then keeps
    // a copy of pPalette as the new one; null keeps none.
    void RebuildBufferPalette(CPalette* pPalette);

private:
    CFOPCanvasCore(const CFOPCanvasCore&) = delete;
    CFOPCanvasCore& operator=(const CFOPCanvasCore&) = delete;
};
