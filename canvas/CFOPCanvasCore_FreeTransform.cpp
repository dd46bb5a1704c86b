// The free transform drags of the selection's handles: mirror about the
// mirror axis, shear from a side handle, distort from a corner and bend.
// The first move away from the press prepares the outlines and the
// tracking, every further move redraws the feedback, and the release
// commits one undoable action.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPLineHandle.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

constexpr UINT kFtCursorDrag = 28251;

void FtFeedback(CFOPCanvasCore& c, int nState, const CPoint& pt, UINT nFlags)
{
    switch (nState) {
    case 11:
        c.DoShapeMirror(pt, nFlags);
        break;
    case 13:
        c.DoShapeShear(pt, nFlags);
        break;
    case 15:
        c.DoShapeDistort(pt, nFlags);
        break;
    case 17:
        c.DoShapeBend(pt, nFlags);
        break;
    default:
        break;
    }
}

// The bend and shear state as a drag starts and after a commit.
void FtResetBend(CFOPCanvasCore& c, const CRect& rcBounds)
{
    const FOPPoint centre((rcBounds.left + rcBounds.right) / 2, (rcBounds.top + rcBounds.bottom) / 2);
    c.ShearBendCentre = centre;
    c.BendRadius = centre;
    c.ShearBendResize = 1;
    c.ShearBendRatio = FOPFraction(1, 1);
}

void FtNewFrame(CFOPCanvasCore& c, const CRect& rcBounds)
{
    delete c.DragFrame;
    c.DragFrame = new FOPSimplePolygon(FOPRect(rcBounds), 0, 0);
    c.DragOutline.Clear();
    c.TakeDragPolygons(c.DragOutline);
}

} // namespace

// ---- Mouse move

void CFOPCanvasCore::MoveStepFreeTransform(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 10 || s > 17)
        return;
    if (s % 2 == 1) {
        FtFeedback(*this, s, ptDevice, nFlags);
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        MoveAutoScroll = TRUE;
        return;
    }
    if (ptDevice == PressPoint)
        return;

    PrepareMouseCapture();
    const CRect rcBounds = GetShapeDragRect();
    PressLogPoint = GetHitCursorPoint(rcBounds, SpotDragIndex);
    LimitShapeResizePoint(&PressLogPoint, &PressLogPoint, 1);
    CPoint lp = PressPoint;
    FODPtoLP(&lp, 1);
    LimitShapeResizePoint(&PressLogPoint, &lp, 1);
    FOLPtoDP(&lp, 1);
    PressPoint = lp;

    // Only unlocked point shapes follow a free transform; links never.
    m_listTrackShapes.RemoveAll();
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !p->IsLock() && p->IsPolyObject() && !dynamic_cast<CFOLinkShape*>(p))
            m_listTrackShapes.AddTail(p);
    }
    if (m_listTrackShapes.IsEmpty()) {
        FOSetSystemCursor(IDC_ARROW);
        return;
    }
    DoStartSizeEvent(&m_listTrackShapes);
    DoTrackingShapes(m_listTrackShapes);

    const BOOL bWindow = HasCanvasWindow();
    switch (s) {
    case 10: {
        DragStartSize = rcBounds.Size();
        SizeHandle = FO_CONTROL_HANDLE(8);
        DragStartPoint = ptDevice;
        CPoint a, b;
        if (!GetRefPoints(a, b)) {
            // Without an axis the selection mirrors about its vertical centre.
            const long x = (rcBounds.left + rcBounds.right) / 2;
            a = CPoint(x, rcBounds.top);
            b = CPoint(x, rcBounds.bottom);
        }
        LastAngle = CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(CPoint(b.x - a.x, b.y - a.y)));
        MirrorSide = CheckMirrorSide(ptLogical, a);
        MirrorFlipped = FALSE;
        if (bWindow) {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            m_ShapeActorManager.ResetTrackPoints();
            m_ShapeActorManager.When_MirrorShape(&dc, a, b);
        }
        break;
    }
    case 12: {
        const CPoint origin = CFODrawHelper::GetShearOriginPoint(rcBounds, SpotDragIndex, PressLogPoint);
        ShearBendCentre = FOPPoint(origin.x, origin.y);
        StartAngle = CFODrawHelper::GetAngle(CPoint(PressLogPoint.x - origin.x, PressLogPoint.y - origin.y));
        LastAngle = 0;
        DirectionFlag = CFODrawHelper::BeShearDir(SpotDragIndex) == 1 ? 0 : 1;
        FtNewFrame(*this, rcBounds);
        const CPoint centre((rcBounds.left + rcBounds.right) / 2, (rcBounds.top + rcBounds.bottom) / 2);
        BendRadius = FOPPoint(centre.x, centre.y);
        ShearBendResize = 1;
        ShearBendRatio = FOPFraction(1, 1);
        if (bWindow) {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            const int nFlag = (SpotDragIndex == 1 || SpotDragIndex == 5) ? 1 : 0;
            m_ShapeActorManager.When_ShearShape(&dc, origin, DragOutline, *DragFrame, ShearBendResize,
                                                ShearBendRatio, LastAngle, nFlag);
        }
        break;
    }
    case 14:
        FtResetBend(*this, rcBounds);
        DirectionFlag = 0;
        FtNewFrame(*this, rcBounds);
        if (bWindow)
            m_ShapeActorManager.UpdateShapes();
        break;
    case 16:
        FtNewFrame(*this, rcBounds);
        FtResetBend(*this, rcBounds);
        DirectionFlag = (SpotDragIndex == 1 || SpotDragIndex == 5) ? 1 : 0;
        if (bWindow)
            m_ShapeActorManager.UpdateShapes();
        break;
    default:
        break;
    }

    CRect rcMax = m_ShapeActorManager.GetMaxRect();
    DocToClient(rcMax);
    DoDrawRulerTrackingRect(rcMax);
    FOSetCursor(kFtCursorDrag);
    ActionState = s + 1;
    FtFeedback(*this, s + 1, ptDevice, nFlags);
}

// ---- Release

void CFOPCanvasCore::UpStepFreeTransform(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 10 || s > 17)
        return;
    if (s % 2 == 0) {
        DoFinishAction();
        return;
    }

    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        switch (s) {
        case 11:
            DoClearMirrorTracking(&dc);
            break;
        case 13:
            DoClearShearTracking(&dc);
            break;
        case 15:
            DoClearDistortTracking(&dc);
            break;
        default:
            DoClearBendTracking(&dc);
            break;
        }
    }
    if (s != 11)
        EraseGlueSpot();
    // Ending the tracking empties the tracking list; the mirror needs it.
    CFOCanvasShapeList tracked;
    tracked.AddTail(&m_listTrackShapes);
    DoEndTracking();
    StopMouseCapture();

    const CRect rcBounds = GetShapeDragRect();
    switch (s) {
    case 11: {
        CPoint a, b;
        if (!GetRefPoints(a, b)) {
            const long x = (rcBounds.left + rcBounds.right) / 2;
            a = CPoint(x, rcBounds.top);
            b = CPoint(x, rcBounds.bottom);
        }
        if (nFlags & MK_CONTROL)
            DoCloneMirrorShapesList(a, b);
        else
            DoMirrorShapesAction(&tracked, a, b);
        break;
    }
    case 13: {
        const CPoint origin = CFODrawHelper::GetShearOriginPoint(rcBounds, SpotDragIndex, CPoint(0, 0));
        ShearShapes(&m_listSelectShapes, FOPPoint(origin.x, origin.y), LastAngle,
                    CFODrawHelper::BeShearDir(SpotDragIndex) == 1 ? 0 : 1);
        break;
    }
    case 15:
        if (DragFrame)
            DistortShapes(&m_listSelectShapes, FOPRect(rcBounds), *DragFrame, 0);
        break;
    case 17:
        BendShapes(&m_listSelectShapes, ShearBendCentre, BendRadius, FOPBendMode(BendMode), DirectionFlag);
        break;
    default:
        break;
    }

    RestoreSelectionHandles();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    if (s != 11) {
        ShearBendCentre = FOPPoint(0, 0);
        BendRadius = FOPPoint(0, 0);
        DirectionFlag = 0;
        ShearBendResize = 1;
        ShearBendRatio = FOPFraction(1, 1);
    }
    m_listTrackShapes.RemoveAll();
}
