// Select-mode gestures on empty canvas: the rubber band and what it
// selects with and without Ctrl, the inverted inclusion rule, the elliptic
// band, the square band, the click that deselects, the export band, the
// zoom rectangle, and panning with its threshold and continued pan.
#include <gtest/gtest.h>

#include <set>

#include "CanvasCursorSupport.h"
#include "render/FOGlobalData.h"

namespace {

using Host = CursorHost<CursorCanvas>;

std::set<CFODrawShape*> Selected(CFOPCanvasCore& c)
{
    std::set<CFODrawShape*> s;
    for (POSITION pos = c.m_listSelectShapes.GetHeadPosition(); pos;)
        s.insert(c.m_listSelectShapes.GetNext(pos));
    return s;
}

// A (10..40) wholly inside the band of the cases, B (60..100) half inside,
// C (10..40 x 200..230) outside and selected before the gesture.
struct BandScene
{
    Host h;
    CFODrawShape* A;
    CFODrawShape* B;
    CFODrawShape* C;
    BandScene()
    {
        A = AddCanvasRect(h.model, 10, 10, 40, 40);
        B = AddCanvasRect(h.model, 60, 10, 100, 40);
        C = AddCanvasRect(h.model, 10, 200, 40, 230);
        h.c.AddToSelection(C);
    }
    void Band(UINT nFlags, CPoint from, CPoint to)
    {
        h.Press(nFlags, from);
        h.Move(nFlags, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        h.Move(nFlags, to);
        h.Up(nFlags, to);
    }
};

} // namespace

TEST(CanvasSelectBand, HostMapsOneDevicePixelToOneUnit)
{
    Host h;
    const CPoint a = h.Logical(CPoint(37, 41)), b = h.Logical(CPoint(40, 45));
    EXPECT_EQ(CPoint(3, 4), CPoint(b.x - a.x, b.y - a.y));
}

TEST(CanvasSelectBand, BandSelectsByContainmentWithTheModifiers)
{
    struct Case
    {
        const char* name;
        BOOL bWithIn;
        UINT nFlags;
        bool a, b, c;
    };
    const Case cases[] = {
        {"plain band: only what lies wholly inside", TRUE, 0, true, false, false},
        {"ctrl band: touching shapes join the selection", TRUE, MK_CONTROL, true, true, true},
        {"inverted rule, plain band touches", FALSE, 0, true, true, false},
        {"inverted rule, ctrl band encloses and keeps", FALSE, MK_CONTROL, true, false, true},
    };
    for (const Case& k : cases) {
        BandScene s;
        s.h.c.SetSelectWithIn(k.bWithIn);
        EXPECT_EQ(k.bWithIn, s.h.c.IsSelectWithIn());
        s.Band(k.nFlags, CPoint(5, 5), CPoint(80, 50));
        const std::set<CFODrawShape*> sel = Selected(s.h.c);
        EXPECT_EQ(k.a, sel.count(s.A) == 1) << k.name;
        EXPECT_EQ(k.b, sel.count(s.B) == 1) << k.name;
        EXPECT_EQ(k.c, sel.count(s.C) == 1) << k.name;
        EXPECT_EQ(0, s.h.c.ActionState) << k.name;
        EXPECT_EQ(0, s.h.c.CurrentDrawType) << k.name;
        EXPECT_EQ(TRUE, s.h.c.m_bHandlesDirty) << k.name;
        EXPECT_EQ(UINT(32512), s.h.c.Last()) << k.name;
        EXPECT_TRUE(s.h.c.PressSelection.IsEmpty()) << k.name;
        EXPECT_NE(::GetCapture(), s.h.hChild) << k.name;
    }
}

TEST(CanvasSelectBand, StatesOfTheBandAndItsAutoScrollRequest)
{
    BandScene s;
    s.h.Press(0, CPoint(5, 5));
    EXPECT_EQ(1, s.h.c.ActionState);
    s.h.Move(0, CPoint(30, 30));
    EXPECT_EQ(2, s.h.c.ActionState);
    EXPECT_TRUE(s.h.c.MoveAutoScroll);
    EXPECT_EQ(s.h.Device(CPoint(30, 30)), s.h.c.LastMousePoint);
    EXPECT_EQ(::GetCapture(), s.h.hChild);
    CString strMouse;
    s.h.c.GenerateMousePosString(strMouse, 30, 30);
    EXPECT_EQ(strMouse, s.h.c.GetMousePosString());
    s.h.Up(0, CPoint(30, 30));
    EXPECT_EQ(0, s.h.c.ActionState);
}

TEST(CanvasSelectBand, EllipticBandNeedsTheSnapRectangleInsideTheEllipse)
{
    struct Case
    {
        CPoint from, to;
        bool selected;
    };
    // A's corners lie 21 units from its centre (25, 25).
    const Case cases[] = {
        {{5, 5}, {45, 45}, false},    // radius 20: the corners poke out
        {{-5, -5}, {55, 55}, true},   // radius 30: all inside
    };
    for (const Case& k : cases) {
        BandScene s;
        s.h.c.OnFOPFoDrawSelectEllipse();
        EXPECT_TRUE(s.h.c.m_bSelectEllipse);
        s.Band(0, k.from, k.to);
        EXPECT_EQ(k.selected, Selected(s.h.c).count(s.A) == 1) << k.to.x;
        s.h.c.OnFOPFoDrawSelect();
        EXPECT_FALSE(s.h.c.m_bSelectEllipse);
    }
}

TEST(CanvasSelectBand, ShiftMakesTheBandSquare)
{
    BandScene s;
    s.h.Press(MK_SHIFT, CPoint(5, 5));
    s.h.Move(MK_SHIFT, CPoint(45, 25));
    EXPECT_EQ(s.h.Device(CPoint(45, 45)), s.h.c.LastMousePoint);
    // Released at (45, 25) the band still reaches y 45: A is wholly inside.
    s.h.Up(MK_SHIFT, CPoint(45, 25));
    EXPECT_EQ(1u, Selected(s.h.c).count(s.A));
}

TEST(CanvasSelectBand, ClickOnEmptyCanvasDeselectsUnlessShiftOrCtrl)
{
    struct Case
    {
        UINT nFlags;
        size_t nLeft;
    };
    const Case cases[] = {{0, 0}, {MK_SHIFT, 2}, {MK_CONTROL, 2}};
    for (const Case& k : cases) {
        BandScene s;
        s.h.c.AddToSelection(s.A);
        s.h.c.invalidated.clear();
        s.h.Press(k.nFlags, CPoint(300, 150));
        EXPECT_EQ(1, s.h.c.ActionState);
        s.h.Up(k.nFlags, CPoint(300, 150));
        EXPECT_EQ(0, s.h.c.ActionState);
        EXPECT_EQ(k.nLeft, Selected(s.h.c).size()) << k.nFlags;
        if (k.nLeft == 0) {
            // The area of both former handles is repainted.
            CRect all(0, 0, 0, 0);
            for (const CRect& rc : s.h.c.invalidated)
                all.UnionRect(all.IsRectEmpty() ? rc : all, rc);
            EXPECT_TRUE(all.PtInRect(CPoint(20, 20)));
            EXPECT_TRUE(all.PtInRect(CPoint(20, 220)));
        }
    }
}

TEST(CanvasSelectBand, BandOverAnEmptyModelOrMissingEverything)
{
    for (UINT nFlags : {0u, UINT(MK_CONTROL)}) {
        BandScene s;
        s.Band(nFlags, CPoint(200, 100), CPoint(300, 150));
        EXPECT_EQ(nFlags ? 1u : 0u, Selected(s.h.c).size());
    }
    for (UINT nFlags : {0u, UINT(MK_CONTROL)}) {
        Host h;
        h.Press(nFlags, CPoint(5, 5));
        h.Move(nFlags, CPoint(50, 50));
        h.Up(nFlags, CPoint(50, 50));
        EXPECT_TRUE(h.c.m_listSelectShapes.IsEmpty());
        EXPECT_EQ(0, h.c.ActionState);
    }
}

TEST(CanvasSelectBand, ExportBandExportsOnceAndSelectsNothing)
{
    BandScene s;
    s.h.c.ExportPartMode = TRUE;
    s.h.c.shown.clear();
    s.h.Move(0, CPoint(150, 150));
    EXPECT_EQ(UINT(28281), s.h.c.Last());
    s.h.Press(0, CPoint(5, 5));
    s.h.Move(0, CPoint(30, 30));
    EXPECT_EQ(UINT(28281), s.h.c.shown[s.h.c.shown.size() - 1]);
    s.h.Up(0, CPoint(80, 50));
    ASSERT_EQ(1u, s.h.c.exported.size());
    EXPECT_EQ(FOPRect(5, 5, 80, 50), s.h.c.exported[0]);
    EXPECT_FALSE(s.h.c.ExportPartMode);
    EXPECT_TRUE(s.h.c.m_listSelectShapes.IsEmpty());
    // The next band selects again.
    s.Band(0, CPoint(5, 5), CPoint(80, 50));
    EXPECT_EQ(1u, s.h.c.exported.size());
    EXPECT_EQ(1u, Selected(s.h.c).count(s.A));
}

TEST(CanvasSelectBand, HoverShowsTheSelectionInTheStatusTexts)
{
    BandScene s;
    s.h.Move(0, CPoint(150, 150));
    CString strPos, strSize;
    s.h.c.GeneratePosString(strPos, 10, 200);
    s.h.c.GenerateSizeString(strSize, 30, 30);
    EXPECT_EQ(strPos, s.h.c.GetShapesPosString());
    EXPECT_EQ(strSize, s.h.c.GetShapesSizeString());
    s.h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    s.h.Move(0, CPoint(151, 150));
    s.h.c.GeneratePosString(strPos, 0, 0);
    s.h.c.GenerateSizeString(strSize, 0, 0);
    EXPECT_EQ(strPos, s.h.c.GetShapesPosString());
    EXPECT_EQ(strSize, s.h.c.GetShapesSizeString());
}

TEST(CanvasSelectBand, ZoomRectangleZoomsOnEveryBandUntilAnotherTool)
{
    Host h;
    AddCanvasRect(h.model, 10, 10, 40, 40);
    h.c.OnFOPFoZoomWithinRect();
    ASSERT_EQ(3, h.c.ActionState);
    EXPECT_EQ(UINT(28372), h.c.Last());
    // State 3 has no move step: the cursor stays.
    h.Move(0, CPoint(20, 20));
    EXPECT_EQ(UINT(28372), h.c.Last());

    h.Press(0, CPoint(20, 20));
    EXPECT_EQ(4, h.c.ActionState);
    h.Move(0, CPoint(60, 50));
    EXPECT_EQ(5, h.c.ActionState);
    EXPECT_EQ(UINT(28371), h.c.Last());
    EXPECT_TRUE(h.c.MoveAutoScroll);
    h.Up(0, CPoint(100, 80));
    EXPECT_EQ(1, h.c.nZoomRect);
    EXPECT_EQ(3, h.c.ActionState);
    EXPECT_EQ(UINT(28372), h.c.Last());
    // The band of 80 by 60 fills the 400 by 300 view.
    EXPECT_DOUBLE_EQ(5.0, h.c.GetZoomScale());
    const double dFirst = h.c.GetZoomScale();

    // Still armed: the next band zooms again.
    h.Press(0, CPoint(20, 20));
    EXPECT_EQ(4, h.c.ActionState);
    h.Move(0, CPoint(30, 30));
    h.Up(0, CPoint(40, 40));
    EXPECT_EQ(2, h.c.nZoomRect);
    EXPECT_EQ(3, h.c.ActionState);
    EXPECT_GT(h.c.GetZoomScale(), dFirst);
}

TEST(CanvasSelectBand, ZoomClickWithoutDragOrWithoutAreaKeepsTheZoom)
{
    Host h;
    h.c.OnFOPFoZoomWithinRect();
    h.Press(0, CPoint(20, 20));
    h.Up(0, CPoint(20, 20));
    EXPECT_EQ(3, h.c.ActionState);
    EXPECT_DOUBLE_EQ(1.0, h.c.GetZoomScale());
    // A band of no height: nothing to fill the view with.
    h.Press(0, CPoint(20, 20));
    h.Move(0, CPoint(60, 20));
    h.Up(0, CPoint(60, 20));
    EXPECT_EQ(0, h.c.nZoomRect);
    EXPECT_EQ(3, h.c.ActionState);
    EXPECT_DOUBLE_EQ(1.0, h.c.GetZoomScale());
}

namespace {

struct PanGuard
{
    BOOL bOld = gfxData.m_bContinuePan;
    ~PanGuard() { gfxData.m_bContinuePan = bOld; }
};

} // namespace

TEST(CanvasSelectBand, PanThresholdAndContinuedPan)
{
    PanGuard guard;
    gfxData.m_bContinuePan = TRUE;
    Host h(200, 150);
    // Start in the middle of the page so that the view can move both ways.
    h.c.SetLogOrigin(400, 400);
    h.c.OnFOPFoCmdAutoPan();
    ASSERT_EQ(106, h.c.ActionState);
    EXPECT_EQ(UINT(28356), h.c.Last());
    // State 106 has no move step.
    h.c.MoveStepSelectBand(0, CPoint(100, 70), h.Logical(CPoint(100, 70)));
    EXPECT_EQ(106, h.c.ActionState);

    h.c.OnFOPLButtonDown(0, CPoint(100, 70));
    EXPECT_EQ(107, h.c.ActionState);
    EXPECT_EQ(UINT(28357), h.c.Last());
    const CPoint o0 = h.c.GetLogOrigin();
    // Three logical units: jitter, nothing scrolls.
    h.c.MoveStepSelectBand(0, CPoint(97, 70), h.Logical(CPoint(97, 70)));
    EXPECT_EQ(108, h.c.ActionState);
    EXPECT_TRUE(h.c.PanActive);
    EXPECT_EQ(o0, h.c.GetLogOrigin());
    // Four units scroll by the step, last minus current.
    h.c.MoveStepSelectBand(0, CPoint(93, 70), h.Logical(CPoint(93, 70)));
    EXPECT_EQ(CPoint(o0.x + 4, o0.y), h.c.GetLogOrigin());
    EXPECT_FALSE(h.c.MoveAutoScroll);
    h.c.UpStepSelectBand(0, CPoint(93, 70), CPoint(0, 0));
    EXPECT_FALSE(h.c.PanActive);
    EXPECT_EQ(106, h.c.ActionState);
    EXPECT_EQ(UINT(28356), h.c.Last());
    EXPECT_NE(::GetCapture(), h.hChild);

    // The next press pans again without choosing the tool.
    h.c.OnFOPLButtonDown(0, CPoint(100, 70));
    EXPECT_EQ(107, h.c.ActionState);
    h.c.MoveStepSelectBand(0, CPoint(100, 80), h.Logical(CPoint(100, 80)));
    EXPECT_EQ(CPoint(o0.x + 4, o0.y - 10), h.c.GetLogOrigin());
    h.c.UpStepSelectBand(0, CPoint(100, 80), CPoint(0, 0));
    EXPECT_EQ(106, h.c.ActionState);
}

TEST(CanvasSelectBand, PanReleaseEndsTheToolUnlessItIsKeptArmed)
{
    PanGuard guard;
    gfxData.m_bContinuePan = FALSE;
    struct Case
    {
        BOOL bKeep;
        int nState;
        UINT nCursor;
    };
    for (const Case& k : {Case{FALSE, 0, 32512}, Case{TRUE, 106, 28356}}) {
        Host h(200, 150);
        h.c.KeepPanArmed = k.bKeep;
        // The middle press arms the pan tool and presses with it.
        h.c.OnFOPMButtonDown(0, CPoint(100, 70));
        ASSERT_EQ(107, h.c.ActionState);
        h.c.UpStepSelectBand(0, CPoint(100, 70), CPoint(0, 0));
        EXPECT_EQ(k.nState, h.c.ActionState);
        EXPECT_EQ(k.nCursor, h.c.Last());
        EXPECT_FALSE(h.c.PanActive);
    }
}

TEST(CanvasSelectBand, AutoPanCommandTogglesTheHandTool)
{
    Host h;
    h.c.OnFOPFoCmdAutoPan();
    EXPECT_EQ(106, h.c.ActionState);
    h.c.OnFOPFoCmdAutoPan();
    EXPECT_EQ(0, h.c.ActionState);
}

TEST(CanvasSelectBand, AdvancedPanModePansFromEmptyCanvas)
{
    const BOOL bOld = gfxData.m_bAdvancePanMode;
    gfxData.m_bAdvancePanMode = TRUE;
    Host h(200, 150);
    h.c.SetLogOrigin(400, 400);
    const CPoint o0 = h.c.GetLogOrigin();
    h.c.OnFOPLButtonDown(0, CPoint(100, 70));
    gfxData.m_bAdvancePanMode = bOld;
    EXPECT_EQ(107, h.c.ActionState);
    h.c.MoveStepSelectBand(0, CPoint(90, 70), h.Logical(CPoint(90, 70)));
    EXPECT_EQ(CPoint(o0.x + 10, o0.y), h.c.GetLogOrigin());
}

TEST(CanvasSelectBand, StatesWithoutAStepChangeNothing)
{
    // 3 and 106 wait for a press; 6 and 7 belong to an OLE drag over the
    // canvas; nothing sets 110.
    for (int nState : {3, 6, 7, 106, 110}) {
        Host h;
        h.c.ActionState = nState;
        h.c.shown.clear();
        h.Move(0, CPoint(50, 50));
        h.Up(0, CPoint(60, 60));
        EXPECT_EQ(nState, h.c.ActionState) << nState;
        EXPECT_TRUE(h.c.shown.empty()) << nState;
        EXPECT_FALSE(h.c.MoveAutoScroll) << nState;
    }
}

TEST(CanvasSelectBand, BandAfterAnAutoScrollRepaintsTheWholeView)
{
    for (BOOL bScrolled : {FALSE, TRUE}) {
        BandScene s;
        s.h.Press(0, CPoint(5, 5));
        s.h.Move(0, CPoint(80, 50));
        s.h.c.AutoScrolled = bScrolled;
        s.h.c.nInvalidateAll = 0;
        s.h.Up(0, CPoint(80, 50));
        EXPECT_FALSE(s.h.c.AutoScrolled);
        EXPECT_EQ(bScrolled ? 1 : 0, s.h.c.nInvalidateAll) << bScrolled;
        EXPECT_EQ(1u, Selected(s.h.c).count(s.A)) << bScrolled;
        // Only the partial repaint empties the remembered selection.
        EXPECT_EQ(bScrolled ? 1 : 0, int(s.h.c.PressSelection.GetCount())) << bScrolled;
    }
}
