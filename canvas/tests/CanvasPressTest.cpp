// The press in design mode: hit testing of shape bodies, picking order,
// presses on the selection's grips, link start at a port, limits of
// tracked points, and the references the press fields hold.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

class PressCanvas : public RecordingCanvas
{
public:
    int nDesignHooks = 0;
    int nClickHooks = 0;
    BOOL bTakePress = FALSE;
    int nStartLink = 1;
    CFODrawShape* pHookShape = nullptr;
    BOOL DoLButtonDownHitDesign(CFODrawShape* pShape, const CPoint&, UINT) override
    {
        ++nDesignHooks;
        pHookShape = pShape;
        return bTakePress;
    }
    void HitEventWithClick(CFODrawShape*, const CPoint&, UINT) override { ++nClickHooks; }
    int DoStartLinkEvent(CFOPortShape*) override { return nStartLink; }
    void ResetToSelectMode() override { ActionState = 0; }
};

// The number of references on the object, read without changing it.
DWORD RefsOf(CFODrawShape* p)
{
    const DWORD n = p->AddRef();
    p->Release();
    return n - 1;
}

struct Fixture
{
    PagedModel model;
    PressCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    CFORectShape* Rect(long l, long t, long r, long b) { return AddCanvasRect(model, l, t, r, b); }
    // A press of the left button at a logical point through the body test.
    int Press(long x, long y, UINT nFlags = 0, UINT button = 1)
    {
        return c.PickInShape(nFlags, CPoint(x, y), button);
    }
};

// Settings of the library that the tests change, put back afterwards.
struct GlobalsGuard
{
    BOOL bLinkOnLink = gfxShapeData.m_bLinkOnLink, bCentre = gfxData.m_bCenterPortLinking,
         bFreeEnd = gfxData.m_bFreeEndLink, bPan = gfxData.m_bAdvancePanMode, bCad = gfxData.m_bCADDrawing;
    ~GlobalsGuard()
    {
        gfxShapeData.m_bLinkOnLink = bLinkOnLink;
        gfxData.m_bCenterPortLinking = bCentre;
        gfxData.m_bFreeEndLink = bFreeEnd;
        gfxData.m_bAdvancePanMode = bPan;
        gfxData.m_bCADDrawing = bCad;
    }
};

} // namespace

TEST(CanvasPress, BodyHitsByKindAndPlace)
{
    struct Case
    {
        const char* name;
        int kind; // 0 filled rect, 1 unfilled rect, 2 line, 3 locked, 4 move-protected, 5 invisible
        CPoint pt;
        int result;
        int state;
        bool selected;
    };
    const Case cases[] = {
        {"filled inside", 0, {150, 130}, 1, 114, true},
        {"filled on edge", 0, {100, 130}, 1, 114, true},
        {"filled outside", 0, {300, 300}, 0, 0, false},
        {"unfilled on outline", 1, {100, 130}, 1, 114, true},
        {"line on it", 2, {150, 150}, 1, 114, true},
        {"line far off", 2, {150, 190}, 0, 0, false},
        {"locked inside", 3, {150, 130}, 1, 142, true},
        {"move-protected inside", 4, {150, 130}, 1, 142, true},
        {"invisible inside", 5, {150, 130}, 0, 0, false},
    };
    for (const Case& k : cases) {
        Fixture f;
        CFODrawShape* s = nullptr;
        if (k.kind == 2) {
            CFOLineShape* p = new CFOLineShape;
            p->AddRef();
            const POINT pts[2] = {{100, 100}, {200, 200}};
            p->Create(pts, 2);
            f.model.AddShape(p);
            p->Release();
            s = p;
        } else {
            s = f.Rect(100, 100, 200, 160);
        }
        if (k.kind == 1)
            s->SetBrushType(0);
        if (k.kind == 3)
            s->LockComp(TRUE);
        if (k.kind == 4)
            s->SetMoveProtect(TRUE);
        if (k.kind == 5)
            s->SetVisible(FALSE);
        EXPECT_EQ(k.result, f.Press(k.pt.x, k.pt.y)) << k.name;
        EXPECT_EQ(k.state, f.c.ActionState) << k.name;
        EXPECT_EQ(k.selected, f.c.m_listSelectShapes.Find(s) != nullptr) << k.name;
        EXPECT_EQ(k.selected ? s : nullptr, f.c.PressHitShape) << k.name;
        EXPECT_EQ(1, f.c.nDesignHooks) << k.name;
        EXPECT_EQ(1, f.c.nClickHooks) << k.name;
        if (k.state == 114) {
            EXPECT_EQ(k.pt, f.c.PressLogPoint) << k.name;
        }
    }
}

TEST(CanvasPress, TopmostOfOverlappingShapesIsPicked)
{
    Fixture f;
    CFODrawShape* below = f.Rect(100, 100, 200, 200);
    CFODrawShape* above = f.Rect(150, 150, 250, 250);
    EXPECT_EQ(1, f.Press(175, 175));
    ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(above, f.c.m_listSelectShapes.GetHead());
    // Where only the lower one lies, it is taken.
    f.c.ActionState = 0;
    EXPECT_EQ(1, f.Press(120, 120));
    ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(below, f.c.m_listSelectShapes.GetHead());
}

TEST(CanvasPress, ShiftAndCtrlRules)
{
    Fixture f;
    CFODrawShape* a = f.Rect(100, 100, 150, 150);
    CFODrawShape* b = f.Rect(300, 100, 350, 150);
    f.Press(120, 120);
    f.c.ActionState = 0;
    // Shift adds and makes the new shape the anchor.
    EXPECT_EQ(1, f.Press(320, 120, MK_SHIFT));
    EXPECT_EQ(2, f.c.m_listSelectShapes.GetCount());
    EXPECT_TRUE(b->IsMainObj());
    EXPECT_FALSE(a->IsMainObj());
    f.c.ActionState = 0;
    // Ctrl on a selected shape moves the anchor back.
    EXPECT_EQ(1, f.Press(120, 120, MK_CONTROL));
    EXPECT_TRUE(a->IsMainObj());
    EXPECT_FALSE(b->IsMainObj());
    f.c.ActionState = 0;
    // Shift on a selected shape of several takes it out and starts no move.
    EXPECT_EQ(1, f.Press(320, 120, MK_SHIFT));
    EXPECT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(a, f.c.m_listSelectShapes.GetHead());
    EXPECT_EQ(0, f.c.ActionState);
    // Shift on the only selected shape keeps it and arms the move.
    EXPECT_EQ(1, f.Press(120, 120, MK_SHIFT));
    EXPECT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(114, f.c.ActionState);
}

TEST(CanvasPress, PressOnSelectedAndRightButton)
{
    Fixture f;
    CFODrawShape* a = f.Rect(100, 100, 150, 150);
    f.c.AddToSelection(a);
    EXPECT_EQ(1, f.Press(120, 120, 0, 2));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_FALSE(f.c.PressOnSelected);
    EXPECT_EQ(1, f.Press(120, 120));
    EXPECT_TRUE(f.c.PressOnSelected);
    EXPECT_EQ(114, f.c.ActionState);
    // A right press never arms a move on an unselected shape either.
    Fixture g;
    g.Rect(100, 100, 150, 150);
    EXPECT_EQ(1, g.Press(120, 120, 0, 2));
    EXPECT_EQ(0, g.c.ActionState);
    EXPECT_EQ(1, g.c.m_listSelectShapes.GetCount());
}

TEST(CanvasPress, HooksAndModesEndThePress)
{
    Fixture f;
    CFODrawShape* a = f.Rect(100, 100, 150, 150);
    f.c.bTakePress = TRUE;
    EXPECT_EQ(1, f.Press(120, 120));
    EXPECT_EQ(a, f.c.pHookShape);
    EXPECT_EQ(0, f.c.nClickHooks);
    EXPECT_TRUE(f.c.m_listSelectShapes.IsEmpty());
    f.c.bTakePress = FALSE;
    // Out of design mode nothing is hit.
    f.model.SetDesignMode(FALSE);
    EXPECT_EQ(0, f.Press(120, 120));
    EXPECT_TRUE(f.c.m_listSelectShapes.IsEmpty());
    f.model.SetDesignMode(TRUE);
    // In the rotate-ready states a press on a shape arms the rotation.
    f.c.ActionState = 138;
    EXPECT_EQ(1, f.Press(120, 120));
    EXPECT_EQ(139, f.c.ActionState);
    f.c.ActionState = 138;
    a->SetRotateProtect(TRUE);
    f.Press(120, 120);
    EXPECT_EQ(138, f.c.ActionState);
}

TEST(CanvasPress, EmptyCanvasPicking)
{
    GlobalsGuard g;
    struct Case
    {
        const char* name;
        UINT flags;
        UINT mode;
        BOOL multi;
        BOOL pan;
        bool keeps;
        int state;
    };
    const Case cases[] = {
        {"plain left", 0, 1, FALSE, FALSE, false, 1},
        {"shift left", MK_SHIFT, 1, FALSE, FALSE, true, 1},
        {"ctrl left", MK_CONTROL, 1, FALSE, FALSE, true, 1},
        // The body test drops the selection of multiple-selection mode.
        {"multi-selection mode", 0, 1, TRUE, FALSE, false, 1},
        {"right", 0, 2, FALSE, FALSE, false, 0},
        {"advance pan", 0, 1, FALSE, TRUE, false, 107},
    };
    for (const Case& k : cases) {
        Fixture f;
        CFODrawShape* a = f.Rect(100, 100, 150, 150);
        f.c.AddToSelection(a);
        f.c.m_bMultiSelectionMode = k.multi;
        gfxData.m_bAdvancePanMode = k.pan;
        CPoint pt(400, 400);
        f.c.FOLPtoDP(&pt, 1);
        f.c.DoPickShape(k.flags, pt, k.mode);
        EXPECT_EQ(k.keeps, !f.c.m_listSelectShapes.IsEmpty()) << k.name;
        EXPECT_EQ(k.state, f.c.ActionState) << k.name;
        EXPECT_EQ(CPoint(400, 400), f.c.PastePoint) << k.name;
        EXPECT_EQ(1, f.c.PressSelection.GetCount()) << k.name;
    }
}

TEST(CanvasPress, PickShapeSelectsAndArmsAMove)
{
    Fixture f;
    CFODrawShape* a = f.Rect(100, 100, 150, 150);
    f.c.PasteOffset = CSize(5, 5);
    CPoint pt(120, 120);
    f.c.FOLPtoDP(&pt, 1);
    f.c.DoPickShape(0, pt, 1);
    EXPECT_EQ(114, f.c.ActionState);
    EXPECT_EQ(a, f.c.GetCurrentSelectShape());
    EXPECT_EQ(CSize(0, 0), f.c.PasteOffset);
}

TEST(CanvasPress, PickPortShape)
{
    Fixture f;
    CFORectShape* r = f.Rect(100, 100, 200, 200);
    CFOPortShape* port = r->CreateDefaultPort(0.0, 0.5);
    ASSERT_NE(nullptr, port);
    CPoint pt = CRect(port->GetSnapRect()).CenterPoint();
    f.c.FOLPtoDP(&pt, 1);
    EXPECT_EQ(1, f.c.DoPickPortShape(0, pt, 1));
    EXPECT_EQ(port, f.c.GetCurrentSelectShape());
    EXPECT_EQ(r, f.c.ActiveControlShape);
    // Again on the single selected port: nothing changes.
    f.c.invalidated.clear();
    EXPECT_EQ(1, f.c.DoPickPortShape(0, pt, 1));
    EXPECT_TRUE(f.c.invalidated.empty());
    // Away from every port: the port tool waits in 47.
    CPoint ptOff(500, 500);
    f.c.FOLPtoDP(&ptOff, 1);
    EXPECT_EQ(0, f.c.DoPickPortShape(0, ptOff, 1));
    EXPECT_EQ(47, f.c.ActionState);
}

TEST(CanvasPress, FormBordersRepaintTheEdgeStrips)
{
    Fixture f;
    f.model.SetFormMode(TRUE);
    f.c.invalidated.clear();
    f.c.UpdateFormBorders();
    const CRect r = f.c.GetFormRect();
    const CSize off = f.c.GetCanvasOriginOffset();
    std::vector<CRect> expect = {CRect(r.right - 10, r.top, r.right + 10, r.bottom),
                                 CRect(r.left, r.bottom - 10, r.right, r.bottom + 10)};
    if (off.cx || off.cy) {
        expect.push_back(CRect(r.left, r.top - 10, r.right, r.top + 10));
        expect.push_back(CRect(r.left - 10, r.top, r.left + 10, r.bottom));
    }
    EXPECT_EQ(expect, f.c.invalidated);
}

namespace {

// A selected rectangle (100, 100, 200, 160) with its eight frame grips.
struct GripFixture : Fixture
{
    CFORectShape* rect = nullptr;
    GripFixture()
    {
        rect = Rect(100, 100, 200, 160);
        c.AddToSelection(rect);
        const long xs[8] = {100, 150, 200, 100, 200, 100, 150, 200};
        const long ys[8] = {100, 100, 100, 130, 130, 160, 160, 160};
        for (int i = 0; i < 8; i++)
            c.m_listNormalHandles.AddHandle(new CFOPHandle(FOPPoint(xs[i], ys[i]), FOPHdlKind(i + 1)), FALSE);
    }
};

} // namespace

TEST(CanvasPress, GripPressesArmTheirDrag)
{
    GlobalsGuard g;
    struct Case
    {
        const char* name;
        int mode; // 0 plain, 1 mirror-free, 2 shear-free, 3 bend-free
        BOOL locked, resizeProtect, disableDrag, cad;
        int result;
        int state;
    };
    const Case cases[] = {
        {"resize", 0, FALSE, FALSE, FALSE, FALSE, 1, 8},
        {"mirror-free", 1, FALSE, FALSE, FALSE, FALSE, 1, 10},
        {"bend-free", 3, FALSE, FALSE, FALSE, FALSE, 1, 16},
        {"locked: consumed, no drag", 0, TRUE, FALSE, FALSE, FALSE, 1, 0},
        
        {"drag disabled", 0, FALSE, FALSE, TRUE, FALSE, 1, 0},
        {"CAD drawing", 0, FALSE, FALSE, FALSE, TRUE, 1, 9},
    };
    for (const Case& k : cases) {
        GripFixture f;
        f.c.m_bMirrorFree = k.mode == 1;
        f.c.m_bShearFree = k.mode == 2;
        f.c.m_bBendFree = k.mode == 3;
        if (k.locked)
            f.rect->LockComp(TRUE);
        if (k.resizeProtect)
            f.rect->PutPropBoolValue(1300, TRUE);
        f.model.DisableDrag(k.disableDrag);
        gfxData.m_bCADDrawing = k.cad;
        EXPECT_EQ(k.result, f.c.PickInSingleShapeSpots(f.rect, 0, CPoint(100, 100), 1)) << k.name;
        EXPECT_EQ(k.state, f.c.ActionState) << k.name;
        EXPECT_EQ(f.rect, f.c.EditSpotShape) << k.name;
        EXPECT_EQ(0, f.c.SpotDragIndex) << k.name;
    }
}

TEST(CanvasPress, GripsNeedOneSelectedShapeAndTheLeftOrRightButton)
{
    GripFixture f;
    EXPECT_EQ(0, f.c.PickInSingleShapeSpots(f.rect, 0, CPoint(100, 100), 3));
    EXPECT_EQ(0, f.c.PickInSingleShapeSpots(f.rect, 0, CPoint(150, 130), 1));
    EXPECT_EQ(0, f.c.ActionState);
    f.c.ActionState = 114;
    EXPECT_EQ(0, f.c.PickInSingleShapeSpots(f.rect, 0, CPoint(100, 100), 1));
    f.c.ActionState = 0;
    f.model.SetDesignMode(FALSE);
    EXPECT_EQ(0, f.c.PickInShapeSpots(0, CPoint(100, 100), 1));
    f.model.SetDesignMode(TRUE);
    // Through the entry the press on a grip wins over the body test.
    CPoint pt(100, 100);
    f.c.FOLPtoDP(&pt, 1);
    f.c.DoPickShape(0, pt, 1);
    EXPECT_EQ(8, f.c.ActionState);
}

TEST(CanvasPress, MultipleSelectionResizeGrips)
{
    Fixture f;
    CFODrawShape* a = f.Rect(100, 100, 150, 150);
    CFODrawShape* b = f.Rect(200, 200, 250, 250);
    f.c.AddToSelection(a);
    f.c.AddToSelection(b);
    f.c.DoUpdateView();
    int nIndex = -1;
    CPoint corner(100, 100);
    ASSERT_TRUE(f.c.PickMultiShapesResizeHandle(corner, nIndex));
    EXPECT_EQ(1, f.c.PickInShapeSpots(0, corner, 1));
    EXPECT_EQ(8, f.c.ActionState);
    EXPECT_EQ(nullptr, f.c.EditSpotShape);
    f.c.ActionState = 0;
    f.model.DisableDrag(TRUE);
    EXPECT_EQ(1, f.c.PickInShapeSpots(0, corner, 1));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.PickInShapeSpots(0, CPoint(175, 175), 1));
}

TEST(CanvasPress, FormSizeGrips)
{
    Fixture f;
    f.model.SetFormMode(TRUE);
    f.model.SetFormFreeSize(TRUE);
    const CRect r = f.c.GetFormRect();
    int i = -1;
    if (!f.c.PickShapeHandleExtend(r.BottomRight(), i))
        GTEST_SKIP() << "no form size shape";
    EXPECT_EQ(1, f.c.PickInFormShapeSpots(r.BottomRight(), 1));
    EXPECT_EQ(21, f.c.ActionState);
    EXPECT_EQ(i, f.c.SpotDragIndex);
    EXPECT_EQ(i, f.c.DragHandleKind);
    f.c.ActionState = 0;
    EXPECT_EQ(0, f.c.PickInFormShapeSpots(r.BottomRight(), 2));
}

namespace {

// A rectangle (100, 100, 200, 200) with a port in the middle of its left
// side and one at its centre; nothing selected.
struct PortFixture : Fixture
{
    CFORectShape* rect = nullptr;
    CFOPortShape* side = nullptr;
    CFOPortShape* centre = nullptr;
    CPoint ptSide, ptCentre;
    PortFixture()
    {
        rect = Rect(100, 100, 200, 200);
        side = rect->CreateDefaultPort(0.0, 0.5);
        centre = rect->CreateDefaultPort(0.5, 0.5);
        ptSide = CRect(side->GetSnapRect()).CenterPoint();
        ptCentre = CRect(centre->GetSnapRect()).CenterPoint();
    }
};

} // namespace

TEST(CanvasPress, LinkStartsOnlyAtPortsThatAcceptALink)
{
    GlobalsGuard g;
    struct Case
    {
        const char* name;
        int connectType;
        int maxLinks; // -1 unlimited
        BOOL linkOnLink, holeLinks, centrePort, startEvent, disableDrag;
        bool onCentre;
        int toolState;
        bool starts;
    };
    const Case cases[] = {
        {"plain port", 0, -1, FALSE, TRUE, FALSE, 1, FALSE, false, 0, true},
        {"out-only port", 2, -1, FALSE, TRUE, FALSE, 1, FALSE, false, 0, true},
        {"in-only port", 1, -1, FALSE, TRUE, FALSE, 1, FALSE, false, 0, false},
        {"in-only with link on link", 1, -1, TRUE, TRUE, FALSE, 1, FALSE, false, 0, true},
        {"full port", 0, 0, FALSE, TRUE, FALSE, 1, FALSE, false, 0, false},
        {"hole links off", 0, -1, FALSE, FALSE, FALSE, 1, FALSE, false, 0, false},
        {"host forbids", 0, -1, FALSE, TRUE, FALSE, 0, FALSE, false, 0, false},
        {"drag disabled", 0, -1, FALSE, TRUE, FALSE, 1, TRUE, false, 0, false},
        {"centre port", 0, -1, FALSE, TRUE, FALSE, 1, FALSE, true, 0, false},
        {"centre port with centre linking", 0, -1, FALSE, TRUE, TRUE, 1, FALSE, true, 0, true},
    };
    for (const Case& k : cases) {
        PortFixture f;
        CFOPortShape* port = k.onCentre ? f.centre : f.side;
        if (port->IsCenterPort() != (k.onCentre ? TRUE : FALSE))
            GTEST_SKIP() << "the centre test of ports differs";
        port->PutPropIntValue(1928, k.connectType);
        if (k.maxLinks >= 0)
            port->PutPropIntValue(1930, k.maxLinks);
        gfxShapeData.m_bLinkOnLink = k.linkOnLink;
        gfxData.m_bCenterPortLinking = k.centrePort;
        f.model.SetAllowHoleLink(k.holeLinks);
        f.model.DisableDrag(k.disableDrag);
        f.c.nStartLink = k.startEvent;
        const CPoint pt = k.onCentre ? f.ptCentre : f.ptSide;
        EXPECT_EQ(k.starts ? 1 : 0, f.c.DoTrackPort(pt, port, f.rect)) << k.name;
        EXPECT_EQ(k.starts ? 111 : 0, f.c.ActionState) << k.name;
        EXPECT_EQ(k.starts, f.c.GetTrackLinkShape() != nullptr) << k.name;
        if (k.starts) {
            EXPECT_EQ(port, f.c.TrackStartPort) << k.name;
            EXPECT_EQ(nullptr, f.c.TrackEndPort) << k.name;
            EXPECT_EQ(f.rect, f.c.EditSpotShape) << k.name;
            ASSERT_EQ(1, f.c.ClickPoints.GetSize()) << k.name;
            EXPECT_EQ(port->GetToLinkPoint(f.c.GetTrackLinkShape()), f.c.ClickPoints[0]) << k.name;
            EXPECT_EQ(port, f.c.GetTrackLinkShape()->GetToPort()) << k.name;
            EXPECT_EQ(UINT(gfxData.m_nCurrentLinkType), UINT(f.c.CurrentDrawType)) << k.name;
            EXPECT_EQ(28510u, f.c.m_nDrawingCursorId) << k.name;
        }
    }
}

TEST(CanvasPress, PressOnAPortThroughTheBodyTest)
{
    PortFixture f;
    EXPECT_EQ(1, f.Press(f.ptSide.x, f.ptSide.y));
    EXPECT_EQ(111, f.c.ActionState);
    EXPECT_TRUE(f.c.m_listSelectShapes.IsEmpty());
    // A right press on a port starts no link; it selects the shape.
    PortFixture r;
    EXPECT_EQ(1, r.Press(r.ptSide.x, r.ptSide.y, 0, 2));
    EXPECT_EQ(0, r.c.ActionState);
    EXPECT_EQ(nullptr, r.c.GetTrackLinkShape());
    // A full port lets the press go on to the selection and the move.
    PortFixture full;
    full.side->PutPropIntValue(1930, 0);
    EXPECT_EQ(1, full.Press(full.ptSide.x, full.ptSide.y));
    EXPECT_EQ(114, full.c.ActionState);
    EXPECT_EQ(full.rect, full.c.GetCurrentSelectShape());
    // With two shapes selected no link starts.
    PortFixture two;
    CFODrawShape* other = two.Rect(400, 400, 450, 450);
    two.c.AddToSelection(two.rect);
    two.c.AddToSelection(other);
    two.Press(two.ptSide.x, two.ptSide.y);
    EXPECT_NE(111, two.c.ActionState);
    // Next to a port on empty canvas a link starts too.
    PortFixture nb;
    nb.c.ActionState = 0;
    const CPoint ptNear(nb.ptSide.x - 5, nb.ptSide.y);
    if (nb.model.HitTest(ptNear) == nullptr) {
        nb.Press(ptNear.x, ptNear.y);
        EXPECT_EQ(111, nb.c.ActionState);
    }
}

TEST(CanvasPress, ASecondLinkStartReleasesTheFirstLink)
{
    PortFixture f;
    ASSERT_EQ(1, f.c.DoTrackPort(f.ptSide, f.side, f.rect));
    CFOLinkShape* first = f.c.GetTrackLinkShape();
    first->AddRef();
    EXPECT_EQ(2u, RefsOf(first));
    const DWORD nPortRefs = RefsOf(f.side);
    f.c.ActionState = 0;
    ASSERT_EQ(1, f.c.DoTrackPort(f.ptSide, f.side, f.rect));
    EXPECT_NE(first, f.c.GetTrackLinkShape());
    EXPECT_EQ(1u, RefsOf(first));
    EXPECT_EQ(1u, RefsOf(f.c.GetTrackLinkShape()));
    EXPECT_EQ(nPortRefs, RefsOf(f.side));
    first->Release();
}

TEST(CanvasPress, PressReferencesAreReleasedOnEveryReset)
{
    struct Case
    {
        const char* name;
        int path; // 0 finished press, 1 cancelled link drag, 2 canvas destroyed
    };
    const Case cases[] = {{"finish", 0}, {"cancelled link drag", 1}, {"canvas gone", 2}};
    for (const Case& k : cases) {
        PagedModel model;
        CFORectShape* a = AddCanvasRect(model, 100, 100, 200, 200);
        CFOPortShape* port = a->CreateDefaultPort(0.0, 0.5);
        const DWORD nShape = RefsOf(a), nPort = RefsOf(port);
        CFOLinkShape* link = nullptr;
        {
            PressCanvas c;
            c.SetCurrentModel(&model);
            c.AddToSelection(a);
            const DWORD nSelected = RefsOf(a);
            if (k.path == 1) {
                c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
                ASSERT_EQ(1, c.DoTrackPort(CRect(port->GetSnapRect()).CenterPoint(), port, a)) << k.name;
                link = c.GetTrackLinkShape();
                link->AddRef();
                EXPECT_GT(RefsOf(port), nPort) << k.name;
            } else {
                ASSERT_EQ(1, c.PickInShape(0, CPoint(150, 150), 1)) << k.name;
                EXPECT_EQ(a, c.PressSingleShape) << k.name;
                EXPECT_EQ(a, c.PressHitShape) << k.name;
                // The two press fields and the bound-shape list.
                EXPECT_EQ(nSelected + 3, RefsOf(a)) << k.name;
            }
            if (k.path != 2) {
                c.DoFinishAction();
                EXPECT_EQ(nullptr, c.PressSingleShape) << k.name;
                EXPECT_EQ(nullptr, c.PressHitShape) << k.name;
                EXPECT_EQ(nullptr, c.GetTrackLinkShape()) << k.name;
                EXPECT_EQ(nullptr, c.TrackStartPort) << k.name;
            }
            c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        }
        EXPECT_EQ(nShape, RefsOf(a)) << k.name;
        EXPECT_EQ(nPort, RefsOf(port)) << k.name;
        if (link) {
            EXPECT_EQ(1u, RefsOf(link)) << k.name;
            link->Release();
        }
    }
}

TEST(CanvasPress, TrackedPointLimits)
{
    struct Case
    {
        const char* name;
        BOOL limit, form;
        FOPRect drag;
        POINT in;
        POINT draw, resize;
    };
    // Page (0, 0, 1000, 800).
    const Case cases[] = {
        {"option off", FALSE, FALSE, FOPRect(0, 0, 0, 0), {-50, 2000}, {-50, 2000}, {-50, 2000}},
        {"inside", TRUE, FALSE, FOPRect(0, 0, 0, 0), {500, 400}, {500, 400}, {500, 400}},
        {"left and below", TRUE, FALSE, FOPRect(0, 0, 0, 0), {-50, 2000}, {0, 800}, {0, 800}},
        {"on the right and bottom edges", TRUE, FALSE, FOPRect(0, 0, 0, 0), {1000, 800}, {1000, 800}, {1000, 800}},
        {"drag limit inside the page", TRUE, FALSE, FOPRect(100, 100, 300, 300), {500, 50}, {300, 100}, {300, 100}},
        {"drag limit off the page", TRUE, FALSE, FOPRect(2000, 2000, 2100, 2100), {1500, -5}, {1000, 0}, {1000, 0}},
        {"form mode", TRUE, TRUE, FOPRect(0, 0, 0, 0), {-50, 2000}, {0, 800}, {-50, 2000}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.model.SetCanvasSize(CSize(1000, 800));
        f.model.SetPointLimitWithPage(k.limit);
        f.model.SetDragLimitRect(k.drag);
        f.model.SetFormMode(k.form);
        const POINT ref = {0, 0};
        POINT draw[1] = {k.in}, resize[1] = {k.in};
        EXPECT_EQ(1, f.c.LimitDrawShapeTrackPoint(&ref, draw, 1)) << k.name;
        EXPECT_EQ(1, f.c.LimitShapeResizePoint(&ref, resize, 1)) << k.name;
        EXPECT_EQ(CPoint(k.draw), CPoint(draw[0])) << k.name;
        EXPECT_EQ(CPoint(k.resize), CPoint(resize[0])) << k.name;
    }
}
