#pragma once
// The library-wide settings object gfxData: system information, system and
// derived colours, fonts, shared GDI objects, options, defaults, switches
// and file versions, and the library's colour arithmetic. Members are public
// and read directly; the exported setters below write the options.

#include "framework/CArray.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/CMap.h"
#include "framework/CObArray.h"
#include "framework/CString.h"
#include "render/FOPGdiObjectCache.h"
#include "render/FOP_PROP_DESC.h"

#include <cstdio>

class CDC;

// The library's look: 0 to 3 choose a colour set (FO_GLOBAL::InitGUIType).
typedef int FO_GUI_TYPE;

class MVX_API FO_GLOBAL
{
public:
    FO_GLOBAL();
    virtual ~FO_GLOBAL();

    // ---- System information
    OSVERSIONINFOA m_osVersion;
    BOOL m_bWin32s = FALSE;
    BOOL m_bIsWin9x = FALSE;
    BOOL m_bWin95 = FALSE;
    BOOL m_bWin98 = FALSE;
    BOOL m_bWin98orLater = FALSE;
    BOOL m_bWinNT = FALSE;
    BOOL m_bWinNT4 = FALSE;
    BOOL m_bWin2000 = FALSE;
    BOOL m_bWinXP = FALSE;
    BOOL m_bWinVista = FALSE;
    BOOL m_bWin7 = FALSE;
    BOOL m_bWin8 = FALSE;
    // "name v.major.minor(build n) service pack".
    CString m_strOSDescription;
    // Of the screen.
    int m_nBitsPerPixel = 32;
    int m_nLogPixelsY = 96;
    int m_nLogPixelsX = 96;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    // Refreshed by OnUpdateMetrics.
    int m_cxEdge = 2, m_cyEdge = 2, m_cxHThumb = 16, m_cxBorder = 1;
    int m_cxScreen = 0, m_cyScreen = 0, m_cxVScroll = 16, m_cxFrame = 4, m_cyFrame = 4;
    // Refreshed by OnSysColorChange.
    int m_cxSmIcon = 16, m_cySmIcon = 16;
    // major * 65536 + minor; -1 until the common controls module is found.
    int m_nComCtlVersion = -1;

    void OnUpdateMetrics();
    // Refreshes the metrics first.
    CSize GetScreenDimensions();
    int GetNonClientMetrics(NONCLIENTMETRICS& metrics);
    int GetComCtlVersion();
    // FALSE for a null context or where the platform has no layout query.
    static BOOL IsContextRTL(CDC* pDC);
    static BOOL IsContextRTL(HDC hDC);
    // Largest character size of the OEM code page, asked once.
    int IsMBCSEnable() const;

    // ---- System colours and the colours derived from them
    // Re-reads the system colours, derives the library's colours and the
    // palette, and applies the GUI type again.
    void OnSysColorChange();
    // The cached copy for the indexes below, the live system colour for any
    // other index.
    COLORREF GetColor(int index) const;
    COLORREF m_clrBtnFace, m_clrBtnHilite, m_clrBtnShadow;
    COLORREF m_clrActiveCaption, m_clrInactiveCaption, m_clrInactiveCaptionText;
    COLORREF m_clrWindowFrame, m_clrWindowText;
    COLORREF m_clrHilite, m_clrTextHilite, m_clrGrayedText;
    COLORREF m_clrBtnText, m_clrBtnDkShadow, m_clrBtnLight;
    COLORREF m_clrBtnShadow2, m_clrBtnHilite2, m_clrBtnFace2;
    COLORREF m_clrCaptionGradientEnd = 0xAE9990;
    COLORREF m_clrCaptionGradientLight = 0xF9F9F9;
    COLORREF m_clrMarker = 0xFF0000;
    // Window mixed with the tooltip background.
    COLORREF m_clrLightWindow = 0;
    COLORREF m_clrWindowTint = 0;
    COLORREF m_clrHiliteTint = 0;
    COLORREF m_clrHiliteTintDark = 0;
    COLORREF m_clrPressed = 0xE9DDDD;
    COLORREF m_clrRulerBar = 0x777777;
    COLORREF m_clrToolboxFrame = 0xFFFFFF;
    // 252 colours: 7 red steps (slowest), 6 green, 6 blue.
    CPalette m_palette;

    // ---- Look of bars, toolboxes and labels
    // Themed painting and gradient bar faces; FOEnableXPStyle and
    // FOEnableGradientBar set them.
    int m_bXPStyle = TRUE;
    int m_bGradientBar = TRUE;
    // Looks 0 to 3 have their own colour set; any other keeps the colours
    // derived from the system.
    FO_GUI_TYPE m_nGUIType = 0;
    // The dark face (hot title bars), the lightened face (bar faces), the
    // face mixed toward the window (backgrounds, twice) and the face mixed
    // with itself (light backgrounds).
    COLORREF m_clrThemeHot = 0, m_clrThemeBarFace = 0, m_clrThemeBack = 0;
    COLORREF m_clrThemeBack1 = 0xE8E8E8;
    COLORREF m_clrThemeBack2 = 0xFBFBFB;
    // The five scheme colours: the first is the light stroke, the last the
    // dark stroke of bar glyphs.
    COLORREF m_clrThemeLight = 0xFCFAF7;
    COLORREF m_clrScheme2 = 0xF6ECEC, m_clrScheme3 = 0xF4F5F6, m_clrScheme4 = 0xA6A6A6;
    COLORREF m_clrThemeDark = 0x8E8E8E;
    // Stores the look and puts its colours in place.
    void InitGUIType(const FO_GUI_TYPE& nType);
    // Derives the theme colours from the button face, then applies the
    // current look; OnSysColorChange ends with it.
    void UpdateThemeColours();

    // ---- Fonts
    // Rebuilds the five fonts from the system menu font and takes its face
    // and height as the default font.
    void UpdateFonts();
    CFont m_fontRegular;
    CFont m_fontSmall;
    CFont m_fontLarge;
    CFont m_fontBold;
    CFont m_fontVert;
    int m_nFontListItemHeight = 16;
    // Face names for the font combo boxes, filled once and shared.
    CStringArray* m_pFontNames = nullptr;
    void RemoveAllFonts();

    // ---- Shared GDI objects
    // Loads the bitmaps, image lists, pens and brushes on the first call;
    // later calls do nothing.
    void InitBitmap();
    BOOL m_bFillBitmapsLoaded = FALSE;
    // Tiled fill bitmaps of fill types 62 to 91 (number type - 62).
    enum { kFillBitmapCount = 30 };
    CBitmap m_bmpFill[kFillBitmapCount];
    // Deletes the first 24 fill bitmaps.
    void ReleaseBitmap();
    // One of the 41 8-by-8 monochrome patterns, made on first use.
    CBitmap* GetPatternBitmap(int index);
    CBitmap m_bmpGeneral;
    // Resource 29341 with its greys mapped to the system's button colours.
    CBitmap m_bmpColorMapped;
    // Replaces target by bitmap resource nID whose black, greys and white
    // colour-table entries become the button colours.
    BOOL LoadSysColorBitmap(CBitmap& target, UINT nID);
    enum { kImageListCount = 6 };
    CImageList m_imageLists[kImageListCount];
    // Dotted green, dashed red, magenta 3 wide, grey, dashed black.
    CPen m_penDotGreen, m_penDashRed, m_penMagenta, m_penGrey, m_penDashBlack;
    CBrush m_brBtnFace;
    // System brushes; may be null.
    HBRUSH m_hbrBtnHilite = nullptr;
    HBRUSH m_hbrBtnShadow = nullptr;
    // Half-way between the button face and the button highlight.
    CBrush m_brLight;
    // Gripper brushes: rows alternately set and clear, and every other
    // column set. A set bit paints in the background colour.
    CBrush m_brValidate;
    CBrush m_brValidateColumns;
    void CreateValidateBrush();
    // Shared through the pen and brush caches, made on first request.
    HPEN GetBluePen();
    HPEN GetBlackPen();
    HBRUSH GetWhiteBrush();
    CFOSmartPtr<CFOPenObject> m_spBluePen;
    CFOSmartPtr<CFOPenObject> m_spBlackPen;
    CFOSmartPtr<CFOBrushObject> m_spWhiteBrush;
    // The links' highlight pen, made by the first link that needs it.
    CPen* m_pLinkTrackPen = nullptr;
    HCURSOR m_hcurArrow = nullptr;
    // Loaded by the dock bar on first use.
    HCURSOR m_hcurDockHorz = nullptr;
    HCURSOR m_hcurDockVert = nullptr;
    int m_nDockBorderWidth = 2;
    int m_nDockBorderHeight = 2;
    BOOL m_bNewShellLook = TRUE;
    // Loaded by FOInit.
    HICON m_hToolboxIcon1 = nullptr;
    HICON m_hToolboxIcon2 = nullptr;
    // The active canvas's device context; deleted with gfxData.
    CDC* m_pCanvasDC = nullptr;
    // The map mode of the canvases, and 10 points in its logical units; the
    // canvas's map mode change keeps them and the context above in step.
    int m_nCanvasMapMode = MM_ANISOTROPIC;
    int m_nTenPointLength = 10;
    HMODULE m_hRichEdit = nullptr;
    HMODULE m_hUser32 = nullptr;
    // Releases the fonts, palette, bitmaps, gripper brushes and pens.
    void Clear();

    // Process DPI awareness is the host's decision: UpdateDPIAware only
    // asks for it while m_bSetProcessDPIAware is on (for stand-alone
    // programs, which set it before FOInit).
    BOOL m_bSetProcessDPIAware = FALSE;
    BOOL UpdateDPIAware();

    // ---- Window classes
    void RegisterClasses(HINSTANCE hInstance);
    // "name:instance:style:cursor:background", registered once; throws the
    // framework's resource exception when it cannot be registered.
    CString RegisterWndClass(LPCTSTR lpszName);
    CString m_strCtrlComboClass;

    // ---- Texts and paths
    CString m_strTemplatePath = "C:\\Temp\\";
    CString m_strMediaPath = "C:\\Images\\";
    CString m_strDefToolboxFile = "index.dat";
    CString m_strToolboxItemPrompt;
    CString m_strToolboxItemTitle;
    // Loads the two toolbox item texts.
    void CreateStrings();
    // What GetToolTip falls back to.
    CString m_strDefToolTip;

    // ---- Options of the exported setters
    UINT m_nRulerType = 0;
    int m_nDefArrowType = 5;
    int m_bContinueDraw = FALSE;
    int m_bAroundCenterLink = TRUE;
    int m_bSimpleCompositeTrackLine = FALSE;
    int m_bInchBased = FALSE;
    int m_bLinkRoute = FALSE;
    int m_bAutoScrolling = TRUE;
    int m_bGifAnimate = TRUE;
    int m_bToolTip = FALSE;
    int m_bRouteTop = TRUE;
    int m_bPortFullProp = FALSE;
    int m_bSimpleVisioDraw = FALSE;
    // Set once a canvas shows a tab page; the script host's IsVisioMode
    // reports it.
    int m_bVisioMode = FALSE;
    int m_bSingleLink = FALSE;
    // A shape placed from a template is linked to the shape it lands on.
    BOOL m_bAutoLinkDrop = FALSE;
    int m_nPortNearDist = 7;
    int m_nCanvasExpand = 100;
    // The canvas grows its page when a shape is moved or dropped beyond it.
    BOOL m_bAutoExpandCanvas = FALSE;
    // Drags of large models show one picture of all shapes (BegDrag); the
    // library leaves it off.
    int m_bDragCache = 0;
    int m_bSimpleTrackLine = FALSE;
    int m_nDefShapeSize = 30;
    int m_bSnap = TRUE;
    // Raised while a pop-up window is made (FODiscardNcActivate).
    int m_bPopupActive = FALSE;
    // Links made between facing ports of neighbouring shapes (of the
    // default link type): the switch, the block that stops them for a
    // while, and whether every neighbour of a side takes part or only the
    // nearest.
    int m_bSideLink = FALSE;
    int m_bSideLinkBlock = FALSE;
    int m_bSideLinkAllNeighbours = FALSE;
    BOOL IsContinueEnableDrawing() const { return m_bContinueDraw; }
    BOOL IsAroundCenterLink() const { return m_bAroundCenterLink; }

    // ---- Options the control's script host writes
    BOOL m_bExpandEditBoxCenter = FALSE;
    int m_nDimHeader = 10;
    BOOL m_bShowDimLabelInside = FALSE;
    BOOL m_bWithAddiShowing = TRUE;
    int m_nRouteLen = 15;
    int m_nPrintBorderSpace = 4;
    int m_nRoundCoreSize = 15;
    int m_nDefBridgeStyle = 1;
    int m_nLinkOutSideSize = 20;
    BOOL m_bContinuePan = TRUE;
    BOOL m_bAdvancePanMode = FALSE;
    BOOL m_bAllowHitChildren = TRUE;
    // A run-mode press on a composite's child goes to the child itself,
    // without searching further down.
    BOOL m_bHitDirectChild = FALSE;
    BOOL m_bPanningRunTime = FALSE;
    BOOL m_bAllowHitBorderOnly = TRUE;
    // The model's editing hit test tries links after every other shape.
    BOOL m_bHitLinksLast = TRUE;
    // Half size of the squares the model's link and port pickers search.
    int m_nHitMargin = 5;
    BOOL m_bOnlyAllowHitTopLabel = FALSE;
    BOOL m_bShowPinNumber = FALSE;
    BOOL m_bShowPinName = FALSE;
    BOOL m_bShowPortPinName = FALSE;
    BOOL m_bCanvasContextMenu = FALSE;
    BOOL m_bCADDrawing = FALSE;

    // ---- Drag outlines
    // From this many tracked shapes on, a drag shows one simplified outline.
    int m_nTrackLimit = 8;
    // Point-edit drags of scalable shapes show composites simplified.
    int m_bEditSpot = TRUE;
    // Guide lines from a moved composite's outer ports, and a cross through
    // the centre of a moved selection; both off.
    int m_bPortGuide = FALSE;
    int m_bMoveCenterCross = FALSE;
    BOOL m_bFixRotateLabel = FALSE;
    int m_nCompLabelSpace = 16;
    // The double click edits a composite's own label only in the band
    // outside its snap rectangle deflated by the label space; off.
    BOOL m_bEditCompLabelAtEdge = FALSE;
    COLORREF m_crSelectComp = 0xFF0000;
    COLORREF m_crUnSelectComp = 0xB3F5B3;
    int m_nPasteOffsetX = 12, m_nPasteOffsetY = 12;
    int m_nDefPortHeight = 4, m_nDefPortWidth = 4;
    int m_nDefPortType = 1;
    int m_nDefPortConnectType = 0;
    int m_nDefPortSide = 1;
    BOOL m_bDefPortsEdited = FALSE;
    BOOL m_bHelpLine = TRUE;
    int m_nDefLinkType = 368;
    int m_nDefLinkArrowNumber = 0;
    BOOL m_bTabPageMode = FALSE;

    // ---- Defaults of new shapes
    // The shapes' default fill colour (property objects start with the
    // button face instead).
    COLORREF m_crDefShapeFillColor = 0xFFFFFF;
    COLORREF m_crDefaultPatternColor = 0xAE9990;
    int m_nDefBrushType = 1;
    COLORREF m_crDefaultLineColor = 0;
    int m_nDefaultLineWidth = 1;
    int m_nDefaultPenStyle = 0;
    COLORREF m_crDefaultShadowColor = 0xC0C0C0;
    COLORREF m_crDefaultShadowPatternColor = 0;
    int m_nDefShadowOffsetX = 4;
    int m_nDefShadowOffsetY = 4;
    COLORREF m_crDefaultFontColor = 0;
    int m_nDefaultFontWeight = FW_NORMAL;
    // Set from the menu font by UpdateFonts; the size is a height in
    // logical units.
    CString m_strDefaultFontFaceName;
    int m_nDefaultFontSize = 12;
    int m_nDefStartArrow = 0;
    int m_nDefEndArrow = 0;
    int m_nDefStartArrowWidth = 5;
    int m_nDefEndArrowWidth = 5;
    int m_nDefStartArrowLength = 6;
    int m_nDefEndArrowLength = 6;
    int m_nChartTextSize = 8, m_nChartTitleSize = 12, m_nChartSubTitleSize = 9;
    BOOL m_bDefExpandFromCenter = FALSE;
    // Defaults come from the default style (FOEnableDefStyle).
    BOOL m_bEnableDefStyle = TRUE;
    // Font property objects leave their fonts to the shared GDI cache; on
    // for the NT family.
    BOOL m_bShareFonts = TRUE;

    // ---- Canvas appearance and tolerances
    SIZE m_szHitTolerance;
    int m_nLinkHitDistance = 5;
    // Points closer than this match; the canvas adjusts it to its zoom.
    int m_nPointTolerance = 8;
    int m_nCloneOffset = 40;
    int m_nHitGridCell = 150;
    int m_nRulerFixedSize = 18;
    COLORREF m_crRulerBack1 = 0xFFFFFF, m_crRulerBack2 = 0xC7C7C7;
    int m_nRulerMapMode = 1;
    COLORREF m_crDottedLine = 0xFF0000;
    COLORREF m_crFocusLinkPen = 0x0000FF;
    COLORREF m_crBorderPen = 0x0000FF;
    int m_nBorderPenWidth = 0;
    int m_nHotSpotSize = 4;
    COLORREF m_crGlueSpot = 0xFF7F01;
    int m_nGlueSpotValue1 = 2, m_nGlueSpotValue2 = 0;
    int m_nBoxFocusSizeX = 2, m_nBoxFocusSizeY = 2;
    COLORREF m_crBoxFocus = 0xFF7F01;
    COLORREF m_crTrackLine = 0xFF0000;
    COLORREF m_crLinkHighlight = 0x00FF00;
    BOOL m_bHighlightShapes = TRUE;
    COLORREF m_crPortPen = 0xFF0000;
    // Colour of the tracking pen and of selection marks.
    COLORREF m_crSelectColor = RGB(255, 0, 0);
    void SetSpecifySelectColor(const DWORD& crColor) { m_crSelectColor = crColor; }
    COLORREF m_crModelBoxBack = 0xEBEBEB;
    COLORREF m_crToolboxItemBack = 0xFFFAF6;
    int m_nToolboxItemWidth = 48, m_nToolboxItemHeight = 48;
    int m_nThumbnailWidth = 160, m_nThumbnailHeight = 200;
    int m_nFlashInterval = 200;
    int m_nFlashCount = 6;
    // Corner radius of links and round lines; corners whose sides are
    // shorter than twice this plus 4 stay sharp.
    int m_nCornerRadius = 4;
    // Distance of a placed label from its shape, and how far a label beside
    // or on the shape is raised.
    int m_nLabelGap = 4;
    int m_nLabelLift = 2;
    // Radio shape and plain radio button sides.
    int m_nRadioSize = 20;
    int m_nRadioBoxSize = 12;
    int m_nFlowLinkSpace = 20, m_nFlowArrowSize = 10, m_nSignPosition = 10;
    CArray<int, int> m_aTableLayout;
    int m_nShapeMoveLimit = 8;
    BOOL m_bTrackPortDrawing = TRUE;
    BOOL m_bToolboxIconDrawing = TRUE;
    BOOL m_bSingleCompItems = TRUE;
    // The form colour the views copy into new models.
    COLORREF m_crFormColor = 0;

    // ---- Switches without a setter
    BOOL m_bRunMode = FALSE;
    BOOL m_bWithLinkIndex = TRUE;
    // Page background drawing: no clipping to the visible area, shadow or
    // grid; keep the DC as the caller set it up; grid, form frame and
    // margins drawn.
    BOOL m_bPlainDrawing = FALSE;
    BOOL m_bKeepDCSetup = FALSE;
    BOOL m_bDetailedDraw = TRUE;
    COLORREF m_crPageShadow = 0xF9F9F9;
    BOOL m_bAutoAnimation = FALSE;
    BOOL m_bSVGScript = FALSE;
    // Inverts every shape's SVG-export flag.
    BOOL m_bInvertSVGExport = FALSE;
    // Brush types of 3 and above are stored as solid fills.
    BOOL m_bSimpleFill = FALSE;
    BOOL m_bUpdatePortSides = FALSE;
    BOOL m_bCenterPort = FALSE;
    BOOL m_bPortNumbering = FALSE;
    BOOL m_bIndexNumber = FALSE;
    BOOL m_bNoFont = FALSE;
    BOOL m_bCompositeArea = FALSE;
    BOOL m_bLabelPosition = TRUE;
    BOOL m_bDrawShadow = TRUE;
    // On while a canvas whose y axis points up draws the page in miniature.
    BOOL m_bFlipYDraw = FALSE;
    // Smooth drawing through GDI+; the model turns it off for big or
    // dragged draws.
    BOOL m_bSmoothDraw = TRUE;
    BOOL m_bCachedBitmap = FALSE;
    BOOL m_bHidePorts = FALSE;
    BOOL m_bChildValue = FALSE;
    // Caption, visibility and lock live in the shapes' state members.
    BOOL m_bWithStateMode = FALSE;
    // Set by the application: PolyDraw fills point lists as polygons.
    int m_bPolygonDrawing = 0;
    // Set by the application: the renderer draws curves, pies and texts
    // through polygon, polyline and ExtTextOut approximations.
    BOOL m_bSimpleDraw = FALSE;

    // ---- Switches of the shapes' drawing passes
    // On while shapes are rendered into bitmaps: no selection or focus pens.
    BOOL m_bBitmapRender = FALSE;
    // Shapes in focus mode are not outlined with the focus pen.
    BOOL m_bNoFocusPen = FALSE;
    // The shapes' PrepareDC and PrepareShadowDC select nothing.
    BOOL m_bNoPrepareDC = FALSE;
    // Outline of shapes in focus mode and of disabled shapes: the grey pen,
    // made here when used before the library's start-up.
    CPen* GetFocusPen()
    {
        if (!m_penGrey.m_hObject)
            m_penGrey.CreatePen(PS_SOLID, 0, RGB(0xB4, 0xB4, 0xB4));
        return &m_penGrey;
    }
    // Only the four corner handles are offered (also read by the ports
    // shape's port drawing and the up-right link).
    BOOL m_bOnlyCornerHandles = FALSE;
    // The rotated-shape sizing handles are shown; the canvas's edit-spot
    // and rotate commands switch it.
    BOOL m_bSizingHandles = FALSE;

    // ---- Canvas selection drawing
    // Half extents of a selection handle in device pixels.
    SIZE m_szHandleSize = {3, 3};
    // Corner-and-side handle style; each canvas starts with it.
    BOOL m_bSideHandleStyle = TRUE;
    // Outline of the pending shape, fill of end handles in free modes.
    COLORREF m_crPendingShape = 0x0000FF;
    // A print page of several form pages draws a copy of each, apart by
    // m_nPrintBorderSpace.
    BOOL m_bPrintMultiCopies = TRUE;
    // Raised while a view whose y axis points upward is drawn.
    BOOL m_bMirroredAxis = FALSE;
    // Either one stops new shapes getting default ports. The first is also
    // read by the port's centre-port test, the second by the canvas's link
    // tools and the model's side linking.
    BOOL m_bPortOption1 = FALSE;
    BOOL m_bPortOption2 = FALSE;

    // ---- Rich text of new shapes
    // Windows CE mode: the data model makes no rich-text shapes.
    BOOL m_bWinCEMode = FALSE;
    // The RTF document new rich-text shapes start with.
    CString m_strDefaultRichText =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang2057{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New "
        "Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 System;}}{\\colortbl "
        ";\\red255\\green0\\blue0;\\red51\\green153\\blue102;\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard\\cf1\\i\\f0"
        "\\fs24 Inputted\\cf0\\i0  \\cf2\\b rich\\cf0\\b0  \\cf3 text\\cf0 !\\b\\f1\\fs20 \\par }";

    // ---- Multi-shape property changes
    // Line, shadow, fill and gradient changes of a composite shape reach its
    // children too.
    BOOL m_bCompositeChildProp = TRUE;

    // ---- Shape insertion
    // Shapes inserted over a sub-graph go into it, ports onto the shape
    // with ports around them.
    BOOL m_bAutoContainer = TRUE;

    // ---- Shared transient state, set around one call
    BOOL m_bIndexSuspend = FALSE;
    // Documents write the shapes' property objects once, by index.
    BOOL m_bShareProperties = FALSE;
    BOOL m_bMoveAllPoints = FALSE;
    BOOL m_bMatrixCorrect = FALSE;
    BOOL m_bExpandingSubGraph = FALSE;
    BOOL m_bPrinting = FALSE;
    BOOL m_bPanDrawing = FALSE;
    BOOL m_bDrawingPorts = FALSE;
    BOOL m_bExportingSVG = FALSE;
    BOOL m_bDragging = FALSE;
    BOOL m_bClipboardSerialize = FALSE;
    BOOL m_bNormalDrawing = TRUE;
    // Set around drawing passes with a reversed canvas axis; the renderer
    // then keeps off the msimg32 primitives.
    BOOL m_bReverseAxisDraw = FALSE;
    CRect m_rcTextLabel;

    // ---- File versions
    int m_nCurShapeVersion = 61;
    int m_nCurModelVersion = 19;
    int m_nFindReplaceStartId = 1001;

    // ---- Composite templates by composite type id
    CMap<UINT, UINT, CObject*, CObject*> m_mapCompTemplates;
    void ClearAllSaveLoad();

    // ---- Grey ramp: entry i is (255 - i) * 0x010101
    COLORREF m_crGreyRamp[256];

    // ---- Shared GDI object caches
    // Drops the cached pens, brushes and fonts that nobody holds.
    static void FreeObjectCache();
    // Empties each cache that has grown to 20 entries or more.
    static void FreshCache();

    // ---- Colour arithmetic (integer channels truncate)
    // Channels times percent / 100, capped at 255.
    static COLORREF ConvertAlphaValue(COLORREF colour, int percent);
    // (colour2 * (100 - percent) + colour1 * percent) / 100 per channel.
    static COLORREF ConvertAlphaValue(COLORREF colour1, COLORREF colour2, int percent);
    // Each channel times its factor, rounded and capped; a zero channel with
    // a factor above 1 becomes (factor - 1) * 255.
    static COLORREF ConvertAlphaValue(COLORREF colour, double fRed, double fGreen, double fBlue);
    // Mixes c1 and c2 by weight in HSV, keeping c2's value, then scales the
    // HSL lightness by factor (capped at 1) unless it is exactly 1. Zero
    // weights give black.
    static COLORREF FixColor(COLORREF c1, COLORREF c2, double factor, int weight1, int weight2);
    static COLORREF CMYKtoRGB(double c, double m, double y, double k);
    static void RGBtoCMYK(const COLORREF& colour, double& c, double& m, double& y, double& k);
    // Hue from 0 to 1.
    static double ConvertFromHueToRGB(double m1, double m2, double hue);
    // Hue in degrees; the channel as a byte value.
    static int ConvertFromHueToRGB(float m1, float m2, float hue);
    // Hue from 0 to 1; channels truncate.
    static COLORREF ConvertFromHLStoRGB1(double hue, double lightness, double saturation);
    // Hue in degrees, single precision.
    static COLORREF ConvertFromHLStoRGB2(double hue, double lightness, double saturation);
    // Hue, saturation and lightness from 0 to 1.
    static void ConvertFromRGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness);
    // Hue in degrees (-1 for black, 60 for any other grey), saturation and
    // value from 0 to 1.
    static void ConvertFromRGBtoHSV(COLORREF color, double* hue, double* saturation, double* value);
    static COLORREF ConvertFromHSVtoRGB(double hue, double saturation, double value);

    // ---- Press handling: link start at a port and port hits
    // Size in pixels of the square around a press that hits a port.
    int m_nPortHitSize = 5;
    // Type id of the link a press on a port starts.
    int m_nCurrentLinkType = 368;
    // Arrow family of the armed link tool (1, 2, or 0 for the others).
    int m_nLinkArrowKind = 0;
    // Constraint the link tools set; copied into the canvas.
    int m_nLinkConstrain = 0;
    // The row of the advanced link dialog chosen last.
    int m_nAdvLinkIndex = 0;
    // A press on a link may start a link at a floating port there.
    BOOL m_bFreeEndLink = FALSE;
    // Centre ports start links.
    BOOL m_bCenterPortLinking = FALSE;

private:
    FO_GLOBAL(const FO_GLOBAL&) = delete;
    FO_GLOBAL& operator=(const FO_GLOBAL&) = delete;
    void ReadSystemVersion();
    enum { kPatternCount = 41 };
    CBitmap* m_pPatterns[kPatternCount];
};

extern MVX_API FO_GLOBAL gfxData;

// ---- Device-independent bitmaps
// A packed DIB in global memory of the bitmap, or null.
MVX_API HANDLE FOBitmapToDIB(HBITMAP hBitmap, HPALETTE hPal);
// Writes the packed DIB as a BMP file; 0 for a null handle or a failed
// create or write.
MVX_API BOOL FODIB2BmpFile(HANDLE hDIB, const char* lpszPath);
// Header queries of a packed DIB (information or core header).
MVX_API WORD FODIBNumColors(const void* lpDIB);
MVX_API WORD FODIBPaletteSize(const void* lpDIB);
MVX_API const BYTE* FODIBFindBits(const void* lpDIB);

// ---- Option setters: each stores its value in gfxData
MVX_API void FORulerType(const unsigned int& nType);
MVX_API void FOEnableXPStyle(const int& bEnable);
MVX_API void FOEnableGradientBar(const int& bEnable);
MVX_API void FOSetDefaultArrowType(const int& nType);
MVX_API void FOEnableContinueDraw(const int& bEnable);
MVX_API void FOEnableAroundCenterLink(const int& bEnable);
MVX_API int FOIsAroundCenterLinkEnabled();
MVX_API void FOEnableSimpleCompositeTrackLine(const int& bEnable);
MVX_API void FOEnableInchBased(const int& bEnable);
MVX_API void FOPEnableLinkRoute(const int& bEnable);
MVX_API void FOPEnableAutoScrolling(const int& bEnable);
MVX_API void FOEnableGifAnimate(const int& bEnable);
MVX_API void FOPEnableToolTip(const int& bEnable);
MVX_API void FOPEnableRouteTop(const int& bEnable);
MVX_API void FOSetMediaPath(const CString& strPath);
MVX_API void FOEnablePortFullProp(const int& bEnable);
MVX_API void FOEnableSimpleVisioDraw(const int& bEnable);
MVX_API void FOEnableSingleLink(const int& bEnable);
MVX_API void FOSetPortNearDist(const int& nDist);
MVX_API void FOSetCanvasExpand(const int& nExpand);
MVX_API void FOSetDefaultFontSize(const int& nSize);
MVX_API void FOEnableSimpleTrackLine(const int& bEnable);
MVX_API void FOEnableDefStyle(const int& bEnable);
MVX_API void FOSetDefaultFontFaceName(const CString& strFaceName);
MVX_API void FOSetDefaultShapeSize(const int& nSize);
MVX_API void FOEnableSnap(const int& bEnable);
// Kept for callers of the option set; ports show as their own settings say.
MVX_API void FOEnablePortShow(const int& bEnable);
// The pop-up flag: set while a pop-up opens, so captions keep their state.
MVX_API int FODiscardNcActivate();

// ---- String wrappers over the C run time; none checks a destination size
// Copies at most count bytes of src without splitting a double-byte
// character; the zero is written only when src is shorter than count.
MVX_API void FOP_STRNCPY_S(char* dest, const char* src, unsigned int count);
MVX_API int FOP_SPRINTF_S(char* dest, const char* format, ...);
MVX_API void FOP_STRCPY_S(char* dest, const char* src);
MVX_API void FOP_ITOW_S(int value, char* buffer, int radix);
// value as text in the given radix, through the runtime's long-to-text
// conversion; the text is cut to fit size bytes.
MVX_API void FOP_ITOT_S(long value, char* buffer, unsigned int size, int radix);
MVX_API FILE* FOP_FOPEN_S(const char* path, const char* mode);
// Double-byte aware; context is not used.
MVX_API char* FOPSTRTOK_S(char* text, const char* delimiters, char** context);

// Cuts text at every delimiter into out (emptied first): consecutive
// delimiters give empty items and the rest after the last one, possibly
// empty, is always the last item. An empty delimiter gives the whole text.
// Returns the number of items.
MVX_API int FOStringToStringArray(CString text, CString delimiter, CStringArray& out);
// Joins parts with the separator, leaving out trailing empty parts.
MVX_API CString& FOStringArrayToString(CStringArray& parts, CString separator, CString& text);

// The shape property descriptions the property dialogs read; rebuilt by
// FOInitPropTips from the current renderer.
extern MVX_API CArray<FOP_PROP_DESC, const FOP_PROP_DESC&> g_aPropDesc;
MVX_API void FOInitPropTips();

class CView;
class CDocument;
// The active view of the application's main frame window (or of its active
// child frame); null when there is no main window or it is not a frame.
MVX_API CView* FOGetActiveView();
MVX_API CDocument* FOGetActiveDocument();
