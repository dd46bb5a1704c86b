// Docking into the kit dock bar: by row and position, by rectangle, rows of
// their own, removal to a place holder and re-docking there, and the drop
// feedback of a dragged pane.
#include "UiKitSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class DockOps : public KitFrameTest
{
protected:
    CFOPControlBar a, b, c, d;

    void SetUp() override
    {
        KitFrameTest::SetUp();
        // All four start on the bottom edge, out of the way.
        MakeBar(a, 0xE970, "A", FOPBS_GRIPPER, CBRS_BOTTOM);
        MakeBar(b, 0xE971, "B", FOPBS_GRIPPER, CBRS_BOTTOM);
        MakeBar(c, 0xE972, "C", FOPBS_GRIPPER, CBRS_BOTTOM);
        MakeBar(d, 0xE973, "D", FOPBS_GRIPPER | FOPBS_OWNROW, CBRS_BOTTOM);
    }
    // The rows as text: "|" a NULL, "#id" a place holder, else a name.
    std::string Rows(const CFOPDockBar* dock) const
    {
        std::map<const void*, std::string> names = {{&a, "A"}, {&b, "B"}, {&c, "C"}, {&d, "D"}};
        std::string out;
        for (int i = 0; i < dock->m_arrBars.GetSize(); ++i) {
            const void* e = dock->m_arrBars[i];
            if (!out.empty())
                out += ' ';
            if (!e) {
                out += '|';
            } else if (CDockBar::IsPlaceHolder(e)) {
                char id[16];
                std::snprintf(id, sizeof id, "#%X", unsigned(reinterpret_cast<UINT_PTR>(e)));
                out += id;
            } else {
                auto it = names.find(e);
                out += it == names.end() ? "?" : it->second;
            }
        }
        return out;
    }
};

TEST_F(DockOps, DockByRowAndPosition)
{
    CFOPDockBar* left = Dock(AFX_IDW_DOCKBAR_LEFT);
    ASSERT_NE(nullptr, left);
    left->DockControlBar(&a, 1, 0);
    EXPECT_EQ("| A |", Rows(left)) << "an empty dock bar gets a first row";
    EXPECT_EQ(left, a.m_pDockBar);
    EXPECT_EQ(left->m_hWnd, ::GetParent(a.m_hWnd));
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), a.m_dwStyle & CBRS_ALIGN_ANY);
    EXPECT_EQ(DWORD(CBRS_BORDER_ANY), a.m_dwStyle & CBRS_BORDER_ANY);
    EXPECT_EQ(-1, Dock(AFX_IDW_DOCKBAR_BOTTOM)->FindBar(&a));

    left->DockControlBar(&b, 1, 0);
    EXPECT_EQ("| A B |", Rows(left)) << "one row: after its first visible bar";
    EXPECT_GT(b.m_dRowRatio, 0.0);

    left->DockControlBar(&c, CFOPDockData(1, 0, FOPDD_FROMLASTROW));
    EXPECT_EQ("| A B | C |", Rows(left)) << "a new last row";
    left->DockControlBar(&d, 1, 0);
    EXPECT_EQ("| A B | D C |", Rows(left)) << "two rows: the start of the second";
}

TEST_F(DockOps, InsertCountsVisibleBarsOnly)
{
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    for (CFOPControlBar* bar : {&a, &b, &c})
        top->DockControlBar(bar, CFOPDockData(0, 0, FOPDD_FROMLASTROW | FOPDD_FROMROWEND));
    EXPECT_EQ("| B C A |", Rows(top)) << "each before the last bar";
    frame->ShowControlBar(&b, FALSE, FALSE);
    auto reset = [&] {
        top->m_arrBars.RemoveAll();
        for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&c), static_cast<void*>(&b),
                        static_cast<void*>(&a), static_cast<void*>(nullptr)})
            top->m_arrBars.Add(e);
    };
    reset();
    struct Case {
        CFOPDockData data;
        const char* rows;
    } cases[] = {
        // B is hidden: positions count C and A only.
        {CFOPDockData(0, 1, 0), "| C B D A |"},
        {CFOPDockData(0, 5, 0), "| C B A D |"},
        {CFOPDockData(0, 1, FOPDD_FROMROWEND), "| C B A D |"},
        {CFOPDockData(0, 0, FOPDD_FROMROWEND), "| C B D A |"},
        {CFOPDockData(0, -1, FOPDD_FROMROWEND), "| D C B A |"},
        {CFOPDockData(0, 0, FOPDD_NEWROW), "| D | C B A |"},
        {CFOPDockData(-2, 0, 0), "| D | C B A |"},
        {CFOPDockData(-1, 0, 0), "| D C B A |"},
        {CFOPDockData(3, 0, FOPDD_FROMLASTROW), "| C B A | | | D |"},
        {CFOPDockData(0, 0, FOPDD_FROMLASTROW), "| D C B A |"},
        {CFOPDockData(0, 2, FOPDD_FROMLASTROW), "| C B A D |"},
        // Rows that do not exist: the start of the first row, or the last
        // row after as many visible bars as rows were missing, plus one.
        {CFOPDockData(-3, 0, FOPDD_FROMLASTROW), "| D C B A |"},
        {CFOPDockData(1, 0, 0), "| C B D A |"},
        {CFOPDockData(2, 0, 0), "| C B A D |"},
    };
    for (const Case& k : cases) {
        const std::string before = Rows(top);
        const int at = top->Insert(&d, k.data);
        EXPECT_EQ(k.rows, Rows(top)) << k.data.m_nRow << " " << k.data.m_nPosInRow << " " << k.data.m_dwDockFlags;
        EXPECT_EQ(&d, top->m_arrBars[at]);
        reset();
    }
}

TEST_F(DockOps, OwnRowSplitsTheRowAroundIt)
{
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    top->m_arrBars.RemoveAll();
    for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&a), static_cast<void*>(&b),
                    static_cast<void*>(nullptr)})
        top->m_arrBars.Add(e);
    EXPECT_EQ(3, top->DoMethod4(2, &d));
    EXPECT_EQ("| A | D | B |", Rows(top));
    // An ordinary bar next to a bar of its own row keeps apart from it.
    EXPECT_EQ(5, top->DoMethod4(4, &c));
    EXPECT_EQ("| A | D | C | B |", Rows(top));
    EXPECT_EQ(1, top->DoMethod5(&c) - 0);
    EXPECT_EQ("| C | A | D | C | B |", Rows(top));
    EXPECT_EQ(-1, top->DoMethod5(nullptr));
}

TEST_F(DockOps, RemovalLeavesAPlaceHolderThatReDockingFills)
{
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    CFOPDockBar* right = Dock(AFX_IDW_DOCKBAR_RIGHT);
    top->DockControlBar(&a, 1, 0);
    top->DockControlBar(&b, CFOPDockData(1, 0, FOPDD_FROMLASTROW));
    top->DockControlBar(&c, 1, 0);
    ASSERT_EQ("| A | C B |", Rows(top));

    // The only bar of its row: the rows below must repaint.
    top->m_bDeferRedraw = FALSE;
    top->m_arrRepaint.RemoveAll();
    right->DockControlBar(&a, 1, 0);
    EXPECT_EQ("| #E970 | C B |", Rows(top));
    EXPECT_TRUE(top->m_bDeferRedraw);
    EXPECT_GT(top->m_arrRepaint.GetSize(), 0);
    EXPECT_EQ("| A |", Rows(right));

    top->ReDockControlBar(&a);
    EXPECT_EQ("| A | C B |", Rows(top)) << "back at its place holder";
    EXPECT_EQ("| #E970 |", Rows(right));
    EXPECT_EQ(top, a.m_pDockBar);
    EXPECT_EQ(&a, top->m_pInsertBar);

    // A place holder already kept elsewhere in the array is not doubled.
    top->m_arrBars.InsertAt(2, reinterpret_cast<void*>(UINT_PTR(0xE971)));
    right->DockControlBar(&b, 1, 0);
    EXPECT_EQ("| A #E971 | C |", Rows(top));
    right->DockControlBar(&c, 1, 0);
    EXPECT_EQ("| A #E971 | #E972 |", Rows(top));
}

TEST_F(DockOps, RowQueries)
{
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    top->m_arrBars.RemoveAll();
    for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&a), reinterpret_cast<void*>(UINT_PTR(0xE9F0)),
                    static_cast<void*>(&b), static_cast<void*>(&c), static_cast<void*>(nullptr),
                    static_cast<void*>(&d), static_cast<void*>(nullptr)})
        top->m_arrBars.Add(e);
    frame->ShowControlBar(&b, FALSE, FALSE);
    EXPECT_EQ(0, top->DoMethod8(0));
    EXPECT_EQ(5, top->DoMethod8(1));
    EXPECT_EQ(0, top->DoMethod8(9));
    EXPECT_EQ(nullptr, top->DoMethod9(1));
    EXPECT_EQ(&a, top->DoMethod9(3));
    EXPECT_EQ(&b, top->DoMethod11(1));
    EXPECT_EQ(&c, top->DoMethod10(1)) << "hidden bars passed over";
    EXPECT_EQ(nullptr, top->DoMethod11(4));
    int row = -1, col = -1, height = -1;
    EXPECT_TRUE(top->DoMethod23(&c, row, col, height));
    EXPECT_EQ(0, row);
    EXPECT_EQ(2, col);
    EXPECT_EQ(top->GetRowHeight(4), height);
    EXPECT_TRUE(top->DoMethod23(&d, row, col, height));
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, col);
    EXPECT_FALSE(top->DoMethod23(&b, row, col, height)) << "hidden";
    EXPECT_FALSE(top->DoMethod23(nullptr, row, col, height));
}

TEST_F(DockOps, DropFeedbackShrinksToTheShareTheBarWouldGet)
{
    CFOPDockBar* top = Dock(AFX_IDW_DOCKBAR_TOP);
    top->DockControlBar(&a, 1, 0);
    a.m_szHorz = CSize(300, 80);
    frame->RecalcLayout();
    a.m_dRowRatio = 1.0;
    b.m_dRowRatio = 0.05;
    b.m_szHorz = CSize(300, 80);
    CRect win;
    top->GetWindowRect(&win);
    CRect aRect;
    a.GetWindowRect(&aRect);
    // Dragged over a's row, mouse at the rectangle's centre.
    CRect drag(aRect.left + 100, aRect.top + 10, aRect.left + 300, aRect.top + 70);
    CPoint mouse = drag.CenterPoint();
    int rowCache = -1;
    CRect rectCache;
    CPoint pointCache;
    const CRect fb = top->CalcDockingLayout(&b, drag, mouse, rowCache, rectCache, pointCache);
    const int expected = int(win.Width() * (0.05 / 1.05));
    EXPECT_NEAR(expected, fb.Width(), 2);
    EXPECT_NEAR(mouse.x, fb.CenterPoint().x, 2);
    EXPECT_EQ(1, rowCache);
    // Within the row the feedback follows the mouse.
    const CRect moved = top->CalcDockingLayout(&b, drag, mouse + CSize(7, 3), rowCache, rectCache, pointCache);
    EXPECT_EQ(S(CRect(fb.left + 7, fb.top + 3, fb.right + 7, fb.bottom + 3)), S(moved));

    // Into a new row it spans the dock bar.
    CFOPDockBar* left = Dock(AFX_IDW_DOCKBAR_LEFT);
    CRect lwin;
    left->GetWindowRect(&lwin);
    rowCache = -1;
    const CRect spanning = left->CalcDockingLayout(&b, drag, mouse, rowCache, rectCache, pointCache);
    EXPECT_EQ(lwin.top, spanning.top);
    EXPECT_EQ(lwin.bottom, spanning.bottom);
}

} // namespace
