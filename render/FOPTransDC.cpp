#include "render/FOPTransDC.h"

#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

namespace {
// Truncated; above 1 is opaque, below 0 draws nothing.
BYTE AlphaOf(double opacity)
{
    if (opacity > 1.0)
        return 255;
    if (!(opacity > 0.0))
        return 0;
    return BYTE(opacity * 255.0);
}

int PixelCount(HBITMAP dib)
{
    DIBSECTION ds = {};
    if (::GetObjectA(dib, sizeof ds, &ds) != sizeof ds)
        return 0;
    return ds.dsBm.bmWidth * ds.dsBm.bmHeight;
}
}

FOPTransDC::FOPTransDC(CDC& source, double opacity)
    : m_hSrcDC(source.m_hDC), m_pBits(nullptr), m_hDib(nullptr), m_hOldBitmap(nullptr),
      m_nAlpha(AlphaOf(opacity)), m_bNotTrans(FALSE)
{
    source.GetClipBox(&m_rcCover);
    DoInit();
}

FOPTransDC::FOPTransDC(CDC& source, const CRect& rect, double opacity)
    : m_hSrcDC(source.m_hDC), m_rcCover(rect), m_pBits(nullptr), m_hDib(nullptr), m_hOldBitmap(nullptr),
      m_nAlpha(AlphaOf(opacity)), m_bNotTrans(FALSE)
{
    DoInit();
}

void FOPTransDC::DoInit()
{
    if (!Attach(::CreateCompatibleDC(m_hSrcDC)))
        return;
    POINT pts[2] = {{m_rcCover.left, m_rcCover.top}, {m_rcCover.right, m_rcCover.bottom}};
    ::LPtoDP(m_hSrcDC, pts, 2);
    RECT dev = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
    if (::IsRectEmpty(&dev)) {
        dev.right = dev.left + 1;
        dev.bottom = dev.top + 1;
    }
    void* bits = nullptr;
    m_hDib = CFODrawHelper::Create32Bitmap(CSize(dev.right - dev.left, dev.bottom - dev.top), &bits);
    if (!bits)
        return;
    m_pBits = static_cast<DWORD*>(bits);
    const int count = PixelCount(m_hDib);
    for (int i = 0; i < count; ++i)
        m_pBits[i] = 0xFF000000;
    m_hOldBitmap = ::SelectObject(m_hDC, m_hDib);

    ::SetMapMode(m_hDC, ::GetMapMode(m_hSrcDC));
    SIZE ext;
    ::GetWindowExtEx(m_hSrcDC, &ext);
    ::SetWindowExtEx(m_hDC, ext.cx, ext.cy, nullptr);
    ::GetViewportExtEx(m_hSrcDC, &ext);
    ::SetViewportExtEx(m_hDC, ext.cx, ext.cy, nullptr);
    ::SetWindowOrgEx(m_hDC, m_rcCover.left, m_rcCover.top, nullptr);
}

FOPTransDC::~FOPTransDC()
{
    if (m_pBits && !m_rcCover.IsRectEmpty() && m_nAlpha != 0) {
        // GDI leaves alpha 0 where it drew: flip it so drawn pixels become
        // opaque and untouched ones transparent black.
        ::GdiFlush();
        const int count = PixelCount(m_hDib);
        if (m_bNotTrans) {
            for (int i = 0; i < count; ++i)
                m_pBits[i] |= 0xFF000000;
        } else {
            for (int i = 0; i < count; ++i) {
                DWORD a = 255 - (m_pBits[i] >> 24);
                m_pBits[i] = (m_pBits[i] & 0x00FFFFFF) | (a << 24);
            }
        }
        ::GdiFlush();
        CFOPVisualProxy::DrawAlpha(CDC::FromHandle(m_hSrcDC), m_rcCover, this, m_rcCover, m_nAlpha);
    }
    if (m_hDC) {
        if (m_hOldBitmap)
            ::SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC();
    }
    if (m_hDib)
        ::DeleteObject(m_hDib);
}
