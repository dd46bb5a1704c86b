// Composite curve polygons: sharing between copies, path building, figures,
// transforms, queries, SVG path text and both archive records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "framework/CArray.h"
#include "framework/tests/ArchiveBytes.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/tests/CurvePolygonDump.h"

namespace {

typedef FOPSimpleCompositePolygon Comp;

struct CompProbe : Comp
{
    static const void* Block(const Comp& c) { return static_cast<const CompProbe&>(c).m_pData; }
};

// Sub-polygons in "x,y:f" form, one string per member.
Comp Make(std::initializer_list<const char*> members)
{
    Comp c;
    for (const char* m : members)
        c.Insert(ParseCurve(m), 65535);
    return c;
}

std::string Dump(const Comp& c)
{
    std::string s;
    for (int i = 0; i < c.Count(); ++i)
        s += (i ? " | " : "") + DumpCurve(c.GetObjectA(i));
    return s;
}

std::string RectStr(const FOPRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

const double kQuarterTurn = 1.5707963267948966;

Bytes Le32(std::initializer_list<long> values)
{
    Bytes b;
    for (long v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(BYTE((unsigned long)v >> (8 * i)));
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes& p : parts)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}

std::string SimpleOf78()
{
    POINT p[2] = {{7, 8}, {9, 10}};
    unsigned char f[2] = {0, 0};
    return DumpCurve(FOPSimplePolygon(p, f, 2, 1));
}

} // namespace

TEST(FOPSimpleCompositePolygon, ChangingACopyLeavesTheOriginal)
{
    const char* kOriginal = "0,0:0 10,0:0 10,10:0 | 20,20:0 30,30:0";
    struct Case
    {
        const char* what;
        std::function<void(Comp&)> change;
    } cases[] = {
        {"insert", [](Comp& c) { c.Insert(ParseCurve("1,1:0"), 0); }},
        {"insert composite", [](Comp& c) { c.Insert(Make({"1,1:0"}), 1); }},
        {"remove", [](Comp& c) { c.Remove(0); }},
        {"replace", [](Comp& c) { c.Replace(ParseCurve("1,1:0"), 1); }},
        {"clear", [](Comp& c) { c.Clear(); }},
        {"move to", [](Comp& c) { c.MoveTo(FOPPoint(5, 5)); }},
        {"line to", [](Comp& c) { c.LineTo(FOPPoint(5, 5)); }},
        {"bezier to", [](Comp& c) { c.BezierTo(FOPPoint(1, 1), FOPPoint(2, 2), FOPPoint(3, 3)); }},
        {"close", [](Comp& c) { c.CloseSubPath(); }},
        {"add line", [](Comp& c) { c.AddLine(FOPPoint(1, 1), FOPPoint(2, 2)); }},
        {"move", [](Comp& c) { c.Move(1, 0); }},
        {"rotate", [](Comp& c) { c.Rotate(FOPPoint(0, 0), 900); }},
        {"scale", [](Comp& c) { c.Scale(2.0, 2.0); }},
        {"write through []", [](Comp& c) { c[0][1] = FOPPoint(-7, -7); }},
        {"write through GetLast", [](Comp& c) { (*c.GetLast())[0] = FOPPoint(-7, -7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Comp original = Make({"0,0:0 10,0:0 10,10:0", "20,20:0 30,30:0"});
        Comp copy(original);
        EXPECT_TRUE(copy == original);
        EXPECT_EQ(CompProbe::Block(copy), CompProbe::Block(original));
        c.change(copy);
        EXPECT_EQ(Dump(original), kOriginal);
        EXPECT_FALSE(copy == original);
    }

    // Moving by nothing and whole turns keep the block shared.
    const Comp original = Make({"0,0:0 10,0:0"});
    Comp copy = original;
    copy.Move(0, 0);
    copy.Rotate(FOPPoint(3, 3), 3600);
    copy.Rotate(FOPPoint(3, 3), 0);
    EXPECT_EQ(CompProbe::Block(copy), CompProbe::Block(original));

    // Equal contents in separate blocks compare equal; a differing member
    // anywhere does not.
    EXPECT_TRUE(Make({"0,0:0 1,1:0", "2,2:0"}) == Make({"0,0:0 1,1:0", "2,2:0"}));
    EXPECT_TRUE(Make({"0,0:0 1,1:0", "2,2:0"}) != Make({"0,0:0 1,1:2", "2,2:0"}));
    EXPECT_TRUE(Make({"0,0:0"}) != Make({"0,0:0", "0,0:0"}));

    Comp self = Make({"1,1:0"});
    self = self;
    EXPECT_EQ(Dump(self), "1,1:0");
}

TEST(FOPSimpleCompositePolygon, EditingTheList)
{
    Comp c = Make({"0,0:0", "1,1:0"});
    c.Insert(Make({"7,7:0", "8,8:0"}), 1);
    EXPECT_EQ(Dump(c), "0,0:0 | 7,7:0 | 8,8:0 | 1,1:0");
    // Into itself: each member it held is inserted once.
    c.Insert(c, 65535);
    EXPECT_EQ(c.Count(), 8);
    EXPECT_EQ(Dump(c), "0,0:0 | 7,7:0 | 8,8:0 | 1,1:0 | 0,0:0 | 7,7:0 | 8,8:0 | 1,1:0");

    EXPECT_EQ(DumpCurve(c.Remove(1)), "7,7:0");
    EXPECT_EQ(DumpCurve(c.Replace(c.GetObjectA(0), 1)), "8,8:0");
    EXPECT_EQ(Dump(c).substr(0, 20), "0,0:0 | 0,0:0 | 1,1:");
    EXPECT_EQ(c.GetPointCountExt(), 7);
    // Indexes out of range change nothing.
    EXPECT_EQ(c.Remove(99).GetPointCount(), 0);
    EXPECT_EQ(c.Replace(ParseCurve("5,5:0"), -1).GetPointCount(), 0);
    EXPECT_EQ(c.Count(), 7);

    FOPSegment seg;
    Comp path = Make({"0,0:1 1,0:2 2,0:2 3,0:0"});
    ASSERT_TRUE(path.GetSegment(seg, 0, 0));
    EXPECT_EQ(seg.GetSegType(), FOPSegment::FOP_SEG_BEZIER);
    EXPECT_FALSE(path.GetSegment(seg, 1, 0));

    c.Clear();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.GetLast(), nullptr);

    FOPPolyPolygon set;
    const FOPPoint tri[3] = {{0, 0}, {4, 0}, {0, 4}};
    set.Insert(FOPPolygon(3, tri, nullptr));
    set.Insert(FOPPolygon(2, tri, nullptr));
    EXPECT_EQ(Dump(Comp(set)), "0,0:0 4,0:0 0,4:0 | 0,0:0 4,0:0");
}

TEST(FOPSimpleCompositePolygon, PathBuildingWorksOnTheLastSubPath)
{
    Comp c;
    c.LineTo(FOPPoint(10, 5));
    EXPECT_EQ(Dump(c), "0,0:0 10,5:0");

    c.MoveTo(FOPPoint(5, 5));
    c.BezierTo(FOPPoint(6, 0), FOPPoint(8, 0), FOPPoint(9, 5));
    c.QuadTo(FOPPoint(12, 8), FOPPoint(15, 5));
    c.CloseSubPath();
    EXPECT_EQ(Dump(c), "0,0:0 10,5:0 | 5,5:1 6,0:2 8,0:2 9,5:1 11,7:2 13,7:2 15,5:0 5,5:0");

    // A copy goes on from the end of its last sub-path, not from (0, 0).
    Comp start;
    start.MoveTo(FOPPoint(5, 5));
    Comp copy(start);
    copy.LineTo(FOPPoint(0, 0));
    copy.BezierTo(FOPPoint(1, 1), FOPPoint(2, 2), FOPPoint(3, 3));
    EXPECT_EQ(Dump(copy), "5,5:0 0,0:1 1,1:2 2,2:2 3,3:0");
    EXPECT_EQ(Dump(start), "5,5:0");

    Comp none;
    none.CloseSubPath();
    EXPECT_EQ(none.Count(), 0);

    // Arc commands go to the curve polygon's own forms.
    Comp arc, direct;
    arc.MoveTo(FOPPoint(100, 50));
    arc.ArcTo(0, 0, 100, 100, 0, 900);
    FOPSimplePolygon want(FOPPoint(100, 50));
    want.ArcTo(FOPRect(0, 0, 100, 100), 0, 900);
    direct.Insert(want, 65535);
    EXPECT_EQ(Dump(arc), Dump(direct));
}

TEST(FOPSimpleCompositePolygon, FiguresAppendOneSubPolygonEach)
{
    const FOPPoint pts[7] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    struct Case
    {
        const char* what;
        std::function<void(Comp&)> add;
        std::string want;
    } cases[] = {
        {"line", [&](Comp& c) { c.AddLine(pts[1], pts[2]); }, "1,1:0 2,2:0"},
        {"lines", [&](Comp& c) { c.AddLines(pts, 3); }, "0,0:0 1,1:0 2,2:0"},
        {"polygon closes", [&](Comp& c) { c.AddPolygon(pts + 1, 2); }, "1,1:0 2,2:0 1,1:0"},
        {"bezier", [&](Comp& c) { c.AddBezier(pts[0], pts[1], pts[2], pts[3]); }, "0,0:1 1,1:2 2,2:2 3,3:0"},
        {"beziers, two pieces", [&](Comp& c) { c.AddBeziers(pts, 7); },
         "0,0:1 1,1:2 2,2:2 3,3:1 4,4:2 5,5:2 6,6:0"},
        {"beziers, a rest", [&](Comp& c) { c.AddBeziers(pts, 6); }, "0,0:1 1,1:2 2,2:2 3,3:0 4,4:0 5,5:0"},
        {"rect, open", [&](Comp& c) { c.AddRect(CRect(1, 2, 3, 4)); }, "1,2:0 3,2:0 3,4:0 1,4:0"},
        {"simple", [&](Comp& c) {
             POINT p[2] = {{7, 8}, {9, 10}};
             BYTE f[2] = {0, 0};
             c.AddSimple(p, f, 2, 1);
         },
         SimpleOf78()},
        {"arc from a rect", [&](Comp& c) { c.AddArc(CRect(0, 0, 101, 50), 0, 900); },
         DumpCurve(FOPSimplePolygon(FOPPoint(50, 25), -50, 25, 0, 900, 0))},
        {"pie from a rect", [&](Comp& c) { c.AddPie(CRect(0, 0, 100, 50), 0, 900); },
         DumpCurve(FOPSimplePolygon(FOPPoint(50, 25), -50, 25, 0, 900, 1))},
        {"arc", [&](Comp& c) { c.AddArc(FOPPoint(5, 5), 10, 20, 0, 1800); },
         DumpCurve(FOPSimplePolygon(FOPPoint(5, 5), 10, 20, 0, 1800, 0))},
        {"ellipse", [&](Comp& c) { c.AddEllipse(FOPRect(0, 0, 40, 20)); },
         DumpCurve(FOPSimplePolygon(FOPRect(0, 0, 40, 20), FOPRect(0, 0, 40, 20).GetWidth() / 2,
                                    FOPRect(0, 0, 40, 20).GetHeight() / 2))},
        {"round rect", [&](Comp& c) { c.AddRoundRect(FOPRect(0, 0, 40, 20), 5, 4); },
         DumpCurve(FOPSimplePolygon(FOPRect(0, 0, 40, 20), 5, 4))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Comp comp = Make({"9,9:0"});
        c.add(comp);
        ASSERT_EQ(comp.Count(), 2);
        EXPECT_EQ(DumpCurve(comp.GetObjectA(1)), c.want);
    }

    // AddRects goes through the virtual AddRect; nothing for no rectangles.
    struct Counting : Comp
    {
        int rects = 0;
        void AddRect(const CRect& r) override
        {
            ++rects;
            Comp::AddRect(r);
        }
    } counting;
    const FOPRect rects[2] = {FOPRect(0, 0, 1, 1), FOPRect(2, 2, 3, 3)};
    counting.AddRects(rects, 0);
    EXPECT_EQ(counting.Count(), 0);
    counting.AddRects(rects, 2);
    EXPECT_EQ(counting.rects, 2);
    EXPECT_EQ(DumpCurve(counting.GetObjectA(1)), "2,2:0 3,2:0 3,3:0 2,3:0");
}

TEST(FOPSimpleCompositePolygon, TransformsApplyToEveryMember)
{
    auto rotated = [](const char* poly, const FOPPoint& c, double a) {
        FOPSimplePolygon p = ParseCurve(poly);
        p.Rotate(c, std::sin(a), std::cos(a));
        return DumpCurve(p);
    };
    Comp c = Make({"0,0:0 10,0:0", "10,10:1 20,10:2 20,20:2 30,30:0"});
    c.Rotate(FOPPoint(5, 5), -900);
    EXPECT_EQ(DumpCurve(c.GetObjectA(0)), rotated("0,0:0 10,0:0", FOPPoint(5, 5), -kQuarterTurn));
    EXPECT_EQ(DumpCurve(c.GetObjectA(1)), rotated("10,10:1 20,10:2 20,20:2 30,30:0", FOPPoint(5, 5), -kQuarterTurn));
    // 3600 + 900 reduces to a quarter turn; -3600 to nothing.
    Comp d = Make({"0,0:0 10,0:0"}), e = d;
    d.Rotate(FOPPoint(0, 0), 4500);
    e.Rotate(FOPPoint(0, 0), 900);
    EXPECT_EQ(Dump(d), Dump(e));
    e.Rotate(FOPPoint(0, 0), -3600);
    EXPECT_EQ(Dump(d), Dump(e));

    Comp m = Make({"0,0:0 10,0:0", "1,1:0"});
    m.Move(3, -2);
    EXPECT_EQ(Dump(m), "3,-2:0 13,-2:0 | 4,-1:0");
    m.Translate(FOPPoint(-3, 2));
    m.Scale(1.5, 2.0);
    EXPECT_EQ(Dump(m), "0,0:0 15,0:0 | 1,2:0");
}

TEST(FOPSimpleCompositePolygon, BoundsAndFittingIntoARectangle)
{
    EXPECT_EQ(Comp().GetBoundRect().right, FOP_RECT_EMPTY);
    Comp c = Make({"10,10:0 20,30:0", "", "40,15:0 50,5:0"});
    const FOPRect b = c.GetBoundRect();
    EXPECT_EQ(RectStr(b), "10,5,50,30");
    // A straight horizontal member has bounds without area; they still count.
    Comp line = Make({"0,10:0 100,10:0"});
    EXPECT_EQ(RectStr(line.GetBoundRect()), "0,10,100,10");
    Comp two = Make({"0,10:0 100,10:0", "20,40:0 30,40:0"});
    EXPECT_EQ(RectStr(two.GetBoundRect()), "0,10,100,40");

    // Fitting scales about the origin after moving, so the top-left corner
    // lands at (r.left * sx, r.top * sy).
    Comp fit = Make({"10,10:0 20,20:0", "30,30:0"});
    fit.LimitToRect(FOPRect(100, 100, 140, 120));
    EXPECT_EQ(Dump(fit), "200,100:0 220,110:0 | 240,120:0");
    Comp flat = Make({"0,10:0 100,10:0"});
    flat.LimitToRect(FOPRect(0, 0, 50, 50));
    EXPECT_EQ(Dump(flat), "0,0:0 50,0:0");
}

TEST(FOPSimpleCompositePolygon, PointsHitsAndClosedStates)
{
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(99, 99));
    Make({"0,0:0 10,0:0", "5,5:0"}).GetPoints(&pts);
    ASSERT_EQ(pts.GetSize(), 3);
    EXPECT_EQ(pts[2], CPoint(5, 5));
    // With a cubic anywhere every member is flattened.
    Make({"0,0:0 10,0:0", "0,0:1 10,10:2 20,10:2 30,0:0"}).GetPoints(&pts);
    EXPECT_EQ(pts.GetSize(), 2 + 11);

    CArray<CPoint, CPoint> inside;
    inside.Add(CPoint(-1, -1));
    Make({"0,0:0 10,0:0 10,10:0", "5,5:0 0,10:0"}).GetPointsWithinRect(inside, FOPRect(0, 0, 10, 10));
    ASSERT_EQ(inside.GetSize(), 3);  // right and bottom edges lie outside
    EXPECT_EQ(inside[1], CPoint(0, 0));
    EXPECT_EQ(inside[2], CPoint(5, 5));

    Comp hit = Make({"0,0:0 100,0:0", "0,50:0 100,50:0"});
    int poly = -1, point = -1;
    EXPECT_TRUE(hit.HitTest(CPoint(50, 51), poly, point, 3));
    EXPECT_EQ(poly, 1);
    EXPECT_EQ(point, 0);
    EXPECT_FALSE(hit.HitTest(CPoint(50, 25), poly, point, 3));
    EXPECT_FALSE(Comp().HitTest(CPoint(0, 0), poly, point, 3));

    CFOPMarkList marks;
    marks.InsertEntry(CFOPMark(9, 9, nullptr));
    FOPRect r(-1, 40, 101, 60);
    hit.GetMarksInRect(marks, r, nullptr);
    ASSERT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(marks.GetAt(0).m_nPoly, 1);

    struct Case
    {
        std::vector<const char*> members;
        int allClosed, allOpened, allSame, path;
    } cases[] = {
        {{}, 1, 1, 1, 0},
        {{"0,0:0 1,0:0 0,0:0"}, 1, 0, 1, 0},
        {{"0,0:0 1,0:0"}, 0, 1, 1, 0},
        {{"0,0:0 1,0:0 0,0:0", "0,0:0 1,0:0"}, 0, 0, 0, 0},
        {{"0,0:0 1,1:2 2,2:2 3,3:0"}, 0, 1, 1, 1},
        // Control points too near the end make no cubic piece.
        {{"0,0:0 1,1:0 2,2:2 3,3:0", "0,0:2 1,1:0 2,2:0"}, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Comp comp;
        for (const char* m : c.members)
            comp.Insert(ParseCurve(m), 65535);
        SCOPED_TRACE(Dump(comp));
        EXPECT_EQ(comp.IsAllClosed() != 0, c.allClosed != 0);
        EXPECT_EQ(comp.IsAllOpened() != 0, c.allOpened != 0);
        EXPECT_EQ(comp.IsAllSame() != 0, c.allSame != 0);
        EXPECT_EQ(comp.IsPath() != 0, c.path != 0);
    }
}

TEST(FOPSimpleCompositePolygon, PathString)
{
    struct Case
    {
        std::vector<const char*> members;
        int open;
        const char* want;
    } cases[] = {
        {{}, 0, ""},
        {{"0,0:0 10,0:0 10,10:0", "20,20:0 30,30:0"}, 0, "M 0 0 L 10 0 10 10 Z M 20 20 L 30 30 Z"},
        {{"0,0:0 10,0:0 10,10:0", "20,20:0 30,30:0"}, 1, "M 0 0 L 10 0 10 10 M 20 20 L 30 30"},
        {{"0,0:0 1,1:2 2,2:2 3,3:0"}, 0, "M 0 0 C 1 1 2 2 3 3 Z"},
        {{"0,0:1 1,1:2 2,2:2 3,3:1 4,4:2 5,5:2 6,6:0 7,7:0 -8,-9:0"}, 1, "M 0 0 C 1 1 2 2 3 3 4 4 5 5 6 6 L 7 7 -8 -9"},
        {{"0,0:0 1,1:0 2,2:2 3,3:0"}, 1, "M 0 0 L 1 1 2 2 3 3"},
        // A short last member leaves the separator behind.
        {{"0,0:0 1,1:0", "5,5:0"}, 0, "M 0 0 L 1 1 Z "},
        {{"5,5:0", "0,0:0 1,1:0"}, 0, "M 0 0 L 1 1 Z"},
    };
    for (const Case& c : cases) {
        Comp comp;
        for (const char* m : c.members)
            comp.Insert(ParseCurve(m), 65535);
        EXPECT_STREQ((LPCTSTR)comp.GetPathString(c.open), c.want);
    }
}

TEST(FOPSimpleCompositePolygonArchive, GoldenBytesAndRoundTrips)
{
    const Comp c = Make({"1,2:1 -3,4:0", "5,6:3"});
    const Bytes full = Cat({Le32({2, 2, 1, 2, -3, 4}), Bytes{1, 0}, Le32({1, 5, 6}), Bytes{3}});
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { const_cast<Comp&>(c).Serialize(ar); }), full);
    const Bytes flags = Cat({Le32({2, 2}), Bytes{1, 0}, Le32({1}), Bytes{3}});
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { const_cast<Comp&>(c).Serialize2(ar); }), flags);
    EXPECT_EQ(StoredBytes([](CArchive& ar) { Comp().Serialize(ar); }), Le32({0}));

    Comp back = Make({"9,9:0"});
    Comp sharing(back);
    EXPECT_EQ(LoadBytes(full, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_TRUE(back == c);
    EXPECT_EQ(Dump(sharing), "9,9:0");

    EXPECT_EQ(LoadBytes(flags, [&](CArchive& ar) { back.Serialize2(ar); }), -1);
    EXPECT_EQ(Dump(back), "0,0:1 0,0:0 | 0,0:3");

    // Damaged records raise the archive error and change nothing.
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
        bool flagsOnly;
    } cases[] = {
        {"cut in the second member", Bytes(full.begin(), full.end() - 3), CArchiveException::endOfFile, false},
        {"negative count", Le32({-1}), CArchiveException::generic, false},
        {"huge count", Le32({0x7FFFFFFF, 0}), CArchiveException::endOfFile, false},
        {"flags cut short", Bytes(flags.begin(), flags.end() - 1), CArchiveException::endOfFile, true},
        {"flags, negative count", Le32({-5}), CArchiveException::generic, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Comp p = Make({"7,7:0 8,8:0"});
        EXPECT_EQ(LoadBytes(k.bytes, [&](CArchive& ar) { k.flagsOnly ? p.Serialize2(ar) : p.Serialize(ar); }),
                  k.cause);
        EXPECT_EQ(Dump(p), "7,7:0 8,8:0");
    }
}

TEST(FOPSimpleCompositePolygonArchive, LoadingKeepsAtMost65520Points)
{
    // Three members of 40000 points: the second is cut to 25520, the third
    // read and dropped, and what follows the record is still in step.
    Bytes bytes = Le32({3});
    for (int m = 0; m < 3; ++m) {
        Bytes member = Le32({40000});
        for (int i = 0; i < 40000; ++i) {
            const Bytes xy = Le32({i, m});
            member.insert(member.end(), xy.begin(), xy.end());
        }
        member.insert(member.end(), 40000, 0);
        bytes.insert(bytes.end(), member.begin(), member.end());
    }
    const Bytes tail = Le32({0x1234});
    bytes.insert(bytes.end(), tail.begin(), tail.end());

    Comp c;
    LONG after = 0;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  c.Serialize(ar);
                  ar >> after;
              }),
              -1);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.GetObjectA(0).GetPointCount(), 40000);
    EXPECT_EQ(c.GetObjectA(1).GetPointCount(), 25520);
    EXPECT_EQ(c.GetObjectA(1)[25519], FOPPoint(25519, 1));
    EXPECT_EQ(after, 0x1234);
}

TEST(FOPSimpleCompositePolygon, AreasTakeEveryMember)
{
    CFOArea open, closed;
    const Comp c = Make({"0,0:0 100,0:0 100,100:0 0,100:0", "200,0:0 300,0:0"});
    open.AddExtPolyPolygon(c, 0);
    closed.AddExtPolyPolygon(c, 1);
    EXPECT_TRUE(open.PickInArea(POINT{250, 1}, 2));
    EXPECT_TRUE(open.PickInArea(POINT{100, 50}, 2));
    EXPECT_FALSE(open.PickInArea(POINT{50, 50}, 2));
    EXPECT_TRUE(closed.PickInArea(POINT{50, 50}, 2));
    EXPECT_FALSE(closed.PickInArea(POINT{150, 50}, 2));
}
