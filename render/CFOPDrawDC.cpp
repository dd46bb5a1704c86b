#include "render/CFOPDrawDC.h"

IMPLEMENT_DYNAMIC(CFOPDrawDC, CDC)

struct CFOPDrawDC::State
{
    int scaleX = 100, scaleY = 100;
    CBitmap bitmap;
    int reserved = 0;
    HBITMAP previous = nullptr;
    CDC* target = nullptr;
    RECT area = {};
    int valid = 0;
};

CFOPDrawDC::CFOPDrawDC() : m_pState(new State) {}

CFOPDrawDC::CFOPDrawDC(CDC* target, const CRect& area, const COLORREF& fill) : m_pState(new State)
{
    CreateExtDC(target, area, fill);
}

void CFOPDrawDC::CreateExtDC(CDC* target, CRect area, COLORREF fill)
{
    State& s = *m_pState;
    if (!target || !target->m_hDC || m_hDC)
        return;
    s.target = target;
    if (area.IsRectEmpty())
        ::GetClipBox(target->m_hAttribDC ? target->m_hAttribDC : target->m_hDC, &area);
    s.area = area;
    HDC mem = ::CreateCompatibleDC(target->m_hDC);
    if (!mem)
        return;
    Attach(mem);
    ::SetMapMode(mem, ::GetMapMode(target->m_hAttribDC ? target->m_hAttribDC : target->m_hDC));
    const int w = area.Width(), h = area.Height();
    if (!s.bitmap.CreateCompatibleBitmap(target, w, h))
        return;
    s.previous = HBITMAP(::SelectObject(mem, s.bitmap.m_hObject));
    if (fill != COLORREF(-1)) {
        RECT r = {0, 0, w, h};
        COLORREF old = ::SetBkColor(mem, fill);
        ::ExtTextOutA(mem, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        ::SetBkColor(mem, old);
    }
    s.valid = 1;
}

CFOPDrawDC::~CFOPDrawDC()
{
    State& s = *m_pState;
    if (s.valid)
        ::BitBlt(s.target->m_hDC, s.area.left, s.area.top, s.area.right - s.area.left, s.area.bottom - s.area.top,
                 m_hDC, 0, 0, SRCCOPY);
    if (s.previous) {
        ::SelectObject(m_hDC, s.previous);
        s.bitmap.DeleteObject();
    }
    if (m_hDC)
        ::DeleteDC(Detach());
    delete m_pState;
}
