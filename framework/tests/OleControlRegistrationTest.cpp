#include "OleControlSupport.h"
#include "TestCtlIds.h"

#include "framework/AfxOle.h"
#include "framework/CWinApp.h"

#include <gtest/gtest.h>

using olectltest::RegisterTestControl;
using olectltest::RunProgram;

namespace {

// reg query's exit code (0 when the key exists) and its output.
int Query(const std::string& key, std::string* out = nullptr, const char* extra = " /s")
{
    return RunProgram("reg.exe query \"" + key + "\"" + extra, out);
}

struct KeyCase
{
    const char* key;
    const char* mustShow;  // a text the key's listing holds
};

TEST(OleControlRegistration, RegsvrWritesTheKeysAndUnregisterRemovesThem)
{
    ASSERT_EQ(0, RegisterTestControl());
    const std::string clsid = "HKCR\\CLSID\\" TESTCTL_CLSID_TEXT;
    const KeyCase cases[] = {
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT, "Mapvex Test Control"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\InprocServer32", "TestCtl.dll"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\InprocServer32", "Apartment"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\ProgID", TESTCTL_PROGID},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\VersionIndependentProgID", "MvxTest.TestCtrl"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\MiscStatus\\1", "131473"},  // 0x20191
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\TypeLib", TESTCTL_TLID_TEXT},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\Version", "1.0"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\ToolboxBitmap32", "TestCtl.dll, 3"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\Control", ""},  // an empty key: it only has to exist
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\Implemented Categories", "{7DD95801-9882-11CF-9FA9-00AA006C42C4}"},
        {"HKCR\\CLSID\\" TESTCTL_CLSID_TEXT "\\Implemented Categories", "{7DD95802-9882-11CF-9FA9-00AA006C42C4}"},
        {"HKCR\\" TESTCTL_PROGID "\\CLSID", TESTCTL_CLSID_TEXT},
        {"HKCR\\MvxTest.TestCtrl\\CurVer", TESTCTL_PROGID},
        {"HKCR\\MvxTest.TestCtrl\\CLSID", TESTCTL_CLSID_TEXT},
        {"HKCR\\CLSID\\" TESTCTL_PAGE_CLSID_TEXT "\\InprocServer32", "Apartment"},
        {"HKCR\\TypeLib\\" TESTCTL_TLID_TEXT "\\1.0", "Mapvex Test Control"},
        {"HKCR\\TypeLib\\" TESTCTL_TLID_TEXT "\\1.0\\0\\win64", "TestCtl.dll"},
        {"HKCR\\Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}", "Controls that are safely scriptable"},
        {"HKCR\\Component Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}",
         "Controls safely initializable from persistent data"},
    };
    for (const KeyCase& c : cases) {
        std::string out;
        EXPECT_EQ(0, Query(c.key, &out)) << c.key;
        EXPECT_NE(std::string::npos, out.find(c.mustShow)) << c.key << "\n" << out;
    }

    ASSERT_EQ(0, RegisterTestControl(true));
    const char* gone[] = {
        "HKCR\\CLSID\\" TESTCTL_CLSID_TEXT,
        "HKCR\\CLSID\\" TESTCTL_PAGE_CLSID_TEXT,
        "HKCR\\" TESTCTL_PROGID,
        "HKCR\\MvxTest.TestCtrl",
        "HKCR\\TypeLib\\" TESTCTL_TLID_TEXT "\\1.0",
    };
    for (const char* key : gone)
        EXPECT_NE(0, Query(key)) << key;
    // The categories themselves are shared with other classes and stay.
    EXPECT_EQ(0, Query("HKCR\\Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}"));
}

TEST(OleControlRegistration, ModuleEntryPointsAnswerDirectly)
{
    CWinApp* programApp = AfxGetApp();
    HMODULE mod = LoadLibraryA(olectltest::BesideExe("TestCtl.dll").c_str());
    ASSERT_NE(nullptr, mod);
    // The module's application object is its own, not the program's.
    EXPECT_EQ(programApp, AfxGetApp());
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
    using CanUnloadFn = HRESULT(STDAPICALLTYPE*)();
    auto getClassObject = reinterpret_cast<GetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(mod, "DllGetClassObject")));
    auto canUnload = reinterpret_cast<CanUnloadFn>(reinterpret_cast<void*>(GetProcAddress(mod, "DllCanUnloadNow")));
    ASSERT_NE(nullptr, getClassObject);
    ASSERT_NE(nullptr, canUnload);

    const CLSID clsid = TESTCTL_GUID(0x02);
    const CLSID unknownClass = TESTCTL_GUID(0x7f);
    IClassFactory* factory = nullptr;
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, getClassObject(unknownClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    EXPECT_EQ(nullptr, factory);
    EXPECT_EQ(E_POINTER, getClassObject(clsid, IID_IClassFactory, nullptr));
    ASSERT_EQ(S_OK, getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    EXPECT_EQ(S_OK, canUnload());

    // An object or a server lock keeps the module loaded.
    IUnknown* obj = nullptr;
    EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(factory, IID_IUnknown, reinterpret_cast<void**>(&obj)));
    EXPECT_EQ(nullptr, obj);
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&obj)));
    EXPECT_EQ(S_FALSE, canUnload());
    obj->Release();
    EXPECT_EQ(S_OK, canUnload());
    IDispatch* none = nullptr;
    EXPECT_EQ(E_NOINTERFACE, factory->CreateInstance(nullptr, IID_IClassFactory, reinterpret_cast<void**>(&none)));
    EXPECT_EQ(S_OK, canUnload());  // the refused object is gone
    factory->LockServer(TRUE);
    EXPECT_EQ(S_FALSE, canUnload());
    factory->LockServer(FALSE);
    EXPECT_EQ(S_OK, canUnload());
    factory->Release();
    FreeLibrary(mod);
}

} // namespace
