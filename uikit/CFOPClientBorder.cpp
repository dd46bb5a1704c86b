#include "uikit/CFOPClientBorder.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"

const int CFOPClientBorder::cx = 6;
const int CFOPClientBorder::cy = 6;
const int CFOPClientEdge::cx = 2;
const int CFOPClientEdge::cy = 2;

CFOPClientBorder::CFOPClientBorder(foRowState nRowState, foBarLayout nLayout, const RECT& rect)
    : m_pData(new FOPClientBorderData{{0, 0, 0, 0}, {0, 0}, FALSE, FALSE, nLayout, nRowState, rect, 0, 0, 0, FALSE})
{
}

CFOPClientBorder::~CFOPClientBorder()
{
    delete m_pData;
}

void CFOPClientBorder::Draw(CDC* pDC)
{
    const CRect r = m_pData->m_rect;
    const BOOL vert = m_pData->m_nLayout == foLayoutVert;
    if (gfxData.m_bXPStyle) {
        // Grip dots along the splitter.
        if (vert) {
            for (int y = r.top + 1; y - 1 < r.bottom - 4; y += 4) {
                pDC->FillSolidRect(r.left + 1, y, 2, 2, gfxData.m_clrBtnHilite);
                pDC->FillSolidRect(r.left, y - 1, 2, 2, gfxData.m_clrBtnShadow);
            }
        } else {
            for (int x = r.left + 1; x - 1 < r.right; x += 4) {
                pDC->FillSolidRect(x, r.top + 1, 2, 2, gfxData.m_clrBtnHilite);
                pDC->FillSolidRect(x - 1, r.top, 2, 2, gfxData.m_clrBtnShadow);
            }
        }
        return;
    }
    // A raised bar.
    if (vert) {
        pDC->FillSolidRect(r.left + 1, r.top, r.Width() - 3, r.Height(), gfxData.m_clrThemeHot);
        pDC->FillSolidRect(r.left, r.top, 1, r.Height(), gfxData.m_clrBtnHilite);
        pDC->FillSolidRect(r.right - 2, r.top, 1, r.Height(), gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.right - 1, r.top, 1, r.Height(), gfxData.m_clrWindowFrame);
    } else {
        pDC->FillSolidRect(r.left, r.top + 1, r.Width(), r.Height() - 3, gfxData.m_clrThemeHot);
        pDC->FillSolidRect(r.left, r.top, r.Width(), 1, gfxData.m_clrBtnHilite);
        pDC->FillSolidRect(r.left, r.bottom - 2, r.Width(), 1, gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, gfxData.m_clrWindowFrame);
    }
}

CFOPClientEdge::CFOPClientEdge(foBarLayout nLayout, const RECT& rect)
    : m_pData(new FOPClientEdgeData{nLayout, rect, FALSE})
{
}

CFOPClientEdge::~CFOPClientEdge()
{
    delete m_pData;
}

void CFOPClientEdge::Draw(CDC* pDC)
{
    const CRect r = m_pData->m_rect;
    if (m_pData->m_nLayout == foLayoutVert) {
        pDC->FillSolidRect(r.left, r.top, 1, r.Height(), gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.left + 1, r.top, 1, r.Height(), gfxData.m_clrBtnHilite);
    } else {
        pDC->FillSolidRect(r.left, r.top, r.Width(), 1, gfxData.m_clrBtnShadow);
        pDC->FillSolidRect(r.left, r.top + 1, r.Width(), 1, gfxData.m_clrBtnHilite);
    }
}
