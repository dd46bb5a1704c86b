// Drawing of the view, the highlight feedback and the selection: handles of
// one shape, the frame and order lines of a multiple selection. Feedback is
// drawn in device pixels: positions are converted first, then drawn in a
// saved MM_TEXT context with both origins at (0, 0).
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CanvasFeedback.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"


using namespace CanvasFeedback;

namespace {

// The shape's variable is kept in the database (a Boolean property).
const int kNeedForDB = 1109;

} // namespace

// ---- Handle primitives


void CFOPCanvasCore::DrawNormalDragHandle(CDC* pDC, const CRect& rc, BOOL bCross)
{
    if (EditWindowOpen(*this))
        return;
    const CPoint c = Centre(rc);
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    if (!m_bEditSpotMode && (m_bShearFree || m_bMirrorFree || m_bBendFree)) {
        Diamond(pDC, c, w, h, gfxData.m_crSelectComp);
        return;
    }
    FillWith(pDC, FILL_RECT, rc, gfxData.m_bCADDrawing ? kCADHandle : kNormalHandle);
    if (bCross) {
        VxDraw()->DoDrawLine(pDC, CPoint(c.x - w + 2, c.y - h + 2), CPoint(c.x + w - 1, c.y + h - 1));
        VxDraw()->DoDrawLine(pDC, CPoint(c.x + w - 2, c.y - h + 2), CPoint(c.x - w + 1, c.y + h - 1));
    }
}

void CFOPCanvasCore::DrawNormalDragHandle2(CDC* pDC, const CRect& rc, BOOL bCross)
{
    if (EditWindowOpen(*this))
        return;
    const CPoint c = Centre(rc);
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    if (!m_bEditSpotMode && (m_bShearFree || m_bMirrorFree || m_bBendFree)) {
        Diamond(pDC, c, w, h, gfxData.m_crPendingShape);
        return;
    }
    FillWith(pDC, FILL_RECT, rc, gfxData.m_bCADDrawing ? kCADHandle : kSecondHandle);
    if (bCross) {
        VxDraw()->DoDrawLine(pDC, CPoint(rc.left + 2, c.y), CPoint(rc.right - 2, c.y));
        VxDraw()->DoDrawLine(pDC, CPoint(c.x, rc.top + 2), CPoint(c.x, rc.bottom - 2));
    }
}

void CFOPCanvasCore::DrawPlusDragHandle(CDC* pDC, int nIndex, const CRect& rc)
{
    if (nIndex >= 21 && nIndex <= 28) {
        if (gfxData.m_bCADDrawing) {
            FillWith(pDC, FILL_RECT, rc, kCADHandle);
            return;
        }
        FillWith(pDC, FILL_RECT, rc, gfxData.m_crSelectComp);
        CRect rcIn = rc;
        rcIn.DeflateRect(1, 1);
        CFODrawHelper::FillGradient(pDC, rcIn, 0xFFFFFF, kSecondHandle, 1);
        return;
    }
    const CPoint c = Centre(rc);
    POINT pts[4] = {{c.x, rc.top}, {rc.left, c.y}, {c.x, rc.bottom}, {rc.right, c.y}};
    FillPolygonWith(pDC, pts, 4, gfxData.m_crSelectComp);
}

void CFOPCanvasCore::DrawRotatingCenter(CDC* pDC, const CRect& rc, BOOL bCentre)
{
    if (!bCentre) {
        FillWith(pDC, FILL_ELLIPSE, CRect(rc.left, rc.top, rc.right - 1, rc.bottom - 1), kPlainCentre);
        return;
    }
    if (EditWindowOpen(*this))
        return;
    FillWith(pDC, FILL_ELLIPSE, rc, kRotation);
    const CPoint c = Centre(rc);
    VxDraw()->DoDrawLine(pDC, CPoint(rc.left + 2, c.y), CPoint(rc.right - 2, c.y));
    VxDraw()->DoDrawLine(pDC, CPoint(c.x, rc.top + 2), CPoint(c.x, rc.bottom - 2));
}

// ---- Selection drawing

void CFOPCanvasCore::DoDrawSelectShapes(CDC* pDC, const CRect& rcClip)
{
    if (!pDC || pDC->IsPrinting())
        return;
    CBrush brush;
    brush.CreateSolidBrush(gfxData.m_crUnSelectComp);
    const BOOL bFree = m_bShearFree || m_bBendFree;
    const int nCount = m_listSelectShapes.GetCount();
    if (!bFree && m_pAddiShape && BeWithIn(m_pAddiShape, FOPRect(rcClip))) {
        const int nSaved = pDC->SaveDC();
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectObject(&brush);
        const FOPRect rcSnap = m_pAddiShape->GetSnapRect();
        CPoint P(rcSnap.right, rcSnap.top);
        if (IsMultiSpots(m_pAddiShape) && m_pAddiShape->GetSpotCount() > 0)
            P = m_pAddiShape->GetPointAt(m_pAddiShape->GetSpotCount() - 1);
        DoDrawAdditionalItems(pDC, P);
        int bNeedForDB = FALSE;
        m_pAddiShape->GetPropBoolValue(bNeedForDB, kNeedForDB);
        if (bNeedForDB && m_bShowDBName)
            DoDrawDBName(pDC, m_pAddiShape->GetDBVarName(), CPoint(rcSnap.right, rcSnap.top));
        pDC->RestoreDC(nSaved);
    }
    if (nCount == 1 && !bFree) {
        CFODrawShape* pShape = GetCurrentSelectShape();
        if (BeWithIn(pShape, FOPRect(rcClip)))
            DoDrawSingleSelectShapes(pDC, rcClip, pShape);
    } else if (nCount > 1 || (nCount == 1 && bFree)) {
        CFOCanvasShapeList inClip;
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
            CFODrawShape* p = m_listSelectShapes.GetNext(pos);
            if (BeWithIn(p, FOPRect(rcClip)))
                inClip.AddTail(p);
        }
        if (!inClip.IsEmpty()) {
            const int nSaved = pDC->SaveDC();
            pDC->SelectStockObject(BLACK_PEN);
            pDC->SelectObject(&brush);
            VxDraw()->AttachDC(pDC);
            DoDrawMultiShapesOrderLine(pDC, &inClip, rcClip);
            VxDraw()->ReleaseC();
            DoDrawMultiSelectShapes(pDC, rcClip);
            pDC->RestoreDC(nSaved);
        }
    }
    if (m_pPendingShape && BeWithIn(m_pPendingShape, FOPRect(rcClip))) {
        const int nSaved = pDC->SaveDC();
        CPen pen;
        pen.CreatePen(PS_SOLID, 2, gfxData.m_crPendingShape);
        pDC->SelectObject(&pen);
        pDC->SelectObject(&brush);
        m_pPendingShape->OnDrawTrack(pDC);
        pDC->RestoreDC(nSaved);
    }
}

// ---- Multiple selection

void CFOPCanvasCore::GetNormalHandlesLocation(CFOPHandleList& list)
{
    if (m_listSelectShapes.IsEmpty())
        return;
    const CRect rc = GetTotalSelectSnapRect();
    const CPoint c = rc.CenterPoint();
    // Clockwise from the top-left, with the kinds of the frame handles.
    const struct
    {
        long x, y;
        int kind;
    } spots[8] = {{rc.left, rc.top, 1},     {c.x, rc.top, 2},     {rc.right, rc.top, 3}, {rc.right, c.y, 5},
                  {rc.right, rc.bottom, 8}, {c.x, rc.bottom, 7}, {rc.left, rc.bottom, 6}, {rc.left, c.y, 4}};
    for (const auto& s : spots)
        list.AddHandle(new CFOPHandle(FOPPoint(s.x, s.y), FOPHdlKind(s.kind)), FALSE);
}

void CFOPCanvasCore::DoDrawMultiShapesOrderLine(CDC* pDC, CFOCanvasShapeList* pList, const CRect& rcClip)
{
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        DoDrawShapeOrderLine(pDC, pList->GetNext(pos));
}

void CFOPCanvasCore::DoDrawShapeOrderLine(CDC* pDC, CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (gfxData.m_bSimpleVisioDraw || pShape->IsShapeClosed())
        pShape->DoDrawSimpleVisioOrderLine(pDC);
    else
        pShape->DoDrawVisioOrderLine(pDC);
}

void CFOPCanvasCore::DoDrawMultiSelectShapes(CDC* pDC, const CRect& rcClip)
{
    if (!m_bMultiSelFrame || (m_ptRotateCenter == CPoint(-1, -1) && !m_bShearFree && !m_bBendFree))
        return;
    const BOOL bNoRotate = IsAllSelectShapesCannotRotated();
    const BOOL bAllLocked = IsAllSelectShapesLocked();
    const BOOL bNoResize = IsAllSelectShapesCannotResized();
    const BOOL bFree = m_bShearFree || m_bMirrorFree || m_bBendFree;
    const CPoint C = ToDevice(pDC, GetTotalSelectSnapRect().CenterPoint());
    const CPoint P = ToDevice(pDC, m_ptRotateCenter);
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    m_listMultiSelHandles.Clear();
    GetNormalHandlesLocation(m_listMultiSelHandles);
    HandlesToDevice(pDC, m_listMultiSelHandles);
    const int n = m_listMultiSelHandles.GetHandleCount();
    std::vector<POINT> pts;
    for (int i = 0; i < n; i++) {
        const FOPPoint p = m_listMultiSelHandles.GetHandle(i)->GetPos();
        pts.push_back(POINT{p.x, p.y});
    }
    if (n > 1)
        pts.push_back(pts.front());

    DevicePixels dp(pDC);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetBkMode(TRANSPARENT);
    const BOOL bLine = m_bRotateFree && !bNoRotate && m_bRotateLine;
    for (CPen* pPen : {GetTrackLinePen(), GetDotLinePen()}) {
        CPen* pOld = pDC->SelectObject(pPen);
        if (!pts.empty())
            pDC->Polyline(pts.data(), int(pts.size()));
        if (bLine)
            VxDraw()->DoDrawLine(pDC, C, P);
        pDC->SelectObject(pOld);
    }
    pDC->SelectStockObject(BLACK_PEN);
    if (m_bRotateFree && !bNoRotate)
        FillWith(pDC, FILL_ELLIPSE, CRect(P.x - w - 1, P.y - h - 1, P.x + w + 2, P.y + h + 2), gfxData.m_crSelectComp);
    if (!bNoResize || bFree) {
        const COLORREF K = bFree ? gfxData.m_crPendingShape : gfxData.m_crSelectComp;
        for (int i = 0; i < n; i++) {
            const FOPPoint p = m_listMultiSelHandles.GetHandle(i)->GetPos();
            if (p.x == -1)
                continue;
            const CRect rc(p.x - w, p.y - h, p.x + w + 1, p.y + h + 1);
            if (bAllLocked) {
                FillWith(pDC, FILL_ELLIPSE, CRect(p.x - w, p.y - h, p.x + w + 2, p.y + h + 2), K);
                FillWith(pDC, FILL_RECT, CRect(p.x - w - 1, p.y + 1, p.x + w + 2, p.y + 2 * h + 1), K);
            } else if (!bFree) {
                FillWith(pDC, FILL_RECT, rc, kSecondHandle);
                CRect rcIn = rc;
                rcIn.DeflateRect(1, 1);
                CFODrawHelper::FillGradient(pDC, rcIn, 0xFFFFFF, kSecondHandle, 1);
            } else {
                Diamond(pDC, Centre(rc), w, h, K);
            }
        }
    }
    if (bLine)
        DrawRotatingCenter(pDC, CRect(C.x - w, C.y - h, C.x + w + 1, C.y + h + 1), 1);
}

// ---- View drawing

BOOL CFOPCanvasCore::ClipToModelBounds(CRect& rc)
{
    const CRect B = CRect(m_pCurrentModel->m_rcVisibleBound);
    const BOOL bSized = B.Width() != 0 || B.Height() != 0;
    if (bSized) {
        CRect r;
        if (!r.IntersectRect(rc, B))
            return FALSE;
        rc = r;
    }
    if (rc != m_rcLastDraw)
        m_pCurrentModel->SetRectsDirty();
    m_rcLastDraw = rc;
    return TRUE;
}

void CFOPCanvasCore::DoGenShape(const CRect& rcLogical)
{
    CRect rc = rcLogical;
    if (rc.IsRectEmpty() || !m_pCurrentModel)
        return;
    if (!ClipToModelBounds(rc))
        return;
    if (m_rcInvalidDraw.IsEmpty())
        m_rcInvalidDraw = FOPRect(rc);
    else {
        CRect u;
        u.UnionRect(CRect(m_rcInvalidDraw), rc);
        m_rcInvalidDraw = FOPRect(u);
    }
    gfxData.m_bMirroredAxis = FALSE;
}

// The layers of one repaint of R, in order.
static void DrawLayers(CFOPCanvasCore& c, CDC* pDC, CRect R, BOOL bBuffer)
{
    CFODataModel* pModel = c.GetCurrentModel();
    pModel->DoGenInViewInvalid(FOPRect(R), (c.m_dZoomXScale > 1.0) != bBuffer);
    c.DoDrawBackGround(pDC, R);
    const BOOL bDesign = pModel->IsDesignMode();
    if (bDesign)
        c.DoDrawHighLightShapes(pDC, R);
    VxDraw()->Create(1);
    if (c.GetCanvasAxisDirection() == -1)
        gfxData.m_bMirroredAxis = TRUE;
    if (!pModel->m_bDragSnapshot)
        pModel->OnDrawShape(pDC, R);
    else if (c.m_bmpDragImage.GetSafeHandle())
        c.DoDrawDragImage(pDC, R);
    if (c.m_bTabOrderMode && bDesign)
        pModel->OnDrawTabOrder(pDC, R);
    if (c.m_bShowDBName && !pDC->IsPrinting() && bDesign)
        pModel->OnDrawAllShapeDBName(pDC, R);
    if (!bDesign) {
        c.DrawAllBoxFocus(pDC);
    } else {
        if (c.m_bShowSelectHandles) {
            c.DoDrawSelectShapes(pDC, R);
            if (c.m_pPortOwnerShape && (!bBuffer || c.BeWithIn(c.m_pPortOwnerShape, FOPRect(R))))
                c.DoDrawPortOwnerFrame(pDC);
        }
        if (pModel->GetCountHelpLines() > 0) {
            const FOPRect page = pModel->GetPagePosition();
            const CSize canvas = pModel->GetCanvasSize();
            CPen* pOld = pDC->SelectObject(c.GetBorderPen());
            pModel->OnDrawAllHelpLines(pDC, CSize(page.left, page.top),
                                       CSize(page.left + canvas.cx, page.top + canvas.cy));
            pDC->SelectObject(pOld);
        }
        c.DoDrawMirrorLine(pDC);
    }
    pModel->DoClearInViewLinks();
    pDC->SelectClipRgn(nullptr);
    gfxData.m_bMirroredAxis = FALSE;
}

void CFOPCanvasCore::DoDrawViewObjects(CDC* pDC)
{
    if (!pDC || !m_pCurrentModel)
        return;
    CRect R = CRect(m_rcInvalidDraw);
    if (!pDC->IsPrinting() && !m_rcInvalidDraw.IsEmpty()) {
        CRect m;
        GetMargins(m);
        R.left -= m.left;
        R.top -= m.top;
        R.right += m.right;
        R.bottom += m.bottom;
        R.NormalizeRect();
        if (!R.IsRectEmpty()) {
            if (!ClipToModelBounds(R))
                return;
            DrawLayers(*this, pDC, R, FALSE);
        }
    }
    m_rcInvalidDraw = FOPRect(0, 0, 0, 0);
}

void CFOPCanvasCore::DoDrawViewObjectsForInvalid(CDC* pDC, const CRect& rcInvalid)
{
    if (!pDC || !m_pCurrentModel)
        return;
    CRect R = CRect(m_rcInvalidDraw);
    if (!pDC->IsPrinting() && !m_rcInvalidDraw.IsEmpty()) {
        if (!ClipToModelBounds(R))
            return;
        DrawLayers(*this, pDC, R, TRUE);
    }
    m_rcInvalidDraw = FOPRect(0, 0, 0, 0);
}

void CFOPCanvasCore::DoDrawDragImage(CDC* pDC, const CRect& rcClip)
{
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = mem.SelectObject(&m_bmpDragImage);
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    pDC->BitBlt(0, 0, int(page.right - page.left), int(page.bottom - page.top), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOld);
    mem.DeleteDC();
    if (CFOBackShape* pBack = m_pCurrentModel->GetBackDrawComp())
        pBack->OnDrawOut(pDC, rcClip);
}

void CFOPCanvasCore::DoDrawPortOwnerFrame(CDC* pDC)
{
    const FOPRect rcSnap = m_pPortOwnerShape->GetSnapRect();
    POINT pts[4] = {{rcSnap.left, rcSnap.top},
                    {rcSnap.right, rcSnap.top},
                    {rcSnap.right, rcSnap.bottom},
                    {rcSnap.left, rcSnap.bottom}};
    ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, pts, 4);
    DevicePixels dp(pDC);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SelectObject(GetDotLinePen());
    const CRect b = CFODrawHelper::GetBoundRectExt(pts, 4);
    const COLORREF grey = 0x939393;
    CFODrawHelper::FillRectFast2(pDC, b.left, b.top, b.right - b.left, 3, grey);
    CFODrawHelper::FillRectFast2(pDC, b.left, b.bottom, b.right - b.left + 3, 3, grey);
    CFODrawHelper::FillRectFast2(pDC, b.left, b.top, 3, b.bottom - b.top, grey);
    CFODrawHelper::FillRectFast2(pDC, b.right, b.top, 3, b.bottom - b.top + 3, grey);
}

void CFOPCanvasCore::DoDrawHighLightShapes(CDC* pDC, const CRect& rcClip)
{
    if (pDC->IsPrinting() || !gfxData.m_bHighlightShapes || m_listSelectShapes.GetCount() != 1)
        return;
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (BeWithIn(pShape, FOPRect(rcClip)))
        pShape->DoDrawHighLightLine(pDC);
}

void CFOPCanvasCore::DrawAllBoxFocus(CDC* pDC)
{
    if (!m_bShowSelectionAlways || !m_pCurrentModel || m_pCurrentModel->IsDesignMode() || !m_pHitShape ||
        !BeWithIn(m_pHitShape, FOPRect(m_rcLastDraw)))
        return;
    unsigned long pattern[16] = {};
    int n = 0;
    CFODrawHelper::GenerateLineStyle(gfxData.m_nBoxFocusSizeX, 2, pattern, n);
    LOGBRUSH lb = {BS_SOLID, gfxData.m_crBoxFocus, 0};
    HPEN hPen = n > 0 ? ::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 3, &lb, DWORD(n), pattern)
                      : ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &lb, 0, nullptr);
    FOPRect rc = m_pHitShape->GetDrawRect();
    rc.left -= 3;
    rc.top -= 3;
    rc.right += 3;
    rc.bottom += 3;
    HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, hPen);
    VxDraw()->FillRoundRect(pDC, rc, FOPPoint(2, 2), 0, 0, 0, nullptr);
    ::SelectObject(pDC->m_hDC, hOldPen);
    ::SelectObject(pDC->m_hDC, hOldBrush);
    ::DeleteObject(hPen);
}

// ---- Highlight under the mouse

void CFOPCanvasCore::Highlit(CFODrawShape* pShape)
{
    if (pShape == m_pHighlightShape)
        return;
    if (m_pHighlightShape) {
        m_pHighlightShape->Highlit(FALSE);
        OnDrawTrackGlueRect(m_pHighlightShape->GetSnapRect());
    }
    m_pHighlightShape = pShape;
    if (pShape) {
        pShape->Highlit(TRUE);
        OnDrawTrackGlueRect(pShape->GetSnapRect());
    }
}

void CFOPCanvasCore::HighlitLink(CFODrawShape* pLink, const CPoint& pt)
{
    if (pLink == m_pHighlightLink)
        return;
    if (m_pHighlightLink)
        OnDrawLinkHotspot(m_pHighlightLink, 0);
    m_pHighlightLink = pLink;
    if (pLink)
        OnDrawLinkHotspot(pLink, 0);
}

void CFOPCanvasCore::HighlitPort(CFOPortShape* pPort)
{
    if (pPort && !dynamic_cast<CFOPortShape*>(static_cast<CFODrawShape*>(pPort)))
        return;
    if (pPort == m_pHighlightPort)
        return;
    if (CFOPortShape* pOld = dynamic_cast<CFOPortShape*>(m_pHighlightPort))
        OnDrawTrackLinkHotspot(pOld, pOld->GetPortCenter(), 0);
    m_pHighlightPort = pPort;
    if (pPort)
        OnDrawTrackLinkHotspot(pPort, pPort->GetPortCenter(), 0);
}

void CFOPCanvasCore::HighlitHit(FOPPoint pt)
{
    if (pt == FOPPoint(m_ptHighlightHit.x, m_ptHighlightHit.y))
        return;
    if (m_bHotspotShown)
        OnDrawTrackHotspot(CPoint(m_ptHighlightHit.x, m_ptHighlightHit.y), 0);
    m_ptHighlightHit = CPoint(pt.x, pt.y);
    m_bHitHighlighted = TRUE;
    OnDrawTrackHotspot(CPoint(pt.x, pt.y), 0);
}

void CFOPCanvasCore::HighitNull()
{
    if (!m_bHitHighlighted)
        return;
    m_ptHotspot = FOPPoint(-5000, -5000);
    m_bHotspotShown = FALSE;
    m_bHitHighlighted = FALSE;
}

// ---- Labels, frames, lists

CString CFOPCanvasCore::DBNameLabelText(const CString& strName)
{
    if (strName.GetLength() > 15)
        return strName.Left(15) + "...";
    return strName;
}

void CFOPCanvasCore::DoDrawDBName(CDC* pDC, const CString& strName, const CPoint& ptLogical)
{
    if (!pDC || EditWindowOpen(*this) || strName.IsEmpty())
        return;
    const CPoint P = ToDevice(pDC, CPoint(ptLogical.x, ptLogical.y + 2));
    DevicePixels dp(pDC);
    pDC->SetTextColor(0);
    pDC->SetBkMode(TRANSPARENT);
    const CString T = DBNameLabelText(strName);
    CFont font;
    font.CreateFontA(gfxData.m_nDefaultFontSize > 0 ? 8 : -8, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                     "MS Sans Serif");
    CFont* pOld = pDC->SelectObject(&font);
    const CSize sz = CFODrawHelper::FGetTextExtent(pDC, T, T.GetLength());
    CRect rc(P.x - sz.cx - 10, P.y, P.x - 2, P.y + sz.cy + 4);
    VxDraw()->GDIRect(pDC, &rc);
    VxDraw()->DoExtTextOut(pDC, P.x - sz.cx - 6, P.y + 2, ETO_CLIPPED, rc, T, UINT(T.GetLength()), nullptr);
    pDC->SelectObject(pOld);
}

void CFOPCanvasCore::OnDrawDragRectangle(CDC* pDC, CRect rc, int nIgnored, CSize szIgnored)
{
    if (!pDC)
        return;
    const COLORREF band = 0xFDD1B7;
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int mx = (l + r) / 2, my = (t + b) / 2;
    for (int i = 0; i < 6; i++) {
        RECT f = {l - 6 + i, t - 6 + i, r + 6 - i, b + 6 - i};
        VxDraw()->GDI3dRect(pDC, &f, band, band);
    }
    CBrush white;
    white.CreateSolidBrush(0xFFFFFF);
    const RECT parts[8] = {{l, t - 6, mx - 3, t},     {mx + 3, t - 6, r, t},     {l, b, mx - 3, b + 6},
                           {mx + 3, b, r, b + 6},     {l - 6, t, l, my - 3},     {l - 6, my + 3, l, b},
                           {r, t, r + 6, my - 3},     {r, my + 3, r + 6, b}};
    for (RECT p : parts)
        VxDraw()->GDIFillRect(pDC, &p, &white);
    if ((r - l) + 8 >= 6)
        for (int x = l - 2; x <= r; x += 4) {
            pDC->SetPixel(x + 2, t - 4, band);
            pDC->SetPixel(x, t - 2, band);
            pDC->SetPixel(x + 2, b + 4, band);
            pDC->SetPixel(x, b + 2, band);
        }
    if ((b - t) + 8 >= 6)
        for (int y = t - 2; y <= b; y += 4) {
            pDC->SetPixel(l - 4, y + 2, band);
            pDC->SetPixel(l - 2, y, band);
            pDC->SetPixel(r + 4, y + 2, band);
            pDC->SetPixel(r + 2, y, band);
        }
}

