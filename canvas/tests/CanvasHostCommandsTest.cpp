// The command map the canvas hosts share: which ids each host kind routes to
// its canvas, that a WM_COMMAND reaches the row's handler (virtual handlers
// through the host's overrides), that the update pass runs the row's update
// handler (or enables a row without one), and that the ids the hosts handle
// themselves, or that belong to other hosts, stay out of the canvas.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CFOPDrawWnd.h"
#include "framework/CCmdUI.h"
#include "framework/CWnd.h"
#include "framework/FrameworkMessages.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"

#include <string>
#include <vector>

namespace {

const UINT kDV = CFOPCanvasCore::FOPHostDrawView;
const UINT kEV = CFOPCanvasCore::FOPHostExtView;
const UINT kDW = CFOPCanvasCore::FOPHostDrawWnd;

// Records what an update handler did; -1 and "-" for untouched.
class StateCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    std::string text = "-";
    explicit StateCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        nEnable = bOn ? 1 : 0;
    }
    void SetCheck(int n) override { nCheck = n; }
    void SetText(LPCTSTR psz) override { text = psz ? psz : ""; }
};

#define MVX_RECORD(fn)                                                                                                \
    void fn() override { calls.push_back(#fn); }
#define MVX_RECORD_UPDATE(fn)                                                                                         \
    void fn(CCmdUI*) override { calls.push_back(#fn); }

// A drawing window whose virtual command handlers only record their call.
class RecordingWnd : public CFOPDrawWnd
{
public:
    std::vector<std::string> calls;
    BOOL bRecord = TRUE;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
    MVX_RECORD(OnFOPFoCustomProperties)
    MVX_RECORD(OnFOPFoFormSetting)
    MVX_RECORD(OnFOPFoCmdAutoPan)
    MVX_RECORD(OnFOPFoTextProperties)
    MVX_RECORD(OnFOPFoLineProperties)
    MVX_RECORD(OnFOPFoFillProperties)
    MVX_RECORD(OnFOPPrintHeaderFooter)
    MVX_RECORD(OnFOPFoShadowProperties)
    MVX_RECORD(OnFOPFoBullets)
    MVX_RECORD(OnFOPFoEventProperties)
    MVX_RECORD(OnFOProtProperties)
    MVX_RECORD(OnFOPPosProperties)
    MVX_RECORD(OnFOPFoInfrontShape)
    MVX_RECORD(OnFOPFoBehindShape)
    MVX_RECORD(OnFOPFoReverseOrder)
    MVX_RECORD(OnFOPPolyMakeline)
    MVX_RECORD(OnFOPPolyMakecurve)
    MVX_RECORD(OnFOPFoActionUnGroupSubGraph)
    MVX_RECORD(OnFOPFopPortProp)
    MVX_RECORD(OnFOPFoAutoReroute)
    MVX_RECORD(OnFOPFoColortheme)
    MVX_RECORD(OnFOPFoKeyProperties)
    MVX_RECORD_UPDATE(OnFOPUpdateFoCmdNudgetop)
    MVX_RECORD_UPDATE(OnFOPUpdateFoActionUnGroupSubGraph)
    MVX_RECORD_UPDATE(OnFOPUpdateFoInfrontShape)
    MVX_RECORD_UPDATE(OnFOPUpdateFoBehindShape)
    MVX_RECORD_UPDATE(OnFOPUpdateFoReverseOrder)
    MVX_RECORD_UPDATE(OnFOPUpdateFopPortProp)
    MVX_RECORD_UPDATE(OnFOPUpdateFoAutoReroute)
    int OnFOPPageSetup() override
    {
        calls.push_back("OnFOPPageSetup");
        return 1;
    }
    // Group and the nudges run for real unless recording.
    void OnFOPFoActionGroup() override
    {
        if (bRecord)
            calls.push_back("OnFOPFoActionGroup");
        else
            CFOPDrawWnd::OnFOPFoActionGroup();
    }
    void OnFOPFoCmdNudgeleft() override { calls.push_back("OnFOPFoCmdNudgeleft"); }
    void OnFOPFoCmdNudgeright() override { calls.push_back("OnFOPFoCmdNudgeright"); }
    void OnFOPFoCmdNudgetop() override { calls.push_back("OnFOPFoCmdNudgetop"); }
    void OnFOPFoCmdNudgebottom() override { calls.push_back("OnFOPFoCmdNudgebottom"); }
};

#undef MVX_RECORD
#undef MVX_RECORD_UPDATE

class Host
{
public:
    CWnd parent;
    RecordingWnd c;
    PagedModel model;
    Host()
    {
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 320, 220), nullptr, 0);
        c.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
        c.SetCurrentModel(&model);
        c.SetContainerSize(300, 200);
        model.SetDesignMode(TRUE);
    }
    ~Host()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.DestroyWindow();
        parent.DestroyWindow();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    void Send(UINT nID) { ::SendMessageA(c.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(nID, 0), 0); }
    StateCmdUI Update(UINT nID)
    {
        StateCmdUI ui(nID);
        ui.DoUpdate(&c, TRUE);
        return ui;
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
};

BOOL HasCommand(CFOPCanvasCore& c, UINT nHost, UINT nID)
{
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    return c.RouteHostCommand(nHost, nID, CN_COMMAND, nullptr, &info);
}

BOOL HasUpdate(CFOPCanvasCore& c, UINT nHost, UINT nID)
{
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    return c.RouteHostCommand(nHost, nID, int(CN_UPDATE_COMMAND_UI), nullptr, &info);
}

} // namespace

TEST(CanvasHostCommands, EachHostKindRoutesItsRows)
{
    Host h;
    struct Case
    {
        UINT nID;
        UINT nHosts;   // the hosts whose map has the row
        bool bCommand; // a command handler
        bool bUpdate;  // an update handler
    } cases[] = {
        // Status-bar panes: update only.
        {41000, kDV | kEV | kDW, false, true},
        {41001, kDV | kEV | kDW, false, true},
        {41130, kDV | kEV | kDW, false, true},
        {41011, kDV | kEV | kDW, true, true},
        {41012, kDV | kEV | kDW, true, true},
        {41018, kDV | kEV | kDW, true, true},
        {41028, kDV | kEV | kDW, true, true},
        {41038, kDV | kEV | kDW, true, true},
        {41094, kDV | kEV | kDW, true, true},
        {41123, kDV | kEV | kDW, true, true},
        {41127, kDV | kEV | kDW, true, true},
        {41141, kDV | kEV | kDW, true, true},
        {41151, kDV | kEV | kDW, true, true},
        {41152, kDV | kEV | kDW, true, true},
        {41175, kDV | kEV | kDW, true, true},
        {41180, kDV | kEV | kDW, true, true},
        {41199, kDV | kEV | kDW, true, false},
        {41229, kDV | kEV | kDW, true, true},
        {41240, kDV | kEV | kDW, true, true},
        {41264, kDV | kEV | kDW, true, true},
        {41273, kDV | kEV | kDW, true, true},
        {41274, kDV | kEV | kDW, true, true},
        {41287, kDV | kEV | kDW, true, true},
        {41292, kDV | kEV | kDW, true, true},
        {41323, kDV | kEV | kDW, true, true},
        {41324, kDV | kEV | kDW, true, true},
        {41330, kDV | kEV | kDW, true, true},
        {41335, kDV | kEV | kDW, true, true},
        {41339, kDV | kEV | kDW, true, true},
        {41341, kDV | kEV | kDW, true, true},
        // The point kinds: both views only; the advanced link: the drawing
        // view only.
        {41352, kDV | kEV, true, true},
        {41353, kDV | kEV, true, true},
        {41354, kDV | kEV, true, true},
        {41360, kDV, true, true},
        // Page setup has no update handler.
        {57605, kDV | kEV | kDW, true, false},
        {57632, kDV | kEV | kDW, true, true},
        {57634, kDV | kEV | kDW, true, true},
        {57642, kDV | kEV | kDW, true, true},
        {57644, kDV | kEV | kDW, true, true},
        // The tools and switches the extended view and the drawing window
        // share; the drawing view keeps its own in its map. Table and find
        // have no update handler.
        {41266, kEV | kDW, true, true},
        {41267, kEV | kDW, true, true},
        {41268, kEV | kDW, true, true},
        {41270, kEV | kDW, true, true},
        {41289, kEV | kDW, true, false},
        {41293, kEV | kDW, true, true},
        {41294, kEV | kDW, true, true},
        {41295, kEV | kDW, true, true},
        {41321, kEV | kDW, true, true},
        {41322, kEV | kDW, true, true},
        {41347, kEV | kDW, true, false},
        {41348, kEV | kDW, true, false},
        // The drawing view's own rows (its own map, never the canvas's), the
        // print commands, the OLE verbs and the quick-action items.
        {41290, 0, false, false},
        {41310, 0, false, false},
        {41320, 0, false, false},
        {41349, 0, false, false},
        {41351, 0, false, false},
        {57607, 0, false, false},
        {57608, 0, false, false},
        {57609, 0, false, false},
        {54573, 0, false, false},
        {30999, 0, false, false},
        {31050, 0, false, false},
        // Unused ids inside and around the ranges.
        {41002, 0, false, false},
        {41035, 0, false, false},
        {41361, 0, false, false},
        {57600, 0, false, false},
        {57699, 0, false, false},
        {0, 0, false, false},
    };
    for (const Case& k : cases) {
        for (const UINT nHost : {kDV, kEV, kDW}) {
            const bool bMapped = (k.nHosts & nHost) != 0;
            EXPECT_EQ(bMapped && k.bCommand, !!HasCommand(h.c, nHost, k.nID)) << k.nID << " host " << nHost;
            EXPECT_EQ(bMapped && k.bUpdate, !!HasUpdate(h.c, nHost, k.nID)) << k.nID << " host " << nHost;
        }
    }
    // A probe names the canvas window as the handler's target.
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    ASSERT_TRUE(h.c.RouteHostCommand(kDW, 41011, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(static_cast<CCmdTarget*>(&h.c), info.pTarget);
    // No host kind, or another notification code, routes nothing.
    EXPECT_FALSE(HasCommand(h.c, 0, 41011));
    EXPECT_FALSE(h.c.RouteHostCommand(kDW, 41011, 0x4E0000, nullptr));
}

TEST(CanvasHostCommands, EveryIdReachesItsVirtualHandler)
{
    Host h;
    const struct
    {
        UINT nID;
        const char* handler;
    } cases[] = {
        {41028, "OnFOPFoActionGroup"},
        {41031, "OnFOPFoCustomProperties"},
        {41032, "OnFOPFoFormSetting"},
        {41089, "OnFOPFoCmdNudgeleft"},
        {41090, "OnFOPFoCmdNudgeright"},
        {41091, "OnFOPFoCmdNudgetop"},
        {41092, "OnFOPFoCmdNudgebottom"},
        {41094, "OnFOPFoCmdAutoPan"},
        {41098, "OnFOPFoTextProperties"},
        {41111, "OnFOPFoLineProperties"},
        {41112, "OnFOPFoFillProperties"},
        {41113, "OnFOPPrintHeaderFooter"},
        {41114, "OnFOPFoShadowProperties"},
        {41115, "OnFOPFoBullets"},
        {41137, "OnFOPFoEventProperties"},
        {41175, "OnFOProtProperties"},
        {41196, "OnFOPPosProperties"},
        {41219, "OnFOPFoInfrontShape"},
        {41220, "OnFOPFoBehindShape"},
        {41224, "OnFOPFoReverseOrder"},
        {41242, "OnFOPPolyMakeline"},
        {41243, "OnFOPPolyMakecurve"},
        {41274, "OnFOPFoActionUnGroupSubGraph"},
        {41287, "OnFOPFopPortProp"},
        {41291, "OnFOPFoAutoReroute"},
        {41292, "OnFOPFoColortheme"},
        {41300, "OnFOPFoKeyProperties"},
        {57605, "OnFOPPageSetup"},
    };
    for (const auto& k : cases) {
        h.c.calls.clear();
        // Routed directly, so that no update handler can refuse it.
        EXPECT_TRUE(h.c.RouteHostCommand(kDW, k.nID, CN_COMMAND, nullptr)) << k.nID;
        ASSERT_EQ(1u, h.c.calls.size()) << k.nID;
        EXPECT_EQ(k.handler, h.c.calls[0]) << k.nID;
    }
    // The update handlers that several ids share.
    const struct
    {
        UINT nID;
        const char* handler;
    } updates[] = {
        {41018, "OnFOPUpdateFoCmdNudgetop"},        {41019, "OnFOPUpdateFoCmdNudgetop"},
        {41089, "OnFOPUpdateFoCmdNudgetop"},        {41090, "OnFOPUpdateFoCmdNudgetop"},
        {41091, "OnFOPUpdateFoCmdNudgetop"},        {41092, "OnFOPUpdateFoCmdNudgetop"},
        {41219, "OnFOPUpdateFoInfrontShape"},       {41220, "OnFOPUpdateFoBehindShape"},
        {41224, "OnFOPUpdateFoReverseOrder"},       {41274, "OnFOPUpdateFoActionUnGroupSubGraph"},
        {41287, "OnFOPUpdateFopPortProp"},          {41291, "OnFOPUpdateFoAutoReroute"},
    };
    for (const auto& k : updates) {
        h.c.calls.clear();
        StateCmdUI ui(k.nID);
        EXPECT_TRUE(h.c.RouteHostCommand(kDW, k.nID, int(CN_UPDATE_COMMAND_UI), &ui)) << k.nID;
        ASSERT_EQ(1u, h.c.calls.size()) << k.nID;
        EXPECT_EQ(k.handler, h.c.calls[0]) << k.nID;
    }
}

TEST(CanvasHostCommands, WindowCommandsChangeTheCanvas)
{
    Host h;
    CFODrawShape* a = AddCanvasRect(h.model, 10, 10, 40, 40);
    CFODrawShape* b = AddCanvasRect(h.model, 60, 10, 90, 40);
    h.c.bRecord = FALSE;
    // Select all, then group: one composite.
    h.Send(57642);
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
    h.Send(41028);
    ASSERT_EQ(1, h.model.GetCompsCount());
    EXPECT_NE(nullptr, dynamic_cast<CFOCompositeShape*>(h.model.GetShapeAt(0)));
    // Undo and redo through the standard ids.
    h.Send(57643);
    EXPECT_EQ(2, h.model.GetCompsCount());
    h.Send(57644);
    EXPECT_EQ(1, h.model.GetCompsCount());
    h.Send(57643);
    ASSERT_EQ(2, h.model.GetCompsCount());
    // Zoom to 200% and back; the update pass checks the current one.
    h.Send(41129);
    EXPECT_DOUBLE_EQ(0.5, h.c.m_dZoomXScale);
    EXPECT_EQ(1, h.Update(41129).nCheck);
    EXPECT_EQ(0, h.Update(41127).nCheck);
    h.Send(41127);
    EXPECT_DOUBLE_EQ(1.0, h.c.m_dZoomXScale);
    // Bring the first shape to the front.
    h.Select({a});
    h.Send(41024);
    EXPECT_EQ(1, h.model.FindShapePosition(a));
    EXPECT_EQ(0, h.model.FindShapePosition(b));
    // Erase the selection.
    h.Send(57632);
    EXPECT_EQ(1, h.model.GetCompsCount());
    // The grid snap switch, on and off again.
    const BOOL bSnap = h.model.IsSnapToGrid();
    h.Send(41141);
    EXPECT_NE(bSnap, h.model.IsSnapToGrid());
    EXPECT_EQ(bSnap ? 0 : 1, h.Update(41141).nCheck);
    h.Send(41141);
    EXPECT_EQ(bSnap, h.model.IsSnapToGrid());
    // The design switch leaves design mode; its own update shows it.
    h.Send(41122);
    EXPECT_FALSE(h.model.IsDesignMode());
    EXPECT_EQ(0, h.Update(41122).nCheck);
}

TEST(CanvasHostCommands, UpdatePassFollowsTheRowsUpdateHandler)
{
    Host h;
    CFODrawShape* a = AddCanvasRect(h.model, 10, 10, 40, 40);
    CFODrawShape* b = AddCanvasRect(h.model, 60, 10, 90, 40);
    struct Case
    {
        UINT nID;
        BOOL bDesign;
        int nSelected;
        int nEnable; // after the update pass
        int nCheck;
    } cases[] = {
        // Alignment and size share handlers with their neighbours.
        {41012, TRUE, 2, 1, -1},   {41013, TRUE, 1, 0, -1},  {41017, TRUE, 2, 1, -1},
        {41012, FALSE, 2, 0, -1},  {41022, TRUE, 2, 1, -1},  {41023, TRUE, 0, 0, -1},
        // Stacking and the property dialogs need a selection.
        {41024, TRUE, 1, 1, -1},   {41027, TRUE, 0, 0, -1},  {41111, TRUE, 1, 1, -1},
        {41112, TRUE, 0, 0, -1},   {41175, FALSE, 1, 0, -1}, {41115, TRUE, 1, 1, -1},
        // Group needs two shapes.
        {41028, TRUE, 1, 0, -1},   {41028, TRUE, 2, 1, -1},
        // Switches check by their state.
        {41122, TRUE, 0, 1, 1},    {41127, TRUE, 0, 1, 1},   {41129, TRUE, 0, 1, 0},
        {41141, TRUE, 0, 1, 1},    {41141, FALSE, 0, 0, -1}, {41123, TRUE, 1, 1, 0},
        // The cell commands want a table; adding rows any selection.
        {41323, TRUE, 1, 0, -1},   {41326, TRUE, 1, 0, -1},  {41327, TRUE, 1, 1, -1},
        {41329, TRUE, 0, 0, -1},
        // To the background and into a sub-graph: any selection.
        {41239, TRUE, 0, 0, -1},   {41239, TRUE, 1, 1, -1},  {41273, TRUE, 1, 1, -1},
        {41273, FALSE, 1, 0, -1},
        // Without an update handler the command's presence enables it.
        {57605, FALSE, 0, 1, -1},  {41199, FALSE, 0, 1, -1},
        // Rows the drawing window does not map are disabled.
        {41352, TRUE, 1, 0, -1},   {41360, TRUE, 0, 0, -1},  {41310, TRUE, 1, 0, -1},
        {41349, TRUE, 1, 0, -1},
    };
    for (const Case& k : cases) {
        h.model.SetDesignMode(k.bDesign);
        if (k.nSelected == 2)
            h.Select({a, b});
        else if (k.nSelected == 1)
            h.Select({a});
        else
            h.Select({});
        const StateCmdUI ui = h.Update(k.nID);
        EXPECT_EQ(k.nEnable, ui.nEnable) << k.nID << " design " << k.bDesign << " selected " << k.nSelected;
        EXPECT_EQ(k.nCheck, ui.nCheck) << k.nID << " design " << k.bDesign << " selected " << k.nSelected;
    }
    // A status-bar pane shows the canvas's text and is no command.
    h.model.SetDesignMode(TRUE);
    h.Select({});
    const StateCmdUI pane = h.Update(41000);
    EXPECT_NE("-", pane.text);
    EXPECT_EQ(0, pane.nEnable);
}

TEST(CanvasHostCommands, UnmappedCommandsDoNothingInTheDrawingWindow)
{
    Host h;
    CFODrawShape* a = AddCanvasRect(h.model, 10, 10, 40, 40);
    h.Select({a});
    h.c.calls.clear();
    // The text-format and template commands of the drawing view, and the
    // point kinds of the views.
    for (UINT nID = 41310; nID <= 41320; nID++)
        h.Send(nID);
    for (const UINT nID : {41349u, 41350u, 41351u, 41352u, 41353u, 41354u, 41360u})
        h.Send(nID);
    EXPECT_TRUE(h.c.calls.empty());
    EXPECT_EQ(1, h.model.GetCompsCount());
    EXPECT_EQ(1, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(0, h.c.ActionState);
}

TEST(CanvasHostCommands, RoutedCommandsHavePromptsWithTooltips)
{
    const struct
    {
        UINT nID;
        const char* tip;
    } cases[] = {
        {41032, "Form Setting"},
        {41057, "Select"},
        {41094, "Auto Pan"},
        {41112, " Fill Properties"},
        {41155, "Normal Link"},
        {41175, "Edit protection properties"},
        {41196, "Change the Position and Size of the shape"},
        {41266, "Automatic Link"},
        {41292, "Theme and Color"},
        {41338, "Vertiacal Adjacent"},
        // The template command's words, each byte of their double-byte
        // encoding one character.
        {41351, "\xC4\xA3\xB0\xE5\xCE\xC4\xBC\xFE"},
        {57605, "Page Setup"},
        {57609, "Print Preview"},
        {57634, "Copy"},
        {57644, "Redo"},
    };
    for (const auto& k : cases) {
        CString str;
        ASSERT_TRUE(str.LoadString(k.nID)) << k.nID;
        const int nBreak = str.Find('\n');
        ASSERT_GE(nBreak, 0) << k.nID;
        EXPECT_STREQ(k.tip, LPCSTR(str.Mid(nBreak + 1))) << k.nID;
    }
    // Ids without a prompt stay without one.
    for (const UINT nID : {41180u, 41310u, 41323u, 41347u}) {
        CString str;
        EXPECT_FALSE(str.LoadString(nID)) << nID;
    }
}
