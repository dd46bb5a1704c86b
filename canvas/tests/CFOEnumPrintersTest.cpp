// The printer list and the printer handles: what the spooler gives under
// the test prefix (often no printer), the no-printer refusals, the
// orientation of a device mode and the profile round trip.
#include <gtest/gtest.h>

#include "canvas/CFOEnumPrinters.h"
#include "framework/CWinApp.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HGLOBAL Missing()
{
    return reinterpret_cast<HGLOBAL>(static_cast<INT_PTR>(-1));
}

HGLOBAL NewDevMode(short nOrientation)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    DEVMODEA* p = static_cast<DEVMODEA*>(::GlobalLock(h));
    p->dmSize = sizeof(DEVMODEA);
    p->dmOrientation = nOrientation;
    ::GlobalUnlock(h);
    return h;
}

short OrientationOf(HGLOBAL h)
{
    const DEVMODEA* p = static_cast<const DEVMODEA*>(::GlobalLock(h));
    const short n = p->dmOrientation;
    ::GlobalUnlock(h);
    return n;
}

HGLOBAL NewDevNames(const char* driver, const char* device, const char* port)
{
    const size_t a = strlen(driver), b = strlen(device), c = strlen(port);
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, a + b + c + 11);
    BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
    DEVNAMES* n = reinterpret_cast<DEVNAMES*>(p);
    n->wDriverOffset = 8;
    n->wDeviceOffset = WORD(a + 9);
    n->wOutputOffset = WORD(a + b + 10);
    memcpy(p + 8, driver, a);
    memcpy(p + a + 9, device, b);
    memcpy(p + a + b + 10, port, c);
    ::GlobalUnlock(h);
    return h;
}

// A printer list with names of our own beside what the spooler gave.
class KnownPrinters : public CFOEnumPrinters
{
public:
    void Add(const char* name)
    {
        m_listNames.AddTail(name);
        m_listLocations.AddTail("");
        m_listShareNames.AddTail("");
        m_listPortNames.AddTail("LPT1:");
        m_nCount++;
    }
};

// An application whose profile is an INI file under the build folder.
struct ProfileApp
{
    ProfileApp()
    {
        char full[MAX_PATH];
        ::CreateDirectoryA("artifacts", nullptr);
        ::GetFullPathNameA("artifacts\\printers.ini", MAX_PATH, full, nullptr);
        ::DeleteFileA(full);
        ini = full;
        std::free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = _strdup(full);
    }
    ~ProfileApp() { ::DeleteFileA(ini.c_str()); }
    CString Get(const char* key) { return app.GetProfileString("PrinterConfig", key, "(none)"); }
    CWinApp app;
    std::string ini;
};

TEST(CFOEnumPrinters, ListsRunInParallelAndOutOfRangeIsError)
{
    CFOEnumPrinters printers;
    const int n = printers.GetPrinterCount();
    EXPECT_GE(n, 0);
    for (int i : {-1, n, n + 5}) {
        EXPECT_STREQ("Error", printers.GetPrinterName(i)) << i;
        EXPECT_STREQ("Error", printers.GetPrinterLocation(i)) << i;
        EXPECT_STREQ("Error", printers.GetPrinterShareName(i)) << i;
        EXPECT_STREQ("Error", printers.GetPrinterPortName(i)) << i;
    }
    for (int i = 0; i < n; i++)
        EXPECT_STRNE("Error", printers.GetPrinterName(i)) << i;
}

TEST(CFOEnumPrinters, APrinterThatCannotBeOpenedLeavesTheHandles)
{
    CFOEnumPrinters printers;
    HGLOBAL hMode = NewDevMode(1), hNames = NewDevNames("winspool", "X", "LPT1:");
    const HGLOBAL hMode0 = hMode, hNames0 = hNames;
    EXPECT_FALSE(printers.SetNewPrinter(hMode, hNames, "No Such Printer 4711", "winspool", "LPT1:"));
    EXPECT_FALSE(printers.SetNewPrinter(hMode, hNames, printers.GetPrinterCount()));
    EXPECT_FALSE(printers.SetNewPrinter(hMode, hNames, -1));
    EXPECT_EQ(hMode0, hMode);
    EXPECT_EQ(hNames0, hNames);
    ::GlobalFree(hMode);
    ::GlobalFree(hNames);
}

TEST(CFOEnumPrinters, EveryListedPrinterGivesHandles)
{
    CFOEnumPrinters printers;
    for (int i = 0; i < printers.GetPrinterCount(); i++) {
        HGLOBAL hMode = Missing(), hNames = Missing();
        if (!printers.SetNewPrinter(hMode, hNames, i))
            continue; // a listed printer the spooler cannot describe
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(hNames));
        const DEVNAMES* n = reinterpret_cast<const DEVNAMES*>(p);
        EXPECT_EQ(8, n->wDriverOffset);
        EXPECT_STREQ("winspool", reinterpret_cast<const char*>(p + n->wDriverOffset));
        EXPECT_STREQ(printers.GetPrinterName(i), reinterpret_cast<const char*>(p + n->wDeviceOffset));
        EXPECT_STREQ(printers.GetPrinterPortName(i), reinterpret_cast<const char*>(p + n->wOutputOffset));
        EXPECT_EQ(0, n->wDefault);
        ::GlobalUnlock(hNames);
        EXPECT_TRUE(printers.SetPrintOrientation(hMode, 2));
        EXPECT_EQ(2, OrientationOf(hMode));
        ::GlobalFree(hMode);
        ::GlobalFree(hNames);
    }
}

TEST(CFOEnumPrinters, Orientation)
{
    CFOEnumPrinters printers;
    struct Case
    {
        int nOrientation;
        bool bOk;
        short nWant;
    } cases[] = {{2, true, 2}, {1, true, 1}, {3, false, 1}, {0, false, 1}, {-1, false, 1}};
    for (const Case& c : cases) {
        HGLOBAL h = NewDevMode(1);
        EXPECT_EQ(c.bOk, printers.SetPrintOrientation(h, c.nOrientation)) << c.nOrientation;
        EXPECT_EQ(c.nWant, OrientationOf(h)) << c.nOrientation;
        ::GlobalFree(h);
    }
    HGLOBAL hMissing = Missing(), hNull = nullptr;
    EXPECT_FALSE(printers.SetPrintOrientation(hMissing, 1));
    EXPECT_FALSE(printers.SetPrintOrientation(hNull, 1));
}

TEST(CFOEnumPrinters, SaveAndRestoreThroughTheProfile)
{
    ProfileApp profile;
    KnownPrinters printers;
    HGLOBAL hNames = NewDevNames("winspool", "Test Printer", "LPT1:");
    HGLOBAL hMissing = Missing();
    HGLOBAL hMode = NewDevMode(2);

    // Without device names nothing is stored.
    EXPECT_FALSE(printers.SavePrinterSelection(hMode, hMissing));
    EXPECT_STREQ("(none)", profile.Get("PrinterName"));

    // Without a device mode the orientation is portrait.
    ASSERT_TRUE(printers.SavePrinterSelection(hMissing, hNames));
    EXPECT_STREQ("Test Printer", profile.Get("PrinterName"));
    EXPECT_STREQ("winspool", profile.Get("Spooler"));
    EXPECT_STREQ("LPT1:", profile.Get("Port"));
    EXPECT_STREQ("1", profile.Get("Landscape"));
    ASSERT_TRUE(printers.SavePrinterSelection(hMode, hNames));
    EXPECT_STREQ("2", profile.Get("Landscape"));

    // A stored printer that is not listed restores nothing.
    HGLOBAL hMode2 = NewDevMode(1), hNames2 = nullptr;
    EXPECT_FALSE(printers.RestorePrinterSelection(hMode2, hNames2));
    EXPECT_EQ(1, OrientationOf(hMode2));
    // Listed: true, and the stored orientation reaches the device mode even
    // where the printer itself cannot be opened.
    printers.Add("test printer");
    EXPECT_FALSE(printers.RestorePrinterSelection(hMode2, hNames2)) << "names compare exactly";
    printers.Add("Test Printer");
    EXPECT_TRUE(printers.RestorePrinterSelection(hMode2, hNames2));
    EXPECT_EQ(2, OrientationOf(hMode2));
    EXPECT_EQ(nullptr, hNames2);

    // An empty port refuses without touching the handles.
    profile.app.WriteProfileString("PrinterConfig", "Port", "");
    printers.SetPrintOrientation(hMode2, 1);
    EXPECT_FALSE(printers.RestorePrinterSelection(hMode2, hNames2));
    EXPECT_EQ(1, OrientationOf(hMode2));

    ::GlobalFree(hMode);
    ::GlobalFree(hMode2);
    ::GlobalFree(hNames);
}

} // namespace
