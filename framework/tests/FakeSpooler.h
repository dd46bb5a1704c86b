#pragma once
// A printer for tests: one device, "Test Printer", whose context is a
// memory context over a white 32-bit bitmap. The spooler logs every call
// and keeps a copy of each page's pixels when the page ends; failures can
// be asked for per call.

#include "framework/PrintSpooler.h"

#include <cderr.h>

#include <cstring>
#include <string>
#include <vector>

class FakeSpooler : public mvx::PrintSpooler
{
public:
    static constexpr int kWidth = 320, kHeight = 240;

    std::vector<std::string> calls;
    std::vector<std::vector<DWORD>> pages;   // kWidth * kHeight pixels each, top-down
    bool hasPrinter = true;
    bool cancelDialog = false;
    int startDocResult = 1;
    int failEndPage = 0;                     // the 1-based page whose EndPage fails
    // Applied to a shown print dialog as the user's choice.
    DWORD dialogFlags = 0;
    WORD fromPage = 0, toPage = 0;

    FakeSpooler() : m_old(mvx::SetSpooler(this)) {}
    ~FakeSpooler() override
    {
        mvx::SetSpooler(m_old);
        for (HDC dc : m_dcs)
            ::DeleteDC(dc);
        for (HBITMAP bm : m_bitmaps)
            ::DeleteObject(bm);
    }

    int LiveContexts() const { return static_cast<int>(m_dcs.size()); }
    // The page's pixel as COLORREF.
    COLORREF Pixel(size_t page, int x, int y) const
    {
        DWORD p = pages.at(page).at(static_cast<size_t>(y) * kWidth + x);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode) override
    {
        calls.push_back(std::string("CreateDC ") + (device ? device : "") + (mode ? " with mode" : ""));
        if (!hasPrinter || !device || std::strcmp(device, "Test Printer") != 0)
            return nullptr;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = kWidth;
        bi.bmiHeader.biHeight = -kHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bm = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = ::CreateCompatibleDC(nullptr);
        ::SelectObject(dc, bm);
        m_dcs.push_back(dc);
        m_bitmaps.push_back(bm);
        m_bits.push_back(static_cast<DWORD*>(bits));
        Clear(m_dcs.size() - 1);
        return dc;
    }
    BOOL DeleteDC(HDC dc) override
    {
        for (size_t i = 0; i < m_dcs.size(); ++i)
            if (m_dcs[i] == dc) {
                calls.push_back("DeleteDC");
                ::DeleteDC(dc);
                ::DeleteObject(m_bitmaps[i]);
                m_dcs.erase(m_dcs.begin() + static_cast<std::ptrdiff_t>(i));
                m_bitmaps.erase(m_bitmaps.begin() + static_cast<std::ptrdiff_t>(i));
                m_bits.erase(m_bits.begin() + static_cast<std::ptrdiff_t>(i));
                return TRUE;
            }
        return ::DeleteDC(dc);
    }
    int StartDoc(HDC, const DOCINFOA* di) override
    {
        calls.push_back(std::string("StartDoc ") + (di && di->lpszDocName ? di->lpszDocName : ""));
        return startDocResult;
    }
    int StartPage(HDC dc) override
    {
        calls.push_back("StartPage");
        Clear(Index(dc));
        return 1;
    }
    int EndPage(HDC dc) override
    {
        calls.push_back("EndPage");
        ::GdiFlush();
        size_t i = Index(dc);
        if (i < m_bits.size())
            pages.emplace_back(m_bits[i], m_bits[i] + kWidth * kHeight);
        return static_cast<int>(pages.size()) == failEndPage ? -1 : 1;
    }
    int EndDoc(HDC) override { calls.push_back("EndDoc"); return 1; }
    int AbortDoc(HDC) override { calls.push_back("AbortDoc"); return 1; }
    int SetAbortProc(HDC, ABORTPROC) override { calls.push_back("SetAbortProc"); return 1; }

    BOOL PrintDlg(PRINTDLGA* pd) override
    {
        m_error = 0;
        if (!(pd->Flags & PD_RETURNDEFAULT)) {
            calls.push_back(pd->Flags & PD_PRINTSETUP ? "PrintSetupDlg" : "PrintDlg");
            if (cancelDialog)
                return FALSE;
        }
        if (!hasPrinter) {
            m_error = PDERR_NODEFAULTPRN;
            return FALSE;
        }
        if (!pd->hDevNames) {
            pd->hDevNames = MakeDevNames();
            pd->hDevMode = MakeDevMode();
        }
        if (!(pd->Flags & PD_RETURNDEFAULT)) {
            pd->Flags |= dialogFlags;
            if (fromPage)
                pd->nFromPage = fromPage;
            if (toPage)
                pd->nToPage = toPage;
        }
        if (pd->Flags & PD_RETURNDC)
            pd->hDC = CreateDC("winspool", "Test Printer", "FILE:", nullptr);
        return TRUE;
    }
    BOOL PageSetupDlg(PAGESETUPDLGA* psd) override
    {
        calls.push_back("PageSetupDlg");
        m_error = 0;
        if (cancelDialog)
            return FALSE;
        if (!hasPrinter) {
            m_error = PDERR_NODEFAULTPRN;
            return FALSE;
        }
        if (!psd->hDevNames) {
            psd->hDevNames = MakeDevNames();
            psd->hDevMode = MakeDevMode();
        }
        psd->ptPaperSize = {8500, 11000};
        return TRUE;
    }
    DWORD CommDlgExtendedError() override { return m_error; }

    static HGLOBAL MakeDevNames()
    {
        const char driver[] = "winspool", device[] = "Test Printer", port[] = "FILE:";
        size_t size = sizeof(DEVNAMES) + sizeof driver + sizeof device + sizeof port;
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        auto* dn = static_cast<DEVNAMES*>(::GlobalLock(h));
        char* base = reinterpret_cast<char*>(dn);
        dn->wDriverOffset = sizeof(DEVNAMES);
        dn->wDeviceOffset = static_cast<WORD>(dn->wDriverOffset + sizeof driver);
        dn->wOutputOffset = static_cast<WORD>(dn->wDeviceOffset + sizeof device);
        dn->wDefault = DN_DEFAULTPRN;
        std::memcpy(base + dn->wDriverOffset, driver, sizeof driver);
        std::memcpy(base + dn->wDeviceOffset, device, sizeof device);
        std::memcpy(base + dn->wOutputOffset, port, sizeof port);
        ::GlobalUnlock(h);
        return h;
    }
    static HGLOBAL MakeDevMode()
    {
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
        auto* dm = static_cast<DEVMODEA*>(::GlobalLock(h));
        std::strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "Test Printer");
        dm->dmSize = sizeof(DEVMODEA);
        dm->dmFields = DM_ORIENTATION | DM_COPIES;
        dm->dmOrientation = DMORIENT_PORTRAIT;
        dm->dmCopies = 2;
        ::GlobalUnlock(h);
        return h;
    }

private:
    size_t Index(HDC dc) const
    {
        for (size_t i = 0; i < m_dcs.size(); ++i)
            if (m_dcs[i] == dc)
                return i;
        return m_dcs.size();
    }
    void Clear(size_t i)
    {
        if (i < m_bits.size())
            std::memset(m_bits[i], 0xFF, sizeof(DWORD) * kWidth * kHeight);
    }

    mvx::PrintSpooler* m_old;
    std::vector<HDC> m_dcs;
    std::vector<HBITMAP> m_bitmaps;
    std::vector<DWORD*> m_bits;
    DWORD m_error = 0;
};
