// Handle pickers: frame, point, control, rotate, centre, insert and form
// grips chosen for points on, near and off each grip kind, the order of
// precedence among grips on top of each other, and the grips of a
// multiple selection.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"

#include <vector>

namespace {

// A canvas that can treat any shape as one with point grips only.
class PickCanvas : public RecordingCanvas
{
public:
    BOOL bMultiSpots = FALSE;
    BOOL IsMultiSpots(CFODrawShape* pShape) override
    {
        return bMultiSpots || RecordingCanvas::IsMultiSpots(pShape);
    }
};

// A rectangle with control grips of its own.
class PlusRect : public CFORectShape
{
public:
    std::vector<CFOPHandle> grips;
    void GetPlusSpotLocation(CFOPHandleList& list) override
    {
        for (const CFOPHandle& h : grips)
            list.AddHandle(new CFOPHandle(h), FALSE);
    }
};

CFOPHandle* Grip(long x, long y, int kind)
{
    return new CFOPHandle(FOPPoint(x, y), FOPHdlKind(kind));
}

// The frame grips of (100, 100, 200, 160) in the order of their kinds.
void FillFrameGrips(CFOPHandleList& list)
{
    list.Clear();
    const struct
    {
        long x, y;
        int kind;
    } grips[8] = {{100, 100, 1}, {150, 100, 2}, {200, 100, 3}, {100, 130, 4},
                  {200, 130, 5}, {100, 160, 6}, {150, 160, 7}, {200, 160, 8}};
    for (const auto& g : grips)
        list.AddHandle(Grip(g.x, g.y, g.kind), FALSE);
}

struct Fixture
{
    PagedModel model;
    PickCanvas c;
    CFORectShape* rect = nullptr;
    Fixture()
    {
        c.SetCurrentModel(&model);
        rect = AddCanvasRect(model, 100, 100, 200, 160);
        c.AddToSelection(rect);
        FillFrameGrips(c.m_listNormalHandles);
    }
};

} // namespace

TEST(CanvasPickers, DragRectAndOutLength)
{
    RecordingCanvas c;
    PagedModel model;
    c.SetCurrentModel(&model);
    EXPECT_EQ(CRect(4, 4, 16, 16), c.CreateDragRect(CPoint(10, 10), 0));
    EXPECT_EQ(CRect(1, 1, 19, 19), c.CreateDragRect(CPoint(10, 10), 1));
    EXPECT_EQ(24, c.GetOutLength());
    c.SetLogZoomValue(2.0, 2.0);
    EXPECT_EQ(48, c.GetOutLength());
    c.SetLogZoomValue(1.0, 1.0);
    c.m_szHandleSize = CSize(4, 4);
    EXPECT_EQ(CRect(2, 2, 18, 18), c.CreateDragRect(CPoint(10, 10), 0));
    EXPECT_EQ(32, c.GetOutLength());
}

TEST(CanvasPickers, UpdateViewPlacesTheSelectionRotateGrip)
{
    Fixture f;
    f.c.m_ptRotateCenter = CPoint(-1, -1);
    RecordingCanvas empty;
    empty.DoUpdateView();
    EXPECT_EQ(CPoint(-1, -1), empty.m_ptRotateCenter);
    f.c.DoUpdateView();
    const CRect rc = f.c.GetTotalSelectSnapRect();
    EXPECT_EQ(CPoint((rc.left + rc.right) / 2, rc.top - 24), f.c.m_ptRotateCenter);
}

TEST(CanvasPickers, FrameGripsOnNearAndOff)
{
    Fixture f;
    struct Case
    {
        CPoint pt;
        bool hit;
        int index;
    };
    const Case cases[] = {
        // On each grip: the frame position clockwise from the top-left.
        {{100, 100}, true, 0}, {{150, 100}, true, 1}, {{200, 100}, true, 2}, {{200, 130}, true, 3},
        {{200, 160}, true, 4}, {{150, 160}, true, 5}, {{100, 160}, true, 6}, {{100, 130}, true, 7},
        // Six pixels away on both axes is still on the square's edge.
        {{106, 106}, true, 0}, {{194, 154}, true, 4}, {{156, 104}, true, 1},
        // Seven pixels away is off.
        {{107, 100}, false, 8}, {{150, 107}, false, 8}, {{193, 160}, false, 8},
        // Inside the shape, away from every grip.
        {{150, 130}, false, 8},
    };
    for (const Case& k : cases) {
        int nIndex = -5;
        CFODrawShape* p = f.c.PickShapeHandle(f.rect, k.pt, nIndex);
        EXPECT_EQ(k.hit ? f.rect : nullptr, p) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.index, nIndex) << k.pt.x << "," << k.pt.y;
    }
    int nIndex = -5;
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(nullptr, CPoint(100, 100), nIndex));
    // Far from the selection nothing is converted and the index stays.
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(f.rect, CPoint(400, 400), nIndex));
    EXPECT_EQ(-5, nIndex);
}

TEST(CanvasPickers, FrameGripsKeepTheirPixelSizeWhenZoomed)
{
    Fixture f;
    f.c.SetLogZoomValue(0.5, 0.5);
    int nIndex = -1;
    // 3 logical units are 6 pixels at 200 %.
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(103, 103), nIndex));
    EXPECT_EQ(0, nIndex);
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(f.rect, CPoint(104, 100), nIndex));
}

TEST(CanvasPickers, PressMustLieNearTheShapeBounds)
{
    Fixture f;
    // A second selected shape widens the selection bounds but not the
    // shape's own.
    CFORectShape* other = AddCanvasRect(f.model, 20, 20, 60, 60);
    f.c.AddToSelection(other);
    f.c.m_listNormalHandles.AddHandle(Grip(70, 70, 1), TRUE);
    const CRect rcBound(f.rect->GetBoundRect());
    int nIndex = -1;
    ASSERT_GT(rcBound.left - 3, 70 + 6);
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(f.rect, CPoint(70, 70), nIndex));
}

TEST(CanvasPickers, ResizeProtectedShapesOfferNoFrameGrip)
{
    Fixture f;
    f.rect->SetResizeProtect(TRUE);
    int nIndex = -1;
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(f.rect, CPoint(100, 100), nIndex));
    // Their point grips still work in point editing.
    f.c.m_bEditSpotMode = TRUE;
    f.rect->SetEditPointAllowed(TRUE);
    f.c.m_listSpotHandles.AddHandle(Grip(100, 100, 9), FALSE);
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(101, 99), nIndex));
    EXPECT_EQ(0, nIndex);
    f.c.bMultiSpots = TRUE;
    f.c.m_bEditSpotMode = FALSE;
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(101, 99), nIndex));
}

TEST(CanvasPickers, OverlappingGripsFirstInListWins)
{
    Fixture f;
    // Top centre before top-left, both within reach of the press.
    f.c.m_listNormalHandles.Clear();
    f.c.m_listNormalHandles.AddHandle(Grip(104, 100, 2), FALSE);
    f.c.m_listNormalHandles.AddHandle(Grip(100, 100, 1), FALSE);
    int nIndex = -1;
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(101, 100), nIndex));
    EXPECT_EQ(1, nIndex);
    // An absent grip (x = -1) is passed over.
    f.c.m_listNormalHandles.GetHandle(0)->SetPos(FOPPoint(-1, 100));
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(101, 100), nIndex));
    EXPECT_EQ(0, nIndex);
}

TEST(CanvasPickers, PointGripsComeBeforeFrameGrips)
{
    Fixture f;
    f.c.bMultiSpots = TRUE;
    f.c.m_listSpotHandles.AddHandle(Grip(300, 300, 9), FALSE);
    f.c.m_listSpotHandles.AddHandle(Grip(100, 100, 9), FALSE);
    int nIndex = -1;
    // The frame grip at the same place is never tested.
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(100, 100), nIndex));
    EXPECT_EQ(1, nIndex);
    EXPECT_EQ(nullptr, f.c.PickShapeHandle(f.rect, CPoint(150, 100), nIndex));
    EXPECT_EQ(2, nIndex);
}

TEST(CanvasPickers, PointEditingOffersControlPointsBesideMarks)
{
    PagedModel model;
    PickCanvas c;
    c.SetCurrentModel(&model);
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(100, 100));
    pts.Add(CPoint(160, 100));
    pts.Add(CPoint(160, 160));
    path->Create(pts, FALSE, CString(), 0);
    model.AddShape(path);
    path->Release();
    path->SetEditPointAllowed(TRUE);
    c.AddToSelection(path);
    c.m_bEditSpotMode = TRUE;
    // A control point (0, 1) listed before the anchor point (0, 0) that
    // lies under the same press.
    CFOPHandle* control = Grip(103, 100, 9);
    control->SetPolyNum(0);
    control->SetPointNum(1);
    CFOPHandle* anchor = Grip(100, 100, 9);
    anchor->SetPolyNum(0);
    anchor->SetPointNum(0);
    anchor->SetControlPoints(1, FOPPoint(103, 100), FOPPoint(0, 0));
    c.m_listSpotHandles.AddHandle(control, FALSE);
    c.m_listSpotHandles.AddHandle(anchor, FALSE);

    int nIndex = -1;
    // The path becomes the one in point editing; the control point is not
    // offered while no neighbour is marked.
    EXPECT_EQ(path, c.PickShapeHandle(path, CPoint(103, 100), nIndex));
    EXPECT_EQ(path, c.SinglePathShape);
    EXPECT_EQ(1, nIndex);
    c.m_listPathMarks.InsertEntry(CFOPMark(0, 0, path));
    EXPECT_EQ(path, c.PickShapeHandle(path, CPoint(103, 100), nIndex));
    EXPECT_EQ(0, nIndex);
    // A control point whose own number is marked is offered as well.
    c.m_listPathMarks.Clear();
    c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, path));
    EXPECT_EQ(path, c.PickShapeHandle(path, CPoint(103, 100), nIndex));
    EXPECT_EQ(0, nIndex);
    // Nothing eligible under the press.
    c.m_listPathMarks.Clear();
    EXPECT_EQ(nullptr, c.PickShapeHandle(path, CPoint(109, 100), nIndex));
}

TEST(CanvasPickers, WithoutAPathInPointEditingEveryPointGripCounts)
{
    Fixture f;
    f.c.m_bEditSpotMode = TRUE;
    f.rect->SetEditPointAllowed(TRUE);
    CFOPHandle* control = Grip(103, 100, 9);
    control->SetPointNum(1);
    f.c.m_listSpotHandles.AddHandle(control, FALSE);
    int nIndex = -1;
    EXPECT_EQ(f.rect, f.c.PickShapeHandle(f.rect, CPoint(103, 100), nIndex));
    EXPECT_EQ(nullptr, f.c.SinglePathShape);
    EXPECT_EQ(0, nIndex);
}

TEST(CanvasPickers, ControlGripsMapToIndexAndKind)
{
    Fixture f;
    struct Case
    {
        int kind;
        int pointNum;
        int dir;
        BOOL editSpot;
        bool hit;
        int index, kindOut;
    };
    const Case cases[] = {
        {14, 0, -1, FALSE, true, 0, -1}, {15, 0, -1, FALSE, true, 1, -1}, {16, 0, -1, FALSE, true, 2, -1},
        {17, 0, -1, FALSE, true, 3, -1}, {18, 0, -1, FALSE, true, 4, -1}, {19, 0, -1, FALSE, true, 6, -1},
        // The rotation centre only in point editing.
        {20, 0, -1, FALSE, false, 1, -1}, {20, 0, -1, TRUE, true, 5, -1},
        // Rotated frame grips: the kind itself and the direction they face.
        {21, 0, 3, FALSE, true, 21, 3}, {28, 0, 0, FALSE, true, 28, 0},
        // A user grip: its point number and kind 29.
        {29, 7, -1, FALSE, true, 7, 29},
    };
    for (const Case& k : cases) {
        f.c.m_listPlusHandles.Clear();
        CFOPHandle* h = Grip(150, 130, k.kind);
        h->SetPointNum(k.pointNum);
        h->m_nDirIndex = k.dir;
        f.c.m_listPlusHandles.AddHandle(h, FALSE);
        f.c.m_bEditSpotMode = k.editSpot;
        int nIndex = -9, nKind = -9;
        CFODrawShape* p = f.c.PickShapePlusHandle(f.rect, CPoint(150, 130), nIndex, nKind);
        EXPECT_EQ(k.hit ? f.rect : nullptr, p) << k.kind;
        EXPECT_EQ(k.index, nIndex) << k.kind;
        EXPECT_EQ(k.kindOut, nKind) << k.kind;
    }
}

TEST(CanvasPickers, ControlGripsReachNinePixels)
{
    Fixture f;
    f.c.m_listPlusHandles.AddHandle(Grip(150, 130, 15), FALSE);
    const struct
    {
        CPoint pt;
        bool hit;
    } cases[] = {{{150, 130}, true}, {{159, 139}, true}, {{141, 121}, true}, {{160, 130}, false}, {{150, 120}, false}};
    for (const auto& k : cases) {
        int nIndex = -1, nKind = -1;
        EXPECT_EQ(k.hit ? f.rect : nullptr, f.c.PickShapePlusHandle(f.rect, k.pt, nIndex, nKind))
            << k.pt.x << "," << k.pt.y;
    }
    int nIndex = -1, nKind = -1;
    EXPECT_EQ(nullptr, f.c.PickShapePlusHandle(nullptr, CPoint(150, 130), nIndex, nKind));
}

TEST(CanvasPickers, SkippedRotationCentreLetsTheNextGripWin)
{
    Fixture f;
    f.c.m_listPlusHandles.AddHandle(Grip(150, 130, 20), FALSE);
    f.c.m_listPlusHandles.AddHandle(Grip(152, 130, 16), FALSE);
    int nIndex = -1, nKind = -1;
    EXPECT_EQ(f.rect, f.c.PickShapePlusHandle(f.rect, CPoint(150, 130), nIndex, nKind));
    EXPECT_EQ(2, nIndex);
    f.c.m_bEditSpotMode = TRUE;
    EXPECT_EQ(f.rect, f.c.PickShapePlusHandle(f.rect, CPoint(150, 130), nIndex, nKind));
    EXPECT_EQ(5, nIndex);
}

TEST(CanvasPickers, PreviousControlGripsTestTheirOwnSquares)
{
    PagedModel model;
    PickCanvas c;
    c.SetCurrentModel(&model);
    PlusRect* shape = new PlusRect;
    shape->AddRef();
    shape->Create(FOPRect(100, 100, 200, 160));
    shape->grips.push_back(CFOPHandle(FOPPoint(-1, -1), FOPHdlKind(20)));
    shape->grips.push_back(CFOPHandle(FOPPoint(120, 110), FOPHdlKind(14)));
    shape->grips.push_back(CFOPHandle(FOPPoint(180, 110), FOPHdlKind(29)));
    shape->grips.back().SetPointNum(4);
    const struct
    {
        CPoint pt;
        bool hit;
        int index, kind;
    } cases[] = {
        {{120, 110}, true, 0, -1}, {{123, 113}, true, 0, -1}, {{124, 110}, false, 3, -1},
        {{119, 110}, false, 3, -1}, {{181, 111}, true, 4, 29},
    };
    for (const auto& k : cases) {
        int nIndex = -9, nKind = -9;
        EXPECT_EQ(k.hit ? shape : nullptr, c.PickShapePrevPlusHandle(shape, k.pt, nIndex, nKind))
            << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.index, nIndex) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.kind, nKind) << k.pt.x << "," << k.pt.y;
    }
    shape->Release();
}

TEST(CanvasPickers, RotateGripOfOneShape)
{
    Fixture f;
    CPoint ptRotate;
    ASSERT_TRUE(f.rect->GetNewRotateSpotLocation(ptRotate));
    EXPECT_EQ(f.rect, f.c.PickShapeRotateHandle(f.rect, ptRotate));
    EXPECT_TRUE(f.c.m_bRotateLine);
    f.c.m_bRotateLine = FALSE;
    EXPECT_EQ(f.rect, f.c.PickShapeRotateHandle(f.rect, ptRotate + CPoint(6, -6)));
    f.c.m_bRotateLine = FALSE;
    EXPECT_EQ(nullptr, f.c.PickShapeRotateHandle(f.rect, ptRotate + CPoint(7, 0)));
    EXPECT_FALSE(f.c.m_bRotateLine);
    EXPECT_EQ(nullptr, f.c.PickShapeRotateHandle(nullptr, ptRotate));
    f.c.m_bRotateFree = FALSE;
    EXPECT_EQ(nullptr, f.c.PickShapeRotateHandle(f.rect, ptRotate));
    f.c.m_bRotateFree = TRUE;
    f.rect->SetRotateProtect(TRUE);
    EXPECT_EQ(nullptr, f.c.PickShapeRotateHandle(f.rect, ptRotate));
}

TEST(CanvasPickers, MultipleSelectionFrameGrips)
{
    Fixture f;
    CFORectShape* b = AddCanvasRect(f.model, 300, 200, 400, 260);
    f.c.AddToSelection(b);
    const CRect F = CRect(f.c.GetSelectShapes()->GetAllObjSnapRect());
    const long cx = (F.left + F.right) / 2, cy = (F.top + F.bottom) / 2;
    const CPoint pts[8] = {{F.left, F.top},     {cx, F.top},     {F.right, F.top}, {F.right, cy},
                           {F.right, F.bottom}, {cx, F.bottom}, {F.left, F.bottom}, {F.left, cy}};
    for (int i = 0; i < 8; i++) {
        int nIndex = -9;
        EXPECT_TRUE(f.c.PickMultiShapesResizeHandle(pts[i] + CPoint(5, -5), nIndex)) << i;
        EXPECT_EQ(i, nIndex);
    }
    EXPECT_EQ(CPoint(cx, F.top - 20), f.c.m_ptRotateCenter);
    int nIndex = -9;
    EXPECT_FALSE(f.c.PickMultiShapesResizeHandle(CPoint(cx, cy), nIndex));
    EXPECT_EQ(8, nIndex);
    // Outside the frame widened by two half sizes the index stays at -1.
    EXPECT_FALSE(f.c.PickMultiShapesResizeHandle(CPoint(F.right + 7, F.bottom), nIndex));
    EXPECT_EQ(-1, nIndex);

    // Shapes that all refuse resizing give no frame grip unless a free
    // shear, mirror or bend tool is armed.
    f.rect->SetResizeProtect(TRUE);
    b->SetResizeProtect(TRUE);
    nIndex = -9;
    EXPECT_FALSE(f.c.PickMultiShapesResizeHandle(pts[0], nIndex));
    EXPECT_EQ(-9, nIndex);
    f.c.m_bShearFree = TRUE;
    EXPECT_TRUE(f.c.PickMultiShapesResizeHandle(pts[0], nIndex));
    EXPECT_EQ(0, nIndex);

    RecordingCanvas empty;
    EXPECT_FALSE(empty.PickMultiShapesResizeHandle(CPoint(0, 0), nIndex));
}

TEST(CanvasPickers, MultipleSelectionRotateGrip)
{
    Fixture f;
    CFORectShape* b = AddCanvasRect(f.model, 300, 200, 400, 260);
    f.c.AddToSelection(b);
    int nIndex = -1;
    f.c.PickMultiShapesResizeHandle(CPoint(0, 0), nIndex);
    const CPoint r = f.c.m_ptRotateCenter;
    EXPECT_TRUE(f.c.PickMultiShapesRotateHandle(r + CPoint(-6, 6)));
    EXPECT_TRUE(f.c.m_bRotateLine);
    f.c.m_bRotateLine = FALSE;
    EXPECT_FALSE(f.c.PickMultiShapesRotateHandle(r + CPoint(0, 7)));
    EXPECT_FALSE(f.c.m_bRotateLine);
    f.c.m_bRotateFree = FALSE;
    EXPECT_FALSE(f.c.PickMultiShapesRotateHandle(r));
    f.c.m_bRotateFree = TRUE;
    f.rect->SetRotateProtect(TRUE);
    b->SetRotateProtect(TRUE);
    EXPECT_FALSE(f.c.PickMultiShapesRotateHandle(r));
    RecordingCanvas empty;
    EXPECT_FALSE(empty.PickMultiShapesRotateHandle(CPoint(-1, -1)));
}

TEST(CanvasPickers, TurnCornerLinkSegments)
{
    PagedModel model;
    PickCanvas c;
    c.SetCurrentModel(&model);
    CFOTurnCornerLinkShape* link = new CFOTurnCornerLinkShape;
    link->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(100, 100));
    pts.Add(CPoint(200, 100));
    pts.Add(CPoint(200, 200));
    pts.Add(CPoint(300, 200));
    link->Create(&pts, nullptr, nullptr);
    const int n = link->GetSpotCount();
    const LPPOINT p = link->GetPoints();
    const int T = model.m_nPickDistance / 2;
    ASSERT_GE(n, 2);
    // The middle of each segment the link counts as hit, and a little
    // beside it, picks that segment.
    int nTested = 0;
    for (int i = 0; i + 1 < n; i++) {
        const CPoint mid((p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2);
        const CPoint beside = p[i].x == p[i + 1].x ? mid + CPoint(3, 0) : mid + CPoint(0, 3);
        for (const CPoint& pt : {mid, beside}) {
            if (!link->HitOnIt(pt, T))
                continue;
            nTested++;
            int nIndex = -3;
            EXPECT_EQ(link, c.PickShapeCenterHandle(link, pt, nIndex)) << i;
            EXPECT_EQ(i, nIndex) << i;
        }
    }
    EXPECT_GE(nTested, 2);
    // On the link but off every segment's area: the link with index 0.
    const CPoint off(250, 125);
    int nIndex = -3;
    if (link->HitOnIt(off, T)) {
        EXPECT_EQ(link, c.PickShapeCenterHandle(link, off, nIndex));
        EXPECT_EQ(0, nIndex);
    } else {
        EXPECT_EQ(nullptr, c.PickShapeCenterHandle(link, off, nIndex));
    }
    // Away from the link: nothing, the index untouched.
    const CRect rc(link->GetBoundRect());
    nIndex = -3;
    EXPECT_EQ(nullptr, c.PickShapeCenterHandle(link, CPoint(rc.right + 100, rc.bottom + 100), nIndex));
    EXPECT_EQ(-3, nIndex);
    // Other shapes have no centre grips.
    CFORectShape* rect = AddCanvasRect(model, 0, 0, 50, 50);
    c.m_listCenterHandles.AddHandle(Grip(25, 25, 9), FALSE);
    EXPECT_EQ(nullptr, c.PickShapeCenterHandle(rect, CPoint(25, 25), nIndex));
    EXPECT_EQ(nullptr, c.PickShapeCenterHandle(nullptr, CPoint(25, 25), nIndex));
    EXPECT_EQ(-3, nIndex);
    link->Release();
}

TEST(CanvasPickers, InsertGripsOfANewPath)
{
    PagedModel model;
    PickCanvas c;
    c.SetCurrentModel(&model);
    CFOPNewPathShape* path = new CFOPNewPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(100, 100));
    pts.Add(CPoint(200, 100));
    pts.Add(CPoint(200, 200));
    path->Create(pts, FALSE, CString());
    model.AddShape(path);
    path->Release();
    c.AddToSelection(path);
    c.m_listNewSpotHandles.AddHandle(Grip(150, 100, 9), FALSE);
    c.m_listNewSpotHandles.AddHandle(Grip(200, 150, 9), FALSE);
    int nIndex = -1;
    // Only in point editing.
    EXPECT_EQ(nullptr, c.PickShapeCenterNewHandle(CPoint(150, 100), nIndex));
    c.m_bEditSpotMode = TRUE;
    const struct
    {
        CPoint pt;
        bool hit;
        int index;
    } cases[] = {{{150, 100}, true, 0}, {{155, 104}, true, 0}, {{156, 100}, false, -1}, {{200, 155}, true, 1},
                 {{200, 144}, false, -1}};
    for (const auto& k : cases) {
        nIndex = -1;
        EXPECT_EQ(k.hit ? path : nullptr, c.PickShapeCenterNewHandle(k.pt, nIndex)) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.index, nIndex) << k.pt.x << "," << k.pt.y;
    }
    // Two selected shapes: no insert grips.
    c.AddToSelection(AddCanvasRect(model, 0, 0, 20, 20));
    EXPECT_EQ(nullptr, c.PickShapeCenterNewHandle(CPoint(150, 100), nIndex));
}

TEST(CanvasPickers, FormSizeGrips)
{
    PagedModel model;
    PickCanvas c;
    c.SetCurrentModel(&model);
    CFODrawShape* pForm = model.GetSizeFormShape();
    ASSERT_NE(nullptr, pForm);
    const CRect F(pForm->GetSnapRect());
    const long cx = (F.left + F.right) / 2, cy = (F.top + F.bottom) / 2;
    const CPoint pts[8] = {{F.left, F.top},     {cx, F.top},     {F.right, F.top}, {F.right, cy},
                           {F.right, F.bottom}, {cx, F.bottom}, {F.left, F.bottom}, {F.left, cy}};
    for (int i = 0; i < 8; i++) {
        int nIndex = -1;
        EXPECT_EQ(pForm, c.PickShapeHandleExtend(pts[i], nIndex)) << i;
        EXPECT_EQ(i, nIndex);
    }
    int nIndex = -1;
    if (F.Width() > 40 && F.Height() > 40) {
        EXPECT_EQ(nullptr, c.PickShapeHandleExtend(CPoint(F.left + 20, F.top + 20), nIndex));
        EXPECT_EQ(-1, nIndex);
    }
    RecordingCanvas none;
    EXPECT_EQ(nullptr, none.PickShapeHandleExtend(CPoint(0, 0), nIndex));
}
