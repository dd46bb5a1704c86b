#include "canvas/FOPreviewMemDC.h"

#include "framework/CException.h"

#include <vector>

IMPLEMENT_DYNCREATE(CFOPreviewBitmap, CBitmap)
IMPLEMENT_DYNAMIC(CFOPreviewDC, CDC)

namespace {

// Colours of a DIB: the used count of a 40-byte header when set, else by
// depth (none above 8 bits).
int DIBColours(const BYTE* p)
{
    const DWORD size = *reinterpret_cast<const DWORD*>(p);
    WORD bits = 0;
    if (size >= sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(p);
        if (h->biClrUsed)
            return int(h->biClrUsed);
        bits = h->biBitCount;
    } else {
        bits = reinterpret_cast<const BITMAPCOREHEADER*>(p)->bcBitCount;
    }
    switch (bits) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool IsCoreHeader(const BYTE* p)
{
    return *reinterpret_cast<const DWORD*>(p) < sizeof(BITMAPINFOHEADER);
}

int PaletteBytes(const BYTE* p)
{
    return DIBColours(p) * (IsCoreHeader(p) ? int(sizeof(RGBTRIPLE)) : int(sizeof(RGBQUAD)));
}

} // namespace

CFOPreviewBitmap::~CFOPreviewBitmap()
{
    DeleteObject();
}

HGLOBAL CFOPreviewBitmap::GetDIBHandle()
{
    BITMAP bm = {};
    if (!GetSafeHandle() || !::GetObjectA(GetSafeHandle(), sizeof(bm), &bm))
        return nullptr;
    const int b = bm.bmPlanes * bm.bmBitsPixel;
    const WORD depth = b <= 1 ? 1 : b <= 4 ? 4 : b <= 8 ? 8 : 24;
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = depth;
    bi.biCompression = BI_RGB;

    HDC hdc = ::GetDC(nullptr);
    HPALETTE hOldPal = ::SelectPalette(hdc, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
    ::RealizePalette(hdc);
    const auto fail = [&](HGLOBAL h) -> HGLOBAL {
        if (h)
            ::GlobalFree(h);
        ::SelectPalette(hdc, hOldPal, FALSE);
        ::ReleaseDC(nullptr, hdc);
        return nullptr;
    };
    const DWORD colourBytes = DWORD(PaletteBytes(reinterpret_cast<const BYTE*>(&bi)));
    HGLOBAL hDIB = ::GlobalAlloc(GHND, bi.biSize + colourBytes);
    if (!hDIB)
        return fail(nullptr);
    BITMAPINFOHEADER* p = static_cast<BITMAPINFOHEADER*>(::GlobalLock(hDIB));
    *p = bi;
    // The platform fills in the image size; no pixels yet.
    ::GetDIBits(hdc, static_cast<HBITMAP>(GetSafeHandle()), 0, UINT(bi.biHeight), nullptr,
                reinterpret_cast<BITMAPINFO*>(p), DIB_RGB_COLORS);
    bi = *p;
    ::GlobalUnlock(hDIB);
    if (bi.biSizeImage == 0)
        bi.biSizeImage = ((DWORD(depth) * DWORD(bi.biWidth) + 31) / 32) * 4 * DWORD(bi.biHeight);
    HGLOBAL hGrown = ::GlobalReAlloc(hDIB, bi.biSize + colourBytes + bi.biSizeImage, GMEM_MOVEABLE);
    if (!hGrown)
        return fail(hDIB);
    hDIB = hGrown;
    p = static_cast<BITMAPINFOHEADER*>(::GlobalLock(hDIB));
    // The header the first call may have changed is put back whole.
    *p = bi;
    const int nRows = ::GetDIBits(hdc, static_cast<HBITMAP>(GetSafeHandle()), 0, UINT(bi.biHeight),
                                  reinterpret_cast<BYTE*>(p) + bi.biSize + colourBytes,
                                  reinterpret_cast<BITMAPINFO*>(p), DIB_RGB_COLORS);
    ::GlobalUnlock(hDIB);
    if (nRows == 0)
        return fail(hDIB);
    ::SelectPalette(hdc, hOldPal, FALSE);
    ::ReleaseDC(nullptr, hdc);
    return hDIB;
}

int CFOPreviewBitmap::CreateDIBPalette(HGLOBAL hDIB, CPalette* pPalette)
{
    if (!hDIB || !pPalette)
        return FALSE;
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(hDIB));
    if (!p)
        return FALSE;
    const int n = DIBColours(p);
    if (n == 0) {
        ::GlobalUnlock(hDIB);
        return FALSE;
    }
    std::vector<BYTE> mem;
    try {
        mem.resize(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(n));
    } catch (...) {
        ::GlobalUnlock(hDIB);
        return FALSE;
    }
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(mem.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = WORD(n);
    const bool bCore = IsCoreHeader(p);
    const BYTE* pTable = p + *reinterpret_cast<const DWORD*>(p);
    for (int i = 0; i < n; i++) {
        const BYTE* e = pTable + i * (bCore ? 3 : 4);
        pLog->palPalEntry[i].peBlue = e[0];
        pLog->palPalEntry[i].peGreen = e[1];
        pLog->palPalEntry[i].peRed = e[2];
        pLog->palPalEntry[i].peFlags = 0;
    }
    ::GlobalUnlock(hDIB);
    HPALETTE hPal = ::CreatePalette(pLog);
    if (!hPal)
        return FALSE;
    pPalette->DeleteObject();
    return pPalette->Attach(hPal);
}

LPSTR CFOPreviewBitmap::FOFindDIBBits(LPSTR lpDIB)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(lpDIB);
    return lpDIB + *reinterpret_cast<const DWORD*>(p) + PaletteBytes(p);
}

HBITMAP CFOPreviewBitmap::ConvertToDDB(HGLOBAL hDIB)
{
    if (!hDIB)
        return nullptr;
    CPalette pal;
    const BOOL bPal = CreateDIBPalette(hDIB, &pal);
    LPSTR lpDIB = static_cast<LPSTR>(::GlobalLock(hDIB));
    if (!lpDIB)
        return nullptr;
    HDC hdc = ::GetDC(nullptr);
    HPALETTE hOld = nullptr;
    if (bPal) {
        hOld = ::SelectPalette(hdc, static_cast<HPALETTE>(pal.GetSafeHandle()), FALSE);
        ::RealizePalette(hdc);
    }
    HBITMAP hBitmap = ::CreateDIBitmap(hdc, reinterpret_cast<BITMAPINFOHEADER*>(lpDIB), CBM_INIT,
                                       FOFindDIBBits(lpDIB), reinterpret_cast<BITMAPINFO*>(lpDIB), DIB_RGB_COLORS);
    if (hOld)
        ::SelectPalette(hdc, hOld, FALSE);
    ::ReleaseDC(nullptr, hdc);
    ::GlobalUnlock(hDIB);
    return hBitmap;
}

void CFOPreviewBitmap::DrawDIB(HGLOBAL hDIB)
{
    if (!hDIB)
        return;
    CPalette pal;
    const BOOL bPal = CreateDIBPalette(hDIB, &pal);
    LPSTR lpDIB = static_cast<LPSTR>(::GlobalLock(hDIB));
    if (!lpDIB)
        return;
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(lpDIB);
    LONG w, hgt;
    if (IsCoreHeader(reinterpret_cast<const BYTE*>(lpDIB))) {
        w = reinterpret_cast<const BITMAPCOREHEADER*>(lpDIB)->bcWidth;
        hgt = reinterpret_cast<const BITMAPCOREHEADER*>(lpDIB)->bcHeight;
    } else {
        w = h->biWidth;
        hgt = h->biHeight < 0 ? -h->biHeight : h->biHeight;
    }
    HDC hdc = ::GetDC(nullptr);
    HPALETTE hOld = bPal ? ::SelectPalette(hdc, static_cast<HPALETTE>(pal.GetSafeHandle()), TRUE) : nullptr;
    if (bPal)
        ::RealizePalette(hdc);
    const int nOldMode = ::SetStretchBltMode(hdc, COLORONCOLOR);
    ::SetDIBitsToDevice(hdc, 0, 0, DWORD(w), DWORD(hgt), 0, 0, 0, UINT(hgt), FOFindDIBBits(lpDIB),
                        reinterpret_cast<BITMAPINFO*>(lpDIB), DIB_RGB_COLORS);
    ::SetStretchBltMode(hdc, nOldMode);
    if (hOld)
        ::SelectPalette(hdc, hOld, TRUE);
    ::ReleaseDC(nullptr, hdc);
    ::GlobalUnlock(hDIB);
}

// ---- CFOPreviewDC

CFOPreviewDC::CFOPreviewDC()
{
    if (!CreateCompatibleDC(nullptr))
        AfxThrowResourceException();
}

CFOPreviewDC::~CFOPreviewDC()
{
    if (m_pOldBitmap)
        SelectObject(m_pOldBitmap);
    DeleteDC();
}

void CFOPreviewDC::Create(CSize size, CFOPreviewBitmap* pBitmap)
{
    if (!pBitmap)
        return;
    HDC hScreen = ::GetDC(nullptr);
    pBitmap->DeleteObject();
    const BOOL bMade = pBitmap->Attach(::CreateCompatibleBitmap(hScreen, size.cx, size.cy));
    ::ReleaseDC(nullptr, hScreen);
    if (!bMade)
        AfxThrowResourceException();
    CBitmap* pOld = SelectObject(pBitmap);
    if (!m_pOldBitmap)
        m_pOldBitmap = pOld;
    FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
}

// ---- CFOBoxMemDC

CFOBoxMemDC::CFOBoxMemDC(CDC* pDC, CRect rc) : m_pDC(pDC), m_rect(rc)
{
    if (!pDC)
        AfxThrowResourceException();
    HDC hAttr = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
    POINT pt;
    SIZE sz;
    ::GetViewportOrgEx(hAttr, &pt);
    m_nViewOrgX = pt.x;
    m_nViewOrgY = pt.y;
    ::GetWindowOrgEx(hAttr, &pt);
    m_nWndOrgX = pt.x;
    m_nWndOrgY = pt.y;
    ::GetViewportExtEx(hAttr, &sz);
    m_nViewExtX = sz.cx;
    m_nViewExtY = sz.cy;
    ::GetWindowExtEx(hAttr, &sz);
    m_nWndExtX = sz.cx;
    m_nWndExtY = sz.cy;
    if (!CreateCompatibleDC(pDC))
        AfxThrowResourceException();
    if (!m_bitmap.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height())) {
        DeleteDC();
        AfxThrowResourceException();
    }
    m_pOldBitmap = SelectObject(&m_bitmap);
    ApplyMapping();
}

void CFOBoxMemDC::ApplyMapping()
{
    ::SetViewportOrgEx(m_hDC, m_nViewOrgX, m_nViewOrgY, nullptr);
    ::SetWindowOrgEx(m_hDC, m_nWndOrgX, m_nWndOrgY, nullptr);
    // The extents count only in the scalable map modes; the mode stays as
    // the context was made.
    ::SetViewportExtEx(m_hDC, m_nViewExtX, m_nViewExtY, nullptr);
    ::SetWindowExtEx(m_hDC, m_nWndExtX, m_nWndExtY, nullptr);
}

CFOBoxMemDC::~CFOBoxMemDC()
{
    ApplyMapping();
    // The copy goes by device positions, alike in both contexts.
    const int nSaved = ::SaveDC(m_pDC->m_hDC);
    for (HDC h : {m_pDC->m_hDC, m_hDC}) {
        ::SetMapMode(h, MM_TEXT);
        ::SetViewportOrgEx(h, 0, 0, nullptr);
        ::SetWindowOrgEx(h, 0, 0, nullptr);
    }
    ::BitBlt(m_pDC->m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left,
             m_rect.top, SRCCOPY);
    ::RestoreDC(m_pDC->m_hDC, nSaved);
    if (m_pOldBitmap)
        SelectObject(m_pOldBitmap);
    m_bitmap.DeleteObject();
    DeleteDC();
}
