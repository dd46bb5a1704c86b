// The polygon: creation from point lists and as regular n-gons, the hot
// spot, the SVG text, the border region, the hit area inside groups, the
// record and its own file.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOPathShape.h"

#include <cstdio>
#include <fstream>

TEST(PolygonShape, RegularPolygons)
{
    Hold<CFOPolygonShape> p;
    ASSERT_TRUE(p->Create(FOPPoint(0, 0), FOPPoint(100, 0), 4));
    EXPECT_EQ("(100,0)(0,100)(-100,0)(0,-100)(100,0)", PointsText(Outline(*p.p)));
    Hold<CFOPolygonShape> q;
    ASSERT_TRUE(q->Create2(FOPPoint(0, 0), FOPPoint(100, 0), 4));
    EXPECT_EQ("(0,0)(100,0)(100,100)(0,100)(0,0)", PointsText(Outline(*q.p)));
    // A hexagon: six equal sides, closing on its start.
    Hold<CFOPolygonShape> h;
    ASSERT_TRUE(h->Create2(FOPPoint(0, 0), FOPPoint(60, 0), 6));
    const std::vector<CPoint> pts = Outline(*h.p);
    ASSERT_EQ(7u, pts.size());
    EXPECT_LE(abs(pts[6].x) + abs(pts[6].y), 2);
}

TEST(PolygonShape, TooFewCornersChangeNothing)
{
    Hold<CFOPolygonShape> p;
    p->Create(FOPRect(0, 0, 10, 10));
    const std::string before = PointsText(Outline(*p.p));
    for (int n : {2, 0, -1}) {
        EXPECT_FALSE(p->Create(FOPPoint(0, 0), FOPPoint(10, 0), n));
        EXPECT_FALSE(p->Create2(FOPPoint(0, 0), FOPPoint(10, 0), n));
        EXPECT_EQ(before, PointsText(Outline(*p.p)));
    }
}

TEST(PolygonShape, PointListsAndTheRectangleForm)
{
    CArray<CPoint, CPoint> arr;
    arr.Add(CPoint(5, 5));
    arr.Add(CPoint(25, 5));
    arr.Add(CPoint(15, 30));
    Hold<CFOPolygonShape> p;
    EXPECT_TRUE(p->Create(&arr));
    EXPECT_EQ("(5,5)(25,5)(15,30)", PointsText(Outline(*p.p)));
    EXPECT_EQ(27u, p->GetType());
    EXPECT_TRUE(p->IsEditPointAllowed());
    EXPECT_TRUE(p->IsPolyObject());

    const POINT raw[] = {{1, 2}, {3, 4}};
    Hold<CFOPolygonShape> q;
    EXPECT_TRUE(q->Create(raw, 2));
    EXPECT_EQ("(1,2)(3,4)", PointsText(Outline(*q.p)));
    EXPECT_TRUE(q->Create(raw, 0));
    EXPECT_EQ(0, q->GetPointCount());
    EXPECT_TRUE(q->Create(raw, -3));
    EXPECT_EQ(0, q->GetPointCount());

    // A reversed rectangle keeps its corner order; the position is normal.
    Hold<CFOPolygonShape> r;
    r->Create(FOPRect(40, 30, 0, 0));
    EXPECT_EQ("(40,30)(0,30)(0,0)(40,0)", PointsText(Outline(*r.p)));
    const FOPRect rc = r->GetSnapRect();
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.top);
}

TEST(PolygonShape, EmptyPolygonDrawsNothingAndHasAnEmptyPath)
{
    CArray<CPoint, CPoint> none;
    Hold<CFOPolygonShape> p;
    EXPECT_TRUE(p->Create(&none));
    EXPECT_EQ(0, p->GetPointCount());
    // Created over the empty rectangle.
    const FOPRect rc = p->GetSaveRect();
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.right);
    EXPECT_EQ(0, rc.bottom);
    FOPSimpleCompositePolygon poly;
    p->GetPathSimplePolygon(poly);
    ASSERT_EQ(1, poly.Count());
    EXPECT_EQ(0, poly.GetObjectA(0).GetPointCount());
    EXPECT_EQ(CString("<polygon points=\"\""), p->ShapeToSVGString());
    Surface s(16, 16);
    p->PrepareDC(s.DC());
    p->OnDraw3d(s.DC());
    p->OnDrawFlat(s.DC());
    p->OnDrawShadow(s.DC());
    p->ClearDC(s.DC());
    EXPECT_EQ(0, s.CountNonWhite());
    EXPECT_EQ(0, p->GetBorderRgn().GetMultiPointCount());
}

TEST(PolygonShape, SvgTextListsThePoints)
{
    const POINT pts[] = {{0, 0}, {10, 0}, {10, 10}};
    Hold<CFOPolygonShape> p;
    p->Create(pts, 3);
    EXPECT_EQ(CString("<polygon points=\"0 0 10 0 10 10 \""), p->ShapeToSVGString());

    // The element, closed by the caller, for the outside check.
    const POINT star[] = {{10, 40}, {40, 10}, {70, 40}, {55, 75}, {25, 75}};
    Hold<CFOPolygonShape> q;
    q->Create(star, 5);
    CreateDirectoryA("artifacts", nullptr);
    std::ofstream out("artifacts/basic_polygon.svg");
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"80\">\n"
        << (LPCSTR)q->ShapeToSVGString() << " fill=\"#ff0000\"/>\n</svg>\n";
}

TEST(PolygonShape, HotSpotHidesInRunModeOnly)
{
    struct Case
    {
        BOOL bHot, bDesign, bFlat;
        BOOL bFilled, bAnything;
    } cases[] = {
        {TRUE, FALSE, TRUE, FALSE, FALSE}, {TRUE, FALSE, FALSE, FALSE, FALSE}, {TRUE, TRUE, FALSE, FALSE, TRUE},
        {TRUE, TRUE, TRUE, TRUE, TRUE},    {FALSE, FALSE, FALSE, TRUE, TRUE},
    };
    const POINT pts[] = {{5, 5}, {40, 5}, {40, 40}, {5, 40}};
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetDesignMode(c.bDesign);
        Hold<CFOPolygonShape> p;
        p->Create(pts, 4);
        p->SetModel(&model);
        p->SetBkColor(RGB(255, 0, 0));
        p->SetBrushType(1);
        p->PutPropBoolValue(1005, c.bHot);
        p->SetShadowOffsetX(5);
        p->SetShadowOffsetY(5);
        p->SetShadowBrushType(1);
        Surface s(64, 64);
        p->PrepareShadowDC(s.DC());
        p->OnDrawShadow(s.DC());
        p->ClearShadowDC(s.DC());
        p->PrepareDC(s.DC());
        if (c.bFlat)
            p->OnDrawFlat(s.DC());
        else
            p->OnDraw3d(s.DC());
        p->ClearDC(s.DC());
        EXPECT_EQ(c.bFilled, s.At(20, 20) == 0xFF0000);
        EXPECT_EQ(c.bAnything, s.CountNonWhite() > 0);
        p->SetModel(nullptr);
    }
}

TEST(PolygonShape, HotSpotReadAsFalseStaysVisibleUntilCopied)
{
    CFODataModel model;
    model.SetDesignMode(FALSE);
    const POINT pts[] = {{5, 5}, {40, 5}, {40, 40}, {5, 40}};
    Hold<CFOPolygonShape> p;
    p->Create(pts, 4);
    p->SetModel(&model);
    p->SetBkColor(RGB(255, 0, 0));
    p->SetBrushType(1);
    auto draws = [](CFOPolygonShape* s) {
        Surface surf(64, 64);
        s->PrepareDC(surf.DC());
        s->OnDrawFlat(surf.DC());
        s->ClearDC(surf.DC());
        return surf.CountNonWhite() > 0;
    };
    EXPECT_TRUE(draws(p.p));
    p->PutPropBoolValue(1005, TRUE);
    EXPECT_TRUE(draws(p.p));
    CFOPolygonShape* pCopy = static_cast<CFOPolygonShape*>(p->Copy());
    pCopy->AddRef();
    pCopy->SetModel(&model);
    EXPECT_FALSE(draws(pCopy));
    pCopy->SetModel(nullptr);
    pCopy->Release();
    // Assignment leaves the cache as it was.
    *p.p = *p.p;
    EXPECT_TRUE(draws(p.p));
    p->SetModel(nullptr);
}

TEST(PolygonShape, HitAreaIsTheRectangleForLargePolygonsInAGroup)
{
    // A concave outline: (30, 12) is inside its bounds but not inside it.
    const POINT six[] = {{0, 0}, {60, 0}, {60, 40}, {40, 40}, {40, 10}, {0, 10}};
    const POINT five[] = {{0, 0}, {60, 0}, {60, 40}, {40, 40}, {40, 10}};
    struct Case
    {
        const POINT* pts;
        int n;
        BOOL bGroup;
        BOOL bPick;
    } cases[] = {
        {six, 6, TRUE, TRUE},
        {six, 6, FALSE, FALSE},
        {five, 5, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        Hold<CFOPolygonShape> p;
        p->Create(c.pts, c.n);
        Hold<CFODrawShape> group;
        if (c.bGroup)
            p->SetMainShape(group.p);
        CFOArea area;
        p->GeometryUpdated(&area);
        EXPECT_EQ(c.bPick, area.PickInArea(CPoint(30, 20), 0)) << c.n << " " << c.bGroup;
        p->SetMainShape(nullptr);
    }
    // Inside a sub-graph the polygon is kept.
    Hold<CFOPolygonShape> p;
    p->Create(six, 6);
    Hold<SubGraphLike> sub;
    p->SetMainShape(sub.p);
    CFOArea area;
    p->GeometryUpdated(&area);
    EXPECT_FALSE(area.PickInArea(CPoint(30, 20), 0));
    p->SetMainShape(nullptr);
}

TEST(PolygonShape, BorderRegionIsTheClosedRing)
{
    const POINT pts[] = {{0, 0}, {20, 0}, {20, 20}};
    Hold<CFOPolygonShape> p;
    p->Create(pts, 3);
    CFOArea area = p->GetBorderRgn();
    // The closing side from (20, 20) back to (0, 0) is part of the border.
    EXPECT_TRUE(area.PickInArea(CPoint(10, 10), 1));
}

TEST(PolygonShape, RecordRoundTripsAndOwnFile)
{
    const POINT pts[] = {{3, 4}, {50, 8}, {30, 40}};
    Hold<CFOPolygonShape> p;
    p->Create(pts, 3);
    Hold<CFODrawShape> base;
    *base.p = *p.p;
    const Bytes bytes = ShapeBytes(*p.p);
    EXPECT_EQ(ShapeBytes(*base.p), bytes);
    Hold<CFOPolygonShape> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ("(3,4)(50,8)(30,40)", PointsText(Outline(*back.p)));

    const char* path = "basic_polygon.fos";
    ASSERT_TRUE(p->SaveDocument(path));
    Hold<CFOPolygonShape> file;
    ASSERT_TRUE(file->OpenDocument(path));
    EXPECT_EQ("(3,4)(50,8)(30,40)", PointsText(Outline(*file.p)));
    remove(path);
    EXPECT_FALSE(file->OpenDocument(path));

    CRect rcCreate;
    CFODrawShape* made = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 30, 30), 27, rcCreate, "P", "P", "", nullptr);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CFOPolygonShape)));
    made->Release();
}

TEST(PolygonShape, ConvertsToAPathOfStraightLines)
{
    const POINT pts[] = {{0, 0}, {30, 0}, {30, 20}};
    Hold<CFOPolygonShape> p;
    p->Create(pts, 3);
    CFODrawShape* pNew = p->DoConvertToPathObj(nullptr, FALSE);
    ASSERT_TRUE(pNew);
    pNew->AddRef();
    EXPECT_TRUE(pNew->IsKindOf(RUNTIME_CLASS(CFOPathShape)));
    const FOPRect rc = pNew->GetSnapRect();
    EXPECT_EQ(30, rc.right);
    EXPECT_EQ(20, rc.bottom);
    pNew->Release();
}
