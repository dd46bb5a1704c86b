// The kit frame: its creation guard, kit dock bars on every enabled edge,
// docking beside and below other bars, docking with a row share, floating
// frames kept on the work area, menu images and the pop-up menu query.
#include "UiKitSupport.h"

#include "framework/CMiniDockFrameWnd.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPFrameWnd.h"
#include "uikit/CFOPMenuTheme.h"
#include "uikit/CFOPMiniDockFrameWnd.h"

#include <gtest/gtest.h>

namespace {

class KitFrame : public ::testing::Test
{
protected:
    UiKitApp app;
    CFOPFrameWnd* frame = nullptr;
    CWnd pane;

    void SetUp() override { StartLibrary(); }
    void TearDown() override
    {
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        PumpMessages();
    }
    void Make(BOOL menuImages = FALSE)
    {
        frame = new CFOPFrameWnd;
        if (menuImages)
            frame->ShowMenuImage();
        ASSERT_TRUE(frame->Create(nullptr, "Kit", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
        ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
        frame->EnableDocking(CBRS_ALIGN_ANY, 0x5);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
    }
    void MakeBar(CFOPControlBar& bar, UINT id, DWORD ex, DWORD align = CBRS_TOP)
    {
        ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | WS_VISIBLE | align, ex, id));
        bar.EnableDocking(CBRS_ALIGN_ANY);
    }
    CFOPDockBar* Dock(UINT id) const
    {
        CControlBar* bar = frame->GetControlBar(id);
        return bar && bar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)) ? static_cast<CFOPDockBar*>(bar) : nullptr;
    }
};

TEST_F(KitFrame, CreationFailsWithoutTheLibraryAndTheApplicationRuns)
{
    gfxData.m_bFillBitmapsLoaded = FALSE;
    auto* failing = new CFOPFrameWnd;
    const BOOL made = failing->Create(nullptr, "Kit", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440));
    gfxData.m_bFillBitmapsLoaded = TRUE;
    EXPECT_FALSE(made);
    // The failed frame has deleted itself; the application goes on.
    Make();
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
}

TEST_F(KitFrame, EnableDockingMakesKitDockBars)
{
    Make();
    for (const auto& row : CFOPFrameWnd::dwValues1) {
        CFOPDockBar* dock = Dock(row[0]);
        ASSERT_NE(nullptr, dock) << row[0];
        EXPECT_EQ(row[1], dock->m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY));
        EXPECT_EQ(0x5u, dock->m_dwDockExStyle);
    }
    EXPECT_EQ(RUNTIME_CLASS(CFOPMiniDockFrameWnd), frame->m_pFloatingFrameClass);
}

TEST_F(KitFrame, BarsDockBesideAndBelowEachOther)
{
    Make();
    CFOPControlBar a, b, c;
    MakeBar(a, 0xE980, FOPBS_GRIPPER);
    MakeBar(b, 0xE981, FOPBS_GRIPPER);
    MakeBar(c, 0xE982, FOPBS_GRIPPER);
    a.m_szHorz = b.m_szHorz = c.m_szHorz = CSize(200, 40);
    frame->DockControlBar(&a);
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_EQ(top, a.m_pDockBar);
    frame->DockControlBarLeftOf(&b, &a);
    EXPECT_EQ(top, b.m_pDockBar);
    EXPECT_EQ(top->FindBar(&a) + 1, top->FindBar(&b)) << "in a's row, after it";
    // One pixel below a: the rectangle falls into a's row, before b.
    frame->DockControlBarBottomOf(&c, &a);
    EXPECT_EQ(top, c.m_pDockBar);
    EXPECT_EQ(top->FindBar(&a) + 1, top->FindBar(&c));
    EXPECT_EQ(top->FindBar(&c) + 1, top->FindBar(&b));
    // Along a vertical edge it is a bar below the other one.
    CFOPControlBar e, f;
    MakeBar(e, 0xE987, FOPBS_GRIPPER, CBRS_LEFT);
    MakeBar(f, 0xE988, FOPBS_GRIPPER, CBRS_LEFT);
    frame->DockControlBar(&e);
    CFOPDockBar* left = Dock(AFX_IDW_DOCKBAR_LEFT);
    ASSERT_EQ(left, e.m_pDockBar);
    frame->DockControlBarBottomOf(&f, &e);
    EXPECT_EQ(left, f.m_pDockBar);
    int row = -1, col = -1, h = 0;
    frame->RecalcLayout();
    ASSERT_TRUE(left->DoMethod23(&f, row, col, h));
    EXPECT_EQ(0, row);
    EXPECT_EQ(1, col) << "after e in its row";

    // No dock bar for the id: nothing happens.
    CFOPControlBar d;
    MakeBar(d, 0xE983, FOPBS_GRIPPER);
    frame->DockControlBar(&d, UINT(0xE9FE));
    EXPECT_EQ(nullptr, d.m_pDockBar);
}

TEST_F(KitFrame, DockWithAShareCommitsTheLength)
{
    Make();
    CFOPControlBar a;
    MakeBar(a, 0xE984, FOPBS_GRIPPER, CBRS_LEFT);
    frame->DockControlBarEx(&a, 0, 0.3, 150);
    EXPECT_EQ(Dock(AFX_IDW_DOCKBAR_LEFT), a.m_pDockBar);
    EXPECT_EQ(150, a.m_szVert.cx) << "committed across the vertical dock";
    EXPECT_NEAR(1.0, a.m_dRowRatio, 1e-9) << "alone in its row";
}

TEST_F(KitFrame, FloatingFramesStayOnTheWorkArea)
{
    Make();
    CFOPControlBar a, fixed;
    MakeBar(a, 0xE985, FOPBS_GRIPPER);
    MakeBar(fixed, 0xE986, FOPBS_FIXEDLENGTH);
    frame->DockControlBar(&a);
    frame->DockControlBar(&fixed);
    const CRect work = CFODrawHelper::GetMonitorWorkRect(CPoint(0, 0));

    frame->FloatControlBar(&a, CPoint(work.right + 500, work.top + 50));
    ASSERT_TRUE(a.IsFloating());
    CFrameWnd* mini = a.GetParentFrame();
    ASSERT_NE(nullptr, mini);
    EXPECT_TRUE(mini->IsKindOf(RUNTIME_CLASS(CFOPMiniDockFrameWnd)));
    CRect r;
    mini->GetWindowRect(&r);
    EXPECT_LE(r.left, work.right - 10);
    EXPECT_TRUE(mini->GetStyle() & WS_THICKFRAME);

    // Floating again moves the same frame.
    const HWND before = mini->m_hWnd;
    frame->FloatControlBar(&a, CPoint(work.left - 2000, work.top + 60));
    EXPECT_EQ(before, a.GetParentFrame()->m_hWnd);
    mini->GetWindowRect(&r);
    CRect bar;
    a.GetWindowRect(&bar);
    EXPECT_EQ(work.left + 10, r.left + bar.Width()) << "right edge 10 pixels inside";

    frame->FloatControlBar(&fixed, CPoint(work.left + 100, work.top + 100));
    ASSERT_TRUE(fixed.IsFloating());
    EXPECT_FALSE(fixed.GetParentFrame()->GetStyle() & WS_THICKFRAME);
}

TEST_F(KitFrame, MenuImagesAndThePopupQuery)
{
    Make();
    EXPECT_FALSE(frame->SetMenuImageRes(8));
    EXPECT_EQ(nullptr, frame->GetMenuTheme());
    EXPECT_EQ(0, frame->SendMessage(FOPGetMenuMessage(), 128, 0));
    frame->DestroyWindow();

    Make(TRUE);
    ASSERT_NE(nullptr, frame->GetMenuTheme());
    EXPECT_EQ(frame->m_hWnd, frame->GetMenuTheme()->GetHookedWnd());
    EXPECT_EQ(nullptr, frame->MenuFromResource(0));
    EXPECT_EQ(0, frame->SendMessage(FOPGetMenuMessage(), 0, 0));
}

TEST_F(KitFrame, NcActivateKeepsTheCaptionWhileAPopupOpens)
{
    Make();
    gfxData.m_bPopupActive = TRUE;
    const LRESULT kept = frame->SendMessage(WM_NCACTIVATE, FALSE, 0);
    gfxData.m_bPopupActive = FALSE;
    EXPECT_EQ(TRUE, kept);
}

} // namespace
