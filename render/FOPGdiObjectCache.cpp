#include "render/FOPGdiObjectCache.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOPPropertyExtCache.h"

#include <climits>

IMPLEMENT_SERIAL(CFOPenObject, FOIUnknown, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOBrushObject, FOIUnknown, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOFontObject, FOIUnknown, VERSIONABLE_SCHEMA | 1)

CFOPenCache* CFOPenCache::m_psPenCache = nullptr;
CFOBrushCache* CFOBrushCache::m_psBrushCache = nullptr;
CFOFontCache* CFOFontCache::m_psFontCache = nullptr;

namespace {
// A miss that leaves this many entries evicts the oldest.
const int kMaxEntries = 300;
// RefreshData empties a cache from this size on.
const int kRefreshSize = 20;
}

// ---- Descriptions

double FOPenInfo::GetVal() const
{
    const DWORD key = DWORD(m_nPenWidth) + 100u * DWORD(m_nPenStyle) + 1000u * DWORD(m_crPen);
    return double(key);
}

double FOBrushInfo::GetVal() const
{
    const DWORD key = DWORD(m_nBrushType) + 100u * DWORD(m_crBrush);
    return double(key);
}

FOFontInfo::FOFontInfo()
    : m_strFaceName(gfxData.m_strDefaultFontFaceName), m_nHeight(gfxData.m_nDefaultFontSize),
      m_crFont(gfxData.m_crDefaultFontColor), m_nWeight(gfxData.m_nDefaultFontWeight)
{
    // Descriptions are made often and the default height seldom changes:
    // measure each height on the screen once.
    static int s_nHeight = INT_MIN;
    static int s_nPoints = 0;
    if (m_nHeight != s_nHeight) {
        HDC screen = ::GetDC(nullptr);
        CDC dc;
        dc.Attach(screen);
        s_nPoints = FOGetPointFromLog(m_nHeight, &dc, 0);
        dc.Detach();
        ::ReleaseDC(nullptr, screen);
        s_nHeight = m_nHeight;
    }
    m_nPointSize = s_nPoints;
}

void FOFontInfo::SetPointSize(const int& nPointSize)
{
    m_nPointSize = nPointSize;
    m_nHeight = GetLogPoint(nPointSize, nullptr, 1);
}

int FOFontInfo::GetLogPoint(const int& nPointSize, CDC* pDC, int nFlag)
{
    return CFODrawHelper::GetLogPoint(nPointSize, pDC, nFlag);
}

// ---- Objects

CFOPenObject::~CFOPenObject()
{
    delete m_pPen;
}

BOOL CFOPenObject::operator==(const CFOPenObject& o) const
{
    return m_info.m_nPenStyle == o.m_info.m_nPenStyle && m_info.m_crPen == o.m_info.m_crPen &&
           m_info.m_nPenWidth == o.m_info.m_nPenWidth;
}

CPen* CFOPenObject::GetPen()
{
    if (!m_pPen)
        m_pPen = CreatePen();
    return m_pPen;
}

CPen* CFOPenObject::CreatePen()
{
    const int style = m_info.m_nPenStyle;
    const int w = m_info.m_nPenWidth == -1 ? 1 : m_info.m_nPenWidth;
    const COLORREF c = m_info.m_crPen;
    CPen* pen = new CPen;
    // Round caps and joins (both 0) of a geometric user-styled pen.
    const DWORD kUserStyled = PS_GEOMETRIC | PS_USERSTYLE;
    LOGBRUSH lb = {BS_SOLID, c, 0};
    if (style == PS_NULL) {
        pen->CreatePen(PS_NULL, w, c);
    } else if (style == PS_SOLID) {
        if (w <= 1) {
            pen->CreatePen(PS_SOLID, w, c);
        } else {
            const DWORD solid[2] = {10, 0};
            pen->CreatePen(kUserStyled, w, &lb, 2, solid);
        }
    } else if (w <= 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) {
        pen->CreatePen(style, 0, c);
    } else {
        unsigned long entries[10] = {};
        int count = 0;
        CFODrawHelper::GenerateLineStyle(w, style, entries, count);
        if (count > 0)
            pen->CreatePen(kUserStyled, w, &lb, count, entries);
        else
            pen->CreatePen(PS_GEOMETRIC, w, &lb);
    }
    return pen;
}

CFOBrushObject::~CFOBrushObject()
{
    delete m_pBrush;
}

BOOL CFOBrushObject::operator==(const CFOBrushObject& o) const
{
    return m_info.m_crBrush == o.m_info.m_crBrush && m_info.m_nBrushType == o.m_info.m_nBrushType;
}

CBrush* CFOBrushObject::GetBrush()
{
    if (!m_pBrush)
        m_pBrush = CreateBrush();
    return m_pBrush;
}

CBrush* CFOBrushObject::CreateBrush()
{
    const int type = m_info.m_nBrushType;
    CBrush* brush = new CBrush;
    if (type == 0) {
        LOGBRUSH lb = {BS_HOLLOW, m_info.m_crBrush, 0};
        brush->CreateBrushIndirect(&lb);
    } else if (type == 1 || type == 2) {
        brush->CreateSolidBrush(m_info.m_crBrush);
    } else if (type >= 3 && type <= 41) {
        brush->CreatePatternBrush(GetPatternBitmap(type - 3));
    } else {
        // Deleting a stock object does nothing, so the wrapper may own it.
        brush->CreateStockObject(NULL_BRUSH);
    }
    return brush;
}

CBitmap* CFOBrushObject::GetPatternBitmap(int n)
{
    return gfxData.GetPatternBitmap(n);
}

CFOFontObject::~CFOFontObject()
{
    delete m_pFont;
}

int CFOFontObject::GetLogPoint(const int& nPointSize, CDC* pDC, int nFlag)
{
    return CFODrawHelper::GetLogPoint(nPointSize, pDC, nFlag);
}

BOOL CFOFontObject::operator==(const CFOFontObject& o) const
{
    const FOFontInfo& a = m_info;
    const FOFontInfo& b = o.m_info;
    return a.m_strFaceName == b.m_strFaceName && a.m_crFont == b.m_crFont && a.m_nHeight == b.m_nHeight &&
           a.m_nWeight == b.m_nWeight && a.m_bItalic == b.m_bItalic && a.m_bUnderline == b.m_bUnderline &&
           a.m_bStrikeout == b.m_bStrikeout && a.m_nPointSize == b.m_nPointSize;
}

CFont* CFOFontObject::GetFont(CDC* pDC)
{
    if (!m_pFont)
        m_pFont = CreateFont(pDC);
    return m_pFont;
}

CFont* CFOFontObject::CreateFont(CDC* pDC)
{
    LOGFONT lf = {};
    const int h = m_info.m_nHeight > 0 ? m_info.m_nHeight : GetLogPoint(m_info.m_nPointSize, pDC, 1);
    lf.lfHeight = -h;
    lf.lfWeight = m_info.m_nWeight;
    lf.lfItalic = BYTE(m_info.m_bItalic);
    lf.lfUnderline = BYTE(m_info.m_bUnderline);
    lf.lfStrikeOut = BYTE(m_info.m_bStrikeout);
    lf.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpynA(lf.lfFaceName, m_info.m_strFaceName, LF_FACESIZE);
    CFont* font = new CFont;
    font->CreateFontIndirect(&lf);
    return font;
}

// ---- Caches
// The three share their sweep and eviction; pens and brushes also keep the
// key map in step with the list.

namespace {

template <class List> void ReleaseAll(List& list)
{
    list.RemoveAll();
}

} // namespace

CFOPenCache::CFOPenCache() : CList(10), m_mapKeys(10)
{
    m_mapKeys.InitHashTable(17);
    if (!m_psPenCache)
        m_psPenCache = this;
}

CFOPenCache::~CFOPenCache()
{
    if (m_psPenCache == this)
        m_psPenCache = nullptr;
    m_mapKeys.RemoveAll();
    ReleaseAll(*this);
}

CFOPenCache* CFOPenCache::GetInstance()
{
    if (!m_psPenCache)
        new CFOPenCache;
    return m_psPenCache;
}

void CFOPenCache::DestroyInstance()
{
    delete m_psPenCache;
    m_psPenCache = nullptr;
}

void CFOPenCache::RemoveEntry(POSITION pos)
{
    // Hold the object while its entry goes: the list's reference may be the
    // last one.
    CFOSmartPtr<CFOPenObject> hold = GetAt(pos);
    m_mapKeys.RemoveKey(hold->GetVal());
    RemoveAt(pos);
}

CFOSmartPtr<CFOPenObject>& CFOPenCache::FindPen(CFOSmartPtr<CFOPenObject>& sp)
{
    if (sp.IsNull())
        return sp;
    const double key = sp->GetVal();
    CFOPenObject* cached = nullptr;
    if (m_mapKeys.Lookup(key, cached)) {
        sp = cached;
        return sp;
    }
    AddTail(sp);
    m_mapKeys[key] = sp.GetPointer();
    RemoveData();
    if (GetCount() >= kMaxEntries)
        RemoveEntry(GetHeadPosition());
    return sp;
}

void CFOPenCache::RemoveData()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION cur = pos;
        CFOSmartPtr<CFOPenObject> hold = GetNext(pos);
        if (hold->GetRefCount() <= 2)
            RemoveEntry(cur);
    }
}

void CFOPenCache::RefreshData()
{
    if (GetCount() < kRefreshSize)
        return;
    m_mapKeys.RemoveAll();
    RemoveAll();
}

CFOBrushCache::CFOBrushCache() : CList(10), m_mapKeys(10)
{
    m_mapKeys.InitHashTable(17);
    if (!m_psBrushCache)
        m_psBrushCache = this;
}

CFOBrushCache::~CFOBrushCache()
{
    if (m_psBrushCache == this)
        m_psBrushCache = nullptr;
    m_mapKeys.RemoveAll();
    ReleaseAll(*this);
}

CFOBrushCache* CFOBrushCache::GetInstance()
{
    if (!m_psBrushCache)
        new CFOBrushCache;
    return m_psBrushCache;
}

void CFOBrushCache::DestroyInstance()
{
    delete m_psBrushCache;
    m_psBrushCache = nullptr;
}

void CFOBrushCache::RemoveEntry(POSITION pos)
{
    CFOSmartPtr<CFOBrushObject> hold = GetAt(pos);
    m_mapKeys.RemoveKey(hold->GetVal());
    RemoveAt(pos);
}

CFOSmartPtr<CFOBrushObject>& CFOBrushCache::FindBrush(CFOSmartPtr<CFOBrushObject>& sp)
{
    if (sp.IsNull())
        return sp;
    const double key = sp->GetVal();
    CFOBrushObject* cached = nullptr;
    if (m_mapKeys.Lookup(key, cached)) {
        sp = cached;
        return sp;
    }
    AddTail(sp);
    m_mapKeys[key] = sp.GetPointer();
    RemoveData();
    if (GetCount() >= kMaxEntries)
        RemoveEntry(GetHeadPosition());
    return sp;
}

void CFOBrushCache::RemoveData()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION cur = pos;
        CFOSmartPtr<CFOBrushObject> hold = GetNext(pos);
        if (hold->GetRefCount() <= 2)
            RemoveEntry(cur);
    }
}

void CFOBrushCache::RefreshData()
{
    if (GetCount() < kRefreshSize)
        return;
    m_mapKeys.RemoveAll();
    RemoveAll();
}

CFOFontCache::CFOFontCache() : CList(10)
{
    if (!m_psFontCache)
        m_psFontCache = this;
}

CFOFontCache::~CFOFontCache()
{
    if (m_psFontCache == this)
        m_psFontCache = nullptr;
    ReleaseAll(*this);
}

CFOFontCache* CFOFontCache::GetInstance()
{
    if (!m_psFontCache)
        new CFOFontCache;
    return m_psFontCache;
}

void CFOFontCache::DestroyInstance()
{
    delete m_psFontCache;
    m_psFontCache = nullptr;
}

CFOSmartPtr<CFOFontObject>& CFOFontCache::FindFont(CFOSmartPtr<CFOFontObject>& sp, CDC*)
{
    if (sp.IsNull())
        return sp;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CFOSmartPtr<CFOFontObject>& entry = GetNext(pos);
        if (*entry == *sp)
            return entry;
    }
    AddTail(sp);
    RemoveData();
    if (GetCount() >= kMaxEntries) {
        CFOSmartPtr<CFOFontObject> hold = GetHead();
        RemoveHead();
    }
    return sp;
}

void CFOFontCache::RemoveData()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION cur = pos;
        CFOSmartPtr<CFOFontObject> hold = GetNext(pos);
        if (hold->GetRefCount() <= 2)
            RemoveAt(cur);
    }
}

void CFOFontCache::RefreshData()
{
    if (GetCount() >= kRefreshSize)
        RemoveAll();
}

// ---- Library globals

void FO_GLOBAL::FreeObjectCache()
{
    CFOPenCache::GetInstance()->RemoveData();
    CFOBrushCache::GetInstance()->RemoveData();
    CFOFontCache::GetInstance()->RemoveData();
    gfxExtCache.ClearAll();
}

void FO_GLOBAL::FreshCache()
{
    CFOPenCache::GetInstance()->RefreshData();
    CFOBrushCache::GetInstance()->RefreshData();
    CFOFontCache::GetInstance()->RefreshData();
    gfxExtCache.ClearAll();
}

void FOSetDefaultFontFaceName(const CString& strFaceName)
{
    gfxData.m_strDefaultFontFaceName = strFaceName;
}

void FOSetDefaultFontSize(const int& nSize)
{
    gfxData.m_nDefaultFontSize = nSize;
}
