#include "uikit/CFOToolTipsWnd.h"

CFOToolTipsWnd::CFOToolTipsWnd() : m_arSizes{4, 4, 4, 4, 4, 4, 4, 4, 4} {}

CFOToolTipsWnd::~CFOToolTipsWnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CFOToolTipsWnd::Create(CWnd* pParentWnd, int nStyle)
{
    if (GetSafeHwnd() || !pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    m_nStyle = nStyle;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "STATIC", "", WS_POPUP, CRect(0, 0, 0, 0), pParentWnd, 0);
}

void CFOToolTipsWnd::SetSize(unsigned long nIndex, unsigned long nValue)
{
    if (nIndex < 9)
        m_arSizes[nIndex] = nValue;
}

void CFOToolTipsWnd::StopAll()
{
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
}
