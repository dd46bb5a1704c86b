// Text routines of the drawing helper: measuring, line splitting, the
// ellipsis of the last visible line, fitted DrawText, rotated placement,
// fonts and the code-page conversions. Widths come from the test's own
// font, so nothing depends on the screen's resolution.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/CObArray.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPTextLines.h"
#include "render/tests/DibCanvas.h"

namespace {
// Records the text runs instead of drawing them.
class SpyRenderer : public CFOPVisualProxy
{
public:
    struct Run
    {
        int x, y;
        std::string text;
    };
    std::vector<Run> runs;

    SpyRenderer() : m_previous(m_pVisProxy) { m_pVisProxy = this; }
    ~SpyRenderer() override { m_pVisProxy = m_previous; }
    void DoDrawTextOutX(CDC*, const int& x, const int& y, const CString& text) override
    {
        runs.push_back({x, y, std::string(static_cast<LPCTSTR>(text))});
    }

private:
    CFOPVisualProxy* m_previous;
};

HFONT MakeFont(int height, const char* face = "Tahoma", int escapement = 0)
{
    return ::CreateFontA(-height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
}

class TextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font = MakeFont(13);
        m_old = ::SelectObject(m_canvas.dc()->m_hDC, m_font);
        TEXTMETRICA tm;
        ::GetTextMetricsA(dc()->m_hDC, &tm);
        m_tm = tm;
        m_lineHeight = tm.tmHeight + tm.tmExternalLeading;
    }
    void TearDown() override
    {
        ::SelectObject(m_canvas.dc()->m_hDC, m_old);
        ::DeleteObject(m_font);
    }
    CDC* dc() { return m_canvas.dc(); }
    long W(const char* s) { return dc()->GetTextExtent(s, int(std::strlen(s))).cx; }

    DibCanvas m_canvas{200, 100};
    HFONT m_font = nullptr;
    HGDIOBJ m_old = nullptr;
    TEXTMETRICA m_tm = {};
    int m_lineHeight = 0;
};

struct Line
{
    int start, length;
    bool operator==(const Line& o) const { return start == o.start && length == o.length; }
};
std::ostream& operator<<(std::ostream& os, const Line& l) { return os << "(" << l.start << ", " << l.length << ")"; }
}

TEST_F(TextTest, ExtentCountsBytesAndNeedsAnAttributeHandle)
{
    EXPECT_EQ(CFODrawHelper::FGetTextExtent(dc(), "abcd", 0).cx, W("abcd"));
    EXPECT_EQ(CFODrawHelper::FGetTextExtent(dc(), "abcd", 2).cx, W("ab"));
    EXPECT_EQ(CFODrawHelper::FGetTextExtent(dc(), "abcd", 99).cx, W("abcd"));
    CDC bare;
    EXPECT_EQ(CFODrawHelper::FGetTextExtent(&bare, "abcd", 0), CSize(20, 10));
}

TEST_F(TextTest, DimensionCountsLinesAndTheWidest)
{
    const int h = m_lineHeight;
    const struct {
        const char* text;
        int wrap, maxWidth;
        long width;
        int lines;
    } cases[] = {
        {"", 1, 1000, 0, 0},
        {"ab\r\n", 1, 1000, W("ab"), 2},
        {"ab\ncd", 1, 1000, W("cd") > W("ab") ? W("cd") : W("ab"), 2},
        {"ab\r\ncd", 0, 1000, W("ab"), 1},              // unwrapped: the first line only
        {"\nab", 0, 0, W("ab"), 2},                     // an empty first line still fits the limit
        {"aa aa aa", 1, W("aa aa") - 1, W("aa "), 3},   // the last word moves down
        {"aa aa aa", 1, W("aa aa"), W("aa aa"), 2},
        {"abcdefgh", 1, 5, W("abcdefgh"), 1},           // one word wider than the limit
        {"abcdefgh ij", 1, W("abc"), W("abcdefgh "), 2},
    };
    for (const auto& c : cases) {
        const CSize s = CFODrawHelper::GetTextDimension(dc(), c.text, c.wrap, c.maxWidth);
        EXPECT_EQ(s.cx, c.width) << c.text;
        EXPECT_EQ(s.cy, c.lines * h) << c.text;
    }
}

TEST_F(TextTest, SplitRecordsLineStartsAndLengths)
{
    const int tall = 10 * m_lineHeight;
    const struct {
        const char* text;
        int length;
        long width;  // usable width is one more
        int height;
        UINT format;
        int maxLines;
        std::vector<Line> lines;
    } cases[] = {
        {"abc\n", -1, 1000, tall, DT_WORDBREAK, 32, {{0, 3}, {4, 0}}},
        {"a\r\nb", -1, 1000, tall, DT_WORDBREAK, 32, {{0, 1}, {3, 1}}},
        {"a\r\nb", 1, 1000, tall, DT_WORDBREAK, 32, {{0, 1}}},
        {"aa aa aa", -1, W("aa aa") - 1, tall, DT_WORDBREAK, 32, {{0, 3}, {3, 5}}},
        {"aa aa aa", -1, W("aa aa") - 1, tall, 0, 32, {{0, 5}}},              // one line, cut by characters
        {"abcdef", -1, W("abc") - 1, tall, DT_WORDBREAK, 32, {{0, 3}, {3, 3}}},
        {"aa aa aa", -1, W("aa aa") - 1, m_lineHeight, DT_WORDBREAK, 32, {{0, 5}}},  // no rows left
        {"a\nb\nc", -1, 1000, tall, DT_WORDBREAK, 2, {{0, 1}, {2, 1}}},
        {"abc\n", -1, 1000, tall, DT_WORDBREAK, 1, {{0, 3}}},                 // no room for the empty line
        {"", -1, 1000, tall, DT_WORDBREAK, 32, {}},
        {"abc", 0, 1000, tall, DT_WORDBREAK, 32, {}},
    };
    for (const auto& c : cases) {
        int starts[33], lengths[33];
        starts[c.maxLines] = lengths[c.maxLines] = -7;
        RECT r = {10, 5, 10 + c.width, 5 + c.height};
        const int n = SplitTextLines(dc(), c.text, c.length, &r, c.format, starts, lengths, c.maxLines);
        std::vector<Line> got;
        for (int i = 0; i < n; i++)
            got.push_back({starts[i], lengths[i]});
        EXPECT_EQ(got, c.lines) << c.text << " width " << c.width;
        EXPECT_EQ(starts[c.maxLines], -7) << "written past maxLines: " << c.text;
        EXPECT_EQ(r.top, 5) << c.text;
    }
}

TEST_F(TextTest, SplitMovesTheTopForVerticalAlignment)
{
    const int textBottom = m_tm.tmHeight + 1;  // one line of text
    RECT r = {0, 0, 200, 100};
    int s[4], l[4];
    ASSERT_EQ(SplitTextLines(dc(), "ab", -1, &r, DT_VCENTER, s, l, 4), 1);
    EXPECT_EQ(r.top, (100 - textBottom + m_tm.tmExternalLeading) / 2);
    r = RECT{0, 0, 200, 100};
    SplitTextLines(dc(), "ab", -1, &r, DT_BOTTOM, s, l, 4);
    EXPECT_EQ(r.top, 100 - textBottom);
}

TEST_F(TextTest, EllipsisEndsTheLastVisibleLine)
{
    const int step = m_lineHeight >= 20 ? m_lineHeight - 1 : m_lineHeight;
    const struct {
        const char* text;
        CRect rect;
        UINT format;
        std::vector<std::string> runs;
    } cases[] = {
        {"aa\nbb", CRect(0, 0, 150, 10 * m_lineHeight), DT_WORDBREAK, {"aa", "bb"}},
        {"aa\nbb\ncc\ndd", CRect(0, 0, 150, 2 * m_lineHeight), DT_WORDBREAK, {"aa", "bb..."}},
        {"abcdef\nx", CRect(0, 0, W("abc..."), m_lineHeight), DT_WORDBREAK, {"abc..."}},
        {"..\nz", CRect(0, 0, W("..."), m_lineHeight), DT_WORDBREAK, {"..."}},  // one byte left: fewer dots
        {"xy\nz", CRect(0, 0, W("x") - 1, m_lineHeight), DT_WORDBREAK, {"x"}},
        {"x\ny", CRect(0, 0, W("x"), m_lineHeight), DT_WORDBREAK, {"x"}},     // one byte: never dotted
        {"ab", CRect(0, 0, 150, m_lineHeight), DT_WORDBREAK, {"ab"}},  // nothing follows: no dots
    };
    for (const auto& c : cases) {
        SpyRenderer spy;
        EXPECT_EQ(CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), c.text, -1, c.rect, c.format), 0);
        ASSERT_EQ(spy.runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < c.runs.size(); i++) {
            EXPECT_EQ(spy.runs[i].text, c.runs[i]) << c.text;
            EXPECT_EQ(spy.runs[i].y, int(i) * step) << c.text;
            EXPECT_EQ(spy.runs[i].x, 0) << c.text;
        }
    }
    SpyRenderer spy;
    CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), "", -1, CRect(0, 0, 100, 100), DT_WORDBREAK);
    EXPECT_TRUE(spy.runs.empty());
}

TEST_F(TextTest, EllipsisLinesAlignAndWideCharactersMeetTheClip)
{
    SpyRenderer spy;
    const CRect rect(10, 0, 110, 100);
    CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), "ab\nc", -1, rect, DT_WORDBREAK | DT_RIGHT);
    CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), "ab", -1, rect, DT_WORDBREAK | DT_CENTER);
    ASSERT_EQ(spy.runs.size(), 3u);
    EXPECT_EQ(spy.runs[0].x, 110 - W("ab"));
    EXPECT_EQ(spy.runs[1].x, 110 - W("c"));
    EXPECT_EQ(spy.runs[2].x, 10 + (100 - W("ab")) / 2);

    // One character wider than the rectangle: kept inside the clip.
    spy.runs.clear();
    const long w = W("W");
    const CRect narrow(50, 0, 50 + w / 2, 100);
    RECT clip = {0, 0, 50 + w - 2, 100};
    CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), "W", -1, narrow, DT_WORDBREAK, &clip);
    RECT wide = {0, 0, 200, 100};
    CFODrawHelper::DrawMultiLineTextWithEllipse(dc(), "W", -1, narrow, DT_WORDBREAK, &wide);
    ASSERT_EQ(spy.runs.size(), 2u);
    EXPECT_EQ(spy.runs[0].x, 50 + w - 2 - w);
    EXPECT_EQ(spy.runs[1].x, 50);
}

TEST_F(TextTest, FittedDrawTextReportsWhatDoesNotFit)
{
    const UINT multi = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
    const int fh = m_tm.tmHeight;
    const struct {
        const char* text;
        CRect rect;
        UINT format;
        int noFit;
        BOOL result;
        const char* expectText;  // drawn the plain way for comparison
        CRect expectRect;
        UINT expectFormat;
    } cases[] = {
        // One line high: single-line drawing over the whole rectangle, left-aligned when too wide.
        {"a long line of text here", CRect(2, 2, 60, 2 + fh), DT_CENTER, 0, TRUE,
         "a long line of text here", CRect(2, 2, 60, 2 + fh), DT_SINGLELINE},
        {"ab", CRect(2, 2, 150, 2 + fh), DT_CENTER, 0, FALSE, "ab", CRect(2, 2, 150, 2 + fh), DT_SINGLELINE | DT_CENTER},
        // Too tall: the lines that fit, then the dots; the rectangle loses the partial line.
        {"aa\nbb\ncc\ndd", CRect(0, 0, 150, 2 * fh + 3), DT_END_ELLIPSIS, 0, TRUE, "aa\nbb...",
         CRect(0, 0, 150, 2 * fh), DT_END_ELLIPSIS | multi},
        {"aa\nbb\ncc\ndd", CRect(0, 0, 150, 2 * fh + 3), 0, 0, TRUE, "aa\nbb", CRect(0, 0, 150, 2 * fh), multi},
        // Shorter than the rectangle: moved to the bottom.
        {"aa\nbb", CRect(0, 0, 150, 90), DT_BOTTOM, 0, FALSE, "aa\nbb", CRect(0, 90 - 2 * fh, 150, 90),
         DT_BOTTOM | multi},
        {"aa\nbb", CRect(0, 0, 150, 90), DT_VCENTER, 0, FALSE, "aa\nbb", CRect(0, (90 - 2 * fh) / 2, 150, 90),
         DT_VCENTER | multi},
        // No fitting: the caller's format as it is.
        {"a long line of text here", CRect(2, 2, 60, 30), DT_SINGLELINE | DT_RIGHT, 1, FALSE,
         "a long line of text here", CRect(2, 2, 60, 30), DT_SINGLELINE | DT_RIGHT},
        {"one\ntwo", CRect(2, 2, 150, 30), DT_SINGLELINE, 0, FALSE, "one two", CRect(2, 2, 150, 30), DT_SINGLELINE},
    };
    for (const auto& c : cases) {
        DibCanvas expected(200, 100);
        HGDIOBJ old = ::SelectObject(expected.dc()->m_hDC, m_font);
        expected.dc()->DrawText(c.expectText, -1, const_cast<CRect*>(&c.expectRect), c.expectFormat);
        ::SelectObject(expected.dc()->m_hDC, old);

        m_canvas.Fill(kWhite);
        EXPECT_EQ(CFODrawHelper::DoDrawText(dc(), c.text, c.rect, c.format, nullptr, c.noFit), c.result) << c.text;
        int differ = 0;
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 200; x++)
                differ += m_canvas.At(x, y) != expected.At(x, y);
        EXPECT_EQ(differ, 0) << c.text << " format " << c.format;
        EXPECT_GT(m_canvas.Count(kBlack), 0) << c.text;
    }
}

TEST_F(TextTest, FittedDrawTextKeepsToTheClipAndRestoresIt)
{
    RECT clip = {0, 0, 20, 100};
    CFODrawHelper::DoDrawText(dc(), "WWWWWWWW", CRect(0, 0, 200, 100), DT_SINGLELINE, &clip);
    EXPECT_GT(m_canvas.Count(kBlack, RECT{0, 0, 20, 100}), 0);
    EXPECT_EQ(m_canvas.Count(kBlack, RECT{20, 0, 200, 100}), 0);
    CRect box;
    dc()->GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 200, 100));
}

TEST_F(TextTest, RotatedTextStartsByQuadrant)
{
    const long tw = W("abc"), th = m_tm.tmHeight;
    const CRect rect(10, 20, 110, 80);
    struct Case
    {
        long orientation;
        UINT format;
        int x, y;
    };
    const Case cases[] = {
        {0, 0, 10, int(20 + th / 2.0)},
        {3600, 0, 10, int(20 + th / 2.0)},
        {-3600, 0, 10, int(20 + th / 2.0)},
        {0, DT_RIGHT, int(10 + 100.0 - tw - th), int(20 + th / 2.0)},
        {0, DT_RIGHT | DT_CENTER, int(10 + 100.0 - tw - th), int(20 + th / 2.0)},
        {0, DT_CENTER | DT_BOTTOM, int(10 + (100.0 - tw) / 2 - th / 2.0), int(20 + th / 2.0 + 60 - th)},
        {0, DT_VCENTER, 10, int(20 + th / 2.0 + 30 - th / 2.0)},
        {1800, 0, int(10 + tw + th), 20},
        {1800, DT_BOTTOM, int(10 + tw + th), int(20 + 60.0 - th)},
        {2700, 0, int(10 + th), 20},
        {-900, 0, int(10 + th), 20},
    };
    for (const auto& c : cases) {
        SpyRenderer spy;
        EXPECT_EQ(CFODrawHelper::DrawRotateText(dc(), "abc", -1, rect, c.format, c.orientation), 0);
        ASSERT_EQ(spy.runs.size(), 1u);
        EXPECT_EQ(spy.runs[0].x, c.x) << c.orientation << " format " << c.format;
        EXPECT_EQ(spy.runs[0].y, c.y) << c.orientation << " format " << c.format;
        EXPECT_EQ(spy.runs[0].text, "abc");
    }
    // 900 rises from the left edge: y = top + tw + th / 2, truncated.
    SpyRenderer spy;
    CFODrawHelper::DrawRotateText(dc(), "abc", 3, rect, 0, 900);
    ASSERT_EQ(spy.runs.size(), 1u);
    EXPECT_EQ(spy.runs[0].y, int(20 + tw + th / 2.0));
    CRect box;
    dc()->GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 200, 100));
}

TEST_F(TextTest, RotatedTextDrawsTheSameForEquivalentAngles)
{
    HFONT rotated = MakeFont(13, "Tahoma", 2700);
    const CRect rect(40, 10, 160, 90);
    auto render = [&](long orientation, DibCanvas& out) {
        HGDIOBJ old = ::SelectObject(out.dc()->m_hDC, rotated);
        CFODrawHelper::DrawRotateText(out.dc(), "Hello", -1, rect, DT_CENTER | DT_VCENTER, orientation);
        ::SelectObject(out.dc()->m_hDC, old);
    };
    DibCanvas a(200, 100), b(200, 100);
    render(-900, a);
    render(2700, b);
    int black = 0, differ = 0;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 200; x++) {
            black += a.At(x, y) == kBlack;
            differ += a.At(x, y) != b.At(x, y);
        }
    EXPECT_GT(black, 0);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(a.Count(kBlack, RECT{0, 0, 40, 100}) + a.Count(kBlack, RECT{160, 0, 200, 100}), 0);
    ::DeleteObject(rotated);
}

TEST(TextRotatePos, QuarterTurnsExactOtherAnglesTruncated)
{
    const struct {
        int angle;
        long x, y, rx, ry;
    } cases[] = {
        {0, 110, 200, 110, 200},
        {900, 110, 200, 100, 190},
        {1800, 110, 205, 90, 195},
        {2700, 110, 200, 100, 210},
        {4500, 110, 200, 100, 190},     // 4500 is 900 modulo 3600
        {-900, 110, 200, 100, 210},     // trigonometric form
        {450, 110, 200, 107, 193},      // 7.07 truncated
        {-450, 110, 200, 107, 207},
        {300, 100, 210, 104, 208},      // (0, 10) by 30 degrees: 4.99999, 8.66 truncated
    };
    for (const auto& c : cases) {
        long x = c.x, y = c.y;
        CFODrawHelper::GetTextRotatePos(100, 200, x, y, c.angle);
        EXPECT_EQ(x, c.rx) << c.angle;
        EXPECT_EQ(y, c.ry) << c.angle;
    }
}

TEST(TextArray, LinesAtEveryKindOfBreak)
{
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a", ""}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\n\n", {"", "", ""}},
        {" x  y ", {" x  y "}},
        {"", {}},
    };
    for (const auto& c : cases) {
        CStringArray lines;
        lines.Add("kept");
        EXPECT_EQ(CFODrawHelper::CreateTextArray(c.text, lines), int(c.lines.size())) << c.text;
        ASSERT_EQ(lines.GetSize(), int(c.lines.size()) + 1);
        EXPECT_EQ(std::string(lines[0]), "kept");
        for (size_t i = 0; i < c.lines.size(); i++)
            EXPECT_EQ(std::string(lines[int(i) + 1]), c.lines[i]) << c.text;
    }
}

TEST(CodePages, ConvertIntoNewBuffers)
{
    const bool western = ::GetACP() == 1252;
    struct Case
    {
        bool toUtf8;
        const char* in;
        int length;
        int result;
        const char* out;  // null: out untouched
    };
    std::vector<Case> cases = {
        {false, "abc", -1, 3, "abc"},
        {false, "abc", 3, 3, "abc"},
        {false, "abc", 2, 2, "ab"},
        {false, "a", 1, 1, "a"},
        {false, "", -1, 0, nullptr},
        {false, "abc", 0, 0, nullptr},
        {true, "abc", -1, 3, "abc"},
        {true, "abc", 3, 4, "abc"},       // with a length the count includes the zero
        {true, "a", 1, 2, "a"},
        {true, "", -1, 0, nullptr},
    };
    if (western) {
        cases.push_back({false, "caf\xC3\xA9", -1, 4, "caf\xE9"});
        cases.push_back({true, "caf\xE9", -1, 5, "caf\xC3\xA9"});
        cases.push_back({true, "\x80", 1, 4, "\xE2\x82\xAC"});
    }
    for (const auto& c : cases) {
        char sentinel = 0;
        char* out = &sentinel;
        const int r = c.toUtf8 ? CFODrawHelper::StringToUTF8(c.in, out, c.length)
                               : CFODrawHelper::UTF8ToString(c.in, out, c.length);
        EXPECT_EQ(r, c.result) << c.in << " " << c.length;
        if (!c.out) {
            EXPECT_EQ(out, &sentinel);
            continue;
        }
        ASSERT_NE(out, &sentinel);
        EXPECT_STREQ(out, c.out);
        delete[] out;
    }
}

TEST(Fonts, DescriptionsFromArguments)
{
    DibCanvas canvas;
    HDC dc = canvas.dc()->m_hDC;
    struct Case
    {
        const char* face;
        int size, style, angle;
        LONG height;
        LONG weight;
        BYTE italic, underline, strike;
        const char* storedFace;
    };
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    const Case cases[] = {
        {"Tahoma", -20, 0, 0, -20, 400, 0, 0, 0, "Tahoma"},
        {"Tahoma", 12, 1, 45, -::MulDiv(12, dpi, 72), 700, 0, 0, 0, "Tahoma"},
        {"DejaVu Sans", 0, 2 | 4 | 8, -30, 0, 400, 1, 1, 1, "DejaVu Sans"},
        {"An extraordinarily long face name", -9, 15, 0, -9, 700, 1, 1, 1, "An extraordinarily long face n"},
    };
    for (const auto& c : cases) {
        HFONT f = CFODrawHelper::GenFontHandle(dc, nullptr, c.face, c.size, c.style, c.angle);
        ASSERT_NE(f, nullptr);
        LOGFONTA lf = {};
        ::GetObjectA(f, sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, c.height) << c.face;
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfEscapement, c.angle * 10);
        EXPECT_EQ(lf.lfOrientation, c.angle * 10);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, c.underline);
        EXPECT_EQ(lf.lfStrikeOut, c.strike);
        EXPECT_EQ(lf.lfOutPrecision, OUT_STROKE_PRECIS);
        EXPECT_EQ(lf.lfClipPrecision, CLIP_STROKE_PRECIS);
        EXPECT_EQ(lf.lfQuality, DRAFT_QUALITY);
        EXPECT_STREQ(lf.lfFaceName, c.storedFace);
        ::DeleteObject(f);
    }

    LOGFONTA given = {};
    given.lfHeight = -17;
    given.lfWeight = 300;
    std::strcpy(given.lfFaceName, "Liberation Sans");
    HFONT f = CFODrawHelper::GenFontHandle(dc, &given, "Tahoma", 40, 1, 90);
    LOGFONTA lf = {};
    ::GetObjectA(f, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(lf.lfWeight, 300);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_STREQ(lf.lfFaceName, "Liberation Sans");
    ::DeleteObject(f);
}

TEST(Fonts, AutoSizeFillsTheWidthAndKeepsTheDC)
{
    DibCanvas canvas(300, 100);
    HDC dc = canvas.dc()->m_hDC;
    HFONT base = MakeFont(10, "Liberation Sans");
    HGDIOBJ old = ::SelectObject(dc, base);
    const struct {
        CRect rect;
        const char* text;
    } cases[] = {
        {CRect(0, 0, 200, 100), "Fill"},
        {CRect(0, 0, 120, 100), "a longer caption"},
        {CRect(0, 0, 300, 12), "tall"},     // limited by the height
        {CRect(0, 0, 50, 40), ""},
    };
    for (const auto& c : cases) {
        HFONT f = CFODrawHelper::CreateAutoSizeFont(dc, c.rect, c.text);
        ASSERT_NE(f, nullptr) << c.text;
        EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), base);
        LOGFONTA lf = {};
        ::GetObjectA(f, sizeof lf, &lf);
        EXPECT_STREQ(lf.lfFaceName, "Liberation Sans");
        EXPECT_EQ(lf.lfWeight, 600);
        EXPECT_GE(lf.lfHeight, 1) << c.text;
        EXPECT_LE(lf.lfHeight, c.rect.Height()) << c.text;
        if (*c.text) {
            HGDIOBJ prev = ::SelectObject(dc, f);
            SIZE s;
            ::GetTextExtentPoint32A(dc, c.text, int(std::strlen(c.text)), &s);
            ::SelectObject(dc, prev);
            EXPECT_LE(s.cx, c.rect.Width()) << c.text;
            if (lf.lfHeight < c.rect.Height()) {
                EXPECT_GT(s.cx, c.rect.Width() * 3 / 4) << c.text;
            }
        }
        ::DeleteObject(f);
    }
    ::SelectObject(dc, old);
    ::DeleteObject(base);
}
