#include "render/CFOPNewBitmap.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "render/CFOBitmap.h"
#include "render/CFOBitmapBlocks.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPMetafile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using fobmp::ScreenDC;

namespace {

// Archived blocks above this size are taken for damage.
const DWORD kMaxArchivedBlock = 0x10000000;

const BITMAPINFOHEADER* Header(const BYTE* dib)
{
    return reinterpret_cast<const BITMAPINFOHEADER*>(dib);
}

DWORD ImageBytes(const BITMAPINFOHEADER* h)
{
    if (h->biSizeImage)
        return h->biSizeImage;
    const LONG rows = h->biHeight < 0 ? -h->biHeight : h->biHeight;
    return DWORD(CFOBitmap::GetLineBytes(h->biBitCount, h->biWidth)) * DWORD(rows);
}

// A packed DIB whose header, masks, table and rows lie inside its size, as
// both this class (bits behind PaletteSize) and the platform (masks behind
// a 40-byte header, then the table) locate them. Compressed rows are as
// long as biSizeImage says, so it must be given and inside the block.
bool IsSoundDib(const BYTE* dib, DWORD size)
{
    if (!dib || size < sizeof(BITMAPINFOHEADER))
        return false;
    const BITMAPINFOHEADER* h = Header(dib);
    if (h->biSize < sizeof(BITMAPINFOHEADER) || h->biSize > size || h->biWidth <= 0 || h->biHeight == 0)
        return false;
    if (!FOImageSizeAllowed(h->biWidth, h->biHeight))
        return false;
    const WORD bits = h->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (bits <= 8 && h->biClrUsed > (DWORD(1) << bits))
        return false;
    const bool compressed = h->biCompression == BI_RLE8 || h->biCompression == BI_RLE4;
    switch (h->biCompression)
    {
    case BI_RGB: break;
    case BI_RLE8: if (bits != 8) return false; break;
    case BI_RLE4: if (bits != 4) return false; break;
    case BI_BITFIELDS: if (bits != 16 && bits != 32) return false; break;
    default: return false;
    }
    // Compressed rows run bottom-up only.
    if (compressed && (h->biHeight < 0 || h->biSizeImage == 0))
        return false;
    const double entries = h->biClrUsed ? double(h->biClrUsed) : (bits <= 8 ? double(1u << bits) : 0.0);
    const double masks = h->biCompression == BI_BITFIELDS ? 12.0 : 0.0;
    const double ours = double(h->biSize) + (h->biClrUsed || bits <= 8 ? 4.0 * entries : masks);
    const double platforms = (double(h->biSize) > 40.0 + masks ? double(h->biSize) : 40.0 + masks) + 4.0 * entries;
    const double bitsAt = ours > platforms ? ours : platforms;
    const double rows = double(CFOBitmap::GetLineBytes(bits, h->biWidth)) * std::abs(double(h->biHeight));
    if (!compressed && bitsAt + rows > double(size))
        return false;
    // A stated image size is what ImageBytes copies, compressed or not.
    return bitsAt + double(h->biSizeImage) <= double(size);
}

// Under the Wine build the tests run on, RotateBitmapX leaves the x87
// register stack marked full (cause not found: it happens also with the
// cosine and sine taken out, and nothing else in it is x87 code), and the
// toolchain's x87 maths functions answer NaN everywhere after it. Emptying
// the stack on the way out keeps later callers sound; elsewhere it changes
// nothing.
struct X87Guard
{
    ~X87Guard()
    {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        __asm__ volatile("emms");
#endif
    }
};

// Rows of a 32-bit bottom-up copy of a device bitmap, made in `mem`.
struct Section32
{
    HBITMAP bitmap = nullptr;
    DWORD* bits = nullptr;
    int width = 0, height = 0;

    Section32(HDC mem, HBITMAP source)
    {
        BITMAP bm{};
        if (!::GetObject(source, sizeof(bm), &bm))
            return;
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = 40;
        bi.bmiHeader.biWidth = bm.bmWidth;
        bi.bmiHeader.biHeight = bm.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
        if (!bitmap)
            return;
        bits = static_cast<DWORD*>(p);
        width = bm.bmWidth;
        height = bm.bmHeight;
        HDC src = ::CreateCompatibleDC(mem);
        HGDIOBJ oldSrc = ::SelectObject(src, source);
        HGDIOBJ oldDst = ::SelectObject(mem, bitmap);
        ::BitBlt(mem, 0, 0, width, height, src, 0, 0, SRCCOPY);
        ::GdiFlush();
        ::SelectObject(mem, oldDst);
        ::SelectObject(src, oldSrc);
        ::DeleteDC(src);
    }
    ~Section32()
    {
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    // Pixel (x, y), y from the top, as 0x00RRGGBB.
    DWORD At(int x, int y) const { return bits[size_t(height - 1 - y) * width + x]; }
};

} // namespace

CFOPNewBitmap::CFOPNewBitmap() : m_dwSize(0)
{
    std::memset(&m_bm, 0, sizeof(m_bm));
}

CFOPNewBitmap::CFOPNewBitmap(const BYTE* lpDib, DWORD dwSize) : CFOPNewBitmap()
{
    if (!IsSoundDib(lpDib, dwSize))
        return;
    BYTE* block = static_cast<BYTE*>(std::malloc(dwSize));
    if (!block)
        return;
    std::memcpy(block, lpDib, dwSize);
    const BITMAPINFOHEADER* h = Header(block);
    m_dwSize = dwSize;
    m_bm.bmType = 0;
    m_bm.bmWidth = h->biWidth;
    m_bm.bmHeight = h->biHeight;
    m_bm.bmWidthBytes = CFOBitmap::CorrectValue(h->biWidth * 3);
    m_bm.bmPlanes = h->biPlanes;
    m_bm.bmBitsPixel = h->biBitCount;
    m_bm.bmBits = block;
}

CFOPNewBitmap::CFOPNewBitmap(const CFOPNewBitmap& src) : CFOPNewBitmap()
{
    *this = src;
}

CFOPNewBitmap::~CFOPNewBitmap()
{
    FreeBlock();
}

void CFOPNewBitmap::FreeBlock()
{
    std::free(m_bm.bmBits);
    m_bm.bmBits = nullptr;
}

CFOPNewBitmap& CFOPNewBitmap::operator=(const CFOPNewBitmap& src)
{
    if (this == &src)
        return *this;
    BYTE* block = nullptr;
    const DWORD size = src.GetSize();
    if (src.m_bm.bmBits && size)
    {
        block = static_cast<BYTE*>(std::malloc(size));
        if (!block)
            return *this;
        std::memcpy(block, src.m_bm.bmBits, size);
    }
    FreeBlock();
    m_bm = src.m_bm;
    m_bm.bmBits = block;
    m_dwSize = block ? src.m_dwSize : 0;
    return *this;
}

void CFOPNewBitmap::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const DWORD size = m_bm.bmBits ? m_dwSize : 0;
        ar << size << LONG(m_bm.bmType) << LONG(m_bm.bmWidth) << LONG(m_bm.bmHeight) << LONG(m_bm.bmWidthBytes)
           << WORD(m_bm.bmPlanes) << WORD(m_bm.bmBitsPixel);
        if (size)
            ar.Write(m_bm.bmBits, size);
        return;
    }
    DWORD size = 0;
    LONG type = 0, width = 0, height = 0, rowBytes = 0;
    WORD planes = 0, bits = 0;
    ar >> size >> type >> width >> height >> rowBytes >> planes >> bits;
    if (size > kMaxArchivedBlock)
        AfxThrowArchiveException(CArchiveException::generic);
    // Read in pieces so that a damaged size cannot demand memory the archive
    // does not hold.
    std::vector<BYTE> data;
    while (data.size() < size)
    {
        const UINT n = UINT(size - data.size()) < 0x10000u ? UINT(size - data.size()) : 0x10000u;
        const size_t at = data.size();
        data.resize(at + n);
        if (ar.Read(data.data() + at, n) != n)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    if (size && !IsSoundDib(data.data(), size))
        AfxThrowArchiveException(CArchiveException::generic);
    BYTE* block = nullptr;
    if (size)
    {
        block = static_cast<BYTE*>(std::malloc(size));
        if (!block)
            AfxThrowMemoryException();
        std::memcpy(block, data.data(), size);
    }
    FreeBlock();
    m_dwSize = size;
    m_bm.bmType = type;
    m_bm.bmWidth = width;
    m_bm.bmHeight = height;
    m_bm.bmWidthBytes = rowBytes;
    m_bm.bmPlanes = planes;
    m_bm.bmBitsPixel = bits;
    m_bm.bmBits = block;
}

DWORD CFOPNewBitmap::DibNumColors(const BYTE* lpDib)
{
    if (!lpDib)
        return 0;
    const DWORD headerSize = *reinterpret_cast<const DWORD*>(lpDib);
    WORD bits;
    if (headerSize == sizeof(BITMAPCOREHEADER))
        bits = reinterpret_cast<const BITMAPCOREHEADER*>(lpDib)->bcBitCount;
    else
    {
        const BITMAPINFOHEADER* h = Header(lpDib);
        if (h->biClrUsed)
            return h->biClrUsed;
        bits = h->biBitCount;
        if (bits > 8)
            return h->biCompression == BI_BITFIELDS ? 3 : 0;
    }
    return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
}

DWORD CFOPNewBitmap::PaletteSize(const BYTE* lpDib)
{
    if (!lpDib)
        return 0;
    const bool core = *reinterpret_cast<const DWORD*>(lpDib) == sizeof(BITMAPCOREHEADER);
    return DibNumColors(lpDib) * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

BYTE* CFOPNewBitmap::ConvertBitmapToDib(HBITMAP hBitmap, long bits, HPALETTE hPalette)
{
    if (!hBitmap)
        return nullptr;
    BITMAP bm{};
    if (!::GetObject(hBitmap, sizeof(bm), &bm))
        return nullptr;
    ScreenDC screen;
    const bool ownPalette = !hPalette;
    if (ownPalette)
        hPalette = ::CreateHalftonePalette(screen);
    if (!bits)
        bits = bm.bmPlanes * bm.bmBitsPixel;

    // Header and a full colour table first, so GetDIBits can fill both.
    std::vector<BYTE> head(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + 12, 0);
    BITMAPINFOHEADER* h = reinterpret_cast<BITMAPINFOHEADER*>(head.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = bm.bmWidth;
    h->biHeight = bm.bmHeight;
    h->biPlanes = 1;
    h->biBitCount = WORD(bits);
    h->biCompression = BI_RGB;

    HPALETTE oldPal = hPalette ? ::SelectPalette(screen, hPalette, FALSE) : nullptr;
    if (hPalette)
        ::RealizePalette(screen);
    BYTE* block = nullptr;
    if (::GetDIBits(screen, hBitmap, 0, bm.bmHeight, nullptr, reinterpret_cast<BITMAPINFO*>(h), DIB_RGB_COLORS))
    {
        if (!h->biSizeImage)
            h->biSizeImage = (((h->biBitCount * h->biWidth + 31) / 8) & ~3) * h->biHeight;
        const DWORD table = PaletteSize(head.data());
        const DWORD size = h->biSize + table + h->biSizeImage;
        block = static_cast<BYTE*>(std::malloc(size));
        if (block)
        {
            std::memcpy(block, head.data(), h->biSize + table);
            if (::GetDIBits(screen, hBitmap, 0, bm.bmHeight, block + h->biSize + table,
                            reinterpret_cast<BITMAPINFO*>(block), DIB_RGB_COLORS))
            {
                // GetDIBits may have rewritten the header: take the size from it.
                const BITMAPINFOHEADER* nh = Header(block);
                m_dwSize = nh->biSize + PaletteSize(block) + nh->biSizeImage;
                if (m_dwSize > size)
                    m_dwSize = size;
                if (bits == 24 && nh->biHeight)
                    m_bm.bmWidthBytes = nh->biSizeImage / std::abs(nh->biHeight);
            }
            else
            {
                std::free(block);
                block = nullptr;
            }
        }
    }
    if (oldPal)
        ::SelectPalette(screen, oldPal, FALSE);
    if (ownPalette && hPalette)
        ::DeleteObject(hPalette);
    return block;
}

HBITMAP CFOPNewBitmap::ConvertDibToBitmap(const BYTE* lpDib, HDC hdc, HPALETTE hPalette)
{
    if (!lpDib)
        return nullptr;
    const bool ownPalette = !hPalette;
    if (ownPalette)
        hPalette = ::CreateHalftonePalette(hdc);
    HPALETTE oldPal = hPalette ? ::SelectPalette(hdc, hPalette, FALSE) : nullptr;
    if (hPalette)
        ::RealizePalette(hdc);
    const BITMAPINFOHEADER* h = Header(lpDib);
    HBITMAP result = ::CreateDIBitmap(hdc, h, CBM_INIT, lpDib + h->biSize + PaletteSize(lpDib),
                                      reinterpret_cast<const BITMAPINFO*>(lpDib), DIB_RGB_COLORS);
    if (oldPal)
        ::SelectPalette(hdc, oldPal, FALSE);
    if (ownPalette && hPalette)
        ::DeleteObject(hPalette);
    return result;
}

BOOL CFOPNewBitmap::CreateFromBitmap(HBITMAP hBitmap)
{
    FreeBlock();
    m_dwSize = 0;
    if (!hBitmap)
        return FALSE;
    BITMAP bm{};
    if (!::GetObject(hBitmap, sizeof(bm), &bm))
        return FALSE;
    m_bm = bm;
    m_bm.bmBits = nullptr;
    m_bm.bmBits = ConvertBitmapToDib(hBitmap, 0, nullptr);
    if (!m_bm.bmBits)
    {
        m_dwSize = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CFOPNewBitmap::LoadBitmap(LPCSTR lpszPath)
{
    HBITMAP h = static_cast<HBITMAP>(
        ::LoadImageA(nullptr, lpszPath, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE));
    const BOOL ok = CreateFromBitmap(h);
    if (h)
        ::DeleteObject(h);
    return ok;
}

BOOL CFOPNewBitmap::LoadBitmap(UINT nID)
{
    HBITMAP h = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    const BOOL ok = CreateFromBitmap(h);
    if (h)
        ::DeleteObject(h);
    return ok;
}

BOOL CFOPNewBitmap::Load(const CString& strPath)
{
    CFOBitmap picture;
    try
    {
        if (!picture.Read(strPath))
            return FALSE;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    std::unique_ptr<CBitmap> ddb(picture.GetBitmap());
    return ddb && CreateFromBitmap(static_cast<HBITMAP>(ddb->GetSafeHandle()));
}

BOOL CFOPNewBitmap::LoadMetaFile(const CString& strPath)
{
    FOPMetafile metafile;
    if (!metafile.LoadMetafile(strPath))
        return FALSE;
    ScreenDC screen;
    DoLoadMetaFile(CDC::FromHandle(screen), &metafile, metafile.GetWidth(), metafile.GetHeight(), RGB(255, 255, 255));
    return TRUE;
}

BOOL CFOPNewBitmap::DoLoadMetaFile(CDC* pDC, FOPMetafile* pMetafile, long cx, long cy, COLORREF background)
{
    if (!pDC || !pMetafile || cx <= 0 || cy <= 0)
        return FALSE;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return FALSE;
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(pDC, cx, cy))
        return FALSE;
    CBitmap* old = mem.SelectObject(&bmp);
    RECT r = {0, 0, cx, cy};
    CBrush brush(background);
    VxDraw()->GDIFillRect(&mem, &r, &brush);
    pMetafile->Draw(&mem, CRect(r));
    mem.SelectObject(old);
    return CreateFromBitmap(static_cast<HBITMAP>(bmp.GetSafeHandle()));
}

HBITMAP CFOPNewBitmap::CreateDDB(CDC* pDC)
{
    if (!m_bm.bmBits || !GetSize())
        return nullptr;
    if (IsMonocrome())
    {
        HDC mem = ::CreateCompatibleDC(nullptr);
        HBITMAP h = ConvertDibToBitmap(GetBits(), mem, nullptr);
        ::DeleteDC(mem);
        return h;
    }
    ScreenDC screen;
    return ConvertDibToBitmap(GetBits(), pDC ? pDC->GetSafeHdc() : static_cast<HDC>(screen), nullptr);
}

DWORD CFOPNewBitmap::GetPixelsOffset() const
{
    if (!m_bm.bmBits || !m_dwSize)
        return 0;
    return Header(GetBits())->biSize + PaletteSize(GetBits());
}

DWORD CFOPNewBitmap::GetSize() const
{
    if (m_bm.bmWidth >= 1 && m_bm.bmHeight >= 1 && m_bm.bmPlanes >= 1 && m_bm.bmBitsPixel >= 1)
        return LONG(m_dwSize) < 0 ? 0 : m_dwSize;
    return 0;
}

BOOL CFOPNewBitmap::IsMonocrome() const
{
    return m_bm.bmPlanes * m_bm.bmBitsPixel == 1;
}

void CFOPNewBitmap::GetBitmap(BITMAP* pBitmap) const
{
    if (!pBitmap)
        return;
    *pBitmap = m_bm;
    pBitmap->bmBits = nullptr;
}

BOOL CFOPNewBitmap::Clear()
{
    FreeBlock();
    m_dwSize = 0;
    std::memset(&m_bm, 0, sizeof(m_bm));
    return TRUE;
}

void CFOPNewBitmap::SetMonoColors(COLORREF foreground, COLORREF background)
{
    if (!m_bm.bmBits || !IsMonocrome())
        return;
    BYTE* block = static_cast<BYTE*>(m_bm.bmBits);
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(block + Header(block)->biSize);
    table[1] = RGBQUAD{GetBValue(foreground), GetGValue(foreground), GetRValue(foreground), 0};
    table[0] = RGBQUAD{GetBValue(background), GetGValue(background), GetRValue(background), 0};
}

DWORD CFOPNewBitmap::Convert(const BYTE* lpSrc, BYTE* lpTarget, long bits)
{
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return 0;
    if (!lpSrc || Header(lpSrc)->biSize != sizeof(BITMAPINFOHEADER))
        return 0;
    const BITMAPINFOHEADER* src = Header(lpSrc);
    BITMAPINFOHEADER h = *src;
    h.biBitCount = WORD(bits);
    h.biCompression = BI_RGB;
    const LONG rows = std::abs(h.biHeight);
    h.biSizeImage = DWORD((h.biWidth * bits + 31) / 32 * 4) * DWORD(rows);
    h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
    h.biClrUsed = h.biClrImportant = 0;
    const DWORD table = bits <= 8 ? (DWORD(1) << bits) * sizeof(RGBQUAD) : 0;
    const DWORD size = sizeof(h) + table + h.biSizeImage;
    if (!lpTarget)
        return size;

    // The target's colours: black and white, the 16 standard colours, or
    // the halftone palette; the drawing maps the pixels onto them.
    std::vector<BYTE> info(sizeof(h) + 256 * sizeof(RGBQUAD), 0);
    std::memcpy(info.data(), &h, sizeof(h));
    RGBQUAD* colours = reinterpret_cast<RGBQUAD*>(info.data() + sizeof(h));
    if (bits == 1)
        colours[1] = RGBQUAD{255, 255, 255, 0};
    else if (bits <= 8)
    {
        static const COLORREF vga[16] = {
            RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
            RGB(0, 0, 128),   RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
            RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
            RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
        if (bits == 4)
            for (int i = 0; i < 16; ++i)
                colours[i] = RGBQUAD{GetBValue(vga[i]), GetGValue(vga[i]), GetRValue(vga[i]), 0};
        else
        {
            ScreenDC screen;
            HPALETTE pal = ::CreateHalftonePalette(screen);
            PALETTEENTRY pe[256] = {};
            const UINT n = ::GetPaletteEntries(pal, 0, 256, pe);
            for (UINT i = 0; i < n; ++i)
                colours[i] = RGBQUAD{pe[i].peBlue, pe[i].peGreen, pe[i].peRed, 0};
            ::DeleteObject(pal);
        }
    }
    HDC mem = ::CreateCompatibleDC(nullptr);
    void* px = nullptr;
    HBITMAP section = ::CreateDIBSection(mem, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &px, nullptr, 0);
    DWORD result = 0;
    if (section && px)
    {
        HGDIOBJ old = ::SelectObject(mem, section);
        const int drawn = ::StretchDIBits(mem, 0, 0, src->biWidth, rows, 0, 0, src->biWidth, rows,
                                          lpSrc + src->biSize + PaletteSize(lpSrc),
                                          reinterpret_cast<const BITMAPINFO*>(lpSrc), DIB_RGB_COLORS, SRCCOPY);
        ::GdiFlush();
        if (drawn)
        {
            std::memcpy(lpTarget, &h, sizeof(h));
            if (table)
                ::GetDIBColorTable(mem, 0, 1u << bits, reinterpret_cast<RGBQUAD*>(lpTarget + sizeof(h)));
            std::memcpy(lpTarget + sizeof(h) + table, px, h.biSizeImage);
            result = size;
        }
        ::SelectObject(mem, old);
    }
    if (section)
        ::DeleteObject(section);
    ::DeleteDC(mem);
    return result;
}

BOOL CFOPNewBitmap::ConvertTo(long bits)
{
    if (!m_bm.bmBits)
        return FALSE;
    if (bits == m_bm.bmBitsPixel)
        return TRUE;
    const DWORD size = Convert(GetBits(), nullptr, bits);
    if (!size)
        return FALSE;
    BYTE* block = static_cast<BYTE*>(std::malloc(size));
    if (!block)
        return FALSE;
    if (!Convert(GetBits(), block, bits))
    {
        std::free(block);
        return FALSE;
    }
    FreeBlock();
    m_bm.bmBits = block;
    const BITMAPINFOHEADER* h = Header(block);
    m_bm.bmBitsPixel = WORD(bits);
    m_bm.bmWidthBytes = h->biHeight ? LONG(h->biSizeImage / std::abs(h->biHeight)) : 0;
    m_dwSize = PaletteSize(block) + h->biSizeImage + h->biSize;
    return TRUE;
}

BOOL CFOPNewBitmap::ConvertToFormat(long bits, long planes)
{
    if (bits < 1 || planes < 1 || planes > 4 || !m_bm.bmBits)
        return FALSE;
    HDC mem = ::CreateCompatibleDC(nullptr);
    HBITMAP format = ::CreateBitmap(m_bm.bmWidth, m_bm.bmHeight, UINT(planes), UINT(bits), nullptr);
    BOOL ok = FALSE;
    if (mem && format)
    {
        HGDIOBJ old = ::SelectObject(mem, format);
        if (old)
        {
            const BITMAPINFOHEADER* h = Header(GetBits());
            ::StretchDIBits(mem, 0, 0, m_bm.bmWidth, m_bm.bmHeight, 0, 0, h->biWidth, std::abs(h->biHeight),
                            GetBits() + GetPixelsOffset(), reinterpret_cast<const BITMAPINFO*>(GetBits()),
                            DIB_RGB_COLORS, SRCCOPY);
            ::SelectObject(mem, old);
            ok = CreateFromBitmap(format);
        }
    }
    if (format)
        ::DeleteObject(format);
    if (mem)
        ::DeleteDC(mem);
    return ok;
}

BOOL CFOPNewBitmap::SaveAsDIB(LPCSTR lpszPath)
{
    if (!m_bm.bmBits || !GetSize())
        return FALSE;
    const BITMAPINFOHEADER* h = Header(GetBits());
    const DWORD table = PaletteSize(GetBits());
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfSize = GetSize() + sizeof(fh);
    fh.bfOffBits = table + sizeof(fh) + sizeof(BITMAPINFOHEADER);
    CFile file(lpszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(&fh, sizeof(fh));
    file.Write(GetBits(), h->biSize + table + ImageBytes(h));
    file.Close();
    return TRUE;
}

namespace {

int StretchModeFor(bool mono)
{
    return mono ? BLACKONWHITE : HALFTONE;
}

} // namespace

BOOL CFOPNewBitmap::DrawBitmap(CDC* pDC, long x, long y, long srcX, long srcY, long width, long height, DWORD)
{
    if (!m_bm.bmBits || !pDC || width < -1 || height < -1 || x < 0 || y < 0 || srcX < 0 || srcY < 0)
        return FALSE;
    const BITMAPINFOHEADER* h = Header(GetBits());
    if (width == -1)
        width = h->biWidth;
    if (height == -1)
        height = std::abs(h->biHeight);
    ::SetStretchBltMode(pDC->GetSafeHdc(), StretchModeFor(IsMonocrome()));
    return ::SetDIBitsToDevice(pDC->GetSafeHdc(), x, y, width, height, srcX, srcY, 0, std::abs(h->biHeight),
                               GetBits() + GetPixelsOffset(), reinterpret_cast<const BITMAPINFO*>(GetBits()),
                               DIB_RGB_COLORS) > 0;
}

BOOL CFOPNewBitmap::StretchBitmap(CDC* pDC, const RECT& rect, DWORD dwRop)
{
    if (!m_bm.bmBits || !pDC)
        return FALSE;
    const BITMAPINFOHEADER* h = Header(GetBits());
    ::SetStretchBltMode(pDC->GetSafeHdc(), StretchModeFor(IsMonocrome()));
    return ::StretchDIBits(pDC->GetSafeHdc(), rect.left, rect.top, std::abs(rect.right - rect.left),
                           std::abs(rect.bottom - rect.top), 0, 0, h->biWidth, std::abs(h->biHeight),
                           GetBits() + GetPixelsOffset(), reinterpret_cast<const BITMAPINFO*>(GetBits()),
                           DIB_RGB_COLORS, dwRop) != 0;
}

BOOL CFOPNewBitmap::DrawImage(CDC* pDC, CRect rect, long rop)
{
    if (!m_bm.bmBits || !pDC)
        return FALSE;
    rect.NormalizeRect();
    const int w = rect.Width(), h = rect.Height();
    if (w <= 0 || h <= 0)
        return FALSE;
    CDC mem;
    CBitmap bmp;
    if (!mem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, w, h))
        return FALSE;
    CBitmap* old = mem.SelectObject(&bmp);
    StretchBitmap(&mem, RECT{0, 0, w, h}, SRCCOPY);
    const BOOL ok = ::BitBlt(pDC->GetSafeHdc(), rect.left, rect.top, w, h, mem.GetSafeHdc(), 0, 0, DWORD(rop));
    mem.SelectObject(old);
    return ok;
}

BOOL CFOPNewBitmap::DrawTileBitmap(CDC* pDC, float scale, const RECT& rect, DWORD dwRop)
{
    CRect r(rect);
    r.NormalizeRect();
    if (!pDC || !m_bm.bmBits || r.IsRectEmpty())
        return FALSE;
    const int tileW = int(m_bm.bmWidth * scale), tileH = int(m_bm.bmHeight * scale);
    if (tileW < 1 || tileH < 1)
        return FALSE;
    const int cols = r.Width() / tileW + 1, rows = r.Height() / tileH + 1;

    HBITMAP ddb = CreateDDB(pDC);
    if (!ddb)
        return FALSE;
    ScreenDC screen;
    HDC hdc = pDC->GetSafeHdc();
    HDC tiles = ::CreateCompatibleDC(hdc);
    HDC source = ::CreateCompatibleDC(hdc);
    HBITMAP canvas = ::CreateBitmap(r.Width(), r.Height(), 1, ::GetDeviceCaps(screen, BITSPIXEL), nullptr);
    BOOL ok = FALSE;
    if (tiles && source && canvas)
    {
        HGDIOBJ oldTiles = ::SelectObject(tiles, canvas);
        HGDIOBJ oldSource = ::SelectObject(source, ddb);
        ::SetTextColor(tiles, ::GetTextColor(hdc));
        ::SetBkColor(tiles, ::GetBkColor(hdc));
        ::SetStretchBltMode(tiles, StretchModeFor(IsMonocrome()));
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                ::StretchBlt(tiles, i * tileW, j * tileH, tileW, tileH, source, 0, 0, m_bm.bmWidth, m_bm.bmHeight,
                             SRCCOPY);
        ok = ::BitBlt(hdc, r.left, r.top, r.Width(), r.Height(), tiles, 0, 0, dwRop);
        ::SelectObject(source, oldSource);
        ::SelectObject(tiles, oldTiles);
    }
    if (canvas)
        ::DeleteObject(canvas);
    if (source)
        ::DeleteDC(source);
    if (tiles)
        ::DeleteDC(tiles);
    ::DeleteObject(ddb);
    return ok;
}

BOOL CFOPNewBitmap::Print(CDC* pDC, CRect rect, int rop)
{
    if (!pDC || !m_bm.bmBits)
        return FALSE;
    HDC hdc = pDC->GetSafeHdc();
    ::SetStretchBltMode(hdc, HALFTONE);
    const BITMAPINFOHEADER* h = Header(GetBits());
    const BYTE* pixels = GetBits() + GetPixelsOffset();
    const BITMAPINFO* bi = reinterpret_cast<const BITMAPINFO*>(GetBits());
    const int bw = h->biWidth, bh = std::abs(h->biHeight);
    const int dw = rect.Width(), dh = rect.Height();
    for (int n = 1; n <= 7; ++n)
    {
        if (n == 1)
        {
            if (::StretchDIBits(hdc, rect.left, rect.top, dw, dh, 0, 0, bw, bh, pixels, bi, DIB_RGB_COLORS, DWORD(rop)))
                return TRUE;
            continue;
        }
        const int devBand = CFODrawHelper::RoundValue(double(dw) / n);
        const int bmpBand = CFODrawHelper::RoundValue(double(bw) / n);
        bool ok = true;
        for (int i = 0; i < n && ok; ++i)
        {
            const int devX = i * devBand, bmpX = i * bmpBand;
            const int devW = i == n - 1 ? dw - devX : devBand;
            const int bmpW = i == n - 1 ? bw - bmpX : bmpBand;
            ok = ::StretchDIBits(hdc, rect.left + devX, rect.top, devW, dh, bmpX, 0, bmpW, bh, pixels, bi,
                                 DIB_RGB_COLORS, DWORD(rop)) != 0;
        }
        if (ok)
            return TRUE;
    }
    return FALSE;
}

BYTE* CFOPNewBitmap::RotateBitmapX(long angle, DWORD background, BYTE** ppOut, DWORD* pOutSize)
{
    const X87Guard x87;
    if (ppOut)
        *ppOut = nullptr;
    if (pOutSize)
        *pOutSize = 0;
    if (!m_bm.bmBits)
        return nullptr;
    const BYTE* dib = GetBits();
    const BITMAPINFOHEADER* h = Header(dib);
    if (h->biHeight < 0 || (h->biCompression != BI_RGB && h->biCompression != BI_BITFIELDS))
        return nullptr;
    const int bits = h->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return nullptr;
    const int W = h->biWidth, H = h->biHeight;

    const float theta = float(angle * 6.28318 / 360);
    const float c = std::cos(theta), s = std::sin(theta);
    const int xs[4] = {0, int(-H * s), int(W * c - H * s), int(W * c)};
    const int ys[4] = {0, int(H * c), int(W * s + H * c), int(W * s)};
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i)
    {
        minX = xs[i] < minX ? xs[i] : minX;
        maxX = xs[i] > maxX ? xs[i] : maxX;
        minY = ys[i] < minY ? ys[i] : minY;
        maxY = ys[i] > maxY ? ys[i] : maxY;
    }
    const int newW = maxX - minX, newH = maxY - minY;
    if (newW <= 0 || newH <= 0)
        return nullptr;

    DWORD entries = bits <= 8 ? (h->biClrUsed ? h->biClrUsed : (DWORD(1) << bits))
                              : h->biClrUsed + (h->biCompression == BI_BITFIELDS ? 3 : 0);
    const DWORD headBytes = h->biSize + entries * 4;
    const int newStride = CFOBitmap::GetLineBytes(bits, newW);
    const DWORD size = headBytes + DWORD(newStride) * DWORD(newH);
    BYTE* out = static_cast<BYTE*>(::GlobalAlloc(GPTR, size));
    if (!out)
        return nullptr;
    std::memcpy(out, dib, headBytes);
    BITMAPINFOHEADER* nh = reinterpret_cast<BITMAPINFOHEADER*>(out);
    nh->biWidth = newW;
    nh->biHeight = newH;
    nh->biSizeImage = DWORD(newStride) * DWORD(newH);
    BYTE* dst = out + headBytes;
    const BYTE* src = dib + headBytes;
    const int stride = CFOBitmap::GetLineBytes(bits, W);

    const BYTE bgR = GetRValue(background), bgG = GetGValue(background), bgB = GetBValue(background);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(dib + h->biSize);
    BYTE fillByte = 0;
    WORD fill16 = 0;
    if (bits == 1)
        fillByte = background == 0xFFFFFF ? 0xFF : 0;
    else if (bits <= 8)
    {
        BYTE index = 0;
        for (DWORD i = 0; i < entries; ++i)
            if (table[i].rgbRed == bgR && table[i].rgbGreen == bgG && table[i].rgbBlue == bgB)
            {
                index = BYTE(i);
                break;
            }
        fillByte = bits == 4 ? BYTE(index << 4 | index) : index;
    }
    else if (bits == 16)
    {
        const DWORD redMask = h->biCompression == BI_BITFIELDS ? *reinterpret_cast<const DWORD*>(dib + h->biSize) : 0x7C00;
        fill16 = redMask == 0x7C00 ? WORD((bgR >> 3) << 10 | (bgG >> 3) << 5 | (bgB >> 3))
                                   : WORD((bgR >> 3) << 11 | (bgG >> 2) << 5 | (bgB >> 3));
    }
    if (bits <= 8)
        std::memset(dst, fillByte, size_t(newStride) * newH);

    const int n = bits / 8;
    for (int y = 0; y < newH; ++y)
    {
        const int Y = minY + y;
        BYTE* row = dst + size_t(y) * newStride;
        for (int x = 0; x < newW; ++x)
        {
            const int X = minX + x;
            const int sx = int(X * c + Y * s), sy = int(Y * c - X * s);
            const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
            const BYTE* srow = src + size_t(inside ? sy : 0) * stride;
            switch (bits)
            {
            case 1:
                if (inside)
                {
                    const int v = (srow[sx / 8] >> (7 - sx % 8)) & 1;
                    const BYTE mask = BYTE(0x80 >> (x % 8));
                    row[x / 8] = BYTE(v ? (row[x / 8] | mask) : (row[x / 8] & ~mask));
                }
                break;
            case 4:
                if (inside)
                {
                    const int v = (sx & 1) ? (srow[sx / 2] & 0x0F) : (srow[sx / 2] >> 4);
                    row[x / 2] = (x & 1) ? BYTE((row[x / 2] & 0xF0) | v) : BYTE((row[x / 2] & 0x0F) | (v << 4));
                }
                break;
            case 8:
                if (inside)
                    row[x] = srow[sx];
                break;
            case 16:
                if (inside)
                    std::memcpy(row + 2 * x, srow + 2 * sx, 2);
                else
                    std::memcpy(row + 2 * x, &fill16, 2);
                break;
            default:
                if (inside)
                    std::memcpy(row + size_t(x) * n, srow + size_t(sx) * n, n);
                else
                {
                    row[x * n] = bgB;
                    row[x * n + 1] = bgG;
                    row[x * n + 2] = bgR;
                }
                break;
            }
        }
    }
    if (ppOut)
        *ppOut = out;
    if (pOutSize)
        *pOutSize = size;
    return out;
}

BOOL CFOPNewBitmap::RotateBitmapX1(long angle, DWORD background, BYTE** ppOut, DWORD* pOutSize)
{
    return RotateBitmapX(angle, background, ppOut, pOutSize) != nullptr;
}

BOOL CFOPNewBitmap::TransparentBlt(HDC hdc, int x, int y, int width, int height, HBITMAP hBitmap, int srcX,
                                   int srcY, COLORREF transparent, HPALETTE hPalette)
{
    if (!hdc || !hBitmap)
        return FALSE;
    HDC source = ::CreateCompatibleDC(hdc);
    HDC copy = ::CreateCompatibleDC(hdc);
    HDC mask = ::CreateCompatibleDC(hdc);
    HPALETTE oldPal = nullptr, oldCopyPal = nullptr;
    if (hPalette && (::GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE))
    {
        oldPal = ::SelectPalette(hdc, hPalette, FALSE);
        ::RealizePalette(hdc);
        oldCopyPal = ::SelectPalette(copy, hPalette, FALSE);
    }
    HBITMAP copyBmp = ::CreateCompatibleBitmap(hdc, width, height);
    HBITMAP maskBmp = ::CreateBitmap(width, height, 1, 1, nullptr);
    BOOL ok = FALSE;
    if (source && copy && mask && copyBmp && maskBmp)
    {
        HGDIOBJ oldSource = ::SelectObject(source, hBitmap);
        HGDIOBJ oldCopy = ::SelectObject(copy, copyBmp);
        HGDIOBJ oldMask = ::SelectObject(mask, maskBmp);
        ::BitBlt(copy, 0, 0, width, height, source, srcX, srcY, SRCCOPY);
        // Transparent pixels become 1 in the mask.
        const COLORREF oldBk = ::SetBkColor(copy, transparent);
        ::BitBlt(mask, 0, 0, width, height, copy, 0, 0, SRCCOPY);
        ::SetBkColor(copy, oldBk);
        // The copy turns black where the mask is 1.
        ::SetBkColor(copy, RGB(0, 0, 0));
        ::SetTextColor(copy, RGB(255, 255, 255));
        ::BitBlt(copy, 0, 0, width, height, mask, 0, 0, SRCAND);
        // The target turns black where the mask is 0.
        const COLORREF tBk = ::SetBkColor(hdc, RGB(255, 255, 255));
        const COLORREF tText = ::SetTextColor(hdc, RGB(0, 0, 0));
        ::BitBlt(hdc, x, y, width, height, mask, 0, 0, SRCAND);
        ::SetBkColor(hdc, tBk);
        ::SetTextColor(hdc, tText);
        ok = ::BitBlt(hdc, x, y, width, height, copy, 0, 0, SRCPAINT);
        ::SelectObject(mask, oldMask);
        ::SelectObject(copy, oldCopy);
        ::SelectObject(source, oldSource);
    }
    if (oldCopyPal)
        ::SelectPalette(copy, oldCopyPal, FALSE);
    if (oldPal)
        ::SelectPalette(hdc, oldPal, FALSE);
    if (copyBmp)
        ::DeleteObject(copyBmp);
    if (maskBmp)
        ::DeleteObject(maskBmp);
    for (HDC d : {source, copy, mask})
        if (d)
            ::DeleteDC(d);
    return ok;
}

HRGN CFOPNewBitmap::RegionHelper(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance, bool inside)
{
    if (!hBitmap)
        return nullptr;
    HDC mem = ::CreateCompatibleDC(hdc);
    if (!mem)
        return nullptr;
    HRGN result = nullptr;
    {
        Section32 section(mem, hBitmap);
        if (section.bitmap)
        {
            const int lo[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
            int hi[3];
            const int tol[3] = {GetRValue(tolerance), GetGValue(tolerance), GetBValue(tolerance)};
            for (int k = 0; k < 3; ++k)
                hi[k] = lo[k] + tol[k] > 255 ? 255 : lo[k] + tol[k];
            auto matches = [&](DWORD px) {
                const int ch[3] = {int((px >> 16) & 0xFF), int((px >> 8) & 0xFF), int(px & 0xFF)};
                bool in = true;
                for (int k = 0; k < 3; ++k)
                    in = in && ch[k] >= lo[k] && ch[k] <= hi[k];
                return inside ? in : !in;
            };

            const DWORD kStep = 100;
            std::vector<BYTE> buf(sizeof(RGNDATAHEADER) + kStep * sizeof(RECT));
            DWORD capacity = kStep, count = 0;
            RECT bound = {0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
            result = ::CreateRectRgn(0, 0, 0, 0);
            auto flush = [&] {
                RGNDATAHEADER* rh = reinterpret_cast<RGNDATAHEADER*>(buf.data());
                rh->dwSize = sizeof(RGNDATAHEADER);
                rh->iType = RDH_RECTANGLES;
                rh->nCount = count;
                rh->nRgnSize = 0;
                rh->rcBound = bound;
                HRGN part = ::ExtCreateRegion(nullptr, DWORD(sizeof(RGNDATAHEADER) + count * sizeof(RECT)),
                                              reinterpret_cast<RGNDATA*>(buf.data()));
                if (part)
                {
                    ::CombineRgn(result, result, part, RGN_OR);
                    ::DeleteObject(part);
                }
                count = 0;
            };
            for (int y = 0; y < section.height; ++y)
            {
                int x = 0;
                while (x < section.width)
                {
                    while (x < section.width && !matches(section.At(x, y)))
                        ++x;
                    const int start = x;
                    while (x < section.width && matches(section.At(x, y)))
                        ++x;
                    if (x > start)
                    {
                        if (count == capacity)
                        {
                            capacity += kStep;
                            buf.resize(sizeof(RGNDATAHEADER) + capacity * sizeof(RECT));
                        }
                        RECT* rects = reinterpret_cast<RECT*>(buf.data() + sizeof(RGNDATAHEADER));
                        rects[count++] = RECT{start, y, x, y + 1};
                        bound.left = start < bound.left ? start : bound.left;
                        bound.top = y < bound.top ? y : bound.top;
                        bound.right = x > bound.right ? x : bound.right;
                        bound.bottom = y + 1 > bound.bottom ? y + 1 : bound.bottom;
                        if (count == 2000)
                            flush();
                    }
                }
            }
            if (count)
                flush();
        }
    }
    ::DeleteDC(mem);
    return result;
}

HRGN CFOPNewBitmap::RegionHelper1(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance)
{
    return RegionHelper(hdc, hBitmap, colour, tolerance, true);
}

HRGN CFOPNewBitmap::RegionHelper2(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance)
{
    return RegionHelper(hdc, hBitmap, colour, tolerance, false);
}
