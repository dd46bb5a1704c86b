// The renderer's gradient fills: msimg32's GradientFill where it may be
// used, the drawing helper's band fills otherwise.
#include "render/CFOPVisualProxy.h"

#include <cmath>

#include "framework/CDC.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

namespace {
typedef BOOL(WINAPI* GradientFillFn)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

const double kPi = 3.141592653589793;

GradientFillFn GradientEntry()
{
    static GradientFillFn entry = [] {
        HMODULE mod = ::LoadLibraryA("msimg32.dll");
        return mod ? reinterpret_cast<GradientFillFn>(reinterpret_cast<void*>(::GetProcAddress(mod, "GradientFill")))
                   : nullptr;
    }();
    return entry;
}

// Channels in the high byte (c x 256) or scaled to full range (c x 255).
TRIVERTEX Vertex256(LONG x, LONG y, COLORREF c, BYTE alpha)
{
    TRIVERTEX v = {x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8),
                   COLOR16(alpha << 8)};
    return v;
}

TRIVERTEX Vertex255(LONG x, LONG y, COLORREF c)
{
    TRIVERTEX v = {x, y, COLOR16(GetRValue(c) * 255), COLOR16(GetGValue(c) * 255), COLOR16(GetBValue(c) * 255), 0};
    return v;
}

bool RectGradient(HDC dc, const RECT& r, COLORREF start, COLORREF end, int vertical, BYTE a1, BYTE a2)
{
    TRIVERTEX v[2] = {Vertex256(r.left, r.top, start, a1), Vertex256(r.right, r.bottom, end, a2)};
    GRADIENT_RECT mesh = {0, 1};
    return GradientEntry()(dc, v, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H) != 0;
}

// Start colour at the corner where the direction begins, end colour at the
// opposite one, the other two corners at their projections.
bool AngularGradient(HDC dc, const RECT& r, double a, COLORREF start, COLORREF end, BYTE a1, BYTE a2)
{
    if (a == 0.0)
        return RectGradient(dc, r, start, end, 0, a1, a2);
    if (a == kPi * 0.5)
        return RectGradient(dc, r, start, end, 1, a1, a2);
    if (a == kPi)
        return RectGradient(dc, r, end, start, 0, a2, a1);
    if (a == kPi * 1.5)
        return RectGradient(dc, r, end, start, 1, a2, a1);
    const double w = r.right - r.left, h = r.bottom - r.top;
    const int q = int(std::ceil(a / (kPi * 0.5))) - 1;
    const double cx = std::cos(a) * w, sy = std::sin(a) * h, total = std::fabs(cx) + std::fabs(sy);
    if (total == 0.0)
        return false;
    const double f1 = std::fabs(cx / total), f2 = std::fabs(sy / total);
    auto mix = [&](double f) {
        auto ch = [&](int s, int e) { return int(s + (e - s) * f) & 0xFF; };
        return RGB(ch(GetRValue(start), GetRValue(end)), ch(GetGValue(start), GetGValue(end)),
                   ch(GetBValue(start), GetBValue(end)));
    };
    const COLORREF A = mix(f1), B = mix(f2);
    const bool even = q % 2 == 0;
    COLORREF K[4] = {start, even ? A : B, end, even ? B : A};
    BYTE alpha[4] = {a1, BYTE((a1 + a2) / 2), a2, BYTE((a1 + a2) / 2)};
    const int k = std::abs(q - 4) % 4;
    TRIVERTEX v[4];
    const POINT corner[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex256(corner[i].x, corner[i].y, K[(i + k) % 4], alpha[(i + k) % 4]);
    GRADIENT_TRIANGLE mesh[2] = {{0, 2, 3}, {0, 1, 2}};
    return GradientEntry()(dc, v, 4, mesh, 2, GRADIENT_FILL_TRIANGLE) != 0;
}

// First colour at the named corner (1 top left, 2 top right, 3 bottom
// right, 4 bottom left) or at the centre (5).
void VertorGradient(HDC dc, const RECT& r, COLORREF first, COLORREF second, UINT type)
{
    const POINT TL = {r.left, r.top}, TR = {r.right, r.top}, BR = {r.right, r.bottom}, BL = {r.left, r.bottom};
    const POINT C = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    POINT order[4];
    int count = 2;
    switch (type) {
    case 1: order[0] = TL, order[1] = TR, order[2] = BR, order[3] = BL; break;
    case 2: order[0] = TR, order[1] = BR, order[2] = BL, order[3] = TL; break;
    case 3: order[0] = BR, order[1] = BL, order[2] = TL, order[3] = TR; break;
    case 4: order[0] = BL, order[1] = TL, order[2] = TR, order[3] = BR; break;
    case 5: count = 4; break;
    default: return;
    }
    TRIVERTEX v[5];
    GRADIENT_TRIANGLE mesh[4];
    if (type == 5) {
        v[0] = Vertex255(C.x, C.y, first);
        const POINT ring[4] = {TR, BR, BL, TL};
        for (int i = 0; i < 4; ++i) {
            v[i + 1] = Vertex255(ring[i].x, ring[i].y, second);
            mesh[i] = {0, ULONG(i + 1), ULONG((i + 1) % 4 + 1)};
        }
        GradientEntry()(dc, v, 5, mesh, ULONG(count), GRADIENT_FILL_TRIANGLE);
        return;
    }
    v[0] = Vertex255(order[0].x, order[0].y, first);
    for (int i = 1; i < 4; ++i)
        v[i] = Vertex255(order[i].x, order[i].y, second);
    mesh[0] = {0, 1, 2};
    mesh[1] = {0, 2, 3};
    GradientEntry()(dc, v, 4, mesh, ULONG(count), GRADIENT_FILL_TRIANGLE);
}

bool PrepareRect(const RECT* in, CRect& out)
{
    if (!in)
        return false;
    out = *in;
    out.NormalizeRect();
    return !out.IsRectEmpty();
}
}

BOOL CFOPVisualProxy::IsGradientOK(CDC* pDC)
{
    if (!GradientEntry())
        return FALSE;
    if (gfxData.m_bIsWin9x && FO_GLOBAL::IsContextRTL(pDC))
        return FALSE;
    return !gfxData.m_bReverseAxisDraw;
}

void CFOPVisualProxy::GradientFillXExt(CDC* pDC, const RECT* rect, COLORREF cA, COLORREF cB, int vertical)
{
    CRect r;
    if (!PrepareRect(rect, r))
        return;
    if (cA == cB)
        CFODrawHelper::FillRectFast(pDC, FOPRect(r), cA);
    else if (IsGradientOK(pDC))
        vertical ? RectGradient(pDC->m_hDC, r, cA, cB, 1, 0, 0) : RectGradient(pDC->m_hDC, r, cB, cA, 0, 0, 0);
    else
        CFODrawHelper::FillGradientExt(pDC, r, cA, cB, vertical);
}

void CFOPVisualProxy::FillAngleGradient(CDC* pDC, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    CRect r;
    if (!PrepareRect(&rect, r))
        return;
    if (c1 == c2)
        CFODrawHelper::FillRectFast(pDC, FOPRect(r), c1);
    else if (IsGradientOK(pDC))
        AngularGradient(pDC->m_hDC, r, angle * kPi / 180.0, c1, c2, 255, 255);
    else
        CFODrawHelper::FillAngleGradient2(pDC, r, c1, c2, angle);
}

void CFOPVisualProxy::FillAngleGradientExt(CDC* pDC, CRect rect, COLORREF c1, COLORREF c2, int angle)
{
    CRect r;
    if (!PrepareRect(&rect, r))
        return;
    if (c1 == c2)
        CFODrawHelper::FillRectFast(pDC, FOPRect(r), c1);
    else if (IsGradientOK(pDC))
        AngularGradient(pDC->m_hDC, r, angle * kPi / 180.0, c1, c2, 255, 255);
    else
        CFODrawHelper::FillAngleGradientExt2(pDC, r, c1, c2, angle);
}

void CFOPVisualProxy::FillVertorGradientExt(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type)
{
    CRect r;
    if (!PrepareRect(rect, r))
        return;
    if (c1 == c2)
        CFODrawHelper::FillRectFast(pDC, FOPRect(r), c1);
    else if (IsGradientOK(pDC))
        VertorGradient(pDC->m_hDC, r, c1, c2, type);
    else
        CFODrawHelper::FillVercorGradientExt(pDC, r, c1, c2, type);
}
