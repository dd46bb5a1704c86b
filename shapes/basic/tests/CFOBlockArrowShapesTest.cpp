// Block arrows: outlines, the anchor drag with its limits and move lists,
// tracking without change, records by version, handles and drawing.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "canvas/CFOPHandle.h"
#include "shapes/basic/CFOBlockArrowShapes.h"
#include "shapes/factory/CFOShapeFactory.h"

#include <cstring>

TEST(BlockArrows, OutlinesFromTheRectangle)
{
    struct Case
    {
        CFODrawShape* (*pfnNew)();
        FOPRect rc;
        const char* points;
    } cases[] = {
        {FONewShapeOf<CFORightArrowShape>, FOPRect(0, 0, 100, 100), "(0,25)(75,25)(75,0)(100,50)(75,100)(75,75)(0,75)"},
        {FONewShapeOf<CFORightArrowShape>, FOPRect(0, 0, 10, 10), "(0,2)(8,2)(8,0)(10,5)(8,10)(8,8)(0,8)"},
        {FONewShapeOf<CFOTopArrowShape>, FOPRect(0, 0, 100, 100), "(0,25)(50,0)(100,25)(75,25)(75,100)(25,100)(25,25)"},
        {FONewShapeOf<CFOUpDownArrowShape>, FOPRect(0, 0, 100, 100),
         "(0,20)(50,0)(100,20)(75,20)(75,80)(100,80)(50,100)(0,80)(25,80)(25,20)"},
        {FONewShapeOf<CFOQuadArrowShape>, FOPRect(0, 0, 1200, 1200),
         "(0,600)(200,400)(200,500)(500,500)(500,200)(400,200)(600,0)(800,200)(700,200)(700,500)(1000,500)"
         "(1000,400)(1200,600)(1000,800)(1000,700)(700,700)(700,1000)(800,1000)(600,1200)(400,1000)(500,1000)"
         "(500,700)(200,700)(200,800)"},
    };
    for (const Case& c : cases) {
        CFODrawShape* p = c.pfnNew();
        p->AddRef();
        p->Create(c.rc);
        EXPECT_EQ(c.points, PointsText(Outline(*p))) << p->GetRuntimeClass()->m_lpszClassName;
        EXPECT_TRUE(p->IsPolyObject());
        EXPECT_EQ(1, static_cast<CFODrawPortsShape*>(p)->GetPortsCount());
        p->Release();
    }
    Hold<CFOQuadArrowShape> q;
    q->Create(FOPRect(0, 0, 100, 100));
    EXPECT_EQ(CPoint(16, 33), Outline(*q.p)[1]);
    EXPECT_EQ(CPoint(67, 16), Outline(*q.p)[7]);
    EXPECT_EQ(66u, q->GetType());
}

TEST(BlockArrows, AnchorsAtCreation)
{
    Hold<Exposed<CFORightArrowShape>> r;
    r->Create(FOPRect(0, 0, 100, 100));
    EXPECT_EQ(CPoint(75, 25), r->Anchor());
    Hold<Exposed<CFOTopArrowShape>> t;
    t->Create(FOPRect(0, 0, 100, 100));
    EXPECT_EQ(CPoint(25, 25), t->Anchor());
    Hold<Exposed<CFOUpDownArrowShape>> u;
    u->Create(FOPRect(0, 0, 100, 100));
    EXPECT_EQ(CPoint(25, 20), u->Anchor());
}

TEST(BlockArrows, RightArrowAnchorStopsAtItsLimits)
{
    struct Case
    {
        CPoint off;
        CPoint anchor;
        const char* points;
    } cases[] = {
        {CPoint(50, 40), CPoint(100, 50), "(0,50)(100,50)(100,0)(100,50)(100,100)(100,50)(0,50)"},
        {CPoint(-200, -200), CPoint(0, 0), "(0,0)(0,0)(0,0)(100,50)(0,100)(0,100)(0,100)"},
        {CPoint(-5, 10), CPoint(70, 35), "(0,35)(70,35)(70,0)(100,50)(70,100)(70,65)(0,65)"},
    };
    for (const Case& c : cases) {
        Hold<Exposed<CFORightArrowShape>> r;
        r->Create(FOPRect(0, 0, 100, 100));
        const Bytes before = ShapeBytes(*r.p);
        r->TrackUpdatePoints();
        EXPECT_TRUE(r->TrackOffsetAnchorPoint(c.off));
        EXPECT_EQ(c.anchor, r->TrackAnchor());
        EXPECT_EQ(c.points, PointsText(r->TrackPoints()));
        // Tracking leaves the shape and its record alone.
        EXPECT_EQ(CPoint(75, 25), r->Anchor());
        EXPECT_EQ(before, ShapeBytes(*r.p));
        EXPECT_TRUE(r->OffsetAnchorPoint(c.off));
        EXPECT_EQ(c.anchor, r->Anchor());
        EXPECT_EQ(c.points, PointsText(Outline(*r.p)));
    }
}

TEST(BlockArrows, UpAndUpDownArrowsMoveTheirLists)
{
    {
        Hold<Exposed<CFOTopArrowShape>> t;
        t->Create(FOPRect(0, 0, 100, 100));
        // Thinner shaft (x +10), longer head (y +15).
        t->OffsetAnchorPoint(CPoint(10, 15));
        EXPECT_EQ("(0,40)(50,0)(100,40)(65,40)(65,100)(35,100)(35,40)", PointsText(Outline(*t.p)));
        // Beyond the axis and the tail: cut back to x 50, y 100.
        t->OffsetAnchorPoint(CPoint(100, 100));
        EXPECT_EQ(CPoint(50, 100), t->Anchor());
    }
    {
        Hold<Exposed<CFOUpDownArrowShape>> u;
        u->Create(FOPRect(0, 0, 100, 100));
        u->OffsetAnchorPoint(CPoint(5, 10));
        EXPECT_EQ("(0,30)(50,0)(100,30)(70,30)(70,70)(100,70)(50,100)(0,70)(30,70)(30,30)",
                  PointsText(Outline(*u.p)));
        // The vertical limit is the middle height.
        u->OffsetAnchorPoint(CPoint(0, 500));
        EXPECT_EQ(CPoint(30, 50), u->Anchor());
    }
}

TEST(BlockArrows, AnchorMovesWithoutLimitsWhenThereIsNoMatrix)
{
    FOBlockArrowAnchor::Move moves[] = {{0, 1, 1}};
    const FOBlockArrowAnchor spec = {0, [](const FOPFloat*, double& a, double& b, double& c, double& d) {
                                         a = b = c = d = 0.0;
                                     }, moves, 1};
    FOPFloat pts[1] = {FOPFloat(1.5, 2.5)}, out[1];
    FOPFloat anchor(1.5, 2.5), anchorOut;
    FOBlockArrowMoveAnchor(spec, pts, 1, anchor, nullptr, CPoint(100, -50), out, anchorOut);
    EXPECT_DOUBLE_EQ(101.5, anchorOut.x);
    EXPECT_DOUBLE_EQ(-47.5, anchorOut.y);
    // The moved point is truncated toward zero.
    EXPECT_DOUBLE_EQ(101.0, out[0].x);
    EXPECT_DOUBLE_EQ(-47.0, out[0].y);
}

TEST(BlockArrows, RecordsRoundTripWithTheAnchor)
{
    Hold<Exposed<CFORightArrowShape>> r;
    r->Create(FOPRect(0, 0, 100, 100));
    r->OffsetAnchorPoint(CPoint(-5, 10));
    const Bytes bytes = ShapeBytes(*r.p);
    Hold<CFODrawPortsShape> base;
    *base.p = *r.p;
    const Bytes baseBytes = ShapeBytes(*base.p);
    ASSERT_EQ(baseBytes.size() + 16, bytes.size());
    double x = 0, y = 0;
    memcpy(&x, &bytes[baseBytes.size()], 8);
    memcpy(&y, &bytes[baseBytes.size() + 8], 8);
    EXPECT_DOUBLE_EQ(70.0, x);
    EXPECT_DOUBLE_EQ(35.0, y);
    Hold<Exposed<CFORightArrowShape>> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ(CPoint(70, 35), back->Anchor());
    EXPECT_EQ(PointsText(Outline(*r.p)), PointsText(Outline(*back.p)));
    EXPECT_EQ(bytes, ShapeBytes(*back.p));

    Hold<CFOQuadArrowShape> q;
    q->Create(FOPRect(0, 0, 120, 120));
    Hold<CFODrawPortsShape> qbase;
    *qbase.p = *q.p;
    EXPECT_EQ(ShapeBytes(*qbase.p), ShapeBytes(*q.p));
}

TEST(BlockArrows, OnlyAnchoredArrowsOfferTheAnchorHandle)
{
    struct Case
    {
        CFODrawShape* (*pfnNew)();
        int nExtra;
    } cases[] = {{FONewShapeOf<CFORightArrowShape>, 1},
                 {FONewShapeOf<CFOTopArrowShape>, 1},
                 {FONewShapeOf<CFOUpDownArrowShape>, 1},
                 {FONewShapeOf<CFOQuadArrowShape>, 0}};
    for (const Case& c : cases) {
        CFODrawShape* p = c.pfnNew();
        p->AddRef();
        p->Create(FOPRect(0, 0, 100, 100));
        CFOPHandleList base, list;
        p->CFODrawShape::GetPlusSpotLocation(base);
        p->GetPlusSpotLocation(list);
        ASSERT_EQ(base.GetHandleCount() + c.nExtra, list.GetHandleCount());
        if (c.nExtra) {
            EXPECT_EQ(14, int(list.GetHandle(list.GetHandleCount() - 1)->GetKind()));
        }
        p->Release();
    }
}

TEST(BlockArrows, DrawTheFilledOutline)
{
    Hold<CFORightArrowShape> r;
    r->Create(FOPRect(0, 0, 60, 60));
    r->SetBkColor(RGB(0, 128, 0));
    r->SetBrushType(1);
    Surface s(64, 64);
    r->PrepareDC(s.DC());
    r->OnDraw3d(s.DC());
    r->ClearDC(s.DC());
    EXPECT_EQ(0x008000u, s.At(20, 30));  // the shaft
    EXPECT_EQ(0x008000u, s.At(50, 30));  // the head
    EXPECT_TRUE(s.IsWhite(20, 5));       // above the shaft
}
