// The left-button press: the entry resets of every press, the run-time
// press that goes to the shape under the mouse or starts panning, and the
// design-time dispatch on the tool state.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The offset the run-time pan has scrolled, shared with the mouse-move
// handler.
CPoint g_ptRunTimePanOffset(0, 0);

BOOL IsCadDispatch()
{
    return gfxData.m_bCADDrawing;
}

} // namespace

void CFOPCanvasCore::EndToolToSelect()
{
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    ReleasePressShapes();
}

void CFOPCanvasCore::ReleaseDispatchShapes()
{
    HoldShape(RunTimeHitShape, nullptr);
    HoldShape(SinglePathShape, nullptr);
    HoldShape(CellSelectionTable, nullptr);
    HoldShape(OrderTargetShape, nullptr);
    HoldShape(ActiveControlShape, nullptr);
    HoldShape(LastHitLink, nullptr);
    delete PathPolygon;
    PathPolygon = nullptr;
}

int CFOPCanvasCore::OnFOPLButtonDown(UINT nFlags, CPoint point)
{
    // A dialog or editor the press opens does not cancel the press.
    struct Scope
    {
        int& n;
        ~Scope() { --n; }
    } scope{++InMouseHandler};
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel)
        pModel->SetActiveObserver(this);

    RunTimePressActive = 0;
    m_pCurHelpLine = nullptr;
    // The table's reference moves to the local and goes at the end.
    CFODrawShape* pCellTable = CellSelectionTable;
    CellSelectionTable = nullptr;
    HoldShape(RunTimeHitShape, nullptr);
    HoldShape(SinglePathShape, nullptr);
    if (m_listSelectShapes.GetCount() == 1 && dynamic_cast<CFOPathShape*>(m_listSelectShapes.GetHead()))
        HoldShape(SinglePathShape, m_listSelectShapes.GetHead());

    if (pModel) {
        if ((ActionState < 106 || ActionState > 108) && pModel->m_bDragSnapshot)
            EndDrag(TRUE);
        if (pModel->IsDesignMode())
            DesignTimePress(nFlags, point);
        else
            RunTimePress(nFlags, point, pCellTable);
    }
    if (pCellTable)
        pCellTable->Release();
    return 1;
}

void CFOPCanvasCore::RunTimePress(UINT nFlags, CPoint point, CFODrawShape* pCellTable)
{
    CFODataModel* pModel = m_pCurrentModel;
    LastMousePoint = point;
    if (ActionState == 3) {
        PressOnSelected = FALSE;
        PressPoint = point;
        PressLogPoint = point;
        FODPtoLP(&PressLogPoint, 1);
        ActionState = 4;
        FOSetCursor(28371);
        LastMousePoint = point;
        return;
    }

    CPoint pt = point;
    FODPtoLP(&pt, 1);
    CFODrawShape* pShape = pModel->HitTestRunTime(pt);
    if (!pShape && pCellTable) {
        if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pCellTable))
            pNew->ResetAllSelection();
        else if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pCellTable))
            pTable->ResetAllSelection();
    }
    HoldShape(RunTimeHitShape, pShape);
    if (DoLButtonDownHitRunTime(pShape, pt, nFlags))
        return;
    HitEventWithClick(pShape, pt, nFlags);

    CFODrawShape* pTarget = pShape;
    if (!pShape) {
        HandleLButtonDown(nullptr, nFlags, pt);
    } else {
        CString strKey;
        if (pShape->GetPropStringValue(strKey, 1933)) {
            CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pShape->GetLinkMovePathShape());
            if (pPath) {
                pTarget = pPath;
                pPath->SetMoveShape(pShape);
            } else if (!strKey.IsEmpty()) {
                CFOCompositeShape* pParent = dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape());
                CFODrawShape* pFound = pParent ? pParent->FindShapeWithKey1(strKey) : pModel->FindShapeWithKey1(strKey);
                if (CFOPMovePathShape* pMove = dynamic_cast<CFOPMovePathShape*>(pFound)) {
                    pShape->SetLinkMovePathShape(pMove);
                    pMove->SetMoveShape(pShape);
                    pTarget = pMove;
                }
            }
        }
        if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(pTarget)) {
            if (PickInNewGrid(pGrid, nFlags, pt, 0)) {
                ActionState = 141;
                return;
            }
        }
        HandleLButtonDown(pTarget, nFlags, pt);
        if (ScreenJustLoaded) {
            ScreenJustLoaded = 0;
            DoEventSingleClick(pTarget);
            return;
        }
        if (dynamic_cast<CFOPEFormBaseShape*>(pTarget) || dynamic_cast<CFOGridShape*>(pTarget) ||
            dynamic_cast<CFOPTableShape*>(pTarget)) {
            DoEventSingleClick(pTarget);
            return;
        }
    }

    CurrentDrawType = 0;
    if (!gfxData.m_bPanningRunTime) {
        ResetToSelectMode();
        DoEventSingleClick(pTarget);
        return;
    }
    ActionState = 107;
    m_bMultiSelectionMode = FALSE;
    FOSetCursor(28357);
    LastMousePoint = point;
    PrepareMouseCapture();
    g_ptRunTimePanOffset = CPoint(0, 0);
    RunTimePressActive = 1;
}

CPoint& CFOPCanvasCore::RunTimePanOffset()
{
    return g_ptRunTimePanOffset;
}

void CFOPCanvasCore::EraseRulerMark(const CRect& rcMark)
{
    if (!IsCadDispatch() || !RulerMarkEnabled || !RulerMarkShown)
        return;
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 0);
        DrawRulerShapeRect(&dc, rcMark);
    }
    RulerMarkShown = FALSE;
}

void CFOPCanvasCore::DesignTimePress(UINT nFlags, CPoint point)
{
    if (ActionState != 136 && ActionState != 137 && OrderTargetShape) {
        CFOCanvasShapeList list;
        list.AddTail(OrderTargetShape);
        // The list keeps the shape alive for the repaint.
        CFODrawShape* pOld = OrderTargetShape;
        OrderTargetShape = nullptr;
        UpdateVisibleShapes(&list, CPoint(0, 0));
        pOld->Release();
    }
    PressOnSelected = FALSE;
    PressPoint = point;
    PressLogPoint = point;
    if (ActiveControlShape) {
        const CRect rc = ActiveControlShape->GetBoundRect();
        HoldShape(ActiveControlShape, nullptr);
        InvalidateRectExtend(rc);
    }
    const CRect rcMark = RulerShapeRect;
    EraseRulerMark(rcMark);
    FODPtoLP(&PressLogPoint, 1);
    if (m_bTabOrderMode) {
        DoChangeTabOrder(point);
        return;
    }
    if (DispatchPress(nFlags, point))
        EraseRulerMark(rcMark);
}

BOOL CFOPCanvasCore::DispatchPress(UINT nFlags, CPoint point)
{
    const int s = ActionState;
    switch (s) {
    case 0:
    case 138:
        if (!PickInMirrorLine(nFlags, point, TRUE))
            DoPickShape(nFlags, point, TRUE);
        return TRUE;
    case 3:
        FOSetCursor(28371);
        LastMousePoint = point;
        ActionState = 4;
        return TRUE;
    case 9:
    case 117:
    case 119:
    case 121:
    case 123:
    case 125:
        if (!IsCadDispatch())
            return FALSE;
        FinishCadHandleDrag(s);
        return TRUE;
    case 18:
    case 23:
    case 48:
    case 51:
        FirstPointPress(s, point);
        return TRUE;
    case 54:
        // The cross-line tool draws constrained.
        if (!IsCadDispatch() && CurrentDrawType == 39)
            ConstrainDrawing = 1;
        FirstPointPress(s, point);
        return TRUE;
    case 57:
    case 60:
    case 63:
    case 87:
        FirstPointPress(s, point);
        return TRUE;
    case 20:
    case 25:
    case 50:
    case 53:
        if (!IsCadDispatch())
            return FALSE;
        RectToolSecondClick(s - 2, nFlags, point);
        return TRUE;
    case 56:
    case 59:
    case 62:
    case 65:
    case 89:
        if (!IsCadDispatch())
            return FALSE;
        LineToolSecondClick(s - 2, nFlags, point);
        return TRUE;
    case 26:
    case 29:
    case 32:
    case 37:
    case 40:
    case 43:
        ActionState = s + 1;
        return TRUE;
    case 46:
    case 47:
        if (DoPickPortShape(nFlags, point, TRUE)) {
            PressLogPoint = point;
            FODPtoLP(&PressLogPoint, 1);
            ActionState = 114;
        }
        return TRUE;
    case 66:
    case 73:
    case 80:
    case 94:
    case 97:
    case 100:
    case 103:
        MultiPointFirstPress(s, nFlags, point);
        return TRUE;
    case 68:
    case 75:
    case 82:
        if (!IsCadDispatch())
            return FALSE;
        ArcSecondPoint(s, nFlags, point);
        return TRUE;
    case 90:
    case 92:
        FreehandPress(s, nFlags, point);
        return TRUE;
    case 96:
    case 102:
        return PolyPointPress(s, nFlags, point, TRUE);
    case 99:
    case 105:
        return PolyPointPress(s, nFlags, point, FALSE);
    case 106:
        FOSetCursor(28357);
        LastMousePoint = point;
        PrepareMouseCapture();
        BegDrag();
        ActionState = 107;
        return TRUE;
    case 109:
        return LinkFirstPress(nFlags, point);
    case 111:
        return LinkNextPress(nFlags, point);
    case 113:
        if (!IsCadDispatch())
            return FALSE;
        LinkEndDrop(nFlags, point);
        return TRUE;
    case 144:
    case 145:
        ActionState = 146;
        return TRUE;
    case 157:
        PathFirstPress(nFlags, point);
        return TRUE;
    case 159:
        return PathLinePress(nFlags, point);
    case 163:
        return PathCurvePress(nFlags, point);
    default:
        return TRUE;
    }
}
