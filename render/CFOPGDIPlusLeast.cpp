// Least forms of the GDI+ factories and of the renderer's path operations,
// enough for the fills, outlines and texts to draw until the full ones land.
#include "render/CFOPGDIPlusLeast.h"
#include "render/CFOPGDIPlusProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

#include <gdiplus.h>

#include <cstring>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

CFOPGDIPlusPenCache* CFOPGDIPlusPenCache::s_pInstance = nullptr;
CFOPGDIPlusBrushCache* CFOPGDIPlusBrushCache::s_pInstance = nullptr;
CFOPGDIPlusFontCache* CFOPGDIPlusFontCache::s_pInstance = nullptr;

CFOPGDIPlusPenCache::CFOPGDIPlusPenCache() : CTypedPtrList<CPtrList, GDIPlusPenKey*>(10)
{
    if (!s_pInstance)
        s_pInstance = this;
}
CFOPGDIPlusPenCache::~CFOPGDIPlusPenCache()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}
CFOPGDIPlusPenCache* CFOPGDIPlusPenCache::GetInstance()
{
    return s_pInstance ? s_pInstance : new CFOPGDIPlusPenCache;
}
void CFOPGDIPlusPenCache::DestroyInstance()
{
    delete s_pInstance;
}
void CFOPGDIPlusPenCache::DeleteAll() {}
int CFOPGDIPlusPenCache::ClassifyDashPattern(const float*, int)
{
    return 0;
}
GpPen* CFOPGDIPlusPenCache::GetPen(CPen* pPen, const BYTE& nAlpha)
{
    HGDIOBJ h = pPen ? pPen->GetSafeHandle() : nullptr;
    if (!h)
        return nullptr;
    GDIPlusPenKey key;
    LOGPEN lp;
    if (::GetObject(h, sizeof lp, &lp) == int(sizeof lp))
    {
        if ((lp.lopnStyle & PS_STYLE_MASK) >= PS_NULL)
            return nullptr;
        key.m_crColor = FOPToARGB(lp.lopnColor, nAlpha);
        key.m_fWidth = lp.lopnWidth.x ? float(lp.lopnWidth.x) : 1.0f;
        return CreatePen(key);
    }
    EXTLOGPEN elp;
    if (::GetObject(h, sizeof elp, &elp) <= 0 || (elp.elpPenStyle & PS_STYLE_MASK) == PS_NULL)
        return nullptr;
    key.m_crColor = FOPToARGB(elp.elpColor, nAlpha);
    key.m_fWidth = elp.elpWidth ? float(elp.elpWidth) : 1.0f;
    return CreatePen(key);
}
GpPen* CFOPGDIPlusPenCache::CreatePen(const GDIPlusPenKey& key)
{
    GpPen* pen = nullptr;
    if (GdipCreatePen1(key.m_crColor, key.m_fWidth, UnitWorld, &pen) != Ok)
        return nullptr;
    GdipSetPenLineJoin(pen, LineJoinMiter);
    return pen;
}

CFOPGDIPlusBrushCache::CFOPGDIPlusBrushCache() : CTypedPtrList<CPtrList, GDIPlusBrushKey*>(10)
{
    if (!s_pInstance)
        s_pInstance = this;
}
CFOPGDIPlusBrushCache::~CFOPGDIPlusBrushCache()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}
CFOPGDIPlusBrushCache* CFOPGDIPlusBrushCache::GetInstance()
{
    return s_pInstance ? s_pInstance : new CFOPGDIPlusBrushCache;
}
void CFOPGDIPlusBrushCache::DestroyInstance()
{
    delete s_pInstance;
}
void CFOPGDIPlusBrushCache::DeleteAll() {}
GpBrush* CFOPGDIPlusBrushCache::GetBrush(int nType, COLORREF crFill, COLORREF crPattern, const BYTE& nFillAlpha,
                                         const BYTE& nPatternAlpha)
{
    GDIPlusBrushKey key;
    key.m_nType = nType;
    key.m_crFill = FOPToARGB(crFill, nFillAlpha);
    key.m_crPattern = FOPToARGB(crPattern, nPatternAlpha);
    return CreateBrush(key);
}
GpBrush* CFOPGDIPlusBrushCache::CreateBrush(const GDIPlusBrushKey& key)
{
    if (key.m_nType == 1 || key.m_nType == 2)
    {
        GpSolidFill* solid = nullptr;
        if (GdipCreateSolidFill(key.m_nType == 1 ? key.m_crFill : key.m_crPattern, &solid) != Ok)
            return nullptr;
        return solid;
    }
    if (key.m_nType >= 3 && key.m_nType <= 41)
    {
        GpHatch* hatch = nullptr;
        if (GdipCreateHatchBrush(GpHatchStyle(key.m_nType - 3), key.m_crPattern, key.m_crFill, &hatch) != Ok)
            return nullptr;
        return hatch;
    }
    return nullptr;
}
GpBrush* CFOPGDIPlusBrushCache::CreateGradientBrush(int nType, COLORREF crFirst, COLORREF crSecond, int left,
                                                    int top, int right, int bottom, const BYTE& nFirstAlpha,
                                                    const BYTE& nSecondAlpha)
{
    const ARGB f = FOPToARGB(crFirst, nSecondAlpha), s = FOPToARGB(crSecond, nFirstAlpha);
    const Rect rc(left, top, right - left, bottom - top);
    if (nType < 42 || nType > 61 || rc.Width <= 0 || rc.Height <= 0)
        return nullptr;
    if (nType == 56 || nType == 57)
    {
        GpPath* path = nullptr;
        if (GdipCreatePath(FillModeAlternate, &path) != Ok)
            return nullptr;
        GpPathGradient* brush = nullptr;
        GpStatus st = GdipAddPathEllipseI(path, rc.X, rc.Y, rc.Width, rc.Height);
        if (st == Ok)
            st = GdipCreatePathGradientFromPath(path, &brush);
        GdipDeletePath(path);
        if (st != Ok)
            return nullptr;
        ARGB surround = nType == 56 ? f : s;
        INT one = 1;
        GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &one);
        GdipSetPathGradientCenterColor(brush, nType == 56 ? s : f);
        return brush;
    }
    GpLineGradient* line = nullptr;
    if (GdipCreateLineBrushFromRectI(&rc, s, f, LinearGradientModeVertical, WrapModeTile, &line) != Ok)
        return nullptr;
    return line;
}

CFOPGDIPlusFontCache::CFOPGDIPlusFontCache() : CTypedPtrList<CPtrList, GDIPlusFontKey*>(10)
{
    if (!s_pInstance)
        s_pInstance = this;
}
CFOPGDIPlusFontCache::~CFOPGDIPlusFontCache()
{
    DeleteAll();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}
CFOPGDIPlusFontCache* CFOPGDIPlusFontCache::GetInstance()
{
    return s_pInstance ? s_pInstance : new CFOPGDIPlusFontCache;
}
void CFOPGDIPlusFontCache::DestroyInstance()
{
    delete s_pInstance;
}
void CFOPGDIPlusFontCache::DeleteAll()
{
    while (!IsEmpty())
    {
        GDIPlusFontKey* key = RemoveHead();
        if (key->m_pFont)
            GdipDeleteFont(key->m_pFont);
        delete key;
    }
}
GpFont* CFOPGDIPlusFontCache::GetFont(CFont* pFont, CDC* pDC)
{
    HGDIOBJ h = pFont ? pFont->GetSafeHandle() : nullptr;
    if (!h || !pDC)
        return nullptr;
    GDIPlusFontKey key;
    if (::GetObjectA(h, sizeof key.m_logFont, &key.m_logFont) != int(sizeof key.m_logFont))
        return nullptr;
    key.m_fSize = float(key.m_logFont.lfHeight);
    key.m_strFace = key.m_logFont.lfFaceName;
    if (GpFont* found = FindFont(key, pDC))
        return found;
    return CreateFont(key, pDC);
}
GpFont* CFOPGDIPlusFontCache::FindFont(const GDIPlusFontKey& key, CDC*)
{
    if (IsEmpty())
        return nullptr;
    GDIPlusFontKey* last = GetTail();
    return std::memcmp(&last->m_logFont, &key.m_logFont, sizeof key.m_logFont) == 0 ? last->m_pFont : nullptr;
}
GpFont* CFOPGDIPlusFontCache::CreateFont(const GDIPlusFontKey& key, CDC* pDC)
{
    GpFont* font = nullptr;
    if (GdipCreateFontFromLogfontA(pDC->m_hDC, &key.m_logFont, &font) != Ok)
        return nullptr;
    DeleteAll();
    GDIPlusFontKey* entry = new GDIPlusFontKey(key);
    entry->m_pFont = font;
    AddTail(entry);
    return font;
}

// Path operations: the base renderer's drawing.
BOOL CFOPGDIPlusProxy::ExtPolyDraw(CDC* pDC, const CRect& rcBounds, DWORD count, POINT* points, BYTE* types,
                                   DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    return CFOPVisualProxy::ExtPolyDraw(pDC, rcBounds, count, points, types, crFill, crPattern, nBrushType, pBrush);
}
BOOL CFOPGDIPlusProxy::ExtPolyDrawLine(CDC* pDC, POINT* points, BYTE* types, int count, const int& bCloseLast)
{
    return CFOPVisualProxy::ExtPolyDrawLine(pDC, points, types, count, bCloseLast);
}
BOOL CFOPGDIPlusProxy::DrawPolyPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD nFigures, const DWORD* counts,
                                             const fopPointExt* const* figures, const BYTE* const* flags,
                                             DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    return CFOPVisualProxy::DrawPolyPolygonBezier(pDC, rcBounds, nFigures, counts, figures, flags, crFill,
                                                  crPattern, nBrushType, pBrush);
}
BOOL CFOPGDIPlusProxy::FillNewPolyPolygon(CDC* pDC, const CRect& rcBounds, WORD nFigures,
                                          const FOPSimpleCompositePolygon& comp, DWORD crFill, DWORD crPattern,
                                          UINT nBrushType, CBrush* pBrush)
{
    return CFOPVisualProxy::FillNewPolyPolygon(pDC, rcBounds, nFigures, comp, crFill, crPattern, nBrushType,
                                               pBrush);
}
BOOL CFOPGDIPlusProxy::DrawNewPolyLineBezier(CDC* pDC, DWORD count, const fopPointExt* points, const BYTE* flags)
{
    return CFOPVisualProxy::DrawNewPolyLineBezier(pDC, count, points, flags);
}
BOOL CFOPGDIPlusProxy::FillNewPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD count, const fopPointExt* points,
                                            const BYTE* flags, DWORD crFill, DWORD crPattern, UINT nBrushType,
                                            CBrush* pBrush)
{
    return CFOPVisualProxy::FillNewPolygonBezier(pDC, rcBounds, count, points, flags, crFill, crPattern,
                                                 nBrushType, pBrush);
}
void CFOPGDIPlusProxy::S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose)
{
    CFOPVisualProxy::S_DrawCurve(pDC, points, types, nCount, bClose);
}
void CFOPGDIPlusProxy::S_DrawCloseCurve(CDC* pDC, POINT* points, BYTE* types, int count, const CRect& rcBounds,
                                        DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush)
{
    CFOPVisualProxy::S_DrawCloseCurve(pDC, points, types, count, rcBounds, crFill, crPattern, nBrushType, pBrush);
}
void CFOPGDIPlusProxy::DoDrawExtCloseCurve(CDC* pDC, POINT* points, int nCount, const CRect& rcBounds,
                                           COLORREF crFill, COLORREF crPattern, UINT nFillType, CBrush* pBrush)
{
    CFOPVisualProxy::DoDrawExtCloseCurve(pDC, points, nCount, rcBounds, crFill, crPattern, nFillType, pBrush);
}
void CFOPGDIPlusProxy::DoDrawExtTrackCurve(CDC* pDC, POINT* points, int nCount)
{
    CFOPVisualProxy::DoDrawExtTrackCurve(pDC, points, nCount);
}
void CFOPGDIPlusProxy::GenSplinePoints(POINT* points, int nCount, POINT*& pResult, int& nResultCount)
{
    CFOPVisualProxy::GenSplinePoints(points, nCount, pResult, nResultCount);
}
