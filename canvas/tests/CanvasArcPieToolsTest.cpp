// The elliptic arc, pie and chord tools driven as whole gestures: the box
// drag, the start click and the end click through the press handler and
// the steps of their states; what the model is asked to create (box,
// start and end points) with Shift, the first point as centre and the y
// axis up; continue-draw, a click without a drag, CAD drawing mode; the
// shapes the real model makes, with their undo; and the rubber bands on a
// real window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOAreaKinds.h"

namespace {

std::string Pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string Rc(const CRect& r)
{
    return Pt(r.TopLeft()) + "-" + Pt(r.BottomRight());
}

// Records the arc, pie and chord calls; makes the shapes for real when
// asked to.
class ArcModel : public CFODataModel
{
public:
    std::vector<std::string> calls;
    BOOL bReal = FALSE;
    CPoint snapTo = CPoint(LONG_MIN, 0);

    CFODrawShape* AddArcLine2Shape(UINT nType, const CRect& rc, const CPoint& a, const CPoint& b, int bArrow) override
    {
        calls.push_back("arc:" + std::to_string(nType) + ":" + Rc(rc) + ":" + Pt(a) + ":" + Pt(b) + ":" +
                        std::to_string(bArrow));
        return bReal ? CFODataModel::AddArcLine2Shape(nType, rc, a, b, bArrow) : nullptr;
    }
    CFODrawShape* AddPieShape(UINT nType, const CRect& rc, const CPoint& a, const CPoint& b) override
    {
        calls.push_back("pie:" + std::to_string(nType) + ":" + Rc(rc) + ":" + Pt(a) + ":" + Pt(b));
        return bReal ? CFODataModel::AddPieShape(nType, rc, a, b) : nullptr;
    }
    CFODrawShape* AddEllipseChordShape(UINT nType, const CRect& rc, const CPoint& a, const CPoint& b) override
    {
        calls.push_back("chord:" + std::to_string(nType) + ":" + Rc(rc) + ":" + Pt(a) + ":" + Pt(b));
        return bReal ? CFODataModel::AddEllipseChordShape(nType, rc, a, b) : nullptr;
    }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& list, CPoint& out, const CPoint& pt,
                         int n) override
    {
        if (snapTo.x == LONG_MIN)
            return CFODataModel::PickNearestPoint(list, out, pt, n);
        out = snapTo;
        return 1;
    }
};

class ArcCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<std::string> bands;
    std::vector<CPoint> marks;
    int nArrow = 0, nCapture = 0, nRelease = 0;
    BOOL bRecordBands = TRUE;

    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    int PrepareMouseCapture() override { return ++nCapture; }
    void OnDrawTrackGluespot(const CPoint& pt) override { marks.push_back(pt); }
    CPoint FindCloseGridPoint(CPoint pt) override { return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10); }
#define MVX_BAND(name)                                                                                                 \
    void name(CPoint p) override                                                                                       \
    {                                                                                                                  \
        if (!bRecordBands) {                                                                                           \
            CFOPCanvasCore::name(p);                                                                                   \
            return;                                                                                                    \
        }                                                                                                              \
        bands.push_back(std::string(#name).substr(11) + "@" + Pt(p) + "#" + std::to_string(ClickPoints.GetSize()));  \
        LastMousePoint = p;                                                                                            \
    }
    MVX_BAND(OnDrawTrackArc2)
    MVX_BAND(OnDrawTrackPie)
    MVX_BAND(OnDrawTrackChord)
#undef MVX_BAND
};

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

typedef void (CFOPCanvasCore::*ArmCommand)();

struct Fixture
{
    GlobalsGuard g;
    ArcModel model;
    ArcCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.m_bPickNearest = FALSE;
        model.ShowGrid(FALSE);
    }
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
    // The frame's design-mode move and release: the step of the family.
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 66 && c.ActionState <= 72)
            c.MoveStepEllipticArc(nFlags, dp, q);
        else
            c.MoveStepPieChord(nFlags, dp, q);
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 66 && c.ActionState <= 72)
            c.UpStepEllipticArc(nFlags, dp, q);
        else
            c.UpStepPieChord(nFlags, dp, q);
    }
    // Box drag a to b, start click at s, end click at e (press-drag mode).
    void Gesture(CPoint a, CPoint b, CPoint s, CPoint e, UINT nBoxFlags = 0, UINT nAngleFlags = 0)
    {
        Press(a, nBoxFlags);
        Move(CPoint((a.x + b.x) / 2, (a.y + b.y) / 2), nBoxFlags);
        Move(b, nBoxFlags);
        Up(b, nBoxFlags);
        Move(CPoint((b.x + s.x) / 2, (b.y + s.y) / 2), nAngleFlags);
        Move(s, nAngleFlags);
        Press(s, nAngleFlags);
        Up(s, nAngleFlags);
        Move(CPoint((s.x + e.x) / 2, (s.y + e.y) / 2), nAngleFlags);
        Move(e, nAngleFlags);
        Press(e, nAngleFlags);
        Up(e, nAngleFlags);
    }
};

struct Tool
{
    const char* name;
    ArmCommand cmd;
    int armed, type;
    UINT cursor;
    const char* call;
};

const Tool kTools[] = {
    {"elliptic arc", &CFOPCanvasCore::OnFOPFoDrawArc2, 66, 81, 29176, "arc:81"},
    {"pie", &CFOPCanvasCore::OnFOPFoDrawPie, 73, 48, 29177, "pie:48"},
    {"chord", &CFOPCanvasCore::OnFOPFoDrawChord, 80, 49, 29172, "chord:49"},
};

} // namespace

TEST(CanvasArcPieTools, ArmingSetsStateTypeAndCursor)
{
    for (const Tool& t : kTools) {
        for (BOOL bCad : {FALSE, TRUE}) {
            Fixture f;
            gfxData.m_bCADDrawing = bCad;
            f.c.ConstrainDrawing = 1;
            f.c.ActionState = 25;
            (f.c.*t.cmd)();
            EXPECT_EQ(t.armed, f.c.ActionState) << t.name;
            EXPECT_EQ(t.type, f.c.CurrentDrawType) << t.name;
            EXPECT_EQ(0, f.c.ConstrainDrawing) << t.name;
            const UINT nCursor = bCad ? 29442 : t.cursor;
            EXPECT_EQ(nCursor, f.c.GetCurrentDrawingCursor()) << t.name;
            ASSERT_FALSE(f.c.cursors.empty()) << t.name;
            EXPECT_EQ(nCursor, f.c.cursors.back()) << t.name;
        }
    }
}

TEST(CanvasArcPieTools, AGestureGivesTheModelTheBoxAndTheAnglePoints)
{
    struct Case
    {
        const char* name;
        CPoint a, b, s, e;
        int axis;
        BOOL bCentre;
        UINT boxFlags;
        const char* expect; // box:start:end
    };
    const Case cases[] = {
        {"plain", {100, 100}, {300, 200}, {400, 150}, {200, 0}, 1, FALSE, 0, "100,100-300,200:400,150:200,0"},
        {"y axis up", {100, 100}, {300, 200}, {400, 150}, {200, 0}, -1, FALSE, 0, "100,100-300,200:200,0:400,150"},
        {"first point as centre", {100, 100}, {300, 200}, {400, 150}, {200, 0}, 1, TRUE, 0,
         "-100,0-300,200:400,150:200,0"},
        {"centre, dragged up and left", {300, 200}, {100, 100}, {400, 150}, {200, 0}, 1, TRUE, 0,
         "100,100-500,300:400,150:200,0"},
        {"Shift makes the box square", {100, 100}, {300, 200}, {400, 150}, {200, 0}, 1, FALSE, MK_SHIFT,
         "100,100-300,300:400,150:200,0"},
        {"Shift, dragged up and left", {300, 300}, {200, 250}, {400, 150}, {200, 0}, 1, FALSE, MK_SHIFT,
         "200,200-300,300:400,150:200,0"},
    };
    for (const Tool& t : kTools) {
        for (const Case& k : cases) {
            Fixture f;
            f.c.m_nAxisDirection = k.axis;
            f.c.m_bCreate1stPointAsCenter = k.bCentre;
            (f.c.*t.cmd)();
            f.Gesture(k.a, k.b, k.s, k.e, k.boxFlags);
            ASSERT_EQ(1u, f.model.calls.size()) << t.name << ", " << k.name;
            std::string expect = std::string(t.call) + ":" + k.expect;
            if (t.armed == 66)
                expect += ":0";
            EXPECT_EQ(expect, f.model.calls[0]) << t.name << ", " << k.name;
            // Without continue-draw the tool ends in select mode.
            EXPECT_EQ(0, f.c.ActionState) << t.name;
            EXPECT_EQ(0, f.c.CurrentDrawType) << t.name;
            EXPECT_GE(f.c.nArrow, 1) << t.name;
        }
    }
}

TEST(CanvasArcPieTools, TheStatesOfAGestureAndItsBands)
{
    Fixture f;
    f.c.OnFOPFoDrawPie();
    f.Press(CPoint(100, 100));
    EXPECT_EQ(74, f.c.ActionState);
    ASSERT_EQ(1, f.c.ClickPoints.GetSize());
    f.Move(CPoint(200, 150));
    EXPECT_EQ(75, f.c.ActionState);
    EXPECT_TRUE(f.c.MoveAutoScroll);
    EXPECT_EQ(1, f.c.nCapture);
    f.Up(CPoint(300, 200));
    EXPECT_EQ(76, f.c.ActionState);
    ASSERT_EQ(2, f.c.ClickPoints.GetSize());
    EXPECT_EQ(CPoint(300, 200), f.c.ClickPoints[1]);
    // A press and a release without a move in 76 keep nothing.
    f.Press(CPoint(350, 250));
    f.Up(CPoint(350, 250));
    EXPECT_EQ(76, f.c.ActionState);
    EXPECT_EQ(2, f.c.ClickPoints.GetSize());
    f.c.bands.clear();
    f.Move(CPoint(400, 150));
    EXPECT_EQ(77, f.c.ActionState);
    f.Up(CPoint(400, 150));
    EXPECT_EQ(78, f.c.ActionState);
    ASSERT_EQ(3, f.c.ClickPoints.GetSize());
    f.Move(CPoint(200, 0));
    EXPECT_EQ(79, f.c.ActionState);
    f.Up(CPoint(200, 0));
    EXPECT_EQ(0, f.c.ActionState);
    // Every band drawn is erased at the same point with the same points
    // collected: the window is left as it was.
    std::vector<std::string> open;
    for (const std::string& b : f.c.bands) {
        auto it = std::find(open.begin(), open.end(), b);
        if (it != open.end())
            open.erase(it);
        else
            open.push_back(b);
    }
    EXPECT_TRUE(open.empty()) << (open.empty() ? "" : open[0]);
}

TEST(CanvasArcPieTools, ShiftPutsTheAnglePointsOnALineThroughTheLastPoint)
{
    Fixture f;
    f.c.OnFOPFoDrawChord();
    // The start point goes onto the diagonal through the second corner. The
    // end point is fixed against the press of the last click, which is the
    // release point itself: it stays as released.
    f.Gesture(CPoint(100, 100), CPoint(300, 200), CPoint(410, 305), CPoint(95, 400), 0, MK_SHIFT);
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("chord:49:100,100-300,200:410,310:95,400", f.model.calls[0]);
    // While moving to the end the band is constrained from the start point.
    CPoint q = f.Dev(CPoint(95, 400));
    CFODrawHelper::MakeLargeUpRight(f.Dev(CPoint(410, 310)), q, 1);
    ASSERT_NE(f.Dev(CPoint(95, 400)), q);
    EXPECT_NE(f.c.bands.end(), std::find(f.c.bands.begin(), f.c.bands.end(), "Chord@" + Pt(q) + "#3"));
}

TEST(CanvasArcPieTools, AClickWithoutADragCreatesNothingAndStaysArmed)
{
    for (const Tool& t : kTools) {
        Fixture f;
        (f.c.*t.cmd)();
        f.Press(CPoint(100, 100));
        EXPECT_EQ(t.armed + 1, f.c.ActionState) << t.name;
        f.Up(CPoint(100, 100));
        EXPECT_EQ(t.armed, f.c.ActionState) << t.name;
        EXPECT_EQ(t.type, f.c.CurrentDrawType) << t.name;
        EXPECT_TRUE(f.model.calls.empty()) << t.name;
    }
}

TEST(CanvasArcPieTools, ContinueDrawKeepsTheToolArmedAndStartsAfresh)
{
    for (const Tool& t : kTools) {
        Fixture f;
        gfxData.m_bContinueDraw = TRUE;
        (f.c.*t.cmd)();
        f.Gesture(CPoint(100, 100), CPoint(300, 200), CPoint(400, 150), CPoint(200, 0));
        EXPECT_EQ(t.armed, f.c.ActionState) << t.name;
        EXPECT_EQ(t.type, f.c.CurrentDrawType) << t.name;
        // The next press empties the collected points.
        f.Press(CPoint(50, 60));
        ASSERT_EQ(1, f.c.ClickPoints.GetSize()) << t.name;
        EXPECT_EQ(CPoint(50, 60), f.c.ClickPoints[0]) << t.name;
        f.Move(CPoint(70, 80));
        f.Move(CPoint(90, 120));
        f.Up(CPoint(90, 120));
        f.Move(CPoint(10, 10));
        f.Up(CPoint(10, 10));
        f.Move(CPoint(200, 100));
        f.Up(CPoint(200, 100));
        ASSERT_EQ(2u, f.model.calls.size()) << t.name;
        const std::string expect = std::string(t.call) + ":50,60-90,120:10,10:200,100" + (t.armed == 66 ? ":0" : "");
        EXPECT_EQ(expect, f.model.calls[1]) << t.name;
    }
}

TEST(CanvasArcPieTools, CadModeTakesTheBoxByTwoClicks)
{
    for (const Tool& t : kTools) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        (f.c.*t.cmd)();
        f.Press(CPoint(100, 100));
        f.Up(CPoint(100, 100));
        // The release does nothing in CAD drawing mode.
        EXPECT_EQ(t.armed + 1, f.c.ActionState) << t.name;
        f.Move(CPoint(200, 150));
        EXPECT_EQ(t.armed + 2, f.c.ActionState) << t.name;
        f.Up(CPoint(200, 150));
        EXPECT_EQ(t.armed + 2, f.c.ActionState) << t.name;
        f.Press(CPoint(300, 200));
        EXPECT_EQ(t.armed + 3, f.c.ActionState) << t.name;
        f.Up(CPoint(300, 200));
        EXPECT_EQ(t.armed + 3, f.c.ActionState) << t.name;
        f.Move(CPoint(400, 150));
        f.Press(CPoint(400, 150));
        f.Up(CPoint(400, 150));
        EXPECT_EQ(t.armed + 5, f.c.ActionState) << t.name;
        f.Move(CPoint(200, 0));
        f.Press(CPoint(200, 0));
        f.Up(CPoint(200, 0));
        ASSERT_EQ(1u, f.model.calls.size()) << t.name;
        const std::string expect = std::string(t.call) + ":100,100-300,200:400,150:200,0" + (t.armed == 66 ? ":0" : "");
        EXPECT_EQ(expect, f.model.calls[0]) << t.name;
        EXPECT_EQ(0, f.c.ActionState) << t.name;
    }
}

TEST(CanvasArcPieTools, PointsSnapToShapePointsAndToTheGridOnlyWithCtrlWhileMoving)
{
    {
        // A near shape point takes every point of the gesture, with the
        // snap cursor and mark while moving.
        Fixture f;
        f.c.m_bPickNearest = TRUE;
        f.c.OnFOPFoDrawPie();
        f.Press(CPoint(100, 100));
        f.model.snapTo = CPoint(333, 222);
        f.Move(CPoint(300, 200));
        EXPECT_EQ(29002u, f.c.cursors.back());
        EXPECT_FALSE(f.c.marks.empty());
        f.Up(CPoint(300, 200));
        EXPECT_EQ(CPoint(333, 222), f.c.ClickPoints[1]);
        // The mark goes with the release.
        EXPECT_EQ(0, f.c.GlueSpotShown);
    }
    {
        Fixture f;
        f.model.ShowGrid(TRUE);
        f.c.OnFOPFoDrawArc2();
        f.Press(CPoint(101, 102));
        f.Move(CPoint(203, 207));
        // The band follows the mouse without Ctrl.
        EXPECT_EQ("Arc2@" + Pt(f.Dev(CPoint(203, 207))) + "#1", f.c.bands.back());
        f.Move(CPoint(203, 207), MK_CONTROL);
        EXPECT_EQ("Arc2@" + Pt(f.Dev(CPoint(200, 210))) + "#1", f.c.bands.back());
        f.Up(CPoint(303, 207), MK_CONTROL);
        EXPECT_EQ(CPoint(300, 210), f.c.ClickPoints[1]);
        f.Move(CPoint(400, 150));
        f.Up(CPoint(403, 147));
        // Without Ctrl the start point is kept as released.
        EXPECT_EQ(CPoint(403, 147), f.c.ClickPoints[2]);
        f.Move(CPoint(200, 0));
        f.Up(CPoint(203, 4));
        // The end point snaps to the grid whatever the keys.
        ASSERT_EQ(1u, f.model.calls.size());
        EXPECT_EQ("arc:81:100,100-300,210:403,147:200,0:0", f.model.calls[0]);
    }
}

TEST(CanvasArcPieTools, TheModelMakesTheShapesAsOneUndoStepEach)
{
    struct Case
    {
        const Tool* tool;
        CPoint b;
        CRect box; // the box the shape is made in
    };
    const Case cases[] = {
        {&kTools[0], {300, 200}, {100, 100, 300, 200}},
        {&kTools[1], {300, 200}, {100, 100, 300, 200}},
        {&kTools[2], {300, 200}, {100, 100, 300, 200}},
        // A box of 5 by 5 becomes 20 by 20 at its top-left corner.
        {&kTools[1], {105, 105}, {100, 100, 120, 120}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.model.bReal = TRUE;
        (f.c.*k.tool->cmd)();
        f.Gesture(CPoint(100, 100), k.b, CPoint(400, 150), CPoint(200, 0));
        ASSERT_EQ(1, f.model.GetFormObjects()->GetCount()) << k.tool->name;
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(f.model.GetFormObjects()->GetHead());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(k.tool->type, int(p->GetType())) << k.tool->name;
        switch (k.tool->armed) {
        case 66:
            EXPECT_NE(nullptr, dynamic_cast<CFOPArcShape2*>(p));
            break;
        case 73:
            EXPECT_NE(nullptr, dynamic_cast<CFOPPieShape*>(p));
            break;
        default:
            EXPECT_NE(nullptr, dynamic_cast<CFOPChordShape*>(p));
            break;
        }
        EXPECT_EQ(Rc(k.box), Rc(p->GetSnapRect())) << k.tool->name;
        EXPECT_EQ(1, f.model.GetUndoActionCount());
        f.model.Undo();
        EXPECT_EQ(0, f.model.GetFormObjects()->GetCount()) << k.tool->name;
    }
}

TEST(CanvasArcPieTools, EachBandDrawnTwiceLeavesTheWindowAsItWas)
{
    CanvasHost h(200, 150);
    PaintSurface probe(200, 150);
    auto capture = [&] {
        ::GdiFlush();
        HDC hdc = ::GetDC(h.hChild);
        ::BitBlt(probe.dc.GetSafeHdc(), 0, 0, 200, 150, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(h.hChild, hdc);
        ::GdiFlush();
    };
    auto whiten = [&] {
        HDC hdc = ::GetDC(h.hChild);
        ::PatBlt(hdc, 0, 0, 200, 150, WHITENESS);
        ::ReleaseDC(h.hChild, hdc);
        ::GdiFlush();
    };
    whiten();
    probe.Fill(RGB(1, 2, 3));
    capture();
    if (probe.At(5, 5) != RGB(255, 255, 255))
        GTEST_SKIP() << "the window's pixels cannot be read here";
    struct Band
    {
        const char* name;
        void (CFOPCanvasCore::*draw)(CPoint);
    };
    const Band bands[] = {{"arc", &CFOPCanvasCore::OnDrawTrackArc2},
                          {"pie", &CFOPCanvasCore::OnDrawTrackPie},
                          {"chord", &CFOPCanvasCore::OnDrawTrackChord}};
    // The box being dragged, the radius to the start, the figure to the end.
    const std::vector<CPoint> collected = {CPoint(30, 30), CPoint(170, 120), CPoint(180, 75)};
    for (const Band& b : bands) {
        for (size_t n = 1; n <= collected.size(); n++) {
            h.c.ClickPoints.RemoveAll();
            for (size_t i = 0; i < n; i++) {
                CPoint lp = collected[i];
                h.c.FODPtoLP(&lp, 1);
                h.c.ClickPoints.Add(lp);
            }
            const CPoint at = n == 1 ? CPoint(150, 100) : CPoint(100, 10);
            whiten();
            (h.c.*b.draw)(at);
            EXPECT_EQ(at, h.c.LastMousePoint) << b.name << " " << n;
            capture();
            const int nDrawn = 200 * 150 - probe.Count(RGB(255, 255, 255), CRect(0, 0, 200, 150));
            EXPECT_GT(nDrawn, 20) << b.name << " " << n;
            (h.c.*b.draw)(at);
            capture();
            EXPECT_EQ(200 * 150, probe.Count(RGB(255, 255, 255), CRect(0, 0, 200, 150))) << b.name << " " << n;
        }
    }
    // Nothing while the box has no size.
    h.c.ClickPoints.RemoveAll();
    CPoint lp(60, 60);
    h.c.FODPtoLP(&lp, 1);
    h.c.ClickPoints.Add(lp);
    whiten();
    h.c.OnDrawTrackPie(CPoint(60, 60));
    capture();
    EXPECT_EQ(200 * 150, probe.Count(RGB(255, 255, 255), CRect(0, 0, 200, 150)));
}
