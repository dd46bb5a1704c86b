// Least form of the tables' cell lookup that the canvas's presses and cell
// bands use: the rows and columns share the snap rectangle evenly, the cells
// are made on first use and the first one is current. The table shapes
// replace it with their own cell model.
#include "shapes/table/FOTableKinds.h"

namespace {

template <class Cell> void FOTableDeleteCells(CObArray& ar)
{
    for (int i = 0; i < ar.GetSize(); ++i)
        delete static_cast<Cell*>(ar[i]);
    ar.RemoveAll();
}

// Makes rows x cols cells when the array has a different count; each knows
// its rectangle.
template <class Cell> Cell* FOTableCellAt(CObArray& ar, int nCount, int nIndex)
{
    if (nIndex < 0 || nIndex >= nCount)
        return nullptr;
    if (ar.GetSize() != nCount) {
        FOTableDeleteCells<Cell>(ar);
        for (int i = 0; i < nCount; ++i)
            ar.Add(new Cell);
    }
    return static_cast<Cell*>(ar[nIndex]);
}

} // namespace

CRect CFOPTableShape::EvenSnapRect() const
{
    CRect rc = GetSnapRect();
    rc.NormalizeRect();
    return rc;
}

CRect CFOPTableShape::EvenCellRect(const CRect& rc, int nIndex) const
{
    if (m_nRows <= 0 || m_nCols <= 0)
        return CRect(0, 0, 0, 0);
    const int r = nIndex / m_nCols, c = nIndex % m_nCols;
    const long w = rc.Width(), h = rc.Height();
    return CRect(rc.left + long(w * c / m_nCols), rc.top + long(h * r / m_nRows),
                 rc.left + long(w * (c + 1) / m_nCols), rc.top + long(h * (r + 1) / m_nRows));
}

int CFOPTableShape::EvenCellAt(const CPoint& pt) const
{
    const CRect rc = EvenSnapRect();
    if (m_nRows <= 0 || m_nCols <= 0 || rc.IsRectEmpty() || pt.x < rc.left || pt.y < rc.top ||
        pt.x >= rc.right || pt.y >= rc.bottom)
        return -1;
    int c = int((pt.x - rc.left) * m_nCols / rc.Width());
    int r = int((pt.y - rc.top) * m_nRows / rc.Height());
    if (c >= m_nCols)
        c = m_nCols - 1;
    if (r >= m_nRows)
        r = m_nRows - 1;
    return r * m_nCols + c;
}

CFOPTableShape::~CFOPTableShape()
{
    FOTableDeleteCells<CFOPTableCell>(m_arTableCells);
}

CObject* CFOPTableShape::HitTestGrid(const CPoint& pt)
{
    const int i = EvenCellAt(pt);
    CFOPTableCell* pCell = FOTableCellAt<CFOPTableCell>(m_arTableCells, m_nRows * m_nCols, i);
    if (pCell)
        pCell->SetCellRect(EvenCellRect(EvenSnapRect(), i));
    return pCell;
}

CFOPTableCell* CFOPTableShape::GetCurrentCell()
{
    CFOPTableCell* pCell = FOTableCellAt<CFOPTableCell>(m_arTableCells, m_nRows * m_nCols, 0);
    if (pCell)
        pCell->SetCellRect(EvenCellRect(EvenSnapRect(), 0));
    return pCell;
}

CRect CFOPTableShape::MaxSelectRect(const CRect& rcIn)
{
    CRect rc = rcIn;
    rc.NormalizeRect();
    const CRect rcTable = EvenSnapRect();
    CRect rcOut(0, 0, 0, 0);
    BOOL bAny = FALSE;
    for (int i = 0; i < m_nRows * m_nCols; ++i) {
        const CRect rcCell = EvenCellRect(rcTable, i);
        if (rcCell.left <= rc.right && rc.left < rcCell.right && rcCell.top <= rc.bottom && rc.top < rcCell.bottom) {
            if (!bAny)
                rcOut = rcCell;
            else
                rcOut.UnionRect(&rcOut, &rcCell);
            bAny = TRUE;
        }
    }
    return bAny ? rcOut : rc;
}

FOXNewTableShape::~FOXNewTableShape()
{
    FOTableDeleteCells<FOPCell>(m_arNewCells);
}

CObject* FOXNewTableShape::HitTestGrid(const CPoint& pt)
{
    const int i = EvenCellAt(pt);
    FOPCell* pCell = FOTableCellAt<FOPCell>(m_arNewCells, m_nRows * m_nCols, i);
    if (pCell)
        pCell->SetCellRect(EvenCellRect(EvenSnapRect(), i));
    return pCell;
}

FOPCell* FOXNewTableShape::GetCurrentCell()
{
    FOPCell* pCell = FOTableCellAt<FOPCell>(m_arNewCells, m_nRows * m_nCols, 0);
    if (pCell)
        pCell->SetCellRect(EvenCellRect(EvenSnapRect(), 0));
    return pCell;
}

CRect FOXNewTableShape::MaxSelectRect(const CRect& rc)
{
    return CFOPTableShape::MaxSelectRect(rc);
}

void CFOPTableShape::ResetAllSelection()
{
    for (int i = 0; i < m_arTableCells.GetSize(); ++i)
        static_cast<CFOPTableCell*>(m_arTableCells[i])->SetSelected(FALSE);
}

void FOXNewTableShape::ResetAllSelection()
{
    for (int i = 0; i < m_arNewCells.GetSize(); ++i)
        static_cast<FOPCell*>(m_arNewCells[i])->SetSelected(FALSE);
}
