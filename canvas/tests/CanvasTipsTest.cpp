// Tooltip texts of the canvas (and the tooltip window asking for them
// through real window messages), page growth under a moved shape, and the
// test whether a shape sits across a link segment.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CFOPSelectHandleList.h"
#include "framework/CWnd.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"
#include "uikit/CFOToolTipsWnd.h"

#include <vector>

namespace {

class PageModel : public PagedModel
{
public:
    void SetPage(long l, long t, long r, long b)
    {
        m_rcPage = FOPRect(l, t, r, b);
        m_dPageWidth = r - l;
        m_dPageHeight = b - t;
    }
};

CFORectShape* AddNamed(CFODataModel& model, const FOPRect& rc, const char* pszName, const char* pszTip)
{
    CFORectShape* p = AddCanvasRect(model, rc.left, rc.top, rc.right, rc.bottom);
    p->SetObjectName(pszName);
    p->SetToolTip(pszTip);
    return p;
}

CPoint Device(CFOPCanvasCore& c, CPoint p)
{
    c.FOLPtoDP(&p, 1);
    return p;
}

} // namespace

TEST(CanvasTips, ShapeTipShowsOnTheSecondRequest)
{
    PageModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    AddNamed(model, FOPRect(100, 100, 200, 160), "Pump", "Runs at 50 Hz");
    CFORectShape* pNameless = AddNamed(model, FOPRect(300, 100, 400, 160), "", "Valve");
    pNameless->SetObjectName("");

    FOP_TIP_INFO info;
    info.nMask = 7;
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(150, 130)), info));
    EXPECT_STREQ(" ", info.strText);
    EXPECT_EQ(1, c.GenToolTip(Device(c, CPoint(152, 131)), info));
    EXPECT_STREQ("Pump@Runs at 50 Hz", info.strText);
    EXPECT_EQ(0u, info.nMask);

    // Another shape: first nothing, then its tip; no name gives the
    // library's stand-in name.
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(350, 130)), info));
    EXPECT_EQ(1, c.GenToolTip(Device(c, CPoint(350, 130)), info));
    EXPECT_STREQ("velmora@Valve", info.strText);

    // Over no shape there is no tip.
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(600, 500)), info));
    // Back on the first shape: a new lookup needs the second request again.
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(150, 130)), info));
    EXPECT_EQ(1, c.GenToolTip(Device(c, CPoint(150, 130)), info));

    // A shape removed from the model is not kept as the last tip shape.
    CFORectShape* pGone = AddNamed(model, FOPRect(500, 100, 600, 160), "Gone", "x");
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(550, 130)), info));
    model.RemoveShape(pGone);
    EXPECT_EQ(0, c.GenToolTip(Device(c, CPoint(550, 130)), info));
}

TEST(CanvasTips, QuickActionButtonsHaveTheirOwnTips)
{
    PageModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFOPSelectHandleItem* pMenu = new CFOPSelectHandleItem(800, nullptr);
    pMenu->SetItemRect(CRect(10, 10, 22, 22));
    CFOPSelectHandleItem* pOther = new CFOPSelectHandleItem(31000, nullptr);
    pOther->SetItemRect(CRect(30, 10, 42, 22));
    c.AddNewAdditionalHandle(pMenu);
    c.AddNewAdditionalHandle(pOther);
    FOP_TIP_INFO info;
    EXPECT_EQ(1, c.GenToolTip(CPoint(15, 15), info));
    EXPECT_STREQ("&State...", info.strText);
    // Popup entries drawn as buttons give no tip of their own.
    EXPECT_EQ(0, c.GenToolTip(CPoint(35, 15), info));
    // Only in design mode.
    model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(0, c.GenToolTip(CPoint(15, 15), info));
    c.ClearAllAdditionalHandle();
}

TEST(CanvasTips, ShapeAcrossALinkSegment)
{
    struct Case
    {
        const char* what;
        std::vector<CPoint> points;
        FOPRect rc;
        int expected;
    };
    const Case cases[] = {
        {"one point", {{100, 0}}, {90, 50, 110, 150}, -1},
        {"across a vertical segment", {{100, 0}, {103, 200}}, {90, 50, 110, 150}, 0},
        {"not left of it", {{100, 0}, {103, 200}}, {95, 50, 110, 150}, -1},
        {"too near its start", {{100, 0}, {103, 200}}, {90, 10, 110, 150}, -1},
        {"upwards", {{100, 200}, {103, 0}}, {90, 50, 110, 150}, 0},
        {"across a horizontal segment", {{0, 100}, {200, 104}}, {50, 90, 150, 110}, 1},
        {"second segment", {{0, 0}, {0, 100}, {200, 100}}, {50, 90, 150, 110}, 1},
        {"slanted", {{0, 0}, {200, 200}}, {50, 50, 150, 150}, -1},
    };
    RecordingCanvas c;
    for (const Case& k : cases) {
        CFOLinkShape* pLink = new CFOLinkShape;
        pLink->AddRef();
        CArray<CPoint, CPoint> pts;
        for (const CPoint& p : k.points)
            pts.Add(p);
        pLink->Create(&pts, nullptr, nullptr);
        EXPECT_EQ(k.expected, c.IsNodeVert(k.rc, pLink)) << k.what;

        CFORectShape* pShape = new CFORectShape;
        pShape->AddRef();
        pShape->Create(k.rc);
        int bVert = 7;
        const int nOn = c.IsTwoPortOnLine(pShape, pLink, bVert);
        EXPECT_EQ(k.expected >= 0 ? 1 : 0, nOn) << k.what;
        EXPECT_EQ(k.expected < 0 ? 7 : (k.expected == 0 ? 1 : 0), bVert) << k.what;
        pShape->Release();
        pLink->Release();
    }
    int bVert = 0;
    EXPECT_EQ(0, c.IsTwoPortOnLine(nullptr, nullptr, bVert));
}

namespace {

std::vector<std::pair<UINT, LPARAM>> g_viewMessages;

LRESULT CALLBACK ListenProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == FOPGetViewUpdateMessage() || msg == FOPGetViewValidMessage())
        g_viewMessages.push_back({msg, lp});
    return ::DefWindowProcA(h, msg, wp, lp);
}

} // namespace

TEST(CanvasTips, ExpandCanvasGrowsThePageUnderAPoint)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ListenProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxExpandListener";
    ::RegisterClassA(&wc);
    HWND hListen = ::CreateWindowA("MvxExpandListener", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);

    struct Case
    {
        const char* what;
        BOOL bOption, bLocked;
        FOPPoint pt;
        FOPRect page;
        int nMessages;
    };
    const Case cases[] = {
        {"grows in width", TRUE, FALSE, {980, 500}, {0, 0, 1020, 800}, 2},
        {"grows both ways", TRUE, FALSE, {1200, 900}, {0, 0, 1240, 940}, 2},
        {"fits already", TRUE, FALSE, {500, 500}, {0, 0, 1000, 800}, 0},
        {"option off", FALSE, FALSE, {980, 500}, {0, 0, 1000, 800}, 0},
        {"locked: no messages", TRUE, TRUE, {980, 500}, {0, 0, 1020, 800}, 0},
    };
    const BOOL bOld = gfxData.m_bAutoExpandCanvas;
    for (const Case& k : cases) {
        PageModel model;
        model.SetPage(0, 0, 1000, 800);
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        AddCanvasRect(model, 100, 100, 200, 200);
        gfxData.m_bAutoExpandCanvas = k.bOption;
        c.LockUpdate(k.bLocked);
        g_viewMessages.clear();
        c.DoExpandCanvas(k.pt, FOPRect(0, 0, 0, 0));
        EXPECT_EQ(k.page, model.GetPagePosition()) << k.what;
        ASSERT_EQ(size_t(k.nMessages), g_viewMessages.size()) << k.what;
        if (k.nMessages) {
            EXPECT_EQ(FOPGetViewValidMessage(), g_viewMessages[0].first);
            EXPECT_EQ(FOPGetViewUpdateMessage(), g_viewMessages[1].first);
            EXPECT_EQ(100, g_viewMessages[1].second);
        }
        c.LockUpdate(FALSE);
    }
    gfxData.m_bAutoExpandCanvas = bOld;
    RecordingCanvas none;
    gfxData.m_bAutoExpandCanvas = TRUE;
    none.DoExpandCanvas(FOPPoint(5000, 5000), FOPRect(0, 0, 0, 0));
    gfxData.m_bAutoExpandCanvas = bOld;
    ::DestroyWindow(hListen);
}

namespace {

// A window that is its own canvas, as the hosts are.
class TipWindow : public CWnd, public CFOPCanvasCore
{
};

void Pump(DWORD ms)
{
    const DWORD end = ::GetTickCount() + ms;
    MSG msg;
    while (int(end - ::GetTickCount()) > 0) {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    }
}

// Pumps until the window's visibility is as asked or the time is up; a
// loaded machine may deliver the timers late.
bool WaitVisible(const CFOToolTipsWnd& tips, bool bVisible, DWORD msMax)
{
    const DWORD end = ::GetTickCount() + msMax;
    while (bool(tips.IsVisible()) != bVisible && int(end - ::GetTickCount()) > 0)
        Pump(20);
    return bool(tips.IsVisible()) == bVisible;
}

bool CursorAt(const CPoint& pt)
{
    POINT p;
    ::GetCursorPos(&p);
    return CPoint(p) == pt;
}

MSG MouseMove(HWND hWnd, CPoint pt)
{
    MSG m = {};
    m.hwnd = hWnd;
    m.message = WM_MOUSEMOVE;
    m.lParam = MAKELPARAM(pt.x, pt.y);
    return m;
}

} // namespace

TEST(CanvasTips, TooltipWindowShowsAfterTheDelayAndStopsOnAPress)
{
    PageModel model;
    TipWindow w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "tips", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    w.SetCanvasWnd(&w);
    w.SetCurrentModel(&model);
    w.SetContainerSize(400, 300);
    AddNamed(model, FOPRect(100, 100, 200, 160), "Pump", "Runs");
    CFOToolTipsWnd& tips = w.m_wndToolTips;
    ASSERT_TRUE(tips.Create(&w, TRUE));
    tips.SetSize(2, 4);
    tips.SetSize(3, 4);
    tips.SetParentWindow(&w);
    EXPECT_EQ(4u, tips.GetSize(2));
    EXPECT_EQ(0u, tips.GetSize(9));

    const CPoint ptClient = Device(w, CPoint(150, 130));
    CPoint ptScreen = ptClient;
    ::ClientToScreen(w.GetSafeHwnd(), &ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    POINT ptCursor;
    ::GetCursorPos(&ptCursor);
    if (CPoint(ptCursor) != ptScreen)
        GTEST_SKIP() << "the cursor cannot be placed on this display";

    // The first request finds the shape but shows nothing yet.
    MSG m = MouseMove(w.GetSafeHwnd(), ptClient - CPoint(1, 0));
    tips.RelayEvent(&m);
    EXPECT_EQ(CFOToolTipsWnd::StateHidden, tips.GetState());
    EXPECT_EQ(7000u, tips.GetDelayTime(2));
    m = MouseMove(w.GetSafeHwnd(), ptClient);
    tips.RelayEvent(&m);
    Pump(250);
    EXPECT_FALSE(tips.IsVisible());
    const bool bShown = WaitVisible(tips, true, 3000);
    if (!bShown && !CursorAt(ptScreen))
        GTEST_SKIP() << "another program moved the cursor";
    ASSERT_TRUE(bShown);
    EXPECT_EQ(CFOToolTipsWnd::StateShown, tips.GetState());
    EXPECT_STREQ("Pump@Runs", tips.GetShownText());
    char text[64] = {};
    ::GetWindowTextA(tips.GetSafeHwnd(), text, sizeof text);
    EXPECT_STREQ("Pump\r\nRuns", text);

    // The hide timer hides it.
    tips.SetDelayTime(2, 150);
    tips.SetAutoPopTimer();
    EXPECT_TRUE(WaitVisible(tips, false, 3000));
    EXPECT_EQ(CFOToolTipsWnd::StateHidden, tips.GetState());

    // Off the shape and back: it shows again after the show delay.
    m = MouseMove(w.GetSafeHwnd(), Device(w, CPoint(350, 250)));
    tips.RelayEvent(&m);
    m = MouseMove(w.GetSafeHwnd(), ptClient);
    tips.RelayEvent(&m);
    const bool bAgain = WaitVisible(tips, true, 10000);
    if (!bAgain && !CursorAt(ptScreen))
        GTEST_SKIP() << "another program moved the cursor";
    ASSERT_TRUE(bAgain);

    // A press anywhere stops it at once.
    MSG press = {};
    press.hwnd = w.GetSafeHwnd();
    press.message = WM_LBUTTONDOWN;
    tips.RelayEvent(&press);
    EXPECT_FALSE(tips.IsVisible());
    EXPECT_EQ(CFOToolTipsWnd::StateHidden, tips.GetState());

    // Moving off the shape forgets the tool: no tip shows.
    m = MouseMove(w.GetSafeHwnd(), Device(w, CPoint(350, 250)));
    tips.RelayEvent(&m);
    Pump(700);
    EXPECT_FALSE(tips.IsVisible());
    tips.DestroyWindow();
    w.SetCanvasWnd(nullptr);
    w.DestroyWindow();
}
