// The tool state's remaining pieces: what the return to select mode clears,
// the run-mode hit shape and its focus, the focus walk of a running form
// along the tab order and through a grid's cells, the focus taken by each
// kind of shape, and the cell edit of a table moved on by Tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

template <class Base> class FocusSpy : public Base
{
public:
    int nSetFocus = 0, nKillFocus = 0, nFocusOff = 0;
    void OnSetFocus(CWnd*) override { ++nSetFocus; }
    void OnKillFocus(CWnd*) override { ++nKillFocus; }
    void SetFocusMode(const int& b) override
    {
        if (!b)
            ++nFocusOff;
        Base::SetFocusMode(b);
    }
};

class SpyControl : public CFOPEFormBaseShape
{
public:
    int nStarts = 0;
    void DoStartEdit(CFOPCanvasCore*, const CPoint&) override { ++nStarts; }
};

// A grid whose edit box at (0, 0) is given by the test.
class LabelGrid : public CFOGridShape
{
public:
    CFOEditBoxShape* pLabel = nullptr;
    CFOEditBoxShape* HitTestLabel(const CPoint&) override { return pLabel; }
};

class SpyBox : public CFOEditBoxShape
{
public:
    int nStarts = 0;
    void DoStartEdit(CFOPCanvasCore*, const CPoint&) override { ++nStarts; }
};

class SpyNewTable : public FOXNewTableShape
{
public:
    int nNext = 0, nAuto = 0, nShow = 0;
    BOOL bAutoEdit = TRUE;
    BOOL executeAction(UINT nCode, int) override
    {
        if (nCode == 18)
            ++nNext;
        return TRUE;
    }
    BOOL DoAutoTextEdit() override
    {
        ++nAuto;
        return bAutoEdit;
    }
    int DoStartShowEdit(CFOPCanvasCore*, const CPoint&) override { return ++nShow; }
};

class SpyTable : public CFOPTableShape
{
public:
    int nHitCell = 0, nShow = 0;
    void ChangeHitCell(int nRow, int nCol) override
    {
        if (nRow == 0 && nCol == 0)
            ++nHitCell;
    }
    int DoStartShowEdit(CFOPCanvasCore*, const CPoint&) override { return ++nShow; }
};

class ChildComposite : public CFOCompositeShape
{
public:
    CFOPEFormBaseShape* pChild = nullptr;
    CFOPEFormBaseShape* HitTestEditBox(const CPoint&) override { return pChild; }
};

class FocusCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::HoldPort;
    using CFOPCanvasCore::HoldShape;
    std::vector<CFODrawShape*> focused;
    std::vector<CFODrawShape*> tableEdits;
    int nEndDrag = 0;
    BOOL bAllowEditing = TRUE;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
    BOOL DoFocusNewShape(CFODrawShape* pShape, UINT nChar) override
    {
        focused.push_back(pShape);
        return CFOPCanvasCore::DoFocusNewShape(pShape, nChar);
    }
    BOOL DoEditTableShape(CFODrawShape* pShape, UINT nChar) override
    {
        tableEdits.push_back(pShape);
        return CFOPCanvasCore::DoEditTableShape(pShape, nChar);
    }
    void EndDrag(const int& b) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(b);
    }
    int DoBeforeEditing(CFODrawShape*) override { return bAllowEditing; }
};

template <class T> T* AddShape(CFODataModel& model, long l, long t, long r, long b, int nTab = 0)
{
    T* p = new T;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    p->SetTabOrder(nTab);
    p->SetTabOrderProtect(FALSE);
    model.AddShape(p);
    p->Release();
    return p;
}

template <class T> T* AddTable(CFODataModel& model, int nRows, int nCols)
{
    T* p = new T;
    p->AddRef();
    CRect rc(0, 0, 200, 90);
    p->Create(rc, nRows, nCols, "t");
    model.AddShape(p);
    p->Release();
    return p;
}

bool Covers(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

struct Fixture
{
    PagedModel model;
    FocusCanvas c;
    explicit Fixture(BOOL bDesign = FALSE)
    {
        c.SetCurrentModel(&model);
        model.SetDesignMode(bDesign);
    }
    ~Fixture()
    {
        c.SetFocusShape(nullptr);
        c.DoChangeHitShape(nullptr);
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    }
};

} // namespace

TEST(CanvasFocusWalk, SelectModeClearsThePickCachesAndEndsAFastDrag)
{
    Fixture f(TRUE);
    auto* pHover = AddShape<FocusSpy<CFORectShape>>(f.model, 0, 0, 50, 50);
    CFOPortShape* pStart = new CFOPortShape;
    CFOPortShape* pEnd = new CFOPortShape;
    pStart->AddRef();
    pEnd->AddRef();
    pStart->SetMainShape(pHover);
    pEnd->SetParentComp(pHover);
    f.c.HoldPort(f.c.LinkStartPort, pStart);
    f.c.HoldPort(f.c.LinkEndPort, pEnd);
    f.c.m_bDragDropAllow = TRUE;
    f.c.DropSubGraph = pHover;
    f.c.m_pAddiShape = pHover;
    f.c.SetPressHitShape(pHover);
    f.c.HoldShape(f.c.LastHitLink, pHover);
    f.c.HoldShape(f.c.HoverLinkShape, pHover);
    f.c.HoldPort(f.c.HoverPort, pStart);
    f.c.m_pLastTipShape = pHover;
    f.model.m_bDragSnapshot = TRUE;
    f.c.ResetToSelectMode();
    EXPECT_EQ(nullptr, f.c.LastHitLink);
    EXPECT_EQ(nullptr, f.c.HoverLinkShape);
    EXPECT_EQ(nullptr, f.c.HoverPort);
    EXPECT_EQ(nullptr, f.c.m_pLastTipShape);
    EXPECT_FALSE(f.c.m_bDragDropAllow);
    EXPECT_EQ(nullptr, f.c.DropSubGraph);
    EXPECT_EQ(nullptr, f.c.m_pAddiShape);
    EXPECT_EQ(1, pHover->nFocusOff);
    EXPECT_EQ(nullptr, f.c.PressHitShape);
    // The markers stay, without their owners.
    EXPECT_EQ(pStart, f.c.LinkStartPort);
    EXPECT_EQ(pEnd, f.c.LinkEndPort);
    EXPECT_EQ(nullptr, pStart->GetMainShape());
    EXPECT_EQ(nullptr, pEnd->GetParentComp());
    EXPECT_EQ(1, f.c.nEndDrag);
    // Without a fast drag the drag is left alone.
    f.model.m_bDragSnapshot = FALSE;
    f.c.ResetToSelectMode();
    EXPECT_EQ(1, f.c.nEndDrag);
    f.c.HoldPort(f.c.LinkStartPort, nullptr);
    f.c.HoldPort(f.c.LinkEndPort, nullptr);
    pStart->Release();
    pEnd->Release();
}

TEST(CanvasFocusWalk, TheHitShapeTakesAndGivesUpTheFocus)
{
    Fixture f;
    auto* a = AddShape<FocusSpy<CFORectShape>>(f.model, 0, 0, 50, 50);
    auto* b = AddShape<FocusSpy<CFORectShape>>(f.model, 100, 0, 150, 50);
    f.c.DoChangeHitShape(a);
    EXPECT_EQ(a, f.c.GetHittedShape());
    EXPECT_EQ(1, a->nSetFocus);
    // No earlier hit shape: nothing is invalidated.
    EXPECT_TRUE(f.c.invalidated.empty());
    f.c.DoChangeHitShape(b);
    EXPECT_EQ(1, a->nKillFocus);
    EXPECT_EQ(1, b->nSetFocus);
    ASSERT_EQ(1u, f.c.invalidated.size());
    // The old shape's whole area (its bound rectangle, taken as it was).
    EXPECT_TRUE(Covers(f.c.invalidated[0], a->GetSnapRect()));
    // The same shape again: no focus change, its area redrawn all the same.
    f.c.DoChangeHitShape(b);
    EXPECT_EQ(1, b->nSetFocus);
    EXPECT_EQ(0, b->nKillFocus);
    ASSERT_EQ(2u, f.c.invalidated.size());
    EXPECT_TRUE(Covers(f.c.invalidated[1], b->GetSnapRect()));
    f.c.DoChangeHitShape(nullptr);
    EXPECT_EQ(1, b->nKillFocus);
    EXPECT_EQ(nullptr, f.c.GetHittedShape());
}

TEST(CanvasFocusWalk, TabWalksTheTabOrderAndThroughAGridsCells)
{
    for (const UINT nKey : {UINT(VK_TAB), UINT(VK_RETURN)}) {
        Fixture f;
        auto* a = AddShape<CFORectShape>(f.model, 0, 0, 50, 50, 1);
        CFOGridShape* pGrid = new CFOGridShape;
        pGrid->AddRef();
        pGrid->Create(CRect(100, 0, 200, 40), 1, 2, CArray<float, float>(), CString());
        pGrid->SetTabOrder(2);
        pGrid->SetTabOrderProtect(FALSE);
        f.model.AddShape(pGrid);
        pGrid->Release();
        auto* c = AddShape<CFORectShape>(f.model, 300, 0, 350, 50, 3);
        // No hit shape: no walk.
        EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, nKey, 1, 0));
        EXPECT_TRUE(f.c.focused.empty());

        f.c.DoChangeHitShape(a);
        // The walk always lets the key go on.
        EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, nKey, 1, 0));
        ASSERT_EQ(1u, f.c.focused.size());
        // The next shape is the grid: its first cell.
        EXPECT_EQ(pGrid->GetCell(0), f.c.focused[0]);
        // From the grid itself on through its cells.
        f.c.DoChangeHitShape(pGrid);
        f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, nKey, 1, 0);
        ASSERT_EQ(2u, f.c.focused.size());
        EXPECT_EQ(pGrid->GetCell(1), f.c.focused[1]);
        // Past the last cell the grid starts again and the tab order goes on.
        f.c.DoChangeHitShape(pGrid);
        f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, nKey, 1, 0);
        ASSERT_EQ(3u, f.c.focused.size());
        EXPECT_EQ(c, f.c.focused[2]);
        EXPECT_EQ(0, pGrid->GetNextHitIndex());
        // The walk wraps to the lowest tab order.
        f.c.DoChangeHitShape(c);
        f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, nKey, 1, 0);
        ASSERT_EQ(4u, f.c.focused.size());
        EXPECT_EQ(a, f.c.focused[3]);
        // Other keys do not walk.
        f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, 'A', 1, 0);
        EXPECT_EQ(4u, f.c.focused.size());
    }
}

TEST(CanvasFocusWalk, AGridCellControlWalksOnWithTheGridsTabOrder)
{
    Fixture f;
    CFOGridShape* pGrid = new CFOGridShape;
    pGrid->AddRef();
    pGrid->Create(CRect(100, 0, 200, 40), 1, 3, CArray<float, float>(), CString());
    pGrid->SetTabOrder(5);
    pGrid->SetTabOrderProtect(FALSE);
    f.model.AddShape(pGrid);
    pGrid->Release();
    auto* pNext = AddShape<CFORectShape>(f.model, 300, 0, 350, 50, 6);
    auto* pLow = AddShape<CFORectShape>(f.model, 300, 100, 350, 150, 1);
    // A control standing for a cell of the grid, with a tab order of its own.
    SpyControl* pCell = new SpyControl;
    pCell->AddRef();
    pCell->Create(FOPRect(100, 0, 130, 40));
    pCell->SetTabOrder(0);
    pCell->SetParentShape(pGrid);
    f.c.DoChangeHitShape(pCell);
    f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, VK_TAB, 1, 0);
    ASSERT_EQ(1u, f.c.focused.size());
    EXPECT_EQ(pGrid->GetCell(0), f.c.focused[0]);
    // Past the grid's cells the grid's own tab order (5, not 0) leads on.
    pGrid->GetNextHitIndex();
    pGrid->GetNextHitIndex();
    f.c.DoChangeHitShape(pCell);
    f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, VK_TAB, 1, 0);
    ASSERT_EQ(2u, f.c.focused.size());
    EXPECT_EQ(pNext, f.c.focused[1]);
    EXPECT_NE(pLow, f.c.focused[1]);
    f.c.DoChangeHitShape(nullptr);
    pCell->Release();
}

TEST(CanvasFocusWalk, DesignModeTabMovesTheTableCellEditFirst)
{
    Fixture f(TRUE);
    SpyNewTable* pTable = AddTable<SpyNewTable>(f.model, 2, 2);
    f.c.AddToSelection(pTable);
    const DWORD nRefs = pTable->GetRefCount();
    f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, VK_TAB, 1, 0);
    ASSERT_EQ(1u, f.c.tableEdits.size());
    EXPECT_EQ(pTable, f.c.tableEdits[0]);
    EXPECT_EQ(1, pTable->nNext);
    // The cell editor's shape is held by the canvas.
    EXPECT_EQ(pTable, f.c.m_pEditShape);
    EXPECT_EQ(nRefs + 1, pTable->GetRefCount());
    EXPECT_EQ(1, pTable->nShow);
    f.c.FinishAllBox(0, CPoint(0, 0));
    if (f.c.m_pEditShape == pTable) {
        f.c.m_pEditShape = nullptr;
        pTable->Release();
    }
    // Enter in design mode does not move the cell edit.
    f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, VK_RETURN, 1, 0);
    EXPECT_EQ(1u, f.c.tableEdits.size());
}

TEST(CanvasFocusWalk, TableCellEditMovesOnOnlyForTheNewerTable)
{
    struct Case
    {
        const char* name;
        BOOL bDesign;
        bool bNewTable;
        BOOL bAutoEdit;
        int nRows;
        BOOL bResult;
        int nShow;
    };
    const Case cases[] = {
        {"opens the next cell", TRUE, true, TRUE, 2, TRUE, 1},
        {"cell cannot be edited", TRUE, true, FALSE, 2, FALSE, 0},
        {"no current cell", TRUE, true, TRUE, 0, FALSE, 0},
        {"older table", TRUE, false, TRUE, 2, FALSE, 0},
        {"run mode", FALSE, true, TRUE, 2, FALSE, 0},
    };
    for (const Case& k : cases) {
        Fixture f(k.bDesign);
        CFODrawShape* pShape = nullptr;
        SpyNewTable* pNew = nullptr;
        if (k.bNewTable) {
            pNew = AddTable<SpyNewTable>(f.model, k.nRows, k.nRows);
            pNew->bAutoEdit = k.bAutoEdit;
            pShape = pNew;
        } else {
            pShape = AddTable<SpyTable>(f.model, k.nRows, k.nRows);
        }
        EXPECT_EQ(k.bResult, f.c.DoEditTableShape(pShape, VK_TAB)) << k.name;
        if (pNew) {
            EXPECT_EQ(k.nShow, pNew->nShow) << k.name;
            EXPECT_EQ(k.bDesign ? 1 : 0, pNew->nNext) << k.name;
        }
        EXPECT_EQ(k.nShow ? pShape : nullptr, f.c.m_pEditShape) << k.name;
        if (f.c.m_pEditShape) {
            f.c.m_pEditShape->Release();
            f.c.m_pEditShape = nullptr;
        }
    }
    Fixture f(TRUE);
    EXPECT_FALSE(f.c.DoEditTableShape(nullptr, VK_TAB));
}

TEST(CanvasFocusWalk, EachKindOfShapeTakesTheFocusItsOwnWay)
{
    // A form control: its control opens once.
    {
        Fixture f;
        SpyControl* p = AddShape<SpyControl>(f.model, 0, 0, 50, 20);
        EXPECT_TRUE(f.c.DoFocusNewShape(p, UINT(-1)));
        EXPECT_EQ(p, f.c.GetFocusShape());
        EXPECT_EQ(p, f.c.GetHittedShape());
        EXPECT_EQ(1, p->nStarts);
        EXPECT_EQ(1, f.c.RunPressShapeFlag);
        EXPECT_EQ(1, f.c.RunPressReleaseFlag);
        EXPECT_FALSE(f.c.DoFocusNewShape(p, UINT(-1)));
        EXPECT_EQ(1, p->nStarts);
    }
    // A grid: the edit box at its origin, or nothing.
    {
        Fixture f;
        LabelGrid* pGrid = AddShape<LabelGrid>(f.model, 0, 0, 100, 40);
        EXPECT_FALSE(f.c.DoFocusNewShape(pGrid, UINT(-1)));
        EXPECT_EQ(nullptr, f.c.GetFocusShape());
        EXPECT_EQ(pGrid, f.c.GetHittedShape());
        SpyBox* pBox = new SpyBox;
        pBox->AddRef();
        pBox->Create(FOPRect(0, 0, 50, 20));
        pGrid->pLabel = pBox;
        EXPECT_TRUE(f.c.DoFocusNewShape(pGrid, UINT(-1)));
        EXPECT_EQ(pBox, f.c.GetFocusShape());
        EXPECT_EQ(pGrid, pBox->GetParentShape());
        EXPECT_EQ(1, pBox->nStarts);
        EXPECT_FALSE(f.c.DoFocusNewShape(pGrid, UINT(-1)));
        EXPECT_EQ(1, pBox->nStarts);
        f.c.SetFocusShape(nullptr);
        pBox->Release();
    }
    // The newer table: Escape gives up the focus; a cell that may not be
    // edited opens nothing; otherwise the next cell's editor opens.
    {
        Fixture f;
        SpyNewTable* pTable = AddTable<SpyNewTable>(f.model, 2, 2);
        f.c.DoChangeHitShape(pTable);
        EXPECT_FALSE(f.c.DoFocusNewShape(pTable, VK_ESCAPE));
        EXPECT_EQ(nullptr, f.c.GetHittedShape());
        pTable->GetCurrentCell()->SetNoEdit(TRUE);
        EXPECT_FALSE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        EXPECT_EQ(0, pTable->nShow);
        pTable->GetCurrentCell()->SetNoEdit(FALSE);
        f.c.EnableDisappearHandle(TRUE);
        f.c.m_bShowSelectHandles = TRUE;
        EXPECT_TRUE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        EXPECT_FALSE(f.c.m_bShowSelectHandles);
        EXPECT_EQ(1, pTable->nNext);
        EXPECT_EQ(1, pTable->nAuto);
        EXPECT_EQ(1, pTable->nShow);
        EXPECT_EQ(pTable, f.c.m_pEditShape);
        f.c.m_pEditShape->Release();
        f.c.m_pEditShape = nullptr;
        SpyNewTable* pEmpty = AddTable<SpyNewTable>(f.model, 0, 0);
        EXPECT_FALSE(f.c.DoFocusNewShape(pEmpty, UINT(-1)));
        EXPECT_EQ(0, pEmpty->nShow);
    }
    // The older table: its first cell, unless the host refuses or the cell
    // may not be edited.
    {
        Fixture f;
        SpyTable* pTable = AddTable<SpyTable>(f.model, 2, 2);
        f.c.bAllowEditing = FALSE;
        EXPECT_FALSE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        EXPECT_EQ(1, pTable->nHitCell);
        EXPECT_EQ(0, pTable->nShow);
        f.c.bAllowEditing = TRUE;
        pTable->GetCurrentCell()->SetNoEdit(TRUE);
        EXPECT_FALSE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        pTable->GetCurrentCell()->SetNoEdit(FALSE);
        // Unlike the newer table, its cell editor leaves the handles shown.
        f.c.EnableDisappearHandle(TRUE);
        f.c.m_bShowSelectHandles = TRUE;
        EXPECT_TRUE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        EXPECT_TRUE(f.c.m_bShowSelectHandles);
        EXPECT_EQ(1, pTable->nShow);
        EXPECT_EQ(pTable, f.c.m_pEditShape);
        // Already edited: it keeps its editor.
        EXPECT_FALSE(f.c.DoFocusNewShape(pTable, UINT(-1)));
        EXPECT_EQ(1, pTable->nShow);
        f.c.m_pEditShape->Release();
        f.c.m_pEditShape = nullptr;
    }
    // A composite: its child control.
    {
        Fixture f;
        ChildComposite* pComp = AddShape<ChildComposite>(f.model, 0, 0, 100, 100);
        EXPECT_FALSE(f.c.DoFocusNewShape(pComp, UINT(-1)));
        SpyControl* pChild = new SpyControl;
        pChild->AddRef();
        pChild->Create(FOPRect(10, 10, 50, 30));
        pComp->pChild = pChild;
        EXPECT_TRUE(f.c.DoFocusNewShape(pComp, UINT(-1)));
        EXPECT_EQ(pChild, f.c.GetFocusShape());
        EXPECT_EQ(pComp, f.c.GetHittedShape());
        EXPECT_EQ(1, pChild->nStarts);
        f.c.SetFocusShape(nullptr);
        pChild->Release();
    }
    // A plain shape only takes the hit.
    {
        Fixture f;
        auto* p = AddShape<CFORectShape>(f.model, 0, 0, 50, 50);
        EXPECT_FALSE(f.c.DoFocusNewShape(p, UINT(-1)));
        EXPECT_EQ(p, f.c.GetHittedShape());
        EXPECT_EQ(nullptr, f.c.GetFocusShape());
    }
}

TEST(CanvasFocusWalk, NoShapeClosesTheControlAndRedrawsWhereItWas)
{
    Fixture f;
    SpyControl* p = AddShape<SpyControl>(f.model, 10, 10, 60, 30);
    f.c.SetFocusShape(p);
    f.c.invalidated.clear();
    EXPECT_FALSE(f.c.DoFocusNewShape(nullptr, UINT(-1)));
    ASSERT_FALSE(f.c.invalidated.empty());
    EXPECT_EQ(CRect(p->GetBoundRect()), f.c.invalidated.back());
}
