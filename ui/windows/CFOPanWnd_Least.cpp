// Least bodies of the pan window (ui/windows/CFOPanWnd.h) until the pan and
// navigation windows build it.
#include "ui/windows/CFOPanWnd.h"

#include "canvas/CFOPCanvasCore.h"

CFOPanWnd::CFOPanWnd(CFOPCanvasCore* pCanvas) : m_pCanvas(pCanvas) {}

CFOPanWnd::~CFOPanWnd()
{
    if (GetSafeHwnd() && ::IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

BOOL CFOPanWnd::Create(const CRect& rcScreen, CWnd* pParent)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CWnd::CreateEx(WS_EX_TOOLWINDOW, lpszClass, "Pan", WS_POPUP | WS_CAPTION | WS_BORDER, rcScreen.left,
                          rcScreen.top, rcScreen.Width(), rcScreen.Height(), pParent ? pParent->GetSafeHwnd() : nullptr,
                          nullptr);
}

void CFOPanWnd::InitUpdate()
{
    UpdateWnd(TRUE);
}

void CFOPanWnd::UpdateWnd(const BOOL& bRedraw)
{
    if (!m_pCanvas || !GetSafeHwnd() || !IsWindowVisible())
        return;
    m_nUpdates++;
    if (bRedraw)
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

void CFOPanWnd::PostNcDestroy()
{
    // Closed from outside while its canvas still holds it: the canvas lets
    // go and the object goes with its window.
    if (m_pCanvas && m_pCanvas->GetPanWnd() == this) {
        m_pCanvas->NullPanWnd();
        delete this;
    }
}
