// The document's own printer: its page-setup record and handles, device
// mode fields and setters, paper tables, forms and margins, on a test
// printer. The system's default printer and forms change only on request.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "ModelPrinterDouble.h"
#include "framework/CObArray.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "render/FOGlobalData.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class T> struct Keep
{
    T& ref;
    T old;
    explicit Keep(T& r) : ref(r), old(r) {}
    ~Keep() { ref = old; }
};

// Reaches the record for the cases that need a handle the interface never
// hands out.
class OpenModel : public CFODataModel
{
public:
    PAGESETUPDLGA& Record() { return m_PageSetup; }
};

HGLOBAL MakeMode(DWORD fields, short paper, short orientation, short width = 0, short length = 0,
                 SIZE_T size = sizeof(DEVMODEA))
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (size >= sizeof(DEVMODEA)) {
        auto* dm = static_cast<DEVMODEA*>(::GlobalLock(h));
        std::strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "Test Printer");
        dm->dmSize = sizeof(DEVMODEA);
        dm->dmFields = fields;
        dm->dmPaperSize = paper;
        dm->dmOrientation = orientation;
        dm->dmPaperWidth = width;
        dm->dmPaperLength = length;
        ::GlobalUnlock(h);
    }
    return h;
}

// The model's device mode, through a copy of its record.
DEVMODEA ModeOf(CFODataModel& m)
{
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    DEVMODEA mode = {};
    if (psd.hDevMode) {
        std::memcpy(&mode, ::GlobalLock(psd.hDevMode), sizeof mode);
        ::GlobalUnlock(psd.hDevMode);
    }
    return mode;
}

std::string Take(char* psz)
{
    std::string s = psz ? psz : "(null)";
    std::free(psz);
    return s;
}

// Puts paper size, units and margins into the model's record.
void SetPaper(CFODataModel& m, DWORD units, POINT paper, RECT margin)
{
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags = (psd.Flags & ~DWORD(PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS)) |
                (units == 8 ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES);
    psd.ptPaperSize = paper;
    psd.rtMargin = margin;
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);
}

struct WithPrinter : ::testing::Test
{
    ModelPrinterDouble printer;
    CWinApp app{"PrinterTest"};
};

} // namespace

TEST_F(WithPrinter, TheDocumentTakesTheApplicationsDefaultPrinter)
{
    CFODataModel m;
    EXPECT_EQ(Take(m.GetPrintDeviceName()), "Test Printer");
    EXPECT_EQ(Take(m.GetPrintDriverName()), "winspool");
    EXPECT_EQ(Take(m.GetPrintOutputName()), "FILE:");
    EXPECT_EQ(m.GetPrintNumCopies(), 2) << "the printer's own device mode";
    EXPECT_TRUE(m.IsPrinterOK());
    EXPECT_EQ(m.ValidatePrinter(), 1);
    EXPECT_EQ(m.GetPageSetDlg().Flags & (PSD_MINMARGINS | PSD_MARGINS), DWORD(PSD_MINMARGINS | PSD_MARGINS));
    EXPECT_NE(m.GetPageSetDlg().hDevNames, app.m_hDevNames) << "a copy, not the application's";
    EXPECT_EQ(m.GetDefaultPrinter2(), CString("Test Printer"));
    EXPECT_EQ(printer.LiveContexts(), 0) << "every context made is deleted";
}

TEST(CFODataModelPrinter, WithoutAPrinterTheReadersAnswerTheirDefaults)
{
    ModelPrinterDouble printer;
    printer.hasPrinter = false;
    CWinApp app("PrinterTest");
    CFODataModel m;
    EXPECT_FALSE(m.CreateDefaultPrinter());
    EXPECT_EQ(m.GetPrintOrientation(), DMORIENT_PORTRAIT);
    EXPECT_EQ(m.GetPrintPaperLength(), 0);
    EXPECT_EQ(m.GetPrintPaperWidth(), 0);
    EXPECT_EQ(m.GetPrintNumCopies(), 1);
    EXPECT_FALSE(m.GetDuplexMode());
    EXPECT_EQ(m.GetPrinterColorMode(), FO_PRINTER_COLOR);
    EXPECT_EQ(m.GetPaperName(), CString(""));
    EXPECT_EQ(m.GetPrintDeviceName(), nullptr);
    EXPECT_FALSE(m.IsPrinterOK());
    EXPECT_EQ(m.CreatePrinterDC(), nullptr);
    EXPECT_EQ(m.ValidatePrinter(), 0);
    EXPECT_EQ(m.GetDefaultPrinter2(), CString("Failed"));
    EXPECT_EQ(m.GetPrinterInfo(), nullptr);
    CStringArray names;
    EXPECT_EQ(m.GetAllPaperForms(names), 0);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_TRUE(m.SetPrintPageSize(9)) << "also without a device mode";
    EXPECT_FALSE(m.SetPrintOrientation(2));
    EXPECT_EQ(m.GetPrintPageSize(), CRect(0, 0, 767, 1059));
    EXPECT_EQ(m.GetPrinterPaperSize(), CSize(12240, 15840));
}

TEST_F(WithPrinter, DeviceModeSetters)
{
    CFODataModel m;
    struct Case
    {
        const char* what;
        BOOL (*set)(CFODataModel&);
        short DEVMODEA::*field;
        short expected;
    };
    const Case cases[] = {
        {"copies capped", [](CFODataModel& d) { return d.SetPrintNumCopies(32767); }, &DEVMODEA::dmCopies, 32765},
        {"copies 0 ignored", [](CFODataModel& d) { return BOOL(!d.SetPrintNumCopies(0)); }, &DEVMODEA::dmCopies, 32765},
        {"negative copies ignored", [](CFODataModel& d) { return BOOL(!d.SetPrintNumCopies(-4)); }, &DEVMODEA::dmCopies,
         32765},
        {"copies", [](CFODataModel& d) { return d.SetPrinterCopies(7); }, &DEVMODEA::dmCopies, 7},
        {"length", [](CFODataModel& d) { return d.SetPrintPaperLength(2970); }, &DEVMODEA::dmPaperLength, 2970},
        {"width", [](CFODataModel& d) { return d.SetPrintPaperWidth(2100); }, &DEVMODEA::dmPaperWidth, 2100},
        {"duplex", [](CFODataModel& d) { return d.SetPrintDuplexMode(DMDUP_VERTICAL); }, &DEVMODEA::dmDuplex,
         DMDUP_VERTICAL},
        {"colour", [](CFODataModel& d) { return d.SetPrinterColorMode(DMCOLOR_MONOCHROME); }, &DEVMODEA::dmColor,
         DMCOLOR_MONOCHROME},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.set(m)) << c.what;
        EXPECT_EQ(ModeOf(m).*c.field, c.expected) << c.what;
    }
    EXPECT_TRUE(ModeOf(m).dmFields & DM_COPIES);
    EXPECT_TRUE(ModeOf(m).dmFields & DM_COLOR);
    EXPECT_EQ(m.GetPrinterColorMode(), FO_PRINTER_MONOCHROME);

    for (short d : {short(DMDUP_VERTICAL), short(DMDUP_HORIZONTAL), short(DMDUP_SIMPLEX)}) {
        m.SetPrintDuplexMode(d);
        EXPECT_EQ(m.GetDuplexMode(), d != DMDUP_SIMPLEX) << d;
    }
    EXPECT_TRUE(m.SetPrinterGrayscaleMode(TRUE));
    EXPECT_EQ(ModeOf(m).dmDitherType, 0u) << "colour asks for nothing";
    EXPECT_TRUE(m.SetPrinterGrayscaleMode(FALSE));
    EXPECT_EQ(ModeOf(m).dmDitherType, DWORD(DMDITHER_GRAYSCALE));
    EXPECT_TRUE(ModeOf(m).dmFields & DM_DITHERTYPE);

    EXPECT_TRUE(m.AddUserPrinterPaperSize(1500, 2500));
    EXPECT_EQ(ModeOf(m).dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(m.GetPrintPaperWidth(), 1500);
    EXPECT_EQ(m.GetPrintPaperLength(), 2500);
    EXPECT_EQ(ModeOf(m).dmFields & (DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH),
              DWORD(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH));
}

TEST_F(WithPrinter, PaperAndOrientation)
{
    CFODataModel m;
    EXPECT_TRUE(m.SetPrintPageSize(9));
    EXPECT_EQ(ModeOf(m).dmFields, DWORD(DM_PAPERSIZE));
    EXPECT_EQ(m.GetUnit(), 8u);
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.x, 21000);
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.y, 29700);

    EXPECT_TRUE(m.SetPrintOrientation(DMORIENT_LANDSCAPE));
    EXPECT_EQ(m.GetPrintOrientation(), DMORIENT_LANDSCAPE);
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.x, 29700) << "the sheet turns";
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.y, 21000);
    EXPECT_TRUE(m.SetPrintOrientation(DMORIENT_LANDSCAPE));
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.x, 29700) << "the same orientation turns nothing";
    EXPECT_TRUE(m.SetPrintOrientation(3));
    EXPECT_EQ(m.GetPrintOrientation(), DMORIENT_LANDSCAPE);

    EXPECT_TRUE(m.SetPrintPageSize(999));
    EXPECT_EQ(m.GetUnit(), 4u) << "an unknown paper is Letter";
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.x, 11000);
    EXPECT_EQ(m.GetPageSetDlg().ptPaperSize.y, 8500);

    EXPECT_TRUE(m.SetPaperSize(const_cast<char*>("A4")));
    EXPECT_EQ(ModeOf(m).dmPaperSize, 9);
    EXPECT_FALSE(m.SetPaperSize(const_cast<char*>("Nope")));
    EXPECT_EQ(m.GetPaperSize(const_cast<char*>("Legal")), 5);
    EXPECT_EQ(m.GetPaperSize(const_cast<char*>("legal")), -1) << "names match exactly";
    EXPECT_EQ(m.GetPaperSize(nullptr), -1);
}

TEST(CFODataModelPrinter, PaperSizeOfADeviceMode)
{
    struct Case
    {
        const char* what;
        DWORD fields;
        short paper, orientation, width, length;
        BOOL ok;
        DWORD units;
        LONG cx, cy;
    };
    const Case cases[] = {
        {"A4 portrait", DM_PAPERSIZE, 9, 1, 0, 0, TRUE, 8, 21000, 29700},
        {"A4 landscape", DM_PAPERSIZE, 9, 2, 0, 0, TRUE, 8, 29700, 21000},
        {"unknown paper", DM_PAPERSIZE, 999, 1, 0, 0, TRUE, 4, 8500, 11000},
        {"legal", DM_PAPERSIZE, 5, 1, 0, 0, TRUE, 4, 8500, 14000},
        {"own size wins", DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, 1, 1, 2100, 2970, TRUE, 8, 21000, 29700},
        {"no paper field", DM_ORIENTATION, 9, 1, 0, 0, FALSE, 0, -1, -1},
        {"odd orientation", DM_PAPERSIZE, 9, 0, 0, 0, FALSE, 8, -1, -1},
    };
    for (const Case& c : cases) {
        HGLOBAL h = MakeMode(c.fields, c.paper, c.orientation, c.width, c.length);
        DWORD units = 0;
        POINT size = {-1, -1};
        EXPECT_EQ(CFODataModel::GetPrinterPaperSize(h, units, size), c.ok) << c.what;
        EXPECT_EQ(units, c.units) << c.what;
        EXPECT_EQ(size.x, c.cx) << c.what;
        EXPECT_EQ(size.y, c.cy) << c.what;
        ::GlobalFree(h);
    }
    DWORD units = 0;
    POINT size = {};
    EXPECT_FALSE(CFODataModel::GetPrinterPaperSize(nullptr, units, size));
    HGLOBAL hShort = MakeMode(0, 0, 0, 0, 0, 24);
    EXPECT_FALSE(CFODataModel::GetPrinterPaperSize(hShort, units, size)) << "a block too small for a mode";
    ::GlobalFree(hShort);
}

TEST(CFODataModelPrinter, PageSetupUnits)
{
    struct Case
    {
        int v;
        DWORD from, to;
        int expected;
    };
    const Case cases[] = {
        {8500, 4, 8, 21589}, {11000, 4, 8, 27939}, {21000, 8, 4, 8267}, {8500, 4, 4, 8500},
        {1000, 8, 8, 1000},  {-500, 4, 8, -1269},  {0, 8, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFODataModel::FOPrinterUnitConvert(c.v, c.from, c.to), c.expected) << c.v;

    CFODataModel m;
    SetPaper(m, 4, {8500, 11000}, {1000, 500, 1000, 500});
    EXPECT_EQ(m.ChangePrinterUnit(8), 4u);
    const PAGESETUPDLGA psd = m.GetPageSetDlg();
    EXPECT_EQ(psd.ptPaperSize.x, 21589);
    EXPECT_EQ(psd.ptPaperSize.y, 27939);
    EXPECT_EQ(psd.rtMargin.left, 2539);
    EXPECT_EQ(psd.rtMargin.top, 1269);
    EXPECT_EQ(m.GetUnit(), 8u);
    EXPECT_TRUE(psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS);
    EXPECT_FALSE(psd.Flags & PSD_INTHOUSANDTHSOFINCHES);
}

TEST_F(WithPrinter, PaperFormsOfThePrinter)
{
    CFODataModel m;
    CStringArray names;
    EXPECT_EQ(m.GetAllPaperForms(names), 0);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], CString("Letter"));
    EXPECT_EQ(names[2], CString("Legal"));

    CArray<FO_PaperInfo, FO_PaperInfo> forms;
    EXPECT_EQ(m.GetAllPaperForms2(forms), 0);
    ASSERT_EQ(forms.GetSize(), 2);
    EXPECT_EQ(forms[1].m_strName, CString("A4"));
    EXPECT_EQ(forms[1].m_szPaper, CSize(210000, 297000));
    EXPECT_EQ(printer.openPrinters, 0) << "every printer opened is closed";

    HGLOBAL hInfo = m.GetPrinterInfo();
    ASSERT_NE(hInfo, nullptr);
    EXPECT_STREQ(static_cast<PRINTER_INFO_2A*>(static_cast<void*>(hInfo))->pPortName, "LPT1:");
    ::GlobalFree(hInfo);

    printer.forms.clear();
    forms.RemoveAll();
    EXPECT_EQ(m.GetAllPaperForms2(forms), 0);
    EXPECT_EQ(forms.GetSize(), 0) << "a printer without forms";

    printer.forms.push_back({"Kept", {1000, 2000}, {0, 0, 1000, 2000}});
    printer.enumError = ERROR_ACCESS_DENIED;
    EXPECT_EQ(m.GetAllPaperForms2(forms), 0);
    EXPECT_EQ(forms.GetSize(), 0) << "a refused enumeration ends it";
    EXPECT_EQ(printer.openPrinters, 0);
}

TEST_F(WithPrinter, TheRecordsPlainFieldsAreCopied)
{
    CFODataModel m;
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags = PSD_INHUNDREDTHSOFMILLIMETERS | PSD_MARGINS;
    psd.ptPaperSize = {21000, 29700};
    psd.rtMinMargin = {1, 2, 3, 4};
    psd.rtMargin = {5, 6, 7, 8};
    psd.lCustData = 42;
    psd.hwndOwner = HWND(1);
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);

    PAGESETUPDLGA out = {};
    m.GetPageSetupDlg(out);
    EXPECT_EQ(out.Flags, DWORD(PSD_INHUNDREDTHSOFMILLIMETERS | PSD_MARGINS));
    EXPECT_EQ(out.ptPaperSize.y, 29700);
    EXPECT_EQ(CRect(out.rtMinMargin), CRect(1, 2, 3, 4));
    EXPECT_EQ(CRect(out.rtMargin), CRect(5, 6, 7, 8));
    EXPECT_EQ(out.lCustData, 42);
    EXPECT_EQ(out.hwndOwner, HWND(nullptr)) << "only the page-setup fields";
    EXPECT_EQ(m.GetUnit(), 8u);
    ::GlobalFree(out.hDevNames);
    ::GlobalFree(out.hDevMode);
}

TEST_F(WithPrinter, CustomFormsOnlyOnRequest)
{
    CFODataModel m;
    // Everything but the explicit requests leaves the system's printers
    // and forms alone.
    m.ValidatePrinter();
    m.SetPrintPageSize(9);
    m.SetPrintOrientation(2);
    m.ReCalPrintPosition();
    m.UpdatePrinter();
    m.ResetAppPrinter();
    CStringArray names;
    m.GetAllPaperForms(names);
    EXPECT_EQ(printer.Count("AddForm") + printer.Count("SetForm") + printer.Count("DeleteForm") +
                  printer.Count("SetDefaultPrinter"),
              0);

    EXPECT_TRUE(m.AddCustomPaper("Mine", SIZE{2000, 1000}, RECT{100, 100, 100, 200}));
    ASSERT_EQ(printer.Find("Mine"), 2);
    const ModelPrinterDouble::Form& f = printer.forms[2];
    EXPECT_EQ(f.size.cx, 200000);
    EXPECT_EQ(f.size.cy, 100000);
    EXPECT_EQ(f.area.left, 10000);
    EXPECT_EQ(f.area.top, 10000);
    EXPECT_EQ(f.area.right, 190000);
    EXPECT_EQ(f.area.bottom, 80000);
    EXPECT_EQ(printer.Count("SetForm"), 1) << "an update is tried first";
    EXPECT_EQ(printer.Count("AddForm"), 1);

    EXPECT_TRUE(m.AddCustomPaper("Mine", SIZE{3000, 1000}, RECT{0, 0, 0, 0}));
    EXPECT_EQ(printer.forms[2].size.cx, 300000);
    EXPECT_EQ(printer.Count("AddForm"), 1) << "an existing form is updated";

    const int nCalls = int(printer.calls.size());
    EXPECT_FALSE(m.AddCustomPaper("Bad", SIZE{0, 1000}, RECT{0, 0, 0, 0}));
    EXPECT_FALSE(m.AddCustomPaper("Bad", SIZE{1000, 1000}, RECT{600, 0, 500, 0}));
    EXPECT_FALSE(m.AddCustomPaper(nullptr, SIZE{1000, 1000}, RECT{0, 0, 0, 0}));
    EXPECT_EQ(int(printer.calls.size()), nCalls) << "a bad form reaches no printer";

    EXPECT_TRUE(m.DeleteCustomPaper("Mine"));
    EXPECT_EQ(printer.Find("Mine"), -1);
    EXPECT_FALSE(m.DeleteCustomPaper("Mine"));
    EXPECT_EQ(printer.openPrinters, 0);

    Keep<BOOL> keep(gfxData.m_bWinNT);
    gfxData.m_bWinNT = FALSE;
    EXPECT_FALSE(m.AddCustomPaper("Mine", SIZE{2000, 1000}, RECT{0, 0, 0, 0}));
    EXPECT_FALSE(m.DeleteCustomPaper("A4"));
}

TEST_F(WithPrinter, TheDefaultPrinterChangesOnlyOnRequest)
{
    char szBefore[512] = {};
    ::GetProfileStringA("windows", "device", "(none)", szBefore, sizeof szBefore);
    CFODataModel m;
    EXPECT_FALSE(m.SetDefaultPrinter2(nullptr));
    EXPECT_EQ(printer.Count("SetDefaultPrinter"), 0);
    char name[] = "Test Printer";
    EXPECT_TRUE(m.SetDefaultPrinter2(name));
    EXPECT_EQ(printer.defaultPrinter, "Test Printer");
    char other[] = "Elsewhere";
    EXPECT_FALSE(m.SetDefaultPrinter2(other));
    // Through the spooler alone: the user's profile entry stays as it was.
    char szAfter[512] = {};
    ::GetProfileStringA("windows", "device", "(none)", szAfter, sizeof szAfter);
    EXPECT_STREQ(szAfter, szBefore);
}

TEST_F(WithPrinter, AGonePrinterIsReplacedKeepingThePaper)
{
    OpenModel m;
    // The document was laid out on a printer this machine lacks.
    {
        PAGESETUPDLGA& rec = m.Record();
        ::GlobalFree(rec.hDevNames);
        ::GlobalFree(rec.hDevMode);
        rec.hDevNames = FakeSpooler::MakeDevNames();
        auto* dn = static_cast<DEVNAMES*>(::GlobalLock(rec.hDevNames));
        std::memcpy(reinterpret_cast<char*>(dn) + dn->wDeviceOffset, "Gone Printe", 12);
        ::GlobalUnlock(rec.hDevNames);
        rec.hDevMode = MakeMode(DM_PAPERSIZE | DM_ORIENTATION, 9, DMORIENT_LANDSCAPE, 11, 22);
    }
    EXPECT_EQ(Take(m.GetPrintDeviceName()), "Gone Printe");
    EXPECT_FALSE(m.IsPrinterOK());
    m.SetModifiedFlag(FALSE);
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    EXPECT_TRUE(m.IsModified()) << "the repair marks the document";
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);

    EXPECT_EQ(Take(m.GetPrintDeviceName()), "Test Printer");
    EXPECT_TRUE(m.IsPrinterOK());
    const DEVMODEA mode = ModeOf(m);
    EXPECT_EQ(mode.dmPaperSize, 9);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode.dmPaperWidth, 11);
    EXPECT_EQ(mode.dmPaperLength, 22);
    EXPECT_EQ(mode.dmFields & (DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH),
              DWORD(DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH));
    EXPECT_EQ(printer.openPrinters, 0);
    EXPECT_EQ(m.ValidatePrinter(), 1);
}

TEST_F(WithPrinter, HandlesAreCopiedInAndOut)
{
    CFODataModel m;
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    EXPECT_NE(psd.hDevNames, m.GetPageSetDlg().hDevNames);
    EXPECT_NE(psd.hDevMode, m.GetPageSetDlg().hDevMode);
    EXPECT_EQ(::GlobalSize(psd.hDevMode), ::GlobalSize(m.GetPageSetDlg().hDevMode));
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);

    // The model's own record handed back to it.
    PAGESETUPDLGA own = m.GetPageSetDlg();
    m.SetPageSetupDlg(own);
    EXPECT_EQ(Take(m.GetPrintDeviceName()), "Test Printer");
    EXPECT_EQ(m.GetPrintNumCopies(), 2);

    PRINTDLGA pd = {};
    m.GetPrintDlg(pd);
    EXPECT_EQ(pd.hDevNames, m.GetPageSetDlg().hDevNames) << "the print dialog gets the model's own";
    EXPECT_EQ(CFODataModel::DupPrinterMode(nullptr), nullptr);

    m.SetPrinterCopies(5);
    m.UpdatePrinter();
    EXPECT_NE(app.m_hDevMode, m.GetPageSetDlg().hDevMode);
    EXPECT_EQ(static_cast<DEVMODEA*>(::GlobalLock(app.m_hDevMode))->dmCopies, 5);
    ::GlobalUnlock(app.m_hDevMode);

    CFODataModel other;
    other.ResetAppPrinter();
    EXPECT_EQ(other.GetPrintNumCopies(), 5) << "the application's printer, copied";

    CPrintInfo info;
    m.GetPrintInformations(&info);
    EXPECT_EQ(info.m_pPD->m_pd.hDevMode, m.GetPageSetDlg().hDevMode);
    EXPECT_NE(info.m_pPD->m_pd.hDC, nullptr);
    // The handles stay the model's.
    info.m_pPD->m_pd.hDevMode = nullptr;
    info.m_pPD->m_pd.hDevNames = nullptr;
}

TEST_F(WithPrinter, ADamagedDeviceModeIsNotRead)
{
    OpenModel m;
    PAGESETUPDLGA& rec = m.Record();
    ::GlobalFree(rec.hDevMode);
    rec.hDevMode = MakeMode(0, 0, 0, 0, 0, 40);
    EXPECT_EQ(m.GetPrintNumCopies(), 1);
    EXPECT_EQ(m.GetPrintOrientation(), DMORIENT_PORTRAIT);
    EXPECT_EQ(m.GetPaperName(), CString(""));
    EXPECT_FALSE(m.SetPrintNumCopies(3));
    EXPECT_TRUE(m.SetPrintPageSize(9));

    // The all-ones handle: setters do nothing at all.
    ::GlobalFree(rec.hDevMode);
    rec.hDevMode = INVALID_HANDLE_VALUE;
    EXPECT_FALSE(m.SetPrintPageSize(9));
    EXPECT_FALSE(m.SetPrinterCopies(3));
    EXPECT_EQ(rec.hDevMode, INVALID_HANDLE_VALUE);
    EXPECT_EQ(m.GetPrintNumCopies(), 1);
    rec.hDevMode = nullptr;
}

TEST_F(WithPrinter, PhysicalMargins)
{
    CFODataModel m;
    CRect rc;
    // 600 dpi: offsets 60 and 120 pixels, 60 and 180 left over.
    CFODataModel::FOGetPrinterMargins(&app, rc, 0);
    EXPECT_EQ(rc, CRect(60, 120, 60, 180));
    CFODataModel::FOGetPrinterMargins(&app, rc, 4);
    EXPECT_EQ(rc, CRect(100, 200, 100, 300));
    CFODataModel::FOGetPrinterMargins(&app, rc, 8);
    EXPECT_EQ(rc, CRect(254, 508, 254, 762));
    CFODataModel::FOGetPrinterMargins(nullptr, rc, 4);
    EXPECT_TRUE(rc.IsRectNull());

    SetPaper(m, 4, {8500, 11000}, {500, 400, 300, 200});
    EXPECT_EQ(m.GetPrinterPhysicalMarginExt(), CRect(600, 600, 400, 500));
    EXPECT_EQ(m.GetPrinterMargin(), CRect(500, 400, 300, 200));
    m.SetMapMode(MM_LOENGLISH);
    EXPECT_EQ(m.GetPrinterPhysicalMargin(TRUE), CRect(60, 60, 40, 50));
    EXPECT_EQ(m.GetPrinterPhysicalMargin(FALSE), CRect(10, 20, 10, 30));
    SetPaper(m, 4, {100, 100}, {500, 400, 300, 200});
    EXPECT_EQ(m.GetPrinterPhysicalMargin(TRUE), CRect(600, 600, 400, 500)) << "too small a sheet stays in units";
    EXPECT_EQ(printer.LiveContexts(), 0);
}

TEST_F(WithPrinter, PageMarginsMoveThePrintPosition)
{
    CFODataModel m;
    m.SetMapMode(MM_LOENGLISH);
    SetPaper(m, 4, {8500, 11000}, {500, 500, 500, 500});
    m.ReCalPrintPosition();
    EXPECT_EQ(m.GetPrintPosition(), CRect(0, 0, 730, 950));
    m.SetPrinterPageMargin(CRect(1000, 1000, 1000, 1000));
    EXPECT_EQ(m.GetPrinterMargin(), CRect(1000, 1000, 1000, 1000));
    // Less the unprintable 100 + 100 across and 200 + 300 down.
    EXPECT_EQ(m.GetPrintPosition(), CRect(0, 0, 630, 850));
    CRect rcMin(1, 1, 1, 1);
    m.GetPrinterMinMargin(rcMin);
    EXPECT_EQ(rcMin, CRect(m.GetPageSetDlg().rtMinMargin));

    char sz[4] = {};
    ::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, sz, 4);
    EXPECT_EQ(m.IsMarginsMeasureInches(), sz[0] != '0');
}

TEST(CFODataModelPrinter, OnAMachineWithoutPrintersTheDocumentKeepsItsOwn)
{
    ModelPrinterDouble printer;
    printer.hasPrinter = false;
    CWinApp app("PrinterTest");
    OpenModel m;
    PAGESETUPDLGA& rec = m.Record();
    rec.hDevNames = FakeSpooler::MakeDevNames();
    rec.hDevMode = MakeMode(DM_PAPERSIZE | DM_ORIENTATION, 9, DMORIENT_LANDSCAPE);
    EXPECT_EQ(m.ValidatePrinter(), 1) << "nothing to move to";
    m.SetModifiedFlag(FALSE);
    EXPECT_TRUE(m.SetPrinterCopies(4));
    EXPECT_FALSE(m.IsModified());
    EXPECT_EQ(Take(m.GetPrintDeviceName()), "Test Printer");
    EXPECT_EQ(m.GetPrintOrientation(), DMORIENT_LANDSCAPE);
    EXPECT_EQ(m.GetPrintNumCopies(), 4);
    m.ReCalPrintPosition();
    EXPECT_EQ(ModeOf(m).dmPaperSize, 9) << "the paper stays the document's";
}
