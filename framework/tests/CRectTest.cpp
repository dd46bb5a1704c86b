#include "framework/CRect.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult RectIs(const RECT& r, int l, int t, int rt, int b)
{
    if (Same(r, RECT{l, t, rt, b}))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

// Pairs that cover overlap, containment, touching edges, disjoint,
// empty and inverted rectangles.
const RECT kRects[] = {
    {0, 0, 10, 10},  {5, 5, 15, 15}, {2, 2, 4, 4},     {10, 0, 20, 10}, {20, 20, 30, 30},
    {3, 3, 3, 8},    {0, 0, 0, 0},   {10, 10, 0, 0},   {-5, -5, 5, 5},  {0, 9, 10, 20},
    {-20, 3, -10, 4}, {1, 1, 2, 2},
};

__attribute__((noinline)) LONG WriteCornerThenReadLeft(CRect& r, CPoint& corner)
{
    r.left = 1;
    corner.x = 2;
    return r.left;
}

} // namespace

TEST(CRect, LayoutMatchesTheWin32Structures)
{
    static_assert(sizeof(CRect) == sizeof(RECT) && sizeof(CPoint) == sizeof(POINT) && sizeof(CSize) == sizeof(SIZE));
    static_assert(offsetof(CRect, left) == 0 && offsetof(CRect, bottom) == 12);

    CRect r(1, 2, 3, 4);
    r.TopLeft() = CPoint(-1, -2);
    r.BottomRight().Offset(10, 20);
    EXPECT_TRUE(RectIs(r, -1, -2, 13, 24));
    LPRECT raw = r;
    EXPECT_EQ(static_cast<RECT*>(&r), raw);

    // Out of the optimiser's sight, a corner written through its CPoint is
    // the rectangle's field.
    EXPECT_EQ(2, WriteCornerThenReadLeft(r, r.TopLeft()));
    EXPECT_EQ(2, r.left);
}

TEST(CRect, SetOperationsAgreeWithUser32)
{
    for (const RECT& a : kRects) {
        for (const RECT& b : kRects) {
            RECT want;
            CRect got;
            BOOL wantOk = ::IntersectRect(&want, &a, &b);
            EXPECT_EQ(wantOk, got.IntersectRect(&a, &b));
            EXPECT_TRUE(Same(want, got)) << "intersect";
            EXPECT_TRUE(Same(want, CRect(a) & b));

            wantOk = ::UnionRect(&want, &a, &b);
            EXPECT_EQ(wantOk, got.UnionRect(&a, &b));
            EXPECT_TRUE(Same(want, got)) << "union";
            CRect u(a);
            u |= b;
            EXPECT_TRUE(Same(want, u));

            wantOk = ::SubtractRect(&want, &a, &b);
            EXPECT_EQ(wantOk, got.SubtractRect(&a, &b));
            EXPECT_TRUE(Same(want, got)) << "subtract";
        }
        EXPECT_EQ(::IsRectEmpty(&a), CRect(a).IsRectEmpty());
    }
    // A result may be written over one of its sources.
    CRect r(0, 0, 10, 10);
    r &= CRect(5, 5, 15, 15);
    EXPECT_TRUE(RectIs(r, 5, 5, 10, 10));
    r.UnionRect(r, CRect(-1, 0, 0, 1));
    EXPECT_TRUE(RectIs(r, -1, 0, 10, 10));
}

TEST(CRect, PtInRectExcludesRightAndBottom)
{
    const CRect r(0, 0, 10, 5);
    struct Case
    {
        int x, y;
        BOOL in;
    } cases[] = {{0, 0, TRUE},   {9, 4, TRUE},   {10, 0, FALSE}, {0, 5, FALSE}, {10, 5, FALSE},
                 {-1, 2, FALSE}, {5, -1, FALSE}, {5, 2, TRUE}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.in, r.PtInRect(CPoint(c.x, c.y))) << c.x << "," << c.y;
        EXPECT_EQ(::PtInRect(&r, POINT{c.x, c.y}), r.PtInRect(CPoint(c.x, c.y)));
    }
    EXPECT_FALSE(CRect(10, 10, 0, 0).PtInRect(CPoint(5, 5)));
}

TEST(CRect, SizingAndMoving)
{
    CRect r(10, 20, 0, 5);
    EXPECT_EQ(-10, r.Width());
    EXPECT_EQ(-15, r.Height());
    EXPECT_TRUE(r.IsRectEmpty());
    r.NormalizeRect();
    EXPECT_TRUE(RectIs(r, 0, 5, 10, 20));
    EXPECT_EQ(CSize(10, 15), r.Size());
    EXPECT_EQ(CPoint(5, 12), r.CenterPoint());
    // Halves round toward zero on both sides of the origin.
    EXPECT_EQ(CPoint(-1, 1), CRect(-3, 0, 0, 3).CenterPoint());

    r.InflateRect(1, 2);
    EXPECT_TRUE(RectIs(r, -1, 3, 11, 22));
    r.DeflateRect(CSize(1, 2));
    EXPECT_TRUE(RectIs(r, 0, 5, 10, 20));
    r.InflateRect(1, 2, 3, 4);
    EXPECT_TRUE(RectIs(r, -1, 3, 13, 24));
    CRect border(1, 2, 3, 4);
    r.DeflateRect(&border);
    EXPECT_TRUE(RectIs(r, 0, 5, 10, 20));
    r.OffsetRect(3, -5);
    EXPECT_TRUE(RectIs(r, 3, 0, 13, 15));
    r.OffsetRect(CSize(-3, 5));
    EXPECT_TRUE(RectIs(r, 0, 5, 10, 20));

    EXPECT_TRUE(RectIs(r + CPoint(1, 1), 1, 6, 11, 21));
    EXPECT_TRUE(RectIs(r - CSize(1, 1), -1, 4, 9, 19));
    EXPECT_TRUE(RectIs(r + &border, -1, 3, 13, 24));
    EXPECT_TRUE(RectIs(CPoint(1, 1) + &r, 1, 6, 11, 21));
    r += CPoint(2, 2);
    r -= CSize(2, 2);
    EXPECT_TRUE(RectIs(r, 0, 5, 10, 20));

    CRect swapped(5, 1, 2, 9);
    swapped.SwapLeftRight();
    EXPECT_TRUE(RectIs(swapped, 2, 1, 5, 9));
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 0, 1).IsRectNull());
    EXPECT_TRUE(CRect(0, 0, 0, 1).IsRectEmpty());
    CRect e(1, 2, 3, 4);
    e.SetRectEmpty();
    EXPECT_TRUE(e.IsRectNull());
    EXPECT_TRUE(RectIs(CRect(10, -10, 30, 50).MulDiv(1, 4), 3, -3, 8, 13));

    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CSize(3, 4)), 1, 2, 4, 6));
    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CPoint(3, 4)), 1, 2, 3, 4));
    EXPECT_TRUE(CRect(1, 2, 3, 4) == CRect(1, 2, 3, 4));
    EXPECT_TRUE(CRect(1, 2, 3, 4) != CRect(1, 2, 3, 5));
}

TEST(CPointCSize, Arithmetic)
{
    CPoint p(3, 4);
    CSize s(1, 2);
    EXPECT_EQ(CPoint(4, 6), p + s);
    EXPECT_EQ(CPoint(2, 2), p - s);
    EXPECT_EQ(CSize(2, 2), p - CPoint(1, 2));
    EXPECT_EQ(CPoint(4, 6), p + CPoint(1, 2));
    EXPECT_EQ(CPoint(-3, -4), -p);
    EXPECT_EQ(CPoint(4, 6), s + p);
    EXPECT_EQ(CSize(3, 4), s + CSize(2, 2));
    EXPECT_EQ(CSize(-1, -2), -s);
    p += s;
    p -= CPoint(1, 1);
    EXPECT_EQ(CPoint(3, 5), p);
    p.Offset(CSize(-3, -5));
    EXPECT_EQ(CPoint(0, 0), p);

    // Packed coordinates, as in mouse message parameters, are signed words.
    EXPECT_EQ(CPoint(-2, 300), CPoint(MAKELONG(static_cast<WORD>(-2), 300)));
    EXPECT_EQ(CSize(7, -1), CSize(MAKELONG(7, 0xFFFF)));
    EXPECT_EQ(CPoint(0, 0), CPoint());
    EXPECT_EQ(CSize(0, 0), CSize());
    POINT raw = {5, 6};
    SIZE rawSize = {7, 8};
    EXPECT_EQ(CPoint(7, 8), CPoint(rawSize));
    EXPECT_EQ(CSize(5, 6), CSize(raw));
}
