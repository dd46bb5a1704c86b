// Path point marks: numbering over the path's polygons, the hit square,
// and the owning list with its look-ups and rectangles.
#include <gtest/gtest.h>

#include "canvas/CFOPHandle.h"
#include "canvas/CFOPMarkList.h"
#include "shapes/lines/CFOPNewPathShape.h"

namespace {

// One reference held for the test's scope.
template <class T> class Held
{
public:
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    T* operator->() const { return p; }
    T* get() const { return p; }

private:
    T* p;
};

FOPSimplePolygon Poly(std::initializer_list<POINT> pts, std::initializer_list<unsigned char> flags = {})
{
    std::vector<POINT> p(pts);
    std::vector<unsigned char> f(flags);
    if (f.empty())
        f.assign(p.size(), FOP_POLY_NORMAL);
    return FOPSimplePolygon(p.data(), f.data(), int(p.size()), FALSE);
}

// Two open polygons of 5 and 4 points.
void MakeTwoPolygons(CFOPathShape& path)
{
    FOPSimpleCompositePolygon comp;
    comp.Insert(Poly({{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}}), FOP_CONTAINER_APPEND);
    comp.Insert(Poly({{10, 40}, {20, 40}, {30, 40}, {40, 40}}), FOP_CONTAINER_APPEND);
    path.Create(FOP_KIND_PATH_OPEN, comp);
}

// A bezier from (10,10) over two controls to (40,10), then a line to (40,40).
void MakeBezier(CFOPathShape& path, FOPShapeKind kind = FOP_KIND_PATH_OPEN)
{
    FOPSimpleCompositePolygon comp;
    comp.Insert(Poly({{10, 10}, {20, 0}, {30, 0}, {40, 10}, {40, 40}},
                     {FOP_POLY_NORMAL, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL, FOP_POLY_NORMAL}),
                FOP_CONTAINER_APPEND);
    path.Create(kind, comp);
}

} // namespace

TEST(CFOPMark, NumberingOverPolygonsAndControlPoints)
{
    Held<CFOPathShape> two;
    MakeTwoPolygons(*two.get());
    const CFOPMark byPair(1, 2, two.get());
    EXPECT_EQ(7, byPair.GetVectorIndex());
    EXPECT_EQ(1, byPair.m_nPoly);
    EXPECT_EQ(2, byPair.m_nPoint);
    EXPECT_EQ(0, byPair.m_bPointFlag);  // a straight segment starts there
    EXPECT_EQ(-1, byPair.m_nLastIndex); // not a single closed polygon

    Held<CFOPathShape> bez;
    MakeBezier(*bez.get());
    struct Case
    {
        int index;
        int poly, point, polyAll, pointAll, flag;
    };
    // The point after the two controls is the second point that is not one.
    const Case cases[] = {{0, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 1, 0}, {3, 0, 1, 0, 3, 1}, {4, 0, 2, 0, 4, 1}};
    for (const Case& c : cases) {
        const CFOPMark m(c.index, bez.get());
        EXPECT_EQ(c.index, m.GetVectorIndex()) << c.index;
        EXPECT_EQ(c.poly, m.m_nPoly) << c.index;
        EXPECT_EQ(c.point, m.m_nPoint) << c.index;
        EXPECT_EQ(c.polyAll, m.m_nPolyAll) << c.index;
        EXPECT_EQ(c.pointAll, m.m_nPointAll) << c.index;
        EXPECT_EQ(c.flag, m.m_bPointFlag) << c.index;
    }
    EXPECT_EQ(1, CFOPMark(0, 0, bez.get()).m_bPointFlag);  // the bezier starts at 0
    EXPECT_EQ(0, CFOPMark(0, 3, bez.get()).m_bPointFlag);

    Held<CFOPathShape> closed;
    MakeBezier(*closed.get(), FOP_KIND_PATH_CLOSED);
    EXPECT_EQ(4, CFOPMark(2, closed.get()).m_nLastIndex);

    // Without a path only the numbers given are kept.
    const CFOPMark bare(3, nullptr);
    EXPECT_EQ(3, bare.GetVectorIndex());
    EXPECT_EQ(0, bare.m_nPoly);
}

TEST(CFOPMark, EqualityAndHitSquare)
{
    Held<CFOPathShape> a, b;
    MakeTwoPolygons(*a.get());
    MakeTwoPolygons(*b.get());
    EXPECT_TRUE(CFOPMark(0, 2, a.get()) == CFOPMark(0, 2, b.get()));
    EXPECT_TRUE(CFOPMark(0, 2, a.get()) != CFOPMark(0, 3, a.get()));

    Held<CFOPathShape> p;
    FOPSimpleCompositePolygon comp;
    comp.Insert(Poly({{100, 100}, {200, 100}}), FOP_CONTAINER_APPEND);
    p->Create(FOP_KIND_PATH_OPEN, comp);
    CFOPMark m(0, p.get());
    struct Case
    {
        long x, y;
        BOOL hit;
    };
    const Case cases[] = {{94, 94, TRUE}, {105, 105, TRUE}, {100, 100, TRUE}, {106, 100, FALSE}, {93, 100, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, m.HitTest(CPoint(c.x, c.y), 3)) << c.x << "," << c.y;
    CFOPMark none(0, 0, nullptr);
    EXPECT_FALSE(none.HitTest(CPoint(0, 0), 3));
}

TEST(CFOPMarkList, EditsKeepTheirOwnCopies)
{
    Held<CFOPathShape> p;
    MakeTwoPolygons(*p.get());
    CFOPMarkList list;
    list.InsertEntry(CFOPMark(0, 1, p.get()));
    list.InsertEntry(CFOPMark(1, 0, p.get()));
    ASSERT_EQ(2, list.GetMarkCount());
    EXPECT_EQ(5, list.GetMark(1)->GetVectorIndex());
    // Out of range: nothing changes.
    list.DeleteMark(2);
    list.DeleteMark(-1);
    list.ReplaceMark(CFOPMark(0, 3, p.get()), 2);
    EXPECT_EQ(2, list.GetMarkCount());
    EXPECT_EQ(1, list.GetMark(0)->GetVectorIndex());
    list.ReplaceMark(CFOPMark(0, 3, p.get()), 0);
    EXPECT_EQ(3, list.GetMark(0)->GetVectorIndex());
    EXPECT_EQ(1, list.FindMarkPos(0, 3));
    EXPECT_EQ(1, list.FindMarkPos(1, 0));
    EXPECT_EQ(0, list.FindMarkPos(0, 1));

    list.Merge(list);
    EXPECT_EQ(4, list.GetMarkCount());
    CFOPMarkList copy(list);
    EXPECT_EQ(4, copy.GetMarkCount());
    EXPECT_NE(copy.GetMark(0), list.GetMark(0));
    list.DeleteMark(0);
    EXPECT_EQ(3, list.GetMarkCount());
    EXPECT_EQ(4, copy.GetMarkCount());
    copy = list;
    EXPECT_EQ(3, copy.GetMarkCount());
    EXPECT_EQ(5, copy.GetAt(0).GetVectorIndex());
    list.Clear();
    EXPECT_EQ(0, list.GetCount());
}

TEST(CFOPMarkList, FindObjectAndRectangles)
{
    Held<CFOPathShape> a, b;
    MakeTwoPolygons(*a.get());
    FOPSimpleCompositePolygon comp;
    comp.Insert(Poly({{100, 100}, {150, 120}}), FOP_CONTAINER_APPEND);
    b->Create(FOP_KIND_PATH_OPEN, comp);

    CFOPMarkList list;
    FOPRect r(1, 2, 3, 4);
    EXPECT_EQ(0, list.CalcSnapRect(r));
    EXPECT_TRUE(r == FOPRect(1, 2, 3, 4));
    EXPECT_EQ(65535, list.FindObject(a.get()));
    list.InsertEntry(CFOPMark(0, 0, nullptr));
    EXPECT_EQ(65535, list.FindObject(nullptr));
    list.InsertEntry(CFOPMark(0, 0, b.get()));
    list.InsertEntry(CFOPMark(0, 1, a.get()));
    list.InsertEntry(CFOPMark(0, 0, b.get()));
    EXPECT_EQ(1, list.FindObject(b.get()));
    EXPECT_EQ(2, list.FindObject(a.get()));
    EXPECT_EQ(1, list.CalcSnapRect(r));
    EXPECT_TRUE(r == a->GetSnapRect().GetUnion(b->GetSnapRect()));
    EXPECT_EQ(1, list.CalcBoundRect(r));
    EXPECT_TRUE(r == a->GetBoundRect().GetUnion(b->GetBoundRect()));
}

TEST(CFOPathShapePoints, SegmentsGripsAndCentres)
{
    Held<CFOPNewPathShape> p;
    MakeBezier(*p.get());
    CArray<CPoint, CPoint> seg;
    p->GetSegmentPoint(seg, 0, 0);
    ASSERT_EQ(4, seg.GetSize());
    EXPECT_EQ(CPoint(40, 10), seg[3]);
    p->GetSegmentPoint(seg, 0, 3);
    ASSERT_EQ(2, seg.GetSize());
    EXPECT_EQ(CPoint(40, 40), seg[1]);
    p->GetSegmentPoint(seg, 0, 4);
    EXPECT_EQ(0, seg.GetSize());
    p->GetSegmentPoint(seg, 3, 0);
    EXPECT_EQ(0, seg.GetSize());

    CFOPHandleList grips;
    p->GetPointSpotLocation(grips);
    ASSERT_EQ(5, grips.GetHandleCount());
    // The end of the bezier carries its control neighbour; the controls
    // themselves are no anchors.
    EXPECT_TRUE(grips.GetHandle(0)->HasControlPoints());
    EXPECT_EQ(1, grips.GetHandle(0)->GetControlType());
    EXPECT_TRUE(grips.GetHandle(0)->GetControlPoint(0) == FOPPoint(20, 0));
    EXPECT_FALSE(grips.GetHandle(1)->HasControlPoints());
    EXPECT_EQ(1, grips.GetHandle(3)->GetControlType());
    EXPECT_TRUE(grips.GetHandle(3)->GetControlPoint(0) == FOPPoint(30, 0));
    EXPECT_EQ(0, grips.GetHandle(4)->GetControlType());
    EXPECT_EQ(3, grips.GetHandle(3)->GetPointNum());

    CFOPHandleList centres;
    p->GetAllSegmentCenters(centres);
    ASSERT_EQ(2, centres.GetHandleCount());
    EXPECT_TRUE(centres.GetHandle(0)->GetPos() == FOPPoint(25, 2));
    EXPECT_TRUE(centres.GetHandle(1)->GetPos() == FOPPoint(40, 25));
    EXPECT_EQ(3, centres.GetHandle(1)->GetPointNum());
    CArray<CPoint, CPoint> starts;
    p->GetSegmentStarts(starts);
    EXPECT_EQ(2, starts.GetSize());
    EXPECT_FALSE(p->IsOldClosed());
}
