// Presses on the grips of the selection: which drag each grip arms, the
// conditions that block it, and the order in which the pickers are asked.
// A blocked drag still consumes the press.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"

namespace {

BOOL IsTurnCornerLink(CFODrawShape* pShape)
{
    return dynamic_cast<CFOTurnCornerLinkShape*>(pShape) != nullptr;
}

BOOL DragDisabled(CFODataModel* pModel)
{
    return pModel && pModel->IsDisableDrag();
}

} // namespace

int CFOPCanvasCore::PickInShapeSpots(UINT nFlags, CPoint point, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    if ((button != 1 && button != 2) || !pModel || !pModel->IsDesignMode())
        return 0;

    // The rotate-ready states take only the rotate grip.
    if (ActionState != 0) {
        ActionState = 0;
        if (m_listSelectShapes.IsEmpty())
            return 0;
        CFODrawShape* S = m_listSelectShapes.GetHead();
        EditSpotShape = PickShapeRotateHandle(S, point);
        if (!EditSpotShape)
            return 0;
        if (!S->IsRotateProtect() && !EditBoxInSelectMode && !DragDisabled(pModel)) {
            ActionState = 139;
            return 1;
        }
        return 0;
    }

    // A link shown with focus becomes the selection.
    if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pAddiShape)) {
        if (!m_listSelectShapes.IsEmpty() && !m_listSelectShapes.Find(pLink)) {
            pLink->SetFocusMode(0);
            CFOCanvasShapeList L1, L2;
            L1.AddTail(&m_listSelectShapes);
            L1.AddTail(pLink);
            L2.AddTail(pLink);
            ResetAllShapeSelectMode(FALSE);
            RemoveAllFromSelection(FALSE, FALSE, FALSE);
            m_pAddiShape = nullptr;
            SelectMultiShpaes2(L2, FALSE);
            UpdateVisibleShapes(&L1, CPoint(0, 0));
        } else if (m_listSelectShapes.IsEmpty() && !pLink->IsShapeSelected() && !pLink->HitOnEnd(point) &&
                   pLink->HitOnIt(point, 5)) {
            CFOCanvasShapeList L;
            L.AddTail(pLink);
            SelectMultiShpaes2(L, TRUE);
        }
    }

    if (m_listSelectShapes.GetCount() <= 1 && !IsMirrorFreeMode() && !IsShearFreeMode() && !IsBendFreeMode()) {
        CFODrawShape* S = m_listSelectShapes.IsEmpty() ? pModel->HitTest(point) : m_listSelectShapes.GetHead();
        if (CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(S)) {
            if (IsEditSpotMode() && pPath->HitOnIt(point, 14) && pPath->IsPolyObject() &&
                pPath->IsEditPointAllowed() && !pPath->IsLock()) {
                delete static_cast<FOPathSegment*>(HitPathSegment);
                HitPathSegment = pPath->HitTestSegment(point);
            }
        }
        int r = PickInSingleShapeSpots(S, nFlags, point, button);
        if (!r)
            r = DoPickShapeSpot(S, nFlags, point, button);
        return r;
    }
    return PickInMultiShapeSpots(nFlags, point, button);
}

int CFOPCanvasCore::ArmResizeChoice(CFODrawShape* pShape, UINT nFlags, const CPoint& point, BOOL bTestProtect)
{
    if (DragDisabled(m_pCurrentModel))
        return 1;
    if (IsMirrorFreeMode())
        ActionState = 10;
    else if (IsShearFreeMode())
        ActionState = CFODrawHelper::BeShearDir(SpotDragIndex) >= 0 ? 12 : 14;
    else if (IsBendFreeMode())
        ActionState = 16;
    else if ((!bTestProtect || !pShape || !pShape->IsResizeProtect()) && !EditBoxInSelectMode) {
        ActionState = 8;
        if (gfxData.m_bCADDrawing) {
            CPoint pt = point;
            FOLPtoDP(&pt, 1);
            DoCADSizing(pt, nFlags);
        }
    }
    return 1;
}

int CFOPCanvasCore::ArmPointMove(UINT nFlags, const CPoint& point, BOOL bRegardless)
{
    if (IsMirrorFreeMode()) {
        if (!DragDisabled(m_pCurrentModel))
            ActionState = 10;
        return 1;
    }
    if (!bRegardless && DragDisabled(m_pCurrentModel))
        return 1;
    ActionState = 116;
    if (gfxData.m_bCADDrawing) {
        CPoint pt = point;
        FOLPtoDP(&pt, 1);
        DoCADSpotMoving(pt, nFlags);
    }
    return 1;
}

int CFOPCanvasCore::ArmPlusState(CFODrawShape* pShape, UINT nFlags, const CPoint& point, BOOL bTestDrag)
{
    if (pShape->IsLock())
        return 1;
    int nState = 0;
    if (PlusHandleKind == 29)
        nState = 155;
    else if (SpotDragIndex >= 0 && SpotDragIndex <= 6 && (SpotDragIndex != 5 || IsEditSpotMode()))
        nState = 122 + 2 * SpotDragIndex;
    else if (SpotDragIndex >= 21 && SpotDragIndex <= 28)
        nState = 153;
    if (nState && !(bTestDrag && DragDisabled(m_pCurrentModel))) {
        ActionState = nState;
        if (gfxData.m_bCADDrawing && (nState == 122 || nState == 124)) {
            CPoint pt = point;
            FOLPtoDP(&pt, 1);
            if (nState == 122)
                DoCADAnchor1Moving(pt, nFlags);
            else
                DoCADAnchor2Moving(pt, nFlags);
        }
    }
    ClearSelectionHandles();
    return 1;
}

int CFOPCanvasCore::PickInSingleShapeSpots(CFODrawShape* shape, UINT nFlags, CPoint point, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    if ((button != 1 && button != 2) || !pModel || !pModel->IsDesignMode() || ActionState != 0 ||
        m_listSelectShapes.GetCount() != 1 || !shape)
        return 0;
    const int T = pModel->m_nPickDistance;
    const BOOL bOnShape = PtInSpecifyRect(point, CRect(shape->GetBoundRect())) && shape->HitOnIt(point, T);
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(shape);
    const BOOL bPointEdit = pPath && shape->IsPolyObject() && IsEditSpotMode() && shape->IsEditPointAllowed() &&
                            !shape->IsLock();
    BOOL M = FALSE;

    if (button == 2) {
        int nMark = -1;
        if (bOnShape && bPointEdit && DoHitPathMark(point, nMark))
            M = TRUE;
        EditSpotShape = PickShapeHandle(shape, point, SpotDragIndex);
        if (EditSpotShape && bPointEdit && BePathShape(shape) && SpotDragIndex >= 0) {
            InvalidateShape(shape);
            return 1;
        }
        if (M)
            InvalidateShape(shape);
        return 0;
    }

    // Path marks under the pick square.
    if (bOnShape && bPointEdit) {
        int nMark = -1;
        if ((!EditSpotShape || SpotDragIndex < 0) && !DoHitPathMark(point, nMark)) {
            CSize sz(10, 10);
            FODPtoLP(&sz);
            const long hx = sz.cx / 2 > 2 ? sz.cx / 2 : 2, hy = sz.cy / 2 > 2 ? sz.cy / 2 : 2;
            FOPRect rc(point.x - hx, point.y - hy, point.x + hx, point.y + hy);
            pPath->GetCompositePoly().GetMarksInRect(m_listPathMarks, rc, pPath);
            if ((nFlags & MK_SHIFT) && m_listPathMarks.GetCount() == 1) {
                // Shift turns the one marked curve into a line, a line into
                // a curve.
                const CFOPMark& mark = m_listPathMarks.GetAt(0);
                CArray<CPoint, CPoint> seg;
                if (mark.m_pShape)
                    mark.m_pShape->GetSegmentPoint(seg, mark.m_nPolyAll, mark.m_nPointAll);
                if (seg.GetSize() == 4)
                    OnFOPPolyMakeline();
                else
                    OnFOPPolyMakecurve();
            }
        }
        M = TRUE;
    }

    // Rotate grip.
    if ((EditSpotShape = PickShapeRotateHandle(shape, point)) != nullptr) {
        if (!shape->IsRotateProtect() && !EditBoxInSelectMode && !DragDisabled(pModel)) {
            ActionState = 139;
            return 1;
        }
    }

    // Centre grip: a point goes in between two.
    int i = -1;
    if ((EditSpotShape = PickShapeCenterHandle(shape, point, i)) != nullptr && !shape->IsLock()) {
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(shape)) {
            if (!pLink->GetFromPort() && !pLink->GetToPort() && IsTurnCornerLink(shape))
                return 0;
            if (!IsTurnCornerLink(shape) && !pLink->IsEditPointAllowed())
                return 0;
            if (CFOTurnCornerLinkShape* pTurn = dynamic_cast<CFOTurnCornerLinkShape*>(shape)) {
                // A segment at an attached end gets centre points of its own
                // first, so the end stays on its port.
                const int n = shape->GetPointCount();
                if (i == 0 && pLink->GetFromPort()) {
                    pTurn->InsertBeginCenterPoint();
                    if (m_listCenterHandles.GetHandleCount() == 1)
                        pTurn->InsertEndCenterPoint();
                    i = 2;
                }
                if (i == n - 2 && pLink->GetToPort())
                    pTurn->InsertEndCenterPoint();
                ActionState = 120;
                ClearSelectionHandles();
                SpotDragIndex = i + 1;
                if (gfxData.m_bCADDrawing) {
                    CPoint pt = point;
                    FOLPtoDP(&pt, 1);
                    DoCADMoveCenterPoint(pt, nFlags);
                }
                return 1;
            }
        }
        DoAddSpotAction(shape, i + 1, point);
        SpotDragIndex = i + 1;
        ArmPointMove(nFlags, point, TRUE);
        ClearSelectionHandles();
        return 1;
    }

    // Insert grip of a new path; the inserted point is picked next.
    if ((EditSpotShape = PickShapeCenterNewHandle(point, i)) != nullptr && !shape->IsLock()) {
        delete static_cast<FOPathSegment*>(HitPathSegment);
        HitPathSegment = nullptr;
        if (CFOPNewPathShape* pNew = dynamic_cast<CFOPNewPathShape*>(shape))
            DoAddPathShapeSpotAction(pNew, i, (nFlags & MK_SHIFT) ? 1 : 0);
    }

    // Resize or point grip.
    if ((EditSpotShape = PickShapeHandle(shape, point, SpotDragIndex)) != nullptr) {
        const BOOL bLocked = shape->IsLock();
        if (shape->IsPolyObject()) {
            CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(shape);
            const BOOL bRemove = (nFlags & MK_CONTROL) && shape->GetPointCount() > 2 &&
                                 ((IsEditSpotMode() && (BePolygonShape(shape) || pPath || BeFreeLineShape(shape))) ||
                                  BePointEditShape(shape));
            if (bRemove) {
                // A link gives its points up only where point editing is on.
                if (pLink && !pLink->IsEditPointAllowed())
                    return 0;
                DoRemoveSpotAction(shape, SpotDragIndex);
            } else if (pLink) {
                const int n = shape->GetPointCount();
                if (bLocked) {
                    // Grips of a locked shape are hit but start nothing.
                } else if (pLink->IsPortPoint(SpotDragIndex)) {
                    // An end locked to its port is hit but stays.
                    if (SpotDragIndex == 0 ? pLink->IsStartLinkLocked() && pLink->GetFromPort()
                                           : pLink->IsEndLinkLocked() && pLink->GetToPort())
                        return 1;
                    ActionState = 112;
                    if (gfxData.m_bCADDrawing) {
                        CPoint pt = point;
                        FOLPtoDP(&pt, 1);
                        DoCADMoveLinkPortEnd(pt, nFlags);
                    }
                } else {
                    if (CFOTurnCornerLinkShape* pTurn = dynamic_cast<CFOTurnCornerLinkShape*>(shape)) {
                        if (SpotDragIndex == 1 && pLink->GetFromPort()) {
                            pTurn->InsertBeginCenterPoint();
                            SpotDragIndex = 3;
                        } else if (SpotDragIndex == n - 2 && pLink->GetToPort()) {
                            pTurn->InsertEndCenterPoint();
                        }
                    }
                    ArmPointMove(nFlags, point, FALSE);
                }
            } else if (IsMultiSpots(shape)) {
                if (!bLocked)
                    ArmPointMove(nFlags, point, FALSE);
            } else if (IsEditSpotMode() && shape->IsEditPointAllowed()) {
                if (!bLocked) {
                    if (pPath) {
                        UpdateGripMarks(pPath, point);
                        InvalidateShape(shape);
                    }
                    ArmPointMove(nFlags, point, FALSE);
                }
            } else if (!bLocked) {
                ArmResizeChoice(shape, nFlags, point, TRUE);
            }
        } else if (!bLocked) {
            ArmResizeChoice(shape, nFlags, point, TRUE);
        }
        ClearSelectionHandles();
        if (M)
            InvalidateShape(shape);
        return 1;
    }

    // Plus grip.
    if ((EditSpotShape = PickShapePlusHandle(shape, point, SpotDragIndex, PlusHandleKind)) == nullptr)
        return 0;
    return ArmPlusState(shape, nFlags, point, TRUE);
}

void CFOPCanvasCore::UpdateGripMarks(CFOPathShape* pPath, const CPoint& point)
{
    CSize sz(10, 10);
    FODPtoLP(&sz);
    const long hx = sz.cx / 2 > 2 ? sz.cx / 2 : 2, hy = sz.cy / 2 > 2 ? sz.cy / 2 : 2;
    FOPRect rc(point.x - hx, point.y - hy, point.x + hx, point.y + hy);
    int nMark = -1;
    if (DoHitPathMark(point, nMark))
        return;
    // A control point adds the marks under the square; any other point
    // makes them the only ones.
    CFOPMarkList found;
    pPath->GetCompositePoly().GetMarksInRect(found, rc, pPath);
    if (!pPath->IsValidControlPoint(SpotDragIndex))
        m_listPathMarks.Clear();
    m_listPathMarks.Merge(found);
}

int CFOPCanvasCore::PickInMultiShapeSpots(UINT nFlags, CPoint point, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    if ((button != 1 && button != 2) || !pModel || !pModel->IsDesignMode() || ActionState != 0 ||
        m_listSelectShapes.IsEmpty())
        return 0;
    if (PickMultiShapesRotateHandle(point)) {
        EditSpotShape = nullptr;
        if (!EditBoxInSelectMode && !DragDisabled(pModel)) {
            ActionState = 139;
            return 1;
        }
    }
    if (!PickMultiShapesResizeHandle(point, SpotDragIndex))
        return 0;
    EditSpotShape = nullptr;
    return ArmResizeChoice(nullptr, nFlags, point, FALSE);
}

int CFOPCanvasCore::PickInFormShapeSpots(CPoint point, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return 0;
    if (CFODrawShape* pForm = pModel->GetSizeFormShape()) {
        const CRect rc = GetFormRect();
        if (pForm->GetPointCount() >= 4) {
            pForm->SetPointAt(0, CPoint(rc.left, rc.top));
            pForm->SetPointAt(1, CPoint(rc.right, rc.top));
            pForm->SetPointAt(2, CPoint(rc.right, rc.bottom));
            pForm->SetPointAt(3, CPoint(rc.left, rc.bottom));
            pForm->UpdateComp();
        }
    }
    if (button != 1 || !pModel->IsDesignMode() || ActionState != 0 || !m_listSelectShapes.IsEmpty())
        return 0;
    int i = -1;
    if (!PickShapeHandleExtend(point, i))
        return 0;
    ActionState = 21;
    SpotDragIndex = i;
    DragHandleKind = i;
    return 1;
}

int CFOPCanvasCore::DoPrevPlusAction(CFODrawShape* shape, UINT nFlags, CPoint point, UINT button)
{
    if (!shape || !PickShapePrevPlusHandle(shape, point, SpotDragIndex, PlusHandleKind))
        return 0;
    EditSpotShape = shape;
    return ArmPlusState(shape, nFlags, point, FALSE);
}
