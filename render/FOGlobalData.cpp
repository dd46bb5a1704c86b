// Construction and destruction of gfxData, the system information, colours,
// metrics and fonts.
#include "render/FOGlobalData.h"

#include "render/CFOPImageTransDrawHelper.h"
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/FOPDrawObjectCache.h"

#include <cstdlib>
#include <ctime>

// Before gfxData: its destructor empties the table.
CArray<FOP_PROP_DESC, const FOP_PROP_DESC&> g_aPropDesc;
FO_GLOBAL gfxData;

namespace {
// The platform's version record is 148 bytes in every build.
static_assert(sizeof(OSVERSIONINFOA) == 148);

COLORREF Channels(int r, int g, int b)
{
    auto cap = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return RGB(cap(r), cap(g), cap(b));
}
} // namespace

FO_GLOBAL::FO_GLOBAL()
{
    for (CBitmap*& p : m_pPatterns)
        p = nullptr;
    m_szHitTolerance.cx = m_szHitTolerance.cy = 3;
    m_clrBtnFace = m_clrBtnHilite = m_clrBtnShadow = 0;
    m_clrActiveCaption = m_clrInactiveCaption = m_clrInactiveCaptionText = 0;
    m_clrWindowFrame = m_clrWindowText = m_clrHilite = m_clrTextHilite = m_clrGrayedText = 0;
    m_clrBtnText = m_clrBtnDkShadow = m_clrBtnLight = 0;
    m_clrBtnShadow2 = m_clrBtnHilite2 = m_clrBtnFace2 = 0;

    ReadSystemVersion();
    UpdateFonts();
    OnUpdateMetrics();
    OnSysColorChange();

    HDC screen = ::GetDC(nullptr);
    if (screen) {
        m_nBitsPerPixel = ::GetDeviceCaps(screen, BITSPIXEL);
        m_nLogPixelsY = ::GetDeviceCaps(screen, LOGPIXELSY);
        m_nLogPixelsX = ::GetDeviceCaps(screen, LOGPIXELSX);
        m_nScreenWidth = ::GetDeviceCaps(screen, HORZRES);
        m_nScreenHeight = ::GetDeviceCaps(screen, VERTRES);
        ::ReleaseDC(nullptr, screen);
    }

    // The plain version number's low byte is the major version.
    const BOOL bVersion4 = LOBYTE(LOWORD(::GetVersion())) >= 4;
    m_nDockBorderWidth = m_nDockBorderHeight = bVersion4 ? 2 : 1;
    m_bNewShellLook = bVersion4;
    m_hcurArrow = ::LoadCursor(nullptr, IDC_ARROW);

    for (int i = 0; i < 256; ++i)
        m_crGreyRamp[i] = COLORREF(255 - i) * 0x010101;
}

void FO_GLOBAL::ReadSystemVersion()
{
    m_osVersion = {};
    m_osVersion.dwOSVersionInfoSize = sizeof m_osVersion;
    if (!::GetVersionExA(&m_osVersion))
        m_osVersion.dwPlatformId = VER_PLATFORM_WIN32_NT;
    const DWORD major = m_osVersion.dwMajorVersion, minor = m_osVersion.dwMinorVersion;
    CString strName;
    switch (m_osVersion.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        m_bWin32s = TRUE;
        strName = "Win32s";
        break;
    case VER_PLATFORM_WIN32_WINDOWS:
        m_bIsWin9x = TRUE;
        m_bWin98orLater = major > 4 || (major == 4 && minor != 0);
        m_bWin98 = major == 4 && minor != 0;
        m_bWin95 = major == 4 && minor < 10 && !m_bWin98orLater;
        strName = "Windows ";
        strName += m_bWin95 ? "95" : (m_bWin98 ? "98" : "98 or later");
        break;
    case VER_PLATFORM_WIN32_NT:
        m_bWinNT = TRUE;
        if (major == 5 && minor == 1) {
            m_bWinXP = TRUE;
            strName = "Windows XP";
        } else if (major == 5 && minor == 0) {
            m_bWin2000 = TRUE;
            strName = "Windows 2000";
        } else if (major == 4) {
            m_bWinNT4 = TRUE;
            strName = "Windows NT";
        } else if (major < 4 || (major == 5 && minor == 2)) {
            strName = "Windows NT";
        } else if (major > 5) {
            m_bWinVista = TRUE;
        }
        break;
    default:
        break;
    }
    m_bWin7 = major > 6 || (major == 6 && minor >= 1);
    m_bWin8 = major > 6 || (major == 6 && minor >= 2);
    // Font property objects share their fonts on the NT family.
    m_bShareFonts = m_bWinNT;
    m_strOSDescription.Format("%s v.%lu.%lu(build %lu) %s", static_cast<const char*>(strName), major, minor,
                              m_osVersion.dwBuildNumber, m_osVersion.szCSDVersion);
}

void FO_GLOBAL::OnUpdateMetrics()
{
    m_cxEdge = ::GetSystemMetrics(SM_CXEDGE);
    m_cyEdge = ::GetSystemMetrics(SM_CYEDGE);
    m_cxHThumb = ::GetSystemMetrics(SM_CXHTHUMB);
    m_cxBorder = ::GetSystemMetrics(SM_CXBORDER);
    m_cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    m_cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    m_cxVScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    m_cxFrame = ::GetSystemMetrics(SM_CXFRAME);
    m_cyFrame = ::GetSystemMetrics(SM_CYFRAME);
}

CSize FO_GLOBAL::GetScreenDimensions()
{
    OnUpdateMetrics();
    return CSize(m_cxScreen, m_cyScreen);
}

void FO_GLOBAL::OnSysColorChange()
{
    m_cxSmIcon = ::GetSystemMetrics(SM_CXSMICON);
    m_cySmIcon = ::GetSystemMetrics(SM_CYSMICON);

    m_clrBtnFace = m_clrBtnFace2 = ::GetSysColor(COLOR_BTNFACE);
    m_clrBtnHilite = m_clrBtnHilite2 = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBtnShadow = m_clrBtnShadow2 = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
    m_clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
    m_clrActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
    m_clrInactiveCaption = ::GetSysColor(COLOR_INACTIVECAPTION);
    m_clrInactiveCaptionText = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    m_clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
    m_clrCaptionGradientEnd = 0xAE9990;
    m_clrCaptionGradientLight = 0xF9F9F9;

    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF info = ::GetSysColor(COLOR_INFOBK);
    m_clrLightWindow = Channels((3 * GetRValue(window) + GetRValue(info)) * 250 / 1000,
                                (3 * GetGValue(window) + GetGValue(info)) * 250 / 1000,
                                (3 * GetBValue(window) + GetBValue(info)) * 250 / 1000);
    m_clrWindowTint = ConvertAlphaValue(window, 0.976, 0.973, 0.969);
    const COLORREF mean = RGB((GetRValue(m_clrHilite) + 2 * GetRValue(m_clrWindowTint)) / 3,
                              (GetGValue(m_clrHilite) + 2 * GetGValue(m_clrWindowTint)) / 3,
                              (GetBValue(m_clrHilite) + 2 * GetBValue(m_clrWindowTint)) / 3);
    m_clrHiliteTint = CFODrawHelper::FBPixelAlpha(mean, 105);
    m_clrHiliteTintDark = ConvertAlphaValue(m_clrHiliteTint, 0.87, 0.87, 0.87);
    m_clrPressed = 0xE9DDDD;

    // 7 x 6 x 6 colours, red slowest.
    struct
    {
        LOGPALETTE head;
        PALETTEENTRY more[251];
    } pal = {};
    pal.head.palVersion = 0x300;
    pal.head.palNumEntries = 252;
    PALETTEENTRY* e = pal.head.palPalEntry;
    for (int r = 0; r < 7; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b, ++e) {
                e->peRed = BYTE(r * 255 / 6);
                e->peGreen = BYTE(g * 255 / 5);
                e->peBlue = BYTE(b * 255 / 5);
                e->peFlags = 0;
            }
    m_palette.DeleteObject();
    m_palette.CreatePalette(&pal.head);

    ::srand(static_cast<unsigned>(::time(nullptr)));
    m_clrMarker = 0xFF0000;

    auto half = [](int face, int hilite) { return face + (hilite - face) / 2; };
    m_brLight.DeleteObject();
    m_brLight.CreateSolidBrush(RGB(half(GetRValue(m_clrBtnFace), GetRValue(m_clrBtnHilite)),
                                   half(GetGValue(m_clrBtnFace), GetGValue(m_clrBtnHilite)),
                                   half(GetBValue(m_clrBtnFace), GetBValue(m_clrBtnHilite))));
    UpdateThemeColours();
}

COLORREF FO_GLOBAL::GetColor(int index) const
{
    switch (index) {
    case COLOR_ACTIVECAPTION: return m_clrActiveCaption;
    case COLOR_INACTIVECAPTION: return m_clrInactiveCaption;
    case COLOR_WINDOWFRAME: return m_clrWindowFrame;
    case COLOR_WINDOWTEXT: return m_clrWindowText;
    case COLOR_HIGHLIGHT: return m_clrHilite;
    case COLOR_HIGHLIGHTTEXT: return m_clrTextHilite;
    case COLOR_BTNFACE: return m_clrBtnFace;
    case COLOR_BTNSHADOW: return m_clrBtnShadow;
    case COLOR_GRAYTEXT: return m_clrGrayedText;
    case COLOR_BTNTEXT: return m_clrBtnText;
    case COLOR_BTNHIGHLIGHT: return m_clrBtnHilite;
    case COLOR_3DDKSHADOW: return m_clrBtnDkShadow;
    case COLOR_3DLIGHT: return m_clrBtnLight;
    default: return ::GetSysColor(index);
    }
}

int FO_GLOBAL::GetNonClientMetrics(NONCLIENTMETRICS& metrics)
{
    GetComCtlVersion();
    metrics = {};
    // The record without the padded border width, which every system
    // accepts.
    metrics.cbSize = 340;
    return ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
}

void FO_GLOBAL::UpdateFonts()
{
    NONCLIENTMETRICSA ncm;
    LOGFONTA menu = {};
    if (GetNonClientMetrics(ncm)) {
        menu = ncm.lfMenuFont;
    } else {
        menu.lfHeight = -11;
        menu.lfWeight = FW_NORMAL;
        lstrcpynA(menu.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    }
    HDC screen = ::GetDC(nullptr);
    const BYTE charset = BYTE(::GetTextCharset(screen));

    LOGFONTA lf = {};
    lf.lfHeight = menu.lfHeight;
    lf.lfWeight = menu.lfWeight;
    lf.lfItalic = menu.lfItalic;
    lf.lfUnderline = menu.lfUnderline;
    lf.lfStrikeOut = menu.lfStrikeOut;
    lf.lfCharSet = charset;
    lstrcpynA(lf.lfFaceName, menu.lfFaceName, LF_FACESIZE);
    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFontIndirect(&lf);
    m_strDefaultFontFaceName = menu.lfFaceName;
    // Readers take the size as a positive height in logical units.
    m_nDefaultFontSize = abs(menu.lfHeight);

    LOGFONTA small = lf;
    lstrcpynA(small.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    small.lfHeight = m_nDefaultFontSize < 1 ? -8 : 8;
    m_fontSmall.DeleteObject();
    m_fontSmall.CreateFontIndirect(&small);

    LOGFONTA large = lf;
    lstrcpynA(large.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    large.lfHeight = 16;
    m_fontLarge.DeleteObject();
    m_fontLarge.CreateFontIndirect(&large);

    LOGFONTA bold = lf;
    lstrcpynA(bold.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    bold.lfHeight = m_nDefaultFontSize < 1 ? m_nDefaultFontSize - 2 : m_nDefaultFontSize + 2;
    bold.lfWeight = FW_BOLD;
    bold.lfUnderline = FALSE;
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&bold);

    LOGFONTA vert = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof vert, &vert);
    vert.lfHeight = menu.lfHeight;
    vert.lfWeight = menu.lfWeight;
    vert.lfItalic = menu.lfItalic;
    lstrcpynA(vert.lfFaceName, menu.lfFaceName, LF_FACESIZE);
    vert.lfEscapement = 2700;
    vert.lfOrientation = 900;
    m_fontVert.DeleteObject();
    m_fontVert.CreateFontIndirect(&vert);

    if (screen) {
        HGDIOBJ old = ::SelectObject(screen, m_fontRegular.m_hObject);
        TEXTMETRICA tm = {};
        if (::GetTextMetricsA(screen, &tm))
            m_nFontListItemHeight = tm.tmHeight + 2;
        ::SelectObject(screen, old);
        ::ReleaseDC(nullptr, screen);
    }
}

void FO_GLOBAL::RemoveAllFonts()
{
    delete m_pFontNames;
    m_pFontNames = nullptr;
}

void FO_GLOBAL::ClearAllSaveLoad()
{
    m_mapCompTemplates.RemoveAll();
}

FO_GLOBAL::~FO_GLOBAL()
{
    ClearAllSaveLoad();
    CFOPVisualProxy::DestroyInstance();
    CFOPenCache::DestroyInstance();
    CFOBrushCache::DestroyInstance();
    CFOFontCache::DestroyInstance();
    FOPDrawObjectCache::DestroyInstance();
    for (CImageList& list : m_imageLists)
        list.DeleteImageList();
    delete m_pCanvasDC;
    m_pCanvasDC = nullptr;
    if (m_hToolboxIcon1)
        ::DestroyIcon(m_hToolboxIcon1);
    if (m_hToolboxIcon2)
        ::DestroyIcon(m_hToolboxIcon2);
    m_hToolboxIcon1 = m_hToolboxIcon2 = nullptr;
    CFOPImageTransDrawHelper::CleanUp();
    Clear();
    RemoveAllFonts();
    m_bmpColorMapped.DeleteObject();
    if (m_hRichEdit)
        ::FreeLibrary(m_hRichEdit);
    m_hRichEdit = nullptr;
    g_aPropDesc.RemoveAll();
    m_aTableLayout.RemoveAll();
    m_spWhiteBrush = nullptr;
    m_spBluePen = nullptr;
    m_spBlackPen = nullptr;
    delete m_pLinkTrackPen;
    m_pLinkTrackPen = nullptr;
    for (CBitmap*& p : m_pPatterns) {
        delete p;
        p = nullptr;
    }
}

void FO_GLOBAL::Clear()
{
    ReleaseBitmap();
    m_fontRegular.DeleteObject();
    m_fontSmall.DeleteObject();
    m_fontLarge.DeleteObject();
    m_fontBold.DeleteObject();
    m_fontVert.DeleteObject();
    m_palette.DeleteObject();
    m_bmpGeneral.DeleteObject();
    m_brValidate.DeleteObject();
    m_brValidateColumns.DeleteObject();
    m_penDotGreen.DeleteObject();
    m_penDashRed.DeleteObject();
    m_penMagenta.DeleteObject();
    m_penGrey.DeleteObject();
    m_penDashBlack.DeleteObject();
    if (m_hUser32)
        ::FreeLibrary(m_hUser32);
    m_hUser32 = nullptr;
    m_strCtrlComboClass.Empty();
}
