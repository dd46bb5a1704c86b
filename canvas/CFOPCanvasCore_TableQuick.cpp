// The table commands of the quick-action items: the selected table's cell
// edit, recorded as one undo step of the table's snapshot. The dialog edits
// and the newer table's split are the cell commands' own
// (CFOPCanvasCore_TableCells.cpp).
#include "canvas/CFOPCanvasCore.h"

#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/table/FOTableKinds.h"
#include "framework/CDialog.h"

namespace {

// Shown when a delete would leave the table without rows or columns.
const char* const kNotNormalCell = "This is a not normal cell and it cann't be merged or splitted\xA3\xA1";

// Runs the edit of one command on the plain table; FALSE when nothing was
// edited.
BOOL EditPlainTable(CFOPTableShape* pTable, UINT nType)
{
    FOTablePtrList<CFOPTableCell> cells;
    pTable->GetSelectCells(cells);
    switch (nType) {
    case 31005: {
        if (CFOPTableCell* pCell = pTable->GetFirstRowSelectCell(cells)) {
            const int nRow = pTable->GetBestRowInsertBefore(pCell->FirstRow());
            if (nRow < 0)
                return FALSE;
            pTable->InsertNewRow(nRow, 1, 0);
        } else
            pTable->InsertNewRow(pTable->GetRowCount(), 1, 0);
        return TRUE;
    }
    case 31006: {
        if (CFOPTableCell* pCell = pTable->GetLastRowSelectCell(cells)) {
            const int nRow = pTable->GetBestRowInsertAfter(pCell->FirstRow());
            if (nRow <= 0)
                return FALSE;
            pTable->InsertNewRow(nRow, 1, 0);
        } else
            pTable->InsertNewRow(pTable->GetRowCount(), 1, 0);
        return TRUE;
    }
    case 31007: {
        if (CFOPTableCell* pCell = pTable->GetFirstColSelectCell(cells)) {
            const int nCol = pTable->GetBestInsertBefore(pCell->FirstColumn());
            if (nCol < 0)
                return FALSE;
            pTable->InsertNewColumn(nCol, 60.0);
        } else
            pTable->InsertNewColumn(pTable->GetColCount(), 60.0);
        return TRUE;
    }
    case 31008: {
        if (CFOPTableCell* pCell = pTable->GetLastColSelectCell(cells)) {
            const int nCol = pTable->GetBestInsertAfter(pCell->FirstColumn());
            if (nCol <= 0)
                return FALSE;
            pTable->InsertNewColumn(nCol, 60.0);
        } else
            pTable->InsertNewColumn(pTable->GetColCount(), 60.0);
        return TRUE;
    }
    case 31009:
    case 31010: {
        const BOOL bRows = nType == 31009;
        CArray<int, int> ar;
        if (bRows)
            pTable->GetTotalSelectRows(cells, ar);
        else
            pTable->GetTotalSelectColumns(cells, ar);
        if (ar.GetSize() < 1)
            return FALSE;
        if (ar.GetSize() == (bRows ? pTable->GetRowCount() : pTable->GetColCount())) {
            AfxMessageBox(kNotNormalCell, MB_OK | MB_ICONINFORMATION);
            return FALSE;
        }
        // The last first, so that the earlier indices stay valid.
        for (int i = ar.GetSize() - 1; i >= 0; --i) {
            if (bRows)
                pTable->DeleteRow(ar[i], TRUE);
            else
                pTable->DeleteColumn(ar[i], TRUE);
        }
        return TRUE;
    }
    case 31011: {
        int nRow1 = 10000, nCol1 = 10000, nRow2 = -1, nCol2 = -1;
        for (POSITION pos = cells.GetHeadPosition(); pos;) {
            const CFOPTableCell* pCell = cells.GetNext(pos);
            nRow1 = pCell->FirstRow() < nRow1 ? pCell->FirstRow() : nRow1;
            nCol1 = pCell->FirstColumn() < nCol1 ? pCell->FirstColumn() : nCol1;
            nRow2 = pCell->FirstRow() > nRow2 ? pCell->FirstRow() : nRow2;
            nCol2 = pCell->FirstColumn() > nCol2 ? pCell->FirstColumn() : nCol2;
        }
        if (nRow2 < 0)
            return FALSE;
        pTable->JoinCells(nCol1, nRow1, nCol2, nRow2);
        return TRUE;
    }
    case 31012: {
        if (cells.IsEmpty())
            return FALSE;
        for (POSITION pos = cells.GetHeadPosition(); pos;) {
            const CFOPTableCell* pCell = cells.GetNext(pos);
            pTable->SplitCell(1, 2, pCell->FirstColumn(), pCell->FirstRow());
        }
        return TRUE;
    }
    default:
        // Row and column distribution is the newer table's.
        return FALSE;
    }
}

BOOL EditNewTable(FOXNewTableShape* pTable, UINT nType)
{
    switch (nType) {
    case 31005: pTable->onInsert(2007, 0, 1); return TRUE;
    case 31006: pTable->onInsert(2007, 1, 1); return TRUE;
    case 31007: pTable->onInsert(2008, 0, 1); return TRUE;
    case 31008: pTable->onInsert(2008, 1, 1); return TRUE;
    case 31009: pTable->onDelete(2009); return TRUE;
    case 31010: pTable->onDelete(2010); return TRUE;
    case 31011: pTable->MergeMarkedCells(); return TRUE;
    case 31024: pTable->DistributeRows(); return TRUE;
    case 31025: pTable->DistributeColumns(); return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsInsertion(UINT nType)
{
    return nType >= 31005 && nType <= 31008;
}

} // namespace

void CFOPCanvasCore::DoTableQuickCommand(UINT nType)
{
    if (!m_pCurrentModel)
        return;
    // Cell selections change without the list knowing.
    m_listSelectShapes.SetPropsDirty();
    const BOOL bCells = m_listSelectShapes.GetAllCells() >= 1;
    // The dialog edits are those of the cell commands.
    if (nType == 31013 || nType == 31014 || nType == 31020) {
        if (!bCells)
            return;
        if (nType == 31013)
            OnFOPFoTableCellFill();
        else if (nType == 31014)
            OnFOPFoTableCellText();
        else
            OnFOPFoTableCellLinedlg();
        return;
    }
    if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        if (!bCells && !IsInsertion(nType))
            return;
        if (nType == 31012) {
            OnFOPFoTableCellSplit();
            return;
        }
        CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(m_pCurrentModel, pNew);
        CRect rc = pNew->GetBoundRect();
        rc.bottom += 22;
        pAction->SetSaveUpdateRect(rc);
        if (!EditNewTable(pNew, nType)) {
            delete pAction;
            return;
        }
        pNew->UpdateHardWay();
        pNew->UpdateControl();
        pAction->m_pNewData = pNew->GetTableKeyData();
        if (!m_pCurrentModel->Do(pAction, TRUE))
            delete pAction;
        return;
    }
    CFOPTableShape* pTable = GetSelectTableShape();
    if (!pTable || !bCells)
        return;
    CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(m_pCurrentModel, pTable);
    CRect rc = pTable->GetBoundRect();
    rc.bottom += 22;
    pAction->SetSaveUpdateRect(rc);
    if (!EditPlainTable(pTable, nType)) {
        delete pAction;
        return;
    }
    pAction->m_pNewData = pTable->GetTableKeyData();
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}

CFOPTableShape* CFOPCanvasCore::GetSelectTableShape()
{
    // The newer table derives from the plain one but has its own commands.
    if (m_listSelectShapes.GetCount() != 1)
        return nullptr;
    CFODrawShape* pShape = m_listSelectShapes.GetHead();
    if (dynamic_cast<FOXNewTableShape*>(pShape))
        return nullptr;
    return dynamic_cast<CFOPTableShape*>(pShape);
}

FOXNewTableShape* CFOPCanvasCore::GetSelectNewTableShape()
{
    if (m_listSelectShapes.GetCount() != 1)
        return nullptr;
    return dynamic_cast<FOXNewTableShape*>(m_listSelectShapes.GetHead());
}

INT_PTR CFOPCanvasCore::DoModalTableDialog(CDialog* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}
