// Control bars on a frame: docking on the edges and floating, by calls and
// by a drag through the dock context; the dock bar's rows after each step;
// the layout the bars leave to the view; delayed showing; the status bar's
// panes; and a dialog bar whose controls follow the frame's handlers.
#include "DocViewSupport.h"

#include "framework/CDC.h"
#include "framework/CDialogBar.h"
#include "framework/CDockBar.h"
#include "framework/CDockContext.h"
#include "framework/CMiniDockFrameWnd.h"
#include "framework/CStatusBar.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>


namespace {

// Rectangles, sizes and points as text, for readable failures.
std::string S(const RECT& r)
{
    char t[64];
    std::snprintf(t, sizeof t, "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return t;
}
std::string S(const SIZE& z)
{
    char t[48];
    std::snprintf(t, sizeof t, "%ld x %ld", z.cx, z.cy);
    return t;
}
std::string S(const POINT& p)
{
    char t[48];
    std::snprintf(t, sizeof t, "(%ld, %ld)", p.x, p.y);
    return t;
}

// A dock bar's border line on the side facing the view.
constexpr int kEdge = 2;

// A bar of a fixed size: cx along its edge, cy across it.
class TestBar : public CControlBar
{
public:
    CSize size{100, 24};
    int updates = 0;

    BOOL Make(CFrameWnd* frame, UINT id, CSize sz, LPCSTR title, DWORD style = CBRS_TOP)
    {
        size = sz;
        m_dwStyle = style;
        return Create(nullptr, title, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, id);
    }
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? size : CSize(size.cy, size.cx); }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override { ++updates; }
};

constexpr UINT kIdA = 0xE810, kIdB = 0xE811, kIdC = 0xE812;

class Bars : public ::testing::Test
{
protected:
    TestApp app;
    CFrameWnd* frame = nullptr;
    CWnd pane;
    TestBar a, b, c;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
        ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
        frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(a.Make(frame, kIdA, CSize(100, 24), "A"));
        ASSERT_TRUE(b.Make(frame, kIdB, CSize(120, 24), "B"));
        ASSERT_TRUE(c.Make(frame, kIdC, CSize(80, 30), "C"));
        for (TestBar* bar : {&a, &b, &c})
            bar->EnableDocking(CBRS_ALIGN_ANY);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
    }

    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        PumpMessages();
    }

    CDockBar* Dock(UINT id) const { return static_cast<CDockBar*>(frame->GetControlBar(id)); }

    // The row array as text: "|" a row end (and the leading NULL), "#id"
    // a place holder, else the bar's name.
    std::string Rows(const CDockBar* dock) const
    {
        std::map<const void*, std::string> names = {{&a, "A"}, {&b, "B"}, {&c, "C"}};
        std::string out;
        for (int i = 0; i < dock->m_arrBars.GetSize(); ++i) {
            const void* e = dock->m_arrBars[i];
            if (!out.empty())
                out += ' ';
            if (!e) {
                out += '|';
            } else if (CDockBar::IsPlaceHolder(e)) {
                char id[16];
                std::snprintf(id, sizeof id, "#%X", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(e)));
                out += id;
            } else {
                auto it = names.find(e);
                out += it == names.end() ? "?" : it->second;
            }
        }
        return out;
    }

    // A window's rectangle in its parent's client coordinates.
    static CRect InParent(const CWnd& wnd)
    {
        CRect r;
        wnd.GetWindowRect(&r);
        ::MapWindowPoints(nullptr, ::GetParent(wnd.m_hWnd), reinterpret_cast<LPPOINT>(&r), 2);
        return r;
    }

    // Docks B on A's row, just right of A.
    void DockAB()
    {
        frame->DockControlBar(&a);
        frame->RecalcLayout();
        CRect r;
        a.GetWindowRect(&r);
        CRect beside(r.right, r.top, r.right + 120, r.bottom);
        frame->DockControlBar(&b, AFX_IDW_DOCKBAR_TOP, &beside);
        frame->RecalcLayout();
    }

    // Runs a drag of bar from its client point `from` through `path` (the
    // bar's client coordinates), ending with a release unless `cancelKey`.
    static void Drag(CControlBar& bar, CPoint from, const std::vector<CPoint>& path, UINT cancelKey = 0,
                     UINT heldKey = 0)
    {
        if (heldKey)
            bar.PostMessage(WM_KEYDOWN, heldKey, 0);
        for (const CPoint& p : path)
            bar.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        if (cancelKey)
            bar.PostMessage(WM_KEYDOWN, cancelKey, 0);
        else
            bar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(path.back().x, path.back().y));
        CPoint start = from;
        bar.ClientToScreen(&start);
        bar.m_pDockContext->StartDrag(start);
    }
};

TEST_F(Bars, TwoBarsShareARowAndOneFloats)
{
    EXPECT_EQ(Rows(Dock(AFX_IDW_DOCKBAR_TOP)), "|");
    frame->DockControlBar(&a);
    EXPECT_EQ(Rows(Dock(AFX_IDW_DOCKBAR_TOP)), "| A |");
    DockAB();
    CDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Rows(top), "| A B |");
    EXPECT_EQ(a.m_pDockBar, top);
    EXPECT_EQ(b.m_pDockBar, top);
    // Docking on the top edge gives the bars its alignment and all borders.
    EXPECT_EQ(a.GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING),
              static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_BORDER_ANY));

    frame->FloatControlBar(&c, CPoint(300, 300));
    ASSERT_TRUE(c.IsFloating());
    CFrameWnd* floating = c.GetParentFrame();
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(floating->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_EQ(Rows(c.m_pDockBar), "| C |");
    EXPECT_EQ(floating->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT), c.m_pDockBar);
    EXPECT_TRUE(c.GetBarStyle() & CBRS_FLOATING);
    // Dock bars and bars share one window class.
    for (HWND h : {top->m_hWnd, c.m_pDockBar->m_hWnd, a.m_hWnd}) {
        char cls[64] = {};
        ::GetClassNameA(h, cls, sizeof cls);
        EXPECT_STREQ(cls, "AfxControlBar42");
    }
    // The floating frame snaps to its bar and takes the bar's title.
    CRect client;
    floating->GetClientRect(&client);
    EXPECT_EQ(S(client.Size()), S(CSize(80, 30)));
    CRect outer;
    floating->GetWindowRect(&outer);
    EXPECT_EQ(S(outer.TopLeft()), S(CPoint(300, 300)));
    CString title;
    floating->GetWindowText(title);
    EXPECT_STREQ(title, "C");
    EXPECT_EQ(Rows(top), "| A B |");

    // The bars take one 24-pixel row above the edge's border line; the
    // view has the rest.
    frame->RecalcLayout();
    CRect frameClient;
    frame->GetClientRect(&frameClient);
    EXPECT_EQ(S(InParent(a)), S(CRect(0, 0, 100, 24)));
    EXPECT_EQ(S(InParent(b)), S(CRect(100, 0, 220, 24)));
    EXPECT_EQ(S(InParent(*top)), S(CRect(0, 0, frameClient.right, 24 + kEdge)));
    EXPECT_EQ(S(InParent(pane)), S(CRect(0, 24 + kEdge, frameClient.right, frameClient.bottom)));
}

TEST_F(Bars, RecalcLayoutGivesTheViewWhatTheEdgesLeave)
{
    struct Case {
        const char* name;
        UINT dockId;  // 0: floating
        CRect view;   // relative to the client's size: left, top, right inset, bottom inset
    };
    const Case cases[] = {
        {"top", AFX_IDW_DOCKBAR_TOP, CRect(0, 30 + kEdge, 0, 0)},
        {"bottom", AFX_IDW_DOCKBAR_BOTTOM, CRect(0, 0, 0, 30 + kEdge)},
        {"left", AFX_IDW_DOCKBAR_LEFT, CRect(30 + kEdge, 0, 0, 0)},
        {"right", AFX_IDW_DOCKBAR_RIGHT, CRect(0, 0, 30 + kEdge, 0)},
        {"floating", 0, CRect(0, 0, 0, 0)},
    };
    CRect client;
    frame->GetClientRect(&client);
    // Bars that are not docked take their edge too: these stay out.
    a.ShowWindow(SW_HIDE);
    b.ShowWindow(SW_HIDE);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.dockId)
            frame->DockControlBar(&c, k.dockId);
        else
            frame->FloatControlBar(&c, CPoint(200, 200));
        frame->RecalcLayout();
        EXPECT_EQ(S(InParent(pane)), S(CRect(k.view.left, k.view.top, client.right - k.view.right,
                                        client.bottom - k.view.bottom)));
        if (k.dockId) {
            EXPECT_EQ(c.m_pDockBar, Dock(k.dockId));
            // A vertical edge turns the bar.
            CRect r;
            c.GetWindowRect(&r);
            BOOL vert = k.dockId == AFX_IDW_DOCKBAR_LEFT || k.dockId == AFX_IDW_DOCKBAR_RIGHT;
            EXPECT_EQ(S(r.Size()), S(vert ? CSize(30, 80) : CSize(80, 30)));
        }
    }
}

TEST_F(Bars, FloatingLeavesAPlaceHolderThatRedockingTakesBack)
{
    DockAB();
    CDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    frame->FloatControlBar(&a, CPoint(320, 320));
    EXPECT_EQ(Rows(top), "| #E810 B |");
    ASSERT_TRUE(a.IsFloating());
    HWND floating = a.GetParentFrame()->m_hWnd;

    // Toggling brings it back to the place it kept.
    a.m_pDockContext->ToggleDocking();
    EXPECT_EQ(Rows(top), "| A B |");
    EXPECT_EQ(a.m_pDockBar, top);
    EXPECT_FALSE(a.IsFloating());
    // The floating frame went with its last bar.
    PumpMessages();
    EXPECT_FALSE(::IsWindow(floating));
    frame->RecalcLayout();
    EXPECT_EQ(S(InParent(a)), S(CRect(0, 0, 100, 24)));

    // Toggling again floats it; docking it by a plain call puts it on a new
    // row and drops its place holder.
    a.m_pDockContext->ToggleDocking();
    EXPECT_TRUE(a.IsFloating());
    EXPECT_EQ(Rows(top), "| #E810 B |");
    frame->DockControlBar(&a, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Rows(top), "| B | A |");
    frame->RecalcLayout();
    EXPECT_EQ(S(InParent(a)), S(CRect(0, 24, 100, 48)));
}

TEST_F(Bars, RemovingBarsKeepsRowsWellFormed)
{
    struct Case {
        const char* name;
        const char* before;
        TestBar* bar;
        int placeHolder;
        BOOL result;
        const char* after;
    };
    // Rows are built from: "A B" one row, "A|B" two rows.
    const Case cases[] = {
        {"first of two", "A B", &a, 0, FALSE, "| B |"},
        {"last of two", "A B", &b, 0, FALSE, "| A |"},
        {"alone in its row", "A|B", &a, 0, FALSE, "| B |"},
        {"place holder kept", "A B", &a, 1, FALSE, "| #E810 B |"},
        {"place holder alone", "A|B", &b, 1, FALSE, "| A | #E811 |"},
        {"not docked here", "A B", &c, 0, FALSE, "| A B |"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
        for (TestBar* bar : {&a, &b})
            if (bar->m_pDockBar)
                bar->m_pDockBar->RemoveControlBar(bar);
        for (TestBar* bar : {&a, &b})
            bar->m_pDockBar = nullptr;
        frame->RecalcLayout();
        if (std::string(k.before) == "A B")
            DockAB();
        else {
            frame->DockControlBar(&a);
            frame->DockControlBar(&b);
        }
        EXPECT_EQ(top->RemoveControlBar(k.bar, -1, k.placeHolder), k.result);
        EXPECT_EQ(Rows(top), k.after);
        k.bar->m_pDockBar = nullptr;
        if (k.bar == &c)
            continue;
        // A place holder goes when its bar docks here again.
        if (k.placeHolder) {
            frame->DockControlBar(k.bar, AFX_IDW_DOCKBAR_TOP);
            EXPECT_EQ(top->FindBar(reinterpret_cast<CControlBar*>(static_cast<UINT_PTR>(k.bar->GetDlgCtrlID()))),
                      -1);
        }
    }
}

TEST_F(Bars, BarWithoutIdFloatsWithoutAPlaceHolder)
{
    // An id of 0 would stand for a row end.
    TestBar nameless;
    ASSERT_TRUE(nameless.Make(frame, 0, CSize(60, 20), "N"));
    nameless.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&a);
    frame->DockControlBar(&nameless, AFX_IDW_DOCKBAR_TOP);
    CDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Rows(top), "| A | ? |");
    frame->FloatControlBar(&nameless, CPoint(250, 250));
    EXPECT_TRUE(nameless.IsFloating());
    EXPECT_EQ(Rows(top), "| A |");
    nameless.DestroyWindow();
}

TEST_F(Bars, DragDocksFloatsAndCancels)
{
    DockAB();
    CDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_EQ(Rows(top), "| A B |");

    // Into the middle of the view: B floats where the outline was.
    Drag(b, CPoint(10, 10), {CPoint(60, 100), CPoint(160, 200)});
    EXPECT_TRUE(b.IsFloating());
    EXPECT_EQ(Rows(top), "| A #E811 |");
    EXPECT_EQ(::GetCapture(), nullptr);
    CFrameWnd* floating = b.GetParentFrame();
    ASSERT_NE(floating, top->GetParentFrame());
    CRect outer;
    floating->GetWindowRect(&outer);
    CRect barNow;
    b.GetWindowRect(&barNow);
    // The drag moved the frame by the mouse's way, within the outline's
    // frame borders.
    CRect topRect;
    top->GetWindowRect(&topRect);
    EXPECT_GT(outer.top, topRect.bottom);

    // Escape leaves everything where it was.
    CRect before;
    floating->GetWindowRect(&before);
    Drag(b, CPoint(10, 10), {CPoint(40, 40)}, VK_ESCAPE);
    EXPECT_TRUE(b.IsFloating());
    CRect after;
    floating->GetWindowRect(&after);
    EXPECT_EQ(S(after), S(before));
    EXPECT_EQ(::GetCapture(), nullptr);

    // Held Ctrl keeps the bar from docking even over the top edge.
    auto overTop = [&] {
        CPoint p(topRect.left + 150, topRect.top + 5);
        b.ScreenToClient(&p);
        return p;
    };
    Drag(b, CPoint(10, 10), {overTop()}, 0, VK_CONTROL);
    EXPECT_TRUE(b.IsFloating());
    // Dropped there anyway, it floats there.
    CPoint corner(10, 10);
    b.ClientToScreen(&corner);
    EXPECT_EQ(S(corner), S(CPoint(topRect.left + 150, topRect.top + 5)));

    // Back over the top edge, right of A: B docks into A's row and the
    // place holder goes.
    Drag(b, CPoint(10, 10), {CPoint(60, 60), overTop()});
    EXPECT_FALSE(b.IsFloating());
    EXPECT_EQ(b.m_pDockBar, top);
    EXPECT_EQ(Rows(top), "| A B |");
    EXPECT_EQ(InParent(b).top, 0);
    EXPECT_GE(InParent(b).left, 100);

    // Dropped with its middle below the row, still on the edge: a new row.
    Drag(a, CPoint(20, 10), {CPoint(20, 30)});
    EXPECT_EQ(Rows(top), "| B | A |");
    EXPECT_FALSE(a.IsFloating());
}

TEST_F(Bars, CanDockFindsTheEdgeUnderARectangle)
{
    frame->DockControlBar(&a);
    frame->RecalcLayout();
    CRect topRect, leftRect, client;
    Dock(AFX_IDW_DOCKBAR_TOP)->GetWindowRect(&topRect);
    Dock(AFX_IDW_DOCKBAR_LEFT)->GetWindowRect(&leftRect);
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    struct Case {
        const char* name;
        CRect rect;
        DWORD allowed;
        DWORD expected;
        UINT dockId;
    };
    const Case cases[] = {
        {"over the top row", CRect(topRect.left + 10, topRect.top + 5, topRect.left + 60, topRect.top + 20),
         CBRS_ALIGN_ANY, CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
        {"top not allowed", CRect(topRect.left + 200, topRect.top + 5, topRect.left + 260, topRect.top + 20),
         CBRS_ALIGN_LEFT, 0, 0},
        {"empty left edge touched", CRect(client.left - 5, client.top + 100, client.left + 20, client.top + 150),
         CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
        {"middle of the view", CRect(client.CenterPoint(), CSize(40, 20)), CBRS_ALIGN_ANY, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CDockBar* found = reinterpret_cast<CDockBar*>(1);
        EXPECT_EQ(frame->CanDock(k.rect, k.allowed, &found), k.expected);
        EXPECT_EQ(found, k.dockId ? Dock(k.dockId) : nullptr);
    }
}

TEST_F(Bars, ShowControlBarDelaysUntilTheNextLayout)
{
    DockAB();
    frame->FloatControlBar(&c, CPoint(300, 300));
    CFrameWnd* floating = c.GetParentFrame();
    CRect client;
    frame->GetClientRect(&client);

    frame->ShowControlBar(&a, FALSE, TRUE);
    EXPECT_FALSE(a.IsVisible());
    EXPECT_TRUE(a.IsWindowVisible());
    frame->ShowControlBar(&b, FALSE, TRUE);
    EXPECT_TRUE(frame->m_nIdleFlags & CFrameWnd::idleLayout);
    // The idle layout applies both: the row is gone, the view moves up.
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_FALSE(b.IsWindowVisible());
    EXPECT_EQ(InParent(pane).top, 0);
    EXPECT_EQ(Rows(Dock(AFX_IDW_DOCKBAR_TOP)), "| A B |");

    frame->ShowControlBar(&a, TRUE, FALSE);
    EXPECT_TRUE(a.IsWindowVisible());
    EXPECT_EQ(InParent(pane).top, 24 + kEdge);

    // The floating frame hides with its only bar and comes back with it.
    frame->ShowControlBar(&c, FALSE, FALSE);
    EXPECT_FALSE(floating->IsWindowVisible());
    frame->ShowControlBar(&c, TRUE, TRUE);
    EXPECT_FALSE(floating->IsWindowVisible());
    floating->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_TRUE(c.IsWindowVisible());

    // Closing the floating frame hides its bar, keeping it.
    floating->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(floating->m_hWnd));
    EXPECT_FALSE(floating->IsWindowVisible());
    EXPECT_FALSE(c.IsWindowVisible());
    EXPECT_EQ(c.m_pDockBar->GetDockedCount(), 1);
}

TEST_F(Bars, FloatingFramesFollowTheirFrame)
{
    frame->FloatControlBar(&c, CPoint(300, 300));
    CFrameWnd* floating = c.GetParentFrame();
    // Hidden with the frame, shown again with it; one the user hid stays so.
    frame->NotifyFloatingWindows(FS_HIDE);
    EXPECT_FALSE(floating->IsWindowVisible());
    frame->NotifyFloatingWindows(FS_SHOW);
    EXPECT_TRUE(floating->IsWindowVisible());
    frame->ShowControlBar(&c, FALSE, FALSE);
    EXPECT_FALSE(floating->IsWindowVisible());
    frame->NotifyFloatingWindows(FS_HIDE);
    frame->NotifyFloatingWindows(FS_SHOW);
    EXPECT_FALSE(floating->IsWindowVisible());

    // Disabled and enabled with it.
    frame->NotifyFloatingWindows(FS_DISABLE);
    EXPECT_FALSE(floating->IsWindowEnabled());
    frame->NotifyFloatingWindows(FS_ENABLE);
    EXPECT_TRUE(floating->IsWindowEnabled());
}

TEST_F(Bars, IdleUpdatesReachDockedAndFloatingBars)
{
    DockAB();
    frame->FloatControlBar(&c, CPoint(300, 300));
    int before[3] = {a.updates, b.updates, c.updates};
    // As the application's idle time does.
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_GT(a.updates, before[0]);
    EXPECT_GT(b.updates, before[1]);
    EXPECT_GT(c.updates, before[2]);
}

TEST_F(Bars, FloatingFrameHasTheHideItemAndGoesWithTheFrame)
{
    frame->FloatControlBar(&c, CPoint(300, 300));
    CFrameWnd* floating = c.GetParentFrame();
    HWND h = floating->m_hWnd;
    HMENU sys = ::GetSystemMenu(h, FALSE);
    ASSERT_NE(sys, nullptr);
    char text[32] = {};
    ::GetMenuStringA(sys, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Hide");
    EXPECT_EQ(::GetMenuState(sys, SC_SIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(::GetMenuState(sys, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_TRUE(floating->GetStyle() & FWS_SNAPTOBARS);

    // The frame's bar list holds the bars, its dock bars and the floating
    // dock bar.
    int docks = 0;
    for (POSITION pos = frame->m_listControlBars.GetHeadPosition(); pos;)
        if (static_cast<CControlBar*>(frame->m_listControlBars.GetNext(pos))->IsDockBar())
            ++docks;
    EXPECT_EQ(docks, 5);
    EXPECT_EQ(frame->GetControlBar(kIdC), &c);

    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(c.m_hWnd, nullptr);
    EXPECT_EQ(c.m_pDockBar, nullptr);
    EXPECT_EQ(c.m_pDockSite, nullptr);
}

TEST_F(Bars, ToolTipsOnlyWithTheirStyle)
{
    frame->DockControlBar(&a);
    frame->RecalcLayout();
    HWND button = ::CreateWindowExA(0, "BUTTON", "x", WS_CHILD | WS_VISIBLE, 10, 2, 30, 18, a.m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x8123)), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    struct Case {
        DWORD style;
        CPoint point;
        INT_PTR hit;
    };
    const Case cases[] = {{0, CPoint(20, 10), -1},
                          {CBRS_TOOLTIPS, CPoint(20, 10), 0x8123},
                          {CBRS_TOOLTIPS, CPoint(80, 10), -1}};
    for (const Case& k : cases) {
        a.m_dwStyle = (a.m_dwStyle & ~static_cast<DWORD>(CBRS_TOOLTIPS)) | k.style;
        EXPECT_EQ(a.OnToolHitTest(k.point, nullptr), k.hit) << k.style << " " << k.point.x;
    }
    ::DestroyWindow(button);
}

TEST(ControlBar, BaseSizesAndInsideRectangle)
{
    TestBar bar;
    struct Case {
        DWORD style;
        BOOL horz;
        CRect inside;  // of (0, 0, 100, 50)
    };
    // Borders 2 pixels; then left/right 6 and top/bottom 2, turned with
    // the bar.
    const Case cases[] = {
        {0, TRUE, CRect(6, 2, 94, 48)},
        {0, FALSE, CRect(2, 6, 98, 44)},
        {CBRS_BORDER_ANY, TRUE, CRect(8, 4, 92, 46)},
        {CBRS_BORDER_TOP, FALSE, CRect(2, 8, 98, 44)},
    };
    for (const Case& k : cases) {
        bar.m_dwStyle = k.style;
        CRect r(0, 0, 100, 50);
        bar.CalcInsideRect(r, k.horz);
        EXPECT_EQ(S(r), S(k.inside)) << k.style << " " << k.horz;
    }
    EXPECT_EQ(S(bar.CControlBar::CalcFixedLayout(TRUE, TRUE)), S(CSize(32767, 0)));
    EXPECT_EQ(S(bar.CControlBar::CalcFixedLayout(TRUE, FALSE)), S(CSize(0, 32767)));
    EXPECT_EQ(S(bar.CControlBar::CalcFixedLayout(FALSE, TRUE)), S(CSize(0, 0)));
    // The dynamic size is the fixed size of the mode's orientation.
    EXPECT_EQ(S(bar.CControlBar::CalcDynamicLayout(-1, LM_HORZ)), S(CSize(100, 24)));
    EXPECT_EQ(S(bar.CControlBar::CalcDynamicLayout(-1, LM_VERTDOCK)), S(CSize(24, 100)));
}

TEST(ControlBar, BordersAreDrawnOnTheirSidesAndNarrowTheRectangle)
{
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 20;
    bi.bmiHeader.biHeight = -10;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(mem, dib);
    CDC* dc = CDC::FromHandle(mem);
    const COLORREF face = RGB(1, 2, 3), dark = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    struct Case {
        DWORD style;
        CRect left;               // what DrawBorders leaves of (0, 0, 20, 10)
        CPoint darkAt, lightAt;   // a pixel of each line; (-1, -1) for none
    };
    const Case cases[] = {
        {0, CRect(0, 0, 20, 10), CPoint(-1, -1), CPoint(-1, -1)},
        {CBRS_BORDER_TOP, CRect(0, 2, 20, 10), CPoint(5, 0), CPoint(5, 1)},
        {CBRS_BORDER_BOTTOM, CRect(0, 0, 20, 8), CPoint(5, 8), CPoint(5, 9)},
        {CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT, CRect(2, 0, 18, 10), CPoint(18, 5), CPoint(19, 5)},
    };
    TestBar bar;
    for (const Case& k : cases) {
        dc->FillSolidRect(0, 0, 20, 10, face);
        bar.m_dwStyle = k.style;
        CRect r(0, 0, 20, 10);
        bar.DrawBorders(dc, r);
        EXPECT_EQ(S(r), S(k.left)) << k.style;
        if (k.darkAt.x >= 0) {
            EXPECT_EQ(dc->GetPixel(k.darkAt), dark) << k.style;
            EXPECT_EQ(dc->GetPixel(k.lightAt), light) << k.style;
        }
        // The inside stays untouched.
        EXPECT_EQ(dc->GetPixel(CPoint(10, 5)), face) << k.style;
    }
    ::SelectObject(mem, old);
    ::DeleteObject(dib);
    ::DeleteDC(mem);
}

class StatusBars : public ::testing::Test
{
protected:
    TestApp app;
    CFrameWnd* frame = nullptr;
    CWnd pane;
    CStatusBar status;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
        ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(status.Create(frame));
        static const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        ASSERT_TRUE(status.SetIndicators(ids, 4));
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
    }

    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        PumpMessages();
    }

    std::string ControlText(int i) const
    {
        char text[128] = {};
        ::SendMessageA(status.m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        return text;
    }
};

TEST_F(StatusBars, PanesComeFromTheIndicators)
{
    struct Case {
        UINT id;
        int index;
        const char* text;
    };
    const Case cases[] = {{ID_SEPARATOR, 0, ""},
                          {ID_INDICATOR_CAPS, 1, "CAP"},
                          {ID_INDICATOR_NUM, 2, "NUM"},
                          {ID_INDICATOR_SCRL, 3, "SCRL"},
                          {ID_INDICATOR_OVR, -1, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(status.CommandToIndex(k.id), k.index);
        if (k.index >= 0) {
            EXPECT_EQ(status.GetItemID(k.index), k.id);
            EXPECT_STREQ(status.GetPaneText(k.index), k.text);
        }
    }
    EXPECT_EQ(status.GetCount(), 4);
    UINT id, style;
    int width;
    status.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(style, static_cast<UINT>(SBPS_STRETCH | SBPS_NOBORDERS));
    status.GetPaneInfo(1, id, style, width);
    EXPECT_GT(width, 0);
    // The stretching pane takes what the indicators leave.
    CRect first, last, client;
    status.GetItemRect(0, &first);
    status.GetItemRect(3, &last);
    status.GetClientRect(&client);
    EXPECT_EQ(first.left, 0);
    EXPECT_GT(first.Width(), client.Width() / 2);
    EXPECT_LE(last.right, client.right);

    // An indicator without a text fails.
    CStatusBar other;
    ASSERT_TRUE(other.Create(frame, WS_CHILD | CBRS_BOTTOM, 0xE8F0));
    const UINT bad[] = {ID_SEPARATOR, 0x7F31};
    EXPECT_FALSE(other.SetIndicators(bad, 2));
    EXPECT_FALSE(other.SetPaneText(5, "x"));
    other.DestroyWindow();
}

TEST_F(StatusBars, TextsReachTheControlAndTheFrameMessageShows)
{
    EXPECT_TRUE(status.SetPaneText(0, "Working"));
    EXPECT_EQ(ControlText(0), "Working");
    frame->SetMessageText("Ready to draw");
    EXPECT_STREQ(status.GetPaneText(0), "Ready to draw");
    EXPECT_EQ(ControlText(0), "Ready to draw");
    CString text;
    status.GetWindowText(text);
    EXPECT_STREQ(text, "Ready to draw");

    // The indicators follow their keys' lights at idle time; a pane that
    // is off shows no text.
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    for (int i = 1; i <= 3; ++i) {
        static const int keys[] = {0, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
        BOOL on = ::GetKeyState(keys[i]) & 1;
        EXPECT_EQ((status.GetPaneStyle(i) & SBPS_DISABLED) == 0, on != 0) << i;
        EXPECT_EQ(ControlText(i), on ? std::string(status.GetPaneText(i)) : std::string()) << i;
    }
    // A wider pane moves the ones after it.
    CRect before, after;
    status.GetItemRect(3, &before);
    UINT id, style;
    int width;
    status.GetPaneInfo(2, id, style, width);
    status.SetPaneInfo(2, id, style, width + 40);
    status.GetItemRect(3, &after);
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.left, before.left);  // the stretching pane gives way
    CRect stretch;
    status.GetItemRect(0, &stretch);
    EXPECT_GT(stretch.Width(), 0);
}

TEST_F(StatusBars, SitsAtTheBottomBelowTheBottomDockBar)
{
    frame->EnableDocking(CBRS_ALIGN_ANY);
    TestBar bar;
    ASSERT_TRUE(bar.Make(frame, kIdA, CSize(100, 20), "A", CBRS_BOTTOM));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    CRect client, st, bottom, view;
    frame->GetClientRect(&client);
    status.GetWindowRect(&st);
    frame->ScreenToClient(&st);
    frame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM)->GetWindowRect(&bottom);
    frame->ScreenToClient(&bottom);
    pane.GetWindowRect(&view);
    frame->ScreenToClient(&view);
    EXPECT_EQ(st.bottom, client.bottom);
    EXPECT_EQ(st.Height(), status.CalcFixedLayout(TRUE, TRUE).cy);
    EXPECT_EQ(bottom.bottom, st.top);
    EXPECT_EQ(bottom.Height(), 20 + kEdge);
    EXPECT_EQ(S(view), S(CRect(0, 0, client.right, bottom.top)));
    bar.DestroyWindow();
}

// A frame that decides about two of the preview bar's buttons.
class DialogBarFrame : public CFrameWnd
{
public:
    std::vector<std::string> log;
    void OnPrint() { log.push_back("print"); }
    void OnUpdateNext(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdatePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DialogBarFrame, CFrameWnd)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &DialogBarFrame::OnPrint)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &DialogBarFrame::OnUpdateNext)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PRINT, &DialogBarFrame::OnUpdatePrint)
END_MESSAGE_MAP()

TEST(DialogBar, ControlsFollowTheFrameAndSendItCommands)
{
    TestApp app;
    auto* frame = new DialogBarFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Dialog bar", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
    CWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
    CDialogBar bar;
    EXPECT_FALSE(bar.Create(frame, 0x7F33, CBRS_TOP, 0xE805));
    ASSERT_TRUE(bar.Create(frame, AFX_IDD_PREVIEW_TOOLBAR, CBRS_TOP, 0xE805));
    EXPECT_GT(bar.m_sizeDefault.cx, 0);
    EXPECT_GT(bar.m_sizeDefault.cy, 0);
    EXPECT_EQ(bar.m_pDockSite, frame);
    EXPECT_EQ(frame->GetControlBar(0xE805), &bar);

    struct SizeCase {
        BOOL stretch, horz;
        CSize size;
    };
    const SizeCase sizes[] = {{TRUE, TRUE, CSize(32767, bar.m_sizeDefault.cy)},
                              {TRUE, FALSE, CSize(bar.m_sizeDefault.cx, 32767)},
                              {FALSE, TRUE, bar.m_sizeDefault}};
    for (const SizeCase& k : sizes)
        EXPECT_EQ(S(bar.CalcFixedLayout(k.stretch, k.horz)), S(k.size)) << k.stretch << k.horz;

    // At idle time: a handler's verdict, else grey for lack of one.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    struct Case {
        UINT id;
        bool enabled;
    };
    const Case cases[] = {
        {AFX_ID_PREVIEW_PRINT, true}, {AFX_ID_PREVIEW_NEXT, false}, {AFX_ID_PREVIEW_PREV, false}};
    for (const Case& k : cases)
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, static_cast<int>(k.id))) != 0, k.enabled) << k.id;

    // A click reaches the frame.
    ::SendMessageA(::GetDlgItem(bar.m_hWnd, AFX_ID_PREVIEW_PRINT), BM_CLICK, 0, 0);
    EXPECT_EQ(frame->log, std::vector<std::string>{"print"});

    // Along the top edge: the template's height, the frame's width; and
    // the same docked on the top dock bar.
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    frame->RecalcLayout();
    CRect client, r;
    frame->GetClientRect(&client);
    bar.GetWindowRect(&r);
    frame->ScreenToClient(&r);
    EXPECT_EQ(S(r), S(CRect(0, 0, client.right, bar.m_sizeDefault.cy)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    EXPECT_EQ(bar.m_pDockBar, frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    pane.GetWindowRect(&r);
    frame->ScreenToClient(&r);
    EXPECT_EQ(r.top, bar.m_sizeDefault.cy + kEdge);
    frame->DestroyWindow();
    PumpMessages();
}

} // namespace
