// GDI+ paths and curves of the anti-aliased renderer: PolyDraw arrays,
// flagged curve polygons, GDI+ path point arrays, cardinal splines and
// complex geometries.
//
// Each drawing makes its pen, brush, graphics object and paths and frees
// them before it returns. Brush types below 92 are filled by GDI+ (the two
// elliptic gradients over a solid underlay, since the ellipse leaves the
// corners open); from 92 on the base renderer fills and GDI+ only redraws
// the outline anti-aliased.
#include "render/CFOPGDIPlusProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPGDIPlusCache.h"
#include "render/fopPointExt.h"

#include <gdiplus.h>

#include <cmath>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

static_assert(sizeof(fopPointExt) == sizeof(POINT) && sizeof(FOPPoint) == sizeof(POINT) &&
                  sizeof(GpPoint) == sizeof(POINT),
              "integer points share the platform's point layout");

namespace {

// Point buffers on the stack up to 32 entries, on the heap above.
template <class T> class PointBuffer
{
public:
    explicit PointBuffer(size_t n) : m_p(n <= 32 ? m_local : new T[n]) {}
    ~PointBuffer()
    {
        if (m_p != m_local)
            delete[] m_p;
    }
    PointBuffer(const PointBuffer&) = delete;
    PointBuffer& operator=(const PointBuffer&) = delete;
    T* get() { return m_p; }

private:
    T m_local[32];
    T* m_p;
};

// GDI+ objects freed at the end of the scope.
struct PathHolder
{
    GpPath* p = nullptr;
    ~PathHolder()
    {
        if (p)
            GdipDeletePath(p);
    }
};

GpPen* PenOf(CDC* pDC, BYTE alpha)
{
    HGDIOBJ h = ::GetCurrentObject(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, OBJ_PEN);
    return h ? CFOPGDIPlusPenCache::GetInstance()->GetPen(CPen::FromHandle((HPEN)h), alpha) : nullptr;
}

// The brush of a fill type below 92 at the alpha; gradients over rc.
GpBrush* BrushOf(UINT type, DWORD crFill, DWORD crPattern, BYTE alpha, const CRect& rc)
{
    if (type >= 42 && type <= 61)
        return CFOPGDIPlusBrushCache::CreateGradientBrush(int(type), crFill, crPattern, rc.left, rc.top, rc.right,
                                                          rc.bottom, alpha, alpha);
    return CFOPGDIPlusBrushCache::GetInstance()->GetBrush(int(type), crFill, crPattern, alpha, alpha);
}

// Fills the path by the fill type (none from 92 on, or without bFill) and
// outlines it with the DC's pen.
void PaintPath(CDC* pDC, GpPath* path, BOOL bFill, UINT type, DWORD crFill, DWORD crPattern, BYTE alpha,
               const CRect& rcGradient)
{
    if (!pDC || !path)
        return;
    GpGraphics* g = nullptr;
    if (GdipCreateFromHDC(pDC->m_hDC, &g) != Ok)
        return;
    CFOPGDIPlusProxy::PrepareGraphics(g);
    if (bFill && type > 0 && type < 92)
    {
        if (GpBrush* brush = BrushOf(type, crFill, crPattern, alpha, rcGradient))
        {
            if (type == 56 || type == 57)
            {
                GpSolidFill* under = nullptr;
                if (GdipCreateSolidFill(FOPToARGB(type == 56 ? crFill : crPattern, alpha), &under) == Ok)
                {
                    GdipFillPath(g, under, path);
                    GdipDeleteBrush(under);
                }
            }
            GdipFillPath(g, brush, path);
            GdipDeleteBrush(brush);
        }
    }
    if (GpPen* pen = PenOf(pDC, alpha))
    {
        GdipDrawPath(g, pen, path);
        GdipDeletePen(pen);
    }
    GdipFlush(g, FlushIntentionFlush);
    GdipDeleteGraphics(g);
}

// Adds a bezier from c through the next points; lines to whatever is left
// when the array ends before the three points a bezier needs.
void AddBezierOrLines(GpPath* path, GpPoint& c, const POINT* pts, int i, int count)
{
    if (i + 2 < count)
    {
        GdipAddPathBezierI(path, c.X, c.Y, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x,
                           pts[i + 2].y);
        c = GpPoint(pts[i + 2].x, pts[i + 2].y);
        return;
    }
    for (; i < count; ++i)
    {
        GdipAddPathLineI(path, c.X, c.Y, pts[i].x, pts[i].y);
        c = GpPoint(pts[i].x, pts[i].y);
    }
}

// The total path of a PolyDraw array; each figure its own closed figure.
// bCloseLast decides whether a figure still open at the end is closed.
GpPath* PolyDrawPath(const POINT* pts, const BYTE* types, int count, bool bCloseLast)
{
    GpPath* total = nullptr;
    if (GdipCreatePath(FillModeAlternate, &total) != Ok)
        return nullptr;
    PathHolder figure;
    if (GdipCreatePath(FillModeAlternate, &figure.p) != Ok)
    {
        GdipDeletePath(total);
        return nullptr;
    }
    if (!pts || !types || count <= 0)
        return total;

    GpPoint c(pts[0].x, pts[0].y), s;
    bool bStart = false;
    for (int i = 0; i < count; ++i)
    {
        const BYTE t = types[i];
        if (t == PT_MOVETO)
        {
            if (bStart && i >= 1)
                GdipClosePathFigure(figure.p);
            bStart = true;
            s = c = GpPoint(pts[i].x, pts[i].y);
            continue;
        }
        const BYTE kind = BYTE(t & ~PT_CLOSEFIGURE);
        if (kind == PT_LINETO)
        {
            GdipAddPathLineI(figure.p, c.X, c.Y, pts[i].x, pts[i].y);
            c = GpPoint(pts[i].x, pts[i].y);
        }
        else if (kind == PT_BEZIERTO)
        {
            AddBezierOrLines(figure.p, c, pts, i, count);
            i = i + 2 < count ? i + 2 : count - 1;
        }
        else
            continue;
        if (t & PT_CLOSEFIGURE)
        {
            if (bStart)
            {
                GdipClosePathFigure(figure.p);
                GdipAddPathPath(total, figure.p, FALSE);
                GdipResetPath(figure.p);
                c = s;
            }
            bStart = false;
        }
    }
    if (bStart && count >= 2 && bCloseLast)
    {
        GdipAddPathLineI(figure.p, c.X, c.Y, s.X, s.Y);
        GdipClosePathFigure(figure.p);
    }
    GdipAddPathPath(total, figure.p, FALSE);
    return total;
}

// Cardinal spline (tension 0.5) through the points, or straight lines for
// two points or fewer.
GpPath* SplinePath(const POINT* points, int nCount, bool bClosed)
{
    if (!points || nCount <= 0)
        return nullptr;
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        return nullptr;
    PointBuffer<GpPointF> f(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        f.get()[i] = GpPointF(REAL(points[i].x), REAL(points[i].y));
    GpStatus st;
    if (nCount <= 2)
    {
        st = GdipAddPathLine2(path, f.get(), nCount);
        if (st == Ok && bClosed)
            GdipClosePathFigure(path);
    }
    else
        st = bClosed ? GdipAddPathClosedCurve2(path, f.get(), nCount, 0.5f)
                     : GdipAddPathCurve2(path, f.get(), nCount, 0.5f);
    if (st != Ok)
    {
        GdipDeletePath(path);
        return nullptr;
    }
    return path;
}

// Angle of p about the centre in degrees, y up, in [0, 360).
double DegreesAbout(const FOPFloat& centre, const FOPFloat& p)
{
    const double dy = centre.y - p.y, dx = p.x - centre.x;
    double a = dy == 0.0 ? (dx >= 0.0 ? 0.0 : -3.14159265358979323846) : std::atan2(dy, dx);
    a *= 57.29577951308232;
    while (a < 0.0)
        a += 360.0;
    while (a >= 360.0)
        a -= 360.0;
    return a;
}

} // namespace

// ---- Curve polygon conversion

void CFOPGDIPlusProxy::BuildPolyDrawPoints(DWORD nFigures, const DWORD* counts, const fopPointExt* const* figures,
                                           const BYTE* const* flags, POINT* points, BYTE* types)
{
    if (!counts || !figures || !points || !types)
        return;
    int k = 0;
    for (DWORD f = 0; f < nFigures; ++f)
    {
        const int n = int(counts[f]);
        const fopPointExt* src = figures[f];
        const BYTE* fl = flags ? flags[f] : nullptr;
        if (n <= 0 || !src)
            continue;
        for (int i = 0; i < n; ++i)
            points[k + i] = POINT{src[i].x, src[i].y};
        types[k] = PT_MOVETO;
        int j = 1;
        while (j < n)
        {
            if (fl && j + 2 < n && fl[j] == 2 && fl[j + 1] == 2 && (fl[j + 2] == 0 || fl[j + 2] == 1 || fl[j + 2] == 3))
            {
                types[k + j] = types[k + j + 1] = types[k + j + 2] = PT_BEZIERTO;
                j += 3;
            }
            else
                types[k + j++] = PT_LINETO;
        }
        types[k + n - 1] |= PT_CLOSEFIGURE;
        k += n;
    }
}

// ---- PolyDraw arrays

BOOL CFOPGDIPlusProxy::ExtPolyDraw(CDC* pDC, const CRect& rcBounds, DWORD count, POINT* points, BYTE* types,
                                   DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
        return CFOPVisualProxy::ExtPolyDraw(pDC, rcBounds, count, points, types, crFill, crPattern, nBrushType,
                                            pBrush);
    if (!pDC || !points || !types || count == 0)
        return FALSE;
    BOOL bResult = TRUE;
    if (nBrushType >= 92)
        bResult = CFOPVisualProxy::ExtPolyDraw(pDC, rcBounds, count, points, types, crFill, crPattern, nBrushType,
                                               pBrush);
    PathHolder path;
    path.p = PolyDrawPath(points, types, int(count), true);
    PaintPath(pDC, path.p, TRUE, nBrushType, crFill, crPattern, m_nAlpha,
              CFODrawHelper::GetBoundRect(points, int(count)));
    return bResult;
}

BOOL CFOPGDIPlusProxy::ExtPolyDrawLine(CDC* pDC, POINT* points, BYTE* types, int count, const int& bCloseLast)
{
    if (!pDC || !points || !types || count <= 0)
        return FALSE;
    PathHolder path;
    path.p = PolyDrawPath(points, types, count, bCloseLast != 0);
    PaintPath(pDC, path.p, FALSE, 0, 0, 0, m_nAlpha, CRect());
    return path.p != nullptr;
}

// ---- Flagged curve polygons

BOOL CFOPGDIPlusProxy::FillNewPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD count,
                                            const fopPointExt* points, const BYTE* flags, DWORD crFill,
                                            DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
        return CFOPVisualProxy::FillNewPolygonBezier(pDC, rcBounds, count, points, flags, crFill, crPattern,
                                                     nBrushType, pBrush);
    return DrawPolyPolygonBezier(pDC, rcBounds, 1, &count, &points, &flags, crFill, crPattern, nBrushType,
                                 pBrush);
}

BOOL CFOPGDIPlusProxy::DrawPolyPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD nFigures, const DWORD* counts,
                                             const fopPointExt* const* figures, const BYTE* const* flags,
                                             DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
        return CFOPVisualProxy::DrawPolyPolygonBezier(pDC, rcBounds, nFigures, counts, figures, flags, crFill,
                                                      crPattern, nBrushType, pBrush);
    if (!pDC || !counts || !figures || nFigures == 0)
        return FALSE;
    size_t total = 0;
    for (DWORD f = 0; f < nFigures; ++f)
        if (figures[f])
            total += counts[f];
    if (total == 0)
        return FALSE;
    PointBuffer<POINT> pts(total);
    PointBuffer<BYTE> types(total);
    BuildPolyDrawPoints(nFigures, counts, figures, flags, pts.get(), types.get());

    BOOL bResult = TRUE;
    if (nBrushType >= 92)
        bResult = CFOPVisualProxy::DrawPolyPolygonBezier(pDC, rcBounds, nFigures, counts, figures, flags, crFill,
                                                         crPattern, nBrushType, pBrush);
    PathHolder path;
    path.p = PolyDrawPath(pts.get(), types.get(), int(total), true);
    PaintPath(pDC, path.p, TRUE, nBrushType, crFill, crPattern, m_nAlpha,
              CFODrawHelper::GetBoundRect(pts.get(), int(total)));
    return bResult;
}

BOOL CFOPGDIPlusProxy::FillNewPolyPolygon(CDC* pDC, const CRect& rcBounds, WORD nFigures,
                                          const FOPSimpleCompositePolygon& comp, DWORD crFill, DWORD crPattern,
                                          UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
        return CFOPVisualProxy::FillNewPolyPolygon(pDC, rcBounds, nFigures, comp, crFill, crPattern, nBrushType,
                                                   pBrush);
    const int n = nFigures < comp.Count() ? int(nFigures) : comp.Count();
    std::vector<DWORD> counts;
    std::vector<const fopPointExt*> figures;
    std::vector<const BYTE*> flags;
    bool bAnyFlags = false;
    for (int i = 0; i < n; ++i)
    {
        const FOPSimplePolygon& poly = comp[i];
        if (poly.GetPointCount() <= 0)
            continue;
        counts.push_back(DWORD(poly.GetPointCount()));
        figures.push_back(reinterpret_cast<const fopPointExt*>(&poly[0]));
        flags.push_back(poly.GetConstFlagAry());
        bAnyFlags = bAnyFlags || poly.GetConstFlagAry();
    }
    if (counts.empty())
        return FALSE;
    if (counts.size() == 1 && !bAnyFlags)
    {
        FillPoly(pDC, reinterpret_cast<POINT*>(const_cast<fopPointExt*>(figures[0])), int(counts[0]), crFill,
                 crPattern, nBrushType, pBrush);
        return TRUE;
    }
    if (counts.size() == 1)
        return FillNewPolygonBezier(pDC, rcBounds, counts[0], figures[0], flags[0], crFill, crPattern, nBrushType,
                                    pBrush);
    // Plain polygons among them are straight figures of the same path.
    DrawPolyPolygonBezier(pDC, rcBounds, DWORD(counts.size()), counts.data(), figures.data(), flags.data(), crFill,
                          crPattern, nBrushType, pBrush);
    return TRUE;
}

BOOL CFOPGDIPlusProxy::DrawNewPolyLineBezier(CDC* pDC, DWORD count, const fopPointExt* points, const BYTE* flags)
{
    if (!IsGDIPlusOn())
        return CFOPVisualProxy::DrawNewPolyLineBezier(pDC, count, points, flags);
    if (!pDC || !points || count < 2)
        return TRUE;
    GpPen* pen = PenOf(pDC, m_nAlpha);
    if (!pen)
        return TRUE;
    GpGraphics* g = nullptr;
    if (GdipCreateFromHDC(pDC->m_hDC, &g) == Ok)
    {
        PrepareGraphics(g);
        const int n = int(count);
        fopPointExt c = points[0];
        for (int i = 1; i < n; ++i)
        {
            if (!flags || flags[i] != 2)
            {
                GdipDrawLineI(g, pen, c.x, c.y, points[i].x, points[i].y);
                c = points[i];
            }
            else if (n - i > 2)
            {
                GdipDrawBezierI(g, pen, c.x, c.y, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y,
                                points[i + 2].x, points[i + 2].y);
                c = points[i + 2];
                i += 2;
            }
        }
        GdipFlush(g, FlushIntentionFlush);
        GdipDeleteGraphics(g);
    }
    GdipDeletePen(pen);
    return TRUE;
}

// ---- GDI+ path point arrays

void CFOPGDIPlusProxy::S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::S_DrawCurve(pDC, points, types, nCount, bClose);
        return;
    }
    if (!pDC || !points || !types || nCount <= 0)
        return;
    PathHolder path;
    if (GdipCreatePath2I(reinterpret_cast<const GpPoint*>(points), types, nCount, FillModeAlternate, &path.p) == Ok)
        PaintPath(pDC, path.p, FALSE, 0, 0, 0, m_nAlpha, CRect());
}

void CFOPGDIPlusProxy::S_DrawCloseCurve(CDC* pDC, POINT* points, BYTE* types, int count, const CRect& rcBounds,
                                        DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    if (!IsGDIPlusOn())
    {
        CFOPVisualProxy::S_DrawCloseCurve(pDC, points, types, count, rcBounds, crFill, crPattern, nBrushType,
                                          pBrush);
        return;
    }
    if (!pDC || !points || !types || count <= 0)
        return;
    if (nBrushType >= 92)
        CFOPVisualProxy::S_DrawCloseCurve(pDC, points, types, count, rcBounds, crFill, crPattern, nBrushType,
                                          pBrush);
    PathHolder path;
    if (GdipCreatePath2I(reinterpret_cast<const GpPoint*>(points), types, count, FillModeAlternate, &path.p) == Ok)
        PaintPath(pDC, path.p, TRUE, nBrushType, crFill, crPattern, m_nAlpha,
                  CFODrawHelper::GetBoundRect(points, count));
}

// ---- Cardinal splines

void CFOPGDIPlusProxy::DoDrawExtTrackCurve(CDC* pDC, POINT* points, int nCount)
{
    if (!pDC)
        return;
    PathHolder path;
    path.p = SplinePath(points, nCount, false);
    PaintPath(pDC, path.p, FALSE, 0, 0, 0, m_nAlpha, CRect());
}

void CFOPGDIPlusProxy::DoDrawExtCloseCurve(CDC* pDC, POINT* points, int nCount, const CRect& rcBounds,
                                           COLORREF crFill, COLORREF crPattern, UINT nFillType, CBrush*)
{
    if (!pDC)
        return;
    PathHolder path;
    path.p = SplinePath(points, nCount, true);
    PaintPath(pDC, path.p, TRUE, nFillType, crFill, crPattern, m_nAlpha, rcBounds);
}

void CFOPGDIPlusProxy::GenSplinePoints(POINT* points, int nCount, POINT*& pResult, int& nResultCount)
{
    pResult = nullptr;
    nResultCount = 0;
    PathHolder path;
    path.p = SplinePath(points, nCount, true);
    INT n = 0;
    if (!path.p || GdipGetPointCount(path.p, &n) != Ok || n <= 0)
        return;
    std::vector<GpPointF> f(static_cast<size_t>(n));
    std::vector<BYTE> types(static_cast<size_t>(n));
    if (GdipGetPathPoints(path.p, f.data(), n) != Ok || GdipGetPathTypes(path.p, types.data(), n) != Ok)
        return;
    std::vector<POINT> pts(static_cast<size_t>(n));
    for (INT i = 0; i < n; ++i)
        pts[i] = POINT{LONG(f[i].X), LONG(f[i].Y)};
    FOPSimplePolygon poly(16, 16);
    poly.ParsePath(pts.data(), types.data(), n, TRUE);
    const FOPPolygon flat = FOPCreatePolygon(poly);
    const int m = flat.GetSize();
    if (m <= 0)
        return;
    pResult = new POINT[m];
    for (int i = 0; i < m; ++i)
        pResult[i] = POINT{flat.GetPoint(i).x, flat.GetPoint(i).y};
    nResultCount = m;
}

// ---- Complex geometries

GpPath* CFOPGDIPlusProxy::BuildComplexGeometryPath(const FOPComplexGeometry& geometry)
{
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        return nullptr;
    GdipSetPathFillMode(path, FillModeAlternate);
    GdipStartPathFigure(path);
    FOPFloat c = geometry.GetStartPoint();
    const CObArray& segments = geometry.GetSegments();
    for (INT_PTR i = 0; i < segments.GetSize(); ++i)
    {
        const CObject* seg = segments.GetAt(i);
        if (!seg)
            continue;
        if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment)))
        {
            const FOPLineSegment* l = static_cast<const FOPLineSegment*>(seg);
            GdipAddPathLine(path, REAL(c.x), REAL(c.y), REAL(l->m_ptEnd.x), REAL(l->m_ptEnd.y));
            c = l->m_ptEnd;
        }
        else if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment)))
        {
            const FOPBezierSegment* b = static_cast<const FOPBezierSegment*>(seg);
            GdipAddPathBezier(path, REAL(c.x), REAL(c.y), REAL(b->m_ptControl1.x), REAL(b->m_ptControl1.y),
                              REAL(b->m_ptControl2.x), REAL(b->m_ptControl2.y), REAL(b->m_ptEnd.x),
                              REAL(b->m_ptEnd.y));
            c = b->m_ptEnd;
        }
        else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment)))
        {
            const FOPArcSegment* a = static_cast<const FOPArcSegment*>(seg);
            int large = a->m_nLarge;
            double rx = 0.0, ry = 0.0;
            const FOPFloat centre = a->GetArcCenter(c, large, rx, ry);
            if (rx == 0.0 || ry == 0.0)
                break;
            const double a1 = DegreesAbout(centre, c);
            const double a2 = DegreesAbout(centre, a->m_ptEnd);
            double sweep = a2 - a1;
            if (a->m_nSweep == 0 && sweep < 0.0)
                sweep += 360.0;
            else if (a->m_nSweep != 0 && sweep > 0.0)
                sweep -= 360.0;
            const double r = a->m_dRotation;
            if (r == 0.0)
                GdipAddPathArc(path, REAL(centre.x - rx), REAL(centre.y - ry), REAL(2 * rx), REAL(2 * ry),
                               REAL(360.0 - a1), REAL(-sweep));
            else
            {
                PathHolder arc;
                GpMatrix* m = nullptr;
                if (GdipCreatePath(FillModeAlternate, &arc.p) == Ok && GdipCreateMatrix(&m) == Ok)
                {
                    GdipAddPathArc(arc.p, REAL(-rx), REAL(-ry), REAL(2 * rx), REAL(2 * ry), REAL(360.0 - (a1 + r)),
                                   REAL(-sweep));
                    GdipRotateMatrix(m, REAL(r), MatrixOrderPrepend);
                    GdipTranslateMatrix(m, REAL(centre.x), REAL(centre.y), MatrixOrderAppend);
                    GdipTransformPath(arc.p, m);
                    GdipAddPathPath(path, arc.p, TRUE);
                }
                if (m)
                    GdipDeleteMatrix(m);
            }
            c = a->m_ptEnd;
        }
    }
    if (geometry.IsClosed())
        GdipClosePathFigure(path);
    return path;
}
