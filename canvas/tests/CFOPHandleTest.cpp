// Grips and the owning grip list: hit squares, look-ups, ownership and the
// walks that cycle through grips lying on top of each other.
#include <gtest/gtest.h>

#include "canvas/CFOPHandle.h"
#include "framework/CGdiObject.h"
#include "tests/DibSurface.h"

namespace {

// Counts its deletions.
struct CountedHandle : CFOPHandle
{
    CountedHandle(const FOPPoint& pt, int* pDeleted) : CFOPHandle(pt, FOPHdlKind(9)), m_pDeleted(pDeleted) {}
    ~CountedHandle() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

CFOPHandle* At(long x, long y, int kind = 9)
{
    return new CFOPHandle(FOPPoint(x, y), FOPHdlKind(kind));
}

} // namespace

TEST(CFOPHandle, HitSquareIncludesBothEdges)
{
    const CFOPHandle h(FOPPoint(10, 10), FOPHdlKind(1));
    struct Case
    {
        long x, y;
        BOOL hit;
    };
    const Case cases[] = {{10, 10, TRUE}, {14, 14, TRUE}, {12, 11, TRUE}, {9, 10, FALSE}, {15, 12, FALSE}, {14, 15, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, h.IsHit(FOPPoint(c.x, c.y), FOPSize(4, 4))) << c.x << "," << c.y;
}

TEST(CFOPHandle, DefaultsKindsAndCopies)
{
    CFOPHandle h;
    EXPECT_EQ(0, int(h.GetKind()));
    EXPECT_EQ(-1, h.m_nDirIndex);
    EXPECT_FALSE(h.HasControlPoints());
    EXPECT_EQ(0, h.GetControlType());
    EXPECT_TRUE(h.GetSpareRect() == FOPRect(0, 0, 0, 0));
    struct Case
    {
        int kind;
        BOOL corner, vertex;
    };
    const Case cases[] = {{1, TRUE, FALSE}, {2, FALSE, TRUE}, {3, TRUE, FALSE}, {4, FALSE, TRUE},  {5, FALSE, TRUE},
                          {6, TRUE, FALSE}, {7, FALSE, TRUE}, {8, TRUE, FALSE}, {9, FALSE, FALSE}, {21, FALSE, FALSE}};
    for (const Case& c : cases) {
        const CFOPHandle k(FOPPoint(0, 0), FOPHdlKind(c.kind));
        EXPECT_EQ(c.corner, k.IsCornerHdl()) << c.kind;
        EXPECT_EQ(c.vertex, k.IsVertexHdl()) << c.kind;
    }
    CFOPHandle a(FOPPoint(3, 4), FOPHdlKind(9));
    a.SetPolyNum(2);
    a.SetPointNum(5);
    a.SetSelected(1);
    a.SetLock(1);
    a.SetPlusHdl(1);
    a.SetControlPoints(2, FOPPoint(1, 1), FOPPoint(7, 7));
    CFOPHandle b(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(2, b.GetControlType());
    EXPECT_TRUE(b.GetControlPoint(1) == FOPPoint(7, 7));
    b.SetPos(FOPPoint(3, 5));
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
}

TEST(CFOPHandle, DrawFramesTheHitSquare)
{
    DibSurface surface;
    surface.dc.SelectStockObject(BLACK_PEN);
    surface.dc.SelectStockObject(NULL_BRUSH);
    CFOPHandle h(FOPPoint(10, 10), FOPHdlKind(1));
    h.Draw(&surface.dc, FOPSize(6, 6), 0);
    EXPECT_EQ(RGB(0, 0, 0), surface.At(10, 10));
    EXPECT_EQ(RGB(0, 0, 0), surface.At(15, 12));
    EXPECT_EQ(RGB(255, 255, 255), surface.At(12, 12));
}

TEST(CFOPHandleList, AddRemoveAndLookUps)
{
    CFOPHandleList list;
    EXPECT_EQ(4, list.GetHandleSize());
    list.AddHandle(nullptr, FALSE);
    EXPECT_EQ(0, list.GetHandleCount());
    EXPECT_EQ(nullptr, list.GetHandle(FOPHdlKind(9)));
    CFOPHandle* a = At(0, 0, 9);
    CFOPHandle* b = At(5, 5, 20);
    CFOPHandle* c = At(9, 9, 9);
    list.AddHandle(a, FALSE);
    list.AddHandle(b, FALSE);
    list.AddHandle(c, TRUE);
    ASSERT_EQ(3, list.GetHandleCount());
    EXPECT_EQ(c, list.GetHandle(0));
    EXPECT_EQ(c, list.GetHandle(FOPHdlKind(9)));
    EXPECT_EQ(b, list.GetHandle(FOPHdlKind(20)));
    EXPECT_EQ(nullptr, list.GetHandle(FOPHdlKind(14)));
    EXPECT_EQ(2, list.GetHandleIndex(b));
    EXPECT_EQ(65535, list.GetHandleIndex(nullptr));
    CFOPHandle stranger;
    EXPECT_EQ(65535, list.GetHandleIndex(&stranger));
    CFOPHandle* pOut = list.RemoveHandle(0);
    EXPECT_EQ(c, pOut);
    delete pOut;
    EXPECT_EQ(nullptr, list.RemoveHandle(7));
    EXPECT_EQ(2, list.GetHandleCount());
}

TEST(CFOPHandleList, OwnershipRemoveAllClearAndClone)
{
    int nDeleted = 0;
    {
        CFOPHandleList list;
        CountedHandle* a = new CountedHandle(FOPPoint(1, 1), &nDeleted);
        CountedHandle* b = new CountedHandle(FOPPoint(2, 2), &nDeleted);
        list.AddHandle(a, FALSE);
        list.AddHandle(b, FALSE);
        list.RemoveAll();
        EXPECT_EQ(0, list.GetHandleCount());
        EXPECT_EQ(0, nDeleted);
        delete a;
        delete b;
        EXPECT_EQ(2, nDeleted);
        list.AddHandle(new CountedHandle(FOPPoint(3, 3), &nDeleted), FALSE);
        list.Clear();
        EXPECT_EQ(3, nDeleted);
        list.AddHandle(new CountedHandle(FOPPoint(4, 4), &nDeleted), FALSE);
    }
    EXPECT_EQ(4, nDeleted);  // the destructor deletes what is left, once

    CFOPHandleList source, target;
    source.SetHandleSize(8);
    source.AddHandle(At(1, 2, 3), FALSE);
    source.AddHandle(At(4, 5, 6), FALSE);
    target.AddHandle(At(9, 9), FALSE);
    target.CloneFrom(source);
    ASSERT_EQ(2, target.GetHandleCount());
    EXPECT_EQ(4, target.GetHandleSize());
    EXPECT_NE(source.GetHandle(0), target.GetHandle(0));
    EXPECT_TRUE(*source.GetHandle(1) == *target.GetHandle(1));
    // A copy has its own handles and the size.
    CFOPHandleList copy(source);
    EXPECT_EQ(8, copy.GetHandleSize());
    EXPECT_NE(source.GetHandle(0), copy.GetHandle(0));
    target = source;
    EXPECT_EQ(8, target.GetHandleSize());
    EXPECT_EQ(2, target.GetHandleCount());
}

TEST(CFOPHandleList, HitTestWalksAndCycles)
{
    CFOPHandleList list;
    CFOPHandle* a = At(10, 10);
    CFOPHandle* b = At(12, 12);
    CFOPHandle* c = At(11, 11);
    CFOPHandle* pFar = At(100, 100);
    list.AddHandle(a, FALSE);
    list.AddHandle(b, FALSE);
    list.AddHandle(c, FALSE);
    list.AddHandle(pFar, FALSE);
    const FOPPoint pt(13, 13);
    struct Case
    {
        int forward, skip;
        CFOPHandle* after;
        CFOPHandle* expected;
    };
    const Case cases[] = {
        {1, 0, nullptr, a}, {0, 0, nullptr, c}, {1, 1, a, b},       {1, 1, b, c},
        {1, 1, c, nullptr}, {0, 1, c, b},       {1, 1, pFar, nullptr}, {1, 1, nullptr, nullptr},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.expected, list.HitTest(pt, k.forward, k.skip, k.after))
            << k.forward << k.skip << list.GetHandleIndex(k.after);
    CFOPHandle stranger;
    EXPECT_EQ(nullptr, list.HitTest(pt, 1, 1, &stranger));
    EXPECT_EQ(nullptr, list.HitTest(FOPPoint(50, 50), 1, 0, nullptr));
    list.SetHandleSize(1);
    EXPECT_EQ(b, list.HitTest(pt, 1, 0, nullptr));
}
