// The control view in a real frame and window: binding to the control and
// the model, the model's display defaults, the frame repaint on activation,
// and the events of the mouse handlers with the out-values that cancel.
#include "ViewTestSupport.h"

#include "control/CGISViewerView.h"
#include "control/CMapvexDataModel.h"
#include "model/CFOFormProperties.h"
#include "shapes/links/CFOLinkShape.h"
#include "uikit/CFOPMenuTheme.h"

#include <algorithm>

using namespace viewtest;

namespace {

class ControlView : public ControlViewHost
{
};

// Plain child windows standing for the frame's bars.
struct FrameBars
{
    HWND hStandard, hFormat, hStatus;
    explicit FrameBars(HWND hFrame)
    {
        HINSTANCE hInst = ::GetModuleHandleA(nullptr);
        const DWORD style = WS_CHILD | WS_VISIBLE;
        hStandard = ::CreateWindowA("STATIC", "Standard", style, 0, 300, 100, 20, hFrame, nullptr, hInst, nullptr);
        hFormat = ::CreateWindowA("STATIC", "Format", style, 100, 300, 100, 20, hFrame, nullptr, hInst, nullptr);
        hStatus = ::CreateWindowA("STATIC", "", style, 0, 330, 300, 20, hFrame, HMENU(UINT_PTR(0xE801)), hInst,
                                  nullptr);
    }
    std::vector<HWND> All(HWND hFrame) const { return {hStandard, hFormat, hStatus, hFrame}; }
};

void ValidateAll(const std::vector<HWND>& wnds)
{
    PumpMessages();
    for (HWND h : wnds)
        ::ValidateRect(h, nullptr);
}

int CountInvalid(const std::vector<HWND>& wnds)
{
    int n = 0;
    for (HWND h : wnds)
        n += ::GetUpdateRect(h, nullptr, FALSE) ? 1 : 0;
    return n;
}

} // namespace

TEST_F(ControlView, InitialUpdateFindsTheControlHoldingTheFrameAndThemesTheMenus)
{
    EXPECT_EQ(ctrl, view->GetControl());
    ASSERT_NE(nullptr, view->GetMenuTheme());
    EXPECT_EQ(view->GetSafeHwnd(), view->GetMenuTheme()->GetHookedWnd());
    EXPECT_EQ(&model, view->GetCurrentModel());
    EXPECT_EQ(frame, view->GetHostMainFrame());
    // Menus belong to the canvas window.
    EXPECT_EQ(static_cast<CWnd*>(view), view->GetMenuParentWnd(view));
}

TEST_F(ControlView, BeforeTheInitialUpdateNothingIsFiredAndNothingBreaks)
{
    LogView* pLone = new LogView;
    ASSERT_TRUE(pLone->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), frame, 2));
    LogModel other;
    other.SetDesignMode(TRUE);
    pLone->SetCurrentModel(&other);
    EXPECT_EQ(nullptr, pLone->GetControl());
    EXPECT_EQ(nullptr, pLone->GetMenuTheme());
    pLone->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    pLone->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    pLone->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(1, pLone->DoBeforeEditing(nullptr));
    EXPECT_TRUE(sink.events.empty());
    pLone->DestroyWindow();
}

TEST_F(ControlView, AModelGivenToTheViewIsWhiteWithGridLinesOfTypeThree)
{
    LogModel other;
    other.SetBkColor(RGB(200, 10, 10));
    other.SetGridLineType(1);
    other.changes.clear();
    view->SetCurrentModel(&other);
    EXPECT_EQ(RGB(255, 255, 255), other.GetBkColor());
    EXPECT_EQ(3, other.GetGridLineType());
    EXPECT_EQ((std::vector<int>{P_ID_FORM_BKCOLOR, P_ID_FORM_GRIDLINETYPE}), other.changes);
    view->SetCurrentModel(&model);
}

TEST_F(ControlView, AChangeOfActivationRepaintsTheBarsAndTheFrameOnly)
{
    FrameBars bars(frame->GetSafeHwnd());
    const std::vector<HWND> wnds = bars.All(frame->GetSafeHwnd());
    view->OnActivateView(FALSE, nullptr, view);
    ValidateAll(wnds);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(4, CountInvalid(wnds));
    ValidateAll(wnds);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(0, CountInvalid(wnds));
    view->OnActivateView(FALSE, nullptr, view);
    EXPECT_EQ(4, CountInvalid(wnds));
    // A hidden frame is not repainted.
    ValidateAll(wnds);
    frame->ShowWindow(SW_HIDE);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(0, CountInvalid(wnds));
}

TEST_F(ControlView, TheFirstMouseMoveRepaintsTheBarsOnce)
{
    FrameBars bars(frame->GetSafeHwnd());
    const std::vector<HWND> wnds = bars.All(frame->GetSafeHwnd());
    ValidateAll(wnds);
    EXPECT_TRUE(view->IsRepaintBarsPending());
    Send(WM_MOUSEMOVE, 0, CPoint(30, 40));
    EXPECT_FALSE(view->IsRepaintBarsPending());
    EXPECT_EQ(4, CountInvalid(wnds));
    ValidateAll(wnds);
    Send(WM_MOUSEMOVE, MK_SHIFT, CPoint(31, 41));
    EXPECT_EQ(0, CountInvalid(wnds));
    ASSERT_GE(sink.Of(73).size(), 2u);
    EXPECT_EQ((std::vector<long>{MK_SHIFT, 31, 41}), sink.Of(73).back().args);
}

// ---- Clicks

struct ClickCase
{
    const char* name;
    BOOL bDesign;
    int nTarget;  // 0 empty canvas, 1 the rectangle, 2 the link
    UINT nDown, nUp;
    std::vector<DISPID> expected;  // with the shape (or 0) where a hit test answers
};

TEST_F(ControlView, ClicksFireTheirEventsInOrder)
{
    CFORectShape* pRect = AddRect(40, 40, 140, 100, "r");
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(200, 60));
    pts.Add(CPoint(320, 60));
    pLink->Create(&pts, nullptr, nullptr);
    model.AddShape(pLink);
    pLink->Release();
    // Off the rectangle's centre port, where a press would start a link.
    const CPoint ptRect = ClientOf(CPoint(55, 50));
    const CPoint ptLink = ClientOf(CPoint(260, 60));
    const CPoint ptEmpty = ClientOf(CPoint(90, 250));

    const ClickCase cases[] = {
        {"left, design, empty", TRUE, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, {70, 85, 71}},
        {"left, design, shape", TRUE, 1, WM_LBUTTONDOWN, WM_LBUTTONUP, {70, 85, 71}},
        {"left, run, shape", FALSE, 1, WM_LBUTTONDOWN, WM_LBUTTONUP, {70, 71}},
        {"right, design, shape", TRUE, 1, WM_RBUTTONDOWN, WM_RBUTTONUP, {75, 82, 76}},
        {"right, design, link", TRUE, 2, WM_RBUTTONDOWN, WM_RBUTTONUP, {75, 81, 76}},
        {"right, design, empty", TRUE, 0, WM_RBUTTONDOWN, WM_RBUTTONUP, {75, 80, 76}},
        {"right, run, shape", FALSE, 1, WM_RBUTTONDOWN, WM_RBUTTONUP, {75, 80, 76}},
        {"right double, design", TRUE, 0, WM_RBUTTONDBLCLK, WM_RBUTTONUP, {74, 80, 76}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetDesignMode(c.bDesign);
        view->RemoveAllFromSelection(FALSE, TRUE, TRUE);
        sink.events.clear();
        const CPoint pt = c.nTarget == 1 ? ptRect : c.nTarget == 2 ? ptLink : ptEmpty;
        const CFODrawShape* pHit = c.nTarget == 1 ? static_cast<CFODrawShape*>(pRect)
                                   : c.nTarget == 2 ? static_cast<CFODrawShape*>(pLink)
                                                    : nullptr;
        Send(c.nDown, c.nDown == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, pt);
        Send(c.nUp, 0, pt);
        // A release may bring the window's menu request (78) after it,
        // as the platform decides; the context menu test covers it.
        std::vector<DISPID> ids = sink.Ids();
        ids.erase(std::remove(ids.begin(), ids.end(), DISPID(78)), ids.end());
        EXPECT_EQ(c.expected, ids);
        for (const Event& e : sink.events) {
            // Mouse events carry the flags and the client point; the
            // context and click events the hit shape and the point.
            if (e.id >= 70 && e.id <= 76)
                EXPECT_EQ((std::vector<long>{long(e.args[0]), pt.x, pt.y}), e.args);
            else if (e.id == 80)
                EXPECT_EQ((std::vector<long>{pt.x, pt.y}), e.args);
            else if (e.id == 78) {
                // The menu request that the release brings, on the screen.
                POINT ptScreen = pt;
                ::ClientToScreen(view->GetSafeHwnd(), &ptScreen);
                EXPECT_EQ((std::vector<long>{ptScreen.x, ptScreen.y}), e.args);
            }
            else
                EXPECT_EQ((std::vector<long>{H(pHit), pt.x, pt.y}), e.args);
        }
    }
    model.SetDesignMode(TRUE);
}

TEST_F(ControlView, ARefusedDoubleClickFiresNothingElseAndStartsNoEdit)
{
    CFORectShape* pRect = AddRect(40, 40, 140, 100, "r");
    const CPoint pt = ClientOf(CPoint(90, 70));
    sink.answers[127] = 0;
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, pt);
    Send(WM_LBUTTONUP, 0, pt);
    ASSERT_GE(sink.events.size(), 1u);
    EXPECT_EQ(127, sink.events[0].id);
    EXPECT_EQ((std::vector<long>{H(pRect), 1}), sink.events[0].args);
    EXPECT_TRUE(sink.Of(86).empty());
    EXPECT_TRUE(sink.Of(72).empty());
    EXPECT_TRUE(sink.Of(120).empty());
    EXPECT_EQ(nullptr, view->m_pEditShape);
}

TEST_F(ControlView, DoubleClicksFireByMode)
{
    CFORectShape* pRect = AddRect(40, 40, 140, 100, "r");
    const CPoint ptShape = ClientOf(CPoint(90, 70));
    const CPoint ptEmpty = ClientOf(CPoint(90, 250));
    struct Case
    {
        const char* name;
        BOOL bDesign;
        CPoint pt;
        long nShape;
        std::vector<DISPID> expected;
    } cases[] = {
        {"design, empty", TRUE, ptEmpty, 0, {127, 86, 72}},
        {"run, empty", FALSE, ptEmpty, 0, {127, 72}},
        {"run, shape", FALSE, ptShape, H(pRect), {127, 84, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetDesignMode(c.bDesign);
        sink.events.clear();
        Send(WM_LBUTTONDBLCLK, MK_LBUTTON, c.pt);
        std::vector<DISPID> ids = sink.Ids();
        EXPECT_EQ(c.expected, ids);
        EXPECT_EQ(c.nShape, sink.events[0].args[0]);
        if (ids.size() == 3) {
            EXPECT_EQ((std::vector<long>{c.nShape, c.pt.x, c.pt.y}), sink.events[1].args);
        }
        Send(WM_LBUTTONUP, 0, c.pt);
    }
    model.SetDesignMode(TRUE);
}

TEST_F(ControlView, ADesignDoubleClickOnAShapeAsksBeforeTheEditStarts)
{
    CFORectShape* pRect = AddRect(40, 40, 240, 100, "Caption");
    pRect->SetMultiLine(FALSE);
    const CPoint pt = ClientOf(CPoint(140, 70));
    sink.answers[120] = 0;
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, pt);
    Send(WM_LBUTTONUP, 0, pt);
    ASSERT_EQ(1u, sink.Of(120).size());
    EXPECT_EQ((std::vector<long>{H(pRect), 1}), sink.Of(120)[0].args);
    EXPECT_EQ(nullptr, view->m_pEditShape);
    // The canvas asks while the drawing view handles the double click.
    const std::vector<DISPID> ids = sink.Ids();
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ((std::vector<DISPID>{127, 86, 72, 120}), std::vector<DISPID>(ids.begin(), ids.begin() + 4));

    sink.answers.erase(120);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, pt);
    Send(WM_LBUTTONUP, 0, pt);
    EXPECT_EQ(pRect, view->m_pEditShape);
    view->OnTextEditFinish(0, CPoint(0, 0));
}

// ---- Context menu

TEST_F(ControlView, TheMenuKeyOpensTheMenuNearTheTopLeftAndAClosingClickGoesNowhere)
{
    view->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetSafeHwnd()), MAKELPARAM(-1, -1));
    ASSERT_EQ(1u, view->menus.size());
    POINT ptExpected = {1, 1};
    ::ClientToScreen(view->GetSafeHwnd(), &ptExpected);
    EXPECT_EQ(CPoint(ptExpected), view->menus[0]);
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, view->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    EXPECT_EQ(nullptr, view->m_pContextMenu);
    // DoContextMenu, with the message's point, and nothing else.
    ASSERT_EQ((std::vector<DISPID>{78}), sink.Ids());
    EXPECT_EQ((std::vector<long>{-1, -1}), sink.events[0].args);
}

TEST_F(ControlView, RunModeShowsNoContextMenu)
{
    model.SetDesignMode(FALSE);
    view->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetSafeHwnd()), MAKELPARAM(-1, -1));
    EXPECT_TRUE(view->menus.empty());
    // The click stays for the canvas.
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, view->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    model.SetDesignMode(TRUE);
}

TEST_F(ControlView, TheHostedViewFiresTheDoubleClickEventsAndItsModelKnowsTheControl)
{
    CGISViewerView* pGis = new CGISViewerView;
    ASSERT_TRUE(pGis->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame, 3));
    CMapvexDataModel gisModel;
    gisModel.SetDesignMode(TRUE);
    pGis->SetCurrentModel(&gisModel);
    pGis->OnInitialUpdate();
    EXPECT_EQ(ctrl, pGis->GetControl());
    EXPECT_EQ(ctrl, gisModel.GetControl());
    pGis->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(250, 150));
    pGis->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 150));
    const std::vector<DISPID> ids = sink.Ids();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ((std::vector<DISPID>{127, 86, 72}), std::vector<DISPID>(ids.begin(), ids.begin() + 3));
    pGis->DestroyWindow();
}
