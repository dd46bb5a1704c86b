// Presses on the parts of shapes: sub-graph expand buttons, list control
// scroll buttons, table borders, headers and cells, the refresh of the
// focus control, and on the grips of links and paths: ends locked to their
// ports, turn-corner centre segments, new-path segments and grip marks.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "geometry/FOPathSegment.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

class PartsCanvas : public RecordingCanvas
{
public:
    std::vector<CFOPSubGraphShape*> expanded;
    // Grip the pickers report: the shape and index, -1 for none.
    int nHandle = -1, nCentre = -1;
    void DoExpandOrCollectShape(CFOPSubGraphShape* p, UINT) override { expanded.push_back(p); }
    void ResetToSelectMode() override { ActionState = 0; }
    int nMakeLine = 0, nMakeCurve = 0;
    void OnFOPPolyMakeline() override { ++nMakeLine; }
    void OnFOPPolyMakecurve() override { ++nMakeCurve; }
    CFODrawShape* PickShapeHandle(CFODrawShape* p, const CPoint&, int& n) override
    {
        n = nHandle;
        return nHandle >= 0 ? p : nullptr;
    }
    CFODrawShape* PickShapeCenterHandle(CFODrawShape* p, const CPoint&, int& n) override
    {
        n = nCentre;
        return nCentre >= 0 ? p : nullptr;
    }
    CFODrawShape* PickShapeRotateHandle(CFODrawShape*, const CPoint&) override { return nullptr; }
    CFODrawShape* PickShapeCenterNewHandle(const CPoint&, int& n) override
    {
        n = -1;
        return nullptr;
    }
    CFODrawShape* PickShapePlusHandle(CFODrawShape*, const CPoint&, int& n, int& k) override
    {
        n = -1;
        k = 0;
        return nullptr;
    }
};

class ButtonGraph : public CFOPSubGraphShape
{
public:
    CFOPSubGraphShape* pButton = nullptr;
    CFOPSubGraphShape* HitExpandClickButton(const CPoint&, UINT) override { return pButton; }
};

class ScrollList : public CFOListCtrlShape
{
public:
    BOOL bUp = FALSE, bDown = FALSE;
    CObject* pItem = nullptr;
    int nUp = 0, nDown = 0;
    BOOL HitTestUpButton(const CPoint&) override { return bUp; }
    BOOL HitTestDownButton(const CPoint&) override { return bDown; }
    void ScrollUp() override { ++nUp; }
    void ScrollDown() override { ++nDown; }
    CObject* HitTestGrid(const CPoint&) override { return pItem; }
};

// A table whose parts under the point the test sets; the newer table
// answers the same when it is one.
template <class Base>
class ScriptTable : public Base
{
public:
    int nColumn = -1, nRow = -1, nColumnHeader = -1, nRowHeader = -1;
    CObject* pCell = nullptr;
    std::vector<int> columnsSelected, rowsSelected;
    int nResets = 0;
    CObject* pStarted = nullptr;
    BOOL HitTestColumn(const CPoint&, int& i) override { return Hit(nColumn, i); }
    BOOL HitTestRow(const CPoint&, int& i) override { return Hit(nRow, i); }
    BOOL HitTestColumnHeader(const CPoint&, int& i) override { return Hit(nColumnHeader, i); }
    BOOL HitTestRowHeader(const CPoint&, int& i) override { return Hit(nRowHeader, i); }
    CObject* HitTestGrid(const CPoint&) override { return pCell; }
    double GetColumnSize(int i) override { return 10.0 + i; }
    double GetRowSize(int i) override { return 20.0 + i; }
    void SelectOneColumn(int i) override { columnsSelected.push_back(i); }
    void SelectOneRow(int i) override { rowsSelected.push_back(i); }
    void ResetAllSelection() override { ++nResets; }

private:
    static BOOL Hit(int n, int& i)
    {
        if (n < 0)
            return FALSE;
        i = n;
        return TRUE;
    }
};

class ScriptNewTable : public ScriptTable<FOXNewTableShape>
{
public:
    void selectColumn(int i) override { columnsSelected.push_back(100 + i); }
    void selectRow(int i) override { rowsSelected.push_back(100 + i); }
    void GetSelPos(int& r, int& c) const override
    {
        r = 4;
        c = 5;
    }
    void StartSelection(CObject* p) override { pStarted = p; }
};

template <class T>
T* Added(CFODataModel& model, T* p, const FOPRect& rc)
{
    p->AddRef();
    p->Create(rc);
    model.AddShape(p);
    p->Release();
    return p;
}

struct Fixture
{
    PagedModel model;
    PartsCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
};

} // namespace

// ---- Shape bodies

TEST(CanvasPressParts, ExpandButtonOfASubGraphExpandsItAndSelectsItOnBothButtons)
{
    for (UINT button : {1u, 2u}) {
        Fixture f;
        ButtonGraph* g = Added(f.model, new ButtonGraph, FOPRect(100, 100, 200, 200));
        g->pButton = g;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), button)) << button;
        ASSERT_EQ(1u, f.c.expanded.size());
        EXPECT_EQ(g, f.c.expanded[0]);
        EXPECT_EQ(CPoint(150, 150), f.c.PressLogPoint);
        ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
        EXPECT_EQ(g, f.c.m_listSelectShapes.GetHead());
        EXPECT_EQ(0, f.c.ActionState) << "no move follows";
    }
    // Off the button the press is an ordinary one.
    Fixture f;
    ButtonGraph* g = Added(f.model, new ButtonGraph, FOPRect(100, 100, 200, 200));
    EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
    EXPECT_TRUE(f.c.expanded.empty());
    EXPECT_EQ(114, f.c.ActionState);
    EXPECT_TRUE(f.c.m_listSelectShapes.Find(g));
}

TEST(CanvasPressParts, LeastSubGraphHasNoExpandButtonAndTheLeastExpandIsUndoable)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFOPSubGraphShape* g = Added(model, new CFOPSubGraphShape, FOPRect(0, 0, 50, 50));
    EXPECT_EQ(nullptr, g->HitExpandClickButton(CPoint(25, 25), 0));
    const BOOL bWas = g->GetExpand();
    c.DoExpandOrCollectShape(g, 0);
    EXPECT_NE(bWas, g->GetExpand());
    model.Undo();
    EXPECT_EQ(bWas, g->GetExpand());
}

TEST(CanvasPressParts, ListControlScrollButtonsScrollOnBothButtons)
{
    struct Case
    {
        BOOL bUp, bDown;
        UINT button;
        int nUp, nDown;
    } cases[] = {{TRUE, FALSE, 1, 1, 0}, {FALSE, TRUE, 1, 0, 1}, {TRUE, TRUE, 2, 1, 0}, {FALSE, TRUE, 2, 0, 1}};
    for (const Case& k : cases) {
        Fixture f;
        ScrollList* l = Added(f.model, new ScrollList, FOPRect(100, 100, 200, 200));
        l->bUp = k.bUp;
        l->bDown = k.bDown;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), k.button));
        EXPECT_EQ(k.nUp, l->nUp);
        EXPECT_EQ(k.nDown, l->nDown);
        EXPECT_EQ(0, f.c.ActionState);
        EXPECT_TRUE(f.c.m_listSelectShapes.Find(l));
    }
    // An item takes the press without a drag.
    Fixture f;
    ScrollList* l = Added(f.model, new ScrollList, FOPRect(100, 100, 200, 200));
    CFOPTableCell item;
    l->pItem = &item;
    EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_TRUE(f.c.m_listSelectShapes.Find(l));
}

TEST(CanvasPressParts, LeastListControlScrollsWithinItsTop)
{
    CFOListCtrlShape* l = new CFOListCtrlShape;
    l->AddRef();
    EXPECT_FALSE(l->HitTestUpButton(CPoint(-1000, -1000)));
    EXPECT_FALSE(l->HitTestDownButton(CPoint(-1000, -1000)));
    l->ScrollUp();
    EXPECT_EQ(0, l->GetTopIndex());
    l->ScrollDown();
    EXPECT_EQ(1, l->GetTopIndex());
    l->Release();
}

TEST(CanvasPressParts, TableBordersArmTheirDragsOnBothButtons)
{
    struct Case
    {
        int nColumn, nRow;
        UINT button;
        int state, index;
        double size;
    } cases[] = {
        {2, -1, 1, 147, 2, 12.0}, {-1, 3, 1, 149, 3, 23.0}, {2, -1, 2, 147, 2, 12.0}, {-1, 0, 2, 149, 0, 20.0}};
    for (const Case& k : cases) {
        Fixture f;
        auto* t = Added(f.model, new ScriptTable<CFOPTableShape>, FOPRect(100, 100, 200, 200));
        t->nColumn = k.nColumn;
        t->nRow = k.nRow;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), k.button));
        EXPECT_EQ(k.state, f.c.ActionState);
        EXPECT_EQ(k.index, f.c.TableLineIndex);
        EXPECT_DOUBLE_EQ(k.size, f.c.TableLineSize);
        EXPECT_EQ(t, f.c.EditSpotShape);
        EXPECT_EQ(CPoint(150, 150), f.c.PressLogPoint);
    }
    // The newer table keeps no size.
    Fixture f;
    auto* t = Added(f.model, new ScriptNewTable, FOPRect(100, 100, 200, 200));
    t->nRow = 1;
    f.c.TableLineSize = -5.0;
    EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
    EXPECT_EQ(149, f.c.ActionState);
    EXPECT_EQ(1, f.c.TableLineIndex);
    EXPECT_DOUBLE_EQ(-5.0, f.c.TableLineSize);
}

TEST(CanvasPressParts, TableHeadersSelectAColumnOrARow)
{
    {
        Fixture f;
        auto* t = Added(f.model, new ScriptTable<CFOPTableShape>, FOPRect(100, 100, 200, 200));
        t->nColumnHeader = 4;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
        EXPECT_EQ(std::vector<int>{4}, t->columnsSelected);
        EXPECT_EQ(0, f.c.ActionState);
        EXPECT_TRUE(f.c.m_listSelectShapes.Find(t));
    }
    {
        Fixture f;
        auto* t = Added(f.model, new ScriptNewTable, FOPRect(100, 100, 200, 200));
        t->nRowHeader = 2;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 2));
        EXPECT_EQ(std::vector<int>{102}, t->rowsSelected);
        EXPECT_TRUE(t->columnsSelected.empty());
    }
}

TEST(CanvasPressParts, TableCellsAreSelectedByTheLeftButtonOnly)
{
    {
        Fixture f;
        auto* t = Added(f.model, new ScriptTable<CFOPTableShape>, FOPRect(100, 100, 200, 200));
        CFOPTableCell cell;
        t->pCell = &cell;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
        EXPECT_EQ(151, f.c.ActionState);
        EXPECT_TRUE(cell.IsSelected());
        EXPECT_EQ(1, t->nResets);
    }
    {
        // The right button leaves the cells alone and selects the table.
        Fixture f;
        auto* t = Added(f.model, new ScriptTable<CFOPTableShape>, FOPRect(100, 100, 200, 200));
        CFOPTableCell cell;
        t->pCell = &cell;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 2));
        EXPECT_EQ(0, f.c.ActionState);
        EXPECT_FALSE(cell.IsSelected());
        EXPECT_EQ(0, t->nResets);
        EXPECT_TRUE(f.c.m_listSelectShapes.Find(t));
    }
    {
        Fixture f;
        auto* t = Added(f.model, new ScriptNewTable, FOPRect(100, 100, 200, 200));
        CFOPNewTableCell cell;
        t->pCell = &cell;
        EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 150), 1));
        EXPECT_EQ(151, f.c.ActionState);
        EXPECT_TRUE(cell.IsSelected());
        EXPECT_EQ(&cell, t->pStarted);
        EXPECT_EQ(4, f.c.TableOldSelPos[0]);
        EXPECT_EQ(5, f.c.TableOldSelPos[1]);
    }
}

// ---- Grips of links and paths

namespace {

struct LinkFixture : Fixture
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOLinkShape* link = nullptr;
    explicit LinkFixture(CFOLinkShape* pLink, BOOL bFrom, BOOL bTo, std::vector<CPoint> pts)
    {
        a = AddCanvasRect(model, 0, 0, 40, 40);
        b = AddCanvasRect(model, 300, 300, 340, 340);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        link = pLink;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        for (const CPoint& p : pts)
            ar.Add(p);
        link->Create(&ar, bFrom ? pa : nullptr, bTo ? pb : nullptr);
        model.AddShape(link);
        link->Release();
        link->SetPolyObject(TRUE);
        c.AddToSelection(link);
    }
    int PressGrip(int nHandle, int nCentre)
    {
        c.nHandle = nHandle;
        c.nCentre = nCentre;
        return c.PickInSingleShapeSpots(link, 0, CPoint(5, 5), 1);
    }
};

} // namespace

TEST(CanvasPressParts, LinkEndsLockedToTheirPortsAreHitButStay)
{
    struct Case
    {
        int nIndex;
        BOOL bStartLocked, bEndLocked, bFrom, bTo;
        int state;
    } cases[] = {
        {0, FALSE, FALSE, TRUE, TRUE, 112}, {0, TRUE, FALSE, TRUE, TRUE, 0},  {0, TRUE, FALSE, FALSE, TRUE, 112},
        {2, FALSE, TRUE, TRUE, TRUE, 0},    {2, FALSE, TRUE, TRUE, FALSE, 112}, {2, TRUE, FALSE, TRUE, TRUE, 112},
        {1, TRUE, TRUE, TRUE, TRUE, 116},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.nIndex << k.bStartLocked << k.bEndLocked << k.bFrom << k.bTo);
        LinkFixture f(new CFOLinkShape, k.bFrom, k.bTo, {CPoint(40, 20), CPoint(170, 20), CPoint(300, 320)});
        f.link->SetStartLinkLocked(k.bStartLocked);
        f.link->SetEndLinkLocked(k.bEndLocked);
        EXPECT_EQ(1, f.PressGrip(k.nIndex, -1));
        EXPECT_EQ(k.state, f.c.ActionState);
    }
}

TEST(CanvasPressParts, TurnCornerCentreSegmentAtAnAttachedEndGetsItsOwnPoints)
{
    const std::vector<CPoint> pts = {CPoint(40, 20), CPoint(170, 20), CPoint(170, 320), CPoint(300, 320)};
    {
        // The first segment of a link that starts at a port.
        LinkFixture f(new CFOTurnCornerLinkShape, TRUE, FALSE, pts);
        EXPECT_EQ(1, f.PressGrip(-1, 0));
        EXPECT_EQ(120, f.c.ActionState);
        ASSERT_EQ(6, f.link->GetPointCount());
        EXPECT_EQ(CPoint(105, 20), f.link->GetPointAt(1));
        EXPECT_EQ(CPoint(105, 20), f.link->GetPointAt(2));
        EXPECT_EQ(3, f.c.SpotDragIndex);
        EXPECT_EQ(CPoint(40, 20), f.link->GetPointAt(0)) << "the end stays on its port";
    }
    {
        // The last segment of a link that ends at a port.
        LinkFixture f(new CFOTurnCornerLinkShape, FALSE, TRUE, pts);
        EXPECT_EQ(1, f.PressGrip(-1, 2));
        EXPECT_EQ(120, f.c.ActionState);
        ASSERT_EQ(6, f.link->GetPointCount());
        EXPECT_EQ(CPoint(235, 320), f.link->GetPointAt(3));
        EXPECT_EQ(CPoint(235, 320), f.link->GetPointAt(4));
        EXPECT_EQ(3, f.c.SpotDragIndex);
    }
    {
        // An inner segment is dragged as it is.
        LinkFixture f(new CFOTurnCornerLinkShape, TRUE, TRUE, pts);
        EXPECT_EQ(1, f.PressGrip(-1, 1));
        EXPECT_EQ(4, f.link->GetPointCount());
        EXPECT_EQ(2, f.c.SpotDragIndex);
    }
    {
        // Attached at neither end: not grabbed.
        LinkFixture f(new CFOTurnCornerLinkShape, FALSE, FALSE, pts);
        EXPECT_EQ(0, f.PressGrip(-1, 1));
        EXPECT_EQ(0, f.c.ActionState);
    }
}

TEST(CanvasPressParts, TurnCornerPointNextToAnAttachedStartGetsCentrePointsFirst)
{
    const std::vector<CPoint> pts = {CPoint(40, 20), CPoint(170, 20), CPoint(170, 320), CPoint(300, 320)};
    LinkFixture f(new CFOTurnCornerLinkShape, TRUE, FALSE, pts);
    EXPECT_EQ(1, f.PressGrip(1, -1));
    EXPECT_EQ(116, f.c.ActionState);
    EXPECT_EQ(6, f.link->GetPointCount());
    EXPECT_EQ(3, f.c.SpotDragIndex);
    EXPECT_EQ(CPoint(170, 20), f.link->GetPointAt(3));
}

TEST(CanvasPressParts, PressOnANewPathInPointEditingKeepsTheSegmentUnderIt)
{
    PagedModel model;
    PartsCanvas c;
    c.SetCurrentModel(&model);
    CFOPNewPathShape* p = new CFOPNewPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> ar;
    ar.Add(CPoint(100, 100));
    ar.Add(CPoint(200, 100));
    ar.Add(CPoint(200, 200));
    p->Create(ar, FALSE, CString());
    model.AddShape(p);
    p->Release();
    p->SetPolyObject(TRUE);
    p->SetEditPointAllowed(TRUE);
    c.AddToSelection(p);
    c.m_bEditSpotMode = TRUE;
    c.PickInShapeSpots(0, CPoint(150, 101), 1);
    ASSERT_NE(nullptr, c.HitPathSegment);
    // Off the path the old segment goes and none is kept.
    std::unique_ptr<FOPathSegment> seg(p->HitTestSegment(CPoint(201, 150)));
    ASSERT_NE(nullptr, seg);
    EXPECT_EQ(nullptr, p->HitTestSegment(CPoint(150, 150)));
}

namespace {

class RefreshControl : public CFONewDrawEdit
{
public:
    RefreshControl() : CFONewDrawEdit(nullptr) {}
    int nRefreshed = 0;
    void Refresh() override { ++nRefreshed; }
};

class ControlRect : public CFORectShape
{
public:
    void SetControl(CFONewDrawEdit* p) { m_pCurrentControl = p; }
};

} // namespace

TEST(CanvasPressParts, APressOnAShapeRefreshesTheFocusControl)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 160);
    ControlRect* focus = Added(f.model, new ControlRect, FOPRect(300, 300, 340, 340));
    RefreshControl control;
    focus->SetControl(&control);
    f.c.m_pFocusShape = focus;
    EXPECT_EQ(1, f.c.PickInShape(0, CPoint(150, 130), 1));
    EXPECT_EQ(1, control.nRefreshed);
    EXPECT_TRUE(f.c.m_listSelectShapes.Find(r));
    // A press on empty canvas does not reach it.
    EXPECT_EQ(0, f.c.PickInShape(0, CPoint(600, 600), 1));
    EXPECT_EQ(1, control.nRefreshed);
    f.c.m_pFocusShape = nullptr;
    focus->SetControl(nullptr);
}

TEST(CanvasPressParts, GripOfAPointEditedPathReplacesMarksElsewhere)
{
    PagedModel model;
    PartsCanvas c;
    c.SetCurrentModel(&model);
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> ar;
    ar.Add(CPoint(100, 100));
    ar.Add(CPoint(200, 100));
    ar.Add(CPoint(200, 200));
    p->Create(ar, FALSE, CString(), 0);
    model.AddShape(p);
    p->Release();
    p->SetPolyObject(TRUE);
    p->SetEditPointAllowed(TRUE);
    c.AddToSelection(p);
    c.m_bEditSpotMode = TRUE;
    // The first segment is marked.
    FOPRect rc(95, 95, 205, 105);
    p->GetCompositePoly().GetMarksInRect(c.m_listPathMarks, rc, p);
    ASSERT_EQ(1, c.m_listPathMarks.GetCount());
    int nMark = -1;
    ASSERT_FALSE(c.DoHitPathMark(CPoint(200, 200), nMark));
    // A grip is current from the press before; the last point's grip
    // takes the marks that its pick square holds: none.
    c.EditSpotShape = p;
    c.SpotDragIndex = 2;
    c.nHandle = 2;
    EXPECT_EQ(1, c.PickInSingleShapeSpots(p, 0, CPoint(200, 200), 1));
    EXPECT_EQ(116, c.ActionState);
    EXPECT_EQ(0, c.m_listPathMarks.GetCount());
}

TEST(CanvasPressParts, ShiftPressOnOneMarkedSegmentTurnsACurveIntoALineAndALineIntoACurve)
{
    for (bool bCurve : {false, true}) {
        SCOPED_TRACE(bCurve);
        PagedModel model;
        PartsCanvas c;
        c.SetCurrentModel(&model);
        // A first segment short enough for the pick square, then a long one.
        FOPSimplePolygon poly(8, 8);
        int n = 0;
        poly.Insert(n++, FOPPoint(100, 100));
        if (bCurve) {
            poly.Insert(n++, FOPPoint(101, 101), FOP_POLY_CONTROL);
            poly.Insert(n++, FOPPoint(103, 101), FOP_POLY_CONTROL);
        }
        poly.Insert(n++, FOPPoint(104, 102));
        poly.Insert(n++, FOPPoint(200, 102));
        FOPSimpleCompositePolygon comp;
        comp.Insert(poly, int(FOP_CONTAINER_APPEND));
        CFOPathShape* p = new CFOPathShape;
        p->AddRef();
        p->Create(FOP_KIND_PATH_OPEN, comp);
        model.AddShape(p);
        p->Release();
        p->SetPolyObject(TRUE);
        p->SetEditPointAllowed(TRUE);
        c.AddToSelection(p);
        c.m_bEditSpotMode = TRUE;
        c.PickInSingleShapeSpots(p, MK_SHIFT, CPoint(102, 101), 1);
        ASSERT_EQ(1, c.m_listPathMarks.GetCount());
        EXPECT_EQ(bCurve ? 1 : 0, c.nMakeLine);
        EXPECT_EQ(bCurve ? 0 : 1, c.nMakeCurve);
        // Without Shift the segment is only marked.
        c.m_listPathMarks.Clear();
        c.PickInSingleShapeSpots(p, 0, CPoint(102, 101), 1);
        EXPECT_EQ(1, c.m_listPathMarks.GetCount());
        EXPECT_EQ(1, c.nMakeLine + c.nMakeCurve);
    }
}
