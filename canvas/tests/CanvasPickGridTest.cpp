// Presses on a grid control shape: which sub-elements start a grid tool and
// with which row, the double click on grid buttons and the cursors.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/FOPGridHandleTool.h"

namespace {

// A grid whose hit test answers what the test sets.
class ScriptedGrid : public CFOPNewGridShape
{
public:
    FOPGridViewElements nElement = 0, nSub = 0;
    int nRow = 7, nCol = 3;
    FOPGridCell cell;
    std::vector<int> flags;
    std::vector<std::pair<int, int>> toggled;
    FOPGridCell* HitTestGrid(const CPoint&, FOPGridViewElements& e, FOPGridViewElements& s, int& r, int& c,
                             int nFlag) override
    {
        flags.push_back(nFlag);
        e = nElement;
        s = nSub;
        r = nRow;
        c = nCol;
        return &cell;
    }
    void ChangeButtonState(CFOPCanvasCore*, FOPGridViewElements s, int r) override { toggled.push_back({s, r}); }
};

class CursorCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<LPCSTR> systemCursors;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR p) override { systemCursors.push_back(p); }
    FOPGridHandleTool* GridTool()
    {
        FOPGridHandleTool* pFound = nullptr;
        for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;)
            if (auto* p = dynamic_cast<FOPGridHandleTool*>(m_listPlugins.GetNext(pos)))
                pFound = p;
        return pFound;
    }
};

} // namespace

TEST(CanvasPickGrid, SubElementsThatStartAToolAndTheRowTheyPass)
{
    struct Case
    {
        int nSub, nStarts, nRow;
    } cases[] = {{2, 1, -1},   {103, 1, -1}, {113, 1, -1}, {101, 1, 7}, {102, 1, 7},
                 {1, 0, 0},    {100, 0, 0},  {114, 0, 0},  {0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nSub);
        CursorCanvas c;
        ScriptedGrid* g = new ScriptedGrid;
        g->AddRef();
        g->nSub = k.nSub;
        CPoint pt(15, 25);
        EXPECT_EQ(k.nStarts, c.PickInNewGrid(g, 0, pt, 1));
        EXPECT_EQ(std::vector<int>{0}, g->flags);
        FOPGridHandleTool* t = c.GridTool();
        if (k.nStarts) {
            ASSERT_NE(nullptr, t);
            EXPECT_EQ(2001, t->GetId());
            EXPECT_EQ(g, t->GetGrid());
            EXPECT_EQ(k.nSub, t->GetSubElement());
            EXPECT_EQ(k.nRow, t->GetRow());
            EXPECT_EQ(pt, t->GetPressPoint());
            EXPECT_EQ(&c, t->GetCanvas());
            // A second press replaces the tool of the same id.
            EXPECT_EQ(1, c.PickInNewGrid(g, 0, pt, 1));
            EXPECT_EQ(1, c.m_listPlugins.GetCount());
        } else {
            EXPECT_EQ(nullptr, t);
        }
        while (!c.m_listPlugins.IsEmpty())
            delete static_cast<FOPMsgHandleTool*>(c.m_listPlugins.RemoveHead());
        g->Release();
    }
}

TEST(CanvasPickGrid, NullGridAnswersNothing)
{
    CursorCanvas c;
    CPoint pt(1, 1);
    EXPECT_EQ(0, c.PickInNewGrid(nullptr, 0, pt, 1));
    EXPECT_EQ(nullptr, c.PickInNewGrid2(nullptr, 0, pt, 1));
    EXPECT_EQ(0, c.DblckPickInNewGrid(nullptr, 0, pt, 1));
    EXPECT_EQ(0, c.PickInGridShapeCursor(nullptr, 0, pt, 1));
    EXPECT_TRUE(c.cursors.empty());
}

TEST(CanvasPickGrid, CellUnderThePointAsksWithTheFlagSet)
{
    CursorCanvas c;
    ScriptedGrid* g = new ScriptedGrid;
    g->AddRef();
    CPoint pt(3, 4);
    EXPECT_EQ(&g->cell, c.PickInNewGrid2(g, 0, pt, 1));
    EXPECT_EQ(std::vector<int>{1}, g->flags);
    g->Release();
}

TEST(CanvasPickGrid, DoubleClickTogglesButtonsAndWithoutTheButtonDownAnswersOne)
{
    // The test never holds a mouse button, so the press is not passed on.
    struct Case
    {
        int nSub;
        bool bToggles;
    } cases[] = {{101, false}, {102, true}, {107, true}, {112, true}, {113, false}, {2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nSub);
        CursorCanvas c;
        ScriptedGrid* g = new ScriptedGrid;
        g->AddRef();
        g->nSub = k.nSub;
        CPoint pt(3, 4);
        EXPECT_EQ(1, c.DblckPickInNewGrid(g, 0, pt, 1));
        EXPECT_EQ(std::vector<int>{1}, g->flags);
        if (k.bToggles) {
            ASSERT_EQ(1u, g->toggled.size());
            EXPECT_EQ(k.nSub, g->toggled[0].first);
            EXPECT_EQ(7, g->toggled[0].second);
        } else {
            EXPECT_TRUE(g->toggled.empty());
        }
        EXPECT_EQ(nullptr, c.GridTool());
        g->Release();
    }
}

TEST(CanvasPickGrid, CursorsByElement)
{
    struct Case
    {
        int nElement, nSub, nResult;
        UINT nCursor;     // 0: none
        bool bArrow;
    } cases[] = {
        {1, 113, 1, 0, true},  {1, 2, 0, 0, false},   {2, 102, 1, 29166, false}, {2, 5, 1, 0, true},
        {4, 0, 1, 0, true},    {5, 9, 1, 0, true},    {7, 0, 0, 0, true},        {3, 102, 0, 0, false},
        {0, 0, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.nElement << "/" << k.nSub);
        CursorCanvas c;
        ScriptedGrid* g = new ScriptedGrid;
        g->AddRef();
        g->nElement = k.nElement;
        g->nSub = k.nSub;
        CPoint pt(3, 4);
        EXPECT_EQ(k.nResult, c.PickInGridShapeCursor(g, 0, pt, 1));
        EXPECT_EQ(std::vector<int>{0}, g->flags);
        if (k.nCursor)
            EXPECT_EQ(std::vector<UINT>{k.nCursor}, c.cursors);
        else
            EXPECT_TRUE(c.cursors.empty());
        if (k.bArrow)
            EXPECT_EQ(std::vector<LPCSTR>{IDC_ARROW}, c.systemCursors);
        else
            EXPECT_TRUE(c.systemCursors.empty());
        g->Release();
    }
}

TEST(CanvasPickGrid, LeastGridHitsNothing)
{
    CFOPNewGridShape* g = new CFOPNewGridShape;
    g->AddRef();
    FOPGridViewElements e = 5, s = 5;
    int r = 5, col = 5;
    EXPECT_EQ(nullptr, g->HitTestGrid(CPoint(0, 0), e, s, r, col, 0));
    g->Release();
    EXPECT_EQ(0, e);
    EXPECT_EQ(0, s);
    EXPECT_EQ(-1, r);
    EXPECT_EQ(-1, col);
}
