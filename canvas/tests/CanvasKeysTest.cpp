// Characters, key releases, focus, the right button and the cursor of the
// canvas: what reaches the plug-ins, the shapes and the in-shape controls in
// design and run mode.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "canvas/CFOPHelpLine.h"
#include "canvas/FOPMsgHandleTool.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "tests/TestWindowPair.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Records the run-time input it receives.
class InputShape : public CFORectShape
{
public:
    std::vector<std::string>* log = nullptr;
    void Note(const char* what, UINT a, CPoint pt = CPoint(0, 0))
    {
        if (log)
            log->push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(pt.x) + "," +
                           std::to_string(pt.y));
    }
    void OnChar(UINT nChar, UINT, UINT) override { Note("char", nChar); }
    void OnKeyUp(UINT nChar, UINT, UINT) override { Note("keyup", nChar); }
    void OnRButtonDown(UINT nFlags, CPoint pt) override { Note("rdown", nFlags, pt); }
    void OnRButtonDblClk(UINT nFlags, CPoint pt) override { Note("rdbl", nFlags, pt); }
};

class Plugin : public FOPMsgHandleTool
{
public:
    Plugin(int nId, BOOL bTake, std::vector<std::string>* log) : FOPMsgHandleTool(nullptr, nId), m_bTake(bTake), m_log(log)
    {
    }
    BOOL OnKeyUp(UINT nChar, UINT, UINT) override { return Note("plugin keyup " + std::to_string(nChar)); }
    BOOL OnRButtonDown(UINT, const CPoint& pt) override
    {
        return Note("plugin rdown " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    BOOL OnRButtonDblClk(UINT, const CPoint&) override { return Note("plugin rdbl"); }
    BOOL OnKillFocus(CWnd* pWnd) override { return Note(pWnd ? "plugin kill wnd" : "plugin kill"); }
    BOOL OnSetFocus(CWnd* pWnd) override { return Note(pWnd ? "plugin set wnd" : "plugin set"); }

private:
    BOOL Note(const std::string& s)
    {
        m_log->push_back(s);
        return m_bTake;
    }
    BOOL m_bTake;
    std::vector<std::string>* m_log;
};

class KeyCanvas : public PaintCanvas
{
public:
    std::vector<std::string> log;
    int nTakeRunPress = 0;
    BOOL DoProcessCtrlKeys(CWnd*, UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        log.push_back("ctrl " + std::to_string(nMessage) + " " + std::to_string(nChar) + " " +
                      std::to_string(nRepCnt) + " " + std::to_string(nFlags));
        return FALSE;
    }
    int OnFOPMouseMove(UINT nFlags, CPoint pt) override
    {
        log.push_back("move " + std::to_string(nFlags) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        return TRUE;
    }
    int DoPickPortShape(UINT, CPoint, UINT nMode) override
    {
        log.push_back("pick port " + std::to_string(nMode));
        return 1;
    }
    int DoRButtonDownHitRunTime(CFODrawShape* pShape, const CPoint&, UINT) override
    {
        log.push_back(std::string("hook rdown ") + (pShape ? "shape" : "none"));
        return nTakeRunPress;
    }
    void FOSetSystemCursor(LPCSTR) override { log.push_back("arrow"); }
};

// The canvas of a host window with the recording handlers.
struct Fixture : public TestWindowPair
{
    Fixture() : TestWindowPair({.nMargin = 20})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        shape = new InputShape;
        shape->log = &c.log;
        shape->AddRef();
        shape->Create(FOPRect(100, 100, 200, 160));
        model.AddShape(shape);
        shape->Release();
    }
    ~Fixture()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.SetCanvasWnd(nullptr);
    }
    void RunMode(BOOL bRun) { model.GetDefaultProperty()->SetDesignMode(!bRun); }
    CPoint Device(CPoint ptLog)
    {
        c.FOLPtoDP(&ptLog, 1);
        return ptLog;
    }
    PagedModel model;
    KeyCanvas c;
    InputShape* shape;
};

typedef std::vector<std::string> Log;

} // namespace

TEST(CanvasKeys, KeyReleasesAndCharacters)
{
    struct Case
    {
        const char* what;
        BOOL bRun;
        BOOL bPluginTakes;
        UINT nKey, nRep;
        int nResult;
        Log expected;
    };
    const std::string up = std::to_string(WM_KEYUP);
    const Case cases[] = {
        {"plain key", FALSE, FALSE, 'A', 1, 0, {"plugin keyup 65", "ctrl " + up + " 65 1 0"}},
        {"plug-in takes it", FALSE, TRUE, 'A', 1, 1, {"plugin keyup 65"}},
        {"shift replays the move", FALSE, FALSE, VK_SHIFT, 1, 0,
         {"plugin keyup 16", "move 0 30,40", "ctrl " + up + " 16 1 0"}},
        {"ctrl replays the move", FALSE, FALSE, VK_CONTROL, 1, 0,
         {"plugin keyup 17", "move 0 30,40", "ctrl " + up + " 17 1 0"}},
        {"repeated shift does not", FALSE, FALSE, VK_SHIFT, 2, 0, {"plugin keyup 16", "ctrl " + up + " 16 2 0"}},
        {"run mode: to the hit shape", TRUE, FALSE, 'B', 1, 0,
         {"plugin keyup 66", "keyup 66 0,0", "ctrl " + up + " 66 1 0"}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.c.AddPlugin(new Plugin(1, k.bPluginTakes, &f.c.log));
        f.RunMode(k.bRun);
        f.c.LastMovePoint = CPoint(30, 40);
        f.c.m_pHitShape = f.shape;
        EXPECT_EQ(k.nResult, f.c.OnFOPKeyUp(k.nKey, k.nRep, 0)) << k.what;
        EXPECT_EQ(k.expected, f.c.log) << k.what;
        f.c.m_pHitShape = nullptr;
    }

    const std::string chr = std::to_string(WM_CHAR);
    for (BOOL bRun : {FALSE, TRUE}) {
        Fixture f;
        f.c.AddPlugin(new Plugin(1, TRUE, &f.c.log));
        f.RunMode(bRun);
        f.c.AddToSelection(f.shape);
        EXPECT_EQ(0, f.c.OnFOPChar('x', 3, 5));
        // Plug-ins never see characters; run mode gives them to the
        // selected shape first.
        const Log expected = bRun ? Log{"char 120 0,0", "ctrl " + chr + " 120 3 5"} : Log{"ctrl " + chr + " 120 3 5"};
        EXPECT_EQ(expected, f.c.log) << bRun;
    }
}

TEST(CanvasKeys, WithoutModelKeysAreIgnored)
{
    KeyCanvas c;
    c.AddPlugin(new Plugin(1, TRUE, &c.log));
    EXPECT_EQ(0, c.OnFOPKeyUp('A', 1, 0));
    EXPECT_EQ(0, c.OnFOPChar('A', 1, 0));
    EXPECT_TRUE(c.log.empty());
}

TEST(CanvasKeys, FocusGoesOnlyToPlugins)
{
    Fixture f;
    f.c.AddPlugin(new Plugin(1, FALSE, &f.c.log));
    f.c.AddPlugin(new Plugin(2, TRUE, &f.c.log));
    f.c.OnFOPKillFocus(&f.wnd);
    f.c.OnFOPSetFocus(nullptr);
    EXPECT_EQ((Log{"plugin kill wnd", "plugin kill wnd", "plugin set", "plugin set"}), f.c.log);
}

TEST(CanvasKeys, SetCursorShowsTheCurrentCursorOrTheArrow)
{
    KeyCanvas c;
    EXPECT_EQ(0, c.OnFOPSetCursor(nullptr, HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::LoadCursorA(nullptr, IDC_ARROW), ::GetCursor());
    c.CurrentCursor = ::LoadCursorA(nullptr, IDC_CROSS);
    EXPECT_EQ(1, c.OnFOPSetCursor(nullptr, HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(c.CurrentCursor, ::GetCursor());
}

TEST(CanvasKeys, RightPressInDesignMode)
{
    {
        // A help line under the pointer is remembered; nothing is selected.
        Fixture f;
        CFOPHelpLine* pLine = new CFOPHelpLine(FOP_VERT_LINE, CPoint(150, 0));
        f.model.AddNewHelpLine(pLine);
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(151, 130))));
        EXPECT_EQ(pLine, f.c.m_pCurHelpLine);
        EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
    }
    {
        // Otherwise the shape under the pointer is picked as by a left press.
        Fixture f;
        CFOPHelpLine stale(FOP_HORZ_LINE, CPoint(0, 5));
        f.c.m_pCurHelpLine = &stale;
        // The field holds a reference of its own.
        f.shape->AddRef();
        f.c.ActiveControlShape = f.shape;
        f.c.invalidated.clear();
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(150, 130))));
        EXPECT_EQ(nullptr, f.c.m_pCurHelpLine);
        EXPECT_EQ(nullptr, f.c.ActiveControlShape);
        const CRect rcBound(f.shape->GetBoundRect());
        EXPECT_NE(f.c.invalidated.end(), std::find(f.c.invalidated.begin(), f.c.invalidated.end(), rcBound));
        ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
        EXPECT_EQ(f.shape, f.c.GetCurrentSelectShape());
        EXPECT_EQ(0, f.c.ActionState);
    }
    {
        // A plug-in that takes right presses leaves the selection alone.
        Fixture f;
        f.c.AddPlugin(new Plugin(1, TRUE, &f.c.log));
        const CPoint d = f.Device(CPoint(150, 130));
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, d));
        EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
        EXPECT_EQ((Log{"plugin rdown 150,130"}), f.c.log);
    }
    struct Case
    {
        int nState;
        Log expected;
        int nSelected;
    };
    const Case states[] = {{46, {"pick port 1"}, 0}, {47, {"pick port 1"}, 0}, {18, {}, 0}, {138, {}, 1}};
    for (const Case& k : states) {
        Fixture f;
        f.c.ActionState = k.nState;
        EXPECT_EQ(1, f.c.OnFOPRButtonDown(0, f.Device(CPoint(150, 130)))) << k.nState;
        EXPECT_EQ(k.expected, f.c.log) << k.nState;
        EXPECT_EQ(k.nSelected, f.c.m_listSelectShapes.GetCount()) << k.nState;
    }
}

TEST(CanvasKeys, RightPressInRunMode)
{
    struct Case
    {
        const char* what;
        int nState;
        int nTake;
        CPoint ptLog;
        int nResult;
        Log expected;
        int nStateAfter;
    };
    const Case cases[] = {
        {"on a shape", 0, 0, {150, 130}, 0, {"hook rdown shape", "rdown 2 150,130"}, 0},
        {"hook takes it", 0, 1, {150, 130}, 1, {"hook rdown shape"}, 0},
        {"on nothing", 0, 0, {350, 250}, 0, {"hook rdown none"}, 0},
        {"ends a pan first", 107, 0, {150, 130}, 0, {"arrow", "hook rdown shape", "rdown 2 150,130"}, 0},
        {"other tools stay", 18, 0, {150, 130}, 0, {"hook rdown shape", "rdown 2 150,130"}, 18},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.RunMode(TRUE);
        f.c.ActionState = k.nState;
        f.c.nTakeRunPress = k.nTake;
        const CPoint d = f.Device(k.ptLog);
        EXPECT_EQ(k.nResult, f.c.OnFOPRButtonDown(MK_RBUTTON, d)) << k.what;
        EXPECT_EQ(k.expected, f.c.log) << k.what;
        EXPECT_EQ(k.nStateAfter, f.c.ActionState) << k.what;
        EXPECT_EQ(d, f.c.LastMousePoint) << k.what;
        EXPECT_EQ(k.ptLog.x < 300 ? static_cast<CFODrawShape*>(f.shape) : nullptr, f.c.RunTimeHitShape) << k.what;
        if (k.nResult == 0 && k.ptLog.x < 300) {
            EXPECT_EQ(f.shape, f.c.GetHittedShape()) << k.what;
        }
        f.c.DoChangeHitShape(nullptr);
    }
}

TEST(CanvasKeys, RightDoubleClick)
{
    for (BOOL bRun : {FALSE, TRUE}) {
        Fixture f;
        f.RunMode(bRun);
        EXPECT_EQ(0, f.c.OnFOPRButtonDblClk(MK_RBUTTON, f.Device(CPoint(150, 130))));
        EXPECT_EQ(bRun ? Log{"rdbl 2 150,130"} : Log{}, f.c.log) << bRun;
    }
    Fixture f;
    f.c.AddPlugin(new Plugin(1, TRUE, &f.c.log));
    EXPECT_EQ(1, f.c.OnFOPRButtonDblClk(0, f.Device(CPoint(150, 130))));
    EXPECT_EQ((Log{"plugin rdbl"}), f.c.log);
}
