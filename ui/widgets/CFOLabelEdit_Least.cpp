// Least body of the label edit box (ui/widgets/CFOLabelEdit.h).
#include "ui/widgets/CFOLabelEdit.h"

IMPLEMENT_DYNAMIC(CFOLabelEdit, CEdit)

BEGIN_MESSAGE_MAP(CFOLabelEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CFOLabelEdit::CFOLabelEdit(CWnd* pParent, CRect& rc, DWORD dwStyle)
{
    Create(dwStyle, rc, pParent, 23633);
}

void CFOLabelEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        if (!((GetStyle() & ES_WANTRETURN) && (::GetKeyState(VK_CONTROL) & 0x8000)))
            GetParent()->SendMessage(WM_USER + 305, 0, 0);
        return;
    }
    if (nChar == VK_ESCAPE) {
        GetParent()->SendMessage(WM_USER + 306, 0, 0);
        return;
    }
    Default();
}

void CFOLabelEdit::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_USER + 305, 0, 0);
}

UINT CFOLabelEdit::OnGetDlgCode()
{
    return UINT(Default()) | DLGC_WANTALLKEYS;
}
