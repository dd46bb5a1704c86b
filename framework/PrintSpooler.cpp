#include "framework/PrintSpooler.h"

namespace mvx {

namespace {

PrintSpooler g_systemSpooler;
PrintSpooler* g_spooler = &g_systemSpooler;

} // namespace

HDC PrintSpooler::CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const DEVMODEA* pDevMode)
{
    return ::CreateDCA(lpszDriver, lpszDevice, lpszOutput, pDevMode);
}

BOOL PrintSpooler::DeleteDC(HDC hDC)
{
    return ::DeleteDC(hDC);
}

int PrintSpooler::StartDoc(HDC hDC, const DOCINFOA* pDocInfo)
{
    return ::StartDocA(hDC, pDocInfo);
}

int PrintSpooler::StartPage(HDC hDC)
{
    return ::StartPage(hDC);
}

int PrintSpooler::EndPage(HDC hDC)
{
    return ::EndPage(hDC);
}

int PrintSpooler::EndDoc(HDC hDC)
{
    return ::EndDoc(hDC);
}

int PrintSpooler::AbortDoc(HDC hDC)
{
    return ::AbortDoc(hDC);
}

int PrintSpooler::SetAbortProc(HDC hDC, ABORTPROC lpfnAbort)
{
    return ::SetAbortProc(hDC, lpfnAbort);
}

BOOL PrintSpooler::OpenPrinter(LPSTR pPrinterName, HANDLE* phPrinter, PRINTER_DEFAULTSA* pDefault)
{
    return ::OpenPrinterA(pPrinterName, phPrinter, pDefault);
}

BOOL PrintSpooler::ClosePrinter(HANDLE hPrinter)
{
    return ::ClosePrinter(hPrinter);
}

LONG PrintSpooler::DocumentProperties(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName, DEVMODEA* pDevModeOutput,
                                      DEVMODEA* pDevModeInput, DWORD fMode)
{
    return ::DocumentPropertiesA(hWnd, hPrinter, pDeviceName, pDevModeOutput, pDevModeInput, fMode);
}

BOOL PrintSpooler::GetPrinter(HANDLE hPrinter, DWORD dwLevel, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded)
{
    return ::GetPrinterA(hPrinter, dwLevel, pPrinter, cbBuf, pcbNeeded);
}

BOOL PrintSpooler::SetPrinter(HANDLE hPrinter, DWORD dwLevel, LPBYTE pPrinter, DWORD dwCommand)
{
    return ::SetPrinterA(hPrinter, dwLevel, pPrinter, dwCommand);
}

int PrintSpooler::DeviceCapabilities(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput,
                                     const DEVMODEA* pDevMode)
{
    return ::DeviceCapabilitiesA(pDevice, pPort, fwCapability, pOutput, pDevMode);
}

BOOL PrintSpooler::EnumForms(HANDLE hPrinter, DWORD dwLevel, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded,
                             LPDWORD pcReturned)
{
    return ::EnumFormsA(hPrinter, dwLevel, pForm, cbBuf, pcbNeeded, pcReturned);
}

BOOL PrintSpooler::AddForm(HANDLE hPrinter, DWORD dwLevel, LPBYTE pForm)
{
    return ::AddFormA(hPrinter, dwLevel, pForm);
}

BOOL PrintSpooler::SetForm(HANDLE hPrinter, LPSTR pFormName, DWORD dwLevel, LPBYTE pForm)
{
    return ::SetFormA(hPrinter, pFormName, dwLevel, pForm);
}

BOOL PrintSpooler::DeleteForm(HANDLE hPrinter, LPSTR pFormName)
{
    return ::DeleteFormA(hPrinter, pFormName);
}

BOOL PrintSpooler::SetDefaultPrinter(LPCSTR pszPrinter)
{
    return ::SetDefaultPrinterA(pszPrinter);
}

int PrintSpooler::GetDeviceCaps(HDC hDC, int nIndex)
{
    return ::GetDeviceCaps(hDC, nIndex);
}

BOOL PrintSpooler::PrintDlg(PRINTDLGA* pPD)
{
    return ::PrintDlgA(pPD);
}

BOOL PrintSpooler::PageSetupDlg(PAGESETUPDLGA* pPSD)
{
    return ::PageSetupDlgA(pPSD);
}

DWORD PrintSpooler::CommDlgExtendedError()
{
    return ::CommDlgExtendedError();
}

PrintSpooler& Spooler()
{
    return *g_spooler;
}

PrintSpooler* SetSpooler(PrintSpooler* pSpooler)
{
    PrintSpooler* old = g_spooler;
    g_spooler = pSpooler ? pSpooler : &g_systemSpooler;
    return old;
}

} // namespace mvx
