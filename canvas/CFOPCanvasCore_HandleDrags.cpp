// Dragging one handle or spot of the selection: a resize handle (states 8
// and 9), a spot of a multi-point shape or link (116, 117), the marked
// points of a path (118, 119), a corner-link segment (120, 121) and a link
// end (112, 113). The first move of an armed state starts the drag; in CAD
// drawing mode the press did, and the next press commits instead of the
// release. Feedback is drawn with NOT-XOR in logical units, so every step
// erases the outline drawn last before it draws the next.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPHandle.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"

namespace {

constexpr UINT kHdCursorDrag = 28251;
constexpr UINT kHdCursorSnapped = 29002;

BOOL HdIsLink(CFODrawShape* p)
{
    return dynamic_cast<CFOLinkShape*>(p) != nullptr;
}

CRect HdNormalized(const FOPRect& r)
{
    CRect rc(r.left, r.top, r.right, r.bottom);
    rc.NormalizeRect();
    return rc;
}

// The snap mark follows a point held on a special point (logical), or
// goes when none holds it; the cursor tells which.
void HdShowSnapMark(CFOPCanvasCore& c, BOOL bSnapped, const CPoint& ptLogical)
{
    if (bSnapped) {
        c.FOSetCursor(kHdCursorSnapped);
        c.MoveGlueMark(ptLogical, TRUE);
        return;
    }
    c.MoveGlueMark(c.GlueSpotMark, FALSE);
    c.FOSetCursor(kHdCursorDrag);
}

void HdSnapToGrid(CFOPCanvasCore& c, CPoint& pt)
{
    CFODataModel* pModel = c.GetCurrentModel();
    const CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (pForm && pForm->IsGrid())
        pt = c.FindCloseGridPoint(pt);
}

// The chain of a dragged centre point: a special point of the shapes
// (the selection's own included), else the grid.
void HdSnapCentrePoint(CFOPCanvasCore& c, CPoint& pt)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (c.m_bPickNearest && pModel) {
        CPoint found;
        const BOOL bFound = pModel->PickNearestPoint(c.m_listSelectShapes, found, pt, 1);
        HdShowSnapMark(c, bFound, found);
        if (bFound) {
            pt = found;
            return;
        }
    } else {
        c.FOSetCursor(kHdCursorDrag);
    }
    HdSnapToGrid(c, pt);
}

void HdShowTrackStatus(CFOPCanvasCore& c)
{
    const CRect rc = c.GetShapeActorManager()->GetMaxRect();
    c.ChangeShapesTopLeftString(rc.left, rc.top);
    c.ChangeShapesSizeString(rc.Width(), rc.Height(), 0);
}

void HdGiveManagerLimits(CFOPCanvasCore& c)
{
    CSize szHorz, szVert;
    c.GetMinMaxValue(szHorz, szVert);
    CFOShapeActorManager* m = c.GetShapeActorManager();
    m->m_nGuideMinX = szHorz.cx;
    m->m_nGuideMaxX = szHorz.cy;
    m->m_nGuideMinY = szVert.cx;
    m->m_nGuideMaxY = szVert.cy;
}

// The shape of a point drag becomes the tracked list; the drag starts at the
// device point without an offset.
void HdStartPointDrag(CFOPCanvasCore& c, const CPoint& point, BOOL bLimits)
{
    c.PrepareMouseCapture();
    c.m_listTrackShapes.RemoveAll();
    c.m_listTrackShapes.AddTail(c.EditSpotShape);
    if (bLimits)
        HdGiveManagerLimits(c);
    c.DoTrackingShapes(c.m_listTrackShapes);
    c.DragStartSize = HdNormalized(c.EditSpotShape->GetSnapRect()).Size();
    c.DragStartPoint = point;
    c.DragOffset = CSize(0, 0);
}

} // namespace

// ---- The steps of the mouse move and the release

void CFOPCanvasCore::MoveStepHandleDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 8:
    case 112:
    case 116:
    case 118:
    case 120:
        // In CAD drawing mode the press started the drag already.
        if (gfxData.m_bCADDrawing)
            return;
        if (ActionState == 8)
            DoCADSizing(ptDevice, nFlags);
        else if (ActionState == 112)
            DoCADMoveLinkPortEnd(ptDevice, nFlags);
        else if (ActionState == 116)
            DoCADSpotMoving(ptDevice, nFlags);
        else if (ActionState == 118)
            DoCADPathMoving(ptDevice, nFlags);
        else
            DoCADMoveCenterPoint(ptDevice, nFlags);
        return;
    case 9:
        DoShapeSizing(ptDevice, nFlags);
        break;
    case 113:
        DoMoveShapePort(nFlags, ptDevice);
        break;
    case 117:
        DoShapeHandleMoving(nFlags, ptDevice);
        break;
    case 119:
        DoShapePathMoving(nFlags, ptDevice);
        break;
    case 121:
        DoShapeCenterHandleMoving(nFlags, ptDevice);
        break;
    default:
        return;
    }
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    MoveAutoScroll = TRUE;
}

void CFOPCanvasCore::UpStepHandleDrag(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int nState = ActionState;
    switch (nState) {
    case 8:
    case 116:
    case 118:
    case 120:
        DoFinishAction();
        return;
    case 112:
        // No drag happened: the end stays on its port. The remembered old
        // port only goes; taking the link off it here would leave the link
        // pointing at a port that no longer lists it.
        HoldPort(TrackLinkPeerPort, nullptr);
        DoFinishAction();
        return;
    case 9:
    case 117:
    case 119:
    case 121:
        // In CAD drawing mode the next press commits.
        if (!gfxData.m_bCADDrawing)
            FinishCadHandleDrag(nState);
        return;
    case 113:
        if (!gfxData.m_bCADDrawing)
            LinkEndDrop(nFlags, ptDevice);
        return;
    default:
        return;
    }
}

// ---- Services of the drags

int CFOPCanvasCore::GetFreeControlID(int nStart)
{
    CWnd* pWnd = CanvasWnd();
    const HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    int nId = nStart;
    if (!hWnd || !::IsWindow(hWnd))
        return nId;
    while (::GetDlgItem(hWnd, nId) != nullptr)
        ++nId;
    return nId;
}

// ---- Resize by a handle

void CFOPCanvasCore::DoCADSizing(const CPoint& point, UINT nFlags)
{
    PrepareMouseCapture();
    const CRect rcBounds =
        EditSpotShape ? HdNormalized(EditSpotShape->GetSnapRect()) : HdNormalized(GetTotalSelectSnapRect());

    // The drag measures from the handle itself, not from where the press
    // hit it.
    PressLogPoint = GetHitCursorPoint(rcBounds, SpotDragIndex);
    {
        POINT p = {PressLogPoint.x, PressLogPoint.y};
        LimitShapeResizePoint(&p, &p, 1);
        PressLogPoint = CPoint(p.x, p.y);
        if (PressPoint.x != LONG_MIN) {
            POINT d = {PressPoint.x, PressPoint.y};
            FODPtoLP(&d, 1);
            const POINT ref = {PressLogPoint.x, PressLogPoint.y};
            LimitShapeResizePoint(&ref, &d, 1);
            FOLPtoDP(&d, 1);
            PressPoint = CPoint(d.x, d.y);
        }
    }

    CFOCanvasShapeList listAll;
    GetResizingShapes(&listAll);
    m_listTrackShapes.RemoveAll();
    for (POSITION pos = listAll.GetHeadPosition(); pos;) {
        CFODrawShape* p = listAll.GetNext(pos);
        if (p && !p->IsLock() && !p->IsResizeProtect() && !HdIsLink(p) && !m_listTrackShapes.Find(p))
            m_listTrackShapes.AddTail(p);
    }
    if (m_listTrackShapes.IsEmpty()) {
        FOSetSystemCursor(IDC_ARROW);
        return;
    }

    DoStartSizeEvent(&m_listTrackShapes);
    DoTrackingShapes(m_listTrackShapes);
    const CRect rcStart =
        EditSpotShape ? HdNormalized(EditSpotShape->GetSnapRect()) : HdNormalized(GetTotalResizeShapesSnapRect());
    DragStartSize = rcStart.Size();
    DragStartPoint = point;
    SizeScaleX = SizeScaleY = 1.0;
    SizeHandle = FO_CONTROL_HANDLE(8);

    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        const CPoint o = CFODrawHelper::GetControlPoint(rcStart, int(SizeHandle));
        m_ShapeActorManager.UpdateShapes();
        m_ShapeActorManager.ResetTrackPoints();
        m_ShapeActorManager.When_SizeShape(&dc, double(o.x), double(o.y), CPoint(0, 0), 1.0, 1.0, 0, 0.0, 0.0);
        CRect rc = m_ShapeActorManager.GetMaxRect();
        DocToClient(rc);
        DoDrawRulerTrackingRect(rc);
    }
    FOSetCursor(kHdCursorDrag);
    ActionState = 9;
    DoShapeSizing(point, nFlags);
}

// ---- Point drags

void CFOPCanvasCore::DoCADSpotMoving(const CPoint& point, UINT nFlags)
{
    if (!EditSpotShape)
        return;
    HdStartPointDrag(*this, point, TRUE);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        if (HdIsLink(EditSpotShape))
            m_ShapeActorManager.When_TrackLinkPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(0, 0), CPoint(0, 0));
        else
            m_ShapeActorManager.When_TrackPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(0, 0), CPoint(0, 0));
    }
    CFOPHandleList spots;
    EditSpotShape->GetPointSpotLocation(spots);
    if (SpotDragIndex >= 0 && SpotDragIndex < spots.GetHandleCount()) {
        const FOPPoint p = spots.GetHandle(SpotDragIndex)->GetPos();
        PressLogPoint = CPoint(p.x, p.y);
    }
    ActionState = 117;
    FOSetCursor(kHdCursorDrag);
    DoShapeHandleMoving(nFlags, point);
}

void CFOPCanvasCore::DoCADPathMoving(const CPoint& point, UINT nFlags)
{
    if (!EditSpotShape)
        return;
    HdStartPointDrag(*this, point, FALSE);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.When_TrackPath(&dc, m_listPathMarks, CPoint(0, 0), CPoint(0, 0));
    }
    ActionState = 119;
    FOSetCursor(kHdCursorDrag);
    DoShapePathMoving(nFlags, point);
}

void CFOPCanvasCore::DoCADMoveCenterPoint(const CPoint& point, UINT nFlags)
{
    if (!EditSpotShape)
        return;
    HdStartPointDrag(*this, point, FALSE);
    const BOOL bTurn = dynamic_cast<CFOTurnCornerLinkShape*>(EditSpotShape) != nullptr;
    if (bTurn && HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.When_TrackLinkCenterPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(0, 0),
                                                      CPoint(0, 0));
    }
    CFOPHandleList spots;
    EditSpotShape->GetPointSpotLocation(spots);
    if (SpotDragIndex >= 0 && SpotDragIndex < spots.GetHandleCount()) {
        const FOPPoint p = spots.GetHandle(SpotDragIndex)->GetPos();
        PressLogPoint = CPoint(p.x, p.y);
    }
    ActionState = 121;
    FOSetCursor(kHdCursorDrag);
    DoShapeCenterHandleMoving(nFlags, point);
}

void CFOPCanvasCore::DoCADMoveLinkPortEnd(const CPoint& point, UINT nFlags)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    if (!pLink)
        return;
    // The end's port is the old one; the other end's port stays meanwhile
    // in the link-drawing field of its side.
    if (SpotDragIndex == 0) {
        HoldPort(TrackLinkPeerPort, pLink->GetFromPort());
        HoldPort(TrackEndPort, pLink->GetToPort());
    } else {
        HoldPort(TrackLinkPeerPort, pLink->GetToPort());
        HoldPort(TrackStartPort, pLink->GetFromPort());
    }
    PrepareMouseCapture();
    m_listTrackShapes.RemoveAll();
    m_listTrackShapes.AddTail(pLink);
    DoTrackingShapes(m_listTrackShapes);
    DragStartSize = HdNormalized(pLink->GetSnapRect()).Size();
    DragStartPoint = point;
    DragOffset = CSize(0, 0);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        m_ShapeActorManager.When_TrackLinkPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(0, 0), CPoint(0, 0));
    }
    CFOPHandleList spots;
    pLink->GetPointSpotLocation(spots);
    if (SpotDragIndex >= 0 && SpotDragIndex < spots.GetHandleCount()) {
        const FOPPoint p = spots.GetHandle(SpotDragIndex)->GetPos();
        PressLogPoint = CPoint(p.x, p.y);
    }
    ActionState = 113;
    FOSetCursor(kHdCursorDrag);
    DoMoveShapePort(nFlags, point);
}

void CFOPCanvasCore::DoShapeHandleMoving(UINT nFlags, CPoint point)
{
    CFODrawShape* s = EditSpotShape;
    if (!s)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    HdGiveManagerLimits(*this);

    const int i = SpotDragIndex, n = s->GetSpotCount();
    const BOOL bPrev = i - 1 >= 0 && i - 1 < n, bNext = i + 1 < n;
    CFODataModel* pModel = m_pCurrentModel;
    BOOL bSnapped = FALSE;
    if (m_bPickNearest && pModel) {
        // The aid lines through the neighbouring spots first, then the
        // special points of the shapes.
        CPoint found = lp;
        if (bPrev && PickNearestPointNew(s->GetPointAt(i - 1), found, lp))
            bSnapped = TRUE;
        if (bNext) {
            CPoint found2 = found;
            if (PickNearestPointNew(s->GetPointAt(i + 1), found2, found)) {
                found = found2;
                bSnapped = TRUE;
            }
        }
        if (!bSnapped)
            bSnapped = pModel->PickNearestPoint(m_listSelectShapes, found, lp, 1);
        HdShowSnapMark(*this, bSnapped, found);
        if (bSnapped)
            lp = found;
    } else {
        FOSetCursor(kHdCursorDrag);
    }
    if (!bSnapped)
        HdSnapToGrid(*this, lp);
    if (nFlags & MK_SHIFT) {
        if (i > 0 && bPrev)
            CFODrawHelper::MakeLargeUpRight(s->GetPointAt(i - 1), lp, 0);
        else if (n > 1 && bNext)
            CFODrawHelper::MakeLargeUpRight(s->GetPointAt(i + 1), lp, 0);
    }

    DragOffset = CSize(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
        const CPoint off(DragOffset.cx, DragOffset.cy);
        if (HdIsLink(s))
            m_ShapeActorManager.When_TrackLinkPoint(&dc, CPoint(0, 0), i, off, CPoint(0, 0));
        else
            m_ShapeActorManager.When_TrackPoint(&dc, CPoint(0, 0), i, off, CPoint(0, 0));
    }
    HdShowTrackStatus(*this);
}

void CFOPCanvasCore::DoShapePathMoving(UINT nFlags, CPoint point)
{
    if (!EditSpotShape)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    FOSetCursor(kHdCursorDrag);
    HdSnapToGrid(*this, lp);
    DragOffset = CSize(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
        m_ShapeActorManager.When_TrackPath(&dc, m_listPathMarks, CPoint(DragOffset.cx, DragOffset.cy), CPoint(0, 0));
    }
    HdShowTrackStatus(*this);
}

void CFOPCanvasCore::DoShapeCenterHandleMoving(UINT nFlags, CPoint point)
{
    if (!EditSpotShape)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    HdSnapCentrePoint(*this, lp);
    if (nFlags & MK_SHIFT)
        CFODrawHelper::MakeLargeUpRight(PressLogPoint, lp, 0);
    DragOffset = CSize(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
        if (dynamic_cast<CFOTurnCornerLinkShape*>(EditSpotShape))
            m_ShapeActorManager.When_TrackLinkCenterPoint(&dc, CPoint(0, 0), SpotDragIndex,
                                                          CPoint(DragOffset.cx, DragOffset.cy), CPoint(0, 0));
    }
    HdShowTrackStatus(*this);
}

