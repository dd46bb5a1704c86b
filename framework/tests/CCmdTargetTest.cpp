// Command maps: which handler a command reaches, base-map chaining, ranges,
// handler lookup without a call, and what the update handlers leave in a
// menu.
#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"
#include "framework/CMenu.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

class BaseTarget : public CCmdTarget
{
public:
    std::vector<std::string> log;
    void OnShared() { log.push_back("base:shared"); }
    void OnBaseOnly() { log.push_back("base:only"); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
    ON_COMMAND(300, &BaseTarget::OnShared)
    ON_COMMAND(301, &BaseTarget::OnBaseOnly)
END_MESSAGE_MAP()

class Target : public BaseTarget
{
public:
    UINT lastRange = 0;
    BOOL exResult = TRUE;

    void OnCopy() { log.push_back("copy"); }
    void OnCopyAgain() { log.push_back("copy:second"); }
    void OnRange(UINT id) { lastRange = id, log.push_back("range"); }
    BOOL OnEx(UINT id) { log.push_back("ex"); return exResult; }
    void OnShared() { log.push_back("derived:shared"); }
    void OnUpdateCopy(CCmdUI* ui) { ui->Enable(FALSE); log.push_back("update:copy"); }
    void OnUpdateRange(CCmdUI* ui) { ui->SetCheck(ui->m_nID == 205); }
    void OnUpdatePass(CCmdUI* ui) { ui->ContinueRouting(); }
    void OnNotifyCode(NMHDR* hdr, LRESULT* result) { *result = 77; log.push_back("notify"); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Target, BaseTarget)
    ON_COMMAND(100, &Target::OnCopy)
    ON_COMMAND(100, &Target::OnCopyAgain)
    ON_UPDATE_COMMAND_UI(100, &Target::OnUpdateCopy)
    ON_COMMAND_RANGE(200, 210, &Target::OnRange)
    ON_UPDATE_COMMAND_UI_RANGE(200, 210, &Target::OnUpdateRange)
    ON_COMMAND_EX(400, &Target::OnEx)
    ON_UPDATE_COMMAND_UI(401, &Target::OnUpdatePass)
    ON_COMMAND(300, &Target::OnShared)
    ON_NOTIFY(NM_CLICK, 500, &Target::OnNotifyCode)
END_MESSAGE_MAP()

} // namespace

TEST(CCmdTarget, CommandsReachTheFirstMatchingEntry)
{
    struct Case {
        UINT id;
        BOOL handled;
        std::vector<std::string> log;
    } cases[] = {
        {100, TRUE, {"copy"}},              // first of two entries wins
        {200, TRUE, {"range"}},             // range bounds are inclusive
        {210, TRUE, {"range"}},
        {211, FALSE, {}},
        {300, TRUE, {"derived:shared"}},    // derived map before base map
        {301, TRUE, {"base:only"}},         // base map reached by chaining
        {400, TRUE, {"ex"}},
        {999, FALSE, {}},
    };
    for (const Case& c : cases) {
        Target t;
        EXPECT_EQ(t.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr), c.handled) << c.id;
        EXPECT_EQ(t.log, c.log) << c.id;
    }

    Target t;
    t.OnCmdMsg(207, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(t.lastRange, 207u);
    // An EX handler's FALSE lets the command go on.
    t.exResult = FALSE;
    EXPECT_FALSE(t.OnCmdMsg(400, CN_COMMAND, nullptr, nullptr));
}

TEST(CCmdTarget, HandlerInfoFindsWithoutCalling)
{
    Target t;
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    EXPECT_TRUE(t.OnCmdMsg(301, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &t);
    EXPECT_NE(info.pmf, nullptr);
    EXPECT_TRUE(t.log.empty());
    EXPECT_FALSE(t.OnCmdMsg(302, CN_COMMAND, nullptr, &info));
}

TEST(CCmdTarget, NotificationsCarryTheirResult)
{
    Target t;
    NMHDR hdr = {nullptr, 500, static_cast<UINT>(NM_CLICK)};
    LRESULT result = 0;
    AFX_NOTIFY notify = {&result, &hdr};
    EXPECT_TRUE(t.OnCmdMsg(500, static_cast<int>(MAKELONG(NM_CLICK, WM_NOTIFY)), &notify, nullptr));
    EXPECT_EQ(result, 77);
    // Another code or id is not this entry; a notification without its
    // header is refused rather than delivered.
    EXPECT_FALSE(t.OnCmdMsg(500, static_cast<int>(MAKELONG(NM_DBLCLK, WM_NOTIFY)), &notify, nullptr));
    EXPECT_FALSE(t.OnCmdMsg(501, static_cast<int>(MAKELONG(NM_CLICK, WM_NOTIFY)), &notify, nullptr));
    EXPECT_FALSE(t.OnCmdMsg(500, static_cast<int>(MAKELONG(NM_CLICK, WM_NOTIFY)), nullptr, nullptr));
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(CCmdUI, UpdateRoutingAndContinueRouting)
{
    Target t;
    CCmdUI ui;
    ui.m_nID = 100;
    EXPECT_TRUE(ui.DoUpdate(&t, TRUE));
    EXPECT_TRUE(ui.m_bEnableChanged);
    // ContinueRouting: the update does not count as handled.
    ui.m_nID = 401;
    EXPECT_FALSE(ui.DoUpdate(&t, FALSE));
}

namespace {

// An update handler that removes its own item and the one after it.
class MenuTarget : public Target
{
public:
    CMenu* menu = nullptr;
    void OnUpdateRemove(CCmdUI* ui)
    {
        menu->DeleteMenu(ui->m_nIndex + 1, MF_BYPOSITION);
        menu->DeleteMenu(ui->m_nIndex, MF_BYPOSITION);
    }
    void OnUpdateText(CCmdUI* ui) { ui->SetText("Renamed"); ui->SetRadio(TRUE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuTarget, Target)
    ON_UPDATE_COMMAND_UI(600, &MenuTarget::OnUpdateRemove)
    ON_UPDATE_COMMAND_UI(602, &MenuTarget::OnUpdateText)
END_MESSAGE_MAP()

} // namespace

TEST(CCmdUI, MenuItemsWithoutHandlerBelowSystemRangeAreDisabled)
{
    CMenu menu, sub;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 700, "Nothing handles me");
    menu.AppendMenu(MF_STRING, 100, "Copy");        // update handler disables
    menu.AppendMenu(MF_STRING, 301, "Base");        // command handler only
    menu.AppendMenu(MF_STRING, 120, "Unhandled");   // nothing: disabled
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 0xF060, "Close");    // system range: left alone
    menu.AppendMenu(MF_STRING, 205, "Checked");     // range update checks 205
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Sub");
    menu.AppendMenu(MF_STRING, 600, "Removed");
    menu.AppendMenu(MF_STRING, 601, "Removed too");
    menu.AppendMenu(MF_STRING, 602, "Text");
    menu.AppendMenu(MF_STRING, 121, "Last, unhandled");

    MenuTarget t;
    t.menu = &menu;
    mvx::UpdateMenuCmdUI(&t, &menu, TRUE);

    struct Expect {
        UINT id;
        bool grayed, checked;
    } expect[] = {
        {100, true, false}, {301, false, false}, {120, true, false},  {0xF060, false, false},
        {205, false, true}, {602, true, true},   {121, true, false},
    };
    for (const Expect& e : expect) {
        UINT state = menu.GetMenuState(e.id, MF_BYCOMMAND);
        ASSERT_NE(state, static_cast<UINT>(-1)) << e.id;
        EXPECT_EQ((state & MF_GRAYED) != 0, e.grayed) << e.id;
        EXPECT_EQ((state & MF_CHECKED) != 0, e.checked) << e.id;
    }
    EXPECT_EQ(menu.GetMenuState(600, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(menu.GetMenuState(601, MF_BYCOMMAND), static_cast<UINT>(-1));
    CString text;
    menu.GetMenuString(602, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Renamed");
    // The pop-up item is never greyed for its sub-menu's sake.
    EXPECT_EQ(menu.GetMenuState(6, MF_BYPOSITION) & MF_GRAYED, 0u);
    CMenu* popup = menu.GetSubMenu(6);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuState(700, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // Without automatic enabling nothing is greyed for lack of a handler.
    CMenu plain;
    plain.CreatePopupMenu();
    plain.AppendMenu(MF_STRING, 120, "Unhandled");
    mvx::UpdateMenuCmdUI(&t, &plain, FALSE);
    EXPECT_EQ(plain.GetMenuState(120, MF_BYCOMMAND) & MF_GRAYED, 0u);
}
