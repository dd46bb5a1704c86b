// Homogeneous points, three-component vectors and boxes.
#include <gtest/gtest.h>

#include "geometry/FOPPoint.h"
#include "geometry/FOPVectorData.h"
#include "geometry/FOXvec3.h"
#include "geometry/M3D.h"

#include <cstdint>
#include <cstring>

namespace {

void ExpectM3D(const M3D& m, double x, double y, double w)
{
    EXPECT_DOUBLE_EQ(m.x, x);
    EXPECT_DOUBLE_EQ(m.y, y);
    EXPECT_DOUBLE_EQ(m.w, w);
}

} // namespace

TEST(M3D, ArithmeticRespectsTheWeight)
{
    EXPECT_TRUE(M3D(2, 4, 2) == M3D(1, 2, 1));
    EXPECT_TRUE(M3D(2, 4, 2) != M3D(1, 2, 2));
    ExpectM3D(M3D(), 0, 0, 1);

    // Scaling goes through the weight: w 0.5 is the point (2, 2).
    M3D s(1, 1, 1);
    s *= 2.0;
    ExpectM3D(s, 1, 1, 0.5);
    EXPECT_TRUE(s == M3D(2, 2, 1));
    s /= 0.0;
    ExpectM3D(s, 1, 1, 0.5);
    s /= 2.0;
    ExpectM3D(s, 1, 1, 1);

    struct { M3D a, b, sum, diff; } cases[] = {
        {M3D(1, 2, 1), M3D(3, 4, 1), M3D(4, 6, 1), M3D(-2, -2, 1)},
        {M3D(1, 2, 1), M3D(2, 2, 2), M3D(4, 6, 2), M3D(0, 2, 2)},      // (1, 2) + (1, 1) is (2, 3)
        {M3D(2, 2, 2), M3D(1, 2, 1), M3D(4, 6, 2), M3D(0, -2, 2)},
        {M3D(2, 2, 2), M3D(3, 3, 3), M3D(12, 12, 6), M3D(0, 0, 6)},
    };
    for (const auto& c : cases) {
        const M3D sum = c.a + c.b;
        const M3D diff = c.a - c.b;
        ExpectM3D(sum, c.sum.x, c.sum.y, c.sum.w);
        ExpectM3D(diff, c.diff.x, c.diff.y, c.diff.w);
    }
    ExpectM3D(-M3D(1, 2, 3), 1, 2, -3);

    ExpectM3D(M3D(1, 2, 3) * M3D(2, 3, 4), 2, 6, 12);
    ExpectM3D(M3D(2, 6, 12) / M3D(2, 3, 4), 1, 2, 3);
    ExpectM3D(M3D(2, 6, 12) / M3D(2, 0, 4), 2, 6, 12);   // a zero divisor changes nothing
}

TEST(M3D, MinMaxNormaliseAndMiddles)
{
    M3D m(4, 8, 2);
    m.Min(M3D(6, 2, 2));
    ExpectM3D(m, 2, 1, 1);
    M3D n(1, 1, 1);
    n.Max(M3D(6, -2, 2));
    ExpectM3D(n, 3, 1, 1);
    ExpectM3D(M3D(-1, -2, -3).Abs(), 1, 2, -3);

    M3D mid;
    ExpectM3D(mid.CalcMiddle(M3D(1, 5, 1), M3D(3, 5, 1)), 2, 5, 1);
    ExpectM3D(mid.CalcMiddle(M3D(0, 3, 1), M3D(3, 3, 1), M3D(6, 3, 1)), 3, 3, 1);
    ExpectM3D(mid.CalcInBetween(M3D(0, 10, 1), M3D(10, 10, 3), 0.25), 2.5, 10, 1.5);

    M3D idx(7, 8, 9);
    idx[0] = 1;
    idx[1] = 2;
    idx[2] = 3;
    ExpectM3D(idx, 1, 2, 3);
    EXPECT_EQ(idx.M0(), 1);
    EXPECT_EQ(idx.M2(), 3);
    ExpectM3D(M3D(CPoint(3, -4), 2), 3, -4, 2);
}

TEST(FOPVectorData, LengthsProductsAndDivision)
{
    // 0.6^2 + 0.8^2 is exactly 1 in doubles, so no root is taken.
    EXPECT_EQ(FOPVectorData(0.6, 0.8, 0).GetLength(), 0.6 * 0.6 + 0.8 * 0.8);
    EXPECT_DOUBLE_EQ(FOPVectorData(3, 4, 0).GetLength(), 5.0);
    EXPECT_DOUBLE_EQ(FOPVectorData(0, 3, 4).GetYZLength(), 5.0);
    EXPECT_DOUBLE_EQ(FOPVectorData(3, 9, 4).GetXZLength(), 5.0);
    EXPECT_DOUBLE_EQ(FOPVectorData(3, 4, 9).GetXYLength(), 5.0);
    EXPECT_EQ(FOPVectorData().GetLength(), 0.0);

    FOPVectorData v(3, 0, 4);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
    FOPVectorData zero;
    zero.Normalize();
    EXPECT_TRUE(zero == FOPVectorData(0, 0, 0));

    const FOPVectorData q = FOPVectorData(1, 2, 3) / FOPVectorData(1, 0, 3);
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.z, 1.0);
    std::uint64_t bits;
    std::memcpy(&bits, &q.y, sizeof bits);
    EXPECT_EQ(bits, 0x7FEE42D130773B76ull);

    EXPECT_TRUE((FOPVectorData(1, 0, 0) | FOPVectorData(0, 1, 0)) == FOPVectorData(0, 0, 1));
    EXPECT_TRUE((FOPVectorData(1, 2, 3) | FOPVectorData(4, 5, 6)) == FOPVectorData(-3, 6, -3));
    EXPECT_EQ(FOPVectorData(1, 2, 3).ScaleValue(FOPVectorData(4, 5, 6)), 32.0);
    EXPECT_TRUE(FOPVectorData(1, 2, 3) * FOPVectorData(2, 3, 4) == FOPVectorData(2, 6, 12));
    EXPECT_TRUE(FOPVectorData(1, 2, 3) * 2.0 == FOPVectorData(2, 4, 6));
    EXPECT_TRUE(FOPVectorData(2, 4, 6) / 0.0 == FOPVectorData(2, 4, 6));
    EXPECT_TRUE(-FOPVectorData(1, -2, 3) == FOPVectorData(-1, 2, -3));
    EXPECT_TRUE(FOPVectorData(FOPPoint(3, -4), 7) == FOPVectorData(3, -4, 7));

    FOPVectorData lo(5, 1, 9);
    lo.Min(FOPVectorData(2, 3, 9));
    EXPECT_TRUE(lo == FOPVectorData(2, 1, 9));
    FOPVectorData t;
    t.CalcInBetween(FOPVectorData(0, 4, 10), FOPVectorData(10, 4, 20), 0.5);
    EXPECT_TRUE(t == FOPVectorData(5, 4, 15));
}

TEST(FOPValData, EmptyBoxesAndUnions)
{
    FOPValData box;
    EXPECT_FALSE(box.IsValid());
    box.Union(FOPVectorData(1, 2, 3));
    ASSERT_TRUE(box.IsValid());
    EXPECT_TRUE(box.GetMinVec() == FOPVectorData(1, 2, 3));
    EXPECT_TRUE(box.GetMaxVec() == FOPVectorData(1, 2, 3));

    box.Union(FOPValData());   // an empty box adds nothing
    EXPECT_TRUE(box.GetMinVec() == FOPVectorData(1, 2, 3));
    box.Union(FOPValData(FOPVectorData(0, 0, 0), FOPVectorData(2, 2, 2), 0));
    EXPECT_TRUE(box.GetMinVec() == FOPVectorData(0, 0, 0));
    EXPECT_TRUE(box.GetMaxVec() == FOPVectorData(2, 2, 3));
    EXPECT_EQ(box.GetWidth(), 2.0);
    EXPECT_EQ(box.GetDepth(), 3.0);
    EXPECT_TRUE(box.GetSize() == FOPVectorData(2, 2, 3));

    const FOPValData centred(FOPVectorData(10, 10, 10), FOPVectorData(4, 4, 4), 1);
    EXPECT_TRUE(centred.GetMinVec() == FOPVectorData(8, 8, 8));
    EXPECT_TRUE(centred.GetMaxVec() == FOPVectorData(12, 12, 12));
    EXPECT_TRUE(centred.IsInside(FOPVectorData(12, 8, 10)));
    EXPECT_FALSE(centred.IsInside(FOPVectorData(12, 8, 12.5)));

    box.Reset();
    EXPECT_FALSE(box.IsValid());
    // One component still at the marker is enough to be empty.
    FOPValData half;
    half.GetMinVec().x = 0;
    half.GetMaxVec() = FOPVectorData(1, 1, 1);
    EXPECT_FALSE(half.IsValid());
}

TEST(FOXvec3, ComponentwiseInFloats)
{
    const FOXvec3 a(1.5f, -2.0f, 0.25f);
    const FOXvec3 b(0.5f, 1.0f, 0.75f);
    const FOXvec3 s = a + b;
    const FOXvec3 d = a - b;
    const FOXvec3 m = a * 2.0f;
    EXPECT_EQ(s.x, 2.0f);
    EXPECT_EQ(s.y, -1.0f);
    EXPECT_EQ(s.z, 1.0f);
    EXPECT_EQ(d.x, 1.0f);
    EXPECT_EQ(d.y, -3.0f);
    EXPECT_EQ(m.y, -4.0f);
    EXPECT_EQ(FOXvec3().z, 0.0f);
}
