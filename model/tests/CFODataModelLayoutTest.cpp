// The new layout over nodes and links, and sorting a container by a text
// key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingTestSupport.h"
#include "geometry/FOPContainer.h"
#include "model/CFODataModel.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace editing_test;

namespace {

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { model.Create(); }

    CFORectShape* Node(long w, long h)
    {
        CFORectShape* p = AddRect(model, 500, 500, 500 + w, 500 + h);
        p->CreateDefaultPort(0.5, 0.5);
        return p;
    }
    void Link(CFORectShape* a, CFORectShape* b) { ASSERT_NE(model.CreateLink(91, a->GetPortAt(0), b->GetPortAt(0)), nullptr); }
    void Layout()
    {
        CFODrawShapeSet nodes, links;
        model.GetAllNodesAndLinks(&nodes, &links);
        model.DoNewLayout(&nodes, &links);
    }
    static std::pair<long, long> At(CFODrawShape* p) { return {p->GetSnapRect().left, p->GetSnapRect().top}; }
    // The extents the layout measures (the shape's position rectangle).
    static long W(CFODrawShape* p) { return p->GetSize().cx; }
    static long H(CFODrawShape* p) { return p->GetSize().cy; }

    CFODataModel model;
};

} // namespace

TEST_F(LayoutTest, NodesAndLinksAreSortedOutOfTheModel)
{
    CFORectShape* a = Node(40, 20);
    CFORectShape* b = Node(40, 20);
    Link(a, b);
    CFODrawShapeSet nodes, links;
    model.GetAllNodesAndLinks(&nodes, &links);
    ASSERT_EQ(nodes.GetCount(), 2);
    EXPECT_EQ(nodes.GetAt(0), a);
    EXPECT_EQ(nodes.GetAt(1), b);
    ASSERT_EQ(links.GetCount(), 1);
    EXPECT_NE(dynamic_cast<CFOLinkShape*>(links.GetAt(0)), nullptr);
}

TEST_F(LayoutTest, ChainGoesRightFromItsEnd)
{
    CFORectShape* a = Node(40, 20);
    CFORectShape* b = Node(60, 20);
    CFORectShape* c = Node(40, 20);
    Link(a, b);
    Link(b, c);
    const long dx = W(b) + 50;
    Layout();
    EXPECT_EQ(At(c), std::make_pair(10L, 10L));
    EXPECT_EQ(At(b), std::make_pair(10 + dx, 10L));
    EXPECT_EQ(At(a), std::make_pair(10 + 2 * dx, 10L));
}

TEST_F(LayoutTest, UnlinkedNodesStandInOneColumn)
{
    CFORectShape* a = Node(40, 30);
    CFORectShape* b = Node(40, 25);
    CFORectShape* c = Node(40, 25);
    Layout();
    // Heights count as the shapes stand once moved.
    const long ha = H(a), hb = H(b);
    EXPECT_EQ(At(a), std::make_pair(10L, 10L));
    EXPECT_EQ(At(b), std::make_pair(10L, 10 + ha + 10));
    EXPECT_EQ(At(c), std::make_pair(10L, 10 + ha + 10 + hb + 10));
}

TEST_F(LayoutTest, CycleIsPlacedOnce)
{
    CFORectShape* a = Node(40, 20);
    CFORectShape* b = Node(40, 20);
    Link(a, b);
    Link(b, a);
    const long wa = W(a), wb = W(b);
    Layout();
    EXPECT_EQ(At(a), std::make_pair(10L, 10L));
    EXPECT_EQ(At(b), std::make_pair(10 + (wa > wb ? wa : wb) + 50, 10L));
    EXPECT_EQ(a->m_nLayoutComponent, 0);
    EXPECT_EQ(b->m_nLayoutComponent, 0);
}

TEST_F(LayoutTest, TwoSourcesStackAndComponentsKeepTheirOrder)
{
    // Component 0: x <- y, x <- z (links from y and z to x); component 1: w.
    CFORectShape* x = Node(40, 20);
    CFORectShape* w = Node(40, 50);
    CFORectShape* y = Node(40, 20);
    CFORectShape* z = Node(40, 20);
    Link(y, x);
    Link(z, x);
    long nWidest = 0;
    for (CFODrawShape* p : {x, w, y, z})
        nWidest = W(p) > nWidest ? W(p) : nWidest;
    Layout();
    const long hy = H(y), hz = H(z);
    EXPECT_EQ(x->m_nLayoutComponent, 0);
    EXPECT_EQ(y->m_nLayoutComponent, 0);
    EXPECT_EQ(w->m_nLayoutComponent, 1);
    EXPECT_EQ(At(x), std::make_pair(10L, 10L));
    const long dx = nWidest + 50;
    EXPECT_EQ(At(y), std::make_pair(10 + dx, 10L));
    EXPECT_EQ(At(z), std::make_pair(10 + dx, 10 + hy + 10));
    // The second root starts below the lower of the first tree's bottoms.
    EXPECT_EQ(At(w), std::make_pair(10L, 10 + hy + 10 + hz + 10));
}

TEST_F(LayoutTest, LinksToShapesOutsideTheNodesAreSkipped)
{
    CFORectShape* a = Node(40, 20);
    CFORectShape* b = Node(40, 20);
    Link(a, b);
    CFODrawShapeSet nodes, links;
    model.GetAllNodesAndLinks(&nodes, &links);
    CFODrawShapeSet onlyA;
    onlyA.AddTail(a);
    model.DoNewLayout(&onlyA, &links);
    EXPECT_EQ(At(a), std::make_pair(10L, 10L));
    EXPECT_EQ(At(b), std::make_pair(500L, 500L));
    model.DoNewLayout(&nodes, nullptr);
    model.DoNewLayout(nullptr, &links);
    CFODrawShapeSet none;
    model.DoNewLayout(&none, &links);
}

TEST_F(LayoutTest, SortByTextKeys)
{
    struct Case
    {
        int key;
        std::vector<std::string> want;
    };
    CFORectShape* s1 = AddRect(model, 0, 0, 10, 10);
    CFORectShape* s2 = AddRect(model, 0, 0, 10, 10);
    CFORectShape* s3 = AddRect(model, 0, 0, 10, 10);
    const char* texts[3] = {"b", "B", "a"};
    CFORectShape* shapes[3] = {s1, s2, s3};
    for (int i = 0; i < 3; i++) {
        shapes[i]->SetObjectName(texts[i]);
        shapes[i]->SetObjectCaption(texts[i]);
        shapes[i]->SetKeyId1(texts[i]);
        shapes[i]->SetKeyId2(texts[i]);
        shapes[i]->SetKeyId3(texts[i]);
    }
    const Case cases[] = {
        {0, {"B", "a", "b"}}, {1, {"B", "a", "b"}}, {2, {"B", "a", "b"}},
        {3, {"B", "a", "b"}}, {4, {"B", "a", "b"}}, {7, {"b", "B", "a"}}, {-1, {"b", "B", "a"}},
    };
    for (const Case& c : cases) {
        FOPContainer box(16, 16, 16);
        for (CFORectShape* p : shapes)
            box.Insert(static_cast<CFODrawShape*>(p), long(0xFFFF));
        model.DoSortShapeWith(&box, c.key);
        std::vector<std::string> got;
        for (long i = 0; i < box.Count(); i++)
            got.push_back(LPCTSTR(static_cast<CFODrawShape*>(box.GetAt(i))->GetObjectName()));
        EXPECT_EQ(got, c.want) << "key " << c.key;
    }
    model.DoSortShapeWith(nullptr, 1);
}
