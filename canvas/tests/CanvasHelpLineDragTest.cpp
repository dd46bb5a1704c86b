// Help lines, snap points and the mirror axis dragged with the left button:
// presses through the canvas's handler, moves and releases through the
// steps of their states; what the model keeps, the states, the cursors and
// the feedback on a real window.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasHostSupport.h"
#include "canvas/CFOPHelpLine.h"
#include "canvas/CFOPLineHandle.h"
#include "render/FOGlobalData.h"
#include "tests/TestWindowPair.h"

namespace {

class HelpCanvas : public PaintCanvas
{
public:
    std::vector<UINT> cursors;
    int nArrow = 0;
    BOOL bRulers = TRUE;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    BOOL IsRulerVisible() override { return bRulers; }
    void GetMinMaxValue(CSize& h, CSize& v) override
    {
        h = CSize(0, 400);
        v = CSize(0, 300);
    }
};

struct HelpHost : public TestWindowPair
{
    BOOL bOldHelp = gfxData.m_bHelpLine;
    PagedModel model;
    HelpCanvas c;

    HelpHost() : TestWindowPair({.bUpdate = true})
    {
        gfxData.m_bHelpLine = TRUE;
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.SetLogOrigin(0, 0);
    }
    ~HelpHost()
    {
        if (::GetCapture() == hChild)
            ::ReleaseCapture();
        delete c.m_pMirrorLine;
        c.m_pMirrorLine = nullptr;
        c.SetCanvasWnd(nullptr);
        gfxData.m_bHelpLine = bOldHelp;
    }
    HelpHost(const HelpHost&) = delete;
    HelpHost& operator=(const HelpHost&) = delete;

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
        c.MoveStepHelpLine(nFlags, dp, Log(dp));
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp);
        c.UpStepHelpLine(nFlags, dp, Log(dp));
    }
    CFOPHelpLine* AddLine(FOP_LINEKIND nKind, CPoint pos, BOOL bLock = FALSE)
    {
        CFOPHelpLine* p = new CFOPHelpLine(nKind, pos);
        if (bLock)
            p->Lock();
        model.AddNewHelpLine(p);
        return p;
    }
    COLORREF At(CPoint lp)
    {
        const CPoint p = Dev(lp);
        return PixelAt(p.x, p.y);
    }
};

} // namespace

// ---- New lines from the ruler strips

TEST(CanvasHelpLineDrag, ANewLineComesOutOfEachRulerStrip)
{
    // Points in device units: the strips lie along the client's edges.
    struct Case
    {
        const char* name;
        CPoint press, move, release;
        int nArmed;
        UINT nCursor;
        FOP_LINEKIND nKind;
        BOOL bAtPress;
    };
    const Case cases[] = {
        {"top strip", {120, 2}, {120, 40}, {130, 80}, 27, 29167, FOP_HORZ_LINE, FALSE},
        {"left strip", {2, 120}, {40, 120}, {70, 140}, 30, 29166, FOP_VERT_LINE, FALSE},
        // A release above the press keeps the press's place.
        {"above the press", {120, 5}, {110, -10}, {100, -20}, 27, 29167, FOP_HORZ_LINE, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HelpHost h;
        const CPoint press = h.Log(k.press), move = h.Log(k.move), release = h.Log(k.release);
        h.Press(press);
        ASSERT_EQ(k.nArmed, h.c.ActionState);
        EXPECT_EQ(k.nCursor, h.c.cursors.back());
        EXPECT_EQ(0, h.model.GetCountHelpLines()) << "nothing is added before the release";
        h.Move(move);
        EXPECT_EQ(k.nArmed + 1, h.c.ActionState);
        EXPECT_EQ(h.Dev(move), h.c.LastMousePoint);
        EXPECT_FALSE(h.c.MoveAutoScroll) << "a guide drag never scrolls";
        h.Move(release);
        h.Up(release);
        EXPECT_EQ(0, h.c.ActionState);
        ASSERT_EQ(1, h.model.GetCountHelpLines());
        CFOPHelpLine* p = h.model.GetHelpLines()->GetAt(0);
        EXPECT_EQ(k.nKind, p->GetKind());
        EXPECT_EQ(k.bAtPress ? press : release, p->GetPos());
        EXPECT_TRUE(h.c.DeferredRedraw);
        EXPECT_GE(h.c.nArrow, 1);
    }
}

TEST(CanvasHelpLineDrag, TheDraggedLineIsDrawnOnceAndErasedAtTheRelease)
{
    HelpHost h;
    const CPoint at = h.Log(CPoint(200, 150));
    const COLORREF before = h.At(at);
    h.Press(h.Log(CPoint(120, 2)));
    h.Move(h.Log(CPoint(150, 150)));
    EXPECT_NE(before, h.At(at)) << "the line crosses the canvas at the mouse";
    h.Move(h.Log(CPoint(150, 170)));
    EXPECT_EQ(before, h.At(at)) << "the previous line is erased";
    h.Up(h.Log(CPoint(150, 170)));
    EXPECT_EQ(before, h.At(h.Log(CPoint(200, 170))));
}

TEST(CanvasHelpLineDrag, ACornerPressMakesASnapPointAtOnce)
{
    HelpHost h;
    const CPoint corner = h.Log(CPoint(3, 4));
    h.Press(corner);
    EXPECT_EQ(35, h.c.ActionState);
    EXPECT_EQ(28230u, h.c.cursors.back());
    ASSERT_EQ(1, h.model.GetCountHelpLines());
    CFOPHelpLine* p = h.model.GetHelpLines()->GetAt(0);
    EXPECT_EQ(FOP_GUIDE_POINT, p->GetKind());
    EXPECT_EQ(corner, p->GetPos());
    // A release without a move keeps it where it was made, still armed.
    h.Up(corner);
    EXPECT_EQ(35, h.c.ActionState);
    EXPECT_EQ(corner, p->GetPos());
    // The next move drags it; the release puts it there.
    h.Move(CPoint(60, 70));
    EXPECT_EQ(36, h.c.ActionState);
    h.Up(CPoint(80, 90));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(CPoint(80, 90), p->GetPos());
    EXPECT_EQ(1, h.model.GetCountHelpLines());
    EXPECT_TRUE(h.c.DeferredRedraw);
}

// ---- Existing lines

TEST(CanvasHelpLineDrag, AnExistingLineOrPointMovesToTheRelease)
{
    struct Case
    {
        const char* name;
        FOP_LINEKIND nKind;
        CPoint pos, press;
        int nArmed;
        UINT nCursor;
    };
    const Case cases[] = {
        {"horizontal", FOP_HORZ_LINE, {0, 120}, {200, 120}, 33, 29167},
        {"vertical", FOP_VERT_LINE, {150, 0}, {150, 200}, 44, 29166},
        {"snap point", FOP_GUIDE_POINT, {220, 160}, {221, 161}, 35, 28230},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HelpHost h;
        CFOPHelpLine* p = h.AddLine(k.nKind, k.pos);
        h.Press(k.press);
        ASSERT_EQ(k.nArmed, h.c.ActionState);
        EXPECT_EQ(k.nCursor, h.c.cursors.back());
        h.Move(CPoint(240, 180));
        EXPECT_EQ(k.nArmed + 1, h.c.ActionState);
        const int nAll = h.c.nInvalidateAll;
        h.Up(CPoint(250, 190));
        EXPECT_EQ(0, h.c.ActionState);
        // Both coordinates, whatever the kind.
        EXPECT_EQ(CPoint(250, 190), p->GetPos());
        EXPECT_EQ(nullptr, h.c.m_pCurHelpLine);
        EXPECT_GT(h.c.nInvalidateAll, nAll);
        EXPECT_EQ(1, h.model.GetCountHelpLines()) << "moved in place";
    }
}

TEST(CanvasHelpLineDrag, AClickOnALineWithoutAMoveEndsAsAPlainClick)
{
    HelpHost h;
    CFOPHelpLine* p = h.AddLine(FOP_HORZ_LINE, CPoint(0, 120));
    h.Press(CPoint(200, 121));
    ASSERT_EQ(33, h.c.ActionState);
    h.Up(CPoint(200, 121));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(CPoint(0, 120), p->GetPos());
}

TEST(CanvasHelpLineDrag, ALockedLineTakesThePressButArmsNothing)
{
    HelpHost h;
    CFOPHelpLine* p = h.AddLine(FOP_VERT_LINE, CPoint(150, 0), TRUE);
    h.Press(CPoint(150, 200));
    EXPECT_EQ(0, h.c.ActionState) << "no rubber band either";
    EXPECT_EQ(29166u, h.c.cursors.back());
    h.Move(CPoint(180, 200));
    h.Up(CPoint(180, 200));
    EXPECT_EQ(CPoint(150, 0), p->GetPos());
}

TEST(CanvasHelpLineDrag, NoHelpLineStateWhileGuidesAreOff)
{
    struct Case
    {
        const char* name;
        void (*setup)(HelpHost&);
    };
    const Case cases[] = {
        {"option off", [](HelpHost&) { gfxData.m_bHelpLine = FALSE; }},
        {"rulers hidden", [](HelpHost& h) { h.c.bRulers = FALSE; }},
        {"run mode", [](HelpHost& h) { h.model.SetDesignMode(FALSE); }},
        {"lines hidden", [](HelpHost& h) { h.model.SetHlpLineVisible(FALSE); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HelpHost h;
        h.AddLine(FOP_HORZ_LINE, CPoint(0, 120));
        k.setup(h);
        for (CPoint pt : {CPoint(200, 120), h.Log(CPoint(120, 2)), h.Log(CPoint(2, 2))}) {
            h.c.ActionState = 0;
            h.Press(pt);
            EXPECT_TRUE(h.c.ActionState < 27 || h.c.ActionState > 45) << pt.x << "," << pt.y;
            h.c.ActionState = 0;
        }
        EXPECT_LE(h.model.GetCountHelpLines(), 1) << "no snap point made";
    }
}

// ---- Mirror axis

TEST(CanvasHelpLineDrag, TheMirrorAxisMovesWholeOrByEitherEnd)
{
    struct Case
    {
        const char* name;
        CPoint press;
        int nArmed, nEnd;
        CPoint ref1, ref2;
    };
    // The axis runs from (100, 50) to (100, 250); the drag offset is
    // (40, 10).
    const Case cases[] = {
        {"body", {100, 150}, 38, 0, {140, 60}, {140, 260}},
        {"first end", {101, 51}, 41, 200, {140, 60}, {100, 250}},
        {"second end", {99, 249}, 41, 201, {100, 50}, {140, 260}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HelpHost h;
        h.c.m_bMirrorFree = TRUE;
        h.c.m_pMirrorLine = new CFOPLineHandle;
        h.c.m_pMirrorLine->Create(FOPPoint(100, 50), FOPPoint(100, 250));
        h.Press(k.press);
        ASSERT_EQ(k.nArmed, h.c.ActionState);
        EXPECT_EQ(28354u, h.c.cursors.back());
        if (k.nEnd) {
            EXPECT_EQ(k.nEnd, h.c.DragHandleKind);
        }
        // Released without a move, it stays armed.
        h.Up(k.press);
        EXPECT_EQ(k.nArmed, h.c.ActionState);
        h.Move(k.press + CPoint(20, 0));
        EXPECT_EQ(k.nArmed + 1, h.c.ActionState);
        EXPECT_EQ(CSize(20, 0), h.c.LastTrackOffset);
        EXPECT_FALSE(h.c.MoveAutoScroll);
        h.Move(k.press + CPoint(40, 10));
        EXPECT_EQ(CSize(40, 10), h.c.LastTrackOffset);
        h.c.invalidated.clear();
        // The offset of the last move counts, not the release point.
        h.Up(k.press + CPoint(90, 90));
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(FOPPoint(k.ref1), h.c.m_pMirrorLine->GetRef1Pos());
        EXPECT_EQ(FOPPoint(k.ref2), h.c.m_pMirrorLine->GetRef2Pos());
        if (k.nEnd) {
            EXPECT_EQ(0, h.c.DragHandleKind) << "the mirror end is cleared";
        }
        ASSERT_FALSE(h.c.invalidated.empty());
        const CRect rc = h.c.invalidated.back();
        EXPECT_TRUE(rc.PtInRect(CPoint(100, 150)) && rc.PtInRect(CPoint(139, 150)))
            << "the old and the new place are repainted";
    }
}

TEST(CanvasHelpLineDrag, TheMirrorAxisIsPickedOnlyInTheFreeMirrorMode)
{
    HelpHost h;
    h.c.m_pMirrorLine = new CFOPLineHandle;
    h.c.m_pMirrorLine->Create(FOPPoint(100, 50), FOPPoint(100, 250));
    h.Press(CPoint(100, 150));
    EXPECT_NE(38, h.c.ActionState);
    h.c.ActionState = 0;
    h.c.m_bMirrorFree = TRUE;
    h.Press(CPoint(300, 150));
    EXPECT_NE(38, h.c.ActionState) << "away from the axis";
    h.c.ActionState = 0;
    h.Press(CPoint(100, 150));
    EXPECT_EQ(38, h.c.ActionState);
    EXPECT_EQ(CPoint(100, 150), h.c.PressLogPoint);
}

TEST(CanvasHelpLineDrag, AMirrorAxisDragLeavesNoOutlineOnTheWindow)
{
    HelpHost h;
    h.c.m_bMirrorFree = TRUE;
    h.c.m_pMirrorLine = new CFOPLineHandle;
    h.c.m_pMirrorLine->Create(FOPPoint(100, 50), FOPPoint(100, 250));
    const CPoint probe(100, 150), moved(140, 150);
    const COLORREF atRest = h.At(probe), atMoved = h.At(moved);
    h.Press(CPoint(100, 150));
    h.Move(CPoint(140, 150));
    EXPECT_EQ(atRest, h.At(probe)) << "the outline at rest is erased by the first step";
    EXPECT_NE(atMoved, h.At(moved));
    h.Move(CPoint(160, 150));
    EXPECT_EQ(atMoved, h.At(moved));
}
