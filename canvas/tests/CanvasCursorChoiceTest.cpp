// The cursor choice: a table of what lies under the mouse against the
// cursor the canvas names, the resize cursors of the axis directions, the
// free modes, ports where a link can start, the hover focus with its
// quick-action handles, the template glue mark, and the cursor resources
// of the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CanvasCursorSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// A rectangle whose hover-focus flag the tests can read.
class FocusRect : public CFORectShape
{
public:
    BOOL Focused() const { return m_bFocus; }
};

std::string Str(const CRect& rc)
{
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

FocusRect* AddFocusRect(CFODataModel& model, long l, long t, long r, long b)
{
    FocusRect* p = new FocusRect;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}

// The frame grips of (100, 100, 200, 160), as the selection's drawing
// leaves them.
void FillFrameGrips(CFOPHandleList& list)
{
    list.Clear();
    const long xs[3] = {100, 150, 200}, ys[3] = {100, 130, 160};
    int kind = 1;
    for (long y : ys)
        for (long x : xs)
            if (!(x == 150 && y == 130))
                list.AddHandle(new CFOPHandle(FOPPoint(x, y), FOPHdlKind(kind++)), FALSE);
}

struct GlobalsGuard
{
    BOOL bLinkOnLink = gfxShapeData.m_bLinkOnLink, bCad = gfxData.m_bCADDrawing, bAddi = gfxData.m_bWithAddiShowing;
    ~GlobalsGuard()
    {
        gfxShapeData.m_bLinkOnLink = bLinkOnLink;
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_bWithAddiShowing = bAddi;
    }
};

// Windowless; points are logical and go to the choice as device points.
struct Scene
{
    PagedModel model;
    CursorCanvas c;
    FocusRect* rect = nullptr;
    Scene()
    {
        c.SetCurrentModel(&model);
        rect = AddFocusRect(model, 100, 100, 200, 160);
        // Without its default ports the body is body all over.
        rect->RemoveAllPorts();
    }
    void Select()
    {
        c.AddToSelection(rect);
        FillFrameGrips(c.m_listNormalHandles);
    }
    CPoint Dev(CPoint lp)
    {
        c.FOLPtoDP(&lp, 1);
        return lp;
    }
    // The cursor over a logical point.
    UINT At(CPoint lp, UINT nFlags = 0)
    {
        c.shown.clear();
        c.PickCursor(nFlags, Dev(lp));
        return c.Last();
    }
};

} // namespace

TEST(CanvasCursorChoice, WhatLiesUnderTheMouse)
{
    GlobalsGuard g;
    struct Case
    {
        const char* name;
        std::function<void(Scene&)> set;
        CPoint pt;
        UINT nFlags;
        UINT cursor;
    };
    const Case cases[] = {
        {"empty canvas", [](Scene&) {}, {300, 300}, 0, 32512},
        {"body of a shape", [](Scene&) {}, {150, 130}, 0, 28225},
        {"body of a selected shape", [](Scene& s) { s.Select(); }, {150, 130}, 0, 28225},
        {"move-protected body", [](Scene& s) { s.rect->SetMoveProtect(TRUE); }, {150, 130}, 0, 32512},
        {"multiple-selection mode", [](Scene& s) { s.c.m_bMultiSelectionMode = TRUE; }, {150, 130}, 0, 29175},
        {"top-left grip", [](Scene& s) { s.Select(); }, {100, 100}, 0, 28275},
        {"top grip", [](Scene& s) { s.Select(); }, {150, 100}, 0, 28263},
        {"top-right grip", [](Scene& s) { s.Select(); }, {200, 100}, 0, 28274},
        {"right grip", [](Scene& s) { s.Select(); }, {200, 130}, 0, 28272},
        {"bottom-right grip", [](Scene& s) { s.Select(); }, {200, 160}, 0, 28275},
        {"bottom grip", [](Scene& s) { s.Select(); }, {150, 160}, 0, 28263},
        {"bottom-left grip", [](Scene& s) { s.Select(); }, {100, 160}, 0, 28274},
        {"left grip", [](Scene& s) { s.Select(); }, {100, 130}, 0, 28272},
        {"flipped axis, top-left", [](Scene& s) { s.Select(); s.c.SetCanvasAxisDirection(-1); }, {100, 100}, 0, 28274},
        {"flipped axis, top-right", [](Scene& s) { s.Select(); s.c.SetCanvasAxisDirection(-1); }, {200, 100}, 0, 28275},
        {"flipped axis, top", [](Scene& s) { s.Select(); s.c.SetCanvasAxisDirection(-1); }, {150, 100}, 0, 28263},
        {"flipped axis, left", [](Scene& s) { s.Select(); s.c.SetCanvasAxisDirection(-1); }, {100, 130}, 0, 28272},
        {"free mirror mode on a grip", [](Scene& s) { s.Select(); s.c.m_bMirrorFree = TRUE; }, {100, 100}, 0, 29173},
        {"free shear, corner", [](Scene& s) { s.Select(); s.c.m_bShearFree = TRUE; }, {200, 160}, 0, 28354},
        {"free shear, top", [](Scene& s) { s.Select(); s.c.m_bShearFree = TRUE; }, {150, 100}, 0, 29193},
        {"free shear, right", [](Scene& s) { s.Select(); s.c.m_bShearFree = TRUE; }, {200, 130}, 0, 29192},
        {"free bend", [](Scene& s) { s.Select(); s.c.m_bBendFree = TRUE; }, {150, 160}, 0, 29236},
        {"multiple selection frame grip", [](Scene& s) {
             s.Select();
             s.c.AddToSelection(AddCanvasRect(s.model, 300, 100, 340, 160));
         }, {100, 100}, 0, 28275},
        {"outside design mode", [](Scene& s) { s.Select(); s.model.SetDesignMode(FALSE); }, {100, 100}, 0, 32512},
    };
    for (const Case& k : cases) {
        Scene s;
        k.set(s);
        EXPECT_EQ(k.cursor, s.At(k.pt, k.nFlags)) << k.name;
    }
}

TEST(CanvasCursorChoice, AnOpenEditorGivesTheIBeamEvenOverGrips)
{
    Scene s;
    s.Select();
    HWND hEdit = ::CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    s.c.m_pEditShape = s.rect;
    s.c.m_hEditWnd = hEdit;
    EXPECT_EQ(UINT(32513), s.At(CPoint(100, 100)));
    s.c.m_pEditShape = nullptr;
    s.c.m_hEditWnd = nullptr;
    ::DestroyWindow(hEdit);
    EXPECT_EQ(UINT(28275), s.At(CPoint(100, 100)));
}

TEST(CanvasCursorChoice, LockedShapeGripLeavesTheCursor)
{
    Scene s;
    s.Select();
    s.rect->PutPropBoolValue(1310, TRUE);
    s.c.shown.clear();
    s.c.PickCursor(0, s.Dev(CPoint(100, 100)));
    EXPECT_TRUE(s.c.shown.empty());
    EXPECT_EQ(s.rect, s.c.PickedShape);
}

TEST(CanvasCursorChoice, ResizeCursorOfEachDirection)
{
    CursorCanvas c;
    const UINT plain[8] = {28275, 28263, 28274, 28272, 28275, 28263, 28274, 28272};
    const UINT flipped[8] = {28274, 28263, 28275, 28272, 28274, 28263, 28275, 28272};
    for (int d = 0; d < 8; d++) {
        c.SetCanvasAxisDirection(1);
        c.ChangeCursorWithID(d);
        EXPECT_EQ(plain[d], c.Last()) << d;
        c.SetCanvasAxisDirection(-1);
        c.ChangeCursorWithID(d);
        EXPECT_EQ(flipped[d], c.Last()) << d;
    }
    c.shown.clear();
    c.ChangeCursorWithID(8);
    c.ChangeCursorWithID(-1);
    EXPECT_TRUE(c.shown.empty());
}

TEST(CanvasCursorChoice, PortsWhereALinkCanStart)
{
    GlobalsGuard g;
    struct Case
    {
        const char* name;
        int connectType, maxLinks;
        BOOL linkOnLink, holeLinks;
        bool hand;
    };
    const Case cases[] = {
        {"in and out", 0, -1, FALSE, TRUE, true},
        {"out only", 2, -1, FALSE, TRUE, true},
        {"in only", 1, -1, FALSE, TRUE, false},
        {"in only with links on links", 1, -1, TRUE, TRUE, true},
        {"no room for another link", 0, 0, TRUE, TRUE, false},
        {"hole links forbidden", 0, -1, FALSE, FALSE, false},
    };
    for (const Case& k : cases) {
        Scene s;
        CFOPortShape* port = s.rect->CreateDefaultPort(0.0, 0.5);
        const CPoint pt = CRect(port->GetSnapRect()).CenterPoint();
        port->PutPropIntValue(1928, k.connectType);
        if (k.maxLinks >= 0)
            port->PutPropIntValue(1930, k.maxLinks);
        gfxShapeData.m_bLinkOnLink = k.linkOnLink;
        s.model.SetAllowHoleLink(k.holeLinks);
        const UINT n = s.At(pt);
        EXPECT_EQ(k.hand, n == 28354u) << k.name;
        EXPECT_EQ(k.hand, s.c.GetCurrentDrawingCursor() == 28354u) << k.name;
        EXPECT_EQ(k.holeLinks ? port : nullptr, s.c.HoverPort) << k.name;
    }
}

TEST(CanvasCursorChoice, CadModeTurnsThePointCursorIntoTheLargeCrosshair)
{
    GlobalsGuard g;
    CursorCanvas c;
    gfxData.m_bCADDrawing = FALSE;
    c.ShowPointMoveCursor();
    EXPECT_EQ(UINT(28442), c.Last());
    gfxData.m_bCADDrawing = TRUE;
    c.ShowPointMoveCursor();
    EXPECT_EQ(UINT(29442), c.Last());
}

TEST(CanvasCursorChoice, TableInsideAreaShowsTheArrowAndItsRimTheBodyCursor)
{
    Scene s;
    CFOPTableShape* table = new CFOPTableShape;
    table->AddRef();
    CRect rc(300, 100, 400, 200);
    table->Create(rc, 2, 2, "");
    s.model.AddShape(table);
    table->Release();
    EXPECT_EQ(UINT(32512), s.At(CPoint(350, 150)));
    const CRect inside = table->GetInsideRect();
    ASSERT_FALSE(inside.PtInRect(CPoint(table->GetSnapRect().left, 150)));
    EXPECT_EQ(UINT(28225), s.At(CPoint(table->GetSnapRect().left, 150)));
}

TEST(CanvasCursorChoice, SecondSelectValueShowsTheArrowAndTellsTheBody)
{
    Scene s;
    s.c.ActionState = 138;
    EXPECT_EQ(1, s.c.PickShapeCursor(0, CPoint(150, 130)));
    EXPECT_EQ(UINT(32512), s.c.Last());
    EXPECT_EQ(s.rect, s.c.DblClkHitShape);
    EXPECT_EQ(s.rect, s.c.PickedShape);
    s.rect->SetRotateProtect(TRUE);
    EXPECT_EQ(0, s.c.PickShapeCursor(0, CPoint(150, 130)));
    EXPECT_EQ(0, s.c.PickShapeCursor(0, CPoint(300, 300)));
    EXPECT_EQ(nullptr, s.c.PickedShape);
    EXPECT_EQ(nullptr, s.c.m_pAddiShape);
}

TEST(CanvasCursorChoice, HoverFocusFollowsTheMouseAndWaitsOnTheWayToTheFirstHandle)
{
    GlobalsGuard g;
    gfxData.m_bWithAddiShowing = TRUE;
    Scene s;
    FocusRect* other = AddFocusRect(s.model, 210, 100, 260, 160);
    other->RemoveAllPorts();
    auto hover = [&s](CPoint lp) { return s.c.PickShapeCursor(0, lp); };
    // The bound rectangle grown by n; its top follows the caption area,
    // which the shape base works out lazily, so only its bound is checked.
    auto grown = [](CFODrawShape* p, int n, const CRect& rc) {
        CRect b(p->GetBoundRect());
        b.NormalizeRect();
        b.InflateRect(n, n);
        return rc.left == b.left && rc.right == b.right && rc.bottom == b.bottom &&
               rc.top <= CRect(p->GetSnapRect()).top - n;
    };

    EXPECT_EQ(1, hover(CPoint(150, 130)));
    EXPECT_EQ(UINT(28225), s.c.Last());
    EXPECT_EQ(s.rect, s.c.m_pAddiShape);
    EXPECT_TRUE(s.rect->Focused());
    ASSERT_GT(s.c.m_listAddiHandles.GetHandleCount(), 0);
    ASSERT_FALSE(s.c.invalidated.empty());
    // The first focus grows by twice 3 device pixels in logical units.
    EXPECT_TRUE(grown(s.rect, 6, s.c.invalidated.back())) << Str(s.c.invalidated.back());

    // t is two thirds of the model's handle size; the focus is kept within
    // 3t of the shape.
    const int t = (2 * std::max(s.model.m_nHandleSize, 1)) / 3;
    const CRect rcNear = [&] {
        CRect rc(s.rect->GetBoundRect());
        rc.InflateRect(3 * t, 3 * t);
        return rc;
    }();
    const CPoint onOther(210 + (rcNear.right - 210) / 2, 130);
    ASSERT_TRUE(rcNear.PtInRect(onOther));
    // Towards the first handle over the other shape: the focus stays while
    // the mouse is inside the 12 by 12 square around the handle's centre,
    // even off the handle itself.
    const CPoint d = s.Dev(onOther);
    s.c.m_listAddiHandles.GetHandle(0)->SetItemRect(CRect(d.x + 2, d.y + 2, d.x + 6, d.y + 6));
    hover(onOther);
    EXPECT_EQ(s.rect, s.c.m_pAddiShape);
    EXPECT_TRUE(s.rect->Focused());
    EXPECT_FALSE(other->Focused());

    // Out of the square but still near: the other shape takes the focus.
    s.c.invalidated.clear();
    hover(CPoint(onOther.x, 155));
    EXPECT_EQ(other, s.c.m_pAddiShape);
    EXPECT_FALSE(s.rect->Focused());
    EXPECT_TRUE(other->Focused());
    ASSERT_EQ(2u, s.c.invalidated.size());
    EXPECT_TRUE(grown(s.rect, 2 * t, s.c.invalidated[0])) << Str(s.c.invalidated[0]);
    EXPECT_TRUE(grown(other, 2 * t, s.c.invalidated[1])) << Str(s.c.invalidated[1]);

    // Near the shape over empty canvas: nothing changes.
    s.c.invalidated.clear();
    hover(CPoint(262 + t, 130));
    EXPECT_EQ(other, s.c.m_pAddiShape);
    EXPECT_TRUE(s.c.invalidated.empty());
    // Far away: the focus and the handles go.
    EXPECT_EQ(0, hover(CPoint(400, 400)));
    EXPECT_EQ(UINT(32512), s.c.Last());
    EXPECT_EQ(nullptr, s.c.m_pAddiShape);
    EXPECT_FALSE(other->Focused());
    EXPECT_EQ(0, s.c.m_listAddiHandles.GetHandleCount());
}

TEST(CanvasCursorChoice, FormSizeHandlesShowTheSystemSizeCursors)
{
    Scene s;
    s.model.SetFormMode(TRUE);
    s.model.SetFormFreeSize(TRUE);
    CFODrawShape* pForm = s.model.GetSizeFormShape();
    ASSERT_NE(nullptr, pForm);
    const CRect rc(pForm->GetSnapRect());
    if (rc.IsRectEmpty())
        GTEST_SKIP() << "the form has no size here";
    struct Case
    {
        CPoint pt;
        UINT cursor;
    };
    const Case cases[] = {
        {{rc.right, (rc.top + rc.bottom) / 2}, 32644},
        {{rc.right, rc.bottom}, 32642},
        {{(rc.left + rc.right) / 2, rc.bottom}, 32645},
    };
    for (const Case& k : cases) {
        s.c.shown.clear();
        EXPECT_EQ(1, s.c.PickFormHandleCursor(0, k.pt));
        EXPECT_EQ(k.cursor, s.c.Last()) << k.pt.x << "," << k.pt.y;
    }
    s.Select();
    EXPECT_EQ(0, s.c.PickFormHandleCursor(0, CPoint(rc.right, rc.bottom)));
}

namespace {

// A model whose special points are set by the test.
class SnapModel : public PagedModel
{
public:
    CPoint snapTo = CPoint(LONG_MIN, 0);
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>&, CPoint& out, const CPoint& pt, int) override
    {
        out = snapTo.x == LONG_MIN ? pt : snapTo;
        return snapTo.x != LONG_MIN;
    }
};

} // namespace

TEST(CanvasCursorChoice, TemplateGlueMarkMovesAndGoes)
{
    SnapModel model;
    CursorCanvas c;
    c.SetCurrentModel(&model);
    c.m_nDrawingCursorId = 28459;
    model.snapTo = CPoint(50, 60);
    c.DoShowCursorWithDrop(CPoint(48, 61));
    EXPECT_EQ(UINT(29002), c.Last());
    ASSERT_EQ(1u, c.marks.size());
    EXPECT_EQ(CPoint(50, 60), c.marks[0]);
    EXPECT_EQ(1, c.GlueSpotShown);
    model.snapTo = CPoint(70, 60);
    c.DoShowCursorWithDrop(CPoint(71, 61));
    ASSERT_EQ(3u, c.marks.size());
    EXPECT_EQ(CPoint(50, 60), c.marks[1]);
    EXPECT_EQ(CPoint(70, 60), c.marks[2]);
    model.snapTo = CPoint(LONG_MIN, 0);
    c.DoShowCursorWithDrop(CPoint(90, 90));
    ASSERT_EQ(4u, c.marks.size());
    EXPECT_EQ(CPoint(70, 60), c.marks[3]);
    EXPECT_EQ(0, c.GlueSpotShown);
    EXPECT_EQ(UINT(28459), c.Last());
}

TEST(CanvasCursorChoice, EveryCursorOfTheTableIsAResourceOfTheModule)
{
    HMODULE hModule = ::GetModuleHandleA("Mapvex.dll");
    ASSERT_NE(nullptr, hModule);
    struct Case
    {
        UINT id;
        int size;
        POINT hot;
    };
    const Case cases[] = {
        {28225, 32, {0, 0}},   {28230, 32, {16, 16}}, {28251, 32, {16, 16}}, {28263, 32, {16, 16}},
        {28272, 32, {16, 16}}, {28274, 32, {16, 16}}, {28275, 32, {16, 16}}, {28281, 32, {8, 8}},
        {28293, 32, {16, 16}}, {28354, 32, {12, 1}},  {28356, 32, {16, 16}}, {28357, 32, {16, 16}},
        {28358, 32, {16, 16}}, {28371, 32, {10, 10}}, {28372, 32, {10, 10}}, {28442, 32, {1, 30}},
        {28443, 32, {1, 30}},  {28486, 32, {1, 30}},  {28505, 32, {16, 16}}, {28510, 32, {10, 10}},
        {29000, 32, {16, 16}}, {29002, 32, {8, 8}},   {29166, 32, {16, 16}}, {29167, 32, {16, 16}},
        {29173, 32, {16, 16}}, {29175, 32, {6, 6}},   {29192, 32, {16, 16}}, {29193, 32, {16, 16}},
        {29236, 32, {16, 16}}, {29271, 32, {16, 29}}, {29272, 32, {29, 16}}, {29442, 64, {32, 32}},
    };
    for (const Case& k : cases) {
        HCURSOR h = HCURSOR(::LoadImageA(hModule, MAKEINTRESOURCEA(k.id), IMAGE_CURSOR, 0, 0, 0));
        ASSERT_NE(nullptr, h) << k.id;
        ICONINFO info = {};
        ASSERT_TRUE(::GetIconInfo(h, &info)) << k.id;
        EXPECT_FALSE(info.fIcon) << k.id;
        EXPECT_EQ(DWORD(k.hot.x), info.xHotspot) << k.id;
        EXPECT_EQ(DWORD(k.hot.y), info.yHotspot) << k.id;
        BITMAP bm = {};
        ::GetObjectA(info.hbmMask, sizeof(bm), &bm);
        EXPECT_EQ(k.size, bm.bmWidth) << k.id;
        if (info.hbmColor)
            ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        ::DestroyCursor(h);
    }
}

namespace {

// A selected line through its points, with a spot grip on each point.
struct LineScene
{
    PagedModel model;
    CursorCanvas c;
    CFOLineShape* line = nullptr;
    explicit LineScene(const std::vector<POINT>& pts)
    {
        c.SetCurrentModel(&model);
        line = new CFOLineShape;
        line->AddRef();
        line->Create(const_cast<POINT*>(pts.data()), int(pts.size()));
        model.AddShape(line);
        line->Release();
        c.AddToSelection(line);
        c.m_listSpotHandles.Clear();
        for (const POINT& p : pts)
            c.m_listSpotHandles.AddHandle(new CFOPHandle(FOPPoint(p.x, p.y), FOPHdlKind(1)), FALSE);
    }
    UINT At(CPoint lp, UINT nFlags)
    {
        c.FOLPtoDP(&lp, 1);
        c.shown.clear();
        c.PickCursor(nFlags, lp);
        return c.Last();
    }
};

} // namespace

TEST(CanvasCursorChoice, PointsOfAnEditableShape)
{
    GlobalsGuard g;
    gfxData.m_bCADDrawing = FALSE;
    const std::vector<POINT> three = {{100, 100}, {200, 100}, {200, 200}};
    const std::vector<POINT> two = {{100, 100}, {200, 100}};
    struct Case
    {
        const char* name;
        const std::vector<POINT>* pts;
        BOOL cad, mirror;
        CPoint pt;
        UINT nFlags;
        UINT cursor;
    };
    const Case cases[] = {
        {"a point", &three, FALSE, FALSE, {200, 100}, 0, 28442},
        {"a point in CAD mode", &three, TRUE, FALSE, {200, 100}, 0, 29442},
        {"ctrl over a point of three: remove", &three, FALSE, FALSE, {200, 100}, MK_CONTROL, 28443},
        {"ctrl over a point of two: move", &two, FALSE, FALSE, {200, 100}, MK_CONTROL, 28442},
        {"free mirror mode", &three, FALSE, TRUE, {200, 100}, 0, 29173},
        {"ctrl on the line between points", &three, FALSE, FALSE, {200, 150}, MK_CONTROL, 28442},
        {"the line between points without ctrl", &three, FALSE, FALSE, {200, 150}, 0, 28225},
    };
    for (const Case& k : cases) {
        LineScene s(*k.pts);
        gfxData.m_bCADDrawing = k.cad;
        s.c.m_bMirrorFree = k.mirror;
        EXPECT_EQ(k.cursor, s.At(k.pt, k.nFlags)) << k.name;
    }
}

TEST(CanvasCursorChoice, ShapesOfFiveHundredPointsAreNotPointPicked)
{
    std::vector<POINT> many;
    for (int i = 0; i < 500; i++)
        many.push_back(POINT{100 + (i % 2) * 100, 100 + i});
    LineScene s(many);
    s.c.m_listSpotHandles.Clear();
    EXPECT_EQ(0, s.c.PickShapeSpotCursor(s.line, MK_CONTROL, CPoint(150, 100)));
    many.pop_back();
    LineScene fewer(many);
    fewer.c.m_listSpotHandles.Clear();
    EXPECT_EQ(1, fewer.c.PickShapeSpotCursor(fewer.line, MK_CONTROL, CPoint(150, 100)));
}

TEST(CanvasCursorChoice, RotateGripOfAMultipleSelection)
{
    Scene s;
    s.Select();
    s.c.AddToSelection(AddCanvasRect(s.model, 300, 100, 340, 160));
    // The multiple-selection frame puts its rotate grip above the frame.
    int nIndex = -1;
    s.c.PickMultiShapesResizeHandle(CPoint(0, 0), nIndex);
    const CPoint grip = s.c.m_ptRotateCenter;
    EXPECT_EQ(UINT(28358), s.At(grip));
}

TEST(CanvasCursorChoice, TheCanvasLoadsAndKeepsTheCursorItNames)
{
    PagedModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    HMODULE hModule = ::GetModuleHandleA("Mapvex.dll");
    c.FOSetCursor(28358);
    EXPECT_EQ(::LoadCursorA(hModule, MAKEINTRESOURCEA(28358)), c.CurrentCursor);
    EXPECT_NE(nullptr, c.CurrentCursor);
    // An id the module has no cursor for leaves the cursor.
    const HCURSOR hKept = c.CurrentCursor;
    c.FOSetCursor(1);
    EXPECT_EQ(hKept, c.CurrentCursor);
    c.FOSetSystemCursor(IDC_IBEAM);
    EXPECT_EQ(::LoadCursorA(nullptr, IDC_IBEAM), c.CurrentCursor);
    EXPECT_EQ(1, c.OnFOPSetCursor(nullptr, HTCLIENT, WM_MOUSEMOVE));
}
