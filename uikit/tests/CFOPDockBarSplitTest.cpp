// Splitter drags in the kit dock bar: the limits, the mouse loop, and the
// bar lengths and row thickness a finished drag leaves.
#include "UiKitSupport.h"

#include "render/FOGlobalData.h"
#include "uikit/CFOPClientBorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SplitTest : public KitFrameTest
{
protected:
    CFOPDockBar* dock = nullptr;
    std::vector<CFOPControlBar*> bars;

    void TearDown() override
    {
        // The bars leave their frame while it still exists.
        for (CFOPControlBar* b : bars)
            delete b;
        bars.clear();
        app.m_pMainWnd = nullptr;
        KitFrameTest::TearDown();
    }
    // Panes sharing one top row by the given shares, laid out 600 wide.
    void Row(std::initializer_list<double> shares)
    {
        app.m_pMainWnd = frame;
        dock = Dock(AFX_IDW_DOCKBAR_TOP);
        ASSERT_NE(nullptr, dock);
        dock->m_arrBars.RemoveAll();
        dock->m_arrBars.Add(nullptr);
        UINT id = 0xE970;
        for (size_t i = 0; i < shares.size(); ++i) {
            auto* bar = new CFOPControlBar;
            bars.push_back(bar);
            MakeBar(*bar, id++, "pane", FOPBS_GRIPPER);
        }
        dock->m_arrBars.RemoveAll();
        dock->m_arrBars.Add(nullptr);
        dock->m_pInsertBar = nullptr;
        auto share = shares.begin();
        for (CFOPControlBar* b : bars) {
            dock->m_arrBars.Add(b);
            b->m_dRowRatio = *share++;
            b->m_szHorz = CSize(100, 50);
        }
        dock->m_arrBars.Add(nullptr);
        dock->MoveWindow(0, 0, 600, 56);
        Layout();
    }
    void Layout()
    {
        dock->m_bLayoutQuery = FALSE;
        dock->m_rectLayout = CRect(0, 0, 600, 400);
        dock->CalcFixedLayout(TRUE, TRUE);
        dock->m_rectLayout = CRect(0, 0, 0, 0);
    }
    CFOPClientBorder* Splitter(int rowState, int nPos)
    {
        for (int i = 0; i < dock->m_arrBorders.GetSize(); ++i) {
            auto* b = static_cast<CFOPClientBorder*>(dock->m_arrBorders[i]);
            if (b->m_pData->m_nRowState == rowState && b->m_pData->m_nPos == nPos)
                return b;
        }
        return nullptr;
    }
    // Queues the mouse path for the drag loop, then drags from the first point.
    int Drag(CFOPClientBorder* border, std::vector<std::pair<UINT, CPoint>> path)
    {
        const CRect before = border->m_pData->m_rect;
        for (const auto& step : path)
            ::PostMessageA(dock->m_hWnd, step.first, step.first == WM_KEYDOWN ? VK_ESCAPE : 0,
                           step.first == WM_KEYDOWN ? 0 : MAKELPARAM(step.second.x, step.second.y));
        dock->CalcTrackingLimits(border);
        const int delta = border->Track(dock, before.CenterPoint(), frame);
        if (delta)
            dock->DoMethod1(border, delta);
        return delta;
    }
    std::string Lengths() const
    {
        std::string s;
        for (CFOPControlBar* b : bars)
            s += std::to_string(b->m_szHorz.cx) + " ";
        return s;
    }
};

TEST_F(SplitTest, BarSplitterLimitsKeep24PixelsPerBar)
{
    Row({0.5, 0.1, 0.4});
    CFOPClientBorder* split = Splitter(1, 1);
    ASSERT_NE(nullptr, split);
    dock->CalcTrackingLimits(split);
    EXPECT_EQ(24, split->m_pData->m_nMin);
    EXPECT_EQ(600 - 48, split->m_pData->m_nMax);
    CFOPClientBorder* second = Splitter(1, 2);
    ASSERT_NE(nullptr, second);
    dock->CalcTrackingLimits(second);
    EXPECT_EQ(48, second->m_pData->m_nMin);
    EXPECT_EQ(600 - 24, second->m_pData->m_nMax);
}

TEST_F(SplitTest, DragRightGrowsTheLeftBarAndShrinksTheNearestFirst)
{
    Row({0.5, 0.1, 0.4});
    // 588 pixels of bars: 294, 58 and the rest of the row.
    EXPECT_EQ("294 58 235 ", Lengths());
    CFOPClientBorder* split = Splitter(1, 1);
    ASSERT_NE(nullptr, split);
    const CPoint at = CRect(split->m_pData->m_rect).CenterPoint();
    const CPoint to(at.x + 50, at.y);
    EXPECT_EQ(50, Drag(split, {{WM_MOUSEMOVE, to}, {WM_LBUTTONUP, to}}));
    // The middle bar stops at 18 pixels; the last one gives the rest.
    EXPECT_EQ("344 18 225 ", Lengths());
    EXPECT_NEAR(344.0 / 588, bars[0]->m_dRowRatio, 1e-9);
    EXPECT_NEAR(18.0 / 588, bars[1]->m_dRowRatio, 1e-9);
    EXPECT_TRUE(dock->m_bDeferRedraw);
    // The next layout keeps the new lengths.
    Layout();
    CRect a, b;
    bars[0]->GetWindowRect(&a);
    bars[1]->GetWindowRect(&b);
    EXPECT_NEAR(344, a.Width(), 1);
    EXPECT_NEAR(18, b.Width(), 1);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(SplitTest, OneBarsLengthKeepsTheMinimumShare)
{
    Row({0.5, 0.1, 0.4});
    const CSize total(588, 50);
    EXPECT_EQ(7, dock->DoMethod3(nullptr, 7, total));
    // Fully taken: nothing is left.
    EXPECT_EQ(0, dock->DoMethod3(bars[2], -30, total));
    EXPECT_EQ(205, bars[2]->m_szHorz.cx);
    // Below 18 pixels the bar gives only what it has.
    EXPECT_EQ(-10, dock->DoMethod3(bars[1], -50, total));
    EXPECT_EQ(18, bars[1]->m_szHorz.cx);
    // A share below the dock bar's minimum is raised to it.
    dock->m_dMinRatio = 0.1;
    bars[1]->m_szHorz.cx = 58;
    EXPECT_EQ(58 - 58 - 50, dock->DoMethod3(bars[1], -50, total));
    EXPECT_DOUBLE_EQ(0.1, bars[1]->m_dRowRatio);
}

TEST_F(SplitTest, DragLeftGrowsTheNextBar)
{
    Row({0.5, 0.5});
    EXPECT_EQ("297 296 ", Lengths());
    CFOPClientBorder* split = Splitter(1, 1);
    ASSERT_NE(nullptr, split);
    const CPoint at = CRect(split->m_pData->m_rect).CenterPoint();
    const CPoint to(at.x - 40, at.y);
    EXPECT_EQ(-40, Drag(split, {{WM_MOUSEMOVE, to}, {WM_LBUTTONUP, to}}));
    EXPECT_EQ("257 336 ", Lengths());
}

TEST_F(SplitTest, DragStopsAtTheLimit)
{
    Row({0.5, 0.5});
    CFOPClientBorder* split = Splitter(1, 1);
    const CPoint at = CRect(split->m_pData->m_rect).CenterPoint();
    const CPoint to(590, at.y);
    // The right limit is 600 - 24: the splitter ends there.
    EXPECT_EQ(576 - 6 - 298, Drag(split, {{WM_MOUSEMOVE, to}, {WM_LBUTTONUP, to}}));
    EXPECT_EQ(576, split->m_pData->m_rect.right);
}

TEST_F(SplitTest, EscapeAndRightButtonCancel)
{
    Row({0.5, 0.5});
    CFOPClientBorder* split = Splitter(1, 1);
    const CRect start = split->m_pData->m_rect;
    const CPoint to(start.left + 30, 10);
    EXPECT_EQ(0, Drag(split, {{WM_MOUSEMOVE, to}, {WM_KEYDOWN, to}}));
    EXPECT_EQ(S(start), S(split->m_pData->m_rect));
    EXPECT_EQ(0, Drag(split, {{WM_MOUSEMOVE, to}, {WM_RBUTTONDOWN, to}}));
    EXPECT_EQ(S(start), S(split->m_pData->m_rect));
    EXPECT_EQ("297 296 ", Lengths());
    EXPECT_EQ(nullptr, ::GetCapture());
    // A click without a move changes nothing either.
    EXPECT_EQ(0, Drag(split, {{WM_LBUTTONUP, start.CenterPoint()}}));
}

TEST_F(SplitTest, NoDragWhileAnotherWindowHoldsTheCapture)
{
    Row({0.5, 0.5});
    CFOPClientBorder* split = Splitter(1, 1);
    frame->SetCapture();
    EXPECT_EQ(0, split->Track(dock, CRect(split->m_pData->m_rect).CenterPoint(), frame));
    ::ReleaseCapture();
    EXPECT_EQ("297 296 ", Lengths());
}

TEST_F(SplitTest, RowSplitterThickensTheRow)
{
    Row({0.5, 0.5});
    CFOPClientBorder* split = Splitter(0, 1);
    ASSERT_NE(nullptr, split);
    EXPECT_EQ("(0, 50, 600, 56)", S(split->m_pData->m_rect));
    dock->CalcTrackingLimits(split);
    EXPECT_EQ(19, split->m_pData->m_nMin);
    CRect view;
    frame->GetClientRect(&view);
    EXPECT_GT(split->m_pData->m_nMax, 56);
    const CPoint at = CRect(split->m_pData->m_rect).CenterPoint();
    const CPoint to(at.x, at.y + 30);
    EXPECT_EQ(30, Drag(split, {{WM_MOUSEMOVE, to}, {WM_LBUTTONUP, to}}));
    EXPECT_EQ(80, bars[0]->m_szHorz.cy);
    EXPECT_EQ(80, bars[1]->m_szHorz.cy);
    EXPECT_EQ(80, dock->GetRowHeight(1));
}

TEST_F(SplitTest, CursorShowsTheSplitterDirection)
{
    Row({0.5, 0.5});
    CFOPClientBorder* split = Splitter(1, 1);
    ASSERT_NE(nullptr, gfxData.m_hcurDockHorz);
    dock->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(split->m_pData->m_rect.left + 2, 20));
    EXPECT_EQ(gfxData.m_hcurDockHorz, ::GetCursor());
    dock->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(300, 52));
    EXPECT_EQ(gfxData.m_hcurDockVert, ::GetCursor());
    dock->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 20));
    EXPECT_NE(gfxData.m_hcurDockHorz, ::GetCursor());
    EXPECT_NE(gfxData.m_hcurDockVert, ::GetCursor());
    EXPECT_EQ(split, dock->HitTest(CPoint(split->m_pData->m_rect.left, 0)));
    EXPECT_EQ(nullptr, dock->HitTest(CPoint(100, 20)));
}

} // namespace
