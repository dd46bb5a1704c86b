// The press in run mode: nothing is selected or dragged; the shape under
// the pointer, narrowed to the child or control that really takes the
// press, gets it. Controls take the focus and open their editors, tables
// their cell editor, lists scroll, sub-graphs expand, and every other shape
// runs its own OnLButtonDown.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CanvasRects.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The shape's bounds together with those of its links.
CRect RunBoundsWithLinks(CFODataModel* pModel, CFODrawShape* pShape)
{
    CRect rc = CanvasRects::BoundOf(pShape);
    if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape)) {
        CFOShapeList links;
        if (pModel && pPorts->GetAllLinks(&links) > 0 && !links.IsEmpty())
            rc = CanvasRects::Union(rc, pModel->GetMaxBoundsRect(links));
    }
    return rc;
}

// A child hit on its outline only: the pick square touches one of its
// outline polygons.
BOOL RunHitOutline(CFODrawShape* pChild, const CPoint& point, int nPick)
{
    const int w = int(nPick * 0.5);
    const FOPRect rcPick(point.x - w, point.y - w, point.x + w, point.y + w);
    FOPSimpleCompositePolygon comp;
    pChild->GetPathSimplePolygon(comp);
    for (int i = 0; i < comp.Count(); ++i) {
        const FOPPolygon poly = FOPCreatePolygon(comp[i], nullptr, 0);
        if (CFODrawHelper::RectHitPoints(poly, rcPick))
            return TRUE;
    }
    return FALSE;
}

} // namespace

CFODrawShape* CFOPCanvasCore::HitCorrectShape(CFODrawShape* pShape, UINT nFlags, const CPoint& point)
{
    if (!pShape || pShape->IsDisabled())
        return nullptr;
    CFODrawShape* P = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;

    // A grid control is a form control too; its cells are tested first.
    if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(pShape)) {
        CPoint pt = point;
        if (PickInNewGrid(pGrid, nFlags, pt, 0))
            ActionState = 141;
        return pShape;
    }
    if (dynamic_cast<CFOPEFormBaseShape*>(pShape) || dynamic_cast<CFOGridShape*>(pShape))
        return pShape;

    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(pShape)) {
        const BOOL bUp = pList->HitTestUpButton(point);
        if (bUp || pList->HitTestDownButton(point)) {
            FinishAllBox(0, CPoint(0, 0));
            if (bUp)
                pList->ScrollUp();
            else
                pList->ScrollDown();
            PressLogPoint = point;
            CRect rc = m_listSelectShapes.IsEmpty() ? CRect(0, 0, 0, 0) : GetTotalSelectBoundRect();
            if (pList != P) {
                RemoveAllFromSelection(FALSE, FALSE, FALSE);
                AddToSelection(pList);
                CheckSelectionChange(0);
            }
            InvalidateRectExtend(CanvasRects::Union(rc, RunBoundsWithLinks(m_pCurrentModel, pList)));
        }
        return pList;
    }

    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        if (!pComp->IsAllowHitChild())
            return pComp;
        if (CFOPSubGraphShape* pGraph = dynamic_cast<CFOPSubGraphShape*>(pComp)) {
            if (CFOPSubGraphShape* pButton = pGraph->HitExpandClickButton(point, nFlags)) {
                FinishAllBox(0, CPoint(0, 0));
                const CRect rcOld = m_listSelectShapes.IsEmpty() ? CRect(0, 0, 0, 0) : GetTotalSelectBoundRect();
                const CRect rcBefore = RunBoundsWithLinks(m_pCurrentModel, pButton);
                DoExpandOrCollectShape(pButton, nFlags);
                InvalidateRectExtend(
                    CanvasRects::Union(CanvasRects::Union(rcOld, rcBefore), RunBoundsWithLinks(m_pCurrentModel, pButton)));
                return pComp;
            }
        }
        if (pComp->IsAllowLabelSelect()) {
            const int nPick = m_pCurrentModel ? m_pCurrentModel->m_nHandleSize : 8;
            POSITION pos = nullptr;
            for (CFODrawShape* C = pComp->GetFirstChild(pos); C; C = pComp->GetNextChild(pos)) {
                CFODrawShape* R = nullptr;
                const BOOL bInBounds = CFODrawHelper::FOPtInRect(point, CanvasRects::BoundOf(C));
                if (m_pCurrentModel && m_pCurrentModel->DoAllowHitBorder(C) && bInBounds) {
                    if (RunHitOutline(C, point, nPick))
                        R = HitCorrectShape(C, nFlags, point);
                } else if (bInBounds && C->HitOnIt(point, nPick)) {
                    if (gfxData.m_bHitDirectChild)
                        return C;
                    R = HitCorrectShape(C, nFlags, point);
                }
                if (R) {
                    if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(R))
                        pBox->SetParentShape(pComp);
                    R->SetMainShape(pComp);
                    return R;
                }
            }
        }
        return pComp;
    }
    return pShape;
}

void CFOPCanvasCore::HandleLButtonDown(CFODrawShape* pShape, UINT nFlags, CPoint point)
{
    CFODrawShape* H = HitCorrectShape(pShape, nFlags, point);
    CPoint D = point;
    FOLPtoDP(&D, 1);
    // A miss leaves the recorded shape to the rule below, so that a shown
    // selection can keep it.
    if (H)
        DoChangeHitShape(H);
    CFODrawShape* O = GetHittedShape();

    if (!H) {
        if (GetHittedShape() && !IsShowSelectionAlways())
            DoChangeHitShape(nullptr);
        FinishAllBox(0, CPoint(0, 0));
        return;
    }
    RunPressShapeFlag = RunPressReleaseFlag = 1;

    auto Repaint = [this, O](CFODrawShape* X) {
        CFOCanvasShapeList L;
        L.AddTail(X);
        if (O && O != X) {
            CRect rcCommon;
            const CRect rcO = CanvasRects::BoundOf(O);
            CRect rcX = X->GetSnapRect();
            rcX.NormalizeRect();
            if (rcCommon.IntersectRect(&rcO, &rcX))
                L.AddTail(O);
            else if (!L.Find(O))
                InvalidateRectExtend(rcO);
        }
        UpdateShapes(&L, CPoint(0, 0));
    };
    // The shape runs its own handler, knowing its canvas.
    auto Run = [this, nFlags, point](CFODrawShape* X) {
        X->SetParentWnd(this);
        X->OnLButtonDown(nFlags, point);
    };

    if (CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(H)) {
        if (H != GetFocusShape()) {
            const BOOL bLock = LockUpdate(TRUE);
            FinishAllBox(0, CPoint(0, 0));
            SetFocusShape(H);
            pForm->DoStartEdit(this, D);
            Run(H);
            LockUpdate(bLock);
            Repaint(GetFocusShape());
        } else {
            Run(H);
            Repaint(H);
        }
        return;
    }

    if (CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(H)) {
        CFOEditBoxShape* E = pGrid->HitTestLabel(point);
        if (E && E != GetFocusShape()) {
            const BOOL bLock = LockUpdate(TRUE);
            FinishAllBox(0, CPoint(0, 0));
            E->SetParentShape(pGrid);
            E->SetMainShape(pGrid);
            SetFocusShape(E);
            E->DoStartEdit(this, D);
            Run(E);
            LockUpdate(bLock);
            Repaint(E);
        } else if (E) {
            Run(E);
            Repaint(E);
        } else {
            FinishAllBox(0, CPoint(0, 0));
            Run(H);
            Repaint(H);
        }
        return;
    }

    if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(H)) {
        FinishAllBox(0, CPoint(0, 0));
        FOPCell* K = dynamic_cast<FOPCell*>(pNew->HitTestGrid(point));
        if (H != InPlaceEditShape && DoBeforeEditing(H) && pNew->GetCurrentCell()) {
            if (!K || K->IsNoEdit() || !pNew->DoHitEditLabel(point))
                return;
            const BOOL bLock = LockUpdate(TRUE);
            FinishAllBox(0, CPoint(0, 0));
            H->SetParentWnd(this);
            SetInPlaceEditShape(H);
            ClearSelectionHandles();
            pNew->DoStartShowEdit(this, D);
            LockUpdate(bLock);
            if (H->GetCurrentControl())
                InvalidateRectExtend(CanvasRects::BoundOf(H));
            return;
        }
        FinishAllBox(0, CPoint(0, 0));
        Run(H);
        Repaint(H);
        return;
    }

    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(H)) {
        FinishAllBox(0, CPoint(0, 0));
        CFOPTableCell* K = dynamic_cast<CFOPTableCell*>(pTable->HitTestGrid(point));
        if (H != InPlaceEditShape && DoBeforeEditing(H) && pTable->GetCurrentCell()) {
            if (!K || K->IsNoEdit())
                return;
            const BOOL bLock = LockUpdate(TRUE);
            FinishAllBox(0, CPoint(0, 0));
            H->SetParentWnd(this);
            SetInPlaceEditShape(H);
            ClearSelectionHandles();
            CRect rc = H->GetSnapRect();
            rc.NormalizeRect();
            pTable->DoStartShowEdit(this, D);
            LockUpdate(bLock);
            if (H->GetCurrentControl()) {
                CRect rcAfter = H->GetSnapRect();
                rcAfter.NormalizeRect();
                rc = CanvasRects::Union(rc, rcAfter);
            }
            InvalidateRectExtend(rc);
            return;
        }
        FinishAllBox(0, CPoint(0, 0));
        Run(H);
        Repaint(H);
        return;
    }

    const BOOL bLock = LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    Run(H);
    LockUpdate(bLock);
    Repaint(H);
}
