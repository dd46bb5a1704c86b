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
