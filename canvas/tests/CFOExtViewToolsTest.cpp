// The extended view's shell, its creation tools and switches (fontwork,
// table, automatic link, the snap switches, find) and its rulers at
// creation.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "CanvasTestSupport.h"
#include "canvas/CFOExtView.h"
#include "canvas/CFOPCanvasShell.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CCmdUI.h"
#include "framework/CMenu.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "shapes/area/CFOPFontworkShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOTableSetDlg.h"

namespace {

class SeeingShell : public CFOPCanvasShell
{
public:
    static int& Alive()
    {
        static int n = 0;
        return n;
    }
    SeeingShell() { ++Alive(); }
    ~SeeingShell() override { --Alive(); }
    int nButton = 0;
    afx_msg void OnLButtonDown(UINT, CPoint) { ++nButton; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SeeingShell, CFOPCanvasShell)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class ToolsExtView : public CFOExtView
{
public:
    using CFOPCanvasCore::m_listSelectShapes;
    std::function<INT_PTR(CFOPFontworkDlg*)> answerFontwork;
    std::function<INT_PTR(CFOTableSetDlg*)> answerTable;
    int nFind = 0, nFindReplace = 0, nFindFrom = -100, nFocus = -1, nMenus = 0;
    UINT TrackCanvasMenu(CMenu*, UINT, const CPoint&, CWnd*) override
    {
        ++nMenus;
        return 0;
    }
    CFOPCanvasShell* CreateCanvasShell() override { return new SeeingShell; }
    INT_PTR DoModalFontworkDialog(CFOPFontworkDlg* pDlg) override
    {
        return answerFontwork ? answerFontwork(pDlg) : IDCANCEL;
    }
    INT_PTR DoModalTableSetDialog(CFOTableSetDlg* pDlg) override
    {
        return answerTable ? answerTable(pDlg) : IDCANCEL;
    }
    int GetFocusIndex() override { return nFocus; }
    void DoFindReplace(int bFindOnly) override
    {
        ++(bFindOnly ? nFind : nFindReplace);
        nFindFrom = FindPosition;
    }
};

// What an update handler did: -1 untouched.
class SeenUI : public CCmdUI
{
public:
    int nEnable = -1, nCheck = -1;
    explicit SeenUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        nEnable = bOn ? 1 : 0;
    }
    void SetCheck(int n) override { nCheck = n; }
};

class ExtViewTools : public ::testing::Test
{
protected:
    PagedModel model;
    CWnd parent;
    ToolsExtView* v = nullptr;

    void Make(BOOL bRulers = FALSE)
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 340, 260, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        model.SetPagePositionNew(CRect(0, 0, 2000, 1500));
        model.SetDesignMode(TRUE);
        v = new ToolsExtView;
        v->m_bWithRulers = bRulers;
        v->SetCurrentModel(&model);
        ASSERT_TRUE(v->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 9, nullptr));
    }
    void TearDown() override
    {
        if (v) {
            v->SetCurrentModel(nullptr);
            v->DestroyWindow();
        }
        if (parent.GetSafeHwnd())
            parent.DestroyWindow();
    }
    void Command(UINT nID) { v->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0); }
    SeenUI Update(UINT nID)
    {
        SeenUI ui(nID);
        ui.DoUpdate(v, FALSE);
        return ui;
    }
    int Count() { return model.GetShapes()->GetCount(); }
};

} // namespace

TEST_F(ExtViewTools, TheShellWatchesAndTheViewStillHandles)
{
    Make();
    auto* pShell = dynamic_cast<SeeingShell*>(v->GetCanvasShell());
    ASSERT_NE(nullptr, pShell);
    EXPECT_TRUE(pShell->IsInstalled());
    AddCanvasRect(model, 20, 20, 120, 80);
    v->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 40));
    v->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 40));
    EXPECT_EQ(1, pShell->nButton);
    EXPECT_EQ(1, v->m_listSelectShapes.GetCount());
}

TEST_F(ExtViewTools, RulersComeWithTheWindowWhenAsked)
{
    Make(TRUE);
    ASSERT_NE(nullptr, v->GetHorzRuler());
    ASSERT_NE(nullptr, v->GetVertRuler());
    EXPECT_EQ(FieldUnit(gfxData.m_nRulerType), v->GetHorzRuler()->GetRulerUnit());
}

TEST_F(ExtViewTools, WithoutRulersAskedNoneAreMade)
{
    Make(FALSE);
    EXPECT_EQ(nullptr, v->GetHorzRuler());
    EXPECT_FALSE(v->IsRulerVisible());
}

TEST_F(ExtViewTools, TheTableStartsAtThirtyAndIsCappedAtTwentyCells)
{
    Make();
    struct Case
    {
        int nRows, nCols;
        BOOL bCapped;
    } const cases[] = {{3, 5, FALSE}, {4, 30, TRUE}};
    for (const Case& k : cases) {
        v->answerTable = [&k](CFOTableSetDlg* pDlg) {
            pDlg->m_nRows = k.nRows;
            pDlg->m_nCols = k.nCols;
            return INT_PTR(IDOK);
        };
        const int n = Count();
        Command(41289);
        ASSERT_EQ(n + 1, Count()) << k.nCols;
        auto* pTable = dynamic_cast<FOXNewTableShape*>(model.GetShapeAt(n));
        ASSERT_NE(nullptr, pTable);
        const CSize cell = v->GetHostTableCell();
        const CRect rc = pTable->GetSnapRect();
        EXPECT_EQ(30, rc.left);
        EXPECT_EQ(50, rc.top);
        EXPECT_NEAR(k.bCapped ? 20 * cell.cx : 2 * cell.cx * k.nCols, rc.Width(), 2) << k.nCols;
    }
    v->answerTable = nullptr;
    const int n = Count();
    Command(41289);
    EXPECT_EQ(n, Count()) << "cancelled";
}

TEST_F(ExtViewTools, FontworkTextBecomesAShapeAtTheCentre)
{
    Make();
    v->answerFontwork = [](CFOPFontworkDlg* pDlg) {
        pDlg->m_strLabel = "Wo";
        pDlg->m_strFaceName = "Arial";
        return INT_PTR(IDOK);
    };
    const int n = Count();
    Command(41270);
    ASSERT_EQ(n + 1, Count());
    auto* pShape = dynamic_cast<CFOPFontworkShape*>(model.GetShapeAt(n));
    ASSERT_NE(nullptr, pShape);
    // The text's origin at the client centre, shifted left by half its width.
    CRect rcClient;
    v->GetClientRect(&rcClient);
    CPoint ptCentre = rcClient.CenterPoint();
    v->FODPtoLP(&ptCentre, 1);
    const CRect rc = pShape->GetSnapRect();
    EXPECT_EQ(ptCentre.y, v->PastePoint.y);
    EXPECT_NEAR(ptCentre.x - rc.Width() / 2, v->PastePoint.x, 2);
    EXPECT_NEAR(ptCentre.x, rc.CenterPoint().x, 6);
    // Enabled in design mode only.
    EXPECT_EQ(1, Update(41270).nEnable);
    model.SetDesignMode(FALSE);
    EXPECT_EQ(0, Update(41270).nEnable);
    // Cancelled: nothing.
    v->answerFontwork = nullptr;
    Command(41270);
    EXPECT_EQ(n + 1, Count());
}

TEST_F(ExtViewTools, AutomaticLinkNeedsTwoShapesWithPorts)
{
    Make();
    EXPECT_EQ(0, Update(41266).nEnable);
    const int n = Count();
    Command(41266);
    EXPECT_EQ(n, Count());
}

TEST_F(ExtViewTools, SnapSwitchesFlipTheModelAndCheckInDesignModeOnly)
{
    Make();
    struct Case
    {
        UINT nID;
        std::function<BOOL()> state;
    } const cases[] = {
        {41293, [this] { return model.IsEnableSnapAidLine(); }},
        {41294, [this] { return model.IsEnableSnapDynGrid(); }},
        {41295, [this] { return v->IsFreeFormDrawing(); }},
    };
    for (const Case& k : cases) {
        const BOOL bStart = k.state();
        Command(k.nID);
        EXPECT_NE(bStart, k.state()) << k.nID;
        EXPECT_EQ(k.state() ? 1 : 0, Update(k.nID).nCheck) << k.nID;
        Command(k.nID);
        EXPECT_EQ(bStart, k.state()) << k.nID;
        model.SetDesignMode(FALSE);
        const SeenUI ui = Update(k.nID);
        EXPECT_EQ(0, ui.nEnable) << k.nID;
        EXPECT_EQ(-1, ui.nCheck) << k.nID;
        model.SetDesignMode(TRUE);
    }
}

TEST_F(ExtViewTools, FindStartsAtTheFocusShape)
{
    Make();
    v->FindPosition = 7;
    v->nFocus = -1;
    Command(41347);
    EXPECT_EQ(1, v->nFind);
    EXPECT_EQ(7, v->nFindFrom) << "no focus shape: the position stays";
    v->nFocus = 3;
    Command(41348);
    EXPECT_EQ(1, v->nFindReplace);
    EXPECT_EQ(3, v->nFindFrom);
}

TEST_F(ExtViewTools, DestroyingTheViewDeletesItsShellOnce)
{
    Make();
    ASSERT_EQ(1, SeeingShell::Alive());
    v->SetCurrentModel(nullptr);
    v->DestroyWindow();  // the view deletes itself with its window
    v = nullptr;
    EXPECT_EQ(0, SeeingShell::Alive());
    EXPECT_TRUE(::IsWindow(parent.GetSafeHwnd()));
}

TEST_F(ExtViewTools, TheContextMenuOnlyInDesignMode)
{
    Make();
    AddCanvasRect(model, 20, 20, 120, 80);
    CPoint pt(50, 40);
    v->ClientToScreen(&pt);
    model.SetDesignMode(FALSE);
    v->SendMessage(WM_CONTEXTMENU, WPARAM(v->GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(0, v->nMenus);
    model.SetDesignMode(TRUE);
    v->SendMessage(WM_CONTEXTMENU, WPARAM(v->GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, v->nMenus);
}
