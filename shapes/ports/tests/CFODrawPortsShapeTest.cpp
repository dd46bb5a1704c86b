// The shape with ports: creating, finding and placing ports, sides, hit
// tests, following resizes, and the record with its ports.
#include "shapes/ports/tests/PortTestSupport.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"

TEST(CFODrawPortsShape, DefaultPortPositions)
{
    const struct
    {
        int nPos;
        double xs, ys;
        int nSide;
    } cases[] = {{0, 0.5, 0.5, PortCenter}, {1, 0, 0, PortCenter},   {2, 0.5, 0, PortTop},
                 {3, 1, 0, PortCenter},     {4, 1, 0.5, PortRight},  {5, 1, 1, PortCenter},
                 {6, 0.5, 1, PortBottom},   {7, 0, 1, PortCenter},   {8, 0, 0.5, PortLeft},
                 {9, 0, 0, PortCenter},     {-1, 0, 0, PortCenter}};
    Hold<Node> node(CRect(0, 0, 100, 50));
    for (const auto& c : cases) {
        CFOPortShape* p = node->CreateDefaultPortExt(PortPositon(c.nPos));
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->GetXScale(), c.xs) << c.nPos;
        EXPECT_DOUBLE_EQ(p->GetYScale(), c.ys) << c.nPos;
        EXPECT_EQ(p->GetCenterAtSide(), c.nSide) << c.nPos;
        EXPECT_EQ(p->GetParentComp(), node.p);
        EXPECT_EQ(p->GetMainShape(), node.p);
    }
    EXPECT_EQ(node->GetPortCount(), 11);
    // Default ports by scale are made only while the link index switch is on.
    gfxData.m_bWithLinkIndex = FALSE;
    EXPECT_EQ(node->CreateCenterPort(), nullptr);
    EXPECT_EQ(node->CreateDefaultPortExt(PortPosTopCenter), nullptr);
    EXPECT_EQ(node->HitTestPortExt(CPoint(50, 0), 0), nullptr);
    gfxData.m_bWithLinkIndex = TRUE;
    EXPECT_EQ(node->GetPortCount(), 11);
}

TEST(CFODrawPortsShape, FindingPorts)
{
    Hold<Node> node;
    CFOPortShape* a = node->CreatePortWithClass(nullptr, 0.5, 0);
    CFOPortShape* b = node->CreatePortWithClass(nullptr, 0.5, 0);
    CFOPortShape* c = node->CreatePortWithClass(nullptr, 1, 0.5);
    a->SetObjectName("North");
    c->SetKeyId1("K1");
    c->SetInputMode();
    b->SetOutputMode();
    EXPECT_EQ(node->FindPort(0.5, 0), b);
    EXPECT_EQ(node->FindPort(0.25, 0), nullptr);
    EXPECT_EQ(node->FindPortByName(" north "), a);
    EXPECT_EQ(node->FindPortByName(""), nullptr);
    EXPECT_EQ(node->FindPortByKey1("k1"), c);
    EXPECT_EQ(node->FindPortByID(int(b->GetShapeID())), b);
    EXPECT_EQ(node->GetPortAt(2), c);
    EXPECT_EQ(node->GetPortAt(3), nullptr);
    EXPECT_EQ(node->GetPortByIndex(-1), nullptr);
    EXPECT_EQ(node->GetIn(), c);
    EXPECT_EQ(node->GetOut(), b);
    EXPECT_EQ(node->InPort(1), nullptr);
    EXPECT_EQ(node->GetTotalIn(), 1);
    node->SetInVal(3.5);
    EXPECT_DOUBLE_EQ(node->InValue(0), 3.5);
    EXPECT_DOUBLE_EQ(node->InValue(4), 0.0);
    node->SetInText("in");
    node->SetOutText2(5, "nobody");
    EXPECT_EQ(node->InText(0), "in");
    EXPECT_EQ(node->InText(1), "");
    // The cached default ports.
    EXPECT_EQ(node->GetTopCenterPort(), a);
    EXPECT_EQ(node->GetRightCenterPort(), c);
    EXPECT_EQ(node->GetLeftCenterPort(), nullptr);
    node->RemovePort(a);
    EXPECT_EQ(node->GetTopCenterPort(), a) << "the cache is emptied only by assignment";
}

// Removing every port leaves no cached side port and no link end behind.
TEST(CFODrawPortsShape, RemoveAllPortsForgetsTheCachedPortsAndTheLinkEnds)
{
    Hold<Node> a, b;
    a->CreateDefaultPort(0.5, 0.5);
    b->CreateDefaultPort(0.5, 0.5);
    ASSERT_NE(a->GetCenterPort(), nullptr);
    CFOLinkShape* link = Connect(a->GetCenterPort(), b->GetCenterPort());
    link->AddRef();
    a->RemoveAllPorts();
    EXPECT_EQ(a->GetPortsCount(), 0);
    EXPECT_EQ(a->GetCenterPort(), nullptr);
    EXPECT_EQ(link->GetFromPort(), nullptr);
    EXPECT_EQ(link->GetToPort(), b->GetCenterPort());
    // A port that qualifies again is found.
    CFOPortShape* p = a->CreateDefaultPort(0.5, 0.5);
    EXPECT_EQ(a->GetCenterPort(), p);
    b->RemoveAllPorts();
    link->Release();
}

TEST(CFODrawPortsShape, Sides)
{
    Hold<Node> square(CRect(0, 0, 30, 30)), narrow(CRect(0, 0, 20, 30));
    const struct
    {
        Node* pNode;
        double xs, ys;
        int nSide;
    } cases[] = {{square.p, 0.05, 0.05, 1}, {square.p, 0.5, 0.05, 2}, {square.p, 0.95, 0.5, 3},
                 {square.p, 0.5, 0.95, 4},  {square.p, 0.45, 0.5, 1},  {narrow.p, 0.5, 0.5, 0},
                 {square.p, 0.5, 0.7, 4},   {square.p, 0.7, 0.5, 3}};
    for (const auto& c : cases) {
        CFOPortShape* p = c.pNode->CreatePortWithClass(nullptr, c.xs, c.ys);
        EXPECT_EQ(c.pNode->PortAtSide(p), c.nSide) << (&c - cases);
        EXPECT_EQ(p->PortAtSide(), c.nSide) << (&c - cases);
    }
    EXPECT_EQ(square->PortAtSide(nullptr), 0);
    CFOPortShape* p = square->GetPortAt(0);
    p->UpdatePortSides();
    EXPECT_EQ(p->GetCenterAtSide(), PortLeft);
}

TEST(CFODrawPortsShape, FreePortsOfASide)
{
    Hold<Node> a, b;
    CFOPortShape* top = a->CreatePortWithClass(nullptr, 0.5, 0);
    CFOPortShape* top2 = a->CreatePortWithClass(nullptr, 0.25, 0);
    CFOPortShape* centre = a->CreatePortWithClass(nullptr, 0.5, 0.5);
    CFOPortShape* auto1 = a->CreatePortWithClass(nullptr, 0.75, 0);
    auto1->SetPickingExcluded(TRUE);
    CFOPortShape* sideProp = a->CreatePortWithClass(nullptr, 0.5, 1);
    sideProp->SetPickingExcluded(TRUE);
    sideProp->SetCenterAtSide(PortTop);
    CFOPortShape* q = b->CreatePortWithClass(nullptr, 0.5, 1);
    Connect(top2, q);
    Connect(centre, q);
    CFOShapeList list;
    a->GetSidePorts(&list, 2);
    EXPECT_EQ(Items(list), (std::vector<CFODrawShape*>{top, sideProp}));
    CFOShapeList mid;
    a->GetSidePorts(&mid, 0);
    EXPECT_EQ(Items(mid), (std::vector<CFODrawShape*>{centre}));
    CFOShapeList none;
    a->GetSidePorts(&none, 7);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(CFODrawPortsShape, HitTests)
{
    Hold<Node> node;
    CFOPortShape* a = node->CreatePortWithClass(nullptr, 0.5, 0);
    CFOPortShape* b = node->CreatePortWithClass(nullptr, 0.5, 0);
    EXPECT_EQ(node->HitTest(CPoint(50, 1), 0), a);
    EXPECT_EQ(node->HitTestPort(CPoint(50, 1), 0), b);
    // Deep inside the shape the first visible port is taken.
    EXPECT_EQ(node->HitTest(CPoint(50, 50), 1), a);
    EXPECT_EQ(node->HitTest(CPoint(50, 50), 0), nullptr);
    EXPECT_EQ(node->HitTest(CPoint(10, 50), 1), nullptr);
    a->SetVisible(FALSE);
    EXPECT_EQ(node->HitTest(CPoint(50, 50), 1), b);
    EXPECT_EQ(node->HitTestPortExt(CPoint(50, 1), 0), b);
    EXPECT_EQ(node->HitTestPortExt(CPoint(500, 500), 0), nullptr);

    Hold<Node> small(CRect(0, 0, 10, 10));
    CFOPortShape* s = small->CreatePortWithClass(nullptr, 0, 0);
    EXPECT_EQ(small->HitTest(CPoint(5, 5), 1), s);
    EXPECT_EQ(small->HitTest(CPoint(5, 6), 1), nullptr);

    CFODataModel model;
    node->SetModel(&model);
    model.ShowPort(FALSE);
    EXPECT_EQ(node->HitTest(CPoint(50, 1), 0), nullptr);
    EXPECT_EQ(node->HitTestPortExt(CPoint(50, 1), 0), nullptr);
    node->SetModel(nullptr);
}

TEST(CFODrawPortsShape, PortsFollowAResize)
{
    Hold<Node> node;
    CFOPortShape* p = node->CreatePortWithClass(nullptr, 0.5, 1);
    CFOPortShape* unplaced = new CFOPortShape;
    unplaced->Create(CPoint(25, 25), nullptr);
    node->AddNewPort(unplaced);
    node->RepositionPortsNew(CRect(0, 0, 100, 100), CRect(0, 0, 200, 50));
    EXPECT_EQ(p->GetPortCenter(), CPoint(100, 50));
    EXPECT_DOUBLE_EQ(p->GetYScale(), 1.0);
    EXPECT_EQ(unplaced->GetPortCenter(), CPoint(50, 13));
    EXPECT_DOUBLE_EQ(unplaced->GetXScale(), 0.25);
    // Degenerate rectangles move nothing.
    node->RepositionPortsNew(CRect(0, 0, 200, 50), CRect(0, 0, 0, 50));
    EXPECT_EQ(p->GetPortCenter(), CPoint(100, 50));

    // Moving the shape carries its ports along.
    node->OffsetAllPoints(CPoint(10, 20));
    EXPECT_EQ(p->GetPortCenter(), CPoint(110, 70));
    node->SetMoveProtect(TRUE);
    node->OffsetAllPoints(CPoint(10, 20));
    EXPECT_EQ(p->GetPortCenter(), CPoint(110, 70));
}

TEST(CFODrawPortsShape, CopyAndAssignment)
{
    Hold<Node> a, b;
    CFOPortShape* p = a->CreatePortWithClass(nullptr, 0.5, 0);
    Connect(p, b->CreatePortWithClass(nullptr, 0, 0.5));
    CFODrawPortsShape* copy = static_cast<CFODrawPortsShape*>(a->Copy());
    ASSERT_EQ(copy->GetPortCount(), 1);
    CFOPortShape* cp = copy->GetPortAt(0);
    EXPECT_NE(cp, p);
    EXPECT_EQ(cp->GetParentComp(), copy);
    EXPECT_EQ(cp->GetLinkCount(), 0);
    EXPECT_EQ(cp->GetLinkPoint(), p->GetLinkPoint());
    delete copy;
}

TEST(CFODrawPortsShape, RecordKeepsPortsAndDropsUnusedAutoPorts)
{
    Hold<Node> a, b;
    CFOPortShape* kept = a->CreatePortWithClass(nullptr, 0.5, 0);
    CFOPortShape* autoFree = a->CreatePortWithClass(nullptr, 1, 0.5);
    autoFree->SetPickingExcluded(TRUE);
    CFOPortShape* autoLinked = a->CreatePortWithClass(nullptr, 0, 0.5);
    autoLinked->SetPickingExcluded(TRUE);
    Connect(autoLinked, b->CreatePortWithClass(nullptr, 1, 0.5));
    kept->SetObjectName("kept");
    a->Collapse();
    const Bytes bytes = StoredBytes([&](CArchive& ar) { a->Serialize(ar); });

    Hold<Node> back;
    back->CreatePortWithClass(nullptr, 0.5, 0.5);
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    ASSERT_EQ(back->GetPortCount(), 2);
    EXPECT_EQ(back->GetPortAt(0)->GetObjectName(), "kept");
    EXPECT_TRUE(back->GetPortAt(1)->IsPickingExcluded());
    EXPECT_EQ(back->GetPortAt(1)->GetParentComp(), back.p);
    EXPECT_TRUE(back->IsExpanded());

    a->ClearAllAuto();
    EXPECT_EQ(a->GetPortCount(), 2);
    EXPECT_EQ(a->FindPort(1, 0.5), nullptr);
    EXPECT_EQ(a->GetPortAt(1), autoLinked);
}

TEST(CFODrawPortsShape, EmptyPortCountClearsThePorts)
{
    Hold<Node> empty;
    const Bytes bytes = StoredBytes([&](CArchive& ar) { empty->Serialize(ar); });
    Hold<Node> back;
    back->CreatePortWithClass(nullptr, 0.5, 0.5);
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    EXPECT_EQ(back->GetPortCount(), 0);
    // A record cut inside its ports is refused.
    Hold<Node> one;
    one->CreatePortWithClass(nullptr, 0.5, 0.5);
    const Bytes full = StoredBytes([&](CArchive& ar) { one->Serialize(ar); });
    const Bytes cut(full.begin(), full.end() - 10);
    Hold<Node> other;
    EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { other->Serialize(ar); }), CArchiveException::endOfFile);
}

TEST(CFODrawPortsShape, SingleShapeFile)
{
    char dir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, dir);
    const CString path = CString(dir) + "\\ports_single.fos";
    Hold<Node> node;
    node->CreatePortWithClass(nullptr, 0.5, 0)->SetObjectName("n");
    ASSERT_TRUE(node->SaveDocument(path));
    Hold<CFODrawPortsShape> back;
    ASSERT_TRUE(back->OpenDocument(path));
    ASSERT_EQ(back->GetPortCount(), 1);
    EXPECT_EQ(back->GetPortAt(0)->GetObjectName(), "n");
    EXPECT_EQ(back->GetPortAt(0)->GetLinkPoint(), CPoint(50, 0));
    DeleteFileA(path);
}
