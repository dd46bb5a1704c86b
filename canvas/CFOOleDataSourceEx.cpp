#include "canvas/CFOOleDataSourceEx.h"

#include "canvas/CFODragDropHelper.h"
#include "canvas/CFOOleDropSourceEx.h"
#include "framework/AfxModuleState.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "ui/windows/CFOToolBoxItem.h"

#include <cstring>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CFOOleDataSourceEx, COleDataSource)

BEGIN_INTERFACE_MAP(CFOOleDataSourceEx, COleDataSource)
    INTERFACE_PART(CFOOleDataSourceEx, IID_IDataObject, DataObjectEx)
END_INTERFACE_MAP()

namespace {

FORMATETC MakeFormatEtc(CLIPFORMAT cfFormat, DWORD tymed)
{
    return {cfFormat, nullptr, DVASPECT_CONTENT, -1, tymed};
}

BOOL IsFileContents(const FORMATETC* f)
{
    return f && CFODragDropHelper::IsRegisteredFormat(f->cfFormat, "FileContents");
}

// A DIB section copy of a bitmap, at its own size or at cx x cy; null on
// failure.
HBITMAP CopyAsDibSection(HBITMAP hSrc, int cx = 0, int cy = 0)
{
    BITMAP bm = {};
    if (!::GetObjectA(hSrc, sizeof(bm), &bm))
        return nullptr;
    if (cx <= 0 || cy <= 0) {
        cx = bm.bmWidth;
        cy = bm.bmHeight;
    }
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = bm.bmBitsPixel >= 24 ? bm.bmBitsPixel : 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hDst = ::CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hDst) {
        HDC hSrcDC = ::CreateCompatibleDC(hScreen), hDstDC = ::CreateCompatibleDC(hScreen);
        HGDIOBJ o1 = ::SelectObject(hSrcDC, hSrc), o2 = ::SelectObject(hDstDC, hDst);
        if (cx == bm.bmWidth && cy == bm.bmHeight)
            ::BitBlt(hDstDC, 0, 0, cx, cy, hSrcDC, 0, 0, SRCCOPY);
        else {
            ::SetStretchBltMode(hDstDC, HALFTONE);
            ::StretchBlt(hDstDC, 0, 0, cx, cy, hSrcDC, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        }
        ::SelectObject(hSrcDC, o1);
        ::SelectObject(hDstDC, o2);
        ::DeleteDC(hSrcDC);
        ::DeleteDC(hDstDC);
    }
    ::ReleaseDC(nullptr, hScreen);
    return hDst;
}

// A device-dependent copy (for bitmaps below 16 bits per pixel).
HBITMAP CopyCompatible(HBITMAP hSrc, int cx, int cy)
{
    BITMAP bm = {};
    if (!::GetObjectA(hSrc, sizeof(bm), &bm))
        return nullptr;
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hDst = ::CreateCompatibleBitmap(hScreen, cx, cy);
    if (hDst) {
        HDC hSrcDC = ::CreateCompatibleDC(hScreen), hDstDC = ::CreateCompatibleDC(hScreen);
        HGDIOBJ o1 = ::SelectObject(hSrcDC, hSrc), o2 = ::SelectObject(hDstDC, hDst);
        ::SetStretchBltMode(hDstDC, HALFTONE);
        ::StretchBlt(hDstDC, 0, 0, cx, cy, hSrcDC, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        ::SelectObject(hSrcDC, o1);
        ::SelectObject(hDstDC, o2);
        ::DeleteDC(hSrcDC);
        ::DeleteDC(hDstDC);
    }
    ::ReleaseDC(nullptr, hScreen);
    return hDst;
}

} // namespace

CFOOleDataSourceEx::CFOOleDataSourceEx(CWnd* pWnd, FOPRenderDataFunc pRender) : m_pWnd(pWnd), m_pRenderFunc(pRender)
{
    // The shell's helper is optional (a missing one only means no image).
    if (SUCCEEDED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper,
                                     reinterpret_cast<void**>(&m_pDragSourceHelper))) &&
        m_pDragSourceHelper) {
        IDragSourceHelper2* p2 = nullptr;
        if (SUCCEEDED(m_pDragSourceHelper->QueryInterface(IID_IDragSourceHelper2, reinterpret_cast<void**>(&p2))) &&
            p2) {
            m_pDragSourceHelper->Release();
            m_pDragSourceHelper = p2;
            m_pDragSourceHelper2 = p2;
        }
    } else {
        m_pDragSourceHelper = nullptr;
    }
}

CFOOleDataSourceEx::~CFOOleDataSourceEx()
{
    if (m_pDragSourceHelper)
        m_pDragSourceHelper->Release();
    m_pDragSourceHelper = nullptr;
    m_pDragSourceHelper2 = nullptr;
}

LPDATAOBJECT CFOOleDataSourceEx::ThisDataObject()
{
    return static_cast<LPDATAOBJECT>(GetInterface(&IID_IDataObject));
}

DROPEFFECT CFOOleDataSourceEx::DoDragDropEx(DROPEFFECT dwEffects, LPCRECT lpRectStartDrag)
{
    CFOOleDropSourceEx dropSource;
    // The drop source reads the shell's drag-window values from here.
    dropSource.m_pIDataObj = ThisDataObject();
    const DROPEFFECT effect = DoDragDrop(dwEffects, lpRectStartDrag, &dropSource);
    m_nDragResult = dropSource.m_nDragResult;
    if ((effect & ~DROPEFFECT_SCROLL) != DROPEFFECT_NONE)
        m_nDragResult |= DragResDropped;
    return effect;
}

BOOL CFOOleDataSourceEx::AllowFO_DROPDESCRIPTIONText()
{
    return m_pDragSourceHelper2 && SUCCEEDED(m_pDragSourceHelper2->SetFlags(DSH_ALLOWDROPDESCRIPTIONTEXT));
}

BOOL CFOOleDataSourceEx::SetDragImageWindow(HWND hWnd, const POINT* pPoint)
{
    if (!m_pDragSourceHelper)
        return FALSE;
    POINT pt = pPoint ? *pPoint : POINT{0, 0};
    return SUCCEEDED(m_pDragSourceHelper->InitializeFromWindow(hWnd, &pt, ThisDataObject()));
}

BOOL CFOOleDataSourceEx::SetDragImage(HBITMAP hBitmap, const CPoint* pPoint, COLORREF clr)
{
    if (!hBitmap)
        return FALSE;
    if (!m_pDragSourceHelper) {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    BITMAP bm = {};
    if (!::GetObjectA(hBitmap, sizeof(bm), &bm)) {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    SHDRAGIMAGE di = {};
    di.sizeDragImage.cx = bm.bmWidth;
    di.sizeDragImage.cy = bm.bmHeight;
    // The cursor sits at the image's centre whatever the caller offered.
    di.ptOffset.x = bm.bmWidth / 2;
    di.ptOffset.y = bm.bmHeight / 2;
    di.hbmpDragImage = hBitmap;
    di.crColorKey = clr == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : clr;
    if (SUCCEEDED(m_pDragSourceHelper->InitializeFromBitmap(&di, ThisDataObject())))
        return TRUE;
    ::DeleteObject(hBitmap);
    return FALSE;
}

BOOL CFOOleDataSourceEx::SetDragImage(CBitmap& Bitmap, const CPoint* pPoint, COLORREF clr)
{
    return SetDragImage(static_cast<HBITMAP>(Bitmap.Detach()), pPoint, clr);
}

BOOL CFOOleDataSourceEx::InitDragImage(UINT nResBM, const CPoint* pPoint, COLORREF clr)
{
    if (!m_pDragSourceHelper)
        return FALSE;
    HBITMAP h = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(LOWORD(nResBM)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!h)
        return FALSE;
    if (clr)
        h = ReplaceBlack(h);
    return SetDragImage(h, pPoint, clr);
}

BOOL CFOOleDataSourceEx::InitDragImage(HBITMAP hBitmap, int nScale, const CPoint* pPoint, COLORREF clr)
{
    if (!m_pDragSourceHelper || !hBitmap)
        return FALSE;
    BITMAP bm = {};
    if (!::GetObjectA(hBitmap, sizeof(bm), &bm))
        return FALSE;
    CSize size(bm.bmWidth, bm.bmHeight);
    ScaleSize(nScale, size, nullptr);
    if (clr == CLR_NONE)
        clr = ::GetSysColor(COLOR_WINDOW);
    HBITMAP hCopy = nullptr;
    if (bm.bmBitsPixel >= 16 && clr) {
        hCopy = CopyAsDibSection(hBitmap, size.cx, size.cy);
        if (hCopy)
            hCopy = ReplaceBlack(hCopy);
    } else {
        hCopy = CopyCompatible(hBitmap, size.cx, size.cy);
    }
    return hCopy ? SetDragImage(hCopy, pPoint, clr) : FALSE;
}

BOOL CFOOleDataSourceEx::InitDrawImageExt(CWnd* pWnd, CFOToolBoxItem* pItem, const CPoint* pPoint, COLORREF clr)
{
    // A drag without an image still goes on: the answer is always TRUE.
    if (!m_pDragSourceHelper || !pItem)
        return TRUE;
    CBitmap bmp;
    pItem->GetBitmap(bmp);
    if (HBITMAP h = static_cast<HBITMAP>(bmp.GetSafeHandle()))
        InitDragImage(h, 100, pPoint, clr);
    bmp.DeleteObject();
    return TRUE;
}

BOOL CFOOleDataSourceEx::InitDragImage(CWnd* pWnd, LPCRECT lpRect, int nScale, const CPoint* pPoint, COLORREF clr)
{
    if (!m_pDragSourceHelper || !pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    CRect rc;
    if (lpRect)
        rc = *lpRect;
    else
        ::GetClientRect(pWnd->GetSafeHwnd(), &rc);
    ::ClientToScreen(pWnd->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.left));
    ::ClientToScreen(pWnd->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.right));
    CBitmap bmp;
    COLORREF clrBk = 0;
    if (!BitmapFromWnd(pWnd, bmp, nullptr, &rc, &clrBk, nScale))
        return FALSE;
    if (clr == CLR_NONE)
        clr = clrBk;
    HBITMAP h = static_cast<HBITMAP>(bmp.Detach());
    if (clr)
        h = ReplaceBlack(h);
    return SetDragImage(h, pPoint, clr);
}

BOOL CFOOleDataSourceEx::InitDragImage(CWnd* pWnd, LPCSTR lpszText, const CPoint* pPoint, BOOL bHilite)
{
    if (!m_pDragSourceHelper || !pWnd || !pWnd->GetSafeHwnd() || !lpszText || !*lpszText)
        return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC hClient = ::GetDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hClient);
    LOGFONTA lf = {};
    HFONT hWndFont = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
    if (!hWndFont || !::GetObjectA(hWndFont, sizeof(lf), &lf))
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfQuality = NONANTIALIASED_QUALITY;
    HFONT hFont = ::CreateFontIndirectA(&lf);
    HGDIOBJ hOldFont = ::SelectObject(hMem, hFont);

    RECT rcClient;
    ::GetClientRect(hWnd, &rcClient);
    RECT rc = rcClient;
    UINT nFlags = DT_NOPREFIX;
    if (strchr(lpszText, '\n'))
        nFlags |= DT_EDITCONTROL;
    ::DrawTextA(hMem, lpszText, -1, &rc, nFlags | DT_CALCRECT);
    if (rc.right > rcClient.right)
        rc.right = rcClient.right;
    if (rc.bottom > rcClient.bottom)
        rc.bottom = rcClient.bottom;

    BOOL bResult = FALSE;
    HBITMAP hBmp = rc.right - rc.left > 0 && rc.bottom - rc.top > 0
                       ? ::CreateCompatibleBitmap(hClient, rc.right - rc.left, rc.bottom - rc.top)
                       : nullptr;
    if (hBmp) {
        const COLORREF clrBk = bHilite ? ::GetSysColor(COLOR_HIGHLIGHT) : ::GetBkColor(hClient);
        COLORREF clrText = bHilite ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetTextColor(hClient);
        // Pure black shows as see-through on a layered drag window.
        for (int n = 1; clrText == RGB(0, 0, 0) && n < 256; ++n)
            if (::GetNearestColor(hMem, RGB(n, n, n)) != RGB(0, 0, 0))
                clrText = RGB(n, n, n);
        HGDIOBJ hOldBmp = ::SelectObject(hMem, hBmp);
        RECT rcFill = {0, 0, rc.right - rc.left, rc.bottom - rc.top};
        HBRUSH hBrush = ::CreateSolidBrush(clrBk);
        ::FillRect(hMem, &rcFill, hBrush);
        ::DeleteObject(hBrush);
        ::SetBkColor(hMem, clrBk);
        ::SetTextColor(hMem, clrText);
        ::SetBkMode(hMem, OPAQUE);
        ::DrawTextA(hMem, lpszText, -1, &rcFill, nFlags);
        ::SelectObject(hMem, hOldBmp);
        bResult = TRUE;
        ::SelectObject(hMem, hOldFont);
        ::DeleteObject(hFont);
        hFont = nullptr;
        ::DeleteDC(hMem);
        ::ReleaseDC(hWnd, hClient);
        return SetDragImage(hBmp, pPoint, bHilite ? 0 : clrBk) && bResult;
    }
    ::SelectObject(hMem, hOldFont);
    ::DeleteObject(hFont);
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hClient);
    return bResult;
}

BOOL CFOOleDataSourceEx::InitDragImage(LPCSTR, int, const CPoint*, int)
{
    return FALSE;
}

HBITMAP CFOOleDataSourceEx::ReplaceBlack(HBITMAP hBitmap)
{
    if (!hBitmap)
        return nullptr;
    DIBSECTION ds = {};
    int n = ::GetObjectA(hBitmap, sizeof(ds), &ds);
    if (n != sizeof(DIBSECTION)) {
        BITMAP bm = {};
        if (!::GetObjectA(hBitmap, sizeof(bm), &bm) || bm.bmBitsPixel < 16)
            return hBitmap;
        HBITMAP hCopy = CopyAsDibSection(hBitmap);
        if (!hCopy)
            return hBitmap;
        ::DeleteObject(hBitmap);
        hBitmap = hCopy;
        n = ::GetObjectA(hBitmap, sizeof(ds), &ds);
        if (n != sizeof(DIBSECTION))
            return hBitmap;
    }
    BYTE* pBits = static_cast<BYTE*>(ds.dsBm.bmBits);
    const int nBits = ds.dsBm.bmBitsPixel;
    if (!pBits || nBits < 16)
        return hBitmap;
    ::GdiFlush();
    DWORD dwNew = 0x010101;
    if (ds.dsBitfields[0] && ds.dsBitfields[1] && ds.dsBitfields[2])
        dwNew = GetLowestColorBit(ds.dsBitfields[0]) | GetLowestColorBit(ds.dsBitfields[1]) |
                GetLowestColorBit(ds.dsBitfields[2]);
    const int nStride = ds.dsBm.bmWidthBytes;
    const int nStep = nBits / 8;
    for (int y = 0; y < ds.dsBm.bmHeight; ++y) {
        BYTE* pRow = pBits + size_t(y) * size_t(nStride);
        for (int x = 0; x < ds.dsBm.bmWidth; ++x) {
            BYTE* p = pRow + size_t(x) * size_t(nStep);
            if (nBits == 16) {
                WORD w;
                memcpy(&w, p, 2);
                if (!w) {
                    w = static_cast<WORD>(dwNew & 0xFFFF);
                    memcpy(p, &w, 2);
                }
            } else if (!p[0] && !p[1] && !p[2]) {
                p[0] = static_cast<BYTE>(dwNew & 0xFF);
                p[1] = static_cast<BYTE>((dwNew >> 8) & 0xFF);
                p[2] = static_cast<BYTE>((dwNew >> 16) & 0xFF);
            }
        }
    }
    return hBitmap;
}

int CFOOleDataSourceEx::ScaleSize(int nScale, CSize& size, CDC* pDC)
{
    if (nScale == 100 || nScale == 0)
        return 0;
    if (pDC && pDC->GetSafeHdc() && ::GetDeviceCaps(pDC->GetSafeHdc(), DRIVERVERSION) == 0)
        return 0;
    if (nScale >= 1) {
        size.cx = ::MulDiv(size.cx, nScale, 100);
        size.cy = ::MulDiv(size.cy, nScale, 100);
        return nScale;
    }
    const int nLimit = -nScale;
    if (size.cx > nLimit && size.cx >= size.cy) {
        size.cy = ::MulDiv(size.cy, nLimit, size.cx);
        size.cx = nLimit;
        return nScale;
    }
    if (size.cy > nLimit) {
        size.cx = ::MulDiv(size.cx, nLimit, size.cy);
        size.cy = nLimit;
        return nScale;
    }
    return 0;
}

BOOL CFOOleDataSourceEx::BitmapFromText(CBitmap& Bitmap, CWnd* pWnd, LPCSTR lpszText)
{
    if (!pWnd || !pWnd->GetSafeHwnd() || !lpszText)
        return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC hClient = ::GetDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hClient);
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ hOldFont = hFont ? ::SelectObject(hMem, hFont) : nullptr;
    RECT rc = {0, 0, 0, 0};
    ::DrawTextA(hMem, lpszText, -1, &rc, DT_NOPREFIX | DT_CALCRECT);
    BOOL bResult = FALSE;
    if (rc.right > 0 && rc.bottom > 0) {
        HBITMAP h = ::CreateCompatibleBitmap(hClient, rc.right, rc.bottom);
        if (h) {
            HGDIOBJ hOld = ::SelectObject(hMem, h);
            HBRUSH hBrush = ::CreateSolidBrush(::GetBkColor(hClient));
            ::FillRect(hMem, &rc, hBrush);
            ::DeleteObject(hBrush);
            ::SetBkMode(hMem, TRANSPARENT);
            ::SetTextColor(hMem, ::GetTextColor(hClient));
            ::DrawTextA(hMem, lpszText, -1, &rc, DT_NOPREFIX | DT_NOCLIP);
            ::SelectObject(hMem, hOld);
            Bitmap.DeleteObject();
            Bitmap.Attach(h);
            bResult = TRUE;
        }
    }
    if (hOldFont)
        ::SelectObject(hMem, hOldFont);
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hClient);
    return bResult;
}

BOOL CFOOleDataSourceEx::BitmapFromWnd(CWnd* pWnd, CBitmap& Bitmap, CPalette* pPalette, LPCRECT lpRect,
                                       COLORREF* pBkClr, int nScale)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC hWndDC = ::GetWindowDC(hWnd);
    if (pBkClr)
        *pBkClr = ::GetBkColor(hWndDC);
    RECT rcWnd;
    ::GetWindowRect(hWnd, &rcWnd);
    RECT rc;
    if (lpRect) {
        rc = *lpRect;
    } else {
        ::GetClientRect(hWnd, &rc);
        ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    }
    ::OffsetRect(&rc, -rcWnd.left, -rcWnd.top);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    BOOL bResult = FALSE;
    if (cx > 0 && cy > 0) {
        HDC hMem = ::CreateCompatibleDC(hWndDC);
        CDC dcMem;
        dcMem.Attach(hMem);
        CSize size(cx, cy);
        ScaleSize(nScale, size, &dcMem);
        dcMem.Detach();
        HBITMAP h = ::CreateCompatibleBitmap(hWndDC, size.cx, size.cy);
        if (h) {
            HGDIOBJ hOld = ::SelectObject(hMem, h);
            if (size.cx == cx && size.cy == cy)
                bResult = ::BitBlt(hMem, 0, 0, cx, cy, hWndDC, rc.left, rc.top, SRCCOPY);
            else
                bResult = ::StretchBlt(hMem, 0, 0, size.cx, size.cy, hWndDC, rc.left, rc.top, cx, cy, SRCCOPY);
            ::SelectObject(hMem, hOld);
            if (bResult) {
                Bitmap.DeleteObject();
                Bitmap.Attach(h);
                if (pPalette && (::GetDeviceCaps(hWndDC, RASTERCAPS) & RC_PALETTE)) {
                    std::vector<BYTE> buf(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
                    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(buf.data());
                    pLog->palVersion = 0x300;
                    pLog->palNumEntries = 256;
                    ::GetSystemPaletteEntries(hWndDC, 0, 256, pLog->palPalEntry);
                    pPalette->DeleteObject();
                    pPalette->CreatePalette(pLog);
                }
            } else {
                ::DeleteObject(h);
            }
        }
        ::DeleteDC(hMem);
    }
    ::ReleaseDC(hWnd, hWndDC);
    return bResult;
}

BOOL CFOOleDataSourceEx::BitmapFromWnd(CWnd* pWnd, CBitmap& Bitmap)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    if (rc.right <= 0 || rc.bottom <= 0)
        return FALSE;
    HDC hClient = ::GetDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hClient);
    HBITMAP h = ::CreateCompatibleBitmap(hClient, rc.right, rc.bottom);
    if (h) {
        HGDIOBJ hOld = ::SelectObject(hMem, h);
        HBRUSH hBrush = ::CreateSolidBrush(::GetBkColor(hClient));
        ::FillRect(hMem, &rc, hBrush);
        ::DeleteObject(hBrush);
        ::SendMessageA(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(hMem), 0x3E);
        ::SelectObject(hMem, hOld);
        Bitmap.DeleteObject();
        Bitmap.Attach(h);
    }
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hClient);
    return h != nullptr;
}

BOOL CFOOleDataSourceEx::PrintWndToBitmap(CWnd* pWnd, CBitmap& Bitmap, BOOL bClient)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    RECT rc;
    if (bClient)
        ::GetClientRect(hWnd, &rc);
    else {
        ::GetWindowRect(hWnd, &rc);
        ::OffsetRect(&rc, -rc.left, -rc.top);
    }
    if (rc.right <= 0 || rc.bottom <= 0)
        return FALSE;
    HDC hWndDC = ::GetWindowDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hWndDC);
    HBITMAP h = ::CreateCompatibleBitmap(hWndDC, rc.right, rc.bottom);
    if (h) {
        HGDIOBJ hOld = ::SelectObject(hMem, h);
        HBRUSH hBrush = ::CreateSolidBrush(::GetBkColor(hWndDC));
        ::FillRect(hMem, &rc, hBrush);
        ::DeleteObject(hBrush);
        ::SelectObject(hMem, hOld);
        Bitmap.DeleteObject();
        Bitmap.Attach(h);
    }
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hWndDC);
    return h != nullptr;
}

UINT CFOOleDataSourceEx::GetDibColorTable(HBITMAP hBitmap, UINT nCount, RGBQUAD* pColors)
{
    if (!nCount || !hBitmap || !pColors)
        return 0;
    HDC hMem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    const UINT n = ::GetDIBColorTable(hMem, 0, nCount, pColors);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    return n;
}

CString CFOOleDataSourceEx::CreateTempFileName(LPCSTR lpszExt)
{
    char szPath[MAX_PATH] = {};
    const DWORD n = ::GetTempPathA(MAX_PATH, szPath);
    if (!n || n >= 246)
        return CString();
    char szName[MAX_PATH] = {};
    if (!::GetTempFileNameA(szPath, "ODS", 0, szName))
        return CString();
    CString str(szName);
    if (lpszExt && *lpszExt) {
        str += ".";
        str += lpszExt;
    }
    return str;
}

// ---- Caching

BOOL CFOOleDataSourceEx::CacheFromGlobal(CLIPFORMAT cfFormat, HGLOBAL hGlobal, size_t nSize, LPFORMATETC lpFormatEtc,
                                         DWORD tymed)
{
    if (!cfFormat || !hGlobal)
        return FALSE;
    FORMATETC f = lpFormatEtc ? *lpFormatEtc : MakeFormatEtc(cfFormat, tymed);
    f.cfFormat = cfFormat;
    f.tymed = tymed;
    STGMEDIUM m = {};
    if (!RenderFromGlobal(hGlobal, nSize, &f, &m))
        return FALSE;
    f.tymed = m.tymed;
    CacheData(cfFormat, &m, &f);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheFromBuffer(CLIPFORMAT cfFormat, LPCVOID lpData, size_t nSize, LPFORMATETC lpFormatEtc,
                                         DWORD tymed)
{
    if (!cfFormat || !lpData)
        return FALSE;
    FORMATETC f = lpFormatEtc ? *lpFormatEtc : MakeFormatEtc(cfFormat, tymed);
    f.cfFormat = cfFormat;
    f.tymed = tymed;
    STGMEDIUM m = {};
    if (!RenderFromBuffer(lpData, nSize, nullptr, 0, &f, &m))
        return FALSE;
    f.tymed = m.tymed;
    CacheData(cfFormat, &m, &f);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheString(CLIPFORMAT cfFormat, LPCSTR lpszText, DWORD tymed)
{
    if (!cfFormat || !lpszText || !*lpszText)
        return FALSE;
    return CacheFromBuffer(cfFormat, lpszText, strlen(lpszText) + 1, nullptr, tymed);
}

BOOL CFOOleDataSourceEx::CacheString(LPCSTR lpszFormat, LPCSTR lpszText, DWORD tymed)
{
    if (!lpszText || !*lpszText)
        return FALSE;
    return CacheString(CFODragDropHelper::RegisterFormat(lpszFormat), lpszText, tymed);
}

BOOL CFOOleDataSourceEx::CacheMultiByte(CLIPFORMAT cfFormat, LPCWSTR lpszWideText, UINT nCP, DWORD tymed)
{
    LPSTR p = CFODragDropHelper::WideCharToMultiByte(lpszWideText, -1, nCP);
    if (!p)
        return FALSE;
    const BOOL b = CacheFromBuffer(cfFormat, p, strlen(p) + 1, nullptr, tymed);
    delete[] p;
    return b;
}

BOOL CFOOleDataSourceEx::CacheMultiByte(LPCSTR lpszFormat, LPCWSTR lpszWideText, UINT nCP, DWORD tymed)
{
    return CacheMultiByte(CFODragDropHelper::RegisterFormat(lpszFormat), lpszWideText, nCP, tymed);
}

BOOL CFOOleDataSourceEx::CacheUnicode(CLIPFORMAT, LPCSTR, DWORD)
{
    return FALSE;
}

BOOL CFOOleDataSourceEx::CacheText(LPCSTR lpszText, BOOL bTextOnly, BOOL bOEM, DWORD tymed)
{
    if (!CacheString(CLIPFORMAT(CF_TEXT), lpszText, tymed))
        return FALSE;
    if (!bTextOnly) {
        CacheUnicode(CLIPFORMAT(CF_UNICODETEXT), lpszText, tymed);
        if (bOEM) {
            const UINT nOEM = CFODragDropHelper::GetCodePage(0, TRUE);
            if (nOEM) {
                if (LPSTR p = CFODragDropHelper::MultiByteToMultiByte(lpszText, -1, CP_THREAD_ACP, nOEM)) {
                    if (*p)
                        CacheFromBuffer(CLIPFORMAT(CF_OEMTEXT), p, strlen(p) + 1, nullptr, tymed);
                    delete[] p;
                }
            }
        }
    }
    CacheLocale(0);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheLocale(LCID nLCID)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(LCID));
    if (!h)
        return FALSE;
    LCID* p = static_cast<LCID*>(::GlobalLock(h));
    if (!p) {
        ::GlobalFree(h);
        return FALSE;
    }
    *p = LANGIDFROMLCID(nLCID) ? ::ConvertDefaultLocale(nLCID) : ::GetThreadLocale();
    ::GlobalUnlock(h);
    CacheGlobalData(CLIPFORMAT(CF_LOCALE), h);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheDdb(HBITMAP hBitmap, HPALETTE hPal, BOOL bDuplicate)
{
    HANDLE hLast = nullptr;
    if (hBitmap) {
        HANDLE h = bDuplicate ? ::OleDuplicateData(hBitmap, CF_BITMAP, 0) : hBitmap;
        if (h) {
            STGMEDIUM m = {};
            m.tymed = TYMED_GDI;
            m.hBitmap = static_cast<HBITMAP>(h);
            FORMATETC f = MakeFormatEtc(CF_BITMAP, TYMED_GDI);
            CacheData(CF_BITMAP, &m, &f);
        }
        hLast = h;
    }
    if (hPal) {
        HANDLE h = bDuplicate ? ::OleDuplicateData(hPal, CF_PALETTE, 0) : hPal;
        if (h) {
            STGMEDIUM m = {};
            m.tymed = TYMED_GDI;
            m.hBitmap = static_cast<HBITMAP>(h);
            FORMATETC f = MakeFormatEtc(CF_PALETTE, TYMED_GDI);
            CacheData(CF_PALETTE, &m, &f);
        }
        hLast = h;
    }
    return hLast != nullptr;
}

BOOL CFOOleDataSourceEx::CacheDib(HBITMAP, BOOL, DWORD)
{
    // No packed DIB is made from a bitmap in this system.
    return FALSE;
}

BOOL CFOOleDataSourceEx::CacheBitmap(HBITMAP hBitmap, BOOL bDibOnly, HPALETTE hPal, DWORD tymed)
{
    if (!CacheDib(hBitmap, FALSE, tymed))
        return FALSE;
    if (!bDibOnly) {
        CacheDib(hBitmap, TRUE, tymed);
        CacheDdb(hBitmap, hPal, TRUE);
    }
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheImage(CLIPFORMAT cfFormat, HBITMAP hBitmap, DWORD tymed)
{
    FORMATETC f = MakeFormatEtc(cfFormat, tymed);
    STGMEDIUM m = {};
    if (!cfFormat || !hBitmap || !RenderImage(hBitmap, &f, &m))
        return FALSE;
    CacheData(cfFormat, &m, &f);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheImage(LPCSTR lpszFormat, HBITMAP hBitmap, DWORD tymed)
{
    return CacheImage(CFODragDropHelper::RegisterFormat(lpszFormat), hBitmap, tymed);
}

BOOL CFOOleDataSourceEx::CacheBitmapFromText(LPCSTR lpszText, CWnd* pWnd)
{
    CBitmap bmp;
    if (!BitmapFromText(bmp, pWnd, lpszText))
        return FALSE;
    return CacheDdb(static_cast<HBITMAP>(bmp.Detach()), nullptr, FALSE);
}

BOOL CFOOleDataSourceEx::CacheSingleFileAsHdrop(LPCSTR lpszFileName)
{
    const size_t nLen = lpszFileName ? strlen(lpszFileName) : 0;
    const size_t nHeader = sizeof(DROPFILES);
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nHeader + nLen + 2);
    if (!h)
        return FALSE;
    BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
    if (!p) {
        ::GlobalFree(h);
        return FALSE;
    }
    const DWORD dwOffset = DWORD(nHeader);
    memcpy(p, &dwOffset, sizeof(dwOffset));
    if (nLen)
        memcpy(p + nHeader, lpszFileName, nLen);
    ::GlobalUnlock(h);
    CacheGlobalData(CLIPFORMAT(CF_HDROP), h);
    return TRUE;
}

BOOL CFOOleDataSourceEx::CacheBitmapAsFile(HBITMAP, LPCSTR)
{
    CFODragDropHelper::RegisterFormat("FileContents");
    return FALSE;
}

// ---- Rendering

BOOL CFOOleDataSourceEx::RenderFromBuffer(LPCVOID lpData, size_t nSize, LPCVOID lpPrefix, size_t nPrefixSize,
                                          LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (!lpFormatEtc || !lpStgMedium || (!lpData && nSize))
        return FALSE;
    if (!lpPrefix)
        nPrefixSize = 0;
    const size_t nTotal = nPrefixSize + nSize;
    auto writeStream = [&](IStream* pstm) -> BOOL {
        ULARGE_INTEGER uSize;
        uSize.QuadPart = nTotal;
        if (FAILED(pstm->SetSize(uSize)))
            return FALSE;
        ULONG n = 0;
        if (nPrefixSize && (FAILED(pstm->Write(lpPrefix, ULONG(nPrefixSize), &n)) || n != nPrefixSize))
            return FALSE;
        if (nSize && (FAILED(pstm->Write(lpData, ULONG(nSize), &n)) || n != nSize))
            return FALSE;
        return TRUE;
    };
    auto writeFile = [&](LPCOLESTR lpszName, DWORD dwCreate, DWORD dwAttr) -> BOOL {
        HANDLE hFile = ::CreateFileW(lpszName, GENERIC_WRITE, 0, nullptr, dwCreate, dwAttr, nullptr);
        if (hFile == INVALID_HANDLE_VALUE)
            return FALSE;
        DWORD n = 0;
        BOOL b = TRUE;
        if (nPrefixSize)
            b = ::WriteFile(hFile, lpPrefix, DWORD(nPrefixSize), &n, nullptr) && n == nPrefixSize;
        if (b && nSize)
            b = ::WriteFile(hFile, lpData, DWORD(nSize), &n, nullptr) && n == nSize;
        ::CloseHandle(hFile);
        return b;
    };

    switch (lpStgMedium->tymed) {
    case TYMED_HGLOBAL: {
        if (!lpStgMedium->hGlobal || ::GlobalSize(lpStgMedium->hGlobal) < nTotal)
            return FALSE;
        BYTE* p = static_cast<BYTE*>(::GlobalLock(lpStgMedium->hGlobal));
        if (!p)
            return FALSE;
        if (nPrefixSize)
            memcpy(p, lpPrefix, nPrefixSize);
        if (nSize)
            memcpy(p + nPrefixSize, lpData, nSize);
        ::GlobalUnlock(lpStgMedium->hGlobal);
        return TRUE;
    }
    case TYMED_ISTREAM: {
        if (!lpStgMedium->pstm)
            return FALSE;
        LARGE_INTEGER zero = {};
        return SUCCEEDED(lpStgMedium->pstm->Seek(zero, STREAM_SEEK_SET, nullptr)) && writeStream(lpStgMedium->pstm);
    }
    case TYMED_FILE:
        return lpStgMedium->lpszFileName && writeFile(lpStgMedium->lpszFileName, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL);
    case TYMED_NULL:
        break;
    default:
        return FALSE;
    }

    if (lpFormatEtc->tymed & TYMED_HGLOBAL) {
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, nTotal ? nTotal : 1);
        if (!h)
            return FALSE;
        BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
        if (!p) {
            ::GlobalFree(h);
            return FALSE;
        }
        if (nPrefixSize)
            memcpy(p, lpPrefix, nPrefixSize);
        if (nSize)
            memcpy(p + nPrefixSize, lpData, nSize);
        ::GlobalUnlock(h);
        lpStgMedium->tymed = TYMED_HGLOBAL;
        lpStgMedium->hGlobal = h;
        lpStgMedium->pUnkForRelease = nullptr;
        return TRUE;
    }
    if (lpFormatEtc->tymed & TYMED_ISTREAM) {
        IStream* pstm = nullptr;
        if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &pstm)) || !pstm)
            return FALSE;
        if (!writeStream(pstm)) {
            pstm->Release();
            return FALSE;
        }
        lpStgMedium->tymed = TYMED_ISTREAM;
        lpStgMedium->pstm = pstm;
        lpStgMedium->pUnkForRelease = nullptr;
        return TRUE;
    }
    // A new file only where the empty medium names one already; the name
    // is the caller's to fill, so a failure frees and clears it.
    if ((lpFormatEtc->tymed & TYMED_FILE) && lpStgMedium->lpszFileName) {
        if (!writeFile(lpStgMedium->lpszFileName, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_TEMPORARY)) {
            ::CoTaskMemFree(lpStgMedium->lpszFileName);
            lpStgMedium->lpszFileName = nullptr;
            return FALSE;
        }
        lpStgMedium->tymed = TYMED_FILE;
        lpStgMedium->pUnkForRelease = nullptr;
        return TRUE;
    }
    return FALSE;
}

BOOL CFOOleDataSourceEx::RenderFromGlobal(HGLOBAL hGlobal, size_t nSize, LPFORMATETC lpFormatEtc,
                                          LPSTGMEDIUM lpStgMedium)
{
    if (!hGlobal)
        return FALSE;
    const SIZE_T nBlock = ::GlobalSize(hGlobal);
    if (!nSize || nSize > nBlock)
        nSize = nBlock;
    if (!nSize || !lpFormatEtc || !lpStgMedium) {
        ::GlobalFree(hGlobal);
        return FALSE;
    }
    switch (lpStgMedium->tymed) {
    case TYMED_HGLOBAL: {
        const BOOL b = CFODragDropHelper::CopyGlobalMemory(lpStgMedium->hGlobal, hGlobal, nSize) != nullptr;
        ::GlobalFree(hGlobal);
        return b;
    }
    case TYMED_ISTREAM:
    case TYMED_FILE: {
        const void* p = ::GlobalLock(hGlobal);
        const BOOL b = p && RenderFromBuffer(p, nSize, nullptr, 0, lpFormatEtc, lpStgMedium);
        if (p)
            ::GlobalUnlock(hGlobal);
        ::GlobalFree(hGlobal);
        return b;
    }
    case TYMED_NULL:
        break;
    default:
        ::GlobalFree(hGlobal);
        return FALSE;
    }
    if (lpFormatEtc->tymed & TYMED_HGLOBAL) {
        lpStgMedium->tymed = TYMED_HGLOBAL;
        lpStgMedium->hGlobal = hGlobal;
        lpStgMedium->pUnkForRelease = nullptr;
        return TRUE;
    }
    if (lpFormatEtc->tymed & TYMED_ISTREAM) {
        IStream* pstm = nullptr;
        if (SUCCEEDED(::CreateStreamOnHGlobal(hGlobal, TRUE, &pstm)) && pstm) {
            ULARGE_INTEGER u;
            u.QuadPart = nSize;
            pstm->SetSize(u);
            lpStgMedium->tymed = TYMED_ISTREAM;
            lpStgMedium->pstm = pstm;
            lpStgMedium->pUnkForRelease = nullptr;
            return TRUE;
        }
    }
    if (lpFormatEtc->tymed & TYMED_FILE) {
        // The temporary file needs a wide name, which is not made here.
        LPOLESTR lpszName = CreateOleString(CreateTempFileName());
        if (lpszName) {
            lpStgMedium->tymed = TYMED_FILE;
            lpStgMedium->lpszFileName = lpszName;
            const void* p = ::GlobalLock(hGlobal);
            const BOOL b = p && RenderFromBuffer(p, nSize, nullptr, 0, lpFormatEtc, lpStgMedium);
            if (p)
                ::GlobalUnlock(hGlobal);
            ::GlobalFree(hGlobal);
            return b;
        }
    }
    ::GlobalFree(hGlobal);
    return FALSE;
}

BOOL CFOOleDataSourceEx::RenderMultiByte(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, UINT nCP)
{
    if (!lpszText)
        return FALSE;
    static const BYTE kUtf8Bom[] = {0xEF, 0xBB, 0xBF};
    if (nCP == 20127 || nCP == CP_THREAD_ACP || CFODragDropHelper::CompareCodePages(nCP, CP_THREAD_ACP))
        return RenderFromBuffer(lpszText, strlen(lpszText) + 1, nullptr, 0, lpFormatEtc, lpStgMedium);
    LPSTR p = CFODragDropHelper::MultiByteToMultiByte(lpszText, -1, CP_THREAD_ACP, nCP);
    if (!p)
        return FALSE;
    const BOOL bBom = nCP == CP_UTF8 && IsFileContents(lpFormatEtc);
    const BOOL b = RenderFromBuffer(p, strlen(p) + 1, bBom ? kUtf8Bom : nullptr, bBom ? sizeof(kUtf8Bom) : 0,
                                    lpFormatEtc, lpStgMedium);
    delete[] p;
    return b;
}

BOOL CFOOleDataSourceEx::RenderUnicode(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    LPWSTR p = CFODragDropHelper::MultiByteToWideChar(lpszText, -1, CP_THREAD_ACP);
    if (!p)
        return FALSE;
    static const BYTE kBom[] = {0xFF, 0xFE};
    const BOOL bBom = IsFileContents(lpFormatEtc);
    const BOOL b = RenderFromBuffer(p, (wcslen(p) + 1) * sizeof(WCHAR), bBom ? kBom : nullptr, bBom ? sizeof(kBom) : 0,
                                    lpFormatEtc, lpStgMedium);
    delete[] p;
    return b;
}

BOOL CFOOleDataSourceEx::RenderHtml(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, CWnd*)
{
    if (IsFileContents(lpFormatEtc))
        return RenderMultiByte(lpszText, lpFormatEtc, lpStgMedium, CP_UTF8);
    return FALSE;
}

BOOL CFOOleDataSourceEx::RenderText(CLIPFORMAT cfFormat, LPCSTR lpszText, LPFORMATETC lpFormatEtc,
                                    LPSTGMEDIUM lpStgMedium)
{
    switch (cfFormat) {
    case CF_BITMAP: {
        if (!m_pWnd || !lpStgMedium || lpStgMedium->tymed != TYMED_NULL)
            return FALSE;
        CBitmap bmp;
        if (!BitmapFromText(bmp, m_pWnd, lpszText))
            return FALSE;
        lpStgMedium->tymed = TYMED_GDI;
        lpStgMedium->hBitmap = static_cast<HBITMAP>(bmp.Detach());
        lpStgMedium->pUnkForRelease = nullptr;
        return TRUE;
    }
    case CF_DIB: {
        if (!m_pWnd)
            return FALSE;
        CBitmap bmp;
        if (!BitmapFromText(bmp, m_pWnd, lpszText))
            return FALSE;
        return RenderBitmap(bmp, lpFormatEtc, lpStgMedium);
    }
    case CF_OEMTEXT: {
        const UINT nOEM = CFODragDropHelper::GetCodePage(0, TRUE);
        return nOEM ? RenderMultiByte(lpszText, lpFormatEtc, lpStgMedium, nOEM) : FALSE;
    }
    case CF_UNICODETEXT:
        return RenderUnicode(lpszText, lpFormatEtc, lpStgMedium);
    default:
        if (CFODragDropHelper::IsRegisteredFormat(cfFormat, "HTML Format"))
            return RenderHtml(lpszText, lpFormatEtc, lpStgMedium, m_pWnd);
        return RenderMultiByte(lpszText, lpFormatEtc, lpStgMedium, CP_THREAD_ACP);
    }
}

BOOL CFOOleDataSourceEx::RenderBitmap(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (!lpFormatEtc)
        return FALSE;
    switch (lpFormatEtc->cfFormat) {
    case CF_BITMAP:
    case CF_PALETTE:
        return RenderDdb(hBitmap, lpFormatEtc, lpStgMedium);
    case CF_DIB:
        return RenderDib(hBitmap, lpFormatEtc, lpStgMedium);
    default:
        return RenderImage(hBitmap, lpFormatEtc, lpStgMedium);
    }
}

BOOL CFOOleDataSourceEx::RenderDdb(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (!hBitmap || !lpFormatEtc || !lpStgMedium || lpStgMedium->tymed != TYMED_NULL)
        return FALSE;
    HANDLE h = ::OleDuplicateData(hBitmap, lpFormatEtc->cfFormat, 0);
    if (!h)
        return FALSE;
    lpStgMedium->tymed = TYMED_GDI;
    lpStgMedium->hBitmap = static_cast<HBITMAP>(h);
    lpStgMedium->pUnkForRelease = nullptr;
    return TRUE;
}

BOOL CFOOleDataSourceEx::RenderDib(HBITMAP, LPFORMATETC, LPSTGMEDIUM)
{
    return FALSE;
}

int CFOOleDataSourceEx::RenderImage(HBITMAP, LPFORMATETC, LPSTGMEDIUM)
{
    // No image encoder is looked up by format name here.
    return 0;
}

int CFOOleDataSourceEx::RenderImage(HBITMAP, const CLSID&, LPFORMATETC, LPSTGMEDIUM)
{
    return 0;
}

BOOL CFOOleDataSourceEx::OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (COleDataSource::OnRenderData(lpFormatEtc, lpStgMedium))
        return TRUE;
    return m_pWnd && m_pRenderFunc ? m_pRenderFunc(m_pWnd, this, lpFormatEtc, lpStgMedium) : FALSE;
}

// ---- The nested interface

HRESULT CFOOleDataSourceEx::XDataObjectEx::QueryInterface(REFIID riid, void** ppv)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG CFOOleDataSourceEx::XDataObjectEx::AddRef()
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->ExternalAddRef();
}

ULONG CFOOleDataSourceEx::XDataObjectEx::Release()
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->ExternalRelease();
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::GetData(FORMATETC* f, STGMEDIUM* m)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.GetData(f, m);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::GetDataHere(FORMATETC* f, STGMEDIUM* m)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.GetDataHere(f, m);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::QueryGetData(FORMATETC* f)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.QueryGetData(f);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.GetCanonicalFormatEtc(in, out);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::SetData(FORMATETC* f, STGMEDIUM* m, BOOL fRelease)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    const HRESULT hr = pThis->m_xDataObject.SetData(f, m, fRelease);
    if (hr != DV_E_FORMATETC || !f || !m || f->cfFormat < 0xC000 || !(f->tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)))
        return hr;
    if (m->tymed != TYMED_HGLOBAL && m->tymed != TYMED_ISTREAM)
        return hr;
    // The shell's drag-image helper keeps its values here. A medium the
    // caller keeps is copied, so the cache never frees what is not its own.
    STGMEDIUM held = *m;
    if (!fRelease) {
        held = STGMEDIUM{};
        if (m->tymed == TYMED_HGLOBAL) {
            held.tymed = TYMED_HGLOBAL;
            held.hGlobal = CFODragDropHelper::CopyGlobalMemory(nullptr, m->hGlobal);
            if (!held.hGlobal)
                return E_OUTOFMEMORY;
        } else {
            held.tymed = TYMED_ISTREAM;
            held.pstm = m->pstm;
            if (held.pstm)
                held.pstm->AddRef();
            held.pUnkForRelease = nullptr;
        }
    }
    FORMATETC fCache = *f;
    pThis->CacheData(f->cfFormat, &held, &fCache);
    return S_OK;
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** pp)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.EnumFormatEtc(dwDirection, pp);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::DAdvise(FORMATETC* f, DWORD advf, IAdviseSink* pSink, DWORD* pdw)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.DAdvise(f, advf, pSink, pdw);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::DUnadvise(DWORD dw)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.DUnadvise(dw);
}

HRESULT CFOOleDataSourceEx::XDataObjectEx::EnumDAdvise(IEnumSTATDATA** pp)
{
    METHOD_PROLOGUE(CFOOleDataSourceEx, DataObjectEx)
    return pThis->m_xDataObject.EnumDAdvise(pp);
}
