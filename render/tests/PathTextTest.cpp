// Text written character by character along curve polygon outlines.

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/FOPSimplePolygon.h"
#include "render/tests/DibCanvas.h"

namespace {

struct Ink
{
    int n = 0;
    RECT box = {1 << 20, 1 << 20, -1, -1};
};

Ink InkIn(const DibCanvas& c, const RECT& r)
{
    Ink ink;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.At(x, y) == kBlack) {
                ++ink.n;
                ink.box.left = std::min<long>(ink.box.left, x);
                ink.box.top = std::min<long>(ink.box.top, y);
                ink.box.right = std::max<long>(ink.box.right, x + 1);
                ink.box.bottom = std::max<long>(ink.box.bottom, y + 1);
            }
    return ink;
}

class PathText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font = ::CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
        m_old = ::SelectObject(m_canvas.dc()->m_hDC, m_font);
        ::SetBkMode(m_canvas.dc()->m_hDC, TRANSPARENT);
        ::SetTextColor(m_canvas.dc()->m_hDC, kBlack);
        SIZE s;
        ::GetTextExtentPoint32A(m_canvas.dc()->m_hDC, "W", 1, &s);
        m_w = s.cx;
        m_h = s.cy;
    }
    void TearDown() override
    {
        ::SelectObject(m_canvas.dc()->m_hDC, m_old);
        ::DeleteObject(m_font);
    }

    DibCanvas m_canvas{120, 120};
    HFONT m_font = nullptr;
    HGDIOBJ m_old = nullptr;
    long m_w = 0, m_h = 0;
};

FOPSimplePolygon Line(FOPPoint a, FOPPoint b)
{
    FOPSimplePolygon p;
    p.Insert(0xFFFF, a);
    p.Insert(0xFFFF, b);
    return p;
}

}  // namespace

TEST_F(PathText, CharactersStepByTwiceTheFirstWidth)
{
    // Every character lands at its own origin along the outline, spaced by
    // twice the width of the first one ("W"), whatever its own width.
    struct Case
    {
        const char* name;
        FOPSimplePolygon path;
        int dx, dy;  // direction of the outline from (4, 4)
    } cases[] = {
        {"across", Line({4, 4}, {116, 4}), 1, 0},
        {"down", Line({4, 4}, {4, 116}), 0, 1},
    };
    for (Case& c : cases) {
        m_canvas.Fill(kWhite);
        c.path.DrawPathText(m_canvas.dc(), "WiW");
        long covered = 0;
        for (int i = 1; i <= 3; ++i) {
            const long x = 4 + c.dx * 2 * m_w * i, y = 4 + c.dy * 2 * m_w * i;
            const RECT cell = {x, y, x + m_w, y + m_h};
            const Ink ink = InkIn(m_canvas, cell);
            EXPECT_GT(ink.n, 0) << c.name << " character " << i;
            covered += ink.n;
        }
        // Nothing drawn before the first step or outside the cells.
        EXPECT_EQ(m_canvas.Count(kBlack), covered) << c.name;
        const Ink lead = InkIn(m_canvas, RECT{0, 0, 4 + 2 * m_w * c.dx + m_w * c.dy, 4 + 2 * m_w * c.dy + m_h * c.dx});
        EXPECT_EQ(lead.n, 0) << c.name;
    }
}

TEST_F(PathText, SameGlyphsAsTextOutAndNothingForEmptyInput)
{
    // One character drawn along the outline matches TextOut at the point.
    FOPSimplePolygon across = Line({4, 30}, {116, 30});
    across.DrawPathText(m_canvas.dc(), "W");
    DibCanvas ref(120, 120);
    HGDIOBJ old = ::SelectObject(ref.dc()->m_hDC, m_font);
    ::SetBkMode(ref.dc()->m_hDC, TRANSPARENT);
    ref.dc()->TextOut(4 + 2 * m_w, 30, "W", 1);
    ::SelectObject(ref.dc()->m_hDC, old);
    int differ = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            differ += m_canvas.At(x, y) != ref.At(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(m_canvas.Count(kBlack), 0);

    m_canvas.Fill(kWhite);
    across.DrawPathText(m_canvas.dc(), "");
    FOPSimplePolygon().DrawPathText(m_canvas.dc(), "W");
    across.DrawPathText(nullptr, "W");
    EXPECT_EQ(m_canvas.Count(kBlack), 0);
}

TEST_F(PathText, FollowsCornersAndRunsOnPastTheEnd)
{
    // Around the corner of an L the second character goes down the leg;
    // past the end the integer polygon keeps it at the last point.
    const long w2 = 2 * m_w;
    FOPSimplePolygon ell;
    ell.Insert(0xFFFF, FOPPoint(4, 4));
    ell.Insert(0xFFFF, FOPPoint(4 + w2 + 10, 4));
    ell.Insert(0xFFFF, FOPPoint(4 + w2 + 10, 4 + w2));
    ell.DrawPathText(m_canvas.dc(), "WWW");
    struct
    {
        long x, y;
    } at[] = {{4 + w2, 4}, {4 + w2 + 10, 4 + w2 - 10}, {4 + w2 + 10, 4 + w2}};
    for (const auto& p : at) {
        const Ink ink = InkIn(m_canvas, RECT{p.x, p.y, p.x + m_w, p.y + m_h});
        EXPECT_GT(ink.n, 0) << p.x << "," << p.y;
    }
    EXPECT_GT(m_canvas.Count(kBlack), 0);
}
