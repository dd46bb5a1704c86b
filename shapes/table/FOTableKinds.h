#pragma once
// The grid and table shapes the model creates over a rectangle. Least
// forms: each keeps its row and column counts and switches; the table
// shapes complete their cells, drawing and records (FOTableKinds_Least.cpp).

#include "framework/CArray.h"
#include "framework/CList.h"
#include "framework/CObArray.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/table/FOTableCellFormat.h"

class CFOTableCellTextChangeAction;
class CFOSdrTableCellTextAction;
class CFOPSdrTableGeoAction;
class CFOEditBoxShape;

// One cell of a grid shape: a shape of its own that property changes of
// the grid reach. Least form.
class MVX_API CFOGridCellObject : public CFODrawShape
{
    DECLARE_DYNAMIC(CFOGridCellObject)

public:
    CFOGridCellObject() {}
};

// The grid of cells (42).
class MVX_API CFOGridShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOGridShape)

public:
    CFOGridShape();
    CFOGridShape(const CFOGridShape& source);
    ~CFOGridShape() override;
    CFODrawShape* Copy() const override { return new CFOGridShape(*this); }
    // The cells, row by row; Create makes one per row and column, each over
    // its share of the rectangle.
    virtual int GetCellCount() const { return m_arCells.GetSize(); }
    // Null outside the cells.
    virtual CFOGridCellObject* GetCell(int nIndex) const;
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
    // The label edit box under the logical point, or null (least form in
    // shapes/controls/FORunPress_Least.cpp: the grid has no labels yet).
    virtual CFOEditBoxShape* HitTestLabel(const CPoint& pt);
    // The focus walk of a running form through the cells (least form in
    // FOTableKinds_Focus_Least.cpp: cell by cell): the index of the next
    // cell to focus, below -1 past the last; the walk starts again at -1.
    virtual int GetNextHitIndex();
    virtual void ResetCurrentHitIndex();

protected:
    int m_nHitIndex = -1;
    int m_nRows = 0, m_nCols = 0;
    BOOL m_bGridLine = TRUE, m_bFixRow = FALSE, m_bFixCol = FALSE;
    int m_nBorderType = 0;
    COLORREF m_crFixRow = RGB(255, 255, 255), m_crFixCol = RGB(255, 255, 255);
    // One reference held on each cell.
    CObArray m_arCells;

private:
    void ReleaseCells();
};

// A cell of the older table shape: its caption text and its format. Least
// form beside the format.
class MVX_API CFOPTableCell : public CObject, public FOTableCellFormat
{
    DECLARE_SERIAL(CFOPTableCell)

public:
    CFOPTableCell() : FOTableCellFormat(0) {}
    // The cell's record on the clipboard (least form in
    // FOTableKinds_Clipboard_Least.cpp): its text, rectangle, grid
    // position, edit flag and the main attributes of its format.
    void Serialize(CArchive& ar) override;
    CString GetObjectCaption() const { return m_strObjectCaption; }
    void SetObjectCaption(const CString& strCaption) { m_strObjectCaption = strCaption; }
    // The cell's rectangle in logical units (least form: the one it was
    // given).
    CRect GetCellRect() const;
    void SetCellRect(const CRect& rc);
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(const BOOL& b) { m_bSelected = b; }
    // The cell's editor may not be opened.
    BOOL IsNoEdit() const { return m_bNoEdit; }
    void SetNoEdit(const BOOL& bNoEdit) { m_bNoEdit = bNoEdit; }
    // The cell's grid position (least form: set by the table when it lists
    // its cells; every cell spans one row and one column).
    int FirstRow() const { return m_nFirstRow; }
    int FirstColumn() const { return m_nFirstCol; }
    void SetGridPos(int nRow, int nCol)
    {
        m_nFirstRow = nRow;
        m_nFirstCol = nCol;
    }
    // The rows and columns the cell covers (least form: 1 and 1 unless a
    // merge sets them).
    UINT RowSpan() const { return m_nRowSpan; }
    UINT ColumnSpan() const { return m_nColSpan; }
    void SetGridSpan(UINT nRows, UINT nCols)
    {
        m_nRowSpan = nRows;
        m_nColSpan = nCols;
    }

protected:
    int m_nFirstRow = 0, m_nFirstCol = 0;
    UINT m_nRowSpan = 1, m_nColSpan = 1;
    // The text undo writes back directly.
    friend class CFOTableCellTextChangeAction;
    CString m_strObjectCaption;
    CRect m_rcCell = CRect(0, 0, 0, 0);
    BOOL m_bSelected = FALSE;
    BOOL m_bNoEdit = FALSE;
};

// A cell of the newer table family. Least form beside the format.
class MVX_API CFOPNewTableCell : public CObject, public FOTableCellFormat
{
    DECLARE_SERIAL(CFOPNewTableCell)

public:
    CFOPNewTableCell() : FOTableCellFormat(1) {}
    // As the older cell's, with the diagonal line (least form).
    void Serialize(CArchive& ar) override;
    CString GetObjectCaption() const { return m_strObjectCaption; }
    void SetObjectCaption(const CString& strCaption) { m_strObjectCaption = strCaption; }
    CRect GetCellRect() const;
    void SetCellRect(const CRect& rc);
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(const BOOL& b) { m_bSelected = b; }
    BOOL IsNoEdit() const { return m_bNoEdit; }
    void SetNoEdit(const BOOL& bNoEdit) { m_bNoEdit = bNoEdit; }
    // The diagonal line drawn across the cell.
    BOOL IsSlantLine() const { return m_bSlantLine; }
    void SetSlantLine(const BOOL& b) { m_bSlantLine = b; }

protected:
    BOOL m_bSlantLine = FALSE;
    friend class CFOSdrTableCellTextAction;
    CString m_strObjectCaption;
    CRect m_rcCell = CRect(0, 0, 0, 0);
    BOOL m_bSelected = FALSE;
    BOOL m_bNoEdit = FALSE;
};

// The cell of the newer table's model. Least form.
class MVX_API FOPCell : public CFOPNewTableCell
{
    DECLARE_DYNAMIC(FOPCell)

public:
    FOPCell() {}
    // The cell is covered by a merged neighbour (least form: set by the
    // table's merge once it has one).
    BOOL isMerged() const { return m_bMerged; }
    void setMerged(const BOOL& b) { m_bMerged = b; }

protected:
    BOOL m_bMerged = FALSE;
};

// A list of cells of one of the tables, in table order.
template <class Cell> using FOTablePtrList = CList<Cell*, Cell*>;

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

    // A snapshot of the table's grid for undo. Least form: the row and
    // column counts and a copy of each cell.
    class MVX_API FOPTableKeyData
    {
    public:
        FOPTableKeyData() {}
        virtual ~FOPTableKeyData();
        virtual void Assign(const FOPTableKeyData& source);
        // A new equal snapshot; the caller owns it.
        virtual FOPTableKeyData* Copy() const
        {
            FOPTableKeyData* pCopy = new FOPTableKeyData;
            pCopy->Assign(*this);
            return pCopy;
        }
        int m_nRows = 0, m_nCols = 0;
        // Owned copies, row by row; empty when the table had made none.
        CObArray m_arCells;

    private:
        FOPTableKeyData(const FOPTableKeyData&) = delete;
        FOPTableKeyData& operator=(const FOPTableKeyData&) = delete;
    };
    // A new snapshot of the grid; the caller owns it. Plain members while
    // the newer table derives from this one and has its own of that name.
    FOPTableKeyData* GetTableKeyData();
    // Puts the grid of the snapshot back.
    void SetTableKeyData(const FOPTableKeyData& data);

    // Least members the press on a table uses (FOTableKinds_Least.cpp);
    // the tables complete them. The border of a column or row and the
    // header of one under the point, with its index: none yet.
    virtual BOOL HitTestColumn(const CPoint& pt, int& nIndex);
    virtual BOOL HitTestRow(const CPoint& pt, int& nIndex);
    virtual BOOL HitTestColumnHeader(const CPoint& pt, int& nIndex);
    virtual BOOL HitTestRowHeader(const CPoint& pt, int& nIndex);
    // The cell area inside the headers and the outer border, logical
    // (least form: no headers, the snap rectangle deflated by one unit).
    virtual CRect GetInsideRect();
    // The cell under the point (a CFOPTableCell, or a CFOPNewTableCell of
    // the newer table), or null.
    virtual CObject* HitTestGrid(const CPoint& pt);
    // The size of a column or row; 0 for none.
    virtual double GetColumnSize(int nIndex);
    virtual double GetRowSize(int nIndex);
    // The older table's cell selection: one column, one row, or none.
    virtual void SelectOneColumn(int nIndex);
    virtual void SelectOneRow(int nIndex);
    virtual void ResetAllSelection();
    // A column or row line to a position (logical x or y); least form in
    // FOTableKinds_Lines_Least.cpp: rows and columns keep their even share.
    virtual void ResizeColumn(int nIndex, double dPos);
    virtual void ResizeRow(int nIndex, double dPos);
    // The cell selection becomes the cells the rectangle touches.
    virtual void SelectWithin(const CRect& rc);
    // ---- Cells under the pointer, for the canvas's presses and bands.
    // Least form (FOTableKinds_Press_Least.cpp): rows and columns share
    // the snap rectangle evenly; the first cell is the current one.
    ~CFOPTableShape() override;
    CFOPTableCell* GetCurrentCell();
    // The cell of the row and column becomes the hit cell; the current
    // cell takes the text (least forms in FOTableKinds_Focus_Least.cpp:
    // the first cell is always the current one).
    virtual void ChangeHitCell(int nRow, int nCol);
    virtual void ChangeCellText(const CString& strText);
    // The rectangle grown to the whole cells it touches.
    CRect MaxSelectRect(const CRect& rc);

    // ---- Cell edits of the quick-action and cell commands. Least form
    // (FOTableKinds_Commands_Least.cpp): no merged cells, so the best
    // insertion places are the rows and columns themselves and the edits
    // change the row and column counts.
    // Appends the selected cells, row by row.
    virtual void GetSelectCells(FOTablePtrList<CFOPTableCell>& list);
    // The cell of the smallest (largest) first row or column; the first in
    // list order on ties; null for an empty list.
    CFOPTableCell* GetFirstRowSelectCell(const FOTablePtrList<CFOPTableCell>& list) const;
    CFOPTableCell* GetLastRowSelectCell(const FOTablePtrList<CFOPTableCell>& list) const;
    CFOPTableCell* GetFirstColSelectCell(const FOTablePtrList<CFOPTableCell>& list) const;
    CFOPTableCell* GetLastColSelectCell(const FOTablePtrList<CFOPTableCell>& list) const;
    // The distinct rows (columns) of the cells, in list order.
    void GetTotalSelectRows(const FOTablePtrList<CFOPTableCell>& list, CArray<int, int>& arRows) const;
    void GetTotalSelectColumns(const FOTablePtrList<CFOPTableCell>& list, CArray<int, int>& arCols) const;
    int GetBestRowInsertBefore(int nRow) const;
    int GetBestRowInsertAfter(int nRow) const;
    int GetBestInsertBefore(int nCol) const;
    int GetBestInsertAfter(int nCol) const;
    // nCount rows before nRow (the row count appends).
    virtual void InsertNewRow(int nRow, int nCount, int bLayout);
    // One column before nCol (the column count appends).
    virtual void InsertNewColumn(int nCol, double dWidth);
    virtual void DeleteRow(int nRow, int bUpdate);
    virtual void DeleteColumn(int nCol, int bUpdate);
    virtual void JoinCells(int nFirstCol, int nFirstRow, int nLastCol, int nLastRow);
    // Nothing when either count is 0.
    virtual void SplitCell(int nRows, int nCols, int nCol, int nRow);
    virtual void UpdateControl();
    // A key pressed on the table with a current cell (least form in
    // FOTableKinds_Keys_Least.cpp: nothing moves).
    virtual void OnKeyDownSelect(UINT nChar, CFOPTableCell* pCell);

protected:
    int m_nRows = 0, m_nCols = 0;
    // The cells of the least form, made on first use; owned.
    CObArray m_arTableCells;
    // The even share of cell nIndex (row by row) of rc.
    CRect EvenCellRect(const CRect& rc, int nIndex) const;
    // Cell index under pt, or -1.
    int EvenCellAt(const CPoint& pt) const;
    CRect EvenSnapRect() const;
};

class FOXNewTableShape;

// A cell position of the newer table.
struct FOPCellPos
{
    int mnCol = 0;
    int mnRow = 0;
};

// The content of a newer table shape. Least form: the row and column
// counts and a copy of each cell.
class MVX_API FOXTableModel : public CObject
{
public:
    explicit FOXTableModel(FOXNewTableShape* pShape) : m_pShape(pShape) {}
    virtual ~FOXTableModel();
    // Copies the other model's contents.
    void CreateFrom(const FOXTableModel& source);
    FOXNewTableShape* GetShape() const { return m_pShape; }
    int m_nRows = 0, m_nCols = 0;
    // Owned FOPCell copies, row by row; empty when the table had made none.
    CObArray m_arCells;
    FOXTableModel(const FOXTableModel&) = delete;
    FOXTableModel& operator=(const FOXTableModel&) = delete;

private:
    FOXNewTableShape* m_pShape;
};

class MVX_API FOXNewTableShape : public CFOPTableShape
{
    DECLARE_SERIAL(FOXNewTableShape)

public:
    FOXNewTableShape();
    FOXNewTableShape(const FOXNewTableShape& source) : CFOPTableShape(source) {}
    CFODrawShape* Copy() const override { return new FOXNewTableShape(*this); }

    // A new copy of the table model; the caller owns it.
    FOXTableModel* GetTableKeyData();
    // Rebuilds the table from a copy of the model, which stays the caller's.
    void SetTableKeyData(FOXTableModel* pModel);
    // The cell the in-place text editor edits, or null.
    CFOPNewTableCell* GetEditCell() const { return m_pEditCell; }
    BOOL IsLabelEditing() const { return m_bLabelEditing; }
    // The grid's size and the cell at a row and column, null outside it
    // (least form in FOTableKinds_Paste_Least.cpp).
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nCols; }
    virtual FOPCell* cell(int nRow, int nCol);

    // Least members the press on a table uses (FOTableKinds_Least.cpp):
    // the newer table's selection of a column or row, the selection's
    // position (row, column; -1 for none) and the start of a cell
    // selection at a cell.
    virtual void selectColumn(int nIndex);
    virtual void selectRow(int nIndex);
    virtual void GetSelPos(int& nRow, int& nCol) const;
    virtual void StartSelection(CObject* pCell);
    // A column or row line moved by an offset (least form, as above).
    virtual void DragColEdge(int nIndex, long nOffset);
    virtual void DragRowEdge(int nIndex, long nOffset);
    // The cell under the logical point, or null; the cell becomes the
    // selection.
    virtual CObject* CheckTableHit(const CPoint& pt);
    virtual void setSelectedFOPCells(CObject* pCell);
    // ---- The newer table's own cells (least form, as the older table's).
    ~FOXNewTableShape() override;
    CObject* HitTestGrid(const CPoint& pt) override;
    void ResetAllSelection() override;
    FOPCell* GetCurrentCell();
    CRect MaxSelectRect(const CRect& rc);

    // ---- The newer table's cell edits (least form in
    // FOTableKinds_Commands_Least.cpp, as the older table's).
    using CFOPTableShape::GetSelectCells;
    virtual void GetSelectCells(FOTablePtrList<CFOPNewTableCell>& list);
    // The first and the last marked cell (both (0, 0) when none is
    // marked); least form in FOTableKinds_Clipboard_Least.cpp.
    virtual void getSelectedFOPCells(FOPCellPos& aFirst, FOPCellPos& aLast, int bExtra);
    // nKind 2007 rows, 2008 columns; before (0) or after (1) the marked
    // range; nCount 0 takes the range's size.
    virtual void onInsert(int nKind, int bAfter, int nCount);
    // nKind 2009 rows, 2010 columns of the marked range; nothing when the
    // range covers them all.
    virtual void onDelete(int nKind);
    virtual void MergeMarkedCells();
    // Each marked cell into nCount rows (bHorz) or columns; nothing below
    // 2. The split range becomes the marking.
    virtual void SplitMarkedCells(int bHorz, int nCount);
    virtual void DistributeRows();
    virtual void DistributeColumns();
    virtual void UpdateHardWay();
    // The rectangle of the marked cells; empty when none is marked.
    CRect GetMaxSelectRect();
    // Navigation and editing by action code (1 Home, 2 Ctrl+Page Up, 3 Page
    // Up, 4 Left, 5 Up, 6 Right, 7 Down, 8 End, 9 Ctrl+Page Down, 10 Page
    // Down, 13 Escape, 18 Tab); TRUE when it acted. TRUE from the second
    // when typing or Enter opens the current cell's editor. Least forms in
    // FOTableKinds_Keys_Least.cpp: nothing acts, no editor opens.
    virtual BOOL executeAction(UINT nCode, int bFlag);
    virtual BOOL DoAutoTextEdit();

protected:
    // The marked range (rows and columns); FALSE when nothing is marked.
    BOOL GetMarkedRange(int& nRow1, int& nCol1, int& nRow2, int& nCol2) const;
    // Undo of a table edit ends an in-place edit first.
    friend class CFOPSdrTableGeoAction;
    CFOPNewTableCell* m_pEditCell = nullptr;
    // The cells of the least form, made on first use; owned.
    CObArray m_arNewCells;
};
