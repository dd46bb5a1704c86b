// Exclusive-or feedback of dragged help lines, table borders, the mirror
// line and snap points, and the pan window command. Drawing a figure twice
// erases it.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPLineHandle.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "ui/windows/CFOPanWnd.h"

namespace {

enum GuideLine { GuideHorz, GuideVert };

// The pointer on a whole logical unit, in device pixels.
CPoint OnLogicalUnit(CFOPCanvasCore& c, CPoint p)
{
    c.FODPtoLP(&p, 1);
    c.FOLPtoDP(&p, 1);
    return p;
}

void DrawSegments(CFOPCanvasCore& c, const CPoint* pts, int nSegments)
{
    if (!c.HasCanvasWindow())
        return;
    CFOWndDC dc(&c, 0);
    c.PrepareTrackLineDC(&dc);
    for (int i = 0; i < nSegments; i++)
        VxDraw()->GDILine(&dc, pts[2 * i], pts[2 * i + 1]);
    c.ClearTrackLineDC(&dc);
    c.m_nFeedbackDrawn++;
}

void DrawGuide(CFOPCanvasCore& c, const CPoint& point, GuideLine kind)
{
    c.LastMousePoint = point;
    const CPoint p = OnLogicalUnit(c, point);
    CSize szHorz, szVert;
    c.GetMinMaxValue(szHorz, szVert);
    CPoint pts[2];
    if (kind == GuideHorz) {
        pts[0] = CPoint(szHorz.cx, p.y);
        pts[1] = CPoint(szHorz.cy, p.y);
    } else {
        pts[0] = CPoint(p.x, szVert.cx);
        pts[1] = CPoint(p.x, szVert.cy);
    }
    DrawSegments(c, pts, 1);
}

void DrawTableLine(CFOPCanvasCore& c, const CPoint& point, GuideLine kind)
{
    CFODrawShape* pTable = c.EditSpotShape;
    if (!pTable || (!FOIsKindOfClassName(pTable, "CFOPTableShape") && !FOIsKindOfClassName(pTable, "FOXNewTableShape"))) {
        DrawGuide(c, point, kind);
        return;
    }
    c.LastMousePoint = point;
    const CPoint p = OnLogicalUnit(c, point);
    const FOPRect rc = pTable->GetSnapRect();
    CPoint corners[2] = {CPoint(rc.left, rc.top), CPoint(rc.right, rc.bottom)};
    c.FOLPtoDP(corners, 2);
    CPoint pts[2];
    if (kind == GuideHorz) {
        pts[0] = CPoint(corners[0].x, p.y);
        pts[1] = CPoint(corners[1].x, p.y);
    } else {
        pts[0] = CPoint(p.x, corners[0].y);
        pts[1] = CPoint(p.x, corners[1].y);
    }
    DrawSegments(c, pts, 1);
}

} // namespace

void CFOPCanvasCore::OnDrawTrackHorzHelpLine(const CPoint& point)
{
    DrawGuide(*this, point, GuideHorz);
}

void CFOPCanvasCore::OnDrawTrackVertHelpLine(const CPoint& point)
{
    DrawGuide(*this, point, GuideVert);
}

void CFOPCanvasCore::OnDrawMoveHorzTrackHelpLine(const CPoint& point)
{
    DrawGuide(*this, point, GuideHorz);
}

void CFOPCanvasCore::OnDrawMoveVertTrackHelpLine(const CPoint& point)
{
    DrawGuide(*this, point, GuideVert);
}

void CFOPCanvasCore::OnDrawTrackHorzTableLine(const CPoint& point)
{
    DrawTableLine(*this, point, GuideHorz);
}

void CFOPCanvasCore::OnDrawTrackVertTableLine(const CPoint& point)
{
    DrawTableLine(*this, point, GuideVert);
}

void CFOPCanvasCore::OnDrawMoveSnapPoint(const CPoint& point)
{
    LastMousePoint = point;
    const CPoint p = OnLogicalUnit(*this, point);
    const CPoint pts[4] = {CPoint(p.x - 15, p.y), CPoint(p.x + 15, p.y), CPoint(p.x, p.y - 15),
                           CPoint(p.x, p.y + 15)};
    DrawSegments(*this, pts, 2);
}

namespace {

enum MirrorPart { MirrorWhole, MirrorEnd };

void MoveMirror(CFOPCanvasCore& c, const CPoint& point, MirrorPart part)
{
    CPoint q = point;
    c.FODPtoLP(&q, 1);
    const CSize d(q.x - c.PressLogPoint.x, q.y - c.PressLogPoint.y);
    c.FOSetCursor(28354);
    if (!c.HasCanvasWindow())
        return;
    CFOWndDC dc(&c, 1);
    c.PrepareTrackLineDC(&dc);
    CSize szHalf(3 * c.GetHandleSize().cx, 3 * c.GetHandleSize().cy);
    dc.DPtoLP(&szHalf);
    CFOPLineHandle* pLine = c.m_pMirrorLine;
    auto draw = [&](const CSize& off) {
        const CPoint pt(off.cx, off.cy);
        if (part == MirrorWhole)
            pLine->DrawTrack(&dc, pt, szHalf);
        else if (c.DragHandleKind == 200)
            pLine->DrawTrackStart(&dc, pt, szHalf);
        else
            pLine->DrawTrackEnd(&dc, pt, szHalf);
        c.m_nFeedbackDrawn++;
    };
    if (d != c.LastTrackOffset && pLine)
        draw(c.LastTrackOffset);
    c.LastTrackOffset = d;
    if (pLine)
        draw(d);
    c.ClearTrackLineDC(&dc);
}

} // namespace

void CFOPCanvasCore::DoMoveMirrorLine(const CPoint& point)
{
    MoveMirror(*this, point, MirrorWhole);
}

void CFOPCanvasCore::DoMoveMirrorPoint(const CPoint& point)
{
    MoveMirror(*this, point, MirrorEnd);
}

void CFOPCanvasCore::OnFOPFoViewPanwnd()
{
    if (IsPanWndShown()) {
        HidePanWnd();
        return;
    }
    CRect rc;
    ::GetWindowRect(::GetDesktopWindow(), &rc);
    const int x0 = rc.left + 2 * ((rc.right - rc.left) / 3);
    const int w = rc.right - x0;
    // The top and the height come from the width, as the window has always
    // been placed.
    const int left = x0 - w / 10;
    const int top = rc.top + (w - rc.top) / 4;
    ShowPanWnd(left, top, (2 * w) / 3, w - w / 10 - rc.top);
    if (m_pPanWnd) {
        m_pPanWnd->UpdateWnd(0);
        m_pPanWnd->SetActiveView(this);
    }
}

void CFOPCanvasCore::OnUpdateFOPFoViewPanwnd(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(m_pPanWnd && m_pPanWnd->GetSafeHwnd() && m_pPanWnd->IsWindowVisible() ? 1 : 0);
}
