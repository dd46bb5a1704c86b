// Least bodies of the grid control shape (shapes/controls/CFOPNewGridShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPNewGridShape.h"

IMPLEMENT_SERIAL(CFOPNewGridShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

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

CFOPNewGridShape::CFOPNewGridShape()
{
    SetType(205);
}

CFOPNewGridShape::CFOPNewGridShape(const CFOPNewGridShape& source) : CFOPEFormBaseShape(source), m_nRows(source.m_nRows)
{
    m_arCols.Copy(source.m_arCols);
}

void CFOPNewGridShape::Create(CRect& rc, CString strCaption)
{
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc), strCaption);
}

void CFOPNewGridShape::Create(CRect& rc, const CArray<FOPGridColData, FOPGridColData>& cols, int nRows,
                              CString strCaption)
{
    m_arCols.Copy(cols);
    m_nRows = nRows;
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc), strCaption);
}

FOPGridCell* CFOPNewGridShape::HitTestGrid(const CPoint& pt, FOPGridViewElements& nElement,
                                           FOPGridViewElements& nSub, int& nRow, int& nCol, int nFlag)
{
    nElement = 0;
    nSub = 0;
    nRow = -1;
    nCol = -1;
    return nullptr;
}

void CFOPNewGridShape::ChangeButtonState(CFOPCanvasCore* pCanvas, FOPGridViewElements nSub, int nRow) {}
