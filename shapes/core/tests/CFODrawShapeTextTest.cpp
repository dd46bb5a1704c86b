// Text of the drawing shape: format flags, line breaking, sizes, margins,
// fitting fonts and boxes, and drawing the text turned with the shape.
#include <gtest/gtest.h>

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/tests/TextShapeSupport.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const CStringArray& ar)
{
    std::vector<std::string> v;
    for (int i = 0; i < ar.GetSize(); ++i)
        v.push_back(LPCSTR(ar[i]));
    return v;
}

class ShapeTextTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(c.Width("i"), c.cw) << "the test font is not monospaced"; }
    // A box of n characters' width: the breaker allows one unit more.
    CRect Box(int nChars, int nLines = 10) { return CRect(0, 0, nChars * c.cw, nLines * LineHeight()); }
    int LineHeight() { return c.tm.tmHeight + c.tm.tmExternalLeading; }

    TextCanvas c;
};

TEST_F(ShapeTextTest, FormatFlagsFollowLinesAlignmentAndWrapping)
{
    struct Case
    {
        BOOL bMulti, bWrap, bClosed;
        int nHorz, nVert;
        UINT nFormat;
    } cases[] = {
        {TRUE, TRUE, TRUE, 0, 0, DT_WORDBREAK},
        {TRUE, TRUE, TRUE, 1, 2, DT_WORDBREAK | DT_CENTER},
        {TRUE, FALSE, TRUE, 2, 1, DT_RIGHT},
        {TRUE, TRUE, FALSE, 0, 0, 0},
        {FALSE, TRUE, TRUE, 1, 1, DT_SINGLELINE | DT_CENTER | DT_VCENTER},
        {FALSE, TRUE, TRUE, 2, 2, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
        {FALSE, FALSE, TRUE, 0, 0, DT_SINGLELINE},
    };
    for (const Case& k : cases) {
        CountedShape closed;
        OpenShape open;
        CFODrawShape& s = k.bClosed ? static_cast<CFODrawShape&>(closed) : open;
        s.SetMultiLine(k.bMulti);
        s.AllowTextWrap(k.bWrap);
        s.SetTextHorzAlignment(k.nHorz);
        s.SetTextVertAlignment(k.nVert);
        EXPECT_EQ(s.IsTextWrap(), k.bWrap && k.bClosed);
        EXPECT_EQ(s.GetDrawFormatType(), k.nFormat) << k.bMulti << k.bWrap << k.bClosed << k.nHorz << k.nVert;
    }
}

TEST_F(ShapeTextTest, LineBreakingTable)
{
    const std::string s121(121, 'x');
    std::string s121lf = s121;
    s121lf[60] = '\n';
    struct Case
    {
        const char* name;
        BOOL bMulti, bWrap;
        std::string text;
        int nChars, nLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"single line keeps breaks", FALSE, TRUE, "ab\r\ncd", 1, 10, {"ab\r\ncd"}},
        {"two letters CR LF, no wrap", TRUE, FALSE, "ab\r\n", 20, 10, {"ab", ""}},
        {"one letter LF, no wrap", TRUE, FALSE, "a\n", 20, 10, {"a\n"}},
        {"lone LF", TRUE, FALSE, "\n", 20, 10, {"\n"}},
        {"lone CR LF", TRUE, FALSE, "\r\n", 20, 10, {"\r\n"}},
        {"no break, no wrap", TRUE, FALSE, "ab cd", 2, 10, {"ab cd"}},
        {"LF, no wrap", TRUE, FALSE, "ab\ncd", 20, 10, {"ab", "cd"}},
        {"CR and LF lines", TRUE, TRUE, "ab\rcd\r\nef\n", 20, 10, {"ab", "cd", "ef", ""}},
        {"word moves down keeping spaces", TRUE, TRUE, "one two three", 7, 10, {"one two ", "three"}},
        {"word wider than box", TRUE, TRUE, "abcdefgh", 3, 10, {"abc", "def", "gh"}},
        {"tall box breaks between words", TRUE, TRUE, "a bbbb", 3, 10, {"a ", "bbb", "b"}},
        {"low box breaks by character", TRUE, TRUE, "a bbbb", 3, 1, {"a b", "bbb"}},
        {"box narrower than a character", TRUE, TRUE, "ab", 0, 10, {"a", "b"}},
        {"CR LF at the end, wrapping", TRUE, TRUE, "ab\r\n", 20, 10, {"ab", ""}},
        {"121 bytes, no line end", TRUE, TRUE, s121, 10, 10, {s121}},
    };
    for (const Case& k : cases) {
        TextShape s;
        s.SetMultiLine(k.bMulti);
        s.AllowTextWrap(k.bWrap);
        CStringArray ar;
        const int n = s.CreateTextArray(c.dc(), k.text.c_str(), Box(k.nChars, k.nLines), ar);
        EXPECT_EQ(n, int(ar.GetSize())) << k.name;
        EXPECT_EQ(Lines(ar), k.lines) << k.name;
    }

    // The long text with one line end is broken there and wrapped.
    TextShape s;
    s.SetMultiLine(TRUE);
    CStringArray ar;
    s.CreateTextArray(c.dc(), s121lf.c_str(), Box(10), ar);
    ASSERT_EQ(ar.GetSize(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(std::string(LPCSTR(ar[i])), std::string(10, 'x')) << i;
}

TEST_F(ShapeTextTest, LineBreakingMeasuresAtOneUnitPerDeviceUnit)
{
    // At a zoom of 2 the logical box is half as wide: breaking must not
    // change with the window extent, and the extent comes back.
    TextShape s;
    s.SetMultiLine(TRUE);
    CStringArray plain, zoomed;
    s.CreateTextArray(c.dc(), "one two three", Box(7), plain);
    c.dc()->SetMapMode(MM_ANISOTROPIC);
    c.dc()->SetWindowExt(100, 100);
    c.dc()->SetViewportExt(200, 200);
    s.CreateTextArray(c.dc(), "one two three", Box(7), zoomed);
    EXPECT_EQ(Lines(zoomed), Lines(plain));
    EXPECT_EQ(c.dc()->GetWindowExt(), CSize(100, 100));
    c.dc()->SetMapMode(MM_TEXT);
}

TEST_F(ShapeTextTest, ClippedTextStopsBreakingBelowTheBox)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    CStringArray ar;
    s.CreateTextArray(c.dc(), "a\nb\nc\nd\ne\nf\ng", Box(5, 2), ar);
    EXPECT_EQ(ar.GetSize(), 7);
    s.ClipText() = 1;
    s.CreateTextArray(c.dc(), "a\nb\nc\nd\ne\nf\ng", Box(5, 2), ar);
    // Height minus three lines reaches the box's two lines after five lines.
    EXPECT_EQ(ar.GetSize(), 5);
}

TEST_F(ShapeTextTest, TextSizeOfLinesEmptyLinesAndEmptyText)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    const int h = c.Height("W");
    int nFirst = -1;
    EXPECT_EQ(s.GetTextSize(c.dc(), Box(20), "abc\nde", nFirst, FALSE), CSize(3 * c.cw, 2 * h));
    EXPECT_EQ(nFirst, h);
    // The final empty line counts one unit wide and one line high.
    EXPECT_EQ(s.GetTextSize(c.dc(), Box(20), "ab\r\n", nFirst, FALSE), CSize(2 * c.cw, h + c.tm.tmHeight));
    EXPECT_EQ(s.GetTextSize(c.dc(), Box(20), "", nFirst, FALSE),
              CSize(c.tm.tmAveCharWidth, c.tm.tmHeight + c.tm.tmExternalLeading));
    EXPECT_EQ(nFirst, c.tm.tmHeight);
}

TEST_F(ShapeTextTest, TextSizeSelectsTheShapesFontAndPutsTheOldOneBack)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    DibCanvas plain(50, 50);
    HGDIOBJ hBefore = ::GetCurrentObject(plain.dc()->m_hDC, OBJ_FONT);
    int nFirst = 0;
    EXPECT_EQ(s.GetTextSize(plain.dc(), Box(20), "abcd", nFirst, TRUE).cx, 4 * c.cw);
    EXPECT_EQ(::GetCurrentObject(plain.dc()->m_hDC, OBJ_FONT), hBefore);
    EXPECT_NE(s.GetTextSize(plain.dc(), Box(20), "abcd", nFirst, FALSE).cx, 4 * c.cw);
}

TEST_F(ShapeTextTest, TrueTextSizeMeasuresInItsOwnContext)
{
    TextShape s(CRect(0, 0, 20 * c.cw, 100), "abc");
    s.SetMultiLine(TRUE);
    EXPECT_EQ(s.GetTrueTextSize("", 0), CSize(0, 0));
    EXPECT_EQ(s.GetTrueTextSize("abc", 0), CSize(3 * c.cw + 4, c.Height("abc") + 4));
    EXPECT_EQ(gfxShapeData.m_nShowSelection, 1);
    // Without wrapping the snap rectangle's width does not limit the lines.
    s.AllowTextWrap(FALSE);
    EXPECT_EQ(s.GetTrueTextSize("abc defgh ijklmnopqrstuvwxyz", 0).cx, 28 * c.cw + 4);
}

TEST_F(ShapeTextTest, MarginsComeFromTheAverageCharacterWidth)
{
    TextShape s;
    const int a = c.tm.tmAveCharWidth, e = c.tm.tmExternalLeading;
    EXPECT_EQ(s.GetDrawTextSpace(c.dc()), CRect(a / 2, e / 2, a - a / 2, e - e / 2));
    s.SetBulletedType(2);
    EXPECT_EQ(s.GetDrawTextSpace(c.dc()), CRect(2 * a, e / 2, 2 * a, e - e / 2));
    EXPECT_EQ(s.GetDrawTextSpace(nullptr), CRect(0, 0, 0, 0));
}

TEST_F(ShapeTextTest, BoxSizeFromFont)
{
    TextShape s;
    LOGFONT lf = TestFontDesc(20);
    EXPECT_EQ(s.CalcRectSizeFromFont(c.dc(), TRUE, nullptr), CSize(0, 0));
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = c.dc()->SelectObject(&font);
    const CSize ext = c.dc()->GetTextExtent("88", 2);
    c.dc()->SelectObject(pOld);
    HGDIOBJ hBefore = ::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT);
    const CSize compact = s.CalcRectSizeFromFont(c.dc(), TRUE, &lf);
    EXPECT_EQ(compact, CSize(int(ext.cx * 1.25), int(ext.cy * 1.25)));
    EXPECT_EQ(s.CalcRectSizeFromFont(c.dc(), FALSE, &lf), CSize(int(compact.cx * 1.5), int(compact.cy * 1.5)));
    EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT), hBefore);
}

TEST_F(ShapeTextTest, FontFromBoxFitsTheBox)
{
    TextShape s;
    LOGFONT lf = TestFontDesc();
    lf.lfHeight = 10;
    lf.lfWidth = 5;
    const CRect box(0, 0, 200, 120);
    const LOGFONT fit = s.CalcFontSizeFromRect(c.dc(), TRUE, &lf, &box);
    const CSize size = s.CalcRectSizeFromFont(c.dc(), TRUE, &fit);
    EXPECT_LE(size.cx, 200);
    EXPECT_LE(size.cy, 120);
    EXPECT_GT(fit.lfHeight, 20);
    EXPECT_STREQ(fit.lfFaceName, lf.lfFaceName);
    EXPECT_EQ(fit.lfWeight, lf.lfWeight);

    // No box, or an all-zero one: the description with no height or width.
    const CRect zero(0, 0, 0, 0);
    for (const CRect* pBox : {static_cast<const CRect*>(nullptr), &zero}) {
        const LOGFONT none = s.CalcFontSizeFromRect(c.dc(), TRUE, &lf, pBox);
        EXPECT_EQ(none.lfHeight, 0);
        EXPECT_EQ(none.lfWidth, 0);
        EXPECT_STREQ(none.lfFaceName, lf.lfFaceName);
    }
}

TEST_F(ShapeTextTest, FontFromBoxEndsForAFontWithoutSize)
{
    // Doubling a zero height never grows the box: the search must end.
    TextShape s;
    LOGFONT lf = TestFontDesc();
    lf.lfHeight = 0;
    lf.lfWidth = 0;
    const CRect box(0, 0, 2000, 2000);
    const LOGFONT fit = s.CalcFontSizeFromRect(c.dc(), TRUE, &lf, &box);
    EXPECT_EQ(fit.lfHeight, 0);
}

TEST_F(ShapeTextTest, AutomaticFontSizeIsTheLargestThatFits)
{
    TextShape s;
    s.SetFaceName("Courier New");
    EXPECT_EQ(s.DoCalcAutoFontSize("", CRect(0, 0, 300, 60)), -10);
    EXPECT_EQ(s.DoCalcAutoFontSize("Hello", CRect(0, 0, 300, 2)), -2);

    const CRect box(0, 0, 300, 40);
    const int h = -s.DoCalcAutoFontSize("Hello", box);
    ASSERT_GE(h, 3);
    auto fits = [&](int nHeight) {
        HFONT hFont = CFODrawHelper::GenFontHandle(c.dc()->m_hDC, nullptr, "Courier New", -nHeight, 0, 0);
        HGDIOBJ hOld = ::SelectObject(c.dc()->m_hDC, hFont);
        const CSize ext = CFODrawHelper::GetTextDimension(c.dc(), "Hello", 0, 0);
        ::SelectObject(c.dc()->m_hDC, hOld);
        ::DeleteObject(hFont);
        return ext.cy < box.Height() && ext.cx < box.Width();
    };
    EXPECT_TRUE(fits(h));
    EXPECT_FALSE(fits(h + 1));
}

TEST_F(ShapeTextTest, AutomaticBoxSizeGrowsFromTheTopLeft)
{
    TextShape s(CRect(10, 10, 20, 20), "WWWWWWWWWW");
    s.SetMultiLine(FALSE);
    s.SetAutoTextSize(TRUE);
    const CRect m = s.GetDrawTextSpace(c.dc());
    const int h = c.Height("W"), snap = s.GetSnapLen();
    const int W = 10 * c.cw + m.left + m.right + s.GetLineWidth();
    const int H = h + m.top + m.bottom + s.GetLineWidth();
    s.AdjustTextBoxSize(c.dc());
    const CRect rc(s.GetSnapRect());
    EXPECT_EQ(rc.TopLeft(), CPoint(10, 10));
    EXPECT_EQ(rc.Width(), std::max(W, 3 * snap));
    // One line: the box is as high as the text needs (at least its own
    // 10); below two snap lengths it becomes three plus one more.
    const int nNeeded = std::max(H, 10);
    EXPECT_EQ(rc.Height(), std::max(nNeeded < 2 * snap ? 4 * snap : nNeeded, h + 2));
}

TEST_F(ShapeTextTest, AutomaticBoxSizeGrowsAboutTheCentre)
{
    TextShape s(CRect(100, 100, 110, 140), "WWWWWWWWWW");
    s.SetMultiLine(FALSE);
    s.SetAutoTextSize(TRUE);
    s.EnableEditExpandWithCenter(TRUE);
    const CRect m = s.GetDrawTextSpace(c.dc());
    const int h = c.Height("W");
    const int W = 10 * c.cw + m.left + m.right + s.GetLineWidth();
    s.AdjustTextBoxSize(c.dc());
    const CRect rc(s.GetSnapRect());
    EXPECT_EQ(rc.left, 105 - W / 2);
    EXPECT_EQ(rc.Width(), W);
    EXPECT_EQ(rc.top, 120 - h / 2 - 1);
    EXPECT_EQ(rc.Height(), h + 2);
}

TEST_F(ShapeTextTest, AutomaticBoxSizeCountsAtMost500)
{
    TextShape s(CRect(0, 0, 10, 10), CString('W', 100));
    s.SetMultiLine(FALSE);
    s.SetAutoTextSize(TRUE);
    s.AllowTextWrap(FALSE);
    ASSERT_GT(100 * c.cw, 500);
    const CRect m = s.GetDrawTextSpace(c.dc());
    s.AdjustTextBoxSize(c.dc());
    EXPECT_EQ(CRect(s.GetSnapRect()).Width(), 500 + m.left + m.right + s.GetLineWidth());
}

TEST_F(ShapeTextTest, AutomaticBoxSizeNeedsItsSwitchesAndAnUprightOrUnturnedText)
{
    struct Case
    {
        BOOL bAuto, bShow;
        int nTurn;        // InitRotate, tenths
        int nStoredTurns; // -1 none stored, else the stored 1317 value
        bool bResized;
    } cases[] = {
        {FALSE, TRUE, 0, -1, false}, {TRUE, FALSE, 0, -1, false}, {TRUE, TRUE, 0, -1, true},
        {TRUE, TRUE, 300, -1, false}, {TRUE, TRUE, 300, 1, false}, {TRUE, TRUE, 300, 0, true},
    };
    for (const Case& k : cases) {
        TextShape s(CRect(10, 10, 20, 20), "WWWWWWWWWW");
        s.SetMultiLine(FALSE);
        s.SetAutoTextSize(k.bAuto);
        s.SetWithLabelShow(k.bShow);
        s.SetInitRotate(k.nTurn);
        if (k.nStoredTurns >= 0)
            s.PutPropBoolValue(1317, k.nStoredTurns);
        s.AdjustTextBoxSize(nullptr);
        EXPECT_EQ(CRect(s.GetSnapRect()) != CRect(10, 10, 20, 20), k.bResized)
            << k.bAuto << k.bShow << k.nTurn << k.nStoredTurns;
    }
}

TEST_F(ShapeTextTest, TextBoxesInTheUprightFrame)
{
    TextShape s(CRect(0, 0, 100, 50));
    EXPECT_EQ(s.GetTextBoxPosition(), CRect(0, 0, 100, 50));
    EXPECT_EQ(s.GetTextBoundBox(), CRect(0, 0, 100, 50));
    s.RotateShape(900, 50, 25);
    ASSERT_EQ(CRect(s.GetSnapRect()), CRect(25, -25, 75, 75));
    EXPECT_EQ(s.GetTextBoxPosition(), CRect(0, 0, 100, 50));
    // The snap rectangle's own corners turned back: top-left and bottom-right.
    EXPECT_EQ(s.GetTextBoundBox(), CRect(0, 50, 100, 0));
}

TEST_F(ShapeTextTest, FontUpdateMarksTheMatrix)
{
    TextShape s;
    s.RotateShape(100, 0, 0);
    ASSERT_NE(s.Matrix(), nullptr);
    s.Matrix()->m_bChanged = 0;
    s.DoUpdateFont(nullptr);
    EXPECT_EQ(s.Matrix()->m_bChanged, 1);
}

TEST_F(ShapeTextTest, LastNonDigitPosition)
{
    struct Case
    {
        const char* text;
        int pos;
    } cases[] = {{"Shape12", 4}, {"123", 2}, {"", -1}, {"a", 0}, {"7a", 1}, {"ab1c9", 3}};
    for (const Case& k : cases)
        EXPECT_EQ(CFODrawShape::GetUnDigitalPos(k.text), k.pos) << k.text;
}

// ---- Drawing

class ShapeTextDrawTest : public ShapeTextTest
{
protected:
    RecordingProxy proxy;
};

TEST_F(ShapeTextDrawTest, EmptyTextOrSwitchOffDrawsNothing)
{
    TextShape s;
    s.Origin() = CPoint(5, 6);
    s.TextRect() = FOPRect(1, 2, 3, 4);
    s.DoDrawText(c.dc(), "", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, TRUE);
    gfxShapeData.m_bDrawText = FALSE;
    s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, TRUE);
    gfxShapeData.m_bDrawText = TRUE;
    EXPECT_TRUE(proxy.runs.empty());
    EXPECT_EQ(s.Origin(), CPoint(5, 6));
    EXPECT_EQ(CRect(s.TextRect()), CRect(1, 2, 3, 4));
}

TEST_F(ShapeTextDrawTest, SingleLineIsPlacedByTheFormatAndRecordedByTheProperty)
{
    TextShape s;
    s.SetTextVertAlignment(0);
    const CRect m = s.GetDrawTextSpace(c.dc());
    const CRect L(1 + m.left, 1 + m.top, 199 - m.right, 39 - m.bottom);
    const int Wt = c.Width("AB"), Ht = c.Height("AB");
    s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE | DT_CENTER | DT_VCENTER, kRed, FALSE, TRUE);
    ASSERT_EQ(proxy.runs.size(), 1u);
    const int x = L.left + (L.right - Wt - L.left) / 2, y = L.top + (L.bottom - L.top - Ht) / 2;
    EXPECT_EQ(proxy.runs[0].rc, CRect(x, y, x + Wt, y + Ht));
    EXPECT_EQ(proxy.runs[0].text, "AB");
    EXPECT_EQ(proxy.runs[0].crText, kRed);
    EXPECT_EQ(proxy.runs[0].nEscapement, 0);
    EXPECT_EQ(s.Origin(), CPoint(x, y));
    // Recorded: at the top (property 1502 is 0), centred by the format.
    EXPECT_EQ(CRect(s.TextRect()), CRect(x, L.top, x + Wt, L.top + Ht));
    // The context's colour and mode are back.
    EXPECT_EQ(c.dc()->GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(c.dc()->GetBkMode(), OPAQUE);
}

TEST_F(ShapeTextDrawTest, LineWidthMarginsAreAtLeastOne)
{
    struct Case
    {
        int nWidth, left, top, right, bottom;
    } cases[] = {{0, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {5, 2, 2, 3, 3}, {8, 4, 4, 4, 4}};
    for (const Case& k : cases) {
        TextShape s;
        s.SetLineWidth(k.nWidth);
        s.SetTextVertAlignment(3); // no placement: the recorded box is the layout box
        const CRect m = s.GetDrawTextSpace(c.dc());
        s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, FALSE);
        EXPECT_EQ(CRect(s.TextRect()),
                  CRect(k.left + m.left, k.top + m.top, 200 - k.right - m.right, 40 - k.bottom - m.bottom))
            << k.nWidth;
    }
}

TEST_F(ShapeTextDrawTest, DrawFlagOffOnlyLaysOut)
{
    TextShape s;
    s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, FALSE);
    EXPECT_TRUE(proxy.runs.empty());
    EXPECT_TRUE(s.bullets.empty());
    EXPECT_EQ(s.Origin(), CPoint(-1, -1));
    EXPECT_FALSE(CRect(s.TextRect()).IsRectEmpty());
}

TEST_F(ShapeTextDrawTest, FontTurnsByMinusTheAngle)
{
    struct Case
    {
        int nTurn;
        int nStored1317; // -1 none
        int nEscapement;
        bool bBullet;
    } cases[] = {
        {0, -1, 0, true},      {900, -1, -900, false}, {-900, -1, 900, false},
        {3600, -1, 0, true},   {7200, -1, 0, true},    {900, 0, 0, true},
        {900, 1, -900, false}, {4500, -1, -900, false},
    };
    for (const Case& k : cases) {
        proxy.runs.clear();
        TextShape s;
        s.SetBulletedType(1);
        s.SetInitRotate(k.nTurn);
        if (k.nStored1317 >= 0)
            s.PutPropBoolValue(1317, k.nStored1317);
        HGDIOBJ hBefore = ::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT);
        s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, TRUE);
        ASSERT_EQ(proxy.runs.size(), 1u) << k.nTurn;
        EXPECT_EQ(proxy.runs[0].nEscapement, k.nEscapement) << k.nTurn << " " << k.nStored1317;
        EXPECT_EQ(!s.bullets.empty(), k.bBullet) << k.nTurn << " " << k.nStored1317;
        EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT), hBefore);
    }
}

TEST_F(ShapeTextDrawTest, TurnedLinesStartAtTheUnturnedOrigin)
{
    // A quarter turn about the box's centre (100, 20): the layout turns
    // upright by -90 degrees, (x, y) -> (y + 80, 120 - x), and the line's
    // top-left goes back through the inverse, (x, y) -> (120 - y, x - 80).
    TextShape s;
    s.SetInitRotate(900);
    s.SetTextVertAlignment(0);
    const CRect m = s.GetDrawTextSpace(c.dc());
    s.DoDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, TRUE);
    ASSERT_EQ(proxy.runs.size(), 1u);
    ASSERT_EQ(CRect(s.TextRect()).left, 1 + m.left);
    const int x = 1 + m.left, y = 1 + m.top;
    EXPECT_EQ(s.Origin(), CPoint(120 - y, x - 80));
}

TEST_F(ShapeTextDrawTest, FrameFlagLetsTheTurnedOutlineDecideTheBox)
{
    TextShape s(CRect(0, 0, 200, 40));
    s.SetTextVertAlignment(3);
    const CRect m = s.GetDrawTextSpace(c.dc());
    const CRect R(300, 300, 400, 340);
    // Upright: the box is the rectangle, frame or not.
    s.DoDrawText(c.dc(), "AB", R, DT_SINGLELINE, kRed, TRUE, TRUE);
    EXPECT_EQ(s.Origin(), CPoint(301 + m.left, 301 + m.top));
    // Half a turn about the rectangle's centre (350, 320): the outline turns
    // to (500, 600, 700, 640), which becomes the layout box; the line's
    // top-left goes back through the turn, (x, y) -> (700 - x, 640 - y).
    s.SetInitRotate(1800);
    s.DoDrawText(c.dc(), "AB", R, DT_SINGLELINE, kRed, TRUE, TRUE);
    EXPECT_EQ(CRect(s.TextRect()), CRect(501 + m.left, 601 + m.top, 699 - m.right, 639 - m.bottom));
    EXPECT_EQ(s.Origin(), CPoint(700 - (501 + m.left), 640 - (601 + m.top)));
    // Without the frame flag the rectangle stays the box.
    s.DoDrawText(c.dc(), "AB", R, DT_SINGLELINE, kRed, FALSE, TRUE);
    EXPECT_EQ(CRect(s.TextRect()), CRect(301 + m.left, 301 + m.top, 399 - m.right, 339 - m.bottom));
}

TEST_F(ShapeTextDrawTest, SingleLineWithBreaksIsOneRun)
{
    TextShape s;
    s.DoDrawText(c.dc(), "ab\ncd", CRect(0, 0, 200, 40), DT_SINGLELINE, kRed, FALSE, TRUE);
    ASSERT_EQ(proxy.runs.size(), 1u);
    EXPECT_EQ(proxy.runs[0].text, "ab\ncd");
}

TEST_F(ShapeTextDrawTest, MultiLineRecordsFrameForOneLineAndExtentForMore)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    s.SetTextVertAlignment(1);
    const CRect R(0, 0, 200, 100);
    s.DoDrawText(c.dc(), "AB", R, DT_WORDBREAK | DT_CENTER, kRed, FALSE, TRUE);
    ASSERT_EQ(proxy.runs.size(), 1u);
    EXPECT_EQ(CRect(s.TextRect()), R);

    proxy.runs.clear();
    const CRect m = s.GetDrawTextSpace(c.dc());
    const CRect L(1 + m.left, 1 + m.top, 199 - m.right, 99 - m.bottom);
    s.DoDrawText(c.dc(), "AB\nCDEF", R, DT_WORDBREAK | DT_CENTER, kRed, FALSE, TRUE);
    ASSERT_EQ(proxy.runs.size(), 2u);
    const int h = c.Height("W"), Wt = 4 * c.cw;
    const int top = L.top + (L.bottom - L.top - 2 * h) / 2;
    const int left = L.left + (L.right - Wt - L.left) / 2;
    EXPECT_EQ(CRect(s.TextRect()), CRect(left, top, left + Wt, top + 2 * h));
    // Each line centred on its own width, one below the other.
    EXPECT_EQ(proxy.runs[0].rc.TopLeft(), CPoint(L.left + (L.right - 2 * c.cw - L.left) / 2, top));
    EXPECT_EQ(proxy.runs[1].rc.TopLeft(), CPoint(left, top + h));
    EXPECT_EQ(s.Origin(), CPoint(left, top + h));
}

TEST_F(ShapeTextDrawTest, MultiLineBulletsSitLeftOfEachLine)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    s.SetBulletedType(3);
    s.SetTextVertAlignment(0);
    s.DoDrawText(c.dc(), "AB\nCD", CRect(0, 0, 200, 100), DT_WORDBREAK, kRed, FALSE, TRUE);
    ASSERT_EQ(s.bullets.size(), 2u);
    const CRect m = s.GetDrawTextSpace(c.dc());
    const int h = c.Height("W"), x = 1 + m.left, y = 1 + m.top;
    EXPECT_EQ(s.bullets[0].rc, CRect(x - m.left, y + h / 6, x - h / 10, y + h / 6 + (2 * h) / 3));
    EXPECT_EQ(s.bullets[1].rc.top, y + h + h / 6);
    EXPECT_EQ(s.bullets[0].nType, 3u);
}

TEST_F(ShapeTextDrawTest, LongClippedTextStartsAtTheTop)
{
    std::string text(121, 'a');
    text[60] = '\n';
    for (int clip : {0, 1}) {
        proxy.runs.clear();
        TextShape s(CRect(0, 0, 1000, 200));
        s.SetMultiLine(TRUE);
        s.SetTextVertAlignment(1);
        s.ClipText() = clip;
        s.DoDrawText(c.dc(), text.c_str(), CRect(0, 0, 1000, 200), DT_WORDBREAK, kRed, FALSE, TRUE);
        ASSERT_EQ(proxy.runs.size(), 2u);
        const int top = 1 + s.GetDrawTextSpace(c.dc()).top;
        if (clip)
            EXPECT_EQ(proxy.runs[0].rc.top, top);
        else
            EXPECT_GT(proxy.runs[0].rc.top, top + 40);
    }
}

TEST_F(ShapeTextDrawTest, InvertedAxisMirrorsLinesAboutTheFrame)
{
    TextShape s;
    s.SetMultiLine(TRUE);
    s.SetTextVertAlignment(0);
    c.dc()->SetMapMode(MM_ANISOTROPIC);
    c.dc()->SetWindowExt(1, 1);
    c.dc()->SetViewportExt(1, -1);
    const CRect R(0, 0, 200, 100);
    s.DoDrawText(c.dc(), "AB\nCD", R, DT_WORDBREAK, kRed, FALSE, TRUE);
    c.dc()->SetMapMode(MM_TEXT);
    ASSERT_EQ(proxy.runs.size(), 2u);
    const int y = 1 + s.GetDrawTextSpace(c.dc()).top;
    EXPECT_EQ(proxy.runs[0].rc.top, 100 - y);
    EXPECT_EQ(proxy.runs[1].rc.top, 100 - (y + c.Height("W")));
}

TEST_F(ShapeTextDrawTest, PlainTextColourArtAndDisabledState)
{
    struct Case
    {
        int nArt;
        BOOL bDisabled;
        bool bFontColour;
        COLORREF crExpected;
    } cases[] = {
        {0, FALSE, false, gfxData.m_crDefaultFontColor},
        {0, FALSE, true, kBlue},
        {0, TRUE, true, gfxData.m_clrBtnShadow},
        {2, FALSE, true, kBlue},
    };
    for (const Case& k : cases) {
        proxy.runs.clear();
        proxy.plains.clear();
        TextShape s;
        if (k.bFontColour)
            s.SetFontColor(kBlue);
        s.SetFontArtType(k.nArt);
        s.SetShadowColor(RGB(1, 2, 3));
        s.m_bDisabled = k.bDisabled;
        s.DrawTextA(c.dc(), "Hi", CRect(10, 20, 110, 60), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (k.nArt == 0) {
            ASSERT_EQ(proxy.plains.size(), 1u);
            EXPECT_EQ(proxy.plains[0].crText, k.crExpected);
            EXPECT_EQ(proxy.plains[0].nFormat, UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
        } else {
            ASSERT_EQ(proxy.runs.size(), 1u);
            // Art text ignores the flags: it starts at the top-left corner.
            EXPECT_EQ(proxy.runs[0].rc.TopLeft(), CPoint(10, 20));
            EXPECT_EQ(proxy.runs[0].nStyle, 2);
            EXPECT_EQ(proxy.runs[0].crEffect, RGB(1, 2, 3));
            EXPECT_EQ(proxy.runs[0].crText, k.crExpected);
        }
        EXPECT_EQ(c.dc()->GetBkMode(), OPAQUE);
    }

    // The colour given wins over the disabled state and the font colour.
    proxy.plains.clear();
    TextShape s;
    s.m_bDisabled = TRUE;
    s.DrawTextWithColor(c.dc(), "Hi", CRect(10, 20, 110, 60), DT_LEFT, RGB(7, 8, 9));
    ASSERT_EQ(proxy.plains.size(), 1u);
    EXPECT_EQ(proxy.plains[0].crText, RGB(7, 8, 9));
    EXPECT_EQ(proxy.plains[0].rc, CRect(10, 20, 110, 60));
    EXPECT_EQ(c.dc()->GetTextColor(), RGB(0, 0, 0));
}

TEST(ShapeTextPixels, DrawnTextLiesInTheRecordedRectangle)
{
    TextCanvas c(200, 40);
    TextShape s;
    s.SetTextVertAlignment(1);
    s.DoDrawText(c.dc(), "HH", CRect(0, 0, 200, 40), DT_SINGLELINE | DT_CENTER | DT_VCENTER, kRed, FALSE, TRUE);
    const CRect rc(s.TextRect());
    EXPECT_GT(c.canvas().Count(kRed, rc), 0);
    EXPECT_EQ(c.canvas().Count(kRed), c.canvas().Count(kRed, rc));
}

} // namespace
