// Least forms of the bar painting operations; their own issue completes
// them in place.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "geometry/FOPRect.h"

void CFOPVisualProxy::DoGenAddiToolTips(CString&, const UINT&) {}

void CFOPVisualProxy::DoDrawToolBoxGipper(CDC*, const CRect&) {}

void CFOPVisualProxy::DoDrawToolBoxTitleBar(CDC&, const CRect&, const int&, const COLORREF&, const COLORREF&) {}

void CFOPVisualProxy::DoDrawToolBoxBack(CDC*, const CRect&, const COLORREF&, const COLORREF&) {}

void CFOPVisualProxy::DoDrawToolBarFace(CDC*, const CRect&, const int&) {}

void CFOPVisualProxy::DoDrawToolBarButtonFace(CDC*, const CRect&, const int&) {}

void CFOPVisualProxy::DoDrawControlBarTitle(CDC*, const CRect&, const int&) {}

void CFOPVisualProxy::DoDrawCheckStyle(CDC*, const CRect&, const int&) {}

CRect CFOPVisualProxy::GenLabelPosition(const int&, const CRect& rcShape, const int&, const CSize& szLabel)
{
    const CPoint c = rcShape.CenterPoint();
    return CRect(c.x - szLabel.cx / 2, c.y - szLabel.cy / 2, c.x - szLabel.cx / 2 + szLabel.cx,
                 c.y - szLabel.cy / 2 + szLabel.cy);
}

void CFOPVisualProxy::DoDrawPortIndexLabel(CDC*, const CPoint&, const int&, const int&, const int&) {}

void CFOPVisualProxy::FillHighBarShape(CDC* pDC, const FOPRect& rect, const int&, const COLORREF& crColor)
{
    if (!pDC || !pDC->m_hDC)
        return;
    HBRUSH brush = ::CreateSolidBrush(crColor);
    ::FillRect(pDC->m_hDC, &rect, brush);
    ::DeleteObject(brush);
}
