#pragma once
// The grid control shape (205). Least form: a form shape that keeps its
// column records and row count; the control shapes complete it.

#include "framework/CArray.h"
#include "shapes/controls/CFOPEFormBaseShape.h"

// One column of the grid control: its title and width.
struct FOPGridColData
{
    CString strTitle;
    int nWidth = 0;
};

class CFOPCanvasCore;

// What part of the grid control a point falls on: header parts, scroll
// arrows, buttons and cells; the grid control gives the numbers their
// meaning.
typedef int FOPGridViewElements;

// One cell of the grid control. Least form: its row and column.
struct FOPGridCell
{
    int nRow = -1;
    int nCol = -1;
};

class MVX_API CFOPNewGridShape : public CFOPEFormBaseShape
{
    DECLARE_SERIAL(CFOPNewGridShape)

public:
    CFOPNewGridShape();
    CFOPNewGridShape(const CFOPNewGridShape& source);
    CFODrawShape* Copy() const override { return new CFOPNewGridShape(*this); }
    using CFOPEFormBaseShape::Create;
    virtual void Create(CRect& rc, CString strCaption);
    // One column per record, then nRows rows.
    virtual void Create(CRect& rc, const CArray<FOPGridColData, FOPGridColData>& cols, int nRows, CString strCaption);
    int GetColCount() const { return int(m_arCols.GetSize()); }
    int GetRowCount() const { return m_nRows; }
    // The cell under the logical point, or null, with the element and
    // sub-element kinds, row and column filled in. Least body: no element
    // is hit (0, 0, -1, -1).
    virtual FOPGridCell* HitTestGrid(const CPoint& pt, FOPGridViewElements& nElement, FOPGridViewElements& nSub,
                                     int& nRow, int& nCol, int nFlag);
    // Toggles the button of the sub-element in the row. Least body: none.
    virtual void ChangeButtonState(CFOPCanvasCore* pCanvas, FOPGridViewElements nSub, int nRow);
    // The current cell takes the edited text (least form in
    // FOFormControl_Least.cpp: nothing).
    virtual void ChangeCellText(const CString& strText);

protected:
    CArray<FOPGridColData, FOPGridColData> m_arCols;
    int m_nRows = 0;
};
