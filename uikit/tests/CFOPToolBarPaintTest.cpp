// Toolbar painting: the XP face with grip dots and rounded corners, the
// buttons in array order, the gripper and the flat borders.
#include "UiKitSupport.h"

#include "framework/CDockBar.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

#include <gtest/gtest.h>

namespace {

class ToolBarPaintTest : public ::testing::Test
{
protected:
    CWnd host;
    CFOPToolBar bar;
    int savedXP = 1;
    void SetUp() override
    {
        StartLibrary();
        savedXP = gfxData.m_bXPStyle;
        gfxData.m_bCanvasContextMenu = TRUE;
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(bar.CreateEx(&host, FOPBS_FLATBORDER, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    }
    void TearDown() override
    {
        gfxData.m_bXPStyle = savedXP;
        bar.DestroyWindow();
        host.DestroyWindow();
        PumpMessages();
    }
    void Size(int cx, int cy) { bar.MoveWindow(0, 0, cx, cy); }
};

TEST_F(ToolBarPaintTest, ClassicLookLeavesTheBackgroundBetweenButtons)
{
    gfxData.m_bXPStyle = 0;
    Size(100, 30);
    const UINT ids[] = {1200, 1201};
    bar.SetButtons(ids, 2);
    bar.GetBtnObject(0)->SetPos(20, 4);
    bar.GetBtnObject(1)->SetPos(60, 4);
    DibCanvas canvas(100, 30, RGB(255, 255, 255));
    bar.DoPaint(canvas.DC());
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 10));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(50, 10));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(0, 0));
    EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(30, 10));
    EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(70, 10));
}

TEST_F(ToolBarPaintTest, XpFaceHasGripDotsOnTheLeftAndRoundedCorners)
{
    gfxData.m_bXPStyle = 1;
    Size(100, 30);
    DibCanvas canvas(100, 30, RGB(255, 255, 255));
    bar.DoPaint(canvas.DC());
    // Face rectangle (1, 0, 100, 30): dots at y = 6, 10, ... while y - 1 < 22.
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(5, 5));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(7, 7));
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(5, 21));
    EXPECT_NE(gfxData.m_clrBtnShadow, canvas.Pixel(5, 25));
    EXPECT_EQ(gfxData.m_clrThemeBack1, canvas.Pixel(1, 0));
    EXPECT_EQ(gfxData.m_clrThemeBack1, canvas.Pixel(1, 2));
    EXPECT_EQ(gfxData.m_clrThemeBack1, canvas.Pixel(2, 1));
    // The right and bottom sets sit on the face's right and bottom values.
    EXPECT_EQ(gfxData.m_clrThemeBack1, canvas.Pixel(99, 29));
    EXPECT_EQ(gfxData.m_clrThemeBack1, canvas.Pixel(99, 0));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(0, 10));
}

TEST_F(ToolBarPaintTest, VerticalBarHasItsDotsAlongTheTop)
{
    gfxData.m_bXPStyle = 1;
    Size(30, 100);
    bar.m_nVertDock = CBRS_ALIGN_LEFT;
    DibCanvas canvas(30, 100, RGB(255, 255, 255));
    bar.DoPaint(canvas.DC());
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(5, 6));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(7, 8));
    EXPECT_NE(gfxData.m_clrBtnShadow, canvas.Pixel(5, 20));
}

TEST_F(ToolBarPaintTest, FloatingBarGetsNoDots)
{
    gfxData.m_bXPStyle = 1;
    Size(100, 30);
    bar.m_dwStyle |= CBRS_FLOATING;
    CDockBar floatingDock;
    floatingDock.m_bFloating = TRUE;
    bar.m_pDockBar = &floatingDock;
    DibCanvas canvas(100, 30, RGB(255, 255, 255));
    bar.DoPaint(canvas.DC());
    bar.m_pDockBar = nullptr;
    EXPECT_NE(gfxData.m_clrBtnShadow, canvas.Pixel(5, 5));
    EXPECT_NE(gfxData.m_clrBtnHilite, canvas.Pixel(7, 7));
    CRect grip(0, 0, 100, 30);
    DibCanvas gripCanvas(100, 30, RGB(255, 255, 255));
    bar.DoMethod4(gripCanvas.DC(), grip);
    EXPECT_EQ(100 * 30, gripCanvas.Count(CRect(0, 0, 100, 30), RGB(255, 255, 255)));
}

TEST_F(ToolBarPaintTest, HiddenButtonsAreSkippedAndLaterOnesPaintOver)
{
    gfxData.m_bXPStyle = 0;
    bar.m_dwExBarStyle = FOPBS_FIXEDLENGTH;
    Size(100, 30);
    const UINT ids[] = {1210, 1211, 1212};
    bar.SetButtons(ids, 3);
    bar.GetBtnObject(0)->SetPos(10, 4);
    bar.GetBtnObject(1)->SetPos(20, 4);  // overlaps the first
    bar.GetBtnObject(2)->SetPos(60, 4);
    bar.HideButton(2, TRUE);
    DibCanvas canvas(100, 30, RGB(255, 255, 255));
    bar.DoPaint(canvas.DC());
    // The second button's raised top-left corner lies over the first one.
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(20, 10));
    EXPECT_EQ(gfxData.m_clrBtnFace, canvas.Pixel(32, 10));
    EXPECT_EQ(gfxData.m_clrWindowFrame, canvas.Pixel(42, 10));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(70, 10));
}

TEST_F(ToolBarPaintTest, GripperLooks)
{
    Size(100, 30);
    CRect rect(0, 0, 100, 30);
    gfxData.m_bXPStyle = 0;
    DibCanvas classic(100, 30, RGB(255, 255, 255));
    bar.DoMethod4(classic.DC(), rect);
    // Grip area (1, 1)-(12, 29); the bar 3 wide, 1 + 2 in from its left.
    EXPECT_EQ(gfxData.m_clrBtnHilite, classic.Pixel(4, 1));
    EXPECT_EQ(gfxData.m_clrBtnShadow, classic.Pixel(6, 28));
    EXPECT_EQ(RGB(255, 255, 255), classic.Pixel(7, 10));
    gfxData.m_bXPStyle = 1;
    DibCanvas xp(100, 30, RGB(255, 255, 255));
    bar.DoMethod4(xp.DC(), rect);
    EXPECT_EQ(gfxData.m_clrBtnShadow2, xp.Pixel(4, 4));
    EXPECT_EQ(gfxData.m_clrBtnShadow2, xp.Pixel(6, 4));
    EXPECT_EQ(RGB(255, 255, 255), xp.Pixel(4, 5));
    // (30 - 8) / 2 strokes: y = 4 to 24.
    EXPECT_EQ(gfxData.m_clrBtnShadow2, xp.Pixel(4, 24));
    EXPECT_EQ(RGB(255, 255, 255), xp.Pixel(4, 26));
}

TEST_F(ToolBarPaintTest, CoolBottomBorderIsAShadowLine)
{
    Size(100, 30);
    bar.m_dwStyle |= CBRS_BORDER_BOTTOM;
    CRect rect(0, 0, 100, 30);
    DibCanvas canvas(100, 30, RGB(255, 255, 255));
    bar.DrawBorders(canvas.DC(), rect);
    EXPECT_EQ(99, canvas.Count(CRect(0, 29, 100, 30), gfxData.m_clrBtnShadow));
    // Without a dock context the bar also gets the two top rows.
    EXPECT_EQ(100, canvas.Count(CRect(0, 0, 100, 1), gfxData.m_clrBtnShadow));
    EXPECT_EQ(100, canvas.Count(CRect(0, 1, 100, 2), gfxData.m_clrBtnHilite));
    EXPECT_EQ(29, rect.bottom);
}

} // namespace
