// Scrolling within the page's limits, line and page steps, the hosts'
// unbounded positioning, centring, the animated glide, the queries, the
// view set-up after a model was attached and the automatic page growth.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasHostSupport.h"
#include "CanvasMessageCatcher.h"
#include "uikit/CFOToolTipsWnd.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/FOLineKinds.h"

namespace {

// The canvas expansion of the process, set for one test.
class CanvasExpand
{
public:
    explicit CanvasExpand(int n) : m_nOld(gfxData.m_nCanvasExpand) { gfxData.m_nCanvasExpand = n; }
    ~CanvasExpand() { gfxData.m_nCanvasExpand = m_nOld; }

private:
    int m_nOld;
};

// A page of 1000 x 800 seen through a view of 400 x 300 at 100 %.
struct PageView
{
    PageView(long w = 1000, long h = 800, int cx = 400, int cy = 300)
    {
        model.SetPagePositionNew(CRect(0, 0, w, h));
        model.SetCanvasSize(CSize(w, h));
        c.SetCurrentModel(&model);
        c.SetContainerSize(cx, cy);
    }
    CanvasExpand expand{0};
    PagedModel model;
    RecordingCanvas c;
};

} // namespace

TEST(CanvasViewMove, MovesStayInsideThePage)
{
    struct Case
    {
        CPoint from;
        CSize by;
        CPoint to;
    };
    const Case cases[] = {
        {CPoint(500, 0), CSize(200, 0), CPoint(600, 0)},    // limited to 100
        {CPoint(700, 0), CSize(0, 0), CPoint(600, 0)},      // beyond the page: back
        {CPoint(100, 100), CSize(-300, -300), CPoint(0, 0)},
        {CPoint(0, 0), CSize(50, 900), CPoint(50, 500)},
        {CPoint(10, 20), CSize(30, 40), CPoint(40, 60)},
    };
    for (const Case& k : cases) {
        PageView v;
        v.c.SetLogOrigin(k.from);
        const CRect rc = v.c.MoveView(k.by.cx, k.by.cy);
        EXPECT_EQ(k.to, v.c.GetLogOrigin()) << k.from.x << "," << k.from.y;
        EXPECT_EQ(CRect(k.to.x, k.to.y, k.to.x + 400, k.to.y + 300), rc);
        EXPECT_EQ(0, v.c.MappingChanged);
    }
    // A view wider than the page keeps its left edge on the page's.
    PageView wide(300, 800);
    wide.c.SetLogOrigin(50, 0);
    wide.c.MoveView2(100, 0);
    EXPECT_EQ(0, wide.c.GetLogOrigin().x);
    // The canvas origin offset is room beyond the page.
    CanvasExpand expand(100);
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 1000, 800));
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.SetContainerSize(400, 300);
    c.MoveView(5000, 5000);
    EXPECT_EQ(CPoint(700, 600), c.GetLogOrigin());
    // Unbounded moves of the origin.
    EXPECT_EQ(CPoint(-700, 600), c.MoveLogOrigin(-1400, 0));
}

TEST(CanvasViewMove, LineAndPageSteps)
{
    struct Case
    {
        void (CFOPCanvasCore::*step)(int);
        int bar;
        CPoint to;
    };
    const Case cases[] = {
        {&CFOPCanvasCore::MoveViewLineDown, 1, CPoint(100, 112)}, {&CFOPCanvasCore::MoveViewLineUp, 1, CPoint(100, 88)},
        {&CFOPCanvasCore::MoveViewLineUp, 0, CPoint(92, 100)},    {&CFOPCanvasCore::MoveViewLineDown, 0, CPoint(108, 100)},
        {&CFOPCanvasCore::MoveViewPageDown, 0, CPoint(500, 100)}, {&CFOPCanvasCore::MoveViewPageUp, 0, CPoint(0, 100)},
        {&CFOPCanvasCore::MoveViewPageDown, 1, CPoint(100, 400)}, {&CFOPCanvasCore::MoveViewPageUp, 2, CPoint(100, 100)},
    };
    for (const Case& k : cases) {
        PageView v;
        v.c.SetLogOrigin(100, 100);
        const int n = v.c.nInvalidateAll;
        (v.c.*k.step)(k.bar);
        EXPECT_EQ(k.to, v.c.GetLogOrigin()) << k.bar;
        EXPECT_EQ(n + 1, v.c.nInvalidateAll) << k.bar;  // also for bar 2
    }
}

TEST(CanvasViewMove, CentringAndTheHostsPositioning)
{
    PageView v;
    v.c.SetLogOrigin(100, 100);
    const int n = v.c.nInvalidateAll;
    v.c.SetLogCenter(v.c.GetLogCenter());
    EXPECT_EQ(CPoint(100, 100), v.c.GetLogOrigin());
    EXPECT_EQ(n, v.c.nInvalidateAll);
    v.c.SetLogCenter(500, 400);
    EXPECT_EQ(CPoint(300, 250), v.c.GetLogOrigin());
    EXPECT_EQ(n + 1, v.c.nInvalidateAll);
    v.c.SetLogCenter(CPoint(0, 0));  // limited
    EXPECT_EQ(CPoint(0, 0), v.c.GetLogOrigin());
    v.c.MappingChanged = 1;
    v.c.DoMoveView(CPoint(5000, 7000));  // no limits
    EXPECT_EQ(CPoint(5000, 7000), v.c.GetLogOrigin());
    EXPECT_EQ(0, v.c.MappingChanged);
    v.c.SetZoomValue(50, 50);
    v.c.DoMoveView(CPoint(100, 10));  // device pixels
    EXPECT_EQ(CPoint(200, 20), v.c.GetLogOrigin());
}

TEST(CanvasViewMove, MovesTellTheViewsUnlessLocked)
{
    ViewMessageCatcher catcher;
    CanvasHost host(400, 300);
    host.model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    host.c.MoveView(10, 10);
    ASSERT_EQ(1, catcher.Count(FOPGetViewUpdateMessage()));
    EXPECT_EQ(WPARAM(&host.wnd), catcher.Log()[0].wp);
    EXPECT_EQ(0, catcher.Log()[0].lp);
    host.c.DoMoveView(CPoint(30, 30));
    EXPECT_EQ(2, catcher.Count(FOPGetViewUpdateMessage()));
    host.c.LockUpdate(TRUE);
    host.c.MoveView(10, 10);
    host.c.DoMoveView(CPoint(0, 0));
    EXPECT_EQ(2, catcher.Count(FOPGetViewUpdateMessage()));
    host.c.LockUpdate(FALSE);
}

TEST(CanvasViewMove, ScrollBarsFollowTheOrigin)
{
    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 200, 200, nullptr, nullptr,
                                ::GetModuleHandleA(nullptr), nullptr);
    ::SetScrollRange(hWnd, SB_HORZ, 0, 5000, FALSE);
    ::SetScrollRange(hWnd, SB_VERT, 0, 5000, FALSE);
    CWnd wnd;
    wnd.Attach(hWnd);
    PageView v;
    v.c.SetCanvasWnd(&wnd);
    v.c.SetZoomValue(200, 200);
    v.c.SetLogOrigin(120, 40);
    v.c.UpdateScrollBarPos();
    EXPECT_EQ(240, ::GetScrollPos(hWnd, SB_HORZ));
    EXPECT_EQ(80, ::GetScrollPos(hWnd, SB_VERT));
    v.c.SetCanvasWnd(nullptr);
    wnd.Detach();
    ::DestroyWindow(hWnd);
}

TEST(CanvasViewMove, TheGlideReachesTheTargetOnTimerTicks)
{
    CanvasExpand expand(0);
    CanvasHost host(400, 300);
    host.model.SetPagePositionNew(CRect(0, 0, 4000, 4000));
    host.model.SetCanvasSize(CSize(4000, 4000));
    CFOPCanvasCore& c = host.c;
    c.SetLogCenter(200, 150);
    const CPoint start = c.GetLogCenter();
    c.DoAnimateMove(CRect(1000, 1000, 1400, 1300), 1, 0, 10);  // no steps: nothing
    EXPECT_EQ(0, c.AnimationTimer);
    EXPECT_EQ(start, c.GetLogCenter());

    // A target of the view's size: the zoom stays, only the glide.
    c.DoAnimateMove(CRect(1000, 1000, 1400, 1300), 1, 4, 10);
    EXPECT_TRUE(c.AnimationTimer);
    EXPECT_FALSE(c.m_bAnimateZoom);
    EXPECT_EQ(CPoint(1200, 1150), c.AnimationEndCenter);
    EXPECT_NEAR(std::hypot(1000.0, 1000.0) / 4, c.AnimationStepLength, 1e-9);
    c.OnFOPTimer(9433);
    const CPoint first = c.GetLogCenter();
    EXPECT_NEAR(std::hypot(first.x - start.x, first.y - start.y), c.AnimationStepLength, 2.0);
    for (int i = 0; i < 4; i++)
        c.OnFOPTimer(9433);
    EXPECT_EQ(0, c.AnimationTimer);
    EXPECT_EQ(0.0, c.AnimationDistance);
    EXPECT_EQ(CPoint(1200, 1150), c.GetLogCenter());
    EXPECT_EQ(1.0, c.m_dZoomXScale);
    c.OnFOPTimer(1234);  // another timer: nothing
    EXPECT_EQ(CPoint(1200, 1150), c.GetLogCenter());

    // A target of half the view's size: the zoom doubles on the way.
    c.DoAnimateMove(CRect(1000, 1000, 1200, 1150), 1, 2, 10);
    EXPECT_TRUE(c.m_bAnimateZoom);
    for (int i = 0; i < 3; i++)
        c.OnFOPTimer(9433);
    EXPECT_NEAR(200.0, 100.0 / c.m_dZoomXScale, 1e-6);
    EXPECT_EQ(CPoint(1100, 1075), c.GetLogCenter());
}

TEST(CanvasViewMove, LineSelectionsAndTheCursor)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    EXPECT_FALSE(c.IsAllLines());
    CFORectShape* pRect = AddCanvasRect(model, 0, 0, 10, 10);
    c.AddToSelection(pRect);
    EXPECT_FALSE(c.IsAllLines());
    c.RemoveAllFromSelection(0, 1, 1);

    CFOLineShape* pLine = new CFOLineShape;
    pLine->AddRef();
    pLine->Create(FOPRect(0, 0, 100, 50));
    model.AddShape(pLine);
    CFOPNewPathShape* pPath = new CFOPNewPathShape;
    pPath->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(0, 0));
    pts.Add(CPoint(50, 80));
    pts.Add(CPoint(90, 10));
    pPath->Create(pts, FALSE, "");
    model.AddShape(pPath);
    EXPECT_TRUE(pPath->IsLine());
    c.AddToSelection(pLine);
    c.AddToSelection(pPath);
    EXPECT_TRUE(c.IsAllLines());
    c.AddToSelection(pRect);
    EXPECT_FALSE(c.IsAllLines());
    c.RemoveAllFromSelection(0, 1, 1);
    pLine->Release();
    pPath->Release();

    CFOPNewPathShape closed;
    closed.Create(pts, TRUE, "");
    EXPECT_FALSE(closed.IsLine());
    EXPECT_FALSE(c.IsCusorInView());  // no window
}

TEST(CanvasViewSetup, InitialUpdatePutsTheCanvasIntoItsStartingForm)
{
    CanvasExpand expand(0);
    CanvasHost host(400, 300);
    host.model.SetPagePositionNew(CRect(0, 0, 1000, 800));
    CFOPCanvasCore& c = host.c;
    c.SetMargins(CRect(18, 18, 0, 0));
    c.ActionState = 57;
    c.CurrentDrawType = 24;
    c.SetCurMapMode(MM_TEXT);
    host.model.SetLoadState(1);
    c.OnFOPInitialUpdate();
    EXPECT_EQ(MM_ANISOTROPIC, c.GetCurMapMode());
    EXPECT_EQ(CSize(1000, 800), c.GetViewExtents());
    EXPECT_EQ(CSize(1000, 800), c.GetLogExtents());
    EXPECT_EQ(CPoint(18, 18), c.GetContainerOrigin());
    EXPECT_EQ(0, c.ActionState);
    EXPECT_EQ(0, c.CurrentDrawType);
    EXPECT_EQ(0, host.model.GetLoadState());
    EXPECT_EQ(CPoint(0, 0), c.GetLogOrigin());  // offset 0: no initial scroll
    EXPECT_EQ(1, c.MappingChanged);
    EXPECT_FALSE(c.IsLockUpdate());
    ASSERT_EQ(1, c.GetZoomList()->GetCount());
    EXPECT_EQ(1.0, c.GetZoomList()->GetAt(0)->dXScale);
    EXPECT_EQ(c.GetLogCenter(), c.GetZoomList()->GetAt(0)->ptCenter);
    EXPECT_NE(nullptr, c.GetMemoryDC());
    EXPECT_TRUE(::IsWindow(c.m_wndToolTips.GetSafeHwnd()));
    EXPECT_EQ(4u, c.m_wndToolTips.GetSize(2));
    EXPECT_EQ(&host.wnd, c.m_wndToolTips.GetParentWindow());
    // Once more: a new tip window, a second history entry.
    const HWND hFirstTip = c.m_wndToolTips.GetSafeHwnd();
    c.OnFOPInitialUpdate();
    EXPECT_FALSE(::IsWindow(hFirstTip));
    EXPECT_EQ(2, c.GetZoomList()->GetCount());
}

TEST(CanvasViewSetup, FormModeStartsHalfTheOffsetIn)
{
    CanvasExpand expand(0);
    CanvasHost host(400, 300);
    host.model.SetPagePositionNew(CRect(0, 0, 1000, 800));
    host.model.SetFormMode(TRUE);  // canvas origin offset 100
    host.c.OnFOPInitialUpdate();
    EXPECT_EQ(CPoint(50, 50), host.c.GetLogOrigin());
}

TEST(CanvasViewSetup, MovePathsFindTheShapesTheyMove)
{
    CanvasHost host(400, 300);
    CFORectShape* pTarget = AddCanvasRect(host.model, 100, 100, 140, 140);
    pTarget->SetKeyId1("tank");
    CFOPMovePathShape* pPath = new CFOPMovePathShape;
    pPath->AddRef();
    pPath->Create(FOPRect(0, 0, 200, 0));
    pPath->SetLinkPathShape("tank");
    host.model.AddShape(pPath);
    CFOPMovePathShape* pLost = new CFOPMovePathShape;
    pLost->AddRef();
    pLost->Create(FOPRect(0, 0, 200, 10));
    pLost->SetLinkPathShape("nothing");
    host.model.AddShape(pLost);
    CFORectShape* pOther = AddCanvasRect(host.model, 300, 300, 340, 340);
    host.c.OnFOPInitialUpdate();
    EXPECT_EQ(pTarget, pPath->GetMoveShape());
    EXPECT_EQ(pPath, pTarget->GetLinkMovePathShape());
    EXPECT_EQ(nullptr, pLost->GetMoveShape());
    EXPECT_EQ(nullptr, pOther->GetLinkMovePathShape());
    pPath->Release();
    pLost->Release();
}

TEST(CanvasViewSetup, ResizeRefitsInFitPageModeOnly)
{
    CanvasHost host(399, 299);
    host.model.SetPagePositionNew(CRect(0, 0, 800, 600));
    host.model.SetCanvasSize(CSize(800, 600));
    CFOPCanvasCore& c = host.c;
    c.SetZoomValue(200, 200);
    c.OnFOPSize(0, 400, 300);
    EXPECT_NEAR(200.0, 100.0 / c.m_dZoomXScale, 1e-9);
    c.SetCurrentZoomMode(2);
    c.OnFOPSize(0, 400, 300);
    EXPECT_NEAR(50.0, 100.0 / c.m_dZoomXScale, 1e-6);
}

TEST(CanvasViewSetup, PagesGrowWithTheContentAndShrinkBack)
{
    ViewMessageCatcher catcher;
    CanvasHost host(599, 399);  // GetTrueClientRectangle: 600 x 400
    host.model.SetPagePositionNew(CRect(0, 0, 1000, 800));
    CFORectShape* pWide = AddCanvasRect(host.model, 0, 0, 1500, 300);
    host.model.SetModifiedFlag(FALSE);
    CFOPCanvasCore& c = host.c;
    c.OnFOPSize(0, 600, 400);  // growth is off
    EXPECT_TRUE(host.model.GetPagePosition() == FOPRect(0, 0, 1000, 800));
    EXPECT_EQ(0, catcher.Count(FOPGetViewValidMessage()));

    c.AutoGrowPage = 1;
    const FOPRect a = host.model.GetAllObjBoundRect();
    catcher.Clear();
    c.OnFOPSize(0, 600, 400);
    EXPECT_TRUE(host.model.GetPagePosition() == FOPRect(0, 0, a.right + 400, 800));
    EXPECT_FALSE(host.model.IsModified());
    ASSERT_EQ(2u, catcher.Log().size());
    EXPECT_EQ(FOPGetViewValidMessage(), catcher.Log()[0].msg);
    EXPECT_EQ(FOPGetViewUpdateMessage(), catcher.Log()[1].msg);
    EXPECT_EQ(WPARAM(&c), catcher.Log()[0].wp);
    EXPECT_EQ(100, catcher.Log()[1].lp);

    pWide->PositionShape(CRect(0, 0, 100, 100));
    host.model.RebuildStore(host.model.GetPagePosition());
    catcher.Clear();
    c.DoZoomScaleChanging();  // no repaint, no messages
    EXPECT_TRUE(host.model.GetPagePosition() == FOPRect(0, 0, 1000, 800));
    EXPECT_EQ(0u, catcher.Log().size());
    EXPECT_FALSE(host.model.IsModified());

    // A modified document stays modified.
    host.model.SetModifiedFlag(TRUE);
    c.DoZoomScaleChanging();
    EXPECT_TRUE(host.model.IsModified());
}
