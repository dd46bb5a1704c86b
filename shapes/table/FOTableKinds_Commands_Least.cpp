// Least form of the tables' cell edits: the cells share the table evenly and
// none is merged, so the edits change the row and column counts and the
// joins and splits keep the grid as it is. The table shapes replace it with
// their own cell model.
#include "shapes/table/FOTableKinds.h"

namespace {

// The cell with the smallest (bLast FALSE) or largest key; the first on ties.
template <class Key>
CFOPTableCell* FOTableExtremeCell(const FOTablePtrList<CFOPTableCell>& list, BOOL bLast, Key key)
{
    CFOPTableCell* pBest = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFOPTableCell* pCell = list.GetNext(pos);
        if (!pCell)
            continue;
        if (!pBest || (bLast ? key(pCell) > key(pBest) : key(pCell) < key(pBest)))
            pBest = pCell;
    }
    return pBest;
}

template <class Key>
void FOTableDistinct(const FOTablePtrList<CFOPTableCell>& list, CArray<int, int>& ar, Key key)
{
    ar.RemoveAll();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFOPTableCell* pCell = list.GetNext(pos);
        if (!pCell)
            continue;
        const int n = key(pCell);
        BOOL bFound = FALSE;
        for (int i = 0; i < ar.GetSize() && !bFound; ++i)
            bFound = ar[i] == n;
        if (!bFound)
            ar.Add(n);
    }
}

} // namespace

void CFOPTableShape::GetSelectCells(FOTablePtrList<CFOPTableCell>& list)
{
    // The cells exist only once the grid they were made for is current.
    if (m_nCols <= 0 || m_arTableCells.GetSize() != m_nRows * m_nCols)
        return;
    for (int i = 0; i < m_arTableCells.GetSize(); ++i) {
        CFOPTableCell* pCell = static_cast<CFOPTableCell*>(m_arTableCells[i]);
        pCell->SetGridPos(i / m_nCols, i % m_nCols);
        if (pCell->IsSelected())
            list.AddTail(pCell);
    }
}

CFOPTableCell* CFOPTableShape::GetFirstRowSelectCell(const FOTablePtrList<CFOPTableCell>& list) const
{
    return FOTableExtremeCell(list, FALSE, [](const CFOPTableCell* p) { return p->FirstRow(); });
}

CFOPTableCell* CFOPTableShape::GetLastRowSelectCell(const FOTablePtrList<CFOPTableCell>& list) const
{
    return FOTableExtremeCell(list, TRUE, [](const CFOPTableCell* p) { return p->FirstRow(); });
}

CFOPTableCell* CFOPTableShape::GetFirstColSelectCell(const FOTablePtrList<CFOPTableCell>& list) const
{
    return FOTableExtremeCell(list, FALSE, [](const CFOPTableCell* p) { return p->FirstColumn(); });
}

CFOPTableCell* CFOPTableShape::GetLastColSelectCell(const FOTablePtrList<CFOPTableCell>& list) const
{
    return FOTableExtremeCell(list, TRUE, [](const CFOPTableCell* p) { return p->FirstColumn(); });
}

void CFOPTableShape::GetTotalSelectRows(const FOTablePtrList<CFOPTableCell>& list, CArray<int, int>& arRows) const
{
    FOTableDistinct(list, arRows, [](const CFOPTableCell* p) { return p->FirstRow(); });
}

void CFOPTableShape::GetTotalSelectColumns(const FOTablePtrList<CFOPTableCell>& list,
                                           CArray<int, int>& arCols) const
{
    FOTableDistinct(list, arCols, [](const CFOPTableCell* p) { return p->FirstColumn(); });
}

int CFOPTableShape::GetBestRowInsertBefore(int nRow) const
{
    return nRow;
}

int CFOPTableShape::GetBestRowInsertAfter(int nRow) const
{
    return nRow + 1 > m_nRows ? m_nRows : nRow + 1;
}

int CFOPTableShape::GetBestInsertBefore(int nCol) const
{
    return nCol;
}

int CFOPTableShape::GetBestInsertAfter(int nCol) const
{
    return nCol + 1 > m_nCols ? m_nCols : nCol + 1;
}

void CFOPTableShape::InsertNewRow(int nRow, int nCount, int bLayout)
{
    if (nRow < 0 || nRow > m_nRows || nCount < 1)
        return;
    m_nRows += nCount;
}

void CFOPTableShape::InsertNewColumn(int nCol, double dWidth)
{
    if (nCol < 0 || nCol > m_nCols)
        return;
    m_nCols++;
}

void CFOPTableShape::DeleteRow(int nRow, int bUpdate)
{
    if (nRow < 0 || nRow >= m_nRows)
        return;
    m_nRows--;
}

void CFOPTableShape::DeleteColumn(int nCol, int bUpdate)
{
    if (nCol < 0 || nCol >= m_nCols)
        return;
    m_nCols--;
}

void CFOPTableShape::JoinCells(int nFirstCol, int nFirstRow, int nLastCol, int nLastRow) {}

void CFOPTableShape::SplitCell(int nRows, int nCols, int nCol, int nRow) {}

void CFOPTableShape::UpdateControl() {}

// ---- The newer table

void FOXNewTableShape::GetSelectCells(FOTablePtrList<CFOPNewTableCell>& list)
{
    if (m_nCols <= 0 || m_arNewCells.GetSize() != m_nRows * m_nCols)
        return;
    for (int i = 0; i < m_arNewCells.GetSize(); ++i) {
        FOPCell* pCell = static_cast<FOPCell*>(m_arNewCells[i]);
        if (pCell->IsSelected())
            list.AddTail(pCell);
    }
}

BOOL FOXNewTableShape::GetMarkedRange(int& nRow1, int& nCol1, int& nRow2, int& nCol2) const
{
    nRow1 = nCol1 = 10000;
    nRow2 = nCol2 = -1;
    if (m_nCols <= 0 || m_arNewCells.GetSize() != m_nRows * m_nCols)
        return FALSE;
    for (int i = 0; i < m_arNewCells.GetSize(); ++i) {
        if (!static_cast<FOPCell*>(m_arNewCells[i])->IsSelected())
            continue;
        const int r = i / m_nCols, c = i % m_nCols;
        nRow1 = r < nRow1 ? r : nRow1;
        nCol1 = c < nCol1 ? c : nCol1;
        nRow2 = r > nRow2 ? r : nRow2;
        nCol2 = c > nCol2 ? c : nCol2;
    }
    return nRow2 >= 0;
}

void FOXNewTableShape::onInsert(int nKind, int bAfter, int nCount)
{
    if (nKind != 2007 && nKind != 2008)
        return;
    int r1, c1, r2, c2;
    const BOOL bMarked = GetMarkedRange(r1, c1, r2, c2);
    if (nCount <= 0)
        nCount = !bMarked ? 1 : nKind == 2007 ? r2 - r1 + 1 : c2 - c1 + 1;
    if (nKind == 2007)
        m_nRows += nCount;
    else
        m_nCols += nCount;
}

void FOXNewTableShape::onDelete(int nKind)
{
    int r1, c1, r2, c2;
    if ((nKind != 2009 && nKind != 2010) || !GetMarkedRange(r1, c1, r2, c2))
        return;
    const int nSpan = nKind == 2009 ? r2 - r1 + 1 : c2 - c1 + 1;
    int& nCount = nKind == 2009 ? m_nRows : m_nCols;
    if (nSpan >= nCount)
        return;
    ResetAllSelection();
    nCount -= nSpan;
}

void FOXNewTableShape::MergeMarkedCells() {}

void FOXNewTableShape::SplitMarkedCells(int bHorz, int nCount)
{
    // Without spans a split cell's row (column) is repeated: the copies of
    // the marked cells keep their format and start empty, the others stand
    // for the parts a span would cover.
    int r1, c1, r2, c2;
    if (nCount < 2 || !GetMarkedRange(r1, c1, r2, c2))
        return;
    const int nAdd = (nCount - 1) * (bHorz ? r2 - r1 + 1 : c2 - c1 + 1);
    const int nRows = bHorz ? m_nRows + nAdd : m_nRows, nCols = bHorz ? m_nCols : m_nCols + nAdd;
    CObArray arCells;
    arCells.SetSize(nRows * nCols);
    for (int r = 0, rNew = 0; r < m_nRows; ++r) {
        const int nRowCopies = bHorz && r >= r1 && r <= r2 ? nCount : 1;
        for (int k = 0; k < nRowCopies; ++k, ++rNew) {
            for (int c = 0, cNew = 0; c < m_nCols; ++c) {
                const int nColCopies = !bHorz && c >= c1 && c <= c2 ? nCount : 1;
                FOPCell* pOld = static_cast<FOPCell*>(m_arNewCells[r * m_nCols + c]);
                for (int j = 0; j < nColCopies; ++j, ++cNew) {
                    FOPCell* pCell = k == 0 && j == 0 ? pOld : new FOPCell(*pOld);
                    if (pCell != pOld && pOld->IsSelected())
                        pCell->SetObjectCaption(CString());
                    arCells[rNew * nCols + cNew] = pCell;
                }
            }
        }
    }
    m_arNewCells.RemoveAll();
    m_arNewCells.Append(arCells);
    m_nRows = nRows;
    m_nCols = nCols;
    // The split range is the selection.
    if (bHorz)
        r2 += nAdd;
    else
        c2 += nAdd;
    for (int i = 0; i < m_arNewCells.GetSize(); ++i) {
        const int r = i / m_nCols, c = i % m_nCols;
        static_cast<FOPCell*>(m_arNewCells[i])->SetSelected(r >= r1 && r <= r2 && c >= c1 && c <= c2);
    }
}

void FOXNewTableShape::DistributeRows() {}

void FOXNewTableShape::DistributeColumns() {}

void FOXNewTableShape::UpdateHardWay() {}

CRect FOXNewTableShape::GetMaxSelectRect()
{
    int r1, c1, r2, c2;
    if (!GetMarkedRange(r1, c1, r2, c2))
        return CRect(0, 0, 0, 0);
    const CRect rcTable = EvenSnapRect();
    CRect rc = EvenCellRect(rcTable, r1 * m_nCols + c1);
    const CRect rcLast = EvenCellRect(rcTable, r2 * m_nCols + c2);
    rc.UnionRect(&rc, &rcLast);
    return rc;
}
