// In-place colour adjustments and geometry of CFOBitmap. Everything works
// on padded rows, bottom row first, and leaves the padding state alone.
#include "render/CFOBitmap.h"

#include "framework/CGdiObject.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "render/CFOBitmapBlocks.h"
#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using fobmp::AllocBlock;
using fobmp::FreeBlock;

namespace {

BYTE Clamp255(double v)
{
    return BYTE(v < 0 ? 0 : v > 255 ? 255 : v);
}

int ClampInt(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

// Pixel access on raw padded rows of any supported depth.
struct Rows
{
    BYTE* bits;
    int stride;
    int depth;

    Rows(BYTE* p, int width, int d) : bits(p), stride(CFOBitmap::GetLineBytes(d, width)), depth(d) {}
    BYTE* Row(int y) const { return bits + size_t(y) * stride; }

    // Copies pixel (sx, sy) of src to (x, y) of this.
    void Copy(int x, int y, const Rows& src, int sx, int sy) const
    {
        const BYTE* s = src.Row(sy);
        BYTE* d = Row(y);
        switch (depth)
        {
        case 1:
        {
            const int v = (s[sx / 8] >> (7 - sx % 8)) & 1;
            const BYTE mask = BYTE(0x80 >> (x % 8));
            d[x / 8] = BYTE(v ? (d[x / 8] | mask) : (d[x / 8] & ~mask));
            break;
        }
        case 4:
        {
            const int v = (sx & 1) ? (s[sx / 2] & 0x0F) : (s[sx / 2] >> 4);
            d[x / 2] = (x & 1) ? BYTE((d[x / 2] & 0xF0) | v) : BYTE((d[x / 2] & 0x0F) | (v << 4));
            break;
        }
        default:
        {
            const int n = depth / 8;
            std::memcpy(d + size_t(x) * n, s + size_t(sx) * n, n);
            break;
        }
        }
    }
};

} // namespace

template <class F>
void CFOBitmap::ForEachColour(F f)
{
    const int bits = GetBitCount();
    if ((bits == 4 || bits == 8) && m_lpRGB)
    {
        const int n = GetNumClrEntries();
        for (int i = 0; i < n; ++i)
            f(m_lpRGB[i].rgbRed, m_lpRGB[i].rgbGreen, m_lpRGB[i].rgbBlue);
        CreatePalette();
    }
    else if ((bits == 24 || bits == 32) && m_lpBits)
    {
        const int bpp = bits / 8;
        const int stride = GetLineBytes(bits, m_nWidth);
        for (int y = 0; y < m_nHeight; ++y)
        {
            BYTE* p = m_lpBits + size_t(y) * stride;
            for (int x = 0; x < m_nWidth; ++x, p += bpp)
                f(p[2], p[1], p[0]);
        }
    }
}

void CFOBitmap::TakePixels(BYTE* lpBits, int width, int height)
{
    FreeBlock(m_lpBits);
    m_lpBits = lpBits;
    m_nWidth = width;
    m_nHeight = height;
    const int bits = GetBitCount();
    m_nByteWidth = GetLineBytes(bits, width);
    m_dwImageSize = DWORD(m_nByteWidth) * DWORD(height);
    m_lpBMIH->biWidth = width;
    m_lpBMIH->biHeight = height;
    m_lpBMIH->biSizeImage = m_dwImageSize;
}

int CFOBitmap::Adjust(short brightness, short contrast, short red, short green, short blue, double gamma,
                      int invert)
{
    const double g = gamma * 0.1;
    if (!brightness && !contrast && !red && !green && !blue && g == 1.0 && !invert)
        return TRUE;

    const double f = contrast >= 0 ? 128.0 / (128.0 - ClampInt(contrast, 0, 100) * 1.27)
                                   : (ClampInt(contrast, -100, 0) * 1.27 + 128.0) / 128.0;
    const double o = ClampInt(brightness, -100, 100) * 2.55 + 128.0 - 128.0 * f;
    const int dr = int(red * 2.55), dg = int(green * 2.55), db = int(blue * 2.55);
    const bool useGamma = g > 0 && g <= 10;
    const double e = useGamma ? 1.0 / g : 1.0;

    BYTE table[256];
    for (int i = 0; i < 256; ++i)
    {
        int v = ClampInt(CFODrawHelper::RoundValue(i * f + o), 0, 255);
        if (useGamma && e != 1.0)
            v = ClampInt(CFODrawHelper::RoundValue(std::pow(v / 255.0, e) * 255.0), 0, 255);
        if (invert)
            v = 255 - v;
        table[i] = BYTE(v);
    }
    ForEachColour([&](BYTE& r, BYTE& gr, BYTE& b) {
        r = BYTE(ClampInt(table[r] + dr, 0, 255));
        gr = BYTE(ClampInt(table[gr] + dg, 0, 255));
        b = BYTE(ClampInt(table[b] + db, 0, 255));
    });
    return TRUE;
}

int CFOBitmap::ContrastImage(short direction)
{
    const double a = direction < 1 ? -1.0 : 1.0;
    const double pi = 3.14159265358979323846;
    ForEachColour([&](BYTE& r8, BYTE& g8, BYTE& b8) {
        double R = r8 / 255.0, G = g8 / 255.0, B = b8 / 255.0;
        const double V = std::fmax(R, std::fmax(G, B)), m = std::fmin(R, std::fmin(G, B));
        double S = 0, H = -1;
        if (V > 0)
        {
            S = (V - m) / V;
            if (S > 0)
            {
                const double d = V - m;
                const double h = R == V ? (G - B) / d : G == V ? (B - R) / d + 2 : (R - G) / d + 4;
                H = 60 * h;
                if (H < 0)
                    H += 360;
            }
        }
        double v = V + ((std::sin((V - 0.5) * pi) + 1) * 0.5 - V) * a * 0.5;
        v = v < 0 ? 0 : v > 1 ? 1 : v;
        if (H < 0 || S == 0)
            R = G = B = v;
        else
        {
            if (H >= 360)
                H = 0;
            const int i = int(std::floor(H / 60));
            const double phi = H / 60 - i;
            const double p = (1 - S) * v, q = (1 - phi * S) * v, t = (1 - (1 - phi) * S) * v;
            switch (i)
            {
            case 0: R = v; G = t; B = p; break;
            case 1: R = q; G = v; B = p; break;
            case 2: R = p; G = v; B = t; break;
            case 3: R = p; G = q; B = v; break;
            case 4: R = t; G = p; B = v; break;
            default: R = v; G = p; B = q; break;
            }
        }
        r8 = Clamp255(std::floor(R * 255 + 0.5));
        g8 = Clamp255(std::floor(G * 255 + 0.5));
        b8 = Clamp255(std::floor(B * 255 + 0.5));
    });
    return TRUE;
}

int CFOBitmap::Invert()
{
    ForEachColour([](BYTE& r, BYTE& g, BYTE& b) {
        r = BYTE(255 - r);
        g = BYTE(255 - g);
        b = BYTE(255 - b);
    });
    return TRUE;
}

int CFOBitmap::MakeMono(BYTE)
{
    ForEachColour([](BYTE& r, BYTE& g, BYTE& b) {
        const BYTE grey = BYTE((299 * r + 587 * g + 114 * b) / 1000);
        r = g = b = grey;
    });
    return TRUE;
}

int CFOBitmap::ReplaceColorNew(const COLORREF& newColor, const COLORREF& oldColor)
{
    const COLORREF from = oldColor & 0xFFFFFF;
    ForEachColour([&](BYTE& r, BYTE& g, BYTE& b) {
        if (RGB(r, g, b) == from)
        {
            r = GetRValue(newColor);
            g = GetGValue(newColor);
            b = GetBValue(newColor);
        }
    });
    return TRUE;
}

int CFOBitmap::ConvertTo24Bits()
{
    const int bits = GetBitCount();
    if (bits >= 32 || bits == 24)
        return TRUE;
    if (!m_lpBMIH || !m_lpBits)
        return FALSE;
    // Drawn straight into a 32-bit section, so that no screen depth stands
    // between the picture and its 24-bit form.
    void* px = nullptr;
    HBITMAP section = CFODrawHelper::Create32Bitmap(CSize(m_nWidth, m_nHeight), &px);
    if (!section)
        return FALSE;
    HDC mem = ::CreateCompatibleDC(nullptr);
    if (!mem)
    {
        ::DeleteObject(section);
        return FALSE;
    }
    HGDIOBJ old = ::SelectObject(mem, section);
    ::StretchDIBits(mem, 0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, m_lpBits,
                    reinterpret_cast<BITMAPINFO*>(m_lpBMIH), DIB_RGB_COLORS, SRCCOPY);
    ::GdiFlush();
    BYTE* p = static_cast<BYTE*>(px);
    for (LONG i = 0; i < LONG(m_nWidth) * m_nHeight; ++i)
        p[4 * i + 3] = 255;
    ::SelectObject(mem, old);
    ::DeleteDC(mem);

    const LONG xRes = m_lXPelsPerMeter, yRes = m_lYPelsPerMeter;
    CBitmap bmp;
    bmp.Attach(section);
    CFOBitmap converted;
    if (!converted.CreateFromBitmap(&bmp))
        return FALSE;
    Reset();
    BuildImage(&converted);
    m_lXPelsPerMeter = xRes;
    m_lYPelsPerMeter = yRes;
    return TRUE;
}

int CFOBitmap::Mirror(DWORD flags)
{
    int ok = TRUE;
    if (flags & 1)
        ok = FlipH();
    if ((flags & 2) && ok)
        ok = FlipV();
    return ok;
}

int CFOBitmap::FlipH()
{
    const int bits = GetBitCount();
    if (!m_lpBits || !bits)
        return FALSE;
    const int stride = GetLineBytes(bits, m_nWidth);
    if (bits >= 8)
    {
        const int n = (bits + 7) / 8;
        for (int y = 0; y < m_nHeight; ++y)
        {
            BYTE* row = m_lpBits + size_t(y) * stride;
            for (int x = 0, z = m_nWidth - 1; x < z; ++x, --z)
                for (int k = 0; k < n; ++k)
                {
                    const BYTE t = row[x * n + k];
                    row[x * n + k] = row[z * n + k];
                    row[z * n + k] = t;
                }
        }
        return TRUE;
    }
    BYTE* temp = static_cast<BYTE*>(std::malloc(stride));
    if (!temp)
        return FALSE;
    Rows rows(m_lpBits, m_nWidth, bits);
    for (int y = 0; y < m_nHeight; ++y)
    {
        BYTE* row = rows.Row(y);
        std::memcpy(temp, row, stride);
        Rows one(temp, m_nWidth, bits);
        for (int x = 0; x < m_nWidth; ++x)
            rows.Copy(x, y, one, m_nWidth - 1 - x, 0);
    }
    std::free(temp);
    return TRUE;
}

int CFOBitmap::FlipV()
{
    if (!m_lpBits)
        return FALSE;
    const int stride = GetLineBytes(GetBitCount(), m_nWidth);
    BYTE* temp = static_cast<BYTE*>(std::malloc(stride));
    if (!temp)
        return FALSE;
    for (int i = 0, j = m_nHeight - 1; i < j; ++i, --j)
    {
        BYTE* a = m_lpBits + size_t(i) * stride;
        BYTE* b = m_lpBits + size_t(j) * stride;
        std::memcpy(temp, a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, temp, stride);
    }
    std::free(temp);
    return TRUE;
}

int CFOBitmap::Rotate90(const int& clockwise)
{
    const int bits = GetBitCount();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return FALSE;
    if (!m_lpBits)
        return FALSE;
    const int w = m_nWidth, h = m_nHeight;
    const int newW = h, newH = w;
    BYTE* block = static_cast<BYTE*>(AllocBlock(SIZE_T(GetLineBytes(bits, newW)) * newH));
    if (!block)
        return FALSE;
    const Rows src(m_lpBits, w, bits), dst(block, newW, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (clockwise)
                dst.Copy(y, w - 1 - x, src, x, y);
            else
                dst.Copy(h - 1 - y, x, src, x, y);
        }
    TakePixels(block, newW, newH);
    return TRUE;
}

int CFOBitmap::Rotate270()
{
    return Rotate90(0);
}

int CFOBitmap::Rotate(long angle, const COLORREF& background)
{
    angle %= 3600;
    if (angle < 0)
        angle += 3599;
    if (angle == 0)
        return TRUE;
    if (angle == 1800)
        return Mirror(3);
    if (angle == 900)
        return Rotate90(1);
    if (angle == 2700 || angle == 2699)
        return Rotate270();

    const int bits = GetBitCount();
    if ((bits != 8 && bits != 24 && bits != 32) || !m_lpBits)
        return FALSE;

    FOPPolygon outline(FOPRect(0, 0, m_nWidth, m_nHeight));
    outline.Rotate(FOPPoint(0, 0), int(angle));
    const FOPRect bound = outline.GetBoundRect();
    const long L = bound.left, T = bound.top;
    const int newW = int(bound.right - bound.left), newH = int(bound.bottom - bound.top);
    if (newW <= 0 || newH <= 0)
        return FALSE;

    const double theta = angle * 3.14159265358979323846 / 1800.0;
    const double c = std::cos(theta), s = std::sin(theta);
    std::vector<long> XC(newW), XS(newW), YC(newH), YS(newH);
    for (int x = 0; x < newW; ++x)
    {
        XC[x] = CFODrawHelper::RoundValue((x + L) * 64 * c);
        XS[x] = CFODrawHelper::RoundValue((x + L) * 64 * s);
    }
    for (int y = 0; y < newH; ++y)
    {
        YC[y] = CFODrawHelper::RoundValue((y + T) * 64 * c);
        YS[y] = CFODrawHelper::RoundValue((y + T) * 64 * s);
    }

    BYTE* block = static_cast<BYTE*>(AllocBlock(SIZE_T(GetLineBytes(bits, newW)) * newH));
    if (!block)
        return FALSE;
    const Rows src(m_lpBits, m_nWidth, bits), dst(block, newW, bits);
    const int n = bits / 8;
    const BYTE fill[4] = {GetBValue(background), GetGValue(background), GetRValue(background), 0};
    for (int y = 0; y < newH; ++y)
    {
        BYTE* row = dst.Row(y);
        for (int x = 0; x < newW; ++x)
        {
            const long sx = (XC[x] - YS[y]) >> 6;
            const long sy = (XS[x] + YC[y]) >> 6;
            if (sx >= 0 && sx < m_nWidth && sy >= 0 && sy < m_nHeight)
                dst.Copy(x, y, src, int(sx), int(sy));
            else if (n == 1)
                row[x] = BYTE(background & 0xFF);
            else
                std::memcpy(row + size_t(x) * n, fill, n == 4 ? 3 : n);
        }
    }
    TakePixels(block, newW, newH);
    if (bits == 8)
        CreatePalette();
    return TRUE;
}

int CFOBitmap::Crop(const CRect& area)
{
    const int bits = GetBitCount();
    if (!m_lpBits || !bits)
        return FALSE;
    const int x0 = area.left < 0 ? 0 : area.left;
    const int y0 = area.top < 0 ? 0 : area.top;
    const int x1 = area.left + area.right > m_nWidth ? m_nWidth : area.left + area.right;
    const int y1 = area.top + area.bottom > m_nHeight ? m_nHeight : area.top + area.bottom;
    if (x1 <= x0 || y1 <= y0)
        return FALSE;   // nothing inside the image: it stays as it is
    const int newW = x1 - x0, newH = y1 - y0;
    BYTE* block = static_cast<BYTE*>(AllocBlock(SIZE_T(GetLineBytes(bits, newW)) * newH));
    if (!block)
        return FALSE;
    const Rows src(m_lpBits, m_nWidth, bits), dst(block, newW, bits);
    // Rows counted from the top in the area; from the bottom in the blocks.
    for (int j = 0; j < newH; ++j)
    {
        const int sy = m_nHeight - 1 - (y0 + j), dy = newH - 1 - j;
        if (bits >= 8)
            std::memcpy(dst.Row(dy), src.Row(sy) + size_t(x0) * (bits / 8), size_t(newW) * (bits / 8));
        else
            for (int x = 0; x < newW; ++x)
                dst.Copy(x, dy, src, x0 + x, sy);
    }
    TakePixels(block, newW, newH);
    m_bPadded = TRUE;
    return TRUE;
}
