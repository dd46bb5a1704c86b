// GDI+ pens, brushes and fonts from GDI state. Every GDI+ status is looked
// at: an object GDI+ refused is freed and NULL goes back, so a caller never
// holds an object that silently draws nothing.
#include "render/CFOPGDIPlusCache.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"

#include <gdiplus.h>

#include <cstring>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

CFOPGDIPlusPenCache* CFOPGDIPlusPenCache::s_pInstance = nullptr;
CFOPGDIPlusBrushCache* CFOPGDIPlusBrushCache::s_pInstance = nullptr;
CFOPGDIPlusFontCache* CFOPGDIPlusFontCache::s_pInstance = nullptr;

namespace {

// Dash arrays, in pen widths, of pens narrower than 5 units by width class.
struct DashArrays
{
    float dash[2], dot[2], dashDot[4], dashDotDot[6];
};
const DashArrays kThin = {{16, 4}, {8, 8}, {16, 4, 8, 4}, {16, 4, 8, 4, 8, 4}};
const DashArrays kTwoOrFour = {{10, 4}, {5, 5}, {10, 4, 5, 4}, {10, 4, 5, 4, 5, 4}};
const DashArrays kThree = {{8, 4}, {4, 4}, {8, 4, 4, 4}, {8, 4, 4, 4, 4, 4}};

bool SameEntries(const float* a, const float* b, int n)
{
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

GpBrush* LineBrush(const GpRect& r, ARGB c1, ARGB c2, LinearGradientMode mode, bool blend)
{
    GpLineGradient* brush = nullptr;
    if (GdipCreateLineBrushFromRectI(&r, c1, c2, mode, WrapModeTile, &brush) != Ok)
        return nullptr;
    if (blend)
    {
        const REAL factors[3] = {0.0f, 1.0f, 0.0f};
        const REAL positions[3] = {0.0f, 0.5f, 1.0f};
        if (GdipSetLineBlend(brush, factors, positions, 3) != Ok)
        {
            GdipDeleteBrush(brush);
            return nullptr;
        }
    }
    return brush;
}

GpBrush* RectPathBrush(const GpRect& r, ARGB surround, ARGB centre, const GpPoint* pCentre)
{
    const GpPoint corners[4] = {
        {r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
    GpPathGradient* brush = nullptr;
    if (GdipCreatePathGradientI(corners, 4, WrapModeClamp, &brush) != Ok)
        return nullptr;
    INT n = 0;
    GpStatus st = GdipGetPathGradientPointCount(brush, &n);
    if (st == Ok && n >= 4)
    {
        const ARGB colours[4] = {surround, surround, surround, surround};
        INT count = 4;
        st = GdipSetPathGradientSurroundColorsWithCount(brush, colours, &count);
    }
    if (st == Ok)
        st = GdipSetPathGradientCenterColor(brush, centre);
    if (st == Ok && pCentre)
        st = GdipSetPathGradientCenterPointI(brush, pCentre);
    if (st != Ok)
    {
        GdipDeleteBrush(brush);
        return nullptr;
    }
    return brush;
}

GpBrush* EllipsePathBrush(const GpRect& r, ARGB surround, ARGB centre)
{
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        return nullptr;
    GpPathGradient* brush = nullptr;
    GpStatus st = GdipAddPathEllipseI(path, r.X, r.Y, r.Width, r.Height);
    if (st == Ok)
        st = GdipCreatePathGradientFromPath(path, &brush);
    GdipDeletePath(path);
    if (st != Ok)
        return nullptr;
    INT count = 1;
    st = GdipSetPathGradientGammaCorrection(brush, TRUE);
    if (st == Ok)
        st = GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &count);
    if (st == Ok)
        st = GdipSetPathGradientCenterColor(brush, centre);
    if (st != Ok)
    {
        GdipDeleteBrush(brush);
        return nullptr;
    }
    return brush;
}

} // namespace

// ---- Pens

CFOPGDIPlusPenCache::CFOPGDIPlusPenCache()
{
    if (!s_pInstance)
        s_pInstance = this;
}

CFOPGDIPlusPenCache::~CFOPGDIPlusPenCache()
{
    DeleteAll();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

CFOPGDIPlusPenCache* CFOPGDIPlusPenCache::GetInstance()
{
    if (!s_pInstance)
        new CFOPGDIPlusPenCache;
    return s_pInstance;
}

void CFOPGDIPlusPenCache::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void CFOPGDIPlusPenCache::DeleteAll()
{
    while (!IsEmpty())
    {
        GDIPlusPenKey* key = RemoveHead();
        if (key->m_pPen)
            GdipDeletePen(key->m_pPen);
        delete key;
    }
}

GpPen* CFOPGDIPlusPenCache::GetPen(CPen* pPen, const BYTE& nAlpha)
{
    HGDIOBJ h = pPen ? pPen->GetSafeHandle() : nullptr;
    if (!h)
        return nullptr;

    GDIPlusPenKey key;
    LOGPEN lp;
    if (::GetObjectType(h) == OBJ_PEN && ::GetObject(h, sizeof lp, &lp) == int(sizeof lp))
    {
        const int style = int(lp.lopnStyle & PS_STYLE_MASK);
        if (style >= PS_NULL)
            return nullptr;
        key.m_crColor = FOPToARGB(lp.lopnColor, nAlpha);
        key.m_fWidth = lp.lopnWidth.x ? float(lp.lopnWidth.x) : 1.0f;
        key.m_nStyle = style;
        return CreatePen(key);
    }

    // An extended pen: its dash comes from the user style entries.
    const int size = ::GetObject(h, 0, nullptr);
    if (size < int(sizeof(EXTLOGPEN) - sizeof(DWORD)))
        return nullptr;
    std::vector<BYTE> buffer(size_t(size) + sizeof(DWORD));
    EXTLOGPEN* elp = reinterpret_cast<EXTLOGPEN*>(buffer.data());
    if (::GetObject(h, size, elp) != size)
        return nullptr;
    const int style = int(elp->elpPenStyle & PS_STYLE_MASK);
    // A null ext pen, or one whose brush paints nothing, draws no outline.
    if (style == PS_NULL || elp->elpBrushStyle == BS_NULL)
        return nullptr;
    key.m_crColor = FOPToARGB(elp->elpColor, nAlpha);
    key.m_fWidth = elp->elpWidth ? float(elp->elpWidth) : 1.0f;
    const int nEntries = int(elp->elpNumEntries);
    if (nEntries > 0)
    {
        float entries[6] = {};
        const int n = nEntries < 6 ? nEntries : 6;
        for (int i = 0; i < n; ++i)
        {
            const DWORD e = elp->elpStyleEntry[i];
            entries[i] = e == 1 ? 1.0f : float(e) / key.m_fWidth;
        }
        // Longer patterns than the library's match none of them.
        key.m_nStyle = nEntries <= 6 ? ClassifyDashPattern(entries, n) : 0;
    }
    else if (style >= PS_DASH && style <= PS_DASHDOTDOT)
        key.m_nStyle = style;
    return CreatePen(key);
}

int CFOPGDIPlusPenCache::ClassifyDashPattern(const float* entries, int count)
{
    static const float dot1[] = {1, 3}, dot2[] = {1, 4.5f};
    static const float dash1[] = {2, 4}, dash2[] = {3, 6};
    static const float dd1[] = {2, 4, 1, 4}, dd2[] = {3, 6, 1, 6};
    static const float ddd1[] = {2, 3, 1, 3, 1, 3}, ddd2[] = {3, 4.5f, 1, 4.5f, 1, 4.5f};
    if (!entries)
        return 0;
    switch (count)
    {
    case 2:
        if (SameEntries(entries, dot1, 2) || SameEntries(entries, dot2, 2))
            return 2;
        if (SameEntries(entries, dash1, 2) || SameEntries(entries, dash2, 2))
            return 1;
        break;
    case 4:
        if (SameEntries(entries, dd1, 4) || SameEntries(entries, dd2, 4))
            return 3;
        break;
    case 6:
        if (SameEntries(entries, ddd1, 6) || SameEntries(entries, ddd2, 6))
            return 4;
        break;
    }
    return 0;
}

GpPen* CFOPGDIPlusPenCache::CreatePen(const GDIPlusPenKey& key)
{
    GpPen* pen = nullptr;
    if (GdipCreatePen1(key.m_crColor, key.m_fWidth, UnitWorld, &pen) != Ok)
        return nullptr;
    GpStatus st = GdipSetPenLineJoin(pen, LineJoinMiter);
    const int w = int(key.m_fWidth);
    if (st == Ok && w >= 5)
        st = GdipSetPenDashStyle(pen, DashStyle(key.m_nStyle));
    else if (st == Ok && key.m_nStyle >= 1 && key.m_nStyle <= 4)
    {
        const DashArrays& t = w < 2 ? kThin : w == 3 ? kThree : kTwoOrFour;
        switch (key.m_nStyle)
        {
        case 1: st = GdipSetPenDashArray(pen, t.dash, 2); break;
        case 2: st = GdipSetPenDashArray(pen, t.dot, 2); break;
        case 3: st = GdipSetPenDashArray(pen, t.dashDot, 4); break;
        default: st = GdipSetPenDashArray(pen, t.dashDotDot, 6); break;
        }
    }
    if (st != Ok)
    {
        GdipDeletePen(pen);
        return nullptr;
    }
    return pen;
}

// ---- Brushes

CFOPGDIPlusBrushCache::CFOPGDIPlusBrushCache()
{
    if (!s_pInstance)
        s_pInstance = this;
}

CFOPGDIPlusBrushCache::~CFOPGDIPlusBrushCache()
{
    DeleteAll();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

CFOPGDIPlusBrushCache* CFOPGDIPlusBrushCache::GetInstance()
{
    if (!s_pInstance)
        new CFOPGDIPlusBrushCache;
    return s_pInstance;
}

void CFOPGDIPlusBrushCache::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void CFOPGDIPlusBrushCache::DeleteAll()
{
    while (!IsEmpty())
    {
        GDIPlusBrushKey* key = RemoveHead();
        if (key->m_pBrush)
            GdipDeleteBrush(key->m_pBrush);
        delete key;
    }
}

GpBrush* CFOPGDIPlusBrushCache::GetBrush(int nType, COLORREF crFill, COLORREF crPattern, const BYTE& nFillAlpha,
                                         const BYTE& nPatternAlpha)
{
    if (nType <= 0 || (nType >= 42 && nType <= 61) || nType >= 92)
        return nullptr;
    GDIPlusBrushKey key;
    key.m_nType = nType;
    key.m_crFill = FOPToARGB(crFill, nFillAlpha);
    key.m_crPattern = FOPToARGB(crPattern, nPatternAlpha);
    return CreateBrush(key);
}

GpBrush* CFOPGDIPlusBrushCache::CreateBrush(const GDIPlusBrushKey& key)
{
    const int t = key.m_nType;
    if (t == 1 || t == 2)
    {
        GpSolidFill* brush = nullptr;
        return GdipCreateSolidFill(t == 1 ? key.m_crFill : key.m_crPattern, &brush) == Ok ? brush : nullptr;
    }
    if (t >= 3 && t <= 41)
    {
        GpHatch* brush = nullptr;
        return GdipCreateHatchBrush(GpHatchStyle(t - 3), key.m_crPattern, key.m_crFill, &brush) == Ok ? brush
                                                                                                       : nullptr;
    }
    if (t >= 62 && t <= 91)
    {
        gfxData.InitBitmap();
        HBITMAP hbm = (HBITMAP)gfxData.m_bmpFill[t - 62].GetSafeHandle();
        GpBitmap* bitmap = nullptr;
        if (!hbm || GdipCreateBitmapFromHBITMAP(hbm, nullptr, &bitmap) != Ok)
            return nullptr;
        GpTexture* brush = nullptr;
        const GpStatus st = GdipCreateTexture(bitmap, WrapModeTile, &brush);
        GdipDisposeImage(bitmap);
        return st == Ok ? brush : nullptr;
    }
    return nullptr;
}

GpBrush* CFOPGDIPlusBrushCache::CreateGradientBrush(int nType, COLORREF crFirst, COLORREF crSecond, int left,
                                                    int top, int right, int bottom, const BYTE& nFirstAlpha,
                                                    const BYTE& nSecondAlpha)
{
    if (nType < 42 || nType > 61 || right <= left || bottom <= top)
        return nullptr;
    const ARGB F = FOPToARGB(crFirst, nSecondAlpha);
    const ARGB S = FOPToARGB(crSecond, nFirstAlpha);
    const GpRect r(left, top, right - left, bottom - top);
    const GpPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const GpPoint middle(left + r.Width / 2, top + r.Height / 2);
    switch (nType)
    {
    case 42: return LineBrush(r, S, F, LinearGradientModeVertical, false);
    case 43: return LineBrush(r, F, S, LinearGradientModeVertical, false);
    case 44: return LineBrush(r, F, S, LinearGradientModeHorizontal, false);
    case 45: return LineBrush(r, S, F, LinearGradientModeHorizontal, false);
    case 46: return LineBrush(r, S, F, LinearGradientModeVertical, true);
    case 47: return LineBrush(r, F, S, LinearGradientModeVertical, true);
    case 48: return LineBrush(r, F, S, LinearGradientModeHorizontal, true);
    case 49: return LineBrush(r, S, F, LinearGradientModeHorizontal, true);
    case 50:
    case 51:
    case 52:
    case 53: return RectPathBrush(r, S, F, &corners[nType - 50]);
    case 54: return RectPathBrush(r, S, F, &middle);
    case 55: return RectPathBrush(r, F, S, &middle);
    case 56: return EllipsePathBrush(r, F, S);
    case 57: return EllipsePathBrush(r, S, F);
    case 58: return LineBrush(r, F, S, LinearGradientModeForwardDiagonal, false);
    case 59: return LineBrush(r, S, F, LinearGradientModeBackwardDiagonal, false);
    case 60: return LineBrush(r, S, F, LinearGradientModeForwardDiagonal, false);
    default: return LineBrush(r, F, S, LinearGradientModeBackwardDiagonal, false);
    }
}

// ---- Fonts

CFOPGDIPlusFontCache::CFOPGDIPlusFontCache()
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
    if (!s_pInstance)
        new CFOPGDIPlusFontCache;
    return s_pInstance;
}

void CFOPGDIPlusFontCache::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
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
    LOGFONTA lf;
    if (!h || ::GetObjectA(h, sizeof lf, &lf) != int(sizeof lf))
        return nullptr;
    GDIPlusFontKey key;
    key.m_logFont = lf;
    key.m_fSize = float(lf.lfHeight);
    key.m_strFace = lf.lfFaceName;
    key.m_nStyle = (lf.lfWeight >= FW_BOLD ? 1 : 0) | (lf.lfItalic == 1 ? 2 : 0) | (lf.lfUnderline == 1 ? 4 : 0);
    if (GpFont* found = FindFont(key, pDC))
        return found;
    return CreateFont(key, pDC);
}

GpFont* CFOPGDIPlusFontCache::FindFont(const GDIPlusFontKey& key, CDC*)
{
    for (POSITION pos = GetHeadPosition(); pos;)
    {
        const GDIPlusFontKey* entry = GetNext(pos);
        if (entry->m_fSize == key.m_fSize && entry->m_nStyle == key.m_nStyle &&
            std::strcmp(entry->m_strFace, key.m_strFace) == 0)
            return entry->m_pFont;
    }
    return nullptr;
}

GpFont* CFOPGDIPlusFontCache::CreateFont(const GDIPlusFontKey& key, CDC* pDC)
{
    // The font is made from the description it is cached under, so that a
    // later hit gives the font that was asked for.
    HDC hdc = pDC ? pDC->m_hDC : nullptr;
    HDC hScreen = hdc ? nullptr : ::GetDC(nullptr);
    GpFont* font = nullptr;
    const GpStatus st = GdipCreateFontFromLogfontA(hdc ? hdc : hScreen, &key.m_logFont, &font);
    if (hScreen)
        ::ReleaseDC(nullptr, hScreen);
    if (st != Ok || !font)
        return nullptr;

    GDIPlusFontKey* entry = new GDIPlusFontKey(key);
    entry->m_pFont = font;
    AddTail(entry);
    while (GetCount() > kMaxFonts)
    {
        GDIPlusFontKey* old = RemoveHead();
        GdipDeleteFont(old->m_pFont);
        delete old;
    }
    return font;
}
