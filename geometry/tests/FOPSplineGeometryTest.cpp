// Spline geometry (bezier chains through points) and the Catmull-Rom
// generator.
#include <gtest/gtest.h>

#include "geometry/FOPSplineGeometry.h"
#include "geometry/FOXSplineGen.h"

namespace {

struct XY
{
    double x, y;
};

void ExpectChain(const FOPSplineGeometry& s, std::initializer_list<XY> expected)
{
    const CArray<FOPFloat, FOPFloat>& p = s.GetPoints();
    ASSERT_EQ(int(p.GetSize()), int(expected.size()));
    int i = 0;
    for (const XY& e : expected) {
        EXPECT_EQ(p[i].x, e.x) << "entry " << i;
        EXPECT_EQ(p[i].y, e.y) << "entry " << i;
        i++;
    }
}

} // namespace

TEST(FOPSplineGeometry, TensionContinuityBiasChains)
{
    POINT line[3] = {{0, 0}, {100, 0}, {200, 0}};
    ExpectChain(FOPSplineGeometry(line, 3, 0, 0, 0, 0, 0), {{0, 0}, {16, 0}, {67, 0}, {100, 0}, {133, 0}, {184, 0}, {200, 0}});
    // Tension beyond 1 is 1: straight pieces, controls on their points.
    ExpectChain(FOPSplineGeometry(line, 3, 0, 0, 5.0, 0, 0), {{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 0}, {200, 0}, {200, 0}});

    // Products truncate toward zero in each coordinate, also for negatives.
    POINT bend[3] = {{0, 0}, {-100, 50}, {-200, 0}};
    ExpectChain(FOPSplineGeometry(bend, 3, 0, 0, 0, 0, 0),
                {{0, 0}, {-16, 8}, {-67, 50}, {-100, 50}, {-133, 50}, {-184, 8}, {-200, 0}});

    // Continuity and bias weigh the two chords unevenly.
    POINT corner[3] = {{0, 0}, {60, 0}, {60, 60}};
    FOPSplineGeometry cb(corner, 3, 0, 0, 0, 0.5, -0.5);
    const CArray<FOPFloat, FOPFloat>& p = cb.GetPoints();
    // Piece 0: c2 = C - ((C-B)(1.5)(1.5) + (D-C)(0.5)(0.5)) / 6, that is
    // (60, 0) - ((135, 0) + (0, 15)) / 6, each step truncated.
    EXPECT_EQ(p[2].x, 38.0);
    EXPECT_EQ(p[2].y, -2.0);
}

TEST(FOPSplineGeometry, ClosedOutlinesWrapTheirNeighbours)
{
    POINT sq[5] = {{0, 0}, {60, 0}, {60, 60}, {0, 60}, {0, 0}};
    FOPSplineGeometry closed(sq, 5, 0, 1, 0, 0, 0);
    FOPSplineGeometry open(sq, 5, 0, 0, 0, 0, 0);
    const CArray<FOPFloat, FOPFloat>& c = closed.GetPoints();
    const CArray<FOPFloat, FOPFloat>& o = open.GetPoints();
    ASSERT_EQ(c.GetSize(), 13);
    // First tangent from P[n-2] = (0, 60) to P[1]: c1 = (0,0) + (60,-60)/6.
    EXPECT_EQ(c[1].x, 10.0);
    EXPECT_EQ(c[1].y, -10.0);
    EXPECT_EQ(o[1].x, 10.0);
    EXPECT_EQ(o[1].y, 0.0);
    // Last tangent toward P[1] = (60, 0): c2 = (0,0) - ((0,-60) + (60,0))/6.
    EXPECT_EQ(c[11].x, -10.0);
    EXPECT_EQ(c[11].y, 10.0);
    EXPECT_EQ(o[11].x, 0.0);
    EXPECT_EQ(o[11].y, 10.0);
}

TEST(FOPSplineGeometry, ChordLengthTangentsAndDegenerateInput)
{
    POINT uneven[3] = {{0, 0}, {30, 0}, {130, 0}};
    FOPSplineGeometry s(uneven, 3, 1, 0, 0, 0, 0);
    const CArray<FOPFloat, FOPFloat>& p = s.GetPoints();
    ASSERT_EQ(p.GetSize(), 7);
    // Piece 0: A = B, so dPrev is 0 and counts as 1: c1 = B + (0 + (C-B))/6.
    EXPECT_EQ(p[1].x, 5.0);
    // c2 = C - ((C-B) + (D-C)*30/100)/6 = 30 - (30 + 30)/6.
    EXPECT_EQ(p[2].x, 20.0);
    // Piece 1: c1 = B + ((B-A)*100/30 + (C-B))/6 = 30 + (100 + 100)/6.
    EXPECT_EQ(p[4].x, 63.0);

    POINT two[2] = {{0, 0}, {10, 10}};
    FOPSplineGeometry t(two, 2, 0, 0, 0, 0, 0);
    EXPECT_TRUE(t.IsNull());
    EXPECT_EQ(t.IsClosed(), 0);
    t.Clear();
    EXPECT_EQ(t.IsClosed(), 1);
    FOPSplineGeometry none;
    EXPECT_TRUE(none.IsNull());
}

TEST(FOXSplineGen, InterpolatesThroughItsPoints)
{
    FOXSplineGen g;
    const FOXvec3 pts[4] = {FOXvec3(0, 0, 0), FOXvec3(10, 0, 1), FOXvec3(10, 10, 2), FOXvec3(0, 10, 3)};
    for (const FOXvec3& p : pts)
        g.AddSplinePoint(p);
    EXPECT_EQ(g.GetNumPoints(), 4);
    struct
    {
        float t;
        int index;
    } at[] = {{0.0f, 0}, {0.25f, 1}, {0.5f, 2}, {0.75f, 3}};
    for (const auto& c : at) {
        const FOXvec3 v = g.GetInterpolatedSplinePoint(c.t);
        EXPECT_FLOAT_EQ(v.x, pts[c.index].x) << c.t;
        EXPECT_FLOAT_EQ(v.y, pts[c.index].y) << c.t;
        EXPECT_FLOAT_EQ(v.z, pts[c.index].z) << c.t;
    }
    // Halfway between points 1 and 2, with 0 and 3 as neighbours.
    const FOXvec3 mid = g.GetInterpolatedSplinePoint(0.375f);
    EXPECT_FLOAT_EQ(mid.x, 11.25f);
    EXPECT_FLOAT_EQ(mid.y, 5.0f);
    EXPECT_FLOAT_EQ(mid.z, 1.5f);

    FOXSplineGen copy(g);
    copy.GetNthPoint(0).x = 99;
    EXPECT_EQ(g.GetNthPoint(0).x, 0.0f);
    const FOXvec3 e = FOXSplineGen::Eq(1.0f, pts[0], pts[1], pts[2], pts[3]);
    EXPECT_FLOAT_EQ(e.x, 10.0f);
    EXPECT_FLOAT_EQ(e.y, 10.0f);
}
