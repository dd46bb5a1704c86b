#pragma once
// A small 32-bit top-down DIB section with a memory DC on it, for pixel
// checks of drawing code.

#include <gtest/gtest.h>
#include "tests/TopDownDib.h"

#include "framework/CDC.h"

class DibCanvas
{
public:
    explicit DibCanvas(int w = 16, int h = 16, COLORREF fill = RGB(255, 255, 255))
        : m_w(w), m_h(h)
    {
        BITMAPINFO bi = TopDownDib32(w, h);
        void* bits = nullptr;
        m_bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<DWORD*>(bits);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_old = ::SelectObject(m_dc.m_hDC, m_bmp);
        Fill(fill);
    }
    ~DibCanvas()
    {
        ::SelectObject(m_dc.m_hDC, m_old);
        m_dc.DeleteDC();
        ::DeleteObject(m_bmp);
    }

    void Fill(COLORREF c)
    {
        DWORD v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (int i = 0; i < m_w * m_h; ++i)
            m_bits[i] = v;
    }
    // The pixel as an RGB value, alpha dropped.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        DWORD v = m_bits[y * m_w + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Number of pixels of the colour inside the rectangle.
    int Count(COLORREF c, const RECT& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == c;
        return n;
    }
    int Count(COLORREF c) const { return Count(c, RECT{0, 0, m_w, m_h}); }
    // Every pixel equal to the other canvas's (of the same size).
    bool SameAs(const DibCanvas& other) const
    {
        if (other.m_w != m_w || other.m_h != m_h)
            return false;
        ::GdiFlush();
        for (int i = 0; i < m_w * m_h; ++i)
            if ((m_bits[i] & 0xFFFFFF) != (other.m_bits[i] & 0xFFFFFF))
                return false;
        return true;
    }

    CDC* dc() { return &m_dc; }

private:
    int m_w, m_h;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits;
    CDC m_dc;
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
