// User properties: one value under its own id, copied and compared by the
// value, stored in the current form and read in both.
#include <gtest/gtest.h>

#include "shapes/core/CFOUserProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

namespace {

FO_VALUE Int(int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    return v;
}

TEST(CFOUserPropertiesTest, AnswersForItsOwnIdOnly)
{
    CFOUserProperties user(10005);
    EXPECT_EQ(user.GetRefCount(), 1u);
    FO_VALUE v;
    EXPECT_TRUE(user.GetValue(v, 10005));
    EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_BOOL);   // a new value reads TRUE
    EXPECT_TRUE(user.PutValue(10005, Int(7)));
    EXPECT_TRUE(user.GetValue(v, 10005));
    EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_INT);
    EXPECT_EQ(v.m_nValue, 7);
    // The property takes the type of the value given.
    EXPECT_TRUE(user.PutValue(10005, FO_VALUE(CString("seven"))));
    EXPECT_EQ(user.GetVarValue().m_nValueType, FO_VALUE::FO_TYPE_STRING);

    FO_VALUE untouched = Int(-1);
    EXPECT_FALSE(user.PutValue(10006, Int(1)));
    EXPECT_FALSE(user.GetValue(untouched, 10006));
    EXPECT_EQ(untouched.m_nValue, -1);

    CFOUserProperties none;   // kind id -1 answers for nothing, not even -1
    EXPECT_EQ(none.GetPropId(), -1);
    EXPECT_FALSE(none.PutValue(-1, Int(1)));
    EXPECT_FALSE(none.GetValue(untouched, -1));
    CArray<int, int> ids;
    none.TakeItemValue(ids);
    user.TakeItemValue(ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], -1);
    EXPECT_EQ(ids[1], 10005);

    // The base's name slot: the object's own name for any id.
    user.SetPropName("Weight");
    CString name;
    user.TakeItemName(1, name);
    EXPECT_EQ(name, CString("Weight"));
}

TEST(CFOUserPropertiesTest, EqualityAndCopies)
{
    CFOUserProperties a(3), b(3), c(4);
    a.SetVarValue(Int(5));
    b.SetVarValue(Int(5));
    c.SetVarValue(Int(5));
    a.SetPropName("A");
    b.SetPropName("B");
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(&c));
    EXPECT_FALSE(a.IsEqual(nullptr));
    CFOBaseProperties notUser(3);
    EXPECT_FALSE(a.IsEqual(&notUser));

    // Assignment copies the value only.
    c.SetVarValue(Int(9));
    c.SetPropName("C");
    a = c;
    EXPECT_EQ(a.GetPropId(), 3);
    EXPECT_EQ(a.GetPropName(), CString("A"));
    EXPECT_EQ(a.GetVarValue().m_nValue, 9);

    CFOBaseProperties* copy = a.Copy();
    EXPECT_EQ(copy->GetRefCount(), 1u);
    EXPECT_TRUE(copy->IsEqual(&a));
    EXPECT_EQ(copy->GetPropName(), CString("A"));
    copy->Release();
}

TEST(CFOUserPropertiesTest, RecordsInTheCurrentAndTheOlderForm)
{
    CFOUserProperties user(10001);
    user.SetPropName("Speed");
    FO_VALUE d;
    d.m_nValueType = FO_VALUE::FO_TYPE_DOUBLE;
    d.m_dValue = 2.5;
    user.SetVarValue(d);
    Bytes want = BaseRecord(10001, "Speed");
    Put32(want, 4);
    PutBytes(want, &d.m_dValue, 8);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { user.Serialize(ar); }), want);
    WriteFileBytes(Artifact("record_CFOUserProperties.bin"), want);

    CFOUserProperties back;
    EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.GetPropId(), 10001);
    EXPECT_TRUE(back.IsEqual(&user));
    EXPECT_EQ(back.m_bLoaded, TRUE);

    // Base version 1: no name, the value in the older form of all fields.
    Bytes old;
    Put32(old, 12);
    Put32(old, 1);
    FO_VALUE all = Int(42);
    all.m_strValue = "s";
    const Bytes fields = StoredBytes([&](CArchive& ar) { all.SerializeData(ar); });
    Append(old, fields);
    CFOUserProperties older;
    older.SetPropName("Kept");
    UINT used = 0;
    EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { older.Serialize(ar); }, &used), -1);
    EXPECT_EQ(used, old.size());
    EXPECT_EQ(older.GetPropName(), CString("Kept"));
    FO_VALUE v;
    EXPECT_TRUE(older.GetValue(v, 12));
    EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_INT);
    EXPECT_EQ(v.m_nValue, 42);
}

} // namespace
