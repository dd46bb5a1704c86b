// The left-button double click: in run mode an event for the shape under
// the mouse; in design mode, by tool state, the select state's tests on
// the shape under the mouse (sub-graph buttons, label, cell, edit-box and
// rich-edit editors, point insertion, the point-edit switch), the end of a
// multi-point or link tool, or only the selection check. The opening of an
// in-place text editor is shared with the start of text entry.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The first part of the area that holds the point within the tolerance,
// or -1.
int DcHitAreaPart(const CFOArea& area, const CPoint& pt, int nTolerance)
{
    for (int i = 0; i < area.GetMultiPointCount(); ++i)
        if (area.GetMultiAreaAt(i).PickInArea(pt, nTolerance))
            return i;
    return -1;
}

BOOL DcIsExtBezier(CFODrawShape* p)
{
    return FOIsKindOfClassName(p, "CFOPExtBezierLineShape") || FOIsKindOfClassName(p, "CFOPExtCloseBezierShape");
}

} // namespace

BOOL CFOPCanvasCore::DoOpenEditorAt(CFODrawShape* pObj, const CPoint& ptDevice, int nForm, const CRect* pOwnerBounds)
{
    if (!pObj)
        return FALSE;
    FinishAllBox(0, CPoint(0, 0));
    if (m_pEditShape != pObj) {
        pObj->AddRef();
        if (m_pEditShape)
            m_pEditShape->Release();
        m_pEditShape = pObj;
    }
    ClearSelectionHandles();
    // An empty label would open an editor of no size.
    if (nForm == EditOpenOwnLabel && pObj->GetObjectCaption().IsEmpty())
        pObj->SetObjectCaption(" ");
    const CRect rcBefore(pObj->GetBoundRect());
    pObj->SetParentWnd(this);
    const BOOL bOpened = pObj->DoStartShowEdit(this, ptDevice) != 0;
    CFONewDrawEdit* pEdit = pObj->GetCurrentControl();
    m_hEditWnd = pEdit ? pEdit->GetSafeHwnd() : nullptr;
    if (!bOpened || nForm == EditOpenNoRedraw)
        return bOpened;
    const CRect rcAfter(pObj->GetBoundRect());
    if (nForm == EditOpenLabel)
        InvalidateShape(pObj);
    else if (nForm == EditOpenOwnLabel)
        InvalidateRectExtend(pOwnerBounds ? CFODrawHelper::GetMaxRectExt(rcAfter, *pOwnerBounds) : rcAfter);
    else
        InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
    return TRUE;
}

int CFOPCanvasCore::OnFOPLButtonDblClk(UINT nFlags, CPoint point)
{
    if (PluginLButtonDblClk(nFlags, point))
        return TRUE;
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->SetActiveObserver(this);
    m_pCurHelpLine = nullptr;
    // Nothing to act on without a model.
    if (!pModel)
        return 0;

    if (!pModel->IsDesignMode()) {
        CPoint pt = point;
        FODPtoLP(&pt, 1);
        CFODrawShape* pHit = pModel->HitTestRunTime(pt);
        HitEventWithClick(pHit, pt, nFlags);
        CFODrawShape* pShape = HitCorrectShape(pHit, nFlags, pt);
        if (!pShape)
            return 0;
        pShape->SetParentWnd(this);
        pShape->OnLButtonDblClk(nFlags, pt);
        if (pShape != GetHittedShape())
            DoChangeHitShape(pShape);
        pShape->SetParentWnd(this);
        return DoLButtonDblClkHitRunTime(pShape, pt, nFlags) ? 1 : 0;
    }

    switch (ActionState) {
    case 0:
        if (SelectStateDblClk(nFlags, point))
            return 1;
        break;
    case 90:
    case 91:
    case 92:
    case 93:
    case 96:
    case 99:
    case 102:
    case 105:
    case 158:
    case 159:
    case 163:
    case 111:
        DblClkFinishTool(nFlags, point);
        break;
    default:
        break;
    }
    CheckSelectionChange(0);
    return 1;
}

BOOL CFOPCanvasCore::SelectStateDblClk(UINT nFlags, const CPoint& point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pSel = m_listSelectShapes.GetCount() == 1 ? m_listSelectShapes.GetHead() : nullptr;
    CPoint pt = point;
    FODPtoLP(&pt, 1);
    const int nTol = pModel->m_nPickDistance;

    // A second double click on the shape found last needs no hit test.
    CFODrawShape* pShape = nullptr;
    if (CFODrawShape* pLast = DblClkHitShape) {
        FOPRect rc = pLast->GetVisibleSnapRect();
        rc.Justify();
        const CRect rcHit(rc.left - 2 * nTol, rc.top - 2 * nTol, rc.right + 2 * nTol, rc.bottom + 2 * nTol);
        if (PtInSpecifyRect(pt, rcHit) && pLast->HitOnIt(pt, nTol))
            pShape = pLast;
    }
    if (!pShape) {
        pShape = pModel->HitTest(pt);
        DblClkHitShape = pShape;
        DoListBoundShape(pShape);
        if (pShape)
            AddToSelection(pShape);
    }
    if (DoLButtonDblClkHitDesign(pShape, pt, nFlags))
        return TRUE;
    DblClkHitShape = pShape;
    DoListBoundShape(pShape);
    if (pShape)
        pShape->SetParentWnd(this);
    HitEventWithClick(pShape, pt, nFlags);
    if (DoubleHitTestWithDesignMode(pShape))
        return TRUE;
    if (!pShape)
        return FALSE;
    pShape->SetParentWnd(this);
    pShape->DoubleHitTestWithDesignMode(pt);
    DblClkHitShape = pShape;
    DoListBoundShape(pShape);

    // A sub-graph's expand button, else the child under the point.
    BOOL bSubGraph = FALSE;
    if (CFOPSubGraphShape* pGraph = dynamic_cast<CFOPSubGraphShape*>(pShape)) {
        const CRect rcOld(pShape->GetBoundRect());
        if (CFOPSubGraphShape* pButton = pGraph->HitExpandClickButton(pt, nFlags)) {
            FinishAllBox(0, CPoint(0, 0));
            DoExpandOrCollectShape(pButton, nFlags);
            const CRect rcSel = GetTotalSelectBoundRect();
            if (pShape != pSel) {
                RemoveAllFromSelection(0, 1, 1);
                AddToSelection(pShape);
            }
            CRect rc = CFODrawHelper::GetMaxRectExt(CFODrawHelper::GetMaxRectExt(rcOld, rcSel),
                                                    CRect(pShape->GetBoundRect()));
            CFOShapeList links;
            if (pButton->GetAllLinks(&links) > 0) {
                CFOCanvasShapeList list;
                for (POSITION pos = links.GetHeadPosition(); pos;)
                    if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(links.GetNext(pos)))
                        list.AddTail(p);
                rc = CFODrawHelper::GetMaxRectExt(rc, pModel->GetMaxBoundsRect(list, 1));
            }
            InvalidateRectExtend(rc);
            DoEventDoubleClickOnShape(pButton);
            return TRUE;
        }
        CFODrawShape* pChild = pGraph->HitTestChild(pt);
        if (pChild)
            pShape = pChild;
        else
            bSubGraph = TRUE;
        DoEventDoubleClickOnShape(pChild);
    }

    if (CFODrawShape* pMain = pShape->GetMainShape())
        HitMainShape = pMain;
    ChildHitFlag = 1;

    CFOCompositeShape* pComp = bSubGraph ? nullptr : dynamic_cast<CFOCompositeShape*>(pShape);
    if (pComp) {
        const CRect rcComp(pShape->GetBoundRect());
        if (CFOStaticShape* pLabel = pComp->HitTestLabel(pt)) {
            if (pLabel != m_pEditShape && DoBeforeEditing(pLabel))
                DoOpenEditorAt(pLabel, point, EditOpenLabel, nullptr);
            DoEventDoubleClickOnShape(pLabel);
            return FALSE;
        }
        if (pComp->GetWithLabelEditing() && pComp->GetWithLabelShow() && pComp->IsHitLabelVisible()) {
            if (pShape == m_pEditShape || !DoBeforeEditing(pShape)) {
                DoEventDoubleClickOnShape(pShape);
                return FALSE;
            }
            FOPRect rcSnap = pShape->GetSnapRect();
            rcSnap.Justify();
            const CRect rc(rcSnap.left, rcSnap.top, rcSnap.right, rcSnap.bottom);
            const int nSpace = gfxData.m_nCompLabelSpace;
            BOOL bEdit;
            if (nSpace == 17)
                bEdit = PtInSpecifyRect(pt, rc);
            else if (!gfxData.m_bEditCompLabelAtEdge)
                bEdit = TRUE;
            else
                bEdit = !PtInSpecifyRect(pt, CRect(rc.left + nSpace, rc.top + nSpace, rc.right - nSpace,
                                                   rc.bottom - nSpace));
            if (bEdit)
                DoOpenEditorAt(pShape, point, EditOpenOwnLabel, &rcComp);
            DoEventDoubleClickOnShape(pShape);
            return FALSE;
        }
        if (!pComp->FindTextComp())
            return FALSE;
        CFOStaticShape* pLabel = pComp->GetFirstEditLabel();
        if (pLabel && DoBeforeEditing(pLabel))
            DoOpenEditorAt(pLabel, point, EditOpenLabel, nullptr);
        DoEventDoubleClickOnShape(pLabel);
        return FALSE;
    }

    if (CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(pShape)) {
        CFOEditBoxShape* pBox = pGrid->HitTestLabel(pt);
        if (pBox && pBox != m_pFocusShape && DoBeforeEditing(pBox)) {
            OnFinishEditBox(0, CPoint(0, 0));
            SetFocusShape(pBox);
            ClearSelectionHandles();
            pBox->DoStartEdit(this, point);
            InvalidateShape(pBox);
        }
        DoEventDoubleClickOnShape(pBox);
        return FALSE;
    }

    if (CFOPRichEditShape* pRich = dynamic_cast<CFOPRichEditShape*>(pShape)) {
        if (pShape == m_pFocusShape || !DoBeforeEditing(pShape)) {
            pShape->SetParentWnd(this);
            pShape->OnLButtonDown(nFlags, pt);
            InvalidateShape(pShape);
        } else {
            FinishAllBox(0, CPoint(0, 0));
            SetFocusShape(pShape);
            ClearSelectionHandles();
            const CRect rcOld(pShape->GetBoundRect());
            pRich->DoStartEdit(this, point);
            // The caret lands where the user clicked.
            pShape->SetParentWnd(this);
            pShape->OnLButtonDown(nFlags, pt);
            InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcOld, CRect(pShape->GetBoundRect())));
        }
        DoEventDoubleClickOnShape(pShape);
        return FALSE;
    }

    if (pShape->GetWithLabelEditing() && pShape->GetWithLabelShow()) {
        BOOL bFirstForm = FALSE;
        if ((BePolygonShape(pShape) || BePathShape(pShape) || BeFreeLineShape(pShape)) && m_bEditSpotMode) {
            bFirstForm = TRUE;
            int i = -1;
            if (BePolygonShape(pShape)) {
                const CFOArea area = pShape->GetBorderArea();
                i = DcHitAreaPart(area, pt, nTol);
            } else if (CFOArea* pArea = pShape->GetShapeArea()) {
                i = DcHitAreaPart(*pArea, pt, nTol);
            }
            if (i >= 0)
                return DblClkInsertPoint(pShape, i, TRUE, nFlags, point, pt);
        }
        if (!bFirstForm && BePointEditShape(pShape) && !BeArcShape(pShape) && m_bEditSpotMode) {
            CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape);
            CFOArea* pArea = pShape->GetShapeArea();
            if (!(pLink && !pLink->IsAllowPointEdit()) && pArea && pArea->GetMultiPointCount() >= 1) {
                int i = DcHitAreaPart(*pArea, pt, nTol);
                // Extended beziers keep eleven area parts per outline point.
                if (i >= 0 && DcIsExtBezier(pShape))
                    i /= 11;
                if (i >= 0)
                    return DblClkInsertPoint(pShape, i, FALSE, nFlags, point, pt);
            }
        }
        if (pShape == m_pEditShape) {
            DoEventDoubleClickOnShape(pShape);
            return FALSE;
        }
        if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(pShape)) {
            if (pList->HitTestGrid(pt) && DoBeforeEditing(pShape))
                DoOpenEditorAt(pShape, point, EditOpenShape, nullptr);
        } else if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape)) {
            FinishAllBox(0, CPoint(0, 0));
            if (pTable->HitTestGrid(pt) && DoBeforeEditing(pShape) && pTable->GetCurrentCell())
                DoOpenEditorAt(pShape, point, EditOpenShape, nullptr);
        } else if (DoBeforeEditing(pShape) && pShape->DoHitEditLabel(pt)) {
            DoOpenEditorAt(pShape, point, EditOpenShape, nullptr);
        }
        DoEventDoubleClickOnShape(pShape);
        return FALSE;
    }

    // No editable label: polyline-like shapes switch their point editing.
    if (BeCloseBezierShape(pShape) || BePolygonShape(pShape) || BePathShape(pShape) || BeFreeLineShape(pShape)) {
        m_bEditSpotMode = !m_bEditSpotMode;
        m_bHandlesDirty = TRUE;
        DoEventDoubleClickOnShape(pShape);
        CFOCanvasShapeList list;
        list.AddTail(&m_listSelectShapes);
        UpdateShapes(&list, CPoint(0, 0));
    }
    return FALSE;
}

BOOL CFOPCanvasCore::DblClkInsertPoint(CFODrawShape* pShape, int i, BOOL bFirstForm, UINT nFlags,
                                       const CPoint& ptDevice, const CPoint& pt)
{
    CFOPathShape* pPath = bFirstForm ? dynamic_cast<CFOPathShape*>(pShape) : nullptr;
    if (pPath)
        i = pPath->CalcCorrectIndex(i);
    EditSpotShape = pShape;
    const CPoint p0 = pShape->GetPointAt(i);
    const CPoint p1 = pShape->GetPointAt(i + 1 < pShape->GetSpotCount() ? i + 1 : 0);
    const CPoint q = FOPProjectPointOnLine(p0, p1, pt);
    if (IsMirrorFreeMode()) {
        ActionState = 10;
        DoEventDoubleClickOnShape(pShape);
        return TRUE;
    }
    if (!BeCapShape(pShape) && !BeDimShape(pShape)) {
        if (pPath)
            BegInsObjPoint(pShape, i + 1, pt);
        else
            DoAddSpotAction(pShape, i + 1, q);
        // The new point is pressed: the next move drags it.
        if (!pShape->IsLock() && !dynamic_cast<CFOPathShape*>(pShape)) {
            ActionState = 116;
            ClearSelectionHandles();
            SpotDragIndex = i + 1;
            if (gfxData.m_bCADDrawing)
                DoCADSpotMoving(ptDevice, nFlags);
        }
    }
    DoEventDoubleClickOnShape(pShape);
    return TRUE;
}
