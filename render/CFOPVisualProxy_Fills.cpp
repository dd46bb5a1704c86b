// Shape fills by fill type: solid and pattern brushes straight through the
// primitive, gradients, fill bitmaps and custom presets inside a clip path
// of the figure followed by an outline.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/FOPBrush.h"
#include "render/fopPointExt.h"

namespace {
bool IsPattern(UINT type) { return type >= 3 && type <= 41; }

// The figure of one fill operation: drawn as it stands (fill or outline)
// or laid into the current path.
class Figure
{
public:
    virtual ~Figure() {}
    virtual void Draw(CDC* pDC) const = 0;
    // Into an open path; closed figures close themselves.
    virtual void Lay(CDC* pDC) const { Draw(pDC); }
};

template <class DrawFn, class LayFn> class FigureOf : public Figure
{
public:
    FigureOf(DrawFn d, LayFn l) : m_draw(d), m_lay(l) {}
    void Draw(CDC* pDC) const override { m_draw(pDC); }
    void Lay(CDC* pDC) const override { m_lay(pDC); }

private:
    DrawFn m_draw;
    LayFn m_lay;
};

template <class DrawFn, class LayFn> FigureOf<DrawFn, LayFn> MakeFigure(DrawFn d, LayFn l)
{
    return FigureOf<DrawFn, LayFn>(d, l);
}

void LayPath(CDC* pDC, const Figure& f)
{
    pDC->BeginPath();
    f.Lay(pDC);
    pDC->EndPath();
}

// The primitive with the hollow stock brush: the outline alone.
void Outline(CDC* pDC, const Figure& f)
{
    HGDIOBJ old = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    f.Draw(pDC);
    ::SelectObject(pDC->m_hDC, old);
}

// Basic fill of types below 42 (and of types forced solid): the type's
// brush when none is given; with a brush given, solid F for type 1, solid
// G for type 2 and the selected brush otherwise. byPath strokes and fills
// the figure's path instead of drawing the primitive.
BOOL BasicFill(CDC* pDC, const Figure& f, COLORREF F, COLORREF G, UINT type, CBrush* pBrush, bool byPath,
               bool givenBrushAlways = false)
{
    auto paint = [&]() -> BOOL {
        if (!byPath) {
            f.Draw(pDC);
            return TRUE;
        }
        LayPath(pDC, f);
        return pDC->StrokeAndFillPath();
    };
    if (!pBrush) {
        FOPBrush brush(pDC, int(type), F);
        return paint();
    }
    if (!givenBrushAlways && (type == 1 || type == 2)) {
        FOPBrush brush(pDC, type == 1 ? F : G);
        return paint();
    }
    return paint();
}

// Pattern fills on a printer: the pattern rasterised into a bitmap of the
// figure's rectangle and copied inside the figure's clip path.
void PrintedPattern(CFOPVisualProxy* proxy, CDC* pDC, const Figure& f, const CRect& rect, COLORREF F, COLORREF G,
                    UINT type, CBrush* pBrush)
{
    const int saved = pDC->SaveDC();
    LayPath(pDC, f);
    pDC->SelectClipPath(RGN_AND);
    const int w = rect.Width(), h = rect.Height();
    if (w > 0 && h > 0) {
        HDC mem = ::CreateCompatibleDC(pDC->m_hDC);
        HBITMAP bmp = ::CreateCompatibleBitmap(pDC->m_hDC, w, h);
        HGDIOBJ oldBmp = ::SelectObject(mem, bmp);
        ::SetTextColor(mem, G);
        ::SetBkColor(mem, F);
        ::SetBkMode(mem, OPAQUE);
        // Without a brush of the caller's the type's own pattern paints it.
        CBrush own;
        HBRUSH brush = pBrush ? HBRUSH(pBrush->m_hObject) : nullptr;
        if (!brush && own.CreatePatternBrush(gfxData.GetPatternBitmap(int(type) - 3)))
            brush = HBRUSH(own.m_hObject);
        const RECT all = {0, 0, w, h};
        if (brush)
            ::FillRect(mem, &all, brush);
        ::BitBlt(pDC->m_hDC, rect.left, rect.top, w, h, mem, 0, 0, SRCCOPY);
        ::SelectObject(mem, oldBmp);
        ::DeleteObject(bmp);
        ::DeleteDC(mem);
    }
    pDC->RestoreDC(saved);
    if (!proxy->IsNullPenUsed(pDC))
        Outline(pDC, f);
}

// Types 42 and up: the gradient, fill bitmap or custom preset inside the
// figure, then the outline. With F equal to G the bitmap and custom types
// paint nothing inside.
void ClippedFill(CFOPVisualProxy* proxy, CDC* pDC, const Figure& f, const CRect& rect, COLORREF F, COLORREF G,
                 UINT type, bool askPen = true)
{
    const int saved = pDC->SaveDC();
    LayPath(pDC, f);
    pDC->SelectClipPath(RGN_AND);
    if (type < 62)
        proxy->FillGradientWithType(pDC, rect, F, G, int(type - 42));
    else if (F != G && type < 92)
        proxy->FillBitmapWithType(pDC, rect, TRUE, type - 62, nullptr);
    else if (F != G)
        proxy->FillCustomWithType(pDC, rect, 1, type - 92, F, G, 1, nullptr, &proxy->m_gradient);
    pDC->RestoreDC(saved);
    if (!askPen || !proxy->IsNullPenUsed(pDC))
        Outline(pDC, f);
}

// The fill of the polygon-like members: basic fill through the primitive,
// pattern types on a printer through a bitmap, the rest clipped.
void FillByType(CFOPVisualProxy* proxy, CDC* pDC, const Figure& f, const CRect& rect, COLORREF F, COLORREF G,
                UINT type, CBrush* pBrush, bool byPath = false, bool givenBrushAlways = false)
{
    if (type < 42) {
        if (IsPattern(type) && pDC->IsPrinting())
            PrintedPattern(proxy, pDC, f, rect, F, G, type, pBrush);
        else
            BasicFill(pDC, f, F, G, type, pBrush, byPath, givenBrushAlways);
        return;
    }
    ClippedFill(proxy, pDC, f, rect, F, G, type);
}

CRect Bounds(const POINT* points, int count) { return CFODrawHelper::GetBoundRect(points, count); }

// Simple drawing turns every figure but a rectangle into a solid polygon.
UINT SimpleDrawType(UINT type, const POINT* points, int count)
{
    return gfxData.m_bSimpleDraw && !CFODrawHelper::IsRect(points, count) ? 1 : type;
}

void LayBezier(CDC* pDC, const POINT* points, int count, bool closeWithLine)
{
    if (count < 1)
        return;
    pDC->MoveTo(points[0]);
    const int runs = (count - 1) / 3 * 3;
    if (runs > 0)
        ::PolyBezierTo(pDC->m_hDC, points + 1, DWORD(runs));
    if (closeWithLine && (points[count - 1].x != points[0].x || points[count - 1].y != points[0].y))
        pDC->LineTo(points[0]);
}

void Shift(POINT* points, int count, const CPoint& by)
{
    for (int i = 0; i < count; ++i) {
        points[i].x += by.x;
        points[i].y += by.y;
    }
}

// Simple drawing: the flattened bezier chain through the renderer's FillPoly.
void FillFlattenedBezier(CFOPVisualProxy* proxy, CDC* pDC, POINT* points, int count, COLORREF crFill,
                         COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    const FOPSimplePolygon curve(points, count, TRUE, TRUE);
    FOPPolygon flat = FOPCreatePolygon(curve);
    if (flat.GetSize() > 0)
        proxy->FillPoly(pDC, reinterpret_cast<POINT*>(flat.DoGetPointAry()), flat.GetSize(), crFill, crPattern, nType,
                        pBrush);
}
}

BOOL CFOPVisualProxy::IsNullPenUsed(CDC* pDC)
{
    if (IsGDIPlus())
        return TRUE;
    HGDIOBJ pen = ::GetCurrentObject(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, OBJ_PEN);
    if (!pen)
        return FALSE;
    if (::GetObjectType(pen) == OBJ_EXTPEN) {
        // Room for a few user dash entries after the fixed part.
        BYTE buf[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
        if (!::GetObject(pen, sizeof buf, buf))
            return FALSE;
        const EXTLOGPEN* ep = reinterpret_cast<const EXTLOGPEN*>(buf);
        return (ep->elpPenStyle & PS_STYLE_MASK) == PS_NULL || ep->elpWidth == 0;
    }
    LOGPEN lp = {};
    if (!::GetObject(pen, sizeof lp, &lp))
        return FALSE;
    return lp.lopnStyle == PS_NULL || lp.lopnWidth.x == 0;
}

void CFOPVisualProxy::FillRect(CDC* pDC, FOPRect rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                               CBrush* pBrush)
{
    const CRect r(rect);
    auto draw = [&](CDC* dc) { dc->Rectangle(&r); };
    const auto f = MakeFigure(draw, draw);
    if (nType < 42)
        BasicFill(pDC, f, crFill, crPattern, nType, pBrush, false);
    else
        ClippedFill(this, pDC, f, r, crFill, crPattern, nType);
}

void CFOPVisualProxy::FillRoundRect(CDC* pDC, const FOPRect& rect, const FOPPoint& corner, COLORREF crFill,
                                    COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    const CRect r(rect);
    auto draw = [&](CDC* dc) { dc->RoundRect(&r, corner); };
    const auto f = MakeFigure(draw, draw);
    if (nType < 42)
        BasicFill(pDC, f, crFill, crPattern, nType, pBrush, false);
    else
        ClippedFill(this, pDC, f, r, crFill, crPattern, nType);
}

void CFOPVisualProxy::FillEllipse(CDC* pDC, const FOPRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                                  CBrush* pBrush)
{
    const CRect r(rect);
    auto draw = [&](CDC* dc) { dc->Ellipse(&r); };
    const auto f = MakeFigure(draw, draw);
    if (nType < 42)
        BasicFill(pDC, f, crFill, crPattern, nType, pBrush, false);
    else
        ClippedFill(this, pDC, f, r, crFill, crPattern, nType);
}

BOOL CFOPVisualProxy::FillCircle(CDC* pDC, const CRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                                 CBrush* pBrush)
{
    if (crFill == crPattern)
        nType = 1;
    CRect r(rect);
    if (r.Width() <= 4 && r.Height() <= 4)
        r.SetRect(r.left, r.top, r.left + 4, r.top + 4);
    auto draw = [&](CDC* dc) { dc->Ellipse(&r); };
    const auto f = MakeFigure(draw, draw);
    if (nType < 42) {
        if (IsPattern(nType) && pDC->IsPrinting()) {
            PrintedPattern(this, pDC, f, r, crFill, crPattern, nType, pBrush);
            return FALSE;
        }
        // Pattern types paint with the brush that is selected, given or not.
        if (IsPattern(nType)) {
            LayPath(pDC, f);
            return pDC->StrokeAndFillPath() ? TRUE : FALSE;
        }
        return BasicFill(pDC, f, crFill, crPattern, nType, pBrush, true) ? TRUE : FALSE;
    }
    ClippedFill(this, pDC, f, r, crFill, crPattern, nType, false);
    return FALSE;
}

void CFOPVisualProxy::FillPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                               CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    if (crFill == crPattern)
        nType = 1;
    nType = SimpleDrawType(nType, points, count);
    auto draw = [&](CDC* dc) { dc->Polygon(points, count); };
    auto lay = [&](CDC* dc) {
        dc->Polyline(points, count);
        dc->CloseFigure();
    };
    FillByType(this, pDC, MakeFigure(draw, lay), Bounds(points, count), crFill, crPattern, nType, pBrush);
}

BOOL CFOPVisualProxy::FillPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds,
                                      COLORREF crFill, COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    if (!points || !counts || polyCount < 1)
        return FALSE;
    if (crFill == crPattern)
        nType = 1;
    // Only a single rectangle keeps its type in simple drawing.
    if (gfxData.m_bSimpleDraw && !(polyCount == 1 && CFODrawHelper::IsRect(points, counts[0])))
        nType = 1;
    BOOL result = TRUE;
    auto draw = [&](CDC* dc) { result = dc->PolyPolygon(points, counts, polyCount); };
    auto lay = [&](CDC* dc) {
        const POINT* p = points;
        for (int i = 0; i < polyCount; ++i) {
            dc->Polyline(p, counts[i]);
            dc->CloseFigure();
            p += counts[i];
        }
    };
    const auto f = MakeFigure(draw, lay);
    FillByType(this, pDC, f, bounds, crFill, crPattern, nType, pBrush);
    return IsPattern(nType) && !pDC->IsPrinting() ? result : TRUE;
}

void CFOPVisualProxy::FillCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                      UINT nType, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    if (crFill == crPattern)
        nType = 1;
    if (gfxData.m_bSimpleDraw) {
        FillFlattenedBezier(this, pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    auto draw = [&](CDC* dc) { LayBezier(dc, points, count, true); };
    FillByType(this, pDC, MakeFigure(draw, draw), Bounds(points, count), crFill, crPattern, nType, pBrush, true);
}

void CFOPVisualProxy::FillBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                 UINT nType, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    if (crFill == crPattern)
        nType = 1;
    if (gfxData.m_bSimpleDraw) {
        FillFlattenedBezier(this, pDC, points, count, crFill, crPattern, nType, pBrush);
        return;
    }
    auto draw = [&](CDC* dc) { LayBezier(dc, points, count, false); };
    auto lay = [&](CDC* dc) {
        LayBezier(dc, points, count, false);
        dc->CloseFigure();
    };
    const auto f = MakeFigure(draw, lay);
    if (nType < 42 && !(IsPattern(nType) && pDC->IsPrinting())) {
        // The open bezier's path: the fill closes it, the stroke does not.
        auto open = MakeFigure(draw, draw);
        BasicFill(pDC, open, crFill, crPattern, nType, pBrush, true, true);
        return;
    }
    FillByType(this, pDC, f, Bounds(points, count), crFill, crPattern, nType, pBrush, true, true);
}

void CFOPVisualProxy::FillCanShape(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                   UINT nType, CBrush* pBrush)
{
    if (!points || count < 20)
        return;
    if (crFill == crPattern)
        nType = 1;
    nType = SimpleDrawType(nType, points, count);
    auto draw = [&](CDC* dc) {
        dc->MoveTo(points[19]);
        dc->LineTo(points[12]);
        dc->LineTo(points[6]);
        dc->LineTo(points[13]);
        dc->LineTo(points[19]);
        dc->MoveTo(points[13]);
        ::PolyBezierTo(dc->m_hDC, points + 14, 6);
    };
    FillByType(this, pDC, MakeFigure(draw, draw), Bounds(points, 20), crFill, crPattern, nType, pBrush, true);
}

void CFOPVisualProxy::FillSimplePolygon(CDC* pDC, const FOPRect& bounds, const FOPSimplePolygon& poly,
                                        COLORREF crFill, COLORREF crPattern, UINT nType, CBrush* pBrush)
{
    FillNewPolygonBezier(pDC, CRect(bounds), DWORD(poly.GetPointCount()),
                         reinterpret_cast<const fopPointExt*>(poly.GetConstPointAry()), poly.GetConstFlagAry(),
                         crFill, crPattern, nType, pBrush);
}

void CFOPVisualProxy::FillPolyGradient(CDC* pDC, POINT* points, int count, COLORREF, COLORREF,
                                       const FOPGradient& gradient)
{
    if (!points || count < 1)
        return;
    auto draw = [&](CDC* dc) { dc->Polygon(points, count); };
    auto lay = [&](CDC* dc) {
        dc->Polyline(points, count);
        dc->CloseFigure();
    };
    const auto f = MakeFigure(draw, lay);
    const int saved = pDC->SaveDC();
    LayPath(pDC, f);
    pDC->SelectClipPath(RGN_AND);
    CRect r = Bounds(points, count);
    int inner = 0;
    const BOOL printing = pDC->IsPrinting();
    if (!printing) {
        ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<POINT*>(&r), 2);
        inner = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
    }
    CFODrawHelper::FOP_DrawComplexGradient(pDC, FOPRect(r), gradient);
    if (!printing)
        pDC->RestoreDC(inner);
    pDC->RestoreDC(saved);
    if (!IsNullPenUsed(pDC))
        Outline(pDC, f);
}

namespace {
// The floating-point points rounded into a block of the same count.
class RoundedPoints
{
public:
    RoundedPoints(const FOPFloat* points, int count) : m_points(count > 0 ? new POINT[count] : nullptr)
    {
        for (int i = 0; i < count; ++i)
            m_points[i] = POINT{CFODrawHelper::RoundValue(points[i].x), CFODrawHelper::RoundValue(points[i].y)};
    }
    ~RoundedPoints() { delete[] m_points; }
    POINT* get() { return m_points; }

private:
    RoundedPoints(const RoundedPoints&) = delete;
    RoundedPoints& operator=(const RoundedPoints&) = delete;
    POINT* m_points;
};
}

void CFOPVisualProxy::XFillPoly(CDC* pDC, FOPFloat* points, int count, COLORREF crFill, COLORREF crPattern,
                                UINT nType, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    RoundedPoints p(points, count);
    FillPoly(pDC, p.get(), count, crFill, crPattern, nType, pBrush);
}

void CFOPVisualProxy::XFillPolyGradient(CDC* pDC, FOPFloat* points, int count, COLORREF crFill, COLORREF crPattern,
                                        const FOPGradient& gradient)
{
    if (!points || count < 1)
        return;
    RoundedPoints p(points, count);
    FillPolyGradient(pDC, p.get(), count, crFill, crPattern, gradient);
}

void CFOPVisualProxy::XGDIPolygon(CDC* pDC, FOPFloat* points, int count, const COLORREF& colour)
{
    if (!points || count < 1)
        return;
    RoundedPoints p(points, count);
    S_FillPolygon(pDC, p.get(), count, colour, 0);
}

BOOL CFOPVisualProxy::DrawMeterEllipseBorder(CDC* pDC, const FOPRect& rect, const int& width, COLORREF crFill,
                                             COLORREF crPattern, int bDraw)
{
    if (!bDraw)
        return TRUE;
    FillEllipse(pDC, rect, crFill, crPattern, 44, nullptr);
    const FOPRect inner(rect.left + width, rect.top + width, rect.right - width, rect.bottom - width);
    FillEllipse(pDC, inner, crFill, crPattern, 45, nullptr);
    return TRUE;
}

void CFOPVisualProxy::FillShadowCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                            UINT nType, CPoint offset, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    Shift(points, count, offset);
    FillCloseBezier(pDC, points, count, crFill, crPattern, crFill == crPattern ? 1 : nType, pBrush);
    Shift(points, count, CPoint(-offset.x, -offset.y));
}

void CFOPVisualProxy::FillShadowPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                     UINT nType, CPoint offset, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    Shift(points, count, offset);
    FillPoly(pDC, points, count, crFill, crPattern, nType, pBrush);
    Shift(points, count, CPoint(-offset.x, -offset.y));
}

BOOL CFOPVisualProxy::FillShadowPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds,
                                            COLORREF crFill, COLORREF crPattern, UINT nType, CPoint offset,
                                            CBrush* pBrush)
{
    if (!points || !counts || polyCount < 1)
        return FALSE;
    int total = 0;
    for (int i = 0; i < polyCount; ++i)
        total += counts[i];
    Shift(points, total, offset);
    CRect moved(bounds);
    moved.OffsetRect(offset);
    const BOOL result = FillPolyPolygon(pDC, points, counts, polyCount, moved, crFill, crPattern, nType, pBrush);
    Shift(points, total, CPoint(-offset.x, -offset.y));
    return result;
}

void CFOPVisualProxy::FillShadowBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern,
                                       UINT nType, CPoint offset, CBrush* pBrush)
{
    if (!points || count < 1)
        return;
    Shift(points, count, offset);
    FillBezier(pDC, points, count, crFill, crPattern, nType, pBrush);
    Shift(points, count, CPoint(-offset.x, -offset.y));
}

void CFOPVisualProxy::FillBitmapWithType(CDC* pDC, CRect rect, int bTile, UINT nBitmap, CRgn* clip)
{
    const BOOL printing = pDC->IsPrinting();
    int saved = 0;
    if (!printing) {
        ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<POINT*>(&rect), 2);
        saved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
    }
    if (clip)
        pDC->SelectClipRgn(clip, RGN_AND);
    gfxData.InitBitmap();
    FillWithBitmap(pDC, rect, bTile, nBitmap);
    if (clip)
        pDC->SelectClipRgn(nullptr);
    if (!printing)
        pDC->RestoreDC(saved);
}

BOOL CFOPVisualProxy::FillWithBitmap(CDC* pDC, CRect rect, int bTile, UINT nBitmap)
{
    // Numbers past the table would read past it.
    if (nBitmap >= UINT(FO_GLOBAL::kFillBitmapCount))
        return FALSE;
    CBitmap& bitmap = gfxData.m_bmpFill[nBitmap];
    BITMAP info = {};
    if (!bitmap.m_hObject || !::GetObject(bitmap.m_hObject, sizeof info, &info) || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return FALSE;
    const int w = info.bmWidth, h = info.bmHeight;
    const BOOL printing = pDC->IsPrinting();
    HDC mem = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ old = ::SelectObject(mem, bitmap.m_hObject);
    auto copy = [&](int x, int y, int cx, int cy) {
        if (printing) {
            pDC->SetStretchBltMode(HALFTONE);
            CFODrawHelper::FOBitmapPrint(pDC, HBITMAP(bitmap.m_hObject), 24, x, y, cx, cy);
        } else if (cx == w && cy == h)
            ::BitBlt(pDC->m_hDC, x, y, w, h, mem, 0, 0, SRCCOPY);
        else
            ::StretchBlt(pDC->m_hDC, x, y, cx, cy, mem, 0, 0, w, h, SRCCOPY);
    };
    if (bTile) {
        for (int y = rect.top; y - rect.top < rect.Height(); y += h)
            for (int x = rect.left; x - rect.left < rect.Width(); x += w)
                copy(x, y, w, h);
    } else
        copy(rect.left, rect.top, rect.Width(), rect.Height());
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    return TRUE;
}
