// Bar borders, themed text and icons with their fallbacks, text effects
// and the release of a shape's item data.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "shapes/core/CFODrawShape.h"

#include <uxtheme.h>

TEST(BarBorder, OuterBandsInTheColourInnerBandsHalfWayToTheHighlight)
{
    const COLORREF saved = gfxData.m_clrBtnHilite;
    gfxData.m_clrBtnHilite = kWhite;
    DibCanvas canvas(20, 20);
    VxDraw()->OnDrawBarBorder(canvas.dc(), CRect(0, 0, 20, 20), kBlack, CRect(3, 3, 3, 3));
    gfxData.m_clrBtnHilite = saved;

    const COLORREF grey = RGB(127, 127, 127);
    // Deflated by one: left and top inner bands 4 wide, right and bottom 2,
    // each one pixel short at both ends.
    const struct {
        int x, y;
        COLORREF c;
    } cases[] = {
        {0, 0, kBlack}, {0, 10, kBlack}, {19, 10, kBlack}, {10, 19, kBlack}, {1, 1, kBlack},
        {18, 18, kBlack}, {1, 2, grey},  {4, 10, grey},    {10, 4, grey},   {17, 10, grey},
        {18, 10, grey},   {10, 17, grey}, {10, 18, grey},  {5, 10, kWhite}, {16, 10, kWhite},
        {10, 16, kWhite}, {10, 10, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canvas.At(c.x, c.y), c.c) << c.x << "," << c.y;
    // Outer bands exactly 3 wide on the left.
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 5, 5, 6}), 1);  // x 0 only; 1 to 4 is inner grey
}

namespace {
struct ThemeCall
{
    int calls = 0;
    DTTOPTS opts = {};
    WCHAR text[16] = {};
    DWORD format = 0;
    RECT rect = {};
    int images = -1;
    int cx = 0, cy = 0;
} g_theme;

HRESULT WINAPI FakeDrawThemeTextEx(HANDLE, HDC, int, int, LPCWSTR text, int, DWORD format, LPRECT rect,
                                   const DTTOPTS* opts)
{
    g_theme.calls++;
    g_theme.opts = *opts;
    lstrcpynW(g_theme.text, text, 16);
    g_theme.format = format;
    g_theme.rect = *rect;
    return S_OK;
}

HRESULT WINAPI FakeDrawThemeIcon(HANDLE, HDC, int, int, LPCRECT, HIMAGELIST list, int)
{
    g_theme.calls++;
    g_theme.images = ImageList_GetImageCount(list);
    ImageList_GetIconSize(list, &g_theme.cx, &g_theme.cy);
    return S_OK;
}

class ThemedDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VxDraw();  // the fixture's renderer is an extra one, never rebuilt
        g_theme = ThemeCall();
    }
    CFOPVisualProxy proxy;
};
}

TEST_F(ThemedDrawing, TextWithoutThemeIsBlackAndKeepsTheTextColour)
{
    DibCanvas canvas(40, 20);
    canvas.dc()->SetTextColor(kRed);
    EXPECT_EQ(proxy.DoDrawThemeText(canvas.dc(), "Ab", CRect(0, 0, 40, 20), DT_LEFT | DT_TOP, 8, kBlue), 0);
    EXPECT_GT(canvas.Count(kBlack), 0);
    EXPECT_EQ(canvas.Count(kRed) + canvas.Count(kBlue), 0);
    EXPECT_EQ(canvas.dc()->GetTextColor(), kRed);
}

TEST_F(ThemedDrawing, ThemeOptionsFollowGlowAndColour)
{
    proxy.m_hThemeButton = reinterpret_cast<HANDLE>(1);
    proxy.m_pfnDrawThemeTextEx = reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeDrawThemeTextEx));
    const struct {
        int glow;
        COLORREF colour;
        DWORD flags;
    } cases[] = {
        {0, 0xFFFFFFFF, 0x2000}, {8, 0xFF0000, 0x2801}, {3, 0xFFFFFFFF, 0x2800}, {-1, 0, 0x2001},
    };
    DibCanvas canvas(8, 8);
    canvas.dc()->SetTextColor(kBlue);
    for (const auto& c : cases) {
        EXPECT_EQ(proxy.DoDrawThemeText(canvas.dc(), "Hi", CRect(1, 2, 3, 4), 0x25, c.glow, c.colour), 1);
        EXPECT_EQ(g_theme.opts.dwFlags, c.flags) << c.glow;
        EXPECT_EQ(g_theme.opts.dwSize, sizeof(DTTOPTS));
        EXPECT_EQ(g_theme.opts.iGlowSize, c.glow > 0 ? c.glow : 0);
        EXPECT_EQ(g_theme.opts.crText, c.colour != 0xFFFFFFFF ? c.colour : 0u);
    }
    EXPECT_EQ(g_theme.calls, 4);
    EXPECT_STREQ(g_theme.text, L"Hi");
    EXPECT_EQ(g_theme.format, 0x25u);
    EXPECT_EQ(g_theme.rect.left, 1);
    EXPECT_EQ(g_theme.rect.bottom, 4);
    EXPECT_EQ(canvas.dc()->GetTextColor(), kBlue);
}

TEST_F(ThemedDrawing, IconsThroughTheThemeOrDrawState)
{
    HICON icon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    ASSERT_NE(icon, nullptr);
    DibCanvas canvas(40, 40);
    EXPECT_EQ(proxy.DoDrawThemeIcon(canvas.dc(), icon, CRect(4, 4, 36, 36)), 0);
    EXPECT_LT(canvas.Count(kWhite, RECT{4, 4, 36, 36}), 32 * 32);
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 0, 40, 4}), 160);

    proxy.m_hThemeWindow = reinterpret_cast<HANDLE>(1);
    proxy.m_pfnDrawThemeIcon = reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeDrawThemeIcon));
    EXPECT_EQ(proxy.DoDrawThemeIcon(canvas.dc(), icon, CRect(0, 0, 24, 20)), 1);
    EXPECT_EQ(g_theme.calls, 1);
    EXPECT_EQ(g_theme.images, 1);
    EXPECT_EQ(g_theme.cx, 24);
    EXPECT_EQ(g_theme.cy, 20);
}

namespace {
// A 12-pixel font on a transparent background, so that passes overlap.
class TextCanvas : public DibCanvas
{
public:
    TextCanvas() : DibCanvas(60, 30)
    {
        m_font.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
        m_old = dc()->SelectObject(&m_font);
        dc()->SetBkMode(TRANSPARENT);
        dc()->SetTextColor(kBlack);
    }
    ~TextCanvas() { dc()->SelectObject(m_old); }
    void Out(int x, int y, const char* s, COLORREF c)
    {
        const COLORREF old = dc()->SetTextColor(c);
        dc()->TextOut(x, y, s, int(strlen(s)));
        dc()->SetTextColor(old);
    }

private:
    CFont m_font;
    CFont* m_old;
};
}

TEST(TextEffects, StylesDrawTheirPassesInOrder)
{
    struct Pass
    {
        int d;
        bool effect;
    };
    const struct {
        int style;
        int height;
        const char* drawn;
        std::vector<Pass> passes;
    } cases[] = {
        {0, 20, "ABC", {{0, false}}},
        {1, 20, "ABCDEF", {{0, false}}},
        {2, 30, "ABC", {{3, true}, {0, false}}},
        {2, 10, "ABC", {{2, true}, {0, false}}},
        {3, 20, "ABC", {{2, true}, {1, true}, {0, false}}},
        {4, 20, "ABC", {{-2, true}, {-1, true}, {0, false}}},
        {9, 20, "", {}},
    };
    for (const auto& c : cases) {
        TextCanvas got, want;
        VxDraw()->CoolExTextOut(got.dc(), CRect(10, 8, 50, 8 + c.height), 0, CRect(10, 8, 50, 28), "ABCDEF", 3,
                                c.style, kRed);
        for (const Pass& p : c.passes)
            want.Out(10 + p.d, 8 + p.d, c.drawn, p.effect ? kRed : kBlack);
        EXPECT_TRUE(got.SameAs(want)) << "style " << c.style << " height " << c.height;
        EXPECT_EQ(got.dc()->GetTextColor(), kBlack) << c.style;
    }
    // A count beyond the text stops at its end.
    TextCanvas got, want;
    VxDraw()->CoolExTextOut(got.dc(), CRect(10, 8, 50, 28), 0, CRect(), "AB", 40, 2, kRed);
    want.Out(12, 10, "AB", kRed);
    want.Out(10, 8, "AB", kBlack);
    EXPECT_TRUE(got.SameAs(want));
}

TEST(TextEffects, ExtTextOutWritesTheWholeTextOrABlank)
{
    TextCanvas got, want;
    VxDraw()->DoExtTextOut(got.dc(), 5, 5, 0, CRect(), "ABCDEF", 3, nullptr);
    want.Out(5, 5, "ABCDEF", kBlack);
    EXPECT_TRUE(got.SameAs(want));

    // A blank shows as its opaque background box.
    TextCanvas blank, space;
    for (TextCanvas* t : {&blank, &space}) {
        t->dc()->SetBkMode(OPAQUE);
        t->dc()->SetBkColor(kBlue);
    }
    VxDraw()->DoExtTextOut(blank.dc(), 5, 5, 0, CRect(), "", 0, nullptr);
    space.Out(5, 5, " ", kBlack);
    EXPECT_GT(blank.Count(kBlue), 0);
    EXPECT_TRUE(blank.SameAs(space));
    VxDraw()->DoExtTextOut(blank.dc(), 30, 5, 0, CRect(), nullptr, 0, nullptr);
    space.Out(30, 5, " ", kBlack);
    EXPECT_TRUE(blank.SameAs(space));
}

namespace {
int g_deleted = 0;
class Tracked : public CObject
{
public:
    ~Tracked() override { g_deleted++; }
};

// Keeps item data alive, as an application's renderer may.
class KeepingProxy : public CFOPVisualProxy
{
public:
    void DoDisconnectData(CFODrawShape*) override {}
};
}

TEST(ShapeItemData, ReleasedThroughTheRenderer)
{
    g_deleted = 0;
    {
        CFODrawShape bare;  // nothing to release
        CFODrawShape shape;
        shape.SetItemData(new Tracked);
        shape.SetItemData(shape.GetItemData());  // the same object stays
        EXPECT_EQ(g_deleted, 0);
        shape.SetItemData(new Tracked);  // replaces and deletes the first
        EXPECT_EQ(g_deleted, 1);

        CFODrawShape source;
        Tracked* kept = new Tracked;
        source.SetItemData(kept);
        shape = source;
        EXPECT_EQ(g_deleted, 2);
        EXPECT_EQ(shape.GetItemData(), nullptr);
        EXPECT_EQ(source.GetItemData(), kept);

        VxDraw()->DoDisconnectData(&source);
        EXPECT_EQ(g_deleted, 3);
        EXPECT_EQ(source.GetItemData(), nullptr);
        source.SetItemData(new Tracked);
        VxDraw()->DoDisconnectData(nullptr);
    }
    EXPECT_EQ(g_deleted, 4);

    // A renderer that keeps the data: the shape forgets it, nobody deletes it.
    KeepingProxy keeping;
    Tracked* survivor = new Tracked;
    CFODrawShape* shape = new CFODrawShape;
    shape->SetItemData(survivor);
    CFOPVisualProxy* installed = VxDraw();
    CFOPVisualProxy* saved = installed;
    // Swap the installed renderer for the duration through a subclass hook.
    struct Swap : CFOPVisualProxy
    {
        static void Set(CFOPVisualProxy* p) { m_pVisProxy = p; }
    };
    Swap::Set(&keeping);
    delete shape;
    Swap::Set(saved);
    EXPECT_EQ(g_deleted, 4);
    delete survivor;
}
