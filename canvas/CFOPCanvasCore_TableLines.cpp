// Column and row lines and cell ranges of the two table shapes: dragging a
// line resizes its column or row as one undoable table action, dragging
// across cells selects a range, and a click in a cell may open its text
// editor.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

constexpr UINT kTbCursorLine = 29000;

CRect TbBounds(CFODrawShape* p)
{
    CRect rc(p->GetBoundRect());
    rc.NormalizeRect();
    return rc;
}

CRect TbUnion(const CRect& a, const CRect& b)
{
    if (a.IsRectEmpty())
        return b;
    if (b.IsRectEmpty())
        return a;
    CRect rc;
    rc.UnionRect(&a, &b);
    return rc;
}

} // namespace

// ---- Mouse move

void CFOPCanvasCore::MoveStepTableLines(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    int s = ActionState;
    if (s < 147 || s > 152)
        return;
    if (s == 147 || s == 149) {
        if (ptDevice == PressPoint)
            return;
        PrepareMouseCapture();
        FOSetCursor(kTbCursorLine);
        CPoint dp = PressLogPoint;
        FOLPtoDP(&dp, 1);
        if (s == 147)
            OnDrawTrackVertTableLine(dp);
        else
            OnDrawTrackHorzTableLine(dp);
        ActionState = s = s + 1;
    } else if (s == 151) {
        PrepareMouseCapture();
        OnDrawTrackTable(PressPoint);
        ActionState = s = 152;
    }

    switch (s) {
    case 148:
    case 150:
        FOSetCursor(m_nDrawingCursorId);
        if (s == 148) {
            OnDrawTrackVertTableLine(LastMousePoint);
            OnDrawTrackVertTableLine(ptDevice);
        } else {
            OnDrawTrackHorzTableLine(LastMousePoint);
            OnDrawTrackHorzTableLine(ptDevice);
        }
        MoveAutoScroll = TRUE;
        break;
    case 152: {
        OnDrawTrackTable(LastMousePoint);
        CPoint p = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&p);
        OnDrawTrackTable(p);
        CPoint lp = p;
        FODPtoLP(&lp, 1);
        ChangeMousePosString(int(lp.x), int(lp.y));
        MoveAutoScroll = TRUE;
        break;
    }
    default:
        break;
    }
}

// ---- Release

void CFOPCanvasCore::UpStepTableLines(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    if (s < 147 || s > 152)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(EditSpotShape);
    FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(EditSpotShape);

    switch (s) {
    case 147:
    case 149:
        DoFinishAction();
        m_listSelectShapes.SetPropsDirty();
        return;
    case 148:
    case 150: {
        StopMouseCapture();
        if (s == 148)
            OnDrawTrackVertTableLine(LastMousePoint);
        else
            OnDrawTrackHorzTableLine(LastMousePoint);
        const BOOL bColumn = s == 148;
        if (pTable && pModel) {
            CRect rcSave = TbBounds(pTable);
            rcSave.bottom += 22;
            if (pNew) {
                CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(pModel, pNew);
                pAction->SetSaveUpdateRect(rcSave);
                pAction->SetResetSelectState(bColumn ? 1 : 0);
                if (bColumn)
                    pNew->DragColEdge(TableLineIndex, ptLogical.x - PressLogPoint.x);
                else
                    pNew->DragRowEdge(TableLineIndex, ptLogical.y - PressLogPoint.y);
                pNew->UpdateHardWay();
                pNew->UpdateControl();
                delete pAction->m_pNewData;
                pAction->m_pNewData = pNew->GetTableKeyData();
                if (!pModel->Do(pAction, TRUE))
                    delete pAction;
            } else {
                CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(pModel, pTable);
                pAction->SetSaveUpdateRect(rcSave);
                pAction->SetResetSelectState(bColumn ? 1 : 0);
                if (bColumn)
                    pTable->ResizeColumn(TableLineIndex, double(ptLogical.x));
                else
                    pTable->ResizeRow(TableLineIndex, double(ptLogical.y));
                // A move there and back makes the table lay itself out again.
                pTable->OffsetAllPoints(2, 0);
                pTable->OffsetAllPoints(-2, 0);
                delete pAction->m_pNewData;
                pAction->m_pNewData = pTable->GetTableKeyData();
                if (!pModel->Do(pAction, TRUE))
                    delete pAction;
            }
        }
        RestoreSelectionHandles();
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        if (!bColumn)
            m_listTrackShapes.RemoveAll();
        return;
    }
    case 152: {
        StopMouseCapture();
        CPoint p = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&p);
        OnDrawTrackTable(LastMousePoint);
        CPoint lp = p;
        FODPtoLP(&lp, 1);
        CRect rc(PressLogPoint, lp);
        rc.NormalizeRect();
        if (pTable) {
            pTable->SelectWithin(rc);
            if (pNew) {
                CRect rcMarked = pNew->GetMaxSelectRect();
                rcMarked.DeflateRect(2, 2);
                pNew->SelectWithin(rcMarked);
            }
            FinishAllBox(nFlags, ptDevice);
            InvalidateRectExtend(TbUnion(GetTotalSelectBoundRect(), TbBounds(pTable)));
        }
        m_listSelectShapes.SetPropsDirty();
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        return;
    }
    case 151:
        break;
    default:
        return;
    }

    // A click in a cell.
    DoFinishAction();
    m_listSelectShapes.SetPropsDirty();
    if (m_listSelectShapes.GetCount() != 1)
        return;
    CFODrawShape* pOnly = m_listSelectShapes.GetHead();
    pTable = dynamic_cast<CFOPTableShape*>(pOnly);
    pNew = dynamic_cast<FOXNewTableShape*>(pOnly);
    if (!pTable)
        return;
    auto openEditor = [&](BOOL bHideHandles) {
        FinishAllBox(nFlags, ptDevice);
        const CRect rcBefore = TbBounds(pTable);
        HoldShape(m_pEditShape, pTable);
        if (bHideHandles)
            ClearSelectionHandles();
        if (pTable->DoStartShowEdit(this, ptLogical))
            InvalidateRectExtend(TbUnion(rcBefore, TbBounds(pTable)));
    };
    if (pNew) {
        CObject* pHit = pNew->CheckTableHit(ptLogical);
        int r = -1, c = -1;
        pNew->GetSelPos(r, c);
        const BOOL bKeeps = r >= 0 && c >= 0;
        if (bKeeps) {
            // Only a second click on the selected cell goes on to edit it.
            pNew->setSelectedFOPCells(pHit);
            pNew->GetSelPos(r, c);
            if (!pHit || r != TableOldSelPos[0] || c != TableOldSelPos[1])
                return;
        }
        if (DoBeforeEditing(pNew) && (pNew->DoHitEditLabel(ptLogical) || (!bKeeps && pNew->GetCurrentCell())))
            openEditor(TRUE);
        return;
    }
    if (pTable->HitTestGrid(ptLogical) && DoBeforeEditing(pTable) && pTable->GetCurrentCell())
        openEditor(FALSE);
}
