// gfxData: system information, derived colours, the GUI type colours,
// fonts, shared GDI objects, window classes, options and defaults.
#include <gtest/gtest.h>

#include "render/FOGlobalData.h"

#include "framework/CDC.h"

#include <functional>
#include <string>
#include <vector>

namespace {

COLORREF PerChannel(COLORREF a, COLORREF b, const std::function<int(int, int)>& f)
{
    return RGB(f(GetRValue(a), GetRValue(b)), f(GetGValue(a), GetGValue(b)), f(GetBValue(a), GetBValue(b)));
}

TEST(FOGlobalData, SystemVersionFlagsAgreeWithTheVersionRecord)
{
    const OSVERSIONINFOA& v = gfxData.m_osVersion;
    EXPECT_EQ(v.dwOSVersionInfoSize, 148u);
    EXPECT_EQ(gfxData.m_bWinNT, v.dwPlatformId == VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(gfxData.m_bIsWin9x, v.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(gfxData.m_bWinXP, gfxData.m_bWinNT && v.dwMajorVersion == 5 && v.dwMinorVersion == 1);
    EXPECT_EQ(gfxData.m_bWinVista, gfxData.m_bWinNT && v.dwMajorVersion > 5);
    const bool at61 = v.dwMajorVersion > 6 || (v.dwMajorVersion == 6 && v.dwMinorVersion >= 1);
    EXPECT_EQ(gfxData.m_bWin7, at61);
    // Vista and later have no name: the text starts with the version.
    CString want;
    want.Format("%s v.%lu.%lu(build %lu) %s", gfxData.m_bWinVista ? "" : (gfxData.m_bWinXP ? "Windows XP" : "?"),
                v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber, v.szCSDVersion);
    if (gfxData.m_bWinVista || gfxData.m_bWinXP) {
        EXPECT_EQ(gfxData.m_strOSDescription, want);
    }
    EXPECT_NE(gfxData.m_strOSDescription.Find(" v."), -1);

    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(gfxData.m_nLogPixelsX, ::GetDeviceCaps(screen, LOGPIXELSX));
    EXPECT_EQ(gfxData.m_nScreenWidth, ::GetDeviceCaps(screen, HORZRES));
    ::ReleaseDC(nullptr, screen);
    const CSize size = gfxData.GetScreenDimensions();
    EXPECT_EQ(size.cx, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(size.cy, ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(gfxData.m_cxVScroll, ::GetSystemMetrics(SM_CXVSCROLL));
}

TEST(FOGlobalData, DerivedColoursFollowTheSystemColours)
{
    gfxData.OnSysColorChange();
    const COLORREF window = ::GetSysColor(COLOR_WINDOW), info = ::GetSysColor(COLOR_INFOBK);
    EXPECT_EQ(gfxData.m_clrLightWindow, PerChannel(window, info, [](int w, int i) { return (3 * w + i) * 250 / 1000; }));
    EXPECT_EQ(gfxData.m_clrWindowTint, FO_GLOBAL::ConvertAlphaValue(window, 0.976, 0.973, 0.969));
    const COLORREF mean =
        PerChannel(gfxData.m_clrHilite, gfxData.m_clrWindowTint, [](int h, int t) { return (h + 2 * t) / 3; });
    EXPECT_EQ(gfxData.m_clrHiliteTint, FO_GLOBAL::ConvertAlphaValue(mean, 105));
    EXPECT_EQ(gfxData.m_clrHiliteTintDark, FO_GLOBAL::ConvertAlphaValue(gfxData.m_clrHiliteTint, 0.87, 0.87, 0.87));
    EXPECT_EQ(gfxData.m_clrBtnShadow2, ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(gfxData.m_clrInactiveCaptionText, ::GetSysColor(COLOR_INACTIVECAPTIONTEXT));
    EXPECT_EQ(gfxData.m_clrCaptionGradientEnd, COLORREF(0xAE9990));
    EXPECT_EQ(gfxData.m_clrPressed, COLORREF(0xE9DDDD));
    EXPECT_EQ(gfxData.m_clrMarker, COLORREF(0xFF0000));

    // The cached colours answer for their indexes; every other index asks
    // the system.
    const COLORREF face = gfxData.m_clrBtnFace;
    gfxData.m_clrBtnFace = RGB(1, 2, 3);
    EXPECT_EQ(gfxData.GetColor(COLOR_BTNFACE), RGB(1, 2, 3));
    EXPECT_EQ(gfxData.GetColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(gfxData.GetColor(COLOR_INFOBK), ::GetSysColor(COLOR_INFOBK));
    gfxData.m_clrBtnFace = face;
}

TEST(FOGlobalData, PaletteAndGreyRamp)
{
    ASSERT_NE(gfxData.m_palette.m_hObject, nullptr);
    ASSERT_EQ(gfxData.m_palette.GetEntryCount(), 252);
    const struct
    {
        int index, r, g, b;
    } entries[] = {{0, 0, 0, 0}, {1, 0, 0, 51}, {6, 0, 51, 0}, {36, 42, 0, 0}, {251, 255, 255, 255}, {43, 42, 51, 51}};
    for (const auto& e : entries) {
        PALETTEENTRY pe = {};
        ASSERT_EQ(gfxData.m_palette.GetPaletteEntries(UINT(e.index), 1, &pe), 1u);
        EXPECT_EQ(pe.peRed, e.r) << e.index;
        EXPECT_EQ(pe.peGreen, e.g) << e.index;
        EXPECT_EQ(pe.peBlue, e.b) << e.index;
    }
    EXPECT_EQ(gfxData.m_crGreyRamp[0], COLORREF(0xFFFFFF));
    EXPECT_EQ(gfxData.m_crGreyRamp[1], COLORREF(0xFEFEFE));
    EXPECT_EQ(gfxData.m_crGreyRamp[255], COLORREF(0));
}

TEST(FOGlobalData, GuiTypesSetAllFiveSchemeColours)
{
    const FO_GUI_TYPE saved = gfxData.m_nGUIType;
    const struct
    {
        int type;
        COLORREF scheme[5];
    } looks[] = {
        {0, {0xEBEBEB, 0xEBEBEB, 0xFFFFFF, 0xB7AFAC, 0xB7AFAC}},
        {1, {0xFCFAF7, 0xFFEEE2, 0xFFDBBF, 0xFFC69A, 0xD99D6F}},
        {2, {0xFCFAF7, 0xF7EEEE, 0xF7EEE9, 0xB7AFAC, 0xB7AFAC}},
        {3, {0xFCFAF7, 0xECE2E1, 0xEBDFD8, 0x998277, 0x947C7C}},
    };
    for (const auto& l : looks) {
        gfxData.InitGUIType(l.type);
        const COLORREF got[5] = {gfxData.m_clrThemeLight, gfxData.m_clrScheme2, gfxData.m_clrScheme3,
                                 gfxData.m_clrScheme4, gfxData.m_clrThemeDark};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(got[i], l.scheme[i]) << "type " << l.type << " scheme " << i + 1;
    }
    // Type 4 and above keep the colours the system colours gave.
    gfxData.InitGUIType(4);
    gfxData.OnSysColorChange();
    EXPECT_EQ(gfxData.m_clrThemeBack1, FO_GLOBAL::FixColor(gfxData.m_clrBtnFace, gfxData.m_clrBtnFace, 0.93, 2, 1));
    EXPECT_EQ(gfxData.m_clrScheme2, COLORREF(0xF6ECEC));
    EXPECT_EQ(gfxData.m_clrScheme4, COLORREF(0xA6A6A6));
    gfxData.InitGUIType(saved);
    gfxData.OnSysColorChange();
}

TEST(FOGlobalData, FontsFromTheMenuFont)
{
    gfxData.UpdateFonts();
    NONCLIENTMETRICSA ncm;
    ASSERT_TRUE(gfxData.GetNonClientMetrics(ncm));
    EXPECT_EQ(ncm.cbSize, 340u);
    LOGFONTA lf = {};
    ASSERT_TRUE(::GetObjectA(gfxData.m_fontRegular.m_hObject, sizeof lf, &lf));
    EXPECT_STREQ(lf.lfFaceName, ncm.lfMenuFont.lfFaceName);
    EXPECT_EQ(lf.lfHeight, ncm.lfMenuFont.lfHeight);
    EXPECT_EQ(gfxData.m_strDefaultFontFaceName, CString(ncm.lfMenuFont.lfFaceName));

    const struct
    {
        const char* what;
        CFont* font;
        LONG height, weight, escapement;
    } fonts[] = {
        {"small", &gfxData.m_fontSmall, 8, ncm.lfMenuFont.lfWeight, 0},
        {"large", &gfxData.m_fontLarge, 16, ncm.lfMenuFont.lfWeight, 0},
        {"bold", &gfxData.m_fontBold, gfxData.m_nDefaultFontSize + 2, FW_BOLD, 0},
    };
    for (const auto& f : fonts) {
        ASSERT_TRUE(::GetObjectA(f.font->m_hObject, sizeof lf, &lf)) << f.what;
        EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif") << f.what;
        EXPECT_EQ(lf.lfHeight, f.height) << f.what;
        EXPECT_EQ(lf.lfWeight, f.weight) << f.what;
    }
    ASSERT_TRUE(::GetObjectA(gfxData.m_fontVert.m_hObject, sizeof lf, &lf));
    EXPECT_EQ(lf.lfEscapement, 2700);
    EXPECT_EQ(lf.lfOrientation, 900);
    EXPECT_STREQ(lf.lfFaceName, ncm.lfMenuFont.lfFaceName);
    EXPECT_GT(gfxData.m_nFontListItemHeight, 2);
}

TEST(FOGlobalData, PatternBitmapsHoldTheTableRows)
{
    const struct
    {
        int index;
        BYTE rows[8];
    } patterns[] = {
        {0, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}}, {5, {0xDE, 0xED, 0xF3, 0xF3, 0xED, 0xDE, 0x3F, 0x3F}},
        {11, {0x55, 0xAA, 0x55, 0xBA, 0x55, 0xAA, 0x55, 0xAB}}, {17, {0x00, 0x02, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00}},
        {29, {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF}}, {35, {0x39, 0x27, 0xE7, 0x7E, 0x72, 0x93, 0x9F, 0xF9}},
        {40, {0xFB, 0x77, 0xAB, 0xDD, 0xEA, 0x77, 0xAE, 0xDD}},
    };
    for (const auto& p : patterns) {
        CBitmap* bmp = gfxData.GetPatternBitmap(p.index);
        ASSERT_NE(bmp, nullptr);
        // Made once: the second request gives the same object and handle.
        HGDIOBJ handle = bmp->m_hObject;
        EXPECT_EQ(gfxData.GetPatternBitmap(p.index), bmp);
        EXPECT_EQ(bmp->m_hObject, handle);
        BITMAP bm = {};
        ASSERT_TRUE(bmp->GetBitmap(&bm));
        EXPECT_EQ(bm.bmWidth, 8);
        EXPECT_EQ(bm.bmHeight, 8);
        EXPECT_EQ(bm.bmBitsPixel, 1);
        BYTE bits[16] = {};
        ASSERT_EQ(bmp->GetBitmapBits(sizeof bits, bits), 16u);
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(bits[2 * y], p.rows[y]) << "pattern " << p.index << " row " << y;
    }
}

TEST(FOGlobalData, InitBitmapMakesTheSharedObjectsOnce)
{
    gfxData.InitBitmap();
    ASSERT_TRUE(gfxData.m_bFillBitmapsLoaded);
    const HGDIOBJ general = gfxData.m_bmpGeneral.m_hObject, mapped = gfxData.m_bmpColorMapped.m_hObject;
    const HGDIOBJ fill = gfxData.m_bmpFill[0].m_hObject, pen = gfxData.m_penGrey.m_hObject;
    ASSERT_NE(general, nullptr);
    ASSERT_NE(mapped, nullptr);
    ASSERT_NE(fill, nullptr);
    gfxData.InitBitmap();
    EXPECT_EQ(gfxData.m_bmpGeneral.m_hObject, general);
    EXPECT_EQ(gfxData.m_bmpColorMapped.m_hObject, mapped);
    EXPECT_EQ(gfxData.m_bmpFill[0].m_hObject, fill);
    EXPECT_EQ(gfxData.m_penGrey.m_hObject, pen);

    const struct
    {
        int count, cx, cy;
    } lists[] = {{6, 20, 20}, {8, 16, 16}, {6, 10, 10}, {4, 20, 20}, {4, 20, 20}, {3, 27, 27}};
    for (int i = 0; i < FO_GLOBAL::kImageListCount; ++i) {
        EXPECT_EQ(gfxData.m_imageLists[i].GetImageCount(), lists[i].count) << i;
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(gfxData.m_imageLists[i].m_hImageList, &cx, &cy);
        EXPECT_EQ(cx, lists[i].cx) << i;
        EXPECT_EQ(cy, lists[i].cy) << i;
    }

    const struct
    {
        CPen* pen;
        UINT style;
        LONG width;
        COLORREF colour;
    } pens[] = {{&gfxData.m_penDotGreen, PS_DOT, 0, 0x00FF00}, {&gfxData.m_penDashRed, PS_DASH, 0, 0x0000FF},
                {&gfxData.m_penMagenta, PS_SOLID, 3, 0xFF00FF}, {&gfxData.m_penGrey, PS_SOLID, 0, 0xB4B4B4},
                {&gfxData.m_penDashBlack, PS_DASH, 0, 0}};
    for (const auto& p : pens) {
        LOGPEN lp = {};
        ASSERT_TRUE(::GetObjectA(p.pen->m_hObject, sizeof lp, &lp));
        EXPECT_EQ(lp.lopnStyle, p.style);
        EXPECT_EQ(lp.lopnWidth.x, p.width);
        EXPECT_EQ(lp.lopnColor, p.colour);
    }
    EXPECT_EQ(gfxData.m_strToolboxItemTitle, CString("Title"));
    EXPECT_EQ(gfxData.m_strToolboxItemPrompt,
              CString(" This is the description text \n about this toolbox item.\n You can change it by your own"));
    EXPECT_EQ(gfxData.m_crFormColor, COLORREF(0x00FF00));
    EXPECT_NE(gfxData.m_hRichEdit, nullptr);
}

TEST(FOGlobalData, ColourMappedBitmapTakesTheButtonColours)
{
    gfxData.InitBitmap();
    CBitmap bmp;
    ASSERT_TRUE(gfxData.LoadSysColorBitmap(bmp, 29341));
    BITMAP bm = {};
    ASSERT_TRUE(bmp.GetBitmap(&bm));
    ASSERT_EQ(bm.bmWidth, 20);
    ASSERT_EQ(bm.bmHeight, 4);
    // Read back as 32-bit top-down pixels.
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    DWORD px[80] = {};
    HDC screen = ::GetDC(nullptr);
    ASSERT_EQ(::GetDIBits(screen, HBITMAP(bmp.m_hObject), 0, 4, px, &bi, DIB_RGB_COLORS), 4);
    ::ReleaseDC(nullptr, screen);
    // Columns of four: black, dark grey, light grey, white, then red.
    const COLORREF want[5] = {::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNSHADOW),
                              ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 0, 0)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x) {
            const DWORD p = px[y * 20 + x];
            EXPECT_EQ(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF), want[x / 4]) << x << "," << y;
        }
    // A missing or unmappable resource leaves the target alone.
    EXPECT_FALSE(gfxData.LoadSysColorBitmap(bmp, 1));
    EXPECT_FALSE(gfxData.LoadSysColorBitmap(bmp, 28037));   // 24 bits: no colour table
    EXPECT_NE(bmp.m_hObject, nullptr);
}

TEST(FOGlobalData, CachedPensAndBrushAreSharedAndKept)
{
    const HPEN blue = gfxData.GetBluePen(), black = gfxData.GetBlackPen();
    const HBRUSH white = gfxData.GetWhiteBrush();
    EXPECT_EQ(gfxData.GetBluePen(), blue);
    EXPECT_EQ(gfxData.GetBlackPen(), black);
    EXPECT_EQ(gfxData.GetWhiteBrush(), white);
    LOGPEN lp = {};
    ASSERT_TRUE(::GetObjectA(blue, sizeof lp, &lp));
    EXPECT_EQ(lp.lopnColor, gfxData.m_crPortPen);
    EXPECT_EQ(lp.lopnWidth.x, 1);
    ASSERT_TRUE(::GetObjectA(black, sizeof lp, &lp));
    EXPECT_EQ(lp.lopnColor, COLORREF(0xFF0000));
    EXPECT_EQ(lp.lopnWidth.x, 0);
    LOGBRUSH lb = {};
    ASSERT_TRUE(::GetObjectA(white, sizeof lb, &lb));
    EXPECT_EQ(lb.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(lb.lbColor, COLORREF(0xFFFFFF));
    // gfxData holds its own reference: trimming the caches keeps them.
    FO_GLOBAL::FreeObjectCache();
    EXPECT_EQ(::GetObjectType(blue), DWORD(OBJ_PEN));
    EXPECT_EQ(::GetObjectType(white), DWORD(OBJ_BRUSH));
}

TEST(FOGlobalData, WindowClasses)
{
    gfxData.InitBitmap();
    HINSTANCE inst = AfxGetResourceHandle();
    for (const char* name : {"FOCTRLEDIT", "FOCTRLLISTBOX", "FOCTRLCOMBOBOX"}) {
        WNDCLASSA wc = {};
        ASSERT_TRUE(::GetClassInfoA(inst, name, &wc)) << name;
        EXPECT_TRUE(wc.style & CS_GLOBALCLASS) << name;
    }
    WNDCLASSA edit = {};
    ASSERT_TRUE(::GetClassInfoA(inst, "FOCTRLEDIT", &edit));
    EXPECT_EQ(edit.hCursor, ::LoadCursor(nullptr, IDC_IBEAM));
    EXPECT_FALSE(gfxData.m_strCtrlComboClass.IsEmpty());
    WNDCLASSA combo = {};
    EXPECT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), gfxData.m_strCtrlComboClass, &combo));

    const CString a = gfxData.RegisterWndClass("FOTestWnd");
    EXPECT_EQ(a.Find("FOTestWnd:"), 0);
    EXPECT_EQ(gfxData.RegisterWndClass("FOTestWnd"), a);   // registered once
    WNDCLASSA wc = {};
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), a, &wc));
    EXPECT_EQ(wc.style, UINT(CS_DBLCLKS));
    EXPECT_EQ(wc.hCursor, gfxData.m_hcurArrow);
    EXPECT_EQ(wc.hbrBackground, HBRUSH(INT_PTR(COLOR_BTNFACE + 1)));
    HWND w = ::CreateWindowA(a, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
    EXPECT_NE(w, nullptr);
    ::DestroyWindow(w);
}

TEST(FOGlobalData, PlatformQueries)
{
    // The host's DPI awareness is left alone unless a program asks.
    const BOOL awareBefore = ::IsProcessDPIAware();
    ASSERT_FALSE(gfxData.m_bSetProcessDPIAware);
    EXPECT_FALSE(gfxData.UpdateDPIAware());
    EXPECT_EQ(::IsProcessDPIAware(), awareBefore);
    EXPECT_EQ(gfxData.m_hUser32, nullptr);

    // The test program links the common controls, so the module is there.
    const int version = gfxData.GetComCtlVersion();
    EXPECT_GE(version, 0x40000);
    EXPECT_EQ(gfxData.m_nComCtlVersion, version);
    EXPECT_EQ(gfxData.GetComCtlVersion(), version);

    HDC mem = ::CreateCompatibleDC(nullptr);
    EXPECT_FALSE(FO_GLOBAL::IsContextRTL(mem));
    ::SetLayout(mem, LAYOUT_RTL);
    EXPECT_TRUE(FO_GLOBAL::IsContextRTL(mem));
    ::DeleteDC(mem);
    EXPECT_FALSE(FO_GLOBAL::IsContextRTL(HDC(nullptr)));

    CPINFO cp = {};
    ASSERT_TRUE(::GetCPInfo(CP_OEMCP, &cp));
    EXPECT_EQ(gfxData.IsMBCSEnable(), int(cp.MaxCharSize));
}

// Run only in a child process of its own: the awareness, once set, stays
// for the life of the process.
TEST(FOGlobalDataDpiChild, OptInSetsTheProcessAwareness)
{
    if (!::GetEnvironmentVariableA("MVX_DPI_CHILD", nullptr, 0))
        GTEST_SKIP() << "runs in the child of OptInChangesOnlyItsOwnProcess";
    gfxData.m_bSetProcessDPIAware = TRUE;
    EXPECT_TRUE(gfxData.UpdateDPIAware());
    EXPECT_TRUE(::IsProcessDPIAware());
    EXPECT_NE(gfxData.m_hUser32, nullptr);
    gfxData.m_bSetProcessDPIAware = FALSE;
}

TEST(FOGlobalData, OptInChangesOnlyItsOwnProcess)
{
    char exe[MAX_PATH];
    ASSERT_TRUE(::GetModuleFileNameA(nullptr, exe, MAX_PATH));
    std::string cmd = std::string("\"") + exe + "\" --gtest_filter=FOGlobalDataDpiChild.* --gtest_brief=1";
    ::SetEnvironmentVariableA("MVX_DPI_CHILD", "1");
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    const BOOL started = ::CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    ::SetEnvironmentVariableA("MVX_DPI_CHILD", nullptr);
    ASSERT_TRUE(started);
    ASSERT_EQ(::WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    EXPECT_EQ(code, 0u);
}

TEST(FOGlobalData, DefaultsOfTheConstructor)
{
    const FO_GLOBAL& g = gfxData;
    const struct
    {
        const char* what;
        long long got, want;
    } cases[] = {
        {"shape-file version", g.m_nCurShapeVersion, 61},
        {"model version", g.m_nCurModelVersion, 19},
        {"find-replace start id", g.m_nFindReplaceStartId, 1001},
        {"hit tolerance", g.m_szHitTolerance.cx * 100 + g.m_szHitTolerance.cy, 303},
        {"link hit distance", g.m_nLinkHitDistance, 5},
        {"clone offset", g.m_nCloneOffset, 40},
        {"hit grid cell", g.m_nHitGridCell, 150},
        {"link outside size", g.m_nLinkOutSideSize, 20},
        {"round core size", g.m_nRoundCoreSize, 15},
        {"default link type", g.m_nDefLinkType, 368},
        {"composite label space", g.m_nCompLabelSpace, 16},
        {"unselected composite colour", g.m_crUnSelectComp, 0xB3F5B3},
        {"glue spot colour", g.m_crGlueSpot, 0xFF7F01},
        {"toolbox item background", g.m_crToolboxItemBack, 0xFFFAF6},
        {"thumbnail height", g.m_nThumbnailHeight, 200},
        {"link index switch", g.m_bWithLinkIndex, 1},
        {"shadow drawing", g.m_bDrawShadow, 1},
        {"label position switch", g.m_bLabelPosition, 1},
        {"normal drawing", g.m_bNormalDrawing, 1},
        {"run mode", g.m_bRunMode, 0},
        {"port near distance", g.m_nPortNearDist, 7},
        {"canvas expand", g.m_nCanvasExpand, 100},
        {"default arrow type", g.m_nDefArrowType, 5},
        {"default shape size", g.m_nDefShapeSize, 30},
        {"dock border", g.m_nDockBorderWidth * 10 + g.m_nDockBorderHeight, 22},
        {"chart title size", g.m_nChartTitleSize, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(g.m_strTemplatePath, CString("C:\\Temp\\"));
    EXPECT_EQ(g.m_strDefToolboxFile, CString("index.dat"));
}

TEST(FOGlobalData, OptionSettersStoreTheirValues)
{
    struct Setter
    {
        const char* what;
        std::function<void(int)> set;
        const int* member;
    };
    FO_GLOBAL& g = gfxData;
    const Setter setters[] = {
        {"ContinueDraw", [](int v) { FOEnableContinueDraw(v); }, &g.m_bContinueDraw},
        {"AroundCenterLink", [](int v) { FOEnableAroundCenterLink(v); }, &g.m_bAroundCenterLink},
        {"SimpleCompositeTrackLine", [](int v) { FOEnableSimpleCompositeTrackLine(v); },
         &g.m_bSimpleCompositeTrackLine},
        {"InchBased", [](int v) { FOEnableInchBased(v); }, &g.m_bInchBased},
        {"LinkRoute", [](int v) { FOPEnableLinkRoute(v); }, &g.m_bLinkRoute},
        {"AutoScrolling", [](int v) { FOPEnableAutoScrolling(v); }, &g.m_bAutoScrolling},
        {"GifAnimate", [](int v) { FOEnableGifAnimate(v); }, &g.m_bGifAnimate},
        {"ToolTip", [](int v) { FOPEnableToolTip(v); }, &g.m_bToolTip},
        {"RouteTop", [](int v) { FOPEnableRouteTop(v); }, &g.m_bRouteTop},
        {"PortFullProp", [](int v) { FOEnablePortFullProp(v); }, &g.m_bPortFullProp},
        {"SimpleVisioDraw", [](int v) { FOEnableSimpleVisioDraw(v); }, &g.m_bSimpleVisioDraw},
        {"SingleLink", [](int v) { FOEnableSingleLink(v); }, &g.m_bSingleLink},
        {"PortNearDist", [](int v) { FOSetPortNearDist(v); }, &g.m_nPortNearDist},
        {"CanvasExpand", [](int v) { FOSetCanvasExpand(v); }, &g.m_nCanvasExpand},
        {"SimpleTrackLine", [](int v) { FOEnableSimpleTrackLine(v); }, &g.m_bSimpleTrackLine},
        {"DefaultShapeSize", [](int v) { FOSetDefaultShapeSize(v); }, &g.m_nDefShapeSize},
        {"Snap", [](int v) { FOEnableSnap(v); }, &g.m_bSnap},
        {"DefaultArrowType", [](int v) { FOSetDefaultArrowType(v); }, &g.m_nDefArrowType},
        {"DefaultFontSize", [](int v) { FOSetDefaultFontSize(v); }, &g.m_nDefaultFontSize},
    };
    for (const Setter& s : setters) {
        const int saved = *s.member;
        for (int v : {0, 1, 37}) {
            s.set(v);
            EXPECT_EQ(*s.member, v) << s.what;
        }
        s.set(saved);
    }
    const UINT ruler = g.m_nRulerType;
    FORulerType(3u);
    EXPECT_EQ(g.m_nRulerType, 3u);
    FORulerType(ruler);
    const CString media = g.m_strMediaPath;
    FOSetMediaPath("D:\\Media\\");
    EXPECT_EQ(g.m_strMediaPath, CString("D:\\Media\\"));
    FOSetMediaPath(media);
    EXPECT_EQ(FOIsAroundCenterLinkEnabled(), g.m_bAroundCenterLink);
    EXPECT_TRUE(g.IsAroundCenterLink());
    g.m_bPopupActive = TRUE;
    EXPECT_TRUE(FODiscardNcActivate());
    g.m_bPopupActive = FALSE;
    EXPECT_FALSE(FODiscardNcActivate());
}

} // namespace
