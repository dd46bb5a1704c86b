// The property-object base: its count, its empty slots and its record.
#include <gtest/gtest.h>

#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

namespace {

TEST(CFOBasePropertiesTest, StartsWithTheCreatorsReference)
{
    CountedFill::live = 0;
    CFOBaseProperties* p = new CountedFill;
    EXPECT_EQ(p->GetRefCount(), 1u);
    EXPECT_EQ(p->Release(), 0u);
    EXPECT_EQ(CountedFill::live, 0);

    CFOBaseProperties bare;
    EXPECT_EQ(bare.GetPropId(), 5001);
    EXPECT_EQ(bare.GetPropVersion(), 0);
    EXPECT_EQ(bare.m_bLoaded, FALSE);
    bare.m_bLoaded = TRUE;
    CFOBaseProperties copy(bare);
    EXPECT_EQ(copy.GetRefCount(), 1u);
    EXPECT_EQ(copy.m_bLoaded, FALSE);
}

TEST(CFOBasePropertiesTest, BareObjectHoldsNoValues)
{
    CFOBaseProperties bare(77);
    bare.SetPropName("Mine");
    for (int id : {0, 1000, 1712, 1999, 77}) {
        FO_VALUE v;
        v.m_nValueType = 3;
        EXPECT_FALSE(bare.PutValue(id, v));
        EXPECT_FALSE(bare.GetValue(v, id));
        EXPECT_EQ(v.m_nValueType, 3);
        CString name;
        bare.TakeItemName(id, name);
        EXPECT_EQ(name, CString("Mine"));
    }
    CArray<int, int> ids;
    bare.TakeItemValue(ids);
    EXPECT_EQ(ids.GetSize(), 0);

    CFOBaseProperties other(77);
    other.SetPropName("Other");
    EXPECT_TRUE(bare.IsEqual(&other));
    other.SetPropId(78);
    EXPECT_FALSE(bare.IsEqual(&other));

    CFOBaseProperties backup(1);
    backup.DoBackUp(&bare);
    EXPECT_EQ(backup.GetPropId(), 77);
    EXPECT_EQ(backup.GetPropName(), CString("Mine"));
    CFOBaseProperties* copy = bare.Copy();
    EXPECT_EQ(copy->GetPropId(), 77);
    EXPECT_EQ(copy->GetRefCount(), 1u);
    copy->Release();
}

TEST(CFOBasePropertiesTest, RecordVersionSevenAndOlderRecords)
{
    CFOBaseProperties bare(1234);
    bare.SetPropName("Base");
    const Bytes want = BaseRecord(1234, "Base");
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { bare.Serialize(ar); }), want);
    EXPECT_EQ(bare.GetPropVersion(), 7);
    WriteFileBytes(Artifact("record_CFOBaseProperties.bin"), want);

    CFOBaseProperties back;
    EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetPropId(), 1234);
    EXPECT_EQ(back.GetPropName(), CString("Base"));
    EXPECT_EQ(back.GetPropVersion(), 7);

    // Version 6: 8 bytes, no name; the object keeps its own.
    Bytes old;
    Put32(old, 99);
    Put32(old, 6);
    old.push_back(0x55);   // what follows belongs to the next record
    UINT used = 0;
    EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { back.Serialize(ar); }, &used), -1);
    EXPECT_EQ(used, 8u);
    EXPECT_EQ(back.GetPropId(), 99);
    EXPECT_EQ(back.GetPropVersion(), 6);
    EXPECT_EQ(back.GetPropName(), CString("Base"));
}

} // namespace
