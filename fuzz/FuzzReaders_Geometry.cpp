// Readers of the geometry kernel: the archived records of its classes,
// SVG path and point text, and whole text files. Classes whose archive
// form is still empty (bridges, vectors, areas, watchers, segments,
// complex and spline geometry) read nothing and are not listed.

#include "fuzz/FuzzSupport.h"

#include "geometry/CFOLineBridge.h"
#include "geometry/CFOLineConnect.h"
#include "geometry/CFOMatrix.h"
#include "geometry/CFOOrthogonalLineConnect.h"
#include "geometry/CFOPTextFile.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPathPoint.h"
#include "render/CFODrawHelper.h"

#include <memory>

namespace {

// ---- curve polygons

std::vector<FOPSimplePolygon> SamplePolygons()
{
    POINT curve[] = {{0, 0}, {10, 30}, {40, 30}, {50, 0}, {60, -20}, {80, -20}, {90, 0}};
    unsigned char flags[] = {FOP_POLY_NORMAL, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_SMOOTH,
                             FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL};
    POINT line[] = {{-5, -5}, {100, 3}, {7, 200}};
    std::vector<FOPSimplePolygon> out;
    out.push_back(FOPSimplePolygon(curve, flags, 7, TRUE));
    out.push_back(FOPSimplePolygon(line, 3, FALSE, FALSE));
    out.push_back(FOPSimplePolygon(FOPRect(0, 0, 300, 200), 20, 10));
    out.push_back(FOPSimplePolygon(FOPPoint(50, 50), 40, 25, 0, 2700, TRUE));
    out.push_back(FOPSimplePolygon());
    return out;
}

FOPSimpleCompositePolygon SampleComposite(size_t n)
{
    FOPSimpleCompositePolygon c;
    std::vector<FOPSimplePolygon> polys = SamplePolygons();
    for (size_t i = 0; i < n && i < polys.size(); ++i)
        c.Insert(polys[i], 0xFFFF);
    return c;
}

void SimplePolygonSeeds(std::vector<FuzzBytes>& out)
{
    for (FOPSimplePolygon& p : SamplePolygons())
        out.push_back(StoredBytes(p));
}

void SimplePolygonFlagSeeds(std::vector<FuzzBytes>& out)
{
    for (FOPSimplePolygon& p : SamplePolygons())
        out.push_back(ArchiveBytes([&](CArchive& ar) { p.Serialize2(ar); }));
}

FuzzOutcome SimplePolygonFlagRun(const FuzzBytes& input)
{
    FOPSimplePolygon p;
    return LoadArchive(input, [&](CArchive& ar) { p.Serialize2(ar); });
}

void SimplePolygonDataSeeds(std::vector<FuzzBytes>& out)
{
    for (FOPSimplePolygon& p : SamplePolygons())
        out.push_back(ArchiveBytes([&](CArchive& ar) { ar << &p; }));
}

FuzzOutcome SimplePolygonObjectRun(const FuzzBytes& input)
{
    std::unique_ptr<FOPSimplePolygon> p;
    return LoadArchive(input, [&](CArchive& ar) {
        FOPSimplePolygon* raw = nullptr;
        ar >> raw;
        p.reset(raw);
    });
}

void CompositeSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t n : {0, 1, 3, 5})
    {
        FOPSimpleCompositePolygon c = SampleComposite(n);
        out.push_back(StoredBytes(c));
    }
}

void CompositeFlagSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t n : {0, 2, 5})
    {
        FOPSimpleCompositePolygon c = SampleComposite(n);
        out.push_back(ArchiveBytes([&](CArchive& ar) { c.Serialize2(ar); }));
    }
}

FuzzOutcome CompositeFlagRun(const FuzzBytes& input)
{
    FOPSimpleCompositePolygon c;
    return LoadArchive(input, [&](CArchive& ar) { c.Serialize2(ar); });
}

void PolygonSeeds(std::vector<FuzzBytes>& out)
{
    FOPPolygon polys[] = {FOPPolygon(FOPRect(0, 0, 10, 10)), FOPPolygon(FOPPoint(5, 5), 30, 20, 0),
                          FOPPolygon(FOPPoint(0, 0), FOPPoint(10, 40), FOPPoint(50, 0), FOPPoint(40, 40), 8),
                          FOPPolygon()};
    for (FOPPolygon& p : polys)
        out.push_back(StoredBytes(p));
}

void PolyPolygonSeeds(std::vector<FuzzBytes>& out)
{
    FOPPolyPolygon pp;
    out.push_back(StoredBytes(pp));
    pp.Insert(FOPPolygon(FOPRect(0, 0, 10, 10)));
    out.push_back(StoredBytes(pp));
    pp.Insert(FOPPolygon(FOPPoint(5, 5), 30, 20, 0));
    pp.Insert(FOPPolygon(FOPRect(-4, -4, 4, 4), 2, 2));
    out.push_back(StoredBytes(pp));
}

// ---- lines and connections

void LineSeeds(std::vector<FuzzBytes>& out)
{
    FOPLine lines[] = {FOPLine(), FOPLine(FOPPoint(1, 2), FOPPoint(300, -40)), FOPLine(FOPPoint(0, 0), 45.0, 100.0)};
    for (FOPLine& l : lines)
        out.push_back(StoredBytes(l));
}

template <class Connect> void ConnectSeeds(std::vector<FuzzBytes>& out)
{
    Connect plain(FOPPoint(0, 0), FOPPoint(100, 0), 2);
    out.push_back(StoredBytes(plain));
    Connect bridged(FOPPoint(5, 5), FOPPoint(5, 500), 7);
    bridged.AddBridge(new CFOLineBridge(nullptr, 3.5f));
    bridged.AddBridge(new CFOLineBridge(nullptr, 250.0f));
    out.push_back(StoredBytes(bridged));
}

void MatrixSeeds(std::vector<FuzzBytes>& out)
{
    CFOMatrix identity, m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    out.push_back(StoredBytes(identity));
    out.push_back(StoredBytes(m));
}

// ---- path points and sub-paths

void PathPointSeeds(std::vector<FuzzBytes>& out)
{
    FOPathPoint plain(CPoint(3, 4), 1), controlled(CPoint(-30, 400), 7);
    controlled.SetControlPoint1(CPoint(5, 6));
    out.push_back(StoredBytes(plain));
    out.push_back(StoredBytes(controlled));
}

void SubPathSeeds(std::vector<FuzzBytes>& out)
{
    CFOSubPath empty, path;
    out.push_back(StoredBytes(empty));
    for (int i = 0; i < 4; ++i)
        path.Insert(new FOPathPoint(CPoint(i * 10, i * i), unsigned(i)));
    out.push_back(StoredBytes(path));
}

// ---- SVG text

FuzzBytes TextBytes(const CString& s) { return FuzzBytes((LPCSTR)s, (LPCSTR)s + s.GetLength()); }

void SvgPathSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t n : {1, 3, 5})
        for (int open : {0, 1})
            out.push_back(TextBytes(SampleComposite(n).GetPathString(open)));
    out.push_back(TextBytes(CFODrawHelper::SVG_Arc2SvgPath(0, 0, 100, 50, 30, 250, false)));
    out.push_back(TextBytes(CFODrawHelper::SVG_Arc2SvgPath(10, 10, 40, 40, 0, 90, true)));
}

FuzzOutcome SvgPathRun(const FuzzBytes& input)
{
    const CString text(std::string(input.begin(), input.end()).c_str());
    FOPSimplePolygon a, b;
    const BOOL ok = a.ParsePathSvg(text, false);
    return Took(b.ParsePathSvg(text, true) && ok);
}

void SvgPointSeeds(std::vector<FuzzBytes>& out)
{
    POINT pts[] = {{0, 0}, {-10, 25}, {300, 4000}, {7, 7}};
    for (int n : {1, 2, 4})
    {
        CString element;
        CFODrawHelper::SVG_Poly(element, pts, n, RGB(0, 0, 0), RGB(255, 0, 0), 1, 0);
        // The point list of the element.
        const int at = element.Find("points=\"");
        if (at < 0)
            continue;
        const int from = at + 8, to = element.Find('"', from);
        out.push_back(TextBytes(element.Mid(from, to - from)));
    }
    out.push_back(TextBytes("1.5,2.5 -3e2,4 5 6"));
}

FuzzOutcome SvgPointRun(const FuzzBytes& input)
{
    const CString text(std::string(input.begin(), input.end()).c_str());
    FOPSimplePolygon a, b;
    const BOOL ok = a.ParsePolygonSvg(text, TRUE);
    return Took(b.ParsePolygonSvg(text, FALSE) && ok);
}

// ---- whole text files

void TextFileSeeds(std::vector<FuzzBytes>& out)
{
    CFOPTextFile file;
    CStringArray lines;
    lines.Add("first line");
    lines.Add(CString('x', 2000));
    lines.Add("");
    CString path = FuzzInputFile(FuzzBytes(), ".txt").c_str();
    if (file.WriteTextFile(path, lines))
        out.push_back(FuzzReadFile((LPCSTR)path));
    if (file.WriteTextFile(path, CString("one\r\ntwo\nthree")))
    {
        const FuzzBytes ansi = FuzzReadFile((LPCSTR)path);
        out.push_back(ansi);
        // The same text as UTF-16 with its byte-order mark.
        const std::string text(ansi.begin(), ansi.end());
        std::vector<wchar_t> wide(text.size() + 1);
        int chars = int(wide.size());
        FOPAnsiToWide(text.c_str(), wide.data(), &chars, -1);
        FuzzBytes utf16 = {0xFF, 0xFE};
        for (int i = 0; i < chars; ++i)
        {
            utf16.push_back((unsigned char)(wide[i] & 0xFF));
            utf16.push_back((unsigned char)(wide[i] >> 8));
        }
        out.push_back(utf16);
    }
}

FuzzOutcome TextFileRun(const FuzzBytes& input)
{
    CFOPTextFile file;
    CString path = FuzzInputFile(input, ".txt").c_str();
    CString text;
    CStringArray lines;
    const BOOL whole = file.ReadTextFile(path, text);
    return Took(file.ReadTextFile(path, lines) && whole);
}

const FuzzReader kReaders[] = {
    {"simple_polygon", SimplePolygonSeeds, LoadSerial<FOPSimplePolygon>, nullptr},
    {"simple_polygon_flags", SimplePolygonFlagSeeds, SimplePolygonFlagRun, nullptr},
    {"simple_polygon_object", SimplePolygonDataSeeds, SimplePolygonObjectRun, nullptr},
    {"composite_polygon", CompositeSeeds, LoadSerial<FOPSimpleCompositePolygon>, nullptr},
    {"composite_polygon_flags", CompositeFlagSeeds, CompositeFlagRun, nullptr},
    {"polygon", PolygonSeeds, LoadSerial<FOPPolygon>, nullptr},
    {"poly_polygon", PolyPolygonSeeds, LoadSerial<FOPPolyPolygon>, nullptr},
    {"line", LineSeeds, LoadSerial<FOPLine>, nullptr},
    {"line_connect", ConnectSeeds<CFOLineConnect>, LoadSerial<CFOLineConnect>, nullptr},
    {"orthogonal_line_connect", ConnectSeeds<CFOOrthogonalLineConnect>, LoadSerial<CFOOrthogonalLineConnect>,
     nullptr},
    {"matrix", MatrixSeeds, LoadSerial<CFOMatrix>, nullptr},
    {"path_point", PathPointSeeds, LoadSerial<FOPathPoint>, nullptr},
    {"sub_path", SubPathSeeds, LoadSerial<CFOSubPath>, nullptr},
    {"svg_path", SvgPathSeeds, SvgPathRun, "M|m|L|l|H|h|V|v|C|c|S|s|Q|q|T|t|A|a|Z|z| |,|-|.|e|1e308|-0|99999999999"},
    {"svg_points", SvgPointSeeds, SvgPointRun, " |,|-|.|e|E+|1e308|nan|99999999999"},
    {"text_file", TextFileSeeds, TextFileRun, "\r\n|\n|\r|\xff\xfe|\xfe\xff|\xef\xbb\xbf"},
};

} // namespace

FuzzReaderTable GeometryFuzzReaders() { return {kReaders, sizeof kReaders / sizeof kReaders[0]}; }
