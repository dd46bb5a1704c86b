// Help-line commands and hover cursors, and the mirror axis: shown, hidden,
// painted and hovered, with the side test of the mirror drag and the end of
// the free shear and bend modes.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPHelpLine.h"
#include "canvas/CFOPLineHandle.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {

constexpr UINT kOpsCursorVert = 29166;
constexpr UINT kOpsCursorHorz = 29167;
constexpr UINT kOpsCursorCorner = 28230;
constexpr UINT kOpsCursorPoint = 28225;
constexpr UINT kOpsCursorMirror = 28354;

BOOL OpsNear(const CPoint& q, const FOPPoint& p, const CSize& t)
{
    return q.x >= p.x - t.cx && q.x <= p.x + t.cx && q.y >= p.y - t.cy && q.y <= p.y + t.cy;
}

} // namespace

// ---- Hover cursors

BOOL CFOPCanvasCore::PickHelpLineCursor(UINT nFlags, CPoint ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!gfxData.m_bHelpLine || !IsRulerVisible() || !pModel || !pModel->IsDesignMode() ||
        !pModel->IsHlpLineVisible())
        return FALSE;
    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    CSize szTol(3, 3);
    FODPtoLP(&szTol);
    const long d = szTol.cx;
    CPoint o(0, 0);
    FODPtoLP(&o, 1);
    const BOOL bTop = o.y - d <= q.y && q.y <= o.y + d + 3;
    const BOOL bLeft = o.x - d <= q.x && q.x <= o.x + d + 3;
    UINT nCursor = 0;
    if ((bTop || bLeft) && o.x - 5 * d <= q.x && q.x <= o.x + 5 * d + 1 && o.y - 5 * d <= q.y &&
        q.y <= o.y + 5 * d + 1)
        nCursor = kOpsCursorCorner;
    else if (bTop)
        nCursor = kOpsCursorHorz;
    else if (bLeft)
        nCursor = kOpsCursorVert;
    else if (CFOPHelpLine* pLine = pModel->HitTestHelpLine(q, int(d))) {
        switch (pLine->GetKind()) {
        case FOP_VERT_LINE:
            nCursor = kOpsCursorVert;
            break;
        case FOP_HORZ_LINE:
            nCursor = kOpsCursorHorz;
            break;
        default:
            nCursor = kOpsCursorPoint;
            break;
        }
    }
    if (!nCursor)
        return FALSE;
    FOSetCursor(nCursor);
    return TRUE;
}

BOOL CFOPCanvasCore::PickMirrorLineCursor(UINT nFlags, CPoint ptDevice)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOPLineHandle* pLine = m_pMirrorLine;
    if (!IsMirrorFreeMode() || !pModel || !pModel->IsDesignMode() || !pLine)
        return FALSE;
    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    CSize t(3 * GetHandleSize().cx, 3 * GetHandleSize().cy);
    FODPtoLP(&t);
    if (!pLine->IsHit(FOPPoint(q), pModel->m_nPickDistance) && !OpsNear(q, pLine->GetRef1Pos(), t) &&
        !OpsNear(q, pLine->GetRef2Pos(), t))
        return FALSE;
    FOSetCursor(kOpsCursorMirror);
    return TRUE;
}

// ---- Help-line commands

CFOPHelpLine* CFOPCanvasCore::GetSelectedHelpLine() const
{
    // The pointer is only compared until the model is known to hold it:
    // the model may have dropped the line since the press.
    CFOPHelpLine* pLine = m_pCurHelpLine;
    if (!pLine || !m_pCurrentModel)
        return nullptr;
    CFOPHelpLineSet* pSet = m_pCurrentModel->GetHelpLines();
    return pSet && pSet->Find(pLine) ? pLine : nullptr;
}

void CFOPCanvasCore::OnFOPFoDeleteHelpline()
{
    CFOPHelpLine* pLine = GetSelectedHelpLine();
    m_pCurHelpLine = nullptr;
    if (!pLine)
        return;
    m_pCurrentModel->RemoveHelpLine(pLine);
    FOPInvalidate(FALSE, FALSE, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(GetSelectedHelpLine() != nullptr);
}

void CFOPCanvasCore::OnFOPFoGuides()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    pModel->SetHlpLineVisible(!pModel->IsHlpLineVisible());
    if (pModel->GetCountHelpLines() > 0)
        FOPInvalidate(FALSE, FALSE, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoGuides(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsDesignMode())
        pCmdUI->SetCheck(pModel->IsHlpLineVisible() ? 1 : 0);
    else
        pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::OnFOPFoLockHelpline()
{
    if (CFOPHelpLine* pLine = GetSelectedHelpLine())
        pLine->Lock();
}

void CFOPCanvasCore::OnFOPUpdateFoLockHelpline(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFOPHelpLine* pLine = GetSelectedHelpLine();
    pCmdUI->Enable(pLine && !pLine->IsLock());
}

void CFOPCanvasCore::OnFOPFoUnlockHelpline()
{
    if (CFOPHelpLine* pLine = GetSelectedHelpLine())
        pLine->UnLock();
}

void CFOPCanvasCore::OnFOPUpdateFoUnlockHelpline(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    CFOPHelpLine* pLine = GetSelectedHelpLine();
    pCmdUI->Enable(pLine && pLine->IsLock());
}

// ---- Mirror axis

BOOL CFOPCanvasCore::GetRefPoints(CPoint& pt1, CPoint& pt2)
{
    if (!m_pMirrorLine)
        return FALSE;
    pt1 = CPoint(m_pMirrorLine->GetRef1Pos().x, m_pMirrorLine->GetRef1Pos().y);
    pt2 = CPoint(m_pMirrorLine->GetRef2Pos().x, m_pMirrorLine->GetRef2Pos().y);
    return TRUE;
}

BOOL CFOPCanvasCore::CheckMirrorSide(const CPoint& pt, const CPoint& ptRef) const
{
    const int a = CFODrawHelper::GetAngle(CPoint(pt.x - ptRef.x, pt.y - ptRef.y));
    return CFODrawHelper::NormAngle360(a - LastAngle) < 18000;
}

void CFOPCanvasCore::ShowMirrorLine(const FOPPoint& pt1, const FOPPoint& pt2)
{
    if (!IsMirrorFreeMode())
        return;
    if (CFOPLineHandle* pOld = m_pMirrorLine) {
        // The old axis goes from the screen with the line.
        const FOPRect r = pOld->GetSnapRect();
        m_pMirrorLine = nullptr;
        delete pOld;
        CRect rc(r.left, r.top, r.right, r.bottom);
        DocToClient(rc);
        FOPInvalidateRect(rc, TRUE, FALSE);
    }
    m_pMirrorLine = new CFOPLineHandle;
    m_pMirrorLine->Create(pt1, pt2);
    UpdateMirrorLine();
}

void CFOPCanvasCore::UpdateMirrorLine()
{
    if (!m_pMirrorLine)
        return;
    const FOPRect r = m_pMirrorLine->GetSnapRect();
    CRect rc(r.left, r.top, r.right, r.bottom);
    DocToClient(rc);
    FOPInvalidateRect(rc, TRUE, FALSE);
}

void CFOPCanvasCore::HideMirrorLine()
{
    if (CFOPLineHandle* pLine = m_pMirrorLine) {
        const FOPRect r = pLine->GetSnapRect();
        delete pLine;
        m_pMirrorLine = nullptr;
        // Widened by the end markers.
        CRect rc(r.left, r.top, r.right, r.bottom);
        CSize margin(3 * GetHandleSize().cx, 3 * GetHandleSize().cy);
        FODPtoLP(&margin);
        rc.InflateRect(margin.cx, margin.cy);
        InvalidateRectExtend(rc);
    }
    m_bMirrorFree = FALSE;
    // SavedRotateFree holds the rotate flag as it was before a free mode.
    m_bRotateFree = SavedRotateFree;
}

void CFOPCanvasCore::DoDrawMirrorLine(CDC* pDC)
{
    CFOPLineHandle* pLine = m_pMirrorLine;
    if (!pDC || !pLine || !IsMirrorFreeMode())
        return;
    const CSize h(3 * GetHandleSize().cx, 3 * GetHandleSize().cy);
    POINT pts[2] = {{LONG(pLine->GetRef1Pos().x), LONG(pLine->GetRef1Pos().y)},
                    {LONG(pLine->GetRef2Pos().x), LONG(pLine->GetRef2Pos().y)}};
    ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc(), pts, 2);
    const CPoint p1(pts[0]), p2(pts[1]);
    const int nSaved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
        CPen* pOld = pDC->SelectObject(&pen);
        VxDraw()->GDILine(pDC, p1, p2);
        pDC->SelectObject(pOld);
        pen.DeleteObject();
    }
    {
        CBrush brush;
        brush.CreateSolidBrush(gfxData.m_crSelectComp);
        CBrush* pOld = pDC->SelectObject(&brush);
        pLine->DrawRotatingCenter(pDC, CRect(p1.x - h.cx, p1.y - h.cy, p1.x + h.cx, p1.y + h.cy));
        pLine->DrawRotatingCenter(pDC, CRect(p2.x - h.cx, p2.y - h.cy, p2.x + h.cx, p2.y + h.cy));
        pDC->SelectObject(pOld);
        brush.DeleteObject();
    }
    pDC->RestoreDC(nSaved);
}

// ---- Free shear and bend

void CFOPCanvasCore::StopShearMode()
{
    m_bRotateFree = SavedRotateFree;
    m_bShearFree = FALSE;
    m_bBendFree = FALSE;
    gfxData.m_bSizingHandles = SavedHandleLocationOption;
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}
