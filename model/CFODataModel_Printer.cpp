// The document's own printer: its page-setup record and handles, the
// fields of its device mode, its paper forms, its margins and the two
// page-setup units.
//
// Every spooler call goes through mvx::Spooler(). The device mode and
// device names may come from a stored document, so they are read only
// through the checked lock below and the framework's device-names reader.
// The system's default printer and its shared forms change only on an
// explicit request (SetDefaultPrinter2, AddCustomPaper, DeleteCustomPaper);
// no other operation here touches them or the user's profile.
#include "model/CFODataModel.h"

#include "framework/CDC.h"
#include "framework/CObArray.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CPageSetupDialog.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "model/CFOScaleUint.h"
#include "render/FOGlobalData.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const DWORD kUnitBits = PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS;

// A device mode locked for the object's life; null for a null or invalid
// handle, a failed lock, or a block too small to hold a DEVMODE.
class DevModeBlock
{
public:
    explicit DevModeBlock(HGLOBAL h) : m_h(h)
    {
        if (h && h != INVALID_HANDLE_VALUE && ::GlobalSize(h) >= sizeof(DEVMODEA))
            m_p = static_cast<DEVMODEA*>(::GlobalLock(h));
    }
    ~DevModeBlock()
    {
        if (m_p)
            ::GlobalUnlock(m_h);
    }
    DEVMODEA* Get() const { return m_p; }
    DEVMODEA* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    DevModeBlock(const DevModeBlock&) = delete;
    DevModeBlock& operator=(const DevModeBlock&) = delete;

private:
    HGLOBAL m_h;
    DEVMODEA* m_p = nullptr;
};

// A fixed-size text field as a string, stopping at its end.
CString FieldText(const BYTE* p, size_t nMax)
{
    size_t n = 0;
    while (n < nMax && p[n])
        ++n;
    return CString(reinterpret_cast<const char*>(p), int(n));
}

CString DeviceOf(HGLOBAL hDevNames)
{
    return AfxDevNamesField(hDevNames, offsetof(DEVNAMES, wDeviceOffset));
}

// An open printer, closed with the object.
class OpenedPrinter
{
public:
    explicit OpenedPrinter(const CString& strName, DWORD dwAccess = PRINTER_ACCESS_USE)
    {
        if (strName.IsEmpty())
            return;
        std::vector<char> name(size_t(strName.GetLength()) + 1);
        std::memcpy(name.data(), LPCSTR(strName), name.size());
        PRINTER_DEFAULTSA defaults = {nullptr, nullptr, dwAccess};
        if (!mvx::Spooler().OpenPrinter(name.data(), &m_h, &defaults))
            m_h = nullptr;
    }
    ~OpenedPrinter()
    {
        if (m_h)
            mvx::Spooler().ClosePrinter(m_h);
    }
    HANDLE Get() const { return m_h; }

    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;

private:
    HANDLE m_h = nullptr;
};

char* DupText(const CString& str)
{
    if (str.IsEmpty())
        return nullptr;
    return _strdup(LPCSTR(str));
}

void FreeHandles(PAGESETUPDLGA& psd)
{
    if (psd.hDevNames && psd.hDevNames != INVALID_HANDLE_VALUE)
        ::GlobalFree(psd.hDevNames);
    if (psd.hDevMode && psd.hDevMode != INVALID_HANDLE_VALUE)
        ::GlobalFree(psd.hDevMode);
    psd.hDevNames = nullptr;
    psd.hDevMode = nullptr;
}

// One entry of the paper table: paper number, units, width and height.
struct PaperEntry
{
    short nPaper;
    DWORD dwUnits;
    long cx, cy;
};

const PaperEntry kPaperTable[] = {
    {1, 4, 8500, 11000},   {5, 4, 8500, 14000},   {9, 8, 21000, 29700},  {24, 4, 17000, 22000},
    {25, 4, 22000, 34000}, {26, 4, 34000, 44000}, {2, 4, 8500, 11000},   {3, 4, 11000, 17000},
    {4, 4, 17000, 11000},  {6, 4, 5500, 8500},    {7, 4, 7250, 10500},   {66, 8, 42000, 59400},
    {8, 8, 29700, 42000},  {10, 8, 21000, 29700}, {11, 8, 14800, 21000}, {12, 8, 25000, 35400},
    {13, 8, 18200, 25700}, {14, 4, 8500, 13000},  {15, 8, 21500, 27500}, {16, 4, 10000, 14000},
    {17, 4, 11000, 17000}, {18, 4, 8500, 11000},  {19, 4, 3875, 8875},   {20, 4, 4125, 9500},
    {21, 4, 4500, 10375},  {22, 4, 4750, 11000},  {23, 4, 5000, 11500},  {27, 8, 11000, 22000},
    {28, 8, 16200, 22900}, {29, 8, 32400, 45800}, {30, 8, 22900, 32400}, {31, 8, 11400, 16200},
    {32, 8, 11400, 22900}, {33, 8, 25000, 35300}, {34, 8, 17600, 25000}, {35, 8, 17600, 12500},
    {36, 8, 11000, 23000}, {37, 4, 3875, 7500},   {38, 4, 3625, 6500},   {39, 4, 14875, 10000},
    {40, 4, 8500, 12000},  {41, 4, 8500, 13000},  {42, 8, 25000, 35300}, {43, 8, 10000, 14800},
    {44, 4, 9000, 11000},  {45, 4, 10000, 11000}, {46, 4, 15000, 11000}, {47, 8, 22000, 22000},
    {50, 4, 9750, 12000},  {51, 4, 9750, 15000},  {52, 4, 11690, 18000}, {53, 4, 9270, 12690},
    {54, 4, 8750, 11000},  {55, 8, 21000, 29700}, {56, 4, 9750, 12000},  {57, 8, 22700, 35600},
    {58, 8, 30500, 48700}, {59, 4, 8500, 12690},  {60, 8, 21000, 33000}, {61, 8, 14800, 21000},
    {62, 8, 18200, 25700}, {63, 8, 32200, 44500}, {64, 8, 17400, 23500}, {65, 8, 20100, 27600},
    {66, 8, 42000, 59400}, {67, 8, 29700, 42000}, {68, 8, 32200, 44500},
};

// Writes a changed device mode back through the page setup and recomputes
// the print position. change(mode, record) may get a null mode.
template <class Change> BOOL ChangeDevMode(CFODataModel& model, Change change)
{
    if (model.GetPageSetDlg().hDevMode == INVALID_HANDLE_VALUE)
        return FALSE;
    PAGESETUPDLGA psd = model.GetPageSetDlg();
    model.GetPageSetupDlg(psd);
    BOOL bResult;
    {
        DevModeBlock mode(psd.hDevMode);
        bResult = change(mode.Get(), psd);
    }
    model.SetPageSetupDlg(psd);
    FreeHandles(psd);
    model.ReCalPrintPosition();
    return bResult;
}

// One short field of the device mode to a new value; the field flag, when
// given, is added only when the value changes.
template <class Field> BOOL SetDevModeShort(CFODataModel& model, Field field, short nValue, DWORD dwFlag = 0)
{
    return ChangeDevMode(model, [field, nValue, dwFlag](DEVMODEA* pMode, PAGESETUPDLGA&) {
        if (!pMode)
            return FALSE;
        short& v = field(pMode);
        if (v != nValue) {
            v = nValue;
            pMode->dmFields |= dwFlag;
        }
        return TRUE;
    });
}

// The paper names (64 characters each) and numbers of a device.
BOOL PaperNames(const CString& strDevice, const CString& strPort, std::vector<CString>& names,
                std::vector<WORD>* pNumbers)
{
    LPCSTR pszPort = strPort.IsEmpty() ? nullptr : LPCSTR(strPort);
    const int n = mvx::Spooler().DeviceCapabilities(strDevice, pszPort, DC_PAPERNAMES, nullptr, nullptr);
    if (n <= 0 || n > 0x10000)
        return FALSE;
    std::vector<char> buf(size_t(n) * 64 + 1, '\0');
    const int nGot = mvx::Spooler().DeviceCapabilities(strDevice, pszPort, DC_PAPERNAMES, buf.data(), nullptr);
    if (nGot <= 0)
        return FALSE;
    const int nNames = nGot < n ? nGot : n;
    for (int i = 0; i < nNames; i++)
        names.push_back(FieldText(reinterpret_cast<const BYTE*>(buf.data()) + size_t(i) * 64, 64));
    if (!pNumbers)
        return TRUE;
    const int m = mvx::Spooler().DeviceCapabilities(strDevice, pszPort, DC_PAPERS, nullptr, nullptr);
    if (m <= 0 || m > 0x10000)
        return FALSE;
    std::vector<WORD> numbers(size_t(m), 0);
    const int mGot = mvx::Spooler().DeviceCapabilities(strDevice, pszPort, DC_PAPERS,
                                                       reinterpret_cast<LPSTR>(numbers.data()), nullptr);
    if (mGot <= 0)
        return FALSE;
    numbers.resize(size_t(mGot < m ? mGot : m));
    *pNumbers = numbers;
    return TRUE;
}

} // namespace

// ---- Record and handles

void CFODataModel::GetPageSetupDlg(PAGESETUPDLGA& psd)
{
    if (ValidatePrinter() != 1)
        SetModifiedFlag(TRUE);
    psd.hDevNames = DupPrinterNames(m_PageSetup.hDevNames);
    psd.hDevMode = DupPrinterMode(m_PageSetup.hDevMode);
    psd.Flags = m_PageSetup.Flags;
    psd.ptPaperSize = m_PageSetup.ptPaperSize;
    psd.rtMinMargin = m_PageSetup.rtMinMargin;
    psd.rtMargin = m_PageSetup.rtMargin;
    psd.lCustData = m_PageSetup.lCustData;
}

void CFODataModel::SetPageSetupDlg(const PAGESETUPDLGA& psd)
{
    m_PageSetup.Flags = psd.Flags;
    m_PageSetup.ptPaperSize = psd.ptPaperSize;
    m_PageSetup.rtMinMargin = psd.rtMinMargin;
    m_PageSetup.rtMargin = psd.rtMargin;
    m_PageSetup.lCustData = psd.lCustData;
    // Copied before the old ones go: psd may hold the model's own.
    HGLOBAL hNames = DupPrinterNames(psd.hDevNames);
    HGLOBAL hMode = DupPrinterMode(psd.hDevMode);
    FreeHandles(m_PageSetup);
    m_PageSetup.hDevNames = hNames;
    m_PageSetup.hDevMode = hMode;
}

void CFODataModel::GetPrintDlg(PRINTDLGA& pd)
{
    pd.hDevNames = m_PageSetup.hDevNames;
    pd.hDevMode = m_PageSetup.hDevMode;
}

void CFODataModel::GetPrintInformations(CPrintInfo* pInfo)
{
    if (!pInfo || !pInfo->m_pPD)
        return;
    GetPrintDlg(pInfo->m_pPD->m_pd);
    if (!pInfo->m_pPD->m_pd.hDC)
        pInfo->m_pPD->CreatePrinterDC();
}

HGLOBAL CFODataModel::DupPrinterMode(HGLOBAL h)
{
    if (!h || h == INVALID_HANDLE_VALUE)
        return nullptr;
    const SIZE_T nSize = ::GlobalSize(h);
    if (nSize == 0)
        return nullptr;
    const void* pSrc = ::GlobalLock(h);
    if (!pSrc)
        return nullptr;
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hCopy) {
        if (void* pDst = ::GlobalLock(hCopy)) {
            std::memcpy(pDst, pSrc, nSize);
            ::GlobalUnlock(hCopy);
        } else {
            ::GlobalFree(hCopy);
            hCopy = nullptr;
        }
    }
    ::GlobalUnlock(h);
    return hCopy;
}

void CFODataModel::ResetAppPrinter()
{
    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    if (!pApp || !pApp->GetPrinterDeviceDefaults(&pd))
        return;
    HGLOBAL hNames = DupPrinterNames(pd.hDevNames);
    HGLOBAL hMode = DupPrinterMode(pd.hDevMode);
    FreeHandles(m_PageSetup);
    m_PageSetup.hDevNames = hNames;
    m_PageSetup.hDevMode = hMode;
}

void CFODataModel::UpdatePrinter()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->SelectPrinter(DupPrinterNames(m_PageSetup.hDevNames), DupPrinterMode(m_PageSetup.hDevMode), TRUE);
}

BOOL CFODataModel::CreateDefaultPrinter()
{
    const DWORD dwOldFlags = m_PageSetup.Flags;
    // The margins are the document's, not the printer's: they stay.
    const RECT rcMargin = m_PageSetup.rtMargin;
    FreeHandles(m_PageSetup);
    CPageSetupDialog fresh(PSD_MARGINS);
    m_PageSetup = fresh.m_psd;
    m_PageSetup.rtMargin = rcMargin;

    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    if (pApp && pApp->GetPrinterDeviceDefaults(&pd)) {
        m_PageSetup.hDevNames = DupPrinterNames(pd.hDevNames);
        m_PageSetup.hDevMode = DupPrinterMode(pd.hDevMode);
    }

    DWORD dwUnits = dwOldFlags & PSD_INHUNDREDTHSOFMILLIMETERS ? 8 : dwOldFlags & PSD_INTHOUSANDTHSOFINCHES;
    POINT ptSize = m_PageSetup.ptPaperSize;
    if (GetPrinterPaperSize(m_PageSetup.hDevMode, dwUnits, ptSize))
        m_PageSetup.ptPaperSize = ptSize;
    m_PageSetup.Flags = (dwOldFlags & ~kUnitBits) | dwUnits | PSD_MINMARGINS | PSD_MARGINS;
    return m_PageSetup.hDevNames != nullptr;
}

int CFODataModel::ValidatePrinter()
{
    if (!m_PageSetup.hDevNames) {
        CreateDefaultPrinter();
        return 0;
    }
    if (HDC hDC = CreatePrinterDC()) {
        mvx::Spooler().DeleteDC(hDC);
        return 1;
    }
    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    if (!pApp || !pApp->GetPrinterDeviceDefaults(&pd))
        return 1;
    if (!pd.hDevNames)
        return 0;

    // The document's printer is gone: move to the application's, keeping
    // the document's paper and orientation.
    HGLOBAL hNames = DupPrinterNames(pd.hDevNames);
    if (!hNames)
        return 0;
    if (m_PageSetup.hDevNames != INVALID_HANDLE_VALUE)
        ::GlobalFree(m_PageSetup.hDevNames);
    m_PageSetup.hDevNames = hNames;

    const CString strDevice = DeviceOf(hNames);
    OpenedPrinter printer(strDevice);
    if (!printer.Get())
        return 0;
    std::vector<char> name(size_t(strDevice.GetLength()) + 1);
    std::memcpy(name.data(), LPCSTR(strDevice), name.size());
    const LONG nSize = mvx::Spooler().DocumentProperties(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0);
    if (nSize < LONG(sizeof(DEVMODEA)))
        return 0;
    HGLOBAL hMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(nSize));
    if (!hMode)
        return 0;
    BOOL bMade = FALSE;
    {
        DevModeBlock mode(hMode);
        if (mode && mvx::Spooler().DocumentProperties(nullptr, printer.Get(), name.data(), mode.Get(), nullptr,
                                                      DM_OUT_BUFFER) >= 0) {
            DevModeBlock old(m_PageSetup.hDevMode);
            if (old) {
                mode->dmOrientation = old->dmOrientation;
                mode->dmPaperSize = old->dmPaperSize;
                mode->dmPaperLength = old->dmPaperLength;
                mode->dmPaperWidth = old->dmPaperWidth;
                mode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
            }
            bMade = TRUE;
        }
    }
    if (!bMade) {
        ::GlobalFree(hMode);
        return 0;
    }
    if (m_PageSetup.hDevMode && m_PageSetup.hDevMode != INVALID_HANDLE_VALUE)
        ::GlobalFree(m_PageSetup.hDevMode);
    m_PageSetup.hDevMode = hMode;
    return 0;
}

BOOL CFODataModel::IsPrinterOK() const
{
    HDC hDC = CreatePrinterDC();
    if (!hDC)
        return FALSE;
    mvx::Spooler().DeleteDC(hDC);
    return TRUE;
}

HDC CFODataModel::CreatePrinterDC() const
{
    if (!m_PageSetup.hDevNames || m_PageSetup.hDevNames == INVALID_HANDLE_VALUE)
        return nullptr;
    HGLOBAL hMode = m_PageSetup.hDevMode == INVALID_HANDLE_VALUE ? nullptr : m_PageSetup.hDevMode;
    return AfxCreateDC(m_PageSetup.hDevNames, hMode);
}

HGLOBAL CFODataModel::GetPrinterInfo()
{
    if (!gfxData.m_bWinNT || !m_PageSetup.hDevNames)
        return nullptr;
    OpenedPrinter printer(DeviceOf(m_PageSetup.hDevNames));
    if (!printer.Get())
        return nullptr;
    DWORD nNeeded = 0;
    mvx::Spooler().GetPrinter(printer.Get(), 2, nullptr, 0, &nNeeded);
    if (nNeeded < sizeof(PRINTER_INFO_2A))
        return nullptr;
    HGLOBAL hInfo = ::GlobalAlloc(GPTR, nNeeded);
    if (!hInfo)
        return nullptr;
    if (!mvx::Spooler().GetPrinter(printer.Get(), 2, static_cast<LPBYTE>(static_cast<void*>(hInfo)), nNeeded,
                                   &nNeeded)) {
        ::GlobalFree(hInfo);
        return nullptr;
    }
    return hInfo;
}

CString CFODataModel::GetDefaultPrinter2()
{
    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    if (!pApp || !pApp->GetPrinterDeviceDefaults(&pd))
        return CString("Failed");
    DevModeBlock mode(pd.hDevMode);
    if (!mode)
        return CString("Failed");
    return FieldText(mode->dmDeviceName, CCHDEVICENAME);
}

BOOL CFODataModel::SetDefaultPrinter2(char* pszName)
{
    if (!pszName)
        return FALSE;
    return mvx::Spooler().SetDefaultPrinter(pszName);
}

BOOL CFODataModel::IsMarginsMeasureInches()
{
    char sz[4] = {};
    if (!::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, sz, int(sizeof sz)))
        return FALSE;
    return sz[0] != '0';
}

// ---- Device-mode fields

short CFODataModel::GetPrintOrientation() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? mode->dmOrientation : short(DMORIENT_PORTRAIT);
}

short CFODataModel::GetPrintPaperLength() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? mode->dmPaperLength : short(0);
}

short CFODataModel::GetPrintPaperWidth() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? mode->dmPaperWidth : short(0);
}

short CFODataModel::GetPrintNumCopies() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? mode->dmCopies : short(1);
}

BOOL CFODataModel::GetDuplexMode() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? mode->dmDuplex != DMDUP_SIMPLEX : FALSE;
}

PrinterColorMode CFODataModel::GetPrinterColorMode()
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    if (!mode)
        return FO_PRINTER_COLOR;
    return mode->dmColor == DMCOLOR_COLOR ? FO_PRINTER_COLOR : FO_PRINTER_MONOCHROME;
}

CString CFODataModel::GetPaperName() const
{
    DevModeBlock mode(m_PageSetup.hDevNames ? m_PageSetup.hDevMode : nullptr);
    return mode ? FieldText(mode->dmFormName, CCHFORMNAME) : CString();
}

char* CFODataModel::GetPrintDriverName()
{
    return DupText(AfxDevNamesField(m_PageSetup.hDevNames, offsetof(DEVNAMES, wDriverOffset)));
}

char* CFODataModel::GetPrintDeviceName()
{
    return DupText(DeviceOf(m_PageSetup.hDevNames));
}

char* CFODataModel::GetPrintOutputName()
{
    return DupText(AfxDevNamesField(m_PageSetup.hDevNames, offsetof(DEVNAMES, wOutputOffset)));
}

// ---- Device-mode setters

BOOL CFODataModel::SetPrintPageSize(short nPaper)
{
    return ChangeDevMode(*this, [nPaper](DEVMODEA* pMode, PAGESETUPDLGA& psd) {
        if (!pMode)
            return TRUE;
        pMode->dmPaperSize = nPaper;
        pMode->dmFields = DM_PAPERSIZE;
        DWORD dwUnits = psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS ? 8 : psd.Flags & PSD_INTHOUSANDTHSOFINCHES;
        POINT ptSize = psd.ptPaperSize;
        if (GetPrinterPaperSize(psd.hDevMode, dwUnits, ptSize))
            psd.ptPaperSize = ptSize;
        psd.Flags = (psd.Flags & ~kUnitBits) | dwUnits | PSD_MINMARGINS | PSD_MARGINS;
        return TRUE;
    });
}

BOOL CFODataModel::SetPaperSize(char* pszFormName)
{
    const short nPaper = GetPaperSize(pszFormName);
    if (nPaper == short(-1))
        return FALSE;
    {
        DevModeBlock mode(m_PageSetup.hDevMode);
        if (!mode)
            return FALSE;
    }
    return SetPrintPageSize(nPaper);
}

BOOL CFODataModel::SetPrintOrientation(short nOrientation)
{
    return ChangeDevMode(*this, [nOrientation](DEVMODEA* pMode, PAGESETUPDLGA& psd) {
        if (!pMode)
            return FALSE;
        if ((nOrientation == DMORIENT_PORTRAIT || nOrientation == DMORIENT_LANDSCAPE) &&
            pMode->dmOrientation != nOrientation) {
            pMode->dmOrientation = nOrientation;
            std::swap(psd.ptPaperSize.x, psd.ptPaperSize.y);
        }
        return TRUE;
    });
}

BOOL CFODataModel::SetPrintPaperLength(short nLength)
{
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmPaperLength; }, nLength);
}

BOOL CFODataModel::SetPrintPaperWidth(short nWidth)
{
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmPaperWidth; }, nWidth);
}

BOOL CFODataModel::AddUserPrinterPaperSize(const short& nWidth, const short& nLength)
{
    const short w = nWidth, l = nLength;
    return ChangeDevMode(*this, [w, l](DEVMODEA* pMode, PAGESETUPDLGA&) {
        if (!pMode)
            return FALSE;
        pMode->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
        pMode->dmPaperSize = DMPAPER_USER;
        pMode->dmPaperWidth = w;
        pMode->dmPaperLength = l;
        return TRUE;
    });
}

BOOL CFODataModel::SetPrintDuplexMode(short nDuplex)
{
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmDuplex; }, nDuplex);
}

BOOL CFODataModel::SetPrintNumCopies(short nCopies)
{
    if (nCopies <= 0)
        return FALSE;
    const short n = nCopies > 32765 ? short(32765) : nCopies;
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmCopies; }, n);
}

BOOL CFODataModel::SetPrinterCopies(short nCopies)
{
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmCopies; }, nCopies, DM_COPIES);
}

BOOL CFODataModel::SetPrinterColorMode(short nColor)
{
    return SetDevModeShort(*this, [](DEVMODEA* p) -> short& { return p->dmColor; }, nColor, DM_COLOR);
}

BOOL CFODataModel::SetPrinterGrayscaleMode(BOOL bColor)
{
    return ChangeDevMode(*this, [bColor](DEVMODEA* pMode, PAGESETUPDLGA&) {
        if (!pMode)
            return FALSE;
        if (!bColor) {
            pMode->dmDitherType = DMDITHER_GRAYSCALE;
            pMode->dmFields |= DM_DITHERTYPE;
        }
        return TRUE;
    });
}

void CFODataModel::SetPrinterPageMargin(const CRect& rcMargin)
{
    m_PageSetup.rtMargin = rcMargin;
    ReCalPrintPosition();
}

// ---- Paper forms

int CFODataModel::GetAllPaperForms(CStringArray& arNames)
{
    if (!m_PageSetup.hDevNames) {
        CreateDefaultPrinter();
        return 0;
    }
    const CString strDevice = GetDefaultPrinter2();
    CString strPort;
    if (HGLOBAL hInfo = GetPrinterInfo()) {
        const PRINTER_INFO_2A* pInfo = static_cast<const PRINTER_INFO_2A*>(static_cast<void*>(hInfo));
        if (pInfo->pPortName)
            strPort = pInfo->pPortName;
        ::GlobalFree(hInfo);
    }
    std::vector<CString> names;
    if (PaperNames(strDevice, strPort, names, nullptr))
        for (const CString& s : names)
            arNames.Add(s);
    return 0;
}

int CFODataModel::GetAllPaperForms2(CArray<FO_PaperInfo, FO_PaperInfo>& arForms)
{
    if (!m_PageSetup.hDevNames) {
        CreateDefaultPrinter();
        return 0;
    }
    if (!gfxData.m_bWinNT)
        return 0;
    OpenedPrinter printer(DeviceOf(m_PageSetup.hDevNames));
    if (!printer.Get())
        return 0;
    DWORD nNeeded = 0, nCount = 0;
    if (!mvx::Spooler().EnumForms(printer.Get(), 1, nullptr, 0, &nNeeded, &nCount) &&
        ::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return 0;
    if (nNeeded == 0)
        return 0;
    std::vector<BYTE> buf(nNeeded);
    if (!mvx::Spooler().EnumForms(printer.Get(), 1, buf.data(), nNeeded, &nNeeded, &nCount))
        return 0;
    // The spooler's count must fit the bytes it filled.
    const DWORD nFit = DWORD(buf.size() / sizeof(FORM_INFO_1A));
    if (nCount > nFit)
        nCount = nFit;
    const FORM_INFO_1A* pForms = reinterpret_cast<const FORM_INFO_1A*>(buf.data());
    for (DWORD i = 0; i < nCount; i++) {
        FO_PaperInfo info;
        info.m_strName = pForms[i].pName ? pForms[i].pName : "";
        info.m_szPaper = CSize(pForms[i].Size.cx, pForms[i].Size.cy);
        arForms.Add(info);
    }
    return 0;
}

short CFODataModel::GetPaperSize(char* pszFormName)
{
    if (!pszFormName)
        return short(-1);
    const CString strDevice = GetDefaultPrinter2();
    CString strPort;
    if (HGLOBAL hInfo = GetPrinterInfo()) {
        const PRINTER_INFO_2A* pInfo = static_cast<const PRINTER_INFO_2A*>(static_cast<void*>(hInfo));
        if (pInfo->pPortName)
            strPort = pInfo->pPortName;
        ::GlobalFree(hInfo);
    }
    std::vector<CString> names;
    std::vector<WORD> numbers;
    if (!PaperNames(strDevice, strPort, names, &numbers))
        return short(-1);
    for (size_t i = 0; i < names.size() && i < numbers.size(); i++)
        if (names[i] == pszFormName)
            return short(numbers[i]);
    return short(-1);
}

// ---- Margins and units

DWORD CFODataModel::GetUnit() const
{
    if (m_PageSetup.Flags & PSD_INHUNDREDTHSOFMILLIMETERS)
        return 8;
    return m_PageSetup.Flags & PSD_INTHOUSANDTHSOFINCHES;
}

void CFODataModel::FOGetPrinterMargins(CWinApp* pApp, CRect& rcMargins, DWORD dwUnits)
{
    rcMargins.SetRectEmpty();
    CDC dc;
    if (!pApp || !pApp->CreatePrinterDC(dc))
        return;
    HDC hDC = dc.Detach();
    mvx::PrintSpooler& spooler = mvx::Spooler();
    const int offX = spooler.GetDeviceCaps(hDC, PHYSICALOFFSETX);
    const int offY = spooler.GetDeviceCaps(hDC, PHYSICALOFFSETY);
    rcMargins.left = offX;
    rcMargins.top = offY;
    rcMargins.right = spooler.GetDeviceCaps(hDC, PHYSICALWIDTH) - spooler.GetDeviceCaps(hDC, HORZRES) - offX;
    rcMargins.bottom = spooler.GetDeviceCaps(hDC, PHYSICALHEIGHT) - spooler.GetDeviceCaps(hDC, VERTRES) - offY;
    if (dwUnits == 4 || dwUnits == 8) {
        // Device pixels to thousandths of an inch or hundredths of a
        // millimetre, kept positive as margins are.
        const int nPerInch = dwUnits == 4 ? 1000 : 2540;
        int dpiX = spooler.GetDeviceCaps(hDC, LOGPIXELSX), dpiY = spooler.GetDeviceCaps(hDC, LOGPIXELSY);
        if (dpiX <= 0)
            dpiX = 1;
        if (dpiY <= 0)
            dpiY = 1;
        rcMargins.left = MulDiv(rcMargins.left, nPerInch, dpiX);
        rcMargins.right = MulDiv(rcMargins.right, nPerInch, dpiX);
        rcMargins.top = MulDiv(rcMargins.top, nPerInch, dpiY);
        rcMargins.bottom = MulDiv(rcMargins.bottom, nPerInch, dpiY);
    }
    spooler.DeleteDC(hDC);
}

CRect CFODataModel::GetPrinterPhysicalMarginExt()
{
    CRect rc;
    FOGetPrinterMargins(AfxGetApp(), rc, GetUnit());
    rc.left += m_PageSetup.rtMargin.left;
    rc.top += m_PageSetup.rtMargin.top;
    rc.right += m_PageSetup.rtMargin.right;
    rc.bottom += m_PageSetup.rtMargin.bottom;
    return rc;
}

CRect CFODataModel::GetPrinterPhysicalMargin(const BOOL& bWithMargins)
{
    const DWORD dwUnits = GetUnit();
    CRect rc;
    FOGetPrinterMargins(AfxGetApp(), rc, dwUnits);
    if (bWithMargins) {
        rc.left += m_PageSetup.rtMargin.left;
        rc.top += m_PageSetup.rtMargin.top;
        rc.right += m_PageSetup.rtMargin.right;
        rc.bottom += m_PageSetup.rtMargin.bottom;
    }
    if (m_PageSetup.ptPaperSize.x > rc.left + rc.right && m_PageSetup.ptPaperSize.y > rc.top + rc.bottom) {
        const int nFrom = dwUnits == 4 ? MM_HIENGLISH : MM_HIMETRIC;
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        FOConvertValue(nFrom, l, t);
        FOConvertValue(nFrom, r, b);
        rc = CRect(l, t, r, b);
    }
    return rc;
}

int CFODataModel::FOPrinterUnitConvert(int nValue, DWORD dwFrom, DWORD dwTo)
{
    const BOOL bFromMM = dwFrom == 8, bToMM = dwTo == 8;
    const double v = double(nValue) / (bFromMM ? 100.0 : 1000.0);
    const FieldUnit to = bToMM ? FUNIT_MM : FUNIT_INCH;
    const double d = bFromMM ? CFOScaleUint::ConvertMMTo(to, v) : CFOScaleUint::ConvertInchsTo(to, v);
    return int(d * (bToMM ? 100.0 : 1000.0));
}

DWORD CFODataModel::ChangePrinterUnit(DWORD dwUnits)
{
    const DWORD dwOld = GetUnit();
    auto conv = [dwOld, dwUnits](LONG& v) { v = FOPrinterUnitConvert(v, dwOld, dwUnits); };
    conv(m_PageSetup.ptPaperSize.x);
    conv(m_PageSetup.ptPaperSize.y);
    for (RECT* pRect : {&m_PageSetup.rtMargin, &m_PageSetup.rtMinMargin}) {
        conv(pRect->left);
        conv(pRect->top);
        conv(pRect->right);
        conv(pRect->bottom);
    }
    m_PageSetup.Flags = (m_PageSetup.Flags & ~kUnitBits) | (dwUnits & kUnitBits);
    return dwOld;
}

BOOL CFODataModel::GetPrinterPaperSize(HGLOBAL hDevMode, DWORD& dwUnits, POINT& ptSize)
{
    DevModeBlock mode(hDevMode);
    if (!mode)
        return FALSE;
    if ((mode->dmFields & DM_PAPERLENGTH) && (mode->dmFields & DM_PAPERWIDTH)) {
        dwUnits = 8;
        ptSize.x = LONG(mode->dmPaperWidth) * 10;
        ptSize.y = LONG(mode->dmPaperLength) * 10;
        return TRUE;
    }
    if (!(mode->dmFields & DM_PAPERSIZE))
        return FALSE;
    DWORD dwPaperUnits = 4;
    long cx = 8500, cy = 11000;
    for (const PaperEntry& e : kPaperTable)
        if (e.nPaper == mode->dmPaperSize) {
            dwPaperUnits = e.dwUnits;
            cx = e.cx;
            cy = e.cy;
            break;
        }
    dwUnits = dwPaperUnits;
    if (mode->dmOrientation == DMORIENT_PORTRAIT) {
        ptSize.x = cx;
        ptSize.y = cy;
        return TRUE;
    }
    if (mode->dmOrientation == DMORIENT_LANDSCAPE) {
        ptSize.x = cy;
        ptSize.y = cx;
        return TRUE;
    }
    return FALSE;
}

// ---- Custom paper forms

BOOL CFODataModel::AddCustomPaper(const char* pszName, SIZE size, RECT rcMargins)
{
    if (!gfxData.m_bWinNT || !pszName || !*pszName)
        return FALSE;
    if (!m_PageSetup.hDevNames)
        CreateDefaultPrinter();
    if (!m_PageSetup.hDevNames)
        return FALSE;
    // Tenths of a millimetre in, thousandths in the form.
    const LONG kMax = 0x7FFFFFFF / 100;
    if (size.cx <= 0 || size.cy <= 0 || size.cx > kMax || size.cy > kMax || rcMargins.left < 0 ||
        rcMargins.top < 0 || rcMargins.right < 0 || rcMargins.bottom < 0 ||
        rcMargins.left + rcMargins.right >= size.cx || rcMargins.top + rcMargins.bottom >= size.cy)
        return FALSE;
    OpenedPrinter printer(DeviceOf(m_PageSetup.hDevNames), PRINTER_ALL_ACCESS);
    if (!printer.Get())
        return FALSE;
    std::vector<char> name(std::strlen(pszName) + 1);
    std::memcpy(name.data(), pszName, name.size());
    FORM_INFO_1A form = {};
    form.Flags = FORM_USER;
    form.pName = name.data();
    form.Size.cx = size.cx * 100;
    form.Size.cy = size.cy * 100;
    form.ImageableArea.left = rcMargins.left * 100;
    form.ImageableArea.top = rcMargins.top * 100;
    form.ImageableArea.right = (size.cx - rcMargins.right) * 100;
    form.ImageableArea.bottom = (size.cy - rcMargins.bottom) * 100;
    LPBYTE pForm = reinterpret_cast<LPBYTE>(&form);
    if (mvx::Spooler().SetForm(printer.Get(), name.data(), 1, pForm))
        return TRUE;
    return mvx::Spooler().AddForm(printer.Get(), 1, pForm);
}

BOOL CFODataModel::DeleteCustomPaper(const char* pszName)
{
    if (!gfxData.m_bWinNT || !pszName || !*pszName)
        return FALSE;
    if (!m_PageSetup.hDevNames)
        CreateDefaultPrinter();
    if (!m_PageSetup.hDevNames)
        return FALSE;
    OpenedPrinter printer(DeviceOf(m_PageSetup.hDevNames), PRINTER_ALL_ACCESS);
    if (!printer.Get())
        return FALSE;
    std::vector<char> name(std::strlen(pszName) + 1);
    std::memcpy(name.data(), pszName, name.size());
    return mvx::Spooler().DeleteForm(printer.Get(), name.data());
}
