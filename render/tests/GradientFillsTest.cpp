// Gradient fills of the drawing helper and the renderer's msimg32 forms,
// checked pixel by pixel; the band fills are also run with the renderer's
// gradients switched off.
#include <gtest/gtest.h>

#include <set>

#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"

namespace {
typedef CFODrawHelper H;
const COLORREF kGreen = RGB(0, 255, 0);

// Switches the renderer's msimg32 gradients off for one scope.
class PlainGdi
{
public:
    explicit PlainGdi(BOOL off = TRUE) : m_old(gfxData.m_bReverseAxisDraw) { gfxData.m_bReverseAxisDraw = off; }
    ~PlainGdi() { gfxData.m_bReverseAxisDraw = m_old; }

private:
    BOOL m_old;
};

// '1' mostly red (c1), '2' mostly blue (c2), '.' anything else.
char Near(COLORREF c)
{
    const int r = GetRValue(c), b = GetBValue(c);
    if (GetGValue(c) > 63)
        return '.';
    return r > b + 96 ? '1' : b > r + 96 ? '2' : '.';
}

// Nine probes of a 64 x 64 canvas: corners, edge middles and the centre,
// row by row.
std::string Probe(const DibCanvas& c)
{
    const int at[3] = {1, 32, 62};
    std::string s;
    for (int y : at)
        for (int x : at)
            s += Near(c.At(x, y));
    return s;
}

bool Matches(const std::string& got, const std::string& want)
{
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != '.' && got[i] != want[i])
            return false;
    return true;
}

int DistinctColours(const DibCanvas& c, int w, int h)
{
    std::set<COLORREF> seen;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            seen.insert(c.At(x, y));
    return int(seen.size());
}
}

TEST(GradientFills, BandFillHas64BandsBetweenTheColours)
{
    // 64 rows: one band per row, c2 (white) at the bottom, c1 at the top.
    DibCanvas c(4, 64, kGreen);
    H::FillGradientExt(c.dc(), CRect(0, 0, 4, 64), kBlack, kWhite, 1);
    for (int y = 0; y < 64; ++y) {
        const int v = (255 * (y + 1)) >> 6;
        EXPECT_EQ(c.At(2, y), RGB(v, v, v)) << "row " << y;
    }
    // Ten pixels wide: only ten of the 64 bands have a width; c2 at the left.
    DibCanvas h(10, 2, kGreen);
    H::FillGradientExt(h.dc(), CRect(0, 0, 10, 2), kBlack, kWhite, 0);
    EXPECT_EQ(DistinctColours(h, 10, 2), 10);
    EXPECT_EQ(h.At(0, 0), RGB(231, 231, 231)); // band 6: (255 x 58) >> 6
    EXPECT_EQ(h.At(9, 1), RGB(3, 3, 3));       // band 63: 255 >> 6
    for (int x = 1; x < 10; ++x)
        EXPECT_LT(GetRValue(h.At(x, 0)), GetRValue(h.At(x - 1, 0)));
    // Equal colours: one solid fill.
    H::FillGradientExt(h.dc(), CRect(0, 0, 10, 2), kRed, kRed, 0);
    EXPECT_EQ(h.Count(kRed), 20);
}

TEST(GradientFills, RendererAndBandFillAgreeOnDirection)
{
    for (BOOL off : {FALSE, TRUE}) {
        PlainGdi mode(off);
        EXPECT_EQ(VxDraw()->IsGradientOK(nullptr), !off);
        DibCanvas c(64, 64, kGreen);
        H::FillGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kBlue, 1);
        EXPECT_TRUE(Matches(Probe(c), "111...222")) << Probe(c) << " off " << off;
        H::FillGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kBlue, 0);
        EXPECT_TRUE(Matches(Probe(c), "2.12.12.1")) << Probe(c) << " off " << off;
        // A reversed rectangle is normalised; an empty one draws nothing.
        c.Fill(kGreen);
        VxDraw()->GradientFillXExt(c.dc(), CRect(64, 64, 0, 0), kRed, kBlue, 1);
        EXPECT_TRUE(Matches(Probe(c), "111...222")) << Probe(c);
        c.Fill(kGreen);
        VxDraw()->GradientFillXExt(c.dc(), CRect(0, 0, 64, 0), kRed, kBlue, 1);
        VxDraw()->GradientFillXExt(c.dc(), nullptr, kRed, kBlue, 1);
        EXPECT_EQ(c.Count(kGreen), 64 * 64);
    }
}

TEST(GradientFills, AvailabilityOfTheRendererGradients)
{
    DibCanvas c(8, 8, kGreen);
    EXPECT_TRUE(VxDraw()->IsGradientOK(c.dc()));
    {
        PlainGdi mode;
        EXPECT_FALSE(VxDraw()->IsGradientOK(c.dc()));
    }
    // A right-to-left DC keeps off GradientFill only on the 9x platform.
    ::SetLayout(c.dc()->m_hDC, LAYOUT_RTL);
    EXPECT_TRUE(FO_GLOBAL::IsContextRTL(c.dc()));
    EXPECT_TRUE(VxDraw()->IsGradientOK(c.dc()));
    const BOOL win9x = gfxData.m_bIsWin9x;
    gfxData.m_bIsWin9x = TRUE;
    EXPECT_FALSE(VxDraw()->IsGradientOK(c.dc()));
    ::SetLayout(c.dc()->m_hDC, 0);
    EXPECT_TRUE(VxDraw()->IsGradientOK(c.dc()));
    gfxData.m_bIsWin9x = win9x;
    EXPECT_FALSE(FO_GLOBAL::IsContextRTL(static_cast<CDC*>(nullptr)));
}

TEST(GradientFills, EndBandsOfTheStraightFill)
{
    // 60 + 60 percent: both bands, the middle left alone.
    DibCanvas c(100, 4, kGreen);
    H::FillGradient2(c.dc(), CRect(0, 0, 100, 4), kRed, kBlue, 0, 60, 60);
    EXPECT_EQ(c.Count(kRed, RECT{0, 0, 60, 4}), 240);
    EXPECT_EQ(c.Count(kGreen, RECT{60, 0, 76, 4}), 64);
    EXPECT_EQ(c.Count(kBlue, RECT{76, 0, 100, 4}), 96);
    // 20 + 20 percent vertical: the bands take the colour of the gradient
    // end they touch (c2 at the top, c1 at the bottom).
    DibCanvas v(4, 100, kGreen);
    H::FillGradient2(v.dc(), CRect(0, 0, 4, 100), kRed, kBlue, 1, 20, 20);
    EXPECT_EQ(v.Count(kBlue, RECT{0, 0, 4, 20}), 80);
    EXPECT_EQ(v.Count(kRed, RECT{0, 84, 4, 100}), 64);
    EXPECT_EQ(v.Count(kGreen), 0);
    EXPECT_EQ(Near(v.At(1, 21)), '2');
    EXPECT_EQ(Near(v.At(1, 82)), '1');
}

TEST(GradientFills, TypesOfTheBrushGradient)
{
    // c1 red, c2 blue; probes TL T TR / L C R / BL B BR.
    const struct { int type; const char* plain; const char* msimg; } cases[] = {
        {0, "222...111", "222...111"}, {1, "111...222", "111...222"},
        {2, "1.21.21.2", "1.21.21.2"}, {3, "2.12.12.1", "2.12.12.1"},
        {4, "222111222", "222111222"}, {5, "111222111", "111222111"},
        {6, "121121121", "121121121"}, {7, "212212212", "212212212"},
        // Corner and rectangular types: the band fill puts c1 at the named
        // corner (bottom right, bottom left, top left, top right), msimg32
        // its first colour at the top-left, top-right, ... corner.
        {8, "2.1..1111", "1.2...2.2"}, {9, "1.21..111", "2.1...2.2"},
        {10, "1111..1.2", "2.2...2.1"}, {11, "111..12.1", "2.2...1.2"},
        {12, "111121111", "222212222"}, {13, "222212222", "111121111"},
        {14, "1.1.2.1.1", "1.1.2.1.1"}, {15, "2.2.1.2.2", "2.2.1.2.2"},
        {16, "2.......1", "1.......2"}, {17, "..1...2..", "..2...1.."},
        {18, "1.......2", "2.......1"}, {19, "..2...1..", "..1...2.."},
    };
    for (const auto& k : cases)
        for (BOOL off : {TRUE, FALSE}) {
            PlainGdi mode(off);
            DibCanvas c(64, 64, kGreen);
            H::FillGradientWithType(c.dc(), CRect(0, 0, 64, 64), kRed, kBlue, k.type, nullptr);
            const std::string got = Probe(c);
            EXPECT_TRUE(Matches(got, off ? k.plain : k.msimg)) << "type " << k.type << " plain " << off << ": " << got;
            EXPECT_EQ(c.Count(kGreen), 0) << "type " << k.type;
        }
}

TEST(GradientFills, TypedFillDrawsInDevicePixelsAndRestoresTheDc)
{
    DibCanvas c(40, 40, kGreen);
    c.dc()->SetViewportOrg(10, 5);
    H::FillGradientWithType(c.dc(), CRect(0, 0, 20, 20), kRed, kRed, 2, nullptr);
    EXPECT_EQ(c.Count(kRed, RECT{10, 5, 30, 25}), 400);
    EXPECT_EQ(c.Count(kRed), 400);
    EXPECT_EQ(c.dc()->GetViewportOrg(), CPoint(10, 5));

    // Types outside 0 to 19 draw nothing and leave the mapping alone.
    c.Fill(kGreen);
    c.dc()->SetMapMode(MM_ANISOTROPIC);
    c.dc()->SetWindowExt(1, 1);
    c.dc()->SetViewportExt(2, 2);
    for (int type : {20, -1, 1000}) {
        H::FillGradientWithType(c.dc(), CRect(0, 0, 10, 10), kRed, kBlue, type, nullptr);
        EXPECT_EQ(c.dc()->GetMapMode(), MM_ANISOTROPIC);
        EXPECT_EQ(c.dc()->GetViewportOrg(), CPoint(10, 5));
    }
    EXPECT_EQ(c.Count(kGreen), 1600);
    // The scaled rectangle becomes device pixels (10, 5) to (30, 25).
    H::FillGradientWithType(c.dc(), CRect(0, 0, 10, 10), kBlue, kBlue, 0, nullptr);
    EXPECT_EQ(c.Count(kBlue), 400);

    // A clip region limits the fill and is gone afterwards.
    DibCanvas d(20, 20, kGreen);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 5, 20);
    H::FillGradientWithType(d.dc(), CRect(0, 0, 20, 20), kRed, kRed, 2, &clip);
    EXPECT_EQ(d.Count(kRed), 100);
    RECT box;
    EXPECT_EQ(::GetClipBox(d.dc()->m_hDC, &box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 20, 20));
}

TEST(GradientFills, SlantedBandsFallBackToStraightFillsNearTheAxes)
{
    PlainGdi mode;
    const struct { int angle; int vertical; } cases[] = {{3, 1}, {87, 0}, {93, 1}, {-2, 1}, {-88, 0}, {0, 1}};
    for (const auto& k : cases)
        for (bool mirrored : {false, true}) {
            DibCanvas slanted(30, 20, kGreen), straight(30, 20, kGreen);
            if (mirrored)
                H::FillAngleGradientExt2(slanted.dc(), CRect(0, 0, 30, 20), kRed, kBlue, k.angle);
            else
                H::FillAngleGradient2(slanted.dc(), CRect(0, 0, 30, 20), kRed, kBlue, k.angle);
            H::FillGradient2(straight.dc(), CRect(0, 0, 30, 20), kRed, kBlue, k.vertical);
            int differ = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                    differ += slanted.At(x, y) != straight.At(x, y);
            EXPECT_EQ(differ, 0) << "angle " << k.angle << (mirrored ? " mirrored" : "");
        }
}

TEST(GradientFills, SlantedBandsRunAlongTheDiagonalAndStayInside)
{
    PlainGdi mode;
    // 45 degrees on a square: band lines parallel to one diagonal, so the
    // picture is symmetric about the other; c1 exactly at the start corner.
    DibCanvas c(44, 44, kGreen);
    const CRect r(2, 2, 42, 42);
    H::FillAngleGradient2(c.dc(), r, kRed, kBlue, 45);
    EXPECT_EQ(c.At(41, 2), kRed);
    EXPECT_EQ(Near(c.At(2, 41)), '2');
    int asymmetric = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            asymmetric += c.At(2 + x, 2 + y) != c.At(2 + 39 - y, 2 + 39 - x);
    EXPECT_EQ(asymmetric, 0);
    EXPECT_EQ(c.Count(kGreen), 44 * 44 - 40 * 40);

    c.Fill(kGreen);
    H::FillAngleGradientExt2(c.dc(), r, kRed, kBlue, 45);
    EXPECT_EQ(c.At(2, 2), kRed);
    EXPECT_EQ(Near(c.At(41, 41)), '2');
    asymmetric = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            asymmetric += c.At(2 + x, 2 + y) != c.At(2 + y, 2 + x);
    EXPECT_EQ(asymmetric, 0);
    EXPECT_EQ(c.Count(kGreen), 44 * 44 - 40 * 40);

    // Colours less than two levels apart over the length: one solid fill.
    c.Fill(kGreen);
    H::FillAngleGradient2(c.dc(), r, RGB(100, 0, 0), RGB(101, 0, 0), 30);
    EXPECT_EQ(c.Count(RGB(100, 0, 0)), 1600);
}

TEST(GradientFills, CornerBandFillUsesOneBandPerPixelOnSmallRectangles)
{
    // 30 x 30, top-left type: the colour at (x, y) is step min(x, y) of 30.
    DibCanvas c(30, 30, kGreen);
    H::FillVercorGradientExt(c.dc(), CRect(0, 0, 30, 30), kBlack, RGB(240, 0, 0), 3);
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(c.At(k, k), RGB(8 * k, 0, 0)) << k;
        EXPECT_EQ(c.At(k, 29), RGB(8 * k, 0, 0)) << k;
    }
    // Unknown types keep the first colour; the dispatcher draws nothing for
    // types above 5, the elliptical type included.
    H::FillVercorGradientExt(c.dc(), CRect(0, 0, 30, 30), kRed, kBlue, 9);
    EXPECT_EQ(c.Count(kRed), 900);
    c.Fill(kGreen);
    H::FillVercorGradient(c.dc(), CRect(0, 0, 30, 30), kRed, kBlue, 6);
    EXPECT_EQ(c.Count(kGreen), 900);
    // The elliptical type leaves no outline pen behind.
    CPen pen(PS_SOLID, 1, kGreen);
    CPen* old = c.dc()->SelectObject(&pen);
    H::FillVercorGradientExt(c.dc(), CRect(0, 0, 30, 30), kRed, kBlue, 6);
    EXPECT_EQ(c.dc()->GetCurrentPen()->m_hObject, pen.m_hObject);
    EXPECT_EQ(c.Count(kGreen), 0);
    c.dc()->SelectObject(old);
}

TEST(GradientFills, ParallelogramBandsAndCaptionSteps)
{
    DibCanvas c(40, 30, kGreen);
    const CRect r(5, 5, 35, 25);
    for (int angle : {0, 33, 90, 200})
        H::FillNewAngleGradient(c.dc(), r, kBlue, kBlue, angle);
    EXPECT_EQ(c.Count(kBlue), 600);
    // Slanted parallelograms are cut to the rectangle; 0 degrees is the
    // straight fill from c1 at the left.
    c.Fill(kGreen);
    const HGDIOBJ pen = ::GetCurrentObject(c.dc()->m_hDC, OBJ_PEN);
    const HGDIOBJ brush = ::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH);
    H::FillNewAngleGradient(c.dc(), r, kRed, kBlue, 60);
    EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_PEN), pen);
    EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH), brush);
    EXPECT_EQ(c.Count(kGreen), 1200 - 600);
    EXPECT_EQ(c.Count(kGreen, RECT{5, 5, 35, 25}), 0);
    c.Fill(kGreen);
    H::FillNewAngleGradient(c.dc(), r, kRed, kBlue, 0);
    EXPECT_EQ(Near(c.At(6, 15)), '1');
    EXPECT_EQ(Near(c.At(33, 15)), '2');

    // Four caption steps of 10 pixels, each painted one pixel wider.
    DibCanvas cap(50, 4, kGreen);
    CRect bar(0, 0, 40, 4);
    H::GradientCaption(cap.dc(), &bar, 4, kBlack, RGB(200, 100, 40));
    const COLORREF steps[4] = {RGB(0, 0, 0), RGB(50, 25, 10), RGB(100, 50, 20), RGB(150, 75, 30)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cap.Count(steps[i], RECT{10 * i, 0, 10 * i + 10, 4}), 40) << i;
    EXPECT_EQ(cap.At(40, 0), steps[3]);
    EXPECT_EQ(cap.At(41, 0), kGreen);
    // No steps or no width: nothing.
    cap.Fill(kGreen);
    H::GradientCaption(cap.dc(), &bar, 0, kBlack, kWhite);
    CRect none(5, 0, 5, 4);
    H::GradientCaption(cap.dc(), &none, 8, kBlack, kWhite);
    EXPECT_EQ(cap.Count(kGreen), 200);
}

TEST(GradientFills, CentreAndFourColourSplits)
{
    DibCanvas c(64, 64, kGreen);
    H::FBFill4ColorsGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kRed, kBlue, kBlue, 1, 25);
    EXPECT_EQ(c.Count(kRed, RECT{0, 0, 64, 16}), 64 * 16);
    EXPECT_EQ(c.Count(kBlue, RECT{0, 16, 64, 64}), 64 * 48);
    // Out-of-range percentages are limited to 0 and 100.
    H::FBFill4ColorsGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kRed, kBlue, kBlue, 0, 150);
    EXPECT_EQ(c.Count(kRed), 64 * 64);
    H::FBFill4ColorsGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kRed, kBlue, kBlue, 0, -5);
    EXPECT_EQ(c.Count(kBlue), 64 * 64);
    // The centre fill mirrors exactly about the middle.
    for (int vertical : {0, 1}) {
        PlainGdi mode;
        H::FillCenterGradient(c.dc(), CRect(0, 0, 64, 64), kRed, kBlue, vertical);
        int asymmetric = 0;
        for (int i = 0; i < 32; ++i)
            asymmetric += vertical ? c.At(5, i) != c.At(5, 63 - i) : c.At(i, 5) != c.At(63 - i, 5);
        EXPECT_EQ(asymmetric, 0) << vertical;
    }
}
