#include "render/CFODrawHelper.h"

#include <cmath>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

void CFODrawHelper::DrawRadioEllipse(CDC* dc, const FOPRect& rect, COLORREF edge, COLORREF fill)
{
    if (!dc || !dc->m_hDC)
        return;
    const long l = rect.left, t = rect.top, r = rect.right;
    const long w = r - l;
    const long b = t + w;
    const double cx = (l + r - 1) / 2.0, cy = (t + b - 1) / 2.0;
    const double R = (w - 1) / 2.0 - 0.25;
    auto blend = [](int e, int base, double f) { return int(e + (base - e) * f); };
    for (long x = l; x < r; ++x)
        for (long y = t; y < b; ++y) {
            const double d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
            if (d < R - 1)
                ::SetPixel(dc->m_hDC, x, y, fill);
            else if (d <= R + 1) {
                const double u = d - R;
                const COLORREF base = u < 0 ? fill : ::GetPixel(dc->m_hDC, x, y);
                const double f = std::fabs(u);
                ::SetPixel(dc->m_hDC, x, y,
                           RGB(blend(GetRValue(edge), GetRValue(base), f), blend(GetGValue(edge), GetGValue(base), f),
                               blend(GetBValue(edge), GetBValue(base), f)));
            }
        }
}

void CFODrawHelper::DrawRadioButton(CDC* dc, const FOPRect& rect, int state1, int state2, int enabled, int checked)
{
    if (!dc || !dc->m_hDC)
        return;
    CRect square(int(rect.left), int(rect.top) + 1, int(rect.left) + 15, int(rect.top) + 16);
    if (!enabled)
        DrawRadioEllipse(dc, FOPRect(square), ::GetSysColor(COLOR_BTNTEXT), 0xFCE7D8);
    else {
        COLORREF edge = 0x800000, fill = 0xC2EEFF;
        if (!state1 && !state2) {
            edge = 0x7FB9A4;
            fill = ::GetSysColor(COLOR_WINDOW);
        } else if (state1 && state2)
            fill = 0x3E80FE;
        DrawRadioEllipse(dc, FOPRect(square), edge, fill);
        square.DeflateRect(2, 2);
        VxDraw()->FillEllipse(dc, FOPRect(square), gfxData.m_clrThemeBack1, gfxData.m_clrThemeBack2, 57, nullptr);
    }
    if (checked)
        DrawRadioEllipse(dc, FOPRect(square.left + 2, square.top + 2, square.left + 9, square.top + 9), 0x00B300,
                         0x00B300);
}

int CFODrawHelper::GetWndBitmap(CBitmap& bitmap, CWnd* window)
{
    if (!window || !::IsWindow(window->m_hWnd))
        return 0;
    // Only a child window has a parent; a top-level one may have an owner.
    HWND parent = (::GetWindowLongA(window->m_hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(window->m_hWnd) : nullptr;
    if (!parent || !::IsWindow(parent))
        return 0;
    if (bitmap.m_hObject)
        bitmap.DeleteObject();
    RECT r;
    ::GetWindowRect(window->m_hWnd, &r);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    HDC pdc = ::GetDC(parent);
    HDC mem = ::CreateCompatibleDC(pdc);
    bitmap.Attach(::CreateCompatibleBitmap(pdc, r.right - r.left, r.bottom - r.top));
    HGDIOBJ old = ::SelectObject(mem, bitmap.m_hObject);
    ::BitBlt(mem, 0, 0, r.right - r.left, r.bottom - r.top, pdc, r.left, r.top, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::ReleaseDC(parent, pdc);
    return 1;
}
