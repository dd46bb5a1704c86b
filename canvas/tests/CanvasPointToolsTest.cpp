// The multi-click and point-collecting tools: arming, the armed hover, the
// first move and the collecting drag of the multi-point and pen tools, the
// pen's tangent handles and releases, and the double click that ends each
// figure (with its shape, too few points, continue-draw and the exclusive-or
// feedback left on the window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasTestSupport.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

std::string Pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// "@x,y", the suffix of a logged band.
std::string At(const CPoint& p)
{
    std::string s = "@";
    s += Pt(p);
    return s;
}

// A model that records the shapes the tools ask for.
class PointModel : public CFODataModel
{
public:
    std::vector<std::string> calls;
    std::vector<CPoint> points;
    CPoint snapTo = CPoint(LONG_MIN, 0);

    void AddPolylineShape(UINT nType, CArray<CPoint, CPoint>* p, int bArrow) override
    {
        calls.push_back("polyline:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        Keep(*p);
    }
    void AddPolygonShape(UINT nType, CArray<CPoint, CPoint>* p) override
    {
        calls.push_back("polygon:" + std::to_string(nType));
        Keep(*p);
    }
    CFODrawShape* AddBezierShape(UINT nType, CArray<CPoint, CPoint>* p, int bArrow) override
    {
        calls.push_back("bezier:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        Keep(*p);
        return nullptr;
    }
    void AddCloseBezierShape(UINT nType, CArray<CPoint, CPoint>* p) override
    {
        calls.push_back("closebezier:" + std::to_string(nType));
        Keep(*p);
    }
    CFODrawShape* AddPathShape(UINT nType, const FOPShapeKind& nKind, const FOPSimpleCompositePolygon& poly) override
    {
        calls.push_back("path:" + std::to_string(nType) + ":" + std::to_string(int(nKind)) + ":" +
                        std::to_string(poly.Count()));
        points.clear();
        flags.clear();
        for (int i = 0; i < poly[0].GetPointCount(); i++) {
            points.push_back(CPoint(poly[0][i]));
            flags.push_back(poly[0].flagAt(i));
        }
        return nullptr;
    }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>&, CPoint& out, const CPoint& pt, int) override
    {
        out = snapTo.x == LONG_MIN ? pt : snapTo;
        return snapTo.x != LONG_MIN;
    }
    std::vector<int> flags;

private:
    void Keep(const CArray<CPoint, CPoint>& p)
    {
        points.clear();
        for (int i = 0; i < p.GetSize(); i++)
            points.push_back(p[i]);
    }
};

// A canvas without a window that logs its bands, cursors and links.
class PointCanvas : public RecordingCanvas
{
public:
    std::vector<std::string> log;
    std::vector<UINT> cursors;
    int nArrow = 0, nCapture = 0, nLink = 0;
    using CFOPCanvasCore::HoldPort;
    using CFOPCanvasCore::HoldShape;
    using CFOPCanvasCore::PointToolDrag;
    using CFOPCanvasCore::PointToolFirstMove;

    std::string Log() const
    {
        std::string s;
        for (const std::string& e : log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    int PrepareMouseCapture() override { return ++nCapture; }
    void OnDrawTrackGluespot(const CPoint& p) override { log.push_back("mark@" + Pt(p)); }
    CPoint FindCloseGridPoint(CPoint pt) override
    {
        return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10);
    }
    void DoLinkShape(UINT, CPoint p) override
    {
        ++nLink;
        log.push_back("link@" + Pt(p));
    }
#define MVX_BAND(name)                                                                                                 \
    void name(CPoint p) override { log.push_back(std::string(#name).substr(11) + "@" + Pt(p)); }
    MVX_BAND(OnDrawTrackPolyLine)
    MVX_BAND(OnDrawTrackPolygon)
    MVX_BAND(OnDrawTrackBezier)
    MVX_BAND(OnDrawTrackCloseBezier)
    MVX_BAND(OnDrawTrackSplineLine)
    MVX_BAND(OnDrawTrackSplineLine2)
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

// Drives a canvas as its host window would: presses through the press
// handler, moves and releases through the steps of the tool families the
// frame hands them to, and the double click as the message sequence down,
// up, double click, up.
template <class Canvas> struct Driver
{
    Canvas& c;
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
    void Press(CPoint log, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(log)); }
    void Move(CPoint log, UINT nFlags = 0)
    {
        const CPoint d = Dev(log);
        c.MoveAutoScroll = FALSE;
        if (c.ActionState >= 157)
            c.MoveStepPenTool(nFlags, d, Log(d));
        else
            c.MoveStepMultiPoint(nFlags, d, Log(d));
    }
    void Up(CPoint log, UINT nFlags = 0)
    {
        const CPoint d = Dev(log);
        if (c.ActionState >= 157)
            c.UpStepPenTool(nFlags, d, Log(d));
        else
            c.UpStepMultiPoint(nFlags, d, Log(d));
    }
    // A click: press, release and a move back onto the point.
    void Click(CPoint log)
    {
        Press(log);
        Up(log);
    }
    void DoubleClick(CPoint log, UINT nFlags = 0)
    {
        Press(log, nFlags);
        Up(log, nFlags);
        c.DblClkFinishTool(nFlags, Dev(log));
        Up(log, nFlags);
    }
};

struct Fixture : Driver<PointCanvas>
{
    GlobalsGuard g;
    PointModel model;
    PointCanvas canvas;
    Fixture() : Driver<PointCanvas>{canvas}
    {
        canvas.SetCurrentModel(&model);
        canvas.m_bPickNearest = FALSE;
        canvas.m_bFreeFormDrawing = FALSE;
        model.ShowGrid(FALSE);
    }
    void Arm(int nState, int nType)
    {
        c.ActionState = nState;
        c.CurrentDrawType = nType;
        c.m_nDrawingCursorId = 28346;
    }
    void SetPoints(std::initializer_list<CPoint> pts)
    {
        c.ClickPoints.RemoveAll();
        for (const CPoint& p : pts)
            c.ClickPoints.Add(p);
    }
    std::vector<CPoint> Points() const
    {
        std::vector<CPoint> v;
        for (int i = 0; i < c.ClickPoints.GetSize(); i++)
            v.push_back(c.ClickPoints[i]);
        return v;
    }
};

} // namespace

// ---- Arming

TEST(CanvasPointTools, ArmingCommandsSetTypeStateAndCursor)
{
    using Cmd = void (CFOPCanvasCore::*)();
    struct Case
    {
        const char* name;
        Cmd cmd;
        int type, state;
        UINT cursor, cadCursor;
        BOOL editSpots;
    };
    const Case cases[] = {
        {"pie", &CFOPCanvasCore::OnFOPFoDrawPie, 48, 73, 29177, 29442, FALSE},
        {"chord", &CFOPCanvasCore::OnFOPFoDrawChord, 49, 80, 29172, 29442, FALSE},
        {"arrow bezier", &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine, 36, 87, 29003, 29442, FALSE},
        {"pipe", &CFOPCanvasCore::OnFOPFoDrawPipeLine, 267, 94, 28346, 29442, FALSE},
        {"ext line", &CFOPCanvasCore::OnFOPFoDrawExtLine, 204, 94, 28346, 29442, FALSE},
        {"ext bezier", &CFOPCanvasCore::OnFOPFoDrawExtBezier, 232, 100, 28345, 29442, FALSE},
        {"ext closed bezier", &CFOPCanvasCore::OnFOPFoDrawExtClosebezier, 273, 100, 28343, 29442, FALSE},
        {"round", &CFOPCanvasCore::OnFOPFoDrawRound, 28, 100, 28345, 29442, TRUE},
        {"closed bezier", &CFOPCanvasCore::OnFOPFoDrawCloseBezier, 29, 103, 28343, 29442, TRUE},
        {"polyline", &CFOPCanvasCore::OnFOPFoDrawPolyLine, 26, 157, 28346, 29442, TRUE},
        {"polygon", &CFOPCanvasCore::OnFOPFoDrawPolygon, 27, 157, 28342, 29442, FALSE},
    };
    for (BOOL bCad : {FALSE, TRUE}) {
        for (const Case& k : cases) {
            Fixture f;
            gfxData.m_bCADDrawing = bCad;
            f.c.ActionState = 2;
            f.c.CurrentDrawType = 5;
            f.c.ConstrainDrawing = 1;
            (f.c.*k.cmd)();
            const UINT nCursor = bCad ? k.cadCursor : k.cursor;
            EXPECT_EQ(k.type, f.c.CurrentDrawType) << k.name;
            EXPECT_EQ(k.state, f.c.ActionState) << k.name;
            EXPECT_EQ(0, f.c.ConstrainDrawing) << k.name;
            EXPECT_EQ(nCursor, f.c.m_nDrawingCursorId) << k.name;
            ASSERT_FALSE(f.c.cursors.empty());
            EXPECT_EQ(nCursor, f.c.cursors.back()) << k.name;
            EXPECT_EQ(k.editSpots, f.c.m_bEditSpotMode) << k.name;
        }
    }
}

TEST(CanvasPointTools, FreeLinesShowTheirCursorWithoutKeepingIt)
{
    for (BOOL bCad : {FALSE, TRUE}) {
        Fixture f;
        gfxData.m_bCADDrawing = bCad;
        f.c.m_nDrawingCursorId = 12345;
        f.c.OnFOPFoDrawFreeLine();
        EXPECT_EQ(37, f.c.CurrentDrawType);
        EXPECT_EQ(90, f.c.ActionState);
        EXPECT_EQ(28285u, f.c.cursors.back());
        EXPECT_EQ(12345u, f.c.m_nDrawingCursorId);
        f.c.OnFOPFoDrawFreeCloseLine();
        EXPECT_EQ(38, f.c.CurrentDrawType);
        EXPECT_EQ(92, f.c.ActionState);
        EXPECT_EQ(28285u, f.c.cursors.back());
    }
}

TEST(CanvasPointTools, InFrontAndBehindKeepTheToolTypeAndConstraint)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.c.CurrentDrawType = 30;
    f.c.ConstrainDrawing = 1;
    f.c.OnFOPFoInfrontShape();
    EXPECT_EQ(136, f.c.ActionState);
    EXPECT_EQ(30, f.c.CurrentDrawType);
    EXPECT_EQ(1, f.c.ConstrainDrawing);
    EXPECT_EQ(28354u, f.c.m_nDrawingCursorId);
    f.c.OnFOPFoBehindShape();
    EXPECT_EQ(137, f.c.ActionState);
    EXPECT_EQ(28354u, f.c.cursors.back());
}

// ---- Moves of the multi-point tools

TEST(CanvasPointTools, ArmedHoverMovesTheSnapMark)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    f.Arm(94, 267);
    f.model.snapTo = CPoint(50, 50);
    f.Move(CPoint(48, 53));
    EXPECT_TRUE(f.c.GlueSpotShown);
    EXPECT_EQ(CPoint(50, 50), f.c.GlueSpotMark);
    EXPECT_EQ(29002u, f.c.cursors.back());
    // Over the same point again the mark stays without flicker.
    f.Move(CPoint(49, 52));
    f.model.snapTo = CPoint(LONG_MIN, 0);
    f.Move(CPoint(90, 90));
    EXPECT_FALSE(f.c.GlueSpotShown);
    EXPECT_EQ(28346u, f.c.cursors.back());
    EXPECT_EQ("mark@50,50 mark@50,50", f.c.Log());
    EXPECT_EQ(94, f.c.ActionState);
    EXPECT_EQ(0, f.c.nCapture);
}

TEST(CanvasPointTools, FirstMoveSnapsThePressPointAndStartsTheBand)
{
    struct Case
    {
        int armed;
        const char* band;
    };
    const Case cases[] = {{94, "PolyLine"}, {97, "Polygon"}, {100, "Bezier"}, {103, "CloseBezier"}};
    for (const Case& k : cases) {
        Fixture f;
        f.model.ShowGrid(TRUE);
        f.Arm(k.armed, 360);
        f.Press(CPoint(43, 27));
        EXPECT_EQ(k.armed + 1, f.c.ActionState);
        // The grid takes the press point with or without Ctrl.
        ASSERT_EQ(1, f.c.ClickPoints.GetSize());
        EXPECT_EQ(CPoint(40, 30), f.c.ClickPoints[0]);
        f.c.log.clear();
        f.Move(CPoint(83, 67));
        EXPECT_EQ(k.armed + 2, f.c.ActionState) << k.band;
        EXPECT_EQ(CPoint(40, 30), f.c.PressLogPoint);
        EXPECT_EQ(f.Dev(CPoint(40, 30)), f.c.PressPoint);
        const std::string b = k.band;
        const std::string at = At(f.Dev(CPoint(40, 30)));
        // Started at the press point, erased there, drawn at the mouse
        // (the drag itself snaps to the grid only with Ctrl).
        EXPECT_EQ(b + at + " " + b + at + " " + b + At(f.Dev(CPoint(83, 67))), f.c.Log());
        EXPECT_EQ(1, f.c.nCapture);
        EXPECT_TRUE(f.c.MoveAutoScroll);
        EXPECT_EQ(f.Dev(CPoint(83, 67)), f.c.LastMousePoint);
    }
}

TEST(CanvasPointTools, CollectingDragSnapsToGridOnlyWithControl)
{
    for (UINT nFlags : {0u, UINT(MK_CONTROL)}) {
        Fixture f;
        f.model.ShowGrid(TRUE);
        f.Arm(96, 267);
        f.SetPoints({CPoint(0, 0)});
        f.c.LastMousePoint = f.Dev(CPoint(0, 0));
        f.Move(CPoint(43, 27), nFlags);
        const CPoint want = nFlags ? CPoint(40, 30) : CPoint(43, 27);
        EXPECT_EQ(f.Dev(want), f.c.LastMousePoint) << nFlags;
        EXPECT_EQ(28346u, f.c.cursors.back());
    }
}

TEST(CanvasPointTools, FirstPointSnapsOpenFiguresButNotClosedOnes)
{
    struct Case
    {
        int state;
        BOOL snaps;
    };
    const Case cases[] = {{96, TRUE}, {102, TRUE}, {99, FALSE}, {105, FALSE}};
    for (const Case& k : cases) {
        Fixture f;
        f.c.m_bPickNearest = TRUE;
        f.Arm(k.state, 360);
        f.SetPoints({CPoint(100, 100), CPoint(200, 100), CPoint(200, 200)});
        f.Move(CPoint(104, 103));
        EXPECT_EQ(k.snaps, f.c.GlueSpotShown) << k.state;
        const CPoint want = k.snaps ? CPoint(100, 100) : CPoint(104, 103);
        EXPECT_EQ(f.Dev(want), f.c.LastMousePoint) << k.state;
        EXPECT_EQ(k.snaps ? 29002u : 28346u, f.c.cursors.back()) << k.state;
        // Out of the near distance the mark goes again.
        f.Move(CPoint(150, 103));
        EXPECT_FALSE(f.c.GlueSpotShown) << k.state;
    }
}

TEST(CanvasPointTools, ModelPointWinsOverTheFirstPoint)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    f.Arm(96, 267);
    f.SetPoints({CPoint(100, 100), CPoint(200, 100)});
    f.model.snapTo = CPoint(97, 108);
    f.Move(CPoint(102, 101));
    EXPECT_EQ(CPoint(97, 108), f.c.GlueSpotMark);
    EXPECT_EQ(f.Dev(CPoint(97, 108)), f.c.LastMousePoint);
}

TEST(CanvasPointTools, ShiftKeepsTheNewEdgeStraightOrDiagonal)
{
    struct Case
    {
        CPoint mouse, band;
        UINT flags;
        int constrain;
    };
    const Case cases[] = {
        {{140, 113}, {140, 100}, MK_SHIFT, 0},
        {{113, 160}, {100, 160}, MK_SHIFT, 0},
        {{140, 130}, {135, 135}, 0, 1},
        {{140, 130}, {140, 130}, 0, 0},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(99, 360);
        f.c.ConstrainDrawing = k.constrain;
        f.SetPoints({CPoint(0, 0), CPoint(100, 100)});
        f.Move(k.mouse, k.flags);
        CPoint want = f.Dev(k.band);
        if (k.band == CPoint(135, 135)) {
            // The diagonal is taken in device units from the last point.
            CPoint last = f.Dev(CPoint(100, 100)), d = f.Dev(k.mouse);
            CFODrawHelper::MakeLargeUpRight(last, d, 1);
            want = d;
        }
        EXPECT_EQ(want, f.c.LastMousePoint) << Pt(k.mouse);
    }
}

TEST(CanvasPointTools, PressedPieChordAndArrowBezierClampFirstAndCaptureAfter)
{
    for (int nNext : {75, 82, 89}) {
        for (BOOL bGrid : {FALSE, TRUE}) {
            Fixture f;
            f.model.ShowGrid(bGrid);
            f.c.PressPoint = f.Dev(CPoint(43, 27));
            f.c.PressLogPoint = CPoint(43, 27);
            f.c.PointToolFirstMove(nNext);
            const CPoint want = bGrid ? CPoint(40, 30) : CPoint(43, 27);
            EXPECT_EQ(want, f.c.PressLogPoint) << nNext;
            EXPECT_EQ(f.Dev(want), f.c.PressPoint) << nNext;
            EXPECT_EQ(f.Dev(want), f.c.LastMousePoint) << nNext;
            EXPECT_EQ(1, f.c.nCapture);
        }
    }
}

TEST(CanvasPointTools, DragStepsOfPieChordAndArrowBezier)
{
    struct Case
    {
        const char* name;
        int state;
        UINT flags;
        CPoint mouse, band;
        BOOL mark, scroll;
    };
    // Press point (100,100); last collected point (140,140).
    const Case cases[] = {
        {"pie box square", 75, MK_SHIFT, {140, 120}, {140, 140}, FALSE, TRUE},
        {"chord box free", 82, 0, {140, 120}, {140, 120}, FALSE, TRUE},
        {"pie angle from the last point", 77, MK_SHIFT, {200, 150}, {200, 140}, FALSE, TRUE},
        {"chord end angle", 86, MK_SHIFT, {150, 200}, {140, 200}, FALSE, TRUE},
        {"arrow bezier aid line", 89, 0, {200, 102}, {200, 100}, TRUE, FALSE},
        {"arrow bezier from the press point", 89, MK_SHIFT, {180, 130}, {180, 100}, FALSE, FALSE},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.m_bPickNearest = k.state == 89 && !(k.flags & MK_SHIFT);
        f.model.m_nPickDistance = 2;
        f.Arm(k.state, 48);
        f.c.PressLogPoint = CPoint(100, 100);
        f.c.PressPoint = f.Dev(CPoint(100, 100));
        f.SetPoints({CPoint(100, 100), CPoint(140, 140)});
        const CPoint d = f.Dev(k.mouse);
        f.c.MoveAutoScroll = FALSE;
        f.c.PointToolDrag(k.state, k.flags, d, f.Log(d));
        EXPECT_EQ(f.Dev(k.band), f.c.LastMousePoint) << k.name;
        EXPECT_EQ(k.mark, f.c.GlueSpotShown) << k.name;
        EXPECT_EQ(k.scroll, f.c.MoveAutoScroll) << k.name;
    }
}

TEST(CanvasPointTools, ReleaseChangesNothingInTheMultiPointStates)
{
    for (int s = 94; s <= 105; s++) {
        Fixture f;
        f.Arm(s, 360);
        f.SetPoints({CPoint(1, 2), CPoint(3, 4)});
        f.Up(CPoint(50, 50), MK_SHIFT);
        EXPECT_EQ(s, f.c.ActionState);
        EXPECT_EQ(2, f.c.ClickPoints.GetSize());
        EXPECT_TRUE(f.c.log.empty()) << s;
    }
}

// ---- Finishing by double click: shapes and points per tool

TEST(CanvasPointTools, DoubleClickCreatesTheShapeOfEachTool)
{
    struct Case
    {
        const char* name;
        int armed, type;
        std::vector<CPoint> clicks;
        const char* call;
        std::vector<CPoint> points;
        const char* band;
    };
    const CPoint a(100, 100), b(200, 100), c(200, 200);
    // Each point is pressed once: the double click's own press puts down
    // the last one.
    const std::vector<Case> cases = {
        {"pipe", 94, 267, {a, b, c}, "polyline:267:0", {a, b, c}, "PolyLine"},
        {"ext line", 94, 204, {a, b}, "polyline:204:0", {a, b}, "PolyLine"},
        {"path polygon", 97, 360, {a, b, c}, "polygon:360", {a, b, c}, "Polygon"},
        // Extended beziers keep their points.
        {"ext bezier", 100, 232, {a, b, c}, "bezier:232:0", {a, b, c}, "Bezier"},
        // The round line puts a midpoint after the first: whole segments.
        {"round line", 100, 28, {a, b, c}, "bezier:28:0", {a, {150, 100}, b, c}, "Bezier"},
        // Two loose points after the anchor become one cubic segment.
        {"closed bezier", 103, 29, {a, b, c}, "closebezier:29", {a, {166, 100}, {200, 166}, c}, "CloseBezier"},
    };
    for (const Case& k : cases) {
        for (BOOL bContinue : {FALSE, TRUE}) {
            Fixture f;
            gfxData.m_bContinueDraw = bContinue;
            f.Arm(k.armed, k.type);
            f.c.ConstrainDrawing = 1;
            for (size_t i = 0; i + 1 < k.clicks.size(); i++) {
                f.Press(k.clicks[i]);
                f.Up(k.clicks[i]);
                f.Move(k.clicks[i + 1]);
            }
            f.c.log.clear();
            f.DoubleClick(k.clicks.back());
            ASSERT_EQ(1u, f.model.calls.size()) << k.name;
            EXPECT_EQ(k.call, f.model.calls[0]) << k.name;
            EXPECT_EQ(k.points, f.model.points) << k.name;
            // The last press erases the band and draws it with its point;
            // the ending erases it there once more.
            const std::string band = k.band + At(f.Dev(k.clicks.back()));
            EXPECT_EQ(band + " " + band + " " + band, f.c.Log()) << k.name;
            if (bContinue) {
                EXPECT_EQ(k.armed, f.c.ActionState) << k.name;
                EXPECT_EQ(k.type, f.c.CurrentDrawType) << k.name;
                EXPECT_EQ(1, f.c.ConstrainDrawing) << k.name;
                EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << k.name;
                EXPECT_EQ(0, f.c.nArrow);
            } else {
                EXPECT_EQ(0, f.c.ActionState) << k.name;
                EXPECT_EQ(0, f.c.CurrentDrawType) << k.name;
                EXPECT_EQ(0, f.c.ConstrainDrawing) << k.name;
                // Select mode shows the arrow, and so does the tool's end.
                EXPECT_EQ(2, f.c.nArrow) << k.name;
            }
        }
    }
}

TEST(CanvasPointTools, BezierEndingCompletesTheLastSegment)
{
    struct Case
    {
        int state, type;
        std::vector<CPoint> in, out;
    };
    const std::vector<Case> cases = {
        // Two loose points after the anchor: thirds of their spans.
        {102, 28, {{0, 0}, {30, 0}, {60, 30}}, {{0, 0}, {20, 0}, {50, 20}, {60, 30}}},
        // Integer thirds truncate toward zero.
        {102, 28, {{0, 0}, {-5, 0}, {-7, 0}}, {{0, 0}, {-3, 0}, {-6, 0}, {-7, 0}}},
        // One loose point further than 10: control points at the quarters.
        {102, 28, {{0, 0}, {40, 0}}, {{0, 0}, {10, 0}, {30, 0}, {40, 0}}},
        // 10 or less: nothing changes.
        {102, 28, {{0, 0}, {8, 0}}, {{0, 0}, {8, 0}}},
        {102, 28, {{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
        // Whole segments stay.
        {102, 28, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
        // The extended beziers keep what was clicked.
        {102, 232, {{0, 0}, {40, 0}}, {{0, 0}, {40, 0}}},
        {102, 273, {{0, 0}, {30, 0}, {60, 30}}, {{0, 0}, {30, 0}, {60, 30}}},
        // The closed bezier knows no exception.
        {105, 29, {{0, 0}, {40, 0}}, {{0, 0}, {10, 0}, {30, 0}, {40, 0}}},
        {105, 273, {{0, 0}, {30, 0}, {60, 30}}, {{0, 0}, {20, 0}, {50, 20}, {60, 30}}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(k.state, k.type);
        f.c.ClickPoints.RemoveAll();
        for (const CPoint& p : k.in)
            f.c.ClickPoints.Add(p);
        f.c.DblClkFinishTool(0, CPoint(0, 0));
        ASSERT_EQ(1u, f.model.calls.size());
        EXPECT_EQ(k.out, f.model.points) << k.state << ":" << k.type << " " << Pt(k.in.back());
    }
}

TEST(CanvasPointTools, CurveEndingRedrawsWhereItsBandsWent)
{
    for (int s : {102, 105}) {
        for (BOOL bContinue : {FALSE, TRUE}) {
            Fixture f;
            gfxData.m_bContinueDraw = bContinue;
            f.Arm(s, 28);
            f.SetPoints({CPoint(0, 0), CPoint(40, 0)});
            const CRect rc(-5, -5, 45, 5);
            f.c.TrackBoundsRect = rc;
            f.c.invalidated.clear();
            f.c.DblClkFinishTool(0, CPoint(0, 0));
            ASSERT_EQ(1u, f.c.invalidated.size()) << s << bContinue;
            EXPECT_EQ(rc, f.c.invalidated[0]);
            EXPECT_TRUE(f.c.TrackBoundsRect.IsRectEmpty());
            // Without continue-draw the points stay for the next press.
            EXPECT_EQ(bContinue ? 0 : 4, f.c.ClickPoints.GetSize());
        }
    }
}

TEST(CanvasPointTools, TooFewPointsCreateNothingAndStayArmed)
{
    struct Case
    {
        int state, armed;
        const char* band;
    };
    const Case cases[] = {
        {96, 94, "PolyLine"}, {99, 97, "Polygon"}, {102, 100, "Bezier"}, {105, 103, "CloseBezier"}};
    for (const Case& k : cases) {
        for (int n : {0, 1}) {
            Fixture f;
            f.Arm(k.state, 360);
            f.c.ClickPoints.RemoveAll();
            if (n)
                f.c.ClickPoints.Add(CPoint(10, 10));
            f.c.LastMousePoint = CPoint(33, 44);
            f.c.GlueSpotShown = 1;
            f.c.GlueSpotMark = CPoint(7, 8);
            f.c.DblClkFinishTool(0, CPoint(33, 44));
            EXPECT_TRUE(f.model.calls.empty()) << k.state;
            // Armed again, even with continue-draw off, the type kept.
            EXPECT_EQ(k.armed, f.c.ActionState) << k.state;
            EXPECT_EQ(360, f.c.CurrentDrawType) << k.state;
            EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << k.state;
            EXPECT_FALSE(f.c.GlueSpotShown);
            EXPECT_EQ(std::string(k.band) + "@33,44 mark@7,8", f.c.Log()) << k.state;
            EXPECT_EQ(0, f.c.nArrow);
        }
    }
}

TEST(CanvasPointTools, FreeLinesDoubleClickOnlyResetsAFigureOfOnePoint)
{
    struct Case
    {
        int state, points, after;
        BOOL repaint;
    };
    const Case cases[] = {
        {90, 0, 90, TRUE}, {91, 1, 90, TRUE}, {93, 1, 92, TRUE}, {92, 0, 92, TRUE},
        // The release has already made the line of two or more points.
        {91, 2, 91, FALSE}, {93, 3, 93, FALSE},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(k.state, 37);
        f.c.ClickPoints.RemoveAll();
        for (int i = 0; i < k.points; i++)
            f.c.ClickPoints.Add(CPoint(i, i));
        const int nRepaint = f.c.nInvalidateAll;
        f.c.DblClkFinishTool(0, CPoint(5, 5));
        EXPECT_EQ(k.after, f.c.ActionState) << k.state << "/" << k.points;
        EXPECT_EQ(k.repaint ? 0 : k.points, f.c.ClickPoints.GetSize());
        EXPECT_EQ(k.repaint ? nRepaint + 1 : nRepaint, f.c.nInvalidateAll);
        EXPECT_TRUE(f.model.calls.empty());
    }
}

TEST(CanvasPointTools, OtherStatesIgnoreTheDoubleClick)
{
    for (int s : {94, 95, 97, 98, 100, 101, 103, 104, 157, 162}) {
        Fixture f;
        f.Arm(s, 360);
        f.SetPoints({CPoint(0, 0), CPoint(50, 0), CPoint(50, 50)});
        f.c.DblClkFinishTool(0, CPoint(5, 5));
        EXPECT_EQ(s, f.c.ActionState);
        EXPECT_EQ(3, f.c.ClickPoints.GetSize());
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_TRUE(f.c.log.empty()) << s;
    }
}

TEST(CanvasPointTools, PressOnTheFirstPointEndsLikeTheDoubleClick)
{
    for (BOOL bContinue : {FALSE, TRUE}) {
        Fixture f;
        gfxData.m_bContinueDraw = bContinue;
        f.Arm(94, 267);
        f.Press(CPoint(100, 100));
        f.Move(CPoint(200, 100));
        f.Press(CPoint(200, 100));
        f.Move(CPoint(200, 200));
        f.Press(CPoint(200, 200));
        f.Move(CPoint(102, 101));
        f.Press(CPoint(102, 101));
        ASSERT_EQ(1u, f.model.calls.size());
        EXPECT_EQ("polyline:267:0", f.model.calls[0]);
        EXPECT_EQ((std::vector<CPoint>{{100, 100}, {200, 100}, {200, 200}, {100, 100}}), f.model.points);
        EXPECT_EQ(bContinue ? 94 : 0, f.c.ActionState);
    }
}

TEST(CanvasPointTools, FreeFormDrawingJoinsTheFigureToThePathItTouches)
{
    struct Case
    {
        const char* name;
        int state, type;
        std::vector<CPoint> points;
        BOOL closes;
    };
    // The path runs (100,100)-(200,100)-(200,200).
    const std::vector<Case> cases = {
        {"line from the start", 96, 267, {{100, 100}, {50, 150}, {0, 200}}, FALSE},
        {"line back to the start closes", 96, 267, {{200, 200}, {120, 220}, {100, 100}}, TRUE},
        {"bezier from the start", 102, 232, {{100, 100}, {60, 140}, {40, 160}, {0, 200}}, FALSE},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.m_bFreeFormDrawing = TRUE;
        CFOPathShape* path = new CFOPathShape;
        path->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(100, 100));
        pts.Add(CPoint(200, 100));
        pts.Add(CPoint(200, 200));
        path->Create(pts, FALSE, CString(), 0);
        f.model.AddShape(path);
        const int nShapes = f.model.GetCompsCount();
        const int nBefore = path->GetCompositePoly()[0].GetPointCount();
        f.Arm(k.state, k.type);
        f.c.ClickPoints.RemoveAll();
        for (const CPoint& p : k.points)
            f.c.ClickPoints.Add(p);
        f.c.DblClkFinishTool(0, CPoint(0, 0));
        // Joined through one undoable step instead of a new shape.
        EXPECT_TRUE(f.model.calls.empty()) << k.name;
        EXPECT_EQ(nShapes, f.model.GetCompsCount()) << k.name;
        EXPECT_GT(path->GetCompositePoly()[0].GetPointCount(), nBefore) << k.name;
        EXPECT_TRUE(f.model.CanUndo()) << k.name;
        EXPECT_EQ(k.closes, path->GetType() == 5) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        path->Release();
    }
}

TEST(CanvasPointTools, LinkDrawingEndsThroughTheLinkOperation)
{
    struct Case
    {
        BOOL track;
        CPoint second;
        BOOL repaint;
    };
    const Case cases[] = {
        {TRUE, {50, 40}, TRUE},
        // A straight horizontal link has an empty bounding rectangle.
        {TRUE, {50, 0}, FALSE},
        {FALSE, {50, 40}, FALSE},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.ActionState = 111;
        f.SetPoints({CPoint(0, 0), k.second});
        CFOPortShape* pPort = new CFOPortShape;
        PointCanvas::HoldPort(f.c.HoverPort, pPort);
        if (k.track)
            PointCanvas::HoldShape(f.c.m_pTrackLinkShape, new CFOLinkShape);
        const int nRepaint = f.c.nInvalidateAll;
        f.c.DblClkFinishTool(0, CPoint(9, 8));
        EXPECT_EQ(nullptr, f.c.HoverPort);
        EXPECT_EQ("link@9,8", f.c.Log());
        EXPECT_EQ(k.repaint ? nRepaint + 1 : nRepaint, f.c.nInvalidateAll) << Pt(k.second);
        f.c.ReleasePressShapes();
    }
}

// ---- The pen tool

namespace {

std::vector<CPoint> PathPoints(const FOPSimplePolygon* p)
{
    std::vector<CPoint> v;
    for (int i = 0; p && i < p->GetPointCount(); i++)
        v.push_back(CPoint((*p)[i]));
    return v;
}

// The pen from (0,100) dragged to (40,60), then the next anchor pressed at
// (100,100): one cubic segment with its control points at two thirds
// towards and from the drag end.
void PenWithOneCurve(Fixture& f, int nType)
{
    f.Arm(157, nType);
    f.Press(CPoint(0, 100));
    f.Move(CPoint(40, 60));
    f.Up(CPoint(40, 60));
    ASSERT_EQ(162, f.c.ActionState);
    f.Move(CPoint(90, 100));
    ASSERT_EQ(163, f.c.ActionState);
    f.Press(CPoint(100, 100));
    ASSERT_EQ(158, f.c.ActionState);
}

} // namespace

TEST(CanvasPointTools, PenStatesOfADrag)
{
    Fixture f;
    f.Arm(157, 26);
    f.Press(CPoint(0, 100));
    EXPECT_EQ(158, f.c.ActionState);
    // A click without a move on the first anchor is no corner yet.
    f.Up(CPoint(0, 100));
    EXPECT_EQ(0, f.c.CurveStepPending);
    f.c.log.clear();
    f.Move(CPoint(20, 100));
    EXPECT_EQ(159, f.c.ActionState);
    EXPECT_EQ(1, f.c.nCapture);
    EXPECT_TRUE(f.c.MoveAutoScroll);
    const std::string p0 = Pt(f.Dev(CPoint(0, 100)));
    EXPECT_EQ("SplineLine@" + p0 + " SplineLine@" + p0 + " SplineLine@" + Pt(f.Dev(CPoint(20, 100))), f.c.Log());
    f.c.log.clear();
    f.Up(CPoint(40, 60));
    EXPECT_EQ(162, f.c.ActionState);
    EXPECT_EQ((std::vector<CPoint>{{0, 100}, {40, 60}}), PathPoints(f.c.PathPolygon));
    EXPECT_EQ("SplineLine@" + Pt(f.Dev(CPoint(20, 100))), f.c.Log());
    f.c.log.clear();
    f.Move(CPoint(90, 100));
    EXPECT_EQ(163, f.c.ActionState);
    // 162 starts the pending-segment band at the last press point.
    EXPECT_EQ("SplineLine2@" + p0 + " SplineLine2@" + p0 + " SplineLine2@" + Pt(f.Dev(CPoint(90, 100))), f.c.Log());
    f.c.log.clear();
    f.Up(CPoint(95, 100));
    EXPECT_EQ(163, f.c.ActionState);
    EXPECT_TRUE(f.c.log.empty());
}

TEST(CanvasPointTools, PenDragMirrorsTheTangentHandle)
{
    Fixture f;
    PenWithOneCurve(f, 26);
    EXPECT_EQ((std::vector<CPoint>{{0, 100}, {26, 74}, {80, 86}, {100, 100}}), PathPoints(f.c.PathPolygon));
    f.Move(CPoint(130, 110));
    EXPECT_EQ(159, f.c.ActionState);
    const FOPSimplePolygon& path = *f.c.PathPolygon;
    EXPECT_EQ(CPoint(70, 90), CPoint(path[2]));
    EXPECT_EQ(1, path.flagAt(3));
    // The handle follows every move.
    f.Move(CPoint(110, 120));
    EXPECT_EQ(CPoint(90, 80), CPoint(path[2]));
    // The release puts down the end of the drag; the next anchor bends the
    // segment towards it.
    f.Up(CPoint(130, 110));
    EXPECT_EQ(162, f.c.ActionState);
    f.Move(CPoint(190, 100));
    f.Press(CPoint(200, 100));
    EXPECT_EQ((std::vector<CPoint>{
                  {0, 100}, {26, 74}, {90, 80}, {100, 100}, {120, 106}, {176, 104}, {200, 100}}),
              PathPoints(f.c.PathPolygon));
    // Ended by the double click: an open path of the points as they stand.
    f.Up(CPoint(200, 100));
    f.c.DblClkFinishTool(0, f.Dev(CPoint(200, 100)));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("path:26:11:1", f.model.calls[0]);
    EXPECT_EQ((std::vector<CPoint>{{0, 100}, {26, 74}, {90, 80}, {100, 100}, {120, 106}, {176, 104}, {200, 100}}),
              f.model.points);
    EXPECT_EQ((std::vector<int>{1, 2, 2, 1, 2, 2, 0}), f.model.flags);
    EXPECT_EQ(0, f.c.ActionState);
}

TEST(CanvasPointTools, PenCornerAnchorKeepsItsHandle)
{
    Fixture f;
    PenWithOneCurve(f, 26);
    // Released without a drag: a corner.
    f.Up(CPoint(100, 100));
    EXPECT_EQ(1, f.c.CurveStepPending);
    EXPECT_EQ(158, f.c.ActionState);
    f.Move(CPoint(130, 110));
    const FOPSimplePolygon& path = *f.c.PathPolygon;
    EXPECT_EQ(CPoint(80, 86), CPoint(path[2]));
    EXPECT_EQ(0, path.flagAt(3));
}

TEST(CanvasPointTools, PenStraightSegmentMovesNoHandle)
{
    Fixture f;
    f.Arm(157, 26);
    f.Press(CPoint(0, 0));
    f.Move(CPoint(100, 0));
    f.Press(CPoint(100, 0));
    ASSERT_EQ(2, f.c.PathPolygon->GetPointCount());
    f.Move(CPoint(100, 60));
    f.Move(CPoint(150, 60));
    EXPECT_EQ((std::vector<CPoint>{{0, 0}, {100, 0}}), PathPoints(f.c.PathPolygon));
    EXPECT_EQ(0, f.c.PathPolygon->flagAt(1));
}

TEST(CanvasPointTools, PenReleaseNeedsSevenUnits)
{
    struct Case
    {
        CPoint release;
        int points, state;
    };
    const Case cases[] = {
        {{106, 100}, 1, 159}, {{107, 100}, 2, 162}, {{100, 94}, 1, 159}, {{100, 93}, 2, 162}, {{94, 106}, 1, 159},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(157, 26);
        f.Press(CPoint(100, 100));
        f.Move(k.release);
        f.Up(k.release);
        EXPECT_EQ(k.points, f.c.PathPolygon->GetPointCount()) << Pt(k.release);
        EXPECT_EQ(k.state, f.c.ActionState) << Pt(k.release);
    }
}

TEST(CanvasPointTools, PenReleaseSnapsAndConstrains)
{
    struct Case
    {
        const char* name;
        UINT flags;
        BOOL grid, nearest;
        CPoint release, added;
    };
    const Case cases[] = {
        {"plain", 0, FALSE, FALSE, {143, 127}, {143, 127}},
        {"grid without ctrl", 0, TRUE, FALSE, {143, 127}, {143, 127}},
        {"grid with ctrl", MK_CONTROL, TRUE, FALSE, {143, 127}, {140, 130}},
        {"nearest shape point", MK_CONTROL, TRUE, TRUE, {143, 127}, {150, 150}},
        {"shift", MK_SHIFT, FALSE, FALSE, {140, 113}, {140, 100}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(157, 26);
        f.Press(CPoint(100, 100));
        f.Move(k.release);
        f.model.ShowGrid(k.grid);
        if (k.nearest) {
            f.c.m_bPickNearest = TRUE;
            f.model.snapTo = CPoint(150, 150);
        }
        f.Up(k.release, k.flags);
        ASSERT_EQ(2, f.c.PathPolygon->GetPointCount()) << k.name;
        CPoint want = k.added;
        if (k.flags & MK_SHIFT) {
            CPoint last = f.Dev(CPoint(100, 100)), d = f.Dev(k.release);
            CFODrawHelper::MakeLargeUpRight(last, d, 1);
            want = f.Log(d);
        }
        EXPECT_EQ(want, CPoint((*f.c.PathPolygon)[1])) << k.name;
        EXPECT_FALSE(f.c.GlueSpotShown) << k.name;
    }
}

TEST(CanvasPointTools, PenShiftDragConstrainsTheBandNotTheHandle)
{
    Fixture f;
    PenWithOneCurve(f, 26);
    f.Move(CPoint(130, 110), MK_SHIFT);
    EXPECT_EQ(CPoint(70, 90), CPoint((*f.c.PathPolygon)[2]));
    CPoint last = f.Dev(CPoint(100, 100)), d = f.Dev(CPoint(130, 110));
    CFODrawHelper::MakeLargeUpRight(last, d, 1);
    EXPECT_EQ(d, f.c.LastMousePoint);
}

TEST(CanvasPointTools, PenSnapsToItsFirstPoint)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    f.Arm(157, 27);
    f.Press(CPoint(0, 0));
    f.Move(CPoint(100, 0));
    f.Press(CPoint(100, 0));
    f.Move(CPoint(3, 4));
    EXPECT_TRUE(f.c.GlueSpotShown);
    EXPECT_EQ(CPoint(0, 0), f.c.GlueSpotMark);
    EXPECT_EQ(f.Dev(CPoint(0, 0)), f.c.LastMousePoint);
    EXPECT_EQ(29002u, f.c.cursors.back());
}

TEST(CanvasPointTools, PenDoubleClickEndings)
{
    struct Case
    {
        const char* name;
        int type;
        BOOL cont;
        const char* call;
        int after;
    };
    const Case cases[] = {
        {"polyline", 26, FALSE, "path:26:11:1", 0},
        {"polygon", 27, FALSE, "path:27:10:1", 0},
        {"polygon re-armed", 27, TRUE, "path:27:10:1", 157},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bContinueDraw = k.cont;
        f.Arm(157, k.type);
        f.Press(CPoint(0, 0));
        f.Move(CPoint(100, 0));
        f.Press(CPoint(100, 0));
        f.Move(CPoint(100, 80));
        f.c.log.clear();
        // The double click in the straight-segment state 159.
        f.DoubleClick(CPoint(100, 80));
        ASSERT_EQ(1u, f.model.calls.size()) << k.name;
        EXPECT_EQ(k.call, f.model.calls[0]) << k.name;
        EXPECT_EQ((std::vector<CPoint>{{0, 0}, {100, 0}, {100, 80}}), f.model.points) << k.name;
        EXPECT_EQ(k.after, f.c.ActionState) << k.name;
        EXPECT_EQ(k.cont ? k.type : 0, f.c.CurrentDrawType) << k.name;
        const std::string at = At(f.Dev(CPoint(100, 80)));
        EXPECT_NE(std::string::npos, f.c.Log().find("SplineLine" + at + " SplineLine" + at)) << f.c.Log();
        // The path stays until the next figure's press.
        if (k.cont) {
            ASSERT_NE(nullptr, f.c.PathPolygon);
            f.Press(CPoint(300, 300));
            EXPECT_EQ(1, f.c.PathPolygon->GetPointCount());
            EXPECT_EQ(158, f.c.ActionState);
        }
    }
}

TEST(CanvasPointTools, PenWithOnePointCreatesNothing)
{
    struct Case
    {
        int state;
        const char* band;
    };
    const Case cases[] = {{158, "SplineLine2"}, {159, "SplineLine"}, {163, "SplineLine2"}};
    for (const Case& k : cases) {
        Fixture f;
        f.Arm(157, 26);
        f.Press(CPoint(10, 10));
        f.c.ActionState = k.state;
        f.c.LastMousePoint = CPoint(4, 5);
        f.c.log.clear();
        f.c.DblClkFinishTool(0, CPoint(4, 5));
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_EQ(157, f.c.ActionState);
        EXPECT_EQ(26, f.c.CurrentDrawType);
        EXPECT_EQ(std::string(k.band) + "@4,5", f.c.Log());
        ASSERT_NE(nullptr, f.c.PathPolygon);
        EXPECT_EQ(1, f.c.PathPolygon->GetPointCount());
    }
}

TEST(CanvasPointTools, PenClosedOnItsFirstPointByAPress)
{
    Fixture f;
    gfxData.m_bContinueDraw = TRUE;
    f.Arm(157, 26);
    f.Press(CPoint(0, 0));
    f.Move(CPoint(100, 0));
    f.Press(CPoint(100, 0));
    f.Move(CPoint(2, 1));
    f.Press(CPoint(2, 1));
    ASSERT_EQ(1u, f.model.calls.size());
    // Closed whatever the tool.
    EXPECT_EQ("path:26:10:1", f.model.calls[0]);
    EXPECT_EQ(157, f.c.ActionState);
    EXPECT_EQ(26, f.c.CurrentDrawType);
}

// ---- Exclusive-or feedback on a real window

namespace {

class XorHost : public CanvasHost
{
public:
    static constexpr int W = 300, H = 240;
    XorHost() : CanvasHost(W, H)
    {
        c.m_bPickNearest = FALSE;
        c.m_bFreeFormDrawing = FALSE;
        Whiten();
    }
    void Whiten()
    {
        HDC hdc = ::GetDC(hChild);
        ::PatBlt(hdc, 0, 0, W, H, WHITENESS);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    // The bounds of the pixels that are not white; empty for none.
    CRect Changed()
    {
        PaintSurface s(W, H);
        ::GdiFlush();
        HDC hdc = ::GetDC(hChild);
        ::BitBlt(s.dc.GetSafeHdc(), 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hdc);
        return NonWhite(s);
    }
    bool Readable()
    {
        PaintSurface s(W, H);
        s.Fill(RGB(1, 2, 3));
        HDC hdc = ::GetDC(hChild);
        ::BitBlt(s.dc.GetSafeHdc(), 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hdc);
        return s.At(5, 5) == RGB(255, 255, 255);
    }

private:
    static CRect NonWhite(const PaintSurface& s)
    {
        CRect rc(W, H, 0, 0);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (s.At(x, y) != RGB(255, 255, 255)) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc.left < rc.right ? rc : CRect(0, 0, 0, 0);
    }
};

} // namespace

TEST(CanvasPointTools, DoubleClickLeavesNoFeedbackOnTheWindow)
{
    struct Case
    {
        const char* name;
        int armed, type;
    };
    const Case cases[] = {{"pipe", 94, 267}, {"ext line", 94, 204}, {"path polygon", 97, 360}};
    for (const Case& k : cases) {
        GlobalsGuard g;
        XorHost h;
        if (!h.Readable())
            GTEST_SKIP() << "the window's pixels cannot be read here";
        Driver<PaintCanvas> d{h.c};
        h.c.ActionState = k.armed;
        h.c.CurrentDrawType = k.type;
        const CPoint pts[] = {{20, 20}, {120, 30}, {150, 140}};
        d.Press(pts[0]);
        d.Move(CPoint(60, 25));
        d.Move(pts[1]);
        d.Press(pts[1]);
        d.Move(CPoint(130, 90));
        EXPECT_FALSE(h.Changed().IsRectEmpty()) << k.name << ": no band drawn";
        d.Move(pts[2]);
        d.DoubleClick(pts[2]);
        EXPECT_EQ(CRect(0, 0, 0, 0), h.Changed()) << k.name;
        EXPECT_EQ(0, h.c.ActionState) << k.name;
        EXPECT_EQ(1, h.model.GetShapes()->GetCount()) << k.name;
    }
}

TEST(CanvasPointTools, CompletedBezierRedrawsEverythingItsBandsTouched)
{
    struct Case
    {
        const char* name;
        int armed, type;
        std::vector<CPoint> clicks;
    };
    // Both end with loose points that the ending turns into a segment.
    const std::vector<Case> cases = {
        {"round line", 100, 28, {{20, 20}, {120, 30}, {200, 160}, {60, 200}}},
        {"closed bezier", 103, 29, {{20, 20}, {120, 30}, {200, 160}}},
    };
    for (const Case& k : cases) {
        GlobalsGuard g;
        XorHost h;
        if (!h.Readable())
            GTEST_SKIP() << "the window's pixels cannot be read here";
        Driver<PaintCanvas> d{h.c};
        h.c.ActionState = k.armed;
        h.c.CurrentDrawType = k.type;
        for (size_t i = 0; i + 1 < k.clicks.size(); i++) {
            d.Press(k.clicks[i]);
            d.Up(k.clicks[i]);
            d.Move(k.clicks[i + 1]);
        }
        h.c.invalidated.clear();
        d.DoubleClick(k.clicks.back());
        const CRect rcLeft = h.Changed();
        // Whatever band the completion leaves on the window is redrawn.
        BOOL bCovered = rcLeft.IsRectEmpty();
        for (CRect rc : h.c.invalidated) {
            h.c.DocToClient(rc);
            CRect both;
            both.UnionRect(rc, rcLeft);
            bCovered = bCovered || both == rc;
        }
        EXPECT_TRUE(bCovered) << k.name << ": nothing redraws the band left at " << Pt(rcLeft.TopLeft()) << "-"
                              << Pt(rcLeft.BottomRight());
        EXPECT_TRUE(h.c.TrackBoundsRect.IsRectEmpty()) << k.name;
        EXPECT_EQ(1, h.model.GetShapes()->GetCount()) << k.name;
    }
}
