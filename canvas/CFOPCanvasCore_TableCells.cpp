// The table cell commands: text, fill and borders through their dialogs,
// rows and columns inserted and deleted, cells merged and split. Each finds
// the one selected table (the older kind first), makes the table's undo
// action before the cells change and hands it to the history as one step.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>
#include <cstring>

#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "resources/CanvasTableCellsRes.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPTableLineSetDlg.h"
#include "ui/dialogs/CFOPTableSplitDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"

namespace {

// The selected cells without null entries; the first is the reference.
template <class Cell, class Table> void TableCellsSelected(Table* pTable, FOTablePtrList<Cell>& cells)
{
    FOTablePtrList<Cell> all;
    pTable->GetSelectCells(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        if (Cell* pCell = all.GetNext(pos))
            cells.AddTail(pCell);
}

// Made before the cells change, so that it keeps the state before.
template <class Action, class Table>
Action* NewTableCellAction(CFODataModel* pModel, Table* pTable, BOOL bReset)
{
    Action* pAction = new Action(pModel, pTable);
    if (bReset)
        pAction->SetResetSelectState(TRUE);
    CRect rc = pTable->GetBoundRect();
    rc.bottom += 22;
    pAction->SetSaveUpdateRect(rc);
    return pAction;
}

// The after-state, then the history; the history owns the action only when
// it takes it.
template <class Action, class Table>
void RecordTableCellAction(CFODataModel* pModel, Table* pTable, Action* pAction)
{
    pAction->m_pNewData = pTable->GetTableKeyData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// A structural edit of the newer table refreshes its layout first.
void RecordTableCellAction(CFODataModel* pModel, FOXNewTableShape* pTable, CFOPSdrTableGeoAction* pAction,
                           BOOL bStructural)
{
    if (bStructural) {
        pTable->UpdateHardWay();
        pTable->UpdateControl();
    }
    RecordTableCellAction(pModel, pTable, pAction);
}

// The diagonal line: the newer cells have one, the older ones not.
BOOL TableCellSlantLine(const CFOPTableCell*)
{
    return FALSE;
}
BOOL TableCellSlantLine(const CFOPNewTableCell* pCell)
{
    return pCell->IsSlantLine();
}
void SetTableCellSlantLine(CFOPTableCell*, BOOL) {}
void SetTableCellSlantLine(CFOPNewTableCell* pCell, BOOL b)
{
    pCell->SetSlantLine(b);
}

template <class Cell>
BOOL AskTableCellText(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, tagFO_FONT& font,
                      int& nInitPoint, CFOPropTextDlg& dlg)
{
    const Cell* pRef = cells.GetHead();
    font.m_strFaceName = pRef->GetFaceName();
    font.m_nHeight = pRef->GetHeight();
    nInitPoint = std::abs(pRef->GetPointSize());
    if (nInitPoint > 200)
        nInitPoint = 200;
    font.m_nPointSize = nInitPoint;
    font.m_nWeight = pRef->GetWeight();
    font.m_bItalic = pRef->GetItalic();
    font.m_bUnderline = pRef->GetUnderline();
    font.m_bStrikeout = pRef->GetStrikeout();
    font.m_crColor = pRef->GetFontColor();
    dlg.m_pCanvas = pCanvas;
    dlg.SetFontInfo(&font);
    dlg.m_strCaption = dlg.m_strLoadCaption = pRef->GetObjectCaption();
    dlg.m_strName = dlg.m_strLoadName = pRef->GetObjectCaption();
    dlg.m_bFlat = dlg.m_bLoadFlat = TRUE;
    dlg.m_bVisible = dlg.m_bLoadVisible = TRUE;
    dlg.m_bLock = dlg.m_bLoadLock = !pRef->GetWithLabelEditing();
    dlg.m_nHorzAlign = dlg.m_nLoadHorzAlign = int(pRef->GetTextHorzAlignment());
    dlg.m_nVertAlign = dlg.m_nLoadVertAlign = int(pRef->GetTextVertAlignment());
    dlg.m_bMultiline = dlg.m_bLoadMultiline = pRef->IsMultiLine();
    dlg.m_crText = dlg.m_crLoadText = pRef->GetFontColor();
    dlg.m_nTextEffect = dlg.m_nEntryTextEffect = pRef->GetTextEffect();
    return pCanvas->DoModalTableDialog(&dlg) == IDOK && dlg.m_nModified;
}

template <class Cell>
void ApplyTableCellText(const FOTablePtrList<Cell>& cells, CFOPropTextDlg& dlg, tagFO_FONT& font, int nInitPoint)
{
    dlg.GetFontInfo(&font);
    for (POSITION pos = cells.GetHeadPosition(); pos;) {
        Cell* pCell = cells.GetNext(pos);
        pCell->SetFaceName(font.m_strFaceName);
        if (font.m_nPointSize != nInitPoint)
            pCell->SetPointSize(font.m_nPointSize, nullptr);
        pCell->SetItalic(font.m_bItalic);
        pCell->SetStrikeout(font.m_bStrikeout);
        pCell->SetUnderline(font.m_bUnderline);
        if (dlg.m_crText != dlg.m_crLoadText)
            pCell->SetFontColor(dlg.m_crText);
        pCell->SetWeight(font.m_nWeight);
        if (dlg.m_bLock != dlg.m_bLoadLock)
            pCell->SetWithLabelEditing(!dlg.m_bLock);
        // An alignment group left without a choice keeps the cells' own.
        if (dlg.m_nHorzAlign != dlg.m_nLoadHorzAlign && dlg.m_nHorzAlign >= 0)
            pCell->SetTextHorzAlignment(UINT(dlg.m_nHorzAlign));
        if (dlg.m_nVertAlign != dlg.m_nLoadVertAlign && dlg.m_nVertAlign >= 0)
            pCell->SetTextVertAlignment(UINT(dlg.m_nVertAlign));
        if (dlg.m_bMultiline != dlg.m_bLoadMultiline)
            pCell->SetMultiLine(dlg.m_bMultiline);
        if (dlg.m_nTextEffect != dlg.m_nEntryTextEffect)
            pCell->SetTextEffect(dlg.m_nTextEffect);
        if (std::strcmp(dlg.m_strCaption, dlg.m_strLoadCaption) != 0)
            pCell->SetObjectCaption(dlg.m_strCaption);
    }
}

template <class Cell>
BOOL AskTableCellFill(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, CFOFillEffectDlg& dlg)
{
    const Cell* pRef = cells.GetHead();
    dlg.m_crPattern = dlg.m_crLoadPattern = pRef->GetPatternColor();
    dlg.m_crFill = dlg.m_crLoadFill = pRef->GetBkColor();
    dlg.m_nBrushType = dlg.m_nLoadBrushType = pRef->GetBrushType();
    dlg.m_bHideTransparent = TRUE;
    if (pCanvas->GetCanvasAxisDirection() == -1)
        dlg.m_bGradientPrintMode = TRUE;
    return pCanvas->DoModalTableDialog(&dlg) == IDOK && dlg.m_bModified;
}

template <class Cell> void ApplyTableCellFill(const FOTablePtrList<Cell>& cells, const CFOFillEffectDlg& dlg)
{
    for (POSITION pos = cells.GetHeadPosition(); pos;) {
        Cell* pCell = cells.GetNext(pos);
        if (dlg.m_crFill != dlg.m_crLoadFill)
            pCell->SetBkColor(dlg.m_crFill);
        if (dlg.m_crPattern != dlg.m_crLoadPattern)
            pCell->SetPatternColor(dlg.m_crPattern);
        if (dlg.m_nBrushType != dlg.m_nLoadBrushType)
            pCell->SetBrushType(dlg.m_nBrushType);
    }
}

// One side of the border dialog: its fields and the frame's accessors.
struct TableCellBorderSide
{
    int CFOPTableLineSetDlg::*pStyle;
    int CFOPTableLineSetDlg::*pWidth;
    int CFOPTableLineSetDlg::*pLoadStyle;
    int CFOPTableLineSetDlg::*pLoadWidth;
    const CFOPTableCellBorder& (CFOPCellRect::*get)() const;
    void (CFOPCellRect::*set)(CFOPTableCellBorder);
};

const TableCellBorderSide kTableCellBorderSides[4] = {
    {&CFOPTableLineSetDlg::m_nLeftStyle, &CFOPTableLineSetDlg::m_nLeftWidth, &CFOPTableLineSetDlg::m_nLoadLeftStyle,
     &CFOPTableLineSetDlg::m_nLoadLeftWidth, &CFOPCellRect::GetLeftBorder, &CFOPCellRect::SetLeftBorder},
    {&CFOPTableLineSetDlg::m_nTopStyle, &CFOPTableLineSetDlg::m_nTopWidth, &CFOPTableLineSetDlg::m_nLoadTopStyle,
     &CFOPTableLineSetDlg::m_nLoadTopWidth, &CFOPCellRect::GetTopBorder, &CFOPCellRect::SetTopBorder},
    {&CFOPTableLineSetDlg::m_nRightStyle, &CFOPTableLineSetDlg::m_nRightWidth,
     &CFOPTableLineSetDlg::m_nLoadRightStyle, &CFOPTableLineSetDlg::m_nLoadRightWidth, &CFOPCellRect::GetRightBorder,
     &CFOPCellRect::SetRightBorder},
    {&CFOPTableLineSetDlg::m_nBottomStyle, &CFOPTableLineSetDlg::m_nBottomWidth,
     &CFOPTableLineSetDlg::m_nLoadBottomStyle, &CFOPTableLineSetDlg::m_nLoadBottomWidth,
     &CFOPCellRect::GetBottomBorder, &CFOPCellRect::SetBottomBorder},
};

template <class Cell>
BOOL AskTableCellBorders(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, CFOPTableLineSetDlg& dlg)
{
    Cell* pRef = cells.GetHead();
    const CFOPCellRect* pFrame = pRef->GetFrame(0);
    for (const TableCellBorderSide& side : kTableCellBorderSides) {
        const CFOPTableCellBorder& border = (pFrame->*side.get)();
        dlg.*side.pStyle = dlg.*side.pLoadStyle = border.GetGDILineStyle();
        dlg.*side.pWidth = dlg.*side.pLoadWidth = border.GetPenWidth();
    }
    dlg.m_strImageFile = dlg.m_strLoadImageFile = pRef->GetImageFile();
    dlg.m_bSlantLine = dlg.m_bLoadSlantLine = TableCellSlantLine(pRef);
    return pCanvas->DoModalTableDialog(&dlg) == IDOK && dlg.m_bModified;
}

template <class Cell>
void ApplyTableCellBorders(const FOTablePtrList<Cell>& cells, const CFOPTableLineSetDlg& dlg)
{
    for (POSITION pos = cells.GetHeadPosition(); pos;) {
        Cell* pCell = cells.GetNext(pos);
        CFOPCellRect* pFrame = pCell->GetFrame(0);
        for (const TableCellBorderSide& side : kTableCellBorderSides) {
            CFOPTableCellBorder border = (pFrame->*side.get)();
            if (dlg.*side.pStyle != dlg.*side.pLoadStyle)
                border.SetGDILineStyle(dlg.*side.pStyle);
            if (dlg.*side.pWidth != dlg.*side.pLoadWidth)
                border.SetPenWidth(dlg.*side.pWidth);
            (pFrame->*side.set)(border);
        }
        // Only the name is stored; the image loads when the cell draws.
        if (std::strcmp(dlg.m_strImageFile, dlg.m_strLoadImageFile) != 0)
            pCell->SetImageFile(dlg.m_strImageFile);
        if (dlg.m_bSlantLine != dlg.m_bLoadSlantLine)
            SetTableCellSlantLine(pCell, dlg.m_bSlantLine);
    }
}

enum TableCellDialog
{
    kTableCellText,
    kTableCellFill,
    kTableCellBorders
};

// The text, fill and border commands on either table kind: the dialog runs
// first; only an OK that changed a value makes the action, applies the
// values to every selected cell and records.
template <class Cell, class Action, class Table>
void RunTableCellDialog(CFOPCanvasCore* pCanvas, CFODataModel* pModel, Table* pTable, TableCellDialog nKind)
{
    pCanvas->EndDrag(TRUE);
    FOTablePtrList<Cell> cells;
    TableCellsSelected(pTable, cells);
    if (cells.IsEmpty())
        return;
    CWnd* pParent = pCanvas->CanvasWnd();
    if (nKind == kTableCellFill) {
        CFOFillEffectDlg dlg(pParent);
        if (!AskTableCellFill(pCanvas, cells, dlg))
            return;
        Action* pAction = NewTableCellAction<Action>(pModel, pTable, FALSE);
        ApplyTableCellFill(cells, dlg);
        RecordTableCellAction(pModel, pTable, pAction);
    } else if (nKind == kTableCellText) {
        CFOPropTextDlg dlg(pParent);
        tagFO_FONT font;
        int nInitPoint = 0;
        if (!AskTableCellText(pCanvas, cells, font, nInitPoint, dlg))
            return;
        Action* pAction = NewTableCellAction<Action>(pModel, pTable, FALSE);
        ApplyTableCellText(cells, dlg, font, nInitPoint);
        RecordTableCellAction(pModel, pTable, pAction);
    } else {
        CFOPTableLineSetDlg dlg(pParent);
        if (!AskTableCellBorders(pCanvas, cells, dlg))
            return;
        Action* pAction = NewTableCellAction<Action>(pModel, pTable, FALSE);
        ApplyTableCellBorders(cells, dlg);
        RecordTableCellAction(pModel, pTable, pAction);
    }
}

void RunTableCellDialog(CFOPCanvasCore* pCanvas, TableCellDialog nKind)
{
    CFODataModel* pModel = pCanvas->GetCurrentModel();
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = pCanvas->GetSelectTableShape())
        RunTableCellDialog<CFOPTableCell, CFOPTableKeyDataAction>(pCanvas, pModel, pTable, nKind);
    else if (FOXNewTableShape* pNew = pCanvas->GetSelectNewTableShape())
        RunTableCellDialog<CFOPNewTableCell, CFOPSdrTableGeoAction>(pCanvas, pModel, pNew, nKind);
}

// A row or column inserted beside the selected cells.
enum TableCellInsert
{
    kTableRowAbove,
    kTableRowBelow,
    kTableColumnLeft
};

void InsertTableCells(CFOPTableShape* pTable, TableCellInsert nWhere)
{
    FOTablePtrList<CFOPTableCell> cells;
    pTable->GetSelectCells(cells);
    if (nWhere == kTableColumnLeft) {
        if (CFOPTableCell* pCell = pTable->GetFirstColSelectCell(cells)) {
            const int nCol = pTable->GetBestInsertBefore(pCell->FirstColumn());
            if (nCol >= 0)
                pTable->InsertNewColumn(nCol, 60.0);
        } else {
            pTable->InsertNewColumn(pTable->GetColCount(), 60.0);
        }
        return;
    }
    CFOPTableCell* pCell =
        nWhere == kTableRowAbove ? pTable->GetFirstRowSelectCell(cells) : pTable->GetLastRowSelectCell(cells);
    if (!pCell) {
        pTable->InsertNewRow(pTable->GetRowCount(), 1, 0);
        return;
    }
    const int nRow = nWhere == kTableRowAbove ? pTable->GetBestRowInsertBefore(pCell->FirstRow())
                                              : pTable->GetBestRowInsertAfter(pCell->FirstRow());
    if (nRow >= 0)
        pTable->InsertNewRow(nRow, 1, 0);
}

void RunTableCellInsert(CFOPCanvasCore* pCanvas, TableCellInsert nWhere)
{
    CFODataModel* pModel = pCanvas->GetCurrentModel();
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = pCanvas->GetSelectTableShape()) {
        CFOPTableKeyDataAction* pAction = NewTableCellAction<CFOPTableKeyDataAction>(pModel, pTable, TRUE);
        InsertTableCells(pTable, nWhere);
        RecordTableCellAction(pModel, pTable, pAction);
    } else if (FOXNewTableShape* pNew = pCanvas->GetSelectNewTableShape()) {
        CFOPSdrTableGeoAction* pAction = NewTableCellAction<CFOPSdrTableGeoAction>(pModel, pNew, TRUE);
        pNew->onInsert(nWhere == kTableColumnLeft ? 2008 : 2007, nWhere == kTableRowBelow ? 1 : 0, 1);
        RecordTableCellAction(pModel, pNew, pAction, TRUE);
    }
}

} // namespace

void CFOPCanvasCore::OnFOPFoTableCellText()
{
    RunTableCellDialog(this, kTableCellText);
}

void CFOPCanvasCore::OnFOPFoTableCellFill()
{
    RunTableCellDialog(this, kTableCellFill);
}

void CFOPCanvasCore::OnFOPFoTableCellLinedlg()
{
    RunTableCellDialog(this, kTableCellBorders);
}

void CFOPCanvasCore::OnFOPFoTableCellAddrowBefore()
{
    RunTableCellInsert(this, kTableRowAbove);
}

void CFOPCanvasCore::OnFOPFoTableCellAddrowAfter()
{
    RunTableCellInsert(this, kTableRowBelow);
}

void CFOPCanvasCore::OnFOPFoTableCellAddcolBefore()
{
    RunTableCellInsert(this, kTableColumnLeft);
}

void CFOPCanvasCore::OnFOPFoTableCellDelRow()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        CFOPTableKeyDataAction* pAction = NewTableCellAction<CFOPTableKeyDataAction>(pModel, pTable, TRUE);
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (!cells.IsEmpty()) {
            CArray<int, int> ar;
            pTable->GetTotalSelectRows(cells, ar);
            // A table never loses all its rows this way; the bottom row
            // goes first so that the other indices stay valid.
            if (ar.GetSize() < pTable->GetRowCount())
                for (int i = ar.GetSize() - 1; i >= 0; --i)
                    pTable->DeleteRow(ar[i], TRUE);
        }
        RecordTableCellAction(pModel, pTable, pAction);
    } else if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        CFOPSdrTableGeoAction* pAction = NewTableCellAction<CFOPSdrTableGeoAction>(pModel, pNew, TRUE);
        pNew->onDelete(2009);
        RecordTableCellAction(pModel, pNew, pAction, TRUE);
    }
}

void CFOPCanvasCore::OnFOPFoTableCellMerge()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        FOTablePtrList<CFOPTableCell> cells;
        TableCellsSelected(pTable, cells);
        for (POSITION pos = cells.GetHeadPosition(); pos;)
            if (cells.GetNext(pos)->ColumnSpan() > 1000) {
                AfxMessageBox(IDS_FO_TABLE_CANNOT_MERGE, MB_OK | MB_ICONINFORMATION);
                return;
            }
        CFOPTableKeyDataAction* pAction = NewTableCellAction<CFOPTableKeyDataAction>(pModel, pTable, FALSE);
        if (!cells.IsEmpty()) {
            UINT nRow1 = 10000, nCol1 = 10000, nRow2 = 0, nCol2 = 0;
            for (POSITION pos = cells.GetHeadPosition(); pos;) {
                const CFOPTableCell* pCell = cells.GetNext(pos);
                const UINT nRow = UINT(pCell->FirstRow()), nCol = UINT(pCell->FirstColumn());
                const UINT nLastRow = nRow + pCell->RowSpan() - 1, nLastCol = nCol + pCell->ColumnSpan() - 1;
                nRow1 = nRow < nRow1 ? nRow : nRow1;
                nCol1 = nCol < nCol1 ? nCol : nCol1;
                nRow2 = nLastRow > nRow2 ? nLastRow : nRow2;
                nCol2 = nLastCol > nCol2 ? nLastCol : nCol2;
            }
            pTable->JoinCells(int(nCol1), int(nRow1), int(nCol2), int(nRow2));
        }
        RecordTableCellAction(pModel, pTable, pAction);
    } else if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        CFOPSdrTableGeoAction* pAction = NewTableCellAction<CFOPSdrTableGeoAction>(pModel, pNew, TRUE);
        pNew->MergeMarkedCells();
        RecordTableCellAction(pModel, pNew, pAction, TRUE);
    }
}

void CFOPCanvasCore::OnFOPFoTableCellSplit()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        CFOPTableKeyDataAction* pAction = NewTableCellAction<CFOPTableKeyDataAction>(pModel, pTable, FALSE);
        FOTablePtrList<CFOPTableCell> cells;
        TableCellsSelected(pTable, cells);
        // Each cell's place is read just before its own split.
        for (POSITION pos = cells.GetHeadPosition(); pos;) {
            const CFOPTableCell* pCell = cells.GetNext(pos);
            pTable->SplitCell(1, 2, pCell->FirstColumn(), pCell->FirstRow());
        }
        RecordTableCellAction(pModel, pTable, pAction);
    } else if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        CFOPTableSplitDlg dlg(CanvasWnd());
        if (DoModalTableDialog(&dlg) != IDOK)
            return;
        EndDrag(TRUE);
        // A single part is no split: nothing to record.
        if (dlg.m_nSplitNumber < 2)
            return;
        CFOPSdrTableGeoAction* pAction = NewTableCellAction<CFOPSdrTableGeoAction>(pModel, pNew, TRUE);
        pNew->SplitMarkedCells(dlg.m_nDirection == 0 ? 1 : 0, dlg.m_nSplitNumber);
        RecordTableCellAction(pModel, pNew, pAction, TRUE);
    }
}

void CFOPCanvasCore::OnUpdateFoTableCellText(CCmdUI* pCmdUI)
{
    // The rule of the cell commands: design mode and a table with cells.
    OnUpdateFoTableCellFill(pCmdUI);
}

void CFOPCanvasCore::OnUpdateFoTableCellAddrowBefore(CCmdUI* pCmdUI)
{
    // The rule of the insertions: design mode and any selection.
    OnUpdateFoTableCellAddcolAfter(pCmdUI);
}
