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

protected:
    CArray<FOPGridColData, FOPGridColData> m_arCols;
    int m_nRows = 0;
};
