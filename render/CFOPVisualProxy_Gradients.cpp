// The renderer's gradient fills: msimg32's GradientFill where it may be
// used, the drawing helper's band fills or the described gradient otherwise.
#include "render/CFOPVisualProxy.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "geometry/FOPMath.h"

namespace {
typedef BOOL(WINAPI* GradientFillFn)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);
typedef BOOL(WINAPI* TransparentBltFn)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

const double kThreeHalfPi = kPi * 1.5;

// The two rules that turn an 8-bit channel into a 16-bit vertex channel.
TRIVERTEX Vertex256(LONG x, LONG y, COLORREF c, BYTE alpha = 0)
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

TRIVERTEX Vertex255(const POINT& p, COLORREF c) { return Vertex255(p.x, p.y, c); }

bool PrepareRect(const RECT* in, CRect& out)
{
    if (!in)
        return false;
    out = *in;
    out.NormalizeRect();
    return !out.IsRectEmpty();
}

void FillSolid(CDC* pDC, const RECT& r, COLORREF c) { CFODrawHelper::FillRectFast(pDC, FOPRect(r), c); }

struct Corners
{
    POINT TL, TR, BR, BL;
    explicit Corners(const RECT& r)
        : TL{r.left, r.top}, TR{r.right, r.top}, BR{r.right, r.bottom}, BL{r.left, r.bottom}
    {
    }
};

// Triangles given as three (point, colour) pairs each, rule x255.
struct TriangleMesh
{
    TRIVERTEX v[12];
    GRADIENT_TRIANGLE t[4];
    ULONG nv = 0, nt = 0;
    void Add(const POINT& a, COLORREF ca, const POINT& b, COLORREF cb, const POINT& c, COLORREF cc)
    {
        t[nt++] = {nv, nv + 1, nv + 2};
        v[nv++] = Vertex255(a, ca);
        v[nv++] = Vertex255(b, cb);
        v[nv++] = Vertex255(c, cc);
    }
};

// Preset 18 with an image file: the bitmap tiled from the rectangle's
// top-left corner.
void TileImageFile(CDC* pDC, const CRect& r, const CString& file)
{
    HBITMAP bmp = HBITMAP(::LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bmp)
        return;
    BITMAP info = {};
    ::GetObject(bmp, sizeof info, &info);
    HDC mem = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    if (info.bmWidth > 0 && info.bmHeight > 0) {
        for (int y = r.top; y < r.bottom; y += info.bmHeight)
            for (int x = r.left; x < r.right; x += info.bmWidth) {
                const int w = r.right - x < info.bmWidth ? r.right - x : info.bmWidth;
                const int h = r.bottom - y < info.bmHeight ? r.bottom - y : info.bmHeight;
                ::BitBlt(pDC->m_hDC, x, y, w, h, mem, 0, 0, SRCCOPY);
            }
    }
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::DeleteObject(bmp);
}

struct Preset
{
    FOPGradientType type;
    bool swap; // start G and end F
    WORD angle, border, ofsX, ofsY;
};

// Described-gradient forms of presets 1 to 21 (18 takes the caller's).
const Preset kPresets[22] = {
    {FOP_GRADIENT_LINEAR, false, 0, 0, 0, 0},        // 0: unused
    {FOP_GRADIENT_AXIAL, true, 300, 10, 0, 0},       // 1
    {FOP_GRADIENT_AXIAL, false, 300, 10, 0, 0},      // 2
    {FOP_GRADIENT_RADIAL, false, 0, 0, 32, 32},      // 3
    {FOP_GRADIENT_ELLIPTICAL, false, 900, 30, 50, 50},
    {FOP_GRADIENT_SQUARE, false, 1200, 40, 50, 50},  // 5
    {FOP_GRADIENT_RECT, false, 1900, 50, 50, 50},
    {FOP_GRADIENT_LINEAR, false, 450, 0, 0, 0},      // 7
    {FOP_GRADIENT_LINEAR, false, 450, 20, 0, 0},
    {FOP_GRADIENT_RECT, false, 450, 5, 50, 50},      // 9
    {FOP_GRADIENT_SQUARE, false, 2700, 0, 50, 50},
    {FOP_GRADIENT_RADIAL, false, 1900, 60, 50, 50},  // 11
    {FOP_GRADIENT_ELLIPTICAL, false, 0, 0, 50, 50},
    {FOP_GRADIENT_RADIAL, false, 0, 30, 35, 35},     // 13
    {FOP_GRADIENT_ELLIPTICAL, false, 1900, 40, 60, 60},
    {FOP_GRADIENT_RECT, false, 1100, 40, 50, 50},    // 15
    {FOP_GRADIENT_SQUARE, false, 1100, 40, 50, 50},
    {FOP_GRADIENT_RADIAL, false, 450, 20, 10, 10},   // 17
    {FOP_GRADIENT_LINEAR, false, 0, 0, 0, 0},        // 18: the caller's
    {FOP_GRADIENT_RADIAL, false, 0, 0, 50, 50},      // 19
    {FOP_GRADIENT_LINEAR, false, 15, 25, 0, 0},
    {FOP_GRADIENT_LINEAR, false, 270, 0, 50, 50},    // 21
};
}

BOOL CFOPVisualProxy::IsGradientOK(CDC* pDC)
{
    if (!m_pfnGradientFill)
        return FALSE;
    if (gfxData.m_bIsWin9x && FO_GLOBAL::IsContextRTL(pDC))
        return FALSE;
    return !gfxData.m_bReverseAxisDraw;
}

BOOL CFOPVisualProxy::IsTransparentBltOK(CDC* pDC)
{
    if (!m_pfnTransparentBlt)
        return FALSE;
    if (gfxData.m_bIsWin9x && FO_GLOBAL::IsContextRTL(pDC))
        return FALSE;
    return !gfxData.m_bReverseAxisDraw;
}

BOOL CFOPVisualProxy::GradientFillX(HDC hDC, PTRIVERTEX vertices, ULONG nVertices, PVOID mesh, ULONG nMesh,
                                    ULONG mode)
{
    if (!m_pfnGradientFill)
        return FALSE;
    return reinterpret_cast<GradientFillFn>(reinterpret_cast<void*>(m_pfnGradientFill))(hDC, vertices, nVertices,
                                                                                       mesh, nMesh, mode);
}

BOOL CFOPVisualProxy::GradientFill(CDC* pDC, const RECT* rect, COLORREF start, COLORREF end, DWORD mode)
{
    if (!m_hMsimg32 || !m_pfnGradientFill || !rect)
        return FALSE;
    TRIVERTEX v[2] = {Vertex255(rect->left, rect->top, start), Vertex255(rect->right, rect->bottom, end)};
    GRADIENT_RECT mesh = {0, 1};
    return GradientFillX(pDC->m_hDC, v, 2, &mesh, 1, mode);
}

void CFOPVisualProxy::GradientFillFast(CDC* pDC, const RECT* rect, COLORREF start, COLORREF end, int bHorizontal)
{
    if (!rect)
        return;
    TRIVERTEX v[2] = {Vertex256(rect->left, rect->top, start), Vertex256(rect->right, rect->bottom, end)};
    GRADIENT_RECT mesh = {0, 1};
    GradientFillX(pDC->m_hDC, v, 2, &mesh, 1, bHorizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CFOPVisualProxy::GradientFillXExt(CDC* pDC, const RECT* rect, COLORREF cA, COLORREF cB, int vertical)
{
    CRect r;
    if (!PrepareRect(rect, r))
        return;
    if (cA == cB)
        FillSolid(pDC, r, cA);
    else if (IsGradientOK(pDC)) {
        if (vertical)
            GradientFillFast(pDC, &r, cA, cB, FALSE);
        else
            GradientFillFast(pDC, &r, cB, cA, TRUE);
    } else
        CFODrawHelper::FillGradientExt(pDC, r, cA, cB, vertical);
}

BOOL CFOPVisualProxy::FourPointGradientFill(CDC* pDC, const RECT* rect, COLORREF topLeft, COLORREF topRight,
                                            COLORREF bottomLeft, COLORREF bottomRight)
{
    if (!m_hMsimg32 || !rect)
        return FALSE;
    const Corners k(*rect);
    TriangleMesh m;
    m.Add(k.TL, topLeft, k.TR, topRight, k.BL, bottomLeft);
    m.Add(k.TR, topRight, k.BL, bottomLeft, k.BR, bottomRight);
    return GradientFillX(pDC->m_hDC, m.v, m.nv, m.t, m.nt, GRADIENT_FILL_TRIANGLE);
}

void CFOPVisualProxy::FillVertorGradient(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type)
{
    if (!rect)
        return;
    const Corners k(*rect);
    const POINT C = {(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
    TriangleMesh m;
    switch (type) {
    case 1:
        m.Add(k.TL, c1, k.TR, c2, k.BR, c2);
        m.Add(k.TL, c1, k.BR, c2, k.BL, c2);
        break;
    case 2:
        m.Add(k.TR, c1, k.BR, c2, k.BL, c2);
        m.Add(k.TR, c1, k.BL, c2, k.TL, c2);
        break;
    case 3:
        m.Add(k.BR, c1, k.BL, c2, k.TL, c2);
        m.Add(k.BR, c1, k.TL, c2, k.TR, c2);
        break;
    case 4:
        m.Add(k.BL, c1, k.TL, c2, k.TR, c2);
        m.Add(k.BL, c1, k.TR, c2, k.BR, c2);
        break;
    case 5:
        m.Add(C, c1, k.TR, c2, k.BR, c2);
        m.Add(C, c1, k.BR, c2, k.BL, c2);
        m.Add(C, c1, k.BL, c2, k.TL, c2);
        m.Add(C, c1, k.TL, c2, k.TR, c2);
        break;
    default:
        return;
    }
    GradientFillX(pDC->m_hDC, m.v, m.nv, m.t, m.nt, GRADIENT_FILL_TRIANGLE);
}

void CFOPVisualProxy::FillVertorGradientExt(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type)
{
    CRect r;
    if (!PrepareRect(rect, r))
        return;
    if (c1 == c2)
        FillSolid(pDC, r, c1);
    else if (IsGradientOK(pDC))
        FillVertorGradient(pDC, &r, c1, c2, type);
    else
        CFODrawHelper::FillVercorGradientExt(pDC, r, c1, c2, type);
}

void CFOPVisualProxy::FillAngleGradient(CDC* pDC, const CRect& rect, COLORREF c1, COLORREF c2, int angle)
{
    CRect r;
    if (!PrepareRect(&rect, r))
        return;
    if (c1 == c2)
        FillSolid(pDC, r, c1);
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
        FillSolid(pDC, r, c1);
    else if (IsGradientOK(pDC))
        AngularGradient(pDC->m_hDC, r, angle * kPi / 180.0, c1, c2, 255, 255);
    else
        CFODrawHelper::FillAngleGradientExt2(pDC, r, c1, c2, angle);
}

BOOL CFOPVisualProxy::FillRadialGradient(CDC* pDC, int x, int y, int radius, COLORREF centre, COLORREF rim,
                                         int segments)
{
    if (radius < 1 || centre == rim)
        return FALSE;
    if (IsGradientOK(pDC))
        RadialGradient(pDC->m_hDC, x, y, radius, centre, rim, segments, 255, 255);
    return TRUE;
}

bool CFOPVisualProxy::RectGradient(HDC hDC, const RECT& rect, COLORREF start, COLORREF end, int bVertical,
                                   BYTE startAlpha, BYTE endAlpha)
{
    TRIVERTEX v[2] = {Vertex256(rect.left, rect.top, start, startAlpha),
                      Vertex256(rect.right, rect.bottom, end, endAlpha)};
    GRADIENT_RECT mesh = {0, 1};
    return GradientFillX(hDC, v, 2, &mesh, 1, bVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H) != FALSE;
}

bool CFOPVisualProxy::AngularGradient(HDC hDC, const RECT& rect, double angle, COLORREF start, COLORREF end,
                                      BYTE startAlpha, BYTE endAlpha)
{
    if (angle == 0.0)
        return RectGradient(hDC, rect, start, end, 0, startAlpha, endAlpha);
    if (angle == kHalfPi)
        return RectGradient(hDC, rect, start, end, 1, startAlpha, endAlpha);
    if (angle == kPi)
        return RectGradient(hDC, rect, end, start, 0, endAlpha, startAlpha);
    if (angle == kThreeHalfPi)
        return RectGradient(hDC, rect, end, start, 1, endAlpha, startAlpha);
    return AngularGradient_(hDC, rect, angle, start, end, startAlpha, endAlpha);
}

bool CFOPVisualProxy::AngularGradient_(HDC hDC, const RECT& rect, double angle, COLORREF start, COLORREF end,
                                       BYTE startAlpha, BYTE endAlpha)
{
    const double w = rect.right - rect.left, h = rect.bottom - rect.top;
    const int q = int(std::ceil(angle / kHalfPi)) - 1;
    const double cx = std::cos(angle) * w, sy = std::sin(angle) * h, total = std::fabs(cx) + std::fabs(sy);
    // A rectangle without area has no direction to follow.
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
    const COLORREF K[4] = {start, even ? A : B, end, even ? B : A};
    // Every caller passes equal alphas; the side corners take the mean.
    const BYTE mid = BYTE((startAlpha + endAlpha) / 2);
    const BYTE alpha[4] = {startAlpha, mid, endAlpha, mid};
    const int k = std::abs(q - 4) % 4;
    const POINT corner[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                             {rect.left, rect.bottom}};
    TRIVERTEX v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex256(corner[i].x, corner[i].y, K[(i + k) % 4], alpha[(i + k) % 4]);
    GRADIENT_TRIANGLE mesh[2] = {{0, 2, 3}, {0, 1, 2}};
    return GradientFillX(hDC, v, 4, mesh, 2, GRADIENT_FILL_TRIANGLE) != FALSE;
}

bool CFOPVisualProxy::RadialGradient(HDC hDC, int x, int y, int radius, COLORREF centre, COLORREF rim, int segments,
                                     BYTE centreAlpha, BYTE rimAlpha)
{
    const POINT p = {x, y};
    return SegmentedRadialGradient_(hDC, p, radius, 0.0, centre, rim, segments, centreAlpha, rimAlpha);
}

bool CFOPVisualProxy::SegmentedRadialGradient_(HDC hDC, const POINT& centre, int radius, double startTurn,
                                               COLORREF crCentre, COLORREF rim, int segments, BYTE centreAlpha,
                                               BYTE rimAlpha)
{
    if (segments < 3)
        return false;
    const int n = segments;
    TRIVERTEX* v = new TRIVERTEX[n + 2];
    GRADIENT_TRIANGLE* mesh = new GRADIENT_TRIANGLE[n];
    v[0] = Vertex256(centre.x, centre.y, crCentre, centreAlpha);
    const double step = 1.0 / n;
    double t = startTurn + step;
    for (int i = 1; i <= n + 1; ++i) {
        v[i] = Vertex256(centre.x + LONG(std::cos(2 * kPi * t) * radius), centre.y + LONG(std::sin(2 * kPi * t) * radius),
                         rim, rimAlpha);
        t += step;
    }
    for (int k = 1; k < n; ++k)
        mesh[k - 1] = {0, ULONG(k), ULONG(k + 1)};
    mesh[n - 1] = {0, ULONG(n), 1};
    const bool ok = GradientFillX(hDC, v, ULONG(n + 2), mesh, ULONG(n), GRADIENT_FILL_TRIANGLE) != FALSE;
    delete[] mesh;
    delete[] v;
    return ok;
}

namespace {
// The two- and three-part gradients share their checks; the mesh gets the
// rectangle's points and the colours a and b.
template <class BuildMesh>
void PartGradient(CFOPVisualProxy* proxy, CDC* pDC, const RECT* rect, COLORREF a, COLORREF b, BuildMesh build)
{
    if (!rect)
        return;
    if (a == b) {
        FillSolid(pDC, *rect, a);
        return;
    }
    if (!proxy->m_pfnGradientFill)
        return;
    const FOPRect fr(*rect);
    const Corners k(*rect);
    const POINT LC = fr.LeftCenter(), RC = fr.RightCenter(), TC = fr.TopCenter(), BC = fr.BottomCenter();
    TriangleMesh m;
    build(m, k, LC, RC, TC, BC);
    proxy->GradientFillX(pDC->m_hDC, m.v, m.nv, m.t, m.nt, GRADIENT_FILL_TRIANGLE);
}
}

void CFOPVisualProxy::FillTwoPartGradient(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT, POINT, POINT, POINT) {
        m.Add(k.TL, a, k.TR, b, k.BL, b);
        m.Add(k.TR, b, k.BR, a, k.BL, b);
    });
}

void CFOPVisualProxy::FillTwoPartGradient2(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT, POINT, POINT, POINT) {
        m.Add(k.TL, a, k.TR, b, k.BR, a);
        m.Add(k.TL, a, k.BR, a, k.BL, b);
    });
}

void CFOPVisualProxy::FillThreePartGradient(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT LC, POINT, POINT, POINT) {
        m.Add(k.TL, a, k.TR, a, LC, b);
        m.Add(k.TR, a, k.BR, a, LC, b);
        m.Add(k.BR, a, k.BL, a, LC, b);
    });
}

void CFOPVisualProxy::FillThreePartGradient2(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT, POINT RC, POINT, POINT) {
        m.Add(k.TL, a, k.TR, a, RC, b);
        m.Add(k.BR, a, k.BL, a, RC, b);
        m.Add(k.BL, a, k.TL, a, RC, b);
    });
}

void CFOPVisualProxy::FillThreePartGradient3(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT, POINT, POINT TC, POINT) {
        m.Add(k.TL, a, TC, b, k.BL, a);
        m.Add(k.TR, a, k.BR, a, TC, b);
        m.Add(TC, b, k.BR, a, k.BL, a);
    });
}

void CFOPVisualProxy::FillThreePartGradient4(CDC* pDC, const RECT* rect, COLORREF a, COLORREF b)
{
    PartGradient(this, pDC, rect, a, b, [&](TriangleMesh& m, const Corners& k, POINT, POINT, POINT, POINT BC) {
        m.Add(k.TL, a, BC, b, k.BL, a);
        m.Add(k.TR, a, k.BR, a, BC, b);
        m.Add(BC, b, k.TL, a, k.TR, a);
    });
}

void CFOPVisualProxy::FillCustomWithType(CDC* pDC, CRect rect, int, UINT nPreset, const COLORREF& crFirst,
                                         const COLORREF& crSecond, const int& bDevice, CRgn* clip,
                                         FOPGradient* pGradient)
{
    const COLORREF F = crFirst, G = crSecond;
    const BOOL printing = pDC->IsPrinting();
    int saved = 0;
    if (bDevice) {
        if (!printing) {
            ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<POINT*>(&rect), 2);
            saved = pDC->SaveDC();
            pDC->SetMapMode(MM_TEXT);
            pDC->SetWindowOrg(0, 0);
            pDC->SetViewportOrg(0, 0);
        }
        if (clip)
            pDC->SelectClipRgn(clip, RGN_AND);
    }

    const FOPRect box(rect);
    const bool triangles = nPreset >= 1 && nPreset <= 8 && IsGradientOK(pDC);
    if (triangles) {
        switch (nPreset) {
        case 1: FillTwoPartGradient(pDC, &rect, F, G); break;
        case 2: FillTwoPartGradient(pDC, &rect, G, F); break;
        case 3: FillThreePartGradient3(pDC, &rect, G, F); break;
        case 4: FillThreePartGradient4(pDC, &rect, G, F); break;
        case 5: FillThreePartGradient(pDC, &rect, G, F); break;
        case 6: FillThreePartGradient2(pDC, &rect, G, F); break;
        case 7: FillTwoPartGradient2(pDC, &rect, F, G); break;
        case 8: FillTwoPartGradient2(pDC, &rect, G, F); break;
        }
    } else if (nPreset >= 1 && nPreset <= 21 && nPreset != 18) {
        const Preset& p = kPresets[nPreset];
        FOPGradient g(p.swap ? G : F, p.swap ? F : G, p.type, p.angle, p.ofsX, p.ofsY, p.border, 100, 100, 255,
                      CString());
        CFODrawHelper::FOP_DrawComplexGradient(pDC, box, g);
    } else if (nPreset == 18) {
        if (!pGradient) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right, rect.bottom);
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
        } else if (!pGradient->GetImageFile().IsEmpty()) {
            TileImageFile(pDC, rect, pGradient->GetImageFile());
        } else {
            pGradient->SetStartColor(F);
            pGradient->SetEndColor(G);
            pGradient->SetStartIntensity(100);
            pGradient->SetEndIntensity(100);
            pGradient->SetSteps(255);
            CFODrawHelper::FOP_DrawComplexGradient(pDC, box, *pGradient);
        }
    } else if (pGradient) {
        CFODrawHelper::FOP_DrawComplexGradient(pDC, box, *pGradient);
    } else {
        CString text;
        text.Format("Custom %d", int(nPreset + 92));
        DrawTextA(pDC, text, rect, 0x25);
    }

    if (bDevice) {
        if (clip)
            pDC->SelectClipRgn(nullptr);
        if (!printing)
            pDC->RestoreDC(saved);
    }
}

void CFOPVisualProxy::TransparentBlt(CDC* pDest, int x, int y, int w, int h, CDC* pSrc, int sx, int sy,
                                     COLORREF transparent, int dw, int dh)
{
    if (!pDest || !IsTransparentBltOK(pDest))
        return;
    reinterpret_cast<TransparentBltFn>(reinterpret_cast<void*>(m_pfnTransparentBlt))(
        pDest->m_hDC, x, y, dw == -1 ? w : dw, dh == -1 ? h : dh, pSrc ? pSrc->m_hDC : nullptr, sx, sy, w, h,
        transparent);
}
