// Hit testing of the model: which shape or port lies under a point, in
// drawing order, with the tolerances taken from the port range, the border
// rule of outline shapes and frames, links tried last, protection and
// visibility, the short-list variant and the tab-order helpers.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

// A shape that reports itself as a class of the given name, derived from
// the shape base, as the outline and frame classes of the library will.
template <const char* kName> class NamedShape : public CFODrawShape
{
public:
    CRuntimeClass* GetRuntimeClass() const override
    {
        static CRuntimeClass rc = {kName, int(sizeof(NamedShape)), 0xFFFF, nullptr, RUNTIME_CLASS(CFODrawShape),
                                   nullptr};
        return &rc;
    }
};

constexpr char kTriangle[] = "CFOTriangleShape";
constexpr char kFrame[] = "CFOFrameShape";
constexpr char kTable[] = "CFOPTableShape";
constexpr char kMovePath[] = "CFOPMovePathShape";

// A four-point shape over the rectangle.
CFODrawShape* Rect(CFODrawShape* p, long l, long t, long r, long b)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(l, t);
    poly[1] = FOPPoint(r, t);
    poly[2] = FOPPoint(r, b);
    poly[3] = FOPPoint(l, b);
    p->Create(poly);
    return p;
}

// Hit within the tolerance round its rectangle; remembers the tolerance.
class ToleranceShape : public CFODrawShape
{
public:
    int nTolerance = -1;
    BOOL HitOnIt(const CPoint& pt, int nTol) override
    {
        nTolerance = nTol;
        CRect rc(GetSnapRect());
        rc.InflateRect(nTol, nTol);
        return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
    }
};

CFODrawShape* NewRect(long l, long t, long r, long b)
{
    return Rect(new CFODrawShape, l, t, r, b);
}

CFODrawShape* NewTriangle(long l, long t, long r, long b)
{
    CFODrawShape* p = new NamedShape<kTriangle>;
    FOPSimplePolygon poly;
    poly.SetPointCount(3);
    poly[0] = FOPPoint((l + r) / 2, t);
    poly[1] = FOPPoint(r, b);
    poly[2] = FOPPoint(l, b);
    p->Create(poly);
    p->SetBrushType(0);
    return p;
}

class Node : public CFODrawPortsShape
{
public:
    explicit Node(const CRect& rc)
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(4);
        poly[0] = FOPPoint(rc.left, rc.top);
        poly[1] = FOPPoint(rc.right, rc.top);
        poly[2] = FOPPoint(rc.right, rc.bottom);
        poly[3] = FOPPoint(rc.left, rc.bottom);
        CFODrawShape::Create(poly);
        UpdateComp();
    }
};

class ProbeModel : public CFODataModel
{
public:
    using CFODataModel::FODoHitComposite;
};

// Adds the shapes in order (the last on top).
void Add(CFODataModel& model, std::initializer_list<CFODrawShape*> shapes)
{
    ShapeList list;
    for (CFODrawShape* p : shapes)
        list.AddTail(p);
    model.AddShapes(list);
}

class ModelHitTest : public ::testing::Test
{
protected:
    void SetUp() override { model.SetPagePositionNew(FOPRect(0, 0, 2000, 2000)); }
    void TearDown() override
    {
        gfxData.m_bAllowHitBorderOnly = TRUE;
        gfxData.m_bHitLinksLast = TRUE;
        gfxData.m_nPortNearDist = 7;
        gfxShapeData.m_bLinkOnLink = FALSE;
    }
    ProbeModel model;
};

} // namespace

TEST_F(ModelHitTest, AnEmptyModelHitsNothing)
{
    const CPoint pt(10, 10);
    ShapeList list, out;
    EXPECT_EQ(nullptr, model.HitTest(pt));
    EXPECT_EQ(nullptr, model.HitTestSimple(pt));
    EXPECT_EQ(nullptr, model.HitTestRunTime(pt));
    EXPECT_EQ(nullptr, model.HitTestComposite(pt));
    EXPECT_EQ(nullptr, model.HitTestOrder(pt));
    EXPECT_EQ(nullptr, model.HitTest2(list, pt));
    EXPECT_EQ(nullptr, model.HitTestPort(pt, 0, 10));
    EXPECT_EQ(nullptr, model.HitTestPortExt(pt, out, 0));
    EXPECT_EQ(nullptr, model.HitTestOnLink(pt, nullptr));
}

TEST_F(ModelHitTest, OverlappingShapesAnswerTopmostFirst)
{
    CFODrawShape* a = NewRect(0, 0, 200, 200);
    CFODrawShape* b = NewRect(100, 100, 300, 300);
    CFODrawShape* c = NewRect(150, 0, 250, 120);
    Add(model, {a, b, c});
    struct Case
    {
        CPoint pt;
        CFODrawShape* expected;
    } cases[] = {
        {CPoint(50, 50), a},     {CPoint(150, 150), b}, {CPoint(200, 110), c},
        {CPoint(280, 280), b},   {CPoint(500, 500), nullptr},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.expected, model.HitTest(k.pt)) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.expected, model.HitTestSimple(k.pt)) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(k.expected, model.HitTestRunTime(k.pt)) << k.pt.x << "," << k.pt.y;
    }
    // The bounding-box test goes bottom up.
    EXPECT_EQ(a, model.HitTestComposite(CPoint(150, 150)));
    EXPECT_EQ(b, model.HitTestComposite(CPoint(250, 250)));
}

TEST_F(ModelHitTest, ToleranceAndSearchRadiusFollowThePortRange)
{
    ToleranceShape* a = new ToleranceShape;
    Rect(a, 100, 100, 200, 200);
    Add(model, {a});
    // Outside the right edge by dx, halfway down: the hit square of half
    // size t = range / 6 must meet the visible shapes' bounds, the index
    // offers the shape within r = range / 3, the shape is asked with t.
    struct Case
    {
        int nRange;
        int dx;
        bool bHit;
        int nTolerance; // what the shape was asked with, -1 for not asked
    } cases[] = {
        {20, 3, true, 3},    {20, 4, false, -1}, {20, 7, false, -1}, {60, 10, true, 10},
        {60, 11, false, -1}, {5, 1, false, -1}, {5, 0, true, 0},    {11, 1, true, 1},
    };
    for (const Case& c : cases) {
        model.m_nPortRange = c.nRange;
        a->nTolerance = -1;
        EXPECT_EQ(c.bHit ? a : nullptr, model.HitTest(CPoint(200 + c.dx, 150)))
            << "range " << c.nRange << " dx " << c.dx;
        EXPECT_EQ(c.nTolerance, a->nTolerance) << "range " << c.nRange << " dx " << c.dx;
    }
}

TEST_F(ModelHitTest, AnUnfilledOutlineShapeIsHitOnlyNearItsOutline)
{
    CFODrawShape* filled = NewRect(0, 0, 400, 400);
    CFODrawShape* tri = NewTriangle(100, 100, 300, 300);
    Add(model, {filled, tri});
    ASSERT_TRUE(model.DoAllowHitBorder(tri));
    EXPECT_EQ(filled, model.HitTest(CPoint(200, 250))) << "inside the triangle, away from its outline";
    EXPECT_EQ(tri, model.HitTest(CPoint(200, 300))) << "on its base";
    EXPECT_EQ(tri, model.HitTest(CPoint(201, 101))) << "at its apex";

    tri->SetBrushType(1);
    EXPECT_FALSE(model.DoAllowHitBorder(tri)) << "a filled one is hit anywhere inside";
    EXPECT_EQ(tri, model.HitTest(CPoint(200, 250)));

    tri->SetBrushType(0);
    gfxData.m_bAllowHitBorderOnly = FALSE;
    EXPECT_FALSE(model.DoAllowHitBorder(tri));
    EXPECT_EQ(tri, model.HitTest(CPoint(200, 250)));
}

TEST_F(ModelHitTest, BorderOnlyRuleByClass)
{
    CFODrawShape* plain = NewRect(0, 0, 10, 10);
    CFODrawShape* table = Rect(new NamedShape<kTable>, 0, 0, 10, 10);
    CFODrawShape* frame = Rect(new NamedShape<kFrame>, 0, 0, 10, 10);
    CFODrawShape* tri = NewTriangle(0, 0, 10, 10);
    Add(model, {plain, table, frame, tri});
    for (CFODrawShape* p : {plain, table, frame, tri})
        p->SetBrushType(0);
    EXPECT_FALSE(model.DoAllowHitBorder(nullptr));
    EXPECT_FALSE(model.DoAllowHitBorder(plain)) << "not an outline class";
    EXPECT_FALSE(model.DoAllowHitBorder(table)) << "tables never";
    EXPECT_TRUE(model.DoAllowHitBorder(tri));
    frame->SetBrushType(1);
    gfxData.m_bAllowHitBorderOnly = FALSE;
    EXPECT_TRUE(model.DoAllowHitBorder(frame)) << "frames always";
}

TEST_F(ModelHitTest, AFrameIsHitInItsFifteenUnitBandOnly)
{
    CFODrawShape* frame = Rect(new NamedShape<kFrame>, 100, 100, 300, 300);
    Add(model, {frame});
    struct Case
    {
        CPoint pt;
        bool bHit;
    } cases[] = {
        {CPoint(200, 200), false}, {CPoint(110, 200), true}, {CPoint(114, 200), true},
        {CPoint(116, 200), false}, {CPoint(290, 200), true}, {CPoint(200, 286), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bHit ? frame : nullptr, model.HitTest(c.pt)) << c.pt.x << "," << c.pt.y;
}

TEST_F(ModelHitTest, AShapeUnderALinkWinsOverTheLink)
{
    CFODrawShape* box = NewRect(100, 100, 200, 200);
    CFOLinkShape* link = new CFOLinkShape;
    link->Create(FOPRect(0, 150, 400, 150));
    Add(model, {box, link});
    EXPECT_EQ(box, model.HitTest(CPoint(150, 150))) << "both under the point";
    EXPECT_EQ(link, model.HitTest(CPoint(300, 150))) << "the link alone";
    EXPECT_EQ(nullptr, model.HitTest(CPoint(300, 170)));

    gfxData.m_bHitLinksLast = FALSE;
    EXPECT_EQ(link, model.HitTest(CPoint(150, 150))) << "one pass: the topmost wins";
}

TEST_F(ModelHitTest, ProtectionAndVisibility)
{
    CFODrawShape* under = NewRect(0, 0, 200, 200);
    CFODrawShape* locked = NewRect(50, 50, 150, 150);
    CFODrawShape* hidden = NewRect(60, 60, 140, 140);
    Add(model, {under, locked, hidden});
    locked->SetSelectProtect(TRUE);
    hidden->SetVisible(FALSE);
    const CPoint pt(100, 100);
    EXPECT_EQ(under, model.HitTest(pt));
    EXPECT_EQ(under, model.HitTestSimple(pt));
    EXPECT_EQ(under, model.HitTestRunTime(pt));
    ASSERT_EQ(under, model.HitTestComposite(pt)) << "bottom first";
    under->SetVisible(FALSE);
    EXPECT_EQ(locked, model.HitTestComposite(pt)) << "ignores protection, never returns the hidden";
    EXPECT_EQ(nullptr, model.HitTest(pt));
}

TEST_F(ModelHitTest, RunTimeSkipsMovePathShapes)
{
    CFODrawShape* under = NewRect(0, 0, 200, 200);
    CFODrawShape* path = Rect(new NamedShape<kMovePath>, 50, 50, 150, 150);
    Add(model, {under, path});
    EXPECT_EQ(path, model.HitTest(CPoint(100, 100)));
    EXPECT_EQ(under, model.HitTestRunTime(CPoint(100, 100)));
}

TEST_F(ModelHitTest, TabOrderHitSkipsProtectedOrders)
{
    CFODrawShape* a = NewRect(0, 0, 200, 200);
    CFODrawShape* b = NewRect(50, 50, 150, 150);
    Add(model, {a, b});
    a->SetTabOrderProtect(FALSE);
    b->SetTabOrderProtect(TRUE);
    EXPECT_EQ(a, model.HitTestOrder(CPoint(100, 100)));
    b->SetTabOrderProtect(FALSE);
    EXPECT_EQ(b, model.HitTestOrder(CPoint(100, 100)));
}

TEST_F(ModelHitTest, HitTest2PrefersShapesOfAShortList)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < 7; ++i)
        v.push_back(NewRect(0, 0, 200 - 10 * i, 200 - 10 * i));
    for (CFODrawShape* p : v)
        Add(model, {p});
    const CPoint pt(50, 50);
    ASSERT_EQ(v[6], model.HitTest(pt));

    ShapeList small;
    small.AddTail(v[0]);
    small.AddTail(v[1]);
    EXPECT_EQ(v[1], model.HitTest2(small, pt)) << "the list walked from its last element, over the model's top";
    EXPECT_EQ(v[0], model.HitTest2(small, CPoint(195, 195))) << "only v[0] reaches there";

    ShapeList six;
    for (int i = 0; i < 6; ++i)
        six.AddTail(v[i]);
    EXPECT_EQ(model.HitTest(pt), model.HitTest2(six, pt)) << "six or more: the full test";

    ShapeList outside;
    outside.AddTail(v[0]);
    EXPECT_EQ(nullptr, model.HitTest2(outside, CPoint(900, 900)));
}

TEST_F(ModelHitTest, ChildOfACompositeUnderThePoint)
{
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->Create(FOPRect(0, 0, 300, 300));
    CFODrawShape* low = NewRect(10, 10, 150, 150);
    CFODrawShape* high = NewRect(100, 100, 200, 200);
    comp->AddShape(low);
    comp->AddShape(high);
    Add(model, {comp});
    const CRect rcHit(117, 117, 123, 123);
    EXPECT_EQ(high, model.FODoHitComposite(comp, CPoint(120, 120), rcHit));
    EXPECT_EQ(low, model.FODoHitComposite(comp, CPoint(50, 50), CRect(47, 47, 53, 53)));

    CFOCompositeShape* empty = new CFOCompositeShape;
    empty->Create(FOPRect(500, 500, 600, 600));
    Add(model, {empty});
    EXPECT_EQ(empty, model.FODoHitComposite(empty, CPoint(550, 550), CRect(547, 547, 553, 553)));
    EXPECT_EQ(nullptr, model.FODoHitComposite(empty, CPoint(700, 700), CRect(697, 697, 703, 703)));
}

TEST_F(ModelHitTest, NearestPortWithinTheNearDistance)
{
    Node* node = new Node(CRect(100, 100, 200, 200));
    CFOPortShape* port = node->CreatePort(CPoint(200, 150));
    ASSERT_NE(nullptr, port);
    Add(model, {node});

    // Points left of the port, over the node, whose truncated distances
    // are 14 and 15.
    auto Dist = [&](int x) {
        const CPoint q = port->PickNearest(CPoint(x, 150));
        return int(std::sqrt(double(q.x - x) * (q.x - x) + double(q.y - 150) * (q.y - 150)));
    };
    int x14 = 200;
    while (Dist(x14) < 14)
        --x14;
    int x15 = x14;
    while (Dist(x15) < 15)
        --x15;
    ASSERT_EQ(14, Dist(x14));
    ASSERT_EQ(15, Dist(x15));
    EXPECT_EQ(port, model.HitTestPort(CPoint(x14, 150), 0, 40));
    EXPECT_EQ(nullptr, model.HitTestPort(CPoint(x15, 150), 0, 40)) << "distances truncate before the comparison";

    // A radius of 40 searches only 15 units round the point.
    gfxData.m_nPortNearDist = 20;
    EXPECT_EQ(port, model.HitTestPort(CPoint(x15, 150), 0, 40));
    EXPECT_EQ(port, model.HitTestPort(CPoint(212, 150), 0, 40));
    EXPECT_EQ(nullptr, model.HitTestPort(CPoint(220, 150), 0, 40)) << "the node lies outside the square searched";
    EXPECT_EQ(nullptr, model.HitTestPort(CPoint(212, 150), 0, 2)) << "a smaller radius is kept";
    model.m_bKeepPorts = 0;
    EXPECT_EQ(nullptr, model.HitTestPort(CPoint(x14, 150), 0, 40));
}

TEST_F(ModelHitTest, TwoPortsAtTheSameDistanceTheLaterWins)
{
    Node* node = new Node(CRect(100, 100, 200, 200));
    CFOPortShape* first = node->CreatePort(CPoint(200, 140));
    CFOPortShape* second = node->CreatePort(CPoint(200, 160));
    Add(model, {node});
    auto Dist = [](CFOPortShape* port, const CPoint& pt) {
        const CPoint q = port->PickNearest(pt);
        return int(std::sqrt(double(q.x - pt.x) * (q.x - pt.x) + double(q.y - pt.y) * (q.y - pt.y)));
    };
    // A point between them at the same truncated distance from both.
    CPoint mid(0, 0);
    for (int x = 199; x >= 190 && mid.y == 0; --x)
        for (int y = 145; y <= 155 && mid.y == 0; ++y)
            if (Dist(first, CPoint(x, y)) == Dist(second, CPoint(x, y)))
                mid = CPoint(x, y);
    ASSERT_NE(0, mid.y);
    EXPECT_EQ(second, model.HitTestPort(mid, 0, 10));
    EXPECT_EQ(first, model.HitTestPort(CPoint(195, 141), 0, 10));
    second->SetVisible(FALSE);
    EXPECT_EQ(first, model.HitTestPort(mid, 0, 10)) << "hidden ports are not offered";
}

TEST_F(ModelHitTest, PortUnderThePointAlsoListsTheShapesThere)
{
    CFODrawShape* under = NewRect(0, 0, 300, 300);
    Node* node = new Node(CRect(100, 100, 200, 200));
    CFOPortShape* port = node->CreatePort(CPoint(200, 150));
    Add(model, {under, node});
    ShapeList out;
    out.AddTail(under);
    EXPECT_EQ(port, model.HitTestPortExt(CPoint(200, 150), out, 0));
    ASSERT_EQ(2, out.GetCount()) << "emptied first, then the shapes bottom first";
    EXPECT_EQ(under, out.GetHead());
    EXPECT_EQ(node, out.GetTail());
    EXPECT_EQ(nullptr, model.HitTestPortExt(CPoint(20, 20), out, 0));
    EXPECT_EQ(1, out.GetCount());
}

TEST_F(ModelHitTest, LinkOnLinkNeedsTheOptionAndARendererThatAcceptsThePair)
{
    CFOLinkShape* link = new CFOLinkShape;
    link->Create(FOPRect(0, 100, 400, 100));
    Add(model, {link});
    EXPECT_EQ(nullptr, model.HitTestOnLink(CPoint(200, 100), nullptr)) << "option off";
    gfxShapeData.m_bLinkOnLink = TRUE;
    EXPECT_EQ(nullptr, model.HitTestOnLink(CPoint(200, 100), nullptr)) << "the library's renderers reject";
}

TEST_F(ModelHitTest, ChangeTabSwapsWithTheHolderOrMarksTheModel)
{
    CFODrawShape* a = NewRect(0, 0, 10, 10);
    CFODrawShape* b = NewRect(20, 0, 30, 10);
    CFODrawShape* c = NewRect(40, 0, 50, 10);
    for (CFODrawShape* p : {a, b, c})
        p->SetTabOrderProtect(FALSE);
    Add(model, {a, b, c});
    ASSERT_EQ(1, a->GetTabOrder());
    ASSERT_EQ(3, c->GetTabOrder());

    model.SetModifiedFlag(FALSE);
    EXPECT_EQ(c, model.ChangeTab(3, a));
    EXPECT_EQ(3, a->GetTabOrder());
    EXPECT_EQ(1, c->GetTabOrder());
    EXPECT_FALSE(model.IsModified()) << "a swap leaves the flag";

    EXPECT_EQ(nullptr, model.ChangeTab(9, b));
    EXPECT_EQ(2, b->GetTabOrder()) << "keeps its order";
    EXPECT_TRUE(model.IsModified());

    b->SetTabOrderProtect(TRUE);
    EXPECT_EQ(nullptr, model.ChangeTab(2, a)) << "protected holders are not swapped";
}

TEST_F(ModelHitTest, ChangeMainShapeMarksOneShape)
{
    CFODrawShape* a = NewRect(0, 0, 10, 10);
    CFODrawShape* b = NewRect(20, 0, 30, 10);
    Add(model, {a, b});
    ShapeList list;
    EXPECT_EQ(nullptr, model.ChangeMainShape(list, a));
    list.AddTail(a);
    list.AddTail(b);
    a->SetMainObj(TRUE);
    EXPECT_EQ(a, model.ChangeMainShape(list, b)) << "the first of the list";
    EXPECT_FALSE(a->IsMainObj());
    EXPECT_TRUE(b->IsMainObj());
}

TEST_F(ModelHitTest, HitsFollowTheIndexAfterMovesAndRemovals)
{
    CFODrawShape* a = NewRect(0, 0, 100, 100);
    Add(model, {a});
    EXPECT_EQ(a, model.HitTest(CPoint(50, 50)));
    model.MoveShape(a, CSize(1000, 1000));
    EXPECT_EQ(nullptr, model.HitTest(CPoint(50, 50)));
    EXPECT_EQ(a, model.HitTest(CPoint(1050, 1050)));
    a->AddRef();
    model.RemoveShape(a);
    EXPECT_EQ(nullptr, model.HitTest(CPoint(1050, 1050)));
    a->Release();
}

TEST_F(ModelHitTest, TheQuickRejectFollowsVisibilityAndGeometry)
{
    CFODrawShape* a = NewRect(0, 0, 100, 100);
    CFODrawShape* b = NewRect(500, 500, 600, 600);
    Add(model, {a, b});
    b->SetVisible(FALSE);
    EXPECT_EQ(nullptr, model.HitTest(CPoint(550, 550)));
    EXPECT_EQ(CRect(a->GetBoundRect()).right, model.GetAllVisibleObjBoundRect().right);
    b->SetVisible(TRUE);
    EXPECT_EQ(b, model.HitTest(CPoint(550, 550))) << "shown again outside the cached bounds";
    a->SetVisible(FALSE);
    b->SetVisible(FALSE);
    EXPECT_EQ(nullptr, model.HitTestComposite(CPoint(50, 50))) << "nothing visible meets nothing";
    a->SetVisible(TRUE);
    model.HitTest(CPoint(50, 50));
    model.MoveShape(a, CSize(1200, 0));
    EXPECT_EQ(a, model.HitTest(CPoint(1250, 50))) << "moved beyond the cached bounds";
}

constexpr char kRuler[] = "CFOPRulerBar";

TEST_F(ModelHitTest, LoggingInViewStampsTheDrawRectangleAndLeavesRulersOut)
{
    CFODrawShape* a = NewRect(0, 0, 100, 100);
    CFODrawShape* ruler = Rect(new NamedShape<kRuler>, 0, 0, 10, 1000);
    Add(model, {a, ruler});
    model.m_rcInvalid = FOPRect(10, 20, 300, 400);
    model.EnableRebuild(FALSE);
    model.DoLogShapeInView(a);
    EXPECT_EQ(CRect(10, 20, 300, 400), CRect(a->GetViewStamp()));
    EXPECT_TRUE(model.IsRebuild());
    model.EnableRebuild(FALSE);
    model.DoLogShapeInView(ruler);
    model.DoUnLogShapeInView(ruler);
    EXPECT_FALSE(CRect(ruler->GetViewStamp()) == CRect(10, 20, 300, 400));
    EXPECT_FALSE(model.IsRebuild()) << "rulers are ignored";
}

TEST_F(ModelHitTest, AgreesWithATopDownScanOfTheList)
{
    // Rectangles and filled triangles of mixed sizes, some hidden, some
    // select-protected, a few moved after they were added: HitTest through
    // the index answers what a walk of the whole list from the top answers
    // when it makes the same decision for every shape.
    unsigned seed = 11;
    auto next = [&seed](long n) {
        seed = seed * 1103515245u + 12345u;
        return long((seed >> 8) % unsigned(n));
    };
    std::vector<CFODrawShape*> shapes;
    for (int i = 0; i < 400; ++i) {
        const long w = 5 + next(i % 10 == 0 ? 400 : 60), h = 5 + next(i % 10 == 0 ? 400 : 60);
        const long x = next(2000 - w), y = next(2000 - h);
        CFODrawShape* p = i % 3 == 0 ? NewTriangle(x, y, x + w, y + h) : NewRect(x, y, x + w, y + h);
        p->SetBrushType(1);
        if (i % 17 == 0)
            p->SetVisible(FALSE);
        if (i % 13 == 0)
            p->SetSelectProtect(TRUE);
        model.AddShape(p);
        shapes.push_back(p);
    }
    for (int i = 0; i < 40; ++i)
        model.MoveShape(shapes[size_t(next(400))], CSize(int(next(201)) - 100, int(next(201)) - 100));
    const int t = model.m_nPortRange / 6, r = model.m_nPortRange / 3;
    int nHits = 0;
    for (int i = 0; i < 2000; ++i) {
        const CPoint pt(int(next(2000)), int(next(2000)));
        CFODrawShape* pWant = nullptr;
        for (long k = model.GetShapes()->GetCount() - 1; k >= 0 && !pWant; --k) {
            CFODrawShape* p = model.GetShapeAt(k);
            if (!p->IsVisible() || p->IsSelectProtect())
                continue;
            const FOPRect rc = p->GetVisibleSnapRect();
            const bool bNear = rc.left <= pt.x + r && pt.x - r <= rc.right && rc.top <= pt.y + r && pt.y - r <= rc.bottom;
            if (bNear && p->HitOnIt(pt, t))
                pWant = p;
        }
        ASSERT_EQ(pWant, model.HitTest(pt)) << pt.x << "," << pt.y;
        nHits += pWant != nullptr;
    }
    // The sample meets shapes as well as empty page.
    EXPECT_GT(nHits, 200);
    EXPECT_LT(nHits, 1900);
}
