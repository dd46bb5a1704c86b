// Bounded string copies, name comparison, fitted texts, unique names, window
// classes, printer device modes and window pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/CDC.h"
#include "framework/CString.h"
#include "framework/CWnd.h"

#include <winspool.h>
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

namespace {

typedef CFODrawHelper H;

// A buffer with guard bytes on both sides of the part a routine may use.
struct Guarded {
    explicit Guarded(size_t n, const char* init = "") : size(n)
    {
        memset(raw, '#', sizeof raw);
        memcpy(raw + 8, init, strlen(init) + 1);
    }
    char* buf() { return raw + 8; }
    bool GuardsIntact() const
    {
        for (size_t i = 0; i < 8; ++i)
            if (raw[i] != '#' || raw[8 + size + i] != '#')
                return false;
        return true;
    }
    char raw[8 + 64 + 8];
    size_t size;
};

const char* kLong = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"; // 46 bytes

// A folder of its own for the unique-name tests, emptied before use.
CString ScratchFolder()
{
    CreateDirectoryA("artifacts", nullptr);
    CreateDirectoryA("artifacts\\textfiles_unique", nullptr);
    const char* entries[] = {"Page1", "Page2", "Page3", "doc1.txt", "doc2.txt", "doc3.txt"};
    for (const char* e : entries) {
        const std::string p = std::string("artifacts\\textfiles_unique\\") + e;
        RemoveDirectoryA(p.c_str());
        DeleteFileA(p.c_str());
    }
    return "artifacts\\textfiles_unique\\";
}

} // namespace

TEST(TextFiles, BoundedCopies)
{
    Guarded a(32);
    H::tcscpy(a.buf(), 32, kLong);
    EXPECT_EQ(strlen(a.buf()), 31u);
    EXPECT_EQ(std::string(a.buf()), std::string(kLong, 31));
    EXPECT_TRUE(a.GuardsIntact());
    H::tcscpy(a.buf(), 32, "short");
    EXPECT_STREQ(a.buf(), "short");

    Guarded b(16, "0123456789");
    H::tcscat(b.buf(), 16, "abcdefgh");
    EXPECT_STREQ(b.buf(), "0123456789abcde");
    EXPECT_TRUE(b.GuardsIntact());
    Guarded full(8, "1234567"); // already full: stays as it is
    H::tcscat(full.buf(), 8, "x");
    EXPECT_STREQ(full.buf(), "1234567");
    EXPECT_TRUE(full.GuardsIntact());

    Guarded c(16);
    H::strncpy(c.buf(), 16, "abc", 10);
    EXPECT_STREQ(c.buf(), "abc");
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(c.buf()[i], 0) << i; // padded to count
    EXPECT_EQ(c.buf()[10], '#');
    H::strncpy(c.buf(), 16, kLong, 5);
    EXPECT_EQ(std::string(c.buf(), 5), "abcde");
    H::strncpy(c.buf(), 16, kLong, 40);
    EXPECT_EQ(strlen(c.buf()), 15u);
    EXPECT_TRUE(c.GuardsIntact());

    Guarded d(12, "ab");
    H::tcsncat(d.buf(), 12, "cdefgh", 3);
    EXPECT_STREQ(d.buf(), "abcde");
    H::tcsncat(d.buf(), 12, kLong, 100);
    EXPECT_STREQ(d.buf(), "abcdeabcdef");
    EXPECT_TRUE(d.GuardsIntact());

    // Null or empty destinations are left alone.
    H::tcscpy(nullptr, 10, "x");
    Guarded e(4, "zz");
    H::tcscpy(e.buf(), 0, "abc");
    EXPECT_STREQ(e.buf(), "zz");

    int decimal = 0, sign = 0;
    EXPECT_STREQ(H::fcvt(-3.14159, 2, &decimal, &sign), "314");
    EXPECT_EQ(decimal, 1);
    EXPECT_NE(sign, 0);
}

TEST(TextFiles, NameComparisonAndMiddleCuts)
{
    struct Eq {
        const char *a, *b;
        int equal;
    };
    const Eq eqs[] = {{" Shape", "shape ", 1}, {"\tPort A\n", "port a", 1}, {"Port A", "PortA", 0},
                      {"", "   ", 1},           {"abc", "abd", 0}};
    for (const Eq& e : eqs)
        EXPECT_EQ(H::IsTwoStringEq(e.a, e.b), e.equal) << "'" << e.a << "' '" << e.b << "'";

    struct Cut {
        const char* text;
        int length;
        const char* result;
    };
    const Cut cuts[] = {{"abcdefghij", 6, "a...ij"}, {"abcdefghij", 10, "abcdefghij"}, {"abcdefghij", 20, "abcdefghij"},
                        {"abcdefghij", 7, "ab...hij"}, {"abcdefghij", 8, "ab...hij"},     {"abcdefghij", 1, "..."}};
    for (const Cut& c : cuts)
        EXPECT_STREQ((LPCTSTR)H::GetTextWithLength(c.text, c.length), c.result) << c.length;
}

TEST(TextFiles, TextCutToAWidth)
{
    DibCanvas canvas(64, 64);
    CDC* dc = canvas.dc();
    const HGDIOBJ old = SelectObject(dc->m_hDC, GetStockObject(SYSTEM_FIXED_FONT));
    SIZE one;
    GetTextExtentPoint32A(dc->m_hDC, "a", 1, &one);
    const int cw = one.cx; // fixed pitch: every character this wide

    EXPECT_STREQ((LPCTSTR)H::MakeTextWithEllipsis(dc, "", 5), "");
    EXPECT_STREQ((LPCTSTR)H::MakeTextWithEllipsis(dc, "abcd", 4 * cw), "abcd"); // fits: no suffix
    EXPECT_STREQ((LPCTSTR)H::MakeTextWithEllipsis(dc, "abcd", cw - 1), "a ");  // first character too wide
    // Six characters fit, the seventh not: the first shortening drops two.
    EXPECT_STREQ((LPCTSTR)H::MakeTextWithEllipsis(dc, "abcdefghij", 6 * cw), "abcde ");
    EXPECT_STREQ((LPCTSTR)H::MakeTextWithEllipsis(dc, "abcdefghij", 6 * cw + cw / 2), "abcde ");
    SelectObject(dc->m_hDC, old);
}

TEST(TextFiles, AutoSizedFonts)
{
    DibCanvas canvas(32, 32);
    CDC* dc = canvas.dc();
    // A scalable face, so that every height exists.
    const HFONT tahoma = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    const HGDIOBJ oldFont = SelectObject(dc->m_hDC, tahoma);
    struct Case {
        CRect rect;
        const char* text;
    };
    const Case cases[] = {
        {CRect(0, 0, 400, 30), "Gauge"},    // wide and low: the height limits
        {CRect(0, 0, 60, 300), "Temperature"}, // narrow and tall: the width limits
        {CRect(0, 0, 200, 1), "x"},          // lower than 2 units
        {CRect(0, 0, 100, 40), ""},          // nothing to fit
    };
    for (const Case& c : cases) {
        HFONT font = H::GenAutoSizeFont(dc, c.rect, c.text);
        ASSERT_TRUE(font) << c.text;
        LOGFONTA lf;
        GetObjectA(font, sizeof lf, &lf);
        EXPECT_GE(lf.lfHeight, 1);
        EXPECT_LE(lf.lfHeight, c.rect.Height() < 2 ? 2 : c.rect.Height()) << c.text;
        EXPECT_EQ(lf.lfWeight, 600);
        if (c.rect.Height() == 300) {
            const HGDIOBJ old = SelectObject(dc->m_hDC, font);
            SIZE sz;
            GetTextExtentPoint32A(dc->m_hDC, c.text, int(strlen(c.text)), &sz);
            SelectObject(dc->m_hDC, old);
            EXPECT_LE(sz.cx, c.rect.Width());
            EXPECT_GT(sz.cx, c.rect.Width() * 2 / 3);
        }
        if (*c.text == 0 || c.rect.Height() == 30) {
            EXPECT_EQ(lf.lfHeight, c.rect.Height());
        }
        DeleteObject(font);
    }
    EXPECT_EQ(H::GenAutoSizeFont(nullptr, CRect(0, 0, 10, 10), "a"), nullptr);
    // The DC comes back with its own font.
    EXPECT_EQ(GetCurrentObject(dc->m_hDC, OBJ_FONT), HGDIOBJ(tahoma));
    SelectObject(dc->m_hDC, oldFont);
    DeleteObject(tahoma);
}

TEST(TextFiles, UniqueNames)
{
    const CString folder = ScratchFolder();
    EXPECT_STREQ((LPCTSTR)H::GetUniqueFolderName(folder, "Page"), "Page1");
    ASSERT_TRUE(CreateDirectoryA(folder + "Page1", nullptr));
    EXPECT_STREQ((LPCTSTR)H::GetUniqueFolderName(folder, "Page"), "Page2");
    // A file of that name takes the folder name too.
    HANDLE f = CreateFileA(folder + "Page2", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    CloseHandle(f);
    EXPECT_STREQ((LPCTSTR)H::GetUniqueFolderName(folder, "Page"), "Page3");

    EXPECT_STREQ((LPCTSTR)H::GetUniqueFileName(folder, "doc", ".txt"), "doc1");
    f = CreateFileA(folder + "doc1.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    CloseHandle(f);
    ASSERT_TRUE(CreateDirectoryA(folder + "doc2.txt", nullptr));
    EXPECT_STREQ((LPCTSTR)H::GetUniqueFileName(folder, "doc", ".txt"), "doc3");
    EXPECT_STREQ((LPCTSTR)H::GetUniqueFileName(folder, "doc", ".bin"), "doc1");
}

TEST(TextFiles, WindowClassesAndPictures)
{
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    ASSERT_TRUE(H::RegWndClass(nullptr, "MvxTextFilesTestClass", CS_HREDRAW, nullptr, red));
    // Registering the same class again counts as done.
    EXPECT_TRUE(H::RegWndClass(nullptr, "MvxTextFilesTestClass", CS_HREDRAW, nullptr, red));
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), "MvxTextFilesTestClass", &wc));
    EXPECT_EQ(wc.hbrBackground, red);
    EXPECT_EQ(wc.style, UINT(CS_HREDRAW));
    EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));

    const HWND hwnd = CreateWindowExA(0, "MvxTextFilesTestClass", "", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                                      AfxGetInstanceHandle(), nullptr);
    ASSERT_TRUE(hwnd);
    CWnd wnd;
    wnd.Attach(hwnd);
    HENHMETAFILE meta = H::CreateMetaFileWithControl(&wnd, CSize(40, 30));
    ASSERT_TRUE(meta);
    ENHMETAHEADER header;
    ASSERT_TRUE(GetEnhMetaFileHeader(meta, sizeof header, &header));
    EXPECT_EQ(header.rclFrame.left, 0);
    EXPECT_GT(header.rclFrame.right, 0);
    // Played back, the picture shows the window's background.
    DibCanvas canvas(40, 30, RGB(255, 255, 255));
    RECT all = {0, 0, 40, 30};
    PlayEnhMetaFile(canvas.dc()->m_hDC, meta, &all);
    EXPECT_EQ(canvas.At(20, 15), RGB(255, 0, 0));
    DeleteEnhMetaFile(meta);
    EXPECT_EQ(H::CreateMetaFileWithControl(nullptr, CSize(40, 30)), nullptr);
    EXPECT_EQ(H::CreateMetaFileWithControl(&wnd, CSize(0, 30)), nullptr);
    wnd.Detach();
    DestroyWindow(hwnd);
    UnregisterClassA("MvxTextFilesTestClass", AfxGetInstanceHandle());
    DeleteObject(red);
}

TEST(TextFiles, PrinterDeviceModes)
{
    EXPECT_EQ(H::FixDevMode(nullptr), 0);
    // A mode naming a printer that is not there.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    DEVMODEA* dm = static_cast<DEVMODEA*>(GlobalLock(h));
    strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "No Such Printer Here");
    dm->dmSize = sizeof(DEVMODEA);
    GlobalUnlock(h);
    EXPECT_EQ(H::FixDevMode(h), 0);
    // A mode claiming more driver data than its block holds is refused
    // before any driver sees it.
    dm = static_cast<DEVMODEA*>(GlobalLock(h));
    dm->dmDriverExtra = 4096;
    GlobalUnlock(h);
    EXPECT_EQ(H::FixDevMode(h), 0);
    GlobalFree(h);
    // A block too small for a mode.
    h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    EXPECT_EQ(H::FixDevMode(h), 0);
    GlobalFree(h);
}
