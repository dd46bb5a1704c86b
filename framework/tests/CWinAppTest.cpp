// Application object: names, profile in an INI file or the registry,
// message box routing, wait cursor levels.
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TestApp : public CWinApp
{
public:
    using CWinApp::CWinApp;

    struct Box {
        std::string prompt;
        UINT type, help;
    };
    std::vector<Box> boxes;

    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        boxes.push_back({lpszPrompt, nType, nIDPrompt});
        return IDOK;
    }
    int WaitLevels() const { return m_nWaitCursorCount; }
};

std::string TempIni()
{
    char dir[MAX_PATH], path[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    GetTempFileNameA(dir, "mvx", 0, path);
    DeleteFileA(path);
    return path;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void SetProfileName(CWinApp& app, const std::string& path)
{
    std::free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup(path.c_str());
}

} // namespace

TEST(CWinApp, NamesComeFromTheModule)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(app.m_pszAppName, "Mapvex") << "the title string of the module";
        EXPECT_STREQ(AfxGetAppName(), "Mapvex");
        EXPECT_STREQ(app.m_pszExeName, "Mapvex");
        EXPECT_STREQ(app.m_pszProfileName, "Mapvex.INI");
        EXPECT_EQ(app.m_pszRegistryKey, nullptr);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(app.m_hInstance, GetModuleHandleA("Mapvex.dll"));

        // The help path is the module's path with .HLP; the part before the
        // last backslash is the module's folder.
        char module[MAX_PATH];
        GetModuleFileNameA(GetModuleHandleA("Mapvex.dll"), module, MAX_PATH);
        std::string help = app.m_pszHelpFilePath;
        std::string mod = module;
        EXPECT_EQ(help.substr(0, help.rfind('\\')), mod.substr(0, mod.rfind('\\')));
        EXPECT_EQ(help.substr(help.rfind('\\') + 1), "Mapvex.HLP");
        EXPECT_TRUE(app.InitInstance());
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);

    CWinApp named("Named App");
    EXPECT_STREQ(named.m_pszAppName, "Named App");
}

TEST(CWinApp, IniProfileRoundTrip)
{
    CWinApp app;
    const std::string ini = TempIni();
    SetProfileName(app, ini);

    EXPECT_EQ(app.GetProfileInt("GIS", "FTypeId", 5), 5u) << "missing file gives the default";
    EXPECT_EQ(app.GetProfileString("GIS", "Source", "none"), "none");
    EXPECT_EQ(app.GetProfileString("GIS", "Source"), "");

    EXPECT_TRUE(app.WriteProfileInt("GIS", "FTypeId", 7));
    EXPECT_TRUE(app.WriteProfileInt("GIS", "Negative", -42));
    EXPECT_TRUE(app.WriteProfileString("Print", "Device", "Printer A"));
    EXPECT_EQ(ReadFile(ini), "[GIS]\r\nFTypeId=7\r\nNegative=-42\r\n[Print]\r\nDevice=Printer A\r\n");

    EXPECT_EQ(app.GetProfileInt("GIS", "FTypeId", 0), 7u);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("GIS", "Negative", 0)), -42);
    EXPECT_EQ(app.GetProfileString("Print", "Device"), "Printer A");
    EXPECT_EQ(app.GetProfileInt("Print", "Device", 3), 0u) << "text that is no number reads as 0";

    // Values longer than any first guess come back whole.
    std::string longValue(3000, 'x');
    longValue += "end";
    EXPECT_TRUE(app.WriteProfileString("Print", "Long", longValue.c_str()));
    CString back = app.GetProfileString("Print", "Long");
    EXPECT_EQ(back.GetLength(), static_cast<int>(longValue.size()));
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(back)), longValue);

    // Null value removes the entry, null entry the section.
    EXPECT_TRUE(app.WriteProfileString("GIS", "Negative", nullptr));
    EXPECT_EQ(app.GetProfileInt("GIS", "Negative", 99), 99u);
    EXPECT_TRUE(app.WriteProfileString("Print", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileString("Print", "Device", "gone"), "gone");
    EXPECT_EQ(app.GetProfileInt("GIS", "FTypeId", 0), 7u);

    DeleteFileA(ini.c_str());
}

TEST(CWinApp, DefaultIniLivesInTheWindowsFolder)
{
    char win[MAX_PATH];
    GetWindowsDirectoryA(win, MAX_PATH);
    const std::string path = std::string(win) + "\\Mapvex.INI";
    DeleteFileA(path.c_str());
    {
        CWinApp app;
        ASSERT_TRUE(app.WriteProfileString("Test", "Where", "windows"));
        EXPECT_EQ(ReadFile(path), "[Test]\r\nWhere=windows\r\n");
        EXPECT_EQ(app.GetProfileString("Test", "Where"), "windows");
    }
    DeleteFileA(path.c_str());
}

TEST(CWinApp, RegistryProfileRoundTrip)
{
    CWinApp app("MvxProfileTest");
    app.SetRegistryKey("MvxTestVendor");
    EXPECT_STREQ(app.m_pszRegistryKey, "MvxTestVendor");
    EXPECT_STREQ(app.m_pszProfileName, "MvxProfileTest");

    EXPECT_EQ(app.GetProfileInt("GIS", "FTypeId", 5), 5u);
    EXPECT_TRUE(app.WriteProfileInt("GIS", "FTypeId", 12));
    EXPECT_TRUE(app.WriteProfileString("GIS", "Source", "db1"));
    EXPECT_EQ(app.GetProfileInt("GIS", "FTypeId", 0), 12u);
    EXPECT_EQ(app.GetProfileString("GIS", "Source"), "db1");
    // A value of the other type is not read as this one.
    EXPECT_EQ(app.GetProfileInt("GIS", "Source", 8), 8u);
    EXPECT_EQ(app.GetProfileString("GIS", "FTypeId", "dflt"), "dflt");

    // Where the values live.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\MvxTestVendor\\MvxProfileTest\\GIS", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD value = 0, type = 0, size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(key, "FTypeId", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 12u);
    RegCloseKey(key);

    EXPECT_TRUE(app.WriteProfileString("GIS", "Source", nullptr));
    EXPECT_EQ(app.GetProfileString("GIS", "Source", "gone"), "gone");
    EXPECT_TRUE(app.WriteProfileString("GIS", nullptr, nullptr));
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\MvxTestVendor\\MvxProfileTest\\GIS", 0, KEY_READ, &key),
              ERROR_SUCCESS);

    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\MvxTestVendor\\MvxProfileTest");
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\MvxTestVendor");
}

TEST(CWinApp, MessageBoxesGoThroughTheApplication)
{
    TestApp app;
    EXPECT_EQ(AfxMessageBox("It does not fit!"), IDOK);
    EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO, 77), IDOK);
    EXPECT_EQ(AfxMessageBox(AFX_IDS_APP_TITLE, MB_OKCANCEL), IDOK);
    EXPECT_EQ(AfxMessageBox(AFX_IDS_APP_TITLE, MB_OK, 5), IDOK);
    EXPECT_EQ(AfxMessageBox(0xE7FFu), 0) << "no such string: no box";

    ASSERT_EQ(app.boxes.size(), 4u);
    struct Want {
        const char* prompt;
        UINT type, help;
    } want[] = {{"It does not fit!", MB_OK, 0},
                {"Sure?", MB_YESNO, 77},
                {"Mapvex", MB_OKCANCEL, AFX_IDS_APP_TITLE},
                {"Mapvex", MB_OK, 5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(app.boxes[i].prompt, want[i].prompt) << i;
        EXPECT_EQ(app.boxes[i].type, want[i].type) << i;
        EXPECT_EQ(app.boxes[i].help, want[i].help) << i;
    }
}

TEST(CWinApp, WaitCursorLevels)
{
    TestApp app;
    app.BeginWaitCursor();
    app.BeginWaitCursor();
    EXPECT_EQ(app.WaitLevels(), 2);
    app.DoWaitCursor(0);
    EXPECT_EQ(app.WaitLevels(), 2);
    app.EndWaitCursor();
    EXPECT_EQ(app.WaitLevels(), 1);
    app.EndWaitCursor();
    app.EndWaitCursor();
    EXPECT_EQ(app.WaitLevels(), 0) << "an extra end leaves no debt";
    app.BeginWaitCursor();
    EXPECT_EQ(app.WaitLevels(), 1);
    app.EndWaitCursor();
}
