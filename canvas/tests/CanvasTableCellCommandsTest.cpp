// The table cell commands of the canvas on either table kind: the edit each
// asks of the table, the one undo step it records (reset of the cell
// selection or not), the merge refusal, and the two update rules.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "model/FOTableActions.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOPTableSplitDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

std::string Call(const char* name, int a, int b, int c = -1, int d = -1)
{
    char buf[96];
    if (d >= 0)
        std::snprintf(buf, sizeof buf, "%s %d %d %d %d", name, a, b, c, d);
    else if (c >= 0)
        std::snprintf(buf, sizeof buf, "%s %d %d %d", name, a, b, c);
    else
        std::snprintf(buf, sizeof buf, "%s %d %d", name, a, b);
    return buf;
}

// The older table, logging the edits it is asked for.
class SpyTable : public CFOPTableShape
{
public:
    Log* log = nullptr;
    // Put before the marked cells (null entries included).
    std::vector<CFOPTableCell*> lead;
    void GetSelectCells(FOTablePtrList<CFOPTableCell>& list) override
    {
        for (CFOPTableCell* p : lead)
            list.AddTail(p);
        CFOPTableShape::GetSelectCells(list);
    }
    void InsertNewRow(int nRow, int nCount, int bLayout) override
    {
        log->push_back(Call("row", nRow, nCount, bLayout));
        CFOPTableShape::InsertNewRow(nRow, nCount, bLayout);
    }
    void InsertNewColumn(int nCol, double dWidth) override
    {
        log->push_back(Call("column", nCol, int(dWidth)));
        CFOPTableShape::InsertNewColumn(nCol, dWidth);
    }
    void DeleteRow(int nRow, int bUpdate) override
    {
        log->push_back(Call("delete", nRow, bUpdate));
        CFOPTableShape::DeleteRow(nRow, bUpdate);
    }
    void JoinCells(int nFirstCol, int nFirstRow, int nLastCol, int nLastRow) override
    {
        log->push_back(Call("join", nFirstCol, nFirstRow, nLastCol, nLastRow));
    }
    void SplitCell(int nRows, int nCols, int nCol, int nRow) override
    {
        log->push_back(Call("split", nRows, nCols, nCol, nRow));
    }
    void UpdateControl() override { log->push_back("control"); }
};

// A cell whose point size may be any value.
class SizedCell : public CFOPTableCell
{
public:
    void ForcePointSize(int n) { m_nPointSize = n; }
};

class SpyNewTable : public FOXNewTableShape
{
public:
    Log* log = nullptr;
    void onInsert(int nKind, int bAfter, int nCount) override
    {
        log->push_back(Call("insert", nKind, bAfter, nCount));
        FOXNewTableShape::onInsert(nKind, bAfter, nCount);
    }
    void onDelete(int nKind) override
    {
        log->push_back(Call("delete", nKind, 0));
        FOXNewTableShape::onDelete(nKind);
    }
    void MergeMarkedCells() override { log->push_back("merge"); }
    void SplitMarkedCells(int bHorz, int nCount) override { log->push_back(Call("split", bHorz, nCount)); }
    void UpdateHardWay() override { log->push_back("hard"); }
    void UpdateControl() override { log->push_back("control"); }
};

class InfoApp : public CWinApp
{
public:
    InfoApp() : CWinApp("TableCellCommands") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

// A 4 by 5 table over (0, 0, 250, 120): cells of 50 by 30, selected.
template <class Table> struct CellFixture
{
    PagedModel model;
    RecordingCanvas c;
    Table* table;
    Log log;
    int nAsked = 0;
    CellFixture()
    {
        c.SetCurrentModel(&model);
        table = new Table;
        table->log = &log;
        table->AddRef();
        CRect rc(0, 0, 250, 120);
        table->Create(rc, 4, 5, "t");
        model.AddShape(table);
        table->Release();
        c.AddToSelection(table);
    }
    ~CellFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    CObject* At(int nRow, int nCol) { return table->HitTestGrid(CPoint(nCol * 50 + 25, nRow * 30 + 15)); }
    void Mark(int nRow, int nCol)
    {
        CObject* p = At(nRow, nCol);
        if (CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(p))
            pNew->SetSelected(TRUE);
        else if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p))
            pCell->SetSelected(TRUE);
    }
    template <class Action> Action* Recorded() { return dynamic_cast<Action*>(model.PeekUndo()); }
};

typedef void (CFOPCanvasCore::*Command)();

struct OldCase
{
    const char* name;
    Command cmd;
    std::vector<std::pair<int, int>> marked;
    Log log;
    BOOL bReset;
};

TEST(CanvasTableCellCommands, OlderTableEdits)
{
    const OldCase cases[] = {
        // Three cells split in table order, each into one row of two columns.
        {"split", &CFOPCanvasCore::OnFOPFoTableCellSplit, {{3, 0}, {1, 4}, {1, 2}},
         {"split 1 2 2 1", "split 1 2 4 1", "split 1 2 0 3"}, FALSE},
        {"split nothing marked", &CFOPCanvasCore::OnFOPFoTableCellSplit, {}, {}, FALSE},
        {"merge", &CFOPCanvasCore::OnFOPFoTableCellMerge, {{2, 1}, {3, 4}}, {"join 1 2 4 3"}, FALSE},
        {"merge nothing marked", &CFOPCanvasCore::OnFOPFoTableCellMerge, {}, {}, FALSE},
        // The bottom row first, so that the others keep their index.
        {"delete rows", &CFOPCanvasCore::OnFOPFoTableCellDelRow, {{2, 0}, {0, 3}, {2, 4}},
         {"delete 2 1", "delete 0 1"}, TRUE},
        {"delete every row", &CFOPCanvasCore::OnFOPFoTableCellDelRow, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, TRUE},
        {"row above", &CFOPCanvasCore::OnFOPFoTableCellAddrowBefore, {{2, 1}, {1, 3}}, {"row 1 1 0"}, TRUE},
        {"row above, none marked", &CFOPCanvasCore::OnFOPFoTableCellAddrowBefore, {}, {"row 4 1 0"}, TRUE},
        {"row below", &CFOPCanvasCore::OnFOPFoTableCellAddrowAfter, {{1, 3}, {2, 1}}, {"row 3 1 0"}, TRUE},
        {"row below the last", &CFOPCanvasCore::OnFOPFoTableCellAddrowAfter, {{3, 0}}, {"row 4 1 0"}, TRUE},
        {"row below, none marked", &CFOPCanvasCore::OnFOPFoTableCellAddrowAfter, {}, {"row 4 1 0"}, TRUE},
        {"column left", &CFOPCanvasCore::OnFOPFoTableCellAddcolBefore, {{1, 3}, {2, 2}}, {"column 2 60"}, TRUE},
        {"column left of the first", &CFOPCanvasCore::OnFOPFoTableCellAddcolBefore, {{0, 0}}, {"column 0 60"},
         TRUE},
        {"column left, none marked", &CFOPCanvasCore::OnFOPFoTableCellAddcolBefore, {}, {"column 5 60"}, TRUE},
    };
    for (const OldCase& k : cases) {
        CellFixture<SpyTable> f;
        // Null entries of the list are skipped.
        f.table->lead = {nullptr};
        for (const auto& rc : k.marked)
            f.Mark(rc.first, rc.second);
        (f.c.*k.cmd)();
        EXPECT_EQ(k.log, f.log) << k.name;
        // Every command records one step, an empty edit included.
        CFOPTableKeyDataAction* pAction = f.template Recorded<CFOPTableKeyDataAction>();
        ASSERT_NE(nullptr, pAction) << k.name;
        EXPECT_EQ(k.bReset, pAction->GetResetSelectState()) << k.name;
        CRect rcUpdate(f.table->GetBoundRect());
        rcUpdate.bottom += 22;
        EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect()) << k.name;
    }
}

TEST(CanvasTableCellCommands, OlderTableRowEditsUndo)
{
    CellFixture<SpyTable> f;
    f.Mark(1, 1);
    f.c.OnFOPFoTableCellAddrowBefore();
    EXPECT_EQ(5, f.table->GetRowCount());
    f.model.Undo();
    EXPECT_EQ(4, f.table->GetRowCount());
    f.model.Redo();
    EXPECT_EQ(5, f.table->GetRowCount());
}

TEST(CanvasTableCellCommands, MergeCoversTheSpans)
{
    {
        // (0, 1) covers two rows and three columns: up to row 1, column 3.
        CellFixture<SpyTable> f;
        static_cast<CFOPTableCell*>(f.At(0, 1))->SetGridSpan(2, 3);
        f.Mark(0, 1);
        f.Mark(1, 0);
        f.c.OnFOPFoTableCellMerge();
        EXPECT_EQ(Log{"join 0 0 3 1"}, f.log);
    }
    {
        // A span beyond 1000 columns is refused with a note.
        InfoApp app;
        CellFixture<SpyTable> f;
        static_cast<CFOPTableCell*>(f.At(2, 2))->SetGridSpan(1, 1001);
        f.Mark(1, 1);
        f.Mark(2, 2);
        f.c.OnFOPFoTableCellMerge();
        EXPECT_TRUE(f.log.empty());
        ASSERT_EQ(1u, app.shown.size());
        EXPECT_EQ(CString("System cann't merge these table cells."), app.shown[0]);
        EXPECT_EQ(nullptr, f.model.PeekUndo());
    }
}

struct NewCase
{
    const char* name;
    Command cmd;
    Log log;
};

TEST(CanvasTableCellCommands, NewerTableEdits)
{
    const NewCase cases[] = {
        {"row above", &CFOPCanvasCore::OnFOPFoTableCellAddrowBefore, {"insert 2007 0 1", "hard", "control"}},
        {"row below", &CFOPCanvasCore::OnFOPFoTableCellAddrowAfter, {"insert 2007 1 1", "hard", "control"}},
        {"column left", &CFOPCanvasCore::OnFOPFoTableCellAddcolBefore, {"insert 2008 0 1", "hard", "control"}},
        {"delete rows", &CFOPCanvasCore::OnFOPFoTableCellDelRow, {"delete 2009 0", "hard", "control"}},
        {"merge", &CFOPCanvasCore::OnFOPFoTableCellMerge, {"merge", "hard", "control"}},
    };
    for (const NewCase& k : cases) {
        CellFixture<SpyNewTable> f;
        EXPECT_EQ(nullptr, f.c.GetSelectTableShape());
        f.Mark(1, 1);
        (f.c.*k.cmd)();
        EXPECT_EQ(k.log, f.log) << k.name;
        CFOPSdrTableGeoAction* pAction = f.template Recorded<CFOPSdrTableGeoAction>();
        ASSERT_NE(nullptr, pAction) << k.name;
        EXPECT_TRUE(pAction->GetResetSelectState()) << k.name;
    }
    {
        // Every row marked: the newer table keeps its rows.
        CellFixture<SpyNewTable> f;
        for (int r = 0; r < 4; ++r)
            f.Mark(r, 0);
        f.c.OnFOPFoTableCellDelRow();
        EXPECT_EQ(4, f.table->GetRows());
    }
}

TEST(CanvasTableCellCommands, NewerTableSplitAsksFirst)
{
    struct Case
    {
        int nNumber, nDirection;
        INT_PTR nResult;
        Log log;
    };
    const Case cases[] = {
        {3, 0, IDOK, {"split 1 3", "hard", "control"}}, // "Horizontal"
        {4, 1, IDOK, {"split 0 4", "hard", "control"}}, // "vertical"
        {1, 0, IDOK, {}},                               // one part is no split
        {3, 0, IDCANCEL, {}},
    };
    for (const Case& k : cases) {
        CellFixture<SpyNewTable> f;
        f.Mark(1, 1);
        f.c.answerTableDialog = [&](CDialog* p) {
            ++f.nAsked;
            CFOPTableSplitDlg* pDlg = dynamic_cast<CFOPTableSplitDlg*>(p);
            if (!pDlg)
                return INT_PTR(IDCANCEL);
            pDlg->m_nSplitNumber = k.nNumber;
            pDlg->m_nDirection = k.nDirection;
            return k.nResult;
        };
        f.c.OnFOPFoTableCellSplit();
        EXPECT_EQ(1, f.nAsked) << k.nNumber;
        EXPECT_EQ(k.log, f.log) << k.nNumber;
        CFOPSdrTableGeoAction* pAction = f.template Recorded<CFOPSdrTableGeoAction>();
        EXPECT_EQ(!k.log.empty(), pAction != nullptr) << k.nNumber;
        if (pAction) {
            EXPECT_TRUE(pAction->GetResetSelectState());
        }
    }
}

TEST(CanvasTableCellCommands, TextDialogShowsTheSizeWithinBounds)
{
    struct Case
    {
        int nOwn, nShown;
    };
    for (const Case& k : {Case{-12, 12}, Case{300, 200}, Case{18, 18}}) {
        CellFixture<SpyTable> f;
        // The reference is the first cell that is not null.
        SizedCell ref;
        ref.ForcePointSize(k.nOwn);
        f.table->lead = {nullptr, &ref};
        f.Mark(1, 1);
        int nShown = 0;
        f.c.answerTableDialog = [&](CDialog* p) {
            CFOPropTextDlg* pDlg = dynamic_cast<CFOPropTextDlg*>(p);
            nShown = pDlg ? pDlg->m_nPointSize : -1;
            // Only the name: nothing of the cell changes.
            if (pDlg) {
                pDlg->m_strName = "renamed";
                pDlg->m_nModified = 1;
            }
            return INT_PTR(IDOK);
        };
        f.c.OnFOPFoTableCellText();
        EXPECT_EQ(k.nShown, nShown) << k.nOwn;
        EXPECT_EQ(k.nOwn, ref.GetPointSize()) << k.nOwn;
        EXPECT_EQ(CString(), ref.GetObjectCaption()) << k.nOwn;
        EXPECT_EQ(CString(), static_cast<CFOPTableCell*>(f.At(1, 1))->GetObjectCaption()) << k.nOwn;
        EXPECT_NE(nullptr, f.model.PeekUndo()) << k.nOwn;
        // The fill and text commands leave the layout alone.
        EXPECT_TRUE(f.log.empty()) << k.nOwn;
    }
}

TEST(CanvasTableCellCommands, NothingWithoutOneTable)
{
    const Command commands[] = {
        &CFOPCanvasCore::OnFOPFoTableCellText,        &CFOPCanvasCore::OnFOPFoTableCellFill,
        &CFOPCanvasCore::OnFOPFoTableCellLinedlg,     &CFOPCanvasCore::OnFOPFoTableCellAddrowBefore,
        &CFOPCanvasCore::OnFOPFoTableCellAddrowAfter, &CFOPCanvasCore::OnFOPFoTableCellAddcolBefore,
        &CFOPCanvasCore::OnFOPFoTableCellDelRow,      &CFOPCanvasCore::OnFOPFoTableCellMerge,
        &CFOPCanvasCore::OnFOPFoTableCellSplit,
    };
    for (int nCase = 0; nCase < 3; ++nCase) {
        for (Command cmd : commands) {
            CellFixture<SpyTable> f;
            f.Mark(1, 1);
            if (nCase == 0) {
                // A table and a rectangle.
                f.c.AddToSelection(AddCanvasRect(f.model, 300, 0, 340, 40));
            } else if (nCase == 1) {
                // A rectangle alone.
                f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
                f.c.AddToSelection(AddCanvasRect(f.model, 300, 0, 340, 40));
            } else {
                // The table, but the dialog commands find no marked cell.
                f.table->ResetAllSelection();
                if (cmd != &CFOPCanvasCore::OnFOPFoTableCellText && cmd != &CFOPCanvasCore::OnFOPFoTableCellFill &&
                    cmd != &CFOPCanvasCore::OnFOPFoTableCellLinedlg)
                    continue;
            }
            f.c.answerTableDialog = [&](CDialog*) {
                ++f.nAsked;
                return INT_PTR(IDCANCEL);
            };
            (f.c.*cmd)();
            EXPECT_EQ(0, f.nAsked) << nCase;
            EXPECT_TRUE(f.log.empty()) << nCase;
            EXPECT_EQ(nullptr, f.model.PeekUndo()) << nCase;
        }
    }
}

// A history that refuses every action.
class RefusingModel : public PagedModel
{
public:
    int Do(CFOBaseAction* pAction, int nFlag) override { return FALSE; }
};

TEST(CanvasTableCellCommands, ARefusedStepKeepsTheEdit)
{
    RefusingModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    SpyTable* pTable = new SpyTable;
    Log log;
    pTable->log = &log;
    pTable->AddRef();
    CRect rc(0, 0, 250, 120);
    pTable->Create(rc, 4, 5, "t");
    model.AddShape(pTable);
    pTable->Release();
    c.AddToSelection(pTable);
    c.OnFOPFoTableCellAddrowBefore();
    EXPECT_EQ(Log{"row 4 1 0"}, log);
    EXPECT_EQ(5, pTable->GetRowCount());
    EXPECT_EQ(nullptr, model.PeekUndo());
    c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
}

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

TEST(CanvasTableCellCommands, UpdateRules)
{
    struct Case
    {
        const char* name;
        BOOL bDesign;
        int nSelect; // 0 nothing, 1 the table, 2 a rectangle
        BOOL bMark;
        int nText, nInsert;
    };
    const Case cases[] = {
        {"table with a marked cell", TRUE, 1, TRUE, 1, 1},
        {"table without cells marked", TRUE, 1, FALSE, 1, 1}, // its current cell counts
        {"rectangle", TRUE, 2, FALSE, 0, 1},
        {"nothing", TRUE, 0, FALSE, 0, 0},
        {"run mode", FALSE, 1, TRUE, 0, 0},
    };
    for (const Case& k : cases) {
        CellFixture<SpyTable> f;
        f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        f.model.GetDefaultProperty()->SetDesignMode(k.bDesign);
        if (k.nSelect == 1)
            f.c.AddToSelection(f.table);
        else if (k.nSelect == 2)
            f.c.AddToSelection(AddCanvasRect(f.model, 300, 0, 340, 40));
        if (k.bMark)
            f.Mark(1, 1);
        StateCmdUI text, insert;
        f.c.OnUpdateFoTableCellText(&text);
        f.c.OnUpdateFoTableCellAddrowBefore(&insert);
        EXPECT_EQ(k.nText, text.nEnabled) << k.name;
        EXPECT_EQ(k.nInsert, insert.nEnabled) << k.name;
    }
}

} // namespace
