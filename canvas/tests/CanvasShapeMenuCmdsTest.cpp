// Position and size through the position dialog answered without a window,
// the shape's own menu commands in design and run mode, automatic
// rerouting of the selected links as one undo step, and the update
// handlers of rerouting and port properties.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/FOActionMacros.h"
#include "model/FOGeometryActions.h"
#include "model/tests/ModelLinkFixtures.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFODropMenuEditShape.h"
#include "shapes/controls/CFOMenuButtonShape.h"
#include "ui/dialogs/CFOPropPositionDlg.h"

namespace {

class MenuCanvas : public PaintCanvas
{
public:
    std::function<INT_PTR(CFOPropPositionDlg&)> answer;
    int nDialogs = 0, nEndDrag = 0;
    std::vector<UINT> quickActions;
    INT_PTR DoModalPositionDialog(CFOPropPositionDlg* p) override
    {
        ++nDialogs;
        return answer ? answer(*p) : IDCANCEL;
    }
    void EndDrag(const int& bRedraw) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(bRedraw);
    }
    void DoWhenClickAddi() override { quickActions.push_back(m_nAddiCmdId); }
};

class StepModel : public PagedModel
{
public:
    std::vector<CFODirectActionMacro*> macros;
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        const int n = PagedModel::Do(pAction, nFlag);
        if (n)
            if (CFODirectActionMacro* p = dynamic_cast<CFODirectActionMacro*>(pAction))
                macros.push_back(p);
        return n;
    }
};

struct Fixture
{
    StepModel model;
    MenuCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        model.SetModifiedFlag(FALSE);
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.ClearSelection();
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
};

CRect SnapOf(CFODrawShape* p)
{
    const FOPRect rc = p->GetSnapRect();
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

bool Covers(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

// A rectangle with three states; applying one records it and widens the
// shape by 40 units.
class StateRect : public CFORectShape
{
public:
    std::vector<std::pair<int, std::string>> applied;
    void DoSubMenuChange(const int& nIndex, const CString& strCaption) override
    {
        applied.push_back({nIndex, std::string(strCaption)});
        const CRect rc = SnapOf(this);
        PositionShape(CRect(rc.left, rc.top, rc.right + 40, rc.bottom));
    }
};

StateRect* AddStateRect(CFODataModel& model, const CRect& rc)
{
    StateRect* p = new StateRect;
    p->AddRef();
    p->Create(FOPRect(rc.left, rc.top, rc.right, rc.bottom));
    p->PutPropStringValue(1926, "Red@Green@Blue");
    model.AddShape(p);
    p->Release();
    return p;
}

} // namespace

// ---- Position and size

TEST(CanvasPositionCommand, ShowsTheSelectionBoxInTheModelUnitAndScalesBothShapes)
{
    Fixture f;
    f.model.SetUIUnit(FUNIT_MM);
    CFORectShape* a = AddCanvasRect(f.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(f.model, 300, 120, 400, 200);
    f.Select({a, b});
    auto toUnit = [&](double v, BOOL bVert) {
        f.model.ConvertMapLogTo(FUNIT_MM, v, bVert);
        return v;
    };
    f.c.answer = [&](CFOPropPositionDlg& d) {
        EXPECT_EQ(&f.model, d.m_pModel);
        EXPECT_DOUBLE_EQ(toUnit(100, FALSE), d.m_dXPos);
        EXPECT_DOUBLE_EQ(toUnit(100, TRUE), d.m_dYPos);
        EXPECT_DOUBLE_EQ(toUnit(300, FALSE), d.m_dWidth);
        EXPECT_DOUBLE_EQ(toUnit(100, TRUE), d.m_dHeight);
        EXPECT_DOUBLE_EQ(toUnit(10, TRUE), d.m_dMinSize);
        EXPECT_EQ(0, d.m_nAngle);
        d.m_dWidth = toUnit(600, FALSE);
        return IDOK;
    };
    f.c.OnFOPPosProperties();
    EXPECT_EQ(1, f.c.nDialogs);
    EXPECT_EQ(1, f.c.nEndDrag);
    // The box doubles in width from its left edge: both shapes with it.
    EXPECT_EQ(CRect(100, 100, 300, 150), SnapOf(a));
    EXPECT_EQ(CRect(500, 120, 700, 200), SnapOf(b));
    EXPECT_EQ(1, f.model.GetUndoActionCount());
}

TEST(CanvasPositionCommand, RoundsAfterConversionRotatesByTheAngleAndCancelChangesNothing)
{
    struct Case
    {
        const char* name;
        INT_PTR nAnswer;
        double x, y, w, h;  // pixels, as the dialog hands them back
        int nAngle;
        CRect rcExpected;
        int nSteps;
    };
    const Case cases[] = {
        {"unchanged", IDOK, 40, 60, 100, 50, 0, CRect(40, 60, 140, 110), 0},
        {"moved, rounded", IDOK, 52.6, 60.4, 100, 50, 0, CRect(53, 60, 153, 110), 1},
        {"sized, rounded", IDOK, 40, 60, 120.5, 49.4, 0, CRect(40, 60, 161, 109), 1},
        {"cancel", IDCANCEL, 10, 10, 10, 10, 0, CRect(40, 60, 140, 110), 0},
        {"rotated", IDOK, 40, 60, 100, 50, 90, CRect(65, 35, 115, 135), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        f.model.SetUIUnit(FUNIT_PIXEL);
        double ten = 10.0;
        f.model.ConvertMapLogTo(FUNIT_PIXEL, ten, TRUE);
        ASSERT_DOUBLE_EQ(10.0, ten) << "pixels are logical units here";
        CFORectShape* a = AddCanvasRect(f.model, 40, 60, 140, 110);
        f.Select({a});
        f.c.answer = [&](CFOPropPositionDlg& d) {
            EXPECT_DOUBLE_EQ(40.0, d.m_dXPos);
            EXPECT_DOUBLE_EQ(100.0, d.m_dWidth);
            d.m_dXPos = k.x;
            d.m_dYPos = k.y;
            d.m_dWidth = k.w;
            d.m_dHeight = k.h;
            d.m_nAngle = k.nAngle;
            return k.nAnswer;
        };
        f.c.OnFOPPosProperties();
        EXPECT_EQ(k.rcExpected, SnapOf(a));
        EXPECT_EQ(k.nSteps, f.model.GetUndoActionCount());
    }
}

TEST(CanvasPositionCommand, AWidthBelowTheMinimumComesBackAsTheMinimum)
{
    Fixture f;
    f.model.SetUIUnit(FUNIT_PIXEL);
    CFORectShape* a = AddCanvasRect(f.model, 40, 60, 140, 110);
    f.Select({a});
    f.c.answer = [&](CFOPropPositionDlg& d) {
        d.m_dWidth = 0.0;
        d.m_dHeight = -3.0;
        d.ApplyMinimumSize();
        EXPECT_DOUBLE_EQ(d.m_dMinSize, d.m_dWidth);
        EXPECT_DOUBLE_EQ(-d.m_dMinSize, d.m_dHeight);
        d.m_dHeight = 50.0;
        return IDOK;
    };
    f.c.OnFOPPosProperties();
    EXPECT_EQ(CRect(40, 60, 50, 110), SnapOf(a));
}

TEST(CanvasPositionCommand, NothingSelectedShowsNoDialog)
{
    Fixture f;
    AddCanvasRect(f.model, 40, 60, 140, 110);
    f.c.OnFOPPosProperties();
    EXPECT_EQ(0, f.c.nDialogs);
}

// ---- Edit-menu commands

TEST(CanvasEditMenuCommand, DesignModeAppliesTheStateItemOrPassesTheIdToTheQuickActions)
{
    Fixture f;
    StateRect* s = AddStateRect(f.model, CRect(100, 100, 160, 140));
    CFORectShape* r = AddCanvasRect(f.model, 300, 100, 360, 140);
    f.Select({s});
    const CRect rcOld = SnapOf(s);
    f.c.invalidated.clear();
    f.c.OnFOPEditMenuCommand(31022);
    ASSERT_EQ(1u, s->applied.size());
    EXPECT_EQ(2, s->applied[0].first);
    EXPECT_EQ("Blue", s->applied[0].second);
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(0, f.model.GetUndoActionCount());
    ASSERT_FALSE(f.c.invalidated.empty());
    EXPECT_TRUE(Covers(f.c.invalidated.back(), rcOld));
    EXPECT_TRUE(Covers(f.c.invalidated.back(), SnapOf(s)));
    EXPECT_TRUE(f.c.quickActions.empty());

    // An id past the states is a quick action.
    f.c.OnFOPEditMenuCommand(31023);
    f.c.OnFOPEditMenuCommand(31001);
    EXPECT_EQ(1u, s->applied.size());
    EXPECT_EQ((std::vector<UINT>{31023, 31001}), f.c.quickActions);

    // Two shapes selected, or none: nothing.
    f.model.SetModifiedFlag(FALSE);
    for (bool bTwo : {true, false}) {
        if (bTwo)
            f.Select({s, r});
        else
            f.Select({});
        f.c.OnFOPEditMenuCommand(31020);
        f.c.OnFOPEditMenuCommand(31001);
    }
    EXPECT_EQ(1u, s->applied.size());
    EXPECT_EQ(2u, f.c.quickActions.size());
    EXPECT_FALSE(f.model.IsModified());
}

namespace {

template <class Base> class MenuShape : public Base
{
public:
    CFOControlBase* pControl = nullptr;
    int nAnswer = 0;
    std::vector<UINT> ids;
    CWnd* pLastWnd = nullptr;
    CFOControlBase* GetCurControl() const override { return pControl; }
    int DoMessage(UINT nID, CWnd* pWnd) override
    {
        ids.push_back(nID);
        pLastWnd = pWnd;
        return nAnswer;
    }
};

template <class Base> class ControlOnly : public Base
{
public:
    CFOControlBase* pControl = nullptr;
    CFOControlBase* GetCurControl() const override { return pControl; }
};

// Counts the paints of the canvas window.
int g_nPaints = 0;
WNDPROC g_oldProc = nullptr;

LRESULT CALLBACK CountingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PAINT)
        ++g_nPaints;
    return ::CallWindowProcA(g_oldProc, h, msg, wp, lp);
}

struct RunHost : CanvasHost
{
    MenuCanvas mc;
    RunHost() : CanvasHost(300, 200)
    {
        c.SetCanvasWnd(nullptr);
        mc.SetCanvasWnd(&wnd);
        mc.SetCurrentModel(&model);
        model.GetDefaultProperty()->SetDesignMode(FALSE);
        g_oldProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(hChild, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
    }
    ~RunHost()
    {
        ::SetWindowLongPtrA(hChild, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_oldProc));
        mc.SetFocusShape(nullptr);
        mc.SetCanvasWnd(nullptr);
    }
    int Paints(UINT nID)
    {
        ::ValidateRect(hChild, nullptr);
        g_nPaints = 0;
        mc.OnFOPEditMenuCommand(nID);
        return g_nPaints;
    }
};

template <class T> T* AddShape(CFODataModel& model, T* p)
{
    p->AddRef();
    p->Create(FOPRect(10, 10, 80, 40));
    model.AddShape(p);
    p->Release();
    return p;
}

} // namespace

TEST(CanvasEditMenuCommand, RunModeHandsTheIdToTheFocusMenuShapeOrRedraws)
{
    RunHost h;
    // No focus shape: nothing.
    EXPECT_EQ(0, h.Paints(31021));

    auto* pButton = AddShape(h.model, new MenuShape<CFOMenuButtonShape>);
    auto* pEdit = AddShape(h.model, new MenuShape<CFODropMenuEditShape>);
    auto* pForm = AddShape(h.model, new ControlOnly<CFOPEFormBaseShape>);
    CFOControlBase ctl(pButton);

    struct Case
    {
        const char* name;
        int nWhich;  // 0 button, 1 drop-menu edit, 2 other form shape
        bool bControl;
        int nAnswer;
        int nCalls;
        bool bRedraw;
    };
    const Case cases[] = {
        {"button without control", 0, false, 1, 0, false}, {"button handles", 0, true, 1, 1, false},
        {"button declines", 0, true, 0, 1, true},           {"edit handles", 1, true, 1, 1, false},
        {"edit declines", 1, true, 0, 1, true},             {"other form shape", 2, true, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pButton->ids.clear();
        pEdit->ids.clear();
        pButton->pControl = pEdit->pControl = pForm->pControl = k.bControl ? &ctl : nullptr;
        pButton->nAnswer = pEdit->nAnswer = k.nAnswer;
        CFODrawShape* pFocus = k.nWhich == 0 ? (CFODrawShape*)pButton
                               : k.nWhich == 1 ? (CFODrawShape*)pEdit
                                               : (CFODrawShape*)pForm;
        h.mc.SetFocusShape(pFocus);
        const int nPaints = h.Paints(31021);
        EXPECT_EQ(k.bRedraw, nPaints > 0);
        const auto& ids = k.nWhich == 1 ? pEdit->ids : pButton->ids;
        ASSERT_EQ(size_t(k.nCalls), ids.size());
        if (k.nCalls) {
            EXPECT_EQ(31021u, ids[0]);
            EXPECT_EQ(&h.wnd, (k.nWhich == 1 ? pEdit->pLastWnd : pButton->pLastWnd));
        }
    }
    // Run mode never reaches the quick actions.
    EXPECT_TRUE(h.mc.quickActions.empty());
    pButton->pControl = pEdit->pControl = pForm->pControl = nullptr;
}

// ---- Automatic reroute

namespace {

// A three-point link whose routing, while armed, puts its middle point at
// the route point.
class RoutedLink : public CFOLinkShape
{
public:
    bool bArmed = false;
    CPoint ptRoute = CPoint(0, 0);
    int RelayoutPoints() override
    {
        if (!bArmed || GetPointAt(1) == ptRoute)
            return FALSE;
        SetPointAt(1, ptRoute);
        UpdatePosition();
        return TRUE;
    }
};

RoutedLink* NewRoutedLink(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    RoutedLink* pLink = new RoutedLink;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->SetPointAt(1, CPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
    pLink->AddPoint(b);
    pLink->UpdatePosition();
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    return pLink;
}

std::vector<CPoint> PointsOf(CFODrawShape* p)
{
    std::vector<CPoint> v;
    for (int i = 0; i < p->GetPointCount(); i++)
        v.push_back(p->GetPointAt(i));
    return v;
}

} // namespace

TEST(CanvasAutoReroute, OneStepOfStateAndGeometryPerLinkThatUndoesInRecordedOrder)
{
    Fixture f;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 0, 350, 50), {CPoint(300, 25)});
    CFODrawPortsShape* n3 = NewPortsNode(CRect(0, 200, 50, 250), {CPoint(50, 225)});
    RoutedLink* l1 = NewRoutedLink(n1->GetPortAt(0), n2->GetPortAt(0));
    RoutedLink* l2 = NewRoutedLink(n3->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(f.model, {n1, n2, n3, l1, l2});
    CFORectShape* r = AddCanvasRect(f.model, 100, 300, 150, 350);
    ASSERT_EQ(3, l1->GetPointCount());
    const std::vector<CPoint> old1 = PointsOf(l1), old2 = PointsOf(l2);
    const CRect rcOld1 = SnapOf(l1);
    f.Select({r, l1, l2});
    l1->ptRoute = old1[1] + CSize(0, 30);
    l2->ptRoute = old2[1] + CSize(0, 30);
    l1->bArmed = l2->bArmed = true;
    f.c.invalidated.clear();
    f.c.OnFOPFoAutoReroute();
    l1->bArmed = l2->bArmed = false;

    ASSERT_EQ(1, f.model.GetUndoActionCount());
    ASSERT_EQ(1u, f.model.macros.size());
    CFODirectActionMacro* pMacro = f.model.macros[0];
    EXPECT_EQ(4022u, pMacro->GetActionType());
    EXPECT_TRUE(pMacro->IsKeepUndoOrder());
    CString strText, strExpected;
    pMacro->Sprint(strText);
    strExpected.LoadString(28511);
    EXPECT_EQ(strExpected, strText);
    std::vector<UINT> ids;
    CFOBaseActionMacro::CActionList* pList = pMacro->GetActionList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        ids.push_back(pList->GetNext(pos)->GetID());
    EXPECT_EQ((std::vector<UINT>{FO_ACTION_LINKAUTOLAYOUTSTATE, FO_ACTION_GEO, FO_ACTION_LINKAUTOLAYOUTSTATE,
                                 FO_ACTION_GEO}),
              ids);

    EXPECT_EQ(old1[1] + CSize(0, 30), l1->GetPointAt(1));
    EXPECT_EQ(old2[1] + CSize(0, 30), l2->GetPointAt(1));
    EXPECT_TRUE(l1->IsOldLayoutStyle());
    EXPECT_TRUE(l2->IsOldLayoutStyle());
    ASSERT_FALSE(f.c.invalidated.empty());
    EXPECT_TRUE(Covers(f.c.invalidated.front(), rcOld1));
    EXPECT_TRUE(Covers(f.c.invalidated.front(), SnapOf(l1)));
    EXPECT_TRUE(Covers(f.c.invalidated.front(), SnapOf(l2)));

    ASSERT_NE(nullptr, f.model.Undo());
    EXPECT_EQ(old1, PointsOf(l1));
    EXPECT_EQ(old2, PointsOf(l2));
    EXPECT_FALSE(l1->IsOldLayoutStyle());
    EXPECT_FALSE(l2->IsOldLayoutStyle());
    ASSERT_NE(nullptr, f.model.Redo());
    EXPECT_EQ(old1[1] + CSize(0, 30), l1->GetPointAt(1));
    EXPECT_TRUE(l1->IsOldLayoutStyle());
}

TEST(CanvasAutoReroute, NoLinkSelectedRecordsAndRepaintsNothing)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 100, 300, 150, 350);
    for (bool bSelect : {false, true}) {
        f.Select({});
        if (bSelect)
            f.Select({r});
        f.c.invalidated.clear();
        f.c.OnFOPFoAutoReroute();
        EXPECT_EQ(0, f.model.GetUndoActionCount());
        EXPECT_TRUE(f.c.invalidated.empty());
        EXPECT_EQ(0, f.c.GetUndoBreakLevel());
        EXPECT_EQ(nullptr, f.c.GetOpenActionMacro());
    }
}

// ---- Update handlers

TEST(CanvasShapeMenuUpdates, RerouteNeedsALinkAndPortPropertiesAPortBothInDesignMode)
{
    Fixture f;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25), CPoint(25, 50)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 0, 350, 50), {CPoint(300, 25)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(f.model, {n1, n2, pLink});
    CFORectShape* r = AddCanvasRect(f.model, 100, 300, 150, 350);
    EXPECT_EQ(0, f.c.GetPortsCount());

    struct Case
    {
        const char* name;
        std::vector<CFODrawShape*> selection;
        BOOL bDesign;
        int nPorts;
        int nReroute;
        int nPortProp;
    };
    const Case cases[] = {
        {"nothing", {}, TRUE, 0, 0, 0},
        {"rectangle", {r}, TRUE, 0, 0, 0},
        {"link", {r, pLink}, TRUE, 0, 1, 0},
        {"link, run mode", {pLink}, FALSE, 0, 0, 0},
        {"two ports", {n1->GetPortAt(0), r, n1->GetPortAt(1)}, TRUE, 2, 0, 1},
        {"port, run mode", {n1->GetPortAt(0)}, FALSE, 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.c.ClearSelection();
        for (CFODrawShape* p : k.selection)
            f.c.AddToSelection(p);
        f.model.GetDefaultProperty()->SetDesignMode(k.bDesign);
        EXPECT_EQ(k.nPorts, f.c.GetPortsCount());
        StateCmdUI reroute, port;
        f.c.OnFOPUpdateFoAutoReroute(&reroute);
        f.c.OnFOPUpdateFopPortProp(&port);
        EXPECT_EQ(k.nReroute, reroute.nEnabled);
        EXPECT_EQ(k.nPortProp, port.nEnabled);
    }
}
