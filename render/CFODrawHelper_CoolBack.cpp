#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

namespace {

struct Light
{
    float lx, ly, lz;
    float intensity, specular, diffuse, ambient;
    int shininess;
    COLORREF body, highlight;
};

// 0x00RRGGBB of a normal lit by the light.
DWORD Shade(const Light& l, float nx, float ny, float nz)
{
    float c = -(nx * l.lx + ny * l.ly + nz * l.lz);
    float dif = l.ambient, spec = 0;
    if (c > 0) {
        dif = c * l.intensity * l.diffuse + l.ambient;
        float z = 2 * nz * c + l.lz;
        if (z > 0)
            spec = std::pow(z, float(2 * l.shininess - 1)) * l.intensity * l.specular;
    }
    auto channel = [&](BYTE hi, BYTE bo) {
        float v = spec * hi + dif * bo;
        int i = int(v);
        return DWORD(i < 0 ? 0 : i > 255 ? 255 : i);
    };
    return channel(GetRValue(l.highlight), GetRValue(l.body)) << 16
        | channel(GetGValue(l.highlight), GetGValue(l.body)) << 8
        | channel(GetBValue(l.highlight), GetBValue(l.body));
}

// Source row or column of the (2r+1)-square disc for a target index of a
// side of length n: the first r from the start, the last r from the end
// (winning where they overlap), the rest repeat index r + 1.
int SourceIndex(int i, int n, int r)
{
    int s = i >= n - r ? i - (n - r) + r + 1 : i < r ? i : r + 1;
    return s > 2 * r ? 2 * r : s;
}

void BuildPalette(CDC* dc, const DWORD* image, int count, CPalette& out)
{
    int used = 0;
    PALETTEENTRY entries[256] = {};
    if (HPALETTE cur = HPALETTE(::GetCurrentObject(dc->m_hDC, OBJ_PAL)))
        used = ::GetPaletteEntries(cur, 0, 256, entries);
    // Distinct colours in the order they first appear.
    std::vector<DWORD> colours;
    std::unordered_set<DWORD> seen;
    for (int i = 0; i < count; ++i)
        if (seen.insert(image[i]).second)
            colours.push_back(image[i]);
    int free = 256 - used;
    if (free > 0 && !colours.empty()) {
        int step = int(colours.size()) / free;
        if (step < 1)
            step = 1;
        for (size_t i = 0; i < colours.size() && used < 256; i += step) {
            DWORD c = colours[i];
            entries[used].peRed = BYTE(c >> 16);
            entries[used].peGreen = BYTE(c >> 8);
            entries[used].peBlue = BYTE(c);
            entries[used].peFlags = 0;
            ++used;
        }
    }
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
    LOGPALETTE* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(used);
    std::memcpy(lp->palPalEntry, entries, used * sizeof(PALETTEENTRY));
    out.DeleteObject();
    out.CreatePalette(lp);
}

}

void CFODrawHelper::FOP_DrawCoolBack(CDC* dc, CPoint position, CSize size, int r, int r2, COLORREF body,
                                     COLORREF highlight, float elevation, float azimuth, float intensity,
                                     int shininess, float specular, float diffuse, float ambient,
                                     CPalette* palette, COLORREF background)
{
    if (!dc || !dc->m_hDC || size.cx <= 0 || size.cy <= 0 || r < 0)
        return;
    const float kRad = 3.14159265f / 180.0f;
    const float e = elevation * kRad, a = azimuth * kRad;
    Light l = {std::cos(a) * std::sin(e), std::sin(a) * std::sin(e), -std::cos(e), intensity, specular, diffuse,
               ambient, shininess, body, highlight};

    // The disc; pixels outside it are marked and keep the background.
    const DWORD kOutside = 0xFF000000;
    const int side = 2 * r + 1;
    std::vector<DWORD> disc(size_t(side) * side);
    const DWORD flat = Shade(l, 0, 0, 1);
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            float d = std::sqrt(float(x * x + y * y));
            DWORD& px = disc[size_t(y + r) * side + (x + r)];
            if (d <= r2)
                px = flat;
            else if (d <= r) {
                float k = (1 - r2 / d) / float(r - r2);
                float nx = x * k, ny = y * k;
                float nz2 = 1 - nx * nx - ny * ny;
                px = Shade(l, nx, ny, nz2 > 0 ? std::sqrt(nz2) : 0);
            } else
                px = kOutside;
        }

    // A bottom-up DIB as large as the target area, holding the target's
    // pixels first so the background shows through where it lands.
    const int w = size.cx, h = size.cy;
    void* bitsPtr = nullptr;
    HBITMAP dib = Create32Bitmap(CSize(w, h), &bitsPtr);
    if (!dib)
        return;
    HDC mem = ::CreateCompatibleDC(dc->m_hDC);
    if (!mem) {
        ::DeleteObject(dib);
        return;
    }
    HGDIOBJ oldBmp = ::SelectObject(mem, dib);
    DWORD* bits = static_cast<DWORD*>(bitsPtr);
    const bool keep = background == COLORREF(-1);
    if (keep)
        ::BitBlt(mem, 0, 0, w, h, dc->m_hDC, position.x, position.y, SRCCOPY);
    ::GdiFlush();
    const DWORD bk = (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
    for (int row = 0; row < h; ++row) {
        const DWORD* src = &disc[size_t(SourceIndex(row, h, r)) * side];
        DWORD* dst = bits + size_t(row) * w;
        for (int col = 0; col < w; ++col) {
            DWORD v = src[SourceIndex(col, w, r)];
            if (v != kOutside)
                dst[col] = v;
            else if (!keep)
                dst[col] = bk;
        }
    }

    CPalette temp;
    HPALETTE oldPal = nullptr;
    const int palSize = ::GetDeviceCaps(dc->m_hDC, SIZEPALETTE);
    if ((::GetDeviceCaps(dc->m_hDC, RASTERCAPS) & RC_PALETTE) && palSize >= 1 && palSize <= 256) {
        CPalette& pal = palette ? *palette : temp;
        BuildPalette(dc, bits, w * h, pal);
        if (pal.m_hObject) {
            oldPal = ::SelectPalette(dc->m_hDC, HPALETTE(pal.m_hObject), FALSE);
            ::RealizePalette(dc->m_hDC);
        }
    }
    ::BitBlt(dc->m_hDC, position.x, position.y, w, h, mem, 0, 0, SRCCOPY);
    if (oldPal)
        ::SelectPalette(dc->m_hDC, oldPal, FALSE);
    ::SelectObject(mem, oldBmp);
    ::DeleteDC(mem);
    ::DeleteObject(dib);
}

CBitmap* CFODrawHelper::GenMonochromeBitmap(CDC* dc, CBitmap* source, COLORREF& colour)
{
    if (!dc || !source || !source->m_hObject)
        return nullptr;
    BITMAP bm;
    if (!::GetObject(HBITMAP(source->m_hObject), sizeof bm, &bm))
        return nullptr;
    CBitmap* out = new CBitmap;
    if (!out->CreateCompatibleBitmap(dc, bm.bmWidth, bm.bmHeight)) {
        delete out;
        return nullptr;
    }
    HDC srcDC = ::CreateCompatibleDC(dc->m_hDC), dstDC = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ oldSrc = ::SelectObject(srcDC, source->m_hObject);
    HGDIOBJ oldDst = ::SelectObject(dstDC, out->m_hObject);
    HBRUSH brush = ::CreateSolidBrush(colour);
    HGDIOBJ oldBrush = ::SelectObject(dstDC, brush);
    const DWORD kPatOrSrc = 0x00FC008A;
    ::BitBlt(dstDC, 0, 0, bm.bmWidth, bm.bmHeight, srcDC, 0, 0, kPatOrSrc);
    ::SelectObject(dstDC, oldBrush);
    ::DeleteObject(brush);
    ::SelectObject(dstDC, oldDst);
    ::SelectObject(srcDC, oldSrc);
    ::DeleteDC(dstDC);
    ::DeleteDC(srcDC);
    return out;
}

HBITMAP CFODrawHelper::GenBitmapFromBinaryData(const BYTE* data)
{
    if (!data)
        return nullptr;
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(data + 92);
    const BITMAPINFOHEADER& hdr = info->bmiHeader;
    const int bpp = hdr.biPlanes * hdr.biBitCount;
    const int colours = bpp == 1 ? 2 : bpp <= 4 ? 16 : bpp <= 8 ? 256 : 0;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(screen, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    if (!bmp || !bits) {
        if (bmp)
            ::DeleteObject(bmp);
        return nullptr;
    }
    // Never copy more than the section holds.
    DIBSECTION ds;
    size_t room = 0;
    if (::GetObject(bmp, sizeof ds, &ds) == sizeof ds)
        room = size_t(ds.dsBm.bmWidthBytes) * size_t(ds.dsBm.bmHeight);
    size_t n = hdr.biSizeImage < room ? hdr.biSizeImage : room;
    std::memcpy(bits, data + 92 + 40 + colours * 4, n);
    ::GdiFlush();
    return bmp;
}

COLORREF CFODrawHelper::GetAverageColor(const COLORREF& a, const COLORREF& b)
{
    auto mean = [](int x, int y) { return x + (y - x) / 2; };
    return RGB(mean(GetRValue(a), GetRValue(b)), mean(GetGValue(a), GetGValue(b)), mean(GetBValue(a), GetBValue(b)));
}
