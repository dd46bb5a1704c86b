#include "render/CFODrawShadow.h"

#include <cmath>

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

CFODrawShadow::CFODrawShadow()
    : m_nInnerDark(0), m_nOuterBright(0), m_pBits(nullptr), m_rcWindow(), m_rcSecond(), m_rcThird(), m_nSize(0),
      m_bSave(0)
{
}

CFODrawShadow::~CFODrawShadow() { Destroy(); }

int CFODrawShadow::Draw(CDC& dc, CRect rect, UINT size, int save)
{
    m_rcWindow = m_rcSecond = m_rcThird = rect;
    m_nInnerDark = 70;
    m_nOuterBright = 100;
    m_nSize = size;
    m_bSave = save;
    return Draw(dc);
}

int CFODrawShadow::Draw(CDC& dc)
{
    if (m_nSize == 0 || ::IsRectEmpty(&m_rcWindow))
        return 1;
    if (m_bmpRight.m_hObject && m_bmpBottom.m_hObject && Restore(dc))
        return 1;
    return gfxData.m_nBitsPerPixel < 9 ? DoPaintToLower(dc) : DoPaintToHigh(dc);
}

int CFODrawShadow::Restore(CDC& dc)
{
    if (m_nSize == 0 || ::IsRectEmpty(&m_rcWindow))
        return 1;
    if (!m_bmpRight.m_hObject || !m_bmpBottom.m_hObject)
        return 0;
    HDC mem = ::CreateCompatibleDC(dc.m_hDC);
    if (!mem)
        return 0;
    const int s = int(m_nSize), w = m_rcWindow.right - m_rcWindow.left, h = m_rcWindow.bottom - m_rcWindow.top;
    HGDIOBJ old = ::SelectObject(mem, m_bmpRight.m_hObject);
    ::BitBlt(dc.m_hDC, m_rcWindow.right, m_rcWindow.top, s, h + s, mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, m_bmpBottom.m_hObject);
    ::BitBlt(dc.m_hDC, m_rcWindow.left, m_rcWindow.bottom, w + s, s, mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    return 1;
}

void CFODrawShadow::Destroy()
{
    ReleaseWinObjects();
    ::SetRectEmpty(&m_rcWindow);
    m_bSave = 0;
}

void CFODrawShadow::ReleaseWinObjects()
{
    if (m_bmpRight.m_hObject)
        m_bmpRight.DeleteObject();
    if (m_bmpBottom.m_hObject)
        m_bmpBottom.DeleteObject();
    m_pBits = nullptr;
}

void CFODrawShadow::DoOverShadow(int percent, int x, int y)
{
    if (!m_pBits || x < 0 || y < 0 || x >= m_nImageWidth || y >= m_nImageHeight)
        return;
    // Bottom row first in memory.
    BYTE* px = reinterpret_cast<BYTE*>(m_pBits + size_t(m_nImageHeight - 1 - y) * m_nImageWidth + x);
    px[0] = BYTE(px[0] * percent / 100);
    px[1] = BYTE(px[1] * percent / 100);
    px[2] = BYTE(px[2] * percent / 100);
    px[3] = 0;
}

int CFODrawShadow::DoPaintToHigh(CDC& dc)
{
    ReleaseWinObjects();
    const int s = int(m_nSize), w = m_rcWindow.right - m_rcWindow.left, h = m_rcWindow.bottom - m_rcWindow.top;
    CDC mem;
    if (!mem.Attach(::CreateCompatibleDC(dc.m_hDC)))
        return 0;
    void* bits = nullptr;
    HBITMAP dib = CFODrawHelper::Create32Bitmap(CSize(w + s, h + s), &bits);
    if (!dib) {
        ::DeleteDC(mem.Detach());
        return 0;
    }
    HGDIOBJ old = ::SelectObject(mem.m_hDC, dib);
    ::BitBlt(mem.m_hDC, 0, 0, w + s, h + s, dc.m_hDC, m_rcWindow.left, m_rcWindow.top, SRCCOPY);
    ::GdiFlush();
    m_pBits = static_cast<DWORD*>(bits);
    m_nImageWidth = w + s;
    m_nImageHeight = h + s;

    const int step = m_nOuterBright - m_nInnerDark;
    for (int i = 0; i < s; ++i) {
        const int p = i * step / s + m_nInnerDark;
        for (int x = 2 * s + 1; x < w; ++x)
            DoOverShadow(p, x, h - 1 + i);
        for (int y = s; y < h - 1; ++y)
            DoOverShadow(p, w + i, y);
        for (int j = 0; j < s; ++j) {
            if (i * i + j * j > s * s)
                continue;
            const int q = int(std::sqrt(double(i * i + j * j))) * step / s + m_nInnerDark;
            DoOverShadow(q, w + i, h - 1 + j);
            DoOverShadow(q, 2 * s - i, h - 1 + j);
        }
    }

    ::BitBlt(dc.m_hDC, m_rcWindow.left, m_rcWindow.top, w + s, h + s, mem.m_hDC, 0, 0, SRCCOPY);
    int result = 1;
    if (m_bSave && !MakePicture(dc, mem))
        result = 0;
    ::SelectObject(mem.m_hDC, old);
    ::DeleteObject(dib);
    ::DeleteDC(mem.Detach());
    m_pBits = nullptr;
    return result;
}

int CFODrawShadow::DoPaintToLower(CDC& dc)
{
    static const WORD kRows[8] = {0x55, 0xFF, 0xAA, 0xFF, 0x55, 0xFF, 0xAA, 0xFF};
    CBitmap pattern;
    CBrush brush;
    if (!pattern.CreateBitmap(8, 8, 1, 1, kRows) || !brush.CreatePatternBrush(&pattern))
        return 0;
    RECT clip;
    dc.GetClipBox(&clip);
    CFOShadowMemDC mem(&dc, &clip, CFOShadowMemDC::OffScreen);
    if (!mem.m_bMemory)
        return 0;
    const int s = int(m_nSize), w = m_rcWindow.right - m_rcWindow.left, h = m_rcWindow.bottom - m_rcWindow.top;
    const RECT& r = m_rcWindow;
    mem.BitBlt(r.left, r.top, w + s, h + s, &dc, r.left, r.top, SRCCOPY);
    const int k = s < 4 ? s : 4;
    const DWORD kPatAndDest = 0x00A000C9;
    HGDIOBJ oldBrush = ::SelectObject(mem.m_hDC, brush.m_hObject);
    mem.PatBlt(r.left + k, r.bottom, r.right - r.left, k, kPatAndDest);
    mem.PatBlt(r.right, r.top + k, k, r.bottom - r.top - k, kPatAndDest);
    ::SelectObject(mem.m_hDC, oldBrush);
    dc.BitBlt(r.left, r.top, w + s, h + s, &mem, r.left, r.top, SRCCOPY);
    int result = 1;
    if (m_bSave && !MakePicture(dc, mem))
        result = 0;
    mem.Release(FALSE);
    return result;
}

int CFODrawShadow::MakePicture(CDC& dc, CDC& mem)
{
    const int s = int(m_nSize), w = m_rcWindow.right - m_rcWindow.left, h = m_rcWindow.bottom - m_rcWindow.top;
    CDC copy;
    if (!copy.Attach(::CreateCompatibleDC(mem.m_hDC ? mem.m_hDC : dc.m_hDC)))
        return 0;
    BOOL ok = m_bmpRight.CreateCompatibleBitmap(&dc, s, h + s) && m_bmpBottom.CreateCompatibleBitmap(&dc, w + s, s);
    if (ok) {
        HGDIOBJ old = ::SelectObject(copy.m_hDC, m_bmpRight.m_hObject);
        ok = ::BitBlt(copy.m_hDC, 0, 0, s, h + s, dc.m_hDC, m_rcWindow.right, m_rcWindow.top, SRCCOPY);
        ::SelectObject(copy.m_hDC, m_bmpBottom.m_hObject);
        ok = ok && ::BitBlt(copy.m_hDC, 0, 0, w + s, s, dc.m_hDC, m_rcWindow.left, m_rcWindow.bottom, SRCCOPY);
        ::SelectObject(copy.m_hDC, old);
    }
    ::DeleteDC(copy.Detach());
    if (!ok) {
        ReleaseWinObjects();
        return 0;
    }
    return 1;
}

CFOShadowMemDC::CFOShadowMemDC(CDC* target, const RECT* area, UINT options)
    : m_pOldBitmap(nullptr), m_pTarget(target), m_rcArea(), m_bMemory(0), m_pBits(nullptr)
{
    if (!target || !target->m_hDC)
        return;
    if (area)
        m_rcArea = *area;
    else
        target->GetClipBox(&m_rcArea);
    const bool offScreen = (options & OffScreen) && !target->IsPrinting();
    if (offScreen) {
        if (!Attach(::CreateCompatibleDC(target->m_hDC)))
            return;
        m_bMemory = 1;
        RECT dev = m_rcArea;
        if (!(options & DeviceUnits))
            target->LPtoDP(&dev);
        const int w = dev.right - dev.left, h = dev.bottom - dev.top;
        BOOL made = FALSE;
        if (options & Monochrome)
            made = m_bitmap.CreateBitmap(w, h, 1, 1, nullptr);
        else if (options & DibSection) {
            void* bits = nullptr;
            HBITMAP dib = CFODrawHelper::Create32Bitmap(CSize(w, h), &bits);
            if (dib) {
                made = m_bitmap.Attach(dib);
                m_pBits = static_cast<DWORD*>(bits);
            }
        } else
            made = m_bitmap.CreateCompatibleBitmap(target, w, h);
        if (made)
            m_pOldBitmap = ::SelectObject(m_hDC, m_bitmap.m_hObject);
        if (!(options & DeviceUnits)) {
            ::SetMapMode(m_hDC, ::GetMapMode(target->m_hAttribDC ? target->m_hAttribDC : target->m_hDC));
            target->DPtoLP(&dev);
            ::SetWindowOrgEx(m_hDC, m_rcArea.left, m_rcArea.top, nullptr);
        } else
            ::SetWindowOrgEx(m_hDC, m_rcArea.left, m_rcArea.top, nullptr);
    } else {
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
    }
    const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
    if (options & CopyTarget)
        ::BitBlt(m_hDC, m_rcArea.left, m_rcArea.top, w, h, target->m_hDC, m_rcArea.left, m_rcArea.top, SRCCOPY);
    else if (options & FillBackground)
        FillSolidRect(&m_rcArea, target->GetBkColor());
}

CFOShadowMemDC::~CFOShadowMemDC()
{
    Release(TRUE);
    if (m_bitmap.m_hObject)
        m_bitmap.DeleteObject();
}

void CFOShadowMemDC::Release(BOOL copy)
{
    if (!m_pTarget)
        return;
    const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
    if (m_bMemory) {
        if (copy)
            ::BitBlt(m_pTarget->m_hDC, m_rcArea.left, m_rcArea.top, w, h, m_hDC, m_rcArea.left, m_rcArea.top, SRCCOPY);
        if (m_pOldBitmap)
            ::SelectObject(m_hDC, m_pOldBitmap);
        ::DeleteDC(Detach());
    } else {
        m_hDC = nullptr;
        m_hAttribDC = nullptr;
    }
    m_pOldBitmap = nullptr;
    m_pTarget = nullptr;
    ::SetRectEmpty(&m_rcArea);
    m_bMemory = 0;
}
