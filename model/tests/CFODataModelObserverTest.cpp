// The model's observers: attaching, the active observer, detaching and the
// shapes that showed in the detached canvas, the order of notices, and the
// notices the history and the destructor send.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"
#include "shapes/core/CFODrawShape.h"

namespace {

class TitledModel : public CFODataModel
{
public:
    int nTitles = 0;
    void UpdateTitle() override { ++nTitles; }
};

class TestCanvas : public CFOPCanvasCore
{
};

class CFODataModelObserverTest : public ::testing::Test
{
protected:
    void SetUp() override { TestAction::Reset(); }
    void TearDown() override { EXPECT_EQ(0, TestAction::live); }
};

} // namespace

TEST_F(CFODataModelObserverTest, AttachingKeepsOneEntryPerObserverAndIgnoresNull)
{
    // Observers outlive the model: its destructor still tells them.
    RecordingObserver a, b;
    CFODataModel model;
    EXPECT_FALSE(model.FindObserver(&a));
    model.AttachObserver(&a);
    model.AttachObserver(&a);
    model.AttachObserver(nullptr);
    model.AttachObserver(&b);
    EXPECT_TRUE(model.FindObserver(&a));
    EXPECT_TRUE(model.FindObserver(&b));
    model.NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_EQ(1u, a.notices.size());
    EXPECT_EQ(1u, b.notices.size());
    EXPECT_EQ(static_cast<CObject*>(&model), a.notices[0].pSender);
    EXPECT_EQ(1000, a.notices[0].lHint);
    EXPECT_EQ(nullptr, a.notices[0].pObject);

    model.DetachObserver(&a);
    model.DetachObserver(&a);
    EXPECT_FALSE(model.FindObserver(&a));
    EXPECT_TRUE(model.FindObserver(&b));
}

TEST_F(CFODataModelObserverTest, TheFirstObserverIsTheActiveOneOrElseTheFirstAttached)
{
    RecordingObserver a, b, c;
    CFODataModel model;
    EXPECT_EQ(nullptr, model.GetFirstObserver());
    EXPECT_EQ(nullptr, model.GetFirstObserver());

    model.AttachObserver(&a);
    model.AttachObserver(&b);
    EXPECT_EQ(&a, model.GetFirstObserver());
    EXPECT_EQ(&a, model.GetFirstObserver());
    model.SetActiveObserver(&b);
    EXPECT_EQ(&b, model.GetFirstObserver());
    // The active observer need not be attached.
    model.SetActiveObserver(&c);
    EXPECT_EQ(&c, model.GetFirstObserver());
    EXPECT_FALSE(model.FindObserver(&c));

    // Detaching the active one falls back to the first attached.
    model.SetActiveObserver(&b);
    model.DetachObserver(&b);
    EXPECT_EQ(&a, model.GetFirstObserver());

    // Emptying the list leaves the active observer.
    model.RemoveAllObserver();
    EXPECT_FALSE(model.FindObserver(&a));
    EXPECT_EQ(&a, model.GetFirstObserver());
    model.SetActiveObserver(nullptr);
    EXPECT_EQ(nullptr, model.GetFirstObserver());
}

TEST_F(CFODataModelObserverTest, DetachingACanvasClearsTheParentOfTheShapesItShowed)
{
    // The canvases outlive the model and its shapes.
    TestCanvas one, two;
    CFODataModel model;
    model.AttachObserver(&one);
    model.AttachObserver(&two);
    model.SetActiveObserver(&two);
    std::vector<CFODrawShape*> shapes;
    for (int i = 0; i < 4; ++i) {
        CFODrawShape* p = new CFODrawShape;
        p->Create(FOPRect(10 * i, 0, 10 * i + 5, 5));
        p->SetModel(&model);
        p->SetParentWnd(i % 2 ? &one : &two);
        model.GetShapes()->AddTail(p);
        shapes.push_back(p);
    }
    model.DetachObserver(&one);
    EXPECT_EQ(&two, shapes[0]->GetParentWnd());
    EXPECT_EQ(&two, shapes[2]->GetParentWnd());
    // Cleared; a shape without a canvas asks the model for its first
    // observer again.
    model.SetActiveObserver(nullptr);
    model.DetachObserver(&two);
    model.AttachObserver(&one);
    for (CFODrawShape* p : shapes)
        EXPECT_EQ(&one, p->GetParentWnd());
}

TEST_F(CFODataModelObserverTest, NoticesGoHeadToTailAndAnObserverMayDetachItself)
{
    std::vector<RecordingObserver*> order;
    RecordingObserver a, b, c;
    CFODataModel model;
    for (RecordingObserver* p : {&a, &b, &c}) {
        p->pOrder = &order;
        model.AttachObserver(p);
    }
    b.pDetachFrom = &model;
    model.NotifyObserver(FOP_HINT_UPDATE_SHAPES, &model);
    EXPECT_EQ((std::vector<RecordingObserver*>{&a, &b, &c}), order);
    EXPECT_FALSE(model.FindObserver(&b));
    order.clear();
    model.NotifyObserver(FOP_HINT_RESET_VIEW, nullptr);
    EXPECT_EQ((std::vector<RecordingObserver*>{&a, &c}), order);
    EXPECT_EQ(static_cast<CObject*>(&model), c.notices[0].pObject);
}

TEST_F(CFODataModelObserverTest, EveryExecutedUndoneAndRedoneActionReachesTheObservers)
{
    RecordingObserver a;
    TitledModel model;
    model.AttachObserver(&a);
    TestAction* p = new TestAction(5);
    ASSERT_TRUE(model.Do(p, TRUE));
    ASSERT_EQ(1u, a.notices.size());
    EXPECT_EQ(0, a.notices[0].lHint);
    EXPECT_EQ(p, a.notices[0].pObject);
    EXPECT_EQ(1, model.nTitles) << "recording refreshes the title";

    // Undo and redo tell of the inverse action, not of the recorded one.
    EXPECT_EQ(p, model.Undo());
    ASSERT_EQ(2u, a.notices.size());
    EXPECT_EQ(0, a.notices[1].lHint);
    EXPECT_NE(p, a.notices[1].pObject);
    EXPECT_EQ("action -5", a.notices[1].text);
    EXPECT_EQ(p, model.Redo());
    ASSERT_EQ(3u, a.notices.size());
    EXPECT_EQ("action -5", a.notices[2].text);
    EXPECT_EQ(5, model.nTitles);

    // A refused action tells no one.
    EXPECT_FALSE(model.DoAction(std::make_unique<TestAction>(6, FALSE)));
    EXPECT_EQ(3u, a.notices.size());
    model.DoActionChange(p);
    EXPECT_EQ(p, a.notices.back().pObject);
    model.DetachObserver(&a);
}

TEST_F(CFODataModelObserverTest, ADestroyedModelSaysSoOnceAndDeletesItsHistory)
{
    RecordingObserver a, b;
    {
        auto model = std::make_unique<CFODataModel>();
        model->AttachObserver(&a);
        model->AttachObserver(&b);
        ASSERT_TRUE(model->Do(new TestAction(1), TRUE));
        a.notices.clear();
        b.notices.clear();
    }
    for (RecordingObserver* p : {&a, &b}) {
        ASSERT_EQ(1u, p->notices.size());
        EXPECT_EQ(FOP_HINT_MODEL_CLOSING, p->notices[0].lHint);
        EXPECT_EQ(nullptr, p->notices[0].pObject);
    }
}

TEST_F(CFODataModelObserverTest, TheModelsIndexFollowsShapesThatChangeInIt)
{
    CFODataModel model;
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(100, 100, 200, 150));
    model.GetShapes()->AddTail(p);
    model.RebuildStore(model.GetPagePosition());
    CFODrawShapeSet out;
    model.GetHitTree()->PointItems(&out, FOPPoint(150, 120), 0);
    EXPECT_EQ(1, out.GetCount());

    // Out under the old rectangle, in under the new one.
    model.DoUnLogShapeInView(p);
    p->Create(FOPRect(600, 600, 700, 650));
    model.DoLogShapeInView(p);
    model.GetHitTree()->PointItems(&out, FOPPoint(150, 120), 0);
    EXPECT_EQ(0, out.GetCount());
    model.GetHitTree()->PointItems(&out, FOPPoint(650, 620), 0);
    EXPECT_EQ(1, out.GetCount());
    EXPECT_TRUE(model.IsRebuild());

    // A shape outside the model is left out.
    CFODrawShape loose;
    loose.Create(FOPRect(0, 0, 50, 50));
    model.DoCheckShapeIn(&loose);
    model.DoCheckShapeIn(nullptr);
    model.GetHitTree()->PointItems(&out, FOPPoint(20, 20), 0);
    EXPECT_EQ(0, out.GetCount());
}

TEST_F(CFODataModelObserverTest, AnExecutedActionsTextGoesToTheMainFramesStatus)
{
    CWinApp app("ModelTest");
    CFrameWnd* pFrame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, "frame"));
    app.m_pMainWnd = pFrame;
    {
        CFODataModel model;
        ASSERT_TRUE(model.Do(new TestAction(12), TRUE));
        EXPECT_EQ(CString("action 12"), pFrame->GetMessageText());
        model.Undo();
        EXPECT_EQ(CString("action -12"), pFrame->GetMessageText());
    }
    app.m_pMainWnd = nullptr;
    pFrame->DestroyWindow();
}
