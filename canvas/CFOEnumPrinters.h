#pragma once
// The printers installed on the machine, in the spooler's order. Least form
// (CFOEnumPrinters_Least.cpp): the names only.

#include "framework/CString.h"

#include <vector>

class MVX_API CFOEnumPrinters
{
public:
    // Asks the spooler for local and connected printers.
    CFOEnumPrinters();
    virtual ~CFOEnumPrinters() {}
    int GetPrinterCount() const { return int(m_arNames.size()); }
    // Empty for an index outside the list.
    CString GetPrinterName(int nIndex) const;

protected:
    std::vector<CString> m_arNames;
};
