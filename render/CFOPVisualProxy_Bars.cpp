// The library's own user-interface parts: toolbox grippers, title bars and
// backgrounds, toolbar faces and their glyph, control-bar titles, the marks
// of check shapes, the texts of the canvas's extra command buttons, label
// placement and port numbers.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

namespace {
// Frame of toolbox title bars.
const COLORREF kTitleFrame = RGB(212, 212, 212);
// Inside of a hot XP-style title bar.
const COLORREF kTitleHot = RGB(255, 232, 167);

void Fill(CDC* pDC, const CRect& rect, COLORREF colour)
{
    CFODrawHelper::FillRectFast(pDC, FOPRect(rect), colour);
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The XP-style face with the gradient-bar option off.
void FillBarFace(CDC* pDC, const CRect& rect)
{
    CBrush brush(gfxData.m_clrThemeBarFace);
    pDC->FillRect(rect, &brush);
}

// The two green marks: a dark outer shape and a light inner one, no outline.
void DrawGreenMark(CDC* pDC, const CRect& rect, bool bRound)
{
    CBrush dark(RGB(0, 179, 0));
    CBrush light(RGB(0, 255, 0));
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    CBrush* pOldBrush = pDC->SelectObject(&dark);
    if (bRound) {
        pDC->Ellipse(rect);
        pDC->SelectObject(&light);
        pDC->Ellipse(rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2);
    } else {
        pDC->RoundRect(rect.left, rect.top, rect.right, rect.bottom, 1, 1);
        pDC->SelectObject(&light);
        pDC->RoundRect(rect.left, rect.top, rect.right - 3, rect.bottom - 3, 1, 1);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
} // namespace

void FOPDoDrawHeaderSortArrow(CDC* pDC, CRect rect, int nDirection, int)
{
    if (!pDC)
        return;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int mx = (l + r) / 2, my = (t + b) / 2;
    CPen penLight(PS_DASH, 0, gfxData.m_clrThemeLight);
    CPen penDark(PS_DASH, 0, gfxData.m_clrThemeDark);
    CPen* pOldPen = pDC->SelectObject(&penLight);
    if (nDirection == 0) {
        Line(pDC, l + 1, t + 4, r + 1, t + 4);
        Line(pDC, r, t + 7, mx, b);
        pDC->SelectObject(&penDark);
        Line(pDC, mx, b, l, t + 7);
        Line(pDC, l, t + 7, r, t + 7);
        Line(pDC, l, t + 3, r, t + 3);
    } else {
        Line(pDC, l + 4, t + 1, l + 4, b + 1);
        Line(pDC, r, my, l + 7, b);
        pDC->SelectObject(&penDark);
        Line(pDC, l + 7, b, l + 7, t);
        Line(pDC, l + 7, t, r, my);
        Line(pDC, l + 3, t, l + 3, b);
    }
    pDC->SelectObject(pOldPen);
}

void CFOPVisualProxy::DoGenAddiToolTips(CString& strText, const UINT& nCmdId)
{
    struct Tip
    {
        UINT nCmdId, nStringId;
    };
    static const Tip kTips[] = {
        {800, 28517},   {30999, 28518}, {31000, 28519}, {31001, 28520}, {31002, 28521}, {31003, 28522},
        {31004, 28523}, {31005, 28525}, {31006, 28526}, {31007, 28527}, {31008, 28528}, {31009, 28529},
        {31010, 28530}, {31011, 28531}, {31012, 28532}, {31013, 28533}, {31014, 28215}, {31015, 28534},
        {31016, 28518}, {31017, 28635}, {31020, 28535}, {31030, 28648}, {31031, 28650}, {31032, 28654},
        {31033, 28655},
    };
    UINT nStringId = 28524;   // "&Other..."
    for (const Tip& tip : kTips)
        if (tip.nCmdId == nCmdId) {
            nStringId = tip.nStringId;
            break;
        }
    if (!strText.LoadString(nStringId))
        strText.Empty();
}

void CFOPVisualProxy::DoDrawToolBoxGipper(CDC* pDC, const CRect& rect)
{
    if (!pDC)
        return;
    if (gfxData.m_bXPStyle) {
        for (int y = rect.top; y < rect.bottom - 4; y += 4) {
            CFODrawHelper::FillRectFast2(pDC, rect.left + 1, y + 1, 2, 2, gfxData.m_clrBtnHilite);
            CFODrawHelper::FillRectFast2(pDC, rect.left, y, 2, 2, gfxData.m_clrBtnShadow);
        }
        return;
    }
    if (!gfxData.m_brValidate.GetSafeHandle())
        gfxData.CreateValidateBrush();
    const COLORREF oldText = pDC->SetTextColor(gfxData.m_clrBtnShadow);
    const COLORREF oldBack = pDC->SetBkColor(gfxData.m_clrBtnFace);
    pDC->FillRect(rect, &gfxData.m_brValidate);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}

void CFOPVisualProxy::DoDrawToolBoxTitleBar(CDC& dc, const CRect& rect, const int& nState, const COLORREF&,
                                            const COLORREF&)
{
    CRect r = rect;
    if (gfxData.m_bXPStyle) {
        if (gfxData.m_nBitsPerPixel < 8)
            dc.Rectangle(r);
        else {
            Fill(&dc, r, gfxData.m_clrThemeBack);
            if (nState) {
                CRect inner = r;
                inner.DeflateRect(2, 2);
                Fill(&dc, inner, kTitleHot);
            }
        }
        r.DeflateRect(2, 2);
        dc.Draw3dRect(r, kTitleFrame, kTitleFrame);
        return;
    }
    if (nState)
        CFODrawHelper::FillGradient2(&dc, r, RGB(255, 255, 255), gfxData.m_clrThemeHot, 1, 0, 0);
    else
        dc.Rectangle(r);
    dc.Draw3dRect(r, kTitleFrame, kTitleFrame);
    CRect inner = r;
    inner.DeflateRect(1, 1);
    dc.Draw3dRect(inner, gfxData.m_clrBtnFace, gfxData.m_clrBtnShadow);
    const CRect bar(r.right - 7, r.top + 2, r.right - 4, r.bottom - 2);
    dc.Draw3dRect(bar, RGB(255, 255, 255), gfxData.m_clrBtnShadow);
}

void CFOPVisualProxy::DoDrawToolBoxBack(CDC* pDC, const CRect& rect, const COLORREF& cr1, const COLORREF&)
{
    if (!pDC)
        return;
    if (gfxData.m_bXPStyle)
        Fill(pDC, rect, gfxData.m_nBitsPerPixel < 8 ? cr1 : RGB(255, 255, 255));
    else
        CFODrawHelper::FillNewAngleGradient(pDC, rect, gfxData.m_clrThemeBack, gfxData.m_clrThemeBack, 45);
}

void CFOPVisualProxy::DoDrawToolBarFace(CDC* pDC, const CRect& rect, const int& bBar)
{
    if (!pDC)
        return;
    if (!gfxData.m_bXPStyle) {
        Fill(pDC, rect, gfxData.m_clrBtnFace);
        return;
    }
    if (!gfxData.m_bGradientBar) {
        FillBarFace(pDC, rect);
        return;
    }
    Fill(pDC, rect, gfxData.m_clrThemeBack);
    if (bBar)
        FOPDoDrawHeaderSortArrow(pDC, CRect(rect.right - 15, rect.bottom - 7, rect.right - 3, rect.bottom - 3), 1, 0);
    else
        FOPDoDrawHeaderSortArrow(pDC, CRect(rect.right - 6, rect.bottom - 16, rect.right - 2, rect.bottom - 4), 0, 0);
}

void CFOPVisualProxy::DoDrawToolBarButtonFace(CDC* pDC, const CRect& rect, const int&)
{
    if (!pDC)
        return;
    if (!gfxData.m_bXPStyle)
        Fill(pDC, rect, gfxData.m_clrBtnFace);
    else if (!gfxData.m_bGradientBar)
        FillBarFace(pDC, rect);
    else
        Fill(pDC, rect, gfxData.m_clrThemeBack);
}

void CFOPVisualProxy::DoDrawControlBarTitle(CDC* pDC, const CRect& rect, const int&)
{
    if (pDC)
        Fill(pDC, rect, gfxData.m_clrThemeBack);
}

void CFOPVisualProxy::FillHighBarShape(CDC* pDC, const FOPRect& rect, const int&, const COLORREF& crColor)
{
    if (pDC)
        CFODrawHelper::FillRectFast(pDC, rect, crColor);
}

void CFOPVisualProxy::DoDrawCheckStyle(CDC* pDC, const CRect& rect, const int& nStyle)
{
    if (!pDC)
        return;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    switch (nStyle) {
    case 0:
        pDC->MoveTo(l + 2, b - 4);
        pDC->LineTo(l + 4, b - 2);
        pDC->LineTo(r + 3, t - 1);
        pDC->MoveTo(l + 2, b - 5);
        pDC->LineTo(l + 4, b - 3);
        pDC->LineTo(r + 3, t - 2);
        Line(pDC, l + 5, b - 2, r + 4, t - 1);
        Line(pDC, l + 2, b - 6, l + 5, b - 3);
        break;
    case 1:
        Line(pDC, l, t, r, b);
        Line(pDC, r, t, l, b);
        break;
    case 2: {
        const int L = l + 1, T = t + 1, R = r - 2, B = b - 2;
        Line(pDC, L, T, R + 1, B + 1);
        Line(pDC, L, B, R + 1, T - 1);
        Line(pDC, L + 1, T, R + 1, B);
        Line(pDC, L, B - 1, R, T - 1);
        Line(pDC, L, T + 1, R, B + 1);
        Line(pDC, L + 1, B, R + 1, T);
        break;
    }
    case 3: {
        CBrush black(RGB(0, 0, 0));
        CBrush* pOldBrush = pDC->SelectObject(&black);
        pDC->Ellipse(l + 2, t + 2, r - 2, b - 2);
        pDC->SelectObject(pOldBrush);
        break;
    }
    case 4:
        DrawGreenMark(pDC, rect, true);
        break;
    case 5:
        DrawGreenMark(pDC, rect, false);
        break;
    default:
        Line(pDC, l + 2, t + 2, r - 2, b - 2);
        Line(pDC, l + 3, t + 2, r - 1, b - 2);
        Line(pDC, r - 2, t + 2, l + 2, b - 2);
        Line(pDC, r - 3, t + 2, l + 1, b - 2);
        break;
    }
}

CRect CFOPVisualProxy::GenLabelPosition(const int&, const CRect& rcShape, const int& nPosition, const CSize& szLabel)
{
    const int g = gfxData.m_nLabelGap, h = gfxData.m_nLabelLift;
    const int mx = (rcShape.left + rcShape.right) / 2, my = (rcShape.top + rcShape.bottom) / 2;
    const int hx = szLabel.cx / 2, hy = szLabel.cy / 2;
    // Beside or on the shape the label is raised by the lift and one gap
    // taller than the text.
    const int sideTop = my - hy - h, sideBottom = sideTop + szLabel.cy + g;
    switch (nPosition) {
    case 0:
        return CRect(mx - hx + g, sideTop, mx + hx + g, sideBottom);
    case 1:
        return CRect(mx - hx + g, rcShape.top - szLabel.cy - g, mx + hx + g, rcShape.top);
    case 3:
        return CRect(rcShape.left - szLabel.cx - g, sideTop, rcShape.left, sideBottom);
    case 4:
        return CRect(rcShape.right, sideTop, rcShape.right + szLabel.cx + g, sideBottom);
    default:
        return CRect(mx - hx + g, rcShape.bottom, mx + hx + g, rcShape.bottom + szLabel.cy + g);
    }
}

void CFOPVisualProxy::DoDrawPortIndexLabel(CDC* pDC, const CPoint& pt, const int& nIndex, const int&, const int&)
{
    if (!pDC)
        return;
    const COLORREF oldText = pDC->SetTextColor(RGB(255, 0, 0));
    CString strText;
    strText.Format("%d", nIndex);
    GDITextOut(pDC, pt.x, pt.y, strText);
    pDC->SetTextColor(oldText);
}
