// The left-button press: the dispatch by tool state, the entry resets and
// the run-time press, the drawing tools' first points and finishing
// clicks, the link tool, the CAD-mode finishing clicks of handle drags,
// and the references the press fields hold on every way back to select.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

DWORD RefsOf(CFODrawShape* p)
{
    const DWORD n = p->AddRef();
    p->Release();
    return n - 1;
}

std::string Pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A model that records what the tools ask it to create.
class ToolModel : public CFODataModel
{
public:
    std::vector<std::string> calls;
    std::vector<CPoint> lastPoints;
    CRect lastRect = CRect(0, 0, 0, 0);
    CString lastText;
    CPoint snapTo = CPoint(LONG_MIN, 0);

    CFODrawShape* AddShapeByType(UINT nType, CRect& rc, CString strFile) override
    {
        calls.push_back("shape:" + std::to_string(nType));
        lastRect = rc;
        lastText = strFile;
        return nType == 30 || nType == 23 || nType == 40 ? CFODataModel::AddShapeByType(nType, rc, strFile) : nullptr;
    }
    CFODrawShape* AddTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols, const int& a,
                                const int& b, const int& c) override
    {
        calls.push_back("table:" + std::to_string(nRows) + "x" + std::to_string(nCols) + ":" + std::to_string(a) +
                        std::to_string(b) + std::to_string(c));
        lastRect = rc;
        return nullptr;
    }
    CFODrawShape* AddCompositeShapeByType(UINT nType, CRect& rc, CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                          CString strFile, UINT nId) override
    {
        calls.push_back("comp:" + std::to_string(nId) + ":" + std::to_string(pPorts ? pPorts->GetSize() : -1));
        lastRect = rc;
        return nullptr;
    }
    void AddLineShape(UINT nType, POINT* pts, int n, int bArrow) override
    {
        calls.push_back("line:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        lastPoints.assign(pts, pts + n);
    }
    CFODrawShape* AddDimLineShape(UINT nType, const CPoint& a, const CPoint& b, long w, int bArrow) override
    {
        calls.push_back("dim:" + std::to_string(nType) + ":" + std::to_string(w));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddCalloutShape(UINT nType, const CPoint& a, const CPoint& b, long w, long h, int) override
    {
        calls.push_back("callout:" + std::to_string(w) + "x" + std::to_string(h));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddArcLineShape(UINT nType, const CPoint& a, const CPoint& b, long w, int) override
    {
        calls.push_back("arc:" + std::to_string(w));
        lastPoints = {a, b};
        return nullptr;
    }
    CFODrawShape* AddBezierShape(UINT nType, CArray<CPoint, CPoint>* p, int bArrow) override
    {
        calls.push_back("bezier:" + std::to_string(nType) + ":" + std::to_string(bArrow));
        Keep(*p);
        return nullptr;
    }
    void AddPolylineShape(UINT nType, CArray<CPoint, CPoint>* p, int) override
    {
        calls.push_back("polyline:" + std::to_string(nType));
        Keep(*p);
    }
    CFODrawShape* AddPathShape(UINT nType, const FOPShapeKind& nKind, const FOPSimpleCompositePolygon& poly) override
    {
        calls.push_back("path:" + std::to_string(nType) + ":" + std::to_string(int(nKind)));
        lastPoints.clear();
        for (int i = 0; i < poly[0].GetPointCount(); i++)
            lastPoints.push_back(CPoint(poly[0][i]));
        return nullptr;
    }
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>&, CPoint& out, const CPoint& pt, int) override
    {
        out = snapTo.x == LONG_MIN ? pt : snapTo;
        return snapTo.x != LONG_MIN;
    }

private:
    void Keep(const CArray<CPoint, CPoint>& p)
    {
        lastPoints.clear();
        for (int i = 0; i < p.GetSize(); i++)
            lastPoints.push_back(p[i]);
    }
};

// A canvas that logs the services the press calls.
class DispatchCanvas : public RecordingCanvas
{
public:
    std::vector<std::string> log;
    std::vector<UINT> cursors;
    std::vector<CFODrawShape*> singles, added, handled;
    std::vector<CPoint> linkPoints;
    int nArrow = 0, nReset = 0, nTab = 0, nCapture = 0, nRepaintList = 0;
    BOOL bMirror = FALSE, bHitRunTime = FALSE, bDialogOk = TRUE;
    int nPortPick = 0;
    CString strImage;

    using CFOPCanvasCore::HoldPort;
    using CFOPCanvasCore::HoldShape;
    using CFOPCanvasCore::CompleteLastCubic;

    std::string Log() const
    {
        std::string s;
        for (const std::string& e : log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void DoEventSingleClick(CFODrawShape* p) override { singles.push_back(p); }
    void DoAfterAddShape(CFODrawShape* p) override { added.push_back(p); }
    void HandleLButtonDown(CFODrawShape* p, UINT, CPoint) override { handled.push_back(p); }
    BOOL DoLButtonDownHitRunTime(CFODrawShape*, const CPoint&, UINT) override { return bHitRunTime; }
    void DoChangeTabOrder(CPoint) override { ++nTab; }
    int PickInMirrorLine(UINT, CPoint, UINT) override
    {
        log.push_back("mirror");
        return bMirror;
    }
    void DoPickShape(UINT, CPoint, UINT) override { log.push_back("pick"); }
    int DoPickPortShape(UINT, CPoint, UINT) override
    {
        log.push_back("port");
        return nPortPick;
    }
    void ResetToSelectMode() override
    {
        ++nReset;
        ActionState = 0;
    }
    int PrepareMouseCapture() override { return ++nCapture; }
    void UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint) override { nRepaintList += int(pList->GetCount()); }
    CPoint FindCloseGridPoint(CPoint pt) override
    {
        return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10);
    }
#define MVX_BAND(name)                                                                                                 \
    void name(CPoint p) override { log.push_back(std::string(#name).substr(6) + "@" + Pt(p)); }
    MVX_BAND(OnDrawTrackEllipse)
    MVX_BAND(OnDrawTrackRect)
    MVX_BAND(OnDrawTrackRoundRect)
    MVX_BAND(OnDrawTrackLine)
    MVX_BAND(OnDrawTrackDimLine)
    MVX_BAND(OnDrawTrackCapLine)
    MVX_BAND(OnDrawTrackArcLine)
    MVX_BAND(OnDrawBezierTrackLine)
    MVX_BAND(OnDrawTrackArc2)
    MVX_BAND(OnDrawTrackPie)
    MVX_BAND(OnDrawTrackChord)
    MVX_BAND(OnDrawTrackPolyLine)
    MVX_BAND(OnDrawTrackPolygon)
    MVX_BAND(OnDrawTrackBezier)
    MVX_BAND(OnDrawTrackCloseBezier)
    MVX_BAND(OnDrawTrackSplineLine)
    MVX_BAND(OnDrawTrackSplineLine2)
#undef MVX_BAND
    void OnDrawTrackLinkLine(CPoint p, UINT) override { log.push_back("Link@" + Pt(p)); }
    void DoLinkShape(UINT, CPoint p) override
    {
        log.push_back("link@" + Pt(p));
        linkPoints.clear();
        for (int i = 0; i < ClickPoints.GetSize(); i++)
            linkPoints.push_back(ClickPoints[i]);
    }
    void DoEndTracking() override
    {
        log.push_back("end");
        CFOPCanvasCore::DoEndTracking();
    }
    CFOSizeSpotAction* DoSizeSpotAction(int n, CPoint d) override
    {
        log.push_back("spot:" + std::to_string(n) + ":" + Pt(d));
        return nullptr;
    }
    void DoSizePathAction(CPoint d) override { log.push_back("path:" + Pt(d)); }
    void DoSizeCenterSpotAction(int n, CPoint d) override
    {
        log.push_back("centre:" + std::to_string(n) + ":" + Pt(d));
    }
    CFOAction* DoSizeAnchorAction(CPoint d) override
    {
        log.push_back("anchor1:" + Pt(d));
        return nullptr;
    }
    CFOAction* DoSizeExtAnchorAction(CPoint d) override
    {
        log.push_back("anchor2:" + Pt(d));
        return nullptr;
    }
    CFOSizePortAction* DoSizePortAction(CFOPortShape* p) override
    {
        log.push_back(p ? "portaction" : "portaction:null");
        return nullptr;
    }
    void DoEventEndRelink(CFODrawShape*, CFOPortShape*) override { log.push_back("relink"); }
    CFOScaleExtendAction* DoResizeCurrentShapeAction(double sx, double sy, FO_CONTROL_HANDLE h) override
    {
        log.push_back("resize1:" + std::to_string(int(sx * 10)) + "," + std::to_string(int(sy * 10)) + ":" +
                      std::to_string(int(h)));
        return nullptr;
    }
    CFONewScaleAction* DoResizeShapesActionEx(CFOCanvasShapeList* pList, double, double, FO_CONTROL_HANDLE) override
    {
        log.push_back("resizeN:" + std::to_string(pList->GetCount()));
        return nullptr;
    }
    void DoEndSizeEvent(CFOCanvasShapeList*) override { log.push_back("endsize"); }
    void DoUpdateRuler() override { log.push_back("ruler"); }
    BOOL DoTableSetDialog(int& r, int& c, int& a, int& b, int& s) override
    {
        CFOPCanvasCore::DoTableSetDialog(r, c, a, b, s);
        return bDialogOk;
    }
    BOOL DoImageFileDialog(CString& str) override
    {
        str = strImage;
        return !strImage.IsEmpty();
    }
};

struct GlobalsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing, bPan = gfxData.m_bPanningRunTime, bLinkOnLink = gfxShapeData.m_bLinkOnLink,
         bFreeEnd = gfxData.m_bFreeEndLink, bAdvance = gfxData.m_bAdvancePanMode;
    int bContinue = gfxData.m_bContinueDraw, bSingle = gfxData.m_bSingleLink;
    GlobalsGuard()
    {
        gfxData.m_bCADDrawing = FALSE;
        gfxData.m_bPanningRunTime = FALSE;
        gfxData.m_bContinueDraw = FALSE;
        gfxShapeData.m_bLinkOnLink = FALSE;
        gfxData.m_bFreeEndLink = FALSE;
        gfxData.m_bSingleLink = FALSE;
    }
    ~GlobalsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_bPanningRunTime = bPan;
        gfxData.m_bContinueDraw = bContinue;
        gfxShapeData.m_bLinkOnLink = bLinkOnLink;
        gfxData.m_bFreeEndLink = bFreeEnd;
        gfxData.m_bSingleLink = bSingle;
        gfxData.m_bAdvancePanMode = bAdvance;
    }
};

struct Fixture
{
    GlobalsGuard g;
    ToolModel model;
    DispatchCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.m_bPickNearest = FALSE;
        c.m_bFreeFormDrawing = FALSE;
        model.ShowGrid(FALSE);
    }
    CPoint Log(CPoint p)
    {
        c.FODPtoLP(&p, 1);
        return p;
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    int Press(CPoint pt, UINT nFlags = 0) { return c.OnFOPLButtonDown(nFlags, pt); }
    // A tool armed in the state with the type.
    void Arm(int nState, int nType)
    {
        c.ActionState = nState;
        c.CurrentDrawType = nType;
    }
};

} // namespace

// ---- Dispatch by tool state

TEST(CanvasPressDispatch, EveryStateOfTheTable)
{
    struct Case
    {
        int state;
        BOOL cad;
        int next;
        const char* log;
    };
    const CPoint pt(40, 30);
    const std::string at = "@" + Pt(pt);
    const Case cases[] = {
        {0, FALSE, 0, "mirror pick"},
        {138, FALSE, 138, "mirror pick"},
        {3, FALSE, 4, ""},
        {26, FALSE, 27, ""},
        {29, FALSE, 30, ""},
        {32, FALSE, 33, ""},
        {37, FALSE, 38, ""},
        {40, FALSE, 41, ""},
        {43, FALSE, 44, ""},
        {46, FALSE, 46, "port"},
        {47, FALSE, 47, "port"},
        {106, FALSE, 107, ""},
        {144, FALSE, 146, ""},
        {145, FALSE, 146, ""},
        {5, FALSE, 5, ""},
        {200, FALSE, 200, ""},
        {136, FALSE, 136, ""},
        // The first points of the rectangle and line tools without CAD mode
        // only arm the drag.
        {18, FALSE, 19, ""},
        {23, FALSE, 24, ""},
        {48, FALSE, 49, ""},
        {51, FALSE, 52, ""},
        {54, FALSE, 55, ""},
        {57, FALSE, 58, ""},
        {60, FALSE, 61, ""},
        {63, FALSE, 64, ""},
        {87, FALSE, 88, ""},
        // With CAD mode they record the point and draw the band.
        {18, TRUE, 19, "TrackEllipse"},
        {23, TRUE, 24, "TrackRect"},
        {48, TRUE, 49, "TrackRoundRect"},
        {51, TRUE, 52, "TrackRect"},
        {54, TRUE, 55, "TrackLine"},
        {57, TRUE, 58, "TrackDimLine"},
        {60, TRUE, 61, "TrackCapLine"},
        {63, TRUE, 64, "TrackArcLine"},
        {87, TRUE, 88, "BezierTrackLine"},
        // The multi-point tools record their first point in both modes.
        {66, FALSE, 67, "TrackArc2"},
        {73, FALSE, 74, "TrackPie"},
        {80, FALSE, 81, "TrackChord"},
        {94, FALSE, 95, "TrackPolyLine"},
        {97, TRUE, 98, "TrackPolygon"},
        {100, FALSE, 101, "TrackBezier"},
        {103, FALSE, 104, "TrackCloseBezier"},
        {157, FALSE, 158, "TrackSplineLine"},
        {90, FALSE, 91, ""},
        {92, TRUE, 93, ""},
        // Second clicks and finishing clicks are CAD only.
        {9, FALSE, 9, ""},
        {20, FALSE, 20, ""},
        {25, FALSE, 25, ""},
        {50, FALSE, 50, ""},
        {53, FALSE, 53, ""},
        {56, FALSE, 56, ""},
        {59, FALSE, 59, ""},
        {62, FALSE, 62, ""},
        {65, FALSE, 65, ""},
        {68, FALSE, 68, ""},
        {75, FALSE, 75, ""},
        {82, FALSE, 82, ""},
        {89, FALSE, 89, ""},
        {113, FALSE, 113, ""},
        {117, FALSE, 117, ""},
        {119, FALSE, 119, ""},
        {121, FALSE, 121, ""},
        {123, FALSE, 123, ""},
        {125, FALSE, 125, ""},
        // A link tool without its link ignores the press.
        {109, FALSE, 109, ""},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = k.cad;
        f.Arm(k.state, 30);
        EXPECT_EQ(1, f.Press(pt)) << k.state;
        EXPECT_EQ(k.next, f.c.ActionState) << k.state;
        std::string expect = k.log;
        if (!expect.empty() && expect != "mirror pick" && expect != "port")
            expect += at;
        EXPECT_EQ(expect, f.c.Log()) << k.state;
        EXPECT_EQ(pt, f.c.PressPoint) << k.state;
        if (std::string(k.log).empty() && k.next == k.state) {
            EXPECT_EQ(0u, f.c.cursors.size()) << k.state;
        }
    }
}

TEST(CanvasPressDispatch, CursorsCaptureAndPointsOfTheArmingStates)
{
    const CPoint pt(40, 30);
    {
        Fixture f;
        f.Arm(3, 0);
        f.Press(pt);
        EXPECT_EQ(std::vector<UINT>{28371}, f.c.cursors);
        EXPECT_EQ(pt, f.c.LastMousePoint);
    }
    {
        Fixture f;
        f.Arm(106, 0);
        f.Press(pt);
        EXPECT_EQ(std::vector<UINT>{28357}, f.c.cursors);
        EXPECT_EQ(1, f.c.nCapture);
    }
    {
        Fixture f;
        f.Arm(90, 37);
        f.Press(pt);
        EXPECT_EQ(std::vector<UINT>{28285}, f.c.cursors);
        EXPECT_EQ(1, f.c.nCapture);
        ASSERT_EQ(1, f.c.ClickPoints.GetSize());
        EXPECT_EQ(f.Log(pt), f.c.ClickPoints[0]);
        EXPECT_EQ(pt, f.c.FreehandLastPoint);
    }
    {
        // The port tool moves on only when a port was picked.
        Fixture f;
        f.c.nPortPick = 1;
        f.Arm(46, 0);
        f.Press(pt);
        EXPECT_EQ(114, f.c.ActionState);
        EXPECT_EQ(f.Log(pt), f.c.PressLogPoint);
    }
    {
        Fixture f;
        f.c.bMirror = TRUE;
        f.Press(pt);
        EXPECT_EQ("mirror", f.c.Log());
    }
    {
        // The cross-line tool draws constrained when it drags.
        Fixture f;
        f.Arm(54, 39);
        f.Press(pt);
        EXPECT_EQ(1, f.c.ConstrainDrawing);
        Fixture g;
        g.Arm(54, 24);
        g.Press(pt);
        EXPECT_EQ(0, g.c.ConstrainDrawing);
    }
}

TEST(CanvasPressDispatch, APressDropsALeftoverDragCacheOutsidePanning)
{
    const BOOL bCache = gfxData.m_bDragCache;
    gfxData.m_bDragCache = TRUE;
    for (int state : {0, 23, 106, 107, 108}) {
        Fixture f;
        f.model.m_bDragSnapshot = TRUE;
        f.Arm(state, 30);
        f.Press(CPoint(10, 10));
        EXPECT_EQ(state >= 106 && state <= 108, f.model.m_bDragSnapshot) << state;
        f.model.m_bDragSnapshot = FALSE;
    }
    gfxData.m_bDragCache = bCache;
}

TEST(CanvasPressDispatch, TabOrderModeOnlyChangesTheTabOrder)
{
    Fixture f;
    f.c.m_bTabOrderMode = TRUE;
    f.Arm(23, 30);
    EXPECT_EQ(1, f.Press(CPoint(10, 10)));
    EXPECT_EQ(1, f.c.nTab);
    EXPECT_EQ(23, f.c.ActionState);
    EXPECT_EQ("", f.c.Log());
}

TEST(CanvasPressDispatch, ARulerMarkIsErasedInCadModeOnly)
{
    for (BOOL cad : {FALSE, TRUE}) {
        Fixture f;
        gfxData.m_bCADDrawing = cad;
        f.c.RulerMarkShown = TRUE;
        f.Press(CPoint(10, 10));
        EXPECT_EQ(!cad, f.c.RulerMarkShown) << cad;
    }
}

TEST(CanvasPressDispatch, PickNearestMovesTheFirstPointOfADrag)
{
    Fixture f;
    f.c.m_bPickNearest = TRUE;
    f.model.snapTo = CPoint(77, 88);
    f.Arm(23, 30);
    f.Press(CPoint(10, 10));
    EXPECT_EQ(CPoint(77, 88), f.c.PressLogPoint);
    EXPECT_EQ(24, f.c.ActionState);
}

// ---- Entry resets and the references of the press fields

TEST(CanvasPressDispatch, EntryResetsAndHeldShapes)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    CFORectShape* t = AddCanvasRect(f.model, 300, 100, 400, 200);
    const DWORD nBase = RefsOf(r);
    f.c.HoldShape(f.c.OrderTargetShape, r);
    f.c.HoldShape(f.c.ActiveControlShape, t);
    f.c.HoldShape(f.c.RunTimeHitShape, t);
    f.c.RunTimePressActive = 1;
    const CRect rcActive = t->GetBoundRect();
    f.c.invalidated.clear();
    f.Press(CPoint(5, 5));
    EXPECT_EQ(nullptr, f.c.OrderTargetShape);
    EXPECT_EQ(nullptr, f.c.ActiveControlShape);
    EXPECT_EQ(nullptr, f.c.RunTimeHitShape);
    EXPECT_EQ(0, f.c.RunTimePressActive);
    EXPECT_EQ(1, f.c.nRepaintList);
    ASSERT_EQ(1u, f.c.invalidated.size());
    EXPECT_EQ(rcActive.left, f.c.invalidated[0].left);
    EXPECT_EQ(rcActive.top, f.c.invalidated[0].top);
    EXPECT_EQ(rcActive.right, f.c.invalidated[0].right);
    EXPECT_EQ(rcActive.bottom, f.c.invalidated[0].bottom);
    EXPECT_EQ(nBase, RefsOf(r));
    EXPECT_EQ(nBase, RefsOf(t));

    // The order tools keep their target for the release.
    f.c.HoldShape(f.c.OrderTargetShape, r);
    f.Arm(136, 0);
    f.Press(CPoint(5, 5));
    EXPECT_EQ(r, f.c.OrderTargetShape);
    EXPECT_EQ(nBase + 1, RefsOf(r));
    f.c.HoldShape(f.c.OrderTargetShape, nullptr);
}

TEST(CanvasPressDispatch, TheSelectedPathIsHeldUntilTheNextPress)
{
    Fixture f;
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(10, 10));
    pts.Add(CPoint(90, 10));
    path->Create(pts, FALSE, CString(), 0);
    f.model.AddShape(path);
    const DWORD nBase = RefsOf(path);
    f.c.AddToSelection(path);
    const DWORD nSelected = RefsOf(path);
    f.Arm(5, 0);
    f.Press(CPoint(5, 5));
    EXPECT_EQ(path, f.c.SinglePathShape);
    EXPECT_EQ(nSelected + 1, RefsOf(path));
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.Press(CPoint(5, 5));
    EXPECT_EQ(nullptr, f.c.SinglePathShape);
    EXPECT_EQ(nBase, RefsOf(path));
    path->Release();
}

TEST(CanvasPressDispatch, TheCanvasLetsGoOfItsShapesWhenItGoes)
{
    ToolModel model;
    CFORectShape* r = AddCanvasRect(model, 100, 100, 200, 200);
    const DWORD nBase = RefsOf(r);
    {
        DispatchCanvas c;
        c.SetCurrentModel(&model);
        c.HoldShape(c.RunTimeHitShape, r);
        c.HoldShape(c.LastHitLink, r);
        c.HoldShape(c.HoverLinkShape, r);
        EXPECT_EQ(nBase + 3, RefsOf(r));
    }
    EXPECT_EQ(nBase, RefsOf(r));
}

// ---- Run-time press

TEST(CanvasPressDispatch, RunTimePressOnEmptyCanvas)
{
    for (BOOL pan : {FALSE, TRUE}) {
        Fixture f;
        f.model.SetDesignMode(FALSE);
        gfxData.m_bPanningRunTime = pan;
        f.c.CurrentDrawType = 30;
        f.c.m_bMultiSelectionMode = TRUE;
        EXPECT_EQ(1, f.Press(CPoint(5, 5)));
        EXPECT_EQ(0, f.c.CurrentDrawType);
        ASSERT_EQ(1u, f.c.handled.size());
        EXPECT_EQ(nullptr, f.c.handled[0]);
        if (pan) {
            EXPECT_EQ(107, f.c.ActionState);
            EXPECT_EQ(std::vector<UINT>{28357}, f.c.cursors);
            EXPECT_EQ(1, f.c.nCapture);
            EXPECT_EQ(1, f.c.RunTimePressActive);
            EXPECT_FALSE(f.c.m_bMultiSelectionMode);
            EXPECT_TRUE(f.c.singles.empty());
        } else {
            EXPECT_EQ(0, f.c.ActionState);
            EXPECT_EQ(1, f.c.nReset);
            ASSERT_EQ(1u, f.c.singles.size());
            EXPECT_EQ(nullptr, f.c.singles[0]);
        }
    }
}

TEST(CanvasPressDispatch, RunTimePressOnShapes)
{
    struct Case
    {
        const char* name;
        int kind; // 0 rectangle, 1 table
        BOOL justLoaded;
        BOOL pan;
        int state;
        int resets;
    };
    const Case cases[] = {
        {"plain shape, no pan", 0, FALSE, FALSE, 0, 1},
        {"plain shape, pan", 0, FALSE, TRUE, 107, 0},
        {"table keeps the press", 1, FALSE, TRUE, 55, 0},
        {"first press after loading", 0, TRUE, TRUE, 55, 0},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.model.SetDesignMode(FALSE);
        gfxData.m_bPanningRunTime = k.pan;
        CFODrawShape* s = nullptr;
        if (k.kind == 1) {
            CFOPTableShape* t = new CFOPTableShape;
            t->AddRef();
            CRect rc(100, 100, 200, 200);
            t->Create(rc, 2, 2, CString());
            f.model.AddShape(t);
            t->Release();
            s = t;
        } else {
            s = AddCanvasRect(f.model, 100, 100, 200, 200);
        }
        f.c.ScreenJustLoaded = k.justLoaded;
        f.c.ActionState = 55;
        f.Press(f.Dev(CPoint(150, 150)));
        EXPECT_EQ(k.state, f.c.ActionState) << k.name;
        EXPECT_EQ(k.resets, f.c.nReset) << k.name;
        ASSERT_EQ(1u, f.c.handled.size()) << k.name;
        EXPECT_EQ(s, f.c.handled[0]) << k.name;
        EXPECT_EQ(s, f.c.RunTimeHitShape) << k.name;
        EXPECT_EQ(0, f.c.ScreenJustLoaded) << k.name;
        EXPECT_EQ(k.state == 107 ? 0u : 1u, f.c.singles.size()) << k.name;
        f.c.HoldShape(f.c.RunTimeHitShape, nullptr);
    }
}

TEST(CanvasPressDispatch, RunTimePressGoesToTheMovePathOfAShape)
{
    Fixture f;
    f.model.SetDesignMode(FALSE);
    CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
    CFOPMovePathShape* mp = new CFOPMovePathShape;
    mp->AddRef();
    mp->Create(FOPRect(500, 500, 600, 600));
    mp->SetKeyId1("track");
    f.model.AddShape(mp);
    mp->Release();
    ASSERT_TRUE(r->PutPropStringValue(1933, "track"));
    f.Press(f.Dev(CPoint(150, 150)));
    ASSERT_EQ(1u, f.c.handled.size());
    EXPECT_EQ(mp, f.c.handled[0]);
    EXPECT_EQ(mp, r->GetLinkMovePathShape());
    EXPECT_EQ(r, mp->GetMoveShape());
    // The second press finds the remembered path directly.
    mp->SetMoveShape(nullptr);
    f.Press(f.Dev(CPoint(150, 150)));
    ASSERT_EQ(2u, f.c.handled.size());
    EXPECT_EQ(mp, f.c.handled[1]);
    EXPECT_EQ(r, mp->GetMoveShape());
    EXPECT_EQ(2u, f.c.singles.size());
    EXPECT_EQ(mp, f.c.singles[1]);
}

TEST(CanvasPressDispatch, RunTimeHooksAndTheZoomRectangle)
{
    {
        Fixture f;
        f.model.SetDesignMode(FALSE);
        f.c.bHitRunTime = TRUE;
        f.c.ActionState = 55;
        f.Press(CPoint(5, 5));
        EXPECT_TRUE(f.c.handled.empty());
        EXPECT_EQ(55, f.c.ActionState);
    }
    {
        Fixture f;
        f.model.SetDesignMode(FALSE);
        f.c.ActionState = 3;
        f.Press(CPoint(20, 25));
        EXPECT_EQ(4, f.c.ActionState);
        EXPECT_EQ(std::vector<UINT>{28371}, f.c.cursors);
        EXPECT_EQ(f.Log(CPoint(20, 25)), f.c.PressLogPoint);
        EXPECT_TRUE(f.c.handled.empty());
    }
}

// ---- Two-click shape tools

TEST(CanvasPressDispatch, RectangleToolsInCadMode)
{
    struct Case
    {
        const char* name;
        int state, type;
        BOOL centre, cont;
        const char* call;
        CRect rect; // from (100, 100) to (160, 130), logical
        int next;
    };
    const Case cases[] = {
        {"rectangle", 23, 30, FALSE, FALSE, "shape:30", CRect(100, 100, 160, 130), 0},
        {"rectangle, continue", 23, 30, FALSE, TRUE, "shape:30", CRect(100, 100, 160, 130), 23},
        {"rectangle around its centre", 23, 30, TRUE, FALSE, "shape:30", CRect(40, 70, 160, 130), 0},
        {"ellipse", 18, 23, FALSE, FALSE, "shape:23", CRect(100, 100, 160, 130), 0},
        {"circle", 18, 274, TRUE, FALSE, "shape:274", CRect(33, 33, 167, 167), 0},
        {"rounded rectangle", 48, 40, FALSE, TRUE, "shape:40", CRect(100, 100, 160, 130), 48},
        {"table", 23, 42, FALSE, TRUE, "table:3x5:001", CRect(100, 100, 160, 130), 23},
        {"image, continue does not apply", 23, 22, FALSE, TRUE, "shape:35", CRect(100, 100, 160, 130), 0},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_bContinueDraw = k.cont;
        f.c.m_bCreate1stPointAsCenter = k.centre;
        f.c.strImage = "C:\\pictures\\plan.EMF";
        f.c.NewShapeText = "txt";
        f.Arm(k.state, k.type);
        f.Press(f.Dev(CPoint(100, 100)));
        EXPECT_EQ(k.state + 1, f.c.ActionState) << k.name;
        f.c.ActionState = k.state + 2;
        f.c.log.clear();
        f.c.GlueSpotShown = 1;
        f.Press(f.Dev(CPoint(160, 130)));
        EXPECT_EQ(0, f.c.GlueSpotShown) << k.name;
        ASSERT_EQ(1u, f.model.calls.size()) << k.name;
        EXPECT_EQ(k.call, f.model.calls[0]) << k.name;
        EXPECT_EQ(k.rect, f.model.lastRect) << k.name;
        EXPECT_EQ(k.next, f.c.ActionState) << k.name;
        EXPECT_EQ(k.next == 0 ? 0 : k.type, f.c.CurrentDrawType) << k.name;
        EXPECT_EQ(k.next == 0 ? 1 : 0, f.c.nArrow) << k.name;
        EXPECT_EQ(1u, f.c.added.size()) << k.name;
        // The band drawn at the first click is erased at the last point.
        ASSERT_FALSE(f.c.log.empty()) << k.name;
        if (k.type == 30) {
            EXPECT_EQ("txt", std::string(f.model.lastText)) << k.name;
        }
    }
}

TEST(CanvasPressDispatch, DialogsAndTheCustomShapeTool)
{
    {
        // A cancelled image dialog makes nothing and ends the tool.
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_bContinueDraw = TRUE;
        f.Arm(25, 22);
        f.Press(CPoint(50, 50));
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_TRUE(f.c.added.empty());
        EXPECT_EQ(0, f.c.ActionState);
    }
    {
        // A cancelled table dialog follows continue drawing.
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_bContinueDraw = TRUE;
        f.c.bDialogOk = FALSE;
        f.Arm(25, 42);
        f.Press(CPoint(50, 50));
        EXPECT_TRUE(f.model.calls.empty());
        EXPECT_EQ(23, f.c.ActionState);
    }
    for (int nWith : {0, 1, 2}) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_bContinueDraw = TRUE;
        if (nWith == 1)
            f.c.m_nCustomShapeId = 4711;
        if (nWith == 2)
            f.c.m_strCustomShapeFile = "shape.sid";
        f.c.CustomShapePorts.Add(FO_PORTVALUE{0.5, 0.5});
        f.c.ConstrainDrawing = 1;
        f.Arm(53, 34);
        f.Press(CPoint(50, 50));
        EXPECT_EQ(nWith ? 1u : 0u, f.model.calls.size()) << nWith;
        if (nWith == 1) {
            EXPECT_EQ("comp:4711:1", f.model.calls[0]);
        }
        EXPECT_EQ(nWith ? 1u : 0u, f.c.added.size()) << nWith;
        EXPECT_EQ(51, f.c.ActionState) << nWith;
        EXPECT_EQ(0, f.c.ConstrainDrawing) << nWith;
        EXPECT_EQ(28459u, f.c.GetCurrentDrawingCursor()) << nWith;
    }
}

TEST(CanvasPressDispatch, FirstPointSnapsPickNearestBeforeTheGrid)
{
    struct Case
    {
        BOOL nearest, snaps, grid;
        CPoint expect;
    };
    const Case cases[] = {
        {TRUE, TRUE, TRUE, CPoint(77, 88)},
        {TRUE, FALSE, TRUE, CPoint(40, 30)},
        {FALSE, TRUE, TRUE, CPoint(40, 30)},
        {FALSE, FALSE, FALSE, CPoint(43, 27)},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        f.c.m_bPickNearest = k.nearest;
        if (k.snaps)
            f.model.snapTo = CPoint(77, 88);
        f.model.ShowGrid(k.grid);
        f.Arm(23, 30);
        f.Press(f.Dev(CPoint(43, 27)));
        ASSERT_EQ(1, f.c.ClickPoints.GetSize());
        EXPECT_EQ(k.expect, f.c.ClickPoints[0]) << k.nearest << k.snaps << k.grid;
        EXPECT_EQ("TrackRect@" + Pt(f.Dev(k.expect)), f.c.Log());
        EXPECT_EQ(f.Dev(k.expect), f.c.LastMousePoint);
    }
}

// ---- Line-like tools

TEST(CanvasPressDispatch, LineToolsInCadMode)
{
    struct Case
    {
        int state, type, axis;
        const char* call;
        BOOL cont;
        int next, nextType;
    };
    const Case cases[] = {
        {54, 24, 1, "line:24:0", FALSE, 0, 0},
        {54, 25, 1, "line:24:1", FALSE, 0, 0},
        {54, 39, 1, "line:24:0", TRUE, 54, 39},
        {57, 41, 1, "dim:41:40", FALSE, 0, 0},
        {57, 201, -1, "dim:201:-40", FALSE, 0, 0},
        {57, 203, -1, "dim:203:40", FALSE, 0, 0},
        {60, 84, 1, "callout:50x25", TRUE, 60, 84},
        {63, 47, 1, "arc:25", FALSE, 0, 0},
        {87, 36, 1, "bezier:28:1", FALSE, 0, 0},
        {87, 94, 1, "bezier:94:1", TRUE, 87, 94},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_bContinueDraw = k.cont;
        f.c.m_nAxisDirection = k.axis;
        f.Arm(k.state, k.type);
        f.Press(f.Dev(CPoint(100, 100)));
        f.c.ActionState = k.state + 2;
        f.Press(f.Dev(CPoint(180, 160)));
        ASSERT_EQ(1u, f.model.calls.size()) << k.type;
        EXPECT_EQ(k.call, f.model.calls[0]) << k.type;
        EXPECT_EQ(k.next, f.c.ActionState) << k.type;
        EXPECT_EQ(k.nextType, f.c.CurrentDrawType) << k.type;
        EXPECT_TRUE(f.c.added.empty()) << k.type;
        std::vector<CPoint> expect{CPoint(180, 160), CPoint(100, 100)};
        if (k.state == 54)
            expect = {CPoint(100, 100), CPoint(180, 160)};
        else if (k.state == 87)
            expect = {CPoint(100, 100), CPoint(140, 100), CPoint(140, 160), CPoint(180, 160)};
        EXPECT_EQ(expect, f.model.lastPoints) << k.type;
    }
}

TEST(CanvasPressDispatch, ShiftStraightensALine)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.Arm(54, 24);
    f.Press(f.Dev(CPoint(100, 100)));
    f.c.ActionState = 56;
    f.Press(f.Dev(CPoint(200, 104)), MK_SHIFT);
    ASSERT_EQ(2u, f.model.lastPoints.size());
    EXPECT_EQ(f.model.lastPoints[0].y, f.model.lastPoints[1].y);
}

TEST(CanvasPressDispatch, FreeFormJoinMergesALineIntoAPath)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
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
    const DWORD nBase = RefsOf(path);
    const int nBefore = path->GetCompositePoly()[0].GetPointCount();
    // From the path's open end back to its start: the path closes.
    f.Arm(54, 24);
    f.Press(f.Dev(CPoint(200, 200)));
    f.c.ActionState = 56;
    f.Press(f.Dev(CPoint(100, 100)));
    EXPECT_TRUE(f.model.calls.empty());
    EXPECT_EQ(nShapes, f.model.GetCompsCount());
    EXPECT_GT(path->GetCompositePoly()[0].GetPointCount(), nBefore);
    EXPECT_EQ(5u, path->GetType());
    EXPECT_TRUE(path->IsClosedKind());
    EXPECT_TRUE(path->GetCompositePoly()[0].IsClosed());
    // The undo record holds the one reference the join added.
    EXPECT_TRUE(f.model.CanUndo());
    EXPECT_EQ(nBase + 1, RefsOf(path));
    EXPECT_EQ(0, f.c.ActionState);
    path->Release();
}

TEST(CanvasPressDispatch, FreeFormJoinFallsBackWithoutAShape)
{
    Fixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.c.m_bFreeFormDrawing = TRUE;
    f.Arm(54, 24);
    f.Press(f.Dev(CPoint(500, 500)));
    f.c.ActionState = 56;
    f.Press(f.Dev(CPoint(600, 500)));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("line:24:0", f.model.calls[0]);
}

// ---- Multi-point tools

TEST(CanvasPressDispatch, PolylineAddsVerticesAndFinishesAtItsStart)
{
    Fixture f;
    f.Arm(94, 267);
    f.Press(f.Dev(CPoint(100, 100)));
    EXPECT_EQ(95, f.c.ActionState);
    f.c.ActionState = 96;
    // With one point a click on the start adds a vertex.
    f.Press(f.Dev(CPoint(101, 101)));
    EXPECT_EQ(2, f.c.ClickPoints.GetSize());
    EXPECT_EQ(96, f.c.ActionState);
    f.Press(f.Dev(CPoint(200, 150)));
    EXPECT_EQ(3, f.c.ClickPoints.GetSize());
    EXPECT_TRUE(f.model.calls.empty());
    f.Press(f.Dev(CPoint(102, 99)));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("polyline:267", f.model.calls[0]);
    EXPECT_EQ((std::vector<CPoint>{CPoint(100, 100), CPoint(101, 101), CPoint(200, 150), CPoint(100, 100)}),
              f.model.lastPoints);
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.CurrentDrawType);
}

TEST(CanvasPressDispatch, BezierEndsWithACompleteCubic)
{
    struct Case
    {
        std::vector<CPoint> in, out;
    };
    const Case cases[] = {
        // (n - 1) mod 3 == 0: as it is.
        {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
        // == 2: the last two are pulled in and the old last appended.
        {{{0, 0}, {30, 0}, {60, 30}}, {{0, 0}, {20, 0}, {50, 20}, {60, 30}}},
        // == 1 with the last two more than 10 apart.
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}, {30, 0}, {40, 0}}},
        // == 1 with the last two 10 or less apart: unchanged.
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}}},
    };
    for (const Case& k : cases) {
        CArray<CPoint, CPoint> pts;
        for (const CPoint& p : k.in)
            pts.Add(p);
        DispatchCanvas::CompleteLastCubic(pts);
        std::vector<CPoint> got;
        for (int i = 0; i < pts.GetSize(); i++)
            got.push_back(pts[i]);
        EXPECT_EQ(k.out, got);
    }
}

TEST(CanvasPressDispatch, RoundedLineInsertsAMidpointAndBezierFinishes)
{
    Fixture f;
    gfxData.m_bContinueDraw = TRUE;
    f.Arm(100, 28);
    f.Press(f.Dev(CPoint(100, 100)));
    f.c.ActionState = 102;
    f.Press(f.Dev(CPoint(200, 100)));
    ASSERT_EQ(3, f.c.ClickPoints.GetSize());
    EXPECT_EQ(CPoint(150, 100), f.c.ClickPoints[1]);
    f.Press(f.Dev(CPoint(100, 101)));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("bezier:28:0", f.model.calls[0]);
    // Four points after the start was repeated: (4 - 1) mod 3 == 0.
    EXPECT_EQ(4u, f.model.lastPoints.size());
    EXPECT_EQ(100, f.c.ActionState);
    EXPECT_EQ(28, f.c.CurrentDrawType);
    EXPECT_EQ(0, f.c.ClickPoints.GetSize());
}

TEST(CanvasPressDispatch, ThreePointArcSecondPointUsesTheGridOnlyWithControl)
{
    for (UINT nFlags : {0u, UINT(MK_CONTROL)}) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        f.model.ShowGrid(TRUE);
        f.Arm(66, 81);
        f.Press(f.Dev(CPoint(100, 100)));
        f.c.ActionState = 68;
        f.Press(f.Dev(CPoint(143, 127)), nFlags);
        EXPECT_EQ(69, f.c.ActionState);
        ASSERT_EQ(2, f.c.ClickPoints.GetSize());
        EXPECT_EQ(nFlags ? CPoint(140, 130) : CPoint(143, 127), f.c.ClickPoints[1]) << nFlags;
    }
}

TEST(CanvasPressDispatch, PathToolBuildsLinesAndCurves)
{
    Fixture f;
    f.Arm(157, 26);
    f.Press(f.Dev(CPoint(100, 100)));
    EXPECT_EQ(158, f.c.ActionState);
    ASSERT_NE(nullptr, f.c.PathPolygon);
    f.c.ActionState = 159;
    f.Press(f.Dev(CPoint(190, 100)));
    EXPECT_EQ(2, f.c.PathPolygon->GetPointCount());
    EXPECT_EQ(159, f.c.ActionState);
    // A curve step: the last point becomes a control point.
    f.c.ActionState = 163;
    f.Press(f.Dev(CPoint(190, 190)));
    EXPECT_EQ(158, f.c.ActionState);
    const FOPSimplePolygon& poly = *f.c.PathPolygon;
    ASSERT_EQ(4, poly.GetPointCount());
    EXPECT_EQ(CPoint(160, 100), CPoint(poly[1]));
    EXPECT_EQ(CPoint(190, 160), CPoint(poly[2]));
    EXPECT_EQ(CPoint(190, 190), CPoint(poly[3]));
    EXPECT_EQ(1, poly.flagAt(0));
    EXPECT_EQ(2, poly.flagAt(1));
    EXPECT_EQ(2, poly.flagAt(2));
    f.c.ActionState = 159;
    f.Press(f.Dev(CPoint(101, 100)));
    ASSERT_EQ(1u, f.model.calls.size());
    EXPECT_EQ("path:26:10", f.model.calls[0]);
    EXPECT_EQ(CPoint(100, 100), f.model.lastPoints.back());
    EXPECT_EQ(0, f.c.ActionState);
}

// ---- Link tool

namespace {

struct LinkFixture : Fixture
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOLinkShape* link = nullptr;
    LinkFixture()
    {
        a = AddCanvasRect(model, 100, 100, 200, 200);
        b = AddCanvasRect(model, 400, 300, 500, 400);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        link = new CFOLinkShape;
        link->AddRef();
        c.HoldShape(c.m_pTrackLinkShape, link);
        link->Release();
    }
    CPoint At(CFOPortShape* p) { return Dev(CRect(p->GetSnapRect()).CenterPoint()); }
};

} // namespace

TEST(CanvasPressDispatch, LinkStartsAtAPortOrAtAFreePoint)
{
    struct Case
    {
        const char* name;
        int connectType;
        BOOL linkOnLink;
        bool atPort;
    };
    const Case cases[] = {
        {"plain port", 0, FALSE, true},
        {"in-only port, link on link off", 1, FALSE, false},
        {"in-only port, link on link on", 1, TRUE, true},
        {"out-only port", 2, FALSE, true},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        gfxShapeData.m_bLinkOnLink = k.linkOnLink;
        f.pa->PutPropIntValue(1928, k.connectType);
        const DWORD nBase = RefsOf(f.pa);
        f.Arm(109, 91);
        f.Press(f.At(f.pa));
        EXPECT_EQ(111, f.c.ActionState) << k.name;
        EXPECT_EQ(1, f.c.nCapture) << k.name;
        ASSERT_EQ(1, f.c.ClickPoints.GetSize()) << k.name;
        if (k.atPort) {
            EXPECT_EQ(f.pa, f.c.TrackStartPort) << k.name;
            EXPECT_EQ(f.pa, f.link->GetToPort()) << k.name;
            EXPECT_EQ(f.a, f.c.EditSpotShape) << k.name;
            EXPECT_EQ(f.pa->GetFromLinkPoint(f.link), f.c.ClickPoints[0]) << k.name;
            EXPECT_EQ(nBase + 1, RefsOf(f.pa)) << k.name;
        } else {
            EXPECT_EQ(nullptr, f.c.TrackStartPort) << k.name;
            EXPECT_EQ(nullptr, f.link->GetToPort()) << k.name;
            EXPECT_EQ(f.Log(f.At(f.pa)), f.c.ClickPoints[0]) << k.name;
        }
        f.c.ReleasePressShapes();
        EXPECT_EQ(nBase, RefsOf(f.pa)) << k.name;
    }
}

TEST(CanvasPressDispatch, ElbowRuleAtTheEndPort)
{
    struct Case
    {
        int type, mode;
        int constrain;
        int points;
    };
    const Case cases[] = {{368, 1, 0, 3}, {369, 0, 0, 3}, {91, 1, 0, 2}, {91, 1, 1, 2}};
    for (const Case& k : cases) {
        LinkFixture f;
        f.c.TurnCornerMode = k.mode;
        f.c.ConstrainDrawing = k.constrain;
        f.Arm(109, k.type);
        f.Press(f.Dev(CPoint(150, 50)));
        ASSERT_EQ(111, f.c.ActionState);
        f.c.log.clear();
        f.Press(f.At(f.pb));
        EXPECT_EQ(f.pb, f.c.TrackEndPort) << k.type;
        ASSERT_EQ(size_t(k.points), f.c.linkPoints.size()) << k.type;
        const CPoint q = f.c.linkPoints.front();
        const CPoint p = f.c.linkPoints.back();
        EXPECT_EQ(f.pb->GetToLinkPoint(f.link), p) << k.type;
        if (k.points == 3) {
            EXPECT_EQ(k.mode == 1 ? CPoint(p.x, q.y) : CPoint(q.x, p.y), f.c.linkPoints[1]) << k.type;
        }
        EXPECT_EQ(f.pb, f.c.HoverPort) << k.type;
    }
}

TEST(CanvasPressDispatch, FreeEndLinkModeEndsOnTheFloatingPort)
{
    LinkFixture f;
    gfxData.m_bFreeEndLink = TRUE;
    CFOPortShape* floating = new CFOPortShape;
    floating->AddRef();
    floating->Create(FOPRect(-104, -104, -96, -96), CString());
    f.c.LinkEndPort = floating;
    f.Arm(109, 91);
    f.Press(f.Dev(CPoint(600, 50)));
    f.c.log.clear();
    // Just above the second rectangle's top edge, away from its port.
    f.Press(f.Dev(CPoint(470, 298)));
    ASSERT_EQ(floating, f.c.FloatingEndPortUsed);
    EXPECT_EQ(f.b, floating->GetParentComp());
    EXPECT_EQ(floating, f.c.TrackEndPort);
    EXPECT_EQ(2u, f.c.linkPoints.size());
    EXPECT_EQ(3u, RefsOf(floating));
    f.c.ReleasePressShapes();
    EXPECT_EQ(1u, RefsOf(floating));
}

TEST(CanvasPressDispatch, LinkBendsAndEndsOnAFreePointWithoutPointEditing)
{
    LinkFixture f;
    f.Arm(109, 368);
    f.c.TurnCornerMode = 1;
    f.Press(f.Dev(CPoint(600, 50)));
    f.Press(f.Dev(CPoint(700, 80)));
    EXPECT_EQ(111, f.c.ActionState);
    ASSERT_EQ(3, f.c.ClickPoints.GetSize());
    EXPECT_EQ(CPoint(700, 50), f.c.ClickPoints[1]);
    EXPECT_EQ(CPoint(700, 80), f.c.ClickPoints[2]);
    EXPECT_EQ(f.Dev(CPoint(700, 80)), f.c.LastMousePoint);
}

TEST(CanvasPressDispatch, DroppingAMovedLinkEnd)
{
    struct Case
    {
        const char* name;
        int index, connectType;
        const char* log;
    };
    const Case cases[] = {
        {"start onto an out-only port", 0, 2, "end portaction relink"},
        {"start onto an in-only port", 0, 1, "end portaction:null relink"},
        {"end onto an out-only port", 1, 2, "end portaction:null relink"},
        {"end onto a plain port", 1, 0, "end portaction relink"},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        gfxData.m_bCADDrawing = TRUE;
        f.pb->PutPropIntValue(1928, k.connectType);
        const DWORD nA = RefsOf(f.pa), nB = RefsOf(f.pb);
        f.c.EditSpotShape = f.link;
        f.c.SpotDragIndex = k.index;
        f.c.HoldPort(f.c.TrackLinkPeerPort, f.pa);
        f.c.HoldPort(f.c.TrackStartPort, f.pa);
        f.c.CurrentDrawType = 91;
        f.c.ActionState = 113;
        f.Press(f.At(f.pb));
        EXPECT_EQ(k.log, f.c.Log()) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(0, f.c.CurrentDrawType) << k.name;
        EXPECT_EQ(nullptr, f.c.TrackLinkPeerPort) << k.name;
        EXPECT_EQ(nullptr, f.c.TrackStartPort) << k.name;
        EXPECT_EQ(nullptr, f.c.GetTrackLinkShape()) << k.name;
        EXPECT_EQ(nA, RefsOf(f.pa)) << k.name;
        EXPECT_EQ(nB, RefsOf(f.pb)) << k.name;
    }
}

TEST(CanvasPressDispatch, DroppingAFreeLinkEndMovesTheSpot)
{
    LinkFixture f;
    gfxData.m_bCADDrawing = TRUE;
    f.c.EditSpotShape = f.link;
    f.c.SpotDragIndex = 1;
    f.c.DragOffset = CSize(7, -3);
    f.c.ActionState = 113;
    f.Press(f.Dev(CPoint(800, 800)));
    EXPECT_EQ("end spot:1:7,-3", f.c.Log());
}

// ---- CAD finishing clicks of handle drags

TEST(CanvasPressDispatch, CadFinishingClicksOfHandleDrags)
{
    struct Case
    {
        int state;
        BOOL single;
        const char* log;
    };
    const Case cases[] = {
        {9, TRUE, "end endsize resize1:20,5:7 ruler"},
        {9, FALSE, "end endsize resizeN:1 ruler"},
        {117, TRUE, "end spot:3:4,5"},
        {119, TRUE, "end path:4,5"},
        {121, TRUE, "end centre:3:4,5"},
        {123, TRUE, "end anchor1:4,5"},
        {125, TRUE, "end anchor2:4,5"},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
        const DWORD nBase = RefsOf(r);
        f.c.m_listTrackShapes.AddTail(r);
        f.c.EditSpotShape = k.single ? r : nullptr;
        f.c.SpotDragIndex = 3;
        f.c.DragOffset = CSize(4, 5);
        f.c.SizeScaleX = 2.0;
        f.c.SizeScaleY = 0.5;
        f.c.SizeHandle = FO_CONTROL_HANDLE(7);
        f.c.ConstrainDrawing = 1;
        f.c.CurrentDrawType = 30;
        f.c.HoldShape(f.c.HoverLinkShape, r);
        f.c.ActionState = k.state;
        f.Press(CPoint(900, 900));
        EXPECT_EQ(k.log, f.c.Log()) << k.state;
        EXPECT_EQ(0, f.c.ActionState) << k.state;
        EXPECT_EQ(0, f.c.ConstrainDrawing) << k.state;
        EXPECT_EQ(0, f.c.CurrentDrawType) << k.state;
        EXPECT_EQ(1, f.c.nArrow) << k.state;
        EXPECT_TRUE(f.c.m_listTrackShapes.IsEmpty()) << k.state;
        EXPECT_EQ(nBase, RefsOf(r)) << k.state;
    }
}

// ---- References on the ways back to select

TEST(CanvasPressDispatch, EveryToolFinishLetsGoOfThePressReferences)
{
    struct Case
    {
        const char* name;
        int state, type;
    };
    const Case cases[] = {
        {"rectangle", 25, 30},
        {"line", 56, 24},
        {"callout", 62, 84},
    };
    for (const Case& k : cases) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        CFORectShape* r = AddCanvasRect(f.model, 100, 100, 200, 200);
        CFOPortShape* p = r->CreateDefaultPort(0.5, 0.0);
        const DWORD nR = RefsOf(r), nP = RefsOf(p);
        f.c.SetPressHitShape(r);
        f.c.HoldPort(f.c.TrackStartPort, p);
        f.c.HoldPort(f.c.HoverPort, p);
        f.Arm(k.state, k.type);
        f.c.ClickPoints.Add(CPoint(10, 10));
        f.Press(CPoint(300, 300));
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(nR, RefsOf(r)) << k.name;
        EXPECT_EQ(nP, RefsOf(p)) << k.name;
    }
}
