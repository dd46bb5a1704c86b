// Links and graph queries of shapes with ports; trees that collapse and
// expand; walks that end on cycles.
#include "shapes/ports/tests/PortTestSupport.h"

namespace {

// A node with one port on each side: in on the left, out on the right.
struct Graph
{
    std::vector<Hold<Node>*> nodes;
    explicit Graph(int n)
    {
        for (int i = 0; i < n; i++) {
            nodes.push_back(new Hold<Node>(CRect(i * 200, 0, i * 200 + 100, 100)));
            (*nodes.back())->CreatePortWithClass(nullptr, 0, 0.5);
            (*nodes.back())->CreatePortWithClass(nullptr, 1, 0.5);
        }
    }
    ~Graph()
    {
        for (auto* h : nodes)
            delete h;
    }
    Node* operator[](int i) { return nodes[i]->p; }
    CFOLinkShape* Link(int from, int to) { return Connect((*this)[from]->GetPortAt(1), (*this)[to]->GetPortAt(0)); }
};

} // namespace

TEST(PortGraph, LinkOnItself)
{
    Graph g(1);
    CFOLinkShape* link = Connect(g[0]->GetPortAt(0), g[0]->GetPortAt(1));
    CFOShapeList all, from, to, linked;
    EXPECT_EQ(g[0]->GetAllLinks(&all), 2);
    EXPECT_EQ(Items(all), (std::vector<CFODrawShape*>{link, link}));
    EXPECT_EQ(g[0]->GetAllFromLinks(&from), 1);
    EXPECT_EQ(g[0]->GetAllToLinks(&to), 1);
    EXPECT_EQ(g[0]->GetOtherEndPortOnLink(link), g[0]->GetPortAt(1));
    EXPECT_EQ(g[0]->GetPortOnLink(link), g[0]->GetPortAt(0));
    EXPECT_EQ(g[0]->GetShapesLinked(&linked), 1);
    EXPECT_EQ(Items(linked), (std::vector<CFODrawShape*>{g[0]}));
    EXPECT_TRUE(g[0]->HasLink());
    EXPECT_TRUE(g[0]->IsAllPortsLinked());
    EXPECT_TRUE(g[0]->IsLinkFrom(link));
}

TEST(PortGraph, TwoLinksToOneShape)
{
    Graph g(2);
    g.Link(0, 1);
    g.Link(0, 1);
    CFOShapeList dests, reach;
    EXPECT_EQ(g[0]->GetAllLinkFromShapes(&dests), 2);
    EXPECT_EQ(Items(dests), (std::vector<CFODrawShape*>{g[1], g[1]}));
    EXPECT_EQ(g[0]->DestinationCount(), 2);
    EXPECT_EQ(g[1]->SourceCount(), 2);
    EXPECT_EQ(g[0]->GetShapesLinkedFrom(&reach), 1);
    EXPECT_EQ(Items(reach), (std::vector<CFODrawShape*>{g[1]}));
    CFOShapeList between, back;
    g[0]->GetLinksToShape(g[1], &between);
    g[0]->GetLinksFromShape(g[1], &back);
    EXPECT_EQ(between.GetCount(), 2);
    EXPECT_EQ(back.GetCount(), 0);
    EXPECT_TRUE(g[0]->IsShapeLinked(g[1]));
    EXPECT_FALSE(g[0]->IsShapeLinked(nullptr));
    EXPECT_FALSE(g[1]->IsLinkFrom(nullptr));
}

TEST(PortGraph, ChainsUpAndDown)
{
    Graph g(3);
    g.Link(0, 1);
    g.Link(1, 2);
    CFOShapeList down, up;
    EXPECT_EQ(g[0]->GetShapesLinkedFrom(&down), 1);
    EXPECT_EQ(Items(down), (std::vector<CFODrawShape*>{g[1], g[2]}));
    EXPECT_EQ(g[2]->GetShapesLinkedTo(&up), 1);
    EXPECT_EQ(Items(up), (std::vector<CFODrawShape*>{g[1], g[0]}));
    EXPECT_TRUE(g[0]->IsBossOf(g[0], g[2]));
    EXPECT_FALSE(g[0]->IsBossOf(g[2], g[0]));
    EXPECT_TRUE(g[1]->HasChildren());
    EXPECT_FALSE(g[2]->HasChildren());
    CFOShapeList unique;
    EXPECT_EQ(g[1]->DestinationLinksUnique(&unique), 1);
    EXPECT_EQ(g[1]->SourceLinksUnique(&unique), 1);
    EXPECT_EQ(g[0]->FindByID(int(g[0]->GetShapeID())), g[0]);
    EXPECT_EQ(g[0]->FindByID(int(g[0]->GetPortAt(1)->GetShapeID())), g[0]->GetPortAt(1));
}

TEST(PortGraph, CollapseAndExpand)
{
    Graph g(4);  // 0 -> 1 -> 2, and 3 -> 2 from outside the subtree
    CFOLinkShape* l01 = g.Link(0, 1);
    CFOLinkShape* l12 = g.Link(1, 2);
    CFOLinkShape* l32 = g.Link(3, 2);
    g[0]->Collapse();
    EXPECT_FALSE(g[0]->IsExpanded());
    EXPECT_FALSE(g[1]->IsVisible());
    EXPECT_FALSE(g[2]->IsVisible());
    EXPECT_FALSE(l01->IsVisible());
    EXPECT_FALSE(l12->IsVisible());
    EXPECT_FALSE(l32->IsVisible());
    EXPECT_TRUE(g[3]->IsVisible());
    EXPECT_TRUE(g[0]->IsVisible());

    // A collapsed child stays visible but keeps its subtree hidden.
    g[1]->Collapse();
    g[0]->Expand();
    EXPECT_TRUE(g[0]->IsExpanded());
    EXPECT_TRUE(g[1]->IsVisible());
    EXPECT_TRUE(l01->IsVisible());
    EXPECT_FALSE(g[2]->IsVisible());
    g[0]->ExpandAll();
    EXPECT_TRUE(g[1]->IsExpanded());
    EXPECT_TRUE(g[2]->IsVisible());
    EXPECT_TRUE(l12->IsVisible());
    EXPECT_TRUE(l32->IsVisible());
}

TEST(PortGraph, CyclesEnd)
{
    Graph g(3);
    g.Link(0, 1);
    g.Link(1, 2);
    g.Link(2, 0);
    CFOShapeList all;
    EXPECT_EQ(g[0]->GetShapesLinkedFrom(&all), 1);
    EXPECT_EQ(Items(all), (std::vector<CFODrawShape*>{g[1], g[2], g[0]}));
    g[0]->Expand();
    g[0]->ExpandAll();
    EXPECT_TRUE(g[2]->IsVisible());
    // No boss on a ring of first parents.
    Graph h(1);
    EXPECT_FALSE(g[0]->IsBossOf(h[0], g[1]));
    g[0]->Collapse();
    EXPECT_FALSE(g[1]->IsVisible());
    EXPECT_TRUE(g[0]->IsVisible());
}

TEST(PortGraph, LinksOnAPortAndTheirOtherEnds)
{
    Graph g(3);
    g.Link(0, 1);
    g.Link(2, 0);
    CFOShapeList onPort, ends, peers;
    g[0]->GetLinksOnPort(g[0]->GetPortAt(0), &onPort);
    EXPECT_EQ(onPort.GetCount(), 1);
    g[0]->GetLinksOnPort(nullptr, &onPort);
    EXPECT_EQ(onPort.GetCount(), 1);
    EXPECT_EQ(g[0]->GetAllLinkedPorts(&ends), 1);
    EXPECT_EQ(Items(ends), (std::vector<CFODrawShape*>{g[2]->GetPortAt(1), g[1]->GetPortAt(0)}));
    EXPECT_EQ(g[0]->GetAllLinkShapes(&peers), 2);
    EXPECT_EQ(g[0]->GetAllLinkToShapes(&peers), 1);
    EXPECT_EQ(Items(peers), (std::vector<CFODrawShape*>{g[2], g[1], g[2]}));
    EXPECT_FALSE(g[1]->IsAllPortsLinked());
    g[0]->RemoveAllLinks();
    EXPECT_FALSE(g[0]->HasLink());
}
