// The fixed drawing template of every shape, the preparation and
// restoration of the device context around its painting steps, the GDI
// objects it draws with, system-colour decoding, the tab-order badge and the
// renderings of a shape into bitmaps.
//
// One drawing pass: PrepareDC reads the properties into the drawing cache
// once; ClearDC restores the DC and declares the cache stale. The shadow
// pass (PrepareShadowDC / ClearShadowDC) runs first and shares the cache.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "model/CFODataModel.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPDCAttributes.h"
#include "render/FOPDrawObjectCache.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/FOShapeGlobals.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void Describe(CFOPenObject& obj, const FOPenInfo& info)
{
    obj.SetPenInfo(info);
}

void Describe(CFOBrushObject& obj, const FOBrushInfo& info)
{
    obj.SetBrushInfo(info);
}

void Describe(CFOFontObject& obj, const FOFontInfo& info)
{
    obj.SetFontInfo(info);
}

CFOSmartPtr<CFOPenObject>& FindShared(CFOSmartPtr<CFOPenObject>& sp)
{
    return CFOPenCache::GetInstance()->FindPen(sp);
}

CFOSmartPtr<CFOBrushObject>& FindShared(CFOSmartPtr<CFOBrushObject>& sp)
{
    return CFOBrushCache::GetInstance()->FindBrush(sp);
}

CFOSmartPtr<CFOFontObject>& FindShared(CFOSmartPtr<CFOFontObject>& sp)
{
    return CFOFontCache::GetInstance()->FindFont(sp, nullptr);
}

// The cached object equal to the description, with one reference for the
// caller.
template <class Obj, class Info> Obj* TakeShared(const Info& info)
{
    CFOSmartPtr<Obj> sp(new Obj);
    Describe(*sp, info);
    Obj* pShared = FindShared(sp).GetPointer();
    pShared->AddRef();
    return pShared;
}

// The object of a numbered slot, made and stored on the first request.
template <class Obj, class Info> Obj* SlotObject(CPtrArray& arSlots, int nSlot, const Info& info)
{
    if (nSlot < 0)
        return nullptr;
    if (nSlot < arSlots.GetSize() && arSlots[nSlot])
        return static_cast<Obj*>(arSlots[nSlot]);
    Obj* pObj = TakeShared<Obj>(info);
    if (nSlot >= arSlots.GetSize())
        arSlots.SetSize(nSlot + 1);
    arSlots[nSlot] = pObj;
    return pObj;
}

// ---- The light drawing state
//
// A saved DC level costs far more than painting a plain shape. For the
// shape classes whose whole painting is known to touch only the selected
// objects and the attributes FOPDCAttributes puts back (their clipping,
// paths and transforms keep their own saved levels), PrepareDC reads those
// and ClearDC puts them back instead. Passes nest (a rendering into a
// bitmap prepares around OnDraw, which prepares again), so the readings
// form a stack; ClearDC takes the top one only when it belongs to the same
// shape and DC, and restores the saved level otherwise.

struct LightState
{
    const CFODrawShape* pShape;
    const CDC* pDC;
    FOPDCAttributes attrs;
};

// One stack per thread: a worker painting into its own DC never meets the
// user-interface thread's passes. The first painting thread keeps its stack
// in plain storage (emulated thread-local storage is slow); a thread id is
// only reused once its thread is gone.
std::vector<LightState>& LightStates()
{
    static const DWORD s_dwOwner = ::GetCurrentThreadId();
    static std::vector<LightState> s_owner;
    if (::GetCurrentThreadId() == s_dwOwner)
        return s_owner;
    static thread_local std::vector<LightState> s_states;
    return s_states;
}

// Deeper nesting than this falls back to saved levels.
const size_t kMaxLightDepth = 32;

BOOL IsLightClass(const CFODrawShape* pShape)
{
    static const char* const kClasses[] = {"CFORectShape", "CFOLineShape"};
    const char* pszName = pShape->GetRuntimeClass()->m_lpszClassName;
    for (const char* psz : kClasses)
        if (std::strcmp(pszName, psz) == 0)
            return TRUE;
    return FALSE;
}

// The stack is looked up once per pass step: every thread-local access goes
// through the runtime's emulated TLS.
BOOL CanDrawLight(const CFODrawShape* pShape, CDC* pDC, const std::vector<LightState>& states)
{
    if (!FOPDrawObjectCache::IsEnabled() || !pDC->m_hDC || pDC->m_hDC != pDC->m_hAttribDC || pDC->IsPrinting() ||
        states.size() >= kMaxLightDepth || !IsLightClass(pShape))
        return FALSE;
    const DWORD dwType = ::GetObjectType(pDC->m_hDC);
    return dwType == OBJ_DC || dwType == OBJ_MEMDC;
}

BOOL IsLightTop(const CFODrawShape* pShape, const CDC* pDC, const std::vector<LightState>& states)
{
    return !states.empty() && states.back().pShape == pShape && states.back().pDC == pDC;
}

// The objects a light preparation replaces, noted from its selections; at
// the end of the preparation the kinds it did not select are read.
class LightObjects
{
public:
    explicit LightObjects(std::vector<LightState>& states) : m_states(states) {}
    ~LightObjects()
    {
        if (m_hDC)
            m_states[m_nIndex].attrs.ReadUnnotedObjects(m_hDC);
    }
    LightObjects(const LightObjects&) = delete;
    LightObjects& operator=(const LightObjects&) = delete;

    void Start(HDC hDC)
    {
        m_nIndex = m_states.size() - 1;
        m_hDC = hDC;
    }
    void Note(UINT nObjType, const CGdiObject* pOld)
    {
        if (m_hDC && pOld)
            m_states[m_nIndex].attrs.NoteReplaced(nObjType, pOld->m_hObject);
    }

private:
    std::vector<LightState>& m_states;
    size_t m_nIndex = 0;
    HDC m_hDC = nullptr;
};

// The DC's attribute setters, skipped when the value is already there.
void SetBkModeOf(CDC* pDC, int nMode)
{
    if (pDC->m_hDC == pDC->m_hAttribDC)
        FOPDCAttributes::SetBkMode(pDC->m_hDC, nMode);
    else
        pDC->SetBkMode(nMode);
}

void SetBkColorOf(CDC* pDC, COLORREF cr)
{
    if (pDC->m_hDC == pDC->m_hAttribDC)
        FOPDCAttributes::SetBkColor(pDC->m_hDC, cr);
    else
        pDC->SetBkColor(cr);
}

void SetTextColorOf(CDC* pDC, COLORREF cr)
{
    if (pDC->m_hDC == pDC->m_hAttribDC)
        FOPDCAttributes::SetTextColor(pDC->m_hDC, cr);
    else
        pDC->SetTextColor(cr);
}

// The description of the shape's font properties.
void MakeLogFont(CFODrawShape& shape, LOGFONT& lf, CDC* pDC)
{
    std::memset(&lf, 0, sizeof lf);
    int nHeight = 9;
    shape.GetPropIntValue(nHeight, 1506);
    if (nHeight < 1) {
        int nPointSize = 12;
        shape.GetPropIntValue(nPointSize, 1505);
        nHeight = shape.GetLogFontPoint(nPointSize, pDC, TRUE);
    }
    lf.lfHeight = -nHeight;
    int nWeight = gfxData.m_nDefaultFontWeight;
    shape.GetPropIntValue(nWeight, 1508);
    lf.lfWeight = nWeight;
    BOOL bFlag = FALSE;
    shape.GetPropBoolValue(bFlag, 1509);
    lf.lfItalic = BYTE(bFlag != 0);
    bFlag = FALSE;
    shape.GetPropBoolValue(bFlag, 1510);
    lf.lfUnderline = BYTE(bFlag != 0);
    bFlag = FALSE;
    shape.GetPropBoolValue(bFlag, 1511);
    lf.lfStrikeOut = BYTE(bFlag != 0);
    lf.lfCharSet = DEFAULT_CHARSET;
    FOP_STRNCPY_S(lf.lfFaceName, shape.GetFaceName(), LF_FACESIZE - 1);
}

// Drawing fonts come from the drawing object cache when it has room; a
// font of the shape's own is deleted.
void DropDrawFont(CFont*& pFont)
{
    if (pFont && !FOPDrawObjectCache::Release(pFont))
        delete pFont;
    pFont = nullptr;
}

// Switches that a bitmap rendering changes, put back as they were.
class BitmapRenderScope
{
public:
    explicit BitmapRenderScope(BOOL bNoShadows)
        : m_bShadows(gfxData.m_bDrawShadow), m_bBitmap(gfxData.m_bBitmapRender), m_bChanged(bNoShadows)
    {
        if (m_bChanged) {
            gfxData.m_bDrawShadow = FALSE;
            gfxData.m_bBitmapRender = TRUE;
        }
    }
    ~BitmapRenderScope()
    {
        if (m_bChanged) {
            gfxData.m_bDrawShadow = m_bShadows;
            gfxData.m_bBitmapRender = m_bBitmap;
        }
    }

private:
    BOOL m_bShadows, m_bBitmap, m_bChanged;
};

// A memory DC compatible with the screen with a new 24-bit section selected
// and filled with the colour.
class BitmapSurface
{
public:
    BitmapSurface(int cx, int cy, COLORREF crBack)
    {
        m_hScreen = ::GetDC(nullptr);
        m_screen.Attach(m_hScreen);
        HBITMAP hBitmap = CFODrawHelper::CreateVirDevBitmap(&m_screen, cx, cy, 0);
        if (!hBitmap || !m_dc.CreateCompatibleDC(&m_screen)) {
            if (hBitmap)
                ::DeleteObject(hBitmap);
            return;
        }
        m_bitmap.Attach(hBitmap);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        CBrush brush;
        brush.CreateSolidBrush(crBack);
        CRect rc(0, 0, cx, cy);
        VxDraw()->GDIFillRect(&m_dc, &rc, &brush);
    }
    ~BitmapSurface()
    {
        Deselect();
        m_dc.DeleteDC();
        m_screen.Detach();
        ::ReleaseDC(nullptr, m_hScreen);
    }
    BOOL IsReady() const { return m_bitmap.m_hObject != nullptr && m_dc.m_hDC != nullptr; }
    void Deselect()
    {
        if (m_dc.m_hDC && m_pOld) {
            m_dc.SelectObject(m_pOld);
            m_pOld = nullptr;
        }
    }
    CDC* DC() { return &m_dc; }
    CDC* Screen() { return &m_screen; }
    CBitmap& Bitmap() { return m_bitmap; }

private:
    HDC m_hScreen;
    CDC m_screen;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

} // namespace

// ---- The template

void CFODrawShape::OnDraw(CDC* pDC)
{
    if (!pDC || !IsVisible())
        return;
    // A blinking shape is missing on every odd step.
    if (m_nFlashTimerId > 0 && m_nFlashState > 0 && (m_nFlashState % 2) == 1)
        return;
    DoPreDraw(pDC);
    if (gfxData.m_bDrawShadow && GetShadow()) {
        PrepareShadowDC(pDC);
        OnDrawShadow(pDC);
        ClearShadowDC(pDC);
    }
    PrepareDC(pDC);
    if (IsFlat())
        OnDrawFlat(pDC);
    else
        OnDraw3d(pDC);
    if (gfxShapeData.m_bDrawText && m_bCacheLabelShow && m_bShowLabelAtFirst) {
        const CRect rc = m_bLabelEditing ? CRect(m_rcEditBox) : CRect(GetSnapRect());
        OnDrawTextAndEdit(pDC, rc, TRUE);
    }
    ClearDC(pDC);
}

BOOL CFODrawShape::DoPreDraw(CDC*)
{
    // A value change is applied at the next paint.
    if (m_bValueChanged) {
        DoCurrentValueChange(m_dCurrentValue);
        m_bValueChanged = FALSE;
    }
    if (m_bFirstDraw) {
        CFODataModel* pModel = m_pModel;
        m_pModel = nullptr;
        UpdateHardWay();
        m_pModel = pModel;
        const CFOCursorProperties* pCursor = GetDefaultCursorProperty();
        SetCursorType(pCursor ? pCursor->GetCursorType() : 0);
        m_bFirstDraw = FALSE;
    }
    return TRUE;
}

void CFODrawShape::PrepareShadowDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoPrepareDC || !m_bShadowPropShow || (GetShadowOffsetX() == 0 && GetShadowOffsetY() == 0))
        return;
    if (CBrush* pBrush = GetShadowBrush(pDC))
        pDC->SelectObject(pBrush);
    pDC->SelectStockObject(NULL_PEN);
    pDC->SetBkColor(m_crCacheShadowColor);
    pDC->SetTextColor(m_crCacheShadowPatternColor);
}

void CFODrawShape::OnDrawShadow(CDC*)
{
}

void CFODrawShape::ClearShadowDC(CDC* pDC)
{
    pDC->RestoreDC(-1);
    // Fonts outside the NT family are not shared; the pass makes its own.
    if (!gfxData.m_bNoPrepareDC && gfxData.m_bIsWin9x && m_bCacheLabelShow && m_bShowLabelAtFirst && m_bFontPropShow)
        ReleaseFontObject();
}

void CFODrawShape::PrepareDC(CDC* pDC)
{
    DoPreProp();
    std::vector<LightState>& states = LightStates();
    // The light state notes the objects that the selections below give
    // back; those left alone are read when the preparation ends.
    LightObjects light(states);
    if (CanDrawLight(this, pDC, states)) {
        states.push_back(LightState{this, pDC, FOPDCAttributes()});
        states.back().attrs.ReadAttributes(pDC->m_hDC);
        light.Start(pDC->m_hDC);
    } else {
        pDC->SaveDC();
    }
    VxDraw()->PrepareTransX(BYTE(GetTransparentValue()));
    if (gfxData.m_bNoPrepareDC)
        return;
    const BOOL bPrinting = pDC->IsPrinting();

    if (m_bLinePropShow) {
        if (!gfxData.m_bBitmapRender && IsShapeSelected() && !bPrinting) {
            if (m_bCacheNullPen)
                light.Note(OBJ_PEN, pDC->SelectStockObject(NULL_PEN));
            else if (CPen* pPen = GetTrackPen(pDC))
                light.Note(OBJ_PEN, pDC->SelectObject(pPen));
        } else if (!gfxData.m_bNoFocusPen && m_bFocus && !bPrinting && !gfxData.m_bBitmapRender) {
            light.Note(OBJ_PEN, pDC->SelectObject(gfxData.GetFocusPen()));
        } else if (m_bCacheNullPen) {
            light.Note(OBJ_PEN, pDC->SelectStockObject(NULL_PEN));
        } else if (m_bDisabled) {
            light.Note(OBJ_PEN, pDC->SelectObject(gfxData.GetFocusPen()));
        } else if (CPen* pPen = GetPen(pDC)) {
            light.Note(OBJ_PEN, pDC->SelectObject(pPen));
        }
        SetBkModeOf(pDC, TRANSPARENT);
    }

    if (m_bFillPropShow) {
        if (m_nCacheBrushType <= 0) {
            light.Note(OBJ_BRUSH, pDC->SelectStockObject(NULL_BRUSH));
            SetBkModeOf(pDC, TRANSPARENT);
        } else {
            if (CBrush* pBrush = GetBrush(pDC))
                light.Note(OBJ_BRUSH, pDC->SelectObject(pBrush));
            // Gradients, images and custom fills paint over an opaque ground.
            SetBkModeOf(pDC, m_nCacheBrushType < 42 ? TRANSPARENT : OPAQUE);
        }
        // The two halves of a monochrome pattern brush.
        SetBkColorOf(pDC, m_bDisabled ? gfxData.m_clrBtnFace : m_crCacheBkColor);
        SetTextColorOf(pDC, m_bDisabled ? gfxData.m_clrBtnShadow : m_crCachePatternColor);
    }

    if (m_bFontPropShow && m_bShowLabelAtFirst) {
        if (CFont* pFont = GetFont())
            light.Note(OBJ_FONT, pDC->SelectObject(pFont));
        SetTextColorOf(pDC, m_bDisabled ? gfxData.m_clrBtnShadow : m_crCacheFontColor);
    }
}

void CFODrawShape::OnDrawFlat(CDC*)
{
}

void CFODrawShape::OnDraw3d(CDC*)
{
}

void CFODrawShape::OnDrawTabOrder(CDC* pDC)
{
    CString strText;
    strText.Format("%u", UINT(m_nTabOrder));
    const int nMinSide = GetSnapLen() * 4 / 3;
    CSize size = CFODrawHelper::FGetTextExtent(pDC, strText, strText.GetLength());
    size.cx = std::max<LONG>(size.cx, nMinSide);
    size.cy = std::max<LONG>(size.cy, nMinSide);
    const CRect rc(CPoint(m_rcPosition.left - 6, m_rcPosition.top - 6), size);
    VxDraw()->DoDrawTabOrder(pDC, rc, 0x800000, strText);
}

void CFODrawShape::OnDrawPorts(CDC*, int)
{
}

void CFODrawShape::ClearDC(CDC* pDC)
{
    std::vector<LightState>& states = LightStates();
    if (IsLightTop(this, pDC, states)) {
        states.back().attrs.Restore(pDC->m_hDC);
        states.pop_back();
    } else {
        pDC->RestoreDC(-1);
    }
    VxDraw()->PrepareTransX(255);
    DropDrawFont(m_pDrawFont);
    m_bCacheValid = FALSE;
}

// ---- Pens, brushes and fonts

// Outside a drawing pass the cache may hold the values of an earlier pass:
// read them again, leaving the cache stale for the next pass.
void CFODrawShape::FreshDrawingCache()
{
    if (m_bCacheValid)
        return;
    DoPreProp();
    m_bCacheValid = FALSE;
}

CPen* CFODrawShape::GetPen(CDC*)
{
    if (!m_pPenObject) {
        FreshDrawingCache();
        FOPenInfo info;
        info.m_nPenStyle = IsNullPen() ? PS_NULL : GetPenStyle();
        info.m_nPenWidth = m_nCacheLineWidth;
        info.m_crPen = m_crCacheLineColor;
        m_pPenObject = TakeShared<CFOPenObject>(info);
    }
    return m_pPenObject->GetPen();
}

CBrush* CFODrawShape::GetBrush(CDC*)
{
    if (!m_pBrushObject) {
        FreshDrawingCache();
        const int nType = m_nCacheBrushType;
        FOBrushInfo info;
        info.m_nBrushType = nType;
        info.m_crBrush = (nType >= 2 && nType <= 41) || nType < 0 ? m_crCachePatternColor : m_crCacheBkColor;
        m_pBrushObject = TakeShared<CFOBrushObject>(info);
    }
    return m_pBrushObject->GetBrush();
}

CPen* CFODrawShape::GetShadowPen(CDC*)
{
    if (!m_pShadowPenObject) {
        FreshDrawingCache();
        FOPenInfo info;
        info.m_nPenStyle = PS_NULL;
        info.m_nPenWidth = 0;
        info.m_crPen = GetShadowBrushType() == 1 ? m_crCacheShadowColor : m_crCacheShadowPatternColor;
        m_pShadowPenObject = TakeShared<CFOPenObject>(info);
    }
    return m_pShadowPenObject->GetPen();
}

CBrush* CFODrawShape::GetShadowBrush(CDC*)
{
    if (!m_pShadowBrushObject) {
        FreshDrawingCache();
        const int nType = GetShadowBrushType();
        FOBrushInfo info;
        info.m_nBrushType = nType;
        info.m_crBrush = (nType >= 2 && nType <= 41) || nType < 0 ? m_crCacheShadowPatternColor : m_crCacheShadowColor;
        m_pShadowBrushObject = TakeShared<CFOBrushObject>(info);
    }
    return m_pShadowBrushObject->GetBrush();
}

void CFODrawShape::ReleaseShadowPenObject()
{
    if (m_pShadowPenObject)
        m_pShadowPenObject->Release();
    m_pShadowPenObject = nullptr;
}

CFont* CFODrawShape::GetFont(CDC* pDC)
{
    DropDrawFont(m_pDrawFont);
    LOGFONT lf;
    MakeLogFont(*this, lf, pDC);
    m_pDrawFont = FOPDrawObjectCache::GetInstance()->AcquireFont(lf);
    if (!m_pDrawFont)
        m_pDrawFont = CreateFontA(pDC);
    return m_pDrawFont;
}

CFont* CFODrawShape::GetVirFont()
{
    return GetFont(nullptr);
}

CFont* CFODrawShape::CreateFontA(CDC* pDC)
{
    LOGFONT lf;
    MakeLogFont(*this, lf, pDC);
    CFont* pFont = new CFont;
    if (!pFont->CreateFontIndirect(&lf)) {
        delete pFont;
        return nullptr;
    }
    return pFont;
}

CPen* CFODrawShape::GetPenFromCache(int nSlot, const FOPenInfo& info)
{
    CFOPenObject* pObj = SlotObject<CFOPenObject>(m_arPenCache, nSlot, info);
    return pObj ? pObj->GetPen() : nullptr;
}

CBrush* CFODrawShape::GetBrushFromCache(int nSlot, const FOBrushInfo& info)
{
    CFOBrushObject* pObj = SlotObject<CFOBrushObject>(m_arBrushCache, nSlot, info);
    return pObj ? pObj->GetBrush() : nullptr;
}

CFont* CFODrawShape::GetFontFromCache(int nSlot, const FOFontInfo& info, CDC* pDC)
{
    CFOFontObject* pObj = SlotObject<CFOFontObject>(m_arFontCache, nSlot, info);
    return pObj ? pObj->GetFont(pDC) : nullptr;
}

HBRUSH CFODrawShape::GetTextBoxBackBrush(CDC* pDC)
{
    pDC->SetBkColor(GetBkColor());
    CBrush* pBrush = GetBrush(pDC);
    return pBrush ? HBRUSH(pBrush->m_hObject) : nullptr;
}

// ---- Colours

COLORREF CFODrawShape::XGetSysColor(int nIndex)
{
    if (m_arSysColor.GetSize() < 24)
        m_arSysColor.SetSize(24);
    for (int i = 0; i < 24; i++)
        m_arSysColor[i] = ::GetSysColor(i);
    if (nIndex >= 0 && nIndex < 24)
        return m_arSysColor[nIndex];
    return ::GetSysColor(nIndex);
}

COLORREF CFODrawShape::XGetColor(COLORREF crColor)
{
    const int nKind = int(crColor >> 24);
    if (nKind >= 65 && nKind <= 254)
        return XGetSysColor(254 - nKind);
    return crColor;
}

COLORREF CFODrawShape::XGetColor(int nKind, COLORREF crValue)
{
    if (nKind == 3)
        return XGetSysColor(int(crValue));
    return (COLORREF(nKind) << 24) | crValue;
}

// ---- Renderings into bitmaps

// A shape showing a state applies that state's look again.
void CFODrawShape::ReapplyState()
{
    const CString strState = GetStateType();
    if (!strState.IsEmpty() && !GetStateString().IsEmpty())
        PutPropValue(1925, FO_VALUE(strState));
}

BOOL CFODrawShape::GetBitmap(CBitmap& bmp, int cx, int cy, COLORREF crBack)
{
    ReapplyState();
    FOPRect rcDraw = GetDrawRect();
    rcDraw.right += 3;
    rcDraw.bottom += 3;
    const long w = rcDraw.right - rcDraw.left, h = rcDraw.bottom - rcDraw.top;
    if (w <= 0 || h <= 0 || cx <= 0 || cy <= 0)
        return FALSE;
    const double s = std::min(double(cx) / double(w), double(cy) / double(h));
    const int nWidth = int(double(w) * s + 2.0), nHeight = int(double(h) * s + 2.0);

    BitmapSurface surface(nWidth, nHeight, crBack);
    if (!surface.IsReady())
        return FALSE;
    CDC* pDC = surface.DC();
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(10000, 10000);
    const int n = int(s * 10000.0);
    pDC->SetViewportExt(n, n);
    pDC->SetWindowOrg(rcDraw.left, rcDraw.top);
    {
        BitmapRenderScope scope(TRUE);
        PrepareDC(pDC);
        OnDraw(pDC);
        ClearDC(pDC);
        pDC->SetPixel(rcDraw.left, rcDraw.top, crBack);
    }
    surface.Deselect();
    bmp.DeleteObject();
    bmp.Attach(surface.Bitmap().Detach());
    return TRUE;
}

BOOL CFODrawShape::GetBitmapNew(CFOBitmap& bmp)
{
    const COLORREF crBack = ReadColor(1712, RGB(255, 255, 255));
    ReapplyState();
    FOPRect rcDraw = GetDrawRect();
    const int nLine = ReadInt(1701, gfxData.m_nDefaultLineWidth);
    rcDraw.left -= nLine;
    rcDraw.top -= nLine;
    rcDraw.right += nLine;
    rcDraw.bottom += nLine;
    const long w = rcDraw.right - rcDraw.left, h = rcDraw.bottom - rcDraw.top;
    if (w <= 0 || h <= 0)
        return FALSE;

    BitmapSurface surface(int(w), int(h), crBack);
    if (!surface.IsReady())
        return FALSE;
    CDC* pDC = surface.DC();
    // The shape is drawn where it stands, seen from the rectangle's corner:
    // the same picture as moving its points there, without moving a shape
    // that its protections or limits keep in place.
    pDC->SetWindowOrg(rcDraw.left, rcDraw.top);
    PrepareDC(pDC);
    OnDraw(pDC);
    ClearDC(pDC);
    surface.Deselect();
    return bmp.MakeNewBitmap(surface.Screen(), &surface.Bitmap());
}

BOOL CFODrawShape::GetStateBitmap(int nState, CBitmap& bmp, int cx, int cy, COLORREF crBack)
{
    CArray<FOP_STATE, FOP_STATE> arStates;
    GetStateListEx(&arStates);
    if (arStates.GetSize() < 2 || nState < 0 || nState >= arStates.GetSize())
        return FALSE;
    const CString strState = arStates[nState].m_strState;
    if (!strState.IsEmpty())
        PutPropValue(1925, FO_VALUE(strState));
    return GetBitmap(bmp, cx, cy, crBack);
}

CImageList* CFODrawShape::CreateDragImage(CPoint)
{
    const CRect rc(GetSnapRect());
    CBitmap bmp;
    const BOOL bDrawn = GetBitmap(bmp, rc.Width(), rc.Height(), 0xB1D3FD);
    // The list's images take the rendered size: the rendering keeps a
    // margin and may come out narrower than the snap rectangle, and a bitmap
    // narrower than the list's image width adds no image at all.
    CSize size(rc.Width(), rc.Height());
    BITMAP bm = {};
    if (bDrawn && bmp.GetObject(sizeof bm, &bm))
        size = CSize(bm.bmWidth, bm.bmHeight);
    CImageList* pList = new CImageList;
    if (!pList->Create(size.cx, size.cy, ILC_MASK, 1, 1)) {
        pList->DeleteImageList();
        delete pList;
        return nullptr;
    }
    // Pixels of the fill colour are transparent in the drag image.
    if (bDrawn)
        pList->Add(&bmp, ReadColor(1712, RGB(255, 255, 255)));
    bmp.DeleteObject();
    return pList;
}
