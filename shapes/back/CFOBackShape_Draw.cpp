// The page: the order of a pass, the DC set-up, clipping, the paper frame,
// the page fill, page breaks, margins, the printable-area outline and the
// background shapes.
#include "shapes/back/CFOBackShape.h"

#include <algorithm>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const COLORREF kOutlineColor = 0xB8B0A9;
const COLORREF kBreakColor = 0xC47246;
const int kSurround = 35;
const int kTitleExtra = 17;

// Touching edges count as meeting.
BOOL Meets(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

CRect Common(const CRect& a, const CRect& b)
{
    return CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
}

BOOL IsEmptyArea(const CRect& rc)
{
    return rc.Width() <= 0 || rc.Height() <= 0;
}

// The sides of rc that are real edges inside rcClip.
void DrawEdges(CDC* pDC, const CRect& rc, const CRect& rcClip)
{
    CFOPVisualProxy* vx = VxDraw();
    const CPoint tl(rc.left, rc.top), tr(rc.right, rc.top), br(rc.right, rc.bottom), bl(rc.left, rc.bottom);
    if (rc.top > rcClip.top)
        vx->GDILine(pDC, tl, tr);
    if (rc.right < rcClip.right)
        vx->GDILine(pDC, tr, br);
    if (rc.bottom < rcClip.bottom)
        vx->GDILine(pDC, br, bl);
    if (rc.left > rcClip.left)
        vx->GDILine(pDC, bl, tl);
}

// Selects a pen and the null brush for the life of the scope.
class PenScope
{
public:
    PenScope(CDC* pDC, int nStyle, int nWidth, COLORREF cr) : m_pDC(pDC)
    {
        if (!m_pen.CreatePen(nStyle, nWidth, cr))
            return;
        m_pOldPen = pDC->SelectObject(&m_pen);
        m_pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        m_bMade = TRUE;
    }
    ~PenScope()
    {
        if (!m_bMade)
            return;
        m_pDC->SelectObject(m_pOldPen);
        if (m_pOldBrush)
            m_pDC->SelectObject(m_pOldBrush);
    }
    BOOL IsMade() const { return m_bMade; }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOldPen = nullptr;
    CGdiObject* m_pOldBrush = nullptr;
    BOOL m_bMade = FALSE;
};

} // namespace

// ---- Entry points

void CFOBackShape::OnDraw(CDC* pDC, const CRect& rcClip)
{
    if (!pDC)
        return;
    m_bPrinting = pDC->IsPrinting();
    PrepareDC(pDC);
    OnDrawForm(pDC, rcClip);
    ClearDC(pDC);
}

void CFOBackShape::OnDrawSimple(CDC* pDC, const CRect& rcClip)
{
    if (!pDC)
        return;
    m_bPrinting = pDC->IsPrinting();
    m_bSimpleDraw = TRUE;
    PrepareDC(pDC);
    OnDrawForm(pDC, rcClip);
    ClearDC(pDC);
    m_bSimpleDraw = FALSE;
}

void CFOBackShape::OnDrawOut(CDC* pDC, const CRect& rcClip)
{
    if (!pDC)
        return;
    m_bSimpleDraw = TRUE;
    m_bPrinting = pDC->IsPrinting();
    PrepareDC(pDC);
    gfxData.m_bSmoothDraw = FALSE;
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    const BOOL bDesign = pForm && pForm->IsDesignMode();
    if (m_pModel && bDesign && !m_bPrinting && gfxData.m_bDetailedDraw && pForm->IsGrid()) {
        CRect rcGrid(m_pModel->GetPagePosition());
        OnDrawGrid(pDC, rcGrid, rcClip);
    }
    if (m_pModel && !m_pModel->IsFormMode() && !m_bPrinting && m_pModel->IsBorderShow() && bDesign)
        DrawPrintableOutline(pDC, rcClip);
    ClearDC(pDC);
    m_bSimpleDraw = FALSE;
}

// ---- Device context

void CFOBackShape::PrepareDC(CDC* pDC)
{
    m_nSavedDC = pDC->SaveDC();
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    if (gfxData.m_bKeepDCSetup || !pForm)
        return;
    pDC->SetBkMode(OPAQUE);
    if (m_pModel->IsFontPropShow())
        if (CFont* pFont = pForm->GetFont(nullptr))
            pDC->SelectObject(pFont);
    if (CBrush* pBrush = pForm->GetBrush(pDC))
        pDC->SelectObject(pBrush);
    pDC->SetBkColor(pForm->GetBkColor());
    pDC->SetTextColor(pForm->GetPatternColor());
    CPen* pPen = nullptr;
    if (!m_pModel->IsFormMode() && !m_bPrinting && m_pModel->IsBorderShow())
        pPen = GetBorderPen();
    if (pPen)
        pDC->SelectObject(pPen);
    else
        pDC->SelectStockObject(NULL_PEN);
}

void CFOBackShape::ClearDC(CDC* pDC)
{
    pDC->RestoreDC(m_nSavedDC);
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    if (!gfxData.m_bKeepDCSetup && !gfxData.m_bWinNT && pForm && m_pModel->IsFontPropShow())
        pForm->ReleaseFontObject();
}

CPen* CFOBackShape::GetBorderPen()
{
    if (m_pBorderPen)
        return m_pBorderPen;
    CPen* pPen = new CPen;
    if (!pPen->CreatePen(PS_SOLID, 0, gfxData.m_crPageShadow)) {
        delete pPen;
        return nullptr;
    }
    m_pBorderPen = pPen;
    return m_pBorderPen;
}

// ---- Clipping

void CFOBackShape::ClipToCanvas(CRect& rc, CDC*, const int& bWithBorder)
{
    if (!m_pModel) {
        rc.SetRectEmpty();
        return;
    }
    CRect rcPage(m_pModel->GetPagePosition());
    if (bWithBorder && !m_pModel->IsFormMode() && !m_bPrinting && !gfxData.m_bCADDrawing) {
        if (m_pModel->GetPageWidthWithPrintPages() == 1 && m_pModel->GetPageHeightWithPrintPages() == 1) {
            const CRect m = m_pModel->GetCurPhyMargin();
            rcPage.InflateRect(m.left, m.top, m.right, m.bottom);
        } else {
            rcPage.InflateRect(kSurround, kSurround);
        }
    }
    if (m_bPrinting) {
        rc = rcPage;
        rc.NormalizeRect();
        return;
    }
    if (Meets(rc, rcPage))
        rc = Common(rc, rcPage);
    else
        rc.SetRectEmpty();
    // A model whose canvas never stored a visible area is not clipped by it.
    const CRect rcVisible(m_pModel->m_rcVisibleBound);
    if (!gfxData.m_bPlainDrawing && !IsEmptyArea(rc) && !IsEmptyArea(rcVisible) && Meets(rc, rcVisible))
        rc = Common(rc, rcVisible);
    rc.NormalizeRect();
}

// ---- The pass

void CFOBackShape::OnDrawForm(CDC* pDC, const CRect& rcClip)
{
    if (!m_pModel)
        return;
    const BOOL bSavedSmooth = gfxData.m_bSmoothDraw;
    gfxData.m_bSmoothDraw = FALSE;
    CFOFormProperties* pForm = m_pModel->GetDefaultProperty();
    const BOOL bDesign = pForm && pForm->IsDesignMode();
    const BOOL bForm = m_pModel->IsFormMode();
    const BOOL bFreeSize = m_pModel->IsFormFreeSize();
    const CRect rcPage(m_pModel->GetPagePosition());
    const BOOL bDetailed = gfxData.m_bDetailedDraw;

    if (m_pModel->IsSelected() && bDetailed && !m_bPrinting && bForm && bFreeSize) {
        CRect rcDevice(rcPage);
        ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, reinterpret_cast<LPPOINT>(&rcDevice), 2);
        const int nSaved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
        DrawFormDragMark(pDC, rcDevice);
        pDC->RestoreDC(nSaved);
    }

    OnDrawBack(pDC, rcClip);

    if (bForm && bDetailed && pForm)
        DrawFormFrame(pDC, rcPage, rcClip);

    const BOOL bGrid = pForm && pForm->IsGrid();
    if (!m_bPrinting && bDetailed) {
        if (bGrid && bDesign && !m_pModel->m_bDragSnapshot) {
            CRect rcGrid = FormGridRect(rcPage);
            OnDrawGrid(pDC, rcGrid, rcClip);
        }
    } else if (bGrid && m_pModel->IsGridPrintable() && !m_pModel->m_bDragSnapshot) {
        CRect rcGrid = FormGridRect(rcPage);
        OnDrawGrid(pDC, rcGrid, rcClip);
    }
    if (!m_bSimpleDraw)
        DrawPrintableOutline(pDC, rcClip);

    if (!m_bPrinting && bDetailed && pForm && pForm->HasMargin() && !m_bSimpleDraw) {
        const FieldUnit nPoints = FUNIT_POINT;
        double l = pForm->GetMarginXStart(), t = pForm->GetMarginYStart();
        double r = pForm->GetMarginXEnd(), b = pForm->GetMarginYEnd();
        m_pModel->ConvertToMapLog(nPoints, l, FALSE);
        m_pModel->ConvertToMapLog(nPoints, t, TRUE);
        m_pModel->ConvertToMapLog(nPoints, r, FALSE);
        m_pModel->ConvertToMapLog(nPoints, b, TRUE);
        CRect rcMargin(rcPage.left + int(l), rcPage.top + int(t), rcPage.right - int(r), rcPage.bottom - int(b));
        if (bForm && pForm->HasTitleBar())
            rcMargin.top += kTitleExtra;
        OnDrawPageMargin(pDC, rcMargin, rcClip);
    }

    gfxData.m_bSmoothDraw = bSavedSmooth;
    if (!m_bSimpleDraw)
        DrawBackShapes(pDC, rcClip);
}

void CFOBackShape::DrawPrintableOutline(CDC* pDC, const CRect& rcClip)
{
    if (!m_pModel || m_pModel->IsFormMode() || m_bPrinting || !m_pModel->IsBorderShow())
        return;
    CRect rcB(m_pModel->GetPagePosition());
    CRect rcA(rcB);
    ClipToCanvas(rcA, pDC, TRUE);
    if (!IsEmptyArea(rcA) && Meets(rcA, rcClip))
        rcB = Common(rcA, rcClip);
    if (IsEmptyArea(rcB))
        return;
    PenScope pen(pDC, PS_SOLID, 1, kOutlineColor);
    if (pen.IsMade())
        DrawEdges(pDC, rcB, rcClip);
}

// ---- Paper and fill

void CFOBackShape::OnDrawBack(CDC* pDC, const CRect& rcClip)
{
    if (!m_pModel)
        return;
    CFOFormProperties* pForm = m_pModel->GetDefaultProperty();
    const BOOL bForm = m_pModel->IsFormMode();
    const CRect rcPage(m_pModel->GetPagePosition());
    CFOPVisualProxy* vx = VxDraw();

    if (!bForm && !m_bPrinting && m_pModel->IsBorderShow()) {
        CRect q(rcPage);
        if (!gfxData.m_bCADDrawing) {
            if (m_pModel->GetPageWidthWithPrintPages() == 1 && m_pModel->GetPageHeightWithPrintPages() == 1) {
                const CRect m = m_pModel->GetCurPhyMargin();
                q.InflateRect(m.left, m.top, m.right, m.bottom);
            } else {
                q.InflateRect(kSurround, kSurround);
            }
        }
        auto fillClipped = [&](CRect rc, CBrush* pBrush) {
            ClipToCanvas(rc, pDC, TRUE);
            if (!Meets(rc, rcClip))
                return;
            rc = Common(rc, rcClip);
            if (!IsEmptyArea(rc))
                vx->GDIFillRect(pDC, &rc, pBrush);
        };
        if (!gfxData.m_bPlainDrawing) {
            CBrush shadow;
            if (shadow.CreateSolidBrush(gfxData.m_crPageShadow)) {
                fillClipped(CRect(q.right - 2, q.top + 6, q.right + 6, q.bottom + 6), &shadow);
                fillClipped(CRect(q.left + 6, q.bottom - 2, q.right + 6, q.bottom + 6), &shadow);
            }
        }
        CBrush white;
        if (white.CreateSolidBrush(0xFFFFFF)) {
            fillClipped(CRect(q.left, q.top, rcPage.left + 2, q.bottom), &white);
            fillClipped(CRect(rcPage.left, q.top, rcPage.right, rcPage.top + 2), &white);
            fillClipped(CRect(rcPage.right - 2, q.top, q.right, q.bottom), &white);
            fillClipped(CRect(rcPage.left, rcPage.bottom - 2, rcPage.right, q.bottom), &white);
        }
        if (!gfxData.m_bCADDrawing) {
            CRect a(q);
            ClipToCanvas(a, pDC, TRUE);
            if (!IsEmptyArea(a) && !IsEmptyArea(Common(a, rcClip))) {
                PenScope pen(pDC, PS_SOLID, 2, kOutlineColor);
                if (pen.IsMade())
                    DrawEdges(pDC, q, rcClip);
            }
        }
    }

    if (m_bSimpleDraw || !pForm)
        return;
    const int t = pForm->GetBrushType();
    CRect r(rcPage);
    if (t < 42) {
        r = rcClip;
        ClipToCanvas(r, pDC, FALSE);
        if (IsEmptyArea(r))
            return;
    }
    if (t < 3) {
        if (Meets(r, rcClip)) {
            r = Common(r, rcClip);
            if (CBrush* pBrush = pForm->GetBrush(nullptr))
                vx->GDIFillRect(pDC, &r, pBrush);
        }
    } else if (t < 42) {
        if (!m_bPrinting) {
            if (CBrush* pBrush = pForm->GetBrush(nullptr))
                vx->GDIFillRect(pDC, &r, pBrush);
        } else {
            if (Meets(r, rcClip))
                r = Common(r, rcClip);
            const int nSaved = pDC->SaveDC();
            POINT pts[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
            pDC->BeginPath();
            vx->GDIPolyline(pDC, pts, 5);
            pDC->EndPath();
            pDC->SelectClipPath(RGN_AND);
            CDC mem;
            CBitmap bmp;
            if (r.Width() > 0 && r.Height() > 0 && mem.CreateCompatibleDC(pDC) &&
                bmp.CreateCompatibleBitmap(pDC, r.Width(), r.Height())) {
                CBitmap* pOld = mem.SelectObject(&bmp);
                mem.SetTextColor(pForm->GetPatternColor());
                mem.SetBkColor(pForm->GetBkColor());
                mem.SetBkMode(OPAQUE);
                CRect rcMem(0, 0, r.Width(), r.Height());
                if (CBrush* pBrush = pForm->GetBrush(pDC))
                    vx->GDIFillRect(&mem, &rcMem, pBrush);
                pDC->StretchBlt(r.left, r.top, r.Width(), r.Height(), &mem, 0, 0, r.Width(), r.Height(), SRCCOPY);
                mem.SelectObject(pOld);
            }
            pDC->RestoreDC(nSaved);
        }
    } else {
        const int nSaved = pDC->SaveDC();
        if (!m_bPrinting) {
            CRect rcDevice(rcPage);
            pDC->LPtoDP(&rcDevice);
            CRgn rgn;
            if (rgn.CreateRectRgnIndirect(&rcDevice))
                pDC->SelectClipRgn(&rgn, RGN_AND);
        }
        if (t < 62)
            CFODrawHelper::FillGradientWithType(pDC, rcPage, pForm->GetBkColor(), pForm->GetPatternColor(), t - 42,
                                                nullptr);
        else if (t < 92)
            vx->FillBitmapWithType(pDC, rcPage, 1, UINT(t - 62), nullptr);
        else
            vx->FillCustomWithType(pDC, rcPage, 1, UINT(t - 92), pForm->GetBkColor(), pForm->GetPatternColor(), 1,
                                   nullptr, nullptr);
        pDC->RestoreDC(nSaved);
    }
    vx->Create(1);
}

// ---- Page breaks and margins

void CFOBackShape::OnDrawPageMargin(CDC* pDC, CRect& rcMargin, const CRect& rcClip)
{
    if (!m_pModel)
        return;
    CFOFormProperties* pForm = m_pModel->GetDefaultProperty();
    if (!pForm || !pForm->IsDesignMode() || !m_pModel->IsBorderShow() || m_bPrinting)
        return;
    PenScope pen(pDC, PS_DOT, 0, kBreakColor);
    if (!pen.IsMade())
        return;
    CFOPVisualProxy* vx = VxDraw();
    if (m_pModel->IsFormMode()) {
        vx->GDIRect(pDC, &rcMargin);
        return;
    }
    const BOOL bBreaks = !(m_pModel->IsLockWithPages() && m_pModel->GetPageWidthWithPrintPages() == 1 &&
                           m_pModel->GetPageHeightWithPrintPages() == 1);
    CRect rc(rcClip);
    ClipToCanvas(rc, pDC, FALSE);
    if (IsEmptyArea(rc))
        return;
    const CRect rcPrint(m_pModel->GetPrintPosition());
    const int w = rcPrint.Width(), h = rcPrint.Height();
    if (w < 1 || h < 1)
        return;
    const CRect rcPage(m_pModel->GetPagePosition());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const int x0 = rc.left + w - (abs(rcPage.left - rc.left) % w);
    const int y0 = rc.top + h - (abs(rcPage.top - rc.top) % h);
    if (bBreaks) {
        for (long long x = x0; x <= rc.right; x += w)
            vx->GDILine(pDC, CPoint(int(x), rc.top), CPoint(int(x), rc.bottom));
        for (long long y = y0; y <= rc.bottom; y += h)
            vx->GDILine(pDC, CPoint(rc.left, int(y)), CPoint(rc.right, int(y)));
    }
    pDC->SetBkMode(nOldMode);
}

// ---- Background shapes

void CFOBackShape::DrawBackShapes(CDC* pDC, const CRect& rcClip)
{
    for (long i = 0; i < m_CompList.GetCount(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(m_CompList.GetAt(i));
        if (!p)
            continue;
        CRect rc(p->GetBoundRect());
        p->SetPrevRect(FOPRect(rc));
        if (!p->GetModel())
            p->SetModel(m_pModel);
        const int nExtra = p->CalcExtraBorder();
        rc.InflateRect(nExtra, nExtra);
        if (!CFODrawHelper::Intersection(rc, rcClip))
            continue;
        if (m_bPrinting && p->IsPrintProtect())
            continue;
        p->OnDraw(pDC);
    }
}
