// Registration of Mapvex.dll with regsvr32 in the test prefix, the module's
// entry points called directly, and the control created by a script.
#include "MapvexScriptHarness.h"
#include "OleControlSupport.h"

#include "control/CMapvexApp.h"
#include "control/MapvexIds.h"
#include "framework/AfxOleCategories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define MAPVEX_CLSID_TEXT "{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0002}"
#define MAPVEX_PAGE_CLSID_TEXT "{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0005}"
#define MAPVEX_TLID_TEXT "{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0001}"
#define CATID_SCRIPTABLE_TEXT "{7DD95801-9882-11CF-9FA9-00AA006C42C4}"
#define CATID_INITIALIZABLE_TEXT "{7DD95802-9882-11CF-9FA9-00AA006C42C4}"

int Query(const std::string& key, std::string* out = nullptr)
{
    return olectltest::RunProgram("reg.exe query \"" + key + "\" /s", out);
}

struct KeyCase
{
    const char* key;
    const char* mustShow;  // a text the key's listing holds
};

// Registered again when a test leaves, whatever it did: the other control
// tests script the registered control.
struct RegisteredAfter
{
    ~RegisteredAfter() { mapvextest::RegisterMapvex(); }
};

TEST(MapvexRegistration, RegsvrWritesTheKeysAndUnregisterRemovesThem)
{
    RegisteredAfter after;
    ASSERT_EQ(0, mapvextest::RegisterMapvex());
    const KeyCase cases[] = {
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT, "Velmora Mapvex Control"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\InprocServer32", "Mapvex.dll"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\InprocServer32", "Apartment"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\ProgID", "MAPVEX.MapvexCtrl.1"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\MiscStatus\\1", "131473"},  // 0x20191
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\TypeLib", MAPVEX_TLID_TEXT},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\Version", "10.0"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\ToolboxBitmap32", "Mapvex.dll, 18"},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\Control", ""},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\Implemented Categories", CATID_SCRIPTABLE_TEXT},
        {"HKCR\\CLSID\\" MAPVEX_CLSID_TEXT "\\Implemented Categories", CATID_INITIALIZABLE_TEXT},
        {"HKCR\\MAPVEX.MapvexCtrl.1\\CLSID", MAPVEX_CLSID_TEXT},
        {"HKCR\\CLSID\\" MAPVEX_PAGE_CLSID_TEXT, "Velmora Mapvex Control"},
        {"HKCR\\CLSID\\" MAPVEX_PAGE_CLSID_TEXT "\\InprocServer32", "Mapvex.dll"},
        {"HKCR\\CLSID\\" MAPVEX_PAGE_CLSID_TEXT "\\InprocServer32", "Apartment"},
        {"HKCR\\CLSID\\" MAPVEX_PAGE_CLSID_TEXT "\\ProgID", "MAPVEX.MapvexPropPage.1"},
        {"HKCR\\MAPVEX.MapvexPropPage.1\\CLSID", MAPVEX_PAGE_CLSID_TEXT},
        // Type-library versions are keyed in hexadecimal: 10.0 is "a.0".
        {"HKCR\\TypeLib\\" MAPVEX_TLID_TEXT "\\a.0", "Mapvex ActiveX Control module"},
        {"HKCR\\TypeLib\\" MAPVEX_TLID_TEXT "\\a.0\\0\\win64", "Mapvex.dll"},
        {"HKCR\\Component Categories\\" CATID_SCRIPTABLE_TEXT, "Controls that are safely scriptable"},
        {"HKCR\\Component Categories\\" CATID_INITIALIZABLE_TEXT, "Controls safely initializable from persistent data"},
    };
    for (const KeyCase& c : cases) {
        std::string out;
        EXPECT_EQ(0, Query(c.key, &out)) << c.key;
        EXPECT_NE(std::string::npos, out.find(c.mustShow)) << c.key << "\n" << out;
    }

    ASSERT_EQ(0, mapvextest::RegisterMapvex(true));
    const char* gone[] = {
        "HKCR\\CLSID\\" MAPVEX_CLSID_TEXT,
        "HKCR\\MAPVEX.MapvexCtrl.1",
        "HKCR\\CLSID\\" MAPVEX_PAGE_CLSID_TEXT,
        "HKCR\\MAPVEX.MapvexPropPage.1",
        "HKCR\\TypeLib\\" MAPVEX_TLID_TEXT "\\a.0",
    };
    for (const char* key : gone)
        EXPECT_NE(0, Query(key)) << key;
    // The categories are shared with other classes and stay.
    EXPECT_EQ(0, Query("HKCR\\Component Categories\\" CATID_SCRIPTABLE_TEXT));
}

// The entry points are exported by their plain names.
template <typename Fn> Fn Entry(const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("Mapvex.dll"), name)));
}

TEST(MapvexModule, EntryPointsServeTheControlFactory)
{
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
    using NoArgFn = HRESULT(STDAPICALLTYPE*)();
    auto getClassObject = Entry<GetClassObjectFn>("DllGetClassObject");
    auto canUnload = Entry<NoArgFn>("DllCanUnloadNow");
    ASSERT_NE(nullptr, getClassObject);
    ASSERT_NE(nullptr, canUnload);
    EXPECT_NE(nullptr, Entry<NoArgFn>("DllRegisterServer"));
    EXPECT_NE(nullptr, Entry<NoArgFn>("DllUnregisterServer"));

    IClassFactory* factory = nullptr;
    const CLSID unknown = MAPVEX_GUID(0x7f);
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, getClassObject(unknown, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    EXPECT_EQ(nullptr, factory);
    ASSERT_EQ(S_OK, getClassObject(CLSID_MapvexCtrl, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    EXPECT_EQ(S_OK, canUnload());
    factory->LockServer(TRUE);
    EXPECT_EQ(S_FALSE, canUnload());
    factory->LockServer(FALSE);
    EXPECT_EQ(S_OK, canUnload());
    factory->Release();
}

// The English description the categories manager stored for the category.
std::string CategoryDescription(const char* catid)
{
    char text[512] = {};
    DWORD size = sizeof text;
    std::string key = std::string("Component Categories\\") + catid;
    if (::RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), "409", RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::string();
    return text;
}

TEST(MapvexModule, CategoriesAreMarkedAndLongDescriptionsCut)
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    const CATID cat = MAPVEX_GUID(0x70);
    const CLSID cls = MAPVEX_GUID(0x71);
    const struct
    {
        size_t length;
        size_t kept;
    } cases[] = {{10, 10}, {127, 127}, {128, 127}, {300, 127}};
    for (const auto& c : cases) {
        std::string text;
        for (size_t i = 0; i < c.length; i++)
            text += static_cast<char>('a' + i % 26);
        ASSERT_EQ(S_OK, RegisterCategory(cat, text.c_str())) << c.length;
        EXPECT_EQ(text.substr(0, c.kept), CategoryDescription("{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0070}")) << c.length;
    }
    EXPECT_EQ(S_OK, AddClassToCategory(cls, cat));
    const std::string key = "HKCR\\CLSID\\{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0071}\\Implemented Categories";
    std::string out;
    EXPECT_EQ(0, Query(key, &out));
    EXPECT_NE(std::string::npos, out.find("{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0070}")) << out;
    EXPECT_EQ(S_OK, RemoveClassFromCategory(cls, cat));
    EXPECT_EQ(std::string::npos, (Query(key, &out), out).find("{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0070}")) << out;
    ::RegDeleteTreeA(HKEY_CLASSES_ROOT, "CLSID\\{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0071}");
    ::RegDeleteTreeA(HKEY_CLASSES_ROOT, "Component Categories\\{4D56581A-5C0E-4B7A-8E31-6A2C9F0B0070}");
    ::OleUninitialize();
}

TEST(MapvexScript, CreateObjectReadsAndWritesTheCanvasSize)
{
    mapvextest::ScriptResult r = mapvextest::RunScript("MapvexCanvasSize",
                                                       "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
                                                       "WScript.Echo \"width=\" & c.CanvasWidth\n"
                                                       "WScript.Echo \"height=\" & c.CanvasHeight\n"
                                                       "c.CanvasWidth = 1234\n"
                                                       "WScript.Echo \"width=\" & c.CanvasWidth\n");
    ASSERT_EQ(0, r.exitCode) << r.text;
    EXPECT_EQ((std::vector<std::string>{"width=3000", "height=1500", "width=1234"}), r.lines) << r.text;
}

TEST(MapvexScript, AScriptErrorIsAFailure)
{
    mapvextest::ScriptResult r = mapvextest::RunScript("MapvexNoSuchMember",
                                                       "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
                                                       "WScript.Echo c.NoSuchMember\n");
    EXPECT_NE(0, r.exitCode) << r.text;
}

} // namespace
