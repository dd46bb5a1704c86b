#pragma once
// The renderer through which shapes, canvas and widgets draw. One object
// (VxDraw) serves the whole library; an application replaces it with a
// subclass to change how everything draws. The virtual operations keep
// their slot order: new ones go under their group.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPGradient.h"

class CDC;
class CBrush;
class FOPSimplePolygon;
class CFOBitmap;
class CFOPCachePtrList;

class MVX_API CFOPVisualProxy : public CObject
{
public:
    CFOPVisualProxy() {}
    virtual ~CFOPVisualProxy() {}

    // The current renderer, made on first use; never null.
    static CFOPVisualProxy* GetInstance();
    static void DestroyInstance();

    // [2] PrepareTransparent, PrepareTransX, PrepareGradient, IsGDIPlus, Create, AttachDC, ReleaseC, GetGDIPlus

    // [3] FillCloseBezier, FillPoly, FillPolyGradient, XFillPoly, XFillPolyGradient, FillPolyPolygon, FillBezier, FillCanShape, FillRect, FillRoundRect, FillEllipse, FillCircle, FillSimplePolygon, DrawMeterEllipseBorder, FillShadowCloseBezier, FillShadowPoly, FillShadowPolyPolygon, FillShadowBezier

    // [4] DoDrawPolygon, XDoDrawPolygon, DoDrawArrowPolygon

    // [5] DoDrawRing

    // [6] ExtPolyDraw, ExtPolyDrawLine, DrawPolyPolygonBezier, FillNewPolyPolygon

    // [7] S_FillPolygon, S_Ellipse, S_Rect, S_RoundRect, S_DrawCurve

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

    // [28] FillGradientWithType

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
    // Draws the source rectangle of the bitmap into dest; the last three
    // arguments serve subclasses.
    virtual void DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                              const int& nSrcWidth, const int& nSrcHeight, const int& bTransparent,
                              const COLORREF& crTransparent, const int& nAngle);

    // [48] FillBitmapWithType

    // [49] FillCustomWithType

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
