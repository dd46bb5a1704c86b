// Shapes made from point lists, rectangles of cells, two points and a size,
// ports placed on the drawing, and the model's walks for mouse moves, form
// shapes and links that follow moving shapes.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "geometry/CFOLineBridge.h"
#include "geometry/CFOLineConnect.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOAreaKinds.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOCaptionShape.h"
#include "shapes/table/FOTableKinds.h"

using namespace editing_test;

namespace {

// A point list written in place: Points pts({a, b}).
struct Points : CArray<CPoint, CPoint>
{
    Points() {}
    Points(std::initializer_list<CPoint> pts)
    {
        for (const CPoint& p : pts)
            Add(p);
    }
};

// The arrow type of a shape that was given none.
const int kNoArrow = -1;

struct ArrowDefault
{
    int n = gfxData.m_nDefArrowType;
    ~ArrowDefault() { gfxData.m_nDefArrowType = n; }
};

} // namespace

TEST(CFODataModelCreateFamiliesTest, PolylineClosingTest)
{
    struct Case
    {
        long dLast;
        bool bClosed;
    } cases[] = {{5, true}, {0, true}, {7, true}, {8, false}, {20, false}};
    for (const Case& c : cases) {
        CFODataModel model;
        Points pts({CPoint(100, 100), CPoint(200, 100), CPoint(200, 200), CPoint(100 + c.dLast, 100)});
        CFOPathShape* p = dynamic_cast<CFOPathShape*>(model.AddPolylineShape2(83, &pts, 0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetType(), 83u);
        EXPECT_EQ(bool(p->IsClosedKind()), c.bClosed) << c.dLast;
        EXPECT_EQ(pts.GetSize(), c.bClosed ? 3 : 4) << c.dLast;
    }
}

TEST(CFODataModelCreateFamiliesTest, PolylineTypeTable)
{
    ArrowDefault keep;
    gfxData.m_nDefArrowType = 6;
    struct Case
    {
        UINT nType;
        UINT nObjectType;
        int nEndArrow;
    } cases[] = {{360, 360, 3}, {204, 204, 6}, {353, 353, 6}, {269, 269, 6}, {83, 83, 6},
                 {26, 83, kNoArrow},   {267, 267, 6}, {285, 285, 6}, {293, 293, 6}};
    for (const Case& c : cases) {
        CFODataModel model;
        Points pts({CPoint(0, 0), CPoint(50, 0), CPoint(50, 60)});
        CFODrawShape* p = model.AddPolylineShape2(c.nType, &pts, 1);
        ASSERT_NE(p, nullptr) << c.nType;
        EXPECT_EQ(p->GetType(), c.nObjectType) << c.nType;
        EXPECT_EQ(p->GetEndArrowType(), c.nEndArrow) << c.nType;
        EXPECT_EQ(p->GetObjectName().Left(model.CreateBaseName(c.nType).GetLength()), model.CreateBaseName(c.nType));
        EXPECT_EQ(model.FindShapePosition(p), 0);
    }
    CFODataModel model;
    Points pts({CPoint(0, 0), CPoint(50, 0)});
    EXPECT_EQ(model.AddPolylineShape2(99, &pts, 1), nullptr);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
}

TEST(CFODataModelCreateFamiliesTest, FreehandLinesAreOpenPathsOfTheirOwnKind)
{
    for (int nPoints : {3, 4, 5, 7}) {
        CFODataModel model;
        Points pts;
        for (int i = 0; i < nPoints; i++)
            pts.Add(CPoint(i * 30, (i % 2) * 40));
        CFOPathShape* p = dynamic_cast<CFOPathShape*>(model.AddFreeLineShape(123, &pts, 0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetType(), 83u);
        EXPECT_EQ(int(p->GetShapeKind()), 11);
        ASSERT_EQ(p->GetCompositePoly().Count(), 1);
        // The drawn points stay on the outline; curves add control points.
        EXPECT_GE(p->GetCompositePoly()[0].GetPointCount(), nPoints);
        EXPECT_EQ(model.FindShapePosition(p), 0);
    }
    CFODataModel model;
    Points closed({CPoint(0, 0), CPoint(30, 40), CPoint(60, 0), CPoint(90, 40)});
    model.AddPolygonShape(38, &closed);
    ASSERT_EQ(model.GetShapes()->GetCount(), 1);
    CFOPathShape* p = dynamic_cast<CFOPathShape*>(model.GetShapeAt(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(int(p->GetShapeKind()), 10);
    EXPECT_TRUE(p->IsClosedKind());
}

TEST(CFODataModelCreateFamiliesTest, PolygonAndBezierTypes)
{
    CFODataModel model;
    Points pts({CPoint(0, 0), CPoint(50, 0), CPoint(50, 60)});
    CFOPathShape* p = dynamic_cast<CFOPathShape*>(model.AddPolygonShape2(30, &pts));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsClosedKind());
    EXPECT_EQ(p->GetObjectName().Left(model.CreateBaseName(30).GetLength()), model.CreateBaseName(30));
    Points water({CPoint(0, 0), CPoint(50, 0), CPoint(50, 60)});
    EXPECT_EQ(model.AddPolygonShape2(284, &water)->GetType(), 284u);
    Points button({CPoint(0, 0), CPoint(50, 0), CPoint(50, 60)});
    EXPECT_EQ(model.AddPolygonShape2(287, &button)->GetType(), 287u);

    Points open({CPoint(0, 0), CPoint(50, 0), CPoint(50, 60)});
    ASSERT_NE(model.AddBezierShape(273, &open, 0), nullptr);
    ASSERT_EQ(open.GetSize(), 4);
    EXPECT_EQ(open[3], CPoint(0, 0));

    model.SetModifiedFlag(FALSE);
    Points any({CPoint(0, 0), CPoint(50, 0)});
    const long n = model.GetShapes()->GetCount();
    EXPECT_EQ(model.AddBezierShape(99, &any, 0), nullptr);
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(model.GetShapes()->GetCount(), n);

    Points bez({CPoint(0, 0), CPoint(10, 20), CPoint(30, 20), CPoint(40, 0)});
    CFOPathShape* b = dynamic_cast<CFOPathShape*>(model.AddBezierShape(28, &bez, 1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(int(b->GetShapeKind()), 4);
    EXPECT_EQ(b->GetType(), 83u);
}

TEST(CFODataModelCreateFamiliesTest, StraightLinesByType)
{
    ArrowDefault keep;
    gfxData.m_nDefArrowType = 5;
    struct Case
    {
        UINT nType;
        bool bMade;
    } cases[] = {{204, true}, {353, true}, {24, true}, {25, false}};
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPointLimitWithPage(TRUE);
        const FOPRect page = model.GetPagePosition();
        POINT pts[2] = {{page.left - 10, page.top}, {page.left + 50, page.top + 20}};
        CFODrawShape* p = model.AddLineShape2(c.nType, pts, 2, 1);
        EXPECT_EQ(p != nullptr, c.bMade) << c.nType;
        EXPECT_EQ(pts[0].x, page.left) << c.nType;
        if (p) {
            EXPECT_EQ(p->GetType(), c.nType);
            EXPECT_EQ(p->GetEndArrowType(), 5);
        }
    }
}

TEST(CFODataModelCreateFamiliesTest, CellShapesDefaultRectangle)
{
    struct Case
    {
        CRect rc;
        Box expect;
    } cases[] = {
        {CRect(50, 50, 50, 50), Box(-50, -25, 150, 125)}, {CRect(0, 0, 10, 19), Box(-100, -75, 100, 75)},
        {CRect(0, 0, 11, 5), Box(0, 0, 11, 5)},           {CRect(0, 0, 5, 20), Box(0, 0, 5, 20)},
        {CRect(100, 100, 0, 0), Box(0, 25, 200, 175)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFOPNewGridShape* p = model.AddNewGridShape(7, c.rc);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(BoxOf(p->GetSnapRect()), c.expect);
        EXPECT_EQ(p->GetType(), 205u);
    }
}

TEST(CFODataModelCreateFamiliesTest, TablesAndRichText)
{
    CFODataModel model;
    CFOGridShape* g = dynamic_cast<CFOGridShape*>(model.AddTabelShape(42, CRect(0, 0, 300, 200), 3, 5, 1, 0, 1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetRowCount(), 3);
    EXPECT_EQ(g->GetColCount(), 5);
    EXPECT_EQ(g->GetBorderType(), 7);
    EXPECT_FALSE(g->IsGridLineShow());
    EXPECT_TRUE(g->IsFixRowHeaderShow());
    EXPECT_FALSE(g->IsFixColHeaderShow());
    EXPECT_EQ(g->GetFixRowColor(), gfxData.m_clrBtnFace);

    for (CFODrawShape* t : {model.AddNewTabelShape(239, CRect(0, 0, 300, 200), 2, 2),
                            model.AddXNewTableShape(352, CRect(0, 0, 300, 200), 2, 2)}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetLineWidth(), 4);
    }

    CRect rc(0, 0, 300, 200);
    CFOPRichEditShape* r = model.AddNewRichShape(211, rc);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetObjectCaption(), gfxData.m_strDefaultRichText);
    EXPECT_EQ(r->GetCurrentText(), gfxData.m_strDefaultRichText);
    EXPECT_FALSE(r->GetObjectName().IsEmpty());
}

TEST(CFODataModelCreateFamiliesTest, DimensionAndCalloutDispatch)
{
    ArrowDefault keep;
    gfxData.m_nDefArrowType = 5;
    CFODataModel model;
    const CPoint a(10, 10), b(200, 10);
    CFODrawShape* v = model.AddDimLineShape(202, a, b, 20, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_NE(dynamic_cast<CFOPVertDimLineShape*>(v), nullptr);
    EXPECT_EQ(v->GetEndArrowType(), 5);
    EXPECT_EQ(v->GetStartArrowType(), 5);
    EXPECT_EQ(model.AddDimLineShape(42, a, b, 20, 1), nullptr);
    CFODrawShape* h = model.AddHorzDimLineShape(41, a, b, 20, 0);
    EXPECT_EQ(h->GetType(), 201u);
    EXPECT_EQ(h->GetObjectName().Left(model.CreateBaseName(41).GetLength()), model.CreateBaseName(41));

    CFODrawShape* round = model.AddCalloutShape(85, a, b, 80, 40, 1);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetType(), 85u);
    EXPECT_EQ(round->GetEndArrowType(), kNoArrow);
    CFODrawShape* cap = model.AddCalloutShape(84, CPoint(100, 100), CPoint(200, 200), 40, 20, 1);
    ASSERT_NE(dynamic_cast<CFOCaptionShape*>(cap), nullptr);
    EXPECT_EQ(cap->GetEndArrowType(), 5);
    EXPECT_EQ(cap->GetStartArrowType(), kNoArrow);
    EXPECT_EQ(model.AddCalloutShape(88, a, b, 80, 40, 1), nullptr);
    EXPECT_EQ(model.AddArcLineShape(47, a, b, 0, 1), nullptr);
    EXPECT_NE(model.AddArcLineShape(47, a, b, 10, 1), nullptr);
}

TEST(CFODataModelCreateFamiliesTest, EllipseCutsNormaliseTheirRectangle)
{
    struct Case
    {
        CRect rc;
        Box expect;
    } cases[] = {{CRect(100, 100, 40, 40), Box(40, 40, 100, 100)}, {CRect(40, 40, 45, 45), Box(40, 40, 60, 60)}};
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* shapes[] = {model.AddPieShape(48, c.rc, CPoint(0, 0), CPoint(1, 1)),
                                  model.AddRingShape(367, c.rc, CPoint(0, 0), CPoint(1, 1)),
                                  model.AddEllipseChordShape(49, c.rc, CPoint(0, 0), CPoint(1, 1)),
                                  model.AddArcLine2Shape(81, c.rc, CPoint(0, 0), CPoint(1, 1), 0)};
        const UINT types[] = {48, 367, 49, 81};
        for (int i = 0; i < 4; i++) {
            ASSERT_NE(shapes[i], nullptr);
            EXPECT_EQ(shapes[i]->GetType(), types[i]);
            EXPECT_EQ(BoxOf(shapes[i]->GetSnapRect()), c.expect);
        }
    }
}

TEST(CFODataModelCreateFamiliesTest, PortsAttachToTheShapeUnderThem)
{
    CFODataModel model;
    CFORectShape* owner = AddRect(model, 100, 100, 200, 200);
    model.RebuildStore(FOPRect(0, 0, 1000, 1000));
    const int nPorts = owner->GetPortsCount();
    // 15 outside the given owner: within its growth of 19.
    EXPECT_EQ(model.AddPortShape(1, CPoint(85, 150), owner), owner);
    EXPECT_EQ(owner->GetPortsCount(), nPorts + 1);
    // Found by position.
    EXPECT_EQ(model.AddPortShape(1, CPoint(150, 101), nullptr), owner);
    // Far from everything: a free port.
    const long nShapes = model.GetShapes()->GetCount();
    EXPECT_EQ(model.AddPortShape(1, CPoint(600, 600), nullptr), nullptr);
    EXPECT_EQ(model.GetShapes()->GetCount(), nShapes + 1);
    // Attaching switched off.
    model.EnableInsertPortWithin(FALSE);
    EXPECT_EQ(model.AddPortShape(1, CPoint(150, 150), owner), nullptr);
    // The CAD point.
    model.EnableInsertPortWithin(TRUE);
    const long nBefore = model.GetShapes()->GetCount();
    EXPECT_EQ(model.AddPortShape(364, CPoint(700, 700), nullptr), nullptr);
    ASSERT_EQ(model.GetShapes()->GetCount(), nBefore + 1);
    CFODrawShape* cad = model.GetShapeAt(nBefore);
    EXPECT_EQ(cad->GetType(), 364u);
    EXPECT_TRUE(cad->GetObjectName().IsEmpty());
}

namespace {

// Counts the mouse moves it is told of.
class MoveCounter : public CFORectShape
{
public:
    int nMoves = 0;
    void OnMouseMove(UINT, CPoint) override { ++nMoves; }
};

MoveCounter* NewCounter(long x)
{
    MoveCounter* p = new MoveCounter;
    p->AddRef();
    p->Create(FOPRect(x, 0, x + 10, 10));
    return p;
}

} // namespace

TEST(CFODataModelCreateFamiliesTest, MouseMovesReachNestedShapes)
{
    CFODataModel model;
    MoveCounter* top = NewCounter(0);
    model.AddShape(top);
    top->Release();
    CFOCompositeShape* outer = new CFOCompositeShape;
    outer->AddRef();
    CFOCompositeShape* inner = new CFOCompositeShape;
    inner->AddRef();
    MoveCounter* deep = NewCounter(50);
    inner->GetCompList()->AddTail(deep);
    outer->GetCompList()->AddTail(inner);
    model.AddShape(outer);
    model.DoMouseMove(0, CPoint(1, 1));
    EXPECT_EQ(top->nMoves, 1);
    EXPECT_EQ(deep->nMoves, 1);

    ShapeList forms;
    model.SearchForAllEFormShapes(forms);
    EXPECT_EQ(forms.GetCount(), 0);
    CFOCompositeShape* empty = new CFOCompositeShape;
    empty->AddRef();
    EXPECT_EQ(model.SearchInComposite(empty, CPoint(999, 999)), empty);
    empty->Release();
    deep->Release();
    inner->Release();
    outer->Release();
}

TEST(CFODataModelCreateFamiliesTest, PageSizesInPoints)
{
    struct Case
    {
        int nIndex;
        long cx, cy;
    } cases[] = {{0, 595, 842}, {2, 612, 792}, {29, 792, 1224}};
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPageSizeW(c.nIndex);
        const FOPRect page = model.GetPagePosition();
        EXPECT_EQ(page.right - page.left, c.cx) << c.nIndex;
        EXPECT_EQ(page.bottom - page.top, c.cy) << c.nIndex;
    }
    CFODataModel model;
    const Box before = BoxOf(model.GetPagePosition());
    model.SetPageSizeW(30);
    model.SetPageSizeW(-1);
    EXPECT_EQ(BoxOf(model.GetPagePosition()), before);
}

TEST(CFODataModelCreateFamiliesTest, MovingShapesDrawTheirLinksAlong)
{
    CFODataModel model;
    CFORectShape* a = AddRect(model, 0, 0, 20, 20);
    CFORectShape* b = AddRect(model, 200, 0, 220, 20);
    a->RemoveAllPorts();
    b->RemoveAllPorts();
    CFOPortShape* pa = a->CreateDefaultPort(0.5, 0.5);
    CFOPortShape* pb = b->CreateDefaultPort(0.5, 0.5);
    CFODrawShape* link = model.CreateLink(91, pa, pb);
    ASSERT_NE(link, nullptr);

    ShapeList moving;
    moving.AddTail(a);
    moving.AddTail(b);
    EXPECT_EQ(BoxOf(model.DoNotifyMoving(FOPRect(), moving)), Box(0, 0, 0, 0));
    EXPECT_EQ(moving.GetCount(), 2);

    model.SetShapeFlag(1);
    const Box bound = BoxOf(link->GetBoundRect());
    EXPECT_EQ(BoxOf(model.DoNotifyMoving(FOPRect(), moving)), bound);
    EXPECT_EQ(moving.GetCount(), 3);
    EXPECT_EQ(moving.GetTail(), link);
    // Already listed: left out.
    EXPECT_EQ(BoxOf(model.DoNotifyMoving(FOPRect(), moving)), Box(0, 0, 0, 0));
    EXPECT_EQ(moving.GetCount(), 3);
}
