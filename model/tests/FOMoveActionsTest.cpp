// Move and anchor actions through the model's history: every point drag
// done, undone and redone with the negated offset, moves of one shape and
// of a list (cut at the page border), positioning, the references the
// actions hold, and the failures that leave the history alone.
#include "model/FOMoveActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "ActionFamilyTestSupport.h"
#include "EditingTestSupport.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOColorFormActions.h"
#include "shapes/core/CFODrawShapeSet.h"

using namespace family_test;
using namespace editing_test;

namespace {

typedef HistoryFixture<RecordingModel> MoveActionsTest;

Box SnapOf(CFODrawShape* p)
{
    return BoxOf(FOPRect(p->GetSnapRect()));
}

} // namespace

// ---- Point drags

TEST_F(MoveActionsTest, EveryPointDragIsUndoneByTheNegatedOffsetOfTheSamePoint)
{
    CFODrawShape* p = AddRect(model, 100, 100, 200, 160);
    for (int i = 0; i < 3; ++i)
        p->AddUserPoint(CPoint(110 + 10 * i, 120));
    struct Case
    {
        const char* call;
        UINT id;
        int n;
        std::function<CFOBaseAction*(CPoint)> make;
    };
    const Case cases[] = {
        {"Anchor", 36, 0, [&](CPoint d) { return new CFOMoveAnchorAction(&model, p, d); }},
        {"ExtAnchor", 37, 0, [&](CPoint d) { return new CFOMoveExtAnchorAction(&model, p, d); }},
        {"ThirdAnchor", 47, 0, [&](CPoint d) { return new CFOMoveThirdAnchorAction(&model, p, d); }},
        {"FourAnchor", 48, 0, [&](CPoint d) { return new CFOMoveFourAnchorAction(&model, p, d); }},
        {"FiveAnchor", 49, 0, [&](CPoint d) { return new CFOMoveFiveAnchorAction(&model, p, d); }},
        {"CenterAnchor", 68, 0, [&](CPoint d) { return new CFOMoveCenterAnchorAction(&model, p, d); }},
        {"TextAnchor", 69, 0, [&](CPoint d) { return new CFOMoveTextAnchorAction(&model, p, d); }},
        {"UserAnchor", 106, 2, [&](CPoint d) { return new CFOMoveUserAnchorAction(&model, p, 2, d); }},
        {"VisioHandle", 103, 25, [&](CPoint d) { return new CFOMoveVisioHandleAction(&model, p, d, 25); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        model.calls.clear();
        observer.ids.clear();
        observer.texts.clear();
        const CPoint ptUser = p->GetUserPointAt(2);
        ASSERT_TRUE(Run(c.make(CPoint(12, -5))));
        if (c.id == 106) {
            EXPECT_EQ(ptUser.x + 12, p->GetUserPointAt(2).x);
            EXPECT_EQ(ptUser.y - 5, p->GetUserPointAt(2).y);
        }
        ASSERT_NE(nullptr, model.Undo());
        if (c.id == 106) {
            EXPECT_EQ(ptUser.x, p->GetUserPointAt(2).x);
            EXPECT_EQ(ptUser.y, p->GetUserPointAt(2).y);
        }
        ASSERT_NE(nullptr, model.Redo());
        ASSERT_EQ(3u, model.calls.size());
        const long want[3][2] = {{12, -5}, {-12, 5}, {12, -5}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.call, model.calls[i].name);
            EXPECT_EQ(p, model.calls[i].pShape);
            EXPECT_EQ(want[i][0], model.calls[i].a);
            EXPECT_EQ(want[i][1], model.calls[i].b);
            EXPECT_EQ(c.n, model.calls[i].n) << "undo and redo keep the index or handle";
        }
        EXPECT_EQ((std::vector<UINT>{c.id, c.id, c.id}), observer.ids);
        EXPECT_EQ("Resizing Handle", observer.texts[0]);
    }
}

TEST_F(MoveActionsTest, APointDragRecordsTheAreaTheShapeCoveredBefore)
{
    CFODrawShape* p = AddRect(model, 100, 100, 200, 160);
    CFOMoveAnchorAction* pAction = new CFOMoveAnchorAction(&model, p, CPoint(30, 30));
    const CRect rcBefore = pAction->GetMaxPosition();
    ASSERT_TRUE(Run(pAction));
    EXPECT_EQ(BoxOf(rcBefore), BoxOf(pAction->GetSaveUpdateRect()));
    EXPECT_TRUE(rcBefore.left <= 100 && rcBefore.right >= 200);
}

// ---- One shape and lists

TEST_F(MoveActionsTest, MovingOneShapeAndUndoingPutsItBack)
{
    CFODrawShape* p = AddRect(model, 10, 10, 50, 40);
    ASSERT_TRUE(Run(new CFOMoveCompAction(&model, p, CSize(10, 5))));
    EXPECT_EQ(Box(20, 15, 60, 45), SnapOf(p));
    model.Undo();
    EXPECT_EQ(Box(10, 10, 50, 40), SnapOf(p));
    model.Redo();
    EXPECT_EQ(Box(20, 15, 60, 45), SnapOf(p));
    EXPECT_EQ((std::vector<UINT>{5, 5, 5}), observer.ids);
    EXPECT_EQ("Move Shape", observer.texts[1]);
}

TEST_F(MoveActionsTest, AListMoveIsCutAtThePageBorderAndItsUndoGoesBackByTheCutDistance)
{
    const CRect page(model.GetPagePosition());
    CFODrawShape* a = AddRect(model, page.right - 60, page.top + 10, page.right - 40, page.top + 30);
    CFODrawShape* b = AddRect(model, page.right - 30, page.top + 10, page.right - 20, page.top + 30);
    const Box a0 = SnapOf(a), b0 = SnapOf(b);
    model.SetPointLimitWithPage(TRUE);

    ASSERT_TRUE(Run(new CFOMoveCompsAction(&model, Shapes({a, b}), CSize(50, 0))));
    // Only 20 fit before b's right edge meets the page's.
    EXPECT_EQ(page.right, std::get<2>(SnapOf(b)));
    EXPECT_EQ(std::get<0>(a0) + 20, std::get<0>(SnapOf(a)));
    model.Undo();
    EXPECT_EQ(a0, SnapOf(a));
    EXPECT_EQ(b0, SnapOf(b));
    model.Redo();
    EXPECT_EQ(page.right, std::get<2>(SnapOf(b)));
    EXPECT_EQ((std::vector<UINT>{6, 6, 6}), observer.ids);
    EXPECT_EQ("Move Shapes", observer.texts[0]);
}

TEST_F(MoveActionsTest, AListMoveThatComesToNothingIsNotLogged)
{
    const CRect page(model.GetPagePosition());
    CFODrawShape* a = AddRect(model, page.right - 30, page.top + 10, page.right, page.top + 30);
    const int nBefore = model.GetUndoActionCount();
    EXPECT_FALSE(Run(new CFOMoveCompsAction(&model, Shapes({a}), CSize(0, 0))));
    model.SetPointLimitWithPage(TRUE);
    // Already at the border: the cut offset is (0, 0).
    EXPECT_FALSE(Run(new CFOMoveCompsAction(&model, Shapes({a}), CSize(40, 0))));
    EXPECT_EQ(nBefore, model.GetUndoActionCount());
    EXPECT_TRUE(observer.ids.empty());
}

TEST_F(MoveActionsTest, TheListOfAListMoveKeepsOneEntryPerShapeAdded)
{
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFOMoveCompsAction action(&model, Shapes({a}), CSize(1, 1));
    action.AddShape(a);
    action.AddShape(nullptr);
    EXPECT_EQ(1, action.GetShapeList()->GetCount());
    action.AddShape(b);
    action.RemoveShape(b);
    action.RemoveShape(b);
    EXPECT_EQ(1, action.GetShapeList()->GetCount());
    action.AddShapes(*model.GetShapes());
    EXPECT_EQ(3, action.GetShapeList()->GetCount()) << "the set is appended without the test";
}

TEST_F(MoveActionsTest, PositioningAndUndoingRestoresTheRectangleFoundAtTheLastRun)
{
    CFODrawShape* p = AddRect(model, 10, 10, 50, 40);
    model.SetModifiedFlag(FALSE);
    ASSERT_TRUE(Run(new CFOPositionShapeAction(&model, p, CRect(100, 100, 180, 160))));
    EXPECT_EQ(Box(100, 100, 180, 160), SnapOf(p));
    EXPECT_FALSE(model.IsModified()) << "the shape is positioned without the model";
    // Each run records the rectangle it found.
    model.Undo();
    EXPECT_EQ(Box(10, 10, 50, 40), SnapOf(p));
    model.Redo();
    EXPECT_EQ(Box(100, 100, 180, 160), SnapOf(p));
    model.Undo();
    EXPECT_EQ(Box(10, 10, 50, 40), SnapOf(p));
    EXPECT_EQ(52u, observer.ids[0]);
    EXPECT_EQ("Position change", observer.texts[0]);
}

// ---- References

TEST_F(MoveActionsTest, SetShapeMovesTheReferenceAndKeepsItForTheSameShape)
{
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    const DWORD na = a->GetRefCount(), nb = b->GetRefCount();
    {
        CFOMoveCompAction action(&model, a, CSize(1, 0));
        EXPECT_EQ(na + 1, a->GetRefCount());
        action.SetShape(a);
        EXPECT_EQ(na + 1, a->GetRefCount());
        action.SetShape(b);
        EXPECT_EQ(na, a->GetRefCount());
        EXPECT_EQ(nb + 1, b->GetRefCount());
        EXPECT_EQ(b, action.GetShape());
    }
    EXPECT_EQ(nb, b->GetRefCount());
}

TEST_F(MoveActionsTest, AMoveOfAShapeTheModelNoLongerHoldsStillWorksOnTheLiveShape)
{
    using action_test::CountedRect;
    const int nLive = CountedRect::nLive;
    {
        RecordingModel m;
        CFODrawShape* p = new CountedRect;
        p->AddRef();
        p->Create(FOPRect(10, 10, 50, 40));
        m.AddShape(p);
        p->Release();
        ASSERT_TRUE(m.Do(new CFOMoveCompAction(&m, p, CSize(5, 5)), TRUE));
        // The model lets go without undo; the logged move keeps the shape.
        m.RemoveShapes(Shapes({p}));
        EXPECT_EQ(0, m.GetCompsCount());
        EXPECT_EQ(nLive + 1, CountedRect::nLive);
        ASSERT_NE(nullptr, m.Undo());
        EXPECT_EQ(Box(10, 10, 50, 40), SnapOf(p));
        m.ResetHistory();
        EXPECT_EQ(nLive, CountedRect::nLive) << "the last action's release frees it";
    }
    EXPECT_EQ(nLive, CountedRect::nLive);
}

// The removal of A and the move of B are logged; then the model lets go of
// every shape, through its undoable clearing or without undo. Undoing the
// removal and the move must work on live shapes, and the shapes go when
// the history does.
TEST(MoveActionsReferencesTest, UndoingARemovalAfterTheModelWasClearedTouchesNoFreedShape)
{
    using action_test::CountedRect;
    for (const BOOL bUndoableClear : {TRUE, FALSE}) {
        SCOPED_TRACE(bUndoableClear ? "ClearAll" : "RemoveShapes");
        const int nLive = CountedRect::nLive;
        {
            CFODataModel m;
            CFODrawShape* s[2];
            for (int i = 0; i < 2; ++i) {
                s[i] = new CountedRect;
                s[i]->AddRef();
                s[i]->Create(FOPRect(10 + 100 * i, 10, 50 + 100 * i, 40));
                m.AddShape(s[i]);
                s[i]->Release();
            }
            ASSERT_TRUE(m.Do(new CFOMoveCompAction(&m, s[1], CSize(5, 5)), TRUE));
            ASSERT_TRUE(m.Do(new CFORemoveCompAction(&m, s[0]), TRUE));
            if (bUndoableClear) {
                m.ClearAll();
                ASSERT_EQ(0, m.GetCompsCount());
                ASSERT_NE(nullptr, m.Undo());
                EXPECT_EQ(1, m.GetCompsCount());
                m.RemoveShapes(Shapes({s[1]}));
            } else {
                m.RemoveShapes(Shapes({s[1]}));
            }
            ASSERT_EQ(0, m.GetCompsCount());
            EXPECT_EQ(nLive + 2, CountedRect::nLive) << "the history keeps both alive";

            ASSERT_NE(nullptr, m.Undo());
            EXPECT_EQ(1, m.GetCompsCount());
            EXPECT_EQ(s[0], m.GetShapeAt(0));
            ASSERT_NE(nullptr, m.Undo());
            EXPECT_EQ(Box(110, 10, 150, 40), SnapOf(s[1]));
            ASSERT_NE(nullptr, m.Redo());
            EXPECT_EQ(Box(115, 15, 155, 45), SnapOf(s[1]));
        }
        EXPECT_EQ(nLive, CountedRect::nLive) << "the model and its history freed both";
    }
}

TEST_F(MoveActionsTest, ADirectMacroOfAMoveAndAColourChangeIsUndoneAsOneStep)
{
    CFODrawShape* p = AddRect(model, 10, 10, 50, 40);
    p->SetBkColor(0x111111);
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&model);
    pMacro->AddAction(new CFOColorChangeAction(&model, p, 0x222222, 0));
    pMacro->AddAction(new CFOMoveCompAction(&model, p, CSize(10, 0)));
    EXPECT_TRUE(pMacro->NeedUpdate()) << "it moves a shape";
    ASSERT_TRUE(Run(pMacro));
    EXPECT_EQ(Box(20, 10, 60, 40), SnapOf(p));
    EXPECT_EQ(0x222222u, p->GetBkColor());
    model.Undo();
    EXPECT_EQ(Box(10, 10, 50, 40), SnapOf(p));
    EXPECT_EQ(0x111111u, p->GetBkColor());
    model.Redo();
    EXPECT_EQ(Box(20, 10, 60, 40), SnapOf(p));
    EXPECT_EQ((std::vector<UINT>{33, 33, 33}), observer.ids);
}
