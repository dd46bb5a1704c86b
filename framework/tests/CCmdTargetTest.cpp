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

// ---- interface maps

namespace {

// Two interfaces of the test's own.
const IID IID_ITestPing = {0x6d1f0a10, 0x51c2, 0x4e7b, {0x9a, 0x11, 0x2b, 0x3c, 0x4d, 0x5e, 0x6f, 0x70}};
const IID IID_ITestEcho = {0x6d1f0a11, 0x51c2, 0x4e7b, {0x9a, 0x11, 0x2b, 0x3c, 0x4d, 0x5e, 0x6f, 0x70}};

struct ITestPing : public IUnknown
{
    virtual int STDMETHODCALLTYPE Ping() = 0;
};
struct ITestEcho : public IUnknown
{
    virtual int STDMETHODCALLTYPE Echo(int n) = 0;
};

int g_deleted = 0;

class Pinger : public CCmdTarget
{
public:
    ~Pinger() override { ++g_deleted; }
    int base = 1;

    BEGIN_INTERFACE_PART(Ping, ITestPing)
        int STDMETHODCALLTYPE Ping() override;
    END_INTERFACE_PART(Ping)
    BEGIN_INTERFACE_PART(Echo, ITestEcho)
        int STDMETHODCALLTYPE Echo(int n) override;
    END_INTERFACE_PART(Echo)
    DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(Pinger, CCmdTarget)
    INTERFACE_PART(Pinger, IID_ITestPing, Ping)
    INTERFACE_PART(Pinger, IID_ITestEcho, Echo)
END_INTERFACE_MAP()

// Answers ITestPing with a part of its own; ITestEcho stays the base's.
class LoudPinger : public Pinger
{
public:
    int loud = 100;

    BEGIN_INTERFACE_PART(LoudPing, ITestPing)
        int STDMETHODCALLTYPE Ping() override;
    END_INTERFACE_PART(LoudPing)
    DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(LoudPinger, Pinger)
    INTERFACE_PART(LoudPinger, IID_ITestPing, LoudPing)
END_INTERFACE_MAP()

#define FORWARD_IUNKNOWN(theClass, localClass) \
    HRESULT theClass::X##localClass::QueryInterface(REFIID riid, void** ppv) \
    { \
        METHOD_PROLOGUE(theClass, localClass) \
        return pThis->ExternalQueryInterface(&riid, ppv); \
    } \
    ULONG theClass::X##localClass::AddRef() \
    { \
        METHOD_PROLOGUE(theClass, localClass) \
        return pThis->ExternalAddRef(); \
    } \
    ULONG theClass::X##localClass::Release() \
    { \
        METHOD_PROLOGUE(theClass, localClass) \
        return pThis->ExternalRelease(); \
    }

FORWARD_IUNKNOWN(Pinger, Ping)
FORWARD_IUNKNOWN(Pinger, Echo)
FORWARD_IUNKNOWN(LoudPinger, LoudPing)

int Pinger::XPing::Ping()
{
    METHOD_PROLOGUE(Pinger, Ping)
    return pThis->base;
}

int Pinger::XEcho::Echo(int n)
{
    METHOD_PROLOGUE(Pinger, Echo)
    return n + pThis->base;
}

int LoudPinger::XLoudPing::Ping()
{
    METHOD_PROLOGUE(LoudPinger, LoudPing)
    return pThis->loud;
}

} // namespace

TEST(InterfaceMap, TheMostDerivedEntryAnswersAndBaseEntriesStayReachable)
{
    LoudPinger p;
    p.base = 7;
    auto* ping = static_cast<ITestPing*>(p.GetInterface(&IID_ITestPing));
    auto* echo = static_cast<ITestEcho*>(p.GetInterface(&IID_ITestEcho));
    ASSERT_NE(ping, nullptr);
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(ping->Ping(), 100) << "the derived part";
    EXPECT_EQ(echo->Echo(2), 9) << "the base's part, on the derived object";
    // Identity: IUnknown is the first part of the most derived map, the
    // same through whichever part it is asked for.
    LPUNKNOWN unknown = p.GetInterface(&IID_IUnknown);
    EXPECT_EQ(unknown, static_cast<LPUNKNOWN>(ping));
    LPUNKNOWN viaEcho = nullptr;
    ASSERT_EQ(echo->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&viaEcho)), S_OK);
    EXPECT_EQ(viaEcho, unknown);
    viaEcho->Release();

    Pinger plain;
    EXPECT_EQ(static_cast<ITestPing*>(plain.GetInterface(&IID_ITestPing))->Ping(), 1);
    EXPECT_EQ(plain.GetInterface(&IID_IUnknown), plain.GetInterface(&IID_ITestPing));

    // What no map lists.
    EXPECT_EQ(p.GetInterface(&IID_IDataObject), nullptr);
    EXPECT_EQ(p.GetInterface(nullptr), nullptr);
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(ping->QueryInterface(IID_IDataObject, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(p.ExternalQueryInterface(&IID_ITestEcho, nullptr), E_POINTER);
    CCmdTarget bare;
    EXPECT_EQ(bare.GetInterface(&IID_IUnknown), nullptr) << "a target without parts has no identity";
}

TEST(InterfaceMap, QueriesCountAndTheLastReleaseDeletes)
{
    g_deleted = 0;
    auto* p = new LoudPinger;   // one reference, the creator's
    ITestEcho* echo = nullptr;
    ASSERT_EQ(p->ExternalQueryInterface(&IID_ITestEcho, reinterpret_cast<void**>(&echo)), S_OK);
    EXPECT_EQ(echo->AddRef(), 3u);
    EXPECT_EQ(echo->Release(), 2u);
    EXPECT_EQ(echo->Release(), 1u);
    ITestPing* ping = nullptr;
    ASSERT_EQ(p->InternalQueryInterface(&IID_ITestPing, reinterpret_cast<void**>(&ping)), S_OK);
    EXPECT_EQ(p->InternalRelease(), 1u);
    EXPECT_EQ(g_deleted, 0);
    EXPECT_EQ(ping->Release(), 0u);
    EXPECT_EQ(g_deleted, 1) << "OnFinalRelease deletes by default";
}
