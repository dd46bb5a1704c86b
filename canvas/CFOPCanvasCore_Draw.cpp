// Drawing of the view, the highlight feedback and the selection: handles of
// one shape, the frame and order lines of a multiple selection. Feedback is
// drawn in device pixels: positions are converted first, then drawn in a
// saved MM_TEXT context with both origins at (0, 0).
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <cstring>

namespace {

// Saves the context and maps it one to one in device pixels.
class DevicePixels
{
public:
    explicit DevicePixels(CDC* pDC) : m_pDC(pDC), m_nSaved(pDC->SaveDC())
    {
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
    }
    ~DevicePixels() { m_pDC->RestoreDC(m_nSaved); }

private:
    CDC* m_pDC;
    int m_nSaved;
};

CPoint ToDevice(CDC* pDC, CPoint pt)
{
    ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, &pt, 1);
    return pt;
}

// Fills through the renderer with the colour given; the plain renderer
// fills with the selected brush, so a brush of that colour is selected.
enum FillKind { FILL_RECT, FILL_ELLIPSE };

void FillWith(CDC* pDC, FillKind kind, const RECT& rc, COLORREF cr)
{
    CBrush brush;
    brush.CreateSolidBrush(cr);
    CBrush* pOld = pDC->SelectObject(&brush);
    if (kind == FILL_RECT)
        VxDraw()->S_Rect(pDC, &rc, cr, FALSE);
    else
        VxDraw()->S_Ellipse(pDC, &rc, cr, FALSE);
    pDC->SelectObject(pOld);
}

void FillPolygonWith(CDC* pDC, POINT* pts, int n, COLORREF cr)
{
    CBrush brush;
    brush.CreateSolidBrush(cr);
    CBrush* pOld = pDC->SelectObject(&brush);
    VxDraw()->S_FillPolygon(pDC, pts, n, cr, FALSE);
    pDC->SelectObject(pOld);
}

// The closed diamond through the middles of the sides of a box of half
// extents (w + 1, h + 1) about c.
void Diamond(CDC* pDC, CPoint c, int w, int h, COLORREF cr)
{
    POINT pts[5] = {{c.x, c.y + h + 1}, {c.x - w - 1, c.y}, {c.x, c.y - h - 1}, {c.x + w + 1, c.y}, {c.x, c.y + h + 1}};
    FillPolygonWith(pDC, pts, 5, cr);
}

BOOL KindOfLink(const CFODrawShape* p)
{
    for (const CRuntimeClass* r = p->GetRuntimeClass(); r; r = r->m_pBaseClass)
        if (std::strcmp(r->m_lpszClassName, "CFOLinkShape") == 0)
            return TRUE;
    return FALSE;
}

CPoint Centre(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

const COLORREF kNormalHandle = 0xFFB000;
const COLORREF kSecondHandle = 0x66E080;
const COLORREF kCADHandle = 0xFF0000;
const COLORREF kRotation = 0x00FFFF;
const COLORREF kPlainCentre = 0x12FF9A;

} // namespace

// ---- Handle primitives

static BOOL EditWindowOpen(const CFOPCanvasCore& c)
{
    return c.m_pEditShape && c.m_hEditWnd && ::IsWindow(c.m_hEditWnd);
}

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
    const BOOL bFree = m_bShearFree || m_bBendFree;
    const int nCount = m_listSelectShapes.GetCount();
    if (!bFree && m_pAddiShape && BeWithIn(m_pAddiShape, FOPRect(rcClip)) && m_bShowDBName) {
        const CString strName = m_pAddiShape->GetDBVarName();
        if (!strName.IsEmpty()) {
            const FOPRect rcSnap = m_pAddiShape->GetSnapRect();
            DoDrawDBName(pDC, strName, CPoint(rcSnap.right, rcSnap.top));
        }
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
            DoDrawMultiShapesOrderLine(pDC, &inClip, rcClip);
            DoDrawMultiSelectShapes(pDC, rcClip);
            pDC->RestoreDC(nSaved);
        }
    }
    if (m_pPendingShape && BeWithIn(m_pPendingShape, FOPRect(rcClip))) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 2, gfxData.m_crPendingShape);
        CPen* pOld = pDC->SelectObject(&pen);
        m_pPendingShape->OnDrawTrack(pDC);
        pDC->SelectObject(pOld);
    }
}

// Converts each handle of the list to device pixels in place.
static void HandlesToDevice(CDC* pDC, CFOPHandleList& list)
{
    for (int i = 0; i < list.GetHandleCount(); i++) {
        CFOPHandle* p = list.GetHandle(i);
        const CPoint pt = ToDevice(pDC, CPoint(p->GetPos().x, p->GetPos().y));
        p->SetPos(FOPPoint(pt.x, pt.y));
    }
}

void CFOPCanvasCore::DoDrawSingleSelectShapes(CDC* pDC, const CRect& rcClip, CFODrawShape* pShape)
{
    if (!pDC || !pShape)
        return;
    const BOOL bLock = pShape->IsLock();
    const BOOL bEdit = EditWindowOpen(*this);
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    const int nSelected = m_listSelectShapes.GetCount();
    m_listMultiSelHandles.Clear();
    m_listNormalHandles.Clear();
    m_listSpotHandles.Clear();
    m_listExtraHandles.Clear();
    const BOOL bSpots = IsMultiSpots(pShape) || (m_bEditSpotMode && pShape->IsEditPointAllowed());
    const BOOL bE = IsMultiSpots(pShape) || (m_bEditSpotMode && pShape->IsEditPointAllowed() && !m_bMirrorFree);
    const BOOL bCross = bE || pShape->GetMainShape() != nullptr;
    const BOOL bLink = KindOfLink(pShape);

    // The handles the shape reports stay in logical units for hit tests.
    if (bSpots)
        pShape->GetPointSpotLocation(m_listMultiSelHandles);
    else
        pShape->GetNormalSpotLocation(m_listMultiSelHandles);
    (bSpots ? m_listSpotHandles : m_listNormalHandles).CloneFrom(m_listMultiSelHandles);
    m_listPlusHandles.Clear();
    if (!bEdit) {
        if (nSelected <= 1)
            pShape->GetPlusSpotLocation(m_listPlusHandles);
        pShape->GetVisioNormalSpotLocation(m_listPlusHandles);
    }

    // Everything below draws in device pixels; convert first.
    CFOPHandleList devHandles, devPlus;
    devHandles.CloneFrom(m_listMultiSelHandles);
    HandlesToDevice(pDC, devHandles);
    devPlus.CloneFrom(m_listPlusHandles);
    HandlesToDevice(pDC, devPlus);
    CPoint ptRotate;
    const BOOL bHasRotate = pShape->GetNewRotateSpotLocation(ptRotate);
    const CPoint R = ToDevice(pDC, pShape->GetRotateCenter2());
    const CPoint P = ToDevice(pDC, ptRotate);
    CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape);
    const CPoint ptPort = pPort ? ToDevice(pDC, pPort->GetPortCenter()) : CPoint(0, 0);

    DevicePixels dp(pDC);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetBkMode(TRANSPARENT);
    const BOOL bResizeProtect = pShape->IsResizeProtect() && !m_bShearFree && !m_bMirrorFree && !m_bBendFree;
    if (bHasRotate && m_bRotateFree && nSelected <= 1 && !bEdit) {
        if (m_bRotateLine) {
            CPen* pOld = pDC->SelectObject(GetTrackLinePen());
            VxDraw()->DoDrawLine(pDC, R, P);
            pDC->SelectObject(GetDotLinePen());
            VxDraw()->DoDrawLine(pDC, R, P);
            pDC->SelectObject(pOld);
        }
        FillWith(pDC, FILL_ELLIPSE, CRect(P.x - w - 1, P.y - h - 1, P.x + w + 2, P.y + h + 2), kRotation);
        if (m_bRotateLine)
            DrawRotatingCenter(pDC, CRect(R.x - w, R.y - h, R.x + w + 1, R.y + h + 1), 1);
    }
    if (!bResizeProtect) {
        const int n = devHandles.GetHandleCount();
        for (int i = 0; i < n; i++) {
            const FOPPoint p = devHandles.GetHandle(i)->GetPos();
            if (p.x == -1)
                continue;
            const CRect rc(p.x - w, p.y - h, p.x + w + 1, p.y + h + 1);
            if (bLock)
                DrawLockedHandle(pDC, p, bEdit);
            else if (bLink && i == 0)
                DrawNormalDragHandle(pDC, rc, bCross);
            else if (bLink && i == n - 1)
                DrawNormalDragHandle2(pDC, rc, bCross);
            else if (bLink)
                Diamond(pDC, CPoint(p.x, p.y), w - 1, h - 1, gfxData.m_crSelectComp);
            else
                DrawNormalDragHandle(pDC, rc, bCross);
        }
    }
    // Plus handles, half as large again (cut to whole pixels).
    const int W = int(w * 1.5), H = int(h * 1.5);
    for (int i = 0; i < devPlus.GetHandleCount(); i++) {
        const CFOPHandle* pHandle = devPlus.GetHandle(i);
        const FOPPoint p = pHandle->GetPos();
        if (p.x == -1)
            continue;
        if (bLock)
            DrawLockedHandle(pDC, p, bEdit);
        else
            DrawPlusDragHandle(pDC, int(pHandle->GetKind()), CRect(p.x - W, p.y - H, p.x + W, p.y + H));
    }
    if (pPort) {
        if (bLock)
            DrawLockedHandle(pDC, FOPPoint(ptPort.x, ptPort.y), bEdit);
        else
            DrawNormalDragHandle(pDC, CRect(ptPort.x - w, ptPort.y - h, ptPort.x + w + 1, ptPort.y + h + 1), bCross);
    }
}

void CFOPCanvasCore::DrawLockedHandle(CDC* pDC, const FOPPoint& p, BOOL bEdit)
{
    if (bEdit)
        return;
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    FillWith(pDC, FILL_ELLIPSE, CRect(p.x - w, p.y - h, p.x + w + 1, p.y + h + 1), gfxData.m_crSelectComp);
    CRect rcBox(p.x - w - 1, p.y + 1, p.x + w + 2, p.y + 2 * h + 1);
    FillWith(pDC, FILL_RECT, rcBox, gfxData.m_crSelectComp);
    rcBox.DeflateRect(1, 1);
    CFODrawHelper::FillGradient(pDC, rcBox, 0xFFFFFF, kSecondHandle, 1);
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
    if (pShape->IsShapeClosed())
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

void CFOPCanvasCore::ClearDropShapesList()
{
    m_listDropShapes.RemoveAll();
}
