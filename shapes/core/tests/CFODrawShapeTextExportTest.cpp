// The shape's text as SVG text elements and as DXF TEXT entities. The
// tests also leave an SVG drawing and DXF entities with the values they
// expect in the artifacts folder, which check_text_export.py reads back
// with independent parsers (ElementTree, xmllint, librsvg, ezdxf).
#include <gtest/gtest.h>

#include "formats/FOPCreatedxf.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/tests/ShapeTestSupport.h"
#include "shapes/core/tests/TextShapeSupport.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const UINT kCentred = DT_SINGLELINE | DT_CENTER | DT_VCENTER;

std::string Fmt(const char* format, ...)
{
    char buf[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof(buf), format, args);
    va_end(args);
    return buf;
}

// Splits the writer's output at CR LF.
std::vector<std::string> DxfLines(const CString& s)
{
    std::vector<std::string> v;
    const std::string all = LPCSTR(s);
    size_t start = 0, end;
    while ((end = all.find("\r\n", start)) != std::string::npos) {
        v.push_back(all.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, all.size()) << "output does not end with CR LF";
    return v;
}

struct Entity
{
    double x, y, height, rotation;
    std::string text;
};

// The TEXT entities of the output, each checked for its fixed groups.
std::vector<Entity> Entities(const CString& s)
{
    const std::vector<std::string> v = DxfLines(s);
    std::vector<Entity> out;
    EXPECT_EQ(v.size() % 20, 0u);
    for (size_t i = 0; i + 20 <= v.size(); i += 20) {
        const std::vector<std::string> fixed = {"0", "TEXT", "8", "0", "62", "0", "10"};
        EXPECT_EQ(std::vector<std::string>(v.begin() + i, v.begin() + i + 7), fixed);
        EXPECT_EQ(v[i + 8], "20");
        EXPECT_EQ(v[i + 10], "30");
        EXPECT_EQ(v[i + 11], "0.0");
        EXPECT_EQ(v[i + 12], "40");
        EXPECT_EQ(v[i + 14], "41");
        EXPECT_EQ(v[i + 15], "0.72");
        EXPECT_EQ(v[i + 16], "1");
        EXPECT_EQ(v[i + 18], "50");
        out.push_back({atof(v[i + 7].c_str()), atof(v[i + 9].c_str()), atof(v[i + 13].c_str()),
                       atof(v[i + 19].c_str()), v[i + 17]});
    }
    return out;
}

class TextExportTest : public ::testing::Test
{
protected:
    // The centre of each line of a single-line layout centred in R, as the
    // writers place it (no margins).
    CPoint Centre(const CRect& R, const char* text)
    {
        const int w = c.Width(text), h = c.Height(text);
        const int x = R.left + (R.right - w - R.left) / 2;
        const int y = R.top + (R.bottom - R.top - h) / 2;
        return CPoint(x + w / 2, y + h / 2);
    }
    int H() { return c.Height("W"); }

    TextCanvas c;
};

// ---- SVG

TEST_F(TextExportTest, UprightElementHasIdCentreAndQuarterHeightBaseline)
{
    TextShape s;
    const CPoint ctr = Centre(CRect(0, 0, 200, 40), "AB");
    const CString svg = s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "K1_text");
    EXPECT_EQ(std::string(LPCSTR(svg)),
              Fmt("\n<text id=\"K1_text\" x= \"%d\" y= \"%d\" >AB</text>", ctr.x, ctr.y + H() / 4));
    // Without an id there is no id attribute.
    const CString bare = s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "");
    EXPECT_EQ(std::string(LPCSTR(bare)), Fmt("\n<text x= \"%d\" y= \"%d\" >AB</text>", ctr.x, ctr.y + H() / 4));
}

TEST_F(TextExportTest, DecorationsFollowTheYAttribute)
{
    struct Case
    {
        BOOL bUnder, bStrike;
        const char* decor;
    } cases[] = {
        {TRUE, FALSE, "text-decoration=\"underline\" "},
        {FALSE, TRUE, "text-decoration=\"line-through\" "},
        {TRUE, TRUE, "text-decoration=\"underline,line-through\" "},
        {FALSE, FALSE, ""},
    };
    const CPoint ctr = Centre(CRect(0, 0, 200, 40), "AB");
    for (const Case& k : cases) {
        TextShape s;
        s.SetUnderline(k.bUnder);
        s.SetStrikeout(k.bStrike);
        const CString svg = s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "");
        EXPECT_EQ(std::string(LPCSTR(svg)),
                  Fmt("\n<text x= \"%d\" y= \"%d\" %s>AB</text>", ctr.x, ctr.y + H() / 4, k.decor));
    }
}

TEST_F(TextExportTest, TurnedElementsTurnAboutTheirCentre)
{
    const CRect R(0, 0, 200, 40);
    const CPoint c0(100, 20);
    // The upright layout's line top-left (x, y), taken back through the turn.
    const int w = c.Width("AB"), h = H();
    const int x = (200 - w) / 2, y = (40 - h) / 2;
    struct Case
    {
        int nTurn;
        CPoint topLeft;
        const char* angle;
    } cases[] = {
        {1800, CPoint(2 * c0.x - x, 2 * c0.y - y), "180.00"},
        {-900, CPoint(c0.x + (y - c0.y), c0.y - (x - c0.x)), "-90.00"},
        {5400, CPoint(2 * c0.x - x, 2 * c0.y - y), "180.00"},
    };
    for (const Case& k : cases) {
        TextShape s;
        s.SetInitRotate(k.nTurn);
        const CString svg = s.SVGGenDrawText(c.dc(), "AB", R, kCentred, kRed, FALSE, TRUE, "K1_text");
        const int xc = k.topLeft.x + w / 2, yc = k.topLeft.y + h / 2;
        EXPECT_EQ(std::string(LPCSTR(svg)),
                  Fmt("\n<text id=\"K1_text\" x= \"%d\" y= \"%d\" transform=\"rotate(%s %d %d)\" >AB</text>", xc,
                      yc, k.angle, xc, yc))
            << k.nTurn;
    }
}

TEST_F(TextExportTest, TextThatDoesNotTurnIsWrittenUpright)
{
    TextShape s;
    s.SetInitRotate(450);
    s.PutPropBoolValue(1317, FALSE);
    const CPoint ctr = Centre(CRect(0, 0, 200, 40), "AB");
    const CString svg = s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "");
    EXPECT_EQ(std::string(LPCSTR(svg)), Fmt("\n<text x= \"%d\" y= \"%d\" >AB</text>", ctr.x, ctr.y + H() / 4));
}

TEST_F(TextExportTest, EveryLineIsAnElementAlsoForASingleLineFormat)
{
    TextShape s; // multi-line: the lines come from the shape's breaker
    const int h = H();
    const CRect R(0, 0, 200, 100);
    const int top = (100 - 3 * h) / 2;
    for (UINT nFormat : {UINT(DT_SINGLELINE | DT_VCENTER), UINT(DT_WORDBREAK)}) {
        const CString svg = s.SVGGenDrawText(c.dc(), "A\n\nBC", R, nFormat, kRed, FALSE, TRUE, "");
        const CRect L = (nFormat & DT_SINGLELINE) ? R : CRect(1, 1, 199, 99);
        const int t = (nFormat & DT_SINGLELINE) ? top : 1 + (98 - 3 * h) / 2;
        EXPECT_EQ(std::string(LPCSTR(svg)),
                  Fmt("\n<text x= \"%d\" y= \"%d\" >A</text>", L.left + c.cw / 2, t + h / 2 + h / 4) +
                      Fmt("\n<text x= \"%d\" y= \"%d\" ></text>", L.left + 0, t + h + h / 2 + h / 4) +
                      Fmt("\n<text x= \"%d\" y= \"%d\" >BC</text>", L.left + c.cw, t + 2 * h + h / 2 + h / 4))
            << nFormat;
    }
}

TEST_F(TextExportTest, InvertedAxisMirrorsTheLines)
{
    const int w = c.Width("AB"), h = H();
    struct Case
    {
        UINT nFormat;
        BOOL bFrame;
        CPoint topLeft; // of the line after the mirror
    } cases[] = {
        // Single line: moved down by its height, or mirrored about the
        // frame's middle (20) with the frame flag.
        {DT_SINGLELINE, FALSE, CPoint(0, h)},
        {DT_SINGLELINE, TRUE, CPoint(0, 40)},
        // Lines: always mirrored about the frame's middle.
        {DT_WORDBREAK, FALSE, CPoint(1, 39)},
    };
    for (const Case& k : cases) {
        TextShape s(CRect(0, 0, 200, 40));
        s.SetTextVertAlignment(0);
        c.dc()->SetMapMode(MM_ANISOTROPIC);
        c.dc()->SetWindowExt(1, 1);
        c.dc()->SetViewportExt(1, -1);
        const CString svg = s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), k.nFormat, kRed, k.bFrame, TRUE, "");
        c.dc()->SetMapMode(MM_TEXT);
        EXPECT_EQ(std::string(LPCSTR(svg)), Fmt("\n<text x= \"%d\" y= \"%d\" >AB</text>", k.topLeft.x + w / 2,
                                                   k.topLeft.y + h / 2 + h / 4))
            << k.nFormat << k.bFrame;
    }
}

TEST_F(TextExportTest, SpecialCharactersAreEscapedAndWrittenAsUtf8)
{
    TextShape s;
    s.SetMultiLine(FALSE);
    const CString svg = s.SVGGenDrawText(c.dc(), "a<b&c>d \"q\" \xE9", CRect(0, 0, 400, 40), DT_SINGLELINE, kRed,
                                         FALSE, TRUE, "");
    EXPECT_NE(std::string(LPCSTR(svg)).find(">a&lt;b&amp;c&gt;d \"q\" \xC3\xA9</text>"), std::string::npos)
        << LPCSTR(svg);
}

TEST_F(TextExportTest, NothingForEmptyTextNoDrawingOrTextsSwitchedOff)
{
    TextShape s;
    EXPECT_TRUE(s.SVGGenDrawText(c.dc(), "", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "").IsEmpty());
    EXPECT_TRUE(s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, FALSE, "").IsEmpty());
    EXPECT_TRUE(s.DXFGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, FALSE, "").IsEmpty());
    gfxShapeData.m_bDrawText = FALSE;
    EXPECT_TRUE(s.SVGGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "").IsEmpty());
    EXPECT_TRUE(s.DXFGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, "").IsEmpty());
    gfxShapeData.m_bDrawText = TRUE;
}

TEST_F(TextExportTest, FrameFlagLaysOutInTheOutlineEvenUpright)
{
    TextShape s(CRect(0, 0, 200, 40));
    s.SetMultiLine(FALSE);
    const CPoint ctr = Centre(CRect(0, 0, 200, 40), "AB");
    const CString framed = s.SVGGenDrawText(c.dc(), "AB", CRect(300, 300, 310, 310), kCentred, kRed, TRUE, TRUE, "");
    EXPECT_EQ(std::string(LPCSTR(framed)), Fmt("\n<text x= \"%d\" y= \"%d\" >AB</text>", ctr.x, ctr.y + H() / 4));
    const CPoint own = Centre(CRect(300, 300, 310, 310), "AB");
    const CString loose = s.SVGGenDrawText(c.dc(), "AB", CRect(300, 300, 310, 310), kCentred, kRed, FALSE, TRUE, "");
    EXPECT_EQ(std::string(LPCSTR(loose)), Fmt("\n<text x= \"%d\" y= \"%d\" >AB</text>", own.x, own.y + H() / 4));
}

TEST_F(TextExportTest, WritersLeaveTheContextAndTheShapeAlone)
{
    TextShape s;
    s.SetInitRotate(450);
    s.ClipText() = 1;
    s.Origin() = CPoint(3, 4);
    s.TextRect() = FOPRect(1, 2, 3, 4);
    HGDIOBJ hFont = ::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT);
    const COLORREF crText = c.dc()->GetTextColor();
    const int nMode = c.dc()->GetBkMode();
    RECT rcClipBefore;
    const int nClipBefore = ::GetClipBox(c.dc()->m_hDC, &rcClipBefore);
    s.SVGGenDrawText(c.dc(), "AB\nCD", CRect(0, 0, 200, 40), DT_WORDBREAK, kRed, FALSE, TRUE, "");
    s.DXFGenDrawText(c.dc(), "AB\nCD", CRect(0, 0, 200, 40), DT_WORDBREAK, kRed, FALSE, TRUE, "");
    EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_FONT), hFont);
    EXPECT_EQ(c.dc()->GetTextColor(), crText);
    EXPECT_EQ(c.dc()->GetBkMode(), nMode);
    RECT rcClip;
    EXPECT_EQ(::GetClipBox(c.dc()->m_hDC, &rcClip), nClipBefore);
    EXPECT_EQ(CRect(rcClip), CRect(rcClipBefore));
    EXPECT_EQ(s.Origin(), CPoint(3, 4));
    EXPECT_EQ(CRect(s.TextRect()), CRect(1, 2, 3, 4));
    EXPECT_TRUE(s.bullets.empty());
}

TEST(ShapeSvgText, TextGroupHoldsTheLabelsElements)
{
    TextShape s(CRect(10, 10, 210, 50), "Hi & you");
    s.SetKeyId1("K\"1");
    s.SetShowLabelAtFirst(TRUE);
    CString svg = "<start/>";
    s.SVG_AddText(svg);
    const std::string out = LPCSTR(svg);
    const std::string header = LPCSTR(s.SVG_AddTextHeader());
    ASSERT_EQ(out.compare(0, 9 + header.size(), "<start/>\n" + header), 0) << out;
    EXPECT_NE(out.find("\n<text id=\"K&quot;1_text\" x= "), std::string::npos) << out;
    EXPECT_NE(out.find(">Hi &amp; you</text>\n</g>"), std::string::npos) << out;
    EXPECT_EQ(out.size() - out.rfind("\n</g>"), 5u);

    // The label switched off, or not shown: nothing is added.
    for (int i = 0; i < 2; ++i) {
        TextShape off(CRect(10, 10, 210, 50), "Hi");
        if (i == 0)
            off.SetWithLabelShow(FALSE);
        else
            off.SetShowLabelAtFirst(FALSE);
        CString none = "x";
        off.SVG_AddText(none);
        EXPECT_EQ(none, CString("x"));
    }

    // A drawing of its own for the outside readers.
    TextShape file(CRect(10, 10, 210, 50), "Caf\xE9 & <co>");
    file.SetKeyId1("S1");
    file.SetShowLabelAtFirst(TRUE);
    CString doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"220\" height=\"60\">";
    file.SVG_AddText(doc);
    doc += "\n</svg>\n";
    const std::string data = LPCSTR(doc);
    WriteFileBytes(Artifact("shape_text.svg"), Bytes(data.begin(), data.end()));
}

// ---- DXF

TEST(DxfWriter, TextEntityGoldenLines)
{
    FOPCreatedxf dxf;
    EXPECT_EQ(dxf.m_dPageWidth, 4000);
    EXPECT_EQ(dxf.m_dPageHeight, 2700);
    dxf.drawText("Test", "AB", CPoint(60, 43), 12, 360, 0, 0.72);
    EXPECT_EQ(std::string(LPCSTR(dxf.GetOutput())), "0\r\nTEXT\r\n8\r\n0\r\n62\r\n0\r\n10\r\n60.00\r\n20\r\n2657.00\r\n"
                                                    "30\r\n0.0\r\n40\r\n12.00\r\n41\r\n0.72\r\n1\r\nAB\r\n50\r\n"
                                                    "360.00\r\n");
    // No layer, no entity; the colour index is written in hexadecimal.
    FOPCreatedxf other;
    other.drawText("", "AB", CPoint(60, 43), 12, 360, 0, 0.72);
    EXPECT_TRUE(other.GetOutput().IsEmpty());
    other.m_dScaleX = 2;
    other.m_dScaleY = 0.5;
    other.drawText("L", "AB", CPoint(10, 100), 12, 0, 255, 1);
    const std::vector<std::string> v = DxfLines(other.GetOutput());
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(v[5], "ff");
    EXPECT_EQ(v[7], "20.00");
    EXPECT_EQ(v[9], "2650.00");
    EXPECT_EQ(v[13], "6.00");
}

TEST_F(TextExportTest, DxfEntityAtTheLineCentre)
{
    TextShape s;
    const CPoint ctr = Centre(CRect(0, 0, 200, 40), "AB");
    const std::vector<Entity> e =
        Entities(s.DXFGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, ""));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].x, ctr.x);
    EXPECT_EQ(e[0].y, 2700 - ctr.y);
    EXPECT_EQ(e[0].text, "AB");
    // No stored point size: 12, whatever the line's height.
    EXPECT_EQ(e[0].height, 12.0);
    EXPECT_EQ(e[0].rotation, 360.0);
    s.SetPointSize(20);
    EXPECT_EQ(Entities(s.DXFGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, ""))[0].height,
              20.0);
}

TEST_F(TextExportTest, DxfRotationIs360MinusTheAngle)
{
    struct Case
    {
        int nTurn;
        const char* rotation;
    } cases[] = {{0, "360.00"}, {450, "315.00"}, {-900, "450.00"}, {455, "314.50"}, {3600, "360.00"}};
    for (const Case& k : cases) {
        TextShape s;
        s.SetInitRotate(k.nTurn);
        const std::vector<std::string> v =
            DxfLines(s.DXFGenDrawText(c.dc(), "AB", CRect(0, 0, 200, 40), kCentred, kRed, FALSE, TRUE, ""));
        ASSERT_EQ(v.size(), 20u);
        EXPECT_EQ(v[19], k.rotation) << k.nTurn;
    }
}

TEST_F(TextExportTest, DxfEntityPerLineAtItsOwnCentre)
{
    TextShape s;
    const int h = H();
    for (UINT nFormat : {UINT(DT_WORDBREAK | DT_CENTER), UINT(DT_SINGLELINE | DT_CENTER | DT_VCENTER)}) {
        const std::vector<Entity> e =
            Entities(s.DXFGenDrawText(c.dc(), "A\nBCD\nEF", CRect(0, 0, 200, 100), nFormat, kRed, FALSE, TRUE, ""));
        ASSERT_EQ(e.size(), 3u) << nFormat;
        const char* texts[] = {"A", "BCD", "EF"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e[i].text, texts[i]);
            EXPECT_NEAR(e[i].x, 100, 1) << i;
            EXPECT_EQ(e[i].y - e[(i + 1) % 3].y, i < 2 ? h : -2 * h) << i;
        }
    }
}

TEST_F(TextExportTest, DxfTextIsWrittenUnchangedAndYTurnsAboutThePage)
{
    TextShape s(CRect(0, 3000, 400, 3040));
    s.SetMultiLine(FALSE);
    const char* text = "%%c50 \\P{\\fArial;x}";
    const std::vector<Entity> e =
        Entities(s.DXFGenDrawText(c.dc(), text, CRect(0, 3000, 400, 3040), kCentred, kRed, FALSE, TRUE, ""));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].text, text);
    EXPECT_LT(e[0].y, 0);
    EXPECT_EQ(e[0].y, 2700 - Centre(CRect(0, 3000, 400, 3040), text).y);
}

// ---- Files for the independent readers

TEST_F(TextExportTest, FilesForTheIndependentReaders)
{
    struct Item
    {
        const char* id;
        const char* text;
        int nTurn;
        CRect rc;
        UINT nFormat;
    } items[] = {
        {"K1_text", "Upright & <plain>", 0, CRect(0, 0, 300, 40), kCentred},
        {"K2_text", "Turned", 450, CRect(0, 60, 300, 100), kCentred},
        {"K3_text", "Two\nlines", -900, CRect(320, 0, 400, 200), DT_WORDBREAK | DT_CENTER},
        {"K4_text", "Caf\xE9", 0, CRect(0, 120, 300, 160), kCentred | DT_RIGHT},
    };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"420\" height=\"220\">"
                      "\n<g fill=\"rgb(0,0,0)\" stroke=\"none\" font-family=\"Courier New\" font-size=\"12.00pt\" "
                      "text-anchor=\"middle\" xml:space=\"preserve\">";
    std::string svgExpect, dxf, dxfExpect;
    for (const Item& it : items) {
        TextShape s(it.rc, it.text);
        s.SetInitRotate(it.nTurn);
        const CString frag = s.SVGGenDrawText(c.dc(), it.text, it.rc, it.nFormat, kBlack, FALSE, TRUE, it.id);
        svg += LPCSTR(frag);
        const CString ents = s.DXFGenDrawText(c.dc(), it.text, it.rc, it.nFormat, kBlack, FALSE, TRUE, "");
        dxf += LPCSTR(ents);
        for (const Entity& e : Entities(ents)) {
            // One line per element: id, x, y, angle, text (UTF-8 for SVG).
            CString t(e.text.c_str());
            char* pUtf8 = nullptr;
            const int n = CFODrawHelper::StringToUTF8(t, pUtf8, -1);
            const std::string utf8(pUtf8 ? pUtf8 : "", pUtf8 ? n : 0);
            delete[] pUtf8;
            const int yc = int(2700 - e.y);
            const int ySvg = it.nTurn ? yc : yc + c.Height("W") / 4;
            svgExpect += Fmt("%s\t%d\t%d\t%d\t", it.id, int(e.x), ySvg, it.nTurn) + utf8 + "\n";
            dxfExpect += Fmt("%.2f\t%.2f\t%.2f\t%.2f\t", e.x, e.y, e.height, e.rotation) + e.text + "\n";
        }
    }
    svg += "\n</g>\n</svg>\n";
    auto write = [](const char* name, const std::string& data) {
        Bytes b(data.begin(), data.end());
        WriteFileBytes(Artifact(name), b);
    };
    write("text_export.svg", svg);
    write("text_export.svg.expect", svgExpect);
    write("text_entities.dxf.entities", dxf);
    write("text_entities.dxf.expect", dxfExpect);
}

} // namespace
