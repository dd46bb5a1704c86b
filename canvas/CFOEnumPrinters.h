#pragma once
// The printers the spooler knows (local and connected), in its order, and
// the printer description handles for one of them: a device-mode block and
// a device-names block, movable global memory as the print dialog keeps
// them; -1 stands for a missing handle. The choice is remembered in the
// application profile, section "PrinterConfig".

#include "framework/CObList.h"
#include "framework/CString.h"

class MVX_API CFOEnumPrinters
{
public:
    // Reads the printers.
    CFOEnumPrinters();
    virtual ~CFOEnumPrinters() {}

    // Appends what the spooler lists; nothing when it cannot list.
    void ReadLocalPrinters();
    int GetPrinterCount() const { return m_nCount; }
    // "Error" for an index outside the lists.
    CString GetPrinterName(int nIndex);
    CString GetPrinterLocation(int nIndex);
    CString GetPrinterShareName(int nIndex);
    CString GetPrinterPortName(int nIndex);

    // New handles for the printer, the old ones freed; false, the handles
    // as they were, when it cannot be opened or its device mode read.
    bool SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, const CString& strDevice, const CString& strDriver,
                       const CString& strPort);
    // Printer nIndex of the lists, with the driver "winspool".
    bool SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, int nIndex);
    // Device, driver and port names and the orientation to the profile;
    // false without device names.
    bool SavePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames);
    // The profile's printer when it is among those listed (true then,
    // whatever the new handles come to); else false, the handles untouched.
    bool RestorePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames);
    // 1 portrait, 2 landscape; false for any other value or no device mode.
    bool SetPrintOrientation(HGLOBAL& hDevMode, int nOrientation);

protected:
    int m_nCount;
    CStringList m_listNames;
    CStringList m_listLocations;
    CStringList m_listShareNames;
    CStringList m_listPortNames;
};
