#pragma once
// A push button that shows a bitmap of the module's resources and its own
// cursor. Least form (CFOImageButton_Least.cpp): the bitmap through the
// button's image, the cursor while the mouse is over it.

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

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap = nullptr;
    HCURSOR m_hCursor = nullptr;
};
