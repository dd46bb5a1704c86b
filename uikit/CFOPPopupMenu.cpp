#include "uikit/CFOPPopupMenu.h"

#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPMenuTheme.h"

BOOL CFOPPopupMenu::m_bWithProp1 = FALSE;
BOOL CFOPPopupMenu::m_bWithProp2 = FALSE;
BOOL CFOPPopupMenu::m_bWithProp3 = FALSE;
int CFOPPopupMenu::m_iRefCount = 0;

namespace
{
const UINT kRefreshItems = 0x800A;

BOOL OldShell()
{
    return CFOPMenuTheme::m_bWithProp1;
}
} // namespace

CFOPPopupMenu::CFOPPopupMenu()
    : m_pState(new FOPPopupMenuState{1, CFOPMenuTheme::m_Handle1, nullptr, 0, CRect(0, 0, 0, 0)})
{
    if (m_iRefCount == 0)
    {
        m_bWithProp1 = FALSE;
        ::SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &m_bWithProp1, 0);
        ::SystemParametersInfoA(SPI_SETMENUANIMATION, 0, nullptr, 0);
        m_bWithProp3 = gfxData.m_bXPStyle;
        m_bWithProp2 = FALSE;
        ::SystemParametersInfoA(SPI_GETDROPSHADOW, 0, &m_bWithProp2, 0);
        ::SystemParametersInfoA(SPI_SETDROPSHADOW, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(gfxData.m_bXPStyle != 0)), 0);
    }
    ++m_iRefCount;
}

CFOPPopupMenu::~CFOPPopupMenu()
{
    if (--m_iRefCount == 0)
    {
        ::SystemParametersInfoA(SPI_SETDROPSHADOW, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(m_bWithProp2 != 0)), 0);
        ::SystemParametersInfoA(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(m_bWithProp1 != 0)), 0);
        CFOPMenuTheme::m_Handle1 = nullptr;
    }
    delete m_pState;
}

void CFOPPopupMenu::MethodTempx5(HMENU hMenu)
{
    m_pState->hMenu = hMenu;
    CFOPMenuTheme::DetachWnd(GetHWnd());
}

void CFOPPopupMenu::MethodTempx4(CDC* pDC)
{
    const HWND hWnd = GetHWnd();
    if (!hWnd)
        return;
    CRect window;
    ::GetWindowRect(hWnd, &window);
    CRect frame(0, 0, window.Width(), window.Height());
    VxDraw()->GDI3dRect(pDC, &frame, FOP_CLR_POPUP_BORDER, FOP_CLR_POPUP_BORDER);
    CRect touch;
    if (!touch.IntersectRect(&m_pState->rcButton, &window))
        return;
    touch.OffsetRect(-window.left, -window.top);
    if (touch.Height() == 1)
        touch.DeflateRect(1, 0);
    else if (touch.Width() == 1)
        touch.DeflateRect(0, 1);
    pDC->FillSolidRect(&touch, RGB(255, 0, 0));
}

void CFOPPopupMenu::MethodTempx1()
{
    HMENU menu = m_pState->hMenu;
    if (!menu || !::IsMenu(menu))
        return;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = 0x17; // state, id, submenu, type
        info.dwTypeData = text;
        info.cch = sizeof text - 1;
        if (::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info))
            ::SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
    }
}

LRESULT CFOPPopupMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    static CPoint lastCursor(-1, -1);
    if (message == WM_KEYDOWN)
        CFOPMenuTheme::m_bWithProp3 = 0;
    else
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        if (cursor != lastCursor)
            CFOPMenuTheme::m_bWithProp3 = 1;
        lastCursor = cursor;
    }
    const HWND hWnd = GetHWnd();
    const BOOL themed = gfxData.m_bXPStyle && m_iRefCount > 0 && m_pState->hMenu;
    switch (message)
    {
    case WM_NCPAINT:
        if (!m_pState->bPainted && !OldShell())
            return 1;
        if (themed)
        {
            HDC hdc = ::GetWindowDC(hWnd);
            if (hdc)
            {
                CDC dc;
                dc.Attach(hdc);
                MethodTempx4(&dc);
                dc.Detach();
                ::ReleaseDC(hWnd, hdc);
            }
            return 1;
        }
        break;
    case WM_ERASEBKGND:
        if (!OldShell())
            return 1;
        break;
    case WM_PAINT:
        if (!OldShell())
        {
            PAINTSTRUCT ps;
            HDC paintDC = ::BeginPaint(hWnd, &ps);
            CRect client;
            ::GetClientRect(hWnd, &client);
            const COLORREF fill = (gfxData.m_bXPStyle && m_pState->hMenu) ? gfxData.m_clrTextHilite
                                                                          : gfxData.m_clrThemeLight;
            CDC paint;
            paint.Attach(paintDC);
            {
                CFOPMemDC clientImage(&paint, client, fill);
                if (clientImage.m_bValid)
                    ::SendMessageA(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(clientImage.m_hDC),
                                   PRF_CLIENT);
                if (!m_pState->bPainted)
                {
                    CRect window;
                    ::GetWindowRect(hWnd, &window);
                    window.OffsetRect(-window.left, -window.top);
                    HDC windowDC = ::GetWindowDC(hWnd);
                    if (windowDC)
                    {
                        CDC wdc;
                        wdc.Attach(windowDC);
                        {
                            CFOPMemDC frame(&wdc, window, static_cast<COLORREF>(-1));
                            if (frame.m_bValid && clientImage.m_bValid)
                            {
                                frame.BitBlt((window.Width() - client.Width()) / 2,
                                             (window.Height() - client.Height()) / 2, client.Width(), client.Height(),
                                             &clientImage, 0, 0, SRCCOPY);
                                if (gfxData.m_bXPStyle)
                                    MethodTempx4(&frame);
                                else
                                    ::SendMessageA(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(frame.m_hDC),
                                                   PRF_NONCLIENT);
                            }
                        }
                        wdc.Detach();
                        ::ReleaseDC(hWnd, windowDC);
                    }
                    m_pState->bPainted = 1;
                }
            }
            paint.Detach();
            ::EndPaint(hWnd, &ps);
            return 1;
        }
        m_pState->bPainted = 1;
        break;
    default:
        break;
    }
    const LRESULT result = CFOPMenuBaseWnd::WindowProc(message, wParam, lParam);
    if (m_iRefCount > 0 && m_pState->hMenu)
    {
        if (message == WM_WINDOWPOSCHANGED)
            CFOPMenuTheme::DetachWnd(hWnd);
        else if (message == 0xAF && gfxData.m_bXPStyle && gfxData.m_bWinXP)
            ::PostMessageA(hWnd, kRefreshItems, 0, 0);
        else if (message == kRefreshItems)
            MethodTempx1();
    }
    return result;
}

// ---- Off-screen copy

IMPLEMENT_DYNAMIC(CFOPMemDC, CDC)

CFOPMemDC::CFOPMemDC(CDC* pDC, const CRect& rect, COLORREF crFill)
    : m_pTarget(pDC), m_rect(rect), m_hOldBitmap(nullptr), m_bValid(FALSE)
{
    if (m_rect.IsRectEmpty())
        ::GetClipBox(pDC->m_hDC, &m_rect);
    if (m_rect.IsRectEmpty() || !CreateCompatibleDC(pDC))
        return;
    SetMapMode(pDC->GetMapMode());
    if (!m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height()))
    {
        ::DeleteDC(Detach());
        return;
    }
    m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hDC, m_bitmap.m_hObject));
    if (crFill != static_cast<COLORREF>(-1))
        FillSolidRect(0, 0, m_rect.Width(), m_rect.Height(), crFill);
    m_bValid = TRUE;
}

CFOPMemDC::~CFOPMemDC()
{
    if (!m_bValid)
        return;
    ::BitBlt(m_pTarget->m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, 0, 0, SRCCOPY);
    ::SelectObject(m_hDC, m_hOldBitmap);
    ::DeleteDC(Detach());
    m_bitmap.DeleteObject();
}
