// The kit dock bar's row layout: stretched rows shared by proportion with
// splitters and edges, fixed rows laid out without lines, the thickness it
// reserves in the frame, the repaint list, its borders, and the bar list
// menu.
#include "UiKitSupport.h"

#include "framework/CMenu.h"
#include "framework/CStatusBar.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPClientBorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A bar of its own size, as a toolbar measures itself.
class FixedBar : public CFOPControlBar
{
public:
    CSize size{100, 30};
    CSize CalcDynamicLayout(int, DWORD dwMode) override
    {
        return (dwMode & LM_HORZ) ? size : CSize(size.cy, size.cx);
    }
};

class DockLayout : public KitFrameTest
{
protected:
    // Puts bars into the dock bar as the given rows (nullptr ends a row).
    static void SetRows(CFOPDockBar* dock, std::initializer_list<void*> entries)
    {
        dock->m_arrBars.RemoveAll();
        dock->m_arrBars.Add(nullptr);
        for (void* e : entries)
            dock->m_arrBars.Add(e);
    }
    // Lays the dock bar out as the frame would, for a frame of this size.
    static CSize Layout(CFOPDockBar* dock, CSize frameSize, BOOL bHorz = TRUE)
    {
        dock->m_bLayoutQuery = FALSE;
        dock->m_rectLayout = CRect(CPoint(0, 0), frameSize);
        const CSize size = dock->CalcFixedLayout(TRUE, bHorz);
        dock->m_rectLayout = CRect(0, 0, 0, 0);
        return size;
    }
    static std::string InDock(CFOPDockBar* dock, CWnd& bar)
    {
        CRect r;
        bar.GetWindowRect(&r);
        dock->ScreenToClient(&r);
        return S(r);
    }
    static std::vector<std::string> Lines(CFOPDockBar* dock)
    {
        std::vector<std::string> out;
        for (int i = 0; i < dock->m_arrEdges.GetSize(); ++i) {
            auto* e = static_cast<CFOPClientEdge*>(dock->m_arrEdges[i]);
            out.push_back("edge " + std::to_string(e->m_pData->m_nLayout) + " " + S(e->m_pData->m_rect));
        }
        for (int i = 0; i < dock->m_arrBorders.GetSize(); ++i) {
            auto* b = static_cast<CFOPClientBorder*>(dock->m_arrBorders[i]);
            out.push_back("split " + std::to_string(b->m_pData->m_nRowState) + std::to_string(b->m_pData->m_nLayout)
                          + " " + S(b->m_pData->m_rect) + " @" + std::to_string(b->m_pData->m_nPos));
        }
        return out;
    }
};

TEST_F(DockLayout, EmptyDockBarsTakeNoRoom)
{
    struct Case {
        UINT id;
        BOOL horz;
    } cases[] = {{AFX_IDW_DOCKBAR_TOP, TRUE},
                 {AFX_IDW_DOCKBAR_BOTTOM, TRUE},
                 {AFX_IDW_DOCKBAR_LEFT, FALSE},
                 {AFX_IDW_DOCKBAR_RIGHT, FALSE}};
    CFOPControlBar hidden;
    MakeBar(hidden, 0xE960, "Hidden", FOPBS_GRIPPER);
    frame->ShowControlBar(&hidden, FALSE, FALSE);
    for (const Case& c : cases) {
        CFOPDockBar* dock = Dock(c.id);
        ASSERT_NE(nullptr, dock);
        if (c.id == AFX_IDW_DOCKBAR_TOP)
            SetRows(dock, {&hidden, nullptr});
        const CSize size = Layout(dock, CSize(600, 400), c.horz);
        EXPECT_EQ(0, c.horz ? size.cy : size.cx) << c.id;
        EXPECT_EQ(0, dock->m_arrBorders.GetSize());
    }
}

TEST_F(DockLayout, TwoPanesShareATopRow)
{
    CFOPControlBar a, b;
    MakeBar(a, 0xE961, "A", FOPBS_GRIPPER);
    MakeBar(b, 0xE962, "B", FOPBS_GRIPPER);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    SetRows(dock, {&a, &b, nullptr});
    a.m_dRowRatio = b.m_dRowRatio = 0.5;
    a.m_szHorz = b.m_szHorz = CSize(200, 50);

    const CSize size = Layout(dock, CSize(600, 400));
    // 0.5 x (600 - 12 + 6); the last pane takes the rest of the row.
    EXPECT_EQ("297 x 50", S(a.m_szHorz));
    EXPECT_EQ("296 x 50", S(b.m_szHorz));
    EXPECT_EQ("(1, 0, 298, 50)", InDock(dock, a));
    EXPECT_EQ("(304, 0, 600, 50)", InDock(dock, b));
    const std::vector<std::string> lines = Lines(dock);
    const std::vector<std::string> expected = {"edge 0 (0, -2, 600, 0)", "split 11 (298, 0, 304, 50) @1",
                                               "split 00 (0, 50, 600, 56) @1"};
    EXPECT_EQ(expected, lines);
    EXPECT_EQ(56, size.cy);
    EXPECT_FALSE(a.GetExBarStyle() & FOPBS_FIXEDROW);

    // A second layout reuses the lines; a query registers none anew.
    const void* split = dock->m_arrBorders[0];
    Layout(dock, CSize(600, 400));
    EXPECT_EQ(split, dock->m_arrBorders[0]);
    EXPECT_EQ(expected, Lines(dock));
}

TEST_F(DockLayout, FixedLengthBarsKeepThePlatformRowLayout)
{
    FixedBar a, b;
    MakeBar(a, 0xE963, "A", FOPBS_FIXEDLENGTH);
    MakeBar(b, 0xE964, "B", FOPBS_FIXEDLENGTH);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    SetRows(dock, {&a, &b, nullptr});
    a.size = CSize(100, 30);
    b.size = CSize(80, 30);
    a.SetWindowPos(nullptr, -10, -10, 1, 1, SWP_NOZORDER);
    b.SetWindowPos(nullptr, -10, -10, 1, 1, SWP_NOZORDER);
    const CSize size = Layout(dock, CSize(600, 400));
    EXPECT_EQ("(-2, -2, 98, 28)", InDock(dock, a));
    EXPECT_EQ("(96, -2, 176, 28)", InDock(dock, b));
    EXPECT_TRUE(Lines(dock).empty());
    EXPECT_TRUE(a.GetExBarStyle() & FOPBS_FIXEDROW);
    EXPECT_EQ(28, size.cy);

    // A bar that would pass the right edge is pulled back.
    b.size = CSize(560, 30);
    Layout(dock, CSize(600, 400));
    EXPECT_EQ("(96, -2, 656, 28)", InDock(dock, b)) << "never before the running position";
    // A bar further right keeps its place, then is pulled back.
    a.size = CSize(20, 30);
    a.SetWindowPos(nullptr, -2, -2, 20, 30, SWP_NOZORDER);
    b.SetWindowPos(nullptr, 100, -2, 560, 30, SWP_NOZORDER);
    Layout(dock, CSize(600, 400));
    EXPECT_EQ("(42, -2, 602, 28)", InDock(dock, b));
    b.size = CSize(80, 30);
    b.SetWindowPos(nullptr, 300, -2, 80, 30, SWP_NOZORDER);
    Layout(dock, CSize(600, 400));
    EXPECT_EQ("(300, -2, 380, 28)", InDock(dock, b));
}

TEST_F(DockLayout, FrameLeavesTheViewBelowTheDockBar)
{
    CFOPControlBar a;
    MakeBar(a, 0xE965, "A", FOPBS_GRIPPER);
    a.m_szHorz = CSize(200, 60);
    frame->RecalcLayout();
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    CRect dockRect, paneRect, client;
    dock->GetWindowRect(&dockRect);
    pane.GetWindowRect(&paneRect);
    frame->ScreenToClient(&dockRect);
    frame->ScreenToClient(&paneRect);
    frame->GetClientRect(&client);
    // Edge (2), the bar (60) and the row splitter (6).
    EXPECT_EQ(66, dockRect.Height());
    EXPECT_EQ(client.Width(), dockRect.Width());
    EXPECT_EQ(dockRect.bottom, paneRect.top);
    EXPECT_EQ("(1, 0, " + std::to_string(client.Width()) + ", 60)", InDock(dock, a));
    EXPECT_EQ(CFOPControlBar::m_bValue1, 1) << "restored after the layout";
}

TEST_F(DockLayout, RepaintListFollowsTheDockSide)
{
    CFOPControlBar a, b, c;
    MakeBar(a, 0xE966, "A", FOPBS_GRIPPER, CBRS_BOTTOM);
    MakeBar(b, 0xE967, "B", FOPBS_GRIPPER, CBRS_BOTTOM);
    MakeBar(c, 0xE968, "C", FOPBS_GRIPPER, CBRS_BOTTOM);
    struct Case {
        UINT id;
        int pos;
        std::vector<CControlBar*> listed;
    } cases[] = {
        {AFX_IDW_DOCKBAR_TOP, 2, {&b, &c}},
        {AFX_IDW_DOCKBAR_TOP, 1, {&a, &b, &c}},
        {AFX_IDW_DOCKBAR_BOTTOM, 2, {&a}},
        {AFX_IDW_DOCKBAR_BOTTOM, 4, {&a, &b}},
    };
    for (const Case& k : cases) {
        CFOPDockBar* dock = Dock(k.id);
        SetRows(dock, {&a, nullptr, &b, nullptr, &c, nullptr});
        // Indexes: 1 a, 3 b, 5 c.
        dock->m_arrRepaint.RemoveAll();
        dock->DoMethod17(k.pos == 2 ? 3 : k.pos == 4 ? 5 : 1);
        std::vector<CControlBar*> listed;
        for (int i = 0; i < dock->m_arrRepaint.GetSize(); ++i)
            listed.push_back(static_cast<CControlBar*>(dock->m_arrRepaint[i]));
        EXPECT_EQ(k.listed, listed) << k.id << " " << k.pos;
        dock->m_arrRepaint.RemoveAll();
    }
}

TEST_F(DockLayout, BordersAndLinesPaint)
{
    const int xp = gfxData.m_bXPStyle;
    gfxData.m_bXPStyle = FALSE;
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    const DWORD style = dock->m_dwStyle;
    dock->m_dwStyle = CBRS_ALIGN_TOP | CBRS_BORDER_ANY | CBRS_BORDER_3D;
    DibCanvas canvas(20, 10, RGB(1, 2, 3));
    CRect rect(0, 0, 20, 10);
    dock->DoMethod20(canvas.DC(), rect);
    dock->m_dwStyle = style;
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(5, 0));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(5, 1));
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(0, 5));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(1, 5));
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(18, 5));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(19, 5));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(10, 5));
    EXPECT_EQ(S(CRect(2, 2, 18, 8)), S(rect));

    DibCanvas lines(20, 20, RGB(1, 2, 3));
    CFOPClientEdge edge(foLayoutHorz, CRect(0, 2, 20, 4));
    edge.Draw(lines.DC());
    EXPECT_EQ(gfxData.m_clrBtnShadow, lines.Pixel(7, 2));
    EXPECT_EQ(gfxData.m_clrBtnHilite, lines.Pixel(7, 3));
    CFOPClientBorder split(foBarSplitter, foLayoutVert, CRect(10, 5, 16, 20));
    split.Draw(lines.DC());
    EXPECT_EQ(gfxData.m_clrBtnHilite, lines.Pixel(10, 10));
    EXPECT_EQ(gfxData.m_clrThemeHot, lines.Pixel(12, 10));
    EXPECT_EQ(gfxData.m_clrBtnShadow, lines.Pixel(14, 10));
    EXPECT_EQ(gfxData.m_clrWindowFrame, lines.Pixel(15, 10));
    gfxData.m_bXPStyle = TRUE;
    DibCanvas dots(20, 20, RGB(1, 2, 3));
    split.Draw(dots.DC());
    // The shadow square overlaps the highlight square's top-left pixel.
    EXPECT_EQ(gfxData.m_clrBtnHilite, dots.Pixel(12, 7));
    EXPECT_EQ(gfxData.m_clrBtnShadow, dots.Pixel(10, 5));
    EXPECT_EQ(gfxData.m_clrBtnShadow, dots.Pixel(11, 6));
    EXPECT_EQ(gfxData.m_clrBtnHilite, dots.Pixel(12, 11));
    EXPECT_EQ(RGB(1, 2, 3), dots.Pixel(14, 10));
    gfxData.m_bXPStyle = xp;
}

class MenuProbe : public CFOPDockBar
{
public:
    using CFOPDockBar::BuildBarMenu;
};

TEST_F(DockLayout, BarListMenuListsTheMainFrameBars)
{
    app.m_pMainWnd = frame;
    CFOPControlBar a, b;
    MakeBar(a, 0xE969, "Layers", FOPBS_GRIPPER);
    MakeBar(b, 0xE96A, "", FOPBS_GRIPPER);
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame));
    frame->ShowControlBar(&b, FALSE, FALSE);
    MenuProbe probe;
    ASSERT_TRUE(probe.Create(frame, WS_CHILD | CBRS_ALIGN_TOP, 0, 0xE8F0));

    CMenu menu;
    probe.BuildBarMenu(menu);
    std::vector<std::string> items;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
        char text[64] = {};
        ::GetMenuStringA(menu.m_hMenu, i, text, sizeof text, MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu.m_hMenu, i, MF_BYPOSITION);
        items.push_back(std::string(text) + ((state & MF_CHECKED) ? " +" : " -"));
    }
    // No toolbars: the separator would be last and goes.
    const std::vector<std::string> expected = {"Layers +", "Anonymity -", "Status Bar +"};
    EXPECT_EQ(expected, items);

    // The command of an item toggles its bar once; the map is then empty.
    const UINT second = menu.GetMenuItemID(1);
    probe.OnCtrlRightMenuAction(second);
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_TRUE(probe.m_mapMenuBars.IsEmpty());
    probe.OnCtrlRightMenuAction(second);
    EXPECT_TRUE(b.IsWindowVisible()) << "unknown ids are ignored";
    menu.DestroyMenu();
    app.m_pMainWnd = nullptr;
}

TEST_F(DockLayout, MenuImagesNeedATheme)
{
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock->m_pMenuTheme);
    EXPECT_FALSE(dock->SetMenuImageRes(0x7ABC)) << "no such toolbar resource";
    dock->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, dock->m_pMenuTheme);
    EXPECT_TRUE(::IsWindow(dock->m_hWnd));
    EXPECT_FALSE(dock->SetMenuImageRes(8));
    EXPECT_NE(nullptr, gfxData.m_hcurDockHorz);
    EXPECT_NE(nullptr, gfxData.m_hcurDockVert);
}

TEST(CFOPDockBarCreate, NeedsAParent)
{
    StartLibrary();
    CFOPDockBar dock;
    EXPECT_FALSE(dock.Create(nullptr, WS_CHILD | CBRS_ALIGN_TOP, 0, 0xE81B));
    EXPECT_EQ(nullptr, dock.m_hWnd);
}

} // namespace
