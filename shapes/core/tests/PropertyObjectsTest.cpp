// The property objects as their callers see them through the base slots:
// kind ids, the ids each answers for with their display texts, typed reads
// and writes, copies, comparison and the stored records.
#include <gtest/gtest.h>

#include "shapes/core/CFOCaptionProperties.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFOEventProperties.h"
#include "shapes/core/CFOFillProperties.h"
#include "shapes/core/CFOFlatProperties.h"
#include "shapes/core/CFOFontProperties.h"
#include "shapes/core/CFOFontworkExtProp.h"
#include "shapes/core/CFOImageExtProp.h"
#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOShadowProperties.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/CFOToolTipProperties.h"
#include "shapes/core/CFOTransparentProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <functional>
#include <memory>

namespace {

FO_VALUE Int(int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    return v;
}
FO_VALUE Bool(BOOL b)
{
    FO_VALUE v;
    v.m_bValue = b;
    return v;
}
FO_VALUE Color(COLORREF cr)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
    v.m_crValue = cr;
    return v;
}
FO_VALUE Text(const char* s)
{
    return FO_VALUE(CString(s));
}
FO_VALUE Float(float f)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_FLOAT;
    v.m_fValue = f;
    return v;
}

struct Item
{
    int id;
    const char* name;
    FO_VALUE sample;   // a value other than the default, tagged as the id reads back
};

struct Family
{
    const char* cls;
    int kind;
    std::function<CFOBaseProperties*()> make;
    std::vector<Item> items;
    // The fields after the base record once every sample is put.
    std::function<Bytes()> fields;
    bool renames;   // TakeItemName also renames the object
};

Bytes Words(std::initializer_list<DWORD> words)
{
    Bytes b;
    for (DWORD w : words)
        Put32(b, w);
    return b;
}

std::vector<Family> Families()
{
    std::vector<Family> f;
    f.push_back({"CFOFillProperties", 5001, [] { return new CFOFillProperties; },
                 {{1712, "Background Color", Color(0x010203)},
                  {1714, "Transparent", Bool(FALSE)},
                  {1715, "Brush Type", Int(17)},
                  {1716, "Brush Hatch", Int(5)},
                  {1713, "Pattern Color", Color(0x040506)}},
                 [] { return Words({0x010203, 0, 0x040506, 17, 5}); }, true});
    f.push_back({"CFOTransparentProperties", 5015, [] { return new CFOTransparentProperties; },
                 {{1717, "Transparent value", Int(128)}}, [] { return Bytes{128}; }, true});
    f.push_back({"CFOLineProperties", 5012, [] { return new CFOLineProperties; },
                 {{1701, "Line Width", Int(3)},
                  {1702, "Line Color", Color(0x0000FF)},
                  {1703, "Pen Style", Int(2)},
                  {1704, "Null Pen", Bool(TRUE)}},
                 [] { return Words({3, 0x0000FF, 1, 2}); }, true});
    f.push_back({"CFOShadowProperties", 5011, [] { return new CFOShadowProperties; },
                 {{1705, "Shadow Color", Color(0x111111)},
                  {1706, "Shadow Pattern Color", Color(0x222222)},
                  {1709, "Shadow Brush Type", Int(4)},
                  {1710, "Shadow Brush Hatch", Int(0)}},
                 [] { return Words({0x111111, 0x222222, 4, 0}); }, true});
    f.push_back({"CFOFontProperties", 5008, [] { return new CFOFontProperties; },
                 {{1504, "Font Face Name", Text("Arial")},
                  {1505, "Font Point Size", Int(12)},
                  {1506, "Font Height", Int(15)},
                  {1507, "Font Color", Color(0x00FF00)},
                  {1508, "Font Weight", Int(700)},
                  {1509, "Font Italic", Bool(TRUE)},
                  {1510, "Font Underline", Bool(TRUE)},
                  {1511, "Font Strikout", Bool(TRUE)}},
                 nullptr, true});
    f.push_back({"CFOEventProperties", 5009, [] { return new CFOEventProperties; },
                 {{1900, "Event Type", Int(3)}, {1902, "Event String", Text("go.vxg")}},
                 [] {
                     Bytes b = Words({3});
                     PutText(b, "go.vxg");
                     return b;
                 },
                 true});
    f.push_back({"CFOToolTipProperties", 5016, [] { return new CFOToolTipProperties; },
                 {{1903, "Showing ToolTip", Text("tip")}},
                 [] {
                     Bytes b;
                     PutText(b, "tip");
                     return b;
                 },
                 true});
    f.push_back({"CFOCursorProperties", 5017, [] { return new CFOCursorProperties; },
                 {{1901, "Cursor Type", Int(6)}}, [] { return Words({6}); }, true});
    f.push_back({"CFOCaptionProperties", 5000, [] { return new CFOCaptionProperties; },
                 {{1001, "Object Caption", Text("Cap")}},
                 [] {
                     Bytes b;
                     PutText(b, "Cap");
                     return b;
                 },
                 true});
    f.push_back({"CFOFlatProperties", 5013, [] { return new CFOFlatProperties; },
                 {{1700, "Flat", Bool(TRUE)}}, [] { return Words({1}); }, true});
    f.push_back({"CFONameProperties", 5014, [] { return new CFONameProperties; },
                 {{1000, "Object Name", Text("Rect1")}},
                 [] {
                     Bytes b;
                     PutText(b, "Rect1");
                     return b;
                 },
                 false});
    f.push_back({"CFOImageExtProp", 5003, [] { return new CFOImageExtProp; },
                 {{1600, "Blue Color Value", Int(1)},
                  {1601, "Red Color Value", Int(2)},
                  {1602, "Green Color Value", Int(3)},
                  {1603, "Bright Value", Int(4)},
                  {1604, "Constrast Value", Int(5)},
                  {1605, "Gamma Value", Float(2.5f)}},
                 [] { return Words({1, 2, 3, 4, 5, 0x40200000}); }, true});
    f.push_back({"CFOFontworkExtProp", 5004, [] { return new CFOFontworkExtProp; },
                 {{1800, "Label", Text("Wave")},
                  {1801, "Fontwork Font Face Name", Text("Tahoma")},
                  {1802, "Fontwork Font Size", Int(20)},
                  {1803, "Fontwork Font Bold", Bool(FALSE)},
                  {1804, "Fontwork Font Italic", Bool(FALSE)}},
                 [] {
                     Bytes b;
                     PutText(b, "Wave");
                     PutText(b, "Tahoma");
                     Put32(b, 20);
                     Put32(b, 0);
                     Put32(b, 0);
                     return b;
                 },
                 true});
    return f;
}

typedef std::unique_ptr<CFOBaseProperties, void (*)(CFOBaseProperties*)> Owned;
Owned Own(CFOBaseProperties* p)
{
    return Owned(p, [](CFOBaseProperties* q) { q->Release(); });
}

TEST(PropertyObjectsTest, KindIdsIdsAndNames)
{
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.cls);
        Owned p = Own(f.make());
        EXPECT_EQ(p->GetPropId(), f.kind);
        EXPECT_EQ(p->GetRefCount(), 1u);
        EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, f.cls);

        CArray<int, int> ids;
        ids.Add(-5);   // appended to, not replaced
        p->TakeItemValue(ids);
        ASSERT_EQ(ids.GetSize(), int(f.items.size()) + 1);
        for (size_t i = 0; i < f.items.size(); ++i)
            EXPECT_EQ(ids[int(i) + 1], f.items[i].id);

        p->SetPropName("Own");
        for (const Item& item : f.items) {
            CString name;
            p->TakeItemName(item.id, name);
            EXPECT_EQ(name, CString(item.name));
            EXPECT_EQ(p->GetPropName(), f.renames ? CString(item.name) : CString("Own"));
        }
        CString name("x");
        p->TakeItemName(4242, name);
        EXPECT_EQ(name, CString(""));
        EXPECT_EQ(p->GetPropName(), f.renames ? CString("") : CString("Own"));
    }
}

TEST(PropertyObjectsTest, TypedValuesGoInAndComeBackTagged)
{
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.cls);
        Owned p = Own(f.make());
        for (const Item& item : f.items) {
            SCOPED_TRACE(item.id);
            EXPECT_TRUE(p->PutValue(item.id, item.sample));
            FO_VALUE got = Int(-777);
            EXPECT_TRUE(p->GetValue(got, item.id));
            EXPECT_EQ(got.m_nValueType, item.sample.m_nValueType);
            EXPECT_TRUE(got == item.sample);
        }
        // Foreign ids: FALSE and nothing changes, neither side.
        Owned before = Own(p->Copy());
        for (int id : {999, 1002, 1711, 2000, -1}) {
            FO_VALUE untouched = Int(-777);
            EXPECT_FALSE(p->PutValue(id, Int(1)));
            EXPECT_FALSE(p->GetValue(untouched, id));
            EXPECT_EQ(untouched.m_nValueType, FO_VALUE::FO_TYPE_INT);
            EXPECT_EQ(untouched.m_nValue, -777);
        }
        EXPECT_TRUE(p->IsEqual(before.get()));
    }
}

TEST(PropertyObjectsTest, PutTakesTheFieldOfTheKindWhateverTheTag)
{
    CFOLineProperties line;
    FO_VALUE v(CString("not an int"));
    v.m_nValue = 4;
    EXPECT_TRUE(line.PutValue(1701, v));
    EXPECT_EQ(line.GetLineWidth(), 4);

    CFOTransparentProperties clear;
    EXPECT_TRUE(clear.PutValue(1717, Int(300)));
    EXPECT_EQ(clear.GetTransparentValue(), 44);
}

TEST(PropertyObjectsTest, CopiesCompareEqualAndDifferencesShow)
{
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.cls);
        Owned p = Own(f.make());
        for (const Item& item : f.items)
            p->PutValue(item.id, item.sample);
        p->SetPropName("Named");
        p->SetRefCount(3);
        Owned copy = Own(p->Copy());
        EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, f.cls);
        EXPECT_EQ(copy->GetRefCount(), 1u);
        EXPECT_EQ(copy->GetPropName(), CString("Named"));
        EXPECT_TRUE(p->IsEqual(copy.get()));
        EXPECT_FALSE(p->IsEqual(nullptr));

        // Each id in turn set back to the default makes the two differ.
        for (const Item& item : f.items) {
            SCOPED_TRACE(item.id);
            Owned fresh = Own(f.make());
            FO_VALUE def;
            fresh->GetValue(def, item.id);
            Owned other = Own(p->Copy());
            other->PutValue(item.id, def);
            FO_VALUE check;
            other->GetValue(check, item.id);
            if (check == item.sample)
                continue;   // the id is tied to another one (point size and height)
            EXPECT_FALSE(p->IsEqual(other.get()));
        }

        // Same settings under another kind id are not equal; DoBackUp takes
        // every setting.
        Owned moved = Own(p->Copy());
        moved->SetPropId(f.kind + 100);
        EXPECT_FALSE(p->IsEqual(moved.get()));
        Owned backup = Own(f.make());
        backup->DoBackUp(p.get());
        EXPECT_TRUE(p->IsEqual(backup.get()));
        p->SetRefCount(1);
    }
}

TEST(PropertyObjectsTest, RecordsAreTheBaseRecordAndTheFields)
{
    for (const Family& f : Families()) {
        if (!f.fields)
            continue;
        SCOPED_TRACE(f.cls);
        Owned p = Own(f.make());
        for (const Item& item : f.items)
            p->PutValue(item.id, item.sample);
        p->SetPropName("Rec");
        Bytes want = BaseRecord(f.kind, "Rec");
        const Bytes fields = f.fields();
        Append(want, fields);
        EXPECT_EQ(StoredBytes([&](CArchive& ar) { p->Serialize(ar); }), want);
        WriteFileBytes(Artifact((std::string("record_") + f.cls + ".bin").c_str()), want);

        Owned back = Own(f.make());
        UINT used = 0;
        EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back->Serialize(ar); }, &used), -1);
        EXPECT_EQ(used, want.size());
        EXPECT_TRUE(back->IsEqual(p.get()));
        EXPECT_EQ(back->GetPropName(), CString("Rec"));

        // Cut anywhere inside: an archive error, never more.
        for (size_t n = 0; n < want.size(); ++n) {
            Bytes cut(want.begin(), want.begin() + n);
            Owned victim = Own(f.make());
            EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { victim->Serialize(ar); }), CArchiveException::endOfFile)
                << "cut at " << n;
        }
    }
}

} // namespace
