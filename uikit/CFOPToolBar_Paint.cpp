#include "render/CFOPDrawDC.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPBtnDrawHelper.h"
#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

namespace
{
void Square(CDC* pDC, int x, int y, COLORREF cr)
{
    pDC->FillSolidRect(x, y, 2, 2, cr);
}

// The five pixels of each rounded corner: the corner, two more along the
// vertical edge, one along the horizontal edge and the diagonal neighbour.
void RoundCorners(CDC* pDC, const CRect& face, COLORREF cr)
{
    const int l = face.left, t = face.top, r = face.right, b = face.bottom;
    const struct
    {
        int x, y, dx, dy;
    } corners[] = {{l, t, 1, 1}, {l, b, 1, -1}, {r, t, -1, 1}, {r, b, -1, -1}};
    for (const auto& c : corners)
    {
        pDC->SetPixel(c.x, c.y, cr);
        pDC->SetPixel(c.x, c.y + c.dy, cr);
        pDC->SetPixel(c.x, c.y + 2 * c.dy, cr);
        pDC->SetPixel(c.x + c.dx, c.y, cr);
        pDC->SetPixel(c.x + c.dx, c.y + c.dy, cr);
    }
}
} // namespace

void CFOPToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    CFOPDrawDC mem(&dc, rect, GetColor1());
    if (IsVisible())
        DoPaint(&mem);
}

void CFOPToolBar::DoPaint(CDC* pDC)
{
    if (!pDC)
        return;
    if (gfxData.m_bXPStyle)
    {
        CRect face;
        GetClientRect(&face);
        face.left += 1;
        if (CFOPVisualProxy* proxy = VxDraw())
            proxy->DoDrawToolBarFace(pDC, face, m_nVertDock);
        if (!IsFloating())
        {
            if (m_nVertDock)
            {
                if (face.Width() - 4 > 5)
                    for (int x = 6; x - 1 < face.Width() - 4; x += 4)
                    {
                        Square(pDC, x, 7, gfxData.m_clrBtnHilite);
                        Square(pDC, x - 1, 6, gfxData.m_clrBtnShadow);
                    }
            }
            else if (face.Height() - 8 > 5)
                for (int y = 6; y - 1 < face.Height() - 8; y += 4)
                {
                    Square(pDC, 6, y, gfxData.m_clrBtnHilite);
                    Square(pDC, 5, y - 1, gfxData.m_clrBtnShadow);
                }
            RoundCorners(pDC, face, gfxData.m_clrThemeBack1);
        }
    }
    if (DoOtherMehod2() == 0)
        return;
    CFOPBtnDrawHelper* data = GetDrawData();
    if (!data->DoMethodB3(pDC, m_nMaxButtonCx, m_nMaxButtonCy, this))
        return;
    for (int i = 0; i < DoOtherMehod2(); ++i)
    {
        CFOPToolBarButton* button = GetBtnObject(i);
        if (!button->IsHidden())
            button->MethodTemp14(pDC, data);
    }
    data->DoMethodB2();
}

void CFOPToolBar::DoMethod4(CDC* pDC, CRect& rect)
{
    if (!pDC || (m_dwStyle & CBRS_FLOATING))
        return;
    const BOOL left = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const BOOL top = !left && (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    if (!left && !top)
        return;
    gfxData.CreateValidateBrush();
    CRect grip = rect;
    grip.DeflateRect(1, 1);
    const int gap = m_gripButton.m_nGap;
    if (left)
    {
        grip.right = grip.left + m_gripButton.GetWidth();
        grip.top += gap;
        grip.bottom -= gap;
    }
    else
    {
        grip.bottom = grip.top + m_gripButton.GetHeight();
        grip.left += gap;
        grip.right -= gap;
    }
    if (m_dwExBarStyle & FOPBS_CLOSEBOX)
        DoMethod5(pDC, grip, left);
    if (m_dwExBarStyle & FOPBS_EXPANDBOX)
        DoMethod6(pDC, grip, left);
    if (!gfxData.m_bXPStyle)
    {
        if (left)
            pDC->Draw3dRect(grip.left + 1 + m_gripButton.m_cxButtonInset, grip.top, m_gripButton.m_cxGrip,
                            grip.Height(), gfxData.m_clrBtnHilite, gfxData.m_clrBtnShadow);
        else
            pDC->Draw3dRect(grip.left, grip.top + 1 + m_gripButton.m_cyButtonInset, grip.Width(),
                            m_gripButton.m_cyGrip, gfxData.m_clrBtnHilite, gfxData.m_clrBtnShadow);
        return;
    }
    CFOPVisualProxy* proxy = VxDraw();
    if (!proxy)
        return;
    CPen pen(PS_SOLID, 1, gfxData.m_clrBtnShadow2);
    CPen* old = pDC->SelectObject(&pen);
    if (left && rect.Height() > 9)
        for (int i = 0, y = rect.top + 4; i < (rect.Height() - 8) / 2; ++i, y += 2)
            proxy->GDILine(pDC, CPoint(rect.left + 4, y), CPoint(rect.left + 7, y));
    if (top && rect.Width() > 9)
        for (int i = 0, x = rect.left + 4; i < (rect.Width() - 8) / 2; ++i, x += 2)
            proxy->GDILine(pDC, CPoint(x, rect.top + 4), CPoint(x, rect.top + 7));
    pDC->SelectObject(old);
}

void CFOPToolBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (!pDC || !(m_dwStyle & CBRS_BORDER_ANY))
        return;
    if (IsCoolLook())
    {
        const COLORREF edge = gfxData.m_clrThemeBack1;
        if (m_dwStyle & CBRS_BORDER_LEFT)
            pDC->FillSolidRect(0, 0, 1, rect.Height() - 1, edge);
        if (m_dwStyle & CBRS_BORDER_TOP)
            pDC->FillSolidRect(0, 0, rect.Width() - 1, 1, edge);
        if (m_dwStyle & CBRS_BORDER_RIGHT)
            pDC->FillSolidRect(rect.right - 1, 1, 1, rect.Height() - 2, gfxData.m_clrBtnShadow);
        if (m_dwStyle & CBRS_BORDER_BOTTOM)
            pDC->FillSolidRect(0, rect.bottom - 1, rect.Width() - 1, 1, gfxData.m_clrBtnShadow);
        if (!m_pDockContext)
        {
            pDC->FillSolidRect(0, 0, rect.Width(), 1, gfxData.m_clrBtnShadow);
            pDC->FillSolidRect(0, 1, rect.Width(), 1, gfxData.m_clrBtnHilite);
        }
    }
    else if (!rect.IsRectEmpty())
    {
        rect.right -= 1;
        rect.bottom -= 1;
    }
    CFOPControlBar::DrawBorders(pDC, rect);
}
