#include "render/CFODrawHelper.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"

namespace {
HBITMAP CreateDib(const CSize& size, void** bits, WORD bitCount)
{
    if (bits)
        *bits = nullptr;
    if (size.cx <= 0 || size.cy == 0)
        return nullptr;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = size.cx;
    bi.bmiHeader.biHeight = size.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = bitCount;
    bi.bmiHeader.biCompression = BI_RGB;
    void* p = nullptr;
    HBITMAP bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    if (bits && bmp && p)
        *bits = p;
    return bmp;
}

// Memory DC that owns the bitmap it was made for and frees it with itself.
class CFOOwnedBitmapDC : public CDC
{
public:
    explicit CFOOwnedBitmapDC(HBITMAP bmp) { m_bitmap.Attach(bmp); }
    virtual ~CFOOwnedBitmapDC()
    {
        if (m_hDC)
            DeleteDC();
        m_bitmap.DeleteObject();
    }
    CBitmap m_bitmap;
};

bool MakeBitmapDC(CDC* out, CDC* dc, CBitmap& bitmap)
{
    if (!out->CreateCompatibleDC(dc))
        return false;
    out->SelectObject(&bitmap);
    return true;
}
}

HBITMAP CFODrawHelper::Create32Bitmap(const CSize& size, void** bits) { return CreateDib(size, bits, 32); }

HBITMAP CFODrawHelper::Create24Bitmap(const CSize& size, void** bits) { return CreateDib(size, bits, 24); }

HBITMAP CFODrawHelper::CreateVirDevBitmap(CDC* dc, long cx, long cy, int mono)
{
    if (mono == 1)
        return ::CreateBitmap(cx, cy, 1, 1, nullptr);
    HDC attrib = dc ? dc->m_hAttribDC : nullptr;
    HDC out = dc ? dc->m_hDC : nullptr;
    HDC screen = nullptr;
    if (!attrib)
        attrib = screen = ::GetDC(nullptr);
    int depth = ::GetDeviceCaps(attrib, BITSPIXEL);
    if (screen)
        ::ReleaseDC(nullptr, screen);

    struct
    {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } bi = {};
    bi.header.biSize = sizeof bi.header;
    bi.header.biWidth = cx;
    bi.header.biHeight = cy;
    bi.header.biPlanes = 1;
    if (depth > 16) {
        bi.header.biBitCount = 24;
        bi.header.biCompression = BI_RGB;
    } else {
        bi.header.biBitCount = 16;
        bi.header.biCompression = BI_BITFIELDS;
        bi.masks[0] = 0xF800;
        bi.masks[1] = 0x07E0;
        bi.masks[2] = 0x001F;
    }
    void* bits = nullptr;
    return ::CreateDIBSection(out, reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS, &bits, nullptr, 0);
}

CDC* CFODrawHelper::CreateBitmapDC(CDC* dc, CBitmap& bitmap)
{
    CDC* out = new CDC;
    if (!MakeBitmapDC(out, dc, bitmap)) {
        delete out;
        return nullptr;
    }
    return out;
}

CDC* CFODrawHelper::CreateBitmapDC(CDC* dc, UINT resourceId, CSize* size)
{
    HBITMAP bmp = HBITMAP(::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0,
                                       LR_CREATEDIBSECTION));
    if (!bmp)
        return nullptr;
    BITMAP info = {};
    ::GetObjectA(bmp, sizeof info, &info);
    if (size)
        *size = CSize(info.bmWidth, info.bmHeight);
    // The DC owns the bitmap: deleting the DC frees both.
    CFOOwnedBitmapDC* out = new CFOOwnedBitmapDC(bmp);
    if (!MakeBitmapDC(out, dc, out->m_bitmap)) {
        delete out;
        return nullptr;
    }
    return out;
}

HGDIOBJ CFODrawHelper::FSelectObject(CDC* dc, HGDIOBJ obj)
{
    HGDIOBJ old = nullptr;
    if (dc->m_hDC && dc->m_hDC != dc->m_hAttribDC)
        old = ::SelectObject(dc->m_hDC, obj);
    if (dc->m_hAttribDC)
        old = ::SelectObject(dc->m_hAttribDC, obj);
    return old;
}

int CFODrawHelper::FSelectClipRgn(CDC* dc, HRGN rgn, int mode)
{
    int result = ERROR;
    if (dc->m_hDC && dc->m_hDC != dc->m_hAttribDC)
        result = ::ExtSelectClipRgn(dc->m_hDC, rgn, mode);
    if (dc->m_hAttribDC)
        result = ::ExtSelectClipRgn(dc->m_hAttribDC, rgn, mode);
    return result;
}

void CFODrawHelper::FillRectFast(CDC* dc, const FOPRect& rect, const COLORREF& colour)
{
    COLORREF old = dc->SetBkColor(colour);
    dc->ExtTextOut(0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
    dc->SetBkColor(old);
}

void CFODrawHelper::FillRectFast2(CDC* dc, int x, int y, int cx, int cy, COLORREF colour)
{
    FillRectFast(dc, FOPRect(x, y, x + cx, y + cy), colour);
}

void CFODrawHelper::PaintRect(CDC* dc, const CRect& rect, const COLORREF& colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    RECT r = rect;
    VxDraw()->GDIFillRect(dc, &r, &brush);
}

void CFODrawHelper::PaintRect(CDC* dc, int x, int y, int cx, int cy, COLORREF colour)
{
    PaintRect(dc, CRect(x, y, x + cx, y + cy), colour);
}

void CFODrawHelper::PaintEllipse(CDC* dc, int x, int y, int cx, int cy, COLORREF colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    CBrush* old = dc->SelectObject(&brush);
    RECT r = {x, y, x + cx, y + cy};
    VxDraw()->GDIEllipse(dc, &r);
    if (old)
        dc->SelectObject(old);
}

void CFODrawHelper::PaintPolygon(CDC* dc, POINT* points, int count, COLORREF colour)
{
    if (!points || count < 1)
        return;
    CRgn rgn;
    if (!rgn.CreatePolygonRgn(points, count, WINDING))
        return;
    CBrush brush;
    brush.CreateSolidBrush(colour);
    dc->FillRgn(&rgn, &brush);
}

void CFODrawHelper::DrawLine(CDC* dc, CPoint from, CPoint to) { VxDraw()->GDILine(dc, from, to); }

void CFODrawHelper::DoDrawLine(CDC* dc, const CPoint& from, const CPoint& to) { VxDraw()->GDILine(dc, from, to); }
