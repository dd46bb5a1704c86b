// Default ports from the renderer, the ports drawn after their shape, and
// the shape's port geometry.
#include "shapes/ports/tests/PortTestSupport.h"
#include "tests/DibSurface.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "tests/TopDownDib.h"
#include "tests/LibraryDefaults.h"

namespace {

class DefaultPortsNode : public Node
{
public:
    explicit DefaultPortsNode(UINT nType) : Node(CRect(0, 0, 40, 20)) { SetType(nType); }
    void Build() { BuildAllDefaultPorts(); }
};

using Surface = DibSurface;

// Blue pixels inside the rectangle.
int Blue(const Surface& s, const CRect& rc)
{
    return s.Count(RGB(0, 0, 255), rc);
}

} // namespace

TEST(PortsShapeDefaults, RendererPositions)
{
    const struct
    {
        UINT nType;
        int nPorts;
    } cases[] = {{23, 1}, {50, 1}, {80, 1}, {354, 1}, {81, 0}, {1, 0}};
    for (const auto& c : cases) {
        Hold<DefaultPortsNode> node(c.nType);
        node->Build();
        ASSERT_EQ(node->GetPortCount(), c.nPorts) << c.nType;
        if (c.nPorts) {
            EXPECT_DOUBLE_EQ(node->GetPortAt(0)->GetXScale(), 0.5);
            EXPECT_EQ(node->GetPortAt(0)->GetLinkPoint(), CPoint(20, 10));
        }
    }
    // With the port dialog's values stored, new default ports take them.
    gfxData.m_bDefPortsEdited = TRUE;
    gfxData.m_nDefPortWidth = 10;
    gfxData.m_nDefPortSide = PortLeft;
    Hold<DefaultPortsNode> edited(23);
    edited->Build();
    gfxData.m_bDefPortsEdited = FALSE;
    gfxData.m_nDefPortWidth = 4;
    gfxData.m_nDefPortSide = 1;
    ASSERT_EQ(edited->GetPortCount(), 1);
    EXPECT_EQ(edited->GetPortAt(0)->GetPortWidth(), 10);
    EXPECT_EQ(edited->GetPortAt(0)->GetCenterAtSide(), PortLeft);
    // Either suppressing option stops them.
    gfxData.m_bPortOption2 = TRUE;
    Hold<DefaultPortsNode> none(23);
    none->Build();
    gfxData.m_bPortOption2 = FALSE;
    EXPECT_EQ(none->GetPortCount(), 0);
}

TEST(PortsShapeDraw, PortsAfterTheShape)
{
    mvxtest::LibraryDefaults defaults;
    Hold<Node> node(CRect(10, 10, 50, 50));
    node->CreatePortWithClass(nullptr, 0.5, 0);
    node->CreatePortWithClass(nullptr, 0.5, 0.5);
    const CRect rcTop(24, 4, 37, 17), rcCentre(24, 24, 37, 37);
    {
        Surface s;
        node->OnDraw(&s.dc);
        EXPECT_GT(Blue(s, rcTop), 0);
        // The centre port is not drawn.
        EXPECT_EQ(Blue(s, rcCentre), 0);
    }
    CFODataModel model;
    node->SetModel(&model);
    model.ShowPort(FALSE);
    {
        Surface s;
        node->OnDrawPorts(&s.dc, TRUE);
        EXPECT_EQ(Blue(s, rcTop), 0);
    }
    model.ShowPort(TRUE);
    {
        Surface s;
        node->OnDrawPorts(&s.dc, FALSE);
        EXPECT_EQ(Blue(s, rcTop), 0);
        node->GetPortAt(0)->SetPickingExcluded(TRUE);
        node->OnDrawPorts(&s.dc, TRUE);
        EXPECT_EQ(Blue(s, rcTop), 0);
        node->GetPortAt(0)->SetPickingExcluded(FALSE);
        node->OnDrawPorts(&s.dc, TRUE);
        EXPECT_GT(Blue(s, rcTop), 0);
    }
    node->SetModel(nullptr);
}

TEST(PortsShapeGeometry, CentresBoundsAndRectangles)
{
    Hold<Node> node(CRect(0, 0, 100, 50));
    EXPECT_TRUE(CRect(node->GetPortsMaxBoundRect()).IsRectNull());
    node->CreatePortWithClass(nullptr, 0, 0);
    node->CreatePortWithClass(nullptr, 1, 1);
    EXPECT_EQ(CRect(node->GetPortsMaxBoundRect()), CRect(-2, -2, 103, 53));
    CArray<CPoint, CPoint> centres;
    EXPECT_TRUE(node->GetAllPortsCenters(centres));
    ASSERT_EQ(centres.GetSize(), 2);
    EXPECT_EQ(centres[1], CPoint(100, 50));
    node->UpdatePosition();
    EXPECT_EQ(CRect(node->GetBoundRect()), CRect(0, 0, 101, 51));

    const struct
    {
        CRect a, b, expected;
    } cases[] = {{{0, 0, 0, 0}, {5, 5, 1, 1}, {1, 1, 5, 5}},
                 {{2, 2, 8, 8}, {0, 0, 0, 0}, {2, 2, 8, 8}},
                 {{2, 2, 8, 8}, {10, 0, 12, 4}, {2, 0, 12, 8}}};
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawPortsShape::CombineRect(c.a, c.b), c.expected) << (&c - cases);
}
