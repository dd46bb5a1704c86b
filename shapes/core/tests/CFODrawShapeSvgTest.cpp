// The shape's SVG pieces: arrow markers, the text group's opening tag,
// image elements, the text filters, the fill attributes and the number
// format, and the cut lengths that stop a line where its arrow head begins.
// The markers of every type also go to artifacts/svg_markers.svg, which
// check_svg_pieces.py recomputes, parses and renders.
#include <gtest/gtest.h>

#include "ShapeTestSupport.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOSvgFormat.h"

#include <string>

namespace {

CString Arrow(int nEnd, UINT nType, int nSize, CString& strDefs)
{
    CFODrawShape s;
    return s.SVG_Arrow(nEnd, nType, nSize, &strDefs);
}

CString Marker(int nEnd, UINT nType, int nSize)
{
    CString strDefs;
    Arrow(nEnd, nType, nSize, strDefs);
    return strDefs;
}

// A shape whose outline is the given canvas points.
void SetOutline(CFODrawShape& s, std::initializer_list<POINT> pts)
{
    std::vector<POINT> v(pts);
    s.SetPoints(v.data(), int(v.size()));
}

} // namespace

TEST(SvgNumber, PrecisionRule)
{
    struct Case
    {
        double v;
        const char* text;
    } cases[] = {
        {1.6, "1.60"},  {8.0, "8"},      {-0.6, "-1"},    {0.375, "0.38"}, {2.0 / 3.0, "0.67"},
        {0.004, "0"},   {0.006, "0.01"}, {-1.25, "-1"},   {0.0, "0"},      {1.999, "2"},
        {100.0, "100"}, {12.5, "12.50"}, {1e9 + 0.5, "1000000000.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FOSvgNumber(c.v), c.text) << c.v;
}

TEST(SvgArrow, ReferenceAndWhetherAMarkerIsAdded)
{
    struct Case
    {
        int nEnd;
        UINT nType;
        int nSize;
        const char* ref;
        const char* markerStart;   // null: nothing appended
    } cases[] = {
        {1, 40, 2, "url(#_End-2_)", nullptr},
        {0, 12, 1, "url(#_Start-Open1_)", "<marker id=\"_Start-Open1_\" viewBox=\"0 0 2 2.31\" refX=\"0\""},
        {0, 1, 3, "url(#_Start-Arrow3_)", "<marker id=\"_Start-Arrow3_\" viewBox=\"0 0 2 2\" refX=\"0\""},
        {1, 1, 3, "url(#_End-Arrow3_)", "<marker id=\"_End-Arrow3_\" viewBox=\"0 0 2 2\" refX=\"2\""},
        {1, 39, 4, "url(#_End-Open4_)", "<marker id=\"_End-Open4_\" viewBox=\"0 0 2 2.31\" refX=\"2\""},
        {1, 7, 2, "url(#_End-LowStealth2_)", "<marker id=\"_End-LowStealth2_\" viewBox=\"0 0 3 2\" refX=\"3\""},
        // An end flag of 2 or more names an end marker but makes none.
        {2, 1, 3, "url(#_End-Arrow3_)", nullptr},
        {-1, 4, 3, "url(#_End-Dimond3_)", nullptr},
        {0, 0, 5, "url(#_Start-5_)", nullptr},
        {0, 0xFFFFFFFFu, 5, "url(#_Start-5_)", nullptr},
        // The marker values divide by the size: none for sizes below 1.
        {0, 5, 0, "url(#_Start-Stealth0_)", nullptr},
        {1, 8, -3, "url(#_End-Open-3_)", nullptr},
    };
    for (const Case& c : cases) {
        CString strDefs = "<defs>";
        EXPECT_EQ(Arrow(c.nEnd, c.nType, c.nSize, strDefs), c.ref) << c.ref;
        if (!c.markerStart) {
            EXPECT_EQ(strDefs, "<defs>") << c.ref;
            continue;
        }
        const std::string added = std::string(LPCSTR(strDefs)).substr(6);
        EXPECT_EQ(added.rfind(c.markerStart, 0), 0u) << added;
        EXPECT_EQ(added.substr(added.size() - 10), "</marker>\n") << c.ref;
    }
    // A null definitions string only gives the reference.
    CFODrawShape s;
    EXPECT_EQ(s.SVG_Arrow(0, 3, 2, nullptr), "url(#_Start-Round2_)");
}

TEST(SvgArrow, MarkerElementsInFull)
{
    struct Case
    {
        int nEnd;
        UINT nType;
        int nSize;
        const char* text;
    } cases[] = {
        {0, 1, 1,
         "<marker id=\"_Start-Arrow1_\" viewBox=\"0 0 2 2\" refX=\"0\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"2\" markerHeight=\"2\" orient=\"auto\">\n"
         "   <rect x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>\n</marker>\n"},
        {1, 2, 2,
         "<marker id=\"_End-Square2_\" viewBox=\"0 0 2 2\" refX=\"2\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"4\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <circle cx=\"1\" cy=\"1\" r=\"1\"/>\n</marker>\n"},
        {0, 3, 1,
         "<marker id=\"_Start-Round1_\" viewBox=\"0 0 2 1.6\" refX=\"0\" refY=\"0.8\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"2\" markerHeight=\"1.60\" orient=\"auto\">\n"
         "   <path d=\"M 2 0 L 0 0.8 L 2 1.6 z\" />\n</marker>\n"},
        {1, 3, 5,
         "<marker id=\"_End-Round5_\" viewBox=\"0 0 2 1.6\" refX=\"2\" refY=\"0.8\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"10\" markerHeight=\"8\" orient=\"auto\">\n"
         "   <path d=\"M 0 0 L 2 0.8 L 0 1.6 z\" />\n</marker>\n"},
        {0, 4, 3,
         "<marker id=\"_Start-Dimond3_\" viewBox=\"0 0 3 2\" refX=\"0\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"9\" markerHeight=\"6\" orient=\"auto\">\n"
         "   <path d=\"M 3 1.17 L 2 2 L 0 1 L 2 0 L 3 0.83 z\" />\n</marker>\n"},
        {1, 4, 3,
         "<marker id=\"_End-Dimond3_\" viewBox=\"0 0 3 2\" refX=\"3\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"9\" markerHeight=\"6\" orient=\"auto\">\n"
         "   <path d=\"M 0 1.17 L 1 2 L 3 1 L 1 0 L 0 0.83 z\" />\n</marker>\n"},
        {0, 5, 2,
         "<marker id=\"_Start-Stealth2_\" viewBox=\"0 0 3 2\" refX=\"0\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 2 1.25 L 3 2 L 0 1 L 3 0 L 2 0.75 z\" />\n</marker>\n"},
        {1, 5, 2,
         "<marker id=\"_End-Stealth2_\" viewBox=\"0 0 3 2\" refX=\"3\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 1 1.25 L 0 2 L 3 1 L 0 0 L 1 0.75 z\" />\n</marker>\n"},
        {0, 6, 2,
         "<marker id=\"_Start-UpStealth2_\" viewBox=\"0 0 3 2\" refX=\"0\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 2 1.25 L 2 0.75 L 3 0 L 0 1 z\" />\n</marker>\n"},
        {1, 6, 2,
         "<marker id=\"_End-UpStealth2_\" viewBox=\"0 0 3 2\" refX=\"3\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 1 0.75 L 1 1.25 L 0 2 L 3 1 z\" />\n</marker>\n"},
        {0, 7, 2,
         "<marker id=\"_Start-LowStealth2_\" viewBox=\"0 0 3 2\" refX=\"0\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 2 0.75 L 2 1.25 L 3 2 L 0 1 z\" />\n</marker>\n"},
        {1, 7, 2,
         "<marker id=\"_End-LowStealth2_\" viewBox=\"0 0 3 2\" refX=\"3\" refY=\"1\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"6\" markerHeight=\"4\" orient=\"auto\">\n"
         "   <path d=\"M 1 1.25 L 1 0.75 L 0 0 L 3 1 z\" />\n</marker>\n"},
        {0, 8, 2,
         "<marker id=\"_Start-Open2_\" viewBox=\"0 0 2 2.31\" refX=\"0\" refY=\"1.15\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"4\" markerHeight=\"4.62\" orient=\"auto\">\n"
         "   <path d=\"M 2 1.40 L 1.30 1.40 L 2 1.93 L 2 2.31 L 0 1.15 L 2 0 L 2 0.38 L 1.30 0.90 L 2 0.90 z\" />\n"
         "</marker>\n"},
        // 2 - 3 sqrt(3) / 2 is negative with a fraction: written without decimals.
        {1, 8, 1,
         "<marker id=\"_End-Open1_\" viewBox=\"0 0 2 2.31\" refX=\"2\" refY=\"1.15\"\n"
         "   markerUnits=\"strokeWidth\" markerWidth=\"2\" markerHeight=\"2.31\" orient=\"auto\">\n"
         "   <path d=\"M 0 1.65 L -1 1.65 L 0 1.56 L 0 2.31 L 2 1.15 L 0 0 L 0 0.75 L -1 0.65 L 0 0.65 z\" />\n"
         "</marker>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marker(c.nEnd, c.nType, c.nSize), c.text) << c.nEnd << " " << c.nType << " " << c.nSize;
}

TEST(SvgArrow, TriangleHeightsWithoutDecimalsForWholeValues)
{
    struct Case
    {
        int nSize;
        const char* height;
    } cases[] = {{5, "markerHeight=\"8\""}, {10, "markerHeight=\"16\""}, {1, "markerHeight=\"1.60\""},
                 {3, "markerHeight=\"4.80\""}};
    for (const Case& c : cases) {
        const CString m = Marker(0, 3, c.nSize);
        EXPECT_GE(m.Find(c.height), 0) << c.nSize << "\n" << LPCSTR(m);
    }
}

TEST(SvgArrow, DefinitionsCollectAndEveryMarkerGoesToTheArtifact)
{
    // Markers append; the reference of each names the marker just added.
    CString strDefs;
    CString strLines;
    int y = 10;
    std::string table;
    // Types 9 to 39 draw the open head of type 8 under its id.
    for (int nEnd = 0; nEnd <= 1; nEnd++)
        for (UINT nType = 9; nType <= 39; nType++)
            EXPECT_EQ(Marker(nEnd, nType, 4), Marker(nEnd, 8, 4)) << nType;
    for (int nEnd = 0; nEnd <= 1; nEnd++)
        for (UINT nType = 1; nType <= 8; nType++)
            for (int nSize : {1, 2, 3, 4, 5, 7, 10, 25}) {
                const int nBefore = strDefs.GetLength();
                const CString strRef = Arrow(nEnd, nType, nSize, strDefs);
                ASSERT_GT(strDefs.GetLength(), nBefore);
                const CString strId = strRef.Mid(5, strRef.GetLength() - 6);
                EXPECT_EQ(strDefs.Find("<marker id=\"" + strId + "\"", nBefore), nBefore) << LPCSTR(strRef);
                CString line;
                line.Format("<line x1=\"20\" y1=\"%d\" x2=\"200\" y2=\"%d\" stroke=\"black\" stroke-width=\"2\" "
                            "marker-%s=\"%s\"/>\n",
                            y, y, nEnd ? "end" : "start", LPCSTR(strRef));
                strLines += line;
                y += 30;
                table += std::to_string(nEnd) + " " + std::to_string(nType) + " " + std::to_string(nSize) + " " +
                         LPCSTR(strId) + "\n";
            }
    CString svg;
    svg.Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"%d\">\n<defs>\n", y);
    svg += strDefs + "</defs>\n" + strLines + "</svg>\n";
    WriteFileBytes(Artifact("svg_markers.svg"), Bytes(LPCSTR(svg), LPCSTR(svg) + svg.GetLength()));
    WriteFileBytes(Artifact("svg_markers.txt"), Bytes(table.begin(), table.end()));
}

TEST(SvgFill, ColourScaledByPercentage)
{
    struct Case
    {
        COLORREF cr;
        int nPercent;
        const char* text;
    } cases[] = {
        {RGB(0, 0, 0), 100, "fill=\"rgb(0,0,0)\" fill-opacity=\"1\" fill-rule=\"evenodd\""},
        {RGB(10, 20, 30), 100, "fill=\"rgb(10,20,30)\" fill-opacity=\"1\" fill-rule=\"evenodd\""},
        {RGB(255, 128, 3), 50, "fill=\"rgb(127,64,1)\" fill-opacity=\"1\" fill-rule=\"evenodd\""},
        {RGB(255, 255, 255), 0, "fill=\"rgb(0,0,0)\" fill-opacity=\"1\" fill-rule=\"evenodd\""},
    };
    CFODrawShape s;
    for (const Case& c : cases)
        EXPECT_EQ(s.SVG_Fill(c.cr, c.nPercent), c.text);
}

TEST(SvgTextHeader, AttributesFromTheFontProperties)
{
    const char* kBlack = "fill=\"rgb(0,0,0)\" fill-opacity=\"1\" fill-rule=\"evenodd\"";
    struct Case
    {
        const char* name;
        const char* face;
        int nSize;
        COLORREF cr;
        int nWeight;
        BOOL bItalic;
        const char* caption;
        std::string expected;
    } cases[] = {
        {"plain", "Arial", 12, 0, 400, FALSE, "Pump",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Arial\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"below bold", "Arial", 12, 0, 699, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Arial\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"bold", "Arial", 12, 0, 700, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Arial\" font-size=\"12.00pt\" font-weight=\"bold\" "
             "text-anchor=\"middle\" xml:space=\"preserve\">"},
        {"bold italic, coloured", "Times New Roman", 9, RGB(200, 10, 0), 900, TRUE, "",
         "<g fill=\"rgb(200,10,0)\" fill-opacity=\"1\" fill-rule=\"evenodd\" stroke=\"none\" "
         "font-family=\"Times New Roman\" font-size=\"9.00pt\" font-weight=\"bold\" font-style=\"Italic\" "
         "text-anchor=\"middle\" xml:space=\"preserve\">"},
        {"Wingdings 3", "Wingdings 3", 12, 0, 400, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Wingdings3\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"Wingdings 2", "Wingdings 2", 12, 0, 400, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Wingdings2\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"other faces keep their blanks", "Wingdings 1", 12, 0, 400, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Wingdings 1\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"escaped face", "A&B<C>", 12, 0, 400, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"A&amp;B&lt;C&gt;\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        {"double-byte caption", "Arial", 12, 0, 400, FALSE, "\xB1\xC3" "ab",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"SimHei\"  font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        // A quote would end the attribute value: it is written as a reference.
        {"quote in the face", "My\"Font", 12, 0, 400, FALSE, "",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"My&quot;Font\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
        // A high byte at an odd index, or as the last byte, is no lead byte.
        {"high byte at an odd index", "Arial", 12, 0, 400, FALSE, "a\xB1",
         std::string("<g ") + kBlack +
             " stroke=\"none\" font-family=\"Arial\" font-size=\"12.00pt\" text-anchor=\"middle\" "
             "xml:space=\"preserve\">"},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        s.SetFaceName(c.face);
        s.SetPointSize(c.nSize);
        s.SetFontColor(c.cr);
        s.SetWeight(c.nWeight);
        s.SetItalic(c.bItalic);
        s.SetObjectCaption(c.caption);
        EXPECT_EQ(std::string(LPCSTR(s.SVG_AddTextHeader())), c.expected) << c.name;
    }
}

TEST(SvgTextHeader, LibraryDefaultsStandForMissingFontValues)
{
    // Without a default style the library's own font defaults answer.
    const BOOL bStyle = gfxData.m_bEnableDefStyle;
    const int nWeight = gfxData.m_nDefaultFontWeight;
    const COLORREF crFont = gfxData.m_crDefaultFontColor;
    gfxData.m_bEnableDefStyle = FALSE;
    gfxData.m_nDefaultFontWeight = 700;
    gfxData.m_crDefaultFontColor = RGB(1, 2, 3);
    CFODrawShape s;
    const CString str = s.SVG_AddTextHeader();
    gfxData.m_bEnableDefStyle = bStyle;
    gfxData.m_nDefaultFontWeight = nWeight;
    gfxData.m_crDefaultFontColor = crFont;
    EXPECT_GE(str.Find("fill=\"rgb(1,2,3)\""), 0) << LPCSTR(str);
    EXPECT_GE(str.Find("font-weight=\"bold\" text-anchor"), 0) << LPCSTR(str);
    CString strSize;
    strSize.Format("font-size=\"%d.00pt\"", gfxData.m_nDefaultFontSize);
    EXPECT_GE(str.Find(strSize), 0) << LPCSTR(str);
    EXPECT_EQ(str.Find('\n'), -1);
}

TEST(SvgImage, ElementOfTheRectangleAndEscapedReference)
{
    struct Case
    {
        const char* ref;
        FOPRect rc;
        const char* text;
    } cases[] = {
        {"a.png", FOPRect(10, 20, 110, 70),
         "\n<image x=\"10\" y=\"20\" width=\"100\" height=\"50\" preserveAspectRatio=\"none meet\" "
         "xlink:href=\"a.png\"> </image>\n"},
        {"img?a=1&b=<2>", FOPRect(-5, -6, 5, 6),
         "\n<image x=\"-5\" y=\"-6\" width=\"10\" height=\"12\" preserveAspectRatio=\"none meet\" "
         "xlink:href=\"img?a=1&amp;b=&lt;2&gt;\"> </image>\n"},
        {"a\"b.png\" onload=\"x", FOPRect(0, 0, 1, 1),
         "\n<image x=\"0\" y=\"0\" width=\"1\" height=\"1\" preserveAspectRatio=\"none meet\" "
         "xlink:href=\"a&quot;b.png&quot; onload=&quot;x\"> </image>\n"},
        // A reversed rectangle gives negative extents, as it stands.
        {"", FOPRect(30, 30, 10, 20),
         "\n<image x=\"30\" y=\"30\" width=\"-20\" height=\"-10\" preserveAspectRatio=\"none meet\" "
         "xlink:href=\"\"> </image>\n"},
    };
    CFODrawShape s;
    for (const Case& c : cases)
        EXPECT_EQ(s.SVG_Image(c.ref, c.rc), c.text) << c.ref;
}

TEST(SvgTextHeader, GroupsAndImagesGoToTheArtifact)
{
    // Text groups as the text writer closes them, and an image element;
    // check_svg_pieces.py parses them and compares with svg_groups.txt.
    struct Group
    {
        const char* face;
        int nSize;
        COLORREF cr;
        int nWeight;
        BOOL bItalic;
        const char* text;
    } groups[] = {
        {"Arial", 12, RGB(0, 0, 0), 400, FALSE, "plain"},
        {"Arial", 20, RGB(200, 0, 0), 700, TRUE, "a<b&c>d \"q\""},
        {"Wingdings 3", 10, RGB(0, 0, 255), 400, FALSE, "w"},
        {"A&B<C>", 14, RGB(0, 128, 0), 800, FALSE, "caf\xE9 \xB5"},
        {"Say \"Hi\"", 11, RGB(0, 0, 0), 400, TRUE, "'quoted'"},
    };
    CString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                  "width=\"300\" height=\"300\">";
    std::string table = "acp|" + std::to_string(::GetACP()) + "\n";
    int y = 30;
    for (const Group& g : groups) {
        CFODrawShape s;
        s.SetFaceName(g.face);
        s.SetPointSize(g.nSize);
        s.SetFontColor(g.cr);
        s.SetWeight(g.nWeight);
        s.SetItalic(g.bItalic);
        CString text;
        text.Format("\n<text x=\"150\" y=\"%d\">%s</text>", y, LPCSTR(s.SVG_HtmlFilter(g.text)));
        svg += "\n" + s.SVG_AddTextHeader() + text + "\n</g>";
        CString line;
        line.Format("%s|%d|%d,%d,%d|%d|%d|", g.face, g.nSize, GetRValue(g.cr), GetGValue(g.cr), GetBValue(g.cr),
                    g.nWeight >= 700, g.bItalic);
        // The text in the code page, as it was given.
        table += std::string(LPCSTR(line)) + g.text + "\n";
        y += 40;
    }
    // A one-pixel picture as data; the rectangle stretches it.
    CFODrawShape s;
    svg += s.SVG_Image("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC",
                       FOPRect(20, 200, 120, 260));
    svg += "</svg>\n";
    WriteFileBytes(Artifact("svg_groups.svg"), Bytes(LPCSTR(svg), LPCSTR(svg) + svg.GetLength()));
    table += "image|20|200|100|60\n";
    WriteFileBytes(Artifact("svg_groups.txt"), Bytes(table.begin(), table.end()));
}

TEST(SvgFilters, HtmlFilterEscapesInOrder)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<b&c>d", "a&lt;b&amp;c&gt;d"}, {"", ""}, {"&amp;", "&amp;amp;"}, {"\"q\" 'p'", "\"q\" 'p'"},
        {"<<>>", "&lt;&lt;&gt;&gt;"},     {"plain", "plain"},
    };
    CFODrawShape s;
    for (const Case& c : cases) {
        EXPECT_EQ(s.SVG_HtmlFilter(c.in), c.out) << c.in;
        EXPECT_EQ(CFODrawHelper::SVG_HtmlFilter(c.in), c.out) << c.in;
    }
}

TEST(SvgFilters, HtmlFilterWritesUtf8OfTheAnsiText)
{
    // Every byte of the code page's upper half that stands for a character
    // comes back through UTF-8 unchanged.
    CFODrawShape s;
    std::string ansi;
    for (int ch = 0xA0; ch <= 0xFF; ch++)
        if (::IsDBCSLeadByte(BYTE(ch)) == FALSE)
            ansi += char(ch);
    const CString utf8 = s.SVG_HtmlFilter(ansi.c_str());
    ASSERT_FALSE(utf8.IsEmpty());
    for (int i = 0; i < utf8.GetLength(); i++)
        EXPECT_EQ(BYTE(utf8[i]) < 0x80, false) << i;   // no ASCII crept in
    char* back = nullptr;
    const int n = CFODrawHelper::UTF8ToString(utf8, back, -1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back, size_t(n)), ansi);
    delete[] back;
    if (::GetACP() == 1252) {
        EXPECT_EQ(s.SVG_HtmlFilter("caf\xE9 & bar"), "caf\xC3\xA9 &amp; bar");
    }
}

TEST(SvgFilters, NameFilterTurnsSeparatorsIntoDots)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"a_b c/d", "a.b.c.d"}, {"x\\y", "x.y"}, {"", ""}, {"plain.name", "plain.name"}, {"__ //", "....."},
    };
    CFODrawShape s;
    for (const Case& c : cases)
        EXPECT_EQ(s.SVG_NameStrFilter(c.in), c.out) << c.in;
}

TEST(ArrowCutLength, PlainFormsMoveTheEndsInward)
{
    enum Which { Start, End };
    struct Case
    {
        const char* name;
        std::vector<POINT> outline;
        Which which;
        POINT pt;
        int nLength;
        POINT expected;
    } cases[] = {
        {"start of a horizontal line", {{0, 0}, {100, 0}}, Start, {0, 0}, 10, {10, 0}},
        {"end of a horizontal line", {{0, 0}, {100, 0}}, End, {100, 0}, 10, {90, 0}},
        {"3-4-5 segment", {{0, 0}, {3, 4}}, Start, {0, 0}, 5, {3, 4}},
        {"diagonal rounds half away from zero", {{0, 0}, {10, 10}}, Start, {0, 0}, 5, {4, 4}},
        {"negative direction rounds away from zero", {{0, 0}, {-10, -10}}, Start, {0, 0}, 5, {-4, -4}},
        {"length 0 leaves the point", {{0, 0}, {100, 0}}, Start, {0, 0}, 0, {0, 0}},
        {"negative length moves outward", {{0, 0}, {100, 0}}, Start, {0, 0}, -10, {-10, 0}},
        {"end uses the last segment", {{0, 0}, {50, 0}, {50, 100}}, End, {50, 100}, 10, {50, 90}},
        {"start uses the first segment", {{0, 0}, {0, 40}, {50, 100}}, Start, {0, 0}, 10, {0, 10}},
        {"the given point moves, not the outline's", {{0, 0}, {100, 0}}, Start, {7, 7}, 10, {17, 7}},
        {"coincident points leave the point", {{5, 5}, {5, 5}}, Start, {5, 5}, 10, {5, 5}},
        {"one point leaves the point", {{5, 5}}, End, {5, 5}, 10, {5, 5}},
        {"no point leaves the point", {}, Start, {1, 2}, 10, {1, 2}},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        std::vector<POINT> v(c.outline);
        s.SetPoints(v.empty() ? nullptr : v.data(), int(v.size()));
        FOPPoint pt(c.pt);
        if (c.which == Start)
            s.GetStartArrowCutLength(pt, c.nLength);
        else
            s.GetEndArrowCutLength(pt, c.nLength);
        EXPECT_EQ(pt.x, c.expected.x) << c.name;
        EXPECT_EQ(pt.y, c.expected.y) << c.name;
    }
}

TEST(ArrowCutLength, OutlineOnTheCanvasCounts)
{
    // The direction is that of the canvas points, after the shape's matrix.
    CFODrawShape s;
    SetOutline(s, {{0, 0}, {100, 0}});
    CFOMatrix m;
    m.Rotate(900);
    s.ApplyAbsMatrixData(m);
    const CPoint a = s.GetPointAt(0), b = s.GetPointAt(1);
    ASSERT_EQ(a.x, b.x);   // the line now runs along y
    FOPPoint pt(a);
    s.GetStartArrowCutLength(pt, 10);
    EXPECT_EQ(pt.x, a.x);
    EXPECT_EQ(pt.y, a.y + (b.y > a.y ? 10 : -10));
}

TEST(ArrowCutLength, DimFormsMoveTowardTheOtherPoint)
{
    struct Case
    {
        POINT pt;
        POINT other;
        int nLength;
        POINT expected;
    } cases[] = {
        {{0, 0}, {10, 10}, 5, {4, 4}},     {{100, 0}, {0, 0}, 10, {90, 0}}, {{0, 0}, {3, 4}, 5, {3, 4}},
        {{0, 0}, {0, -50}, 20, {0, -20}}, {{0, 0}, {0, 0}, 10, {0, 0}},    {{0, 0}, {100, 0}, 0, {0, 0}},
        {{0, 0}, {100, 0}, -5, {-5, 0}},
    };
    CFODrawShape s;   // the Dim forms use no outline
    for (const Case& c : cases) {
        FOPPoint start(c.pt), end(c.pt);
        s.FOPDimGetStartArrowCutLength(start, CPoint(c.other), c.nLength);
        s.FOPDimGetEndArrowCutLength(end, CPoint(c.other), c.nLength);
        EXPECT_EQ(start.x, c.expected.x);
        EXPECT_EQ(start.y, c.expected.y);
        EXPECT_EQ(end.x, c.expected.x);
        EXPECT_EQ(end.y, c.expected.y);
    }
}
