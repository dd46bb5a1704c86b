// Ports found by point, by name and nearest to a point; shapes walked in
// tab order; shapes and ports numbered before storing and links re-wired
// by those numbers after reading.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "ModelLinkFixtures.h"
#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "tests/ArchiveTestBytes.h"

namespace {

class PortsModelTest : public ::testing::Test
{
protected:
    void SetUp() override { model.SetPagePositionNew(CRect(0, 0, 2000, 2000)); }
    void TearDown() override { gfxData.m_bWithLinkIndex = TRUE; }
    LinkProbeModel model;
};

// A link whose stored end numbers the test sets.
class NumberedLink : public CFOLinkShape
{
public:
    void SetNumbers(int nFrom, int nTo, int nFromPort, int nToPort, int nLayOn)
    {
        m_nEndIndex[0] = nFrom;
        m_nEndIndex[1] = nTo;
        m_nEndIndex[2] = nFromPort;
        m_nEndIndex[3] = nToPort;
        m_nEndIndex[4] = nLayOn;
    }
};

// Forgets every connection, as a freshly read document has none.
void Unwire(std::initializer_list<CFOLinkShape*> links, std::initializer_list<CFOPortShape*> ports)
{
    for (CFOLinkShape* l : links) {
        l->SetFromPort(nullptr);
        l->SetToPort(nullptr);
        l->SetThirdPort(nullptr, nullptr);
    }
    for (CFOPortShape* p : ports) {
        p->RemoveAllLinkShapes();
        p->GetLayLinks()->RemoveAll();
    }
}

CFODrawShapeSet SetOf(std::initializer_list<CFODrawShape*> shapes)
{
    CFODrawShapeSet set;
    for (CFODrawShape* p : shapes)
        set.AddTail(p);
    return set;
}

} // namespace

TEST_F(PortsModelTest, HitRectIsASquareAroundThePoint)
{
    EXPECT_EQ(CRect(7, 17, 13, 23), CFODataModel::FOPGenHitRect(CPoint(10, 20), 3));
}

TEST_F(PortsModelTest, FindPortHitsWithinASixthOfThePortRange)
{
    CFODrawPortsShape* node = NewPortsNode(CRect(100, 100, 300, 200), {CPoint(200, 150)});
    PutShapes(model, {node});
    CFOPortShape* port = node->GetPortAt(0);
    ASSERT_NE(nullptr, port);
    const CPoint c = port->GetPortCenter();
    struct Case
    {
        int nRange, dx, dy;
        bool hit;
    } cases[] = {
        {20, 0, 0, true},  {20, 3, 0, true},  {20, 0, -3, true}, {20, 3, 3, true},
        {20, 4, 0, false}, {20, 0, 4, false}, {40, 6, 6, true},  {40, 7, 0, false},
    };
    for (const Case& k : cases) {
        model.m_nPortRange = k.nRange;
        CFOPortShape* found = model.FindPort(CPoint(c.x + k.dx, c.y + k.dy));
        EXPECT_EQ(k.hit ? port : nullptr, found) << k.nRange << " " << k.dx << "," << k.dy;
    }
    model.m_nPortRange = 20;
    port->SetVisible(FALSE);
    EXPECT_EQ(nullptr, model.FindPort(c)) << "hidden ports are not found";
    port->SetVisible(TRUE);
    node->SetVisible(FALSE);
    EXPECT_EQ(nullptr, model.FindPort(c)) << "nor the ports of hidden shapes";
}

TEST_F(PortsModelTest, NearestPortAmongEqualDistancesIsTheLastMet)
{
    CFODrawPortsShape* node = NewPortsNode(CRect(100, 100, 300, 200), {CPoint(190, 150), CPoint(210, 150)});
    PutShapes(model, {node});
    CFOPortShape* left = node->GetPortAt(0);
    CFOPortShape* right = node->GetPortAt(1);
    const CPoint a = left->GetPortCenter(), b = right->GetPortCenter();
    // A point at the same rounded distance from both.
    CPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    auto Dist = [](const CPoint& p, const CPoint& q) {
        return CFODrawHelper::RoundValue(CFODrawHelper::Distance(p, q));
    };
    while (Dist(mid, a) != Dist(mid, b) && mid.y < a.y + 15)
        ++mid.y;
    ASSERT_EQ(Dist(mid, a), Dist(mid, b));
    EXPECT_EQ(right, model.PickNearestPort(mid, 20));
    EXPECT_EQ(left, model.PickNearestPort(CPoint(a.x + 1, a.y), 20));
    EXPECT_EQ(nullptr, model.PickNearestPort(CPoint((a.x + b.x) / 2, a.y), 5)) << "both lie outside the range";
    EXPECT_EQ(nullptr, model.PickNearestPort(CPoint(1500, 1500), 20)) << "far from every shape";
}

TEST_F(PortsModelTest, NearestPortNeedsThePortAndLinkSwitch)
{
    CFODrawPortsShape* node = NewPortsNode(CRect(100, 100, 300, 200), {CPoint(200, 150)});
    PutShapes(model, {node});
    const CPoint c = node->GetPortAt(0)->GetPortCenter();
    EXPECT_EQ(node->GetPortAt(0), model.PickNearestPort(c, 10));
    gfxData.m_bWithLinkIndex = FALSE;
    EXPECT_EQ(nullptr, model.PickNearestPort(c, 10));
}

TEST_F(PortsModelTest, NearestPortSkipsCollapsedSubGraphs)
{
    CFOPSubGraphShape* sub = new CFOPSubGraphShape;
    sub->Create(FOPRect(100, 100, 300, 200), CString());
    sub->UpdateComp();
    CFOPortShape* port = sub->CreatePort(CPoint(200, 150));
    ASSERT_NE(nullptr, port);
    PutShapes(model, {sub});
    const CPoint c = port->GetPortCenter();
    sub->SetExpand(TRUE);
    EXPECT_EQ(port, model.PickNearestPort(c, 10));
    sub->SetExpand(FALSE);
    EXPECT_EQ(nullptr, model.PickNearestPort(c, 10));
}

TEST_F(PortsModelTest, SearchAllPortsAppendsInOrder)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(50, 0), CPoint(50, 100)});
    CFODrawShape* plain = new CFODrawShape;
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(250, 0)});
    CFOTypedShapeObList<CFODrawShape*> shapes, ports;
    shapes.AddTail(a);
    shapes.AddTail(plain);
    shapes.AddTail(b);
    ports.AddTail(plain);
    model.SearchAllPorts(&ports, shapes);
    ASSERT_EQ(4, ports.GetCount());
    POSITION pos = ports.GetHeadPosition();
    EXPECT_EQ(plain, ports.GetNext(pos)) << "the list is not emptied first";
    EXPECT_EQ(a->GetPortAt(0), ports.GetNext(pos));
    EXPECT_EQ(a->GetPortAt(1), ports.GetNext(pos));
    EXPECT_EQ(b->GetPortAt(0), ports.GetNext(pos));
}

TEST_F(PortsModelTest, PortNamesFoundWithoutCaseButReconnectedExactly)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(50, 0), CPoint(50, 100)});
    CFOPortShape* p0 = a->GetPortAt(0);
    CFOPortShape* p1 = a->GetPortAt(1);
    p0->SetObjectName("north");
    p1->SetObjectName("South");
    CFOTypedShapeObList<CFODrawShape*> items;
    items.AddTail(a);
    items.AddTail(p0);
    items.AddTail(p1);
    EXPECT_EQ(p0, model.FindPortName(items, "NORTH"));
    EXPECT_EQ(p1, model.FindPortName(items, " south "));
    EXPECT_EQ(nullptr, model.FindPortName(items, ""));
    EXPECT_EQ(nullptr, model.FindPortName(items, "west"));

    CFOLinkShape* toNorth = new CFOLinkShape;
    toNorth->Create(FOPRect(0, 0, 10, 10));
    toNorth->SetStartPortName("north");
    CFOLinkShape* toNORTH = new CFOLinkShape;
    toNORTH->Create(FOPRect(0, 0, 10, 10));
    toNORTH->SetEndPortName("NORTH");
    CFOLinkShape* endNorth = new CFOLinkShape;
    endNorth->Create(FOPRect(0, 0, 10, 10));
    endNorth->SetEndPortName("north");
    PutShapes(model, {a, toNorth, toNORTH, endNorth});
    model.CheckForm(p0);
    EXPECT_EQ(p0, toNorth->GetFromPort());
    EXPECT_EQ(nullptr, toNORTH->GetToPort()) << "names compare with case";
    EXPECT_EQ(p0, endNorth->GetToPort());
    EXPECT_EQ(1, CountLinkAt(p0, toNorth));
    EXPECT_EQ(1, CountLinkAt(p0, endNorth));
    EXPECT_EQ(0, CountLinkAt(p0, toNORTH)) << "a link that does not end there is not registered";
    model.CheckForm(p0);
    EXPECT_EQ(2, p0->GetLinkCount()) << "a second pass registers nothing twice";

    // A port without a name takes no link without one.
    CFOLinkShape* unnamed = new CFOLinkShape;
    unnamed->Create(FOPRect(0, 0, 10, 10));
    PutShapes(model, {unnamed});
    CFOPortShape* anon = a->CreatePort(CPoint(0, 50));
    anon->SetObjectName("");
    model.CheckForm(anon);
    EXPECT_EQ(nullptr, unnamed->GetFromPort());
    EXPECT_EQ(0, anon->GetLinkCount());
}

TEST_F(PortsModelTest, ChangedPortNamesDifferFromTheOriginals)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(50, 0), CPoint(50, 100)});
    a->GetPortAt(0)->SetObjectName("same");
    a->GetPortAt(1)->SetObjectName("same");
    CFOTypedShapeObList<CFODrawShape*> shapes;
    shapes.AddTail(a);
    model.DoChangeLinkPortName(shapes);
    EXPECT_NE(CString("same"), a->GetPortAt(0)->GetObjectName());
    EXPECT_FALSE(a->GetPortAt(0)->GetObjectName().IsEmpty());
}

TEST_F(PortsModelTest, TabOrderWalksAndWraps)
{
    CFODrawShape* s1 = new CFODrawShape;
    CFODrawShape* s3 = new CFODrawShape;
    CFODrawShape* s5 = new CFODrawShape;
    CFODrawShape* s3b = new CFODrawShape;
    CFODrawShape* prot = new CFODrawShape;
    s1->SetTabOrder(1);
    s3->SetTabOrder(3);
    s5->SetTabOrder(5);
    s3b->SetTabOrder(3);
    prot->SetTabOrder(2);
    for (CFODrawShape* p : {s1, s3, s5, s3b})
        p->SetTabOrderProtect(FALSE);
    prot->SetTabOrderProtect(TRUE);
    CFODrawShapeSet set = SetOf({s5, s3, prot, s1, s3b});
    struct Case
    {
        int current;
        CFODrawShape* next;
        CFODrawShape* prev;
    } cases[] = {
        {5, s1, s3},  // next wraps to the smallest; prev: the first of the two 3s
        {1, s3, s5},  // prev wraps to the largest
        {3, s5, s1},
        {2, s3, s1},  // the protected 2 is never met
        {0, s1, s5},
        {9, s1, s5},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.next, model.GetNextTabOrderShape(set, k.current, 0)) << k.current;
        EXPECT_EQ(k.prev, model.GetPrevTabOrderShape(set, k.current)) << k.current;
    }
    // Wrapping among equal values: the last in the set.
    CFODrawShapeSet ties = SetOf({s3, s3b});
    EXPECT_EQ(s3b, model.GetNextTabOrderShape(ties, 3));
    EXPECT_EQ(s3b, model.GetPrevTabOrderShape(ties, 3));
    CFODrawShapeSet none;
    EXPECT_EQ(nullptr, model.GetNextTabOrderShape(none, 1));
    EXPECT_EQ(nullptr, model.GetPrevTabOrderShape(none, 1));

    CFOTypedShapeObList<CFODrawShape*> list;
    for (long i = 0; i < set.GetCount(); ++i)
        list.AddTail(static_cast<CFODrawShape*>(set.GetAt(i)));
    EXPECT_EQ(s3, model.FindShapeWithTabOrder(list, 3));
    EXPECT_EQ(nullptr, model.FindShapeWithTabOrder(list, 2));
    EXPECT_EQ(nullptr, model.FindShapeWithTabOrder(list, 4));
}

TEST_F(PortsModelTest, ClearFullLinkEmptiesThePortsAndReturnsThem)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(200, 50)});
    CFOLinkShape* link = NewLinkBetween(a->GetPortAt(0), b->GetPortAt(0));
    PutShapes(model, {a, b, link});
    CFOTypedShapeObList<CFODrawShape*> shapes, ports;
    shapes.AddTail(a);
    shapes.AddTail(link);
    shapes.AddTail(b);
    ports.AddTail(link);
    model.ClearFullLink(shapes, ports);
    ASSERT_EQ(2, ports.GetCount());
    EXPECT_EQ(a->GetPortAt(0), ports.GetHead());
    EXPECT_EQ(b->GetPortAt(0), ports.GetTail());
    EXPECT_EQ(0, a->GetPortAt(0)->GetLinkCount());
    EXPECT_EQ(0, b->GetPortAt(0)->GetLinkCount());
}

TEST_F(PortsModelTest, NumberingCountsCompositeChildrenAfterTheirParent)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFODrawPortsShape* b = NewPortsNode(CRect(60, 0, 100, 50), {CPoint(60, 25)});
    CFOCompositeShape* comp = NewCompositeOf({a, b});
    CFODrawPortsShape* c = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 50), CPoint(400, 50)});
    CFOLinkShape* link = NewLinkBetween(b->GetPortAt(0), c->GetPortAt(1));
    PutShapes(model, {comp, c, link});
    model.ResetLinkNames(*model.GetShapes(), 0);
    EXPECT_EQ(0, comp->GetIndexForLink());
    EXPECT_EQ(1, a->GetIndexForLink());
    EXPECT_EQ(2, b->GetIndexForLink());
    EXPECT_EQ(3, c->GetIndexForLink());
    EXPECT_EQ(4, link->GetIndexForLink());
    int nFrom, nTo, nFromPort, nToPort, nLayOn;
    link->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
    EXPECT_EQ(2, nFrom);
    EXPECT_EQ(3, nTo);
    EXPECT_EQ(0, nFromPort);
    EXPECT_EQ(1, nToPort);
    EXPECT_EQ(-1, nLayOn);

    CFODrawShapeSet only = SetOf({c, comp});
    model.GenShapesIndexs(only);
    EXPECT_EQ(0, c->GetIndexForLink());
    EXPECT_EQ(1, comp->GetIndexForLink());
    EXPECT_EQ(3, b->GetIndexForLink());
}

TEST_F(PortsModelTest, NumberingNeedsPortsKeptAndTheSwitch)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(200, 50)});
    CFOLinkShape* link = NewLinkBetween(a->GetPortAt(0), b->GetPortAt(0));
    PutShapes(model, {a, b, link});
    int nFrom, nTo, nFromPort, nToPort, nLayOn;
    model.m_bKeepPorts = 0;
    model.ResetLinkNames(*model.GetShapes(), 0);
    link->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
    EXPECT_EQ(-1, nFrom);
    model.m_bKeepPorts = 1;
    gfxData.m_bWithLinkIndex = FALSE;
    model.ResetLinkNames(*model.GetShapes(), 0);
    link->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
    EXPECT_EQ(-1, nFrom);
    gfxData.m_bWithLinkIndex = TRUE;
    model.ResetCacheShapes(*model.GetShapes(), 1);
    link->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
    EXPECT_EQ(0, nFrom);
    EXPECT_EQ(1, nTo);
}

TEST_F(PortsModelTest, RebuildRewiresLinksIntoCompositesAndOntoLinks)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFODrawPortsShape* b = NewPortsNode(CRect(60, 0, 100, 50), {CPoint(60, 10), CPoint(60, 40)});
    CFOCompositeShape* comp = NewCompositeOf({a, b});
    CFODrawPortsShape* c = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 50)});
    CFOLinkShape* link = NewLinkBetween(b->GetPortAt(1), c->GetPortAt(0));
    CFODrawPortsShape* d = NewPortsNode(CRect(300, 300, 400, 400), {CPoint(350, 300)});
    CFODrawPortsShape* e = NewPortsNode(CRect(500, 300, 600, 400), {CPoint(500, 350)});
    CFOLinkShape* base = NewLinkBetween(d->GetPortAt(0), e->GetPortAt(0));
    CFOLinkShape* laid = NewLinkBetween(c->GetPortAt(0), d->GetPortAt(0));
    laid->SetThirdPort(e->GetPortAt(0), base);
    e->GetPortAt(0)->AddLayLinkShape(laid);
    PutShapes(model, {comp, c, link, d, e, base, laid});
    model.ResetLinkNames(*model.GetShapes(), 0);

    CFOPortShape* b1 = b->GetPortAt(1);
    CFOPortShape* c0 = c->GetPortAt(0);
    CFOPortShape* d0 = d->GetPortAt(0);
    CFOPortShape* e0 = e->GetPortAt(0);
    Unwire({link, base, laid}, {a->GetPortAt(0), b->GetPortAt(0), b1, c0, d0, e0});
    model.RestoreAllConnections();

    EXPECT_EQ(b1, link->GetFromPort());
    EXPECT_EQ(c0, link->GetToPort());
    EXPECT_EQ(1, CountLinkAt(b1, link));
    EXPECT_EQ(1, CountLinkAt(c0, link));
    EXPECT_EQ(e0, base->GetToPort());
    EXPECT_EQ(e0, laid->GetThirdPort());
    EXPECT_EQ(base, laid->GetThirdLink());
    EXPECT_EQ(1, CountLayLinkAt(e0, laid));
    EXPECT_EQ(0, model.Prepared()->Count()) << "the working list is emptied";

    model.RestoreAllConnections();
    EXPECT_EQ(1, CountLinkAt(b1, link)) << "a second rebuild registers nothing twice";
    EXPECT_EQ(1, CountLayLinkAt(e0, laid));
}

TEST_F(PortsModelTest, UnknownNumbersLeaveOnlyThatEndUnconnected)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
    CFODrawShape* plain = new CFODrawShape;
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(200, 50)});
    NumberedLink* link = new NumberedLink;
    link->Create(FOPRect(100, 50, 200, 50));
    PutShapes(model, {a, plain, b, link});
    CFOPortShape* a0 = a->GetPortAt(0);
    CFOPortShape* b0 = b->GetPortAt(0);
    struct Case
    {
        int nums[5];
        CFOPortShape* from;
        CFOPortShape* to;
        CFOPortShape* third;
    } cases[] = {
        {{0, 2, 0, 0, -1}, a0, b0, nullptr},
        {{-1, 2, 0, 0, -1}, nullptr, b0, nullptr},  // no start shape
        {{0, 9, 0, 0, -1}, a0, nullptr, nullptr},   // beyond the list
        {{0, 2, 0, 5, -1}, a0, nullptr, nullptr},   // no such port
        {{1, 2, 0, 0, -1}, nullptr, b0, nullptr},   // a shape without ports
        {{0, 2, 0, -1, -1}, a0, nullptr, nullptr},  // no port number
        {{0, 2, 0, 0, 0}, a0, b0, nullptr},         // the third number names no link
        {{0, 9, 0, 0, 3}, a0, nullptr, nullptr},    // a link without a to port: itself, unset
    };
    for (const Case& k : cases) {
        Unwire({link}, {a0, b0});
        link->SetNumbers(k.nums[0], k.nums[1], k.nums[2], k.nums[3], k.nums[4]);
        CFODrawShapeSet links = SetOf({link});
        model.RebuildLinkForModel(links);
        EXPECT_EQ(k.from, link->GetFromPort()) << k.nums[0] << " " << k.nums[2];
        EXPECT_EQ(k.to, link->GetToPort()) << k.nums[1] << " " << k.nums[3];
        EXPECT_EQ(k.third, link->GetThirdPort()) << k.nums[4];
    }
    // Shapes that do not keep their ports are not re-wired at all.
    Unwire({link}, {a0, b0});
    link->SetNumbers(0, 2, 0, 0, -1);
    model.m_bKeepPorts = 0;
    CFODrawShapeSet links = SetOf({link});
    model.RebuildLinkForModel(links);
    EXPECT_EQ(nullptr, link->GetFromPort());
    EXPECT_EQ(0, model.Prepared()->Count());
}

TEST_F(PortsModelTest, RebuildFullLinkLooksShapesUpByTheirNumbers)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50)});
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(200, 50)});
    CFOLinkShape* base = NewLinkBetween(a->GetPortAt(0), b->GetPortAt(0));
    NumberedLink* link = new NumberedLink;
    link->Create(FOPRect(100, 50, 200, 50));
    PutShapes(model, {a, b, base, link});
    a->SetIndexForLink(7);
    b->SetIndexForLink(3);
    base->SetIndexForLink(11);
    link->SetIndexForLink(12);
    link->SetNumbers(3, 7, 0, 0, 11);
    FOPContainer prepared(1024, 64, 64);
    prepared.Insert(a, FOP_CONTAINER_APPEND);
    prepared.Insert(b, FOP_CONTAINER_APPEND);
    prepared.Insert(base, FOP_CONTAINER_APPEND);
    prepared.Insert(link, FOP_CONTAINER_APPEND);
    CFODrawShapeSet links = SetOf({link});
    model.RebuildFullLink(prepared, links);
    EXPECT_EQ(b->GetPortAt(0), link->GetFromPort());
    EXPECT_EQ(a->GetPortAt(0), link->GetToPort());
    EXPECT_EQ(b->GetPortAt(0), link->GetThirdPort());
    EXPECT_EQ(base, link->GetThirdLink());
    EXPECT_EQ(1, CountLayLinkAt(b->GetPortAt(0), link));
    EXPECT_EQ(0, model.Prepared()->Count()) << "the model's working list is not used";

    gfxData.m_bWithLinkIndex = FALSE;
    Unwire({link}, {});
    model.RebuildFullLink(prepared, links);
    EXPECT_EQ(nullptr, link->GetFromPort()) << "nothing is rebuilt with the switch off";
}

// A document stored shape by shape and read back into a new model: the
// links find the read ports by the numbers they stored.
TEST_F(PortsModelTest, LinksReadBackFindTheirPortsByNumber)
{
    CFODrawPortsShape* a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 30), CPoint(100, 70)});
    CFODrawPortsShape* b = NewPortsNode(CRect(200, 0, 300, 100), {CPoint(200, 50)});
    CFOLinkShape* link = NewLinkBetween(a->GetPortAt(1), b->GetPortAt(0));
    PutShapes(model, {a, link, b});
    model.ResetLinkNames(*model.GetShapes(), 0);
    const Bytes bytes = StoredBytes([&](CArchive& ar) {
        ar << int(model.GetShapes()->GetCount());
        for (long i = 0; i < model.GetShapes()->GetCount(); ++i)
            ar.WriteObject(ModelShapeAt(model, i));
    });

    CFODataModel loaded;
    loaded.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    const int nCause = LoadBytes(bytes, [&](CArchive& ar) {
        int n = 0;
        ar >> n;
        CFOTypedShapeObList<CFODrawShape*> list;
        for (int i = 0; i < n; ++i)
            list.AddTail(static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape))));
        loaded.AddShapes(list);
    });
    ASSERT_EQ(-1, nCause);
    ASSERT_EQ(3, loaded.GetShapes()->GetCount());
    CFODrawPortsShape* la = dynamic_cast<CFODrawPortsShape*>(ModelShapeAt(loaded, 0));
    CFOLinkShape* ll = dynamic_cast<CFOLinkShape*>(ModelShapeAt(loaded, 1));
    CFODrawPortsShape* lb = dynamic_cast<CFODrawPortsShape*>(ModelShapeAt(loaded, 2));
    ASSERT_TRUE(la && ll && lb);
    ASSERT_EQ(2, la->GetPortCount());
    EXPECT_EQ(nullptr, ll->GetFromPort());
    loaded.RestoreAllConnections();
    EXPECT_EQ(la->GetPortAt(1), ll->GetFromPort());
    EXPECT_EQ(lb->GetPortAt(0), ll->GetToPort());
    EXPECT_EQ(1, CountLinkAt(la->GetPortAt(1), ll));
    EXPECT_EQ(0, la->GetPortAt(0)->GetLinkCount());
}

TEST_F(PortsModelTest, ResetSaveLoadZeroesTheTemplatesCounters)
{
    CFOCompositeShape* tmpl = NewCompositeOf({});
    tmpl->AddRef();
    tmpl->m_nCompCacheCount = 4;
    gfxData.m_mapCompTemplates.SetAt(777, tmpl);
    model.ResetSaveLoad();
    EXPECT_EQ(0, tmpl->m_nCompCacheCount);
    gfxData.m_mapCompTemplates.RemoveKey(777);
    tmpl->Release();
}
