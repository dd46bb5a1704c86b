// Column and row line drags and cell-range selection on both table shapes:
// the press arms the state through the canvas's handler, the moves and the
// release run the family's steps; what the tables are asked to do, the
// undo step, and the selected cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "model/CFOFormProperties.h"
#include "shapes/table/FOTableKinds.h"
#include "tests/TestWindowPair.h"

namespace {

// The tables with a column line at x = 100 and a row line at y = 100 (of a
// 3 x 3 grid over (0, 0) - (300, 300)) that record the line moves asked.
template <class Base> class LineTable : public Base
{
public:
    std::vector<std::string> calls;
    BOOL HitTestColumn(const CPoint& pt, int& nIndex) override
    {
        if (pt.x < 98 || pt.x > 102 || pt.y < 0 || pt.y > 300)
            return FALSE;
        nIndex = 0;
        return TRUE;
    }
    BOOL HitTestRow(const CPoint& pt, int& nIndex) override
    {
        if (pt.y < 98 || pt.y > 102 || pt.x < 0 || pt.x > 300)
            return FALSE;
        nIndex = 0;
        return TRUE;
    }
    double GetColumnSize(int) override { return 100.0; }
    double GetRowSize(int) override { return 100.0; }
    void ResizeColumn(int n, double d) override { calls.push_back("col " + std::to_string(n) + " to " + std::to_string(int(d))); }
    void ResizeRow(int n, double d) override { calls.push_back("row " + std::to_string(n) + " to " + std::to_string(int(d))); }
};

class OldTable : public LineTable<CFOPTableShape>
{
};

class NewTable : public LineTable<FOXNewTableShape>
{
public:
    void DragColEdge(int n, long d) override { calls.push_back("col " + std::to_string(n) + " by " + std::to_string(d)); }
    void DragRowEdge(int n, long d) override { calls.push_back("row " + std::to_string(n) + " by " + std::to_string(d)); }
};

class TableCanvas : public PaintCanvas
{
public:
    std::vector<UINT> cursors;
    int nArrow = 0;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
};

struct TableHost : public TestWindowPair
{
    PagedModel model;
    TableCanvas c;

    TableHost() : TestWindowPair({.cx = 500, .cy = 400})
    {
        model.SetPrintPage(4000, 4000);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(500, 400);
        c.SetLogOrigin(0, 0);
        c.SnapToShapePoints = FALSE;
    }
    ~TableHost()
    {
        c.DoFinishAction();
        c.SetCanvasWnd(nullptr);
    }
    TableHost(const TableHost&) = delete;
    TableHost& operator=(const TableHost&) = delete;

    template <class T> T* AddTable()
    {
        T* p = new T;
        p->AddRef();
        CRect rc(0, 0, 300, 300);
        p->Create(rc, 3, 3, CString("t"));
        model.AddShape(p);
        p->Release();
        return p;
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    CPoint Log(CPoint p)
    {
        c.FODPtoLP(&p, 1);
        return p;
    }
    void Press(CPoint lp, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(lp)); }
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp);
        c.MoveAutoScroll = FALSE;
        c.MoveStepTableLines(nFlags, dp, Log(dp));
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp);
        c.UpStepTableLines(nFlags, dp, Log(dp));
    }
};

template <class T> int SelectedCells(T* p);
template <> int SelectedCells(OldTable* p)
{
    FOTablePtrList<CFOPTableCell> list;
    p->GetSelectCells(list);
    return int(list.GetCount());
}
template <> int SelectedCells(NewTable* p)
{
    FOTablePtrList<CFOPNewTableCell> list;
    p->GetSelectCells(list);
    return int(list.GetCount());
}

template <class T> void CheckLineDrags(const char* pszMove)
{
    struct Case
    {
        const char* name;
        CPoint press, to;
        int nArmed;
        std::string call;
    };
    const BOOL bNew = std::string(pszMove) == "by";
    const Case cases[] = {
        {"column", {100, 150}, {140, 160}, 147, bNew ? "col 0 by 40" : "col 0 to 140"},
        {"row", {150, 101}, {170, 131}, 149, bNew ? "row 0 by 30" : "row 0 to 131"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TableHost h;
        T* t = h.AddTable<T>();
        h.Press(k.press);
        ASSERT_EQ(k.nArmed, h.c.ActionState);
        EXPECT_EQ(t, h.c.EditSpotShape);
        h.Move(k.press);
        EXPECT_EQ(k.nArmed, h.c.ActionState) << "the press point itself starts nothing";
        h.Move(k.press + CPoint(5, 5));
        ASSERT_EQ(k.nArmed + 1, h.c.ActionState);
        EXPECT_NE(h.c.cursors.end(), std::find(h.c.cursors.begin(), h.c.cursors.end(), 29000u));
        EXPECT_TRUE(h.c.MoveAutoScroll);
        h.Move(k.to);
        h.Up(k.to);
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(std::vector<std::string>({k.call}), t->calls);
        EXPECT_TRUE(h.model.CanUndo()) << "one table action";
        h.model.Undo();
        EXPECT_FALSE(h.model.CanUndo());
        EXPECT_GE(h.c.nArrow, 1);
    }
}

template <class T> void CheckCellRanges()
{
    struct Case
    {
        const char* name;
        CPoint to;
        UINT nFlags;
        int nCells;
    };
    const Case cases[] = {
        {"two by two", {180, 180}, 0, 4},
        {"one row", {250, 60}, 0, 3},
        // Shift squares the range from the press.
        {"squared", {250, 180}, MK_SHIFT, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TableHost h;
        T* t = h.AddTable<T>();
        h.Press(CPoint(50, 50));
        ASSERT_EQ(151, h.c.ActionState);
        EXPECT_EQ(1, SelectedCells(t)) << "the pressed cell";
        h.Move(CPoint(120, 120), k.nFlags);
        EXPECT_EQ(152, h.c.ActionState);
        EXPECT_TRUE(h.c.MoveAutoScroll);
        h.Move(k.to, k.nFlags);
        h.Up(k.to, k.nFlags);
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(k.nCells, SelectedCells(t));
        EXPECT_EQ(1, h.c.m_listSelectShapes.GetCount());
        EXPECT_FALSE(h.model.CanUndo()) << "a cell selection is no edit";
    }
}

} // namespace

TEST(CanvasTableLines, OlderTableLinesMoveToTheMouse)
{
    CheckLineDrags<OldTable>("to");
}

TEST(CanvasTableLines, NewerTableLinesMoveByTheMouseOffset)
{
    CheckLineDrags<NewTable>("by");
}

TEST(CanvasTableLines, AClickOnALineEndsAsAClick)
{
    TableHost h;
    OldTable* t = h.AddTable<OldTable>();
    h.Press(CPoint(100, 150));
    ASSERT_EQ(147, h.c.ActionState);
    h.Up(CPoint(100, 150));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_TRUE(t->calls.empty());
    EXPECT_FALSE(h.model.CanUndo());
}

TEST(CanvasTableLines, DraggingAcrossCellsSelectsTheRangeOnBothTables)
{
    {
        SCOPED_TRACE("older");
        CheckCellRanges<OldTable>();
    }
    {
        SCOPED_TRACE("newer");
        CheckCellRanges<NewTable>();
    }
}

TEST(CanvasTableLines, AReleaseWithoutATableChangesNothing)
{
    TableHost h;
    h.c.ActionState = 148;
    h.c.EditSpotShape = nullptr;
    h.Up(CPoint(40, 40));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_FALSE(h.model.CanUndo());
}

TEST(CanvasTableLines, AClickInACellEndsInSelectModeWithTheTableSelected)
{
    TableHost h;
    OldTable* t = h.AddTable<OldTable>();
    h.Press(CPoint(150, 150));
    ASSERT_EQ(151, h.c.ActionState);
    h.Up(CPoint(150, 150));
    EXPECT_EQ(0, h.c.ActionState);
    ASSERT_EQ(1, h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(t, h.c.m_listSelectShapes.GetHead());
    EXPECT_FALSE(h.model.CanUndo());
}
