// Multicolour band and ring gradients, the two-segment gradient and the
// described gradient, checked on small DIB sections.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/CGdiObject.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"
#include "render/tests/FillTestSupport.h"

namespace {
typedef CFODrawHelper H;
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kYellow = RGB(255, 255, 0);

// Step j of n from a to b as the band routines mix it.
COLORREF Mix(COLORREF a, COLORREF b, int j, int n)
{
    const double t = 1.0 - double(j) / n, u = 1.0 - t;
    auto ch = [&](int x, int y) { return int(x * t) + int(y * u); };
    return RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)), ch(GetBValue(a), GetBValue(b)));
}

int Distinct(const DibCanvas& c, const RECT& r)
{
    std::set<COLORREF> seen;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            seen.insert(c.At(x, y));
    return int(seen.size());
}

FOPGradient Described(FOPGradientType type, COLORREF s, COLORREF e, WORD angle = 0, WORD border = 0, WORD ofs = 50,
                      WORD steps = 0)
{
    return FOPGradient(s, e, type, angle, ofs, ofs, border, 100, 100, steps, CString());
}
}

TEST(MulticolorGradients, HorizontalBandsLeaveTheFrameAndEndInTheLastColour)
{
    DibCanvas c(11, 5);
    const COLORREF colours[2] = {kRed, kBlue};
    H::MulticolorHorizontalGradient(c.dc()->m_hDC, RECT{0, 0, 11, 5}, colours, 2, FALSE, 1.0);
    // Nine inner columns: steps 0 to 8 of ten, the last column clamped to
    // step ten; the one-pixel frame stays white.
    for (int x = 1; x <= 9; ++x)
        EXPECT_EQ(c.At(x, 2), x == 9 ? kBlue : Mix(kRed, kBlue, x - 1, 10)) << x;
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(c.At(0, y), kWhite);
        EXPECT_EQ(c.At(10, y), kWhite);
    }
    for (int x = 0; x < 11; ++x) {
        EXPECT_EQ(c.At(x, 0), kWhite);
        EXPECT_EQ(c.At(x, 4), kWhite);
    }

    // The vertical form runs down the rows in the same way.
    DibCanvas v(5, 11);
    H::MulticolorVerticalGradient(v.dc()->m_hDC, RECT{0, 0, 5, 11}, colours, 2, FALSE, 1.0);
    EXPECT_EQ(v.At(2, 1), kRed);
    EXPECT_EQ(v.At(2, 9), kBlue);
    EXPECT_EQ(v.At(2, 5), Mix(kRed, kBlue, 4, 10));
    EXPECT_EQ(v.At(2, 10), kWhite);
}

TEST(MulticolorGradients, SegmentsRemainderGammaAndDegenerateInput)
{
    // Three colours over 21 pixels: two segments of ten steps.
    DibCanvas c(21, 3);
    const COLORREF three[3] = {kRed, kGreen, kBlue};
    H::MulticolorHorizontalGradient(c.dc()->m_hDC, RECT{0, 0, 21, 3}, three, 3, FALSE, 1.0);
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(11, 1), kGreen);
    EXPECT_EQ(c.At(19, 1), kBlue);

    // More colours than pixels: each band takes its segment's first colour
    // and the remainder strip covers the inner area with the last colour.
    DibCanvas small(4, 4);
    const COLORREF five[5] = {kRed, kGreen, kBlue, kBlack, kYellow};
    H::MulticolorHorizontalGradient(small.dc()->m_hDC, RECT{0, 0, 4, 4}, five, 5, FALSE, 1.0);
    EXPECT_EQ(small.Count(kYellow), 4);
    EXPECT_EQ(small.Count(kYellow, RECT{1, 1, 3, 3}), 4);

    // Gamma: each channel (c / 255)^gamma * 255, truncated.
    DibCanvas g(11, 3);
    const COLORREF grey[2] = {RGB(0, 0, 0), RGB(200, 200, 200)};
    H::MulticolorHorizontalGradient(g.dc()->m_hDC, RECT{0, 0, 11, 3}, grey, 2, TRUE, 2.0);
    const int mid = GetRValue(Mix(grey[0], grey[1], 5, 10));
    EXPECT_EQ(GetRValue(g.At(6, 1)), int(std::pow(mid * 0.00392156862745098, 2.0) * 255.0));

    // Fewer than two colours, or no inner pixels, draw nothing.
    DibCanvas n(8, 8);
    H::MulticolorHorizontalGradient(n.dc()->m_hDC, RECT{0, 0, 8, 8}, three, 1, FALSE, 1.0);
    H::MulticolorVerticalGradient(n.dc()->m_hDC, RECT{0, 0, 8, 8}, nullptr, 3, FALSE, 1.0);
    H::MulticolorHorizontalGradient(n.dc()->m_hDC, RECT{3, 3, 5, 8}, three, 3, FALSE, 1.0);
    H::MulticolorRadialGradient(n.dc()->m_hDC, RECT{0, 0, 8, 8}, three, 1, TRUE, FALSE, 1.0);
    EXPECT_EQ(n.Count(kWhite), 64);
}

TEST(MulticolorGradients, RegionFormsPaintOnlyTheRegion)
{
    const COLORREF colours[2] = {kRed, kBlue};
    // Horizontal: every column of the box, the last one in the last colour.
    {
        DibCanvas c(12, 12);
        CRgn rgn;
        rgn.CreateRectRgn(1, 1, 11, 11);
        H::MulticolorHorizontalGradient(c.dc()->m_hDC, HRGN(rgn.m_hObject), colours, 2, FALSE, 1.0);
        EXPECT_EQ(c.At(1, 5), kRed);
        EXPECT_EQ(c.At(10, 5), kBlue);
        EXPECT_EQ(c.Count(kWhite, RECT{1, 1, 11, 11}), 0);
        EXPECT_EQ(c.Count(kWhite), 144 - 100);
    }
    // Vertical: the last row of the last segment stays unpainted.
    {
        DibCanvas c(12, 12);
        CRgn rgn;
        rgn.CreateRectRgn(1, 1, 11, 11);
        H::MulticolorVerticalGradient(c.dc()->m_hDC, HRGN(rgn.m_hObject), colours, 2, FALSE, 1.0);
        EXPECT_EQ(c.At(5, 1), kRed);
        EXPECT_EQ(c.Count(kWhite, RECT{1, 10, 11, 11}), 10);
        EXPECT_EQ(c.Count(kWhite, RECT{1, 1, 11, 10}), 0);
    }
    // An elliptic region: nothing outside it.
    {
        DibCanvas c(20, 20);
        CRgn rgn;
        rgn.CreateEllipticRgn(2, 2, 18, 18);
        H::MulticolorHorizontalGradient(c.dc()->m_hDC, HRGN(rgn.m_hObject), colours, 2, FALSE, 1.0);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (!rgn.PtInRegion(x, y)) {
                    EXPECT_EQ(c.At(x, y), kWhite) << x << "," << y;
                }
        EXPECT_NE(c.At(10, 10), kWhite);
    }
}

TEST(MulticolorGradients, RadialRingsRunFromOuterToInner)
{
    DibCanvas c(32, 32);
    c.dc()->SelectStockObject(NULL_BRUSH);
    H::RadialGradient(c.dc()->m_hDC, RECT{0, 0, 32, 32}, kRed, kBlue, TRUE, FALSE, 1.0);
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_LT(ChannelGap(c.At(16, 16), kBlue), 40);
    EXPECT_GT(GetRValue(c.At(16, 6)), GetRValue(c.At(16, 12)));

    // With two colours the multicolour form is the two-colour one with gamma 0.4.
    const COLORREF two[2] = {kRed, kBlue};
    DibCanvas a(24, 24), b(24, 24), d(24, 24);
    H::MulticolorRadialGradient(a.dc()->m_hDC, RECT{0, 0, 24, 24}, two, 2, FALSE, TRUE, 3.0);
    H::RadialGradient(b.dc()->m_hDC, RECT{0, 0, 24, 24}, kRed, kBlue, FALSE, TRUE, 0.4);
    H::RadialGradient(d.dc()->m_hDC, RECT{0, 0, 24, 24}, kRed, kBlue, FALSE, TRUE, 3.0);
    int same = 0, differ = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            same += a.At(x, y) == b.At(x, y);
            differ += a.At(x, y) != d.At(x, y);
        }
    EXPECT_EQ(same, 24 * 24);
    EXPECT_GT(differ, 0);
}

TEST(MulticolorGradients, MulticolourRingsKeepTheirOrderAndTheBrush)
{
    const COLORREF three[3] = {kRed, kGreen, kBlue};
    for (BOOL circle : {TRUE, FALSE}) {
        DibCanvas c(40, 40);
        HGDIOBJ before = ::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH);
        H::MulticolorRadialGradient(c.dc()->m_hDC, RECT{0, 0, 40, 40}, three, 3, circle, FALSE, 1.0);
        EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH), before);
        EXPECT_EQ(c.At(1, 1), kRed) << circle;
        EXPECT_EQ(c.At(0, 0), kWhite);
        // Outer colour outside, last colour toward the centre.
        EXPECT_GT(GetBValue(c.At(20, 20)), GetBValue(c.At(20, 9))) << circle;
        EXPECT_GT(GetGValue(c.At(20, 12)), GetGValue(c.At(20, 1))) << circle;
    }
}

TEST(MulticolorGradients, TwoSegmentGradientPlacesItsFourColours)
{
    for (int plain = 0; plain < 2; ++plain) {
        NoMsimg32* off = plain ? new NoMsimg32 : nullptr;
        DibCanvas c(16, 64);
        CRect r(0, 0, 16, 64);
        H::FillTwoSegmentGradient(c.dc(), r, kRed, kWhite, kBlue, kBlack, 1, 50);
        // Top edge white fading to red at the middle, black there fading to
        // blue at the bottom edge.
        EXPECT_LT(ChannelGap(c.At(8, 0), kWhite), 24) << plain;
        EXPECT_LT(ChannelGap(c.At(8, 31), kRed), 24) << plain;
        EXPECT_LT(ChannelGap(c.At(8, 32), kBlack), 24) << plain;
        EXPECT_LT(ChannelGap(c.At(8, 63), kBlue), 24) << plain;

        DibCanvas h(64, 8);
        CRect hr(0, 0, 64, 8);
        H::FillTwoSegmentGradient(h.dc(), hr, kRed, kWhite, kBlue, kBlack, 0, 25);
        EXPECT_LT(ChannelGap(h.At(0, 4), kRed), 24) << plain;
        EXPECT_LT(ChannelGap(h.At(15, 4), kWhite), 40) << plain;
        EXPECT_LT(ChannelGap(h.At(16, 4), kBlue), 24) << plain;
        EXPECT_LT(ChannelGap(h.At(63, 4), kBlack), 24) << plain;
        delete off;
    }
}

TEST(MulticolorGradients, DescribedGradientCoversTheRectangleInEveryType)
{
    for (int t = 0; t <= 6; ++t) {
        // Turned bands and circles overhang the rectangle (callers clip);
        // unturned bands and rectangles stay within two units of it.
        for (WORD angle : {0, 300}) {
            DibCanvas c(40, 30);
            H::FOP_DrawComplexGradient(c.dc(), FOPRect(5, 5, 35, 25),
                                       Described(FOPGradientType(t), kRed, kBlue, angle, 0, 50, 16));
            EXPECT_EQ(c.Count(kWhite, RECT{5, 5, 35, 25}), 0) << t;
            EXPECT_GT(Distinct(c, RECT{5, 5, 35, 25}), 3) << t;
            if (angle == 0 && (t == 0 || t == 1 || t == 5)) {
                EXPECT_EQ(c.Count(kWhite, RECT{0, 0, 40, 2}), 40 * 2) << t;
                EXPECT_EQ(c.Count(kWhite, RECT{0, 0, 2, 30}), 2 * 30) << t;
            }
        }
    }
    // A step count of 0 draws two steps.
    DibCanvas two(40, 30);
    H::FOP_DrawComplexGradient(two.dc(), FOPRect(5, 5, 35, 25), Described(FOP_GRADIENT_LINEAR, kRed, kBlue));
    EXPECT_LE(Distinct(two, RECT{5, 5, 35, 25}), 3);
    // Equal colours after the intensities: one step of a single colour.
    for (int t = 0; t <= 5; ++t) {
        DibCanvas c(20, 20);
        FOPGradient g = Described(FOPGradientType(t), RGB(200, 100, 0), RGB(100, 50, 0), 450);
        g.SetStartIntensity(50);
        H::FOP_DrawComplexGradient(c.dc(), FOPRect(2, 2, 18, 18), g);
        EXPECT_EQ(c.Count(RGB(100, 50, 0), RECT{2, 2, 18, 18}), 16 * 16) << t;
    }
    // An empty rectangle draws nothing; a reversed one is normalised.
    DibCanvas e(20, 20);
    H::FOP_DrawComplexGradient(e.dc(), FOPRect(5, 5, 5, 15), Described(FOP_GRADIENT_LINEAR, kRed, kBlue));
    EXPECT_EQ(e.Count(kWhite), 400);
    H::FOP_DrawComplexGradient(e.dc(), FOPRect(15, 15, 5, 5), Described(FOP_GRADIENT_LINEAR, kRed, kBlue));
    EXPECT_EQ(e.Count(kWhite, RECT{5, 5, 15, 15}), 0);
}

TEST(MulticolorGradients, LinearAndAxialBandsFollowTheAngle)
{
    const FOPRect r(0, 0, 39, 39);
    auto draw = [&](FOPGradientType t, WORD angle, DibCanvas& c) {
        H::FOP_DrawComplexGradient(c.dc(), r, Described(t, kRed, kBlue, angle, 0, 50, 16));
    };
    // Angle 0: start colour at the top, end colour at the bottom.
    DibCanvas a(40, 40);
    draw(FOP_GRADIENT_LINEAR, 0, a);
    EXPECT_LT(ChannelGap(a.At(20, 0), kRed), 40);
    EXPECT_LT(ChannelGap(a.At(20, 39), kBlue), 40);
    EXPECT_EQ(a.At(0, 20), a.At(39, 20));

    // 3600 draws like 0.
    DibCanvas same(40, 40);
    draw(FOP_GRADIENT_LINEAR, 3600, same);
    for (int y = 0; y < 40; y += 3)
        EXPECT_EQ(same.At(20, y), a.At(20, y));

    // 900 turns the bands a quarter: colour runs along x, constant along y.
    DibCanvas q(40, 40);
    draw(FOP_GRADIENT_LINEAR, 900, q);
    EXPECT_EQ(q.At(20, 2), q.At(20, 37));
    EXPECT_GT(ChannelGap(q.At(1, 20), q.At(38, 20)), 150);

    // Axial: end colour at both outer edges, start colour in the middle.
    DibCanvas x(40, 40);
    draw(FOP_GRADIENT_AXIAL, 0, x);
    EXPECT_LT(ChannelGap(x.At(20, 0), kBlue), 48);
    EXPECT_LT(ChannelGap(x.At(20, 39), kBlue), 48);
    EXPECT_LT(ChannelGap(x.At(20, 20), kRed), 48);
}

TEST(MulticolorGradients, BorderStepsAndConcentricCentre)
{
    // Border 100 in linear mode: all but the last two units in the start colour.
    DibCanvas b(30, 30);
    H::FOP_DrawComplexGradient(b.dc(), FOPRect(0, 0, 29, 29), Described(FOP_GRADIENT_LINEAR, kRed, kBlue, 0, 100));
    EXPECT_EQ(b.Count(kRed, RECT{0, 0, 30, 29}), 30 * 29);

    // Three asked steps: few distinct colours.
    DibCanvas s(30, 30);
    H::FOP_DrawComplexGradient(s.dc(), FOPRect(0, 0, 29, 29),
                               Described(FOP_GRADIENT_LINEAR, kRed, kBlue, 0, 0, 0, 3));
    EXPECT_LE(Distinct(s, RECT{0, 0, 30, 30}), 4);

    // Radial with the centre offset at 25/25: end colour around that point.
    DibCanvas c(40, 40);
    H::FOP_DrawComplexGradient(c.dc(), FOPRect(0, 0, 39, 39),
                               Described(FOP_GRADIENT_RADIAL, kRed, kBlue, 0, 0, 25, 64));
    EXPECT_LT(ChannelGap(c.At(9, 9), kBlue), 60);
    EXPECT_LT(ChannelGap(c.At(39, 39), kRed), 60);
    EXPECT_GT(GetBValue(c.At(9, 9)), GetBValue(c.At(30, 30)));
}
