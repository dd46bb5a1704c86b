// Back editing: the page background's shapes and history swapped into the
// model and back; model switching; order numbers changed on the prepared
// list and written back.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "ModelLinkFixtures.h"
#include "ModelTestSupport.h"
#include "model/FOModelHints.h"
#include "model/FOUndoActions.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

class HintCounter : public CFOObserver
{
public:
    std::vector<long> hints;
    BOOL UpdateObserver(CObject*, LONG lHint, CObject*) override
    {
        hints.push_back(lHint);
        return TRUE;
    }
    int Count(long lHint) const
    {
        int n = 0;
        for (long h : hints)
            n += h == lHint;
        return n;
    }
};

class CountedShape : public CFODrawShape
{
public:
    static inline int live = 0;
    static inline std::vector<int> switches;
    CountedShape() { ++live; }
    ~CountedShape() override { --live; }
    void DoModelSwitch(const int& nMode) override { switches.push_back(nMode); }
};

std::vector<CFODrawShape*> ShapesOf(CFODrawShapeSet& set)
{
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < set.GetCount(); ++i)
        v.push_back(static_cast<CFODrawShape*>(set.GetAt(i)));
    return v;
}

std::vector<CFODrawShape*> PreparedOf(LinkProbeModel& model)
{
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < model.Prepared()->Count(); ++i)
        v.push_back(static_cast<CFODrawShape*>(model.Prepared()->GetAt(i)));
    return v;
}

int NameOf(const CFOBaseAction* p)
{
    const TestAction* t = dynamic_cast<const TestAction*>(p);
    return t ? t->m_n : 0;
}

class BackEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAction::Reset();
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        d1 = new CountedShape;
        d2 = new CountedShape;
        b1 = new CountedShape;
        PutShapes(model, {d1, d2});
        model.GetBackDrawComp()->AddShape(b1);
        model.AttachObserver(&observer);
    }
    void TearDown() override { model.DetachObserver(&observer); }
    LinkProbeModel model;
    HintCounter observer;
    CFODrawShape* d1 = nullptr;
    CFODrawShape* d2 = nullptr;
    CFODrawShape* b1 = nullptr;
};

} // namespace

TEST_F(BackEditTest, EnteringSwapsTheBackgroundLayerIn)
{
    ASSERT_TRUE(model.DoAction(std::make_unique<TestAction>(1)));
    CFOBackShape* back = model.GetBackDrawComp();
    model.EnterEditingBack();
    EXPECT_TRUE(model.GetBackDrawComp()->IsEditing());
    EXPECT_EQ(std::vector<CFODrawShape*>({b1}), ShapesOf(*model.GetShapes()));
    EXPECT_EQ(0, back->GetCompCount());
    EXPECT_EQ(&model, b1->GetModel());
    EXPECT_EQ(1, b1->m_bInModel);
    EXPECT_EQ(0, b1->m_nOrderIndex);
    EXPECT_EQ(0, d1->m_bInModel) << "parked shapes are out of the model";
    EXPECT_EQ(1, d2->m_nOrderIndex);
    EXPECT_EQ(0, model.GetUndoActionCount()) << "the background's history is empty";
    EXPECT_EQ(1, model.m_UndoAuxStack.m_nCount);
    EXPECT_EQ(1, observer.Count(FOP_HINT_CLEAR_SELECTION));

    model.EnterEditingBack();
    EXPECT_EQ(1, observer.Count(FOP_HINT_CLEAR_SELECTION)) << "a second call changes nothing";
    EXPECT_EQ(1, model.GetShapes()->GetCount());
    EXPECT_EQ(1, model.m_UndoAuxStack.m_nCount);
}

TEST_F(BackEditTest, HistoriesComeBackAsTheyWere)
{
    ASSERT_TRUE(model.DoAction(std::make_unique<TestAction>(1)));
    ASSERT_TRUE(model.DoAction(std::make_unique<TestAction>(2)));
    model.Undo();
    CFOBaseAction* docUndo = model.PeekUndo();
    CFOBaseAction* docRedo = model.PeekRedo();
    ASSERT_EQ(1, NameOf(docUndo));
    ASSERT_EQ(2, NameOf(docRedo));

    model.EnterEditingBack();
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.CanRedo());
    CountedShape* added = new CountedShape;
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(added);
    ASSERT_TRUE(model.DoAction(std::make_unique<CFOAddCompsAction>(&model, list)));
    EXPECT_EQ(std::vector<CFODrawShape*>({b1, added}), ShapesOf(*model.GetShapes()));
    model.Undo();
    EXPECT_EQ(std::vector<CFODrawShape*>({b1}), ShapesOf(*model.GetShapes()));
    model.Redo();
    EXPECT_EQ(std::vector<CFODrawShape*>({b1, added}), ShapesOf(*model.GetShapes()));
    CFOBaseAction* backUndo = model.PeekUndo();

    model.EndEditingBack(0);
    EXPECT_FALSE(model.GetBackDrawComp()->IsEditing());
    EXPECT_EQ(std::vector<CFODrawShape*>({d1, d2}), ShapesOf(*model.GetShapes()));
    EXPECT_EQ(1, d1->m_bInModel);
    EXPECT_EQ(1, d2->m_nOrderIndex);
    EXPECT_EQ(docUndo, model.PeekUndo());
    EXPECT_EQ(docRedo, model.PeekRedo());
    EXPECT_EQ(1, model.GetUndoActionCount());
    EXPECT_EQ(1, model.GetRedoActionCount());
    EXPECT_EQ(0, model.m_UndoAuxStack.m_nCount);
    CFOBackShape* back = model.GetBackDrawComp();
    EXPECT_EQ(std::vector<CFODrawShape*>({b1, added}), ShapesOf(*back->GetCompList()));
    EXPECT_EQ(nullptr, b1->GetModel()) << "the background layer is unbound";
    EXPECT_EQ(0, added->m_bInModel);
    EXPECT_EQ(1, added->m_nOrderIndex);
    EXPECT_EQ(1, back->GetUndoRing()->m_nCount);

    model.EnterEditingBack();
    EXPECT_EQ(std::vector<CFODrawShape*>({b1, added}), ShapesOf(*model.GetShapes()));
    EXPECT_EQ(backUndo, model.PeekUndo()) << "the history recorded on the background";
    EXPECT_EQ(0, model.GetRedoActionCount());
    model.Undo();
    EXPECT_EQ(std::vector<CFODrawShape*>({b1}), ShapesOf(*model.GetShapes()));
    model.EndEditingBack(1);
    EXPECT_EQ(std::vector<CFODrawShape*>({d1, d2}), ShapesOf(*model.GetShapes()));
    model.Undo();
    EXPECT_EQ(-1, TestAction::journal.back()) << "the document's own undo runs";
}

TEST_F(BackEditTest, EndingNotifiesOnlyWhenAsked)
{
    model.EndEditingBack(1);
    EXPECT_EQ(0, observer.Count(FOP_HINT_CLEAR_SELECTION)) << "nothing while back editing is off";
    model.EnterEditingBack();
    observer.hints.clear();
    model.EndEditingBack(0);
    EXPECT_TRUE(observer.hints.empty());
    model.EnterEditingBack();
    observer.hints.clear();
    model.EndEditingBack(1);
    EXPECT_EQ(std::vector<long>({FOP_HINT_CLEAR_SELECTION}), observer.hints);
}

TEST_F(BackEditTest, AWrappedHistoryKeepsItsOrder)
{
    model.SetMaxUndoActionCount(3);
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(model.DoAction(std::make_unique<TestAction>(n)));
    model.EnterEditingBack();
    model.EndEditingBack(0);
    ASSERT_EQ(3, model.GetUndoActionCount());
    std::vector<int> undone;
    for (int i = 0; i < 3; ++i)
        undone.push_back(NameOf(model.Undo()));
    EXPECT_EQ(std::vector<int>({5, 4, 3}), undone);
}

TEST_F(BackEditTest, AModelDestroyedWhileEditingLosesAndLeaksNothing)
{
    const int nBefore = CountedShape::live;
    {
        CFODataModel other;
        PutShapes(other, {new CountedShape, new CountedShape});
        other.GetBackDrawComp()->AddShape(new CountedShape);
        other.EnterEditingBack();
        EXPECT_EQ(nBefore + 3, CountedShape::live);
    }
    EXPECT_EQ(nBefore, CountedShape::live);
}

TEST_F(BackEditTest, ModelSwitchReachesTheBackgroundAndEveryShape)
{
    CountedShape::switches.clear();
    model.DoModelSwitch(7);
    EXPECT_EQ(std::vector<int>({7, 7, 7}), CountedShape::switches);
}

TEST(OrderNumbers, MovingOneShapeOnThePreparedList)
{
    LinkProbeModel model;
    std::vector<CFODrawShape*> s;
    for (int i = 0; i < 6; ++i) {
        s.push_back(new CFODrawShape);
        PutShapes(model, {s.back()});
    }
    model.PrepareList();
    EXPECT_EQ(s, PreparedOf(model));
    EXPECT_EQ(5, s[5]->GetOrdNumDirect());
    EXPECT_EQ(s[4], model.ChangeShapeOrderNumber(4, 1));
    EXPECT_EQ(1, s[4]->GetOrdNumDirect());
    EXPECT_EQ(s[1], model.ChangeShapeOrderNumber(2, 2)) << "the same number changes nothing";
    EXPECT_EQ(nullptr, model.ChangeShapeOrderNumber(9, 0));
    model.EndList();
    const std::vector<CFODrawShape*> expected = {s[0], s[4], s[1], s[2], s[3], s[5]};
    EXPECT_EQ(expected, ShapesOf(*model.GetShapes()));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, expected[i]->GetOrdNumDirect()) << i;
        EXPECT_EQ(i, expected[i]->m_nOrderIndex) << i;
        EXPECT_EQ(1, expected[i]->m_bInModel) << i;
        EXPECT_EQ(1u, expected[i]->GetRefCount()) << "only the model holds it";
    }
    EXPECT_EQ(0, model.Prepared()->Count());
}

TEST(OrderNumbers, ExchangingTwoShapes)
{
    LinkProbeModel model;
    CFODrawShape* a = new CFODrawShape;
    CFODrawShape* b = new CFODrawShape;
    CFODrawShape* c = new CFODrawShape;
    PutShapes(model, {a, b, c});
    model.PrepareList();
    model.ExChangeShapeOrderNumber(1, 1);
    EXPECT_EQ(std::vector<CFODrawShape*>({a, b, c}), PreparedOf(model));
    model.ExChangeShapeOrderNumber(0, 7);
    EXPECT_EQ(std::vector<CFODrawShape*>({a, b, c}), PreparedOf(model)) << "out of range";
    model.ExChangeShapeOrderNumber(0, 2);
    EXPECT_EQ(std::vector<CFODrawShape*>({c, b, a}), PreparedOf(model));
    EXPECT_EQ(2, a->GetOrdNumDirect());
    EXPECT_EQ(0, c->GetOrdNumDirect());
    model.EndList();
    EXPECT_EQ(std::vector<CFODrawShape*>({c, b, a}), ShapesOf(*model.GetShapes()));
}

TEST(OrderNumbers, AMacroOfOrderChangesRunsBetweenPrepareAndEnd)
{
    LinkProbeModel model;
    CFODrawShape* a = new CFODrawShape;
    CFODrawShape* b = new CFODrawShape;
    PutShapes(model, {a, b});
    model.RecalcShapesOrdNums();
    EXPECT_EQ(1, b->GetOrdNumDirect());
    model.PrepareList();
    model.ChangeShapeOrderNumber(1, 0);
    model.EndList();
    EXPECT_EQ(std::vector<CFODrawShape*>({b, a}), ShapesOf(*model.GetShapes()));
    model.PrepareListExtend();
    EXPECT_EQ(2, model.Prepared()->Count());
    EXPECT_EQ(2u, a->GetRefCount()) << "the working list holds a reference";
    model.RebuildLinkForModel(CFODrawShapeSet());
    model.ResetContent();
    EXPECT_EQ(0, model.Prepared()->Count());
}
