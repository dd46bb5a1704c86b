// Integer and double point arrays.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "geometry/FOFloatsArray.h"
#include "geometry/FOPointsArray.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

const double kPi = 3.141592653589793;

FOPointsArray Points(std::initializer_list<POINT> pts)
{
    FOPointsArray a;
    for (const POINT& p : pts)
        a.Add(CPoint(p));
    return a;
}

void ExpectPoints(const FOPointsArray& a, std::initializer_list<POINT> want)
{
    ASSERT_EQ(a.GetSize(), int(want.size()));
    int i = 0;
    for (const POINT& p : want) {
        EXPECT_EQ(a[i].x, p.x) << i;
        EXPECT_EQ(a[i].y, p.y) << i;
        ++i;
    }
}

} // namespace

TEST(FOPointsArray, ConstructionAndBounds)
{
    FOPointsArray sized(3, 8);
    ExpectPoints(sized, {{0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(FOPointsArray(0, -1).GetSize(), 0);

    FOPointsArray empty;
    EXPECT_TRUE(empty.GetBoundsRect() == FOPRect(0, 0, 0, 0));
    EXPECT_TRUE(Points({{5, 7}}).GetBoundsRect() == FOPRect(5, 7, 5, 7));
    const FOPointsArray a = Points({{-3, 4}, {8, -2}, {1, 9}});
    EXPECT_TRUE(a.GetBoundsRect() == FOPRect(-3, -2, 8, 9));
    // The centre halves truncate toward zero.
    EXPECT_TRUE(Points({{-3, 0}, {0, 0}}).GetBoundsCenter() == FOPPoint(-1, 0));

    const FOPointsArray copy(a);
    ExpectPoints(copy, {{-3, 4}, {8, -2}, {1, 9}});

    // A rectangle appends its corners, growing the array.
    FOPointsArray corners = Points({{9, 9}});
    FOPRect(1, 2, 11, 22).GetPoints(&corners);
    ExpectPoints(corners, {{9, 9}, {1, 2}, {11, 2}, {11, 22}, {1, 22}});
}

TEST(FOPointsArray, OffsetMultiplyAndScale)
{
    FOPointsArray a = Points({{3, -3}, {10, 20}});
    a += FOPPoint(1, 2);
    ExpectPoints(a, {{4, -1}, {11, 22}});
    a -= FOPPoint(1, 2);
    a.Multiply(0.5, 0.5);   // halves round away from zero
    ExpectPoints(a, {{2, -2}, {5, 10}});
    a *= 3.0;
    ExpectPoints(a, {{6, -6}, {15, 30}});
    a /= 3.0;
    ExpectPoints(a, {{2, -2}, {5, 10}});

    FOPointsArray s = Points({{0, 0}, {10, 10}});
    s.Scale(FOPPoint(10, 10), 0.25, 2.0);
    ExpectPoints(s, {{8, -10}, {10, 10}});   // 7.5 rounds to 8
    FOPointsArray c = Points({{0, 0}, {10, 20}});
    c.Scale(2.0);   // about the centre (5, 10)
    ExpectPoints(c, {{-5, -10}, {15, 30}});
}

TEST(FOPointsArray, RotateTurnsAboutTheCentre)
{
    FOPointsArray a = Points({{10, 0}, {0, 10}, {3, 4}});
    a.Rotate(FOPPoint(0, 0), 0.0);
    ExpectPoints(a, {{10, 0}, {0, 10}, {3, 4}});
    // A positive angle turns counter-clockwise on the screen (y downward).
    a.Rotate(FOPPoint(0, 0), kPi / 2);
    ExpectPoints(a, {{0, -10}, {10, 0}, {4, -3}});
    FOPointsArray b = Points({{20, 10}});
    b.Rotate(FOPPoint(10, 10), kPi);
    ExpectPoints(b, {{0, 10}});
    // Without a centre the bounds' centre is used.
    FOPointsArray c = Points({{0, 0}, {10, 0}});
    c.Rotate(kPi / 2);
    ExpectPoints(c, {{5, 5}, {5, -5}});
}

TEST(FOPointsArray, RemoveRange)
{
    FOPointsArray a = Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    a.RemoveRange(1, 2);
    ExpectPoints(a, {{0, 0}, {3, 3}, {4, 4}});
    a.RemoveRange(1, 10);   // past the end: everything from start
    ExpectPoints(a, {{0, 0}});
    a.RemoveRange(5, 1);    // start beyond the end: nothing
    a.RemoveRange(0, 0);
    ExpectPoints(a, {{0, 0}});
    a.RemoveRange(0, 1);
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(FOPointsArray, ArchiveFormIsTheFrameworkArray)
{
    const FOPointsArray a = Points({{1, -2}, {0x01020304, 5}});
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<FOPointsArray&>(a).Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)bytes.size());
    const std::vector<BYTE> golden = {
        0x02, 0x00,                                        // count
        0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,    // (1, -2)
        0x04, 0x03, 0x02, 0x01, 0x05, 0x00, 0x00, 0x00,    // (0x01020304, 5)
    };
    EXPECT_EQ(bytes, golden);

    CMemFile in(bytes.data(), (UINT)bytes.size());
    CArchive ar(&in, CArchive::load);
    FOPointsArray back;
    back.Serialize(ar);
    ExpectPoints(back, {{1, -2}, {0x01020304, 5}});
}

TEST(FOFloatsArray, TransformsInDoubles)
{
    FOFloatsArray a;
    EXPECT_TRUE(a.GetBoundsRect() == FOPRectF());
    a.Add(FOPFloat(1.5, -2.5));
    a.Add(FOPFloat(-4.0, 6.0));
    const FOPRectF b = a.GetBoundsRect();
    EXPECT_EQ(b.left, -4.0);
    EXPECT_EQ(b.right, 1.5);
    EXPECT_EQ(b.top, -2.5);
    EXPECT_EQ(b.bottom, 6.0);
    EXPECT_TRUE(a.GetBoundsCenter() == FOPFloat(-1.25, 1.75));

    // Offsets given as points move by whole units.
    a += FOPFloat(1.9, -1.9);
    EXPECT_TRUE(a[0] == FOPFloat(2.5, -3.5));
    a -= FOPFloat(1.9, -1.9);
    EXPECT_TRUE(a[0] == FOPFloat(1.5, -2.5));
    a.Offset(0.25, 0.5);
    EXPECT_TRUE(a[1] == FOPFloat(-3.75, 6.5));
    a.Multiply(2.0, -1.0);
    EXPECT_TRUE(a[1] == FOPFloat(-7.5, -6.5));
    a.Scale(FOPFloat(1, 1), 0.5, 0.5);
    EXPECT_TRUE(a[1] == FOPFloat(-3.25, -2.75));

    FOFloatsArray r(1, -1);
    r[0] = FOPFloat(3.0, 4.0);
    r.Rotate(FOPFloat(0, 0), 0.0);
    EXPECT_NEAR(r[0].x, 3.0, 1e-12);
    EXPECT_NEAR(r[0].y, 4.0, 1e-12);
    r.Rotate(FOPFloat(1, 1), kPi / 2);
    EXPECT_NEAR(r[0].x, 4.0, 1e-12);
    EXPECT_NEAR(r[0].y, -1.0, 1e-12);

    FOFloatsArray copy(r);
    ASSERT_EQ(copy.GetSize(), 1);
    copy.RemoveRange(0, 3);
    EXPECT_EQ(copy.GetSize(), 0);
    EXPECT_EQ(r.GetSize(), 1);
}
