// Merging shapes: the union, difference or intersection of the outlines
// replaces the shapes with one path shape, as one undo step. The outlines
// are also written to artifacts/ for check_canvas_merge.py, which redoes the
// operations with shapely.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/FOActionMacros.h"
#include "model/tests/ModelLinkFixtures.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOPathShape.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct MergeFixture
{
    PagedModel model;
    RecordingCanvas c;
    MergeFixture() { c.SetCurrentModel(&model); }
    ~MergeFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    std::vector<CFOPathShape*> Paths()
    {
        std::vector<CFOPathShape*> v;
        CFODrawShapeSet* p = model.GetShapes();
        for (long i = 0; i < p->GetCount(); ++i)
            if (CFOPathShape* q = dynamic_cast<CFOPathShape*>(static_cast<CFODrawShape*>(p->GetAt(i))))
                v.push_back(q);
        return v;
    }
    long Count() { return model.GetShapes()->GetCount(); }
    BOOL Has(CFODrawShape* p) { return model.GetShapes()->FindIndex(p) >= 0; }
};

// Even-odd area of the outline rings.
double AreaOf(const FOPSimpleCompositePolygon& poly)
{
    double total = 0.0;
    for (int k = 0; k < poly.Count(); ++k) {
        const FOPSimplePolygon& r = poly[k];
        double a = 0.0;
        for (int i = 0, n = r.GetPointCount(); i < n; ++i) {
            const FOPPoint& p = r[i];
            const FOPPoint& q = r[(i + 1) % n];
            a += double(p.x) * q.y - double(q.x) * p.y;
        }
        total += a / 2.0;
    }
    return std::fabs(total);
}

CString Ring(const FOPSimplePolygon& r)
{
    CString s, pt;
    for (int i = 0; i < r.GetPointCount(); ++i) {
        pt.Format(" %ld,%ld", long(r[i].x), long(r[i].y));
        s += pt;
    }
    return s;
}

// One case per block: "case <op>", "a <points>" rings of the first set,
// "b <points>" of the second, "r <points>" of the result.
void WriteCase(FILE* f, const char* op, const std::vector<FOPSimplePolygon>& a,
               const std::vector<FOPSimplePolygon>& b, const FOPSimpleCompositePolygon& r)
{
    std::fprintf(f, "case %s\n", op);
    for (const auto& p : a)
        std::fprintf(f, "a%s\n", static_cast<LPCSTR>(Ring(p)));
    for (const auto& p : b)
        std::fprintf(f, "b%s\n", static_cast<LPCSTR>(Ring(p)));
    for (int k = 0; k < r.Count(); ++k)
        std::fprintf(f, "r%s\n", static_cast<LPCSTR>(Ring(r[k])));
}

FOPSimplePolygon Outline(CFODrawShape* p)
{
    FOPSimpleCompositePolygon poly;
    p->GetPathSimplePolygon(poly);
    return poly[0];
}

} // namespace

TEST(CanvasMerge, UnionSubtractIntersectOfTwoOrThreeRectangles)
{
    struct Rc
    {
        long l, t, r, b;
        BOOL bMain;
    };
    struct Case
    {
        const char* op;
        FOP_MERGE_MODE mode;
        std::vector<Rc> rects;
        double area;
        int nFirstSet; // how many leading rectangles form the first set
    };
    const Case cases[] = {
        {"union", FOP_MERGE_UNION, {{0, 0, 100, 100, 0}, {50, 50, 150, 150, 0}}, 17500.0, 1},
        {"union", FOP_MERGE_UNION, {{0, 0, 100, 100, 0}, {50, 50, 150, 150, 0}, {120, 0, 200, 60, 0}}, 22000.0, 1},
        // The main object is the first set whatever its place.
        {"subtract-main", FOP_MERGE_SUBTRACT, {{0, 0, 100, 100, 0}, {50, 50, 150, 150, 1}}, 7500.0, 0},
        {"subtract", FOP_MERGE_SUBTRACT, {{0, 0, 100, 100, 0}, {50, 50, 150, 150, 0}}, 7500.0, 1},
        {"subtract", FOP_MERGE_SUBTRACT, {{0, 0, 100, 100, 0}, {25, 25, 75, 75, 0}}, 7500.0, 1},
        {"intersect", FOP_MERGE_INTERSECT, {{0, 0, 100, 100, 0}, {50, 50, 150, 150, 0}}, 2500.0, 1},
        {"intersect", FOP_MERGE_INTERSECT, {{0, 0, 100, 100, 0}, {50, -20, 80, 60, 0}, {60, 40, 150, 90, 0}},
         3400.0, 1},
    };
    ::CreateDirectoryA("artifacts", nullptr);
    FILE* f = std::fopen("artifacts\\canvas_merge_outlines.txt", "w");
    ASSERT_NE(nullptr, f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.op);
        MergeFixture m;
        std::vector<CFODrawShape*> shapes;
        std::vector<FOPSimplePolygon> a, b;
        for (size_t i = 0; i < k.rects.size(); ++i) {
            const Rc& r = k.rects[i];
            CFORectShape* p = AddCanvasRect(m.model, r.l, r.t, r.r, r.b);
            p->SetMainObj(r.bMain);
            CString strCaption;
            strCaption.Format("rect%d", int(i));
            p->SetObjectCaption(strCaption);
            if (i == 0)
                p->SetLineColor(RGB(10, 20, 30));
            shapes.push_back(p);
            const bool bFirst = k.nFirstSet == 0 ? r.bMain : int(i) < k.nFirstSet;
            (bFirst ? a : b).push_back(Outline(p));
            m.c.AddToSelection(p);
        }
        m.c.MergeShapesTo(*m.c.GetSelectShapes(), k.mode);
        std::vector<CFOPathShape*> paths = m.Paths();
        ASSERT_EQ(1u, paths.size());
        // The merged shapes leave the selection; the refresh after the step
        // selects the shape it added.
        ASSERT_EQ(1, m.c.GetSelectShapes()->GetCount());
        EXPECT_EQ(paths[0], m.c.GetSelectShapes()->GetHead());
        EXPECT_EQ(1, m.Count()) << "the merged shapes are gone";
        const FOPSimpleCompositePolygon r = paths[0]->GetSimpleCompositePoly();
        EXPECT_NEAR(k.area, AreaOf(r), 1.0);
        WriteCase(f, k.op, a, b, r);
        // The template's properties (the first shape, or the main object).
        if (k.nFirstSet) {
            EXPECT_EQ(RGB(10, 20, 30), paths[0]->GetLineColor());
        }
        EXPECT_NE(CString("rect0"), paths[0]->GetObjectCaption());
        EXPECT_EQ(m.model.GetUniqueCaption(paths[0]->GetType()), paths[0]->GetObjectCaption());

        // One step, named, and undo brings the rectangles back.
        CFODirectActionMacro* pMacro = dynamic_cast<CFODirectActionMacro*>(m.model.PeekUndo());
        ASSERT_NE(nullptr, pMacro);
        CString strName;
        pMacro->Sprint(strName);
        EXPECT_STREQ("Merge shapes", strName);
        m.model.Undo();
        EXPECT_EQ(long(k.rects.size()), m.Count());
        EXPECT_TRUE(m.Paths().empty());
        for (CFODrawShape* p : shapes)
            EXPECT_TRUE(m.Has(p));
        m.model.Redo();
        EXPECT_EQ(1, m.Count());
    }
    std::fclose(f);
}

TEST(CanvasMerge, AnEmptyIntersectionRemovesTheShapesAndAddsNone)
{
    MergeFixture m;
    CFODrawShape* p1 = AddCanvasRect(m.model, 0, 0, 50, 50);
    CFODrawShape* p2 = AddCanvasRect(m.model, 100, 100, 200, 200);
    CFODrawShape* p3 = AddCanvasRect(m.model, 150, 150, 250, 250);
    CFOCanvasShapeList list;
    list.AddTail(p1);
    list.AddTail(p2);
    list.AddTail(p3);
    m.c.MergeShapesTo(list, FOP_MERGE_INTERSECT);
    EXPECT_EQ(0, m.Count());
    m.model.Undo();
    EXPECT_EQ(3, m.Count());
}

TEST(CanvasMerge, NothingToMergeOpensNoStep)
{
    MergeFixture m;
    CFOCanvasShapeList list;
    m.c.MergeShapesTo(list, FOP_MERGE_UNION);
    EXPECT_EQ(nullptr, m.model.PeekUndo());
}

TEST(CanvasMerge, ADeleteProtectedShapeLendsItsOutlineAndStays)
{
    MergeFixture m;
    CFODrawShape* p1 = AddCanvasRect(m.model, 0, 0, 100, 100);
    CFODrawShape* p2 = AddCanvasRect(m.model, 100, 0, 200, 100);
    p2->SetDeleteProtect(TRUE);
    CFOCanvasShapeList list;
    list.AddTail(p1);
    list.AddTail(p2);
    m.c.MergeShapesTo(list, FOP_MERGE_UNION);
    EXPECT_FALSE(m.Has(p1));
    EXPECT_TRUE(m.Has(p2));
    std::vector<CFOPathShape*> paths = m.Paths();
    ASSERT_EQ(1u, paths.size());
    EXPECT_NEAR(20000.0, AreaOf(paths[0]->GetSimpleCompositePoly()), 1.0);
}

TEST(CanvasMerge, LinksOfAMergedShapeStayDetachedAndUndoReattaches)
{
    MergeFixture m;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    CFODrawShape* r = AddCanvasRect(m.model, 20, 20, 60, 60);
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(m.model, {n1, n2, pLink});
    CFOPortShape* pFrom = n1->GetPortAt(0);
    CFOCanvasShapeList list;
    list.AddTail(n1);
    list.AddTail(r);
    m.c.MergeShapesTo(list, FOP_MERGE_UNION);
    EXPECT_FALSE(m.Has(n1));
    EXPECT_TRUE(m.Has(pLink)) << "the link stays on the page";
    EXPECT_EQ(nullptr, pLink->GetFromPort());
    EXPECT_EQ(n2->GetPortAt(0), pLink->GetToPort());
    m.model.Undo();
    EXPECT_TRUE(m.Has(n1));
    EXPECT_EQ(pFrom, pLink->GetFromPort());
}

TEST(CanvasMerge, AChildOfACompositeLeavesItByItsOwnAction)
{
    MergeFixture m;
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 0, 50, 50));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(60, 0, 110, 50));
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2}, CRect(0, 0, 110, 50));
    PutShapes(m.model, {pComp});
    CFODrawShape* r = AddCanvasRect(m.model, 25, 25, 200, 200);
    ASSERT_EQ(pComp, c1->GetMainShape());
    CFOCanvasShapeList list;
    list.AddTail(c1);
    list.AddTail(r);
    m.c.MergeShapesTo(list, FOP_MERGE_UNION);
    EXPECT_FALSE(m.Has(r));
    EXPECT_EQ(-1, pComp->GetShapeIndex(c1));
    EXPECT_NE(-1, pComp->GetShapeIndex(c2));
    m.model.Undo();
    EXPECT_NE(-1, pComp->GetShapeIndex(c1));
}

TEST(CanvasMerge, TheMergeCommandsNeedTwoSelectedShapes)
{
    MergeFixture m;
    CFODrawShape* p1 = AddCanvasRect(m.model, 0, 0, 100, 100);
    CFODrawShape* p2 = AddCanvasRect(m.model, 50, 0, 150, 100);
    m.c.AddToSelection(p1);
    m.c.OnFOPFoShapesMergeMerge();
    EXPECT_EQ(2, m.Count()) << "one shape: nothing";
    m.c.AddToSelection(p2);
    m.c.OnFOPFoShapesMergeIntersect();
    ASSERT_EQ(1u, m.Paths().size());
    EXPECT_NEAR(5000.0, AreaOf(m.Paths()[0]->GetSimpleCompositePoly()), 1.0);
}
