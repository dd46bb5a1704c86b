// Packed device-independent bitmaps: made from a bitmap, written as BMP
// files, and the header queries both rest on.
#include "render/FOGlobalData.h"

namespace {
bool IsCoreHeader(const void* lpDIB)
{
    return static_cast<const BITMAPINFOHEADER*>(lpDIB)->biSize == sizeof(BITMAPCOREHEADER);
}

DWORD HeaderSize(const void* lpDIB)
{
    return static_cast<const BITMAPINFOHEADER*>(lpDIB)->biSize;
}

// Bytes of pixels the header describes.
ULONGLONG ImageBytes(const void* lpDIB)
{
    LONGLONG width, height;
    int bits;
    if (IsCoreHeader(lpDIB)) {
        const BITMAPCOREHEADER* h = static_cast<const BITMAPCOREHEADER*>(lpDIB);
        width = h->bcWidth, height = h->bcHeight, bits = h->bcBitCount;
    } else {
        const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(lpDIB);
        if (h->biSizeImage)
            return h->biSizeImage;
        width = h->biWidth, height = h->biHeight < 0 ? -LONGLONG(h->biHeight) : h->biHeight, bits = h->biBitCount;
    }
    if (width < 0)
        return 0;
    return ULONGLONG((width * bits + 31) / 32) * 4 * ULONGLONG(height);
}
} // namespace

WORD FODIBNumColors(const void* lpDIB)
{
    int bits;
    if (IsCoreHeader(lpDIB)) {
        bits = static_cast<const BITMAPCOREHEADER*>(lpDIB)->bcBitCount;
    } else {
        const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(lpDIB);
        if (h->biClrUsed)
            return WORD(h->biClrUsed);
        bits = h->biBitCount;
    }
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

WORD FODIBPaletteSize(const void* lpDIB)
{
    return WORD(FODIBNumColors(lpDIB) * (IsCoreHeader(lpDIB) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD)));
}

const BYTE* FODIBFindBits(const void* lpDIB)
{
    return static_cast<const BYTE*>(lpDIB) + HeaderSize(lpDIB) + FODIBPaletteSize(lpDIB);
}

HANDLE FOBitmapToDIB(HBITMAP hBitmap, HPALETTE hPal)
{
    BITMAP bm = {};
    if (!hBitmap || !::GetObjectA(hBitmap, sizeof bm, &bm))
        return nullptr;
    const int depth = bm.bmPlanes * bm.bmBitsPixel;
    const WORD bits = WORD(depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24);
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof bi;
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = bits;
    bi.biCompression = BI_RGB;
    const ULONGLONG image = ULONGLONG((LONGLONG(bm.bmWidth) * bits + 31) / 32) * 4 * ULONGLONG(bm.bmHeight);
    const DWORD table = FODIBPaletteSize(&bi);
    // The header's image size is 32 bits wide.
    if (image > 0x7FFFFFFF - sizeof bi - table)
        return nullptr;
    bi.biSizeImage = DWORD(image);
    HGLOBAL hDIB = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, SIZE_T(sizeof bi + table + image));
    if (!hDIB)
        return nullptr;
    BITMAPINFOHEADER* lpbi = static_cast<BITMAPINFOHEADER*>(::GlobalLock(hDIB));
    if (!lpbi) {
        ::GlobalFree(hDIB);
        return nullptr;
    }
    *lpbi = bi;
    HDC screen = ::GetDC(nullptr);
    HPALETTE oldPal = nullptr;
    if (screen && hPal) {
        oldPal = ::SelectPalette(screen, hPal, FALSE);
        ::RealizePalette(screen);
    }
    const int lines = screen ? ::GetDIBits(screen, hBitmap, 0, UINT(bm.bmHeight),
                                           reinterpret_cast<BYTE*>(lpbi) + sizeof bi + table,
                                           reinterpret_cast<BITMAPINFO*>(lpbi), DIB_RGB_COLORS)
                             : 0;
    // GetDIBits may fill in the header; the packed form keeps ours.
    lpbi->biClrUsed = 0;
    ::GlobalUnlock(hDIB);
    if (screen) {
        if (oldPal)
            ::SelectPalette(screen, oldPal, FALSE);
        ::ReleaseDC(nullptr, screen);
    }
    if (!lines) {
        ::GlobalFree(hDIB);
        return nullptr;
    }
    return hDIB;
}

BOOL FODIB2BmpFile(HANDLE hDIB, const char* lpszPath)
{
    if (!hDIB || !lpszPath)
        return FALSE;
    const SIZE_T available = ::GlobalSize(hDIB);
    const BITMAPINFOHEADER* lpbi = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDIB));
    if (!lpbi)
        return FALSE;
    BOOL bDone = FALSE;
    // The header's own size counts: a core header is 12 bytes, not 40.
    const DWORD head = available >= sizeof(DWORD) ? lpbi->biSize : 0;
    if ((head == sizeof(BITMAPCOREHEADER) || head >= sizeof(BITMAPINFOHEADER)) && head <= available) {
        const ULONGLONG dibBytes = ULONGLONG(head) + FODIBPaletteSize(lpbi) + ImageBytes(lpbi);
        // Never more than the memory block holds.
        if (dibBytes <= available && dibBytes + sizeof(BITMAPFILEHEADER) <= 0xFFFFFFFF) {
            BITMAPFILEHEADER bf = {};
            bf.bfType = 0x4D42;   // "BM"
            bf.bfSize = DWORD(dibBytes + sizeof bf);
            bf.bfOffBits = DWORD(sizeof bf + head + FODIBPaletteSize(lpbi));
            HANDLE file = ::CreateFileA(lpszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_ARCHIVE | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                DWORD written = 0;
                bDone = ::WriteFile(file, &bf, sizeof bf, &written, nullptr) && written == sizeof bf;
                if (bDone)
                    bDone = ::WriteFile(file, lpbi, DWORD(dibBytes), &written, nullptr) && written == DWORD(dibBytes);
                ::CloseHandle(file);
            }
        }
    }
    ::GlobalUnlock(hDIB);
    return bDone;
}
