// Least form of the table line drags and cell-range selection the canvas
// uses: the even rows and columns of the least tables do not move, and a
// range selects the cells it touches. The table shapes replace it with
// their own layout.
#include "shapes/table/FOTableKinds.h"

void CFOPTableShape::ResizeColumn(int nIndex, double dPos) {}

void CFOPTableShape::ResizeRow(int nIndex, double dPos) {}

void CFOPTableShape::SelectWithin(const CRect& rcIn)
{
    CRect rc = rcIn;
    rc.NormalizeRect();
    const CRect rcTable = EvenSnapRect();
    if (m_nRows <= 0 || m_nCols <= 0)
        return;
    ResetAllSelection();
    for (int i = 0; i < m_nRows * m_nCols; ++i) {
        const CRect rcCell = EvenCellRect(rcTable, i);
        if (!(rcCell.left <= rc.right && rc.left < rcCell.right && rcCell.top <= rc.bottom && rc.top < rcCell.bottom))
            continue;
        CObject* pCell = HitTestGrid(rcCell.CenterPoint());
        if (CFOPTableCell* pOld = dynamic_cast<CFOPTableCell*>(pCell))
            pOld->SetSelected(TRUE);
        else if (CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(pCell))
            pNew->SetSelected(TRUE);
    }
}

void FOXNewTableShape::DragColEdge(int nIndex, long nOffset) {}

void FOXNewTableShape::DragRowEdge(int nIndex, long nOffset) {}

CObject* FOXNewTableShape::CheckTableHit(const CPoint& pt)
{
    return HitTestGrid(pt);
}

void FOXNewTableShape::setSelectedFOPCells(CObject* pCell)
{
    CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(pCell);
    if (!pNew)
        return;
    ResetAllSelection();
    pNew->SetSelected(TRUE);
}
