// Least forms of the cell focus of grids and tables that the canvas's
// keyboard walk and text editing call, until the table shapes complete them.
#include "shapes/table/FOTableKinds.h"

int CFOGridShape::GetNextHitIndex()
{
    if (m_nHitIndex + 1 < GetCellCount())
        return ++m_nHitIndex;
    return -2;
}

void CFOGridShape::ResetCurrentHitIndex()
{
    m_nHitIndex = -1;
}

void CFOPTableShape::ChangeHitCell(int nRow, int nCol) {}

void CFOPTableShape::ChangeCellText(const CString& strText)
{
    if (CFOPTableCell* pCell = GetCurrentCell())
        pCell->SetObjectCaption(strText);
}
