#pragma once
// A PostScript printer of the module's own, for systems that have no
// PostScript driver to print to a file with. Its one device draws each page
// on a white 96 dpi US Letter bitmap and writes the page, as an RGB image
// scaled to the paper, to the file the document names (DOCINFO's
// lpszOutput); a document without an output file cannot start. Every other
// device and call goes to the spooler installed before it.
//
//   mvx::PostScriptSpooler ps;   // installs itself, restores on destruction
//   ... print to a file on "PostScript File" ...

#include "framework/PrintSpooler.h"

#include <cstdio>
#include <vector>

namespace mvx {

class MVX_API PostScriptSpooler : public PrintSpooler
{
public:
    static constexpr int kDpi = 96;
    static constexpr int kWidth = 816, kHeight = 1056;   // 8.5 x 11 inches

    PostScriptSpooler();
    ~PostScriptSpooler() override;

    // The device's name in DEVNAMES and DEVMODE.
    static LPCSTR DeviceName() { return "PostScript File"; }

    HDC CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const DEVMODEA* pDevMode) override;
    BOOL DeleteDC(HDC hDC) override;
    int StartDoc(HDC hDC, const DOCINFOA* pDocInfo) override;
    int StartPage(HDC hDC) override;
    int EndPage(HDC hDC) override;
    int EndDoc(HDC hDC) override;
    int AbortDoc(HDC hDC) override;
    int SetAbortProc(HDC hDC, ABORTPROC lpfnAbort) override;
    int GetDeviceCaps(HDC hDC, int nIndex) override;
    // The device is the default printer: the dialog's choice is kept as
    // the caller set it, with this device's names and mode filled in.
    BOOL PrintDlg(PRINTDLGA* pPD) override;
    DWORD CommDlgExtendedError() override { return 0; }

    // The device's contexts not yet deleted.
    int GetContextCount() const { return static_cast<int>(m_contexts.size()); }

    // Fresh DEVNAMES and DEVMODE handles for the device (the caller frees).
    static HGLOBAL MakeDevNames();
    static HGLOBAL MakeDevMode();

private:
    struct Context
    {
        HDC hDC = nullptr;
        HBITMAP hBitmap = nullptr;
        HGDIOBJ hOldBitmap = nullptr;
        DWORD* pBits = nullptr;
        FILE* pFile = nullptr;
        int nPages = 0;
        bool bInPage = false;
    };
    Context* Find(HDC hDC);
    void ClearPage(Context& c);
    bool WritePage(Context& c);
    void CloseFile(Context& c, bool bTrailer);

    PrintSpooler* m_pOld;
    std::vector<Context> m_contexts;

    PostScriptSpooler(const PostScriptSpooler&) = delete;
    PostScriptSpooler& operator=(const PostScriptSpooler&) = delete;
};

} // namespace mvx
