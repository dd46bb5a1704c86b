// The renderer's msimg32 gradients, their fallbacks, the custom presets and
// the transparent copy, checked on small DIB sections.
#include <gtest/gtest.h>

#include <set>

#include "framework/CGdiObject.h"
#include "geometry/FOPGradient.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"
#include "render/tests/FillTestSupport.h"

namespace {
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kMagenta = RGB(255, 0, 255);

bool Near(COLORREF got, COLORREF want, int tolerance = 40) { return ChannelGap(got, want) <= tolerance; }

// Takes the renderer's GradientFill entry point away for one scope.
class NoGradientEntry
{
public:
    NoGradientEntry() : m_old(VxDraw()->m_pfnGradientFill)
    {
        VxDraw()->IsGradientOK(nullptr); // resolve first, so the null stays
        m_old = VxDraw()->m_pfnGradientFill;
        VxDraw()->m_pfnGradientFill = nullptr;
    }
    ~NoGradientEntry() { VxDraw()->m_pfnGradientFill = m_old; }

private:
    FARPROC m_old;
};

bool AllPainted(const DibCanvas& c, const RECT& r) { return c.Count(kWhite, r) == 0; }
}

TEST(RendererGradients, VertexRulesReachTheScreen)
{
    // x255 turns 255 into 0xFE01 (254 on screen), x256 into 0xFF00 (255).
    CFOPVisualProxy* p = VxDraw();
    const RECT r = {0, 0, 8, 8};
    struct Case
    {
        const char* name;
        void (*draw)(CFOPVisualProxy*, CDC*, const RECT&);
        int channel;
    } cases[] = {
        {"GradientFill", [](CFOPVisualProxy* p, CDC* dc, const RECT& r) { p->GradientFill(dc, &r, kRed, kRed, 0); },
         254},
        {"FourPoint",
         [](CFOPVisualProxy* p, CDC* dc, const RECT& r) { p->FourPointGradientFill(dc, &r, kRed, kRed, kRed, kRed); },
         254},
        {"Vertor", [](CFOPVisualProxy* p, CDC* dc, const RECT& r) { p->FillVertorGradient(dc, &r, kRed, kRed, 1); },
         254},
        {"Fast", [](CFOPVisualProxy* p, CDC* dc, const RECT& r) { p->GradientFillFast(dc, &r, kRed, kRed, 1); },
         255},
    };
    for (const Case& c : cases) {
        DibCanvas d(8, 8);
        c.draw(p, d.dc(), r);
        EXPECT_EQ(GetRValue(d.At(3, 3)), c.channel) << c.name;
        EXPECT_EQ(GetGValue(d.At(3, 3)), 0) << c.name;
    }
}

TEST(RendererGradients, WithoutTheEntryPointTheFallbacksDraw)
{
    NoGradientEntry off;
    CFOPVisualProxy* p = VxDraw();
    DibCanvas c(16, 16);
    EXPECT_FALSE(p->IsGradientOK(c.dc()));
    const RECT r = {0, 0, 16, 16};
    EXPECT_FALSE(p->GradientFill(c.dc(), &r, kRed, kBlue, 0));
    EXPECT_FALSE(p->FourPointGradientFill(c.dc(), &r, kRed, kBlue, kRed, kBlue));
    EXPECT_EQ(c.Count(kWhite), 256);
    // The two- and three-part presets need the primitive.
    p->FillThreePartGradient(c.dc(), &r, kRed, kBlue);
    EXPECT_EQ(c.Count(kWhite), 256);
    // The band fallbacks still paint.
    p->GradientFillXExt(c.dc(), &r, kRed, kBlue, 1);
    EXPECT_TRUE(Near(c.At(8, 0), kRed));
    EXPECT_TRUE(Near(c.At(8, 15), kBlue));
}

TEST(RendererGradients, CornerAndCentreGradients)
{
    CFOPVisualProxy* p = VxDraw();
    const RECT r = {0, 0, 32, 32};
    struct
    {
        UINT type;
        POINT first;
    } cases[] = {{1, {0, 0}}, {2, {31, 0}}, {3, {31, 31}}, {4, {0, 31}}, {5, {16, 16}}};
    for (auto& k : cases) {
        DibCanvas c(32, 32);
        p->FillVertorGradientExt(c.dc(), &r, kRed, kBlue, k.type);
        EXPECT_TRUE(Near(c.At(k.first.x, k.first.y), kRed)) << k.type;
        const POINT opposite = {31 - k.first.x, 31 - k.first.y};
        if (k.type != 5) {
            EXPECT_TRUE(Near(c.At(opposite.x, opposite.y), kBlue)) << k.type;
        }
    }
    DibCanvas centre(32, 32);
    p->FillVertorGradient(centre.dc(), &r, kRed, kBlue, 5);
    for (POINT q : {POINT{0, 0}, POINT{31, 0}, POINT{0, 31}, POINT{31, 31}})
        EXPECT_TRUE(Near(centre.At(q.x, q.y), kBlue));
    for (UINT bad : {0u, 6u}) {
        DibCanvas c(32, 32);
        p->FillVertorGradient(c.dc(), &r, kRed, kBlue, bad);
        EXPECT_EQ(c.Count(kWhite), 32 * 32) << bad;
    }
    // Equal colours are a solid fill; an empty rectangle draws nothing.
    DibCanvas s(8, 8);
    const RECT top = {0, 0, 8, 4}, flat = {0, 4, 8, 4};
    p->FillVertorGradientExt(s.dc(), &top, kGreen, kGreen, 3);
    p->FillVertorGradientExt(s.dc(), &flat, kRed, kBlue, 3);
    EXPECT_EQ(s.Count(kGreen), 32);
    EXPECT_EQ(s.Count(kWhite), 32);
}

TEST(RendererGradients, AngleGradientsRunAlongTheirDirection)
{
    CFOPVisualProxy* p = VxDraw();
    const CRect r(0, 0, 32, 32);
    struct
    {
        int angle;
        POINT first, second;
    } cases[] = {
        {0, {0, 16}, {31, 16}},   {90, {16, 0}, {16, 31}},  {180, {31, 16}, {0, 16}},
        {270, {16, 31}, {16, 0}}, {45, {0, 0}, {31, 31}},   {-45, {0, 31}, {31, 0}},
    };
    for (int plain = 0; plain < 2; ++plain) {
        NoMsimg32* off = plain ? new NoMsimg32 : nullptr;
        for (auto& k : cases) {
            DibCanvas c(32, 32);
            p->FillAngleGradient(c.dc(), r, kRed, kBlue, k.angle);
            // The band fallback keeps its own orientation; it only has to paint.
            EXPECT_EQ(c.Count(kWhite), 0) << k.angle << " plain " << plain;
            if (plain)
                continue;
            EXPECT_TRUE(Near(c.At(k.first.x, k.first.y), kRed, 60)) << k.angle;
            EXPECT_TRUE(Near(c.At(k.second.x, k.second.y), kBlue, 60)) << k.angle;
        }
        delete off;
    }
    // The right angles are a single rectangle mesh: rows (columns) constant.
    DibCanvas c(32, 32);
    p->FillAngleGradientExt(c.dc(), r, kRed, kBlue, 180);
    for (int y = 1; y < 32; ++y)
        EXPECT_EQ(c.At(5, y), c.At(5, 0));
}

TEST(RendererGradients, RadialFan)
{
    CFOPVisualProxy* p = VxDraw();
    DibCanvas c(40, 40);
    EXPECT_FALSE(p->FillRadialGradient(c.dc(), 20, 20, 0, kRed, kBlue, 16));
    EXPECT_FALSE(p->FillRadialGradient(c.dc(), 20, 20, 10, kRed, kRed, 16));
    EXPECT_TRUE(p->FillRadialGradient(c.dc(), 20, 20, 10, kRed, kBlue, 2));
    EXPECT_EQ(c.Count(kWhite), 1600);
    EXPECT_TRUE(p->FillRadialGradient(c.dc(), 20, 20, 15, kRed, kBlue, 32));
    EXPECT_TRUE(Near(c.At(20, 20), kRed, 30));
    EXPECT_TRUE(Near(c.At(33, 20), kBlue, 50));
    EXPECT_EQ(c.At(2, 2), kWhite);
    EXPECT_EQ(c.At(20, 37), kWhite);
}

TEST(RendererGradients, TwoAndThreePartPresets)
{
    CFOPVisualProxy* p = VxDraw();
    const RECT r = {0, 0, 32, 32};
    typedef void (CFOPVisualProxy::*Part)(CDC*, const RECT*, COLORREF, COLORREF);
    struct
    {
        const char* name;
        Part fill;
        POINT b; // where the second colour sits
        POINT a; // where the first colour sits
    } cases[] = {
        {"two", &CFOPVisualProxy::FillTwoPartGradient, {16, 16}, {0, 0}},
        {"two2", &CFOPVisualProxy::FillTwoPartGradient2, {31, 0}, {16, 16}},
        {"three", &CFOPVisualProxy::FillThreePartGradient, {0, 16}, {31, 0}},
        {"three2", &CFOPVisualProxy::FillThreePartGradient2, {31, 16}, {0, 31}},
        {"three3", &CFOPVisualProxy::FillThreePartGradient3, {16, 0}, {0, 31}},
        {"three4", &CFOPVisualProxy::FillThreePartGradient4, {16, 31}, {31, 0}},
    };
    for (auto& k : cases) {
        DibCanvas c(32, 32);
        (p->*k.fill)(c.dc(), &r, kRed, kBlue);
        EXPECT_TRUE(Near(c.At(k.a.x, k.a.y), kRed, 48)) << k.name;
        EXPECT_TRUE(Near(c.At(k.b.x, k.b.y), kBlue, 48)) << k.name;
        DibCanvas s(32, 32);
        (p->*k.fill)(s.dc(), &r, kGreen, kGreen);
        EXPECT_EQ(s.Count(kGreen), 32 * 32) << k.name;
    }
}

TEST(RendererGradients, CustomPresetsPaintTheWholeRectangle)
{
    CFOPVisualProxy* p = VxDraw();
    for (int plain = 0; plain < 2; ++plain) {
        NoMsimg32* off = plain ? new NoMsimg32 : nullptr;
        for (UINT preset = 1; preset <= 21; ++preset) {
            if (preset == 18)
                continue;
            DibCanvas c(40, 30);
            p->FillCustomWithType(c.dc(), CRect(4, 4, 36, 26), 1, preset, kRed, kBlue, 1, nullptr, nullptr);
            // Turned bands may overhang: the shape fills clip to the figure.
            EXPECT_TRUE(AllPainted(c, RECT{4, 4, 36, 26})) << preset << " plain " << plain;
            std::set<COLORREF> seen;
            for (int y = 4; y < 26; ++y)
                for (int x = 4; x < 36; ++x)
                    seen.insert(c.At(x, y));
            EXPECT_GT(seen.size(), 2u) << preset << " plain " << plain;
        }
        delete off;
    }
}

TEST(RendererGradients, CustomPresetsWithAndWithoutAGradient)
{
    CFOPVisualProxy* p = VxDraw();
    // 18 without a gradient: the two diagonals in the current pen.
    DibCanvas d(21, 21);
    p->FillCustomWithType(d.dc(), CRect(0, 0, 20, 20), 1, 18, kRed, kBlue, 1, nullptr, nullptr);
    EXPECT_EQ(d.At(10, 10), kBlack);
    EXPECT_EQ(d.At(5, 5), kBlack);
    EXPECT_EQ(d.At(16, 4), kBlack);
    EXPECT_EQ(d.At(10, 2), kWhite);

    // 18 with a gradient: its colours, intensities and steps are set first.
    FOPGradient g(kGreen, kGreen, FOP_GRADIENT_RADIAL, 0, 50, 50, 0, 30, 30, 4, CString());
    DibCanvas e(21, 21);
    p->FillCustomWithType(e.dc(), CRect(0, 0, 20, 20), 1, 18, kRed, kBlue, 1, nullptr, &g);
    EXPECT_EQ(g.GetStartColor(), kRed);
    EXPECT_EQ(g.GetEndColor(), kBlue);
    EXPECT_EQ(g.GetStartIntensity(), 100);
    EXPECT_EQ(g.GetSteps(), 255);
    EXPECT_TRUE(Near(e.At(10, 10), kBlue, 60));

    // Any other preset draws the given gradient as it is, or names itself.
    FOPGradient plain(kGreen, kGreen, FOP_GRADIENT_LINEAR, 0, 0, 0, 0, 100, 100, 0, CString());
    DibCanvas f(21, 21);
    p->FillCustomWithType(f.dc(), CRect(0, 0, 20, 20), 1, 25, kRed, kBlue, 1, nullptr, &plain);
    EXPECT_EQ(f.Count(kGreen, RECT{0, 0, 20, 20}), 400);
    EXPECT_EQ(plain.GetStartColor(), kGreen);

    DibCanvas t(80, 24), want(80, 24);
    p->FillCustomWithType(t.dc(), CRect(0, 0, 80, 24), 1, 25, kRed, kBlue, 1, nullptr, nullptr);
    CRect all(0, 0, 80, 24);
    want.dc()->DrawText("Custom 117", &all, 0x25);
    int same = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x)
            same += t.At(x, y) == want.At(x, y);
    EXPECT_EQ(same, 80 * 24);
    EXPECT_LT(want.Count(kWhite), 80 * 24);
}

TEST(RendererGradients, CustomPresetWorksInDevicePixelsAndKeepsTheDc)
{
    CFOPVisualProxy* p = VxDraw();
    DibCanvas c(40, 40);
    CDC* dc = c.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1, 1);
    dc->SetViewportExt(2, 2);
    dc->SetWindowOrg(0, 0);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 20, 40);
    p->FillCustomWithType(dc, CRect(0, 0, 20, 20), 1, 12, kRed, kBlue, 1, &clip, nullptr);
    // Logical 20 is device 40; the clip region (device units) keeps the right half out.
    EXPECT_TRUE(AllPainted(c, RECT{0, 0, 20, 40}));
    EXPECT_EQ(c.Count(kWhite, RECT{20, 0, 40, 40}), 20 * 40);
    EXPECT_EQ(dc->GetMapMode(), MM_ANISOTROPIC);
    RECT box;
    EXPECT_EQ(::GetClipBox(dc->m_hDC, &box), SIMPLEREGION);
}

TEST(RendererGradients, TransparentCopyLeavesOutTheKeyColour)
{
    CFOPVisualProxy* p = VxDraw();
    DibCanvas src(8, 8, kMagenta), dst(16, 16);
    CBrush blue(kBlue);
    RECT inner = {2, 2, 6, 6};
    ::FillRect(src.dc()->m_hDC, &inner, HBRUSH(blue.m_hObject));
    ASSERT_TRUE(p->IsTransparentBltOK(dst.dc()));
    p->TransparentBlt(dst.dc(), 0, 0, 8, 8, src.dc(), 0, 0, kMagenta);
    EXPECT_EQ(dst.Count(kMagenta), 0);
    EXPECT_EQ(dst.Count(kBlue), 16);
    // Stretched to twice the size.
    DibCanvas big(16, 16);
    p->TransparentBlt(big.dc(), 0, 0, 8, 8, src.dc(), 0, 0, kMagenta, 16, 16);
    EXPECT_EQ(big.Count(kBlue), 64);
    // A reversed-axis pass draws nothing.
    NoMsimg32 off;
    DibCanvas none(16, 16);
    p->TransparentBlt(none.dc(), 0, 0, 8, 8, src.dc(), 0, 0, kMagenta);
    EXPECT_EQ(none.Count(kWhite), 256);
}
