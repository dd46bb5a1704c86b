#pragma once
// The one door to the print spooler and to printer device contexts. Every
// printer call of the module goes through the installed spooler, so a host
// without printers (or a test) can put one of its own in the system's
// place, handing the printing code a metafile or memory context and seeing
// each document and page call.

#include "framework/Framework.h"

#include <commdlg.h>
#include <winspool.h>

namespace mvx {

class MVX_API PrintSpooler
{
public:
    virtual ~PrintSpooler() {}

    // Printer contexts: made from a driver, device and port (as in DEVNAMES)
    // and a device mode; given back through DeleteDC.
    virtual HDC CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const DEVMODEA* pDevMode);
    virtual BOOL DeleteDC(HDC hDC);

    virtual int StartDoc(HDC hDC, const DOCINFOA* pDocInfo);
    virtual int StartPage(HDC hDC);
    virtual int EndPage(HDC hDC);
    virtual int EndDoc(HDC hDC);
    virtual int AbortDoc(HDC hDC);
    virtual int SetAbortProc(HDC hDC, ABORTPROC lpfnAbort);

    // Printers by name and their device modes.
    virtual BOOL OpenPrinter(LPSTR pPrinterName, HANDLE* phPrinter, PRINTER_DEFAULTSA* pDefault);
    virtual BOOL ClosePrinter(HANDLE hPrinter);
    virtual LONG DocumentProperties(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName, DEVMODEA* pDevModeOutput,
                                    DEVMODEA* pDevModeInput, DWORD fMode);

    // Printer records, paper names and forms. Forms and the default
    // printer are shared by every program of the system: only an explicit
    // request of the user may change them.
    virtual BOOL GetPrinter(HANDLE hPrinter, DWORD dwLevel, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded);
    virtual BOOL SetPrinter(HANDLE hPrinter, DWORD dwLevel, LPBYTE pPrinter, DWORD dwCommand);
    virtual int DeviceCapabilities(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput,
                                   const DEVMODEA* pDevMode);
    virtual BOOL EnumForms(HANDLE hPrinter, DWORD dwLevel, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded,
                           LPDWORD pcReturned);
    virtual BOOL AddForm(HANDLE hPrinter, DWORD dwLevel, LPBYTE pForm);
    virtual BOOL SetForm(HANDLE hPrinter, LPSTR pFormName, DWORD dwLevel, LPBYTE pForm);
    virtual BOOL DeleteForm(HANDLE hPrinter, LPSTR pFormName);
    virtual BOOL SetDefaultPrinter(LPCSTR pszPrinter);
    // Device capabilities of a printer context (its size, resolution and
    // unprintable offsets).
    virtual int GetDeviceCaps(HDC hDC, int nIndex);

    // The common print and page-setup dialogs, also with PD_RETURNDEFAULT
    // and PSD_RETURNDEFAULT, which only ask for the default printer.
    virtual BOOL PrintDlg(PRINTDLGA* pPD);
    virtual BOOL PageSetupDlg(PAGESETUPDLGA* pPSD);
    virtual DWORD CommDlgExtendedError();
};

// The installed spooler (the system's unless replaced).
MVX_API PrintSpooler& Spooler();
// Installs pSpooler (null: the system's again) and answers the one before.
MVX_API PrintSpooler* SetSpooler(PrintSpooler* pSpooler);

} // namespace mvx
