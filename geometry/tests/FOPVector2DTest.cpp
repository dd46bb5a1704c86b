// The two-dimensional vector of the edge reduction: normalising and its
// (empty) archive record.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/tests/ArchiveBytes.h"
#include "geometry/FOPVector2D.h"

TEST(FOPVector2D, NormalizeLeavesZeroAndUnitSquaresAlone)
{
    struct Case
    {
        double x, y, wantX, wantY;
    } cases[] = {
        {3, 4, 0.6, 0.8},
        {0, 0, 0, 0},
        {0, -1, 0, -1},
        {-2, 0, -1, 0},
        {1e-200, 0, 1e-200, 0},  // its square is 0: left as it is
    };
    for (const Case& c : cases) {
        FOPVector2D v(c.x, c.y);
        v.Normalize();
        EXPECT_DOUBLE_EQ(v.x, c.wantX) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(v.y, c.wantY) << c.x << ", " << c.y;
    }
    FOPVector2D a(1, 0), b(0, 1);
    EXPECT_EQ(a.Scalar(b), 0);
    EXPECT_EQ(a.Cross(b), 1);
    EXPECT_EQ(b.Cross(a), -1);
}

TEST(FOPVector2D, ArchiveRecordIsTheClassAlone)
{
    FOPVector2D v(5, 6);
    Bytes bytes = StoredBytes([&](CArchive& ar) { ar << &v; });
    const char name[] = "FOPVector2D";
    Bytes want = {0xFF, 0xFF, 0x01, 0x00, BYTE(sizeof(name) - 1), 0x00};
    want.insert(want.end(), name, name + sizeof(name) - 1);
    EXPECT_EQ(bytes, want);

    CObject* back = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> back; }), -1);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(FOPVector2D)));
    EXPECT_EQ(static_cast<FOPVector2D*>(back)->x, 0);  // nothing of the values is stored
    delete back;
}
