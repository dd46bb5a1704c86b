// Bounded string copies, the library's name comparison, texts fitted to a
// space, unique names for saving, plain window classes, printer device modes
// and pictures of windows.
#include "render/CFODrawHelper.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mbstring.h>

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CString.h"
#include "framework/CWnd.h"
#include "framework/PrintSpooler.h"

#include <winspool.h>

namespace {

// The number of bytes of text (at most limit) that can be taken without
// cutting a double-byte character in two.
size_t WholeChars(const char* text, size_t limit)
{
    size_t i = 0;
    while (i < limit && text[i]) {
        const size_t step = IsDBCSLeadByte(BYTE(text[i])) && text[i + 1] ? 2 : 1;
        if (i + step > limit)
            break;
        i += step;
    }
    return i;
}

// Appends at most count bytes of source at dest[at], within size.
void AppendAt(char* dest, size_t size, size_t at, const char* source, size_t count)
{
    if (at >= size) {
        dest[size - 1] = 0;
        return;
    }
    const size_t room = size - 1 - at;
    const size_t n = WholeChars(source, count < room ? count : room);
    memmove(dest + at, source, n);
    dest[at + n] = 0;
}

size_t BoundedLength(const char* text, size_t size)
{
    const void* end = memchr(text, 0, size);
    return end ? size_t(static_cast<const char*>(end) - text) : size;
}

HFONT MakeFont(int height, const char* face)
{
    LOGFONTA lf = {};
    lf.lfHeight = height;
    lf.lfWeight = 600;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

int TextWidth(HDC dc, HFONT font, const CString& text)
{
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE sz = {0, 0};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &sz);
    SelectObject(dc, old);
    return sz.cx;
}

int CalcWidth(CDC* dc, const CString& text)
{
    CRect rc(0, 0, 0, 0);
    dc->DrawText(text, &rc, DT_CALCRECT | DT_SINGLELINE);
    return rc.Width();
}

} // namespace

void CFODrawHelper::tcscpy(char* dest, size_t size, const char* source)
{
    if (dest == nullptr || size == 0)
        return;
    AppendAt(dest, size, 0, source ? source : "", size_t(-1));
}

void CFODrawHelper::tcscat(char* dest, size_t size, const char* source)
{
    if (dest == nullptr || size == 0)
        return;
    AppendAt(dest, size, BoundedLength(dest, size), source ? source : "", size_t(-1));
}

void CFODrawHelper::strncpy(char* dest, size_t size, const char* source, size_t count)
{
    if (dest == nullptr || size == 0)
        return;
    AppendAt(dest, size, 0, source ? source : "", count);
    // Zero padding up to count, as the C library pads.
    const size_t used = std::strlen(dest);
    const size_t pad = count < size ? count : size;
    if (pad > used)
        memset(dest + used, 0, pad - used);
}

void CFODrawHelper::tcsncat(char* dest, size_t size, const char* source, size_t count)
{
    if (dest == nullptr || size == 0)
        return;
    AppendAt(dest, size, BoundedLength(dest, size), source ? source : "", count);
}

char* CFODrawHelper::fcvt(double value, int digits, int* decimal, int* sign)
{
    return ::_fcvt(value, digits, decimal, sign);
}

int CFODrawHelper::IsTwoStringEq(const CString& a, const CString& b)
{
    CString x = a, y = b;
    x.MakeLower();
    y.MakeLower();
    x.TrimLeft();
    x.TrimRight();
    y.TrimLeft();
    y.TrimRight();
    return _mbscmp(reinterpret_cast<const unsigned char*>((LPCTSTR)x),
                   reinterpret_cast<const unsigned char*>((LPCTSTR)y)) == 0;
}

HFONT CFODrawHelper::GenAutoSizeFont(CDC* dc, const CRect& rect, const CString& text)
{
    if (dc == nullptr)
        return nullptr;
    const HDC hdc = dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC;
    const int W = rect.right - rect.left, H = rect.bottom - rect.top;
    const int saved = SaveDC(hdc);
    char face[61] = {};
    GetTextFaceA(hdc, 60, face);

    // No text to fit: only the rectangle's height bounds the font.
    if (text.IsEmpty()) {
        RestoreDC(hdc, saved);
        return MakeFont(H < 2 ? 2 : H, face);
    }
    // A first guess from the width per character, corrected by the shape of
    // the text in that font.
    int h0 = W / text.GetLength();
    if (h0 < 1)
        h0 = 1;
    HFONT probe = MakeFont(h0 + h0 / 2, face);
    SelectObject(hdc, probe);
    SIZE sz = {0, 0};
    GetTextExtentPoint32A(hdc, text, text.GetLength(), &sz);
    RestoreDC(hdc, saved);
    DeleteObject(probe);
    if (sz.cx <= 0)
        return MakeFont(H < 2 ? 2 : H, face);
    int h = int(double(sz.cy) / sz.cx * W);

    HFONT font = MakeFont(h, face);
    int w = TextWidth(hdc, font, text);
    const bool exact = W == w;
    int best = h;
    if (!exact) {
        DeleteObject(font);
        font = nullptr;
        if (W > w) {
            while (W > w && h < 500) {
                HFONT f = MakeFont(++h, face);
                w = TextWidth(hdc, f, text);
                DeleteObject(f);
            }
        } else {
            while (W < w && h >= 2) {
                HFONT f = MakeFont(--h, face);
                w = TextWidth(hdc, f, text);
                DeleteObject(f);
            }
        }
        best = h - 1;
    }
    if (best < 1)
        best = 1;
    if (best > H)
        best = H < 2 ? 2 : H;
    if (font == nullptr || best != h) {
        if (font)
            DeleteObject(font);
        font = MakeFont(best, face);
    }
    return font;
}

CString CFODrawHelper::MakeTextWithEllipsis(CDC* dc, CString text, int width)
{
    if (text.IsEmpty() || dc == nullptr)
        return text;
    const char* s = text;
    const int len = text.GetLength();
    // Byte offsets of the character boundaries, so a double-byte character
    // is never split.
    CString result;
    int k = 0, pos = 0;
    CArray<int, int> ends;
    while (pos < len) {
        pos += IsDBCSLeadByte(BYTE(s[pos])) && pos + 1 < len ? 2 : 1;
        ends.Add(pos);
        result = text.Left(pos);
        if (CalcWidth(dc, result) > width)
            break;
        ++k;
    }
    if (k == int(ends.GetSize()))
        return text;
    const CString suffix = " ";
    const int suffixWidth = CalcWidth(dc, suffix);
    while (k >= 2 && CalcWidth(dc, result) + suffixWidth > width) {
        --k;
        result = text.Left(ends[k - 1]);
    }
    return result + suffix;
}

CString CFODrawHelper::GetTextWithLength(const CString& text, int length)
{
    const int len = text.GetLength();
    int d = length - len;
    if (d >= 0)
        return text;
    if (d % 2 != 0)
        d += 1;
    const int head = (d + len) / 2 - 2;
    const int tail = (len - d) / 2 + 1;
    CString result = head > 0 ? text.Left(head) : CString();
    result += "...";
    if (tail < len)
        result += text.Mid(tail);
    return result;
}

CString CFODrawHelper::GetUniqueFolderName(const CString& folder, const CString& base)
{
    // Any entry of that path, folder or file, makes the name unusable.
    CString name;
    for (unsigned int n = 1;; ++n) {
        name.Format("%s%u", (LPCTSTR)base, n);
        if (GetFileAttributesA(folder + name) == INVALID_FILE_ATTRIBUTES || n == 0xFFFFFFFFu)
            return name;
    }
}

CString CFODrawHelper::GetUniqueFileName(const CString& folder, const CString& base, const CString& extension)
{
    CString name;
    for (unsigned int n = 1;; ++n) {
        name.Format("%s%u", (LPCTSTR)base, n);
        if (!XFileExists(folder + name + extension) || n == 0xFFFFFFFFu)
            return name;
    }
}

int CFODrawHelper::RegWndClass(HINSTANCE instance, LPCTSTR className, UINT style, HICON icon, HBRUSH background)
{
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance ? instance : AfxGetInstanceHandle();
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hIcon = icon;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    return AfxRegisterClass(&wc);
}

int CFODrawHelper::FixDevMode(HGLOBAL devMode)
{
    if (devMode == nullptr)
        return 0;
    DEVMODEA* dm = static_cast<DEVMODEA*>(GlobalLock(devMode));
    if (dm == nullptr)
        return 0;
    // The mode comes from outside: its stated sizes must lie within the
    // block before the driver reads or rewrites it in place.
    const SIZE_T block = GlobalSize(devMode);
    const SIZE_T stated = SIZE_T(dm->dmSize) + dm->dmDriverExtra;
    if (block < offsetof(DEVMODEA, dmFields) || dm->dmSize < offsetof(DEVMODEA, dmFields) || stated > block) {
        GlobalUnlock(devMode);
        return 0;
    }
    char name[CCHDEVICENAME + 1] = {};
    memcpy(name, dm->dmDeviceName, CCHDEVICENAME);
    HANDLE printer = nullptr;
    mvx::PrintSpooler& spooler = mvx::Spooler();
    if (!spooler.OpenPrinter(name, &printer, nullptr)) {
        GlobalUnlock(devMode);
        return 0;
    }
    const LONG needed = spooler.DocumentProperties(nullptr, printer, name, nullptr, nullptr, 0);
    if (needed < 0 || SIZE_T(needed) > stated) {
        spooler.ClosePrinter(printer);
        GlobalUnlock(devMode);
        return 0;
    }
    const LONG done = spooler.DocumentProperties(nullptr, printer, name, dm, dm, DM_IN_BUFFER | DM_OUT_BUFFER);
    spooler.ClosePrinter(printer);
    GlobalUnlock(devMode);
    return done == IDOK;
}

HENHMETAFILE CFODrawHelper::CreateMetaFileWithControl(CWnd* wnd, CSize size)
{
    const HWND hwnd = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (hwnd == nullptr || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const HDC wdc = GetWindowDC(hwnd);
    if (wdc == nullptr)
        return nullptr;
    const HDC mem = CreateCompatibleDC(wdc);
    const int hres = GetDeviceCaps(wdc, HORZRES), vres = GetDeviceCaps(wdc, VERTRES);
    const int hmm = GetDeviceCaps(wdc, HORZSIZE), vmm = GetDeviceCaps(wdc, VERTSIZE);
    const RECT frame = {0, 0, hres ? LONG(size.cx * 100LL * hmm / hres) : 0, vres ? LONG(size.cy * 100LL * vmm / vres) : 0};
    const HBITMAP bmp = CreateCompatibleBitmap(wdc, size.cx, size.cy);
    HENHMETAFILE result = nullptr;
    if (mem && bmp) {
        const HGDIOBJ old = SelectObject(mem, bmp);
        SendMessageA(hwnd, WM_PRINT, WPARAM(mem), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        const HDC meta = CreateEnhMetaFileA(wdc, nullptr, &frame, nullptr);
        if (meta) {
            BitBlt(meta, 0, 0, size.cx, size.cy, mem, 0, 0, SRCCOPY);
            result = CloseEnhMetaFile(meta);
        }
        SelectObject(mem, old);
    }
    ReleaseDC(hwnd, wdc);
    if (bmp)
        DeleteObject(bmp);
    if (mem)
        DeleteDC(mem);
    return result;
}
