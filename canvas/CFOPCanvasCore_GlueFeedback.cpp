// Glue-point feedback: the glue spot on the point a drag would glue to,
// with guide lines when the snap lined it up with another point, and the
// glue rectangle around a sub-graph a dragged shape would drop into. Both
// are drawn not-XOR straight onto the canvas window, so the same call
// twice leaves the window as it was; the callers keep what is shown
// (GlueSpotShown, GlueSpotMark, GlueSnapInfo, the highlighted shape), and
// every tool moves the spot through MoveGlueMark alone.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

// Runs draw(dc) on the canvas window in device pixels with the track
// context prepared and the given pen; nothing without a window or while
// snapping to shape points is off.
template <class Draw>
void DrawGlueFeedback(CFOPCanvasCore& c, int nStyle, int nWidth, COLORREF cr, Draw draw)
{
    if (!c.IsEnablePickNearest())
        return;
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CFOWndDC dc(&c, 0);
    c.PrepareTrackLineDC(&dc);
    const int nOldRop = dc.SetROP2(R2_NOTXORPEN);
    CPen pen;
    pen.CreatePen(nStyle, nWidth, cr);
    CPen* pOldPen = dc.SelectObject(&pen);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    draw(dc);
    if (pOldBrush)
        dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    dc.SetROP2(nOldRop);
    c.ClearTrackLineDC(&dc);
}

void Plus(CDC& dc, const CPoint& p, int arm)
{
    VxDraw()->GDILine(&dc, CPoint(p.x - arm, p.y), CPoint(p.x + arm, p.y));
    VxDraw()->GDILine(&dc, CPoint(p.x, p.y - arm), CPoint(p.x, p.y + arm));
}

void Cross(CDC& dc, const CPoint& p, int h)
{
    VxDraw()->GDILine(&dc, CPoint(p.x - h, p.y - h), CPoint(p.x + h, p.y + h));
    VxDraw()->GDILine(&dc, CPoint(p.x + h, p.y - h), CPoint(p.x - h, p.y + h));
}

void Square(CDC& dc, const CPoint& p, int h)
{
    CRect rc(p.x - h, p.y - h, p.x + h, p.y + h);
    VxDraw()->GDIRect(&dc, &rc);
}

// Moves v a further d away from the reference r.
long Away(long v, long r, int d)
{
    return v > r ? v + d : v - d;
}

} // namespace

int CFOPCanvasCore::GlueSpotUnit = 4;
COLORREF CFOPCanvasCore::MarkColor = 0x0000FF;
int CFOPCanvasCore::AutoPortLinkOption = 0;

void CFOPCanvasCore::OnDrawTrackGluespot(const CPoint& ptLogical)
{
    const FOPGlueSnapInfo info = GlueSnapInfo;
    const int u = GlueSpotUnit;
    DrawGlueFeedback(*this, gfxData.m_nGlueSpotValue2, gfxData.m_nGlueSpotValue1, gfxData.m_crGlueSpot,
                     [&](CDC& dc) {
                         CPoint p = ptLogical;
                         FOLPtoDP(&p, 1);
                         CPoint ax = info.GlueAlignXPoint, ay = info.GlueAlignYPoint;
                         FOLPtoDP(&ax, 1);
                         FOLPtoDP(&ay, 1);
                         const bool bOffX = info.GlueAlignX && ptLogical.x != info.GlueAlignXPoint.x;
                         const bool bOffY = info.GlueAlignY && ptLogical.y != info.GlueAlignYPoint.y;
                         if (bOffX || bOffY) {
                             Plus(dc, p, 3 * u);
                             Cross(dc, p, u);
                         } else if (!info.GlueAlignX && !info.GlueAlignY) {
                             if (gfxData.m_bCADDrawing) {
                                 Plus(dc, p, 8 * u);
                                 Cross(dc, p, 2 * u);
                             }
                             Square(dc, p, 2 * u);
                         } else if (info.GlueAlignX && info.GlueAlignY) {
                             ax.y = Away(ax.y, p.y, 5 * u);
                             ay.x = Away(ay.x, p.x, 5 * u);
                             VxDraw()->GDILine(&dc, p, ax);
                             VxDraw()->GDILine(&dc, p, ay);
                         } else if (info.GlueAlignX) {
                             // Overshoots both ends by 5u.
                             const bool bBelow = ax.y > p.y;
                             p.y += bBelow ? -5 * u : 5 * u;
                             ax.y += bBelow ? 5 * u : -5 * u;
                             VxDraw()->GDILine(&dc, p, ax);
                         } else {
                             const bool bRight = ay.x > p.x;
                             p.x += bRight ? -5 * u : 5 * u;
                             ay.x += bRight ? 5 * u : -5 * u;
                             VxDraw()->GDILine(&dc, p, ay);
                         }
                     });
}

void CFOPCanvasCore::OnDrawTrackGlueRect(const FOPRect& rc)
{
    m_nFeedbackDrawn++;
    DrawGlueFeedback(*this, gfxData.m_nGlueSpotValue2, 2, MarkColor, [&](CDC& dc) {
        // The outline covers the rectangle's last row and column.
        CPoint pts[4] = {CPoint(rc.left, rc.top), CPoint(rc.right + 1, rc.top), CPoint(rc.right + 1, rc.bottom + 1),
                         CPoint(rc.left, rc.bottom + 1)};
        FOLPtoDP(pts, 4);
        for (int i = 0; i < 4; i++)
            VxDraw()->GDILine(&dc, pts[i], pts[(i + 1) % 4]);
    });
}

void CFOPCanvasCore::MoveGlueMark(const CPoint& lp, BOOL bShow, const FOPGlueSnapInfo* pInfo)
{
    // Shown there already with the same alignment: no flicker.
    if (bShow && GlueSpotShown && GlueSpotMark == lp &&
        (!pInfo || (pInfo->GlueAlignX == GlueSnapInfo.GlueAlignX && pInfo->GlueAlignY == GlueSnapInfo.GlueAlignY &&
                    pInfo->GlueAlignXPoint == GlueSnapInfo.GlueAlignXPoint &&
                    pInfo->GlueAlignYPoint == GlueSnapInfo.GlueAlignYPoint)))
        return;
    // The old mark goes with the alignment it was drawn with.
    if (GlueSpotShown) {
        OnDrawTrackGluespot(GlueSpotMark);
        GlueSpotShown = 0;
    }
    if (!bShow) {
        if (pInfo)
            GlueSnapInfo = *pInfo;
        return;
    }
    if (pInfo)
        GlueSnapInfo = *pInfo;
    OnDrawTrackGluespot(lp);
    GlueSpotMark = lp;
    GlueSpotShown = 1;
}

void CFOPCanvasCore::EraseGlueSpot()
{
    MoveGlueMark(GlueSpotMark, FALSE);
}

void CFOPCanvasCore::ToolArmedHover(const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint out;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, ptLogical, TRUE)) {
        MoveGlueMark(out, TRUE);
        FOSetCursor(CFOPCanvasCore::SnapCursorId);
        return;
    }
    EraseGlueSpot();
    FOSetCursor(m_nDrawingCursorId);
}
