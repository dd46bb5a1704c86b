// The drawing window routes the drawing and link tool commands by their
// command ids to its canvas: WM_COMMAND arms the tool, the update pass
// checks its button, enables it in design mode and disables it (and so
// refuses it as a menu command) in run mode; ids outside the map stay
// unhandled, and a derived window's own map entry wins.
#include <gtest/gtest.h>

#include "canvas/CFOPDrawWnd.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CCmdUI.h"
#include "framework/CWnd.h"
#include "framework/FrameworkMessages.h"
#include "framework/MessageMap.h"
#include "geometry/FOPRect.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "render/FOGlobalData.h"

namespace {

class RouteWnd : public CFOPDrawWnd
{
public:
    int nDialogs = 0;
    int nOwnRectangle = 0;
    BOOL bOwnMap = FALSE;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
    // The dialog commands are cancelled: no modal loop in a test.
    BOOL DoTableSetDialog(int&, int&, int&, int&, int&) override { return ++nDialogs, FALSE; }
    BOOL DoImageFileDialog(CString&) override { return ++nDialogs, FALSE; }
    BOOL DoMultiPolySetDialog(int&, int&, int&, int&, int&) override { return ++nDialogs, FALSE; }

protected:
    void OnOwnRectangle()
    {
        if (bOwnMap)
            ++nOwnRectangle;
        else
            OnFOPFoDrawRectangle();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteWnd, CFOPDrawWnd)
ON_COMMAND(41095, &RouteWnd::OnOwnRectangle)
END_MESSAGE_MAP()

class StateCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    explicit StateCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        nEnable = bOn ? 1 : 0;
    }
    void SetCheck(int n) override { nCheck = n; }
};

struct CountingTool : FOPMsgHandleTool
{
    int* pDeleted;
    CountingTool(int* p, int nId) : FOPMsgHandleTool(nullptr, nId), pDeleted(p) {}
    ~CountingTool() override { ++*pDeleted; }
};

struct OptionsGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    int nLinkType = gfxData.m_nCurrentLinkType;
    int nArrows = gfxData.m_nLinkArrowKind;
    int nConstrain = gfxData.m_nLinkConstrain;
    int nAutoPort = CFOPCanvasCore::AutoPortLinkOption;
    OptionsGuard()
    {
        gfxData.m_bCADDrawing = FALSE;
        CFOPCanvasCore::AutoPortLinkOption = 0;
    }
    ~OptionsGuard()
    {
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_nCurrentLinkType = nLinkType;
        gfxData.m_nLinkArrowKind = nArrows;
        gfxData.m_nLinkConstrain = nConstrain;
        CFOPCanvasCore::AutoPortLinkOption = nAutoPort;
    }
};

class Host
{
public:
    OptionsGuard options;
    CWnd parent;
    RouteWnd c;
    CFODataModel model;
    Host()
    {
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 320, 220), nullptr, 0);
        c.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
        c.SetCurrentModel(&model);
        c.SetContainerSize(300, 200);
        model.SetDesignMode(TRUE);
    }
    ~Host()
    {
        c.DestroyWindow();
        parent.DestroyWindow();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    void Send(UINT nID) { ::SendMessageA(c.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(nID, 0), 0); }
    StateCmdUI Update(UINT nID)
    {
        StateCmdUI ui(nID);
        ui.DoUpdate(&c, TRUE);
        return ui;
    }
};

struct ToolRow
{
    UINT nID;
    int nState;
    int nDrawType;
    int nLinkType;  // 0 for a drawing tool
    int nArrows;
    bool bChecked;  // its own button after the command
};

const ToolRow kRows[] = {
    {41172, 48, 40, 0, 0, true},    {41070, 18, 23, 0, 0, true},    {41038, 23, 258, 0, 0, true},
    {41039, 23, 32, 0, 0, true},    {41036, 23, 2, 0, 0, true},     {41160, 23, 361, 0, 0, true},
    {41084, 23, 363, 0, 0, true},   {41082, 54, 24, 0, 0, true},    {41143, 54, 39, 0, 0, true},
    {41186, 63, 47, 0, 0, true},    {41191, 66, 81, 0, 0, true},    {41187, 73, 48, 0, 0, true},
    {41190, 80, 49, 0, 0, true},    {41138, 87, 36, 0, 0, true},    {41139, 90, 37, 0, 0, true},
    {41140, 92, 38, 0, 0, true},    {41333, 94, 267, 0, 0, true},   {41288, 100, 232, 0, 0, true},
    {41334, 100, 273, 0, 0, true},  {41086, 100, 28, 0, 0, true},   {41093, 103, 29, 0, 0, true},
    {41083, 157, 26, 0, 0, true},   {41085, 157, 27, 0, 0, true},   {41174, 46, 90, 0, 0, true},
    {41155, 109, 91, 91, 0, true},  {41156, 109, 93, 93, 0, true},  {41157, 109, 92, 208, 0, false},
    {41158, 109, 94, 94, 0, true},  {41161, 109, 91, 91, 1, true},  {41162, 109, 91, 91, 2, true},
    {41163, 109, 93, 93, 1, true},  {41164, 109, 93, 93, 2, true},  {41165, 109, 92, 92, 1, true},
    {41166, 109, 92, 92, 2, true}, {41167, 109, 94, 94, 1, true},  {41168, 109, 94, 94, 2, true},
    {41248, 109, 368, 368, 0, true}, {41296, 109, 243, 243, 0, true}, {41297, 109, 369, 237, 0, true},
    {41299, 109, 250, 250, 0, true},
};

} // namespace

TEST(CanvasToolRouting, EveryToolIdArmsItsToolAndChecksItsButton)
{
    for (const ToolRow& r : kRows) {
        Host h;
        h.Send(r.nID);
        EXPECT_EQ(r.nState, h.c.ActionState) << r.nID;
        EXPECT_EQ(r.nDrawType, h.c.CurrentDrawType) << r.nID;
        if (r.nLinkType) {
            EXPECT_EQ(r.nLinkType, gfxData.m_nCurrentLinkType) << r.nID;
            EXPECT_EQ(r.nArrows, gfxData.m_nLinkArrowKind) << r.nID;
            EXPECT_NE(nullptr, h.c.m_pTrackLinkShape) << r.nID;
        }
        const StateCmdUI ui = h.Update(r.nID);
        EXPECT_EQ(r.bChecked ? 1 : 0, ui.nCheck) << r.nID;
        // The handler never enables; the route's answer that a handler
        // exists does.
        EXPECT_EQ(1, ui.nEnable) << r.nID;
        EXPECT_TRUE(ui.m_bEnableChanged) << r.nID;
        // The select command brings the canvas back.
        h.Send(41057);
        EXPECT_EQ(0, h.c.ActionState) << r.nID;
        EXPECT_EQ(0, h.c.CurrentDrawType) << r.nID;
        EXPECT_EQ(1, h.Update(41057).nCheck) << r.nID;
    }
}

TEST(CanvasToolRouting, DialogCommandsAndMultiSelectRunThroughTheWindow)
{
    Host h;
    for (const UINT nID : {41179u, 41056u, 41159u})
        h.Send(nID);
    EXPECT_EQ(3, h.c.nDialogs);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0, h.Update(41179).nCheck);
    h.Send(41185);
    EXPECT_TRUE(h.c.m_bMultiSelectionMode);
    EXPECT_EQ(1, h.Update(41185).nCheck);
    EXPECT_EQ(0, h.Update(41057).nCheck);
    h.Send(41185);
    EXPECT_FALSE(h.c.m_bMultiSelectionMode);
}

TEST(CanvasToolRouting, RunModeDisablesAndOtherIdsStayUnhandled)
{
    Host h;
    h.model.SetDesignMode(FALSE);
    for (const UINT nID : {41095u, 41057u, 41155u, 41179u}) {
        const StateCmdUI ui = h.Update(nID);
        EXPECT_EQ(0, ui.nEnable) << nID;
        EXPECT_EQ(-1, ui.nCheck) << nID;
    }
    // A menu command disabled by its handler is not carried out; routed
    // directly, the command still runs.
    h.Send(41082);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_TRUE(h.c.RouteHostCommand(CFOPCanvasCore::FOPHostDrawWnd, 41082, CN_COMMAND, nullptr));
    EXPECT_EQ(54, h.c.ActionState);
    // A foreign id is not routed, nor is another code for a tool's id.
    h.model.SetDesignMode(TRUE);
    EXPECT_FALSE(h.c.RouteHostCommand(CFOPCanvasCore::FOPHostDrawWnd, 0, CN_COMMAND, nullptr));
    for (const UINT nID : {41310u, 41999u}) {
        EXPECT_FALSE(h.c.RouteHostCommand(CFOPCanvasCore::FOPHostDrawWnd, nID, CN_COMMAND, nullptr)) << nID;
        EXPECT_EQ(0, h.Update(nID).nEnable) << nID;
    }
    EXPECT_FALSE(h.c.RouteHostCommand(CFOPCanvasCore::FOPHostDrawWnd, 41095, 0x4E0000, nullptr));
    EXPECT_EQ(54, h.c.ActionState);
}

TEST(CanvasToolRouting, TheWindowsOwnMapEntryWins)
{
    Host h;
    h.c.bOwnMap = TRUE;
    h.Send(41095);
    EXPECT_EQ(1, h.c.nOwnRectangle);
    EXPECT_EQ(0, h.c.ActionState);
    h.c.bOwnMap = FALSE;
    h.Send(41095);
    EXPECT_EQ(23, h.c.ActionState);
    EXPECT_EQ(30, h.c.CurrentDrawType);
    EXPECT_EQ(1, h.Update(41095).nCheck);
}

TEST(CanvasToolRouting, DestroyingTheWindowClosesTheEditorAndFreesThePlugins)
{
    Host h;
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(20, 20, 160, 60));
    p->SetObjectCaption("Old");
    h.model.AddShape(p);
    int nDeleted = 0;
    h.c.AddPlugin(new CountingTool(&nDeleted, 1));
    h.c.AddPlugin(new CountingTool(&nDeleted, 2));
    h.c.DoEditingText(CPoint(30, 30), p);
    CFONewDrawEdit* pEdit = p->GetCurrentControl();
    ASSERT_NE(nullptr, pEdit);
    ::SetWindowTextA(pEdit->GetSafeHwnd(), "Typed");
    h.c.DestroyWindow();
    EXPECT_EQ(2, nDeleted);
    EXPECT_EQ(0, h.c.GetPluginCount());
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_FALSE(h.c.IsLockUpdate());
    // The typed text was committed, not lost.
    EXPECT_EQ(CString("Typed"), p->GetObjectCaption());
    p->Release();
}
