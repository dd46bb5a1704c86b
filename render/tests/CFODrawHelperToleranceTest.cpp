// Point matching against the library-wide point tolerance.
#include <gtest/gtest.h>

#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

TEST(CheckTwoPoints, StrictlyCloserThanTheTolerance)
{
    ASSERT_EQ(gfxData.m_nPointTolerance, 8);
    const struct { long x, y; int r; } cases[] = {{8, 0, 0}, {0, -8, 0}, {7, 0, 1}, {5, 6, 1}, {6, 6, 0}, {0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::CheckTwoPoints(FOPPoint(10, 10), FOPPoint(10 + c.x, 10 + c.y)), c.r) << c.x << "," << c.y;
    gfxData.m_nPointTolerance = 12;
    EXPECT_EQ(CFODrawHelper::CheckTwoPoints(FOPPoint(0, 0), FOPPoint(8, 8)), 1);
    gfxData.m_nPointTolerance = 8;
}
