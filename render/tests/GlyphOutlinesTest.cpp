// Glyph outlines: contours of TrueType glyphs as flagged integer polygons,
// checked against the glyphs that GDI itself draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

namespace {

typedef CFODrawHelper H;

// A 100-unit font of a face from the test prefix selected into a DIB; sizes
// are logical units, so nothing depends on the display resolution.
class GlyphFixture : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_font = ::CreateFontA(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, GetParam());
        ASSERT_NE(m_font, nullptr);
        m_old = ::SelectObject(m_canvas.dc()->m_hDC, m_font);
        char face[LF_FACESIZE] = {};
        ::GetTextFaceA(m_canvas.dc()->m_hDC, LF_FACESIZE, face);
        ASSERT_STREQ(face, GetParam());
    }
    void TearDown() override
    {
        ::SelectObject(m_canvas.dc()->m_hDC, m_old);
        ::DeleteObject(m_font);
    }

    // Pixels where the filled outline and GDI's own glyph disagree, and the
    // glyph's pixel count.
    void Compare(char ch, int& differ, int& inked)
    {
        FOPPolyPolygon outline;
        ASSERT_TRUE(H::GetGlyphOutlineA(m_canvas.dc(), (unsigned char)ch, outline));
        HDC dc = m_canvas.dc()->m_hDC;
        const int ox = 20, oy = 120;
        m_canvas.Fill(RGB(255, 255, 255));
        ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(0, 0, 0));
        ::TextOutA(dc, ox, oy, &ch, 1);
        std::vector<bool> text(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                text[y * kSide + x] = m_canvas.At(x, y) == RGB(0, 0, 0);

        // Filling and text output may place edges half a pixel apart: the
        // best of the one-pixel shifts counts.
        differ = -1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int d = 0;
                inked = 0;
                Fill(outline, ox + dx, oy + dy);
                for (int y = 0; y < kSide; ++y)
                    for (int x = 0; x < kSide; ++x) {
                        bool filled = m_canvas.At(x, y) == RGB(0, 0, 0);
                        inked += text[y * kSide + x];
                        d += filled != text[y * kSide + x];
                    }
                if (differ < 0 || d < differ)
                    differ = d;
            }
    }

    void Fill(const FOPPolyPolygon& outline, int ox, int oy)
    {
        HDC dc = m_canvas.dc()->m_hDC;
        m_canvas.Fill(RGB(255, 255, 255));
        std::vector<POINT> pts;
        std::vector<INT> counts;
        for (int i = 0; i < outline.Count(); ++i) {
            FOPPolygon flat = FOPCreatePolygon(FOPSimplePolygon(outline[i]));
            for (int j = 0; j < flat.GetSize(); ++j)
                pts.push_back(POINT{flat[j].x + ox, flat[j].y + oy});
            counts.push_back(flat.GetSize());
        }
        HGDIOBJ pen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
        HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
        ::SetPolyFillMode(dc, ALTERNATE);
        ::PolyPolygon(dc, pts.data(), counts.data(), int(counts.size()));
        ::SelectObject(dc, pen);
        ::SelectObject(dc, brush);
    }

    static const int kSide = 160;
    DibCanvas m_canvas{kSide, kSide};
    HFONT m_font = nullptr;
    HGDIOBJ m_old = nullptr;
};

} // namespace

TEST_P(GlyphFixture, SpaceHasNoContours)
{
    FOPPolyPolygon outline;
    outline.Insert(FOPPolygon(FOPRect(0, 0, 5, 5)));
    EXPECT_TRUE(H::GetGlyphOutlineA(m_canvas.dc(), ' ', outline));
    EXPECT_EQ(outline.Count(), 0);
}

TEST_P(GlyphFixture, StraightContoursCarryNoFlags)
{
    FOPPolyPolygon outline;
    ASSERT_TRUE(H::GetGlyphOutlineA(m_canvas.dc(), 'I', outline));
    ASSERT_EQ(outline.Count(), 1);
    const FOPPolygon& bar = outline[0];
    EXPECT_EQ(bar.GetConstFlagAry(), nullptr);
    ASSERT_GE(bar.GetSize(), 5);
    EXPECT_EQ(bar[0], bar[bar.GetSize() - 1]);  // closed

    // The glyph stands on the baseline, above it in top-down coordinates,
    // within its black box.
    FOPRect box;
    ASSERT_TRUE(H::GetGlyphBoundRect(m_canvas.dc()->m_hDC, 0x10000000 | 'I', box));
    FOPRect b = bar.GetBoundRect();
    EXPECT_NEAR(b.bottom, 0, 1);
    EXPECT_LT(b.top, -50);
    EXPECT_NEAR(b.left, box.left, 1);
    EXPECT_NEAR(b.right, box.right, 1);
    EXPECT_NEAR(b.top, box.top, 1);
    EXPECT_NEAR(b.bottom, box.bottom, 1);
}

TEST_P(GlyphFixture, CurvedContoursAreCubicRuns)
{
    FOPPolyPolygon outline;
    ASSERT_TRUE(H::GetGlyphOutlineA(m_canvas.dc(), 'O', outline));
    ASSERT_EQ(outline.Count(), 2);  // outer ring and hole
    for (int c = 0; c < 2; ++c) {
        const FOPPolygon& p = outline[c];
        ASSERT_NE(p.GetConstFlagAry(), nullptr);
        const int n = p.GetSize();
        EXPECT_EQ(p[0], p[n - 1]);
        EXPECT_EQ(p.GetPolyFlags(0), 0);
        EXPECT_EQ(p.GetPolyFlags(n - 1), 0);
        // Control points come in pairs, each followed by an on-curve point.
        int cubics = 0;
        for (int i = 1; i < n;) {
            if (p.GetPolyFlags(i) == 2) {
                ASSERT_LT(i + 2, n);
                EXPECT_EQ(p.GetPolyFlags(i + 1), 2) << i;
                EXPECT_EQ(p.GetPolyFlags(i + 2), 0) << i;
                ++cubics;
                i += 3;
            } else {
                EXPECT_EQ(p.GetPolyFlags(i), 0) << i;
                ++i;
            }
        }
        EXPECT_GE(cubics, 4);
    }
}

TEST_P(GlyphFixture, FilledOutlinesMatchTheDrawnGlyphs)
{
    for (char ch : {'O', 'e', 'W', '&'}) {
        int differ = 0, inked = 0;
        Compare(ch, differ, inked);
        ASSERT_GT(inked, 300) << ch;
        // Only edge pixels may differ (about half the outline's length);
        // a lost hole, a flipped or misplaced contour differs by far more.
        EXPECT_LT(differ * 5, inked) << ch << ": " << differ << " of " << inked;
    }
}

TEST_P(GlyphFixture, OnCurvePointsLieOnGdisOwnTextPath)
{
    // GDI's text path comes from the same native outline: every on-curve
    // point here must be one of its points, moved to the text origin.
    HDC dc = m_canvas.dc()->m_hDC;
    for (char ch : {'O', 'S', 'e'}) {
        FOPPolyPolygon outline;
        ASSERT_TRUE(H::GetGlyphOutlineA(m_canvas.dc(), (unsigned char)ch, outline));
        ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
        ::SetBkMode(dc, TRANSPARENT);
        ::BeginPath(dc);
        ::TextOutA(dc, 20, 120, &ch, 1);
        ::EndPath(dc);
        const int n = ::GetPath(dc, nullptr, nullptr, 0);
        ASSERT_GT(n, 0) << ch;
        std::vector<POINT> path(n);
        std::vector<BYTE> types(n);
        ASSERT_EQ(::GetPath(dc, path.data(), types.data(), n), n);
        ::AbortPath(dc);
        int checked = 0, missing = 0;
        for (int c = 0; c < outline.Count(); ++c) {
            const FOPPolygon& p = outline[c];
            for (int i = 0; i < p.GetSize(); ++i) {
                if (p.GetPolyFlags(i) != 0)
                    continue;
                ++checked;
                bool found = false;
                for (const POINT& q : path)
                    found = found || (std::abs(q.x - (p[i].x + 20)) <= 1 && std::abs(q.y - (p[i].y + 120)) <= 1);
                missing += !found;
            }
        }
        EXPECT_GT(checked, 8) << ch;
        EXPECT_EQ(missing, 0) << ch;
    }
}

TEST_P(GlyphFixture, BlackBoxesByCodeAndByIndex)
{
    HDC dc = m_canvas.dc()->m_hDC;
    FOPRect byChar, byIndex, euro;
    ASSERT_TRUE(H::GetGlyphBoundRect(dc, 0x10000000 | 'g', byChar));
    WORD index = 0;
    ASSERT_EQ(::GetGlyphIndicesA(dc, "g", 1, &index, 0), 1u);
    ASSERT_TRUE(H::GetGlyphBoundRect(dc, index, byIndex));
    EXPECT_EQ(byChar, byIndex);
    EXPECT_LT(byChar.top, 0);     // above the baseline
    EXPECT_GT(byChar.bottom, 0);  // and its descender below

    // A code beyond 255 goes through the wide-character call.
    ASSERT_TRUE(H::GetGlyphBoundRect(dc, 0x10000000 | 0x20AC, euro));
    EXPECT_GT(euro.right - euro.left, 20);
    EXPECT_LT(euro.top, -50);

    FOPRect untouched(1, 2, 3, 4);
    EXPECT_FALSE(H::GetGlyphBoundRect(nullptr, 0x10000000 | 'g', untouched));
    EXPECT_EQ(untouched, FOPRect(1, 2, 3, 4));
}

TEST(GlyphOutline, NoDeviceContextFails)
{
    FOPPolyPolygon outline;
    outline.Insert(FOPPolygon(FOPRect(0, 0, 5, 5)));
    EXPECT_FALSE(H::GetGlyphOutlineA(nullptr, 'A', outline));
    EXPECT_EQ(outline.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faces, GlyphFixture, ::testing::Values("Liberation Sans", "DejaVu Sans", "Tahoma"));
