#include "render/CFODrawHelper.h"

#include <cstdlib>
#include <cstring>
#include <mbstring.h>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {
// Selects a GDI object into the output handle for one scope.
class Selected
{
public:
    Selected(CDC* dc, HGDIOBJ obj) : m_dc(dc->m_hDC), m_old(::SelectObject(m_dc, obj)) {}
    ~Selected()
    {
        if (m_old)
            ::SelectObject(m_dc, m_old);
    }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

void FillWithBrush(CDC* dc, const CRect& rect, COLORREF colour)
{
    CBrush brush(colour);
    CRect r = rect;
    VxDraw()->GDIFillRect(dc, &r, &brush);
}

// Stand-in for the class's text measuring, which lives with the text
// routines; replaced by it once those are in the module.
CSize TextExtentLocal(CDC* dc, const CString& text, int count)
{
    if (!dc->m_hAttribDC)
        return CSize(20, 10);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc->m_hAttribDC, text, count ? count : text.GetLength(), &size);
    return CSize(size.cx, size.cy);
}

// The next tab of a row's text (double-byte text respected), or null.
const char* NextTab(const char* p)
{
    return reinterpret_cast<const char*>(_mbschr(reinterpret_cast<const unsigned char*>(p), '\t'));
}
}

void CFODrawHelper::DrawCheckMark(CDC* dc, int x, int y, COLORREF colour)
{
    CPen pen(PS_SOLID, 0, colour);
    Selected sel(dc, pen.m_hObject);
    static const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
    CFOPVisualProxy* proxy = VxDraw();
    for (int i = 0; i < 7; ++i)
        proxy->GDILine(dc, CPoint(x + i, y + tops[i]), CPoint(x + i, y + tops[i] + 3));
}

void CFODrawHelper::DrawRadioDot(CDC* dc, int x, int y, COLORREF colour)
{
    CBrush brush(colour);
    CPen pen(PS_SOLID, 0, colour);
    Selected b(dc, brush.m_hObject), p(dc, pen.m_hObject);
    CRect r(x, y, x + 6, y + 6);
    VxDraw()->GDIEllipse(dc, &r);
}

BOOL CFODrawHelper::Draw3DCheckmark(CDC* dc, const CRect& rect, int selected, HBITMAP radio)
{
    FillWithBrush(dc, rect, ::GetSysColor(selected ? COLOR_MENU : COLOR_3DLIGHT));
    CRect r = rect;
    dc->DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT);
    const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
    if (radio)
        DrawRadioDot(dc, rect.left + 5, rect.top + 4, text);
    else
        DrawCheckMark(dc, rect.left + 4, rect.top + 4, text);
    return TRUE;
}

BOOL CFODrawHelper::DrawXPCheckmark(CDC* dc, const CRect& rect, HBITMAP radio, COLORREF& colour)
{
    FillWithBrush(dc, rect, LightenColor(colour, 0.85));
    dc->Draw3dRect(&rect, colour, colour);
    const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
    if (radio)
        DrawRadioDot(dc, rect.left + 5, rect.top + 4, text);
    else
        DrawCheckMark(dc, rect.left + 5, rect.top + 4, text);
    return TRUE;
}

void CFODrawHelper::DrawRadio(CDC* dc, CRect rect, int on, int themed)
{
    if (themed) {
        DrawRadioButton(dc, FOPRect(rect), 0, on, 1, on);
        return;
    }
    const int s = gfxData.m_nRadioBoxSize;
    CRect r(rect.left + s / 4, rect.top + (rect.bottom - s - rect.top) / 2, 0, 0);
    r.right = r.left + s;
    r.bottom = r.top + s;
    Selected p(dc, ::GetStockObject(BLACK_PEN)), b(dc, ::GetStockObject(WHITE_BRUSH));
    CFOPVisualProxy* proxy = VxDraw();
    proxy->GDIEllipse(dc, &r);
    if (on) {
        r.DeflateRect(2, 2);
        Selected dot(dc, ::GetStockObject(BLACK_BRUSH));
        proxy->GDIEllipse(dc, &r);
    }
}

BOOL CFODrawHelper::FocusRect(CDC* dc, CRect rect, int usePen, COLORREF colour, int penStyle, int penWidth,
                              int edge)
{
    if (!dc || (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0))
        return FALSE;
    const int rop = dc->GetROP2();
    CPen pen;
    if (usePen) {
        if (!pen.CreatePen(penStyle, penWidth, colour))
            return FALSE;
    } else {
        dc->SetROP2(R2_NOT);
    }
    if (std::abs(rect.Height()) <= 5) {
        rect.top += 5;
        rect.bottom -= 5;
    } else if (std::abs(rect.Width()) <= 5) {
        rect.left -= 5;
        rect.right += 5;
    }
    HGDIOBJ oldPen = usePen ? ::SelectObject(dc->m_hDC, pen.m_hObject) : nullptr;
    const int bkMode = dc->SetBkMode(TRANSPARENT);
    if (edge) {
        dc->DrawEdge(&rect, EDGE_RAISED, BF_RECT);
    } else {
        const int L = rect.left, T = rect.top, R = rect.right - 1, B = rect.bottom + 1;
        CFOPVisualProxy* proxy = VxDraw();
        proxy->GDILine(dc, CPoint(L, T), CPoint(R, T));
        proxy->GDILine(dc, CPoint(R, T), CPoint(R, B));
        proxy->GDILine(dc, CPoint(R, B), CPoint(L, B));
        proxy->GDILine(dc, CPoint(L, B), CPoint(L, T));
    }
    dc->SetBkMode(bkMode);
    if (usePen)
        ::SelectObject(dc->m_hDC, oldPen);
    else
        dc->SetROP2(rop);
    return TRUE;
}

void CFODrawHelper::DrawXorRect(CDC* dc, CRect& rect)
{
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    Selected p(dc, pen.m_hObject), b(dc, ::GetStockObject(NULL_BRUSH));
    const int rop = dc->SetROP2(R2_XORPEN);
    VxDraw()->GDIRect(dc, &rect);
    dc->SetROP2(rop);
}

void CFODrawHelper::DrawShadeRect(CDC* dc, CRect& rect)
{
    // Monochrome bitmap rows are word aligned.
    static const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    CBitmap pattern;
    if (!pattern.CreateBitmap(8, 8, 1, 1, rows))
        return;
    CBrush brush;
    if (!brush.CreatePatternBrush(&pattern))
        return;
    const COLORREF bk = dc->SetBkColor(gfxData.m_clrBtnFace);
    const COLORREF text = dc->SetTextColor(gfxData.m_clrBtnHilite);
    {
        Selected b(dc, brush.m_hObject);
        dc->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
    }
    dc->SetTextColor(text);
    dc->SetBkColor(bk);
}

void CFODrawHelper::DoDrawArrow(CDC* dc, const FOPRect& rect, const int& pressed)
{
    const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
    const int x1 = int(rect.left) + w / 3;
    int x2 = int(rect.left) + (2 * w) / 3 + 1;
    if ((x2 - x1) % 2 != 0)
        --x2;
    const int d = x2 - x1, mid = (x1 + x2) / 2;
    const int y1 = int(rect.top) + h / 2 - d / 4 - 1, y2 = y1 + d / 2;
    const int shift = pressed ? 1 : 0;
    POINT pts[3] = {{x1 + shift, y1 + shift}, {x2 + shift, y1 + shift}, {mid + shift, y2 + shift}};
    dc->Polygon(pts, 3);
}

void CFODrawHelper::DrawEmbossed(CDC* dc, CImageList& images, int image, CPoint point, int colourMask)
{
    IMAGEINFO info = {};
    if (!images.GetImageInfo(0, &info))
        return;
    const int cx = info.rcImage.right - info.rcImage.left, cy = info.rcImage.bottom - info.rcImage.top;
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    CBitmap bitmap;
    if (!(colourMask ? bitmap.CreateCompatibleBitmap(dc, cx, cy) : bitmap.CreateBitmap(cx, cy, 1, 1, nullptr)))
        return;
    {
        Selected bmp(&mem, bitmap.m_hObject);
        mem.PatBlt(0, 0, cx, cy, WHITENESS);
        images.Draw(&mem, image, CPoint(0, 0), ILD_TRANSPARENT);
        // 0xB8074A: the brush where the image is dark, the target elsewhere.
        {
            CBrush light(gfxData.m_clrBtnHilite);
            Selected b(dc, light.m_hObject);
            dc->BitBlt(point.x + 1, point.y + 1, cx, cy, &mem, 0, 0, 0xB8074A);
        }
        {
            CBrush shadow(gfxData.m_clrBtnShadow);
            Selected b(dc, shadow.m_hObject);
            dc->BitBlt(point.x, point.y, cx, cy, &mem, 0, 0, 0xB8074A);
        }
    }
}

void CFODrawHelper::DrawLogo(CDC* dc, const CRect& rect, const CString& text)
{
    if (text.IsEmpty())
        return;
    long long height = (long long)rect.Width() * rect.Height() * 40 / 100000;
    if (height > 40)
        height = 40;
    if (height <= 6)
        height = 6;
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof ncm;
    gfxData.GetNonClientMetrics(ncm);
    CFont font;
    if (!font.CreateFont(int(height), 0, 200, 200, 0, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x12, ncm.lfMenuFont.lfFaceName))
        return;
    CFont* old = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0xFEFEFE);
    CRect r = rect;
    CFOPVisualProxy* proxy = VxDraw();
    proxy->GDIText(dc, text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    r.OffsetRect(-1, -1);
    dc->SetTextColor(0xA6A6A6);
    proxy->GDIText(dc, text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old)
        dc->SelectObject(old);
    font.DeleteObject();
}

void CFODrawHelper::GetMaxColWidth(CDC* dc, const char* text, int columns, int* widths)
{
    if (!text || !widths)
        return;
    for (int i = 0; i < columns && *text; ++i) {
        const char* tab = std::strchr(text, '\t');
        const int len = tab ? int(tab - text) : int(std::strlen(text));
        if (len > 0) {
            const CSize size = TextExtentLocal(dc, CString(text, len), len);
            if (size.cx > widths[i])
                widths[i] = size.cx;
        }
        text += tab ? len + 1 : len;
    }
}

void CFODrawHelper::MeasureHeight(const CString&, UINT& height, int single, int, int columns)
{
    if ((single ? 0 : columns) >= 0 && height < 22)
        height = 22;
}

void CFODrawHelper::DrawItem(CDC* dc, const CRect& rect, const CString& text, int single, int skipFirst,
                             int columns, int* columnRights, COLORREF lineColour, COLORREF backColour,
                             COLORREF textColour)
{
    const char* p = text;
    const char* end = p + text.GetLength();
    if (single) {
        columns = 0;
        const char* tab = NextTab(p);
        if (tab)
            end = tab;
    } else if (skipFirst > 0) {
        const char* tab = NextTab(p);
        p = tab ? tab + 1 : nullptr;
    }
    if (columns > 0 && !columnRights)
        columns = 0;
    FillWithBrush(dc, rect, backColour);
    for (int i = 0; i < columns; ++i)
        FillRectFast2(dc, rect.left + columnRights[i] - 2, rect.top, 1, rect.Height(), lineColour);
    dc->SetBkColor(backColour);
    dc->SetTextColor(textColour);
    dc->SetBkMode(TRANSPARENT);
    CFOPVisualProxy* proxy = VxDraw();
    for (int i = 0; i <= columns && p; ++i) {
        CRect cell(i == 0 ? rect.left : columnRights[i - 1], rect.top, i == columns ? rect.right : columnRights[i],
                   rect.bottom);
        const char* tab = p < end ? NextTab(p) : nullptr;
        if (tab && tab > end)
            tab = nullptr;
        const char* stop = tab ? tab : end;
        if (cell.Width() > 0)
            proxy->DrawTextA(dc, CString(p, int(stop - p)), cell, DT_VCENTER | DT_SINGLELINE);
        p = tab ? tab + 1 : nullptr;
    }
}
