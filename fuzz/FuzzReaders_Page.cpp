// Readers of the page setup: the device names and device mode a stored
// document hands the model, read by its printer fields, setters, paper
// tables and unit conversions. The spooler is one that knows no printer.

#include "fuzz/FuzzSupport.h"

#include "framework/PrintSpooler.h"
#include "model/CFODataModel.h"

#include <cstdlib>
#include <cstring>

namespace {

class NoPrinters : public mvx::PrintSpooler
{
public:
    HDC CreateDC(LPCSTR, LPCSTR, LPCSTR, const DEVMODEA*) override { return nullptr; }
    BOOL OpenPrinter(LPSTR, HANDLE*, PRINTER_DEFAULTSA*) override { return FALSE; }
    BOOL PrintDlg(PRINTDLGA*) override { return FALSE; }
    int DeviceCapabilities(LPCSTR, LPCSTR, WORD, LPSTR, const DEVMODEA*) override { return -1; }
};

HGLOBAL Block(const unsigned char* p, size_t n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n ? n : 1);
    if (h && n) {
        std::memcpy(::GlobalLock(h), p, n);
        ::GlobalUnlock(h);
    }
    return h;
}

// A 16-bit length, the device names, then the device mode.
FuzzBytes Pack(const FuzzBytes& names, const FuzzBytes& mode)
{
    FuzzBytes out = {static_cast<unsigned char>(names.size() & 0xFF), static_cast<unsigned char>(names.size() >> 8)};
    out.insert(out.end(), names.begin(), names.end());
    out.insert(out.end(), mode.begin(), mode.end());
    return out;
}

void PageSeeds(std::vector<FuzzBytes>& out)
{
    const char driver[] = "winspool", device[] = "Seed Printer", port[] = "FILE:";
    FuzzBytes names(sizeof(DEVNAMES) + sizeof driver + sizeof device + sizeof port);
    DEVNAMES dn = {};
    dn.wDriverOffset = sizeof(DEVNAMES);
    dn.wDeviceOffset = WORD(dn.wDriverOffset + sizeof driver);
    dn.wOutputOffset = WORD(dn.wDeviceOffset + sizeof device);
    std::memcpy(names.data(), &dn, sizeof dn);
    std::memcpy(names.data() + dn.wDriverOffset, driver, sizeof driver);
    std::memcpy(names.data() + dn.wDeviceOffset, device, sizeof device);
    std::memcpy(names.data() + dn.wOutputOffset, port, sizeof port);

    DEVMODEA dm = {};
    std::strcpy(reinterpret_cast<char*>(dm.dmDeviceName), device);
    dm.dmSize = sizeof dm;
    std::strcpy(reinterpret_cast<char*>(dm.dmFormName), "A4");
    const DWORD fields[] = {DM_PAPERSIZE | DM_ORIENTATION, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES};
    for (DWORD f : fields) {
        dm.dmFields = f;
        dm.dmPaperSize = DMPAPER_A4;
        dm.dmOrientation = DMORIENT_LANDSCAPE;
        dm.dmPaperWidth = 2100;
        dm.dmPaperLength = 2970;
        dm.dmCopies = 2;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&dm);
        out.push_back(Pack(names, FuzzBytes(p, p + sizeof dm)));
    }
}

FuzzOutcome PageRun(const FuzzBytes& input)
{
    if (input.size() < 2)
        return FuzzRefused;
    const size_t nNames = std::min(input.size() - 2, size_t(input[0]) | size_t(input[1]) << 8);
    NoPrinters spooler;
    mvx::PrintSpooler* pOld = mvx::SetSpooler(&spooler);
    FuzzOutcome outcome = FuzzRefused;
    {
        CFODataModel model;
        PAGESETUPDLGA psd = model.GetPageSetDlg();
        psd.hDevNames = Block(input.data() + 2, nNames);
        psd.hDevMode = Block(input.data() + 2 + nNames, input.size() - 2 - nNames);
        psd.Flags = PSD_INTHOUSANDTHSOFINCHES | PSD_MARGINS;
        DWORD units = 0;
        POINT size = {};
        if (CFODataModel::GetPrinterPaperSize(psd.hDevMode, units, size))
            outcome = FuzzAccepted;
        model.SetPageSetupDlg(psd);
        ::GlobalFree(psd.hDevNames);
        ::GlobalFree(psd.hDevMode);

        std::free(model.GetPrintDriverName());
        std::free(model.GetPrintDeviceName());
        std::free(model.GetPrintOutputName());
        model.GetPaperName();
        model.GetPrintOrientation();
        model.GetPrintNumCopies();
        model.GetDuplexMode();
        model.GetPrinterColorMode();
        model.IsPrinterOK();
        model.SetPrintOrientation(DMORIENT_PORTRAIT);
        model.SetPrintNumCopies(3);
        model.AddUserPrinterPaperSize(1000, 2000);
        model.SetPrintPageSize(DMPAPER_LETTER);
        model.ChangePrinterUnit(8);
        model.GetPrintPageSize();
    }
    mvx::SetSpooler(pOld);
    return outcome;
}

void FieldSeeds(std::vector<FuzzBytes>& out)
{
    for (const char* text : {"Page &p of &P", "&n - &t, &d (&D)", "&f.&e &&x &", "plain"})
        out.emplace_back(text, text + std::strlen(text));
}

// Header and footer texts come with the document; every field code and
// any bytes around them expand.
FuzzOutcome FieldRun(const FuzzBytes& input)
{
    CFODataModel model;
    model.SetCurrentPrintPages(3);
    model.SetTotalPrintPages(7);
    const CString text(reinterpret_cast<const char*>(input.data()), int(input.size()));
    const CString result = model.ComputeType(text);
    // Each code gives at most the longest field, "File Extension".
    if (result.GetLength() > text.GetLength() * 15 + 1)
        throw "field expansion out of bounds";
    return FuzzAccepted;
}

const FuzzReader kReaders[] = {
    {"page_setup_handles", PageSeeds, PageRun, nullptr},
    {"header_footer_fields", FieldSeeds, FieldRun, "&p|&P|&n|&t|&d|&D|&f|&e|&&|&"},
};

} // namespace

FuzzReaderTable PageFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
