// The control module's application object: its place in the module state,
// its start-up, the GIS working state and its accessors, the database
// commands without a database, the message filter and the structured-
// exception translator.
#include "control/CMapvexApp.h"
#include "control/CNewVisualProxy.h"
#include "control/FOPSEH_Exception.h"
#include "OleControlSupport.h"

#include "framework/AfxModuleState.h"
#include "framework/CCmdUI.h"
#include "framework/CToolTipCtrl.h"
#include "framework/CWinApp.h"
#include "gis/GeovoDb.h"
#include "render/FOGlobalData.h"
#include "resources/MapvexCtrlRes.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

// The control module's state (the test program's own is another).
AFX_MODULE_STATE* MapvexState()
{
    return AfxGetModuleStateOf(::GetModuleHandleA("Mapvex.dll"));
}

CMapvexApp& App()
{
    CMapvexApp* app = GetMapvexApp();
    EXPECT_NE(nullptr, app);
    return *app;
}

TEST(CMapvexApp, BelongsToTheModuleStateOnly)
{
    CMapvexApp* app = GetMapvexApp();
    ASSERT_NE(nullptr, app);
    // The test program has no application object of its own: outside the
    // module's state there is none.
    EXPECT_EQ(nullptr, AfxGetApp());
    {
        AFX_MANAGE_STATE(MapvexState())
        EXPECT_EQ(app, AfxGetApp());
    }
    // A program's own object is the process-wide one; the module keeps its.
    {
        CWinApp programApp("ProgramApp");
        EXPECT_EQ(&programApp, AfxGetApp());
        EXPECT_EQ(app, GetMapvexApp());
        AFX_MANAGE_STATE(MapvexState())
        EXPECT_EQ(app, AfxGetApp());
    }
    EXPECT_EQ(nullptr, AfxGetApp());
}

TEST(CMapvexApp, StartUpNamesTheApplicationAndSetsTheLibraryOptions)
{
    CString name;
    ASSERT_TRUE(name.LoadString(IDR_GISVIETYPE));
    EXPECT_STREQ(name, App().m_pszAppName);
    EXPECT_STREQ("GisViewer\n\nGisVie\nGisVie File (*.xgs)\n.xgs\nGisViewer.Document\nGisVie Document", name);

    EXPECT_TRUE(VxDraw()->IsKindOf(RUNTIME_CLASS(CNewVisualProxy)));
    const struct
    {
        const char* option;
        int value;
        int expected;
    } cases[] = {
        {"GUI type", gfxData.m_nGUIType, 1},
        {"pin numbers", gfxData.m_bShowPinNumber, TRUE},
        {"pin names", gfxData.m_bShowPinName, TRUE},
        {"port pin names", gfxData.m_bShowPortPinName, TRUE},
        {"canvas context menu", gfxData.m_bCanvasContextMenu, TRUE},
        {"XP style", gfxData.m_bXPStyle, TRUE},
        {"port full properties", gfxData.m_bPortFullProp, TRUE},
        {"continue drawing", gfxData.m_bContinueDraw, TRUE},
        {"continuous pan", gfxData.m_bContinuePan, TRUE},
        {"panning at run time", gfxData.m_bPanningRunTime, TRUE},
        {"link routing", gfxData.m_bLinkRoute, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.value) << c.option;
}

TEST(CMapvexApp, GisStateAfterStartUp)
{
    CMapvexApp& app = App();
    EXPECT_EQ(-1, app.GetGisDatabase());
    EXPECT_TRUE(app.GetDbParam1().IsEmpty());
    EXPECT_TRUE(app.GetDbParam2().IsEmpty());
    EXPECT_TRUE(app.GetDataSourceName().IsEmpty());
    EXPECT_EQ(0, app.GetFeatureTypeId());
    EXPECT_EQ(1, app.GetFeatureTypesPresent());
    EXPECT_EQ(0, app.GetFeatureInfoArray().GetSize());
    EXPECT_EQ(0, app.GetReportFieldList().GetSize());
    EXPECT_EQ(0, app.GetGisMode());
    EXPECT_FALSE(app.GetProjector()->IsDefined());
    EXPECT_TRUE(app.GetProjectionParams()->strName.IsEmpty());
    EXPECT_EQ(nullptr, app.GetProgressCtrl());
    EXPECT_EQ(nullptr, app.GetProgressTextWnd());
    EXPECT_EQ(nullptr, *app.GetDialogWndSlot());
    EXPECT_EQ(nullptr, *app.GetDialogToolTipSlot());
    const FOP_GIS_VIEW_SETTINGS& s = app.GetViewSettings();
    EXPECT_EQ(1.0, s.fScale);
    EXPECT_EQ(0.2, s.fStep);
    EXPECT_EQ(8, s.wSizes[0]);
    EXPECT_EQ(8, s.wSizes[1]);
    EXPECT_EQ(34, s.wSizes[2]);
    EXPECT_EQ(68, s.wSizes[3]);
    // Accessors hand out the members themselves.
    EXPECT_EQ(app.GetProjector(), GetMapvexApp()->GetProjector());
    EXPECT_EQ(app.GetDialogWndSlot(), GetMapvexApp()->GetDialogWndSlot());
}

TEST(CMapvexApp, GisModeAnswersOnlyWhileEnabled)
{
    CMapvexApp& app = App();
    app.SetGisMode(5);
    EXPECT_EQ(0, app.GetGisMode());
    app.EnableGisMode(1);
    EXPECT_EQ(5, app.GetGisMode());
    app.EnableGisMode(0);
    EXPECT_EQ(0, app.GetGisMode());
    app.SetGisMode(-1);
}

TEST(CMapvexApp, ModuleDirIsTheModulesFolderWithOneBackslash)
{
    CString dir = App().GetModuleDir();
    ASSERT_GE(dir.GetLength(), 2);
    EXPECT_EQ('\\', dir[dir.GetLength() - 1]);
    EXPECT_NE('\\', dir[dir.GetLength() - 2]);
    char path[MAX_PATH];
    ::GetModuleFileNameA(::GetModuleHandleA("Mapvex.dll"), path, MAX_PATH);
    std::string module(path);
    EXPECT_STREQ(module.substr(0, module.find_last_of('\\') + 1).c_str(), dir);
}

TEST(CMapvexApp, ReportFieldsAndFeatureInfo)
{
    CMapvexApp& app = App();
    FOP_GIS_REPORT_FIELD field;
    field.nFeatureTypeId = 3;
    field.nAttributeId = 7;
    app.GetReportFieldList().Add(field);
    field.nFeatureTypeId = 4;
    field.nAttributeId = 1;
    app.GetReportFieldList().Add(field);
    const long infos[][2] = {{30, 2}, {10, 5}, {20, 1}, {10, 2}};
    for (const auto& i : infos) {
        GEOVO_FEATURE_INFO info;
        info.nFeatureId = i[0];
        info.nFeatureTypeId = i[1];
        app.GetFeatureInfoArray().Add(info);
    }
    const struct
    {
        long a, b;
        BOOL report, info;
    } cases[] = {
        {3, 7, TRUE, FALSE}, {4, 1, TRUE, FALSE}, {7, 3, FALSE, FALSE}, {10, 5, FALSE, TRUE},
        {10, 2, FALSE, TRUE}, {20, 1, FALSE, TRUE}, {30, 2, FALSE, TRUE}, {20, 2, FALSE, FALSE}, {0, 0, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.report, app.IsReportField(c.a, c.b)) << c.a << "," << c.b;
        EXPECT_EQ(c.info, app.FindFeatureInfo(c.a, c.b)) << c.a << "," << c.b;
    }
    // A pair added after the first search is found too.
    GEOVO_FEATURE_INFO late;
    late.nFeatureId = 1;
    late.nFeatureTypeId = 9;
    app.GetFeatureInfoArray().Add(late);
    EXPECT_TRUE(app.FindFeatureInfo(1, 9));

    app.SetFeatureTypeId(12);
    app.CloseGisDatabase();
    EXPECT_EQ(0, app.GetFeatureTypeId());
    EXPECT_EQ(0, app.GetFeatureInfoArray().GetSize());
    EXPECT_EQ(0, app.GetReportFieldList().GetSize());
    EXPECT_FALSE(app.IsReportField(3, 7));
}

TEST(CMapvexApp, FeatureLookupsWithoutADatabase)
{
    CMapvexApp& app = App();
    EXPECT_EQ(-1, app.FindFeatureTypeId("Roads"));
    EXPECT_EQ(-1, app.FindFeatureTypeId(""));
    EXPECT_FALSE(app.HasFeatureNamed("Roads", "Main Street"));
}

// Answers every dialog box and message box of this thread with a command,
// counting them; the data source dialog's edit gets a text first.
struct DialogAnswers
{
    static DialogAnswers*& Current()
    {
        static DialogAnswers* p = nullptr;
        return p;
    }
    explicit DialogAnswers(std::vector<std::pair<std::string, int>> answers) : m_answers(std::move(answers))
    {
        Current() = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~DialogAnswers()
    {
        ::UnhookWindowsHookEx(m_hook);
        Current() = nullptr;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        DialogAnswers* self = Current();
        if (code == HCBT_ACTIVATE && self) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            char cls[32] = {};
            ::GetClassNameA(hWnd, cls, sizeof cls);
            if (std::string(cls) == "#32770") {
                size_t i = self->m_shown++;
                int command = IDCANCEL;
                if (i < self->m_answers.size()) {
                    if (HWND edit = ::FindWindowExA(hWnd, nullptr, "Edit", nullptr)) {
                        char text[256] = {};
                        ::GetWindowTextA(edit, text, sizeof text);
                        self->m_seen.push_back(text);
                        ::SetWindowTextA(edit, self->m_answers[i].first.c_str());
                    }
                    command = self->m_answers[i].second;
                }
                ::PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    std::vector<std::pair<std::string, int>> m_answers;
    std::vector<std::string> m_seen;  // the edit's text as each dialog came up
    size_t m_shown = 0;
    HHOOK m_hook = nullptr;
};

TEST(CMapvexApp, CancellingTheDataSourceDialogLeavesTheDatabaseClosed)
{
    CMapvexApp& app = App();
    AFX_MANAGE_STATE(MapvexState())
    app.WriteProfileInt("Roads", "FTypeId", 7);
    {
        DialogAnswers answers({{"Roads", IDCANCEL}});
        EXPECT_FALSE(app.ConnectGisDatabase());
        EXPECT_EQ(1u, answers.m_shown);
    }
    EXPECT_EQ(-1, app.GetGisDatabase());
    EXPECT_TRUE(app.GetDataSourceName().IsEmpty());
    EXPECT_EQ(7u, app.GetProfileInt("Roads", "FTypeId", 0));
    app.WriteProfileString("Roads", nullptr, nullptr);
}

TEST(CMapvexApp, ASourceThatDoesNotOpenAsksAgain)
{
    CMapvexApp& app = App();
    AFX_MANAGE_STATE(MapvexState())
    {
        // This build opens no GIS database: the dialog comes back until
        // the user gives up.
        DialogAnswers answers({{"Roads", IDOK}, {"Rivers", IDOK}, {"", IDCANCEL}});
        EXPECT_FALSE(app.ConnectGisDatabase());
        EXPECT_EQ(3u, answers.m_shown);
        ASSERT_EQ(3u, answers.m_seen.size());
        // Each time the dialog starts from the text the session began with.
        EXPECT_EQ(answers.m_seen[0], answers.m_seen[1]);
    }
    EXPECT_EQ(-1, app.GetGisDatabase());
    EXPECT_STREQ("Rivers", app.GetDataSourceName());
    app.CloseGisDatabase();
    EXPECT_TRUE(app.GetDataSourceName().IsEmpty());
}

struct EnableProbe : CCmdUI
{
    int enabled = -1;
    void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
};

TEST(CMapvexApp, DatabaseCommandsNeedADataSource)
{
    CMapvexApp& app = App();
    EnableProbe probe;
    app.OnUpdateDatabaseCmd(&probe);
    EXPECT_EQ(0, probe.enabled);
    app.OnUpdateDatabaseCmd(nullptr);
    AFX_MANAGE_STATE(MapvexState())
    {
        DialogAnswers answers({{"Roads", IDOK}, {"", IDCANCEL}});
        app.ConnectGisDatabase();
    }
    app.OnUpdateDatabaseCmd(&probe);
    EXPECT_EQ(1, probe.enabled);
    app.CloseGisDatabase();
    app.OnUpdateDatabaseCmd(&probe);
    EXPECT_EQ(0, probe.enabled);
}

TEST(CMapvexApp, OpenDatabaseCommandSurvivesCancel)
{
    CMapvexApp& app = App();
    AFX_MANAGE_STATE(MapvexState())
    DialogAnswers answers({{"", IDCANCEL}, {"", IDCANCEL}});
    app.OnOpenDatabase();
    // Cancelled with no data source named: asked once more.
    EXPECT_EQ(2u, answers.m_shown);
    EXPECT_EQ(-1, app.GetGisDatabase());
}

TEST(CMapvexApp, DictionaryCommandLooksTheFeatureTypesUpAgain)
{
    CMapvexApp& app = App();
    AFX_MANAGE_STATE(MapvexState())
    ASSERT_EQ(1, app.GetFeatureTypesPresent());
    {
        DialogAnswers answers({{"", IDOK}});
        app.OnDatabaseDictionary();
        EXPECT_EQ(1u, answers.m_shown);
    }
    // Without a database there are none.
    EXPECT_EQ(0, app.GetFeatureTypesPresent());
}

// Counts the tooltip relay messages it gets.
LRESULT CALLBACK RelayProbeProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == TTM_RELAYEVENT)
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, ::GetWindowLongPtrA(hWnd, GWLP_USERDATA) + 1);
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST(CMapvexApp, MessageFilterRelaysTheGisDialogsMessagesToItsTooltip)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RelayProbeProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "MapvexRelayProbe";
    ::RegisterClassA(&wc);
    HWND probe = ::CreateWindowA("MapvexRelayProbe", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    HWND dialog = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND child = ::CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, dialog, nullptr, nullptr, nullptr);
    HWND other = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(probe && dialog && child && other);
    CToolTipCtrl tip;
    tip.Attach(probe);

    CMapvexApp& app = App();
    auto relayed = [&] { return ::GetWindowLongPtrA(probe, GWLP_USERDATA); };
    MSG msg = {};
    msg.message = WM_MOUSEMOVE;
    msg.hwnd = dialog;
    // Nothing registered: nothing relayed.
    EXPECT_FALSE(app.ProcessMessageFilter(MSGF_DIALOGBOX, &msg));
    EXPECT_EQ(0, relayed());
    *app.GetDialogWndSlot() = dialog;
    *app.GetDialogToolTipSlot() = &tip;
    const struct
    {
        HWND target;
        LONG_PTR count;
    } cases[] = {{dialog, 1}, {child, 2}, {other, 2}, {nullptr, 2}};
    for (const auto& c : cases) {
        msg.hwnd = c.target;
        EXPECT_FALSE(app.ProcessMessageFilter(MSGF_DIALOGBOX, &msg));
        EXPECT_EQ(c.count, relayed());
    }
    *app.GetDialogToolTipSlot() = nullptr;
    msg.hwnd = dialog;
    app.ProcessMessageFilter(MSGF_DIALOGBOX, &msg);
    EXPECT_EQ(2, relayed());
    *app.GetDialogWndSlot() = nullptr;
    tip.Detach();
    ::DestroyWindow(other);
    ::DestroyWindow(dialog);
    ::DestroyWindow(probe);
}

TEST(FOPSEH_Exception, TranslatorThrowsTheCodeAndInformation)
{
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    EXCEPTION_POINTERS info = {&record, nullptr};
    try {
        FOPTranslateSEH(EXCEPTION_ACCESS_VIOLATION, &info);
        FAIL() << "nothing thrown";
    } catch (const FOPSEH_Exception& e) {
        EXPECT_EQ(static_cast<unsigned>(EXCEPTION_ACCESS_VIOLATION), e.GetCode());
        EXPECT_EQ(&info, e.GetInfo());
    }
}

// The run time's translator of the calling thread (set back as found).
using SETranslator = void(__cdecl*)(unsigned int, EXCEPTION_POINTERS*);
SETranslator CurrentTranslator()
{
#ifdef _WIN64
    const char* name = "?_set_se_translator@@YAP6AXIPEAU_EXCEPTION_POINTERS@@@ZP6AXI0@Z@Z";
#else
    const char* name = "?_set_se_translator@@YAP6AXIPAU_EXCEPTION_POINTERS@@@ZP6AXI0@Z@Z";
#endif
    using SetFn = SETranslator(__cdecl*)(SETranslator);
    auto set = reinterpret_cast<SetFn>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("msvcrt.dll"), name)));
    if (!set)
        return nullptr;
    SETranslator current = set(nullptr);
    set(current);
    return current;
}

TEST(FOPSEH_Exception, StartUpInstalledTheTranslatorAndRestoreGivesThePreviousBack)
{
    // The module loaded on this thread, before the program's own code.
    EXPECT_EQ(&FOPTranslateSEH, CurrentTranslator());
    // On a thread of its own: install keeps what was there, restore puts
    // it back, a second install keeps the first one's.
    struct Result
    {
        SETranslator before, installed, twice, restored;
    } r = {};
    struct Body
    {
        static DWORD WINAPI Run(LPVOID p)
        {
            Result& r = *static_cast<Result*>(p);
            r.before = CurrentTranslator();
            FOPInstallSETranslator();
            r.installed = CurrentTranslator();
            FOPInstallSETranslator();
            FOPRestoreSETranslator();
            r.restored = CurrentTranslator();
            FOPRestoreSETranslator();
            r.twice = CurrentTranslator();
            return 0;
        }
    };
    HANDLE thread = ::CreateThread(nullptr, 0, &Body::Run, &r, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
    EXPECT_EQ(nullptr, r.before);
    EXPECT_EQ(&FOPTranslateSEH, r.installed);
    EXPECT_EQ(nullptr, r.restored);
    EXPECT_EQ(nullptr, r.twice);
}

// Runs last among the module's tests here: exit and start-up again, as an
// unload and a new load of the module would.
TEST(CMapvexAppRestart, ExitRestoresTheTranslatorAndStartUpResetsTheState)
{
    CMapvexApp& app = App();
    AFX_MANAGE_STATE(MapvexState())
    app.SetFeatureTypeId(4);
    app.SetGisMode(3);
    *app.GetDialogWndSlot() = reinterpret_cast<HWND>(1);
    ASSERT_EQ(&FOPTranslateSEH, CurrentTranslator());
    EXPECT_EQ(0, app.ExitInstance());
    EXPECT_EQ(nullptr, CurrentTranslator());
    EXPECT_EQ(0, app.GetFeatureTypeId());
    EXPECT_TRUE(app.GetDataSourceName().IsEmpty());

    gfxData.m_bShowPinNumber = FALSE;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(&FOPTranslateSEH, CurrentTranslator());
    EXPECT_EQ(-1, app.GetGisDatabase());
    EXPECT_EQ(1, app.GetFeatureTypesPresent());
    EXPECT_EQ(nullptr, *app.GetDialogWndSlot());
    app.EnableGisMode(1);
    EXPECT_EQ(-1, app.GetGisMode());
    app.EnableGisMode(0);
    EXPECT_TRUE(gfxData.m_bShowPinNumber);
    EXPECT_TRUE(VxDraw()->IsKindOf(RUNTIME_CLASS(CNewVisualProxy)));
}

TEST(GeovoReadString, SkipsTheKeyAndReadsTheValue)
{
    std::string file = olectltest::BesideExe("mapvex_connect.txt");
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(nullptr, f);
    std::fputs("DSN  \"My Source\"\nUID sa\n", f);
    std::fclose(f);
    f = std::fopen(file.c_str(), "r");
    EXPECT_STREQ("My Source", GeovoReadString(f, TRUE));
    EXPECT_STREQ("UID", GeovoReadString(f, FALSE));
    EXPECT_STREQ("sa", GeovoReadString(f, FALSE));
    EXPECT_STREQ("", GeovoReadString(f, TRUE));
    std::fclose(f);
    std::remove(file.c_str());
    EXPECT_STREQ("", GeovoReadString(nullptr, TRUE));
}

} // namespace
