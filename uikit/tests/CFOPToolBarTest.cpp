// The toolbar's button array: content, insertion and deletion with
// separator levelling, the common-control button messages, clicks that
// send commands, and hot tracking.
#include "UiKitSupport.h"

#include "render/FOGlobalData.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Layout(const CFOPToolBar& bar)
{
    std::string s;
    for (int i = 0; i < bar.DoOtherMehod2(); ++i) {
        if (i)
            s += " ";
        s += (bar.GetButtonStyle(i) & TBBS_SEPARATOR) ? "|" : std::to_string(bar.GetItemID(i));
    }
    return s;
}

TEST(CFOPToolBar, ConstructedState)
{
    StartLibrary();
    CFOPToolBar bar;
    EXPECT_NE(nullptr, bar.GetImageManager());
    EXPECT_EQ(8, bar.m_nSepWidth);
    EXPECT_EQ(-1, bar.GetCurBtn());
    EXPECT_EQ(-1, bar.m_nHot);
    EXPECT_EQ(3, bar.m_cyTopBorder);
    EXPECT_EQ(3, bar.m_cyBottomBorder);
    EXPECT_EQ(11, bar.m_gripButton.GetWidth());
    EXPECT_EQ(0, bar.m_gripButton.m_nGap);
    EXPECT_EQ(23, bar.GetButtonWidth());
    EXPECT_EQ(22, bar.GetButtonHeight());
    EXPECT_EQ(8, bar.GetSepWidth());
    EXPECT_EQ(nullptr, bar.GetBtnObject(0));
    EXPECT_EQ(bar.GetDrawData(), bar.GetDrawData());
    EXPECT_FALSE(bar.IsCoolLook());
    bar.m_dwExBarStyle = FOPBS_TRANSPARENT;
    EXPECT_FALSE(bar.IsTransparent());
    bar.m_dwExBarStyle = FOPBS_TRANSPARENT | FOPBS_FLATBORDER;
    EXPECT_TRUE(bar.IsTransparent());
    EXPECT_TRUE(bar.IsCoolLook());
}

TEST(CFOPToolBar, SetButtonsAndLookups)
{
    StartLibrary();
    CFOPToolBar bar;
    const UINT ids[] = {100, 0, 101, 100};
    EXPECT_TRUE(bar.SetButtons(ids, 4));
    EXPECT_EQ("100 | 101 100", Layout(bar));
    EXPECT_EQ(0, bar.CommandToIndex(100));
    EXPECT_EQ(2, bar.CommandToIndex(101));
    EXPECT_EQ(-1, bar.CommandToIndex(102));
    EXPECT_EQ(3, bar.DoTempMethodx2(bar.GetBtnObject(3)));
    CFOPToolBarButton stranger;
    EXPECT_EQ(-1, bar.DoTempMethodx2(&stranger));
    EXPECT_TRUE(bar.SetButtons(nullptr, 3));
    EXPECT_EQ(0, bar.DoOtherMehod2());
    EXPECT_TRUE(bar.SetButtons(ids, 0));
    EXPECT_EQ(0, bar.DoOtherMehod2());
}

TEST(CFOPToolBar, SharedImageManagerIsReferenceCounted)
{
    StartLibrary();
    auto* shared = new CFOPItemImageManager;
    {
        CFOPToolBar a, b;
        a.SetImageManager(shared);
        b.SetImageManager(shared);
        EXPECT_EQ(3, shared->m_nRefCount);
    }
    EXPECT_EQ(1, shared->m_nRefCount);
    shared->Release();
}

TEST(CFOPToolBar, InsertLevelsSeparatorsOfTheRow)
{
    StartLibrary();
    gfxData.m_bCanvasContextMenu = TRUE;
    CFOPToolBar bar;
    const UINT ids[] = {100, 0, 101};
    bar.SetButtons(ids, 3);
    bar.GetBtnObject(1)->m_nHeight = 5;
    EXPECT_TRUE(bar.InsertButton(99, 102, FALSE, TRUE));
    EXPECT_EQ("100 | 101 102", Layout(bar));
    EXPECT_EQ(22, bar.GetBtnObject(1)->m_nHeight);
    bar.GetBtnObject(2)->m_nHeight = 30;
    EXPECT_TRUE(bar.InsertButton(0, 0, TRUE, TRUE));
    EXPECT_EQ("| 100 | 101 102", Layout(bar));
    EXPECT_EQ(30, bar.GetBtnObject(0)->m_nHeight);
}

TEST(CFOPToolBar, DeleteCleansUpSeparators)
{
    StartLibrary();
    struct Case {
        std::vector<UINT> ids;
        int index;
        BOOL result;
        const char* after;
    } cases[] = {
        {{100, 0, 101}, 0, TRUE, "101"},          // a leading separator goes
        {{100, 0, 101}, 2, TRUE, "100"},          // a trailing separator goes
        {{100, 0, 101, 0, 102}, 2, TRUE, "100 | 102"},  // doubled separators merge
        {{100, 101}, 5, FALSE, "100 101"},        // outside the array
        {{100, 101}, -1, FALSE, "100 101"},
        {{100}, 0, FALSE, ""},                    // nothing remains
    };
    for (const Case& c : cases) {
        CFOPToolBar bar;
        bar.SetButtons(c.ids.data(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(c.result, bar.DeleteButton(c.index, TRUE)) << c.after;
        EXPECT_EQ(c.after, Layout(bar));
    }
}

TEST(CFOPToolBar, DeleteGivesRowSeparatorsTheRowHeight)
{
    StartLibrary();
    CFOPToolBar bar;
    const UINT more[] = {100, 0, 0, 101};
    bar.SetButtons(more, 4);
    bar.GetBtnObject(0)->m_nHeight = 17;
    bar.DeleteButton(3, TRUE);
    // The trailing separator went; the one left took the row height.
    ASSERT_EQ("100 |", Layout(bar));
    EXPECT_EQ(17, bar.GetBtnObject(1)->m_nHeight);
}

struct CommandSink : CWnd {
    std::vector<WPARAM> commands;
    std::vector<WPARAM> prompts;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            commands.push_back(wParam);
            return 0;
        }
        if (message == 0x0362) {
            prompts.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ToolBarWindowTest : public ::testing::Test
{
protected:
    CommandSink sink;
    CFOPToolBar bar;
    void SetUp() override
    {
        StartLibrary();
        gfxData.m_bCanvasContextMenu = TRUE;
        ASSERT_TRUE(sink.CreateEx(0, AfxRegisterWndClass(0), "sink", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 60),
                                  nullptr, 0));
        ASSERT_TRUE(bar.CreateEx(&sink, FOPBS_FLATBORDER, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE820));
        bar.MoveWindow(0, 0, 300, 40);
    }
    void TearDown() override
    {
        if (bar.GetSafeHwnd())
            bar.DestroyWindow();
        sink.DestroyWindow();
        PumpMessages();
    }
    void Place()
    {
        int x = 0;
        for (int i = 0; i < bar.DoOtherMehod2(); ++i) {
            bar.GetBtnObject(i)->SetPos(x, 0);
            x += bar.GetBtnObject(i)->m_nWidth;
        }
    }
};

TEST_F(ToolBarWindowTest, CreationSetsStylesAndRecomputeFlags)
{
    EXPECT_EQ(DWORD(FOPBS_FLATBORDER | FOPBS_FIXEDLENGTH), bar.GetExBarStyle());
    EXPECT_TRUE(bar.m_bRecalcFloat);
    EXPECT_TRUE(bar.m_bRecalcHorz);
    EXPECT_TRUE(bar.m_bRecalcVert);
}

TEST_F(ToolBarWindowTest, ButtonMessagesAddAndDelete)
{
    TBBUTTON buttons[3] = {};
    buttons[0].idCommand = 700;
    buttons[1].idCommand = 0;
    buttons[2].idCommand = 701;
    buttons[2].fsState = TBSTATE_CHECKED;
    buttons[2].fsStyle = TBSTYLE_CHECK;
    EXPECT_TRUE(bar.SendMessage(TB_ADDBUTTONS, 3, reinterpret_cast<LPARAM>(buttons)));
    EXPECT_EQ("700 | 701", Layout(bar));
    EXPECT_TRUE(bar.GetBtnObject(2)->FindStyle(TBBS_CHECKED | TBBS_CHECKBOX));
    EXPECT_TRUE(bar.SendMessage(TB_ADDBUTTONS, 0, reinterpret_cast<LPARAM>(buttons)));
    EXPECT_TRUE(bar.SendMessage(TB_DELETEBUTTON, 9, 0));
    EXPECT_EQ("700 | 701", Layout(bar));
    EXPECT_TRUE(bar.SendMessage(TB_DELETEBUTTON, 2, 0));
    EXPECT_EQ("700", Layout(bar));
    // A user bar whose last button goes destroys its window.
    bar.SendMessage(TB_DELETEBUTTON, 0, 0);
    EXPECT_EQ(nullptr, bar.GetSafeHwnd());
}

TEST_F(ToolBarWindowTest, ClickSendsTheCommandToTheOwner)
{
    const UINT ids[] = {800, 0, 801};
    bar.SetButtons(ids, 3);
    Place();
    const CPoint inside(bar.GetBtnObject(2)->m_nStartX + 3, 4);
    PostMouse(&bar, WM_LBUTTONDOWN, inside);
    EXPECT_EQ(2, bar.GetCurBtn());
    EXPECT_TRUE(bar.GetBtnObject(2)->FindStyle(TBBS_PRESSED));
    PostMouse(&bar, WM_LBUTTONUP, inside);
    EXPECT_EQ(-1, bar.GetCurBtn());
    ASSERT_EQ(1u, sink.commands.size());
    EXPECT_EQ(801u, sink.commands[0]);
    EXPECT_FALSE(CFOPToolBar::IsLocked());
    ASSERT_GE(sink.prompts.size(), 2u);
    EXPECT_EQ(801u, sink.prompts[0]);
    EXPECT_EQ(0xE001u, sink.prompts.back());
    // Released outside: no command.
    PostMouse(&bar, WM_LBUTTONDOWN, inside);
    PostMouse(&bar, WM_LBUTTONUP, CPoint(290, 30));
    EXPECT_EQ(1u, sink.commands.size());
    // A disabled button is not pressed.
    bar.GetBtnObject(0)->m_nStyle |= TBBS_DISABLED;
    PostMouse(&bar, WM_LBUTTONDOWN, CPoint(3, 3));
    EXPECT_EQ(-1, bar.GetCurBtn());
    PostMouse(&bar, WM_LBUTTONUP, CPoint(3, 3));
    EXPECT_EQ(1u, sink.commands.size());
}

TEST_F(ToolBarWindowTest, CancelModeDropsThePressedButton)
{
    const UINT ids[] = {900};
    bar.SetButtons(ids, 1);
    Place();
    PostMouse(&bar, WM_LBUTTONDOWN, CPoint(3, 3));
    ASSERT_EQ(0, bar.GetCurBtn());
    bar.SendMessage(WM_CANCELMODE, 0, 0);
    EXPECT_EQ(-1, bar.GetCurBtn());
    EXPECT_FALSE(bar.GetBtnObject(0)->FindStyle(TBBS_PRESSED));
    EXPECT_NE(bar.GetSafeHwnd(), ::GetCapture());
}

TEST_F(ToolBarWindowTest, HotOverrideMarksAndClearsTheHotButton)
{
    const UINT ids[] = {1000, 0, 1001};
    bar.SetButtons(ids, 3);
    Place();
    sink.SetActiveWindow();
    if (!::GetActiveWindow())
        GTEST_SKIP() << "no active window on this display";
    // With no hot button the override changes nothing.
    bar.m_nHotOverride = 2;
    bar.DoOtherMehod4(FALSE);
    EXPECT_EQ(-1, bar.m_nHot);
    // It moves an existing hot mark.
    bar.m_nHot = 0;
    bar.GetBtnObject(0)->m_nStyle |= FOPBS_BTN_HOT;
    bar.DoOtherMehod4(FALSE);
    EXPECT_EQ(2, bar.m_nHot);
    EXPECT_FALSE(bar.GetBtnObject(0)->FindStyle(FOPBS_BTN_HOT));
    EXPECT_TRUE(bar.GetBtnObject(2)->FindStyle(FOPBS_BTN_HOT));
    // A separator is never hot: the mark goes.
    bar.m_nHotOverride = 1;
    bar.DoOtherMehod4(FALSE);
    EXPECT_EQ(-1, bar.m_nHot);
    EXPECT_FALSE(bar.GetBtnObject(2)->FindStyle(FOPBS_BTN_HOT));
    // Nor is a disabled button.
    bar.m_nHot = 0;
    bar.GetBtnObject(2)->m_nStyle |= TBBS_DISABLED;
    bar.m_nHotOverride = 2;
    bar.DoOtherMehod4(FALSE);
    EXPECT_EQ(-1, bar.m_nHot);
    // Deleting the hot button clears the hot index.
    bar.GetBtnObject(2)->m_nStyle &= ~TBBS_DISABLED;
    bar.m_nHot = 0;
    bar.DoOtherMehod4(FALSE);
    ASSERT_EQ(2, bar.m_nHot);
    bar.DeleteButton(2, TRUE);
    EXPECT_EQ(-1, bar.m_nHot);
}

TEST_F(ToolBarWindowTest, CommandUpdateDisablesAndChecks)
{
    struct Target : CCmdTarget {
    } target;
    const UINT ids[] = {1100, 0, 1101};
    bar.SetButtons(ids, 3);
    bar.GetBtnObject(2)->m_nStyle |= FOPBS_BTN_ALWAYSENABLED;
    bar.OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(&target), TRUE);
    EXPECT_TRUE(bar.GetBtnObject(0)->FindStyle(TBBS_DISABLED));
    EXPECT_FALSE(bar.GetBtnObject(2)->FindStyle(TBBS_DISABLED));
    EXPECT_FALSE(bar.GetBtnObject(1)->FindStyle(TBBS_DISABLED));
    CFOPToolCmdUI ui;
    ui.m_pOther = &bar;
    ui.m_nIndex = 0;
    ui.SetCheck(2);
    EXPECT_TRUE(bar.GetBtnObject(0)->FindStyle(TBBS_CHECKBOX | TBBS_INDETERMINATE));
    ui.SetCheck(1);
    EXPECT_TRUE(bar.GetBtnObject(0)->FindStyle(TBBS_CHECKED));
    EXPECT_FALSE(bar.GetBtnObject(0)->FindStyle(TBBS_INDETERMINATE));
    ui.Enable(TRUE);
    EXPECT_FALSE(bar.GetBtnObject(0)->FindStyle(TBBS_DISABLED));
    ui.SetText("ignored");
}

} // namespace
