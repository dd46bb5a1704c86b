// The graph entries through the method host: link lists, neighbours and
// the depth-first walks of a node, port and link accessors, composite
// children, list-shape fields, type tests, ids and the port switches; and
// the control's show-port event.
#include "ControlHostSupport.h"
#include "MapvexEventSink.h"
#include "GraphHostSupport.h"

#include "control/CMapvexCtrl.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOListPortShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <string>
#include <vector>

namespace {

enum : DISPID {
    kLinkCount = 61, kLinkAt = 62, kLinks = 66, kLinksAt = 67, kFromLinks = 68, kFromLinksAt = 69, kToLinks = 70,
    kToLinksAt = 71, kDirect = 72, kDirectAt = 73, kDirectFrom = 74, kDirectFromAt = 75, kDirectTo = 76,
    kDirectToAt = 77, kWalk = 78, kWalkAt = 79, kWalkFromAt = 80, kWalkFrom = 81, kWalkTo = 82, kWalkToAt = 83,
    kPortCount = 423, kPortAt = 424, kPortLinkCount = 425, kPortLinkAt = 426, kLinkFromShape = 427,
    kLinkToShape = 428, kLinkFromPort = 429, kLinkToPort = 430, kPortParent = 464, kCenterPort = 42,
    kAddPort = 434, kRemovePorts = 450, kChildCount = 421, kChildAt = 422, kFindPort = 468, kFieldCount = 470,
    kFieldCaption = 471, kIsStatic = 398, kIsLinked = 399, kIsLink = 414, kIsComposite = 415, kIsGroup = 416,
    kIsKind = 417, kIsPort = 433, kIsForm = 24, kType = 21, kGetId = 526, kSetId = 527, kGetShowPort = 121,
    kSetShowPort = 122, kPinNames = 509
};

class AutoLinkQuery : public GraphHostFixture
{
protected:
    CFOLinkShape* Link(CFODrawPortsShape* from, CFODrawPortsShape* to)
    {
        CFOLinkShape* link = Connect(PortOf(from), PortOf(to));
        model.AddShape(link);
        return link;
    }
    long Count(DISPID id, const CObject* node) { return CallLong(disp, id, {VLong(H(node))}); }
    long At(DISPID id, const CObject* node, long i) { return CallLong(disp, id, {VLong(H(node)), VLong(i)}); }
    // Every entry of a Count / At pair, by handle.
    std::vector<long> All(DISPID count, DISPID at, const CObject* node)
    {
        std::vector<long> v;
        for (long i = 0, n = Count(count, node); i < n; i++)
            v.push_back(At(at, node, i));
        return v;
    }
};

TEST_F(AutoLinkQuery, OneLinkFromAToB)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    CFOLinkShape* link = Link(a, b);
    struct Case
    {
        DISPID count, at;
        const CObject* node;
        std::vector<long> want;
    } cases[] = {
        {kLinks, kLinksAt, a, {H(link)}},
        {kFromLinks, kFromLinksAt, a, {H(link)}},
        {kToLinks, kToLinksAt, a, {}},
        {kToLinks, kToLinksAt, b, {H(link)}},
        {kDirect, kDirectAt, a, {H(b)}},
        {kDirectFrom, kDirectFromAt, a, {H(b)}},
        {kDirectTo, kDirectToAt, b, {H(a)}},
        {kDirectTo, kDirectToAt, a, {}},
        // The undirected walk comes back to the start node.
        {kWalk, kWalkAt, a, {H(b), H(a)}},
        {kWalkFrom, kWalkFromAt, a, {H(b)}},
        {kWalkTo, kWalkToAt, a, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(All(c.count, c.at, c.node), c.want) << "count " << c.count;
    EXPECT_EQ(At(kLinksAt, a, 1), 0);
    EXPECT_EQ(At(kLinksAt, a, -1), 0);

    EXPECT_EQ(CallLong(disp, kLinkCount), 1);
    EXPECT_EQ(CallLong(disp, kLinkAt, {VLong(0)}), H(link));
    EXPECT_EQ(CallLong(disp, kLinkAt, {VLong(1)}), 0);
    EXPECT_EQ(Count(kLinkFromShape, link), H(a));
    EXPECT_EQ(Count(kLinkToShape, link), H(b));
    EXPECT_EQ(Count(kLinkFromPort, link), H(PortOf(a)));
    EXPECT_EQ(Count(kLinkToPort, link), H(PortOf(b)));
    EXPECT_EQ(Count(kPortParent, PortOf(b)), H(b));
    EXPECT_EQ(Count(kPortLinkCount, PortOf(a)), 1);
    EXPECT_EQ(At(kPortLinkAt, PortOf(a), 0), H(link));
    EXPECT_EQ(At(kPortLinkAt, PortOf(a), 1), 0);
    EXPECT_EQ(Count(kPortCount, a), 1);
    EXPECT_EQ(At(kPortAt, a, 0), H(PortOf(a)));
    // Wrong kinds answer 0.
    for (DISPID id : {kLinkFromShape, kLinkToPort, kPortParent, kPortLinkCount})
        EXPECT_EQ(Count(id, a), 0) << id;
    EXPECT_EQ(Count(kPortCount, link), 0);
    EXPECT_EQ(Count(kLinks, PortOf(a)), 0);
}

TEST_F(AutoLinkQuery, WalksFollowChainsCyclesAndDoubleLinks)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    Node* c = NewNode(600);
    Link(a, b);
    Link(b, c);
    EXPECT_EQ(All(kWalkFrom, kWalkFromAt, a), (std::vector<long>{H(b), H(c)}));
    EXPECT_EQ(All(kWalkTo, kWalkToAt, c), (std::vector<long>{H(b), H(a)}));
    Link(b, a);
    EXPECT_EQ(All(kWalkFrom, kWalkFromAt, a), (std::vector<long>{H(b), H(c), H(a)}));

    // Two links between the same ports: twice a neighbour, once in the walk.
    Node* d = NewNode(900);
    Node* e = NewNode(1200);
    Link(d, e);
    Link(d, e);
    EXPECT_EQ(All(kDirect, kDirectAt, d), (std::vector<long>{H(e), H(e)}));
    EXPECT_EQ(All(kWalk, kWalkAt, d), (std::vector<long>{H(e), H(d)}));

    // A node without ports has empty lists.
    Node* bare = new Node(CRect(0, 400, 50, 450));
    model.AddShape(bare);
    for (DISPID id : {kLinks, kFromLinks, kToLinks, kDirect, kDirectFrom, kDirectTo, kWalk, kWalkFrom, kWalkTo})
        EXPECT_EQ(Count(id, bare), 0) << id;
    EXPECT_EQ(At(kWalkAt, bare, 0), 0);
    EXPECT_EQ(CallLong(disp, kLinkCount), 5);
}

TEST_F(AutoLinkQuery, PortsAreAddedAndRemovedWithoutUndo)
{
    Node* a = NewNode(0);
    const long p = CallLong(disp, kAddPort, {VLong(H(a)), VDouble(0.0), VDouble(1.0)});
    ASSERT_NE(p, 0);
    EXPECT_EQ(Count(kPortCount, a), 2);
    EXPECT_EQ(Count(kPortParent, FOPHandleTable::Find<CFOPortShape>(p)), H(a));
    EXPECT_NE(Count(kCenterPort, a), 0);
    Call(disp, kRemovePorts, {VLong(H(a))});
    EXPECT_EQ(Count(kPortCount, a), 0);
    EXPECT_EQ(Count(kCenterPort, a), 0);
    EXPECT_EQ(model.PeekUndo(), nullptr);
    EXPECT_EQ(CallLong(disp, kAddPort, {VLong(0), VDouble(0.5), VDouble(0.5)}), 0);
}

TEST_F(AutoLinkQuery, CompositeChildrenListFieldsTypesAndIds)
{
    CFORectShape* r1 = new CFORectShape;
    r1->Create(FOPRect(0, 0, 50, 50));
    CFORectShape* r2 = new CFORectShape;
    r2->Create(FOPRect(60, 0, 110, 50));
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->AddShape(r1);
    comp->AddShape(r2);
    model.AddShape(comp);
    EXPECT_EQ(Count(kChildCount, comp), 2);
    EXPECT_EQ(At(kChildAt, comp, 1), H(r2));
    EXPECT_EQ(At(kChildAt, comp, 2), 0);
    EXPECT_EQ(Count(kChildCount, r1), 0);

    CFOListCtrlShape* list = new CFOListCtrlShape;
    list->Create(FOPRect(0, 200, 150, 320));
    list->AddNewItem(100, FALSE, TRUE, "id");
    list->AddNewItem(101, TRUE, TRUE, "name");
    model.AddShape(list);
    EXPECT_EQ(Count(kFieldCount, list), 2);
    VARIANT r;
    ASSERT_EQ(InvokeId(disp, kFieldCaption, {VLong(H(list)), VShort(101)}, &r), S_OK);
    EXPECT_EQ(std::wstring(V_BSTR(&r)), L"name");
    VariantClear(&r);
    ASSERT_EQ(InvokeId(disp, kFieldCaption, {VLong(H(list)), VShort(7)}, &r), S_OK);
    EXPECT_EQ(std::wstring(V_BSTR(&r)), L"");
    VariantClear(&r);
    EXPECT_EQ(CallLong(disp, kFindPort, {VLong(H(list)), VShort(100), VLong(1)}), 0);
    const long right = CallLong(disp, kFindPort, {VLong(H(list)), VShort(100), VLong(0)});
    CFOListPortShape* port = FOPHandleTable::Find<CFOListPortShape>(right);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetItemIndex(), 100);
    EXPECT_FALSE(port->IsLeft());
    EXPECT_EQ(CallLong(disp, kFieldCount, {VLong(H(r1))}), 0);

    Node* a = NewNode(300);
    Node* b = NewNode(600);
    CFOLinkShape* link = Link(a, b);
    struct Kind
    {
        DISPID id;
        const CObject* shape;
        long want;
    } kinds[] = {
        {kIsLinked, r1, 1},    {kIsLinked, link, 0},  {kIsLinked, PortOf(a), 0}, {kIsLink, link, 1},
        {kIsLink, r1, 0},      {kIsComposite, comp, 1}, {kIsComposite, r1, 0},    {kIsGroup, comp, 0},
        {kIsPort, PortOf(a), 1}, {kIsPort, r1, 0},     {kIsStatic, r1, 0},        {kIsForm, r1, 0},
    };
    for (const Kind& k : kinds)
        EXPECT_EQ(Count(k.id, k.shape), k.want) << "dispid " << k.id;
    EXPECT_EQ(Count(kType, r1), static_cast<long>(r1->GetType()));
    EXPECT_EQ(CallLong(disp, kIsKind, {VLong(H(r1)), VLong(static_cast<long>(r1->GetType()))}), 1);
    EXPECT_EQ(CallLong(disp, kIsKind, {VLong(H(r1)), VLong(static_cast<long>(r1->GetType()) + 1)}), 0);
    Call(disp, kSetId, {VLong(H(r1)), VLong(4711)});
    EXPECT_EQ(Count(kGetId, r1), 4711);
    EXPECT_EQ(Count(kType, nullptr), 0);
}

TEST_F(AutoLinkQuery, PortSwitches)
{
    Call(disp, kSetShowPort, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kGetShowPort), 0);
    EXPECT_FALSE(model.IsPortShow());
    Call(disp, kSetShowPort, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kGetShowPort), 1);
    const BOOL before = gfxData.m_bShowPortPinName;
    Call(disp, kPinNames, {VLong(1)});
    EXPECT_TRUE(gfxData.m_bShowPortPinName);
    Call(disp, kPinNames, {VLong(0)});
    EXPECT_FALSE(gfxData.m_bShowPortPinName);
    gfxData.m_bShowPortPinName = before;
}

// The control sets the switch through its view and fires DoSetShowPort
// each time, also when the value does not change.
TEST(AutoLinkQueryControl, SetShowPortFiresItsEventEveryTime)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    ctltest::Container box;
    ASSERT_EQ(S_OK, box.Activate());
    CFODataModel* model = box.ctrl->GetActiveModel();
    ASSERT_NE(nullptr, model);
    MapvexEventSink sink;
    ASSERT_TRUE(sink.Connect(box.ctrl));
    IDispatch* disp = box.ctrl->GetIDispatch(FALSE);
    Call(disp, 39, {VLong(0)});
    EXPECT_FALSE(model->IsPortShow());
    EXPECT_EQ(CallLong(disp, 38), 0);
    Call(disp, 39, {VLong(0)});
    EXPECT_EQ(sink.CallsOf(20), (std::vector<std::string>{"20()", "20()"}));
    sink.Disconnect();
}

} // namespace
