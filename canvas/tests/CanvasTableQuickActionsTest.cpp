// The table commands of the quick-action items on a selected table, each
// recorded as one undo step, and the right press that keeps or sets a
// table's cell selection.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "framework/CWinApp.h"
#include "model/FOTableActions.h"
#include "shapes/table/FOTableKinds.h"
#include "tests/TestWindowPair.h"

#include <string>
#include <vector>

namespace {

// Records the joins and splits the least grid does not show.
class SpyTable : public CFOPTableShape
{
public:
    std::vector<std::string>* log = nullptr;
    void JoinCells(int c1, int r1, int c2, int r2) override
    {
        log->push_back("join " + std::to_string(c1) + "," + std::to_string(r1) + " " + std::to_string(c2) + "," +
                       std::to_string(r2));
    }
    void SplitCell(int nRows, int nCols, int nCol, int nRow) override
    {
        log->push_back("split " + std::to_string(nRows) + "x" + std::to_string(nCols) + " at " +
                       std::to_string(nCol) + "," + std::to_string(nRow));
    }
};

class SpyNewTable : public FOXNewTableShape
{
public:
    std::vector<std::string>* log = nullptr;
    void MergeMarkedCells() override { log->push_back("merge"); }
    void DistributeRows() override { log->push_back("rows"); }
    void DistributeColumns() override { log->push_back("columns"); }
    void UpdateHardWay() override { log->push_back("hard"); }
    void UpdateControl() override { log->push_back("control"); }
};

class InfoApp : public CWinApp
{
public:
    InfoApp() : CWinApp("TableQuickActions") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

// A 3 by 4 table over (0, 0, 200, 90): cells of 50 by 30.
template <class Table> struct TableFixture
{
    PagedModel model;
    RecordingCanvas c;
    Table* table;
    std::vector<std::string> log;
    TableFixture()
    {
        c.SetCurrentModel(&model);
        table = new Table;
        table->log = &log;
        table->AddRef();
        CRect rc(0, 0, 200, 90);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
    }
    ~TableFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    void Mark(int nRow, int nCol)
    {
        CObject* p = table->HitTestGrid(CPoint(nCol * 50 + 25, nRow * 30 + 15));
        if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p))
            pCell->SetSelected(TRUE);
        else if (CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(p))
            pNew->SetSelected(TRUE);
    }
    void Run(UINT nId)
    {
        c.m_nAddiCmdId = nId;
        c.DoWhenClickAddi();
    }
};

typedef std::vector<std::string> Log;

} // namespace

TEST(CanvasTableQuickActions, PlainTableCommands)
{
    struct Case
    {
        UINT id;
        int nRows, nCols;
        Log log;
        BOOL bRecorded;
    };
    // One marked cell at row 1, column 2.
    const Case cases[] = {
        {31005, 4, 4, {}, TRUE},          {31006, 4, 4, {}, TRUE},
        {31007, 3, 5, {}, TRUE},          {31008, 3, 5, {}, TRUE},
        {31009, 2, 4, {}, TRUE},          {31010, 3, 3, {}, TRUE},
        {31011, 3, 4, {"join 2,1 2,1"}, TRUE}, {31012, 3, 4, {"split 1x2 at 2,1"}, TRUE},
        {31013, 3, 4, {}, FALSE},         {31014, 3, 4, {}, FALSE},
        {31020, 3, 4, {}, FALSE},         {31024, 3, 4, {}, FALSE},
        {31025, 3, 4, {}, FALSE},
    };
    for (const Case& k : cases) {
        TableFixture<SpyTable> f;
        f.c.AddToSelection(f.table);
        f.Mark(1, 2);
        f.Run(k.id);
        EXPECT_EQ(k.nRows, f.table->GetRowCount()) << k.id;
        EXPECT_EQ(k.nCols, f.table->GetColCount()) << k.id;
        EXPECT_EQ(k.log, f.log) << k.id;
        CFOPTableKeyDataAction* pAction = dynamic_cast<CFOPTableKeyDataAction*>(f.model.PeekUndo());
        EXPECT_EQ(k.bRecorded, pAction != nullptr) << k.id;
        if (!pAction)
            continue;
        CRect rcUpdate(f.table->GetBoundRect());
        rcUpdate.bottom += 22;
        EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect()) << k.id;
        EXPECT_EQ(f.table, pAction->GetShape()) << k.id;
        // Undo puts the grid back.
        f.model.Undo();
        EXPECT_EQ(3, f.table->GetRowCount()) << k.id;
        EXPECT_EQ(4, f.table->GetColCount()) << k.id;
    }
}

TEST(CanvasTableQuickActions, PlainTableSelectionsAndLimits)
{
    {
        // The join covers every marked cell; the splits go cell by cell.
        TableFixture<SpyTable> f;
        f.c.AddToSelection(f.table);
        f.Mark(0, 1);
        f.Mark(2, 3);
        f.Run(31011);
        f.Run(31012);
        EXPECT_EQ((Log{"join 1,0 3,2", "split 1x2 at 1,0", "split 1x2 at 3,2"}), f.log);
    }
    {
        // Rows 0 and 2 are deleted, the last first; column 3 after the last.
        TableFixture<SpyTable> f;
        f.c.AddToSelection(f.table);
        f.Mark(0, 3);
        f.Mark(2, 3);
        f.Run(31009);
        EXPECT_EQ(1, f.table->GetRowCount());
        EXPECT_EQ(4, f.table->GetColCount());
    }
    for (UINT id : {31009u, 31010u}) {
        // Deleting every row or column is refused with a note.
        InfoApp app;
        TableFixture<SpyTable> f;
        f.c.AddToSelection(f.table);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                f.Mark(r, col);
        f.Run(id);
        EXPECT_EQ(3, f.table->GetRowCount()) << id;
        EXPECT_EQ(4, f.table->GetColCount()) << id;
        ASSERT_EQ(1u, app.shown.size()) << id;
        EXPECT_STREQ("This is a not normal cell and it cann't be merged or splitted\xA3\xA1", app.shown[0]);
        EXPECT_EQ(nullptr, f.model.PeekUndo()) << id;
    }
    {
        // Without a marked cell the insertions append at the end.
        TableFixture<SpyTable> f;
        f.c.AddToSelection(f.table);
        f.Run(31006);
        f.Run(31008);
        EXPECT_EQ(4, f.table->GetRowCount());
        EXPECT_EQ(5, f.table->GetColCount());
    }
    {
        // A table without cells offers none: nothing happens.
        TableFixture<SpyTable> f;
        CRect rc(0, 0, 200, 90);
        f.table->Create(rc, 0, 0, "t");
        f.c.AddToSelection(f.table);
        f.Run(31005);
        EXPECT_EQ(0, f.table->GetRowCount());
        EXPECT_EQ(nullptr, f.model.PeekUndo());
    }
}

TEST(CanvasTableQuickActions, NewTableCommands)
{
    struct Case
    {
        UINT id;
        int nRows, nCols;
        Log log;
    };
    // Marked cells at rows 1 and 2 of column 0.
    const Case cases[] = {
        {31005, 4, 4, {"hard", "control"}},          {31006, 4, 4, {"hard", "control"}},
        {31007, 3, 5, {"hard", "control"}},          {31008, 3, 5, {"hard", "control"}},
        {31009, 1, 4, {"hard", "control"}},          {31010, 3, 3, {"hard", "control"}},
        {31011, 3, 4, {"merge", "hard", "control"}}, {31024, 3, 4, {"rows", "hard", "control"}},
        {31025, 3, 4, {"columns", "hard", "control"}}, {31012, 3, 4, {}},
        {31013, 3, 4, {}},                           {31014, 3, 4, {}},
        {31020, 3, 4, {}},
    };
    for (const Case& k : cases) {
        TableFixture<SpyNewTable> f;
        f.c.AddToSelection(f.table);
        EXPECT_EQ(nullptr, f.c.GetSelectTableShape());
        EXPECT_EQ(f.table, f.c.GetSelectNewTableShape());
        f.Mark(1, 0);
        f.Mark(2, 0);
        f.Run(k.id);
        EXPECT_EQ(k.nRows, f.table->GetRowCount()) << k.id;
        EXPECT_EQ(k.nCols, f.table->GetColCount()) << k.id;
        EXPECT_EQ(k.log, f.log) << k.id;
        CFOPSdrTableGeoAction* pAction = dynamic_cast<CFOPSdrTableGeoAction*>(f.model.PeekUndo());
        EXPECT_EQ(!k.log.empty(), pAction != nullptr) << k.id;
        if (!pAction)
            continue;
        CRect rcUpdate(f.table->GetBoundRect());
        rcUpdate.bottom += 22;
        EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect()) << k.id;
        f.model.Undo();
        EXPECT_EQ(3, f.table->GetRowCount()) << k.id;
        EXPECT_EQ(4, f.table->GetColCount()) << k.id;
    }
}

TEST(CanvasTableQuickActions, NoTableNoCommand)
{
    // Nothing selected, or two tables: nothing happens.
    TableFixture<SpyTable> f;
    for (UINT id : {31005u, 31009u, 31011u, 31012u}) {
        f.Run(id);
        EXPECT_EQ(3, f.table->GetRowCount()) << id;
    }
    SpyTable* other = new SpyTable;
    other->log = &f.log;
    other->AddRef();
    CRect rc(300, 0, 400, 90);
    other->Create(rc, 2, 2, "o");
    f.model.AddShape(other);
    other->Release();
    f.c.AddToSelection(f.table);
    f.c.AddToSelection(other);
    EXPECT_EQ(nullptr, f.c.GetSelectTableShape());
    f.Mark(0, 0);
    f.Run(31005);
    EXPECT_EQ(3, f.table->GetRowCount());
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(nullptr, f.model.PeekUndo());
}

namespace {

// The right press of a host window's canvas on a table.
template <class Table> struct PressFixture : public TestWindowPair
{
    PressFixture() : TestWindowPair({.nMargin = 20, .bShow = false})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        table = new Table;
        table->AddRef();
        CRect rc(100, 100, 300, 190);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
    }
    ~PressFixture()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
    }
    CPoint Device(CPoint ptLog)
    {
        c.FOLPtoDP(&ptLog, 1);
        return ptLog;
    }
    // The marked cells as row,column.
    std::vector<std::string> Marked()
    {
        std::vector<std::string> v;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) {
                CObject* p = table->HitTestGrid(CPoint(100 + col * 50 + 25, 100 + r * 30 + 15));
                const CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p);
                const CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(p);
                if ((pCell && pCell->IsSelected()) || (pNew && pNew->IsSelected()))
                    v.push_back(std::to_string(r) + "," + std::to_string(col));
            }
        return v;
    }
    PagedModel model;
    PaintCanvas c;
    Table* table;
};

template <class Table> void CheckRightPress()
{
    {
        // A press on a cell selects the table and makes that cell the
        // selection; the selection offers its cells.
        PressFixture<Table> f;
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(230, 145))));
        ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
        EXPECT_EQ(f.table, f.c.GetCurrentSelectShape());
        EXPECT_EQ((std::vector<std::string>{"1,2"}), f.Marked());
        EXPECT_TRUE(f.c.m_listSelectShapes.GetAllCells());
        // A press on another cell moves the selection there.
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(120, 175))));
        EXPECT_EQ((std::vector<std::string>{"2,0"}), f.Marked());
        // A press outside the table drops it.
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(350, 250))));
        EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
    }
    {
        // A press inside a marked block keeps the whole block.
        PressFixture<Table> f;
        f.c.AddToSelection(f.table);
        for (int col = 0; col < 2; ++col) {
            CObject* p = f.table->HitTestGrid(CPoint(100 + col * 50 + 25, 115));
            if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p))
                pCell->SetSelected(TRUE);
            else if (CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(p))
                pNew->SetSelected(TRUE);
        }
        // The current cell (0,0) holds the point.
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(110, 110))));
        EXPECT_EQ((std::vector<std::string>{"0,0", "0,1"}), f.Marked());
        ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    }
}

} // namespace

TEST(CanvasTableQuickActions, RightPressOnPlainTable)
{
    CheckRightPress<CFOPTableShape>();
}

TEST(CanvasTableQuickActions, RightPressOnNewTable)
{
    CheckRightPress<FOXNewTableShape>();
    // The newer table's whole marked block keeps the selection, beyond its
    // current cell.
    PressFixture<FOXNewTableShape> f;
    f.c.AddToSelection(f.table);
    for (int col = 1; col < 3; ++col)
        static_cast<CFOPNewTableCell*>(f.table->HitTestGrid(CPoint(100 + col * 50 + 25, 145)))->SetSelected(TRUE);
    EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(210, 140))));
    EXPECT_EQ((std::vector<std::string>{"1,1", "1,2"}), f.Marked());
}
