#include "canvas/CFOPHelpLine.h"

#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "tests/ArchiveTestBytes.h"
#include "tests/DibSurface.h"

#include <gtest/gtest.h>

TEST(CFOPHelpLine, HitBands)
{
    struct Case
    {
        FOP_LINEKIND kind;
        CPoint pos;
        CPoint pt;
        bool hit;
    };
    const Case cases[] = {
        {FOP_VERT_LINE, {100, 0}, {98, -500}, true},  {FOP_VERT_LINE, {100, 0}, {103, 900}, true},
        {FOP_VERT_LINE, {100, 0}, {97, 0}, false},    {FOP_VERT_LINE, {100, 0}, {104, 0}, false},
        {FOP_HORZ_LINE, {0, 40}, {7000, 43}, true},   {FOP_HORZ_LINE, {0, 40}, {0, 44}, false},
        {FOP_GUIDE_POINT, {50, 50}, {50, 58}, true},  {FOP_GUIDE_POINT, {50, 50}, {59, 50}, true},
        {FOP_GUIDE_POINT, {50, 50}, {54, 54}, false}, {FOP_GUIDE_POINT, {50, 50}, {50, 60}, false},
        {FOP_GUIDE_POINT, {50, 50}, {53, 53}, true},  {FOP_LINEKIND(5), {50, 50}, {50, 50}, false},
    };
    for (const Case& c : cases) {
        const CFOPHelpLine line(c.kind, c.pos);
        EXPECT_EQ(bool(line.IsHit(c.pt, 2)), c.hit) << int(c.kind) << " at " << c.pt.x << "," << c.pt.y;
    }
}

TEST(CFOPHelpLine, RecordIsXYKindLock)
{
    CFOPHelpLine line(FOP_HORZ_LINE, CPoint(12, -30));
    line.Lock();
    const Bytes bytes = StoredBytes([&](CArchive& ar) { line.Serialize(ar); });
    const Bytes golden = {12, 0, 0, 0, 0xE2, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(bytes, golden);
    CFOPHelpLine back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetKind(), FOP_HORZ_LINE);
    EXPECT_TRUE(back.IsLock());
    EXPECT_EQ(back.GetPos(), CPoint(12, -30));
    EXPECT_EQ(back, line);
    back.UnLock();
    EXPECT_NE(back, line);
}

TEST(CFOPHelpLine, VisibleEqualityAndBounds)
{
    EXPECT_TRUE(CFOPHelpLine(FOP_HORZ_LINE, {1, 9}).IsVisibleEqual(CFOPHelpLine(FOP_HORZ_LINE, {70, 9})));
    EXPECT_FALSE(CFOPHelpLine(FOP_VERT_LINE, {9, 9}).IsVisibleEqual(CFOPHelpLine(FOP_HORZ_LINE, {9, 9})));
    CFOPHelpLine locked(FOP_VERT_LINE, {4, 1});
    locked.Lock();
    EXPECT_TRUE(CFOPHelpLine(FOP_VERT_LINE, {4, 80}).IsVisibleEqual(locked));
    EXPECT_FALSE(CFOPHelpLine(FOP_GUIDE_POINT, {4, 4}).IsVisibleEqual(CFOPHelpLine(FOP_GUIDE_POINT, {4, 5})));

    const CPoint org(10, 20);
    const CSize view(300, 200);
    EXPECT_EQ(CFOPHelpLine(FOP_GUIDE_POINT, {50, 60}).GetBoundRect(org, view), CRect(35, 45, 65, 75));
    EXPECT_EQ(CFOPHelpLine(FOP_VERT_LINE, {50, 60}).GetBoundRect(org, view), CRect(50, -20, 50, 180));
    EXPECT_EQ(CFOPHelpLine(FOP_HORZ_LINE, {50, 60}).GetBoundRect(org, view), CRect(-10, 60, 290, 60));
}

TEST(CFOPHelpLine, SetOwnsNothing)
{
    CFOPHelpLine a(FOP_VERT_LINE, {1, 0}), b(FOP_HORZ_LINE, {0, 2}), c(FOP_GUIDE_POINT, {3, 3});
    CFOPHelpLineSet set;
    EXPECT_EQ(set.GetHead(), nullptr);
    set.AddTail(&a);
    set.AddTail(&b);
    CFOPHelpLineSet front;
    front.AddTail(&c);
    front.AddHead(set);
    // The other set's lines go in one by one at the front: reversed.
    ASSERT_EQ(front.GetCount(), 3);
    EXPECT_EQ(front.GetAt(0), &b);
    EXPECT_EQ(front.GetAt(1), &a);
    EXPECT_EQ(front.GetTail(), &c);
    EXPECT_EQ(front.RemoveHead(), &b);
    front.RemoveAll();
    EXPECT_TRUE(front.IsEmpty());
    EXPECT_EQ(front.RemoveTail(), nullptr);
    EXPECT_EQ(a.GetKind(), FOP_VERT_LINE); // still alive
}

TEST(CFOPHelpLine, DrawsInTheCallersPenButNeverOnPaper)
{
    DibSurface s;
    CPen red;
    red.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CGdiObject* pOld = s.dc.SelectObject(&red);
    CFOPHelpLine(FOP_VERT_LINE, {20, 0}).Draw(&s.dc, CSize(0, 64), CSize(0, 64));
    EXPECT_EQ(s.At(20, 10), RGB(255, 0, 0));
    EXPECT_EQ(s.At(21, 10), RGB(255, 255, 255));
    CFOPHelpLine(FOP_GUIDE_POINT, {40, 40}).Draw(&s.dc, CSize(0, 64), CSize(0, 64));
    EXPECT_EQ(s.At(25, 40), RGB(255, 0, 0));
    EXPECT_EQ(s.At(55, 40), RGB(255, 0, 0));
    EXPECT_EQ(s.At(56, 40), RGB(255, 255, 255));

    s.dc.m_bPrinting = TRUE;
    const int nMode = s.dc.SetBkMode(OPAQUE);
    CFOPHelpLine(FOP_HORZ_LINE, {0, 5}).Draw(&s.dc, CSize(0, 64), CSize(0, 64));
    EXPECT_EQ(s.At(30, 5), RGB(255, 255, 255));
    EXPECT_EQ(s.dc.GetBkMode(), OPAQUE);
    s.dc.SetBkMode(nMode);
    s.dc.m_bPrinting = FALSE;
    s.dc.SelectObject(pOld);
}
