#pragma once
// The renderer through which shapes, canvas and widgets draw. One object
// (VxDraw) serves the whole library; an application replaces it with a
// subclass to change how everything draws. The virtual operations keep
// their slot order: new ones go under their group.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPRect.h"

class CDC;
class CBrush;
class CRgn;
class FOPSimplePolygon;
class CFOPCachePtrList;
class FOPFloat;
struct fopPointExt;

class MVX_API CFOPVisualProxy : public CObject
{
public:
    CFOPVisualProxy() {}
    virtual ~CFOPVisualProxy() {}

    // The current renderer, made on first use; never null.
    static CFOPVisualProxy* GetInstance();
    static void DestroyInstance();

    // [2] PrepareTransparent, PrepareTransX, PrepareGradient, IsGDIPlus, Create, AttachDC, ReleaseC, GetGDIPlus
    virtual void PrepareGradient(const FOPGradient& gradient);
    virtual BOOL IsGDIPlus();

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

    // [5] DoDrawRing

    // [6] ExtPolyDraw, ExtPolyDrawLine, DrawPolyPolygonBezier, FillNewPolyPolygon

    // [7] S_FillPolygon, S_Ellipse, S_Rect, S_RoundRect, S_DrawCurve
    virtual void S_FillPolygon(CDC* pDC, POINT* points, int count, const COLORREF& colour, const int& bNoFill);

    // [8] S_DrawCloseCurve

    // [9] DoDrawExtCloseCurve, DoDrawExtTrackCurve, DoDrawExtTrackCurveCAD, GenSplinePoints

    // [10] fDrawPolyPolygon, fDrawPolyLine, fDrawPolygon

    // [11] S_FillPolygonTrack, S_EllipseTrack, S_DrawCurveTrack

    // [12] DoDrawLine, XDoDrawLine

    // [13] DoDrawSplineSimple

    // [14] DrawArcLine

    // [15] DoDrawLineSimple, GDILine, GDIRect, GDIEllipse, GDIPolygon
    virtual void GDILine(CDC* pDC, const CPoint& from, const CPoint& to);
    void GDIRect(CDC* pDC, RECT* rect);
    void GDIEllipse(CDC* pDC, RECT* rect);
    void GDIPolygon(CDC* pDC, POINT* points, int count);

    // [16] XGDIPolygon
    virtual void XGDIPolygon(CDC* pDC, FOPFloat* points, int count, const COLORREF& colour);

    // [17] GDIPolyline, GDITrackPolyline, GDITrackPolyline2, GDIPolyBezier, GDIFillRect, GDIPie, GDIText, GDI3dRect, GDITextOut
    // A null brush passes a null handle.
    void GDIFillRect(CDC* pDC, RECT* rect, CBrush* brush);
    // Draws the whole string with DrawText.
    void GDIText(CDC* pDC, const CString& text, RECT* rect, const UINT& format);

    // [18] GDIPath
    // Records the curve polygon as the current path of pDC (alternate fill).
    virtual void GDIPath(const FOPSimplePolygon& poly, CDC* pDC);

    // [19] GDIRichText, GDIPrintRotateRichText, DoRichTextHelper

    // [20] DoDrawCircleSimple, DoDrawRectSimple, DoDrawMarker, DoDrawBezierLine, DoDrawArcLine, XDoDrawArcLine

    // [21] DrawSimplePolyline

    // [22] DoDrawPolyLine, DoDrawArrowLine, DoDrawArrowAngleArcLine

    // [23] DoDrawArc, DoDrawArcNew, DoDrawArcNew2, DoDrawArcNew3, DoDrawRoundLine

    // [24] DrawArcWith3Points, DrawArcWith3Points2, DrawPieWith3Points

    // [25] DrawNewPolyLineBezier

    // [26] DrawEllipse, SVG_DrawEllipse, DrawTrackEllipse

    // [27] DrawSimplePolyLine, FillNewPolygonBezier
    virtual BOOL FillNewPolygonBezier(CDC* pDC, const CRect& bounds, DWORD count, const fopPointExt* points,
                                      const BYTE* flags, COLORREF crFill, COLORREF crPattern, UINT nType,
                                      CBrush* pBrush = nullptr);

    // [28] FillGradientWithType
    virtual void FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType);

    // [29] DoDrawTabOrder, DoDrawTrackCustom, DoDrawSimpleTrackCustom

    // [30] DoDrawCustomPort

    // [31] DoDrawCustomTrackPort

    // [32] DoDrawPolyPolygon

    // [33] DoResignPageName, DoResignArrowTipName, DoResignColorTipName, DoResignLineTypeTipName, DoResignLineWidthTipName, DoResignShadowTipName, DoResignFillCellTipName, DoResignGradientCellTipName, DoResignTextureCellTipName, DoExeBtnHelp

    // [34] GenerateDimText, CorrectDateFormat, GetDateFormatA

    // [35] GetDefaultState, DoCustomMenuImageId

    // [36] GetLinkSpaceToBorder

    // [37] UpdateLineData

    // [38] DoDrawPipeLine

    // [39] DoPageSetupHelp, GetBestIntersectPoint

    // [40] GenNearPoint

    // [41] CorrectTwoRects

    // [42] Imp_DrawPolygonLine, FOP_DrawLine, FOP_DrawPolygon, FOP_DrawPolyLine, FOPPolygon, FOP_DrawRectangle, FOP_DrawRounRect, FOP_DrawArc, FOP_DrawBezierLine, FOP_DrawSimplePolyLine, FOP_DrawSimplePolyPolyLine, FOP_DrawPolyPolyLine

    // [43] DoDrawTrackArc, DoDrawTrackRoundLine

    // [44] ConvertNumberToCurrency, TakeUnitStr, TakeDetailUnitStr

    // [45] DoDrawTextOutX, DoDrawTextOut
    // Writes the whole string at the point with the DC's font, colour and
    // text alignment.
    virtual void DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text);

    // [46] GenerateDefaultPorts, TakeAngleStr, GetBitmap, GetTempBitmap

    // [47] DoDrawBitmap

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

    // [51] DoGenAddiToolTips

    // [52] DoDrawAddiWithType

    // [53] BuildTrackPen

    // [54] DoDrawTableCell

    // [55] DrawBitmap

    // [56] DoDrawToolBoxGipper, DoDrawToolBoxTitleBar, DoDrawToolBoxBack, DoDrawToolBarFace, DoDrawToolBarButtonFace, DoDrawControlBarTitle, DoDrawCheckStyle, GenLabelPosition

    // [57] DoDrawCustomSignMark, DoInitDefaultProp

    // [58] DoDrawPortIndexLabel

    // [59] DoInitDefaultPropDescription

    // [60] GetCurrentState

    // [61] GenerateLineStyle
    // Dash pattern of a user-defined pen style: 10, 5, 20 times the width.
    // The pattern has room for at least 3 entries.
    virtual void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);

    // [62] FillHighBarShape

    // [63] GenScalePosition

    // [64] DrawBorder

    // [65] DoCloneShape

    // [66] DoDisconnectData

    // [67] DisableAuto

    // [68] ExtSVGOut

    // [69] DoGenPathShape, IsShapeSupportAround, HandleOwnPortStart, DoGenerateNearestLinkPointStart, HandleOwnPortEnd, DoGenerateNearestLinkPointEnd

    // [70] DrawTextA
    // Draws the whole string with DrawText.
    void DrawTextA(CDC* pDC, const CString& text, CRect rect, UINT format);

    // [71] OnDrawBarBorder

    // [72] DoDrawWidthLine, GenPolygonsHelper, DoGenPipePolgon, GenDrawPolygon, DoDrawPolygonLine, DoDrawMiniLine

    // [73] DoDrawSpline, DoDrawComplexGeometry, DoFillComplexGeometry, DoFillComplexGeometry2, DoFillSpline

    // [74] DoDrawPie, DoDrawDoughnut, DoFillPie, DoFillDoughnut

    // [75] XDrawPolygon, XFillPolygon

    // [76] DoDraw3DPie, DoDraw3DDoughnut, DoFill3DPie, DoFill3DDoughnut

    // [77] GetActView

    // [78] FillWithBitmap
    // Tiles (or stretches) fill bitmap number nBitmap, 0 to 29, over the rectangle.
    virtual BOOL FillWithBitmap(CDC* pDC, CRect rect, int bTile, UINT nBitmap);

    // [79] GetVxClipboardFormatNew, GetVxClipboardTableCell, GetVxClipboardSdrTableCell

    // [80] CoolExTextOut, DoExtTextOut

    // [81] FillGradRing

    // Non-virtual: theme wrappers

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

    // Non-virtual: arcs and angles
    // Degrees reduced into [0, 360).
    static double fop_normalize_deg(double a);
    static double fop_deg2rad(double a);
    // atan2(y, x); for y = 0: 0 when x >= 0, -pi when x < 0.
    static double fop_angle(double x, double y);

    // Non-virtual: bitmaps and images

    // Non-virtual: alpha, themed text and effects
    // Source-over blend with the source's per-pixel alpha and a constant
    // alpha; does nothing where the platform lacks AlphaBlend.
    static void DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha);

    // Non-virtual: other
    // TRUE for a GDI+ renderer, or when the DC's pen draws nothing (PS_NULL)
    // or is a width-0 cosmetic pen: the fills then skip their outline.
    BOOL IsNullPenUsed(CDC* pDC);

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
    static CFOPVisualProxy* m_pVisProxy;
};

MVX_API CFOPVisualProxy* VxDraw();
