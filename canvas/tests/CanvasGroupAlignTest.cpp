// Grouping, ungrouping and drawing order, then align, same size, spacing,
// centring in an area and the walk through the zoom history, each driven
// on a real canvas over a model and checked by the shapes' places and the
// undo history.
#include <gtest/gtest.h>

#include <vector>

#include "DragHost.h"
#include "model/FOOrderActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

CRect Snap(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

void SelectionOf(CFOPCanvasCore& c, CFOCanvasShapeList& list)
{
    for (POSITION pos = c.GetSelectShapes()->GetHeadPosition(); pos;)
        list.AddTail(c.GetSelectShapes()->GetNext(pos));
}

void Select(CFOPCanvasCore& c, std::initializer_list<CFODrawShape*> shapes)
{
    c.RemoveAllFromSelection(0, 1, 1);
    for (CFODrawShape* p : shapes)
        c.AddToSelection(p);
}

// A group of two rectangles placed in the model.
CFOGroupShape* AddGroup(CFODataModel& model, CFORectShape*& r1, CFORectShape*& r2)
{
    r1 = new CFORectShape;
    r1->AddRef();
    r1->Create(FOPRect(10, 10, 40, 40));
    r2 = new CFORectShape;
    r2->AddRef();
    r2->Create(FOPRect(60, 10, 90, 40));
    CFOCanvasShapeList parts;
    parts.AddTail(r1);
    parts.AddTail(r2);
    CFOGroupShape* g = new CFOGroupShape;
    g->AddRef();
    g->Create(FOPRect(10, 10, 90, 40), CString());
    g->AddShapes(&parts);
    model.AddShape(g);
    g->Release();
    r1->Release();
    r2->Release();
    return g;
}

} // namespace

// ---- Grouping

TEST(CanvasGroup, TopLevelShapesBecomeOneGroupInOneStep)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(h.model, 250, 120, 300, 200);
    AddCanvasRect(h.model, 400, 400, 450, 450);
    Select(h.c, {b, a});
    CFOCanvasShapeList list;
    SelectionOf(h.c, list);
    const int nUndo = h.model.GetUndoActionCount();
    EXPECT_EQ(nullptr, h.c.DoGroupAction(&list));
    EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
    ASSERT_EQ(2, h.model.GetCompsCount());
    CFOGroupShape* g = dynamic_cast<CFOGroupShape*>(h.model.GetShapeAt(1));
    ASSERT_NE(nullptr, g);
    // The members left the selection; the refresh after the step selects
    // what it added, the group.
    ASSERT_EQ(1, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(g, h.c.GetSelectShapes()->GetHead());
    ASSERT_EQ(2, g->GetCompList()->GetCount());
    // Back to front, whatever the selection order.
    EXPECT_EQ(a, g->GetShapeAt(0));
    EXPECT_EQ(b, g->GetShapeAt(1));
    EXPECT_EQ(CRect(100, 100, 300, 200), Snap(g));
    EXPECT_FALSE(g->GetObjectName().IsEmpty());
    EXPECT_FALSE(h.model.FindShape(a));
    EXPECT_EQ(g, a->GetMainShape());

    h.model.Undo();
    EXPECT_EQ(3, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(a));
    EXPECT_TRUE(h.model.FindShape(b));
    h.model.Redo();
    EXPECT_EQ(2, h.model.GetCompsCount());
}

TEST(CanvasGroup, TheCompositeVariantGroupsAlike)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(h.model, 250, 120, 300, 200);
    Select(h.c, {a, b});
    CFOCanvasShapeList list;
    SelectionOf(h.c, list);
    EXPECT_EQ(nullptr, h.c.DoCompositeAction(&list));
    ASSERT_EQ(1, h.model.GetCompsCount());
    EXPECT_NE(nullptr, dynamic_cast<CFOGroupShape*>(h.model.GetShapeAt(0)));
}

TEST(CanvasGroup, PartsOfOneCompositeGroupInsideIt)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr;
    CFOGroupShape* g = AddGroup(h.model, r1, r2);
    ASSERT_EQ(g, r1->GetMainShape());
    CFOCanvasShapeList list;
    list.AddTail(r1);
    list.AddTail(r2);
    h.c.DoGroupAction(&list);
    ASSERT_EQ(1, h.model.GetCompsCount());
    ASSERT_EQ(1, g->GetCompList()->GetCount());
    CFOGroupShape* inner = dynamic_cast<CFOGroupShape*>(g->GetShapeAt(0));
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(2, inner->GetCompList()->GetCount());
    EXPECT_EQ(r1, inner->GetShapeAt(0));
    EXPECT_EQ(r2, inner->GetShapeAt(1));
    EXPECT_FALSE(h.model.FindShape(r1));
}

TEST(CanvasGroup, AMixedSetGoesToTheTopLevel)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr;
    CFOGroupShape* g = AddGroup(h.model, r1, r2);
    CFORectShape* a = AddCanvasRect(h.model, 300, 300, 350, 350);
    CFOCanvasShapeList list;
    list.AddTail(r1);
    list.AddTail(a);
    h.c.DoGroupAction(&list);
    ASSERT_EQ(2, h.model.GetCompsCount());
    EXPECT_EQ(1, g->GetCompList()->GetCount());
    CFOGroupShape* made = dynamic_cast<CFOGroupShape*>(h.model.GetShapeAt(1));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(2, made->GetCompList()->GetCount());
}

TEST(CanvasGroup, DeleteProtectedShapesStayOut)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(h.model, 250, 120, 300, 200);
    CFORectShape* k = AddCanvasRect(h.model, 400, 400, 450, 450);
    k->SetDeleteProtect(TRUE);
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(b);
    list.AddTail(k);
    h.c.DoGroupAction(&list);
    ASSERT_EQ(2, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(k));
    CFOGroupShape* g = dynamic_cast<CFOGroupShape*>(h.model.GetShapeAt(1));
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(2, g->GetCompList()->GetCount());
}

TEST(CanvasGroup, NothingToGroupAddsNoStep)
{
    struct Case
    {
        const char* name;
        bool bList;
    };
    for (const Case& k : {Case{"no list", false}, Case{"empty list", true}}) {
        SCOPED_TRACE(k.name);
        DragHost h;
        AddCanvasRect(h.model, 100, 100, 200, 150);
        CFOCanvasShapeList list;
        const int nUndo = h.model.GetUndoActionCount();
        EXPECT_EQ(nullptr, h.c.DoGroupAction(k.bList ? &list : nullptr));
        EXPECT_EQ(nUndo, h.model.GetUndoActionCount());
        EXPECT_EQ(1, h.model.GetCompsCount());
    }
}

// ---- Ungrouping

TEST(CanvasGroup, UngroupingPutsThePartsBack)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr;
    CFOGroupShape* g = AddGroup(h.model, r1, r2);
    const int nUndo = h.model.GetUndoActionCount();
    EXPECT_NE(nullptr, h.c.DoUnGroupAction(g));
    EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
    EXPECT_EQ(2, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(r1));
    EXPECT_TRUE(h.model.FindShape(r2));
    h.model.Undo();
    EXPECT_EQ(1, h.model.GetCompsCount());
    EXPECT_EQ(nullptr, h.c.DoUnGroupAction(nullptr));
}

TEST(CanvasGroup, AGroupIsNoSubGraphToUngroup)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr;
    CFOGroupShape* g = AddGroup(h.model, r1, r2);
    const int nUndo = h.model.GetUndoActionCount();
    EXPECT_EQ(0, h.c.UngroupSubGraph(g));
    EXPECT_EQ(0, h.c.UngroupSubGraph(nullptr));
    EXPECT_EQ(nUndo, h.model.GetUndoActionCount());
    EXPECT_EQ(1, h.model.GetCompsCount());
}

TEST(CanvasGroup, MultiUngroupTakesGroupsAndSkipsTheRest)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr, *r3 = nullptr, *r4 = nullptr;
    CFOGroupShape* g1 = AddGroup(h.model, r1, r2);
    CFOGroupShape* g2 = AddGroup(h.model, r3, r4);
    CFORectShape* a = AddCanvasRect(h.model, 300, 300, 350, 350);
    CFOCanvasShapeList list;
    list.AddTail(g2);
    list.AddTail(a);
    list.AddTail(g1);
    const int nUndo = h.model.GetUndoActionCount();
    EXPECT_NE(nullptr, h.c.DoMultiUnGroupAction(&list));
    EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
    EXPECT_EQ(5, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(a));
    for (CFODrawShape* p : {r1, r2, r3, r4})
        EXPECT_TRUE(h.model.FindShape(p));
    h.model.Undo();
    EXPECT_EQ(3, h.model.GetCompsCount());

    // The subgraph variant finds no subgraph among groups: nothing changes.
    CFOCanvasShapeList groups;
    groups.AddTail(g1);
    groups.AddTail(g2);
    h.c.MultiSubGraphUnGroupAction(&groups);
    EXPECT_EQ(3, h.model.GetCompsCount());
    EXPECT_TRUE(h.model.FindShape(g1));
    EXPECT_EQ(nullptr, h.c.DoMultiUnGroupAction(nullptr));
}

TEST(CanvasGroup, SubGraphsAndGroupsEachHaveTheirOwnUngroup)
{
    DragHost h;
    CFORectShape *r1 = nullptr, *r2 = nullptr;
    CFOGroupShape* g = AddGroup(h.model, r1, r2);
    // A sub-graph of two rectangles beside the group.
    CFORectShape* s1 = AddCanvasRect(h.model, 200, 10, 230, 40);
    CFORectShape* s2 = AddCanvasRect(h.model, 260, 10, 290, 40);
    CFOCanvasShapeList parts;
    parts.AddTail(s1);
    parts.AddTail(s2);
    h.model.RemoveShape(s1);
    h.model.RemoveShape(s2);
    CFOPSubGraphShape* sg = new CFOPSubGraphShape;
    sg->AddRef();
    sg->Create(FOPRect(200, 10, 290, 40), CString());
    sg->AddShapes(&parts);
    h.model.AddShape(sg);
    sg->Release();
    ASSERT_EQ(2, h.model.GetCompsCount());

    CFOCanvasShapeList both;
    both.AddTail(sg);
    both.AddTail(g);
    // The plain ungroup takes the group only.
    ASSERT_NE(nullptr, h.c.DoMultiUnGroupAction(&both));
    EXPECT_TRUE(h.model.FindShape(sg));
    EXPECT_FALSE(h.model.FindShape(g));
    EXPECT_TRUE(h.model.FindShape(r1));
    h.model.Undo();
    // The sub-graph ungroup takes the sub-graph only.
    ASSERT_NE(nullptr, h.c.MultiSubGraphUnGroupAction(&both));
    EXPECT_TRUE(h.model.FindShape(g));
    EXPECT_FALSE(h.model.FindShape(sg));
    EXPECT_TRUE(h.model.FindShape(s1));
    EXPECT_TRUE(h.model.FindShape(s2));
    h.model.Undo();
    ASSERT_TRUE(h.model.FindShape(sg));
    const int nUndo = h.model.GetUndoActionCount();
    EXPECT_EQ(1, h.c.UngroupSubGraph(sg));
    EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
    EXPECT_TRUE(h.model.FindShape(s1));
}

// ---- Drawing order

TEST(CanvasOrder, EachOrderMovesTheListedShape)
{
    struct Case
    {
        CFOOrderSingleAction::OrderFlag flag;
        int nIndexOfB; // b starts second of four
    };
    const Case cases[] = {
        {CFOOrderSingleAction::OrderToFront, 3},
        {CFOOrderSingleAction::OrderToBack, 0},
        {CFOOrderSingleAction::OrderForward, 2},
        {CFOOrderSingleAction::OrderBackward, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.flag));
        DragHost h;
        AddCanvasRect(h.model, 0, 0, 10, 10);
        CFORectShape* b = AddCanvasRect(h.model, 20, 0, 30, 10);
        AddCanvasRect(h.model, 40, 0, 50, 10);
        AddCanvasRect(h.model, 60, 0, 70, 10);
        CFOCanvasShapeList list;
        list.AddTail(b);
        const int nUndo = h.model.GetUndoActionCount();
        EXPECT_NE(nullptr, h.c.DoOrderAction(&list, k.flag));
        EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
        EXPECT_EQ(b, h.model.GetShapeAt(k.nIndexOfB));
    }
    DragHost h;
    EXPECT_EQ(nullptr, h.c.DoOrderAction(nullptr, CFOOrderSingleAction::OrderToFront));
}

// ---- Align, same size, spacing

namespace {

struct AlignScene : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    AlignScene()
    {
        a = AddCanvasRect(model, 100, 100, 200, 150);
        b = AddCanvasRect(model, 250, 120, 300, 200);
    }
};

} // namespace

TEST(CanvasAlign, WithTheMainObjectEachEdgeFollowsIt)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        CRect rcA; // a moved onto main object b
    };
    const Case cases[] = {
        {"left", &CFOPCanvasCore::DoAlignLeftAction, CRect(250, 100, 350, 150)},
        {"right", &CFOPCanvasCore::DoAlignRightAction, CRect(200, 100, 300, 150)},
        {"top", &CFOPCanvasCore::DoAlignTopAction, CRect(100, 120, 200, 170)},
        {"bottom", &CFOPCanvasCore::DoAlignBottomAction, CRect(100, 150, 200, 200)},
        {"centre across", &CFOPCanvasCore::DoAlignHorcenterAction, CRect(225, 100, 325, 150)},
        {"centre down", &CFOPCanvasCore::DoAlignVertcenterAction, CRect(100, 135, 200, 185)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AlignScene s;
        Select(s.c, {s.b, s.a});
        const int nUndo = s.model.GetUndoActionCount();
        (s.c.*k.cmd)();
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        EXPECT_EQ(k.rcA, Snap(s.a));
        EXPECT_EQ(CRect(250, 120, 300, 200), Snap(s.b));
        s.model.Undo();
        EXPECT_EQ(CRect(100, 100, 200, 150), Snap(s.a));
    }
}

TEST(CanvasAlign, WithoutTheAnchorTheEdgesFollowTheUnion)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        CRect rcA, rcB;
    };
    const Case cases[] = {
        {"left", &CFOPCanvasCore::DoAlignLeftAction, CRect(100, 100, 200, 150), CRect(100, 120, 150, 200)},
        {"right", &CFOPCanvasCore::DoAlignRightAction, CRect(200, 100, 300, 150), CRect(250, 120, 300, 200)},
        {"top", &CFOPCanvasCore::DoAlignTopAction, CRect(100, 100, 200, 150), CRect(250, 100, 300, 180)},
        {"bottom", &CFOPCanvasCore::DoAlignBottomAction, CRect(100, 150, 200, 200), CRect(250, 120, 300, 200)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AlignScene s;
        s.c.EnableMainAnchor(FALSE);
        Select(s.c, {s.b, s.a});
        const int nUndo = s.model.GetUndoActionCount();
        (s.c.*k.cmd)();
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        EXPECT_EQ(k.rcA, Snap(s.a));
        EXPECT_EQ(k.rcB, Snap(s.b));
    }
}

TEST(CanvasAlign, TooFewOrProtectedShapesAlignNothing)
{
    struct Case
    {
        const char* name;
        int nSelected;
        bool bLockA;
        bool bRunMode;
    };
    const Case cases[] = {
        {"one shape", 1, false, false},
        {"one movable", 2, true, false},
        {"run mode", 2, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AlignScene s;
        if (k.nSelected == 1)
            Select(s.c, {s.a});
        else
            Select(s.c, {s.b, s.a});
        if (k.bLockA)
            s.a->SetMoveProtect(TRUE);
        if (k.bRunMode)
            s.model.SetDesignMode(FALSE);
        const int nUndo = s.model.GetUndoActionCount();
        s.c.DoAlignLeftAction();
        // Sizing takes every selected shape, move-protected or not.
        if (!k.bLockA)
            s.c.DoSizeAllAction();
        EXPECT_EQ(nUndo, s.model.GetUndoActionCount());
        EXPECT_EQ(CRect(100, 100, 200, 150), Snap(s.a));
        EXPECT_EQ(CRect(250, 120, 300, 200), Snap(s.b));
    }
}

TEST(CanvasAlign, SameSizeTakesTheMainObjectsSize)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        CSize szA;
    };
    const Case cases[] = {
        {"width", &CFOPCanvasCore::DoSizeHorAction, CSize(50, 50)},
        {"height", &CFOPCanvasCore::DoSizeVerAction, CSize(100, 80)},
        {"both", &CFOPCanvasCore::DoSizeAllAction, CSize(50, 80)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AlignScene s;
        Select(s.c, {s.b, s.a});
        const int nUndo = s.model.GetUndoActionCount();
        (s.c.*k.cmd)();
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        EXPECT_EQ(k.szA, Snap(s.a).Size());
        EXPECT_EQ(CPoint(100, 100), Snap(s.a).TopLeft());
        EXPECT_EQ(CRect(250, 120, 300, 200), Snap(s.b));
    }
}

TEST(CanvasAlign, SpacingEvensTheGaps)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        bool bHorz;
    };
    const Case cases[] = {
        {"across", &CFOPCanvasCore::DoSpaceHorAction, true},
        {"down", &CFOPCanvasCore::DoSpaceVerAction, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DragHost h;
        // Gaps of 10 and 21 along the axis.
        const long from[3] = {0, 20, 51};
        std::vector<CFORectShape*> r;
        for (long f : from)
            r.push_back(k.bHorz ? AddCanvasRect(h.model, f, 0, f + 10, 10) : AddCanvasRect(h.model, 0, f, 10, f + 10));
        Select(h.c, {r[2], r[0], r[1]});
        const int nUndo = h.model.GetUndoActionCount();
        (h.c.*k.cmd)();
        EXPECT_EQ(nUndo + 1, h.model.GetUndoActionCount());
        const long want[3] = {0, 25, 50};
        for (int i = 0; i < 3; i++) {
            const CRect rc = Snap(r[i]);
            EXPECT_EQ(want[i], k.bHorz ? rc.left : rc.top) << i;
        }
    }
}

TEST(CanvasAlign, SpacingNeedsThreeShapesBesidesLinks)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 0, 0, 10, 10);
    CFORectShape* b = AddCanvasRect(h.model, 20, 0, 30, 10);
    CFOLinkShape* link = new CFOLinkShape;
    link->AddRef();
    link->Create(FOPRect(10, 5, 20, 5));
    h.model.AddShape(link);
    link->Release();
    Select(h.c, {a, b, link});
    const int nUndo = h.model.GetUndoActionCount();
    h.c.DoSpaceHorAction();
    h.c.DoSpaceVerAction();
    EXPECT_EQ(nUndo, h.model.GetUndoActionCount());
    EXPECT_EQ(CRect(20, 0, 30, 10), Snap(b));
}

TEST(CanvasAlign, CentringInAnAreaMovesTheWholeSelection)
{
    struct Case
    {
        const char* name;
        bool bHorz;
        CRect rcArea;
        long nMove;
    };
    // The selection spans 100..300 along the axis.
    const Case cases[] = {
        {"across", true, CRect(0, 0, 1000, 1000), 300},
        {"down", false, CRect(0, 0, 1000, 1000), 300},
        {"already centred", true, CRect(100, 0, 300, 10), 0},
        {"area to the left", true, CRect(-200, 0, 0, 10), -300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DragHost h;
        CFORectShape* a = k.bHorz ? AddCanvasRect(h.model, 100, 0, 150, 50) : AddCanvasRect(h.model, 0, 100, 50, 150);
        CFORectShape* b = k.bHorz ? AddCanvasRect(h.model, 250, 60, 300, 90) : AddCanvasRect(h.model, 60, 250, 90, 300);
        Select(h.c, {b, a});
        CRect rcArea = k.rcArea;
        const CRect ra = Snap(a), rb = Snap(b);
        if (k.bHorz)
            h.c.DoInViewHorizAction(rcArea);
        else
            h.c.DoInViewVertAction(rcArea);
        const CSize d = k.bHorz ? CSize(k.nMove, 0) : CSize(0, k.nMove);
        EXPECT_EQ(ra + d, Snap(a));
        EXPECT_EQ(rb + d, Snap(b));
    }
}

TEST(CanvasAlign, CentringWithOnlyLinksDoesNothing)
{
    DragHost h;
    CFOLinkShape* link = new CFOLinkShape;
    link->AddRef();
    link->Create(FOPRect(10, 5, 20, 5));
    h.model.AddShape(link);
    link->Release();
    Select(h.c, {link});
    const int nUndo = h.model.GetUndoActionCount();
    CRect rcArea(0, 0, 1000, 1000);
    h.c.DoInViewHorizAction(rcArea);
    EXPECT_EQ(nUndo, h.model.GetUndoActionCount());
}

// ---- Zoom history

TEST(CanvasZoomHistory, PreviousAndNextWalkTheTenKeptZooms)
{
    DragHost h;
    CFOPZoomList* z = h.c.GetZoomList();
    // Eleven zooms: the first falls out of the ten kept.
    for (int i = 1; i <= 11; i++)
        z->InsertZoomRect(FO_ZOOM_VALUE{double(i), double(i) + 0.5, CPoint(10 * i, 20 * i)});
    ASSERT_EQ(10, z->GetCount());
    for (int n = 1; n <= 9; n++) {
        h.c.ZoomPrev();
        EXPECT_DOUBLE_EQ(double(11 - n), h.c.m_dZoomXScale) << n;
        EXPECT_DOUBLE_EQ(double(11 - n) + 0.5, h.c.m_dZoomYScale) << n;
    }
    EXPECT_EQ(0, z->GetCurrentIndex());
    h.c.ZoomPrev();
    EXPECT_DOUBLE_EQ(2.0, h.c.m_dZoomXScale);
    EXPECT_EQ(0, z->GetCurrentIndex());
    h.c.ZoomNext();
    EXPECT_DOUBLE_EQ(3.0, h.c.m_dZoomXScale);
    EXPECT_EQ(1, z->GetCurrentIndex());
}

TEST(CanvasZoomHistory, NextAtTheNewestChangesNothing)
{
    DragHost h;
    const double dx = h.c.m_dZoomXScale;
    h.c.ZoomNext();
    h.c.ZoomPrev();
    EXPECT_DOUBLE_EQ(dx, h.c.m_dZoomXScale);
    h.c.GetZoomList()->InsertZoomRect(FO_ZOOM_VALUE{2.0, 2.0, CPoint(0, 0)});
    h.c.ZoomNext();
    EXPECT_DOUBLE_EQ(dx, h.c.m_dZoomXScale);
}

TEST(CanvasZoomHistory, ZoomToShowsTheFactorsAndStepsTheHistory)
{
    DragHost h;
    CFOPZoomList* z = h.c.GetZoomList();
    z->InsertZoomRect(FO_ZOOM_VALUE{1.0, 1.0, CPoint(0, 0)});
    z->InsertZoomRect(FO_ZOOM_VALUE{2.0, 2.0, CPoint(0, 0)});
    h.c.ZoomPrev();
    ASSERT_EQ(0, z->GetCurrentIndex());
    h.c.ZoomTo(3.0, 4.0, FOPPoint(100, 50));
    EXPECT_DOUBLE_EQ(3.0, h.c.m_dZoomXScale);
    EXPECT_DOUBLE_EQ(4.0, h.c.m_dZoomYScale);
    EXPECT_EQ(1, z->GetCurrentIndex());
    EXPECT_EQ(2, z->GetCount());
}
