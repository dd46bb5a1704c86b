#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

CFOPVisualProxy* CFOPVisualProxy::m_pVisProxy = nullptr;
WORD CFOPVisualProxy::m_foCfDraw = 0;
WORD CFOPVisualProxy::m_foCfTable = 0;
WORD CFOPVisualProxy::m_foCfSdrTable = 0;
double CFOPVisualProxy::m_foSIN[360];
double CFOPVisualProxy::m_foCOS[360];
CDC* CFOPVisualProxy::pDCGlyphs = nullptr;
FARPROC CFOPVisualProxy::m_pfAlphaBlend = nullptr;

CFOPVisualProxy* CFOPVisualProxy::GetInstance()
{
    if (!m_pVisProxy)
        m_pVisProxy = new CFOPVisualProxy;
    return m_pVisProxy;
}

void CFOPVisualProxy::DestroyInstance()
{
    delete m_pVisProxy;
    m_pVisProxy = nullptr;
}

CFOPVisualProxy* VxDraw() { return CFOPVisualProxy::GetInstance(); }

void CFOPVisualProxy::GDILine(CDC* pDC, const CPoint& from, const CPoint& to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CFOPVisualProxy::GDIRect(CDC* pDC, RECT* rect) { pDC->Rectangle(rect); }

void CFOPVisualProxy::GDIEllipse(CDC* pDC, RECT* rect) { pDC->Ellipse(rect); }

void CFOPVisualProxy::GDIPolygon(CDC* pDC, POINT* points, int count) { pDC->Polygon(points, count); }

void CFOPVisualProxy::GDIFillRect(CDC* pDC, RECT* rect, CBrush* brush)
{
    ::FillRect(pDC->m_hDC, rect, brush ? HBRUSH(brush->m_hObject) : nullptr);
}

void CFOPVisualProxy::DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text)
{
    pDC->TextOut(x, y, text);
}

namespace {
typedef BOOL(WINAPI* AlphaBlendFn)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

AlphaBlendFn LoadAlphaBlend()
{
    HMODULE mod = ::LoadLibraryA("msimg32.dll");
    return mod ? reinterpret_cast<AlphaBlendFn>(reinterpret_cast<void*>(::GetProcAddress(mod, "AlphaBlend"))) : nullptr;
}
}

void CFOPVisualProxy::DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha)
{
    static AlphaBlendFn alphaBlend = LoadAlphaBlend();
    if (!alphaBlend || !dest || !src)
        return;
    BLENDFUNCTION bf = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    alphaBlend(dest->m_hDC, destRect.left, destRect.top, destRect.Width(), destRect.Height(), src->m_hDC,
               srcRect.left, srcRect.top, srcRect.Width(), srcRect.Height(), bf);
}
