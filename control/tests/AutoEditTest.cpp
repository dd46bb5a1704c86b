// The edit-command entries through the method host's dispatch interface:
// undo and redo with their limits, delete, the tool states the order and
// pan entries arm, tab order, and an unbound host.
#include "ScriptHostSupport.h"

#include "shapes/basic/CFORectShape.h"

namespace {

// Method host ids of the family.
enum : DISPID {
    kUndo = 102, kRedo = 103, kClear = 107, kSelectAll = 109, kGetRotateShapeCount = 173, kGroup = 174,
    kEnableUnGroup = 176, kDoMoveForward = 193, kDoCmdAutoPan = 200, kDoTabOrder = 207, kGetCommandState = 232,
    kCanUndo = 233, kCanRedo = 234, kGetTotalGroupShapes = 277, kIsTabOrder = 279, kDoInfrontShape = 342,
    kDoBehindShape = 343, kGetMaxUndo = 437, kGetMaxRedo = 438, kSetMaxUndo = 439, kSetMaxRedo = 440
};

class AutoEdit : public ScriptHostFixture
{
protected:
    // A rectangle added as one undo step.
    CFODrawShape* AddRect(int x)
    {
        CFORectShape* shape = new CFORectShape;
        shape->Create(FOPRect(x, 20, x + 80, 60));
        view->DoInsertAction(shape);
        return shape;
    }
};

TEST_F(AutoEdit, UndoAndRedoFollowTheHistory)
{
    EXPECT_EQ(CallLong(disp, kCanUndo), 0);
    AddRect(20);
    ASSERT_EQ(model.GetCompsCount(), 1);
    EXPECT_EQ(CallLong(disp, kCanUndo), 1);
    EXPECT_EQ(CallLong(disp, kCanRedo), 0);
    Call(disp, kUndo);
    EXPECT_EQ(model.GetCompsCount(), 0);
    EXPECT_EQ(CallLong(disp, kCanRedo), 1);
    Call(disp, kRedo);
    EXPECT_EQ(model.GetCompsCount(), 1);
}

TEST_F(AutoEdit, UndoLimitsStartAtTwentyAndTakeNoneBelowOne)
{
    EXPECT_EQ(CallLong(disp, kGetMaxUndo), 20);
    EXPECT_EQ(CallLong(disp, kGetMaxRedo), 20);
    struct Case
    {
        short set;
        long want;
    } cases[] = {{0, 1}, {5, 5}, {-3, 1}, {40, 40}};
    for (const Case& c : cases) {
        Call(disp, kSetMaxUndo, {VShort(c.set)});
        Call(disp, kSetMaxRedo, {VShort(c.set)});
        EXPECT_EQ(CallLong(disp, kGetMaxUndo), c.want) << c.set;
        EXPECT_EQ(CallLong(disp, kGetMaxRedo), c.want) << c.set;
    }
}

TEST_F(AutoEdit, ClearOnTheHostDeletesTheWholeSelectionAsOneStep)
{
    AddRect(20);
    AddRect(200);
    Call(disp, kSelectAll);
    ASSERT_EQ(view->GetSelectShapes()->GetCount(), 2);
    EXPECT_EQ(CallLong(disp, kGetRotateShapeCount), 2);
    Call(disp, kClear);
    EXPECT_EQ(model.GetCompsCount(), 0);
    Call(disp, kUndo);
    EXPECT_EQ(model.GetCompsCount(), 2);
}

TEST_F(AutoEdit, GroupingMakesOneGroupThatCanBeUngrouped)
{
    EXPECT_EQ(CallLong(disp, kEnableUnGroup), 0);
    AddRect(20);
    AddRect(200);
    Call(disp, kSelectAll);
    EXPECT_EQ(CallLong(disp, kGetTotalGroupShapes), 0);
    Call(disp, kGroup);
    EXPECT_EQ(model.GetCompsCount(), 1);
    EXPECT_EQ(CallLong(disp, kGetTotalGroupShapes), 1);
    EXPECT_EQ(CallLong(disp, kEnableUnGroup), 1);
}

TEST_F(AutoEdit, OrderAndPanEntriesArmTheirToolStates)
{
    struct Case
    {
        DISPID id;
        long state;
    } cases[] = {{kDoInfrontShape, 136}, {kDoBehindShape, 137}, {kDoCmdAutoPan, 106}};
    for (const Case& c : cases) {
        Call(disp, c.id);
        EXPECT_EQ(CallLong(disp, kGetCommandState), c.state) << c.id;
        if (c.id != kDoCmdAutoPan)
            view->ResetToSelectMode();
    }
    // The pan tool armed last: the next call disarms it, the one after arms it again.
    Call(disp, kDoCmdAutoPan);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 0);
    Call(disp, kDoCmdAutoPan);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 106);
}

TEST_F(AutoEdit, TabOrderTogglesAndReportsItsState)
{
    EXPECT_EQ(CallLong(disp, kIsTabOrder), 0);
    Call(disp, kDoTabOrder);
    EXPECT_EQ(CallLong(disp, kIsTabOrder), 1);
    Call(disp, kDoTabOrder);
    EXPECT_EQ(CallLong(disp, kIsTabOrder), 0);
}

TEST_F(AutoEdit, TheTopmostShapeMovedForwardStaysWhereItIs)
{
    CFODrawShape* a = AddRect(20);
    CFODrawShape* b = AddRect(200);
    view->SelectShape(b);
    Call(disp, kDoMoveForward);
    ASSERT_EQ(model.GetCompsCount(), 2);
    EXPECT_EQ(model.GetShapes()->GetAt(0), static_cast<FOIUnknown*>(a));
    EXPECT_EQ(model.GetShapes()->GetAt(1), static_cast<FOIUnknown*>(b));
}

// Without a bound view and model every entry answers its empty result.
TEST(AutoEditUnbound, EntriesDoNothingAndAnswerEmpty)
{
    CFOMethodHost* host = new CFOMethodHost;
    IDispatch* disp = host->GetIDispatch(FALSE);
    for (DISPID id : {kUndo, kRedo, kClear, kSelectAll, kGroup, kDoTabOrder, kDoCmdAutoPan, kDoInfrontShape})
        Call(disp, id);
    for (DISPID id : {kCanUndo, kCanRedo, kGetCommandState, kGetMaxUndo, kIsTabOrder, kEnableUnGroup,
                      kGetRotateShapeCount, kGetTotalGroupShapes})
        EXPECT_EQ(CallLong(disp, id), 0) << id;
    Call(disp, kSetMaxUndo, {VShort(3)});
    host->ExternalRelease();
}

} // namespace
