#pragma once
// The renderer through which shapes, canvas and widgets draw. One object
// (VxDraw) serves the whole library; an application replaces it with a
// subclass to change how everything draws. The virtual operations keep
// their slot order: new ones go under their group.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/CArray.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPRect.h"
#include "render/FOP_PROP_DESC.h"
#include "render/FieldUnit.h"

#include <richedit.h>

class CDC;
class CBrush;
class CRgn;
class CPen;
class FOPFloat;
class FOPPoint;
class FOPRect;
class FOPSize;
class FOPEllipse;
class FOPComplexGeometry;
class FOPointsArray;
class FOPSimplePolygon;
class CFOBitmap;
class CFOPCachePtrList;
class CRichEditCtrl;
class CFODrawShape;
class CFOPortShape;
class CBitmap;
class CImageList;
class CFOPBitmapData;
class CFOPImageListData;
struct FOP_CUST_PROP;
struct fopPointExt;
class FOPRect;
class FOPPolygon;
class FOPPolyPolygon;
class FOPSimpleCompositePolygon;
class FOPLineInfo;
class FOPLineParam;
class FOXSplineGen;
class FOPSplineGeometry;
class FOPComplexGeometry;
class FOPointsArray;
class CFOPHandle;
class CFOPHandleList;
class CView;
class COleDateTime;
struct FOP_PortScale;

class MVX_API CFOPVisualProxy : public CObject
{
    DECLARE_DYNCREATE(CFOPVisualProxy)
public:
    // A renderer made while none is installed installs itself (without
    // Rebuild); destroying any renderer leaves none installed.
    CFOPVisualProxy();
    virtual ~CFOPVisualProxy();
    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // The current renderer, made and rebuilt on first use; never null.
    static CFOPVisualProxy* GetInstance();
    // Deletes the current renderer and installs a new, rebuilt object of
    // the class; FALSE for a null class, one not derived from this one
    // (nothing changes) or a failed creation (then none is installed).
    static BOOL ChangeVisualProxy(CRuntimeClass* pClass);
    static void DestroyInstance();
    // Loads msimg32 and UxTheme from the system folder and opens the theme
    // handles; does nothing the second time.
    void Rebuild();

    // [2] PrepareTransparent, PrepareTransX, PrepareGradient, IsGDIPlus, Create, AttachDC, ReleaseC, GetGDIPlus
    // Base renderer: the alpha values and the drawing mode are not used.
    virtual void PrepareTransparent(const BYTE& nAlpha);
    virtual void PrepareTransX(const BYTE& nAlpha);
    // Keeps a copy for the fills of the custom fill types.
    virtual void PrepareGradient(const FOPGradient& gradient);
    virtual BOOL IsGDIPlus();
    virtual void Create(const int& nMode);
    virtual void AttachDC(CDC* pDC);
    virtual void ReleaseC();
    virtual int GetGDIPlus();

    // [3] FillCloseBezier, FillPoly, FillPolyGradient, XFillPoly, XFillPolyGradient, FillPolyPolygon, FillBezier, FillCanShape, FillRect, FillRoundRect, FillEllipse, FillCircle, FillSimplePolygon, DrawMeterEllipseBorder, FillShadowCloseBezier, FillShadowPoly, FillShadowPolyPolygon, FillShadowBezier
    // The fills take the fill colour F, the pattern colour G, the fill type
    // (0 none, 1 and 2 solid, 3-41 patterns, 42-61 gradients, 62-91 fill
    // bitmaps, 92 and up custom presets) and the caller's brush, already
    // selected when not null. The outline uses the DC's current pen.
    virtual void FillCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                 UINT nType, CBrush* pBrush = nullptr);
    virtual void FillPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                          CBrush* pBrush = nullptr);
    // The described gradient inside the polygon; the colours are not used.
    virtual void FillPolyGradient(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                  const FOPGradient& gradient);
    virtual void XFillPoly(CDC* pDC, FOPFloat* points, int count, COLORREF crFill, COLORREF crPattern,
                           UINT nType, CBrush* pBrush = nullptr);
    virtual void XFillPolyGradient(CDC* pDC, FOPFloat* points, int count, COLORREF crFill, COLORREF crPattern,
                                   const FOPGradient& gradient);
    virtual BOOL FillPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds,
                                 COLORREF crFill, COLORREF crPattern, UINT nType, CBrush* pBrush = nullptr);
    virtual void FillBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                            CBrush* pBrush = nullptr);
    // The can body of 20 points; the top ellipse (points 0 to 12) is the
    // caller's.
    virtual void FillCanShape(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                              CBrush* pBrush = nullptr);
    virtual void FillRect(CDC* pDC, FOPRect rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                          CBrush* pBrush = nullptr);
    virtual void FillRoundRect(CDC* pDC, const FOPRect& rect, const FOPPoint& corner, COLORREF crFill,
                               COLORREF crPattern, UINT nType, CBrush* pBrush = nullptr);
    virtual void FillEllipse(CDC* pDC, const FOPRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                             CBrush* pBrush = nullptr);
    virtual BOOL FillCircle(CDC* pDC, const CRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                            CBrush* pBrush = nullptr);
    virtual void FillSimplePolygon(CDC* pDC, const FOPRect& bounds, const FOPSimplePolygon& poly, COLORREF crFill,
                                   COLORREF crPattern, UINT nType, CBrush* pBrush = nullptr);
    // Gradient types 2 (the ring of the given width) and 3 (inside).
    virtual BOOL DrawMeterEllipseBorder(CDC* pDC, const FOPRect& rect, const int& width, COLORREF crFill,
                                        COLORREF crPattern, int bDraw);
    // The shadow fills draw the figure moved by the offset; the caller's
    // points come back unchanged.
    virtual void FillShadowCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                       UINT nType, CPoint offset, CBrush* pBrush = nullptr);
    virtual void FillShadowPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                                CPoint offset, CBrush* pBrush = nullptr);
    virtual BOOL FillShadowPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds,
                                       COLORREF crFill, COLORREF crPattern, UINT nType, CPoint offset,
                                       CBrush* pBrush = nullptr);
    virtual void FillShadowBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                  UINT nType, CPoint offset, CBrush* pBrush = nullptr);

    // [4] DoDrawPolygon, XDoDrawPolygon, DoDrawArrowPolygon
    // The primitives draw with the DC's selected pen, brush, font and text
    // colour; the GDI forms stay GDI in every subclass, the Do forms are the
    // ones a subclass replaces.
    virtual void DoDrawPolygon(CDC* pDC, POINT* points, int nCount);
    // Rounded to whole units; a count of 0 or less draws nothing.
    virtual void XDoDrawPolygon(CDC* pDC, FOPFloat* points, int nCount);
    // The colour is the caller's to select.
    virtual void DoDrawArrowPolygon(CDC* pDC, POINT* points, int nCount, const DWORD& crColor);

    // [5] DoDrawRing
    // Outline of a ring sector width units thick, inside the rectangle;
    // angles in sixteenths of a degree. Pen and brush are the caller's.
    virtual void DoDrawRing(CDC* pDC, const CRect& rect, int nWidth, double fStart, double fSweep);

    // [6] ExtPolyDraw, ExtPolyDrawLine, DrawPolyPolygonBezier, FillNewPolyPolygon
    // Fill and outline of a path of PolyDraw points and types, by fill type
    // as the polygon fills; rcBounds is the rectangle of the gradient and
    // image fills. TRUE when a path was filled directly.
    virtual BOOL ExtPolyDraw(CDC* pDC, const CRect& rcBounds, DWORD count, POINT* points, BYTE* types, DWORD crFill,
                             DWORD crPattern, UINT nBrushType, CBrush* pBrush);
    virtual BOOL ExtPolyDrawLine(CDC* pDC, POINT* points, BYTE* types, int count, const int& bCloseLast);
    // Every figure closed; FALSE at once for no figures.
    virtual BOOL DrawPolyPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD nFigures, const DWORD* counts,
                                       const fopPointExt* const* figures, const BYTE* const* flags, DWORD crFill,
                                       DWORD crPattern, UINT nBrushType, CBrush* pBrush);
    // The first nFigures members, the empty ones left out.
    virtual BOOL FillNewPolyPolygon(CDC* pDC, const CRect& rcBounds, WORD nFigures,
                                    const FOPSimpleCompositePolygon& comp, DWORD crFill, DWORD crPattern,
                                    UINT nBrushType, CBrush* pBrush);

    // [7] S_FillPolygon, S_Ellipse, S_Rect, S_RoundRect, S_DrawCurve
    // Plain GDI with the selected pen and brush; colours and the no-fill
    // flag are for subclasses that build their own.
    virtual void S_FillPolygon(CDC* pDC, POINT* points, int nCount, const COLORREF& crColor, const int& bNoFill);
    virtual void S_Ellipse(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill);
    virtual void S_Rect(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill);
    virtual void S_RoundRect(CDC* pDC, const RECT* rect, CPoint ptCorner, const COLORREF& crColor, const int& bNoFill);
    // Points typed as path points: 0 start, 1 line, 3 bezier (7 read as 3),
    // 0x20 marker accepted, 0x80 closes the figure. A figure left open by
    // the next start is closed; the last one only with bClose.
    virtual void S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose);

    // [8] S_DrawCloseCurve
    virtual void S_DrawCloseCurve(CDC* pDC, POINT* points, BYTE* types, int count, const CRect& rcBounds,
                                  DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush);

    // [9] DoDrawExtCloseCurve, DoDrawExtTrackCurve, DoDrawExtTrackCurveCAD, GenSplinePoints
    // Smooth curves through the points: filled with FillPoly, or outlined.
    virtual void DoDrawExtCloseCurve(CDC* pDC, POINT* points, int nCount, const CRect& rcBounds, COLORREF crFill,
                                     COLORREF crPattern, UINT nFillType, CBrush* pBrush);
    virtual void DoDrawExtTrackCurve(CDC* pDC, POINT* points, int nCount);
    virtual void DoDrawExtTrackCurveCAD(CDC* pDC, POINT* points, int nCount);
    // The result is new[]-allocated; the caller deletes it with delete[].
    virtual void GenSplinePoints(POINT* points, int nCount, POINT*& pResult, int& nResultCount);

    // [10] fDrawPolyPolygon, fDrawPolyLine, fDrawPolygon
    // The figures lie one after another in points; each is closed before
    // the fill.
    virtual BOOL fDrawPolyPolygon(CDC* pDC, int nFigures, const int* counts, fopPointExt* points,
                                  const CRect& rcBounds, DWORD crFill, DWORD crPattern, UINT nBrushType,
                                  CBrush* pBrush);
    // A polygon with point flags as a curve, otherwise as a polyline.
    virtual void fDrawPolyLine(CDC* pDC, const FOPPolygon& poly);
    virtual void fDrawPolygon(CDC* pDC, const FOPPolygon& poly, const CRect& rcBounds, DWORD crFill,
                              DWORD crPattern, UINT nBrushType, CBrush* pBrush);

    // [11] S_FillPolygonTrack, S_EllipseTrack, S_DrawCurveTrack
    // Twins of the S_ forms that stay GDI where a subclass replaces those.
    virtual void S_FillPolygonTrack(CDC* pDC, POINT* points, int nCount, const COLORREF& crColor);
    virtual void S_EllipseTrack(CDC* pDC, const RECT* rect, const COLORREF& crColor);
    virtual void S_DrawCurveTrack(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose);

    // [12] DoDrawLine, XDoDrawLine
    // Axis-parallel lines (and single points) include their last pixel.
    virtual void DoDrawLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2);
    virtual void XDoDrawLine(CDC* pDC, const FOPFloat& pt1, const FOPFloat& pt2);

    // [13] DoDrawSplineSimple
    // 2000 line pieces from the first control point; the piece for t = 1 is
    // left out. A null or empty generator draws nothing.
    virtual void DoDrawSplineSimple(CDC* pDC, FOXSplineGen* pSpline);

    // [14] DrawArcLine
    // Circular arc as a polyline from ptFirst to ptLast, angles in radians,
    // with a step that follows the radius.
    virtual void DrawArcLine(CDC* pDC, const FOPPoint& ptCenter, double dRadius, double dStart, double dEnd,
                             const FOPPoint& ptFirst, const FOPPoint& ptLast, bool bClockwise);

    // [15] DoDrawLineSimple, GDILine, GDIRect, GDIEllipse, GDIPolygon
    virtual void DoDrawLineSimple(CDC* pDC, int x1, int y1, int x2, int y2);
    // The last pixel is left out, as GDI does.
    virtual void GDILine(CDC* pDC, const CPoint& from, const CPoint& to);
    virtual void GDIRect(CDC* pDC, RECT* rect);
    virtual void GDIEllipse(CDC* pDC, RECT* rect);
    virtual void GDIPolygon(CDC* pDC, POINT* points, int nCount);

    // [16] XGDIPolygon
    virtual void XGDIPolygon(CDC* pDC, FOPFloat* points, int count, const COLORREF& colour);

    // [17] GDIPolyline, GDITrackPolyline, GDITrackPolyline2, GDIPolyBezier, GDIFillRect, GDIPie, GDIText, GDI3dRect, GDITextOut
    virtual void GDIPolyline(CDC* pDC, POINT* points, int nCount);
    // Tracking outlines, with the caller's raster operation and pen; bClose
    // adds the line from the last point back to the first.
    virtual void GDITrackPolyline(CDC* pDC, POINT* points, int nCount, const int& bClose);
    virtual void GDITrackPolyline2(CDC* pDC, CArray<CPoint, CPoint>* pPoints, const int& bClose);
    // In simple-drawing mode the curve goes out flattened, as a polyline.
    virtual void GDIPolyBezier(CDC* pDC, POINT* points, int nCount);
    // A null brush paints nothing.
    virtual void GDIFillRect(CDC* pDC, RECT* rect, CBrush* pBrush);
    // In simple-drawing mode the pie goes out as a polygon.
    virtual void GDIPie(CDC* pDC, RECT* rect, const FOPPoint& ptStart, const FOPPoint& ptEnd);
    // Draws the whole string with DrawText.
    virtual void GDIText(CDC* pDC, const CString& strText, RECT* rect, const UINT& nFormat);
    virtual void GDI3dRect(CDC* pDC, RECT* rect, const DWORD& crTopLeft, const DWORD& crBottomRight);
    virtual void GDITextOut(CDC* pDC, const int& x, const int& y, const CString& strText);

    // [18] GDIPath
    // Records the curve polygon as the current path of pDC (alternate fill),
    // the figure closed when the last point is the first.
    virtual void GDIPath(const FOPSimplePolygon& poly, CDC* pDC);

    // [19] GDIRichText, GDIPrintRotateRichText, DoRichTextHelper
    // RTF through the control's own formatter; rectangles of the control's
    // format range in twips. Modes: 0 draws, 1 formats only, 2 formats and
    // sets *pbOverflow, others only load the text. GDIRichText records into
    // an enhanced metafile and plays it at nZoom percent into rcOutput,
    // whose right and bottom it sets; GDIPrintRotateRichText turns that
    // image by nAngle degrees and puts it into rect with SRCINVERT.
    virtual void GDIRichText(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat, CRect& rcOutput,
                             long nZoom, int nMode, bool* pbOverflow);
    virtual void GDIPrintRotateRichText(CDC* pDC, CRichEditCtrl* pCtrl, CRect& rect, CString& strRtf,
                                        CRect& rcOutput, long nZoom, int nAngle, int nMode, bool* pbOverflow);
    virtual void DoRichTextHelper(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat, CRect& rcPage,
                                  int nMode, bool* pbOverflow);

    // [20] DoDrawCircleSimple, DoDrawRectSimple, DoDrawMarker, DoDrawBezierLine, DoDrawArcLine, XDoDrawArcLine
    // Outline only.
    virtual void DoDrawCircleSimple(CDC* pDC, int x, int y, int r);
    // Four lines; the brush is not used.
    virtual void DoDrawRectSimple(CDC* pDC, int left, int top, int right, int bottom);
    // Marker centred at (x, y) with half extent nSize: 0 plus, 1 star,
    // 2 and 5 circle, 3 filled triangle, 4 diagonal cross, 6 triangle,
    // 7 and 8 square, 9 filled diamond, 10 diamond; others draw nothing.
    virtual void DoDrawMarker(CDC* pDC, int x, int y, int nType, int nSize);
    // With a transparent background for the duration.
    virtual void DoDrawBezierLine(CDC* pDC, POINT* points, int nCount);
    // In the DC's arc direction; in simple-drawing mode as a polyline.
    virtual void DoDrawArcLine(CDC* pDC, const CRect& rect, const CPoint& ptStart, const CPoint& ptEnd);
    virtual void XDoDrawArcLine(CDC* pDC, const CRect& rect, const FOPFloat& ptStart, const FOPFloat& ptEnd);

    // [21] DrawSimplePolyline
    // Nothing for a null polygon.
    virtual void DrawSimplePolyline(CDC* pDC, FOPSimplePolygon* poly);

    // [22] DoDrawPolyLine, DoDrawArrowLine, DoDrawArrowAngleArcLine
    virtual void DoDrawPolyLine(CDC* pDC, POINT* points, int nCount);
    virtual void DoDrawArrowLine(CDC* pDC, const CPoint& from, const CPoint& to);
    // Moves to pt1 and draws the circle about ptCenter, hollow unless
    // bFilled; angles and colour are for subclasses.
    virtual void DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& pt1, const CPoint& ptCenter, const int& nRadius,
                                         const float& fStartAngle, const float& fSweepAngle, const DWORD& crColor,
                                         const int& bFilled);

    // [23] DoDrawArc, DoDrawArcNew, DoDrawArcNew2, DoDrawArcNew3, DoDrawRoundLine
    // Arc of the ellipse of the box centre +- half the size, angles in
    // degrees, in the DC's arc direction.
    virtual void DoDrawArc(CDC* pDC, CPoint* ptCenter, double dWidth, double dHeight, double dStart, double dEnd);
    // The arc from p1 to p2 through p3; a straight line from p1 to p2 when
    // the three lie on one line.
    virtual void DoDrawArcNew(CDC* pDC, CPoint* p1, CPoint* p2, CPoint* p3);
    // Leaves the DC's arc direction as bClockwise asks.
    virtual void DoDrawArcNew2(CDC* pDC, FOPPoint ptCenter, double dRadiusX, double dRadiusY, double dStart,
                               double dEnd, int bClockwise);
    // Elliptic arc between two end points in the manner of an SVG arc.
    virtual void DoDrawArcNew3(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPSize szRadius, int nFlag1,
                               int nFlag2);
    // Polyline with arcs inside its corners; fewer than two points draw
    // nothing.
    virtual void DoDrawRoundLine(CDC* pDC, CPoint* points, int nCount, double dRadius);

    // [24] DrawArcWith3Points, DrawArcWith3Points2, DrawPieWith3Points
    // The arc of the circle through A, B and C: the first from A to B
    // through C, the second the other way round. bMove: GDI forms that also
    // move the current position to the arc's start.
    virtual void DrawArcWith3Points(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, const int& bMove);
    virtual void DrawArcWith3Points2(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, const int& bMove);
    // With bMove the DC's pen and brush, otherwise the fill given.
    virtual void DrawPieWith3Points(CDC* pDC, FOPPoint* ptA, FOPPoint* ptB, FOPPoint* ptC, COLORREF crFill,
                                    COLORREF crPattern, UINT nFillType, CBrush* pBrush, const int& bMove);

    // [25] DrawNewPolyLineBezier
    // An open curve of the flagged points.
    virtual BOOL DrawNewPolyLineBezier(CDC* pDC, DWORD count, const fopPointExt* points, const BYTE* flags);

    // [26] DrawEllipse, SVG_DrawEllipse, DrawTrackEllipse
    // Arc of the ellipse turned by dRotation about its centre, sampled every
    // 0.01 radian; all angles in radians.
    virtual void DrawEllipse(CDC* pDC, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY, double dRotation,
                             double dStart, double dEnd, bool bClockwise);
    virtual void SVG_DrawEllipse(CString& strOut, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY,
                                 double dRotation, double dStart, double dEnd, bool bClockwise, DWORD crLine,
                                 DWORD crFill, int nWidth);
    virtual void DrawTrackEllipse(CDC* pDC, const FOPPoint& ptCenter, double dRadiusX, double dRadiusY,
                                  double dRotation, double dStart, double dEnd, bool bClockwise);

    // [27] DrawSimplePolyLine, FillNewPolygonBezier
    virtual BOOL DrawSimplePolyLine(CDC* pDC, FOPSimplePolygon* poly);
    // The flagged figure closed and filled as ExtPolyDraw fills.
    virtual BOOL FillNewPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD count, const fopPointExt* points,
                                      const BYTE* flags, DWORD crFill, DWORD crPattern, UINT nBrushType,
                                      CBrush* pBrush);

    // [28] FillGradientWithType
    // The drawing helper's gradient of the type, over no region.
    virtual void FillGradientWithType(CDC* pDC, CRect rcFill, COLORREF crStart, COLORREF crEnd, int nType);

    // [29] DoDrawTabOrder, DoDrawTrackCustom, DoDrawSimpleTrackCustom
    // The badge: the rectangle filled in the colour, the text centred.
    virtual void DoDrawTabOrder(CDC* pDC, const CRect& rect, const DWORD& crColor, CString strText);
    // Closed polyline.
    virtual void DoDrawTrackCustom(CDC* pDC, POINT* points, int nCount);
    // The bounding rectangle of the points.
    virtual void DoDrawSimpleTrackCustom(CDC* pDC, POINT* points, int nCount, const int& nType, const UINT& nFlags);

    // [30] DoDrawCustomPort
    // Hook for a custom port; the base renderer draws nothing.
    virtual void DoDrawCustomPort(CDC* pDC, const CPoint& ptCenter, const int& nHalfWidth, const int& nHalfHeight,
                                  COLORREF crLine, COLORREF crFill, int nType, int nSize);

    // [31] DoDrawCustomTrackPort
    // Hooks for a subclass; the base renderer draws nothing, leaves names,
    // states and images unchanged and answers FALSE, null or (0, 0).
    virtual void DoDrawCustomTrackPort(CDC* pDC, const CPoint& ptCenter, const int& nHalfWidth, const int& nHalfHeight);

    // [32] DoDrawPolyPolygon
    // GDI PolyPolygon with the selected pen and brush.
    virtual void DoDrawPolyPolygon(CDC* pDC, POINT* points, int* counts, int nPolygons);

    // [33] DoResignPageName, DoResignArrowTipName, DoResignColorTipName, DoResignLineTypeTipName, DoResignLineWidthTipName, DoResignShadowTipName, DoResignFillCellTipName, DoResignGradientCellTipName, DoResignTextureCellTipName, DoExeBtnHelp
    virtual void DoResignPageName(int nIndex, CString& strName);
    virtual void DoResignArrowTipName(int nIndex, CString& strName);
    virtual void DoResignColorTipName(int nIndex, CString& strName);
    virtual void DoResignLineTypeTipName(int nIndex, CString& strName);
    virtual void DoResignLineWidthTipName(int nIndex, CString& strName);
    virtual void DoResignShadowTipName(int nIndex, CString& strName);
    virtual void DoResignFillCellTipName(int nIndex, CString& strName);
    virtual void DoResignGradientCellTipName(int nIndex, CString& strName);
    virtual void DoResignTextureCellTipName(int nIndex, CString& strName);
    virtual void DoExeBtnHelp(UINT nID);

    // [34] GenerateDimText, CorrectDateFormat, GetDateFormatA
    // The dimension text of a length in pixels: string 29372 ("%u Pixels").
    virtual CString GenerateDimText(int nValue);
    // Day/month/year with two-digit day and month; an invalid date leaves
    // strOut as it was, the zero date gives the empty text.
    virtual void CorrectDateFormat(CString& strOut, const COleDateTime& date);
    // The input mask of date fields.
    virtual void GetDateFormatA(CString& strMask);

    // [35] GetDefaultState, DoCustomMenuImageId
    virtual void GetDefaultState(CString& strText, const CString& strState, int nShapeType);
    virtual void DoCustomMenuImageId(int& nImage, const int& nCommand);

    // [36] GetLinkSpaceToBorder
    virtual void GetLinkSpaceToBorder(int& nSpace);

    // [37] UpdateLineData
    // Rebuilds the dash pattern that the wide and dashed lines drawn from
    // now on use (m_pDashArray), from the description's dots and dashes.
    virtual void UpdateLineData(FOPLineInfo& info);

    // [38] DoDrawPipeLine
    // Polylines over one another, from the outer colour at the edge to the
    // inner colour along the centre, under a border when nBorderWidth > 0.
    virtual void DoDrawPipeLine(CDC* pDC, POINT* points, int nCount, const int& nBorderWidth, int nHalfWidth,
                                const COLORREF& crBorder, COLORREF crInner, COLORREF crOuter);

    // [39] DoPageSetupHelp, GetBestIntersectPoint
    virtual void DoPageSetupHelp(UINT nID);
    virtual BOOL GetBestIntersectPoint(const CPoint& ptStart, const CPoint& ptEnd, CPoint& ptResult,
                                       CArray<CPoint, CPoint>* pPoints);

    // [40] GenNearPoint
    // Hook for a subclass: a point proposed near the polyline; (0, 0) here.
    virtual CPoint GenNearPoint(POINT* points, int nCount, const int& nIndex, double dTolerance, const CPoint* pt);

    // [41] CorrectTwoRects
    virtual BOOL CorrectTwoRects(const CRect& rc1, const CRect& rc2);

    // [42] Imp_DrawPolygonLine, FOP_DrawLine, FOP_DrawPolygon, FOP_DrawPolyLine, FOPPolygon, FOP_DrawRectangle, FOP_DrawRounRect, FOP_DrawArc, FOP_DrawBezierLine, FOP_DrawSimplePolyLine, FOP_DrawSimplePolyPolyLine, FOP_DrawPolyPolyLine
    // Each builds its polygon and draws it through DoDrawPolygonLine, which
    // picks by the line width: 0 a plain polyline in the DC's pen, below 0
    // a thin line cut into the dash pattern, above 0 filled dash quads with
    // mitred joins in the line colour.
    virtual void Imp_DrawPolygonLine(CDC* pDC, const FOPPolygon& poly, FOPLineInfo& info, int bClosed);
    virtual void FOP_DrawLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPLineInfo& info);
    virtual void FOP_DrawPolygon(CDC* pDC, POINT* points, int count, FOPLineInfo& info);
    virtual void FOP_DrawPolyLine(CDC* pDC, POINT* points, int count, FOPLineInfo& info, const int& bClosed);
    virtual void FOP_DrawPolyLine(CDC* pDC, const FOPPolygon& poly, FOPLineInfo& info, const int& bClosed);
    virtual void FOP_DrawRectangle(CDC* pDC, const FOPRect& rect, FOPLineInfo& info, const int& bClosed);
    virtual void FOP_DrawRounRect(CDC* pDC, const FOPRect& rect, DWORD rx, DWORD ry, FOPLineInfo& info,
                                  const int& bClosed);
    // nKind 1 arc, 2 pie, 3 chord.
    virtual void FOP_DrawArc(CDC* pDC, const FOPRect& rect, const FOPPoint& ptStart, const FOPPoint& ptEnd,
                             FOPLineInfo& info, const UINT& nKind, const int& bClosed);
    // A chain of cubics: start, then control, control, end per piece.
    virtual void FOP_DrawBezierLine(CDC* pDC, POINT* points, int count, FOPLineInfo& info, const int& bClosed);
    virtual void FOP_DrawSimplePolyLine(CDC* pDC, const FOPSimplePolygon& poly, FOPLineInfo& info,
                                        const int& bClosed);
    // Every member closed.
    virtual void FOP_DrawSimplePolyPolyLine(CDC* pDC, const FOPSimpleCompositePolygon& comp, FOPLineInfo& info);
    virtual void FOP_DrawPolyPolyLine(CDC* pDC, const FOPPolyPolygon& polys, FOPLineInfo& info);

    // [43] DoDrawTrackArc, DoDrawTrackRoundLine
    // Tracking forms: GDI directly.
    virtual void DoDrawTrackArc(CDC* pDC, CPoint* ptCenter, double dWidth, double dHeight, double dStart,
                                double dEnd);
    // Every corner gets its arc, however short its segments.
    virtual void DoDrawTrackRoundLine(CDC* pDC, CPoint* points, int nCount, double dRadius);

    // [44] ConvertNumberToCurrency, TakeUnitStr, TakeDetailUnitStr
    // Thousands separators in the integer part and the symbol after a
    // leading minus: '$' and "-1234.5" give "-$1,234.5".
    virtual CString ConvertNumberToCurrency(char chSymbol, const CString& strNumber);
    // The short and the long text of the unit; empty for an unknown unit.
    virtual void TakeUnitStr(const FieldUnit& unit, CString& strUnit);
    virtual void TakeDetailUnitStr(const FieldUnit& unit, CString& strUnit);

    // [45] DoDrawTextOutX, DoDrawTextOut
    // Writes the whole string at the point with the DC's font, colour and
    // text alignment.
    virtual void DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text);
    // The first nCount characters, or all of them for nCount <= 0; in
    // simple-drawing mode through ExtTextOut.
    virtual void DoDrawTextOut(CDC* pDC, const CPoint& pt, const CString& strText, const int& nCount);

    // [46] GenerateDefaultPorts, TakeAngleStr, GetBitmap, GetTempBitmap
    // The default ports of a new shape of the type (empty when either port
    // option of gfxData is set).
    virtual void GenerateDefaultPorts(CArray<FOP_PortScale, FOP_PortScale>* pPorts, const int& nShapeType);
    virtual void TakeAngleStr(long nAngle, CString& strAngle) const;
    // The preview bitmap of a template file into bmp; FALSE only for an
    // empty path (a file that cannot be opened leaves bmp as it was).
    virtual BOOL GetBitmap(const CString& strPath, CFOBitmap& bmp, int nUnused1, int nUnused2, DWORD dwUnused);
    // As GetBitmap, and the template's description into strText.
    virtual BOOL GetTempBitmap(const CString& strPath, CFOBitmap& bmp, int nUnused1, int nUnused2,
                               CString& strText, DWORD dwUnused);

    // [47] DoDrawBitmap
    // Draws the source rectangle of the bitmap into dest; the last three
    // arguments serve subclasses.
    virtual void DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                              const int& nSrcWidth, const int& nSrcHeight, const int& bTransparent,
                              const COLORREF& crTransparent, const int& nAngle);

    // [48] FillBitmapWithType
    // Fill bitmap number nBitmap (0 to 29) over the rectangle, in device
    // units unless printing, inside clip when given.
    virtual void FillBitmapWithType(CDC* pDC, CRect rect, int bTile, UINT nBitmap, CRgn* clip);

    // [49] FillCustomWithType
    // Custom fill preset nPreset over the rectangle (the int is not used).
    // bDevice works in device units and applies clip.
    virtual void FillCustomWithType(CDC* pDC, CRect rect, int nUnused, UINT nPreset, const COLORREF& crFirst,
                                    const COLORREF& crSecond, const int& bDevice, CRgn* clip,
                                    FOPGradient* pGradient);

    // [50] GetHandle, GetNormalSpotLocation, GetVisioNormalSpotLocation
    // Frame handle 0 to 7 of the rectangle, clockwise from the top-left
    // corner; null for any other index. The caller owns it.
    virtual CFOPHandle* GetHandle(int nIndex, const CRect& rect) const;
    // The sizing handles of the rectangle: corners only, or the edge
    // centres a shape without width (height) can still use.
    virtual void GetNormalSpotLocation(CFOPHandleList& list, const CRect& rect, const int& nUnused,
                                       const int& bNoWidth, const int& bNoHeight);
    // The frame handles of a rotated shape given by its eight frame points
    // (top-left clockwise); nothing unless gfxData's sizing handles are on.
    virtual void GetVisioNormalSpotLocation(CFOPHandleList& list, const FOPPoint* points, const int& nUnused,
                                            const int& bMirrored, const int& nAngle, const int& bNoWidth,
                                            const int& bNoHeight, const int& bEdgeOnly1, const int& bEdgeOnly2);

    // [51] DoGenAddiToolTips
    // The menu and tip text of an extra command button of the canvas;
    // "&Other..." for an id it does not know.
    virtual void DoGenAddiToolTips(CString& strText, const UINT& nCmdId);

    // [52] DoDrawAddiWithType
    // The icon of an additional button of the type at the rectangle's
    // top-left corner; nothing when the icon is missing.
    virtual void DoDrawAddiWithType(CDC* pDC, const CRect& rect, const UINT& nType);

    // [53] BuildTrackPen
    // A solid pen in the selection colour; the caller deletes it.
    virtual CPen* BuildTrackPen(const int& nWidth);

    // [54] DoDrawTableCell
    virtual void DoDrawTableCell(CDC* pDC, const CRect& rcCell, const int& nRow, const int& nCol);

    // [55] DrawBitmap
    // Stretches (0, 0, nSrcWidth, nSrcHeight) of the bitmap onto the size of
    // rect at the device origin.
    virtual void DrawBitmap(CDC* pDC, CBitmap& bitmap, const CRect& rect, int nSrcWidth, int nSrcHeight);

    // [56] DoDrawToolBoxGipper, DoDrawToolBoxTitleBar, DoDrawToolBoxBack, DoDrawToolBarFace, DoDrawToolBarButtonFace, DoDrawControlBarTitle, DoDrawCheckStyle, GenLabelPosition
    // The library's own bar parts, after gfxData's XP-style and gradient-bar
    // options and theme colours. The title bar and background colours are
    // for subclasses; these ignore them.
    virtual void DoDrawToolBoxGipper(CDC* pDC, const CRect& rect);
    virtual void DoDrawToolBoxTitleBar(CDC& dc, const CRect& rect, const int& nState, const COLORREF& cr1,
                                       const COLORREF& cr2);
    virtual void DoDrawToolBoxBack(CDC* pDC, const CRect& rect, const COLORREF& cr1, const COLORREF& cr2);
    virtual void DoDrawToolBarFace(CDC* pDC, const CRect& rect, const int& bBar);
    virtual void DoDrawToolBarButtonFace(CDC* pDC, const CRect& rect, const int& nState);
    virtual void DoDrawControlBarTitle(CDC* pDC, const CRect& rect, const int& nState);
    // Marks 0 to 5 (tick, thin cross, thick cross, dot, green ball, green
    // square); any other style a two-stroke cross. Lines use the DC's pen.
    virtual void DoDrawCheckStyle(CDC* pDC, const CRect& rect, const int& nStyle);
    // The label rectangle for the position 0 centre, 1 top, 2 bottom (and
    // any unknown value), 3 left, 4 right.
    virtual CRect GenLabelPosition(const int& nType, const CRect& rcShape, const int& nPosition,
                                   const CSize& szLabel);

    // [57] DoDrawCustomSignMark, DoInitDefaultProp
    virtual void DoDrawCustomSignMark(CDC* pDC, const CRect& rcMark, const int& nType, const int& bVert);
    virtual void DoInitDefaultProp(CArray<FOP_CUST_PROP, FOP_CUST_PROP>& arProps);

    // [58] DoDrawPortIndexLabel
    // The index in red at the point, through GDITextOut.
    virtual void DoDrawPortIndexLabel(CDC* pDC, const CPoint& pt, const int& nIndex, const int& n1, const int& n2);

    // [59] DoInitDefaultPropDescription
    // Appends one record per shape property id, in the order the property
    // dialogs list them; the caller empties the array.
    virtual void DoInitDefaultPropDescription(CArray<FOP_PROP_DESC, const FOP_PROP_DESC&>& descs);

    // [60] GetCurrentState
    virtual void GetCurrentState(CString& strText, const CString& strState);

    // [61] GenerateLineStyle
    // Dash pattern of a user-defined pen style: 10, 5, 20 times the width.
    // The pattern has room for at least 3 entries.
    virtual void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);

    // [62] FillHighBarShape
    // Fills the rectangle with the colour; the style is not used.
    virtual void FillHighBarShape(CDC* pDC, const FOPRect& rect, const int& nStyle, const COLORREF& crColor);

    // [63] GenScalePosition
    // The meter rectangle of a circular gauge: 30 units in on every side.
    virtual FOPRect GenScalePosition(const int& nUnused, const FOPRect& rect);

    // [64] DrawBorder
    // Four bands of the width inside the rectangle.
    virtual void DrawBorder(CDC* pDC, const FOPRect& rect, int nWidth, const DWORD& colour);

    // [65] DoCloneShape
    virtual void DoCloneShape(CFODrawShape* pShape, const int& nShapeId, const CString& strName,
                              const CString& strKey1, const CString& strKey2);

    // [66] DoDisconnectData
    // Deletes the shape's item data; a subclass may keep it alive.
    virtual void DoDisconnectData(CFODrawShape* pShape);

    // [67] DisableAuto
    virtual BOOL DisableAuto(CFODrawShape* pLink);

    // [68] ExtSVGOut
    // Extra attribute text for the shape's SVG element; empty adds nothing.
    virtual CString ExtSVGOut(CFODrawShape* pShape);

    // [69] DoGenPathShape, IsShapeSupportAround, HandleOwnPortStart, DoGenerateNearestLinkPointStart, HandleOwnPortEnd, DoGenerateNearestLinkPointEnd
    virtual CFODrawShape* DoGenPathShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int nCount);
    virtual BOOL IsShapeSupportAround(const UINT& nShapeType);
    virtual BOOL HandleOwnPortStart(CFOPortShape* pPort);
    virtual CPoint DoGenerateNearestLinkPointStart(CFOPortShape* pPort);
    virtual BOOL HandleOwnPortEnd(CFOPortShape* pPort);
    virtual CPoint DoGenerateNearestLinkPointEnd(CFOPortShape* pPort);

    // [70] DrawTextA
    // Draws the whole string with DrawText.
    virtual void DrawTextA(CDC* pDC, const CString& strText, CRect rect, UINT nFormat);

    // [71] OnDrawBarBorder
    // Outer bands in the colour, inner bands (corners open) half-way to the
    // button highlight; rcWidths holds the width of each side.
    virtual void OnDrawBarBorder(CDC* pDC, const CRect& rect, COLORREF crColor, const CRect& rcWidths);

    // [72] DoDrawWidthLine, GenPolygonsHelper, DoGenPipePolgon, GenDrawPolygon, DoDrawPolygonLine, DoDrawMiniLine
    // One wide segment with its dashes; next is the point after p2 (null at
    // an open end), for the mitre there.
    virtual void DoDrawWidthLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, const FOPPoint* next,
                                 FOPLineParam& param, FOPLineInfo& info);
    // DoDrawWidthLine that collects each drawn quad instead of drawing it.
    virtual void GenPolygonsHelper(CArray<FOPPolygon, FOPPolygon>& out, const FOPPoint& p1, const FOPPoint& p2,
                                   const FOPPoint* next, FOPLineParam& param, FOPLineInfo& info);
    // The quads of the whole line, whatever the sign of its width.
    virtual void DoGenPipePolgon(CArray<FOPPolygon, FOPPolygon>& out, const FOPPolygon& poly, int bClosed,
                                 FOPLineInfo& info);
    // One outline round the quads of the open line, with the line-end
    // shapes (three points each, or null; (-1, -1) first for none) let in.
    virtual void GenDrawPolygon(CPoint* ptStartEnd, CPoint* ptEndEnd, FOPPolygon& out, const FOPPolygon& line,
                                FOPLineInfo& info);
    virtual void DoDrawPolygonLine(CDC* pDC, const FOPPolygon& poly, int bClosed, FOPLineInfo& info);
    // One thin segment cut into the dash pattern, with DoDrawLine.
    virtual void DoDrawMiniLine(CDC* pDC, const FOPPoint& p1, const FOPPoint& p2, FOPLineParam& param);

    // [73] DoDrawSpline, DoDrawComplexGeometry, DoFillComplexGeometry, DoFillComplexGeometry2, DoFillSpline
    // The spline's points as a cubic chain; fewer than 4 draw nothing. A
    // closed spline whose last point is not exactly its first gets a line
    // back to it.
    virtual void DoDrawSpline(CDC* pDC, const FOPSplineGeometry& spline);
    // Segment by segment; an arc with a zero radius ends the walk (the
    // closing line of a closed geometry is still drawn).
    virtual void DoDrawComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry);
    // The flattened outline through FillPoly.
    virtual void DoFillComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry, COLORREF crFill,
                                       COLORREF crPattern, UINT nBrushType, CBrush* pBrush);
    // The region's box filled by brush type with the region as clip; pattern
    // types use the DC's brush on screen and pBrush through a bitmap when
    // printing. Nothing for a geometry without a region.
    virtual void DoFillComplexGeometry2(CDC* pDC, FOPComplexGeometry& geometry, COLORREF crFill,
                                        COLORREF crPattern, UINT nBrushType, CBrush* pBrush);
    // The closed cubic chain through FillCloseBezier; fewer than 4 points
    // fill nothing.
    virtual void DoFillSpline(CDC* pDC, const FOPSplineGeometry& spline, COLORREF crFill, COLORREF crPattern,
                              UINT nBrushType, CBrush* pBrush);

    // [74] DoDrawPie, DoDrawDoughnut, DoFillPie, DoFillDoughnut
    // Sectors of the ellipse from start to end degrees (counter-clockwise,
    // y up), the hole's radii a fraction of the ellipse's, the whole sector
    // moved by dExplode along its bisector. A full turn is the plain ellipse
    // with the DC's pen and brush.
    virtual void DoDrawPie(CDC* pDC, const FOPEllipse& ellipse, double dStart, double dEnd, double dExplode);
    virtual void DoDrawDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dStart, double dEnd,
                                double dExplode);
    virtual void DoFillPie(CDC* pDC, const FOPEllipse& ellipse, double dStart, double dEnd, COLORREF crFill,
                           COLORREF crPattern, UINT nBrushType, CBrush* pBrush, double dExplode);
    virtual void DoFillDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dStart, double dEnd,
                                COLORREF crFill, COLORREF crPattern, UINT nBrushType, CBrush* pBrush,
                                double dExplode);

    // [75] XDrawPolygon, XFillPolygon
    // Edge by edge with DoDrawLine, the last edge back to the first point;
    // fewer than 3 points draw nothing.
    virtual void XDrawPolygon(CDC* pDC, const FOPointsArray& points);
    // Through FillPoly; no points fill nothing.
    virtual void XFillPolygon(CDC* pDC, const FOPointsArray& points, COLORREF crFill, COLORREF crPattern,
                              UINT nBrushType, CBrush* pBrush);

    // [76] DoDraw3DPie, DoDraw3DDoughnut, DoFill3DPie, DoFill3DDoughnut
    // The sectors as solids dDepth units thick seen from the front; nFaces
    // picks the faces: 1 top, 2 and 4 outer wall, 8 start cut, 16 end cut,
    // 32 inner wall. Depth 1.5 or less gives the flat form.
    virtual void DoDraw3DPie(CDC* pDC, const FOPEllipse& ellipse, double dDepth, double dStart, double dEnd,
                             double dExplode, int nFaces);
    virtual void DoDraw3DDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dDepth, double dStart,
                                  double dEnd, double dExplode, int nFaces);
    virtual void DoFill3DPie(CDC* pDC, const FOPEllipse& ellipse, double dDepth, double dStart, double dEnd,
                             COLORREF crFill, COLORREF crPattern, UINT nBrushType, CBrush* pBrush, double dExplode,
                             int nFaces);
    virtual void DoFill3DDoughnut(CDC* pDC, const FOPEllipse& ellipse, double dHole, double dDepth, double dStart,
                                  double dEnd, COLORREF crFill, COLORREF crPattern, UINT nBrushType, CBrush* pBrush,
                                  double dExplode, int nFaces);

    // [77] GetActView
    virtual CView* GetActView();

    // [78] FillWithBitmap
    // Tiles (or stretches) fill bitmap number nBitmap, 0 to 29, over the rectangle.
    virtual BOOL FillWithBitmap(CDC* pDC, CRect rect, int bTile, UINT nBitmap);

    // [79] GetVxClipboardFormatNew, GetVxClipboardTableCell, GetVxClipboardSdrTableCell
    // The clipboard formats registered at module load.
    virtual WORD GetVxClipboardFormatNew() const;
    virtual WORD GetVxClipboardTableCell() const;
    virtual WORD GetVxClipboardSdrTableCell() const;

    // [80] CoolExTextOut, DoExtTextOut
    // Style 0 DoDrawTextOut, 1 DoExtTextOut, 2 drop shadow, 3 relief toward
    // the lower right, 4 toward the upper left, in crEffect; others draw
    // nothing. Styles 2 to 4 write the first nCount characters.
    virtual void CoolExTextOut(CDC* pDC, CRect rect, UINT nOptions, CRect rcClip, LPCSTR lpszText, UINT nCount,
                               int nStyle, const COLORREF& crEffect);
    // Writes the whole zero-terminated text at (x, y), a blank for an empty
    // one; options, rectangle, count and spacing serve subclasses.
    virtual void DoExtTextOut(CDC* pDC, int x, int y, UINT nOptions, CRect rect, LPCSTR lpszText, UINT nCount,
                              int* pSpacing);

    // [81] FillGradRing
    // Rings of pixels from the edge inward, coloured from crFrom at nStart
    // degrees to crTo opposite and back; 0xFFFFFFFF for no edge or no fill
    // colour. FALSE for a rectangle 4 units or less wide or high.
    virtual BOOL FillGradRing(CDC* pDC, const FOPRect& rect, const DWORD& crFrom, const DWORD& crTo,
                              const DWORD& crEdge, int nStart, int nRings, const DWORD& crFill);

    // Non-virtual: theme wrappers
    // Each looks its UxTheme entry up at every call: null, FALSE or 0 when
    // UxTheme or the entry is missing. Texts go from the ANSI code page to
    // UTF-16; a failed allocation throws COleException(E_OUTOFMEMORY).
    BOOL IsUxThemeLoaded();
    HANDLE GetWindowTheme(HWND hWnd);
    HANDLE OpenThemeData(HWND hWnd, LPCSTR lpszClassList);
    BOOL DrawThemeBackground(HANDLE hTheme, HDC hDC, int nPartId, int nStateId, const RECT* pRect,
                             const RECT* pClipRect);
    // nCount -1: the text up to its terminating zero.
    BOOL DrawThemeText(HANDLE hTheme, HDC hDC, int nPartId, int nStateId, LPCSTR lpszText, int nCount,
                       DWORD dwTextFlags, DWORD dwTextFlags2, const RECT* pRect);
    DWORD GetThemeSysColor(HANDLE hTheme, int nColorId);

    // Non-virtual: gradient fills
    // Whether msimg32's GradientFill may draw on the DC: loaded, not a
    // right-to-left DC on the 9x platform, no reversed-axis pass.
    BOOL IsGradientOK(CDC* pDC);
    // Each gradient normalises the rectangle, draws nothing when it is
    // empty, fills solid for equal colours and otherwise uses GradientFill
    // or the drawing helper's band fill. vertical: cA at the top to cB at
    // the bottom; else cB at the left to cA at the right.
    void GradientFillXExt(CDC* pDC, const RECT* rect, COLORREF cA, COLORREF cB, int vertical);
    // Angle in degrees; c1 where the direction starts.
    void FillAngleGradient(CDC* pDC, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    void FillAngleGradientExt(CDC* pDC, CRect rect, COLORREF c1, COLORREF c2, int angle);
    // Types 1 to 4 put c1 at a corner (top left, top right, bottom right,
    // bottom left), 5 at the centre.
    void FillVertorGradientExt(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type);
    BOOL IsTransparentBltOK(CDC* pDC);
    BOOL GradientFillX(HDC hDC, PTRIVERTEX vertices, ULONG nVertices, PVOID mesh, ULONG nMesh, ULONG mode);
    // One rectangle mesh from (left, top) in start to (right, bottom) in
    // end; FALSE without msimg32.
    BOOL GradientFill(CDC* pDC, const RECT* rect, COLORREF start, COLORREF end, DWORD mode);
    void GradientFillFast(CDC* pDC, const RECT* rect, COLORREF start, COLORREF end, int bHorizontal);
    BOOL FourPointGradientFill(CDC* pDC, const RECT* rect, COLORREF topLeft, COLORREF topRight,
                               COLORREF bottomLeft, COLORREF bottomRight);
    void FillVertorGradient(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type);
    // Triangle fan around (x, y); FALSE for a radius below 1 or equal colours.
    BOOL FillRadialGradient(CDC* pDC, int x, int y, int radius, COLORREF centre, COLORREF rim, int segments);
    // Triangle presets of the custom fills (see FillCustomWithType).
    void FillTwoPartGradient(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    void FillTwoPartGradient2(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    void FillThreePartGradient(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    void FillThreePartGradient2(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    void FillThreePartGradient3(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    void FillThreePartGradient4(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b);
    // Source rectangle (sx, sy, w, h) onto (x, y, dw, dh) without the pixels
    // of the transparent colour; dw or dh -1 takes the source's.
    void TransparentBlt(CDC* pDest, int x, int y, int w, int h, CDC* pSrc, int sx, int sy, COLORREF transparent,
                        int dw = -1, int dh = -1);

protected:
    bool RectGradient(HDC hDC, const RECT& rect, COLORREF start, COLORREF end, int bVertical, BYTE startAlpha,
                      BYTE endAlpha);
    // Angle in radians.
    bool AngularGradient(HDC hDC, const RECT& rect, double angle, COLORREF start, COLORREF end, BYTE startAlpha,
                         BYTE endAlpha);
    bool AngularGradient_(HDC hDC, const RECT& rect, double angle, COLORREF start, COLORREF end, BYTE startAlpha,
                          BYTE endAlpha);
    bool RadialGradient(HDC hDC, int x, int y, int radius, COLORREF centre, COLORREF rim, int segments,
                        BYTE centreAlpha, BYTE rimAlpha);
    bool SegmentedRadialGradient_(HDC hDC, const POINT& centre, int radius, double startTurn, COLORREF crCentre,
                                  COLORREF rim, int segments, BYTE centreAlpha, BYTE rimAlpha);

public:

    // Non-virtual: lines and dashes
    // The join at p between the state's segment and p -> q (mitred, or cut
    // for sharp turns); p -> q becomes the state's segment.
    void CalcWidthLine(const FOPPoint& p, const FOPPoint& q, FOPLineParam& param, const int& nWidth);

    // Non-virtual: arcs and angles
    // Degrees reduced into [0, 360).
    static double fop_normalize_deg(double a);
    static double fop_deg2rad(double a);
    // atan2(y, x); for y = 0: 0 when x >= 0, -pi when x < 0.
    static double fop_angle(double x, double y);
    static double fop_rad2deg(double a);
    static double FOPDistance_point_point(const CPoint* p1, const CPoint* p2);
    // The smaller; b when they are equal.
    static double FOPMinX(double a, double b);
    // The largest fillet radius used at the corner p1 of p0-p1-p2.
    static double FOPCalculate_min_radius(CPoint* p0, CPoint* p1, CPoint* p2);
    // A band along the rim of the ellipse of rect between two dial values
    // (600 a turn, clockwise on the screen from 3 o'clock). Drawing fills
    // the outer tenth of the radius through VxDraw; the SVG form makes the
    // band dWidth units wide. Equal values do nothing.
    static void DrawPhasePath(CDC* pDC, double dValue1, double dValue2, const COLORREF& crColor,
                              const FOPRect& rect, const double& dWidth);
    static void SVG_PhasePath(CString& strOut, double dValue1, double dValue2, const COLORREF& crColor,
                              const FOPRect& rect, const double& dWidth);

    // Non-virtual: bitmaps and images
    // Bitmap cache. Lookups walk the slots from 0 and take the first match,
    // loading a missing entry; a resource no module holds still gives an
    // entry (without a handle). Names match ignoring case and outer blanks.
    int AddBitmap(UINT nID);
    int AddBitmap(const CString& strName);
    CBitmap* GetBitmap(UINT nID);
    CFOPBitmapData* GetBitmap4(UINT nID);
    CBitmap* GetBitmap2(const CString& strName);
    CFOPBitmapData* GetBitmap5(const CString& strName);
    // Null for a free slot or one outside the list.
    CFOPBitmapData* GetBitmap3(int nIndex);
    // 1 when the index lies outside the list, else 0.
    int RemoveBitmap(int nIndex);
    void RemoveBitmap2(UINT nID);
    void RemoveBitmap3(const CString& strName);
    int ClearAllBitmaps();
    // Image-list cache: strips cut into images of nWidth, crMask
    // transparent. GetImageList matches the id alone.
    int AddImageList(UINT nBitmapID, const int& nWidth, const COLORREF& crMask);
    CImageList* GetImageList(UINT nBitmapID, const int& nWidth, const COLORREF& crMask);
    // Never loads.
    CFOPImageListData* GetImageList3(UINT nBitmapID);
    CFOPImageListData* GetImageList2(int nIndex);
    void RemoveImageList(UINT nBitmapID);
    int RemoveImageList2(int nIndex);
    int ClearAllImageLists();

    // Non-virtual: alpha, themed text and effects
    // Source-over blend with the source's per-pixel alpha and a constant
    // alpha; does nothing where the platform lacks AlphaBlend.
    static void DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha);
    // Through the theme (1) when the button theme and DrawThemeTextEx are
    // there, else DrawText in black (0); glow 0 and colour 0xFFFFFFFF leave
    // the theme's own. The DC's text colour is kept.
    int DoDrawThemeText(CDC* pDC, CString strText, CRect rect, DWORD dwFormat, int nGlowSize, COLORREF crText);
    // Through the window theme (1), else DrawState (0).
    int DoDrawThemeIcon(CDC* pDC, HICON hIcon, CRect rect);

    // Non-virtual: other
    // ---- Handles and value texts
    // Handle index (0 to 7) of a rotated shape at points[index], of kind
    // 21 + index, facing the direction it has after the rotation (angle in
    // tenths of a degree). The caller owns it.
    CFOPHandle* FOP_VisioGetHandle(int nIndex, const FOPPoint* points, const int& bMirrored, int nAngle);
    // strtod of the text: 0.0 when no number leads it.
    double ConvertTextToNumber(CString strText);
    // TRUE for a GDI+ renderer, or when the DC's pen draws nothing (PS_NULL)
    // or is a width-0 cosmetic pen: the fills then skip their outline.
    BOOL IsNullPenUsed(CDC* pDC);
    // A module of the system folder, never one found elsewhere on the
    // search path; null when it is not there.
    static HMODULE LoadSystemLibrary(LPCSTR lpszName);
    // Flagged figures (flag 2 marks a control point; bezier runs are an
    // on-curve point, two controls and an on-curve end) as PolyDraw points
    // and types, one output point per input point; close adds the close
    // bit to each figure's last type. A null flag array is all lines.
    static void FOPPreparePolyDraw(int bClose, DWORD nFigures, const DWORD* counts,
                                   const fopPointExt* const* figures, const BYTE* const* flags, POINT* outPoints,
                                   BYTE* outTypes);
    // Strokes one flagged figure as an open curve; trailing control points
    // without an end point are skipped.
    static void FOPDoRenderPath(HDC hDC, DWORD count, const fopPointExt* points, const BYTE* flags);

    // Non-virtual: rich text
    // Character by character with rotated fonts on a hidden rich edit
    // window's layout of rect / zoom, turned by nAngle degrees about
    // ptPivot; bDrawOn2 repeats each character on pDC2 relative to
    // rcOrigin2's top-left. With bDPI the layout is of the screen and the
    // drawing scaled by pDC's pixels per inch.
    void GDIRotateRichText(CDC* pDC, CDC* pDC2, int bDrawOn2, CString strRtf, CRect rect, CPoint ptPivot,
                           CRect rcOrigin2, long nZoom, long nAngle, int bSmooth, int bDPI);
    // Whole degrees; on a y-down device the points turn counter-clockwise.
    void foxRotate(POINT* pPoints, long nCount, POINT const& ptCentre, long nDegrees);
    POINT foxRotate(POINT pt, POINT const& ptCentre, long nDegrees);

    // Dash entries of the renderer's own dash walks (UpdateLineData).
    DWORD* m_pDashArray = nullptr;
    WORD m_nDashCount = 0;
    BOOL m_bLineFlag = TRUE;
    // Bitmap and image-list caches, owned with their entries.
    CFOPCachePtrList* m_pBitmapList = nullptr;
    CFOPCachePtrList* m_pImageListList = nullptr;
    // The gradient last given to PrepareGradient.
    FOPGradient m_gradient;
    HMODULE m_hMsimg32 = nullptr;
    HMODULE m_hUxTheme = nullptr;
    FARPROC m_pfnTransparentBlt = nullptr;
    FARPROC m_pfnGradientFill = nullptr;
    FARPROC m_pfnDrawThemeParentBackground = nullptr;
    FARPROC m_pfnDrawThemeTextEx = nullptr;
    FARPROC m_pfnDrawThemeIcon = nullptr;
    FARPROC m_pfnOpenThemeData = nullptr;
    FARPROC m_pfnCloseThemeData = nullptr;
    // Null where the system draws no themes; themed shapes then draw the
    // classic look.
    HANDLE m_hThemeButton = nullptr;
    HANDLE m_hThemeWindow = nullptr;
    HANDLE m_hThemeComboBox = nullptr;
    HANDLE m_hThemeTrackBar = nullptr;
    BOOL m_bRebuilt = FALSE;
    CDC* m_pAttachedDC = nullptr;

    static WORD m_foCfDraw;
    static WORD m_foCfTable;
    static WORD m_foCfSdrTable;
    static double m_foSIN[360];
    static double m_foCOS[360];
    // Memory DC compatible with the screen, for glyphs and bitmaps.
    static CDC* pDCGlyphs;
    static FARPROC m_pfAlphaBlend;

protected:
    // Rich text: a hidden rich edit window (the caller destroys it and
    // deletes the object) holding the text; null when it cannot be made.
    CRichEditCtrl* RichTextHelper1(CDC* pDC, CString strRtf, CRect rect, int bDPI);
    // Metrics of the tallest character's font on the line, and its top.
    void RichTextHelper2(CDC* pDC, CRichEditCtrl* pCtrl, long nLine, long* pAscent, long* pHeight, long* pTop,
                         int bSmooth);
    void RichTextHelper3(DWORD dwMask, CHARFORMAT cf, LOGFONT& lf, int bSmooth);

    static CFOPVisualProxy* m_pVisProxy;
};

MVX_API CFOPVisualProxy* VxDraw();

// The toolbar glyph in gfxData's theme light and dark: a double bar above
// a triangle pointing down (direction 0), or left of one pointing right.
MVX_API void FOPDoDrawHeaderSortArrow(CDC* pDC, CRect rect, int nDirection, int nUnused);
