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
}

void CFOGridShape::Create(const CRect& rc, int nRows, int nCols, const CArray<float, float>&, CString strCaption)
{
    m_nRows = nRows;
    m_nCols = nCols;
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc), strCaption);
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
