// The two-point tools (lines, dimension lines, callouts, arc lines), the
// arrow bezier and the free-hand lines driven as whole gestures: press,
// moves and release through the canvas's handlers and the steps of their
// states; what the model is asked to create, the Shift constraint, the
// cross line, continue-draw, the points a free-hand stroke keeps, joining
// a drawn line to a path, and the rubber bands on a real window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

std::string Pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A model that records what the tools ask it to create, and creates the
// lines for real when asked to.
class TwoPointModel : public CFODataModel
{
public:
    std::vector<std::string> calls;
    std::vector<CPoint> lastPoints;
    CPoint snapTo = CPoint(LONG_MIN, 0);
    BOOL bReal = FALSE;

    void AddLineShape(UINT nType, POINT* pts, int n, int bArrow) override
    {
        calls.push_back("line:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        lastPoints.assign(pts, pts + n);
        if (bReal)
            CFODataModel::AddLineShape(nType, pts, n, bArrow);
    }
    CFODrawShape* AddDimLineShape(UINT nType, const CPoint& a, const CPoint& b, long w, int) override
    {
        calls.push_back("dim:" + std::to_string(nType) + ":" + std::to_string(w));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddCalloutShape(UINT nType, const CPoint& a, const CPoint& b, long w, long h, int) override
    {
        calls.push_back("callout:" + std::to_string(nType) + ":" + std::to_string(w) + "x" + std::to_string(h));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddArcLineShape(UINT nType, const CPoint& a, const CPoint& b, long w, int) override
    {
        calls.push_back("arc:" + std::to_string(nType) + ":" + std::to_string(w));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddBezierShape(UINT nType, CArray<CPoint, CPoint>* p, int bArrow) override
    {
        calls.push_back("bezier:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        Keep(*p);
        return nullptr;
    }
    CFODrawShape* AddFreeLineShape(UINT nType, CArray<CPoint, CPoint>* p, int bArrow) override
    {
        calls.push_back("free:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        Keep(*p);
        return bReal ? CFODataModel::AddFreeLineShape(nType, p, bArrow) : nullptr;
    }
    void AddPolygonShape(UINT nType, CArray<CPoint, CPoint>* p) override
    {
        calls.push_back("polygon:" + std::to_string(nType));
        Keep(*p);
    }
    // Map modes other than the default double the sizes the tools give.
    void ConvertToMapLogWithoutUIScale(const FieldUnit&, double& d, BOOL) const override { d *= 2.0; }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& list, CPoint& out, const CPoint& pt,
                         int n) override
    {
        if (snapTo.x == LONG_MIN)
            return CFODataModel::PickNearestPoint(list, out, pt, n);
        out = snapTo;
        return 1;
    }

private:
    void Keep(const CArray<CPoint, CPoint>& p)
    {
        lastPoints.clear();
        for (int i = 0; i < p.GetSize(); i++)
            lastPoints.push_back(p[i]);
    }
};

// A canvas that records cursors, captures and the rubber bands drawn.
class ToolCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<std::string> bands;
    std::vector<CPoint> marks;
    int nArrow = 0, nCapture = 0;

    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    int PrepareMouseCapture() override { return ++nCapture; }
    void OnDrawTrackGluespot(const CPoint& pt) override { marks.push_back(pt); }
    std::vector<std::string> spotActions;
    CFOSizeSpotAction* DoSizeSpotAction(int n, CPoint d) override
    {
        spotActions.push_back(std::to_string(n) + ":" + Pt(d) + ":" + (PickedShape ? "picked" : "none"));
        return nullptr;
    }
    CPoint FindCloseGridPoint(CPoint pt) override { return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10); }
#define MVX_BAND(name)                                                                                                 \
    void name(CPoint p) override                                                                                       \
    {                                                                                                                  \
        bands.push_back(std::string(#name).substr(6) + "@" + Pt(p));                                                  \
        LastMousePoint = p;                                                                                            \
    }
    MVX_BAND(OnDrawTrackLine)
    MVX_BAND(OnDrawTrackDimLine)
    MVX_BAND(OnDrawTrackCapLine)
    MVX_BAND(OnDrawTrackArcLine)
    MVX_BAND(OnDrawBezierTrackLine)
    MVX_BAND(OnDrawTrackPolyLine)
    MVX_BAND(OnDrawTrackPolygon)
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

struct Fixture
{
    GlobalsGuard g;
    TwoPointModel model;
    ToolCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.m_bPickNearest = FALSE;
        c.m_bFreeFormDrawing = FALSE;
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
    // The gesture in logical points; the handlers get device points.
    void Press(CPoint lp, UINT nFlags = 0) { c.OnFOPLButtonDown(nFlags, Dev(lp)); }
    // The frame's design-mode move and release: the step of the family.
    void Move(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 54 && c.ActionState <= 65)
            c.MoveStepTwoPointTool(nFlags, dp, q);
        else if (c.ActionState >= 87 && c.ActionState <= 93)
            c.MoveStepFreehand(nFlags, dp, q);
    }
    void Up(CPoint lp, UINT nFlags = 0)
    {
        const CPoint dp = Dev(lp), q = Log(dp);
        if (c.ActionState >= 54 && c.ActionState <= 65)
            c.UpStepTwoPointTool(nFlags, dp, q);
        else if (c.ActionState >= 87 && c.ActionState <= 93)
            c.UpStepFreehand(nFlags, dp, q);
    }
    void Drag(CPoint a, CPoint b, UINT nFlags = 0)
    {
        Press(a, nFlags);
        Move(CPoint((a.x + b.x) / 2, (a.y + b.y) / 2), nFlags);
        Move(b, nFlags);
        Up(b, nFlags);
    }
};

typedef void (CFOPCanvasCore::*ArmCommand)();

CFODrawShape* FirstShape(CFODataModel& model)
{
    return dynamic_cast<CFODrawShape*>(model.GetFormObjects()->GetHead());
}

CFOPathShape* AddOpenPath(CFODataModel& model, std::vector<CPoint> pts)
{
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> arr;
    for (const CPoint& p : pts)
        arr.Add(p);
    path->Create(arr, FALSE, CString(), 0);
    model.AddShape(path);
    return path;
}

} // namespace

// ---- Arming

TEST(CanvasTwoPointTools, ArmingCommandsSetStateTypeCursorAndConstraint)
{
    struct Case
    {
        const char* name;
        ArmCommand cmd;
        int state, type;
        UINT cursor;
        int constrain;
    };
    const Case cases[] = {
        {"line", &CFOPCanvasCore::OnFOPFoDrawLine, 54, 24, 28344, 0},
        {"cross line", &CFOPCanvasCore::OnFOPFoDrawCrossLine, 54, 39, 28344, 1},
        {"dimension", &CFOPCanvasCore::OnFOPFoDrawDimLine, 57, 41, 29004, 0},
        {"horizontal dimension", &CFOPCanvasCore::OnFOPFoDrawHorzDimline, 57, 201, 29004, 0},
        {"vertical dimension", &CFOPCanvasCore::OnFOPFoDrawVertDimline, 57, 202, 29004, 0},
        {"radius dimension", &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, 57, 203, 29004, 0},
        {"caption line", &CFOPCanvasCore::OnFOPFoDrawCaptionline, 60, 84, 29258, 0},
        {"rectangle callout", &CFOPCanvasCore::OnFOPFoDrawRectCallout, 60, 86, 29258, 0},
        {"rounded callout", &CFOPCanvasCore::OnFOPFoDrawRoundCallout, 60, 85, 29258, 0},
        {"cloud callout", &CFOPCanvasCore::OnFOPFoDrawCloudCallout, 60, 87, 29258, 0},
        {"arc line", &CFOPCanvasCore::OnFOPFoDrawArcLine, 63, 47, 29176, 0},
    };
    for (const Case& k : cases) {
        for (BOOL bCad : {FALSE, TRUE}) {
            Fixture f;
            gfxData.m_bCADDrawing = bCad;
            f.c.ConstrainDrawing = 1 - k.constrain;
            f.c.ActionState = 25;
            (f.c.*k.cmd)();
            EXPECT_EQ(k.state, f.c.ActionState) << k.name;
            EXPECT_EQ(k.type, f.c.CurrentDrawType) << k.name;
            EXPECT_EQ(k.constrain, f.c.ConstrainDrawing) << k.name;
            const UINT nCursor = bCad ? 29442 : k.cursor;
            EXPECT_EQ(nCursor, f.c.GetCurrentDrawingCursor()) << k.name;
            ASSERT_FALSE(f.c.cursors.empty()) << k.name;
            EXPECT_EQ(nCursor, f.c.cursors.back()) << k.name;
        }
    }
}

// ---- Gestures

TEST(CanvasTwoPointTools, DragCreatesEachShapeWithItsPoints)
{
    struct Case
    {
        const char* name;
        ArmCommand cmd;
        int preset; // a type set after arming, 0 for none
        int axis;
        const char* call;
        bool releaseFirst; // the model gets (end, start)
    };
    const Case cases[] = {
        {"line", &CFOPCanvasCore::OnFOPFoDrawLine, 0, 1, "line:24:0", false},
        {"arrow line type", &CFOPCanvasCore::OnFOPFoDrawLine, 25, 1, "line:24:1", false},
        {"cross line", &CFOPCanvasCore::OnFOPFoDrawCrossLine, 0, 1, "line:24:0", false},
        {"dimension", &CFOPCanvasCore::OnFOPFoDrawDimLine, 0, 1, "dim:41:40", true},
        {"dimension, y up", &CFOPCanvasCore::OnFOPFoDrawHorzDimline, 0, -1, "dim:201:-40", true},
        {"radius dimension, y up", &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, 0, -1, "dim:203:40", true},
        {"caption line", &CFOPCanvasCore::OnFOPFoDrawCaptionline, 0, 1, "callout:84:50x25", true},
        {"cloud callout", &CFOPCanvasCore::OnFOPFoDrawCloudCallout, 0, 1, "callout:87:50x25", true},
        {"arc line", &CFOPCanvasCore::OnFOPFoDrawArcLine, 0, 1, "arc:47:25", true},
        {"arc line, y up", &CFOPCanvasCore::OnFOPFoDrawArcLine, 0, -1, "arc:47:-25", true},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.m_nAxisDirection = k.axis;
        (f.c.*k.cmd)();
        if (k.preset)
            f.c.CurrentDrawType = k.preset;
        const CPoint a(200, 200), b(300, 200);
        f.Drag(a, b);
        ASSERT_EQ(1u, f.model.calls.size()) << k.name;
        EXPECT_EQ(k.call, f.model.calls[0]) << k.name;
        const std::vector<CPoint> expect = k.releaseFirst ? std::vector<CPoint>{b, a} : std::vector<CPoint>{a, b};
        EXPECT_EQ(expect, f.model.lastPoints) << k.name;
        // Without continue-draw the tool ends in select mode.
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(0, f.c.CurrentDrawType) << k.name;
        EXPECT_EQ(0, f.c.ConstrainDrawing) << k.name;
        EXPECT_GE(f.c.nArrow, 1) << k.name;
        EXPECT_EQ(1, f.c.nCapture) << k.name;
    }
}

TEST(CanvasTwoPointTools, TheStatesAndBandsOfAGesture)
{
    Fixture f;
    f.c.OnFOPFoDrawDimLine();
    f.Press(CPoint(200, 200));
    EXPECT_EQ(58, f.c.ActionState);
    f.Move(CPoint(240, 210));
    EXPECT_EQ(59, f.c.ActionState);
    EXPECT_TRUE(f.c.MoveAutoScroll);
    const std::string p0 = Pt(f.Dev(CPoint(200, 200))), p1 = Pt(f.Dev(CPoint(240, 210)));
    // Started at the press point, erased there, drawn at the pointer.
    const std::vector<std::string> expect{"TrackDimLine@" + p0, "TrackDimLine@" + p0, "TrackDimLine@" + p1};
    EXPECT_EQ(expect, f.c.bands);
    f.Up(CPoint(250, 220));
    // The release erases the last band.
    EXPECT_EQ("TrackDimLine@" + p1, f.c.bands.back());
    EXPECT_EQ(0, f.c.ActionState);
}

TEST(CanvasTwoPointTools, AClickWithoutADragCreatesNothing)
{
    const ArmCommand cmds[] = {&CFOPCanvasCore::OnFOPFoDrawLine, &CFOPCanvasCore::OnFOPFoDrawDimLine,
                               &CFOPCanvasCore::OnFOPFoDrawRectCallout, &CFOPCanvasCore::OnFOPFoDrawArcLine};
    for (ArmCommand cmd : cmds) {
        Fixture f;
        (f.c.*cmd)();
        const int nArmed = f.c.ActionState, nType = f.c.CurrentDrawType;
        f.Press(CPoint(100, 100));
        EXPECT_EQ(nArmed + 1, f.c.ActionState);
        f.Up(CPoint(100, 100));
        EXPECT_TRUE(f.model.calls.empty()) << nArmed;
        EXPECT_EQ(nArmed, f.c.ActionState);
        EXPECT_EQ(nType, f.c.CurrentDrawType);
        // A release in the armed state does nothing either.
        f.Up(CPoint(110, 100));
        EXPECT_EQ(nArmed, f.c.ActionState);
    }
}

TEST(CanvasTwoPointTools, ContinueDrawKeepsTheToolArmed)
{
    const ArmCommand cmds[] = {&CFOPCanvasCore::OnFOPFoDrawLine, &CFOPCanvasCore::OnFOPFoDrawCrossLine,
                               &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, &CFOPCanvasCore::OnFOPFoDrawRoundCallout,
                               &CFOPCanvasCore::OnFOPFoDrawArcLine};
    for (ArmCommand cmd : cmds) {
        Fixture f;
        gfxData.m_bContinueDraw = TRUE;
        (f.c.*cmd)();
        const int nArmed = f.c.ActionState, nType = f.c.CurrentDrawType;
        // Arming starts from select mode; only what follows counts.
        f.c.nArrow = 0;
        f.Drag(CPoint(100, 100), CPoint(180, 140));
        f.Drag(CPoint(300, 100), CPoint(380, 160));
        EXPECT_EQ(2u, f.model.calls.size()) << nType;
        EXPECT_EQ(nArmed, f.c.ActionState) << nType;
        EXPECT_EQ(nType, f.c.CurrentDrawType) << nType;
        EXPECT_EQ(0, f.c.nArrow) << nType;
    }
}

TEST(CanvasTwoPointTools, ShiftPutsTheLineOnAnAxisOrADiagonal)
{
    struct Case
    {
        CPoint to, expect;
    };
    // From (200, 200): the offsets (100, 30), (100, 60) and (30, 100).
    const Case cases[] = {
        {{300, 230}, {300, 200}},
        {{300, 260}, {300, 300}},
        {{230, 300}, {200, 300}},
        {{100, 140}, {100, 100}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.OnFOPFoDrawLine();
        f.Drag(CPoint(200, 200), k.to, MK_SHIFT);
        ASSERT_EQ(1u, f.model.calls.size());
        EXPECT_EQ(k.expect, f.model.lastPoints[1]) << Pt(k.to);
        EXPECT_EQ(CPoint(200, 200), f.model.lastPoints[0]);
        // The cross line is constrained without the key.
        Fixture g;
        g.c.OnFOPFoDrawCrossLine();
        g.Drag(CPoint(200, 200), k.to);
        ASSERT_EQ(1u, g.model.calls.size());
        EXPECT_EQ(k.expect, g.model.lastPoints[1]) << Pt(k.to);
    }
}

TEST(CanvasTwoPointTools, SnappingOfTheStartTheDragAndTheEnd)
{
    // The grid: the start snaps on the first move, the drag only with
    // Control, the end on release whatever the keys.
    Fixture f;
    f.model.ShowGrid(TRUE);
    f.c.OnFOPFoDrawLine();
    f.Press(CPoint(203, 198));
    f.Move(CPoint(244, 247));
    EXPECT_EQ(CPoint(200, 200), f.c.PressLogPoint);
    EXPECT_EQ("TrackLine@" + Pt(f.Dev(CPoint(244, 247))), f.c.bands.back());
    f.Move(CPoint(256, 247), MK_CONTROL);
    EXPECT_EQ("TrackLine@" + Pt(f.Dev(CPoint(260, 250))), f.c.bands.back());
    f.Up(CPoint(277, 263));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ((std::vector<CPoint>{CPoint(200, 200), CPoint(280, 260)}), f.model.lastPoints);

    // A shape point: the mark follows the point, cursor 29002, and the end
    // lands on it.
    Fixture g;
    g.c.m_bPickNearest = TRUE;
    g.c.OnFOPFoDrawArcLine();
    g.Press(CPoint(100, 100));
    g.model.snapTo = CPoint(150, 120);
    g.Move(CPoint(148, 125));
    EXPECT_EQ(29002u, g.c.cursors.back());
    ASSERT_FALSE(g.c.marks.empty());
    // The mark is kept in logical units.
    EXPECT_EQ(CPoint(150, 120), g.c.marks.back());
    EXPECT_EQ(1, g.c.GlueSpotShown);
    g.Up(CPoint(148, 125));
    EXPECT_EQ(0, g.c.GlueSpotShown);
    ASSERT_EQ(1u, g.model.calls.size());
    // The start snapped onto the same point on the first move.
    EXPECT_EQ((std::vector<CPoint>{CPoint(150, 120), CPoint(150, 120)}), g.model.lastPoints);
}

TEST(CanvasTwoPointTools, ArmedHoverShowsTheSnapMark)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    f.c.OnFOPFoDrawDimLine();
    f.model.snapTo = CPoint(40, 40);
    f.Move(CPoint(42, 41));
    EXPECT_EQ(57, f.c.ActionState);
    EXPECT_EQ(29002u, f.c.cursors.back());
    EXPECT_EQ(1, f.c.GlueSpotShown);
    // Away from any point the mark goes and the tool's cursor comes back.
    f.model.snapTo = CPoint(LONG_MIN, 0);
    f.Move(CPoint(400, 400));
    EXPECT_EQ(0, f.c.GlueSpotShown);
    EXPECT_EQ(29004u, f.c.cursors.back());
    EXPECT_EQ(2u, f.c.marks.size());
    EXPECT_TRUE(f.model.calls.empty());
}

TEST(CanvasTwoPointTools, CadModeDrawsByClickMoveClick)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.c.OnFOPFoDrawCaptionline();
    f.Press(CPoint(100, 100));
    f.Up(CPoint(100, 100));
    EXPECT_EQ(61, f.c.ActionState);
    f.Move(CPoint(150, 130));
    EXPECT_EQ(62, f.c.ActionState);
    f.Up(CPoint(150, 130));
    EXPECT_TRUE(f.model.calls.empty());
    // The second click ends the shape as the release after a drag would.
    f.Press(CPoint(180, 160));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("callout:84:50x25", f.model.calls[0]);
    EXPECT_EQ((std::vector<CPoint>{CPoint(180, 160), CPoint(100, 100)}), f.model.lastPoints);
    EXPECT_EQ(0, f.c.ActionState);
}

TEST(CanvasTwoPointTools, OtherMapModesConvertTheDefaultSizes)
{
    struct Case
    {
        int armed, type, mapMode, axis;
        const char* call;
    };
    const Case cases[] = {
        {57, 41, MM_ANISOTROPIC, 1, "dim:41:40"},
        {57, 41, MM_LOMETRIC, 1, "dim:41:80"},
        {57, 202, MM_LOMETRIC, -1, "dim:202:-80"},
        {57, 203, MM_LOMETRIC, -1, "dim:203:80"},
        {60, 86, MM_ANISOTROPIC, 1, "callout:86:50x25"},
        {60, 86, MM_LOMETRIC, 1, "callout:86:100x50"},
        // The bulge is a quarter of the length in any map mode.
        {63, 47, MM_LOMETRIC, -1, "arc:47:-25"},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.CurrentDrawType = k.type;
        f.c.ActionState = k.armed + 2;
        f.c.m_nMapMode = k.mapMode;
        f.c.m_nAxisDirection = k.axis;
        f.c.FinishTwoPointShape(k.armed, CPoint(0, 0), CPoint(100, 0));
        f.c.m_nMapMode = MM_ANISOTROPIC;
        ASSERT_EQ(1u, f.model.calls.size()) << k.call;
        EXPECT_EQ(k.call, f.model.calls[0]);
    }
}

TEST(CanvasTwoPointTools, CadSecondClickOfAnArcLineWithTheYAxisUp)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.c.m_nAxisDirection = -1;
    f.c.OnFOPFoDrawArcLine();
    f.Press(CPoint(100, 100));
    f.Move(CPoint(150, 100));
    f.Press(CPoint(200, 100));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("arc:47:-25", f.model.calls[0]);
}

// ---- Arrow bezier

TEST(CanvasTwoPointTools, ArrowBezierLeavesAndReachesHorizontally)
{
    struct Case
    {
        CPoint end, m1, m2;
    };
    const Case cases[] = {
        {{101, -50}, {50, 0}, {50, -50}},
        {{-101, 50}, {-50, 0}, {-50, 50}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.ActionState = 87;
        f.c.CurrentDrawType = 36;
        f.Press(CPoint(0, 0));
        EXPECT_EQ(88, f.c.ActionState);
        f.Move(CPoint(k.end.x / 2, k.end.y / 2));
        EXPECT_EQ(89, f.c.ActionState);
        EXPECT_FALSE(f.c.MoveAutoScroll);
        f.Move(k.end);
        f.Up(k.end);
        ASSERT_EQ(1u, f.model.calls.size());
        EXPECT_EQ("bezier:28:1", f.model.calls[0]);
        EXPECT_EQ((std::vector<CPoint>{CPoint(0, 0), k.m1, k.m2, k.end}), f.model.lastPoints) << Pt(k.end);
        EXPECT_EQ(0, f.c.ActionState);
    }
    // A click without a drag goes back to the armed state.
    Fixture f;
    f.c.ActionState = 87;
    f.c.CurrentDrawType = 36;
    f.Press(CPoint(10, 10));
    f.Up(CPoint(10, 10));
    EXPECT_EQ(87, f.c.ActionState);
    EXPECT_TRUE(f.model.calls.empty());
}

// ---- Free-hand lines

TEST(CanvasTwoPointTools, FreehandStrokeKeepsPointsFifteenUnitsApart)
{
    struct Case
    {
        const char* name;
        CPoint step;
        int steps;
        int kept; // points kept before the release
    };
    const Case cases[] = {
        // Every second point, 20 units on from the last kept one.
        {"x by 10", {10, 0}, 8, 5},
        // 14 on both axes is short of 15: every second point again.
        {"diagonal by 14", {14, 14}, 6, 4},
        {"x by 15", {15, 0}, 4, 5},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.ActionState = 90;
        f.c.CurrentDrawType = 37;
        const CPoint a(100, 100);
        f.Press(a);
        EXPECT_EQ(91, f.c.ActionState) << k.name;
        CPoint p = a;
        for (int i = 0; i < k.steps; i++) {
            p.Offset(k.step.x, k.step.y);
            f.Move(p);
        }
        EXPECT_EQ(k.kept, f.c.ClickPoints.GetSize()) << k.name;
        for (int i = 1; i < f.c.ClickPoints.GetSize(); i++) {
            const CPoint d = f.c.ClickPoints[i] - f.c.ClickPoints[i - 1];
            EXPECT_TRUE(std::labs(d.x) >= 15 || std::labs(d.y) >= 15) << k.name;
        }
        f.Up(p);
        ASSERT_EQ(1u, f.model.calls.size()) << k.name;
        EXPECT_EQ("free:37:0", f.model.calls[0]) << k.name;
        EXPECT_EQ(a, f.model.lastPoints.front()) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << k.name;
    }
}

TEST(CanvasTwoPointTools, FreehandBandsAndCursor)
{
    Fixture f;
    f.c.ActionState = 90;
    f.c.CurrentDrawType = 37;
    f.Move(CPoint(50, 50));
    EXPECT_EQ(28285u, f.c.cursors.back());
    f.Press(CPoint(100, 100));
    f.Move(CPoint(130, 100));
    const std::vector<std::string> expect{"TrackPolyLine@" + Pt(f.Dev(CPoint(100, 100))),
                                          "TrackPolyLine@" + Pt(f.Dev(CPoint(130, 100)))};
    EXPECT_EQ(expect, f.c.bands);
    EXPECT_EQ(f.Dev(CPoint(130, 100)), f.c.FreehandLastPoint);
    EXPECT_EQ(28285u, f.c.cursors.back());
}

TEST(CanvasTwoPointTools, FreehandClickOrTinyStrokeStaysArmed)
{
    for (BOOL bClosed : {FALSE, TRUE}) {
        Fixture f;
        const int nArmed = bClosed ? 92 : 90;
        f.c.ActionState = nArmed;
        f.c.CurrentDrawType = bClosed ? 38 : 37;
        f.Press(CPoint(100, 100));
        f.Move(CPoint(104, 103));
        f.Up(CPoint(105, 104));
        EXPECT_TRUE(f.model.calls.empty()) << bClosed;
        EXPECT_EQ(nArmed, f.c.ActionState) << bClosed;
        EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << bClosed;
    }
}

TEST(CanvasTwoPointTools, ClosedFreehandSkipsPointsNearAnyKeptPoint)
{
    Fixture f;
    gfxData.m_bContinueDraw = TRUE;
    f.c.ActionState = 92;
    f.c.CurrentDrawType = 38;
    // A square stroke that comes back to its start.
    const std::vector<CPoint> path{{140, 100}, {180, 100}, {180, 140}, {180, 180}, {140, 180},
                                   {100, 180}, {100, 140}, {100, 110}, {106, 95}};
    f.Press(CPoint(100, 100));
    for (const CPoint& p : path)
        f.Move(p);
    // (100, 110) and (106, 95) lie within 15 units of the start.
    EXPECT_EQ(8, f.c.ClickPoints.GetSize());
    // The release point is kept only when it stands more than 8 units off
    // the last kept point (100, 140).
    f.Up(CPoint(102, 136));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("polygon:38", f.model.calls[0]);
    EXPECT_EQ(8u, f.model.lastPoints.size());
    // Continue-draw: armed again for the next stroke.
    EXPECT_EQ(92, f.c.ActionState);
    EXPECT_EQ(38, f.c.CurrentDrawType);
    EXPECT_EQ(0, f.c.ClickPoints.GetSize());
}

TEST(CanvasTwoPointTools, FreehandRealPathFromTheModel)
{
    Fixture f;
    f.model.bReal = TRUE;
    f.c.ActionState = 90;
    f.c.CurrentDrawType = 37;
    f.Press(CPoint(100, 100));
    for (int x = 120; x <= 240; x += 20)
        f.Move(CPoint(x, 100 + (x - 100) / 4));
    f.Up(CPoint(240, 135));
    ASSERT_EQ(1, f.model.GetCompsCount());
    EXPECT_EQ(83u, FirstShape(f.model)->GetType());
    EXPECT_TRUE(f.model.CanUndo());
}

// ---- Joining to existing paths

TEST(CanvasTwoPointTools, ALineFromAPathEndExtendsThePath)
{
    Fixture f;
    f.model.bReal = TRUE;
    f.c.m_bFreeFormDrawing = TRUE;
    CFOPathShape* path = AddOpenPath(f.model, {{100, 100}, {200, 100}, {200, 200}});
    const int nBefore = path->GetCompositePoly()[0].GetPointCount();
    f.c.OnFOPFoDrawLine();
    f.Drag(CPoint(200, 200), CPoint(320, 260));
    EXPECT_TRUE(f.model.calls.empty());
    EXPECT_EQ(1, f.model.GetCompsCount());
    const FOPSimplePolygon& poly = path->GetCompositePoly()[0];
    EXPECT_GT(poly.GetPointCount(), nBefore);
    bool bReached = false;
    for (int i = 0; i < poly.GetPointCount(); i++)
        bReached = bReached || CPoint(poly[i]) == CPoint(320, 260);
    EXPECT_TRUE(bReached);
    // One undo gives the path back its three points.
    ASSERT_TRUE(f.model.CanUndo());
    f.model.Undo();
    EXPECT_EQ(nBefore, path->GetCompositePoly()[0].GetPointCount());
    path->Release();
}

TEST(CanvasTwoPointTools, ALineBetweenBothEndsClosesThePath)
{
    Fixture f;
    f.c.m_bFreeFormDrawing = TRUE;
    CFOPathShape* path = AddOpenPath(f.model, {{100, 100}, {200, 100}, {200, 200}});
    f.c.OnFOPFoDrawLine();
    f.Drag(CPoint(200, 200), CPoint(100, 100));
    EXPECT_TRUE(f.model.calls.empty());
    EXPECT_EQ(5u, path->GetType());
    EXPECT_TRUE(path->IsClosedKind());
    // One undo: open again, type 83, its three points.
    f.model.Undo();
    EXPECT_EQ(83u, path->GetType());
    EXPECT_FALSE(path->IsClosedKind());
    EXPECT_EQ(3, path->GetCompositePoly()[0].GetPointCount());
    // Redo closes it once more.
    f.model.Redo();
    EXPECT_EQ(5u, path->GetType());
    path->Release();
}

TEST(CanvasTwoPointTools, ALineBetweenTwoPathsExtendsTheFirstAndPicksTheSecond)
{
    Fixture f;
    f.c.m_bFreeFormDrawing = TRUE;
    CFOPathShape* first = AddOpenPath(f.model, {{100, 100}, {200, 100}, {200, 150}});
    CFOPathShape* second = AddOpenPath(f.model, {{300, 150}, {400, 150}, {400, 200}});
    const int nFirst = first->GetCompositePoly()[0].GetPointCount();
    f.c.OnFOPFoDrawLine();
    f.Drag(CPoint(200, 150), CPoint(300, 150));
    EXPECT_TRUE(f.model.calls.empty());
    EXPECT_GT(first->GetCompositePoly()[0].GetPointCount(), nFirst);
    EXPECT_EQ(3, second->GetCompositePoly()[0].GetPointCount());
    // The second path is the picked shape of a size-spot action at its
    // spot nearest the line's end.
    EXPECT_EQ(second, f.c.PickedShape);
    EXPECT_EQ((std::vector<std::string>{"0:0,0:picked"}), f.c.spotActions);
    second->Release();
    first->Release();
}

TEST(CanvasTwoPointTools, ALineFarFromAnyShapeStaysALine)
{
    for (BOOL bFreeForm : {TRUE, FALSE}) {
        Fixture f;
        f.model.bReal = TRUE;
        f.c.m_bFreeFormDrawing = bFreeForm;
        CFOPathShape* path = AddOpenPath(f.model, {{100, 100}, {200, 100}, {200, 200}});
        f.c.OnFOPFoDrawLine();
        // Far away, or from the path's end with the join switched off.
        if (bFreeForm)
            f.Drag(CPoint(500, 500), CPoint(600, 520));
        else
            f.Drag(CPoint(200, 200), CPoint(320, 260));
        ASSERT_EQ(1u, f.model.calls.size()) << bFreeForm;
        EXPECT_EQ("line:24:0", f.model.calls[0]);
        EXPECT_EQ(2, f.model.GetCompsCount());
        EXPECT_EQ(3, path->GetCompositePoly()[0].GetPointCount());
        path->Release();
    }
}

TEST(CanvasTwoPointTools, ALineFromALineShapesEndTurnsItIntoAPath)
{
    Fixture f;
    f.model.bReal = TRUE;
    f.c.m_bFreeFormDrawing = TRUE;
    POINT ends[2] = {{100, 100}, {200, 160}};
    CFODrawShape* line = f.model.AddLineShape2(24, ends, 2, 0);
    ASSERT_TRUE(line);
    line->AddRef();
    ASSERT_EQ(1, f.model.GetCompsCount());
    f.c.OnFOPFoDrawLine();
    f.Drag(CPoint(200, 160), CPoint(300, 220));
    EXPECT_TRUE(f.model.calls.empty());
    ASSERT_EQ(1, f.model.GetCompsCount());
    CFOPathShape* path = dynamic_cast<CFOPathShape*>(FirstShape(f.model));
    ASSERT_TRUE(path);
    // The converted shape is the selection, in point editing.
    EXPECT_EQ(path, f.c.GetCurrentSelectShape());
    EXPECT_TRUE(f.c.IsEditSpotMode());
    const CRect rc(path->GetSnapRect());
    EXPECT_EQ(100, rc.left);
    EXPECT_EQ(300, rc.right);
    EXPECT_EQ(220, rc.bottom);
    // Undo takes the segment back, then the conversion.
    f.model.Undo();
    EXPECT_EQ(200, CRect(path->GetSnapRect()).right);
    f.model.Undo();
    ASSERT_EQ(1, f.model.GetCompsCount());
    EXPECT_EQ(line, FirstShape(f.model));
    line->Release();
}

TEST(CanvasTwoPointTools, AnArcLineAndAFreehandLineJoinToo)
{
    {
        Fixture f;
        f.c.m_bFreeFormDrawing = TRUE;
        CFOPathShape* path = AddOpenPath(f.model, {{100, 100}, {200, 100}});
        const int nBefore = path->GetCompositePoly()[0].GetPointCount();
        f.c.OnFOPFoDrawArcLine();
        f.Drag(CPoint(200, 100), CPoint(300, 100));
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_GT(path->GetCompositePoly()[0].GetPointCount(), nBefore);
        path->Release();
    }
    {
        Fixture f;
        f.c.m_bFreeFormDrawing = TRUE;
        CFOPathShape* path = AddOpenPath(f.model, {{100, 100}, {200, 100}});
        const int nBefore = path->GetCompositePoly()[0].GetPointCount();
        f.c.ActionState = 90;
        f.c.CurrentDrawType = 37;
        f.Press(CPoint(200, 100));
        for (int x = 220; x <= 300; x += 20)
            f.Move(CPoint(x, 100));
        f.Up(CPoint(300, 100));
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_GT(path->GetCompositePoly()[0].GetPointCount(), nBefore);
        EXPECT_TRUE(f.model.CanUndo());
        path->Release();
    }
}

// ---- Rubber bands on a window

TEST(CanvasTwoPointTools, RubberBandsDrawnTwiceLeaveNothing)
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
    h.c.PressPoint = CPoint(40, 40);
    h.c.PressLogPoint = CPoint(40, 40);
    h.c.FODPtoLP(&h.c.PressLogPoint, 1);
    struct Band
    {
        const char* name;
        void (CFOPCanvasCore::*draw)(CPoint);
        int nType;
    };
    const Band bands[] = {{"line", &CFOPCanvasCore::OnDrawTrackLine, 24},
                          {"dimension", &CFOPCanvasCore::OnDrawTrackDimLine, 41},
                          {"callout", &CFOPCanvasCore::OnDrawTrackCapLine, 84},
                          {"arc", &CFOPCanvasCore::OnDrawTrackArcLine, 47},
                          {"bezier", &CFOPCanvasCore::OnDrawBezierTrackLine, 24}};
    for (const Band& b : bands) {
        // The dimension and callout bands draw the figure of the armed type.
        h.c.CurrentDrawType = b.nType;
        whiten();
        (h.c.*b.draw)(CPoint(150, 100));
        EXPECT_EQ(CPoint(150, 100), h.c.LastMousePoint) << b.name;
        capture();
        const int nDrawn = 200 * 150 - probe.Count(RGB(255, 255, 255), CRect(0, 0, 200, 150));
        EXPECT_GT(nDrawn, 20) << b.name;
        // The figure reaches from the press point to the pointer.
        CRect rcAll(200, 150, 0, 0);
        for (int y = 0; y < 150; y++)
            for (int x = 0; x < 200; x++)
                if (probe.At(x, y) != RGB(255, 255, 255)) {
                    rcAll.left = std::min(rcAll.left, long(x));
                    rcAll.top = std::min(rcAll.top, long(y));
                    rcAll.right = std::max(rcAll.right, long(x + 1));
                    rcAll.bottom = std::max(rcAll.bottom, long(y + 1));
                }
        EXPECT_LE(rcAll.left, 41) << b.name;
        EXPECT_LE(rcAll.top, 41) << b.name;
        EXPECT_GE(rcAll.right, 150) << b.name;
        EXPECT_GE(rcAll.bottom, 100) << b.name;
        (h.c.*b.draw)(CPoint(150, 100));
        capture();
        EXPECT_EQ(200 * 150, probe.Count(RGB(255, 255, 255), CRect(0, 0, 200, 150))) << b.name;
    }
}

