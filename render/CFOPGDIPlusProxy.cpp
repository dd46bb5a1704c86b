// The anti-aliased renderer: fills, outlines, arcs, texts and rotated
// bitmaps through GDI+. Every GDI+ status that decides whether something
// was drawn is looked at: when GDI+ refuses (most often because nobody
// started it) the operation hands over to the base renderer's GDI drawing.
// Every GDI+ object but the cached font is freed before the call returns.
#include "render/CFOPGDIPlusProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPoint.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPGDIPlusCache.h"

#include <gdiplus.h>

#include <cmath>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

BOOL GDIPlusDrawingEnabled = FALSE;
BOOL GDITextFallback = FALSE;

IMPLEMENT_DYNCREATE(CFOPGDIPlusProxy, CFOPVisualProxy)

namespace
{
// The objects of one drawing call, freed in reverse order of need.
struct GdipFrame
{
    GpGraphics* g = nullptr;
    GpPen* pen = nullptr;
    GpBrush* brush = nullptr;
    GpPath* path = nullptr;

    GdipFrame() = default;
    GdipFrame(const GdipFrame&) = delete;
    GdipFrame& operator=(const GdipFrame&) = delete;
    ~GdipFrame()
    {
        if (brush)
            GdipDeleteBrush(brush);
        if (pen)
            GdipDeletePen(pen);
        if (path)
            GdipDeletePath(path);
        if (g)
            GdipDeleteGraphics(g);
    }

    // FALSE when GDI+ gives no graphics object for the DC.
    bool Open(CDC* pDC)
    {
        if (!pDC || !pDC->m_hDC)
            return false;
        if (GdipCreateFromHDC(pDC->m_hDC, &g) != Ok)
        {
            g = nullptr;
            return false;
        }
        CFOPGDIPlusProxy::PrepareGraphics(g);
        return true;
    }
    void UsePen(CDC* pDC, BYTE alpha)
    {
        HDC attrib = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
        HGDIOBJ h = ::GetCurrentObject(attrib, OBJ_PEN);
        pen = h ? CFOPGDIPlusPenCache::GetInstance()->GetPen(CPen::FromHandle(HPEN(h)), alpha) : nullptr;
    }
    bool NewPath()
    {
        if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        {
            path = nullptr;
            return false;
        }
        return true;
    }
};

// POINT and the GDI+ integer point share their layout.
inline const GpPoint* GP(const POINT* p)
{
    return reinterpret_cast<const GpPoint*>(p);
}

HDC AttribDC(CDC* pDC)
{
    return pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
}

GpSolidFill* NewSolid(COLORREF colour, BYTE alpha)
{
    GpSolidFill* solid = nullptr;
    if (GdipCreateSolidFill(FOPToARGB(colour, alpha), &solid) != Ok)
        return nullptr;
    return solid;
}

// The brush of fill type t (1 to 91) at the alpha; NULL when GDI+ refuses.
GpBrush* BrushOfType(UINT t, COLORREF crFill, COLORREF crPattern, BYTE alpha, const RECT& rcGrad)
{
    if (t >= 42 && t <= 61)
        return CFOPGDIPlusBrushCache::CreateGradientBrush(int(t), crFill, crPattern, rcGrad.left, rcGrad.top,
                                                          rcGrad.right, rcGrad.bottom, alpha, alpha);
    return CFOPGDIPlusBrushCache::GetInstance()->GetBrush(int(t), crFill, crPattern, alpha, alpha);
}

// Fills and outlines one figure by fill type (below 92). fill(g, brush)
// and draw(g, pen) issue the GDI+ calls of the figure. FALSE when GDI+
// refused before anything reached the DC: the caller then draws with GDI.
template <class Fill, class Draw>
bool FillFigure(CDC* pDC, BYTE alpha, UINT t, COLORREF crFill, COLORREF crPattern, const RECT& rcGrad, bool bFill,
                bool bNeedPath, GdipFrame& f, Fill fill, Draw draw)
{
    if (!f.g && !f.Open(pDC))
        return false;
    if (bNeedPath && !f.path)
        return false;
    f.UsePen(pDC, alpha);
    if (bFill && t != 0)
    {
        f.brush = BrushOfType(t, crFill, crPattern, alpha, rcGrad);
        if (!f.brush)
            return false;
        // The elliptic gradients leave the corners open.
        if (t == 56 || t == 57)
        {
            GpSolidFill* solid = NewSolid(t == 56 ? crFill : crPattern, alpha);
            if (!solid)
                return false;
            const GpStatus st = fill(f.g, reinterpret_cast<GpBrush*>(solid));
            GdipDeleteBrush(solid);
            if (st != Ok)
                return false;
        }
        if (fill(f.g, f.brush) != Ok && t != 56 && t != 57)
            return false;
    }
    if (f.pen)
        draw(f.g, f.pen);
    return true;
}

// The outline of a figure once more, anti-aliased, over what GDI drew.
template <class Draw> void OutlineAgain(CDC* pDC, BYTE alpha, Draw draw)
{
    GdipFrame f;
    if (!f.Open(pDC))
        return;
    f.UsePen(pDC, alpha);
    if (f.pen)
        draw(f.g, f.pen);
}

// Four quarter arcs; a corner of zero width or height gives the plain
// rectangle (GDI+ refuses arcs of no size).
GpStatus AddRoundRectPath(GpPath* path, const RECT& r, int cornerW, int cornerH)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    int rx = cornerW / 2, ry = cornerH / 2;
    if (w <= 2 * rx)
        rx = w / 2;
    if (h <= 2 * ry)
        ry = h / 2;
    if (rx <= 0 || ry <= 0)
        return GdipAddPathRectangleI(path, r.left, r.top, w, h);
    const REAL dw = REAL(2 * rx), dh = REAL(2 * ry);
    GdipAddPathArc(path, REAL(r.left), REAL(r.top), dw, dh, 180.0f, 90.0f);
    GdipAddPathArc(path, REAL(r.right - 2 * rx), REAL(r.top), dw, dh, 270.0f, 90.0f);
    GdipAddPathArc(path, REAL(r.right - 2 * rx), REAL(r.bottom - 2 * ry), dw, dh, 0.0f, 90.0f);
    const GpStatus st = GdipAddPathArc(path, REAL(r.left), REAL(r.bottom - 2 * ry), dw, dh, 90.0f, 90.0f);
    GdipClosePathFigure(path);
    return st;
}

bool ValidPoints(const POINT* points, int count, int least)
{
    return points && count >= least;
}
} // namespace

CFOPGDIPlusProxy::CFOPGDIPlusProxy() {}

CFOPGDIPlusProxy::~CFOPGDIPlusProxy() {}

void CFOPGDIPlusProxy::PrepareGraphics(GpGraphics* pGraphics)
{
    if (!pGraphics)
        return;
    GdipSetCompositingMode(pGraphics, CompositingModeSourceOver);
    GdipSetSmoothingMode(pGraphics, SmoothingModeHighQuality);
    GdipSetPixelOffsetMode(pGraphics, PixelOffsetModeHalf);
    GdipSetPageUnit(pGraphics, UnitPixel);
}

// ---- Set-up

void CFOPGDIPlusProxy::PrepareTransX(const BYTE& nAlpha)
{
    m_nAlpha = nAlpha;
}

BOOL CFOPGDIPlusProxy::IsGDIPlus()
{
    return TRUE;
}

void CFOPGDIPlusProxy::Create(const int& nMode)
{
    m_nGDIPlusMode = nMode;
}

void CFOPGDIPlusProxy::AttachDC(CDC*) {}

int CFOPGDIPlusProxy::GetGDIPlus()
{
    return m_nGDIPlusMode;
}

// ---- Fills

void CFOPGDIPlusProxy::FillCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                       UINT nType, CBrush* pBrush)
{
    if (!IsGDIPlusOn() || !ValidPoints(points, count, 4))
    {
        CFOPVisualProxy::FillCloseBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    if (nType >= 92)
    {
        CFOPVisualProxy::FillCloseBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
        OutlineAgain(pDC, 255, [&](GpGraphics* g, GpPen* pen) { return GdipDrawBeziersI(g, pen, GP(points), count); });
        return;
    }
    GdipFrame f;
    if (f.Open(pDC) && f.NewPath())
    {
        GdipAddPathBeziersI(f.path, GP(points), count);
        GdipClosePathFigure(f.path);
    }
    const CRect rc = CFODrawHelper::GetBoundRect(points, count);
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rc, true, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::FillCloseBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
}

void CFOPGDIPlusProxy::FillBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                  UINT nType, CBrush* pBrush)
{
    if (!IsGDIPlusOn() || !ValidPoints(points, count, 4))
    {
        CFOPVisualProxy::FillBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    if (nType >= 92)
    {
        CFOPVisualProxy::FillBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
        OutlineAgain(pDC, m_nAlpha,
                     [&](GpGraphics* g, GpPen* pen) { return GdipDrawBeziersI(g, pen, GP(points), count); });
        return;
    }
    GdipFrame f;
    if (f.Open(pDC) && f.NewPath())
    {
        GdipAddPathBeziersI(f.path, GP(points), count);
        GdipClosePathFigure(f.path);
    }
    const CRect rc = CFODrawHelper::GetBoundRect(points, count);
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rc, true, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::FillBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
}

void CFOPGDIPlusProxy::FillPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                UINT nType, CBrush* pBrush)
{
    if (!IsGDIPlusOn() || !ValidPoints(points, count, 2))
    {
        CFOPVisualProxy::FillPoly(pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    if (nType >= 92)
    {
        CFOPVisualProxy::FillPoly(pDC, points, count, crFill, crPattern, nType, pBrush);
        OutlineAgain(pDC, m_nAlpha,
                     [&](GpGraphics* g, GpPen* pen) { return GdipDrawPolygonI(g, pen, GP(points), count); });
        return;
    }
    GdipFrame f;
    const CRect rc = CFODrawHelper::GetBoundRect(points, count);
    if (!FillFigure(
            pDC, m_nAlpha, nType, crFill, crPattern, rc, true, false, f,
            [&](GpGraphics* g, GpBrush* b) { return GdipFillPolygonI(g, b, GP(points), count, FillModeAlternate); },
            [&](GpGraphics* g, GpPen* p) { return GdipDrawPolygonI(g, p, GP(points), count); }))
        CFOPVisualProxy::FillPoly(pDC, points, count, crFill, crPattern, nType, pBrush);
}

BOOL CFOPGDIPlusProxy::FillPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds,
                                       COLORREF crFill, COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    int total = 0;
    for (int i = 0; counts && i < polyCount; ++i)
        total += counts[i] > 0 ? counts[i] : 0;
    if (!IsGDIPlusOn() || !points || total < 2)
        return CFOPVisualProxy::FillPolyPolygon(pDC, points, counts, polyCount, bounds, crFill, crPattern, nType,
                                                pBrush);
    GdipFrame f;
    const bool bPath = f.Open(pDC) && f.NewPath();
    if (bPath)
    {
        int at = 0;
        for (int i = 0; i < polyCount; ++i)
        {
            if (counts[i] <= 0)
                continue;
            GdipAddPathPolygonI(f.path, GP(points + at), counts[i]);
            GdipClosePathFigure(f.path);
            at += counts[i];
        }
    }
    if (nType >= 92)
    {
        CFOPVisualProxy::FillPolyPolygon(pDC, points, counts, polyCount, bounds, crFill, crPattern, nType, pBrush);
        if (bPath)
        {
            f.UsePen(pDC, m_nAlpha);
            if (f.pen)
                GdipDrawPath(f.g, f.pen, f.path);
        }
        return TRUE;
    }
    const CRect rc = CFODrawHelper::GetBoundRect(points, total);
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rc, true, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::FillPolyPolygon(pDC, points, counts, polyCount, bounds, crFill, crPattern, nType, pBrush);
    return TRUE;
}

void CFOPGDIPlusProxy::FillCanShape(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                    UINT nType, CBrush* pBrush)
{
    // The figure reads points 6 to 19.
    if (!IsGDIPlusOn() || !ValidPoints(points, count, 20))
    {
        CFOPVisualProxy::FillCanShape(pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    GdipFrame f;
    const bool bPath = f.Open(pDC) && f.NewPath();
    if (bPath)
    {
        const POINT side[5] = {points[19], points[12], points[6], points[13], points[19]};
        GdipAddPathLine2I(f.path, GP(side), 5);
        GdipClosePathFigure(f.path);
        GdipAddPathBeziersI(f.path, GP(points + 13), 7);
        GdipClosePathFigure(f.path);
    }
    if (nType >= 92)
    {
        CFOPVisualProxy::FillCanShape(pDC, points, count, crFill, crPattern, nType, pBrush);
        if (bPath)
        {
            f.UsePen(pDC, m_nAlpha);
            if (f.pen)
                GdipDrawPath(f.g, f.pen, f.path);
        }
        return;
    }
    const CRect rc = CFODrawHelper::GetBoundRect(points, count);
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rc, true, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::FillCanShape(pDC, points, count, crFill, crPattern, nType, pBrush);
}

void CFOPGDIPlusProxy::FillRect(CDC* pDC, FOPRect rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                                CBrush* pBrush)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::FillRect(pDC, rect, crFill, crPattern, nType, pBrush);
        return;
    }
    const int l = rect.left, t = rect.top, w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (nType >= 92)
    {
        CFOPVisualProxy::FillRect(pDC, rect, crFill, crPattern, nType, pBrush);
        OutlineAgain(pDC, 255, [&](GpGraphics* g, GpPen* pen) { return GdipDrawRectangleI(g, pen, l, t, w, h); });
        m_gradient.GetStops()->RemoveAll();
        return;
    }
    GdipFrame f;
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rect, m_nAlpha != 0, false, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillRectangleI(g, b, l, t, w, h); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawRectangleI(g, p, l, t, w, h); }))
        CFOPVisualProxy::FillRect(pDC, rect, crFill, crPattern, nType, pBrush);
}

void CFOPGDIPlusProxy::FillRoundRect(CDC* pDC, const FOPRect& rect, const FOPPoint& corner, COLORREF crFill,
                                     COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::FillRoundRect(pDC, rect, corner, crFill, crPattern, nType, pBrush);
        return;
    }
    GdipFrame f;
    const bool bPath = f.Open(pDC) && f.NewPath();
    if (bPath)
        AddRoundRectPath(f.path, rect, int(corner.x), int(corner.y));
    if (nType >= 92)
    {
        CFOPVisualProxy::FillRoundRect(pDC, rect, corner, crFill, crPattern, nType, pBrush);
        if (bPath)
        {
            f.UsePen(pDC, 255);
            if (f.pen)
                GdipDrawPath(f.g, f.pen, f.path);
        }
        return;
    }
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rect, true, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::FillRoundRect(pDC, rect, corner, crFill, crPattern, nType, pBrush);
}

void CFOPGDIPlusProxy::FillEllipse(CDC* pDC, const FOPRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                                   CBrush* pBrush)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::FillEllipse(pDC, rect, crFill, crPattern, nType, pBrush);
        return;
    }
    const int l = rect.left, t = rect.top, w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (nType >= 92)
    {
        CFOPVisualProxy::FillEllipse(pDC, rect, crFill, crPattern, nType, pBrush);
        OutlineAgain(pDC, 255, [&](GpGraphics* g, GpPen* pen) { return GdipDrawEllipseI(g, pen, l, t, w, h); });
        return;
    }
    GdipFrame f;
    if (!FillFigure(pDC, m_nAlpha, nType, crFill, crPattern, rect, m_nAlpha != 0, false, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillEllipseI(g, b, l, t, w, h); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawEllipseI(g, p, l, t, w, h); }))
        CFOPVisualProxy::FillEllipse(pDC, rect, crFill, crPattern, nType, pBrush);
}

BOOL CFOPGDIPlusProxy::FillCircle(CDC* pDC, const CRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                                  CBrush* pBrush)
{
    FillEllipse(pDC, FOPRect(rect), crFill, crPattern, nType, pBrush);
    return TRUE;
}

void CFOPGDIPlusProxy::FillShadowCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill,
                                             COLORREF crPattern, UINT nType, CPoint offset, CBrush* pBrush)
{
    for (int i = 0; points && i < count; ++i)
    {
        points[i].x += offset.x;
        points[i].y += offset.y;
    }
    FillCloseBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
    for (int i = 0; points && i < count; ++i)
    {
        points[i].x -= offset.x;
        points[i].y -= offset.y;
    }
}

// Types of 92 and above have no GDI+ brush here: only the outline is drawn.
void CFOPGDIPlusProxy::DoFillComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry, COLORREF crFill,
                                             COLORREF crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::DoFillComplexGeometry(pDC, geometry, crFill, crPattern, nBrushType, pBrush);
        return;
    }
    GdipFrame f;
    if (f.Open(pDC))
        f.path = BuildComplexGeometryPath(geometry);
    const FOPRect& rc = geometry.GetReservedRect();
    if (!FillFigure(pDC, m_nAlpha, nBrushType, crFill, crPattern, rc, nBrushType < 92, true, f,
                    [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
                    [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        CFOPVisualProxy::DoFillComplexGeometry(pDC, geometry, crFill, crPattern, nBrushType, pBrush);
}

// ---- Outlines

void CFOPGDIPlusProxy::DoDrawPolygon(CDC* pDC, POINT* points, int nCount)
{
    if (!IsGDIPlusOn() || !ValidPoints(points, nCount, 2))
    {
        CFOPVisualProxy::DoDrawPolygon(pDC, points, nCount);
        return;
    }
    GdipFrame f;
    if (!f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawPolygon(pDC, points, nCount);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (m_nAlpha < 255)
    {
        // Translucent: a solid selected brush is filled at the alpha; any
        // other brush still fills through GDI, opaque.
        LOGBRUSH lb = {};
        HGDIOBJ hb = ::GetCurrentObject(AttribDC(pDC), OBJ_BRUSH);
        const bool bRead = hb && ::GetObject(hb, sizeof lb, &lb) == int(sizeof lb);
        if (bRead && lb.lbStyle == BS_SOLID)
        {
            GpSolidFill* solid = NewSolid(lb.lbColor, m_nAlpha);
            if (solid)
            {
                GdipFillPolygonI(f.g, solid, GP(points), nCount, FillModeAlternate);
                GdipDeleteBrush(solid);
            }
        }
        else if (!bRead || lb.lbStyle != BS_NULL)
            ::Polygon(pDC->m_hDC, points, nCount);
    }
    else
        ::Polygon(pDC->m_hDC, points, nCount);
    if (f.pen)
        GdipDrawPolygonI(f.g, f.pen, GP(points), nCount);
}

void CFOPGDIPlusProxy::DoDrawArrowPolygon(CDC* pDC, POINT* points, int nCount, const DWORD& crColor)
{
    if (!IsGDIPlusOn() || !ValidPoints(points, nCount, 2))
    {
        CFOPVisualProxy::DoDrawArrowPolygon(pDC, points, nCount, crColor);
        return;
    }
    GdipFrame f;
    if (!f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawArrowPolygon(pDC, points, nCount, crColor);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (m_nAlpha == 255)
    {
        CFOPVisualProxy::DoDrawArrowPolygon(pDC, points, nCount, crColor);
        if (f.pen)
            GdipDrawPolygonI(f.g, f.pen, GP(points), nCount);
        return;
    }
    if (f.pen)
        GdipDrawPolygonI(f.g, f.pen, GP(points), nCount);
    if (GpSolidFill* solid = NewSolid(crColor, m_nAlpha))
    {
        GdipFillPolygonI(f.g, solid, GP(points), nCount, FillModeAlternate);
        GdipDeleteBrush(solid);
    }
}

void CFOPGDIPlusProxy::DoDrawLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawLine(pDC, pt1, pt2);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (f.pen)
        GdipDrawLineI(f.g, f.pen, pt1.x, pt1.y, pt2.x, pt2.y);
}

void CFOPGDIPlusProxy::DoDrawArrowLine(CDC* pDC, const CPoint& from, const CPoint& to)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawArrowLine(pDC, from, to);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (f.pen)
        GdipDrawLineI(f.g, f.pen, from.x, from.y, to.x, to.y);
}

void CFOPGDIPlusProxy::DoDrawPolyLine(CDC* pDC, POINT* points, int nCount)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !ValidPoints(points, nCount, 2) || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawPolyLine(pDC, points, nCount);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (f.pen)
        GdipDrawLinesI(f.g, f.pen, GP(points), nCount);
}

void CFOPGDIPlusProxy::DoDrawBezierLine(CDC* pDC, POINT* points, int nCount)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !ValidPoints(points, nCount, 4) || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawBezierLine(pDC, points, nCount);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (f.pen && GdipDrawBeziersI(f.g, f.pen, GP(points), nCount) != Ok)
        CFOPVisualProxy::DoDrawBezierLine(pDC, points, nCount);
}

void CFOPGDIPlusProxy::DoDrawArcLine(CDC* pDC, const CRect& rect, const CPoint& ptStart, const CPoint& ptEnd)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawArcLine(pDC, rect, ptStart, ptEnd);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    if (!f.pen)
        return;
    const float x = float(rect.left), y = float(rect.top);
    const float w = float(rect.right - rect.left), h = float(rect.bottom - rect.top);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float k = 57.29577791868204f;
    float a1 = float(std::atan2(double(ptStart.y - cy), double(ptStart.x - cx))) * k;
    float a2 = float(std::atan2(double(ptEnd.y - cy), double(ptEnd.x - cx))) * k;
    if (a1 <= 0.0f)
        a1 += 360.0f;
    if (a2 <= 0.0f)
        a2 += 360.0f;
    float sweep = a2 - a1;
    if (sweep > 0.0f)
        sweep -= 360.0f;
    else if (sweep == 0.0f)
        sweep = 360.0f;
    if (GdipDrawArc(f.g, f.pen, x, y, w, h, a1, sweep) != Ok)
        CFOPVisualProxy::DoDrawArcLine(pDC, rect, ptStart, ptEnd);
}

void CFOPGDIPlusProxy::DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& pt1, const CPoint& ptCenter,
                                               const int& nRadius, const float& fStartAngle,
                                               const float& fSweepAngle, const DWORD& crColor, const int& bFilled)
{
    GdipFrame f;
    if (!IsGDIPlusOn() || !f.Open(pDC))
    {
        CFOPVisualProxy::DoDrawArrowAngleArcLine(pDC, pt1, ptCenter, nRadius, fStartAngle, fSweepAngle, crColor,
                                                 bFilled);
        return;
    }
    f.UsePen(pDC, m_nAlpha);
    const int x = ptCenter.x - nRadius, y = ptCenter.y - nRadius, d = 2 * nRadius;
    if (m_nAlpha > 254)
    {
        CFOPVisualProxy::DoDrawArrowAngleArcLine(pDC, pt1, ptCenter, nRadius, fStartAngle, fSweepAngle, crColor,
                                                 bFilled);
        if (f.pen)
            GdipDrawArcI(f.g, f.pen, x, y, d, d, fStartAngle, fSweepAngle);
        return;
    }
    if (f.pen)
        GdipDrawArcI(f.g, f.pen, x, y, d, d, fStartAngle, fSweepAngle);
    if (bFilled)
    {
        if (GpSolidFill* solid = NewSolid(crColor, m_nAlpha))
        {
            GdipFillEllipseI(f.g, solid, x, y, d, d);
            GdipDeleteBrush(solid);
        }
    }
}

// ---- Simple shapes

namespace
{
// Outline with the pen, then the solid fill over its inner half. FALSE
// when GDI+ refused the graphics object or the fill.
template <class Fill, class Draw>
bool SimpleShape(CDC* pDC, BYTE alpha, COLORREF crColor, int bNoFill, GdipFrame& f, Fill fill, Draw draw)
{
    if (!f.g)
        return false;
    f.UsePen(pDC, alpha);
    if (f.pen)
        draw(f.g, f.pen);
    if (bNoFill)
        return true;
    GpSolidFill* solid = NewSolid(crColor, alpha);
    if (!solid)
        return false;
    const GpStatus st = fill(f.g, reinterpret_cast<GpBrush*>(solid));
    GdipDeleteBrush(solid);
    return st == Ok;
}
} // namespace

void CFOPGDIPlusProxy::S_FillPolygon(CDC* pDC, POINT* points, int nCount, const COLORREF& crColor,
                                     const int& bNoFill)
{
    GdipFrame f;
    if (IsGDIPlusOn() && ValidPoints(points, nCount, 2) && f.Open(pDC) &&
        SimpleShape(
            pDC, m_nAlpha, crColor, bNoFill, f,
            [&](GpGraphics* g, GpBrush* b) { return GdipFillPolygonI(g, b, GP(points), nCount, FillModeAlternate); },
            [&](GpGraphics* g, GpPen* p) { return GdipDrawPolygonI(g, p, GP(points), nCount); }))
        return;
    CFOPVisualProxy::S_FillPolygon(pDC, points, nCount, crColor, 0);
}

void CFOPGDIPlusProxy::S_Ellipse(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill)
{
    GdipFrame f;
    if (IsGDIPlusOn() && rect && f.Open(pDC))
    {
        const int l = rect->left, t = rect->top, w = rect->right - rect->left, h = rect->bottom - rect->top;
        if (SimpleShape(
                pDC, m_nAlpha, crColor, bNoFill, f,
                [&](GpGraphics* g, GpBrush* b) { return GdipFillEllipseI(g, b, l, t, w, h); },
                [&](GpGraphics* g, GpPen* p) { return GdipDrawEllipseI(g, p, l, t, w, h); }))
            return;
    }
    CFOPVisualProxy::S_Ellipse(pDC, rect, crColor, 0);
}

void CFOPGDIPlusProxy::S_Rect(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill)
{
    GdipFrame f;
    if (IsGDIPlusOn() && rect && f.Open(pDC))
    {
        const int l = rect->left, t = rect->top, w = rect->right - rect->left, h = rect->bottom - rect->top;
        if (SimpleShape(
                pDC, m_nAlpha, crColor, bNoFill, f,
                [&](GpGraphics* g, GpBrush* b) { return GdipFillRectangleI(g, b, l, t, w, h); },
                [&](GpGraphics* g, GpPen* p) { return GdipDrawRectangleI(g, p, l, t, w, h); }))
            return;
    }
    CFOPVisualProxy::S_Rect(pDC, rect, crColor, 0);
}

void CFOPGDIPlusProxy::S_RoundRect(CDC* pDC, const RECT* rect, CPoint ptCorner, const COLORREF& crColor,
                                   const int& bNoFill)
{
    GdipFrame f;
    if (IsGDIPlusOn() && rect && f.Open(pDC) && f.NewPath() &&
        AddRoundRectPath(f.path, *rect, ptCorner.x, ptCorner.y) == Ok &&
        SimpleShape(
            pDC, m_nAlpha, crColor, bNoFill, f, [&](GpGraphics* g, GpBrush* b) { return GdipFillPath(g, b, f.path); },
            [&](GpGraphics* g, GpPen* p) { return GdipDrawPath(g, p, f.path); }))
        return;
    CFOPVisualProxy::S_RoundRect(pDC, rect, ptCorner, crColor, 0);
}

// ---- Text

void CFOPGDIPlusProxy::DoDrawTabOrder(CDC* pDC, const CRect& rect, const DWORD& crColor, CString strText)
{
    if (!pDC)
        return;
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect), crColor);
    RECT rc = rect;
    VxDraw()->GDIText(pDC, strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

namespace
{
// The text through GDI+ in the DC's font and text colour, turned by the
// font's orientation about the pivot. FALSE when GDI+ refused anything on
// the way, before the text reached the DC.
bool GdipText(CDC* pDC, BYTE alpha, const CString& strText, const RectF& layout, StringAlignment align,
              StringAlignment lineAlign, const POINT& pivot)
{
    GdipFrame f;
    if (!f.Open(pDC))
        return false;
    HDC attrib = AttribDC(pDC);
    HGDIOBJ hFont = ::GetCurrentObject(attrib, OBJ_FONT);
    if (!hFont)
        return false;
    GpFont* font = CFOPGDIPlusFontCache::GetInstance()->GetFont(CFont::FromHandle(HFONT(hFont)), pDC);
    if (!font)
        return false;
    LOGFONTA lf = {};
    ::GetObjectA(hFont, sizeof lf, &lf);

    f.brush = CFOPGDIPlusBrushCache::GetInstance()->GetBrush(1, ::GetTextColor(attrib), 0, alpha, alpha);
    if (!f.brush)
        return false;
    GpStringFormat* generic = nullptr;
    GpStringFormat* format = nullptr;
    if (GdipStringFormatGetGenericTypographic(&generic) != Ok || GdipCloneStringFormat(generic, &format) != Ok)
        return false;
    GdipSetStringFormatLineAlign(format, lineAlign);
    GdipSetStringFormatAlign(format, align);

    const int angle = -(lf.lfOrientation / 10);
    if (angle != 0)
    {
        GdipTranslateWorldTransform(f.g, REAL(pivot.x), REAL(pivot.y), MatrixOrderPrepend);
        GdipRotateWorldTransform(f.g, REAL(angle), MatrixOrderPrepend);
        GdipTranslateWorldTransform(f.g, REAL(-pivot.x), REAL(-pivot.y), MatrixOrderPrepend);
    }

    const int len = strText.GetLength();
    std::vector<WCHAR> wide(size_t(len) + 1);
    const int n = ::MultiByteToWideChar(CP_ACP, 0, (LPCSTR)strText, len, wide.data(), len + 1);
    const GpStatus st = GdipDrawString(f.g, wide.data(), n, font, &layout, format, f.brush);
    GdipDeleteStringFormat(format);
    return st == Ok;
}
} // namespace

void CFOPGDIPlusProxy::DoDrawTextOut(CDC* pDC, const CPoint& pt, const CString& strText, const int& nCount)
{
    if (!pDC || strText.IsEmpty())
        return;
    if (!IsGDIPlusOn() && GDITextFallback)
    {
        CFOPVisualProxy::DoDrawTextOut(pDC, pt, strText, nCount);
        return;
    }
    const RectF layout(REAL(pt.x), REAL(pt.y), 0.0f, 0.0f);
    if (!GdipText(pDC, m_nAlpha, strText, layout, StringAlignmentNear, StringAlignmentNear, POINT{pt.x, pt.y}))
        CFOPVisualProxy::DoDrawTextOut(pDC, pt, strText, nCount);
}

void CFOPGDIPlusProxy::DrawTextA(CDC* pDC, const CString& strText, CRect rect, UINT nFormat)
{
    if (!pDC || strText.IsEmpty())
        return;
    const StringAlignment lineAlign = (nFormat & DT_VCENTER) ? StringAlignmentCenter : StringAlignmentNear;
    const StringAlignment align = (nFormat & DT_CENTER)  ? StringAlignmentCenter
                                  : (nFormat & DT_RIGHT) ? StringAlignmentFar
                                                         : StringAlignmentNear;
    const RectF layout(REAL(rect.left), REAL(rect.top), REAL(rect.right - rect.left), REAL(rect.bottom - rect.top));
    const POINT pivot{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    if (!GdipText(pDC, m_nAlpha, strText, layout, align, lineAlign, pivot))
        CFOPVisualProxy::DrawTextA(pDC, strText, rect, nFormat);
}

// ---- Bitmaps

void CFOPGDIPlusProxy::DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                                    const int& nSrcWidth, const int& nSrcHeight, const int& bTransparent,
                                    const COLORREF& crTransparent, const int& nAngle)
{
    if (!pDC || !pBitmap)
        return;
    int tenths = nAngle;
    while (tenths < 0)
        tenths += 3600;
    while (tenths >= 3600)
        tenths -= 3600;
    const REAL angle = REAL(tenths) * 0.1f;
    COLORREF crKey = crTransparent;
    int bKey = bTransparent;
    if (pBitmap->m_bAlpha)
    {
        crKey = pBitmap->GetPixelColor(0, 0);
        bKey = 1;
        if (tenths == 0 && pBitmap->m_pAlphaBitmap && pBitmap->m_pAlphaBitmap->GetSafeHandle() && pDCGlyphs)
        {
            CBitmap* old = pDCGlyphs->SelectObject(pBitmap->m_pAlphaBitmap);
            DrawAlpha(pDC, rcDest, pDCGlyphs, CRect(CPoint(nSrcX, nSrcY), CSize(nSrcWidth, nSrcHeight)), 255);
            pDCGlyphs->SelectObject(old);
            return;
        }
    }
    if (tenths == 0)
    {
        CFOPVisualProxy::DoDrawBitmap(pDC, pBitmap, rcDest, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bKey, crKey, 0);
        return;
    }

    bool bDrawn = false;
    GpBitmap* image = nullptr;
    GpImageAttributes* attrs = nullptr;
    GpMatrix* matrix = nullptr;
    GdipFrame f;
    const BITMAPINFOHEADER* header = pBitmap->GetInfoHeader();
    if (header && pBitmap->GetPixels() &&
        GdipCreateBitmapFromGdiDib(reinterpret_cast<const BITMAPINFO*>(header), pBitmap->GetPixels(), &image) == Ok &&
        GdipCreateImageAttributes(&attrs) == Ok && f.Open(pDC) && GdipCreateMatrix(&matrix) == Ok)
    {
        if (bKey == 1)
        {
            GdipResetImageAttributes(attrs, ColorAdjustTypeDefault);
            GdipSetImageAttributesColorKeys(attrs, ColorAdjustTypeDefault, FALSE, 0, 0);
            auto lo = [](int c) { return DWORD(c > 0 ? c - 1 : 0); };
            auto hi = [](int c) { return DWORD(c < 255 ? c + 1 : 255); };
            const int r = GetRValue(crKey), g = GetGValue(crKey), b = GetBValue(crKey);
            const ARGB low = 0xFF000000 | (lo(r) << 16) | (lo(g) << 8) | lo(b);
            const ARGB high = 0xFF000000 | (hi(r) << 16) | (hi(g) << 8) | hi(b);
            GdipSetImageAttributesColorKeys(attrs, ColorAdjustTypeDefault, TRUE, low, high);
        }
        ColorMatrix cm = {};
        for (int i = 0; i < 5; ++i)
            cm.m[i][i] = 1.0f;
        cm.m[3][3] = REAL(m_nAlpha) * 0.003921569f;
        GdipSetImageAttributesColorMatrix(attrs, ColorAdjustTypeDefault, TRUE, &cm, nullptr, ColorMatrixFlagsDefault);

        GdipSetCompositingMode(f.g, CompositingModeSourceOver);
        GdipSetCompositingQuality(f.g, CompositingQualityHighQuality);
        GdipSetPixelOffsetMode(f.g, PixelOffsetModeHighSpeed);
        GdipSetSmoothingMode(f.g, SmoothingModeHighSpeed);
        GdipSetInterpolationMode(f.g, InterpolationModeHighQuality);

        const POINT pivot{(rcDest.left + rcDest.right) / 2, (rcDest.top + rcDest.bottom) / 2};
        GdipTranslateMatrix(matrix, REAL(pivot.x), REAL(pivot.y), MatrixOrderPrepend);
        GdipRotateMatrix(matrix, angle, MatrixOrderPrepend);
        GdipTranslateMatrix(matrix, REAL(-pivot.x), REAL(-pivot.y), MatrixOrderPrepend);
        GdipSetWorldTransform(f.g, matrix);

        const FOPRect dest = FOPRect::CreateFromCenter(FOPPoint(pivot.x, pivot.y),
                                                       FOPSize(rcDest.Width(), rcDest.Height()));
        bDrawn = GdipDrawImageRectRect(f.g, image, REAL(dest.left), REAL(dest.top), REAL(dest.right - dest.left),
                                       REAL(dest.bottom - dest.top), REAL(nSrcX), REAL(nSrcY), REAL(nSrcWidth),
                                       REAL(nSrcHeight), UnitPixel, attrs, nullptr, nullptr) == Ok;
    }
    if (matrix)
        GdipDeleteMatrix(matrix);
    if (attrs)
        GdipDisposeImageAttributes(attrs);
    if (image)
        GdipDisposeImage(image);
    // Unturned is better than nothing.
    if (!bDrawn)
        CFOPVisualProxy::DoDrawBitmap(pDC, pBitmap, rcDest, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bKey, crKey, nAngle);
}

// ---- Gradient brushes of the prepared gradient

namespace
{
bool StopColours(const FOPGradient& gradient, std::vector<ARGB>& colours, std::vector<REAL>& positions)
{
    const CArray<FO_COLORSTOP, FO_COLORSTOP>* stops = gradient.GetStops();
    const int n = int(stops->GetSize());
    if (n < 2)
        return false;
    colours.resize(size_t(n));
    positions.resize(size_t(n));
    for (int i = 0; i < n; ++i)
    {
        const FO_COLORSTOP& s = stops->GetAt(i);
        float a = s.fAlpha < 0.0f ? 0.0f : (s.fAlpha > 1.0f ? 1.0f : s.fAlpha);
        colours[size_t(i)] = FOPToARGB(s.crColor, BYTE(a * 255.0f));
        positions[size_t(i)] = s.fPosition;
    }
    return true;
}
} // namespace

GpBrush* CFOPGDIPlusProxy::CreateLinearGradientBrush(float x, float y, float width, float height)
{
    std::vector<ARGB> colours;
    std::vector<REAL> positions;
    if (!StopColours(m_gradient, colours, positions))
        return nullptr;
    GpLineGradient* brush = nullptr;
    const int angle = int(m_gradient.GetAngle());
    const RectF rc(x, y, width, height);
    GpStatus st;
    if (angle == 0)
        st = GdipCreateLineBrushFromRect(&rc, colours.front(), colours.back(), LinearGradientModeVertical,
                                         WrapModeTile, &brush);
    else if (angle == 90 || angle == 270)
        st = GdipCreateLineBrushFromRect(&rc, colours.front(), colours.back(), LinearGradientModeHorizontal,
                                         WrapModeTile, &brush);
    else
    {
        const PointF p1(x, y), p2(x + width, y + height);
        st = GdipCreateLineBrush(&p1, &p2, colours.front(), colours.back(), WrapModeTile, &brush);
    }
    if (st != Ok || !brush)
        return nullptr;
    if (GdipSetLinePresetBlend(brush, colours.data(), positions.data(), int(colours.size())) != Ok)
    {
        GdipDeleteBrush(brush);
        return nullptr;
    }
    return brush;
}

GpBrush* CFOPGDIPlusProxy::CreatePathGradientBrush(float x, float y, float width, float height)
{
    std::vector<ARGB> colours;
    std::vector<REAL> positions;
    if (!StopColours(m_gradient, colours, positions))
        return nullptr;
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        return nullptr;
    GpPathGradient* brush = nullptr;
    GpStatus st = GdipAddPathEllipse(path, x, y, width, height);
    if (st == Ok)
        st = GdipCreatePathGradientFromPath(path, &brush);
    GdipDeletePath(path);
    if (st != Ok || !brush)
        return nullptr;
    const PointF centre(x + width * 0.5f, y + height * 0.5f);
    if (GdipSetPathGradientCenterPoint(brush, &centre) != Ok ||
        GdipSetPathGradientCenterColor(brush, colours.back()) != Ok ||
        GdipSetPathGradientPresetBlend(brush, colours.data(), positions.data(), int(colours.size())) != Ok)
    {
        GdipDeleteBrush(brush);
        return nullptr;
    }
    return brush;
}
