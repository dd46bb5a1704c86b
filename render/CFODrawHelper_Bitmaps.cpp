#include "render/CFODrawHelper.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/COleVariant.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "geometry/FOPRect.h"
#include "render/CFOImageIcon.h"

namespace {
const DWORD kHeaderSize = sizeof(BITMAPINFOHEADER);  // 40

// Colour-table entries of a packed DIB.
DWORD TableEntries(const BITMAPINFOHEADER& h)
{
    if (h.biClrUsed)
        return h.biClrUsed;
    switch (h.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

DWORD Stride(LONG width, WORD bits)
{
    return ((DWORD(width) * bits + 31) >> 5) << 2;
}

RGBQUAD Quad(COLORREF c)
{
    RGBQUAD q = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
    return q;
}

// A memory DC with one object selected; both are put back on scope exit.
class MemDC
{
public:
    explicit MemDC(HDC like, HGDIOBJ obj = nullptr) : m_dc(::CreateCompatibleDC(like)), m_old(nullptr)
    {
        if (obj)
            m_old = ::SelectObject(m_dc, obj);
    }
    ~MemDC()
    {
        if (m_old)
            ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    operator HDC() const { return m_dc; }
    bool Selected() const { return m_old != nullptr; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};
}

BOOL CFODrawHelper::DoGenScreenshot(CBitmap& bitmap, CWnd* window)
{
    if (bitmap.m_hObject)
        bitmap.DeleteObject();
    if (!window) {
        CWinApp* app = AfxGetApp();
        window = app ? app->m_pMainWnd : nullptr;
    }
    if (!window || !window->m_hWnd)
        return FALSE;
    CRect r;
    ::GetWindowRect(window->m_hWnd, &r);
    r.OffsetRect(-r.left, -r.top);
    void* bits = nullptr;
    HBITMAP dib = Create32Bitmap(CSize(r.Width(), r.Height()), &bits);
    if (!dib)
        return FALSE;
    BOOL ok = FALSE;
    {
        MemDC mem(nullptr, dib);
        if (mem.Selected()) {
            ::FillRect(mem, &r, ::GetSysColorBrush(COLOR_WINDOW));
            ::SendMessageA(window->m_hWnd, WM_PRINT, WPARAM(HDC(mem)),
                           PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
            ::GdiFlush();
            BYTE* p = static_cast<BYTE*>(bits);
            for (long i = 0, n = long(r.Width()) * r.Height(); i < n; i++)
                p[i * 4 + 3] = 255;
            ok = TRUE;
        }
    }
    bitmap.Attach(dib);
    return ok;
}

HGLOBAL CFODrawHelper::FOBitmap2Dib(HBITMAP bitmap, UINT bitsPerPixel)
{
    BITMAP bm = {};
    if (!bitmap || !::GetObjectA(bitmap, sizeof bm, &bm))
        return nullptr;
    BITMAPINFOHEADER h = {};
    h.biBitCount = WORD(bitsPerPixel);
    const DWORD entries = TableEntries(h);
    const DWORD image = Stride(bm.bmWidth, WORD(bitsPerPixel)) * DWORD(bm.bmHeight);
    const DWORD size = kHeaderSize + 4 * entries + image;
    HGLOBAL block = ::GlobalAlloc(GHND, size);
    if (!block)
        return nullptr;
    BITMAPINFOHEADER* info = static_cast<BITMAPINFOHEADER*>(::GlobalLock(block));
    info->biSize = kHeaderSize;
    info->biWidth = bm.bmWidth;
    info->biHeight = bm.bmHeight;
    info->biPlanes = 1;
    info->biBitCount = WORD(bitsPerPixel);
    info->biCompression = BI_RGB;
    info->biSizeImage = size - 4 * entries - kHeaderSize;
    info->biClrUsed = entries;
    BYTE* pixels = reinterpret_cast<BYTE*>(info) + kHeaderSize + 4 * entries;
    int lines;
    {
        MemDC screen(nullptr);
        lines = ::GetDIBits(screen, bitmap, 0, UINT(bm.bmHeight), pixels, reinterpret_cast<BITMAPINFO*>(info),
                            DIB_RGB_COLORS);
    }
    info->biClrUsed = entries;
    ::GlobalUnlock(block);
    if (lines == 0) {
        // A depth GDI cannot give: no picture rather than an empty one.
        ::GlobalFree(block);
        return nullptr;
    }
    return block;
}

void CFODrawHelper::FOBitmapPrint(CDC* dc, HBITMAP bitmap, UINT bitsPerPixel, int x, int y, int cx, int cy)
{
    if (!dc)
        return;
    HGLOBAL block = FOBitmap2Dib(bitmap, bitsPerPixel);
    if (!block)
        return;
    BITMAPINFOHEADER* info = static_cast<BITMAPINFOHEADER*>(::GlobalLock(block));
    const BYTE* pixels = reinterpret_cast<BYTE*>(info) + kHeaderSize + 4 * TableEntries(*info);
    ::StretchDIBits(dc->m_hDC, x, y, cx, cy, 0, 0, info->biWidth, info->biHeight, pixels,
                    reinterpret_cast<BITMAPINFO*>(info), DIB_RGB_COLORS, SRCCOPY);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

BOOL CFODrawHelper::GetBitmapFromImageList(CDC* dc, CSize size, CImageList* list, int image, CBitmap& bitmap)
{
    HICON icon = list ? ::ImageList_GetIcon(list->m_hImageList, image, ILD_NORMAL) : nullptr;
    if (bitmap.m_hObject)
        bitmap.DeleteObject();
    bitmap.CreateCompatibleBitmap(dc, size.cx, size.cy);
    if (icon && bitmap.m_hObject) {
        MemDC mem(dc->m_hDC, bitmap.m_hObject);
        HBRUSH back = ::CreateSolidBrush(::GetSysColor(COLOR_MENU));
        ::DrawIconEx(mem, 0, 0, icon, size.cx, size.cy, 0, back, DI_NORMAL);
        ::DeleteObject(back);
    }
    if (icon)
        ::DestroyIcon(icon);
    return TRUE;
}

void CFODrawHelper::DitherBlt(HDC dc, int x, int y, int cx, int cy, HBITMAP bitmap, int srcX, int srcY,
                              int backgroundColorIndex)
{
    if (!dc || !bitmap || cx <= 0 || cy <= 0)
        return;
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } bi = {};
    bi.header.biSize = kHeaderSize;
    bi.header.biWidth = cx;
    bi.header.biHeight = cy;
    bi.header.biPlanes = 1;
    bi.header.biBitCount = 1;
    bi.colours[1] = Quad(RGB(255, 255, 255));
    void* bits = nullptr;
    HBITMAP mask = ::CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!mask)
        return;
    {
        MemDC monoDC(dc, mask);
        {
            MemDC srcDC(dc, bitmap);
            ::BitBlt(monoDC, 0, 0, cx, cy, srcDC, srcX, srcY, SRCCOPY);
        }
        RECT r = {x, y, x + cx, y + cy};
        ::FillRect(dc, &r, ::GetSysColorBrush(backgroundColorIndex));
        const int colours[] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
        for (int i = 0; i < 2; i++) {
            HBRUSH brush = ::CreateSolidBrush(::GetSysColor(colours[i]));
            HGDIOBJ old = ::SelectObject(dc, brush);
            // The brush where the mask is black, the target where it is white.
            ::BitBlt(dc, x + 1 - i, y + 1 - i, cx, cy, monoDC, 0, 0, 0xB8074A);
            ::SelectObject(dc, old);
            ::DeleteObject(brush);
        }
    }
    ::DeleteObject(mask);
}

void CFODrawHelper::DitherBlt2(CDC* dc, int x, int y, int cx, int cy, CBitmap& bitmap, int srcX, int srcY,
                               COLORREF background)
{
    if (!dc || !bitmap.m_hObject || cx <= 0 || cy <= 0)
        return;
    HBITMAP mask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
    if (!mask)
        return;
    {
        MemDC monoDC(dc->m_hDC, mask);
        CDC surface;
        surface.Attach(::CreateCompatibleDC(dc->m_hDC));
        HGDIOBJ oldBitmap = ::SelectObject(surface.m_hDC, bitmap.m_hObject);

        ::PatBlt(monoDC, 0, 0, cx, cy, WHITENESS);
        ::SetBkColor(surface.m_hDC, ::GetSysColor(COLOR_BTNFACE));
        ::BitBlt(monoDC, 0, 0, cx, cy, surface.m_hDC, srcX, srcY, SRCCOPY);
        ::SetBkColor(surface.m_hDC, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::BitBlt(monoDC, 0, 0, cx, cy, surface.m_hDC, srcX, srcY, SRCPAINT);

        FillRectFast2(&surface, 0, 0, cx, cy, background);
        ::SetBkColor(surface.m_hDC, RGB(0, 0, 0));
        ::SetTextColor(surface.m_hDC, RGB(255, 255, 255));

        // 0xE20746 paints the brush where the mask is black.
        HBRUSH light = ::CreateSolidBrush(::GetSysColor(COLOR_BTNHIGHLIGHT));
        HGDIOBJ oldBrush = ::SelectObject(surface.m_hDC, light);
        ::BitBlt(surface.m_hDC, 0, 0, cx, cy, monoDC, 0, 0, 0xE20746);
        ::BitBlt(dc->m_hDC, x + 1, y + 1, cx, cy, surface.m_hDC, 0, 0, SRCCOPY);
        ::BitBlt(surface.m_hDC, 1, 1, cx, cy, monoDC, 0, 0, 0xE20746);
        HBRUSH shadow = ::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW));
        ::SelectObject(surface.m_hDC, shadow);
        ::BitBlt(surface.m_hDC, 0, 0, cx, cy, monoDC, 0, 0, 0xE20746);
        ::BitBlt(dc->m_hDC, x, y, cx, cy, surface.m_hDC, 0, 0, SRCCOPY);

        ::SelectObject(surface.m_hDC, oldBrush);
        ::DeleteObject(light);
        ::DeleteObject(shadow);
        ::SelectObject(surface.m_hDC, oldBitmap);
        surface.DeleteDC();
    }
    ::DeleteObject(mask);
}

HBITMAP CFODrawHelper::CreateBitmapMask(HBITMAP bitmap, DWORD width, DWORD height, COLORREF transparent)
{
    if (!bitmap)
        return nullptr;
    HBITMAP mask = ::CreateBitmap(int(width), int(height), 1, 1, nullptr);
    if (!mask)
        return nullptr;
    MemDC src(nullptr, bitmap);
    MemDC dst(nullptr, mask);
    const COLORREF oldBack = ::SetBkColor(src, transparent);
    ::BitBlt(dst, 0, 0, int(width), int(height), src, 0, 0, SRCCOPY);
    ::SetTextColor(src, RGB(255, 255, 255));
    ::SetBkColor(src, RGB(0, 0, 0));
    ::BitBlt(src, 0, 0, int(width), int(height), dst, 0, 0, SRCAND);
    ::SetBkColor(src, oldBack);
    return mask;
}

void CFODrawHelper::DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF transparent)
{
    if (!dc || !bitmap || !bitmap->m_hObject)
        return;
    const HDC target = dc->m_hDC;
    MemDC image(target, bitmap->m_hObject);
    ::SetMapMode(image, ::GetMapMode(dc->m_hAttribDC ? dc->m_hAttribDC : target));
    BITMAP bm = {};
    ::GetObjectA(bitmap->m_hObject, sizeof bm, &bm);
    POINT size = {bm.bmWidth, bm.bmHeight};
    ::DPtoLP(image, &size, 1);
    const int w = size.x, h = size.y;

    HBITMAP objectMask = ::CreateBitmap(w, h, 1, 1, nullptr);
    HBITMAP inverseMask = ::CreateBitmap(w, h, 1, 1, nullptr);
    HBITMAP work = ::CreateCompatibleBitmap(target, w, h);
    HBITMAP save = ::CreateCompatibleBitmap(target, w, h);
    if (objectMask && inverseMask && work && save) {
        MemDC objectDC(target, objectMask), inverseDC(target, inverseMask);
        MemDC workDC(target, work), saveDC(target, save);
        const HDC dcs[] = {objectDC, inverseDC, workDC, saveDC};
        for (HDC d : dcs)
            ::SetMapMode(d, ::GetMapMode(image));

        ::BitBlt(saveDC, 0, 0, w, h, image, 0, 0, SRCCOPY);
        const COLORREF oldBack = ::SetBkColor(image, transparent);
        ::BitBlt(objectDC, 0, 0, w, h, image, 0, 0, SRCCOPY);
        ::SetBkColor(image, oldBack);
        ::BitBlt(inverseDC, 0, 0, w, h, objectDC, 0, 0, NOTSRCCOPY);

        // Monochrome sources map 1 to the background colour, 0 to the text colour.
        for (HDC d : {HDC(workDC), HDC(image)}) {
            ::SetBkColor(d, RGB(255, 255, 255));
            ::SetTextColor(d, RGB(0, 0, 0));
        }
        ::BitBlt(workDC, 0, 0, w, h, target, x, y, SRCCOPY);
        ::BitBlt(workDC, 0, 0, w, h, objectDC, 0, 0, SRCAND);
        ::BitBlt(image, 0, 0, w, h, inverseDC, 0, 0, SRCAND);
        ::BitBlt(workDC, 0, 0, w, h, image, 0, 0, SRCPAINT);
        ::BitBlt(target, x, y, w, h, workDC, 0, 0, SRCCOPY);
        ::BitBlt(image, 0, 0, w, h, saveDC, 0, 0, SRCCOPY);
        ::SetBkColor(image, oldBack);
    }
    for (HBITMAP b : {objectMask, inverseMask, work, save})
        if (b)
            ::DeleteObject(b);
}

HICON CFODrawHelper::CreateGrayscaleIcon(HICON icon)
{
    if (!icon)
        return nullptr;
    ICONINFO ii = {};
    if (!::GetIconInfo(icon, &ii))
        return nullptr;
    HICON result = nullptr;
    MemDC screen(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = kHeaderSize;
    if (ii.hbmColor && ::GetDIBits(screen, ii.hbmColor, 0, 0, nullptr, &bi, DIB_RGB_COLORS)) {
        const LONG w = bi.bmiHeader.biWidth;
        const LONG h = bi.bmiHeader.biHeight < 0 ? -bi.bmiHeader.biHeight : bi.bmiHeader.biHeight;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        bi.bmiHeader.biSizeImage = 0;
        DWORD* pixels = new DWORD[size_t(w) * h];
        if (::GetDIBits(screen, ii.hbmColor, 0, UINT(h), pixels, &bi, DIB_RGB_COLORS)) {
            for (LONG i = 0; i < w * h; i++) {
                const DWORD v = pixels[i];
                const DWORD alpha = v >> 24;
                DWORD grey = (((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF)) / 3;
                if (alpha == 0 && grey == 0)
                    continue;
                if (grey == 255)
                    grey = 254;
                pixels[i] = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
            }
            HDC screenDC = ::GetDC(nullptr);
            HBITMAP grey = ::CreateCompatibleBitmap(screenDC, w, h);
            ::ReleaseDC(nullptr, screenDC);
            if (grey && ::SetDIBits(screen, grey, 0, UINT(h), pixels, &bi, DIB_RGB_COLORS)) {
                ICONINFO ni = {TRUE, 0, 0, ii.hbmMask, grey};
                result = ::CreateIconIndirect(&ni);
            }
            if (grey)
                ::DeleteObject(grey);
        }
        delete[] pixels;
    }
    if (ii.hbmColor)
        ::DeleteObject(ii.hbmColor);
    if (ii.hbmMask)
        ::DeleteObject(ii.hbmMask);
    return result;
}

HICON CFODrawHelper::GenerateColorIcon(COLORREF colour)
{
    HDC screenDC = ::GetDC(nullptr);
    HBITMAP image = ::CreateCompatibleBitmap(screenDC, 16, 16);
    ::ReleaseDC(nullptr, screenDC);
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, nullptr);
    HICON icon = nullptr;
    if (image && mask) {
        RECT r = {0, 0, 16, 16};
        {
            MemDC imageDC(nullptr, image);
            HBRUSH brush = ::CreateSolidBrush(colour);
            ::FillRect(imageDC, &r, brush);
            ::DeleteObject(brush);
        }
        {
            MemDC maskDC(nullptr, mask);
            ::PatBlt(maskDC, 0, 0, 16, 16, BLACKNESS);
        }
        ICONINFO ii = {TRUE, 0, 0, mask, image};
        icon = ::CreateIconIndirect(&ii);
    }
    if (image)
        ::DeleteObject(image);
    if (mask)
        ::DeleteObject(mask);
    return icon;
}

HICON CFODrawHelper::LoadIconFromFile(CString path, int index)
{
    if (path.IsEmpty())
        return nullptr;
    // The platform's icon file reader trusts the directory and the image
    // headers; icon files go to it only when they are consistent. Modules
    // go to it as they are.
    WORD head[2] = {};
    if (FILE* f = std::fopen(path, "rb"))
    {
        const size_t got = std::fread(head, sizeof head, 1, f);
        std::fclose(f);
        if (got == 1 && head[0] == 0 && head[1] == 1 && !CFOImageIcon::IsSoundIconFile(path))
            return nullptr;
    }
    HICON icon = ::ExtractIconA(AfxGetInstanceHandle(), path, UINT(index));
    // 1 says the file holds no icons at all.
    return reinterpret_cast<UINT_PTR>(icon) > 1 ? icon : nullptr;
}

HBITMAP CFODrawHelper::GenLBDIB()
{
    HDC screenDC = ::GetDC(nullptr);
    CBitmap bitmap;
    bitmap.Attach(::CreateCompatibleBitmap(screenDC, 16, 16));
    if (!bitmap.m_hObject) {
        ::ReleaseDC(nullptr, screenDC);
        return nullptr;
    }
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const DWORD even = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    const DWORD odd = (GetRValue(light) << 16) | (GetGValue(light) << 8) | GetBValue(light);
    DWORD pixels[16 * 16];
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            pixels[y * 16 + x] = (x + y) % 2 ? odd : even;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = kHeaderSize;
    bi.bmiHeader.biWidth = 16;
    bi.bmiHeader.biHeight = -16;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    ::SetDIBits(screenDC, HBITMAP(bitmap.m_hObject), 0, 16, pixels, &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screenDC);
    return HBITMAP(bitmap.Detach());
}

BOOL CFODrawHelper::LoadSysColorBitmap(CBitmap& bitmap, const char* resourceName)
{
    HINSTANCE inst = AfxFindResourceHandle(resourceName, RT_BITMAP);
    HRSRC res = ::FindResourceA(inst, resourceName, RT_BITMAP);
    HGLOBAL handle = res ? ::LoadResource(inst, res) : nullptr;
    const BITMAPINFOHEADER* header = handle ? static_cast<const BITMAPINFOHEADER*>(::LockResource(handle)) : nullptr;
    const DWORD resSize = res ? ::SizeofResource(inst, res) : 0;
    if (!header || resSize < kHeaderSize || header->biSize != kHeaderSize)
        return FALSE;
    DWORD entries = header->biBitCount <= 8 ? DWORD(1) << header->biBitCount : 0;
    // A shorter table than the depth allows still says where the pixels start.
    if (header->biClrUsed && header->biClrUsed < entries)
        entries = header->biClrUsed;
    const LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    const DWORD pixelOffset = kHeaderSize + 4 * entries;
    if (resSize < pixelOffset + Stride(header->biWidth, header->biBitCount) * DWORD(height))
        return FALSE;

    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD table[256];
    } info;
    std::memcpy(&info, header, pixelOffset);
    const struct {
        COLORREF from;
        int to;
    } map[] = {
        {RGB(0, 0, 0), COLOR_BTNTEXT},
        {RGB(128, 128, 128), COLOR_BTNSHADOW},
        {RGB(192, 192, 192), COLOR_BTNFACE},
        {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
    };
    for (DWORD i = 0; i < entries; i++) {
        RGBQUAD& q = info.table[i];
        for (const auto& m : map)
            if (q.rgbRed == GetRValue(m.from) && q.rgbGreen == GetGValue(m.from) && q.rgbBlue == GetBValue(m.from)) {
                q = Quad(::GetSysColor(m.to));
                break;
            }
    }

    if (bitmap.m_hObject)
        bitmap.DeleteObject();
    HDC screenDC = ::GetDC(nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(screenDC, header->biWidth, height));
    ::ReleaseDC(nullptr, screenDC);
    if (!bitmap.m_hObject)
        return FALSE;
    MemDC mem(nullptr, bitmap.m_hObject);
    ::StretchDIBits(mem, 0, 0, header->biWidth, height, 0, 0, header->biWidth, height,
                    reinterpret_cast<const BYTE*>(header) + pixelOffset, reinterpret_cast<BITMAPINFO*>(&info),
                    DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

HGLOBAL CFODrawHelper::LoadOleBitmap(const COleVariant& data, BOOL keepFileHeader)
{
    if (data.vt != (VT_ARRAY | VT_UI1) || !data.parray)
        return nullptr;
    LONG lo = 0, hi = -1;
    ::SafeArrayGetLBound(data.parray, 1, &lo);
    ::SafeArrayGetUBound(data.parray, 1, &hi);
    const LONG count = hi - lo + 1;
    void* raw = nullptr;
    if (count < 2 || FAILED(::SafeArrayAccessData(data.parray, &raw)))
        return nullptr;
    const BYTE* bytes = static_cast<const BYTE*>(raw);
    HGLOBAL block = nullptr;
    for (LONG i = 0; i + 1 < count; i++) {
        if (bytes[i] != 'B' || bytes[i + 1] != 'M')
            continue;
        const LONG skip = keepFileHeader ? 0 : sizeof(BITMAPFILEHEADER);
        const LONG size = count - i - skip;
        if (size > 0 && (block = ::GlobalAlloc(GHND, SIZE_T(size))) != nullptr) {
            std::memcpy(::GlobalLock(block), bytes + i + skip, size_t(size));
            ::GlobalUnlock(block);
        }
        break;
    }
    ::SafeArrayUnaccessData(data.parray);
    return block;
}

void CFODrawHelper::DrawOleBitmap(CDC* dc, HGLOBAL dib, RECT* dest, int mode, UINT align, RECT* src)
{
    if (!dc || !dib || !dest)
        return;
    const SIZE_T blockSize = ::GlobalSize(dib);
    const BITMAPINFOHEADER* info = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(dib));
    if (!info)
        return;
    if (blockSize < kHeaderSize) {
        ::GlobalUnlock(dib);
        return;
    }
    const DWORD pixelOffset = kHeaderSize + 4 * TableEntries(*info);
    const LONG height = info->biHeight < 0 ? -info->biHeight : info->biHeight;
    // The pixels must lie inside the block, whatever the header claims.
    const SIZE_T image = info->biCompression == BI_RGB ? SIZE_T(Stride(info->biWidth, info->biBitCount)) * height
                                                       : info->biSizeImage;
    if (info->biSize != kHeaderSize || info->biClrUsed > 256 || blockSize < pixelOffset + image) {
        ::GlobalUnlock(dib);
        return;
    }
    CRect d(*dest);
    CRect s = src ? CRect(*src) : CRect(0, 0, info->biWidth, height);
    const int dw = d.Width(), dh = d.Height(), sw = s.Width(), sh = s.Height();
    bool draw = true;
    if (mode == 0) {
        if (sw < dw) {
            if (align & 0x1)
                d.left += (dw - sw) / 2;
            else if (align & 0x2)
                d.left = d.right - sw;
            d.right = d.left + sw;
        } else if (sw > dw)
            s.right = s.left + dw;
        if (sh < dh) {
            if (align & 0x4)
                d.top += (dh - sh) / 2;
            else if (align & 0x8)
                d.top = d.bottom - sh;
            d.bottom = d.top + sh;
        } else if (sh > dh) {
            if (align & 0x8)
                s.top = s.bottom - dh;
            else
                s.bottom = s.top + dh;
        }
    } else if (mode == 2) {
        if (sw <= 0 || sh <= 0)
            draw = false;
        else {
            const long kx = long(dw) * 1000 / sw, ky = long(dh) * 1000 / sh;
            const long k = kx < ky ? kx : ky;
            const int w = int(sw * k / 1000), h = int(sh * k / 1000);
            CRect fit(d.left, d.top, d.left + w, d.top + h);
            if (align & 0x1)
                fit.OffsetRect((dw - w) / 2, 0);
            else if (align & 0x2)
                fit.OffsetRect(dw - w, 0);
            if (align & 0x4)
                fit.OffsetRect(0, (dh - h) / 2);
            else if (align & 0x8)
                fit.OffsetRect(0, dh - h);
            d = fit;
        }
    }
    if (draw)
        ::StretchDIBits(dc->m_hDC, d.left, d.top, d.Width(), d.Height(), s.left, s.top, s.Width(), s.Height(),
                        reinterpret_cast<const BYTE*>(info) + pixelOffset, reinterpret_cast<const BITMAPINFO*>(info),
                        DIB_RGB_COLORS, SRCCOPY);
    ::GlobalUnlock(dib);
}
