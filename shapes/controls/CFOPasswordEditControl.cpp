#include "shapes/controls/CFOPasswordEditControl.h"

#include "framework/MessageMap.h"
#include "shapes/controls/FOEditShared.h"

IMPLEMENT_DYNAMIC(CFOPasswordEditControl, CFOEditControl)

BEGIN_MESSAGE_MAP(CFOPasswordEditControl, CFOEditControl)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_COPY, &CFOPasswordEditControl::OnCopyOrCut)
    ON_MESSAGE(WM_CUT, &CFOPasswordEditControl::OnCopyOrCut)
END_MESSAGE_MAP()

CFOPasswordEditControl::CFOPasswordEditControl(CFODrawShape* pShape) : CFOEditControl(pShape) {}

BOOL CFOPasswordEditControl::CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect)
{
    // The text is hidden even when the owner forgot the style.
    return CFOEditControl::CreateControl(pParent, nID, dwStyle | ES_PASSWORD, pRect);
}

BOOL CFOPasswordEditControl::Copy()
{
    return TRUE;
}

BOOL CFOPasswordEditControl::Cut()
{
    return TRUE;
}

void CFOPasswordEditControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Ctrl+Insert copies in the platform's edit itself, which on some
    // platforms ignores the password style; the key only goes to the canvas.
    if (nChar == VK_INSERT && FOIsKeyDown(VK_CONTROL) && !FOIsKeyDown(VK_SHIFT)) {
        if (!IsControlActive())
            return;
        EndPrompt();
        OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
    CFOEditControl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CFOPasswordEditControl::OnLButtonDown(UINT, CPoint)
{
    Default();
}

LRESULT CFOPasswordEditControl::OnCopyOrCut(WPARAM, LPARAM)
{
    return 0;
}
