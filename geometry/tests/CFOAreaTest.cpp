// Hit-test areas: the exact point-in-polygon and line-piece tests, building,
// combining, the bounds-only mode of bulk moves and its scoped guard.
#include <gtest/gtest.h>

#include <stdexcept>

#include "geometry/CFOArea.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSplineGeometry.h"
#include "render/FOGlobalData.h"

namespace {

const POINT kSquare[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

struct HitCase
{
    long x, y;
    int expected;
};

CFOArea SquareArea()
{
    CFOArea a;
    a.BuildPolygonArea(const_cast<POINT*>(kSquare), 4);
    return a;
}

} // namespace

TEST(CFOArea, PointInPolygonExactClassifiesInsideOutsideAndBoundary)
{
    const HitCase cases[] = {
        {5, 5, 1}, {10, 5, 2}, {15, 5, 0}, {0, 0, 2}, {0, 5, 2}, {5, 0, 2}, {5, 10, 2}, {10, 10, 2}, {-1, 5, 0},
        {5, 11, 0},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(PointInPolygonExact(kSquare, 4, {c.x, c.y}), c.expected) << c.x << "," << c.y;

    // A concave outline: the notch is outside.
    const POINT u[8] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    EXPECT_EQ(PointInPolygonExact(u, 8, {15, 20}), 0);
    EXPECT_EQ(PointInPolygonExact(u, 8, {5, 20}), 1);
    EXPECT_EQ(PointInPolygonExact(u, 8, {25, 20}), 1);
    EXPECT_EQ(PointInPolygonExact(u, 8, {15, 10}), 2);
    // Slanted edge: the crossing is found exactly.
    const POINT tri[3] = {{0, 0}, {100, 50}, {0, 100}};
    EXPECT_EQ(PointInPolygonExact(tri, 3, {50, 25}), 2);
    EXPECT_EQ(PointInPolygonExact(tri, 3, {51, 25}), 0);
    EXPECT_EQ(PointInPolygonExact(tri, 3, {49, 25}), 1);
    EXPECT_EQ(PointInPolygonExact(tri, 1, {0, 0}), 0);
}

TEST(CFOArea, PointInPolygonExactStaysExactBeyondSquareRootOfIntRange)
{
    // Products far beyond 32 bits: a plain int product would overflow.
    const POINT big[3] = {{-2000000000, -2000000000}, {2000000000, 0}, {-2000000000, 2000000000}};
    EXPECT_EQ(PointInPolygonExact(big, 3, {0, 0}), 1);
    EXPECT_EQ(PointInPolygonExact(big, 3, {0, -1000000000}), 2);
    EXPECT_EQ(PointInPolygonExact(big, 3, {1, -1000000000}), 0);
    EXPECT_EQ(PointInPolygonExact(big, 3, {-1, -1000000000}), 1);
}

TEST(CFOArea, ClosedSquareHitsWithHalfOpenBounds)
{
    CFOArea a = SquareArea();
    const HitCase cases[] = {{5, 5, 1}, {0, 5, 1}, {5, 0, 1}, {10, 5, 0}, {5, 10, 0}, {11, 5, 0}, {-1, 5, 0}};
    for (const HitCase& c : cases)
        EXPECT_EQ(a.PickInArea({c.x, c.y}, 0), c.expected) << c.x << "," << c.y;
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetRectx(), FOPRect(0, 0, 10, 10));
}

TEST(CFOArea, LinePieceHitsStrictlyWithinTolerance)
{
    CFOArea a;
    a.AddLine(FOPPoint(0, 0), FOPPoint(100, 0));
    const HitCase cases[] = {{50, 2, 1},  {50, -2, 1}, {50, 3, 0},  {50, -3, 0}, {102, 0, 1},
                             {-3, 0, 1},  {103, 0, 0}, {-4, 0, 0},  {50, 0, 1}};
    for (const HitCase& c : cases)
        EXPECT_EQ(a.PickInArea({c.x, c.y}, 3), c.expected) << c.x << "," << c.y;
    // Without a tolerance a flat piece has no inside at all.
    EXPECT_EQ(a.PickInArea({50, 0}, 0), 0);

    // A slanted piece goes through the side crossings of the square.
    CFOArea d;
    d.AddLine(FOPPoint(0, 0), FOPPoint(100, 100));
    EXPECT_EQ(d.PickInArea({52, 48}, 3), 1);
    EXPECT_EQ(d.PickInArea({55, 45}, 3), 0);
}

TEST(CFOArea, SegmentHitsRectTouchesClosedSquare)
{
    const RECT s = {10, 10, 20, 20};
    struct
    {
        POINT a, b;
        int expected;
    } cases[] = {
        {{0, 15}, {30, 15}, 1},  // straight through
        {{15, 15}, {40, 40}, 1}, // an end inside
        {{0, 0}, {30, 30}, 1},   // diagonal through corners
        {{0, 25}, {30, 25}, 0},  // passes below
        {{0, 21}, {9, 30}, 0},   // misses the corner
        {{0, 10}, {30, 10}, 1},  // along the top side (ends outside)
        {{20, 0}, {20, 30}, 0},  // along the right side: the side tests leave it out
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentHitsRect(c.a, c.b, s), c.expected) << c.a.x << "," << c.a.y << "-" << c.b.x << "," << c.b.y;
}

TEST(CFOArea, BuildAreaKinds)
{
    POINT two[2] = {{0, 0}, {10, 0}};
    CFOArea a;
    a.BuildArea(two, 2, CFOArea::ClosedPolygon);
    ASSERT_EQ(a.GetMultiPointCount(), 2);
    EXPECT_TRUE(a.GetMultiAreaAt(0) == a.GetMultiAreaAt(1));

    // Too few points for beziers: lines and polygons instead.
    POINT three[3] = {{0, 0}, {10, 0}, {10, 10}};
    a.BuildArea(three, 3, CFOArea::OpenBeziers);
    EXPECT_EQ(a.GetMultiPointCount(), 2);
    a.BuildArea(three, 3, CFOArea::ClosedBeziers);
    EXPECT_EQ(a.GetMultiPointCount(), 1);
    EXPECT_EQ(a.GetMultiAreaAt(0).GetPointCount(), 3);

    // A closed bezier run is one flattened polygon that hits inside.
    POINT bez[7] = {{0, 50}, {0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}, {0, 50}};
    a.BuildArea(bez, 7, CFOArea::ClosedBeziers);
    ASSERT_EQ(a.GetMultiPointCount(), 1);
    EXPECT_GT(a.GetMultiAreaAt(0).GetPointCount(), 7);
    EXPECT_EQ(a.PickInArea({50, 50}, 0), 1);
    EXPECT_EQ(a.PickInArea({2, 2}, 0), 0);
    // The open form is a chain of line pieces.
    a.BuildArea(bez, 7, CFOArea::OpenBeziers);
    EXPECT_GT(a.GetMultiPointCount(), 2);
    EXPECT_EQ(a.PickInArea({50, 50}, 3), 0);

    // Double points are rounded half away from zero.
    FOPFloat f[4] = {FOPFloat(0.4, 0.4), FOPFloat(9.5, 0), FOPFloat(9.5, 9.5), FOPFloat(-0.5, 9.5)};
    a.XBuildPolygonArea(f, 4);
    EXPECT_EQ(a.GetRectx(), FOPRect(-1, 0, 10, 10));
    EXPECT_EQ(a.XPickInArea(FOPFloat(0.6, 5.4), 0), 1);
    EXPECT_EQ(a.XPickInArea(FOPFloat(9.6, 5.0), 0), 0);

    a.BuildArea(three, 3, CFOArea::AreaFlag(7));
    EXPECT_EQ(a.GetMultiPointCount(), 0);
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.PickInArea({0, 0}, 5), 0);
}

TEST(CFOArea, CombiningAndMarkedPieces)
{
    CFOArea a = SquareArea();
    POINT distant[4] = {{100, 100}, {110, 100}, {110, 110}, {100, 110}};
    a.AddPolygon(distant, 4);
    EXPECT_EQ(a.GetMultiPointCount(), 2);
    EXPECT_EQ(a.GetBoundingRect(), FOPRect(0, 0, 110, 110));
    EXPECT_EQ(a.PickInArea({105, 105}, 0), 1);
    // A marked piece is skipped by the hit test.
    a.GetMultiAreaAt(1).SetPolyArea();
    EXPECT_EQ(a.PickInArea({105, 105}, 0), 0);

    CFOArea copy(a);
    EXPECT_TRUE(copy == a);
    copy.AddRect(FOPRect(200, 200, 210, 210));
    EXPECT_TRUE(copy != a);
    EXPECT_EQ(copy.PickInArea({205, 205}, 0), 1);
}

TEST(CFOArea, CurvesAreFlattenedWhenAdded)
{
    CFOArea e;
    e.AddEllipse(FOPRect(0, 0, 100, 50));
    EXPECT_EQ(e.PickInArea({50, 25}, 0), 1);
    EXPECT_EQ(e.PickInArea({3, 3}, 0), 0);

    CFOArea b;
    b.AddBezier(FOPPoint(0, 0), FOPPoint(0, 100), FOPPoint(100, 100), FOPPoint(100, 0), 0);
    EXPECT_EQ(b.PickInArea({50, 75}, 3), 1);
    EXPECT_EQ(b.PickInArea({50, 40}, 3), 0);

    POINT pts[4] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    CFOArea s;
    s.AddSpline(FOPSplineGeometry(pts, 4, 0, 0, 0.0, 0.0, 0.0), 0);
    EXPECT_GT(s.GetMultiPointCount(), 3);
    EXPECT_EQ(s.PickInArea({30, 0}, 3), 1);
    EXPECT_EQ(s.PickInArea({15, 15}, 3), 0);

    FOPComplexGeometry g(FOPFloat(0, 0));
    g.LineTo(FOPFloat(40, 0));
    g.LineTo(FOPFloat(40, 40));
    CFOArea c;
    c.AddComplexGeometry(g, 1);
    EXPECT_EQ(c.PickInArea({30, 10}, 0), 1);
    EXPECT_EQ(c.PickInArea({10, 30}, 0), 0);

    // A closed path of one segment is a line piece.
    CFOArea l;
    FOPComplexGeometry one(FOPFloat(0, 0));
    one.LineTo(FOPFloat(50, 0));
    l.AddComplexGeometry(one, 1);
    ASSERT_EQ(l.GetMultiPointCount(), 1);
    EXPECT_EQ(l.GetMultiAreaAt(0).GetPointCount(), 2);
}

TEST(CFOArea, BuildComplexAreaFromPathTypes)
{
    // Move, line, line, close-figure line, then a move and a bezier.
    POINT pts[8] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 10}, {30, 10}, {30, 0}};
    BYTE types[8] = {6, 2, 2, 3, 6, 4, 4, 4};
    CFOArea a;
    a.BuildComplexArea(pts, types, 8, 0);
    EXPECT_GE(a.GetMultiPointCount(), 5);
    EXPECT_EQ(a.PickInArea({10, 5}, 2), 1);
    EXPECT_EQ(a.PickInArea({0, 5}, 2), 1); // the closing piece
    // A bezier whose last points are cut off is dropped, not read past the end.
    BYTE cut[3] = {6, 2, 4};
    a.BuildComplexArea(pts, cut, 3, 0);
    EXPECT_EQ(a.GetMultiPointCount(), 1);
}

TEST(CFOArea, SmallAreaEditing)
{
    CFOSmallArea s(const_cast<POINT*>(kSquare), 4);
    EXPECT_EQ(s.GetBoundingRect(), FOPRect(0, 0, 10, 10));
    EXPECT_FALSE(s.InsertPoint(5, CPoint(1, 1)));
    EXPECT_TRUE(s.InsertPoint(4, CPoint(-10, 5)));
    EXPECT_EQ(s.GetPointCount(), 5);
    EXPECT_EQ(s.GetPoint(4), FOPPoint(-10, 5));
    EXPECT_EQ(s.GetPoint(9), FOPPoint(0, 0));
    EXPECT_EQ(s.PickInArea({-5, 5}, 0), 1);
    EXPECT_TRUE(s.DeletePoint(4));
    EXPECT_FALSE(s.DeletePoint(4));
    EXPECT_FALSE(s.InsertPoints(0, nullptr, 2));
    POINT more[2] = {{20, 0}, {20, 10}};
    EXPECT_TRUE(s.AddPoints(more, 2));
    EXPECT_EQ(s.GetPointCount(), 6);
    // SetPointAt leaves the stored bounds stale until UpdateArea.
    s.SetPointAt(0, CPoint(-50, -50));
    EXPECT_EQ(s.PickInArea({-1, 0}, 0), 0);
    s.UpdateArea();
    EXPECT_EQ(s.GetBoundingRect(), FOPRect(-50, -50, 20, 10));
    EXPECT_EQ(s.ConvertToPolygon().GetSize(), 6);
    CFOSmallArea empty;
    EXPECT_EQ(empty.GetPointCount(), 0);
    EXPECT_EQ(empty.PickInArea({0, 0}, 3), 0);
}

TEST(CFOArea, SuspendedBuildKeepsBoundsOnly)
{
    CFOArea a = SquareArea();
    {
        CFOAreaBuildSuspender suspend;
        EXPECT_EQ(AreaBuildSuspended, 1);
        // The whole half-open rectangle hits, even outside a triangle.
        POINT tri[3] = {{0, 0}, {20, 0}, {0, 20}};
        CFOArea t;
        t.BuildPolygonArea(tri, 3);
        EXPECT_EQ(t.GetMultiPointCount(), 0);
        EXPECT_EQ(t.PickInArea({19, 19}, 0), 1);
        EXPECT_EQ(t.PickInArea({20, 19}, 0), 0);
        a.CombineArea(t);
        EXPECT_EQ(a.GetMultiPointCount(), 1);
        EXPECT_EQ(a.GetBoundingRect(), FOPRect(0, 0, 20, 20));
        EXPECT_EQ(a.PickInArea({15, 15}, 0), 1);
    }
    EXPECT_EQ(AreaBuildSuspended, 0);
    EXPECT_EQ(a.PickInArea({15, 15}, 0), 0);
    EXPECT_EQ(a.GetBoundingRect(), FOPRect(0, 0, 10, 10));
}

TEST(CFOArea, SuspenderRestoresFlagOnEveryExit)
{
    ASSERT_EQ(AreaBuildSuspended, 0);
    // Nested guards give back the outer value, not 0.
    {
        CFOAreaBuildSuspender outer;
        {
            CFOAreaBuildSuspender inner;
        }
        EXPECT_EQ(AreaBuildSuspended, 1);
    }
    EXPECT_EQ(AreaBuildSuspended, 0);
    // Framework and C++ exceptions leaving a bulk move.
    try {
        CFOAreaBuildSuspender guard;
        AfxThrowMemoryException();
    } catch (CException* e) {
        e->Delete();
    }
    EXPECT_EQ(AreaBuildSuspended, 0);
    try {
        CFOAreaBuildSuspender guard;
        throw std::runtime_error("move failed");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(AreaBuildSuspended, 0);
    const CFOArea a = SquareArea();
    EXPECT_EQ(a.PickInArea({15, 5}, 0), 0);
}

TEST(CFOArea, NearestPointOnOutline)
{
    CFOArea a = SquareArea();
    POINT from = {5, 5}, to = {50, 5};
    const int saved = FOIsAroundCenterLinkEnabled();
    FOEnableAroundCenterLink(0);
    EXPECT_EQ(a.GetNearestPoint(&from, &to, 3), FOPPoint(5, 5));
    FOEnableAroundCenterLink(1);
    EXPECT_EQ(a.GetNearestPoint(&from, &to, 0), FOPPoint(10, 5));
    EXPECT_EQ(a.GetNearestPoint(&from, &to, 3), FOPPoint(13, 5));
    // The gap never carries the point past the target.
    POINT nearTo = {11, 5};
    EXPECT_EQ(a.GetNearestPoint(&from, &nearTo, 3), FOPPoint(11, 5));
    // Upward the gap starts from the crossing as GetRoundPoint reports it.
    POINT up = {5, -40};
    CPoint last;
    const FOPPoint top = a.GetRoundPoint(FOPPoint(from), FOPPoint(up), 0, 0, last);
    EXPECT_LE(top.y, 0);
    EXPECT_EQ(a.GetNearestPoint(&from, &up, 2), FOPPoint(5, top.y - 2));
    FOEnableAroundCenterLink(saved);
}

TEST(CFOArea, FileTrioStoresNothingAndReportsUnopenableFiles)
{
    CFOArea a = SquareArea();
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const CString path = CString(dir) + "mvx_area_test.bin";
    EXPECT_TRUE(a.SaveDocument(path));
    EXPECT_TRUE(a.OpenDocument(path));
    EXPECT_EQ(a.GetMultiPointCount(), 1);
    DeleteFileA(path);
    EXPECT_FALSE(a.OpenDocument(path));
    CFOSmallArea s;
    EXPECT_FALSE(s.OpenDocument(CString(dir) + "no such folder\\x.bin"));
}
