// Page sizing by dragging a handle of the form shape while nothing is
// selected: arming, the drag, the page size as one undo step, its limits,
// and the form shape's type after the title bar setting.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasHostSupport.h"
#include "model/CFOFormProperties.h"
#include "tests/TestWindowPair.h"

namespace {

class PageCanvas : public PaintCanvas
{
public:
    int nArrow = 0, nEndEvents = 0;
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void DoEndFormSizeEvent(CFOCanvasShapeList*) override { ++nEndEvents; }
};

struct PageHost : public TestWindowPair
{
    PagedModel model;
    PageCanvas c;

    PageHost() : TestWindowPair({.cx = 600, .cy = 500})
    {
        model.SetFormMode(TRUE);
        model.SetFormFreeSize(TRUE);
        model.SetCanvasSize(CSize(400, 300));
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(600, 500);
        c.SetLogOrigin(0, 0);
        c.SnapToShapePoints = FALSE;
    }
    ~PageHost()
    {
        c.DoFinishAction();
        c.SetCanvasWnd(nullptr);
    }
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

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
    void Press(CPoint lp) { c.OnFOPLButtonDown(0, Dev(lp)); }
    void Move(CPoint lp)
    {
        const CPoint dp = Dev(lp);
        c.MoveAutoScroll = FALSE;
        c.MoveStepPageSizing(0, dp, Log(dp));
    }
    void Up(CPoint lp)
    {
        const CPoint dp = Dev(lp);
        c.UpStepPageSizing(0, dp, Log(dp));
    }
    CRect Page() { return c.GetFormRect(); }
};

} // namespace

TEST(CanvasPageSizing, DraggingAPageHandleSetsThePageSizeAsOneUndoStep)
{
    struct Case
    {
        const char* name;
        CPoint handle, to;
        CRect page;
    };
    const Case cases[] = {
        {"bottom-right outwards", {400, 300}, {500, 350}, {0, 0, 500, 350}},
        {"right side", {400, 150}, {450, 220}, {0, 0, 450, 300}},
        {"bottom side", {200, 300}, {260, 380}, {0, 0, 400, 380}},
        // The page keeps at least 40 units each way.
        {"bottom-right past the top-left", {400, 300}, {10, 20}, {0, 0, 40, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PageHost h;
        ASSERT_EQ(CRect(0, 0, 400, 300), h.Page());
        h.Press(k.handle);
        ASSERT_EQ(21, h.c.ActionState);
        h.Move(k.handle + CPoint(3, 3));
        ASSERT_EQ(22, h.c.ActionState);
        EXPECT_EQ(h.model.GetSizeFormShape(), h.c.m_listTrackShapes.GetHead());
        h.Move(k.to);
        EXPECT_TRUE(h.c.MoveAutoScroll);
        h.Up(k.to);
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(1, h.c.nEndEvents);
        EXPECT_GE(h.c.nArrow, 1);
        EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
        const CRect rcPage = h.Page();
        EXPECT_EQ(k.page, rcPage) << rcPage.left << "," << rcPage.top << "," << rcPage.right << "," << rcPage.bottom;
        ASSERT_TRUE(h.model.CanUndo());
        h.model.Undo();
        EXPECT_EQ(CRect(0, 0, 400, 300), h.Page());
        EXPECT_FALSE(h.model.CanUndo()) << "one step";
    }
}

TEST(CanvasPageSizing, WithASelectedShapeThePageHandlesAreNotGrabbed)
{
    PageHost h;
    CFODrawShape* p = AddCanvasRect(h.model, 50, 50, 100, 100);
    h.c.AddToSelection(p);
    h.Press(CPoint(400, 300));
    EXPECT_NE(21, h.c.ActionState);
}

TEST(CanvasPageSizing, AReleaseWithoutADragChangesNothing)
{
    PageHost h;
    h.Press(CPoint(400, 300));
    ASSERT_EQ(21, h.c.ActionState);
    h.Up(CPoint(400, 300));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(CRect(0, 0, 400, 300), h.Page());
    EXPECT_FALSE(h.model.CanUndo());
}

TEST(CanvasPageSizing, TheFormShapeTypeFollowsTheTitleBar)
{
    for (BOOL bTitle : {FALSE, TRUE}) {
        PageHost h;
        h.model.ShowTitleBar(bTitle);
        h.Press(CPoint(400, 300));
        ASSERT_EQ(21, h.c.ActionState);
        h.Move(CPoint(410, 310));
        EXPECT_EQ(bTitle ? 102u : 101u, h.model.GetSizeFormShape()->GetType());
        h.Up(CPoint(410, 310));
    }
}
