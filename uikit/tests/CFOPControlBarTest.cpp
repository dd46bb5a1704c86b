// The kit's docking control bar: per-state sizes, the start-up guard, the
// layout of child windows, content and inside rectangles, free bar ids,
// and the dock bar's row shares that the bar relies on.
#include "UiKitSupport.h"

#include "framework/CFrameWnd.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPDockContext.h"
#include "uikit/CFOPGripButton.h"

#include <gtest/gtest.h>

namespace {

TEST(CFOPGripButton, DefaultMeasuresSumToSeventeen)
{
    CFOPGripButton g;
    EXPECT_EQ(17, g.GetWidth());
    EXPECT_EQ(17, g.GetHeight());
    EXPECT_EQ(3, g.m_nGap);
    g.m_cxButtonInset = g.m_cyButtonInset = 2;
    g.m_cxButtonEnd = g.m_cyButtonEnd = 2;
    EXPECT_EQ(11, g.GetWidth());
    EXPECT_EQ(11, g.GetHeight());
}

TEST(CFOPControlBar, ConstructedState)
{
    CFOPControlBar bar;
    EXPECT_EQ("0 x 0", S(bar.m_szHorz));
    EXPECT_EQ(1.0, bar.m_dRowRatio);
    EXPECT_EQ(1.0, bar.m_dSavedRowRatio);
    EXPECT_EQ(0u, bar.GetExBarStyle());
    ASSERT_NE(nullptr, bar.GetBarState());
    EXPECT_EQ("(10, 10, 10, 10)", S(bar.GetBarState()->m_rcMargins));
    EXPECT_EQ(6, bar.GetBarState()->m_imlButtons.GetImageCount());
    EXPECT_EQ(RGB(255, 255, 255), bar.GetColor1());
}

TEST(CFOPControlBar, DynamicLayoutCommitsTheLengthOfItsState)
{
    struct Case {
        int length;
        DWORD mode;
        double ratio;
        const char* horz;
        const char* vert;
        const char* flt;
        const char* result;
        UINT mru;
    } cases[] = {
        // A stretched row share of a horizontal dock bar.
        {1000, LM_STRETCH | LM_HORZDOCK | LM_HORZ | LM_COMMIT, 0.25, "250 x 20", "30 x 40", "50 x 60", "250 x 20", 7},
        {90, LM_HORZDOCK | LM_HORZ | LM_COMMIT | LM_LENGTHY, 1.0, "10 x 90", "30 x 40", "50 x 60", "10 x 90", 7},
        {999, LM_STRETCH | LM_VERTDOCK | LM_COMMIT | LM_LENGTHY, 0.5, "10 x 20", "30 x 499", "50 x 60", "30 x 503", 7},
        // A query: nothing is stored; a vertical dock adds 4 to cy.
        {-1, LM_VERTDOCK, 1.0, "10 x 20", "30 x 40", "50 x 60", "30 x 44", 7},
        {-1, LM_HORZ | LM_MRUWIDTH, 1.0, "10 x 20", "30 x 40", "50 x 60", "50 x 60", 7},
        // Floating: the width is also the remembered floating width.
        {120, LM_HORZ | LM_COMMIT, 1.0, "10 x 20", "30 x 40", "120 x 60", "120 x 60", 120},
        {80, LM_COMMIT | LM_LENGTHY, 1.0, "10 x 20", "30 x 40", "50 x 80", "50 x 80", 7},
    };
    for (const Case& c : cases) {
        CFOPControlBar bar;
        bar.m_szHorz = CSize(10, 20);
        bar.m_szVert = CSize(30, 40);
        bar.m_szFloat = CSize(50, 60);
        bar.m_nMRUWidth = 7;
        bar.m_dRowRatio = c.ratio;
        const CSize result = bar.CalcDynamicLayout(c.length, c.mode);
        SCOPED_TRACE(testing::Message() << "length " << c.length << " mode 0x" << std::hex << c.mode);
        EXPECT_EQ(c.horz, S(bar.m_szHorz));
        EXPECT_EQ(c.vert, S(bar.m_szVert));
        EXPECT_EQ(c.flt, S(bar.m_szFloat));
        EXPECT_EQ(c.result, S(result));
        EXPECT_EQ(c.mru, bar.m_nMRUWidth);
    }
}

class ControlBarWindows : public KitFrameTest
{
};

class ProbeBar : public CFOPControlBar
{
public:
    using CFOPControlBar::DoMethod1;
};

TEST_F(ControlBarWindows, CreateSetsStylesAndSizes)
{
    CFOPControlBar bar;
    ASSERT_TRUE(bar.Create(frame, "Pane", WS_CHILD | WS_VISIBLE | CBRS_TOP | 0x08000000, FOPBS_GRIPPER, 0xE900));
    EXPECT_EQ(DWORD(CBRS_TOP), bar.m_dwStyle) << "window styles are not bar styles";
    EXPECT_EQ(DWORD(FOPBS_GRIPPER), bar.GetExBarStyle());
    for (const CSize& s : {bar.m_szHorz, bar.m_szVert, bar.m_szFloat})
        EXPECT_EQ("302 x 182", S(s));
    char cls[64] = {};
    ::GetClassNameA(bar.m_hWnd, cls, sizeof cls);
    EXPECT_STREQ("AfxControlBar42", cls);
    EXPECT_EQ(0xE900, bar.GetDlgCtrlID());
    CString text;
    bar.GetWindowText(text);
    EXPECT_STREQ("Pane", text);

    bar.EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_NE(nullptr, dynamic_cast<CFOPDockContext*>(bar.m_pDockContext));
    EXPECT_EQ(DWORD(CBRS_ALIGN_ANY), bar.m_dwDockStyle);
}

TEST_F(ControlBarWindows, CreationFailsCleanlyBeforeTheLibraryIsStarted)
{
    gfxData.m_bFillBitmapsLoaded = FALSE;
    CFOPControlBar bar;
    const BOOL made = bar.Create(frame, "Pane", WS_CHILD | WS_VISIBLE | CBRS_TOP, FOPBS_GRIPPER, 0xE901);
    gfxData.m_bFillBitmapsLoaded = TRUE;
    EXPECT_FALSE(made);
    EXPECT_EQ(nullptr, bar.m_hWnd);
    EXPECT_EQ(0u, bar.GetExBarStyle());
    EXPECT_EQ("0 x 0", S(bar.m_szHorz));
    EXPECT_EQ(nullptr, frame->GetDlgItem(0xE901));
    EXPECT_TRUE(::IsWindow(frame->m_hWnd)) << "the frame and the application keep running";
    CString text;
    ASSERT_TRUE(text.LoadString(29405));
    EXPECT_EQ(-1, text.Find("cann't"));
}

TEST_F(ControlBarWindows, CreationFailsWithoutAParent)
{
    CFOPControlBar bar;
    EXPECT_FALSE(bar.Create(nullptr, "Pane", WS_CHILD | CBRS_TOP, 0, 0xE902));
    EXPECT_EQ(nullptr, bar.m_hWnd);
}

// Child windows after a size change, by extended style and dock state.
TEST_F(ControlBarWindows, ChildLayoutFollowsTheExtendedStyle)
{
    struct Case {
        const char* name;
        DWORD align;
        DWORD ex;
        BOOL floating;
        CSize client;
        const char* child;
    } cases[] = {
        {"strip at the left", CBRS_ALIGN_TOP, FOPBS_GRIPPER | FOPBS_FILLCHILD, FALSE, {200, 40}, "(17, 3, 197, 37)"},
        {"strip given back while floating", CBRS_ALIGN_TOP, FOPBS_GRIPPER | FOPBS_FILLCHILD, TRUE, {200, 40},
         "(0, 0, 200, 40)"},
        {"strip at the top", CBRS_ALIGN_LEFT, FOPBS_GRIPPER | FOPBS_FILLCHILD, FALSE, {60, 200}, "(3, 17, 57, 197)"},
        {"narrow vertical bar", CBRS_ALIGN_LEFT, FOPBS_GRIPPER | FOPBS_FILLCHILD, FALSE, {5, 100}, "(3, 17, 3, 97)"},
        {"margins", CBRS_ALIGN_TOP, FOPBS_MARGINS | FOPBS_FILLCHILD, FALSE, {200, 80}, "(10, 10, 190, 70)"},
        {"margins larger than the bar", CBRS_ALIGN_TOP, FOPBS_MARGINS | FOPBS_FILLCHILD, FALSE, {15, 80},
         "(10, 10, 10, 70)"},
        {"plain", CBRS_ALIGN_TOP, FOPBS_FILLCHILD, FALSE, {120, 30}, "(0, 0, 120, 30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFOPControlBar bar;
        ASSERT_TRUE(bar.Create(nullptr, "Pane", 0xE910, WS_CHILD | c.align, c.ex, CRect(0, 0, 10, 10), frame));
        CWnd child;
        ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(1, 1, 2, 2), &bar, 1));
        if (c.floating)
            bar.m_dwStyle |= CBRS_FLOATING;
        bar.SetWindowPos(nullptr, 0, 0, c.client.cx, c.client.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        CRect r;
        child.GetWindowRect(&r);
        bar.ScreenToClient(&r);
        EXPECT_EQ(c.child, S(r));
    }
}

TEST_F(ControlBarWindows, RecordedChildrenScaleWithTheBar)
{
    ProbeBar bar;
    ASSERT_TRUE(bar.Create(nullptr, "Pane", 0xE911, WS_CHILD, 0, CRect(0, 0, 200, 100), frame));
    CWnd first, second;
    ASSERT_TRUE(first.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(20, 10, 100, 50), &bar, 1));
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(100, 50, 199, 99), &bar, 2));
    bar.m_dwExBarStyle = FOPBS_SCALECHILDREN;
    // The parent-first form records nothing useful: its rectangle is empty.
    {
        CFOPControlBar empty;
        ASSERT_TRUE(empty.Create(frame, "Empty", WS_CHILD | CBRS_TOP, FOPBS_SCALECHILDREN, 0xE912));
        CWnd kid;
        ASSERT_TRUE(kid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 25, 25), &empty, 1));
        empty.SetWindowPos(nullptr, 0, 0, 300, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        CRect r;
        kid.GetWindowRect(&r);
        empty.ScreenToClient(&r);
        EXPECT_EQ("(5, 5, 25, 25)", S(r)) << "no child moves against an empty reference";
    }
    // Recording once the children exist, as a bar that makes them later does.
    bar.DoMethod1();
    ASSERT_NE(nullptr, bar.GetBarState()->m_pChildLayout);
    EXPECT_EQ(3, bar.GetBarState()->m_pChildLayout->GetSize());

    struct Step {
        CSize client;
        const char* first;
        const char* second;
    } steps[] = {
        {{400, 200}, "(40, 20, 200, 100)", "(200, 100, 398, 198)"},
        {{100, 50}, "(10, 5, 50, 25)", "(50, 25, 99, 49)"},
        {{3, 3}, "(0, 0, 1, 1)", "(1, 1, 2, 2)"},
    };
    for (const Step& s : steps) {
        bar.SetWindowPos(nullptr, 0, 0, s.client.cx, s.client.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        CRect r1, r2;
        first.GetWindowRect(&r1);
        second.GetWindowRect(&r2);
        bar.ScreenToClient(&r1);
        bar.ScreenToClient(&r2);
        EXPECT_EQ(s.first, S(r1)) << S(s.client);
        EXPECT_EQ(s.second, S(r2)) << S(s.client);
    }
}

TEST_F(ControlBarWindows, ContentAndInsideRectangles)
{
    struct Case {
        const char* name;
        DWORD style;
        DWORD ex;
        int xp;
        const char* full;
        const char* insideHorz;
        const char* insideVert;
    } cases[] = {
        {"strip at the left", CBRS_TOP | CBRS_BORDER_ANY, FOPBS_FLATBORDER | FOPBS_GRIPPER, 0, "(19, 3, 197, 97)",
         "(18, 3, 193, 97)", "(3, 18, 97, 193)"},
        {"strip at the left, gradient look", CBRS_TOP, FOPBS_GRIPPER, 1, "(22, 3, 197, 97)", "(0, 0, 200, 100)",
         "(0, 0, 200, 100)"},
        {"strip at the top", CBRS_LEFT, FOPBS_FLATBORDER | FOPBS_CLOSEBOX, 0, "(3, 19, 197, 97)", "(17, 2, 193, 98)",
         "(2, 17, 97, 194)"},
        {"floating", CBRS_TOP | CBRS_FLOATING, FOPBS_FLATBORDER | FOPBS_GRIPPER, 0, "(0, 0, 200, 100)",
         "(6, 2, 194, 97)", "(2, 6, 98, 193)"},
        {"margins", CBRS_TOP, FOPBS_MARGINS, 0, "(10, 10, 190, 90)", "(6, 2, 194, 98)", "(2, 6, 98, 194)"},
    };
    const int xp = gfxData.m_bXPStyle, grad = gfxData.m_bGradientBar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfxData.m_bXPStyle = gfxData.m_bGradientBar = c.xp;
        CFOPControlBar bar;
        ASSERT_TRUE(bar.Create(nullptr, "Pane", 0xE913, WS_CHILD, c.ex, CRect(0, 0, 200, 100), frame));
        bar.m_dwStyle = c.style;
        bar.m_cxLeftBorder = bar.m_cxRightBorder = 6;
        bar.m_cyTopBorder = bar.m_cyBottomBorder = 2;
        CRect full;
        bar.GetFullRect(full);
        EXPECT_EQ(c.full, S(full));
        if (c.ex & FOPBS_FLATBORDER) {
            CRect h(0, 0, 200, 100), v(0, 0, 100, 200);
            bar.CalcInsideRect(h, TRUE, FALSE);
            bar.CalcInsideRect(v, FALSE, TRUE);
            EXPECT_EQ(c.insideHorz, S(h));
            EXPECT_EQ(c.insideVert, S(v));
        }
    }
    gfxData.m_bXPStyle = xp;
    gfxData.m_bGradientBar = grad;
}

TEST_F(ControlBarWindows, FreeBarIdSkipsTheIdsInUse)
{
    CFOPControlBar bars[3];
    const UINT ids[] = {100, 101, 103};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(bars[i].Create(frame, "", WS_CHILD | CBRS_TOP, 0, ids[i]));
    EXPECT_EQ(102u, CFOPControlBar::MethodTempx1(frame, 100));
    EXPECT_EQ(104u, CFOPControlBar::MethodTempx1(frame, 103));
    EXPECT_EQ(99u, CFOPControlBar::MethodTempx1(frame, 99));
    EXPECT_EQ(0u, CFOPControlBar::MethodTempx1(nullptr, 100));
}

TEST_F(ControlBarWindows, DestroyedBarLeavesTheRepaintListAndDelaysTheLayout)
{
    auto* bar = new CFOPControlBar;
    MakeBar(*bar, 0xE920, "Pane", FOPBS_GRIPPER);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    ASSERT_EQ(dock, bar->m_pDockBar);
    dock->DoMethod19(bar);
    dock->DoMethod19(bar);
    frame->m_nIdleFlags = 0;
    bar->DestroyWindow();
    EXPECT_EQ(0, dock->m_arrRepaint.GetSize());
    EXPECT_TRUE(frame->m_nIdleFlags & CFrameWnd::idleLayout);
    delete bar;
    EXPECT_EQ(-1, dock->FindBar(bar));
}

// Shares of one dock row: bars already there, and a bar docked as new.
TEST_F(ControlBarWindows, RowSharesNormaliseToOne)
{
    CFOPControlBar a, b, c;
    MakeBar(a, 0xE930, "A", FOPBS_GRIPPER);
    MakeBar(b, 0xE931, "B", FOPBS_GRIPPER);
    MakeBar(c, 0xE932, "C", FOPBS_GRIPPER | FOPBS_FIXEDLENGTH);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    // One row of the three bars.
    dock->m_arrBars.RemoveAll();
    for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&a), static_cast<void*>(&b),
                    static_cast<void*>(&c), static_cast<void*>(nullptr)})
        dock->m_arrBars.Add(e);
    CRect client;
    dock->GetClientRect(&client);
    ASSERT_GT(client.Width(), 18);
    const double minRatio = 18.0 / client.Width();

    struct Case {
        double a, b, c;
        CControlBar* added;
        double ea, eb, ec;
    } cases[] = {
        {1.0, 1.0, 2.0, nullptr, 0.25, 0.25, 0.5},
        {0.5, 0.5, 0.0, nullptr, 0.5, 0.5, minRatio},
        // A new bar enters with a small share; the others keep their ratio.
        {0.5, 0.5, 0.0, &c, 0.5 * (1 - minRatio), 0.5 * (1 - minRatio), minRatio},
    };
    for (const Case& k : cases) {
        a.m_dRowRatio = k.a;
        b.m_dRowRatio = k.b;
        c.m_dRowRatio = k.c;
        int stretched = -1, fixed = -1;
        dock->DoMethod7(1, k.added, stretched, fixed);
        EXPECT_EQ(2, stretched);
        EXPECT_EQ(1, fixed);
        EXPECT_NEAR(k.ea, a.m_dRowRatio, 1e-3);
        EXPECT_NEAR(k.eb, b.m_dRowRatio, 1e-3);
        EXPECT_NEAR(k.ec, c.m_dRowRatio, 1e-3);
    }
    // A dock shorter than 18 pixels gives every bar the whole row.
    dock->SetWindowPos(nullptr, 0, 0, 10, 30, SWP_NOZORDER | SWP_NOMOVE);
    int s = 0, f = 0;
    dock->DoMethod7(1, nullptr, s, f);
    EXPECT_EQ(1.0, dock->m_dMinRatio);
    EXPECT_EQ(1.0, a.m_dRowRatio);
}

TEST_F(ControlBarWindows, RowQueriesAndMaximise)
{
    CFOPControlBar a, b, c;
    MakeBar(a, 0xE940, "A", FOPBS_GRIPPER);
    MakeBar(b, 0xE941, "B", FOPBS_GRIPPER);
    MakeBar(c, 0xE942, "C", FOPBS_GRIPPER);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    dock->m_arrBars.RemoveAll();
    // Rows: [A, place holder, B] and [C].
    for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&a), reinterpret_cast<void*>(UINT_PTR(0xE9FF)),
                    static_cast<void*>(&b), static_cast<void*>(nullptr), static_cast<void*>(&c),
                    static_cast<void*>(nullptr)})
        dock->m_arrBars.Add(e);

    CPtrList list;
    EXPECT_FALSE(dock->DoMethod22(list, nullptr));
    ASSERT_TRUE(dock->DoMethod22(list, &b));
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(&a, list.GetHead());
    EXPECT_EQ(&b, list.GetTail()) << "the bar itself comes after the ones before it";

    EXPECT_FALSE(dock->DoMethod24(nullptr));
    EXPECT_FALSE(dock->DoMethod24(&a));
    EXPECT_TRUE(dock->DoMethod24(&c));
    frame->ShowControlBar(&b, FALSE, FALSE);
    EXPECT_TRUE(dock->DoMethod24(&a)) << "the only visible bar of its row";
    frame->ShowControlBar(&b, TRUE, FALSE);

    a.m_dRowRatio = b.m_dRowRatio = 0.5;
    EXPECT_FALSE(dock->DoMethod25(&a));
    dock->m_arrRepaint.RemoveAll();
    dock->DoMethod21(&a, 1);
    EXPECT_TRUE(dock->DoMethod25(&a));
    EXPECT_FALSE(dock->DoMethod25(&b));
    EXPECT_NEAR(dock->m_dMinRatio, b.m_dRowRatio, 1e-9);
    EXPECT_GT(dock->m_arrRepaint.GetSize(), 0);
    dock->DoMethod21(&a, 2);
    EXPECT_NEAR(0.5, a.m_dRowRatio, 1e-9);
    EXPECT_NEAR(0.5, b.m_dRowRatio, 1e-9);
    EXPECT_FALSE(dock->DoMethod25(&a));
    dock->DoMethod21(nullptr, 1);
}

} // namespace
