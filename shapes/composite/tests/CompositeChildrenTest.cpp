// The composite's defaults, its child list and the queries over it.
#include "CompositeTestSupport.h"

#include "shapes/special/CFOStaticShape.h"

TEST(CompositeDefaults, NewComposite)
{
    Hold<CFOCompositeShape> c(new CFOCompositeShape);
    EXPECT_EQ(34u, c->GetType());
    EXPECT_EQ(0, c->GetCompCount());
    EXPECT_TRUE(c->IsPolyObject());
    EXPECT_FALSE(c->IsTextWrap());
    EXPECT_EQ(100, c->GetTimerSpeed());
    EXPECT_TRUE(c->IsHitLabelLocked());
    FO_VALUE v;
    ASSERT_TRUE(c->GetAddiValue(v, 63001));
    EXPECT_EQ(0, v.m_nValue);
    EXPECT_EQ(CString("Link Bound"), c->GetAddiName(63001));
    EXPECT_TRUE(c->IsAllowLabelSelect());
    EXPECT_TRUE(c->IsHitLabelVisible());
    EXPECT_TRUE(c->IsAllowHitChild());
    EXPECT_FALSE(c->IsModified());
    EXPECT_FALSE(c->IsCenterLabel());
}

TEST(CompositeChildren, AddTextPlacesLabelRelativeToFrame)
{
    Hold<CFOCompositeShape> c(NewComposite({}, CRect(100, 200, 300, 400)));
    ASSERT_EQ(CRect(100, 200, 300, 400), CRect(c->GetSnapRect()));
    CFOStaticShape* pLabel = c->AddText("title", "Hello", CRect(10, 10, 60, 30));
    ASSERT_NE(nullptr, pLabel);
    ASSERT_EQ(1, c->GetCompCount());
    EXPECT_EQ(pLabel, c->GetShapeAt(0));
    EXPECT_EQ(CRect(110, 210, 160, 230), CRect(pLabel->GetSnapRect()));
    EXPECT_EQ(CString("title"), pLabel->GetObjectName());
    EXPECT_EQ(CString("Hello"), pLabel->GetObjectCaption());
    EXPECT_EQ(1, pLabel->GetTextHorzAlignment());
    EXPECT_EQ(1, pLabel->GetTextVertAlignment());
    EXPECT_TRUE(pLabel->IsMultiLine());
    EXPECT_TRUE(pLabel->IsLock());
    EXPECT_EQ(c.p, pLabel->GetMainShape());
    // The list holds the only reference.
    pLabel->AddRef();
    EXPECT_EQ(2, pLabel->Release() + 1);
}

// Each case builds children from names, runs one operation and names the
// resulting list from head to tail.
struct ListCase
{
    const char* name;
    std::vector<const char*> start;
    void (*op)(CFOCompositeShape* c, std::vector<CFODrawShape*>& extra);
    std::vector<const char*> expected;
};

static CFODrawShape* Extra(std::vector<CFODrawShape*>& extra, const char* name)
{
    extra.push_back(NewBox(CRect(0, 0, 10, 10), name));
    extra.back()->AddRef();
    return extra.back();
}

static CFODrawShape* Child(CFOCompositeShape* c, const char* name)
{
    return c->FindShapeWithName(name);
}

class CompositeListTest : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(CompositeListTest, Order)
{
    const ListCase& k = GetParam();
    Hold<CFOCompositeShape> c(NewComposite({}));
    int x = 0;
    for (const char* n : k.start) {
        c->AddShape(NewBox(CRect(x, 0, x + 10, 10), n));
        x += 20;
    }
    std::vector<CFODrawShape*> extra;
    k.op(c, extra);
    std::vector<CString> expected;
    for (const char* n : k.expected)
        expected.push_back(n);
    EXPECT_EQ(expected, Names(Children(c)));
    for (CFODrawShape* p : extra)
        p->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeListTest,
    ::testing::Values(
        ListCase{"AtHeaderInListOrder", {"X"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFOShapeList l;
                     l.AddTail(Extra(e, "A"));
                     l.AddTail(Extra(e, "B"));
                     l.AddTail(Extra(e, "C"));
                     c->AddShapesAtHeader(&l);
                 },
                 {"C", "B", "A", "X"}},
        ListCase{"BeforeForeignAnchorGoesToHead", {"X", "Y"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFODrawShape* pForeign = Extra(e, "Z");
                     c->AddShapeBefore(Extra(e, "S"), pForeign);
                 },
                 {"S", "X", "Y"}},
        ListCase{"AfterForeignAnchorGoesToTail", {"X", "Y"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFODrawShape* pForeign = Extra(e, "Z");
                     c->AddShapeAfter(Extra(e, "S"), pForeign);
                 },
                 {"X", "Y", "S"}},
        ListCase{"BeforeAnchor", {"X", "Y"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     c->AddShapeBefore(Extra(e, "S"), Child(c, "Y"));
                 },
                 {"X", "S", "Y"}},
        ListCase{"AfterAnchor", {"X", "Y"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     c->AddShapeAfter(Extra(e, "S"), Child(c, "X"));
                 },
                 {"X", "S", "Y"}},
        ListCase{"NullAnchorGoesToTail", {"X"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) { c->AddShapeBefore(Extra(e, "S"), nullptr); },
                 {"X", "S"}},
        ListCase{"ReplaceMiddle", {"A", "B", "C"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFODrawShape* pOld = Child(c, "B");
                     pOld->AddRef();
                     c->ReplaceShape(pOld, Extra(e, "N"), TRUE);
                 },
                 {"A", "N", "C"}},
        ListCase{"ReplaceTail", {"A", "B"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFODrawShape* pOld = Child(c, "B");
                     pOld->AddRef();
                     c->ReplaceShape(pOld, Extra(e, "N"), TRUE);
                 },
                 {"A", "N"}},
        ListCase{"ReplaceForeignDoesNothing", {"A", "B"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     c->ReplaceShape(Extra(e, "Q"), Extra(e, "N"), TRUE);
                 },
                 {"A", "B"}},
        ListCase{"RemoveIndexOutOfRange", {"A", "B", "C"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>&) {
                     EXPECT_FALSE(c->RemoveShape(3));
                     EXPECT_FALSE(c->RemoveShape(-1));
                 },
                 {"A", "B", "C"}},
        ListCase{"RemoveIndexZero", {"A", "B", "C"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>&) { EXPECT_TRUE(c->RemoveShape(0)); },
                 {"B", "C"}},
        ListCase{"RemoveShapesSkipsStrangers", {"A", "B", "C"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>& e) {
                     CFOShapeList l;
                     l.AddTail(Child(c, "C"));
                     l.AddTail(Extra(e, "Q"));
                     l.AddTail(Child(c, "A"));
                     c->RemoveShapes(&l);
                 },
                 {"B"}},
        ListCase{"RemoveAll", {"A", "B"},
                 [](CFOCompositeShape* c, std::vector<CFODrawShape*>&) { c->RemoveAllShapes(); }, {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(CompositeChildren, ReplaceKeepsRectangleAndReleasesOldChild)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10), "A"), NewBox(CRect(20, 0, 40, 30), "B")}));
    CFODrawShape* pOld = c->GetShapeAt(1);
    pOld->AddRef();    // the caller's reference, handed over
    pOld->AddRef();    // the test's own, to watch the count
    Hold<CFODrawShape> n(NewBox(CRect(500, 500, 510, 505), "N"));
    c->ReplaceShape(pOld, n, TRUE);
    EXPECT_EQ(CRect(20, 0, 40, 30), CRect(n->GetSnapRect()));
    EXPECT_EQ(c.p, n->GetMainShape());
    EXPECT_EQ(nullptr, pOld->GetMainShape());
    EXPECT_EQ(0, pOld->Release());
}

TEST(CompositeChildren, RemovedChildHeldElsewhereSurvivesDetached)
{
    CFODrawShape* a = NewBox(CRect(0, 0, 10, 10), "A");
    Hold<CFODrawShape> keep(a);
    {
        Hold<CFOCompositeShape> c(NewComposite({a}));
        EXPECT_EQ(c.p, a->GetMainShape());
    }
    EXPECT_EQ(nullptr, a->GetMainShape());
}

TEST(CompositeChildren, IndexQueries)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10), "A"), NewBox(CRect(20, 0, 30, 10), "B")}));
    CFODrawShape* a = c->GetShapeAt(0);
    CFODrawShape* b = c->GetShapeAt(1);
    Hold<CFODrawShape> stranger(NewBox(CRect(0, 0, 5, 5)));
    EXPECT_EQ(nullptr, c->GetShapeAt(2));
    EXPECT_EQ(nullptr, c->GetShapeAt(-1));
    EXPECT_EQ(1, c->GetShapeIndex(b));
    EXPECT_EQ(-1, c->IndexOf(stranger));
    EXPECT_EQ(-1, c->GetShapeIndex(nullptr));
    EXPECT_EQ(b, c->FindShapeAfter(a));
    EXPECT_EQ(nullptr, c->FindShapeAfter(b));
    EXPECT_EQ(nullptr, c->FindShapeAfter(stranger));
    EXPECT_EQ(nullptr, c->FindShapeAfter(nullptr));
    POSITION pos = nullptr;
    EXPECT_EQ(a, c->GetFirstChild(pos));
    EXPECT_EQ(b, c->GetNextChild(pos));
    EXPECT_EQ(nullptr, pos);
}

TEST(CompositeChildren, FrameFollowsChildren)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(10, 20, 50, 60)), NewBox(CRect(40, 50, 90, 80))}));
    EXPECT_EQ(CRect(10, 20, 90, 80), CRect(c->GetSnapRect()));
    EXPECT_EQ(CPoint(10, 20), c->GetPointAt(0));
    EXPECT_EQ(CPoint(90, 20), c->GetPointAt(1));
    EXPECT_EQ(CPoint(90, 80), c->GetPointAt(2));
    EXPECT_EQ(CPoint(10, 80), c->GetPointAt(3));
    c->RemoveShape(1);
    EXPECT_EQ(CRect(10, 20, 50, 60), CRect(c->GetSnapRect()));
}

TEST(CompositeChildren, ResetCurrentShapeWithOnlyInvisibleChildren)
{
    CFODrawShape* a = NewBox(CRect(10, 20, 50, 60));
    Hold<CFOCompositeShape> c(NewComposite({a}));
    a->SetVisible(FALSE);
    c->ResetCurrentShape(TRUE);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(CPoint(0, 0), c->GetPointAt(i)) << i;
}

TEST(CompositeChildren, CorrectAllChildPositionCentresChildren)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 20, 20))}));
    CFODrawShape* a = c->GetShapeAt(0);
    // Move the child alone; the composite keeps its frame.
    a->OffsetAllPoints(CPoint(30, 10));
    c->CorrectAllChildPosition();
    EXPECT_EQ(CRect(0, 0, 20, 20), CRect(a->GetSnapRect()));
}

// ---- searches

TEST(CompositeFind, NamesCompareLowerCasedAndTrimmed)
{
    CFODrawShape* a = NewBox(CRect(0, 0, 10, 10), "box");
    a->SetKeyId1("k1");
    a->SetKeyId2("k2");
    a->SetKeyId3("k3");
    a->SetObjectCaption("Cap");
    Hold<CFOCompositeShape> c(NewComposite({a}));
    EXPECT_EQ(a, c->FindShapeWithName("  BOX "));
    EXPECT_EQ(a, c->FindShapeWithKey1("K1"));
    EXPECT_EQ(a, c->FindShapeWithKey2("k2"));
    EXPECT_EQ(a, c->FindShapeWithKey3("k3 "));
    EXPECT_EQ(a, c->FindShapeWithCaption("cap"));
    EXPECT_EQ(nullptr, c->FindShapeWithName(""));
    EXPECT_EQ(nullptr, c->FindShapeWithName("other"));
}

TEST(CompositeFind, InDepthPrefersSelfThenPreOrder)
{
    CFODrawShape* b = NewBox(CRect(0, 0, 10, 10), "deep");
    CFOCompositeShape* g = NewComposite({b});
    g->SetObjectName("g");
    CFODrawShape* a = NewBox(CRect(20, 0, 30, 10), "same");
    Hold<CFOCompositeShape> c(NewComposite({a, g}));
    c->SetObjectName("same");
    EXPECT_EQ(c.p, c->FindShapeWithNameInAllDepth("same"));
    EXPECT_EQ(b, c->FindShapeWithNameInAllDepth("deep"));
    EXPECT_EQ(g, c->FindShapeWithNameInAllDepth("G"));
    EXPECT_EQ(nullptr, c->FindShapeWithName("deep"));
    b->SetKeyId1("kk");
    EXPECT_EQ(b, c->FindShapeWithKey1InAllDepth("kk"));
    EXPECT_EQ(nullptr, c->FindShapeWithKey1InAllDepth(""));
    EXPECT_TRUE(c->SearchShapeWithIn(b));
    EXPECT_TRUE(c->IsShapeWithin(g));
    Hold<CFODrawShape> stranger(NewBox(CRect(0, 0, 1, 1)));
    EXPECT_FALSE(c->SearchShapeWithIn(stranger));
    EXPECT_FALSE(c->SearchShapeWithIn(nullptr));
}

TEST(CompositeFind, FindByIdSearchesChildrenAndTheirPorts)
{
    CFODrawPortsShape* n = NewNode(CRect(0, 0, 40, 40), 2, "n");
    CFOPortShape* port = n->GetPortAt(1);
    port->SetShapeID(777);
    n->SetShapeID(555);
    Hold<CFOCompositeShape> c(NewComposite({n}));
    c->SetShapeID(111);
    EXPECT_EQ(c.p, c->FindByID(111));
    EXPECT_EQ(n, c->FindByID(555));
    EXPECT_EQ(port, c->FindByID(777));
    EXPECT_EQ(nullptr, c->FindByID(999));
}

// (A, G(B, C), D) in depth, with and without the composites.
TEST(CompositeFind, AllShapesInDepth)
{
    CFOCompositeShape* g = NewComposite({NewBox(CRect(0, 0, 5, 5), "B"), NewBox(CRect(5, 0, 10, 5), "C")});
    g->SetObjectName("G");
    Hold<CFOCompositeShape> c(
        NewComposite({NewBox(CRect(20, 0, 30, 10), "A"), g, NewBox(CRect(40, 0, 50, 10), "D")}));
    c->SetObjectName("self");
    CFOShapeList with, without;
    c->GetAllShapesInDepth(with, TRUE);
    c->GetAllShapesInDepth(without, FALSE);
    EXPECT_EQ((std::vector<CString>{"A", "B", "C", "G", "D", "self"}), Names(Items(with)));
    EXPECT_EQ((std::vector<CString>{"A", "B", "C", "D"}), Names(Items(without)));
    CFOShapeList pre;
    c->AddToLinksDepth(pre);
    EXPECT_EQ((std::vector<CString>{"A", "G", "B", "C", "D"}), Names(Items(pre)));
    int n = 0;
    c->GetQuickTotal(n);
    EXPECT_EQ(5, n);
}

TEST(CompositeFind, CountInDepth)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10)), NewNode(CRect(20, 0, 60, 40), 4),
                                            NewComposite({NewBox(CRect(70, 0, 80, 10))})}));
    c->CreateDefaultPort(0.0, 0.5);
    c->CreateDefaultPort(1.0, 0.5);
    EXPECT_EQ(11, c->GetAllShapesCountInDepth());
}

TEST(CompositeFind, TextChildren)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    EXPECT_FALSE(c->FindTextComp());
    EXPECT_FALSE(c->IsOnlyOneLabel());
    EXPECT_EQ(nullptr, c->GetFirstEditLabel());
    CFOStaticShape* t = c->AddText("t", "x", CRect(0, 0, 10, 10));
    EXPECT_TRUE(c->FindTextComp());
    EXPECT_FALSE(c->IsAllTextComp());
    EXPECT_TRUE(c->IsOnlyOneLabel());
    EXPECT_EQ(t, c->GetFirstEditLabel());
    c->AddText("u", "y", CRect(0, 0, 10, 10));
    EXPECT_FALSE(c->IsOnlyOneLabel());
    EXPECT_EQ(nullptr, c->GetFirstEditLabel());
    c->RemoveShape(0);
    EXPECT_TRUE(c->IsAllTextComp());
    Hold<CFOCompositeShape> empty(NewComposite({}));
    EXPECT_FALSE(empty->IsAllTextComp());
}

// ---- ports reaching into the children

TEST(CompositePorts, CountsOwnChildAndPortChildren)
{
    CFODrawPortsShape* n = NewNode(CRect(0, 0, 40, 40), 3);
    CFOPortShape* loose = new CFOPortShape;
    loose->Create(CPoint(100, 100), nullptr);
    Hold<CFOCompositeShape> c(NewComposite({n, loose}));
    EXPECT_EQ(4, c->GetPortsCount());
    CFOShapeList all;
    c->GetAllPorts(all);
    EXPECT_EQ(4, all.GetCount());
    EXPECT_EQ(loose, all.GetTail());
    // Only own ports answer by index.
    EXPECT_EQ(nullptr, c->GetPortByIndex(0));
    c->RemoveAllPorts();
    EXPECT_EQ(0, c->GetPortsCount());
    EXPECT_EQ(1, c->GetCompCount());
}

TEST(CompositePorts, FindPortInLists)
{
    CFODrawPortsShape* n = NewNode(CRect(0, 0, 40, 40), 2);
    n->GetPortAt(0)->SetObjectName("In");
    n->GetPortAt(1)->SetKeyId1("out");
    n->GetPortAt(1)->SetShapeID(42);
    Hold<CFOCompositeShape> c(NewComposite({n}));
    CFOShapeList shapes, ports;
    shapes.AddTail(n);
    c->SearchAllPorts(&ports, &shapes);
    ASSERT_EQ(2, ports.GetCount());
    EXPECT_EQ(n->GetPortAt(0), c->FindPortName(&ports, " in"));
    EXPECT_EQ(n->GetPortAt(1), c->FindPortByKey1(&ports, "OUT"));
    EXPECT_EQ(n->GetPortAt(1), c->FindPortById(&ports, 42));
    EXPECT_EQ(nullptr, c->FindPortName(&ports, ""));
    EXPECT_EQ(nullptr, c->FindPortName(&shapes, "In"));
}

// ---- propagation and flags

TEST(CompositeFlags, LinkNumberingIsPreOrder)
{
    CFOCompositeShape* g = NewComposite({NewBox(CRect(0, 0, 5, 5)), NewBox(CRect(5, 0, 10, 5))});
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(20, 0, 30, 10)), g, NewBox(CRect(40, 0, 50, 10))}));
    int n = 0;
    c->SetIndexForLink(n);
    EXPECT_EQ(5, n);
    EXPECT_EQ(0, c->GetIndexForLink());
    EXPECT_EQ(1, c->GetShapeAt(0)->GetIndexForLink());
    EXPECT_EQ(2, g->GetIndexForLink());
    EXPECT_EQ(3, g->GetShapeAt(0)->GetIndexForLink());
    EXPECT_EQ(4, g->GetShapeAt(1)->GetIndexForLink());
    EXPECT_EQ(5, c->GetShapeAt(2)->GetIndexForLink());
}

TEST(CompositeFlags, SetModifiedChangesTypeOnce)
{
    Hold<CFOCompositeShape> c(NewComposite({}));
    srand(7);
    c->SetModified();
    EXPECT_TRUE(c->IsModified());
    const UINT nType = c->GetType();
    EXPECT_LE(nType, 32767u);
    c->SetModified();
    EXPECT_EQ(nType, c->GetType());
}

TEST(CompositeFlags, BagBackedSwitches)
{
    Hold<CFOCompositeShape> c(NewComposite({}));
    c->SetCenterLabel(TRUE);
    c->AllowLabelSelect(FALSE);
    c->SetHitLabelVisible(FALSE);
    c->SetAllowHitChild(FALSE);
    EXPECT_TRUE(c->IsCenterLabel());
    EXPECT_FALSE(c->IsAllowLabelSelect());
    EXPECT_FALSE(c->IsHitLabelVisible());
    EXPECT_FALSE(c->IsAllowHitChild());
    EXPECT_TRUE(c->IsTextWrap());
    c->ResetReloadState();
    EXPECT_TRUE(c->IsReloadPending());
}

TEST(CompositeFlags, LayerAndSelectionReachChildren)
{
    CFODrawShape* a = NewBox(CRect(0, 0, 10, 10));
    Hold<CFOCompositeShape> c(NewComposite({a}));
    c->SetLayer(5);
    EXPECT_EQ(5u, a->GetLayer());
    c->SetSelectedMode(TRUE);
    EXPECT_TRUE(a->IsShapeSelected());
    CFOShapeList found;
    c->FindShapesWithLayerID(&found, 5);
    EXPECT_EQ(2, found.GetCount());
}
