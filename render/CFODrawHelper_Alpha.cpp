#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {
const COLORREF kNone = 0xFFFFFFFF;

int Cap(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// COLORREF to DIB word order and back (red and blue swap places).
DWORD ToDib(COLORREF c) { return (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c); }
COLORREF FromDib(DWORD p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

DWORD Opaque(DWORD p) { return (p & 0x00FFFFFF) | 0xFF000000; }

// A memory DC with a bottom-up 32-bit DIB section of w x h selected.
class DibSurface
{
public:
    DibSurface(CDC* compatible, int w, int h)
    {
        void* p = nullptr;
        m_bitmap = CFODrawHelper::Create32Bitmap(CSize(w, h), &p);
        m_bits = static_cast<DWORD*>(p);
        if (!m_bits || !m_dc.CreateCompatibleDC(compatible))
            return;
        m_old = ::SelectObject(m_dc.m_hDC, m_bitmap);
        m_ok = m_old != nullptr;
    }
    ~DibSurface()
    {
        if (m_old)
            ::SelectObject(m_dc.m_hDC, m_old);
        if (m_dc.m_hDC)
            m_dc.DeleteDC();
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
    }
    bool ok() const { return m_ok; }
    DWORD* bits() const { return m_bits; }
    CDC* dc() { return &m_dc; }

private:
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
    bool m_ok = false;
    CDC m_dc;
};

// The frame of the pixel effects: copy the area out, change it, put it back.
template <class Change>
BOOL ChangePixels(CDC* dc, const CRect& rect, COLORREF transparent, int tolerance, Change change)
{
    const int w = rect.Width(), h = rect.Height();
    DibSurface surface(dc, w, h);
    if (!surface.ok())
        return FALSE;
    surface.dc()->BitBlt(0, 0, w, h, dc, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const DWORD key = transparent == kNone ? 0 : ToDib(transparent);
    DWORD* p = surface.bits();
    for (int i = 0, n = w * h; i < n; ++i) {
        const DWORD px = p[i] & 0x00FFFFFF;
        if (transparent != kNone) {
            if (tolerance > 0) {
                if (std::abs(int(px & 0xFF) - int(key & 0xFF)) < tolerance &&
                    std::abs(int((px >> 8) & 0xFF) - int((key >> 8) & 0xFF)) < tolerance &&
                    std::abs(int(px >> 16) - int(key >> 16)) < tolerance)
                    continue;
            } else if (px == key) {
                continue;
            }
        }
        p[i] = change(px);
    }
    dc->BitBlt(rect.left, rect.top, w, h, surface.dc(), 0, 0, SRCCOPY);
    return TRUE;
}

bool LowColourFill(CDC* dc, const CRect& rect)
{
    if (gfxData.m_nBitsPerPixel > 8)
        return false;
    dc->FillRect(&rect, &gfxData.m_brLight);
    return true;
}

// Pen styles of the anti-aliased ellipse: gaps by edge position.
bool EdgeDrawn(int style, int counter)
{
    const int r = counter % 24;
    switch (style) {
    case 1: return !(r >= 18 && r <= 23);
    case 2: return !(counter % 5 >= 2 && counter % 5 <= 4);
    case 3: return !((r >= 10 && r <= 14) || (r >= 18 && r <= 23));
    case 4: return !((r >= 10 && r <= 12) || (r >= 16 && r <= 18) || (r >= 21 && r <= 23));
    default: return true;
    }
}

// One edge crossing of the ellipse: the outer pixel takes the border, fading
// by f; the inner one blends the border into the fill (or into nothing).
struct EllipseEdge
{
    DWORD* bits;
    int w, h;
    DWORD fill, border;
    bool hasFill;

    void Put(int x, int y, DWORD v) const
    {
        if (x >= 0 && x < w && y >= 0 && y < h)
            bits[(h - 1 - y) * w + x] = v;
    }
    void Crossing(int ox, int oy, int ix, int iy, double f) const
    {
        DWORD outer = DWORD(255 - int(f * 255)) << 24;
        DWORD inner = hasFill ? 0xFF000000 : DWORD(int(f * 255)) << 24;
        for (int s = 0; s < 24; s += 8) {
            const int b = (border >> s) & 0xFF, c = (fill >> s) & 0xFF;
            outer |= DWORD(b - int(b * f)) << s;
            const int in = hasFill ? int(c * (1.0 - f) + int(b * f)) : int(b * f);
            inner |= DWORD(Cap(in)) << s;
        }
        Put(ox, oy, outer);
        Put(ix, iy, inner);
    }
};

// The colour arithmetic of one glass block: mixes down to the middle row,
// then a second mix from there.
COLORREF GlassRowColour(int y, int t, int b, COLORREF k1, COLORREF k2, COLORREF k3, COLORREF k4)
{
    const int mid = (t + b) / 2;
    if (y < mid)
        return CFODrawHelper::foMixColors(k1, k2, 2.0 * (y - t) / (b - t));
    return CFODrawHelper::foMixColors(k3, k4, 2.0 * (y - mid) / (b - t));
}

void GlassFill(CDC& dc, int l, int t, int r, int b, COLORREF k1, COLORREF k2, COLORREF k3, COLORREF k4)
{
    if (b <= t)
        return;
    for (int y = t; y < b; ++y)
        dc.FillSolidRect(l, y, r - l, 1, GlassRowColour(y, t, b, k1, k2, k3, k4));
}

void GlassFrame(CDC& dc, int l, int t, int r, int b, COLORREF k1, COLORREF k2, COLORREF k3, COLORREF k4)
{
    if (b <= t)
        return;
    dc.FillSolidRect(l, t, r - l, 1, k1);
    dc.FillSolidRect(l, b - 1, r - l, 1, k4);
    for (int y = t + 1; y < b - 1; ++y) {
        const COLORREF c = GlassRowColour(y, t, b, k1, k2, k3, k4);
        dc.SetPixel(l, y, c);
        dc.SetPixel(r - 1, y, c);
    }
}

void CopyArea(CDC* dc, CBitmap* target, int x, int y, int bw, int bh, int cw, int ch)
{
    target->DeleteObject();
    if (!target->CreateCompatibleBitmap(dc, bw, bh))
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    HGDIOBJ old = ::SelectObject(mem.m_hDC, target->m_hObject);
    mem.BitBlt(0, 0, cw, ch, dc, x, y, SRCCOPY);
    ::SelectObject(mem.m_hDC, old);
}
}

COLORREF CFODrawHelper::FBPixelAlpha(COLORREF c, int percent)
{
    return RGB(Cap(GetRValue(c) * percent / 100), Cap(GetGValue(c) * percent / 100), Cap(GetBValue(c) * percent / 100));
}

COLORREF CFODrawHelper::FBPixelAlpha(COLORREF c, double fRed, double fGreen, double fBlue)
{
    auto scale = [](int ch, double f) {
        int v = int(ch * f + 0.5);
        if (ch == 0 && f > 1.0)
            v = int((f - 1.0) * 255 + 0.5);
        return Cap(v);
    };
    return RGB(scale(GetRValue(c), fRed), scale(GetGValue(c), fGreen), scale(GetBValue(c), fBlue));
}

COLORREF CFODrawHelper::foMixColors(COLORREF c1, COLORREF c2, double t)
{
    auto mix = [t](int a, int b) { return Cap(int(a + (b - a) * t)); };
    return RGB(mix(GetRValue(c1), GetRValue(c2)), mix(GetGValue(c1), GetGValue(c2)), mix(GetBValue(c1), GetBValue(c2)));
}

void CFODrawHelper::SetAlphaPixel(DWORD* bits, const CRect& rect, int x, int y, int percent, int depth)
{
    const int w = rect.Width() + depth, h = rect.Height() + depth;
    DWORD& p = bits[(h - y) * w + x];
    p = FBPixelAlpha(p, percent);
}

void CFODrawHelper::FBSetAlphaPixel(DWORD* bits, CRect rect, int x, int y, int percent, int depth, COLORREF tint,
                                    int mirrored)
{
    const int w = rect.Width() + depth;
    const int row = rect.Height() - y + depth;
    DWORD& p = bits[mirrored ? w * (row + 1) - x : w * row + x];
    DWORD v = FBPixelAlpha(p, percent);
    if (tint != kNone) {
        const DWORD t = ToDib(tint);
        DWORD out = 0;
        for (int s = 0; s < 24; s += 8)
            out |= DWORD((3 * int((v >> s) & 0xFF) + int((t >> s) & 0xFF)) >> 2) << s;
        v = out;
    }
    p = v;
}

void CFODrawHelper::FBSetPixel(DWORD* bits, int width, int height, int x, int y, COLORREF c)
{
    const long long index = (long long)(height - y) * width + x;
    if (bits && index >= 0 && index < (long long)width * height)
        bits[index] = ToDib(c);
}

BOOL CFODrawHelper::FBHighlightRect(CDC* dc, CRect rect, int percent, COLORREF transparent, int tolerance,
                                    COLORREF blend)
{
    if (percent == 100 || rect.Width() < 1 || rect.Height() < 1)
        return TRUE;
    if (LowColourFill(dc, rect))
        return TRUE;
    if (blend != kNone && percent > 100)
        return FALSE;
    const DWORD hilite = ToDib(gfxData.m_clrBtnHilite), mix = ToDib(blend);
    return ChangePixels(dc, rect, transparent, tolerance, [&](DWORD px) -> DWORD {
        if (percent == -1) {
            DWORD out = 0;
            for (int s = 0; s < 24; s += 8)
                out |= DWORD(Cap((2 * int((px >> s) & 0xFF) + int((hilite >> s) & 0xFF)) / 3)) << s;
            return Opaque(out);
        }
        if (blend == kNone) {
            const double f = percent * 0.01;
            return Opaque(FBPixelAlpha(px, f, f, f));
        }
        DWORD out = 0;
        for (int s = 0; s < 24; s += 8) {
            const int ch = (px >> s) & 0xFF;
            out |= DWORD(Cap(ch + ::MulDiv(int((mix >> s) & 0xFF) - ch, percent, 100))) << s;
        }
        return Opaque(out);
    });
}

BOOL CFODrawHelper::FBGrayRect(CDC* dc, CRect rect, int percent, COLORREF transparent, COLORREF disabled)
{
    if (rect.Width() < 1 || rect.Height() < 1)
        return TRUE;
    if (LowColourFill(dc, rect))
        return TRUE;
    const DWORD toward = ToDib(disabled == kNone ? gfxData.m_clrBtnHilite : disabled);
    return ChangePixels(dc, rect, transparent, 0, [&](DWORD px) -> DWORD {
        double hue = 0, saturation = 0, lightness = 0;
        FO_GLOBAL::ConvertFromRGBtoHSL(FromDib(px), &hue, &saturation, &lightness);
        const int grey = GetRValue(FO_GLOBAL::ConvertFromHLStoRGB1(hue, lightness, 0.0));
        if (percent == -1) {
            DWORD out = 0;
            for (int s = 0; s < 24; s += 8)
                out |= DWORD(Cap(grey + (int((toward >> s) & 0xFF) - grey) / 2)) << s;
            return Opaque(out);
        }
        const double f = percent * 0.01;
        return Opaque(FBPixelAlpha(RGB(grey, grey, grey), f, f, f));
    });
}

void CFODrawHelper::FBDrawRect(CDC* dc, const CRect& rect, COLORREF fill, COLORREF border)
{
    CRect r = rect;
    r.NormalizeRect();
    const int w = r.Width(), h = r.Height();
    if (w == 0 || h == 0)
        return;
    DibSurface surface(dc, w, h);
    if (!surface.ok())
        return;
    DWORD* p = surface.bits();
    const DWORD inside = fill == kNone ? 0 : Opaque(ToDib(fill));
    const DWORD edge = Opaque(ToDib(border));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            p[y * w + x] = border != kNone && ring ? edge : inside;
        }
    if (fill != kNone)
        dc->BitBlt(r.left, r.top, w, h, surface.dc(), 0, 0, SRCCOPY);
    else
        CFOPVisualProxy::DrawAlpha(dc, r, surface.dc(), CRect(0, 0, w, h), 255);
}

void CFODrawHelper::FBDrawEllipse(CDC* dc, const CRect& rect, COLORREF fill, COLORREF border, int penStyle)
{
    if (fill == kNone && border == kNone)
        return;
    if (border == kNone)
        border = fill;
    CRect r = rect;
    r.NormalizeRect();
    const int w = r.Width(), h = r.Height();
    if (w < 3 || h < 3)
        return;
    DibSurface surface(dc, w, h);
    if (!surface.ok())
        return;
    ::ZeroMemory(surface.bits(), size_t(w) * h * 4);
    const EllipseEdge edge = {surface.bits(), w, h, ToDib(fill == kNone ? 0 : fill), ToDib(border), fill != kNone};
    const double rx = (w - 1) / 2.0, ry = (h - 1) / 2.0, d = std::sqrt(rx * rx + ry * ry);

    if (fill != kNone) {
        const DWORD inside = Opaque(edge.fill);
        for (int y = 0; y <= int(std::floor(2 * ry)); ++y) {
            const double q = (y - ry) / ry, t = 1.0 - q * q;
            if (t < 0)
                continue;
            const double half = std::sqrt(t) * rx;
            for (int x = int(std::ceil(rx - half)); x <= int(std::floor(rx + half)); ++x)
                edge.Put(x, y, inside);
        }
    }
    int counter = 0;
    for (int x = int(std::floor(rx - rx * rx / d)); x <= int(std::ceil(rx + rx * rx / d)); ++x, ++counter) {
        const double q = (x - rx) / rx, t = 1.0 - q * q;
        if (t < 0 || !EdgeDrawn(penStyle, counter))
            continue;
        const double e = std::sqrt(t) * ry;
        const int y1 = int(std::ceil(ry + e)), y0 = int(std::floor(ry - e));
        edge.Crossing(x, y1, x, y1 - 1, y1 - ry - e);
        edge.Crossing(x, y0, x, y0 + 1, (ry - e) - y0);
    }
    for (int y = int(std::ceil(ry - ry * ry / d)); y <= int(std::floor(ry + ry * ry / d)); ++y, ++counter) {
        const double q = (y - ry) / ry, t = 1.0 - q * q;
        if (t < 0 || !EdgeDrawn(penStyle, counter))
            continue;
        const double e = std::sqrt(t) * rx;
        const int x0 = int(std::floor(rx - e)), x1 = int(std::ceil(rx + e));
        edge.Crossing(x0, y, x0 + 1, y, (rx - e) - x0);
        edge.Crossing(x1, y, x1 - 1, y, x1 - rx - e);
    }
    CFOPVisualProxy::DrawAlpha(dc, r, surface.dc(), CRect(0, 0, w, h), 255);
}

BOOL CFODrawHelper::PreAlpha(HBITMAP bitmap, BOOL checkFirst)
{
    DIBSECTION ds = {};
    if (!bitmap || ::GetObjectA(bitmap, sizeof ds, &ds) != int(sizeof ds) || ds.dsBm.bmBitsPixel != 32 ||
        !ds.dsBm.bmBits)
        return FALSE;
    ::GdiFlush();
    DWORD* p = static_cast<DWORD*>(ds.dsBm.bmBits);
    const long n = long(ds.dsBm.bmWidth) * std::labs(ds.dsBm.bmHeight);
    if (checkFirst) {
        bool straight = false;
        for (long i = 0; i < n && !straight; ++i) {
            const DWORD a = p[i] >> 24;
            straight = (p[i] & 0xFF) > a || ((p[i] >> 8) & 0xFF) > a || ((p[i] >> 16) & 0xFF) > a;
        }
        if (!straight)
            return TRUE;
    }
    for (long i = 0; i < n; ++i) {
        const int a = int(p[i] >> 24);
        const double k = a * 0.00392156862745098;
        DWORD out = DWORD(a) << 24;
        for (int s = 0; s < 24; s += 8) {
            int c = int(((p[i] >> s) & 0xFF) * k + 0.5);
            out |= DWORD(c > a ? a : c) << s;
        }
        p[i] = out;
    }
    return TRUE;
}

void CFODrawHelper::DrawButtonGlassMode(CDC& dc, CRect rect, UINT state)
{
    COLORREF frame;
    switch (state) {
    case 1: frame = 0x8B622C; break;
    case 64: frame = 0xB17F3C; break;
    case 2048: frame = 0x8F8F8E; break;
    default: return;
    }
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    {
        CPen pen(PS_SOLID, 1, frame);
        HGDIOBJ old = ::SelectObject(dc.m_hDC, pen.m_hObject);
        const POINT outline[5] = {{L, T - 1}, {L, B}, {R, B}, {R, T - 1}, {L, T - 1}};
        dc.Polyline(outline, 5);
        ::SelectObject(dc.m_hDC, old);
    }
    // FillSolidRect leaves the background colour changed.
    const COLORREF bk = dc.GetBkColor();
    if (state == 2048) {
        GlassFill(dc, L + 1, T, R, B, 0xF2F2F2, 0xEAEAEA, 0xDCDCDC, 0xCFCFCF);
        GlassFrame(dc, L + 1, T, R, B, 0xFCFCFC, 0xFAFAFA, 0xF6F6F6, 0xF3F3F3);
    } else if (state == 64) {
        GlassFill(dc, L + 1, T, R, B, 0xFDF6EA, 0xFCEFD7, 0xFDE6BD, 0xF4D9A6);
        GlassFrame(dc, L + 1, T, R, B, 0xFEFDFA, 0xFEFBF5, 0xFEF9EE, 0xFCF5E8);
    } else {
        GlassFrame(dc, L + 1, T, R, B, 0x998768, 0x9F8D6E, 0x9D8660, 0x987E52);
        dc.SetPixel(L + 1, T, 0x8A785A);
        GlassFrame(dc, L + 2, T + 1, R, B, 0xA9B291, 0xD9C7A6, 0xD6BE91, 0xD0B27B);
        GlassFill(dc, L + 3, T + 2, R, B, 0xF6E4C2, 0xF6E4C2, 0xF2D9A9, 0xEBCB90);
    }
    dc.SetBkColor(bk);
}

BOOL CFODrawHelper::DrawShadow(CDC* dc, CRect rect, int depth, int outerPercent, int innerPercent,
                               CBitmap* saveBottom, CBitmap* saveRight)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int w = R - L, h = B - T;
    if (depth <= 0 || w <= 0 || h <= 0)
        return TRUE;
    const int W = w + depth, H = h + depth;
    if (saveBottom && saveRight && saveBottom->m_hObject && saveRight->m_hObject) {
        dc->DrawState(CPoint(R, T), CSize(depth, h + depth), HBITMAP(saveRight->m_hObject), DST_BITMAP);
        dc->DrawState(CPoint(L, B), CSize(w + depth, depth), HBITMAP(saveBottom->m_hObject), DST_BITMAP);
        return TRUE;
    }
    {
        DibSurface surface(dc, W, H);
        if (!surface.ok())
            return FALSE;
        surface.dc()->BitBlt(0, 0, W, H, dc, L, T, SRCCOPY);
        ::GdiFlush();
        DWORD* bits = surface.bits();
        const int step = (innerPercent - outerPercent) / depth;
        // Rectangles lower or narrower than the shadow would put the ends of
        // the shadow outside the buffer.
        auto scale = [&](int x, int y, int percent) {
            if (x >= 0 && x < W && y >= 1 && y <= H)
                SetAlphaPixel(bits, rect, x, y, percent, depth);
        };
        for (int c = 0; c < depth; ++c) {
            const int A = innerPercent - c * step, Bp = innerPercent - (depth - c) * step;
            for (int y = 2 * depth - c; y <= h + c; ++y)
                scale(w + c, y, A);
            for (int x = 2 * depth - c; x <= w + c - 1; ++x)
                scale(x, h + c, A);
            for (int x = w; x <= W - c - 1; ++x)
                scale(x, depth + c, Bp);
            for (int y = h; y <= H - c - 1; ++y)
                scale(depth + c, y, Bp);
        }
        dc->BitBlt(L, T, W, H, surface.dc(), 0, 0, SRCCOPY);
    }
    if (saveRight)
        CopyArea(dc, saveRight, R, T, depth + 1, H, depth, H);
    if (saveBottom)
        CopyArea(dc, saveBottom, L, B, W, depth + 1, W, depth);
    return TRUE;
}
