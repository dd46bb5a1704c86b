#pragma once
// A push button that shows a bitmap of the module's resources and its own
// cursor. Least form (CFOImageButton_Least.cpp): the bitmap or icon
// through the button's image, the cursor while the mouse is over it.

#include "framework/CButton.h"

class MVX_API CFOImageButton : public CButton
{
    DECLARE_DYNAMIC(CFOImageButton)

public:
    CFOImageButton() {}
    ~CFOImageButton() override;

    // FALSE when the module has no such bitmap (the button keeps its text).
    BOOL SetBitmap(UINT nIDBitmap);
    // The cursor of that id in the module's resources; with bRepaint the
    // button is redrawn. FALSE when there is none.
    BOOL SetBtnCursor(UINT nIDCursor, BOOL bRepaint = TRUE);
    // Shows the icon (the button owns it from here on) at the size; bRepaint
    // redraws. FALSE without a window or icon.
    int SetIcon(CSize size, HICON hIcon, int bRepaint);
    HICON GetIcon() const { return m_hIcon; }
    // 0 left, 1 centre, 2 right; the previous alignment.
    int SetTextHorzAlignment(const int& nAlign);
    int GetTextHorzAlignment() const { return m_nTextAlign; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap = nullptr;
    HCURSOR m_hCursor = nullptr;
    HICON m_hIcon = nullptr;
    CSize m_szIcon = CSize(0, 0);
    int m_nTextAlign = 1;
};
