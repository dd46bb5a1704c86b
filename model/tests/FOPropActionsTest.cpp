// Shape and model property actions through the model's history: every
// typed action done, undone and redone, the values recorded when a
// property is not held, names and captions read from the shape's own
// fields, and the two macros: values held already left out, composite
// children and grid cells listed before their container, undo in reverse.
#include "model/FOPropActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/table/FOTableKinds.h"

using namespace family_test;
using namespace editing_test;

namespace {

constexpr int kBagId = 5000;
constexpr int kLineColor = 1702;
constexpr int kLayerId = 1718;

// A shape whose property bag is a plain map of values, and which logs every
// write (shape name, id) in one log shared by all of them.
class BagShape : public CFORectShape
{
public:
    static inline std::vector<std::string> log;
    std::map<int, FO_VALUE> bag;
    int nBefore = 0, nEnd = 0;

    int GetPropValue(FO_VALUE& value, const int& nPropId) const override
    {
        auto it = bag.find(nPropId);
        if (it == bag.end())
            return 0;
        value = it->second;
        return 1;
    }
    int PutPropValue(const int& nPropId, const FO_VALUE& value) override
    {
        bag[nPropId] = value;
        log.push_back(std::string(LPCSTR(GetObjectName())) + ":" + std::to_string(nPropId));
        return 1;
    }
    void DoBeforePropChange() override { ++nBefore; }
    void DoEndPropChange() override { ++nEnd; }
};

BagShape* AddBag(CFODataModel& model, const char* pszName, long x = 0)
{
    BagShape* p = new BagShape;
    p->AddRef();
    p->Create(FOPRect(x, 0, x + 40, 30));
    p->SetObjectName(pszName);
    model.AddShape(p);
    p->Release();
    return p;
}

FO_VALUE Tagged(int nTag)
{
    FO_VALUE v;
    v.m_nValueType = nTag;
    return v;
}

typedef HistoryFixture<CFODataModel> PropActionsTest;

// The model of the model-property tests: every write logged.
class WriteLogModel : public CFODataModel
{
public:
    std::vector<std::pair<int, FO_VALUE>> puts;
    BOOL PutModelPropValue(const int& nId, const FO_VALUE& value) override
    {
        puts.emplace_back(nId, value);
        return CFODataModel::PutModelPropValue(nId, value);
    }
};

typedef HistoryFixture<WriteLogModel> ModelPropActionsTest;

} // namespace

// ---- Typed shape actions

TEST_F(PropActionsTest, EveryTypedShapeActionSetsItsValueAndUndoRestoresTheOldOne)
{
    BagShape* p = AddBag(model, "a");
    const COleDateTime dtOld(DATE(100.0)), dtNew(DATE(200.5));
    struct Case
    {
        UINT id;
        const char* text;
        int tag;
        std::function<void(FO_VALUE&)> setOld;
        std::function<CFOAction*()> make;
        std::function<bool(const FO_VALUE&)> isNew, isOld;
    };
    const Case cases[] = {
        {38, "BOOL Action", 0, [](FO_VALUE& v) { v.m_bValue = FALSE; },
         [&] { auto* a = new CFOShapeBoolAction(&model, p); a->ChangePropValue(kBagId, TRUE); return a; },
         [](const FO_VALUE& v) { return v.m_bValue == TRUE; }, [](const FO_VALUE& v) { return v.m_bValue == FALSE; }},
        {39, "INT Action", 2, [](FO_VALUE& v) { v.m_nValue = 7; },
         [&] { auto* a = new CFOShapeIntAction(&model, p); a->ChangePropValue(kBagId, 9); return a; },
         [](const FO_VALUE& v) { return v.m_nValue == 9; }, [](const FO_VALUE& v) { return v.m_nValue == 7; }},
        {40, "String Action", 1, [](FO_VALUE& v) { v.m_strValue = "old"; },
         [&] { auto* a = new CFOShapeStringAction(&model, p); a->ChangePropValue(kBagId, CString("new")); return a; },
         [](const FO_VALUE& v) { return v.m_strValue == "new"; },
         [](const FO_VALUE& v) { return v.m_strValue == "old"; }},
        {41, "float Action", 3, [](FO_VALUE& v) { v.m_fValue = 1.5f; },
         [&] { auto* a = new CFOShapeFloatAction(&model, p); a->ChangePropValue(kBagId, 2.5f); return a; },
         [](const FO_VALUE& v) { return v.m_fValue == 2.5f; }, [](const FO_VALUE& v) { return v.m_fValue == 1.5f; }},
        {42, "double Action", 4, [](FO_VALUE& v) { v.m_dValue = 0.25; },
         [&] { auto* a = new CFOShapeDoubleAction(&model, p); a->ChangePropValue(kBagId, 0.75); return a; },
         [](const FO_VALUE& v) { return v.m_dValue == 0.75; }, [](const FO_VALUE& v) { return v.m_dValue == 0.25; }},
        {43, "DWord Action", 5, [](FO_VALUE& v) { v.m_dwValue = 11; },
         [&] { auto* a = new CFOShapeDWordAction(&model, p); a->ChangePropValue(kBagId, 4000000000ul); return a; },
         [](const FO_VALUE& v) { return v.m_dwValue == 4000000000ul; },
         [](const FO_VALUE& v) { return v.m_dwValue == 11; }},
        {44, "DateTime Action", 6, [&](FO_VALUE& v) { v.m_dtValue = dtOld; },
         [&] { auto* a = new CFOShapeDateTimeAction(&model, p); a->ChangePropValue(kBagId, dtNew); return a; },
         [&](const FO_VALUE& v) { return v.m_dtValue == dtNew; },
         [&](const FO_VALUE& v) { return v.m_dtValue == dtOld; }},
        {45, "Color Action", 7, [](FO_VALUE& v) { v.m_crValue = 0x112233; },
         [&] { auto* a = new CFOShapeColorAction(&model, p); a->ChangePropValue(kBagId, 0x445566ul); return a; },
         [](const FO_VALUE& v) { return v.m_crValue == 0x445566ul; },
         [](const FO_VALUE& v) { return v.m_crValue == 0x112233ul; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FO_VALUE old = Tagged(c.tag);
        c.setOld(old);
        p->bag[kBagId] = old;
        observer.ids.clear();
        observer.texts.clear();
        const int nEnd = p->nEnd;
        ASSERT_TRUE(Run(c.make()));
        EXPECT_EQ(c.tag, p->bag[kBagId].m_nValueType);
        EXPECT_TRUE(c.isNew(p->bag[kBagId]));
        EXPECT_EQ(nEnd + 1, p->nEnd) << "written through the model";
        model.Undo();
        EXPECT_TRUE(c.isOld(p->bag[kBagId]));
        model.Redo();
        EXPECT_TRUE(c.isNew(p->bag[kBagId]));
        EXPECT_EQ((std::vector<UINT>{c.id, c.id, c.id}), observer.ids);
        EXPECT_EQ(c.text, observer.texts[0]);
    }
    EXPECT_GT(p->nBefore, 0) << "read through the model";
}

TEST_F(PropActionsTest, APropertyTheShapeDoesNotHoldRecordsTheDefaultAndUndoWritesIt)
{
    BagShape* p = AddBag(model, "a");
    CFOShapeIntAction* pAction = new CFOShapeIntAction(&model, p);
    pAction->ChangePropValue(kBagId, 9);
    ASSERT_TRUE(Run(pAction));
    model.Undo();
    ASSERT_EQ(1u, p->bag.count(kBagId));
    EXPECT_EQ(0, p->bag[kBagId].m_nValue) << "the default value's int";
    EXPECT_EQ(FO_VALUE::FO_TYPE_INT, p->bag[kBagId].m_nValueType);
}

TEST_F(PropActionsTest, NameAndCaptionAreRestoredFromTheShapesOwnFields)
{
    CFODrawShape* p = AddRect(model, 0, 0, 40, 30);
    p->SetObjectName("before");
    p->SetObjectCaption("old caption");
    const struct
    {
        int id;
        std::function<CString()> read;
    } cases[] = {{1000, [&] { return p->GetObjectName(); }}, {1001, [&] { return p->GetObjectCaption(); }}};
    for (const auto& c : cases) {
        const CString strOld = c.read();
        CFOShapeStringAction* pAction = new CFOShapeStringAction(&model, p);
        pAction->ChangePropValue(c.id, CString("after"));
        ASSERT_TRUE(Run(pAction));
        EXPECT_STREQ("after", LPCSTR(c.read()));
        model.Undo();
        EXPECT_STREQ(LPCSTR(strOld), LPCSTR(c.read()));
        model.Redo();
        EXPECT_STREQ("after", LPCSTR(c.read()));
    }
}

TEST_F(PropActionsTest, ATypedShapeActionCoversTheShapeWithoutItsLinks)
{
    CFODrawShape* p = AddRect(model, 10, 20, 50, 60);
    CFOShapeIntAction action(&model, p);
    CRect rc = p->GetBoundRect();
    rc.InflateRect(p->CalcExtraBorder(), p->CalcExtraBorder());
    EXPECT_EQ(BoxOf(rc), BoxOf(action.GetMaxPosition()));
}

// ---- The shape macro

TEST_F(PropActionsTest, AValueTheShapeHoldsAddsNothingButStillSetsTheAddToSelectFlag)
{
    BagShape* p = AddBag(model, "a");
    p->bag[kBagId] = FOPMakeIntValue(4);
    p->EnableAddToSelect(FALSE);
    CFOMultiShapePropAction* pMacro = model.GetShapesPropAction();
    pMacro->AddShapeInt(p, 4, kBagId);
    EXPECT_TRUE(p->IsEnableAddToSelect());
    EXPECT_EQ(0, pMacro->GetActionList()->GetCount());
    EXPECT_EQ(0, pMacro->GetShapeList()->GetCount());
    // Still logged, as "Change Properties".
    ASSERT_TRUE(Run(pMacro));
    EXPECT_EQ((std::vector<UINT>{55}), observer.ids);
    EXPECT_EQ("Change Properties", observer.texts[0]);
    CStringArray texts;
    model.GetUndoActionText(&texts);
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_STREQ("Change Properties", LPCSTR(texts[0]));
}

TEST_F(PropActionsTest, ACompositePassesLineShadowFillAndGradientChangesToItsChildrenFirst)
{
    BagShape* kids[3];
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    for (int i = 0; i < 3; ++i) {
        kids[i] = new BagShape;
        kids[i]->Create(FOPRect(50 * i, 0, 50 * i + 40, 30));
        kids[i]->SetObjectName(CString("kid") + char('0' + i));
        pComp->AddShape(kids[i]);
    }
    pComp->Create(FOPRect(0, 0, 140, 30), CString());
    model.AddShape(pComp);
    pComp->Release();
    kids[1]->bag[kLineColor] = FOPMakeColorValue(0xFF);

    struct Case
    {
        int id;
        BOOL bChildProp;
        std::vector<CFODrawShape*> listed;
    };
    const Case cases[] = {
        {kLineColor, TRUE, {kids[0], kids[2], pComp}},
        {1724, TRUE, {kids[0], kids[1], kids[2], pComp}},
        {kLayerId, TRUE, {pComp}},
        {1719, TRUE, {pComp}},
        {kLineColor, FALSE, {pComp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gfxData.m_bCompositeChildProp = c.bChildProp;
        CFOMultiShapePropAction macro(&model);
        macro.AddShapeColor(pComp, 0xFF, c.id);
        std::vector<CFODrawShape*> listed;
        for (POSITION pos = macro.GetShapeList()->GetHeadPosition(); pos;)
            listed.push_back(macro.GetShapeList()->GetNext(pos));
        EXPECT_EQ(c.listed, listed);
        EXPECT_EQ(int(c.listed.size()), macro.GetActionList()->GetCount());
        if (c.listed.size() > 1) {
            EXPECT_FALSE(kids[0]->IsEnableAddToSelect());
        }
        EXPECT_TRUE(pComp->IsEnableAddToSelect());
        kids[0]->EnableAddToSelect(TRUE);
    }
    gfxData.m_bCompositeChildProp = TRUE;
}

TEST_F(PropActionsTest, AGridListsItsCellsBeforeItselfForEveryProperty)
{
    CFOGridShape* pGrid = new CFOGridShape;
    pGrid->AddRef();
    CArray<float, float> widths;
    pGrid->Create(CRect(0, 0, 100, 60), 2, 3, widths, "grid");
    model.AddShape(pGrid);
    pGrid->Release();
    ASSERT_EQ(6, pGrid->GetCellCount());
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(&model);
    pMacro->AddShapeColor(pGrid, 0x00FF00ul, kLineColor);
    ASSERT_EQ(7, pMacro->GetShapeList()->GetCount());
    EXPECT_EQ(pGrid, pMacro->GetShapeList()->GetTail());
    EXPECT_EQ(pGrid->GetCell(0), pMacro->GetShapeList()->GetHead());
    EXPECT_FALSE(pGrid->GetCell(5)->IsEnableAddToSelect());
    EXPECT_TRUE(pGrid->IsEnableAddToSelect());
    ASSERT_TRUE(Run(pMacro));
    EXPECT_EQ(0x00FF00u, pGrid->GetCell(2)->GetLineColor());
    EXPECT_EQ(0x00FF00u, pGrid->GetLineColor());
    model.Undo();
    EXPECT_NE(0x00FF00u, pGrid->GetCell(2)->GetLineColor());
}

TEST_F(PropActionsTest, AnUnsignedValueBecomesAnIntActionOfTheSameBits)
{
    BagShape* p = AddBag(model, "a");
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(&model);
    pMacro->AddShapeUint(p, 4000000000u, kBagId);
    ASSERT_EQ(1, pMacro->GetActionList()->GetCount());
    EXPECT_EQ(39u, pMacro->GetActionList()->GetHead()->GetID());
    ASSERT_TRUE(Run(pMacro));
    EXPECT_EQ(FO_VALUE::FO_TYPE_INT, p->bag[kBagId].m_nValueType);
    EXPECT_LT(p->bag[kBagId].m_nValue, 0);
    EXPECT_EQ(4000000000u, unsigned(p->bag[kBagId].m_nValue));
}

TEST_F(PropActionsTest, AShapeMacroIsUndoneInReverseAndRedoneInOrder)
{
    BagShape* s[3] = {AddBag(model, "A", 0), AddBag(model, "B", 50), AddBag(model, "C", 100)};
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(&model);
    for (BagShape* p : s)
        pMacro->AddShapeInt(p, 5, kBagId);
    FO_VALUE odd = FOPMakeIntValue(1);
    odd.m_nValueType = 8;
    pMacro->AddShape(s[0], odd, kBagId);
    pMacro->AddShape(nullptr, FOPMakeIntValue(1), kBagId);
    EXPECT_EQ(3, pMacro->GetActionList()->GetCount()) << "a tag above 7 and a null shape add nothing";
    BagShape::log.clear();
    ASSERT_TRUE(Run(pMacro));
    model.Undo();
    model.Redo();
    const std::vector<std::string> want = {"A:5000", "B:5000", "C:5000", "C:5000", "B:5000",
                                           "A:5000", "A:5000", "B:5000", "C:5000"};
    EXPECT_EQ(want, BagShape::log);
    EXPECT_EQ(5, s[1]->bag[kBagId].m_nValue) << "redone";
    EXPECT_EQ(5, s[2]->bag[kBagId].m_nValue);
    EXPECT_EQ((std::vector<UINT>{55, 55, 55}), observer.ids);
}

TEST_F(PropActionsTest, AShapeMacroCoversItsShapesAndTheirLinks)
{
    CFODrawShape* a = AddRect(model, 0, 0, 40, 30);
    CFODrawShape* b = AddRect(model, 100, 50, 140, 80);
    CFOMultiShapePropAction macro(&model);
    EXPECT_TRUE(macro.GetMaxPosition().IsRectEmpty());
    macro.AddShapeInt(a, 3, kLayerId);
    macro.AddShapeInt(b, 3, kLayerId);
    const CRect rc = macro.GetMaxPosition();
    EXPECT_LE(rc.left, 0);
    EXPECT_GE(rc.right, 140);
    EXPECT_GE(rc.bottom, 80);
}

// ---- Model property actions

TEST_F(ModelPropActionsTest, EveryTypedModelActionSetsTheModelValueAndUndoRestoresIt)
{
    model.AddBoolUserProperty(5001, FALSE, "b");
    model.AddIntUserProperty(5002, 1, "i");
    model.AddStringUserProperty(5003, "x", "s");
    model.AddFloatUserProperty(5004, 1.5f, "f");
    model.AddDoubleUserProperty(5005, 2.5, "d");
    model.AddDWordUserProperty(5006, 6, "w");
    model.AddDateUserProperty(5007, 100.0, "t");
    model.AddColorUserProperty(5008, 0x10, "c");
    struct Case
    {
        UINT id;
        const char* text;
        std::function<void(CFOMultiModelPropAction&)> add;
        std::function<bool()> isNew, isOld;
    };
    auto readInt = [&](int nId) {
        int n = -99;
        model.GetPropIntValue(n, nId);
        return n;
    };
    auto readBool = [&](int nId) {
        int b = -99;
        model.GetPropBoolValue(b, nId);
        return b;
    };
    const Case cases[] = {
        {60, "BOOL Action", [](CFOMultiModelPropAction& m) { m.AddBool(TRUE, 5001); },
         [&] { return readBool(5001) == TRUE; }, [&] { return readBool(5001) == FALSE; }},
        {61, "INT Action", [](CFOMultiModelPropAction& m) { m.AddInt(2, 5002); }, [&] { return readInt(5002) == 2; },
         [&] { return readInt(5002) == 1; }},
        {62, "String Action", [](CFOMultiModelPropAction& m) { m.AddString("y", 5003); },
         [&] {
             CString s;
             model.GetPropStringValue(s, 5003);
             return s == "y";
         },
         [&] {
             CString s;
             model.GetPropStringValue(s, 5003);
             return s == "x";
         }},
        {63, "float Action", [](CFOMultiModelPropAction& m) { m.AddFloat(3.5f, 5004); },
         [&] {
             float f = 0;
             model.GetPropFloatValue(f, 5004);
             return f == 3.5f;
         },
         [&] {
             float f = 0;
             model.GetPropFloatValue(f, 5004);
             return f == 1.5f;
         }},
        {64, "double Action", [](CFOMultiModelPropAction& m) { m.AddDouble(4.5, 5005); },
         [&] {
             double d = 0;
             model.GetPropDoubleValue(d, 5005);
             return d == 4.5;
         },
         [&] {
             double d = 0;
             model.GetPropDoubleValue(d, 5005);
             return d == 2.5;
         }},
        {65, "DWord Action", [](CFOMultiModelPropAction& m) { m.AddDWord(7ul, 5006); },
         [&] {
             long n = 0;
             model.GetPropDWordValue(n, 5006);
             return n == 7;
         },
         [&] {
             long n = 0;
             model.GetPropDWordValue(n, 5006);
             return n == 6;
         }},
        {66, "DateTime Action", [](CFOMultiModelPropAction& m) { m.AddDateTime(COleDateTime(DATE(300.0)), 5007); },
         [&] {
             COleDateTime t;
             model.GetPropDateValue(t, 5007);
             return t == COleDateTime(DATE(300.0));
         },
         [&] {
             COleDateTime t;
             model.GetPropDateValue(t, 5007);
             return t == COleDateTime(DATE(100.0));
         }},
        {67, "Color Action", [](CFOMultiModelPropAction& m) { m.AddColor(0x20ul, 5008); },
         [&] {
             unsigned long c = 0;
             model.GetPropColorValue(c, 5008);
             return c == 0x20;
         },
         [&] {
             unsigned long c = 0;
             model.GetPropColorValue(c, 5008);
             return c == 0x10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFOMultiModelPropAction* pMacro = model.GetModelPropAction();
        c.add(*pMacro);
        ASSERT_EQ(1, pMacro->GetActionList()->GetCount());
        EXPECT_EQ(c.id, pMacro->GetActionList()->GetHead()->GetID());
        CString strText;
        pMacro->GetActionList()->GetHead()->Sprint(strText);
        EXPECT_STREQ(c.text, LPCSTR(strText));
        ASSERT_TRUE(Run(pMacro));
        EXPECT_TRUE(c.isNew());
        model.Undo();
        EXPECT_TRUE(c.isOld());
        model.Redo();
        EXPECT_TRUE(c.isNew());
    }
    EXPECT_EQ(24u, observer.ids.size());
    EXPECT_EQ(70u, observer.ids.back());
    EXPECT_EQ("Change Properties", observer.texts.back());
}

TEST_F(ModelPropActionsTest, AModelMacroUndoesTheLaterChangeFirst)
{
    model.AddIntUserProperty(5001, 1, "p");
    model.AddIntUserProperty(5002, 2, "q");
    CFOMultiModelPropAction* pMacro = model.GetModelPropAction();
    pMacro->AddInt(10, 5001);
    pMacro->AddInt(20, 5002);
    pMacro->AddUint(7u, 5001);
    ASSERT_EQ(3, pMacro->GetActionList()->GetCount());
    EXPECT_EQ(61u, pMacro->GetActionList()->GetTail()->GetID()) << "unsigned values are Int actions";
    ASSERT_TRUE(Run(pMacro));
    model.puts.clear();
    model.Undo();
    ASSERT_EQ(3u, model.puts.size());
    EXPECT_EQ(5001, model.puts[0].first);
    EXPECT_EQ(10, model.puts[0].second.m_nValue);
    EXPECT_EQ(5002, model.puts[1].first);
    EXPECT_EQ(2, model.puts[1].second.m_nValue);
    EXPECT_EQ(5001, model.puts[2].first);
    EXPECT_EQ(1, model.puts[2].second.m_nValue);
}

TEST_F(ModelPropActionsTest, AnIdNoObjectAnswersRecordsTheDefaultAndUndoTriesToStoreIt)
{
    CFOModelIntAction* pAction = new CFOModelIntAction(&model);
    pAction->ChangePropValue(9999, 5);
    ASSERT_TRUE(Run(pAction)) << "logged although nothing stores it";
    model.puts.clear();
    model.Undo();
    ASSERT_EQ(1u, model.puts.size());
    EXPECT_EQ(9999, model.puts[0].first);
    EXPECT_EQ(0, model.puts[0].second.m_nValue);
    EXPECT_EQ(FO_VALUE::FO_TYPE_INT, model.puts[0].second.m_nValueType);
}

TEST_F(ModelPropActionsTest, AValueTheModelHoldsAddsNothingAndTheEmptyMacroIsLogged)
{
    model.AddBoolUserProperty(5001, TRUE, "b");
    CFOMultiModelPropAction* pMacro = model.GetModelPropAction();
    pMacro->AddBool(TRUE, 5001);
    FO_VALUE odd = FOPMakeIntValue(1);
    odd.m_nValueType = 9;
    pMacro->Add(odd, 5001);
    EXPECT_EQ(0, pMacro->GetActionList()->GetCount());
    ASSERT_TRUE(Run(pMacro));
    CStringArray texts;
    model.GetUndoActionText(&texts);
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_STREQ("Change Properties", LPCSTR(texts[0]));
    EXPECT_TRUE(model.Undo() != nullptr);
}

TEST_F(PropActionsTest, AnUnheldPropertyOfARealShapeRecordsItsInitialValue)
{
    CFODrawShape* p = AddRect(model, 0, 0, 40, 30);
    const int nInitial = p->GetLineWidth();
    CFOShapeIntAction* pAction = new CFOShapeIntAction(&model, p);
    pAction->ChangePropValue(1701, nInitial + 4);
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(nInitial + 4, p->GetLineWidth());
    model.Undo();
    EXPECT_EQ(nInitial, p->GetLineWidth());
}
