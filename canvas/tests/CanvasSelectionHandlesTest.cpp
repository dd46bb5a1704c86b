// The handles of one selected shape by its kind, drawn on small DIB
// sections: rotation parts, protected and edited shapes, lines, links,
// path points with their marks and control points, link centres, segment
// centres and ports; and the hit test of marked path segments.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPathSegment.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"
#include "tests/DibSurface.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kNormal = RGB(0x00, 0xB0, 0xFF);      // 0xFFB000
const COLORREF kSecond = RGB(0x80, 0xE0, 0x66);      // 0x66E080
const COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);      // 0x00FFFF
const COLORREF kPrimary = RGB(0x00, 0x00, 0xFF);     // 0xFF0000
const COLORREF kPending = RGB(0xFF, 0x00, 0x00);     // 0x0000FF
const COLORREF kMarkedPoint = RGB(0xFF, 0x80, 0x00); // 0x0080FF
const COLORREF kMarkedSeg = RGB(0x00, 0x80, 0xFF);   // 0xFF8000
const COLORREF kPlainCentre = RGB(0x9A, 0xFF, 0x12); // 0x12FF9A
const COLORREF kFocus = RGB(0x01, 0x7F, 0xFF);       // 0xFF7F01
const COLORREF kGreenPen = RGB(0x00, 0x80, 0x00);    // 0x008000

// A box of half side d about p.
CRect Around(CPoint p, int d)
{
    return CRect(p.x - d, p.y - d, p.x + d + 1, p.y + d + 1);
}

// A canvas with a model in design mode and one selected shape drawn.
struct Scene
{
    CFODataModel model;
    RecordingCanvas canvas;
    Scene() { canvas.SetCurrentModel(&model); }
    template <class T> T* Add(T* p)
    {
        p->AddRef();
        model.AddShape(p);
        p->Release();
        return p;
    }
    // A new selection switches the rotation line off; the test's choice
    // is kept.
    void Draw(DibSurface& s, CFODrawShape* pShape)
    {
        const BOOL bRotateLine = canvas.m_bRotateLine;
        canvas.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        canvas.AddToSelection(pShape);
        canvas.m_bRotateLine = bRotateLine;
        canvas.DoDrawSelectShapes(&s.dc, CRect(0, 0, 64, 64));
    }
};

template <class T> T* MakeLine(std::initializer_list<POINT> pts)
{
    T* p = new T;
    std::vector<POINT> v(pts);
    p->Create(v.data(), int(v.size()));
    return p;
}

template <class T> T* MakeLink(std::initializer_list<POINT> pts)
{
    T* p = new T;
    CArray<CPoint, CPoint> arr;
    for (const POINT& pt : pts)
        arr.Add(CPoint(pt));
    p->Create(&arr, nullptr, nullptr);
    return p;
}

CFOPathShape* MakePath(std::initializer_list<POINT> pts, std::initializer_list<unsigned char> flags = {},
                       CFOPathShape* p = new CFOPathShape)
{
    std::vector<POINT> v(pts);
    std::vector<unsigned char> f(flags);
    if (f.empty())
        f.assign(v.size(), FOP_POLY_NORMAL);
    FOPSimpleCompositePolygon comp;
    comp.Insert(FOPSimplePolygon(v.data(), f.data(), int(v.size()), FALSE), FOP_CONTAINER_APPEND);
    p->Create(FOP_KIND_PATH_OPEN, comp);
    p->SetEditPointAllowed(TRUE);
    return p;
}

} // namespace

TEST(CanvasSingleHandles, RotationHandleLineAndCentre)
{
    struct Case
    {
        BOOL rotateLine, rotateFree;
        bool handle, centre;
    };
    const Case cases[] = {{TRUE, TRUE, true, true}, {FALSE, TRUE, true, false}, {TRUE, FALSE, false, false}};
    for (const Case& k : cases) {
        Scene s;
        CFORectShape* pRect = AddCanvasRect(s.model, 16, 20, 48, 52);
        s.canvas.m_bRotateLine = k.rotateLine;
        s.canvas.m_bRotateFree = k.rotateFree;
        CPoint P;
        ASSERT_TRUE(pRect->GetNewRotateSpotLocation(P));
        const CPoint R = pRect->GetRotateCenter2();
        DibSurface surface;
        s.Draw(surface, pRect);
        EXPECT_EQ(k.handle, surface.Count(kYellow, Around(P, 4)) > 0) << k.rotateLine << k.rotateFree;
        // The line runs from the centre to the handle through the shape;
        // the centre's own plus handle covers the rotating centre.
        const CPoint mid(R.x, (R.y + pRect->GetSnapRect().top) / 2);
        EXPECT_EQ(k.centre, surface.Inked(CRect(mid.x, mid.y - 1, mid.x + 1, mid.y + 2)) > 0) << k.rotateLine << k.rotateFree;
        EXPECT_EQ(k.rotateLine, s.canvas.m_listPlusHandles.GetHandle(FOPHdlKind(20)) != nullptr);
        EXPECT_GT(surface.Count(kNormal), 0);
    }
}

TEST(CanvasSingleHandles, AnOpenEditWindowHidesEveryHandle)
{
    Scene s;
    CFORectShape* pRect = AddCanvasRect(s.model, 16, 20, 48, 52);
    HWND hEdit = ::CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    s.canvas.m_pEditShape = pRect;
    s.canvas.m_hEditWnd = hEdit;
    DibSurface surface;
    s.Draw(surface, pRect);
    s.canvas.m_pEditShape = nullptr;
    ::DestroyWindow(hEdit);
    EXPECT_EQ(0, surface.Count(kNormal));
    EXPECT_EQ(0, surface.Count(kYellow));
    EXPECT_EQ(0, s.canvas.m_listPlusHandles.GetHandleCount());
    // The outline is still drawn.
    EXPECT_LT(surface.Count(kWhite), 64 * 64);
}

TEST(CanvasSingleHandles, ResizeProtectedShapesShowTheirOutlineOnly)
{
    struct Case
    {
        BOOL locked;
        COLORREF outline;
    };
    const Case cases[] = {{FALSE, kFocus}, {TRUE, gfxData.m_clrBtnShadow}};
    for (const Case& k : cases) {
        Scene s;
        CFORectShape* pRect = AddCanvasRect(s.model, 16, 20, 48, 52);
        pRect->SetResizeProtect(TRUE);
        pRect->LockComp(k.locked);
        DibSurface surface;
        s.Draw(surface, pRect);
        EXPECT_EQ(0, surface.Count(kNormal)) << k.locked;
        EXPECT_GT(surface.Count(k.outline, CRect(20, 50, 44, 55)), 0) << k.locked;
    }
}

TEST(CanvasSingleHandles, LineEndsCarryCrosses)
{
    Scene s;
    CFOLineShape* pLine = s.Add(MakeLine<CFOLineShape>({{10, 10}, {50, 40}}));
    DibSurface surface;
    surface.dc.SelectStockObject(BLACK_PEN);
    s.Draw(surface, pLine);
    // Point handles kept in logical units, both ends light blue with an X.
    ASSERT_EQ(2, s.canvas.m_listSpotHandles.GetHandleCount());
    EXPECT_TRUE(s.canvas.m_listSpotHandles.GetHandle(1)->GetPos() == FOPPoint(50, 40));
    for (CPoint p : {CPoint(10, 10), CPoint(50, 40)}) {
        EXPECT_GT(surface.Count(kNormal, Around(p, 3)), 0) << p.x;
        EXPECT_GT(surface.Count(RGB(0, 0, 0), Around(p, 1)), 0) << p.x;
    }
}

TEST(CanvasSingleHandles, LinkEndsMiddlesAndAttachedStart)
{
    Scene s;
    CFOLinkShape* pLink = s.Add(MakeLink<CFOLinkShape>({{10, 10}, {30, 50}, {54, 10}}));
    {
        DibSurface surface;
        s.Draw(surface, pLink);
        EXPECT_GT(surface.Count(kNormal, Around(CPoint(10, 10), 3)), 0);
        EXPECT_GT(surface.Count(kSecond, Around(CPoint(54, 10), 3)), 0);
        EXPECT_EQ(kPrimary, surface.At(30, 50));
        EXPECT_EQ(0, surface.Count(kPending));
    }
    CFOPortShape* pPort = new CFOPortShape;
    pPort->AddRef();
    pPort->Create(FOPRect(6, 6, 14, 14));
    pLink->SetFromPort(pPort);
    {
        DibSurface surface;
        s.Draw(surface, pLink);
        EXPECT_GT(surface.Count(kPending, Around(CPoint(10, 10), 3)), 0);
        EXPECT_GT(surface.Count(RGB(0xA9, 0x4B, 0x24), Around(CPoint(10, 10), 3)), 0);
        EXPECT_EQ(0, surface.Count(kNormal, Around(CPoint(10, 10), 3)));
    }
    pLink->SetFromPort(nullptr);
    pPort->Release();
}

TEST(CanvasSingleHandles, MarkedPathPointsAndSegments)
{
    Scene s;
    CFOPathShape* pPath = s.Add(MakePath({{10, 10}, {30, 10}, {50, 10}, {50, 50}}));
    s.canvas.m_bEditSpotMode = TRUE;
    s.canvas.m_listPathMarks.InsertEntry(CFOPMark(0, 1, pPath));
    DibSurface surface;
    s.Draw(surface, pPath);
    // The marked point orange, the others light blue (one pixel smaller),
    // the marked segment over them.
    EXPECT_GT(surface.Count(kMarkedPoint, Around(CPoint(30, 10), 4)), 0);
    EXPECT_EQ(0, surface.Count(kNormal, Around(CPoint(30, 10), 4)));
    EXPECT_GT(surface.Count(kNormal, Around(CPoint(10, 10), 3)), 0);
    EXPECT_EQ(kMarkedSeg, surface.At(40, 10));
    EXPECT_EQ(kMarkedSeg, surface.At(40, 11));
    EXPECT_NE(kMarkedSeg, surface.At(50, 30));

    // Outside point editing no segment is shown.
    s.canvas.m_bEditSpotMode = FALSE;
    DibSurface plain;
    s.canvas.DoDrawPathMark(&plain.dc);
    EXPECT_EQ(64 * 64, plain.Count(kWhite));
}

TEST(CanvasSingleHandles, ControlPointsOfAMarkedBezierPoint)
{
    Scene s;
    CFOPathShape* pPath = s.Add(MakePath({{10, 20}, {20, 4}, {30, 4}, {40, 20}, {40, 56}},
                                         {FOP_POLY_NORMAL, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL,
                                          FOP_POLY_NORMAL}));
    s.canvas.m_bEditSpotMode = TRUE;
    s.canvas.m_listPathMarks.InsertEntry(CFOPMark(0, 3, pPath));
    DibSurface surface;
    s.Draw(surface, pPath);
    // The line from the marked point to its control point, in red's place
    // 0xFF0000; the control point next to the mark as a plain centre; the
    // other control point not at all.
    EXPECT_EQ(kPrimary, surface.At(35, 12));
    EXPECT_GT(surface.Count(kPlainCentre, Around(CPoint(30, 4), 3)), 0);
    EXPECT_EQ(0, surface.Count(kPlainCentre, Around(CPoint(20, 4), 3)));
    EXPECT_GT(surface.Count(kMarkedPoint, Around(CPoint(40, 20), 4)), 0);
    EXPECT_EQ(kMarkedSeg, surface.At(40, 40));
}

TEST(CanvasSingleHandles, HitTestOfMarkedSegments)
{
    Scene s;
    CFOPathShape* pPath = s.Add(MakePath({{10, 10}, {50, 10}, {50, 50}}));
    s.canvas.AddToSelection(pPath);
    s.canvas.m_listPathMarks.InsertEntry(CFOPMark(0, 0, pPath));
    int nMark = -1;
    EXPECT_FALSE(s.canvas.DoHitPathMark(CPoint(30, 10), nMark));  // not point editing
    s.canvas.m_bEditSpotMode = TRUE;
    struct Case
    {
        long x, y;
        BOOL hit;
    };
    const Case cases[] = {{30, 10, TRUE}, {30, 18, TRUE}, {12, 4, TRUE}, {30, 25, FALSE}, {50, 30, FALSE}, {5, 60, FALSE}};
    for (const Case& c : cases) {
        nMark = -1;
        EXPECT_EQ(c.hit, s.canvas.DoHitPathMark(CPoint(c.x, c.y), nMark)) << c.x << "," << c.y;
        EXPECT_EQ(c.hit ? 0 : -1, nMark) << c.x << "," << c.y;
    }
    EXPECT_EQ(pPath, s.canvas.m_pMarkPathShape);
    // With every segment marked no single one is picked.
    s.canvas.m_listPathMarks.InsertEntry(CFOPMark(0, 1, pPath));
    EXPECT_FALSE(s.canvas.DoHitPathMark(CPoint(30, 10), nMark));
    // The marked path must be the single selection.
    s.canvas.m_listPathMarks.DeleteMark(1);
    s.canvas.AddToSelection(AddCanvasRect(s.model, 0, 0, 5, 5));
    EXPECT_FALSE(s.canvas.DoHitPathMark(CPoint(30, 10), nMark));
    EXPECT_EQ(nullptr, s.canvas.m_pMarkPathShape);
}

TEST(CanvasSingleHandles, CentreHandlesOfTurnCornerAndBreakCenterLinks)
{
    struct Case
    {
        CFOLinkShape* link;
        int inflate;
    };
    Scene s;
    CFOLinkShape* pTurn = s.Add(MakeLink<CFOTurnCornerLinkShape>({{10, 10}, {50, 10}, {50, 50}}));
    CFOLinkShape* pBreak = s.Add(MakeLink<CFOPBreakCenterLinkShape>({{10, 10}, {50, 10}, {50, 50}}));
    for (CFOLinkShape* pLink : {pTurn, pBreak}) {
        DibSurface surface;
        s.Draw(surface, pLink);
        EXPECT_EQ(2, s.canvas.m_listExtraHandles.GetHandleCount());
        EXPECT_EQ(2, s.canvas.m_listMultiSelHandles.GetHandleCount());
        EXPECT_TRUE(s.canvas.m_listExtraHandles.GetHandle(0)->GetPos() == FOPPoint(30, 10));
        EXPECT_EQ(2, s.canvas.m_listCenterHandles.GetHandleCount());
        EXPECT_GT(surface.Count(kPrimary, Around(CPoint(30, 10), 3)), 0);
        EXPECT_GT(surface.Count(kGreenPen, Around(CPoint(30, 10), 3)), 0);
        EXPECT_GT(surface.Count(kPrimary, Around(CPoint(50, 30), 3)), 0);
    }
    // The break-center square is one pixel larger on every side.
    DibSurface turn, brk;
    s.Draw(turn, pTurn);
    s.Draw(brk, pBreak);
    EXPECT_NE(turn.At(27, 7), brk.At(27, 7));
}

TEST(CanvasSingleHandles, SegmentCentresOfANewPathInPointEditing)
{
    Scene s;
    CFOPathShape* pPath = s.Add(MakePath({{10, 10}, {50, 10}, {50, 50}}, {}, new CFOPNewPathShape));
    s.canvas.m_bEditSpotMode = TRUE;
    DibSurface surface;
    s.Draw(surface, pPath);
    ASSERT_EQ(2, s.canvas.m_listMultiSelHandles.GetHandleCount());
    EXPECT_TRUE(s.canvas.m_listMultiSelHandles.GetHandle(1)->GetPos() == FOPPoint(50, 30));
    ASSERT_EQ(2, s.canvas.m_listNewSpotHandles.GetHandleCount());
    EXPECT_TRUE(s.canvas.m_listNewSpotHandles.GetHandle(1)->GetPos() == FOPPoint(50, 30));
    EXPECT_GT(surface.Count(kPrimary, Around(CPoint(30, 10), 2)), 0);
    EXPECT_GT(surface.Count(kMarkedPoint, Around(CPoint(50, 30), 2)), 0);
    // The control points of the segment last turned into an arc: the
    // middle one of three as a red square.
    EXPECT_EQ(0, surface.Count(kPending, Around(CPoint(20, 40), 3)));
    FOPathSegment* pArc = new FOPathSegment(CPoint(10, 10), CPoint(20, 40), CPoint(50, 50));
    pArc->SetPath(pPath);
    s.canvas.m_pArcSegment = pArc;
    DibSurface arc;
    s.Draw(arc, pPath);
    EXPECT_EQ(kPending, arc.At(20, 40));
    EXPECT_EQ(kPending, arc.At(19, 41));
    EXPECT_NE(kPending, arc.At(16, 40));

    // Without point editing the centres are not shown.
    s.canvas.m_bEditSpotMode = FALSE;
    DibSurface plain;
    s.Draw(plain, pPath);
    EXPECT_EQ(0, plain.Count(kMarkedPoint, Around(CPoint(50, 30), 2)));
}

TEST(CanvasSingleHandles, APortGetsOneHandleAtItsCentre)
{
    Scene s;
    CFOPortShape* pPort = new CFOPortShape;
    pPort->Create(FOPRect(28, 28, 36, 36));
    s.Add(pPort);
    DibSurface surface;
    s.Draw(surface, pPort);
    const CPoint c = pPort->GetPortCenter();
    EXPECT_GT(surface.Count(kNormal, Around(c, 3)), 0);
    EXPECT_EQ(surface.Count(kNormal), surface.Count(kNormal, Around(c, 3)));
}

TEST(CanvasSingleHandles, PlusHandlesAreHalfAsLargeAgain)
{
    for (BOOL bLocked : {FALSE, TRUE}) {
        Scene s;
        CFORectShape* pRect = AddCanvasRect(s.model, 16, 16, 48, 48);
        pRect->LockComp(bLocked);
        s.canvas.m_bRotateLine = TRUE;
        DibSurface surface;
        surface.dc.SelectStockObject(NULL_PEN);
        s.Draw(surface, pRect);
        // The rotation centre's own handle: a diamond reaching 4 pixels
        // (3 times 1.5, cut) to each side; locked, the ellipse and box of
        // a locked handle at the normal size.
        const CFOPHandle* pCentre = s.canvas.m_listPlusHandles.GetHandle(FOPHdlKind(20));
        ASSERT_NE(nullptr, pCentre) << bLocked;
        const CPoint c(pCentre->GetPos().x, pCentre->GetPos().y);
        if (!bLocked) {
            EXPECT_EQ(kPrimary, surface.At(c.x - 3, c.y));
            EXPECT_EQ(kPrimary, surface.At(c.x, c.y + 3));
            EXPECT_NE(kPrimary, surface.At(c.x - 5, c.y));
            EXPECT_NE(kPrimary, surface.At(c.x - 3, c.y - 3));
        } else {
            EXPECT_EQ(kPrimary, surface.At(c.x - 2, c.y - 1));
            EXPECT_EQ(kPrimary, surface.At(c.x - 4, c.y + 2));  // the box below
            EXPECT_NE(kPrimary, surface.At(c.x - 5, c.y - 1));
        }
    }
}

TEST(CanvasMultiSelection, HandleStylesAndRotationParts)
{
    struct Case
    {
        const char* name;
        BOOL locked, shear, rotateLine;
        COLORREF fill;  // 0 for the gradient box
        bool centre;
    };
    const Case cases[] = {
        {"plain", FALSE, FALSE, TRUE, 0, true},
        {"no rotation line", FALSE, FALSE, FALSE, 0, false},
        {"all locked", TRUE, FALSE, TRUE, kPrimary, true},
        {"locked in free shear", TRUE, TRUE, TRUE, kPending, true},
    };
    for (const Case& k : cases) {
        Scene s;
        CFORectShape* a = AddCanvasRect(s.model, 10, 10, 20, 20);
        CFORectShape* b = AddCanvasRect(s.model, 40, 40, 50, 50);
        a->LockComp(k.locked);
        b->LockComp(k.locked);
        s.canvas.AddToSelection(a);
        s.canvas.AddToSelection(b);
        s.canvas.GetSelectShapes()->SetPropsDirty();
        s.canvas.m_ptRotateCenter = CPoint(30, 4);
        s.canvas.m_bShearFree = k.shear;
        s.canvas.m_bRotateLine = k.rotateLine;
        DibSurface surface;
        s.canvas.DoDrawMultiSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
        // Handle 3 stands at the middle of the right side (50, 30): a box
        // with a gradient, or an ellipse over a box below it in one colour.
        const COLORREF centre = surface.At(50, 30);
        if (k.fill) {
            EXPECT_EQ(k.fill, centre) << k.name;
            EXPECT_EQ(k.fill, surface.At(52, 35)) << k.name;
        } else {
            EXPECT_TRUE(centre != kWhite && centre != RGB(0, 0, 0) && centre != kPrimary) << k.name;
            EXPECT_EQ(kWhite, surface.At(52, 35)) << k.name;
        }
        EXPECT_EQ(kPrimary, surface.At(30, 4)) << k.name;  // the rotation handle
        EXPECT_EQ(k.centre, surface.Count(kYellow, Around(CPoint(30, 30), 3)) > 0) << k.name;
    }
}

TEST(CanvasSingleHandles, CompositeFrameThroughItsEightHandles)
{
    struct Case
    {
        BOOL sideStyle;
        bool ring;
    };
    for (const Case& k : {Case{FALSE, true}, Case{TRUE, false}}) {
        Scene s;
        CFOCompositeShape* pComp = new CFOCompositeShape;
        pComp->Create(FOPRect(16, 16, 48, 48));
        s.Add(pComp);
        const BOOL bOld = gfxData.m_bSideHandleStyle;
        gfxData.m_bSideHandleStyle = k.sideStyle;
        DibSurface surface;
        s.Draw(surface, pComp);
        gfxData.m_bSideHandleStyle = bOld;
        // The closed ring through the handles: the solid track line fills
        // the gaps of the dotted outline drawn otherwise.
        ASSERT_EQ(8, s.canvas.m_listNormalHandles.GetHandleCount()) << k.sideStyle;
        EXPECT_EQ(k.ring, surface.Count(kWhite, CRect(22, 16, 27, 17)) == 0) << k.sideStyle;
        EXPECT_EQ(k.ring, surface.Count(kWhite, CRect(16, 22, 17, 27)) == 0) << k.sideStyle;
        EXPECT_GT(surface.Inked(CRect(22, 16, 27, 17)), 0) << k.sideStyle;
    }
}

TEST(CanvasMultiSelection, OrderLinesOfOpenShapes)
{
    Scene s;
    CFOLineShape* pLine = s.Add(MakeLine<CFOLineShape>({{10, 10}, {50, 10}, {50, 40}}));
    for (int bSimple : {0, 1}) {
        const int bOld = gfxData.m_bSimpleVisioDraw;
        gfxData.m_bSimpleVisioDraw = bSimple;
        DibSurface surface;
        surface.dc.SelectStockObject(BLACK_PEN);
        s.canvas.DoDrawShapeOrderLine(&surface.dc, pLine);
        gfxData.m_bSimpleVisioDraw = bOld;
        // The line through its points, or the outline of its snap rectangle.
        EXPECT_EQ(bSimple == 1, surface.Inked(CRect(9, 30, 12, 42)) > 0) << bSimple;
        EXPECT_GT(surface.Inked(CRect(30, 9, 32, 12)), 0) << bSimple;
    }
}

TEST(CanvasSingleHandles, ThePickersFindTheCentresTheDrawingLeft)
{
    Scene s;
    CFOLinkShape* pBreak = s.Add(MakeLink<CFOPBreakCenterLinkShape>({{10, 10}, {50, 10}, {50, 50}}));
    DibSurface surface;
    s.Draw(surface, pBreak);
    int nIndex = -1;
    EXPECT_EQ(pBreak, s.canvas.PickShapeCenterHandle(pBreak, CPoint(50, 30), nIndex));
    EXPECT_EQ(1, nIndex);

    CFOPathShape* pPath = s.Add(MakePath({{10, 10}, {50, 10}, {50, 50}}, {}, new CFOPNewPathShape));
    s.canvas.m_bEditSpotMode = TRUE;
    DibSurface path;
    s.Draw(path, pPath);
    nIndex = -1;
    EXPECT_EQ(pPath, s.canvas.PickShapeCenterNewHandle(CPoint(30, 10), nIndex));
    EXPECT_EQ(0, nIndex);
    EXPECT_EQ(nullptr, s.canvas.PickShapeCenterNewHandle(CPoint(40, 40), nIndex));
}
