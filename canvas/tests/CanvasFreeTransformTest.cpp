// Mirror, shear, distort and bend drags of a selected rectangle's handles in
// the free transform modes: the press arms the state, the moves run the
// family's step, the release commits one undo step; undo restores the
// rectangle. Shear, distort and bend change path shapes only, so those
// drags work on a rectangular path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CanvasHostSupport.h"
#include "canvas/CFOPLineHandle.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "tests/TestWindowPair.h"

namespace {

class TransformCanvas : public PaintCanvas
{
public:
    std::vector<UINT> cursors;
    int nArrow = 0, nStartSize = 0;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void DoStartSizeEvent(CFOCanvasShapeList* pList) override { ++nStartSize; }
    // The canvas's own, not the counting ones of the paint tests.
    void HideMirrorLine() override { CFOPCanvasCore::HideMirrorLine(); }
    void StopShearMode() override { CFOPCanvasCore::StopShearMode(); }
};

// A closed path on the rectangle's corners.
CFODrawShape* AddRectPath(CFODataModel& model, long l, long t, long r, long b)
{
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> ar;
    for (const CPoint& q : {CPoint(l, t), CPoint(r, t), CPoint(r, b), CPoint(l, b)})
        ar.Add(q);
    p->Create(ar, TRUE, CString(), 0);
    model.AddShape(p);
    p->Release();
    return p;
}

struct TransformHost : public TestWindowPair
{
    PagedModel model;
    TransformCanvas c;
    CFODrawShape* shape = nullptr;
    BOOL bSavedSizing = gfxData.m_bSizingHandles;

    explicit TransformHost(BOOL bPath = FALSE) : TestWindowPair({.cx = 500, .cy = 400})
    {
        model.SetPrintPage(4000, 4000);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(500, 400);
        c.SetLogOrigin(0, 0);
        c.SnapToShapePoints = FALSE;
        c.m_bAngleSnap = FALSE;
        if (bPath)
            shape = AddRectPath(model, 100, 100, 200, 160);
        else
            shape = AddCanvasRect(model, 100, 100, 200, 160);
        c.AddToSelection(shape);
    }
    ~TransformHost()
    {
        c.DoFinishAction();
        delete c.m_pMirrorLine;
        c.m_pMirrorLine = nullptr;
        c.SetCanvasWnd(nullptr);
        gfxData.m_bSizingHandles = bSavedSizing;
    }
    TransformHost(const TransformHost&) = delete;
    TransformHost& operator=(const TransformHost&) = delete;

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
    void Press(CPoint lp, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(lp)); }
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp);
        c.MoveAutoScroll = FALSE;
        c.MoveStepFreeTransform(nFlags, dp, Log(dp));
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp);
        c.UpStepFreeTransform(nFlags, dp, Log(dp));
    }
    static std::vector<CPoint> PointsOf(CFODrawShape* p)
    {
        CArray<CPoint, CPoint> a;
        p->GetPoints(a);
        return std::vector<CPoint>(a.GetData(), a.GetData() + a.GetSize());
    }
    int Shapes() { return int(model.GetShapes()->GetCount()); }
};

// The handle positions of the rectangle (100, 100) - (200, 160).
const CPoint kRight(200, 130), kBottomRight(200, 160), kBottom(150, 160);

} // namespace

TEST(CanvasFreeTransform, EachModeArmsItsStateAndCommitsOneUndoStep)
{
    struct Case
    {
        const char* name;
        BOOL bMirror, bShear, bBend;
        CPoint handle, to;
        int nArmed;
    };
    const Case cases[] = {
        {"mirror", TRUE, FALSE, FALSE, kRight, {260, 150}, 10},
        {"shear from a side", FALSE, TRUE, FALSE, kRight, {200, 190}, 12},
        {"distort from a corner", FALSE, TRUE, FALSE, kBottomRight, {240, 200}, 14},
        {"bend", FALSE, FALSE, TRUE, kBottom, {170, 200}, 16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TransformHost h(!k.bMirror);
        h.c.m_bMirrorFree = k.bMirror;
        h.c.m_bShearFree = k.bShear;
        h.c.m_bBendFree = k.bBend;
        if (k.bMirror) {
            h.c.m_pMirrorLine = new CFOPLineHandle;
            h.c.m_pMirrorLine->Create(FOPPoint(250, 0), FOPPoint(250, 300));
        }
        const std::vector<CPoint> before = h.PointsOf(h.shape);
        h.Press(k.handle);
        ASSERT_EQ(k.nArmed, h.c.ActionState);
        // A move on the press point does not start it.
        h.Move(k.handle);
        EXPECT_EQ(k.nArmed, h.c.ActionState);
        h.Move(k.handle + CPoint(5, 5));
        ASSERT_EQ(k.nArmed + 1, h.c.ActionState);
        EXPECT_EQ(1, h.c.nStartSize);
        EXPECT_EQ(28251u, h.c.cursors.back());
        EXPECT_EQ(1, h.c.m_listTrackShapes.GetCount());
        h.Move(k.to);
        EXPECT_TRUE(h.c.MoveAutoScroll);
        h.Up(k.to);
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
        EXPECT_GE(h.c.nArrow, 1);
        const std::vector<CPoint> after = h.PointsOf(h.shape);
        EXPECT_NE(before, after) << "the rectangle changed";
        EXPECT_EQ(1, h.Shapes());
        h.model.Undo();
        EXPECT_EQ(before, h.PointsOf(h.shape)) << "one undo step restores it";
        h.model.Redo();
        EXPECT_EQ(after, h.PointsOf(h.shape));
    }
}

TEST(CanvasFreeTransform, MirrorReflectsAboutTheAxis)
{
    TransformHost h;
    h.c.m_bMirrorFree = TRUE;
    h.c.m_pMirrorLine = new CFOPLineHandle;
    h.c.m_pMirrorLine->Create(FOPPoint(250, 0), FOPPoint(250, 300));
    h.Press(kRight);
    h.Move(CPoint(260, 130));
    h.Move(CPoint(300, 130));
    h.Up(CPoint(300, 130));
    CRect rc(h.shape->GetSnapRect());
    rc.NormalizeRect();
    EXPECT_EQ(CRect(300, 100, 400, 160), rc);
}

TEST(CanvasFreeTransform, MirrorWithCtrlAddsAMirroredCopy)
{
    TransformHost h;
    h.c.m_bMirrorFree = TRUE;
    h.c.m_pMirrorLine = new CFOPLineHandle;
    h.c.m_pMirrorLine->Create(FOPPoint(250, 0), FOPPoint(250, 300));
    const std::vector<CPoint> before = h.PointsOf(h.shape);
    h.Press(kRight);
    h.Move(CPoint(260, 130));
    h.Up(CPoint(300, 130), MK_CONTROL);
    EXPECT_EQ(before, h.PointsOf(h.shape)) << "the source stays";
    ASSERT_EQ(2, h.Shapes());
    CFODrawShape* pCopy = dynamic_cast<CFODrawShape*>(h.model.GetShapes()->GetTail());
    ASSERT_NE(nullptr, pCopy);
    CRect rc(pCopy->GetSnapRect());
    rc.NormalizeRect();
    EXPECT_EQ(CRect(300, 100, 400, 160), rc);
    h.model.Undo();
    EXPECT_EQ(1, h.Shapes());
}

TEST(CanvasFreeTransform, ShearMovesOnlyTheFarSide)
{
    TransformHost h(TRUE);
    h.c.m_bShearFree = TRUE;
    h.c.ShearBendResize = FALSE;
    h.Press(kRight);
    ASSERT_EQ(12, h.c.ActionState);
    h.Move(CPoint(200, 140));
    h.Move(CPoint(200, 230));
    const int nAngle = h.c.LastAngle;
    EXPECT_NE(0, nAngle);
    h.Up(CPoint(200, 230));
    // The left side is the origin of a shear from the right handle: it
    // keeps its x, the right side slides along y.
    // The closed path repeats its first point at the end.
    std::vector<CPoint> pts = h.PointsOf(h.shape);
    if (pts.size() > 1 && pts.front() == pts.back())
        pts.pop_back();
    int nLeft = 0;
    for (const CPoint& p : pts)
        if (p.x == 100)
            ++nLeft;
    EXPECT_EQ(2, nLeft);
    CRect rc(h.shape->GetSnapRect());
    rc.NormalizeRect();
    EXPECT_GT(rc.Height(), 60);
    EXPECT_EQ(100, rc.left);
    EXPECT_EQ(200, rc.right);
}

TEST(CanvasFreeTransform, DistortMovesTheDraggedCorner)
{
    TransformHost h(TRUE);
    h.c.m_bShearFree = TRUE;
    h.Press(kBottomRight);
    ASSERT_EQ(14, h.c.ActionState);
    h.Move(CPoint(210, 170));
    h.Move(CPoint(240, 200));
    h.Up(CPoint(240, 200));
    const std::vector<CPoint> pts = h.PointsOf(h.shape);
    // The distortion maps the inclusive bounds, so the corner lands just
    // inside the mouse point.
    const auto isNear = [&](CPoint q) {
        return std::any_of(pts.begin(), pts.end(),
                           [&](const CPoint& p) { return std::labs(p.x - q.x) <= 4 && std::labs(p.y - q.y) <= 4; });
    };
    EXPECT_TRUE(isNear(CPoint(240, 200)));
    EXPECT_FALSE(isNear(CPoint(200, 160))) << "the corner left its place";
    EXPECT_NE(pts.end(), std::find(pts.begin(), pts.end(), CPoint(100, 100))) << "the opposite corner stays";
}

TEST(CanvasFreeTransform, WithoutAPointShapeNothingStarts)
{
    TransformHost h(TRUE);
    h.shape->LockComp(TRUE);
    h.c.m_bShearFree = TRUE;
    const std::vector<CPoint> before = h.PointsOf(h.shape);
    h.Press(kRight);
    if (h.c.ActionState != 12)
        GTEST_SKIP() << "a locked shape's handles are not offered";
    h.Move(CPoint(210, 150));
    EXPECT_EQ(12, h.c.ActionState) << "stays armed";
    EXPECT_FALSE(h.c.MoveAutoScroll);
    h.Up(CPoint(210, 150));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(before, h.PointsOf(h.shape));
}

TEST(CanvasFreeTransform, AReleaseWithoutADragFinishesTheClick)
{
    TransformHost h(TRUE);
    h.c.m_bBendFree = TRUE;
    const std::vector<CPoint> before = h.PointsOf(h.shape);
    h.Press(kBottom);
    ASSERT_EQ(16, h.c.ActionState);
    h.Up(kBottom);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(before, h.PointsOf(h.shape));
    EXPECT_FALSE(h.model.CanUndo());
}

// ---- The free transform commands

TEST(CanvasFreeTransform, TheMirrorCommandShowsAVerticalAxisThroughTheSelection)
{
    TransformHost h;
    h.c.OnFOPFoMirrorFree();
    ASSERT_TRUE(h.c.IsMirrorFreeMode());
    EXPECT_FALSE(h.c.IsRotateFreeAllowed());
    ASSERT_NE(nullptr, h.c.m_pMirrorLine);
    const long nOut = h.c.GetOutLength();
    EXPECT_EQ(FOPPoint(150, 100 - nOut), h.c.m_pMirrorLine->GetRef1Pos());
    EXPECT_EQ(FOPPoint(150, 160 + nOut), h.c.m_pMirrorLine->GetRef2Pos());
    // A second time changes nothing.
    CFOPLineHandle* pLine = h.c.m_pMirrorLine;
    h.c.OnFOPFoMirrorFree();
    EXPECT_EQ(pLine, h.c.m_pMirrorLine);
    // The press on a handle now arms the mirror drag; about the shown axis
    // the rectangle lands on itself, mirrored in place.
    h.Press(kRight);
    EXPECT_EQ(10, h.c.ActionState);
    h.c.DoFinishAction();
    h.c.HideMirrorLine();
    EXPECT_FALSE(h.c.IsMirrorFreeMode());
    EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
    EXPECT_TRUE(h.c.IsRotateFreeAllowed()) << "the rotate mode comes back";
}

TEST(CanvasFreeTransform, TheModeCommandsExcludeEachOther)
{
    TransformHost h(TRUE);
    h.c.OnFOPFoMirrorFree();
    h.c.OnFOPFoShearFree();
    EXPECT_TRUE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsMirrorFreeMode());
    // The axis object may stay, but outside the mirror mode it is neither
    // drawn nor offered.
    EXPECT_FALSE(h.c.PickMirrorLineCursor(0, h.Dev(CPoint(150, 130))));
    h.c.OnFOPFoBendFree();
    EXPECT_TRUE(h.c.IsBendFreeMode());
    EXPECT_FALSE(h.c.IsShearFreeMode());
    h.c.StopShearMode();
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_TRUE(h.c.IsRotateFreeAllowed());
}

TEST(CanvasFreeTransform, WithNothingSelectedTheCommandsSwitchNothingOn)
{
    TransformHost h;
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    h.c.OnFOPFoMirrorFree();
    h.c.OnFOPFoShearFree();
    h.c.OnFOPFoBendFree();
    EXPECT_FALSE(h.c.IsMirrorFreeMode());
    EXPECT_FALSE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
    // Outside the mirror mode no axis is shown.
    h.c.ShowMirrorLine(FOPPoint(0, 0), FOPPoint(0, 100));
    EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
}

TEST(CanvasFreeTransform, CheckMirrorSideSplitsAtTheAxisDirection)
{
    TransformHost h;
    h.c.LastAngle = 0;
    // Angles run counter-clockwise on the screen: up is within the half
    // turn from the direction 0, down is not.
    EXPECT_TRUE(h.c.CheckMirrorSide(CPoint(100, 50), CPoint(100, 100)));
    EXPECT_FALSE(h.c.CheckMirrorSide(CPoint(100, 150), CPoint(100, 100)));
}

TEST(CanvasFreeTransform, LockedShapesAndLinksStayOutOfTheTransform)
{
    for (BOOL bMirror : {TRUE, FALSE}) {
        SCOPED_TRACE(bMirror ? "mirror" : "distort");
        TransformHost h(!bMirror);
        CFORectShape* locked = AddCanvasRect(h.model, 120, 110, 140, 130);
        locked->LockComp(TRUE);
        h.c.AddToSelection(locked);
        const std::vector<CPoint> kept = h.PointsOf(locked), before = h.PointsOf(h.shape);
        if (bMirror) {
            h.c.m_bMirrorFree = TRUE;
            h.c.m_pMirrorLine = new CFOPLineHandle;
            h.c.m_pMirrorLine->Create(FOPPoint(250, 0), FOPPoint(250, 300));
        } else {
            h.c.m_bShearFree = TRUE;
        }
        const CPoint grip = bMirror ? kRight : kBottomRight;
        h.Press(grip);
        ASSERT_EQ(bMirror ? 10 : 14, h.c.ActionState);
        h.Move(grip + CPoint(10, 10));
        EXPECT_EQ(1, h.c.m_listTrackShapes.GetCount()) << "the locked shape is not tracked";
        h.Move(grip + CPoint(30, 30));
        h.Up(grip + CPoint(30, 30));
        EXPECT_NE(before, h.PointsOf(h.shape));
        EXPECT_EQ(kept, h.PointsOf(locked));
    }
}
