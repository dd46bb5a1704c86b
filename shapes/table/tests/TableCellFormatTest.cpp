// Cell borders and frames, the cell formats of both table generations, the
// tables' snapshots of their cells, and the newer table's split of its
// marked cells.
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/table/FOTableKinds.h"

#include <gtest/gtest.h>

TEST(TableCellBorder, StylesAndWidths)
{
    CFOPTableCellBorder border;
    EXPECT_EQ(1, border.width());
    EXPECT_EQ(1, border.GetPenWidth());
    EXPECT_EQ(FOP_BORDER_SOLID, border.GetStyle());
    EXPECT_EQ(0u, border.GetColor());
    // The dashed styles map to the pen styles of the same number; the double
    // line draws solid.
    const struct
    {
        FOPBorderStyle nStyle;
        int nGdi;
    } styles[] = {{FOP_BORDER_SOLID, PS_SOLID},           {FOP_BORDER_DASH, PS_DASH},
                  {FOP_BORDER_DOT, PS_DOT},               {FOP_BORDER_DASHDOT, PS_DASHDOT},
                  {FOP_BORDER_DASHDOTDOT, PS_DASHDOTDOT}, {FOP_BORDER_DOUBLE, PS_SOLID}};
    for (const auto& k : styles) {
        border.SetStyle(k.nStyle);
        EXPECT_EQ(k.nGdi, border.GetGDILineStyle()) << int(k.nStyle);
    }
    // 0 to 4 are taken; the double line and others are not.
    border.SetStyle(FOP_BORDER_DOT);
    for (int n : {5, 7, -1}) {
        border.SetGDILineStyle(n);
        EXPECT_EQ(FOP_BORDER_DOT, border.GetStyle()) << n;
    }
    border.SetGDILineStyle(4);
    EXPECT_EQ(FOP_BORDER_DASHDOTDOT, border.GetStyle());
    border.SetPenWidth(3);
    EXPECT_EQ(3, border.width());
    EXPECT_EQ(3, border.GetPenWidth());

    const CFOPTableCellBorder a(RGB(1, 2, 3), FOP_BORDER_DASH, 2);
    CFOPTableCellBorder b(RGB(1, 2, 3), FOP_BORDER_DASH, 2);
    EXPECT_TRUE(a == b);
    b.SetColor(RGB(1, 2, 4));
    EXPECT_TRUE(a != b);
}

TEST(TableCellFrame, ConstructionAndCopies)
{
    const CFOPCellRect frame(1.9, 2.5, 10.2, 3.9);
    EXPECT_EQ(CRect(1, 2, 12, 6), frame.m_rcFrame);
    CFOPCellRect source;
    source.m_rcFrame = CRect(5, 6, 7, 8);
    source.SetPaddingLeft(1.5);
    source.SetMinimumFrameHeight(20);
    source.SetTopBorder(CFOPTableCellBorder(RGB(9, 9, 9), FOP_BORDER_DOT, 4));
    const CFOPCellRect copy(source);
    EXPECT_EQ(CRect(5, 6, 7, 8), copy.m_rcFrame);
    EXPECT_EQ(1.5, copy.GetPaddingLeft());
    EXPECT_EQ(20, copy.GetMinimumFrameHeight());
    EXPECT_EQ(4, copy.GetTopBorder().GetPenWidth());
    // A copy by pointer starts without a minimum height.
    CFOPCellRect* pCopy = source.GetCopy();
    EXPECT_EQ(0, pCopy->GetMinimumFrameHeight());
    EXPECT_TRUE(pCopy->GetTopBorder() == source.GetTopBorder());
    delete pCopy;
    source.SetLineColor(RGB(200, 0, 0));
    EXPECT_EQ(RGB(200, 0, 0), source.GetLeftBorder().GetColor());
    EXPECT_EQ(RGB(200, 0, 0), source.GetBottomBorder().GetColor());
    EXPECT_FALSE(source.FrameAtPos(CPoint(6, 7), 2));
}

TEST(TableCellFormat, DefaultsOfBothGenerations)
{
    const CFOPTableCell older;
    const CFOPNewTableCell newer;
    for (const FOTableCellFormat* p : {static_cast<const FOTableCellFormat*>(&older),
                                       static_cast<const FOTableCellFormat*>(&newer)}) {
        EXPECT_EQ(0xFFFFFFu, p->GetBkColor());
        EXPECT_EQ(0u, p->GetPatternColor());
        EXPECT_EQ(1, p->GetBrushType());
        EXPECT_EQ(3, p->GetBrushHatch());
        EXPECT_EQ(500, p->GetWeight());
        EXPECT_EQ(1u, p->GetTextVertAlignment());
        EXPECT_TRUE(p->IsMultiLine());
        EXPECT_TRUE(p->GetWithLabelEditing());
        EXPECT_EQ(gfxData.m_strDefaultFontFaceName, p->GetFaceName());
        EXPECT_EQ(gfxData.m_nDefaultFontSize, p->GetHeight());
        EXPECT_EQ(CFODrawHelper::GetPointFromLog(gfxData.m_nDefaultFontSize, nullptr, TRUE), p->GetPointSize());
        EXPECT_EQ(1, p->GetFrame(0)->GetLeftBorder().GetPenWidth());
    }
    // The older cell aligns left, the newer one centres.
    EXPECT_EQ(0u, older.GetTextHorzAlignment());
    EXPECT_EQ(1u, newer.GetTextHorzAlignment());
    EXPECT_FALSE(newer.IsSlantLine());
}

TEST(TableCellFormat, SettersKeepTheirRanges)
{
    CFOPNewTableCell cell;
    cell.SetBrushHatch(6);
    EXPECT_EQ(3, cell.GetBrushHatch());
    cell.SetBrushHatch(5);
    EXPECT_EQ(5, cell.GetBrushHatch());
    cell.SetWeight(1001);
    EXPECT_EQ(500, cell.GetWeight());
    cell.SetWeight(1000);
    EXPECT_EQ(1000, cell.GetWeight());
    const int nHeight = cell.GetHeight();
    cell.SetPointSize(1);
    EXPECT_EQ(nHeight, cell.GetHeight());
    cell.SetPointSize(12);
    EXPECT_EQ(12, cell.GetPointSize());
    EXPECT_EQ(CFODrawHelper::GetLogPoint(12, nullptr, TRUE), cell.GetHeight());
    cell.SetHeight(32);
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(32, nullptr, TRUE), cell.GetPointSize());
    cell.SetFaceName("Courier New");
    cell.SetFaceName(nullptr);
    EXPECT_EQ(CString("Courier New"), cell.GetFaceName());
    // Every frame index answers with the one frame.
    EXPECT_EQ(cell.GetFrame(0), cell.GetFrame(3));
}

namespace {

template <class Table> CObject* CellAt(Table& table, int nRow, int nCol)
{
    return table.HitTestGrid(CPoint(nCol * 50 + 25, nRow * 30 + 15));
}

} // namespace

TEST(TableKeyData, SnapshotsCarryTheCells)
{
    CFOPTableShape table;
    CRect rc(0, 0, 200, 60);
    table.Create(rc, 2, 4, "t");
    CFOPTableCell* pCell = static_cast<CFOPTableCell*>(CellAt(table, 1, 2));
    pCell->SetBkColor(RGB(1, 1, 1));
    pCell->SetObjectCaption("x");
    CFOPTableShape::FOPTableKeyData* pBefore = table.GetTableKeyData();
    EXPECT_EQ(8, pBefore->m_arCells.GetSize());
    pCell->SetBkColor(RGB(2, 2, 2));
    pCell->SetObjectCaption("y");
    // The same grid: the cells take the values back in place.
    table.SetTableKeyData(*pBefore);
    EXPECT_EQ(pCell, CellAt(table, 1, 2));
    EXPECT_EQ(RGB(1, 1, 1), pCell->GetBkColor());
    EXPECT_EQ(CString("x"), pCell->GetObjectCaption());
    // A copy of a snapshot owns its own cells.
    CFOPTableShape::FOPTableKeyData* pCopy = pBefore->Copy();
    delete pBefore;
    EXPECT_EQ(RGB(1, 1, 1), static_cast<CFOPTableCell*>(pCopy->m_arCells[6])->GetBkColor());
    delete pCopy;

    FOXNewTableShape newer;
    newer.Create(rc, 2, 4, "n");
    static_cast<CFOPNewTableCell*>(CellAt(newer, 0, 1))->SetSlantLine(TRUE);
    FOXTableModel* pModel = newer.GetTableKeyData();
    newer.onInsert(2007, 1, 1);
    EXPECT_EQ(3, newer.GetRowCount());
    // Another grid: the cells are made again from the snapshot.
    newer.SetTableKeyData(pModel);
    EXPECT_EQ(2, newer.GetRowCount());
    EXPECT_TRUE(static_cast<CFOPNewTableCell*>(CellAt(newer, 0, 1))->IsSlantLine());
    delete pModel;
}

TEST(NewTableSplit, MarkedCellsSplitIntoRowsOrColumns)
{
    struct Case
    {
        int bHorz, nCount;
        int nRows, nCols, nMarked;
    };
    // One marked cell (0, 1) of a 2 by 2 table.
    const Case cases[] = {
        {TRUE, 1, 2, 2, 1},  // one part: nothing
        {TRUE, 3, 4, 2, 3},  // two rows added, the three parts marked
        {FALSE, 2, 2, 3, 2}, // one column added
    };
    for (const Case& k : cases) {
        FOXNewTableShape table;
        CRect rc(0, 0, 100, 60);
        table.Create(rc, 2, 2, "t");
        CFOPNewTableCell* pCell = static_cast<CFOPNewTableCell*>(CellAt(table, 0, 1));
        pCell->SetSelected(TRUE);
        pCell->SetObjectCaption("a");
        pCell->SetBkColor(RGB(5, 5, 5));
        table.SplitMarkedCells(k.bHorz, k.nCount);
        EXPECT_EQ(k.nRows, table.GetRowCount()) << k.bHorz << k.nCount;
        EXPECT_EQ(k.nCols, table.GetColCount()) << k.bHorz << k.nCount;
        FOTablePtrList<CFOPNewTableCell> marked;
        table.GetSelectCells(marked);
        EXPECT_EQ(k.nMarked, int(marked.GetCount())) << k.bHorz << k.nCount;
        // The cell itself comes first; its parts keep the fill and start
        // empty.
        EXPECT_EQ(pCell, marked.GetHead());
        EXPECT_EQ(CString("a"), pCell->GetObjectCaption());
        for (POSITION pos = marked.GetHeadPosition(); pos;) {
            CFOPNewTableCell* p = marked.GetNext(pos);
            EXPECT_EQ(RGB(5, 5, 5), p->GetBkColor());
            if (p != pCell) {
                EXPECT_TRUE(p->GetObjectCaption().IsEmpty());
            }
        }
    }
}
