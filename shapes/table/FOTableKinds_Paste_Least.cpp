// Least form of the newer table's cell lookup by row and column, until the
// table completes its own cell model.
#include "shapes/table/FOTableKinds.h"

FOPCell* FOXNewTableShape::cell(int nRow, int nCol)
{
    // The cells exist only once the grid they were made for is current.
    if (nRow < 0 || nCol < 0 || nRow >= m_nRows || nCol >= m_nCols || m_arNewCells.GetSize() != m_nRows * m_nCols)
        return nullptr;
    return static_cast<FOPCell*>(m_arNewCells[nRow * m_nCols + nCol]);
}
