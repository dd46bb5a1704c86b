#include "framework/PostScriptSpooler.h"

#include <cstring>
#include <string>

namespace mvx {

PostScriptSpooler::PostScriptSpooler() : m_pOld(SetSpooler(this)) {}

PostScriptSpooler::~PostScriptSpooler()
{
    SetSpooler(m_pOld);
    for (Context& c : m_contexts) {
        CloseFile(c, false);
        ::SelectObject(c.hDC, c.hOldBitmap);
        ::DeleteDC(c.hDC);
        ::DeleteObject(c.hBitmap);
    }
}

PostScriptSpooler::Context* PostScriptSpooler::Find(HDC hDC)
{
    for (Context& c : m_contexts)
        if (c.hDC == hDC)
            return &c;
    return nullptr;
}

HDC PostScriptSpooler::CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const DEVMODEA* pDevMode)
{
    if (!lpszDevice || std::strcmp(lpszDevice, DeviceName()) != 0)
        return m_pOld->CreateDC(lpszDriver, lpszDevice, lpszOutput, pDevMode);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!hBitmap)
        return nullptr;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    if (!hDC) {
        ::DeleteObject(hBitmap);
        return nullptr;
    }
    Context c;
    c.hDC = hDC;
    c.hBitmap = hBitmap;
    c.hOldBitmap = ::SelectObject(hDC, hBitmap);
    c.pBits = static_cast<DWORD*>(pBits);
    ClearPage(c);
    m_contexts.push_back(c);
    return hDC;
}

BOOL PostScriptSpooler::DeleteDC(HDC hDC)
{
    for (size_t i = 0; i < m_contexts.size(); ++i) {
        Context& c = m_contexts[i];
        if (c.hDC != hDC)
            continue;
        CloseFile(c, false);
        ::SelectObject(c.hDC, c.hOldBitmap);
        ::DeleteDC(c.hDC);
        ::DeleteObject(c.hBitmap);
        m_contexts.erase(m_contexts.begin() + static_cast<std::ptrdiff_t>(i));
        return TRUE;
    }
    return m_pOld->DeleteDC(hDC);
}

void PostScriptSpooler::ClearPage(Context& c)
{
    std::memset(c.pBits, 0xFF, sizeof(DWORD) * kWidth * kHeight);
}

int PostScriptSpooler::StartDoc(HDC hDC, const DOCINFOA* pDocInfo)
{
    Context* c = Find(hDC);
    if (!c)
        return m_pOld->StartDoc(hDC, pDocInfo);
    if (c->pFile || !pDocInfo || !pDocInfo->lpszOutput || !*pDocInfo->lpszOutput)
        return SP_ERROR;
    c->pFile = std::fopen(pDocInfo->lpszOutput, "wb");
    if (!c->pFile)
        return SP_ERROR;
    // The title as one DSC comment line.
    std::string title = pDocInfo->lpszDocName ? pDocInfo->lpszDocName : "";
    for (char& ch : title)
        if (static_cast<unsigned char>(ch) < 32)
            ch = ' ';
    std::fprintf(c->pFile,
                 "%%!PS-Adobe-3.0\n%%%%Creator: Mapvex\n%%%%Title: %s\n%%%%Pages: (atend)\n"
                 "%%%%BoundingBox: 0 0 612 792\n%%%%DocumentMedia: Letter 612 792 0 () ()\n%%%%EndComments\n"
                 "%%%%BeginSetup\n<< /PageSize [612 792] >> setpagedevice\n%%%%EndSetup\n",
                 title.c_str());
    c->nPages = 0;
    c->bInPage = false;
    return 1;
}

int PostScriptSpooler::StartPage(HDC hDC)
{
    Context* c = Find(hDC);
    if (!c)
        return m_pOld->StartPage(hDC);
    if (!c->pFile || c->bInPage)
        return SP_ERROR;
    ClearPage(*c);
    c->bInPage = true;
    return 1;
}

bool PostScriptSpooler::WritePage(Context& c)
{
    ::GdiFlush();
    ++c.nPages;
    std::fprintf(c.pFile,
                 "%%%%Page: %d %d\ngsave\n612 792 scale\n/mvxrow %d string def\n"
                 "%d %d 8 [%d 0 0 -%d 0 %d] {currentfile mvxrow readhexstring pop} false 3 colorimage\n",
                 c.nPages, c.nPages, kWidth * 3, kWidth, kHeight, kWidth, kHeight, kHeight);
    static const char hex[] = "0123456789abcdef";
    std::string line;
    line.reserve(kWidth * 6 + kWidth / 16 + 2);
    for (int y = 0; y < kHeight; ++y) {
        line.clear();
        const DWORD* row = c.pBits + static_cast<size_t>(y) * kWidth;
        for (int x = 0; x < kWidth; ++x) {
            const DWORD p = row[x];
            const unsigned char rgb[3] = {static_cast<unsigned char>((p >> 16) & 0xFF),
                                          static_cast<unsigned char>((p >> 8) & 0xFF),
                                          static_cast<unsigned char>(p & 0xFF)};
            for (unsigned char b : rgb) {
                line += hex[b >> 4];
                line += hex[b & 15];
            }
            if (x % 16 == 15)
                line += '\n';
        }
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), c.pFile) != line.size())
            return false;
    }
    std::fprintf(c.pFile, "grestore\nshowpage\n");
    return std::ferror(c.pFile) == 0;
}

int PostScriptSpooler::EndPage(HDC hDC)
{
    Context* c = Find(hDC);
    if (!c)
        return m_pOld->EndPage(hDC);
    if (!c->pFile || !c->bInPage)
        return SP_ERROR;
    c->bInPage = false;
    return WritePage(*c) ? 1 : SP_ERROR;
}

void PostScriptSpooler::CloseFile(Context& c, bool bTrailer)
{
    if (!c.pFile)
        return;
    if (bTrailer)
        std::fprintf(c.pFile, "%%%%Trailer\n%%%%Pages: %d\n%%%%EOF\n", c.nPages);
    std::fclose(c.pFile);
    c.pFile = nullptr;
    c.bInPage = false;
}

int PostScriptSpooler::EndDoc(HDC hDC)
{
    Context* c = Find(hDC);
    if (!c)
        return m_pOld->EndDoc(hDC);
    if (!c->pFile)
        return SP_ERROR;
    const bool ok = !c->bInPage && std::ferror(c->pFile) == 0;
    CloseFile(*c, true);
    return ok ? 1 : SP_ERROR;
}

int PostScriptSpooler::AbortDoc(HDC hDC)
{
    Context* c = Find(hDC);
    if (!c)
        return m_pOld->AbortDoc(hDC);
    // What was written stays for the caller to remove.
    CloseFile(*c, false);
    return 1;
}

int PostScriptSpooler::SetAbortProc(HDC hDC, ABORTPROC lpfnAbort)
{
    if (!Find(hDC))
        return m_pOld->SetAbortProc(hDC, lpfnAbort);
    return 1;
}

int PostScriptSpooler::GetDeviceCaps(HDC hDC, int nIndex)
{
    if (!Find(hDC))
        return m_pOld->GetDeviceCaps(hDC, nIndex);
    switch (nIndex) {
    case TECHNOLOGY:
        return DT_RASPRINTER;
    case HORZRES:
    case PHYSICALWIDTH:
        return kWidth;
    case VERTRES:
    case PHYSICALHEIGHT:
        return kHeight;
    case HORZSIZE:
        return MulDiv(kWidth, 254, kDpi * 10);
    case VERTSIZE:
        return MulDiv(kHeight, 254, kDpi * 10);
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kDpi;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        return 0;
    default:
        return ::GetDeviceCaps(hDC, nIndex);
    }
}

BOOL PostScriptSpooler::PrintDlg(PRINTDLGA* pPD)
{
    if (!pPD)
        return FALSE;
    if (!pPD->hDevNames) {
        if (pPD->hDevMode)
            ::GlobalFree(pPD->hDevMode);
        pPD->hDevNames = MakeDevNames();
        pPD->hDevMode = MakeDevMode();
    }
    if (pPD->Flags & PD_RETURNDC) {
        const DEVNAMES* dn = static_cast<const DEVNAMES*>(::GlobalLock(pPD->hDevNames));
        const char* base = reinterpret_cast<const char*>(dn);
        pPD->hDC = Spooler().CreateDC(base + dn->wDriverOffset, base + dn->wDeviceOffset, base + dn->wOutputOffset,
                                      nullptr);
        ::GlobalUnlock(pPD->hDevNames);
    }
    return TRUE;
}

HGLOBAL PostScriptSpooler::MakeDevNames()
{
    const char driver[] = "winspool", port[] = "FILE:";
    const std::string device = DeviceName();
    const size_t size = sizeof(DEVNAMES) + sizeof driver + device.size() + 1 + sizeof port;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!h)
        return nullptr;
    auto* dn = static_cast<DEVNAMES*>(::GlobalLock(h));
    char* base = reinterpret_cast<char*>(dn);
    dn->wDriverOffset = sizeof(DEVNAMES);
    dn->wDeviceOffset = static_cast<WORD>(dn->wDriverOffset + sizeof driver);
    dn->wOutputOffset = static_cast<WORD>(dn->wDeviceOffset + device.size() + 1);
    dn->wDefault = DN_DEFAULTPRN;
    std::memcpy(base + dn->wDriverOffset, driver, sizeof driver);
    std::memcpy(base + dn->wDeviceOffset, device.c_str(), device.size() + 1);
    std::memcpy(base + dn->wOutputOffset, port, sizeof port);
    ::GlobalUnlock(h);
    return h;
}

HGLOBAL PostScriptSpooler::MakeDevMode()
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    if (!h)
        return nullptr;
    auto* dm = static_cast<DEVMODEA*>(::GlobalLock(h));
    lstrcpynA(reinterpret_cast<char*>(dm->dmDeviceName), DeviceName(), CCHDEVICENAME);
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    dm->dmOrientation = DMORIENT_PORTRAIT;
    dm->dmPaperSize = DMPAPER_LETTER;
    dm->dmCopies = 1;
    ::GlobalUnlock(h);
    return h;
}

} // namespace mvx
