// Triangles, trapezoid and the two callouts: outlines from the creation
// rectangle, ports, the anchor drag and its limits, the records with their
// anchor forms, the hit area inside groups, drawing and own files.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "canvas/CFOPHandle.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/basic/CFOCalloutShapes.h"
#include "shapes/basic/CFOTriangleShapes.h"
#include "shapes/basic/FOBasicSupport.h"
#include "shapes/factory/CFOShapeFactory.h"

#include <cstdio>
#include <memory>

namespace {

// One class of the family made fresh over a rectangle.
struct Family
{
    const char* name;
    UINT nType;
    CFODrawShape* (*pfnNew)();
    int nPorts;
    // The port's place: the centre of the bounds, the pointer included.
    CPoint ptPort;
};

const Family kFamily[] = {
    {"CFOTrapezoidShape", 52, FONewShapeOf<CFOTrapezoidShape>, 1, CPoint(50, 30)},
    {"CFOTriangleShape", 54, FONewShapeOf<CFOTriangleShape>, 1, CPoint(50, 30)},
    {"CFORightTriangleShape", 55, FONewShapeOf<CFORightTriangleShape>, 1, CPoint(50, 30)},
    {"CFORectCalloutShape", 68, FONewShapeOf<CFORectCalloutShape>, 0, CPoint()},
    {"CFORondCalloutShape", 71, FONewShapeOf<CFORondCalloutShape>, 1, CPoint(50, 36)},
};

struct Made
{
    CFODrawShape* p;
    explicit Made(CFODrawShape* s) : p(s) { p->AddRef(); }
    ~Made() { p->Release(); }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
};

} // namespace

TEST(AreaOutlines, PointsFromTheCreationRectangle)
{
    struct Case
    {
        CFODrawShape* (*pfnNew)();
        FOPRect rc;
        const char* points;
    } cases[] = {
        {FONewShapeOf<CFOTrapezoidShape>, FOPRect(0, 0, 100, 60), "(0,0)(100,0)(75,60)(25,60)(0,0)"},
        {FONewShapeOf<CFOTrapezoidShape>, FOPRect(0, 0, 99, 60), "(0,0)(99,0)(75,60)(24,60)(0,0)"},
        {FONewShapeOf<CFOTriangleShape>, FOPRect(0, 0, 100, 60), "(50,0)(100,60)(0,60)(50,0)"},
        {FONewShapeOf<CFOTriangleShape>, FOPRect(0, 0, 99, 60), "(49,0)(99,60)(0,60)(49,0)"},
        {FONewShapeOf<CFORightTriangleShape>, FOPRect(0, 0, 100, 60), "(0,0)(100,60)(0,60)(0,0)"},
        {FONewShapeOf<CFORectCalloutShape>, FOPRect(0, 0, 100, 50),
         "(0,50)(0,0)(100,0)(100,50)(40,50)(5,60)(20,50)"},
        {FONewShapeOf<CFORondCalloutShape>, FOPRect(0, 0, 100, 60),
         "(0,15)(0,7)(12,0)(25,0)(75,0)(88,0)(100,7)(100,15)(100,45)(100,53)(88,60)(75,60)(40,60)(10,72)"
         "(25,60)(12,60)(0,53)(0,45)"},
        // Quadrants of 3 units: the corner curves collapse to straight cuts.
        {FONewShapeOf<CFORondCalloutShape>, FOPRect(0, 0, 6, 6),
         "(0,1)(0,1)(1,0)(1,0)(4,0)(4,0)(6,1)(6,1)(6,4)(6,4)(4,6)(4,6)(2,6)(0,7)(1,6)(1,6)(0,4)(0,4)"},
    };
    for (const Case& c : cases) {
        Made m(c.pfnNew());
        m.p->Create(c.rc);
        EXPECT_EQ(c.points, PointsText(Outline(*m.p))) << m.p->GetRuntimeClass()->m_lpszClassName;
    }
}

TEST(AreaOutlines, TypeIdsPortsFactoryAndCopies)
{
    for (const Family& f : kFamily) {
        SCOPED_TRACE(f.name);
        CRect rcCreate;
        Made m(CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 100, 60), f.nType, rcCreate, "n", "c", "", nullptr));
        ASSERT_TRUE(m.p);
        EXPECT_STREQ(f.name, m.p->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(f.nType, m.p->GetType());
        EXPECT_TRUE(m.p->IsPolyObject());
        auto* pPorts = static_cast<CFODrawPortsShape*>(m.p);
        EXPECT_EQ(f.nPorts, pPorts->GetPortsCount());
        if (f.nPorts) {
            EXPECT_EQ(f.ptPort, pPorts->GetPortAt(0)->GetLinkPoint());
        }
        Made copy(m.p->Copy());
        EXPECT_STREQ(f.name, copy.p->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(PointsText(Outline(*m.p)), PointsText(Outline(*copy.p)));
    }
}

TEST(AreaOutlines, CalloutPointerReachesBelowTheRectangle)
{
    Hold<CFORectCalloutShape> c;
    c->Create(FOPRect(0, 0, 100, 50));
    c->UpdateComp();
    EXPECT_GE(c->GetBoundRect().bottom, 60);
    EXPECT_TRUE(c->GetShapeArea()->PickInArea(CPoint(10, 58), 0));
    EXPECT_FALSE(c->GetShapeArea()->PickInArea(CPoint(90, 58), 0));
}

TEST(AreaOutlines, PathIsTheOutlineAsOneClosedPolygon)
{
    for (const Family& f : kFamily) {
        SCOPED_TRACE(f.name);
        Made m(f.pfnNew());
        m.p->Create(FOPRect(0, 0, 100, 60));
        FOPSimpleCompositePolygon poly;
        poly.Insert(FOPSimplePolygon(FOPRect(0, 0, 5, 5), 0, 0), FOP_CONTAINER_APPEND);
        m.p->GetPathSimplePolygon(poly);
        ASSERT_EQ(1, poly.Count());
        const FOPSimplePolygon& outline = poly.GetObjectA(0);
        const std::vector<CPoint> pts = Outline(*m.p);
        ASSERT_GE(outline.GetPointCount(), int(pts.size()));
        for (size_t i = 0; i < pts.size(); i++)
            EXPECT_EQ(pts[i], CPoint(outline[int(i)].x, outline[int(i)].y));
        EXPECT_TRUE(outline.IsClosed());
    }
}

// ---- Anchor drag

TEST(TrapezoidAnchor, DragStopsAtTheLimits)
{
    struct Case
    {
        CPoint off;
        const char* points;
        double ax;
    } cases[] = {
        {CPoint(40, 0), "(0,0)(100,0)(50,60)(50,60)(0,0)", 50.0},
        {CPoint(-40, 0), "(0,0)(100,0)(100,60)(0,60)(0,0)", 0.0},
        {CPoint(10, 25), "(0,0)(100,0)(65,60)(35,60)(0,0)", 35.0},  // y never moves
    };
    for (const Case& c : cases) {
        Hold<Exposed<CFOTrapezoidShape>> t;
        t->Create(FOPRect(0, 0, 100, 60));
        EXPECT_EQ(CPoint(25, 60), t->Anchor());
        t->TrackUpdatePoints();
        EXPECT_TRUE(t->TrackOffsetAnchorPoint(c.off));
        // Tracking shows the result without changing the shape.
        EXPECT_EQ(c.points, PointsText(t->TrackPoints()));
        EXPECT_EQ("(0,0)(100,0)(75,60)(25,60)(0,0)", PointsText(Outline(*t.p)));
        EXPECT_EQ(CPoint(int(c.ax), 60), t->TrackAnchor());
        EXPECT_TRUE(t->OffsetAnchorPoint(c.off));
        EXPECT_EQ(c.points, PointsText(Outline(*t.p)));
        EXPECT_DOUBLE_EQ(c.ax, t->LocalAnchor().x);
        EXPECT_DOUBLE_EQ(60.0, t->LocalAnchor().y);
        EXPECT_EQ(CPoint(int(c.ax), 60), t->Anchor());
    }
}

TEST(TriangleAnchor, ApexStaysBetweenTheBaseCorners)
{
    struct Case
    {
        CPoint off;
        const char* points;
    } cases[] = {
        {CPoint(30, 0), "(80,0)(100,60)(0,60)(80,0)"},
        {CPoint(200, 0), "(100,0)(100,60)(0,60)(100,0)"},
        {CPoint(-200, 0), "(0,0)(100,60)(0,60)(0,0)"},
        {CPoint(0, 40), "(50,0)(100,60)(0,60)(50,0)"},
    };
    for (const Case& c : cases) {
        Hold<Exposed<CFOTriangleShape>> t;
        t->Create(FOPRect(0, 0, 100, 60));
        t->TrackUpdatePoints();
        t->TrackOffsetAnchorPoint(c.off);
        EXPECT_EQ(c.points, PointsText(t->TrackPoints()));
        t->OffsetAnchorPoint(c.off);
        EXPECT_EQ(c.points, PointsText(Outline(*t.p)));
        EXPECT_EQ(Outline(*t.p)[0], t->Anchor());
    }
}

TEST(TriangleAnchor, AnchorFollowsAMovedShape)
{
    Hold<Exposed<CFOTriangleShape>> t;
    t->Create(FOPRect(0, 0, 100, 60));
    t->OffsetAllPoints(CPoint(100, 50));
    EXPECT_EQ(CPoint(150, 50), t->Anchor());
    t->OffsetAnchorPoint(CPoint(20, 0));
    EXPECT_EQ("(170,50)(200,110)(100,110)(170,50)", PointsText(Outline(*t.p)));
}

TEST(AnchorHandles, TrapezoidAndTriangleAddTheMainAnchorHandle)
{
    for (const Family& f : kFamily) {
        SCOPED_TRACE(f.name);
        Made m(f.pfnNew());
        m.p->Create(FOPRect(0, 0, 100, 60));
        CFOPHandleList base, list;
        m.p->CFODrawShape::GetPlusSpotLocation(base);
        m.p->GetPlusSpotLocation(list);
        const bool bAnchor = f.nType == 52 || f.nType == 54;
        ASSERT_EQ(base.GetHandleCount() + (bAnchor ? 1 : 0), list.GetHandleCount());
        if (bAnchor) {
            CFOPHandle* h = list.GetHandle(list.GetHandleCount() - 1);
            EXPECT_EQ(14, int(h->GetKind()));
            EXPECT_EQ(m.p->GetAnchorPos(), CPoint(h->GetPos().x, h->GetPos().y));
        }
    }
}

// ---- Records

TEST(AreaRecords, AnchorFollowsTheBaseRecordAsTwoDoubles)
{
    Hold<Exposed<CFOTrapezoidShape>> t;
    t->Create(FOPRect(0, 0, 100, 60));
    t->OffsetAnchorPoint(CPoint(10, 0));
    const Bytes bytes = ShapeBytes(*t.p);
    Hold<CFODrawPortsShape> base;
    *base.p = *t.p;
    const Bytes baseBytes = ShapeBytes(*base.p);
    ASSERT_EQ(baseBytes.size() + 16, bytes.size());
    EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), bytes.begin()));
    double x = 0, y = 0;
    memcpy(&x, &bytes[baseBytes.size()], 8);
    memcpy(&y, &bytes[baseBytes.size() + 8], 8);
    EXPECT_DOUBLE_EQ(35.0, x);
    EXPECT_DOUBLE_EQ(60.0, y);

    // A dragged anchor survives the round trip, at this and an older version
    // of the same layout.
    for (int nVersion : {61, 56}) {
        Hold<Exposed<CFOTrapezoidShape>> back;
        ASSERT_EQ(-1, LoadShape(*back.p, WithVersion(bytes, nVersion)));
        EXPECT_EQ(nVersion, back->GetShapeVersion());
        EXPECT_DOUBLE_EQ(35.0, back->LocalAnchor().x);
        EXPECT_EQ(CPoint(35, 60), back->Anchor());
        EXPECT_EQ(PointsText(Outline(*t.p)), PointsText(Outline(*back.p)));
    }
    // Cut short inside the anchor: a clean archive error.
    Hold<CFOTrapezoidShape> cut;
    EXPECT_NE(-1, LoadShape(*cut.p, Bytes(bytes.begin(), bytes.end() - 4)));
}

TEST(AreaRecords, RightTriangleAndCalloutsWriteTheBaseRecordOnly)
{
    for (const Family& f : kFamily) {
        if (f.nType == 52 || f.nType == 54)
            continue;
        SCOPED_TRACE(f.name);
        Made m(f.pfnNew());
        m.p->Create(FOPRect(0, 0, 100, 60));
        Hold<CFODrawPortsShape> base;
        *base.p = *static_cast<CFODrawPortsShape*>(m.p);
        const Bytes bytes = ShapeBytes(*m.p);
        EXPECT_EQ(ShapeBytes(*base.p), bytes);
        Made back(f.pfnNew());
        ASSERT_EQ(-1, LoadShape(*back.p, bytes));
        EXPECT_EQ(PointsText(Outline(*m.p)), PointsText(Outline(*back.p)));
    }
}

TEST(AreaRecords, AnchorFormsByVersion)
{
    struct Case
    {
        int nVersion;
        Bytes bytes;
        double x, y;
    };
    Bytes ints(8), doubles(16);
    const int ix = 7, iy = -3;
    memcpy(&ints[0], &ix, 4);
    memcpy(&ints[4], &iy, 4);
    const double dx = 7.5, dy = -3.25;
    memcpy(&doubles[0], &dx, 8);
    memcpy(&doubles[8], &dy, 8);
    const Case cases[] = {
        {12, Bytes(), 1.0, 2.0},  // nothing stored: the fallback
        {13, ints, 7.0, -3.0},
        {47, ints, 7.0, -3.0},
        {48, doubles, 7.5, -3.25},
        {61, doubles, 7.5, -3.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nVersion);
        Bytes data(c.bytes);
        BYTE none = 0;
        CMemFile file(data.empty() ? &none : data.data(), UINT(data.size()));
        CArchive ar(&file, CArchive::load);
        FOPFloat pt;
        FOBasicReadAnchor(ar, c.nVersion, pt, FOPFloat(1.0, 2.0));
        EXPECT_DOUBLE_EQ(c.x, pt.x);
        EXPECT_DOUBLE_EQ(c.y, pt.y);
        ar.Close();
    }
}

TEST(AreaFiles, EachClassStoresItselfInAFileOfItsOwn)
{
    for (const Family& f : kFamily) {
        SCOPED_TRACE(f.name);
        const std::string path = std::string("area_") + f.name + ".fos";
        Made m(f.pfnNew());
        m.p->Create(FOPRect(5, 5, 85, 45));
        ASSERT_TRUE(m.p->SaveDocument(path.c_str()));
        Made back(f.pfnNew());
        ASSERT_TRUE(back.p->OpenDocument(path.c_str()));
        EXPECT_EQ(PointsText(Outline(*m.p)), PointsText(Outline(*back.p)));
        // Damaged: the open fails and the file is released.
        const Bytes bytes = ShapeBytes(*m.p);
        FILE* file = fopen(path.c_str(), "wb");
        ASSERT_TRUE(file);
        fwrite(bytes.data(), 1, bytes.size() - 3, file);
        fclose(file);
        Made bad(f.pfnNew());
        EXPECT_FALSE(bad.p->OpenDocument(path.c_str()));
        EXPECT_EQ(0, remove(path.c_str()));
        EXPECT_FALSE(bad.p->OpenDocument(path.c_str()));
    }
}

// ---- Hit area inside groups

TEST(AreaGeometry, RightTriangleAndCalloutsUseTheRectangleInsideAPlainGroup)
{
    struct Case
    {
        CFODrawShape* (*pfnNew)();
        bool bRectInGroup;
        // In the simple draw rectangle, outside the polygon.
        CPoint ptCorner;
    } cases[] = {
        {FONewShapeOf<CFORightTriangleShape>, true, CPoint(90, 10)},
        {FONewShapeOf<CFORectCalloutShape>, true, CPoint(90, 65)},
        {FONewShapeOf<CFORondCalloutShape>, true, CPoint(1, 1)},
        {FONewShapeOf<CFOTriangleShape>, false, CPoint(90, 10)},
        {FONewShapeOf<CFOTrapezoidShape>, false, CPoint(2, 58)},
    };
    for (const Case& c : cases) {
        const CPoint ptCorner = c.ptCorner;
        Made m(c.pfnNew());
        SCOPED_TRACE(m.p->GetRuntimeClass()->m_lpszClassName);
        m.p->Create(FOPRect(0, 0, 100, 60));
        CFOArea area;
        m.p->GeometryUpdated(&area);
        EXPECT_FALSE(area.PickInArea(ptCorner, 0));

        Hold<CFODrawShape> group;
        m.p->SetMainShape(group.p);
        CFOArea inGroup;
        m.p->GeometryUpdated(&inGroup);
        EXPECT_EQ(c.bRectInGroup, bool(inGroup.PickInArea(ptCorner, 0)));

        Hold<SubGraphLike> sub;
        m.p->SetMainShape(sub.p);
        CFOArea inSub;
        m.p->GeometryUpdated(&inSub);
        EXPECT_FALSE(inSub.PickInArea(ptCorner, 0));
        m.p->SetMainShape(nullptr);
    }
}

// ---- Drawing

TEST(AreaDrawing, FlatAnd3dFillTheOutline)
{
    for (const Family& f : kFamily) {
        for (BOOL bFlat : {TRUE, FALSE}) {
            SCOPED_TRACE(f.name);
            Made m(f.pfnNew());
            m.p->Create(FOPRect(4, 4, 60, 44));
            m.p->SetBkColor(RGB(0, 0, 255));
            m.p->SetBrushType(1);
            Surface s(64, 64);
            m.p->PrepareDC(s.DC());
            if (bFlat)
                m.p->OnDrawFlat(s.DC());
            else
                m.p->OnDraw3d(s.DC());
            m.p->ClearDC(s.DC());
            // Inside every outline of the family.
            EXPECT_EQ(0x0000FFu, s.At(32, 38));
            // Outside every outline: the top-right corner.
            EXPECT_TRUE(s.IsWhite(59, 5) || f.nType == 68 || f.nType == 52);
            EXPECT_TRUE(s.IsWhite(62, 62));
        }
    }
}
