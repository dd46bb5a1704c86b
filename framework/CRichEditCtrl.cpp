#include "framework/CRichEditCtrl.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    HWND hWnd = ::CreateWindowExA(0, "RICHEDIT", "", dwStyle, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(),
                                  nullptr);
    return hWnd && Attach(hWnd);
}

CString CRichEditCtrl::GetSelText() const
{
    CHARRANGE cr = {0, 0};
    GetSel(cr);
    CString str;
    const long n = cr.cpMax - cr.cpMin;
    if (n <= 0)
        return str;
    // A character of a double-byte code page takes two bytes.
    const long got = static_cast<long>(
        SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(str.GetBuffer(int(n * 2)))));
    str.ReleaseBuffer(got > 0 && got <= n * 2 ? int(got) : 0);
    return str;
}
