// Printer selection of the application object, print information, the
// print and page-setup dialog wrappers, and exception reporting; all over
// the test spooler.
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CPageSetupDialog.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

#include "FakeSpooler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

class BoxApp : public CWinApp
{
public:
    struct Box {
        std::string prompt;
        UINT type;
    };
    std::vector<Box> boxes;

    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        boxes.push_back({lpszPrompt, nType});
        return IDOK;
    }
};

// An exception without a message of its own.
class BareException : public CException
{
public:
    BareException() : CException(FALSE) {}
};

std::string LoadText(UINT id)
{
    CString s;
    s.LoadString(id);
    return static_cast<LPCSTR>(s);
}

} // namespace

TEST(PrinterSelection, WithoutAPrinterNothingIsSelected)
{
    FakeSpooler spooler;
    spooler.hasPrinter = false;
    CWinApp app;
    PRINTDLGA pd = {};
    EXPECT_FALSE(app.GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(pd.hDevNames, nullptr);
    CDC dc;
    EXPECT_FALSE(app.CreatePrinterDC(dc));
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(app.m_hDevMode, nullptr);
    EXPECT_EQ(app.m_hDevNames, nullptr);
}

TEST(PrinterSelection, DefaultsAreAskedForOnceAndKept)
{
    FakeSpooler spooler;
    CWinApp app;
    PRINTDLGA pd = {};
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(pd.hDevNames, app.m_hDevNames);
    EXPECT_EQ(pd.hDevMode, app.m_hDevMode);
    EXPECT_EQ(AfxDevNamesField(pd.hDevNames, offsetof(DEVNAMES, wDeviceOffset)), CString("Test Printer"));

    // The handles stay the application's: a second request answers them.
    PRINTDLGA again = {};
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&again));
    EXPECT_EQ(again.hDevNames, pd.hDevNames);

    CDC dc;
    ASSERT_TRUE(app.CreatePrinterDC(dc));
    EXPECT_EQ(spooler.LiveContexts(), 1);
    EXPECT_EQ(spooler.calls.back(), "CreateDC Test Printer with mode");
    spooler.DeleteDC(dc.Detach());
    EXPECT_EQ(spooler.LiveContexts(), 0);
}

TEST(PrinterSelection, SelectPrinterAndThePrintSetupDialog)
{
    FakeSpooler spooler;
    CWinApp app;
    HGLOBAL names = FakeSpooler::MakeDevNames();
    HGLOBAL mode = FakeSpooler::MakeDevMode();
    app.SelectPrinter(names, mode);
    EXPECT_EQ(app.m_hDevNames, names);
    EXPECT_EQ(app.m_hDevMode, mode);

    // The setup dialog gets the current printer and may replace it.
    app.OnFilePrintSetup();
    ASSERT_FALSE(spooler.calls.empty());
    EXPECT_EQ(spooler.calls.back(), "PrintSetupDlg");
    EXPECT_EQ(app.m_hDevNames, names) << "the dialog kept the handles it was given";

    CPrintDialog pd(FALSE);
    EXPECT_EQ(app.DoPrintDialog(&pd), IDOK);
    EXPECT_EQ(pd.m_pd.hDevNames, names);
    EXPECT_NE(pd.GetPrinterDC(), nullptr) << "a print dialog hands back a context";
    spooler.DeleteDC(pd.m_pd.hDC);

    // Selecting the same handles again frees nothing; clearing frees them.
    app.SelectPrinter(names, mode);
    EXPECT_NE(::GlobalSize(names), 0u) << "still a live block";
    app.SelectPrinter(nullptr, nullptr);
    EXPECT_EQ(app.m_hDevNames, nullptr);
}

TEST(PrintDialog, ResultsAndFields)
{
    FakeSpooler spooler;
    {
        CPrintDialog pd(FALSE);
        EXPECT_EQ(pd.m_pd.Flags & PD_RETURNDC, DWORD(PD_RETURNDC));
        ASSERT_TRUE(pd.GetDefaults());
        EXPECT_EQ(pd.m_pd.Flags & PD_RETURNDEFAULT, 0u) << "the default request is not left in the flags";
        EXPECT_EQ(pd.GetDriverName(), CString("winspool"));
        EXPECT_EQ(pd.GetDeviceName(), CString("Test Printer"));
        EXPECT_EQ(pd.GetPortName(), CString("FILE:"));
        EXPECT_EQ(pd.GetCopies(), 2) << "copies from the device mode";
        ASSERT_NE(pd.GetDevMode(), nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(pd.GetDevMode()->dmDeviceName), "Test Printer");
        EXPECT_TRUE(pd.PrintAll());
        EXPECT_EQ(pd.GetFromPage(), -1);
        spooler.DeleteDC(pd.m_pd.hDC);
        ::GlobalFree(pd.m_pd.hDevNames);
        ::GlobalFree(pd.m_pd.hDevMode);
    }

    struct Case {
        bool hasPrinter, cancel;
        INT_PTR result;
    } cases[] = {{true, false, IDOK}, {true, true, IDCANCEL}, {false, false, 0}};
    for (const Case& c : cases) {
        spooler.hasPrinter = c.hasPrinter;
        spooler.cancelDialog = c.cancel;
        CPrintDialog pd(FALSE);
        EXPECT_EQ(pd.DoModal(), c.result) << c.hasPrinter << c.cancel;
        CPageSetupDialog psd;
        EXPECT_EQ(psd.DoModal(), c.result) << c.hasPrinter << c.cancel;
        if (c.result == IDOK) {
            EXPECT_EQ(psd.GetDeviceName(), CString("Test Printer"));
            EXPECT_EQ(psd.GetPaperSize(), CSize(8500, 11000));
            HDC dc = psd.CreatePrinterDC();
            EXPECT_NE(dc, nullptr);
            spooler.DeleteDC(dc);
        }
        if (pd.m_pd.hDC)
            spooler.DeleteDC(pd.m_pd.hDC);
        ::GlobalFree(pd.m_pd.hDevNames);
        ::GlobalFree(pd.m_pd.hDevMode);
        ::GlobalFree(psd.m_psd.hDevNames);
        ::GlobalFree(psd.m_psd.hDevMode);
    }
    EXPECT_EQ(spooler.LiveContexts(), 0);
}

TEST(PrintDialog, DamagedDeviceNamesAndModesAreNotTrusted)
{
    FakeSpooler spooler;
    HGLOBAL names = FakeSpooler::MakeDevNames();
    auto* dn = static_cast<DEVNAMES*>(::GlobalLock(names));
    dn->wDeviceOffset = 0xFFF0;   // past the block
    ::GlobalUnlock(names);
    EXPECT_EQ(AfxDevNamesField(names, offsetof(DEVNAMES, wDeviceOffset)), CString());
    EXPECT_EQ(AfxCreateDC(names, nullptr), nullptr);
    EXPECT_TRUE(spooler.calls.empty()) << "no device, no call";
    ::GlobalFree(names);

    // A device mode that claims more than its block is not handed on.
    names = FakeSpooler::MakeDevNames();
    HGLOBAL mode = FakeSpooler::MakeDevMode();
    static_cast<DEVMODEA*>(::GlobalLock(mode))->dmDriverExtra = 4096;
    ::GlobalUnlock(mode);
    HDC dc = AfxCreateDC(names, mode);
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(spooler.calls.back(), "CreateDC Test Printer");
    spooler.DeleteDC(dc);
    ::GlobalFree(names);
    ::GlobalFree(mode);
}

TEST(PrintInfo, PageRangeAndOwnership)
{
    FakeSpooler spooler;
    {
        CPrintInfo info;
        EXPECT_EQ(info.GetMinPage(), 1u);
        EXPECT_EQ(info.GetMaxPage(), 0xFFFFu) << "open-ended until a view says how many";
        EXPECT_EQ(info.m_nCurPage, 1u);
        EXPECT_TRUE(info.m_bContinuePrinting);
        EXPECT_FALSE(info.m_bPreview);
        EXPECT_FALSE(info.m_bDirect);
        EXPECT_EQ(info.m_nNumPreviewPages, 0u);
        info.SetMaxPage(3);
        info.SetMinPage(2);
        EXPECT_EQ(info.GetMinPage(), 2u);
        EXPECT_EQ(info.GetMaxPage(), 3u);
        EXPECT_EQ(info.m_pPD->m_pd.nMaxPage, 3);

        ASSERT_TRUE(info.m_pPD->GetDefaults());
        ASSERT_NE(info.m_pPD->GetPrinterDC(), nullptr) << "a default request of a print dialog brings a context";
        EXPECT_EQ(spooler.LiveContexts(), 1);
        ::GlobalFree(info.m_pPD->m_pd.hDevNames);
        ::GlobalFree(info.m_pPD->m_pd.hDevMode);
        info.m_pPD->m_pd.hDevNames = info.m_pPD->m_pd.hDevMode = nullptr;
    }
    EXPECT_EQ(spooler.LiveContexts(), 0) << "the print information deletes its printer context";
}

TEST(ProcessWndProcException, ReportsByMessageKind)
{
    BoxApp app;
    HWND wnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const std::string command = LoadText(AFX_IDP_COMMAND_FAILURE);
    const std::string internal = LoadText(AFX_IDP_INTERNAL_FAILURE);
    ASSERT_EQ(command, "Command failed.");
    ASSERT_FALSE(internal.empty());

    BareException bare;
    CUserException user;
    CMemoryException* memory = new CMemoryException(TRUE);
    struct Case {
        const char* name;
        CException* e;
        UINT message;
        LPARAM lParam;
        LRESULT result;
        const char* text;   // null: no box
        UINT type;
    } cases[] = {
        {"creation", &bare, WM_CREATE, 0, -1, nullptr, 0},
        {"paint", &bare, WM_PAINT, 0, 0, nullptr, 0},
        {"menu command", &bare, WM_COMMAND, 0, TRUE, command.c_str(), MB_ICONSTOP},
        {"control command", &bare, WM_COMMAND, reinterpret_cast<LPARAM>(wnd), TRUE, internal.c_str(), MB_ICONSTOP},
        {"other message", &bare, WM_TIMER, 0, 0, internal.c_str(), MB_ICONSTOP},
        {"memory", memory, WM_TIMER, 0, 0, "Out of memory.", MB_ICONEXCLAMATION | MB_SYSTEMMODAL},
        {"user", &user, WM_COMMAND, 0, TRUE, nullptr, 0},
    };
    for (const Case& c : cases) {
        app.boxes.clear();
        MSG msg = {};
        msg.hwnd = wnd;
        msg.message = c.message;
        msg.lParam = c.lParam;
        EXPECT_EQ(app.ProcessWndProcException(c.e, &msg), c.result) << c.name;
        if (c.text) {
            ASSERT_EQ(app.boxes.size(), 1u) << c.name;
            EXPECT_EQ(app.boxes[0].prompt, c.text) << c.name;
            EXPECT_EQ(app.boxes[0].type, c.type) << c.name;
        } else {
            EXPECT_TRUE(app.boxes.empty()) << c.name;
        }
    }
    memory->Delete();
    ::DestroyWindow(wnd);
}
