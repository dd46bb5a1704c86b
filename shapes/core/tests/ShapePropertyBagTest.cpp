// The shape's property bag: pooled and shared objects, look-ups by kind, id
// and name, replacement on change, removal, typed access, change notices
// and the document property index.
#include <gtest/gtest.h>

#include "DrawShapeTestSupport.h"
#include "ShapeTestSupport.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/CFOUserProperties.h"

namespace {

class ShapePropertyBag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CleanPool();
        CountedFill::live = 0;
    }
    void TearDown() override
    {
        CleanPool();
        EXPECT_EQ(CountedFill::live, 0) << "a fill object leaked";
    }
};

CFOSmartPtr<CFOUserProperties> User(int nId, const char* name, int nValue)
{
    CFOSmartPtr<CFOUserProperties> p = FOAdopt(new CFOUserProperties(nId));
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = nValue;
    p->PutValue(nId, v);
    p->SetPropName(name);
    return p;
}

} // namespace

TEST_F(ShapePropertyBag, AddingKeepsOneObjectPerKindAndSharesEqualOnes)
{
    CountedShape a, b;
    CountedFill fill;
    fill.SetBkColor(RGB(10, 20, 30));
    EXPECT_EQ(a.AddNewProperty(fill), 1);
    EXPECT_EQ(b.AddNewProperty(fill), 1);
    CountedFill other;
    EXPECT_EQ(a.AddNewProperty(other), 0);   // the kind is there already
    EXPECT_EQ(a.GetPropCount(), 1);
    EXPECT_EQ(a.GetBkColor(), RGB(10, 20, 30));
    // Both bags hold the pooled copy, not the caller's object.
    EXPECT_EQ(a.PropAt(0), b.PropAt(0));
    EXPECT_NE(a.PropAt(0), &fill);
    EXPECT_EQ(static_cast<CFOBaseProperties*>(a.PropAt(0))->GetRefCount(), 3u);   // pool + two bags

    a.SetBkColor(RGB(1, 1, 1));
    EXPECT_NE(a.PropAt(0), b.PropAt(0));
    EXPECT_EQ(b.GetBkColor(), RGB(10, 20, 30));
    EXPECT_EQ(static_cast<CFOBaseProperties*>(b.PropAt(0))->GetRefCount(), 2u);

    // The pointer form deletes what it is given, taken or not.
    const int liveBefore = CountedFill::live;
    EXPECT_EQ(a.AddNewPropertyPtr(new CountedFill), 0);
    EXPECT_EQ(CountedFill::live, liveBefore);
}

TEST_F(ShapePropertyBag, ChangingAndReplacing)
{
    RecordingCanvas canvas;
    CountedShape s;
    s.SetParentWnd(&canvas);

    // Nothing of the kind: the given object is deleted, 0.
    const int liveBefore = CountedFill::live;
    EXPECT_EQ(s.ChangeProperty(new CountedFill), 0);
    EXPECT_EQ(CountedFill::live, liveBefore);
    CountedFill given;
    EXPECT_EQ(s.UpdateProperty(given), 0);
    EXPECT_EQ(s.ReCreateProperty(&given), 0);
    EXPECT_TRUE(canvas.notices.empty());

    // SetProperty of a new kind goes first and tells nobody.
    CFOSmartPtr<CFOUserProperties> u = User(10001, "u", 1);
    s.AddNewProperty(*u);
    given.SetBkColor(RGB(5, 5, 5));
    s.SetProperty(&given);
    EXPECT_EQ(static_cast<CFOBaseProperties*>(s.PropAt(0))->GetPropId(), FO_PROP_FILL);
    EXPECT_TRUE(canvas.notices.empty());

    // A second SetProperty replaces and reports the kind with the new object.
    given.SetBkColor(RGB(6, 6, 6));
    s.SetProperty(&given);
    ASSERT_EQ(canvas.notices.size(), 1u);
    EXPECT_EQ(canvas.notices[0].nId, FO_PROP_FILL);
    EXPECT_EQ(canvas.notices[0].pProp, s.PropAt(0));
    EXPECT_EQ(s.GetBkColor(), RGB(6, 6, 6));

    given.SetBkColor(RGB(7, 7, 7));
    EXPECT_EQ(s.UpdateProperty(given), 1);
    EXPECT_EQ(s.GetBkColor(), RGB(7, 7, 7));
    EXPECT_EQ(canvas.notices.size(), 2u);

    given.SetBkColor(RGB(8, 8, 8));
    EXPECT_EQ(s.ReCreateProperty(&given), 1);   // no notice
    EXPECT_EQ(s.GetBkColor(), RGB(8, 8, 8));
    EXPECT_EQ(canvas.notices.size(), 2u);

    s.CacheProperties();
    EXPECT_EQ(s.GetPropCount(), 2);
    EXPECT_EQ(s.GetBkColor(), RGB(8, 8, 8));
}

TEST_F(ShapePropertyBag, RemovingTakesTheLastOfAKind)
{
    CountedShape s;
    CFOSmartPtr<CFOUserProperties> first = User(10002, "first", 1);
    CFOSmartPtr<CFOUserProperties> second = User(10002, "second", 2);
    // Two of one kind can only come in around the adding operations.
    first->AddRef();
    second->AddRef();
    s.GetPropList()->Insert(first.GetPointer(), 65535);
    s.GetPropList()->Insert(second.GetPointer(), 65535);
    EXPECT_EQ(s.RemoveProperty(10002), 1);
    EXPECT_EQ(s.GetPropCount(), 1);
    EXPECT_EQ(s.PropAt(0), first.GetPointer());
    EXPECT_EQ(second->GetRefCount(), 1u);
    EXPECT_EQ(s.RemoveProperty(10002), 1);
    EXPECT_EQ(s.RemoveProperty(10002), 0);
    EXPECT_EQ(s.RemoveProperty(static_cast<CFOBaseProperties*>(nullptr)), 0);
    EXPECT_EQ(s.RemoveProperty(first.GetPointer()), 0);   // not in the bag
}

TEST_F(ShapePropertyBag, ReadingMembersBagAndDefaults)
{
    CountedShape s;
    FO_VALUE v;
    s.SetObjectName("Valve");
    EXPECT_EQ(s.GetPropValue(v, 1000), 1);
    EXPECT_EQ(v.m_strValue, "Valve");
    EXPECT_EQ(s.GetPropValueExt(v, 1000), 1);
    // Only the built-in default answers 1302.
    EXPECT_EQ(s.GetPropValueExt(v, 1302), 0);
    EXPECT_EQ(s.GetPropValue(v, 1302), 1);
    EXPECT_TRUE(v.m_bDefaultFound);
    // Nobody answers an unknown id.
    FO_VALUE untouched;
    untouched.m_nValueType = FO_VALUE::FO_TYPE_INT;
    untouched.m_nValue = 55;
    EXPECT_EQ(s.GetPropValue(untouched, 4711), 0);
    EXPECT_EQ(untouched.m_nValue, 55);

    // By name, without regard to case and surrounding blanks.
    CFOSmartPtr<CFOUserProperties> speed = User(10003, "Speed", 12);
    s.AddNewProperty(*speed);
    EXPECT_EQ(s.GetPropValue2(v, "  speed "), 1);
    EXPECT_EQ(v.m_nValue, 12);
    FO_VALUE nine;
    nine.m_nValueType = FO_VALUE::FO_TYPE_INT;
    nine.m_nValue = 9;
    EXPECT_EQ(s.PutPropValue2("SPEED", nine), 1);
    EXPECT_EQ(s.GetPropValue2(v, "speed"), 1);
    EXPECT_EQ(v.m_nValue, 9);
    EXPECT_EQ(s.GetPropValue2(v, "nothing"), 0);
    EXPECT_EQ(s.PutPropValue2("nothing", nine), 0);
}

TEST_F(ShapePropertyBag, TypedAccessByPropertyId)
{
    CountedShape s;
    const COleDateTime date(2024, 2, 29, 12, 30, 0);
    EXPECT_EQ(s.AddBoolUserProperty(10010, FALSE, "b"), TRUE);
    EXPECT_EQ(s.AddStringUserProperty(10011, "", "s"), TRUE);
    EXPECT_EQ(s.AddIntUserProperty(10012, 0, "i"), TRUE);
    EXPECT_EQ(s.AddFloatUserProperty(10013, 0.0f, "f"), TRUE);
    EXPECT_EQ(s.AddDoubleUserProperty(10014, 0.0, "d"), TRUE);
    EXPECT_EQ(s.AddDateUserProperty(10015, 0.0, "t"), TRUE);
    EXPECT_EQ(s.AddColorUserProperty(10016, 0, "c"), TRUE);
    EXPECT_EQ(s.AddDWordUserProperty(10017, 0, "w"), TRUE);

    EXPECT_EQ(s.PutPropBoolValue(10010, TRUE), 1);
    const char* text = "hello";
    EXPECT_EQ(s.PutPropStringValue(10011, text), 1);
    EXPECT_EQ(s.PutPropIntValue(10012, -7), 1);
    EXPECT_EQ(s.PutPropFloatValue(10013, 1.5f), 1);
    EXPECT_EQ(s.PutPropDoubleValue(10014, 2.25), 1);
    EXPECT_EQ(s.PutPropDateValue(10015, date), 1);
    EXPECT_EQ(s.PutPropColorValue(10016, 0x123456ul), 1);
    EXPECT_EQ(s.PutPropDWordValue(10017, -2), 1);

    int b = 0, i = 0;
    CString str;
    float f = 0;
    double d = 0;
    COleDateTime t;
    unsigned long c = 0;
    long w = 0;
    EXPECT_EQ(s.GetPropBoolValue(b, 10010), 1);
    EXPECT_EQ(s.GetPropStringValue(str, 10011), 1);
    EXPECT_EQ(s.GetPropIntValue(i, 10012), 1);
    EXPECT_EQ(s.GetPropFloatValue(f, 10013), 1);
    EXPECT_EQ(s.GetPropDoubleValue(d, 10014), 1);
    EXPECT_EQ(s.GetPropDateValue(t, 10015), 1);
    EXPECT_EQ(s.GetPropColorValue(c, 10016), 1);
    EXPECT_EQ(s.GetPropDWordValue(w, 10017), 1);
    EXPECT_EQ(b, TRUE);
    EXPECT_EQ(str, "hello");
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(DATE(t), DATE(date));
    EXPECT_EQ(c, 0x123456ul);
    EXPECT_EQ(w, -2);

    // A getter copies its own field whatever the answer's tag.
    int asInt = 77;
    EXPECT_EQ(s.GetPropIntValue(asInt, 10016), 1);
    EXPECT_EQ(asInt, 0);
    // A failed read leaves the argument alone.
    int kept = 5;
    EXPECT_EQ(s.GetPropIntValue(kept, 20099), 0);
    EXPECT_EQ(kept, 5);

    CArray<int, int> ids;
    ids.Add(1);
    s.TakeShapeValue(ids);
    ASSERT_EQ(ids.GetSize(), 8);
    EXPECT_EQ(ids[0], 10010);
    EXPECT_EQ(ids[7], 10017);
}

TEST_F(ShapePropertyBag, NamesOfProperties)
{
    CountedShape s;
    CFOSmartPtr<CFOUserProperties> a = User(10020, "", 1);
    CFOSmartPtr<CFOUserProperties> b = User(10021, "Second", 2);
    s.AddNewProperty(*a);
    s.AddNewProperty(*b);
    CString name = "x";
    // The kind's own object gives an empty name: the next one that gives
    // a text wins.
    s.TakePropertyItemName(10020, name);
    EXPECT_EQ(name, "Second");
    s.SetPropItemName(10020, "First");
    s.TakePropertyItemName(10020, name);
    EXPECT_EQ(name, "First");
    EXPECT_EQ(s.FindProperty2("first"), s.FindProperty(10020));
}

TEST_F(ShapePropertyBag, ChangeNoticesAndCursor)
{
    CFODataModel model;
    RecordingCanvas canvas;
    CountedShape s;
    s.SetModel(&model);
    s.SetParentWnd(&canvas);
    s.SetLineWidth(1);   // the default: nothing stored, nobody told
    EXPECT_TRUE(canvas.notices.empty());
    s.SetLineWidth(4);   // a user property is made, then changed: one notice
    ASSERT_EQ(canvas.notices.size(), 1u);
    EXPECT_EQ(canvas.notices[0].nId, 1701);
    EXPECT_EQ(canvas.notices[0].pShape, &s);
    canvas.notices.clear();
    s.SetLineWidth(3);
    ASSERT_EQ(canvas.notices.size(), 1u);

    // Member writes tell the canvas with the property id and no object.
    s.SetObjectCaption("c");
    s.SetKeyId1("k");
    ASSERT_EQ(canvas.notices.size(), 3u);
    EXPECT_EQ(canvas.notices[1].nId, 1001);
    EXPECT_EQ(canvas.notices[1].pProp, nullptr);
    EXPECT_EQ(canvas.notices[2].nId, 1002);

    CFOCursorProperties cursor;
    cursor.SetCursorType(7);
    s.AddNewProperty(cursor);
    EXPECT_EQ(s.GetCursorType(), 7);
    s.ClearRectsDirty();
    const HCURSOR before = s.GetShapeCursor();
    s.DoEndPropChange();
    EXPECT_EQ(s.GetShapeCursor(), before);
    EXPECT_TRUE(s.RectsDirty());
}

TEST_F(ShapePropertyBag, PropertyIndexOfOldDocuments)
{
    CFOPPropertyCache* cache = CFOPPropertyCache::GetInstance();
    cache->ClearAll();
    // Entry 0 a line object, 1 a user property, 2 a name object.
    CFOLineProperties* line = new CFOLineProperties;
    CFOUserProperties* user = new CFOUserProperties(10030);
    CFONameProperties* name = new CFONameProperties;
    FO_VALUE text(CString("Old name"));
    name->PutValue(1000, text);
    EXPECT_EQ(cache->FindAndAdd(line), 0);
    EXPECT_EQ(cache->FindAndAdd(user), 1);
    EXPECT_EQ(cache->FindAndAdd(name), 2);
    for (int i = 0; i < 3; i++)
        cache->SetIndexValue(i, -1);

    CountedShape first, second;
    for (CountedShape* s : {&first, &second}) {
        s->PropIndex().RemoveAll();
        s->PropIndex().Add(0);
        s->PropIndex().Add(1);
        s->PropIndex().Add(2);
        s->ReBuildProp();
    }
    // The line object is not taken, the user property is pooled once and
    // shared, the name goes to the member.
    EXPECT_EQ(first.GetPropCount(), 1);
    EXPECT_EQ(second.GetPropCount(), 1);
    EXPECT_EQ(first.PropAt(0), second.PropAt(0));
    EXPECT_GE(cache->GetIndexValue(1), 0);
    EXPECT_EQ(cache->GetIndexValue(0), -1);
    EXPECT_EQ(first.GetObjectName(), "Old name");
    cache->ClearAndClean();

    // Writing: the index is built only while sharing is switched on.
    CountedShape w;
    w.SetLineWidth(2);
    w.PropIndex().RemoveAll();
    w.BuildIndexForProp();
    EXPECT_EQ(w.PropIndex().GetSize(), 0);
    gfxData.m_bShareProperties = TRUE;
    w.BuildIndexForProp();
    gfxData.m_bShareProperties = FALSE;
    ASSERT_EQ(w.PropIndex().GetSize(), 1);
    EXPECT_EQ(cache->FindProperty(long(w.PropIndex()[0])), static_cast<CFOBaseProperties*>(w.PropAt(0)));
    cache->ClearAll();
}

TEST_F(ShapePropertyBag, ClonePropsSharesAndKeepsOwnNameAndType)
{
    CountedShape source, target;
    source.SetBkColor(RGB(3, 3, 3));
    source.SetObjectName("src");
    source.SetObjectCaption("cap");
    FO_VALUE v;
    source.PutAddiValue(1, v, "one");
    target.SetObjectName("dst");
    target.SetType(9);
    target.SetLineWidth(6);
    target.CloneProps(&source);
    EXPECT_EQ(target.GetBkColor(), RGB(3, 3, 3));
    EXPECT_EQ(target.GetLineWidth(), 1);
    EXPECT_EQ(target.PropAt(0), source.PropAt(0));
    EXPECT_EQ(target.GetObjectName(), "dst");
    EXPECT_EQ(target.GetObjectCaption(), "");
    EXPECT_EQ(target.GetType(), 9u);
    EXPECT_EQ(target.GetAddiCount(), 1);
}
