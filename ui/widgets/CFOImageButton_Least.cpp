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
