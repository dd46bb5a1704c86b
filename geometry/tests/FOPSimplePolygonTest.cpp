// Curve polygon: shared blocks and copy on write, capacity growth, drawing
// commands, editing, smooth joins, the segment walker and both archive forms.
#include "framework/CArray.h"
#include "framework/tests/ArchiveBytes.h"
#include "geometry/tests/CurvePolygonDump.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Bytes Le32(long v)
{
    const unsigned long u = (unsigned long)v;
    return Bytes{BYTE(u), BYTE(u >> 8), BYTE(u >> 16), BYTE(u >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& b : parts)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace

TEST(FOPSimplePolygon, CopiesShareOneBlockUntilOneChanges)
{
    FOPSimplePolygon a = ParseCurve("0,0:0 10,0:0 10,10:0");
    FOPSimplePolygon b(a);
    FOPSimplePolygon c;
    c = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetConstPointAry(), b.GetConstPointAry());

    // In-place writers go to the shared block: every copy sees them.
    b.SetPointAt(0, FOPPoint(-1, -1));
    EXPECT_EQ(a[0].x, -1);
    EXPECT_EQ(c[0].x, -1);

    // Detaching operations leave the others alone.
    b.LineTo(FOPPoint(0, 10));
    c.SetPolyFlags(1, FOP_POLY_SMOOTH);
    c[2] = FOPPoint(7, 7);
    EXPECT_EQ(DumpCurve(a), "-1,-1:0 10,0:0 10,10:0");
    EXPECT_EQ(DumpCurve(b), "-1,-1:0 10,0:0 10,10:0 0,10:0");
    EXPECT_EQ(DumpCurve(c), "-1,-1:0 10,0:1 7,7:0");

    c = c;   // self-assignment keeps the block
    EXPECT_EQ(DumpCurve(c), "-1,-1:0 10,0:1 7,7:0");
    c.Clear();
    EXPECT_EQ(c.GetPointCount(), 0);
    EXPECT_EQ(c.GetSize(), 16);
}

TEST(FOPSimplePolygon, CapacityGrowsInWholeSteps)
{
    struct Case { int cap, step, want, expCap; };
    const Case cases[] = {
        {16, 16, 17, 32}, {16, 16, 40, 48}, {16, 16, 32, 32}, {4, 16, 6, 20},
        {0, 16, 5, 5},    // the first allocation is exact
        {16, 16, 8, 8},   // so is every shrink
        {16, 0, 20, 20},  // a zero step counts as one
    };
    for (const Case& c : cases) {
        FOPSimplePolygon p(c.cap, c.step);
        p.SetSize(c.want);
        EXPECT_EQ(p.GetSize(), c.expCap) << c.cap << " step " << c.step << " to " << c.want;
    }

    FOPSimplePolygon none(0, 16);
    EXPECT_FALSE(none.IsFlagSupport());
    none.MoveFirstTo(FOPPoint(1, 1));
    EXPECT_TRUE(none.IsFlagSupport());
    EXPECT_EQ(none.GetSize(), 1);

    // A shrink below the count cuts it.
    FOPSimplePolygon p = ParseCurve("1,1:0 2,2:0 3,3:0 4,4:0");
    p.SetSize(2);
    EXPECT_EQ(DumpCurve(p), "1,1:0 2,2:0");
    p.SetPointCount(5);
    EXPECT_EQ(DumpCurve(p), "1,1:0 2,2:0 0,0:0 0,0:0 0,0:0");
    p.SetPointCount(1);
    p.SetPointCount(2);
    EXPECT_EQ(DumpCurve(p), "1,1:0 0,0:0");   // cut entries come back zero
}

TEST(FOPSimplePolygon, IndexPastTheEndGrowsAndKeepsEarlierReferenceAlive)
{
    FOPSimplePolygon p(4, 16);
    p.MoveFirstTo(FOPPoint(3, 4));
    // The right side is read first, from the array the growth retires.
    p[5] = p[0];
    EXPECT_EQ(p.GetSize(), 20);
    EXPECT_EQ(p.GetPointCount(), 6);
    EXPECT_EQ(DumpCurve(p), "3,4:0 0,0:0 0,0:0 0,0:0 0,0:0 3,4:0");
    EXPECT_EQ(p.at(7).x, 0);
    EXPECT_EQ(p.GetPointCount(), 8);
}

TEST(FOPSimplePolygon, DrawingCommands)
{
    FOPSimplePolygon p;
    p.MoveFirstTo(FOPPoint(0, 0));
    p.LineTo(0, 0);                       // the pen is there already
    p.BezierTo(10, 0, 20, 0, 30, 0);
    EXPECT_EQ(DumpCurve(p), "0,0:1 10,0:2 20,0:2 30,0:0");
    p.BezierTo(30, 0, 30, 0, 30, 0);      // all at the pen: nothing
    p.QuadTo(FOPPoint(33, 3), FOPPoint(36, 0));
    EXPECT_EQ(DumpCurve(p), "0,0:1 10,0:2 20,0:2 30,0:1 32,2:2 34,2:2 36,0:0");
    p.Close();
    EXPECT_EQ(p.GetPointCount(), 8);
    EXPECT_TRUE(p.IsClosed());
    EXPECT_TRUE(p.CheckStyle());
    p.MoveFirstTo(FOPPoint(0, 0));        // a move does not clear
    EXPECT_EQ(p.GetPointCount(), 9);

    FOPSimplePolygon q;
    q.QuadTo(FOPPoint(3, 3), FOPPoint(6, 0));
    // An empty polygon starts its cubic at the pen position.
    EXPECT_EQ(DumpCurve(q), "0,0:1 2,2:2 4,2:2 6,0:0");

    FOPSimplePolygon e;
    e.Close();
    EXPECT_EQ(e.GetPointCount(), 0);
    EXPECT_FALSE(e.IsClosed());
    EXPECT_FALSE(e.CheckStyle());

    FOPSimplePolygon r = ParseCurve("1,1:0 2,2:0 3,3:0 9,9:0");
    r.Close(2);
    EXPECT_EQ(DumpCurve(r), "1,1:0 2,2:0 1,1:0");
}

TEST(FOPSimplePolygon, BuiltFromArrays)
{
    CArray<CPoint, CPoint> arr;
    arr.Add(CPoint(0, 0));
    arr.Add(CPoint(10, 0));
    arr.Add(CPoint(10, 10));
    EXPECT_EQ(DumpCurve(FOPSimplePolygon(arr, TRUE)), "0,0:0 10,0:0 10,10:0 0,0:0");
    EXPECT_EQ(DumpCurve(FOPSimplePolygon(arr, FALSE)), "0,0:0 10,0:0 10,10:0");

    POINT pts[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    unsigned char flags[4] = {1, 2, 2, 0};
    EXPECT_EQ(DumpCurve(FOPSimplePolygon(pts, flags, 4, TRUE)), "0,0:1 0,10:2 10,10:2 10,0:0 0,0:0");
    EXPECT_EQ(DumpCurve(FOPSimplePolygon(pts, flags, 4, FALSE)), "0,0:1 0,10:2 10,10:2 10,0:0");

    struct Case { int bBezier, bClose; const char* expected; };
    const Case cases[] = {
        {TRUE, TRUE, "0,0:3 0,10:2 10,10:2 10,0:0 0,0:0"},
        {TRUE, FALSE, "0,0:0 0,10:2 10,10:2 10,0:0"},
        // Without bezier flags the first point comes back whatever bClose says.
        {FALSE, FALSE, "0,0:0 0,10:0 10,10:0 10,0:0 0,0:0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DumpCurve(FOPSimplePolygon(pts, 4, c.bBezier, c.bClose)), c.expected) << c.bBezier << c.bClose;

    FOPPolygon ip(3);
    ip[1] = FOPPoint(5, 6);
    ip.SetPolyFlags(1, FOP_PFLAG_CONTROL);
    EXPECT_EQ(DumpCurve(FOPSimplePolygon(ip)), "0,0:0 5,6:2 0,0:0");
}

TEST(FOPSimplePolygon, InsertAndRemove)
{
    FOPSimplePolygon p = ParseCurve("0,0:0 1,1:0");
    p.Insert(1, FOPPoint(9, 9), FOP_POLY_SMOOTH);
    p.Insert(0xFFFF, FOPPoint(2, 2));
    EXPECT_EQ(DumpCurve(p), "0,0:0 9,9:1 1,1:0 2,2:0");
    FOPSimplePolygon front = p;
    front.Insert(-3, FOPPoint(-1, -1));   // a negative position is the front
    EXPECT_EQ(DumpCurve(front), "-1,-1:0 0,0:0 9,9:1 1,1:0 2,2:0");

    p.Insert(1, p);   // into itself
    EXPECT_EQ(DumpCurve(p), "0,0:0 0,0:0 9,9:1 1,1:0 2,2:0 9,9:1 1,1:0 2,2:0");

    FOPPolygon ip(2);
    ip[0] = FOPPoint(5, 5);
    ip[1] = FOPPoint(6, 6);
    p.Insert(100, ip);
    EXPECT_EQ(DumpCurve(p), "0,0:0 0,0:0 9,9:1 1,1:0 2,2:0 9,9:1 1,1:0 2,2:0 5,5:0 6,6:0");

    p.Remove(1, 5);
    EXPECT_EQ(DumpCurve(p), "0,0:0 1,1:0 2,2:0 5,5:0 6,6:0");
    p.Remove(3, 3);   // past the end: nothing
    EXPECT_EQ(p.GetPointCount(), 5);
}

TEST(FOPSimplePolygon, SetPointAndFlagCutsAndDropsTrailingControls)
{
    POINT pts[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    unsigned char flags[5] = {1, 2, 2, 2, 2};
    FOPSimplePolygon a = ParseCurve("7,7:0");
    FOPSimplePolygon shared(a);
    a.SetPointAndFlag(pts, flags, 5);
    EXPECT_EQ(DumpCurve(a), "0,0:1");
    EXPECT_EQ(DumpCurve(shared), "7,7:0");

    // From its own arrays.
    FOPSimplePolygon self = ParseCurve("1,1:0 2,2:1 3,3:0 4,4:0");
    self.SetPointAndFlag((POINT*)self.GetConstPointAry() + 1, self.DoGetFlagAry() + 1, 2);
    EXPECT_EQ(DumpCurve(self), "2,2:1 3,3:0");

    std::vector<POINT> many(70000, POINT{1, 2});
    std::vector<unsigned char> none(70000, 0);
    a.SetPointAndFlag(many.data(), none.data(), 70000);
    EXPECT_EQ(a.GetPointCount(), FOP_SIMPLEPOLY_MAX);
}

TEST(FOPSimplePolygon, EqualityComparesPointsAndFlagsNotThePen)
{
    FOPSimplePolygon a = ParseCurve("0,0:0 10,0:0");
    FOPSimplePolygon b = ParseCurve("0,0:0 10,0:0");
    b.MoveFirstTo(FOPPoint(5, 5));
    b.Remove(2, 1);
    EXPECT_TRUE(a == b);
    b.SetPolyFlags(1, FOP_POLY_SMOOTH);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(FOPSimplePolygon() == FOPSimplePolygon(0, 4));
}

TEST(FOPSimplePolygon, SmoothJoinsAndTangents)
{
    struct Case { const char* before; int fn; int a, b, c; const char* after; };
    const Case cases[] = {
        // The dragged control point is the reference: the other keeps its length.
        {"10,0:2 0,0:1 0,5:2", 0, 1, 0, 2, "10,0:2 0,0:1 -5,0:2"},
        // A symmetric centre mirrors the reference exactly.
        {"10,0:2 0,0:3 0,5:2", 0, 1, 0, 2, "10,0:2 0,0:3 -10,0:2"},
        // An on-curve neighbour is the reference; the dragged one is adjusted.
        {"10,0:2 0,0:1 0,-5:0", 0, 1, 0, 2, "0,10:2 0,0:1 0,-5:0"},
        {"-20,0:2 0,0:1 0,10:2", 1, 1, 0, 2, "-17,-8:2 0,0:1 8,4:2"},
        {"-20,0:2 0,0:3 0,10:2", 1, 1, 0, 2, "-13,-6:2 0,0:3 13,6:2"},
        {"5,5:2 0,0:1 5,5:2", 1, 1, 0, 2, "5,5:2 0,0:1 5,5:2"},   // no direction: unchanged
    };
    for (const Case& c : cases) {
        FOPSimplePolygon p = ParseCurve(c.before);
        if (c.fn == 0)
            p.CalcSmoothJoin(c.a, c.b, c.c);
        else
            p.CalcTangent(c.a, c.b, c.c);
        EXPECT_EQ(DumpCurve(p), c.after) << c.before;
    }
}

TEST(FOPSimplePolygon, SegmentWalker)
{
    FOPSimplePolygon p = ParseCurve("0,0:0 5,5:0 6,0:1 7,1:2 8,1:2 9,0:0 10,0:2");
    FOPSegment s;
    ASSERT_TRUE(p.GetSegment(s, 0));
    EXPECT_EQ(s.GetSegType(), FOPSegment::FOP_SEG_LINE);
    EXPECT_EQ(s.GetEndPoint().x, 5);
    ASSERT_TRUE(p.GetSegment(s, 2));
    EXPECT_EQ(s.GetSegType(), FOPSegment::FOP_SEG_BEZIER);
    EXPECT_EQ(s.GetPoint().x, 6);
    EXPECT_EQ(s.GetControlPoint1().x, 7);
    EXPECT_EQ(s.GetControlPoint2().x, 8);
    EXPECT_EQ(s.GetEndPoint().x, 9);
    // A control flag without two more points reads as a straight segment.
    ASSERT_TRUE(p.GetSegment(s, 5));
    EXPECT_EQ(s.GetSegType(), FOPSegment::FOP_SEG_LINE);
    EXPECT_EQ(s.GetEndPoint().x, 10);
    EXPECT_FALSE(p.GetSegment(s, 6));
    EXPECT_FALSE(p.GetSegment(s, 7));

    FOPSegment t(FOPPoint(1, 2), FOPPoint(3, 4), FOPSegment::FOP_SEG_LINE);
    t.SetControlPoint1(FOPPoint(9, 9));
    EXPECT_EQ(t.GetSegType(), FOPSegment::FOP_SEG_BEZIER);
}

TEST(FOPSimplePolygon, ArchiveRecordGoldenBytes)
{
    const FOPSimplePolygon p = ParseCurve("1,2:1 -1,256:2 300,4:2 5,-6:0");
    const Bytes golden = Cat({Le32(4), Le32(1), Le32(2), Le32(-1), Le32(256), Le32(300), Le32(4), Le32(5), Le32(-6),
                              Bytes{1, 2, 2, 0}});
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { const_cast<FOPSimplePolygon&>(p).Serialize(ar); }), golden);

    FOPSimplePolygon back = ParseCurve("9,9:0");
    FOPSimplePolygon other(back);
    EXPECT_EQ(LoadBytes(golden, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(DumpCurve(back), DumpCurve(p));
    EXPECT_EQ(DumpCurve(other), "9,9:0");   // the shared block is not written

    // Flags-only form: points come back (0, 0).
    const Bytes golden2 = Cat({Le32(4), Bytes{1, 2, 2, 0}});
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { const_cast<FOPSimplePolygon&>(p).Serialize2(ar); }), golden2);
    FOPSimplePolygon flags;
    EXPECT_EQ(LoadBytes(golden2, [&](CArchive& ar) { flags.Serialize2(ar); }), -1);
    EXPECT_EQ(DumpCurve(flags), "0,0:1 0,0:2 0,0:2 0,0:0");
}

TEST(FOPSimplePolygon, ArchiveLoadingLimitsAndDamage)
{
    // 70000 points: 65520 kept, the rest consumed, so the next field reads right.
    const long n = 70000;
    Bytes big = Le32(n);
    for (long i = 0; i < n; ++i) {
        const Bytes x = Le32(i), y = Le32(-i);
        big.insert(big.end(), x.begin(), x.end());
        big.insert(big.end(), y.begin(), y.end());
    }
    big.insert(big.end(), n, 0);
    const Bytes tail = Le32(0x12345678);
    big.insert(big.end(), tail.begin(), tail.end());
    FOPSimplePolygon p;
    LONG next = 0;
    EXPECT_EQ(LoadBytes(big, [&](CArchive& ar) { p.Serialize(ar); ar >> next; }), -1);
    EXPECT_EQ(p.GetPointCount(), FOP_SIMPLEPOLY_MAX);
    EXPECT_EQ(p[FOP_SIMPLEPOLY_MAX - 1].y, -(FOP_SIMPLEPOLY_MAX - 1));
    EXPECT_EQ(next, 0x12345678);

    // Trailing control points are dropped.
    FOPSimplePolygon q;
    const Bytes ctl = Cat({Le32(3), Le32(0), Le32(0), Le32(1), Le32(1), Le32(2), Le32(2), Bytes{0, 2, 2}});
    EXPECT_EQ(LoadBytes(ctl, [&](CArchive& ar) { q.Serialize(ar); }), -1);
    EXPECT_EQ(DumpCurve(q), "0,0:0");

    // Damaged records raise and leave the polygon as it was.
    struct Case { Bytes bytes; int cause; bool flagsOnly; };
    const Case cases[] = {
        {Le32(-1), CArchiveException::generic, false},
        {Cat({Le32(2), Le32(1), Le32(1)}), CArchiveException::endOfFile, false},
        {Cat({Le32(1), Le32(1), Le32(1)}), CArchiveException::endOfFile, false},   // flag missing
        {Le32(-5), CArchiveException::generic, true},
        {Cat({Le32(0x7FFFFFFF), Bytes{1, 2}}), CArchiveException::endOfFile, true},
    };
    for (const Case& c : cases) {
        FOPSimplePolygon keep = ParseCurve("4,4:0 5,5:0");
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { c.flagsOnly ? keep.Serialize2(ar) : keep.Serialize(ar); }),
                  c.cause);
        EXPECT_EQ(DumpCurve(keep), "4,4:0 5,5:0");
    }
}

TEST(FOPSimplePolygon, RuntimeClasses)
{
    CRuntimeClass* rc = RUNTIME_CLASS(FOPSimplePolygon);
    EXPECT_STREQ(rc->m_lpszClassName, "FOPSimplePolygon");
    EXPECT_EQ(rc->m_wSchema, UINT(VERSIONABLE_SCHEMA | 1));
    CObject* o = rc->CreateObject();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(static_cast<FOPSimplePolygon*>(o)->GetSize(), 16);
    delete o;
    EXPECT_STREQ(RUNTIME_CLASS(FOPSimplePolygonData)->m_lpszClassName, "FOPSimplePolygonData");
    EXPECT_EQ(CRuntimeClass::FromName("FOPSimplePolygonData"), RUNTIME_CLASS(FOPSimplePolygonData));
}
