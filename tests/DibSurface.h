#pragma once
// A white 64 by 64 32-bit top-down DIB section in a memory DC, for pixel
// checks of shape drawing. Scaled (always with a zoom other than 1), the
// mapping is anisotropic with each logical unit covering zoom by zoom
// pixels.

#include "framework/CDC.h"
#include "tests/TopDownDib.h"

#include <windows.h>

class DibSurface
{
public:
    enum { kSide = 64 };

    explicit DibSurface(int nZoom = 1, bool bScaled = false)
    {
        BITMAPINFO bi = TopDownDib32(kSide, kSide);
        m_hdc = ::CreateCompatibleDC(nullptr);
        m_bmp = ::CreateDIBSection(m_hdc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_hdc, m_bmp);
        for (int i = 0; i < kSide * kSide; i++)
            m_bits[i] = 0xFFFFFF;
        dc.Attach(m_hdc);
        if (bScaled || nZoom != 1) {
            ::SetMapMode(m_hdc, MM_ANISOTROPIC);
            ::SetWindowExtEx(m_hdc, 1, 1, nullptr);
            ::SetViewportExtEx(m_hdc, nZoom, nZoom, nullptr);
        }
    }
    ~DibSurface()
    {
        dc.Detach();
        ::SelectObject(m_hdc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_hdc);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    // The pixel as a Windows colour value.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD v = m_bits[y * kSide + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int Count(COLORREF c) const
    {
        int n = 0;
        for (int y = 0; y < kSide; y++)
            for (int x = 0; x < kSide; x++)
                n += At(x, y) == c;
        return n;
    }
    // Pixels of the colour in the part of the rectangle on the surface.
    int Count(COLORREF c, const CRect& rc) const
    {
        int n = 0;
        for (int y = rc.top < 0 ? 0 : rc.top; y < rc.bottom && y < kSide; y++)
            for (int x = rc.left < 0 ? 0 : rc.left; x < rc.right && x < kSide; x++)
                n += At(x, y) == c;
        return n;
    }
    // Pixels in the rectangle that are not white.
    int Inked(const CRect& rc) const
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; y++)
            for (int x = rc.left; x < rc.right; x++)
                n += At(x, y) != RGB(255, 255, 255);
        return n;
    }

    CDC dc;

private:
    HDC m_hdc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};
