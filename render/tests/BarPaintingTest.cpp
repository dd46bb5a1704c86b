#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DibCanvas.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {
const COLORREF kFace = RGB(200, 200, 200);
const COLORREF kHilite = RGB(250, 250, 250);
const COLORREF kShadow = RGB(100, 100, 100);
const COLORREF kHot = RGB(0, 0, 160);
const COLORREF kBarFace = RGB(10, 120, 30);
const COLORREF kBack = RGB(230, 210, 190);
const COLORREF kLight = RGB(255, 0, 255);
const COLORREF kDark = RGB(0, 128, 128);
const COLORREF kFrame = RGB(212, 212, 212);
const COLORREF kHotInside = RGB(255, 232, 167);
const COLORREF kGreenDark = RGB(0, 179, 0);
const COLORREF kGreenLight = RGB(0, 255, 0);

// Puts distinct button and theme colours into gfxData and gives every
// option the test touches back afterwards.
class BarPainting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = Options::Take();
        gfxData.m_clrBtnFace = kFace;
        gfxData.m_clrBtnHilite = kHilite;
        gfxData.m_clrBtnShadow = kShadow;
        gfxData.m_clrThemeHot = kHot;
        gfxData.m_clrThemeBarFace = kBarFace;
        gfxData.m_clrThemeBack = kBack;
        gfxData.m_clrThemeLight = kLight;
        gfxData.m_clrThemeDark = kDark;
        gfxData.m_nBitsPerPixel = 32;
        FOEnableXPStyle(TRUE);
        FOEnableGradientBar(TRUE);
    }
    void TearDown() override { m_saved.Put(); }

    struct Options
    {
        int xp, gradient, bits, guiType;
        COLORREF face, hilite, shadow, hot, barFace, back, back1, back2, light, dark;
        static Options Take()
        {
            const FO_GLOBAL& g = gfxData;
            return {g.m_bXPStyle,        g.m_bGradientBar,  g.m_nBitsPerPixel, g.m_nGUIType,
                    g.m_clrBtnFace,      g.m_clrBtnHilite,  g.m_clrBtnShadow,  g.m_clrThemeHot,
                    g.m_clrThemeBarFace, g.m_clrThemeBack,  g.m_clrThemeBack1, g.m_clrThemeBack2,
                    g.m_clrThemeLight,   g.m_clrThemeDark};
        }
        void Put() const
        {
            FO_GLOBAL& g = gfxData;
            g.m_bXPStyle = xp;
            g.m_bGradientBar = gradient;
            g.m_nBitsPerPixel = bits;
            g.m_nGUIType = guiType;
            g.m_clrBtnFace = face;
            g.m_clrBtnHilite = hilite;
            g.m_clrBtnShadow = shadow;
            g.m_clrThemeHot = hot;
            g.m_clrThemeBarFace = barFace;
            g.m_clrThemeBack = back;
            g.m_clrThemeBack1 = back1;
            g.m_clrThemeBack2 = back2;
            g.m_clrThemeLight = light;
            g.m_clrThemeDark = dark;
        }
    };
    Options m_saved;
};

// Every pixel of the rectangle has the colour.
bool AllOf(const DibCanvas& c, const RECT& r, COLORREF colour)
{
    return c.Count(colour, r) == (r.right - r.left) * (r.bottom - r.top);
}

HGDIOBJ CurrentPen(CDC* dc) { return ::GetCurrentObject(dc->m_hDC, OBJ_PEN); }
HGDIOBJ CurrentBrush(CDC* dc) { return ::GetCurrentObject(dc->m_hDC, OBJ_BRUSH); }

std::string Str(const CString& s) { return std::string(LPCTSTR(s)); }
} // namespace

TEST_F(BarPainting, XPGripperIsAColumnOfEmbossedDots)
{
    // Dots start every 4 pixels while they stay 4 above the bottom.
    const struct
    {
        int height, dots;
    } cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {14, 3}};
    for (const auto& k : cases) {
        DibCanvas c(8, 16);
        VxDraw()->DoDrawToolBoxGipper(c.dc(), CRect(1, 0, 7, k.height));
        EXPECT_EQ(c.Count(kShadow), 4 * k.dots) << k.height;
        EXPECT_EQ(c.Count(kHilite), 3 * k.dots) << k.height;
        for (int i = 0; i < k.dots; ++i) {
            const int y = 4 * i;
            EXPECT_EQ(c.At(1, y), kShadow);
            EXPECT_EQ(c.At(2, y + 1), kShadow);
            EXPECT_EQ(c.At(3, y + 1), kHilite);
            EXPECT_EQ(c.At(3, y + 2), kHilite);
            EXPECT_EQ(c.At(2, y + 2), kHilite);
            EXPECT_EQ(c.At(4, y), kWhite);
        }
    }
}

TEST_F(BarPainting, PlainGripperFillsWithTheStripedBrush)
{
    FOEnableXPStyle(FALSE);
    gfxData.m_brValidate.DeleteObject();   // made again on first use
    DibCanvas c(10, 10);
    c.dc()->SetTextColor(kRed);
    c.dc()->SetBkColor(kBlue);
    VxDraw()->DoDrawToolBoxGipper(c.dc(), CRect(1, 1, 9, 9));
    ASSERT_NE(gfxData.m_brValidate.GetSafeHandle(), nullptr);
    for (int y = 1; y < 9; ++y)
        EXPECT_TRUE(AllOf(c, RECT{1, y, 9, y + 1}, y % 2 ? kShadow : kFace)) << y;
    EXPECT_EQ(c.Count(kWhite), 100 - 64);
    EXPECT_EQ(c.dc()->GetTextColor(), kRed);
    EXPECT_EQ(c.dc()->GetBkColor(), kBlue);
}

TEST(GripperBrushes, RowsAndColumnsOfTheTwoPatterns)
{
    gfxData.CreateValidateBrush();
    const HGDIOBJ first = gfxData.m_brValidate.GetSafeHandle();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(gfxData.m_brValidateColumns.GetSafeHandle(), nullptr);
    DibCanvas c(8, 8);
    c.dc()->SetTextColor(kBlack);
    c.dc()->SetBkColor(kWhite);
    c.dc()->FillRect(CRect(0, 0, 8, 8), &gfxData.m_brValidateColumns);
    for (int x = 0; x < 8; ++x)
        EXPECT_TRUE(AllOf(c, RECT{x, 0, x + 1, 8}, x % 2 ? kBlack : kWhite)) << x;
    gfxData.CreateValidateBrush();
    EXPECT_NE(gfxData.m_brValidate.GetSafeHandle(), nullptr);
}

TEST_F(BarPainting, ToolBoxTitleBarByStyleStateAndDepth)
{
    struct Case
    {
        int xp, bits, state;
        COLORREF outer, inner;   // at (1, 1) and (6, 5)
    } cases[] = {
        {TRUE, 32, 0, kBack, kBack},
        {TRUE, 32, 1, kBack, kHotInside},
        {TRUE, 8, 1, kBack, kHotInside},
        // A palette screen: a plain rectangle in the DC's pen and brush.
        {TRUE, 4, 0, kRed, kRed},
        {TRUE, 4, 1, kRed, kRed},
    };
    for (const Case& k : cases) {
        gfxData.m_bXPStyle = k.xp;
        gfxData.m_nBitsPerPixel = k.bits;
        DibCanvas c(20, 12, kBlack);
        CPen pen(PS_SOLID, 1, kBlue);
        CBrush brush(kRed);
        CPen* oldPen = c.dc()->SelectObject(&pen);
        CBrush* oldBrush = c.dc()->SelectObject(&brush);
        VxDraw()->DoDrawToolBoxTitleBar(*c.dc(), CRect(0, 0, 20, 12), k.state, kGreenDark, kGreenLight);
        const std::string what = std::to_string(k.bits) + "/" + std::to_string(k.state);
        EXPECT_EQ(c.At(0, 0), k.bits < 8 ? kBlue : kBack) << what;
        EXPECT_EQ(c.At(1, 1), k.outer) << what;
        EXPECT_EQ(c.At(6, 5), k.inner) << what;
        // The frame two pixels inside the edge, all four sides.
        EXPECT_EQ(c.At(2, 2), kFrame) << what;
        EXPECT_EQ(c.At(17, 9), kFrame) << what;
        EXPECT_EQ(c.At(10, 2), kFrame) << what;
        EXPECT_EQ(c.At(17, 5), kFrame) << what;
        EXPECT_EQ(c.At(18, 9), k.outer) << what;
        EXPECT_EQ(c.Count(kBlack), 0) << what;
        EXPECT_EQ(c.Count(kGreenDark) + c.Count(kGreenLight), 0) << what;
        c.dc()->SelectObject(oldPen);
        c.dc()->SelectObject(oldBrush);
    }
}

TEST_F(BarPainting, PlainToolBoxTitleBarHasFramesAndARaisedBar)
{
    FOEnableXPStyle(FALSE);
    for (int state : {0, 1}) {
        DibCanvas c(20, 12, kBlack);
        CPen pen(PS_SOLID, 1, kBlue);
        CBrush brush(kRed);
        CPen* oldPen = c.dc()->SelectObject(&pen);
        CBrush* oldBrush = c.dc()->SelectObject(&brush);
        VxDraw()->DoDrawToolBoxTitleBar(*c.dc(), CRect(0, 0, 20, 12), state, kGreenDark, kGreenDark);
        // Outer frame, then the inner one in face and shadow.
        EXPECT_EQ(c.At(0, 0), kFrame);
        EXPECT_EQ(c.At(19, 11), kFrame);
        EXPECT_EQ(c.At(1, 1), kFace);
        EXPECT_EQ(c.At(1, 8), kFace);
        EXPECT_EQ(c.At(18, 10), kShadow);
        EXPECT_EQ(c.At(18, 3), kShadow);
        // The raised bar (13, 2, 16, 10).
        EXPECT_EQ(c.At(13, 2), kWhite);
        EXPECT_EQ(c.At(13, 8), kWhite);
        EXPECT_EQ(c.At(15, 9), kShadow);
        EXPECT_EQ(c.At(15, 4), kShadow);
        if (state == 0) {
            EXPECT_EQ(c.At(6, 5), kRed);
        } else {
            // A vertical gradient between white and the hot colour.
            const COLORREF top = c.At(6, 2), bottom = c.At(6, 9);
            EXPECT_NE(top, bottom);
            EXPECT_EQ(c.At(3, 5), c.At(10, 5));
            for (COLORREF p : {top, bottom}) {
                EXPECT_EQ(GetRValue(p), GetGValue(p));
                EXPECT_GE(GetBValue(p), GetRValue(p));
            }
            EXPECT_EQ(c.Count(kRed), 0);
        }
        EXPECT_EQ(c.Count(kBlack), 0) << state;
        c.dc()->SelectObject(oldPen);
        c.dc()->SelectObject(oldBrush);
    }
}

TEST_F(BarPainting, PlainFacesAndBackgroundsByOption)
{
    using Op = void (*)(CDC*, const CRect&);
    struct Case
    {
        const char* what;
        Op op;
        int xp, gradient, bits;
        COLORREF fill;
    } cases[] = {
        {"back xp", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBoxBack(d, r, kRed, kBlue); }, 1, 1, 32, kWhite},
        {"back xp 8", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBoxBack(d, r, kRed, kBlue); }, 1, 1, 8, kWhite},
        {"back xp 4", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBoxBack(d, r, kRed, kBlue); }, 1, 1, 4, kRed},
        {"back plain", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBoxBack(d, r, kRed, kBlue); }, 0, 1, 4, kBack},
        {"button plain", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBarButtonFace(d, r, 1); }, 0, 1, 32, kFace},
        {"button xp", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBarButtonFace(d, r, 0); }, 1, 0, 32, kBarFace},
        {"button xp gradient", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBarButtonFace(d, r, 0); }, 1, 1, 32,
         kBack},
        {"title plain", [](CDC* d, const CRect& r) { VxDraw()->DoDrawControlBarTitle(d, r, 1); }, 0, 0, 32, kBack},
        {"title xp", [](CDC* d, const CRect& r) { VxDraw()->DoDrawControlBarTitle(d, r, 0); }, 1, 1, 4, kBack},
        {"bar plain", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBarFace(d, r, 1); }, 0, 1, 32, kFace},
        {"bar xp", [](CDC* d, const CRect& r) { VxDraw()->DoDrawToolBarFace(d, r, 0); }, 1, 0, 32, kBarFace},
        {"high bar", [](CDC* d, const CRect& r) { VxDraw()->FillHighBarShape(d, FOPRect(r), 3, kDark); }, 0, 0, 4,
         kDark},
    };
    for (const Case& k : cases) {
        gfxData.m_bXPStyle = k.xp;
        gfxData.m_bGradientBar = k.gradient;
        gfxData.m_nBitsPerPixel = k.bits;
        DibCanvas c(12, 10, kBlack);
        const HGDIOBJ brush = CurrentBrush(c.dc());
        k.op(c.dc(), CRect(2, 1, 10, 9));
        EXPECT_TRUE(AllOf(c, RECT{2, 1, 10, 9}, k.fill)) << k.what;
        EXPECT_EQ(c.Count(kBlack), 120 - 64) << k.what;
        EXPECT_EQ(CurrentBrush(c.dc()), brush) << k.what;
    }
}

TEST_F(BarPainting, GradientToolBarFaceCarriesTheGlyph)
{
    struct Pixel
    {
        int x, y;
        COLORREF colour;
    };
    struct Case
    {
        int bar;
        std::vector<Pixel> pixels;
    } cases[] = {
        // Glyph rectangle (14, 4, 18, 16), pointing down.
        {0,
         {{15, 8, kLight}, {18, 8, kLight}, {19, 8, kBack}, {14, 8, kBack},
          {14, 7, kDark}, {17, 7, kDark}, {18, 7, kBack},
          {14, 11, kDark}, {17, 11, kDark}, {18, 11, kLight}, {16, 16, kDark}, {16, 17, kBack},
          {0, 0, kBack}, {15, 9, kBack}}},
        // Glyph rectangle (5, 13, 17, 17), pointing right.
        {1,
         {{9, 14, kLight}, {9, 17, kLight}, {9, 13, kBack}, {9, 18, kBack},
          {8, 13, kDark}, {8, 16, kDark}, {8, 17, kBack},
          {12, 14, kDark}, {12, 16, kDark}, {17, 15, kLight},
          {0, 0, kBack}, {10, 15, kBack}}},
    };
    for (const Case& k : cases) {
        DibCanvas c(20, 20, kBlack);
        CPen pen(PS_SOLID, 1, kBlue);
        CPen* old = c.dc()->SelectObject(&pen);
        VxDraw()->DoDrawToolBarFace(c.dc(), CRect(0, 0, 20, 20), k.bar);
        for (const Pixel& p : k.pixels)
            EXPECT_EQ(c.At(p.x, p.y), p.colour) << k.bar << ": " << p.x << "," << p.y;
        EXPECT_EQ(c.Count(kBlack) + c.Count(kBlue), 0) << k.bar;
        EXPECT_EQ(CurrentPen(c.dc()), HGDIOBJ(pen)) << k.bar;
        c.dc()->SelectObject(old);
    }
}

TEST_F(BarPainting, GlyphLinesStopShortOfTheirEnds)
{
    // Direction 0 in (0, 0, 10, 12): bars at rows 3 and 4, the triangle's
    // base at row 7 and its tip at the bottom edge.
    DibCanvas c(16, 16);
    FOPDoDrawHeaderSortArrow(c.dc(), CRect(0, 0, 10, 12), 0, 0);
    EXPECT_EQ(c.Count(kDark, RECT{0, 3, 16, 4}), 10);    // x 0 to 9
    EXPECT_EQ(c.Count(kLight, RECT{0, 4, 16, 5}), 10);   // x 1 to 10
    EXPECT_EQ(c.At(10, 4), kLight);
    EXPECT_EQ(c.At(0, 4), kWhite);
    EXPECT_EQ(c.At(5, 12), kDark);   // the tip: where the dark stroke starts
    EXPECT_EQ(c.At(5, 13), kWhite);
    // Any non-zero direction points right.
    DibCanvas a(16, 16), b(16, 16);
    FOPDoDrawHeaderSortArrow(a.dc(), CRect(0, 0, 12, 10), 1, 0);
    FOPDoDrawHeaderSortArrow(b.dc(), CRect(0, 0, 12, 10), -3, 7);
    EXPECT_TRUE(a.SameAs(b));
    EXPECT_EQ(a.Count(kDark, RECT{3, 0, 4, 16}), 10);
    EXPECT_EQ(a.Count(kLight, RECT{4, 0, 5, 16}), 10);
    FOPDoDrawHeaderSortArrow(nullptr, CRect(0, 0, 12, 10), 1, 0);
}

TEST(CheckStyles, MarksByStyle)
{
    struct Pixel
    {
        int x, y;
        COLORREF colour;
    };
    // Rectangle (4, 4, 16, 16) with a black pen and a blue brush selected.
    struct Case
    {
        int style;
        std::vector<Pixel> pixels;
    } cases[] = {
        // Tick: the long strokes leave the rectangle up and to the right.
        {0, {{6, 12, kBlack}, {8, 14, kBlack}, {18, 4, kBlack}, {18, 3, kBlack}, {19, 4, kBlack},
             {6, 10, kBlack}, {6, 9, kWhite}, {19, 3, kWhite}, {10, 10, kWhite}}},
        {1, {{4, 4, kBlack}, {15, 15, kBlack}, {16, 4, kBlack}, {5, 15, kBlack}, {16, 16, kWhite},
             {4, 16, kWhite}, {10, 4, kWhite}}},
        // Thick cross inside (5, 5) to (14, 14).
        {2, {{5, 5, kBlack}, {14, 14, kBlack}, {6, 5, kBlack}, {5, 6, kBlack}, {5, 14, kBlack},
             {14, 5, kBlack}, {10, 10, kBlack}, {4, 4, kWhite}, {15, 15, kWhite}}},
        // Dot in the rectangle shrunk by 2, outlined with the pen.
        {3, {{10, 10, kBlack}, {6, 10, kBlack}, {5, 10, kWhite}, {4, 4, kWhite}, {13, 13, kWhite}}},
        {4, {{10, 10, kGreenLight}, {14, 10, kGreenDark}, {10, 14, kGreenDark}, {4, 4, kWhite}, {15, 15, kWhite}}},
        {5, {{4, 4, kGreenLight}, {11, 11, kGreenLight}, {14, 14, kGreenDark}, {11, 6, kGreenLight},
             {12, 6, kGreenDark}, {6, 12, kGreenDark}, {15, 15, kWhite}, {15, 4, kWhite}}},
        {6, {{6, 6, kBlack}, {13, 13, kBlack}, {7, 6, kBlack}, {14, 6, kBlack}, {13, 6, kBlack},
             {6, 13, kBlack}, {7, 13, kBlack}, {5, 13, kWhite}, {5, 5, kWhite}, {10, 6, kWhite}}},
    };
    for (const Case& k : cases) {
        DibCanvas c(24, 24);
        CPen pen(PS_SOLID, 1, kBlack);
        CBrush brush(kBlue);
        CPen* oldPen = c.dc()->SelectObject(&pen);
        CBrush* oldBrush = c.dc()->SelectObject(&brush);
        VxDraw()->DoDrawCheckStyle(c.dc(), CRect(4, 4, 16, 16), k.style);
        for (const Pixel& p : k.pixels)
            EXPECT_EQ(c.At(p.x, p.y), p.colour) << k.style << ": " << p.x << "," << p.y;
        // No mark uses the DC's brush; the green marks have no outline.
        EXPECT_EQ(c.Count(kBlue), 0) << k.style;
        if (k.style >= 4 && k.style <= 5) {
            EXPECT_EQ(c.Count(kBlack), 0) << k.style;
        }
        EXPECT_EQ(CurrentPen(c.dc()), HGDIOBJ(pen)) << k.style;
        EXPECT_EQ(CurrentBrush(c.dc()), HGDIOBJ(brush)) << k.style;
        c.dc()->SelectObject(oldPen);
        c.dc()->SelectObject(oldBrush);
    }
}

TEST(CheckStyles, UnknownStylesDrawTheDiagonalCross)
{
    DibCanvas expected(24, 24);
    VxDraw()->DoDrawCheckStyle(expected.dc(), CRect(4, 4, 16, 16), 6);
    EXPECT_GT(expected.Count(kBlack), 0);
    for (int style : {-1, 7, 100, INT_MIN}) {
        DibCanvas c(24, 24);
        VxDraw()->DoDrawCheckStyle(c.dc(), CRect(4, 4, 16, 16), style);
        EXPECT_TRUE(c.SameAs(expected)) << style;
    }
    VxDraw()->DoDrawCheckStyle(nullptr, CRect(4, 4, 16, 16), 0);
}

TEST(CommandTips, TextOfEachExtraCommand)
{
    const struct
    {
        UINT id;
        const char* text;
    } cases[] = {
        {800, "&State..."},
        {30999, "&Key Values..."},
        {31000, "&Line..."},
        {31001, "&Fill..."},
        {31002, "&Text..."},
        {31003, "&Protect..."},
        {31004, "Po&rt..."},
        {31005, "&Insert row before"},
        {31006, "Insert &row after"},
        {31007, "Insert colume &before"},
        {31008, "Insert column &after"},
        {31009, "De&lete row"},
        {31010, "&Delete column"},
        {31011, "Merge &cells"},
        {31012, "&Split c&ell"},
        {31013, "Cell fill &style..."},
        {31014, "&Font setting..."},
        {31015, "Das&h line..."},
        {31016, "&Key Values..."},
        {31017, "Edit &Data..."},
        {31020, "Cell bor&der style..."},
        {31030, "Clone to Right"},
        {31031, "Clone to Below"},
        {31032, "Clone to Left"},
        {31033, "Clone to Top"},
    };
    for (const auto& k : cases) {
        CString text("previous");
        VxDraw()->DoGenAddiToolTips(text, k.id);
        EXPECT_EQ(Str(text), k.text) << k.id;
    }
    std::vector<UINT> others = {0, 799, 801, 805, 30998, 31018, 31019, 31034, 0xFFFFFFFF};
    for (UINT id = 31021; id <= 31029; ++id)
        others.push_back(id);
    for (UINT id : others) {
        CString text("previous");
        VxDraw()->DoGenAddiToolTips(text, id);
        EXPECT_EQ(Str(text), "&Other...") << id;
    }
}

TEST(LabelPlacement, RectangleByPosition)
{
    const struct
    {
        CRect shape;
        int position;
        CSize size;
        CRect label;
    } cases[] = {
        {CRect(100, 100, 200, 160), 0, CSize(40, 20), CRect(134, 118, 174, 142)},
        {CRect(100, 100, 200, 160), 1, CSize(40, 20), CRect(134, 76, 174, 100)},
        {CRect(100, 100, 200, 160), 2, CSize(40, 20), CRect(134, 160, 174, 184)},
        {CRect(100, 100, 200, 160), 3, CSize(40, 20), CRect(56, 118, 100, 142)},
        {CRect(100, 100, 200, 160), 4, CSize(40, 20), CRect(200, 118, 244, 142)},
        {CRect(100, 100, 200, 160), 7, CSize(40, 20), CRect(134, 160, 174, 184)},
        {CRect(100, 100, 200, 160), -1, CSize(40, 20), CRect(134, 160, 174, 184)},
        // Odd sizes and negative coordinates: halves round toward zero.
        {CRect(-101, -51, 0, 0), 0, CSize(7, 5), CRect(-49, -29, -43, -20)},
        {CRect(-101, -51, 0, 0), 1, CSize(7, 5), CRect(-49, -60, -43, -51)},
        {CRect(-101, -51, 0, 0), 2, CSize(7, 5), CRect(-49, 0, -43, 9)},
        {CRect(-101, -51, 0, 0), 3, CSize(7, 5), CRect(-112, -29, -101, -20)},
        {CRect(-101, -51, 0, 0), 4, CSize(7, 5), CRect(0, -29, 11, -20)},
        {CRect(0, 0, 0, 0), 0, CSize(0, 0), CRect(4, -2, 4, 2)},
    };
    for (const auto& k : cases) {
        const CRect got = VxDraw()->GenLabelPosition(1000, k.shape, k.position, k.size);
        EXPECT_EQ(got, k.label) << k.position << " " << got.left << "," << got.top << "," << got.right << ","
                                << got.bottom;
    }
    EXPECT_EQ(gfxData.m_nLabelGap, 4);
    EXPECT_EQ(gfxData.m_nLabelLift, 2);
}

namespace {
// Takes the renderer's text output, noting the DC's text colour at the call.
class TextRecordingProxy : public CFOPVisualProxy
{
public:
    struct Call
    {
        int x, y;
        std::string text;
        COLORREF colour;
    };
    std::vector<Call> calls;

    void GDITextOut(CDC* pDC, const int& x, const int& y, const CString& strText) override
    {
        calls.push_back({x, y, Str(strText), pDC->GetTextColor()});
    }
};
}

TEST(PortIndexLabel, WrittenInRedThroughTheTextOutput)
{
    VxDraw();   // the installed renderer stays installed
    TextRecordingProxy proxy;
    DibCanvas c(8, 8);
    c.dc()->SetTextColor(kBlue);
    for (int index : {7, -12, 0})
        proxy.DoDrawPortIndexLabel(c.dc(), CPoint(3, -4), index, 5, 6);
    ASSERT_EQ(proxy.calls.size(), 3u);
    const char* texts[] = {"7", "-12", "0"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(proxy.calls[i].x, 3);
        EXPECT_EQ(proxy.calls[i].y, -4);
        EXPECT_EQ(proxy.calls[i].text, texts[i]);
        EXPECT_EQ(proxy.calls[i].colour, kRed);
    }
    EXPECT_EQ(c.dc()->GetTextColor(), kBlue);
    EXPECT_EQ(c.Count(kWhite), 64);   // nothing drawn by the base
}

TEST(PortIndexLabel, BaseRendererDrawsTheDigits)
{
    DibCanvas c(40, 24);
    c.dc()->SetTextColor(kBlue);
    c.dc()->SetBkMode(TRANSPARENT);
    VxDraw()->DoDrawPortIndexLabel(c.dc(), CPoint(2, 2), 42, 0, 0);
    EXPECT_GT(c.Count(kRed), 4);
    EXPECT_EQ(c.Count(kBlue), 0);
    EXPECT_EQ(c.dc()->GetTextColor(), kBlue);
}

TEST(ThemeColours, LookColoursAndDerivedColours)
{
    const FO_GUI_TYPE saved = gfxData.m_nGUIType;
    const COLORREF savedFace = gfxData.m_clrBtnFace;
    const struct
    {
        FO_GUI_TYPE type;
        COLORREF hot, back1, back, light, dark;
    } looks[] = {
        {0, 0xFFFFFF, 0xE8E8E8, 0xFBFBFB, 0xEBEBEB, 0xB7AFAC},
        {1, 0x8DCEFF, 0xFFEEE2, 0xFFEEE2, 0xFCFAF7, 0xD99D6F},
        {2, 0x8DCEFF, 0xE0D8D3, 0xFBFBFB, 0xFCFAF7, 0xB7AFAC},
        {3, 0xDBCBCB, 0xECE2E1, 0xECE2E1, 0xFCFAF7, 0x947C7C},
    };
    for (const auto& k : looks) {
        gfxData.InitGUIType(k.type);
        EXPECT_EQ(gfxData.m_nGUIType, k.type);
        EXPECT_EQ(gfxData.m_clrThemeHot, k.hot) << k.type;
        EXPECT_EQ(gfxData.m_clrThemeBack1, k.back1) << k.type;
        EXPECT_EQ(gfxData.m_clrThemeBack, k.back) << k.type;
        EXPECT_EQ(gfxData.m_clrThemeBack2, k.back) << k.type;
        EXPECT_EQ(gfxData.m_clrThemeLight, k.light) << k.type;
        EXPECT_EQ(gfxData.m_clrThemeDark, k.dark) << k.type;
    }
    // Another look keeps the colours derived from the button face.
    gfxData.m_clrBtnFace = RGB(100, 150, 200);
    gfxData.InitGUIType(4);
    gfxData.UpdateThemeColours();
    EXPECT_EQ(gfxData.m_nGUIType, 4);
    EXPECT_EQ(gfxData.m_clrThemeHot, RGB(73, 114, 178));
    EXPECT_EQ(gfxData.m_clrThemeLight, COLORREF(0xFCFAF7));
    EXPECT_EQ(gfxData.m_clrThemeDark, COLORREF(0x8E8E8E));
    EXPECT_EQ(gfxData.m_clrThemeBack,
              FO_GLOBAL::FixColor(RGB(100, 150, 200), ::GetSysColor(COLOR_WINDOW), 1.03, 1, 1));
    // Face lightness 0.588: the bar face is 3 percent lighter.
    double h, s, l, h2, s2, l2;
    FO_GLOBAL::ConvertFromRGBtoHSL(gfxData.m_clrBtnFace, &h, &s, &l);
    FO_GLOBAL::ConvertFromRGBtoHSL(gfxData.m_clrThemeBarFace, &h2, &s2, &l2);
    EXPECT_NEAR(l2, l * 1.03, 0.004);
    EXPECT_NEAR(h2, h, 0.01);
    // A face lighter than 0.9 is the bar face itself.
    gfxData.m_clrBtnFace = RGB(240, 240, 240);
    gfxData.UpdateThemeColours();
    EXPECT_EQ(gfxData.m_clrThemeBarFace, RGB(240, 240, 240));

    gfxData.m_clrBtnFace = savedFace;
    gfxData.InitGUIType(saved);
    gfxData.UpdateThemeColours();
}

TEST(ThemeColours, HsvConversionsAndFixColor)
{
    double h, s, v;
    FO_GLOBAL::ConvertFromRGBtoHSV(RGB(0, 0, 0), &h, &s, &v);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 0);
    FO_GLOBAL::ConvertFromRGBtoHSV(RGB(128, 128, 128), &h, &s, &v);
    EXPECT_EQ(h, 60);
    EXPECT_EQ(s, 0);
    EXPECT_NEAR(v, 128 / 255.0, 1e-12);
    const struct
    {
        COLORREF colour;
        double hue;
    } hues[] = {{RGB(255, 0, 0), 0},   {RGB(255, 255, 0), 60}, {RGB(0, 255, 0), 120},
                {RGB(0, 0, 255), 240}, {RGB(255, 0, 128), 329.88}};
    for (const auto& k : hues) {
        FO_GLOBAL::ConvertFromRGBtoHSV(k.colour, &h, &s, &v);
        EXPECT_NEAR(h, k.hue, 0.01) << k.colour;
        EXPECT_EQ(FO_GLOBAL::ConvertFromHSVtoRGB(h, s, v), k.colour) << k.colour;
    }
    for (COLORREF c : {RGB(12, 200, 99), RGB(1, 2, 3), RGB(250, 250, 251), RGB(128, 128, 128)}) {
        FO_GLOBAL::ConvertFromRGBtoHSV(c, &h, &s, &v);
        EXPECT_EQ(FO_GLOBAL::ConvertFromHSVtoRGB(h, s, v), c) << c;
    }
    EXPECT_EQ(FO_GLOBAL::FixColor(RGB(10, 20, 30), RGB(40, 50, 60), 1.5, 0, 0), COLORREF(0));
    // Factor 1: the mix's hue with the second colour's value.
    EXPECT_EQ(FO_GLOBAL::FixColor(RGB(255, 0, 0), RGB(0, 0, 255), 1.0, 1, 1), RGB(255, 0, 255));
    EXPECT_EQ(FO_GLOBAL::FixColor(RGB(200, 200, 200), RGB(200, 200, 200), 1.0, 2, 1), RGB(200, 200, 200));
    // Other factors scale the lightness, capped at white.
    EXPECT_EQ(FO_GLOBAL::FixColor(RGB(200, 200, 200), RGB(200, 200, 200), 2.0, 1, 1), RGB(255, 255, 255));
    const COLORREF darker = FO_GLOBAL::FixColor(RGB(200, 200, 200), RGB(200, 200, 200), 0.5, 1, 1);
    EXPECT_NEAR(GetRValue(darker), 100, 1);
    EXPECT_EQ(GetRValue(darker), GetBValue(darker));
}

TEST(ThemeColours, OptionSettersStoreTheirValues)
{
    const int xp = gfxData.m_bXPStyle, gradient = gfxData.m_bGradientBar;
    for (int v : {0, 1, 5}) {
        FOEnableXPStyle(v);
        FOEnableGradientBar(v + 1);
        EXPECT_EQ(gfxData.m_bXPStyle, v);
        EXPECT_EQ(gfxData.m_bGradientBar, v + 1);
    }
    FOEnableXPStyle(xp);
    FOEnableGradientBar(gradient);
}
