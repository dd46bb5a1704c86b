#include "render/CFOBitmap.h"

#include "framework/CDC.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "geometry/FOPFraction.h"
#include "render/CFOBitmapBlocks.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

#include <cstring>
#include <vector>

using fobmp::AllocBlock;
using fobmp::BlockSize;
using fobmp::FreeBlock;
using fobmp::ScreenDC;
using fobmp::TableEntries;
using fobmp::kMaxImageBytes;

IMPLEMENT_SERIAL(CFOBitmap, CObject, VERSIONABLE_SCHEMA | 1)

CFOBitmap::CFOBitmap() : m_listObjects(10)
{
    m_lXPelsPerMeter = m_lYPelsPerMeter = 0;
    m_pCurFile = nullptr;
    m_dwImageSize = 0;
    InitImage();
}

CFOBitmap::~CFOBitmap()
{
    DeleteObject();
    delete m_pAlphaBitmap;
}

void CFOBitmap::InitImage()
{
    m_lpBits = nullptr;
    m_lpBMIH = nullptr;
    m_pPalette = nullptr;
    m_lpRGB = nullptr;
    m_nWidth = m_nHeight = 0;
    m_nColors = 0;
    m_bAlpha = FALSE;
    m_pAlphaBitmap = nullptr;
    m_nByteWidth = 0;
    m_bPadded = FALSE;
    m_bHalftone = FALSE;

    ScreenDC screen;
    m_nScreenPlanes = ::GetDeviceCaps(screen, PLANES);
    m_nScreenBitCount = ::GetDeviceCaps(screen, BITSPIXEL);
    m_nBitCount = m_nScreenBitCount;
    switch (m_nScreenBitCount)
    {
    case 1: m_nScreenColors = static_cast<WORD>(1 << m_nScreenPlanes); break;
    case 2: m_nScreenColors = 4; break;
    case 4: m_nScreenColors = 16; break;
    case 8: m_nScreenColors = 256; break;
    default: m_nScreenColors = 0; m_nScreenBitCount = 0; break;
    }
}

void CFOBitmap::AssertValid() const {}

void CFOBitmap::Dump(CDumpContext&) const {}

void CFOBitmap::DeleteObject()
{
    FreeBlock(m_lpBits);
    FreeBlock(m_lpBMIH);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    POSITION pos = m_listObjects.GetHeadPosition();
    while (pos)
        delete static_cast<CFile*>(m_listObjects.GetNext(pos));
    m_listObjects.RemoveAll();
    m_pCurFile = nullptr;
}

void CFOBitmap::Reset()
{
    FreeBlock(m_lpBits);
    FreeBlock(m_lpBMIH);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    m_nWidth = m_nHeight = 0;
    m_nByteWidth = 0;
    m_nBitCount = 0;
    m_nColors = 0;
    m_lXPelsPerMeter = m_lYPelsPerMeter = 0;
    m_bPadded = FALSE;
}

BOOL CFOBitmap::InitNew(int width, int height, int bits, int normalise)
{
    m_nWidth = width;
    m_nHeight = height;
    if (width <= 0 || height <= 0)
        return FALSE;

    int depth = bits;
    if (normalise)
        depth = bits <= 1 ? 1 : bits <= 4 ? 4 : bits < 9 ? 8 : 24;
    else if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return FALSE;
    if (!FOImageSizeAllowed(width, height) || double(width) * double(height) * depth / 8.0 > kMaxImageBytes)
        return FALSE;

    FreeBlock(m_lpBits);
    FreeBlock(m_lpBMIH);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;

    m_nBitCount = depth;
    m_lXPelsPerMeter = m_lYPelsPerMeter = 3780;
    const int entries = depth <= 8 ? (1 << depth) : 0;
    const int rowBytes = GetLineBytes(depth, width);
    const DWORD imageBytes = DWORD(rowBytes) * DWORD(height);

    m_lpBMIH = static_cast<BITMAPINFOHEADER*>(AllocBlock(sizeof(BITMAPINFOHEADER) + 4 * entries + 12));
    if (!m_lpBMIH)
        return FALSE;
    m_lpBMIH->biSize = sizeof(BITMAPINFOHEADER);
    m_lpBMIH->biWidth = width;
    m_lpBMIH->biHeight = height;
    m_lpBMIH->biPlanes = 1;
    m_lpBMIH->biBitCount = static_cast<WORD>(depth);
    m_lpBMIH->biCompression = BI_RGB;
    m_lpBMIH->biSizeImage = imageBytes;
    m_nColors = TableEntries(depth);
    m_lpBMIH->biClrUsed = m_nColors;
    m_lpRGB = depth < 9 ? reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40) : nullptr;

    m_lpBits = static_cast<BYTE*>(AllocBlock(imageBytes));
    if (!m_lpBits)
    {
        FreeBlock(m_lpBMIH);
        m_lpRGB = nullptr;
        return FALSE;
    }
    m_dwImageSize = imageBytes;
    m_nByteWidth = CorrectValue(width);
    // The rows are allocated padded, so a filler that writes through the
    // pixel operations leaves nothing for DoPadBits to move.
    m_bPadded = TRUE;
    return TRUE;
}

BOOL CFOBitmap::Backup(CFOBitmap* pSrc)
{
    if (!pSrc || !pSrc->m_lpBits)
        return FALSE;
    if (pSrc == this)
        return TRUE;
    FreeBlock(m_lpBits);
    FreeBlock(m_lpBMIH);
    m_lpRGB = nullptr;

    const SIZE_T bitsSize = BlockSize(pSrc->m_lpBits);
    const SIZE_T headSize = pSrc->m_lpBMIH ? BlockSize(pSrc->m_lpBMIH) : 0;
    m_lpBits = static_cast<BYTE*>(AllocBlock(bitsSize));
    if (headSize)
        m_lpBMIH = static_cast<BITMAPINFOHEADER*>(AllocBlock(headSize));
    if (!m_lpBits || (headSize && !m_lpBMIH))
    {
        FreeBlock(m_lpBits);
        FreeBlock(m_lpBMIH);
        return FALSE;
    }
    std::memcpy(m_lpBits, pSrc->m_lpBits, bitsSize);
    if (headSize)
    {
        std::memcpy(m_lpBMIH, pSrc->m_lpBMIH, headSize);
        m_lpRGB = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40);
    }
    m_nWidth = pSrc->m_nWidth;
    m_nHeight = pSrc->m_nHeight;
    m_lXPelsPerMeter = pSrc->m_lXPelsPerMeter;
    m_lYPelsPerMeter = pSrc->m_lYPelsPerMeter;
    m_nByteWidth = pSrc->m_nByteWidth;
    m_nBitCount = pSrc->m_nBitCount;
    m_nScreenPlanes = pSrc->m_nScreenPlanes;
    m_nColors = pSrc->m_nColors;
    m_nScreenColors = pSrc->m_nScreenColors;
    m_bPadded = pSrc->m_bPadded;
    m_bHalftone = pSrc->m_bHalftone;
    m_dwImageSize = pSrc->m_dwImageSize;
    CreatePalette();
    return TRUE;
}

BOOL CFOBitmap::BuildImage(CFOBitmap* pSrc)
{
    m_pPalette = pSrc->m_pPalette;
    m_nWidth = pSrc->m_nWidth;
    m_nHeight = pSrc->m_nHeight;
    m_lXPelsPerMeter = pSrc->m_lXPelsPerMeter;
    m_lYPelsPerMeter = pSrc->m_lYPelsPerMeter;
    m_lpBits = pSrc->m_lpBits;
    m_lpBMIH = pSrc->m_lpBMIH;
    m_nByteWidth = pSrc->m_nByteWidth;
    m_nBitCount = pSrc->m_nBitCount;
    m_nScreenPlanes = pSrc->m_nScreenPlanes;
    m_nColors = pSrc->m_nColors;
    m_nScreenColors = pSrc->m_nScreenColors;
    m_bPadded = pSrc->m_bPadded;
    m_bHalftone = pSrc->m_bHalftone;
    m_dwImageSize = pSrc->m_dwImageSize;
    m_lpRGB = m_lpBMIH ? reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40) : nullptr;
    pSrc->m_lpBits = nullptr;
    pSrc->m_lpBMIH = nullptr;
    pSrc->m_lpRGB = nullptr;
    pSrc->m_pPalette = nullptr;
    return TRUE;
}

BOOL CFOBitmap::MakeNewBitmap(CDC* pDC, CBitmap* pBitmap)
{
    BITMAP bm{};
    if (!pDC || !pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetObject(sizeof(bm), &bm))
        return FALSE;
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return FALSE;
    FreeBlock(m_lpBits);

    const int srcBits = bm.bmPlanes * bm.bmBitsPixel;
    const int depth = srcBits <= 8 ? srcBits : 24;
    const int rowSize = bm.bmBitsPixel <= 8 ? CorrectValue(bm.bmWidth) : CorrectValue(bm.bmWidth * 3);
    const DWORD bitsSize = DWORD(rowSize) * DWORD(bm.bmHeight);
    m_lpBits = static_cast<BYTE*>(AllocBlock(bitsSize));
    if (!m_lpBits)
        return FALSE;

    WORD colors = 0;
    if (bm.bmBitsPixel == 1)
        colors = static_cast<WORD>(1 << bm.bmPlanes);
    else if (bm.bmBitsPixel == 4)
        colors = 16;
    else if (bm.bmBitsPixel == 8)
        colors = 256;

    FreeBlock(m_lpBMIH);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    m_lpBMIH = static_cast<BITMAPINFOHEADER*>(AllocBlock(40 + 4 * colors));
    if (!m_lpBMIH)
    {
        FreeBlock(m_lpBits);
        return FALSE;
    }
    m_lpBMIH->biSize = 40;
    m_lpBMIH->biWidth = bm.bmWidth;
    m_lpBMIH->biHeight = bm.bmHeight;
    m_lpBMIH->biPlanes = 1;
    m_lpBMIH->biBitCount = static_cast<WORD>(depth);
    m_lpBMIH->biCompression = BI_RGB;
    // From the depth actually stored: a 32-bit source becomes 24-bit rows.
    m_lpBMIH->biSizeImage = DWORD(GetLineBytes(depth, bm.bmWidth)) * DWORD(bm.bmHeight);

    m_nWidth = bm.bmWidth;
    m_nHeight = bm.bmHeight;
    m_nByteWidth = CorrectValue(bm.bmWidth);
    m_nBitCount = depth;
    m_nColors = colors;
    m_lXPelsPerMeter = m_lYPelsPerMeter = 0;
    m_dwImageSize = bitsSize;
    m_lpRGB = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40);

    const int rows = ::GetDIBits(pDC->GetSafeHdc(), static_cast<HBITMAP>(pBitmap->GetSafeHandle()), 0,
                                 bm.bmHeight, m_lpBits, reinterpret_cast<BITMAPINFO*>(m_lpBMIH), DIB_RGB_COLORS);
    // GetDIBits may report the colours it used; keep the header as the table holds it.
    m_lpBMIH->biClrUsed = 0;
    m_lpBMIH->biClrImportant = 0;
    CreatePalette();
    m_bPadded = TRUE;
    return rows != 0;
}

BOOL CFOBitmap::CreateFromBitmap(CBitmap* pBitmap)
{
    ScreenDC screen;
    return MakeNewBitmap(CDC::FromHandle(screen), pBitmap);
}

BOOL CFOBitmap::LoadBitmap(LPCSTR lpszPath)
{
    // The module handle plays no part in loading from a file.
    HBITMAP h = static_cast<HBITMAP>(
        ::LoadImageA(nullptr, lpszPath, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE));
    if (!h)
        return FALSE;
    CBitmap bmp;
    bmp.Attach(h);
    return CreateFromBitmap(&bmp);
}

BOOL CFOBitmap::LoadBitmap(UINT nID)
{
    HBITMAP h = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!h)
        return FALSE;
    CBitmap bmp;
    bmp.Attach(h);
    return CreateFromBitmap(&bmp);
}

CBitmap* CFOBitmap::CreateDDB(CDC* pDC)
{
    if (!m_lpBMIH || !m_lpBits || m_nWidth <= 0 || m_nHeight <= 0)
        return nullptr;
    ScreenDC screen;
    HDC hdc = pDC ? pDC->GetSafeHdc() : static_cast<HDC>(screen);
    HBITMAP h = ::CreateCompatibleBitmap(hdc, m_nWidth, m_nHeight);
    if (!h)
        return nullptr;
    HDC mem = ::CreateCompatibleDC(hdc);
    if (!mem)
    {
        ::DeleteObject(h);
        return nullptr;
    }
    HGDIOBJ old = ::SelectObject(mem, h);
    ::StretchDIBits(mem, 0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, m_lpBits,
                    reinterpret_cast<BITMAPINFO*>(m_lpBMIH), DIB_RGB_COLORS, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    CBitmap* p = new CBitmap;
    p->Attach(h);
    return p;
}

CBitmap* CFOBitmap::GetBitmap()
{
    ScreenDC screen;
    return CreateDDB(CDC::FromHandle(screen));
}

CBitmap* CFOBitmap::ConvertToBitmap(LPCSTR lpszPath)
{
    BOOL ok = FALSE;
    try
    {
        ok = Read(lpszPath);
    }
    catch (CException* e)
    {
        e->Delete();
    }
    return ok ? GetBitmap() : nullptr;
}

BOOL CFOBitmap::PreAlpha(HBITMAP hBitmap, int checkFirst)
{
    return CFODrawHelper::PreAlpha(hBitmap, checkFirst);
}

BOOL CFOBitmap::CopyWndToClipboard(CWnd* pWnd)
{
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!hWnd)
        return FALSE;
    RECT r;
    ::GetWindowRect(hWnd, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC wdc = ::GetDC(hWnd);
    if (!wdc)
        return FALSE;
    HBITMAP bmp = ::CreateCompatibleBitmap(wdc, w, h);
    HDC mem = ::CreateCompatibleDC(wdc);
    BOOL ok = FALSE;
    if (bmp && mem)
    {
        HGDIOBJ old = ::SelectObject(mem, bmp);
        ::BitBlt(mem, 0, 0, w, h, wdc, 0, 0, SRCCOPY);
        ::SelectObject(mem, old);
        if (::OpenClipboard(hWnd))
        {
            ::EmptyClipboard();
            ok = ::SetClipboardData(CF_BITMAP, bmp) != nullptr;
            ::CloseClipboard();
        }
    }
    if (mem)
        ::DeleteDC(mem);
    if (bmp && !ok)
        ::DeleteObject(bmp);
    ::ReleaseDC(hWnd, wdc);
    return ok;
}

int CFOBitmap::GetBitCount() const
{
    return m_lpBMIH ? m_lpBMIH->biBitCount : 0;
}

int CFOBitmap::GetNumClrEntries() const
{
    return m_lpBMIH ? TableEntries(m_lpBMIH->biBitCount) : 0;
}

DWORD CFOBitmap::GetSizeBytes() const
{
    return DWORD(double(m_nBitCount) * m_nWidth * m_nHeight / 8);
}

int CFOBitmap::GetWidthExt() const
{
    if (!m_lXPelsPerMeter)
        return m_nWidth;
    return CFODrawHelper::RoundValue(m_nWidth * double(FOPFraction(3780, m_lXPelsPerMeter)));
}

int CFOBitmap::GetHeightExt() const
{
    if (!m_lYPelsPerMeter)
        return m_nHeight;
    return CFODrawHelper::RoundValue(m_nHeight * double(FOPFraction(3780, m_lYPelsPerMeter)));
}

void CFOBitmap::GetLineArray(CFOArray<BYTE*>& lines)
{
    const int stride = GetLineBytes(GetBitCount(), m_nWidth);
    if (!m_lpBits || !lines.SetSize(m_nHeight))
        return;
    for (int i = 0; i < m_nHeight; ++i)
        lines[i] = m_lpBits + size_t(m_nHeight - 1 - i) * stride;
}

void CFOBitmap::GetLineArray(CFOArray<const BYTE*>& lines) const
{
    const int stride = GetLineBytes(GetBitCount(), m_nWidth);
    if (!m_lpBits || !lines.SetSize(m_nHeight))
        return;
    for (int i = 0; i < m_nHeight; ++i)
        lines[i] = m_lpBits + size_t(m_nHeight - 1 - i) * stride;
}

BYTE CFOBitmap::GetPixelIndex(int x, int y) const
{
    const int bits = GetBitCount();
    const BYTE* row = m_lpBits + size_t(y) * GetLineBytes(bits, m_nWidth);
    switch (bits)
    {
    case 8: return row[x];
    case 4: return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    default: return 0;
    }
}

void CFOBitmap::SetPixelIndex(int x, int y, BYTE index)
{
    const int bits = GetBitCount();
    BYTE* row = m_lpBits + size_t(y) * GetLineBytes(bits, m_nWidth);
    switch (bits)
    {
    case 8:
        row[x] = index;
        break;
    case 4:
        if (x & 1)
            row[x / 2] = static_cast<BYTE>((row[x / 2] & 0xF0) | (index & 0x0F));
        else
            row[x / 2] = static_cast<BYTE>((row[x / 2] & 0x0F) | ((index & 0x0F) << 4));
        break;
    case 1:
    {
        const BYTE mask = static_cast<BYTE>(0x80 >> (x % 8));
        row[x / 8] = static_cast<BYTE>(index ? (row[x / 8] | mask) : (row[x / 8] & ~mask));
        break;
    }
    default:
        break;
    }
}

COLORREF CFOBitmap::GetPixelColor(int x, int y) const
{
    const int bits = GetBitCount();
    const BYTE* row = m_lpBits + size_t(y) * GetLineBytes(bits, m_nWidth);
    switch (bits)
    {
    case 4:
    case 8:
    {
        if (!m_lpRGB)
            return 0;
        const RGBQUAD& q = m_lpRGB[GetPixelIndex(x, y)];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    case 24: return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 32: return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    default: return 0;
    }
}

void CFOBitmap::SetPixelColor(int x, int y, COLORREF color)
{
    const int bits = GetBitCount();
    if (bits <= 8)
    {
        if (m_lpRGB)
        {
            RGBQUAD q{GetBValue(color), GetGValue(color), GetRValue(color), 0};
            SetPixelIndex(x, y, GetNearestIndex(q));
        }
        return;
    }
    BYTE* row = m_lpBits + size_t(y) * GetLineBytes(bits, m_nWidth);
    BYTE* p = bits == 24 ? row + 3 * x : bits == 32 ? row + 4 * x : nullptr;
    if (!p)
        return;   // 16-bit pixels are left as they are
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
}

BYTE CFOBitmap::GetNearestIndex(RGBQUAD c) const
{
    if (!m_lpRGB || !m_lpBMIH || !m_lpBMIH->biClrUsed)
        return 0;
    const DWORD n = m_lpBMIH->biClrUsed < 256 ? m_lpBMIH->biClrUsed : 256;
    long best = 200000;
    BYTE index = 0;
    for (DWORD i = 0; i < n; ++i)
    {
        const long db = long(m_lpRGB[i].rgbBlue) - c.rgbBlue;
        const long dg = long(m_lpRGB[i].rgbGreen) - c.rgbGreen;
        const long dr = long(m_lpRGB[i].rgbRed) - c.rgbRed;
        const long d = db * db + dg * dg + dr * dr;
        if (d == 0)
            return static_cast<BYTE>(i);
        if (d < best)
        {
            best = d;
            index = static_cast<BYTE>(i);
        }
    }
    return index;
}

BOOL CFOBitmap::CreatePalette()
{
    if (!m_lpBMIH)
        return FALSE;
    if (m_lpBMIH->biBitCount == 24)
        return TRUE;
    const DWORD used = m_lpBMIH->biClrUsed ? m_lpBMIH->biClrUsed : m_nColors;
    DWORD entries = used > m_nColors ? used : m_nColors;
    if (entries > 256)
        entries = 256;
    if (!entries || !m_lpRGB)
        return TRUE;   // nothing to build a palette from
    const DWORD fromTable = used < entries ? used : entries;

    std::vector<BYTE> buf(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
    LOGPALETTE* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(entries);
    for (DWORD i = 0; i < fromTable; ++i)
    {
        lp->palPalEntry[i].peRed = m_lpRGB[i].rgbRed;
        lp->palPalEntry[i].peGreen = m_lpRGB[i].rgbGreen;
        lp->palPalEntry[i].peBlue = m_lpRGB[i].rgbBlue;
        lp->palPalEntry[i].peFlags = 0;
    }
    delete m_pPalette;
    m_pPalette = new CPalette;
    return m_pPalette->Attach(::CreatePalette(lp));
}

void CFOBitmap::DoPadBits()
{
    if (!m_bPadded && m_lpBits && m_nWidth > 0 && m_nHeight > 0)
    {
        const int packed = PackedLineBytes(m_nBitCount, m_nWidth);
        const int padded = GetLineBytes(m_nBitCount, m_nWidth);
        // Only when the block has room for the padded rows.
        if (packed < padded && BlockSize(m_lpBits) >= SIZE_T(padded) * SIZE_T(m_nHeight))
        {
            for (int row = m_nHeight - 1; row >= 1; --row)
            {
                BYTE* to = m_lpBits + size_t(row) * padded;
                std::memmove(to, m_lpBits + size_t(row) * packed, packed);
                std::memset(to + packed, 0, padded - packed);
            }
            std::memset(m_lpBits + packed, 0, padded - packed);
        }
    }
    m_bPadded = TRUE;
    m_nByteWidth = CorrectValue(m_nWidth);
}

void CFOBitmap::ReloadPadBits()
{
    if (!m_bPadded)
        return;
    if (m_lpBits && m_nWidth > 0)
    {
        const int packed = PackedLineBytes(m_nBitCount, m_nWidth);
        const int padded = GetLineBytes(m_nBitCount, m_nWidth);
        for (int row = 1; row < m_nHeight; ++row)
            std::memmove(m_lpBits + size_t(row) * packed, m_lpBits + size_t(row) * padded, packed);
    }
    m_bPadded = FALSE;
}

int CFOBitmap::Stretch(CDC* pDC, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy, DWORD dwRop)
{
    if (!m_lpBMIH || !pDC)
        return 0;
    const BITMAPINFO* bi = reinterpret_cast<const BITMAPINFO*>(m_lpBMIH);
    if (!m_bHalftone)
        return ::StretchDIBits(pDC->GetSafeHdc(), x, y, cx, cy, sx, sy, scx, scy, m_lpBits, bi, DIB_RGB_COLORS, dwRop);

    CPalette halftone;
    if (!halftone.CreateHalftonePalette(pDC))
        return 0;
    CPalette* old = pDC->SelectPalette(&halftone, TRUE);
    if (!old)
        return 0;
    pDC->RealizePalette();
    int oldMode = 0;
    if (pDC->m_hAttribDC)
        oldMode = ::SetStretchBltMode(pDC->m_hAttribDC, HALFTONE);
    const int result =
        ::StretchDIBits(pDC->GetSafeHdc(), x, y, cx, cy, sx, sy, scx, scy, m_lpBits, bi, DIB_RGB_COLORS, dwRop);
    if (pDC->m_hAttribDC)
        ::SetStretchBltMode(pDC->m_hAttribDC, oldMode);
    pDC->SelectPalette(old, TRUE);
    return result;
}

int CFOBitmap::ExtStretch(CDC* pDC, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy, DWORD)
{
    VxDraw()->DoDrawBitmap(pDC, this, CRect(x, y, x + cx, y + cy), sx, sy, scx, scy, FALSE, 0xFFFFFF, 0);
    return TRUE;
}

BOOL CFOBitmap::DrawSimple(CDC* pDC, const CRect& rcDest, const CRect& rcSrc)
{
    if (rcDest.Width() < 1 || rcDest.Height() < 1 || rcSrc.Width() < 1 || rcSrc.Height() < 1)
        return TRUE;
    return Stretch(pDC, rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height(), rcSrc.left, rcSrc.top,
                   rcSrc.Width(), rcSrc.Height(), SRCCOPY);
}

BOOL CFOBitmap::DrawTile(CDC* pDC, const CRect& rcDest, const CRect& rcSrc, UINT flags)
{
    const int dw = rcDest.Width(), dh = rcDest.Height();
    const int sw = rcSrc.Width(), sh = rcSrc.Height();
    if (dw < 1 || dh < 1 || sw < 1 || sh < 1)
        return TRUE;
    if (flags == 0)
        return DrawSimple(pDC, rcDest, rcSrc);
    if ((sw == 1 && (sh == 1 || sh == dh)) || (sh == 1 && (sw == 1 || sw == dw)))
        return DrawSimple(pDC, rcDest, rcSrc);

    const int tileW = ((flags & 2) && sw < dw) ? sw : dw;
    const int tileH = ((flags & 1) && sh < dh) ? sh : dh;
    for (int y = rcDest.top; y < rcDest.bottom; y += tileH)
    {
        for (int x = rcDest.left; x < rcDest.right; x += tileW)
        {
            CRect tile(x, y, x + tileW, y + tileH);
            CRect src = rcSrc;
            if (flags & 1)
            {
                src.bottom = src.top + tileH;
                if (tile.bottom > rcDest.bottom)
                {
                    // Source rows count from the bottom of the picture: the
                    // top rows that continue the pattern have the higher numbers.
                    src.top += tile.bottom - rcDest.bottom;
                    tile.bottom = rcDest.bottom;
                }
            }
            if (flags & 2)
            {
                src.right = src.left + tileW;
                if (tile.right > rcDest.right)
                {
                    src.right -= tile.right - rcDest.right;
                    tile.right = rcDest.right;
                }
            }
            DrawSimple(pDC, tile, src);
        }
    }
    return TRUE;
}

HRGN CFOBitmap::CreateRgnFromBitmap(CDC* pDC, COLORREF transparent)
{
    CBitmap* ddb = CreateDDB(pDC);
    if (!ddb || !ddb->GetSafeHandle())
    {
        delete ddb;
        return nullptr;
    }
    HDC mem = ::CreateCompatibleDC(pDC ? pDC->GetSafeHdc() : nullptr);
    if (!mem)
    {
        delete ddb;
        return nullptr;
    }
    HGDIOBJ old = ::SelectObject(mem, ddb->GetSafeHandle());

    std::vector<RECT> rects;
    rects.reserve(40);
    const int w = m_nWidth, h = m_nHeight;
    for (int r = 0; r < h; ++r)
    {
        const int y = h - 1 - r;   // the DDB's rows run top down
        const int top = h - r - 1, bottom = h - r;
        int start = -1;
        for (int x = 0; x < w; ++x)
        {
            const bool opaque = ::GetPixel(mem, x, y) != transparent;
            if (start < 0)
            {
                if (opaque)
                {
                    start = x;
                    if (x == w - 1)
                    {
                        rects.push_back(RECT{x, top, x + 1, bottom});
                        start = -1;
                    }
                }
            }
            else if (!opaque || x == w - 1)
            {
                rects.push_back(RECT{start, top, opaque ? x + 1 : x, bottom});
                start = -1;
            }
        }
    }
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    delete ddb;

    HRGN result = ::CreateRectRgn(0, 0, 0, 0);
    for (const RECT& rc : rects)
    {
        HRGN one = ::CreateRectRgnIndirect(&rc);
        ::CombineRgn(result, result, one, RGN_OR);
        ::DeleteObject(one);
    }
    return result;
}

HBITMAP CFOBitmap::ReplaceColor(HBITMAP hBitmap, COLORREF from, COLORREF to, HDC hdc)
{
    if (!hBitmap)
        return nullptr;
    HDC src = ::CreateCompatibleDC(hdc);
    if (!src)
        return nullptr;
    HBITMAP oneByOne = nullptr;
    if (hdc && ::GetCurrentObject(hdc, OBJ_BITMAP) == hBitmap)
    {
        oneByOne = ::CreateBitmap(1, 1, 1, 1, nullptr);
        ::SelectObject(hdc, oneByOne);
    }
    BITMAP bm{};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    HGDIOBJ oldSrc = ::SelectObject(src, hBitmap);

    HBITMAP section = nullptr;
    HDC dst = ::CreateCompatibleDC(hdc);
    if (dst)
    {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = 40;
        bi.bmiHeader.biWidth = bm.bmWidth;
        bi.bmiHeader.biHeight = bm.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        section = ::CreateDIBSection(dst, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (section && bits)
        {
            HGDIOBJ oldDst = ::SelectObject(dst, section);
            ::BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
            ::GdiFlush();
            const DWORD f = (GetRValue(from) << 16) | (GetGValue(from) << 8) | GetBValue(from);
            const DWORD t = (GetRValue(to) << 16) | (GetGValue(to) << 8) | GetBValue(to);
            DWORD* px = static_cast<DWORD*>(bits);
            for (LONG i = LONG(bm.bmWidth) * bm.bmHeight - 1; i >= 0; --i)
                if ((px[i] & 0x00FFFFFF) == f)
                    px[i] = t;
            ::SelectObject(dst, oldDst);
        }
        ::DeleteDC(dst);
    }
    ::SelectObject(src, oldSrc);
    if (oneByOne)
    {
        ::SelectObject(hdc, hBitmap);
        ::DeleteObject(oneByOne);
    }
    ::DeleteDC(src);
    return section;
}
