// Least bodies of the grid and table shapes (shapes/table/FOTableKinds.h)
// until the table shapes build their own.
#include "shapes/table/FOTableKinds.h"

IMPLEMENT_SERIAL(CFOGridShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFOPTableShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(FOXNewTableShape, CFOPTableShape, 1 | VERSIONABLE_SCHEMA)

namespace {

// The rectangle's corners as the shape's points, before it is created over
// the rectangle.
void SetCornerPoints(CFODrawShape* pShape, const FOPRect& rc)
{
    CPoint pts[4] = {CPoint(rc.left, rc.top), CPoint(rc.right, rc.top), CPoint(rc.right, rc.bottom),
                     CPoint(rc.left, rc.bottom)};
    pShape->SetPoints(pts, 4);
}

} // namespace

CFOGridShape::CFOGridShape()
{
    SetType(42);
}

CFOGridShape::CFOGridShape(const CFOGridShape& source)
    : CFODrawPortsShape(source), m_nRows(source.m_nRows), m_nCols(source.m_nCols), m_bGridLine(source.m_bGridLine),
      m_bFixRow(source.m_bFixRow), m_bFixCol(source.m_bFixCol), m_nBorderType(source.m_nBorderType),
      m_crFixRow(source.m_crFixRow), m_crFixCol(source.m_crFixCol)
{
    for (int i = 0; i < source.m_arCells.GetSize(); ++i) {
        CFOGridCellObject* pCell = new CFOGridCellObject;
        pCell->AddRef();
        const FOPRect rcCell(static_cast<CFOGridCellObject*>(source.m_arCells[i])->GetSnapRect());
        SetCornerPoints(pCell, rcCell);
        pCell->Create(rcCell);
        m_arCells.Add(pCell);
    }
}

void CFOGridShape::Create(const CRect& rc, int nRows, int nCols, const CArray<float, float>&, CString strCaption)
{
    m_nRows = nRows;
    m_nCols = nCols;
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc), strCaption);
    ReleaseCells();
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c) {
            const long x0 = rc.left + long(rc.Width()) * c / nCols, x1 = rc.left + long(rc.Width()) * (c + 1) / nCols;
            const long y0 = rc.top + long(rc.Height()) * r / nRows, y1 = rc.top + long(rc.Height()) * (r + 1) / nRows;
            CFOGridCellObject* pCell = new CFOGridCellObject;
            pCell->AddRef();
            SetCornerPoints(pCell, FOPRect(x0, y0, x1, y1));
            pCell->Create(FOPRect(x0, y0, x1, y1));
            m_arCells.Add(pCell);
        }
}

CFOPTableShape::CFOPTableShape()
{
    SetType(239);
}

void CFOPTableShape::Create(CRect& rc, const int& nRows, const int& nCols, CString strCaption)
{
    m_nRows = nRows;
    m_nCols = nCols;
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc), strCaption);
}

FOXNewTableShape::FOXNewTableShape()
{
    SetType(352);
}

// ---- Cells and snapshots of the undo actions

IMPLEMENT_DYNAMIC(CFOGridCellObject, CFODrawShape)
IMPLEMENT_SERIAL(CFOPTableCell, CObject, 1)
IMPLEMENT_SERIAL(CFOPNewTableCell, CObject, 1)
IMPLEMENT_DYNAMIC(FOPCell, CFOPNewTableCell)

CRect CFOPTableCell::GetCellRect() const
{
    return m_rcCell;
}

void CFOPTableCell::SetCellRect(const CRect& rc)
{
    // The older cell's rectangle is its frame's.
    m_rcCell = rc;
    m_frame.m_rcFrame = rc;
}

CRect CFOPNewTableCell::GetCellRect() const
{
    return m_rcCell;
}

void CFOPNewTableCell::SetCellRect(const CRect& rc)
{
    m_rcCell = rc;
}

CFOGridShape::~CFOGridShape()
{
    ReleaseCells();
}

void CFOGridShape::ReleaseCells()
{
    for (int i = 0; i < m_arCells.GetSize(); ++i)
        static_cast<CFOGridCellObject*>(m_arCells[i])->Release();
    m_arCells.RemoveAll();
}

CFOGridCellObject* CFOGridShape::GetCell(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_arCells.GetSize())
        return nullptr;
    return static_cast<CFOGridCellObject*>(m_arCells[nIndex]);
}

namespace {

// Owned copies of the cells of one array into another, emptied first.
template <class Cell> void FOTableCopyCells(const CObArray& from, CObArray& to)
{
    for (int i = 0; i < to.GetSize(); ++i)
        delete static_cast<Cell*>(to[i]);
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(new Cell(*static_cast<const Cell*>(from[i])));
}

// The snapshot's cells back into the table's: in place while the grid keeps
// its size, so that pointers to the cells stay valid.
template <class Cell> void FOTableRestoreCells(const CObArray& from, CObArray& to)
{
    if (from.GetSize() != to.GetSize()) {
        FOTableCopyCells<Cell>(from, to);
        return;
    }
    for (int i = 0; i < from.GetSize(); ++i)
        *static_cast<Cell*>(to[i]) = *static_cast<const Cell*>(from[i]);
}

} // namespace

CFOPTableShape::FOPTableKeyData::~FOPTableKeyData()
{
    for (int i = 0; i < m_arCells.GetSize(); ++i)
        delete static_cast<CFOPTableCell*>(m_arCells[i]);
}

void CFOPTableShape::FOPTableKeyData::Assign(const FOPTableKeyData& source)
{
    if (&source == this)
        return;
    m_nRows = source.m_nRows;
    m_nCols = source.m_nCols;
    FOTableCopyCells<CFOPTableCell>(source.m_arCells, m_arCells);
}

FOXTableModel::~FOXTableModel()
{
    for (int i = 0; i < m_arCells.GetSize(); ++i)
        delete static_cast<FOPCell*>(m_arCells[i]);
}

void FOXTableModel::CreateFrom(const FOXTableModel& source)
{
    if (&source == this)
        return;
    m_nRows = source.m_nRows;
    m_nCols = source.m_nCols;
    FOTableCopyCells<FOPCell>(source.m_arCells, m_arCells);
}

FOXTableModel* FOXNewTableShape::GetTableKeyData()
{
    FOXTableModel* pModel = new FOXTableModel(this);
    pModel->m_nRows = m_nRows;
    pModel->m_nCols = m_nCols;
    FOTableCopyCells<FOPCell>(m_arNewCells, pModel->m_arCells);
    return pModel;
}

void FOXNewTableShape::SetTableKeyData(FOXTableModel* pModel)
{
    if (!pModel)
        return;
    m_nRows = pModel->m_nRows;
    m_nCols = pModel->m_nCols;
    FOTableRestoreCells<FOPCell>(pModel->m_arCells, m_arNewCells);
}

CFOPTableShape::FOPTableKeyData* CFOPTableShape::GetTableKeyData()
{
    FOPTableKeyData* pData = new FOPTableKeyData;
    pData->m_nRows = m_nRows;
    pData->m_nCols = m_nCols;
    FOTableCopyCells<CFOPTableCell>(m_arTableCells, pData->m_arCells);
    return pData;
}

void CFOPTableShape::SetTableKeyData(const FOPTableKeyData& data)
{
    m_nRows = data.m_nRows;
    m_nCols = data.m_nCols;
    FOTableRestoreCells<CFOPTableCell>(data.m_arCells, m_arTableCells);
}

// ---- Presses on tables (least: nothing of a table is hit yet)

BOOL CFOPTableShape::HitTestColumn(const CPoint& pt, int& nIndex)
{
    return FALSE;
}

BOOL CFOPTableShape::HitTestRow(const CPoint& pt, int& nIndex)
{
    return FALSE;
}

BOOL CFOPTableShape::HitTestColumnHeader(const CPoint& pt, int& nIndex)
{
    return FALSE;
}

BOOL CFOPTableShape::HitTestRowHeader(const CPoint& pt, int& nIndex)
{
    return FALSE;
}

double CFOPTableShape::GetColumnSize(int nIndex)
{
    return 0.0;
}

double CFOPTableShape::GetRowSize(int nIndex)
{
    return 0.0;
}

void CFOPTableShape::SelectOneColumn(int nIndex) {}

void CFOPTableShape::SelectOneRow(int nIndex) {}


void FOXNewTableShape::selectColumn(int nIndex) {}

void FOXNewTableShape::selectRow(int nIndex) {}

void FOXNewTableShape::GetSelPos(int& nRow, int& nCol) const
{
    nRow = -1;
    nCol = -1;
}

void FOXNewTableShape::StartSelection(CObject* pCell) {}
