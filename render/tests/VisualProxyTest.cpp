// The installed renderer: creation on first use, replacement by a
// subclass, destruction, the system libraries it loads, its tables,
// clipboard formats, theme wrappers and the base behaviour of its hooks.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CObject.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

// Derived from the renderer but without a creation function. Never made,
// so it stays outside the unnamed namespace: its class functions are then
// not unused local ones.
class UncreatableProxy : public CFOPVisualProxy
{
    DECLARE_DYNAMIC(UncreatableProxy)
};

namespace {
int g_nLive = 0;

// A renderer subclass as an application installs it.
class CountingProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(CountingProxy)
public:
    CountingProxy() { ++g_nLive; }
    ~CountingProxy() override { --g_nLive; }
    void DoResignPageName(int nIndex, CString& strName) override { strName.Format("Sheet %d", nIndex); }
};


// Not a renderer at all.
class NotAProxy : public CObject
{
    DECLARE_DYNCREATE(NotAProxy)
};
}

IMPLEMENT_DYNCREATE(CountingProxy, CFOPVisualProxy)
IMPLEMENT_DYNAMIC(UncreatableProxy, CFOPVisualProxy)
IMPLEMENT_DYNCREATE(NotAProxy, CObject)

namespace {
// Leaves a plain renderer installed for the tests that follow.
class VisualProxyTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CFOPVisualProxy::DestroyInstance();
        EXPECT_EQ(g_nLive, 0);
    }
};

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ModulePath(HMODULE mod)
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(mod, path, MAX_PATH);
    return Lower(path);
}

std::string SystemFolder()
{
    char path[MAX_PATH] = {};
    ::GetSystemDirectoryA(path, MAX_PATH);
    return Lower(path) + "\\";
}
}

TEST_F(VisualProxyTest, MadeOnFirstUseAndKeptUntilDestroyed)
{
    CFOPVisualProxy::DestroyInstance();
    CFOPVisualProxy* first = VxDraw();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRuntimeClass(), RUNTIME_CLASS(CFOPVisualProxy));
    EXPECT_STREQ(first->GetRuntimeClass()->m_lpszClassName, "CFOPVisualProxy");
    EXPECT_TRUE(first->m_bRebuilt);
    EXPECT_EQ(VxDraw(), first);
    EXPECT_EQ(CFOPVisualProxy::GetInstance(), first);

    CFOPVisualProxy::DestroyInstance();
    CFOPVisualProxy* second = VxDraw();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->m_bRebuilt);
    EXPECT_EQ(second->GetRuntimeClass(), RUNTIME_CLASS(CFOPVisualProxy));
    // Destroying twice is harmless.
    CFOPVisualProxy::DestroyInstance();
    CFOPVisualProxy::DestroyInstance();
}

TEST_F(VisualProxyTest, ReplacedBySubclass)
{
    CFOPVisualProxy* plain = VxDraw();
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CountingProxy)));
    EXPECT_EQ(g_nLive, 1);
    CFOPVisualProxy* now = VxDraw();
    EXPECT_TRUE(now->IsKindOf(RUNTIME_CLASS(CountingProxy)));
    EXPECT_TRUE(now->m_bRebuilt);
    (void)plain;
    // The library's calls reach the override.
    CString name("Page");
    VxDraw()->DoResignPageName(3, name);
    EXPECT_STREQ(name, "Sheet 3");

    // Replacing again deletes the old object first.
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CountingProxy)));
    EXPECT_EQ(g_nLive, 1);
    CFOPVisualProxy::DestroyInstance();
    EXPECT_EQ(g_nLive, 0);
    EXPECT_EQ(VxDraw()->GetRuntimeClass(), RUNTIME_CLASS(CFOPVisualProxy));
}

TEST_F(VisualProxyTest, RefusedReplacements)
{
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CountingProxy)));
    CFOPVisualProxy* installed = VxDraw();
    // Not a renderer, or no class: nothing changes.
    EXPECT_FALSE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(NotAProxy)));
    EXPECT_FALSE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CFOPVisualProxy::ChangeVisualProxy(nullptr));
    EXPECT_EQ(VxDraw(), installed);
    EXPECT_EQ(g_nLive, 1);

    // A renderer class that cannot be made: the old one is gone and the
    // next use makes a plain one.
    EXPECT_FALSE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(UncreatableProxy)));
    EXPECT_EQ(g_nLive, 0);
    EXPECT_EQ(VxDraw()->GetRuntimeClass(), RUNTIME_CLASS(CFOPVisualProxy));
}

TEST_F(VisualProxyTest, ExtraObjectsAndTheInstalledOne)
{
    CFOPVisualProxy::DestroyInstance();
    {
        // Made while none is installed: it becomes the renderer, unrebuilt.
        CFOPVisualProxy own;
        EXPECT_EQ(VxDraw(), &own);
        EXPECT_FALSE(own.m_bRebuilt);
    }
    // Its end leaves none; the next use makes a fresh one.
    CFOPVisualProxy* installed = VxDraw();
    EXPECT_TRUE(installed->m_bRebuilt);
    CDC* glyphs = CFOPVisualProxy::pDCGlyphs;
    {
        // Made while one is installed: the installed one stays, before and
        // after, and keeps the shared glyph DC.
        CFOPVisualProxy extra;
        EXPECT_EQ(VxDraw(), installed);
    }
    EXPECT_EQ(VxDraw(), installed);
    EXPECT_EQ(CFOPVisualProxy::pDCGlyphs, glyphs);
}

TEST_F(VisualProxyTest, SystemLibrariesFromTheSystemFolderOnly)
{
    CFOPVisualProxy* vx = VxDraw();
    ASSERT_NE(vx->m_hMsimg32, nullptr);
    ASSERT_NE(vx->m_hUxTheme, nullptr);
    const std::string sys = SystemFolder();
    EXPECT_EQ(ModulePath(vx->m_hMsimg32), sys + "msimg32.dll");
    EXPECT_EQ(ModulePath(vx->m_hUxTheme), sys + "uxtheme.dll");
    EXPECT_NE(vx->m_pfnGradientFill, nullptr);
    EXPECT_NE(vx->m_pfnTransparentBlt, nullptr);
    EXPECT_NE(CFOPVisualProxy::m_pfAlphaBlend, nullptr);
    EXPECT_NE(vx->m_pfnOpenThemeData, nullptr);
    EXPECT_NE(vx->m_pfnCloseThemeData, nullptr);
    EXPECT_TRUE(vx->IsUxThemeLoaded());
    ASSERT_NE(CFOPVisualProxy::pDCGlyphs, nullptr);
    EXPECT_NE(CFOPVisualProxy::pDCGlyphs->m_hDC, nullptr);

    // A second Rebuild loads nothing.
    vx->m_pfnGradientFill = nullptr;
    vx->Rebuild();
    EXPECT_EQ(vx->m_pfnGradientFill, nullptr);

    // No module outside the system folder, and no bare names.
    EXPECT_EQ(CFOPVisualProxy::LoadSystemLibrary("no-such-module.dll"), nullptr);
    EXPECT_EQ(CFOPVisualProxy::LoadSystemLibrary(""), nullptr);
    EXPECT_EQ(CFOPVisualProxy::LoadSystemLibrary(nullptr), nullptr);
    // A file of that name in the current folder is never looked at: the
    // search path finds the planted file (and refuses its format), the
    // system-folder load does not find it at all.
    const char* planted = "mvx_planted_module.dll";
    FILE* f = fopen(planted, "wb");
    ASSERT_NE(f, nullptr);
    fputs("not a module", f);
    fclose(f);
    ::SetLastError(0);
    EXPECT_EQ(::LoadLibraryA(planted), nullptr);
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_BAD_EXE_FORMAT));
    ::SetLastError(0);
    EXPECT_EQ(CFOPVisualProxy::LoadSystemLibrary(planted), nullptr);
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    remove(planted);

    HMODULE k = CFOPVisualProxy::LoadSystemLibrary("kernel32.dll");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(ModulePath(k), sys + "kernel32.dll");
    ::FreeLibrary(k);
}

TEST_F(VisualProxyTest, WithoutUxTheme)
{
    // A renderer never rebuilt stands for a system without UxTheme.
    CFOPVisualProxy::DestroyInstance();
    CFOPVisualProxy bare;
    EXPECT_FALSE(bare.IsUxThemeLoaded());
    EXPECT_EQ(CFOPVisualProxy::pDCGlyphs, nullptr);
    EXPECT_EQ(bare.m_hThemeButton, nullptr);
    EXPECT_EQ(bare.m_hThemeWindow, nullptr);
    EXPECT_EQ(bare.m_hThemeComboBox, nullptr);
    EXPECT_EQ(bare.m_hThemeTrackBar, nullptr);
    EXPECT_EQ(bare.GetWindowTheme(nullptr), nullptr);
    EXPECT_EQ(bare.OpenThemeData(nullptr, "BUTTON"), nullptr);
    DibCanvas c(8, 8);
    RECT r = {0, 0, 8, 8};
    EXPECT_FALSE(bare.DrawThemeBackground(nullptr, c.dc()->m_hDC, 1, 1, &r, nullptr));
    EXPECT_FALSE(bare.DrawThemeText(nullptr, c.dc()->m_hDC, 1, 1, "abc", -1, 0, 0, &r));
    EXPECT_EQ(bare.GetThemeSysColor(nullptr, COLOR_WINDOW), 0u);
    EXPECT_EQ(c.Count(kWhite), 64);
}

TEST_F(VisualProxyTest, ThemeWrappersWithUxTheme)
{
    CFOPVisualProxy* vx = VxDraw();
    DibCanvas c(8, 8);
    RECT r = {0, 0, 8, 8};
    // A null theme is refused by the system: reported, not drawn.
    EXPECT_FALSE(vx->DrawThemeBackground(nullptr, c.dc()->m_hDC, 1, 1, &r, nullptr));
    EXPECT_FALSE(vx->DrawThemeText(nullptr, c.dc()->m_hDC, 1, 1, "abc", 3, 0, 0, &r));
    // A long class list goes through the heap conversion.
    std::string longList(600, 'X');
    EXPECT_EQ(vx->OpenThemeData(nullptr, longList.c_str()), nullptr);
    HANDLE h = vx->OpenThemeData(nullptr, "BUTTON");
    if (h) {
        EXPECT_TRUE(vx->DrawThemeBackground(h, c.dc()->m_hDC, 1, 1, &r, nullptr));
        typedef HRESULT(WINAPI * CloseFn)(HANDLE);
        reinterpret_cast<CloseFn>(reinterpret_cast<void*>(vx->m_pfnCloseThemeData))(h);
    }
}

TEST(VisualProxyTables, SineAndCosineOfWholeDegrees)
{
    VxDraw();
    EXPECT_EQ(CFOPVisualProxy::m_foCOS[0], 1.0);
    EXPECT_EQ(CFOPVisualProxy::m_foSIN[0], 0.0);
    EXPECT_EQ(CFOPVisualProxy::m_foSIN[90], 1.0);
    EXPECT_EQ(CFOPVisualProxy::m_foCOS[180], -1.0);
    EXPECT_NEAR(CFOPVisualProxy::m_foSIN[270], -1.0, 1e-15);
    EXPECT_NEAR(CFOPVisualProxy::m_foCOS[60], 0.5, 1e-15);
    EXPECT_NEAR(CFOPVisualProxy::m_foSIN[359], -0.017452406437283512, 1e-15);
}

TEST(VisualProxyClipboard, ThreeFormatsRegisteredByName)
{
    CFOPVisualProxy* vx = VxDraw();
    const WORD draw = vx->GetVxClipboardFormatNew();
    const WORD table = vx->GetVxClipboardTableCell();
    const WORD sdr = vx->GetVxClipboardSdrTableCell();
    EXPECT_GE(draw, 0xC000);
    EXPECT_GE(table, 0xC000);
    EXPECT_GE(sdr, 0xC000);
    EXPECT_NE(draw, table);
    EXPECT_NE(draw, sdr);
    EXPECT_NE(table, sdr);
    // The shape base registers the first name too and gets the same format.
    EXPECT_EQ(draw, ::RegisterClipboardFormatA("Ornivo Enterprise Shape"));
    struct
    {
        WORD format;
        const char* name;
    } cases[] = {{draw, "Ornivo Enterprise Shape"}, {table, "Ornivo Table Cells"}, {sdr, "Ornivo SdrTable Cells"}};
    for (const auto& c : cases) {
        char name[64] = {};
        ::GetClipboardFormatNameA(c.format, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

TEST(VisualProxyHooks, BaseBehaviour)
{
    CFOPVisualProxy* vx = VxDraw();
    EXPECT_FALSE(vx->IsGDIPlus());
    vx->Create(1);
    EXPECT_EQ(vx->GetGDIPlus(), 0);

    FOPGradient g(FOPGradientType(2));
    g.SetStartColor(RGB(1, 2, 3));
    vx->PrepareGradient(g);
    EXPECT_EQ(int(vx->m_gradient.GetType()), 2);
    EXPECT_EQ(vx->m_gradient.GetStartColor(), RGB(1, 2, 3));
    // A copy: changing the caller's gradient later does not reach it.
    g.SetStartColor(RGB(9, 9, 9));
    EXPECT_EQ(vx->m_gradient.GetStartColor(), RGB(1, 2, 3));

    DibCanvas c(4, 4);
    vx->AttachDC(c.dc());
    EXPECT_EQ(vx->m_pAttachedDC, c.dc());
    vx->ReleaseC();
    vx->AttachDC(nullptr);

    CString name("Cell");
    vx->DoResignTextureCellTipName(0, name);
    vx->GetCurrentState(name, CString("x"));
    vx->GetDefaultState(name, CString("x"), 7);
    EXPECT_STREQ(name, "Cell");
    int image = 5;
    vx->DoCustomMenuImageId(image, 100);
    EXPECT_EQ(image, 5);
    CPoint result(7, 7);
    EXPECT_FALSE(vx->GetBestIntersectPoint(CPoint(0, 0), CPoint(5, 5), result, nullptr));
    EXPECT_EQ(result, CPoint(7, 7));
    EXPECT_FALSE(vx->CorrectTwoRects(CRect(0, 0, 1, 1), CRect(0, 0, 1, 1)));
    EXPECT_FALSE(vx->DisableAuto(nullptr));
    EXPECT_FALSE(vx->IsShapeSupportAround(1));
    EXPECT_FALSE(vx->HandleOwnPortStart(nullptr));
    EXPECT_FALSE(vx->HandleOwnPortEnd(nullptr));
    EXPECT_EQ(vx->DoGenerateNearestLinkPointStart(nullptr), CPoint(0, 0));
    EXPECT_EQ(vx->DoGenerateNearestLinkPointEnd(nullptr), CPoint(0, 0));
    EXPECT_EQ(vx->DoGenPathShape(0, nullptr, 0), nullptr);
    vx->DoDrawTableCell(c.dc(), CRect(0, 0, 4, 4), 0, 0);
    vx->DoDrawCustomSignMark(c.dc(), CRect(0, 0, 4, 4), 11, 0);
    vx->DoDrawCustomTrackPort(c.dc(), CPoint(2, 2), 2, 2);
    EXPECT_EQ(c.Count(kWhite), 16);
}

TEST(VisualProxyHooks, GradientOfTypeIsTheDrawingHelpers)
{
    for (int type : {0, 3, 7, 12, 19, 20}) {
        DibCanvas a(24, 16), b(24, 16);
        VxDraw()->FillGradientWithType(a.dc(), CRect(2, 2, 22, 14), kRed, kBlue, type);
        CFODrawHelper::FillGradientWithType(b.dc(), CRect(2, 2, 22, 14), kRed, kBlue, type, nullptr);
        int same = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                same += a.At(x, y) == b.At(x, y);
        EXPECT_EQ(same, 24 * 16) << "type " << type;
        if (type < 20) {
            EXPECT_LT(a.Count(kWhite), 24 * 16) << "type " << type;
        }
    }
}
