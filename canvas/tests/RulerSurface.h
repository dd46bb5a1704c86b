#pragma once
// A white 32-bit DIB section of any size with a mapping of zoom num / den,
// for pixel checks of the rulers.

#include <algorithm>
#include <vector>

#include "framework/CDC.h"
#include "tests/TopDownDib.h"

#include <windows.h>

// A white 32-bit DIB section with a mapping of zoom num / den.
class RulerSurface
{
public:
    RulerSurface(int cx, int cy, int nNum = 1, int nDen = 1) : m_cx(cx), m_cy(cy)
    {
        BITMAPINFO bi = TopDownDib32(cx, cy);
        m_hdc = ::CreateCompatibleDC(nullptr);
        m_bmp = ::CreateDIBSection(m_hdc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_hdc, m_bmp);
        for (int i = 0; i < cx * cy; i++)
            m_bits[i] = 0xFFFFFF;
        dc.Attach(m_hdc);
        ::SetMapMode(m_hdc, MM_ANISOTROPIC);
        ::SetWindowExtEx(m_hdc, nDen, nDen, nullptr);
        ::SetViewportExtEx(m_hdc, nNum, nNum, nullptr);
    }
    ~RulerSurface()
    {
        dc.Detach();
        ::SelectObject(m_hdc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_hdc);
    }
    RulerSurface(const RulerSurface&) = delete;
    RulerSurface& operator=(const RulerSurface&) = delete;

    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD v = m_bits[y * m_cx + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    void Fill(COLORREF c)
    {
        ::GdiFlush();
        for (int i = 0; i < m_cx * m_cy; i++)
            m_bits[i] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    bool Dark(int x, int y) const { return GetRValue(At(x, y)) < 0x40; }
    // Dark pixels going up from row y0 in column x.
    int RunUp(int x, int y0) const
    {
        int n = 0;
        for (int y = y0; y >= 0 && Dark(x, y); y--)
            n++;
        return n;
    }
    // Columns whose pixel in row y is dark.
    std::vector<int> DarkColumns(int y) const
    {
        std::vector<int> v;
        for (int x = 0; x < m_cx; x++)
            if (Dark(x, y))
                v.push_back(x);
        return v;
    }
    // Pixels of neither white nor the tick colour in the rectangle.
    int Grey(const CRect& rc) const
    {
        int n = 0;
        for (int y = std::max(0L, rc.top); y < rc.bottom && y < m_cy; y++)
            for (int x = std::max(0L, rc.left); x < rc.right && x < m_cx; x++) {
                const int r = GetRValue(At(x, y));
                n += r >= 0x40 && r < 0xD0;
            }
        return n;
    }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }

    CDC dc;

private:
    int m_cx, m_cy;
    HDC m_hdc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};

