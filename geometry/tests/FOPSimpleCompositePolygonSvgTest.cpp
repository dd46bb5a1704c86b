// SVG path text of composite curve polygons, written into minimal SVG files
// under artifacts/ for the outside check (check_composite_svg.py): each
// file comp_<name>.svg comes with comp_<name>.txt, the members' points and
// flags, from which the check derives the geometry it expects.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/CString.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/tests/CurvePolygonDump.h"

namespace {

void WriteArtifact(const std::string& name, const FOPSimpleCompositePolygon& comp, int open)
{
    ::CreateDirectoryA("artifacts", nullptr);
    const FOPRect b = comp.GetBoundRect();
    const CString d = comp.GetPathString(open);

    const std::string base = "artifacts/comp_" + name;
    FILE* svg = std::fopen((base + ".svg").c_str(), "wb");
    ASSERT_NE(svg, nullptr);
    std::fprintf(svg,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" "
                 "viewBox=\"%ld %ld %ld %ld\">\n<path d=\"%s\" fill=\"none\" stroke=\"black\" "
                 "stroke-width=\"%ld\"/>\n</svg>\n",
                 b.left - 10, b.top - 10, b.right - b.left + 20, b.bottom - b.top + 20, (LPCTSTR)d,
                 (b.right - b.left + b.bottom - b.top) / 100 + 1);
    std::fclose(svg);

    // First line: open flag; then one line per member, "x,y:f" per point.
    FILE* txt = std::fopen((base + ".txt").c_str(), "wb");
    ASSERT_NE(txt, nullptr);
    std::fprintf(txt, "%d\n", open);
    for (int i = 0; i < comp.Count(); ++i)
        std::fprintf(txt, "%s\n", DumpCurve(comp.GetObjectA(i)).c_str());
    std::fclose(txt);
}

} // namespace

TEST(FOPSimpleCompositePolygonSvg, WritesPathDataForTheOutsideCheck)
{
    FOPSimpleCompositePolygon lines;
    lines.Insert(ParseCurve("0,0:0 10,0:0 10,10:0"), 65535);
    lines.Insert(ParseCurve("20,20:0 30,30:0"), 65535);
    WriteArtifact("lines_closed", lines, 0);
    WriteArtifact("lines_open", lines, 1);

    FOPSimpleCompositePolygon figures;
    figures.AddEllipse(FOPRect(0, 0, 400, 200));
    figures.AddRoundRect(FOPRect(-300, -250, -20, -40), 40, 30);
    figures.AddPie(FOPPoint(600, 100), 150, 90, 300, 2400);
    figures.AddArc(CRect(700, -200, 1000, 0), 900, 3000);
    const FOPPoint chain[8] = {{0, 500}, {100, 400}, {200, 600}, {300, 500},
                               {400, 400}, {500, 600}, {600, 500}, {700, 700}};
    figures.AddBeziers(chain, 8);
    // A short last member leaves a trailing separator.
    figures.AddLines(chain, 1);
    WriteArtifact("figures", figures, 0);

    FOPSimpleCompositePolygon path;
    path.MoveTo(FOPPoint(-100000, 50000));
    path.LineTo(FOPPoint(100000, 50000));
    path.BezierTo(FOPPoint(120000, 0), FOPPoint(80000, -60000), FOPPoint(0, -50000));
    path.QuadTo(FOPPoint(-80000, -40000), FOPPoint(-100000, 0));
    path.CloseSubPath();
    path.MoveTo(FOPPoint(-20000, -10000));
    path.ArcTo(FOPPoint(0, 0), FOPPoint(20000, 10000));
    path.LineTo(FOPPoint(0, 20000));
    WriteArtifact("path_built", path, 0);

    // Control flags too near the end of a member are written as lines.
    FOPSimpleCompositePolygon late;
    late.Insert(ParseCurve("0,0:0 10,5:0 20,0:2 30,10:0"), 65535);
    late.Insert(ParseCurve("0,20:1 10,30:2 20,30:2 30,20:1 40,10:2"), 65535);
    WriteArtifact("late_controls", late, 1);

    EXPECT_STREQ((LPCTSTR)late.GetPathString(1), "M 0 0 L 10 5 20 0 30 10 M 0 20 C 10 30 20 30 30 20 L 40 10");
}
