#pragma once
// The library-wide settings object. Only what the drawing helpers read so
// far lives here; the global layer completes it.

#include "framework/CGdiObject.h"
#include "framework/CObArray.h"
#include "framework/CString.h"
#include "render/FOP_PROP_DESC.h"

class CDC;

// The library's look: 0 to 3 choose a colour set (FO_GLOBAL::InitGUIType).
typedef int FO_GUI_TYPE;

class MVX_API FO_GLOBAL
{
public:
    FO_GLOBAL();
    ~FO_GLOBAL();

    // Rebuilds the default interface font from the system menu font.
    void UpdateFonts();
    // One of the 41 8-by-8 monochrome patterns, made on first use.
    CBitmap* GetPatternBitmap(int index);
    // Takes the button colours again and remakes the light brush.
    void OnSysColorChange();
    int GetNonClientMetrics(NONCLIENTMETRICS& metrics);

    // Channels times percent / 100, capped at 255.
    static COLORREF ConvertAlphaValue(COLORREF colour, int percent);
    // FALSE for a null DC or where the platform has no layout query.
    static BOOL IsContextRTL(CDC* pDC);

    // Hue, saturation and lightness from 0 to 1; with saturation 0 the
    // second gives the grey of the lightness.
    static void ConvertFromRGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness);
    static COLORREF ConvertFromHLStoRGB1(double hue, double lightness, double saturation);

    // Points closer than this match; the canvas adjusts it to its zoom.
    int m_nPointTolerance;
    // The default interface font.
    CFont m_fontRegular;
    // Set by the application: PolyDraw fills point lists as polygons.
    int m_bPolygonDrawing;

    // Set around drawing passes with a reversed canvas axis; the renderer
    // then keeps off the msimg32 primitives.
    BOOL m_bReverseAxisDraw;
    BOOL m_bIsWin9x;
    COLORREF m_clrBtnFace, m_clrBtnHilite, m_clrBtnShadow;
    int m_nBitsPerPixel;
    // Half-way between the button face and the button highlight.
    CBrush m_brLight;
    // ---- Cached system colours and the button brushes
    // The cached copy for the indexes below, the live system colour for any
    // other index.
    COLORREF GetColor(int index) const;
    COLORREF m_clrActiveCaption, m_clrInactiveCaption, m_clrWindowFrame, m_clrWindowText;
    COLORREF m_clrHilite, m_clrTextHilite, m_clrGrayedText;
    COLORREF m_clrBtnText, m_clrBtnDkShadow, m_clrBtnLight;
    // Made and taken by InitBitmap; the two system brushes may be null.
    CBrush m_brBtnFace;
    HBRUSH m_hbrBtnHilite = nullptr;
    HBRUSH m_hbrBtnShadow = nullptr;
    // Side of the plain radio button.
    int m_nRadioBoxSize;
    // The two theme background colours of bars, menus and tab bars (the
    // radio button's inner gradient runs between them).
    COLORREF m_clrThemeBack1 = 0xE8E8E8;
    COLORREF m_clrThemeBack2 = 0xFBFBFB;

    // Set by the application: the renderer draws curves, pies and texts
    // through polygon, polyline and ExtTextOut approximations.
    BOOL m_bSimpleDraw = FALSE;
    // Colour of the tracking pen and of selection marks.
    COLORREF m_crSelectColor = RGB(255, 0, 0);
    void SetSpecifySelectColor(const DWORD& crColor) { m_crSelectColor = crColor; }
    // The CAD look: track outlines are black and dashed.
    BOOL m_bCADDrawing = FALSE;
    // Moving shapes shows plain track lines (FOEnableSimpleTrackLine).
    BOOL m_bSimpleTrackLine = FALSE;

    // Corner radius of links and round lines; corners whose sides are
    // shorter than twice this plus 4 stay sharp.
    int m_nCornerRadius = 4;
    // ---- Shared GDI object caches and the default text of new shapes
    // Drops the cached pens, brushes and fonts that nobody holds.
    static void FreeObjectCache();
    // Empties each cache that has grown to 20 entries or more.
    static void FreshCache();
    // Set from the menu font by UpdateFonts; the size is a height in
    // logical units.
    CString m_strDefaultFontFaceName;
    int m_nDefaultFontSize = 12;
    COLORREF m_crDefaultFontColor = 0;
    int m_nDefaultFontWeight = FW_NORMAL;

    // ---- Defaults of new property objects (the fill colour is the button
    // face)
    COLORREF m_crDefaultPatternColor = 0xAE9990;
    int m_nDefaultLineWidth = 1;
    COLORREF m_crDefaultLineColor = 0;
    int m_nDefaultPenStyle = 0;
    COLORREF m_crDefaultShadowColor = 0xC0C0C0;
    COLORREF m_crDefaultShadowPatternColor = 0;
    // Font property objects leave their fonts to the shared GDI cache; on
    // for the NT family.
    BOOL m_bShareFonts = TRUE;

    // ---- Handles and default ports
    // Only the four corner handles are offered (also read by the ports
    // shape's port drawing and the up-right link).
    BOOL m_bOnlyCornerHandles = FALSE;
    // The rotated-shape sizing handles are shown; the canvas's edit-spot
    // and rotate commands switch it.
    BOOL m_bSizingHandles = FALSE;
    // Either one stops new shapes getting default ports. The first is also
    // read by the port's centre-port test, the second by the canvas's link
    // tools and the model's side linking.
    BOOL m_bPortOption1 = FALSE;
    BOOL m_bPortOption2 = FALSE;

    // ---- Shape fills
    // Loads the 30 fill bitmaps on the first call; later calls do nothing.
    void InitBitmap();
    // Tiled fill bitmaps of fill types 62 to 91 (number type - 62).
    enum { kFillBitmapCount = 30 };
    CBitmap m_bmpFill[kFillBitmapCount];
    BOOL m_bFillBitmapsLoaded = FALSE;

    // ---- Look of bars, toolboxes and labels
    // Themed painting and gradient bar faces; FOEnableXPStyle and
    // FOEnableGradientBar set them.
    int m_bXPStyle = TRUE;
    int m_bGradientBar = TRUE;
    // Looks 0 to 3 have their own colour set; any other keeps the colours
    // derived from the system.
    FO_GUI_TYPE m_nGUIType = 0;
    // The dark face (hot title bars), the lightened face (bar faces), the
    // face mixed toward the window (backgrounds) and the first and last
    // scheme colours (the bar glyph's light and dark strokes).
    COLORREF m_clrThemeHot = 0, m_clrThemeBarFace = 0, m_clrThemeBack = 0;
    COLORREF m_clrThemeLight = 0xFCFAF7, m_clrThemeDark = 0x8E8E8E;
    // Stores the look and puts its colours in place.
    void InitGUIType(const FO_GUI_TYPE& nType);
    // Derives the theme colours from the button face, then applies the
    // current look; OnSysColorChange ends with it.
    void UpdateThemeColours();
    // Gripper brushes: rows alternately set and clear, and every other
    // column set. A set bit paints in the background colour.
    CBrush m_brValidate;
    CBrush m_brValidateColumns;
    void CreateValidateBrush();
    // Distance of a placed label from its shape, and how far a label beside
    // or on the shape is raised.
    int m_nLabelGap = 4;
    int m_nLabelLift = 2;

    // ---- Switches and defaults the shape base reads
    // Defaults come from the default style (FOEnableDefStyle).
    BOOL m_bEnableDefStyle = TRUE;
    // Caption, visibility and lock live in the shapes' state members.
    BOOL m_bWithStateMode = FALSE;
    // Brush types of 3 and above are stored as solid fills.
    BOOL m_bSimpleFill = FALSE;
    // Documents write the shapes' property objects once, by index.
    BOOL m_bShareProperties = FALSE;
    // Inverts every shape's SVG-export flag.
    BOOL m_bInvertSVGExport = FALSE;
    int m_nDefStartArrow = 0;
    int m_nDefEndArrow = 0;
    int m_nDefStartArrowWidth = 5;
    int m_nDefEndArrowWidth = 5;
    int m_nDefStartArrowLength = 6;
    int m_nDefEndArrowLength = 6;
    // The shapes' default fill colour (property objects start with the
    // button face instead).
    COLORREF m_crDefShapeFillColor = 0xFFFFFF;
    int m_nDefBrushType = 1;
    int m_nDefShadowOffsetX = 4;
    int m_nDefShadowOffsetY = 4;
    BOOL m_bDefExpandFromCenter = FALSE;
    int m_nFlashInterval = 200;
    int m_nFlashCount = 6;
    // What GetToolTip falls back to.
    CString m_strDefToolTip;

    // ---- Switches of the shapes' drawing passes
    // The shadow pass runs; off while shapes are rendered into bitmaps.
    BOOL m_bDrawShadows = TRUE;
    // On while shapes are rendered into bitmaps: no selection or focus pens.
    BOOL m_bBitmapRender = FALSE;
    // The text step of a shape's drawing runs.
    BOOL m_bDrawShapeText = TRUE;
    // Shapes in focus mode are not outlined with the focus pen.
    BOOL m_bNoFocusPen = FALSE;
    // The shapes' PrepareDC and PrepareShadowDC select nothing.
    BOOL m_bNoPrepareDC = FALSE;
    // Outline of shapes in focus mode and of disabled shapes: solid, width
    // 0, grey; made on first use.
    CPen* GetFocusPen()
    {
        if (!m_penFocus.m_hObject)
            m_penFocus.CreatePen(PS_SOLID, 0, RGB(0xB4, 0xB4, 0xB4));
        return &m_penFocus;
    }
    CPen m_penFocus;

    // Mixes c1 and c2 by weight in HSV, keeping c2's value, then scales the
    // HSL lightness by factor (capped at 1) unless it is exactly 1. Zero
    // weights give black.
    static COLORREF FixColor(COLORREF c1, COLORREF c2, double factor, int weight1, int weight2);
    // Hue in degrees (-1 for black, 60 for any other grey), saturation and
    // value from 0 to 1.
    static void ConvertFromRGBtoHSV(COLORREF color, double* hue, double* saturation, double* value);
    static COLORREF ConvertFromHSVtoRGB(double hue, double saturation, double value);

private:
    enum { kPatternCount = 41 };
    CBitmap* m_pPatterns[kPatternCount];
};

extern MVX_API FO_GLOBAL gfxData;

MVX_API void FOSetDefaultFontFaceName(const CString& strFaceName);
MVX_API void FOSetDefaultFontSize(const int& nSize);
// Store the value into gfxData.m_bEnableDefStyle.
MVX_API void FOEnableDefStyle(const int& bEnable);

// Store the value into gfxData.m_bXPStyle and gfxData.m_bGradientBar.
MVX_API void FOEnableXPStyle(const int& bEnable);
MVX_API void FOEnableGradientBar(const int& bEnable);

// Copies at most count bytes of src without splitting a double-byte
// character; the zero is written only when src is shorter than count.
MVX_API void FOP_STRNCPY_S(char* dest, const char* src, unsigned int count);

// value as text in the given radix, through the runtime's long-to-text
// conversion; the text is cut to fit size bytes.
MVX_API void FOP_ITOT_S(long value, char* buffer, unsigned int size, int radix);

// The around-centre link option: while it is 0 (the value at load), links
// end where they leave a shape instead of on its outline.
MVX_API void FOEnableAroundCenterLink(const int& bEnable);
MVX_API int FOIsAroundCenterLinkEnabled();

// Cuts text at every delimiter into out (emptied first): consecutive
// delimiters give empty items and the rest after the last one, possibly
// empty, is always the last item. Returns the number of items.
MVX_API int FOStringToStringArray(CString text, CString delimiter, CStringArray& out);

// The shape property descriptions the property dialogs read; rebuilt by
// FOInitPropTips from the current renderer.
extern MVX_API CArray<FOP_PROP_DESC, const FOP_PROP_DESC&> g_aPropDesc;
MVX_API void FOInitPropTips();

class CView;
// The active view of the application's main frame window (or of its active
// child frame); null when there is no main window or it is not a frame.
MVX_API CView* FOGetActiveView();
