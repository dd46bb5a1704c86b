// Bar borders, themed text and icons, text effects and the shape hooks of
// the renderer.
#include "render/CFOPVisualProxy.h"

#include <cstdlib>
#include <cstring>
#include <uxtheme.h>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {
typedef HRESULT(WINAPI* DrawThemeTextExFn)(HANDLE, HDC, int, int, LPCWSTR, int, DWORD, LPRECT, const DTTOPTS*);
typedef HRESULT(WINAPI* DrawThemeIconFn)(HANDLE, HDC, int, int, LPCRECT, HIMAGELIST, int);

int HalfWay(int c, int h) { return c + (h - c) / 2; }

// Relief depth by the height of the DC's font.
int ReliefDepth(CDC* pDC)
{
    LOGFONTA lf = {};
    HGDIOBJ font = ::GetCurrentObject(pDC->m_hAttribDC, OBJ_FONT);
    if (font)
        ::GetObjectA(font, sizeof lf, &lf);
    const int h = std::abs(int(lf.lfHeight));
    return h < 10 ? 1 : h < 16 ? 2 : h < 22 ? 3 : h < 40 ? 4 : 5;
}
}

void CFOPVisualProxy::OnDrawBarBorder(CDC* pDC, const CRect& rect, COLORREF crColor, const CRect& rcWidths)
{
    if (!pDC)
        return;
    CRect r = rect;
    CRect w = rcWidths;
    CBrush outer(crColor);
    CBrush* old = pDC->SelectObject(&outer);
    pDC->PatBlt(r.left, r.top, w.left, r.Height(), PATCOPY);
    pDC->PatBlt(r.left, r.top, r.Width(), w.top, PATCOPY);
    pDC->PatBlt(r.right - w.right, r.top, w.right, r.Height(), PATCOPY);
    pDC->PatBlt(r.left, r.bottom - w.bottom, r.Width(), w.bottom, PATCOPY);

    r.DeflateRect(1, 1, 1, 1);
    w = CRect(w.left + 1, w.top + 1, w.right - 1, w.bottom - 1);
    const COLORREF hi = gfxData.m_clrBtnHilite;
    CBrush inner(RGB(HalfWay(GetRValue(crColor), GetRValue(hi)), HalfWay(GetGValue(crColor), GetGValue(hi)),
                     HalfWay(GetBValue(crColor), GetBValue(hi))));
    pDC->SelectObject(&inner);
    pDC->PatBlt(r.left, r.top + 1, w.left, r.Height() - 2, PATCOPY);
    pDC->PatBlt(r.left + 1, r.top, r.Width() - 2, w.top, PATCOPY);
    pDC->PatBlt(r.right - w.right, r.top + 1, w.right, r.Height() - 2, PATCOPY);
    pDC->PatBlt(r.left + 1, r.bottom - w.bottom, r.Width() - 2, w.bottom, PATCOPY);
    pDC->SelectObject(old);
}

int CFOPVisualProxy::DoDrawThemeText(CDC* pDC, CString strText, CRect rect, DWORD dwFormat, int nGlowSize,
                                     COLORREF crText)
{
    if (!pDC)
        return 0;
    const COLORREF oldColor = pDC->GetTextColor();
    pDC->SetTextColor(RGB(0, 0, 0));
    DrawThemeTextExFn fn = reinterpret_cast<DrawThemeTextExFn>(reinterpret_cast<void*>(m_pfnDrawThemeTextEx));
    if (m_hThemeButton && fn) {
        const LPCSTR text = strText;
        const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        WCHAR* wide = new WCHAR[n > 0 ? n : 1];
        wide[0] = 0;
        if (n > 0)
            ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide, n);
        // The record's own size: 64 bytes on 32-bit, larger on 64-bit.
        DTTOPTS opts;
        memset(&opts, 0, sizeof opts);
        opts.dwSize = sizeof opts;
        opts.dwFlags = DTT_COMPOSITED;
        if (nGlowSize > 0) {
            opts.dwFlags |= DTT_GLOWSIZE;
            opts.iGlowSize = nGlowSize;
        }
        if (crText != 0xFFFFFFFF) {
            opts.dwFlags |= DTT_TEXTCOLOR;
            opts.crText = crText;
        }
        fn(m_hThemeButton, pDC->m_hDC, 0, 0, wide, -1, dwFormat, &rect, &opts);
        delete[] wide;
        pDC->SetTextColor(oldColor);
        return 1;
    }
    pDC->DrawText(strText, &rect, dwFormat);
    pDC->SetTextColor(oldColor);
    return 0;
}

int CFOPVisualProxy::DoDrawThemeIcon(CDC* pDC, HICON hIcon, CRect rect)
{
    if (!pDC)
        return 0;
    DrawThemeIconFn fn = reinterpret_cast<DrawThemeIconFn>(reinterpret_cast<void*>(m_pfnDrawThemeIcon));
    if (m_hThemeWindow && fn) {
        HIMAGELIST list = ::ImageList_Create(rect.Width(), rect.Height(), ILC_COLOR32 | ILC_MASK, 0, 0);
        if (list) {
            ::ImageList_ReplaceIcon(list, -1, hIcon);
            fn(m_hThemeWindow, pDC->m_hDC, 0, 0, &rect, list, 0);
            ::ImageList_Destroy(list);
        }
        return 1;
    }
    ::DrawStateA(pDC->m_hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, rect.left, rect.top,
                 rect.Width(), rect.Height(), DST_ICON);
    return 0;
}

void CFOPVisualProxy::DoExtTextOut(CDC* pDC, int x, int y, UINT, CRect, LPCSTR lpszText, UINT, int*)
{
    if (!pDC)
        return;
    if (!lpszText || !*lpszText)
        lpszText = " ";
    pDC->TextOut(x, y, lpszText, int(strlen(lpszText)));
}

void CFOPVisualProxy::CoolExTextOut(CDC* pDC, CRect rect, UINT nOptions, CRect rcClip, LPCSTR lpszText,
                                    UINT nCount, int nStyle, const COLORREF& crEffect)
{
    if (!pDC)
        return;
    const int x = rect.left, y = rect.top;
    if (nStyle == 0) {
        DoDrawTextOut(pDC, CPoint(x, y), CString(lpszText ? lpszText : ""), int(nCount));
        return;
    }
    if (nStyle == 1) {
        DoExtTextOut(pDC, x, y, nOptions, rcClip, lpszText, nCount, nullptr);
        return;
    }
    if (nStyle < 2 || nStyle > 4)
        return;

    // The passes write the first nCount characters (never past the end).
    const size_t nLen = lpszText ? strlen(lpszText) : 0;
    const int n = int(nCount < nLen ? nCount : nLen);
    const CString part(lpszText ? lpszText : "", n);
    CFOPVisualProxy* pDraw = VxDraw();
    auto pass = [&](int dx, int dy) {
        CRect clip = rcClip;
        clip.OffsetRect(dx, dy);
        pDraw->DoExtTextOut(pDC, x + dx, y + dy, nOptions, clip, part, UINT(n), nullptr);
    };

    const COLORREF oldColor = pDC->SetTextColor(crEffect);
    if (nStyle == 2) {
        const int d = rect.Height() / 9 < 2 ? 2 : rect.Height() / 9;
        pass(d, d);
    } else {
        const int k = ReliefDepth(pDC);
        if (nStyle == 3)
            for (int i = k; i >= 1; i--)
                pass(i, i);
        else
            for (int i = k; i >= 1; i--)
                pass(-i, -i);
    }
    pDC->SetTextColor(oldColor);
    pass(0, 0);
}

void CFOPVisualProxy::DoDisconnectData(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    CObject* pData = pShape->GetItemData();
    if (pData) {
        // Cleared before the delete, so the shape never holds a dead pointer.
        pShape->m_pItemData = nullptr;
        delete pData;
    }
}

CPoint CFOPVisualProxy::GenNearPoint(POINT*, int, const int&, double, const CPoint*) { return CPoint(0, 0); }
