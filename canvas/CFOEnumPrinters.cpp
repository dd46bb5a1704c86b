#include "canvas/CFOEnumPrinters.h"

#include "framework/CWinApp.h"

#include <windows.h>
#include <winspool.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

const char kSection[] = "PrinterConfig";

HGLOBAL MissingHandle()
{
    return reinterpret_cast<HGLOBAL>(static_cast<INT_PTR>(-1));
}

BOOL IsHandle(HGLOBAL h)
{
    return h && h != MissingHandle();
}

// Unlocked as often as it is locked, then freed.
void FreeBlock(HGLOBAL h)
{
    for (UINT n = ::GlobalFlags(h) & GMEM_LOCKCOUNT; n > 0; n--)
        ::GlobalUnlock(h);
    ::GlobalFree(h);
}

CString EntryAt(const CStringList& list, int nIndex)
{
    if (nIndex < 0 || nIndex >= int(list.GetCount()))
        return "Error";
    return list.GetAt(list.FindIndex(nIndex));
}

// Four 16-bit offsets (driver, device, output, default flag 0), then the
// three strings, each with its terminator.
HGLOBAL BuildDevNames(const CString& strDriver, const CString& strDevice, const CString& strPort)
{
    const size_t nDriver = size_t(strDriver.GetLength()), nDevice = size_t(strDevice.GetLength());
    const size_t nPort = size_t(strPort.GetLength());
    if (nDriver + nDevice + 10 > 0xFFFF)
        return nullptr;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nDriver + nDevice + nPort + 3 + 11);
    BYTE* p = h ? static_cast<BYTE*>(::GlobalLock(h)) : nullptr;
    if (!p) {
        if (h)
            ::GlobalFree(h);
        return nullptr;
    }
    DEVNAMES* pNames = reinterpret_cast<DEVNAMES*>(p);
    pNames->wDriverOffset = 8;
    pNames->wDeviceOffset = WORD(nDriver + 9);
    pNames->wOutputOffset = WORD(nDriver + nDevice + 10);
    pNames->wDefault = 0;
    memcpy(p + pNames->wDriverOffset, LPCSTR(strDriver), nDriver);
    memcpy(p + pNames->wDeviceOffset, LPCSTR(strDevice), nDevice);
    memcpy(p + pNames->wOutputOffset, LPCSTR(strPort), nPort);
    ::GlobalUnlock(h);
    return h;
}

} // namespace

CFOEnumPrinters::CFOEnumPrinters() : m_nCount(0)
{
    ReadLocalPrinters();
}

void CFOEnumPrinters::ReadLocalPrinters()
{
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD cbNeeded = 0, nReturned = 0;
    ::EnumPrintersA(flags, nullptr, 2, nullptr, 0, &cbNeeded, &nReturned);
    if (cbNeeded == 0)
        return;
    std::vector<BYTE> buf(size_t(cbNeeded) + 4, 0);
    if (!::EnumPrintersA(flags, nullptr, 2, buf.data(), cbNeeded, &cbNeeded, &nReturned))
        return;
    const PRINTER_INFO_2A* p = reinterpret_cast<const PRINTER_INFO_2A*>(buf.data());
    for (DWORD i = 0; i < nReturned; i++) {
        m_listNames.AddTail(CString(p[i].pPrinterName ? p[i].pPrinterName : ""));
        m_listLocations.AddTail(CString(p[i].pLocation ? p[i].pLocation : ""));
        m_listShareNames.AddTail(CString(p[i].pShareName ? p[i].pShareName : ""));
        m_listPortNames.AddTail(CString(p[i].pPortName ? p[i].pPortName : ""));
        m_nCount++;
    }
}

CString CFOEnumPrinters::GetPrinterName(int nIndex)
{
    return EntryAt(m_listNames, nIndex);
}

CString CFOEnumPrinters::GetPrinterLocation(int nIndex)
{
    return EntryAt(m_listLocations, nIndex);
}

CString CFOEnumPrinters::GetPrinterShareName(int nIndex)
{
    return EntryAt(m_listShareNames, nIndex);
}

CString CFOEnumPrinters::GetPrinterPortName(int nIndex)
{
    return EntryAt(m_listPortNames, nIndex);
}

bool CFOEnumPrinters::SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, const CString& strDevice,
                                    const CString& strDriver, const CString& strPort)
{
    HANDLE hPrinter = nullptr;
    if (!::OpenPrinterA(const_cast<LPSTR>(LPCSTR(strDevice)), &hPrinter, nullptr) || !hPrinter)
        return false;
    LPSTR pszDevice = const_cast<LPSTR>(LPCSTR(strDevice));
    const LONG cb = ::DocumentPropertiesA(nullptr, hPrinter, pszDevice, nullptr, nullptr, 0);
    HGLOBAL hNewMode = cb > 0 ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(cb)) : nullptr;
    DEVMODEA* pMode = hNewMode ? static_cast<DEVMODEA*>(::GlobalLock(hNewMode)) : nullptr;
    if (!pMode || ::DocumentPropertiesA(nullptr, hPrinter, pszDevice, pMode, nullptr, DM_OUT_BUFFER) != IDOK) {
        if (hNewMode)
            FreeBlock(hNewMode);
        ::ClosePrinter(hPrinter);
        return false;
    }
    ::GlobalUnlock(hNewMode);
    ::ClosePrinter(hPrinter);
    HGLOBAL hNewNames = BuildDevNames(strDriver, strDevice, strPort);
    if (!hNewNames) {
        FreeBlock(hNewMode);
        return false;
    }
    if (IsHandle(hDevMode))
        FreeBlock(hDevMode);
    if (IsHandle(hDevNames))
        FreeBlock(hDevNames);
    hDevMode = hNewMode;
    hDevNames = hNewNames;
    return true;
}

bool CFOEnumPrinters::SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return false;
    return SetNewPrinter(hDevMode, hDevNames, GetPrinterName(nIndex), "winspool", GetPrinterPortName(nIndex));
}

bool CFOEnumPrinters::SavePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames)
{
    CWinApp* pApp = AfxGetApp();
    if (!IsHandle(hDevNames) || !pApp)
        return false;
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(hDevNames));
    if (!p)
        return false;
    const DEVNAMES* pNames = reinterpret_cast<const DEVNAMES*>(p);
    const CString strDriver(reinterpret_cast<LPCSTR>(p + pNames->wDriverOffset));
    const CString strDevice(reinterpret_cast<LPCSTR>(p + pNames->wDeviceOffset));
    const CString strPort(reinterpret_cast<LPCSTR>(p + pNames->wOutputOffset));
    ::GlobalUnlock(hDevNames);
    int nOrientation = DMORIENT_PORTRAIT;
    if (IsHandle(hDevMode))
        if (const DEVMODEA* pMode = static_cast<const DEVMODEA*>(::GlobalLock(hDevMode))) {
            nOrientation = pMode->dmOrientation;
            ::GlobalUnlock(hDevMode);
        }
    pApp->WriteProfileString(kSection, "PrinterName", strDevice);
    pApp->WriteProfileString(kSection, "Spooler", strDriver);
    pApp->WriteProfileString(kSection, "Port", strPort);
    pApp->WriteProfileInt(kSection, "Landscape", nOrientation);
    return true;
}

bool CFOEnumPrinters::RestorePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return false;
    const CString strDevice = pApp->GetProfileString(kSection, "PrinterName", "");
    const CString strDriver = pApp->GetProfileString(kSection, "Spooler", "");
    const CString strPort = pApp->GetProfileString(kSection, "Port", "");
    const int nOrientation = int(pApp->GetProfileInt(kSection, "Landscape", DMORIENT_PORTRAIT));
    if (strDevice.IsEmpty() || strDriver.IsEmpty() || strPort.IsEmpty())
        return false;
    for (POSITION pos = m_listNames.GetHeadPosition(); pos;)
        if (strcmp(m_listNames.GetNext(pos), strDevice) == 0) {
            SetNewPrinter(hDevMode, hDevNames, strDevice, strDriver, strPort);
            SetPrintOrientation(hDevMode, nOrientation);
            return true;
        }
    return false;
}

bool CFOEnumPrinters::SetPrintOrientation(HGLOBAL& hDevMode, int nOrientation)
{
    if (!IsHandle(hDevMode) || (nOrientation != DMORIENT_PORTRAIT && nOrientation != DMORIENT_LANDSCAPE))
        return false;
    if (::GlobalSize(hDevMode) < offsetof(DEVMODEA, dmOrientation) + sizeof(short))
        return false;
    DEVMODEA* pMode = static_cast<DEVMODEA*>(::GlobalLock(hDevMode));
    if (!pMode)
        return false;
    pMode->dmOrientation = short(nOrientation);
    ::GlobalUnlock(hDevMode);
    return true;
}
