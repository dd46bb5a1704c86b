// The caption, callout, dimension line, double line and rich-edit tool
// commands: what they arm, the cursor they show (the CAD cross-hair while
// CAD drawing is on), their update handlers, and the ellipse selection.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "framework/FrameworkMessages.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    void Enable(BOOL bOn) override { nEnable = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

class ToolCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    void FOSetCursor(UINT nId) override { cursors.push_back(nId); }
    void FOSetSystemCursor(LPCSTR) override {}
};

struct CadGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    explicit CadGuard(BOOL bOn) { gfxData.m_bCADDrawing = bOn; }
    ~CadGuard() { gfxData.m_bCADDrawing = bCad; }
};

struct Scene
{
    PagedModel model;
    ToolCanvas c;
    Scene()
    {
        c.SetCurrentModel(&model);
        model.SetDesignMode(TRUE);
    }
    StateCmdUI Update(void (CFOPCanvasCore::*pfn)(CCmdUI*))
    {
        StateCmdUI ui;
        (c.*pfn)(&ui);
        return ui;
    }
};

struct ToolRow
{
    UINT nID;
    void (CFOPCanvasCore::*pfnCommand)();
    void (CFOPCanvasCore::*pfnUpdate)(CCmdUI*);
    int nType;
    int nState;
    UINT nCursor;
    const char* prompt;
};

const ToolRow kTools[] = {
    {41230, &CFOPCanvasCore::OnFOPFoDrawCaptionline, &CFOPCanvasCore::OnFOPUpdateFoDrawCaptionline, 84, 60, 29258,
     "Drawing caption"},
    {41231, &CFOPCanvasCore::OnFOPFoDrawRectCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawRectCallout, 86, 60, 29258,
     "Drawing rectangle callout"},
    {41232, &CFOPCanvasCore::OnFOPFoDrawRoundCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawRoundCallout, 85, 60, 29258,
     "Drawing Round rectangle callout"},
    {41233, &CFOPCanvasCore::OnFOPFoDrawCloudCallout, &CFOPCanvasCore::OnFOPUpdateFoDrawCloudCallout, 87, 60, 29258,
     "Drawing Cloud callout"},
    {41173, &CFOPCanvasCore::OnFOPFoDrawDimLine, &CFOPCanvasCore::OnFOPUpdateFoDrawDimLine, 41, 57, 29004,
     "Drawing Dimension Line Shape"},
    {41234, &CFOPCanvasCore::OnFOPFoDrawHorzDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawHorzDimline, 201, 57, 29004,
     "Drawing Dimension Line Shape"},
    {41235, &CFOPCanvasCore::OnFOPFoDrawVertDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawVertDimline, 202, 57, 29004,
     "Drawing Dimension Line Shape"},
    {41236, &CFOPCanvasCore::OnFOPFoDrawRadiusDimline, &CFOPCanvasCore::OnFOPUpdateFoDrawRadiusDimline, 203, 57,
     29004, "Drawing Dimension Line Shape"},
    {41238, &CFOPCanvasCore::OnFOPFoDrawExtLine, &CFOPCanvasCore::OnFOPUpdateFoDrawExtLine, 204, 94, 28346,
     "Double line"},
    {41269, &CFOPCanvasCore::OnFOPFoDrawRichedit, &CFOPCanvasCore::OnFOPUpdateFoDrawRichedit, 211, 23, 28293,
     "Drawing RichEdit"},
};

} // namespace

TEST(CanvasDrawingToolCmds, EachToolArmsItsTypeStateAndCursorWhateverWasArmed)
{
    CadGuard cad(FALSE);
    for (const ToolRow& r : kTools) {
        SCOPED_TRACE(r.nID);
        Scene s;
        // The cross line leaves a constrained sub-kind armed.
        s.c.OnFOPFoDrawCrossLine();
        ASSERT_NE(0, s.c.ConstrainDrawing);
        s.c.cursors.clear();
        (s.c.*r.pfnCommand)();
        EXPECT_EQ(r.nType, s.c.CurrentDrawType);
        EXPECT_EQ(r.nState, s.c.ActionState);
        EXPECT_EQ(0, s.c.ConstrainDrawing);
        EXPECT_EQ(r.nCursor, s.c.GetCurrentDrawingCursor());
        ASSERT_FALSE(s.c.cursors.empty());
        EXPECT_EQ(r.nCursor, s.c.cursors.back());
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        // Exactly its own button is checked.
        for (const ToolRow& o : kTools) {
            const StateCmdUI ui = s.Update(o.pfnUpdate);
            EXPECT_EQ(-1, ui.nEnable) << o.nID;
            EXPECT_EQ(&o == &r ? 1 : 0, ui.nCheck) << o.nID;
        }
        EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    }
}

TEST(CanvasDrawingToolCmds, CadDrawingShowsTheCrossHairForEveryTool)
{
    CadGuard cad(TRUE);
    for (const ToolRow& r : kTools) {
        SCOPED_TRACE(r.nID);
        Scene s;
        (s.c.*r.pfnCommand)();
        EXPECT_EQ(29442u, s.c.GetCurrentDrawingCursor());
        EXPECT_EQ(r.nType, s.c.CurrentDrawType);
        EXPECT_EQ(r.nState, s.c.ActionState);
    }
}

TEST(CanvasDrawingToolCmds, RunModeDisablesEveryCommandWithoutAMark)
{
    Scene s;
    s.c.OnFOPFoDrawCaptionline();
    s.model.SetDesignMode(FALSE);
    std::vector<void (CFOPCanvasCore::*)(CCmdUI*)> updates;
    for (const ToolRow& r : kTools)
        updates.push_back(r.pfnUpdate);
    updates.push_back(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse);
    for (auto pfn : updates) {
        const StateCmdUI ui = s.Update(pfn);
        EXPECT_EQ(0, ui.nEnable);
        EXPECT_EQ(-1, ui.nCheck);
    }
}

TEST(CanvasDrawingToolCmds, TheRichEditMarkNeedsSubKindZero)
{
    Scene s;
    s.c.OnFOPFoDrawRichedit();
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawRichedit).nCheck);
    s.c.ConstrainDrawing = 1;
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawRichedit).nCheck);
}

TEST(CanvasDrawingToolCmds, EllipseSelectReturnsToSelectModeWithTheEllipseBand)
{
    Scene s;
    s.c.OnFOPFoDrawExtLine();
    s.c.m_bMultiSelectionMode = TRUE;
    s.c.PortToolActive = TRUE;
    s.c.RubberBandCursorMode = TRUE;
    CFODrawShape* pDrop = AddCanvasRect(s.model, 0, 0, 10, 10);
    pDrop->AddRef();
    pDrop->AddRef();
    const DWORD nRefs = pDrop->GetRefCount();
    s.c.DropFeedbackShape = pDrop;

    s.c.OnFOPFoDrawSelectEllipse();
    EXPECT_EQ(nullptr, s.c.DropFeedbackShape);
    EXPECT_EQ(nRefs - 1, pDrop->GetRefCount());
    pDrop->Release();
    EXPECT_EQ(0, s.c.CurrentDrawType);
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_TRUE(s.c.m_bSelectEllipse);
    EXPECT_FALSE(s.c.m_bMultiSelectionMode);
    EXPECT_FALSE(s.c.PortToolActive);
    EXPECT_FALSE(s.c.RubberBandCursorMode);
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);

    // A tool takes the mark away; back in select mode the ellipse band is
    // still chosen, until the rectangle selection.
    s.c.OnFOPFoDrawHorzDimline();
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    s.c.ResetToSelectMode();
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    s.c.m_bMultiSelectionMode = TRUE;
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    s.c.OnFOPFoDrawSelect();
    EXPECT_FALSE(s.c.m_bSelectEllipse);
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelectEllipse).nCheck);
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoDrawSelect).nCheck);
}

TEST(CanvasDrawingToolCmds, TheCommandIdsRouteToTheTools)
{
    CadGuard cad(FALSE);
    for (const ToolRow& r : kTools) {
        SCOPED_TRACE(r.nID);
        Scene s;
        EXPECT_TRUE(s.c.RouteToolCommand(r.nID, CN_COMMAND, nullptr, TRUE));
        EXPECT_TRUE(s.c.RouteToolCommand(r.nID, CN_COMMAND, nullptr));
        EXPECT_EQ(r.nType, s.c.CurrentDrawType);
        EXPECT_EQ(r.nState, s.c.ActionState);
        StateCmdUI ui;
        EXPECT_TRUE(s.c.RouteToolCommand(r.nID, int(CN_UPDATE_COMMAND_UI), &ui));
        EXPECT_EQ(1, ui.nCheck);
    }
    Scene s;
    s.c.OnFOPFoDrawCaptionline();
    EXPECT_TRUE(s.c.RouteToolCommand(41250, CN_COMMAND, nullptr));
    EXPECT_TRUE(s.c.m_bSelectEllipse);
    EXPECT_EQ(0, s.c.CurrentDrawType);
}

TEST(CanvasDrawingToolCmds, CursorsAndPromptsAreModuleResources)
{
    HMODULE hModule = ::GetModuleHandleA("Mapvex.dll");
    ASSERT_NE(nullptr, hModule);
    for (const UINT nCursor : {29258u, 29004u, 28346u, 28293u, 29442u})
        EXPECT_NE(nullptr, ::LoadCursorA(hModule, MAKEINTRESOURCEA(nCursor))) << nCursor;
    std::vector<std::pair<UINT, CString>> prompts;
    for (const ToolRow& r : kTools)
        prompts.emplace_back(r.nID, r.prompt);
    prompts.emplace_back(41250, "Ellipse select");
    for (const auto& k : prompts) {
        SCOPED_TRACE(k.first);
        CString str;
        ASSERT_TRUE(str.LoadString(k.first));
        EXPECT_STREQ(static_cast<LPCSTR>(k.second + "\n" + k.second), static_cast<LPCSTR>(str));
    }
}
