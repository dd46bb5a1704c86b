#include "shapes/controls/CFOChildItem.h"

#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/ControlsRes.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/core/CFODrawShape.h"

#include <algorithm>
#include <cstring>

namespace {

const int kPropFontColor = 1507;
const int kPropShadowColor = 1705;
const int kPropBkColor = 1712;

// Brush types of the renderer's fills.
const UINT kSolidFill = 1;
const UINT kGradientFill = 43;

// The two pressed gradients start at these colours: the dark one under a
// white text.
const COLORREF kPressedDark = 0x0072C4;
const COLORREF kPressedLight = 0x6CD9FF;
const COLORREF kDownArrowPressed = 0x0E82FF;

COLORREF PressedStart(COLORREF crText)
{
    return crText == RGB(255, 255, 255) ? kPressedDark : kPressedLight;
}

// Text colour of a shape: its font colour property, else the library's.
COLORREF ShapeTextColor(CFODrawShape* pShape)
{
    unsigned long cr = gfxData.m_crDefaultFontColor;
    pShape->GetPropColorValue(cr, kPropFontColor);
    return COLORREF(cr);
}

// Face of the date-time button and the arrows.
COLORREF ShadowFace(CFODrawShape* pShape)
{
    return pShape ? CFODrawHelper::MakeLighter(pShape->GetShadowColor(), 0.2) : gfxData.m_clrBtnFace;
}

// A face fill; the edges take the fill colour, not the DC's current pen.
void FillFace(CDC* pDC, const FOPRect& rc, COLORREF crFill, COLORREF crPattern, UINT nType)
{
    HPEN hPen = ::CreatePen(PS_SOLID, 1, crFill);
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, hPen);
    VxDraw()->FillRect(pDC, rc, crFill, crPattern, nType);
    ::SelectObject(pDC->m_hDC, hOld);
    ::DeleteObject(hPen);
}

// Whether the point lies in the rectangle, right and bottom edges excluded.
BOOL InRect(const FOPRect& rc, CPoint point)
{
    const RECT r = {rc.left, rc.top, rc.right, rc.bottom};
    return ::PtInRect(&r, point);
}

} // namespace

// ---- CFOChildItem

CFOChildItem::CFOChildItem(CFOControlBase* pOwner)
    : m_pOwner(pOwner), m_rcItem(0, 0, 0, 0), m_bCharPending(0), m_chLeadByte(0), m_bTransparent(0)
{
}

CFOChildItem::~CFOChildItem() {}

void CFOChildItem::SetRect(const FOPRect& rc)
{
    m_rcItem = rc;
}

FOPRect CFOChildItem::GetRect()
{
    return m_rcItem;
}

BOOL CFOChildItem::HitTest(CPoint point)
{
    return InRect(m_rcItem, point);
}

BOOL CFOChildItem::HasFocus()
{
    return m_pOwner && m_pOwner->GetActiveChildControl() == this;
}

void CFOChildItem::SetText(const char* lpszText)
{
    m_strText = lpszText ? lpszText : "";
}

CString CFOChildItem::GetText()
{
    return m_strText;
}

void CFOChildItem::Refresh() {}

BOOL CFOChildItem::DoMouseMove(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoLButtonDown(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoLButtonUp(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoLButtonDblClk(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoMButtonDown(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoMButtonUp(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoMButtonDblClk(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoRButtonDown(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoRButtonUp(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoRButtonDblClk(UINT, CPoint) { return FALSE; }
BOOL CFOChildItem::DoMouseMoveOver(UINT, CPoint) { return FALSE; }
void CFOChildItem::DoCancelMode() {}
BOOL CFOChildItem::DoKeyDown(UINT, UINT, UINT) { return FALSE; }
BOOL CFOChildItem::DoKeyUp(UINT, UINT, UINT) { return FALSE; }
void CFOChildItem::DoSysColorChange() {}
void CFOChildItem::DoDraw(CDC*, BOOL) {}

BOOL CFOChildItem::DoKeyPressed(UINT nMessage, UINT nChar, UINT, UINT)
{
    if (nMessage != WM_CHAR)
        return FALSE;
    CString strChar;
    AccumulateDBCSChar(char(nChar), strChar, m_bCharPending, m_chLeadByte);
    return TRUE;
}

CWnd* CFOChildItem::GetWndPtr() const
{
    return m_pOwner ? m_pOwner->GetWndPtr() : nullptr;
}

CFODrawShape* CFOChildItem::GetDrawShape() const
{
    return m_pOwner ? m_pOwner->GetDrawShape() : nullptr;
}

// ---- CFOButtonItem

CFOButtonItem::CFOButtonItem(CFOControlBase* pOwner)
    : CFOChildItem(pOwner), m_bPressed(0), m_bTracking(0), m_bRedrawOnChange(1)
{
}

BOOL CFOButtonItem::DoLButtonDown(UINT, CPoint)
{
    m_bPressed = TRUE;
    m_bTracking = TRUE;
    if (m_pOwner) {
        m_pOwner->m_bChildPressed = m_bPressed;
        m_pOwner->m_bChildTracking = m_bTracking;
    }
    if (m_bRedrawOnChange)
        Refresh();
    if (m_pOwner && m_pOwner->IsControlActive()) {
        if (CWnd* pWnd = GetWndPtr())
            pWnd->UpdateWindow();
    }
    return TRUE;
}

BOOL CFOButtonItem::DoMouseMove(UINT, CPoint point)
{
    const BOOL bHit = HitTest(point);
    if (m_bTracking && bHit != m_bPressed) {
        m_bPressed = bHit;
        if (m_pOwner)
            m_pOwner->m_bChildPressed = m_bPressed;
        if (m_bRedrawOnChange)
            Refresh();
    }
    return TRUE;
}

BOOL CFOButtonItem::DoLButtonUp(UINT, CPoint point)
{
    if (m_bPressed && InRect(m_rcItem, point) && m_pOwner) {
        m_pOwner->DoClickEvent(this);
        if (CFODrawShape* pShape = GetDrawShape())
            pShape->DoClickEvent(-1);
    }
    m_bPressed = FALSE;
    m_bTracking = FALSE;
    if (m_pOwner) {
        m_pOwner->m_bChildPressed = FALSE;
        m_pOwner->m_bChildTracking = FALSE;
    }
    if (m_bRedrawOnChange)
        Refresh();
    return TRUE;
}

BOOL CFOButtonItem::DoKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar != VK_SPACE)
        return FALSE;
    m_bPressed = TRUE;
    if (m_bRedrawOnChange)
        Refresh();
    return TRUE;
}

BOOL CFOButtonItem::DoKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar != VK_SPACE || !m_bPressed)
        return FALSE;
    if (m_pOwner)
        m_pOwner->DoClickEvent(this);
    if (CFODrawShape* pShape = GetDrawShape())
        pShape->DoClickEvent(-1);
    m_bPressed = FALSE;
    if (m_bRedrawOnChange)
        Refresh();
    return TRUE;
}

void CFOButtonItem::DoCancelMode()
{
    if (m_bPressed || m_bTracking) {
        m_bPressed = FALSE;
        m_bTracking = FALSE;
        Refresh();
    }
}

BOOL CFOButtonItem::IsPressedLook(BOOL bDrawState)
{
    return bDrawState && HasFocus() && m_bPressed;
}

void CFOButtonItem::GetFaceColors(COLORREF& crFace, COLORREF& crText)
{
    CFODrawShape* pShape = GetDrawShape();
    if (!pShape) {
        crFace = gfxData.m_clrBtnFace;
        crText = RGB(0, 0, 0);
        return;
    }
    unsigned long crBack = RGB(255, 255, 255);
    pShape->GetPropColorValue(crBack, kPropBkColor);
    crFace = CFODrawHelper::MakeLighter(COLORREF(crBack), 0.2);
    crText = ShapeTextColor(pShape);
}

void CFOButtonItem::DrawFace(CDC* pDC, BOOL bPressedLook, COLORREF crFace, COLORREF crText)
{
    FOPRect rc(m_rcItem.left, m_rcItem.top, m_rcItem.right - 2, m_rcItem.bottom - 2);
    if (bPressedLook) {
        rc.left += 1;
        rc.top += 1;
        rc.right += 1;
        rc.bottom += 1;
    }
    rc.left -= 1;
    rc.top -= 1;
    rc.right += 2;
    rc.bottom += 2;
    if (bPressedLook) {
        const COLORREF crStart = PressedStart(crText);
        FillFace(pDC, rc, crStart, CFODrawHelper::MakeLighter(crStart, 0.2), kGradientFill);
    } else {
        FillFace(pDC, rc, crFace, crFace, kSolidFill);
    }
}

void CFOButtonItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC)
        return;
    COLORREF crFace, crText;
    GetFaceColors(crFace, crText);
    DrawFace(pDC, IsPressedLook(bDrawState), crFace, crText);
    DrawCaption(pDC);
}

void CFOButtonItem::DrawCaption(CDC* pDC)
{
    if (m_strText.IsEmpty())
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    VxDraw()->DrawTextA(pDC, m_strText, CRect(m_rcItem.left, m_rcItem.top, m_rcItem.right, m_rcItem.bottom),
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
}

// ---- CFODateTimeButtonItem

CFODateTimeButtonItem::CFODateTimeButtonItem(CFOControlBase* pOwner) : CFOButtonItem(pOwner)
{
    m_hIcon = static_cast<HICON>(
        ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_FO_DATETIME_BUTTON), IMAGE_ICON, 16, 16, 0));
}

CFODateTimeButtonItem::~CFODateTimeButtonItem()
{
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
}

BOOL CFODateTimeButtonItem::DoLButtonDown(UINT, CPoint)
{
    m_bPressed = TRUE;
    m_bTracking = TRUE;
    if (m_bRedrawOnChange)
        Refresh();
    if (m_pOwner && m_pOwner->IsControlActive()) {
        if (CWnd* pWnd = GetWndPtr())
            pWnd->UpdateWindow();
    }
    return TRUE;
}

BOOL CFODateTimeButtonItem::DoMouseMove(UINT, CPoint point)
{
    const BOOL bHit = HitTest(point);
    if (m_bTracking && bHit != m_bPressed) {
        m_bPressed = bHit;
        if (m_bRedrawOnChange)
            Refresh();
    }
    return TRUE;
}

BOOL CFODateTimeButtonItem::DoLButtonUp(UINT, CPoint point)
{
    if (m_bPressed && InRect(m_rcItem, point) && m_pOwner)
        m_pOwner->DoClickEvent(this);
    m_bPressed = FALSE;
    m_bTracking = FALSE;
    if (m_bRedrawOnChange)
        Refresh();
    return TRUE;
}

BOOL CFODateTimeButtonItem::DoKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar != VK_SPACE || !m_bPressed)
        return FALSE;
    if (m_pOwner)
        m_pOwner->DoClickEvent(this);
    m_bPressed = FALSE;
    if (m_bRedrawOnChange)
        Refresh();
    return TRUE;
}

void CFODateTimeButtonItem::GetFaceColors(COLORREF& crFace, COLORREF& crText)
{
    CFODrawShape* pShape = GetDrawShape();
    crFace = ShadowFace(pShape);
    crText = pShape ? pShape->GetFontColor() : RGB(0, 0, 0);
}

void CFODateTimeButtonItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC)
        return;
    COLORREF crFace, crText;
    GetFaceColors(crFace, crText);
    DrawFace(pDC, IsPressedLook(bDrawState), crFace, crText);
    if (m_hIcon)
        ::DrawIconEx(pDC->m_hDC, m_rcItem.left + 2, m_rcItem.top + 2, m_hIcon, 16, 16, 0, nullptr, DI_NORMAL);
}

// ---- CFOComboBoxItem

void CFOComboBoxItem::GetFaceColors(COLORREF& crFace, COLORREF& crText)
{
    CFODrawShape* pShape = GetDrawShape();
    if (!pShape) {
        crFace = gfxData.m_clrBtnFace;
        crText = RGB(0, 0, 0);
        return;
    }
    unsigned long crShadow = gfxData.m_crDefaultShadowColor;
    pShape->GetPropColorValue(crShadow, kPropShadowColor);
    crFace = CFODrawHelper::MakeLighter(COLORREF(crShadow), 0.2);
    crText = ShapeTextColor(pShape);
}

void CFOComboBoxItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC)
        return;
    COLORREF crFace, crText;
    GetFaceColors(crFace, crText);
    DrawFace(pDC, IsPressedLook(bDrawState), crFace, crText);
    const int cy = (m_rcItem.top + m_rcItem.bottom) / 2;
    POINT pts[3] = {{m_rcItem.right - 14, cy - 2}, {m_rcItem.right - 11, cy + 1}, {m_rcItem.right - 8, cy - 2}};
    HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_BRUSH));
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_PEN));
    VxDraw()->GDIPolygon(pDC, pts, 3);
    ::SelectObject(pDC->m_hDC, hOldPen);
    ::SelectObject(pDC->m_hDC, hOldBrush);
}

// ---- CFOArrowBase

CFOArrowBase::CFOArrowBase(CFOControlBase* pOwner) : CFOButtonItem(pOwner), m_dwLastClick(0), m_dwInterval(500) {}

BOOL CFOArrowBase::DoLButtonDown(UINT nFlags, CPoint point)
{
    CFOButtonItem::DoLButtonDown(nFlags, point);
    m_dwLastClick = ::GetTickCount();
    m_dwInterval = 500;
    if (m_pOwner)
        m_pOwner->DoClickEvent(this);
    return TRUE;
}

BOOL CFOArrowBase::DoMouseMove(UINT nFlags, CPoint point)
{
    CFOButtonItem::DoMouseMove(nFlags, point);
    if (m_bPressed && InRect(m_rcItem, point)) {
        const DWORD dwNow = ::GetTickCount();
        if (dwNow - m_dwLastClick >= m_dwInterval) {
            if (m_dwInterval > 150)
                m_dwInterval = 150;
            else if (m_dwInterval > 50)
                m_dwInterval -= 5;
            m_dwLastClick = dwNow;
            if (m_pOwner)
                m_pOwner->DoClickEvent(this);
        }
    }
    return TRUE;
}

BOOL CFOArrowBase::DoLButtonUp(UINT, CPoint)
{
    m_bPressed = FALSE;
    Refresh();
    return TRUE;
}

void CFOArrowBase::DrawArrowFace(CDC* pDC, const FOPRect& rcBack, BOOL bPressedLook, BOOL bGradient)
{
    CFODrawShape* pShape = GetDrawShape();
    if (!bPressedLook) {
        const COLORREF crFace = ShadowFace(pShape);
        FillFace(pDC, rcBack, crFace, crFace, kSolidFill);
    } else if (bGradient) {
        const COLORREF crStart = PressedStart(pShape ? ShapeTextColor(pShape) : RGB(0, 0, 0));
        FillFace(pDC, rcBack, crStart, CFODrawHelper::MakeLighter(crStart, 0.2), kGradientFill);
    } else {
        FillFace(pDC, rcBack, kDownArrowPressed, kDownArrowPressed, kSolidFill);
    }
}

namespace {

// Rows of an arrow glyph, one pixel high, each only while above the bottom.
void DrawGlyphRows(CDC* pDC, const FOPRect& rc, int x, int y, const int* widths, const int* offsets, int nRows)
{
    for (int i = 0; i < nRows; i++) {
        if (y + i >= rc.bottom)
            break;
        CFODrawHelper::FillRectFast2(pDC, x + offsets[i], y + i, widths[i], 1, RGB(0, 0, 0));
    }
}

} // namespace

void CFOUpArrowItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC || !bDrawState)
        return;
    const BOOL bPressedLook = IsPressedLook(bDrawState);
    DrawArrowFace(pDC, FOPRect(m_rcItem.left + 1, m_rcItem.top + 1, m_rcItem.right - 1, m_rcItem.bottom),
                  bPressedLook, TRUE);
    const int h = m_rcItem.bottom - m_rcItem.top;
    const int w = m_rcItem.right - m_rcItem.left;
    if (h < 5)
        return;
    const bool bFour = h >= 8;
    int y = m_rcItem.top + std::max((h - (bFour ? 5 : 3)) / 2, 0);
    int x = m_rcItem.left + std::max((w - (bFour ? 7 : 5)) / 2, 0);
    if (bPressedLook) {
        x++;
        y++;
    }
    static const int widths3[] = {1, 3, 5};
    static const int offsets3[] = {3, 2, 1};
    static const int widths4[] = {1, 3, 5, 7};
    static const int offsets4[] = {3, 2, 1, 0};
    if (bFour)
        DrawGlyphRows(pDC, m_rcItem, x, y, widths4, offsets4, 4);
    else
        DrawGlyphRows(pDC, m_rcItem, x, y, widths3, offsets3, 3);
}

void CFODownArrowItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC || !bDrawState)
        return;
    const BOOL bPressedLook = IsPressedLook(bDrawState);
    DrawArrowFace(pDC, FOPRect(m_rcItem.left + 1, m_rcItem.top, m_rcItem.right - 1, m_rcItem.bottom), bPressedLook,
                  FALSE);
    const int h = m_rcItem.bottom - m_rcItem.top;
    const int w = m_rcItem.right - m_rcItem.left;
    if (h < 5)
        return;
    const bool bFour = h >= 8;
    int y = m_rcItem.top + std::max((h - (bFour ? 4 : 2)) / 2, 0);
    int x = m_rcItem.left + std::max((w - (bFour ? 7 : 5)) / 2, 0);
    if (bPressedLook) {
        x++;
        y++;
    }
    static const int widths[] = {7, 5, 3, 1};
    static const int offsets[] = {0, 1, 2, 3};
    DrawGlyphRows(pDC, m_rcItem, x, y, widths, offsets, bFour ? 4 : 3);
}

// ---- CFOBitmapButtonItem

CFOBitmapButtonItem::CFOBitmapButtonItem(CFOControlBase* pOwner)
    : CFOButtonItem(pOwner), m_hNormal(nullptr), m_hFocus(nullptr), m_hSelected(nullptr)
{
}

CFOBitmapButtonItem::~CFOBitmapButtonItem()
{
    FreeAllResource();
}

void CFOBitmapButtonItem::FreeAllResource()
{
    for (HANDLE* p : {&m_hNormal, &m_hFocus, &m_hSelected}) {
        if (*p)
            ::GlobalFree(*p);
        *p = nullptr;
    }
}

HANDLE CFOBitmapButtonItem::LoadResourceBitmap(const char* lpszName)
{
    if (!lpszName)
        return nullptr;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, lpszName, MAKEINTRESOURCEA(2));
    if (!hRes) {
        hInst = AfxGetInstanceHandle();
        hRes = ::FindResourceA(hInst, lpszName, MAKEINTRESOURCEA(2));
    }
    if (!hRes)
        return nullptr;
    HGLOBAL hLoaded = ::LoadResource(hInst, hRes);
    const DWORD nSize = ::SizeofResource(hInst, hRes);
    const void* pSrc = hLoaded ? ::LockResource(hLoaded) : nullptr;
    if (!pSrc || nSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    HGLOBAL hDib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize);
    if (!hDib)
        return nullptr;
    if (void* pDst = ::GlobalLock(hDib)) {
        std::memcpy(pDst, pSrc, nSize);
        ::GlobalUnlock(hDib);
    }
    return hDib;
}

BOOL CFOBitmapButtonItem::LoadBitmaps(const char* lpszNormal, const char* lpszSelected, const char* lpszFocus)
{
    FreeAllResource();
    m_hNormal = LoadResourceBitmap(lpszNormal);
    if (!m_hNormal)
        return FALSE;
    BOOL bResult = TRUE;
    if (lpszSelected) {
        m_hSelected = LoadResourceBitmap(lpszSelected);
        bResult = bResult && m_hSelected;
    }
    if (lpszFocus) {
        m_hFocus = LoadResourceBitmap(lpszFocus);
        bResult = bResult && m_hFocus;
    }
    m_bRedrawOnChange = lpszSelected || lpszFocus;
    return bResult;
}

BOOL CFOBitmapButtonItem::LoadBitmaps(UINT nNormal, UINT nSelected, UINT nFocus)
{
    return LoadBitmaps(MAKEINTRESOURCEA(nNormal), nSelected ? MAKEINTRESOURCEA(nSelected) : nullptr,
                       nFocus ? MAKEINTRESOURCEA(nFocus) : nullptr);
}

CSize CFOBitmapButtonItem::GetBmpSize(HANDLE hDib)
{
    if (!hDib || ::GlobalSize(hDib) < sizeof(BITMAPINFOHEADER))
        return CSize(0, 0);
    CSize sz(0, 0);
    if (const BITMAPINFOHEADER* pHead = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib))) {
        sz = CSize(pHead->biWidth, pHead->biHeight < 0 ? -pHead->biHeight : pHead->biHeight);
        ::GlobalUnlock(hDib);
    }
    return sz;
}

CSize CFOBitmapButtonItem::GetBmpSize()
{
    CSize sz(0, 0);
    for (HANDLE h : {m_hNormal, m_hFocus, m_hSelected}) {
        const CSize one = GetBmpSize(h);
        sz.cx = std::max(sz.cx, one.cx);
        sz.cy = std::max(sz.cy, one.cy);
    }
    return sz;
}

namespace {

// Bytes of the colour table of a packed DIB.
SIZE_T DibColorTableSize(const BITMAPINFOHEADER* p)
{
    DWORD nColors = p->biClrUsed;
    if (nColors == 0 && p->biBitCount <= 8)
        nColors = 1u << p->biBitCount;
    SIZE_T n = SIZE_T(nColors) * sizeof(RGBQUAD);
    if (p->biCompression == BI_BITFIELDS && p->biSize == sizeof(BITMAPINFOHEADER))
        n += 3 * sizeof(DWORD);
    return n;
}

} // namespace

void CFOBitmapButtonItem::DoDraw(CDC* pDC, BOOL bDrawState)
{
    if (!pDC)
        return;
    HANDLE hDib = m_hNormal;
    if (m_bPressed && m_hSelected)
        hDib = m_hSelected;
    else if (HasFocus() && m_hFocus)
        hDib = m_hFocus;
    const SIZE_T nBlock = hDib ? ::GlobalSize(hDib) : 0;
    BOOL bDrawn = FALSE;
    if (nBlock >= sizeof(BITMAPINFOHEADER)) {
        if (const BITMAPINFOHEADER* pHead = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib))) {
            const SIZE_T nBitsAt = pHead->biSize + DibColorTableSize(pHead);
            if (pHead->biSize >= sizeof(BITMAPINFOHEADER) && nBitsAt < nBlock) {
                const LONG bw = pHead->biWidth;
                const LONG bh = pHead->biHeight < 0 ? -pHead->biHeight : pHead->biHeight;
                const int w = std::min<LONG>(bw, m_rcItem.right - m_rcItem.left);
                const int h = std::min<LONG>(bh, m_rcItem.bottom - m_rcItem.top);
                // Source rows count from the bottom of a bottom-up image:
                // its top rows show when it is taller than the item.
                const int ySrc = pHead->biHeight > 0 ? int(bh - h) : 0;
                if (w > 0 && h > 0)
                    bDrawn = ::SetDIBitsToDevice(pDC->m_hDC, m_rcItem.left, m_rcItem.top, w, h, 0, ySrc, 0, UINT(bh),
                                        reinterpret_cast<const BYTE*>(pHead) + nBitsAt,
                                        reinterpret_cast<const BITMAPINFO*>(pHead), DIB_RGB_COLORS) != 0;
            }
            ::GlobalUnlock(hDib);
        }
    }
    // A face over the bitmap would hide it: with a bitmap shown only the
    // caption follows.
    if (bDrawn)
        DrawCaption(pDC);
    else
        CFOButtonItem::DoDraw(pDC, bDrawState);
}
