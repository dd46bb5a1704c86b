#include "render/CFOWndDC.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CException.h"
#include "framework/CWnd.h"

CFOWndDC::CFOWndDC(CFOPCanvasCore* canvas, int prepare)
    : m_hWnd(nullptr)
{
    CWnd* wnd = canvas ? canvas->CanvasWnd() : nullptr;
    m_hWnd = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
    if (prepare == 1 && canvas)
        canvas->DoPrepareDC(this);
}

CFOWndDC::~CFOWndDC()
{
    if (m_hDC) {
        HDC dc = Detach();
        ::ReleaseDC(m_hWnd, dc);
    }
}
