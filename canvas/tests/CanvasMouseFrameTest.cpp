// The frames of the mouse move and the left-button release: which family
// step each state reaches in design mode, duplicate moves, the auto-scroll
// request and its shape limit, the plug-ins, the run-mode paths (forwarding,
// panning and its threshold, the pan click, the second-anchor drag), the
// common tail of the release, the return to select mode and the capture.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"

namespace {

#define FRAME_STEP(X)                                                                                              \
    void MoveStep##X(UINT, const CPoint&, const CPoint&) override                                                  \
    {                                                                                                              \
        steps.push_back("M" #X);                                                                                   \
        if (bAskScroll)                                                                                            \
            MoveAutoScroll = TRUE;                                                                                 \
    }                                                                                                              \
    void UpStep##X(UINT, const CPoint&, const CPoint&) override { steps.push_back("U" #X); }

class FrameCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::HoldShape;
    using CFOPCanvasCore::RunTimePanOffset;
    std::vector<std::string> steps;
    BOOL bAskScroll = FALSE;
    BOOL bHitMargin = TRUE;
    BOOL bRealTimer = FALSE;
    int nStart = 0, nStop = 0, nGlue = 0, nReset = 0, nFinish = 0, nPanClick = 0, nClick = 0, nUpHook = 0;
    CFODrawShape* pPanClick = nullptr;
    CFODrawShape* pClick = nullptr;
    FRAME_STEP(SelectBand)
    FRAME_STEP(BoxTool)
    FRAME_STEP(TwoPointTool)
    FRAME_STEP(EllipticArc)
    FRAME_STEP(PortTool)
    FRAME_STEP(PieChord)
    FRAME_STEP(Freehand)
    FRAME_STEP(MultiPoint)
    FRAME_STEP(PenTool)
    FRAME_STEP(PlaceOrder)
    FRAME_STEP(Template)
    FRAME_STEP(HandleDrag)
    FRAME_STEP(AnchorDrag)
    FRAME_STEP(FreeTransform)
    FRAME_STEP(ShapeDrag)
    FRAME_STEP(PageSizing)
    FRAME_STEP(HelpLine)
    FRAME_STEP(LinkDraw)
    FRAME_STEP(RotateControl)
    FRAME_STEP(TableLines)
    BOOL StartAutoTimer() override
    {
        ++nStart;
        return bRealTimer ? CFOPCanvasCore::StartAutoTimer() : FALSE;
    }
    BOOL StopAutoTimer() override
    {
        ++nStop;
        return bRealTimer ? CFOPCanvasCore::StopAutoTimer() : FALSE;
    }
    BOOL DoHitAutoScroll(const CPoint&) override { return bHitMargin; }
    void OnDrawTrackGluespot(const CPoint&) override { ++nGlue; }
    void ResetToSelectMode() override
    {
        ++nReset;
        CFOPCanvasCore::ResetToSelectMode();
    }
    void DoFinishAction() override
    {
        ++nFinish;
        CFOPCanvasCore::DoFinishAction();
    }
    void DoEventRunTimePanClick(CFODrawShape* p) override
    {
        ++nPanClick;
        pPanClick = p;
    }
    void DoEventRunTimeClick(CFODrawShape* p) override
    {
        ++nClick;
        pClick = p;
    }
    int DoLButtonUpHitRunTime(CFODrawShape*, const CPoint&, UINT) override { return nUpHook++ < 0; }
};

// A rectangle that records what the canvas passes it.
class MouseShape : public CFORectShape
{
public:
    int nMoves = 0, nUps = 0, nEventUps = 0;
    CPoint ptLast = CPoint(-1, -1);
    void OnMouseMove(UINT, CPoint pt) override
    {
        ++nMoves;
        ptLast = pt;
    }
    void OnLButtonUp(UINT, CPoint pt) override
    {
        ++nUps;
        ptLast = pt;
    }
    void DoEventUp() override { ++nEventUps; }
};

MouseShape* AddMouseShape(CFODataModel& model, long l, long t, long r, long b)
{
    MouseShape* p = new MouseShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}

// The child window counts the focus it gets.
LRESULT CALLBACK CountingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
int g_nSetFocus = 0;

LRESULT CALLBACK CountingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SETFOCUS)
        ++g_nSetFocus;
    return ::DefWindowProcA(h, msg, wp, lp);
}

class FrameHost
{
public:
    static constexpr int W = 200, H = 150;
    FrameHost()
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxFrameTestParent";
            ::RegisterClassA(&wc);
            wc.lpfnWndProc = &CountingProc;
            wc.lpszClassName = "MvxFrameTestChild";
            ::RegisterClassA(&wc);
            registered = true;
        }
        hParent = ::CreateWindowA("MvxFrameTestParent", "", WS_POPUP, 0, 0, W + 20, H + 20, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        hChild = ::CreateWindowA("MvxFrameTestChild", "", WS_CHILD | WS_VISIBLE, 0, 0, W, H, hParent, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        hOther = ::CreateWindowA("MvxFrameTestChild", "", WS_CHILD | WS_VISIBLE, W, 0, 10, 10, hParent, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        wnd.Attach(hChild);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
    }
    ~FrameHost()
    {
        ::ReleaseCapture();
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    CPoint Dev(CPoint pt)
    {
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
    CPoint Log(CPoint pt)
    {
        c.FODPtoLP(&pt, 1);
        return pt;
    }

    HWND hParent = nullptr, hChild = nullptr, hOther = nullptr;
    CWnd wnd;
    PagedModel model;
    FrameCanvas c;
};

// The family step of every state, as the dispatch table of the interaction
// work gives it; "" where the state has no step.
std::string MoveFamily(int s)
{
    static const std::map<std::string, std::vector<std::pair<int, int>>> families = {
        {"SelectBand", {{0, 2}, {4, 5}, {107, 108}, {138, 138}}},
        {"BoxTool", {{18, 20}, {23, 26}, {48, 53}}},
        {"TwoPointTool", {{54, 65}}},
        {"EllipticArc", {{66, 72}}},
        {"PortTool", {{46, 47}}},
        {"PieChord", {{73, 86}}},
        {"Freehand", {{87, 93}}},
        {"MultiPoint", {{94, 105}}},
        {"PenTool", {{157, 159}, {162, 163}}},
        {"PlaceOrder", {{136, 137}}},
        {"Template", {{144, 145}}},
        {"HandleDrag", {{8, 9}, {112, 113}, {116, 121}}},
        {"AnchorDrag", {{122, 135}}},
        {"FreeTransform", {{10, 17}}},
        {"ShapeDrag", {{114, 115}}},
        {"PageSizing", {{21, 22}}},
        {"HelpLine", {{27, 45}}},
        {"LinkDraw", {{109, 109}, {111, 111}}},
        {"RotateControl", {{139, 140}, {153, 156}}},
        {"TableLines", {{147, 152}}},
    };
    for (const auto& f : families)
        for (const auto& r : f.second)
            if (s >= r.first && s <= r.second)
                return f.first;
    return "";
}

// The release adds the states whose move has no step, and stops at 159.
std::string UpFamily(int s)
{
    if (s < 1 || s > 159)
        return "";
    switch (s) {
    case 3:
    case 6:
    case 7:
    case 106:
    case 110:
        return "SelectBand";
    case 141:
    case 142:
    case 143:
    case 146:
        return "RotateControl";
    default:
        return MoveFamily(s);
    }
}

} // namespace

// ---- Design-mode dispatch

TEST(CanvasMouseFrame, EveryStateReachesTheStepOfItsFamilyOnly)
{
    FrameHost h;
    h.model.SetDesignMode(TRUE);
    int x = 10;
    for (int s = -2; s <= 166; s++) {
        SCOPED_TRACE(s);
        h.c.ActionState = s;
        h.c.steps.clear();
        EXPECT_TRUE(h.c.OnFOPMouseMove(0, CPoint(x++, 40)));
        const std::string m = MoveFamily(s);
        ASSERT_EQ(m.empty() ? 0u : 1u, h.c.steps.size());
        if (!m.empty()) {
            EXPECT_EQ("M" + m, h.c.steps[0]);
        }
        h.c.steps.clear();
        h.c.ActionState = s;
        EXPECT_TRUE(h.c.OnFOPLButtonUp(0, CPoint(x, 40)));
        const std::string u = UpFamily(s);
        ASSERT_EQ(u.empty() ? 0u : 1u, h.c.steps.size());
        if (!u.empty()) {
            EXPECT_EQ("U" + u, h.c.steps[0]);
        }
    }
}

TEST(CanvasMouseFrame, ADuplicateMoveRunsNoStepButPaysTheDeferredRedraw)
{
    FrameHost h;
    h.c.ActionState = 2;
    h.c.OnFOPMouseMove(0, CPoint(50, 50));
    h.c.DeferredRedraw = TRUE;
    h.c.TrackStateDirty = TRUE;
    const int nAll = h.c.nInvalidateAll;
    h.c.OnFOPMouseMove(0, CPoint(50, 50));
    EXPECT_EQ(1u, h.c.steps.size());
    EXPECT_FALSE(h.c.DeferredRedraw);
    EXPECT_EQ(nAll + 1, h.c.nInvalidateAll);
    // The track refresh waits for a move that is not dropped.
    EXPECT_TRUE(h.c.TrackStateDirty);
    h.c.OnFOPMouseMove(0, CPoint(51, 50));
    EXPECT_EQ(2u, h.c.steps.size());
    EXPECT_FALSE(h.c.TrackStateDirty);
    EXPECT_EQ(CPoint(51, 50), h.c.LastMovePoint);
}

TEST(CanvasMouseFrame, AutoScrollStartsOnlyWhenAskedInTheMarginBelowSixHundredShapes)
{
    FrameHost h;
    for (int i = 0; i < 599; i++)
        AddCanvasRect(h.model, 10 * (i % 50), 10 * (i / 50), 10 * (i % 50) + 5, 10 * (i / 50) + 5);
    h.c.ActionState = 2;
    struct Case
    {
        BOOL bAsk, bMargin;
        int nStart, nStop;
    } cases[] = {{TRUE, TRUE, 1, 0}, {FALSE, TRUE, 0, 1}, {TRUE, FALSE, 0, 1}};
    int x = 5;
    for (const Case& k : cases) {
        h.c.nStart = h.c.nStop = 0;
        h.c.bAskScroll = k.bAsk;
        h.c.bHitMargin = k.bMargin;
        h.c.OnFOPMouseMove(0, CPoint(x++, 5));
        EXPECT_EQ(k.nStart, h.c.nStart) << k.bAsk << k.bMargin;
        EXPECT_EQ(k.nStop, h.c.nStop) << k.bAsk << k.bMargin;
    }
    // The six hundredth shape ends auto-scrolling.
    AddCanvasRect(h.model, 900, 900, 910, 910);
    ASSERT_EQ(600, h.model.GetCompsCount());
    h.c.nStart = h.c.nStop = 0;
    h.c.bAskScroll = TRUE;
    h.c.bHitMargin = TRUE;
    h.c.OnFOPMouseMove(0, CPoint(x++, 5));
    EXPECT_EQ(0, h.c.nStart);
    EXPECT_EQ(1, h.c.nStop);
}

TEST(CanvasMouseFrame, TheAutoScrollMarginAndTimer)
{
    FrameHost h;
    CFOPCanvasCore& base = h.c;
    const int bWas = gfxData.m_bAutoScrolling;
    gfxData.m_bAutoScrolling = TRUE;
    struct Case
    {
        CPoint pt;
        BOOL bHit;
    } cases[] = {{{5, 70}, TRUE},    {{100, 19}, TRUE}, {{100, 20}, TRUE},  {{100, 21}, FALSE},
                 {{185, 70}, TRUE},  {{100, 75}, FALSE}, {{-5, 70}, FALSE}, {{100, 135}, TRUE},
                 {{100, 200}, FALSE}};
    for (const Case& k : cases)
        EXPECT_EQ(k.bHit, base.CFOPCanvasCore::DoHitAutoScroll(k.pt)) << k.pt.x << "," << k.pt.y;
    gfxData.m_bAutoScrolling = FALSE;
    EXPECT_FALSE(base.CFOPCanvasCore::DoHitAutoScroll(CPoint(5, 70)));
    gfxData.m_bAutoScrolling = bWas;

    h.c.bRealTimer = TRUE;
    EXPECT_FALSE(h.c.StopAutoTimer());
    h.c.StartAutoTimer();
    EXPECT_TRUE(h.c.StopAutoTimer());
    EXPECT_FALSE(h.c.StopAutoTimer());
    // Any design-mode release stops it.
    h.c.StartAutoTimer();
    h.c.OnFOPLButtonUp(0, CPoint(30, 30));
    EXPECT_FALSE(h.c.StopAutoTimer());
}

// ---- Plug-ins

namespace {

struct PluginLog
{
    std::vector<int> moves, ups;
    CPoint ptLast = CPoint(-1, -1);
};

class TestPlugin : public FOPMsgHandleTool
{
public:
    TestPlugin(CFOPCanvasCore* c, int id, BOOL take, PluginLog& log) : FOPMsgHandleTool(c, id), m_take(take), m_log(log)
    {
    }
    BOOL OnMouseMove(UINT, const CPoint& pt) override
    {
        m_log.moves.push_back(m_nId);
        m_log.ptLast = pt;
        return m_take;
    }
    BOOL OnLButtonUp(UINT, const CPoint& pt) override
    {
        m_log.ups.push_back(m_nId);
        m_log.ptLast = pt;
        return m_take;
    }

private:
    BOOL m_take;
    PluginLog& m_log;
};

} // namespace

TEST(CanvasMouseFrame, APluginThatTakesAMoveEndsItButEveryPluginHearsIt)
{
    FrameHost h;
    PluginLog log;
    h.c.AddPlugin(new TestPlugin(&h.c, 1, TRUE, log));
    h.c.AddPlugin(new TestPlugin(&h.c, 2, FALSE, log));
    h.c.ActionState = 2;
    EXPECT_TRUE(h.c.OnFOPMouseMove(0, CPoint(60, 40)));
    EXPECT_EQ((std::vector<int>{1, 2}), log.moves);
    EXPECT_EQ(h.Log(CPoint(60, 40)), log.ptLast);
    EXPECT_TRUE(h.c.steps.empty());
    h.c.DetachPlugin(1);
    h.c.OnFOPMouseMove(0, CPoint(61, 40));
    EXPECT_EQ(1u, h.c.steps.size());
}

TEST(CanvasMouseFrame, AReleaseTakenByAResettingPluginDetachesItAndReturnsToSelectMode)
{
    FrameHost h;
    PluginLog log;
    TestPlugin* pKeep = new TestPlugin(&h.c, 2, TRUE, log);
    pKeep->SetResetAfterLButtonUp(FALSE);
    h.c.AddPlugin(new TestPlugin(&h.c, 1, TRUE, log));
    h.c.AddPlugin(pKeep);
    h.c.AddPlugin(new TestPlugin(&h.c, 3, FALSE, log));
    h.c.ActionState = 141;
    h.c.nReset = 0;
    EXPECT_TRUE(h.c.OnFOPLButtonUp(0, CPoint(60, 40)));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), log.ups);
    EXPECT_EQ(2, h.c.GetPluginCount());
    EXPECT_EQ(1, h.c.nReset);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_TRUE(h.c.steps.empty());
    // A release nobody takes reaches the state's step.
    h.c.DetachPlugin(2);
    h.c.ActionState = 25;
    h.c.OnFOPLButtonUp(0, CPoint(61, 40));
    EXPECT_EQ((std::vector<std::string>{"UBoxTool"}), h.c.steps);
}

// ---- The common tail of the release

TEST(CanvasMouseFrame, AReleaseInSelectModeClearsTheDrawTypeAndTheSnapMark)
{
    FrameHost h;
    h.c.CurrentDrawType = 34;
    h.c.ConstrainDrawing = 1;
    h.c.GlueSpotShown = 1;
    h.c.GlueSpotMark = CPoint(40, 40);
    h.c.OnFOPLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(0u, h.c.GetDrawType());
    EXPECT_EQ(0, h.c.ConstrainDrawing);
    EXPECT_EQ(0, h.c.GlueSpotShown);
    EXPECT_EQ(1, h.c.nGlue);
    // An armed tool keeps its type.
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 3;
    h.c.OnFOPLButtonUp(0, CPoint(11, 10));
    EXPECT_EQ(3u, h.c.GetDrawType());
    EXPECT_EQ(1, h.c.nGlue);
}

// ---- Run mode

TEST(CanvasMouseFrame, RunModeMovesGoToTheHitShapeWhateverTheState)
{
    FrameHost h;
    MouseShape* s = AddMouseShape(h.model, 20, 20, 80, 60);
    h.model.SetDesignMode(FALSE);
    for (int state : {0, 9, 115, 138}) {
        h.c.ActionState = state;
        h.c.DoChangeHitShape(nullptr);
        h.c.RunTimeMoveShape = s;
        EXPECT_FALSE(h.c.OnFOPMouseMove(0, CPoint(40, 40))) << state;
        EXPECT_EQ(nullptr, h.c.RunTimeMoveShape) << state;
        h.c.DoChangeHitShape(s);
        const int n = s->nMoves;
        EXPECT_FALSE(h.c.OnFOPMouseMove(0, CPoint(41, 40))) << state;
        EXPECT_EQ(n + 1, s->nMoves) << state;
        EXPECT_EQ(h.Log(CPoint(41, 40)), s->ptLast);
        EXPECT_EQ(s, h.c.RunTimeMoveShape);
        EXPECT_EQ(state, h.c.ActionState);
    }
    EXPECT_TRUE(h.c.steps.empty());
    h.c.DoChangeHitShape(nullptr);
}

TEST(CanvasMouseFrame, RunModePanIgnoresStepsOfThreeUnitsAndScrollsByFour)
{
    FrameHost h;
    h.model.SetCanvasSize(CSize(4000, 4000));
    h.c.SetVirtualSize(4000, 4000);
    h.model.SetDesignMode(FALSE);
    h.c.SetLogOrigin(1000, 1000);
    const CPoint from(100, 75);
    h.c.ActionState = 107;
    h.c.LastMousePoint = from;
    const CPoint lp = h.Log(from);
    const CPoint o = h.c.GetLogOrigin();
    EXPECT_TRUE(h.c.OnFOPMouseMove(0, h.Dev(CPoint(lp.x + 3, lp.y))));
    EXPECT_EQ(108, h.c.ActionState);
    EXPECT_TRUE(h.c.PanActive);
    EXPECT_EQ(CPoint(0, 0), FrameCanvas::RunTimePanOffset());
    EXPECT_EQ(o, h.c.GetLogOrigin());

    h.c.LastMousePoint = from;
    const CPoint lp2 = h.Log(from);
    h.c.OnFOPMouseMove(0, h.Dev(CPoint(lp2.x + 4, lp2.y)));
    EXPECT_EQ(CPoint(-4, 0), FrameCanvas::RunTimePanOffset());
    EXPECT_EQ(CPoint(o.x - 4, o.y), h.c.GetLogOrigin());
    EXPECT_TRUE(h.c.steps.empty());
}

TEST(CanvasMouseFrame, ARunModeClickWhilePanningIsArmedIsAPanClick)
{
    FrameHost h;
    MouseShape* s = AddMouseShape(h.model, 20, 20, 80, 60);
    h.model.SetDesignMode(FALSE);
    const BOOL bPan = gfxData.m_bPanningRunTime, bCont = gfxData.m_bContinuePan;
    gfxData.m_bPanningRunTime = TRUE;
    struct Case
    {
        CPoint lp;
        BOOL bContinue;
        CFODrawShape* pExpected;
        int nState;
    } cases[] = {{{50, 40}, FALSE, s, 0}, {{150, 120}, FALSE, nullptr, 0}, {{50, 40}, TRUE, s, 106}};
    for (const Case& k : cases) {
        gfxData.m_bContinuePan = k.bContinue;
        h.c.ActionState = 0;
        h.c.nPanClick = 0;
        h.c.pPanClick = reinterpret_cast<CFODrawShape*>(1);
        const CPoint dp = h.Dev(k.lp);
        h.c.OnFOPLButtonDown(0, dp);
        ASSERT_EQ(107, h.c.ActionState);
        h.c.OnFOPLButtonUp(0, dp);
        EXPECT_EQ(1, h.c.nPanClick);
        EXPECT_EQ(k.pExpected, h.c.pPanClick);
        EXPECT_EQ(k.nState, h.c.ActionState);
        EXPECT_FALSE(h.c.PanActive);
        EXPECT_FALSE(h.c.HasCapture());
    }
    gfxData.m_bPanningRunTime = bPan;
    gfxData.m_bContinuePan = bCont;
    h.c.DoChangeHitShape(nullptr);
}

TEST(CanvasMouseFrame, ARunModeReleaseAfterAShapePressGoesToTheShape)
{
    FrameHost h;
    MouseShape* s = AddMouseShape(h.model, 20, 20, 80, 60);
    h.model.SetDesignMode(FALSE);
    const BOOL bPan = gfxData.m_bPanningRunTime;
    gfxData.m_bPanningRunTime = FALSE;
    const CPoint dp = h.Dev(CPoint(50, 40));
    h.c.OnFOPLButtonDown(0, dp);
    EXPECT_EQ(1, h.c.RunPressReleaseFlag);
    h.c.OnFOPLButtonUp(0, dp);
    EXPECT_EQ(1, s->nUps);
    EXPECT_EQ(1, s->nEventUps);
    EXPECT_EQ(1, h.c.nClick);
    EXPECT_EQ(s, h.c.pClick);
    EXPECT_EQ(0, h.c.RunPressReleaseFlag);
    // A second release without a press passes nothing on.
    h.c.OnFOPLButtonUp(0, dp);
    EXPECT_EQ(1, s->nUps);
    gfxData.m_bPanningRunTime = bPan;
    h.c.DoChangeHitShape(nullptr);
}

TEST(CanvasMouseFrame, RunModeZoomBandZoomsAndRearmsTheTool)
{
    FrameHost h;
    h.model.SetDesignMode(FALSE);
    h.c.ActionState = 3;
    h.c.OnFOPLButtonDown(0, CPoint(20, 20));
    ASSERT_EQ(4, h.c.ActionState);
    const double z = h.c.GetZoomScale();
    EXPECT_TRUE(h.c.OnFOPMouseMove(0, CPoint(60, 50)));
    EXPECT_EQ(5, h.c.ActionState);
    EXPECT_TRUE(h.c.HasCapture());
    EXPECT_EQ(CPoint(60, 50), h.c.LastMousePoint);
    h.c.OnFOPMouseMove(MK_SHIFT, CPoint(80, 50));
    EXPECT_EQ(CPoint(80, 80), h.c.LastMousePoint);  // squared to the press
    h.c.OnFOPLButtonUp(0, CPoint(80, 70));
    EXPECT_EQ(3, h.c.ActionState);
    EXPECT_FALSE(h.c.HasCapture());
    EXPECT_NE(z, h.c.GetZoomScale());
}

TEST(CanvasMouseFrame, RunModeSecondAnchorDragCommitsOneUndoableAction)
{
    FrameHost h;
    MouseShape* s = AddMouseShape(h.model, 20, 20, 80, 60);
    h.model.SetDesignMode(FALSE);
    // The drag's point does not snap here.
    h.model.ShowGrid(FALSE);
    h.c.m_bPickNearest = FALSE;
    // Without a target the drag does not start.
    h.c.ActionState = 124;
    h.c.PressPoint = CPoint(30, 30);
    h.c.OnFOPMouseMove(0, CPoint(50, 40));
    EXPECT_EQ(124, h.c.ActionState);
    h.c.nFinish = 0;
    h.c.OnFOPLButtonUp(0, CPoint(50, 40));
    EXPECT_EQ(1, h.c.nFinish);
    EXPECT_FALSE(h.model.CanUndo());

    h.c.RunTimeAnchorShape = s;
    h.c.ActionState = 124;
    h.c.PressPoint = CPoint(30, 30);
    // The press point itself starts nothing.
    h.c.OnFOPMouseMove(0, CPoint(30, 30));
    EXPECT_EQ(124, h.c.ActionState);
    h.c.OnFOPMouseMove(0, CPoint(50, 40));
    EXPECT_EQ(125, h.c.ActionState);
    EXPECT_TRUE(h.c.HasCapture());
    EXPECT_EQ(s->GetExtAnchorPos(), h.c.PressLogPoint);
    EXPECT_TRUE(h.c.OnFOPMouseMove(0, CPoint(60, 45)));
    const CPoint lp = h.Log(CPoint(60, 45));
    EXPECT_EQ(CSize(lp.x - h.c.PressLogPoint.x, lp.y - h.c.PressLogPoint.y), h.c.DragOffset);
    h.c.OnFOPLButtonUp(0, CPoint(60, 45));
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_FALSE(h.c.HasCapture());
    EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
    EXPECT_TRUE(h.model.CanUndo());
    h.c.RunTimeAnchorShape = nullptr;
}

// ---- States and select mode

TEST(CanvasStates, ConstructionAndInitialUpdateLeaveSelectModeWithoutATool)
{
    FrameCanvas c;
    EXPECT_EQ(0, c.ActionState);
    EXPECT_EQ(0u, c.GetDrawType());
    FrameHost h;
    h.c.ActionState = 25;
    h.c.CurrentDrawType = 3;
    h.c.OnFOPInitialUpdate();
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0u, h.c.GetDrawType());
}

TEST(CanvasStates, ResetToSelectModeLetsGoOfTheGestureState)
{
    FrameHost h;
    CFORectShape* s = AddCanvasRect(h.model, 10, 10, 50, 50);
    const DWORD nRefs = s->GetRefCount();
    FrameCanvas::HoldShape(h.c.PickedShape, s);
    EXPECT_EQ(nRefs + 1, s->GetRefCount());
    h.c.DblClkHitShape = s;
    h.c.HitMainShape = s;
    h.c.ActionState = 9;
    h.c.CurrentDrawType = 3;
    h.c.ConstrainDrawing = 1;
    h.c.m_listTrackShapes.AddTail(s);
    h.c.GlueSpotShown = 1;
    h.c.GlueSpotMark = CPoint(30, 30);
    h.c.ResetToSelectMode();
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0u, h.c.GetDrawType());
    EXPECT_EQ(0, h.c.ConstrainDrawing);
    // The picked shape outlives select mode (a join names its second
    // shape there after the tool ended).
    EXPECT_EQ(s, h.c.PickedShape);
    EXPECT_EQ(nRefs + 1, s->GetRefCount());
    EXPECT_EQ(nullptr, h.c.DblClkHitShape);
    EXPECT_EQ(nullptr, h.c.HitMainShape);
    EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
    // The shown snap mark is erased before its point is forgotten.
    EXPECT_EQ(1, h.c.nGlue);
    EXPECT_EQ(0, h.c.GlueSpotShown);
    EXPECT_EQ(CPoint(-3421, -3421), h.c.GlueSpotMark);
    const BOOL bCache = gfxData.m_bDragCache;
    gfxData.m_bDragCache = TRUE;
    h.model.m_bDragSnapshot = TRUE;
    h.c.ResetToSelectMode();
    EXPECT_FALSE(h.model.m_bDragSnapshot);
    gfxData.m_bDragCache = bCache;
}

// ---- Mouse capture

TEST(CanvasCapture, CaptureIsTakenOnceAndGivenBackOnlyWhenHeld)
{
    FrameHost h;
    EXPECT_EQ(0, h.c.HasCapture());
    EXPECT_EQ(1, h.c.StopMouseCapture());
    g_nSetFocus = 0;
    EXPECT_EQ(1, h.c.PrepareMouseCapture());
    EXPECT_EQ(1, h.c.HasCapture());
    EXPECT_EQ(h.hChild, ::GetCapture());
    const int nFocus = g_nSetFocus;
    EXPECT_EQ(1, h.c.PrepareMouseCapture());
    EXPECT_EQ(nFocus, g_nSetFocus);
    EXPECT_EQ(1, h.c.StopMouseCapture());
    EXPECT_EQ(nullptr, ::GetCapture());
    // Another window's capture is not the canvas's to release.
    ::SetCapture(h.hOther);
    EXPECT_EQ(0, h.c.HasCapture());
    EXPECT_EQ(1, h.c.StopMouseCapture());
    EXPECT_EQ(h.hOther, ::GetCapture());
    ::ReleaseCapture();
    // Without a window there is nothing to capture.
    FrameCanvas bare;
    EXPECT_EQ(0, bare.PrepareMouseCapture());
    EXPECT_EQ(1, bare.StopMouseCapture());
}
