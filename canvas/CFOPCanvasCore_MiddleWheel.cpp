// The middle button (a pan-tool drag in design mode, shape events in run
// mode), the mouse wheel (scrolling), the page in miniature for the pan
// window, the map presentation and the nearest grid point.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"

#include <cmath>

namespace {

BOOL IsDesign(const CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// Shadows and GDI+ off, the y flip on for an upward axis, while the page is
// drawn in miniature.
class PanDrawSwitches
{
public:
    explicit PanDrawSwitches(int nAxis) : m_bSmooth(gfxData.m_bSmoothDraw)
    {
        gfxData.m_bDrawShadow = FALSE;
        gfxData.m_bSmoothDraw = FALSE;
        if (nAxis == -1)
            gfxData.m_bFlipYDraw = TRUE;
    }
    ~PanDrawSwitches()
    {
        gfxData.m_bFlipYDraw = FALSE;
        gfxData.m_bDrawShadow = TRUE;
        gfxData.m_bSmoothDraw = m_bSmooth;
    }

private:
    BOOL m_bSmooth;
    PanDrawSwitches(const PanDrawSwitches&) = delete;
    PanDrawSwitches& operator=(const PanDrawSwitches&) = delete;
};

// The model's shapes for the pan window, ports hidden, through the proxy.
void DrawPanShapes(CFODataModel& model, CDC* pDC, const CRect& rcPage)
{
    const BOOL bPorts = model.IsPortShow();
    model.ShowPort(FALSE);
    VxDraw()->AttachDC(pDC);
    model.OnDrawPanShape(pDC, rcPage);
    model.ShowPort(bPorts);
    VxDraw()->ReleaseC();
}

BOOL CanScroll(CWnd* pWnd, int nBar)
{
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    CScrollBar* pBar = pWnd->GetScrollBarCtrl(nBar);
    if (pBar && pBar->GetSafeHwnd() && pBar->IsWindowEnabled())
        return TRUE;
    return (pWnd->GetStyle() & (nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

} // namespace

int CFOPCanvasCore::OnFOPMButtonDown(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->SetActiveObserver(this);
    m_pCurHelpLine = nullptr;
    if (m_listPlugins.GetCount() > 0 && PluginMButtonDown(nFlags, point))
        return TRUE;
    HoldShape(RunTimeHitShape, nullptr);
    if (!pModel)
        return TRUE;
    if (IsDesign(pModel)) {
        // The middle drag is a drag of the pan tool.
        if (ActionState != 106) {
            ActionState = 106;
            FOSetCursor(28356);
            BegDrag();
        }
        OnFOPLButtonDown(nFlags, point);
        return TRUE;
    }
    LastMousePoint = point;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    CFODrawShape* pShape = pModel->HitTestRunTime(lp);
    HoldShape(RunTimeHitShape, pShape);
    if (DoMButtonDownHitRunTime(pShape, lp, nFlags))
        return TRUE;
    HitEventWithClick(pShape, lp, nFlags);
    if (pShape) {
        DoChangeHitShape(pShape);
        pShape->SetParentWnd(this);
        pShape->OnMButtonDown(nFlags, lp);
    }
    return TRUE;
}

int CFOPCanvasCore::OnFOPMButtonUp(UINT nFlags, CPoint point)
{
    if (m_listPlugins.GetCount() > 0 && PluginMButtonUp(nFlags, point))
        return TRUE;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return TRUE;
    if (IsDesign(pModel)) {
        OnFOPLButtonUp(nFlags, point);
        return TRUE;
    }
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    if (HitShapeTracking) {
        HitShapeActive = 0;
        HitShapeTracking = 0;
        if (CFODrawShape* pHit = m_pHitShape) {
            pHit->SetParentWnd(this);
            pHit->OnMButtonUp(nFlags, lp);
            InvalidateShape(pHit);
        }
    }
    return TRUE;
}

int CFOPCanvasCore::OnFOPMButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_listPlugins.GetCount() > 0 && PluginMButtonDblClk(nFlags, point))
        return TRUE;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || IsDesign(pModel))
        return TRUE;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    CFODrawShape* pShape = pModel->HitTestRunTime(lp);
    HitEventWithClick(pShape, lp, nFlags);
    if (pShape) {
        pShape->SetParentWnd(this);
        pShape->OnMButtonDblClk(nFlags, lp);
    }
    return TRUE;
}

int CFOPCanvasCore::OnMouseWheel(UINT nFlags, short nDelta, short x, short y)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return TRUE;
    double d = 10.0;
    pModel->ConvertToMapLogWithoutUIScale(FieldUnit(8), d, FALSE);
    const int s = int(d);
    CWnd* pWnd = CanvasWnd();
    const BOOL bVert = CanScroll(pWnd, SB_VERT);
    const BOOL bHorz = CanScroll(pWnd, SB_HORZ);
    const int n = nDelta / 120;
    if (n == 0)
        return TRUE;
    CSize move(0, 0);
    if (nFlags & MK_CONTROL) {
        if (bHorz)
            move.cx = -s * n;
    } else if (bVert) {
        move.cy = -GetCanvasAxisDirection() * s * n;
    } else if (bHorz) {
        move.cx = -s * n;
    }
    if (move.cx == 0 && move.cy == 0)
        return TRUE;
    const CRect rcBefore = GetLogBounds();
    MoveView(move.cx, move.cy);
    if (GetLogBounds() != rcBefore)
        FOPInvalidate(0, 0, TRUE);
    return TRUE;
}

void CFOPCanvasCore::GetPanBitmap(CBitmap& bitmap, int cx, int cy)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOFormProperties* fp = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!fp || cx <= 0 || cy <= 0)
        return;
    CWindowDC dcScreen(nullptr);
    CDC dc;
    if (!dc.CreateCompatibleDC(&dcScreen))
        return;
    const FOPRect rcPage = pModel->GetPagePosition();
    const long pw = rcPage.right - rcPage.left + 5;
    const long ph = rcPage.bottom - rcPage.top + 5;
    HBITMAP hBmp = CFODrawHelper::CreateVirDevBitmap(&dcScreen, cx + 2, cy + 2, 0);
    if (!hBmp)
        return;
    bitmap.DeleteObject();
    bitmap.Attach(hBmp);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    CBrush brush;
    brush.CreateSolidBrush(fp->GetBkColor());
    RECT rcFill = {0, 0, cx, cy};
    VxDraw()->GDIFillRect(&dc, &rcFill, &brush);

    const int nSaved = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowExt(10000, 10000);
    dc.SetViewportExt(int(static_cast<long long>(cx) * 10000 / pw), int(static_cast<long long>(cy) * 10000 / ph));
    {
        PanDrawSwitches sw(GetCanvasAxisDirection());
        if (rcPage.right > rcPage.left && rcPage.bottom > rcPage.top) {
            if (CFOBackShape* pBack = pModel->GetBackDrawComp()) {
                if (!pBack->GetModel())
                    pBack->SetModel(pModel);
                pBack->OnDrawSimple(&dc, CRect(0, 0, cx, cy));
            }
            DrawPanShapes(*pModel, &dc, CRect(rcPage));
        }
    }
    dc.RestoreDC(nSaved);
    dc.SelectObject(pOld);
}

void CFOPCanvasCore::OnDrawPanWndObjects(CDC* pDC)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pDC || !pModel || IsLockUpdate())
        return;
    PanDrawSwitches sw(GetCanvasAxisDirection());
    const FOPRect rcPage = pModel->GetPagePosition();
    if (rcPage.right > rcPage.left && rcPage.bottom > rcPage.top) {
        pModel->OnDrawBack(pDC, CRect(rcPage));
        DrawPanShapes(*pModel, pDC, CRect(rcPage));
    }
}

void CFOPCanvasCore::ChangeToMapStyleCanvas()
{
    ShowRulers(FALSE);
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel) {
        pModel->SetBorderShow(FALSE);
        const FOPRect rc = pModel->GetPagePosition();
        SetLogCenter(int((rc.left + rc.right) / 2), int((rc.top + rc.bottom) / 2));
        if (CFOFormProperties* fp = pModel->GetDefaultProperty()) {
            fp->ShowMargin(FALSE);
            pModel->OnModelPropertyChange(P_ID_FORM_MARGIN, fp);
        }
    }
    UpdateScrollBarSize();
}

CPoint CFOPCanvasCore::FindNearestGridPoint(const CPoint& pt)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return pt;
    const CPoint o = GetVirtualOrigin();
    double gx = pModel->GetGridX2(), gy = pModel->GetGridY2();
    pModel->ConvertToMapLog(pModel->GetUIUnit(), gx, FALSE);
    pModel->ConvertToMapLog(pModel->GetUIUnit(), gy, TRUE);
    // No grid to snap to.
    if (!(gx > 0.0) || !(gy > 0.0))
        return pt;
    const double x0 = std::floor((pt.x - o.x) / gx) * gx + o.x;
    const double y0 = std::floor((pt.y - o.y) / gy) * gy + o.y;
    const double cand[4][2] = {{x0, y0}, {x0 + gx, y0}, {x0, y0 + gy}, {x0 + gx, y0 + gy}};
    int nBest = 0;
    double dBest = 0.0;
    for (int i = 0; i < 4; i++) {
        const double dx = cand[i][0] - pt.x, dy = cand[i][1] - pt.y;
        const double d2 = dx * dx + dy * dy;
        if (i == 0 || d2 < dBest) {
            nBest = i;
            dBest = d2;
        }
    }
    return CPoint(CFODrawHelper::RoundValue(cand[nBest][0]), CFODrawHelper::RoundValue(cand[nBest][1]));
}
