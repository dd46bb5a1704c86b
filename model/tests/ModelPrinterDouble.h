#pragma once
// A printer for the model's printer tests: the framework's test printer
// with device capabilities, paper names, forms, printer records and the
// default printer as the spooler reports them. Every call is logged.

#include "framework/tests/FakeSpooler.h"

#include <map>
#include <string>
#include <vector>

class ModelPrinterDouble : public FakeSpooler
{
public:
    // Device capabilities of the printer context.
    std::map<int, int> caps = {{LOGPIXELSX, 600},     {LOGPIXELSY, 600},    {PHYSICALWIDTH, 5100},
                               {PHYSICALHEIGHT, 6600}, {PHYSICALOFFSETX, 60}, {PHYSICALOFFSETY, 120},
                               {HORZRES, 4980},        {VERTRES, 6300}};
    struct Form
    {
        std::string name;
        SIZEL size;
        RECTL area;
    };
    std::vector<Form> forms = {{"Letter", {215900, 279400}, {0, 0, 215900, 279400}},
                               {"A4", {210000, 297000}, {0, 0, 210000, 297000}}};
    std::vector<std::string> paperNames = {"Letter", "A4", "Legal"};
    std::vector<WORD> paperNumbers = {1, 9, 5};
    std::string port = "LPT1:";
    std::string defaultPrinter;
    int openPrinters = 0;
    // An error EnumForms answers in place of the forms (0: none).
    DWORD enumError = 0;
    // Paper names are answered for this device only.
    std::string capsDevice = "Test Printer";

    static HANDLE Handle() { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x5150)); }

    int GetDeviceCaps(HDC, int nIndex) override
    {
        auto it = caps.find(nIndex);
        return it == caps.end() ? 0 : it->second;
    }

    BOOL OpenPrinter(LPSTR name, HANDLE* ph, PRINTER_DEFAULTSA*) override
    {
        calls.push_back(std::string("OpenPrinter ") + (name ? name : ""));
        if (!hasPrinter || !name || std::string(name) != "Test Printer")
            return FALSE;
        ++openPrinters;
        *ph = Handle();
        return TRUE;
    }
    BOOL ClosePrinter(HANDLE h) override
    {
        calls.push_back("ClosePrinter");
        if (h == Handle())
            --openPrinters;
        return TRUE;
    }
    LONG DocumentProperties(HWND, HANDLE h, LPSTR, DEVMODEA* out, DEVMODEA*, DWORD mode) override
    {
        calls.push_back("DocumentProperties");
        if (h != Handle())
            return -1;
        if (mode == 0)
            return LONG(sizeof(DEVMODEA));
        std::memset(out, 0, sizeof(DEVMODEA));
        std::strcpy(reinterpret_cast<char*>(out->dmDeviceName), "Test Printer");
        out->dmSize = sizeof(DEVMODEA);
        out->dmFields = DM_COPIES;
        out->dmCopies = 1;
        out->dmOrientation = DMORIENT_PORTRAIT;
        return IDOK;
    }
    BOOL GetPrinter(HANDLE h, DWORD level, LPBYTE p, DWORD cb, LPDWORD needed) override
    {
        calls.push_back("GetPrinter");
        const DWORD size = DWORD(sizeof(PRINTER_INFO_2A) + port.size() + 1);
        *needed = size;
        if (h != Handle() || level != 2 || !p || cb < size) {
            ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        std::memset(p, 0, size);
        auto* info = reinterpret_cast<PRINTER_INFO_2A*>(p);
        char* text = reinterpret_cast<char*>(p + sizeof(PRINTER_INFO_2A));
        std::memcpy(text, port.c_str(), port.size() + 1);
        info->pPortName = text;
        return TRUE;
    }
    int DeviceCapabilities(LPCSTR device, LPCSTR, WORD what, LPSTR out, const DEVMODEA*) override
    {
        calls.push_back("DeviceCapabilities " + std::to_string(what));
        if (!device || capsDevice != device)
            return -1;
        if (what == DC_PAPERNAMES) {
            if (out)
                for (size_t i = 0; i < paperNames.size(); i++)
                    std::strncpy(out + i * 64, paperNames[i].c_str(), 64);
            return int(paperNames.size());
        }
        if (what == DC_PAPERS) {
            if (out)
                std::memcpy(out, paperNumbers.data(), paperNumbers.size() * sizeof(WORD));
            return int(paperNumbers.size());
        }
        return -1;
    }
    BOOL EnumForms(HANDLE h, DWORD level, LPBYTE p, DWORD cb, LPDWORD needed, LPDWORD returned) override
    {
        calls.push_back("EnumForms");
        DWORD size = DWORD(forms.size() * sizeof(FORM_INFO_1A));
        for (const Form& f : forms)
            size += DWORD(f.name.size() + 1);
        *needed = size;
        *returned = 0;
        if (h != Handle() || level != 1 || enumError) {
            ::SetLastError(enumError ? enumError : ERROR_INVALID_HANDLE);
            return FALSE;
        }
        if (!p || cb < size) {
            ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        auto* info = reinterpret_cast<FORM_INFO_1A*>(p);
        char* text = reinterpret_cast<char*>(p + forms.size() * sizeof(FORM_INFO_1A));
        for (size_t i = 0; i < forms.size(); i++) {
            std::memcpy(text, forms[i].name.c_str(), forms[i].name.size() + 1);
            info[i].Flags = FORM_USER;
            info[i].pName = text;
            info[i].Size = forms[i].size;
            info[i].ImageableArea = forms[i].area;
            text += forms[i].name.size() + 1;
        }
        *returned = DWORD(forms.size());
        return TRUE;
    }
    BOOL AddForm(HANDLE h, DWORD level, LPBYTE p) override
    {
        const auto* f = reinterpret_cast<const FORM_INFO_1A*>(p);
        calls.push_back(std::string("AddForm ") + f->pName);
        if (h != Handle() || level != 1 || Find(f->pName) >= 0)
            return FALSE;
        forms.push_back({f->pName, f->Size, f->ImageableArea});
        return TRUE;
    }
    BOOL SetForm(HANDLE h, LPSTR name, DWORD level, LPBYTE p) override
    {
        calls.push_back(std::string("SetForm ") + name);
        const int i = Find(name);
        if (h != Handle() || level != 1 || i < 0)
            return FALSE;
        const auto* f = reinterpret_cast<const FORM_INFO_1A*>(p);
        forms[size_t(i)].size = f->Size;
        forms[size_t(i)].area = f->ImageableArea;
        return TRUE;
    }
    BOOL DeleteForm(HANDLE h, LPSTR name) override
    {
        calls.push_back(std::string("DeleteForm ") + name);
        const int i = Find(name);
        if (h != Handle() || i < 0)
            return FALSE;
        forms.erase(forms.begin() + i);
        return TRUE;
    }
    BOOL SetDefaultPrinter(LPCSTR name) override
    {
        calls.push_back(std::string("SetDefaultPrinter ") + (name ? name : ""));
        if (!name || std::string(name) != "Test Printer")
            return FALSE;
        defaultPrinter = name;
        return TRUE;
    }

    // Calls whose name starts with the text.
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    int Find(const std::string& name) const
    {
        for (size_t i = 0; i < forms.size(); i++)
            if (forms[i].name == name)
                return int(i);
        return -1;
    }
};
