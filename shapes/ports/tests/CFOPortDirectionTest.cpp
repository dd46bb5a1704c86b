// Port sides, directions, angles and link-end geometry.
#include "shapes/ports/tests/PortTestSupport.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

namespace {

struct SideCase
{
    int nSideProp;
    double xs, ys;
    CPoint pt;
    int nMode;
};

} // namespace

TEST(PortDirection, SideClassification)
{
    Hold<Node> parent(CRect(0, 0, 100, 50));
    const SideCase cases[] = {
        // A fixed side wins wherever the port lies.
        {PortTop, 0.5, 1.0, {50, 50}, 2},
        {PortLeft, 1.0, 0.5, {100, 25}, 1},
        {PortRight, 0, 0, {0, 0}, 3},
        {PortBottom, 0.5, 0, {50, 0}, 4},
        // Placed on an edge by its scale.
        {PortCenter, 0.0, 0.5, {50, 25}, 1},
        {PortCenter, 1.0, 0.5, {50, 25}, 3},
        {PortCenter, 0.5, 0.0, {50, 25}, 2},
        {PortCenter, 0.5, 1.0, {50, 25}, 4},
        // Outside the scale bands the geometry decides.
        {PortCenter, 0.0, 0.05, {50, 1}, 2},
        {PortCenter, 0.3, 0.3, {50, 25}, 5},
        {PortCenter, 0.3, 0.3, {1, 1}, 1},
        {PortCenter, 0.3, 0.3, {99, 49}, 3},
        {PortCenter, 0.3, 0.3, {50, 48}, 4},
        {PortCenter, 0.3, 0.3, {2, 25}, 1},
    };
    CFOPortShape* port = parent->CreatePortWithClass(nullptr, 0.3, 0.3);
    for (const auto& c : cases) {
        port->SetCenterAtSide(c.nSideProp);
        port->SetScale(c.xs, c.ys);
        EXPECT_EQ(port->GetDirMode(c.pt), c.nMode) << (&c - cases);
        static const int kDir[] = {0, 4, 1, 2, 3, 5};
        EXPECT_EQ(port->GetNewDirection(c.pt), kDir[c.nMode]) << (&c - cases);
    }
}

TEST(PortDirection, TopPortInEveryScheme)
{
    Hold<Node> parent(CRect(0, 0, 100, 50));
    CFOPortShape* port = parent->CreatePortWithClass(nullptr, 0.9, 0.9);
    port->SetCenterAtSide(PortTop);
    Hold<CFOLinkShape> link;
    link->SetToPort(port);
    link->SetFromPort(port);
    EXPECT_EQ(port->GetDirMode(port->GetLinkPoint()), 2);
    EXPECT_EQ(port->GetNewDirection(port->GetLinkPoint()), 1);
    EXPECT_EQ(port->GetDirection(1), 1);
    EXPECT_EQ(port->ToSpot(), 32);
    EXPECT_EQ(port->FromSpot(), 32);
    EXPECT_EQ(port->DoGenDirs(nullptr, CPoint(), CRect(), nullptr), CSize(0, -1));
    EXPECT_EQ(port->DoGenTrackDirs(nullptr, CPoint(), CRect(), nullptr), CSize(0, -1));
    EXPECT_EQ(port->GetLinkDir(PortTop), 90);
    EXPECT_FLOAT_EQ(port->GetFromLinkDir(link.p), 270.0f);
    EXPECT_FLOAT_EQ(port->GetToLinkDir(link.p), 270.0f);
    EXPECT_FLOAT_EQ(port->GetFromLinkDir(nullptr), 0.0f);
    link->SetToPort(nullptr);
    link->SetFromPort(nullptr);
}

TEST(PortDirection, WithoutParent)
{
    Hold<CFOPortShape> port;
    port->Create(CPoint(5, 5), nullptr);
    EXPECT_EQ(port->GetDirMode(CPoint(5, 5)), 4);
    EXPECT_EQ(port->GetNewDirection(CPoint(5, 5)), 5);
    EXPECT_EQ(port->GetDirection(1), 16);
    EXPECT_EQ(port->DoGenDirs(nullptr, CPoint(), CRect(), nullptr), CSize(-1, 0));
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(1), 0.0);
    double ratio = 0;
    EXPECT_EQ(port->GetCorrectLength(ratio, 0, 0), 20);
    EXPECT_DOUBLE_EQ(ratio, 1.0);
}

TEST(PortDirection, TurnedPorts)
{
    Hold<Node> parent(CRect(0, 0, 100, 50));
    CFOPortShape* port = parent->CreatePortWithClass(nullptr, 0.5, 0);
    struct TurnedPort : CFOPortShape
    {
        int GetRotateAngle() const override { return nAngle; }
        int nAngle = 0;
    };
    TurnedPort* t = new TurnedPort;
    parent->CreatePortWithClass(t, 0.5, 1);
    const struct
    {
        int nAngle;
        BYTE nIn, nOut;
    } cases[] = {{0, 1, 1}, {90, 1, 2}, {100, 1, 2}, {135, 1, 4}, {270, 1, 8}, {90, 5, 1}, {0, 5, 16}, {180, 4, 2}};
    for (const auto& c : cases) {
        t->nAngle = c.nAngle;
        EXPECT_EQ(t->GetDirection(c.nIn), c.nOut) << (&c - cases);
    }
    EXPECT_EQ(port->GetDirection(2), 2);
    // Distances from the link point to the edges of the parent.
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(1), 0.0);
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(4), 50.0);
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(2), 50.0);
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(8), 50.0);
    EXPECT_DOUBLE_EQ(port->GetToBoundDistance(3), 0.0);
}

TEST(PortDirection, FirstLegLength)
{
    Hold<Node> parent(CRect(0, 0, 100, 50));
    CFOPortShape* port = parent->CreatePortWithClass(nullptr, 0.05, 0);
    port->SetCenterAtSide(PortTop);
    double ratio = 0;
    // r = 10 / 100 (at least 10 across): without the flag 1 - r.
    EXPECT_EQ(port->GetCorrectLength(ratio, 0, 0), CFODrawHelper::RoundValue(0.9 * 20 + 0.5));
    EXPECT_DOUBLE_EQ(ratio, 0.9);
    EXPECT_EQ(port->GetCorrectLength(ratio, 0, 1), CFODrawHelper::RoundValue(0.1 * 20 + 0.5));
    EXPECT_DOUBLE_EQ(ratio, 0.1);
    port->SetCenterAtSide(PortBottom);
    EXPECT_EQ(port->GetCorrectLength(ratio, 0, 0), CFODrawHelper::RoundValue(0.1 * 20 + 0.5));
    EXPECT_DOUBLE_EQ(ratio, 0.1);
    // The ratio is clamped, the length is not: r = 10 / 1000.
    Hold<Node> wide(CRect(0, 0, 1000, 50));
    CFOPortShape* corner = wide->CreatePortWithClass(nullptr, 0.0, 1.0);
    corner->SetCenterAtSide(PortBottom);
    EXPECT_EQ(corner->GetCorrectLength(ratio, 0, 0), CFODrawHelper::RoundValue(0.01 * 20 + 0.5));
    EXPECT_DOUBLE_EQ(ratio, 0.05);
    CFOPortShape* centre = parent->CreatePortWithClass(nullptr, 0.5, 0.5);
    EXPECT_EQ(centre->GetCorrectLength(ratio, 1, 1), 20);
    EXPECT_DOUBLE_EQ(ratio, 1.0);
}

TEST(PortDirection, CentrePorts)
{
    Hold<Node> parent(CRect(0, 0, 100, 50));
    CFOPortShape* pNear = parent->CreatePortWithClass(nullptr, 0.52, 0.5);
    pNear->SetLinkPoint(CPoint(52, 25), FALSE);
    EXPECT_TRUE(pNear->IsCenterPort());
    pNear->SetLinkPoint(CPoint(53, 25), FALSE);
    EXPECT_FALSE(pNear->IsCenterPort());
    pNear->SetScale(0.5, 0.51);
    EXPECT_TRUE(pNear->IsCenterPort());
    gfxData.m_bPortOption1 = TRUE;
    EXPECT_FALSE(pNear->IsCenterPort());
    gfxData.m_bPortOption1 = FALSE;
}

TEST(PortDirection, FarPointsAndNearestPoints)
{
    Hold<CFOPortShape> port;
    port->Create(FOPRect(0, 0, 20, 20), "");
    const CPoint c(port->GetCenterPoint().x, port->GetCenterPoint().y);
    CPoint p(c.x + 10, c.y + 5);
    EXPECT_EQ(port->GetOrthoToPoint(p), CPoint(9999999, c.y));
    p = CPoint(c.x - 1, c.y + 5);
    EXPECT_EQ(port->GetOrthoToPoint(p), CPoint(c.x, 9999999));

    Hold<CFOLinkShape> link;
    CPoint three[3] = {CPoint(0, 0), CPoint(100, 0), CPoint(100, 100)};
    link->SetPoints(three, 3);
    int nIndex = -5;
    float fPercent = -1;
    EXPECT_EQ(port->NearestPoint(CPoint(50, 10), link.p, nIndex, fPercent), CPoint(50, 10));
    EXPECT_EQ(nIndex, -5);
    // Only the inner segments count: 1-2 and 2-3 of five points.
    CPoint five[5] = {CPoint(0, 0), CPoint(0, 100), CPoint(100, 100), CPoint(100, 0), CPoint(50, 0)};
    link->SetPoints(five, 5);
    EXPECT_EQ(port->NearestPoint(CPoint(25, 90), link.p, nIndex, fPercent), CPoint(25, 100));
    EXPECT_EQ(nIndex, 1);
    EXPECT_FLOAT_EQ(fPercent, 25.0f);
    EXPECT_EQ(port->NearestPoint(CPoint(60, 3), link.p, nIndex, fPercent), CPoint(100, 3));
    EXPECT_EQ(nIndex, 2);
    link->TrackUpdatePoints();
    EXPECT_EQ(port->NearestPointTrack(CPoint(25, 90), link.p, nIndex, fPercent), CPoint(25, 100));
}
