// The tool commands and their update handlers, the return to select mode,
// the end of the free transform modes, and the glue-spot mark of every tool
// as the window shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CCmdUI.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"
#include "tests/TestWindowPair.h"

namespace {

class StateCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    int nArrow = 0;
    int nMirrorHidden = 0;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    void FOSetSystemCursor(LPCSTR) override { ++nArrow; }
    void HideMirrorLine() override { ++nMirrorHidden; }
    int PrepareMouseCapture() override { return 1; }
    UINT LastCursor() const { return cursors.empty() ? 0 : cursors.back(); }
};

class SnapModel : public CFODataModel
{
public:
    CPoint snapTo = CPoint(LONG_MIN, 0);
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& list, CPoint& out, const CPoint& pt,
                         int n) override
    {
        if (snapTo.x == LONG_MIN)
            return 0;
        out = snapTo;
        return 1;
    }
};

class RecordingCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    void Enable(BOOL bOn) override { nEnable = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

struct OptionsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    int nLinkType = gfxData.m_nCurrentLinkType;
    int nArrows = gfxData.m_nLinkArrowKind;
    int nConstrain = gfxData.m_nLinkConstrain;
    int nAutoPort = CFOPCanvasCore::AutoPortLinkOption;
    OptionsGuard() { gfxData.m_bCADDrawing = FALSE; }
    ~OptionsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_nCurrentLinkType = nLinkType;
        gfxData.m_nLinkArrowKind = nArrows;
        gfxData.m_nLinkConstrain = nConstrain;
        CFOPCanvasCore::AutoPortLinkOption = nAutoPort;
    }
};

struct Fixture
{
    OptionsGuard g;
    SnapModel model;
    StateCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        model.ShowGrid(FALSE);
    }
    RecordingCmdUI Update(void (CFOPCanvasCore::*pfn)(CCmdUI*))
    {
        RecordingCmdUI ui;
        (c.*pfn)(&ui);
        return ui;
    }
};

using Command = void (CFOPCanvasCore::*)();
using Updater = void (CFOPCanvasCore::*)(CCmdUI*);

struct ToolRow
{
    const char* name;
    Command cmd;
    Updater update;
    int nType;
    int nState;
    UINT nCursor;
    // The cursor stays in CAD drawing mode.
    bool bFixed;
    int nConstrain;
};

const ToolRow kTools[] = {
    {"rectangle", &CFOPCanvasCore::OnFOPFoDrawRectangle, &CFOPCanvasCore::OnFOPUpdateFoDrawRectangle, 30, 23, 28293, false, 0},
    {"round rect", &CFOPCanvasCore::OnFOPFoDrawRoundRect, &CFOPCanvasCore::OnFOPUpdateFoDrawRoundRect, 40, 48, 28293, false, 0},
    {"ellipse", &CFOPCanvasCore::OnFOPFoDrawEllipse, &CFOPCanvasCore::OnFOPUpdateFoDrawEllipse, 23, 18, 28322, false, 0},
    {"frame", &CFOPCanvasCore::OnFOPFoDrawFrame, &CFOPCanvasCore::OnUpdateFOPFoDrawFrame, 258, 23, 28293, false, 0},
    {"hyperlink", &CFOPCanvasCore::OnFOPFoDrawButton, &CFOPCanvasCore::OnFOPUpdateFoDrawButton, 32, 23, 28293, false, 0},
    {"text box", &CFOPCanvasCore::OnFOPFoDrawStatic, &CFOPCanvasCore::OnFOPUpdateFoDrawStatic, 2, 23, 28309, false, 0},
    {"upright rect", &CFOPCanvasCore::OnFOPFoUprightRect, &CFOPCanvasCore::OnFOPUpdateFoUprightRect, 361, 23, 28293, false, 0},
    {"arrow line", &CFOPCanvasCore::OnFOPFoDrawArrowLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArrowLine, 363, 23, 28293, false, 0},
    {"line", &CFOPCanvasCore::OnFOPFoDrawLine, &CFOPCanvasCore::OnFOPUpdateFoDrawLine, 24, 54, 28344, false, 0},
    {"cross line", &CFOPCanvasCore::OnFOPFoDrawCrossLine, &CFOPCanvasCore::OnFOPUpdateFoDrawCrossLine, 39, 54, 28344, false, 1},
    {"arc", &CFOPCanvasCore::OnFOPFoDrawArcLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArcLine, 47, 63, 29176, false, 0},
    {"arc2", &CFOPCanvasCore::OnFOPFoDrawArc2, &CFOPCanvasCore::OnFOPUpdateFoDrawArc2, 81, 66, 29176, false, 0},
    {"pie", &CFOPCanvasCore::OnFOPFoDrawPie, &CFOPCanvasCore::OnFOPUpdateFoDrawPie, 48, 73, 29177, false, 0},
    {"chord", &CFOPCanvasCore::OnFOPFoDrawChord, &CFOPCanvasCore::OnFOPUpdateFoDrawChord, 49, 80, 29172, false, 0},
    {"two point bezier", &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine, &CFOPCanvasCore::OnFOPUpdateFoDrawArrowBezierLine, 36, 87, 29003, false, 0},
    {"free line", &CFOPCanvasCore::OnFOPFoDrawFreeLine, &CFOPCanvasCore::OnFOPUpdateFoDrawFreeLine, 37, 90, 28285, true, 0},
    {"free close line", &CFOPCanvasCore::OnFOPFoDrawFreeCloseLine, &CFOPCanvasCore::OnFOPUpdateFoDrawFreeCloseLine, 38, 92, 28285, true, 0},
    {"width line", &CFOPCanvasCore::OnFOPFoDrawPipeLine, &CFOPCanvasCore::OnUpdateFOPFoDrawPipeLine, 267, 94, 28346, false, 0},
    {"new bezier", &CFOPCanvasCore::OnFOPFoDrawExtBezier, &CFOPCanvasCore::OnFOPUpdateFoDrawExtBezier, 232, 100, 28345, false, 0},
    {"close spline", &CFOPCanvasCore::OnFOPFoDrawExtClosebezier, &CFOPCanvasCore::OnUpdateFOPFoDrawExtClosebezier, 273, 100, 28343, false, 0},
    {"bezier", &CFOPCanvasCore::OnFOPFoDrawRound, &CFOPCanvasCore::OnFOPUpdateFoDrawRound, 28, 100, 28345, false, 0},
    {"close bezier", &CFOPCanvasCore::OnFOPFoDrawCloseBezier, &CFOPCanvasCore::OnFOPUpdateFoDrawCloseBezier, 29, 103, 28343, false, 0},
    {"polyline", &CFOPCanvasCore::OnFOPFoDrawPolyLine, &CFOPCanvasCore::OnFOPUpdateFoDrawPolyLine, 26, 157, 28346, false, 0},
    {"polygon", &CFOPCanvasCore::OnFOPFoDrawPolygon, &CFOPCanvasCore::OnFOPUpdateFoDrawPolygon, 27, 157, 28342, false, 0},
    {"port", &CFOPCanvasCore::OnFOPFoDrawPort, &CFOPCanvasCore::OnFOPUpdateFoDrawPort, 90, 46, 29001, true, 0},
};

} // namespace

TEST(CanvasToolCommands, ArmTheirToolWithItsCursorAndCheckIt)
{
    for (const BOOL bCad : {FALSE, TRUE}) {
        for (const ToolRow& k : kTools) {
            Fixture f;
            gfxData.m_bCADDrawing = bCad;
            f.c.ActionState = 115;
            f.c.CurrentDrawType = 999;
            f.c.ConstrainDrawing = 1;
            (f.c.*k.cmd)();
            const std::string name = std::string(k.name) + (bCad ? " (CAD)" : "");
            EXPECT_EQ(k.nState, f.c.ActionState) << name;
            EXPECT_EQ(k.nType, f.c.CurrentDrawType) << name;
            EXPECT_EQ(k.nConstrain, f.c.ConstrainDrawing) << name;
            EXPECT_EQ(bCad && !k.bFixed ? 29442u : k.nCursor, f.c.LastCursor()) << name;
            // Its own button is checked; no other tool's is.
            RecordingCmdUI ui = f.Update(k.update);
            EXPECT_EQ(1, ui.nCheck) << name;
            EXPECT_EQ(-1, ui.nEnable) << name;
            for (const ToolRow& other : kTools) {
                if (other.nType != k.nType && std::string(other.name) != "port" && std::string(k.name) != "port") {
                    EXPECT_EQ(0, f.Update(other.update).nCheck) << name << " / " << other.name;
                }
            }
            EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck) << name;
        }
    }
}

TEST(CanvasToolCommands, RunModeDisablesEveryUpdateHandler)
{
    Fixture f;
    f.c.OnFOPFoDrawRectangle();
    f.model.SetDesignMode(FALSE);
    for (const ToolRow& k : kTools) {
        RecordingCmdUI ui = f.Update(k.update);
        EXPECT_EQ(0, ui.nEnable) << k.name;
        EXPECT_EQ(-1, ui.nCheck) << k.name;
    }
    EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoLinkA1Bezier).nEnable);
    EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nEnable);
    // The command itself still runs.
    f.c.OnFOPFoDrawLine();
    EXPECT_EQ(54, f.c.ActionState);
}

TEST(CanvasToolCommands, ShapeButtonsAreNotCheckedWhileConstrained)
{
    Fixture f;
    const std::pair<Command, Updater> rows[] = {
        {&CFOPCanvasCore::OnFOPFoDrawRectangle, &CFOPCanvasCore::OnFOPUpdateFoDrawRectangle},
        {&CFOPCanvasCore::OnFOPFoDrawRoundRect, &CFOPCanvasCore::OnFOPUpdateFoDrawRoundRect},
        {&CFOPCanvasCore::OnFOPFoDrawEllipse, &CFOPCanvasCore::OnFOPUpdateFoDrawEllipse},
    };
    for (const auto& r : rows) {
        (f.c.*r.first)();
        f.c.ConstrainDrawing = 1;
        EXPECT_EQ(0, f.Update(r.second).nCheck);
    }
}

TEST(CanvasToolCommands, BezierToolsTurnPointEditingOn)
{
    for (Command cmd : {&CFOPCanvasCore::OnFOPFoDrawRound, &CFOPCanvasCore::OnFOPFoDrawCloseBezier,
                        &CFOPCanvasCore::OnFOPFoDrawPolyLine}) {
        Fixture f;
        f.c.m_bEditSpotMode = FALSE;
        (f.c.*cmd)();
        EXPECT_TRUE(f.c.m_bEditSpotMode);
    }
    Fixture f;
    f.c.m_bEditSpotMode = FALSE;
    f.c.OnFOPFoDrawPolygon();
    EXPECT_FALSE(f.c.m_bEditSpotMode);
}

TEST(CanvasToolCommands, PortToolClearsTheSelection)
{
    Fixture f;
    CFORectShape* p = AddCanvasRect(f.model, 10, 10, 60, 40);
    f.c.AddToSelection(p);
    f.c.m_bMultiSelectionMode = TRUE;
    f.c.OnFOPFoDrawPort();
    EXPECT_TRUE(f.c.PortToolActive);
    EXPECT_FALSE(f.c.m_bMultiSelectionMode);
    EXPECT_EQ(0, f.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(1, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawPort).nCheck);
    f.c.ActionState = 47;
    EXPECT_EQ(1, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawPort).nCheck);
    f.c.OnFOPFoDrawSelect();
    EXPECT_FALSE(f.c.PortToolActive);
    EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawPort).nCheck);
}

TEST(CanvasToolCommands, SelectAndMultiSelect)
{
    Fixture f;
    f.c.OnFOPFoDrawLine();
    f.c.OnFOPFoDrawMultiselect();
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.CurrentDrawType);
    EXPECT_TRUE(f.c.m_bMultiSelectionMode);
    EXPECT_EQ(1, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawMultiselect).nCheck);
    EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);
    // Twice turns it off again.
    f.c.OnFOPFoDrawMultiselect();
    EXPECT_FALSE(f.c.m_bMultiSelectionMode);
    EXPECT_EQ(1, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);

    f.c.m_bSelectEllipse = TRUE;
    f.c.RubberBandCursorMode = TRUE;
    f.c.m_bMultiSelectionMode = TRUE;
    EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);
    f.c.OnFOPFoDrawSelect();
    EXPECT_FALSE(f.c.m_bSelectEllipse);
    EXPECT_FALSE(f.c.RubberBandCursorMode);
    EXPECT_FALSE(f.c.m_bMultiSelectionMode);
    EXPECT_EQ(1, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);
}

namespace {

struct LinkRow
{
    const char* name;
    Command cmd;
    Updater update;
    int nLinkType;
    int nDrawType;
    int nArrows;
    // The button is checked after its own command.
    bool bChecked;
};

const LinkRow kLinks[] = {
    {"normal", &CFOPCanvasCore::OnFOPFoDrawLinkNormal, &CFOPCanvasCore::OnFOPUpdateFoDrawLinkNormal, 91, 91, 0, true},
    {"corner", &CFOPCanvasCore::OnFOPFoLinkA0Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA0Corner, 93, 93, 0, true},
    // Stores 208 and compares 92: never checked by its own command.
    {"upright", &CFOPCanvasCore::OnFOPFoDrawLink, &CFOPCanvasCore::OnFOPUpdateFoDrawLink, 208, 92, 0, false},
    {"bezier", &CFOPCanvasCore::OnFOPFoLinkA0Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA0Bezier, 94, 94, 0, true},
    {"normal a1", &CFOPCanvasCore::OnFOPFoLinkA1Normal, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Normal, 91, 91, 1, true},
    {"normal a2", &CFOPCanvasCore::OnFOPFoLinkA2Normal, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Normal, 91, 91, 2, true},
    {"corner a1", &CFOPCanvasCore::OnFOPFoLinkA1Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Corner, 93, 93, 1, true},
    {"corner a2", &CFOPCanvasCore::OnFOPFoLinkA2Corner, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Corner, 93, 93, 2, true},
    {"upright a1", &CFOPCanvasCore::OnFOPFoLinkA1Upright, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Upright, 92, 92, 1, true},
    {"upright a2", &CFOPCanvasCore::OnFOPFoLinkA2Upright, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Upright, 92, 92, 2, true},
    {"bezier a1", &CFOPCanvasCore::OnFOPFoLinkA1Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA1Bezier, 94, 94, 1, true},
    {"bezier a2", &CFOPCanvasCore::OnFOPFoLinkA2Bezier, &CFOPCanvasCore::OnFOPUpdateFoLinkA2Bezier, 94, 94, 2, true},
    {"turn corner", &CFOPCanvasCore::OnFOPFoLinkTurncorner, &CFOPCanvasCore::OnFOPUpdateFoLinkTurncorner, 368, 368, 0, true},
    {"curve", &CFOPCanvasCore::OnFOPFoCurveLink, &CFOPCanvasCore::OnFOPUpdateFoCurveLink, 243, 243, 0, true},
    {"round corner", &CFOPCanvasCore::OnFOPFoRoundLinkTurncorner, &CFOPCanvasCore::OnFOPUpdateFoRoundLinkTurncorner, 237, 369, 0, true},
    {"arc", &CFOPCanvasCore::OnFOPFoArcLink, &CFOPCanvasCore::OnFOPUpdateFoArcLink, 250, 250, 0, true},
    {"two points curve", &CFOPCanvasCore::OnFOPFoTwoPointsCurveLink, &CFOPCanvasCore::OnFOPUpdateFoTwoPointsCurveLink, 254, 254, 0, true},
    {"centre arrow curve", &CFOPCanvasCore::OnFOPFoCenterArrowCurveLink, &CFOPCanvasCore::OnFOPUpdateFoCenterArrowCurveLink, 255, 255, 0, true},
};

} // namespace

TEST(CanvasToolCommands, LinkToolsArmWithATemplate)
{
    for (const LinkRow& k : kLinks) {
        Fixture f;
        gfxData.m_bCADDrawing = TRUE;
        gfxData.m_nLinkConstrain = 1;
        f.c.ClickPoints.Add(CPoint(5, 5));
        (f.c.*k.cmd)();
        EXPECT_EQ(109, f.c.ActionState) << k.name;
        EXPECT_EQ(k.nDrawType, f.c.CurrentDrawType) << k.name;
        EXPECT_EQ(k.nLinkType, gfxData.m_nCurrentLinkType) << k.name;
        EXPECT_EQ(k.nArrows, gfxData.m_nLinkArrowKind) << k.name;
        EXPECT_EQ(k.nArrows, f.c.LinkArrowKind) << k.name;
        EXPECT_EQ(0, gfxData.m_nLinkConstrain) << k.name;
        EXPECT_EQ(0, f.c.ConstrainDrawing) << k.name;
        EXPECT_EQ(28510u, f.c.LastCursor()) << k.name;
        EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << k.name;
        // The canvas holds the template's only reference.
        CFOLinkShape* pTemplate = f.c.GetTrackLinkShape();
        ASSERT_NE(nullptr, pTemplate) << k.name;
        EXPECT_EQ(1u, pTemplate->GetRefCount()) << k.name;
        EXPECT_EQ(nullptr, f.c.TrackStartPort) << k.name;
        EXPECT_EQ(nullptr, f.c.TrackEndPort) << k.name;
        EXPECT_EQ(k.bChecked ? 1 : 0, f.Update(k.update).nCheck) << k.name;
        // The 41157 button compares with 92 and arrow number 0.
        if (std::string(k.name) != "upright") {
            EXPECT_EQ(0, f.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawLink).nCheck) << k.name;
        }
    }
}

TEST(CanvasToolCommands, LinkToolWithAutomaticPortLinksArmsNothing)
{
    Fixture f;
    CFOPCanvasCore::AutoPortLinkOption = 1;
    f.c.OnFOPFoDrawLine();
    f.c.OnFOPFoLinkA1Bezier();
    EXPECT_EQ(94, gfxData.m_nCurrentLinkType);
    EXPECT_EQ(1, gfxData.m_nLinkArrowKind);
    EXPECT_EQ(54, f.c.ActionState);
    EXPECT_EQ(nullptr, f.c.GetTrackLinkShape());
}

TEST(CanvasToolCommands, NextLinkToolReplacesTheTemplate)
{
    Fixture f;
    f.c.OnFOPFoLinkA0Bezier();
    CFOLinkShape* pFirst = f.c.GetTrackLinkShape();
    ASSERT_NE(nullptr, pFirst);
    pFirst->AddRef();
    f.c.OnFOPFoDrawLinkNormal();
    EXPECT_NE(pFirst, f.c.GetTrackLinkShape());
    // The canvas let the old template go.
    EXPECT_EQ(1u, pFirst->GetRefCount());
    pFirst->Release();
}

// ---- Select mode and the end of the free modes

TEST(CanvasToolState, ResetToSelectModeLeavesEveryTool)
{
    Fixture f;
    CFORectShape* p = AddCanvasRect(f.model, 10, 10, 60, 40);
    f.c.AddToSelection(p);
    f.c.m_bMultiSelectionMode = TRUE;
    f.c.m_bEditSpotMode = TRUE;
    f.c.OnFOPFoDrawCrossLine();
    // Arming ended the free modes; one set now stays through the reset.
    f.c.m_bShearFree = TRUE;
    f.c.GlueSpotMark = CPoint(5, 5);
    f.c.GlueSnapInfo.GlueAlignX = 1;
    const int nArrow = f.c.nArrow;
    f.c.ResetToSelectMode();
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.CurrentDrawType);
    EXPECT_EQ(0, f.c.ConstrainDrawing);
    EXPECT_EQ(nArrow + 1, f.c.nArrow);
    EXPECT_EQ(CPoint(-3421, -3421), f.c.GlueSpotMark);
    EXPECT_EQ(0, f.c.GlueSnapInfo.GlueAlignX);
    // The selection and the modes stay.
    EXPECT_EQ(1, f.c.GetSelectShapes()->GetCount());
    EXPECT_TRUE(f.c.m_bMultiSelectionMode);
    EXPECT_TRUE(f.c.m_bEditSpotMode);
    EXPECT_TRUE(f.c.m_bShearFree);
    // Again on a selecting canvas: only the arrow and the caches.
    f.c.ResetToSelectMode();
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(nArrow + 2, f.c.nArrow);
    EXPECT_EQ(CPoint(-3421, -3421), f.c.GlueSpotMark);
}

TEST(CanvasToolState, RestoreActionStateRecomputesTheMultipleFrame)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 100, 50);
    CFORectShape* b = AddCanvasRect(f.model, 200, 0, 300, 50);
    f.c.AddToSelection(a);
    f.c.AddToSelection(b);
    f.c.m_bShearFree = TRUE;
    f.c.m_bBendFree = TRUE;
    f.c.m_bMirrorFree = TRUE;
    f.c.m_bRotateFree = FALSE;
    f.c.SavedRotateFree = TRUE;
    f.c.RestoreActionState(TRUE);
    EXPECT_FALSE(f.c.m_bShearFree);
    EXPECT_FALSE(f.c.m_bBendFree);
    EXPECT_FALSE(f.c.m_bMirrorFree);
    EXPECT_TRUE(f.c.m_bRotateFree);
    EXPECT_EQ(1, f.c.nMirrorHidden);
    EXPECT_EQ(CPoint(150, -f.c.GetOutLength()), f.c.m_ptRotateCenter);
    const CPoint expected[8] = {{0, 0}, {150, 0}, {300, 0}, {300, 25}, {300, 50}, {150, 50}, {0, 50}, {0, 25}};
    ASSERT_EQ(8, f.c.m_arMultiSelPoints.GetSize());
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(expected[i], f.c.m_arMultiSelPoints[i]) << i;

    // One shape: no rotating handle, the handle array as it was.
    f.c.RemoveAllFromSelection(0, 1, 1);
    f.c.AddToSelection(a);
    f.c.m_arMultiSelPoints.RemoveAll();
    f.c.m_arMultiSelPoints.Add(CPoint(1, 2));
    f.c.m_ptRotateCenter = CPoint(7, 7);
    f.c.RestoreActionState(TRUE);
    EXPECT_EQ(CPoint(-1, -1), f.c.m_ptRotateCenter);
    ASSERT_EQ(1, f.c.m_arMultiSelPoints.GetSize());
    EXPECT_EQ(CPoint(1, 2), f.c.m_arMultiSelPoints[0]);

    // Nothing selected: nothing changes.
    f.c.RemoveAllFromSelection(0, 1, 1);
    f.c.m_bShearFree = TRUE;
    f.c.m_ptRotateCenter = CPoint(7, 7);
    f.c.RestoreActionState(TRUE);
    EXPECT_TRUE(f.c.m_bShearFree);
    EXPECT_EQ(CPoint(7, 7), f.c.m_ptRotateCenter);
}

TEST(CanvasToolState, MirrorLineDragsKeepTheMirrorMode)
{
    for (const int nState : {38, 41, 0}) {
        Fixture f;
        f.c.AddToSelection(AddCanvasRect(f.model, 0, 0, 100, 50));
        f.c.m_bMirrorFree = TRUE;
        f.c.ActionState = nState;
        f.c.RestoreActionState(FALSE);
        EXPECT_EQ(nState != 0, f.c.m_bMirrorFree != FALSE) << nState;
        EXPECT_EQ(nState != 0 ? 0 : 1, f.c.nMirrorHidden) << nState;
    }
}

// ---- The glue spot as the window shows it

namespace {

class GlueCanvas : public StateCanvas
{
public:
    std::vector<CPoint> drawn;
    void OnDrawTrackGluespot(const CPoint& pt) override
    {
        drawn.push_back(pt);
        CFOPCanvasCore::OnDrawTrackGluespot(pt);
    }
};

struct GlueHost : public TestWindowPair
{
    OptionsGuard g;
    SnapModel model;
    GlueCanvas c;
    GlueHost() : TestWindowPair({.bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.SetLogOrigin(0, 0);
        model.ShowGrid(FALSE);
    }
    ~GlueHost()
    {
        c.SetCanvasWnd(nullptr);
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    // The window's pixels of a square about a device point.
    std::vector<COLORREF> Around(const CPoint& d, int r = 40)
    {
        std::vector<COLORREF> px;
        HDC hdc = ::GetDC(hChild);
        for (int y = d.y - r; y <= d.y + r; y++)
            for (int x = d.x - r; x <= d.x + r; x++)
                px.push_back(::GetPixel(hdc, x, y));
        ::ReleaseDC(hChild, hdc);
        return px;
    }
    COLORREF At(int x, int y) const { return PixelAt(x, y); }
};

} // namespace

TEST(CanvasGlueSpot, PlainSpotIsASquareInWindowPixelsAndErasesItself)
{
    GlueHost h;
    const CPoint lp(60, 50);
    const CPoint d = h.Dev(lp);
    const std::vector<COLORREF> before = h.Around(d);
    const COLORREF inside = h.At(d.x, d.y);
    const COLORREF edge = h.At(d.x - 8, d.y);
    h.c.OnDrawTrackGluespot(lp);
    // The square from (x - 2u, y - 2u) with u = 4 pixels; its inside stays.
    EXPECT_NE(edge, h.At(d.x - 8, d.y));
    EXPECT_NE(edge, h.At(d.x, d.y - 8));
    EXPECT_EQ(inside, h.At(d.x, d.y));
    EXPECT_EQ(edge, h.At(d.x - 12, d.y));
    h.c.OnDrawTrackGluespot(lp);
    EXPECT_EQ(before, h.Around(d));
}

TEST(CanvasGlueSpot, GuideLinesAndTheOffGuideMark)
{
    GlueHost h;
    const CPoint lp(60, 80), ax(60, 40);
    const CPoint d = h.Dev(lp), a = h.Dev(ax);
    const COLORREF bg = h.At(d.x, d.y + 10);
    h.c.GlueSnapInfo.GlueAlignX = 1;
    h.c.GlueSnapInfo.GlueAlignXPoint = ax;
    const std::vector<COLORREF> before = h.Around(d, 60);
    h.c.OnDrawTrackGluespot(lp);
    // A vertical guide from 20 pixels above the aligned point to 20 below
    // the spot.
    EXPECT_NE(bg, h.At(d.x, d.y + 19));
    EXPECT_EQ(bg, h.At(d.x, d.y + 23));
    EXPECT_NE(bg, h.At(a.x, a.y - 19));
    EXPECT_NE(bg, h.At(d.x, (d.y + a.y) / 2));
    h.c.OnDrawTrackGluespot(lp);
    EXPECT_EQ(before, h.Around(d, 60));

    // One unit off the guide: the plus and the cross, 24 pixels across.
    const CPoint off(61, 80);
    const CPoint o = h.Dev(off);
    h.c.OnDrawTrackGluespot(off);
    EXPECT_NE(bg, h.At(o.x + 11, o.y));
    EXPECT_NE(bg, h.At(o.x, o.y - 11));
    EXPECT_NE(bg, h.At(o.x + 3, o.y + 3));
    EXPECT_EQ(bg, h.At(o.x, o.y + 19));
    h.c.OnDrawTrackGluespot(off);
    EXPECT_EQ(before, h.Around(d, 60));
}

TEST(CanvasGlueSpot, NothingIsDrawnWhileSnappingIsOff)
{
    GlueHost h;
    h.c.EnablePickNearest(FALSE);
    const CPoint d = h.Dev(CPoint(60, 50));
    const std::vector<COLORREF> before = h.Around(d);
    h.c.OnDrawTrackGluespot(CPoint(60, 50));
    EXPECT_EQ(before, h.Around(d));
}

namespace {

struct HoverRow
{
    const char* name;
    Command arm;
};

const HoverRow kHoverTools[] = {
    {"rectangle", &CFOPCanvasCore::OnFOPFoDrawRectangle},
    {"ellipse", &CFOPCanvasCore::OnFOPFoDrawEllipse},
    {"round rect", &CFOPCanvasCore::OnFOPFoDrawRoundRect},
    {"line", &CFOPCanvasCore::OnFOPFoDrawLine},
    {"arc", &CFOPCanvasCore::OnFOPFoDrawArcLine},
    {"two point bezier", &CFOPCanvasCore::OnFOPFoDrawArrowBezierLine},
    {"width line", &CFOPCanvasCore::OnFOPFoDrawPipeLine},
    {"bezier", &CFOPCanvasCore::OnFOPFoDrawRound},
    {"polyline", &CFOPCanvasCore::OnFOPFoDrawPolyLine},
};

} // namespace

TEST(CanvasGlueSpot, EveryToolDrawsAndErasesTheMarkAtTheSnappedPoint)
{
    for (const HoverRow& k : kHoverTools) {
        GlueHost h;
        h.c.m_bPickNearest = TRUE;
        (h.c.*k.arm)();
        const CPoint snap(120, 90);
        const CPoint d = h.Dev(snap);
        const std::vector<COLORREF> before = h.Around(d);
        const COLORREF edge = h.At(d.x - 8, d.y);
        h.model.snapTo = snap;
        h.c.OnFOPMouseMove(0, h.Dev(CPoint(123, 92)));
        EXPECT_EQ(1, h.c.GlueSpotShown) << k.name;
        EXPECT_EQ(snap, h.c.GlueSpotMark) << k.name;
        EXPECT_EQ(29002u, h.c.LastCursor()) << k.name;
        EXPECT_NE(edge, h.At(d.x - 8, d.y)) << k.name;
        // A second move onto the same point leaves one mark.
        h.c.OnFOPMouseMove(0, h.Dev(CPoint(121, 91)));
        EXPECT_NE(edge, h.At(d.x - 8, d.y)) << k.name;
        h.model.snapTo = CPoint(LONG_MIN, 0);
        h.c.OnFOPMouseMove(0, h.Dev(CPoint(300, 200)));
        EXPECT_EQ(0, h.c.GlueSpotShown) << k.name;
        EXPECT_EQ(before, h.Around(d)) << k.name;
        // Every mark went where it was drawn, in logical units.
        for (const CPoint& p : h.c.drawn)
            EXPECT_EQ(snap, p) << k.name;
        EXPECT_EQ(0u, h.c.drawn.size() % 2) << k.name;
    }
}

// ---- Finishing an in-place text edit

namespace {

int UndoSteps(CFODataModel& model)
{
    CStringArray texts;
    model.GetUndoActionText(&texts);
    return int(texts.GetSize());
}

struct TextHost : GlueHost
{
    CFORectShape* pShape = nullptr;
    TextHost()
    {
        pShape = AddCanvasRect(model, 20, 20, 160, 60);
        pShape->SetObjectCaption("Old");
        model.SetModifiedFlag(FALSE);
    }
    HWND Open()
    {
        c.DoEditingText(CPoint(30, 30), pShape);
        return c.m_hEditWnd;
    }
};

} // namespace

TEST(CanvasTextFinish, EnterCommitsTheCaptionAsOneUndoStep)
{
    TextHost h;
    const int n0 = UndoSteps(h.model);
    const HWND hEdit = h.Open();
    ASSERT_TRUE(hEdit && ::IsWindow(hEdit));
    ::SetWindowTextA(hEdit, "New caption");
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 30;
    h.c.OnFOPTextEditNotify(nullptr, nullptr);
    EXPECT_EQ(CString("New caption"), h.pShape->GetObjectCaption());
    EXPECT_EQ(n0 + 1, UndoSteps(h.model));
    EXPECT_TRUE(h.model.IsModified());
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_EQ(nullptr, h.c.m_hEditWnd);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0, h.c.CurrentDrawType);
    // Undo gives the old caption back.
    h.model.Undo();
    EXPECT_EQ(CString("Old"), h.pShape->GetObjectCaption());
}

TEST(CanvasTextFinish, AnUnchangedTextMakesNoUndoStep)
{
    // Enter on the text as it was, and Escape (which closes every editor).
    for (const bool bEscape : {false, true}) {
        TextHost h;
        const int n0 = UndoSteps(h.model);
        ASSERT_NE(nullptr, h.Open());
        if (bEscape)
            h.c.FinishAllBox(0, CPoint(0, 0));
        else
            h.c.OnTextEditFinish(0, CPoint(0, 0));
        EXPECT_EQ(nullptr, h.c.m_pEditShape) << bEscape;
        EXPECT_EQ(CString("Old"), h.pShape->GetObjectCaption()) << bEscape;
        EXPECT_EQ(n0, UndoSteps(h.model)) << bEscape;
        EXPECT_FALSE(h.model.IsModified()) << bEscape;
    }
}

TEST(CanvasTextFinish, FormFittingKeepsAnUnmodifiedModelUnmodified)
{
    TextHost h;
    h.c.FitFormToView = 1;
    ASSERT_NE(nullptr, h.Open());
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_FALSE(h.model.IsModified());
    const CRect rcPage(h.model.GetPagePosition());
    CRect rcClient;
    h.c.GetTrueClientRectangle(rcClient);
    CSize szView(rcClient.Width() + 400, rcClient.Height() + 400);
    h.c.FODPtoLP(&szView);
    EXPECT_GE(rcPage.right, std::max(160L + 400L, szView.cx));
    EXPECT_GE(rcPage.bottom, std::max(60L + 400L, szView.cy));
}

TEST(CanvasTextFinish, FormFittingGrowsTheFormToAShapeOutOnTheRight)
{
    TextHost h;
    h.c.FitFormToView = 1;
    // Far beyond the page and the view on the right, inside both below.
    AddCanvasRect(h.model, 5000, 30, 5200, 80);
    const CRect rcPage0(h.model.GetPagePosition());
    const CRect rcShapes(h.model.GetAllObjBoundRect());
    CRect rcClient;
    h.c.GetTrueClientRectangle(rcClient);
    CSize szView(rcClient.Width() + 400, rcClient.Height() + 400);
    h.c.FODPtoLP(&szView);
    ASSERT_LT(rcPage0.Width(), rcShapes.right + 400);
    ASSERT_GT(rcShapes.right + 400, szView.cx);
    const HWND hEdit = h.Open();
    ASSERT_TRUE(hEdit && ::IsWindow(hEdit));
    ::SetWindowTextA(hEdit, "Longer caption");
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    const CRect rcPage(h.model.GetPagePosition());
    EXPECT_EQ(0, rcPage.left);
    EXPECT_EQ(0, rcPage.top);
    EXPECT_EQ(std::max(rcShapes.right + 400, rcPage0.right), rcPage.right);
    EXPECT_EQ(std::max({rcShapes.bottom + 400, szView.cy, rcPage0.bottom}), rcPage.bottom);
    // The caption changed: the model stays modified after the fitting.
    EXPECT_TRUE(h.model.IsModified());
}

TEST(CanvasTextFinish, EndWithoutUpdateNeedsAnArmedTool)
{
    TextHost h;
    const HWND hEdit = h.Open();
    ASSERT_NE(nullptr, hEdit);
    ::SetWindowTextA(hEdit, "Typed");
    h.c.EndTextBoxWithoutUpdate(CPoint(0, 0));
    EXPECT_EQ(h.pShape, h.c.m_pEditShape);
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 30;
    const int n0 = UndoSteps(h.model);
    h.c.EndTextBoxWithoutUpdate(CPoint(0, 0));
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_EQ(CString("Typed"), h.pShape->GetObjectCaption());
    EXPECT_EQ(n0 + 1, UndoSteps(h.model));
    // The tool stays armed.
    EXPECT_EQ(23, h.c.ActionState);
    EXPECT_EQ(30, h.c.CurrentDrawType);
}

// ---- Keys passed first to the canvas, and the tear-down

namespace {

class KeyCanvas : public GlueCanvas
{
public:
    int nFinish = 0;
    int nCancelMode = 0;
    void FinishAllBox(UINT f, CPoint p) override
    {
        ++nFinish;
        CFOPCanvasCore::FinishAllBox(f, p);
    }
};

struct CountingTool : FOPMsgHandleTool
{
    int* pDeleted;
    CountingTool(int* p, int nId) : FOPMsgHandleTool(nullptr, nId), pDeleted(p) {}
    ~CountingTool() override { ++*pDeleted; }
};

} // namespace

TEST(CanvasCtrlKeys, EscapeWithTheCaptureCancelsItForEveryMessage)
{
    for (const UINT nMessage : {UINT(WM_KEYDOWN), UINT(WM_CHAR), UINT(WM_KEYUP)}) {
        OptionsGuard g;
        SnapModel model;
        KeyCanvas c;
        HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                    nullptr);
        CWnd wnd;
        wnd.Attach(hWnd);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        ::SetCapture(hWnd);
        ASSERT_EQ(hWnd, ::GetCapture());
        EXPECT_TRUE(c.DoProcessCtrlKeys(&wnd, nMessage, VK_ESCAPE, 1, 0)) << nMessage;
        EXPECT_EQ(1, c.nFinish) << nMessage;
        // The window took WM_CANCELMODE, which ends its capture.
        EXPECT_NE(hWnd, ::GetCapture()) << nMessage;
        ::ReleaseCapture();
        // Without the capture only a key-down Escape is consumed.
        EXPECT_EQ(nMessage == WM_KEYDOWN, c.DoProcessCtrlKeys(&wnd, nMessage, VK_ESCAPE, 1, 0) != FALSE) << nMessage;
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hWnd);
    }
}

TEST(CanvasCtrlKeys, CharactersNeedTheCanvasWindowAndOneShapeInDesignMode)
{
    Fixture f;
    CFORectShape* p = AddCanvasRect(f.model, 0, 0, 50, 50);
    // No window, nothing selected: the character is not the canvas's.
    EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_CHAR, 'a', 1, 0));
    f.c.AddToSelection(p);
    EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_CHAR, 'a', 1, 0));
    // Enter and Tab move on only with a focused run-mode shape.
    EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, VK_RETURN, 1, 0));
    EXPECT_FALSE(f.c.DoProcessCtrlKeys(nullptr, WM_KEYDOWN, 'A', 1, 0));
}

TEST(CanvasCtrlKeys, FocusAndTableEditsKeepToTheirMode)
{
    Fixture f;
    CFORectShape* p = AddCanvasRect(f.model, 0, 0, 50, 50);
    // Design mode: no focus moves.
    EXPECT_FALSE(f.c.DoFocusNewShape(p, 0));
    EXPECT_EQ(nullptr, f.c.GetHittedShape());
    f.model.SetDesignMode(FALSE);
    EXPECT_FALSE(f.c.DoEditTableShape(p, VK_TAB));
    // Run mode: a plain shape takes the focus but starts no control.
    EXPECT_FALSE(f.c.DoFocusNewShape(p, 0));
    EXPECT_EQ(p, f.c.GetHittedShape());
    f.c.DoChangeHitShape(nullptr);
}

TEST(CanvasCtrlKeys, DestroyDeletesThePlugins)
{
    Fixture f;
    int nDeleted = 0;
    f.c.AddPlugin(new CountingTool(&nDeleted, 1));
    f.c.AddPlugin(new CountingTool(&nDeleted, 2));
    f.c.OnFOPDestroy();
    EXPECT_EQ(2, nDeleted);
    EXPECT_EQ(0, f.c.GetPluginCount());
    EXPECT_FALSE(f.c.IsLockUpdate());
}
