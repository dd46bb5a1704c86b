#pragma once
// The grid and table shapes the model creates over a rectangle. Least
// forms: each keeps its row and column counts and switches; the table
// shapes complete their cells, drawing and records (FOTableKinds_Least.cpp).

#include "framework/CArray.h"
#include "shapes/ports/CFODrawPortsShape.h"

// The grid of cells (42).
class MVX_API CFOGridShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOGridShape)

public:
    CFOGridShape();
    CFOGridShape(const CFOGridShape& source);
    CFODrawShape* Copy() const override { return new CFOGridShape(*this); }
    using CFODrawPortsShape::Create;
    // nRows rows and nCols columns; the widths are not used yet.
    virtual void Create(const CRect& rc, int nRows, int nCols, const CArray<float, float>& arWidths,
                        CString strCaption);
    int GetRowCount() const { return m_nRows; }
    int GetColCount() const { return m_nCols; }
    void ShowGridLine(const BOOL& bShow) { m_bGridLine = bShow; }
    BOOL IsGridLineShow() const { return m_bGridLine; }
    void SetBorderType(const int& nType) { m_nBorderType = nType; }
    int GetBorderType() const { return m_nBorderType; }
    void ShowFixRowHeader(const BOOL& bShow) { m_bFixRow = bShow; }
    BOOL IsFixRowHeaderShow() const { return m_bFixRow; }
    void ShowFixColHeader(const BOOL& bShow) { m_bFixCol = bShow; }
    BOOL IsFixColHeaderShow() const { return m_bFixCol; }
    void SetFixRowColor(const COLORREF& cr) { m_crFixRow = cr; }
    COLORREF GetFixRowColor() const { return m_crFixRow; }
    void SetFixColColor(const COLORREF& cr) { m_crFixCol = cr; }
    COLORREF GetFixColColor() const { return m_crFixCol; }

protected:
    int m_nRows = 0, m_nCols = 0;
    BOOL m_bGridLine = TRUE, m_bFixRow = FALSE, m_bFixCol = FALSE;
    int m_nBorderType = 0;
    COLORREF m_crFixRow = RGB(255, 255, 255), m_crFixCol = RGB(255, 255, 255);
};

// A table of rows and columns (the two newer generations share it here).
class MVX_API CFOPTableShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPTableShape)

public:
    CFOPTableShape();
    CFOPTableShape(const CFOPTableShape& source)
        : CFODrawPortsShape(source), m_nRows(source.m_nRows), m_nCols(source.m_nCols)
    {
    }
    CFODrawShape* Copy() const override { return new CFOPTableShape(*this); }
    using CFODrawPortsShape::Create;
    virtual void Create(CRect& rc, const int& nRows, const int& nCols, CString strCaption);
    int GetRowCount() const { return m_nRows; }
    int GetColCount() const { return m_nCols; }

protected:
    int m_nRows = 0, m_nCols = 0;
};

class MVX_API FOXNewTableShape : public CFOPTableShape
{
    DECLARE_SERIAL(FOXNewTableShape)

public:
    FOXNewTableShape();
    FOXNewTableShape(const FOXNewTableShape& source) : CFOPTableShape(source) {}
    CFODrawShape* Copy() const override { return new FOXNewTableShape(*this); }
};
