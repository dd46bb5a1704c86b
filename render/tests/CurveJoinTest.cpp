// Merging and chaining of composite curve polygons, and text outlines.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CDC.h"
#include "framework/CString.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

namespace {

typedef CFODrawHelper H;

FOPSimplePolygon Open(std::vector<POINT> pts, std::vector<BYTE> flags = {})
{
    return FOPSimplePolygon(pts.data(), flags.empty() ? nullptr : flags.data(), int(pts.size()), 0);
}

std::vector<POINT> PointsOf(const FOPSimplePolygon& p)
{
    std::vector<POINT> v;
    for (int i = 0; i < p.GetPointCount(); ++i)
        v.push_back(POINT{p[i].x, p[i].y});
    return v;
}

bool Same(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

long LeftOf(const FOPSimplePolygon& p)
{
    long left = p[0].x;
    for (int i = 1; i < p.GetPointCount(); ++i)
        left = p[i].x < left ? p[i].x : left;
    return left;
}

} // namespace

TEST(CombineToPoly, JoinsMembersAtTheNearerEnds)
{
    const std::vector<POINT> a = {{10, 0}, {20, 0}};
    struct Case
    {
        const char* name;
        std::vector<POINT> member;
        long tolerance;
        std::vector<POINT> want;
    };
    const Case cases[] = {
        {"touching end", {{20, 0}, {20, 10}}, 0, {{10, 0}, {20, 0}, {20, 10}}},
        {"reversed end", {{20, 10}, {20, 0}}, 0, {{10, 0}, {20, 0}, {20, 10}}},
        {"gap kept", {{21, 0}, {30, 0}}, 0, {{10, 0}, {20, 0}, {21, 0}, {30, 0}}},
        {"gap within tolerance", {{21, 0}, {30, 0}}, 1, {{10, 0}, {20, 0}, {30, 0}}},
        // At the front the member's end nearer to the chain's start meets it.
        {"front, first end near", {{10, 1}, {0, 1}}, 0, {{0, 1}, {10, 1}, {10, 0}, {20, 0}}},
        {"front, last end near", {{0, 1}, {10, 1}}, 0, {{0, 1}, {10, 1}, {10, 0}, {20, 0}}},
        {"front, joint dropped", {{10, 1}, {0, 1}}, 1, {{0, 1}, {10, 0}, {20, 0}}},
    };
    for (const Case& c : cases) {
        FOPSimpleCompositePolygon comp;
        comp.Insert(Open(a), 65535);
        comp.Insert(Open(c.member), 65535);
        H::DoCombineToPoly(comp, c.tolerance);
        ASSERT_EQ(comp.Count(), 1) << c.name;
        EXPECT_TRUE(Same(PointsOf(comp.GetObjectA(0)), c.want)) << c.name;
    }
}

TEST(CombineToPoly, FlagsSingleMembersAndTheSizeLimit)
{
    // Control points keep their flags; the chain's ends become corners, and
    // so does the joint, which was the chain's end before the join.
    FOPSimpleCompositePolygon comp;
    comp.Insert(Open({{0, 0}, {5, 5}, {10, 5}, {15, 0}}, {1, 2, 2, 1}), 65535);
    comp.Insert(Open({{15, 0}, {20, 0}}, {0, 1}), 65535);
    H::DoCombineToPoly(comp, 0);
    ASSERT_EQ(comp.Count(), 1);
    const FOPSimplePolygon& chain = comp.GetObjectA(0);
    ASSERT_EQ(chain.GetPointCount(), 5);
    const BYTE want[5] = {0, 2, 2, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(chain.flagAt(i), want[i]) << i;

    FOPSimpleCompositePolygon single;
    single.Insert(Open({{0, 0}, {1, 1}}, {1, 1}), 65535);
    FOPSimpleCompositePolygon before(single);
    H::DoCombineToPoly(single, 0);
    EXPECT_TRUE(single == before);

    std::vector<POINT> big(40000);
    for (int i = 0; i < 40000; ++i)
        big[i] = POINT{i, 0};
    FOPSimpleCompositePolygon huge;
    huge.Insert(Open(big), 65535);
    huge.Insert(Open(big), 65535);
    H::DoCombineToPoly(huge, 0);
    EXPECT_EQ(huge.Count(), 2);
}

TEST(MergeCompositePoly, AppendsCopiesEvenIntoItself)
{
    FOPSimpleCompositePolygon a, b;
    a.Insert(Open({{0, 0}, {1, 0}}), 65535);
    b.Insert(Open({{5, 5}, {6, 6}}), 65535);
    b.Insert(Open({{7, 7}, {8, 8}}), 65535);
    H::MergeCompositePoly(a, b);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.GetObjectA(2)[0], FOPPoint(7, 7));
    H::MergeCompositePoly(a, a);
    EXPECT_EQ(a.Count(), 6);
    EXPECT_EQ(b.Count(), 2);
}

TEST(TextOutline, CharactersAdvanceByFourThirdsOfTheirWidth)
{
    DibCanvas canvas(8, 8);
    FOPSimpleCompositePolygon one, two, spaced;
    ASSERT_TRUE(H::GetOutline(canvas.dc(), "I", one, -100, "Liberation Sans", 0, 0));
    ASSERT_TRUE(H::GetOutline(canvas.dc(), "II", two, -100, "Liberation Sans", 0, 0));
    ASSERT_TRUE(H::GetOutline(canvas.dc(), " I", spaced, -100, "Liberation Sans", 0, 0));
    ASSERT_EQ(one.Count(), 1);
    ASSERT_EQ(two.Count(), 2);
    const FOPSimplePolygon& first = one.GetObjectA(0);
    long right = first[0].x;
    for (int i = 1; i < first.GetPointCount(); ++i)
        right = first[i].x > right ? first[i].x : right;
    const long advance = H::RoundValue(4.0 / 3.0 * (right - LeftOf(first)));
    EXPECT_EQ(LeftOf(two.GetObjectA(1)), LeftOf(first) + advance);
    EXPECT_EQ(LeftOf(spaced.GetObjectA(0)), LeftOf(first) + 20);  // no glyph yet: 20
}

