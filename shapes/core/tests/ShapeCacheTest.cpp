// The shape cache: one shape per type, the references it holds, its block
// and damaged blocks.
#include <gtest/gtest.h>

#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPCompCache.h"
#include "shapes/core/tests/ShapeTestSupport.h"

namespace {

class CountedShape : public CFODrawShape
{
public:
    static inline int live = 0;
    explicit CountedShape(UINT nType)
    {
        SetType(nType);
        ++live;
    }
    ~CountedShape() override { --live; }
};

class ShapeCacheTest : public testing::Test
{
protected:
    void SetUp() override { CountedShape::live = 0; }
    void TearDown() override { CFOPCompCache::SetInstance(&gfxCompCache); }
};

TEST_F(ShapeCacheTest, OneShapePerTypeWithLinkIndices)
{
    CFOPCompCache cache;
    {
        CFODrawShapeSet shapes;
        CountedShape* a = new CountedShape(5);
        CountedShape* b = new CountedShape(7);
        CountedShape* c = new CountedShape(5);
        shapes.AddTail(a);
        shapes.AddTail(b);
        shapes.AddTail(c);
        FOGenCacheShapes(&shapes);
        EXPECT_EQ(a->GetIndexForLink(), 0);
        EXPECT_EQ(b->GetIndexForLink(), 1);
        EXPECT_EQ(c->GetIndexForLink(), 0);
        EXPECT_EQ(cache.GetPropSet()->GetCount(), 2);
        EXPECT_EQ(cache.GetCompAt(0), a);
        EXPECT_EQ(cache.GetCompAt(1), b);
        EXPECT_EQ(cache.GetCompAt(2), nullptr);
        EXPECT_EQ(cache.GetCompAt(-1), nullptr);
        EXPECT_EQ(cache.GetIndexValue(1), 7);
        EXPECT_EQ(a->GetRefCount(), 2u);
        EXPECT_EQ(c->GetRefCount(), 1u);

        // A second run starts from an empty cache.
        FOGenCacheShapes(&shapes);
        EXPECT_EQ(cache.GetPropSet()->GetCount(), 2);
        EXPECT_EQ(a->GetRefCount(), 2u);
    }
    // The set let its shapes go; the cache still holds two.
    EXPECT_EQ(CountedShape::live, 2);
    cache.ClearAndClean();
    EXPECT_EQ(CountedShape::live, 0);
    EXPECT_EQ(cache.GetPropSet()->GetCount(), 0);
    EXPECT_EQ(cache.FindAndAdd(nullptr), -1);
}

TEST_F(ShapeCacheTest, BlockRoundTripAndDamage)
{
    CFOPCompCache cache;
    cache.FindAndAdd(new CountedShape(5));
    cache.FindAndAdd(new CountedShape(7));
    const Bytes block = StoredBytes([&](CArchive& ar) { cache.Serialize(ar); });
    // The count, then both shapes in the archive's object form: the class
    // record before the first, the known class before the second.
    Bytes want;
    Put32(want, 2);
    Append(want, StoredBytes([&](CArchive& ar) {
               ar << static_cast<CObject*>(cache.GetCompAt(0));
               ar << static_cast<CObject*>(cache.GetCompAt(1));
           }));
    EXPECT_EQ(block, want);
    Bytes head;
    Put32(head, 2);
    PutClass(head, "CFODrawShape");
    ASSERT_GT(block.size(), head.size());
    EXPECT_EQ(Bytes(block.begin(), block.begin() + long(head.size())), head);

    CFOPCompCache back;
    EXPECT_EQ(LoadBytes(block, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetPropSet()->GetCount(), 2);
    EXPECT_EQ(back.GetCompAt(0)->GetRefCount(), 1u);

    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    };
    Bytes huge;
    Put32(huge, 0x7FFFFFFF);
    Bytes property;
    Put32(property, 1);
    PutClass(property, "CFOFillProperties");
    Bytes repeated = block;
    repeated[0] = 3;
    Append(repeated, Bytes{0x02, 0x00});
    Bytes null;
    Put32(null, 1);
    Append(null, Bytes{0x00, 0x00});
    const Case cases[] = {
        {"huge count", huge, CArchiveException::endOfFile},
        {"a property object where a shape is due", property, CArchiveException::badClass},
        {"the first shape again", repeated, CArchiveException::badIndex},
        {"no shape", null, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFOPCompCache damaged;
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { damaged.Serialize(ar); }), c.cause);
        damaged.ClearAndClean();
    }
    cache.ClearAndClean();
    EXPECT_EQ(CountedShape::live, 0);
}

} // namespace
