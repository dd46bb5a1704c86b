// Sub-paths: owned points, copies, and the archive record with its damaged
// forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tests/ArchiveBytes.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPVector2D.h"
#include "geometry/FOPathPoint.h"

namespace {

void Append(Bytes& b, std::initializer_list<long> values)
{
    for (long v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(BYTE((unsigned long)v >> (8 * i)));
}

void AppendWord(Bytes& b, WORD w)
{
    b.push_back(BYTE(w));
    b.push_back(BYTE(w >> 8));
}

// A new class record: tag, schema, name.
void AppendClass(Bytes& b, const std::string& name)
{
    AppendWord(b, 0xFFFF);
    AppendWord(b, 1);  // schema
    AppendWord(b, WORD(name.size()));
    b.insert(b.end(), name.begin(), name.end());
}

// The ten fields of a plain point at (x, y).
void AppendPointFields(Bytes& b, long x, long y)
{
    Append(b, {x, y, 0, 0, 0, 0, 0, 0, 0, 0});
}

CFOSubPath Path(std::initializer_list<CPoint> pts)
{
    CFOSubPath s;
    for (const CPoint& p : pts)
        s.Insert(new FOPathPoint(p, 0));
    return s;
}

std::vector<CPoint> PointsOf(const CFOSubPath& s)
{
    std::vector<CPoint> v;
    for (int i = 0; i < s.GetPointCount(); ++i)
        v.push_back(s.GetPointAt(i)->GetPoint());
    return v;
}

} // namespace

TEST(CFOSubPath, OwnsAndCopiesItsPoints)
{
    CFOSubPath s = Path({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(s.GetFirst()->GetPoint(), CPoint(1, 1));
    EXPECT_EQ(s.GetLast()->GetPoint(), CPoint(3, 3));
    EXPECT_EQ(s.GetPointAt(3), nullptr);
    EXPECT_EQ(s.GetPointAt(-1), nullptr);
    EXPECT_EQ(CFOSubPath().GetLast(), nullptr);

    CFOSubPath copy(s);
    ASSERT_EQ(copy.GetPointCount(), 3);
    EXPECT_NE(copy.GetPointAt(0), s.GetPointAt(0));
    copy.GetPointAt(0)->SetPoint(CPoint(9, 9));
    EXPECT_EQ(s.GetFirst()->GetPoint(), CPoint(1, 1));

    s.RemoveAt(1);
    s.RemoveAt(7);
    EXPECT_EQ(PointsOf(s), (std::vector<CPoint>{{1, 1}, {3, 3}}));

    FOPathPoint* first = s.GetFirst();
    s = s;
    EXPECT_EQ(s.GetFirst(), first);
    EXPECT_EQ(s.GetPointCount(), 2);

    copy = s;
    EXPECT_EQ(PointsOf(copy), PointsOf(s));
    std::unique_ptr<CFOSubPath> dup(s.Copy());
    EXPECT_EQ(PointsOf(*dup), PointsOf(s));
}

TEST(CFOSubPathArchive, CountThenPointObjects)
{
    CFOSubPath s = Path({{1, 2}, {-3, 4}});
    s.GetLast()->SetControlPoint1(CPoint(5, 6));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { s.Serialize(ar); });

    Bytes expected;
    Append(expected, {2});
    AppendClass(expected, "FOPathPoint");
    AppendPointFields(expected, 1, 2);
    AppendWord(expected, 0x8001);  // the class again, by its index
    Append(expected, {-3, 4, 5, 6, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(bytes, expected);

    CFOSubPath back = Path({{7, 7}});
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetPointCount(), 2);
    EXPECT_TRUE(*back.GetFirst() == *s.GetFirst());
    EXPECT_TRUE(*back.GetLast() == *s.GetLast());

    Bytes empty;
    Append(empty, {0});
    EXPECT_EQ(StoredBytes([](CArchive& ar) { CFOSubPath().Serialize(ar); }), empty);
    EXPECT_EQ(LoadBytes(empty, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetPointCount(), 0);
}

TEST(CFOSubPathArchive, ReadByReference)
{
    CFOSubPath a = Path({{1, 2}, {3, 4}}), b = Path({{5, 6}});
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << &a << &b; });
    CFOSubPath* pa = nullptr;
    CFOSubPath* pb = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> pa >> pb; }), -1);
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(PointsOf(*pa), PointsOf(a));
    EXPECT_EQ(PointsOf(*pb), PointsOf(b));
    delete pa;
    delete pb;

    FOPathPoint p(CPoint(8, 9), FOP_PATH_STOP);
    FOPathPoint* pp = nullptr;
    EXPECT_EQ(LoadBytes(StoredBytes([&](CArchive& ar) { ar << &p; }), [&](CArchive& ar) { ar >> pp; }), -1);
    ASSERT_NE(pp, nullptr);
    EXPECT_TRUE(*pp == p);
    delete pp;
}

TEST(CFOSubPathArchive, DamagedRecordsChangeNothing)
{
    Bytes good;
    Append(good, {2});
    AppendClass(good, "FOPathPoint");
    AppendPointFields(good, 1, 2);
    AppendWord(good, 0x8001);
    AppendPointFields(good, 3, 4);

    Bytes cut(good.begin(), good.end() - 3);
    Bytes negative;
    Append(negative, {-1});
    Bytes huge;
    Append(huge, {0x7FFFFFFF});
    Bytes nullPoint;
    Append(nullPoint, {1});
    AppendWord(nullPoint, 0);
    // The second entry names the first point again: two owners of one point.
    Bytes backRef;
    Append(backRef, {2});
    AppendClass(backRef, "FOPathPoint");
    AppendPointFields(backRef, 1, 2);
    AppendWord(backRef, 2);
    Bytes bigBackRef(backRef.begin(), backRef.end() - 2);
    AppendWord(bigBackRef, 0x7FFF);
    Append(bigBackRef, {2});
    Bytes wrongClass;
    Append(wrongClass, {1});
    AppendClass(wrongClass, "FOPVector2D");
    Bytes shortCount;
    Append(shortCount, {3});
    shortCount.insert(shortCount.end(), good.begin() + 4, good.end());

    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"cut inside the second point", cut, CArchiveException::endOfFile},
        {"negative count", negative, CArchiveException::generic},
        {"huge count without points", huge, CArchiveException::endOfFile},
        {"null point", nullPoint, CArchiveException::badIndex},
        {"point named twice", backRef, CArchiveException::badIndex},
        {"point named twice, long tag", bigBackRef, CArchiveException::badIndex},
        {"object of another class", wrongClass, CArchiveException::badClass},
        {"fewer points than counted", shortCount, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFOSubPath s = Path({{5, 6}, {7, 8}});
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { s.Serialize(ar); }), c.cause);
        EXPECT_EQ(PointsOf(s), (std::vector<CPoint>{{5, 6}, {7, 8}}));
    }

    // Across two sub-paths of one archive: the second may not take over a
    // point the first one owns.
    Bytes twoPaths;
    Append(twoPaths, {1});
    AppendClass(twoPaths, "FOPathPoint");
    AppendPointFields(twoPaths, 1, 2);
    Append(twoPaths, {1});
    AppendWord(twoPaths, 2);
    CFOSubPath first, second = Path({{5, 6}});
    EXPECT_EQ(LoadBytes(twoPaths, [&](CArchive& ar) {
                  first.Serialize(ar);
                  second.Serialize(ar);
              }),
              CArchiveException::badIndex);
    EXPECT_EQ(PointsOf(first), (std::vector<CPoint>{{1, 2}}));
    EXPECT_EQ(PointsOf(second), (std::vector<CPoint>{{5, 6}}));
}
