// Where link ends land on outlines, where ports are shown, port alignment
// of a moving shape and links made between facing ports.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace editing_test;

namespace {

// A rectangle with the one port asked for (no centre port).
CFORectShape* AddHolder(CFODataModel& model, long l, long t, long r, long b, int nSide)
{
    CFORectShape* p = AddRect(model, l, t, r, b);
    p->RemoveAllPorts();
    switch (nSide) {
    case 1: p->CreateLeftCenterPort(); break;
    case 2: p->CreateTopCenterPort(); break;
    case 3: p->CreateRightCenterPort(); break;
    case 4: p->CreateBottomCenterPort(); break;
    default: break;
    }
    return p;
}

CFOPortShape* OnlyPort(CFODrawPortsShape* p)
{
    CFOShapeList ports;
    p->GetAllPorts(ports);
    return ports.GetCount() == 1 ? dynamic_cast<CFOPortShape*>(ports.GetHead()) : nullptr;
}

// Restores the library's side-linking options.
struct SideLinkOptions
{
    int bSide = gfxData.m_bSideLink, bBlock = gfxData.m_bSideLinkBlock, bAll = gfxData.m_bSideLinkAllNeighbours;
    ~SideLinkOptions()
    {
        gfxData.m_bSideLink = bSide;
        gfxData.m_bSideLinkBlock = bBlock;
        gfxData.m_bSideLinkAllNeighbours = bAll;
    }
};

} // namespace

TEST(CFODataModelPortPointsTest, PortPointIsTheOwnersCentreForTinyOwners)
{
    struct Case
    {
        Box owner;
        bool bCentre;
    } cases[] = {{Box(0, 0, 9, 9), true}, {Box(0, 0, 10, 9), false}, {Box(0, 0, 9, 10), false}};
    for (const Case& c : cases) {
        CFODataModel model;
        CFORectShape* p = AddHolder(model, std::get<0>(c.owner), std::get<1>(c.owner), std::get<2>(c.owner),
                                    std::get<3>(c.owner), 3);
        CFOPortShape* pPort = OnlyPort(p);
        ASSERT_NE(nullptr, pPort);
        const CPoint expected = c.bCentre ? CPoint(4, 4) : pPort->GetPortCenter();
        EXPECT_EQ(expected, model.PortPoint(pPort, CPoint(999, 999)));
    }
}

TEST(CFODataModelPortPointsTest, ALinkEndNearAnOutlineLandsOnIt)
{
    CFODataModel model;
    CFORectShape* p = AddHolder(model, 100, 100, 200, 200, 0);
    struct Case
    {
        CPoint pt;
        int bFlag;
        bool bFound;
        CPoint out;
    } cases[] = {
        {CPoint(150, 98), FALSE, true, CPoint(150, 100)},
        {CPoint(203, 160), FALSE, true, CPoint(200, 160)},
        {CPoint(150, 98), TRUE, true, CPoint(150, 100)},
        {CPoint(150, 101), TRUE, false, CPoint(-1, -1)}, // on the body
        {CPoint(150, 130), FALSE, false, CPoint(-1, -1)},
        {CPoint(500, 500), FALSE, false, CPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        CPoint out(-1, -1);
        CFODrawPortsShape* pFound = model.GetLinkPortPt(out, c.pt, c.bFlag);
        EXPECT_EQ(c.bFound ? p : nullptr, pFound) << c.pt.x << "," << c.pt.y << " flag " << c.bFlag;
        if (c.bFound) {
            EXPECT_EQ(c.out, out);
        }
    }
    CPoint out;
    ShapeList found;
    EXPECT_EQ(1, model.GetBestPortPt(out, CPoint(150, 98), found));
    EXPECT_EQ(CPoint(150, 100), out);
    ASSERT_EQ(1, found.GetCount());
    EXPECT_EQ(p, found.GetHead());
    EXPECT_EQ(0, model.GetBestPortPt(out, CPoint(150, 101), found)) << "on the body";
}

TEST(CFODataModelPortPointsTest, ASubGraphCreditsItsChildOrItselfForTheBestPoint)
{
    CFODataModel model;
    CFOPSubGraphShape* pSub = new CFOPSubGraphShape;
    pSub->AddRef();
    CFORectShape* pChild = new CFORectShape;
    pChild->Create(FOPRect(100, 100, 200, 200));
    pSub->AddShape(pChild);
    model.AddShape(pSub);
    pSub->Release();
    CPoint out(-1, -1);
    EXPECT_EQ(pChild, model.GetLinkPortPt(out, CPoint(150, 97), FALSE));
    EXPECT_EQ(CPoint(150, 100), out);
    ShapeList found;
    EXPECT_EQ(1, model.GetBestPortPt(out, CPoint(150, 97), found));
    ASSERT_EQ(1, found.GetCount());
    EXPECT_EQ(static_cast<CFODrawShape*>(pSub), found.GetHead());
}

TEST(CFODataModelPortPointsTest, CrowdedEndsAndEmptyModelsFindNothing)
{
    CFODataModel empty;
    CPoint out(-1, -1);
    EXPECT_EQ(nullptr, empty.GetLinkPortPt(out, CPoint(0, 0), FALSE));
    EXPECT_EQ(CPoint(-1, -1), out);

    for (int n : {3, 4}) {
        CFODataModel model;
        for (int i = 0; i < n; ++i)
            AddHolder(model, 100 + i, 100, 200 + i, 200, 0);
        CPoint pt(-1, -1);
        EXPECT_EQ(n < 4, model.GetLinkPortPt(pt, CPoint(150, 98), FALSE) != nullptr) << n << " holders";
    }
}

TEST(CFODataModelPortPointsTest, FacingPortsWithinFiveUnitsAreLinked)
{
    struct Case
    {
        int nSide;
        int dy, dx;
        int nResult;
    } cases[] = {
        {3, 5, 0, 1}, {3, 6, 0, 0}, {3, -5, 0, 1}, {1, 5, 0, 1}, {1, 6, 0, 0},
        {4, 0, 5, 1}, {4, 0, 6, 0}, {2, 0, -5, 1}, {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        // H and its neighbour face each other on the side asked for.
        const int nFacing = c.nSide == 3 ? 1 : c.nSide == 1 ? 3 : c.nSide == 4 ? 2 : c.nSide == 2 ? 4 : 1;
        long nx = 0, ny = 0;
        switch (c.nSide) {
        case 3: nx = 200; break;
        case 1: nx = -200; break;
        case 4: ny = 200; break;
        case 2: ny = -200; break;
        default: nx = 200; break;
        }
        CFORectShape* H = AddHolder(model, 0, 0, 40, 40, c.nSide >= 1 && c.nSide <= 4 ? c.nSide : 3);
        CFORectShape* N = AddHolder(model, nx + c.dx, ny + c.dy, nx + c.dx + 40, ny + c.dy + 40, nFacing);
        ShapeList links;
        EXPECT_EQ(c.nResult, model.DFOXCompare(H, OnlyPort(N), c.nSide, links)) << "side " << c.nSide << " off "
                                                                                 << c.dx << "," << c.dy;
        ASSERT_EQ(c.nResult, links.GetCount());
        if (c.nResult) {
            CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetHead());
            ASSERT_NE(nullptr, pLink);
            EXPECT_EQ(OnlyPort(N), pLink->GetFromPort());
            EXPECT_EQ(OnlyPort(H), pLink->GetToPort());
        }
    }
    CFODataModel model;
    CFORectShape* H = AddHolder(model, 0, 0, 40, 40, 3);
    ShapeList links;
    EXPECT_EQ(0, model.DFOXCompare(H, nullptr, 3, links));
}

TEST(CFODataModelPortPointsTest, SideLinksNeedTheOptionAndNoBlock)
{
    SideLinkOptions keep;
    struct Case
    {
        int bSide, bBlock;
        int nResult;
    } cases[] = {{FALSE, FALSE, 0}, {TRUE, TRUE, 0}, {TRUE, FALSE, 1}};
    for (const Case& c : cases) {
        gfxData.m_bSideLink = c.bSide;
        gfxData.m_bSideLinkBlock = c.bBlock;
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        CFORectShape* H = AddHolder(model, 100, 100, 140, 140, 3);
        AddHolder(model, 300, 102, 340, 142, 1);
        const long nBefore = model.GetShapes()->GetCount();
        ShapeList links;
        EXPECT_EQ(c.nResult, model.MakeLinkAtSides(H, links)) << c.bSide << c.bBlock;
        EXPECT_EQ(c.nResult, links.GetCount());
        EXPECT_EQ(nBefore + c.nResult, model.GetShapes()->GetCount());
    }
    ShapeList links;
    CFODataModel model;
    EXPECT_EQ(0, model.MakeLinkAtSides(nullptr, links));
}

TEST(CFODataModelPortPointsTest, OnlyTheNearestNeighbourOfASideUnlessAllAreAsked)
{
    SideLinkOptions keep;
    gfxData.m_bSideLink = TRUE;
    gfxData.m_bSideLinkBlock = FALSE;
    for (int bAll : {FALSE, TRUE}) {
        gfxData.m_bSideLinkAllNeighbours = bAll;
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        CFORectShape* H = AddHolder(model, 100, 100, 140, 140, 3);
        AddHolder(model, 300, 120, 340, 160, 1); // nearest, its port 20 lower
        CFORectShape* pFar = AddHolder(model, 500, 101, 540, 141, 1);
        ShapeList links;
        EXPECT_EQ(bAll ? 1 : 0, model.MakeLinkAtSides(H, links)) << "all neighbours " << bAll;
        ASSERT_EQ(bAll ? 1 : 0, links.GetCount());
        if (bAll) {
            EXPECT_EQ(OnlyPort(pFar), FOLinkOf(links.GetHead())->GetFromPort());
        }
    }
}

TEST(CFODataModelPortPointsTest, AMovingShapesPortsLineUpWithItsNeighboursPorts)
{
    struct Case
    {
        CPoint move;
        int nResult;
        CPoint offset;
        int fx, fy;
    } cases[] = {
        {CPoint(0, 0), 1, CPoint(0, 0), FALSE, TRUE},     // y already equal: the second pass
        {CPoint(0, 5), 1, CPoint(0, -5), FALSE, TRUE},
        {CPoint(0, 7), 0, CPoint(-1, -1), FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        CFORectShape* M = AddHolder(model, 100, 100, 140, 140, 3);
        AddHolder(model, 300, 100, 340, 140, 1);
        CPoint offset(-1, -1), snap, gx, gy;
        int fx = FALSE, fy = FALSE;
        EXPECT_EQ(c.nResult, model.PickNearestPortOnlyForMove(Shapes({M}), FOPPoint(0, 0),
                                                              FOPPoint(c.move.x, c.move.y), FOPRect(), offset, snap, gx,
                                                              gy, fx, fy, FALSE))
            << c.move.y;
        EXPECT_EQ(c.offset, offset);
        EXPECT_EQ(c.fx, fx);
        EXPECT_EQ(c.fy, fy);
    }
    CFODataModel model;
    CFORectShape* M = AddHolder(model, 100, 100, 140, 140, 3);
    CPoint offset, snap, gx, gy;
    int fx = FALSE, fy = FALSE;
    model.EnableSnapToPort(FALSE);
    EXPECT_EQ(0, model.PickNearestPortOnlyForMove(Shapes({M}), FOPPoint(0, 0), FOPPoint(0, 0), FOPRect(), offset,
                                                  snap, gx, gy, fx, fy, FALSE));
    model.EnableSnapToPort(TRUE);
    EXPECT_EQ(0, model.PickNearestPortOnlyForMove(ShapeList(), FOPPoint(0, 0), FOPPoint(0, 0), FOPRect(), offset,
                                                  snap, gx, gy, fx, fy, FALSE))
        << "exactly one moving shape";
}

TEST(CFODataModelPortPointsTest, BothAxesAlignWhenTwoNeighboursOfferThem)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
    CFORectShape* M = AddHolder(model, 100, 100, 140, 140, 3); // port at (140, 120)
    AddHolder(model, 300, 103, 340, 143, 1);                     // port at (300, 123)
    AddHolder(model, 122, 300, 162, 340, 2);                     // port at (142, 300)
    CPoint offset, snap, gx, gy;
    int fx = FALSE, fy = FALSE;
    EXPECT_EQ(1, model.PickNearestPortOnlyForMove(Shapes({M}), FOPPoint(0, 0), FOPPoint(0, 0), FOPRect(), offset,
                                                  snap, gx, gy, fx, fy, FALSE));
    EXPECT_EQ(CPoint(2, 3), offset);
    EXPECT_EQ(OnlyPort(M)->GetPortCenter() + CPoint(2, 3), snap);
    EXPECT_TRUE(fx);
    EXPECT_TRUE(fy);
}
