// The port tool, putting the selection in front of or behind a shape, and
// the template outline that follows the mouse, driven through the press
// handler and the steps of their states: the ports the dialog's answers
// make (on which shape, with which properties, undone as one step), a
// cancelled dialog, a press on a port; the drawing order after the
// in-front and behind gestures with their single undo step and redraws;
// the outline's first draw out of sight, its snapping onto ports and the
// grid, its cursors and its erasing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "canvas/CFOPSelectHandleList.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/dialogs/CFOPortDlg.h"

namespace {

CPoint Mid(CFODrawShape* p)
{
    return CRect(p->GetSnapRect()).CenterPoint();
}

struct GlobalsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    int bContinue = gfxData.m_bContinueDraw;
    GlobalsGuard()
    {
        gfxData.m_bCADDrawing = FALSE;
        gfxData.m_bContinueDraw = FALSE;
    }
    ~GlobalsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_bContinueDraw = bContinue;
    }
};

class PlaceModel : public CFODataModel
{
public:
    std::vector<CFODrawPortsShape*> portOwners;
    std::vector<CFODrawPortsShape*> portResults;
    // A port or point snap the template outline gets, when set.
    BOOL bPortSnap = FALSE, bPointSnap = FALSE;
    CPoint snapOffset = CPoint(0, 0), snapPoint = CPoint(0, 0);
    int nSnapAsked = 0;

    CFODrawPortsShape* AddPortShape(UINT nType, CPoint pt, CFODrawPortsShape* pOwner) override
    {
        portOwners.push_back(pOwner);
        CFODrawPortsShape* p = CFODataModel::AddPortShape(nType, pt, pOwner);
        portResults.push_back(p);
        return p;
    }
    int PickNearestPortOnlyForMove(const CFOTypedShapeObList<CFODrawShape*>& l, const FOPPoint& pt,
                                   const FOPPoint& m, const FOPRect& rc, CPoint& off, CPoint& snap, CPoint& a,
                                   CPoint& b, int& na, int& nb, int f) override
    {
        ++nSnapAsked;
        if (!bPortSnap)
            return CFODataModel::PickNearestPortOnlyForMove(l, pt, m, rc, off, snap, a, b, na, nb, f);
        off = snapOffset;
        snap = snapPoint;
        a = CPoint(1, 2);
        b = CPoint(3, 4);
        na = 5;
        nb = 6;
        return 1;
    }
    int PickNearestPointOnlyForMove(const CFOTypedShapeObList<CFODrawShape*>& l, const FOPPoint& pt,
                                    const FOPPoint& m, const FOPRect& rc, CPoint& off, CPoint& snap, CPoint& a,
                                    CPoint& b, int& na, int& nb, int f) override
    {
        if (!bPointSnap)
            return CFODataModel::PickNearestPointOnlyForMove(l, pt, m, rc, off, snap, a, b, na, nb, f);
        off = snapOffset;
        snap = snapPoint;
        return 1;
    }
};

class PlaceCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    int nArrow = 0;
    std::vector<CPoint> marks;
    std::vector<CPoint> drops;
    std::vector<std::vector<CFODrawShape*>> redraws;
    // The dialog's answer: fills it and returns IDOK or IDCANCEL.
    std::function<INT_PTR(CFOPortDlg&)> answer;
    int nDialogs = 0;
    std::vector<CPoint> popups;
    void ShowCompPopup(CPoint ptLogical, CFOPCanvasCore*) override { popups.push_back(ptLogical); }

    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    int PrepareMouseCapture() override { return 1; }
    void OnDrawTrackGluespot(const CPoint& pt) override { marks.push_back(pt); }
    CPoint FindCloseGridPoint(CPoint pt) override { return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10); }
    void OnDrawTrackOnlyDrop(CPoint p) override
    {
        drops.push_back(p);
        LastMousePoint = p;
    }
    void UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint ptOffset) override
    {
        std::vector<CFODrawShape*> v;
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            v.push_back(pList->GetNext(pos));
        redraws.push_back(v);
        CFOPCanvasCore::UpdateVisibleShapes(pList, ptOffset);
    }
    INT_PTR DoModalPortDialog(CFOPortDlg* pDlg) override
    {
        ++nDialogs;
        return answer ? answer(*pDlg) : IDOK;
    }
};

struct Fixture
{
    GlobalsGuard g;
    PlaceModel model;
    PlaceCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.m_bPickNearest = FALSE;
        model.ShowGrid(FALSE);
        model.EnableInsertPortWithin(TRUE);
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    void Press(CPoint lp, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(lp)); }
    void Move(CPoint lp, UINT nFlags = 0)
    {
        CPoint dp = Dev(lp), q = dp;
        c.FODPtoLP(&q, 1);
        const int s = c.ActionState;
        if (s == 46 || s == 47)
            c.MoveStepPortTool(nFlags, dp, q);
        else if (s == 136 || s == 137)
            c.MoveStepPlaceOrder(nFlags, dp, q);
        else if (s == 144 || s == 145)
            c.MoveStepTemplate(nFlags, dp, q);
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        CPoint dp = Dev(lp), q = dp;
        c.FODPtoLP(&q, 1);
        const int s = c.ActionState;
        if (s == 46 || s == 47)
            c.UpStepPortTool(nFlags, dp, q);
        else if (s == 136 || s == 137)
            c.UpStepPlaceOrder(nFlags, dp, q);
        else if (s == 144 || s == 145)
            c.UpStepTemplate(nFlags, dp, q);
    }
    void Click(CPoint lp)
    {
        Press(lp);
        Up(lp);
    }
    std::vector<CFODrawShape*> Order()
    {
        std::vector<CFODrawShape*> v;
        CFODrawShapeSet* pSet = model.GetFormObjects();
        for (long i = 0; i < pSet->GetCount(); i++)
            v.push_back(dynamic_cast<CFODrawShape*>(pSet->GetAt(i)));
        return v;
    }
};

} // namespace

// ---- The port tool

TEST(CanvasPortTool, ArmingEmptiesTheSelection)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    f.c.AddToSelection(r);
    f.c.ConstrainDrawing = 1;
    f.c.OnFOPFoDrawPort();
    EXPECT_EQ(46, f.c.ActionState);
    EXPECT_EQ(90, f.c.CurrentDrawType);
    EXPECT_EQ(0, f.c.ConstrainDrawing);
    EXPECT_EQ(29001u, f.c.GetCurrentDrawingCursor());
    EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
    // The former selection is redrawn.
    EXPECT_FALSE(f.c.invalidated.empty());
}

TEST(CanvasPortTool, ClicksAddPortsToTheShapeWithTheDialogsValuesAndUndo)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    const int nPortsBefore = r->GetPortCount();
    f.c.answer = [](CFOPortDlg& d) {
        d.m_nPortType = 0;
        d.m_nWidth = 12;
        d.m_nHeight = 9;
        d.m_nConnectType = 2;
        d.m_nLinkSide = 4;
        return INT_PTR(IDOK);
    };
    f.c.OnFOPFoDrawPort();
    f.Click(CPoint(130, 140));
    EXPECT_EQ(47, f.c.ActionState);
    EXPECT_EQ(1, f.c.nDialogs);
    ASSERT_EQ(nPortsBefore + 1, r->GetPortCount());
    EXPECT_EQ(r, f.c.PortTargetShape);
    EXPECT_EQ(1, f.model.GetFormObjects()->GetCount());
    // The new port carries the dialog's answers; a style choice of 0 hides
    // the port.
    CFOPortShape* pPort = r->GetPortAt(r->GetPortCount() - 1);
    ASSERT_NE(nullptr, pPort);
    EXPECT_EQ(-1, pPort->GetPortType());
    EXPECT_EQ(12, pPort->GetPortWidth());
    EXPECT_EQ(9, pPort->GetPortHeight());
    EXPECT_EQ(2, pPort->GetPortConnectType());
    EXPECT_EQ(4, pPort->GetCenterAtSide());
    // The second click passes the shape of the first as the target.
    f.Click(CPoint(170, 180));
    ASSERT_EQ(2u, f.model.portOwners.size());
    EXPECT_EQ(nullptr, f.model.portOwners[0]);
    EXPECT_EQ(r, f.model.portOwners[1]);
    EXPECT_EQ(nPortsBefore + 2, r->GetPortCount());
    EXPECT_EQ(47, f.c.ActionState);
    EXPECT_EQ(90, f.c.CurrentDrawType);
    EXPECT_EQ(29001u, f.c.cursors.back());
    // Each port is one undo step.
    f.model.Undo();
    EXPECT_EQ(nPortsBefore + 1, r->GetPortCount());
    f.model.Undo();
    EXPECT_EQ(nPortsBefore, r->GetPortCount());
}

TEST(CanvasPortTool, ACancelledDialogAddsNothingAndKeepsTheToolArmed)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    const int nPortsBefore = r->GetPortCount();
    const int nUndo = f.model.GetUndoActionCount();
    f.c.answer = [](CFOPortDlg&) { return INT_PTR(IDCANCEL); };
    f.c.OnFOPFoDrawPort();
    f.Click(CPoint(130, 140));
    EXPECT_EQ(1, f.c.nDialogs);
    EXPECT_EQ(nPortsBefore, r->GetPortCount());
    EXPECT_TRUE(f.model.portOwners.empty());
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    EXPECT_EQ(47, f.c.ActionState);
    EXPECT_EQ(90, f.c.CurrentDrawType);
}

TEST(CanvasPortTool, APressOnAPortDragsItWithoutTheDialog)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    f.c.OnFOPFoDrawPort();
    f.Click(CPoint(130, 140));
    ASSERT_EQ(1, f.c.nDialogs);
    CFOPortShape* pPort = r->GetPortAt(r->GetPortCount() - 1);
    ASSERT_NE(nullptr, pPort);
    const CRect rcPort = pPort->GetSnapRect();
    const CPoint at = rcPort.CenterPoint();
    // Hovering the port shows the port cursor.
    f.Move(at);
    EXPECT_EQ(pPort, f.c.HoverPort);
    EXPECT_EQ(28230u, f.c.cursors.back());
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.Press(at);
    EXPECT_EQ(114, f.c.ActionState);
    EXPECT_EQ(1, f.c.nDialogs);
    // Off the port, the hover is gone and the tool's cursor is back.
    f.c.ActionState = 47;
    f.Move(CPoint(400, 400));
    EXPECT_EQ(nullptr, f.c.HoverPort);
    EXPECT_EQ(29001u, f.c.cursors.back());
}

TEST(CanvasPortTool, AQuickActionMenuHandleShowsTheMenuAndAddsNoPort)
{
    Fixture f;
    const BOOL bShow = gfxData.m_bWithAddiShowing;
    gfxData.m_bWithAddiShowing = TRUE;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    const int nPortsBefore = r->GetPortCount();
    f.c.OnFOPFoDrawPort();
    f.c.ActionState = 47;
    CFOPSelectHandleItem* pItem = new CFOPSelectHandleItem(800, nullptr);
    pItem->SetItemRect(CRect(0, 0, 12, 12));
    f.c.m_listAddiHandles.AddHandle(pItem, FALSE);
    CPoint at(6, 6);
    f.c.FODPtoLP(&at, 1);
    f.Up(at);
    EXPECT_EQ(1u, f.c.popups.size());
    EXPECT_EQ(0, f.c.nDialogs);
    EXPECT_EQ(nPortsBefore, r->GetPortCount());
    EXPECT_TRUE(f.model.portOwners.empty());
    // The tool stays armed with its type.
    EXPECT_EQ(47, f.c.ActionState);
    EXPECT_EQ(90, f.c.CurrentDrawType);
    EXPECT_EQ(29001u, f.c.cursors.back());
    gfxData.m_bWithAddiShowing = bShow;
}

TEST(CanvasPortTool, AClickOffEveryShapeLeavesNoTargetAndTheToolArmed)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    const int nPortsBefore = r->GetPortCount();
    f.c.OnFOPFoDrawPort();
    f.Click(CPoint(600, 500));
    EXPECT_EQ(1, f.c.nDialogs);
    ASSERT_EQ(1u, f.model.portOwners.size());
    EXPECT_EQ(nullptr, f.model.portResults[0]);
    EXPECT_EQ(nullptr, f.c.PortTargetShape);
    EXPECT_EQ(nPortsBefore, r->GetPortCount());
    EXPECT_EQ(47, f.c.ActionState);
    // A later click on the shape finds it by itself.
    f.Click(CPoint(130, 140));
    EXPECT_EQ(r, f.c.PortTargetShape);
    EXPECT_EQ(nPortsBefore + 1, r->GetPortCount());
}

TEST(CanvasPortTool, TheReleaseInTheFirstStateDoesNothing)
{
    Fixture f;
    AddCanvasRect(f.model, 100, 100, 200, 200);
    f.c.OnFOPFoDrawPort();
    f.Up(CPoint(130, 140));
    EXPECT_EQ(46, f.c.ActionState);
    EXPECT_EQ(0, f.c.nDialogs);
}

// ---- In front of and behind a shape

namespace {

struct OrderFixture : Fixture
{
    CFODrawShape *a, *b, *cc, *d;
    OrderFixture()
    {
        a = AddCanvasRect(model, 0, 0, 50, 50);
        b = AddCanvasRect(model, 100, 0, 150, 50);
        cc = AddCanvasRect(model, 200, 0, 250, 50);
        d = AddCanvasRect(model, 300, 0, 350, 50);
    }
};

} // namespace

TEST(CanvasPlaceOrder, TheSelectionGoesNextToTheLastShapePassedAsOneUndoStep)
{
    struct Case
    {
        const char* name;
        bool infront;
        std::vector<int> selected;
        int target;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"in front of a higher shape", true, {0}, 2, {1, 2, 0, 3}},
        // Already on the wanted side of the target: nothing moves.
        {"in front of a lower shape", true, {3}, 0, {0, 1, 2, 3}},
        {"two in front, keeping their order", true, {0, 1}, 3, {2, 3, 0, 1}},
        {"behind a lower shape", false, {3}, 1, {0, 3, 1, 2}},
        {"behind a higher shape", false, {0}, 2, {0, 1, 2, 3}},
        {"two behind, keeping their order", false, {3, 2}, 0, {2, 3, 0, 1}},
        {"the target itself is left out", false, {1, 3}, 1, {0, 3, 1, 2}},
    };
    for (const Case& k : cases) {
        OrderFixture f;
        const std::vector<CFODrawShape*> all = f.Order();
        for (int i : k.selected)
            f.c.AddToSelection(all[i]);
        const int nUndo = f.model.GetUndoActionCount();
        if (k.infront)
            f.c.OnFOPFoInfrontShape();
        else
            f.c.OnFOPFoBehindShape();
        EXPECT_EQ(k.infront ? 136 : 137, f.c.ActionState) << k.name;
        EXPECT_EQ(28354u, f.c.GetCurrentDrawingCursor()) << k.name;
        f.Move(Mid(all[k.target]));
        EXPECT_EQ(all[k.target], f.c.OrderTargetShape) << k.name;
        // The paint marks it as the pending target.
        EXPECT_EQ(all[k.target], f.c.m_pPendingShape) << k.name;
        EXPECT_EQ(28354u, f.c.cursors.back()) << k.name;
        // Off every shape the last target stays; the release point does
        // not count.
        f.Move(CPoint(500, 500));
        EXPECT_EQ(all[k.target], f.c.OrderTargetShape) << k.name;
        f.Press(CPoint(500, 500));
        f.Up(CPoint(500, 500));
        std::vector<CFODrawShape*> expect;
        for (int i : k.expect)
            expect.push_back(all[i]);
        EXPECT_EQ(expect, f.Order()) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(nullptr, f.c.OrderTargetShape) << k.name;
        if (expect == all) {
            EXPECT_EQ(nUndo, f.model.GetUndoActionCount()) << k.name << ": no undo entry";
            continue;
        }
        EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount()) << k.name;
        f.model.Undo();
        EXPECT_EQ(all, f.Order()) << k.name;
        f.model.Redo();
        EXPECT_EQ(expect, f.Order()) << k.name;
    }
}

TEST(CanvasPlaceOrder, AReleaseWithoutATargetOnlyEndsTheTool)
{
    OrderFixture f;
    const std::vector<CFODrawShape*> all = f.Order();
    f.c.AddToSelection(f.a);
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoInfrontShape();
    f.Move(CPoint(500, 500));
    EXPECT_EQ(nullptr, f.c.OrderTargetShape);
    EXPECT_GE(f.c.nArrow, 1);
    f.Up(CPoint(500, 500));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(all, f.Order());
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    // A target that is already in place changes nothing either.
    f.c.OnFOPFoBehindShape();
    f.Move(Mid(f.b));
    f.Up(CPoint(500, 500));
    EXPECT_EQ(all, f.Order());
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
}

TEST(CanvasPlaceOrder, ChangingTheTargetRedrawsBothOnce)
{
    OrderFixture f;
    f.c.AddToSelection(f.d);
    f.c.OnFOPFoInfrontShape();
    f.c.redraws.clear();
    f.Move(Mid(f.a));
    f.Move(Mid(f.b));
    ASSERT_EQ(2u, f.c.redraws.size());
    EXPECT_EQ((std::vector<CFODrawShape*>{f.a}), f.c.redraws[0]);
    EXPECT_EQ((std::vector<CFODrawShape*>{f.b, f.a}), f.c.redraws[1]);
    // Staying over the target redraws nothing more.
    f.Move(Mid(f.b) + CPoint(2, 2));
    EXPECT_EQ(2u, f.c.redraws.size());
    // The release redraws the target.
    f.Up(CPoint(500, 500));
    ASSERT_EQ(3u, f.c.redraws.size());
    EXPECT_EQ((std::vector<CFODrawShape*>{f.b}), f.c.redraws[2]);
}

TEST(CanvasPlaceOrder, ArmingAnotherToolDropsTheTargetMark)
{
    OrderFixture f;
    f.c.AddToSelection(f.d);
    f.c.OnFOPFoBehindShape();
    f.Move(Mid(f.a));
    ASSERT_EQ(f.a, f.c.OrderTargetShape);
    f.c.redraws.clear();
    f.c.OnFOPFoDrawPie();
    EXPECT_EQ(nullptr, f.c.OrderTargetShape);
    ASSERT_EQ(1u, f.c.redraws.size());
    EXPECT_EQ((std::vector<CFODrawShape*>{f.a}), f.c.redraws[0]);
    // The shape lives on in the model.
    EXPECT_EQ(4, f.model.GetFormObjects()->GetCount());
}

// ---- The template outline

namespace {

struct TemplateFixture : Fixture
{
    TemplateFixture()
    {
        // The outline the template command builds; an unreadable file gives
        // an empty group.
        c.DropFeedbackShape = c.CreateXTrackShapeFile("no such template.tmf");
        c.CurrentDrawType = 347;
        c.SetCurrentDrawingCursor(28271);
        c.ActionState = 144;
        c.DropFeedbackFirstDraw = 1;
        c.drops.clear();
        c.cursors.clear();
    }
    // Points drawn an odd number of times: the outlines left on screen.
    std::vector<CPoint> Shown() const
    {
        std::vector<CPoint> shown;
        for (const CPoint& p : c.drops) {
            auto it = std::find(shown.begin(), shown.end(), p);
            if (it != shown.end())
                shown.erase(it);
            else
                shown.push_back(p);
        }
        return shown;
    }
};

} // namespace

TEST(CanvasTemplateOutline, TheFirstMoveDrawsOutOfSightAndTheNextAtTheMouse)
{
    TemplateFixture f;
    ASSERT_NE(nullptr, f.c.DropFeedbackShape);
    f.Move(CPoint(200, 150));
    EXPECT_EQ(145, f.c.ActionState);
    EXPECT_EQ(CPoint(-4800, -4900), f.c.TemplateFirstPoint);
    EXPECT_EQ(0, f.c.DropFeedbackFirstDraw);
    // Nothing is left where the mouse is.
    for (const CPoint& p : f.Shown())
        EXPECT_TRUE(p.x < -1000 && p.y < -1000) << p.x << "," << p.y;
    f.Move(CPoint(200, 150));
    std::vector<CPoint> shown = f.Shown();
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), f.Dev(CPoint(200, 150))));
    f.Move(CPoint(260, 170));
    shown = f.Shown();
    // Each move erases the outline it drew before.
    EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), f.Dev(CPoint(200, 150))));
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), f.Dev(CPoint(260, 170))));
    // Without a snap the cursor says so; the release does nothing.
    EXPECT_EQ(28230u, f.c.cursors.back());
    f.Up(CPoint(260, 170));
    EXPECT_EQ(145, f.c.ActionState);
    // The press places the template (state 146).
    f.Press(CPoint(260, 170));
    EXPECT_EQ(146, f.c.ActionState);
}

TEST(CanvasTemplateOutline, APortNearByShiftsTheOutlineOntoItEvenWithoutPickNearest)
{
    struct Case
    {
        const char* name;
        BOOL port, point;
    };
    const Case cases[] = {{"port", TRUE, FALSE}, {"point", FALSE, TRUE}};
    for (const Case& k : cases) {
        TemplateFixture f;
        f.Move(CPoint(100, 100));
        f.model.bPortSnap = k.port;
        f.model.bPointSnap = k.point;
        f.model.snapOffset = CPoint(7, -3);
        f.model.snapPoint = CPoint(150, 120);
        f.Move(CPoint(200, 150));
        EXPECT_EQ(f.Dev(CPoint(207, 147)), f.c.drops.back()) << k.name;
        EXPECT_EQ(29002u, f.c.cursors.back()) << k.name;
        EXPECT_EQ(1, f.c.GlueSpotShown) << k.name;
        // The snap mark is kept at its logical point.
        EXPECT_EQ(CPoint(150, 120), f.c.marks.back()) << k.name;
        if (k.port) {
            EXPECT_EQ(CPoint(1, 2), f.c.GlueTargetFirst);
            EXPECT_EQ(6, f.c.GlueTargetFlag2);
        }
        // Away from it, the mark goes and the snap target is forgotten.
        f.model.bPortSnap = f.model.bPointSnap = FALSE;
        const size_t nMarks = f.c.marks.size();
        f.Move(CPoint(400, 300));
        EXPECT_EQ(0, f.c.GlueSpotShown) << k.name;
        EXPECT_EQ(nMarks + 1, f.c.marks.size()) << k.name;
        EXPECT_EQ(CPoint(0, 0), f.c.GlueTargetFirst) << k.name;
        EXPECT_EQ(28230u, f.c.cursors.back()) << k.name;
        EXPECT_EQ(f.Dev(CPoint(400, 300)), f.c.drops.back()) << k.name;
    }
}

TEST(CanvasTemplateOutline, TheOutlineFollowsTheGridOnlyWithCtrl)
{
    TemplateFixture f;
    f.model.ShowGrid(TRUE);
    f.Move(CPoint(100, 100));
    f.Move(CPoint(203, 147));
    EXPECT_EQ(f.Dev(CPoint(203, 147)), f.c.drops.back());
    f.Move(CPoint(203, 147), MK_CONTROL);
    EXPECT_EQ(f.Dev(CPoint(200, 150)), f.c.drops.back());
    // Its centre is where the outline is drawn.
    const CRect rc = f.c.DropFeedbackShape->GetSnapRect();
    EXPECT_LE(std::abs(rc.CenterPoint().x - 200), 1);
    EXPECT_LE(std::abs(rc.CenterPoint().y - 150), 1);
}

TEST(CanvasTemplateOutline, WithoutATemplateShapeNothingSnaps)
{
    TemplateFixture f;
    f.c.DropFeedbackShape->Release();
    f.c.DropFeedbackShape = nullptr;
    f.model.bPortSnap = TRUE;
    f.Move(CPoint(100, 100));
    f.Move(CPoint(200, 150));
    EXPECT_EQ(0, f.model.nSnapAsked);
    EXPECT_EQ(0, f.c.GlueSpotShown);
    EXPECT_EQ(f.Dev(CPoint(200, 150)), f.c.drops.back());
}
