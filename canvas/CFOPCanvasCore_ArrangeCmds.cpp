// The arrange commands: align, centre in the form, same size, spacing,
// drawing order, flip, quarter turns, free rotation, the smoothness of
// marked path points and a table column to the right. Each handler ends the
// selection's transform modes, collects the shapes that may take part and
// leaves the undoable change to its builder.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

BOOL InDesignMode(const CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// Disabled outside design mode, else enabled by the rule.
void EnableInDesign(CCmdUI* pCmdUI, const CFODataModel* pModel, BOOL bRule)
{
    if (pCmdUI)
        pCmdUI->Enable(InDesignMode(pModel) && bRule);
}

// The path of the first marked point, or null.
CFOPathShape* FirstMarkPath(const CFOPMarkList& marks)
{
    CFOPMark* pMark = marks.GetMarkCount() > 0 ? marks.GetMark(0) : nullptr;
    return pMark ? pMark->GetObj() : nullptr;
}

} // namespace

// ---- Align, centre in the form, spacing and same size

void CFOPCanvasCore::OnFOPFoAlignLeft()
{
    RestoreActionState(FALSE);
    DoAlignLeftAction();
}

void CFOPCanvasCore::OnFOPFoAlignRight()
{
    RestoreActionState(FALSE);
    DoAlignRightAction();
}

void CFOPCanvasCore::OnFOPFoAlignTop()
{
    RestoreActionState(FALSE);
    // With the axis turned, the top edge on the screen is the bottom one.
    if (GetCanvasAxisDirection() == 1)
        DoAlignTopAction();
    else
        DoAlignBottomAction();
}

void CFOPCanvasCore::OnFOPFoAlignBottom()
{
    RestoreActionState(FALSE);
    if (GetCanvasAxisDirection() == 1)
        DoAlignBottomAction();
    else
        DoAlignTopAction();
}

void CFOPCanvasCore::OnFOPFoAlignCenter()
{
    RestoreActionState(FALSE);
    DoAlignHorcenterAction();
}

void CFOPCanvasCore::OnFOPFoAlignVcenter()
{
    RestoreActionState(FALSE);
    DoAlignVertcenterAction();
}

void CFOPCanvasCore::OnFOPUpdateFoAlignTop(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetAllMoved() >= 2);
}

void CFOPCanvasCore::OnFOPFoAlignInviewHor()
{
    if (!m_pCurrentModel)
        return;
    RestoreActionState(FALSE);
    CRect rc = GetFormRect();
    DoInViewHorizAction(rc);
}

void CFOPCanvasCore::OnFOPFoAlignInviewVer()
{
    if (!m_pCurrentModel)
        return;
    RestoreActionState(FALSE);
    CRect rc = GetFormRect();
    DoInViewVertAction(rc);
}

void CFOPCanvasCore::OnFOPFoSpaceAcross()
{
    RestoreActionState(FALSE);
    DoSpaceHorAction();
}

void CFOPCanvasCore::OnFOPFoSpaceDown()
{
    RestoreActionState(FALSE);
    DoSpaceVerAction();
}

void CFOPCanvasCore::OnFOPUpdateFoSpaceDown(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetAllMoved() >= 3);
}

void CFOPCanvasCore::OnFOPFoSizeWidth()
{
    RestoreActionState(FALSE);
    DoSizeHorAction();
}

void CFOPCanvasCore::OnFOPFoSizeHeight()
{
    RestoreActionState(FALSE);
    DoSizeVerAction();
}

void CFOPCanvasCore::OnFOPFoSizeAll()
{
    RestoreActionState(FALSE);
    DoSizeAllAction();
}

void CFOPCanvasCore::OnFOPUpdateFoSizeAll(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetAllSized() >= 2);
}

// ---- Drawing order

namespace {

// A lone selected shape already at the top (or bottom) of the drawing order
// has nothing to record; so has a lone selection without a model.
BOOL LoneShapeAtEnd(CFODataModel* pModel, CFOCanvasShapeList& selection, BOOL bTop)
{
    if (selection.GetCount() != 1)
        return FALSE;
    CFODrawShape* pShape = selection.GetHead();
    if (!pShape || !pModel)
        return TRUE;
    return pModel->FindShapePosition(pShape) == (bTop ? pModel->GetCompsCount() - 1 : 0);
}

} // namespace

void CFOPCanvasCore::OnFOPFoFront()
{
    if (LoneShapeAtEnd(m_pCurrentModel, m_listSelectShapes, TRUE))
        return;
    RestoreActionState(FALSE);
    PutShapesToTop(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPFoBack()
{
    if (LoneShapeAtEnd(m_pCurrentModel, m_listSelectShapes, FALSE))
        return;
    RestoreActionState(FALSE);
    PutShapesToBottom(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPFoForward()
{
    if (LoneShapeAtEnd(m_pCurrentModel, m_listSelectShapes, TRUE))
        return;
    RestoreActionState(FALSE);
    MoveShapesToTop(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPFoBackward()
{
    if (LoneShapeAtEnd(m_pCurrentModel, m_listSelectShapes, FALSE))
        return;
    RestoreActionState(FALSE);
    MoveShapesToBottom(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPUpdateFoBack(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetCount() >= 1);
}

// ---- Flip and quarter turns

void CFOPCanvasCore::OnFOPFoFlipHorz()
{
    RestoreActionState(FALSE);
    CFOCanvasShapeList list;
    GetResizingShapes(&list);
    if (list.GetCount() >= 1)
        DoResizeShapesActionEx(&list, -1.0, 1.0, FO_CONTROL_HANDLE(8));
}

void CFOPCanvasCore::OnFOPFoFlipVert()
{
    RestoreActionState(FALSE);
    CFOCanvasShapeList list;
    GetResizingShapes(&list);
    if (list.GetCount() >= 1)
        DoResizeShapesActionEx(&list, 1.0, -1.0, FO_CONTROL_HANDLE(8));
}

void CFOPCanvasCore::OnFOPUpdateFoFlipHorz(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel,
                   !m_listSelectShapes.IsAllCannotResized() && !m_listSelectShapes.IsAllLocked());
}

void CFOPCanvasCore::OnFOPFoRotateLeft()
{
    RestoreActionState(FALSE);
    CFOCanvasShapeList list;
    GetRotatingShapes(&list);
    if (list.GetCount() >= 1)
        DoRotateShapesActionEx(&list, -900 * GetCanvasAxisDirection());
}

void CFOPCanvasCore::OnFOPFoRotateRight()
{
    RestoreActionState(FALSE);
    CFOCanvasShapeList list;
    GetRotatingShapes(&list);
    if (list.GetCount() >= 1)
        DoRotateShapesActionEx(&list, 900 * GetCanvasAxisDirection());
}

void CFOPCanvasCore::OnFOPUpdateFoRotateLeft(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetAllRotated() >= 1);
}

// ---- Free rotation

void CFOPCanvasCore::OnFOPFoRotate()
{
    m_bRotateFree = !m_bRotateFree;
    if (m_bRotateFree) {
        if (m_bMirrorFree) {
            m_bMirrorFree = FALSE;
            // Also puts the rotate flag back to what it was before the mode.
            HideMirrorLine();
        }
        m_bShearFree = FALSE;
        m_bBendFree = FALSE;
        gfxData.m_bSizingHandles = SavedHandleLocationOption;
    }
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}

void CFOPCanvasCore::OnFOPUpdateFoRotate(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // Nothing may turn: the item stays enabled, its check mark as it is.
    if (IsAllSelectShapesCannotRotated())
        return;
    pCmdUI->SetCheck(m_bRotateFree ? 1 : 0);
}

// ---- Marked path points

void CFOPCanvasCore::OnFOPFoPolySmooth()
{
    CFOPathShape* pPath = FirstMarkPath(m_listPathMarks);
    if (!pPath || !m_pCurrentModel)
        return;
    CFOCanvasShapeList list;
    list.AddTail(pPath);
    m_pCurrentModel->ChangeShapesBoolProp(&list, pPath->IsSmoothEdit() ? 0 : 1, 1319);
}

void CFOPCanvasCore::OnFOPUpdateFoPolySmooth(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!InDesignMode(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (m_listPathMarks.GetMarkCount() == 0) {
        pCmdUI->Enable(TRUE);
        return;
    }
    if (CFOPathShape* pPath = FirstMarkPath(m_listPathMarks))
        pCmdUI->SetCheck(pPath->IsSmoothEdit() ? 1 : 0);
}

namespace {

void SetPointKind(CFOPCanvasCore& canvas, const CFOPMarkList& marks, fopPathSmoothType nKind)
{
    if (FirstMarkPath(marks) && canvas.GetSmoothFlag() != nKind)
        canvas.SetSmoothFlag(nKind);
}

// Design mode is not asked: the point kinds follow the marks alone.
void UpdatePointKind(CFOPCanvasCore& canvas, const CFOPMarkList& marks, CCmdUI* pCmdUI, fopPathSmoothType nKind)
{
    if (!pCmdUI)
        return;
    if (FirstMarkPath(marks))
        pCmdUI->SetCheck(canvas.GetSmoothFlag() == nKind ? 1 : 0);
    else
        pCmdUI->Enable(FALSE);
}

} // namespace

void CFOPCanvasCore::OnFOPFoPolySymmetric()
{
    SetPointKind(*this, m_listPathMarks, fopPathSmoothSymmetric);
}

void CFOPCanvasCore::OnFOPFoPolyAsymmetric()
{
    SetPointKind(*this, m_listPathMarks, fopPathSmoothAsymmetric);
}

void CFOPCanvasCore::OnFOPFoPolyAngular()
{
    SetPointKind(*this, m_listPathMarks, fopPathSmoothAngular);
}

void CFOPCanvasCore::OnFOPUpdateFoPolySymmetric(CCmdUI* pCmdUI)
{
    UpdatePointKind(*this, m_listPathMarks, pCmdUI, fopPathSmoothSymmetric);
}

void CFOPCanvasCore::OnFOPUpdateFoPolyAsymmetric(CCmdUI* pCmdUI)
{
    UpdatePointKind(*this, m_listPathMarks, pCmdUI, fopPathSmoothAsymmetric);
}

void CFOPCanvasCore::OnFOPUpdateFoPolyAngular(CCmdUI* pCmdUI)
{
    UpdatePointKind(*this, m_listPathMarks, pCmdUI, fopPathSmoothAngular);
}

// ---- A table column to the right

void CFOPCanvasCore::OnFOPFoTableCellAddcolAfter()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(pModel, pTable);
        pAction->SetResetSelectState(TRUE);
        CRect rc = pTable->GetBoundRect();
        rc.bottom += 22;
        pAction->SetSaveUpdateRect(rc);
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (CFOPTableCell* pCell = pTable->GetLastColSelectCell(cells)) {
            const int nCol = pTable->GetBestInsertAfter(pCell->FirstColumn());
            if (nCol > 0)
                pTable->InsertNewColumn(nCol, 60.0);
        } else {
            pTable->InsertNewColumn(pTable->GetColCount(), 60.0);
        }
        pAction->m_pNewData = pTable->GetTableKeyData();
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
        return;
    }
    if (FOXNewTableShape* pTable = GetSelectNewTableShape()) {
        CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(pModel, pTable);
        pAction->SetResetSelectState(TRUE);
        CRect rc = pTable->GetBoundRect();
        rc.bottom += 22;
        pAction->SetSaveUpdateRect(rc);
        pTable->onInsert(2008, 1, 1);
        pTable->UpdateHardWay();
        pTable->UpdateControl();
        pAction->m_pNewData = pTable->GetTableKeyData();
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
    }
}

void CFOPCanvasCore::OnUpdateFoTableCellAddcolAfter(CCmdUI* pCmdUI)
{
    EnableInDesign(pCmdUI, m_pCurrentModel, m_listSelectShapes.GetCount() >= 1);
}
