// Archive records of FOPPolygon and FOPPolyPolygon: golden bytes, round
// trips, and damaged records that must leave the objects as they were.
#include <gtest/gtest.h>

#include "framework/tests/ArchiveBytes.h"
#include "geometry/FOPPolygon.h"

namespace {

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

Bytes Le32(std::initializer_list<long> values)
{
    Bytes b;
    for (long v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(BYTE((unsigned long)v >> (8 * i)));
    return b;
}

struct PolygonProbe : FOPPolygon
{
    static bool SharesEmpty(const FOPPolygon& p) { return static_cast<const PolygonProbe&>(p).m_pData->m_nRefCount == 0; }
};

} // namespace

TEST(FOPPolygonArchive, CountThenPointsWithoutFlags)
{
    FOPPolygon p = Poly({{1, 2}, {-1, -2}, {0x12345678, 0}});
    p.SetPolyFlags(0, FOP_PFLAG_CONTROL);  // flags are not stored
    Bytes bytes = StoredBytes([&](CArchive& ar) { p.Serialize(ar); });
    EXPECT_EQ(bytes, Le32({3, 1, 2, -1, -2, 0x12345678, 0}));

    FOPPolygon back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[1].x, -1);
    EXPECT_EQ(back[2].x, 0x12345678);
    EXPECT_EQ(back.GetConstFlagAry(), nullptr);
    EXPECT_TRUE(back.IsEqual(Poly({{1, 2}, {-1, -2}, {0x12345678, 0}})));

    // Loading into a polygon that shares its points leaves the other copy.
    FOPPolygon other = Poly({{9, 9}});
    FOPPolygon sharing(other);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { sharing.Serialize(ar); }), -1);
    EXPECT_EQ(sharing.GetSize(), 3);
    EXPECT_EQ(other.GetSize(), 1);
    EXPECT_EQ(other[0].x, 9);

    // An empty record: four zero bytes, and the shared empty block back.
    EXPECT_EQ(StoredBytes([](CArchive& ar) { FOPPolygon().Serialize(ar); }), Le32({0}));
    EXPECT_EQ(LoadBytes(Le32({0}), [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetSize(), 0);
    EXPECT_TRUE(PolygonProbe::SharesEmpty(back));
}

TEST(FOPPolygonArchive, DamagedRecordsChangeNothing)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"cut inside the points", Le32({3, 1, 2, 3}), CArchiveException::endOfFile},
        {"negative count", Le32({-1, 1, 2}), CArchiveException::generic},
        // A huge count ends at the end of the data, not in one vast allocation.
        {"huge count", Le32({0x7FFFFFFF, 1, 2, 3, 4}), CArchiveException::endOfFile},
        {"no count", Bytes{1, 0}, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPPolygon p = Poly({{5, 6}, {7, 8}});
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { p.Serialize(ar); }), c.cause);
        EXPECT_TRUE(p.IsEqual(Poly({{5, 6}, {7, 8}})));
    }
}

TEST(FOPPolyPolygonArchive, CountThenPolygonRecords)
{
    FOPPolyPolygon set;
    set.Insert(Poly({{1, 2}}));
    set.Insert(FOPPolygon());
    set.Insert(Poly({{-3, 4}, {5, -6}}));
    Bytes bytes = StoredBytes([&](CArchive& ar) { set.Serialize(ar); });
    EXPECT_EQ(bytes, Le32({3, 1, 1, 2, 0, 2, -3, 4, 5, -6}));

    FOPPolyPolygon back;
    back.Insert(Poly({{9, 9}}));
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_TRUE(back.IsEqual(set));
    EXPECT_TRUE(PolygonProbe::SharesEmpty(back.GetObjectA(1)));

    EXPECT_EQ(StoredBytes([](CArchive& ar) { FOPPolyPolygon().Serialize(ar); }), Le32({0}));
    EXPECT_EQ(LoadBytes(Le32({0}), [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.Count(), 0);
    back.Insert(Poly({{1, 1}}));  // a loaded empty set takes polygons again
    EXPECT_EQ(back.Count(), 1);

    // The builder stores the same record and nothing of its own.
    CFOPBasicPathPolyPolygon path;
    path.AddPoint(FOPPoint(1, 2));
    path.AddPolygon(FOPPolygon());
    path.AddPolygon(Poly({{-3, 4}, {5, -6}}));
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { path.Serialize(ar); }), bytes);
}

TEST(FOPPolyPolygonArchive, SetsBeyondTheCapAndDamagedRecordsAreRejected)
{
    Bytes over = Le32({FOP_POLYPOLY_MAX + 1});
    for (int i = 0; i <= FOP_POLYPOLY_MAX; ++i)
        over.insert(over.end(), 4, 0);  // every polygon empty
    Bytes atCap(over.begin(), over.end() - 4);
    atCap[0] = BYTE(FOP_POLYPOLY_MAX & 0xFF);
    atCap[1] = BYTE(FOP_POLYPOLY_MAX >> 8);

    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"one polygon too many", over, CArchiveException::generic},
        {"negative count", Le32({-2}), CArchiveException::generic},
        {"cut inside the second polygon", Le32({2, 1, 7, 7, 2, 1}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPPolyPolygon set;
        set.Insert(Poly({{5, 6}}));
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { set.Serialize(ar); }), c.cause);
        ASSERT_EQ(set.Count(), 1);
        EXPECT_EQ(set.GetObjectA(0)[0].x, 5);
    }

    FOPPolyPolygon full;
    EXPECT_EQ(LoadBytes(atCap, [&](CArchive& ar) { full.Serialize(ar); }), -1);
    EXPECT_EQ(full.Count(), FOP_POLYPOLY_MAX);
    full.Insert(Poly({{1, 1}}));  // a full set takes no more
    EXPECT_EQ(full.Count(), FOP_POLYPOLY_MAX);
}

TEST(FOPPolygonArchive, RuntimeClassesStoreByReference)
{
    EXPECT_EQ(RUNTIME_CLASS(FOPPolygon)->m_wSchema, UINT(VERSIONABLE_SCHEMA | 1));
    EXPECT_EQ(RUNTIME_CLASS(FOPPolyPolygon)->m_wSchema, UINT(VERSIONABLE_SCHEMA | 1));
    EXPECT_EQ(CRuntimeClass::FromName("FOPPolygon"), RUNTIME_CLASS(FOPPolygon));

    FOPPolygon p = Poly({{1, 2}, {3, 4}});
    FOPPolyPolygon set(p);
    Bytes bytes = StoredBytes([&](CArchive& ar) { ar << &p << &set; });
    CObject* a = nullptr;
    CObject* b = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> a >> b; }), -1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(a->IsKindOf(RUNTIME_CLASS(FOPPolygon)));
    ASSERT_TRUE(b->IsKindOf(RUNTIME_CLASS(FOPPolyPolygon)));
    EXPECT_TRUE(static_cast<FOPPolygon*>(a)->IsEqual(p));
    EXPECT_TRUE(static_cast<FOPPolyPolygon*>(b)->IsEqual(set));
    delete a;
    delete b;
}
