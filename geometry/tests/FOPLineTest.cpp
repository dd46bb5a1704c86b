// FOPLine: measures, distances, crossings and its archive record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/tests/ArchiveBytes.h"
#include "geometry/FOPLine.h"

namespace {

void ExpectPoint(const FOPPoint& got, long x, long y)
{
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
}

FOPLine Line(long x1, long y1, long x2, long y2)
{
    return FOPLine(FOPPoint(x1, y1), FOPPoint(x2, y2));
}

} // namespace

TEST(FOPLine, ConstructionAndMeasures)
{
    FOPLine l;
    ExpectPoint(l.start, 0, 0);
    ExpectPoint(l.end, 0, 0);
    EXPECT_EQ(l.index, 0);
    EXPECT_TRUE(l.IsNull());

    FOPLine t(FOPPoint(1, 2), FOPPoint(7, -6), 4);
    EXPECT_EQ(t.index, 4);
    EXPECT_EQ(t.Left(), 1);
    EXPECT_EQ(t.Top(), -6);
    EXPECT_EQ(t.Right(), 7);
    EXPECT_EQ(t.Bottom(), 2);
    EXPECT_EQ(t.dx(), 6);
    EXPECT_EQ(t.dy(), -8);
    EXPECT_DOUBLE_EQ(t.GetLength(), 10);
    ExpectPoint(t.GetMiddlepoint(), 4, -2);
    FOPLine copy(t);
    EXPECT_EQ(copy.index, 4);
    ExpectPoint(copy.end, 7, -6);

    FOPLine polar(FOPPoint(10, 10), 3.141592653589793 / 2, 5.5);  // 5.5 rounds to 6
    ExpectPoint(polar.end, 10, 16);

    ExpectPoint(Line(0, 0, 10, -10).GetPointAt(0.25), 3, -3);  // half away from zero

    FOPLine w;
    w.CreateWithAngle(FOPPoint(0, 0), 0);
    ExpectPoint(w.end, -200, 0);
    w.CreateWithAngle(FOPPoint(5, 5), 90);
    ExpectPoint(w.end, 5, 205);

    // The unit step is rounded to whole units: only grid directions result.
    FOPLine s = Line(0, 0, 3, 4);
    s.SetLength(10);
    ExpectPoint(s.end, 10, 10);
    s = Line(2, 2, 2, -5);
    s.SetLength(3);
    ExpectPoint(s.end, 2, -1);
    s = Line(0, 0, 10, 0);
    s.SetAngle(3.141592653589793 / 2);
    ExpectPoint(s.end, 0, 10);
}

TEST(FOPLine, Angles)
{
    const double pi = 3.141592653589793;
    FOPLine l = Line(0, 0, 0, 10);
    EXPECT_DOUBLE_EQ(l.GetAngle1(), pi / 2);
    EXPECT_DOUBLE_EQ(l.GetAngle2(), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(l.GetDirection2(), 3 * pi / 2);

    struct Case
    {
        FOPLine a, b;
        double want;
    } cases[] = {
        {Line(0, 0, 10, 0), Line(0, 0, 0, 10), 90},
        {Line(0, 0, 10, 0), Line(0, 0, 10, 0), 0},
        {Line(0, 0, 10, 0), Line(5, 5, -5, 5), 180},
        {Line(0, 0, 10, 0), Line(0, 0, 10, 10), 45},
        {Line(0, 0, 10, 0), Line(3, 3, 3, 3), 0},  // no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "want " << c.want);
        EXPECT_NEAR(c.a.GetAngle(c.b), c.want, 1e-9);
    }

    // Left of the direction means the side of growing angles, +y here.
    EXPECT_TRUE(Line(0, 0, 10, 0).getLeftSideOfPoint(FOPPoint(5, 5)));
    EXPECT_FALSE(Line(0, 0, 10, 0).getLeftSideOfPoint(FOPPoint(5, -5)));
    EXPECT_TRUE(Line(10, 0, 0, 0).getLeftSideOfPoint(FOPPoint(5, -5)));
}

TEST(FOPLine, DistancesAndNearestPoints)
{
    const FOPLine l = Line(0, 0, 10, 0);
    struct Case
    {
        FOPPoint p;
        double unsignedDist, signedDist;
        FOPPoint nearest;
    } cases[] = {
        {{5, 3}, 3, -3, {5, 0}},
        {{5, -3}, 3, 3, {5, 0}},
        {{13, 4}, 5, -5, {10, 0}},   // past the end: the nearer end
        {{-3, 4}, 5, -5, {0, 0}},
        {{-3, -4}, 5, 5, {0, 0}},
        {{0, 0}, 0, 0, {0, 0}},
        {{10, 0}, 0, 0, {10, 0}},
        {{-4, 1}, sqrt(17.0), -sqrt(17.0), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_NEAR(l.GetDistanceToPoint(c.p), c.unsignedDist, 1e-12);
        EXPECT_NEAR(l.GetDistance(c.p), c.signedDist, 1e-12);
        EXPECT_NEAR(l.GetDistance(double(c.p.x), double(c.p.y)), c.signedDist, 1e-12);
        ExpectPoint(l.NearestPoint(c.p), c.nearest.x, c.nearest.y);
    }
    // Rounded, not truncated: (2.29, 0.69) gives (2, 1).
    ExpectPoint(Line(0, 0, 10, 3).NearestPoint(FOPPoint(1, 5)), 2, 1);
    // A line without length is infinitely far, except from its own point.
    EXPECT_DOUBLE_EQ(Line(3, 3, 3, 3).GetDistanceToPoint(FOPPoint(10, 10)), 1e10);
    EXPECT_DOUBLE_EQ(Line(3, 3, 3, 3).GetDistanceToPoint(FOPPoint(3, 3)), 0);
    EXPECT_DOUBLE_EQ(Line(3, 3, 3, 3).GetDistance(FOPPoint(6, 7)), 5);
    ExpectPoint(Line(3, 3, 3, 3).NearestPoint(FOPPoint(6, 7)), 3, 3);

    double d = -1;
    ExpectPoint(l.GetNearestEndpoint(FOPPoint(5, 9), &d), 0, 0);  // a tie goes to the start
    EXPECT_DOUBLE_EQ(d, sqrt(106.0));
    ExpectPoint(l.GetNearestEndpoint(FOPPoint(8, 0), nullptr), 10, 0);
    ExpectPoint(l.GetNearestCenter(FOPPoint(5, 4), &d), 5, 0);
    EXPECT_DOUBLE_EQ(d, 4);
}

TEST(FOPLine, VectorsToPointsAndParallels)
{
    const FOPLine l = Line(0, 0, 10, 0);
    ExpectPoint(l.GetVectorTo(FOPPoint(5, 5), true), 0, 5);
    ExpectPoint(l.GetVectorTo(FOPPoint(15, 5), false), 0, 5);  // foot on the line
    ExpectPoint(l.GetVectorTo(FOPPoint(15, 5), true), 5, 5);   // from the nearer end
    ExpectPoint(l.GetVectorTo(FOPPoint(-2, -3), true), -2, -3);
    ExpectPoint(Line(4, 4, 4, 4).GetVectorTo(FOPPoint(9, 9), false), -1, -1);
    FOPFloat v = l.getVectorFromEndpointTo(FOPFloat(12.5, 1));
    EXPECT_DOUBLE_EQ(v.x, 2.5);
    EXPECT_DOUBLE_EQ(v.y, 1);

    FOPLine* p = l.CreateParallelLine(FOPPoint(5, 7), 3, 1);
    ASSERT_NE(p, nullptr);
    ExpectPoint(p->start, 0, 3);
    ExpectPoint(p->end, 10, 3);
    EXPECT_EQ(p->index, 0);
    delete p;
    p = l.CreateParallelLine(FOPPoint(5, -7), 3, 2);
    ASSERT_NE(p, nullptr);
    ExpectPoint(p->start, 0, -3);
    delete p;
    EXPECT_EQ(l.CreateParallelLine(FOPPoint(5, 7), 3, 0), nullptr);
    EXPECT_EQ(Line(2, 2, 2, 2).CreateParallelLine(FOPPoint(5, 7), 3, 3), nullptr);
}

TEST(FOPLine, CrossingsOfLinesAndSegments)
{
    struct Case
    {
        FOPLine a, b;
        BOOL segments;  // Intersection and IsIntersection
        FOPPoint at;
        BOOL lines;     // IntersectionWithOut
    } cases[] = {
        {Line(0, 0, 10, 10), Line(0, 10, 10, 0), TRUE, {5, 5}, TRUE},
        {Line(0, 0, 10, 0), Line(10, 0, 10, 10), TRUE, {10, 0}, TRUE},  // ends touch
        {Line(0, 0, 10, 0), Line(5, -5, 5, 0), TRUE, {5, 0}, TRUE},
        {Line(0, 0, 10, 0), Line(5, 0, 15, 0), FALSE, {-7, -7}, FALSE},  // parallel, overlapping
        {Line(0, 0, 1, 1), Line(10, 0, 11, -1), FALSE, {-7, -7}, TRUE},
        {Line(0, 0, 3, 1), Line(0, 1, 3, 0), TRUE, {2, 1}, TRUE},        // (1.5, 0.5) rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "with " << c.b.start.x << "," << c.b.start.y);
        FOPPoint at(-7, -7);
        EXPECT_EQ(c.a.Intersection(c.b, at), c.segments);
        ExpectPoint(at, c.at.x, c.at.y);
        EXPECT_EQ(c.a.IsIntersection(c.b), c.segments);
        FOPPoint cross;
        EXPECT_EQ(c.a.IntersectionWithOut(c.b, cross), c.lines);
    }
    FOPPoint cross;
    ASSERT_TRUE(Line(0, 0, 1, 1).IntersectionWithOut(Line(10, 0, 11, -1), cross));
    ExpectPoint(cross, 5, 5);  // neither segment reaches it
    double x = -7, y = -7;
    EXPECT_FALSE(Line(0, 0, 10, 0).IntersectionWithOut(Line(0, 5, 10, 5), x, y));
    EXPECT_EQ(x, -7);
    ASSERT_TRUE(Line(0, 0, -3, -1).IntersectionWithOut(Line(0, -1, -3, 0), cross));
    ExpectPoint(cross, -2, -1);  // (-1.5, -0.5): half away from zero
}

TEST(FOPLine, CrossingsWithARectangle)
{
    const FOPRect r(0, 0, 10, 10);
    struct SideCase
    {
        FOPLine l;
        int count;
        FOPFloat pts[4];
    } sides[] = {
        {Line(0, 5, 20, 5), 2, {{0, 5}, {10, 5}}},                    // horizontal: left and right only
        {Line(5, -10, 5, 20), 2, {{5, 0}, {5, 10}}},
        {Line(0, 5, 0, 20), 2, {{0, 10}, {0, 5}}},                    // vertical on the left side
        {Line(0, 0, 10, 10), 4, {{0, 0}, {10, 10}, {0, 0}, {10, 10}}},  // corners twice
        {Line(20, 0, 30, 10), 0, {}},
    };
    for (const SideCase& c : sides) {
        SCOPED_TRACE(testing::Message() << "line from " << c.l.start.x << "," << c.l.start.y);
        FOPFloat pts[4];
        ASSERT_EQ(c.l.GetLineIntersect(r, pts), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_DOUBLE_EQ(pts[i].x, c.pts[i].x) << i;
            EXPECT_DOUBLE_EQ(pts[i].y, c.pts[i].y) << i;
        }
    }

    struct PartCase
    {
        FOPLine l;
        BOOL want;
        FOPLine part;
    } parts[] = {
        {Line(2, 2, 5, 5), TRUE, Line(2, 2, 5, 5)},
        {Line(0, 0, 10, 10), TRUE, Line(0, 0, 10, 10)},   // right and bottom count as inside
        {Line(-5, 5, 15, 5), TRUE, Line(10, 5, 0, 5)},   // right side before left
        {Line(5, 5, 15, 5), TRUE, Line(10, 5, 5, 5)},
        {Line(15, 5, 5, 5), TRUE, Line(10, 5, 5, 5)},
        {Line(20, 20, 30, 30), FALSE, Line(-7, -7, -7, -7)},
        {Line(-5, -5, 5, 5), TRUE, Line(0, 0, 5, 5)},     // through a corner, which counts once
    };
    for (const PartCase& c : parts) {
        SCOPED_TRACE(testing::Message() << "line from " << c.l.start.x << "," << c.l.start.y);
        FOPLine out(FOPPoint(-7, -7), FOPPoint(-7, -7), 9);
        EXPECT_EQ(c.l.Intersection(r, out), c.want);
        ExpectPoint(out.start, c.part.start.x, c.part.start.y);
        ExpectPoint(out.end, c.part.end.x, c.part.end.y);
        EXPECT_EQ(out.index, 9);  // only the ends are written
    }
}

TEST(FOPLine, Transforms)
{
    FOPLine l(FOPPoint(2, 0), FOPPoint(4, 0), 3);
    l.Mirror(FOPPoint(0, 0), FOPPoint(0, 1));
    ExpectPoint(l.start, -2, 0);
    ExpectPoint(l.end, -4, 0);
    l.Reverse();
    ExpectPoint(l.start, -4, 0);
    l.Move(FOPPoint(4, 1));
    ExpectPoint(l.start, 0, 1);
    ExpectPoint(l.end, 2, 1);
    l.Translate(FOPPoint(0, -1));
    l.Rotate(FOPPoint(0, 0), 3.141592653589793 / 2);
    ExpectPoint(l.start, 0, 0);
    ExpectPoint(l.end, 0, 2);
    l.Scale(FOPPoint(0, 1), FOPPoint(3, 2));
    ExpectPoint(l.start, 0, -1);
    ExpectPoint(l.end, 0, 3);
    EXPECT_EQ(l.index, 3);
}

TEST(FOPLineArchive, TwentyBytesAndRoundTrip)
{
    FOPLine l(FOPPoint(1, -2), FOPPoint(0x12345678, 0), -3);
    Bytes bytes = StoredBytes([&](CArchive& ar) { l.Serialize(ar); });
    const Bytes golden = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56,
                          0x34, 0x12, 0x00, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, golden);

    FOPLine back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ExpectPoint(back.start, 1, -2);
    ExpectPoint(back.end, 0x12345678, 0);
    EXPECT_EQ(back.index, -3);

    // A record cut short raises the end of the archive and changes nothing.
    FOPLine keep(FOPPoint(5, 5), FOPPoint(6, 6), 7);
    EXPECT_EQ(LoadBytes(Bytes(bytes.begin(), bytes.begin() + 12), [&](CArchive& ar) { keep.Serialize(ar); }),
              CArchiveException::endOfFile);
    ExpectPoint(keep.start, 5, 5);
    ExpectPoint(keep.end, 6, 6);
    EXPECT_EQ(keep.index, 7);
}

TEST(FOPLineArchive, CreatedByName)
{
    CRuntimeClass* rc = CRuntimeClass::FromName("FOPLine");
    ASSERT_EQ(rc, RUNTIME_CLASS(FOPLine));
    CObject* ob = rc->CreateObject();
    ASSERT_NE(ob, nullptr);
    EXPECT_TRUE(ob->IsKindOf(RUNTIME_CLASS(FOPLine)));
    EXPECT_TRUE(ob->IsSerializable());
    delete ob;
}
