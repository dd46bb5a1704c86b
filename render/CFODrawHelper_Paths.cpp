#include "render/CFODrawHelper.h"

#include <cstdlib>
#include <new>

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFOBitmap.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/fopPointExt.h"

static_assert(sizeof(fopPointExt) == sizeof(POINT), "fopPointExt goes to the platform as POINT");

namespace {
// Strokes with plain lines and cubics; a move-to closes the figure before it.
void StrokeWalk(CDC* dc, const POINT* pts, const BYTE* types, int count, bool closeLast)
{
    if (!dc || !pts || !types || count < 1)
        return;
    bool open = false;
    POINT start = {0, 0};
    int walked = 0;
    for (int i = 0; i < count; i++) {
        walked++;
        switch (types[i]) {
        case PT_MOVETO:
            if (open && i > 0)
                dc->LineTo(start);
            dc->MoveTo(pts[i]);
            start = pts[i];
            open = true;
            break;
        case PT_LINETO:
        case PT_LINETO | PT_CLOSEFIGURE:
            dc->LineTo(pts[i]);
            if ((types[i] & PT_CLOSEFIGURE) && open) {
                dc->LineTo(start);
                open = false;
            }
            break;
        case PT_BEZIERTO:
        case PT_BEZIERTO | PT_CLOSEFIGURE: {
            if (i + 2 >= count) {
                i = count;
                break;
            }
            // The platform marks the close on the cubic's end point.
            const bool close = ((types[i] | types[i + 2]) & PT_CLOSEFIGURE) != 0;
            dc->PolyBezierTo(pts + i, 3);
            i += 2;
            walked += 2;
            if (close && open) {
                dc->LineTo(start);
                open = false;
            }
            break;
        }
        default:
            break;
        }
    }
    if (open && walked >= 2 && closeLast)
        dc->LineTo(start);
}
}

LONG CFODrawHelper::GetPathPoints(CDC* dc, POINT** points, BYTE** types)
{
    if (!dc || !points || !types)
        return -1;
    const int n = ::GetPath(dc->m_hDC, nullptr, nullptr, 0);
    if (n == -1) {
        *points = nullptr;
        *types = nullptr;
        return -1;
    }
    if (n == 0)
        return 0;
    POINT* p = static_cast<POINT*>(std::malloc(sizeof(POINT) * size_t(n)));
    BYTE* t = static_cast<BYTE*>(std::malloc(size_t(n)));
    if (!p || !t) {
        std::free(p);
        std::free(t);
        *points = nullptr;
        *types = nullptr;
        return -1;
    }
    const int got = ::GetPath(dc->m_hDC, p, t, n);
    *points = p;
    *types = t;
    return got;
}

void CFODrawHelper::PolyDrawPath(CDC* dc)
{
    if (!dc)
        return;
    const int n = ::GetPath(dc->m_hDC, nullptr, nullptr, 0);
    if (n <= 0)
        return;
    POINT* p = new (std::nothrow) POINT[n];
    BYTE* t = new (std::nothrow) BYTE[n];
    if (p && t) {
        const int got = ::GetPath(dc->m_hDC, p, t, n);
        if (got != -1)
            PolyDraw(dc, p, t, got);
    }
    delete[] p;
    delete[] t;
}

void CFODrawHelper::PolyDraw(CDC* dc, POINT* points, BYTE* types, int count)
{
    if (!dc || !points || !types || count < 1)
        return;
    if (gfxData.m_bPolygonDrawing) {
        unsigned char* flags = new unsigned char[count]();
        ConvertToBasicFlags(types, flags, count);
        const FOPSimplePolygon curve(points, flags, count, TRUE);
        delete[] flags;
        const FOPPolygon flat = FOPCreatePolygon(curve, nullptr, 0);
        if (flat.GetSize() > 0)
            dc->Polygon(flat.GetConstPointAry(), flat.GetSize());
        return;
    }
    StrokeWalk(dc, points, types, count, true);
}

void CFODrawHelper::PolyDraw2(CDC* dc, POINT* points, BYTE* types, int count, const int& closeLast)
{
    StrokeWalk(dc, points, types, count, closeLast != 0);
}

void CFODrawHelper::DrawPolyPolygonNew(CDC* dc, DWORD polygonCount, const DWORD* pointCounts,
                                       const fopPointExt** polygons)
{
    if (!dc || !pointCounts || !polygons || polygonCount == 0)
        return;
    enum { kLocalPolygons = 8, kLocalPoints = 64 };
    size_t total = 0;
    for (DWORD i = 0; i < polygonCount; i++)
        if (pointCounts[i] && polygons[i])
            total += pointCounts[i] + 1;
    if (total == 0)
        return;
    POINT localPoints[kLocalPoints];
    INT localCounts[kLocalPolygons];
    const bool local = polygonCount <= kLocalPolygons && total <= kLocalPoints;
    POINT* pts = local ? localPoints : new POINT[total];
    INT* counts = local ? localCounts : new INT[polygonCount];
    int used = 0;
    size_t k = 0;
    for (DWORD i = 0; i < polygonCount; i++) {
        // A polygon without points has no first point to repeat.
        const DWORD n = pointCounts[i];
        if (!n || !polygons[i])
            continue;
        const POINT* src = reinterpret_cast<const POINT*>(polygons[i]);
        for (DWORD j = 0; j < n; j++)
            pts[k++] = src[j];
        pts[k++] = src[0];
        counts[used++] = INT(n + 1);
    }
    dc->PolyPolygon(pts, counts, used);
    if (!local) {
        delete[] pts;
        delete[] counts;
    }
}

void CFODrawHelper::FODrawPolyPolygonNew(CDC* dc, const FOPPolyPolygon& polygons)
{
    if (!dc)
        return;
    const int count = polygons.Count();
    if (count == 1) {
        const FOPPolygon p(polygons[0]);
        if (p.GetSize() >= 2)
            VxDraw()->GDIPolygon(dc, const_cast<FOPPoint*>(p.GetConstPointAry()), p.GetSize());
        return;
    }
    const FOPPolyPolygon copy(polygons);
    enum { kLocal = 33 };
    const fopPointExt* localPtrs[kLocal];
    DWORD localSizes[kLocal];
    const bool local = count < kLocal;
    const fopPointExt** ptrs = local ? localPtrs : new const fopPointExt*[count];
    DWORD* sizes = local ? localSizes : new DWORD[count];
    DWORD used = 0;
    for (int i = 0; i < count; i++) {
        const FOPPolygon& p = copy[i];
        if (p.GetSize() == 0)
            continue;
        ptrs[used] = reinterpret_cast<const fopPointExt*>(p.GetConstPointAry());
        sizes[used++] = DWORD(p.GetSize());
    }
    if (used == 1) {
        if (sizes[0] >= 2)
            VxDraw()->GDIPolygon(dc, reinterpret_cast<POINT*>(const_cast<fopPointExt*>(ptrs[0])), int(sizes[0]));
    } else if (used > 1)
        DrawPolyPolygonNew(dc, used, sizes, ptrs);
    if (!local) {
        delete[] ptrs;
        delete[] sizes;
    }
}

void CFODrawHelper::DoCalcBmpFillSizes(FOPSize& offset, FOPSize& size, const FOPRect& rect, CFOBitmap* bitmap,
                                       const FOPSize& absoluteSize, const FOPSize& percentSize,
                                       const FOPSize& offsetPercent, int absolute, int tile, int stretch,
                                       FO_RECT_POINT reference)
{
    const long W = rect.GetWidth(), H = rect.GetHeight();
    const double bw = bitmap ? bitmap->GetWidth() : 0, bh = bitmap ? bitmap->GetHeight() : 0;
    const FOPSize& given = absolute ? absoluteSize : percentSize;
    // Aspect-kept sides need a bitmap with both sides.
    auto byAspect = [](double num, double den) { return den != 0 ? RoundValue(num / den) : 0; };
    if (given.cx != 0 && given.cy != 0) {
        size = absolute ? absoluteSize
                        : FOPSize(RoundValue(W * percentSize.cx * 0.01), RoundValue(H * percentSize.cy * 0.01));
    } else if (given.cx == 0 && given.cy != 0) {
        const long h = absolute ? absoluteSize.cy : RoundValue(H * percentSize.cy * 0.01);
        size = FOPSize(byAspect(h * bw, bh), h);
    } else if (given.cx != 0) {
        const long w = absolute ? absoluteSize.cx : RoundValue(W * percentSize.cx * 0.01);
        size = FOPSize(w, byAspect(bh * w, bw));
    }

    const long w = size.cx, h = size.cy;
    if (tile) {
        long x = rect.left, y = rect.top;
        switch (reference) {
        case 1: x = rect.left + ((W - w) >> 1); break;
        case 2: x = rect.right - w; break;
        case 3: y = rect.top + ((H - h) >> 1); break;
        case 4: x = rect.left + ((W - w) >> 1); y = rect.top + ((H - h) >> 1); break;
        case 5: x = rect.right - w; y = rect.top + ((H - h) >> 1); break;
        case 6: y = rect.bottom - h; break;
        case 7: x = rect.left + ((W - w) >> 1); y = rect.bottom - h; break;
        case 8: x = rect.right - w; y = rect.bottom - h; break;
        default: break;
        }
        x += offsetPercent.cx * w / 100;
        y += h * offsetPercent.cy / 100;
        if (w && h) {
            if (long dx = x - rect.left) {
                long k = dx / w + 1;
                if ((k & 1) && offsetPercent.cy)
                    k++;
                x -= w * k;
            }
            if (long dy = y - rect.top) {
                long k = dy / h + 1;
                if ((k & 1) && offsetPercent.cx)
                    k++;
                y -= h * k;
            }
        }
        offset = FOPSize(x - rect.left, y - rect.top);
    } else if (stretch) {
        offset = FOPSize(0, 0);
        size = FOPSize(W, H);
    } else
        offset = FOPSize((W - w) >> 1, (H - h) >> 1);
}
