// The shared property caches: the document table and its block, the pool
// with its reference rules, and damaged blocks.
#include <gtest/gtest.h>

#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/CFOUserProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <functional>

namespace {

// Caches of their own for each test; the library's instances come back
// afterwards.
class PropertyCachesTest : public testing::Test
{
protected:
    void SetUp() override { CountedFill::live = 0; }
    void TearDown() override
    {
        CFOPPropertyCache::SetInstance(&gfxCache);
        CFOPPropertyExtCache::SetInstance(&gfxExtCache);
    }
};

CountedFill* NewFill(COLORREF cr)
{
    CountedFill* p = new CountedFill;
    p->SetBkColor(cr);
    return p;
}

TEST_F(PropertyCachesTest, TableKeepsEachObjectOnce)
{
    CFOPPropertyCache cache;
    EXPECT_EQ(CFOPPropertyCache::GetInstance(), &cache);
    CountedFill* a = NewFill(1);
    CountedFill* b = NewFill(1);   // equal, but another object
    EXPECT_EQ(cache.FindAndAdd(a), 0);
    EXPECT_EQ(cache.FindAndAdd(a), 0);
    EXPECT_EQ(cache.FindAndAdd(b), 1);
    EXPECT_EQ(cache.GetPropSet()->GetCount(), 2);
    EXPECT_EQ(a->GetRefCount(), 1u);   // no reference taken
    EXPECT_EQ(cache.FindProperty(1), b);
    EXPECT_EQ(cache.FindProperty(2), nullptr);
    EXPECT_EQ(cache.FindProperty(-1), nullptr);
    EXPECT_EQ(cache.GetIndexValue(0), -1);
    cache.SetIndexValue(0, 5);
    EXPECT_EQ(cache.GetIndexValue(0), 5);
    EXPECT_EQ(cache.GetIndexValue(2), -1);
    EXPECT_EQ(cache.GetIndexValue(-3), -1);

    // ClearAll only forgets; ClearAndClean deletes.
    cache.ClearAll();
    EXPECT_EQ(CountedFill::live, 2);
    cache.FindAndAdd(a);
    cache.FindAndAdd(b);
    CFOPPropertyExtCache ext;
    ext.m_bChanged = FALSE;
    cache.ClearAndClean();
    EXPECT_EQ(CountedFill::live, 0);
    EXPECT_TRUE(ext.m_bChanged);
    EXPECT_EQ(cache.GetPropSet()->GetCount(), 0);
}

// The block of two fills and a line: count, then each object in the
// archive's object form (new class, or a class already written).
Bytes TableBlock()
{
    Bytes b;
    Put32(b, 3);
    auto newClass = [&](const char* name) {
        PutClass(b, name);
    };
    auto fill = [&](const char* name, COLORREF cr) {
        const Bytes base = BaseRecord(5001, name);
        Append(b, base);
        for (DWORD v : {DWORD(cr), DWORD(1), DWORD(0xAE9990), DWORD(1), DWORD(3)})
            Put32(b, v);
    };
    newClass("CountedFill");   // class index 1, object 2
    fill("A", 0x0000FF);
    newClass("CFOLineProperties");   // class index 3, object 4
    const Bytes line = BaseRecord(5012, "L");
    Append(b, line);
    for (DWORD v : {DWORD(2), DWORD(0), DWORD(0), DWORD(0)})
        Put32(b, v);
    Append(b, Bytes{0x01, 0x80});   // class 1 again, object 5
    fill("B", 0x00FF00);
    return b;
}

TEST_F(PropertyCachesTest, TableBlockIsWrittenOnceAndReadBack)
{
    CFOPPropertyCache cache;
    CountedFill* a = NewFill(0x0000FF);
    a->SetPropName("A");
    a->SetTransparent(TRUE);
    a->SetPatternColor(0xAE9990);
    CFOLineProperties* l = new CFOLineProperties;
    l->SetPropName("L");
    l->SetLineWidth(2);
    l->SetLineColor(0);
    l->SetPenStyle(0);
    CountedFill* b = NewFill(0x00FF00);
    b->SetPropName("B");
    b->SetPatternColor(0xAE9990);
    cache.FindAndAdd(a);
    cache.FindAndAdd(l);
    cache.FindAndAdd(b);
    const Bytes want = TableBlock();
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { cache.Serialize(ar); }), want);
    WriteFileBytes(Artifact("property_table_block.bin"), want);
    cache.ClearAndClean();
    EXPECT_EQ(CountedFill::live, 0);

    EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { cache.Serialize(ar); }), -1);
    ASSERT_EQ(cache.GetPropSet()->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cache.GetIndexValue(i), -1);
    EXPECT_EQ(cache.FindProperty(0)->GetPropName(), CString("A"));
    EXPECT_STREQ(cache.FindProperty(1)->GetRuntimeClass()->m_lpszClassName, "CFOLineProperties");
    EXPECT_EQ(static_cast<CFOFillProperties*>(cache.FindProperty(2))->GetBkColor(), COLORREF(0x00FF00));
    EXPECT_EQ(CountedFill::live, 2);
    cache.ClearAndClean();
    EXPECT_EQ(CountedFill::live, 0);
}

TEST_F(PropertyCachesTest, DamagedBlocksFailCleanly)
{
    const Bytes good = TableBlock();
    struct Case
    {
        const char* what;
        std::function<Bytes()> bytes;
        int cause;
        long kept;   // objects the table holds afterwards
    };
    auto count = [](DWORD n) {
        Bytes b;
        Put32(b, n);
        return b;
    };
    const Case cases[] = {
        {"huge count, few bytes",
         [&] {
             Bytes b = good;
             b[0] = b[1] = b[2] = b[3] = 0xFF;
             return b;
         },
         CArchiveException::endOfFile, 0},
        {"count one past the objects",
         [&] {
             Bytes b = good;
             b[0] = 4;
             return b;
         },
         CArchiveException::endOfFile, 3},
        {"a class that is no property object",
         [&] {
             Bytes b = count(1);
             const char* name = "CFOObserverNot";
             PutClass(b, name);
             Append(b, Bytes(8, 0));
             return b;
         },
         CArchiveException::badClass, 0},
        {"a registered class of another family",
         [&] {
             Bytes b = count(1);
             const char* name = "FOIUnknown";
             PutClass(b, name);
             return b;
         },
         CArchiveException::badClass, 0},
        {"the first object named again",
         [&] {
             Bytes b = good;
             b[0] = 4;
             Append(b, Bytes{0x02, 0x00});
             return b;
         },
         CArchiveException::badIndex, 3},
        {"a reference to no object",
         [&] {
             Bytes b = count(1);
             Append(b, Bytes{0x09, 0x00});
             return b;
         },
         CArchiveException::badIndex, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFOPPropertyCache cache;
        EXPECT_EQ(LoadBytes(c.bytes(), [&](CArchive& ar) { cache.Serialize(ar); }), c.cause);
        EXPECT_EQ(cache.GetPropSet()->GetCount(), c.kept);
        cache.ClearAndClean();
        EXPECT_EQ(CountedFill::live, 0);
    }
    // Cut at every byte: an archive error each time, never a crash.
    for (size_t n = 0; n < good.size(); ++n) {
        CFOPPropertyCache cache;
        Bytes cut(good.begin(), good.begin() + n);
        EXPECT_NE(LoadBytes(cut, [&](CArchive& ar) { cache.Serialize(ar); }), -1) << n;
        cache.ClearAndClean();
    }
}

TEST_F(PropertyCachesTest, PoolHandsOutEqualObjectsOrPooledCopies)
{
    CFOPPropertyExtCache pool;
    EXPECT_EQ(CFOPPropertyExtCache::GetInstance(), &pool);
    CFOSmartPtr<CFOFillProperties> given = FOAdopt<CFOFillProperties>(NewFill(7));
    CFOBaseProperties* pooled = pool.FindOrAdd(given);
    EXPECT_NE(pooled, given.GetPointer());   // the caller's object is never pooled
    EXPECT_EQ(pooled->GetRefCount(), 1u);
    EXPECT_TRUE(pool.m_bChanged);
    CFOSmartPtr<CFOFillProperties> equal = FOAdopt<CFOFillProperties>(NewFill(7));
    long index = -1;
    EXPECT_EQ(pool.FindOrAddNew(equal, index), pooled);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(pool.FindPropertyNew(0), pooled);
    EXPECT_EQ(pool.FindPropertyNew(1), nullptr);
    EXPECT_EQ(pool.FindOrAdd(nullptr), nullptr);

    // Disabled, every request pools a new copy.
    pool.EnableCache(FALSE);
    CFOBaseProperties* second = pool.FindOrAdd(given);
    CFOBaseProperties* third = pool.FindOrAddNew(given, index);
    EXPECT_NE(second, pooled);
    EXPECT_NE(third, second);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(CountedFill::live, 5);
    given = nullptr;
    equal = nullptr;
    pool.ClearAll();   // none is used by a shape
    EXPECT_EQ(CountedFill::live, 0);
    EXPECT_EQ(pool.GetPropSet()->GetCount(), 0);
}

TEST_F(PropertyCachesTest, ClearAllDropsOnlyUnusedObjectsAfterAChange)
{
    CFOPPropertyExtCache pool;
    CFOSmartPtr<CFOFillProperties> probe = FOAdopt<CFOFillProperties>(NewFill(0));
    std::vector<CFOBaseProperties*> pooled;
    for (COLORREF cr : {1, 2, 3, 4, 5}) {
        probe->SetBkColor(cr);
        pooled.push_back(pool.FindOrAdd(probe));
    }
    probe = nullptr;
    // Two shapes share object 0, one uses object 4; 1 to 3 are unused and
    // consecutive.
    pooled[0]->AddRef();
    pooled[0]->AddRef();
    pooled[4]->AddRef();

    pool.m_bChanged = FALSE;
    pool.ClearAll();
    EXPECT_EQ(CountedFill::live, 5);   // not marked changed: nothing happens

    pool.m_bChanged = TRUE;
    pool.ClearAll();
    EXPECT_FALSE(pool.m_bChanged);
    EXPECT_EQ(CountedFill::live, 2);
    ASSERT_EQ(pool.GetPropSet()->GetCount(), 2);
    EXPECT_EQ(pool.FindPropertyNew(0), pooled[0]);
    EXPECT_EQ(pool.FindPropertyNew(1), pooled[4]);

    pooled[0]->Release();   // one shape lets go: still used
    pool.m_bChanged = TRUE;
    pool.ClearAll();
    EXPECT_EQ(CountedFill::live, 2);
    pooled[0]->Release();
    pool.m_bChanged = TRUE;
    pool.ClearAll();
    EXPECT_EQ(CountedFill::live, 1);

    // Emptying the instance leaves the used object to its last user.
    pool.DestroyInstance();
    EXPECT_EQ(pool.GetPropSet()->GetCount(), 0);
    EXPECT_EQ(CountedFill::live, 1);
    pooled[4]->Release();
    EXPECT_EQ(CountedFill::live, 0);
}

TEST_F(PropertyCachesTest, LoadListAndUserPropertyIds)
{
    CFOPPropertyExtCache pool;
    CFOUserProperties probe(3);
    probe.SetVarValue(FO_VALUE(CString("text")));
    pool.FindOrAdd(&probe);
    EXPECT_TRUE(pool.FindExist(3, FO_VALUE::FO_TYPE_INT));
    EXPECT_FALSE(pool.FindExist(3, FO_VALUE::FO_TYPE_STRING));
    EXPECT_FALSE(pool.FindExist(4, FO_VALUE::FO_TYPE_INT));

    CountedFill* used = NewFill(1);
    used->AddRef();   // a shape holds it too
    pool.GetLoadSet()->AddTail(NewFill(2));
    pool.GetLoadSet()->AddTail(used);
    pool.GetLoadSet()->AddTail(NewFill(3));
    pool.ClearLoad();
    EXPECT_EQ(pool.GetLoadSet()->GetCount(), 1);
    EXPECT_EQ(CountedFill::live, 1);
    used->Release();   // the list's reference is left; the destructor deletes it
}

TEST_F(PropertyCachesTest, PoolBlockRoundTripAndDamage)
{
    CFOPPropertyExtCache pool;
    CFOSmartPtr<CFOFillProperties> probe = FOAdopt<CFOFillProperties>(NewFill(0x0000FF));
    probe->SetPropName("A");
    probe->SetTransparent(TRUE);
    probe->SetPatternColor(0xAE9990);
    pool.FindOrAdd(probe);
    CFOLineProperties line;
    line.SetPropName("L");
    line.SetLineWidth(2);
    line.SetLineColor(0);
    line.SetPenStyle(0);
    pool.FindOrAdd(&line);
    probe->SetPropName("B");
    probe->SetBkColor(0x00FF00);
    pool.FindOrAdd(probe);
    probe = nullptr;
    const Bytes block = StoredBytes([&](CArchive& ar) { pool.Serialize(ar); });
    EXPECT_EQ(block, TableBlock());
    WriteFileBytes(Artifact("property_pool_block.bin"), block);

    CFOPPropertyExtCache back;
    EXPECT_EQ(LoadBytes(block, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetPropSet()->GetCount(), 3);
    EXPECT_EQ(back.FindPropertyNew(2)->GetPropName(), CString("B"));
    EXPECT_EQ(CountedFill::live, 4);

    // Reading again replaces the pooled objects; a repeated object or a
    // null entry is refused.
    Bytes repeated = block;
    repeated[0] = 4;
    Append(repeated, Bytes{0x02, 0x00});
    EXPECT_EQ(LoadBytes(repeated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(back.GetPropSet()->GetCount(), 3);
    EXPECT_EQ(CountedFill::live, 4);
    Bytes null;
    Put32(null, 1);
    Append(null, Bytes{0x00, 0x00});
    EXPECT_EQ(LoadBytes(null, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(back.GetPropSet()->GetCount(), 0);
    EXPECT_EQ(CountedFill::live, 2);
    Bytes huge;
    Put32(huge, 0x40000000);
    EXPECT_EQ(LoadBytes(huge, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::endOfFile);
}

} // namespace
