// The shared utilities: texts split and joined, pop-up menu updates, dialog
// placement, fonts and names, object deletion, thread messages, the
// mouse-leave timer and the string wrappers.
#include <gtest/gtest.h>

#include "init/CFOPAboutDlg.h"
#include "init/FOUtilities.h"
#include "render/FOGlobalData.h"
#include "resources/InitRes.h"

#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"
#include "framework/CMenu.h"
#include "framework/MessageMap.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(FOUtilities, SplitAndJoinTexts)
{
    const struct
    {
        const char* text;
        const char* sep;
        std::vector<std::string> parts;
    } splits[] = {
        {"a;b;", ";", {"a", "b", ""}},
        {"a;;b", ";", {"a", "", "b"}},
        {"", ";", {""}},
        {"one", ";", {"one"}},
        {"x--y--z", "--", {"x", "y", "z"}},
        {"a;b", "", {"a;b"}},   // an empty separator gives the whole text
    };
    for (const auto& s : splits) {
        CStringArray parts;
        parts.Add("left over");
        const int n = FOStringToStringArray(s.text, s.sep, parts);
        ASSERT_EQ(n, int(s.parts.size())) << s.text;
        ASSERT_EQ(parts.GetSize(), INT_PTR(s.parts.size())) << s.text;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(parts[i], CString(s.parts[i].c_str())) << s.text << " part " << i;
    }

    const struct
    {
        std::vector<std::string> parts;
        const char* sep;
        const char* want;
    } joins[] = {
        {{"a", "", "b", "", ""}, ",", "a,,b"},
        {{"", "", ""}, ",", ""},
        {{"a", "b"}, "", "ab"},
        {{"", "a"}, "; ", "; a"},
    };
    for (const auto& j : joins) {
        CStringArray parts;
        for (const std::string& p : j.parts)
            parts.Add(p.c_str());
        CString text = "old";
        EXPECT_EQ(&FOStringArrayToString(parts, j.sep, text), &text);
        EXPECT_EQ(text, CString(j.want));
        EXPECT_EQ(parts.GetSize(), INT_PTR(j.parts.size()));   // the parts stay
    }
}

class MenuTarget : public CCmdTarget
{
public:
    CMenu* menu = nullptr;
    void OnUpdateOn(CCmdUI* ui) { ui->Enable(TRUE); }
    void OnUpdateOff(CCmdUI* ui) { ui->Enable(FALSE); }
    // Removes itself from the menu.
    void OnUpdateShrink(CCmdUI* ui) { menu->RemoveMenu(ui->m_nIndex, MF_BYPOSITION); }
    std::vector<UINT> seen;
    void OnUpdateSeen(CCmdUI* ui) { seen.push_back(ui->m_nID); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuTarget, CCmdTarget)
    ON_UPDATE_COMMAND_UI(100, &MenuTarget::OnUpdateOn)
    ON_UPDATE_COMMAND_UI(101, &MenuTarget::OnUpdateOff)
    ON_UPDATE_COMMAND_UI(300, &MenuTarget::OnUpdateShrink)
    ON_UPDATE_COMMAND_UI(302, &MenuTarget::OnUpdateSeen)
    ON_UPDATE_COMMAND_UI(200, &MenuTarget::OnUpdateOff)
END_MESSAGE_MAP()

bool Disabled(CMenu& menu, UINT id)
{
    return (menu.GetMenuState(id, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED)) != 0;
}

TEST(FOUtilities, PopupMenuUpdate)
{
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 200, "sub handled");
    sub.AppendMenu(MF_STRING, 201, "sub unhandled");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING | MF_GRAYED, 100, "on");
    menu.AppendMenu(MF_STRING, 101, "off");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 102, "nobody");
    menu.AppendMenu(MF_STRING, 0xF010, "system");
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "more");
    MenuTarget target;
    target.menu = &menu;
    FOUpdatePopupMenu(&target, &menu);
    EXPECT_FALSE(Disabled(menu, 100));
    EXPECT_TRUE(Disabled(menu, 101));
    EXPECT_TRUE(Disabled(menu, 102));    // below 0xF000 and unhandled
    EXPECT_FALSE(Disabled(menu, 0xF010));
    CMenu* more = menu.GetSubMenu(5);
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(Disabled(*more, 200));
    EXPECT_TRUE(Disabled(*more, 201));

    // A handler that removes its item: the walk goes on with the items
    // that moved up, at the head of the menu and further down.
    for (int first : {1, 0}) {
        CMenu shrink;
        ASSERT_TRUE(shrink.CreatePopupMenu());
        if (first)
            shrink.AppendMenu(MF_STRING, 303, "before");
        shrink.AppendMenu(MF_STRING, 300, "removes itself");
        shrink.AppendMenu(MF_STRING, 301, "next");
        shrink.AppendMenu(MF_STRING, 302, "after");
        target.menu = &shrink;
        target.seen.clear();
        FOUpdatePopupMenu(&target, &shrink);
        EXPECT_EQ(shrink.GetMenuItemCount(), UINT(2 + first)) << first;
        EXPECT_TRUE(Disabled(shrink, 301)) << first;
        EXPECT_EQ(target.seen, std::vector<UINT>{302}) << first;
        shrink.DestroyMenu();
    }
    CMenu shrink;
    ASSERT_TRUE(shrink.CreatePopupMenu());
    shrink.AppendMenu(MF_STRING, 101, "off");
    FOUpdatePopupMenu(nullptr, &shrink);   // no target: nothing happens
    EXPECT_FALSE(Disabled(shrink, 101));
    FOUpdatePopupMenu(&target, nullptr);
    menu.DestroyMenu();
    shrink.DestroyMenu();
}

TEST(FOUtilities, DialogPlacementKeepsThePointFree)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr));
    CFOPAboutDlg dlg("Test");
    ASSERT_TRUE(dlg.Create(IDD_FO_ABOUT, &host));
    const int screenH = ::GetSystemMetrics(SM_CYSCREEN);
    struct Case
    {
        const char* what;
        int top;      // where the dialog starts
        CPoint pt;    // host client point
        int wantTop;  // -1: unchanged
        int wantBottom;
    };
    dlg.MoveWindow(0, 0, 200, 100);
    const Case cases[] = {
        {"outside stays", 0, CPoint(300, 300), 0, -1},
        {"inside near the top moves below", 0, CPoint(50, 50), 90, -1},
        {"inside lower down moves above", 200, CPoint(50, 250), -1, 230},
    };
    for (const Case& c : cases) {
        dlg.MoveWindow(0, c.top, 200, 100);
        FOAdjustDialogPosition(c.pt, &host, &dlg);
        CRect r;
        dlg.GetWindowRect(&r);
        EXPECT_EQ(r.Height(), 100) << c.what;
        if (c.wantTop >= 0) {
            EXPECT_EQ(r.top, c.wantTop) << c.what;
        }
        if (c.wantBottom >= 0) {
            EXPECT_EQ(r.bottom, c.wantBottom) << c.what;
        }
    }
    ASSERT_GT(screenH, 200);
    FOAdjustDialogPosition(CPoint(1, 1), nullptr, &dlg);   // no window: nothing
    dlg.DestroyWindow();
    host.DestroyWindow();
}

TEST(FOUtilities, FontsAndNames)
{
    CStringArray names;
    names.Add("kept");
    EXPECT_TRUE(FOGetFonts(&names));
    EXPECT_EQ(names[0], CString("kept"));
    EXPECT_GT(names.GetSize(), 1);
    EXPECT_FALSE(FOGetFonts(nullptr));

    char buf[256];
    DWORD n = sizeof buf;
    ASSERT_TRUE(::GetComputerNameA(buf, &n));
    EXPECT_EQ(FOGetComputerName(), CString(buf));
    n = sizeof buf;
    ASSERT_TRUE(::GetUserNameA(buf, &n));
    EXPECT_EQ(FOGetUserName(), CString(buf));
}

class Counted : public CObject
{
public:
    explicit Counted(int* deaths) : m_deaths(deaths) {}
    ~Counted() override { ++*m_deaths; }
    int* m_deaths;
};

TEST(FOUtilities, DeleteAllObjects)
{
    int deaths = 0;
    CObList list;
    for (int i = 0; i < 3; ++i)
        list.AddTail(new Counted(&deaths));
    FOPDeleteAllListObjects(list);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(list.GetCount(), 0);

    deaths = 0;
    CObArray array;
    array.Add(new Counted(&deaths));
    array.Add(nullptr);
    array.Add(new Counted(&deaths));
    FOPDeleteAllAryObjects(array);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(array.GetSize(), 0);
}

int g_received = 0;
LRESULT CALLBACK CountingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_APP + 7 && wParam == 3 && lParam == 4)
        ++g_received;
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST(FOUtilities, MessageToEveryWindowOfTheThread)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "FOUtilitiesCounting";
    ::RegisterClassA(&wc);
    HWND a = ::CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    HWND b = ::CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(a && b);
    g_received = 0;
    EXPECT_TRUE(FOPMessageSend(WM_APP + 7, 3, 4));
    EXPECT_EQ(g_received, 2);
    ::DestroyWindow(a);
    ::DestroyWindow(b);
}

TEST(FOUtilities, MouseLeaveTimerPostsOnceTheCursorIsOff)
{
    // The window moves, not the cursor: other programs share the display.
    POINT cursor;
    ASSERT_TRUE(::GetCursorPos(&cursor));
    HWND w = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, cursor.x - 25, cursor.y - 25, 50,
                               50, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    MSG msg;
    while (::PeekMessageA(&msg, w, 0x2A3, 0x2A3, PM_REMOVE))
        ;
    const UINT_PTR id = ::SetTimer(w, 77, 100000, nullptr);
    // Under the cursor: nothing happens.
    if (::WindowFromPoint(cursor) == w) {
        FOPMouseLeaveTimerProc(w, WM_TIMER, id, 0);
        EXPECT_FALSE(::PeekMessageA(&msg, w, 0x2A3, 0x2A3, PM_REMOVE));
    }
    ::MoveWindow(w, cursor.x + 100, cursor.y + 100, 50, 50, FALSE);
    FOPMouseLeaveTimerProc(w, WM_TIMER, id, 0);
    EXPECT_TRUE(::PeekMessageA(&msg, w, 0x2A3, 0x2A3, PM_REMOVE));
    // The timer is gone: killing it again fails.
    EXPECT_FALSE(::KillTimer(w, id));
    ::DestroyWindow(w);
}

TEST(FOUtilities, StringWrappers)
{
    char buf[64];
    EXPECT_EQ(FOP_SPRINTF_S(buf, "%d-%s", 42, "x"), 4);
    EXPECT_STREQ(buf, "42-x");
    FOP_STRCPY_S(buf, "copy");
    EXPECT_STREQ(buf, "copy");
    FOP_ITOW_S(255, buf, 16);
    EXPECT_STREQ(buf, "ff");
    FOP_ITOT_S(-12, buf, sizeof buf, 10);
    EXPECT_STREQ(buf, "-12");
    char text[] = "a,b;;c";
    std::vector<std::string> tokens;
    for (char* t = FOPSTRTOK_S(text, ",;", nullptr); t; t = FOPSTRTOK_S(nullptr, ",;", nullptr))
        tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
    ::CreateDirectoryA("artifacts", nullptr);
    FILE* f = FOP_FOPEN_S("artifacts/fop_fopen.txt", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(FOP_FOPEN_S("artifacts/no_such_folder/x.txt", "r"), nullptr);
}

TEST(FOUtilities, NoMainWindowMeansNoViewOrDocument)
{
    EXPECT_EQ(FOGetActiveView(), nullptr);
    EXPECT_EQ(FOGetActiveDocument(), nullptr);
}

} // namespace
