// The arrange commands with their update handlers: align and quarter turns
// under both axis directions, centring, spacing and same size, drawing
// order with its guard, flip, free rotation against the mirror mode, the
// smoothness of marked path points and a table column to the right.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "model/FOTableActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasCmdsRes.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/table/FOTableKinds.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class RecordingCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nCheck = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

struct ArrangeCanvas : RecordingCanvas
{
    int nMirrorHidden = 0;
    void HideMirrorLine() override
    {
        ++nMirrorHidden;
        CFOPCanvasCore::HideMirrorLine();
    }
};

struct Fixture
{
    PagedModel model;
    ArrangeCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    std::vector<CFODrawShape*> Order()
    {
        std::vector<CFODrawShape*> v;
        CFODrawShapeSet* pSet = model.GetFormObjects();
        for (long i = 0; pSet && i < pSet->GetCount(); i++)
            v.push_back(dynamic_cast<CFODrawShape*>(pSet->GetAt(i)));
        return v;
    }
};

CFODrawShape* Protected(CFODataModel& model, long l, long t, long r, long b, BOOL bMove, BOOL bSize, BOOL bRotate)
{
    CFODrawShape* p = AddCanvasRect(model, l, t, r, b);
    p->SetMoveProtect(bMove);
    p->SetResizeProtect(bSize);
    p->SetRotateProtect(bRotate);
    return p;
}

} // namespace

TEST(CanvasArrangeCommands, UpdateHandlersCountTheShapesThatMayTakePart)
{
    Fixture f;
    // Free, move-protected, resize-protected, rotate-protected.
    CFODrawShape* a = Protected(f.model, 0, 0, 10, 10, FALSE, FALSE, FALSE);
    CFODrawShape* b = Protected(f.model, 20, 0, 30, 10, FALSE, FALSE, FALSE);
    CFODrawShape* m = Protected(f.model, 40, 0, 50, 10, TRUE, FALSE, FALSE);
    CFODrawShape* s = Protected(f.model, 60, 0, 70, 10, FALSE, TRUE, FALSE);
    CFODrawShape* r = Protected(f.model, 80, 0, 90, 10, FALSE, FALSE, TRUE);
    CFODrawShape* m2 = Protected(f.model, 100, 0, 110, 10, TRUE, TRUE, TRUE);
    using Handler = void (CFOPCanvasCore::*)(CCmdUI*);
    struct Rule
    {
        const char* name;
        Handler handler;
    } rules[] = {
        {"align", &CFOPCanvasCore::OnFOPUpdateFoAlignTop},     {"centre", &CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop},
        {"space", &CFOPCanvasCore::OnFOPUpdateFoSpaceDown},    {"same size", &CFOPCanvasCore::OnFOPUpdateFoSizeAll},
        {"order", &CFOPCanvasCore::OnFOPUpdateFoBack},         {"flip", &CFOPCanvasCore::OnFOPUpdateFoFlipHorz},
        {"quarter turn", &CFOPCanvasCore::OnFOPUpdateFoRotateLeft},
        {"table column", &CFOPCanvasCore::OnUpdateFoTableCellAddcolAfter},
    };
    struct Case
    {
        std::vector<CFODrawShape*> selected;
        int enabled[8];  // in the order of the rules
    } cases[] = {
        {{}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{a}, {0, 1, 0, 0, 1, 1, 1, 1}},
        {{a, b}, {1, 1, 0, 1, 1, 1, 1, 1}},
        {{a, b, r}, {1, 1, 1, 1, 1, 1, 1, 1}},
        // Three shapes of which only one may move: neither align nor space.
        {{a, m, m2}, {0, 1, 0, 1, 1, 1, 1, 1}},
        {{s, m2}, {0, 1, 0, 0, 1, 0, 1, 1}},
        {{m2}, {0, 0, 0, 0, 1, 0, 0, 1}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        const Case& k = cases[i];
        f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : k.selected)
            f.c.AddToSelection(p);
        for (int j = 0; j < 8; j++) {
            RecordingCmdUI ui;
            (f.c.*rules[j].handler)(&ui);
            EXPECT_EQ(k.enabled[j], ui.nEnabled) << rules[j].name << " case " << i;
        }
    }
    // Outside design mode every one of them is disabled.
    f.Select({a, b, r});
    f.model.SetDesignMode(FALSE);
    for (const Rule& rule : rules) {
        RecordingCmdUI ui;
        (f.c.*rule.handler)(&ui);
        EXPECT_EQ(0, ui.nEnabled) << rule.name;
    }
    f.model.SetDesignMode(TRUE);
}

TEST(CanvasArrangeCommands, AlignFollowsTheAxisDirectionAndUndoes)
{
    struct Case
    {
        void (CFOPCanvasCore::*handler)();
        int nAxis;
        // The moved shape's snap rectangle afterwards.
        CRect expected;
    } cases[] = {
        {&CFOPCanvasCore::OnFOPFoAlignLeft, 1, CRect(0, 50, 20, 70)},
        {&CFOPCanvasCore::OnFOPFoAlignRight, 1, CRect(20, 50, 40, 70)},
        {&CFOPCanvasCore::OnFOPFoAlignTop, 1, CRect(100, 0, 120, 20)},
        {&CFOPCanvasCore::OnFOPFoAlignBottom, 1, CRect(100, 20, 120, 40)},
        // A turned axis aligns the other edge.
        {&CFOPCanvasCore::OnFOPFoAlignTop, -1, CRect(100, 20, 120, 40)},
        {&CFOPCanvasCore::OnFOPFoAlignBottom, -1, CRect(100, 0, 120, 20)},
        {&CFOPCanvasCore::OnFOPFoAlignCenter, 1, CRect(10, 50, 30, 70)},
        {&CFOPCanvasCore::OnFOPFoAlignVcenter, 1, CRect(100, 10, 120, 30)},
    };
    for (const Case& k : cases) {
        Fixture f;
        CFODrawShape* pMain = AddCanvasRect(f.model, 0, 0, 40, 40);
        CFODrawShape* p = AddCanvasRect(f.model, 100, 50, 120, 70);
        f.Select({pMain, p});
        f.c.m_nAxisDirection = k.nAxis;
        f.c.m_bShearFree = TRUE;
        (f.c.*k.handler)();
        EXPECT_EQ(k.expected, CRect(p->GetSnapRect())) << k.expected.left << "," << k.expected.top;
        EXPECT_EQ(CRect(0, 0, 40, 40), CRect(pMain->GetSnapRect()));
        // The common start ended the shear mode.
        EXPECT_FALSE(f.c.IsShearFreeMode());
        EXPECT_EQ(2, f.c.m_listSelectShapes.GetCount());
        f.model.Undo();
        EXPECT_EQ(CRect(100, 50, 120, 70), CRect(p->GetSnapRect()));
    }
}

TEST(CanvasArrangeCommands, CentringSpacingAndSameSizeGoThroughTheirBuilders)
{
    Fixture f;
    f.model.SetPagePosition(1000, 800);
    const CRect form = f.c.GetFormRect();
    CFODrawShape* a = AddCanvasRect(f.model, 100, 0, 150, 50);
    CFODrawShape* b = AddCanvasRect(f.model, 250, 10, 290, 60);
    f.Select({a, b});
    f.c.OnFOPFoAlignInviewHor();
    const long dx = (form.left + (form.right - form.left) / 2) - 195;
    EXPECT_EQ(100 + dx, a->GetSnapRect().left);
    EXPECT_EQ(250 + dx, b->GetSnapRect().left);
    EXPECT_EQ(0, a->GetSnapRect().top);
    f.model.Undo();
    EXPECT_EQ(100, a->GetSnapRect().left);
    f.c.OnFOPFoAlignInviewVer();
    EXPECT_EQ((form.top + (form.bottom - form.top) / 2) - 30, a->GetSnapRect().top);
    EXPECT_EQ(100, a->GetSnapRect().left);
    f.model.Undo();

    // Same size takes the main shape's, the first selected.
    f.c.OnFOPFoSizeAll();
    EXPECT_EQ(50, CRect(b->GetSnapRect()).Width());
    EXPECT_EQ(50, CRect(b->GetSnapRect()).Height());
    f.model.Undo();
    EXPECT_EQ(40, CRect(b->GetSnapRect()).Width());

    // Spacing needs three shapes; gaps of 10 and 21 become 15 and 15, the
    // last shape moving 1 to the left.
    Fixture g;
    CFODrawShape* s1 = AddCanvasRect(g.model, 0, 0, 50, 50);
    CFODrawShape* s2 = AddCanvasRect(g.model, 60, 0, 110, 50);
    CFODrawShape* s3 = AddCanvasRect(g.model, 131, 0, 151, 20);
    g.Select({s1, s2});
    g.c.OnFOPFoSpaceAcross();
    EXPECT_EQ(nullptr, g.model.PeekUndo());
    g.Select({s1, s2, s3});
    g.c.OnFOPFoSpaceAcross();
    EXPECT_EQ(0, s1->GetSnapRect().left);
    EXPECT_EQ(65, s2->GetSnapRect().left);
    EXPECT_EQ(130, s3->GetSnapRect().left);
    g.model.Undo();
    EXPECT_EQ(131, s3->GetSnapRect().left);
    g.c.OnFOPFoSpaceDown();
    EXPECT_NE(nullptr, g.model.PeekUndo());
}

TEST(CanvasArrangeCommands, OrderCommandsSkipAShapeAlreadyAtTheEnd)
{
    Fixture f;
    CFODrawShape* a = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFODrawShape* b = AddCanvasRect(f.model, 5, 0, 15, 10);
    CFODrawShape* c = AddCanvasRect(f.model, 10, 0, 20, 10);
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*handler)();
        std::vector<CFODrawShape*> selected;
        std::vector<CFODrawShape*> expected;  // bottom first; empty: no step
    } cases[] = {
        {"front of the topmost", &CFOPCanvasCore::OnFOPFoFront, {c}, {}},
        {"forward of the topmost", &CFOPCanvasCore::OnFOPFoForward, {c}, {}},
        {"back of the lowest", &CFOPCanvasCore::OnFOPFoBack, {a}, {}},
        {"backward of the lowest", &CFOPCanvasCore::OnFOPFoBackward, {a}, {}},
        {"front", &CFOPCanvasCore::OnFOPFoFront, {a}, {b, c, a}},
        {"forward", &CFOPCanvasCore::OnFOPFoForward, {a}, {b, a, c}},
        {"back", &CFOPCanvasCore::OnFOPFoBack, {c}, {c, a, b}},
        {"backward", &CFOPCanvasCore::OnFOPFoBackward, {c}, {a, c, b}},
        // Two shapes are never guarded: one step even when nothing moves.
        {"front of two at the top", &CFOPCanvasCore::OnFOPFoFront, {b, c}, {a, b, c}},
    };
    const std::vector<CFODrawShape*> start = {a, b, c};
    for (const Case& k : cases) {
        ASSERT_EQ(start, f.Order()) << k.name;
        f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : k.selected)
            f.c.AddToSelection(p);
        const int nUndo = f.model.GetUndoActionCount();
        (f.c.*k.handler)();
        if (k.expected.empty()) {
            EXPECT_EQ(nUndo, f.model.GetUndoActionCount()) << k.name;
            EXPECT_EQ(start, f.Order()) << k.name;
            continue;
        }
        if (k.expected == start) {
            EXPECT_EQ(start, f.Order()) << k.name;
            if (f.model.GetUndoActionCount() > nUndo)
                f.model.Undo();
            continue;
        }
        EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(k.expected, f.Order()) << k.name;
        EXPECT_EQ(k.selected.size(), size_t(f.c.m_listSelectShapes.GetCount())) << k.name;
        f.model.Undo();
    }
}

TEST(CanvasArrangeCommands, FlipSkipsProtectedShapesAndSwapsAboutTheCentre)
{
    Fixture f;
    CFODrawShape* a = AddCanvasRect(f.model, 0, 0, 20, 10);
    CFODrawShape* b = AddCanvasRect(f.model, 80, 0, 100, 30);
    a->SetResizeProtect(TRUE);
    b->SetResizeProtect(TRUE);
    f.Select({a, b});
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoFlipHorz(&ui);
    EXPECT_EQ(0, ui.nEnabled);
    f.c.OnFOPFoFlipHorz();
    EXPECT_EQ(nullptr, f.model.PeekUndo());

    a->SetResizeProtect(FALSE);
    b->SetResizeProtect(FALSE);
    f.Select({a, b});
    f.c.OnFOPFoFlipHorz();
    ASSERT_NE(nullptr, f.model.PeekUndo());
    EXPECT_EQ(CRect(80, 0, 100, 10), CRect(a->GetSnapRect()));
    EXPECT_EQ(CRect(0, 0, 20, 30), CRect(b->GetSnapRect()));
    f.model.Undo();
    EXPECT_EQ(CRect(0, 0, 20, 10), CRect(a->GetSnapRect()));
    f.c.OnFOPFoFlipVert();
    EXPECT_EQ(CRect(0, 20, 20, 30), CRect(a->GetSnapRect()));
}

TEST(CanvasArrangeCommands, QuarterTurnsFollowTheAxisDirection)
{
    struct Case
    {
        void (CFOPCanvasCore::*handler)();
        int nAxis;
        int nAngle;  // tenths of a degree
    } cases[] = {
        {&CFOPCanvasCore::OnFOPFoRotateLeft, 1, 2700},
        {&CFOPCanvasCore::OnFOPFoRotateRight, 1, 900},
        {&CFOPCanvasCore::OnFOPFoRotateLeft, -1, 900},
        {&CFOPCanvasCore::OnFOPFoRotateRight, -1, 2700},
    };
    for (const Case& k : cases) {
        Fixture f;
        CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 40, 20);
        f.Select({p});
        f.c.m_nAxisDirection = k.nAxis;
        (f.c.*k.handler)();
        EXPECT_EQ(k.nAngle, (p->GetRotateAngle() % 3600 + 3600) % 3600) << k.nAxis;
        f.model.Undo();
        EXPECT_EQ(0, p->GetRotateAngle() % 3600);
    }
    // Nothing may turn: no step.
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 40, 20);
    p->SetRotateProtect(TRUE);
    f.Select({p});
    f.c.OnFOPFoRotateLeft();
    EXPECT_EQ(nullptr, f.model.PeekUndo());
}

TEST(CanvasArrangeCommands, FreeRotateTogglesAndEndsTheMirrorMode)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 40, 20);
    f.Select({p});
    f.c.m_bRotateFree = FALSE;
    f.c.m_bShearFree = TRUE;
    f.c.m_bBendFree = TRUE;
    f.c.OnFOPFoRotate();
    EXPECT_TRUE(f.c.IsRotateFreeAllowed());
    EXPECT_FALSE(f.c.IsShearFreeMode());
    EXPECT_FALSE(f.c.IsBendFreeMode());
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoRotate(&ui);
    EXPECT_EQ(1, ui.nCheck);
    f.c.OnFOPFoRotate();
    EXPECT_FALSE(f.c.IsRotateFreeAllowed());
    RecordingCmdUI ui2;
    f.c.OnFOPUpdateFoRotate(&ui2);
    EXPECT_EQ(0, ui2.nCheck);

    // In the mirror mode free rotation ends it and takes the saved value.
    f.c.m_bRotateFree = FALSE;
    f.c.m_bMirrorFree = TRUE;
    f.c.SavedRotateFree = FALSE;
    f.c.OnFOPFoRotate();
    EXPECT_FALSE(f.c.IsMirrorFreeMode());
    EXPECT_EQ(1, f.c.nMirrorHidden);
    EXPECT_FALSE(f.c.IsRotateFreeAllowed());

    // A selection that cannot turn keeps the item enabled and unchecked.
    p->SetRotateProtect(TRUE);
    f.Select({p});
    RecordingCmdUI ui3;
    f.c.OnFOPUpdateFoRotate(&ui3);
    EXPECT_EQ(-1, ui3.nEnabled);
    EXPECT_EQ(-1, ui3.nCheck);
}

TEST(CanvasArrangeCommands, SmoothEditAndPointKindsActOnTheFirstMark)
{
    Fixture f;
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(0, 0));
    pts.Add(CPoint(100, 0));
    pts.Add(CPoint(100, 100));
    path->Create(pts, FALSE, CString(), 0);
    f.model.AddShape(path);
    path->Release();
    f.Select({path});

    // No marks: smooth edit is enabled and does nothing; the kinds are off.
    RecordingCmdUI smooth, kind;
    f.c.OnFOPUpdateFoPolySmooth(&smooth);
    EXPECT_EQ(1, smooth.nEnabled);
    f.c.OnFOPUpdateFoPolySymmetric(&kind);
    EXPECT_EQ(0, kind.nEnabled);
    f.c.OnFOPFoPolySmooth();
    EXPECT_EQ(nullptr, f.model.PeekUndo());

    // A first mark without a shape: smooth edit's item is left as it is,
    // the kinds are off, and no command acts.
    f.c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, nullptr));
    RecordingCmdUI orphanSmooth, orphanKind;
    f.c.OnFOPUpdateFoPolySmooth(&orphanSmooth);
    EXPECT_EQ(-1, orphanSmooth.nEnabled);
    EXPECT_EQ(-1, orphanSmooth.nCheck);
    f.c.OnFOPUpdateFoPolyAngular(&orphanKind);
    EXPECT_EQ(0, orphanKind.nEnabled);
    f.c.OnFOPFoPolySmooth();
    f.c.OnFOPFoPolySymmetric();
    EXPECT_EQ(nullptr, f.model.PeekUndo());
    f.c.m_listPathMarks.Clear();

    f.c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, path));
    EXPECT_FALSE(path->IsSmoothEdit());
    f.c.OnFOPFoPolySmooth();
    EXPECT_TRUE(path->IsSmoothEdit());
    RecordingCmdUI smooth2;
    f.c.OnFOPUpdateFoPolySmooth(&smooth2);
    EXPECT_EQ(1, smooth2.nCheck);
    f.c.OnFOPFoPolySmooth();
    EXPECT_FALSE(path->IsSmoothEdit());
    f.model.Undo();
    EXPECT_TRUE(path->IsSmoothEdit());

    // The marked corner becomes symmetric, undoably; the item follows.
    ASSERT_TRUE(path->GetCompositePoly()[0].IsFlagSupport());
    EXPECT_EQ(fopPathSmoothAngular, f.c.GetSmoothFlag());
    RecordingCmdUI angular;
    f.c.OnFOPUpdateFoPolyAngular(&angular);
    EXPECT_EQ(1, angular.nCheck);
    f.c.OnFOPFoPolySymmetric();
    EXPECT_EQ(fopPathSmoothSymmetric, f.c.GetSmoothFlag());
    RecordingCmdUI sym;
    f.c.OnFOPUpdateFoPolySymmetric(&sym);
    EXPECT_EQ(1, sym.nCheck);
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoPolySymmetric();
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount()) << "the kind it has already";
    f.model.Undo();
    EXPECT_EQ(fopPathSmoothAngular, f.c.GetSmoothFlag());
}

namespace {

// Tables that record the column insertions the command asks of them.
class RecordingTable : public CFOPTableShape
{
public:
    std::vector<std::pair<int, double>> inserts;
    void InsertNewColumn(int nCol, double dWidth) override
    {
        inserts.push_back({nCol, dWidth});
        CFOPTableShape::InsertNewColumn(nCol, dWidth);
    }
};

class RecordingNewTable : public FOXNewTableShape
{
public:
    std::vector<std::string> calls;
    void onInsert(int nKind, int bAfter, int nCount) override
    {
        calls.push_back("insert " + std::to_string(nKind) + " " + std::to_string(bAfter) + " " +
                        std::to_string(nCount));
        FOXNewTableShape::onInsert(nKind, bAfter, nCount);
    }
    void UpdateHardWay() override
    {
        calls.push_back("layout");
        FOXNewTableShape::UpdateHardWay();
    }
    void UpdateControl() override
    {
        calls.push_back("control");
        FOXNewTableShape::UpdateControl();
    }
};

template <class Table> Table* AddTable(CFODataModel& model)
{
    Table* t = new Table;
    t->AddRef();
    CRect rc(0, 0, 200, 90);
    t->Create(rc, 3, 4, "t");
    model.AddShape(t);
    t->Release();
    return t;
}

} // namespace

TEST(CanvasArrangeCommands, AColumnToTheRightOfAnOldStyleTable)
{
    Fixture f;
    RecordingTable* t = AddTable<RecordingTable>(f.model);
    f.Select({t});
    CRect rcUpdate = t->GetBoundRect();
    rcUpdate.bottom += 22;
    // No selected cell: after the last column, 60 wide.
    f.c.OnFOPFoTableCellAddcolAfter();
    EXPECT_EQ(5, t->GetColCount());
    ASSERT_EQ(1u, t->inserts.size());
    EXPECT_EQ(4, t->inserts[0].first);
    EXPECT_DOUBLE_EQ(60.0, t->inserts[0].second);
    CFOPTableKeyDataAction* pAction = dynamic_cast<CFOPTableKeyDataAction*>(f.model.PeekUndo());
    ASSERT_NE(nullptr, pAction);
    EXPECT_TRUE(pAction->GetResetSelectState());
    EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect());
    ASSERT_NE(nullptr, pAction->m_pNewData);
    EXPECT_EQ(5, pAction->m_pNewData->m_nCols);
    f.model.Undo();
    EXPECT_EQ(4, t->GetColCount());
    f.model.Redo();
    EXPECT_EQ(5, t->GetColCount());
    f.model.Undo();
    // A selected cell of the second column: the new column goes after it.
    CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(t->HitTestGrid(CPoint(75, 45)));
    ASSERT_NE(nullptr, pCell);
    pCell->SetSelected(TRUE);
    f.c.OnFOPFoTableCellAddcolAfter();
    ASSERT_EQ(2u, t->inserts.size());
    EXPECT_EQ(2, t->inserts[1].first);
    EXPECT_DOUBLE_EQ(60.0, t->inserts[1].second);
    EXPECT_EQ(5, t->GetColCount());
    f.model.Undo();
    EXPECT_EQ(4, t->GetColCount());
    // No table: nothing.
    CFODrawShape* p = AddCanvasRect(f.model, 300, 0, 340, 40);
    f.Select({p});
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoTableCellAddcolAfter();
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    // Two tables selected are no table either.
    RecordingTable* t2 = AddTable<RecordingTable>(f.model);
    f.Select({t, t2});
    f.c.OnFOPFoTableCellAddcolAfter();
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    EXPECT_EQ(2u, t->inserts.size());
    EXPECT_TRUE(t2->inserts.empty());
}

TEST(CanvasArrangeCommands, AColumnToTheRightOfANewerTable)
{
    Fixture f;
    RecordingNewTable* t = AddTable<RecordingNewTable>(f.model);
    f.Select({t});
    CRect rcUpdate = t->GetBoundRect();
    rcUpdate.bottom += 22;
    f.c.OnFOPFoTableCellAddcolAfter();
    // One column after the current cell, then the layout and the control.
    EXPECT_EQ((std::vector<std::string>{"insert 2008 1 1", "layout", "control"}), t->calls);
    EXPECT_EQ(5, t->GetColCount());
    // The newer table is never taken for an old-style one.
    EXPECT_EQ(nullptr, dynamic_cast<CFOPTableKeyDataAction*>(f.model.PeekUndo()));
    CFOPSdrTableGeoAction* pAction = dynamic_cast<CFOPSdrTableGeoAction*>(f.model.PeekUndo());
    ASSERT_NE(nullptr, pAction);
    EXPECT_TRUE(pAction->GetResetSelectState());
    EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect());
    ASSERT_NE(nullptr, pAction->m_pNewData);
    EXPECT_EQ(5, pAction->m_pNewData->m_nCols);
    f.model.Undo();
    EXPECT_EQ(4, t->GetColCount());
    f.model.Redo();
    EXPECT_EQ(5, t->GetColCount());
}

TEST(CanvasArrangeCommands, CommandStringsEndInTheirTooltips)
{
    struct Case
    {
        UINT nId;
        const char* tip;
    } cases[] = {
        {ID_FO_DESIGN, "Design mode"},
        {ID_FO_EDIT_SPOT, "Edit Points"},
        {ID_FO_CUSTOM_PROPERTIES, "Custom Properties"},
        {ID_FO_COMPS_SELECT, "Shapes List..."},
        {ID_FO_GRID, "Grid"},
        {ID_FO_MARGIN, "Margin"},
        {ID_FO_TAB_ORDER, "Tab Order"},
        {ID_FO_FILE_EXPORT, "Export"},
        {ID_FO_ALIGN_LEFT, "Align Left"},
        {ID_FO_ALIGN_RIGHT, "Align Right"},
        {ID_FO_ALIGN_TOP, "Align Top"},
        {ID_FO_ALIGN_BOTTOM, "Align Bottom"},
        {ID_FO_ALIGN_CENTER, "Align Center"},
        {ID_FO_ALIGN_VCENTER, "Align Middle"},
        {ID_FO_ALIGN_INVIEW_HOR, "Center In form(Horizontal)"},
        {ID_FO_ALIGN_INVIEW_VER, "Center In form(Vertical)"},
        {ID_FO_SPACE_ACROSS, "Space Across"},
        {ID_FO_SPACE_DOWN, "Space Down"},
        {ID_FO_SIZE_WIDTH, "Same Width"},
        {ID_FO_SIZE_HEIGHT, "Same Height"},
        {ID_FO_SIZE_ALL, "Same Size"},
        {ID_FO_FRONT, "Bring to Front"},
        {ID_FO_BACK, "Send to Back"},
        {ID_FO_FORWARD, "Bring Forward"},
        {ID_FO_BACKWARD, "Send Backward"},
        {ID_FO_FLIP_HORZ, "Flip Horizontal"},
        {ID_FO_FLIP_VERT, "Flip Vertical"},
        {ID_FO_ROTATE_LEFT, "Rotate Left"},
        {ID_FO_ROTATE_RIGHT, "Rotate Right"},
        {ID_FO_ROTATE, "Free Rotate"},
        {ID_FO_POLY_SMOOTH, "Smooth Edit"},
    };
    for (const Case& k : cases) {
        CString str;
        ASSERT_TRUE(str.LoadString(k.nId)) << k.nId;
        const int nBreak = str.Find('\n');
        ASSERT_GE(nBreak, 0) << k.nId;
        EXPECT_STREQ(k.tip, LPCSTR(str.Mid(nBreak + 1))) << k.nId;
    }
    // The context-menu kinds and the column command have menu texts only.
    for (UINT nId : {ID_FO_POLY_SYMMETRIC, ID_FO_POLY_ASYMMETRIC, ID_FO_POLY_ANGULAR, ID_FO_TABLE_CELL_ADDCOL_AFTER}) {
        CString str;
        EXPECT_FALSE(str.LoadString(nId)) << nId;
    }
}
