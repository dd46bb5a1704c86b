// Expand and collect actions of sub-graph shapes through the model's
// history: each undone by its opposite, and the expanded state of nested
// sub-graphs recorded by a collect and put back by an expand.
#include "model/FOHitExpandActions.h"

#include <gtest/gtest.h>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace family_test;
using namespace editing_test;

namespace {

class HitExpandActionsTest : public HistoryFixture<CFODataModel>
{
protected:
    void SetUp() override
    {
        HistoryFixture<CFODataModel>::SetUp();
        pOuter = new CFOPSubGraphShape;
        pOuter->AddRef();
        for (int i = 0; i < 2; ++i) {
            pInner[i] = new CFOPSubGraphShape;
            pInner[i]->Create(FOPRect(20 + 60 * i, 20, 60 + 60 * i, 60), CString());
            pOuter->AddShape(pInner[i]);
        }
        pOuter->Create(FOPRect(0, 0, 160, 80), CString());
        model.AddShape(pOuter);
        pOuter->Release();
    }

    CFOPSubGraphShape* pOuter = nullptr;
    CFOPSubGraphShape* pInner[2] = {nullptr, nullptr};
};

} // namespace

TEST_F(HitExpandActionsTest, ExpandAndCollectUndoEachOther)
{
    pOuter->SetExpand(FALSE);
    ASSERT_TRUE(Run(new CFOPHitExpandAction(&model, pOuter)));
    EXPECT_TRUE(pOuter->GetExpand());
    model.Undo();
    EXPECT_FALSE(pOuter->GetExpand());
    model.Redo();
    EXPECT_TRUE(pOuter->GetExpand());
    ASSERT_TRUE(Run(new CFOPHitCollectAction(&model, pOuter)));
    EXPECT_FALSE(pOuter->GetExpand());
    model.Undo();
    EXPECT_TRUE(pOuter->GetExpand());
    EXPECT_EQ((std::vector<UINT>{90, 91, 90, 91, 90}), observer.ids);
    EXPECT_EQ("Expand Component", observer.texts[0]);
    EXPECT_EQ("Collect shape", observer.texts[1]);
}

TEST_F(HitExpandActionsTest, ExpandAllIsUndoneByCollectAllOnTheSameShape)
{
    pOuter->CollectAll();
    ASSERT_TRUE(Run(new CFOPHitExpandAllAction(&model, pOuter)));
    EXPECT_TRUE(pInner[0]->GetExpand() && pInner[1]->GetExpand() && pOuter->GetExpand());
    model.Undo();
    EXPECT_FALSE(pInner[0]->GetExpand() || pInner[1]->GetExpand() || pOuter->GetExpand());
    model.Redo();
    EXPECT_TRUE(pInner[1]->GetExpand());
    ASSERT_TRUE(Run(new CFOPHitCollectAllAction(&model, pOuter)));
    EXPECT_EQ((std::vector<UINT>{92, 93, 92, 93}), observer.ids);
    EXPECT_EQ("Expand All", observer.texts[0]);
    EXPECT_EQ("Collect All", observer.texts[3]);
}

TEST_F(HitExpandActionsTest, ACollectRecordsTheNestedStatesThatTheExpandPutsBack)
{
    pInner[0]->SetExpand(TRUE);
    pInner[1]->SetExpand(FALSE);
    // Collecting everything records the nested states first.
    ASSERT_TRUE(Run(new CFOPHitCollectAllAction(&model, pOuter)));
    EXPECT_FALSE(pInner[0]->GetExpand());
    ASSERT_TRUE(Run(new CFOPHitExpandAction(&model, pOuter)));
    EXPECT_TRUE(pOuter->GetExpand());
    EXPECT_TRUE(pInner[0]->GetExpand()) << "expanded again, as it was";
    EXPECT_FALSE(pInner[1]->GetExpand()) << "left collected, as it was";
}

TEST_F(HitExpandActionsTest, AnActionCoversItsSubGraphAndHoldsItAlive)
{
    const DWORD nRefs = pOuter->GetRefCount();
    CFOPHitExpandAction* pAction = new CFOPHitExpandAction(&model, pOuter);
    EXPECT_EQ(nRefs + 1, pOuter->GetRefCount());
    const CRect rc = pAction->GetMaxPosition();
    CRect rcBound = pOuter->GetBoundRect();
    rcBound.InflateRect(pOuter->CalcExtraBorder(), pOuter->CalcExtraBorder());
    EXPECT_EQ(BoxOf(rcBound), BoxOf(rc));
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(BoxOf(rc), BoxOf(pAction->GetSaveUpdateRect()));
    model.RemoveShapes(Shapes({pOuter}));
    model.Undo();
    EXPECT_FALSE(pOuter->GetExpand()) << "the sub-graph lives on in the history";
}
