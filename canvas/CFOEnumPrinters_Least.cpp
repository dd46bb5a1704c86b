#include "canvas/CFOEnumPrinters.h"

#include <windows.h>
#include <winspool.h>

CFOEnumPrinters::CFOEnumPrinters()
{
    DWORD cbNeeded = 0, nCount = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    ::EnumPrintersA(flags, nullptr, 4, nullptr, 0, &cbNeeded, &nCount);
    if (cbNeeded == 0)
        return;
    std::vector<BYTE> buf(cbNeeded);
    if (!::EnumPrintersA(flags, nullptr, 4, buf.data(), cbNeeded, &cbNeeded, &nCount))
        return;
    const PRINTER_INFO_4A* p = reinterpret_cast<const PRINTER_INFO_4A*>(buf.data());
    for (DWORD i = 0; i < nCount; i++)
        m_arNames.push_back(CString(p[i].pPrinterName ? p[i].pPrinterName : ""));
}

CString CFOEnumPrinters::GetPrinterName(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPrinterCount() ? m_arNames[size_t(nIndex)] : CString();
}
