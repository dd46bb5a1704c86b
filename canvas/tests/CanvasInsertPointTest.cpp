// Ctrl-press on an outline: the foot of the press on the segment hit, the
// point inserted there as one undoable step, and the point drag that
// follows unless the shape is locked.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

class SpotCanvas : public RecordingCanvas
{
public:
    int nCadMoves = 0;
    CPoint ptCad = CPoint(0, 0);
    void DoCADSpotMoving(const CPoint& pt, UINT nFlags) override
    {
        ++nCadMoves;
        ptCad = pt;
        RecordingCanvas::DoCADSpotMoving(pt, nFlags);
    }
};

struct CadGuard
{
    BOOL bCad = gfxData.m_bCADDrawing;
    ~CadGuard() { gfxData.m_bCADDrawing = bCad; }
};

// A square polygon (100, 100)-(200, 200) selected alone, edit-spot mode on.
struct Fixture
{
    PagedModel model;
    SpotCanvas c;
    CFODrawShape* s = nullptr;
    explicit Fixture(int nKind = 0)
    {
        c.SetCurrentModel(&model);
        c.m_bEditSpotMode = TRUE;
        if (nKind == 0) {
            CFOPolygonShape* p = new CFOPolygonShape;
            p->AddRef();
            const POINT pts[4] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
            p->Create(pts, 4);
            s = p;
        } else {
            CFOLineShape* p = new CFOLineShape;
            p->AddRef();
            const POINT pts[3] = {{100, 100}, {200, 100}, {200, 200}};
            p->Create(pts, 3);
            s = p;
        }
        model.AddShape(s);
        s->Release();
        c.AddToSelection(s);
    }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    int Press(CPoint q, UINT nFlags = MK_CONTROL) { return c.DoPickShapeSpot(s, nFlags, q, 1); }
    std::vector<CPoint> Points()
    {
        std::vector<CPoint> v;
        for (int i = 0; i < s->GetSpotCount(); ++i)
            v.push_back(s->GetPointAt(i));
        return v;
    }
};

} // namespace

TEST(CanvasInsertPoint, ProjectionOntoTheLineThroughTwoPoints)
{
    struct Case
    {
        CPoint a, b, p, foot;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {3, 5}, {3, 0}},
        {{0, 0}, {10, 0}, {15, 7}, {15, 0}},     // beyond the segment
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}},
        {{0, 0}, {3, 1}, {1, 1}, {1, 0}},        // (1.2, 0.4) rounded
        {{0, 0}, {4, 2}, {3, 1}, {3, 1}},        // (2.8, 1.4) rounded
        {{10, 10}, {10, 10}, {40, 50}, {10, 10}}, // a zero-length segment
        {{0, 0}, {-10, 0}, {-5, -5}, {-5, 0}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.foot, FOPProjectPointOnLine(k.a, k.b, k.p)) << k.p.x << "," << k.p.y;
}

TEST(CanvasInsertPoint, CtrlPressOnAPolygonEdgeInsertsTheFootAndDragsIt)
{
    struct Case
    {
        const char* name;
        CPoint q;
        int nIndex;
        CPoint inserted;
    };
    const Case cases[] = {
        {"top edge", {150, 101}, 1, {150, 100}},
        {"right edge", {199, 130}, 2, {200, 130}},
        // The closing edge runs from the last point back to point 0.
        {"closing edge", {101, 160}, 4, {100, 160}},
    };
    for (const Case& k : cases) {
        Fixture f;
        EXPECT_EQ(1, f.Press(k.q)) << k.name;
        const std::vector<CPoint> v = f.Points();
        ASSERT_EQ(5u, v.size()) << k.name;
        EXPECT_EQ(k.inserted, v[size_t(k.nIndex)]) << k.name;
        EXPECT_EQ(116, f.c.ActionState) << k.name;
        EXPECT_EQ(k.nIndex, f.c.SpotDragIndex) << k.name;
        EXPECT_EQ(f.s, f.c.EditSpotShape) << k.name;
        // One undoable step takes the point out again.
        ASSERT_NE(nullptr, f.model.Undo()) << k.name;
        EXPECT_EQ(4, f.s->GetSpotCount()) << k.name;
        EXPECT_EQ(CPoint(100, 200), f.s->GetPointAt(3)) << k.name;
    }
}

TEST(CanvasInsertPoint, PressesThatAreNotTaken)
{
    struct Case
    {
        const char* name;
        int nSetup; // 0 no Ctrl, 1 two selected, 2 run mode, 3 off the outline, 4 outside the selection
    };
    const Case cases[] = {{"no Ctrl", 0}, {"two selected", 1}, {"run mode", 2}, {"far off", 3}, {"outside", 4}};
    for (const Case& k : cases) {
        Fixture f;
        UINT nFlags = MK_CONTROL;
        CPoint q(150, 101);
        CFORectShape* other = nullptr;
        if (k.nSetup == 0)
            nFlags = 0;
        if (k.nSetup == 1) {
            other = AddCanvasRect(f.model, 300, 300, 340, 340);
            f.c.AddToSelection(other);
        }
        if (k.nSetup == 2)
            f.model.SetDesignMode(FALSE);
        if (k.nSetup == 3)
            q = CPoint(150, 150);
        if (k.nSetup == 4)
            q = CPoint(250, 101);
        EXPECT_EQ(0, f.Press(q, nFlags)) << k.name;
        EXPECT_EQ(4, f.s->GetSpotCount()) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_FALSE(f.model.CanUndo()) << k.name;
    }
}

TEST(CanvasInsertPoint, MirrorFreeModeOnlySetsItsState)
{
    Fixture f;
    f.c.m_bMirrorFree = TRUE;
    EXPECT_EQ(1, f.Press(CPoint(150, 101)));
    EXPECT_EQ(10, f.c.ActionState);
    EXPECT_EQ(4, f.s->GetSpotCount());
    EXPECT_FALSE(f.model.CanUndo());
}

TEST(CanvasInsertPoint, LockedShapeGetsThePointButNoDrag)
{
    Fixture f;
    f.s->LockComp(TRUE);
    EXPECT_EQ(1, f.Press(CPoint(150, 101)));
    EXPECT_EQ(5, f.s->GetSpotCount());
    EXPECT_EQ(CPoint(150, 100), f.s->GetPointAt(1));
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_TRUE(f.model.CanUndo());
}

TEST(CanvasInsertPoint, CadModeMovesTheNewPointAtOnce)
{
    CadGuard guard;
    gfxData.m_bCADDrawing = TRUE;
    Fixture f;
    EXPECT_EQ(1, f.Press(CPoint(150, 101)));
    EXPECT_EQ(1, f.c.nCadMoves);
    CPoint d(150, 101);
    f.c.FOLPtoDP(&d, 1);
    EXPECT_EQ(d, f.c.ptCad);
    EXPECT_EQ(117, f.c.ActionState);
    EXPECT_EQ(1, f.c.SpotDragIndex);
}

TEST(CanvasInsertPoint, PolylineTakesThePointWithoutEditSpotMode)
{
    for (BOOL bSpotMode : {FALSE, TRUE}) {
        Fixture f(1);
        f.c.m_bEditSpotMode = bSpotMode;
        EXPECT_EQ(1, f.Press(CPoint(199, 150))) << bSpotMode;
        const std::vector<CPoint> v = f.Points();
        ASSERT_EQ(4u, v.size()) << bSpotMode;
        EXPECT_EQ(CPoint(200, 150), v[2]) << bSpotMode;
        EXPECT_EQ(116, f.c.ActionState) << bSpotMode;
        EXPECT_EQ(2, f.c.SpotDragIndex) << bSpotMode;
    }
}

TEST(CanvasInsertPoint, PolygonWithoutEditSpotModeIsNotPointEditable)
{
    Fixture f;
    f.c.m_bEditSpotMode = FALSE;
    EXPECT_EQ(0, f.Press(CPoint(150, 101)));
    EXPECT_EQ(4, f.s->GetSpotCount());
}

TEST(CanvasInsertPoint, LinkTakesAPointOnlyWhileItsPointsMayBeEdited)
{
    for (BOOL bAllow : {TRUE, FALSE}) {
        PagedModel model;
        SpotCanvas c;
        c.SetCurrentModel(&model);
        CFOLinkShape* pLink = new CFOLinkShape;
        pLink->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(100, 100));
        pts.Add(CPoint(200, 100));
        pts.Add(CPoint(200, 200));
        pLink->Create(&pts, nullptr, nullptr);
        pLink->SetAllowPointEdit(bAllow);
        model.AddShape(pLink);
        pLink->Release();
        c.AddToSelection(pLink);
        EXPECT_EQ(bAllow ? 1 : 0, c.DoPickShapeSpot(pLink, MK_CONTROL, CPoint(150, 101), 1)) << bAllow;
        EXPECT_EQ(bAllow ? 4 : 3, pLink->GetSpotCount()) << bAllow;
        if (bAllow) {
            EXPECT_EQ(CPoint(150, 100), pLink->GetPointAt(1));
            EXPECT_EQ(116, c.ActionState);
        }
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    }
}
