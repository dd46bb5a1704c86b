#include "render/FOGlobalData.h"

#include "render/CFOPImageTransDrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPGdiObjectCache.h"

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"

namespace {
// Rows of the 8-by-8 fill patterns, top row first. In a pattern brush a
// clear bit paints in the DC's text colour, a set bit in its background.
const BYTE kPatterns[41][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}, // horizontal lines
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}, // vertical lines
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
    {0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11, 0xFF}, // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // 5 percent
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}, // 10 percent
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, // 20 percent
    {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11}, // 25 percent
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // 50 percent
    {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}, // 60 percent
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}, // 75 percent
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}, // 90 percent
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, // light forward diagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, // light backward diagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99}, // dark forward diagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99}, // dark backward diagonal
    {0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0}, // wide forward diagonal
    {0x83, 0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07}, // wide backward diagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}, // light vertical
    {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}, // light horizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, // narrow vertical
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, // narrow horizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}, // dark vertical
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, // dark horizontal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, // dashed downward
    {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}, // dashed horizontal
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08}, // dashed vertical
    {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00}, // small confetti
    {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D}, // large confetti
    {0x18, 0x24, 0x42, 0x81, 0x18, 0x24, 0x42, 0x81}, // zig zag
    {0x00, 0x00, 0x31, 0x4A, 0x84, 0x00, 0x00, 0x00}, // wave
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}, // horizontal brick
    {0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08, 0xFF}, // vertical brick
    {0x01, 0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82}, // weave
    {0xFF, 0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11}, // small grid
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, // large grid
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // small checker
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}, // large checker
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}, // solid diamond
};
}

FO_GLOBAL gfxData;

FO_GLOBAL::FO_GLOBAL()
    : m_nPointTolerance(8), m_bPolygonDrawing(0), m_bReverseAxisDraw(FALSE), m_bIsWin9x(FALSE), m_nBitsPerPixel(32),
      m_nRadioBoxSize(12)
{
    for (CBitmap*& p : m_pPatterns)
        p = nullptr;
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (::GetVersionExA(&version)) {
        m_bIsWin9x = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
        m_bShareFonts = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    }
    HDC screen = ::GetDC(nullptr);
    if (screen) {
        m_nBitsPerPixel = ::GetDeviceCaps(screen, BITSPIXEL);
        ::ReleaseDC(nullptr, screen);
    }
    OnSysColorChange();
    UpdateFonts();
}

void FO_GLOBAL::OnSysColorChange()
{
    m_clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
    m_clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
    m_clrActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
    m_clrInactiveCaption = ::GetSysColor(COLOR_INACTIVECAPTION);
    m_clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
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
    metrics.cbSize = sizeof metrics;
    return ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
}

COLORREF FO_GLOBAL::ConvertAlphaValue(COLORREF colour, int percent)
{
    return CFODrawHelper::FBPixelAlpha(colour, percent);
}

BOOL FO_GLOBAL::IsContextRTL(CDC* pDC)
{
    typedef DWORD(WINAPI * GetLayoutFn)(HDC);
    static GetLayoutFn getLayout = [] {
        HMODULE gdi = ::GetModuleHandleA("GDI32.DLL");
        return gdi ? reinterpret_cast<GetLayoutFn>(reinterpret_cast<void*>(::GetProcAddress(gdi, "GetLayout")))
                   : nullptr;
    }();
    if (!pDC || !pDC->m_hDC || !getLayout)
        return FALSE;
    DWORD layout = getLayout(pDC->m_hDC);
    return layout != GDI_ERROR && layout != 0;
}

FO_GLOBAL::~FO_GLOBAL()
{
    CFOPVisualProxy::DestroyInstance();
    CFOPenCache::DestroyInstance();
    CFOBrushCache::DestroyInstance();
    CFOFontCache::DestroyInstance();
    CFOPImageTransDrawHelper::CleanUp();
    for (CBitmap*& p : m_pPatterns) {
        delete p;
        p = nullptr;
    }
}

void FO_GLOBAL::UpdateFonts()
{
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = sizeof ncm;
    LOGFONTA lf = {};
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) {
        lf.lfHeight = ncm.lfMenuFont.lfHeight;
        lf.lfWeight = ncm.lfMenuFont.lfWeight;
        lf.lfItalic = ncm.lfMenuFont.lfItalic;
        lstrcpynA(lf.lfFaceName, ncm.lfMenuFont.lfFaceName, LF_FACESIZE);
    } else {
        lf.lfHeight = -11;
        lf.lfWeight = FW_NORMAL;
        lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    }
    HDC screen = ::GetDC(nullptr);
    lf.lfCharSet = BYTE(::GetTextCharset(screen));
    ::ReleaseDC(nullptr, screen);
    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFontIndirect(&lf);
    m_strDefaultFontFaceName = lf.lfFaceName;
    m_nDefaultFontSize = abs(lf.lfHeight);
}

CBitmap* FO_GLOBAL::GetPatternBitmap(int index)
{
    if (index < 0 || index >= kPatternCount)
        index = 0;
    if (!m_pPatterns[index]) {
        // Monochrome bitmap rows are word aligned.
        WORD rows[8];
        for (int i = 0; i < 8; ++i)
            rows[i] = kPatterns[index][i];
        CBitmap* bmp = new CBitmap;
        bmp->CreateBitmap(8, 8, 1, 1, rows);
        m_pPatterns[index] = bmp;
    }
    return m_pPatterns[index];
}

void FOP_STRNCPY_S(char* dest, const char* src, unsigned int count)
{
    if (!dest || !src)
        return;
    unsigned int i = 0;
    while (i < count && src[i]) {
        const unsigned int n = ::IsDBCSLeadByte(BYTE(src[i])) && src[i + 1] ? 2 : 1;
        if (i + n > count) {
            // The lead byte alone would leave half a character.
            dest[i] = 0;
            return;
        }
        for (unsigned int k = 0; k < n; k++, i++)
            dest[i] = src[i];
    }
    if (i < count)
        dest[i] = 0;
}

CArray<FOP_PROP_DESC, const FOP_PROP_DESC&> g_aPropDesc;

void FOInitPropTips()
{
    g_aPropDesc.RemoveAll();
    VxDraw()->DoInitDefaultPropDescription(g_aPropDesc);
}
