// The outline as polygons, conversion into a path shape that shares the
// source's property objects, thinning of nearly straight points, and the
// readers of polygon text (files and resources) and point-list files.
#include <gtest/gtest.h>

#include "DrawShapeTestSupport.h"
#include "ShapeTestSupport.h"
#include "framework/CDC.h"
#include "framework/Framework.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPathShape.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef std::vector<CPoint> Pts;

void SetOutline(CFODrawShape& s, const Pts& pts)
{
    std::vector<POINT> v(pts.begin(), pts.end());
    s.SetPoints(v.empty() ? nullptr : v.data(), int(v.size()));
}

Pts Outline(const CFODrawShape& s)
{
    Pts pts;
    for (int i = 0; i < s.GetPointCount(); i++)
        pts.push_back(s.GetPointAt(i));
    return pts;
}

Pts PolyPoints(const FOPSimplePolygon& poly)
{
    Pts pts;
    for (int i = 0; i < poly.GetPointCount(); i++)
        pts.push_back(CPoint(poly[i].x, poly[i].y));
    return pts;
}

std::string Show(const Pts& pts)
{
    std::string s;
    char buf[32];
    for (const CPoint& p : pts) {
        std::snprintf(buf, sizeof buf, "(%ld,%ld)", (long)p.x, (long)p.y);
        s += buf;
    }
    return s;
}

std::string TextFile(const char* name, const std::string& text)
{
    const std::string path = Artifact(name);
    WriteFileBytes(path, Bytes(text.begin(), text.end()));
    return path;
}

// A screen-compatible memory DC, as the conversion gets from the canvas.
class ScreenDC
{
public:
    ScreenDC() { m_dc.Attach(::CreateCompatibleDC(nullptr)); }
    ~ScreenDC() { m_dc.DeleteDC(); }
    CDC* operator->() { return &m_dc; }
    CDC* Get() { return &m_dc; }

private:
    CDC m_dc;
};

struct PathHolder
{
    std::unique_ptr<CFODrawShape> p;
    CFOPathShape* Path() const { return dynamic_cast<CFOPathShape*>(p.get()); }
};

} // namespace

TEST(ShapeClosedState, ByPointCountAndClosedness)
{
    struct Case
    {
        Pts pts;
        bool bOpen;
        UINT nState;
    } cases[] = {
        {{}, false, 0},
        {{{0, 0}, {10, 0}}, false, 0},
        {{{0, 0}, {10, 0}, {10, 10}}, false, 2},
        {{{0, 0}, {10, 0}, {10, 10}}, true, 1},
        {{{0, 0}, {10, 0}}, true, 0},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false, 2},
    };
    for (const Case& c : cases) {
        CountedShape closed;
        OpenShape open;
        CFODrawShape& s = c.bOpen ? static_cast<CFODrawShape&>(open) : closed;
        SetOutline(s, c.pts);
        EXPECT_EQ(s.GetClosedState(), c.nState) << Show(c.pts) << (c.bOpen ? " open" : " closed");
    }
    EXPECT_TRUE(CFODrawShape().IsShapeClosed());
    EXPECT_FALSE(CFOPathShape().IsShapeClosed());
}

TEST(ShapeOutlinePolygon, AlwaysClosedOrTheSnapRectangle)
{
    struct Case
    {
        Pts pts;
        Pts expected;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {{{5, 5}, {-5, 7}}, {{5, 5}, {-5, 7}, {5, 5}}},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        SetOutline(s, c.pts);
        FOPSimpleCompositePolygon poly;
        poly.Insert(FOPSimplePolygon(FOPRect(0, 0, 1, 1), 0, 0), FOP_CONTAINER_APPEND);   // replaced
        s.GetPathSimplePolygon(poly);
        ASSERT_EQ(poly.Count(), 1);
        EXPECT_EQ(Show(PolyPoints(poly[0])), Show(c.expected));
        EXPECT_FALSE(poly[0].CheckStyle());   // plain points, no curves
        const FOPSimpleCompositePolygon again = s.GetSimpleCompositePoly();
        ASSERT_EQ(again.Count(), 1);
        EXPECT_EQ(Show(PolyPoints(again[0])), Show(c.expected));
    }

    // Below two points: the five corners of the snap rectangle.
    for (int n : {0, 1}) {
        CFODrawShape s;
        s.Create(FOPRect(10, 20, 110, 70));
        if (n == 1)
            SetOutline(s, {{30, 40}});
        const FOPRect rc = s.GetSnapRect();
        const FOPSimpleCompositePolygon poly = s.GetSimpleCompositePoly();
        ASSERT_EQ(poly.Count(), 1);
        EXPECT_EQ(Show(PolyPoints(poly[0])), Show({{rc.left, rc.top},
                                                   {rc.right, rc.top},
                                                   {rc.right, rc.bottom},
                                                   {rc.left, rc.bottom},
                                                   {rc.left, rc.top}}))
            << n;
    }
}

TEST(ShapeOutlinePolygon, ConvertToPolygonTakesTheCanvasPoints)
{
    CFODrawShape s;
    EXPECT_EQ(s.ConvertToPolygon().GetSize(), 0);
    SetOutline(s, {{0, 0}, {100, 0}, {100, 50}});
    CFOMatrix m;
    m.Move(10, 20);
    s.ApplyAbsMatrixData(m);
    const FOPPolygon poly = s.ConvertToPolygon();
    ASSERT_EQ(poly.GetSize(), 3);
    EXPECT_EQ(poly.GetConstFlagAry(), nullptr);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(poly[i].x, s.GetPointAt(i).x);
        EXPECT_EQ(poly[i].y, s.GetPointAt(i).y);
    }
    EXPECT_EQ(poly[2].x, 110);
    EXPECT_EQ(poly[2].y, 70);
}

TEST(PathConversion, KindsAndOutlinesByClosedCurveAndDC)
{
    const Pts triangle = {{0, 0}, {90, 0}, {90, 90}};
    struct Case
    {
        const char* name;
        BOOL bClosed;
        BOOL bCurve;
        bool bDC;
        int nKind;
        Pts expected;
    } cases[] = {
        {"closed, flattened", TRUE, FALSE, true, 2, {{0, 0}, {90, 0}, {90, 90}, {0, 0}}},
        {"closed, no DC", TRUE, FALSE, false, 5, {{0, 0}, {90, 0}, {90, 90}, {0, 0}}},
        {"open, flattened", FALSE, FALSE, true, 3, {{0, 0}, {90, 0}, {90, 90}}},
        {"open, no DC", FALSE, FALSE, false, 4, {{0, 0}, {90, 0}, {90, 90}}},
        {"open, curves", FALSE, TRUE, true, 4, {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {90, 30}, {90, 60}, {90, 90}}},
        {"closed, curves",
         TRUE,
         TRUE,
         false,
         5,
         {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {90, 30}, {90, 60}, {90, 90}, {60, 60}, {30, 30}, {0, 0}}},
    };
    ScreenDC dc;
    for (const Case& c : cases) {
        CFODrawShape s;
        FOPSimpleCompositePolygon poly;
        std::vector<FOPPoint> v(triangle.begin(), triangle.end());
        poly.Insert(FOPSimplePolygon(FOPPolygon(int(v.size()), v.data(), nullptr)), FOP_CONTAINER_APPEND);
        PathHolder h{std::unique_ptr<CFODrawShape>(
            s.ConvertToPathShape(c.bDC ? dc.Get() : nullptr, poly, c.bClosed, c.bCurve))};
        ASSERT_NE(h.Path(), nullptr) << c.name;
        EXPECT_EQ(int(h.Path()->GetShapeKind()), c.nKind) << c.name;
        EXPECT_EQ(h.Path()->GetType(), 83u) << c.name;
        EXPECT_EQ(h.Path()->GetModel(), nullptr);
        const FOPSimpleCompositePolygon& out = h.Path()->GetCompositePoly();
        ASSERT_EQ(out.Count(), 1) << c.name;
        EXPECT_EQ(Show(PolyPoints(out[0])), Show(c.expected)) << c.name;
        // The path's outline points are the polygon's points.
        EXPECT_EQ(Show(Outline(*h.p)), Show(c.expected)) << c.name;
        const FOPSimplePolygon& sub = out[0];
        for (int i = 0; i < sub.GetPointCount(); i++) {
            // Curves: two control points between each pair of corners.
            const bool bControl = c.bCurve && i % 3 != 0;
            EXPECT_EQ(sub.IsFlagSupport() && sub.IsControl(i), bControl) << c.name << " " << i;
        }
        // The caller's polygon stays as it was.
        EXPECT_EQ(poly[0].GetPointCount(), 3);
    }
}

TEST(PathConversion, CurvesAreFlattenedOnlyWithADC)
{
    FOPSimplePolygon curve;
    curve.MoveFirstTo(FOPPoint(0, 0));
    curve.BezierTo(FOPPoint(0, 100), FOPPoint(100, 100), FOPPoint(100, 0));
    const FOPSimpleCompositePolygon poly(curve);
    ScreenDC dc;
    CFODrawShape s;

    PathHolder flat{std::unique_ptr<CFODrawShape>(s.ConvertToPathShape(dc.Get(), poly, FALSE, FALSE))};
    const FOPSimplePolygon& f = flat.Path()->GetCompositePoly()[0];
    EXPECT_EQ(int(flat.Path()->GetShapeKind()), 3);
    EXPECT_GT(f.GetPointCount(), 4);
    EXPECT_FALSE(f.CheckStyle());
    EXPECT_EQ(f[0], FOPPoint(0, 0));
    EXPECT_EQ(f[f.GetPointCount() - 1], FOPPoint(100, 0));
    for (int i = 1; i + 1 < f.GetPointCount(); i++)
        EXPECT_GT(f[i].y, 0) << i;   // on the curve, not on its chord

    PathHolder kept{std::unique_ptr<CFODrawShape>(s.ConvertToPathShape(nullptr, poly, FALSE, FALSE))};
    const FOPSimplePolygon& k = kept.Path()->GetCompositePoly()[0];
    EXPECT_EQ(int(kept.Path()->GetShapeKind()), 4);
    EXPECT_EQ(Show(PolyPoints(k)), Show({{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
    EXPECT_TRUE(k.IsControl(1) && k.IsControl(2));

    // Closing appends the first point to every sub-polygon that needs it.
    FOPSimpleCompositePolygon two(curve);
    two.Insert(FOPSimplePolygon(FOPRect(0, 0, 10, 10), 0, 0), FOP_CONTAINER_APPEND);
    two.Insert(FOPSimplePolygon(), FOP_CONTAINER_APPEND);
    PathHolder closed{std::unique_ptr<CFODrawShape>(s.ConvertToPathShape(nullptr, two, TRUE, FALSE))};
    const FOPSimpleCompositePolygon& c = closed.Path()->GetCompositePoly();
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c[0].GetPointCount(), 5);
    EXPECT_EQ(c[0][4], FOPPoint(0, 0));
    EXPECT_EQ(c[1].GetPointCount(), 5);   // already closed
    EXPECT_EQ(c[2].GetPointCount(), 0);
    EXPECT_EQ(closed.p->GetPointCount(), 10);
}

TEST(PathConversion, PropertiesAreSharedWithFourCorrections)
{
    CountedShape src;
    SetOutline(src, {{0, 0}, {100, 0}, {100, 100}});
    src.SetBkColor(RGB(0, 0, 0));
    src.SetNullPen(TRUE);
    src.SetLineWidth(0);
    src.SetRotateProtect(TRUE);
    src.SetFaceName("Courier New");
    src.SetStartArrowType(3);
    src.SetEndArrowType(5);
    src.SetMainObj(TRUE);
    const int nProps = src.GetPropCount();
    ASSERT_GT(nProps, 0);
    std::vector<CFOBaseProperties*> before;
    std::vector<DWORD> counts;
    for (int i = 0; i < nProps; i++) {
        before.push_back(static_cast<CFOBaseProperties*>(src.GetPropList()->GetAt(i)));
        counts.push_back(before.back()->GetRefCount());
    }

    {
        PathHolder h{std::unique_ptr<CFODrawShape>(src.DoConvertToPathObj(nullptr, FALSE))};
        CFOPathShape* path = h.Path();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->GetBkColor(), COLORREF(0xFFFFFF));
        EXPECT_FALSE(path->IsNullPen());
        EXPECT_EQ(path->GetLineWidth(), 1);
        EXPECT_FALSE(path->IsRotateProtect());
        EXPECT_EQ(path->GetFaceName(), "Courier New");
        EXPECT_TRUE(path->IsMainObj());
        EXPECT_EQ(path->GetBuiltStartArrow(), 3);
        EXPECT_EQ(path->GetBuiltEndArrow(), 5);
        EXPECT_EQ(path->GetType(), 83u);

        // The source is untouched.
        EXPECT_EQ(src.GetBkColor(), COLORREF(0));
        EXPECT_TRUE(src.IsNullPen());
        EXPECT_EQ(src.GetLineWidth(), 0);
        EXPECT_TRUE(src.IsRotateProtect());
        EXPECT_EQ(Show(Outline(src)), Show({{0, 0}, {100, 0}, {100, 100}}));

        // Untouched property objects are the source's own objects.
        CFOBaseProperties* pFont = src.GetProperty(1504);
        ASSERT_NE(pFont, nullptr);
        EXPECT_EQ(path->GetProperty(1504), pFont);
        ASSERT_NE(src.GetProperty(1712), nullptr);
        EXPECT_NE(path->GetProperty(1712), src.GetProperty(1712));   // corrected: a copy
        for (int i = 0; i < nProps; i++) {
            if (path->GetPropList()->Find(before[size_t(i)])) {
                EXPECT_EQ(before[size_t(i)]->GetRefCount(), counts[size_t(i)] + 1) << i;
            }
        }
    }
    // The path let go of what it shared.
    for (int i = 0; i < nProps; i++)
        EXPECT_EQ(before[size_t(i)]->GetRefCount(), counts[size_t(i)]) << i;
    EXPECT_EQ(src.GetBkColor(), COLORREF(0));
}

TEST(PathConversion, NoCorrectionWhereNoneIsNeeded)
{
    CountedShape src;
    SetOutline(src, {{0, 0}, {100, 0}, {100, 100}});
    src.SetBkColor(RGB(10, 20, 30));
    src.SetLineWidth(3);
    src.SetNullPen(FALSE);
    PathHolder h{std::unique_ptr<CFODrawShape>(src.DoConvertToPathObj(nullptr, FALSE))};
    CFOPathShape* path = h.Path();
    EXPECT_EQ(path->GetBkColor(), RGB(10, 20, 30));
    EXPECT_EQ(path->GetLineWidth(), 3);
    ASSERT_NE(src.GetProperty(1712), nullptr);
    ASSERT_NE(src.GetProperty(1701), nullptr);
    EXPECT_EQ(path->GetProperty(1712), src.GetProperty(1712));
    EXPECT_EQ(path->GetProperty(1701), src.GetProperty(1701));
    EXPECT_EQ(path->GetPropCount(), src.GetPropCount());
    EXPECT_EQ(path->IsMainObj(), src.IsMainObj());
}

TEST(PathConversion, DoConvertFollowsTheShapesClosedness)
{
    struct Case
    {
        bool bOpen;
        BOOL bCurve;
        int nKind;
        int nPoints;
    } cases[] = {{false, FALSE, 5, 4}, {true, FALSE, 4, 4}, {false, TRUE, 5, 10}, {true, TRUE, 4, 10}};
    for (const Case& c : cases) {
        CountedShape closed;
        OpenShape open;
        CFODrawShape& s = c.bOpen ? static_cast<CFODrawShape&>(open) : closed;
        SetOutline(s, {{0, 0}, {90, 0}, {90, 90}});
        PathHolder h{std::unique_ptr<CFODrawShape>(s.DoConvertToPathObj(nullptr, c.bCurve))};
        EXPECT_EQ(int(h.Path()->GetShapeKind()), c.nKind) << c.bOpen << c.bCurve;
        // The outline polygon is closed in both cases.
        EXPECT_EQ(h.p->GetPointCount(), c.nPoints) << c.bOpen << c.bCurve;
    }
}

TEST(ShapeSimplify, RemovesNearlyStraightPoints)
{
    struct Case
    {
        const char* name;
        Pts pts;
        int nStart;
        BOOL bResult;
        Pts expected;
    } cases[] = {
        {"slight bend goes, corner stays", {{0, 0}, {50, 1}, {100, 0}, {100, 100}}, 0, TRUE,
         {{0, 0}, {100, 0}, {100, 100}}},
        {"nothing left to remove", {{0, 0}, {100, 0}, {100, 100}}, 0, FALSE, {{0, 0}, {100, 0}, {100, 100}}},
        {"a repeated point goes", {{0, 0}, {0, 0}, {10, 10}}, 0, TRUE, {{0, 0}, {10, 10}}},
        {"the middle of three equal points stays", {{5, 5}, {5, 5}, {5, 5}}, 0, FALSE, {{5, 5}, {5, 5}, {5, 5}}},
        {"a straight run goes at once",
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 40}},
         0,
         TRUE,
         {{0, 0}, {40, 0}, {40, 40}}},
        {"points before the start stay", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 1, TRUE, {{0, 0}, {10, 0}, {30, 0}}},
        {"a start too near the end tests nothing", {{0, 0}, {10, 0}, {20, 0}}, 1, FALSE, {{0, 0}, {10, 0}, {20, 0}}},
        {"a negative start is refused", {{0, 0}, {10, 0}, {20, 0}}, -1, FALSE, {{0, 0}, {10, 0}, {20, 0}}},
        {"too few points", {{0, 0}, {10, 0}}, 0, FALSE, {{0, 0}, {10, 0}}},
        // 1.01 * |ac| against |ab| + |bc|: a bend of 10 over 100 stays.
        {"a clear bend stays", {{0, 0}, {50, 10}, {100, 0}}, 0, FALSE, {{0, 0}, {50, 10}, {100, 0}}},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        SetOutline(s, c.pts);
        EXPECT_EQ(s.DoSimplify(c.nStart), c.bResult) << c.name;
        EXPECT_EQ(Show(Outline(s)), Show(c.expected)) << c.name;
    }
    CFODrawShape s;
    SetOutline(s, {{0, 0}, {50, 1}, {100, 0}, {100, 100}});
    EXPECT_TRUE(s.DoSimplify(0));
    EXPECT_FALSE(s.DoSimplify(0));
}

TEST(PolygonText, ReadFromFiles)
{
    const Pts before = {{1, 1}, {2, 2}};
    struct Case
    {
        const char* name;
        std::string text;
        BOOL bResult;
        Pts expected;
    } cases[] = {
        {"one line", "3 0 0 100 0 100 100", TRUE, {{0, 0}, {100, 0}, {100, 100}}},
        {"lines and tabs", "3\r\n0 0\r\n\t100 0\n100\t100\n", TRUE, {{0, 0}, {100, 0}, {100, 100}}},
        {"leading blanks", "  \n 1  7 8", TRUE, {{7, 8}}},
        {"count 0", "0", TRUE, {}},
        {"fewer pairs than the count", "3 0 0 100 0", FALSE, {{0, 0}, {100, 0}, {0, 0}}},
        {"a word among the pairs", "3 0 0 x 100 100", FALSE, {{0, 0}, {0, 0}, {0, 0}}},
        {"what follows the pairs is ignored", "2 1 2 3 4 5 trailing words", TRUE, {{1, 2}, {3, 4}}},
        {"minus signs give negative coordinates", "2 -5 -7 4294967295 +1", TRUE, {{-5, -7}, {-1, 1}}},
        {"no count", "points 3 0 0", FALSE, before},
        {"empty text", "", FALSE, before},
        {"blanks only", " \r\n\t ", FALSE, before},
        {"a sign without digits", "- 3", FALSE, before},
        {"negative count keeps the outline", "-1 9 9", TRUE, before},
        {"count past the bound", "65521 0 0", FALSE, before},
        {"a zero byte ends the text", std::string("2 1 2\0 3 4", 10), FALSE, {{1, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        SetOutline(s, before);
        const std::string path = TextFile("poly_text.txt", c.text);
        EXPECT_EQ(s.LoadPolygon(path.c_str(), "POLYGON"), c.bResult) << c.name;
        EXPECT_EQ(Show(Outline(s)), Show(c.expected)) << c.name;
    }

    // Without a resource type the name is a file name.
    CFODrawShape typeless;
    const std::string file = TextFile("poly_text.txt", "1 3 4");
    EXPECT_TRUE(typeless.LoadPolygon(file.c_str(), nullptr));
    EXPECT_EQ(Show(Outline(typeless)), Show({{3, 4}}));

    // The largest count the bound lets through is read as far as it goes.
    CFODrawShape big;
    const std::string path = TextFile("poly_text.txt", "65520 1 2");
    EXPECT_FALSE(big.LoadPolygon(path.c_str(), "POLYGON"));
    EXPECT_EQ(big.GetPointCount(), 65520);
    EXPECT_EQ(big.GetPointAt(0), CPoint(1, 2));
}

TEST(PolygonText, LoadedPointsBecomeLocalWithAnIdentityMatrix)
{
    CFODrawShape s;
    SetOutline(s, {{0, 0}, {10, 0}});
    CFOMatrix m;
    m.Rotate(450);
    m.Move(300, 300);
    s.ApplyAbsMatrixData(m);
    const std::string path = TextFile("poly_text.txt", "3 0 0 100 0 100 100");
    ASSERT_TRUE(s.LoadPolygon(path.c_str(), "POLYGON"));
    EXPECT_TRUE(*s.GetValidateMatrix() == CFOMatrix());
    s.ValidatePoints();   // canvas points again from the local ones
    EXPECT_EQ(Show(Outline(s)), Show({{0, 0}, {100, 0}, {100, 100}}));
    EXPECT_EQ(s.GetSnapRect().right, 100);
    EXPECT_EQ(s.GetSnapRect().bottom, 100);
}

TEST(PolygonText, MissingFileOrNameChangesNothing)
{
    CFODrawShape s;
    SetOutline(s, {{1, 1}, {2, 2}});
    EXPECT_FALSE(s.LoadPolygon(Artifact("no_such_polygon.txt").c_str(), "POLYGON"));
    EXPECT_FALSE(s.LoadPolygon(nullptr, "POLYGON"));
    EXPECT_FALSE(s.LoadPolygon(MAKEINTRESOURCEA(4711), "POLYGON"));
    EXPECT_EQ(Show(Outline(s)), Show({{1, 1}, {2, 2}}));
}

TEST(PolygonText, ReadFromResources)
{
    // A copy of a small program of the build with polygon resources added.
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string source = self;
    const std::string keepalive = source.substr(0, source.find_last_of("\\/") + 1) + "wine_keepalive.exe";
    if (::GetFileAttributesA(keepalive.c_str()) != INVALID_FILE_ATTRIBUTES)
        source = keepalive;
    const std::string copy = Artifact("polygon_resources.exe");
    ASSERT_TRUE(::CopyFileA(source.c_str(), copy.c_str(), FALSE));
    struct Res
    {
        const char* name;
        std::string text;
    } res[] = {
        {"TRIANGLE", "3\r\n0 0\r\n100 0\r\n100 100\r\n"},
        // No zero after the data: the reader stops at the resource's end.
        {"SHORT", "2 1 2"},
        {"EXACT", "1 5 6"},
    };
    HANDLE hUpdate = ::BeginUpdateResourceA(copy.c_str(), FALSE);
    ASSERT_NE(hUpdate, nullptr);
    for (const Res& r : res)
        ASSERT_TRUE(::UpdateResourceA(hUpdate, "POLYGON", r.name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                      const_cast<char*>(r.text.data()), DWORD(r.text.size())));
    ASSERT_TRUE(::EndUpdateResourceA(hUpdate, FALSE));
    HMODULE hModule = ::LoadLibraryExA(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hModule, nullptr);
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(hModule);

    struct Case
    {
        const char* name;
        BOOL bResult;
        Pts expected;
    } cases[] = {
        {"TRIANGLE", TRUE, {{0, 0}, {100, 0}, {100, 100}}},
        {"SHORT", FALSE, {{1, 2}, {0, 0}}},
        {"EXACT", TRUE, {{5, 6}}},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        EXPECT_EQ(s.LoadPolygon(c.name, "POLYGON"), c.bResult) << c.name;
        EXPECT_EQ(Show(Outline(s)), Show(c.expected)) << c.name;
    }
    // A name that is no resource is taken as a file name.
    const std::string path = TextFile("poly_text.txt", "1 3 4");
    CFODrawShape s;
    EXPECT_TRUE(s.LoadPolygon(path.c_str(), "POLYGON"));
    EXPECT_EQ(Show(Outline(s)), Show({{3, 4}}));

    AfxSetResourceHandle(hOld);
    ::FreeLibrary(hModule);
}

TEST(PointListFile, LinesWithACommaArePoints)
{
    const Pts before = {{1, 1}, {2, 2}, {3, 3}};
    struct Case
    {
        const char* name;
        std::string text;
        BOOL bResult;
        Pts expected;
    } cases[] = {
        {"a line without a comma is skipped", "2\n10,20\ntext\n30,40\n", TRUE, {{10, 20}, {30, 40}}},
        {"empty file", "", TRUE, {}},
        {"blanks around the numbers", "2\n 10, 20\n-3 ,-4", TRUE, {{10, 20}, {-3, -4}}},
        {"missing lines stay (0, 0)", "3\n1,2\n", TRUE, {{1, 2}, {0, 0}, {0, 0}}},
        {"surplus lines are ignored", "2\n1,2\n3,4\n5,6\n", TRUE, {{1, 2}, {3, 4}}},
        {"line ends of both kinds", "2\r\n1,2\r\n3,4\r\n", TRUE, {{1, 2}, {3, 4}}},
        {"a count that is no number gives 0", "two\n1,2\n", TRUE, {}},
        {"a number before text counts", "2 points\n7,8\n9,10", TRUE, {{7, 8}, {9, 10}}},
        {"words give 0", "1\nx,y\n", TRUE, {{0, 0}}},
        {"only the first comma splits", "1\n4,5,6\n", TRUE, {{4, 5}}},
        {"a negative count overwrites the outline", "-1\n7,8\n", TRUE, {{7, 8}, {2, 2}, {3, 3}}},
        {"numbers past the int range are held to it", "1\n99999999999,-99999999999\n", TRUE,
         {{INT_MAX, INT_MIN}}},
        {"count past the bound", "65521\n1,2\n", FALSE, before},
    };
    for (const Case& c : cases) {
        CFODrawShape s;
        SetOutline(s, before);
        const std::string path = TextFile("point_list.txt", c.text);
        EXPECT_EQ(s.ReadPoints(path.c_str()), c.bResult) << c.name;
        EXPECT_EQ(Show(Outline(s)), Show(c.expected)) << c.name;
    }
    CFODrawShape s;
    SetOutline(s, before);
    EXPECT_FALSE(s.ReadPoints(Artifact("no_such_points.txt").c_str()));
    EXPECT_EQ(Show(Outline(s)), Show(before));
}
