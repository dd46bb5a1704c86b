// The release of the right button: the plug-ins, the run-mode road to the
// shape under the mouse, the design-mode steps of each state family, and
// the context menus the host windows show for it.
#include <gtest/gtest.h>

#include "CanvasMenuSupport.h"
#include "canvas/CFOPRulerBar.h"
#include "canvas/FOPMsgHandleTool.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPathSegment.h"
#include "model/CFOFormProperties.h"
#include "resources/CanvasRes.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/table/FOTableKinds.h"
#include "tests/TestWindowPair.h"

#include <string>
#include <vector>
#include "tests/LibraryDefaults.h"

namespace {

class RunShape : public CFORectShape
{
public:
    int nUps = 0;
    CPoint ptLast = CPoint(-1, -1);
    void OnRButtonUp(UINT, CPoint pt) override
    {
        ++nUps;
        ptLast = pt;
    }
};

class UpCanvas : public MenuCanvas
{
public:
    int nRunHook = 0;
    int nTakeRunHook = 0;
    int nFinished = 0;
    int nDblFinish = 0;
    CFODrawShape* pHookShape = nullptr;
    int DoRButtonUpHitRunTime(CFODrawShape* pShape, const CPoint&, UINT) override
    {
        ++nRunHook;
        pHookShape = pShape;
        return nTakeRunHook;
    }
    void DoFinishAction() override
    {
        ++nFinished;
        MenuCanvas::DoFinishAction();
    }
    void DblClkFinishTool(UINT, const CPoint&) override { ++nDblFinish; }
    // The point-list bands count each drawing.
    int nBands = 0;
    void OnDrawTrackPolyLine(CPoint point) override
    {
        ++nBands;
        MenuCanvas::OnDrawTrackPolyLine(point);
    }
    void OnDrawTrackPolygon(CPoint point) override
    {
        ++nBands;
        MenuCanvas::OnDrawTrackPolygon(point);
    }
};

class UpPlugin : public FOPMsgHandleTool
{
public:
    UpPlugin(int nId, BOOL bTake, BOOL bReset, int* pCalls) : FOPMsgHandleTool(nullptr, nId), m_bTake(bTake), m_pCalls(pCalls)
    {
        SetResetAfterRButtonUp(bReset);
    }
    BOOL OnRButtonUp(UINT, const CPoint&) override
    {
        ++*m_pCalls;
        return m_bTake;
    }

private:
    BOOL m_bTake;
    int* m_pCalls;
};

// MenuHost with the recording canvas of this file.
class UpHost : public TestWindowPair
{
public:
    UpHost() : TestWindowPair({.nMargin = 40, .ptParent = {10, 10}, .ptChild = {5, 5}})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
    }
    ~UpHost()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
    }
    CPoint Device(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    PagedModel model;
    UpCanvas c;
};

std::vector<int> Ids(const std::vector<MenuItem>& items)
{
    std::vector<int> v;
    for (const MenuItem& m : items)
        v.push_back(m.nId);
    return v;
}

struct OptionGuard
{
    int bContinue = gfxData.m_bContinueDraw;
    BOOL bCad = gfxData.m_bCADDrawing;
    ~OptionGuard()
    {
        gfxData.m_bContinueDraw = bContinue;
        gfxData.m_bCADDrawing = bCad;
    }
};

} // namespace

// The pop-ups of menu 28046 as the canvas builds them.
TEST(CanvasRButtonUp, MenuBuildersLoadTheirPopups)
{
    UpHost h;
    CMenu* pRuler = h.c.CreateRulerMenu();
    ASSERT_TRUE(pRuler);
    EXPECT_EQ((std::vector<int>{41341, 41180, 41251, 41183, 41181, 41252}), Ids(ReadMenu(pRuler)));
    EXPECT_EQ("&Millimeters", ReadMenu(pRuler)[3].text);
    ASSERT_TRUE(h.c.m_pContextMenu);
    EXPECT_EQ(14u, h.c.m_pContextMenu->GetMenuItemCount());

    CMenu* pPoly = h.c.CreatePolyContextMenu();
    ASSERT_TRUE(pPoly);
    const std::vector<MenuItem> poly = ReadMenu(pPoly);
    ASSERT_EQ(29u, poly.size());
    EXPECT_EQ(41300, poly[0].nId);
    // An item with no text and the id 1, as the menu has it.
    EXPECT_EQ(1, poly[5].nId);
    EXPECT_EQ("", poly[5].text);
    EXPECT_EQ(-1, poly[7].nId);
    EXPECT_EQ("&Properties", poly[7].text);
    EXPECT_EQ(41218, poly.back().nId);
    for (const MenuItem& m : poly)
        EXPECT_FALSE(m.bChecked);

    CMenu* pContext = h.c.CreateContextMenu();
    ASSERT_TRUE(pContext);
    const std::vector<MenuItem> ctx = ReadMenu(pContext);
    ASSERT_EQ(25u, ctx.size());
    EXPECT_EQ("Cu&t\tCtrl + X", ctx[7].text);
    EXPECT_EQ(57632, ctx[11].nId);
    EXPECT_EQ("Group and sub-graph", ctx[17].text);
    EXPECT_EQ(41030, ctx.back().nId);
    CMenu* pView = pContext->GetSubMenu(20);
    ASSERT_TRUE(pView);
    EXPECT_EQ((std::vector<int>{41125, 0, 41127, 41129, 0, 41144, 41145, 41146, 0, 41147}), Ids(ReadMenu(pView)));
    EXPECT_EQ(0, h.c.nOleCalls);
}

TEST(CanvasRButtonUp, ContextMenuChoiceBySelection)
{
    struct Case
    {
        const char* what;
        int nRects;
        bool bTable;
        int nFirstCellItem;
        int nOle;
    };
    const Case cases[] = {
        {"nothing selected: pop-up 0", 0, false, 0, 0},
        {"one shape: pop-up 0 with the object verbs", 1, false, 0, 1},
        {"two shapes: pop-up 0 without them", 2, false, 0, 0},
        {"one table: the table-cell pop-up", 0, true, 41323, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpHost h;
        for (int i = 0; i < k.nRects; i++)
            h.c.AddToSelection(AddCanvasRect(h.model, 10 + 50 * i, 10, 40 + 50 * i, 40));
        if (k.bTable) {
            CFOPTableShape* t = new CFOPTableShape;
            t->AddRef();
            CRect rc(10, 10, 110, 60);
            t->Create(rc, 2, 2, "");
            h.model.AddShape(t);
            t->Release();
            h.c.AddToSelection(t);
        }
        CMenu* p = h.c.CreateContextMenu();
        ASSERT_TRUE(p);
        const std::vector<MenuItem> items = ReadMenu(p);
        EXPECT_EQ(41300, items[0].nId);
        if (k.bTable) {
            EXPECT_EQ(k.nFirstCellItem, items[9].nId);
            EXPECT_EQ(41339, items.back().nId);
        } else {
            EXPECT_EQ(41121, items[2].nId);
        }
        EXPECT_EQ(k.nOle, h.c.nOleCalls);
    }
}

// Select mode: an unselected shape under the click becomes selected, its
// area is redrawn, and the host shows the context menu; the chosen command
// reaches the menu's owner.
TEST(CanvasRButtonUp, SelectModeAsksTheHostForTheContextMenu)
{
    MenuHost h;
    CFORectShape* r = AddCanvasRect(h.model, 100, 100, 200, 160);
    h.c.DblClkHitShape = r;
    h.c.nAnswer = 57632;
    h.c.invalidated.clear();
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(150, 130))));
    ASSERT_EQ(1, h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(r, h.c.m_listSelectShapes.GetHead());
    EXPECT_TRUE(h.c.PressSelection.IsEmpty());
    EXPECT_FALSE(h.c.invalidated.empty());
    EXPECT_EQ(1, h.c.nSelChanged);
    ASSERT_EQ(1u, h.c.shown.size());
    EXPECT_EQ(41300, h.c.shown[0].items[0].nId);
    EXPECT_EQ(41121, h.c.shown[0].items[2].nId);
    EXPECT_EQ(h.hTop, h.c.shown[0].hOwner);
    POINT pt = h.Device(CPoint(150, 130));
    ::ClientToScreen(h.hCanvas, &pt);
    EXPECT_EQ(CPoint(pt), h.c.shown[0].ptScreen);
    ASSERT_EQ(1u, MenuHost::Commands().size());
    EXPECT_EQ(57632u, MenuHost::Commands()[0].nId);
    EXPECT_EQ(h.hTop, MenuHost::Commands()[0].hWnd);
    // The host deletes the loaded menu after tracking.
    EXPECT_EQ(nullptr, h.c.m_pContextMenu);

    // Away from the shape the selection stays empty; the menu still comes.
    MenuHost h2;
    CFORectShape* r2 = AddCanvasRect(h2.model, 100, 100, 200, 160);
    h2.c.DblClkHitShape = r2;
    EXPECT_TRUE(h2.c.OnFOPRButtonUp(0, h2.Device(CPoint(300, 250))));
    EXPECT_EQ(0, h2.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(1u, h2.c.shown.size());
}

TEST(CanvasRButtonUp, HostMenuChoice)
{
    {
        SCOPED_TRACE("a visible ruler under the point: the ruler menu");
        MenuHost h;
        h.c.m_pHorzRuler = h.c.CreateHorzRuler(FUNIT_INCH);
        h.c.m_pVertRuler = h.c.CreateVertRuler(FUNIT_INCH);
        h.c.SetMargins(h.c.CalcAddiMargins());
        POINT pt = {100, 5};
        ::ClientToScreen(h.hCanvas, &pt);
        EXPECT_TRUE(h.c.ShowCanvasContextMenu(&h.wnd, CPoint(pt)));
        ASSERT_EQ(1u, h.c.shown.size());
        EXPECT_EQ(41341, h.c.shown[0].items[0].nId);
        h.c.ShowRulers(0);
        EXPECT_TRUE(h.c.ShowCanvasContextMenu(&h.wnd, CPoint(pt)));
        ASSERT_EQ(2u, h.c.shown.size());
        EXPECT_EQ(41300, h.c.shown[1].items[0].nId);
    }
    {
        SCOPED_TRACE("a path in point editing: the polygon menu; keyboard point (1, 1)");
        MenuHost h;
        CFOPNewPathShape* p = new CFOPNewPathShape;
        p->AddRef();
        FOPSimplePolygon poly;
        poly.MoveFirstTo(FOPPoint(20, 20));
        poly.LineTo(FOPPoint(120, 20));
        poly.LineTo(FOPPoint(120, 80));
        p->Create(FOPShapeKind(11), FOPSimpleCompositePolygon(poly));
        h.model.AddShape(p);
        p->Release();
        h.c.AddToSelection(p);
        h.c.m_bEditSpotMode = TRUE;
        EXPECT_TRUE(h.c.ShowCanvasContextMenu(&h.wnd, CPoint(-1, -1)));
        ASSERT_EQ(1u, h.c.shown.size());
        EXPECT_EQ(41218, h.c.shown[0].items.back().nId);
        POINT pt = {1, 1};
        ::ClientToScreen(h.hCanvas, &pt);
        EXPECT_EQ(CPoint(pt), h.c.shown[0].ptScreen);
        h.c.m_bEditSpotMode = FALSE;
        EXPECT_TRUE(h.c.ShowCanvasContextMenu(&h.wnd, CPoint(-1, -1)));
        EXPECT_EQ(41030, h.c.shown[1].items.back().nId);
    }
    {
        SCOPED_TRACE("run mode: no menu");
        MenuHost h;
        h.model.GetDefaultProperty()->SetDesignMode(FALSE);
        EXPECT_FALSE(h.c.ShowCanvasContextMenu(&h.wnd, CPoint(50, 50)));
        EXPECT_TRUE(h.c.shown.empty());
    }
}

// A right click on a selected path in point editing keeps the segment under
// it for the segment commands; the host then shows the polygon menu.
TEST(CanvasRButtonUp, PathSegmentUnderTheClick)
{
    MenuHost h;
    CFOPNewPathShape* p = new CFOPNewPathShape;
    p->AddRef();
    FOPSimplePolygon poly;
    poly.MoveFirstTo(FOPPoint(20, 20));
    poly.LineTo(FOPPoint(220, 20));
    poly.LineTo(FOPPoint(220, 180));
    p->Create(FOPShapeKind(11), FOPSimpleCompositePolygon(poly));
    h.model.AddShape(p);
    p->Release();
    h.c.AddToSelection(p);
    h.c.m_bEditSpotMode = TRUE;
    p->SetEditPointAllowed(TRUE);
    // Only a shape edited point by point offers its segments.
    p->SetPolyObject(FALSE);
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(120, 21))));
    EXPECT_EQ(nullptr, h.c.HitPathSegment);
    p->SetPolyObject(TRUE);
    h.c.shown.clear();

    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(120, 21))));
    FOPathSegment* pSeg = static_cast<FOPathSegment*>(h.c.HitPathSegment);
    ASSERT_TRUE(pSeg);
    EXPECT_EQ(p, pSeg->GetPath());
    EXPECT_EQ(CPoint(120, 20), pSeg->GetCenterPoint());
    ASSERT_EQ(1u, h.c.shown.size());
    EXPECT_EQ(41218, h.c.shown[0].items.back().nId);

    // Off the path the segment stays; a locked path keeps it too.
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(60, 150))));
    EXPECT_EQ(pSeg, h.c.HitPathSegment);
    p->LockComp(TRUE);
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(219, 100))));
    EXPECT_EQ(pSeg, h.c.HitPathSegment);
    p->LockComp(FALSE);
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(219, 100))));
    ASSERT_TRUE(h.c.HitPathSegment);
    EXPECT_EQ(CPoint(220, 100), static_cast<FOPathSegment*>(h.c.HitPathSegment)->GetCenterPoint());
    h.c.m_bEditSpotMode = FALSE;
}

TEST(CanvasRButtonUp, PortToolMenuOnlyOnTheSelectedShape)
{
    MenuHost h;
    CFORectShape* r = AddCanvasRect(h.model, 100, 100, 200, 160);
    h.c.AddToSelection(r);
    h.c.ActionState = 46;
    h.c.CurrentDrawType = 90;
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(150, 130))));
    EXPECT_EQ(1u, h.c.shown.size());
    EXPECT_EQ(46, h.c.ActionState);
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(350, 250))));
    EXPECT_EQ(1u, h.c.shown.size());
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0, h.c.CurrentDrawType);
}

// What the release does in each family of states, with the two options
// that change it.
TEST(CanvasRButtonUp, StateFamilies)
{
    struct Case
    {
        const char* what;
        int nState;
        int bContinue;
        BOOL bCad;
        int nExpectState;
        int nExpectDrawType;
    };
    const Case cases[] = {
        {"armed rectangle, continue off: stays armed", 23, 0, FALSE, 23, 30},
        {"armed rectangle, continue on: leaves the tool", 23, 1, FALSE, 0, 0},
        {"armed pen, continue on", 157, 1, FALSE, 0, 0},
        {"rectangle dragging, CAD off: nothing", 25, 0, FALSE, 25, 30},
        {"rectangle second point, CAD on: armed again", 25, 0, TRUE, 23, 30},
        {"line second point, CAD on", 56, 1, TRUE, 54, 30},
        {"resize drag: cancelled", 9, 0, FALSE, 0, 0},
        {"selection move: cancelled", 115, 1, TRUE, 0, 0},
        {"anchor drag: cancelled", 130, 0, FALSE, 0, 0},
        {"table column line: cancelled", 148, 0, FALSE, 0, 0},
        {"stencil handle: cancelled", 154, 0, FALSE, 0, 0},
        {"composite tool: ended", 52, 0, FALSE, 0, 0},
        {"template outline: ended", 145, 0, FALSE, 0, 0},
        {"link tool armed: ended", 109, 0, FALSE, 0, 0},
        {"drawing a link: ended", 111, 0, FALSE, 0, 0},
        {"rubber band: no step", 2, 0, FALSE, 2, 30},
        {"beyond the table: no step", 170, 0, FALSE, 170, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        OptionGuard guard;
        gfxData.m_bContinueDraw = k.bContinue;
        gfxData.m_bCADDrawing = k.bCad;
        UpHost h;
        h.c.ActionState = k.nState;
        h.c.CurrentDrawType = 30;
        h.c.ClickPoints.Add(CPoint(10, 10));
        h.c.m_listTrackShapes.AddTail(AddCanvasRect(h.model, 10, 10, 50, 50));
        EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(100, 100))));
        EXPECT_EQ(k.nExpectState, h.c.ActionState);
        EXPECT_EQ(k.nExpectDrawType, h.c.CurrentDrawType);
        const bool bDrag = k.nState == 9 || k.nState == 115 || k.nState == 130 || k.nState == 148 || k.nState == 154;
        if (bDrag) {
            EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
        }
        if (k.bCad && k.nExpectState != 0) {
            EXPECT_EQ(0, h.c.ClickPoints.GetSize());
        }
        EXPECT_TRUE(h.c.shown.empty());
        h.c.m_listTrackShapes.RemoveAll();
    }
}

TEST(CanvasRButtonUp, QuickActionPressAndBezierFinish)
{
    UpHost h;
    h.c.ActionState = 143;
    h.c.OnFOPRButtonUp(0, CPoint(50, 50));
    EXPECT_EQ(1, h.c.nFinished);
    EXPECT_EQ(0, h.c.ActionState);
    for (int nState : {102, 105}) {
        h.c.ActionState = nState;
        h.c.OnFOPRButtonUp(0, CPoint(50, 50));
    }
    EXPECT_EQ(2, h.c.nDblFinish);
}

// Points A, B, C: each release removes the last one; the one after the
// last abandons the figure.
TEST(CanvasRButtonUp, MultiPointRemovesTheLastPoint)
{
    for (int bContinue : {0, 1}) {
        for (int nState : {96, 99}) {
            SCOPED_TRACE(nState);
            OptionGuard guard;
            gfxData.m_bContinueDraw = bContinue;
            UpHost h;
            h.c.ActionState = nState;
            h.c.CurrentDrawType = 26;
            const CPoint A(10, 10), B(60, 10), C(60, 60);
            h.c.ClickPoints.Add(A);
            h.c.ClickPoints.Add(B);
            h.c.ClickPoints.Add(C);
            const CPoint dp = h.Device(CPoint(90, 90));
            const int nDrawn = h.c.nBands;
            h.c.OnFOPRButtonUp(0, dp);
            ASSERT_EQ(2, h.c.ClickPoints.GetSize());
            EXPECT_EQ(B, h.c.ClickPoints[1]);
            // The band was erased and drawn again from B.
            EXPECT_EQ(nDrawn + 2, h.c.nBands);
            EXPECT_EQ(nState, h.c.ActionState);
            h.c.OnFOPRButtonUp(0, dp);
            ASSERT_EQ(1, h.c.ClickPoints.GetSize());
            EXPECT_EQ(A, h.c.ClickPoints[0]);
            EXPECT_EQ(nState, h.c.ActionState);
            h.c.OnFOPRButtonUp(0, dp);
            EXPECT_EQ(1, h.c.ClickPoints.GetSize());
            EXPECT_EQ(bContinue ? nState - 2 : 0, h.c.ActionState);
        }
    }
}

// A path ending anchor, control, control, anchor loses the anchor and both
// controls at once.
TEST(CanvasRButtonUp, PenRemovesTheLastAnchorWithItsControls)
{
    mvxtest::LibraryDefaults defaults;
    UpHost h;
    h.c.ActionState = 159;
    h.c.CurrentDrawType = 360;
    delete h.c.PathPolygon;
    h.c.PathPolygon = new FOPSimplePolygon;
    FOPSimplePolygon& p = *h.c.PathPolygon;
    p.MoveFirstTo(FOPPoint(0, 0));
    p.Insert(65535, FOPPoint(10, 0), FOPSimplePolyFlags(0));
    p.Insert(65535, FOPPoint(20, 10), FOPSimplePolyFlags(2));
    p.Insert(65535, FOPPoint(30, 10), FOPSimplePolyFlags(2));
    p.Insert(65535, FOPPoint(40, 0), FOPSimplePolyFlags(0));
    ASSERT_EQ(5, p.GetPointCount());
    h.c.OnFOPRButtonUp(0, h.Device(CPoint(60, 60)));
    ASSERT_EQ(2, h.c.PathPolygon->GetPointCount());
    EXPECT_EQ(FOPPoint(10, 0), (*h.c.PathPolygon)[1]);
    EXPECT_EQ(159, h.c.ActionState);
    EXPECT_EQ(0, h.c.CurveStepPending);
    h.c.OnFOPRButtonUp(0, h.Device(CPoint(60, 60)));
    EXPECT_EQ(1, h.c.PathPolygon->GetPointCount());
    EXPECT_EQ(159, h.c.ActionState);
    h.c.OnFOPRButtonUp(0, h.Device(CPoint(60, 60)));
    EXPECT_EQ(0, h.c.ActionState);
}

// A release at the press point goes to the shape of the press without a
// new hit test; FALSE lets the host's default processing follow.
TEST(CanvasRButtonUp, RunModeGoesToTheShape)
{
    UpHost h;
    h.model.GetDefaultProperty()->SetDesignMode(FALSE);
    RunShape* s = new RunShape;
    s->AddRef();
    s->Create(FOPRect(100, 100, 200, 160));
    h.model.AddShape(s);
    s->Release();
    RunShape* other = new RunShape;
    other->AddRef();
    other->Create(FOPRect(300, 200, 350, 250));
    h.model.AddShape(other);
    other->Release();

    const CPoint dp = h.Device(CPoint(320, 220));
    h.c.LastMousePoint = dp;
    h.c.RunTimeHitShape = s;
    s->AddRef();
    EXPECT_FALSE(h.c.OnFOPRButtonUp(0, dp));
    EXPECT_EQ(1, s->nUps);
    EXPECT_EQ(0, other->nUps);
    EXPECT_EQ(s, h.c.pHookShape);

    // Elsewhere the model's run-time hit test decides.
    EXPECT_FALSE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(330, 230))));
    EXPECT_EQ(1, other->nUps);
    EXPECT_EQ(CPoint(330, 230), other->ptLast);

    h.c.nTakeRunHook = 1;
    EXPECT_TRUE(h.c.OnFOPRButtonUp(0, h.Device(CPoint(330, 230))));
    EXPECT_EQ(1, other->nUps);
    EXPECT_TRUE(h.c.shown.empty());
    h.c.RunTimeHitShape = nullptr;
    s->Release();
}

TEST(CanvasRButtonUp, PluginsTakeTheRelease)
{
    mvxtest::LibraryDefaults defaults;
    struct Case
    {
        const char* what;
        BOOL bTake, bReset;
        int nExpectResult, nExpectPlugins, nExpectState;
    };
    const Case cases[] = {
        {"taken with reset: detached, select mode", TRUE, TRUE, FALSE, 1, 0},
        {"taken without reset: stays", TRUE, FALSE, FALSE, 2, 23},
        {"not taken: the canvas goes on", FALSE, TRUE, TRUE, 2, 23},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpHost h;
        int nCalls = 0;
        h.c.AddPlugin(new UpPlugin(2001, k.bTake, k.bReset, &nCalls));
        h.c.AddPlugin(new UpPlugin(2002, FALSE, TRUE, &nCalls));
        h.c.ActionState = 23;
        EXPECT_EQ(k.nExpectResult, h.c.OnFOPRButtonUp(0, CPoint(50, 50)));
        EXPECT_EQ(2, nCalls);
        EXPECT_EQ(k.nExpectPlugins, h.c.GetPluginCount());
        EXPECT_EQ(k.nExpectState, h.c.ActionState);
    }
}

TEST(CanvasRButtonUp, NoModelAndMultiSelectionMode)
{
    UpHost h;
    h.c.m_bMultiSelectionMode = TRUE;
    h.c.RunTimeMoveShape = reinterpret_cast<CFODrawShape*>(&h);
    h.c.SetOnlyModel(nullptr);
    EXPECT_FALSE(h.c.OnFOPRButtonUp(0, CPoint(5, 5)));
    EXPECT_FALSE(h.c.m_bMultiSelectionMode);
    EXPECT_EQ(nullptr, h.c.RunTimeMoveShape);
    h.c.SetOnlyModel(&h.model);
}
