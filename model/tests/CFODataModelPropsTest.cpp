// The model's property objects and typed user properties, direct writes of
// model and shape properties, and property changes run through the history
// as multi-property actions that undo and redo.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/FOPropActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOUserProperties.h"

namespace {

constexpr int kLineWidth = 1701;
constexpr int kTabOrderProtect = 1311;

class PropModel : public CFODataModel
{
public:
    std::vector<int> changed;
    std::vector<CFOBaseProperties*> changedObjects;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override
    {
        changed.push_back(nPropId);
        changedObjects.push_back(pProp);
    }
    // Appends an object whatever its id, as a loaded document may hold.
    void AppendRaw(CFOBaseProperties* pProp)
    {
        m_listProperties.AddTail(pProp);
        pProp->Release();
    }
    int PropCount() const { return int(m_listProperties.GetCount()); }
};

// A user property that counts its own destruction.
class CountedUserProps : public CFOUserProperties
{
public:
    static inline int destroyed = 0;
    explicit CountedUserProps(int nId) : CFOUserProperties(nId) {}
    ~CountedUserProps() override { ++destroyed; }
};

CFOUserProperties* UserProp(int nId, const char* name, int nValue)
{
    CFOUserProperties* p = new CFOUserProperties(nId);
    p->SetPropName(name);
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = nValue;
    p->SetVarValue(v);
    return p;
}

CFODrawShape* AddBox(CFODataModel& model, int x, int nTabOrder)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(x, 0, x + 20, 20));
    p->SetTabOrderProtect(FALSE);
    p->SetTabOrder(nTabOrder);
    model.AddShape(p);
    return p;
}

TEST(CFODataModelPropsTest, IntUserPropertyIsAddedOnceAndReadBack)
{
    PropModel m;
    m.SetModifiedFlag(FALSE);
    EXPECT_TRUE(m.AddIntUserProperty(5000, 7, "Count"));
    EXPECT_TRUE(m.IsModified());
    int n = 0;
    EXPECT_TRUE(m.GetPropIntValue(n, 5000));
    EXPECT_EQ(n, 7);
    EXPECT_FALSE(m.AddIntUserProperty(5000, 8, "Again"));
    EXPECT_TRUE(m.GetPropIntValue(n, 5000));
    EXPECT_EQ(n, 7);
    ASSERT_NE(m.FindProperty(5000), nullptr);
    EXPECT_STREQ(LPCSTR(m.FindProperty(5000)->GetPropName()), "Count");
    EXPECT_NE(dynamic_cast<CFOUserProperties*>(m.FindProperty(5000)), nullptr);
}

TEST(CFODataModelPropsTest, EveryTypedUserPropertyReadsBackThroughItsOwnRead)
{
    PropModel m;
    EXPECT_TRUE(m.AddBoolUserProperty(5001, TRUE, "b"));
    EXPECT_TRUE(m.AddStringUserProperty(5002, "text", "s"));
    EXPECT_TRUE(m.AddIntUserProperty(5003, -12, "i"));
    EXPECT_TRUE(m.AddFloatUserProperty(5004, 1.5f, "f"));
    EXPECT_TRUE(m.AddDoubleUserProperty(5005, 2.25, "d"));
    EXPECT_TRUE(m.AddDateUserProperty(5006, 45000.5, "t"));
    EXPECT_TRUE(m.AddColorUserProperty(5007, 0x123456, "c"));
    EXPECT_TRUE(m.AddDWordUserProperty(5008, 0xFFFFFFF0ul, "w"));

    int b = 0, i = 0;
    CString s;
    float f = 0;
    double d = 0;
    COleDateTime t;
    unsigned long c = 0;
    long w = 0;
    EXPECT_TRUE(m.GetPropBoolValue(b, 5001));
    EXPECT_TRUE(m.GetPropStringValue(s, 5002));
    EXPECT_TRUE(m.GetPropIntValue(i, 5003));
    EXPECT_TRUE(m.GetPropFloatValue(f, 5004));
    EXPECT_TRUE(m.GetPropDoubleValue(d, 5005));
    EXPECT_TRUE(m.GetPropDateValue(t, 5006));
    EXPECT_TRUE(m.GetPropColorValue(c, 5007));
    EXPECT_TRUE(m.GetPropDWordValue(w, 5008));
    EXPECT_EQ(b, TRUE);
    EXPECT_STREQ(LPCSTR(s), "text");
    EXPECT_EQ(i, -12);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_DOUBLE_EQ(d, 2.25);
    EXPECT_DOUBLE_EQ(DATE(t), 45000.5);
    EXPECT_EQ(c, 0x123456ul);
    EXPECT_EQ((unsigned long)w, 0xFFFFFFF0ul);

    struct Tag
    {
        int id;
        int tag;
    };
    for (Tag x : {Tag{5001, 0}, Tag{5002, 1}, Tag{5003, 2}, Tag{5004, 3}, Tag{5005, 4}, Tag{5006, 6}, Tag{5007, 7},
                  Tag{5008, 5}}) {
        FO_VALUE v;
        ASSERT_TRUE(m.GetPropValueExt(v, x.id)) << x.id;
        EXPECT_EQ(v.m_nValueType, x.tag) << x.id;
    }
}

TEST(CFODataModelPropsTest, UserPropertyRefusesAnIdTheFormPropertiesAnswer)
{
    PropModel m;
    m.SetModifiedFlag(FALSE);
    EXPECT_FALSE(m.AddIntUserProperty(2009, 3, "grid"));
    EXPECT_FALSE(m.IsModified());
    EXPECT_EQ(m.PropCount(), 1);
}

TEST(CFODataModelPropsTest, TypedReadsOfMissingOrOtherTypesBehaveAsStored)
{
    PropModel m;
    int n = 99;
    CString s = "keep";
    EXPECT_FALSE(m.GetPropIntValue(n, 6000));
    EXPECT_FALSE(m.GetPropStringValue(s, 6000));
    EXPECT_EQ(n, 99);
    EXPECT_STREQ(LPCSTR(s), "keep");

    // A Bool read as Int gives the Int field of the stored value, which a
    // Bool value never set: no conversion.
    ASSERT_TRUE(m.AddIntUserProperty(6001, 42, "n"));
    int b = -1;
    EXPECT_TRUE(m.GetPropBoolValue(b, 6001));
    FO_VALUE raw;
    ASSERT_TRUE(m.GetPropValueExt(raw, 6001));
    EXPECT_EQ(b, raw.m_bValue);
    EXPECT_EQ(raw.m_nValue, 42);
}

TEST(CFODataModelPropsTest, AddingObjectsCopiesTakesOverAndRefusesDuplicates)
{
    PropModel m;
    CFOUserProperties prop(7000);
    m.SetModifiedFlag(FALSE);
    EXPECT_TRUE(m.AddNewProperty(prop));
    EXPECT_TRUE(m.IsModified());
    EXPECT_NE(m.FindProperty(7000), &prop);
    m.SetModifiedFlag(FALSE);
    EXPECT_FALSE(m.AddNewProperty(prop));
    EXPECT_FALSE(m.IsModified());

    CountedUserProps::destroyed = 0;
    EXPECT_TRUE(m.AddNewPropertyPtr(new CountedUserProps(7001)));
    EXPECT_EQ(CountedUserProps::destroyed, 1) << "the given object is freed after its copy is kept";
    EXPECT_FALSE(m.IsModified()) << "taking an object over leaves the modified flag alone";
    EXPECT_NE(m.FindProperty(7001), nullptr);
    EXPECT_FALSE(m.AddNewPropertyPtr(new CountedUserProps(7001)));
    EXPECT_EQ(CountedUserProps::destroyed, 2) << "a refused object is freed too";
    EXPECT_FALSE(m.AddNewPropertyPtr(nullptr));
    EXPECT_EQ(m.PropCount(), 3);
}

TEST(CFODataModelPropsTest, RemoveTakesTheLastOfTwoWithOneId)
{
    PropModel m;
    m.AppendRaw(UserProp(8000, "first", 1));
    m.AppendRaw(UserProp(8000, "second", 2));
    EXPECT_TRUE(m.RemoveProperty(8000));
    ASSERT_NE(m.FindProperty(8000), nullptr);
    EXPECT_STREQ(LPCSTR(m.FindProperty(8000)->GetPropName()), "first");
    EXPECT_TRUE(m.RemoveProperty(8000));
    EXPECT_FALSE(m.RemoveProperty(8000));
    EXPECT_EQ(m.FindProperty(8000), nullptr);
}

TEST(CFODataModelPropsTest, FindByNameIsExact)
{
    PropModel m;
    m.AppendRaw(UserProp(8100, "Speed", 1));
    EXPECT_EQ(m.FindProperty2("Speed"), m.FindProperty(8100));
    EXPECT_EQ(m.FindProperty2("speed"), nullptr);
    EXPECT_EQ(m.FindProperty2(" Speed"), nullptr);
}

TEST(CFODataModelPropsTest, ItemNamesStopAtTheFirstObjectThatGivesOne)
{
    PropModel m;
    m.AppendRaw(UserProp(8200, "A", 1));
    m.AppendRaw(UserProp(8201, "B", 2));
    CString name = "old";
    // The form properties give nothing for a foreign id; a user property
    // gives its own name for any id, so the first one answers.
    m.TakePropertyItemName(8201, name);
    EXPECT_STREQ(LPCSTR(name), "A");

    CArray<int, int> ids;
    ids.Add(-77);
    m.TakeModelValue(ids);
    bool has2009 = false, has8200 = false, has8201 = false, hasOld = false;
    for (int i = 0; i < ids.GetSize(); ++i) {
        has2009 |= ids[i] == 2009;
        has8200 |= ids[i] == 8200;
        has8201 |= ids[i] == 8201;
        hasOld |= ids[i] == -77;
    }
    EXPECT_TRUE(has2009 && has8200 && has8201);
    EXPECT_FALSE(hasOld);
}

TEST(CFODataModelPropsTest, DirectWritesTellTheHookAndReportUnknownIds)
{
    PropModel m;
    CFOBaseProperties* pForm = m.GetDefaultProperty();
    EXPECT_TRUE(m.PutPropDoubleValue(2009, 0.75));
    EXPECT_DOUBLE_EQ(m.GetGridX2(), 0.75);
    ASSERT_EQ(m.changed.size(), 1u);
    EXPECT_EQ(m.changed[0], 2009);
    EXPECT_EQ(m.changedObjects[0], pForm);

    ASSERT_TRUE(m.AddIntUserProperty(5000, 1, "n"));
    EXPECT_TRUE(m.PutPropIntValue(5000, 5));
    int n = 0;
    m.GetPropIntValue(n, 5000);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(m.changedObjects.back(), m.FindProperty(5000));

    m.changed.clear();
    EXPECT_FALSE(m.PutPropIntValue(9999, 1));
    EXPECT_FALSE(m.PutPropStringValue(9999, "x"));
    EXPECT_TRUE(m.changed.empty());
}

TEST(CFODataModelPropsTest, ModelChangeUndoesAndRedoes)
{
    PropModel m;
    ASSERT_TRUE(m.AddIntUserProperty(5000, 7, "Count"));
    m.SetModifiedFlag(FALSE);
    CFOMultiModelPropAction* pAction = m.ChangeModelIntProp(9, 5000);
    ASSERT_NE(pAction, nullptr);
    EXPECT_TRUE(m.IsModified());
    EXPECT_EQ(pAction->GetID(), 70u);
    ASSERT_EQ(pAction->GetActionList()->GetCount(), 1);
    EXPECT_EQ(pAction->GetActionList()->GetHead()->GetID(), 61u);
    EXPECT_EQ(m.PeekUndo(), pAction);
    int n = 0;
    m.GetPropIntValue(n, 5000);
    EXPECT_EQ(n, 9);

    m.Undo();
    m.GetPropIntValue(n, 5000);
    EXPECT_EQ(n, 7);
    m.Redo();
    m.GetPropIntValue(n, 5000);
    EXPECT_EQ(n, 9);

    // A form setting through the same road.
    const double dGrid = m.GetGridX2();
    ASSERT_NE(m.ChangeModelDoubleProp(dGrid + 0.5, 2009), nullptr);
    EXPECT_DOUBLE_EQ(m.GetGridX2(), dGrid + 0.5);
    m.Undo();
    EXPECT_DOUBLE_EQ(m.GetGridX2(), dGrid);
}

TEST(CFODataModelPropsTest, EveryTypeBuildsItsOwnModelAction)
{
    PropModel m;
    m.AddBoolUserProperty(5001, FALSE, "b");
    m.AddStringUserProperty(5002, "", "s");
    m.AddIntUserProperty(5003, 0, "i");
    m.AddIntUserProperty(5004, 0, "u");
    m.AddFloatUserProperty(5005, 0, "f");
    m.AddDoubleUserProperty(5006, 0, "d");
    m.AddDateUserProperty(5007, 0, "t");
    m.AddColorUserProperty(5008, 0, "c");
    m.AddDWordUserProperty(5009, 0, "w");
    struct Case
    {
        std::function<CFOMultiModelPropAction*()> change;
        UINT id;
    };
    const Case cases[] = {
        {[&] { return m.ChangeModelBoolProp(TRUE, 5001); }, 60},
        {[&] { return m.ChangeModelStringProp("x", 5002); }, 62},
        {[&] { return m.ChangeModelIntProp(3, 5003); }, 61},
        {[&] { return m.ChangeModelUINTProp(4u, 5004); }, 61},
        {[&] { return m.ChangeModelFloatProp(1.5f, 5005); }, 63},
        {[&] { return m.ChangeModelDoubleProp(2.5, 5006); }, 64},
        {[&] { return m.ChangeModelDateTimeProp(COleDateTime(DATE(100.0)), 5007); }, 66},
        {[&] { return m.ChangeModelColorProp(0xFF, 5008); }, 67},
        {[&] { return m.ChangeModelDWordProp(77ul, 5009); }, 65},
    };
    for (const Case& c : cases) {
        CFOMultiModelPropAction* p = c.change();
        ASSERT_NE(p, nullptr) << c.id;
        ASSERT_EQ(p->GetActionList()->GetCount(), 1) << c.id;
        EXPECT_EQ(p->GetActionList()->GetHead()->GetID(), c.id);
    }
    int u = 0;
    m.GetPropIntValue(u, 5004);
    EXPECT_EQ(u, 4);
    unsigned long w = 0;
    long dw = 0;
    m.GetPropDWordValue(dw, 5009);
    w = (unsigned long)dw;
    EXPECT_EQ(w, 77ul);
}

TEST(CFODataModelPropsTest, SameValueAddsNoActionButTheEmptyMacroIsStillRun)
{
    PropModel m;
    ASSERT_TRUE(m.AddIntUserProperty(5000, 7, "Count"));
    m.SetModifiedFlag(FALSE);
    const int nBefore = m.GetUndoActionCount();
    CFOMultiModelPropAction* pAction = m.ChangeModelIntProp(7, 5000);
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->GetActionList()->GetCount(), 0);
    EXPECT_EQ(m.GetUndoActionCount(), nBefore + 1);
    EXPECT_TRUE(m.IsModified());
}

TEST(CFODataModelPropsTest, ChangeOfAnIdNobodyTakesIsLoggedAndStoresNothing)
{
    PropModel m;
    m.SetModifiedFlag(FALSE);
    const int nBefore = m.GetUndoActionCount();
    EXPECT_NE(m.ChangeModelIntProp(1, 9999), nullptr);
    EXPECT_EQ(m.GetUndoActionCount(), nBefore + 1);
    int n = -5;
    EXPECT_FALSE(m.GetPropIntValue(n, 9999));
    EXPECT_TRUE(m.IsModified()) << "marked modified either way";
}

TEST(CFODataModelPropsTest, FilledActionsRunThroughTheHistoryTogether)
{
    PropModel m;
    m.AddIntUserProperty(5000, 1, "a");
    m.AddStringUserProperty(5001, "x", "b");
    CFOMultiModelPropAction* pAction = m.GetModelPropAction();
    pAction->AddInt(2, 5000);
    pAction->AddString("y", 5001);
    pAction->AddInt(1 + 1 - 1, 5000);
    ASSERT_EQ(pAction->GetActionList()->GetCount(), 2) << "the third equals the value held";
    ASSERT_TRUE(m.Do(pAction, TRUE));
    int n = 0;
    CString s;
    m.GetPropIntValue(n, 5000);
    m.GetPropStringValue(s, 5001);
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(LPCSTR(s), "y");
    m.Undo();
    m.GetPropIntValue(n, 5000);
    m.GetPropStringValue(s, 5001);
    EXPECT_EQ(n, 1);
    EXPECT_STREQ(LPCSTR(s), "x");
}

TEST(CFODataModelPropsTest, ShapeChangesUndoForEveryShapeOfListAndSet)
{
    PropModel m;
    CFODrawShape* a = AddBox(m, 0, 1);
    CFODrawShape* b = AddBox(m, 40, 2);
    a->SetLineWidth(1);
    b->SetLineWidth(2);

    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(a);
    list.AddTail(b);
    m.SetModifiedFlag(FALSE);
    CFOMultiShapePropAction* pAction = m.ChangeShapesIntProp(&list, 5, kLineWidth);
    ASSERT_NE(pAction, nullptr);
    EXPECT_TRUE(m.IsModified());
    EXPECT_EQ(pAction->GetID(), 55u);
    ASSERT_EQ(pAction->GetActionList()->GetCount(), 2);
    EXPECT_EQ(pAction->GetActionList()->GetHead()->GetID(), 39u);
    EXPECT_EQ(a->GetLineWidth(), 5);
    EXPECT_EQ(b->GetLineWidth(), 5);
    m.Undo();
    EXPECT_EQ(a->GetLineWidth(), 1);
    EXPECT_EQ(b->GetLineWidth(), 2);
    m.Redo();
    EXPECT_EQ(a->GetLineWidth(), 5);

    CFOMultiShapePropAction* pSet = m.ChangeShapesColorProp(m.GetShapes(), 0x00FF00ul, 1702);
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->GetActionList()->GetHead()->GetID(), 45u);
    EXPECT_EQ(a->GetLineColor(), 0x00FF00u);
    EXPECT_EQ(b->GetLineColor(), 0x00FF00u);
    m.Undo();
    EXPECT_EQ(a->GetLineColor(), b->GetLineColor());
    EXPECT_NE(a->GetLineColor(), 0x00FF00u);

    // No shapes: an empty macro, still run.
    EXPECT_NE(m.ChangeShapesIntProp(static_cast<CFODrawShapeSet*>(nullptr), 5, kLineWidth), nullptr);
}

TEST(CFODataModelPropsTest, LeavingTheTabOrderClosesTheGap)
{
    PropModel m;
    CFODrawShape* s[4];
    for (int i = 0; i < 4; ++i)
        s[i] = AddBox(m, i * 30, i + 1);
    FO_VALUE on;
    on.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    on.m_bValue = TRUE;
    m.PutShapePropValue(s[1], kTabOrderProtect, on);
    EXPECT_TRUE(s[1]->IsTabOrderProtect());
    EXPECT_EQ(s[0]->GetTabOrder(), 1);
    EXPECT_EQ(s[2]->GetTabOrder(), 2);
    EXPECT_EQ(s[3]->GetTabOrder(), 3);

    // Joining again takes the first free tab order.
    FO_VALUE off = on;
    off.m_bValue = FALSE;
    m.PutShapePropValue(s[1], kTabOrderProtect, off);
    EXPECT_FALSE(s[1]->IsTabOrderProtect());
    EXPECT_EQ(s[1]->GetTabOrder(), 4);

    m.PutShapePropValue(nullptr, kTabOrderProtect, on);
    FO_VALUE none = m.GetShapePropValue(nullptr, kLineWidth);
    EXPECT_EQ(none.m_nValueType, FO_VALUE::FO_TYPE_BOOL);
    FO_VALUE width = m.GetShapePropValue(s[0], kLineWidth);
    EXPECT_EQ(width.m_nValue, s[0]->GetLineWidth());
}

} // namespace
