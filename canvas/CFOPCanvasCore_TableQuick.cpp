// The table commands of the quick-action items: the selected table's cell
// edit, recorded as one undo step of the table's snapshot.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPTableLineSetDlg.h"
#include "ui/dialogs/CFOPTableSplitDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"

#include <cstdlib>
#include <cstring>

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

// ---- The commands with a dialog: the dialog runs first; only an OK that
// changed a value makes the action, applies the values to every selected
// cell and records.

// The selected cells without null entries; the first is the reference.
template <class Cell, class Table> void SelectedCells(Table* pTable, FOTablePtrList<Cell>& cells)
{
    FOTablePtrList<Cell> all;
    pTable->GetSelectCells(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        if (Cell* pCell = all.GetNext(pos))
            cells.AddTail(pCell);
}

// The update rectangle of both table kinds' actions.
template <class Action, class Table> Action* NewTableAction(CFODataModel* pModel, Table* pTable)
{
    Action* pAction = new Action(pModel, pTable);
    CRect rc = pTable->GetBoundRect();
    rc.bottom += 22;
    pAction->SetSaveUpdateRect(rc);
    return pAction;
}

// The after-state, then the history; the history owns the action only when
// it takes it.
template <class Action, class Table> void RecordTableAction(CFODataModel* pModel, Table* pTable, Action* pAction)
{
    pAction->m_pNewData = pTable->GetTableKeyData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// The cell's slant line: the newer cells have one, the older ones not.
BOOL SlantLineOf(const CFOPTableCell*)
{
    return FALSE;
}
BOOL SlantLineOf(const CFOPNewTableCell* pCell)
{
    return pCell->IsSlantLine();
}
void SetSlantLineOf(CFOPTableCell*, BOOL) {}
void SetSlantLineOf(CFOPNewTableCell* pCell, BOOL b)
{
    pCell->SetSlantLine(b);
}

template <class Cell>
BOOL AskCellText(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, tagFO_FONT& font, int& nInitPoint,
                 CFOPropTextDlg& dlg)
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
void ApplyCellText(const FOTablePtrList<Cell>& cells, CFOPropTextDlg& dlg, tagFO_FONT& font, int nInitPoint)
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
BOOL AskCellFill(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, CFOFillEffectDlg& dlg)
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

template <class Cell> void ApplyCellFill(const FOTablePtrList<Cell>& cells, const CFOFillEffectDlg& dlg)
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
struct BorderSide
{
    int CFOPTableLineSetDlg::*pStyle;
    int CFOPTableLineSetDlg::*pWidth;
    int CFOPTableLineSetDlg::*pLoadStyle;
    int CFOPTableLineSetDlg::*pLoadWidth;
    const CFOPTableCellBorder& (CFOPCellRect::*get)() const;
    void (CFOPCellRect::*set)(CFOPTableCellBorder);
};

const BorderSide kBorderSides[4] = {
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
BOOL AskCellBorders(CFOPCanvasCore* pCanvas, const FOTablePtrList<Cell>& cells, CFOPTableLineSetDlg& dlg)
{
    Cell* pRef = cells.GetHead();
    const CFOPCellRect* pFrame = pRef->GetFrame(0);
    for (const BorderSide& side : kBorderSides) {
        const CFOPTableCellBorder& border = (pFrame->*side.get)();
        dlg.*side.pStyle = dlg.*side.pLoadStyle = border.GetGDILineStyle();
        dlg.*side.pWidth = dlg.*side.pLoadWidth = border.GetPenWidth();
    }
    dlg.m_strImageFile = dlg.m_strLoadImageFile = pRef->GetImageFile();
    dlg.m_bSlantLine = dlg.m_bLoadSlantLine = SlantLineOf(pRef);
    return pCanvas->DoModalTableDialog(&dlg) == IDOK && dlg.m_bModified;
}

template <class Cell> void ApplyCellBorders(const FOTablePtrList<Cell>& cells, const CFOPTableLineSetDlg& dlg)
{
    for (POSITION pos = cells.GetHeadPosition(); pos;) {
        Cell* pCell = cells.GetNext(pos);
        CFOPCellRect* pFrame = pCell->GetFrame(0);
        for (const BorderSide& side : kBorderSides) {
            CFOPTableCellBorder border = (pFrame->*side.get)();
            if (dlg.*side.pStyle != dlg.*side.pLoadStyle)
                border.SetGDILineStyle(dlg.*side.pStyle);
            if (dlg.*side.pWidth != dlg.*side.pLoadWidth)
                border.SetPenWidth(dlg.*side.pWidth);
            (pFrame->*side.set)(border);
        }
        if (std::strcmp(dlg.m_strImageFile, dlg.m_strLoadImageFile) != 0)
            pCell->SetImageFile(dlg.m_strImageFile);
        if (dlg.m_bSlantLine != dlg.m_bLoadSlantLine)
            SetSlantLineOf(pCell, dlg.m_bSlantLine);
    }
}

// The fill, text and border commands on either table kind; FALSE for any
// other command.
template <class Cell, class Action, class Table>
BOOL DoCellDialogCommand(CFOPCanvasCore* pCanvas, CFODataModel* pModel, Table* pTable, UINT nType)
{
    if (nType != 31013 && nType != 31014 && nType != 31020)
        return FALSE;
    pCanvas->EndDrag(TRUE);
    FOTablePtrList<Cell> cells;
    SelectedCells(pTable, cells);
    if (cells.IsEmpty())
        return TRUE;
    CWnd* pParent = pCanvas->CanvasWnd();
    if (nType == 31013) {
        CFOFillEffectDlg dlg(pParent);
        if (!AskCellFill(pCanvas, cells, dlg))
            return TRUE;
        Action* pAction = NewTableAction<Action>(pModel, pTable);
        ApplyCellFill(cells, dlg);
        RecordTableAction(pModel, pTable, pAction);
    } else if (nType == 31014) {
        CFOPropTextDlg dlg(pParent);
        tagFO_FONT font;
        int nInitPoint = 0;
        if (!AskCellText(pCanvas, cells, font, nInitPoint, dlg))
            return TRUE;
        Action* pAction = NewTableAction<Action>(pModel, pTable);
        ApplyCellText(cells, dlg, font, nInitPoint);
        RecordTableAction(pModel, pTable, pAction);
    } else {
        CFOPTableLineSetDlg dlg(pParent);
        if (!AskCellBorders(pCanvas, cells, dlg))
            return TRUE;
        Action* pAction = NewTableAction<Action>(pModel, pTable);
        ApplyCellBorders(cells, dlg);
        RecordTableAction(pModel, pTable, pAction);
    }
    return TRUE;
}

// The newer table's split: the count and direction asked first.
void DoNewTableSplit(CFOPCanvasCore* pCanvas, CFODataModel* pModel, FOXNewTableShape* pTable)
{
    CFOPTableSplitDlg dlg(pCanvas->CanvasWnd());
    // A single part is no split: nothing to record.
    if (pCanvas->DoModalTableDialog(&dlg) != IDOK || dlg.m_nSplitNumber < 2)
        return;
    pCanvas->EndDrag(TRUE);
    CFOPSdrTableGeoAction* pAction = NewTableAction<CFOPSdrTableGeoAction>(pModel, pTable);
    pAction->SetResetSelectState(TRUE);
    pTable->SplitMarkedCells(dlg.m_nDirection == 0 ? 1 : 0, dlg.m_nSplitNumber);
    pTable->UpdateHardWay();
    pTable->UpdateControl();
    RecordTableAction(pModel, pTable, pAction);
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
    if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        if (!bCells && !IsInsertion(nType))
            return;
        if (nType == 31012) {
            DoNewTableSplit(this, m_pCurrentModel, pNew);
            return;
        }
        if (DoCellDialogCommand<CFOPNewTableCell, CFOPSdrTableGeoAction>(this, m_pCurrentModel, pNew, nType))
            return;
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
    if (DoCellDialogCommand<CFOPTableCell, CFOPTableKeyDataAction>(this, m_pCurrentModel, pTable, nType))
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
