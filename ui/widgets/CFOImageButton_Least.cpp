// Least body of the image button (ui/widgets/CFOImageButton.h).
#include "ui/widgets/CFOImageButton.h"

#include "framework/Framework.h"

IMPLEMENT_DYNAMIC(CFOImageButton, CButton)

BEGIN_MESSAGE_MAP(CFOImageButton, CButton)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CFOImageButton::~CFOImageButton()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
}

int CFOImageButton::SetIcon(CSize size, HICON hIcon, int bRepaint)
{
    if (!hIcon)
        return FALSE;
    if (m_hIcon && m_hIcon != hIcon)
        ::DestroyIcon(m_hIcon);
    m_hIcon = hIcon;
    m_szIcon = size;
    if (!m_hWnd)
        return FALSE;
    ModifyStyle(BS_BITMAP, BS_ICON);
    SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(m_hIcon));
    if (bRepaint)
        Invalidate();
    return TRUE;
}

int CFOImageButton::SetTextHorzAlignment(const int& nAlign)
{
    const int nOld = m_nTextAlign;
    m_nTextAlign = nAlign;
    if (m_hWnd) {
        const DWORD style = nAlign == 0 ? BS_LEFT : nAlign == 2 ? BS_RIGHT : BS_CENTER;
        ModifyStyle(BS_CENTER, style);
    }
    return nOld;
}

BOOL CFOImageButton::SetBitmap(UINT nIDBitmap)
{
    HBITMAP hBitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDBitmap));
    if (!hBitmap)
        return FALSE;
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
    if (m_hWnd) {
        ModifyStyle(0, BS_BITMAP);
        CButton::SetBitmap(m_hBitmap);
    }
    return TRUE;
}

BOOL CFOImageButton::SetBtnCursor(UINT nIDCursor, BOOL bRepaint)
{
    // Cursors loaded from resources are shared: never destroyed here.
    HCURSOR hCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDCursor));
    if (!hCursor)
        return FALSE;
    m_hCursor = hCursor;
    if (bRepaint && m_hWnd)
        Invalidate();
    return TRUE;
}

BOOL CFOImageButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hCursor) {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}
