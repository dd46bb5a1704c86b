// The undo history: recording, the bounded rings, undo and redo with their
// inverse actions, steps that do not count on their own, capacities, and who
// owns an action when.
#include "model/CFODataModelBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelTestSupport.h"

namespace {

class History : public CFODataModelBase
{
public:
    int nStatus = 0;
    std::vector<std::string> executed;
    void OnStatusChange() override { ++nStatus; }
    void OnActionExecute(const CFOBaseAction* pAction) override
    {
        CString s;
        pAction->Sprint(s);
        executed.push_back(LPCSTR(s));
    }
};

class CFODataModelBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { TestAction::Reset(); }
    void TearDown() override { EXPECT_EQ(0, TestAction::live) << "an action leaked"; }

    // Logs actions 1..n through Do.
    static void DoActions(History& h, int n, int nFirst = 1)
    {
        for (int i = nFirst; i < nFirst + n; ++i)
            ASSERT_TRUE(h.Do(new TestAction(i), TRUE));
    }
    static int Top(const CFOBaseAction* p) { return p ? static_cast<const TestAction*>(p)->m_n : 0; }
};

} // namespace

TEST_F(CFODataModelBaseTest, NewHistoryIsEmptyWithTwentyStepsEachWay)
{
    History h;
    EXPECT_EQ(20, h.GetMaxUndoActionCount());
    EXPECT_EQ(20, h.GetMaxRedoActionCount());
    EXPECT_EQ(20, h.m_UndoAuxStack.m_nCapacity);
    EXPECT_EQ(20, h.m_RedoAuxStack.m_nCapacity);
    EXPECT_EQ(16, h.m_nUndoLimit);
    EXPECT_EQ(-1, h.m_UndoStack.m_nTop);
    EXPECT_EQ(0, h.GetUndoActionCount());
    EXPECT_EQ(nullptr, h.PeekUndo());
    EXPECT_EQ(nullptr, h.PeekRedo());
    EXPECT_TRUE(h.IsClean());
    EXPECT_FALSE(h.IsDirty());
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_TRUE(h.IsModified());
    EXPECT_EQ(0, h.UpdateObserver(nullptr, 0, nullptr));
}

TEST_F(CFODataModelBaseTest, DoExecutesRecordsAndReports)
{
    History h;
    TestAction* p = new TestAction(1);
    EXPECT_TRUE(h.Do(p, FALSE));
    EXPECT_EQ((std::vector<int>{1}), TestAction::journal);
    EXPECT_EQ(p, h.PeekUndo());
    EXPECT_EQ(p, h.GetUndoAction(0));
    EXPECT_EQ(101, h.GetUndoActionId(0));
    EXPECT_EQ(1, h.GetUndoActionCount());
    EXPECT_EQ((std::vector<std::string>{"action 1"}), h.executed);
    EXPECT_EQ(1, h.nStatus);
    EXPECT_TRUE(h.CanUndo());
    EXPECT_TRUE(h.IsDirty());
    EXPECT_FALSE(h.IsClean());
}

TEST_F(CFODataModelBaseTest, RefusedActionsStayTheCallersAndTheSmartPointerDeletesThem)
{
    History h;
    EXPECT_FALSE(h.Do(nullptr, TRUE));
    TestAction* pFails = new TestAction(7, FALSE);
    EXPECT_FALSE(h.Do(pFails, TRUE));
    EXPECT_EQ(1, TestAction::live) << "Do must not delete what it refused";
    EXPECT_EQ(nullptr, h.PeekUndo());
    EXPECT_TRUE(h.executed.empty());
    EXPECT_EQ(0, h.nStatus);
    delete pFails;

    EXPECT_FALSE(h.DoAction(std::make_unique<TestAction>(8, FALSE)));
    EXPECT_EQ(0, TestAction::live);
    EXPECT_FALSE(h.DoAction(nullptr));
    EXPECT_TRUE(h.DoAction(std::make_unique<TestAction>(9)));
    EXPECT_EQ(1, TestAction::live);
    EXPECT_EQ(9, Top(h.PeekUndo()));
}

TEST_F(CFODataModelBaseTest, AFullRingDeletesItsOldestAction)
{
    History h;
    DoActions(h, 21);
    EXPECT_EQ(20, h.GetUndoActionCount());
    EXPECT_EQ(21, Top(h.PeekUndo()));
    EXPECT_EQ((std::vector<int>{1}), TestAction::deleted);
    EXPECT_EQ(20, TestAction::live);
}

TEST_F(CFODataModelBaseTest, UndoRunsTheInverseAndRedoMakesTheChangeAgain)
{
    History h;
    DoActions(h, 2);
    TestAction::journal.clear();
    h.executed.clear();
    const int nStatus = h.nStatus;

    CFOBaseAction* pUndone = h.Undo();
    EXPECT_EQ(2, Top(pUndone));
    EXPECT_EQ((std::vector<int>{-2}), TestAction::journal);
    // Observers hear of the inverse, not of the undone action.
    EXPECT_EQ((std::vector<std::string>{"action -2"}), h.executed);
    EXPECT_EQ((std::vector<int>{-2}), TestAction::deleted) << "the inverse is deleted after it ran";
    EXPECT_EQ(nStatus + 2, h.nStatus);
    EXPECT_EQ(pUndone, h.PeekRedo());
    EXPECT_EQ(1, Top(h.PeekUndo()));
    EXPECT_EQ(1, h.GetRedoActionCount());

    CFOBaseAction* pRedone = h.Redo();
    EXPECT_EQ(pUndone, pRedone);
    EXPECT_EQ((std::vector<int>{-2, -2}), TestAction::journal) << "redo runs the redo action";
    EXPECT_EQ(2, Top(h.PeekUndo()));
    EXPECT_EQ(nullptr, h.PeekRedo());
    EXPECT_EQ(2, TestAction::live);
}

TEST_F(CFODataModelBaseTest, NothingToMoveGivesNullAndStillReportsTheStatus)
{
    History h;
    EXPECT_EQ(nullptr, h.Undo());
    EXPECT_EQ(1, h.nStatus);
    EXPECT_EQ(nullptr, h.Redo());
    EXPECT_EQ(2, h.nStatus);
    EXPECT_TRUE(TestAction::journal.empty());
}

TEST_F(CFODataModelBaseTest, LoggingAfterUndoDropsWhatCouldBeRedone)
{
    History h;
    DoActions(h, 3);
    h.Undo();
    h.Undo();
    EXPECT_EQ(2, h.GetRedoActionCount());
    TestAction::deleted.clear();
    DoActions(h, 1, 10);
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(0, h.GetRedoActionCount());
    EXPECT_EQ((std::vector<int>{2, 3}), TestAction::deleted);
    EXPECT_EQ(10, Top(h.PeekUndo()));
    EXPECT_EQ(2, h.GetUndoActionCount());
}

TEST_F(CFODataModelBaseTest, UndoAndRedoMacrosMoveUpToTheirCount)
{
    struct Case
    {
        int nDone;
        int nUndo;
        int nLeft;
    } cases[] = {{3, 5, 0}, {3, 2, 1}, {3, 0, 3}, {3, -2, 3}, {0, 4, 0}};
    for (const Case& c : cases) {
        History h;
        DoActions(h, c.nDone);
        h.UndoMacro(c.nUndo);
        EXPECT_EQ(c.nLeft, h.GetUndoActionCount()) << c.nDone << " undo " << c.nUndo;
        EXPECT_EQ(c.nDone - c.nLeft, h.GetRedoActionCount());
        h.RedoMacro(c.nUndo);
        EXPECT_EQ(c.nDone, h.GetUndoActionCount());
        EXPECT_EQ(0, h.GetRedoActionCount());
    }
}

TEST_F(CFODataModelBaseTest, AStepThatDoesNotCountGoesWithTheOneBelow)
{
    History h;
    DoActions(h, 2);
    ASSERT_TRUE(h.Do(new TestAction(3, TRUE, FALSE), TRUE));
    TestAction::journal.clear();

    EXPECT_EQ(2, Top(h.Undo())) << "the result is the action below";
    EXPECT_EQ((std::vector<int>{-3, -2}), TestAction::journal);
    EXPECT_EQ(1, Top(h.PeekUndo()));
    EXPECT_EQ(2, h.GetRedoActionCount());

    TestAction::journal.clear();
    // Redo takes the counting step first, then the one that went with it.
    EXPECT_EQ(2, Top(h.Redo()));
    EXPECT_EQ((std::vector<int>{-2}), TestAction::journal);
    EXPECT_EQ(1, h.GetRedoActionCount());
}

TEST_F(CFODataModelBaseTest, AnInverseThatDoesNotCountIsNotRunButDeleted)
{
    History h;
    TestAction* p = new TestAction(4);
    p->m_bInverseOwnStep = FALSE;
    ASSERT_TRUE(h.Do(p, TRUE));
    TestAction::journal.clear();
    h.executed.clear();
    EXPECT_EQ(p, h.Undo());
    EXPECT_TRUE(TestAction::journal.empty());
    EXPECT_TRUE(h.executed.empty());
    EXPECT_EQ((std::vector<int>{-4}), TestAction::deleted);
}

TEST_F(CFODataModelBaseTest, CapacitiesBelowOneCountAsOne)
{
    History h;
    h.SetMaxUndoActionCount(0);
    h.SetMaxRedoActionCount(-5);
    EXPECT_EQ(1, h.GetMaxUndoActionCount());
    EXPECT_EQ(1, h.m_UndoAuxStack.m_nCapacity);
    EXPECT_EQ(1, h.m_nUndoLimit);
    EXPECT_EQ(1, h.GetMaxRedoActionCount());
    EXPECT_EQ(1, h.m_RedoAuxStack.m_nCapacity);
    DoActions(h, 3);
    EXPECT_EQ(1, h.GetUndoActionCount());
    EXPECT_EQ(3, Top(h.PeekUndo()));
    h.SetMaxRedoActionCount(7);
    EXPECT_EQ(1, h.m_nUndoLimit) << "the redo capacity leaves the limit alone";
}

TEST_F(CFODataModelBaseTest, TextsComeInSlotOrderAfterTheRingWrapped)
{
    History h;
    h.SetMaxUndoActionCount(3);
    DoActions(h, 5); // slots hold 4, 5, 3
    CStringArray texts;
    h.GetUndoActionText(&texts);
    ASSERT_EQ(3, texts.GetSize());
    EXPECT_EQ(CString("action 4"), texts[0]);
    EXPECT_EQ(CString("action 5"), texts[1]);
    EXPECT_EQ(CString("action 3"), texts[2]);
    EXPECT_EQ(105, h.GetUndoActionId(1));
    for (int slot : {-1, 3, 100})
        EXPECT_EQ(0, h.GetUndoActionId(slot)) << slot;
    EXPECT_EQ(0, h.GetRedoActionId(0));
    CStringArray redo;
    h.GetRedoActionText(&redo);
    EXPECT_EQ(0, redo.GetSize());
    h.GetUndoActionText(nullptr);
}

TEST_F(CFODataModelBaseTest, ResizingAFilledRingKeepsTheNewestInOrder)
{
    History h;
    DoActions(h, 7);
    h.Undo(); // 7 to the redo ring
    TestAction::deleted.clear();

    h.SetMaxUndoActionCount(4);
    EXPECT_EQ((std::vector<int>{2, 1}), TestAction::deleted);
    EXPECT_EQ(4, h.GetUndoActionCount());
    EXPECT_EQ(6, Top(h.PeekUndo()));
    for (int want : {6, 5, 4, 3})
        EXPECT_EQ(want, Top(h.Undo()));
    EXPECT_EQ(nullptr, h.Undo());

    // Growing keeps everything and leaves room at the top.
    h.SetMaxRedoActionCount(30);
    EXPECT_EQ(5, h.GetRedoActionCount());
    for (int want : {3, 4, 5, 6, 7})
        EXPECT_EQ(want, Top(h.Redo()));
    DoActions(h, 1, 8);
    EXPECT_EQ(4, h.GetUndoActionCount());
    EXPECT_EQ(8, Top(h.PeekUndo()));
}

TEST_F(CFODataModelBaseTest, ResetAndDestructionDeleteEveryAction)
{
    {
        History h;
        DoActions(h, 5);
        h.Undo();
        h.ResetHistory();
        EXPECT_EQ(0, TestAction::live);
        EXPECT_EQ(0, h.GetUndoActionCount());
        EXPECT_EQ(0, h.GetRedoActionCount());
        EXPECT_EQ(nullptr, h.PeekUndo());

        h.SetMaxUndoActionCount(9);
        DoActions(h, 2);
        h.ClearUndoBuffer();
        EXPECT_EQ(16, h.m_nUndoLimit);
        EXPECT_EQ(0, TestAction::live);

        DoActions(h, 3);
        h.Undo();
        h.SetClean();
    }
    // A history destroyed with actions in it deletes them.
    EXPECT_EQ(0, TestAction::live);
}

TEST_F(CFODataModelBaseTest, AllocModelMakesANewEmptyHistory)
{
    History h;
    DoActions(h, 2);
    std::unique_ptr<CFODataModelBase> p(h.AllocModel());
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, p->GetUndoActionCount());
    EXPECT_EQ(20, p->GetMaxUndoActionCount());
}
