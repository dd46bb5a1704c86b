// Curve paths and path fills.
//
// Flagged point lists (flag 2 marks a bezier control point) become PolyDraw
// paths. The path fills follow the polygon fill by fill type branch by
// branch; only the figure is laid into a path instead of drawn as a polygon:
//   below 42 (or forced solid): the basic fill strokes and fills the path;
//   42 and up: the path clips a gradient, image or custom fill over the
//   given bounds, and the outline is drawn after it with a hollow brush.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/FOPBrush.h"
#include "render/fopPointExt.h"

#include "geometry/FOPSimpleCompositePolygon.h"

#include <vector>

static_assert(sizeof(fopPointExt) == sizeof(POINT) && sizeof(FOPPoint) == sizeof(POINT),
              "curve points share the platform's point layout");

namespace {

// Point buffers on the stack up to N entries, on the heap above.
template <class T, int N> class SmallBuffer
{
public:
    explicit SmallBuffer(size_t n) : m_p(n <= N ? m_local : new T[n]) {}
    ~SmallBuffer()
    {
        if (m_p != m_local)
            delete[] m_p;
    }
    T* get() { return m_p; }
    T& operator[](size_t i) { return m_p[i]; }

private:
    SmallBuffer(const SmallBuffer&) = delete;
    SmallBuffer& operator=(const SmallBuffer&) = delete;
    T m_local[N];
    T* m_p;
};

const BYTE kControl = FOP_POLY_CONTROL;

bool OnCurve(BYTE f)
{
    return f == FOP_POLY_NORMAL || f == FOP_POLY_SMOOTH || f == FOP_POLY_SYMMETRIC;
}

// How the operations of the path fill differ from each other.
struct PathFillRules
{
    // Brush given with fill type 1 or 2: a new solid brush of F or G.
    bool solidForGivenBrush;
};

// The path fill shared by ExtPolyDraw, FillNewPolygonBezier,
// DrawPolyPolygonBezier and S_DrawCloseCurve. lay(pDC) lays the figures
// onto the DC (into the open path, or directly for the outline).
template <class Lay>
BOOL PathFill(CFOPVisualProxy* proxy, CDC* pDC, const CRect& rcBounds, DWORD F, DWORD G, UINT type,
              CBrush* pBrush, const PathFillRules& rules, Lay lay)
{
    auto strokeAndFill = [&]() -> BOOL {
        if (!pDC->BeginPath())
            return FALSE;
        lay(pDC);
        if (!pDC->EndPath())
            return FALSE;
        return pDC->StrokeAndFillPath();
    };
    auto clipToFigures = [&]() {
        pDC->BeginPath();
        lay(pDC);
        pDC->CloseFigure();
        pDC->EndPath();
        pDC->SelectClipPath(RGN_AND);
    };
    auto outline = [&]() {
        if (proxy->IsNullPenUsed(pDC))
            return;
        CGdiObject* old = pDC->SelectStockObject(HOLLOW_BRUSH);
        lay(pDC);
        pDC->SelectObject(old);
    };

    if (type < 42) {
        if (type >= 3 && pDC->IsPrinting()) {
            // Pattern brushes do not reach printers reliably: rasterise the
            // pattern once into a bitmap of the bounds and copy it.
            const int saved = pDC->SaveDC();
            clipToFigures();
            CDC mem;
            mem.CreateCompatibleDC(pDC);
            CBitmap bmp;
            bmp.CreateCompatibleBitmap(pDC, rcBounds.Width(), rcBounds.Height());
            CBitmap* oldBmp = mem.SelectObject(&bmp);
            mem.SetTextColor(G);
            mem.SetBkColor(F);
            mem.SetBkMode(OPAQUE);
            const RECT all = {0, 0, rcBounds.Width(), rcBounds.Height()};
            if (pBrush) {
                ::FillRect(mem.m_hDC, &all, HBRUSH(pBrush->m_hObject));
            } else {
                FOPBrush pattern(&mem, int(type), F);
                mem.PatBlt(0, 0, all.right, all.bottom, PATCOPY);
            }
            pDC->BitBlt(rcBounds.left, rcBounds.top, rcBounds.Width(), rcBounds.Height(), &mem, 0, 0, SRCCOPY);
            mem.SelectObject(oldBmp);
            pDC->RestoreDC(saved);
            outline();
            return FALSE;
        }
        if (!pBrush) {
            FOPBrush brush(pDC, int(type), F);
            return strokeAndFill();
        }
        if (rules.solidForGivenBrush && (type == 1 || type == 2)) {
            CBrush solid;
            solid.CreateSolidBrush(type == 1 ? F : G);
            CBrush* old = pDC->SelectObject(&solid);
            const BOOL ok = strokeAndFill();
            pDC->SelectObject(old);
            return ok;
        }
        return strokeAndFill();
    }

    const int saved = pDC->SaveDC();
    clipToFigures();
    if (type < 62 || F == G)
        proxy->FillGradientWithType(pDC, rcBounds, F, G, int(type) - 42);
    else if (type < 92)
        proxy->FillBitmapWithType(pDC, rcBounds, 1, type - 62, nullptr);
    else
        proxy->FillCustomWithType(pDC, rcBounds, 1, type - 92, F, G, 1, nullptr, &proxy->m_gradient);
    pDC->RestoreDC(saved);
    outline();
    return FALSE;
}

// Whether the path fill of the type strokes and fills the path itself (its
// result then tells whether that worked) rather than clipping another fill.
bool DirectPathFill(CDC* pDC, UINT type)
{
    return type < 3 || (type < 42 && !pDC->IsPrinting());
}

void LayPolyDraw(CDC* pDC, POINT* points, BYTE* types, int count)
{
    CFODrawHelper::PolyDraw(pDC, points, types, count);
}

} // namespace

// ---- Conversion and stroking

void CFOPVisualProxy::FOPPreparePolyDraw(int bClose, DWORD nFigures, const DWORD* counts,
                                         const fopPointExt* const* figures, const BYTE* const* flags,
                                         POINT* outPoints, BYTE* outTypes)
{
    DWORD k = 0;
    for (DWORD f = 0; f < nFigures; f++) {
        const DWORD n = counts[f];
        if (n == 0)
            continue;
        const fopPointExt* pts = figures[f];
        const BYTE* fl = flags ? flags[f] : nullptr;
        for (DWORD i = 0; i < n; i++) {
            outPoints[k + i].x = pts[i].x;
            outPoints[k + i].y = pts[i].y;
        }
        outTypes[k] = PT_MOVETO;
        for (DWORD i = 1; i < n;) {
            if (fl && i + 2 < n && fl[i] == kControl && fl[i + 1] == kControl && OnCurve(fl[i + 2])) {
                outTypes[k + i] = outTypes[k + i + 1] = outTypes[k + i + 2] = PT_BEZIERTO;
                i += 3;
            } else {
                outTypes[k + i] = PT_LINETO;
                i += 1;
            }
        }
        if (bClose)
            outTypes[k + n - 1] |= PT_CLOSEFIGURE;
        k += n;
    }
}

void CFOPVisualProxy::FOPDoRenderPath(HDC hDC, DWORD count, const fopPointExt* points, const BYTE* flags)
{
    if (count == 0 || !points)
        return;
    const POINT* pts = reinterpret_cast<const POINT*>(points);
    auto control = [&](DWORD i) { return flags && flags[i] == kControl; };
    if (!gfxData.m_bSimpleDraw) {
        ::MoveToEx(hDC, pts[0].x, pts[0].y, nullptr);
        for (DWORD i = 1; i < count;) {
            if (!control(i)) {
                ::LineTo(hDC, pts[i].x, pts[i].y);
                i++;
            } else if (count - i > 2) {
                ::PolyBezierTo(hDC, pts + i, 3);
                i += 3;
            } else {
                i++;
            }
        }
        return;
    }
    POINT prev = pts[0];
    for (DWORD i = 1; i < count;) {
        if (!control(i)) {
            ::MoveToEx(hDC, prev.x, prev.y, nullptr);
            ::LineTo(hDC, pts[i].x, pts[i].y);
            prev = pts[i];
            i++;
        } else if (count - i > 2) {
            POINT run[4] = {prev, pts[i], pts[i + 1], pts[i + 2]};
            unsigned char runFlags[4] = {FOP_POLY_SMOOTH, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_SMOOTH};
            const FOPSimplePolygon curve(run, runFlags, 4, TRUE);
            const FOPPolygon flat = FOPCreatePolygon(curve);
            // The construction closed the curve; its closing point is not drawn.
            const int n = flat.GetSize() - (curve.GetPointCount() > 4 ? 1 : 0);
            if (n > 1)
                ::Polyline(hDC, flat.GetConstPointAry(), n);
            prev = pts[i + 2];
            i += 3;
        } else {
            i++;
        }
    }
}

BOOL CFOPVisualProxy::DrawNewPolyLineBezier(CDC* pDC, DWORD count, const fopPointExt* points, const BYTE* flags)
{
    FOPDoRenderPath(pDC->m_hDC, count, points, flags);
    return TRUE;
}

BOOL CFOPVisualProxy::DrawSimplePolyLine(CDC* pDC, FOPSimplePolygon* poly)
{
    if (!poly)
        return FALSE;
    return DrawNewPolyLineBezier(pDC, DWORD(poly->GetPointCount()),
                                 reinterpret_cast<const fopPointExt*>(poly->GetConstPointAry()),
                                 poly->GetConstFlagAry());
}

void CFOPVisualProxy::DrawSimplePolyline(CDC* pDC, FOPSimplePolygon* poly)
{
    if (poly)
        DrawSimplePolyLine(pDC, poly);
}

BOOL CFOPVisualProxy::ExtPolyDrawLine(CDC* pDC, POINT* points, BYTE* types, int count, const int& bCloseLast)
{
    CFODrawHelper::PolyDraw2(pDC, points, types, count, bCloseLast);
    return TRUE;
}

// ---- Path fills

BOOL CFOPVisualProxy::ExtPolyDraw(CDC* pDC, const CRect& rcBounds, DWORD count, POINT* points, BYTE* types,
                                  DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (gfxData.m_bSimpleDraw && !CFODrawHelper::IsRect(points, int(count)))
        nBrushType = 1;
    return PathFill(this, pDC, rcBounds, crFill, crPattern, nBrushType, pBrush, PathFillRules{true},
                    [&](CDC* dc) { LayPolyDraw(dc, points, types, int(count)); });
}

BOOL CFOPVisualProxy::FillNewPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD count, const fopPointExt* points,
                                           const BYTE* flags, DWORD crFill, DWORD crPattern, UINT nBrushType,
                                           CBrush* pBrush)
{
    if (count == 0 || !points)
        return FALSE;
    if (gfxData.m_bSimpleDraw && !CFODrawHelper::IsRect(reinterpret_cast<const POINT*>(points), int(count)))
        nBrushType = 1;
    SmallBuffer<POINT, 32> pts(count);
    SmallBuffer<BYTE, 32> types(count);
    FOPPreparePolyDraw(1, 1, &count, &points, flags ? &flags : nullptr, pts.get(), types.get());
    return PathFill(this, pDC, rcBounds, crFill, crPattern, nBrushType, pBrush, PathFillRules{true},
                    [&](CDC* dc) { LayPolyDraw(dc, pts.get(), types.get(), int(count)); });
}

BOOL CFOPVisualProxy::DrawPolyPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD nFigures, const DWORD* counts,
                                            const fopPointExt* const* figures, const BYTE* const* flags,
                                            DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (nFigures == 0 || !counts || !figures)
        return FALSE;
    if (crFill == crPattern)
        nBrushType = 1;
    if (gfxData.m_bSimpleDraw && nBrushType >= 3)
        nBrushType = 1;
    DWORD total = 0;
    for (DWORD f = 0; f < nFigures; f++)
        total += counts[f];
    if (total == 0)
        return FALSE;
    SmallBuffer<POINT, 32> pts(total);
    SmallBuffer<BYTE, 32> types(total);
    FOPPreparePolyDraw(1, nFigures, counts, figures, flags, pts.get(), types.get());
    return PathFill(this, pDC, rcBounds, crFill, crPattern, nBrushType, pBrush, PathFillRules{false},
                    [&](CDC* dc) { LayPolyDraw(dc, pts.get(), types.get(), int(total)); });
}

void CFOPVisualProxy::S_DrawCloseCurve(CDC* pDC, POINT* points, BYTE* types, int count, const CRect& rcBounds,
                                       DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (gfxData.m_bSimpleDraw && nBrushType <= 2)
        nBrushType = 1;
    PathFill(this, pDC, rcBounds, crFill, crPattern, nBrushType, pBrush, PathFillRules{false},
             [&](CDC* dc) { S_DrawCurve(dc, points, types, count, 1); });
}

BOOL CFOPVisualProxy::FillNewPolyPolygon(CDC* pDC, const CRect& rcBounds, WORD nFigures,
                                         const FOPSimpleCompositePolygon& comp, DWORD crFill, DWORD crPattern,
                                         UINT nBrushType, CBrush* pBrush)
{
    if (crFill == crPattern)
        nBrushType = 1;
    const int look = nFigures < comp.Count() ? int(nFigures) : int(comp.Count());
    // The members to fill, empty ones left out.
    SmallBuffer<const FOPSimplePolygon*, 32> members(look > 0 ? look : 1);
    int n = 0;
    bool anyFlags = false;
    for (int i = 0; i < look; i++) {
        const FOPSimplePolygon& member = comp.GetObject(i);
        if (member.GetPointCount() == 0)
            continue;
        members[n++] = &member;
        anyFlags = anyFlags || (member.IsFlagSupport() && member.CheckStyle());
    }
    if (n == 0)
        return TRUE;
    auto pointsOf = [](const FOPSimplePolygon* m) {
        return reinterpret_cast<const fopPointExt*>(m->GetConstPointAry());
    };
    if (n == 1) {
        const FOPSimplePolygon* m = members[0];
        if (anyFlags)
            FillNewPolygonBezier(pDC, rcBounds, DWORD(m->GetPointCount()), pointsOf(m), m->GetConstFlagAry(),
                                 crFill, crPattern, nBrushType, pBrush);
        else
            FillPoly(pDC, const_cast<POINT*>(reinterpret_cast<const POINT*>(m->GetConstPointAry())),
                     m->GetPointCount(), crFill, crPattern, nBrushType, pBrush);
        return TRUE;
    }
    if (anyFlags) {
        if (gfxData.m_bSimpleDraw) {
            const FOPRect bounds(rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom);
            for (int i = 0; i < n; i++) {
                FillSimplePolygon(pDC, bounds, *members[i], crFill, crPattern, nBrushType, pBrush);
                GetInstance()->DrawNewPolyLineBezier(pDC, DWORD(members[i]->GetPointCount()), pointsOf(members[i]),
                                                     members[i]->GetConstFlagAry());
            }
            return TRUE;
        }
        SmallBuffer<DWORD, 32> counts(n);
        SmallBuffer<const fopPointExt*, 32> figures(n);
        SmallBuffer<const BYTE*, 32> flags(n);
        for (int i = 0; i < n; i++) {
            counts[i] = DWORD(members[i]->GetPointCount());
            figures[i] = pointsOf(members[i]);
            flags[i] = members[i]->GetConstFlagAry();
        }
        DrawPolyPolygonBezier(pDC, rcBounds, DWORD(n), counts.get(), figures.get(), flags.get(), crFill, crPattern,
                              nBrushType, pBrush);
        return TRUE;
    }
    // fDrawPolyPolygon takes the figures one after another.
    size_t total = 0;
    for (int i = 0; i < n; i++)
        total += size_t(members[i]->GetPointCount());
    SmallBuffer<fopPointExt, 32> all(total);
    SmallBuffer<int, 32> counts(n);
    size_t k = 0;
    for (int i = 0; i < n; i++) {
        counts[i] = members[i]->GetPointCount();
        const fopPointExt* p = pointsOf(members[i]);
        for (int j = 0; j < counts[i]; j++)
            all[k++] = p[j];
    }
    fDrawPolyPolygon(pDC, n, counts.get(), all.get(), rcBounds, crFill, crPattern, nBrushType, pBrush);
    return TRUE;
}

BOOL CFOPVisualProxy::fDrawPolyPolygon(CDC* pDC, int nFigures, const int* counts, fopPointExt* points,
                                       const CRect& rcBounds, DWORD crFill, DWORD crPattern, UINT nBrushType,
                                       CBrush* pBrush)
{
    if (nFigures <= 0 || !counts || !points)
        return FALSE;
    size_t total = 0;
    for (int f = 0; f < nFigures; f++)
        total += size_t(counts[f] > 0 ? counts[f] : 0);
    SmallBuffer<POINT, 64> pts(total + size_t(nFigures));
    SmallBuffer<int, 8> closed{size_t(nFigures)};
    size_t src = 0, dst = 0;
    for (int f = 0; f < nFigures; f++) {
        const int n = counts[f] > 0 ? counts[f] : 0;
        for (int j = 0; j < n; j++) {
            pts[dst + j].x = points[src + j].x;
            pts[dst + j].y = points[src + j].y;
        }
        if (n > 0)
            pts[dst + n] = pts[dst];
        closed[f] = n > 0 ? n + 1 : 0;
        src += n;
        dst += closed[f];
    }
    const BOOL ok = FillPolyPolygon(pDC, pts.get(), closed.get(), nFigures, rcBounds, crFill, crPattern, nBrushType,
                                    pBrush);
    const size_t kLimit = 16381;
    if (!ok && total > kLimit) {
        // Too many points for the platform in one call: fill the figures
        // that fit before the limit.
        int fit = 0;
        size_t sum = 0;
        while (fit < nFigures && sum + size_t(closed[fit]) < kLimit)
            sum += size_t(closed[fit++]);
        if (fit == 1)
            FillPoly(pDC, pts.get(), closed[0], crFill, crPattern, nBrushType, pBrush);
        else if (fit > 1)
            FillPolyPolygon(pDC, pts.get(), closed.get(), fit, rcBounds, crFill, crPattern, nBrushType, pBrush);
    }
    return ok;
}

void CFOPVisualProxy::fDrawPolyLine(CDC* pDC, const FOPPolygon& poly)
{
    const int n = poly.GetSize();
    if (n == 0)
        return;
    if (poly.GetConstFlagAry()) {
        if (DrawNewPolyLineBezier(pDC, DWORD(n), reinterpret_cast<const fopPointExt*>(poly.GetConstPointAry()),
                                  poly.GetConstFlagAry()))
            return;
        FOPPolygon flat;
        poly.AdaptiveSubdivide(flat, 1.0);
        DoDrawPolyLine(pDC, flat.DoGetPointAry(), flat.GetSize());
        return;
    }
    DoDrawPolyLine(pDC, const_cast<FOPPoint*>(poly.GetConstPointAry()), n);
}

void CFOPVisualProxy::fDrawPolygon(CDC* pDC, const FOPPolygon& poly, const CRect& rcBounds, DWORD crFill,
                                   DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    const int n = poly.GetSize();
    if (n == 0)
        return;
    if (poly.GetConstFlagAry()) {
        if (FillNewPolygonBezier(pDC, rcBounds, DWORD(n), reinterpret_cast<const fopPointExt*>(poly.GetConstPointAry()),
                                 poly.GetConstFlagAry(), crFill, crPattern, nBrushType, pBrush) ||
            !DirectPathFill(pDC, nBrushType))
            return;
        FOPPolygon flat;
        poly.AdaptiveSubdivide(flat, 1.0);
        FillPoly(pDC, flat.DoGetPointAry(), flat.GetSize(), crFill, crPattern, nBrushType, pBrush);
        return;
    }
    FillPoly(pDC, const_cast<FOPPoint*>(poly.GetConstPointAry()), n, crFill, crPattern, nBrushType, pBrush);
}
